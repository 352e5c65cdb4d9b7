// The INI document: a list of lines, each remembering whether it is a section header or a key,
// so that writes change only the one line they concern.
#include "settings/ini.h"

#include <system_error>

#include "settings/text_file.h"

namespace vemori {

namespace {

constexpr std::size_t npos = std::string::npos;

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Lower case for the letters of Latin-1, so that "Énigme" and "éNIGME" name the same section.
std::string Fold(std::string_view latin1) {
  std::string out(latin1);
  for (char& ch : out) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
      ch = static_cast<char>(c + 32);
  }
  return out;
}

// Names arrive as UTF-8 and are compared with what the file holds: trimmed, Latin-1, folded.
std::string FoldName(std::string_view utf8) {
  return Fold(Trim(Utf8ToLatin1(utf8)));
}

std::string OneLine(std::string_view utf8) {
  std::string out = Utf8ToLatin1(utf8);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

}  // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (!text.empty() && text[0] == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  std::int64_t result;
  if (base == 16) {
    // Hexadecimal gives the 32-bit pattern: "$FFFFFFFF" is -1, as colour numbers expect.
    result = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  } else {
    result = static_cast<std::int64_t>(value);
    if (result > (negative ? 2147483648LL : 2147483647LL)) return std::nullopt;
  }
  if (negative) result = -result;
  return static_cast<std::int32_t>(result);
}

IniFile::Line IniFile::MakeLine(std::string text) {
  Line line;
  const std::string_view trimmed = Trim(text);
  const std::size_t close = trimmed.rfind(']');
  if (!trimmed.empty() && trimmed[0] == '[' && close != std::string_view::npos) {
    line.kind = Line::kSection;
    line.folded = Fold(Trim(trimmed.substr(1, close - 1)));
  } else if (const std::size_t eq = text.find('='); eq != npos) {
    line.kind = Line::kKey;
    line.folded = Fold(Trim(std::string_view(text).substr(0, eq)));
  }
  line.text = std::move(text);
  return line;
}

IniFile IniFile::Load(const std::filesystem::path& path) {
  std::error_code ec;
  IniFile ini;
  if (std::filesystem::exists(path, ec)) ini = Parse(ReadFileBytes(path));
  ini.path_ = path;
  return ini;
}

IniFile IniFile::Parse(std::string_view bytes) {
  IniFile ini;
  for (std::string& text : SplitLines(bytes)) ini.lines_.push_back(MakeLine(std::move(text)));
  return ini;
}

std::string IniFile::Serialize() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.text;
    out += "\r\n";
  }
  return out;
}

void IniFile::Save() const {
  WriteFileAtomic(path_, Serialize());
}

std::size_t IniFile::FindSection(const std::string& folded) const {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Line::kSection && lines_[i].folded == folded) return i;
  return npos;
}

std::size_t IniFile::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && lines_[i].kind != Line::kSection) ++i;
  return i;
}

std::size_t IniFile::FindKey(std::size_t header, const std::string& folded) const {
  // A section that occurs twice is read as one: the first occurrence of the key wins.
  const std::string& section = lines_[header].folded;
  bool inside = true;
  for (std::size_t i = header + 1; i < lines_.size(); ++i) {
    if (lines_[i].kind == Line::kSection) {
      inside = lines_[i].folded == section;
    } else if (inside && lines_[i].kind == Line::kKey && lines_[i].folded == folded) {
      return i;
    }
  }
  return npos;
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
  const std::size_t header = FindSection(FoldName(section));
  if (header == npos) return std::nullopt;
  const std::size_t at = FindKey(header, FoldName(key));
  if (at == npos) return std::nullopt;
  // A carriage return inside the line (not part of its line end) reads as the blank it is
  // written as, so that a value read and written back reads the same.
  std::string text = lines_[at].text;
  for (char& c : text)
    if (c == '\r') c = ' ';
  std::string_view value = Trim(std::string_view(text).substr(text.find('=') + 1));
  // One pair of quotes around the whole value is dropped, as private-profile reading does.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (value.size() > kMaxValueLength) value = value.substr(0, kMaxValueLength);
  return Latin1ToUtf8(value);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  std::optional<std::string> value = Find(section, key);
  return value ? *value : std::string(fallback);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t fallback) const {
  const std::optional<std::string> value = Find(section, key);
  if (!value) return fallback;
  return ParseIniInteger(*value).value_or(fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // A value that reading would change (blanks at its ends, or a pair of quotes around it that
  // reading drops) is written inside one more pair of quotes, so that it reads back as it was.
  std::string written = OneLine(value);
  const bool quoted = written.size() >= 2 && (written.front() == '"' || written.front() == '\'') &&
                      written.back() == written.front();
  if (quoted || Trim(written).size() != written.size()) written = '"' + written + '"';
  const std::string text = OneLine(Trim(key)) + "=" + written;
  std::size_t header = FindSection(FoldName(section));
  if (header == npos) {
    lines_.push_back(MakeLine("[" + OneLine(Trim(section)) + "]"));
    lines_.push_back(MakeLine(text));
    return;
  }
  if (const std::size_t at = FindKey(header, FoldName(key)); at != npos) {
    lines_[at] = MakeLine(text);
    return;
  }
  // A new key goes after the last line of its section that is not blank, so that the blank
  // lines separating sections stay where they are.
  std::size_t insert = SectionEnd(header);
  while (insert > header + 1 && Trim(lines_[insert - 1].text).empty()) --insert;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert), MakeLine(text));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool IniFile::HasSection(std::string_view section) const {
  return FindSection(FoldName(section)) != npos;
}

void IniFile::EraseSection(std::string_view section) {
  // Every occurrence: a later one would otherwise be read in its place.
  const std::string folded = FoldName(section);
  for (std::size_t header = FindSection(folded); header != npos; header = FindSection(folded))
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
}

}  // namespace vemori
