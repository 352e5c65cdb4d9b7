// Memory play: the deal, turning tiles and the end of the half-second show.
#include "games/memory/memory_game.h"

#include "shell/engine.h"

namespace vemori {

void DealMemory(Board& board, Random& rng, const MemoryLevel& level) {
  board.cells.Clear();
  board.tilePos = {};
  for (int t = 1; t <= level.tiles; ++t) {
    CellPos p;
    do {
      const int column = static_cast<int>(rng.Next(level.columns));
      const int row = static_cast<int>(rng.Next(level.rows));
      p = {2 * column + level.firstX, 2 * row + level.firstY, 1};
    } while (board.cells.Get(p) != 0);
    board.Place(t, p);
  }
  board.tilesLeft = board.tileCount = level.tiles;
}

void TurnTile(Engine& e, int px, int py) {
  // Every tile may be turned: there is no rule of free tiles here.
  const int t = WhatTileThere(e.board, e.geo, px, py);
  if (t < 1 || t > kMaxTiles) return;
  TileBoardPlay& play = e.play;
  if (play.firstPick == 0) {
    play.firstPick = t;
  } else {
    play.secondPick = t;
    // The tile already face up again: nothing happens, the next click is the second tile.
    if (t == play.firstPick) return;
    e.inputLockTicks = kMemoryShowTicks;
  }
  e.host().PlaySound(Sound::Select);
  e.RedrawTile(t);
}

void ResolveTurnedPair(Engine& e) {
  Board& board = e.board;
  TileBoardPlay& play = e.play;
  if (e.opt.ShowGirls) e.host().ShowHallPanel();
  const int a = play.firstPick, b = play.secondPick;
  play.firstPick = play.secondPick = 0;
  // Only a real pair of two tiles still on the board can leave it or cost time.
  if (a == b || !board.OnBoard(a) || !board.OnBoard(b)) {
    e.FullRedraw();
    return;
  }
  if (MatchClass(a) != MatchClass(b)) {
    e.FullRedraw();  // both face down again
    e.clock.penaltySeconds += kMemoryMissPenaltySeconds;
    return;
  }
  play.RecordPair(board, a, b);
  for (int t : {a, b}) {
    board.cells.Set(board.tilePos[t], 0);
    e.RedrawTile(t);  // the area around the tile, before its position is forgotten
    board.tilePos[t] = {};
  }
  board.tilesLeft -= 2;
  e.host().PlaySound(Sound::Done);
}

}  // namespace vemori
