// One frame of a Slider animation: the box composed with sixty pieces, a hover and a pick.
#include <benchmark/benchmark.h>

#include <QImage>

#include "presentation/slider_picture.h"

namespace vemori {
namespace {

void BM_ComposeSliderBox(benchmark::State& state) {
  SliderPictures pictures;
  pictures.grid = QImage(320, 320, QImage::Format_RGB888);
  pictures.grid.fill(Qt::darkGreen);
  pictures.selection = QImage(32, 32, QImage::Format_RGB888);
  pictures.selection.fill(Qt::white);
  // Pieces for kinds 1 to 7, each a 38 x 38 transparent image with an opaque 32 x 32 block at x 6
  // to 37 and y 0 to 31; entry 0 is left as it is.
  for (int k = 1; k <= 7; ++k) {
    QImage piece(38, 38, QImage::Format_ARGB32_Premultiplied);
    piece.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y)
      for (int x = 6; x < 38; ++x) piece.setPixel(x, y, qRgb(40 * k, 255 - 30 * k, 90));
    pictures.pieces[static_cast<std::size_t>(k)] = piece;
  }
  SliderState s;
  // The first 60 cells cycle through kinds 1 to 7: cell 0 gets 1, cell 6 gets 7, and cell 7 gets 1
  // again.
  for (int n = 0; n < 60; ++n) s.field.cells[static_cast<std::size_t>(n)] = 1 + n % 7;
  s.hover = {5, 5};
  s.picked = {1, 1};
  SliderLook look;
  look.highlight = true;
  for (auto _ : state) benchmark::DoNotOptimize(ComposeSliderBox(pictures, s, look).constBits());
}
BENCHMARK(BM_ComposeSliderBox)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vemori
