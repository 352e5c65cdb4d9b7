// Solitaire, for one player or two taking turns: the game object of the list of games.
#pragma once

#include <functional>

#include "shell/game.h"

namespace vemori {

struct CellPos;
struct SavedBoard;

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
  void CountMoves(Engine& e) const override;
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

// Steps the games on the stacked tile board share (Solitaire and Rivers).
// "Hint": clears the hint pair and recounts the moves; false when there is none to show.
bool RecountForHint(Engine& e);
// "Back": takes the last pair back when `mayTakeBack`, and ends the no-more-moves notice.
void TakeBackOnTileBoard(Engine& e, bool mayTakeBack);
// "Restart": every pair back, and the clock from 00:00.
void RestartTileBoard(Engine& e);
// The status bar's tiles, moves left and, when `timeShown`, the time; the no-more-moves notice.
void WriteTileBoardCounters(Engine& e, bool timeShown);
// The plain shuffle: up to 101 passes that exchange every tile with a drawn occupied cell,
// stopping as soon as a move exists; `keepLayers` exchanges tiles within their layer only.
void ShuffleInPasses(Engine& e, bool keepLayers);
// The board part of a save, and the board, counts and clock taken back from one.
SavedBoard CaptureBoard(const Engine& e);
void RestoreBoard(Engine& e, const SavedBoard& saved);

}  // namespace vemori
