// Saved games: the file layout, round trips, the quick save and damaged files.
#include <fstream>

#include "engine_fixture.h"
#include "settings/file_error.h"
#include "settings/text_file.h"
#include "board/savegame.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

// Fixture that registers the 8-by-4 grid under the name Arena and sets layouts.checked to 1, the
// index StartArena loads. Its helpers deal a game, play one pair, and read back the quick-save
// file line by line.
class SaveTest : public EngineTest {
 protected:
  SaveTest() {
    AddLayout("Arena", Grid(8, 4), "The Arena");
    engine.layouts.checked = 1;
  }
  // With SpecificGame on, the seed picks the deal, so StartArena(3) and StartArena(99) give two
  // different games on the same layout.
  void StartArena(int seed = 3) {
    engine.opt.SpecificGame = true;
    engine.opt.RandomSeed = seed;
    engine.opt.Winnable = true;
    engine.LoadLayout(1);
  }
  // FreePair returns a free matching pair, or 0 first when there is none. An ASSERT inside this
  // void helper returns only from Move, so the calling test carries on after a failure.
  void Move() {
    auto [a, b] = FreePair();
    ASSERT_NE(a, 0);
    Click(a);
    Click(b);
  }
  std::vector<std::string> SavedLines() {
    return SplitLines(ReadFileBytes(engine.QuickSavePath()));
  }
};

// Scramble is applied both to decode the saved line and, in the damaged-file cases, to encode one,
// so these tests rely on it being its own inverse.
TEST_F(SaveTest, FileLayout) {
  StartArena();
  engine.SaveGameClick(true);
  auto lines = SavedLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Vemori 8.0");
  EXPECT_EQ(lines[1], "Solitaire");
  EXPECT_EQ(lines[2], "Layouts\\Arena.lay");
  // Right after the deal: no history records.
  const std::string data = Scramble(lines[3]);
  // The line holds a 14-character head plus 3400 board characters. The head's first six digits
  // read 032 032, which matches the 32 tiles dealt and the 32 left.
  EXPECT_EQ(data.size(), 14u + 3400u);
  EXPECT_EQ(data.substr(0, 14), "0320320000" "0000");
  EXPECT_TRUE(engine.opt.QuickSaved);
  // The data line must hold no control characters, or splitting the file on its line ends would
  // cut it apart.
  for (unsigned char c : lines[3]) EXPECT_GE(c, 32) << "control character in the data line";

  // After one move: two records plus the one after them.
  Move();
  engine.SaveGameClick(true);
  // Each history record is 9 characters: a three-digit tile and two digits each for x, y and z.
  // One move writes two records and a spare, so the line grows to 3414 + 27 = 3441.
  EXPECT_EQ(Scramble(SavedLines()[3]).size(), 14u + 3400u + 3u * 9u);
}

// Tile numbers are stored as '0' plus the number, so tile 144 becomes character 192, beyond ASCII.
// An empty cell stays '0'. Because x 1, y 2 is the second character, y runs faster than x in the
// board order.
TEST_F(SaveTest, TileNumbersBeyondAsciiAndTheBoardOrder) {
  SavedBoard s;
  s.tileCount = s.tilesLeft = 144;
  s.cells[SavedBoard::Index(1, 2, 1)] = 144;  // x 1, y 2: the second character of the board
  const std::string data = FormatBoardData(s);
  EXPECT_EQ(static_cast<unsigned char>(data[15]), 192);
  EXPECT_EQ(data[14], '0');
}

