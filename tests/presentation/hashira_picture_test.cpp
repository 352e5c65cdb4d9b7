// Hashira's well picture: the scrolling background and its wrap, the pieces in drawing order
// with blinking marked pieces, the score pop-up, and the next column.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "presentation/hashira_picture.h"

namespace vemori {
namespace {

using namespace hashira;

QImage Flat(QSize size, QRgb colour) {
  QImage i(size, QImage::Format_ARGB32);
  i.fill(colour);
  return i;
}

QRgb PieceColour(int kind) {
  return qRgb(200, 20 + 30 * kind, 40);
}
QRgb DigitColour(int digit) {
  return qRgb(20, 40, 60 + 15 * digit);
}

HashiraPicture Picture() {
  std::vector<QImage> pieces, digits;
  for (int k = 0; k < kKinds; ++k) pieces.push_back(Flat({38, 38}, PieceColour(k)));
  for (int d = 0; d < 10; ++d) digits.push_back(Flat({20, 22}, DigitColour(d)));
  return HashiraPicture(pieces, digits);
}

// Every column of the background has its own colour.
QImage StripedBackground(int width) {
  QImage b(width, 400, QImage::Format_RGB32);
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < width; ++x) b.setPixel(x, y, qRgb(x % 256, x / 256, 77));
  return b;
}

QRgb At(const QImage& i, int x, int y) {
  return i.pixel(x, y) | 0xFF000000u;
}

TEST(HashiraPictureTest, TheBackgroundScrollsAFourthOfThePixelsOfTheFrameAndWraps) {
  const HashiraPicture picture = Picture();
  const QImage background = StripedBackground(600);
  struct Case {
    int frame;
    int firstColumn;  // background column at the well's left edge
    int wrapAt;       // well column where the background starts again at 0 (-1: none)
  } cases[] = {{0, 0, -1},
               {4 * 100, 100, -1},
               {4 * 402, 402, -1},
               {4 * 500, 500, 100},
               {4 * 599 + 3, 599, 1}};
  for (const Case& c : cases) {
    HashiraState s;
    s.frame = c.frame;
    QImage well;
    picture.DrawWell(well, s, background, {true, true});
    ASSERT_EQ(well.size(), kHashiraWellSize);
    EXPECT_EQ(At(well, 0, 10), background.pixel(c.firstColumn, 10)) << c.frame;
    if (c.wrapAt > 0) {
      EXPECT_EQ(At(well, c.wrapAt, 10), background.pixel(0, 10)) << c.frame;
      EXPECT_EQ(At(well, c.wrapAt - 1, 10), background.pixel(599, 10)) << c.frame;
    } else {
      EXPECT_EQ(At(well, 197, 368), background.pixel(c.firstColumn + 197, 368)) << c.frame;
    }
  }
  // Without the animated background the well is black.
  HashiraState s;
  s.frame = 40;
  QImage well;
  picture.DrawWell(well, s, background, {false, true});
  EXPECT_EQ(At(well, 0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(At(well, 197, 368), qRgb(0, 0, 0));
}

TEST(HashiraPictureTest, PiecesOverlapRightToLeftAndTopToBottomAndMarkedOnesBlink) {
  const HashiraPicture picture = Picture();
  HashiraState s;
  s.pieces[++s.count] = {32, 64, HashiraPiece::kNormal, 1};  // below the next one
  s.pieces[++s.count] = {32, 32, HashiraPiece::kNormal, 2};
  s.pieces[++s.count] = {0, 64, HashiraPiece::kNormal, 3};  // left of the first
  s.pieces[++s.count] = {160, 352, HashiraPiece::kMarked, 4};
  s.pieces[++s.count] = {96, -32, HashiraPiece::kNormal, 5};  // above the well: not seen
  QImage well;
  for (int ticks : {4, 5}) {
    s.ticks = ticks;
    picture.DrawWell(well, s, {}, {true, true});
    // A piece's picture starts 22 pixels above its top edge.
    EXPECT_EQ(At(well, 50, 12), PieceColour(2));
    // The lower piece covers the upper one's bottom strip, the left one its neighbour's side.
    EXPECT_EQ(At(well, 50, 45), PieceColour(1));
    EXPECT_EQ(At(well, 35, 45), PieceColour(3));
    EXPECT_EQ(At(well, 120, 5), qRgb(0, 0, 0));
    // Marked pieces are drawn on even ticks only; the lowest row ends at the picture's bottom.
    EXPECT_EQ(At(well, 190, 367), ticks % 2 ? qRgb(0, 0, 0) : PieceColour(4)) << ticks;
  }
}

TEST(HashiraPictureTest, TheScorePopUpWavesAndSinksWhileLinesFlashAndPiecesFall) {
  const HashiraPicture picture = Picture();
  struct Case {
    int points;
    const char* shown;  // the five places, blank where nothing is drawn
    int phase;
    bool animateChain;
  } cases[] = {{500, " 500 ", HashiraState::kFlashing, true},
               {1500, " 1500", HashiraState::kSettling, true},
               {20000, "20000", HashiraState::kFlashing, true},
               {500, "     ", HashiraState::kFlashing, false},
               {500, "     ", HashiraState::kColumnFalling, true}};
  for (const Case& c : cases) {
    HashiraState s;
    s.points = c.points;
    s.phase = c.phase;
    s.ticks = 6;
    s.frame = 13;
    QImage well;
    picture.DrawWell(well, s, {}, {false, c.animateChain});
    for (int i = 1; i <= 5; ++i) {
      const int x = 19 * i + 34;
      const int y =
          static_cast<int>(std::trunc(25 * std::cos(0.25 * s.frame + 0.5 * i))) + 4 * s.ticks + 62;
      const char ch = c.shown[i - 1];
      EXPECT_EQ(At(well, x + 10, y + 11), ch == ' ' ? qRgb(0, 0, 0) : DigitColour(ch - '0'))
          << c.points << " place " << i;
    }
  }
}

TEST(HashiraPictureTest, TheNextColumnOnSilverOrSilverAlone) {
  const HashiraPicture picture = Picture();
  QImage next;
  picture.DrawNext(next, {3, 0, 5}, true);
  ASSERT_EQ(next.size(), kHashiraNextSize);
  EXPECT_EQ(At(next, 10, 10), PieceColour(3));
  EXPECT_EQ(At(next, 10, 40), PieceColour(0));
  EXPECT_EQ(At(next, 10, 101), PieceColour(5));
  picture.DrawNext(next, {3, 0, 5}, false);
  EXPECT_EQ(At(next, 10, 40), qRgb(192, 192, 192));
}

}  // namespace
}  // namespace vemori
