// Rivers through the engine: the deal, starting levels, picking and the slide, the move count,
// hint, shuffle, Back and Restart, the clock and the end of a game.
#include <algorithm>
#include <set>

#include "engine_fixture.h"
#include "games/rivers/paths.h"
#include "games/rivers/rivers_game.h"

namespace vemori::test {
namespace {

using enum ScreenMode;
using boards::kRiversEasy;
using boards::kRiversHard;

class RiversTest : public EngineTest {
 protected:
  const Game& Rivers() { return *GameOfMode(smRivers); }
  void StartLevel(int level) { engine.StartGame(Rivers(), level); }

  // A Rivers game on a board of our own: `tiles` at their places, nothing else.
  void StartWith(const std::vector<std::pair<int, CellPos>>& tiles, int tileCount = 84) {
    StartLevel(tileCount == 84 ? kRiversEasy : kRiversHard);
    Board& b = engine.board;
    b.cells.Clear();
    b.tilePos = {};
    for (const auto& [t, p] : tiles) b.Place(t, p);
    b.tileCount = tileCount;
    b.tilesLeft = static_cast<int>(tiles.size());
    engine.RecountMoves();
  }
  int Moves() {
    engine.RecountMoves();
    return engine.board.movesLeft;
  }
};

TEST_F(RiversTest, DealsFromTheSharedGeneratorInItsOrder) {
  // Positions worked out by hand from the generator's definition.
  struct Case {
    int board;
    std::uint32_t seed;
    std::vector<std::pair<int, CellPos>> expected;
  };
  const Case cases[] = {
      {kRiversEasy, 1,
       {{1, {4, 15, 1}}, {2, {8, 7, 1}}, {3, {22, 7, 1}}, {42, {16, 13, 1}}, {83, {30, 15, 1}},
        {84, {18, 5, 1}}}},
      {kRiversHard, 45296789,
       {{1, {16, 7, 1}}, {2, {14, 5, 1}}, {72, {18, 15, 1}}, {73, {16, 7, 2}}, {143, {8, 13, 2}},
        {144, {20, 11, 2}}}},
  };
  for (const Case& c : cases) {
    Random rng{c.seed};
    Board board;
    DealRivers(rng, board, c.board);
    for (const auto& [t, p] : c.expected) EXPECT_EQ(board.tilePos[t], p) << "tile " << t;
  }
  // Started from the menu, the generator is seeded from the time of day (12:34:56.789).
  StartLevel(kRiversHard);
  EXPECT_EQ(engine.board.tilePos[73], (CellPos{16, 7, 2}));
}

TEST_F(RiversTest, BothLevelsFillTheirBoardsWithTileNumbersByLayer) {
  struct Case {
    int level, tiles, minX, maxX, layers;
  };
  for (const Case& c : {Case{kRiversEasy, 84, 4, 30, 1}, Case{kRiversHard, 144, 6, 28, 2}}) {
    StartLevel(c.level);
    const Board& b = engine.board;
    EXPECT_EQ(engine.mode, smRivers);
    EXPECT_EQ(engine.boardNumber, c.level);
    EXPECT_EQ(b.tileCount, c.tiles);
    EXPECT_EQ(b.tilesLeft, c.tiles);
    std::set<std::tuple<int, int, int>> places;
    for (int t = 1; t <= c.tiles; ++t) {
      const CellPos p = b.tilePos[t];
      ASSERT_TRUE(b.OnBoard(t));
      EXPECT_TRUE(p.x >= c.minX && p.x <= c.maxX && p.x % 2 == 0) << t;
      EXPECT_TRUE(p.y >= 5 && p.y <= 15 && p.y % 2 == 1) << t;
      EXPECT_EQ(p.z, c.layers == 2 && t > 72 ? 2 : 1) << t;
      places.insert({p.x, p.y, p.z});
    }
    EXPECT_EQ(static_cast<int>(places.size()), c.tiles) << "every place holds one tile";
    EXPECT_EQ(host.fullRedraws > 0, true);
  }
}

TEST_F(RiversTest, LevelsFromTheirControlsAndNewGameKeepsTheLevel) {
  engine.boardNumber = 3;  // a Solitaire layout was played last
  StartLevel(kDefaultLevel);  // the Rivers picture of the welcome screen
  EXPECT_EQ(engine.boardNumber, kRiversHard);
  EXPECT_EQ(engine.lastBoard, 3);
  StartLevel(kRiversEasy);
  engine.NewGame();
  EXPECT_EQ(engine.boardNumber, kRiversEasy);
  EXPECT_EQ(engine.board.tileCount, 84);
  engine.Stop();
  engine.NewGame();  // from the welcome screen: the board number tells the game
  EXPECT_EQ(engine.mode, smRivers);
  EXPECT_EQ(engine.board.tileCount, 84);
  EXPECT_EQ(engine.lastBoard, 3);
}

TEST_F(RiversTest, PickingHasNoFreeRule) {
  // 1 and 2 match but are walled apart by 9; 5 is of another class.
  StartWith({{1, {4, 5, 1}}, {9, {6, 5, 1}}, {2, {8, 5, 1}}, {5, {4, 7, 1}},
             {13, {6, 3, 1}}, {17, {6, 7, 1}}, {21, {8, 3, 1}}, {25, {8, 7, 1}},
             {29, {4, 3, 1}}, {33, {2, 5, 1}}, {37, {10, 5, 1}}, {41, {2, 7, 1}},
             {45, {10, 7, 1}}, {49, {2, 3, 1}}, {53, {10, 3, 1}}});
  host.sounds.clear();
  Click(1);
  EXPECT_EQ(engine.play.firstPick, 1);
  Click(1);  // the same tile again: deselected
  EXPECT_EQ(engine.play.firstPick, 0);
  Click(1);
  Click(5);  // another class: the new pick
  EXPECT_EQ(engine.play.firstPick, 5);
  EXPECT_EQ(engine.play.secondPick, 0);
  Click(1);
  Click(2);  // one class, but no path: 2 becomes the pick, nothing is removed
  EXPECT_EQ(engine.play.firstPick, 2);
  EXPECT_EQ(engine.board.tilesLeft, 15);
  EXPECT_EQ(std::count(host.sounds.begin(), host.sounds.end(), Sound::Select), 6);
  EXPECT_EQ(std::count(host.sounds.begin(), host.sounds.end(), Sound::NoWay), 0);
}

TEST_F(RiversTest, PairSlidesAlongItsPathAndBackPutsItWhereItWas) {
  // 1 at (4, 5) and 2 at (10, 9): joined along row 9 and up column 4.
  StartWith({{1, {4, 5, 1}}, {2, {10, 9, 1}}, {5, {6, 7, 1}}, {9, {8, 5, 1}}});
  engine.opt.TileRivers = true;
  ASSERT_EQ(Moves(), 1);
  host.frames = 0;
  host.sounds.clear();
  Click(1);
  Click(2);
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(host.sounds.back(), Sound::Done);
  EXPECT_EQ(engine.board.tilesLeft, 2);
  EXPECT_FALSE(engine.board.OnBoard(1));
  EXPECT_FALSE(engine.board.OnBoard(2));
  EXPECT_EQ(engine.board.cells.Get(4, 5, 1), 0);
  EXPECT_EQ(engine.board.cells.Get(10, 9, 1), 0);
  EXPECT_GT(host.frames, 2) << "the first pick slid step by step";
  EXPECT_FALSE(engine.rivers.pathFound);
  // No tile was left behind on the way.
  int onBoard = 0;
  for (int z = 1; z <= kLayers; ++z)
    for (int x = 1; x <= kColumns; ++x)
      for (int y = 1; y <= kRows; ++y) onBoard += engine.board.cells.Get(x, y, z) != 0;
  EXPECT_EQ(onBoard, 2);

  engine.Back();
  EXPECT_EQ(engine.board.tilePos[1], (CellPos{4, 5, 1})) << "back where it was before the slide";
  EXPECT_EQ(engine.board.tilePos[2], (CellPos{10, 9, 1}));
  EXPECT_EQ(engine.board.tilesLeft, 4);
  EXPECT_EQ(Moves(), 1);

  // Without the animation nothing moves and the same pair goes.
  engine.opt.TileRivers = false;
  host.frames = 0;
  Click(2);
  Click(1);
  EXPECT_EQ(engine.board.tilesLeft, 2);
  EXPECT_EQ(host.frames, 0);
}

TEST_F(RiversTest, MoveCountIgnoresCoveredPairsAndOtherLayers) {
  // Hard: 1 and 2 side by side on layer 1, 2 covered by 73; 73 and 74 match on layer 2; 3 on
  // layer 1 under 4 on layer 2.
  StartWith({{1, {10, 7, 1}}, {2, {12, 7, 1}}, {73, {12, 7, 2}}, {74, {16, 7, 2}},
             {3, {20, 11, 1}}, {4, {20, 11, 2}}},
            144);
  // (1, 2): 2 is covered. (3, 4): two layers. (73, 74): connected and uncovered.
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(engine.board.freeCount, 2);
  EXPECT_EQ(engine.board.freeList[0], 73);
  EXPECT_EQ(engine.board.freeList[1], 74);
  // The covered tile can still be picked, and it goes when its layer-1 pair connects.
  Click(1);
  // The bottom edge of 2 that shows below 73, right of 1.
  const int x = CoordX(engine.geo, 12 - 1, 0) + 30, y = CoordY(engine.geo, 7 - 1, 0) + 58;
  engine.BoardMouseUp(MouseButton::Left, x, y);
  EXPECT_FALSE(engine.board.OnBoard(1));
  EXPECT_FALSE(engine.board.OnBoard(2));
  EXPECT_TRUE(engine.board.OnBoard(73));
}

TEST_F(RiversTest, HintsCycleThroughTheMovesAtFortySecondsEach) {
  // Three moves: (1, 2), (5, 6) and (9, 10), each pair side by side.
  StartWith({{1, {4, 5, 1}}, {2, {6, 5, 1}}, {5, {4, 9, 1}}, {6, {6, 9, 1}},
             {9, {4, 13, 1}}, {10, {6, 13, 1}}});
  ASSERT_EQ(Moves(), 3);
  std::vector<std::pair<int, int>> shown;
  for (int i = 0; i < 5; ++i) {
    engine.Hint();
    shown.push_back({engine.play.hint1, engine.play.hint2});
  }
  const std::vector<std::pair<int, int>> expected = {{1, 2}, {5, 6}, {9, 10}, {1, 2}, {5, 6}};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(engine.clock.penaltySeconds, 200);

  // No move: nothing is shown and nothing is charged.
  StartWith({{1, {4, 5, 1}}, {5, {6, 5, 1}}});
  engine.Hint();
  EXPECT_EQ(engine.play.hint1, 0);
  EXPECT_EQ(engine.clock.penaltySeconds, 0);
}

TEST_F(RiversTest, ShuffleKeepsEveryTileOnItsLayerAndAlwaysCharges) {
  StartLevel(kRiversHard);
  Board& b = engine.board;
  std::set<std::tuple<int, int, int>> placesBefore;
  for (int t = 1; t <= 144; ++t) placesBefore.insert({b.tilePos[t].x, b.tilePos[t].y, b.tilePos[t].z});
  engine.Shuffle();
  std::set<std::tuple<int, int, int>> placesAfter;
  for (int t = 1; t <= 144; ++t) {
    ASSERT_TRUE(b.OnBoard(t));
    EXPECT_EQ(b.tilePos[t].z, t <= 72 ? 1 : 2) << "tile " << t << " changed its layer";
    placesAfter.insert({b.tilePos[t].x, b.tilePos[t].y, b.tilePos[t].z});
  }
  EXPECT_EQ(placesAfter, placesBefore);
  EXPECT_EQ(engine.clock.penaltySeconds, 40);
  EXPECT_EQ(engine.status.text, "Tiles shuffled. 40 seconds penalty.");

  // No arrangement gives a move (a covered pair under two tiles of other classes): after 101
  // passes the message and the penalty still come.
  StartWith({{1, {10, 7, 1}}, {2, {14, 7, 1}}, {73, {10, 7, 2}}, {77, {14, 7, 2}}}, 144);
  engine.Shuffle();
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(engine.clock.penaltySeconds, 40);
  EXPECT_EQ(engine.status.text, "Tiles shuffled. 40 seconds penalty.");
}

TEST_F(RiversTest, RestartTakesEveryPairBackAndRestartsTheClock) {
  StartLevel(kRiversHard);
  engine.opt.TileRivers = true;  // the tiles slide before they go; Restart puts them back
  const Board dealt = engine.board;
  host.now += 30'000;
  engine.ClockTick();
  for (int move = 0; move < 3; ++move) {
    engine.Hint();
    const int a = engine.play.hint1, b = engine.play.hint2;
    ASSERT_NE(a, 0);
    Click(a);
    Click(b);
  }
  ASSERT_EQ(engine.board.tilesLeft, 138);
  engine.Restart();
  EXPECT_EQ(engine.board.tilesLeft, 144);
  for (int t = 1; t <= 144; ++t) EXPECT_EQ(engine.board.tilePos[t], dealt.tilePos[t]) << t;
  EXPECT_EQ(engine.clock.elapsedSeconds, 0);
  EXPECT_EQ(engine.clock.penaltySeconds, 0);
  EXPECT_EQ(engine.clock.startTick, host.now);
}

TEST_F(RiversTest, ClearedBoardEndsTheGameWithItsTime) {
  StartWith({{1, {4, 5, 1}}, {2, {6, 5, 1}}});
  engine.clock.penaltySeconds = 40;
  host.now += 65'000;
  engine.ClockTick();
  Click(1);
  Click(2);
  engine.ClockTick();
  ASSERT_EQ(host.gameOvers.size(), 1u);
  EXPECT_NE(host.gameOvers[0].result.find("Your final time is"), std::string::npos);
  EXPECT_NE(host.gameOvers[0].result.find("01:45"), std::string::npos);
  EXPECT_EQ(engine.hallNewBoard, kRiversEasy) << "entered in the list of Rivers (Easy)";
  EXPECT_EQ(engine.mode, smWelcome);
}

TEST_F(RiversTest, StatusBarAndTheNoMoreMovesNotice) {
  StartWith({{1, {4, 5, 1}}, {5, {6, 5, 1}}});
  engine.clock.penaltySeconds = 40;
  host.now += 5'000;
  engine.ClockTick();
  EXPECT_EQ(engine.counters.tiles, "2");
  EXPECT_EQ(engine.counters.moves, "0");
  EXPECT_EQ(engine.counters.time, "00:45");
  EXPECT_EQ(engine.status.text, "      SORRY, NO MORE MOVES !!");
  // The time limit stops the game.
  engine.clock.penaltySeconds = 5990;
  host.now += 5'000;
  engine.ClockTick();
  EXPECT_EQ(engine.mode, smWelcome);
}

}  // namespace
}  // namespace vemori::test

