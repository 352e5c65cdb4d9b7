// Dealing a layout (plainly or winnable by reverse play) and shuffling the tiles left.
#include <vector>

#include "games/solitaire/solitaire_game.h"
#include "shell/engine.h"

namespace vemori {

using enum ScreenMode;

namespace {

// A layout with no complete peel (the editor accepts some) would keep the winnable deal trying
// for ever; after this many fresh attempts the plain deal takes over.
constexpr int kMaxDealAttempts = 1000;

// Positions of the cells that hold `value`, layer by layer, then row, then column.
std::vector<CellPos> ListPositions(const BoardCells& cells, std::uint8_t value) {
  std::vector<CellPos> list;
  for (int z = 1; z <= kLayers; ++z)
    for (int y = 1; y <= kRows; ++y)
      for (int x = 1; x <= kColumns; ++x)
        if (cells.Get(x, y, z) == value) list.push_back({x, y, z});
  return list;
}

int CountFree(const BoardCells& cells, const std::vector<CellPos>& positions) {
  int n = 0;
  for (const CellPos& p : positions)
    if (cells.Get(p) != 0 && IsCellFree(cells, p.x, p.y, p.z)) ++n;
  return n;
}

// Draws one position of `positions` that still holds an undealt tile and is free; `other` is
// excluded. The caller has made sure that at least two such positions exist.
CellPos DrawFreePosition(Random& rng, const BoardCells& cells, const std::vector<CellPos>& positions,
                         const CellPos* other) {
  const auto n = static_cast<std::int64_t>(positions.size());
  for (;;) {
    const CellPos p = positions[rng.Next(n)];
    if (cells.Get(p) != kUndealt || !IsCellFree(cells, p.x, p.y, p.z)) continue;
    if (other && p == *other) continue;
    if (p.x < 1 || p.y < 1 || p.z < 1) continue;
    return p;
  }
}

// Peels pairs of free positions until none is left; `order` receives them, pair by pair, in the
// order they were peeled. Returns false when `maxPasses` passes (pairs peeled or restarts) or
// `maxAttempts` restarts were used up first.
bool Peel(Random& rng, BoardCells& cells, const std::vector<CellPos>& positions,
          std::vector<CellPos>& order, int maxPasses, int maxAttempts) {
  auto reset = [&] {
    for (const CellPos& p : positions) cells.Set(p, kUndealt);
    order.clear();
  };
  reset();
  int passes = 0, attempts = 1;
  while (order.size() < positions.size()) {
    if (++passes > maxPasses) return false;
    if (CountFree(cells, positions) < 2) {
      if (++attempts > maxAttempts) return false;
      reset();
      continue;
    }
    const CellPos a = DrawFreePosition(rng, cells, positions, nullptr);
    const CellPos b = DrawFreePosition(rng, cells, positions, &a);
    order.push_back(a);
    order.push_back(b);
    cells.Set(a, 0);
    cells.Set(b, 0);
  }
  return true;
}

}  // namespace

void Engine::SeedForDeal() {
  if (opt.SpecificGame && opt.RandomSeed > 0)
    rng.state = static_cast<std::uint32_t>(opt.RandomSeed);
  else
    Reseed();
}

void Engine::PrepareBoard() {
  board.cells.Clear();
  board.tilePos = {};
  int n = 0;
  for (int layer = 1; layer <= kLayers; ++layer)
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column)
        if (layouts.mask.bits[LayoutMask::Index(layer, row, column)] && n < kMaxTiles) {
          board.cells.Set(column + 1, row + 1, layer, kUndealt);
          ++n;
        }
  board.tileCount = board.tilesLeft = n;
}

void Engine::PlainDeal() {
  dealOrder.clear();
  SeedForDeal();
  PlaceAtRandom();
}

void Engine::PlaceAtRandom() {
  // Each tile on a uniformly drawn position of the layout that is still free.
  for (int t = 1; t <= board.tileCount; ++t) {
    CellPos p;
    do {
      p.x = static_cast<int>(rng.Next(kColumns)) + 1;
      p.y = static_cast<int>(rng.Next(kRows)) + 1;
      p.z = static_cast<int>(rng.Next(kLayers)) + 1;
    } while (board.cells.Get(p) != kUndealt);
    board.Place(t, p);
  }
}

void Engine::PlacePair(int a, const CellPos& pa, int b, const CellPos& pb, bool animate) {
  board.Place(a, pa);
  board.Place(b, pb);
  if (!animate) return;
  RedrawTile(a);
  RedrawTile(b);
  host_.ShowFrame();
}

