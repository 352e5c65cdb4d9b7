// Rivers saved games: the file, the round trip with the clock and Back, and damaged saves.
#include <functional>

#include "board/savegame.h"
#include "engine_fixture.h"
#include "settings/file_error.h"
#include "settings/text_file.h"

namespace vemori::test {
namespace {

using enum ScreenMode;
using boards::kRiversEasy;
using boards::kRiversHard;

// Fixture for Rivers saves. It starts a level by number, removes pairs found by the hint without
// charging for them, and reads or writes the quick-save file directly.
class RiversSaveTest : public EngineTest {
 protected:
  // With the slide turned off, a matching pair leaves as soon as the second tile is clicked, and
  // no animation frames run.
  RiversSaveTest() { engine.opt.TileRivers = false; }
  void StartLevel(int level) { engine.StartGame(*GameOfMode(smRivers), level); }
  // Removes the first pair the hint finds.
  void Move() {
    // The count is refreshed first so the hint works from the board as it stands after earlier
    // moves.
    engine.RecountMoves();
    int a = 0, b = 0;
    ASSERT_TRUE(NthMove(a, b));
    Click(a);
    Click(b);
  }
  bool NthMove(int& a, int& b) {
    engine.Hint();
    a = engine.play.hint1;
    b = engine.play.hint2;
    // Each hint charges 40 seconds (the play tests see 200 after five hints). Taking that back
    // keeps the penalty the tests set themselves.
    engine.clock.penaltySeconds -= 40;
    return a != 0;
  }
  std::vector<std::string> SavedLines() { return SplitLines(ReadFileBytes(engine.QuickSavePath())); }
  void WriteSave(const std::string& data) {
    // Builds the same three-line layout the save writes. Test data is passed through Scramble
    // here, just as the saved line is passed through Scramble to read it.
    folder.Write("Savegame/Quicksave.vem", std::string("Vemori 8.0\r\nRivers\r\n") +
                                               Scramble(data) + "\r\n");
  }
};

TEST_F(RiversSaveTest, FileHoldsTheKindAndTheScrambledBoard) {
  StartLevel(kRiversEasy);
  engine.SaveGameClick(true);
  const auto lines = SavedLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Vemori 8.0");
  EXPECT_EQ(lines[1], "Rivers");
  const std::string data = Scramble(lines[2]);
  // A fresh game writes only the fixed head and the board block. Each history record would make
  // the line longer.
  EXPECT_EQ(data.size(), 14u + 3400u) << "no history before the first move";
  EXPECT_EQ(data.substr(0, 14), "08408400000000");
}

TEST_F(RiversSaveTest, RoundTripResumesBoardClockAndBack) {
  StartLevel(kRiversHard);
  Move();
  Move();
  engine.clock.penaltySeconds = 80;
  host.now += 95'000;
  engine.ClockTick();
  const Board before = engine.board;
  // The Back after the load must put this recorded tile back at its recorded place, which shows
  // the history came through the file.
  const int removedFirst = engine.play.history[2].tile;
  const CellPos removedAt{engine.play.history[2].x, engine.play.history[2].y,
                          engine.play.history[2].z};
  engine.SaveGameClick(true);

  // The level, board number and pick from another game are set up so the load has to replace them
  // all.
  engine.boardNumber = 2;  // a Solitaire layout in between
  engine.Stop();
  StartLevel(kRiversEasy);
  engine.play.firstPick = 7;
  // These 10 seconds pass before the load and must not count. The saved 95 seconds plus the
  // 80-second penalty give 175, shown as 02:55.
  host.now += 10'000;
  engine.LoadGameClick(true);

  EXPECT_EQ(engine.mode, smRivers);
  EXPECT_EQ(engine.boardNumber, kRiversHard) << "the level of the saved board";
  EXPECT_EQ(engine.play.firstPick, 0) << "nothing of the game that was running";
  // Two moves took four of the 144 tiles. One Back later returns a pair, giving 142.
  EXPECT_EQ(engine.board.tilesLeft, 140);
  EXPECT_EQ(engine.board.tileCount, 144);
  for (int t = 1; t <= 144; ++t) EXPECT_EQ(engine.board.tilePos[t], before.tilePos[t]) << t;
  EXPECT_EQ(engine.clock.penaltySeconds, 80);
  engine.ClockTick();
  EXPECT_EQ(engine.counters.time, "02:55") << "the clock goes on from the saved 95 seconds";

  engine.Back();
  EXPECT_EQ(engine.board.tilesLeft, 142);
  EXPECT_EQ(engine.board.tilePos[removedFirst], removedAt);
}

TEST_F(RiversSaveTest, AClearedBoardIsNotSavedBeforeItsEnd) {
  // The last pair goes; the game ends on the next tick. A save in between would end the game
  // again, with another Hall of Fame entry, each time it is loaded.
  StartLevel(kRiversEasy);
  Board& b = engine.board;
  b.cells.Clear();
  b.tilePos = {};
  b.Place(1, {4, 5, 1});
  b.Place(2, {6, 5, 1});
  b.tilesLeft = 2;
  host.now += 5'000;
  engine.ClockTick();
  engine.SaveGameClick(true);
  const std::string twoLeft = ReadFileBytes(engine.QuickSavePath());
  Click(1);
  Click(2);
  ASSERT_EQ(b.tilesLeft, 0);
  ASSERT_EQ(engine.mode, smRivers);
  engine.SaveGameClick(true);
  // Closing the program must also keep the earlier file and not write the cleared board.
  engine.QuickSaveAtClose();
  EXPECT_EQ(ReadFileBytes(engine.QuickSavePath()), twoLeft) << "the save before the last pair stays";
  // The end comes on this tick, and only once.
  engine.ClockTick();
  EXPECT_EQ(host.gameOvers.size(), 1u);
}

TEST_F(RiversSaveTest, DamagedSavesChangeNothing) {
  // A sound Easy board to spoil: tile t on the t-th lattice place of layer 1.
  SavedBoard good;
  good.tileCount = 84;
  good.tilesLeft = 82;
  good.elapsedSeconds = 12;
  for (int t = 3; t <= 84; ++t)
    good.cells[SavedBoard::Index(4 + 2 * ((t - 1) % 14), 5 + 2 * ((t - 1) / 14), 1)] =
        static_cast<std::uint8_t>(t);
  good.history = {{1, 4, 5, 1}, {2, 6, 5, 1}, {0, 0, 0, 0}};
  const std::string sound = FormatBoardData(good);

  struct Case {
    const char* name;
    std::function<std::string()> data;
  };
  // Each case changes its own copy of good, so no spoiled case leaks into another.
  auto spoilBoard = [&](std::function<void(SavedBoard&)> change) {
    return [&good, change] {
      SavedBoard s = good;
      change(s);
      return FormatBoardData(s);
    };
  };
  const Case cases[] = {
      {"short line", [&] { return sound.substr(0, 900); }},
      {"letters in a number", [&] { return "08a" + sound.substr(3); }},
      {"tile number beyond the count",
       spoilBoard([](SavedBoard& s) { s.cells[SavedBoard::Index(2, 1, 1)] = 90; })},
      {"a tile twice", spoilBoard([](SavedBoard& s) { s.cells[SavedBoard::Index(2, 1, 1)] = 5; })},
      {"count of tiles left disagrees", spoilBoard([](SavedBoard& s) {
         // The count says 80 while the cells still hold 82 tiles.
         s.tilesLeft = 80;
         s.history.insert(s.history.begin(), 2, SavedRecord{});
       })},
      {"a tile off the lattice",
       spoilBoard([](SavedBoard& s) {
         s.cells[SavedBoard::Index(8, 15, 1)] = 0;  // tile 73's place...
         s.cells[SavedBoard::Index(5, 5, 1)] = 73;  // ...moved half a tile
       })},
      {"a tile on layer 2 of Easy", spoilBoard([](SavedBoard& s) {
         // Tile 71's place is (4, 15). It is lifted to layer 2, which Easy does not have.
         s.cells[SavedBoard::Index(4, 15, 1)] = 0;
         s.cells[SavedBoard::Index(4, 15, 2)] = 71;
       })},
      {"not a level's tile count", spoilBoard([](SavedBoard& s) {
         // 86 is neither level's count of 84 or 144.
         s.tileCount = 86;
         s.history.insert(s.history.begin(), 2, SavedRecord{});
       })},
      {"history names a tile on the board",
       spoilBoard([](SavedBoard& s) { s.history[0] = {3, 4, 5, 1}; })},
  };
  // The sound line itself loads.
  WriteSave(sound);
  // The unspoiled line loads with 82 tiles left, so each failure below comes from that case's one
  // change.
  engine.LoadGameClick(true);
  ASSERT_EQ(engine.mode, smRivers);
  ASSERT_EQ(engine.board.tilesLeft, 82);

  StartLevel(kRiversEasy);
  const Board before = engine.board;
  for (const Case& c : cases) {
    WriteSave(c.data());
    // Every damaged file throws FileError and leaves the running Easy game exactly as it was.
    EXPECT_THROW(engine.LoadGameClick(true), FileError) << c.name;
    EXPECT_EQ(engine.mode, smRivers) << c.name;
    EXPECT_EQ(engine.board.tilesLeft, 84) << c.name;
    for (int t = 1; t <= 84; ++t) ASSERT_EQ(engine.board.tilePos[t], before.tilePos[t]) << c.name;
  }
}

}  // namespace
}  // namespace vemori::test