// The hint adds a penalty that must survive the round trip. After loading, the clock resumes at 95
// s even though host.now has moved on by 1,000,000 ms.
TEST_F(SaveTest, RoundTripKeepsBoardClockAndHistory) {
  StartArena();
  Move();
  Move();
  engine.ClockTick();
  engine.Hint();
  host.now += 95'000;
  engine.ClockTick();
  const Board before = engine.board;
  const int penalty = engine.clock.penaltySeconds;
  engine.SaveGameClick(true);

  engine.Stop();
  StartArena(99);  // another game in between
  host.now += 1'000'000;
  engine.LoadGameClick(true);
  EXPECT_EQ(engine.mode, smSolitaire);
  EXPECT_EQ(engine.board.tilesLeft, before.tilesLeft);
  for (int t = 1; t <= 32; ++t) EXPECT_EQ(engine.board.tilePos[t], before.tilePos[t]) << t;
  EXPECT_EQ(engine.clock.penaltySeconds, penalty);
  engine.ClockTick();
  EXPECT_EQ(engine.clock.elapsedSeconds, 95);  // the clock goes on from the saved time
  engine.Back();
  engine.Back();
  EXPECT_EQ(engine.board.tilesLeft, 32);  // moves made before saving can be taken back
}

// host.files feeds the names the save dialog returns, and nullopt stands for Cancel. The name
// given without an extension is saved as mine.vem. Answering no to the overwrite question leaves
// the earlier bytes untouched.
TEST_F(SaveTest, SaveDialogAddsExtensionAndAsksBeforeOverwriting) {
  StartArena();
  const auto target = folder.path() / "Savegame" / "mine";
  host.files = {target.string()};
  engine.SaveGameClick(false);
  ASSERT_TRUE(std::filesystem::exists(target.string() + ".vem"));
  const auto first = ReadFileBytes(target.string() + ".vem");
  Move();
  host.files = {target.string() + ".vem"};
  host.answers = {false};
  engine.SaveGameClick(false);
  EXPECT_EQ(ReadFileBytes(target.string() + ".vem"), first);
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0], "This file already exists. Do you want to erase mine.vem ?");
  host.files = {std::nullopt};
  engine.SaveGameClick(false);  // cancelled: nothing happens
  // Not available outside Solitaire here.
  engine.Stop();
  engine.SaveGameClick(true);
  EXPECT_FALSE(engine.opt.QuickSaved);
}

