// A language file: an INI-kind text file whose "Messages" map English texts to their
// translations and whose "Translations" give new captions by "Form.Component.Property".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vemori {

class LanguageFile {
 public:
  enum class State { kRead, kMissing, kUnreadable, kNotText };

  // The longest value handed back, in bytes of the file, as the private-profile rules read it.
  static constexpr std::size_t kMaxValueLength = 1023;
  static constexpr int kDefaultCharset = 1;

  // Reads the file; a file that is missing, cannot be read or holds no text gives an empty
  // language (every lookup answers its default) with the reason in state().
  static LanguageFile Load(const std::filesystem::path& path);
  // A language from the bytes of a file. Bytes that are valid UTF-8 (with or without a byte
  // order mark) are taken as UTF-8; any other text is single-byte Windows Western text.
  static LanguageFile Parse(std::string_view bytes);

  State state() const { return state_; }

  // The value of a key (trimmed, cut to kMaxValueLength, as UTF-8), matched without regard to
  // letter case and the blanks around section and key names; nothing when absent.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  // Every key of a section in file order, as written (trimmed), with its value; a key written
  // twice is listed once, with its first value.
  std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

  // "LanguageCharset" of "Messages", or 1 when absent or no number.
  int Charset() const;

 private:
  struct Entry {
    std::string section;  // folded
    std::string folded;   // key, folded
    std::string key;      // key as written, trimmed
    std::string value;
  };
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;  // section '\n' key, folded
  State state_ = State::kMissing;
};

// Lower case of the ASCII letters and no blanks around: how section and key names compare.
std::string FoldName(std::string_view name);

}  // namespace vemori
