// Solitaire's facts for the window and its starts: one player (random or seeded) and two players.
#include "games/solitaire/solitaire_game.h"

#include "shell/engine.h"

namespace vemori {

using enum ScreenMode;
using namespace solitaire_levels;

const GameInfo& SolitaireGame::Info() const {
  static const GameInfo info{
      .name = "Solitaire",
      .modes = {{smSolitaire, {.back = true, .hint = true, .shuffle = true, .restart = true,
                               .saveGame = true}},
                {smTwoPlayers, {.back = true, .shuffle = true}}},
      .boards = {},
      .pictureName = "SpeedButton1",
      .picture = ":/pictures/screen1.jpg",
      .hint = "Tile-Matching game - Match the pairs when they're free on their sides !",
      .pictureLevel = kOnePlayer,
      .welcomeButtons = {{"BitBtn1", "Classic", "", kOnePlayer},
                         {"BitBtn2", "Two Players", "", kTwoPlayers}},
      .menuEntries = {{"RandomSolitaireGame1", "Solitaire (Random)", "F2", kOnePlayer},
                      {"NewSpecificGame1", "Solitaire (Specific)", "Ctrl+F2", kSeeded, true},
                      {"TwoPlayers1", "Solitaire (2-Player)", "Shift+F2", kTwoPlayers}},
      .drawing = Drawing::TileBoard,
      .timed = true,
      .saveKind = "Solitaire",
  };
  return info;
}

void SolitaireGame::Start(Engine& e, int level) const {
  // New Game keeps two players only while a two-player game is on the board.
  if (level == kKeepLevel || level == kDefaultLevel)
    level = e.mode == smTwoPlayers ? kTwoPlayers : kOnePlayer;
  // Any level other than kTwoPlayers or kSeeded starts a random deal.
  if (level == kTwoPlayers)
    e.StartTwoPlayers();
  else if (level == kSeeded)
    e.StartSeededSolitaire();
  else
    e.StartRandomSolitaire();
}

void SolitaireGame::Click(Engine& e, MouseButton button, int x, int y) const {
  // Only the left button picks tiles; other buttons are ignored.
  if (button == MouseButton::Left) e.PickTile(x, y);
}

// SaveGameClick and QuickSaveAtClose refuse to save once this is true.
bool SolitaireGame::Finished(const Engine& e) const { return e.board.tilesLeft == 0; }

void SolitaireGame::Shuffle(Engine& e) const { e.ShuffleTiles(); }

void Engine::StartRandomSolitaire() {
  // With the flag cleared, AnnounceDeal shows no seed, and DealSolitaire may run its animation
  // redraw.
  opt.SpecificGame = false;
  StartSolitaire();
}

void Engine::StartSeededSolitaire() {
  opt.SpecificGame = true;
  Reseed();
  StartSolitaire();
}

int Engine::NewRandomSeed(bool limitTo9999) {
  // The draw plus one is stored in opt.RandomSeed as well as returned. `limitTo9999` uses 9999 as
  // the bound instead of kMaxSeed.
  opt.RandomSeed = static_cast<int>(rng.Next(limitTo9999 ? 9999 : kMaxSeed)) + 1;
  return opt.RandomSeed;
}

bool Engine::DealSolitaire(bool onePlayer) {
  ResetGameState();
  if (onePlayer) ResetPauseCaptions();
  // A board number of 1000 or more is replaced by layouts.checked when that is positive, otherwise
  // by lastBoard.
  if (boardNumber >= 1000) boardNumber = layouts.checked > 0 ? layouts.checked : lastBoard;
  PrepareBoard();
  // Both starters stop on false, with no announcement, redraw or clock start.
  if (board.tileCount == 0) {
    // No layout could be read (a damaged file at start-up): there is nothing to deal.
    host_.ErrorMessage(Tr("There is no layout to play. Please choose another layout."));
    return false;
  }
  // The extra redraw runs only for animated, non-specific deals started from a game-like mode.
  if (opt.Animate && (IsGameMode(mode) || mode == smPaused || mode == smInactive || mode == smGameOver ||
                       mode == smClosing) && !opt.SpecificGame) FullRedraw();
  // A two-player deal leaves the mode alone; StartTwoPlayers sets it afterwards.
  if (onePlayer && mode != smEditor) SetMode(smSolitaire);
  if (opt.Winnable)
    CreateBoard();
  else
    PlainDeal();
  return true;
}

void Engine::AnnounceDeal() {
  host_.PlaceBoard();
  if (opt.SpecificGame && opt.RandomSeed > 0)
    ShowStatus(Tr("Specific Board started. Random Seed #") + std::to_string(opt.RandomSeed));
}

void Engine::ShowNewGameStarted() {
  // A text still being revealed stays, unless it is the no-more-moves notice.
  if (!(status.Remaining() > 1 && status.text != "      " + Tr(kNoMoreMoves)))
    ShowStatus(Tr("New game started."));
}

void Engine::StartSolitaire() {
  if (!DealSolitaire(true)) return;
  AnnounceDeal();
  FullRedraw();
  host_.ShowHallPanel();
  ShowNewGameStarted();
  clock.Start(Now());
}

void Engine::StartTwoPlayers() {
  if (!DealSolitaire(false)) return;
  // DealSolitaire(false) skips resetting the pause captions, so this is done here when the game is
  // paused.
  if (mode == smPaused) ResetPauseCaptions();
  ShowStatus(Tr("Two-Player Solitaire started."));
  SetMode(smTwoPlayers);
  AnnounceDeal();
  host_.ShowHallPanel();
  FullRedraw();
  ShowNewGameStarted();
  // Both clocks start from the same moment.
  const std::int64_t now = Now();
  clock.Start(now);
  clock.StartTwoPlayers(now);
}

}  // namespace vemori
