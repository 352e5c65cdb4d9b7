// The screen modes: which game or screen owns the window. Stored as one byte; the numbers are
// those of saved preferences and tests.
#pragma once

#include <cstdint>

namespace vemori {

enum class ScreenMode : std::uint8_t {
  smNone = 0,
  smSolitaire = 1,
  smTwoPlayers = 2,
  smRivers = 3,
  smMemory = 4,
  smClicks = 5,
  smSlider = 6,
  smHashira = 7,
  smEditor = 8,
  smWelcome = 9,
  smPaused = 10,
  smInactive = 11,
  smGameOver = 12,
  smClosing = 13,
};

enum class MouseButton { Left, Right, Middle };

// The keys a game can be steered with.
enum class GameKey { Left, Right, Up, Down, Escape, Other };

}  // namespace vemori
