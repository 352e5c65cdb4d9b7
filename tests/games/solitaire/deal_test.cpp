// The shared generator, the two deals and the two shuffles.
#include <set>

#include "engine_fixture.h"

namespace vemori::test {
namespace {

// Pins the generator's output: Next values for two seeds, the raw state after three draws, and
// Next(0) giving 0. It also pins how Reseed folds four values with factors 60, 60 and 1000: (1, 2,
// 3, 4) gives (62 * 60 + 3) * 1000 + 4 = 3723004.
TEST(RandomGenerator, FollowsItsDefinition) {
  Random r{1};
  EXPECT_EQ(r.Next(34), 1u);
  EXPECT_EQ(r.Next(34), 29u);
  EXPECT_EQ(r.Next(34), 6u);
  EXPECT_EQ(r.state, 870078620u);
  Random big{999999999};
  for (std::uint32_t expected : {258u, 903u, 419u, 206u, 252u}) EXPECT_EQ(big.Next(1000), expected);
  EXPECT_EQ(big.Next(0), 0u);
  Random clock;
  clock.Reseed(1, 2, 3, 4);
  EXPECT_EQ(clock.state, ((1u * 60 + 2) * 60 + 3) * 1000 + 4);
}

// Everything on the board as (tile, position) pairs, to compare deals.
std::vector<std::pair<int, CellPos>> Snapshot(const Board& b) {
  // Tiles run from 1 to tileCount and tilePos is indexed by tile number, so equal snapshots mean
  // every tile sits in the same place.
  std::vector<std::pair<int, CellPos>> s;
  for (int t = 1; t <= b.tileCount; ++t) s.push_back({t, b.tilePos[t]});
  return s;
}

// True when every occupied cell names a tile within kMaxTiles whose tilePos points back to that
// cell, and the occupied cells number tilesLeft. Positions of removed tiles are not looked at.
bool Consistent(const Board& b) {
  int onBoard = 0;
  for (int z = 1; z <= kLayers; ++z)
    for (int y = 1; y <= kRows; ++y)
      for (int x = 1; x <= kColumns; ++x) {
        const int v = b.cells.Get(x, y, z);
        if (v == 0) continue;
        // The bound is checked before tilePos is indexed with v.
        if (v > kMaxTiles || !(b.tilePos[v] == CellPos{x, y, z})) return false;
        ++onBoard;
      }
  return onBoard == b.tilesLeft;
}

class DealTest : public EngineTest {};

TEST_F(DealTest, SeededPlainDealIsPinned) {
  // 17 x 8 tiles on layer 1; the positions follow from seed 42 and the generator alone.
  Start(Grid(17, 8), 42);
  EXPECT_EQ(engine.board.tileCount, 136);
  EXPECT_EQ(engine.board.tilePos[1], (CellPos{13, 1, 1}));
  EXPECT_EQ(engine.board.tilePos[2], (CellPos{11, 7, 1}));
  EXPECT_EQ(engine.board.tilePos[3], (CellPos{29, 11, 1}));
  EXPECT_EQ(engine.board.tilePos[4], (CellPos{29, 1, 1}));
  EXPECT_EQ(engine.board.tilePos[136], (CellPos{3, 9, 1}));
  EXPECT_TRUE(Consistent(engine.board));
  // The status text names the seed that was used.
  EXPECT_EQ(engine.status.text, "Specific Board started. Random Seed #42");
}

// Uses seed 1 on a 12 x 6 grid. Each kind of deal repeats for a repeated seed, and the winnable
// deal differs from the plain one.
TEST_F(DealTest, SeedsReproduceBothDealsAndTheyDiffer) {
  const LayoutMask mask = Grid(12, 6);
  Start(mask, 1, false);
  const auto plain = Snapshot(engine.board);
  Start(mask, 1, false);
  EXPECT_EQ(Snapshot(engine.board), plain);
  Start(mask, 1, true);
  const auto winnable = Snapshot(engine.board);
  EXPECT_NE(winnable, plain);
  Start(mask, 1, true);
  EXPECT_EQ(Snapshot(engine.board), winnable);
  // Without the seed the clock seeds the generator.
  engine.opt.SpecificGame = false;
  // With SpecificGame off, the seed comes from host.timeOfDay through the clock.
  host.timeOfDay = {1, 1, 1, 1};
  engine.StartSolitaire();
  EXPECT_NE(Snapshot(engine.board), plain);
}

// A few shapes: stacked pyramids, half-shifted rows and a small board.
std::vector<LayoutMask> TestLayouts() {
  std::vector<LayoutMask> layouts;
  {  // a 144-tile pyramid: 12 x 8, 8 x 5 ... on four layers
    LayoutMask m;
    int n = 0;
    const int sizes[4][2] = {{12, 7}, {8, 5}, {4, 3}, {2, 1}};
    for (int l = 0; l < 4; ++l)
      for (int r = 0; r < sizes[l][1]; ++r)
        for (int c = 0; c < sizes[l][0]; ++c) {
          // 2 * (12 - w) / 2 is 12 - w, so a layer w tiles wide starts 12 - w columns further
          // right. Layer 1 (w = 12) starts at column 4 and layer 2 (w = 8) at 8, two tiles in,
          // since a tile spans two columns. Rows are centred the same way, 7 - h further down.
          const int col = 2 * c + 2 * (12 - sizes[l][0]) / 2 + 4;
          const int row = 2 * r + (7 - sizes[l][1]) + 2;
          m.bits[LayoutMask::Index(l + 1, row, col)] = 1;
          ++n;
        }
    // fill up to 144 with a second wide row on layer 1
    for (int c = 0; n < 144; ++c, ++n) m.bits[LayoutMask::Index(1, 17, c * 2)] = 1;
    // The four layers hold 84 + 40 + 12 + 2 = 138 tiles, so the row-17 loop adds the last six.
    layouts.push_back(m);
  }
  {  // rows shifted by half a tile against each other, two layers
    LayoutMask m;
    // Odd rows shift by one column, half a tile: 60 tiles on layer 1 and 12 on layer 2.
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 10; ++c) m.bits[LayoutMask::Index(1, 2 * r + 1, 2 * c + (r % 2) + 2)] = 1;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) m.bits[LayoutMask::Index(2, 4 * r + 2, 4 * c + 5)] = 1;
    layouts.push_back(m);  // 72 tiles
  }
  layouts.push_back(EngineTest::Grid(2, 2));  // 4 tiles
  return layouts;
}

