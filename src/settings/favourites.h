// "Favelay.ini": the favourite layouts, one layout name per line (no sections or keys).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vemori {

inline constexpr const char* kFavouritesFile = "Favelay.ini";

// The favourites a first start begins with.
std::vector<std::string> DefaultFavourites();

// Reads the favourites, skipping blank lines. A missing file is created with the default
// names, which are returned. Throws FileError when the file cannot be read, or cannot be
// created when missing.
std::vector<std::string> LoadFavourites(const std::filesystem::path& file);

// Writes one name per line, atomically. Throws FileError("Unable to write to <path>").
void SaveFavourites(const std::filesystem::path& file, const std::vector<std::string>& names);

}  // namespace vemori
