// The board grid shared by Solitaire, Rivers, Memory and the editor: cells addressed by half-tile
// column x 1..34, half-tile row y 1..20 and layer z 1..5, the tile positions, the free-tile rule
// and the conversions between cells and pixels.
#pragma once

#include <array>
#include <cstdint>

#include "board/tiles.h"

namespace vemori {

inline constexpr int kColumns = 34;
inline constexpr int kRows = 20;
inline constexpr int kLayers = 5;
inline constexpr std::uint8_t kUndealt = 155;  // a layout position waiting for its tile

struct CellPos {
  int x = 0, y = 0, z = 0;
  bool operator==(const CellPos&) const = default;
  bool IsNone() const { return x == 0 && y == 0 && z == 0; }
};

// Cells outside the box read as 0. The rules look two cells beyond the box in x and y and one
// layer above it, so the array carries that margin; reads further out are answered with 0 too.
class BoardCells {
 public:
  static constexpr int kMargin = 2;
  std::uint8_t Get(int x, int y, int z) const {
    if (!InArray(x, y, z)) return 0;
    return cells_[z][y + kMargin][x + kMargin];
  }
  // Writes inside the box only; anything else is ignored.
  void Set(int x, int y, int z, std::uint8_t v) {
    if (InBox(x, y, z)) cells_[z][y + kMargin][x + kMargin] = v;
  }
  std::uint8_t Get(const CellPos& p) const { return Get(p.x, p.y, p.z); }
  void Set(const CellPos& p, std::uint8_t v) { Set(p.x, p.y, p.z, v); }
  void Clear() { cells_ = {}; }
  static bool InBox(int x, int y, int z) {
    return x >= 1 && x <= kColumns && y >= 1 && y <= kRows && z >= 1 && z <= kLayers;
  }

 private:
  static bool InArray(int x, int y, int z) {
    return x >= -kMargin && x <= kColumns + kMargin + 1 && y >= -kMargin &&
           y <= kRows + kMargin + 1 && z >= 0 && z <= kLayers + 1;
  }
  std::array<std::array<std::array<std::uint8_t, kColumns + 2 * kMargin + 2>, kRows + 2 * kMargin + 2>,
             kLayers + 2>
      cells_{};
};

// The pixel geometry of the board: tile face size (width even) and the board origin in the
// playing-area picture.
struct Geometry {
  int tileWidth = 40;
  int tileHeight = 56;
  int originX = 0;
  int originY = 0;
};

struct Board {
  BoardCells cells;
  std::array<CellPos, kMaxTiles + 1> tilePos{};  // index 1..144; (0,0,0) = not on the board
  int tileCount = 0;                             // TileCount
  int tilesLeft = 0;                             // TilesLeft
  std::array<std::uint8_t, kMaxTiles> freeList{};
  int freeCount = 0;
  int movesLeft = 0;

  bool OnBoard(int t) const {
    return t >= 1 && t <= kMaxTiles && !tilePos[t].IsNone() && cells.Get(tilePos[t]) == t;
  }
  // Puts t at p (cell and position); removes it with Remove.
  void Place(int t, const CellPos& p) {
    cells.Set(p, static_cast<std::uint8_t>(t));
    tilePos[t] = p;
  }
  void Remove(int t) {
    if (t < 1 || t > kMaxTiles) return;
    if (cells.Get(tilePos[t]) == t) cells.Set(tilePos[t], 0);
    tilePos[t] = {};
  }
};

// The normal rule: open on the left or the right, and nothing on the layer above overlaps it.
bool IsFreeSideways(const Board& b, int t);
// The "Vertical Variation": open at the top or the bottom instead of left or right.
bool IsFreeVertical(const Board& b, int t);
// The normal rule applied to a cell (used while dealing and by the editor).
bool IsCellFree(const BoardCells& cells, int x, int y, int z);
// Recounts FreeList, FreeCount and MovesLeft with the Solitaire rule (vertical or normal).
void CountFreeSolitaire(Board& b, bool vertical);

int CoordX(const Geometry& g, int c, int l);
int CoordY(const Geometry& g, int r, int l);
// The topmost tile under a point of the playing-area picture, 0 if none.
int WhatTileThere(const Board& b, const Geometry& g, int px, int py);
// The editor cell under a point where a tile could rest; x = -1 if none.
CellPos WhatAdd(const Board& b, const Geometry& g, int px, int py);

}  // namespace vemori
