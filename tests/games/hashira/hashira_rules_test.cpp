// Hashira's rules: lines and their points, the chain multiplier, levels and speeds, moves of the
// falling column, landings above the well, and the end of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/hashira/hashira_rules.h"

namespace vemori {
namespace {

using namespace hashira;

// A well from rows of six characters: '.' is empty, '0'..'5' a resting piece of that kind. The
// last row is the bottom row of the well (y = 352); rows above the twelfth lie above the well.
HashiraState Well(const std::vector<std::string>& rows) {
  HashiraState s;
  const int n = static_cast<int>(rows.size());
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (ch == '.') continue;
      s.pieces[++s.count] = {c * kCell, static_cast<double>(kLowestRowY - (n - 1 - r) * kCell),
                             HashiraPiece::kNormal, ch - '0'};
    }
  s.phase = HashiraState::kColumnFalling;
  return s;
}

// `rows` rows ending at the well's bottom with column `column` full of the kinds `a` and `b` in
// turn, so that it holds no line, and the other columns empty.
std::vector<std::string> FullColumn(int column, int rows, char a, char b) {
  std::vector<std::string> out(static_cast<std::size_t>(rows), std::string(kColumns, '.'));
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i][static_cast<std::size_t>(column)] = i % 2 ? b : a;
  return out;
}

// Adds a falling column (kinds top to bottom) with its bottom piece's top edge at `bottomY`.
void AddColumn(HashiraState& s, int x, double bottomY, int top, int middle, int bottom) {
  s.pieces[++s.count] = {x, bottomY - 2 * kCell, HashiraPiece::kNormal, top};
  s.pieces[++s.count] = {x, bottomY - kCell, HashiraPiece::kNormal, middle};
  s.pieces[++s.count] = {x, bottomY, HashiraPiece::kNormal, bottom};
  s.phase = HashiraState::kColumnFalling;
}

// The well's bottom `rows` rows with marked pieces as 'x'.
std::vector<std::string> Marks(const HashiraState& s, int rows) {
  std::vector<std::string> out(static_cast<std::size_t>(rows), std::string(kColumns, '.'));
  for (int i = 1; i <= s.count; ++i) {
    const HashiraPiece& p = s.pieces[i];
    const int r = rows - 1 - (kLowestRowY - static_cast<int>(p.y)) / kCell;
    if (r < 0 || r >= rows) continue;
    out[static_cast<std::size_t>(r)][static_cast<std::size_t>(p.x / kCell)] =
        p.state == HashiraPiece::kMarked ? 'x' : 'o';
  }
  return out;
}

const HashiraSettings kSettings{1, true, true};

TEST(HashiraRows, RowTopCountsRowsAboveTheWellOneFurtherUp) {
  struct Case {
    double y;
    int top;
  } cases[] = {{0, 0},      {31.9, 0},    {32, 32},   {352, 352}, {356.5, 352},
               {-0.5, -32}, {-31.9, -32}, {-32, -64}, {-33, -64}, {-96, -128}};
  for (const Case& c : cases) EXPECT_EQ(RowTop(c.y), c.top) << c.y;
}

TEST(HashiraMatchTest, LinesOfThreeInEveryDirectionAndTheirPoints) {
  struct Case {
    const char* name;
    std::vector<std::string> well;
    std::vector<std::string> marked;
    int points;
  } cases[] = {
      {"vertical", {"1.....", "1.....", "1....."}, {"x.....", "x.....", "x....."}, 500},
      {"horizontal", {"......", "......", ".222.."}, {"......", "......", ".xxx.."}, 500},
      {"diagonal down-right", {"3.....", "43....", "443..."}, {"x.....", "ox....", "oox..."}, 500},
      {"diagonal down-left", {"....4.", "...41.", "..412."}, {"....x.", "...xo.", "..xoo."}, 500},
      {"four in a row", {"......", "......", "5555.."}, {"......", "......", "xxxx.."}, 700},
      {"two lines sharing one piece",
       {"0.....", "0.....", "000..."},
       {"x.....", "x.....", "xxx..."},
       1000},
      {"equal pieces with a gap between",
       {"1.....", "......", "1.1.11"},
       {"o.....", "......", "o.o.oo"},
       0},
      {"three kinds mixed", {"......", "012...", "120..."}, {"......", "ooo...", "ooo..."}, 0},
  };
  for (const Case& c : cases) {
    HashiraState s = Well(c.well);
    int score = 100;
    const int marked = HashiraMatch(s, score);
    EXPECT_EQ(Marks(s, 3), c.marked) << c.name;
    EXPECT_EQ(s.points, c.points) << c.name;
    EXPECT_EQ(score, 100 + c.points) << c.name;
    EXPECT_EQ(s.removed, marked) << c.name;
    EXPECT_EQ(s.phase, marked ? HashiraState::kFlashing : HashiraState::kNewColumnDue) << c.name;
  }
}

