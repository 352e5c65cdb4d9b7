// Solitaire played in the window: clicks on drawn tiles, the toolbar commands, two players,
// pause, the quick save and seeded games.
#include <QAction>
#include <QLabel>
#include <QToolButton>

#include "settings/ini.h"
#include "window_fixture.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

// Fixture for Solitaire in the window, adding a way to deal a repeatable board.
class SolitaireWindowTest : public WindowTest {
 protected:
  // SpecificGame with a RandomSeed makes the deal depend only on the seed. Animation is off so
  // each click's effect can be checked right after it.
  void StartSeeded(int seed, bool winnable = true) {
    Engine& e = window_->engine();
    e.opt.Winnable = winnable;
    e.opt.SpecificGame = true;
    e.opt.RandomSeed = seed;
    e.opt.AnimateTiles = false;
    e.StartSolitaire();
  }
};

TEST_F(SolitaireWindowTest, ClickingTilesWhereTheyAreDrawn) {
  TVemori& w = Open();
  StartSeeded(5);
  Engine& e = w.engine();
  ASSERT_EQ(e.mode, smSolitaire);
  // A blocked tile selects nothing.
  int blocked = 0;
  // The search prefers a sideways-blocked tile on layer 5. The `!blocked` condition ends each loop
  // at the first tile found.
  for (int t = 1; t <= e.board.tileCount && !blocked; ++t)
    if (e.board.OnBoard(t) && !IsFreeSideways(e.board, t) && e.board.tilePos[t].z == 5) blocked = t;
  // The fallback keeps only tiles that WhatTileThere resolves at their own middle point, so the
  // click lands on that tile and not on one above it.
  for (int t = 1; t <= e.board.tileCount && !blocked; ++t)
    if (e.board.OnBoard(t) && !IsFreeSideways(e.board, t)) {
      // only tiles whose middle is not covered by a higher one
      const QPoint p = TilePoint(t);
      if (WhatTileThere(e.board, e.geo, p.x(), p.y()) == t) blocked = t;
    }
  ASSERT_NE(blocked, 0);
  ClickTile(blocked);
  EXPECT_EQ(e.play.firstPick, 0);
  auto [a, b] = FreePair();
  ASSERT_NE(a, 0);
  ClickTile(a);
  EXPECT_EQ(e.play.firstPick, a);
  ClickTile(b);
  // 144 tiles less one pair.
  EXPECT_EQ(e.board.tilesLeft, 142);
  EXPECT_FALSE(e.board.OnBoard(a));
  QTest::qWait(120);
  EXPECT_EQ(w.findChild<QLabel*>("TilesLeftLine")->text(), "142");
}

TEST_F(SolitaireWindowTest, ToolbarCommands) {
  TVemori& w = Open();
  Engine& e = w.engine();
  StartSeeded(9);
  for (int i = 0; i < 2; ++i) {
    auto [a, b] = FreePair();
    ClickTile(a);
    ClickTile(b);
  }
  // Two pairs taken: 144 - 4 = 140.
  ASSERT_EQ(e.board.tilesLeft, 140);
  e.UpdateCounters();
  ClickButton("Hint");
  EXPECT_NE(e.play.hint1, 0);
  // After the hint, penalty seconds read 40.
  EXPECT_EQ(e.clock.penaltySeconds, 40);
  ClickButton("Back");
  // Back undoes one pair: 140 + 2 = 142.
  EXPECT_EQ(e.board.tilesLeft, 142);
  e.opt.Shuffable = true;
  ClickButton("Shuffle");
  EXPECT_EQ(e.board.tilesLeft, 142);
  // Shuffle keeps the tile count but adds penalty time on top of the hint's 40.
  EXPECT_GT(e.clock.penaltySeconds, 40);
  w.action("Restart")->trigger();
  EXPECT_EQ(e.board.tilesLeft, 144);
  EXPECT_EQ(e.clock.penaltySeconds, 0);
  ClickButton("New");
  EXPECT_EQ(e.mode, smSolitaire);
  w.action("Stop")->trigger();
  EXPECT_EQ(e.mode, smWelcome);
}

