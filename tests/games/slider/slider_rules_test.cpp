// Slider's path search and line search on fields drawn as pictures.
#include <gtest/gtest.h>

#include <deque>

#include "games/slider/slider_rules.h"
#include "slider_fixture.h"

namespace vemori::test {
namespace {

// Each case draws a field as picture rows and compares SliderPath's result with the expected path
// cell by cell. A cell (c, r) is the c-th character of the r-th picture row, both counted from 1.
// A path lists from first and to last.
TEST(SliderPathTest, FirstPathOfTheSearchOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> field;
    // from is always the cell of a piece: in the first case, (5, 5) is the '1' in the fifth
    // picture row. to is an empty cell.
    SliderCell from, to;
    std::vector<SliderCell> path;  // empty: walled in
  };
  // The second case shows a detour. With (5, 6) taken, the path steps left to column 4, runs down
  // to row 7 and comes back right. The scattered fields pin the exact order in which the search
  // tries neighbours, so changing that order changes these paths even if every step stays legal.
  const Case cases[] = {
      {"straight up the column",
       {".........", ".........", ".........", ".........", "....1....", ".........",
        "........."},
       {5, 5},
       {5, 7},
       {{5, 5}, {5, 6}, {5, 7}}},
      {"around a piece in the way",
       {".........", ".........", ".........", ".........", "....1....", "....2....",
        "........."},
       {5, 5},
       {5, 7},
       {{5, 5}, {4, 5}, {4, 6}, {4, 7}, {5, 7}}},
      // The search from the target runs right along row 1 and back along row 2: the path found
      // is fifteen steps long where four would do.
      {"the first path found, not the shortest",
       {"12.......", ".........", ".........", ".........", ".........", ".........",
        ".........", ".........", "........."},
       {1, 1},
       {3, 1},
       {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2},
        {9, 1}, {8, 1}, {7, 1}, {6, 1}, {5, 1}, {4, 1}, {3, 1}}},
      {"piece walled in by others",
       {"12.......", "3........", ".........", ".........", ".........", ".........",
        ".........", ".........", "........."},
       {1, 1},
       {5, 5},
       {}},
      {"target walled in",
       {".........", ".........", "....1....", "...1.1...", "....1....", ".........",
        ".........", ".........", "......2.."},
       {7, 9},
       {5, 4},
       {}},
      // Scattered fields where every cell's order of neighbours decides the path found; worked
      // out separately from the same search order.
      {"scattered field 1",
       {"...2...4.", ".........", ".......3.", ".....2...", ".1.......", ".6.2...6.", "......31.",
        "....2....", "3........"},
       {8, 7},
       {5, 1},
       {{8, 7}, {8, 8}, {8, 9}, {7, 9}, {6, 9}, {5, 9}, {4, 9}, {3, 9}, {2, 9}, {2, 8}, {3, 8},
        {4, 8}, {4, 7}, {3, 7}, {3, 6}, {3, 5}, {4, 5}, {5, 5}, {5, 6}, {5, 7}, {6, 7}, {6, 6},
        {7, 6}, {7, 5}, {8, 5}, {8, 4}, {9, 4}, {9, 3}, {9, 2}, {8, 2}, {7, 2}, {7, 1}, {6, 1},
        {5, 1}}},
      {"scattered field 2",
       {"2452.2...", "...4.2..1", ".5.2.....", ".......3.", ".355.....", ".........", ".4.1.5..5",
        "5....2.2.", "..2...4.."},
       {2, 3},
       {5, 2},
       {{2, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {9, 4},
        {9, 3}, {8, 3}, {8, 2}, {7, 2}, {7, 3}, {6, 3}, {5, 3}, {5, 2}}},
      {"scattered field 3",
       {".....5..2", "4..6.....", "...12.21.", "241.6....", ".....4...", "22..3....", "....6....",
        ".........", "........."},
       {5, 3},
       {5, 8},
       {{5, 3}, {6, 3}, {6, 4}, {7, 4}, {7, 5}, {7, 6}, {6, 6}, {6, 7}, {6, 8}, {6, 9}, {5, 9},
        {4, 9}, {3, 9}, {3, 8}, {2, 8}, {1, 8}, {1, 7}, {2, 7}, {3, 7}, {3, 6}, {3, 5}, {4, 5},
        {4, 6}, {4, 7}, {4, 8}, {5, 8}}},
      {"scattered field 4",
       {".........", ".........", "..3...2..", ".....56..", "...2...5.", "..53.....", "..2......",
        "6....5..1", "..2......"},
       {7, 4},
       {3, 4},
       {{7, 4}, {8, 4}, {8, 3}, {8, 2}, {7, 2}, {6, 2}, {6, 3}, {5, 3}, {5, 4}, {4, 4}, {3, 4}}},
      {"scattered field 5",
       {"......326", "325.6.3..", "..1..2...", "2...3.6..", ".....4.2.", ".3.......", "4...3...6",
        "..2......", "...62..4."},
       {6, 3},
       {4, 7},
       {{6, 3}, {7, 3}, {8, 3}, {8, 4}, {9, 4}, {9, 5}, {9, 6}, {8, 6}, {7, 6}, {6, 6}, {5, 6},
        {4, 6}, {4, 7}}},
      {"next to each other",
       {"3........"},
       {1, 1},
       {2, 1},
       {{1, 1}, {2, 1}}},
  };
  // The size is asserted rather than expected, so the loop below never reads past c.path. A wrong
  // length stops the whole test at the first case that fails.
  for (const Case& c : cases) {
    const SliderField field = FieldFromPicture(c.field);
    const std::vector<SliderCell> path = SliderPath(field, c.from, c.to);
    ASSERT_EQ(path.size(), c.path.size()) << c.name;
    // Each step is reported with its index, so a wrong turn shows where the two paths part.
    for (std::size_t i = 0; i < path.size(); ++i)
      EXPECT_EQ(path[i], c.path[i]) << c.name << " step " << i;
  }
}

// Reachability by a plain breadth-first flood, the slow and obvious reference.
bool Reachable(const SliderField& f, SliderCell from, SliderCell to) {
  // A fresh field doubles as the visited set: 1 marks a cell already queued, so no cell is queued
  // twice.
  SliderField seen;
  std::deque<SliderCell> queue{from};
  // from is marked before the loop. It holds a piece, so it is the only occupied cell the flood
  // ever starts from.
  seen.Set(from, 1);
  while (!queue.empty()) {
    const SliderCell c = queue.front();
    queue.pop_front();
    // The test is made when a cell is taken from the queue, so from == to gives true at once.
    if (c == to) return true;
    // Only the four orthogonal neighbours are tried, the same single steps the random test below
    // accepts in a path.
    for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const SliderCell n{c.col + dc, c.row + dr};
      // The bounds check comes first, so At is never asked about a cell outside the field.
      // Occupied cells of f block the flood, to included, which is why to is always drawn empty.
      if (!InSliderField(n.col, n.row) || seen.At(n) || f.At(n)) continue;
      seen.Set(n, 1);
      queue.push_back(n);
    }
  }
  return false;
}

