// The tile sheets: every face of the tileset picture scaled to the tile size and framed by the
// tile's side strips, in a normal, a dark (picked) and a light (hint, hover) variant, plus the
// mask cell that cuts the two transparent corners. Boards, the current-tile picture and the
// help window's tileset page are all drawn from these.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

#include "settings/options.h"

namespace vemori {

inline constexpr int kSheetColumns = 9;
inline constexpr int kSheetRows = 5;
inline constexpr int kSideWidth = 6;  // thickness of a tile's side strips
inline constexpr QPoint kMaskCell{8, 4};
// The fixed picture size that marks the masked tileset layout.
inline constexpr QSize kMaskedTilesetSize{370, 568};

// Cell (column, row) of face 1..43 in the tileset grid and in the sheets.
QPoint FaceCell(int face);
// The text printed on a face with romanized tilesets; empty for the blank face.
const char* RomanizedLabel(int face);

// What the sheets are built with; one field per option that changes them.
struct SheetSettings {
  bool stretch = true;     // "Stretch Tileset"
  bool keepRatio = true;   // "Maintain Tileset's aspect ratio"
  bool romanized = true;   // "Show Romanized Tilesets"
  bool gradient = true;    // "Gradient effect on Solid backgrounds" (shades the side strips)
  Color border = 9213134;  // BorderColor

  static SheetSettings From(const Options& o) {
    return {o.StretchTileset, o.KeepRatio, o.ShowRomanized, o.Gradient, o.BorderColor};
  }
};

// Face cell size of a tileset picture: 40 x 50 for the masked layout, else a ninth of the
// width by a fifth of the height.
QSize TilesetCellSize(QSize picture);
// Tile face size for a playing area: stretched (and kept in ratio) or the cell size; the
// width is made even.
QSize TileSizeFor(QSize cell, QSize area, bool stretch, bool keepRatio);

class TileSheets {
 public:
  // Called after each face with (faces done, 43).
  using Progress = std::function<void(int done, int total)>;

  // Rebuilds all three sheets from a tileset picture for a playing area, then the borders.
  // Returns false and keeps the previous sheets and tile size when the picture is smaller than
  // 9 x 5 pixels.
  bool ChangeTexture(const QImage& tileset, QSize area, const SheetSettings& settings,
                     const Progress& progress = {});
  // Redraws the side strips (border colour, gradient shading), the mask cell and the dark and
  // light sheets from the faces of the normal sheet.
  void ChangeBorders(Color border, bool gradient);

  bool empty() const { return normal_.isNull(); }
  int tileWidth() const { return width_; }
  int tileHeight() const { return height_; }
  QSize cellSize() const { return {width_ + kSideWidth, height_ + kSideWidth}; }
  // The cell (column, row) as a rectangle of the sheets.
  QRect CellRect(QPoint cell) const {
    return {cell.x() * cellSize().width(), cell.y() * cellSize().height(), cellSize().width(),
            cellSize().height()};
  }
  QRect FaceCellRect(int face) const { return CellRect(FaceCell(face)); }

  const QImage& normal() const { return normal_; }
  const QImage& dark() const { return dark_; }
  const QImage& light() const { return light_; }

 private:
  void PaintSides(Color border, bool gradient);
  void BuildVariants();

  int width_ = 0, height_ = 0;
  QImage normal_, dark_, light_;
};

}  // namespace vemori
