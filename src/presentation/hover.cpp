// Hover rules of mouse moves over stacked tile boards.
#include "presentation/hover.h"

#include "presentation/picture.h"
#include "presentation/tile_sheets.h"
#include "solitaire/tiles.h"

namespace vemori {

namespace {

bool Qualifies(const Engine& e, int tile) {
  if (tile == 0 || e.mode == ScreenMode::smSlider) return false;
  if (!e.opt.OnlyPossible || e.mode == ScreenMode::smMemory) return true;
  if (e.mode == ScreenMode::smRivers || e.mode == ScreenMode::smEditor) return true;
  return e.opt.Vertical ? Dispo_Vertical(e.board, tile) : Dispo(e.board, tile);
}

}  // namespace

HoverOutcome BoardHover(const Engine& e, HoverState& state, const BoardMarks& marks, int px,
                        int py) {
  HoverOutcome o;
  switch (e.mode) {
    case ScreenMode::smWelcome:
      o.pointer = PointerShape::Normal;
      return o;
    case ScreenMode::smSolitaire:
    case ScreenMode::smTwoPlayers:
    case ScreenMode::smEditor:
      break;
    case ScreenMode::smRivers:
    case ScreenMode::smMemory:
      if (e.opt.Highlight == 0) return o;
      break;
    default:
      return o;  // the grid games and the screens without a board
  }
  const Geometry& g = e.geo;

  if (e.mode == ScreenMode::smEditor) {
    const int bx = px - g.originX, by = py - g.originY;
    const int hw = std::max(1, g.tileWidth / 2), hh = std::max(1, g.tileHeight / 2);
    if (bx / hw < 0 || bx / hw >= 35 || by / hh < 0 || by / hh >= 21) return o;
    const CellPos where = WhatAdd(e.board, g, px, py);
    if (where.x == -1) {
      // No place for a tile here: the cursor goes, and so does its picture.
      if (!marks.editorCursor.IsNone()) {
        o.editorCursorChanged = true;
        o.oldCursor = marks.editorCursor;
      }
      return o;
    }
    if (where == marks.editorCursor) return o;
    o.editorCursorChanged = true;
    o.oldCursor = marks.editorCursor;
    o.newCursor = where;
    return o;
  }

  const int tile = WhatTileThere(e.board, g, px, py);
  if (e.opt.CoolMouse) o.pointer = tile != 0 ? PointerShape::Game : PointerShape::Normal;
  if (e.opt.Highlight == 0) return o;
  const bool panel =
      e.mode == ScreenMode::smSolitaire && e.opt.ShowTile && e.opt.ShowHallOfFame;
  if (!Qualifies(e, tile)) {
    if (panel) o.currentTile = CurrentTileChange::Clear;
    if (e.play.HoverTile != 0) o.clearHover = e.play.HoverTile;
    state.previousTile = 0;
    return o;
  }
  const bool same = tile == state.previousTile;
  state.previousTile = tile;
  if (panel) {
    o.currentTile = CurrentTileChange::Show;
    o.currentTileNumber = tile;
  }
  if (same) return o;
  if (e.play.HoverTile != 0 && e.play.HoverTile != tile) o.clearHover = e.play.HoverTile;
  o.newHover = tile;
  return o;
}

void ShowCurrentTile(QImage& panel, const QImage& panelBackground, const TileSheets& sheets,
                     const Board& board, int tile) {
  const bool show = !sheets.empty() && board.OnBoard(tile) && [&] {
    const CellPos p = board.tilePos[tile];
    return board.cells.Get(p.x, p.y, p.z + 1) == 0;
  }();
  if (!show) {
    CopyRect(panel, kCurrentTileArea.topLeft(), panelBackground, kCurrentTileArea);
    return;
  }
  CopyRect(panel, kCurrentTileArea, sheets.normal(), sheets.CellRect(kMaskCell), RasterOp::And);
  CopyRect(panel, kCurrentTileArea, sheets.normal(), sheets.FaceCellRect(FaceOf(tile)),
           RasterOp::Or);
}

}  // namespace vemori
