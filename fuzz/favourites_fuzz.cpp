// Fuzz target: "Favelay.ini". The names read from any file, written, read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "scratch_folder.h"
#include "settings/favourites.h"
#include "settings/file_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vemori;
  const auto file = fuzz::WriteScratch(kFavouritesFile, {reinterpret_cast<const char*>(data), size});
  std::vector<std::string> names;
  try {
    names = LoadFavourites(file);
  } catch (const FileError&) {
    return 0;
  }
  SaveFavourites(file, names);
  if (LoadFavourites(file) != names) std::abort();
  return 0;
}
