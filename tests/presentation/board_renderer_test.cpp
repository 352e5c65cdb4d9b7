// Composing boards: origin, painting order, marks, shadows and the partial refresh.
#include "presentation/board_renderer.h"

#include <gmock/gmock.h>

#include "fixtures.h"
#include "presentation/background.h"
#include "presentation/tile_sheets.h"
#include "shell/game.h"

namespace vemori {
namespace {

using namespace fixtures;

// 800 x 600 and 801 x 601 give the same origin, so the odd pixel is dropped. The editor case
// expects -270, where C++ division rounds the negative quotient toward zero rather than down to
// -271.
TEST(PlaceBoardTest, CentresTheBoardWithTruncatingDivision) {
  struct {
    QSize area;
    ScreenMode mode;
    int x, y;
  } const cases[] = {
      {{800, 600}, ScreenMode::smSolitaire, 80, 62}, {{801, 601}, ScreenMode::smMemory, 80, 62},
      {{99, 101}, ScreenMode::smEditor, -270, -187},  // -541 / 2 is -270 and -431 / 2 is -215
      {{800, 600}, ScreenMode::smClicks, 0, 0},      {{800, 600}, ScreenMode::smHashira, 0, 0},
      {{800, 600}, ScreenMode::smSlider, 0, 0},
  };
  for (const auto& c : cases) {
    // The grid games' rows count once those games are in the list of games.
    if ((c.mode == ScreenMode::smClicks || c.mode == ScreenMode::smHashira ||
         c.mode == ScreenMode::smSlider) &&
        !GameOfMode(c.mode))
      continue;
    // The origin passed in (123, 456) has no effect on the result: each expected origin depends
    // only on the area and the mode. The tile width must come through unchanged.
    const Geometry g = PlaceBoard({40, 56, 123, 456}, c.area, c.mode);
    EXPECT_EQ(g.originX, c.x) << c.area.width();
    EXPECT_EQ(g.originY, c.y) << c.area.width();
    EXPECT_EQ(g.tileWidth, 40);
  }
}

TEST(ShadowTest, DepthFollowsTheTileHeight) {
  // A quarter of the tile height, truncated: 50 gives 12 and 56 gives 14. A 7-pixel tile still
  // gets 2, the same as an 8-pixel tile.
  EXPECT_EQ(ShadowDepth(50), 12);
  EXPECT_EQ(ShadowDepth(56), 14);
  EXPECT_EQ(ShadowDepth(8), 2);
  EXPECT_EQ(ShadowDepth(7), 2);
}

// Builds the expected mask with one bit per segment index, so indices must be below 32. Listing an
// index twice sets the same bit.
std::uint32_t Segs(std::initializer_list<int> s) {
  std::uint32_t b = 0;
  for (int i : s) b |= 1u << i;
  return b;
}

// Only neighbours to the left or above the receiving tile cast shade. Opposite neighbours on both
// sides cancel to no shade at all, and the three-diagonal mask is the union of three
// single-neighbour masks.
TEST(ShadowTest, SegmentsOfTheNeighboursOneLayerUp) {
  struct {
    const char* what;
    std::vector<QPoint> above;  // offsets on layer z + 1
    std::uint32_t expected;
  } const cases[] = {
      {"left only", {{-1, 0}}, Segs({2, 10, 12, 13, 15})},
      {"left and right", {{-1, 0}, {1, 0}}, 0},
      {"right on top", {{0, 0}}, 0},
      {"above and below", {{0, -1}, {0, 1}}, 0},
      {"four diagonals", {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}, 0},
      {"three diagonals",
       {{-1, -1}, {-1, 1}, {1, -1}},
       Segs({1, 2, 7, 8, 10, 12, 13, 14}) | Segs({13, 15}) | Segs({11, 12})},
      {"one tile up", {{0, -2}}, Segs({0, 1, 2, 3, 4})},
      {"up and left", {{-2, -2}}, Segs({4, 5})},
      {"left, half down", {{-2, 1}}, Segs({8, 9})},
      {"right and below cast nothing", {{1, 1}, {2, 0}, {0, 2}}, 0},
  };
  for (const auto& c : cases) {
    // A fresh BoardCells for each case keeps one case's neighbours out of the next.
    BoardCells cells;
    cells.Set(10, 10, 2, 1);
    for (QPoint p : c.above) cells.Set(10 + p.x(), 10 + p.y(), 3, 5);
    EXPECT_EQ(ShadowSegments(cells, 10, 10, 2), c.expected) << c.what;
  }
  BoardCells top;
  top.Set(3, 5, 5, 1);
  top.Set(2, 5, 4, 2);
  EXPECT_EQ(ShadowSegments(top, 3, 5, 5), 0u) << "layer 5 is never shaded";
  // The layer-5 tile at (3, 5) lies one cell left of (4, 5) on the layer above, so it gives the
  // same mask as the left-only case.
  EXPECT_EQ(ShadowSegments(top, 4, 5, 4), Segs({2, 10, 12, 13, 15}));
}

// A 40 x 50 tileset of flat cells, unstretched, on a flat background.
class Compose : public ::testing::Test {
 protected:
  static constexpr QRgb kBackground = qRgb(0, 100, 0);
  static constexpr Color kBorder = 0x3050A0;  // red 0xA0, green 0x50, blue 0x30

