// The layout editor and the layout chooser in the window: a layout built with the mouse and
// tried, the chooser's favourites, a damaged layout in the chooser, and the extended chooser
// over many layouts.
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <fstream>

#include "chooser/ui/choose_layout.h"
#include "editor/ui/editor_panel.h"
#include "settings/favourites.h"
#include "settings/text_file.h"
#include "window_fixture.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

// Runs `command` while message boxes are closed as soon as they open.
template <typename F>
void AnsweringMessages(F command) {
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  closer.start(20);
  command();
  closer.stop();
}

class EditorWindowTest : public WindowTest {
 protected:
  // A point of the playing area where the editor offers cell `cell`.
  QPoint PlacePoint(const CellPos& cell) {
    const Engine& e = window_->engine();
    const int X = CoordX(e.geo, cell.x - 1, cell.z - 1), Y = CoordY(e.geo, cell.y - 1, cell.z - 1);
    for (int py = Y; py < Y + 35; ++py)
      for (int px = X - 6; px < X + 24; ++px)
        if (WhatAdd(e.board, e.geo, px, py) == cell) return {px, py};
    ADD_FAILURE() << "no place for " << cell.x << "," << cell.y << "," << cell.z;
    return {};
  }
  void ClickAt(Qt::MouseButton button, QPoint p) {
    QTest::mouseMove(window_->playArea(), p);
    QTest::mouseClick(window_->playArea(), button, {}, p);
  }
  void Trigger(const char* name) {
    QAction* a = window_->action(name);
    ASSERT_NE(a, nullptr) << name;
    ASSERT_TRUE(a->isEnabled()) << name;
    a->trigger();
  }
};

TEST_F(EditorWindowTest, AFourTileLayoutBuiltWithTheMouseIsPlayedByTryIt) {
  TVemori& w = Open();
  Engine& e = w.engine();
  Trigger("CreateLayout1");
  ASSERT_EQ(e.mode, smEditor);
  EXPECT_TRUE(w.findChild<QMenuBar*>("VO")->isHidden());
  EXPECT_FALSE(w.findChild<QMenuBar*>("EditorMenu")->isHidden());
  EXPECT_TRUE(w.findChild<QToolBar*>("Tools")->isHidden());
  EXPECT_FALSE(w.findChild<QToolBar*>("EditorBar")->isHidden());
  EXPECT_FALSE(w.action("Saveandexit1")->isEnabled());
  EXPECT_FALSE(w.action("NewGame")->isEnabled());
  EXPECT_EQ(w.editorPanel()->layoutName(), "New Layout");

  for (int x : {5, 7, 9, 11, 13}) ClickAt(Qt::LeftButton, PlacePoint({x, 6, 1}));
  // The pointer shows where the next tile would go.
  const QPoint over = PlacePoint({6, 6, 2});
  QTest::mouseMove(w.playArea(), over);
  EXPECT_NE(e.board.cells.Get(13, 6, 1), 0);
  EXPECT_EQ(w.editorPanel()->tilesText(), "5");
  EXPECT_EQ(w.editorPanel()->neededText(), "3");
  // The right button takes the fifth tile away.
  const CellPos last = e.board.tilePos[e.board.cells.Get(13, 6, 1)];
  ClickAt(Qt::RightButton, {CoordX(e.geo, last.x - 1, 0) + e.geo.tileWidth / 2,
                            CoordY(e.geo, last.y - 1, 0) + e.geo.tileHeight / 2});
  EXPECT_EQ(e.board.cells.Get(13, 6, 1), 0);
  EXPECT_EQ(w.editorPanel()->tilesText(), "4");
  EXPECT_EQ(w.editorPanel()->freeTilesText(), "2");
  EXPECT_EQ(w.editorPanel()->neededText(), "0");
  w.editorPanel()->SetLayoutName("Four in a row");

  AnsweringMessages([&] { Trigger("Tryit1"); });
  EXPECT_EQ(e.mode, smSolitaire);
  EXPECT_EQ(e.board.tileCount, 4);
  const auto file = folder_.path() / "Layouts" / "Temporary.lay";
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(ReadLayFile(file).title, "Four in a row");
  EXPECT_EQ(e.layouts.names[static_cast<std::size_t>(e.boardNumber - 1)], "Temporary");
  QAction* item = w.action("Layout" + std::to_string(e.boardNumber));
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isChecked());
  EXPECT_FALSE(w.findChild<QToolBar*>("Tools")->isHidden());
  EXPECT_TRUE(w.findChild<QToolBar*>("EditorBar")->isHidden());
  EXPECT_TRUE(w.action("NewGame")->isEnabled());
  EXPECT_FALSE(w.action("Movetoleft1")->isEnabled());
  // The layout is played like any other: a free pair leaves the board.
  auto [a, b] = FreePair();
  ASSERT_NE(a, 0);
  ClickTile(a);
  ClickTile(b);
  EXPECT_EQ(e.board.tilesLeft, 2);
}

