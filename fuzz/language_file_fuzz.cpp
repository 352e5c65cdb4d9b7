// Fuzz target: the language-file reader on any bytes, and lookups in what it read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "language/language_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const vemori::LanguageFile file = vemori::LanguageFile::Parse(bytes);
  (void)file.Charset();
  for (const auto& [key, value] : file.Entries("Messages")) {
    if (value.size() > 4 * vemori::LanguageFile::kMaxValueLength) __builtin_trap();
    if (!file.Find("messages", key)) __builtin_trap();  // every key listed can be found
  }
  (void)file.Entries("Translations");
  (void)file.Find("Messages", "Pause");
  return 0;
}
