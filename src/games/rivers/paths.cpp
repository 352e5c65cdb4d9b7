// The Rivers path rule: the ordered search, the lattice check and the move count.
#include "games/rivers/paths.h"

#include <bit>

namespace vemori {

namespace {

struct Direction {
  int dx, dy;
};
constexpr Direction kRight{2, 0}, kLeft{-2, 0}, kDown{0, 2}, kUp{0, -2};
constexpr Direction kFirstScans[] = {kRight, kLeft, kDown, kUp};
constexpr Direction kAcross[] = {kRight, kLeft};
constexpr Direction kAlong[] = {kDown, kUp};

// One lattice step in `d`, unless the scan has reached the edge of the path area.
bool Step(CellPos& p, Direction d) {
  if (d.dx > 0 && p.x >= kPathMaxX) return false;
  if (d.dx < 0 && p.x <= kPathMinX) return false;
  if (d.dy > 0 && p.y >= kPathMaxY - 1) return false;
  if (d.dy < 0 && p.y <= kPathMinY + 1) return false;
  p.x += d.dx;
  p.y += d.dy;
  return true;
}

bool Horizontal(Direction d) { return d.dy == 0; }

class OrderedSearch {
 public:
  OrderedSearch(const BoardCells& cells, const CellPos& to) : cells_(cells), to_(to) {}

  RiverPath Run(const CellPos& from) {
    for (Direction d1 : kFirstScans) {
      CellPos p = from;
      while (Step(p, d1)) {
        if (Occupied(p)) {
          if (p == to_) return Found(0, {}, {});
          break;
        }
        if (Second(p, d1)) return path_;
      }
    }
    return {};
  }

 private:
  bool Occupied(const CellPos& p) const { return cells_.Get(p) != 0; }

  RiverPath Found(int turns, const CellPos& c1, const CellPos& c2) {
    path_ = {true, turns, c1, c2};
    return path_;
  }

  bool Second(const CellPos& corner, Direction first) {
    for (Direction d2 : Horizontal(first) ? kAlong : kAcross) {
      CellPos q = corner;
      while (Step(q, d2)) {
        if (Occupied(q)) {
          if (q == to_) {
            Found(1, corner, {});
            return true;
          }
          break;
        }
        if (Third(corner, q, first)) return true;
      }
    }
    return false;
  }

  bool Third(const CellPos& corner1, const CellPos& corner2, Direction first) {
    for (Direction d3 : Horizontal(first) ? kAcross : kAlong) {
      CellPos r = corner2;
      while (Step(r, d3)) {
        if (!Occupied(r)) continue;
        if (r == to_) {
          Found(2, corner1, corner2);
          return true;
        }
        break;
      }
    }
    return false;
  }

