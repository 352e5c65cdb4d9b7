// The search behind "Winnable": depth first over the free pairs. Removing tiles only ever frees
// others, so when every tile left of a class is free, taking them all is never wrong: such
// classes go first without a choice. Positions found dead are remembered by a hash of the tiles
// removed, so a position reached in another order is not searched again.
#include "games/solitaire/solver.h"

#include <algorithm>
#include <bit>
#include <random>
#include <unordered_set>

namespace vemori {
namespace {

constexpr int kClasses = kMaxTiles / 4;

}  // namespace

SolitairePosition::SolitairePosition(const Board& board, bool vertical) {
  std::array<int, kMaxTiles + 1> index{};
  index.fill(-1);
  const int last = std::min(board.tileCount, kMaxTiles);
  for (int t = 1; t <= last; ++t) {
    if (!board.OnBoard(t)) continue;
    index[t] = static_cast<int>(tiles_.size());
    tiles_.push_back(t);
    classOf_.push_back(MatchClass(t));
  }
  const std::size_t n = tiles_.size();
  above_.resize(n);
  sideA_.resize(n);
  sideB_.resize(n);
  mustGoFirst_.resize(n);
  weight_.assign(n, 0);
  auto add = [&](Bits& set, int x, int y, int z) {
    const int t = board.cells.Get(x, y, z);
    if (t >= 1 && t <= kMaxTiles && index[t] >= 0) set.Set(index[t]);
  };
  for (std::size_t i = 0; i < n; ++i) {
    const CellPos p = board.tilePos[tiles_[i]];
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (p.z < kLayers) add(above_[i], p.x + dx, p.y + dy, p.z + 1);
    for (int d = -1; d <= 1; ++d) {
      if (vertical) {
        add(sideA_[i], p.x + d, p.y - 2, p.z);
        add(sideB_[i], p.x + d, p.y + 2, p.z);
      } else {
        add(sideA_[i], p.x - 2, p.y + d, p.z);
        add(sideB_[i], p.x + 2, p.y + d, p.z);
      }
    }
  }
  // Covering only goes one layer up, so the closure is built from the top layer down.
  std::vector<std::size_t> byLayer(n);
  for (std::size_t i = 0; i < n; ++i) byLayer[i] = i;
  std::sort(byLayer.begin(), byLayer.end(), [&](std::size_t a, std::size_t b) {
    return board.tilePos[tiles_[a]].z > board.tilePos[tiles_[b]].z;
  });
  for (std::size_t i : byLayer) {
    Bits closure = above_[i];
    for (std::size_t j = 0; j < n; ++j)
      if (above_[i].Has(static_cast<int>(j)))
        for (int w = 0; w < 3; ++w) closure.w[w] |= mustGoFirst_[j].w[w];
    mustGoFirst_[i] = closure;
  }
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      if (mustGoFirst_[i].Has(static_cast<int>(j))) weight_[j] += 4;
      if (sideA_[i].Has(static_cast<int>(j)) || sideB_[i].Has(static_cast<int>(j))) weight_[j] += 1;
    }
}

int SolitairePosition::IndexOf(int tile) const {
  const auto it = std::find(tiles_.begin(), tiles_.end(), tile);
  return it == tiles_.end() ? -1 : static_cast<int>(it - tiles_.begin());
}

bool SolitairePosition::IsFree(int tile, const std::vector<bool>& removed) const {
  const int i = IndexOf(tile);
  if (i < 0 || (i < static_cast<int>(removed.size()) && removed[i])) return false;
  Bits gone;
  for (std::size_t j = 0; j < removed.size() && j < tiles_.size(); ++j)
    if (removed[j]) gone.Set(static_cast<int>(j));
  return above_[i].SubsetOf(gone) && (sideA_[i].SubsetOf(gone) || sideB_[i].SubsetOf(gone));
}

class SolverSearch {
 public:
  using Bits = SolitairePosition::Bits;

  SolverSearch(const SolitairePosition& p, const SolveLimits& limits)
      : p_(p), limits_(limits), deadline_(std::chrono::steady_clock::now() + limits.budget) {
    std::mt19937_64 keys(0x5eed1234abcdULL);
    zobrist_.resize(p.tiles_.size());
    for (auto& k : zobrist_) k = keys();
    remaining_ = static_cast<int>(p.tiles_.size());
  }

  Verdict Run(std::vector<std::pair<int, int>>* order) {
    // A class with an odd number of tiles can never be cleared.
    std::array<int, kClasses> count{};
    for (std::size_t i = 0; i < p_.tiles_.size(); ++i)
      if (!removed_.Has(static_cast<int>(i))) ++count[p_.classOf_[i]];
    for (int c : count)
      if (c % 2) return Verdict::NotWinnable;
    // A search that goes wrong early can spend long below one bad move. So the search runs
    // with a growing allowance of positions, after the first run in an order mostly left to
    // chance; what a run proved dead stays proved for the next.
    bool won = false;
    for (int round = 0;; ++round) {
      noise_ = round == 0 ? 0 : 1000;
      allowance_ = round == 0 ? 500 : allowance_ * 3 / 2;
      allowanceHit_ = false;
      spent_ = 0;
      won = Search();
      if (won || aborted_ || !allowanceHit_) break;
    }
    if (aborted_) return Verdict::Unknown;
    if (won && order) {
      order->clear();
      for (auto [a, b] : path_) order->emplace_back(p_.tiles_[a], p_.tiles_[b]);
    }
    return won ? Verdict::Winnable : Verdict::NotWinnable;
  }

