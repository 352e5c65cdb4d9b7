// Fuzz target: "Vemori.ini". The options read from any file, written back into it as the close
// does, read back to the same options; and every stored number stays within its domain.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "settings/preferences.h"

namespace {

// The keys of the options as written into an empty document: equal texts, equal options.
std::string Written(const vemori::Options& options) {
  vemori::IniFile ini;
  vemori::WritePreferences(ini, options);
  return ini.Serialize();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vemori;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  IniFile ini = IniFile::Parse(bytes);
  const Options read = ReadPreferences(ini, 1280, 1024);
  WritePreferences(ini, read);
  const Options again = ReadPreferences(IniFile::Parse(ini.Serialize()), 1280, 1024);
  if (Written(read) != Written(again)) {
    std::fprintf(stderr, "written:\n%s\nread back:\n%s\n", Written(read).c_str(), Written(again).c_str());
    std::abort();
  }
  (void)CustomColorValues(read.CustomColors);
  // Every number the window is built with stays within its domain.
  if (read.WPos < kMinWindowSide || read.WPos > 1280 || read.HPos < kMinWindowSide || read.HPos > 1024 ||
      read.FontSize < kMinFontSize || read.FontSize > kMaxFontSize || read.Highlight < 0 ||
      read.Highlight > 4 || read.ColorBackground > 0xFFFFFF || read.BorderColor > 0xFFFFFF)
    std::abort();
  return 0;
}
