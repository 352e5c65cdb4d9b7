// Memory, the concentration game: every tile lies face down on one layer; the player turns two,
// a pair of one class leaves the board, any other pair turns back and costs two seconds.
#pragma once

#include "shell/game.h"

namespace vemori {

struct Board;
struct Random;

// A turned pair stays on show for this many clock ticks (half a second); the board takes no
// click meanwhile.
inline constexpr int kMemoryShowTicks = 10;
inline constexpr int kMemoryMissPenaltySeconds = 2;

// The rectangle of one level: `tiles` tile numbers from 1 (four of a face) on a lattice of
// whole-tile positions of layer 1 starting at cell (firstX, firstY).
struct MemoryLevel {
  int tiles, columns, rows, firstX, firstY;
};
inline constexpr MemoryLevel kMemoryEasyLevel{32, 8, 4, 10, 7};
inline constexpr MemoryLevel kMemoryHardLevel{60, 10, 6, 8, 5};

class MemoryGame final : public Game {
 public:
  const GameInfo& Info() const override;
  void Start(Engine& e, int level) const override;
  void Click(Engine& e, MouseButton button, int x, int y) const override;
  void LockTick(Engine& e) const override;
  void WriteCounters(Engine& e) const override;
  bool Finished(const Engine& e) const override;
};

// Clears the board and deals tiles 1..level.tiles: for each tile a column, then a row, drawn
// again (both) while the position is taken.
void DealMemory(Board& board, Random& rng, const MemoryLevel& level);
// Turns the tile under (px, py) of the playing area face up: the first of a pair, or the second,
// which starts the show.
void TurnTile(Engine& e, int px, int py);
// The end of the show: a pair of one class leaves the board, any other pair turns face down
// again and costs the miss penalty.
void ResolveTurnedPair(Engine& e);

}  // namespace vemori
