// The window side of a game that draws more than the tile board: Clicks draws into the
// playing-area picture, Slider and Hashira show boxes of their own. The window asks the current
// game's view and never names a game; the views are made by MakeGameView (game_views.cpp), the
// one place that knows which game has which view.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <memory>

class QWidget;

namespace vemori {

class Engine;
class Game;

class GameView {
 public:
  virtual ~GameView() = default;
  // The playing area (window coordinates of `parent`) has a new size: place the own widgets.
  virtual void Place(const QRect& /*playingArea*/) {}
  // Shown while the game's mode is current, hidden otherwise.
  virtual void SetVisible(bool /*visible*/) {}
  // Draws the game's picture. `playingArea` is the off-screen picture of the playing area, with
  // the background already in it; games that draw in their own boxes repaint those instead.
  virtual void Compose(QImage& /*playingArea*/) {}
  // The pointer moved over the playing area (playing-area pixels).
  virtual void MouseMove(QPoint /*p*/) {}
  // A step of the 12 ms timer has run: show what it changed.
  virtual void FastFrame() {}
};

// The view of `game`, or nullptr when the board composer draws all of it.
std::unique_ptr<GameView> MakeGameView(const Game& game, Engine& engine, QWidget* parent);

}  // namespace vemori