  // Stretching is off, so tiles keep the 40 x 50 cells of the grid tileset. With the gradient off,
  // the background is one flat colour that the pixel checks can compare against.
  void SetUp() override {
    SheetSettings s;
    s.stretch = false;
    s.romanized = false;
    s.gradient = false;
    s.border = kBorder;
    // ASSERT inside SetUp ends the test when the sheets fail to build, before any compose runs on
    // empty sheets.
    ASSERT_TRUE(sheets_.ChangeTexture(GridTileset(40, 50), kArea, s));
    background_.SetSolid(kArea, FromRgb(kBackground), false);
    renderer_.Resize(kArea);
    // The scene holds only a pointer to board_, so board_ must outlive every Compose call.
    scene_.board = &board_;
    scene_.mode = ScreenMode::smSolitaire;
    scene_.geo = PlaceBoard({40, 50, 0, 0}, kArea, scene_.mode);
    scene_.shadows = true;
    scene_.highlight = 3;
  }
  void Place(int tile, int x, int y, int z) { board_.Place(tile, {x, y, z}); }
  QPoint Face(int x, int y, int z) const { return FaceOrigin(scene_.geo, {x, y, z}); }
  QRgb At(QPoint p) const { return PixelAt(renderer_.buffer(), p.x(), p.y()); }
  // Looks up the tileset cell that shows a face index and returns that cell's flat colour.
  static QRgb FaceColor(int face) {
    const QPoint c = FaceCell(face);
    return CellColor(c.x(), c.y());
  }

