// Memory's facts for the window, its start and the status counters.
#include "games/memory/memory_game.h"

#include "shell/engine.h"

namespace vemori {

using enum ScreenMode;
using boards::kMemoryEasy;
using boards::kMemoryHard;

const GameInfo& MemoryGame::Info() const {
  static const GameInfo info{
      .name = "Memory",
      .modes = {{smMemory, {}}},
      .boards = {kMemoryEasy, kMemoryHard},
      .pictureName = "SpeedButton3",
      .picture = ":/pictures/screen3.jpg",
      .hint = "Memory game - Play a Concentration game !",
      .pictureLevel = kMemoryEasy,
      .welcomeButtons = {{"BitBtn5", "Easy Memory (32 tiles)", "", kMemoryEasy},
                         {"BitBtn6", "Hard Memory (60 tiles)", "", kMemoryHard}},
      .menuEntries = {{"MemoryEasy1", "Memory (Easy)", "F4", kMemoryEasy},
                      {"MemoryHard1", "Memory (Hard)", "Shift+F4", kMemoryHard}},
      .drawing = Drawing::TileBoard,
      .timed = true,
      // Turned tiles stay face up through "Redraw".
      .picksSurviveRedraw = true,
  };
  return info;
}

void MemoryGame::Start(Engine& e, int level) const {
  e.ResetGameState();
  if (e.boardNumber < 1000) e.lastBoard = e.boardNumber;
  if (level == kDefaultLevel) level = kMemoryEasy;
  if (level != kKeepLevel) e.boardNumber = level;
  // Only the two Memory boards have a deal and a Hall of Fame list here.
  if (e.boardNumber != kMemoryHard) e.boardNumber = kMemoryEasy;
  e.Reseed();
  DealMemory(e.board, e.rng, e.boardNumber == kMemoryHard ? kMemoryHardLevel : kMemoryEasyLevel);
  if (e.mode == smPaused) e.ResetPauseCaptions();
  e.clock.Start(e.Now());
  e.ShowStatus(e.Tr("Mahjongg Memory started."));
  e.SetMode(smMemory);
  e.host().PlaceBoard();
  e.FullRedraw();
  e.host().ShowHallPanel();
}

void MemoryGame::Click(Engine& e, MouseButton button, int x, int y) const {
  if (button == MouseButton::Left) TurnTile(e, x, y);
}

void MemoryGame::LockTick(Engine& e) const {
  if (--e.inputLockTicks == 0) ResolveTurnedPair(e);
}

void MemoryGame::WriteCounters(Engine& e) const {
  // Tiles and time only: there is no count of moves in Memory.
  Counters c;
  c.tiles = std::to_string(e.board.tilesLeft);
  if (e.opt.ShowTime) c.time = FormatTime(e.clock.ShownSeconds());
  e.SetCounters(c);
  if (e.board.tilesLeft == 0 && !e.play.gameOverShown) e.FullRedraw();
}

bool MemoryGame::Finished(const Engine& e) const {
  return e.board.tilesLeft == 0;
}

}  // namespace vemori
