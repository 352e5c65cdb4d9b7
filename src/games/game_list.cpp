// The list of games, in menu and welcome order. Adding a game adds one line here.
#include "games/clicks/clicks_game.h"
#include "games/solitaire/solitaire_game.h"
#include "shell/game.h"

namespace vemori {

const std::vector<const Game*>& AllGames() {
  static const SolitaireGame solitaire;
  static const ClicksGame clicks;
  static const std::vector<const Game*> games{
      &solitaire,
      &clicks,
  };
  return games;
}

const Game* GameOfMode(ScreenMode m) {
  for (const Game* g : AllGames())
    if (g->Info().HasMode(m)) return g;
  return nullptr;
}

const Game* GameOfBoard(int board) {
  for (const Game* g : AllGames())
    if (g->Info().HasBoard(board)) return g;
  return nullptr;
}

}  // namespace vemori
