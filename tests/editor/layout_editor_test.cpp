// The layout editor: placing and removing tiles, moving the layout, the counters, saving and
// leaving without saving.
#include "editor/layout_editor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "chooser/layout_chooser.h"
#include "engine_fixture.h"
#include "settings/file_error.h"
#include "settings/text_file.h"

namespace vemori::test {
namespace {

using enum ScreenMode;
using Picture = std::vector<std::vector<std::string>>;

// Binary mode returns the bytes exactly as stored, CR LF included, so a file can be compared byte
// for byte before and after.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class EditorTest : public EngineTest {
 public:
  // Opens the editor on `picture` as the current layout.
  void Edit(const Picture& picture) {
    // Passing true to OpenEditor edits the current layout; the title is set to a known value so
    // tests can tell whether saving replaced it.
    engine.layouts.mask = MaskFromPicture(picture);
    engine.layouts.title = "Before";
    OpenEditor(engine, true);
  }
  // A point inside the place WhatAdd offers for cell (x, y, z) and no other.
  std::pair<int, int> PlacePoint(int x, int y, int z) const {
    // CoordX and CoordY take a zero-based cell and layer, hence the minus ones; the 10-pixel
    // offset lands inside the tile face instead of on its edge.
    return {CoordX(engine.geo, x - 1, z - 1) + 10, CoordY(engine.geo, y - 1, z - 1) + 10};
  }
  int TileAt(int x, int y, int z) const { return engine.board.cells.Get(x, y, z); }
};

// In these pictures the "#" on the fifth row puts one tile at (5, 5, 1); a tile covers a
// two-by-two block of cells, so a neighbour one cell away overlaps it, while two cells away or
// half a tile lower does not.
TEST_F(EditorTest, PlacesTilesWhereTheirFootprintIsFreeAndTheyRestOnALowerLayer) {
  const struct {
    const char* what;
    Picture before;
    CellPos cell;
    bool placed;
  } cases[] = {
      {"empty board", {{}}, {5, 5, 1}, true},
      {"beside a tile, two cells apart", {{"....", "....", "....", "....", "....#"}}, {7, 5, 1}, true},
      {"half a tile lower beside it", {{"....", "....", "....", "....", "....#"}}, {7, 6, 1}, true},
      {"one cell apart overlaps", {{"....", "....", "....", "....", "....#"}}, {6, 5, 1}, false},
      {"one row apart overlaps", {{"....", "....", "....", "....", "....#"}}, {5, 6, 1}, false},
      {"on top of a tile", {{"....", "....", "....", "....", "....#"}}, {5, 5, 2}, true},
      {"half a tile off a lower tile", {{"....", "....", "....", "....", "....#"}}, {6, 6, 2}, true},
      {"nothing below on layer 1", {{"#"}}, {5, 5, 2}, false},
      {"last column and row", {{}}, {34, 20, 1}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Edit(c.before);
    const int before = CountEditor(engine).tiles;
    EXPECT_EQ(PlaceEditorTile(engine, c.cell), c.placed);
    EXPECT_EQ(TileAt(c.cell.x, c.cell.y, c.cell.z) != 0, c.placed);
    // The mask index takes the layer as given but the row and column less one.
    EXPECT_EQ(engine.layouts.mask.bits[LayoutMask::Index(c.cell.z, c.cell.y - 1, c.cell.x - 1)] != 0,
              c.placed);
    EXPECT_EQ(CountEditor(engine).tiles, before + (c.placed ? 1 : 0));
  }
}

// The left click places a tile where WhatAdd offers one; at (20, 10) nothing lies beneath layer 2,
// so the tile goes onto layer 1 at the offered cell instead.
TEST_F(EditorTest, TheClickPlacesATileWhereThePointerShowsAPlace) {
  Edit({{"....", "....", "....", "....", "....#"}});
  // Over the lower tile the second layer is offered; far from it only the first.
  auto [ax, ay] = PlacePoint(5, 5, 2);
  EXPECT_TRUE(EditorClick(engine, MouseButton::Left, ax, ay));
  EXPECT_NE(TileAt(5, 5, 2), 0);
  auto [bx, by] = PlacePoint(20, 10, 2);
  const CellPos offered = WhatAdd(engine.board, engine.geo, bx, by);
  EXPECT_EQ(offered.z, 1);
  EXPECT_TRUE(EditorClick(engine, MouseButton::Left, bx, by));
  EXPECT_EQ(TileAt(20, 10, 2), 0);
  EXPECT_NE(TileAt(offered.x, offered.y, 1), 0);
  EXPECT_EQ(CountEditor(engine).tiles, 3);
  // The right button takes the top tile away again.
  const int top = TileAt(5, 5, 2);
  // tilePos gives the cell of a tile number; the click point is 20 pixels into that tile's face,
  // so the right button hits this tile and no other.
  const CellPos p = engine.board.tilePos[top];
  EXPECT_TRUE(EditorClick(engine, MouseButton::Right, CoordX(engine.geo, p.x - 1, p.z - 1) + 20,
                          CoordY(engine.geo, p.y - 1, p.z - 1) + 20));
  EXPECT_EQ(TileAt(5, 5, 2), 0);
}

// Layer 1 holds tiles at (5, 5) and (7, 5), and the layer-2 tile at (6, 5) bridges both; only the
// bridge is uncovered, so only it can be taken away, which leaves 2 tiles in the mask.
TEST_F(EditorTest, RemovesOnlyTilesThatNothingCovers) {
  const Picture stack = {{"....", "....", "....", "....", "....#.#"}, {"....", "....", "....", "....", ".....#"}};
  const struct {
    const char* what;
    CellPos cell;
    bool removed;
  } cases[] = {
      {"left tile under the bridge", {5, 5, 1}, false},
      {"right tile under the bridge", {7, 5, 1}, false},
      {"the bridge itself", {6, 5, 2}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Edit(stack);
    const int t = TileAt(c.cell.x, c.cell.y, c.cell.z);
    ASSERT_NE(t, 0);
    EXPECT_EQ(RemoveEditorTileNumber(engine, t), c.removed);
    EXPECT_EQ(TileAt(c.cell.x, c.cell.y, c.cell.z) == 0, c.removed);
    EXPECT_EQ(engine.layouts.mask.TileCount(), c.removed ? 2 : 3);
  }
}

TEST_F(EditorTest, StopsAt144TilesAndReusesTheLowestFreeNumber) {
  // False opens an empty layout titled "New Layout".
  OpenEditor(engine, false);
  EXPECT_EQ(engine.layouts.title, "New Layout");
  int placed = 0;
  // Rows of 17 cells two apart: 8 full rows give 136 tiles and the ninth stops at 8 more, giving
  // 144. The two ends of every row are free, so 9 × 2 = 18. The bound of 150 only keeps the loop
  // finite if the editor did not stop at 144.
  for (int y = 1; y <= 19 && placed < 150; y += 2)
    for (int x = 1; x <= 33 && placed < 150; x += 2) placed += PlaceEditorTile(engine, {x, y, 1});
  EXPECT_EQ(placed, 144);
  EXPECT_EQ(engine.editor.tilesToPlace, 0);
  EXPECT_EQ(CountEditor(engine), (EditorCounters{144, 18, 0}));
  // This cell is still empty, so the refusal comes from the 144-tile limit alone.
  EXPECT_FALSE(PlaceEditorTile(engine, {33, 19, 1}));
  // A removed tile's number goes to the next tile placed.
  ASSERT_TRUE(RemoveEditorTileNumber(engine, 7));
  EXPECT_EQ(CountEditor(engine).needed, 1);
  // (12, 1, 2) rests on the tiles at (11, 1) and (13, 1); it takes number 7, the lowest number
  // that is not in use.
  ASSERT_TRUE(PlaceEditorTile(engine, {12, 1, 2}));
  EXPECT_EQ(TileAt(12, 1, 2), 7);
}

// A move shifts every tile by one cell; if any tile would pass column 1 or 33 or row 1 or 19,
// nothing moves. Tile 2, on layer 2, checks that the upper layers move too.
TEST_F(EditorTest, MovesTheLayoutUnlessATileWouldLeaveTheBox) {
  const struct {
    MoveDirection d;
    CellPos tile;
    bool moved;
    CellPos after;
  } cases[] = {
      {MoveDirection::Left, {1, 5, 1}, false, {1, 5, 1}},
      {MoveDirection::Left, {2, 5, 1}, true, {1, 5, 1}},
      {MoveDirection::Right, {32, 5, 1}, true, {33, 5, 1}},
      {MoveDirection::Right, {33, 5, 1}, false, {33, 5, 1}},
      {MoveDirection::Up, {5, 1, 1}, false, {5, 1, 1}},
      {MoveDirection::Up, {5, 2, 1}, true, {5, 1, 1}},
      {MoveDirection::Down, {5, 18, 1}, true, {5, 19, 1}},
      {MoveDirection::Down, {5, 19, 1}, false, {5, 19, 1}},
  };
  for (const auto& c : cases) {
    // Direction and position together give each case its own trace label.
    SCOPED_TRACE(static_cast<int>(c.d) * 100 + c.tile.x + c.tile.y);
    OpenEditor(engine, false);
    // A second tile on another layer moves with it.
    ASSERT_TRUE(PlaceEditorTile(engine, {10, 10, 1}));
    ASSERT_TRUE(PlaceEditorTile(engine, {10, 10, 2}));
    ASSERT_TRUE(PlaceEditorTile(engine, c.tile));
    EXPECT_EQ(MoveLayout(engine, c.d), c.moved);
    EXPECT_NE(TileAt(c.after.x, c.after.y, c.after.z), 0);
    const int dx = c.after.x - c.tile.x, dy = c.after.y - c.tile.y;
    EXPECT_NE(TileAt(10 + dx, 10 + dy, 2), 0);
    EXPECT_EQ(engine.layouts.mask.TileCount(), 3);
    EXPECT_EQ(engine.layouts.mask.bits[LayoutMask::Index(2, 9 + dy, 9 + dx)], 1);
    EXPECT_EQ(engine.board.tilePos[2], (CellPos{10 + dx, 10 + dy, 2}));
  }
}

// Six tiles fail the multiple-of-four rule; four stacked tiles, or none at all, pass the count but
// are called not playable.
TEST_F(EditorTest, RefusesToSaveUnfinishedOrUnplayableLayouts) {
  const struct {
    const char* what;
    Picture layout;
    const char* message;
  } cases[] = {
      {"six tiles", {{"#.#.#.#.#.#"}}, "multiple of 4"},
      {"four tiles in one stack", {{"#"}, {"#"}, {"#"}, {"#"}}, "not playable"},
      {"nothing at all", {{}}, "not playable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.messages.clear();
    Edit(c.layout);
    // One file answer is queued for a save dialog; it still being there afterwards shows that a
    // refused save opens no dialog.
    host.files.push_back((folder.path() / "Layouts" / "Mine.lay").string());
    EXPECT_EQ(SaveEditedLayout(engine, EditorSave::SaveAs, "Mine"), SaveOutcome::Refused);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find(c.message), std::string::npos) << host.messages[0];
    if (std::string(c.message) == "multiple of 4") {
      EXPECT_NE(host.messages[0].find("The \"Tiles left\" indicator"), std::string::npos);
    }
    EXPECT_EQ(host.files.size(), 1u);  // no dialog
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Layouts" / "Mine.lay"));
    EXPECT_EQ(engine.mode, smEditor);
    host.files.clear();
  }
}

// A file chosen in another folder is saved into the program's Layouts folder; ":" and "*" become
// "_", the extension is written in lower case, and a line break in the title becomes two spaces.
TEST_F(EditorTest, SaveAsWritesAFileTheGameReadsBackAndListsTheLayout) {
  AddLayout("Alpha", Grid(2, 1));
  Edit({{"#.#.#.#"}});
  // A name from another folder with characters no file name takes.
  host.files.push_back("/elsewhere/My: new*layout.LAY");
  ASSERT_EQ(SaveEditedLayout(engine, EditorSave::SaveAs, "Line one\r\nline two"), SaveOutcome::Saved);
  const auto file = folder.path() / "Layouts" / "My_ new_layout.lay";
  ASSERT_TRUE(std::filesystem::exists(file));
  const LayFile back = ReadLayFile(file);
  EXPECT_EQ(back.header, "Vemori 6.0");
  EXPECT_EQ(back.title, "Line one  line two");
  EXPECT_EQ(back.mask.bits, MaskFromPicture({{"#.#.#.#"}}).bits);
  EXPECT_EQ(engine.layouts.names.back(), "My_ new_layout");
  // The saved layout becomes layout 2 and the checked one; the mode is smNone until
  // PlaySavedLayout starts a game of 4 tiles.
  EXPECT_EQ(engine.boardNumber, 2);
  EXPECT_EQ(engine.layouts.checked, 2);
  EXPECT_EQ(engine.mode, smNone);
  PlaySavedLayout(engine);
  EXPECT_EQ(engine.mode, smSolitaire);
  EXPECT_EQ(engine.board.tileCount, 4);
}

// The three buttons in turn on one layout: Save, Try it, and Save as.
TEST_F(EditorTest, SaveKeepsTheFileTryItWritesTemporaryAndACancelledDialogStays) {
  AddLayout("Alpha", Grid(2, 1));
  engine.LoadLayout(1);
  const auto alpha = folder.path() / "Layouts" / "Alpha.lay";

  // "Save" writes over the layout's own file without a question.
  OpenEditor(engine, true);
  ASSERT_TRUE(PlaceEditorTile(engine, {9, 1, 1}));
  ASSERT_TRUE(PlaceEditorTile(engine, {11, 1, 1}));
  ASSERT_EQ(SaveEditedLayout(engine, EditorSave::Save, "Alpha"), SaveOutcome::Saved);
  EXPECT_EQ(ReadLayFile(alpha).mask.TileCount(), 4);
  EXPECT_EQ(engine.layouts.names.size(), 1u);
  EXPECT_TRUE(host.questions.empty());

  // "Try it" always writes Temporary.lay and says so.
  OpenEditor(engine, true);
  ASSERT_EQ(SaveEditedLayout(engine, EditorSave::TryIt, "Alpha"), SaveOutcome::Saved);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "Layouts" / "Temporary.lay"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("\"Temporary.lay\""), std::string::npos);
  EXPECT_EQ(engine.layouts.names.back(), "Temporary");

  // "Save as..." onto an existing file asks first; No and a cancelled dialog stay in the editor.
  OpenEditor(engine, true);
  host.files.push_back(alpha.string());
  host.answers.push_back(false);
  // No to the overwrite question cancels the save; the next call finds no queued file, so the
  // dialog itself is cancelled and no second question is asked.
  EXPECT_EQ(SaveEditedLayout(engine, EditorSave::SaveAs, "X"), SaveOutcome::Cancelled);
  EXPECT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(SaveEditedLayout(engine, EditorSave::SaveAs, "X"), SaveOutcome::Cancelled);
  EXPECT_EQ(engine.mode, smEditor);
  // Neither cancelled save touched the existing file, whose title is still "Alpha".
  EXPECT_EQ(ReadLayFile(alpha).title, "Alpha");
}

// A .shp layout cannot be saved in place, so Save goes through the file dialog, the chosen name
// gains ".lay", and the .shp file is left byte for byte as it was.
TEST_F(EditorTest, SaveOfAShapeLayoutAsksForANewName) {
  std::string shp;
  for (int i = 0; i < 144; ++i) {
    char line[16];
    std::snprintf(line, sizeof line, "000%02X%02X00\r\n", (i % 16) * 2, (i / 16) * 2);
    shp += line;
  }
  folder.Write("Layouts/Shape.shp", shp);
  engine.layouts.names = {"Shape.shp"};
  engine.LoadLayout(1);
  OpenEditor(engine, true);
  EXPECT_FALSE(engine.editor.canSaveInPlace);
  host.files.push_back((folder.path() / "Layouts" / "Shaped").string());
  ASSERT_EQ(SaveEditedLayout(engine, EditorSave::Save, "Shaped"), SaveOutcome::Saved);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "Layouts" / "Shaped.lay"));
  EXPECT_EQ(ReadAll(folder.path() / "Layouts" / "Shape.shp"), shp);
}