  void Remove(int a, int b) {
    Take(a);
    Take(b);
    path_.emplace_back(a, b);
  }
  std::uint64_t positions() const { return positions_; }

 private:
  bool Free(int i) const {
    return p_.above_[i].SubsetOf(removed_) &&
           (p_.sideA_[i].SubsetOf(removed_) || p_.sideB_[i].SubsetOf(removed_));
  }
  void Take(int i) {
    removed_.Set(i);
    hash_ ^= zobrist_[i];
    --remaining_;
  }
  void Put(int i) {
    removed_.w[i >> 6] &= ~(std::uint64_t{1} << (i & 63));
    hash_ ^= zobrist_[i];
    ++remaining_;
  }
  void Undo(std::size_t pairs) {
    while (path_.size() > pairs) {
      Put(path_.back().first);
      Put(path_.back().second);
      path_.pop_back();
    }
  }
  // Whether the search must stop: cancelled, out of time, or this round's allowance spent.
  bool MustStop() {
    ++positions_;
    if (++spent_ > allowance_) allowanceHit_ = true;
    if ((positions_ & 255) == 1 &&
        ((limits_.cancel && limits_.cancel->load(std::memory_order_relaxed)) ||
         std::chrono::steady_clock::now() > deadline_))
      aborted_ = true;
    return aborted_ || allowanceHit_;
  }
  bool Stopped() const { return aborted_ || allowanceHit_; }
  bool Before(int a, int b) const { return p_.mustGoFirst_[b].Has(a); }
  // Two tiles that can never be free together: one lies (perhaps indirectly) on the other.
  bool Apart(int a, int b) const { return Before(a, b) || Before(b, a); }

