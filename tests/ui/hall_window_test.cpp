// The Hall of Fame window: the rows of each board, the player name edited live, "Reset Scores"
// answered both ways, "Launch" and "OK", the placement over the playing area.
#include "scores/ui/hall_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vemori {
namespace {

// Fixture that owns every value the window borrows through HallWindowState and every hook it
// calls; the hooks only record what they receive, so tests can count rebuilds, saves and
// questions.
class HallWindowTest : public ::testing::Test {
 protected:
  HallWindowTest() {
    // Seeds the first ranks of several boards with fixed-width entries: an eight-character name
    // field, two numbers, then the date. Board 2 gets two ranks so a second row can be renamed.
    table.Ranks(1)[0] = "Ann        75   40 24/12/99";
    table.Ranks(2)[0] = "Bob       600    0 01/02/03";
    table.Ranks(2)[1] = "Cid       610   40 01/02/03";
    table.Ranks(1022)[0] = "Dee         0    0 05/06/07";
    table.Ranks(1031)[0] = "Eve      5000    0 05/06/07";
    table.Ranks(1040)[0] = "Fay        99   12 05/06/07";
    // Identity translation, so the expected strings below are the untranslated texts;
    // EveryTextIsTranslated replaces it with a marking version.
    hooks.tr = [](std::string_view s) { return std::string(s); };
    hooks.rebuildPanel = [this] { ++panelRebuilds; };
    hooks.saveAlternativeSet = [this](bool on) { saved.push_back(on); };
    // Records "caption|text" and replies with `answer`, so the reset tests choose OK or Cancel
    // without a real message box.
    hooks.askOkCancel = [this](const QString& caption, const QString& text) {
      questions << caption + "|" + text;
      return answer;
    };
  }

