// Rivers: the move count run on every clock tick, and the path search at its worst.
#include <benchmark/benchmark.h>

#include "games/rivers/paths.h"
#include "games/rivers/rivers_game.h"
#include "shell/engine.h"

namespace vemori {
namespace {

// A full Hard board (all 144 tiles), counted as the status bar does on every tick.
void BM_RiversMovesLeft(benchmark::State& state) {
  Random rng{45296789};
  Board board;
  DealRivers(rng, board, boards::kRiversHard);
  for (auto _ : state) {
    CountRiversMoves(board);
    benchmark::DoNotOptimize(board.movesLeft);
  }
}
BENCHMARK(BM_RiversMovesLeft);

// A sparse Hard layer where the target is walled in: every scan runs to the edge of the path
// area before the search gives up.
Board SparseWalledBoard(CellPos& from, CellPos& to) {
  Board board;
  to = {16, 9, 1};
  from = {8, 13, 1};
  board.Place(1, to);
  board.Place(2, from);
  int t = 5;
  for (const CellPos& wall : {CellPos{14, 9, 1}, CellPos{18, 9, 1}, CellPos{16, 7, 1},
                              CellPos{16, 11, 1}, CellPos{24, 5, 1}, CellPos{6, 15, 1}})
    board.Place(t++, wall);
  board.tileCount = 144;
  board.tilesLeft = t - 3;
  return board;
}

void BM_CanBeReached(benchmark::State& state) {
  CellPos from, to;
  const Board board = SparseWalledBoard(from, to);
  for (auto _ : state) benchmark::DoNotOptimize(FindRiverPath(board.cells, from, to));
}
BENCHMARK(BM_CanBeReached);

void BM_CanBeReachedLattice(benchmark::State& state) {
  CellPos from, to;
  const Board board = SparseWalledBoard(from, to);
  for (auto _ : state) {
    const RiverLattice lattice = RiverLattice::Of(board);
    benchmark::DoNotOptimize(lattice.Connects(from, to));
  }
}
BENCHMARK(BM_CanBeReachedLattice);

}  // namespace
}  // namespace vemori
