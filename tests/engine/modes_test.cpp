// Screen modes: which commands each mode enables, the welcome screen, the new-game routing and
// the mouse routing.
#include "engine_fixture.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

class ModesTest : public EngineTest {};

// Each row pairs a mode with the full CommandState that SetMode must produce, in the field order
// of the comment below. The same loop also checks two screen flags. The popup is attached in every
// mode but smEditor. The fast timer runs only in smHashira, smWelcome and smPaused.
TEST_F(ModesTest, CommandsEnabledPerMode) {
  struct Case {
    ScreenMode mode;
    CommandState expected;  // back, hint, pause, shuffle, restart, stop, save
  };
  const Case cases[] = {
      {smNone, {false, false, false, false, false, false, false}},
      {smSolitaire, {true, true, true, true, true, true, true}},
      {smTwoPlayers, {true, false, true, true, false, true, false}},
      {smRivers, {true, true, true, true, true, true, true}},
      {smMemory, {false, false, true, false, false, true, false}},
      {smClicks, {true, false, true, false, true, true, false}},
      {smSlider, {false, false, true, false, false, true, true}},
      {smHashira, {false, false, true, false, false, true, false}},
      {smEditor, {false, false, false, false, false, false, false}},
      {smWelcome, {false, false, false, false, false, false, false}},
      {smPaused, {false, false, true, false, false, false, false}},
      {smGameOver, {false, false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    // A game's row counts once that game is in the list of games.
    if (c.mode >= smRivers && c.mode <= smHashira && !GameOfMode(c.mode)) continue;
    // Modes are set one after another on the same engine, so each row also checks that no command
    // is left over from the previous mode.
    engine.SetMode(c.mode);
    EXPECT_EQ(engine.commands, c.expected) << "mode " << int(c.mode);
    EXPECT_EQ(engine.screen.popupAttached, c.mode != smEditor);
    EXPECT_EQ(engine.screen.fastTimer, c.mode == smHashira || c.mode == smWelcome || c.mode == smPaused);
  }
}

// The welcome panel shows the title before any game has been played, and the same-game choice in
// place of the title once a game has been stopped.
TEST_F(ModesTest, WelcomePanelAfterTheFirstGame) {
  // While startupPending is set, entering smWelcome keeps the panel hidden. Clearing the flag and
  // entering the mode again shows it.
  engine.startupPending = true;
  engine.SetMode(smWelcome);
  EXPECT_FALSE(engine.screen.welcomeVisible);  // hidden until start-up is over
  engine.startupPending = false;
  engine.SetMode(smWelcome);
  EXPECT_TRUE(engine.screen.welcomeVisible);
  EXPECT_TRUE(engine.screen.titleVisible);
  EXPECT_FALSE(engine.screen.sameGameVisible);
  Start(Grid(4, 2));
  EXPECT_FALSE(engine.screen.welcomeVisible);
  engine.Stop();
  EXPECT_TRUE(engine.screen.welcomeVisible);
  EXPECT_FALSE(engine.screen.titleVisible);
  EXPECT_TRUE(engine.screen.sameGameVisible);
}

// The newest Hall of Fame rank (3 here) survives a pause and resume, and a change from welcome to
// solitaire. Entering smTwoPlayers resets it to 0.
TEST_F(ModesTest, NewestHallOfFameMarkIsForgottenBetweenGamesOnly) {
  Start(Grid(4, 2));
  engine.hallNewBoard = 1;
  engine.hallNewRank = 3;
  // Two clicks on the pause command, so the game is paused and then resumed before the mark is
  // checked.
  engine.PauseClick();
  engine.PauseClick();
  EXPECT_EQ(engine.hallNewRank, 3);
  engine.SetMode(smWelcome);
  engine.SetMode(smSolitaire);
  EXPECT_EQ(engine.hallNewRank, 3);
  engine.SetMode(smTwoPlayers);
  EXPECT_EQ(engine.hallNewRank, 0);
}

// NewGame keeps the current kind of game while a two-player game is on. From the welcome screen
// after Stop, it starts a solitaire game.
TEST_F(ModesTest, NewGameAfterTwoPlayersStartsOnePlayerGame) {
  engine.layouts.mask = Grid(4, 2);
  engine.StartTwoPlayers();
  engine.NewGame();
  EXPECT_EQ(engine.mode, smTwoPlayers);  // in the two-player mode: two players again
  engine.Stop();
  engine.NewGame();
  EXPECT_EQ(engine.mode, smSolitaire);
}

// StartSeededSolitaire deals from opt.RandomSeed and reports the seed in the status text.
// StartTwoPlayers with the same seed must give identical tile positions. A random start clears
// SpecificGame and deals a different board.
TEST_F(ModesTest, SpecificSeedStaysUntilARandomGame) {
  engine.layouts.mask = Grid(8, 4);
  engine.opt.RandomSeed = 1234;
  engine.StartSeededSolitaire();
  const auto seeded = engine.board.tilePos;
  EXPECT_EQ(engine.status.text, "Specific Board started. Random Seed #1234");
  engine.StartTwoPlayers();  // reuses the seed
  EXPECT_EQ(engine.board.tilePos, seeded);
  // The host's UTC time of day is changed before each random start, so the deal is expected to
  // differ from the seeded one.
  host.timeOfDay = {3, 4, 5, 6};
  engine.StartRandomSolitaire();
  EXPECT_FALSE(engine.opt.SpecificGame);
  EXPECT_NE(engine.board.tilePos, seeded);
  // A seed of 0 (letters typed in the dialog) gives an ordinary random game.
  engine.opt.RandomSeed = 0;
  host.timeOfDay = {7, 7, 7, 7};
  engine.StartSeededSolitaire();
  EXPECT_NE(engine.board.tilePos, seeded);
}

// Only a left click on a free tile picks it, and only while no input lock is counting down and a
// game is on.
TEST_F(ModesTest, MouseRouting) {
  Start(Grid(8, 4), 5, true);
  auto [a, b] = FreePair();
  ASSERT_NE(a, 0);
  const CellPos p = engine.board.tilePos[a];
  // The click point lies 10 pixels inside the drawn corner of tile a. The one-based cell position
  // is lowered by one before CoordX and CoordY turn it into screen coordinates.
  const int x = CoordX(engine.geo, p.x - 1, p.z - 1) + 10, y = CoordY(engine.geo, p.y - 1, p.z - 1) + 10;
  engine.BoardMouseUp(MouseButton::Right, x, y);
  engine.BoardMouseUp(MouseButton::Middle, x, y);
  EXPECT_EQ(engine.play.firstPick, 0);
  engine.inputLockTicks = 3;  // a game's input lock
  engine.BoardMouseUp(MouseButton::Left, x, y);
  EXPECT_EQ(engine.play.firstPick, 0);
  engine.inputLockTicks = 0;
  engine.BoardMouseUp(MouseButton::Left, x, y);
  EXPECT_EQ(engine.play.firstPick, a);
  engine.Stop();
  engine.BoardMouseUp(MouseButton::Left, x, y);  // the welcome screen takes no board clicks
  EXPECT_EQ(engine.play.firstPick, a);
}

// Taking the last pair leaves zero tiles. The game-over outcome appears only at the next
// ClockTick, which also moves both mode and modeBeforePause to smWelcome.
TEST_F(ModesTest, FinishedBoardGoesThroughGameOverToTheWelcomeScreen) {
  Start(Grid(2, 1), 5, true);
  // Three seconds pass and a tick runs before the first click, so the game has a running time when
  // it ends.
  host.now += 3000;
  engine.ClockTick();
  Click(1);
  Click(2);
  EXPECT_EQ(engine.board.tilesLeft, 0);
  engine.ClockTick();
  EXPECT_TRUE(engine.play.gameOverShown);
  EXPECT_EQ(engine.mode, smWelcome);
  EXPECT_EQ(engine.modeBeforePause, smWelcome);
}

}  // namespace
}  // namespace vemori::test

