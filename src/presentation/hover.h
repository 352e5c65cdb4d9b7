// Hover feedback over stacked tile boards: which tile the mouse marks, the pointer shape, the
// current-tile picture of the Hall of Fame panel and the editor cursor. BoardHover only decides;
// the window applies the outcome to the engine and redraws, in this order:
//   if (o.clearHover) { hoverTile = 0; RedrawHoverTile(o.clearHover); }
//   if (o.newHover)   { hoverTile = o.newHover; RedrawHoverTile(o.newHover); }
//   if (o.editorCursorChanged) { marks.editorCursor = o.newCursor;
//     compose around o.oldCursor and around o.newCursor (ComposeAroundEditorCursor); }
#pragma once

#include <QImage>
#include <QPoint>

#include "presentation/board_renderer.h"

namespace vemori {

class TileSheets;

enum class PointerShape { Unchanged, Normal, Game };
enum class CurrentTileChange { None, Show, Clear };

// What the window keeps between two mouse moves.
struct HoverState {
  int previousTile = 0;  // the qualifying tile found on the previous move
};

struct HoverOutcome {
  PointerShape pointer = PointerShape::Unchanged;
  CurrentTileChange currentTile = CurrentTileChange::None;
  int currentTileNumber = 0;  // with Show
  int clearHover = 0;         // a hoverTile to clear and refresh
  int newHover = 0;           // the tile that becomes hoverTile
  bool editorCursorChanged = false;
  CellPos oldCursor, newCursor;  // grid cells; none when IsNone()
};

// What the hover rules read from the engine.
struct HoverView {
  const Board* board = nullptr;
  Geometry geo;
  ScreenMode mode = ScreenMode::smNone;
  const Options* opt = nullptr;
  int hoverTile = 0;  // the current hoverTile

  static HoverView Of(const Engine& e) {
    return {&e.board, e.geo, e.mode, &e.opt, e.play.hoverTile};
  }
};

// The hover rules for a mouse move at (px, py) in playing-area pixels, for the stacked-board
// modes (Solitaire, two players, Rivers, Memory, the editor) and the Welcome screen. Other
// modes leave everything unchanged.
HoverOutcome BoardHover(const HoverView& v, HoverState& state, const BoardMarks& marks, int px,
                        int py);
inline HoverOutcome BoardHover(const Engine& e, HoverState& state, const BoardMarks& marks, int px,
                               int py) {
  return BoardHover(HoverView::Of(e), state, marks, px, py);
}

// The current-tile picture: the 46 x 56 area at (24, 390) of the Hall of Fame panel picture.
inline constexpr QRect kCurrentTileArea{24, 390, 46, 56};
// Shows `tile` there (scaled from its sheet cell through the mask), or restores the area from
// the panel's background when `tile` is 0, not on the board, or covered by a tile right on it.
void ShowCurrentTile(QImage& panel, const QImage& panelBackground, const TileSheets& sheets,
                     const Board& board, int tile);

}  // namespace vemori