TEST(HashiraMatchTest, PointsByPiecesRemovedAtOnce) {
  const int expected[] = {0, 0, 0, 500, 700, 1000, 1500, 2500, 4000, 6000, 10000, 10000, 10000};
  for (int n = 0; n < 13; ++n) EXPECT_EQ(PointsForRemoved(n), expected[n]) << n;
}

// Steps until a new column enters (or the game ends); returns the results seen.
std::vector<HashiraStepResult> RunToNextColumn(HashiraState& s, int& score, Random& rng,
                                               const HashiraSettings& settings = kSettings) {
  std::vector<HashiraStepResult> results;
  for (int i = 0; i < 2000; ++i) {
    results.push_back(HashiraStep(s, score, rng, settings));
    if (results.back().newColumn || results.back().gameOver) break;
  }
  return results;
}

TEST(HashiraChain, AFallIntoANewLineScoresTwice) {
  // The column lands on the 5 and completes the row of 0s; when they go, the two 1s above the
  // first 0 fall onto the 1 below it and make a line of their own.
  HashiraState s = Well({"1.....", "1.....", "00....", "145..."});
  AddColumn(s, kEntryColumnX, kLowestRowY - kCell, 3, 2, 0);
  Random rng{42};
  int score = 0;
  const auto results = RunToNextColumn(s, score, rng);
  ASSERT_TRUE(results.back().newColumn);
  EXPECT_TRUE(results.front().landed);
  EXPECT_TRUE(results.front().matched);
  EXPECT_EQ(score, 500 + 500 * 2);
  EXPECT_EQ(s.removed, 6);
  EXPECT_EQ(s.count, 4 + 3);
  EXPECT_EQ(FindPiece(s, 0, kLowestRowY), 0);
  EXPECT_EQ(s.pieces[FindPiece(s, kEntryColumnX, kLowestRowY - 2 * kCell)].kind, 3);
}

TEST(HashiraChain, FlashingAndFallingTakeTheirTicks) {
  struct Case {
    bool animateChain;
    int flashTicks;  // ticks from the match until the marked pieces go
    double fallStep;
  } cases[] = {{true, 31, 4}, {false, 11, 8}};
  for (const Case& c : cases) {
    HashiraState s = Well({"3.....", "2.....", "2.....", "2.....", "1....."});
    int score = 0;
    ASSERT_EQ(HashiraMatch(s, score), 3);
    const HashiraSettings settings{1, c.animateChain, true};
    Random rng{1};
    int ticks = 0;
    while (s.phase == HashiraState::kFlashing && ticks < 100) {
      HashiraStep(s, score, rng, settings);
      ++ticks;
    }
    EXPECT_EQ(ticks, c.flashTicks) << c.animateChain;
    // The 3 on top started to fall in the same tick as the removal.
    const int top = FindPiece(s, 0, kLowestRowY - 4 * kCell + c.fallStep);
    ASSERT_NE(top, 0) << c.animateChain;
    EXPECT_EQ(s.pieces[top].state, HashiraPiece::kFalling);
  }
}

