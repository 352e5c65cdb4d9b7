// The Rivers path rule on small pictures of the path area, the ordered search against the
// lattice check on random boards, and the positions of a slide.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "games/rivers/paths.h"

namespace vemori::test {
namespace {

// A picture of one layer of the path area: 10 rows (y 1, 3, ..., 19) of 16 columns
// (x 2, 4, ..., 32). 'A' is tile 1, 'a' tile 2 (one class), '#' a tile of another class (all
// the same number: only the cells count for a path), '.' empty.
using Picture = std::vector<std::string>;
constexpr int kWall = 100;

struct Placed {
  Board board;
  CellPos first, second;  // of 'A' and 'a'
};

Placed Place(const Picture& rows, int z = 1, Board board = {}) {
  Placed out;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      const CellPos p{2 + 2 * c, 1 + 2 * r, z};
      switch (rows[r][c]) {
        case 'A': board.Place(1, p); out.first = p; break;
        case 'a': board.Place(2, p); out.second = p; break;
        case '#': board.Place(kWall, p); break;
        default: break;
      }
    }
  board.tileCount = board.tilesLeft = 144;
  out.board = board;
  return out;
}

const std::string kFull(16, '#');

TEST(RiversPaths, PathRuleTable) {
  struct Case {
    const char* name;
    Picture picture;
    bool connects;
    int turns;
  };
  const Case cases[] = {
      {"side by side",
       {kFull, kFull, "#####Aa#########", kFull, kFull, kFull, kFull, kFull, kFull, kFull},
       true, 0},
      {"straight over empty places",
       {kFull, kFull, kFull, "###A...a########", kFull, kFull, kFull, kFull, kFull, kFull},
       true, 0},
      {"one turn",
       {kFull, "###A...#########", "######.#########", "######a#########", kFull, kFull, kFull,
        kFull, kFull, kFull},
       true, 1},
      {"two turns",
       {kFull, "##A..###########", "####.###########", "####...a########", kFull, kFull, kFull,
        kFull, kFull, kFull},
       true, 2},
      {"three turns are refused though a way is open",
       {kFull, "#A..############", "###.############", "#...############", "#a##############",
        kFull, kFull, kFull, kFull, kFull},
       false, 0},
      {"a tile between blocks the straight way",
       {kFull, kFull, kFull, "###A.#.a########", kFull, kFull, kFull, kFull, kFull, kFull},
       false, 0},
      {"over the empty row above the board",
       {"................", "................", "..A#######a.....", "..##############",
        "..##############", "..##############", "..##############", "..##############",
        "................", "................"},
       true, 2},
      {"down the outer column x = 2",
       {kFull, ".###############", ".A##############", ".###############", ".###############",
        ".a##############", kFull, kFull, kFull, kFull},
       true, 2},
      {"down the outer column x = 32",
       {kFull, "###############.", "##############A.", "###############.", "##############a.",
        kFull, kFull, kFull, kFull, kFull},
       true, 2},
      {"nothing beyond x = 2",
       {kFull, ".###############", ".A##############", "################", ".###############",
        ".a##############", kFull, kFull, kFull, kFull},
       false, 0},
      {"nothing above y = 1",
       {"#A.#.a##########", kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull},
       false, 0},
      {"along the bottom row y = 19",
       {kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull, "###A####a#######",
        "...............#"},
       true, 2},
  };
  for (const Case& c : cases) {
    const Placed p = Place(c.picture);
    const RiverPath path = FindRiverPath(p.board.cells, p.second, p.first);
    EXPECT_EQ(path.found, c.connects) << c.name;
    if (c.connects) {
      EXPECT_EQ(path.turns, c.turns) << c.name;
    }
    const RiverLattice lattice = RiverLattice::Of(p.board);
    EXPECT_EQ(lattice.Connects(p.first, p.second), c.connects) << c.name;
    EXPECT_EQ(lattice.Connects(p.second, p.first), c.connects) << c.name;
  }
}

TEST(RiversPaths, LayersNeverConnectAndDoNotBlockEachOther) {
  // Layer 1: the pair with open space between. Layer 2: a wall right between them.
  const Picture lower = {kFull, kFull, "####A...a#######", kFull, kFull,
                         kFull, kFull, kFull,               kFull, kFull};
  Placed p = Place(lower, 1);
  for (int c = 0; c < 16; ++c) p.board.Place(kWall, {2 + 2 * c, 5, 2});
  const RiverPath path = FindRiverPath(p.board.cells, p.second, p.first);
  EXPECT_TRUE(path.found) << "tiles of layer 2 do not block a path of layer 1";
  EXPECT_TRUE(RiverLattice::Of(p.board).Connects(p.first, p.second));

  // The same pair with one tile lifted to layer 2: never connected, whatever is open.
  Board board;
  board.Place(1, {10, 7, 1});
  board.Place(2, {12, 7, 2});
  EXPECT_FALSE(FindRiverPath(board.cells, {12, 7, 2}, {10, 7, 1}).found);
  EXPECT_FALSE(RiverLattice::Of(board).Connects({10, 7, 1}, {12, 7, 2}));
}

TEST(RiversPaths, RemovedTilesNeverConnect) {
  Board board;
  board.Place(1, {10, 7, 1});
  EXPECT_FALSE(FindRiverPath(board.cells, {10, 7, 1}, {}).found);
  EXPECT_FALSE(FindRiverPath(board.cells, {}, {}).found);
  EXPECT_FALSE(RiverLattice::Of(board).Connects({}, {}));
}

// Every position of the slide is a lattice step from the one before, empty on the board, and
// the slide ends next to the tile searched from; the path turns at most twice.
void ExpectSoundSlide(const Board& board, const CellPos& from, const CellPos& to,
                      const RiverPath& path) {
  const std::vector<CellPos> steps = SlidePositions(from, to, path);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front(), to);
  int turns = 0;
  for (std::size_t i = 1; i < steps.size(); ++i) {
    const int dx = steps[i].x - steps[i - 1].x, dy = steps[i].y - steps[i - 1].y;
    ASSERT_EQ(std::abs(dx) + std::abs(dy), 2) << "one lattice step at a time";
    EXPECT_EQ(board.cells.Get(steps[i]), 0) << "the slide crosses an occupied place";
    EXPECT_TRUE(OnPathLattice(steps[i]));
    if (i >= 2 && (dx != steps[i - 1].x - steps[i - 2].x || dy != steps[i - 1].y - steps[i - 2].y))
      ++turns;
  }
  const CellPos last = steps.back();
  EXPECT_EQ(std::abs(last.x - from.x) + std::abs(last.y - from.y), 2) << "ends next to `from`";
  EXPECT_LE(turns, 2);
}

