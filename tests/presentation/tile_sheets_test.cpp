// Tile sizes, faces, side strips, the mask cell and the dark and light sheets.
#include "presentation/tile_sheets.h"

#include <gmock/gmock.h>
#include <cmath>

#include "fixtures.h"

namespace vemori {
namespace {

using namespace fixtures;

// The colour the outline pixels around the side strips keep after a border fill.
constexpr QRgb kOutline = qRgb(99, 99, 49);

struct SizeCase {
  QSize cell, area;
  bool stretch, keepRatio;
  QSize expected;
};

// For instance, 1920 x 1080 allows a height of 108, which is narrower than the cell's 40:50, so
// the width becomes 108 * 40 / 50 = 86.4, truncated to 86.
TEST(TileSizeTest, StretchRatioAndEvenWidth) {
  const SizeCase cases[] = {
      {{40, 50}, {680, 400}, true, true, {32, 40}},  // 40/40 > 40/50: width from height
      {{40, 50}, {680, 600}, true, true, {40, 50}},  // 40/60 <= 40/50: height from width
      {{40, 50}, {680, 400}, true, false, {40, 40}},
      {{40, 50}, {700, 400}, true, false, {42, 40}},  // 41 made even
      {{41, 50}, {680, 400}, false, true, {42, 50}},  // unstretched odd cell
      {{40, 50}, {1920, 1080}, true, true, {86, 108}},
      {{40, 50}, {0, 0}, true, true, {2, 2}},  // never an empty tile
  };
  for (const SizeCase& c : cases)
    EXPECT_EQ(TileSizeFor(c.cell, c.area, c.stretch, c.keepRatio), c.expected)
        << c.area.width() << "x" << c.area.height();
}

// A single pixel more or less in either direction falls back to the plain grid cell size.
TEST(TileSizeTest, OnlyExactly370By568IsTheMaskedLayout) {
  EXPECT_EQ(TilesetCellSize({370, 568}), QSize(40, 50));
  EXPECT_EQ(TilesetCellSize({369, 568}), QSize(41, 113));
  EXPECT_EQ(TilesetCellSize({370, 569}), QSize(41, 113));
}

// Faces 1-9 use row 2, 10-18 row 1 and 19-27 row 0; the remaining faces fill rows 3 and 4, and
// face 43 at (7, 4) has no label.
TEST(TileSheetsTest, FaceCellsAndLabels) {
  struct {
    int face;
    QPoint cell;
    const char* label;
  } const cases[] = {{1, {0, 2}, "1"},    {9, {8, 2}, "9"},    {10, {0, 1}, "1"},
                     {27, {8, 0}, "9"},   {28, {0, 4}, "BAM"}, {31, {3, 4}, "ORC"},
                     {32, {0, 3}, "WIN"}, {35, {3, 3}, "AUT"}, {36, {4, 4}, "D1"},
                     {38, {6, 4}, "D3"},  {39, {4, 3}, "N"},   {42, {7, 3}, "W"},
                     {43, {7, 4}, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(FaceCell(c.face), c.cell) << c.face;
    EXPECT_STREQ(RomanizedLabel(c.face), c.label) << c.face;
  }
}

class Sheets : public ::testing::Test {
 protected:
  // ASSERT in a helper only leaves the helper, so a failed ChangeTexture still lets the test
  // continue, with w_ and h_ from the last good build.
  void Build(const QImage& tileset, QSize area, SheetSettings s) {
    s.romanized = romanized_;
    ASSERT_TRUE(sheets_.ChangeTexture(tileset, area, s));
    w_ = sheets_.tileWidth();
    h_ = sheets_.tileHeight();
  }
  // Reads the normal sheet at (x, y) relative to the top-left of a cell; face pixels start at x 6,
  // after the left strip.
  QRgb Normal(QPoint cell, int x, int y) const {
    const QRect r = sheets_.CellRect(cell);
    return PixelAt(sheets_.normal(), r.x() + x, r.y() + y);
  }
  bool romanized_ = false;
  TileSheets sheets_;
  int w_ = 0, h_ = 0;
};

TEST_F(Sheets, SheetSizeAndFacesComeFromTheirGridCells) {
  int calls = 0, last = 0;
  SheetSettings s;
  s.romanized = false;
  // The progress callback runs once per face, 43 times, with done reaching the total.
  ASSERT_TRUE(
      sheets_.ChangeTexture(GridTileset(40, 50), QSize(680, 600), s, [&](int done, int total) {
        ++calls;
        last = done;
        EXPECT_EQ(total, 43);
      }));
  EXPECT_EQ(calls, 43);
  EXPECT_EQ(last, 43);
  // The sheet has 9 by 5 cells, each the 40 x 50 tile plus 6 pixels of strips, so 46 x 56.
  EXPECT_EQ(sheets_.normal().size(), QSize(46 * 9, 56 * 5));
  for (int face : {1, 19, 28, 36, 42, 43}) {
    const QPoint cell = FaceCell(face);
    EXPECT_EQ(Normal(cell, 6 + 20, 25), CellColor(cell.x(), cell.y())) << face;
    EXPECT_EQ(Normal(cell, 6 + 39, 49), CellColor(cell.x(), cell.y())) << face;
  }
}

TEST_F(Sheets, AnOddCellIsDrawnUnscaledAtTheLeft) {
  // Cells 41 wide whose columns all differ: every face pixel must be the tileset's own.
  QImage tileset = MakePicture(369, 250);
  for (int y = 0; y < 250; ++y)
    for (int x = 0; x < 369; ++x)
      SetPixelAt(tileset, x, y, qRgb(x % 41 * 6, y % 50 * 5, x / 41 * 20 + 1));
  SheetSettings s;
  s.stretch = false;
  Build(tileset, QSize(1000, 1000), s);
  // The unstretched 41-wide cell is made even, 42; only columns 0..40 come from the tileset.
  ASSERT_EQ(w_, 42);
  ASSERT_EQ(h_, 50);
  const QPoint cell = FaceCell(5);
  for (int j : {0, 17, 49})
    for (int i : {0, 1, 20, 40})
      EXPECT_EQ(Normal(cell, 6 + i, j), PixelAt(tileset, cell.x() * 41 + i, cell.y() * 50 + j))
          << i << "," << j;
}

TEST_F(Sheets, TheMaskedLayoutCombinesBlankTileMaskAndArtwork) {
  const QRgb blank = qRgb(230, 220, 200), art = qRgb(20, 90, 40);
  QImage tileset = MakePicture(370, 568);
  FillRect(tileset, QRect(6, 256, 40, 50), blank);
  for (int face = 1; face <= 42; ++face) {
    const QPoint c = FaceCell(face);
    // Artwork cells are 41 x 51 apart, offset by 1; each cell's mask lies 312 rows below, white
    // except for a black 5 x 5 where the artwork shows.
    const QPoint at(41 * c.x() + 1, 51 * c.y() + 1);
    FillRect(tileset, QRect(at + QPoint(0, 312), QSize(40, 50)), qRgb(255, 255, 255));
    FillRect(tileset, QRect(at + QPoint(10, 10), QSize(5, 5)), art);             // artwork
    FillRect(tileset, QRect(at + QPoint(10, 322), QSize(5, 5)), qRgb(0, 0, 0));  // its mask
  }
  SheetSettings s;
  s.stretch = false;
  Build(tileset, QSize(680, 600), s);
  ASSERT_EQ(QSize(w_, h_), QSize(40, 50));
  for (int face : {1, 30, 42}) {
    // The face shows artwork where its mask is black and the blank tile at (6, 256) elsewhere;
    // face 43 is the blank alone.
    EXPECT_EQ(Normal(FaceCell(face), 6 + 12, 12), art) << face;
    EXPECT_EQ(Normal(FaceCell(face), 6 + 30, 40), blank) << face;
  }
  EXPECT_EQ(Normal(FaceCell(43), 6 + 12, 12), blank);
}

TEST_F(Sheets, MaskCellAndTransparentCorners) {
  for (QSize area : {QSize(680, 600), QSize(680, 400), QSize(1920, 1080)}) {
    Build(GridTileset(40, 50), area, {});
    SCOPED_TRACE(area.width());
    for (int y = 0; y < h_ + 6; ++y)
      for (int x = 0; x < w_ + 6; ++x) {
        // Clear, or white in the mask, are the top-left triangle x + y <= 5 and the bottom-right
        // corner past the strips; for a 40 x 50 tile, (45, 51) gives 5 + 1 = 6 and is clear.
        const bool transparent = x + y <= 5 || (x >= w_ && y >= h_ && (x - w_) + (y - h_) >= 6);
        ASSERT_EQ(Normal(kMaskCell, x, y), transparent ? qRgb(255, 255, 255) : qRgb(0, 0, 0))
            << x << "," << y;
        if (transparent) {
          // Face cells are black wherever the mask is clear.
          ASSERT_EQ(Normal({3, 2}, x, y), qRgb(0, 0, 0)) << x << "," << y;
        }
      }
  }
}

TEST_F(Sheets, DarkAndLightAreExactChannelProducts) {
  Build(GridTileset(40, 50), QSize(680, 600), {});
  const QImage& n = sheets_.normal();
  ASSERT_EQ(sheets_.dark().size(), n.size());
  ASSERT_EQ(sheets_.light().size(), n.size());
  for (int y = 0; y < n.height(); ++y)
    for (int x = 0; x < n.width(); ++x) {
      // Every pixel of both sheets is the normal pixel passed through Dark or Light, channel by
      // channel; the worked values match factors of 0.78 and 1.18.
      ASSERT_EQ(PixelAt(sheets_.dark(), x, y), Map(PixelAt(n, x, y), Dark)) << x << "," << y;
      ASSERT_EQ(PixelAt(sheets_.light(), x, y), Map(PixelAt(n, x, y), Light)) << x << "," << y;
    }
  // The rounding and the cap themselves.
  EXPECT_EQ(Dark(25), 20);     // 19.5
  EXPECT_EQ(Light(216), 255);  // 254.88
  EXPECT_EQ(Light(255), 255);
}

TEST_F(Sheets, BorderFillRecoloursTheSidesAndLeavesTheOutline) {
  SheetSettings s;
  s.gradient = false;
  // The colour is read with blue in the high byte, so the expected pixel reverses the bytes.
  s.border = 0x102030;  // red 0x30, green 0x20, blue 0x10
  // A face sharing the side colour must not be reached by the fill.
  QImage tileset = GridTileset(40, 50);
  // Cell (0, 0)'s face takes the side colour, so a fill that leaked past the outline would
  // recolour it.
  FillRect(tileset, QRect(0, 0, 40, 50), qRgb(140, 148, 206));
  Build(tileset, QSize(680, 600), s);
  const QRgb border = qRgb(0x30, 0x20, 0x10);
  for (QPoint cell : {QPoint(0, 0), QPoint(4, 2), QPoint(8, 3)}) {
    SCOPED_TRACE(cell.x() * 10 + cell.y());
    EXPECT_EQ(Normal(cell, 3, 20), border) << "left strip";
    EXPECT_EQ(Normal(cell, 0, 20), kOutline) << "left outline";
    EXPECT_EQ(Normal(cell, 5, 1), kOutline) << "top-left diagonal";
    EXPECT_EQ(Normal(cell, 20, h_ + 2), border) << "bottom strip";
    EXPECT_EQ(Normal(cell, 20, h_ + 5), kOutline) << "bottom outline";
    EXPECT_EQ(Normal(cell, w_ + 1, h_ + 1), border) << "bottom-right corner";
    EXPECT_EQ(Normal(cell, w_ + 5, h_), kOutline) << "bottom-right diagonal";
  }
  // The first face column, right next to the strip, keeps its own colour.
  EXPECT_EQ(Normal({0, 0}, 6, 20), qRgb(140, 148, 206)) << "face next to the strip";
}

TEST_F(Sheets, GradientShadesBothStrips) {
  SheetSettings s;
  s.gradient = true;
  s.border = 0x808080;
  Build(GridTileset(40, 50), QSize(680, 600), s);
  auto shaded = [](int v, double f) { return std::min(255, static_cast<int>(std::lround(v * f))); };
  // At x 3, y 20 the factor is (20 sin 0.5 + 90) / 100, about 0.996, so 128 becomes about 127.
  const double left = (20 * std::sin((20 - 15) * 0.1) + 60 + 10 * 3) / 100;  // x 3, y 20
  EXPECT_EQ(qRed(Normal({0, 0}, 3, 20)), shaded(128, left));
  EXPECT_EQ(qRed(Normal({5, 1}, 3, 20)), shaded(128, left)) << "copied to every cell";
  // For the bottom strip, 20 sin(25 / 7) is about -8.3, giving a factor of about 0.817 and 128
  // becoming about 105.
  const double bottom = (20 * std::sin((20 + 5) / 7.0) + 120 - 15 * 2) / 100;  // x 20, k 2
  EXPECT_EQ(qRed(Normal({0, 0}, 20, h_ + 2)), shaded(128, bottom));
  // Changing only the borders keeps the faces and reshapes nothing else.
  const QRgb face = Normal({2, 2}, 26, 25);
  // Without the gradient, the strip takes the new colour exactly (0x0000FF, read as red 255),
  // while the face pixel stays the same.
  sheets_.ChangeBorders(0x0000FF, false);
  EXPECT_EQ(Normal({2, 2}, 3, 20), qRgb(255, 0, 0));
  EXPECT_EQ(Normal({2, 2}, 26, 25), face);
}

TEST_F(Sheets, RomanizedLabelsAreInkedOnFacesButNotOnTheBlank) {
  romanized_ = true;
  Build(GridTileset(40, 50), QSize(680, 600), {});
  auto ink = [&](int face) {
    int n = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 6; x < 6 + 30; ++x) n += Normal(FaceCell(face), x, y) == qRgb(0, 0, 0);
    return n;
  };
  EXPECT_GT(ink(1), 3);
  EXPECT_GT(ink(28), 3);
  // The blank face 43 has an empty label, so nothing is inked.
  EXPECT_EQ(ink(43), 0);
  EXPECT_EQ(Normal(FaceCell(1), 6, 0), CellColor(0, 2)) << "labels start one pixel in";
}

}  // namespace
}  // namespace vemori
