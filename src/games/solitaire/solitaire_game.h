// Solitaire, for one player or two taking turns: the game object of the list of games.
#pragma once

#include <functional>

#include "shell/game.h"

namespace vemori {

struct CellPos;

// Solitaire's levels (its boards are the layouts, so they are not board numbers).
namespace solitaire_levels {
inline constexpr int kOnePlayer = 1;
inline constexpr int kSeeded = 2;  // after the seed dialog
inline constexpr int kTwoPlayers = 3;
}  // namespace solitaire_levels

class SolitaireGame final : public Game {
 public:
  const GameInfo& Info() const override;
  void Start(Engine& e, int level) const override;
  void Click(Engine& e, MouseButton button, int x, int y) const override;
  void Back(Engine& e) const override;
  void Hint(Engine& e) const override;
  void Shuffle(Engine& e) const override;
  void Restart(Engine& e) const override;
  void WriteCounters(Engine& e) const override;
  bool Finished(const Engine& e) const override;
  std::vector<std::string> WriteSave(const Engine& e) const override;
  void ReadSave(Engine& e, const std::vector<std::string>& lines,
                const std::filesystem::path& file) const override;
};

// The fly-off of a removed pair: both tiles leave sideways on the top layer, one column a step;
// `frame` runs after every step (the window shows it; a count passes nothing).
void FlyOff(Engine& e, int a, int b, const std::function<void()>& frame);

}  // namespace vemori
