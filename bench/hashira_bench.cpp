// What a Hashira player feels on every tick of the 12 ms timer: one game step on a full well
// where the column lands and starts a chain, and the well picture composed over the scrolling
// background with 60 pieces and the score pop-up.
#include <benchmark/benchmark.h>
#include <QImage>

#include "games/hashira/hashira_rules.h"
#include "presentation/hashira_picture.h"

namespace vemori {
namespace {

using namespace hashira;

// Kind (column + 2 x row) mod 6 leaves no line in any direction.
int PlainKind(int column, int row) {
  return (column + 2 * row) % kKinds;
}

// A well full but for the top three cells of the third column, with a column just above them
// whose bottom piece lands on a diagonal of two equal pieces: the landing, the match check over
// 75 pieces and the scoring all happen in this one step.
HashiraState FullWellWithALanding() {
  HashiraState s;
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < 12; ++r) {
      if (c == 2 && r < 3) continue;
      const int kind = c == 3 && r == 3 ? 0 : PlainKind(c, r);  // (3, 3) and (4, 4) are both 0
      s.pieces[++s.count] = {c * kCell, static_cast<double>(r * kCell), HashiraPiece::kNormal,
                             kind};
    }
  const int kinds[3] = {5, 2, 0};  // top, middle, bottom
  for (int i = 0; i < 3; ++i)
    s.pieces[++s.count] = {2 * kCell, static_cast<double>(i * kCell) - 0.3, HashiraPiece::kNormal,
                           kinds[i]};
  s.phase = HashiraState::kColumnFalling;
  return s;
}

void BM_HashiraStep(benchmark::State& state) {
  const HashiraState start = FullWellWithALanding();
  const HashiraSettings settings{1, true, true};
  Random rng{7};
  for (auto _ : state) {
    HashiraState s = start;
    int score = 0;
    const HashiraStepResult r = HashiraStep(s, score, rng, settings);
    if (!r.matched) state.SkipWithError("the column did not land on a line");
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(s.count);
  }
}
BENCHMARK(BM_HashiraStep);

std::vector<QImage> Pictures(const char* pattern, int first, int count) {
  std::vector<QImage> out;
  for (int i = first; i < first + count; ++i)
    out.emplace_back(QString::fromLatin1(VEMORI_SOURCE_DIR "/resources/pictures/") +
                     QString::fromLatin1(pattern).arg(i));
  return out;
}

void BM_HashiraFrame(benchmark::State& state) {
  const HashiraPicture picture(Pictures("clicko%1.png", 1, kKinds), Pictures("digit%1.png", 0, 10));
  QImage background(1280, 1024, QImage::Format_RGB32);
  for (int y = 0; y < background.height(); ++y)
    for (int x = 0; x < background.width(); ++x)
      background.setPixel(x, y, qRgb(x % 256, y % 256, (x ^ y) % 256));
  HashiraState s;
  for (int i = 0; i < 60; ++i)
    s.pieces[++s.count] = {(i % kColumns) * kCell, static_cast<double>((11 - i / kColumns) * kCell),
                           i % 7 == 0 ? HashiraPiece::kMarked : HashiraPiece::kNormal, i % kKinds};
  s.phase = HashiraState::kFlashing;
  s.points = 1500;
  s.ticks = 4;
  // Near the right edge the background is copied in two parts.
  s.frame = 4 * (background.width() - 100);
  QImage well;
  for (auto _ : state) {
    picture.DrawWell(well, s, background, {true, true});
    benchmark::DoNotOptimize(well.constBits());
  }
}
BENCHMARK(BM_HashiraFrame);

}  // namespace
}  // namespace vemori

BENCHMARK_MAIN();