TEST_F(SolitaireWindowTest, WinnableIndicatorInTheStatusBar) {
  TVemori& w = Open();
  StartSeeded(9);
  auto* line = w.findChild<QLabel*>("WinnableLine");
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->isVisible());  // off by default
  w.action("ShowWinnable")->trigger();
  // The label may take a while to appear, hence the long wait. Rewind is expected off while the
  // position shows as winnable.
  EXPECT_TRUE(QTest::qWaitFor([&] { return line->isVisible(); }, 10000));
  EXPECT_EQ(line->text(), "Winnable");
  EXPECT_FALSE(w.action("RewindToWinnable")->isEnabled());
  w.action("ShowWinnable")->trigger();
  QTest::qWait(100);
  EXPECT_FALSE(line->isVisible());
}

TEST_F(SolitaireWindowTest, TwoPlayersAndPause) {
  TVemori& w = Open();
  Engine& e = w.engine();
  e.opt.Winnable = true;
  w.action("TwoPlayers1")->trigger();
  ASSERT_EQ(e.mode, smTwoPlayers);
  EXPECT_FALSE(w.toolButton("Hint")->isEnabled());
  EXPECT_FALSE(w.action("Restart")->isEnabled());
  EXPECT_TRUE(w.toolButton("Shuffle")->isEnabled());
  auto [a, b] = FreePair();
  ClickTile(a);
  ClickTile(b);
  EXPECT_TRUE(e.clock.turnOfPlayer2);

  // Pause freezes the time; the captions change and come back.
  StartSeeded(3);
  // The wait of over a second lets the clock run before the pause.
  QTest::qWait(1100);
  ClickButton("Pause");
  EXPECT_EQ(e.mode, smPaused);
  EXPECT_EQ(w.toolButton("Pause")->text(), "Play");
  const int before = e.clock.elapsedSeconds;
  QTest::qWait(1200);
  ClickButton("Pause");
  EXPECT_EQ(e.mode, smSolitaire);
  EXPECT_EQ(w.toolButton("Pause")->text(), "Pause");
  QTest::qWait(60);
  // Over 1.2 s of pause the time may grow by at most one second, the tick that was already due
  // when the pause began.
  EXPECT_LE(e.clock.elapsedSeconds, before + 1);
}

TEST_F(SolitaireWindowTest, QuickSaveAtCloseIsLoadedAtTheNextStart) {
  TVemori& w = Open();
  Engine& e = w.engine();
  e.opt.AutoSave = true;
  StartSeeded(21);
  for (int i = 0; i < 3; ++i) {
    auto [a, b] = FreePair();
    ClickTile(a);
    ClickTile(b);
  }
  // The penalty is set by hand so the reload can show it was stored with the game.
  e.clock.penaltySeconds = 80;
  // Copies kept before Close, since the window and its engine go away.
  const Board board = e.board;
  const auto history = e.play.history;
  Close();
  ASSERT_TRUE(std::filesystem::exists(folder_.path() / "Savegame" / "Quicksave.vem"));
  EXPECT_EQ(IniFile::Load(folder_.path() / "Vemori.ini").ReadInteger("Vemori", "QuickSaved", 0), 1);

  TVemori& again = Open();
  Engine& e2 = again.engine();
  EXPECT_EQ(e2.mode, smSolitaire);
  // Three pairs taken: 144 - 6 = 138.
  EXPECT_EQ(e2.board.tilesLeft, 138);
  EXPECT_EQ(e2.board.tilePos, board.tilePos);
  EXPECT_EQ(e2.clock.penaltySeconds, 80);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(e2.play.history[i], history[i]);
  // Back works on the loaded history and gives back one pair.
  e2.Back();
  EXPECT_EQ(e2.board.tilesLeft, 140);
}

TEST_F(SolitaireWindowTest, SeededGameDealsTheSameBoardTwice) {
  TVemori& w = Open();
  // The same seed must give the same deal, with a random deal in between.
  StartSeeded(777, false);
  const auto first = w.engine().board.tilePos;
  w.engine().StartRandomSolitaire();
  EXPECT_NE(w.engine().board.tilePos, first);
  StartSeeded(777, false);
  EXPECT_EQ(w.engine().board.tilePos, first);
}

}  // namespace
}  // namespace vemori::test
