// The window side of Clicks: its board drawn into the playing-area picture, centred in it.
#pragma once

#include "presentation/clicks_picture.h"
#include "shell/ui/game_view.h"

namespace vemori {

class Engine;

class ClicksView final : public GameView {
 public:
  explicit ClicksView(Engine& engine);
  void Place(const QRect& playingArea) override;
  void Compose(QImage& playingArea) override;

 private:
  Engine& engine_;
  ClickoPictures pieces_;
};

}  // namespace vemori
