// Layout files: reading and writing ".lay", reading ".shp", the version message and the
// fallback, and damaged files.
#include "engine_fixture.h"
#include "settings/file_error.h"
#include "settings/text_file.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

class LayoutTest : public EngineTest {};

TEST_F(LayoutTest, LayRoundTripAndHeaders) {
  for (int columns : {18, 9}) {  // 144 tiles with eight rows, then 72
    const LayoutMask mask = Grid(columns, 8);
    const std::string text = FormatLayFile("Café", mask);
    EXPECT_EQ(text.rfind(columns == 18 ? "Vemori 3.0\r\n" : "Vemori 6.0\r\n", 0), 0u);
    EXPECT_NE(text.find("Caf\xE9\r\n"), std::string::npos);  // single-byte title
    folder.Write("Layouts/x.lay", text);
    const LayFile lay = ReadLayFile(folder.path() / "Layouts/x.lay");
    EXPECT_EQ(lay.title, "Café");
    EXPECT_EQ(lay.mask.bits, mask.bits);
  }
  // The editor's file part adds the extension and writes the same three lines.
  engine.layouts.mask = Grid(4, 1);
  engine.layouts.title = "Four";
  engine.SaveLayoutFile(folder.path() / "Layouts" / "Four");
  EXPECT_EQ(ReadFileBytes(folder.path() / "Layouts" / "Four.lay"), FormatLayFile("Four", Grid(4, 1)));
}

TEST_F(LayoutTest, ChoosingALayoutStartsAGame) {
  AddLayout("Traditional", Grid(8, 4));
  AddLayout("Small", Grid(4, 2), "Small one");
  engine.LoadLayout(2);
  EXPECT_EQ(engine.mode, smSolitaire);
  EXPECT_EQ(engine.boardNumber, 2);
  EXPECT_EQ(engine.board.tileCount, 8);
  EXPECT_EQ(engine.layouts.title, "Small one");
  // The last status text of the start wins only when the layout text is no longer revealing.
  EXPECT_EQ(engine.status.text, "Layout \u201CSmall one\u201D selected.");
  // During start-up a layout is only read.
  engine.startupPending = true;
  engine.mode = smNone;
  engine.LoadLayout(1);
  EXPECT_EQ(engine.mode, smNone);
  EXPECT_EQ(engine.layouts.mask.TileCount(), 32);
}

TEST_F(LayoutTest, OtherVersionShowsMessageAndPlaysTraditional) {
  AddLayout("Traditional", Grid(8, 4));
  folder.Write("Layouts/Future.lay", "Vemori 9.9\r\nFuture\r\n" + std::string(3400, '0') + "\r\n");
  engine.layouts.names.push_back("Future");
  engine.LoadLayout(2);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].rfind("You are trying to play a layout intended for use with Vemori 9.9\n", 0), 0u);
  EXPECT_EQ(engine.boardNumber, 1);
  EXPECT_EQ(engine.board.tileCount, 32);
  EXPECT_EQ(engine.mode, smSolitaire);
}

TEST_F(LayoutTest, BrokenFallbackEndsWithAnError) {
  folder.Write("Layouts/Traditional.lay", "Vemori 1.0\r\n");
  folder.Write("Layouts/Future.lay", "Vemori 9.9\r\n");
  engine.layouts.names = {"Traditional", "Future"};
  EXPECT_THROW(engine.LoadLayout(2), FileError);
  EXPECT_EQ(host.messages.size(), 2u);  // one version message each, no loop
}

TEST_F(LayoutTest, DamagedLayFilesAreRefusedAndTheGameGoesOn) {
  AddLayout("Traditional", Grid(8, 4));
  engine.LoadLayout(1);
  const Board running = engine.board;
  const std::string mask144 = FormatLayFile("t", Grid(18, 8)).substr(21, 3400);
  struct Case { const char* what; std::string file; };
  const Case cases[] = {
      {"short mask line", "Vemori 3.0\r\nt\r\n" + mask144.substr(0, 3000) + "\r\n"},
      {"other characters", "Vemori 3.0\r\nt\r\n" + std::string(3399, '0') + "2\r\n"},
      {"no mask line", "Vemori 3.0\r\nt\r\n"},
      {"no tiles", "Vemori 3.0\r\nt\r\n" + std::string(3400, '0') + "\r\n"},
      {"more than 144 tiles", "Vemori 3.0\r\nt\r\n" + std::string(3400, '1') + "\r\n"},
      {"odd tile count", "Vemori 6.0\r\nt\r\n1" + std::string(3399, '0') + "\r\n"},
  };
  for (const Case& c : cases) {
    folder.Write("Layouts/Bad.lay", c.file);
    EXPECT_THROW(engine.RunLayout(folder.path() / "Layouts/Bad.lay"), FileError) << c.what;
    EXPECT_EQ(engine.board.tilePos, running.tilePos) << c.what;
  }
  EXPECT_THROW(engine.RunLayout(folder.path() / "Layouts/Missing.lay"), FileError);
}