// Leaving the editor rereads the file: the edits are dropped, the file is unchanged, and the board
// number goes back from the old game's level to layout 2.
TEST_F(EditorTest, ExitDropsTheEditsAndPlaysThePreviousLayoutAgain) {
  AddLayout("Alpha", Grid(2, 1));
  AddLayout("Beta", Grid(4, 1));
  engine.LoadLayout(2);
  const auto beta = folder.path() / "Layouts" / "Beta.lay";
  const std::string bytes = ReadAll(beta);
  // The editor was opened after another game, whose level is the board number.
  engine.boardNumber = 1010;
  OpenEditor(engine, true);
  ASSERT_TRUE(PlaceEditorTile(engine, {1, 5, 1}));
  ASSERT_TRUE(MoveLayout(engine, MoveDirection::Right));
  ExitEditor(engine);
  EXPECT_EQ(ReadAll(beta), bytes);
  EXPECT_EQ(engine.mode, smSolitaire);
  EXPECT_EQ(engine.boardNumber, 2);
  EXPECT_EQ(engine.layouts.mask.bits, Grid(4, 1).bits);
  EXPECT_EQ(engine.board.tileCount, 4);
}

TEST_F(EditorTest, ExitWithAnUnreadableLayoutKeepsTheOldShapeAndShowsTheWelcomeScreen) {
  AddLayout("Alpha", Grid(2, 1));
  engine.LoadLayout(1);
  OpenEditor(engine, true);
  ASSERT_TRUE(PlaceEditorTile(engine, {1, 5, 1}));
  // The layout file is damaged while the editor is open, so reading it back on exit fails.
  folder.Write("Layouts/Alpha.lay", "Vemori 6.0\r\nAlpha\r\n0101\r\n");
  EXPECT_THROW(ExitEditor(engine), FileError);
  EXPECT_EQ(engine.mode, smWelcome);
  // The mask keeps the shape from before editing, without the tile just placed.
  EXPECT_EQ(engine.layouts.mask.bits, Grid(2, 1).bits);
}

