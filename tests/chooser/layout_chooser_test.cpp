// The layout chooser: previews of layout files, the favourites and the Layout menu's filter.
#include "chooser/layout_chooser.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "settings/favourites.h"
#include "settings/file_error.h"
#include "settings/text_file.h"

namespace vemori::test {
namespace {

// Three files, three readers: a .lay file gives its title and counts, a .shp file has no title and
// shows its full path instead, and a .lay file whose header names a later version still yields its
// title but no tiles at all.
TEST(LayoutPreviewTest, CountsTilesAndFreeTilesOfLayAndShpFiles) {
  TempFolder folder;
  // Two tiles side by side and one on top of them: only the top one is free.
  const LayoutMask bridge = MaskFromPicture({{"#.#"}, {".#"}});
  folder.Write("Bridge.lay", FormatLayFile("The Bridge", bridge));
  std::string shp;
  // A 16-by-9 grid of 144 tiles, two cells apart so that each tile touches its neighbours; only
  // the two ends of each row of 16 have an open side, so 9 × 2 = 18 tiles are free.
  for (int i = 0; i < 144; ++i) {
    char line[16];
    std::snprintf(line, sizeof line, "abc%02X%02X00xyz\r\n", (i % 16) * 2, (i / 16) * 2);
    shp += line;
  }
  folder.Write("Grid.shp", shp);
  folder.Write("Old.lay", "Vemori 9.9\r\nFrom the future\r\n1111\r\n");

  const struct {
    const char* file;
    int tiles, freeTiles;
    std::string title;
  } cases[] = {
      {"Bridge.lay", 3, 1, "The Bridge"},
      {"Grid.shp", 144, 18, (folder.path() / "Grid.shp").string()},
      {"Old.lay", 0, 0, "From the future"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    LayoutPreview p;
    // The same preview object `p` is not reused across cases: a fresh one per file keeps one case
    // from leaking into the next.
    ReadLayoutPreview(folder.path() / c.file, p);
    EXPECT_EQ(p.tiles, c.tiles);
    EXPECT_EQ(p.freeTiles, c.freeTiles);
    EXPECT_EQ(p.title, c.title);
  }
  LayoutPreview p;
  ReadLayoutPreview(folder.path() / "Bridge.lay", p);
  // Cells are read back 1-based: the top tile sits over column 2 on layer 2, and column 2 of layer
  // 1 is the gap between the two lower tiles.
  EXPECT_EQ(p.cells.Get(2, 1, 2), 1);
  EXPECT_EQ(p.cells.Get(1, 1, 1), 1);
  EXPECT_EQ(p.cells.Get(2, 1, 1), 0);
}

TEST(LayoutPreviewTest, AnUnreadableFileLeavesAnEmptyPreviewAndAnError) {
  TempFolder folder;
  folder.Write("Short.lay", "Vemori 6.0\r\nShort\r\n0101\r\n");
  // The preview is filled first so the test can see that a failed read empties it instead of
  // leaving the previous layout behind.
  LayoutPreview p = PreviewOfMask(MaskFromPicture({{"#.#"}}), "Previous");
  for (const char* file : {"Short.lay", "Missing.lay"}) {
    SCOPED_TRACE(file);
    EXPECT_THROW(ReadLayoutPreview(folder.path() / file, p), FileError);
    EXPECT_EQ(p.tiles, 0);
    EXPECT_EQ(p.cells.Get(1, 1, 1), 0);
    EXPECT_TRUE(p.title.empty());
  }
}

// Names are kept in order without regard to letter case ("castle" falls between "Butterfly" and "N
// for Pelune"), a second "Arena" adds nothing, and removing an absent name changes nothing; the
// file holds one name per line, each ended by CR LF.
TEST(FavouritesTest, DroppedNamesStaySortedAndOnceAndTheFileKeepsThem) {
  std::vector<std::string> fave = {"Arena", "N for Pelune", "Traditional"};
  AddFavourite(fave, "Arena");
  AddFavourite(fave, "castle");
  AddFavourite(fave, "Butterfly");
  AddFavourite(fave, "Arena");
  EXPECT_EQ(fave, (std::vector<std::string>{"Arena", "Butterfly", "castle", "N for Pelune", "Traditional"}));
  RemoveFavourite(fave, "N for Pelune");
  RemoveFavourite(fave, "Not there");
  EXPECT_EQ(fave, (std::vector<std::string>{"Arena", "Butterfly", "castle", "Traditional"}));

  TempFolder folder;
  const auto file = folder.path() / kFavouritesFile;
  SaveFavourites(file, fave);
  EXPECT_EQ(ReadFileBytes(file), "Arena\r\nButterfly\r\ncastle\r\nTraditional\r\n");
  EXPECT_EQ(LoadFavourites(file), fave);
}

// `current` is 1-based and 0 means no layout: with the filter on, the list shows the favourites
// plus the current layout, so current 2 adds "Bridge", current 1 adds nothing new because "Arena"
// is already a favourite, and "Gone" matches no name.
TEST(ShowLayoutsTest, FavouritesOnlyShowsTheFavouritesAndTheCurrentLayout) {
  const std::vector<std::string> names = {"Arena", "Bridge", "Castle", "Pagoda.shp"};
  const std::vector<std::string> fave = {"Arena", "Pagoda.shp", "Gone"};
  const struct {
    bool only;
    int current;
    std::vector<bool> visible;
  } cases[] = {
      {false, 2, {true, true, true, true}},
      {true, 0, {true, false, false, true}},
      {true, 2, {true, true, false, true}},
      {true, 1, {true, false, false, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(VisibleLayouts(names, fave, c.only, c.current), c.visible);
}

// The extension is part of the name being sorted, so "Pagoda.shp" sorts among the names that have
// none.
TEST(LayoutListTest, SortsWithoutRegardToLetterCase) {
  EXPECT_EQ(SortedNames({"pyramid", "Arena", "Pagoda.shp", "castle", "Bridge"}),
            (std::vector<std::string>{"Arena", "Bridge", "castle", "Pagoda.shp", "pyramid"}));
}

}  // namespace
}  // namespace vemori::test
