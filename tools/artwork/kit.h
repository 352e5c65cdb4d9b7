// Shared brushes of the artwork generator: noise, outlined glossy shapes,
// lettering and the small mahjong tiles that appear in the pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <functional>

namespace artwork {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------- numbers

double Hash01(int x, int y, std::uint32_t seed);
// Value noise in 0..1; with a period the noise repeats every `period` cells.
double ValueNoise(double x, double y, std::uint32_t seed, int periodX = 0, int periodY = 0);
// Sum of octaves, normalised to 0..1.
double Fbm(double x, double y, std::uint32_t seed, int octaves, int periodX = 0, int periodY = 0);
double Clamp01(double v);
double SmoothStep(double e0, double e1, double v);
QColor Mix(const QColor& a, const QColor& b, double t);

// ---------------------------------------------------------------- images

// A transparent picture ready for painting.
QImage Canvas(int width, int height);
// Fills every pixel from a function of its position (opaque).
void Shade(QImage& img, const std::function<QColor(int, int)>& colourAt);
// A faint grain, so that smooth areas do not band once compressed.
void Grain(QImage& img, std::uint32_t seed, double strength);
// A painter with antialiasing and smooth transforms switched on.
void Prepare(QPainter& p);

// ---------------------------------------------------------------- shapes

// Fills `shape` with a soft top-left to bottom-right gradient around `base`,
// strokes it with a dark outline and lays a gloss over its upper part.
struct Gloss {
  QColor base;
  QColor outline;  // invalid: a darker shade of base
  double outlineWidth = 0;
  double shine = 0.55;  // strength of the white gloss, 0 for none
};
void GlossyShape(QPainter& p, const QPainterPath& shape, const Gloss& g);

// The outline of `centreLine` as a closed shape `width` wide, round ends.
QPainterPath Stroked(const QPainterPath& centreLine, double width,
                     Qt::PenCapStyle cap = Qt::RoundCap);
// An arrow head with its tip at `tip`, pointing along `angleDeg` (0 = right,
// 90 = down), `length` long and `width` wide at its base.
QPainterPath ArrowHead(QPointF tip, double angleDeg, double length, double width);
// A star of `points` points.
QPainterPath Star(QPointF centre, double outer, double inner, int points, double rotationDeg = -90);
// A regular polygon.
QPainterPath Polygon(QPointF centre, double radius, int corners, double rotationDeg = -90);
QPainterPath Heart(QPointF centre, double size);

// The outline of `text` in a font, its bounding box centred on `centre` and
// `height` units high (the height of the ink, not of the font).
QPainterPath TextPath(const QString& text, const QString& family, int weight, bool italic,
                      QPointF centre, double height);
// The same, as large as fits in `box`, centred in it.
QPainterPath FitText(const QString& text, const QString& family, int weight, bool italic,
                     const QRectF& box);

// ---------------------------------------------------------------- tiles

// Faces as the tilesets number them: 1..27 the suits, 36..38 dragons,
// 39..42 winds, 43 blank.
enum TileLook { kFaceUp, kFaceDown, kHighlighted };

// A mahjong tile: the face in `face` (pixels), its thickness `depth` showing to
// the lower left as an ivory layer over a jade back.
void DrawTile(QPainter& p, const QRectF& face, double depth, int faceNumber,
              TileLook look = kFaceUp);

// ---------------------------------------------------------------- pieces

// The seven pieces of Clicks, Slider and Hashira (kind 1..7) as glossy shapes
// of different colours and outlines, drawn in the square `box`. With `depth`
// the piece stands out of the picture with its side to the lower left.
void DrawPiece(QPainter& p, const QRectF& box, int kind, double depth = 0);
QColor PieceColour(int kind);

}  // namespace artwork
