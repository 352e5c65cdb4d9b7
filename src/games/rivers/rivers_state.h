// What a Rivers game keeps beyond the shared tile board: the path being shown and the tile that
// slides along it.
#pragma once

#include "board/board.h"

namespace vemori {

struct RiversState {
  // A path has just been found and its tile is sliding: the board shows no pick or hint marks.
  bool pathFound = false;
  // The tile sliding back along the path, and where it stands now.
  int slideTile = 0;
  CellPos slidePos;
};

}  // namespace vemori
