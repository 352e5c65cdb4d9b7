// Solitaire play through clicks: picks, refusals, matches, hints, Back, Restart, the counters,
// the no-more-moves notice, the Vertical Variation and two players.
#include "engine_fixture.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

class PlayTest : public EngineTest {
 protected:
  // Four tiles of class 0 and four of class 1 in a row, all free at the ends only.
  // Tiles are placed by hand so that each case knows exactly what is free.
  void Setup(std::initializer_list<std::pair<int, CellPos>> tiles, int tileCount = 8) {
    Start(Grid(2, 2));
    engine.board.cells.Clear();
    engine.board.tilePos = {};
    for (auto& [t, p] : tiles) engine.board.Place(t, p);
    engine.board.tileCount = tileCount;
    engine.board.tilesLeft = static_cast<int>(tiles.size());
    host.sounds.clear();
  }
};

TEST_F(PlayTest, PickRefuseDeselectAndMatch) {
  // 1 and 2 match; 5 is blocked between 1 and 6; 6 is free on its right.
  Setup({{1, {2, 2, 1}}, {5, {4, 2, 1}}, {6, {6, 2, 1}}, {2, {12, 2, 1}}});
  Click(5);  // blocked, nothing selected
  EXPECT_EQ(engine.play.firstPick, 0);
  EXPECT_EQ(host.sounds.back(), Sound::NoWay);
  Click(1);
  EXPECT_EQ(engine.play.firstPick, 1);
  EXPECT_EQ(host.sounds.back(), Sound::Select);
  Click(5);  // blocked while one is selected: the selection stays
  EXPECT_EQ(engine.play.firstPick, 1);
  EXPECT_EQ(engine.play.secondPick, 0);
  EXPECT_EQ(host.sounds.back(), Sound::NoWay);
  Click(1);  // the selected tile again: deselected
  EXPECT_EQ(engine.play.firstPick, 0);
  EXPECT_EQ(host.sounds.back(), Sound::Select);
  Click(1);
  Click(6);  // free but of another class: 6 becomes the selection
  EXPECT_EQ(engine.play.firstPick, 6);
  EXPECT_EQ(engine.play.secondPick, 0);
  Click(2);  // 6 and 2 differ too
  EXPECT_EQ(engine.play.firstPick, 2);
  Click(1);  // a match
  EXPECT_EQ(host.sounds.back(), Sound::Done);
  EXPECT_EQ(engine.board.tilesLeft, 2);
  EXPECT_FALSE(engine.board.OnBoard(1));
  EXPECT_FALSE(engine.board.OnBoard(2));
  EXPECT_EQ(engine.play.firstPick, 0);
  // Four of the eight tiles were gone already: the pair takes records 4 and 5.
  const auto& h = engine.play.history;
  EXPECT_EQ(h[4], (HistoryRecord{2, 12, 2, 1}));
  EXPECT_EQ(h[5], (HistoryRecord{1, 2, 2, 1}));
}

TEST_F(PlayTest, FlyOffEndsWithBothTilesRemovedAndTheBoardIntact) {
  engine.opt.AnimateTiles = true;
  // Tile 1 flies left across nothing; tile 2 flies right over tile 9 on layer 5.
  Setup({{1, {6, 4, 1}}, {2, {20, 8, 1}}, {9, {24, 8, 5}}, {13, {30, 14, 1}}});
  Click(1);
  Click(2);
  EXPECT_GT(host.frames, 10);
  EXPECT_EQ(engine.board.tilesLeft, 2);
  EXPECT_TRUE(engine.board.OnBoard(9));
  EXPECT_TRUE(engine.board.OnBoard(13));
  EXPECT_FALSE(engine.board.OnBoard(1));
  EXPECT_FALSE(engine.board.OnBoard(2));
  for (int z = 1; z <= kLayers; ++z)
    for (int y = 1; y <= kRows; ++y)
      for (int x = 1; x <= kColumns; ++x) {
        const int v = engine.board.cells.Get(x, y, z);
        EXPECT_TRUE(v == 0 || v == 9 || v == 13) << x << "," << y << "," << z << " holds " << v;
      }
}

