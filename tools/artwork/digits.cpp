// The ten digits of Hashira's score pop-up: bold golden numerals with a dark red outline, so
// that they read over any background and over the pieces.
#include <QLinearGradient>

#include "artwork.h"
#include "kit.h"

namespace artwork {

QImage PaintScoreDigit(int digit) {
  constexpr int kW = 20, kH = 22;
  QImage img = Canvas(kW, kH);
  QPainter p(&img);
  Prepare(p);
  const QPainterPath glyph = FitText(QString::number(digit), QStringLiteral("DejaVu Sans"),
                                     QFont::Black, false, QRectF(2, 2, kW - 4, kH - 4));
  // A soft shadow to the lower right, then the numeral itself.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawPath(glyph.translated(1.2, 1.2));
  QLinearGradient gold(0, 2, 0, kH - 2);
  gold.setColorAt(0, QColor(0xFF, 0xF6, 0xB0));
  gold.setColorAt(0.45, QColor(0xFF, 0xC8, 0x30));
  gold.setColorAt(1, QColor(0xD8, 0x78, 0x10));
  p.setPen(QPen(QColor(0x70, 0x10, 0x10), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(gold);
  p.drawPath(glyph);
  p.end();
  return img;
}

}  // namespace artwork
