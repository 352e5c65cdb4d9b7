// Clicks played in the window: started from its menu entry and its welcome buttons, a group
// removed with the mouse where it is drawn, Back, and the pause that hides the board.
#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "games/clicks/clicks_rules.h"
#include "window_fixture.h"

namespace vemori::test {
namespace {

using enum ScreenMode;
using namespace clicks;

class ClicksWindowTest : public WindowTest {
 protected:
  // The middle of board cell (c, r) in playing-area pixels.
  QPoint CellPoint(int c, int r) const {
    const ClicksState& s = window_->engine().clicks;
    return {s.areaLeft + kCellSize * c + kCellSize / 2, s.areaTop + kCellSize * r + kCellSize / 2};
  }
  // The middle of the piece picture drawn for cell (c, r).
  QRgb PieceMiddle(int c, int r) const {
    const ClicksState& s = window_->engine().clicks;
    return window_->renderer().buffer().pixel(
        s.areaLeft + kCellSize * c - kPictureOverlap + kPictureSize / 2,
        s.areaTop + kCellSize * r + kPictureSize / 2);
  }
  // The first cell, column by column, whose piece belongs to a group.
  std::pair<int, int> GroupCell() const {
    const ClicksGrid& g = window_->engine().clicks.grid;
    for (int c = 1; c <= kBoardColumns; ++c)
      for (int r = 1; r <= kBoardRows; ++r)
        if (InGroup(g, c, r)) return {c, r};
    return {0, 0};
  }
};

TEST_F(ClicksWindowTest, MenuEntryMouseClickBackAndPause) {
  TVemori& w = Open();
  Engine& e = w.engine();
  struct Key {
    const char* action;
    const char* key;
  };
  for (Key k :
       {Key{"ClicksEasy1", "Ctrl+F5"}, {"ClicksNormal1", "F5"}, {"ClicksHard1", "Shift+F5"}}) {
    ASSERT_NE(w.action(k.action), nullptr) << k.action;
    EXPECT_EQ(w.action(k.action)->shortcut(), QKeySequence(k.key)) << k.action;
  }
  w.action("ClicksNormal1")->trigger();
  ASSERT_EQ(e.mode, smClicks);
  EXPECT_EQ(e.boardNumber, boards::kClicksNormal);
  // The area is centred in the playing area.
  EXPECT_EQ(e.clicks.areaLeft, (w.playArea()->width() - kAreaWidth) / 2);
  EXPECT_EQ(e.clicks.areaTop, (w.playArea()->height() - kAreaHeight) / 2);

  // Every piece shows its kind's picture where its cell is.
  const QImage piece = QImage(":/pictures/clicko1.png").convertToFormat(QImage::Format_RGB888);
  ASSERT_FALSE(piece.isNull());
  int checked = 0;
  for (int c = 1; c <= kBoardColumns; ++c)
    for (int r = 1; r <= kBoardRows; ++r)
      if (e.clicks.grid.At(c, r) == 1) {
        EXPECT_EQ(PieceMiddle(c, r), piece.pixel(kPictureSize / 2, kPictureSize / 2))
            << c << "," << r;
        ++checked;
      }
  EXPECT_GT(checked, 0);

  const ClicksGrid dealt = e.clicks.grid;
  const auto [c, r] = GroupCell();
  ASSERT_NE(c, 0);
  QTest::mouseClick(w.playArea(), Qt::LeftButton, {}, CellPoint(c, r));
  EXPECT_LT(e.board.tilesLeft, 216);
  EXPECT_EQ(e.clicks.snapshots.size(), 1u);
  QTest::qWait(120);
  EXPECT_EQ(w.findChild<QLabel*>("TilesLeftLine")->text(), QString::number(e.board.tilesLeft));
  EXPECT_TRUE(w.findChild<QLabel*>("TimeLine")->text().isEmpty());

  ClickButton("Back");
  EXPECT_EQ(e.clicks.grid, dealt);
  EXPECT_EQ(e.board.tilesLeft, 216);

  // Paused, the board is hidden and clicks do nothing.
  ClickButton("Pause");
  ASSERT_EQ(e.mode, smPaused);
  QTest::qWait(60);
  int hidden = 0;
  for (int col = 1; col <= kBoardColumns; ++col)
    if (e.clicks.grid.At(col, kBoardRows) == 1 &&
        PieceMiddle(col, kBoardRows) != piece.pixel(kPictureSize / 2, kPictureSize / 2))
      ++hidden;
  int ones = 0;
  for (int col = 1; col <= kBoardColumns; ++col) ones += e.clicks.grid.At(col, kBoardRows) == 1;
  EXPECT_EQ(hidden, ones);
  QTest::mouseClick(w.playArea(), Qt::LeftButton, {}, CellPoint(c, r));
  EXPECT_EQ(e.board.tilesLeft, 216);
  ClickButton("Pause");
  EXPECT_EQ(e.mode, smClicks);
}

TEST_F(ClicksWindowTest, WelcomeButtonsChooseTheLevel) {
  TVemori& w = Open();
  Engine& e = w.engine();
  struct Case {
    const char* button;
    int board;
  } const cases[] = {{"BitBtn7", boards::kClicksEasy},
                     {"BitBtn13", boards::kClicksNormal},
                     {"BitBtn10", boards::kClicksHard}};
  for (const Case& c : cases) {
    e.Stop();
    QPushButton* b = w.findChild<QPushButton*>(c.button);
    ASSERT_NE(b, nullptr) << c.button;
    b->click();
    EXPECT_EQ(e.mode, smClicks) << c.button;
    EXPECT_EQ(e.boardNumber, c.board) << c.button;
  }
}

}  // namespace
}  // namespace vemori::test
