// Building the tile sheets from a tileset picture.
#include "presentation/tile_sheets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "presentation/picture.h"
#include "presentation/resample.h"

namespace vemori {

namespace {

// 42 faces plus the blank face 43, which FaceCell puts at (7, 4).
constexpr int kFaces = 43;

// The built-in side pieces, one letter per pixel: T transparent black, S side colour,
// O outline, W white, K black.
struct Piece {
  // `rows` holds width x height letters, row after row; kTopLeft has 6 x 7 = 42.
  int width, height;
  const char* rows;
};
constexpr Piece kTopLeft{6, 7, "TTTTTTTTTTTOTTTTOSTTTOSSTTOSSSTOSSSSOSSSSS"};
constexpr Piece kLeftStrip{6, 2, "OSSSSSOSSSSS"};
constexpr Piece kBottomLeft{7, 6, "OSSSSOOOSSSOOSOSSOOSSOSOOSSSOOOSSSSOOOOOOO"};
constexpr Piece kBottomStrip{2, 6, "SSSSSSSSSSOO"};
constexpr Piece kBottomRight{6, 6, "SSSSSOSSSSOTSSSOTTSSOTTTSOTTTTOTTTTT"};
constexpr Piece kMaskTopLeft{6, 6, "WWWWWWWWWWWKWWWWKKWWWKKKWWKKKKWKKKKK"};
constexpr Piece kMaskBottomRight{5, 5, "KKKKWKKKWWKKWWWKWWWWWWWWW"};

constexpr QRgb kSideColor = 0xFF8C94CE;     // red 140, green 148, blue 206
constexpr QRgb kOutlineColor = 0xFF636331;  // red 99, green 99, blue 49

// Any letter other than S, O or W gives black, so T and K produce the same pixel.
QImage PieceImage(const Piece& p) {
  QImage img = MakePicture(p.width, p.height);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      QRgb c = qRgb(0, 0, 0);
      switch (p.rows[y * p.width + x]) {
        case 'S':
          c = kSideColor;
          break;
        case 'O':
          c = kOutlineColor;
          break;
        case 'W':
          c = qRgb(255, 255, 255);
          break;
        default:
          break;
      }
      SetPixelAt(img, x, y, c);
    }
  return img;
}

void PutPiece(QImage& dst, const Piece& p, int x, int y) {
  const QImage img = PieceImage(p);
  CopyRect(dst, QPoint(x, y), img, img.rect());
}

// An empty target is skipped; for example, kLeftStrip is skipped when the tile height is 7 or
// less.
void StretchPiece(QImage& dst, const Piece& p, const QRect& to) {
  if (to.width() <= 0 || to.height() <= 0) return;
  const QImage img = PieceImage(p);
  CopyRect(dst, to, img, img.rect());
}

// The gradient callers pass factors between 0.25 and 1.4. The product is rounded and capped at
// 255.
std::uint8_t Shade(std::uint8_t v, double factor) {
  return static_cast<std::uint8_t>(std::min(255L, std::lround(v * factor)));
}

// Pixels outside the picture are ignored, so the gradient loops may run past the cell's edges.
void ShadePixel(QImage& img, int x, int y, double factor) {
  if (!img.rect().contains(x, y)) return;
  std::uint8_t* p = img.scanLine(y) + 3 * x;
  for (int c = 0; c < 3; ++c) p[c] = Shade(p[c], factor);
}

}  // namespace

// Dragons continue row 4 after the flowers, and winds continue row 3 after the seasons: face 36
// gives (4, 4) and face 39 gives (4, 3). Every other value, 43 included, gives the blank cell (7,
// 4).
QPoint FaceCell(int face) {
  if (face >= 1 && face <= 9) return {face - 1, 2};     // Craks
  if (face >= 10 && face <= 18) return {face - 10, 1};  // Bamboos
  if (face >= 19 && face <= 27) return {face - 19, 0};  // Dots
  if (face >= 28 && face <= 31) return {face - 28, 4};  // Flowers
  if (face >= 32 && face <= 35) return {face - 32, 3};  // Seasons
  if (face >= 36 && face <= 38) return {face - 32, 4};  // Dragons
  if (face >= 39 && face <= 42) return {face - 35, 3};  // Winds
  return {7, 4};                                        // the blank tile
}

// Faces 1..27 show their rank, so face 14 gives "5". Faces 28..42 index the honours list, so face
// 39 gives "N".
const char* RomanizedLabel(int face) {
  static constexpr std::array<const char*, 15> kHonours = {"BAM", "PLUM", "MUM", "ORC", "WIN",
                                                           "SPR", "SUM",  "AUT", "D1",  "D2",
                                                           "D3",  "N",    "S",   "E",   "W"};
  static constexpr std::array<const char*, 9> kDigits = {"1", "2", "3", "4", "5",
                                                         "6", "7", "8", "9"};
  if (face >= 1 && face <= 27) return kDigits[(face - 1) % 9];
  if (face >= 28 && face <= 42) return kHonours[face - 28];
  return "";
}

