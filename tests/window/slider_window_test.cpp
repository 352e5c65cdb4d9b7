// Slider played in the window: started from its menu entry and its welcome button, a piece moved
// with the mouse on the Slider box, pause hiding the boxes, and the boxes' place in the area.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "../games/slider/slider_fixture.h"
#include "games/slider/slider_game.h"
#include "scores/hall_of_fame.h"
#include "window_fixture.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

class SliderWindowTest : public WindowTest {
 protected:
  QWidget* Box(const char* name) { return window_->findChild<QWidget*>(name); }
  // A click on a cell of the Slider box, as a player makes it.
  void ClickCell(int col, int row) {
    QTest::mouseClick(Box("SliderBox"), Qt::LeftButton, {}, QPoint(32 * col, 32 * row - 3));
  }
};

TEST_F(SliderWindowTest, MovingAPieceWithTheMouse) {
  TVemori& w = Open();
  Engine& e = w.engine();
  w.action("SliderEasy1")->trigger();
  ASSERT_EQ(e.mode, smSlider);
  EXPECT_EQ(e.boardNumber, boards::kSliderEasy);
  ASSERT_NE(Box("SliderBox"), nullptr);
  EXPECT_TRUE(Box("SliderBox")->isVisible());
  EXPECT_TRUE(Box("SliderNext")->isVisible());
  EXPECT_TRUE(Box("ScorePanel")->isVisible());

  // Four of a kind and a fifth that slides into the gap, with the animation on.
  e.opt.AnimateSlider = true;
  e.slider.field = FieldFromPicture({"1111.....", ".........", "........1", "3........"});
  e.FullRedraw();
  ClickCell(9, 3);
  EXPECT_EQ(e.slider.picked, (SliderCell{9, 3}));
  ClickCell(5, 1);
  EXPECT_EQ(e.clock.elapsedSeconds, 5);
  EXPECT_EQ(e.slider.field.Pieces(), 1);
  EXPECT_TRUE(w.action("Back")->isEnabled());
  QTest::qWait(120);
  EXPECT_EQ(Box("ScorePanel")->findChild<QLabel*>()->text(), "5");
  EXPECT_EQ(w.findChild<QLabel*>("TilesLeftLine")->text(), "1");

  // The hovered cell follows the pointer and is forgotten when it leaves the box.
  QTest::mouseMove(Box("SliderBox"), QPoint(32 * 3, 32 * 2 - 3));
  EXPECT_EQ(e.slider.hover, (SliderCell{3, 2}));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(Box("SliderBox"), &leave);
  EXPECT_TRUE(e.slider.hover.IsNone());

  ClickButton("Pause");
  EXPECT_EQ(e.mode, smPaused);
  EXPECT_FALSE(Box("SliderBox")->isVisible());
  ClickButton("Pause");
  EXPECT_TRUE(Box("SliderBox")->isVisible());
  w.action("Back")->trigger();
  EXPECT_EQ(e.clock.elapsedSeconds, 0);
  EXPECT_EQ(e.slider.field.Pieces(), 6);
}

TEST_F(SliderWindowTest, WelcomeButtonAndPlaceInTheArea) {
  TVemori& w = Open();
  Engine& e = w.engine();
  auto* hard = w.findChild<QPushButton*>("SliderHard");
  ASSERT_NE(hard, nullptr);
  hard->click();
  ASSERT_EQ(e.mode, smSlider);
  EXPECT_EQ(e.boardNumber, boards::kSliderHard);
  EXPECT_FALSE(e.opt.JokerAllow);
  const QSize area = w.playArea()->size();
  const QPoint box = Box("SliderBox")->pos();
  EXPECT_EQ(box, QPoint((area.width() - 469) / 2 / 2 * 2, (area.height() - 320) / 2));
  EXPECT_EQ(Box("SliderNext")->pos(), box + QPoint(384, 36));
  EXPECT_EQ(Box("ScorePanel")->pos(), box + QPoint(364, 220));
  EXPECT_EQ(Box("SliderBox")->size(), QSize(320, 320));
  w.action("Stop")->trigger();
  EXPECT_FALSE(Box("SliderBox")->isVisible());
}

TEST_F(SliderWindowTest, FullFieldEndsTheGameWithTheFieldStillShown) {
  TVemori& w = Open();
  Engine& e = w.engine();
  w.action("SliderHard1")->trigger();
  ASSERT_EQ(e.mode, smSlider);
  e.opt.AnimateSlider = e.opt.AnimateNext = false;
  // Two cells free after the move: the second new piece fills the field.
  e.slider.field = PatternField({"---------", "---------", "---------", "---------", "----.----",
                                 "---------", "---------", "-------.-"});
  e.slider.next = {0, 0, 0};
  e.clock.elapsedSeconds = 17;
  e.FullRedraw();
  QStringList texts;
  bool fieldShown = false;
  int hallWindows = 0;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m) return;
    if (m->objectName() == "GameOverForm") {
      for (QLabel* l : m->findChildren<QLabel*>())
        if (l->isVisibleTo(m) && !l->text().isEmpty()) texts << l->text();
      fieldShown = Box("SliderBox")->isVisible();
    } else if (m->objectName() == "HallWindow") {
      ++hallWindows;
    }
    m->close();
  });
  watcher.start(20);
  ClickCell(8, 7);
  ClickCell(8, 8);
  ASSERT_TRUE(QTest::qWaitFor([&] { return e.mode == smWelcome; }, 3000));
  EXPECT_TRUE(texts.contains("   Game Over !")) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains("Your final score is 17")) << texts.join('|').toStdString();
  EXPECT_TRUE(fieldShown);
  EXPECT_EQ(hallWindows, 1);
  EXPECT_EQ(EntryFirst(e.hall.Ranks(boards::kSliderHard)[0]), 17);
  EXPECT_FALSE(Box("SliderBox")->isVisible());
}

}  // namespace
}  // namespace vemori::test