TEST(RiversPaths, OrderedSearchAgreesWithTheLatticeOnRandomBoards) {
  std::mt19937 gen(12345);
  int connected = 0;
  for (int round = 0; round < 3000; ++round) {
    Board board;
    const int density = static_cast<int>(gen() % 90) + 5;  // percent of places taken
    int next = 3;
    std::vector<CellPos> taken;
    for (int r = 0; r < kPathRows; ++r)
      for (int c = 0; c < kPathColumns; ++c)
        if (static_cast<int>(gen() % 100) < density && next <= kMaxTiles) {
          const CellPos p{2 + 2 * c, 1 + 2 * r, 1};
          board.Place(next++, p);
          taken.push_back(p);
        }
    if (taken.size() < 2) continue;
    for (int k = 0; k < 10; ++k) {
      const CellPos a = taken[gen() % taken.size()], b = taken[gen() % taken.size()];
      if (a == b) continue;
      const RiverPath path = FindRiverPath(board.cells, a, b);
      ASSERT_EQ(path.found, RiverLattice::Of(board).Connects(a, b))
          << "from " << a.x << "," << a.y << " to " << b.x << "," << b.y << " density " << density;
      if (path.found) {
        ++connected;
        ExpectSoundSlide(board, a, b, path);
      }
    }
  }
  EXPECT_GT(connected, 1000) << "the random boards should connect often enough to compare";
}

TEST(RiversPaths, SlideRunsBackFromTheTargetToBesideTheStart) {
  // From (4, 5) right to the corner (10, 5), down to (10, 9), left to the target at (6, 9).
  const RiverPath path{true, 2, {10, 5, 1}, {10, 9, 1}};
  const std::vector<CellPos> expected = {{6, 9, 1},  {8, 9, 1}, {10, 9, 1},
                                         {10, 7, 1}, {10, 5, 1}, {8, 5, 1},
                                         {6, 5, 1}};
  EXPECT_EQ(SlidePositions({4, 5, 1}, {6, 9, 1}, path), expected);
  // Side by side: the tile stays where it is.
  EXPECT_EQ(SlidePositions({4, 5, 1}, {6, 5, 1}, {true, 0, {}, {}}),
            (std::vector<CellPos>{{6, 5, 1}}));
}

}  // namespace
}  // namespace vemori::test