void Engine::CreateBoard() {
  const bool animate = opt.Animate && mode != smNone && mode != smEditor && mode != smWelcome &&
                       !opt.SpecificGame;
  if (animate) FullRedraw();
  const int n = board.tileCount;
  board.tilePos = {};
  const std::vector<CellPos> positions = ListPositions(board.cells, kUndealt);
  SeedForDeal();
  std::vector<CellPos>& order = dealOrder;
  if (n % 2 != 0 || !Peel(rng, board.cells, positions, order, INT32_MAX, kMaxDealAttempts)) {
    // No complete peel found: deal plainly (the generator goes on where it stopped).
    order.clear();
    for (const CellPos& p : positions) board.cells.Set(p, kUndealt);
    PlaceAtRandom();
    return;
  }
  // Matching pairs go onto the peeled pairs, the last peeled first.
  for (int c = n - 2; c >= 0; c -= 2) {
    int u, v;
    for (;;) {
      u = static_cast<int>(rng.Next(n)) + 1;
      v = static_cast<int>(rng.Next(n)) + 1;
      if (MatchClass(u) != MatchClass(v) || u == v) continue;
      if (!board.tilePos[u].IsNone() || !board.tilePos[v].IsNone()) continue;
      break;
    }
    PlacePair(u, order[c], v, order[c + 1], animate);
  }
}

void Engine::ShuffleTiles() {
  if (play.gameOverPending) return;
  if (mode != smSolitaire && mode != smTwoPlayers) return;
  play.hint1 = play.hint2 = 0;
  play.firstPick = play.secondPick = 0;
  if (opt.Shuffable)
    ShuffleBoard();
  else
    ShuffleInPasses(*this, false);
  RecountMoves();
  const int m = board.movesLeft;
  if (m >= 2)
    ShowStatus(Tr("Tiles shuffled.") + " " + std::to_string(m) + " " + Tr("new moves found."));
  else if (m == 1)
    ShowStatus(Tr("Tiles shuffled. 1 new move found."));
  else
    ShowStatus(Tr("No moves found. Try to press Back a few times."));
  if (mode != smTwoPlayers) clock.penaltySeconds += 10 * m;
  host_.ShowHallPanel();
  FullRedraw();
  host_.ShowFrame();
}

void ShuffleInPasses(Engine& e, bool keepLayers) {
  Board& board = e.board;
  for (int pass = 0; pass <= 100; ++pass) {
    for (int z = 1; z <= kLayers; ++z)
      for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y) {
          const int t = board.cells.Get(x, y, z);
          if (t < 1 || t > kMaxTiles) continue;
          CellPos q;
          int other;
          do {
            q.x = static_cast<int>(e.rng.Next(kColumns)) + 1;
            q.y = static_cast<int>(e.rng.Next(kRows)) + 1;
            q.z = keepLayers ? z : static_cast<int>(e.rng.Next(kLayers)) + 1;
            other = board.cells.Get(q);
          } while (other < 1 || other > kMaxTiles);
          const CellPos p{x, y, z};
          board.Place(other, p);
          board.Place(t, q);
        }
    e.RecountMoves();
    if (board.movesLeft > 0) break;
  }
}

void Engine::ShuffleBoard() {
  const int n = board.tileCount;
  const auto saved = board.tilePos;
  board.tilePos = {};
  BoardCells occupied;
  for (int z = 1; z <= kLayers; ++z)
    for (int y = 1; y <= kRows; ++y)
      for (int x = 1; x <= kColumns; ++x)
        if (board.cells.Get(x, y, z) != 0) occupied.Set(x, y, z, kUndealt);
  board.cells.Clear();
  if (opt.Animate && IsGameMode(mode) && !opt.SpecificGame) FullRedraw();

  const std::vector<CellPos> positions = ListPositions(occupied, kUndealt);
  auto restore = [&] {
    board.cells.Clear();
    board.tilePos = {};
    for (int t = 1; t <= n && t <= kMaxTiles; ++t)
      if (!saved[t].IsNone()) board.Place(t, saved[t]);
  };
  for (const CellPos& p : positions) board.cells.Set(p, kUndealt);
  if (CountFree(board.cells, positions) < 2) {
    restore();
    return;
  }
  std::vector<int> remaining;  // ascending, so matching tiles stand in pairs (1,2), (3,4), ...
  for (int t = 1; t <= n && t <= kMaxTiles; ++t)
    if (!saved[t].IsNone()) remaining.push_back(t);
  const int k = static_cast<int>(remaining.size());
  Reseed();  // a shuffle is never reproducible, also in a seeded game
  std::vector<CellPos> order;
  if (k != static_cast<int>(positions.size()) || k % 2 != 0 ||
      !Peel(rng, board.cells, positions, order, 200, INT32_MAX)) {
    restore();
    return;
  }
  board.cells.Clear();
  const bool animate = opt.Animate && mode != smNone && mode != smEditor && mode != smWelcome;
  for (int i = k - 2; i >= 0; i -= 2) {
    int e, f;
    do {
      const int r = static_cast<int>(rng.Next(k - 1)) + 1;  // 1-based slot number
      const int first = (r % 2 == 1) ? r : r - 1;
      e = remaining[first - 1];
      f = remaining[first];
    } while (!board.tilePos[e].IsNone() || !board.tilePos[f].IsNone());
    PlacePair(e, order[i], f, order[i + 1], animate);
  }
}

}  // namespace vemori
