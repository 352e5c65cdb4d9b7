// Memory through the engine: the deal of both levels, turning tiles with the half-second show,
// the miss penalty, pause and Stop during the show, the clock's limit and the end of a game.
#include <map>
#include <sstream>

#include "engine_fixture.h"
#include "games/memory/memory_game.h"

namespace vemori::test {
namespace {

using enum ScreenMode;
using boards::kMemoryEasy;
using boards::kMemoryHard;

class MemoryTest : public EngineTest {
 protected:
  const Game& Memory() { return *GameOfBoard(kMemoryEasy); }
  void StartMemory(int level) {
    engine.StartGame(Memory(), level);
    host.sounds.clear();
  }
  // One clock tick 50 ms after the last one.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      host.now += 50;
      engine.ClockTick();
    }
  }
  // Runs a script: a number clicks that tile ("0" a point beside every tile), "~n" lets n clock
  // ticks pass.
  void Play(const std::string& script) {
    std::istringstream in(script);
    for (std::string step; in >> step;) {
      if (step[0] == '~') {
        Ticks(std::stoi(step.substr(1)));
      } else if (const int t = std::stoi(step); t == 0) {
        engine.BoardMouseUp(MouseButton::Left, 5, 5);
      } else {
        Click(t);
      }
    }
  }
  // Every tile's face, row by row, as if all were turned up.
  std::vector<std::string> Faces(const MemoryLevel& l) {
    std::vector<std::string> rows;
    for (int r = 0; r < l.rows; ++r) {
      std::string row;
      for (int c = 0; c < l.columns; ++c) {
        const int t = engine.board.cells.Get(l.firstX + 2 * c, l.firstY + 2 * r, 1);
        char cell[4];
        std::snprintf(cell, sizeof cell, "%2d", FaceOf(t));
        row += (c ? " " : "") + std::string(cell);
      }
      rows.push_back(row);
    }
    return rows;
  }
  std::string Sounds() {
    std::string s;
    for (Sound x : host.sounds) s += x == Sound::Select ? 'S' : x == Sound::Done ? 'D' : 'N';
    return s;
  }
};

TEST_F(MemoryTest, DealOfBothLevelsFromTheClockSeed) {
  struct Case {
    int level;
    MemoryLevel shape;
    std::vector<std::string> faces;
    CellPos first, last;
  };
  // Where the tiles must lie: tiles, columns, rows, first column and row.
  const MemoryLevel easy{32, 8, 4, 10, 7}, hard{60, 10, 6, 8, 5};
  // The seed is the time of day of the recording host, 12:34:56.789.
  const Case cases[] = {
      {kMemoryEasy,
       easy,
       {" 5  4  1  5  7  6  2  5",  //
        " 8  6  3  1  7  1  4  2",  //
        " 1  3  6  4  4  8  7  3",  //
        " 3  2  6  5  8  8  7  2"},
       {16, 9, 1},
       {20, 13, 1}},
      {kMemoryHard,
       hard,
       {" 9  4 10  1  6 10 14  5  2  5",  //
        "13  8  9 13  1 13 10  4  7  2",  //
        "12 15  3  7  8 12  1 12  5  8",  //
        "14  1 11  7  5  9 12 10  3  6",  //
        " 8 14  3 11  4 11  4 11 15 15",  //
        " 3  2  6  7  6 15 14 13  9  2"},
       {16, 7, 1},
       {24, 13, 1}},
  };
  for (const Case& c : cases) {
    engine.board.Place(100, {30, 3, 2});  // a tile left from another game
    StartMemory(c.level);
    EXPECT_EQ(Faces(c.shape), c.faces) << c.level;
    EXPECT_EQ(engine.board.tilePos[1], c.first);
    EXPECT_EQ(engine.board.tilePos[c.shape.tiles], c.last);
    EXPECT_EQ(engine.board.tileCount, c.shape.tiles);
    EXPECT_EQ(engine.board.tilesLeft, c.shape.tiles);
    EXPECT_FALSE(engine.board.OnBoard(100));
    EXPECT_EQ(engine.board.cells.Get(30, 3, 2), 0);
  }

  // Any seed fills the whole rectangle with four tiles of each of the level's faces.
  for (int seed = 0; seed < 300; ++seed) {
    host.timeOfDay = {0, 0, seed / 1000, seed % 1000};
    const bool isHard = seed % 2;
    StartMemory(isHard ? kMemoryHard : kMemoryEasy);
    std::map<int, int> count;
    for (const std::string& row : Faces(isHard ? hard : easy)) {
      std::istringstream in(row);
      for (int f; in >> f;) ++count[f];
    }
    ASSERT_EQ(count.size(), isHard ? 15u : 8u) << seed;
    EXPECT_EQ(count.begin()->first, 1);
    for (auto [face, n] : count) EXPECT_EQ(n, 4) << "seed " << seed << " face " << face;
  }
}

