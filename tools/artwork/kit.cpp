// Shared brushes of the artwork generator.
#include "kit.h"

#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "face_painter.h"
#include "styles.h"

namespace artwork {

// ---------------------------------------------------------------- numbers

double Hash01(int x, int y, std::uint32_t seed) {
  // Mixes the seed, x and y into one 32-bit word with multiplies, a rotate and xor-shifts. All of
  // it is unsigned arithmetic, so overflow wraps and is well defined, and the same three inputs
  // always give the same result.
  std::uint32_t h = seed * 0x9E3779B1u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // Keeps the low 24 bits and divides by 2^24, so the result lies in 0 up to, but never reaching,
  // 1; the largest value is 16777215/16777216.
  return (h & 0xFFFFFF) / double(0x1000000);
}

namespace {

// Folds a lattice index into 0..period-1. C++ % keeps the sign of the dividend, so -1 with period
// 4 gives -1, and the correction turns it into 3. A period of zero or less leaves the index as it
// is, which is how the non-repeating default works.
int Wrap(int i, int period) {
  if (period <= 0) return i;
  i %= period;
  return i < 0 ? i + period : i;
}

// The curve 3t²−2t³ gives 0 at 0, 0.5 at 0.5 and 1 at 1, with zero slope at both ends, so blends
// show no creases at cell borders.
double Smooth(double t) {
  return t * t * (3 - 2 * t);
}

}  // namespace

// Blends four hashed lattice corners bilinearly, with the fractions eased by Smooth. For example,
// x = 2.25 gives ix = 2 and fx = Smooth(0.25) = 0.15625. The corners are wrapped before hashing,
// so x and x+periodX read the same corners and the noise tiles.
double ValueNoise(double x, double y, std::uint32_t seed, int periodX, int periodY) {
  // floor rather than truncation, so negative coordinates fall into the cell on their left: -0.5
  // gives cell -1 with fraction 0.5.
  const int ix = int(std::floor(x)), iy = int(std::floor(y));
  const double fx = Smooth(x - ix), fy = Smooth(y - iy);
  const int x0 = Wrap(ix, periodX), x1 = Wrap(ix + 1, periodX);
  const int y0 = Wrap(iy, periodY), y1 = Wrap(iy + 1, periodY);
  const double a = Hash01(x0, y0, seed), b = Hash01(x1, y0, seed);
  const double c = Hash01(x0, y1, seed), d = Hash01(x1, y1, seed);
  const double top = a + (b - a) * fx, bottom = c + (d - c) * fx;
  return top + (bottom - top) * fy;
}

// Each octave doubles the frequency and halves the amplitude. Dividing by the summed amplitudes
// (1+0.5+0.25 = 1.75 for three octaves) keeps the result in 0..1, like a single ValueNoise.
double Fbm(double x, double y, std::uint32_t seed, int octaves, int periodX, int periodY) {
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    // Each octave gets its own seed, so the octaves are not scaled copies of one another.
    sum += amp * ValueNoise(x, y, seed + 101u * o, periodX, periodY);
    norm += amp;
    amp *= 0.5;
    x *= 2;
    y *= 2;
    // The periods double along with the coordinates, so every octave still repeats after the same
    // distance in the caller's units; a zero period stays zero.
    periodX *= 2;
    periodY *= 2;
  }
  return sum / norm;
}

double Clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}

// Maps v from the range e0..e1 onto 0..1, clamps it, then eases it. For example, e0 = 0.2, e1 =
// 0.6 and v = 0.4 give 0.5, which stays 0.5. Swapping the edges gives a falling ramp.
double SmoothStep(double e0, double e1, double v) {
  return Smooth(Clamp01((v - e0) / (e1 - e0)));
}

// Blends every channel, alpha included, in floating point; t is clamped first, so t = 1.5 returns
// exactly b.
QColor Mix(const QColor& a, const QColor& b, double t) {
  t = Clamp01(t);
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t),
                          float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// ---------------------------------------------------------------- images

