// Hover rules of mouse moves over stacked tile boards.
#include "presentation/hover.h"

#include "presentation/picture.h"
#include "presentation/tile_sheets.h"
#include "board/tiles.h"

namespace vemori {

namespace {

bool Qualifies(const HoverView& v, int tile) {
  // Tile 0 and the slider mode never qualify. With OnlyPossible off, and in Memory, Rivers and the
  // editor, any tile qualifies; otherwise the tile must be free under the vertical or the sideways
  // rule, as Options::Vertical chooses.
  if (tile == 0 || v.mode == ScreenMode::smSlider) return false;
  if (!v.opt->OnlyPossible || v.mode == ScreenMode::smMemory) return true;
  if (v.mode == ScreenMode::smRivers || v.mode == ScreenMode::smEditor) return true;
  return v.opt->Vertical ? IsFreeVertical(*v.board, tile) : IsFreeSideways(*v.board, tile);
}

}  // namespace

HoverOutcome BoardHover(const HoverView& v, HoverState& state, const BoardMarks& marks, int px,
                        int py) {
  HoverOutcome o;
  // Welcome only resets the pointer. Rivers and Memory need highlighting turned on. Every other
  // mode returns the default outcome, which changes nothing.
  switch (v.mode) {
    case ScreenMode::smWelcome:
      o.pointer = PointerShape::Normal;
      return o;
    case ScreenMode::smSolitaire:
    case ScreenMode::smTwoPlayers:
    case ScreenMode::smEditor:
      break;
    case ScreenMode::smRivers:
    case ScreenMode::smMemory:
      if (v.opt->Highlight == 0) return o;
      break;
    default:
      return o;  // the grid games and the screens without a board
  }
  const Geometry& g = v.geo;

  if (v.mode == ScreenMode::smEditor) {
    const int bx = px - g.originX, by = py - g.originY;
    // The half-tile steps are at least 1, so the divisions are defined. The editor's grid is 35
    // half-tiles across and 21 down.
    const int hw = std::max(1, g.tileWidth / 2), hh = std::max(1, g.tileHeight / 2);
    if (bx / hw < 0 || bx / hw >= 35 || by / hh < 0 || by / hh >= 21) return o;
    const CellPos where = WhatAdd(*v.board, g, px, py);
    // An x of -1 from WhatAdd means no tile can be added at this spot.
    if (where.x == -1) {
      // No place for a tile here: the cursor goes, and so does its picture.
      if (!marks.editorCursor.IsNone()) {
        o.editorCursorChanged = true;
        o.oldCursor = marks.editorCursor;
      }
      return o;
    }
    // The cursor is already on this cell, so nothing needs redrawing.
    if (where == marks.editorCursor) return o;
    o.editorCursorChanged = true;
    o.oldCursor = marks.editorCursor;
    o.newCursor = where;
    return o;
  }

  const int tile = WhatTileThere(*v.board, g, px, py);
  // The pointer shape is decided only when CoolMouse is on; otherwise it stays Unchanged.
  if (v.opt->CoolMouse) o.pointer = tile != 0 ? PointerShape::Game : PointerShape::Normal;
  if (v.opt->Highlight == 0) return o;
  const bool panel = v.mode == ScreenMode::smSolitaire && v.opt->ShowTile && v.opt->ShowHallOfFame;
  if (!Qualifies(v, tile)) {
    if (panel) o.currentTile = CurrentTileChange::Clear;
    if (v.hoverTile != 0) o.clearHover = v.hoverTile;
    // Forgetting the tile makes a later return to it count as a new hover.
    state.previousTile = 0;
    return o;
  }
  // On the same tile, the panel picture is still refreshed, but the hover tile is left alone.
  const bool same = tile == state.previousTile;
  state.previousTile = tile;
  if (panel) {
    o.currentTile = CurrentTileChange::Show;
    o.currentTileNumber = tile;
  }
  if (same) return o;
  // The old hover tile is cleared only when it is a different tile, so it is never cleared and set
  // again in one move.
  if (v.hoverTile != 0 && v.hoverTile != tile) o.clearHover = v.hoverTile;
  o.newHover = tile;
  return o;
}

void ShowCurrentTile(QImage& panel, const QImage& panelBackground, const TileSheets& sheets,
                     const Board& board, int tile) {
  // The tile is shown only when the sheets are loaded, the tile is on the board and the cell
  // directly above it (z + 1) is empty.
  const bool show = !sheets.empty() && board.OnBoard(tile) && [&] {
    const CellPos p = board.tilePos[tile];
    return board.cells.Get(p.x, p.y, p.z + 1) == 0;
  }();
  if (!show) {
    // The area is restored from the same position in the panel's background picture.
    CopyRect(panel, kCurrentTileArea.topLeft(), panelBackground, kCurrentTileArea);
    return;
  }
  // The mask is ANDed in first to clear the tile's shape, and then the face is ORed into it. The
  // sizes differ from the 46 x 56 area, so both copies are scaled.
  CopyRect(panel, kCurrentTileArea, sheets.normal(), sheets.CellRect(kMaskCell), RasterOp::And);
  CopyRect(panel, kCurrentTileArea, sheets.normal(), sheets.FaceCellRect(FaceOf(tile)),
           RasterOp::Or);
}

}  // namespace vemori
