// Layout files: the program's own ".lay" text format (read and written) and the foreign ".shp"
// shape format (read only), both into a layout mask of 5 layers x 20 rows x 34 columns.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vemori {

inline constexpr int kMaskSize = 5 * 20 * 34;  // 3400 characters on the mask line

struct LayoutMask {
  // Index (layer - 1) * 680 + row * 34 + column, layer 1..5, row 0..19, column 0..33.
  std::array<std::uint8_t, kMaskSize> bits{};

  static int Index(int layer, int row, int column) { return (layer - 1) * 680 + row * 34 + column; }
  int TileCount() const;
};

inline constexpr const char* kLayHeader144 = "Vemori 3.0";
inline constexpr const char* kLayHeaderFewer = "Vemori 6.0";

struct LayFile {
  std::string header;  // as read; check with IsKnownLayHeader
  std::string title;   // UTF-8
  LayoutMask mask;
};

bool IsKnownLayHeader(const std::string& header);

// Reads a ".lay" file. A file that cannot be read, or whose mask line is short or holds
// characters other than "0" and "1", raises FileError; an unknown header is returned as read so
// that the caller can show the version message.
LayFile ReadLayFile(const std::filesystem::path& path);
// The three lines of a ".lay" file (header chosen by the tile count), CR LF, Latin-1.
std::string FormatLayFile(const std::string& title, const LayoutMask& mask);

// Reads a ".shp" file: 144 lines with hexadecimal X, Y, Z at characters 4-9. Short lines, fewer
// lines or values outside the box raise FileError; nothing outside the mask is written.
LayoutMask ReadShpFile(const std::filesystem::path& path);

}  // namespace vemori