TEST_F(PlayTest, HintCyclesThroughTheMovesWithPenalty) {
  // Four free tiles of class 0: three moves, first+second, second+third, third+fourth.
  Setup({{1, {2, 2, 1}}, {2, {8, 2, 1}}, {3, {14, 2, 1}}, {4, {20, 2, 1}}}, 4);
  engine.UpdateCounters();
  ASSERT_EQ(engine.board.movesLeft, 3);
  const std::pair<int, int> expected[] = {{1, 2}, {2, 3}, {3, 4}, {1, 2}};
  int penalty = 0;
  for (auto [a, b] : expected) {
    engine.Hint();
    penalty += 40;
    EXPECT_EQ(engine.play.hint1, a);
    EXPECT_EQ(engine.play.hint2, b);
    EXPECT_EQ(engine.clock.penaltySeconds, penalty);
  }
}

TEST_F(PlayTest, BackAndRestart) {
  Start(Grid(8, 4), 11);
  // Nothing to take back: Back and Restart do nothing, Restart keeps the clock.
  host.now += 5000;
  engine.ClockTick();
  engine.Back();
  engine.Restart();
  EXPECT_EQ(engine.clock.elapsedSeconds, 5);
  EXPECT_EQ(engine.board.tilesLeft, 32);

  std::vector<std::pair<CellPos, CellPos>> removed;
  for (int i = 0; i < 3; ++i) {
    auto [a, b] = FreePair();
    ASSERT_NE(a, 0);
    removed.push_back({engine.board.tilePos[a], engine.board.tilePos[b]});
    Click(a);
    Click(b);
  }
  EXPECT_EQ(engine.board.tilesLeft, 26);
  engine.Back();
  EXPECT_EQ(engine.board.tilesLeft, 28);
  EXPECT_NE(engine.board.cells.Get(removed[2].first), 0);
  EXPECT_EQ(engine.board.cells.Get(removed[1].first), 0);
  engine.Hint();
  host.now += 3000;
  engine.ClockTick();
  engine.Restart();
  EXPECT_EQ(engine.board.tilesLeft, 32);
  EXPECT_EQ(engine.clock.elapsedSeconds, 0);
  EXPECT_EQ(engine.clock.penaltySeconds, 0);
  EXPECT_EQ(engine.status.text, "Game restarted.");
  engine.ClockTick();
  EXPECT_EQ(engine.counters.time, "00:00");
}

TEST_F(PlayTest, NoMoreMovesNoticeShowsOnceAndBackClearsIt) {
  // 1 and 2 match but 2 is blocked between 5 and 17; nothing else matches.
  Setup({{1, {2, 10, 1}}, {5, {8, 10, 1}}, {2, {10, 10, 1}}, {17, {12, 10, 1}}, {9, {20, 2, 1}},
         {13, {26, 2, 1}}},
        20);
  engine.UpdateCounters();
  EXPECT_EQ(engine.board.movesLeft, 0);
  EXPECT_EQ(engine.status.text, "      SORRY, NO MORE MOVES !!");
  EXPECT_TRUE(engine.status.bouncing);
  engine.ShowStatus("something else");
  engine.UpdateCounters();
  EXPECT_EQ(engine.status.text, "something else");  // shown once only
  engine.Back();
  EXPECT_EQ(engine.status.text, "   ");
  EXPECT_FALSE(engine.status.bouncing);
  engine.UpdateCounters();
  EXPECT_EQ(engine.status.text, "      SORRY, NO MORE MOVES !!");  // may appear again
}