std::string ShpLine(int x, int y, int z) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "T01%02X%02X%02X", x, y, z);
  return buf;
}

TEST_F(LayoutTest, ShpFiles) {
  // 144 tiles: 12 x 12 on layer 1; the first line decodes 0A 03 01 to cell (12, 5, 2).
  std::string file = "T01" "0A" "03" "01" "  anything after\r\n";
  int n = 1;
  for (int y = 0; y < 12 && n < 144; ++y)
    for (int x = 0; x < 12 && n < 144; ++x, ++n) file += ShpLine(x * 2, (y % 9) * 2, y / 9) + "\r\n";
  folder.Write("Layouts/Shape.shp", file);
  engine.layouts.names = {"Shape.shp"};
  engine.LoadLayout(1);
  EXPECT_EQ(engine.layouts.mask.bits[LayoutMask::Index(2, 4, 11)], 1);
  EXPECT_EQ(engine.layouts.title, (folder.path() / "Layouts" / "Shape.shp").string());
  EXPECT_EQ(engine.mode, smSolitaire);

  const Board running = engine.board;
  std::vector<std::string> lines = SplitLines(file);
  struct Case { const char* what; std::string file; };
  auto join = [](std::vector<std::string> l) {
    std::string s;
    for (auto& x : l) s += x + "\r\n";
    return s;
  };
  auto with = [&](int i, std::string line) {
    auto l = lines;
    l[i] = line;
    return join(l);
  };
  const Case cases[] = {
      {"short line", with(5, "T01")},
      {"fewer lines", join(std::vector<std::string>(lines.begin(), lines.begin() + 100))},
      {"x beyond the box", with(7, ShpLine(33, 0, 0))},
      {"z beyond the box", with(7, ShpLine(0, 0, 5))},
      {"lower-case digit", with(7, "T010a0000")},
  };
  for (const Case& c : cases) {
    folder.Write("Layouts/Bad.shp", c.file);
    EXPECT_THROW(engine.RunShpLayout(folder.path() / "Layouts/Bad.shp"), FileError) << c.what;
    EXPECT_EQ(engine.board.tilePos, running.tilePos) << c.what;
  }
}

}  // namespace
}  // namespace vemori::test

namespace vemori::test {
namespace {

TEST_F(LayoutTest, NoGameStartsWithoutALayout) {
  engine.SetMode(ScreenMode::smWelcome);
  engine.layouts.mask = LayoutMask{};  // nothing could be read
  engine.StartSolitaire();
  engine.StartTwoPlayers();
  EXPECT_EQ(engine.mode, ScreenMode::smWelcome);
  EXPECT_EQ(host.errors.size(), 2u);
}

}  // namespace
}  // namespace vemori::test

namespace vemori::test {
namespace {

// A shape file of `tiles` tiles in one row band (x even, two rows a tile).
std::string ShpFile(int tiles) {
  std::string file;
  for (int i = 0; i < 144; ++i) {
    const int t = i < tiles ? i : tiles - 1;  // the rest repeat the last tile's place
    file += ShpLine((t % 16) * 2, (t / 16) * 2, 0) + "\r\n";
  }
  return file;
}

TEST_F(LayoutTest, AFailedChoiceLeavesTheChosenLayoutAsItWas) {
  AddLayout("Arena", Grid(8, 4));
  folder.Write("Layouts/Broken.lay", "Vemori 3.0\r\nt\r\n12\r\n");
  engine.layouts.names.push_back("Broken");
  engine.LoadLayout(1);
  const std::string path = engine.layouts.currentPath;
  const Board running = engine.board;
  EXPECT_THROW(engine.LoadLayout(2), FileError);
  EXPECT_EQ(engine.boardNumber, 1);
  EXPECT_EQ(engine.layouts.checked, 1);
  EXPECT_EQ(engine.layouts.currentPath, path);
  EXPECT_EQ(engine.board.tilePos, running.tilePos);
}

TEST_F(LayoutTest, ShapeLayoutsAsTheFirstLayoutAndWithOddTileCounts) {
  // The fallback for a layout of another version opens a shape file that stands first.
  folder.Write("Layouts/Ring.shp", ShpFile(40));
  AddLayout("Old", Grid(8, 4));
  engine.layouts.names = {"Ring.shp", "Old"};
  folder.Write("Layouts/Old.lay", "Vemori 9.9\r\nt\r\n" + std::string(3400, '0') + "\r\n");
  engine.LoadLayout(2);
  EXPECT_EQ(engine.boardNumber, 1);
  EXPECT_EQ(engine.layouts.currentPath, (folder.path() / "Layouts" / "Ring.shp").string());
  EXPECT_EQ(engine.board.tileCount, 40);

  // An odd number of places can never be cleared: refused like such a ".lay".
  folder.Write("Layouts/Odd.shp", ShpFile(41));
  const Board running = engine.board;
  EXPECT_THROW(engine.RunShpLayout(folder.path() / "Layouts/Odd.shp"), FileError);
  EXPECT_EQ(engine.board.tilePos, running.tilePos);
}

}  // namespace
}  // namespace vemori::test
