// The welcome screen's game pictures and start logos, the splash, the pause
// lettering and the pieces of Clicks, Slider and Hashira.
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <vector>

#include "artwork.h"
#include "kit.h"

namespace artwork {

namespace {

constexpr int kScreenW = 150, kScreenH = 110;

// A backdrop of two colours, light in the middle, with a little grain.
QImage Backdrop(int w, int h, const QColor& inner, const QColor& outer, std::uint32_t seed) {
  QImage img(w, h, QImage::Format_RGB32);
  const double cx = w * 0.5, cy = h * 0.42, r = std::hypot(w * 0.6, h * 0.65);
  Shade(img, [&](int x, int y) {
    const double d = std::hypot(x - cx, y - cy) / r;
    const double n = Fbm(x / 30.0, y / 30.0, seed, 3);
    return Mix(inner, outer, Clamp01(d * 1.1 + (n - 0.5) * 0.25));
  });
  return img;
}

void Frame(QImage& img) {
  QPainter p(&img);
  p.setPen(QColor(0, 0, 0, 120));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, img.width() - 1, img.height() - 1);
  p.setPen(QColor(255, 255, 255, 50));
  p.drawRect(1, 1, img.width() - 3, img.height() - 3);
}

// Solitaire: a pyramid of tiles on green felt.
QImage SolitaireScreen() {
  QImage img = Backdrop(kScreenW, kScreenH, QColor(0x2F, 0x8A, 0x5C), QColor(0x0C, 0x3A, 0x27), 11);
  QPainter p(&img);
  Prepare(p);
  constexpr double fw = 19, fh = 25, depth = 3.2;
  // Each layer: columns and rows, and its place on the grid of the bottom one.
  struct Layer {
    int cols, rows;
    double col0, row0;
  };
  const Layer layers[] = {{6, 3, 0, 0}, {4, 2, 1, 0.5}, {2, 1, 2, 1}};
  const int faces[] = {37, 9,  39, 22, 36, 12, 40, 1,  38, 27, 41, 5,
                       36, 19, 42, 14, 37, 39, 38, 40, 36, 41, 37, 42};
  const double ox = (kScreenW - 6 * fw) / 2 + 1, oy = (kScreenH - 3 * fh) / 2 + 2;
  int next = 0;
  for (int l = 0; l < 3; ++l) {
    const Layer& L = layers[l];
    const double lx = ox + L.col0 * fw + l * depth, ly = oy + L.row0 * fh - l * depth;
    if (l > 0) {
      // The upper layer darkens the tiles it stands on.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 60));
      p.drawRoundedRect(QRectF(lx - depth - 2, ly + 1, L.cols * fw + 2, L.rows * fh + depth + 1), 3,
                        3);
    }
    for (int r = 0; r < L.rows; ++r)
      for (int c = L.cols - 1; c >= 0; --c)
        DrawTile(p, QRectF(lx + c * fw, ly + r * fh, fw, fh), depth, faces[next++ % 24]);
  }
  p.end();
  Frame(img);
  return img;
}

// Rivers: a flat board with two matching tiles joined by a path with two bends.
QImage RiversScreen() {
  QImage img = Backdrop(kScreenW, kScreenH, QColor(0x3A, 0x6E, 0xB0), QColor(0x10, 0x22, 0x4A), 12);
  QPainter p(&img);
  Prepare(p);
  constexpr int kCols = 7, kRows = 4;
  constexpr double fw = 17, fh = 22, depth = 2.5;
  const double ox = (kScreenW - kCols * fw) / 2 + 1, oy = (kScreenH - kRows * fh) / 2;
  // '.' empty, '*' the matching pair, letters other tiles.
  const char* rows[kRows] = {"ab..cde", "f*...gh", "ij.k.lm", "nopq.*r"};
  const int faces[] = {3, 12, 20, 39, 8, 15, 25, 40, 2, 17, 23, 41, 6, 10, 26, 42, 4, 13};
  int next = 0;
  auto cell = [&](int c, int r) { return QRectF(ox + c * fw, oy + r * fh, fw, fh); };
  for (int r = 0; r < kRows; ++r)
    for (int c = kCols - 1; c >= 0; --c) {
      const char ch = rows[r][c];
      if (ch == '.') continue;
      if (ch == '*')
        DrawTile(p, cell(c, r), depth, 37, kHighlighted);
      else
        DrawTile(p, cell(c, r), depth, faces[next++ % 18]);
    }
  // The path: right along row 1, down column 4, right along row 3.
  const QPointF a = cell(1, 1).center(), b = cell(5, 3).center();
  QPainterPath path;
  path.moveTo(a + QPointF(fw / 2, 0));
  path.lineTo(cell(4, 1).center());
  path.lineTo(cell(4, 3).center());
  path.lineTo(b - QPointF(fw / 2, 0));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 240, 160, 90), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(QColor(0xFF, 0x4A, 0x2A), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xE8, 0x80));
  for (QPointF pt : {cell(4, 1).center(), cell(4, 3).center()}) p.drawEllipse(pt, 2.2, 2.2);
  p.end();
  Frame(img);
  return img;
}

