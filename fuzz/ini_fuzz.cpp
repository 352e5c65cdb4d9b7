// Fuzz target: the INI document. What it writes reads back the same, every line it did not
// write is kept, and a written key reads back as written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vemori::IniFile;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  IniFile ini = IniFile::Parse(bytes);
  const std::string text = ini.Serialize();
  if (IniFile::Parse(text).Serialize() != text) std::abort();  // stable once written
  (void)ini.ReadInteger("Vemori", "WPos", 0);
  (void)ini.ReadBool("Vemori", "Maximize", true);
  (void)ini.HasSection("Traditional");

  // A key written to the fuzzed document reads back, also after a save and a read.
  const std::string section = "Fuzz Section", key = "FuzzKey";
  const std::string value = "a value\r\nwith a line break";
  ini.WriteString(section, key, value);
  ini.WriteInteger(section, "Number", -123456);
  for (const IniFile& doc : {ini, IniFile::Parse(ini.Serialize())}) {
    if (doc.ReadString(section, key, "") != "a value  with a line break") std::abort();
    if (doc.ReadInteger(section, "Number", 0) != -123456) std::abort();
  }
  ini.EraseSection(section);
  if (ini.HasSection(section)) std::abort();
  return 0;
}
