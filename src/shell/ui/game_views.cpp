// Which game has a view of its own. Adding a game with its own picture adds one line here, in
// the form: if (name == "Clicks") return std::make_unique<ClicksView>(engine, parent);
#include <string_view>

#include "games/clicks/ui/clicks_view.h"
#include "games/slider/ui/slider_view.h"
#include "games/hashira/ui/hashira_view.h"
#include "shell/game.h"
#include "shell/ui/game_view.h"

namespace vemori {

std::unique_ptr<GameView> MakeGameView(const Game& game, Engine& engine, QWidget* parent) {
  const std::string_view name = game.Info().name;
  if (name == "Clicks") return std::make_unique<ClicksView>(engine);
  if (name == "Slider") return std::make_unique<SliderView>(engine, parent);
  if (name == "Hashira") return std::make_unique<HashiraView>(engine, parent);
  return nullptr;
}

}  // namespace vemori