TEST_F(MemoryTest, StartsAndLevels) {
  engine.boardNumber = 3;  // a Solitaire layout was played
  engine.clock.penaltySeconds = 40;
  engine.inputLockTicks = 4;
  StartMemory(kMemoryHard);
  EXPECT_EQ(engine.mode, smMemory);
  EXPECT_EQ(engine.boardNumber, kMemoryHard);
  EXPECT_EQ(engine.lastBoard, 3);
  EXPECT_EQ(engine.clock.penaltySeconds, 0);
  EXPECT_EQ(engine.inputLockTicks, 0);
  EXPECT_EQ(engine.status.text, "Mahjongg Memory started.");
  EXPECT_EQ(engine.commands, (CommandState{.pause = true, .stop = true}));

  // New Game keeps the level, also from the welcome screen; each deal is drawn anew.
  const auto first = engine.board.tilePos;
  host.timeOfDay.second += 1;
  engine.NewGame();
  EXPECT_EQ(engine.boardNumber, kMemoryHard);
  EXPECT_EQ(engine.lastBoard, 3);
  EXPECT_NE(engine.board.tilePos, first);
  engine.Stop();
  engine.NewGame();
  EXPECT_EQ(engine.mode, smMemory);
  EXPECT_EQ(engine.board.tileCount, 60);
  // The welcome picture plays Easy.
  engine.StartGame(Memory(), kDefaultLevel);
  EXPECT_EQ(engine.boardNumber, kMemoryEasy);

  // The status bar: tiles and time, never a count of moves.
  engine.opt.ShowMoves = engine.opt.ShowTime = true;
  Play("1 5 ~10");
  EXPECT_EQ(engine.counters, (Counters{"32", "", "00:02", "", false}));
  engine.opt.ShowTime = false;
  engine.ClockTick();
  EXPECT_EQ(engine.counters, (Counters{"32", "", "", "", false}));
}

TEST_F(MemoryTest, TurningTiles) {
  // Tiles 1..4 share a face, 5 and 9 have two others, wherever the deal put them.
  struct Case {
    const char* name;
    const char* script;
    int firstPick, secondPick, lock, tilesLeft, penalty;
    const char* sounds;
  };
  const Case cases[] = {
      {"a first tile turns up", "1", 1, 0, 0, 32, 0, "S"},
      {"beside the tiles nothing turns", "0 1 0", 1, 0, 0, 32, 0, "S"},
      {"a second tile starts the show", "1 2", 1, 2, kMemoryShowTicks, 32, 0, "SS"},
      {"on show for nine ticks", "1 2 ~9", 1, 2, 1, 32, 0, "SS"},
      {"a pair leaves on the tenth", "1 2 ~10", 0, 0, 0, 30, 0, "SSD"},
      {"any two of one face pair", "4 3 ~10 1 2 ~10", 0, 0, 0, 28, 0, "SSDSSD"},
      {"a miss turns back and costs two seconds", "1 5 ~10", 0, 0, 0, 32, 2, "SS"},
      {"misses add up", "1 5 ~10 9 5 ~10", 0, 0, 0, 32, 4, "SSSS"},
      {"clicks during the show are lost", "1 5 ~4 9 2 ~6", 0, 0, 0, 32, 2, "SS"},
      {"the turned tile again does nothing", "1 1", 1, 1, 0, 32, 0, "S"},
      {"and the next click is the second tile", "1 1 ~20 2", 1, 2, kMemoryShowTicks, 32, 0, "SS"},
  };
  for (const Case& c : cases) {
    StartMemory(kMemoryEasy);
    Play(c.script);
    EXPECT_EQ(engine.play.firstPick, c.firstPick) << c.name;
    EXPECT_EQ(engine.play.secondPick, c.secondPick) << c.name;
    EXPECT_EQ(engine.inputLockTicks, c.lock) << c.name;
    EXPECT_EQ(engine.board.tilesLeft, c.tilesLeft) << c.name;
    EXPECT_EQ(engine.clock.penaltySeconds, c.penalty) << c.name;
    EXPECT_EQ(Sounds(), c.sounds) << c.name;
    EXPECT_EQ(engine.mode, smMemory) << c.name;
  }
}

TEST_F(MemoryTest, FoundPairIsRecordedAndTheClockRunsDuringTheShow) {
  StartMemory(kMemoryEasy);
  Play("~20 5 6");
  const CellPos p5 = engine.board.tilePos[5], p6 = engine.board.tilePos[6];
  host.redrawnTiles.clear();
  Play("~10");
  EXPECT_EQ(engine.clock.elapsedSeconds, 1);
  EXPECT_EQ(engine.play.history[0], (HistoryRecord{5, p5.x, p5.y, p5.z}));
  EXPECT_EQ(engine.play.history[1], (HistoryRecord{6, p6.x, p6.y, p6.z}));
  EXPECT_EQ(engine.board.cells.Get(p5), 0);
  EXPECT_EQ(engine.board.tilePos[6], CellPos{});
  EXPECT_EQ(host.redrawnTiles, (std::vector<int>{5, 6}));
  Play("1 2 ~10");
  EXPECT_EQ(engine.play.history[2].tile, 1);
  EXPECT_EQ(engine.play.history[3].tile, 2);
}