  const BoardCells& cells_;
  CellPos to_;
  RiverPath path_;
};

int Column(const CellPos& p) { return (p.x - kPathMinX) / 2; }
int Row(const CellPos& p) { return (p.y - kPathMinY) / 2; }

// The empty positions next to position i of a line, on both sides up to the first occupied one
// or the end of the line (`width` positions).
std::uint32_t EmptyRun(std::uint32_t occupied, int i, int width) {
  const std::uint32_t upToI = (2u << i) - 1;  // positions 0..i
  const std::uint32_t above = occupied & ~upToI;
  const std::uint32_t end = above ? (above & (~above + 1)) : (1u << width);
  const std::uint32_t right = (end - 1) & ~upToI;
  const std::uint32_t below = occupied & ((1u << i) - 1);
  const std::uint32_t left = ((1u << i) - 1) & ~(below ? (std::bit_floor(below) << 1) - 1 : 0u);
  return right | left;
}

// The positions strictly between i and j.
std::uint32_t Between(int i, int j) {
  const int lo = i < j ? i : j, hi = i < j ? j : i;
  return ((1u << hi) - 1) & ~((2u << lo) - 1);
}

}  // namespace

bool OnPathLattice(const CellPos& p) {
  return p.x >= kPathMinX && p.x <= kPathMaxX && p.x % 2 == 0 && p.y >= kPathMinY &&
         p.y <= kPathMaxY && p.y % 2 == 1 && p.z >= 1 && p.z <= kLayers;
}

RiverPath FindRiverPath(const BoardCells& cells, const CellPos& from, const CellPos& to) {
  // Tiles of two layers never connect; a removed tile never takes part in a path.
  if (from.z != to.z || from.IsNone() || to.IsNone() || from == to) return {};
  return OrderedSearch(cells, to).Run(from);
}

std::vector<CellPos> SlidePositions(const CellPos& from, const CellPos& to, const RiverPath& path) {
  std::vector<CellPos> points{to};
  if (path.turns == 2) points.push_back(path.corner2);
  if (path.turns >= 1) points.push_back(path.corner1);
  points.push_back(from);
  std::vector<CellPos> out{to};
  CellPos at = to;
  for (std::size_t k = 1; k < points.size(); ++k) {
    const CellPos& goal = points[k];
    while (at.x != goal.x || at.y != goal.y) {
      at.x += at.x < goal.x ? 2 : at.x > goal.x ? -2 : 0;
      at.y += at.y < goal.y ? 2 : at.y > goal.y ? -2 : 0;
      if (at == from) return out;
      out.push_back(at);
    }
  }
  return out;
}

RiverLattice RiverLattice::Of(const Board& board) {
  RiverLattice l;
  for (int z = 1; z <= kLayers; ++z)
    for (int r = 0; r < kPathRows; ++r)
      for (int c = 0; c < kPathColumns; ++c)
        if (board.cells.Get(kPathMinX + 2 * c, kPathMinY + 2 * r, z) != 0) {
          l.rows_[z][r] |= static_cast<std::uint16_t>(1u << c);
          l.columns_[z][c] |= static_cast<std::uint16_t>(1u << r);
        }
  return l;
}

bool RiverLattice::Connects(const CellPos& a, const CellPos& b) const {
  if (a.z != b.z || a == b || !OnPathLattice(a) || !OnPathLattice(b)) return false;
  const int z = a.z;
  const int ca = Column(a), ra = Row(a), cb = Column(b), rb = Row(b);
  // Across, along, across: a leaves along its row (or at once, when the first segment is
  // vertical) to column c, goes along column c to b's row and across it to b.
  std::uint32_t turns =
      (EmptyRun(rows_[z][ra], ca, kPathColumns) | (1u << ca)) &
      (EmptyRun(rows_[z][rb], cb, kPathColumns) | (1u << cb));
  const std::uint32_t rowsBetween = Between(ra, rb);
  for (; turns; turns &= turns - 1)
    if ((columns_[z][std::countr_zero(turns)] & rowsBetween) == 0) return true;
  // Along, across, along: the same with rows and columns exchanged.
  turns = (EmptyRun(columns_[z][ca], ra, kPathRows) | (1u << ra)) &
          (EmptyRun(columns_[z][cb], rb, kPathRows) | (1u << rb));
  const std::uint32_t columnsBetween = Between(ca, cb);
  for (; turns; turns &= turns - 1)
    if ((rows_[z][std::countr_zero(turns)] & columnsBetween) == 0) return true;
  return false;
}

namespace {

// Whether nothing lies in the cell right above the tile's own.
bool Uncovered(const Board& board, int t) {
  const CellPos& p = board.tilePos[t];
  return board.cells.Get(p.x, p.y, p.z + 1) == 0;
}

}  // namespace

bool PairUncovered(const Board& board, int a, int b) {
  return Uncovered(board, a) && Uncovered(board, b);
}

namespace {

constexpr int kGroupPairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};

// The moves of the group of tiles g+1..g+4, bit k for the k-th pair of kGroupPairs. Tiles off
// the board or covered are ruled out first, once each: on a full Hard board that is every tile
// of layer 1.
unsigned GroupMoves(const Board& board, const RiverLattice& lattice, int g) {
  bool open[4];
  for (int i = 0; i < 4; ++i) {
    const int t = g + 1 + i;
    open[i] = board.OnBoard(t) && Uncovered(board, t);
  }
  unsigned moves = 0;
  for (int k = 0; k < 6; ++k) {
    const int i = kGroupPairs[k][0], j = kGroupPairs[k][1];
    if (open[i] && open[j] && lattice.Connects(board.tilePos[g + 1 + i], board.tilePos[g + 1 + j]))
      moves |= 1u << k;
  }
  return moves;
}

}  // namespace

bool NthRiverMove(const Board& board, int n, int& a, int& b) {
  const RiverLattice lattice = RiverLattice::Of(board);
  int number = 0;
  for (int g = 0; g + 1 < board.tileCount && g + 4 <= kMaxTiles; g += 4) {
    const unsigned moves = GroupMoves(board, lattice, g);
    for (int k = 0; k < 6; ++k)
      if ((moves >> k & 1u) && ++number == n) {
        a = g + 1 + kGroupPairs[k][0];
        b = g + 1 + kGroupPairs[k][1];
        return true;
      }
  }
  return false;
}

void CountRiversMoves(Board& board) {
  const RiverLattice lattice = RiverLattice::Of(board);
  board.movesLeft = 0;
  board.freeCount = 0;
  for (int g = 0; g + 1 < board.tileCount && g + 4 <= kMaxTiles; g += 4) {
    const unsigned moves = GroupMoves(board, lattice, g);
    bool marked[4] = {};
    for (int k = 0; k < 6; ++k) {
      if (!(moves >> k & 1u)) continue;
      ++board.movesLeft;
      marked[kGroupPairs[k][0]] = marked[kGroupPairs[k][1]] = true;
    }
    for (int i = 0; i < 4; ++i)
      if (marked[i]) board.freeList[board.freeCount++] = static_cast<std::uint8_t>(g + 1 + i);
  }
}

}  // namespace vemori
