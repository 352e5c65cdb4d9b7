// What the boards are drawn with: the tileset picture and the tile sheets cut from it, and the
// background. The window chooses the files; this class reads them, falls back when one cannot be
// read, and keeps the pictures the board composer draws from.
#pragma once

#include <QImage>
#include <QSize>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "presentation/background.h"
#include "presentation/tile_sheets.h"

namespace vemori {

// Where the tileset on show came from.
enum class TilesetSource {
  Wanted,    // the file asked for
  Fallback,  // another tileset of the folder (the one asked for could not be read, or none was)
  Plain,     // plain faces drawn by the program: no tileset could be read
  Kept,      // the file asked for could not be read; the tileset shown before stays
};

struct TilesetChoice {
  TilesetSource source = TilesetSource::Plain;
  int fallbackIndex = -1;  // for Fallback: the index in the list of others
  std::string error;       // why the file asked for could not be read
};

class Scenery {
 public:
  // Reads `wanted` (empty: none) as the tileset picture; when that fails, the tileset shown
  // before stays, or else the first of `others` that can be read, or else plain faces.
  TilesetChoice ChooseTileset(const std::filesystem::path& wanted,
                              const std::vector<std::filesystem::path>& others);
  bool HasTileset() const { return !tilesetPicture_.isNull(); }
  // Cuts the sheets for a playing area of `area`; `progress` is told about every face.
  void CutSheets(QSize area, const SheetSettings& settings,
                 const std::function<void(int, int)>& progress);

  TileSheets sheets;
  Background background;

 private:
  QImage tilesetPicture_;
};

// The last resort when no tileset picture can be read: plain faces with their short names, so
// that the game stays playable.
QImage PlainTileset();

}  // namespace vemori
