// Fuzz target: a ".vem" saved game loaded as the quick save beside two shipped layouts, then
// played (engine_driver.h). Built as saved_game_fuzz (Solitaire seeds), rivers_save_fuzz and
// slider_save_fuzz (seeds of those games).
#include "engine_driver.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vemori::fuzz::WriteScratch("Layouts/Traditional.lay", vemori::fuzz::ShippedFile("Layouts/Traditional.lay"));
  vemori::fuzz::WriteScratch("Layouts/Pagoda.shp", vemori::fuzz::ShippedFile("Layouts/Pagoda.shp"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vemori;
  fuzz::WriteScratch("Savegame/Quicksave.vem", {reinterpret_cast<const char*>(data), size});
  fuzz::FuzzEngine f;
  f.engine.layouts.names = {"Traditional", "Pagoda.shp"};
  try {
    f.engine.LoadGameClick(true);
  } catch (const FileError&) {
  }
  fuzz::PlayAndCheck(f);
  return 0;
}
