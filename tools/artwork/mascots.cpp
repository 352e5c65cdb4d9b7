// The decorative pictures of the Hall of Fame panel: two friendly mascots in
// nineteen moods. Set 'a' is a young tile player in a red kimono, set 'b' a
// panda in a red neckerchief. Both sets share one table of poses, so picture n
// means the same mood in either set.
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "artwork.h"
#include "kit.h"

namespace artwork {

namespace {

// The size of every mascot picture in pixels; all the fixed coordinates below are in this 92×166
// space.
constexpr int kW = 92, kH = 166;

enum class Eyes { Open, Happy, Wink, Wide };
enum class Mouth { Smile, Grin, Flat, Oh, Wavy };
enum class Brows { Normal, Raised, Worried, Think };
enum class Hand { Open, Fist, Peace, Thumb };

// An arm as offsets from its shoulder.
struct Arm {
  // elbow is the control point of a quadratic curve from the shoulder to the hand, so the arm
  // bends towards it without passing through it.
  QPointF elbow, hand;
  Hand kind = Hand::Open;
};

// The extras are single bits, so a pose can combine several; DrawExtras and PaintMascot test them
// with &.
enum Extra : unsigned {
  kSparkles = 1,
  kConfetti = 2,
  kNotes = 4,
  kSweat = 8,
  kQuestion = 16,
  kHearts = 32,
  kStars = 64,
  kTile = 128,
  kTrophy = 256,
  kWaveRight = 512,
  kWaveLeft = 1024,
  kClap = 2048,
};

struct Pose {
  Eyes eyes;
  Mouth mouth;
  Brows brows;
  Arm left, right;
  unsigned extras;
  double lift;  // a jump, in pixels
  double tilt;  // of the head, in degrees
};

// Offsets are in pixels with y growing downwards, so a negative hand y raises the arm; each L/R
// pair mirrors its x values.
const Arm kDownL{{-5, 14}, {-7, 28}, Hand::Fist};
const Arm kDownR{{5, 14}, {7, 28}, Hand::Fist};
const Arm kUpL{{-12, -12}, {-17, -30}, Hand::Open};
const Arm kUpR{{12, -12}, {17, -30}, Hand::Open};
const Arm kUpFistL{{-12, -12}, {-16, -30}, Hand::Fist};
const Arm kUpFistR{{12, -12}, {16, -30}, Hand::Fist};
const Arm kWaveR{{15, -4}, {19, -26}, Hand::Open};
const Arm kWaveL{{-15, -4}, {-19, -26}, Hand::Open};
// The hand lies left of and above the right shoulder, which brings the fist under the chin.
const Arm kChinR{{8, 18}, {-7, -5}, Hand::Fist};
const Arm kPeaceR{{15, -3}, {17, -24}, Hand::Peace};
const Arm kThumbR{{9, 15}, {7, 1}, Hand::Thumb};
const Arm kClaspL{{-3, 16}, {11, 13}, Hand::Fist};
const Arm kClaspR{{3, 16}, {-11, 13}, Hand::Fist};
const Arm kCheekL{{-11, 10}, {-5, -17}, Hand::Open};
const Arm kCheekR{{11, 10}, {5, -17}, Hand::Open};
const Arm kHoldL{{-5, 16}, {6, 11}, Hand::Fist};
const Arm kHoldR{{5, 16}, {-6, 11}, Hand::Fist};
const Arm kPumpR{{14, -8}, {12, -30}, Hand::Fist};

// Pictures 1, 4, 7 and 10 also greet a finished game; 5 and 11 are the
// worried ones; 4, 8 and 10 the calm, thinking ones; 2 and 12 wave.
const Pose kPoses[19] = {
    {Eyes::Open, Mouth::Smile, Brows::Normal, kDownL, kDownR, 0, 0, 0},
    {Eyes::Happy, Mouth::Grin, Brows::Raised, kUpL, kUpR, kConfetti, 3, 0},
    {Eyes::Open, Mouth::Grin, Brows::Normal, kDownL, kWaveR, kWaveRight, 0, -6},
    {Eyes::Happy, Mouth::Grin, Brows::Raised, kHoldL, kHoldR, kTile | kSparkles, 0, 4},
    {Eyes::Open, Mouth::Smile, Brows::Normal, kDownL, kThumbR, kSparkles, 0, 3},
    {Eyes::Open, Mouth::Wavy, Brows::Worried, kClaspL, kClaspR, kSweat, 0, -4},
    {Eyes::Wink, Mouth::Grin, Brows::Normal, kDownL, kPeaceR, kStars, 0, -5},
    {Eyes::Happy, Mouth::Grin, Brows::Raised, kUpFistL, kUpFistR, kStars | kConfetti, 7, 0},
    {Eyes::Open, Mouth::Flat, Brows::Think, kDownL, kChinR, kQuestion, 0, 7},
    {Eyes::Happy, Mouth::Grin, Brows::Raised, kClaspL, kClaspR, kClap | kSparkles, 0, 0},
    {Eyes::Open, Mouth::Smile, Brows::Normal, kHoldL, kHoldR, kTrophy | kSparkles, 0, -3},
    {Eyes::Wide, Mouth::Oh, Brows::Worried, kCheekL, kCheekR, kSweat, 0, 0},
    {Eyes::Wink, Mouth::Smile, Brows::Normal, kWaveL, kDownR, kWaveLeft, 0, 6},
    {Eyes::Happy, Mouth::Grin, Brows::Raised, kDownL, kPumpR, kStars, 2, -4},
    {Eyes::Wink, Mouth::Grin, Brows::Normal, kHoldL, kHoldR, kTile | kHearts, 0, -4},
    {Eyes::Happy, Mouth::Smile, Brows::Normal, kClaspL, kClaspR, kHearts, 0, 5},
    {Eyes::Open, Mouth::Grin, Brows::Raised, kUpL, kUpR, kNotes, 3, 0},
    {Eyes::Happy, Mouth::Grin, Brows::Normal, kDownL, kPeaceR, kSparkles, 0, 5},
    {Eyes::Happy, Mouth::Grin, Brows::Raised, kUpFistL, kUpFistR, kConfetti | kStars, 5, -3},
};

// The looks of the two mascots.
struct Look {
  // panda picks the drawing routines and many of the sizes and colours used by the shared helpers.
  bool panda;
  QColor ink;     // outlines
  QColor skin;    // hands and face
  QColor sleeve;  // arms
  QPointF shoulderL, shoulderR;
  QPointF headCentre;
  double armWidth;
};

const Look kGirl{false,
                 QColor(0x3A, 0x22, 0x18),
                 QColor(0xFF, 0xE2, 0xCC),
                 QColor(0xD8, 0x33, 0x45),
                 {33, 83},
                 {59, 83},
                 {46, 48},
                 10};
const Look kPanda{true,
                  QColor(0x14, 0x14, 0x1A),
                  QColor(0x2C, 0x2C, 0x34),
                  QColor(0x2C, 0x2C, 0x34),
                  {25, 92},
                  {67, 92},
                  {46, 50},
                  12};

QPen Outline(const Look& look, double width = 1.4) {
  return QPen(look.ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Fills path with a gradient running from light at the top left to dark at the bottom right of its
// bounds, and outlines it in ink at width.
void Fill(QPainter& p, const Look& look, const QPainterPath& path, const QColor& light,
          const QColor& dark, double width = 1.4) {
  const QRectF r = path.boundingRect();
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, light);
  g.setColorAt(1, dark);
  p.setPen(Outline(look, width));
  p.setBrush(g);
  p.drawPath(path);
}

QPainterPath Ellipse(QPointF c, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(c, rx, ry);
  return path;
}

// ---------------------------------------------------------------- arms

// A limb drawn as a thick stroke with an outline: first the dark pen a little
// wider, then the colour.
void Limb(QPainter& p, const Look& look, const QPainterPath& line, double width,
          const QColor& colour) {
  // Drawing the ink pen 2.6 wider first, then the colour along the same path, leaves a 1.3-pixel
  // ink border on each side.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(look.ink, width + 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(line);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(line);
}

// Fingers are drawn before the palm, so the palm disc covers their roots.
void DrawHand(QPainter& p, const Look& look, QPointF at, double angleDeg, Hand kind) {
  const double a = angleDeg * kPi / 180;
  const QPointF dir(std::cos(a), std::sin(a));
  const QColor skin = look.skin;
  // offsetDeg turns a finger away from the arm's direction, so the fingers follow the hand however
  // the arm points.
  auto finger = [&](double offsetDeg, double length, double width = 2.6) {
    const double b = (angleDeg + offsetDeg) * kPi / 180;
    QPainterPath f;
    f.moveTo(at);
    f.lineTo(at + QPointF(std::cos(b), std::sin(b)) * length);
    Limb(p, look, f, width, skin);
  };
  const double r = look.panda ? 5.6 : 4.4;
  switch (kind) {
    case Hand::Open:
      // Four fingers fan out from −50° to 32° around the arm direction, and the thumb sits at
      // −95°.
      for (double o : {-50.0, -18.0, 8.0, 32.0}) finger(o, r + 3.2, look.panda ? 3.4 : 2.4);
      finger(-95, r + 1.5, look.panda ? 3.6 : 2.6);
      break;
    case Hand::Peace:
      finger(-12, r + 6.5, 2.6);
      finger(12, r + 6.5, 2.6);
      break;
    case Hand::Thumb: {
      QPainterPath f;
      f.moveTo(at);
      // The thumb always points straight up, whatever the direction of the arm.
      f.lineTo(at + QPointF(0, -(r + 5)));
      Limb(p, look, f, 3, skin);
      break;
    }
    case Hand::Fist:
      break;
  }
  // The highlight is set back along the arm and towards the top left, which gives the palm a light
  // from above.
  QRadialGradient g(at - dir * 1.2 + QPointF(-1, -1), r * 1.4);
  g.setColorAt(0, look.panda ? skin.lighter(160) : skin.lighter(104));
  g.setColorAt(1, look.panda ? skin : skin.darker(112));
  p.setPen(Outline(look, 1.3));
  p.setBrush(g);
  p.drawEllipse(at, r, r);
  // A closed girl's hand gets a short crease line; the panda's dark paws get none.
  if (kind != Hand::Open && !look.panda) {
    p.setPen(QPen(look.ink, 0.8));
    p.drawLine(at + QPointF(-r * 0.5, -r * 0.1), at + QPointF(r * 0.5, -r * 0.1));
  }
}

void DrawArm(QPainter& p, const Look& look, QPointF shoulder, const Arm& arm) {
  const QPointF elbow = shoulder + arm.elbow, hand = shoulder + arm.hand;
  QPainterPath line;
  line.moveTo(shoulder);
  line.quadTo(elbow, hand);
  // The girl's sleeve stops 20% of the way back from the hand towards the elbow, leaving the wrist
  // bare; the panda's sleeve runs all the way to the paw.
  const QPointF wrist = hand + (elbow - hand) * (look.panda ? 0.0 : 0.2);
  QPainterPath sleeve;
  sleeve.moveTo(shoulder);
  sleeve.quadTo(elbow, wrist);
  Limb(p, look, sleeve, look.armWidth, look.sleeve);
  if (!look.panda) {
    // The white cuff of the under-kimono.
    p.setPen(QPen(QColor(0xFF, 0xF6, 0xEA), 2.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF d = wrist - elbow;
    const double len = std::hypot(d.x(), d.y());
    // n is the unit normal to the sleeve's last direction, so the cuff lies across the sleeve and
    // is armWidth−2 long.
    const QPointF n(-d.y() / len, d.x() / len);
    p.drawLine(wrist + n * (look.armWidth / 2 - 1), wrist - n * (look.armWidth / 2 - 1));
  }
  // A quadratic curve ends heading from its control point to its end point, so hand − elbow gives
  // the exact direction in which the arm arrives at the hand.
  const QPointF d = hand - elbow;
  DrawHand(p, look, hand, std::atan2(d.y(), d.x()) * 180 / kPi, arm.kind);
}

// ---------------------------------------------------------------- faces

void DrawEye(QPainter& p, const Look& look, QPointF c, Eyes eyes, bool left) {
  // A wink keeps the left eye open and draws the right eye as the closed happy arc.
  const Eyes e =
      (eyes == Eyes::Wink && !left) ? Eyes::Happy : (eyes == Eyes::Wink ? Eyes::Open : eyes);
  // Panda eyes sit on black patches, so the closed arc is drawn in white.
  const QColor lineColour = look.panda ? QColor(0xFF, 0xFF, 0xFF) : look.ink;
  if (e == Eyes::Happy) {
    QPainterPath arc;
    arc.moveTo(c + QPointF(-4, 1.5));
    arc.quadTo(c + QPointF(0, -4.5), c + QPointF(4, 1.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lineColour, 1.9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    return;
  }
  const double rx = look.panda ? 3.4 : 4.2, ry = look.panda ? 3.6 : 5.6;
  const double grow = e == Eyes::Wide ? 1.12 : 1.0;
  if (look.panda) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, rx * grow, ry * grow);
    p.setBrush(QColor(0x20, 0x14, 0x10));
    // A wide panda eye gets a smaller pupil, which looks startled.
    const double pr = e == Eyes::Wide ? 1.6 : 2.3;
    p.drawEllipse(c + QPointF(0.4, 0.5), pr, pr * 1.05);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-0.5, -0.8), 0.9, 0.9);
    return;
  }
  QLinearGradient iris(c + QPointF(0, -ry), c + QPointF(0, ry));
  iris.setColorAt(0, QColor(0x3A, 0x20, 0x12));
  iris.setColorAt(1, QColor(0x9A, 0x5A, 0x2A));
  p.setPen(QPen(look.ink, 1.0));
  p.setBrush(iris);
  // A wide girl's eye draws white sclera enlarged by 12% and an iris at 60% of the normal size
  // inside it, without an outline on the iris.
  if (e == Eyes::Wide) {
    p.setBrush(Qt::white);
    p.drawEllipse(c, rx * grow, ry * grow);
    p.setBrush(iris);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, rx * 0.6, ry * 0.6);
  } else {
    p.drawEllipse(c, rx, ry);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // Two white catchlights, a larger one at the upper left and a small one at the lower right.
  p.drawEllipse(c + QPointF(-1.3, -2.2), 1.5, 1.8);
  p.drawEllipse(c + QPointF(1.6, 2.0), 0.8, 0.8);
  // Upper lash line.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(look.ink, 1.6, Qt::SolidLine, Qt::RoundCap));
  QPainterPath lash;
  // The lash arc starts a little beyond the eye's left edge and ends lower than it started, on the
  // right.
  lash.moveTo(c + QPointF(-rx - 0.8, -ry * 0.35));
  lash.quadTo(c + QPointF(0, -ry - 1.6), c + QPointF(rx + 0.9, -ry * 0.45));
  p.drawPath(lash);
}

void DrawBrows(QPainter& p, const Look& look, QPointF l, QPointF r, Brows brows) {
  const QColor colour = look.panda ? QColor(0x2C, 0x2C, 0x34) : QColor(0x4A, 0x2A, 0x1C);
  p.setPen(QPen(colour, look.panda ? 2.2 : 1.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  auto brow = [&](QPointF c, double inner, double outer, bool left) {
    // s is −1 for the left brow, so each brow runs from its inner end to its outer end, with inner
    // and outer as y offsets.
    const double s = left ? -1 : 1;  // outer side
    p.drawLine(c + QPointF(-s * 3.2, inner), c + QPointF(s * 3.2, outer));
  };
  switch (brows) {
    case Brows::Normal:
      brow(l, 0, -0.6, true);
      brow(r, 0, -0.6, false);
      break;
    case Brows::Raised:
      brow(l - QPointF(0, 1.5), 0, -1.2, true);
      brow(r - QPointF(0, 1.5), 0, -1.2, false);
      break;
    case Brows::Worried:
      // The inner ends are raised by 2.2 and the outer ends dropped by 0.8, which slopes the brows
      // up towards the middle.
      brow(l, -2.2, 0.8, true);
      brow(r, -2.2, 0.8, false);
      break;
    case Brows::Think:
      // The left brow lies flat and slightly lowered while the right is raised and tilted, giving
      // a lopsided, pondering look.
      brow(l, 0.6, 0.6, true);
      brow(r - QPointF(0, 2), 0, -1.5, false);
      break;
  }
}

void DrawMouth(QPainter& p, const Look& look, QPointF c, Mouth mouth) {
  p.setPen(QPen(look.ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  switch (mouth) {
    case Mouth::Smile:
      path.moveTo(c + QPointF(-3.5, -0.8));
      path.quadTo(c + QPointF(0, 3), c + QPointF(3.5, -0.8));
      p.drawPath(path);
      break;
    case Mouth::Grin: {
      // A closed shape with a flat top and a rounded bottom; the pink tongue is clipped to it so
      // it cannot spill over the lips.
      path.moveTo(c + QPointF(-5, -1.5));
      path.lineTo(c + QPointF(5, -1.5));
      path.quadTo(c + QPointF(4.5, 5.5), c + QPointF(0, 5.5));
      path.quadTo(c + QPointF(-4.5, 5.5), c + QPointF(-5, -1.5));
      path.closeSubpath();
      p.setBrush(QColor(0xB8, 0x30, 0x38));
      p.drawPath(path);
      p.save();
      p.setClipPath(path);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xFF, 0x8A, 0x90));
      p.drawEllipse(c + QPointF(0, 5), 3.4, 2.4);
      p.restore();
      break;
    }
    case Mouth::Flat:
      p.drawLine(c + QPointF(-2.8, 0.5), c + QPointF(2.8, 0));
      break;
    case Mouth::Oh:
      p.setBrush(QColor(0xB8, 0x30, 0x38));
      p.drawEllipse(c + QPointF(0, 1), 2.4, 3.0);
      break;
    case Mouth::Wavy:
      path.moveTo(c + QPointF(-4.5, 1));
      path.quadTo(c + QPointF(-2.2, -1.8), c + QPointF(0, 1));
      path.quadTo(c + QPointF(2.2, 3.6), c + QPointF(4.5, 0.5));
      p.drawPath(path);
      break;
  }
}

// ---------------------------------------------------------------- the girl

void GirlBackHair(QPainter& p, const Look& look) {
  const QColor hair(0x5A, 0x32, 0x22), hairDark(0x36, 0x1C, 0x12);
  QPainterPath back = Ellipse({46, 45}, 29, 28);
  QPainterPath fall;
  fall.addRoundedRect(QRectF(19, 40, 54, 50), 14, 14);
  // Two buns with ribbons.
  back = back.united(fall).united(Ellipse({22, 22}, 10, 10)).united(Ellipse({70, 22}, 10, 10));
  Fill(p, look, back, hair, hairDark);
}

void GirlRibbons(QPainter& p, const Look& look) {
  for (double x : {22.0, 70.0}) {
    // s is −1 for the left bun, which mirrors the bow.
    const double s = x < 46 ? -1 : 1;
    QPainterPath bow;
    bow.moveTo(x - s * 2, 30);
    bow.lineTo(x - s * 9, 25);
    bow.lineTo(x - s * 8, 35);
    bow.closeSubpath();
    bow.moveTo(x - s * 2, 30);
    bow.lineTo(x + s * 5, 27);
    bow.lineTo(x + s * 4, 36);
    bow.closeSubpath();
    // simplified() merges the two triangular loops of the bow into one outline before it is
    // filled.
    Fill(p, look, bow.simplified(), QColor(0xFF, 0x6A, 0x7A), QColor(0xC8, 0x22, 0x3A), 1.1);
    p.setPen(Outline(look, 1.0));
    p.setBrush(QColor(0xF6, 0xC0, 0x30));
    p.drawEllipse(QPointF(x - s * 2, 30.5), 2.2, 2.2);
  }
}

void GirlBody(QPainter& p, const Look& look) {
  // Sandals and white socks under the hem.
  for (double x : {37.0, 55.0}) {
    Fill(p, look, Ellipse({x, 159}, 7, 3.6), QColor(0x8A, 0x56, 0x30), QColor(0x5A, 0x34, 0x1C),
         1.2);
    QPainterPath sock;
    sock.addRoundedRect(QRectF(x - 4.5, 142, 9, 16), 4, 4);
    Fill(p, look, sock, QColor(0xFF, 0xFF, 0xFF), QColor(0xE0, 0xDC, 0xE4), 1.2);
    p.setPen(QPen(QColor(0xD8, 0x33, 0x45), 1.6));
    p.drawLine(QPointF(x, 155.5), QPointF(x, 158.5));
  }
  // The kimono.
  QPainterPath robe;
  robe.moveTo(36, 74);
  robe.lineTo(56, 74);
  robe.quadTo(64, 78, 65, 88);
  robe.lineTo(70, 148);
  robe.quadTo(46, 152, 22, 148);
  robe.lineTo(27, 88);
  robe.quadTo(28, 78, 36, 74);
  robe.closeSubpath();
  Fill(p, look, robe, QColor(0xF0, 0x50, 0x60), QColor(0xB8, 0x22, 0x36));
  // Little white blossoms on the cloth.
  p.save();
  // The blossoms and the wrap edge are clipped to the robe, so petals near its edge are cut off
  // cleanly.
  p.setClipPath(robe);
  p.setPen(Qt::NoPen);
  const QPointF blossoms[] = {{30, 122}, {58, 128}, {42, 138}, {64, 142}, {27, 142}, {52, 118}};
  for (QPointF b : blossoms) {
    p.setBrush(QColor(0xFF, 0xF0, 0xF4, 220));
    for (int i = 0; i < 5; ++i) {
      // Five petals 72° apart, the first pointing up.
      const double a = (i * 72 - 90) * kPi / 180;
      p.drawEllipse(b + QPointF(std::cos(a), std::sin(a)) * 2.0, 1.4, 1.4);
    }
    p.setBrush(QColor(0xF6, 0xC0, 0x30));
    p.drawEllipse(b, 1.0, 1.0);
  }
  // The front edge of the wrap.
  p.setPen(QPen(QColor(0x8A, 0x14, 0x28), 1.1));
  p.drawLine(QPointF(52, 108), QPointF(58, 150));
  p.restore();
  // Collar: white under-collar and a teal layer, crossing left over right.
  QPainterPath collar;
  collar.moveTo(38, 74);
  collar.lineTo(46, 92);
  collar.lineTo(54, 74);
  // The collar is a V drawn as a Limb, with a thinner white V laid inside it.
  Limb(p, look, collar, 3.6, QColor(0x2A, 0xA1, 0x98));
  QPainterPath inner;
  inner.moveTo(40.5, 74);
  inner.lineTo(46, 87);
  inner.lineTo(51.5, 74);
  p.setPen(QPen(QColor(0xFF, 0xFA, 0xF0), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(inner);
  // The sash with its cord.
  QPainterPath obi;
  obi.moveTo(28, 99);
  obi.quadTo(46, 102, 64.5, 99);
  obi.lineTo(65.5, 113);
  obi.quadTo(46, 116, 26.5, 113);
  obi.closeSubpath();
  Fill(p, look, obi, QColor(0xFF, 0xD8, 0x5A), QColor(0xD8, 0x96, 0x1A), 1.3);
  p.setPen(QPen(QColor(0x2A, 0xA1, 0x98), 1.6));
  p.setBrush(Qt::NoBrush);
  QPainterPath cord;
  cord.moveTo(27.5, 106.5);
  cord.quadTo(46, 109.5, 65, 106.5);
  p.drawPath(cord);
  p.setPen(Outline(look, 1.0));
  p.setBrush(QColor(0x2A, 0xA1, 0x98));
  p.drawEllipse(QPointF(46, 108.2), 2.4, 2.2);
}

// Parts are painted back to front: neck, face, blush, fringe, shine, ribbons, then the features;
// each later part covers the earlier ones.
void GirlHead(QPainter& p, const Look& look, const Pose& pose) {
  // Neck.
  p.setPen(Outline(look, 1.2));
  p.setBrush(look.skin.darker(108));
  p.drawRect(QRectF(42, 66, 8, 10));
  // Face.
  QPainterPath face;
  face.moveTo(23, 46);
  face.cubicTo(23, 62, 33, 72, 46, 72);
  face.cubicTo(59, 72, 69, 62, 69, 46);
  face.cubicTo(69, 30, 59, 24, 46, 24);
  face.cubicTo(33, 24, 23, 30, 23, 46);
  face.closeSubpath();
  Fill(p, look, face, look.skin, QColor(0xF6, 0xC8, 0xAE));
  // Blush.
  p.setPen(Qt::NoPen);
  // Happy eyes get a stronger blush (alpha 130 instead of 95).
  p.setBrush(QColor(0xFF, 0x80, 0x90, pose.eyes == Eyes::Happy ? 130 : 95));
  p.drawEllipse(QPointF(31, 59), 4.6, 2.6);
  p.drawEllipse(QPointF(61, 59), 4.6, 2.6);
  // Fringe: a row of soft points over the forehead.
  QPainterPath fringe;
  // The fringe outline runs over the top of the head in two curves, then comes back along a zigzag
  // of points across the forehead.
  fringe.moveTo(21, 50);
  fringe.cubicTo(19, 26, 34, 16, 46, 17);
  fringe.cubicTo(58, 16, 73, 26, 71, 50);
  fringe.lineTo(66, 38);
  fringe.lineTo(62, 43);
  fringe.lineTo(58, 35);
  fringe.lineTo(52, 41);
  fringe.lineTo(47, 33);
  fringe.lineTo(41, 41);
  fringe.lineTo(35, 35);
  fringe.lineTo(30, 43);
  fringe.lineTo(26, 38);
  fringe.closeSubpath();
  Fill(p, look, fringe, QColor(0x7A, 0x48, 0x30), QColor(0x4A, 0x28, 0x1A));
  // A shine across the hair.
  p.setPen(QPen(QColor(0xFF, 0xE8, 0xD0, 110), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath shine;
  shine.moveTo(32, 24);
  shine.quadTo(40, 20, 48, 21);
  p.drawPath(shine);
  GirlRibbons(p, look);

  DrawBrows(p, look, {36, 44.5}, {56, 44.5}, pose.brows);
  DrawEye(p, look, {36, 53}, pose.eyes, true);
  DrawEye(p, look, {56, 53}, pose.eyes, false);
  DrawMouth(p, look, {46, 64}, pose.mouth);
}

// ---------------------------------------------------------------- the panda

void PandaBody(QPainter& p, const Look& look) {
  const QColor black(0x2C, 0x2C, 0x34), blackLight(0x4A, 0x4A, 0x56);
  const QColor white(0xFF, 0xFF, 0xFC), whiteDark(0xDC, 0xDE, 0xE6);
  // Feet with pink pads.
  for (double x : {34.0, 58.0}) {
    Fill(p, look, Ellipse({x, 152}, 11, 10), blackLight, black);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0x9C, 0xB0));
    p.drawEllipse(QPointF(x, 155), 4.5, 3.5);
  }
  // The body and the white belly.
  Fill(p, look, Ellipse({46, 118}, 27, 32), white, whiteDark);
  // Black shoulders.
  QPainterPath band;
  band.moveTo(20, 104);
  band.quadTo(24, 86, 46, 85);
  band.quadTo(68, 86, 72, 104);
  band.quadTo(46, 96, 20, 104);
  band.closeSubpath();
  p.save();
  // The shoulder band is clipped to the body ellipse and drawn with a nearly invisible pen; the
  // body outline is then stroked again, because the clip and fill cover it.
  p.setClipPath(Ellipse({46, 118}, 27, 32));
  Fill(p, look, band, blackLight, black, 0.01);
  p.restore();
  p.setPen(Outline(look));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Ellipse({46, 118}, 27, 32));
  // A heart on the belly, stitched.
  p.setPen(QPen(QColor(0xF0, 0x8C, 0xA4, 160), 1.0, Qt::DashLine));
  // A dashed pink heart drawn without a fill looks like stitching.
  p.drawPath(Heart({46, 124}, 13));
}

void PandaScarf(QPainter& p, const Look& look) {
  QPainterPath scarf;
  scarf.moveTo(27, 80);
  scarf.quadTo(46, 92, 65, 80);
  scarf.lineTo(66, 86);
  scarf.quadTo(46, 100, 26, 86);
  scarf.closeSubpath();
  QPainterPath knot;
  knot.moveTo(50, 90);
  knot.lineTo(62, 106);
  knot.lineTo(52, 104);
  knot.lineTo(48, 92);
  knot.closeSubpath();
  // The knot is drawn before the scarf, so the band covers its upper end.
  Fill(p, look, knot, QColor(0xF0, 0x50, 0x48), QColor(0xB0, 0x24, 0x22), 1.2);
  Fill(p, look, scarf, QColor(0xF8, 0x60, 0x52), QColor(0xC0, 0x28, 0x26), 1.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xF2, 0xD0, 200));
  for (double x : {34.0, 42.0, 50.0, 58.0})
    p.drawEllipse(QPointF(x, 86 + std::abs(x - 46) * -0.25 + 2), 1.2, 1.2);
}

void PandaHead(QPainter& p, const Look& look, const Pose& pose) {
  const QColor black(0x2C, 0x2C, 0x34), blackLight(0x50, 0x50, 0x5E);
  // The ears come first, so the head covers their inner halves.
  for (double x : {23.0, 69.0}) {
    Fill(p, look, Ellipse({x, 30}, 10, 10), blackLight, black);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0x9C, 0xB0, 150));
    p.drawEllipse(QPointF(x, 31), 4.5, 4.5);
  }
  Fill(p, look, Ellipse({46, 52}, 28, 25), QColor(0xFF, 0xFF, 0xFC), QColor(0xDC, 0xDE, 0xE6));
  // Eye patches, leaning outwards.
  for (int side : {-1, 1}) {
    // Translating before rotating turns each patch about its own centre; side·−28 leans the tops
    // outwards.
    QTransform t;
    t.translate(46 + side * 11.5, 54);
    t.rotate(side * -28);
    const QPainterPath patch = t.map(Ellipse({0, 0}, 7.2, 9.6));
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    p.drawPath(patch);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0x8A, 0x9C, 120));
  p.drawEllipse(QPointF(27, 63), 4.5, 2.6);
  p.drawEllipse(QPointF(65, 63), 4.5, 2.6);
  DrawBrows(p, look, {34.5, 41.5}, {57.5, 41.5}, pose.brows);
  DrawEye(p, look, {34.5, 54}, pose.eyes, true);
  DrawEye(p, look, {57.5, 54}, pose.eyes, false);
  // Nose and muzzle.
  p.setPen(Outline(look, 1));
  p.setBrush(black);
  QPainterPath nose;
  nose.moveTo(42.5, 61);
  nose.quadTo(46, 59.5, 49.5, 61);
  nose.quadTo(48, 64.5, 46, 64.5);
  nose.quadTo(44, 64.5, 42.5, 61);
  p.drawPath(nose);
  DrawMouth(p, look, {46, 68}, pose.mouth);
}

// ---------------------------------------------------------------- props

void DrawHeldTile(QPainter& p, QPointF centre) {
  // A tile face 17×22 pixels with a depth of 3, showing face number 37.
  DrawTile(p, QRectF(centre.x() - 8, centre.y() - 13, 17, 22), 3, 37);
}

// Drawn back to front: handles, base, stem, cup, then a star on the cup.
void DrawTrophy(QPainter& p, const Look& look, QPointF c) {
  const QColor gold(0xF6, 0xC0, 0x28), goldDark(0xB8, 0x7A, 0x10);
  // Two circles stroked into rings serve as the handles.
  QPainterPath handles =
      Stroked(Ellipse(c + QPointF(-9, -8), 5, 5).united(Ellipse(c + QPointF(9, -8), 5, 5)), 2.4);
  Fill(p, look, handles, gold, goldDark, 1.0);
  QPainterPath base;
  base.addRoundedRect(QRectF(c.x() - 8, c.y() + 6, 16, 5), 1.5, 1.5);
  Fill(p, look, base, QColor(0xA0, 0x64, 0x30), QColor(0x6A, 0x3A, 0x1A), 1.0);
  QPainterPath stem;
  stem.addRect(QRectF(c.x() - 2.5, c.y() + 1, 5, 6));
  Fill(p, look, stem, gold, goldDark, 1.0);
  QPainterPath cup;
  cup.moveTo(c + QPointF(-10, -16));
  cup.lineTo(c + QPointF(10, -16));
  cup.cubicTo(c + QPointF(10, -2), c + QPointF(5, 3), c + QPointF(0, 3));
  cup.cubicTo(c + QPointF(-5, 3), c + QPointF(-10, -2), c + QPointF(-10, -16));
  cup.closeSubpath();
  Fill(p, look, cup, QColor(0xFF, 0xEA, 0x90), goldDark, 1.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xFA, 0xE0));
  p.drawPath(Star(c + QPointF(0, -8), 4.5, 2, 5));
}

void Sparkle(QPainter& p, QPointF c, double r, const QColor& colour) {
  p.setPen(QPen(QColor(0x5A, 0x3A, 0x00, 160), 0.8));
  p.setBrush(colour);
  p.drawPath(Star(c, r, r * 0.3, 4));
}

// Each flag is tested on its own, and the items sit at fixed spots near the corners, away from the
// face.
void DrawExtras(QPainter& p, const Look& look, const Pose& pose, unsigned seed) {
  const unsigned x = pose.extras;
  const QColor yellow(0xFF, 0xE0, 0x40);
  if (x & kSparkles) {
    Sparkle(p, {12, 20}, 6, yellow);
    Sparkle(p, {82, 14}, 5, QColor(0xFF, 0xFF, 0xFF));
    Sparkle(p, {84, 62}, 4, yellow);
    Sparkle(p, {8, 66}, 3.5, QColor(0xB0, 0xF0, 0xFF));
  }
  if (x & kStars) {
    const QPointF at[] = {{11, 12}, {83, 24}, {8, 50}, {85, 52}};
    const double size[] = {6.5, 5.5, 4, 4.5};
    for (int i = 0; i < 4; ++i) {
      p.setPen(QPen(QColor(0x7A, 0x50, 0x00), 0.9));
      p.setBrush(i % 2 ? QColor(0xFF, 0xC8, 0x30) : yellow);
      p.drawPath(Star(at[i], size[i], size[i] * 0.45, 5));
    }
  }
  if (x & kConfetti) {
    const QColor colours[] = {QColor(0xFF, 0x5A, 0x6A), QColor(0x4A, 0xB0, 0xFF),
                              QColor(0xFF, 0xD8, 0x40), QColor(0x5A, 0xD8, 0x7A),
                              QColor(0xC8, 0x7A, 0xFF)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 22; ++i) {
      // The confetti index serves as the hash's x and the constants 1, 2 and 3 as its y, giving
      // independent random values for position and angle.
      const double cx = 4 + 84 * Hash01(i, 1, seed);
      // The figure is shifted up by lift, so adding lift here keeps the confetti inside the
      // picture.
      const double cy = 2 + pose.lift + 78 * Hash01(i, 2, seed);  // inside the picture when jumping
      // Keep the face clear.
      if (std::hypot(cx - 46, (cy - 50) * 1.1) < 30) continue;
      p.save();
      p.translate(cx, cy);
      p.rotate(360 * Hash01(i, 3, seed));
      p.setBrush(colours[i % 5]);
      p.drawRect(QRectF(-2, -1, 4, 2.2));
      p.restore();
    }
  }
  if (x & kNotes) {
    auto note = [&](QPointF at, const QColor& c) {
      QPainterPath n = Ellipse(at, 3.2, 2.4);
      n.addRect(QRectF(at.x() + 2, at.y() - 10, 1.4, 10));
      QPainterPath flag;
      flag.moveTo(at + QPointF(3.4, -10));
      flag.quadTo(at + QPointF(8, -7), at + QPointF(6, -3));
      flag.quadTo(at + QPointF(6, -6), at + QPointF(3.4, -7));
      n = n.united(flag);
      Fill(p, look, n, c.lighter(130), c, 0.8);
    };
    note({12, 26}, QColor(0x7A, 0x4A, 0xE0));
    note({78, 18}, QColor(0x2A, 0x90, 0xE0));
    note({83, 56}, QColor(0xE0, 0x4A, 0x9A));
  }
  if (x & kHearts) {
    Fill(p, look, Heart({13, 20}, 11), QColor(0xFF, 0x9A, 0xB4), QColor(0xE8, 0x40, 0x70), 1.0);
    Fill(p, look, Heart({80, 14}, 9), QColor(0xFF, 0x9A, 0xB4), QColor(0xE8, 0x40, 0x70), 1.0);
    Fill(p, look, Heart({83, 50}, 7), QColor(0xFF, 0x9A, 0xB4), QColor(0xE8, 0x40, 0x70), 1.0);
  }
  if (x & kSweat) {
    QPainterPath drop;
    drop.moveTo(75, 28);
    drop.quadTo(80, 38, 77.5, 41);
    drop.quadTo(73, 43, 72.5, 38);
    drop.quadTo(72.5, 34, 75, 28);
    drop.closeSubpath();
    Fill(p, look, drop, QColor(0xD8, 0xF2, 0xFF), QColor(0x5A, 0xB4, 0xF0), 1.0);
  }
  if (x & kQuestion) {
    const QPainterPath q = TextPath(QStringLiteral("?"), QStringLiteral("DejaVu Sans"),
                                    QFont::Black, false, {80, 18}, 16);
    p.setPen(QPen(look.ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xE0, 0x40));
    p.drawPath(q);
    // Filling again without a pen covers the inner half of the thick outline, so the ink shows
    // only outside the yellow.
    p.setPen(Qt::NoPen);
    p.drawPath(q);
    p.setBrush(QColor(255, 255, 255, 200));
    p.setPen(QPen(look.ink, 0.8));
    p.drawEllipse(QPointF(72, 34), 1.6, 1.6);
    p.drawEllipse(QPointF(68, 40), 1.1, 1.1);
  }
  // Two 40° arcs at radii 9 and 13 around the hand. Qt measures angles counter-clockwise from 3
  // o'clock, so 20° puts them at the upper right and 120° at the upper left.
  auto waveLines = [&](QPointF hand, double side) {
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 210), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (double r : {9.0, 13.0}) {
      QPainterPath arc;
      arc.arcMoveTo(QRectF(hand.x() - r, hand.y() - r, 2 * r, 2 * r), side > 0 ? 20 : 120);
      arc.arcTo(QRectF(hand.x() - r, hand.y() - r, 2 * r, 2 * r), side > 0 ? 20 : 120, 40);
      p.drawPath(arc);
    }
  };
  // The hand position comes from kWaveR and kWaveL, not from the pose's own arm, so the lines land
  // on the hand only in poses that use those arms.
  if (x & kWaveRight) waveLines(look.shoulderR + kWaveR.hand, 1);
  if (x & kWaveLeft) waveLines(look.shoulderL + kWaveL.hand, -1);
  if (x & kClap) {
    p.setPen(QPen(QColor(0xFF, 0xF0, 0x90), 1.4, Qt::SolidLine, Qt::RoundCap));
    // Three short rays at −125°, −90° and −55° fan out above the midpoint of the clasped hands.
    const QPointF c = (look.shoulderL + kClaspL.hand + look.shoulderR + kClaspR.hand) / 2;
    for (int i = -1; i <= 1; ++i) {
      const double a = (-90 + i * 35) * kPi / 180;
      const QPointF d(std::cos(a), std::sin(a));
      p.drawLine(c + d * 8, c + d * 12);
    }
  }
}

}  // namespace

