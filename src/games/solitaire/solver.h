// Whether a Solitaire position can still be cleared: an exact search over the free pairs with a
// table of positions already found dead, forced removals taken first and a time budget after which
// it answers "unknown". It works on its own copy of the board, so it may run on any thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "board/board.h"

namespace vemori {

enum class Verdict { Unknown, Winnable, NotWinnable };

struct SolveLimits {
  std::chrono::milliseconds budget{1000};
  // Set from another thread to stop the search; it then answers Unknown.
  const std::atomic<bool>* cancel = nullptr;
};

struct SolveResult {
  Verdict verdict = Verdict::Unknown;
  // For Winnable: the pairs in an order that clears the board.
  std::vector<std::pair<int, int>> order;
  std::uint64_t positions = 0;  // positions searched
};

// The tiles on the board as the search sees them: who covers whom and who stands beside whom.
// The free rule is the normal one (open left or right) or, with `vertical`, open above or below.
class SolitairePosition {
 public:
  SolitairePosition(const Board& board, bool vertical);

  // The tiles on the board, by tile number.
  const std::vector<int>& Tiles() const { return tiles_; }
  bool IsFree(int tile, const std::vector<bool>& removed) const;

  SolveResult Solve(const SolveLimits& limits = {}) const;
  // The free pairs after which the position can still be cleared (Unknown counts as not known
  // to be safe: such pairs are left out).
  std::vector<std::pair<int, int>> SafePairs(const SolveLimits& limits = {}) const;

  // Bit sets over the board's tiles, indexed by the tile's place in Tiles().
  struct Bits {
    std::uint64_t w[3] = {0, 0, 0};
    void Set(int i) { w[i >> 6] |= std::uint64_t{1} << (i & 63); }
    bool Has(int i) const { return (w[i >> 6] >> (i & 63)) & 1; }
    bool SubsetOf(const Bits& o) const {
      return (w[0] & ~o.w[0]) == 0 && (w[1] & ~o.w[1]) == 0 && (w[2] & ~o.w[2]) == 0;
    }
    bool Empty() const { return (w[0] | w[1] | w[2]) == 0; }
  };

 private:
  friend class SolverSearch;
  int IndexOf(int tile) const;

  std::vector<int> tiles_;         // tile numbers
  std::vector<int> classOf_;       // match class of each
  std::vector<Bits> above_;        // tiles lying over it
  std::vector<Bits> sideA_;        // left (or upper) neighbours
  std::vector<Bits> sideB_;        // right (or lower) neighbours
  std::vector<Bits> mustGoFirst_;  // tiles that must go before it (covering it, transitively)
  std::vector<int> weight_;        // how many tiles it holds down: removals that help most go first
};

}  // namespace vemori
