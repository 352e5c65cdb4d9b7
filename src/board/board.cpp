// The free-tile rules, the free-tile count and the cell/pixel conversions of the board.
#include "board/board.h"

namespace vemori {
namespace {

// A tile is stored only at its anchor cell, so a side neighbour may sit one half-row higher or
// lower: rows y - 1 to y + 1 are checked.
bool ColumnEmpty(const BoardCells& c, int x, int y, int z) {
  return c.Get(x, y - 1, z) == 0 && c.Get(x, y, z) == 0 && c.Get(x, y + 1, z) == 0;
}

bool RowEmpty(const BoardCells& c, int x, int y, int z) {
  return c.Get(x - 1, y, z) == 0 && c.Get(x, y, z) == 0 && c.Get(x + 1, y, z) == 0;
}

// Nothing on layer z + 1 overlaps the footprint of a tile at (x, y, z).
bool Uncovered(const BoardCells& c, int x, int y, int z) {
  // Layer 6 lies in the margin and always reads 0; this only skips the reads.
  if (z >= kLayers) return true;
  for (int dy = -1; dy <= 1; ++dy)
    if (!RowEmpty(c, x, y + dy, z + 1)) return false;
  return true;
}

// A tile anchored two half-columns left or right, at most one half-row off, blocks that side; one
// open side suffices.
bool SidesOpen(const BoardCells& c, int x, int y, int z) {
  return ColumnEmpty(c, x - 2, y, z) || ColumnEmpty(c, x + 2, y, z);
}

}  // namespace

bool IsFreeSideways(const Board& b, int t) {
  if (t < 1 || t > kMaxTiles) return false;
  const CellPos p = b.tilePos[t];
  // A removed tile has position (0,0,0).
  if (p.x == 0 && p.y == 0) return false;
  return SidesOpen(b.cells, p.x, p.y, p.z) && Uncovered(b.cells, p.x, p.y, p.z);
}

bool IsFreeVertical(const Board& b, int t) {
  if (t < 1 || t > kMaxTiles) return false;
  const CellPos p = b.tilePos[t];
  if (p.x == 0 && p.y == 0) return false;
  const BoardCells& c = b.cells;
  const bool open = RowEmpty(c, p.x, p.y - 2, p.z) || RowEmpty(c, p.x, p.y + 2, p.z);
  return open && Uncovered(c, p.x, p.y, p.z);
}

bool IsCellFree(const BoardCells& cells, int x, int y, int z) {
  if (x == 0 || y == 0 || z == 0) return false;
  return SidesOpen(cells, x, y, z) && Uncovered(cells, x, y, z);
}

void CountFreeSolitaire(Board& b, bool vertical) {
  b.freeCount = 0;
  b.movesLeft = 0;
  // The clamp keeps freeList, sized kMaxTiles, from overflowing.
  const int n = b.tileCount < kMaxTiles ? b.tileCount : kMaxTiles;
  for (int t = 1; t <= n; ++t) {
    if (vertical ? IsFreeVertical(b, t) : IsFreeSideways(b, t))
      b.freeList[b.freeCount++] = static_cast<std::uint8_t>(t);
  }
  // freeList is in tile order and each class is four consecutive numbers, so adjacent equal
  // classes count moves: free tiles 1, 2, 3 and 9 give movesLeft 2.
  for (int i = 0; i + 1 < b.freeCount; ++i)
    if (MatchClass(b.freeList[i]) == MatchClass(b.freeList[i + 1])) ++b.movesLeft;
}

// Example: tileWidth 40, originX 0, c = 2, l = 1 gives 40 + 6 - 20 = 26.
int CoordX(const Geometry& g, int c, int l) { return c * (g.tileWidth / 2) + 6 * l + g.originX - 20; }

int CoordY(const Geometry& g, int r, int l) { return r * (g.tileHeight / 2) - 6 * l + g.originY - 40; }

int WhatTileThere(const Board& b, const Geometry& g, int px, int py) {
  int result = 0;
  // The last hit wins, so a higher layer overrides a lower one; the box reaches 6 pixels left of
  // and below the face.
  for (int z = 1; z <= kLayers; ++z)
    for (int x = kColumns; x >= 1; --x)
      for (int y = 1; y <= kRows; ++y) {
        const int v = b.cells.Get(x, y, z);
        if (v == 0) continue;
        const int X = CoordX(g, x - 1, z - 1);
        const int Y = CoordY(g, y - 1, z - 1);
        if (X - 6 <= px && px < X + g.tileWidth && Y <= py && py < Y + g.tileHeight + 6) result = v;
      }
  return result;
}

CellPos WhatAdd(const Board& b, const Geometry& g, int px, int py) {
  CellPos result{-1, 0, 0};
  for (int z = 1; z <= kLayers; ++z)
    for (int x = kColumns; x >= 1; --x)
      for (int y = 1; y <= kRows; ++y) {
        // Above layer 1 a cell counts only if a tile on the layer below lies within one half-cell
        // of it.
        if (z > 1) {
          bool rests = false;
          for (int dy = -1; dy <= 1 && !rests; ++dy)
            rests = !RowEmpty(b.cells, x, y + dy, z - 1);
          if (!rests) continue;
        }
        const int X = CoordX(g, x - 1, z - 1);
        const int Y = CoordY(g, y - 1, z - 1);
        if (X - 6 <= px && px < X + 24 && Y <= py && py < Y + 35) result = {x, y, z};
      }
  return result;
}

}  // namespace vemori