// Any set other than 'b' gives the girl. number indexes kPoses directly and must be 0..18.
QImage PaintMascot(char set, int number) {
  const Look& look = set == 'b' ? kPanda : kGirl;
  const Pose& pose = kPoses[number];

  QImage figure = Canvas(kW, kH);
  {
    QPainter p(&figure);
    Prepare(p);
    // A jump moves the whole figure up; the shadow is drawn later on a separate canvas and stays
    // on the ground.
    p.translate(0, -pose.lift);
    const QPointF neck(46, look.panda ? 76 : 72);
    // Rotates the drawing about the neck point, so a tilted head stays joined to the body.
    auto tilted = [&](auto draw) {
      p.save();
      p.translate(neck);
      p.rotate(pose.tilt);
      p.translate(-neck);
      draw();
      p.restore();
    };
    // The panda's head sits between body and scarf so that the scarf overlaps the bottom of the
    // head. The girl's back hair is drawn before her body and her head after it.
    if (look.panda) {
      PandaBody(p, look);
      tilted([&] { PandaHead(p, look, pose); });
      PandaScarf(p, look);
    } else {
      tilted([&] { GirlBackHair(p, look); });
      GirlBody(p, look);
      tilted([&] { GirlHead(p, look, pose); });
    }
    // Props are placed at the midpoint of the holding hands and drawn before the arms, so the
    // hands lie over them.
    const QPointF held = (look.shoulderL + kHoldL.hand + look.shoulderR + kHoldR.hand) / 2;
    if (pose.extras & kTile) DrawHeldTile(p, held - QPointF(0, 6));
    if (pose.extras & kTrophy) DrawTrophy(p, look, held - QPointF(0, 4));
    DrawArm(p, look, look.shoulderL, pose.left);
    DrawArm(p, look, look.shoulderR, pose.right);
    // Each picture and set gets its own seed: panda picture 3 gives 500 + 21 + 3 = 524.
    DrawExtras(p, look, pose, 500u + unsigned(number) * 7u + (look.panda ? 3u : 0u));
  }

  // A pale rim around the whole figure, like a sticker, so that the dark
  // outlines and the panda's black fur stand out on the dark panel.
  QImage rim = figure;
  {
    QPainter p(&rim);
    // SourceIn keeps the figure's alpha and replaces its colour, which turns the figure into a
    // pale silhouette.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(rim.rect(), QColor(0xF4, 0xEE, 0xFF));
  }
  QImage out = Canvas(kW, kH);
  QPainter p(&out);
  Prepare(p);
  // A soft shadow on the ground, smaller while jumping.
  QRadialGradient shadow(QPointF(46, 161), 28);
  shadow.setColorAt(0, QColor(0, 0, 0, 90));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  // The shadow shrinks with the jump: a lift of 7 gives 1 − 0.35 = 0.65.
  const double shrink = 1 - pose.lift / 20;
  p.drawEllipse(QPointF(46, 161), 28 * shrink, 4.5 * shrink);
  QImage ring = Canvas(kW, kH);
  {
    QPainter r(&ring);
    // Twelve copies of the silhouette, offset by 1.6 pixels at 30° steps, add up to a halo round
    // the figure.
    for (int i = 0; i < 12; ++i) {
      const double a = i * kPi / 6;
      r.drawImage(QPointF(1.6 * std::cos(a), 1.6 * std::sin(a)), rim);
    }
  }
  // The halo is drawn at 55% opacity under the figure, and the figure itself at full opacity over
  // it.
  p.setOpacity(0.55);
  p.drawImage(0, 0, ring);
  p.setOpacity(1);
  p.drawImage(0, 0, figure);
  p.end();
  return out;
}

}  // namespace artwork
