// 24-bit picture operations on rows of bytes; QPainter only draws the text.
#include "presentation/picture.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

namespace vemori {

namespace {

// Clip of a destination rectangle against the picture and an optional extra rectangle.
QRect ClipTo(const QImage& dst, const QRect& r, const QRect& clip) {
  QRect c = r & dst.rect();
  // A null clip means no extra limit.
  if (!clip.isNull()) c &= clip;
  return c;
}

template <typename Op>
void CombineBytes(std::uint8_t* d, const std::uint8_t* s, int n, Op op) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, d + i, 8);
    std::memcpy(&b, s + i, 8);
    a = op(a, b);
    std::memcpy(d + i, &a, 8);
  }
  for (; i < n; ++i) d[i] = static_cast<std::uint8_t>(op(std::uint64_t{d[i]}, std::uint64_t{s[i]}));
}

void CombineRow(std::uint8_t* d, const std::uint8_t* s, int bytes, RasterOp op) {
  switch (op) {
    case RasterOp::Copy:
      // memmove is used because the rows may overlap when source and destination share pixels.
      std::memmove(d, s, bytes);
      break;
    case RasterOp::And:
      CombineBytes(d, s, bytes, [](std::uint64_t a, std::uint64_t b) { return a & b; });
      break;
    case RasterOp::Or:
      CombineBytes(d, s, bytes, [](std::uint64_t a, std::uint64_t b) { return a | b; });
      break;
    case RasterOp::Xor:
      CombineBytes(d, s, bytes, [](std::uint64_t a, std::uint64_t b) { return a ^ b; });
      break;
  }
}

std::uint8_t CombineByte(std::uint8_t d, std::uint8_t s, RasterOp op) {
  switch (op) {
    case RasterOp::Copy:
      return s;
    case RasterOp::And:
      return d & s;
    case RasterOp::Or:
      return d | s;
    case RasterOp::Xor:
      return d ^ s;
  }
  return s;
}

}  // namespace

QImage MakePicture(int width, int height) {
  // Negative sizes are clamped to 0, and every new picture starts out black.
  QImage p(std::max(0, width), std::max(0, height), kPictureFormat);
  p.fill(Qt::black);
  return p;
}

QImage ToPicture(const QImage& image) {
  if (image.format() == kPictureFormat) return image;
  return image.convertToFormat(kPictureFormat);
}

// Pixels are 3 bytes each, read as red, green, blue. Points outside the picture read as black, and
// writes outside are ignored.
QRgb PixelAt(const QImage& picture, int x, int y) {
  if (!picture.rect().contains(x, y)) return qRgb(0, 0, 0);
  const std::uint8_t* p = picture.constScanLine(y) + 3 * x;
  return qRgb(p[0], p[1], p[2]);
}

void SetPixelAt(QImage& picture, int x, int y, QRgb color) {
  if (!picture.rect().contains(x, y)) return;
  std::uint8_t* p = picture.scanLine(y) + 3 * x;
  p[0] = static_cast<std::uint8_t>(qRed(color));
  p[1] = static_cast<std::uint8_t>(qGreen(color));
  p[2] = static_cast<std::uint8_t>(qBlue(color));
}

// Clipping the source shifts the destination by the same amount. For example, srcRect (-5, 0, 20,
// 10) on a 100 x 100 source gives s = (0, 0, 15, 10) and shift (5, 0); with at = (10, 10), d
// starts at (15, 10) and sx = 0 + (15 - 10 - 5) = 0.
void CopyRect(QImage& dst, QPoint at, const QImage& src, const QRect& srcRect, RasterOp op,
              const QRect& clip) {
  // Clip the source to its picture, move the destination along, then clip the destination.
  const QRect s = srcRect & src.rect();
  if (s.isEmpty()) return;
  const QPoint shift = s.topLeft() - srcRect.topLeft();
  const QRect d = ClipTo(dst, QRect(at + shift, s.size()), clip);
  if (d.isEmpty()) return;
  const int sx = s.x() + (d.x() - at.x() - shift.x());
  const int sy = s.y() + (d.y() - at.y() - shift.y());
  // The pictures count as the same when they are one object or share their pixel data. The needed
  // piece is then copied first, so that overlapping writes never read pixels this call has already
  // changed.
  const bool samePicture = &dst == &src || dst.constBits() == src.constBits();
  const QImage copy = samePicture ? src.copy(QRect(sx, sy, d.width(), d.height())) : QImage();
  const QImage& from = samePicture ? copy : src;
  const int fx = samePicture ? 0 : sx, fy = samePicture ? 0 : sy;
  for (int row = 0; row < d.height(); ++row)
    CombineRow(dst.scanLine(d.y() + row) + 3 * d.x(), from.constScanLine(fy + row) + 3 * fx,
               3 * d.width(), op);
}