// Uses 2000 random fields from a fixed seed, so a failure repeats on every run. The field's
// picture is printed when the two searches disagree.
TEST(SliderPathTest, AgreesWithAFloodOnRandomFields) {
  Random rng{12345};
  for (int round = 0; round < 2000; ++round) {
    SliderField f;
    // Ten pieces plus Next(50) more. Kinds are Next(7) + 1 and so never 0, the value At gives for
    // an empty cell.
    const int pieces = 10 + static_cast<int>(rng.Next(50));
    for (int n = 0; n < pieces; ++n)
      f.Set(DrawEmptyCell(f, rng), static_cast<std::uint8_t>(rng.Next(7) + 1));
    SliderCell from;
    // The cell is redrawn until it holds a piece. The loop ends because at least ten nonzero kinds
    // were set.
    do from = {static_cast<int>(rng.Next(9)) + 1, static_cast<int>(rng.Next(9)) + 1};
    while (f.At(from) == 0);
    const SliderCell to = DrawEmptyCell(f, rng);
    const std::vector<SliderCell> path = SliderPath(f, from, to);
    // A non-empty path must come exactly when the flood reaches to.
    ASSERT_EQ(!path.empty(), Reachable(f, from, to)) << PictureOf(f);
    if (path.empty()) continue;
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    // Starts at 1 because path[0] is from, which holds a piece. Every later cell must be empty and
    // one orthogonal step from the one before.
    for (std::size_t i = 1; i < path.size(); ++i) {
      const int step =
          std::abs(path[i].col - path[i - 1].col) + std::abs(path[i].row - path[i - 1].row);
      EXPECT_EQ(step, 1);
      EXPECT_EQ(f.At(path[i]), 0);
    }
  }
}