  // Positions that cannot be cleared whatever is done. Two tiles that go in one move are a
  // unit: the two left of a class, or the pairs of a class of four that can be paired in only
  // one way. A class that cannot be paired at all is dead; so is a cycle of units each of
  // which has a tile lying (perhaps indirectly) on a tile of the next.
  using UnitList = std::array<std::pair<int, int>, kClasses * 2>;
  bool SurelyDead(const std::array<std::array<int, 4>, kClasses>& left,
                  const std::array<int, kClasses>& leftCount, UnitList& units,
                  int& unitCount) const {
    unitCount = 0;
    for (int c = 0; c < kClasses; ++c) {
      const auto& t = left[c];
      if (leftCount[c] == 2) {
        if (Apart(t[0], t[1])) return true;
        units[unitCount++] = {t[0], t[1]};
      } else if (leftCount[c] == 4) {
        static constexpr int kPairings[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
        int possible = 0, only = 0;
        for (int m = 0; m < 3; ++m) {
          const int* q = kPairings[m];
          if (!Apart(t[q[0]], t[q[1]]) && !Apart(t[q[2]], t[q[3]])) {
            ++possible;
            only = m;
          }
        }
        if (possible == 0) return true;
        if (possible == 1) {
          const int* q = kPairings[only];
          units[unitCount++] = {t[q[0]], t[q[1]]};
          units[unitCount++] = {t[q[2]], t[q[3]]};
        }
      }
    }
    if (unitCount < 2) return false;
    // Edges "x goes before y" from the tiles lying on each unit's tiles; then units with
    // nothing before them are taken away until none is left, or a cycle remains.
    Bits inUnits;
    std::array<std::int8_t, kMaxTiles> unitOf;
    for (int u = 0; u < unitCount; ++u) {
      inUnits.Set(units[u].first);
      inUnits.Set(units[u].second);
      unitOf[units[u].first] = unitOf[units[u].second] = static_cast<std::int8_t>(u);
    }
    std::array<std::array<std::uint64_t, 2>, kClasses * 2> before{};  // units before, as bits
    std::array<std::array<std::int8_t, kClasses * 2>, kClasses * 2> after;
    std::array<int, kClasses * 2> afterCount{}, waiting{};
    for (int y = 0; y < unitCount; ++y)
      for (int tile : {units[y].first, units[y].second}) {
        const Bits& first = p_.mustGoFirst_[tile];
        for (int w = 0; w < 3; ++w)
          for (std::uint64_t bits = first.w[w] & inUnits.w[w]; bits; bits &= bits - 1) {
            const int x = unitOf[w * 64 + std::countr_zero(bits)];
            std::uint64_t& seen = before[y][x >> 6];
            const std::uint64_t bit = std::uint64_t{1} << (x & 63);
            if (x == y || (seen & bit)) continue;
            seen |= bit;
            after[x][afterCount[x]++] = static_cast<std::int8_t>(y);
            ++waiting[y];
          }
      }
    std::array<std::int8_t, kClasses * 2> ready;
    int readyCount = 0, done = 0;
    for (int u = 0; u < unitCount; ++u)
      if (waiting[u] == 0) ready[readyCount++] = static_cast<std::int8_t>(u);
    while (readyCount > 0) {
      const int x = ready[--readyCount];
      ++done;
      for (int k = 0; k < afterCount[x]; ++k)
        if (--waiting[after[x][k]] == 0) ready[readyCount++] = after[x][k];
    }
    return done < unitCount;
  }

  bool Search() {
    if (remaining_ == 0) return true;
    if (MustStop()) return false;
    if (dead_.count(hash_)) return false;
    const std::size_t depth = path_.size();
    const int n = static_cast<int>(p_.tiles_.size());
    // The tiles left and the free ones, by class.
    std::array<std::array<int, 4>, kClasses> left{}, free{};
    std::array<int, kClasses> leftCount{}, freeCount{};
    for (int i = 0; i < n; ++i) {
      if (removed_.Has(i)) continue;
      const int c = p_.classOf_[i];
      if (leftCount[c] < 4) left[c][leftCount[c]] = i;
      ++leftCount[c];
      if (Free(i)) {
        if (freeCount[c] < 4) free[c][freeCount[c]] = i;
        ++freeCount[c];
      }
    }
    UnitList units;
    int unitCount = 0;
    if (SurelyDead(left, leftCount, units, unitCount)) return MarkDead();
    // Classes whose tiles left are all free go at once; so do units whose two tiles are free
    // (they are paired so in every clearing).
    bool forced = false;
    for (int c = 0; c < kClasses; ++c) {
      if (leftCount[c] == 0 || freeCount[c] != leftCount[c]) continue;
      for (int k = 0; k + 1 < freeCount[c]; k += 2) Remove(free[c][k], free[c][k + 1]);
      forced = true;
    }
    for (int u = 0; u < unitCount && !forced; ++u) {
      const auto [a, b] = units[u];
      if (Free(a) && Free(b)) {
        Remove(a, b);
        forced = true;
      }
    }
    if (forced) {
      if (Search()) return true;
      Undo(depth);
      return Stopped() ? false : MarkDead();
    }
    struct Move {
      int a, b, weight;
    };
    std::vector<Move> moves;
    for (int c = 0; c < kClasses; ++c)
      for (int x = 0; x < freeCount[c]; ++x)
        for (int y = x + 1; y < freeCount[c]; ++y) {
          const int a = free[c][x], b = free[c][y];
          int weight = p_.weight_[a] + p_.weight_[b];
          if (noise_) weight += static_cast<int>(shake_() % static_cast<unsigned>(noise_ * 4));
          moves.push_back({a, b, weight});
        }
    std::stable_sort(moves.begin(), moves.end(),
                     [](const Move& l, const Move& r) { return l.weight > r.weight; });
    for (const Move& m : moves) {
      Remove(m.a, m.b);
      if (Search()) return true;
      Undo(depth);
      if (Stopped()) return false;
    }
    return MarkDead();
  }

  bool MarkDead() {
    if (!Stopped()) dead_.insert(hash_);
    return false;
  }

  const SolitairePosition& p_;
  SolveLimits limits_;
  std::chrono::steady_clock::time_point deadline_;
  std::vector<std::uint64_t> zobrist_;
  std::unordered_set<std::uint64_t> dead_;
  Bits removed_;
  std::uint64_t hash_ = 0;
  int remaining_ = 0;
  std::vector<std::pair<int, int>> path_;
  std::uint64_t positions_ = 0;
  std::uint64_t spent_ = 0, allowance_ = 0;
  int noise_ = 0;
  std::minstd_rand shake_{12345};
  bool allowanceHit_ = false;
  bool aborted_ = false;
};

SolveResult SolitairePosition::Solve(const SolveLimits& limits) const {
  SolveResult result;
  SolverSearch search(*this, limits);
  result.verdict = search.Run(&result.order);
  result.positions = search.positions();
  return result;
}

std::vector<std::pair<int, int>> SolitairePosition::SafePairs(const SolveLimits& limits) const {
  std::vector<std::pair<int, int>> safe;
  const int n = static_cast<int>(tiles_.size());
  const std::vector<bool> none(tiles_.size(), false);
  std::vector<int> freeTiles;
  for (int i = 0; i < n; ++i)
    if (IsFree(tiles_[i], none)) freeTiles.push_back(i);
  // One budget for all the pairs together.
  const auto deadline = std::chrono::steady_clock::now() + limits.budget;
  for (std::size_t x = 0; x < freeTiles.size(); ++x)
    for (std::size_t y = x + 1; y < freeTiles.size(); ++y) {
      const int a = freeTiles[x], b = freeTiles[y];
      if (classOf_[a] != classOf_[b]) continue;
      const auto now = std::chrono::steady_clock::now();
      if (now >= deadline) return safe;
      SolveLimits rest = limits;
      rest.budget = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
      SolverSearch search(*this, rest);
      search.Remove(a, b);
      if (search.Run(nullptr) == Verdict::Winnable) safe.emplace_back(tiles_[a], tiles_[b]);
    }
  return safe;
}

}  // namespace vemori