QImage Canvas(int width, int height) {
  // QPainter draws fastest onto premultiplied ARGB. The fill is needed because a freshly made
  // QImage holds uninitialised pixels.
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// Writes straight into each scan line. QColor::rgb() forces alpha to 255, so the image ends up
// opaque whatever alpha colourAt returns. The QRgb cast relies on a 32-bit format such as the one
// Canvas makes.
void Shade(QImage& img, const std::function<QColor(int, int)>& colourAt) {
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) line[x] = colourAt(x, y).rgb();
  }
}

// Multiplies each pixel's colour channels by a hashed factor between 1−strength and 1+strength and
// leaves alpha unchanged. For example, strength 0.04 and hash 0.75 give 1.02. The same seed gives
// the same grain.
void Grain(QImage& img, std::uint32_t seed, double strength) {
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const double f = 1 + (Hash01(x, y, seed) - 0.5) * 2 * strength;
      const QRgb c = line[x];
      // Rounds the scaled channel and clamps it to 0..255, so brightening a near-white channel
      // cannot wrap round to dark.
      auto ch = [f](int v) { return std::clamp(int(std::lround(v * f)), 0, 255); };
      line[x] = qRgba(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)), qAlpha(c));
    }
  }
}

void Prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::TextAntialiasing);
}

// ---------------------------------------------------------------- shapes

void GlossyShape(QPainter& p, const QPainterPath& shape, const Gloss& g) {
  // The fill gradient runs across the bounding box from the top-left corner to the bottom-right:
  // lighter, then base at 45%, then darker.
  const QRectF r = shape.boundingRect();
  QLinearGradient fill(r.topLeft(), r.bottomRight());
  fill.setColorAt(0, g.base.lighter(140));
  fill.setColorAt(0.45, g.base);
  fill.setColorAt(1, g.base.darker(145));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(shape);
  // The shine is clipped to the shape and drawn as a radial gradient in an ellipse that pokes out
  // above the box, so only the upper part is lit. save/restore removes the clip again before the
  // outline is stroked.
  if (g.shine > 0) {
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    QRectF glossBox(r.left() - r.width() * 0.1, r.top() - r.height() * 0.35, r.width() * 1.05,
                    r.height() * 0.8);
    QRadialGradient shine(glossBox.center() + QPointF(-r.width() * 0.1, r.height() * 0.1),
                          glossBox.width() * 0.55);
    // shine scales the alpha at the centre and at 70% of the radius; with shine 0.6 these come to
    // 153 and 66.
    shine.setColorAt(0, QColor(255, 255, 255, int(255 * g.shine)));
    shine.setColorAt(0.7, QColor(255, 255, 255, int(110 * g.shine)));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(glossBox);
    p.restore();
  }
  // The outline is stroked last so it lies over both the fill and the gloss.
  if (g.outlineWidth > 0) {
    // A default-constructed (invalid) outline colour falls back to the base darkened to a third of
    // its brightness.
    const QColor outline = g.outline.isValid() ? g.outline : g.base.darker(300);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, g.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);
  }
}

// Turns a centre line into a filled area of the given width, with round joins. simplified() merges
// the overlapping parts of the stroke into one outline, so the result can be united or filled
// without holes.
QPainterPath Stroked(const QPainterPath& centreLine, double width, Qt::PenCapStyle cap) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(cap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(centreLine).simplified();
}

// 0° points right and 90° points down because Qt's y axis grows downwards; side is dir turned by
// 90°. The base of the triangle sits length behind the tip and is width across.
QPainterPath ArrowHead(QPointF tip, double angleDeg, double length, double width) {
  const double a = angleDeg * kPi / 180;
  const QPointF dir(std::cos(a), std::sin(a)), side(-dir.y(), dir.x());
  const QPointF base = tip - dir * length;
  QPainterPath path;
  path.moveTo(tip);
  path.lineTo(base + side * (width / 2));
  path.lineTo(base - side * (width / 2));
  path.closeSubpath();
  return path;
}

