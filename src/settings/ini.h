// An INI document read and written with the private-profile rules: sections and keys are found
// without regard to letter case and surrounding blanks, a value is read up to 1023 characters,
// a key written for the first time goes to the end of its section (a new section to the end of
// the file), and every other line of the file (comments, unknown keys, their order) is kept.
//
// The file holds single-byte Latin-1 text; every string crossing this interface is UTF-8.
// A section that occurs twice is read as one; a key that occurs twice is read and written at
// its first occurrence, and the later ones are kept as they are.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vemori {

class IniFile {
 public:
  // The longest value text handed back by a read, in characters.
  static constexpr std::size_t kMaxValueLength = 1023;

  IniFile() = default;

  // Reads the file at `path`; a missing file gives an empty document bound to that path.
  // Throws FileError when the file exists but cannot be read.
  static IniFile Load(const std::filesystem::path& path);
  // A document from the bytes of a file, not bound to any path.
  static IniFile Parse(std::string_view bytes);

  const std::filesystem::path& Path() const { return path_; }
  void SetPath(std::filesystem::path path) { path_ = std::move(path); }

  // The whole document as file bytes: every line ended by CR LF.
  std::string Serialize() const;
  // Writes the document to its path atomically. Throws FileError("Unable to write to <path>").
  void Save() const;

  // The value text of a key, trimmed and cut to kMaxValueLength; nothing when the key is absent.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // Decimal, or hexadecimal after "$", "0x" or "0X". Text that is no number gives `fallback`.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t fallback) const;
  // Read as an integer; any value other than 0 means true.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

  // Line breaks inside `value` are written as blanks, so one key never turns into several lines.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  bool HasSection(std::string_view section) const;
  // Removes the section's header and every line up to the next header, for every occurrence of
  // the section.
  void EraseSection(std::string_view section);

 private:
  struct Line {
    std::string text;    // the line as it stands in the file (Latin-1), without its line end
    std::string folded;  // section name or key, trimmed and folded to lower case; empty otherwise
    enum Kind : std::uint8_t { kOther, kSection, kKey } kind = kOther;
  };

  static Line MakeLine(std::string text);
  // Index of the header line of the section, or npos.
  std::size_t FindSection(const std::string& folded) const;
  // Index of the key line in the section starting at `header` or in a later section of the
  // same name, or npos.
  std::size_t FindKey(std::size_t header, const std::string& folded) const;
  // One past the last line belonging to the section starting at `header`.
  std::size_t SectionEnd(std::size_t header) const;

  std::filesystem::path path_;
  std::vector<Line> lines_;
};

// Parses an integer as the preference files store them; nothing when the text is no number
// or does not fit in 32 bits.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

}  // namespace vemori
