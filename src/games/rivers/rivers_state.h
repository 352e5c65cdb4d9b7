// What a Rivers game keeps beyond the shared tile board: the path being shown and the tile that
// slides along it.
#pragma once

#include <array>

#include "board/board.h"

namespace vemori {

struct RiversState {
  // A path has just been found and its tile is sliding: the board shows no pick or hint marks.
  bool pathFound = false;
  // The tile sliding back along the path, and where it stands now.
  int slideTile = 0;
  CellPos slidePos;
  // The board the moves were last counted on: the status bar asks on every clock tick, and an
  // unchanged board keeps its count.
  bool counted = false;
  int countedTileCount = 0;
  std::array<CellPos, kMaxTiles + 1> countedPositions{};
};

}  // namespace vemori
