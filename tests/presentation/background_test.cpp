// Solid backgrounds in bands, pictures stretched or repeated, and the resamplers behind them.
#include "presentation/background.h"

#include <gmock/gmock.h>

#include "fixtures.h"
#include "presentation/resample.h"

namespace vemori {
namespace {

using namespace fixtures;

// Each case is a times b over d rounded to the nearest integer, with exact halves moving away from
// zero: 3 / 2 = 1.5 gives 2 and -1.5 gives -2, 127 / 254 = 0.5 gives 1 while 126 / 254 gives 0,
// and 254 * 450 / 255 = 448.2 gives 448. A zero divisor gives 0 instead of failing.
TEST(MulDivTest, RoundsHalvesAwayFromZero) {
  struct {
    int a, b, d, expected;
  } const cases[] = {{1, 1, 2, 1},         {3, 1, 2, 2},         {-3, 1, 2, -2},
                     {1, 128, 254, 1},     {127, 1, 254, 1},     {126, 1, 254, 0},
                     {255, 450, 255, 450}, {254, 450, 255, 448}, {5, 7, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.d), c.expected) << c.a << "," << c.b;
}

TEST(SolidBackgroundTest, PlainColourFillsEveryRow) {
  const QImage bg = SolidBackground({31, 7}, 8421376, false);  // red 0, green 128, blue 128
  // Column 30 is the last of the 31, so the fill must reach the right edge on every row.
  for (int y = 0; y < 7; ++y) EXPECT_EQ(PixelAt(bg, 30, y), qRgb(0, 128, 128)) << y;
}

TEST(SolidBackgroundTest, GradientBandsFadeToBlack) {
  const Color color = 0x2080FF;  // red 255, green 128, blue 32
  const int h = 600;
  const QImage bg = SolidBackground({5, h}, color, true);
  EXPECT_EQ(PixelAt(bg, 0, 0), qRgb(255, 128, 32)) << "the first band has the colour itself";
  // Band n covers rows MulDiv(n, h, 255) to MulDiv(n + 1, h, 255) - 1, and each channel loses
  // MulDiv(n, c, 254). For n = 1 and h = 600 that is rows 2 to 4, with red 255 - 1 = 254.
  for (int n : {0, 1, 100, 127, 253, 254}) {
    const int top = MulDiv(n, h, 255), bottom = MulDiv(n + 1, h, 255) - 1;
    const QRgb expected =
        qRgb(255 - MulDiv(n, 255, 254), 128 - MulDiv(n, 128, 254), 32 - MulDiv(n, 32, 254));
    EXPECT_EQ(PixelAt(bg, 2, top), expected) << n;
    EXPECT_EQ(PixelAt(bg, 2, bottom), expected) << n;
  }
  // The last row lies in band 254, where every channel has lost all of itself.
  EXPECT_EQ(PixelAt(bg, 0, h - 1), qRgb(0, 0, 0));
  // ASSERT stops at the first row that gets brighter, instead of reporting every following row.
  for (int y = 1; y < h; ++y) ASSERT_LE(qRed(PixelAt(bg, 0, y)), qRed(PixelAt(bg, 0, y - 1)));
}

TEST(PictureBackgroundTest, ASmallPictureIsRepeatedFromTheTopLeft) {
  QImage tile = MakePicture(100, 100);
  FillRect(tile, tile.rect(), qRgb(10, 20, 30));
  SetPixelAt(tile, 0, 0, qRgb(250, 0, 0));
  SetPixelAt(tile, 99, 99, qRgb(0, 250, 0));
  const QImage bg = PictureBackground(tile, {800, 450}, false);
  ASSERT_EQ(bg.size(), QSize(800, 450));
  int copies = 0;
  // Tiles start at (0, 0), so 800 x 450 holds 8 columns and 5 rows of the marked corner, the fifth
  // row starting at y = 400.
  for (int y = 0; y < 450; ++y)
    for (int x = 0; x < 800; ++x)
      if (PixelAt(bg, x, y) == qRgb(250, 0, 0)) {
        EXPECT_EQ(x % 100, 0);
        EXPECT_EQ(y % 100, 0);
        ++copies;
      }
  EXPECT_EQ(copies, 8 * 5);
  EXPECT_EQ(PixelAt(bg, 799, 399), qRgb(0, 250, 0));
  // The fifth row of tiles has only 50 of its 100 rows, so the tile's green corner at y = 499
  // falls outside.
  EXPECT_EQ(PixelAt(bg, 799, 449), qRgb(10, 20, 30)) << "the lowest row cut off";
}

TEST(PictureBackgroundTest, ALargePictureShowsItsTopLeftPart) {
  QImage big = MakePicture(300, 200);
  // Each source column gets red x % 256, so an output pixel's red tells which source column it
  // came from; equal values show no scaling.
  for (int x = 0; x < 300; ++x) FillRect(big, QRect(x, 0, 1, 200), qRgb(x % 256, 1, 2));
  const QImage bg = PictureBackground(big, {120, 90}, false);
  EXPECT_EQ(PixelAt(bg, 0, 0), qRgb(0, 1, 2));
  EXPECT_EQ(PixelAt(bg, 119, 89), qRgb(119, 1, 2));
}

TEST(PictureBackgroundTest, StretchingFillsTheAreaWithTheTriangleFilter) {
  QImage two = MakePicture(2, 1);
  SetPixelAt(two, 0, 0, qRgb(0, 0, 0));
  SetPixelAt(two, 1, 0, qRgb(200, 100, 40));
  const QImage bg = PictureBackground(two, {8, 3}, true);
  ASSERT_EQ(bg.size(), QSize(8, 3));
  // Edges keep the source colours, the middle is interpolated and never overshoots.
  EXPECT_EQ(PixelAt(bg, 0, 1), qRgb(0, 0, 0));
  EXPECT_EQ(PixelAt(bg, 7, 1), qRgb(200, 100, 40));
  // Along row 0, red may only grow from left to right, which excludes both overshoot and a dip
  // back.
  for (int x = 1; x < 8; ++x) EXPECT_GE(qRed(PixelAt(bg, x, 0)), qRed(PixelAt(bg, x - 1, 0)));
  EXPECT_EQ(qRed(PixelAt(bg, 4, 2)), 125);  // centre (4 + 0.5) / 4 - 0.5 = 0.625 of the way
}

TEST(ResampleTest, FlatStaysFlatAndEqualSizeIsIdentity) {
  QImage flat = MakePicture(13, 9);
  FillRect(flat, flat.rect(), qRgb(77, 140, 201));
  QImage noise = MakePicture(17, 11);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 17; ++x)
      SetPixelAt(noise, x, y, qRgb(x * 37 % 256, y * 91 % 256, (x * y) % 256));
  for (Filter f : {Filter::Triangle, Filter::Lanczos3}) {
    for (QSize to : {QSize(40, 30), QSize(5, 3), QSize(1, 1)}) {
      // The picture is enlarged, shrunk, and shrunk to a single pixel with both filters; a
      // weighted average of equal colours must give the same colour exactly.
      const QImage r = Resample(flat, to.width(), to.height(), f);
      for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
          ASSERT_EQ(PixelAt(r, x, y), qRgb(77, 140, 201)) << x << "," << y;
    }
    // QImage equality compares every pixel, so an equal-size resample must hand back exactly the
    // input and not just nearby values.
    EXPECT_EQ(Resample(noise, 17, 11, f), noise);
  }
}

TEST(ResampleTest, ShrinkingAveragesInsteadOfSkipping) {
  // One-pixel stripes shrunk by four: a nearest-pixel pick would give pure black or white.
  QImage stripes = MakePicture(64, 4);
  // Only the even columns are filled; the odd ones keep MakePicture's starting pixels.
  for (int x = 0; x < 64; x += 2) FillRect(stripes, QRect(x, 0, 1, 4), qRgb(255, 255, 255));
  for (Filter f : {Filter::Triangle, Filter::Lanczos3}) {
    const QImage r = Resample(stripes, 16, 1, f);
    // Columns 0, 1, 14 and 15 are left unchecked, and the rest must come within 20 of mid-grey.
    for (int x = 2; x < 14; ++x) EXPECT_NEAR(qGreen(PixelAt(r, x, 0)), 128, 20) << x;
  }
}

}  // namespace
}  // namespace vemori
