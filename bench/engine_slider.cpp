// What a Slider player waits for after a click: the path search and the line search.
#include <benchmark/benchmark.h>

#include "games/slider/slider_rules.h"

namespace vemori {
namespace {

// The field where the search walks along the first row and back along the second.
void BM_SliderLongPath(benchmark::State& state) {
  SliderField field;
  field.Set(1, 1, 1);
  field.Set(2, 1, 2);
  for (auto _ : state) benchmark::DoNotOptimize(SliderPath(field, {1, 1}, {3, 1}));
}
BENCHMARK(BM_SliderLongPath);

// A walled-in piece on an empty field: the search visits every cell before it gives up.
void BM_SliderWalledIn(benchmark::State& state) {
  SliderField field;
  field.Set(1, 1, 1);
  field.Set(2, 1, 2);
  field.Set(1, 2, 3);
  for (auto _ : state) benchmark::DoNotOptimize(SliderPath(field, {1, 1}, {9, 9}));
}
BENCHMARK(BM_SliderWalledIn);

// A full field without lines: every piece walks all eight directions.
void BM_SliderLinesFullField(benchmark::State& state) {
  SliderField field;
  for (int col = 1; col <= kSliderSize; ++col)
    for (int row = 1; row <= kSliderSize; ++row)
      field.Set(col, row, static_cast<std::uint8_t>((col + 2 * row) % 6 + 1));
  for (auto _ : state) benchmark::DoNotOptimize(SliderLines(field));
}
BENCHMARK(BM_SliderLinesFullField);

}  // namespace
}  // namespace vemori
