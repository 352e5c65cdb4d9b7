// Start-up and shutdown of the main window: the welcome screen, the menus, the options written
// at close and read back, the launch count and the window rectangle.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolButton>

#include "settings/ini.h"
#include "settings/text_file.h"

#include <fstream>
#include "window_fixture.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

// Fixture for start-up and shutdown, all against files in the test folder.
class StartupTest : public WindowTest {
 protected:
  // Loads the file again on every call, so each read sees what is on disk at that moment.
  IniFile Prefs() { return IniFile::Load(folder_.path() / "Vemori.ini"); }
};

TEST_F(StartupTest, ReachesTheWelcomeScreenAndCountsLaunches) {
  TVemori& w = Open();
  EXPECT_EQ(w.engine().mode, smWelcome);
  EXPECT_FALSE(w.engine().startupPending);
  EXPECT_GT(w.engine().geo.tileWidth, 10);
  // The tile width is expected to be even.
  EXPECT_EQ(w.engine().geo.tileWidth % 2, 0);
  EXPECT_EQ(w.windowTitle(), "Vemori 8.42");
  auto* welcome = w.findChild<WelcomePanel*>("Welcome");
  ASSERT_NE(welcome, nullptr);
  EXPECT_TRUE(welcome->isVisible());
  // Commands of a game are off on the welcome screen.
  EXPECT_FALSE(w.toolButton("Back")->isEnabled());
  EXPECT_FALSE(w.action("Stop")->isEnabled());
  EXPECT_TRUE(w.toolButton("New")->isEnabled());
  // "Launches" is written at once.
  EXPECT_EQ(Prefs().ReadInteger("Vemori", "Launches", -1), 1);
  Close();
  Open();
  EXPECT_EQ(Prefs().ReadInteger("Vemori", "Launches", -1), 2);
}

TEST_F(StartupTest, MenusHoldTheirEntriesInOrder) {
  TVemori& w = Open();
  auto* bar = w.findChild<QMenuBar*>("VO");
  ASSERT_NE(bar, nullptr);
  QStringList menus;
  // Only menus visible on the bar are listed.
  for (QAction* a : bar->actions())
    if (a->isVisible()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&New", "&Play", "&View", "Highlight", "&Configuration",
                                "Animations", "&Background", "Tileset", "&Layout", "&Music",
                                "&Help"}));
  // Lists a menu's entries with each separator shown as "-".
  auto entries = [&](const char* name) {
    QStringList list;
    for (QAction* a : bar->findChild<QMenu*>(name)->actions())
      list << (a->isSeparator() ? QString("-") : a->text());
    return list;
  };
  EXPECT_EQ(entries("Game1"),
            (QStringList{"New Game", "-", "Load Game", "Save Game", "-", "Solitaire (Random)",
                         "Solitaire (Specific)", "Solitaire (2-Player)", "-", "Rivers (Easy)",
                         "Rivers (Hard)", "-", "Memory (Easy)", "Memory (Hard)", "-",
                         "Clicks (Easy)", "Clicks (Normal)", "Clicks (Hard)", "-",
                         "Slider (Easy)", "Slider (Hard)", "-", "Hashira", "-", "E&xit"}));
  EXPECT_EQ(entries("Play1"),
            (QStringList{"&Back", "&Hint", "Safe Hints Only", "Rewind to Last &Winnable Position",
                         "-", "&Pause", "Shu&ffle", "&Stop", "&Restart", "-", "&Player Name",
                         "Vertical Variation"}));
  const QStringList layouts = entries("Layout1");
  EXPECT_EQ(layouts, (QStringList{"Select Layout", "Create Layout", "Edit Layout", "-", "Arena",
                                  "Pyramid", "Traditional"}));
  struct Key { const char* action; const char* key; };
  for (Key k : {Key{"LoadGame", "Ctrl+L"}, {"SaveGame", "Ctrl+S"}, {"RandomSolitaireGame1", "F2"},
                {"NewSpecificGame1", "Ctrl+F2"}, {"TwoPlayers1", "Shift+F2"}, {"RiversEasy1", "F3"},
                {"RiversHard1", "Shift+F3"}, {"MemoryEasy1", "F4"}, {"MemoryHard1", "Shift+F4"},
                {"ClicksEasy1", "Ctrl+F5"}, {"ClicksNormal1", "F5"}, {"ClicksHard1", "Shift+F5"},
                {"Hashira1", "F7"}, {"Exit1", "Ctrl+C"},
                {"Back", "Ctrl+Z"}, {"Hint", "Ctrl+H"}, {"Pause", "F12"}, {"Shuffle", "Ctrl+Q"},
                {"Stop", "Ctrl+X"}, {"Restart", "Ctrl+R"}, {"FullScreen", "Ins"},
                {"ShowTime", "Ctrl+I"}, {"ShowMoves", "Ctrl+M"}, {"ShowHallOfFame", "Ctrl+F"},
                {"ShowStatus", "Ctrl+B"}, {"ShowToolbar", "Ctrl+T"}, {"RewindToWinnable", "Ctrl+W"},
                {"SliderEasy1", "F6"}, {"SliderHard1", "Shift+F6"}, {"ShowNext", "Ctrl+N"}})
    EXPECT_EQ(w.action(k.action)->shortcut(), QKeySequence(k.key)) << k.action;
  // Check marks follow the options: defaults here.
  EXPECT_TRUE(w.action("Shuffable")->isChecked());
  EXPECT_FALSE(w.action("Winnable")->isChecked());
  EXPECT_TRUE(w.action("GreenRectangle")->isChecked());
  EXPECT_TRUE(w.action("FallNormally")->isChecked());
}

