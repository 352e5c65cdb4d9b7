// The animations of the pause and welcome screens: pictures drawn over the background for one
// step of the 12 ms timer and taken away again after the window has shown them.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <vector>

namespace vemori {

class BoardRenderer;

class ScreenAnimation {
 public:
  // The two "Pause" pictures swaying on their curves.
  std::vector<QRect> PauseStep(BoardRenderer& renderer);
  // The six game logos circling the welcome panel; `tile` is the tile size of the board.
  std::vector<QRect> WelcomeStep(BoardRenderer& renderer, QSize tile);
  // Puts the background back where the last step drew (after the window repainted it).
  void Restore(BoardRenderer& renderer);

 private:
  int step_ = 0;
  std::vector<QRect> drawn_;
};

}  // namespace vemori
