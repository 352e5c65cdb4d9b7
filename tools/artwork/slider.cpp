// Slider's pictures: the board with its nine by nine cells, the panel of the next pieces, the
// selection that inverts the picked piece and the background of the score panel.
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "artwork.h"
#include "kit.h"

namespace artwork {

namespace {

// Dark green felt with a soft light in the middle.
QColor Felt(int x, int y, int w, int h, std::uint32_t seed) {
  const double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
  const double light = 1 - 0.55 * std::sqrt(dx * dx + dy * dy);
  const double weave = 0.9 + 0.2 * Fbm(x / 6.0, y / 6.0, seed, 3);
  const QColor base(0x1E, 0x5A, 0x46);
  const double f = light * weave;
  return QColor::fromRgbF(float(Clamp01(base.redF() * f)), float(Clamp01(base.greenF() * f)),
                          float(Clamp01(base.blueF() * f)));
}

// A lacquered frame around `r`: dark red with a thin gold line inside.
void Frame(QPainter& p, const QRectF& r) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x5A, 0x12, 0x12), 4));
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 6, 6);
  p.setPen(QPen(QColor(0xE6, 0xB8, 0x4A, 220), 1.2));
  p.drawRoundedRect(r.adjusted(5, 5, -5, -5), 4, 4);
}

}  // namespace

QImage PaintSliderGrid() {
  constexpr int kSize = 320;
  QImage img(kSize, kSize, QImage::Format_RGB32);
  Shade(img, [&](int x, int y) { return Felt(x, y, kSize, kSize, 41); });
  QPainter p(&img);
  Prepare(p);
  // Cell (i, j) covers x 32 i - 16 .. 32 i + 15 and y 32 j - 19 .. 32 j + 12: the grid lines
  // run at x = 16 + 32 k and y = 13 + 32 k.
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 9; ++j) {
      const QRectF cell(32 * i - 16 + 1.5, 32 * j - 19 + 1.5, 29, 29);
      QLinearGradient g(cell.topLeft(), cell.bottomRight());
      g.setColorAt(0, QColor(0, 0, 0, 70));
      g.setColorAt(1, QColor(255, 255, 255, 28));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawRoundedRect(cell, 3, 3);
    }
  p.setPen(QPen(QColor(0xC8, 0xE8, 0xD8, 70), 1));
  for (int k = 0; k <= 9; ++k) {
    p.drawLine(QPointF(16 + 32 * k - 0.5, 12.5), QPointF(16 + 32 * k - 0.5, 301.5));
    p.drawLine(QPointF(15.5, 13 + 32 * k - 0.5), QPointF(304.5, 13 + 32 * k - 0.5));
  }
  p.setPen(QPen(QColor(0xE6, 0xB8, 0x4A, 200), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(12, 9, 296, 296), 5, 5);
  p.end();
  Grain(img, 43, 0.015);
  return img;
}

QImage PaintSliderNextPanel() {
  constexpr int kW = 64, kH = 144;
  QImage img(kW, kH, QImage::Format_RGB32);
  Shade(img, [&](int x, int y) { return Felt(x, y, kW, kH, 47); });
  QPainter p(&img);
  Prepare(p);
  Frame(p, QRectF(0, 0, kW, kH));
  // Three hollows where the next pieces lie, their faces at (22, 32 k - 6).
  for (int k = 1; k <= 3; ++k) {
    const QRectF hollow(22 - 1.5, 32 * k - 6 - 1.5, 35, 35);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(hollow, 4, 4);
  }
  p.end();
  Grain(img, 49, 0.015);
  return img;
}

QImage PaintSliderSelection() {
  // White inverts the face under it; the black corners leave the face's rounding alone.
  constexpr int kSize = 32;
  QImage img(kSize, kSize, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(1, 1, kSize - 2, kSize - 2), 5, 5);
  p.end();
  return img;
}

QImage PaintScorePanel() {
  constexpr int kW = 105, kH = 65;
  QImage img(kW, kH, QImage::Format_RGB32);
  const QColor top(0x3A, 0x10, 0x12), bottom(0x16, 0x04, 0x06);
  Shade(img, [&](int x, int y) {
    const double f = 0.92 + 0.16 * Fbm(x / 9.0, y / 9.0, 53, 3);
    const QColor c = Mix(top, bottom, y / double(kH - 1));
    return QColor::fromRgbF(float(Clamp01(c.redF() * f)), float(Clamp01(c.greenF() * f)),
                            float(Clamp01(c.blueF() * f)));
  });
  QPainter p(&img);
  Prepare(p);
  Frame(p, QRectF(0, 0, kW, kH));
  QRadialGradient glow(QPointF(kW / 2.0, kH / 2.0), kW / 2.0);
  glow.setColorAt(0, QColor(0xE6, 0xB8, 0x4A, 40));
  glow.setColorAt(1, QColor(0xE6, 0xB8, 0x4A, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawRect(QRectF(6, 6, kW - 12, kH - 12));
  p.end();
  return img;
}

}  // namespace artwork
