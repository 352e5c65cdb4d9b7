// Clicks rules on small hand-made boards: groups, counting, settling and the deal.
#include "clicks_fixture.h"

namespace vemori::test {
namespace {

using Picture = std::vector<std::string>;

TEST(ClicksRules, GroupsAreFourConnectedPiecesOfOneKind) {
  struct Case {
    const char* name;
    Picture board;
    int column, row;  // in the picture
    bool inGroup;
    int removed;    // by RemoveGroup through that cell
    Picture after;  // the board after the removal, before settling
  } const cases[] = {
      {"pair side by side", {"..", "11"}, 0, 1, true, 2, {"..", ".."}},
      {"pair one above the other", {"2.", "2."}, 0, 0, true, 2, {"..", ".."}},
      {"diagonal only", {"1.", "21"}, 1, 1, false, 1, {"1.", "2."}},
      {"lone piece among others", {"121", "212"}, 1, 1, false, 1, {"121", "2.2"}},
      {"empty cell", {"..", "11"}, 0, 0, false, 0, {"..", "11"}},
      {"group round a corner, not through other kinds or diagonals",
       {"1.1", "121", "112", "211"},
       0,
       2,
       true,
       6,
       {"..1", ".21", "..2", "2.."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClicksGrid g = GridFromPicture(c.board);
    const int h = static_cast<int>(c.board.size()), w = static_cast<int>(c.board[0].size());
    const int col = c.column + 1, row = clicks::kBoardRows - h + 1 + c.row;
    EXPECT_EQ(InGroup(g, col, row), c.inGroup);
    EXPECT_EQ(RemoveGroup(g, col, row, g.At(col, row)), c.removed);
    EXPECT_EQ(PictureOf(g, w, h), c.after);
  }
}

TEST(ClicksRules, PiecesOnTheEdgesOfTheBoardFindNoNeighbourInTheBorder) {
  // A full column at the right edge and a full row at the top: the fills stop at the border.
  ClicksGrid g;
  for (int r = 1; r <= clicks::kBoardRows; ++r) g.Set(clicks::kBoardColumns, r, 3);
  for (int c = 1; c <= clicks::kBoardColumns; ++c) g.Set(c, 1, 3);
  EXPECT_EQ(CountGroups(g), 1);
  EXPECT_EQ(RemoveGroup(g, 1, 1, 3), clicks::kBoardColumns + clicks::kBoardRows - 1);
  EXPECT_EQ(CountPieces(g), 0);
}

TEST(ClicksRules, CountsGroupsOfTwoOrMore) {
  struct Case {
    Picture board;
    int groups;
  } const cases[] = {
      {{"12", "21"}, 0},          {{"11", "22"}, 2},
      {{"111", "121", "111"}, 1},  // a ring counts once
      {{"1.1", "1.1"}, 2},        {{"3", "3", "4", "4", "3"}, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountGroups(GridFromPicture(c.board)), c.groups) << c.board[0];
}

TEST(ClicksRules, SettlingPassesFallThenCloseColumns) {
  struct Case {
    const char* name;
    Picture board;
    Picture afterOnePass;
    Picture settled;
    int passes;  // passes that changed the board
  } const cases[] = {
      {"the pieces above a hole fall by one row",
       {"12", "31", ".2"},
       {"12", ".1", "32"},
       {".2", "11", "32"},
       2},
      {"only the lowest piece of a floating stack falls all the way in one pass",
       {"1", "2", "3", ".", "."},
       {"1", "2", ".", ".", "3"},
       {".", ".", "1", "2", "3"},
       3},
      {"an empty column closes from the right", {"1.2", "1.3"}, {"12.", "13."}, {"12.", "13."}, 1},
      {"two empty columns side by side both close",
       {"1..2", "1..3"},
       {"1.2.", "1.3."},
       {"12..", "13.."},
       2},
      {"a piece falls and an empty column closes in the same pass",
       {"2.1", "..3"},
       {".1.", "23."},
       {".1.", "23."},
       1},
      {"a settled board does not change", {"12", "34"}, {"12", "34"}, {"12", "34"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int h = static_cast<int>(c.board.size()), w = static_cast<int>(c.board[0].size());
    ClicksGrid g = GridFromPicture(c.board);
    SettlePass(g);
    EXPECT_EQ(PictureOf(g, w, h), c.afterOnePass);
    g = GridFromPicture(c.board);
    int frames = 0;
    EXPECT_EQ(Settle(g, [&] { ++frames; }), c.passes);
    EXPECT_EQ(frames, c.passes);
    EXPECT_EQ(PictureOf(g, w, h), c.settled);
  }
}

TEST(ClicksRules, SettlingKeepsTheOrderOfColumnsAcrossTheWholeBoard) {
  // Every other column empty over the full width: the pieces end packed to the left, in order.
  ClicksGrid g;
  for (int c = 2; c <= clicks::kBoardColumns; c += 2)
    g.Set(c, clicks::kBoardRows, static_cast<std::uint8_t>(c / 2 % 7 + 1));
  Settle(g);
  for (int c = 1; c <= clicks::kBoardColumns; ++c)
    EXPECT_EQ(g.At(c, clicks::kBoardRows), c <= 9 ? c % 7 + 1 : 0) << c;
}

TEST(ClicksRules, DealDrawsColumnByColumnWithTheLevelsKinds) {
  // The generator seeded from 12:34:56.789, as every deal of that moment is.
  Random rng;
  rng.Reseed(12, 34, 56, 789);
  const ClicksGrid g = DealClicks(rng, ClicksKinds(boards::kClicksNormal));
  auto column = [&](int c) {
    std::string s;
    for (int r = 1; r <= clicks::kBoardRows; ++r) s += static_cast<char>('0' + g.At(c, r));
    return s;
  };
  EXPECT_EQ(column(1), "322143135115");
  EXPECT_EQ(column(2), "555214145324");
  EXPECT_EQ(column(18), "555121515333");
  for (int c = 0; c < clicks::kGridColumns; ++c)
    EXPECT_TRUE(g.At(c, 0) == 0 && g.At(c, clicks::kBoardRows + 1) == 0);
  for (int r = 0; r < clicks::kGridRows; ++r)
    EXPECT_TRUE(g.At(0, r) == 0 && g.At(clicks::kBoardColumns + 1, r) == 0);

  // Normal (1022) has five kinds and Hard (1021) six, although Hard's number is lower.
  struct Level {
    int board, kinds;
  } const levels[] = {
      {boards::kClicksEasy, 4}, {boards::kClicksNormal, 5}, {boards::kClicksHard, 6}};
  for (const Level& l : levels) {
    ASSERT_EQ(ClicksKinds(l.board), l.kinds);
    const ClicksGrid d = DealClicks(rng, l.kinds);
    std::array<int, 8> seen{};
    for (int c = 1; c <= clicks::kBoardColumns; ++c)
      for (int r = 1; r <= clicks::kBoardRows; ++r) ++seen[d.At(c, r)];
    EXPECT_EQ(seen[0], 0);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(seen[k] > 0, k <= l.kinds) << l.board << " kind " << k;
  }
}

TEST(ClicksRules, PointsOutsideTheGridHaveNoCell) {
  ClicksState s;
  PlaceClicksArea(s, 801, 449);  // odd sizes: the area starts at 80, 0
  ASSERT_EQ(s.areaLeft, 80);
  ASSERT_EQ(s.areaTop, 0);
  struct Case {
    int x, y;
    std::optional<ClicksCell> cell;
  } const cases[] = {
      {80, 0, ClicksCell{0, 0}},       {80 + 639, 447, ClicksCell{19, 13}},
      {80 + 32, 32, ClicksCell{1, 1}}, {80 + 31, 63, ClicksCell{0, 1}},
      {79, 10, std::nullopt},          {90, -1, std::nullopt},
      {80 + 640, 10, std::nullopt},    {90, 448, std::nullopt},
      {5000, 5000, std::nullopt},      {-5000, 20, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ClicksCellAt(s, c.x, c.y), c.cell) << c.x << "," << c.y;

  // A playing area smaller than the grid puts the area's corner above and left of it.
  PlaceClicksArea(s, 300, 200);
  EXPECT_EQ(s.areaLeft, -170);
  EXPECT_EQ(s.areaTop, -124);
  EXPECT_EQ(ClicksCellAt(s, 0, 0), (ClicksCell{5, 3}));
}

}  // namespace
}  // namespace vemori::test