// Each damaged file must either throw FileError or show exactly one message starting with the
// expected text. In both cases the game after one move must stay exactly as it was.
TEST_F(SaveTest, BadFilesLeaveTheRunningGameAsItWas) {
  StartArena();
  engine.SaveGameClick(true);
  const auto good = SavedLines();
  Move();
  engine.SaveGameClick(true);
  const std::string moved = Scramble(SavedLines()[3]);  // two records, then the spare one
  const Board running = engine.board;
  const int runningLeft = engine.board.tilesLeft;
  // The data after one move with its first history record replaced.
  auto withFirstRecord = [&](const std::string& record) {
    // Offset 3414 is the 14-character head plus the 3400 board characters, where the history
    // starts. The lambda swaps out the first 9-character record.
    return moved.substr(0, 3414) + record + moved.substr(3414 + 9);
  };
  // A tile still in play and its cell, as a record's fields.
  int onBoard = 1;
  while (!engine.board.OnBoard(onBoard)) ++onBoard;
  // Pads to two digits, for example 7 becomes "07". playTile adds one more leading zero below 100,
  // so tile 7 becomes "007" and 12 becomes "012".
  auto twoDigits = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
  const CellPos at = engine.board.tilePos[onBoard];
  // A cell {8, 2, 1} would read "080201", the same layout a history record uses after its tile
  // number.
  const std::string playCell = twoDigits(at.x) + twoDigits(at.y) + twoDigits(at.z);
  const std::string playTile = (onBoard < 100 ? "0" : "") + twoDigits(onBoard);

  auto lineWith = [&](std::string data) { return Scramble(data); };
  const std::string data = Scramble(good[3]);
  struct Case {
    const char* what;
    std::string file;
    bool fileError;      // else a message
    const char* message;
  };
  const std::string head = "Vemori 8.0\r\nSolitaire\r\nLayouts\\Arena.lay\r\n";
  // For "tile beyond the count", the first board cell gets '0' + 40, tile 40, in a 32-tile deal.
  // For "a tile in play", the record keeps its own cell (characters 3417 to 3422) but names a tile
  // still on the board.
  const Case cases[] = {
      {"other version", "Vemori 7.5\r\nSolitaire\r\n", false, "This saved game is optimised for Vemori 7.5"},
      {"missing layout", "Vemori 8.0\r\nSolitaire\r\nLayouts\\Gone.lay\r\n" + good[3] + "\r\n", false,
       "Can't load saved game. The specified layout ("},
      {"layout name too long for the file system",
       "Vemori 8.0\r\nSolitaire\r\nLayouts\\" + std::string(5000, 'L') + "\r\n" + good[3] + "\r\n", false,
       "Can't load saved game. The specified layout ("},
      {"truncated data line", head + lineWith(data.substr(0, 2000)) + "\r\n", true, ""},
      {"letters in a number", head + lineWith("03x" + data.substr(3)) + "\r\n", true, ""},
      {"tile beyond the count", head + lineWith(data.substr(0, 14) + std::string(1, char('0' + 40)) +
                                                 data.substr(15)) + "\r\n", true, ""},
      {"no data line", head, true, ""},
      // Back would count the pair back without placing it, and Restart would leave the board
      // short of its count.
      {"history record naming no tile", head + lineWith(withFirstRecord("000000000")) + "\r\n", true, ""},
      {"history naming a tile in play",
       head + lineWith(withFirstRecord(playTile + moved.substr(3417, 6))) +
           "\r\n", true, ""},
      {"history record outside the box",
       head + lineWith(withFirstRecord(moved.substr(3414, 3) + "350101")) + "\r\n", true, ""},
      {"history record on an occupied cell",
       head + lineWith(withFirstRecord(moved.substr(3414, 3) + playCell)) + "\r\n", true, ""},
  };
  // Each case overwrites the quick save and clears earlier messages, so the single-message check
  // sees only this load.
  for (const Case& c : cases) {
    folder.Write("Savegame/Quicksave.vem", c.file);
    host.messages.clear();
    bool threw = false;
    try {
      engine.LoadGameClick(true);
    } catch (const FileError&) {
      threw = true;
    }
    EXPECT_EQ(threw, c.fileError) << c.what;
    if (!c.fileError) {
      ASSERT_EQ(host.messages.size(), 1u) << c.what;
      EXPECT_EQ(host.messages[0].rfind(c.message, 0), 0u) << c.what << ": " << host.messages[0];
    }
    EXPECT_EQ(engine.board.tilesLeft, runningLeft) << c.what;
    for (int t = 1; t <= 32; ++t) EXPECT_EQ(engine.board.tilePos[t], running.tilePos[t]) << c.what;
  }
  // A missing quick save does nothing at all, nor does a name the file system refuses.
  std::filesystem::remove(engine.QuickSavePath());
  engine.LoadGameClick(true);
  // firstArgument takes the place of the quick-save path, as the command-line test below shows, so
  // a 5000-character name is tried instead.
  engine.firstArgument = std::string(5000, 'x') + ".vem";
  engine.LoadGameClick(true);
  EXPECT_EQ(engine.board.tilesLeft, runningLeft);
}

// The load from exactly "other.VEM" succeeds, so the upper-case extension is kept as given.
// Loading with firstArgument set replaces the seed-42 game with the saved one.
TEST_F(SaveTest, CommandLineSaveTakesThePlaceOfTheQuickSave) {
  StartArena();
  host.files = {(folder.path() / "other.VEM").string()};
  engine.SaveGameClick(false);
  const Board saved = engine.board;
  StartArena(42);
  engine.firstArgument = (folder.path() / "other.VEM").string();
  engine.LoadGameClick(true);
  for (int t = 1; t <= 32; ++t) EXPECT_EQ(engine.board.tilePos[t], saved.tilePos[t]);
}

}  // namespace
}  // namespace vemori::test

