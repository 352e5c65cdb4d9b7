// Reading rich text: groups, the character and paragraph controls of the subset, the colour
// table, and the destinations skipped whole (font table, style sheet, pictures, "\*" groups).
#include "help/rich_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace vemori {

namespace {

// Deeper groups than this are read as if they were at this depth: their text still counts.
constexpr int kMaxDepth = 200;

// Encodes c as one to four UTF-8 bytes. NUL, surrogates and anything past 0x10FFFF become U+FFFD,
// so every run stays valid UTF-8. For example 0xE9 is below 0x800, so it gives 0xC0|3 = 0xC3 and
// then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, unsigned c) {
  if (c == 0 || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Windows Western code page, the one "\ansi" names and "\'hh" escapes use.
unsigned FromCodePage(unsigned char b) {
  static constexpr unsigned short kHigh[32] = {
      0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  // Only bytes 0x80 to 0x9F are looked up, at index b - 0x80. Every other byte is taken as the
  // code point of the same value.
  return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b;
}

// Returns -1 for a non-hex character so that the caller can end a "\'" escape early.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The character formatting of a group. A run is started whenever this stops matching the last run
// (see SameStyle). The default of 24 half points is 12 pt.
struct Style {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int halfPoints = 24;
  std::uint32_t color = 0;
};

// One entry per open group. '{' pushes a copy of the enclosing entry, so a group inherits its
// formatting, and '}' pops it, so changes made inside a group end with it.
struct State {
  Style style;
  RichAlign align = RichAlign::kLeft;
  int leftIndent = 0;
  int spaceAfter = 0;
  bool skip = false;  // inside a destination that holds no page text
  bool colorTable = false;
  int unicodeSkip = 1;  // \ucN: characters that stand for one \uN
};

// Makes one forward pass over s_. Step handles one byte, Control parses what follows a backslash,
// Word applies a control word to the top State, Character adds text to current_, and EndParagraph
// moves current_ into paragraphs_.
class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}

  RichDocument Read() {
    RichDocument doc;
    std::size_t start = s_.find_first_not_of(" \t\r\n");
    // Leading blanks are allowed. Anything else that does not start with "{\rtf" gives richText
    // false and no paragraphs.
    if (start == std::string_view::npos || s_.substr(start, 5) != "{\\rtf") return doc;
    doc.richText = true;
    pos_ = start;
    // The base entry is pushed before the outer '{', which pushes a second. Reading stops at the
    // end of the bytes, or when more '}' than '{' empty the stack.
    stack_.push_back(State{});
    while (pos_ < s_.size() && !stack_.empty()) Step();
    // A last paragraph with text is kept even without a closing \par. An empty one is dropped.
    EndParagraph(/*always=*/false);
    doc.paragraphs = std::move(paragraphs_);
    return doc;
  }

 private:
  State& Top() { return stack_.back(); }

  void Step() {
    const char c = s_[pos_];
    if (c == '{') {
      ++pos_;
      // Past kMaxDepth no entry is pushed. The brace is only counted, and the text that follows
      // keeps the deepest state.
      if (static_cast<int>(stack_.size()) < kMaxDepth)
        stack_.push_back(Top());
      else
        ++overflow_;
    } else if (c == '}') {
      ++pos_;
      // Closing braces pair first with the counted openings, so the stack pops only for braces
      // that pushed.
      if (overflow_ > 0) {
        --overflow_;
      } else {
        // A last colour entry that lacks its ';' is still stored when the table's group closes.
        if (Top().colorTable && pendingSet_) FinishColor();
        stack_.pop_back();
      }
    } else if (c == '\\') {
      ++pos_;
      Control();
    } else if (c == '\r' || c == '\n') {
      ++pos_;
    } else if (Top().colorTable) {
      ++pos_;
      if (c == ';') FinishColor();
    } else {
      ++pos_;
      Character(FromCodePage(static_cast<unsigned char>(c)));
    }
  }

  void FinishColor() {
    // An entry with no colour words, like the usual leading ';', stores 0. This keeps index 0 as
    // the automatic colour and keeps the later \cf numbers aligned with colors_.
    colors_.push_back(pendingSet_ ? pendingColorValue_ : 0);
    pendingSet_ = false;
    pendingColorValue_ = 0;
  }

  void Character(unsigned c) {
    if (Top().skip) return;
    if (pendingUnicodeSkip_ > 0) {
      --pendingUnicodeSkip_;
      return;
    }
    const Style& style = Top().style;
    if (current_.runs.empty() || !SameStyle(current_.runs.back(), style)) {
      current_.runs.emplace_back();
      RichRun& run = current_.runs.back();
      run.bold = style.bold;
      run.italic = style.italic;
      run.underline = style.underline;
      run.halfPoints = style.halfPoints;
      run.color = style.color;
    }
    AppendUtf8(current_.runs.back().text, c);
    // The paragraph takes the alignment and spacing in force at its latest character, so a \qc
    // placed mid-paragraph applies to all of it.
    current_.align = Top().align;
    current_.leftIndent = Top().leftIndent;
    current_.spaceAfter = Top().spaceAfter;
  }

  static bool SameStyle(const RichRun& a, const Style& b) {
    return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.halfPoints == b.halfPoints && a.color == b.color;
  }

  // With always set, an empty paragraph (a blank line) is kept. Because no character gave it
  // properties, it takes them from the current state.
  void EndParagraph(bool always) {
    if (always || !current_.runs.empty()) {
      if (current_.runs.empty()) {
        current_.align = Top().align;
        current_.leftIndent = Top().leftIndent;
        current_.spaceAfter = Top().spaceAfter;
      }
      paragraphs_.push_back(std::move(current_));
    }
    current_ = RichParagraph{};
  }

  void Control() {
    // A backslash at the very end of the input is ignored.
    if (pos_ >= s_.size()) return;
    const char c = s_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      switch (c) {
        case '\\':
        case '{':
        case '}':
          Character(static_cast<unsigned char>(c));
          break;
        case '~':
          Character(0xA0);
          break;
        case '_':
          Character(0x2011);
          break;
        // Marks the current group as a destination to skip. Its text is dropped until the group
        // closes.
        case '*':
          Top().skip = true;
          break;
        case '\'': {
          // A broken escape loses its digits, not the text after them.
          const int hi = pos_ < s_.size() ? HexDigit(s_[pos_]) : -1;
          if (hi < 0) break;
          ++pos_;
          const int lo = pos_ < s_.size() ? HexDigit(s_[pos_]) : -1;
          if (lo < 0) break;
          ++pos_;
          // For example "\'e9" gives hi 14 and lo 9, so the byte is 233, which then goes through
          // the code page.
          Character(FromCodePage(static_cast<unsigned char>(hi * 16 + lo)));
          break;
        }
        // A backslash followed by a line break acts as \par.
        case '\r':
        case '\n':
          if (!Top().skip) EndParagraph(true);
          break;
        default:
          break;  // \- and the other symbols show nothing
      }
      return;
    }
    std::size_t start = pos_;
    // Keeps at most 32 letters of the word. The loop below consumes any further letters, so the
    // parameter is still read from the right place.
    while (pos_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_])) &&
           pos_ - start < 32)
      ++pos_;
    const std::string_view word = s_.substr(start, pos_ - start);
    while (pos_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    bool hasParam = false;
    long param = 0;
    bool negative = false;
    // A '-' counts as a sign only when a digit follows. Otherwise it stays in the input as text.
    if (pos_ < s_.size() && s_[pos_] == '-' && pos_ + 1 < s_.size() &&
        std::isdigit(static_cast<unsigned char>(s_[pos_ + 1]))) {
      negative = true;
      ++pos_;
    }
    while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
      hasParam = true;
      // Digits are still consumed, but the value stops growing once it reaches 100000000, so the
      // int cast cannot overflow. "\fs9999999999" keeps 999999999, which is then clamped to 144.
      if (param < 100000000) param = param * 10 + (s_[pos_] - '0');
      ++pos_;
    }
    if (negative) param = -param;
    // A second space after the word is text.
    if (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
    Word(word, hasParam, static_cast<int>(param));
  }

  void Word(std::string_view w, bool hasParam, int p) {
    State& st = Top();
    Style& style = st.style;
    // A flag word turns on when it has no number or a nonzero one, so "\b0" turns bold off.
    const bool on = !hasParam || p != 0;
    // Inside the colour table only red, green and blue count. Each one sets its byte of 0xRRGGBB,
    // clamped to 0..255, and marks the entry as set.
    if (st.colorTable) {
      if (w == "red")
        pendingColorValue_ = (pendingColorValue_ & 0x00FFFF) | (std::clamp(p, 0, 255) << 16);
      else if (w == "green")
        pendingColorValue_ = (pendingColorValue_ & 0xFF00FF) | (std::clamp(p, 0, 255) << 8);
      else if (w == "blue")
        pendingColorValue_ = (pendingColorValue_ & 0xFFFF00) | std::clamp(p, 0, 255);
      else
        return;
      pendingSet_ = true;
      return;
    }
    if (w == "fonttbl" || w == "stylesheet" || w == "info" || w == "pict" || w == "header" ||
        w == "footer" || w == "object" || w == "listtable" || w == "listoverridetable" ||
        w == "generator" || w == "filetbl" || w == "revtbl" || w == "rsidtbl" || w == "xmlnstbl") {
      // These destinations hold no page text. Their text and any \par inside them are ignored
      // until the group closes.
      st.skip = true;
    } else if (w == "colortbl") {
      // The colour table is also marked skip, so stray text in it never reaches the page.
      st.skip = true;
      st.colorTable = true;
    } else if (w == "par") {
      if (!st.skip) EndParagraph(true);
    } else if (w == "line") {
      // A line break inside the paragraph, kept as '\n' in the run's text.
      Character('\n');
    } else if (w == "tab") {
      Character('\t');
    } else if (w == "pard") {
      st.align = RichAlign::kLeft;
      st.leftIndent = 0;
      st.spaceAfter = 0;
    } else if (w == "plain") {
      style = Style{};
    } else if (w == "b") {
      style.bold = on;
    } else if (w == "i") {
      style.italic = on;
    } else if (w == "ul") {
      style.underline = on;
    } else if (w == "ulnone") {
      style.underline = false;
    } else if (w == "fs") {
      // Without a number, \fs goes back to 24. With one, the size is clamped to 8..144 half
      // points.
      style.halfPoints = hasParam ? std::clamp(p, 8, 144) : 24;
    } else if (w == "cf") {
      // Colour N of the table read so far. A missing number, 0 or an index out of range gives 0,
      // the automatic colour.
      style.color = hasParam && p > 0 && p < static_cast<int>(colors_.size()) ? colors_[p] : 0;
    } else if (w == "ql") {
      st.align = RichAlign::kLeft;
    } else if (w == "qc") {
      st.align = RichAlign::kCenter;
    } else if (w == "qr") {
      st.align = RichAlign::kRight;
    } else if (w == "qj") {
      st.align = RichAlign::kJustify;
    } else if (w == "li") {
      st.leftIndent = std::clamp(p, 0, 20000);
    } else if (w == "sa") {
      st.spaceAfter = std::clamp(p, 0, 20000);
    } else if (w == "uc") {
      st.unicodeSkip = std::clamp(p, 0, 8);
    } else if (w == "u") {
      Character(static_cast<unsigned>(p < 0 ? p + 65536 : p));
      pendingUnicodeSkip_ = st.unicodeSkip;
    } else if (w == "emdash") {
      Character(0x2014);
    } else if (w == "endash") {
      Character(0x2013);
    } else if (w == "bullet") {
      Character(0x2022);
    } else if (w == "lquote") {
      Character(0x2018);
    } else if (w == "rquote") {
      Character(0x2019);
    } else if (w == "ldblquote") {
      Character(0x201C);
    } else if (w == "rdblquote") {
      Character(0x201D);
    }
  }

  // Only a view. The bytes must live as long as the Reader, which ReadRichText ensures by using it
  // within the call.
  std::string_view s_;
  std::size_t pos_ = 0;
  std::vector<State> stack_;
  // Braces opened beyond kMaxDepth and not yet closed.
  int overflow_ = 0;
  std::vector<RichParagraph> paragraphs_;
  RichParagraph current_;
  // Colours in table order. The position is the \cf number.
  std::vector<std::uint32_t> colors_;
  std::uint32_t pendingColorValue_ = 0;
  bool pendingSet_ = false;
  // Not part of State, so a fallback count carries across group braces.
  int pendingUnicodeSkip_ = 0;
};

}  // namespace

// Joins the runs with no separator.
std::string RichParagraph::Text() const {
  std::string out;
  for (const RichRun& r : runs) out += r.text;
  return out;
}

// Every paragraph, the last one included, ends with '\n'. A document with no paragraphs gives an
// empty string.
std::string RichDocument::PlainText() const {
  std::string out;
  for (const RichParagraph& p : paragraphs) {
    out += p.Text();
    out += '\n';
  }
  return out;
}

RichDocument ReadRichText(std::string_view bytes) {
  return Reader(bytes).Read();
}

}  // namespace vemori