TEST_F(StartupTest, CoolMenuGivesEntriesThePicturesOfTheirButtons) {
  TVemori& w = Open();
  // Turns the option on only if it is off, since trigger toggles it.
  if (!w.action("CoolMenu")->isChecked()) w.action("CoolMenu")->trigger();
  const char* entries[] = {"NewGame", "Back", "Hint", "Shuffle", "Pause", "About1", "HallOfFame1",
                           "Exit1", "SelectLayout1", "PopupBack", "PopupHint", "PopupShuffle",
                           "PopupPause", "PopupLayout"};
  for (const char* entry : entries) EXPECT_FALSE(w.action(entry)->icon().isNull()) << entry;
  EXPECT_TRUE(w.action("CreateLayout1")->icon().isNull());
  // The pause button's picture changes while paused, and the entries follow it.
  w.action("Layout2")->trigger();
  const qint64 pausePicture = w.action("PopupPause")->icon().cacheKey();
  w.action("Pause")->trigger();
  // Equal cache keys show the entry now carries the same icon as the button, and a different one
  // from before.
  EXPECT_EQ(w.action("PopupPause")->icon().cacheKey(), w.toolButton("Pause")->icon().cacheKey());
  EXPECT_NE(w.action("PopupPause")->icon().cacheKey(), pausePicture);
  // The option is now toggled off, so every listed entry loses its picture.
  w.action("CoolMenu")->trigger();
  for (const char* entry : entries) EXPECT_TRUE(w.action(entry)->icon().isNull()) << entry;
}

TEST_F(StartupTest, OptionsAreWrittenAtCloseAndReadBack) {
  TVemori& w = Open();
  w.action("Winnable")->trigger();
  w.action("ShowMoves")->trigger();
  w.action("BlueRectangle")->trigger();
  w.action("FallQuickly")->trigger();
  w.action("CoolStatus")->trigger();
  // Picking a layout also starts a Solitaire game on it, as the assertion below checks.
  w.action("Layout2")->trigger();  // Pyramid
  ASSERT_EQ(w.engine().mode, smSolitaire);
  Close();
  IniFile prefs = Prefs();
  EXPECT_EQ(prefs.ReadInteger("Vemori", "Winnable", -1), 1);
  // The Show Moves command turned the option off, so it is stored as 0.
  EXPECT_EQ(prefs.ReadInteger("Vemori", "ShowMoves", -1), 0);
  // The blue rectangle is stored as Highlight 4 and the quick fall as SpeedFall 2.
  EXPECT_EQ(prefs.ReadInteger("Vemori", "Highlight", -1), 4);
  EXPECT_EQ(prefs.ReadInteger("Vemori", "SpeedFall", -1), 2);
  EXPECT_EQ(prefs.ReadInteger("Vemori", "CoolStatus", -1), 0);
  EXPECT_EQ(prefs.ReadInteger("Vemori", "BoardNumber", -1), 2);
  EXPECT_EQ(prefs.ReadString("Vemori", "CurrentVersion", ""), "Vemori 8.42");

  TVemori& again = Open();
  EXPECT_TRUE(again.action("Winnable")->isChecked());
  EXPECT_FALSE(again.action("ShowMoves")->isChecked());
  EXPECT_TRUE(again.action("BlueRectangle")->isChecked());
  EXPECT_TRUE(again.action("FallQuickly")->isChecked());
  EXPECT_TRUE(again.action("Layout2")->isChecked());
  EXPECT_EQ(again.engine().boardNumber, 2);
}