// Each case lists as x marks the cells SliderLines must return. A field with nothing to remove has
// an empty list, which leaves expected all clear. Kind 7 joins a neighbouring kind's run: '11711'
// and '111172222' go whole, but '1172233' removes nothing.
TEST(SliderLinesTest, RunsOfFiveOrMore) {
  struct Case {
    const char* name;
    std::vector<std::string> field;
    std::vector<std::string> removed;  // "x" marks a removed piece
  };
  const Case cases[] = {
      {"five in a row", {"..11111.."}, {"..xxxxx.."}},
      {"four are not enough", {"1111.1111"}, {}},
      {"six in a column",
       {"2", "2", "2", "2", "2", "2", "3"},
       {"x", "x", "x", "x", "x", "x", "."}},
      {"diagonal",
       {"4........", ".4.......", "..4......", "...4.....", "....4...."},
       {"x........", ".x.......", "..x......", "...x.....", "....x...."}},
      {"rising diagonal", {"....5", "...5.", "..5..", ".5...", "5...."},
       {"....x", "...x.", "..x..", ".x...", "x...."}},
      {"crossing lines count their shared piece once",
       {"..1......", "..1......", "1111111..", "..1......", "..1......"},
       {"..x......", "..x......", "xxxxxxx..", "..x......", "..x......"}},
      {"joker in the middle", {"11711...."}, {"xxxxx...."}},
      {"jokers at the start take the first normal kind", {"77222...."}, {"xxxxx...."}},
      {"jokers at the start, then two kinds", {"7711222.."}, {}},
      {"a joker completes both of its neighbours' lines", {"111172222"}, {"xxxxxxxxx"}},
      {"two kinds never form one run", {"11221...."}, {}},
      {"a joker does not join two kinds", {"1172233.."}, {}},
      {"five jokers", {"77777...."}, {"xxxxx...."}},
      {"an empty cell breaks the run", {"11.111..."}, {}},
  };
  for (const Case& c : cases) {
    const SliderField field = FieldFromPicture(c.field);
    SliderField expected;
    // Picture positions are zero-based and field cells one-based, hence the + 1 on both.
    for (std::size_t r = 0; r < c.removed.size(); ++r)
      for (std::size_t col = 0; col < c.removed[r].size(); ++col)
        if (c.removed[r][col] == 'x')
          expected.Set(static_cast<int>(col) + 1, static_cast<int>(r) + 1, 1);
    SliderField got;
    SliderCell last;
    // Each returned cell is marked in got, where a cell returned twice would not show; the order
    // check catches that instead.
    for (const SliderCell& cell : SliderLines(field)) {
      got.Set(cell, 1);
      // Column by column, and within a column row by row.
      EXPECT_TRUE(last.col < cell.col || (last.col == cell.col && last.row < cell.row)) << c.name;
      last = cell;
    }
    // Comparing pictures makes a mismatch print as two readable grids.
    EXPECT_EQ(PictureOf(got), PictureOf(expected)) << c.name;
  }
}

}  // namespace
}  // namespace vemori::test
