// The language lookup: every visible text passes through Tr with its English text as the key,
// answered from the "Messages" of the chosen language file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language/language_file.h"

namespace vemori {

class Language {
 public:
  // Chooses the language file (an empty path: none, every text stays English).
  void SetFile(const std::filesystem::path& path);
  const std::filesystem::path& File() const { return path_; }

  // The file as it stands now: read again when it changed on disk since the last look, so a
  // file edited while the program runs shows its new messages at once.
  const LanguageFile& Contents() const;

  // The translation of an English text, or the text itself when the language has none. A key
  // that is present with an empty value gives an empty text.
  std::string Tr(std::string_view english) const;
  // "LanguageCharset" of the chosen file (1 when none).
  int Charset() const { return Contents().Charset(); }

  // Messages set directly, ahead of the file (tests, and texts made by the program itself).
  void Set(std::string english, std::string translated) {
    messages_[std::move(english)] = std::move(translated);
  }
  void Clear() { messages_.clear(); }

 private:
  void Refresh() const;

  std::filesystem::path path_;
  std::unordered_map<std::string, std::string> messages_;
  mutable LanguageFile file_;
  mutable std::filesystem::file_time_type stamp_{};
  mutable std::uintmax_t size_ = 0;
  mutable bool read_ = false;
};

}  // namespace vemori