TEST_F(StartupTest, EscapeClosesTheWindowAndWritesTheFiles) {
  TVemori& w = Open();
  // Escape closes the window, and closing writes all three files.
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "Vemori.ini"));
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "Hallfame.ini"));
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "Favelay.ini"));
}

TEST_F(StartupTest, FilesRefusedAtCloseAreSaidInOneMessageAndKeptWhole) {
  // A first session leaves the three files a close writes: preferences, Hall of Fame, quick save.
  TVemori& first = Open();
  // Trigger toggles, so it is only triggered when the option is off.
  if (!first.action("AutoSave")->isChecked()) first.action("AutoSave")->trigger();
  // Starting a game means the close leaves a quick save as well.
  first.action("Layout2")->trigger();
  ASSERT_EQ(first.engine().mode, smSolitaire);
  Close();
  const std::vector<std::filesystem::path> files = {
      folder_.path() / "Vemori.ini", folder_.path() / "Hallfame.ini",
      folder_.path() / "Savegame" / "Quicksave.vem"};
  // A full disk (every byte written is refused) and a folder that takes no new file.
  for (const bool fullDisk : {true, false}) {
    SCOPED_TRACE(fullDisk ? "full disk" : "no new file");
    TVemori& w = Open();
    ASSERT_EQ(w.engine().mode, smSolitaire) << "the quick save was loaded";
    // A picked tile changes the game's state, so the close has something new to write.
    ClickTile(FreePair().first);  // something new to save
    // Read after Open, because this start has already rewritten some files, such as the launch
    // count.
    std::vector<std::string> before;  // as they stand once this start has written its own
    for (const auto& f : files) {
      ASSERT_TRUE(std::filesystem::exists(f)) << f;
      before.push_back(ReadFileBytes(f));
    }
    for (const auto& f : files) {
      std::filesystem::path blocker = f;
      blocker += ".tmp";
      // A path named after each file plus ".tmp" is taken up. As a link to /dev/full, every write
      // to it fails for lack of space. As a directory with something inside, no file can be made
      // under that name.
      if (fullDisk) std::filesystem::create_symlink("/dev/full", blocker);
      else std::filesystem::create_directories(blocker / "inside");
    }
    std::vector<std::string> messages;
    QTimer closer;
    // Records and closes each message box, so Close cannot block waiting for a click.
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messages.push_back(box->text().toStdString());
        box->close();
      }
    });
    closer.start(20);
    Close();
    closer.stop();
    // All three failures must be reported together in one box that names every path.
    ASSERT_EQ(messages.size(), 1u);
    for (const auto& f : files) {
      EXPECT_NE(messages[0].find(f.string()), std::string::npos) << f;
      std::filesystem::path blocker = f;
      blocker += ".tmp";
      // The blockers go before the next Open so that start can write freely.
      std::filesystem::remove_all(blocker);
    }
    for (std::size_t i = 0; i < files.size(); ++i)
      EXPECT_EQ(ReadFileBytes(files[i]), before[i]) << files[i];
  }
}

TEST_F(StartupTest, MissingLayoutsEndStartUpWithoutWritingAnything) {
  std::filesystem::remove_all(folder_.path() / "Layouts");
  // A preferences file from an earlier run must survive untouched.
  const std::string stored = "[Vemori]\r\nLaunches=7\r\nWinnable=1\r\n";
  // Stands for the preferences of earlier runs: seven launches and Winnable on.
  WriteFileAtomic(folder_.path() / "Vemori.ini", stored);
  std::unique_ptr<TVemori> w;
  // A zero-delay timer runs once the constructor enters an event loop for a modal window. It then
  // closes modal windows for 200 ms, so the constructor returns.
  QTimer::singleShot(0, [&] { CloseModalWindowsFor(200); });
  // Built directly rather than through Open, because start-up is expected to fail here.
  w = std::make_unique<TVemori>(folder_.path(), "", nullptr);
  EXPECT_TRUE(w->startupFailed());
  w->close();
  w.reset();
  // Only "Launches" moved on, as it does at every start.
  EXPECT_EQ(Prefs().ReadInteger("Vemori", "Launches", -1), 8);
  EXPECT_EQ(Prefs().ReadInteger("Vemori", "Winnable", -1), 1);
  // A failed start writes no Hall of Fame file.
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "Hallfame.ini"));
}

