// What players feel of the drawing: a full redraw of a 144-tile board, a one-tile refresh,
// rebuilding the tile sheets and a stretched picture background, all at 1920 x 1080.
#include <benchmark/benchmark.h>
#include <QGuiApplication>

#include "presentation/background.h"
#include "presentation/board_renderer.h"
#include "presentation/layout_preview.h"
#include "chooser/layout_chooser.h"
#include "board/layout_file.h"
#include "settings/text_file.h"
#include <filesystem>
#include "presentation/picture.h"
#include "presentation/tile_sheets.h"

namespace vemori {
namespace {

const QSize kArea(1920, 1080);

// A tileset of 9 x 5 cells of 60 x 75 pixels with some detail in every cell.
QImage Tileset() {
  QImage p = MakePicture(9 * 60, 5 * 75);
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      SetPixelAt(p, x, y, qRgb(200 + x % 60 / 2, 190 + y % 75 / 3, (x * 7 + y * 3) % 256));
  return p;
}

QImage Photo(int w, int h) {
  QImage p = MakePicture(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) SetPixelAt(p, x, y, qRgb(x % 256, y % 256, (x ^ y) % 256));
  return p;
}

// 144 tiles in five layers, shaped like the classic pyramid.
void PyramidBoard(Board& b) {
  int t = 1;
  for (int y = 2; y <= 14; y += 2)
    for (int x = 4; x <= 26; x += 2) b.Place(t++, {x, y, 1});  // 12 x 7 = 84
  for (int y = 3; y <= 11; y += 2)
    for (int x = 7; x <= 21; x += 2) b.Place(t++, {x, y, 2});  // 8 x 5 = 40
  for (int y = 4; y <= 10; y += 2)
    for (int x = 10; x <= 16; x += 2) b.Place(t++, {x, y, 3});  // 4 x 4 = 16
  b.Place(t++, {12, 6, 4});
  b.Place(t++, {14, 6, 4});
  b.Place(t++, {13, 8, 4});
  b.Place(t++, {13, 7, 5});
  b.tileCount = b.tilesLeft = t - 1;
}

struct Scene {
  TileSheets sheets;
  Background background;
  BoardRenderer renderer{sheets, background};
  Board board;
  BoardScene scene;

  Scene() {
    sheets.ChangeTexture(Tileset(), kArea, SheetSettings{});
    background.SetPicture(Photo(1600, 1200), kArea, true);
    renderer.Resize(kArea);
    PyramidBoard(board);
    scene.board = &board;
    scene.mode = ScreenMode::smSolitaire;
    scene.shadows = true;
    scene.geo = PlaceBoard({sheets.tileWidth(), sheets.tileHeight(), 0, 0}, kArea, scene.mode);
  }
};

void BM_FullRedraw144(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.renderer.Compose(s.scene);
    benchmark::DoNotOptimize(s.renderer.buffer().constBits());
  }
}
BENCHMARK(BM_FullRedraw144)->Unit(benchmark::kMillisecond);

void BM_RedrawTile(benchmark::State& state) {
  Scene s;
  s.renderer.Compose(s.scene);
  const CellPos where = s.board.tilePos[100];  // a layer-2 tile under the upper layers
  int flip = 0;
  for (auto _ : state) {
    s.scene.firstPick = (flip ^= 1) ? 100 : 0;
    s.renderer.Compose(s.scene, BoardRenderer::TileRefreshRect(s.scene.geo, where, false));
    benchmark::DoNotOptimize(s.renderer.buffer().constBits());
  }
}
BENCHMARK(BM_RedrawTile)->Unit(benchmark::kMillisecond);

void BM_ChangeTexture1080p(benchmark::State& state) {
  const QImage tileset = Tileset();
  TileSheets sheets;
  for (auto _ : state) {
    sheets.ChangeTexture(tileset, kArea, SheetSettings{});
    benchmark::DoNotOptimize(sheets.light().constBits());
  }
}
BENCHMARK(BM_ChangeTexture1080p)->Unit(benchmark::kMillisecond);

void BM_Background1080p(benchmark::State& state) {
  const QImage photo = Photo(1600, 1200);
  Background background;
  for (auto _ : state) {
    background.SetPicture(photo, kArea, true);
    benchmark::DoNotOptimize(background.image().constBits());
  }
}
BENCHMARK(BM_Background1080p)->Unit(benchmark::kMillisecond);

// The chooser's preview of one 144-tile layout: the file read, its tiles and free tiles
// counted, and its miniature drawn.
void BM_LayoutPreview(benchmark::State& state) {
  Board board;
  PyramidBoard(board);
  LayoutMask mask;
  for (int t = 1; t <= board.tileCount; ++t) {
    const CellPos& p = board.tilePos[t];
    mask.bits[LayoutMask::Index(p.z, p.y - 1, p.x - 1)] = 1;
  }
  const auto file = std::filesystem::temp_directory_path() / "vemori-bench-preview.lay";
  WriteFileAtomic(file, FormatLayFile("Pyramid", mask));
  const QImage tile = MiniTile(QImage());
  const QImage back = PreviewBackground(QImage(), false);
  LayoutPreview preview;
  for (auto _ : state) {
    ReadLayoutPreview(file, preview);
    const QImage picture = DrawLayoutPreview(preview.cells, back, tile);
    benchmark::DoNotOptimize(picture.constBits());
    benchmark::DoNotOptimize(preview.freeTiles);
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_LayoutPreview)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vemori

int main(int argc, char** argv) {
  // Pictures need no screen; test discovery runs without the test environment, so default the
  // platform here too.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