// Folders written with either kind of separator are dropped; [ ] = ; < > | ? * " : become "_";
// spaces and leading dots are trimmed; the extension becomes ".lay"; a name left empty becomes
// "New Layout".
TEST(LayoutNames, FileNamesAndTitlesThatTheFilesCanHold) {
  const struct {
    const char* chosen;
    const char* file;
  } names[] = {
      {"/home/me/Layouts/Castle.lay", "Castle.lay"},
      {"C:\\Games\\Layouts\\Tower", "Tower.lay"},
      {"Odd [name]=x;y.LAY", "Odd _name__x_y.lay"},
      {"a<b>c|d?e*f\"g:h", "a_b_c_d_e_f_g_h.lay"},
      {"  ..hidden  ", "hidden.lay"},
      {".lay", "New Layout.lay"},
  };
  for (const auto& n : names) EXPECT_EQ(SafeLayoutFileName(n.chosen), n.file) << n.chosen;
  EXPECT_EQ(CleanLayoutTitle("Tab\there"), "Tab here");
  EXPECT_EQ(CleanLayoutTitle(std::string(60, 'x')), std::string(50, 'x'));
  // Fifty characters, not fifty bytes.
  std::string accents;
  // Each "é" is two bytes in UTF-8, so the 50 characters kept take 100 bytes.
  for (int i = 0; i < 55; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(CleanLayoutTitle(accents).size(), 100u);
}

// For the shipped layouts, the chooser's preview and the editor's counters must agree on the tiles
// and on the free tiles.
TEST_F(EditorTest, FreeTilesOfThePreviewMatchTheEditorsCounter) {
  for (const char* name : {"Traditional", "Pyramid", "Spiral", "Fortress"}) {
    SCOPED_TRACE(name);
    const auto file = std::filesystem::path(VEMORI_DATA_DIR) / "Layouts" / (std::string(name) + ".lay");
    LayoutPreview preview;
    ReadLayoutPreview(file, preview);
    engine.layouts.mask = ReadLayFile(file).mask;
    OpenEditor(engine, true);
    const EditorCounters counters = CountEditor(engine);
    EXPECT_EQ(preview.tiles, counters.tiles);
    EXPECT_EQ(preview.freeTiles, counters.freeTiles);
    EXPECT_GT(preview.freeTiles, 1);
    ExitEditor(engine);
  }
}

}  // namespace
}  // namespace vemori::test
