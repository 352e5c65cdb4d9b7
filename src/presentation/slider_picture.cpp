// Slider's pictures.
#include "presentation/slider_picture.h"

#include <QPainter>

#include "presentation/picture.h"

namespace vemori {

namespace {

// A missing resource becomes a filled picture of the expected size, so composition still produces
// a box of the right dimensions.
QImage LoadOr(const char* resource, int width, int height, QRgb fill) {
  QImage image(resource);
  if (image.isNull()) {
    image = MakePicture(width, height);
    image.fill(fill);
  }
  return image;
}

// Kind 0 (an empty cell), kinds outside 1..7 and pieces whose picture failed to load draw nothing.
void DrawPiece(QPainter& p, const SliderPictures& pictures, int kind, QPoint at) {
  if (kind >= 1 && kind <= 7 && !pictures.pieces[static_cast<std::size_t>(kind)].isNull())
    p.drawImage(at, pictures.pieces[static_cast<std::size_t>(kind)]);
}

}  // namespace

SliderPictures SliderPictures::Load() {
  SliderPictures s;
  // Converted to the 24-bit format so the copies can go through FrameRect and CopyRect.
  s.grid = ToPicture(LoadOr(":/pictures/slider_grid.png", 320, 320, qRgb(40, 60, 50)));
  s.nextPanel = ToPicture(
      LoadOr(":/pictures/slider_next.png", kSliderNextWidth, kSliderNextHeight, qRgb(60, 60, 60)));
  s.selection = ToPicture(LoadOr(":/pictures/slider_selection.png", 32, 32, qRgb(255, 255, 255)));
  s.scorePanel = ToPicture(
      LoadOr(":/pictures/score_panel.png", kScorePanelWidth, kScorePanelHeight, qRgb(60, 60, 60)));
  // Pieces stay in a premultiplied alpha format so QPainter blends their edges. Index 0 is never
  // filled.
  for (int k = 1; k <= 7; ++k)
    s.pieces[static_cast<std::size_t>(k)] =
        QImage(QString(":/pictures/clicko%1.png").arg(k))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return s;
}

QImage ComposeSliderBox(const SliderPictures& pictures, const SliderState& state,
                        const SliderLook& look) {
  QImage box = pictures.grid.copy();
  {
    QPainter p(&box);
    for (int col = kSliderSize; col >= 1; --col)
      for (int row = 1; row <= kSliderSize; ++row) {
        const int kind = state.field.At(col, row);
        DrawPiece(p, pictures, kind, SliderPieceAt(col, row));
        // FrameRect writes the box's pixels directly, so the painter is closed around it and
        // reopened for the pieces that follow. The face rectangle is the piece picture shifted 6
        // pixels right: cell (1, 1) puts the piece at (16, 10) and its face at (22, 10).
        if (look.highlight && state.hover == SliderCell{col, row}) {
          // Around the face over a piece, around the cell over an empty one.
          const QRect r = kind ? QRect(32 * col - 10, 32 * row - 22, 32, 32)
                               : QRect(32 * col - 16, 32 * row - 16, 32, 32);
          p.end();
          FrameRect(box, r, look.penWidth, look.pen);
          p.begin(&box);
        }
        // The picked piece's face is XORed with the selection picture, only over a cell that holds
        // a piece.
        if (kind && state.picked == SliderCell{col, row}) {
          p.end();
          CopyRect(box, QRect(32 * col - 10, 32 * row - 22, 32, 32), pictures.selection,
                   pictures.selection.rect(), RasterOp::Xor);
          p.begin(&box);
        }
      }
  }
  return box;
}

QImage ComposeSliderNext(const SliderPictures& pictures, const SliderNext& next,
                         const SliderLook& look) {
  QImage panel = pictures.nextPanel.copy();
  // With the preview off, the panel comes back empty.
  if (look.showNext) {
    QPainter p(&panel);
    // The entries of `next` are 0-based kinds, hence the +1. For k = 1 the piece sits at (16, 26).
    for (int k = 1; k <= kSliderDrop; ++k)
      DrawPiece(p, pictures, next[static_cast<std::size_t>(k - 1)] + 1, {16, 32 * k - 6});
  }
  return panel;
}

}  // namespace vemori
