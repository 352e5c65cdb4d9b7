// The Rivers path rule: two tiles of one layer connect when a path of at most three straight
// segments (two turns) joins them through empty lattice positions, inside the path area around
// the board. Two searches give the same answer: the ordered one finds the path a slide follows,
// the lattice one only answers yes or no, fast enough for the move count on every clock tick.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/board.h"

namespace vemori {

// The path area: x 2, 4, ..., 32 and y 1, 3, ..., 19 of the tiles' layer.
inline constexpr int kPathMinX = 2, kPathMaxX = 32, kPathMinY = 1, kPathMaxY = 19;
inline constexpr int kPathColumns = 16, kPathRows = 10;

bool OnPathLattice(const CellPos& p);

// The path found by the ordered search: the corners where it turned (none for a straight path,
// one for a single turn).
struct RiverPath {
  bool found = false;
  int turns = 0;
  CellPos corner1, corner2;
};

// Searches from `from` for `to` in the order a player sees the tiles slide: the first segment
// to the right, left, down, then up; at each empty position the perpendicular scans (down then
// up, or right then left); at each of their empty positions the scans parallel to the first.
// Every scan ends at the first occupied position; the search stops at the first success.
RiverPath FindRiverPath(const BoardCells& cells, const CellPos& from, const CellPos& to);

// The positions a tile standing at `to` passes on its way back along `path` to `from`: its own
// position first, then every lattice step, ending next to `from`.
std::vector<CellPos> SlidePositions(const CellPos& from, const CellPos& to, const RiverPath& path);

// The occupied lattice positions of each layer as bit rows and bit columns.
class RiverLattice {
 public:
  static RiverLattice Of(const Board& board);
  // Whether the tiles at `a` and `b` connect (same answer as FindRiverPath(...).found).
  bool Connects(const CellPos& a, const CellPos& b) const;

 private:
  std::array<std::array<std::uint16_t, kPathRows>, kLayers + 1> rows_{};     // bit: column
  std::array<std::array<std::uint16_t, kPathColumns>, kLayers + 1> columns_{};  // bit: row
};

// Whether neither tile has a tile in the cell right above its own.
bool PairUncovered(const Board& board, int a, int b);


// A move is a pair of one group whose tiles are both on the board, uncovered and connected.
// The n-th move (1-based) in the order of the count: groups of four tile numbers of one class,
// and in each the pairs (1,2), (1,3), (1,4), (2,3), (2,4), (3,4). False when there are fewer.
bool NthRiverMove(const Board& board, int n, int& a, int& b);

// MovesLeft (the number of moves), FreeCount and FreeList (the tiles of at least one move).
void CountRiversMoves(Board& board);

}  // namespace vemori
