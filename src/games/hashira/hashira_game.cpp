// Hashira's facts for the window, its start, its keys and its step on the 12 ms timer.
#include "games/hashira/hashira_game.h"

#include <algorithm>

#include "games/hashira/hashira_rules.h"
#include "scores/hall_of_fame.h"
#include "shell/engine.h"

namespace vemori {

using enum ScreenMode;

namespace {

constexpr int kHighestStartLevel = 10;
constexpr double kSlowestBaseSpeed = 0.5, kFastestBaseSpeed = 3;

}  // namespace

const GameInfo& HashiraGame::Info() const {
  static const GameInfo info{
      .name = "Hashira",
      .modes = {{smHashira, {}}},
      .boards = {boards::kHashira},
      .pictureName = "SpeedButton6",
      .picture = ":/pictures/screen6.jpg",
      .hint = "Hashira - Remove columns of 3 or more tiles !",
      .pictureLevel = boards::kHashira,
      .welcomeButtons = {{"Column", "Hashira", "", boards::kHashira}},
      .menuEntries = {{"Hashira1", "Hashira", "F7", boards::kHashira}},
      .drawing = Drawing::OwnBox,
      .fastTimer = true,
      .keyboard = true,
      .startLevels = true,
  };
  return info;
}

void HashiraGame::Start(Engine& e, int level) const {
  if (e.boardNumber < 1000) e.lastBoard = e.boardNumber;
  // The welcome picture, the welcome button and the menu entry choose the board; "New Game"
  // keeps it.
  if (level != kKeepLevel) e.boardNumber = boards::kHashira;
  // The menu offers levels 1..10; a damaged preferences file may hold anything.
  e.opt.StartLevel = std::clamp(e.opt.StartLevel, 1, kHighestStartLevel);
  e.Reseed();
  StartHashira(e.hashira, e.opt.StartLevel, e.rng);
  e.ResetPauseCaptions();
  e.play.gameOverPending = e.play.gameOverShown = false;
  e.play.clickInProgress = false;
  // A pair Memory was still showing: Hashira has no countdown of its own, and the lock would
  // stay set (and the clock busy) until another game starts.
  e.inputLockTicks = 0;
  e.clock.elapsedSeconds = 0;
  e.clock.penaltySeconds = 0;
  if (e.mode == smPaused) e.ResetPauseCaptions();
  e.SetMode(smHashira);
  e.host().PlaceBoard();
  e.ShowStatus(e.Tr("Mahjongg Hashira started."));
  e.FullRedraw();
  e.host().ShowHallPanel();
}

void HashiraGame::KeyDown(Engine& e, GameKey key) const {
  HashiraKeyDown(e.hashira, key);
}

void HashiraGame::KeyUp(Engine& e, GameKey) const {
  HashiraKeyUp(e.hashira);
}

void HashiraGame::FastTick(Engine& e) const {
  if (e.play.gameOverPending) return;
  // The base speed is one of the four menu speeds, whatever the preferences file held.
  const double base = std::clamp(e.opt.SpeedFall, kSlowestBaseSpeed, kFastestBaseSpeed);
  const HashiraSettings settings{base, e.opt.AnimateChain, e.opt.AnimateHashira};
  const HashiraStepResult r = HashiraStep(e.hashira, e.clock.elapsedSeconds, e.rng, settings);
  if (r.landed) e.host().PlaySound(Sound::Select);
  if (r.matched) e.host().PlaySound(Sound::Done);
  if (r.gameOver) {
    e.ShowStatus(e.Tr("GAME OVER -- Final Score :") + " " + std::to_string(e.clock.elapsedSeconds));
    e.play.gameOverPending = true;
    e.play.gameOverShown = false;
    e.GameOver();
  }
}

void HashiraGame::FillGameOver(const Engine& e, GameOverFacts& facts) const {
  facts.hashiraLevel = e.hashira.Level();
}

void HashiraGame::Thaw(Engine& e) const {
  // Key releases while the window had no focus never arrive: the keys start released.
  HashiraKeyUp(e.hashira);
}

}  // namespace vemori
