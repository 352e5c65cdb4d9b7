// Status line reveal and swing.
#include "shell/status_line.h"

namespace vemori {
namespace {

int Utf8Length(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The characters from the 1-based character `pos` to the end.
std::string Utf8Tail(const std::string& s, int pos) {
  int n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (++n == pos) return s.substr(i);
    }
  }
  return {};
}

}  // namespace

void StatusLine::Show(const std::string& message) {
  text = message;
  length = Utf8Length(message);
  position = length;
}

bool StatusLine::Tick(bool cool) {
  const std::string before = shown;
  if (bouncing) {
    const int next = position + direction;
    if (next < 1 || next >= length)
      direction = -direction;
    else
      position = next;
    if (position < 1) position = 1;
    shown = Utf8Tail(text, position);
  } else if (position > 1) {
    position = cool ? position - 1 : 1;
    if (position < 1) position = 1;
    shown = Utf8Tail(text, position);
  } else if (text != " ") {
    // Fully shown: the field keeps the text, and the next message starts a new reveal.
    if (length > 0) shown = Utf8Tail(text, 1);
    text.assign(1, ' ');
    length = 1;
  }
  return shown != before;
}

}  // namespace vemori
