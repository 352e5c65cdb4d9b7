// The Hall of Fame panel picture: background, title, decorative picture, ranks, the two-player
// clocks and the current tile, checked by the colours of their pixels.
#include "presentation/hof_panel.h"

#include <gtest/gtest.h>

#include "presentation/picture.h"

namespace vemori {
namespace {

// The flat background colour, so any pixel that is not kBack was drawn by the panel code itself.
constexpr QRgb kBack = qRgb(40, 60, 80);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kAqua = qRgb(0, 255, 255);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// Builds one plain background tile of the panel width and background height; with no pattern,
// leftover pixels are easy to tell from drawn ones.
QImage FlatBackground(QRgb color = kBack) {
  QImage b = MakePicture(kPanelWidth, kPanelBackgroundHeight);
  b.fill(QColor(color));
  return b;
}

// Pixels of `colour` inside a rectangle.
int CountPixels(const QImage& image, const QRect& area, QRgb colour) {
  int n = 0;
  // Clipping to the picture lets callers pass rectangles that hang over an edge, such as title
  // rows at negative offsets, and count only pixels that exist.
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += PixelAt(image, x, y) == colour;
  return n;
}

// Pixels that are not `colour` inside a rectangle.
int CountOthers(const QImage& image, const QRect& area, QRgb colour) {
  // The clipped area minus the matching pixels; for example, a 92 x 15 box fully inside with 30
  // pixels of the colour gives 1380 - 30 = 1350.
  return area.intersected(image.rect()).width() * area.intersected(image.rect()).height() -
         CountPixels(image, area, colour);
}

// Every rank set to the empty entry, so the panel draws no names or numbers unless a test fills a
// rank in.
HallRanks EmptyRanks() {
  HallRanks ranks;
  ranks.fill(kEmptyHallEntry);
  return ranks;
}

// The boxes of rank i's name and number for offset a.
QRect NameBox(int i, int a) {
  // Rows are 27 pixels apart and move up by the offset; for rank 3 at offset 30 the name box spans
  // x 15..91 and y 132..144.
  return QRect(15, 27 * i - a + 81, 77, 13);
}
// The number sits 13 pixels below the name and starts further right; for rank 3 at offset 30 it
// begins at y 145, x 32.
QRect NumberBox(int i, int a) {
  return QRect(32, 27 * i - a + 94, 60, 13);
}

// Each background row gets its own colour (red y % 256, green 100 per 256 rows), so a panel pixel
// shows which background row it came from; the checked rows sit on both sides of each seam at 472,
// 944 and 1416.
TEST(HofPanel, BackgroundRepeatsDownTwiceThePanelHeight) {
  QImage back = MakePicture(kPanelWidth, kPanelBackgroundHeight);
  for (int y = 0; y < back.height(); ++y)
    FillRect(back, QRect(0, y, kPanelWidth, 1), qRgb(y % 256, y / 256 * 100, 7));
  HofPanelContent c;
  c.panelHeight = 750;
  c.offset = 92;  // no title
  c.ranks = EmptyRanks();
  const QImage panel = RenderHofPanel(c, back);
  // The panel is twice panelHeight tall, 2 * 750 = 1500, and as wide as the background.
  ASSERT_EQ(panel.size(), QSize(92, 1500));
  for (int y : {0, 100, 471, 472, 600, 944, 1415, 1416, 1499})
    EXPECT_EQ(PixelAt(panel, 91, y), PixelAt(back, 91, y % 472)) << y;
}

TEST(HofPanel, MissingBackgroundGivesAPlainPanel) {
  HofPanelContent c;
  c.panelHeight = 500;
  c.offset = 92;
  c.ranks = EmptyRanks();
  const QImage panel = RenderHofPanel(c, QImage());
  ASSERT_EQ(panel.size(), QSize(92, 1000));
  // With a null background, every pixel must equal the top-left one.
  EXPECT_EQ(CountOthers(panel, panel.rect(), PixelAt(panel, 0, 0)), 0);
  EXPECT_EQ(LoadPanelBackground().size(), QSize(92, 472));  // built in or stand-in
  // The number is written with two digits, and the flag picks the "b" set over the "a" set.
  EXPECT_EQ(DecorativePictureName(7, false), ":/pictures/girls/a07.png");
  EXPECT_EQ(DecorativePictureName(14, true), ":/pictures/girls/b14.png");
}

// Offsets up to 30 leave room for the two title lines at y 50 and 70 minus the offset; offsets 90
// and 92 draw no title.
TEST(HofPanel, TitleOnlyWhenTheOffsetLeavesRoom) {
  struct Case {
    int offset;
    bool title;
  };
  for (Case k : {Case{-20, true}, {10, true}, {20, true}, {30, true}, {90, false}, {92, false}}) {
    HofPanelContent c;
    c.panelHeight = 600;
    c.offset = k.offset;
    c.ranks = EmptyRanks();
    const QImage panel = RenderHofPanel(c, FlatBackground());
    const QRect line1(0, 50 - k.offset, 92, 15), line2(0, 70 - k.offset, 92, 15);
    // More than 10 yellow pixels in a line counts as text being present.
    EXPECT_EQ(CountPixels(panel, line1, kYellow) > 10, k.title) << k.offset;
    EXPECT_EQ(CountPixels(panel, line2, kYellow) > 10, k.title) << k.offset;
    // Nothing else is drawn on an empty list.
    EXPECT_EQ(CountOthers(panel, panel.rect().adjusted(0, 90 - k.offset, 0, 0), kBack), 0)
        << k.offset;
    if (k.title) {
      // Centred: as much yellow left of the middle as right of it, within a few pixels.
      const int left = CountPixels(panel, QRect(0, 70 - k.offset, 46, 15), kYellow);
      const int right = CountPixels(panel, QRect(46, 70 - k.offset, 46, 15), kYellow);
      // The tolerance is a quarter of all the yellow; for 40 and 50 pixels it is 22, so that pair
      // passes.
      EXPECT_NEAR(left, right, (left + right) / 4) << k.offset;
    }
  }
}

// ranks[2] appears in row 3 and ranks[9] in row 10, so rank index i is drawn in box i + 1; names
// are white and numbers aqua.
TEST(HofPanel, RanksInTheirColoursAndTheNewOneSlanted) {
  const int a = 30;
  HofPanelContent c;
  c.panelHeight = 600;
  c.offset = a;
  c.board = 1;
  c.ranks = EmptyRanks();
  c.ranks[2] = MakeEntry("Ann", 75, 0, "01/01/24");
  c.ranks[9] = MakeEntry("Bob", 4000, 0, "01/01/24");
  const QImage plain = RenderHofPanel(c, FlatBackground());
  for (int i : {3, 10}) {
    EXPECT_GT(CountPixels(plain, NameBox(i, a), kWhite), 15) << i;
    EXPECT_EQ(CountPixels(plain, NameBox(i, a), kAqua), 0) << i;
    EXPECT_GT(CountPixels(plain, NumberBox(i, a), kAqua), 15) << i;
  }
  // Rows 1, 2, 4 and 9 have empty entries and must show only the background.
  for (int empty : {1, 2, 4, 9})
    EXPECT_EQ(CountOthers(plain, NameBox(empty, a).adjusted(0, 0, 0, 0), kBack), 0) << empty;

  // newRank 3 picks the row that shows ranks[2]; that row's name and number change while row 10
  // stays identical, and the name stays white.
  c.newRank = 3;
  const QImage marked = RenderHofPanel(c, FlatBackground());
  EXPECT_NE(marked.copy(NameBox(3, a)), plain.copy(NameBox(3, a)));
  EXPECT_NE(marked.copy(NumberBox(3, a)), plain.copy(NumberBox(3, a)));
  EXPECT_EQ(marked.copy(NameBox(10, a)), plain.copy(NameBox(10, a)));
  EXPECT_GT(CountPixels(marked, NameBox(3, a), kWhite), 15);
}

TEST(HofPanel, NumbersOfScoreBoardsStartLaterWhenShort) {
  // A one-digit score is preceded by eight blanks, a five-digit one by one.
  HofPanelContent c;
  c.panelHeight = 600;
  c.offset = 30;
  c.board = 1030;
  c.ranks = EmptyRanks();
  c.ranks[0] = MakeEntry("Ann", 7, 0, "01/01/24");
  c.ranks[1] = MakeEntry("Bob", 9999, 0, "01/01/24");
  const QImage panel = RenderHofPanel(c, FlatBackground());
  // Scans the number box column by column and returns the first x holding aqua, or -1 when none
  // does.
  const auto firstAqua = [&](int rank) {
    const QRect box = NumberBox(rank, c.offset);
    for (int x = box.left(); x <= box.right(); ++x)
      if (CountPixels(panel, QRect(x, box.top(), 1, box.height()), kAqua) > 0) return x;
    return -1;
  };
  // ranks[0] holds the one-digit score in row 1 and ranks[1] the longer one in row 2; the shorter
  // score must start more than 10 pixels further right.
  EXPECT_GT(firstAqua(1), firstAqua(2) + 10);
  // Even the longer number never starts left of the box at x 32.
  EXPECT_GE(firstAqua(2), 32);
}

TEST(HofPanel, DecorativePictureAtTheBottomWhenThereIsRoom) {
  QImage girl = MakePicture(kPanelWidth, kDecorativeHeight);
  girl.fill(QColor(200, 30, 120));
  // The 92 x 166 picture fills the bottom 166 rows of the first panelHeight rows only at offsets
  // 30 and 90; at -20, 10, 20 and 92 it is absent.
  for (int offset : {-20, 10, 20, 30, 90, 92}) {
    HofPanelContent c;
    c.panelHeight = 600;
    c.offset = offset;
    c.ranks = EmptyRanks();
    c.decorative = girl;
    const QImage panel = RenderHofPanel(c, FlatBackground());
    const bool drawn = offset == 30 || offset == 90;
    EXPECT_EQ(CountPixels(panel, QRect(0, 600 - 166, 92, 166), qRgb(200, 30, 120)),
              drawn ? 92 * 166 : 0)
        << offset;
    // Row 433 just above the picture and row 600 just below it keep the background.
    EXPECT_EQ(PixelAt(panel, 5, 600 - 167), kBack) << offset;
    EXPECT_EQ(PixelAt(panel, 5, 600), kBack) << offset;
  }
}

// Redraws rows 380..467 from the background, then draws yellow and aqua labels and white times; a
// hidden label belongs to the player to move.
TEST(HofPanel, PlayerClocksRedrawOnlyTheirArea) {
  struct Case {
    bool player2ToMove, shown;
    bool label1, label2;
  };
  const Case cases[] = {
      {false, true, true, true},
      {false, false, false, true},  // player 1 to move, his label blinked off
      {true, true, true, true},
      {true, false, true, false},
  };
  const QRect label1(8, 382, 84, 18), label2(8, 424, 84, 18);
  const QRect time1(30, 402, 62, 15), time2(30, 444, 62, 15);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.player2ToMove) + std::to_string(k.shown));
    QImage panel = MakePicture(92, 1000);
    // An old colour that DrawPlayerClocks never uses, so untouched pixels can be counted.
    panel.fill(QColor(1, 2, 3));  // what was there before
    PlayerClocks clocks;
    clocks.player2ToMove = k.player2ToMove;
    clocks.moverLabelShown = k.shown;
    clocks.player1Ms = 75'999;
    // 75.999 seconds for player 1 and exactly one hour for player 2; both must produce visible
    // digits.
    clocks.player2Ms = 3'600'000;
    DrawPlayerClocks(panel, FlatBackground(), clocks);
    EXPECT_EQ(CountPixels(panel, label1, kYellow) > 20, k.label1);
    EXPECT_EQ(CountPixels(panel, label2, kAqua) > 20, k.label2);
    EXPECT_GT(CountPixels(panel, time1, kWhite), 15);
    EXPECT_GT(CountPixels(panel, time2, kWhite), 15);
    // The rest of the area shows the background again; outside it nothing changed.
    EXPECT_EQ(PixelAt(panel, 2, 380), kBack);
    EXPECT_EQ(PixelAt(panel, 91, 467), kBack);
    // All 88 rows from 380 to 467 are repainted, while rows 0..379 and 468..999 keep the old
    // colour.
    EXPECT_EQ(CountPixels(panel, QRect(0, 380, 92, 88), qRgb(1, 2, 3)), 0);
    EXPECT_EQ(CountPixels(panel, QRect(0, 0, 92, 380), qRgb(1, 2, 3)), 92 * 380);
    EXPECT_EQ(CountPixels(panel, QRect(0, 468, 92, 532), qRgb(1, 2, 3)), 92 * 532);
  }
}

