// Hover rules over stacked boards and the current-tile picture.
#include "presentation/hover.h"

#include <gmock/gmock.h>

#include "fixtures.h"
#include "presentation/tile_sheets.h"

namespace vemori {
namespace {

using namespace fixtures;

// Builds a four-tile Solitaire board on an 800 x 600 area, and the state that BoardHover updates
// from one call to the next.
class Hover : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tiles 1 and 2 side by side (1 is blocked on both sides by 2 and 3), tile 4 alone.
    board_.Place(2, {8, 10, 1});
    board_.Place(1, {10, 10, 1});
    board_.Place(3, {12, 10, 1});
    board_.Place(4, {20, 4, 1});
    // A nonzero Highlight turns hover marks on; HighlightNoneMarksNothing shows that 0 turns them
    // off.
    opt_.Highlight = 3;
    opt_.CoolMouse = true;
    view_.board = &board_;
    view_.opt = &opt_;
    view_.mode = ScreenMode::smSolitaire;
    view_.geo = PlaceBoard({40, 56, 0, 0}, {800, 600}, view_.mode);
  }
  QPoint Over(int tile) const {
    // 20 pixels into the face origin lands inside the tile's face, not on its side strips.
    return FaceOrigin(view_.geo, board_.tilePos[tile]) + QPoint(20, 20);
  }
  // state_ and marks_ persist across calls, so each move is judged against the ones before it.
  HoverOutcome Move(QPoint p) { return BoardHover(view_, state_, marks_, p.x(), p.y()); }

  Board board_;
  Options opt_;
  HoverView view_;
  HoverState state_;
  BoardMarks marks_;
};

TEST_F(Hover, EnteringStayingAndLeavingATile) {
  HoverOutcome o = Move(Over(4));
  EXPECT_EQ(o.newHover, 4);
  EXPECT_EQ(o.clearHover, 0);
  EXPECT_EQ(o.pointer, PointerShape::Game);
  // The test records the hovered tile itself, as a caller would after redrawing; BoardHover
  // compares the new position against it.
  view_.hoverTile = 4;
  o = Move(Over(4) + QPoint(3, 3));
  EXPECT_EQ(o.newHover, 0) << "same tile: nothing to redraw";
  o = Move(Over(2));
  EXPECT_EQ(o.clearHover, 4);
  EXPECT_EQ(o.newHover, 2);
  view_.hoverTile = 2;
  // The corner (2, 2) hits no tile, so the old hover is cleared and the pointer returns to normal.
  o = Move({2, 2});
  EXPECT_EQ(o.clearHover, 2);
  EXPECT_EQ(o.newHover, 0);
  EXPECT_EQ(o.pointer, PointerShape::Normal);
}

TEST_F(Hover, OnlyPossibleMovesSkipsBlockedTilesExceptInMemory) {
  opt_.OnlyPossible = true;
  EXPECT_EQ(Move(Over(1)).newHover, 0);
  EXPECT_EQ(Move(Over(3)).newHover, 3);
  view_.mode = ScreenMode::smMemory;
  // Resetting the state keeps the earlier hover of tile 3 from affecting the Memory case.
  state_ = {};
  EXPECT_EQ(Move(Over(1)).newHover, 1);
}

TEST_F(Hover, HighlightNoneMarksNothing) {
  opt_.Highlight = 0;
  HoverOutcome o = Move(Over(4));
  EXPECT_EQ(o.newHover, 0);
  EXPECT_EQ(o.pointer, PointerShape::Game) << "Solitaire still shows the game pointer";
  view_.mode = ScreenMode::smRivers;
  o = Move(Over(4));
  EXPECT_EQ(o.newHover, 0);
  EXPECT_EQ(o.pointer, PointerShape::Unchanged) << "Rivers leaves the pointer alone";
}

TEST_F(Hover, CurrentTileFollowsTheMouseInSolitaireOnly) {
  opt_.ShowTile = true;
  opt_.ShowHallOfFame = true;
  HoverOutcome o = Move(Over(4));
  // With both options set, hovering over a tile asks for its picture, and leaving every tile
  // clears it.
  EXPECT_EQ(o.currentTile, CurrentTileChange::Show);
  EXPECT_EQ(o.currentTileNumber, 4);
  EXPECT_EQ(Move({1, 1}).currentTile, CurrentTileChange::Clear);
  view_.mode = ScreenMode::smTwoPlayers;
  // In Two Players mode the hover never touches the current-tile picture.
  EXPECT_EQ(Move(Over(4)).currentTile, CurrentTileChange::None);
}

TEST_F(Hover, EditorCursorMovesToWhereATileCouldGo) {
  view_.mode = ScreenMode::smEditor;
  const CellPos target{5, 5, 1};
  const QPoint p = FaceOrigin(view_.geo, target) + QPoint(2, 2);
  HoverOutcome o = Move(p);
  ASSERT_TRUE(o.editorCursorChanged);
  // The cursor is whatever WhatAdd reports for the same point; once marks_ holds it, moving to the
  // same point reports no change.
  EXPECT_EQ(o.newCursor, WhatAdd(board_, view_.geo, p.x(), p.y()));
  EXPECT_TRUE(o.oldCursor.IsNone());
  marks_.editorCursor = o.newCursor;
  EXPECT_FALSE(Move(p).editorCursorChanged);
}

TEST(CurrentTileTest, ShowsTheFaceThroughTheMaskOrRestoresThePanel) {
  TileSheets sheets;
  SheetSettings s;
  s.stretch = false;
  s.romanized = false;
  ASSERT_TRUE(sheets.ChangeTexture(GridTileset(40, 50), {680, 600}, s));
  QImage panelBg = MakePicture(200, 500);
  FillRect(panelBg, panelBg.rect(), qRgb(9, 80, 160));
  QImage panel = panelBg;
  Board b;
  // GridTileset gives each grid cell one colour; FaceCell puts face 8 at (7, 2), the colour the
  // face pixel must show.
  b.Place(30, {10, 10, 1});  // face 8
  b.Place(31, {20, 10, 1});
  b.Place(32, {20, 10, 2});  // lies right on tile 31
  ShowCurrentTile(panel, panelBg, sheets, b, 30);
  const QPoint c = kCurrentTileArea.topLeft();
  EXPECT_EQ(PixelAt(panel, c.x() + 25, c.y() + 20), CellColor(7, 2));
  // The mask's clear corner lets the panel background through.
  EXPECT_EQ(PixelAt(panel, c.x(), c.y()), qRgb(9, 80, 160)) << "transparent corner";
  ShowCurrentTile(panel, panelBg, sheets, b, 31);
  // Tile 31 has tile 32 lying on it, so the picture is replaced by the saved panel background.
  EXPECT_EQ(panel, panelBg) << "a covered tile clears the picture";
}

}  // namespace
}  // namespace vemori
