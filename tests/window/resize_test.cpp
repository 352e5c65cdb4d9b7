// Every change of size leaves a complete picture; the welcome panel keeps its width; the menus'
// title strip fits short menus; the current tile leaves with the game.
#include <QMenu>

#include "shell/ui/titled_menu.h"
#include "window_fixture.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

class ResizeTest : public WindowTest {
 protected:
  // Whether the buffer's pixel at `p` (playing-area pixels) is pure black.
  bool Black(QPoint p) {
    const QImage& b = window_->renderer().buffer();
    if (!b.rect().contains(p)) return true;
    return (b.pixel(p) & 0xFFFFFF) == 0;
  }
};

TEST_F(ResizeTest, EverySizeLeavesTheBoardOrTheWelcomeScreen) {
  TVemori& w = Open();
  const QSize sizes[] = {{820, 600}, {1200, 860}, {900, 640}};
  for (QSize s : sizes) {
    w.resize(s);
    QTest::qWait(80);
    EXPECT_FALSE(Black({5, 5})) << "welcome, " << s.width();
  }
  // A seeded deal, so that the faces looked at are the same on every run.
  w.engine().opt.RandomSeed = 4242;
  w.engine().StartSeededSolitaire();
  QTest::qWait(50);
  // A tile counts as drawn when most of a few points across its face are not black (its
  // picture may well be black in places).
  auto tilesSeen = [&] {
    int seen = 0;
    const int dx = w.engine().geo.tileWidth / 4, dy = w.engine().geo.tileHeight / 4;
    for (int t = 1; t <= 144; ++t) {
      if (!w.engine().board.OnBoard(t)) continue;
      const QPoint c = TilePoint(t);
      int lit = 0;
      for (QPoint d : {QPoint(0, 0), QPoint(-dx, -dy), QPoint(dx, -dy), QPoint(-dx, dy), QPoint(dx, dy)})
        if (!Black(c + d)) ++lit;
      if (lit >= 3) ++seen;
    }
    return seen;
  };
  for (QSize s : sizes) {
    w.resize(s);
    // On a busy machine the repaint may come late; the picture must be complete once it came.
    (void)QTest::qWaitFor([&] { return !Black({5, 5}) && tilesSeen() == w.engine().board.tilesLeft; }, 3000);
    EXPECT_FALSE(Black({5, 5})) << "game, " << s.width();
    EXPECT_EQ(tilesSeen(), w.engine().board.tilesLeft) << s.width();
  }
  // Hiding the toolbar and the status bar changes the playing area as well.
  for (const char* name : {"ShowToolbar", "ShowStatus"}) {
    QAction* a = w.action(name);
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
    QTest::qWait(80);
    EXPECT_FALSE(Black({5, 5})) << name;
    EXPECT_FALSE(Black(TilePoint(FreePair().first))) << name;
    a->trigger();
    QTest::qWait(50);
  }
}

TEST_F(ResizeTest, TheWelcomePanelKeepsItsWidth) {
  TVemori& w = Open();
  WelcomePanel* panel = w.welcome();
  const int width = panel->width();
  panel->description()->setText("A very long description of a game that would widen the panel "
                                "far beyond its pictures if it were let");
  w.resize(1100, 800);
  QTest::qWait(50);
  EXPECT_EQ(panel->width(), width);
  w.engine().StartRandomSolitaire();
  w.engine().Stop();  // the title goes, "Play Same Game Again" comes
  QTest::qWait(50);
  EXPECT_EQ(panel->width(), width);
}

TEST_F(ResizeTest, TheWelcomePanelShrinksItsPicturesInAShortArea) {
  TVemori& w = Open();
  WelcomePanel* panel = w.welcome();
  auto resizeTo = [&](QSize s) {
    const int before = w.playArea()->height();
    w.resize(s);
    (void)QTest::qWaitFor([&] { return w.playArea()->height() != before; }, 2000);
    QTest::qWait(50);
  };
  resizeTo({1200, 900});
  const int roomy = panel->height();
  EXPECT_LE(panel->geometry().bottom(), w.playArea()->height());
  // The size of a first start on an 800 x 600 screen: the pictures shrink so that the buttons
  // and the description come closer to fitting (they fit with the fonts of a desktop).
  resizeTo({800, 576});
  EXPECT_LT(panel->height(), roomy);
  EXPECT_GE(panel->geometry().top(), 0);
  // A 640 x 480 screen: the gaps close up too, and the whole panel is in view.
  resizeTo({640, 456});
  EXPECT_GE(panel->geometry().top(), 0);
  EXPECT_LE(panel->geometry().bottom(), w.playArea()->height());
  resizeTo({1200, 900});
  EXPECT_EQ(panel->height(), roomy);  // and grow back
}

TEST_F(ResizeTest, TheCurrentTileLeavesWithTheGame) {
  TVemori& w = Open();
  w.engine().opt.ShowTile = true;
  w.engine().StartRandomSolitaire();
  QTest::qWait(30);
  const auto [a, b] = FreePair();
  QTest::mouseMove(w.playArea(), TilePoint(a));
  QTest::qWait(30);
  ASSERT_NE(w.currentTile(), 0);
  w.engine().Stop();
  QTest::qWait(30);
  EXPECT_EQ(w.currentTile(), 0);
}

TEST(TitledMenuTest, TheStripFitsAMenuOfOneEntry) {
  TitledMenu menu("Help");
  menu.addAction("&Hall of Fame");
  menu.popup({100, 100});
  QTest::qWait(30);
  EXPECT_GE(menu.height(), QFontMetrics(QFont("Arial", 15)).horizontalAdvance("Vemori"));
  menu.close();
}

}  // namespace
}  // namespace vemori::test