  static constexpr QSize kArea{800, 600};
  TileSheets sheets_;
  Background background_;
  // The renderer keeps sheets_ and background_, which are declared above it, so they are built
  // before it.
  BoardRenderer renderer_{sheets_, background_};
  Board board_;
  BoardScene scene_;
};

TEST_F(Compose, EmptyBoardIsTheBackground) {
  renderer_.Compose(scene_);
  // With no tiles, the whole buffer must equal the background image, pixel for pixel.
  EXPECT_EQ(renderer_.buffer(), background_.image());
}

TEST_F(Compose, ShadowPixelsAreDarkenedOnceWithAFortyFiveDegreeEnd) {
  Place(1, 10, 10, 1);  // receives; face 1
  Place(50, 9, 10, 2);  // one layer up, half a tile to the left
  const QPoint f = Face(10, 10, 1);
  // Darken60 takes 60 off each channel, clamped at 0. Where segments overlap, the pixel must still
  // be darkened by this single step only.
  const QRgb face = FaceColor(1), shaded = Map(face, Darken60);
  renderer_.Compose(scene_);
  EXPECT_EQ(At(f + QPoint(29, 20)), shaded) << "segment 10, right of the upper tile";
  // For a 50-pixel tile, D = ShadowDepth(50) = 12 and the half width hw is 20, so column 32 is the
  // last one shaded.
  EXPECT_EQ(At(f + QPoint(32, 20)), shaded) << "segment 10 reaches hw + D";
  EXPECT_EQ(At(f + QPoint(33, 20)), face);
  EXPECT_EQ(At(f + QPoint(30, 45)), shaded) << "segment 15";
  EXPECT_EQ(At(f + QPoint(30, 12)), shaded) << "segment 2 at row D";
  EXPECT_EQ(At(f + QPoint(30, 5)), face) << "segment 2 narrows toward the top";
  // Turning shadows off and composing again must bring the face back, so Compose repaints instead
  // of keeping the old pixels.
  scene_.shadows = false;
  renderer_.Compose(scene_);
  EXPECT_EQ(At(f + QPoint(29, 20)), face);
}

TEST_F(Compose, FacesCoverTheRightNeighboursStripAndTheLowerNeighbourKeepsItsTop) {
  Place(1, 10, 10, 1);  // A
  Place(5, 12, 10, 1);  // B, right of A
  Place(9, 11, 12, 1);  // C, half a tile right of A and one tile lower
  renderer_.Compose(scene_);
  // One cell is half a tile, 20 pixels, so B's face starts 40 pixels right of A's, and b - 3 lies
  // inside A's face.
  const QPoint a = Face(10, 10, 1), b = Face(12, 10, 1);
  EXPECT_EQ(At(b + QPoint(-3, 10)), FaceColor(1)) << "B's left strip lies under A's face";
  EXPECT_EQ(At(b + QPoint(10, 10)), FaceColor(2));
  // C's face starts one tile height, 50 pixels, below A's and 20 pixels to the right. At row 52,
  // column 30 is already C's face, while column 5 is still A's bottom strip in the border colour.
  EXPECT_EQ(At(a + QPoint(30, 52)), FaceColor(3)) << "A's bottom strip stops short of C";
  EXPECT_EQ(At(a + QPoint(5, 52)), ToRgb(kBorder)) << "A's bottom strip under its left half";
  // The face's top-left sits right of the tile's strip, so the pixel 6 to the left on the face's
  // top row shows the background.
  EXPECT_EQ(At(a + QPoint(-6, 0)), kBackground) << "transparent corner";
}

struct MarkCase {
  const char* what;
  ScreenMode mode;
  int firstPick, hint, hover, highlight;
  bool invert, rivers;
  // Computes the expected centre colour from tile 7's face colour and the blank face colour.
  QRgb (*center)(QRgb face, QRgb blank);  // expected face colour at the centre
  // True when a 3-pixel rectangle in the highlight colour must surround the face.
  bool outline;
};

TEST_F(Compose, SheetsAndMarksOfPicksHintAndHover) {
  const auto same = [](QRgb f, QRgb) { return f; };
  const auto dark = [](QRgb f, QRgb) { return Map(f, Dark); };
  const auto light = [](QRgb f, QRgb) { return Map(f, Light); };
  const auto inverted = [](QRgb f, QRgb) {
    return qRgb(255 - qRed(f), 255 - qGreen(f), 255 - qBlue(f));
  };
  // Used where the tile is shown face down, as in Memory, or in the editor.
  const auto blank = [](QRgb, QRgb b) { return b; };
  using M = ScreenMode;
  const MarkCase cases[] = {
      {"plain", M::smSolitaire, 0, 0, 0, 3, false, false, same, false},
      {"picked", M::smTwoPlayers, 7, 0, 0, 3, false, false, dark, false},
      {"hint", M::smSolitaire, 0, 7, 0, 3, false, false, light, false},
      {"hover, coloured tile", M::smSolitaire, 0, 0, 7, 2, false, false, light, false},
      {"hover, rectangle", M::smSolitaire, 0, 0, 7, 3, false, false, same, true},
      {"picked stays dark when hovered", M::smSolitaire, 7, 0, 7, 2, false, false, dark, false},
      {"inverted pick", M::smSolitaire, 7, 0, 0, 3, true, false, inverted, false},
      {"inverted hover", M::smSolitaire, 0, 0, 7, 2, true, false, inverted, false},
      {"rivers path shown", M::smRivers, 7, 7, 7, 3, true, true, same, false},
      {"memory face down", M::smMemory, 0, 7, 0, 3, false, false, blank, false},
      {"memory face down, hover outline", M::smMemory, 0, 0, 7, 4, false, false, blank, true},
      {"memory never light", M::smMemory, 0, 0, 7, 2, false, false, blank, false},
      {"memory turned up", M::smMemory, 7, 0, 0, 3, false, false, same, false},
      {"editor", M::smEditor, 7, 7, 7, 3, true, false, blank, false},
  };
  Place(7, 10, 10, 1);
  const QPoint f = Face(10, 10, 1);
  const QRgb face = FaceColor(2), blankFace = FaceColor(kBlankFace);
  // The same tile is composed again for every case, so each Compose must leave nothing behind from
  // the case before.
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.what);
    scene_.mode = c.mode;
    scene_.firstPick = c.firstPick;
    scene_.hint1 = c.hint;
    scene_.hoverTile = c.hover;
    scene_.highlight = c.highlight;
    scene_.invert = c.invert;
    scene_.marks.riversPathTraced = c.rivers;
    renderer_.Compose(scene_);
    const QRgb center = c.center(face, blankFace);
    EXPECT_EQ(At(f + QPoint(20, 25)), center);
    const QRgb pen = HighlightColor(c.highlight);
    // The outline counts as present only when the left edge columns 0 and 2, the right column 39
    // and the bottom row 49 all carry the pen. For cases without an outline, at least one of them
    // must differ.
    EXPECT_EQ(At(f + QPoint(0, 25)) == pen && At(f + QPoint(2, 25)) == pen &&
                  At(f + QPoint(39, 25)) == pen && At(f + QPoint(20, 49)) == pen,
              c.outline);
    if (c.outline) {
      EXPECT_EQ(At(f + QPoint(3, 25)), center) << "the pen is 3 pixels wide";
    }
    // Unary plus turns the lambda into a function pointer, which can be compared with the pointer
    // stored in the case. This picks out the inverted cases.
    if (c.center == +inverted) {
      EXPECT_EQ(At(f + QPoint(20, 0)), face) << "the top row is not inverted";
      EXPECT_EQ(At(f + QPoint(39, 25)), face) << "nor the right column";
      // The pixel just inside the right column and at the bottom row is inverted.
      EXPECT_EQ(At(f + QPoint(38, 49)), center);
    }
  }
  EXPECT_EQ(HighlightColor(1), qRgb(255, 0, 0));
  EXPECT_EQ(HighlightColor(3), qRgb(0, 128, 0));
  EXPECT_EQ(HighlightColor(4), qRgb(0, 0, 255));
}

