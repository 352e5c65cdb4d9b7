// The chosen language file, kept read and looked up by English text.
#include "language/language.h"

namespace vemori {

void Language::SetFile(const std::filesystem::path& path) {
  path_ = path;
  read_ = false;
  file_ = LanguageFile();
}

// Reloads only when the modification time or size differs from the last read. Without a path it
// does nothing.
void Language::Refresh() const {
  if (path_.empty()) return;
  std::error_code ec;
  const auto stamp = std::filesystem::last_write_time(path_, ec);
  const auto size = ec ? 0 : std::filesystem::file_size(path_, ec);
  // A file already recorded as missing is not loaded again on each call. The stamp and size are
  // cleared so that a file that reappears is read.
  if (ec) {
    if (read_ && file_.state() == LanguageFile::State::kMissing) return;
    file_ = LanguageFile::Load(path_);
    read_ = true;
    stamp_ = {};
    size_ = 0;
    return;
  }
  if (read_ && stamp == stamp_ && size == size_) return;
  file_ = LanguageFile::Load(path_);
  read_ = true;
  stamp_ = stamp;
  size_ = size;
}

const LanguageFile& Language::Contents() const {
  Refresh();
  return file_;
}

std::string Language::Tr(std::string_view english) const {
  // Texts given through Set come before the file's messages.
  if (auto it = messages_.find(std::string(english)); it != messages_.end()) return it->second;
  if (auto found = Contents().Find("Messages", english)) return *found;
  return std::string(english);
}

}  // namespace vemori