TEST_F(PlayTest, CountersFollowModeAndOptions) {
  Start(Grid(4, 2));
  host.now += 75'000;
  engine.ClockTick();
  EXPECT_EQ(engine.counters.tiles, "8");
  EXPECT_EQ(engine.counters.time, "01:15");
  EXPECT_FALSE(engine.counters.moves.empty());
  engine.opt.ShowTime = false;
  engine.opt.ShowMoves = false;
  engine.ClockTick();
  EXPECT_EQ(engine.counters.time, "");
  EXPECT_EQ(engine.counters.moves, "");
  engine.Stop();
  engine.ClockTick();
  EXPECT_EQ(engine.counters, Counters{});
}

TEST_F(PlayTest, VerticalVariation) {
  // Boxed in left and right, open above: free only under the vertical rule.
  Setup({{1, {10, 10, 1}}, {5, {8, 10, 1}}, {6, {12, 10, 1}}, {2, {20, 2, 1}}}, 8);
  Click(1);
  EXPECT_EQ(engine.play.firstPick, 0);
  engine.opt.Vertical = true;
  Click(1);
  EXPECT_EQ(engine.play.firstPick, 1);

  // The menu command: toggles directly on the welcome screen, asks in a game, nothing elsewhere.
  engine.Stop();
  engine.ToggleVertical();
  EXPECT_FALSE(engine.opt.Vertical);
  Start(Grid(4, 2));
  host.answers = {false};
  engine.ToggleVertical();
  EXPECT_FALSE(engine.opt.Vertical);
  host.answers = {true};
  engine.ToggleVertical();
  EXPECT_TRUE(engine.opt.Vertical);
  EXPECT_EQ(engine.mode, smSolitaire);
  engine.StartTwoPlayers();
  engine.ToggleVertical();
  EXPECT_TRUE(engine.opt.Vertical);
  EXPECT_EQ(host.questions.size(), 2u);
}

TEST_F(PlayTest, TwoPlayersTakeTurnsOnTheirOwnClocks) {
  engine.layouts.mask = Grid(8, 4);
  engine.StartTwoPlayers();
  ASSERT_EQ(engine.mode, smTwoPlayers);
  EXPECT_TRUE(engine.commands.shuffle);
  EXPECT_TRUE(engine.commands.back);
  EXPECT_FALSE(engine.commands.hint);
  EXPECT_FALSE(engine.commands.restart);
  EXPECT_FALSE(engine.commands.saveGame);

  host.now += 4000;  // player 1 thinks 4 s
  auto [a, b] = FreePair();
  Click(a);
  Click(b);
  EXPECT_TRUE(engine.clock.turnOfPlayer2);
  host.now += 1000;
  // A refused click does not pass the turn.
  Click(a == 0 ? 1 : engine.board.freeList[0]);
  Click(engine.board.freeList[0]);
  EXPECT_TRUE(engine.clock.turnOfPlayer2);
  host.now += 6000;  // player 2: 7 s in all
  auto [c, d] = FreePair();
  engine.play.firstPick = 0;
  Click(c);
  Click(d);
  EXPECT_FALSE(engine.clock.turnOfPlayer2);
  EXPECT_EQ(engine.clock.PlayerMs(1, host.now), 4000);
  EXPECT_EQ(engine.clock.PlayerMs(2, host.now), 7000);
  host.now += 500;
  EXPECT_EQ(engine.clock.PlayerMs(1, host.now), 4500);  // only the player on turn runs
  EXPECT_EQ(engine.clock.PlayerMs(2, host.now), 7000);

  // The time field stays empty, and a shuffle costs nothing.
  engine.ClockTick();
  EXPECT_EQ(engine.counters.time, "");
  engine.Shuffle();
  EXPECT_EQ(engine.clock.penaltySeconds, 0);

  // Pausing freezes both clocks.
  engine.PauseClick();
  host.now += 600'000;
  engine.PauseClick();
  EXPECT_EQ(engine.clock.PlayerMs(1, host.now), 4500);
  EXPECT_EQ(engine.clock.PlayerMs(2, host.now), 7000);
}

}  // namespace
}  // namespace vemori::test
