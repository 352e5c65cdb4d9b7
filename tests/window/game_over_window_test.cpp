// A finished Solitaire board in the window: the game-over dialog, the Hall of Fame window and
// the entry in "Hallfame.ini".
#include <QLabel>
#include <QLineEdit>
#include <fstream>

#include "settings/ini.h"
#include "window_fixture.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

class GameOverWindowTest : public WindowTest {
 protected:
  // Watches for the two dialogs: keeps the game-over texts, types a name into the Hall of
  // Fame window, and closes both.
  void Watch() {
    connect_ = QObject::connect(&watcher_, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      if (w->objectName() == "GameOverForm") {
        QStringList texts;
        for (QLabel* l : w->findChildren<QLabel*>())
          if (l->isVisibleTo(w)) texts << l->text();
        gameOverTexts_ << texts.join('|');
        w->close();
      } else if (w->objectName() == "HallWindow") {
        ++hallWindows_;
        if (auto* name = w->findChild<QLineEdit*>("PlayerName")) name->setText("Zoe");
        w->close();
      }
    });
    watcher_.start(20);
  }
  // Clears a small board through the engine and lets the next tick find it.
  void FinishBoard(int seconds) {
    Engine& e = window_->engine();
    e.opt.AnimateTiles = false;
    e.opt.Winnable = true;
    e.StartSolitaire();
    e.clock.startTick -= seconds * 1000;
    QTest::qWait(120);
    while (e.board.tilesLeft > 0) {
      auto [a, b] = FreePair();
      ASSERT_NE(a, 0);
      ClickTile(a);
      ClickTile(b);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.mode == smWelcome; }, 3000));
  }

  QTimer watcher_;
  QMetaObject::Connection connect_;
  QStringList gameOverTexts_;
  int hallWindows_ = 0;
};

TEST_F(GameOverWindowTest, FinishedBoardEntersTheHallOfFameAndTheFile) {
  // A small layout of eight tiles as the only one.
  std::filesystem::remove_all(folder_.path() / "Layouts");
  std::filesystem::create_directories(folder_.path() / "Layouts");
  std::string mask(3400, '0');
  for (int c : {2, 4, 6, 8, 10, 12, 14, 16}) mask[4 * 34 + c] = '1';
  std::ofstream(folder_.path() / "Layouts" / "Eight.lay", std::ios::binary)
      << "Vemori 6.0\r\nEight\r\n" << mask << "\r\n";
  Open();
  Watch();
  FinishBoard(75);
  ASSERT_EQ(gameOverTexts_.size(), 1);
  EXPECT_TRUE(gameOverTexts_[0].contains("Your final time is 01:1")) << gameOverTexts_[0].toStdString();
  EXPECT_TRUE(gameOverTexts_[0].contains("And you enter the Hall of Fame !"));
  EXPECT_EQ(hallWindows_, 1);
  const HallEntry entry = window_->engine().hall.Entry(1, 1);
  EXPECT_EQ(entry.substr(0, 8), "Zoe     ");  // renamed live in the Hall of Fame window

  // The same time again with the list full of equal times: no entry, no Hall of Fame window.
  for (int r = 1; r <= kHallRanks; ++r) window_->engine().hall.Entry(1, r) = entry;
  FinishBoard(std::stoi(entry.substr(9, 4)));
  ASSERT_EQ(gameOverTexts_.size(), 2);
  EXPECT_FALSE(gameOverTexts_[1].contains("And you enter the Hall of Fame !"));
  EXPECT_EQ(hallWindows_, 1);
  Close();
  const IniFile hall = IniFile::Load(folder_.path() / "Hallfame.ini");
  EXPECT_EQ(hall.ReadString("Eight", "Rank1", "").substr(0, 8), "Zoe     ");
}

}  // namespace
}  // namespace vemori::test