// Memory: tiles face down, two of them turned up and alike.
QImage MemoryScreen() {
  QImage img = Backdrop(kScreenW, kScreenH, QColor(0x8A, 0x4A, 0x9E), QColor(0x2A, 0x10, 0x3A), 13);
  QPainter p(&img);
  Prepare(p);
  constexpr int kCols = 6, kRows = 3;
  constexpr double fw = 18, fh = 24, depth = 3, gap = 3;
  const double ox = (kScreenW - kCols * (fw + gap)) / 2 + 3;
  const double oy = (kScreenH - kRows * (fh + gap)) / 2 + 1;
  for (int r = 0; r < kRows; ++r)
    for (int c = kCols - 1; c >= 0; --c) {
      const QRectF face(ox + c * (fw + gap), oy + r * (fh + gap), fw, fh);
      const bool up = (r == 0 && c == 1) || (r == 2 && c == 4);
      if (up) {
        p.setPen(Qt::NoPen);
        QRadialGradient glow(face.center(), fw * 1.1);
        glow.setColorAt(0, QColor(255, 240, 150, 170));
        glow.setColorAt(1, QColor(255, 240, 150, 0));
        p.setBrush(glow);
        p.drawEllipse(face.center(), fw * 1.1, fw * 1.1);
      }
      DrawTile(p, face, depth, 5, up ? kFaceUp : kFaceDown);
    }
  p.end();
  Frame(img);
  return img;
}

// Clicks: a wall of pieces with one group lit, some columns already fallen.
QImage ClicksScreen() {
  QImage img = Backdrop(kScreenW, kScreenH, QColor(0x2A, 0x3A, 0x6A), QColor(0x0A, 0x0E, 0x22), 14);
  QPainter p(&img);
  Prepare(p);
  constexpr int kCols = 9, kRows = 6;
  constexpr double s = 14.5;
  const double ox = (kScreenW - kCols * s) / 2 + 2, oy = kScreenH - kRows * s - 9;
  const char* rows[kRows] = {"......1..",  "..3...21.", ".43.1222.",
                             "2442412331", "141331244", "334214311"};
  // The lit group: the '2's joined in rows 2..3.
  for (int r = 0; r < kRows; ++r)
    for (int c = kCols - 1; c >= 0; --c) {
      const char ch = rows[r][c];
      if (ch < '1' || ch > '7') continue;
      const QRectF box(ox + c * s, oy + r * s, s, s);
      const bool lit = ch == '2' && ((r == 2 && c >= 5 && c <= 7) || (r == 1 && c == 6));
      if (lit) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 200, 90));
        p.drawRoundedRect(box.adjusted(-1, -1, 1, 1), 3, 3);
      }
      DrawPiece(p, box.adjusted(0.6, 0.6, -0.6, -0.6), ch - '0', 1.6);
    }
  p.end();
  Frame(img);
  return img;
}

