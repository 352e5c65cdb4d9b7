// Memory played in the window: started from its menu entry, a pair turned with the mouse, the
// status bar, and the pause that hides a turned face.
#include <QAction>
#include <QLabel>
#include <QToolButton>

#include "window_fixture.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

class MemoryWindowTest : public WindowTest {
 protected:
  // The inside of tile t's face in the board buffer.
  QImage FaceArea(int t) {
    const Geometry& g = window_->engine().geo;
    const QPoint middle = TilePoint(t);
    return window_->renderer().buffer().copy(
        QRect(middle - QPoint(g.tileWidth / 2 - 4, g.tileHeight / 2 - 4),
              QSize(g.tileWidth - 8, g.tileHeight - 8)));
  }
};

TEST_F(MemoryWindowTest, TurningAPairWithTheMouse) {
  TVemori& w = Open();
  Engine& e = w.engine();
  w.action("MemoryEasy1")->trigger();
  ASSERT_EQ(e.mode, smMemory);
  EXPECT_EQ(e.boardNumber, boards::kMemoryEasy);
  for (const char* name : {"Back", "Hint", "Shuffle"})
    EXPECT_FALSE(w.toolButton(name)->isEnabled()) << name;
  EXPECT_FALSE(w.action("Restart")->isEnabled());
  EXPECT_FALSE(w.action("SaveGame")->isEnabled());
  EXPECT_TRUE(w.toolButton("Pause")->isEnabled());

  // Face down, tiles of different faces look alike; turned up, the face shows.
  EXPECT_EQ(FaceArea(1), FaceArea(5));
  ClickTile(1);
  EXPECT_EQ(e.play.firstPick, 1);
  EXPECT_NE(FaceArea(1), FaceArea(5));
  ClickTile(2);
  ClickTile(3);  // during the show: lost
  EXPECT_EQ(e.play.secondPick, 2);
  EXPECT_TRUE(QTest::qWaitFor([&] { return e.board.tilesLeft == 30; }, 3000));
  EXPECT_EQ(e.play.firstPick, 0);
  EXPECT_EQ(e.inputLockTicks, 0);
  QTest::qWait(120);
  EXPECT_EQ(w.findChild<QLabel*>("TilesLeftLine")->text(), "30");

  // A turned tile is hidden while paused and turned up again after the pause.
  ClickTile(3);
  const QImage turned = FaceArea(3);
  ClickButton("Pause");
  ASSERT_EQ(e.mode, smPaused);
  EXPECT_NE(FaceArea(3), turned);
  ClickButton("Pause");
  EXPECT_EQ(e.mode, smMemory);
  EXPECT_EQ(FaceArea(3), turned);
}

}  // namespace
}  // namespace vemori::test
