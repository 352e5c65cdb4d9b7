// Backdrops: the toolbar strip, the Hall of Fame panel, the sky and the
// violet silk behind the About box and the help window.
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "artwork.h"
#include "kit.h"

namespace artwork {

QImage PaintToolbarBack() {
  // A brushed silver-lavender strip. Every feature repeats every 64 pixels
  // across, so the strip tiles without a seam.
  constexpr int kW = 64, kH = 33;
  QImage img(kW, kH, QImage::Format_RGB32);
  const QColor top(0xF4, 0xF3, 0xFB), middle(0xDF, 0xDE, 0xEE), bottom(0xC4, 0xC3, 0xDA);
  Shade(img, [&](int x, int y) {
    const double t = y / double(kH - 1);
    QColor c = t < 0.5 ? Mix(top, middle, t * 2) : Mix(middle, bottom, (t - 0.5) * 2);
    // Fine brushing along the strip and a slow wave.
    const double brush = (ValueNoise(x / 16.0, y * 1.3, 7, kW / 16, 0) - 0.5) * 0.035;
    const double wave = 0.012 * std::sin(2 * kPi * (x / double(kW) + y / 66.0));
    const double f = 1 + brush + wave;
    return QColor::fromRgbF(float(Clamp01(c.redF() * f)), float(Clamp01(c.greenF() * f)),
                            float(Clamp01(c.blueF() * f)));
  });
  QPainter p(&img);
  p.setPen(QColor(255, 255, 255));
  p.drawLine(0, 0, kW - 1, 0);
  p.setPen(QColor(0x9C, 0x9A, 0xB8));
  p.drawLine(0, kH - 1, kW - 1, kH - 1);
  // A small lozenge every 64 pixels, barely there.
  Prepare(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x80, 0x7C, 0xB0, 34));
  p.drawPath(Polygon(QPointF(32, 16.5), 5, 4, 0));
  p.end();
  return img;
}

QImage PaintHallPanel() {
  // Deep indigo lacquer with a faint gold lattice. Everything repeats every
  // 472 pixels downwards (the noise and the pattern both divide it), so the
  // bottom row runs on into the top row when the panel is stacked.
  constexpr int kW = 92, kH = 472, kStep = 59;  // 472 = 8 x 59
  QImage img(kW, kH, QImage::Format_RGB32);
  const QColor edge(0x10, 0x08, 0x2A), centre(0x2A, 0x16, 0x58);
  Shade(img, [&](int x, int y) {
    const double across = std::abs((x + 0.5) / kW - 0.5) * 2;  // 0 centre .. 1 edges
    QColor c = Mix(centre, edge, std::pow(across, 1.6));
    // Lacquer: slow clouds of depth and a fine vertical sheen.
    const double cloud = Fbm(x / 23.0, y / 59.0, 31, 3, 0, kH / 59);
    const double sheen = ValueNoise(x / 3.0, y / 118.0, 5, 0, kH / 118);
    const double f = 0.86 + 0.28 * cloud + 0.05 * (sheen - 0.5);
    return QColor::fromRgbF(float(Clamp01(c.redF() * f)), float(Clamp01(c.greenF() * f)),
                            float(Clamp01(c.blueF() * f)));
  });
  QPainter p(&img);
  Prepare(p);
  const QColor gold(0xE6, 0xB8, 0x4A);

  // Lattice of thin diagonal lines, faint enough for text to stay clear.
  p.setPen(QPen(QColor(gold.red(), gold.green(), gold.blue(), 30), 1));
  for (int k = -8; k <= 16; ++k) {
    const double y0 = k * kStep;
    p.drawLine(QPointF(8, y0), QPointF(84, y0 + 76));
    p.drawLine(QPointF(84, y0), QPointF(8, y0 + 76));
  }
  // Gold borders, double at each side, with a bead every step.
  for (double x : {2.5, 89.5}) {
    p.setPen(QPen(QColor(gold.red(), gold.green(), gold.blue(), 200), 1.2));
    p.drawLine(QPointF(x, -1), QPointF(x, kH + 1));
  }
  for (double x : {5.5, 86.5}) {
    p.setPen(QPen(QColor(gold.red(), gold.green(), gold.blue(), 90), 0.8));
    p.drawLine(QPointF(x, -1), QPointF(x, kH + 1));
  }
  for (int k = 0; k <= kH / kStep; ++k) {
    const double y = k * kStep + kStep / 2.0;
    for (double x : {4.0, 88.0}) {
      QRadialGradient bead(QPointF(x - 0.6, y - 0.8), 3);
      bead.setColorAt(0, QColor(0xFF, 0xF0, 0xB0));
      bead.setColorAt(1, gold.darker(140));
      p.setPen(Qt::NoPen);
      p.setBrush(bead);
      p.drawPath(Polygon(QPointF(x, y), 3.2, 4, 0));
    }
  }
  p.end();
  Grain(img, 472, 0.02);
  return img;
}

QImage PaintClouds() {
  constexpr int kSize = 400;
  QImage img(kSize, kSize, QImage::Format_RGB32);
  const QColor skyTop(0x4E, 0x8F, 0xD8), skyLow(0xC6, 0xE2, 0xFA);
  const QColor white(0xFF, 0xFF, 0xFF), grey(0xC2, 0xCC, 0xDA);
  Shade(img, [&](int x, int y) {
    const double t = y / double(kSize - 1);
    const QColor sky = Mix(skyTop, skyLow, std::pow(t, 0.8));
    // Clouds: noise stretched sideways, more of them low in the sky.
    // The noise lattice is turned a little so that its rows do not show.
    const double nx = (x * 0.94 + y * 0.34) / 105.0, ny = (y * 0.94 - x * 0.34) / 60.0;
    const double n = Fbm(nx, ny, 1234, 5);
    const double density = n + 0.22 * t - 0.1;
    const double cover = SmoothStep(0.40, 0.70, density);
    // The underside of a cloud is a little grey: compare with the noise above.
    const double above = Fbm(nx + 0.04, ny - 0.11, 1234, 5) + 0.22 * t - 0.1;
    const double shade = Clamp01((density - above) * 6 + 0.35);
    const QColor cloud = Mix(white, grey, shade * 0.7);
    return Mix(sky, cloud, cover * 0.93);
  });
  Grain(img, 77, 0.012);
  return img;
}

QImage PaintViolet() {
  constexpr int kW = 430, kH = 460;
  QImage img(kW, kH, QImage::Format_RGB32);
  const QColor dark(0x3C, 0x1C, 0x6C), mid(0x7A, 0x4A, 0xB8), light(0xB4, 0x8E, 0xE2);
  Shade(img, [&](int x, int y) {
    const double u = x / double(kW), v = y / double(kH);
    // A diagonal light with silk folds running across it.
    double t = 0.62 - 0.55 * (u * 0.45 + v * 0.55) + 0.35 * std::exp(-std::pow((u - v) * 2.2, 2));
    const double fold = std::sin((u * 3.0 + v * 1.6) * 2 * kPi + 2.5 * Fbm(u * 3, v * 3, 9, 3));
    t += 0.07 * fold;
    t = Clamp01(t);
    return t < 0.5 ? Mix(dark, mid, t * 2) : Mix(mid, light, (t - 0.5) * 2);
  });
  Grain(img, 99, 0.015);
  return img;
}

}  // namespace artwork
