// The music of the main window (SDL's dummy audio driver): the piece playing from the start, the
// "Music" button, the Music menu, the music options, a piece going round on the clock, and the
// MOD player library loaded from the program folder or refused.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <fstream>

#include "media/music_player.h"
#include "settings/ini.h"
#include "window_fixture.h"

namespace vemori::test {
namespace {

class MusicWindowTest : public WindowTest {
 protected:
  void Prefs(const std::string& lines) {
    std::ofstream out(folder_.path() / "Vemori.ini", std::ios::binary);
    out << "[Vemori]\r\nCurrentVersion=Vemori 8.42\r\nLanguage=English\r\n" << lines;
  }
  void Copy(const std::filesystem::path& from, const std::string& to) {
    std::filesystem::copy_file(from, folder_.path() / to,
                               std::filesystem::copy_options::overwrite_existing);
  }
  QStringList MusicMenu() {
    QStringList list;
    for (QAction* a : window_->findChild<QMenuBar*>("VO")->findChild<QMenu*>("Music1")->actions())
      list << (a->isSeparator() ? QString("-") : a->text() + (a->isChecked() ? "*" : ""));
    return list;
  }
  MusicPlayer& Player() { return *window_->musicPlayer(); }
};

TEST_F(MusicWindowTest, PlaysFromTheStartPausesAndSwitchesPieces) {
  Copy(std::filesystem::path(VEMORI_DATA_DIR) / "Musics/Jade River.mid", "Musics/Jade River.mid");
  TVemori& w = Open();
  EXPECT_EQ(MusicMenu(), (QStringList{"Random Music", "-", "Endless*", "Jade River"}));
  EXPECT_TRUE(Player().Playing());
  EXPECT_EQ(Player().file().filename(), "Endless.mid");

  // "Music" stands after "Pause", with its hint, and pauses and resumes.
  QToolButton* music = w.toolButton("Music");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->objectName(), "SetMusic");
  EXPECT_EQ(music->toolTip(), "Pause music");
  QToolBar* tools = w.findChild<QToolBar*>("Tools");
  QStringList order;
  for (QAction* a : tools->actions())
    if (auto* b = qobject_cast<QToolButton*>(tools->widgetForAction(a))) order << b->objectName();
  EXPECT_EQ(order.indexOf("SetMusic"), order.indexOf("PauseButton") + 1)
      << order.join(" ").toStdString();
  ClickButton("Music");
  EXPECT_TRUE(Player().Paused());
  ClickButton("Music");
  EXPECT_FALSE(Player().Paused());
  EXPECT_TRUE(Player().Playing());

  // A piece of the menu plays and takes the check mark.
  w.action("Music2")->trigger();
  EXPECT_EQ(Player().file().filename(), "Jade River.mid");
  EXPECT_EQ(MusicMenu(), (QStringList{"Random Music", "-", "Endless", "Jade River*"}));

