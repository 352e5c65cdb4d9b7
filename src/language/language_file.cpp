// Reading language files with the private-profile rules, whatever state the file is in.
#include "language/language_file.h"

#include "language/code_pages.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace vemori {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
std::size_t Utf8Sequence(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t n = b < 0x80           ? 1
                  : (b >> 5) == 0x6  ? 2
                  : (b >> 4) == 0xE  ? 3
                  : (b >> 3) == 0x1E ? 4
                                     : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  if (n == 2 && b < 0xC2) return 0;  // overlong
  return n;
}

bool IsUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = Utf8Sequence(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// A file of text has no NUL and few control characters; anything else is a picture or worse.
bool LooksLikeText(std::string_view bytes) {
  std::size_t controls = 0;
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b == 0) return false;
    if (b < 0x20 && b != '\t' && b != '\r' && b != '\n' && b != 0x1A) ++controls;
  }
  return controls * 8 <= bytes.size();
}

// The value as the private-profile rules hand it back: cut to its longest length, one pair of
// surrounding double quotes removed.
std::string_view ProfileValue(std::string_view value) {
  value = Trim(value);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  return value.substr(0, std::min(value.size(), LanguageFile::kMaxValueLength));
}

// "LanguageCharset" as the private-profile integer reader takes it: leading decimal digits,
// 1 when there are none.
int CharsetNumber(const std::string& text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  long long value = 0;
  std::size_t digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 10; ++i, ++digits)
    value = value * 10 + (text[i] - '0');
  if (digits == 0) return LanguageFile::kDefaultCharset;
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

std::string FoldName(std::string_view name) {
  std::string out(Trim(name));
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

LanguageFile LanguageFile::Load(const std::filesystem::path& path) {
  LanguageFile result;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    result.state_ = std::filesystem::exists(path, ec) ? State::kUnreadable : State::kMissing;
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.state_ = State::kUnreadable;
    return result;
  }
  // A language file is a page of text: a huge file is not one, and is not read whole.
  constexpr std::size_t kLargest = 4 << 20;
  std::string bytes;
  bytes.resize(kLargest + 1);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    result.state_ = State::kUnreadable;
    return result;
  }
  if (bytes.size() > kLargest) {
    result.state_ = State::kNotText;
    return result;
  }
  return Parse(bytes);
}

LanguageFile LanguageFile::Parse(std::string_view bytes) {
  LanguageFile result;
  if (!LooksLikeText(bytes)) {
    result.state_ = State::kNotText;
    return result;
  }
  result.state_ = State::kRead;
  bool utf8 = false;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    bytes.remove_prefix(3);
    utf8 = true;
  }
  utf8 = utf8 || IsUtf8(bytes);

  // First the lines as they stand; the character set, named inside the file, then says how
  // to read the bytes of keys and values.
  struct Raw {
    std::string section;
    std::string_view key, value;
  };
  std::vector<Raw> raw;
  std::string section;
  bool inSection = false;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = Trim(bytes.substr(pos, end - pos));
    pos = end + 1;
    if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++pos;
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // A header without its closing bracket still opens the section named by the rest.
      const auto close = line.find(']');
      section = FoldName(line.substr(1, close == std::string_view::npos ? line.npos : close - 1));
      inSection = true;
      continue;
    }
    const auto eq = line.find('=');
    if (!inSection || eq == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, eq));
    if (!key.empty()) raw.push_back({section, key, ProfileValue(line.substr(eq + 1))});
  }
  int charset = kDefaultCharset;
  for (const Raw& r : raw) {
    if (r.section == "messages" && FoldName(r.key) == "languagecharset") {
      charset = CharsetNumber(std::string(r.value));
      break;
    }
  }
  auto decode = [&](std::string_view text) {
    if (!utf8) return DecodeCodePage(text, charset);
    // A value cut inside a character loses that character rather than end in half of one.
    std::size_t ok = 0;
    while (ok < text.size()) {
      const std::size_t n = Utf8Sequence(text, ok);
      if (n == 0) break;
      ok += n;
    }
    return std::string(text.substr(0, ok));
  };
  for (const Raw& r : raw) {
    Entry e;
    e.section = r.section;
    e.key = decode(r.key);
    e.folded = FoldName(e.key);
    const std::string id = e.section + '\n' + e.folded;
    if (result.index_.count(id)) continue;
    result.index_.emplace(id, result.entries_.size());
    e.value = decode(r.value);
    result.entries_.push_back(std::move(e));
  }
  return result;
}

std::optional<std::string> LanguageFile::Find(std::string_view section,
                                              std::string_view key) const {
  const auto it = index_.find(FoldName(section) + '\n' + FoldName(key));
  if (it == index_.end()) return std::nullopt;
  return entries_[it->second].value;
}

std::vector<std::pair<std::string, std::string>> LanguageFile::Entries(
    std::string_view section) const {
  const std::string s = FoldName(section);
  std::vector<std::pair<std::string, std::string>> out;
  for (const Entry& e : entries_)
    if (e.section == s) out.emplace_back(e.key, e.value);
  return out;
}

int LanguageFile::Charset() const {
  const auto text = Find("Messages", "LanguageCharset");
  return text ? CharsetNumber(*text) : kDefaultCharset;
}

}  // namespace vemori
