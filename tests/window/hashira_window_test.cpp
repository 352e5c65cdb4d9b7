// Hashira in the window: started from its menu entry and its welcome controls, steered with the
// arrow keys, paused, its options and start level, and Escape.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "games/hashira/hashira_rules.h"
#include "window_fixture.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

class HashiraWindowTest : public WindowTest {
 protected:
  QWidget* Box() { return window_->findChild<QWidget*>("HashiraBox"); }
  QWidget* Panel() { return window_->findChild<QWidget*>("ColumnsPanel"); }
  const HashiraPiece& Bottom() {
    const HashiraState& s = window_->engine().hashira;
    return s.pieces[static_cast<std::size_t>(s.count)];
  }
  // Waits until the falling column has entered the well's top rows.
  void WaitForColumn() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->engine().hashira.count == 3; }, 2000));
  }
  // Presses `key` where the player's key events arrive, the focused well, and releases it once
  // a step has seen it and `done` holds (a press released before the next step is lost).
  bool Tap(Qt::Key key, const std::function<bool()>& done) {
    QTest::keyPress(Box(), key);
    const bool ok = QTest::qWaitFor(done, 500);
    QTest::keyRelease(Box(), key);
    return ok;
  }
};

TEST_F(HashiraWindowTest, TheMenuEntryStartsAGameSteeredWithTheArrowKeys) {
  TVemori& w = Open();
  Engine& e = w.engine();
  QAction* entry = w.action("Hashira1");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->shortcut(), QKeySequence("F7"));
  entry->trigger();
  ASSERT_EQ(e.mode, smHashira);
  ASSERT_NE(Box(), nullptr);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Box()->isVisible());
  EXPECT_TRUE(Panel()->isVisible());
  // The well and its panel stand in the middle of the playing area.
  const QSize area = w.playArea()->size();
  EXPECT_EQ(Box()->geometry(),
            QRect((area.width() - 295) / 2, (area.height() - 392) / 2, 198, 392));
  EXPECT_EQ(Panel()->geometry().topLeft(), Box()->geometry().topRight() + QPoint(1, 0));
  EXPECT_EQ(w.findChild<QLabel*>("Label25")->text(), "Level");
  WaitForColumn();

  // The column falls on the timer; Left and Right move it, Up cycles its kinds.
  const double y = Bottom().y;
  ASSERT_TRUE(QTest::qWaitFor([&] { return Bottom().y > y + 2; }, 1000));
  ASSERT_TRUE(Tap(Qt::Key_Left, [&] { return Bottom().x == 32; }));
  // Held without repeats, a key acts once.
  QTest::keyPress(Box(), Qt::Key_Right);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Bottom().x == 64; }, 500));
  QTest::qWait(100);
  EXPECT_EQ(Bottom().x, 64);
  QTest::keyRelease(Box(), Qt::Key_Right);
  ASSERT_TRUE(Tap(Qt::Key_Right, [&] { return Bottom().x == 96; }));
  const int top = e.hashira.pieces[static_cast<std::size_t>(e.hashira.count - 2)].kind;
  ASSERT_TRUE(Tap(Qt::Key_Up, [&] {
    return e.hashira.pieces[static_cast<std::size_t>(e.hashira.count - 1)].kind == top;
  }));
  // Down drops the column while it is held.
  QTest::keyPress(Box(), Qt::Key_Down);
  ASSERT_TRUE(QTest::qWaitFor([&] { return e.hashira.fallSpeed == hashira::kDropSpeed; }, 500));
  QTest::keyRelease(Box(), Qt::Key_Down);
  ASSERT_TRUE(QTest::qWaitFor([&] { return e.hashira.fallSpeed < 1; }, 500));

  // Pause hides the well and freezes the game; resuming carries on from the same step.
  ClickButton("Pause");
  EXPECT_EQ(e.mode, smPaused);
  EXPECT_FALSE(Box()->isVisible());
  EXPECT_FALSE(Panel()->isVisible());
  const HashiraState frozen = e.hashira;
  QTest::qWait(150);
  EXPECT_EQ(e.hashira.pieces, frozen.pieces);
  ClickButton("Pause");
  EXPECT_EQ(e.mode, smHashira);
  EXPECT_TRUE(Box()->isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Bottom().y > frozen.pieces[3].y; }, 1000));

  // Escape closes the window in the middle of the game.
  QTest::keyClick(Box(), Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(e.mode, smClosing);
}

TEST_F(HashiraWindowTest, TheWelcomeRowChoosesTheStartLevelAndStartsTheGame) {
  TVemori& w = Open();
  Engine& e = w.engine();
  auto* level = w.welcome()->findChild<QPushButton*>("StartLevel");
  ASSERT_NE(level, nullptr);
  auto* menu = w.findChild<QMenu*>("StartLevelMenu");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 10);
  QTimer::singleShot(100, [&] {
    EXPECT_TRUE(menu->isVisible());
    menu->actions()[3]->trigger();
    menu->close();
  });
  level->click();
  QTest::qWait(200);
  EXPECT_EQ(e.opt.StartLevel, 4);
  EXPECT_EQ(level->text(), "Level 4");
  // The menu checks the level in force when it opens again.
  QTimer::singleShot(100, [&] {
    EXPECT_TRUE(menu->actions()[3]->isChecked());
    EXPECT_FALSE(menu->actions()[0]->isChecked());
    menu->close();
  });
  level->click();
  QTest::qWait(200);

  w.welcome()->findChild<QPushButton*>("Column")->click();
  ASSERT_EQ(e.mode, smHashira);
  EXPECT_EQ(e.hashira.Level(), 4);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return Panel()->findChild<QLabel*>("Level")->text() == "4"; }, 500));
  EXPECT_EQ(Panel()->findChild<QLabel*>("BlocksRemoved")->text(), "0");

  // A right-click on the well opens the playing area's menu.
  auto* popup = w.findChild<QMenu*>("Popup");
  ASSERT_NE(popup, nullptr);
  QTest::mouseClick(Box(), Qt::RightButton, {}, QPoint(50, 50));
  EXPECT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 500));
  popup->close();

  // The speed items act as one group.
  w.action("FallQuickly")->trigger();
  EXPECT_EQ(e.opt.SpeedFall, 2);
  EXPECT_TRUE(w.action("FallQuickly")->isChecked());
  EXPECT_FALSE(w.action("FallNormally")->isChecked());
  w.action("FallSlowly")->trigger();
  EXPECT_EQ(e.opt.SpeedFall, 0.5);
  EXPECT_FALSE(w.action("FallQuickly")->isChecked());

  // Stop: back to the welcome screen, the well hidden.
  w.action("Stop")->trigger();
  EXPECT_EQ(e.mode, smWelcome);
  EXPECT_FALSE(Box()->isVisible());
  w.welcome()->findChild<QToolButton*>("SpeedButton6")->click();
  EXPECT_EQ(e.mode, smHashira);
}

}  // namespace
}  // namespace vemori::test
