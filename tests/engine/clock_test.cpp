// The game clock: time format, the time limit, pause and focus loss.
#include "engine_fixture.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

TEST(TimeFormat, MinutesAndSeconds) {
  struct Case { int seconds; const char* text; };
  for (Case c : {Case{0, "00:00"}, {75, "01:15"}, {600, "10:00"}, {3639, "60:39"}, {5999, "99:59"}})
    EXPECT_EQ(FormatTime(c.seconds), c.text);
}

class ClockTest : public EngineTest {};

TEST_F(ClockTest, TimeLimitStopsTheGameWithoutMessage) {
  Start(Grid(4, 2));
  host.now += 3599'000;
  engine.ClockTick();
  engine.Hint();  // +40 s
  engine.ClockTick();
  EXPECT_EQ(engine.counters.time, "60:39");
  EXPECT_EQ(engine.mode, smSolitaire);
  host.now += (6000 - 3599 - 40 - 1) * 1000;
  engine.ClockTick();
  EXPECT_EQ(engine.mode, smSolitaire);
  host.now += 1000;
  engine.ClockTick();
  EXPECT_EQ(engine.mode, smWelcome);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ClockTest, PauseAndFocusLossFreezeTheClock) {
  Start(Grid(4, 2));
  host.now += 10'000;
  engine.PauseClick();
  EXPECT_EQ(engine.mode, smPaused);
  EXPECT_TRUE(engine.screen.pauseContinue);
  host.now += 600'000;  // ten minutes of pause
  engine.ClockTick();
  // Losing and regaining the focus while paused changes nothing.
  engine.FormDeactivate();
  EXPECT_EQ(engine.mode, smInactive);
  host.now += 5'000;
  engine.FormActivate();
  EXPECT_EQ(engine.mode, smPaused);
  engine.PauseClick();
  EXPECT_EQ(engine.mode, smSolitaire);
  EXPECT_FALSE(engine.screen.pauseContinue);
  engine.ClockTick();
  EXPECT_EQ(engine.counters.time, "00:10");
  // Focus loss in a running game.
  engine.FormDeactivate();
  host.now += 60'000;
  engine.FormActivate();
  host.now += 2'000;
  engine.ClockTick();
  EXPECT_EQ(engine.counters.time, "00:12");
}

}  // namespace
}  // namespace vemori::test
