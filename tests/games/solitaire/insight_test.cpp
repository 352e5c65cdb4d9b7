// "Still winnable?" through the engine: the status-bar answer after each move, hints limited to
// the pairs that keep the game winnable, and the rewind to the last winnable position.
#include <gtest/gtest.h>

#include <set>

#include "engine_fixture.h"
#include "games/solitaire/insight.h"

namespace vemori {
namespace {

class InsightTest : public test::EngineTest {
 public:
  // Eight tiles: a B lying on an A, an A lying on a B, two free As and two free Bs.
  // Taking the two free As is still fine; taking the two free Bs after them is not.
  void StartTrapBoard() {
    Start(Grid(8, 1));
    Board& b = engine.board;
    b = Board{};
    const std::vector<std::pair<int, CellPos>> tiles = {
        {1, {2, 2, 1}},  {5, {2, 2, 2}},  {6, {8, 2, 1}},   {2, {8, 2, 2}},
        {3, {14, 2, 1}}, {4, {18, 2, 1}}, {7, {14, 8, 1}}, {8, {18, 8, 1}}};
    for (auto [t, p] : tiles) b.Place(t, p);
    b.tileCount = b.tilesLeft = 8;
    engine.UpdateCounters();
  }
  // The counters once the watch has answered about the board as it is.
  const Counters& Settled() {
    engine.UpdateCounters();
    if (engine.winnableWatch)
      engine.winnableWatch->WaitFor(engine.askedPosition, std::chrono::seconds(10));
    engine.UpdateCounters();
    return engine.counters;
  }
  void Take(int a, int b) {
    Click(a);
    Click(b);
    ASSERT_FALSE(engine.board.OnBoard(a) || engine.board.OnBoard(b)) << a << "," << b;
  }
};

TEST_F(InsightTest, IndicatorFollowsTheMovesAndRewindGoesBackToTheLastWinnablePosition) {
  engine.opt.ShowWinnable = true;
  StartTrapBoard();
  EXPECT_EQ(Settled().winnable, "Winnable");
  Take(3, 4);
  EXPECT_EQ(Settled().winnable, "Winnable");
  EXPECT_FALSE(engine.CanRewindToWinnable());
  Take(7, 8);
  EXPECT_EQ(Settled().winnable, "Not winnable any more");
  EXPECT_TRUE(engine.counters.canRewind);
  ASSERT_TRUE(engine.CanRewindToWinnable());
  engine.RewindToWinnable();
  EXPECT_EQ(engine.board.tilesLeft, 6);
  EXPECT_TRUE(engine.board.OnBoard(7) && engine.board.OnBoard(8));
  EXPECT_FALSE(engine.board.OnBoard(3));
  EXPECT_EQ(Settled().winnable, "Winnable");
  EXPECT_FALSE(engine.counters.canRewind);
}

TEST_F(InsightTest, SafeHintShowsOnlyPairsThatKeepTheGameWinnable) {
  engine.opt.SafeHint = true;
  StartTrapBoard();
  Take(3, 4);
  Settled();
  // Free now: the Bs 5, 7, 8 and the A 2. Taking 7 and 8 loses; 5 with 7 or 8 does not.
  std::set<std::pair<int, int>> shown;
  for (int i = 0; i < 6; ++i) {
    const int penalty = engine.clock.penaltySeconds;
    engine.Hint();
    EXPECT_EQ(engine.clock.penaltySeconds, penalty + 40);
    shown.insert(std::minmax(engine.play.hint1, engine.play.hint2));
  }
  EXPECT_EQ(shown, (std::set<std::pair<int, int>>{{5, 7}, {5, 8}}));
  // Without the option the losing pair is among the hints again.
  engine.opt.SafeHint = false;
  shown.clear();
  for (int i = 0; i < 6; ++i) {
    engine.Hint();
    shown.insert(std::minmax(engine.play.hint1, engine.play.hint2));
  }
  EXPECT_TRUE(shown.count({7, 8}));
}

TEST_F(InsightTest, SwitchedOffNothingIsSearchedOrShown) {
  StartTrapBoard();
  Take(3, 4);
  Take(7, 8);
  EXPECT_EQ(Settled().winnable, "");
  EXPECT_FALSE(engine.winnableWatch);
  EXPECT_FALSE(engine.CanRewindToWinnable());
}

}  // namespace
}  // namespace vemori