// When the sizes differ, each destination pixel takes the nearest lower source pixel: column
// offset i maps to srcRect.x + i * srcWidth / dstWidth, computed in 64 bits. For example, 46
// destination columns from 23 source columns map column 5 to 5 * 23 / 46 = 2.
void CopyRect(QImage& dst, const QRect& dstRect, const QImage& src, const QRect& srcRect,
              RasterOp op, const QRect& clip) {
  if (dstRect.isEmpty() || srcRect.isEmpty()) return;
  if (dstRect.size() == srcRect.size()) {
    CopyRect(dst, dstRect.topLeft(), src, srcRect, op, clip);
    return;
  }
  const QRect d = ClipTo(dst, dstRect, clip);
  if (d.isEmpty()) return;
  const QImage from = &dst == &src ? src.copy() : src;
  const int dw = dstRect.width(), dh = dstRect.height();
  std::vector<int> columns(d.width());
  for (int i = 0; i < d.width(); ++i)
    columns[i] = srcRect.x() +
                 static_cast<int>(std::int64_t{d.x() - dstRect.x() + i} * srcRect.width() / dw);
  for (int row = d.y(); row <= d.bottom(); ++row) {
    const int sy =
        srcRect.y() + static_cast<int>(std::int64_t{row - dstRect.y()} * srcRect.height() / dh);
    // Rows and columns that fall outside the source picture are skipped, which leaves those
    // destination pixels as they were.
    if (sy < 0 || sy >= from.height()) continue;
    const std::uint8_t* s = from.constScanLine(sy);
    std::uint8_t* p = dst.scanLine(row) + 3 * d.x();
    for (int i = 0; i < d.width(); ++i, p += 3) {
      const int sx = columns[i];
      if (sx < 0 || sx >= from.width()) continue;
      for (int c = 0; c < 3; ++c) p[c] = CombineByte(p[c], s[3 * sx + c], op);
    }
  }
}

void MaskedCopy(QImage& dst, QPoint at, const QImage& src, const QRect& srcRect, const QImage& mask,
                QPoint maskAt, const QRect& clip) {
  // The source is also limited to where the mask lies, once the mask is placed so that maskAt
  // lines up with srcRect's top-left.
  QRect s = srcRect & src.rect() &
            QRect(srcRect.topLeft() + (mask.rect().topLeft() - maskAt), mask.size());
  if (s.isEmpty()) return;
  const QPoint shift = s.topLeft() - srcRect.topLeft();
  const QRect d = ClipTo(dst, QRect(at + shift, s.size()), clip);
  if (d.isEmpty()) return;
  const int ox = d.x() - at.x(), oy = d.y() - at.y();  // offset inside the source rectangle
  const int bytes = 3 * d.width();
  for (int row = 0; row < d.height(); ++row) {
    std::uint8_t* p = dst.scanLine(d.y() + row) + 3 * d.x();
    const std::uint8_t* sp = src.constScanLine(srcRect.y() + oy + row) + 3 * (srcRect.x() + ox);
    const std::uint8_t* mp = mask.constScanLine(maskAt.y() + oy + row) + 3 * (maskAt.x() + ox);
    int i = 0;
    for (; i + 8 <= bytes; i += 8) {
      std::uint64_t a, m, b;
      std::memcpy(&a, p + i, 8);
      std::memcpy(&m, mp + i, 8);
      std::memcpy(&b, sp + i, 8);
      // Each result byte is (destination AND mask) OR source. A mask byte of 0 lets the source
      // replace the destination, and 0xFF keeps the destination under a zero source.
      a = (a & m) | b;
      std::memcpy(p + i, &a, 8);
    }
    for (; i < bytes; ++i) p[i] = static_cast<std::uint8_t>((p[i] & mp[i]) | sp[i]);
  }
}