  // Each call builds a new window over the same state, so fields set before the call are the ones
  // the new window opens with.
  std::unique_ptr<THallWindow> Open() { return std::make_unique<THallWindow>(state, hooks); }
  template <class W>
  static W* Child(QWidget* w, const char* name) {
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros need a void function; a missing
    // child is reported by name and null is returned.
    W* child = w->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  static void Type(THallWindow& w, const QString& text) {
    QLineEdit* edit = Child<QLineEdit>(&w, "PlayerName");
    // Selecting all and pressing Backspace empties the field in one change; keyClicks then sends
    // one key per character, so each character is a separate edit.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }

  HallTable table;
  std::vector<std::string> layouts{"Traditional", "Fort Knox"};
  int boardNumber = 1;
  std::string playerName = "Player1";
  bool alternativeSet = false;
  bool panelRebuild = false;
  int newBoard = 0, newRank = 0;
  // Members are initialised in declaration order, so the fields named here already exist. Tests
  // read the window's writes back from them, e.g. playerName, boardNumber and newRank.
  HallWindowState state{table,          layouts,      boardNumber, playerName,
                        alternativeSet, panelRebuild, newBoard,    newRank};
  HallWindowHooks hooks;
  int panelRebuilds = 0;
  std::vector<bool> saved;
  QStringList questions;
  bool answer = true;
};

TEST_F(HallWindowTest, OpensOnTheCurrentBoardWithItsRows) {
  struct Case {
    int board;
    const char* item;
    const char* firstHeader;
    const char* secondHeader;
    const char* name;
    const char* first;
    const char* second;
    const char* date;
  };
  // Boards 1 and 2 show times: Ann's 75 becomes 01:15 and Bob's 600 becomes 10:00. Boards 1022 and
  // 1031 show only the score. On 1040, Fay's 99 shows as 9900 and her second column as level 12.
  // Board 1000 has no entries, so every cell is blank.
  const Case cases[] = {
      {1, "Traditional Layout", "Time", "Malus", "Ann     ", "01:15", "00:40", "24/12/99"},
      {2, "Fort Knox Layout", "Time", "Malus", "Bob     ", "10:00", "00:00", "01/02/03"},
      {1022, "Clicks (Normal)", "Score", "Malus", "Dee     ", "   0", "", "05/06/07"},
      {1031, "Slider (Hard)", "Score", "Malus", "Eve     ", "5000", "", "05/06/07"},
      {1040, "Hashira", "Score", "Level", "Fay     ", "9900", "  12", "05/06/07"},
      {1000, "Rivers (Easy)", "Time", "Malus", " ", "   ", "   ", ""},
      // A board outside the list (the editor's layout) opens on the first item.
      {7, "Traditional Layout", "Time", "Malus", "Ann     ", "01:15", "00:40", "24/12/99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    boardNumber = c.board;
    auto w = Open();
    // The count is 12, while `layouts` supplies only two items, each shown with " Layout" after
    // its name.
    EXPECT_EQ(Child<QComboBox>(w.get(), "LayoutComboBox")->count(), 12);
    EXPECT_EQ(Child<QComboBox>(w.get(), "LayoutComboBox")->currentText(), c.item);
    EXPECT_EQ(Child<QLineEdit>(w.get(), "PlayerName")->text(), "Player1");
    const HallListing& l = w->listing();
    ASSERT_EQ(l.rows.size(), 10u);
    EXPECT_EQ(l.firstHeader, c.firstHeader);
    EXPECT_EQ(l.secondHeader, c.secondHeader);
    EXPECT_EQ(l.rows[0].name, c.name);
    EXPECT_EQ(l.rows[0].first, c.first);
    EXPECT_EQ(l.rows[0].second, c.second);
    EXPECT_EQ(l.rows[0].date, c.date);
    // Rank 10 is empty on every seeded board, and an empty row shows a single blank as its name.
    EXPECT_EQ(l.rows[9].name, " ");
  }
  // Opening changes nothing.
  EXPECT_EQ(panelRebuilds, 0);
  EXPECT_EQ(playerName, "Player1");
}

TEST_F(HallWindowTest, ChoosingAnotherBoardShowsItsList) {
  auto w = Open();
  auto* combo = Child<QComboBox>(w.get(), "LayoutComboBox");
  // Changing the combo index alone regenerates the listing. Index 1 is Fort Knox, which is board
  // 2.
  combo->setCurrentIndex(1);
  EXPECT_EQ(w->chosenBoard(), 2);
  EXPECT_EQ(w->listing().rows[1].name, "Cid     ");
  combo->setCurrentIndex(combo->findText("Clicks (Hard)"));
  EXPECT_EQ(w->chosenBoard(), 1021);
  EXPECT_EQ(w->listing().firstHeader, "Score");
  // GenerateList works the other way too: showing board 1040 selects "Hashira" in the combo.
  w->GenerateList(1040);
  EXPECT_EQ(combo->currentText(), "Hashira");
}

TEST_F(HallWindowTest, NameTypedRightAfterAnEntryRewritesIt) {
  boardNumber = newBoard = 2;
  newRank = 2;
  // enteredNow together with newBoard and newRank marks rank 2 of board 2 as just entered. That
  // row is highlighted, and typing renames it.
  state.enteredNow = true;
  auto w = Open();
  EXPECT_TRUE(w->listing().rows[1].highlighted);
  EXPECT_FALSE(w->listing().rows[0].highlighted);

  // "Marguerite" has ten characters, so only the first eight are kept. The entry keeps its numbers
  // and date after the padded name.
  Type(*w, "Marguerite");  // the field takes eight characters
  EXPECT_EQ(playerName, "Margueri");
  EXPECT_EQ(table.Entry(2, 2), "Margueri  610   40 01/02/03");
  EXPECT_EQ(w->listing().rows[1].name, "Margueri");
  EXPECT_TRUE(w->listing().rows[1].highlighted);
  EXPECT_EQ(table.Entry(2, 1), "Bob       600    0 01/02/03");
  // Uses GE rather than EQ because emptying the field before typing may also count as a change.
  EXPECT_GE(panelRebuilds, 8);  // rebuilt on every keystroke that changed the name

  // Looking at another board, the name still goes to the new entry.
  Child<QComboBox>(w.get(), "LayoutComboBox")->setCurrentIndex(0);
  Type(*w, " Jo");
  // Typed as " Jo", the name is stored as "-Jo", just as an emptied field is stored as "-" below.
  EXPECT_EQ(playerName, "-Jo");
  EXPECT_EQ(table.Entry(2, 2), "-Jo       610   40 01/02/03");
  EXPECT_EQ(table.Entry(1, 1), "Ann        75   40 24/12/99");
  EXPECT_FALSE(w->listing().rows[0].highlighted);

  Child<QLineEdit>(w.get(), "PlayerName")->clear();
  EXPECT_EQ(playerName, "-");
  EXPECT_EQ(table.Entry(2, 2), "-         610   40 01/02/03");
}

TEST_F(HallWindowTest, NameTypedOtherwiseLeavesTheEntries) {
  newBoard = 2;
  // Without enteredNow, the same board and rank highlight nothing. Typing still updates playerName
  // but leaves the table alone and rebuilds nothing.
  newRank = 2;  // added earlier: the window was not opened right after it
  auto w = Open();
  EXPECT_FALSE(w->listing().rows[1].highlighted);
  Type(*w, "Zed");
  EXPECT_EQ(playerName, "Zed");
  EXPECT_EQ(table.Entry(2, 2), "Cid       610   40 01/02/03");
  EXPECT_EQ(panelRebuilds, 0);
  Child<QLineEdit>(w.get(), "PlayerName")->clear();
  EXPECT_EQ(playerName, "-");
}

TEST_F(HallWindowTest, SwitchWordsTurnTheAlternativeSetOnAndOff) {
  auto w = Open();
  // The full word turns the alternative set on, saves true once and rebuilds once. The partial
  // words typed on the way there trigger nothing.
  Type(*w, "Vorlux");
  EXPECT_TRUE(alternativeSet);
  EXPECT_EQ(saved, std::vector<bool>{true});
  EXPECT_EQ(panelRebuilds, 1);
  EXPECT_EQ(playerName, "Vorlux");
  Type(*w, "Pendaris");
  EXPECT_FALSE(alternativeSet);
  EXPECT_EQ(saved, (std::vector<bool>{true, false}));
  EXPECT_EQ(panelRebuilds, 2);
  // Typing "pendaris" while the set is already off saves nothing more.
  Type(*w, "pendaris");
  EXPECT_EQ(saved.size(), 2u);

  // Opening with a switch word as the name does not switch anything.
  playerName = "Vorlux";
  saved.clear();
  // A window opened with a switch word already in playerName neither saves nor switches.
  auto again = Open();
  EXPECT_TRUE(saved.empty());
  EXPECT_FALSE(alternativeSet);
}

TEST_F(HallWindowTest, ResetAsksAndEmptiesOnlyOnOk) {
  // Runs both replies on a fresh window. Either way the click sets panelRebuild and rebuilds once,
  // but only OK writes kResetHallEntry into all ten ranks of the shown board.
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    answer = ok;
    questions.clear();
    panelRebuild = false;
    panelRebuilds = 0;
    boardNumber = 2;
    auto w = Open();
    Child<QPushButton>(w.get(), "DeleteHighscores")->click();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0],
              "Please confirm|Do you really want to remove the Hall of Fame entries for this "
              "layout ?");
    EXPECT_EQ(table.Entry(2, 1) == kResetHallEntry, ok);
    EXPECT_EQ(w->listing().rows[0].name, ok ? " " : "Bob     ");
    // The "&& ok" stops the loop before its first pass when the answer was Cancel.
    for (int r = 1; r <= 10 && ok; ++r) EXPECT_EQ(table.Entry(2, r), kResetHallEntry);
    EXPECT_EQ(table.Entry(1, 1), "Ann        75   40 24/12/99");  // other boards stay
    EXPECT_TRUE(panelRebuild);
    EXPECT_EQ(panelRebuilds, 1);
  }
}

// Resetting clears newRank, so later typing no longer reaches rank 1, which stays a nameless reset
// entry.
TEST_F(HallWindowTest, ResetForgetsTheNewEntry) {
  boardNumber = newBoard = 2;
  newRank = 1;
  state.enteredNow = true;
  auto w = Open();
  Child<QPushButton>(w.get(), "DeleteHighscores")->click();
  EXPECT_EQ(newRank, 0);
  Type(*w, "Zed");
  EXPECT_EQ(playerName, "Zed");
  EXPECT_EQ(table.Entry(2, 1), kResetHallEntry);  // still an empty place with no name
  EXPECT_FALSE(w->listing().rows[0].highlighted);
}

// Runs ShowHallOfFame and, once the window is up, does `act` on it.
std::optional<int> ShowAndDo(HallWindowState& state, const HallWindowHooks& hooks,
                             const QRect& area, const std::function<void(THallWindow*)>& act) {
  // A zero-delay timer queued before the call fires inside the dialog's own event loop, where
  // activeModalWidget is the Hall of Fame window. ASSERT_NE there only leaves the lambda.
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<THallWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    act(w);
  });
  return ShowHallOfFame(nullptr, area, state, hooks);
}

