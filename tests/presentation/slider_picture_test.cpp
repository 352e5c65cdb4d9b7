// Slider's pictures: where pieces, the hover outline, the inverted pick and the preview land.
#include "presentation/slider_picture.h"

#include <gtest/gtest.h>

#include "presentation/picture.h"

namespace vemori {
namespace {

// Pieces whose face (the right 32 x 32) has one colour per kind and whose side strips (the 6
// pixels left of and below the face) another, on a black grid.
SliderPictures Pictures() {
  SliderPictures p;
  p.grid = MakePicture(320, 320);
  p.nextPanel = MakePicture(64, 144);
  p.selection = MakePicture(32, 32);
  p.selection.fill(Qt::white);
  for (int k = 1; k <= 7; ++k) {
    QImage piece(38, 38, QImage::Format_ARGB32);
    piece.fill(Qt::transparent);
    for (int y = 0; y < 38; ++y)
      for (int x = 0; x < 38; ++x)
        if (x >= 6 && y < 32)
          piece.setPixel(x, y, qRgb(30 * k, 200, 10 * k));
        else if (x >= 1 && y <= 36)
          piece.setPixel(x, y, qRgb(90, 90, 90));
    p.pieces[static_cast<std::size_t>(k)] = piece;
  }
  return p;
}

QRgb Face(int kind) {
  return qRgb(30 * kind, 200, 10 * kind);
}

TEST(SliderPicture, PiecesHoverAndPick) {
  const SliderPictures pictures = Pictures();
  SliderState s;
  s.field.Set(3, 4, 2);
  s.field.Set(4, 4, 5);
  SliderLook look;
  look.pen = qRgb(0, 255, 0);

  QImage box = ComposeSliderBox(pictures, s, look);
  // The face of (col, row) covers x 32 col - 10 .. 32 col + 21, y 32 row - 22 .. 32 row + 9.
  EXPECT_EQ(PixelAt(box, 32 * 3 - 10, 32 * 4 - 22), Face(2));
  EXPECT_EQ(PixelAt(box, 32 * 3 + 21, 32 * 4 + 9), Face(2));
  // Columns are drawn right to left: (3, 4)'s face covers the side of (4, 4).
  EXPECT_EQ(PixelAt(box, 32 * 4 - 14, 32 * 4 - 10), Face(2));
  EXPECT_EQ(PixelAt(box, 32 * 4 - 10, 32 * 4 - 10), Face(5));
  EXPECT_EQ(PixelAt(box, 32 * 5 + 10, 32 * 5), qRgb(0, 0, 0));  // an empty cell shows the grid

  // The pick inverts the face; a pick on an empty cell shows nothing.
  s.picked = {3, 4};
  box = ComposeSliderBox(pictures, s, look);
  EXPECT_EQ(PixelAt(box, 32 * 3, 32 * 4 - 10), qRgb(255 - 60, 55, 255 - 20));
  s.picked = {7, 7};
  box = ComposeSliderBox(pictures, s, look);
  EXPECT_EQ(PixelAt(box, 32 * 7, 32 * 7 - 10), qRgb(0, 0, 0));

  // The hovered cell: outlined only with the option, around the face over a piece and around
  // (32 col - 16, 32 row - 16) .. (32 col + 16, 32 row + 16) over an empty cell.
  s.picked = {};
  s.hover = {6, 6};
  EXPECT_EQ(PixelAt(ComposeSliderBox(pictures, s, look), 32 * 6 - 16, 32 * 6), qRgb(0, 0, 0));
  look.highlight = true;
  box = ComposeSliderBox(pictures, s, look);
  EXPECT_EQ(PixelAt(box, 32 * 6 - 16, 32 * 6), look.pen);
  EXPECT_EQ(PixelAt(box, 32 * 6 + 15, 32 * 6 + 15), look.pen);
  EXPECT_EQ(PixelAt(box, 32 * 6, 32 * 6), qRgb(0, 0, 0));
  s.hover = {4, 4};
  box = ComposeSliderBox(pictures, s, look);
  EXPECT_EQ(PixelAt(box, 32 * 4 - 10, 32 * 4 - 10), look.pen);
  EXPECT_EQ(PixelAt(box, 32 * 4 + 21, 32 * 4 - 22), look.pen);
  EXPECT_EQ(PixelAt(box, 32 * 4 + 5, 32 * 4 - 6), Face(5));
}

TEST(SliderPicture, PreviewShowsTheNextThreeWhenAsked) {
  const SliderPictures pictures = Pictures();
  const SliderNext next{0, 6, 3};
  SliderLook look;
  const QImage panel = ComposeSliderNext(pictures, next, look);
  // Piece k at (16, 32 k - 6): its face from (22, 32 k - 6).
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(PixelAt(panel, 22, 32 * k - 6), Face(next[static_cast<std::size_t>(k - 1)] + 1)) << k;
  look.showNext = false;
  EXPECT_EQ(ComposeSliderNext(pictures, next, look), pictures.nextPanel);
}

}  // namespace
}  // namespace vemori