void FillRect(QImage& picture, const QRect& rect, QRgb color) {
  const QRect r = rect & picture.rect();
  if (r.isEmpty()) return;
  const std::uint8_t px[3] = {static_cast<std::uint8_t>(qRed(color)),
                              static_cast<std::uint8_t>(qGreen(color)),
                              static_cast<std::uint8_t>(qBlue(color))};
  // The first row is filled pixel by pixel, and then copied whole into each following row.
  std::uint8_t* first = picture.scanLine(r.y()) + 3 * r.x();
  for (int i = 0; i < r.width(); ++i) std::memcpy(first + 3 * i, px, 3);
  for (int row = r.y() + 1; row <= r.bottom(); ++row)
    std::memcpy(picture.scanLine(row) + 3 * r.x(), first, 3 * r.width());
}

void InvertRect(QImage& picture, const QRect& rect, const QRect& clip) {
  const QRect r = ClipTo(picture, rect, clip);
  for (int row = r.y(); row <= r.bottom() && !r.isEmpty(); ++row) {
    std::uint8_t* p = picture.scanLine(row) + 3 * r.x();
    for (int i = 0; i < 3 * r.width(); ++i) p[i] = static_cast<std::uint8_t>(~p[i]);
  }
}

void FrameRect(QImage& picture, const QRect& rect, int width, QRgb color, const QRect& clip) {
  if (rect.isEmpty() || width <= 0) return;
  // The border is no thicker than the rectangle's smaller side, so a 5-wide frame on a 3-high
  // rectangle fills it completely.
  const int w = std::min({width, rect.width(), rect.height()});
  const QRect sides[4] = {QRect(rect.x(), rect.y(), rect.width(), w),
                          QRect(rect.x(), rect.bottom() - w + 1, rect.width(), w),
                          QRect(rect.x(), rect.y(), w, rect.height()),
                          QRect(rect.right() - w + 1, rect.y(), w, rect.height())};
  for (const QRect& side : sides) FillRect(picture, clip.isNull() ? side : side & clip, color);
}

void FloodFill(QImage& picture, int x, int y, QRgb color) {
  if (!picture.rect().contains(x, y)) return;
  const QRgb old = PixelAt(picture, x, y);
  // Filling with the colour already there would leave every filled pixel still matching, so the
  // seeds would never run out.
  if ((old & 0xFFFFFF) == (color & 0xFFFFFF)) return;
  // Scanline fill with an explicit stack of seeds: no recursion, whatever the area's shape.
  auto same = [&](int px, int py) {
    return (PixelAt(picture, px, py) & 0xFFFFFF) == (old & 0xFFFFFF);
  };
  std::vector<QPoint> seeds{{x, y}};
  while (!seeds.empty()) {
    const QPoint seed = seeds.back();
    seeds.pop_back();
    // A seed may have been filled by another run before it is popped, so it is checked again here.
    if (!same(seed.x(), seed.y())) continue;
    int left = seed.x(), right = seed.x();
    while (left > 0 && same(left - 1, seed.y())) --left;
    while (right + 1 < picture.width() && same(right + 1, seed.y())) ++right;
    for (int px = left; px <= right; ++px) SetPixelAt(picture, px, seed.y(), color);
    // In the rows above and below, one seed is pushed at the start of each matching run between
    // left and right.
    for (int ny : {seed.y() - 1, seed.y() + 1}) {
      if (ny < 0 || ny >= picture.height()) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool s = same(px, ny);
        if (s && !inRun) seeds.push_back({px, ny});
        inRun = s;
      }
    }
  }
}

void DrawText(QImage& picture, const QRect& box, const QString& text, const QString& family,
              int points, QRgb color) {
  if (text.isEmpty() || picture.isNull()) return;
  QFont font(family);
  // Uses the same point-to-pixel rounding as the panel fonts, with at least 1 pixel. It asks for
  // unsmoothed glyphs, and the clip keeps the text inside `box`.
  font.setPixelSize(std::max(1, (points * 96 + 36) / 72));
  font.setStyleStrategy(QFont::NoAntialias);
  QPainter painter(&picture);
  painter.setFont(font);
  painter.setPen(QColor(color));
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.setClipRect(box);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

}  // namespace vemori
