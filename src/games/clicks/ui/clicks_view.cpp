// Clicks in the window: the area placed in the playing area and the board drawn into it.
#include "games/clicks/ui/clicks_view.h"

#include "shell/engine.h"

namespace vemori {

ClicksView::ClicksView(Engine& engine) : engine_(engine), pieces_(LoadClickoPictures()) {}

void ClicksView::Place(const QRect& playingArea) {
  // The area follows the window's size, also while another game is played, so that a click
  // after a resize finds the cell it was drawn in.
  PlaceClicksArea(engine_.clicks, playingArea.width(), playingArea.height());
}

void ClicksView::Compose(QImage& playingArea) {
  DrawClicks(playingArea, engine_.clicks, pieces_);
}

}  // namespace vemori