TEST_F(EditorWindowTest, ExitLeavesTheLayoutFileAndPlaysItAgain) {
  TVemori& w = Open();
  Engine& e = w.engine();
  const int pyramid = e.LayoutIndex("Pyramid");
  ASSERT_GT(pyramid, 0);
  w.action("Layout" + std::to_string(pyramid))->trigger();
  const auto file = folder_.path() / "Layouts" / "Pyramid.lay";
  const std::string before = ReadFileBytes(file);
  Trigger("Editlayout1");
  ASSERT_EQ(e.mode, smEditor);
  EXPECT_TRUE(w.action("Saveandexit1")->isEnabled());
  Trigger("Movetobottom1");
  Trigger("Cancel2");
  EXPECT_EQ(ReadFileBytes(file), before);
  EXPECT_EQ(e.mode, smSolitaire);
  EXPECT_EQ(e.boardNumber, pyramid);
  EXPECT_EQ(e.layouts.mask.bits, ReadLayFile(file).mask.bits);
}

TEST_F(EditorWindowTest, TheChooserPlaysALayoutAndKeepsTheFavourites) {
  std::filesystem::create_directories(folder_.path() / "Layouts");
  std::ofstream(folder_.path() / "Layouts" / "Broken.lay", std::ios::binary) << "Vemori 6.0\r\nBroken\r\n0101\r\n";
  TVemori& w = Open();
  Engine& e = w.engine();
  const std::string broken = ReadFileBytes(folder_.path() / "Layouts" / "Broken.lay");
  bool checked = false;
  w.answerChooser = [&](TChooseLayout& chooser) {
    // A damaged layout: one error box, an empty preview, and the chooser goes on.
    AnsweringMessages([&] { chooser.SelectLayout("Broken"); });
    EXPECT_EQ(chooser.preview().tiles, 0);
    chooser.SelectLayout("Pyramid");
    EXPECT_EQ(chooser.preview().tiles, 144);
    EXPECT_EQ(chooser.previewPicture().size(), QSize(206, 138));
    // Off: the preview stands on purple.
    EXPECT_FALSE(chooser.backgroundBox()->isChecked());
    EXPECT_EQ(chooser.previewPicture().pixel(1, 1), 0xFF800080u);
    chooser.DropOnFavourites("Pyramid");
    chooser.DropOnFavourites("Pyramid");
    chooser.DropOnLayouts("Arena");
    chooser.PlayLayout("Pyramid");
    checked = true;
  };
  AnsweringMessages([&] { Trigger("SelectLayout1"); });
  ASSERT_TRUE(checked);
  EXPECT_EQ(ReadFileBytes(folder_.path() / kFavouritesFile), "N for Pelune\r\nPyramid\r\nTraditional\r\n");
  EXPECT_EQ(ReadFileBytes(folder_.path() / "Layouts" / "Broken.lay"), broken);
  EXPECT_EQ(e.mode, smSolitaire);
  EXPECT_EQ(e.boardNumber, e.LayoutIndex("Pyramid"));
  // Favourites only: Arena is gone from the menu, Pyramid stays, and so does the current layout.
  Trigger("ShowFave");
  EXPECT_FALSE(w.action("Layout" + std::to_string(e.LayoutIndex("Arena")))->isVisible());
  EXPECT_TRUE(w.action("Layout" + std::to_string(e.LayoutIndex("Pyramid")))->isVisible());
  // A layout chosen otherwise (the Hall of Fame's "Launch") shows while it is the current one.
  QAction* arena = w.action("Layout" + std::to_string(e.LayoutIndex("Arena")));
  arena->trigger();
  EXPECT_TRUE(arena->isVisible());
  EXPECT_TRUE(arena->isChecked());
  w.action("Layout" + std::to_string(e.LayoutIndex("Traditional")))->trigger();
  EXPECT_FALSE(arena->isVisible());
}

TEST_F(EditorWindowTest, TheExtendedChooserOpensQuicklyOverFiveHundredLayouts) {
  const std::string pyramid = ReadFileBytes(folder_.path() / "Layouts" / "Pyramid.lay");
  for (int i = 0; i < 500; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Generated %03d.lay", i);
    std::ofstream(folder_.path() / "Layouts" / name, std::ios::binary) << pyramid;
  }
  TVemori& w = Open();
  qint64 openMs = -1;
  int drawn = 0;
  w.answerChooser = [&](TChooseLayout& chooser) {
    chooser.show();
    chooser.answerExtended = [&](TExtendedChoose& extended) {
      QElapsedTimer t;
      t.start();
      extended.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&extended));
      extended.repaint();
      openMs = t.elapsed();
      drawn = extended.grid()->drawnCount();
      extended.done(TExtendedChoose::Reduce);
    };
    chooser.Expand();
    EXPECT_TRUE(chooser.isVisible());  // "<< Reduce" returns to the chooser
    chooser.answerExtended = [](TExtendedChoose& extended) { extended.done(TExtendedChoose::Cancel); };
    chooser.Expand();
  };
  Trigger("SelectLayout1");
  std::printf("extended chooser over %zu layouts: open in %lld ms, %d miniatures drawn\n",
              w.engine().layouts.names.size(), static_cast<long long>(openMs), drawn);
  EXPECT_GE(openMs, 0);
  EXPECT_LT(drawn, 100);  // only what is in view
  EXPECT_LT(openMs, 2000);
}

}  // namespace
}  // namespace vemori::test