TEST(HashiraChain, PiecesFallingTogetherStackWithoutSharingACell) {
  // Five pieces over a removed one, listed with the lower two first: the lowest lands on the
  // floor a step before the others, and every piece above must stop on the one below it.
  for (const bool animateChain : {true, false}) {
    HashiraState s;
    auto add = [&s](double y, int state, int kind) {
      s.pieces[++s.count] = {0, y, state, kind};
    };
    add(288, HashiraPiece::kNormal, 4);
    add(320, HashiraPiece::kNormal, 2);
    add(192, HashiraPiece::kNormal, 0);
    add(224, HashiraPiece::kNormal, 3);
    add(256, HashiraPiece::kNormal, 4);
    add(352, HashiraPiece::kMarked, 0);
    s.phase = HashiraState::kFlashing;
    const HashiraSettings settings{1, animateChain, true};
    Random rng{1};
    int score = 0;
    for (int ticks = 0; ticks < 200 && s.phase != HashiraState::kColumnFalling; ++ticks)
      HashiraStep(s, score, rng, settings);
    std::vector<double> column;
    for (int i = 1; i <= s.count; ++i)
      if (s.pieces[i].x == 0) column.push_back(s.pieces[i].y);
    std::ranges::sort(column);
    EXPECT_EQ(column, (std::vector<double>{224, 256, 288, 320, 352})) << animateChain;
  }
}

TEST(HashiraLevels, SpeedFollowsTheLevelAndDownDropsAtEight) {
  struct Case {
    int startLevel;
    int removedInGame;
    double base;
    int level;
    double speed;
  } cases[] = {
      {1, 0, 1, 1, 0.4},
      {1, 29, 1, 1, 0.4},
      {1, 30, 1, 2, 0.5},
      {10, 0, 1, 10, 1.3},
      {5, 0, 1, 5, 0.8},
      {5, 30, 1, 6, 0.9},
      {5, 30, 0.5, 6, 0.45},
      {1, 0, 3, 1, 1.2},
      {3, 95, 2, 6, 1.8},
      // Far beyond any level played, a column still falls at most one row per tick.
      {10, 3000, 3, 110, 32},
  };
  for (const Case& c : cases) {
    HashiraState s;
    Random rng{5};
    StartHashira(s, c.startLevel, rng);
    EXPECT_EQ(s.removed, 30 * (c.startLevel - 1));
    s.removed += c.removedInGame;
    EXPECT_EQ(s.Level(), c.level);
    int score = 0;
    const HashiraSettings settings{c.base, true, true};
    ASSERT_TRUE(HashiraStep(s, score, rng, settings).newColumn);
    EXPECT_DOUBLE_EQ(s.fallSpeed, c.speed) << c.startLevel << " " << c.removedInGame;
    EXPECT_DOUBLE_EQ(s.pieces[s.count].y, -kCell + c.speed);
    HashiraKeyDown(s, GameKey::Down);
    HashiraStep(s, score, rng, settings);
    EXPECT_DOUBLE_EQ(s.pieces[s.count].y, -kCell + c.speed + kDropSpeed);
    HashiraKeyDown(s, GameKey::Left);  // another key: Down is no longer held
    HashiraKeyUp(s);
    HashiraStep(s, score, rng, settings);
    EXPECT_DOUBLE_EQ(s.fallSpeed, c.speed);
  }
}

