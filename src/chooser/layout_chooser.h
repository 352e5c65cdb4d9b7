// The layout chooser's rules: the preview of a layout file with its counts, the favourites list
// (sorted, each name once) and which layouts the Layout menu shows.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/layout_file.h"

namespace vemori {

// A layout read for its miniature: its cells (value 1 where a tile's top-left cell is), the
// number of tiles ("Nb. of Tiles :"), how many of them are free ("Free Tiles :", the normal
// rule, as the editor counts) and its title ("Full Name :").
struct LayoutPreview {
  BoardCells cells;
  int tiles = 0;
  int freeTiles = 0;
  std::string title;
};

// Reads `file` (".lay", or ".shp" by its extension) into a preview. A ".lay" file with another
// header previews empty under its own title line. A file that cannot be read raises FileError
// and leaves `preview` empty, so that nothing of another layout is shown in its place.
void ReadLayoutPreview(const std::filesystem::path& file, LayoutPreview& preview);
LayoutPreview PreviewOfMask(const LayoutMask& mask, const std::string& title);

// Names in the chooser's order: alphabetical, without regard to letter case.
bool NameBefore(const std::string& a, const std::string& b);
std::vector<std::string> SortedNames(std::vector<std::string> names);
// A layout dropped on the favourites: the list stays sorted and holds each name once.
void AddFavourite(std::vector<std::string>& favourites, const std::string& name);
// A favourite dropped back on the layout list.
void RemoveFavourite(std::vector<std::string>& favourites, const std::string& name);

// Which layout items of the Layout menu are visible: all of them, or with "View Favorites Only"
// the favourites and always the current layout (`current`, 1-based; 0 for none).
std::vector<bool> VisibleLayouts(const std::vector<std::string>& names,
                                 const std::vector<std::string>& favourites, bool favouritesOnly,
                                 int current);

}  // namespace vemori