TEST_F(Compose, EditorCursorIsABlankTileAndShortensTheStripAbove) {
  scene_.mode = ScreenMode::smEditor;
  Place(7, 10, 10, 1);
  // The cursor sits where C sat in the strip test: half a tile right of A and one tile lower.
  scene_.marks.editorCursor = {11, 12, 1};
  renderer_.Compose(scene_);
  const QPoint a = Face(10, 10, 1), cursor = Face(11, 12, 1);
  EXPECT_EQ(At(cursor + QPoint(20, 25)), FaceColor(kBlankFace));
  // The cursor covers A's bottom strip just as a real tile at that cell would.
  EXPECT_EQ(At(a + QPoint(30, 52)), FaceColor(kBlankFace));
}

// A few stacked tiles: enough for shadows, half offsets and covered tiles.
void StackedBoard(Board& b) {
  int t = 1;
  for (int x = 4; x <= 28; x += 2)
    for (int y = 2; y <= 18; y += 4) b.Place(t++, {x, y, 1});
  for (int x = 9; x <= 21; x += 2) b.Place(t++, {x, 7, 2});
  for (int x = 10; x <= 18; x += 4) b.Place(t++, {x, 8, 3});
  b.Place(t++, {13, 9, 4});
  b.Place(t++, {14, 9, 5});
  // t ends one past the last number placed, so tileCount and tilesLeft are 65 + 7 + 3 + 1 + 1 =
  // 77.
  b.tileCount = b.tilesLeft = t - 1;
}

