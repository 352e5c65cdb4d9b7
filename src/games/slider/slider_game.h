// Slider, the line game: the game object of the list of games, and the mouse on its box.
#pragma once

#include <string>
#include <string_view>

#include "games/slider/slider_state.h"
#include "shell/game.h"

namespace vemori {

class SliderGame final : public Game {
 public:
  const GameInfo& Info() const override;
  void Start(Engine& e, int level) const override;
  void Back(Engine& e) const override;
  bool CanGoBack(const Engine& e) const override;
  void WriteCounters(Engine& e) const override;
  void FillGameOver(const Engine& e, GameOverFacts& facts) const override;
  std::vector<std::string> WriteSave(const Engine& e) const override;
  void ReadSave(Engine& e, const std::vector<std::string>& lines,
                const std::filesystem::path& file) const override;
};

// The Slider box is 320 x 320 pixels; cell (col, row) takes the clicks at
// x 32 col - 16 .. 32 col + 15 and y 32 row - 19 .. 32 row + 12.
inline constexpr int kSliderBoxSize = 320;

// A mouse-up on the Slider box, in box pixels: picking a piece and moving it.
void SliderMouseUp(Engine& e, MouseButton button, int x, int y);

// The pointer over the Slider box: the hovered cell follows it.
enum class SliderPointer { Default, Game };
SliderPointer SliderMouseMove(Engine& e, int x, int y);

// Frames shown for each step of the animations, so that a player can follow them.
inline constexpr int kSlideFramesPerCell = 3;
inline constexpr int kNewPieceRedraws = 10;
inline constexpr int kVanishFramesPerPiece = 3;

// The data line of a Slider save, before scrambling: the pieces on the field (3 digits), the
// score (4 digits), the field column after column (81 characters) and the three next pieces,
// each character the code of "0" plus the value.
std::string FormatSliderData(const SliderState& s, int score);
struct SliderSave {
  SliderField field;
  SliderNext next{};
  int score = 0;
};
// Reads an unscrambled data line; anything that does not fit raises FileError(`damaged`).
SliderSave ParseSliderData(std::string_view data, const std::string& damaged);

}  // namespace vemori