namespace vemori::test {
namespace {

// A host whose animation frames let the clock tick, as the window's event loop does.
class TickingHost : public RecordingHost {
 public:
  void ShowFrame() override {
    ++frames;
    if (!engine) return;
    now += 50;
    engine->ClockTick();
    statusDuringSlide.push_back(engine->status.text);
  }
  Engine* engine = nullptr;
  std::vector<std::string> statusDuringSlide;
};

TEST(RiversSlideTest, ClockTicksWhileATileSlidesAnnounceNothing) {
  TickingHost host;
  Engine engine(host);
  engine.geo = {40, 56, 0, 0};
  engine.opt.TileRivers = true;
  engine.StartGame(*GameOfMode(ScreenMode::smRivers), boards::kRiversHard);
  // 1 slides along row 5 of layer 1 under 77, the only tile of layer 2; half way the one move
  // there is would be covered.
  Board& b = engine.board;
  b.cells.Clear();
  b.tilePos = {};
  b.Place(1, {6, 5, 1});
  b.Place(2, {16, 5, 1});
  b.Place(77, {10, 5, 2});
  b.tilesLeft = 3;
  host.engine = &engine;
  for (int t : {1, 2}) {
    const CellPos p = b.tilePos[t];
    engine.BoardMouseUp(MouseButton::Left, CoordX(engine.geo, p.x - 1, 0) + 20,
                        CoordY(engine.geo, p.y - 1, 0) + 28);
  }
  EXPECT_EQ(b.tilesLeft, 1);
  ASSERT_FALSE(host.statusDuringSlide.empty());
  for (const std::string& text : host.statusDuringSlide)
    EXPECT_EQ(text.find("NO MORE MOVES"), std::string::npos);
}

}  // namespace
}  // namespace vemori::test