TEST_F(HallWindowTest, LaunchReturnsTheChosenBoardAndOkNothing) {
  const QRect area(100, 50, 800, 600);
  QPoint centre;
  // Launch ("BitBtn2") returns the chosen board and also stores it in boardNumber.
  auto launched = ShowAndDo(state, hooks, area, [&](THallWindow* w) {
    centre = w->geometry().center();
    auto* combo = w->findChild<QComboBox*>("LayoutComboBox");
    combo->setCurrentIndex(combo->findText("Slider (Hard)"));
    w->findChild<QPushButton*>("BitBtn2")->click();
  });
  EXPECT_EQ(launched, 1031);
  EXPECT_EQ(boardNumber, 1031);
  // Area centre is (499, 349), since QRect's right edge is 899 and its bottom edge is 649. The
  // tolerance allows for the frame margins.
  EXPECT_LE((centre - area.center()).manhattanLength(), 8);  // within the frame's margins

  // OK ("BitBtn1") returns nothing and leaves boardNumber at 1031, even though another item was
  // selected.
  auto closed = ShowAndDo(state, hooks, area, [&](THallWindow* w) {
    w->findChild<QComboBox*>("LayoutComboBox")->setCurrentIndex(1);
    w->findChild<QPushButton*>("BitBtn1")->click();
  });
  EXPECT_FALSE(closed.has_value());
  EXPECT_EQ(boardNumber, 1031);
}

