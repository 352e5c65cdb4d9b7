// The "Board finished !" dialog: its labels by outcome, their fonts and colours, the picture
// drawn by chance, the default button, and the placement over the playing area.
#include "scores/ui/game_over_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vemori {
namespace {

// This translator returns each text unchanged, so the expected strings are the source texts.
const TranslateFn kEnglish = [](std::string_view s) { return std::string(s); };

GameOverOutcome Outcome(const GameOverFacts& facts) {
  return DecideGameOver(facts, kEnglish);
}

TEST(GameOverForm, LabelsByOutcome) {
  struct Case {
    const char* what;
    GameOverFacts facts;
    const char* title;
    const char* subtitle;
    const char* result;
    bool hallShown;
    int resultX;
  };
  // 75 seconds show as "01:15". A result equal to the rank-10 entry at 75 seconds hides the Hall
  // of Fame line. Equal totals for two players give the tie message and move the result label to x
  // 8. Board 1030 gives a title with leading spaces, an empty subtitle and a plain score of 12.
  // Board 1020 with no other facts gives the message for reaching the top.
  const Case cases[] = {
      {"Solitaire entering",
       {.board = 1, .solitaire = true, .elapsedSeconds = 75},
       "Congratulations !",
       "You finished the board...",
       "Your final time is 01:15",
       true,
       32},
      {"equal to rank 10",
       {.board = 1,
        .solitaire = true,
        .elapsedSeconds = 75,
        .rank10 = "Ann        75    0 01/01/24"},
       "Congratulations !",
       "You finished the board...",
       "Your final time is 01:15",
       false,
       32},
      {"two players",
       {.board = 1, .twoPlayers = true, .total1Ms = 5, .total2Ms = 5},
       "Congratulations !",
       "You finished the board...",
       "Same score for both players !",
       false,
       8},
      {"Slider",
       {.board = 1030, .elapsedSeconds = 12},
       "   Game Over !",
       "",
       "Your final score is 12",
       true,
       32},
      {"Clicks cleared",
       {.board = 1020},
       "Congratulations !",
       "You finished the board...",
       "You reached the top ! Great !",
       true,
       32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TGameOverForm form(Outcome(c.facts), kEnglish, 4, false);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Board finished !");
    // The size is checked after `show()`, so layout cannot change the fixed 346 by 188.
    EXPECT_EQ(form.size(), QSize(346, 188));
    EXPECT_EQ(form.titleLabel()->text(), c.title);
    EXPECT_EQ(form.boardLabel()->text(), c.subtitle);
    EXPECT_EQ(form.resultLabel()->text(), c.result);
    // The Hall of Fame text is set in every case; only its visibility depends on the outcome.
    EXPECT_EQ(form.hallLabel()->text(), "And you enter the Hall of Fame !");
    EXPECT_EQ(form.hallLabel()->isVisible(), c.hallShown);
    EXPECT_EQ(form.resultLabel()->x(), c.resultX);
    EXPECT_EQ(form.button()->text(), "Thank you !");
    EXPECT_TRUE(form.button()->isDefault());
  }
}

TEST(GameOverForm, FontsAndColours) {
  TGameOverForm form(Outcome({.board = 1, .elapsedSeconds = 75}), kEnglish, 1, false);
  struct Case {
    QLabel* label;
    bool bold;
    QColor colour;
  };
  const Case cases[] = {
      {form.titleLabel(), false, QColor(128, 0, 0)},
      {form.boardLabel(), false, QColor(0, 0, 128)},
      {form.resultLabel(), true, QColor(128, 0, 128)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label->objectName().toStdString());
    EXPECT_TRUE(c.label->font().italic());
    EXPECT_EQ(c.label->font().bold(), c.bold);
    EXPECT_EQ(c.label->font().family(), "Times New Roman");
    EXPECT_EQ(c.label->palette().color(QPalette::WindowText), c.colour);
  }
  // At 96 pixels per inch, 24 points are 24 × 96 / 72 = 32 pixels, and 15 points are 20.
  EXPECT_EQ(form.titleLabel()->font().pixelSize(), 32);   // 24 points
  EXPECT_EQ(form.resultLabel()->font().pixelSize(), 20);  // 15 points
  EXPECT_EQ(form.button()->font().family(), "Arial");
  EXPECT_EQ(form.picture()->geometry().size(), QSize(92, 166));
}

TEST(GameOverForm, LongTextsShrinkInsteadOfRunningUnderThePicture) {
  // Each text gains a space and its first half; for example "Congratulations !" (17 characters)
  // gains " Congratu" (8 characters).
  const TranslateFn wordy = [](std::string_view s) {  // a language with longer sentences
    return std::string(s) + " " + std::string(s.substr(0, s.size() / 2));
  };
  GameOverOutcome outcome = DecideGameOver({.board = 1, .elapsedSeconds = 75}, wordy);
  // The Hall of Fame label is forced on so that its width is checked as well.
  outcome.showHallLabel = true;
  TGameOverForm form(outcome, wordy, 7, false);
  for (QLabel* label :
       {form.titleLabel(), form.boardLabel(), form.hallLabel(), form.resultLabel()}) {
    SCOPED_TRACE(label->objectName().toStdString());
    // Each label must end at or before the picture's left edge, and its text must fit the label's
    // width, with one pixel of slack, in the label's own font.
    EXPECT_LE(label->geometry().right(), form.picture()->x());
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width() + 1);
    EXPECT_TRUE(label->font().italic());
  }
}

TEST(GameOverForm, OneOfFourPicturesWithEqualChance) {
  for (int draw = 0; draw < 4; ++draw) {
    int asked = 0;
    // The random function is asked for a number below 4, and draws 0 to 3 map to pictures 1, 4, 7
    // and 10.
    EXPECT_EQ(GameOverPicture([&](int n) {
                asked = n;
                return draw;
              }),
              (std::array{1, 4, 7, 10}[static_cast<std::size_t>(draw)]));
    EXPECT_EQ(asked, 4);
  }
}

TEST(GameOverForm, ThankYouClosesAndTheDialogSitsOverTheArea) {
  const QRect area(300, 200, 900, 500);
  QPoint centre;
  bool closed = false;
  // A zero-delay timer runs once `ShowGameOver` has entered its modal loop, so the dialog can be
  // found as the active modal widget. An `ASSERT` failure here leaves only the lambda.
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TGameOverForm*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    centre = form->geometry().center();
    // Return presses the default button, "Thank you !", which must hide the dialog.
    QTest::keyClick(form, Qt::Key_Return);  // the default button
    closed = !form->isVisible();
  });
  int draws = 0;
  // `ShowGameOver` blocks until the dialog closes, and it must draw the picture exactly once.
  ShowGameOver(nullptr, area, Outcome({.board = 1, .elapsedSeconds = 75}), kEnglish, false,
               [&](int) {
                 ++draws;
                 return 2;
               });
  EXPECT_TRUE(closed);
  EXPECT_EQ(draws, 1);
  EXPECT_LE((centre - area.center()).manhattanLength(), 8);  // within the frame's margins
}

TEST(GameOverForm, Screenshot) {
  // Pictures are saved only when the variable names a folder: one with picture 1 and a penalty,
  // and one with picture 4 and unequal two-player totals.
  const QByteArray folder = qgetenv("VEMORI_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "set VEMORI_SCREENSHOTS to a folder to keep a picture";
  for (int picture : {1, 4}) {
    const GameOverOutcome outcome =
        picture == 1 ? Outcome({.board = 1, .elapsedSeconds = 75, .penaltySeconds = 40})
                     : Outcome({.board = 1, .twoPlayers = true, .total1Ms = 9, .total2Ms = 5});
    TGameOverForm form(outcome, kEnglish, picture, false);
    form.show();
    EXPECT_TRUE(form.grab().save(QString::fromUtf8(folder) + "/game_over_" +
                                 QString::number(picture) + ".png"));
  }
}

}  // namespace
}  // namespace vemori
