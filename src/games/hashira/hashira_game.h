// Hashira, the falling-columns game on the 12 ms timer: the game object of the list of games.
#pragma once

#include "shell/game.h"

namespace vemori {

class HashiraGame final : public Game {
 public:
  const GameInfo& Info() const override;
  void Start(Engine& e, int level) const override;
  void KeyDown(Engine& e, GameKey key) const override;
  void KeyUp(Engine& e, GameKey key) const override;
  void FastTick(Engine& e) const override;
  void FillGameOver(const Engine& e, GameOverFacts& facts) const override;
  void Thaw(Engine& e) const override;
};

}  // namespace vemori