TEST(PartialRefreshTest, MatchesAFullRedrawInsideAndTouchesNothingOutside) {
  Board board;
  StackedBoard(board);
  for (QSize area : {QSize(800, 600), QSize(1920, 1080)}) {
    SCOPED_TRACE(area.width());
    TileSheets sheets;
    SheetSettings s;
    s.romanized = false;
    ASSERT_TRUE(sheets.ChangeTexture(GridTileset(40, 50), area, s));
    Background bg;
    // A gradient background makes every row different, so a wrongly placed copy would show.
    bg.SetSolid(area, 0x804020, true);
    BoardRenderer partial(sheets, bg), full(sheets, bg);
    partial.Resize(area);
    full.Resize(area);
    BoardScene scene;
    // A fresh copy for each area lets Remove change b without touching the board that the next
    // area starts from.
    Board b = board;
    scene.board = &b;
    scene.mode = ScreenMode::smSolitaire;
    // The sheets are built for the area with default settings, so the tile size is read back from
    // them rather than taken as 40 x 50.
    scene.geo = PlaceBoard({sheets.tileWidth(), sheets.tileHeight(), 0, 0}, area, scene.mode);
    // One full compose first, so the partial renderer's buffer is complete before any refresh.
    partial.Compose(scene);

    // Each change is refreshed around the tile it concerns, as the engine asks.
    struct Step {
      const char* what;
      int tile;
      bool hover, remove;
      int hoverTile;
    } const steps[] = {{"hover on a low tile", 10, true, false, 10},
                       {"pick a covered tile", 40, false, false, 10},
                       {"remove a layer-2 tile", 42, false, true, 10},
                       {"hover leaves the low tile", 10, true, false, 0},
                       {"hover the top tile", b.tileCount, true, false, b.tileCount}};
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      const QImage before = partial.buffer();
      // The position is taken before the change, so a removed tile's old cell is still the one
      // refreshed.
      const CellPos where = b.tilePos[step.tile];
      if (step.hover) {
        scene.hoverTile = step.hoverTile;
      } else if (step.remove) {
        b.Remove(step.tile);
      } else {
        scene.firstPick = step.tile;
      }
      // Compose with a rectangle repaints only that area and returns the rectangle it actually
      // repainted.
      const QRect r =
          partial.Compose(scene, BoardRenderer::TileRefreshRect(scene.geo, where, step.hover));
      ASSERT_FALSE(r.isEmpty());
      // The tile's box is clipped to the buffer first, so a tile near the edge still passes.
      EXPECT_TRUE(r.contains(TileBox(scene.geo, where) & partial.buffer().rect()));
      // The full renderer redraws everything and serves as the reference for the same scene.
      full.Compose(scene);
      const QImage& now = partial.buffer();
      // Inside the returned rectangle, pixels must match the full redraw; outside it, they must be
      // unchanged from before the step.
      for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
          const QRgb p = PixelAt(now, x, y);
          if (r.contains(x, y))
            ASSERT_EQ(p, PixelAt(full.buffer(), x, y)) << x << "," << y;
          else
            ASSERT_EQ(p, PixelAt(before, x, y)) << x << "," << y;
        }
      // The rectangle held everything the change affected, shadows included.
      EXPECT_EQ(now, full.buffer());
    }
  }
}

TEST(RefreshRectTest, ClassicMarginsForClassicTiles) {
  // Tile width 40 and height 56, with the origin at (80, 62), in the same field order PlaceBoard
  // fills.
  const Geometry g{40, 56, 80, 62};
  const CellPos c{10, 10, 2};
  const QPoint f = FaceOrigin(g, c);
  // For a tile that is not hovered, the rectangle is exact: 26 pixels to the left, 17 above, 86
  // wide and 102 high.
  EXPECT_EQ(BoardRenderer::TileRefreshRect(g, c, false), QRect(f.x() - 26, f.y() - 17, 86, 102));
  EXPECT_TRUE(
      BoardRenderer::TileRefreshRect(g, c, true).contains(QRect(f.x() - 16, f.y() - 17, 82, 94)));
  EXPECT_TRUE(
      BoardRenderer::EditorCursorRect(g, c).contains(QRect(f.x() - 26, f.y() - 15, 156, 84)));
  const Geometry big{112, 108, 0, 0};
  // With much larger tiles, the hover rectangle must still cover the whole tile box.
  EXPECT_TRUE(BoardRenderer::TileRefreshRect(big, c, true).contains(TileBox(big, c)));
}

TEST(ShowBackgroundTest, CopiesTheBareBackground) {
  TileSheets sheets;
  Background bg;
  bg.SetSolid({50, 40}, 0x123456, true);
  BoardRenderer r(sheets, bg);
  r.Resize({50, 40});
  // With no board, the refresh covers the whole 50 x 40 buffer, which then equals the background.
  EXPECT_EQ(r.ShowBackground(), QRect(0, 0, 50, 40));
  EXPECT_EQ(r.buffer(), bg.image());
}

}  // namespace
}  // namespace vemori
