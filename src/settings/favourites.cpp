// Reading and writing the favourite layouts.
#include "settings/favourites.h"

#include <system_error>

#include "settings/text_file.h"

namespace vemori {

std::vector<std::string> DefaultFavourites() {
  return {"Arena", "N for Pelune", "Traditional"};
}

std::vector<std::string> LoadFavourites(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    std::vector<std::string> names = DefaultFavourites();
    SaveFavourites(file, names);
    return names;
  }
  std::vector<std::string> names;
  for (std::string line : SplitLines(ReadFileBytes(file))) {
    // A carriage return that is no line end reads as the blank it is written as.
    for (char& c : line)
      if (c == '\r') c = ' ';
    if (line.find_first_not_of(" \t") != std::string::npos) names.push_back(Latin1ToUtf8(line));
  }
  return names;
}

void SaveFavourites(const std::filesystem::path& file, const std::vector<std::string>& names) {
  std::string bytes;
  for (const std::string& name : names) {
    std::string line = Utf8ToLatin1(name);
    for (char& c : line)
      if (c == '\r' || c == '\n') c = ' ';
    bytes += line;
    bytes += "\r\n";
  }
  WriteFileAtomic(file, bytes);
}

}  // namespace vemori
