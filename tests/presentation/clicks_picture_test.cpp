// The Clicks board in the playing-area picture: where each piece lands, which picture covers
// which where they overlap.
#include "presentation/clicks_picture.h"

#include <gtest/gtest.h>

#include "presentation/picture.h"

namespace vemori {
namespace {

using namespace clicks;

constexpr QRgb kBack = qRgb(10, 20, 30);

// Solid pieces, one colour per kind, so that every pixel tells which piece drew it.
QRgb KindColour(int kind) {
  return qRgb(40 * kind, 255 - 30 * kind, 100);
}

ClickoPictures SolidPieces() {
  ClickoPictures pieces;
  for (int k = 1; k <= kPictureKinds; ++k) {
    QImage p(kPictureSize, kPictureSize, QImage::Format_ARGB32_Premultiplied);
    p.fill(KindColour(k));
    pieces[static_cast<std::size_t>(k - 1)] = p;
  }
  return pieces;
}

TEST(ClicksPicture, PiecesLandOnTheirCellsAndCoverTheirLeftAndUpperNeighbours) {
  QImage picture = MakePicture(700, 500);
  picture.fill(QColor(kBack));
  ClicksState s;
  PlaceClicksArea(s, picture.width(), picture.height());  // the area starts at (30, 26)
  s.grid.Set(1, 1, 1);
  s.grid.Set(2, 1, 2);
  s.grid.Set(1, 2, 3);
  s.grid.Set(18, 12, 4);
  DrawClicks(picture, s, SolidPieces());
  const int x0 = s.areaLeft, y0 = s.areaTop;
  struct Case {
    const char* what;
    int x, y;  // in the area
    QRgb colour;
  } const cases[] = {
      {"left edge of (1, 1), 6 pixels into column 0", 26, 40, KindColour(1)},
      {"left of that picture", 25, 40, kBack},
      {"(1, 1) over the left edge of (2, 1)", 63, 40, KindColour(1)},
      {"(2, 1) right of the overlap", 64, 40, KindColour(2)},
      {"(1, 2) over the bottom of (1, 1)", 40, 64, KindColour(3)},
      {"bottom of (1, 1) above (1, 2)", 40, 63, KindColour(1)},
      {"an empty cell", 200, 200, kBack},
      {"last cell, bottom-right pixel of its picture", 32 * 18 - 6 + 37, 32 * 12 + 37,
       KindColour(4)},
      {"right of the last picture", 32 * 18 + 32, 32 * 12 + 10, kBack},
  };
  for (const Case& c : cases) EXPECT_EQ(PixelAt(picture, x0 + c.x, y0 + c.y), c.colour) << c.what;
}

}  // namespace
}  // namespace vemori
