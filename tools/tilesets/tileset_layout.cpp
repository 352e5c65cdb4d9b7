// Where each face sits in a tileset picture, and assembly of the two picture layouts.
#include "tileset_layout.h"

#include <QPainter>
#include <stdexcept>

namespace tilesets {

// Maps face numbers to grid cells and builds the two tileset pictures from a FacePainter.
// AssembleGrid covers the sheet with the blank tile, then draws faces 1..42 over their cells, so
// the blank's cell and the two free cells (8,3) and (8,4) show the blank. AssembleMasked places
// faces on a 1-pixel grid, each reduced to the pixels where it differs from the blank, with a
// black-and-white mask kMaskedMaskOffset rows lower. Every painted image passes through Checked
// first.
QPoint FaceCell(int face) {
  if (face >= 1 && face <= 9) return {face - 1, 2};     // characters
  if (face >= 10 && face <= 18) return {face - 10, 1};  // bamboos
  if (face >= 19 && face <= 27) return {face - 19, 0};  // dots
  if (face >= 28 && face <= 31) return {face - 28, 4};  // flowers
  if (face >= 32 && face <= 35) return {face - 32, 3};  // seasons
  // Dragons follow the flowers on row 4, so face 36 lands in column 4 and face 38 in column 6.
  if (face >= 36 && face <= 38) return {face - 32, 4};  // dragons
  // Winds follow the seasons on row 3: face 39 gives column 4 and face 42 gives column 7.
  if (face >= 39 && face <= 42) return {face - 35, 3};  // winds
  if (face == kBlankFace) return {7, 4};
  throw std::out_of_range("no such face");
}

namespace {

// Converting to RGB32 puts face and blank in one format, so the pixel-by-pixel comparison in
// AssembleMasked is exact.
QImage Checked(QImage image, int width, int height) {
  if (image.width() != width || image.height() != height)
    throw std::logic_error("face painted at the wrong size");
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage AssembleGrid(const FacePainter& paint, int cellWidth, int cellHeight) {
  QImage sheet(cellWidth * kGridColumns, cellHeight * kGridRows, QImage::Format_RGB32);
  QPainter p(&sheet);
  // The blank goes into all 45 cells first, and the face loop then overdraws 42 of them.
  const QImage blank = Checked(paint(kBlankFace, cellWidth, cellHeight), cellWidth, cellHeight);
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) p.drawImage(c * cellWidth, r * cellHeight, blank);
  for (int face = 1; face < kBlankFace; ++face) {
    const QPoint cell = FaceCell(face);
    p.drawImage(cell.x() * cellWidth, cell.y() * cellHeight,
                Checked(paint(face, cellWidth, cellHeight), cellWidth, cellHeight));
  }
  return sheet;
}

QImage AssembleMasked(const FacePainter& paint) {
  constexpr int w = kMaskedFaceWidth, h = kMaskedFaceHeight;
  QImage sheet(kMaskedWidth, kMaskedHeight, QImage::Format_RGB32);
  // Grid lines and unused room: dark grey above (faces), white below (masks),
  // so a cell read one pixel off shows up at once.
  sheet.fill(QColor(64, 64, 64));
  const QImage blank = Checked(paint(kBlankFace, w, h), w, h);
  // Mask rows start at 312, below the blank, which ends at row 306 (256 + 50).
  for (int y = kMaskedMaskOffset; y < kMaskedHeight; ++y)
    for (int x = 0; x < kMaskedWidth; ++x) sheet.setPixel(x, y, qRgb(255, 255, 255));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      sheet.setPixel(kMaskedBlankOrigin.x() + x, kMaskedBlankOrigin.y() + y, blank.pixel(x, y));

  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      // The cell origin skips one grid pixel per cell: column 2 starts at x = 41 * 2 + 1 = 83, and
      // nine columns end exactly at 370.
      const int fx = (w + 1) * c + 1, fy = (h + 1) * r + 1;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) sheet.setPixel(fx + x, fy + y, qRgb(0, 0, 0));
    }
  }
  for (int face = 1; face < kBlankFace; ++face) {
    const QImage art = Checked(paint(face, w, h), w, h);
    const QPoint cell = FaceCell(face);
    const int fx = (w + 1) * cell.x() + 1, fy = (h + 1) * cell.y() + 1;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const QRgb pixel = art.pixel(x, y);
        // Where a pixel matches the blank, the face stays black and the mask white, so (blank AND
        // mask) OR face gives back the blank pixel. Where it differs, the black mask clears the
        // blank and the face pixel shows.
        const bool artwork = pixel != blank.pixel(x, y);
        sheet.setPixel(fx + x, fy + y, artwork ? pixel : qRgb(0, 0, 0));
        sheet.setPixel(fx + x, fy + y + kMaskedMaskOffset,
                       artwork ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
      }
    }
  }
  return sheet;
}

}  // namespace tilesets
