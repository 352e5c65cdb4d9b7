// Single-byte text of a Windows code page turned into UTF-8, the page chosen by a character-set
// number as language files give it ("LanguageCharset").
#pragma once

#include <string>
#include <string_view>

namespace vemori {

// Western (1252) for ANSI, DEFAULT and any set without a table here; Central European (238),
// Cyrillic (204), Greek (161), Turkish (162) and Baltic (186) from their own pages.
std::string DecodeCodePage(std::string_view bytes, int charset);

}  // namespace vemori