namespace vemori::test {
namespace {

using enum ScreenMode;

class GameOverTest : public EngineTest {
 protected:
  // Plays a whole two-tile game. It starts Grid(2, 1) and advances the host clock by seconds ×
  // 1000 ms, so 75 gives 75000 ms, shown as "01:15". Then it ticks, takes the pair and ticks
  // again.
  void FinishTwoTileBoard(int seconds) {
    Start(Grid(2, 1), 5, true);
    host.now += seconds * 1000;
    engine.ClockTick();
    Click(1);
    Click(2);
    engine.ClockTick();  // the next tick finds the finished board
  }
};

// A first 75-second result by "Ann" enters rank 1 and opens the Hall window with enteredNow true.
// A later equal result against a full list of 75-second entries is not added and opens no window.
TEST_F(GameOverTest, ResultEntersTheHallOfFameOnceAndEqualDoesNot) {
  engine.opt.CurrentPlayer1 = "Ann";
  FinishTwoTileBoard(75);
  ASSERT_EQ(host.gameOvers.size(), 1u);
  EXPECT_EQ(host.gameOvers[0].result, "Your final time is 01:15");
  EXPECT_TRUE(host.gameOvers[0].showHallLabel);
  EXPECT_EQ(host.hallWindows, (std::vector<bool>{true}));
  EXPECT_EQ(engine.hallNewRank, 1);
  // The entry holds the player's name padded to a fixed width, the seconds, a 0 field and the
  // host's fixed ShortDate.
  EXPECT_EQ(engine.hall.Entry(1, 1), "Ann        75    0 24/12/99");
  EXPECT_EQ(engine.mode, smWelcome);
  engine.ClockTick();
  EXPECT_EQ(host.gameOvers.size(), 1u);  // shown once

  // Fill the list with 75-second results: an equal time no longer enters.
  for (int r = 1; r <= kHallRanks; ++r) engine.hall.Entry(1, r) = "Bob        75    0 24/12/99";
  FinishTwoTileBoard(75);
  ASSERT_EQ(host.gameOvers.size(), 2u);
  EXPECT_FALSE(host.gameOvers[1].showHallLabel);
  EXPECT_EQ(host.hallWindows.size(), 1u);
  EXPECT_EQ(engine.hall.Entry(1, 10), "Bob        75    0 24/12/99");
}

// With EnableHall off, the result has no Hall label and opens no window, and rank 1 of board 1
// keeps "0000" at characters 9 to 12. With the Hall back on, the window's Launch answer of 2
// starts board 2 in solitaire.
TEST_F(GameOverTest, NoEntryWithoutTimeTrackingAndLaunchStartsTheChosenBoard) {
  engine.opt.EnableHall = false;
  FinishTwoTileBoard(10);
  EXPECT_FALSE(host.gameOvers.back().showHallLabel);
  EXPECT_TRUE(host.hallWindows.empty());
  EXPECT_EQ(engine.hall.Entry(1, 1).substr(9, 4), "0000");

  engine.opt.EnableHall = true;
  AddLayout("Other", Grid(4, 2));
  // Putting "First" at the front moves the names already in the list one number down.
  engine.layouts.names.insert(engine.layouts.names.begin(), "First");
  folder.Write("Layouts/First.lay", FormatLayFile("First", Grid(2, 1)));
  host.launch = 2;  // "Launch" on the second layout
  FinishTwoTileBoard(10);
  EXPECT_EQ(engine.mode, smSolitaire);
  EXPECT_EQ(engine.boardNumber, 2);
  // Eight tiles is the count of Grid(4, 2), the mask added as "Other".
  EXPECT_EQ(engine.board.tileCount, 8);
}

// A two-player game whose single pair is taken by player 1 after 3 seconds must report PLAYER 2 as
// the winner. It opens no Hall window and returns to smWelcome.
TEST_F(GameOverTest, TwoPlayerVerdict) {
  engine.layouts.mask = Grid(2, 1);
  engine.StartTwoPlayers();
  host.now += 3000;
  Click(1);
  Click(2);  // player 1 took the only pair in 3 s
  engine.ClockTick();
  ASSERT_EQ(host.gameOvers.size(), 1u);
  EXPECT_EQ(host.gameOvers[0].result, "And the winner is... PLAYER 2 !");
  EXPECT_TRUE(host.hallWindows.empty());
  EXPECT_EQ(engine.mode, smWelcome);
}

}  // namespace
}  // namespace vemori::test