TEST_F(HallWindowTest, EveryTextIsTranslated) {
  // With tr adding "~", a combined text shows which part is translated: the layout name stays as
  // it is, while the word "Layout" is translated.
  hooks.tr = [](std::string_view s) { return "~" + std::string(s); };
  auto w = Open();
  EXPECT_EQ(w->windowTitle(), "~Hall of Fame");
  EXPECT_EQ(Child<QComboBox>(w.get(), "LayoutComboBox")->itemText(0), "Traditional ~Layout");
  EXPECT_EQ(Child<QPushButton>(w.get(), "DeleteHighscores")->text(), "~Reset Scores");
  EXPECT_EQ(Child<QPushButton>(w.get(), "BitBtn2")->text(), "~Launch");
  EXPECT_EQ(Child<QPushButton>(w.get(), "BitBtn1")->text(), "~OK");
  EXPECT_TRUE(
      Child<QWidget>(w.get(), "HelpText")->property("text").toString().startsWith("~Choose"));
  EXPECT_EQ(w->listing().firstHeader, "~Time");
}

TEST(HallDate, FitsTheEntryInEveryLocale) {
  // QLocale::setDefault changes the locale for the whole process, so the test saves the default
  // here and restores it at the end.
  const QLocale saved;
  for (const char* name : {"en_GB", "en_US", "de_DE", "sv_SE", "ja_JP", "hu_HU", "ar_EG", "C"}) {
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    const std::string date = SystemShortDate(QDate(1999, 12, 24));
    EXPECT_LE(CharacterCount(date), 8u) << name << " " << date;
    EXPECT_NE(date.find("99"), std::string::npos) << name << " " << date;
    EXPECT_NE(date.find("24"), std::string::npos) << name << " " << date;
    // ShortDate8 returns these dates unchanged, since each already fits in eight characters.
    EXPECT_EQ(ShortDate8(date), date) << name;
    EXPECT_EQ(date.find(' '), std::string::npos) << name << " " << date;  // separators, not blanks
  }
  const std::pair<const char*, const char*> orders[] = {
      {"en_GB", "24/12/99"}, {"en_US", "12/24/99"}, {"de_DE", "24.12.99"}, {"sv_SE", "99-12-24"}};
  for (auto [name, expected] : orders) {
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    EXPECT_EQ(SystemShortDate(QDate(1999, 12, 24)), expected) << name;
  }
  QLocale::setDefault(saved);
}

TEST_F(HallWindowTest, Screenshot) {
  const QByteArray folder = qgetenv("VEMORI_SCREENSHOTS");
  // Only runs when VEMORI_SCREENSHOTS names a folder.
  if (folder.isEmpty()) GTEST_SKIP() << "set VEMORI_SCREENSHOTS to a folder to keep a picture";
  // Fills ranks 2 to 7 of board 1. For example, r = 3 gives a score of 75 + 37·3 = 186 and a
  // second value of 3 % 3 · 40 = 0.
  for (int r = 2; r <= 7; ++r)
    table.Entry(1, r) =
        MakeEntry(std::string("Player") + std::to_string(r), 75 + 37 * r, r % 3 * 40, "24/12/1999");
  newBoard = 1;
  newRank = 3;
  // Marks rank 3 as just entered, so the saved picture shows a highlighted row.
  state.enteredNow = true;
  auto w = Open();
  w->show();
  EXPECT_TRUE(w->grab().save(QString::fromUtf8(folder) + "/hall_window.png"));
}

}  // namespace
}  // namespace vemori
