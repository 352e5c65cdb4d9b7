// Clicks: the game object of the list of games.
#pragma once

#include "shell/game.h"

namespace vemori {

class ClicksGame final : public Game {
 public:
  const GameInfo& Info() const override;
  // `level` is a board number (1020 Easy, 1022 Normal, 1021 Hard).
  void Start(Engine& e, int level) const override;
  void Click(Engine& e, MouseButton button, int x, int y) const override;
  void Tick(Engine& e) const override;
  void Back(Engine& e) const override;
  void Restart(Engine& e) const override;
  // Counts the groups and, when none is left, asks whether the player gives up.
  void WriteCounters(Engine& e) const override;
  void FillGameOver(const Engine& e, GameOverFacts& facts) const override;
};

// Takes back the last move: the board before it, its piece count and the move count. Nothing
// when no move is left to take back.
void TakeBackClicksMove(Engine& e);

}  // namespace vemori