// For 20 seeds per layout, dealOrder is replayed pair by pair. Each pair must be on the board,
// share a MatchClass and be free sideways when taken, so the whole order clears the board.
TEST_F(DealTest, WinnableDealsClearInPeelOrder) {
  for (const LayoutMask& mask : TestLayouts()) {
    const int n = mask.TileCount();
    ASSERT_EQ(n % 4, 0);
    for (int seed = 1; seed <= 20; ++seed) {
      Start(mask, seed, true);
      ASSERT_EQ(engine.board.tileCount, n);
      ASSERT_EQ(static_cast<int>(engine.dealOrder.size()), n);
      ASSERT_TRUE(Consistent(engine.board));
      Board& b = engine.board;
      // Stepping by two stays in range because dealOrder's size was asserted to be n, a multiple
      // of 4.
      for (std::size_t i = 0; i < engine.dealOrder.size(); i += 2) {
        const int a = b.cells.Get(engine.dealOrder[i]), c = b.cells.Get(engine.dealOrder[i + 1]);
        ASSERT_TRUE(a && c) << "seed " << seed << " pair " << i;
        ASSERT_EQ(MatchClass(a), MatchClass(c));
        ASSERT_TRUE(IsFreeSideways(b, a) && IsFreeSideways(b, c)) << "seed " << seed << " pair " << i;
        b.Remove(a);
        b.Remove(c);
      }
    }
  }
}

TEST_F(DealTest, LayoutWithoutCompletePeelFallsBackToPlainDeal) {
  // Five tiles stacked on one spot and three elsewhere: no complete peel exists.
  LayoutMask m;
  for (int l = 1; l <= 5; ++l) m.bits[LayoutMask::Index(l, 4, 4)] = 1;
  for (int c = 0; c < 3; ++c) m.bits[LayoutMask::Index(1, 10, 10 + 4 * c)] = 1;
  Start(m, 3, true);
  // The fallback shows as an empty dealOrder, while all eight tiles are still dealt.
  EXPECT_TRUE(engine.dealOrder.empty());
  EXPECT_EQ(engine.board.tilesLeft, 8);
  EXPECT_TRUE(Consistent(engine.board));
}

class ShuffleTest : public EngineTest {};

