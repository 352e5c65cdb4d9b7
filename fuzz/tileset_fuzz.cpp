// Fuzz target: cutting the tile sheets from a tileset picture of any size and content, for any
// playing area and sheet settings. The first bytes give the sizes and settings, the rest the
// pixels.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "presentation/picture.h"
#include "presentation/tile_sheets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Labels are drawn with fonts, which need an application.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tileset_fuzz";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vemori;
  if (size < 9) return 0;
  auto u16 = [&](int at) { return data[at] | data[at + 1] << 8; };
  // Sides up to 600 pixels, with the masked tileset's size among them.
  const int width = u16(0) == 0xFFFF ? kMaskedTilesetSize.width() : u16(0) % 600 + 1;
  const int height = u16(2) == 0xFFFF ? kMaskedTilesetSize.height() : u16(2) % 600 + 1;
  const QSize area(u16(4) % 1400, u16(6) % 1100);
  const std::uint8_t flags = data[8];
  QImage picture = MakePicture(width, height);
  picture.fill(Qt::white);
  const std::size_t pixels = size - 9;
  for (int y = 0; y < height && pixels; ++y) {
    const std::size_t row = static_cast<std::size_t>(picture.bytesPerLine());
    for (std::size_t x = 0; x < static_cast<std::size_t>(3 * width); ++x)
      picture.scanLine(y)[x] = data[9 + (y * row + x) % pixels];
  }
  SheetSettings settings;
  settings.stretch = flags & 1;
  settings.keepRatio = flags & 2;
  settings.romanized = flags & 4;
  settings.gradient = flags & 8;
  TileSheets sheets;
  const bool cut = sheets.ChangeTexture(picture, area, settings);
  if (cut != (width >= kSheetColumns && height >= kSheetRows)) std::abort();
  if (cut && (sheets.tileWidth() < 2 || sheets.tileWidth() % 2 != 0 || sheets.tileHeight() < 2 ||
              sheets.normal().size() != QSize(sheets.cellSize().width() * kSheetColumns,
                                               sheets.cellSize().height() * kSheetRows)))
    std::abort();
  return 0;
}