TEST(HashiraMoves, SidewaysMovesAreRefusedByWallsAndTakenCells) {
  struct Case {
    const char* name;
    std::vector<std::string> well;
    int columnX;
    GameKey key;
    int expectedX;
    double bottomY = 8 * kCell + 1;
  } cases[] = {
      {"left in the open", {"......"}, 64, GameKey::Left, 32},
      {"right in the open", {"......"}, 64, GameKey::Right, 96},
      {"left wall", {"......"}, 0, GameKey::Left, 0},
      {"right wall", {"......"}, 160, GameKey::Right, 160},
      // The bottom piece is in the well's ninth row; the rows below are the tenth to twelfth.
      {"taken cell on the left", {"3.....", "......", "......"}, 32, GameKey::Left, 32},
      {"taken cell on the right", {"...3..", "......", "......"}, 64, GameKey::Right, 64},
      {"piece lower down on the left", {"......", "3.....", "......"}, 32, GameKey::Left, 0},
      // Standing on the bottom row for a tick before it lands, the column still cannot move
      // into a piece beside it.
      {"taken bottom cell on the right", {"...3.."}, 64, GameKey::Right, 64, kLowestRowY},
      {"taken bottom cell on the left", {"3....."}, 32, GameKey::Left, 32, kLowestRowY},
      {"free bottom cell on the right", {"...3.."}, 128, GameKey::Right, 160, kLowestRowY},
  };
  for (const Case& c : cases) {
    HashiraState s = Well(c.well);
    AddColumn(s, c.columnX, c.bottomY, 0, 1, 2);
    Random rng{3};
    int score = 0;
    HashiraKeyDown(s, c.key);
    HashiraStep(s, score, rng, kSettings);
    EXPECT_EQ(s.pieces[s.count].x, c.expectedX) << c.name;
    EXPECT_EQ(s.pieces[s.count - 2].x, c.expectedX) << c.name;
  }
}

TEST(HashiraMoves, EveryKeyDownActsOnceAndUpCyclesTheKinds) {
  HashiraState s = Well({"......"});
  AddColumn(s, 64, 0, 0, 1, 2);
  Random rng{3};
  int score = 0;
  // A key held without repeats acts once; every repeat acts again.
  HashiraKeyDown(s, GameKey::Right);
  HashiraStep(s, score, rng, kSettings);
  HashiraStep(s, score, rng, kSettings);
  EXPECT_EQ(s.pieces[s.count].x, 96);
  HashiraKeyDown(s, GameKey::Right);
  HashiraStep(s, score, rng, kSettings);
  EXPECT_EQ(s.pieces[s.count].x, 128);
  HashiraKeyDown(s, GameKey::Left);
  HashiraStep(s, score, rng, kSettings);
  EXPECT_EQ(s.pieces[s.count].x, 96);
  // Up: the bottom takes the middle's kind, the middle the top's, the top the bottom's.
  HashiraKeyDown(s, GameKey::Up);
  HashiraStep(s, score, rng, kSettings);
  EXPECT_EQ(s.pieces[s.count - 2].kind, 2);
  EXPECT_EQ(s.pieces[s.count - 1].kind, 0);
  EXPECT_EQ(s.pieces[s.count].kind, 1);
  HashiraStep(s, score, rng, kSettings);
  EXPECT_EQ(s.pieces[s.count].kind, 1);
}

TEST(HashiraLanding, AColumnBesideTheWellTopKeepsTwoPiecesAboveIt) {
  // The first column is full up to the well's second row; a column moved over it lands with its
  // bottom piece in the top row and its two upper pieces above the well.
  const std::vector<std::string> rows = FullColumn(0, 11, '4', '5');
  HashiraState s = Well(rows);
  Random rng{9};
  int score = 0;
  AddColumn(s, kEntryColumnX, -kCell + 0.4, 1, 2, 3);
  HashiraKeyDown(s, GameKey::Left);
  HashiraStep(s, score, rng, kSettings);
  HashiraKeyDown(s, GameKey::Left);
  HashiraStep(s, score, rng, kSettings);
  ASSERT_EQ(s.pieces[s.count].x, 0);
  HashiraKeyDown(s, GameKey::Down);
  const auto results = RunToNextColumn(s, score, rng);
  ASSERT_TRUE(results.back().newColumn);  // the game goes on
  EXPECT_TRUE(std::any_of(results.begin(), results.end(),
                          [](const HashiraStepResult& r) { return r.landed; }));
  EXPECT_NE(FindPiece(s, 0, 0), 0);
  EXPECT_NE(FindPiece(s, 0, -kCell), 0);
  EXPECT_NE(FindPiece(s, 0, -2 * kCell), 0);
  EXPECT_EQ(score, 0);

  // Pieces above the well take part in lines.
  std::vector<std::string> diagonal(14, "......");
  diagonal[0] = "1.....";  // y = -64
  diagonal[1] = ".1....";  // y = -32
  diagonal[2] = "..1...";  // y = 0
  HashiraState t = Well(diagonal);
  int points = 0;
  EXPECT_EQ(HashiraMatch(t, points), 3);
  EXPECT_EQ(points, 500);
}

