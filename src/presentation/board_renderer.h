// The board composer: stacked tile boards (Solitaire, two players, Rivers, Memory, the editor)
// drawn from the tile sheets over the background into the off-screen board buffer, whole or
// around one tile, with picks, hint, hover marks and the shadows of higher tiles. It composes
// whatever state it is given; the engine decides whether anything is drawn at all.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

#include "shell/engine.h"
#include "board/board.h"

namespace vemori {

class TileSheets;
class Background;

// Marking state the composer needs beyond the engine's fields.
struct BoardMarks {
  CellPos editorCursor;           // grid cell (1-based) of the editor cursor; none when IsNone()
  bool riversPathTraced = false;  // a Rivers path is being shown: no pick or hover marks
};

// Everything one composition reads.
struct BoardScene {
  const Board* board = nullptr;
  Geometry geo;
  ScreenMode mode = ScreenMode::smNone;
  int firstPick = 0, secondPick = 0;
  int hint1 = 0, hint2 = 0;
  int hoverTile = 0;
  int highlight = 3;  // 0 None, 1 red, 2 coloured tile, 3 green, 4 blue
  bool invert = false;
  bool shadows = true;
  BoardMarks marks;

  static BoardScene Of(const Engine& e, const BoardMarks& marks = {});
};

// Board origin that centres the 34 x 20 half-cell board in the playing area (0, 0 for the grid
// games Clicks, Slider and Hashira). Returns `geo` with originX and originY set.
Geometry PlaceBoard(Geometry geo, QSize area, ScreenMode mode);

// Shadow depth for a tile height: max(2, height div 4).
inline int ShadowDepth(int tileHeight) {
  return std::max(2, tileHeight / 4);
}

// Shadow segments (bit s for segment s) that tiles one layer up cast on the tile at (x, y, z);
// 0 on layer 5 and for a fully covered tile.
std::uint32_t ShadowSegments(const BoardCells& cells, int x, int y, int z);

// Pen colour of the rectangle highlight modes (1 red, 3 green, 4 blue); black otherwise.
QRgb HighlightColor(int mode);
inline constexpr int kHighlightPenWidth = 3;

// Face origin of the tile whose top-left grid cell is `cell`.
QPoint FaceOrigin(const Geometry& geo, const CellPos& cell);
// The tile's box: face plus side strips.
QRect TileBox(const Geometry& geo, const CellPos& cell);

// Where the grid games' panels go in a playing area (relative to the area's top-left).
struct PanelPlaces {
  QPoint hashira, hashiraSide;
  QPoint slider, sliderNext, sliderScore;
};
PanelPlaces PlacePanels(QSize area);

class BoardRenderer {
 public:
  BoardRenderer(const TileSheets& sheets, const Background& background)
      : sheets_(sheets), background_(background) {}

  // Resizes the board buffer to the playing area (black until composed).
  void Resize(QSize area);
  QSize area() const { return buffer_.size(); }
  const QImage& buffer() const { return buffer_; }
  // The buffer for games that draw their own picture into the playing area.
  QImage& canvas() { return buffer_; }

  // FullRedraw: the whole playing area. Returns the rectangle to copy to the window.
  QRect ComposeAll(const Engine& e, const BoardMarks& marks = {});
  // RedrawTile (hover = false) and RedrawHoverTile (hover = true) around one tile on the board.
  QRect ComposeAroundTile(const Engine& e, int tile, bool hover, const BoardMarks& marks = {});
  // The same around a grid cell, for a tile that has just left the board.
  QRect ComposeAroundCell(const Engine& e, const CellPos& cell, bool hover,
                          const BoardMarks& marks = {});
  // The area of the editor cursor at `cell`, composed with `marks` (whose cursor may differ).
  QRect ComposeAroundEditorCursor(const Engine& e, const CellPos& cell, const BoardMarks& marks);
  // ShowBackground: the bare background in the whole buffer.
  QRect ShowBackground();
  // Pictures drawn over the buffer for a moment (the pause and start animations): draws
  // `picture` with its transparency at `at`, and puts the background back into `area`.
  void DrawOverlay(const QImage& picture, QPoint at);
  void RestoreBackground(const QRect& area);

  // Composes `refresh` (clipped to the buffer; a null rectangle means the whole area) and
  // returns what was composed. Only tiles whose box overlaps it are painted, and no pixel
  // outside it changes.
  QRect Compose(const BoardScene& scene, const QRect& refresh = QRect());

  // The refresh rectangles around a tile, an editor cursor, or a hover change. Each covers the
  // tile's box and the shadows it casts, whatever the tile size.
  static QRect TileRefreshRect(const Geometry& geo, const CellPos& cell, bool hover);
  static QRect EditorCursorRect(const Geometry& geo, const CellPos& cell);

 private:
  void ShowIt(const BoardScene& scene, int x, int y, int z, int value, const QRect& clip);
  void Shade(const BoardScene& scene, int x, int y, int z, QPoint face, const QRect& clip);

  const TileSheets& sheets_;
  const Background& background_;
  QImage buffer_;
  std::vector<std::uint8_t> shadowRow_;
};

}  // namespace vemori
