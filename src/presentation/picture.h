// 24-bit pictures with row access and the few operations every board, tile sheet and background
// is drawn with: rectangle copies with the raster operations copy, AND, OR and XOR (stretched when
// the sizes differ), a 4-connected flood fill, text with a transparent background.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>

#include "settings/options.h"

namespace vemori {

inline constexpr QImage::Format kPictureFormat = QImage::Format_RGB888;

// A black picture of the given size in the 24-bit format.
QImage MakePicture(int width, int height);
inline QImage MakePicture(QSize size) {
  return MakePicture(size.width(), size.height());
}
// The same picture in the 24-bit format (a shallow copy when it already is).
QImage ToPicture(const QImage& image);

// Colours of the preferences: red in the low byte, then green, then blue.
inline QRgb ToRgb(Color c) {
  return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline Color FromRgb(QRgb c) {
  return static_cast<Color>(qRed(c)) | static_cast<Color>(qGreen(c)) << 8 |
         static_cast<Color>(qBlue(c)) << 16;
}

// One pixel of a 24-bit picture; reads outside the picture give black.
QRgb PixelAt(const QImage& picture, int x, int y);
void SetPixelAt(QImage& picture, int x, int y, QRgb color);

enum class RasterOp { Copy, And, Or, Xor };

// Combines the source rectangle into the destination rectangle, pixel by pixel. When the two
// sizes differ the source is stretched (nearest pixel). Everything is clipped to both pictures
// and, when `clip` is not null, to `clip` in destination coordinates.
void CopyRect(QImage& dst, const QRect& dstRect, const QImage& src, const QRect& srcRect,
              RasterOp op = RasterOp::Copy, const QRect& clip = QRect());
// Unstretched form: the source rectangle lands with its top-left corner at `at`.
void CopyRect(QImage& dst, QPoint at, const QImage& src, const QRect& srcRect,
              RasterOp op = RasterOp::Copy, const QRect& clip = QRect());

// dst := (dst AND mask) OR src in one pass: how a tile goes onto the board. `srcRect` and
// `maskRect` have the same size; the result lands at `at`, clipped as above.
void MaskedCopy(QImage& dst, QPoint at, const QImage& src, const QRect& srcRect, const QImage& mask,
                QPoint maskAt, const QRect& clip = QRect());

void FillRect(QImage& picture, const QRect& rect, QRgb color);
// Inverts every channel inside the rectangle (XOR with white).
void InvertRect(QImage& picture, const QRect& rect, const QRect& clip = QRect());
// An unfilled rectangle frame `width` pixels thick lying inside `rect`.
void FrameRect(QImage& picture, const QRect& rect, int width, QRgb color,
               const QRect& clip = QRect());

// Recolours the 4-connected area of pixels that have the colour of (x, y).
void FloodFill(QImage& picture, int x, int y, QRgb color);

// Text from the top-left corner of `box` and cut at its edges, in `family` at `points` (96 dots
// per inch), without a background and without smoothing, as small bitmap fonts look.
void DrawText(QImage& picture, const QRect& box, const QString& text, const QString& family,
              int points, QRgb color);

}  // namespace vemori