// Other sizes divide with truncation: a 432 x 300 picture gives 48 x 60 cells.
QSize TilesetCellSize(QSize picture) {
  if (picture == kMaskedTilesetSize) return {40, 50};
  return {picture.width() / kSheetColumns, picture.height() / kSheetRows};
}

// Stretched tiles divide the area into 17 x 10 tiles. Keeping the ratio shrinks the relatively
// longer side: a 40 x 50 cell in an 850 x 500 area starts as 50 x 50, and because 1.0 > 0.8 the
// width becomes 50 / 50 x 40 = 40.
QSize TileSizeFor(QSize cell, QSize area, bool stretch, bool keepRatio) {
  int w = cell.width(), h = cell.height();
  if (stretch) {
    w = area.width() / 17;
    h = area.height() / 10;
    if (keepRatio && cell.width() > 0 && cell.height() > 0) {
      if (static_cast<double>(w) / std::max(h, 1) >
          static_cast<double>(cell.width()) / cell.height())
        w = static_cast<int>(std::trunc(static_cast<double>(h) / cell.height() * cell.width()));
      else
        h = static_cast<int>(std::trunc(static_cast<double>(w) / cell.width() * cell.height()));
    }
  }
  // A window shrunk to nothing still gets drawable tiles.
  w = std::max(w, 2);
  h = std::max(h, 2);
  // An odd width gains a column: 41 becomes 42.
  if (w % 2 != 0) ++w;
  return {w, h};
}

bool TileSheets::ChangeTexture(const QImage& tileset, QSize area, const SheetSettings& settings,
                               const Progress& progress) {
  const QImage picture = ToPicture(tileset);
  // A smaller picture would give zero-sized cells. The check returns before any state changes.
  if (picture.width() < kSheetColumns || picture.height() < kSheetRows) return false;
  const bool masked = picture.size() == kMaskedTilesetSize;
  const QSize cell = TilesetCellSize(picture.size());
  const QSize tile = TileSizeFor(cell, area, settings.stretch, settings.keepRatio);
  const int w = tile.width(), h = tile.height();
  // Each cell adds a 6-pixel left strip and a 6-pixel bottom strip around the face.
  const int cellW = w + kSideWidth, cellH = h + kSideWidth;

  QImage sheet = MakePicture(cellW * kSheetColumns, cellH * kSheetRows);
  // Tiles narrower than 40 pixels get 5-point labels.
  const int labelPoints = w < 40 ? 5 : 6;
  for (int f = 1; f <= kFaces; ++f) {
    const QPoint at = FaceCell(f);
    QImage face;
    if (masked) {
      // The masked layout builds each face from the blank tile at (6, 256). The art cell's mask,
      // 312 rows lower, is ANDed in, then the art is ORed. Art cells are 41 x 51 apart, leaving a
      // 1-pixel gap. Face 43 stays the plain blank.
      face = picture.copy(6, 256, 40, 50);  // the blank tile
      if (f < kFaces) {
        const QPoint art(41 * at.x() + 1, 51 * at.y() + 1);
        CopyRect(face, QPoint(0, 0), picture, QRect(art + QPoint(0, 312), cell), RasterOp::And);
        CopyRect(face, QPoint(0, 0), picture, QRect(art, cell), RasterOp::Or);
      }
    } else {
      face =
          picture.copy(at.x() * cell.width(), at.y() * cell.height(), cell.width(), cell.height());
    }
    // The face sits right of the left strip at the top of its cell; the bottom strip lies below
    // it.
    const QRect faceArea(at.x() * cellW + kSideWidth, at.y() * cellH, w, h);
    if (settings.stretch) {
      const QImage scaled = Resample(face, w, h, Filter::Lanczos3);
      CopyRect(sheet, faceArea.topLeft(), scaled, scaled.rect());
    } else {
      // Unscaled at the left; the column added to make the width even repeats the last one.
      CopyRect(sheet, faceArea.topLeft(), face, face.rect(), RasterOp::Copy, faceArea);
      for (int x = face.width(); x < w; ++x)
        CopyRect(sheet, faceArea.topLeft() + QPoint(x, 0), face,
                 QRect(face.width() - 1, 0, 1, face.height()), RasterOp::Copy, faceArea);
    }
    if (settings.romanized)
      DrawText(sheet, faceArea.adjusted(1, 1, 0, 0), QString::fromLatin1(RomanizedLabel(f)),
               QStringLiteral("Small Fonts"), labelPoints, qRgb(0, 0, 0));
    // The callback runs after each face with (face number, 43).
    if (progress) progress(f, kFaces);
  }
  // The size and the sheet are stored only after every face is built, so a throw midway keeps the
  // old ones.
  width_ = w;
  height_ = h;
  normal_ = sheet;
  ChangeBorders(settings.border, settings.gradient);
  return true;
}

