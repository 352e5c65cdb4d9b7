// The soak test: long runs of random commands on Solitaire for one and two players (clicks on
// free tiles and anywhere else, Back, Hint, Shuffle, Restart, pause, focus, the clock, quick
// save and load, new games), with the board's invariants checked after every one. The number
// of commands per run is VEMORI_SOAK_COMMANDS (100000 by default), the seed VEMORI_SOAK_SEED.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "board_invariants.h"
#include "engine_fixture.h"
#include "soak_driver.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

class SoakTest : public EngineTest {
 protected:
  SoakTest() {
    std::ifstream in(std::string(VEMORI_DATA_DIR) + "/Layouts/Traditional.lay", std::ios::binary);
    folder.Write("Layouts/Traditional.lay",
                 std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    engine.layouts.names.push_back("Traditional");
    AddLayout("Small", Grid(4, 2));  // finishes often, so game over comes round too
    engine.opt.Winnable = true;
  }

  void NewGame(bool twoPlayers) {
    engine.LoadLayout(static_cast<int>(random() % 2) + 1);
    if (twoPlayers) engine.StartTwoPlayers();
  }

  // A tile on the board at random, 0 when none is left.
  int AnyTile() {
    if (engine.board.tilesLeft == 0) return 0;
    for (;;) {
      const int t = static_cast<int>(random() % kMaxTiles) + 1;
      if (engine.board.OnBoard(t)) return t;
    }
  }

  // One random command; returns its name for the failure message.
  const char* Command(bool twoPlayers) {
    const int roll = static_cast<int>(random() % 100);
    if (!IsGameMode(engine.mode) && engine.mode != smPaused && engine.mode != smInactive) {
      NewGame(twoPlayers);
      return "new game";
    }
    if (roll < 30) {
      // A free pair when there is one: games must make progress to reach their end.
      const auto [a, b] = FreePair();
      if (a) {
        Click(a);
        Click(b);
      }
      return "a move";
    }
    if (roll < 45) {
      if (const int t = AnyTile()) Click(t);
      return "click on a tile";
    }
    if (roll < 55) {
      const auto button = roll % 3 == 0 ? MouseButton::Right : MouseButton::Left;
      engine.BoardMouseUp(button, static_cast<int>(random() % 1000) - 50,
                          static_cast<int>(random() % 800) - 50);
      return "click anywhere";
    }
    if (roll < 64) return engine.Back(), "Back";
    if (roll < 67) return engine.Hint(), "Hint";
    if (roll < 69) return engine.Shuffle(), "Shuffle";
    if (roll < 71) return engine.Restart(), "Restart";
    if (roll < 75) return engine.PauseClick(), "Pause";
    if (roll < 78) {
      if (engine.mode == smInactive) engine.FormActivate();
      else engine.FormDeactivate();
      return "focus";
    }
    if (roll < 88) {
      host.now += static_cast<std::int64_t>(random() % 2000);
      engine.ClockTick();
      return "clock tick";
    }
    if (roll < 93) {
      // A board cleared and not yet ended is not saved.
      std::filesystem::remove(engine.QuickSavePath());
      const Board before = engine.board;
      engine.SaveGameClick(true);
      if (std::filesystem::exists(engine.QuickSavePath())) {
        // The game's own quick save loads again, to the same board.
        engine.LoadGameClick(true);
        EXPECT_EQ(engine.board.tilePos, before.tilePos);
        EXPECT_EQ(engine.board.tilesLeft, before.tilesLeft);
      }
      return "save and load";
    }
    if (roll < 96) return engine.LoadGameClick(true), "load";
    if (roll < 98) return engine.Redraw(), "Redraw";
    NewGame(twoPlayers);
    return "new game";
  }

  void Soak(bool twoPlayers) {
    random.seed(SoakSeed());
    NewGame(twoPlayers);
    const long gameOvers = RunSoak(
        SoakCommands(100000), host, [&] { return Command(twoPlayers); },
        [&] { return BoardFaults(engine); });
    EXPECT_GT(gameOvers, 0) << "no game came to its end";
  }

  std::mt19937 random;
};

TEST_F(SoakTest, OnePlayer) { Soak(false); }

TEST_F(SoakTest, TwoPlayers) { Soak(true); }

}  // namespace
}  // namespace vemori::test
