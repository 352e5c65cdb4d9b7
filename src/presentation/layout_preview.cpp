// Drawing the chooser's layout miniatures.
#include "presentation/layout_preview.h"

#include <QPainter>

namespace vemori {

QImage MiniTile(const QImage& resource) {
  QImage tile;
  if (resource.isNull()) {
    tile = QImage(kMiniTileSize, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    // The plain tile is a dark 13 x 15 block with a cream face inset 2 pixels from the left and 2
    // from the bottom, which leaves a dark edge on those two sides.
    p.fillRect(QRect(0, 0, 13, 15), QColor(90, 70, 40));
    p.fillRect(QRect(2, 0, 11, 13), QColor(250, 244, 226));
  } else {
    tile = resource.convertToFormat(QImage::Format_ARGB32);
  }
  // Any pixel whose RGB is zero becomes fully transparent whatever its alpha, so black in the
  // resource lets the background show through.
  for (int y = 0; y < tile.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
    for (int x = 0; x < tile.width(); ++x)
      if ((line[x] & 0x00FFFFFF) == 0) line[x] = 0;
  }
  return tile;
}

QImage PreviewBackground(const QImage& currentBackground, bool useCurrent) {
  if (useCurrent && !currentBackground.isNull())
    return currentBackground.scaled(kPreviewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
  QImage purple(kPreviewSize, QImage::Format_RGB32);
  purple.fill(kPreviewPurple);
  return purple;
}

QImage DrawLayoutPreview(const BoardCells& cells, const QImage& background, const QImage& miniTile) {
  // Only a background of exactly the preview size is used as it is. Any other size, including a
  // null image, goes through PreviewBackground, which stretches it or falls back to purple.
  QImage picture = background.size() == kPreviewSize
                       ? background.convertToFormat(QImage::Format_RGB32)
                       : PreviewBackground(background, true);
  QPainter p(&picture);
  for (int z = 1; z <= kLayers; ++z)
    for (int x = kColumns; x >= 1; --x)
      for (int y = 1; y <= kRows; ++y) {
        const int v = cells.Get(x, y, z);
        if (v < 1 || v > 154) continue;
        // For example, x = 1, y = 1, z = 1 lands at (14, 8), and the same cell on layer 2 lands at
        // (17, 5).
        p.drawImage(QPoint(14 + 5 * (x - 1) + 3 * (z - 1), 8 + 6 * (y - 1) - 3 * (z - 1)), miniTile);
      }
  return picture;
}

}  // namespace vemori
