// Paints one mahjong tile face in a given look.
#include "face_painter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace tilesets {

namespace {

// Paints one mahjong face into a new opaque image. PaintFace makes the image and calls Blank,
// which draws the stone background, veins, bevel and outline in pixels and then scales the painter
// so every later drawing works in an 80 by 100 design space. The face number then picks a painter:
// 1–9 characters, 10–18 bamboos, 19–27 dots, 28–31 flowers, 32–35 seasons, 36–38 dragons, 39–42
// winds. Every colour, the flat or shaded choice and the stroke weight come from the Style passed
// down. All painters share one QPainter, so pen and brush carry over between draws unless reset,
// and painters that translate or rotate wrap that in save and restore.
constexpr double kDesignWidth = 80, kDesignHeight = 100;
// Every CJK glyph on the faces, through DrawCjk, is drawn in this family.
const QString kCjkFamily = QStringLiteral("WenQuanYi Micro Hei");

// ---------------------------------------------------------------- text

// The outline of a string at an em size in design units, centred on `centre`.
QPainterPath TextPath(const QString& text, const QString& family, bool bold, double em,
                      QPointF centre) {
  QFont font(family);
  // Glyphs are outlined at a fixed 200 pixels and scaled afterwards, so em can be any design size;
  // em 40 gives a factor of 0.2.
  font.setPixelSize(200);
  font.setBold(bold);
  // addText needs outlines, so outline fonts are preferred over bitmap ones.
  font.setStyleStrategy(QFont::PreferOutline);
  QPainterPath path;
  path.addText(0, 0, font, text);
  path = QTransform::fromScale(em / 200, em / 200).map(path);
  // Centres the bounding box of the ink, not the text origin, so glyphs of different shapes all
  // sit on the same centre point.
  return path.translated(centre - path.boundingRect().center());
}

// Fills a string; `boldness` widens its strokes by an outline in the same colour.
void DrawText(QPainter& p, const QString& text, const QString& family, bool bold, double em,
              QPointF centre, const QColor& colour, double boldness = 0) {
  const QPainterPath path = TextPath(text, family, bold, em, centre);
  p.setBrush(colour);
  // The pen is centred on the outline, so half its width falls outside each stroke and thickens
  // it.
  if (boldness > 0) {
    p.setPen(QPen(colour, boldness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  } else {
    // Without this, a pen left by an earlier painter would outline the glyphs.
    p.setPen(Qt::NoPen);
  }
  p.drawPath(path);
}

void DrawCjk(QPainter& p, const Style& s, const QString& text, double em, QPointF centre,
             const QColor& colour, double boldness) {
  // The family is never bold; thickness comes only from boldness times s.weight, so one style
  // value scales every CJK stroke together.
  DrawText(p, text, kCjkFamily, false, em, centre, colour, boldness * s.weight);
}

QColor Shade(const QColor& c, int factor) {
  // Factors of 100 or more lighten by that percentage (125 gives 1.25 times); below 100 the factor
  // is mirrored for darker, so 80 becomes darker(120), a division by 1.2.
  return factor >= 100 ? c.lighter(factor) : c.darker(200 - factor);
}

// ---------------------------------------------------------------- dots

void Coin(QPainter& p, const Style& s, QPointF c, double r, const QColor& colour) {
  p.setPen(Qt::NoPen);
  // The flat look is three plain concentric discs, colour, paper, colour, at 1, 0.56 and 0.3 of
  // the radius.
  if (s.flat) {
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
    p.setBrush(s.paper);
    p.drawEllipse(c, r * 0.56, r * 0.56);
    p.setBrush(colour);
    p.drawEllipse(c, r * 0.3, r * 0.3);
    return;
  }
  // The gradient's centre is shifted up and left and reaches 1.4 radii, so the rim is lightest at
  // its top left.
  QRadialGradient rim(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
  rim.setColorAt(0, Shade(colour, 125));
  rim.setColorAt(1, Shade(colour, 80));
  p.setBrush(rim);
  p.drawEllipse(c, r, r);
  p.setBrush(s.paper);
  p.drawEllipse(c, r * 0.72, r * 0.72);
  // Eight notches on the rim, the old coin pattern.
  if (r * p.transform().m11() >= 6) {
    for (int k = 0; k < 8; ++k) {
      const double a = k * M_PI / 4;
      p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.86, r * 0.07, r * 0.07);
    }
  }
  // The inner coloured ring with a paper hole in its centre is drawn over the paper disc.
  p.setBrush(colour);
  p.drawEllipse(c, r * 0.52, r * 0.52);
  p.setBrush(s.paper);
  p.drawEllipse(c, r * 0.2, r * 0.2);
}

// The one of dots has its own fixed design centred at (40, 50) instead of an entry in the pattern
// table.
void OneOfDots(QPainter& p, const Style& s) {
  const QPointF c(40, 50);
  p.setPen(Qt::NoPen);
  p.setBrush(s.green);
  p.drawEllipse(c, 30, 30);
  p.setBrush(s.paper);
  p.drawEllipse(c, 26.5, 26.5);
  // A ring of small blue beads.
  p.setBrush(s.blue);
  // Sixteen beads at 22.5 degree steps on a radius of 22.5, between the green ring's inner edge at
  // 26.5 and the red disc at 17.5.
  for (int k = 0; k < 16; ++k) {
    const double a = k * M_PI / 8;
    p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 22.5, 2.6, 2.6);
  }
  // Red flower in the middle.
  p.setBrush(s.red);
  p.drawEllipse(c, 17.5, 17.5);
  p.setBrush(s.paper);
  for (int k = 0; k < 8; ++k) {
    const double a = k * M_PI / 4 + M_PI / 8;
    // Each petal is drawn at (9.5, 0) in a frame turned about the centre, so the ellipse's long
    // axis points outward; save and restore keep the turns from adding up.
    p.save();
    p.translate(c);
    p.rotate(qRadiansToDegrees(a));
    p.drawEllipse(QPointF(9.5, 0), 5.2, 2.3);
    p.restore();
  }
  p.setBrush(s.flat ? s.green : s.gold);
  p.drawEllipse(c, 5.5, 5.5);
  p.setBrush(s.paper);
  p.drawEllipse(c, 2, 2);
}

// A dot's centre in design units and a colour letter, resolved by SuitColour.
struct Placed {
  double x, y;
  char colour;  // r, g, b
};

const QColor& SuitColour(const Style& s, char colour) {
  // Any letter other than 'r' or 'g' gives blue.
  return colour == 'r' ? s.red : colour == 'g' ? s.green : s.blue;
}

void Dots(QPainter& p, const Style& s, int value) {
  // Value 1 never reaches the table, and entries 0 and 1 are empty so the table is indexed by the
  // value itself; callers pass 1 to 9.
  if (value == 1) return OneOfDots(p, s);
  struct Pattern {
    double r;
    std::vector<Placed> dots;
  };
  // Built once on the first call. r is the coin radius shared by every dot of a pattern, smaller
  // as the count grows.
  static const std::array<Pattern, 10> patterns = {{
      {},
      {},
      {15, {{40, 28, 'g'}, {40, 72, 'b'}}},
      {12, {{20, 22, 'b'}, {40, 50, 'r'}, {60, 78, 'g'}}},
      {13.5, {{24, 29, 'b'}, {56, 29, 'g'}, {24, 71, 'g'}, {56, 71, 'b'}}},
      {12, {{21, 24, 'b'}, {59, 24, 'g'}, {40, 50, 'r'}, {21, 76, 'g'}, {59, 76, 'b'}}},
      {11.5,
       {{25, 21, 'g'}, {55, 21, 'g'}, {25, 51, 'r'}, {55, 51, 'r'}, {25, 79, 'r'}, {55, 79, 'r'}}},
      {10,
       {{18, 16, 'g'},
        {40, 27, 'g'},
        {62, 38, 'g'},
        {26, 60, 'r'},
        {54, 60, 'r'},
        {26, 82, 'r'},
        {54, 82, 'r'}}},
      {10.5,
       {{26, 17, 'b'},
        {54, 17, 'b'},
        {26, 39, 'b'},
        {54, 39, 'b'},
        {26, 61, 'b'},
        {54, 61, 'b'},
        {26, 83, 'b'},
        {54, 83, 'b'}}},
      {11,
       {{17, 22, 'b'},
        {40, 22, 'b'},
        {63, 22, 'b'},
        {17, 50, 'r'},
        {40, 50, 'r'},
        {63, 50, 'r'},
        {17, 78, 'g'},
        {40, 78, 'g'},
        {63, 78, 'g'}}},
  }};
  const Pattern& pattern = patterns[value];
  for (const Placed& d : pattern.dots) Coin(p, s, {d.x, d.y}, pattern.r, SuitColour(s, d.colour));
}

// ---------------------------------------------------------------- bamboos

void Stick(QPainter& p, const Style& s, QPointF c, double length, const QColor& colour,
           double angle = 0, double width = 10) {
  // The stick is drawn centred on the origin along the vertical axis, then placed by the translate
  // and turned by angle degrees.
  p.save();
  p.translate(c);
  p.rotate(angle);
  const QRectF body(-width / 2, -length / 2, width, length);
  p.setPen(Qt::NoPen);
  if (s.flat) {
    p.setBrush(colour);
    p.drawRoundedRect(body, width * 0.35, width * 0.35);
    p.setBrush(s.paper);
    // In the flat look, a single paper band across the middle stands for the joint.
    p.drawRect(QRectF(-width / 2, -0.6, width, 1.2));
    // The restore before the early return keeps the painter's save stack balanced.
    p.restore();
    return;
  }
  // Dark at both edges with the light peak 35 percent across, so the cane looks round with light
  // from the left.
  QLinearGradient g(-width / 2, 0, width / 2, 0);
  g.setColorAt(0, Shade(colour, 75));
  g.setColorAt(0.35, Shade(colour, 112));
  g.setColorAt(1, Shade(colour, 70));
  p.setBrush(g);
  // Slim waist between the joints, as a cut cane looks.
  QPainterPath cane;
  // The ends are inset 1.5 and their curves bulge 1.5 beyond, so each cap is domed. A quadratic
  // curve reaches half of its control point's offset, so controls 2 waist inward narrow each side
  // by one waist, 10 percent of the width.
  const double hw = width / 2, hl = length / 2, waist = width * 0.1;
  cane.moveTo(-hw, -hl + 1.5);
  cane.quadTo(-hw + waist * 2, -hl / 2, -hw, 0);
  cane.quadTo(-hw + waist * 2, hl / 2, -hw, hl - 1.5);
  cane.quadTo(0, hl + 1.5, hw, hl - 1.5);
  cane.quadTo(hw - waist * 2, hl / 2, hw, 0);
  cane.quadTo(hw - waist * 2, -hl / 2, hw, -hl + 1.5);
  cane.quadTo(0, -hl - 1.5, -hw, -hl + 1.5);
  p.drawPath(cane);
  // Joints at both ends and in the middle.
  p.setBrush(Shade(colour, 60));
  // Joint ellipses are 8 percent wider than the cane so they stand out past its sides.
  for (double y : {-hl + 2.2, 0.0, hl - 2.2}) p.drawEllipse(QPointF(0, y), hw * 1.08, 1.3);
  // A thin light line down the cane.
  p.setPen(QPen(Shade(colour, 175), width * 0.12, Qt::SolidLine, Qt::RoundCap));
  // The highlight stops 3 units either side of the middle joint so the joint breaks it.
  p.drawLine(QPointF(-hw * 0.3, -hl + 5), QPointF(-hw * 0.3, -3));
  p.drawLine(QPointF(-hw * 0.3, 3), QPointF(-hw * 0.3, hl - 5));
  p.restore();
}

void Bird(QPainter& p, const Style& s) {
  p.setPen(Qt::NoPen);
  // Perch.
  Stick(p, s, {44, 86}, 50, s.green, 90, 6.5);
  // Tail fan hanging down behind the body, each feather with an eye.
  for (int k = 0; k < 4; ++k) {
    // Feathers are drawn before the body so it covers their roots; each turns 20 degrees further
    // about the shared root at (36, 62).
    p.save();
    p.translate(36, 62);
    p.rotate(-12 - k * 20);
    QPainterPath feather;
    feather.moveTo(0, 0);
    feather.cubicTo(-10, -6, -24, -7, -32, -1);
    feather.cubicTo(-24, 5, -10, 5, 0, 0);
    p.setBrush(k % 2 ? s.blue : s.green);
    p.drawPath(feather);
    p.setBrush(s.gold);
    p.drawEllipse(QPointF(-26, -1), 3, 2.6);
    p.setBrush(s.red);
    p.drawEllipse(QPointF(-26, -1), 1.4, 1.3);
    p.restore();
  }
  // Body.
  QPainterPath body;
  body.moveTo(30, 66);
  body.cubicTo(26, 46, 38, 34, 50, 36);
  body.cubicTo(62, 40, 62, 62, 50, 72);
  body.cubicTo(42, 78, 33, 74, 30, 66);
  if (s.flat) {
    p.setBrush(s.green);
  } else {
    QLinearGradient g(30, 40, 60, 72);
    g.setColorAt(0, Shade(s.green, 130));
    g.setColorAt(1, Shade(s.green, 80));
    p.setBrush(g);
  }
  p.drawPath(body);
  // Red breast.
  QPainterPath breast;
  breast.moveTo(50, 37);
  breast.cubicTo(63, 42, 62, 62, 50, 72);
  breast.cubicTo(55, 60, 56, 46, 50, 37);
  p.setBrush(s.red);
  p.drawPath(breast);
  // Wing.
  QPainterPath wing;
  wing.moveTo(36, 50);
  wing.cubicTo(42, 44, 52, 48, 52, 56);
  wing.cubicTo(48, 66, 38, 70, 30, 70);
  wing.cubicTo(34, 64, 34, 56, 36, 50);
  p.setBrush(s.blue);
  p.drawPath(wing);
  p.setPen(QPen(s.paper, 1.1));
  p.drawLine(QPointF(38, 56), QPointF(47, 55));
  p.drawLine(QPointF(36, 61), QPointF(46, 61));
  // The pen is cleared again so the head parts that follow are filled without an outline.
  p.setPen(Qt::NoPen);
  // Head, crest, eye, beak.
  p.setBrush(s.red);
  for (int k = 0; k < 3; ++k) p.drawEllipse(QPointF(48 + k * 3.5, 19 - k * 1.2), 1.8, 4);
  p.setBrush(s.green);
  p.drawEllipse(QPointF(52, 29), 9.5, 9);
  p.setBrush(s.gold);
  QPainterPath beak;
  beak.moveTo(60, 26);
  beak.lineTo(70, 30);
  beak.lineTo(60, 33);
  beak.closeSubpath();
  p.drawPath(beak);
  p.setBrush(s.paper);
  p.drawEllipse(QPointF(55, 27.5), 3, 3);
  p.setBrush(s.ink);
  p.drawEllipse(QPointF(55.6, 27.5), 1.7, 1.7);
  // Legs down to the perch.
  p.setPen(QPen(s.red, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(44, 73), QPointF(42, 83));
  p.drawLine(QPointF(50, 71), QPointF(51, 83));
}

void Bamboos(QPainter& p, const Style& s, int value) {
  const QColor& g = s.green;
  const QColor& b = s.blue;
  const QColor& r = s.red;
  // Values outside 1 to 9 match no case and draw nothing. Layouts use columns at 19, 40, 61 or 27,
  // 53; three-row layouts shorten the sticks from 36 to 26.
  switch (value) {
    case 1:
      return Bird(p, s);
    case 2:
      Stick(p, s, {40, 28}, 36, g);
      Stick(p, s, {40, 72}, 36, b);
      return;
    case 3:
      Stick(p, s, {40, 28}, 36, g);
      Stick(p, s, {27, 72}, 36, b);
      Stick(p, s, {53, 72}, 36, b);
      return;
    case 4:
      Stick(p, s, {27, 28}, 36, g);
      Stick(p, s, {53, 28}, 36, b);
      Stick(p, s, {27, 72}, 36, b);
      Stick(p, s, {53, 72}, 36, g);
      return;
    case 5:
      Stick(p, s, {19, 28}, 36, g);
      Stick(p, s, {61, 28}, 36, b);
      Stick(p, s, {40, 50}, 36, r);
      Stick(p, s, {19, 72}, 36, b);
      Stick(p, s, {61, 72}, 36, g);
      return;
    case 6:
      for (double x : {19.0, 40.0, 61.0}) {
        Stick(p, s, {x, 28}, 36, g);
        Stick(p, s, {x, 72}, 36, b);
      }
      return;
    case 7:
      Stick(p, s, {40, 19}, 26, r);
      for (double x : {19.0, 40.0, 61.0}) {
        Stick(p, s, {x, 50}, 26, g);
        Stick(p, s, {x, 80}, 26, b);
      }
      return;
    case 8:
      // An M above a W.
      Stick(p, s, {13, 28}, 36, g);
      Stick(p, s, {67, 28}, 36, g);
      // The slanted sticks are one unit longer to span the same height when tilted; the angle
      // signs flip between rows to turn the M into a W.
      Stick(p, s, {32, 28}, 37, b, 22);
      Stick(p, s, {48, 28}, 37, b, -22);
      Stick(p, s, {13, 72}, 36, g);
      Stick(p, s, {67, 72}, 36, g);
      Stick(p, s, {32, 72}, 37, b, -22);
      Stick(p, s, {48, 72}, 37, b, 22);
      return;
    case 9:
      for (double y : {19.0, 50.0, 81.0}) {
        Stick(p, s, {19, y}, 26, g);
        Stick(p, s, {40, y}, 26, r);
        Stick(p, s, {61, y}, 26, b);
      }
      return;
  }
}

// ---------------------------------------------------------------- characters

const std::array<QString, 10> kNumerals = {QString(),
                                           QStringLiteral("一"),
                                           QStringLiteral("二"),
                                           QStringLiteral("三"),
                                           QStringLiteral("四"),
                                           QStringLiteral("五"),
                                           QStringLiteral("六"),
                                           QStringLiteral("七"),
                                           QStringLiteral("八"),
                                           QStringLiteral("九")};

void Characters(QPainter& p, const Style& s, int value) {
  // kNumerals has an empty entry 0 so value indexes it directly; the numeral sits above and the
  // red 萬 below.
  DrawCjk(p, s, kNumerals[value], 40, {40, 27}, s.ink, 2.2);
  DrawCjk(p, s, QStringLiteral("萬"), 46, {40, 71}, s.red, 1.0);
}

// ---------------------------------------------------------------- honours

void WhiteDragon(QPainter& p, const Style& s) {
  // With no brush the two rectangles are frames only; both widths scale with s.weight like the CJK
  // strokes.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(s.blue, 4.5 * s.weight, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(QRectF(15, 15, 50, 70));
  p.setPen(QPen(s.blue, 1.6 * s.weight, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(QRectF(22, 22, 36, 56));
}

// ---------------------------------------------------------------- paintings

// A slender leaf from base to tip, bowed to one side.
void Leaf(QPainter& p, QPointF base, QPointF tip, double bulge, const QColor& colour) {
  const QPointF d = tip - base;
  // n is d turned a quarter turn, and u its unit length. A zero-length leaf, base equal to tip,
  // divides by zero.
  const QPointF n(-d.y(), d.x());
  const double len = std::hypot(d.x(), d.y());
  const QPointF u = n / len;
  const QPointF mid = base + d * 0.5;
  QPainterPath leaf;
  leaf.moveTo(base);
  // Quadratic curves reach half their control offset, so the outer edge bows 0.8 bulge from the
  // midline and the return edge 0.1 bulge, making a crescent on the side given by the sign of
  // bulge; bulge 9 gives 7.2 and 0.9.
  leaf.quadTo(mid + u * bulge * 1.6, tip);
  leaf.quadTo(mid + u * bulge * 0.2, base);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(leaf);
}

void Blossom(QPainter& p, const Style& s, QPointF c, double r, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (int k = 0; k < 5; ++k) {
    // Five petals from straight up at 72 degree steps, each a disc of half the radius centred 0.52
    // radii out, so they overlap the centre and reach about 1.02 radii.
    const double a = -M_PI / 2 + k * 2 * M_PI / 5;
    p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.52, r * 0.5, r * 0.5);
  }
  p.setBrush(s.petalYellow);
  p.drawEllipse(c, r * 0.28, r * 0.28);
}

void Branch(QPainter& p, const Style& s, const QPainterPath& path, double width) {
  // Branch paths are open curves, so the brush is cleared to keep them from being filled.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(s.branch, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

void Plum(QPainter& p, const Style& s) {
  QPainterPath main;
  main.moveTo(10, 94);
  main.cubicTo(22, 74, 20, 56, 34, 46);
  main.cubicTo(42, 40, 44, 30, 52, 20);
  // Branches go down first so the blossoms drawn afterwards cover their ends.
  Branch(p, s, main, 4.5);
  QPainterPath twig;
  twig.moveTo(28, 54);
  twig.cubicTo(38, 58, 48, 60, 58, 70);
  Branch(p, s, twig, 2.8);
  Blossom(p, s, {52, 21}, 11, s.petalPink);
  Blossom(p, s, {33, 45}, 10, s.red);
  Blossom(p, s, {58, 68}, 10, s.petalPink);
  Blossom(p, s, {18, 74}, 8, s.red);
  p.setBrush(s.red);
  p.drawEllipse(QPointF(44, 58), 2.6, 2.6);
  p.drawEllipse(QPointF(40, 30), 2.4, 2.4);
}

void Orchid(QPainter& p, const Style& s) {
  const QPointF base(38, 94);
  Leaf(p, base, {8, 46}, 9, s.leaf);
  Leaf(p, base, {66, 56}, -8, s.leafDark);
  Leaf(p, base, {24, 30}, 6, s.leafDark);
  Leaf(p, base, {72, 88}, -6, s.leaf);
  p.setPen(QPen(s.leafDark, 1.5));
  p.setBrush(Qt::NoBrush);
  QPainterPath stem;
  stem.moveTo(40, 92);
  stem.cubicTo(42, 70, 46, 52, 48, 36);
  p.drawPath(stem);
  // Two flowers, each five petals turned from straight up in 72 degree steps; a petal centred 6.5
  // out with a 6.5 half-length starts at the flower's centre.
  for (QPointF c : {QPointF(48, 32), QPointF(33, 56)}) {
    p.setPen(Qt::NoPen);
    p.setBrush(s.petalPurple);
    for (int k = 0; k < 5; ++k) {
      p.save();
      p.translate(c);
      p.rotate(-90 + k * 72);
      p.drawEllipse(QPointF(6.5, 0), 6.5, 2.8);
      p.restore();
    }
    p.setBrush(s.red);
    p.drawEllipse(c, 2.6, 2.6);
  }
}

void Chrysanthemum(QPainter& p, const Style& s) {
  p.setPen(QPen(s.leafDark, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(40, 56), QPointF(38, 94));
  Leaf(p, {38, 78}, {14, 66}, 5, s.leaf);
  Leaf(p, {39, 84}, {64, 74}, -5, s.leaf);
  const QPointF c(40, 36);
  // The darker pen outlines both petal rings; it stays set until the heart is drawn.
  p.setPen(QPen(Shade(s.petalYellow, 70), 0.6));
  p.setBrush(s.petalYellow);
  // 22 long outer petals, then 14 shorter ones in a darker yellow laid over them, the inner ring
  // offset by 8 degrees.
  for (int k = 0; k < 22; ++k) {
    p.save();
    p.translate(c);
    p.rotate(k * 360.0 / 22);
    p.drawEllipse(QPointF(15, 0), 9, 2.6);
    p.restore();
  }
  p.setBrush(Shade(s.petalYellow, 85));
  for (int k = 0; k < 14; ++k) {
    p.save();
    p.translate(c);
    p.rotate(8 + k * 360.0 / 14);
    p.drawEllipse(QPointF(8.5, 0), 6, 2.4);
    p.restore();
  }
  p.setPen(Qt::NoPen);
  p.setBrush(s.red);
  p.drawEllipse(c, 4.5, 4.5);
}

void BambooPlant(QPainter& p, const Style& s) {
  // Each stalk is given as centre x, width and top; both run down to 94.
  for (auto [x, w, top] : {std::tuple{30.0, 6.5, 14.0}, std::tuple{50.0, 5.0, 30.0}}) {
    p.setPen(Qt::NoPen);
    p.setBrush(s.leaf);
    p.drawRoundedRect(QRectF(x - w / 2, top, w, 94 - top), 2, 2);
    p.setBrush(s.leafDark);
    // Nodes every 17 units starting 16 below the top, 1.2 units wider than the stalk so they show
    // at its sides.
    for (double y = top + 16; y < 92; y += 17) p.drawRect(QRectF(x - w / 2 - 0.6, y, w + 1.2, 1.6));
  }
  const QColor& d = s.leafDark;
  Leaf(p, {30, 31}, {8, 40}, 3, d);
  Leaf(p, {30, 31}, {12, 24}, -3, s.leaf);
  Leaf(p, {30, 48}, {10, 58}, 3, d);
  Leaf(p, {50, 47}, {72, 38}, 3, d);
  Leaf(p, {50, 47}, {70, 56}, -3, s.leaf);
  Leaf(p, {50, 64}, {70, 74}, -3, d);
  Leaf(p, {30, 66}, {12, 78}, 3, s.leaf);
}

void Spring(QPainter& p, const Style& s) {
  // Grass and a blossoming tree.
  p.setPen(Qt::NoPen);
  p.setBrush(s.leaf);
  QPainterPath hill;
  hill.moveTo(6, 94);
  hill.cubicTo(20, 78, 52, 78, 74, 94);
  p.drawPath(hill);
  QPainterPath trunk;
  trunk.moveTo(38, 88);
  trunk.cubicTo(40, 70, 34, 58, 38, 44);
  Branch(p, s, trunk, 5);
  QPainterPath limb;
  limb.moveTo(38, 60);
  limb.cubicTo(46, 54, 52, 50, 56, 40);
  Branch(p, s, limb, 3);
  // Six pink ellipses, each 85 percent as tall as wide, make the canopy; small red blossoms are
  // scattered over them.
  for (auto [x, y, r] :
       {std::tuple{26.0, 38.0, 11.0}, std::tuple{40.0, 28.0, 13.0}, std::tuple{56.0, 36.0, 11.0},
        std::tuple{34.0, 48.0, 9.0}, std::tuple{50.0, 48.0, 9.0}, std::tuple{41.0, 40.0, 10.0}}) {
    p.setPen(Qt::NoPen);
    p.setBrush(s.petalPink);
    p.drawEllipse(QPointF(x, y), r, r * 0.85);
  }
  for (QPointF c : {QPointF(24, 34), QPointF(42, 24), QPointF(57, 40), QPointF(36, 50)})
    Blossom(p, s, c, 5, s.red);
}

void Summer(QPainter& p, const Style& s) {
  p.setPen(Qt::NoPen);
  p.setBrush(s.red);
  p.drawEllipse(QPointF(22, 24), 10, 10);
  // Water.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(s.water, 2.2, Qt::SolidLine, Qt::RoundCap));
  for (double y : {82.0, 90.0}) {
    QPainterPath wave;
    wave.moveTo(8, y);
    // Each 16-unit step is two quadratic halves, one with its control 4 above and one 4 below, so
    // the waves rise and fall by 2; four steps span 8 to 72.
    for (double x = 8; x < 72; x += 16)
      wave.quadTo(x + 4, y - 4, x + 8, y), wave.quadTo(x + 12, y + 4, x + 16, y);
    p.drawPath(wave);
  }
  // Lily pad and lotus.
  p.setPen(Qt::NoPen);
  p.setBrush(s.leaf);
  p.drawEllipse(QPointF(50, 76), 20, 6.5);
  p.setPen(QPen(s.leafDark, 2));
  p.drawLine(QPointF(44, 74), QPointF(44, 56));
  p.setPen(Qt::NoPen);
  const QPointF c(44, 50);
  // Five petals fanned 28 degrees apart about a root 6 below c; only the middle one keeps the full
  // pink, the others are darkened to 88.
  for (int k = -2; k <= 2; ++k) {
    p.save();
    p.translate(c + QPointF(0, 6));
    p.rotate(k * 28);
    QPainterPath petal;
    petal.moveTo(0, 0);
    petal.cubicTo(-8, -8, -5, -20, 0, -26);
    petal.cubicTo(5, -20, 8, -8, 0, 0);
    p.setBrush(k == 0 ? s.petalPink : Shade(s.petalPink, 88));
    p.drawPath(petal);
    p.restore();
  }
}

void MapleLeaf(QPainter& p, QPointF c, double r, double angle, const QColor& colour) {
  p.save();
  p.translate(c);
  p.rotate(angle);
  // Five pointed lobes, the middle one longest, on a short stalk.
  for (auto [a, length] : {std::pair{-90.0, 1.0}, std::pair{-38.0, 0.85}, std::pair{-142.0, 0.85},
                           std::pair{18.0, 0.55}, std::pair{162.0, 0.55}}) {
    const double rad = qDegreesToRadians(a);
    const QPointF tip(std::cos(rad) * r * length, std::sin(rad) * r * length);
    Leaf(p, QPointF(0, 0), tip, r * length * 0.36, colour);
    Leaf(p, QPointF(0, 0), tip, -r * length * 0.36, colour);
  }
  p.setPen(QPen(colour, r * 0.12, Qt::SolidLine, Qt::RoundCap));
  // The stalk runs from the centre downward in the leaf's own turned frame.
  p.drawLine(QPointF(0, 0), QPointF(0, r * 0.8));
  p.restore();
}

void Autumn(QPainter& p, const Style& s) {
  p.setPen(Qt::NoPen);
  p.setBrush(s.petalYellow);
  p.drawEllipse(QPointF(50, 30), 15, 15);
  QPainterPath limb;
  limb.moveTo(6, 56);
  limb.cubicTo(22, 52, 34, 60, 48, 58);
  Branch(p, s, limb, 3);
  MapleLeaf(p, {22, 46}, 13, -15, s.red);
  MapleLeaf(p, {46, 68}, 14, 20, Shade(s.petalYellow, 80));
  MapleLeaf(p, {22, 82}, 11, -30, s.red);
  MapleLeaf(p, {62, 88}, 9, 40, s.red);
}

void Snowflake(QPainter& p, QPointF c, double r, const QColor& colour) {
  p.setPen(QPen(colour, 1.3, Qt::SolidLine, Qt::RoundCap));
  // Three lines through the centre, 60 degrees apart, give six arms.
  for (int k = 0; k < 3; ++k) {
    const double a = k * M_PI / 3 + M_PI / 2;
    const QPointF d(std::cos(a) * r, std::sin(a) * r);
    p.drawLine(c - d, c + d);
  }
}

void Winter(QPainter& p, const Style& s) {
  p.setPen(Qt::NoPen);
  p.setBrush(s.branch);
  p.drawRect(QRectF(36.5, 72, 7, 14));
  // Each tier is a triangle with its apex 12 above y and its base 16 below, widening by half as it
  // goes down.
  for (auto [y, half] : {std::tuple{24.0, 13.0}, std::tuple{42.0, 19.0}, std::tuple{60.0, 25.0}}) {
    QPainterPath tier;
    tier.moveTo(40, y - 12);
    tier.lineTo(40 + half, y + 16);
    tier.lineTo(40 - half, y + 16);
    tier.closeSubpath();
    p.setBrush(s.leafDark);
    p.drawPath(tier);
    // Snow on the branches.
    QPainterPath snow;
    snow.moveTo(40, y - 12);
    snow.lineTo(40 + half * 0.55, y + 3.5);
    snow.quadTo(40, y, 40 - half * 0.55, y + 3.5);
    snow.closeSubpath();
    // Snow is pure white when the paper colour equals the face colour; otherwise it takes the
    // paper colour.
    p.setBrush(s.paper == s.faceLight ? QColor(255, 255, 255) : s.paper);
    p.setPen(QPen(s.water, 0.8));
    p.drawPath(snow);
    p.setPen(Qt::NoPen);
  }
  p.setBrush(QColor(255, 255, 255));
  p.setPen(QPen(s.water, 1.2));
  QPainterPath ground;
  ground.moveTo(6, 94);
  ground.cubicTo(20, 82, 60, 82, 74, 94);
  p.drawPath(ground);
  for (auto [x, y, r] : {std::tuple{12.0, 26.0, 4.0}, std::tuple{68.0, 22.0, 3.5},
                         std::tuple{64.0, 50.0, 3.0}, std::tuple{14.0, 56.0, 3.0}})
    Snowflake(p, {x, y}, r, s.water);
}

// The name and number of a flower or season, in the upper right corner.
void Badge(QPainter& p, const Style& s, const QString& name, int number, const QColor& colour,
           bool small) {
  // Small faces get only a larger number; the name glyph is left out.
  if (small) {
    DrawText(p, QString::number(number), QStringLiteral("DejaVu Sans"), true, 20, {69, 12}, colour);
    return;
  }
  DrawText(p, QString::number(number), QStringLiteral("DejaVu Serif"), true, 13, {70, 10}, colour);
  DrawCjk(p, s, name, 13, {70, 24}, colour, 0.5);
}

bool IsSmall(const QPainter& p) {
  // The device width is in pixels, unaffected by the design scale, so any face image narrower than
  // 50 pixels counts as small.
  return p.device()->width() < 50;
}

void Flower(QPainter& p, const Style& s, int index) {
  // Bamboo, plum, chrysanthemum, orchid, numbered as on the classic sets.
  static const std::array<int, 4> numbers = {4, 1, 3, 2};
  static const std::array<QString, 4> names = {QStringLiteral("竹"), QStringLiteral("梅"),
                                               QStringLiteral("菊"), QStringLiteral("蘭")};
  switch (index) {
    case 0:
      BambooPlant(p, s);
      break;
    case 1:
      Plum(p, s);
      break;
    case 2:
      Chrysanthemum(p, s);
      break;
    case 3:
      Orchid(p, s);
      break;
  }
  Badge(p, s, names[index], numbers[index], s.red, IsSmall(p));
}

void Season(QPainter& p, const Style& s, int index) {
  // Winter, spring, summer, autumn.
  static const std::array<int, 4> numbers = {4, 1, 2, 3};
  static const std::array<QString, 4> names = {QStringLiteral("冬"), QStringLiteral("春"),
                                               QStringLiteral("夏"), QStringLiteral("秋")};
  switch (index) {
    case 0:
      Winter(p, s);
      break;
    case 1:
      Spring(p, s);
      break;
    case 2:
      Summer(p, s);
      break;
    case 3:
      Autumn(p, s);
      break;
  }
  Badge(p, s, names[index], numbers[index], s.blue, IsSmall(p));
}

// ---------------------------------------------------------------- face

// Soft cloudy streaks of a stone face, different on every face but the same on
// every run.
void Veins(QPainter& p, const QColor& colour, int face, int width, int height) {
  // The seed depends only on the face number, so each face gets its own veins and the same ones on
  // every run.
  std::uint32_t state = 2654435761u * static_cast<std::uint32_t>(face + 7);
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    // A linear congruential step; its top 24 bits divided by 2 to the 24 give a value in [0, 1).
    return (state >> 8) / double(1u << 24);
  };
  p.save();
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < 4; ++k) {
    QPainterPath vein;
    // Coordinates are in pixels, since Blank reset the transform; each vein starts and ends 10
    // percent beyond the side edges so it crosses the whole face.
    vein.moveTo(-0.1 * width, next() * height);
    vein.cubicTo(next() * width, next() * height, next() * width, next() * height, 1.1 * width,
                 next() * height);
    // Widths range from 4 to 14 percent of the face width.
    p.setPen(QPen(colour, width * (0.04 + 0.1 * next()), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(vein);
  }
  p.restore();
}

void Blank(QPainter& p, const Style& s, int face, int width, int height) {
  // Everything up to the scale at the end works in whole pixels of the image.
  p.resetTransform();
  p.setPen(Qt::NoPen);
  if (s.flat) {
    p.fillRect(0, 0, width, height, s.faceLight);
  } else {
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, s.faceLight);
    g.setColorAt(1, s.faceDark);
    p.fillRect(0, 0, width, height, g);
  }
  if (s.veins.isValid()) Veins(p, s.veins, face, width, height);
  // A 1-pixel outline, then a soft bevel inside it: light on the top, dark on the right.
  p.setRenderHint(QPainter::Antialiasing, false);
  // One bevel pixel per 36 of width, at least one; a 72-pixel face gets 2.
  const int bevel = std::max(1, width / 36);
  for (int i = 0; i < bevel; ++i) {
    // Ring i is inset by i: top and left rows light, right and bottom rows dark.
    p.fillRect(1 + i, 1 + i, width - 2 - 2 * i, 1, s.bevelLight);
    p.fillRect(1 + i, 1 + i, 1, height - 2 - 2 * i, s.bevelLight);
    p.fillRect(width - 2 - i, 1 + i, 1, height - 2 - 2 * i, s.bevelDark);
    p.fillRect(1 + i, height - 2 - i, width - 2 - 2 * i, 1, s.bevelDark);
  }
  p.setPen(s.edge);
  p.setBrush(Qt::NoBrush);
  // A drawRect of width - 1 by height - 1 with this pen covers exactly the outermost pixel ring.
  p.drawRect(0, 0, width - 1, height - 1);
  p.setRenderHint(QPainter::Antialiasing, true);
  // From here all painters work in the 80 by 100 design space; a 40 by 50 image gives a scale of
  // 0.5 both ways, and other proportions stretch the design.
  p.scale(width / kDesignWidth, height / kDesignHeight);
}

}  // namespace

QImage PaintFace(const Style& s, int face, int width, int height) {
  // RGB32 has no alpha; Blank fills every pixel before anything else is drawn.
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  Blank(p, s, face, width, height);
  // Faces above 42 match no branch and keep only the blank stone.
  if (face >= 1 && face <= 9) {
    Characters(p, s, face);
  } else if (face <= 18) {
    Bamboos(p, s, face - 9);
  } else if (face <= 27) {
    Dots(p, s, face - 18);
  } else if (face <= 31) {
    Flower(p, s, face - 28);
  } else if (face <= 35) {
    Season(p, s, face - 32);
  } else if (face == 36) {
    DrawCjk(p, s, QStringLiteral("中"), 66, {40, 50}, s.red, 2.0);
  } else if (face == 37) {
    DrawCjk(p, s, QStringLiteral("發"), 62, {40, 50}, s.green, 1.2);
  } else if (face == 38) {
    WhiteDragon(p, s);
  } else if (face <= 42) {
    static const std::array<QString, 4> winds = {QStringLiteral("北"), QStringLiteral("南"),
                                                 QStringLiteral("東"), QStringLiteral("西")};
    DrawCjk(p, s, winds[face - 39], 60, {40, 50}, s.ink, 1.6);
  }
  return image;
}

}  // namespace tilesets
