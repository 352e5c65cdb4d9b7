// The "still winnable?" search against a plain exhaustive search, on winnable deals and on dead
// positions, under both free rules, and stopped from outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <thread>

#include "board/layout_file.h"
#include "engine_fixture.h"
#include "games/solitaire/solver.h"

namespace vemori {
namespace {

// Places tiles at `cells` with the match classes `classes` (tile numbers 4c+1.. in order).
Board MakeBoard(const std::vector<CellPos>& cells, const std::vector<int>& classes,
                int tileCount = 0) {
  Board b;
  std::array<int, kMaxTiles / 4> used{};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int c = classes[i];
    b.Place(4 * c + 1 + used[c]++, cells[i]);
  }
  b.tilesLeft = static_cast<int>(cells.size());
  b.tileCount = tileCount ? tileCount : b.tilesLeft;
  return b;
}

// The exhaustive answer: every sequence of free pairs, positions remembered by the tiles left.
bool ClearsExhaustively(Board b, bool vertical) {
  std::vector<int> tiles;
  for (int t = 1; t <= b.tileCount; ++t)
    if (b.OnBoard(t)) tiles.push_back(t);
  std::vector<CellPos> places;
  for (int t : tiles) places.push_back(b.tilePos[t]);
  std::map<std::uint32_t, bool> known;
  auto free = [&](int t) { return vertical ? IsFreeVertical(b, t) : IsFreeSideways(b, t); };
  std::function<bool(std::uint32_t)> clears = [&](std::uint32_t gone) {
    if (gone == (1u << tiles.size()) - 1) return true;
    if (auto it = known.find(gone); it != known.end()) return it->second;
    bool result = false;
    for (std::size_t i = 0; i < tiles.size() && !result; ++i)
      for (std::size_t j = i + 1; j < tiles.size() && !result; ++j) {
        if ((gone >> i & 1) || (gone >> j & 1) || MatchClass(tiles[i]) != MatchClass(tiles[j]) ||
            !free(tiles[i]) || !free(tiles[j]))
          continue;
        b.Remove(tiles[i]);
        b.Remove(tiles[j]);
        result = clears(gone | 1u << i | 1u << j);
        b.Place(tiles[i], places[i]);
        b.Place(tiles[j], places[j]);
      }
    return known[gone] = result;
  };
  return clears(0);
}

// Checks that `order` clears the board under the rule.
bool OrderClears(Board b, const std::vector<std::pair<int, int>>& order, bool vertical) {
  auto free = [&](int t) { return vertical ? IsFreeVertical(b, t) : IsFreeSideways(b, t); };
  for (auto [x, y] : order) {
    if (x == y || MatchClass(x) != MatchClass(y) || !b.OnBoard(x) || !b.OnBoard(y) || !free(x) ||
        !free(y))
      return false;
    b.Remove(x);
    b.Remove(y);
  }
  for (int t = 1; t <= b.tileCount; ++t)
    if (b.OnBoard(t)) return false;
  return true;
}

struct SmallLayout {
  const char* name;
  std::vector<CellPos> cells;
  bool everyDeal;  // all class arrangements, or a sample
};

std::vector<SmallLayout> SmallLayouts() {
  return {
      // A row of five with two tiles across the gaps above and one on top of those.
      {"row and ridge", {{2, 2, 1}, {4, 2, 1}, {6, 2, 1}, {8, 2, 1}, {10, 2, 1}, {5, 2, 2}, {7, 2, 2}, {6, 2, 3}}, true},
      // Two rows of four with two tiles lying over four each.
      {"two rows", {{2, 2, 1}, {4, 2, 1}, {6, 2, 1}, {8, 2, 1}, {2, 4, 1}, {4, 4, 1}, {6, 4, 1}, {8, 4, 1}, {3, 3, 2}, {7, 3, 2}}, true},
      // A three-by-three square with three tiles across its joints.
      {"square", {{2, 2, 1}, {4, 2, 1}, {6, 2, 1}, {2, 4, 1}, {4, 4, 1}, {6, 4, 1}, {2, 6, 1}, {4, 6, 1}, {6, 6, 1}, {3, 3, 2}, {5, 3, 2}, {4, 5, 2}}, true},
      // Four by three with a ridge of three and a cap, sampled.
      {"pyramid", {{2, 2, 1}, {4, 2, 1}, {6, 2, 1}, {8, 2, 1}, {2, 4, 1}, {4, 4, 1}, {6, 4, 1}, {8, 4, 1}, {2, 6, 1}, {4, 6, 1}, {6, 6, 1}, {8, 6, 1}, {3, 4, 2}, {5, 4, 2}, {7, 4, 2}, {5, 4, 3}}, false},
  };
}

std::vector<int> ClassesFor(std::size_t n) {
  std::vector<int> classes;
  for (std::size_t i = 0; i < n; ++i) classes.push_back(static_cast<int>(i / 4));
  return classes;
}

TEST(Solver, AgreesWithExhaustiveSearchOnSmallLayouts) {
  std::mt19937 pick(11);
  for (const SmallLayout& layout : SmallLayouts()) {
    std::vector<int> classes = ClassesFor(layout.cells.size());
    std::vector<std::vector<int>> deals;
    if (layout.everyDeal) {
      do deals.push_back(classes);
      while (std::next_permutation(classes.begin(), classes.end()));
    } else {
      for (int i = 0; i < 3000; ++i) {
        std::shuffle(classes.begin(), classes.end(), pick);
        deals.push_back(classes);
      }
    }
    int winnable[2] = {0, 0};
    for (const auto& deal : deals)
      for (bool vertical : {false, true}) {
        const Board b = MakeBoard(layout.cells, deal);
        const bool expected = ClearsExhaustively(b, vertical);
        const SolveResult r = SolitairePosition(b, vertical).Solve();
        ASSERT_EQ(r.verdict, expected ? Verdict::Winnable : Verdict::NotWinnable)
            << layout.name << (vertical ? " vertical" : "");
        if (expected) {
          ++winnable[vertical];
          ASSERT_TRUE(OrderClears(b, r.order, vertical)) << layout.name;
        }
      }
    // Both answers occur, so the comparison means something.
    EXPECT_GT(winnable[0], 0) << layout.name;
    EXPECT_LT(winnable[0], static_cast<int>(deals.size())) << layout.name;
  }
}

TEST(Solver, DeadPositionsAndTheTwoRules) {
  struct Case {
    const char* name;
    std::vector<CellPos> cells;
    std::vector<int> classes;
    Verdict sideways, vertical;
    int tileCount = 0;  // the deal's count when tiles have gone already
  };
  const std::vector<Case> cases = {
      // The last two As and Bs: an A on a B and a B on an A. Each waits for the other.
      {"crossed stacks", {{2, 2, 1}, {2, 2, 2}, {8, 2, 1}, {8, 2, 2}}, {1, 0, 0, 1},
       Verdict::NotWinnable, Verdict::NotWinnable, 8},
      // The same with four of each and a free A and B beside: still winnable.
      {"crossed stacks with company",
       {{2, 2, 1}, {2, 2, 2}, {8, 2, 1}, {8, 2, 2}, {14, 2, 1}, {18, 2, 1}, {14, 8, 1}, {18, 8, 1}},
       {1, 0, 0, 1, 0, 0, 1, 1},
       Verdict::Winnable,
       Verdict::Winnable},
      // Three classes of two in a cycle: A on B, B on C, C on A.
      {"cycle of three", {{2, 2, 1}, {2, 2, 2}, {8, 2, 1}, {8, 2, 2}, {14, 2, 1}, {14, 2, 2}},
       {1, 0, 2, 1, 0, 2}, Verdict::NotWinnable, Verdict::NotWinnable, 12},
      // Three As stacked and one beside: every way of pairing them puts two stacked ones together.
      {"three stacked", {{2, 2, 1}, {2, 2, 2}, {2, 2, 3}, {8, 2, 1}}, {0, 0, 0, 0},
       Verdict::NotWinnable, Verdict::NotWinnable},
      // The last two of a class, one on the other.
      {"pair stacked", {{2, 2, 1}, {2, 2, 2}}, {0, 0}, Verdict::NotWinnable, Verdict::NotWinnable},
      // A column of eight, classes alternating: every tile is open at its sides, but only the two
      // ends are open above or below, and they never match.
      {"column",
       {{2, 2, 1}, {2, 4, 1}, {2, 6, 1}, {2, 8, 1}, {2, 10, 1}, {2, 12, 1}, {2, 14, 1}, {2, 16, 1}},
       {0, 1, 0, 1, 0, 1, 0, 1},
       Verdict::Winnable,
       Verdict::NotWinnable},
      // The same as a row: the other way round.
      {"row",
       {{2, 2, 1}, {4, 2, 1}, {6, 2, 1}, {8, 2, 1}, {10, 2, 1}, {12, 2, 1}, {14, 2, 1}, {16, 2, 1}},
       {0, 1, 0, 1, 0, 1, 0, 1},
       Verdict::NotWinnable,
       Verdict::Winnable},
  };
  for (const Case& c : cases) {
    const Board b = MakeBoard(c.cells, c.classes, c.tileCount);
    EXPECT_EQ(SolitairePosition(b, false).Solve().verdict, c.sideways) << c.name;
    EXPECT_EQ(SolitairePosition(b, true).Solve().verdict, c.vertical) << c.name;
    EXPECT_EQ(ClearsExhaustively(b, false), c.sideways == Verdict::Winnable) << c.name;
    EXPECT_EQ(ClearsExhaustively(b, true), c.vertical == Verdict::Winnable) << c.name;
  }
}

class SolverDealTest : public test::EngineTest {};

TEST_F(SolverDealTest, WinnableDealsAreWinnableAndTheirPeelOrderIsAccepted) {
  const LayoutMask traditional =
      ReadLayFile(std::filesystem::path(VEMORI_DATA_DIR) / "Layouts" / "Traditional.lay").mask;
  for (int seed = 1; seed <= 25; ++seed) {
    Start(traditional, seed, true);
    ASSERT_EQ(engine.board.tileCount, 144);
    const SolveResult r = SolitairePosition(engine.board, false).Solve({std::chrono::seconds(20)});
    ASSERT_EQ(r.verdict, Verdict::Winnable) << "seed " << seed;
    EXPECT_TRUE(OrderClears(engine.board, r.order, false)) << "seed " << seed;
    // The order the deal was built in is a solution too.
    std::vector<std::pair<int, int>> peel;
    for (std::size_t i = 0; i + 1 < engine.dealOrder.size(); i += 2)
      peel.emplace_back(engine.board.cells.Get(engine.dealOrder[i]),
                        engine.board.cells.Get(engine.dealOrder[i + 1]));
    EXPECT_TRUE(OrderClears(engine.board, peel, false)) << "seed " << seed;
  }
}

TEST_F(SolverDealTest, StopsWhenCancelledOrOutOfTime) {
  const LayoutMask traditional =
      ReadLayFile(std::filesystem::path(VEMORI_DATA_DIR) / "Layouts" / "Traditional.lay").mask;
  Start(traditional, 3, false);
  const SolitairePosition position(engine.board, false);
  std::atomic<bool> cancel{true};
  EXPECT_EQ(position.Solve({std::chrono::seconds(10), &cancel}).verdict, Verdict::Unknown);
  EXPECT_EQ(position.Solve({std::chrono::milliseconds(0)}).verdict, Verdict::Unknown);
  // Cancelled from another thread while it searches: it answers at once, with "unknown" unless
  // it had already finished.
  cancel = false;
  Verdict verdict = Verdict::Unknown;
  const auto started = std::chrono::steady_clock::now();
  std::thread search([&] { verdict = position.Solve({std::chrono::seconds(30), &cancel}).verdict; });
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  cancel = true;
  search.join();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  (void)verdict;
}

}  // namespace
}  // namespace vemori