// Slider: a 9 x 9 board with a line of five alike.
QImage SliderScreen() {
  QImage img = Backdrop(kScreenW, kScreenH, QColor(0x3C, 0x7A, 0x8A), QColor(0x0E, 0x2A, 0x34), 15);
  QPainter p(&img);
  Prepare(p);
  constexpr double s = 11.4;
  const double ox = (kScreenW - 9 * s) / 2, oy = (kScreenH - 9 * s) / 2;
  const QRectF board(ox, oy, 9 * s, 9 * s);
  QLinearGradient wood(board.topLeft(), board.bottomRight());
  wood.setColorAt(0, QColor(0xF0, 0xD8, 0xA8));
  wood.setColorAt(1, QColor(0xC8, 0xA2, 0x68));
  p.setPen(QPen(QColor(0x4A, 0x30, 0x18), 1.2));
  p.setBrush(wood);
  p.drawRoundedRect(board.adjusted(-2, -2, 2, 2), 3, 3);
  p.setPen(QPen(QColor(0x6A, 0x48, 0x24, 150), 0.7));
  for (int i = 1; i < 9; ++i) {
    p.drawLine(QPointF(ox + i * s, oy), QPointF(ox + i * s, oy + 9 * s));
    p.drawLine(QPointF(ox, oy + i * s), QPointF(ox + 9 * s, oy + i * s));
  }
  const char* rows[9] = {".2...5...", "...1....3", ".6...4...", "..5.....2", "2.33333.1",
                         "....6....", ".1...2.4.", "...4....6", "5.....1.."};
  // The line of five (row 4, columns 2..6) glows.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 180, 150));
  p.drawRoundedRect(QRectF(ox + 2 * s, oy + 4 * s, 5 * s, s).adjusted(-0.5, 0, 0.5, 0), 5, 5);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      const char ch = rows[r][c];
      if (ch < '1' || ch > '7') continue;
      DrawPiece(p, QRectF(ox + c * s, oy + r * s, s, s).adjusted(0.7, 0.7, -0.7, -0.7), ch - '0');
    }
  p.end();
  Frame(img);
  return img;
}

// Hashira: a well with a column of three pieces falling onto the heap.
QImage HashiraScreen() {
  QImage img(kScreenW, kScreenH, QImage::Format_RGB32);
  Shade(img, [&](int x, int y) {
    const QColor top(0x1A, 0x10, 0x40), low(0x5A, 0x2A, 0x6A);
    QColor c = Mix(top, low, y / double(kScreenH));
    if (Hash01(x, y, 16) > 0.992) c = Mix(c, QColor(255, 255, 230), 0.7);
    return c;
  });
  QPainter p(&img);
  Prepare(p);
  constexpr double s = 11.5;
  constexpr int kCols = 6, kRows = 8;
  const double ox = (kScreenW - kCols * s) / 2 - 14, oy = 9;
  const QRectF well(ox, oy, kCols * s, kRows * s);
  p.setPen(QPen(QColor(0xD8, 0xC0, 0xFF), 1.5));
  p.setBrush(QColor(0x0A, 0x06, 0x18, 210));
  p.drawRoundedRect(well.adjusted(-3, -3, 3, 3), 3, 3);
  const char* heap[kRows] = {"......", "......", "......", "......",
                             "......", "....2.", "3.1.24", "411653"};
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      const char ch = heap[r][c];
      if (ch >= '1' && ch <= '6')
        DrawPiece(p, QRectF(ox + c * s, oy + r * s, s, s).adjusted(0.5, 0.5, -0.5, -0.5), ch - '0');
    }
  // The falling column and its trail.
  const double fx = ox + 2 * s, fy = oy + 1.6 * s;
  QLinearGradient trail(QPointF(0, oy), QPointF(0, fy));
  trail.setColorAt(0, QColor(255, 255, 255, 0));
  trail.setColorAt(1, QColor(255, 255, 255, 70));
  p.setPen(Qt::NoPen);
  p.setBrush(trail);
  p.drawRect(QRectF(fx + 2, oy, s - 4, fy - oy));
  const int column[3] = {5, 3, 1};
  for (int i = 0; i < 3; ++i)
    DrawPiece(p, QRectF(fx, fy + i * s, s, s).adjusted(0.5, 0.5, -0.5, -0.5), column[i]);
  // The next column beside the well.
  const QRectF next(well.right() + 12, oy + 4, s + 8, 3 * s + 8);
  p.setPen(QPen(QColor(0xD8, 0xC0, 0xFF), 1));
  p.setBrush(QColor(0xC0, 0xC0, 0xCC));
  p.drawRoundedRect(next, 3, 3);
  const int nextColumn[3] = {2, 6, 4};
  for (int i = 0; i < 3; ++i)
    DrawPiece(p,
              QRectF(next.left() + 4, next.top() + 4 + i * s, s, s).adjusted(0.5, 0.5, -0.5, -0.5),
              nextColumn[i]);
  p.end();
  Frame(img);
  return img;
}

}  // namespace

QImage PaintGameScreen(int game) {
  switch (game) {
    case 1:
      return SolitaireScreen();
    case 2:
      return RiversScreen();
    case 3:
      return MemoryScreen();
    case 4:
      return ClicksScreen();
    case 5:
      return SliderScreen();
    default:
      return HashiraScreen();
  }
}

// ---------------------------------------------------------------- logos

