// Hashira in the engine: its start from the welcome screen, a whole game on the engine's own
// tick, the end with its Hall of Fame entry, and pause and focus loss.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "games/hashira/hashira_rules.h"
#include "scores/hall_of_fame.h"

namespace vemori {
namespace {

using enum ScreenMode;
using namespace hashira;

class HashiraGameTest : public test::EngineTest {
 public:
  const Game& Hashira() { return *GameOfBoard(boards::kHashira); }

  // Ticks until the game has ended; answers the ticks taken.
  int PlayToTheEnd(int limit = 200000) {
    int ticks = 0;
    while (engine.mode == smHashira && ticks < limit) {
      engine.FastTick();
      ++ticks;
    }
    return ticks;
  }

  // Fills the third column up to the well's top row, so that no column can enter.
  void BlockTheEntry() {
    HashiraState& s = engine.hashira;
    s.count = 0;
    for (int r = 0; r < 12; ++r)
      s.pieces[++s.count] = {kEntryColumnX, static_cast<double>(r * kCell), HashiraPiece::kNormal,
                             r % 2};
    s.phase = HashiraState::kNewColumnDue;
  }
};

TEST_F(HashiraGameTest, StartsAtTheStartLevelWithAnEmptyWell) {
  engine.opt.StartLevel = 5;
  engine.boardNumber = 3;
  engine.clock.elapsedSeconds = 77;
  engine.StartGame(Hashira(), boards::kHashira);
  EXPECT_EQ(engine.mode, smHashira);
  EXPECT_EQ(engine.boardNumber, boards::kHashira);
  EXPECT_EQ(engine.lastBoard, 3);
  EXPECT_EQ(engine.hashira.count, 0);
  EXPECT_EQ(engine.hashira.Level(), 5);
  EXPECT_EQ(engine.clock.elapsedSeconds, 0);
  EXPECT_EQ(engine.status.text, "Mahjongg Hashira started.");
  EXPECT_TRUE(engine.screen.fastTimer);
  EXPECT_EQ(engine.commands, (CommandState{.pause = true, .stop = true}));
  // The next column comes from the generator seeded with the time of day.
  Random rng;
  const TimeOfDay t = host.timeOfDay;
  rng.Reseed(t.hour, t.minute, t.second, t.millisecond);
  for (int kind : engine.hashira.next) EXPECT_EQ(kind, static_cast<int>(rng.Next(kKinds)));
  // The first tick brings the column and draws the next one.
  engine.FastTick();
  EXPECT_EQ(engine.hashira.count, 3);
  for (int kind : engine.hashira.next) EXPECT_EQ(kind, static_cast<int>(rng.Next(kKinds)));
}

TEST_F(HashiraGameTest, AWholeGameWithoutKeysEndsWithTheSameScoreEveryTime) {
  // Every column lands in the third column; from this time of day two lines form on the way.
  host.timeOfDay = {12, 34, 56, 53};
  for (int run = 0; run < 2; ++run) {
    host.gameOvers.clear();
    engine.StartGame(Hashira(), boards::kHashira);
    EXPECT_EQ(PlayToTheEnd(), 3449) << run;
    ASSERT_EQ(host.gameOvers.size(), 1u);
    EXPECT_EQ(host.gameOvers[0].result, "Your final score is 1000") << run;
    EXPECT_EQ(engine.hashira.removed, 6);
    EXPECT_EQ(engine.mode, smWelcome);
  }
  const HallEntry first = engine.hall.Entry(boards::kHashira, 1);
  EXPECT_EQ(EntryFirst(first), 10);
  EXPECT_EQ(EntrySecond(first), 1);
}

TEST_F(HashiraGameTest, TheEndShowsTheScoreAndEntersItInHundreds) {
  struct Case {
    int score;
    int startLevel;
    bool enters;
  } cases[] = {{98765, 3, true}, {99, 1, false}, {0, 1, false}};
  for (const Case& c : cases) {
    test::RecordingHost fresh;
    Engine e(fresh);
    e.programFolder = folder.path();
    e.opt.StartLevel = c.startLevel;
    e.StartGame(Hashira(), boards::kHashira);
    HashiraState& s = e.hashira;
    s.count = 0;
    for (int r = 0; r < 12; ++r)
      s.pieces[++s.count] = {kEntryColumnX, static_cast<double>(r * kCell), HashiraPiece::kNormal,
                             r % 2};
    s.phase = HashiraState::kNewColumnDue;
    e.clock.elapsedSeconds = c.score;
    e.FastTick();
    EXPECT_EQ(e.status.text, "GAME OVER -- Final Score : " + std::to_string(c.score));
    ASSERT_EQ(fresh.gameOvers.size(), 1u) << c.score;
    EXPECT_EQ(fresh.gameOvers[0].result, "Your final score is " + std::to_string(c.score));
    EXPECT_EQ(e.mode, smWelcome);
    const HallEntry first = e.hall.Entry(boards::kHashira, 1);
    if (c.enters) {
      EXPECT_EQ(EntryFirst(first), c.score / 100);
      EXPECT_EQ(EntrySecond(first), c.startLevel);
      EXPECT_EQ(fresh.hallWindows.size(), 1u);
    } else {
      EXPECT_EQ(first, kEmptyHallEntry) << c.score;
      EXPECT_TRUE(fresh.hallWindows.empty());
    }
    // The timer stops with the game.
    EXPECT_TRUE(e.screen.fastTimer);  // the welcome animation's
    EXPECT_EQ(e.CurrentGame(), nullptr);
  }
}

TEST_F(HashiraGameTest, PauseAndFocusLossFreezeTheGameAndReleaseTheKeys) {
  engine.StartGame(Hashira(), boards::kHashira);
  for (int i = 0; i < 40; ++i) engine.FastTick();
  engine.KeyDown(GameKey::Down);
  engine.FastTick();
  const HashiraState before = engine.hashira;

  engine.PauseClick();
  EXPECT_EQ(engine.mode, smPaused);
  for (int i = 0; i < 50; ++i) engine.FastTick();
  engine.KeyDown(GameKey::Left);
  EXPECT_EQ(engine.hashira.pieces, before.pieces);
  EXPECT_EQ(engine.hashira.frame, before.frame);
  engine.PauseClick();
  EXPECT_EQ(engine.mode, smHashira);
  EXPECT_FALSE(engine.hashira.down);

  engine.KeyDown(GameKey::Down);
  engine.FormDeactivate();
  for (int i = 0; i < 50; ++i) engine.FastTick();
  EXPECT_EQ(engine.hashira.pieces, before.pieces);
  engine.FormActivate();
  EXPECT_EQ(engine.mode, smHashira);
  EXPECT_FALSE(engine.hashira.down);
  // The same step carries on: the column falls at the level speed again.
  engine.FastTick();
  EXPECT_DOUBLE_EQ(engine.hashira.pieces[engine.hashira.count].y,
                   before.pieces[static_cast<std::size_t>(before.count)].y + 0.4);
}

TEST_F(HashiraGameTest, StartLevelAndSpeedOutsideTheMenusChoicesAreBroughtIntoRange) {
  struct Case {
    int startLevel;
    double speedFall;
    int level;
    double speed;
  } cases[] = {
      {0, 1, 1, 0.4}, {-7, 0.5, 1, 0.2}, {1000000, 3, 10, 3.9}, {2, 250, 2, 1.5}, {1, 0.1, 1, 0.2}};
  for (const Case& c : cases) {
    engine.opt.StartLevel = c.startLevel;
    engine.opt.SpeedFall = c.speedFall;
    engine.StartGame(Hashira(), boards::kHashira);
    EXPECT_EQ(engine.hashira.Level(), c.level) << c.startLevel;
    EXPECT_EQ(engine.opt.StartLevel, c.level);
    engine.FastTick();
    EXPECT_DOUBLE_EQ(engine.hashira.fallSpeed, c.speed) << c.startLevel << " " << c.speedFall;
  }
}

TEST_F(HashiraGameTest, NewGameAfterTheEndStartsHashiraAgain) {
  engine.StartGame(Hashira(), boards::kHashira);
  BlockTheEntry();
  engine.FastTick();
  ASSERT_EQ(engine.mode, smWelcome);
  engine.NewGame();
  EXPECT_EQ(engine.mode, smHashira);
  EXPECT_EQ(engine.hashira.count, 0);
  EXPECT_FALSE(engine.play.gameOverPending);
}

TEST_F(HashiraGameTest, APairMemoryWasShowingDoesNotKeepTheClockBusy) {
  // Hashira started during Memory's half-second show: the show ends with the old board, and the
  // clock may rest again once the welcome screen has nothing left to do.
  engine.StartGame(*GameOfBoard(boards::kMemoryEasy), boards::kMemoryEasy);
  Click(1);
  Click(5);
  ASSERT_GT(engine.inputLockTicks, 0);
  engine.StartGame(Hashira(), boards::kHashira);
  engine.Stop();
  for (int i = 0; i < 400; ++i) {
    host.now += 50;
    engine.ClockTick();
  }
  EXPECT_EQ(engine.inputLockTicks, 0);
  EXPECT_FALSE(engine.TickNeeded());
}

}  // namespace
}  // namespace vemori
