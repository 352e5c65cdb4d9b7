// Clicks through the engine: starting a level, clicks on the playing area, Back and Restart, the
// counters and the give-up question with its guard.
#include "clicks_fixture.h"
#include "scores/hall_of_fame.h"

namespace vemori::test {
namespace {

using enum ScreenMode;
using Picture = std::vector<std::string>;

constexpr const char* kGiveUp =
    "No more moves. Do you want to give up ? (If you reply Yes and made a good score, you'll "
    "enter the hall of fame. If you reply No, the game will go back one move)";

TEST_F(ClicksTest, StartChoosesTheLevelAndDealsAFullBoard) {
  struct Case {
    int before;  // board number before the start
    int level;
    int board;
    int lastBoard;
  } const cases[] = {
      {3, kDefaultLevel, boards::kClicksHard, 3},  // the welcome picture
      {3, boards::kClicksEasy, boards::kClicksEasy, 3},
      {boards::kRiversHard, boards::kClicksNormal, boards::kClicksNormal, 1},
      {boards::kClicksEasy, kKeepLevel, boards::kClicksEasy, 1},  // "New Game"
  };
  for (const Case& c : cases) {
    engine.boardNumber = c.before;
    engine.lastBoard = 1;
    engine.clicks.snapshots.resize(4);
    engine.clock.penaltySeconds = 9;
    engine.StartGame(game, c.level);
    EXPECT_EQ(engine.boardNumber, c.board);
    EXPECT_EQ(engine.lastBoard, c.lastBoard);
    EXPECT_EQ(engine.mode, smClicks);
    EXPECT_EQ(CountPieces(engine.clicks.grid), 216);
    EXPECT_EQ(engine.board.tilesLeft, 216);
    EXPECT_EQ(engine.board.tileCount, 216);
    EXPECT_EQ(engine.clock.elapsedSeconds, 216);
    EXPECT_EQ(engine.clock.penaltySeconds, 0);
    EXPECT_TRUE(engine.clicks.snapshots.empty());
    EXPECT_EQ(engine.status.text, "Mahjongg Clicks started.");
  }
  // From the welcome screen, "New Game" plays the same level again.
  engine.Stop();
  engine.NewGame();
  EXPECT_EQ(engine.mode, smClicks);
  EXPECT_EQ(engine.boardNumber, boards::kClicksEasy);
}

TEST_F(ClicksTest, ClickRemovesAGroupOrRefuses) {
  struct Case {
    const char* name;
    Picture board;
    int column, row;  // in the picture
    Sound sound;
    Picture after;
  } const cases[] = {
      {"a group of three, the pieces above fall",
       {"23", "11", "14"},
       0,
       2,
       Sound::Done,
       {"..", ".3", "24"}},
      {"a lone piece", {"23", "11", "24"}, 0, 0, Sound::NoWay, {"23", "11", "24"}},
      {"a neighbour of its kind only diagonally", {"21", "12"}, 0, 0, Sound::NoWay, {"21", "12"}},
      {"an empty cell", {".3", "13"}, 0, 0, Sound::NoWay, {".3", "13"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOn(c.board);
    const int h = static_cast<int>(c.board.size()), w = static_cast<int>(c.board[0].size());
    const int pieces = CountPieces(engine.clicks.grid);
    ClickPicture(c.column, c.row, h);
    ASSERT_EQ(host.sounds.size(), 1u);
    EXPECT_EQ(host.sounds[0], c.sound);
    const Picture after = Shown(w + 1, h);
    Picture expected = c.after;
    for (std::string& row : expected) row += '.';
    EXPECT_EQ(after, expected);
    const int removed = pieces - CountPieces(engine.clicks.grid);
    EXPECT_EQ(engine.board.tilesLeft, pieces - removed);
    EXPECT_EQ(engine.clicks.snapshots.size(), removed > 0 ? 1u : 0u);
  }
}

TEST_F(ClicksTest, ClicksOutsideTheGridReadAndChangeNothing) {
  // A board whose every piece is in a group: any click that reached a cell would remove one.
  StartOn({"1111", "1111"});
  const ClicksGrid before = engine.clicks.grid;
  struct Case {
    int width, height;  // the playing area
    int x, y;
  } const cases[] = {
      {800, 600, kAreaLeft - 1, kAreaTop + 400},
      {800, 600, kAreaLeft + 640, kAreaTop + 400},
      {800, 600, kAreaLeft + 100, kAreaTop + 448},
      {800, 600, kAreaLeft + 100, kAreaTop - 1},
      {3000, 2000, 5, 1990},  // the margin of a large window
      {3000, 2000, 2990, 1000},
      {300, 200, -400, 100},  // a window smaller than the grid
      {300, 200, 100, 900},
      {800, 600, -2147483000, 2147483000},
  };
  for (const Case& c : cases) {
    PlaceClicksArea(engine.clicks, c.width, c.height);
    engine.BoardMouseUp(MouseButton::Left, c.x, c.y);
    EXPECT_EQ(engine.clicks.grid, before) << c.x << "," << c.y;
  }
  EXPECT_EQ(host.sounds, std::vector<Sound>(std::size(cases), Sound::NoWay));
  EXPECT_EQ(engine.board.tilesLeft, 8);
  EXPECT_TRUE(engine.clicks.snapshots.empty());

  // Other buttons do nothing at all.
  PlaceClicksArea(engine.clicks, 800, 600);
  host.sounds.clear();
  for (MouseButton b : {MouseButton::Right, MouseButton::Middle})
    engine.BoardMouseUp(b, kAreaLeft + 48, kAreaTop + 32 * 12 + 16);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_EQ(engine.clicks.grid, before);
}

TEST_F(ClicksTest, BackAndRestartReturnToTheBoardsBeforeTheMoves) {
  const Picture start{"3.", "12", "12", "33"};
  StartOn(start);
  ClickPicture(1, 2, 4);  // the 2s
  const Picture afterFirst = Shown(2, 4);
  ASSERT_EQ(afterFirst, (Picture{"3.", "1.", "1.", "33"}));
  ClickPicture(0, 2, 4);  // the 1s; the 3 above them falls
  ASSERT_EQ(Shown(2, 4), (Picture{"..", "..", "3.", "33"}));
  ASSERT_EQ(engine.clicks.snapshots.size(), 2u);

  engine.Back();
  EXPECT_EQ(Shown(2, 4), afterFirst);
  EXPECT_EQ(engine.board.tilesLeft, 5);
  EXPECT_EQ(engine.clicks.snapshots.size(), 1u);

  ClickPicture(0, 2, 4);
  const int redraws = host.fullRedraws;
  engine.Restart();
  EXPECT_EQ(Shown(2, 4), start);
  EXPECT_EQ(engine.board.tilesLeft, 7);
  EXPECT_TRUE(engine.clicks.snapshots.empty());
  EXPECT_GT(host.fullRedraws, redraws);
  EXPECT_EQ(engine.status.text, "Game restarted.");
  EXPECT_EQ(engine.clock.startTick, host.now);

  // Back on an empty board waits for the question; on a full one there is nothing to take.
  StartOn({"11"});
  ClickPicture(0, 0, 1);
  ASSERT_EQ(engine.board.tilesLeft, 0);
  engine.Back();
  EXPECT_EQ(engine.board.tilesLeft, 0);
  EXPECT_EQ(engine.clicks.snapshots.size(), 1u);
  engine.StartGame(game, boards::kClicksHard);
  const ClicksGrid dealt = engine.clicks.grid;
  engine.Back();
  engine.Restart();
  EXPECT_EQ(engine.clicks.grid, dealt);
  EXPECT_EQ(engine.status.text, "Mahjongg Clicks started.");
}

TEST_F(ClicksTest, EveryMoveOfALongGameCanBeTakenBack) {
  // Vertical pairs whose kinds never meet their neighbours': taken from the bottom row, column
  // after column, the game lasts 108 moves, more than a fixed store of 99 would keep.
  std::vector<std::string> rows(clicks::kBoardRows, std::string(clicks::kBoardColumns, '.'));
  for (int r = 0; r < clicks::kBoardRows; ++r)
    for (int c = 0; c < clicks::kBoardColumns; ++c)
      rows[r][c] = static_cast<char>('1' + ((clicks::kBoardRows - 1 - r) / 2 * 2 + c) % 6);
  StartOn(rows, boards::kClicksHard);
  const ClicksGrid full = engine.clicks.grid;
  for (int level = 0; level < 6; ++level)
    for (int c = 1; c <= clicks::kBoardColumns; ++c)
      ClickCell(level < 5 ? c : 1, clicks::kBoardRows);
  ASSERT_EQ(engine.board.tilesLeft, 0);
  ASSERT_EQ(engine.clicks.snapshots.size(), 108u);
  for (int move = 0; move < 108; ++move) TakeBackClicksMove(engine);
  EXPECT_EQ(engine.clicks.grid, full);
  EXPECT_EQ(engine.board.tilesLeft, 216);
}

TEST_F(ClicksTest, CountersShowPiecesAndGroupsAndTheClockNeverEndsTheGame) {
  auto counters = [](const char* tiles, const char* moves) {
    Counters c;
    c.tiles = tiles;
    c.moves = moves;
    return c;  // the time stays empty
  };
  StartOn({"112", "344"});
  engine.ClockTick();
  EXPECT_EQ(engine.counters, counters("6", "2"));
  EXPECT_EQ(engine.clock.elapsedSeconds, 6);
  engine.opt.ShowMoves = false;
  host.now += 7'000'000;
  engine.ClockTick();
  EXPECT_EQ(engine.counters, counters("6", ""));
  EXPECT_EQ(engine.mode, smClicks);
}

TEST_F(ClicksTest, TheGiveUpQuestionEndsTheGameOrTakesBackAMove) {
  struct Case {
    const char* name;
    Picture board;  // one click on the bottom-left piece leaves no group
    bool giveUp;
    std::string result;  // of the game-over dialog; empty: no game over
    Picture after;
  } const cases[] = {
      {"Yes with pieces left", {"11", "12"}, true, "Your final score is 1", {"..", "2."}},
      {"Yes on a cleared board", {"11", "11"}, true, "You reached the top ! Great !", {"..", ".."}},
      {"No takes back the move", {"11", "12"}, false, "", {"11", "12"}},
      {"No takes back the move that cleared the board", {"11", "11"}, false, "", {"11", "11"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetRanks(engine.hall.Ranks(boards::kClicksNormal));
    host.gameOvers.clear();
    host.questions.clear();
    StartOn(c.board);
    ClickPicture(0, 1, 2);
    host.answers = {c.giveUp};
    engine.ClockTick();
    ASSERT_EQ(host.questions, std::vector<std::string>{kGiveUp});
    EXPECT_EQ(Shown(2, 2), c.after);
    if (c.giveUp) {
      ASSERT_EQ(host.gameOvers.size(), 1u);
      EXPECT_EQ(host.gameOvers[0].result, c.result);
      EXPECT_EQ(engine.mode, smWelcome);
      // Lower is better and a cleared board scores 0.
      const int score = CountPieces(engine.clicks.grid);
      EXPECT_EQ(EntryFirst(engine.hall.Entry(boards::kClicksNormal, 1)), score);
    } else {
      EXPECT_TRUE(host.gameOvers.empty());
      EXPECT_EQ(engine.mode, smClicks);
      EXPECT_EQ(engine.board.tilesLeft, CountPieces(engine.clicks.grid));
      EXPECT_TRUE(engine.clicks.snapshots.empty());
      engine.ClockTick();  // a group is there again: no second question
      EXPECT_EQ(host.questions.size(), 1u);
    }
  }
}

// A window that notes how often the background was painted when the game-over dialog opened.
class DialogHost : public RecordingHost {
 public:
  void ShowGameOver(const GameOverOutcome& outcome) override {
    fondsAtDialog = fonds;
    RecordingHost::ShowGameOver(outcome);
  }
  int fondsAtDialog = -1;
};

TEST(ClicksGameOver, TheLastBoardStaysBehindTheDialog) {
  DialogHost host;
  Engine engine(host);
  engine.StartGame(*GameOfMode(ScreenMode::smClicks), boards::kClicksEasy);
  engine.clicks.grid = GridFromPicture({"1", "2"});
  engine.board.tilesLeft = 2;
  PlaceClicksArea(engine.clicks, 640, 448);
  const int before = host.fonds;
  host.answers = {true};
  engine.ClockTick();  // no group left: the question, then game over
  ASSERT_EQ(host.gameOvers.size(), 1u);
  EXPECT_EQ(host.fondsAtDialog, before);  // not painted over before the dialog
  EXPECT_EQ(engine.mode, ScreenMode::smWelcome);
  EXPECT_GT(host.fonds, before);  // the welcome screen paints it afterwards
}

// A window whose message box lets the clock tick while it is open.
class TickingHost : public RecordingHost {
 public:
  bool AskYesNo(const std::string& caption, const std::string& text) override {
    if (engine && questions.empty()) engine->ClockTick();
    return RecordingHost::AskYesNo(caption, text);
  }
  Engine* engine = nullptr;
};

TEST(ClicksQuestion, ClockTicksWhileTheQuestionIsOpenDoNotAskAgain) {
  TickingHost host;
  Engine engine(host);
  host.engine = &engine;
  engine.StartGame(*GameOfMode(ScreenMode::smClicks), boards::kClicksEasy);
  engine.clicks.grid = GridFromPicture({"1", "1"});
  PlaceClicksArea(engine.clicks, 640, 448);
  engine.BoardMouseUp(MouseButton::Left, 32 + 5, 32 * 12 + 5);
  host.answers = {false};
  engine.ClockTick();
  EXPECT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(CountPieces(engine.clicks.grid), 2);
  EXPECT_FALSE(engine.clicks.questionOpen);
}

// A window whose clock ticks between the frames of an animation.
class FrameTickingHost : public RecordingHost {
 public:
  void ShowFrame() override {
    RecordingHost::ShowFrame();
    if (engine) engine->ClockTick();
  }
  Engine* engine = nullptr;
};

TEST(ClicksQuestion, NoQuestionWhileTheBoardIsStillFalling) {
  FrameTickingHost host;
  Engine engine(host);
  host.engine = &engine;
  engine.opt.AnimateClicks = true;
  engine.StartGame(*GameOfMode(ScreenMode::smClicks), boards::kClicksHard);
  // After the first pass no group is left; the 5 lands beside the other 5 in the second.
  engine.clicks.grid = GridFromPicture({"5.", "3.", "15", "12", "43"});
  engine.board.tilesLeft = 9;
  PlaceClicksArea(engine.clicks, 640, 448);
  engine.BoardMouseUp(MouseButton::Left, 32 + 5, 32 * 10 + 5);
  ASSERT_GT(host.frames, 0);
  engine.ClockTick();
  EXPECT_TRUE(host.questions.empty());
  EXPECT_EQ(PictureOf(engine.clicks.grid, 2, 5),
            (std::vector<std::string>{"..", "..", "55", "32", "43"}));
  EXPECT_EQ(engine.board.movesLeft, 1);
}

TEST_F(ClicksTest, AnimationShowsOneFramePerSettlingPass) {
  // The lowest piece of the floating stack falls in the first pass, the next in the second.
  const Picture board{"2", "3", "1", "1"};
  for (bool animate : {false, true}) {
    engine.opt.AnimateClicks = animate;
    StartOn(board);
    const int redraws = host.fullRedraws, frames = host.frames;
    ClickPicture(0, 3, 4);
    EXPECT_EQ(Shown(1, 4), (Picture{".", ".", "2", "3"}));
    EXPECT_EQ(host.fullRedraws - redraws, animate ? 3 : 1);  // two passes, then the last picture
    EXPECT_EQ(host.frames > frames, animate);
  }
}

}  // namespace
}  // namespace vemori::test