QImage PaintLogo(int game) {
  QImage img = Canvas(38, 40);
  QPainter p(&img);
  Prepare(p);
  switch (game) {
    case 1:  // two tiles, one on the other
      DrawTile(p, QRectF(7, 12, 18, 24), 3.5, 9);
      DrawTile(p, QRectF(16, 3, 18, 24), 3.5, 36);
      break;
    case 2: {  // two tiles joined by a bent path
      QPainterPath path;
      path.moveTo(11, 12);
      path.lineTo(11, 3);
      path.lineTo(28, 3);
      path.lineTo(28, 22);
      p.setPen(
          QPen(QColor(0xFF, 0xF0, 0xA0, 160), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(path);
      p.setPen(QPen(QColor(0xE8, 0x32, 0x1C), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(path);
      DrawTile(p, QRectF(21, 20, 14, 18), 2.5, 37, kHighlighted);
      DrawTile(p, QRectF(4, 12, 14, 18), 2.5, 37, kHighlighted);
      break;
    }
    case 3:  // a tile back and a tile turned up
      DrawTile(p, QRectF(19, 12, 16, 22), 3, 43, kFaceDown);
      DrawTile(p, QRectF(6, 6, 16, 22), 3, 5);
      break;
    case 4:  // a little group of pieces
      DrawPiece(p, QRectF(4, 19, 15, 15), 1, 1.5);
      DrawPiece(p, QRectF(19, 19, 15, 15), 1, 1.5);
      DrawPiece(p, QRectF(19, 4, 15, 15), 1, 1.5);
      DrawPiece(p, QRectF(4, 4, 15, 15), 2, 1.5);
      break;
    case 5: {  // a line on a little board
      p.setPen(QPen(QColor(0x4A, 0x30, 0x18), 1));
      p.setBrush(QColor(0xE4, 0xC8, 0x90));
      p.drawRoundedRect(QRectF(2.5, 3.5, 33, 33), 3, 3);
      p.setPen(QPen(QColor(0x6A, 0x48, 0x24, 140), 0.7));
      for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(3 + i * 11, 4), QPointF(3 + i * 11, 36));
        p.drawLine(QPointF(3, 4 + i * 11), QPointF(35, 4 + i * 11));
      }
      for (int i = 0; i < 3; ++i) DrawPiece(p, QRectF(3.6 + i * 11, 4.6 + i * 11, 9.8, 9.8), 2);
      DrawPiece(p, QRectF(25.6, 4.6, 9.8, 9.8), 4);
      DrawPiece(p, QRectF(3.6, 26.6, 9.8, 9.8), 5);
      break;
    }
    default: {  // a column of three falling
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 60));
      p.drawRect(QRectF(15, 0, 8, 6));
      const int kinds[3] = {1, 4, 6};
      for (int i = 0; i < 3; ++i) DrawPiece(p, QRectF(11.5, 1 + i * 12.6, 13, 13), kinds[i], 1.4);
      break;
    }
  }
  p.end();
  return img;
}

// ---------------------------------------------------------------- splash

QImage PaintSplash() {
  constexpr int kW = 400, kH = 200;
  QImage img(kW, kH, QImage::Format_RGB32);
  const QColor glow(0xA8, 0x1E, 0x34), deep(0x3A, 0x06, 0x14);
  Shade(img, [&](int x, int y) {
    const double d = std::hypot((x - 250) / 260.0, (y - 80) / 150.0);
    QColor c = Mix(glow, deep, std::pow(Clamp01(d), 0.9));
    // Faint waves of the sea pattern, gold on the lacquer.
    const double wy = y + 6 * std::sin(x / 14.0);
    const double wave = std::pow(std::abs(std::sin(wy / 7.0)), 30) * 0.07 * (1 - Clamp01(d));
    return Mix(c, QColor(0xF0, 0xC0, 0x60), wave);
  });
  QPainter p(&img);
  Prepare(p);

  // A fan of tiles on the left.
  const int faces[] = {39, 5, 37, 14, 36};
  for (int i = 0; i < 5; ++i) {
    p.save();
    p.translate(88, 176);
    p.rotate(-26 + 13 * i);
    DrawTile(p, QRectF(-17, -136, 34, 46), 4.5, faces[i]);
    p.restore();
  }

  // The title: gold letters with a dark rim and a soft shadow.
  const QPainterPath title = FitText(QStringLiteral("Vemori"), QStringLiteral("URW Bookman"),
                                     QFont::Bold, true, QRectF(166, 34, 222, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawPath(title.translated(3, 4));
  p.setPen(QPen(QColor(0x2A, 0x08, 0x06), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(title);
  const QRectF tb = title.boundingRect();
  QLinearGradient gold(tb.topLeft(), tb.bottomLeft());
  gold.setColorAt(0, QColor(0xFF, 0xF6, 0xC0));
  gold.setColorAt(0.45, QColor(0xF6, 0xC4, 0x3A));
  gold.setColorAt(0.55, QColor(0xD8, 0x96, 0x18));
  gold.setColorAt(1, QColor(0xFF, 0xD8, 0x6A));
  p.setPen(QPen(QColor(0xFF, 0xF0, 0xB0), 1.2));
  p.setBrush(gold);
  p.drawPath(title);

  // Under the title a caption and a thin gold rule; the program writes its
  // version below the rule, at (228, 138), so that place stays dark and calm.
  const QPainterPath caption =
      TextPath(QStringLiteral("mahjong tile games"), QStringLiteral("URW Bookman"), QFont::Normal,
               true, QPointF(281, 111), 11);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF8, 0xE0, 0xC8, 200));
  p.drawPath(caption);
  p.setPen(QPen(QColor(0xE8, 0xB8, 0x50, 200), 1.2));
  p.drawLine(QPointF(190, 126), QPointF(372, 126));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF6, 0xD0, 0x70));
  p.drawPath(Polygon(QPointF(281, 126), 4, 4, 0));
  p.end();
  Grain(img, 400, 0.012);
  return img;
}

