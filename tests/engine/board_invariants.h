// The facts that hold for the tile board after any load and any command: the counts agree with
// the cells, every tile's position and its cell agree, and the history of removed pairs names
// tiles that are off the board. Used by the engine tests, the soak test and the fuzz targets.
#pragma once

#include <array>
#include <string>

#include "shell/engine.h"

namespace vemori::test {

// What is wrong with the board, or an empty text.
inline std::string BoardFaults(const Board& b, const TileBoardPlay& play) {
  if (b.tileCount < 0 || b.tileCount > kMaxTiles) return "tile count out of range";
  if (b.tilesLeft < 0 || b.tilesLeft > b.tileCount) return "tiles left out of range";
  if ((b.tileCount - b.tilesLeft) % 2 != 0) return "an odd number of tiles removed";
  std::array<int, kMaxTiles + 1> seen{};
  int onBoard = 0;
  for (int z = 1; z <= kLayers; ++z)
    for (int x = 1; x <= kColumns; ++x)
      for (int y = 1; y <= kRows; ++y) {
        const int v = b.cells.Get(x, y, z);
        if (v == 0) continue;
        if (v > b.tileCount) return "cell holds tile " + std::to_string(v) + " beyond the count";
        if (seen[v]++) return "tile " + std::to_string(v) + " on two cells";
        if (!(b.tilePos[v] == CellPos{x, y, z}))
          return "tile " + std::to_string(v) + " is not where its cell says";
        ++onBoard;
      }
  if (onBoard != b.tilesLeft)
    return std::to_string(onBoard) + " tiles on the board, " + std::to_string(b.tilesLeft) +
           " counted";
  for (int t = 1; t <= kMaxTiles; ++t)
    if (!b.tilePos[t].IsNone() && !seen[t])
      return "tile " + std::to_string(t) + " has a position but no cell";
  const int removed = b.tileCount - b.tilesLeft;
  for (int i = 0; i < removed; ++i) {
    const HistoryRecord& r = play.history[static_cast<std::size_t>(i)];
    if (r.tile < 1 || r.tile > b.tileCount) return "history record " + std::to_string(i) + " names no tile";
    if (seen[r.tile]++) return "history record " + std::to_string(i) + " names a tile in play";
    if (!BoardCells::InBox(r.x, r.y, r.z) || b.cells.Get(r.x, r.y, r.z) != 0)
      return "history record " + std::to_string(i) + " has no free cell";
  }
  return {};
}

inline std::string BoardFaults(const Engine& e) { return BoardFaults(e.board, e.play); }

}  // namespace vemori::test
