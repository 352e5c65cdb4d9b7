// How long "still winnable?" takes: seeded winnable deals of "Traditional" as dealt and after
// twenty random moves, and the share of plain deals of every shipped layout answered within a
// second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "board/layout_file.h"
#include "games/solitaire/solver.h"
#include "null_host.h"
#include "shell/engine.h"

namespace vemori {
namespace {

// The folder of shipped layouts, under the data folder the build passes in as VEMORI_DATA_DIR;
// every benchmark below reads its layouts from here.
const std::filesystem::path kLayouts = std::filesystem::path(VEMORI_DATA_DIR) / "Layouts";

// The board of a seeded deal of `mask`, winnable or plain.
Board Deal(const LayoutMask& mask, int seed, bool winnable) {
  // The engine lives only for this call and talks to a host that does nothing; with SpecificGame
  // set, a given seed gives the same deal each time, and PrepareBoard runs before CreateBoard.
  NullHost host;
  Engine engine(host);
  engine.layouts.mask = mask;
  engine.opt.SpecificGame = true;
  engine.opt.Winnable = winnable;
  engine.opt.RandomSeed = seed;
  engine.PrepareBoard();
  engine.CreateBoard();
  return engine.board;
}

// Takes up to `moves` free pairs chosen at random (the same ones on every run).
void RandomMoves(Board& board, int moves, std::mt19937& pick) {
  for (int m = 0; m < moves; ++m) {
    // Each round rebuilds the list of every matching pair of sideways-free tiles by comparing all
    // tile numbers pairwise, so each choice sees the removals before it.
    std::vector<std::pair<int, int>> pairs;
    for (int a = 1; a <= board.tileCount; ++a)
      for (int b = a + 1; b <= board.tileCount; ++b)
        if (MatchClass(a) == MatchClass(b) && IsFreeSideways(board, a) && IsFreeSideways(board, b))
          pairs.emplace_back(a, b);
    // A board with no free pair stops early, having taken fewer than `moves` pairs.
    if (pairs.empty()) return;
    const auto [a, b] = pairs[pick() % pairs.size()];
    board.Remove(a);
    board.Remove(b);
  }
}

void Report(benchmark::State& state, std::vector<double> ms, int answered) {
  // ms arrives by value, so sorting leaves the caller's list untouched; with 100 positions the
  // median is entry 50 and p99 is min(99, 9900 / 100 = 99), the slowest, and with 5 positions p99
  // is min(4, 495 / 100 = 4), again the slowest.
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["answered"] = answered;
  state.counters["positions"] = static_cast<double>(ms.size());
}

void SolveAll(benchmark::State& state, const std::vector<Board>& boards) {
  for (auto _ : state) {
    std::vector<double> ms;
    int answered = 0;
    for (const Board& b : boards) {
      const auto start = std::chrono::steady_clock::now();
      // Five seconds per position; answered adds one for each verdict other than Unknown, that is,
      // each position decided within the budget.
      const SolveResult r = SolitairePosition(b, false).Solve({std::chrono::seconds(5)});
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      answered += r.verdict != Verdict::Unknown;
    }
    Report(state, ms, answered);
  }
}

void BM_SolveWinnableDeal(benchmark::State& state) {
  const LayoutMask mask = ReadLayFile(kLayouts / "Traditional.lay").mask;
  std::vector<Board> boards;
  for (int seed = 1; seed <= 100; ++seed) boards.push_back(Deal(mask, seed, true));
  SolveAll(state, boards);
}
// One iteration only, since each pass solves a hundred positions and the counters set by Report
// carry the results.
BENCHMARK(BM_SolveWinnableDeal)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SolveAfterMoves(benchmark::State& state) {
  const LayoutMask mask = ReadLayFile(kLayouts / "Traditional.lay").mask;
  // One generator for all hundred boards, seeded with a fixed value, so every run removes the same
  // pairs.
  std::mt19937 pick(2024);
  std::vector<Board> boards;
  for (int seed = 1; seed <= 100; ++seed) {
    boards.push_back(Deal(mask, seed, true));
    RandomMoves(boards.back(), 20, pick);
  }
  SolveAll(state, boards);
}
BENCHMARK(BM_SolveAfterMoves)->Unit(benchmark::kMillisecond)->Iterations(1);

// Plain deals of every shipped layout, five seeds each, with a budget of one second.
void BM_PlainDealsWithinOneSecond(benchmark::State& state) {
  std::vector<Board> boards;
  for (const auto& entry : std::filesystem::directory_iterator(kLayouts)) {
    LayoutMask mask;
    try {
      // Files ending in .shp are read as shape files and all others as .lay files; a file that
      // either reader throws on is skipped.
      mask = entry.path().extension() == ".shp" ? ReadShpFile(entry.path())
                                                : ReadLayFile(entry.path()).mask;
    } catch (const std::exception&) {
      continue;
    }
    for (int seed = 1; seed <= 5; ++seed) boards.push_back(Deal(mask, seed, false));
  }
  for (auto _ : state) {
    std::vector<double> ms;
    int answered = 0;
    for (const Board& b : boards) {
      const auto start = std::chrono::steady_clock::now();
      answered += SolitairePosition(b, false).Solve({std::chrono::seconds(1)}).verdict != Verdict::Unknown;
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    Report(state, ms, answered);
    // For example, 40 answered out of 50 boards gives 0.8.
    state.counters["answered_share"] = static_cast<double>(answered) / static_cast<double>(boards.size());
  }
}
BENCHMARK(BM_PlainDealsWithinOneSecond)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vemori