  // "Play music" off stops it and disables the button; choosing a piece switches it on again.
  w.action("PlayMusic")->trigger();
  EXPECT_FALSE(w.action("PlayMusic")->isChecked());
  EXPECT_FALSE(music->isEnabled());
  EXPECT_FALSE(Player().Playing());
  w.action("Music1")->trigger();
  EXPECT_TRUE(w.action("PlayMusic")->isChecked());
  EXPECT_TRUE(music->isEnabled());
  EXPECT_EQ(Player().file().filename(), "Endless.mid");
  Close();
  EXPECT_EQ(IniFile::Load(folder_.path() / "Vemori.ini").ReadInteger("Vemori", "MidiNumber", 0), 1);
}

TEST_F(MusicWindowTest, WithoutStartUpMusicThePieceWaitsPaused) {
  Prefs("StartMusic=0\r\n");
  TVemori& w = Open();
  EXPECT_TRUE(Player().Paused());
  EXPECT_EQ(Player().file().filename(), "Endless.mid");
  ClickButton("Music");
  EXPECT_FALSE(Player().Paused());
  EXPECT_FALSE(w.action("StartMusic")->isChecked());
}

TEST_F(MusicWindowTest, WithoutMusicNothingStartsAndTheButtonWaits) {
  Prefs("PlayMusic=0\r\n");
  TVemori& w = Open();
  EXPECT_FALSE(Player().Playing());
  EXPECT_FALSE(w.toolButton("Music")->isEnabled());
  w.action("PlayMusic")->trigger();
  EXPECT_TRUE(Player().Playing());
  EXPECT_TRUE(w.toolButton("Music")->isEnabled());
}

// A piece of half a second goes round on the window's clock.
TEST_F(MusicWindowTest, APieceGoesRoundOnTheClock) {
  const unsigned char piece[] = {'M', 'T', 'h',  'd',  0,   0,   0,    6,    0,    0,   0,    1,
                                 0,   96,  'M',  'T',  'r', 'k', 0,    0,    0,    12,  0x30, 0x90,
                                 60,  100, 0x30, 0x80, 60,  0,   0x00, 0xFF, 0x2F, 0x00};
  {
    std::ofstream out(folder_.path() / "Musics/Endless.mid", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(piece), sizeof piece);
  }
  Open();
  ASSERT_TRUE(Player().Playing());
  EXPECT_DOUBLE_EQ(Player().Length(), 0.5);
  // The end is answered on the next clock tick; a busy machine may hold a tick back a little.
  for (int i = 0; i < 6; ++i) {
    QTest::qWait(250);
    if (Player().Finished()) QTest::qWait(150);
    EXPECT_FALSE(Player().Finished()) << "restarted within a tick or two";
    EXPECT_LT(Player().Position(), 0.5 + 0.3);
  }
  EXPECT_TRUE(Player().Playing());
}

// A damaged piece stays silent: not started again on every tick, and the others still play.
TEST_F(MusicWindowTest, ADamagedPieceStaysSilent) {
  std::ofstream(folder_.path() / "Musics/Endless.mid", std::ios::trunc) << "MThd, but no music";
  Copy(std::filesystem::path(VEMORI_DATA_DIR) / "Musics/Jade River.mid", "Musics/Jade River.mid");
  TVemori& w = Open();
  EXPECT_FALSE(Player().Playing());
  EXPECT_NE(Player().error().find("Endless.mid"), std::string::npos) << Player().error();
  QTest::qWait(300);
  EXPECT_FALSE(Player().Playing());
  EXPECT_FALSE(Player().Finished());
  EXPECT_EQ(MusicMenu(), (QStringList{"Random Music", "-", "Endless*", "Jade River"}));
  w.action("Music2")->trigger();
  EXPECT_TRUE(Player().Playing());
}

TEST_F(MusicWindowTest, TheModPlayerComesFromTheProgramFolder) {
  Copy(std::filesystem::path(VEMORI_DATA_DIR) / "Musics/Tea House.mod", "Musics/Tea House.mod");
  Copy(VEMORI_MOD_LIBRARY, "npmod32.so");
  Prefs("EnableMOD=1\r\n");
  TVemori& w = Open();
  ASSERT_TRUE(w.music()->modActive());
  EXPECT_EQ(MusicMenu(), (QStringList{"Random Music", "-", "Endless*", "Tea House"}));
  w.action("Music2")->trigger();
  EXPECT_TRUE(w.music()->modPlaying());
  EXPECT_FALSE(Player().Playing());
  ClickButton("Music");
  ClickButton("Music");
  EXPECT_TRUE(w.music()->modPlaying());
  // Switching the option off changes nothing before the next start.
  QString said;
  QTimer::singleShot(50, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      said = box->text();
      box->close();
    }
  });
  w.action("EnableMOD")->trigger();
  EXPECT_EQ(said, "MOD music disabled. You need to restart before changes are applied.");
  EXPECT_FALSE(w.action("EnableMOD")->isChecked());
  EXPECT_TRUE(w.music()->modActive());
  EXPECT_EQ(MusicMenu().size(), 4);
  Close();
  EXPECT_EQ(IniFile::Load(folder_.path() / "Vemori.ini").ReadInteger("Vemori", "EnableMOD", 1), 0);

  // A file of that name that is no library leaves MOD off, silently.
  std::ofstream(folder_.path() / "npmod32.so", std::ios::trunc) << "not a library";
  Prefs("EnableMOD=1\r\n");
  TVemori& again = Open();
  EXPECT_FALSE(again.music()->modActive());
  EXPECT_EQ(MusicMenu(), (QStringList{"Random Music", "-", "Endless*"}));
}

}  // namespace
}  // namespace vemori::test