// ---------------------------------------------------------------- pause

QImage PaintPause() {
  QImage img = Canvas(156, 61);
  QPainter p(&img);
  Prepare(p);
  const QPainterPath word = FitText(QStringLiteral("PAUSE"), QStringLiteral("DejaVu Sans"),
                                    QFont::Black, false, QRectF(5, 5, 144, 47));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 100));
  p.drawPath(word.translated(2.5, 3));
  p.setPen(QPen(QColor(0x0C, 0x1A, 0x4A), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(word);
  const QRectF b = word.boundingRect();
  QLinearGradient fill(b.topLeft(), b.bottomLeft());
  fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  fill.setColorAt(0.48, QColor(0x9C, 0xD8, 0xFF));
  fill.setColorAt(0.52, QColor(0x3A, 0x9A, 0xF0));
  fill.setColorAt(1, QColor(0x8C, 0xE4, 0xFF));
  p.setPen(QPen(QColor(255, 255, 255, 200), 1));
  p.setBrush(fill);
  p.drawPath(word);
  p.end();
  return img;
}

// ---------------------------------------------------------------- pieces

QImage PaintPieceImage(int kind) {
  // The face takes the right 32 x 32 of the picture; the side shows in the
  // 6-pixel strips to the left and below, over the neighbouring cells.
  QImage img = Canvas(38, 38);
  QPainter p(&img);
  Prepare(p);
  DrawPiece(p, QRectF(6.5, 0.5, 31, 31), kind, 4.5);
  p.end();
  return img;
}

// ---------------------------------------------------------------- miniature tile

QImage PaintMiniTile() {
  // A tile of the layout chooser's previews, 13 x 15: an ivory face of 10 x 12 at the top right,
  // its side in the 3-pixel strips to the left and below with 45-degree ends. Black is clear.
  QImage img(13, 15, QImage::Format_RGB32);
  img.fill(Qt::black);
  const QColor side(0x6E, 0x4A, 0x26), sideLight(0x9A, 0x6C, 0x3C);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 13; ++x) {
      const bool face = x >= 3 && y < 12;
      // The side: the face moved down and left by one to three pixels.
      bool under = false;
      for (int d = 1; d <= 3; ++d) under = under || (x + d >= 3 && x + d <= 12 && y - d >= 0 && y - d <= 11);
      if (face) {
        const bool border = x == 3 || x == 12 || y == 0 || y == 11;
        const double shade = 1.0 - 0.12 * (y / 11.0);
        const QColor ivory(static_cast<int>(0xFA * shade), static_cast<int>(0xF2 * shade),
                           static_cast<int>(0xDC * shade));
        img.setPixelColor(x, y, border ? QColor(0xB8, 0xA8, 0x88) : ivory);
      } else if (under) {
        img.setPixelColor(x, y, x < 3 ? sideLight : side);
      }
    }
  // A red and a green dot, so the tiles read as mahjong tiles even that small.
  img.setPixelColor(6, 4, QColor(0xC0, 0x20, 0x20));
  img.setPixelColor(9, 7, QColor(0x20, 0x80, 0x30));
  return img;
}

}  // namespace artwork