// Each case is solitaire or two players, with the winnable shuffle on or off. The penalty applies
// only in solitaire.
TEST_F(ShuffleTest, MessagesAndPenalties) {
  struct Case {
    ScreenMode mode;
    bool winnable;
    bool penalty;  // 10 s per move found
  };
  for (Case c : {Case{ScreenMode::smSolitaire, true, true}, {ScreenMode::smSolitaire, false, true},
                 {ScreenMode::smTwoPlayers, true, false}, {ScreenMode::smTwoPlayers, false, false}}) {
    engine.opt.Shuffable = c.winnable;
    if (c.mode == ScreenMode::smTwoPlayers) {
      engine.layouts.mask = Grid(8, 4);
      engine.opt.SpecificGame = false;
      engine.StartTwoPlayers();
    } else {
      Start(Grid(8, 4));
    }
    // The 8 x 4 grid holds tiles 1 to 32, all on the board before the shuffle; the same set must
    // be there afterwards.
    const std::set<int> before = [&] {
      std::set<int> s;
      for (int t = 1; t <= 32; ++t) s.insert(t);
      return s;
    }();
    engine.Shuffle();
    engine.RecountMoves();
    const int m = engine.board.movesLeft;
    ASSERT_GT(m, 1);
    // The message quotes the move count that RecountMoves finds after the shuffle.
    EXPECT_EQ(engine.status.text, "Tiles shuffled. " + std::to_string(m) + " new moves found.");
    EXPECT_EQ(engine.clock.penaltySeconds, c.penalty ? 10 * m : 0);
    EXPECT_TRUE(Consistent(engine.board));
    std::set<int> after;
    for (int t = 1; t <= 32; ++t)
      if (engine.board.OnBoard(t)) after.insert(t);
    EXPECT_EQ(after, before);
  }
}

// Ten pairs taken from the 144-tile pyramid leave 124 tiles. The winnable shuffle rearranges them
// without touching the play history, and Back then restores one pair, giving 126.
TEST_F(ShuffleTest, WinnableShuffleOfTilesLeftClearsAndKeepsHistory) {
  Start(TestLayouts()[0], 5, true);
  // Remove a few pairs, then shuffle the rest winnably.
  for (int i = 0; i < 10; ++i) {
    auto [a, b] = FreePair();
    ASSERT_NE(a, 0);
    Click(a);
    Click(b);
  }
  ASSERT_EQ(engine.board.tilesLeft, 124);
  const auto history = engine.play.history;
  engine.opt.Shuffable = true;
  engine.Shuffle();
  EXPECT_EQ(engine.board.tilesLeft, 124);
  EXPECT_TRUE(Consistent(engine.board));
  EXPECT_EQ(engine.play.history, history);
  // Back puts the last pair back on its own, still empty, places.
  engine.Back();
  EXPECT_EQ(engine.board.tilesLeft, 126);
  EXPECT_TRUE(Consistent(engine.board));
}

TEST_F(ShuffleTest, OneStackLeftStaysUnchanged) {
  // Four tiles stacked in one spot: fewer than two free positions.
  LayoutMask m;
  for (int l = 1; l <= 4; ++l) m.bits[LayoutMask::Index(l, 4, 4)] = 1;
  Start(m);
  const auto before = Snapshot(engine.board);
  // Both shuffle kinds give the no-moves message and no penalty. The board is checked unchanged
  // only for the winnable kind.
  for (bool winnable : {true, false}) {
    engine.opt.Shuffable = winnable;
    engine.clock.penaltySeconds = 0;
    engine.Shuffle();
    if (winnable) {
      EXPECT_EQ(Snapshot(engine.board), before);
    }
    EXPECT_TRUE(Consistent(engine.board));
    EXPECT_EQ(engine.status.text, "No moves found. Try to press Back a few times.");
    EXPECT_EQ(engine.clock.penaltySeconds, 0);
  }
}

// Repeated 2000 times because the seeds are random. The small range is 1 to 9999, the large one 1
// to kMaxSeed.
TEST_F(ShuffleTest, NewSeedButtons) {
  for (int i = 0; i < 2000; ++i) {
    const int small = engine.NewRandomSeed(true);
    ASSERT_GE(small, 1);
    ASSERT_LE(small, 9999);
    const int big = engine.NewRandomSeed(false);
    ASSERT_GE(big, 1);
    ASSERT_LE(big, kMaxSeed);
  }
}

}  // namespace
}  // namespace vemori::test
