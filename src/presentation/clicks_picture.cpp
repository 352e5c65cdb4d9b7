// Drawing of the Clicks board.
#include "presentation/clicks_picture.h"

#include <QPainter>

namespace vemori {

using namespace clicks;

// Pictures load from the application resources as kinds 1..kPictureKinds and are converted to
// premultiplied ARGB for QPainter.
ClickoPictures LoadClickoPictures() {
  ClickoPictures pieces;
  for (int k = 1; k <= kPictureKinds; ++k) {
    QImage piece(QStringLiteral(":/pictures/clicko%1.png").arg(k));
    if (!piece.isNull()) piece = piece.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pieces[static_cast<std::size_t>(k - 1)] = piece;
  }
  return pieces;
}

void DrawClicks(QImage& picture, const ClicksState& state, const ClickoPictures& pieces) {
  QPainter painter(&picture);
  for (int c = kBoardColumns; c >= 1; --c)
    for (int r = 1; r <= kBoardRows; ++r) {
      const int kind = state.grid.At(c, r);
      // Grid values outside 1..kPictureKinds, such as empty cells, are not drawn.
      if (kind < 1 || kind > kPictureKinds) continue;
      const QImage& piece = pieces[static_cast<std::size_t>(kind - 1)];
      if (piece.isNull()) continue;
      // Column c sits at areaLeft + kCellSize * c, pulled left by kPictureOverlap, so column 1
      // begins one cell right of areaLeft.
      painter.drawImage(
          QPoint(state.areaLeft + kCellSize * c - kPictureOverlap, state.areaTop + kCellSize * r),
          piece);
    }
}

}  // namespace vemori