namespace vemori::test {
namespace {

using enum ScreenMode;

class SaveFaultsTest : public SaveTest {};

TEST_F(SaveFaultsTest, AGameOnAShapeLayoutLoadsAgain) {
  std::string shp;
  for (int i = 0; i < 144; ++i) {
    char line[16];
    const int t = i < 32 ? i : 31;
    std::snprintf(line, sizeof line, "T01%02X%02X00", (t % 8) * 2, (t / 8) * 2);
    shp += std::string(line) + "\r\n";
  }
  folder.Write("Layouts/Ring.shp", shp);
  engine.layouts.names.push_back("Ring.shp");
  engine.LoadLayout(2);
  Move();
  const Board before = engine.board;
  engine.SaveGameClick(true);
  EXPECT_EQ(SavedLines()[2], "Layouts\\Ring.shp");
  engine.Stop();
  engine.LoadGameClick(true);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(engine.mode, smSolitaire);
  EXPECT_EQ(engine.board.tilesLeft, 30);
  EXPECT_EQ(engine.board.tilePos, before.tilePos);
}

// Loading clears both hall-of-fame markers and shows the layout's title, not its file name.
TEST_F(SaveFaultsTest, LoadingTakesTheLayoutsOwnSteps) {
  StartArena();
  Move();
  engine.SaveGameClick(true);
  engine.hallNewBoard = 1;
  engine.hallNewRank = 3;
  engine.opt.SpecificGame = false;
  host.now += 10'000;
  engine.LoadGameClick(true);
  EXPECT_EQ(engine.hallNewBoard, 0);
  EXPECT_EQ(engine.hallNewRank, 0);
  EXPECT_EQ(engine.status.text, "Layout \u201CThe Arena\u201D selected.");
}

// Runs once paused and once running. Both times the window is deactivated before the quick save at
// close, and the save must still be written.
TEST_F(SaveFaultsTest, TheQuickSaveAtCloseKeepsAPausedOrInactiveGame) {
  for (const bool paused : {true, false}) {
    std::filesystem::remove(engine.QuickSavePath());
    engine.opt.QuickSaved = false;
    StartArena();
    Move();
    if (paused) engine.PauseClick();
    engine.FormDeactivate();
    engine.QuickSaveAtClose();
    EXPECT_TRUE(engine.opt.QuickSaved) << paused;
    ASSERT_TRUE(std::filesystem::exists(engine.QuickSavePath())) << paused;
    EXPECT_EQ(SavedLines()[1], "Solitaire");
    // Reactivate and, when paused, unpause again, so the next round starts from a running game.
    if (paused) engine.FormActivate(), engine.PauseClick();
    else engine.FormActivate();
  }
  // Two players cannot be saved, paused or not.
  std::filesystem::remove(engine.QuickSavePath());
  // A two-player game writes no quick save at close even while paused, so QuickSaved stays false.
  engine.opt.QuickSaved = false;
  StartArena();
  engine.StartTwoPlayers();
  engine.PauseClick();
  engine.QuickSaveAtClose();
  EXPECT_FALSE(engine.opt.QuickSaved);
  EXPECT_FALSE(std::filesystem::exists(engine.QuickSavePath()));
}

// 7,000,000 ms is close to two hours. Neither a pause nor an inactive window lets the clock run
// on, so elapsed stays at 5 s and the game keeps its two-player mode.
TEST_F(SaveFaultsTest, PauseFreezesTheTwoPlayerGameClockToo) {
  StartArena();
  engine.StartTwoPlayers();
  host.now += 5'000;
  engine.ClockTick();
  engine.PauseClick();
  host.now += 7'000'000;  // far beyond the time limit
  engine.PauseClick();
  engine.ClockTick();
  EXPECT_EQ(engine.mode, smTwoPlayers);
  EXPECT_EQ(engine.clock.elapsedSeconds, 5);
  engine.FormDeactivate();
  host.now += 7'000'000;
  engine.FormActivate();
  engine.ClockTick();
  EXPECT_EQ(engine.mode, smTwoPlayers);
  EXPECT_EQ(engine.clock.elapsedSeconds, 5);
}

}  // namespace
}  // namespace vemori::test
