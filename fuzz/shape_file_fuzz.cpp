// Fuzz target: a ".shp" shape layout chosen from the Layout menu, dealt and played
// (engine_driver.h).
#include "engine_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vemori::fuzz::FuzzLayout("Fuzz.shp", "Fuzz.shp", data, size);
}
