// The chooser's miniatures: where each tile is drawn, which tile covers which, and what shows
// through the miniature tile's clear pixels.
#include "presentation/layout_preview.h"

#include <gtest/gtest.h>

namespace vemori {
namespace {

// A miniature tile of one colour with its top-left pixel black (clear).
QImage Tile(QRgb colour) {
  QImage t(kMiniTileSize, QImage::Format_RGB32);
  t.fill(colour);
  t.setPixel(0, 0, qRgb(0, 0, 0));
  return MiniTile(t);
}

TEST(LayoutPreviewDrawing, PlacesMiniaturesByCellAndLayerOverTheBackground) {
  const QRgb red = qRgb(200, 30, 30), green = qRgb(30, 200, 30);
  const QImage purple = PreviewBackground(QImage(), false);
  ASSERT_EQ(purple.size(), QSize(206, 138));
  EXPECT_EQ(purple.pixel(100, 100), kPreviewPurple);

  BoardCells cells;
  cells.Set(1, 1, 1, 1);    // at (14, 8)
  cells.Set(3, 2, 1, 1);    // two columns right, one row down: (24, 14)
  cells.Set(34, 20, 1, 1);  // the far corner: (179, 122), inside the picture
  const QImage one = DrawLayoutPreview(cells, purple, Tile(red));
  EXPECT_EQ(one.pixel(14 + 1, 8), red);
  EXPECT_EQ(one.pixel(14, 8), kPreviewPurple);  // the clear corner
  EXPECT_EQ(one.pixel(24 + 12, 14 + 14), red);
  EXPECT_EQ(one.pixel(179 + 12, 122 + 14), red);
  EXPECT_EQ(one.pixel(13, 8), kPreviewPurple);

  // A tile one layer up is drawn 3 pixels right and 3 up, over the lower one.
  cells.Set(1, 1, 2, 1);
  const QImage two = DrawLayoutPreview(cells, purple, Tile(green));
  EXPECT_EQ(two.pixel(17 + 12, 5), green);
  EXPECT_EQ(two.pixel(14 + 1, 8 + 14), green);

  // The current background, stretched, in place of purple.
  QImage sky(400, 300, QImage::Format_RGB32);
  sky.fill(qRgb(10, 120, 220));
  EXPECT_EQ(PreviewBackground(sky, true).pixel(200, 5), qRgb(10, 120, 220));
  EXPECT_EQ(PreviewBackground(sky, false).pixel(200, 5), kPreviewPurple);
}

}  // namespace
}  // namespace vemori
