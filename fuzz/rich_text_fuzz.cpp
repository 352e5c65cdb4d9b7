// Fuzz target: the help pages' rich-text reader on any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "help/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const vemori::RichDocument doc = vemori::ReadRichText(bytes);
  // The text never grows beyond a few bytes of UTF-8 for each byte read.
  const std::string text = doc.PlainText();
  if (text.size() > 4 * size + doc.paragraphs.size() + 1) __builtin_trap();
  return 0;
}