TEST_F(StartupTest, WindowRectangleIsRestoredOnTheSameScreen) {
  TVemori& w = Open();
  w.showNormal();
  w.setGeometry(40, 30, 900, 640);
  QTest::qWait(20);
  Close();
  IniFile prefs = Prefs();
  // WPos and HPos hold the window's width and height.
  EXPECT_EQ(prefs.ReadInteger("Vemori", "WPos", -1), 900);
  EXPECT_EQ(prefs.ReadInteger("Vemori", "HPos", -1), 640);
  // Another screen width: the stored rectangle is not used, the window is centred.
  prefs.WriteInteger("Vemori", "PreviousRes", 12345);
  prefs.WriteInteger("Vemori", "XPos", 3000);
  prefs.Save();
  // Assigned straight to the fixture's window, so the fixture still owns and closes it.
  window_ = std::make_unique<TVemori>(folder_.path(), "", nullptr);
  // The stored X of 3000 was not used.
  EXPECT_LT(window_->x(), 3000);
}

}  // namespace
}  // namespace vemori::test

namespace vemori::test {
namespace {

TEST_F(StartupTest, FullScreenHidesTheMenuUntilThePointerReachesTheTop) {
  TVemori& w = Open();
  QWidget* menu = w.menuWidget();
  ASSERT_NE(menu, nullptr);
  w.action("FullScreen")->trigger();
  QTest::qWait(50);
  EXPECT_TRUE(w.isFullScreen());
  EXPECT_FALSE(menu->isVisible());
  // The test moves the pointer and also calls the handler directly, so the check does not depend
  // on the move event arriving.
  QTest::mouseMove(w.playArea(), QPoint(100, 0));
  w.GameMouseMove(QPoint(100, 0));
  EXPECT_TRUE(menu->isVisible());
  // A button release on the board at y = 50, away from the top edge, hides the menu.
  w.GameMouseUp(Qt::LeftButton, QPoint(100, 50));  // a click on the board hides it again
  EXPECT_FALSE(menu->isVisible());
  Close();
  // The full-screen state is stored at close and restored at the next start.
  EXPECT_EQ(IniFile::Load(folder_.path() / "Vemori.ini").ReadInteger("Vemori", "FullScreen", 0), 1);
  TVemori& again = Open();
  EXPECT_TRUE(again.isFullScreen());
  again.action("FullScreen")->trigger();
  QTest::qWait(50);
  EXPECT_FALSE(again.isFullScreen());
  EXPECT_TRUE(again.menuWidget()->isVisible());
}

}  // namespace
}  // namespace vemori::test

namespace vemori::test {
namespace {

TEST_F(StartupTest, DamagedOrMissingPicturesLeaveTheGamePlayable) {
  // A damaged tileset and background next to nothing else usable.
  std::filesystem::remove(folder_.path() / "Tilesets" / "Ivory.bmp");
  // The tileset file is replaced by a few bytes of text that are not a picture.
  std::ofstream(folder_.path() / "Tilesets" / "Ivory.bmp", std::ios::binary) << "BM broken";
  // The background file is cut down to a short file that is not a whole picture.
  std::ofstream(folder_.path() / "Backgrounds" / "Seashore.jpg", std::ios::binary | std::ios::trunc)
      << "\xFF\xD8\xFF garbage";
  // Start-up may show messages about the broken pictures. This closes modal windows for 1.5 s so
  // Open can return.
  QTimer::singleShot(0, [] { CloseModalWindowsFor(1500); });
  TVemori& w = Open();
  EXPECT_EQ(w.engine().mode, ScreenMode::smWelcome);
  CloseModalWindowsFor(300);
  w.engine().opt.Winnable = true;
  w.action("RandomSolitaireGame1")->trigger();
  EXPECT_EQ(w.engine().mode, ScreenMode::smSolitaire);
  EXPECT_GT(w.engine().geo.tileWidth, 10);  // plain faces stand in for the tileset
  // The buffer is saved as a picture only when this environment variable names a folder.
  if (qEnvironmentVariableIsSet("VEMORI_SCREENSHOTS"))
    w.renderer().buffer().save(qEnvironmentVariable("VEMORI_SCREENSHOTS") + "/plain-tiles.png");
  auto [a, b] = FreePair();
  ClickTile(a);
  ClickTile(b);
  EXPECT_EQ(w.engine().board.tilesLeft, 142);
  // Resizing redraws with the plain faces; the test passes as long as this neither crashes nor
  // hangs.
  w.resize(700, 500);
  QTest::qWait(50);
}

}  // namespace
}  // namespace vemori::test
