// Rectangle operations, flood fill and text on 24-bit pictures.
#include "presentation/picture.h"

#include <gmock/gmock.h>

#include "fixtures.h"

namespace vemori {
namespace {

using namespace fixtures;

// Each raster op paired with the colour it must give for the fixed destination and source.
struct OpCase {
  RasterOp op;
  QRgb expected;  // of dst (0x30, 0xF0, 0x0F) combined with src (0x55, 0x0F, 0xFF)
};

// Worked per channel: And gives 0x30&0x55=0x10, 0xF0&0x0F=0x00, 0x0F&0xFF=0x0F; Xor gives
// 0x30^0x55=0x65, 0xF0^0x0F=0xFF, 0x0F^0xFF=0xF0.
TEST(CopyRectTest, RasterOpsCombineEveryChannel) {
  const QRgb dstColor = qRgb(0x30, 0xF0, 0x0F), srcColor = qRgb(0x55, 0x0F, 0xFF);
  for (const OpCase& c :
       {OpCase{RasterOp::Copy, qRgb(0x55, 0x0F, 0xFF)},
        OpCase{RasterOp::And, qRgb(0x10, 0x00, 0x0F)}, OpCase{RasterOp::Or, qRgb(0x75, 0xFF, 0xFF)},
        OpCase{RasterOp::Xor, qRgb(0x65, 0xFF, 0xF0)}}) {
    // Wide enough for the 8-byte path and its tail.
    QImage dst = MakePicture(13, 4), src = MakePicture(13, 4);
    FillRect(dst, dst.rect(), dstColor);
    FillRect(src, src.rect(), srcColor);
    // The 11 x 2 rectangle lands on x 1..11, y 1..2; its far corner and the pixels just right and
    // below are checked.
    CopyRect(dst, QPoint(1, 1), src, QRect(0, 0, 11, 2), c.op);
    EXPECT_EQ(PixelAt(dst, 1, 1), c.expected) << static_cast<int>(c.op);
    EXPECT_EQ(PixelAt(dst, 11, 2), c.expected) << static_cast<int>(c.op);
    EXPECT_EQ(PixelAt(dst, 12, 1), dstColor) << "right of the rectangle";
    EXPECT_EQ(PixelAt(dst, 1, 3), dstColor) << "below the rectangle";
  }
}

TEST(CopyRectTest, ClipsAtEveryEdgeAndToTheClipRectangle) {
  QImage src = MakePicture(4, 4);
  // Each source pixel's colour encodes its own coordinates, so a destination pixel shows where it
  // came from.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) SetPixelAt(src, x, y, qRgb(10 * x + 1, 10 * y + 1, 7));
  QImage dst = MakePicture(5, 5);
  CopyRect(dst, QPoint(-2, 3), src, src.rect());  // hangs over the left and bottom edges
  // The picture is placed at (-2, 3), so destination (0, 3) takes source (2, 0), which is (21, 1,
  // 7), and rows past 4 are cut off.
  EXPECT_EQ(PixelAt(dst, 0, 3), qRgb(21, 1, 7));
  EXPECT_EQ(PixelAt(dst, 1, 4), qRgb(31, 11, 7));
  // Column 2 gets no source pixel, because source x 4 is outside the 4-wide source, so it keeps
  // the picture's initial black.
  EXPECT_EQ(PixelAt(dst, 2, 3), qRgb(0, 0, 0));

  QImage clipped = MakePicture(5, 5);
  // The source rectangle starts at (-1, -1), so source (0, 0) lands at (1, 1), and the clip keeps
  // only (1, 1)..(2, 2).
  CopyRect(clipped, QPoint(0, 0), src, QRect(-1, -1, 6, 6), RasterOp::Copy, QRect(1, 1, 2, 2));
  EXPECT_EQ(PixelAt(clipped, 1, 1), qRgb(1, 1, 7)) << "source (0, 0) moved by the overhang";
  EXPECT_EQ(PixelAt(clipped, 2, 2), qRgb(11, 11, 7));
  EXPECT_EQ(PixelAt(clipped, 3, 3), qRgb(0, 0, 0)) << "outside the clip";
  EXPECT_EQ(PixelAt(clipped, 0, 0), qRgb(0, 0, 0));
}

TEST(CopyRectTest, StretchesWithTheNearestPixel) {
  QImage src = MakePicture(2, 1);
  SetPixelAt(src, 0, 0, qRgb(200, 0, 0));
  SetPixelAt(src, 1, 0, qRgb(0, 200, 0));
  QImage dst = MakePicture(6, 3);
  // Stretching 2 to 6 columns gives each source pixel three columns; the single row fills all
  // three destination rows.
  CopyRect(dst, QRect(0, 0, 6, 3), src, src.rect());
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(PixelAt(dst, x, y), x < 3 ? qRgb(200, 0, 0) : qRgb(0, 200, 0)) << x << "," << y;
  // Shrinking with OR keeps a column of each half.
  QImage small = MakePicture(2, 1);
  CopyRect(small, QRect(0, 0, 2, 1), dst, dst.rect(), RasterOp::Or);
  EXPECT_EQ(PixelAt(small, 0, 0), qRgb(200, 0, 0));
  EXPECT_EQ(PixelAt(small, 1, 0), qRgb(0, 200, 0));
}

// Odd columns have a white mask and black source, so they keep dst; even columns have a black
// mask, so they take the source colour.
TEST(MaskedCopyTest, EqualsAndThenOr) {
  QImage dst = MakePicture(11, 3), src = MakePicture(11, 3), mask = MakePicture(11, 3);
  for (int x = 0; x < 11; ++x) {
    FillRect(dst, QRect(x, 0, 1, 3), qRgb(17 * x, 200, 3 * x));
    FillRect(src, QRect(x, 0, 1, 3), x % 2 ? qRgb(0, 0, 0) : qRgb(40, 5 * x, 9));
    FillRect(mask, QRect(x, 0, 1, 3), x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  }
  QImage twoSteps = dst;
  CopyRect(twoSteps, QPoint(0, 0), mask, mask.rect(), RasterOp::And);
  CopyRect(twoSteps, QPoint(0, 0), src, src.rect(), RasterOp::Or);
  MaskedCopy(dst, QPoint(0, 0), src, src.rect(), mask, QPoint(0, 0));
  EXPECT_EQ(dst, twoSteps);
}

TEST(FloodFillTest, FillsTheFourConnectedAreaOnly) {
  // '#' walls; the diagonal gap at the centre must not let the fill through.
  const char* rows[] = {"..#..", "..#..", "##.##", "..#..", "..#.."};
  QImage p = MakePicture(5, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      SetPixelAt(p, x, y, rows[y][x] == '#' ? qRgb(9, 9, 9) : qRgb(100, 100, 100));
  FloodFill(p, 0, 0, qRgb(1, 2, 3));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      const bool filled = x < 2 && y < 2;
      const QRgb expected = filled              ? qRgb(1, 2, 3)
                            : rows[y][x] == '#' ? qRgb(9, 9, 9)
                                                : qRgb(100, 100, 100);
      EXPECT_EQ(PixelAt(p, x, y), expected) << x << "," << y;
    }
}

TEST(FloodFillTest, SameColourOrOutsideChangesNothing) {
  QImage p = MakePicture(3, 3);
  FillRect(p, p.rect(), qRgb(5, 5, 5));
  const QImage before = p;
  // Filling with the colour already there, or from a point outside the picture, must leave every
  // pixel as it was.
  FloodFill(p, 1, 1, qRgb(5, 5, 5));
  FloodFill(p, -1, 7, qRgb(9, 9, 9));
  EXPECT_EQ(p, before);
}

TEST(DrawTextTest, InksOnlyTheGlyphsInsideTheBox) {
  QImage p = MakePicture(40, 20);
  FillRect(p, p.rect(), qRgb(200, 210, 220));
  DrawText(p, QRect(2, 2, 20, 12), "W8", "Small Fonts", 6, qRgb(0, 0, 0));
  int inked = 0, other = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      const QRgb c = PixelAt(p, x, y);
      if (c == qRgb(0, 0, 0)) {
        ++inked;
        EXPECT_TRUE(QRect(2, 2, 20, 12).contains(x, y)) << x << "," << y;
      } else if (c != qRgb(200, 210, 220)) {
        ++other;
      }
    }
  EXPECT_GT(inked, 5);
  EXPECT_EQ(other, 0) << "no smoothing and no text background";
}

}  // namespace
}  // namespace vemori
