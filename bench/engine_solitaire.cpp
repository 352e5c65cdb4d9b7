// What a Solitaire player waits for: a winnable deal and the free-tile recount after a move.
#include <benchmark/benchmark.h>

#include "board/board.h"
#include "null_host.h"
#include "shell/engine.h"

namespace vemori {
namespace {

// A 144-tile five-layer pyramid in the classic manner: 12 x 8 base, then 6 x 6, 4 x 4, 2 x 2,
// one on top, the rest spread along the sides.
LayoutMask Pyramid144() {
  LayoutMask m;
  int n = 0;
  auto put = [&](int layer, int row, int column) {
    if (n < 144 && !m.bits[LayoutMask::Index(layer, row, column)]) {
      m.bits[LayoutMask::Index(layer, row, column)] = 1;
      ++n;
    }
  };
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 12; ++c) put(1, 2 + 2 * r, 4 + 2 * c);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) put(2, 4 + 2 * r, 10 + 2 * c);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) put(3, 6 + 2 * r, 12 + 2 * c);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) put(4, 8 + 2 * r, 14 + 2 * c);
  put(5, 9, 15);
  for (int c = 0; n < 144; ++c) put(1, 18, 2 * c);
  return m;
}

void BM_CreateBoard(benchmark::State& state) {
  NullHost host;
  Engine engine(host);
  engine.layouts.mask = Pyramid144();
  engine.opt.SpecificGame = true;
  int seed = 1;
  for (auto _ : state) {
    engine.opt.RandomSeed = seed++;
    engine.PrepareBoard();
    engine.CreateBoard();
    benchmark::DoNotOptimize(engine.board.tilePos);
  }
  if (engine.dealOrder.size() != 144) state.SkipWithError("the layout fell back to the plain deal");
}
BENCHMARK(BM_CreateBoard)->Unit(benchmark::kMicrosecond);

void BM_IsItFree(benchmark::State& state) {
  NullHost host;
  Engine engine(host);
  engine.layouts.mask = Pyramid144();
  engine.opt.SpecificGame = true;
  engine.opt.RandomSeed = 1;
  engine.PrepareBoard();
  engine.PlainDeal();
  for (auto _ : state) {
    CountFreeSolitaire(engine.board, false);
    benchmark::DoNotOptimize(engine.board.movesLeft);
  }
}
BENCHMARK(BM_IsItFree);

}  // namespace
}  // namespace vemori
