// The list of games, in menu and welcome order. Adding a game adds one line here.
#include "games/rivers/rivers_game.h"
#include "games/slider/slider_game.h"
#include "games/hashira/hashira_game.h"
#include "games/memory/memory_game.h"
#include "games/clicks/clicks_game.h"
#include "games/solitaire/solitaire_game.h"
#include "shell/game.h"

namespace vemori {

// The game objects and the vector are function-local statics, built once on the first call and
// kept for the whole run, so the pointers stay valid. The vector's order is the menu and welcome
// order, and it decides which game the lookups below find first.
const std::vector<const Game*>& AllGames() {
  static const SolitaireGame solitaire;
  static const RiversGame rivers;
  static const MemoryGame memory;
  static const ClicksGame clicks;
  static const SliderGame slider;
  static const HashiraGame hashira;
  static const std::vector<const Game*> games{
      &solitaire,
      &rivers,
      &memory,
      &clicks,
      &slider,
      &hashira,
  };
  return games;
}

// Returns the first game whose info lists mode `m`, or nullptr when no game lists it.
const Game* GameOfMode(ScreenMode m) {
  for (const Game* g : AllGames())
    if (g->Info().HasMode(m)) return g;
  return nullptr;
}

// Returns the first game whose info lists board number `board`, or nullptr for a board no game
// lists.
const Game* GameOfBoard(int board) {
  for (const Game* g : AllGames())
    if (g->Info().HasBoard(board)) return g;
  return nullptr;
}

}  // namespace vemori
