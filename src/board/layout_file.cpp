// Reading and writing layout files.
#include "board/layout_file.h"

#include "settings/file_error.h"
#include "settings/text_file.h"

namespace vemori {

int LayoutMask::TileCount() const {
  int n = 0;
  for (auto b : bits) n += b != 0;
  return n;
}

bool IsKnownLayHeader(const std::string& header) {
  return header == kLayHeader144 || header == kLayHeaderFewer;
}

LayFile ReadLayFile(const std::filesystem::path& path) {
  const auto lines = SplitLines(ReadFileBytes(path, kMaxLayoutOrSaveBytes));
  LayFile lay;
  lay.header = lines.empty() ? std::string() : lines[0];
  // An empty file gives an empty header, which is unknown; such files return the default mask and
  // no title, without error.
  if (!IsKnownLayHeader(lay.header)) return lay;
  const std::string bad = "The layout file " + path.filename().string() + " is damaged.";
  // Only the first kMaskSize characters of the third line are used; any beyond are ignored.
  if (lines.size() < 3 || lines[2].size() < kMaskSize) throw FileError(bad);
  lay.title = Latin1ToUtf8(lines[1]);
  for (int i = 0; i < kMaskSize; ++i) {
    const char c = lines[2][i];
    if (c != '0' && c != '1') throw FileError(bad);
    lay.mask.bits[i] = static_cast<std::uint8_t>(c - '0');
  }
  return lay;
}

std::string FormatLayFile(const std::string& title, const LayoutMask& mask) {
  // A mask of 144 or more tiles gets kLayHeader144, any smaller one kLayHeaderFewer; ReadLayFile
  // accepts both.
  std::string out = mask.TileCount() >= 144 ? kLayHeader144 : kLayHeaderFewer;
  out += "\r\n" + Utf8ToLatin1(title) + "\r\n";
  // Nonzero entries become "1".
  for (auto b : mask.bits) out += static_cast<char>('0' + (b ? 1 : 0));
  out += "\r\n";
  return out;
}

namespace {

// A digit counts its value; any other character its code minus 55 ("A".."F" give 10..15).
int HexDigit(char c) { return (c >= '0' && c <= '9') ? c - '0' : static_cast<unsigned char>(c) - 55; }

}  // namespace

LayoutMask ReadShpFile(const std::filesystem::path& path) {
  const auto lines = SplitLines(ReadFileBytes(path, kMaxLayoutOrSaveBytes));
  const std::string bad = "The layout file " + path.filename().string() + " is damaged.";
  if (lines.size() < 144) throw FileError(bad);
  LayoutMask mask;
  for (int i = 0; i < 144; ++i) {
    const std::string& line = lines[i];
    if (line.size() < 9) throw FileError(bad);
    // Values are zero-based and shifted by one, so x 0..32 and y 0..18 land on columns 1..33 and
    // rows 1..19; characters "0A0302" give x 10, y 3, z 2 and index 2 * 680 + 4 * 34 + 11 = 1507.
    const int x = HexDigit(line[3]) * 16 + HexDigit(line[4]);
    const int y = HexDigit(line[5]) * 16 + HexDigit(line[6]);
    const int z = HexDigit(line[7]) * 16 + HexDigit(line[8]);
    if (x < 0 || x > 32 || y < 0 || y > 18 || z < 0 || z > 4) throw FileError(bad);
    // Repeated positions set the same entry, so the mask can hold fewer than 144 tiles.
    mask.bits[LayoutMask::Index(z + 1, y + 1, x + 1)] = 1;
  }
  return mask;
}

}  // namespace vemori