TEST(HofPanel, ClockTimesFollowTheMilliseconds) {
  const auto timeBox = [](std::int64_t ms) {
    QImage panel = MakePicture(92, 944);
    PlayerClocks clocks;
    clocks.player1Ms = ms;
    DrawPlayerClocks(panel, FlatBackground(), clocks);
    return panel.copy(QRect(30, 402, 62, 15));
  };
  // 75000 and 75999 draw the same picture, so the milliseconds below a second are dropped, while
  // 76000 differs.
  EXPECT_EQ(timeBox(75'000), timeBox(75'999));  // whole seconds
  EXPECT_NE(timeBox(75'000), timeBox(76'000));
}

TEST(HofPanel, CurrentTileAtItsPlace) {
  QImage panel =
      RenderHofPanel({.panelHeight = 600, .offset = 10, .ranks = EmptyRanks()}, FlatBackground());
  QImage tile = MakePicture(40, 56);
  tile.fill(QColor(250, 240, 200));
  DrawCurrentTile(panel, tile);
  // By default the tile's top-left lands at (24, 390), so a 40 x 56 tile covers up to (63, 445)
  // and the pixels just outside stay background.
  EXPECT_EQ(PixelAt(panel, 24, 390), qRgb(250, 240, 200));
  EXPECT_EQ(PixelAt(panel, 63, 445), qRgb(250, 240, 200));
  EXPECT_EQ(PixelAt(panel, 23, 390), kBack);
  EXPECT_EQ(PixelAt(panel, 24, 389), kBack);
  EXPECT_EQ(PixelAt(panel, 64, 446), kBack);
  // An explicit point overrides the default place.
  DrawCurrentTile(panel, tile, QPoint(0, 0));
  EXPECT_EQ(PixelAt(panel, 0, 0), qRgb(250, 240, 200));
}

}  // namespace
}  // namespace vemori