// Alternates the outer and inner radius over 2·points vertices spaced 180/points degrees apart; 5
// points give 10 vertices 36° apart. The default rotation of −90 puts the first tip straight up.
QPainterPath Star(QPointF centre, double outer, double inner, int points, double rotationDeg) {
  QPainterPath path;
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 ? inner : outer;
    const double a = (rotationDeg + 180.0 * i / points) * kPi / 180;
    const QPointF pt = centre + QPointF(std::cos(a), std::sin(a)) * r;
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

// Places corners vertices 360/corners degrees apart on a circle. With the default −90 the first
// corner is at the top, so a triangle stands on a flat base.
QPainterPath Polygon(QPointF centre, double radius, int corners, double rotationDeg) {
  QPainterPath path;
  for (int i = 0; i < corners; ++i) {
    const double a = (rotationDeg + 360.0 * i / corners) * kPi / 180;
    const QPointF pt = centre + QPointF(std::cos(a), std::sin(a)) * radius;
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

// Two mirrored cubic curves run from the bottom tip, 0.42·s below c, up to the dip 0.22·s above c
// and back again.
QPainterPath Heart(QPointF c, double s) {
  QPainterPath path;
  path.moveTo(c.x(), c.y() + 0.42 * s);
  path.cubicTo(c.x() - 0.62 * s, c.y() - 0.02 * s, c.x() - 0.42 * s, c.y() - 0.55 * s, c.x(),
               c.y() - 0.22 * s);
  path.cubicTo(c.x() + 0.42 * s, c.y() - 0.55 * s, c.x() + 0.62 * s, c.y() - 0.02 * s, c.x(),
               c.y() + 0.42 * s);
  path.closeSubpath();
  return path;
}

QPainterPath TextPath(const QString& text, const QString& family, int weight, bool italic,
                      QPointF centre, double height) {
  QFont font(family);
  // Builds the text at a fixed 400-pixel size so the outline has fine detail, then scales it. The
  // scale comes from the ink box, not from font metrics.
  font.setPixelSize(400);
  font.setWeight(QFont::Weight(weight));
  font.setItalic(italic);
  font.setStyleStrategy(QFont::PreferOutline);
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  // For example, ink 280 units high and a requested height of 28 give k = 0.1.
  const double k = height / box.height();
  path = QTransform::fromScale(k, k).map(path);
  // The path is re-centred after scaling, so the baseline origin that addText uses plays no part
  // in the result.
  return path.translated(centre - path.boundingRect().center());
}

// Builds the text at the box height, measures its width and shrinks it only when it is too wide. A
// 200×40 box with a probe 400 wide gives a height of 40·0.5 = 20; text narrower than the box keeps
// the full height.
QPainterPath FitText(const QString& text, const QString& family, int weight, bool italic,
                     const QRectF& box) {
  const QPainterPath probe = TextPath(text, family, weight, italic, box.center(), box.height());
  const QRectF b = probe.boundingRect();
  const double height = box.height() * std::min(1.0, box.width() / b.width());
  return TextPath(text, family, weight, italic, box.center(), height);
}

// ---------------------------------------------------------------- tiles

namespace {

const QColor kJade(0x2E, 0x8B, 0x5E);
const QColor kIvorySide(0xDC, 0xCB, 0xA2);
const QColor kTileOutline(0x3A, 0x30, 0x22);

}  // namespace

void DrawTile(QPainter& p, const QRectF& face, double depth, int faceNumber, TileLook look) {
  // The corner radius is 12% of the face width, but never less than 1 pixel.
  const double radius = std::max(1.0, face.width() * 0.12);
  p.save();
  p.setPen(Qt::NoPen);
  // The body: slices from the back to the face, jade first, then ivory.
  const int slices = std::max(2, int(std::ceil(depth * 2)));
  // Slices are drawn from the farthest to the nearest, each shifted left and down by d, so nearer
  // slices cover farther ones.
  for (int i = slices; i >= 1; --i) {
    const double d = depth * i / slices;
    // The rear half of the thickness is jade and the front half ivory; face down swaps the two and
    // darkens the jade.
    const bool back = d > depth * 0.5;
    QColor c = back ? kJade : kIvorySide;
    if (look == kFaceDown) c = back ? kIvorySide : kJade.darker(115);
    // Farther slices are darker: the farthest gets darker(118), and nearer ones approach
    // darker(100), which leaves the colour unchanged.
    p.setBrush(c.darker(100 + int(18.0 * i / slices)));
    p.drawRoundedRect(face.translated(-d, d), radius, radius);
  }
  // A dark rim around the whole body.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0, 110), std::max(0.6, face.width() / 40)));
  // The rim strokes the union of the face, its rear copy and a hull joining them, so one pen
  // follows the outline of the whole tile instead of two separate rectangles.
  QPainterPath body;
  body.addRoundedRect(face, radius, radius);
  body.addRoundedRect(face.translated(-depth, depth), radius, radius);
  QPainterPath hull;
  hull.moveTo(face.topLeft() + QPointF(radius * 0.3, 0));
  hull.lineTo(face.topLeft() + QPointF(-depth, depth));
  hull.lineTo(face.bottomRight() + QPointF(-depth, depth));
  hull.lineTo(face.bottomRight() + QPointF(0, -radius * 0.3));
  hull.lineTo(face.topRight());
  hull.closeSubpath();
  body = body.united(hull).simplified();
  p.drawPath(body);

  // The face.
  QPainterPath facePath;
  facePath.addRoundedRect(face, radius, radius);
  if (look == kFaceDown) {
    QLinearGradient g(face.topLeft(), face.bottomRight());
    g.setColorAt(0, QColor(0x4F, 0xB5, 0x84));
    g.setColorAt(1, QColor(0x1E, 0x6B, 0x47));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(facePath);
    // A small lattice flower in the middle of the back.
    const QPointF c = face.center();
    const double s = face.width() * 0.22;
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawPath(Polygon(c, s, 4, 0));
    p.setBrush(QColor(255, 236, 170, 120));
    p.drawEllipse(c, s * 0.35, s * 0.35);
  } else {
    // The face picture is rendered at the face's own pixel size, at least 4×5, then drawn into the
    // face and clipped to its rounded corners.
    const int w = std::max(4, int(std::lround(face.width())));
    const int h = std::max(5, int(std::lround(face.height())));
    // A function-local static: the style is built on the first call and reused for every later
    // tile.
    static const tilesets::Style style = tilesets::IvoryStyle();
    const QImage img = tilesets::PaintFace(style, faceNumber, w, h);
    p.save();
    p.setClipPath(facePath);
    p.drawImage(face, img);
    if (look == kHighlighted) p.fillRect(face, QColor(255, 214, 40, 95));
    p.restore();
  }
  // The face outline comes last so that its rounded edge covers the border of the picture.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kTileOutline, std::max(0.6, face.width() / 30)));
  p.drawPath(facePath);
  p.restore();
}

// ---------------------------------------------------------------- pieces

QColor PieceColour(int kind) {
  // Kind 7 and every value outside 1..6 fall through to the default.
  switch (kind) {
    case 1:
      return QColor(0xE5, 0x2B, 0x2B);  // red
    case 2:
      return QColor(0x21, 0x62, 0xE0);  // blue
    case 3:
      return QColor(0x2F, 0xB0, 0x44);  // green
    case 4:
      return QColor(0xF7, 0xC5, 0x1B);  // yellow
    case 5:
      return QColor(0xB0, 0x6E, 0xF0);  // lilac, lighter than the blue for eyes that mix them
    case 6:
      return QColor(0x14, 0xC4, 0xC8);  // cyan
    default:
      return QColor(0xF5, 0xF2, 0xFF);  // the joker: pearl white
  }
}

namespace {

// The outline of piece `kind` in the unit box 0..1.
QPainterPath PieceShape(int kind) {
  QPainterPath path;
  const QPointF c(0.5, 0.5);
  switch (kind) {
    case 1:  // heart
      path = Heart(QPointF(0.5, 0.56), 1.0);
      path = Stroked(path, 0.08).united(path);
      break;
    case 2:  // square
      path.addRoundedRect(QRectF(0.1, 0.1, 0.8, 0.8), 0.14, 0.14);
      break;
    case 3: {  // triangle with soft corners
      QPainterPath tri = Polygon(QPointF(0.5, 0.58), 0.5, 3);
      path = Stroked(tri, 0.1).united(tri);
      break;
    }
    case 4: {  // hexagon
      QPainterPath hex = Polygon(c, 0.46, 6, 0);
      path = Stroked(hex, 0.06).united(hex);
      break;
    }
    case 5: {  // diamond
      QPainterPath dia;
      dia.moveTo(0.5, 0.04);
      dia.lineTo(0.9, 0.5);
      dia.lineTo(0.5, 0.96);
      dia.lineTo(0.1, 0.5);
      dia.closeSubpath();
      path = Stroked(dia, 0.06).united(dia);
      break;
    }
    case 6: {  // a plus, its arms rounded
      QPainterPath plus;
      plus.addRoundedRect(QRectF(0.33, 0.06, 0.34, 0.88), 0.1, 0.1);
      QPainterPath bar;
      bar.addRoundedRect(QRectF(0.06, 0.33, 0.88, 0.34), 0.1, 0.1);
      path = plus.united(bar);
      break;
    }
    default:  // the joker: a fat star
      path = Star(QPointF(0.5, 0.53), 0.5, 0.26, 5);
      path = Stroked(path, 0.08).united(path);
      break;
  }
  return path;
}

}  // namespace

// Maps the unit shape into box by translating and then scaling. If depth is positive it draws the
// side first, then the face over it.
void DrawPiece(QPainter& p, const QRectF& box, int kind, double depth) {
  QTransform unit;
  unit.translate(box.left(), box.top());
  unit.scale(box.width(), box.height());
  const QPainterPath shape = unit.map(PieceShape(kind));
  const QColor base = PieceColour(kind);
  const double outline = std::max(0.8, box.width() / 26);
  p.save();
  if (depth > 0) {
    // The side of the piece, stepping from the back towards the face.
    const QColor side = kind == 7 ? QColor(0xB0, 0x90, 0x40) : base.darker(190);
    const int steps = std::max(2, int(std::ceil(depth * 2)));
    p.setPen(Qt::NoPen);
    for (int i = steps; i >= 1; --i) {
      const double d = depth * i / steps;
      // Integer division truncates: with 4 steps, i = 4 gives darker(125) and i = 1 gives
      // darker(106).
      p.setBrush(side.darker(100 + 25 * i / steps));
      p.drawPath(shape.translated(-d, d));
    }
    p.setPen(QPen(QColor(0, 0, 0, 150), outline * 0.8));
    p.setBrush(Qt::NoBrush);
    // Outlines the farthest copy so the back edge of the side stays readable.
    p.drawPath(shape.translated(-depth, depth));
  }
  if (kind == 7) {
    // The joker shines in every colour.
    QConicalGradient rainbow(shape.boundingRect().center(), 90);
    // The stops at 0..6 cycle colours 1..6, and i = 6 gives 6 % 6 + 1 = 1 again, so the sweep ends
    // where it began and shows no seam.
    for (int i = 0; i <= 6; ++i) rainbow.setColorAt(i / 6.0, PieceColour(i % 6 + 1).lighter(125));
    p.setPen(Qt::NoPen);
    p.setBrush(rainbow);
    p.drawPath(shape);
    QRadialGradient pearl(shape.boundingRect().center(), box.width() * 0.32);
    pearl.setColorAt(0, QColor(255, 255, 255, 255));
    pearl.setColorAt(0.55, QColor(255, 255, 255, 170));
    pearl.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(pearl);
    p.drawPath(shape);
    // The base is fully transparent, so this call adds only the gloss and the brown outline on top
    // of the rainbow and pearl layers.
    GlossyShape(p, shape, {QColor(0, 0, 0, 0), QColor(0x7A, 0x52, 0x10), outline * 1.1, 0.5});
  } else {
    GlossyShape(p, shape, {base, base.darker(260), outline, 0.6});
    // A small bright spark: the light source is at the top right.
    const QRectF b = shape.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    // The spark sits 66% across and 30% down the shape's bounding box, with a radius of 6% of the
    // box width.
    p.drawEllipse(QPointF(b.left() + b.width() * 0.66, b.top() + b.height() * 0.3),
                  box.width() * 0.06, box.width() * 0.06);
  }
  p.restore();
}

}  // namespace artwork
