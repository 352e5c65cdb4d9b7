// Every layout that ships beside the program reads, is well formed and deals winnably.
#include <filesystem>

#include "engine_fixture.h"

namespace vemori::test {
namespace {

class ShippedLayouts : public EngineTest {};

// Checks each .lay and .shp file in the data folder's Layouts directory. There must be at least 24
// such files, including Traditional.lay. Other extensions are skipped and not counted.
TEST_F(ShippedLayouts, ReadWellFormedAndWinnable) {
  const std::filesystem::path dir = std::filesystem::path(VEMORI_DATA_DIR) / "Layouts";
  ASSERT_TRUE(std::filesystem::is_directory(dir));
  int files = 0;
  bool traditional = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const auto path = entry.path();
    const std::string name = path.filename().string();
    LayoutMask mask;
    if (path.extension() == ".lay") {
      const LayFile lay = ReadLayFile(path);
      ASSERT_TRUE(IsKnownLayHeader(lay.header)) << name;
      // The two sides must match: a "Vemori 3.0" header must go with exactly 144 tiles, and any
      // other header with a different count.
      EXPECT_EQ(lay.header == "Vemori 3.0", lay.mask.TileCount() == 144) << name;
      EXPECT_FALSE(lay.title.empty()) << name;
      mask = lay.mask;
      traditional |= name == "Traditional.lay";
    } else if (path.extension() == ".shp") {
      mask = ReadShpFile(path);
    } else {
      continue;
    }
    ++files;
    const int n = mask.TileCount();
    // Tiles are taken in pairs of pairs, so the count must be a positive multiple of 4, up to 144.
    EXPECT_TRUE(n > 0 && n <= 144 && n % 4 == 0) << name << " has " << n << " tiles";
    // Answers false outside 5 layers, 20 rows and 34 columns, so neighbour checks at the edges
    // read no bit out of range.
    auto at = [&](int l, int r, int c) {
      return l >= 1 && l <= 5 && r >= 0 && r < 20 && c >= 0 && c < 34 &&
             mask.bits[LayoutMask::Index(l, r, c)];
    };
    for (int l = 1; l <= 5; ++l)
      for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 34; ++c) {
          if (!at(l, r, c)) continue;
          // A top-left cell in the last column (33) or the last row (19) fails.
          EXPECT_TRUE(c <= 32 && r <= 18) << name << ": tile leaves the box at " << c << "," << r;
          bool rests = l == 1;
          for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
              if ((dr || dc) && at(l, r + dr, c + dc))
                ADD_FAILURE() << name << ": overlapping tiles at layer " << l << " " << c << "," << r;
              // A tile above layer 1 rests when any top-left cell lies within one row and one
              // column of it on the layer below, including the cell directly beneath.
              rests |= at(l - 1, r + dr, c + dc);
            }
          EXPECT_TRUE(rests) << name << ": tile in the air at layer " << l << " " << c << "," << r;
        }
    Start(mask, 17, true);
    // Dealing with seed 17 must give a deal order that covers all n tiles.
    EXPECT_EQ(static_cast<int>(engine.dealOrder.size()), n) << name << " has no complete peel";
  }
  EXPECT_GE(files, 24);
  EXPECT_TRUE(traditional);
}

}  // namespace
}  // namespace vemori::test