TEST_F(MemoryTest, ShowEndsWhilePausedInactiveOrStopped) {
  StartMemory(kMemoryEasy);
  Play("~40 1 2");
  const int fonds = host.fonds, redraws = host.fullRedraws;
  engine.PauseClick();
  EXPECT_EQ(host.fonds, fonds + 1);  // the board is hidden behind the background
  host.redrawnTiles.clear();
  Play("~10");
  EXPECT_EQ(engine.board.tilesLeft, 30);  // settled while paused, without drawing
  EXPECT_TRUE(host.redrawnTiles.empty());
  EXPECT_EQ(host.fullRedraws, redraws);
  host.now += 60'000;  // the paused minute does not count
  engine.PauseClick();
  Play("~1");
  EXPECT_EQ(engine.clock.elapsedSeconds, 2);

  Play("3 5");
  engine.FormDeactivate();
  Play("~10");
  EXPECT_EQ(engine.clock.penaltySeconds, 2);
  engine.FormActivate();
  EXPECT_EQ(engine.play.firstPick, 0);

  // "Redraw" while the show is hidden keeps the turned pair: the show still settles it.
  Play("5 6");
  engine.PauseClick();
  engine.Redraw();
  Play("~10");
  engine.PauseClick();
  EXPECT_EQ(engine.board.tilesLeft, 28);
  Play("10 13");
  engine.FormDeactivate();
  engine.Redraw();
  Play("~10");
  engine.FormActivate();
  EXPECT_EQ(engine.clock.penaltySeconds, 4);

  // Stopped during the show: the lock runs out and leaves the next game's clicks alone.
  Play("3 9");
  engine.Stop();
  Play("~10");
  EXPECT_EQ(engine.inputLockTicks, 0);
  EXPECT_EQ(engine.mode, smWelcome);
}

TEST_F(MemoryTest, LastPairEndsTheGameWithThePenaltiesInTheTime) {
  engine.opt.CurrentPlayer1 = "Ann";
  StartMemory(kMemoryEasy);
  host.now += 75'000;
  Play("1 5 ~10");
  // The pairs face by face: 16 shows of half a second.
  for (int t = 1; t <= 32; t += 2) Play(std::to_string(t) + " " + std::to_string(t + 1) + " ~10");
  ASSERT_EQ(host.gameOvers.size(), 1u);
  EXPECT_EQ(host.gameOvers[0].result, "Your final time is 01:25");  // 83 s and 2 s of penalty
  EXPECT_EQ(engine.hall.Entry(kMemoryEasy, 1), "Ann        85    2 24/12/99");
  EXPECT_EQ(host.hallWindows, (std::vector<bool>{true}));
  EXPECT_EQ(engine.mode, smWelcome);
  EXPECT_EQ(host.sounds.back(), Sound::Done);
  engine.NewGame();
  EXPECT_EQ(engine.mode, smMemory);
  EXPECT_EQ(engine.boardNumber, kMemoryEasy);
}

TEST_F(MemoryTest, LastPairSettledWhilePausedEndsTheGameOnResuming) {
  StartMemory(kMemoryEasy);
  host.now += 40'000;
  for (int t = 1; t < 31; t += 2) Play(std::to_string(t) + " " + std::to_string(t + 1) + " ~10");
  Play("31 32");
  engine.PauseClick();
  Play("~10");
  EXPECT_EQ(engine.board.tilesLeft, 0);
  EXPECT_TRUE(host.gameOvers.empty());  // nothing is shown behind the pause
  engine.PauseClick();
  ASSERT_EQ(host.gameOvers.size(), 1u);
  EXPECT_EQ(host.gameOvers[0].result, "Your final time is 00:47");  // the pause does not count
  EXPECT_EQ(engine.mode, smWelcome);
}

TEST_F(MemoryTest, TimeLimitStopsTheGame) {
  StartMemory(kMemoryHard);
  Play("1 5 ~10 1 9 ~10");  // 4 s of penalty, 1 s played
  host.now += 5994'000;
  Play("~1");
  EXPECT_EQ(engine.mode, smMemory);
  EXPECT_EQ(engine.counters.time, "99:59");
  host.now += 1000;
  Play("~1");
  EXPECT_EQ(engine.mode, smWelcome);
  EXPECT_TRUE(host.gameOvers.empty());
}

TEST_F(MemoryTest, SharedCommandsLeaveTheBoardAlone) {
  engine.opt.AutoSave = true;
  StartMemory(kMemoryEasy);
  Play("1 2 ~10 3");
  const Board before = engine.board;
  engine.Back();
  engine.Hint();
  engine.Shuffle();
  engine.Restart();
  engine.Redraw();  // the turned tile stays up
  EXPECT_EQ(engine.board.tilePos, before.tilePos);
  EXPECT_EQ(engine.board.tilesLeft, 30);
  EXPECT_EQ(engine.play.firstPick, 3);
  EXPECT_EQ(engine.play.hint1, 0);
  EXPECT_EQ(engine.clock.penaltySeconds, 0);
  engine.opt.QuickSaved = false;
  engine.QuickSaveAtClose();
  EXPECT_FALSE(engine.opt.QuickSaved);
  EXPECT_FALSE(std::filesystem::exists(engine.QuickSavePath()));
}

}  // namespace
}  // namespace vemori::test
