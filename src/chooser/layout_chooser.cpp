// Layout previews, the favourites list and the Layout menu's filter.
#include "chooser/layout_chooser.h"

#include <algorithm>
#include <cctype>

#include "board/layout_file.h"
#include "editor/layout_editor.h"
#include "settings/text_file.h"

namespace vemori {

// Mask rows and columns are zero-based and board cells one-based, hence the + 1; each cell is
// marked 1, not with a tile number.
LayoutPreview PreviewOfMask(const LayoutMask& mask, const std::string& title) {
  LayoutPreview p;
  p.title = title;
  for (int layer = 1; layer <= kLayers; ++layer)
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column)
        if (mask.bits[LayoutMask::Index(layer, row, column)]) p.cells.Set(column + 1, row + 1, layer, 1);
  p.tiles = mask.TileCount();
  p.freeTiles = CountFreeCells(p.cells);
  return p;
}

void ReadLayoutPreview(const std::filesystem::path& file, LayoutPreview& preview) {
  // Reset first, so when a reader below throws FileError the preview stays empty.
  preview = LayoutPreview();
  std::string ext = file.extension().string();
  // The extension is compared case-insensitively, so ".SHP" is a shape file too; any other
  // extension is read as ".lay".
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".shp") {
    // A shape file has no title line; its full path is shown as the title.
    preview = PreviewOfMask(ReadShpFile(file), file.string());
    return;
  }
  const LayFile lay = ReadLayFile(file);
  if (!IsKnownLayHeader(lay.header)) {
    // Another program's version: nothing to show, but the file is named.
    const auto lines = SplitLines(ReadFileBytes(file));
    preview.title = lines.size() > 1 ? Latin1ToUtf8(lines[1]) : std::string();
    return;
  }
  preview = PreviewOfMask(lay.mask, lay.title);
}

// Bytes are compared after tolower, so "abc" comes before "ABD"; names equal but for case compare
// neither way and stable_sort keeps their order.
bool NameBefore(const std::string& a, const std::string& b) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  return std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
}

std::vector<std::string> SortedNames(std::vector<std::string> names) {
  std::stable_sort(names.begin(), names.end(), NameBefore);
  return names;
}

void AddFavourite(std::vector<std::string>& favourites, const std::string& name) {
  if (std::find(favourites.begin(), favourites.end(), name) == favourites.end())
    favourites.push_back(name);
  favourites = SortedNames(std::move(favourites));
  // Sorting puts exact copies next to each other; names differing only in case both stay.
  favourites.erase(std::unique(favourites.begin(), favourites.end()), favourites.end());
}

void RemoveFavourite(std::vector<std::string>& favourites, const std::string& name) {
  // Removes every exact copy; other casings stay.
  favourites.erase(std::remove(favourites.begin(), favourites.end(), name), favourites.end());
}

std::vector<bool> VisibleLayouts(const std::vector<std::string>& names,
                                 const std::vector<std::string>& favourites, bool favouritesOnly,
                                 int current) {
  std::vector<bool> visible(names.size(), true);
  if (!favouritesOnly) return visible;
  // `current` is one-based: current 3 keeps names[2] visible even when it is not a favourite.
  for (std::size_t i = 0; i < names.size(); ++i)
    visible[i] = static_cast<int>(i) + 1 == current ||
                 std::find(favourites.begin(), favourites.end(), names[i]) != favourites.end();
  return visible;
}

}  // namespace vemori