void TileSheets::ChangeBorders(Color border, bool gradient) {
  // Before the first texture there are no faces to frame.
  if (normal_.isNull()) return;
  PaintSides(border, gradient);
  BuildVariants();
}

void TileSheets::PaintSides(Color border, bool gradient) {
  const int w = width_, h = height_;
  // The sides are prepared in a cell of their own whose face area holds the outline colour, so
  // the border fill can never run into a face that happens to share the side colour.
  QImage cell = MakePicture(w + kSideWidth, h + kSideWidth);
  FillRect(cell, QRect(kSideWidth, 0, w, h), kOutlineColor);
  // The pieces are placed at these positions: the top-left corner at the origin, the left strip
  // stretched from row 7 to h, the bottom-left corner at (0, h), the bottom strip from x 7 to w,
  // and the bottom-right corner at (w, h).
  PutPiece(cell, kTopLeft, 0, 0);
  StretchPiece(cell, kLeftStrip, QRect(0, 7, 6, h - 7));
  PutPiece(cell, kBottomLeft, 0, h);
  StretchPiece(cell, kBottomStrip, QRect(7, h, w - 7, 6));
  PutPiece(cell, kBottomRight, w, h);
  // Each fill recolours the whole 4-connected region that has the colour of its start pixel.
  FloodFill(cell, 5, 5, ToRgb(border));
  FloodFill(cell, w + 1, h + 1, ToRgb(border));

  // The first loop shades the slanted left band, one row at a time. At y = 15, x = 0 gets 0.6 and
  // x = 5 gets 1.1. The second loop shades the bottom rows: the factor runs from 1.0 to 1.4 at k =
  // 0 and from 0.25 to 0.65 at k = 5.
  if (gradient) {
    for (int y = 0; y <= h + 5; ++y)
      for (int x = std::max(0, 5 - y); x <= std::min(5, h + 5 - y); ++x)
        ShadePixel(cell, x, y, (20 * std::sin((y - 15) * 0.1) + 60 + 10 * x) / 100);
    for (int k = 0; k <= 5; ++k)
      for (int x = 6 - k; x <= w + 6 - k; ++x)
        ShadePixel(cell, x, h + k, (20 * std::sin((x + 5) / 7.0) + 120 - 15 * k) / 100);
  }

  const QRect leftStrip(0, 0, kSideWidth, h + kSideWidth);
  const QRect bottomStrip(0, h, w + kSideWidth, kSideWidth);
  // The finished strips go into every cell except the mask cell; the face areas are left
  // untouched.
  for (int r = 0; r < kSheetRows; ++r)
    for (int c = 0; c < kSheetColumns; ++c) {
      if (QPoint(c, r) == kMaskCell) continue;
      const QPoint origin = CellRect({c, r}).topLeft();
      CopyRect(normal_, origin, cell, leftStrip);
      CopyRect(normal_, origin + bottomStrip.topLeft(), cell, bottomStrip);
    }

  const QRect mask = CellRect(kMaskCell);
  FillRect(normal_, mask, qRgb(0, 0, 0));
  PutPiece(normal_, kMaskTopLeft, mask.x(), mask.y());
  // The mask cell is the last column and row, so its bottom-right corner is the sheet's corner.
  PutPiece(normal_, kMaskBottomRight, normal_.width() - 5, normal_.height() - 5);
}

void TileSheets::BuildVariants() {
  // Channel products rounded half up: dark = v x 0.78, light = min(255, v x 1.18).
  std::array<std::uint8_t, 256> darkLut, lightLut;
  // For example, 200 gives a dark value of 156 and a light value of 236, while 230 would give 271
  // when lightened and is capped at 255.
  for (int v = 0; v < 256; ++v) {
    darkLut[v] = static_cast<std::uint8_t>((v * 78 + 50) / 100);
    lightLut[v] = static_cast<std::uint8_t>(std::min(255, (v * 118 + 50) / 100));
  }
  dark_ = MakePicture(normal_.size());
  light_ = MakePicture(normal_.size());
  // Three bytes per pixel. Rows are walked one at a time through scanLine, so any padding at the
  // end of a row is never read.
  const int bytes = 3 * normal_.width();
  for (int y = 0; y < normal_.height(); ++y) {
    const std::uint8_t* s = normal_.constScanLine(y);
    std::uint8_t* d = dark_.scanLine(y);
    std::uint8_t* l = light_.scanLine(y);
    for (int i = 0; i < bytes; ++i) {
      d[i] = darkLut[s[i]];
      l[i] = lightLut[s[i]];
    }
  }
}

}  // namespace vemori
