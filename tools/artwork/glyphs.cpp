// Toolbar glyphs and the pointing-hand cursor.
//
// Glyphs are designed on a 100 x 100 grid and scaled to the pixel size, so the
// same drawing serves 32 px buttons and the smaller menu pictures. They share
// one look: rounded shapes, a soft gradient with a gloss, a dark outline.
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <map>

#include "artwork.h"
#include "kit.h"

namespace artwork {

namespace {

// The dark colour shared by every outline here: glossy shapes, lettering, tile edges, bars and the
// hint glyph's rays.
const QColor kInk(0x1E, 0x22, 0x30);
// Design units are scaled with the drawing, so at 32 px (a scale of 0.32) this outline is about
// 1.9 pixels wide.
constexpr double kLine = 6.0;  // outline width in design units

// Every glyph's fill passes through here, so all of them share kInk and kLine; only the base
// colour and the shine vary.
Gloss Glossy(const QColor& base, double shine = 0.55) {
  return {base, kInk, kLine, shine};
}

QPainterPath Circle(QPointF c, double r) {
  QPainterPath path;
  path.addEllipse(c, r, r);
  return path;
}

QPainterPath RoundRect(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// White lettering inside a round button.
void Lettered(QPainter& p, const QString& text, double height) {
  // Both round-button letterings and the About glyph's letter use this two-pass drawing.
  const QPainterPath path =
      TextPath(text, QStringLiteral("DejaVu Sans"), QFont::Black, false, QPointF(50, 52), height);
  // Two passes: the first draws a thick ink stroke with a white fill, the second draws the same
  // path with no pen. That second fill covers the inner half of the stroke, so the outline shows
  // only outside the letter and the letter keeps its full width.
  p.setPen(QPen(kInk, kLine * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.drawPath(path);
}

// A small tile seen from the front with its thickness to the lower left.
void SmallTile(QPainter& p, const QRectF& face, double depth, const QColor& dot) {
  // The thickness is the face shifted left and down by depth and drawn first, so the ivory face
  // drawn after covers all of it but a strip on the lower left. For NewGlyph, face (24,20) with
  // depth 9 puts the side at (15,29).
  p.setPen(QPen(kInk, kLine * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0x2E, 0x9B, 0x62));
  p.drawRoundedRect(face.translated(-depth, depth), 7, 7);
  QLinearGradient ivory(face.topLeft(), face.bottomRight());
  ivory.setColorAt(0, QColor(0xFF, 0xFD, 0xF4));
  ivory.setColorAt(1, QColor(0xE8, 0xDB, 0xB8));
  p.setBrush(ivory);
  p.drawRoundedRect(face, 7, 7);
  // A default QColor is invalid and leaves the tile blank. The dot's radius follows the face
  // width: 44 units give about 11.4.
  if (dot.isValid()) {
    const double r = face.width() * 0.26;
    GlossyShape(p, Circle(face.center(), r), {dot, kInk, kLine * 0.6, 0.5});
  }
}

void NewGlyph(QPainter& p) {
  SmallTile(p, QRectF(24, 20, 44, 62), 9, QColor(0xE0, 0x30, 0x30));
  // The star is drawn after the tile, so it overlaps the tile's upper right corner.
  GlossyShape(p, Star(QPointF(72, 24), 24, 8, 4, -90), Glossy(QColor(0xFF, 0xD0, 0x2A), 0.7));
}

void BackGlyph(QPainter& p) {
  QPainterPath line;
  line.moveTo(80, 84);
  line.cubicTo(92, 46, 66, 22, 38, 32);
  // The curved shaft and the head are united before shading, so they get one outline and one
  // gradient with no line across the joint.
  QPainterPath arrow = Stroked(line, 17).united(ArrowHead(QPointF(9, 48), 152, 34, 44));
  GlossyShape(p, arrow, Glossy(QColor(0x2F, 0x80, 0xE8)));
}

void HintGlyph(QPainter& p) {
  // Rays first, so that the bulb sits on them.
  p.setPen(QPen(kInk, kLine + 7, Qt::SolidLine, Qt::RoundCap));
  // Each row is x1, y1, x2, y2. Each ray is drawn twice: in ink 13 units wide, then in yellow 7
  // wide, leaving a 3-unit dark border on each side.
  const double rays[][4] = {
      {50, 4, 50, 8}, {12, 22, 17, 26}, {88, 22, 83, 26}, {6, 52, 11, 50}, {94, 52, 89, 50}};
  for (const auto& r : rays) p.drawLine(QPointF(r[0], r[1]), QPointF(r[2], r[3]));
  p.setPen(QPen(QColor(0xFF, 0xE0, 0x50), 7, Qt::SolidLine, Qt::RoundCap));
  for (const auto& r : rays) p.drawLine(QPointF(r[0], r[1]), QPointF(r[2], r[3]));

  QPainterPath neck;
  neck.moveTo(34, 60);
  neck.lineTo(66, 60);
  neck.lineTo(61, 74);
  neck.lineTo(39, 74);
  neck.closeSubpath();
  // Uniting the round glass with the trapezoid neck gives the bulb a single outline.
  const QPainterPath glass = Circle(QPointF(50, 42), 28).united(neck);
  GlossyShape(p, glass, Glossy(QColor(0xFF, 0xD6, 0x2E), 0.8));
  // The filament.
  p.setPen(QPen(QColor(0xC0, 0x6A, 0x00), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The filament path is left open; with no brush it is only stroked and never filled as a closed
  // shape.
  p.setBrush(Qt::NoBrush);
  QPainterPath wire;
  wire.moveTo(42, 66);
  wire.lineTo(42, 50);
  wire.lineTo(47, 44);
  wire.lineTo(53, 50);
  wire.lineTo(58, 44);
  wire.lineTo(58, 66);
  p.drawPath(wire);
  // The screw base starts at y 72, above the neck's bottom at 74, and is drawn after it, so it
  // hides that edge.
  GlossyShape(p, RoundRect(QRectF(37, 72, 26, 20), 6), Glossy(QColor(0x9A, 0xA4, 0xB4), 0.4));
  p.setPen(QPen(kInk, 3.5));
  p.drawLine(QPointF(39, 79), QPointF(61, 79));
  p.drawLine(QPointF(39, 85), QPointF(61, 85));
}

void ShuffleGlyph(QPainter& p) {
  QPainterPath down;
  down.moveTo(8, 28);
  down.cubicTo(40, 28, 46, 72, 72, 72);
  QPainterPath up;
  up.moveTo(8, 72);
  up.cubicTo(40, 72, 46, 28, 72, 28);
  const QPainterPath a = Stroked(up, 14, Qt::RoundCap).united(ArrowHead({96, 28}, 0, 28, 40));
  const QPainterPath b = Stroked(down, 14, Qt::RoundCap).united(ArrowHead({96, 72}, 0, 28, 40));
  // The orange arrow is drawn second, so it lies on top where the two curves cross.
  GlossyShape(p, a, Glossy(QColor(0x34, 0xB8, 0x4C)));
  GlossyShape(p, b, Glossy(QColor(0xF5, 0x8A, 0x1F)));
}

void PauseGlyph(QPainter& p) {
  GlossyShape(p, Circle(QPointF(50, 50), 44), Glossy(QColor(0x2A, 0x6E, 0xE0)));
  p.setPen(QPen(kInk, kLine * 0.8));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(30, 28, 14, 44), 5, 5);
  p.drawRoundedRect(QRectF(56, 28, 14, 44), 5, 5);
}

void PlayGlyph(QPainter& p) {
  GlossyShape(p, Circle(QPointF(50, 50), 44), Glossy(QColor(0x2B, 0xA8, 0x3E)));
  // A three-sided polygon. Uniting it with its own 8-unit stroke grows it by about 4 units all
  // round, and the round-joined pen then softens its points.
  QPainterPath tri = Polygon(QPointF(55, 50), 25, 3, 0);
  tri = Stroked(tri, 8).united(tri);
  p.setPen(QPen(kInk, kLine * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(tri);
}

void MusicGlyph(QPainter& p) {
  QTransform tilt;
  QPainterPath heads;
  for (QPointF c : {QPointF(28, 76), QPointF(72, 66)}) {
    QPainterPath head;
    head.addEllipse(QPointF(0, 0), 17, 12);
    // Translating and then rotating maps each point by rotating it about the origin first and
    // moving it after. Each head therefore turns about its own centre before it reaches c.
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(-22);
    heads = heads.united(t.map(head));
  }
  QPainterPath stems =
      RoundRect(QRectF(37, 22, 9, 54), 3).united(RoundRect(QRectF(81, 12, 9, 54), 3));
  QPainterPath beam;
  beam.moveTo(37, 18);
  beam.lineTo(90, 6);
  beam.lineTo(90, 24);
  beam.lineTo(37, 36);
  beam.closeSubpath();
  // The beam is grown by its 4-unit stroke the same way as the play triangle, so its thin ends do
  // not vanish at small sizes.
  const QPainterPath notes = heads.united(stems).united(Stroked(beam, 4).united(beam));
  GlossyShape(p, notes, Glossy(QColor(0x8E, 0x44, 0xD6), 0.6));
}

void LayoutGlyph(QPainter& p) {
  // The upper tile is drawn last, so it lies over the two lower ones.
  SmallTile(p, QRectF(53, 44, 34, 46), 7, QColor(0x2A, 0x6E, 0xE0));
  SmallTile(p, QRectF(19, 44, 34, 46), 7, QColor(0x2F, 0xA8, 0x44));
  SmallTile(p, QRectF(42, 12, 34, 46), 7, QColor(0xE0, 0x30, 0x30));
}

void HelpGlyph(QPainter& p) {
  GlossyShape(p, Circle(QPointF(50, 50), 44), Glossy(QColor(0xF2, 0x8C, 0x1A)));
  Lettered(p, QStringLiteral("?"), 58);
}

void AboutGlyph(QPainter& p) {
  // A speech bubble, so that it reads apart from the help button.
  QPainterPath tail;
  tail.moveTo(22, 70);
  tail.lineTo(10, 94);
  tail.lineTo(44, 80);
  tail.closeSubpath();
  QPainterPath bubble;
  bubble.addEllipse(QPointF(52, 46), 44, 40);
  GlossyShape(p, bubble.united(tail), Glossy(QColor(0x16, 0xA8, 0xB8)));
  // This is the two-pass lettering of Lettered, but in a serif face and centred on the bubble's
  // middle rather than at (50,52).
  const QPainterPath i = TextPath(QStringLiteral("i"), QStringLiteral("DejaVu Serif"), QFont::Black,
                                  false, QPointF(52, 46), 56);
  p.setPen(QPen(kInk, kLine * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(i);
  p.setPen(Qt::NoPen);
  p.drawPath(i);
}

void HallGlyph(QPainter& p) {
  const QColor gold(0xF4, 0xB9, 0x1E);
  // Handles.
  QPainterPath handles;
  handles.addEllipse(QPointF(20, 32), 14, 15);
  handles.addEllipse(QPointF(80, 32), 14, 15);
  // Only the stroke of the ellipses is kept, so the handles are hollow rings. The cup is drawn
  // later and covers their inner halves.
  const QPainterPath rings = Stroked(handles, 8);
  GlossyShape(p, rings, Glossy(gold, 0.3));
  // Base and stem.
  GlossyShape(p, RoundRect(QRectF(26, 80, 48, 14), 4), Glossy(QColor(0x8A, 0x55, 0x2A), 0.4));
  // The stem (y 58..84) lies between the base and the cup, which reaches down to 64. It is drawn
  // before the cup so that the cup covers its top.
  GlossyShape(p, RoundRect(QRectF(43, 58, 14, 26), 3), Glossy(gold, 0.3));
  // The cup.
  QPainterPath cup;
  cup.moveTo(20, 10);
  cup.lineTo(80, 10);
  cup.cubicTo(80, 46, 68, 64, 50, 64);
  cup.cubicTo(32, 64, 20, 46, 20, 10);
  cup.closeSubpath();
  GlossyShape(p, cup, Glossy(gold, 0.75));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xF6, 0xC8));
  p.drawPath(Star(QPointF(50, 33), 13, 5.5, 5));
}

void ExitGlyph(QPainter& p) {
  // Door frame with the dark opening, the door swung open towards us.
  GlossyShape(p, RoundRect(QRectF(10, 6, 50, 88), 5), Glossy(QColor(0x9A, 0x62, 0x32), 0.3));
  p.setPen(QPen(kInk, kLine * 0.7));
  p.setBrush(QColor(0x2A, 0x1C, 0x30));
  p.drawRect(QRectF(18, 14, 34, 80));
  // The leaf is hinged on the frame's left edge at x 18. Its far edge (y 22..92) is shorter than
  // its hinge side (14..94), which makes it look turned towards the viewer.
  QPainterPath leaf;
  leaf.moveTo(18, 14);
  leaf.lineTo(38, 22);
  leaf.lineTo(38, 92);
  leaf.lineTo(18, 94);
  leaf.closeSubpath();
  GlossyShape(p, leaf, Glossy(QColor(0xC8, 0x84, 0x48), 0.35));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(33, 58), 3.5, 3.5);
  // The way out.
  QPainterPath shaft;
  shaft.moveTo(50, 52);
  shaft.lineTo(76, 52);
  // FlatCap ends the shaft square at both ends instead of rounding it.
  const QPainterPath arrow = Stroked(shaft, 16, Qt::FlatCap).united(ArrowHead({98, 52}, 0, 28, 44));
  GlossyShape(p, arrow, Glossy(QColor(0xE8, 0x3C, 0x32)));
}

// Built once, on first use. Its keys must be the names GlyphNames returns, because PaintGlyph
// looks them up with at().
const std::map<QString, std::function<void(QPainter&)>>& Glyphs() {
  static const std::map<QString, std::function<void(QPainter&)>> glyphs = {
      {QStringLiteral("new"), NewGlyph},     {QStringLiteral("back"), BackGlyph},
      {QStringLiteral("hint"), HintGlyph},   {QStringLiteral("shuffle"), ShuffleGlyph},
      {QStringLiteral("pause"), PauseGlyph}, {QStringLiteral("play"), PlayGlyph},
      {QStringLiteral("music"), MusicGlyph}, {QStringLiteral("layout"), LayoutGlyph},
      {QStringLiteral("help"), HelpGlyph},   {QStringLiteral("about"), AboutGlyph},
      {QStringLiteral("hall"), HallGlyph},   {QStringLiteral("exit"), ExitGlyph},
  };
  return glyphs;
}

}  // namespace

// This list is kept apart from the map because std::map iterates in sorted order, and this list
// keeps the toolbar's order.
std::vector<QString> GlyphNames() {
  return {QStringLiteral("new"),     QStringLiteral("back"),   QStringLiteral("hint"),
          QStringLiteral("shuffle"), QStringLiteral("pause"),  QStringLiteral("play"),
          QStringLiteral("music"),   QStringLiteral("layout"), QStringLiteral("help"),
          QStringLiteral("about"),   QStringLiteral("hall"),   QStringLiteral("exit")};
}

QImage PaintGlyph(const QString& name, int size) {
  QImage img = Canvas(size, size);
  QPainter p(&img);
  Prepare(p);
  // 100 design units fill the image: a size of 32 gives a scale of 0.32. An unknown name makes
  // at() throw std::out_of_range.
  p.scale(size / 100.0, size / 100.0);
  Glyphs().at(name)(p);
  p.end();
  return img;
}

// ---------------------------------------------------------------- hand

QPoint HandHotSpot() {
  // The raised pointing finger spans x 9.3..15.1 and starts at y 0.7, so (12,1) sits at the middle
  // of its tip.
  return QPoint(12, 1);
}

QImage PaintHand(bool pressed) {
  QImage img = Canvas(32, 32);
  QPainter p(&img);
  Prepare(p);
  const QColor glove = pressed ? QColor(0xDD, 0xD6, 0xC8) : QColor(0xFF, 0xFF, 0xFF);
  const QColor shadow = pressed ? QColor(0xB0, 0xA6, 0x94) : QColor(0xD8, 0xD4, 0xCC);
  const QPen outline(QColor(0x10, 0x10, 0x18), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

  // Each part's gradient runs across that part's own bounding box, so each piece is lit from its
  // own top left and gets its own outline.
  auto part = [&](const QPainterPath& path) {
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, glove);
    g.setColorAt(1, shadow);
    p.setPen(outline);
    p.setBrush(g);
    p.drawPath(path);
  };
  auto rounded = [](double x, double y, double w, double h, double r) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
  };

  // Thumb, palm, the three folded fingers, the pointing finger, the cuff.
  {
    // The thumb is built centred on the origin, then turned -50 degrees and placed at (7.5, 20.5).
    QPainterPath thumb = rounded(-3, -2.8, 10, 5.6, 2.8);
    QTransform t;
    t.translate(7.5, 20.5);
    t.rotate(-50);
    part(t.map(thumb));
  }
  part(rounded(8.5, 12.5, 16.5, 15.5, 5));
  // The folded fingers are drawn from right to left, so each one overlaps its right-hand
  // neighbour. All three lie over the palm's top edge.
  part(rounded(21.5, 15.5, 4.5, 7.5, 2.2));
  part(rounded(18, 14, 4.5, 7.5, 2.2));
  part(rounded(14.5, 13, 4.5, 7.5, 2.2));
  if (pressed) {
    // The finger pushes down: shorter, its tip bent towards us.
    part(rounded(9.3, 5.5, 5.8, 13.5, 2.9));
    p.setPen(QPen(QColor(0x10, 0x10, 0x18, 150), 0.9));
    p.drawLine(QPointF(10.3, 9.6), QPointF(14.1, 9.6));
  } else {
    part(rounded(9.3, 0.7, 5.8, 18, 2.9));
    p.setPen(QPen(QColor(0x10, 0x10, 0x18, 120), 0.8));
    p.drawLine(QPointF(10.4, 7.5), QPointF(14.0, 7.5));
  }
  // The cuff comes last, starting at y 26.5 above the palm's bottom at 28, so it covers the palm's
  // lower edge.
  part(rounded(10, 26.5, 13.5, 4.8, 1.5));
  p.setPen(QPen(QColor(0x10, 0x10, 0x18, 110), 0.8));
  p.drawLine(QPointF(11.2, 28.9), QPointF(22.3, 28.9));
  p.end();
  return img;
}

}  // namespace artwork