TEST(HashiraLanding, PiecesAboveTheWellFallWhenTheLineBelowThemGoes) {
  // The first column is full; a line along the top row takes its top piece, and the two pieces
  // above the well come down into the well.
  std::vector<std::string> rows = FullColumn(0, 14, '2', '3');
  rows[0] = "4.....";  // y = -64
  rows[1] = "5.....";  // y = -32
  rows[2] = "111...";  // y = 0
  HashiraState s = Well(rows);
  int score = 0;
  ASSERT_EQ(HashiraMatch(s, score), 3);
  Random rng{4};
  ASSERT_TRUE(RunToNextColumn(s, score, rng).back().newColumn);
  EXPECT_EQ(s.pieces[FindPiece(s, 0, 0)].kind, 5);
  EXPECT_EQ(s.pieces[FindPiece(s, 0, -kCell)].kind, 4);
  EXPECT_EQ(FindPiece(s, 0, -2 * kCell), 0);
}

TEST(HashiraLanding, APieceAboveTheWellFallsWhenTheOneUnderItGoes) {
  // The first column is full with two pieces above the well; a diagonal line takes the lower of
  // them (y = -32) and two pieces inside the well. The one above (y = -64) falls into its place
  // instead of staying in the air, where a column could later land on it.
  std::vector<std::string> rows(14, "......");
  for (std::size_t r = 2; r < rows.size(); ++r) {
    rows[r][0] = r % 2 ? '3' : '2';
    rows[r][1] = r % 2 ? '5' : '4';
    if (r > 2) rows[r][2] = r % 2 ? '2' : '3';
  }
  rows[0][0] = '4';  // y = -64
  rows[1][0] = '1';  // y = -32
  rows[2][1] = '1';  // y = 0
  rows[3][2] = '1';  // y = 32
  HashiraState s = Well(rows);
  int score = 0;
  ASSERT_EQ(HashiraMatch(s, score), 3);
  Random rng{4};
  ASSERT_TRUE(RunToNextColumn(s, score, rng).back().newColumn);
  ASSERT_NE(FindPiece(s, 0, -kCell), 0);
  EXPECT_EQ(s.pieces[FindPiece(s, 0, -kCell)].kind, 4);
  EXPECT_EQ(FindPiece(s, 0, -2 * kCell), 0);
}

TEST(HashiraLanding, TheGameEndsWhenTheThirdColumnsTopCellIsTaken) {
  HashiraState s = Well(FullColumn(2, 12, '0', '1'));
  s.phase = HashiraState::kNewColumnDue;
  Random rng{2};
  int score = 0;
  const HashiraStepResult r = HashiraStep(s, score, rng, kSettings);
  EXPECT_TRUE(r.gameOver);
  EXPECT_EQ(s.count, 12);

  // A full first column does not end it.
  HashiraState t = Well(FullColumn(0, 12, '0', '1'));
  t.phase = HashiraState::kNewColumnDue;
  EXPECT_TRUE(HashiraStep(t, score, rng, kSettings).newColumn);
}

TEST(HashiraKeys, AnyKeyDownClearsTheOtherArrowsAndAnyKeyUpReleasesAll) {
  HashiraState s;
  HashiraKeyDown(s, GameKey::Down);
  EXPECT_TRUE(s.down);
  HashiraKeyDown(s, GameKey::Right);
  EXPECT_FALSE(s.down);
  EXPECT_TRUE(s.right);
  HashiraKeyDown(s, GameKey::Other);
  EXPECT_FALSE(s.right);
  EXPECT_TRUE(s.prevRight);
  HashiraKeyDown(s, GameKey::Down);
  HashiraKeyUp(s);
  EXPECT_FALSE(s.down || s.right || s.left || s.up);
}

}  // namespace
}  // namespace vemori
