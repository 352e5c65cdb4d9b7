// Slider through the engine: the start from a seed, moves with their sounds, score and new
// pieces, Back, the end of a game and the saved games.
#include <gtest/gtest.h>

#include "board/savegame.h"
#include "engine_fixture.h"
#include "games/slider/slider_game.h"
#include "games/slider/slider_rules.h"
#include "settings/file_error.h"
#include "settings/text_file.h"
#include "slider_fixture.h"

namespace vemori::test {
namespace {

using enum ScreenMode;
using boards::kSliderEasy;
using boards::kSliderHard;

class SliderTest : public EngineTest {
 public:
  SliderTest() {
    engine.opt.AnimateSlider = false;
    engine.opt.AnimateNext = false;
  }
  const Game& Slider() { return *GameOfMode(smSlider); }
  void StartSlider(int level = kSliderEasy) { engine.StartGame(Slider(), level); }
  // Starts a game and puts `field` and the preview on it.
  void Play(const SliderField& field, SliderNext next = {0, 1, 2}, int score = 0) {
    StartSlider();
    engine.slider.field = field;
    engine.slider.next = next;
    engine.clock.elapsedSeconds = score;
    host.sounds.clear();
  }
  // A click on the middle of a cell's click area.
  void ClickCell(int col, int row) {
    SliderMouseUp(engine, MouseButton::Left, 32 * col, 32 * row - 3);
  }
  void Move(SliderCell from, SliderCell to) {
    ClickCell(from.col, from.row);
    ClickCell(to.col, to.row);
  }
  int Score() const { return engine.clock.elapsedSeconds; }
};

TEST_F(SliderTest, StartsFromTheClockSeed) {
  // Seeded from 12:34:56.789, as the recording host tells the time.
  struct Case {
    int level;
    bool jokers;
    std::vector<std::string> field;
    SliderNext next;
  };
  const Case cases[] = {
      {kSliderEasy,
       true,
       {".........", "7........", "....3....", ".........", "6........", ".........", "4........",
        ".........", "........7"},
       {1, 1, 4}},
      {kSliderHard,
       false,
       {".........", "6........", "....3....", ".........", "5........", ".........", "3........",
        ".........", "........6"},
       {1, 0, 3}},
  };
  for (const Case& c : cases) {
    engine.boardNumber = 4;
    StartSlider(c.level);
    EXPECT_EQ(engine.mode, smSlider);
    EXPECT_EQ(engine.boardNumber, c.level);
    EXPECT_EQ(engine.lastBoard, 4);
    EXPECT_EQ(engine.opt.JokerAllow, c.jokers);
    EXPECT_EQ(PictureOf(engine.slider.field), PictureOf(FieldFromPicture(c.field)));
    EXPECT_EQ(engine.slider.next, c.next);
    EXPECT_EQ(Score(), 0);
    EXPECT_FALSE(engine.commands.back);
    EXPECT_EQ(engine.status.text, "Mahjongg Slider started.");
  }
}

TEST_F(SliderTest, LevelOfEachWayToStart) {
  struct Case {
    int before;   // board number before
    bool jokers;  // the hidden jokers item before
    int level;    // what starts it
    int board;    // board number after
  };
  const Case cases[] = {
      {1, true, kDefaultLevel, kSliderEasy},  // the welcome picture follows the jokers item
      {1, false, kDefaultLevel, kSliderHard},
      {kSliderHard, true, kKeepLevel, kSliderHard},  // "New Game" keeps the level
      {kSliderEasy, false, kKeepLevel, kSliderEasy},
      {3, false, kKeepLevel, kSliderHard},  // no Slider level chosen yet: the jokers item's
  };
  for (const Case& c : cases) {
    engine.boardNumber = c.before;
    engine.opt.JokerAllow = c.jokers;
    StartSlider(c.level);
    EXPECT_EQ(engine.boardNumber, c.board) << c.before << " " << c.level;
    EXPECT_EQ(engine.opt.JokerAllow, c.board == kSliderEasy);
  }
  engine.Stop();
  engine.NewGame();
  EXPECT_EQ(engine.mode, smSlider);
  EXPECT_EQ(engine.boardNumber, kSliderHard);
}

TEST_F(SliderTest, PickingAndClicksThatDoNothing) {
  Play(FieldFromPicture({"1.2......"}));
  ClickCell(2, 1);  // empty, nothing picked
  EXPECT_EQ(host.sounds, std::vector<Sound>{Sound::NoWay});
  ClickCell(1, 1);
  ClickCell(3, 1);  // another piece: picked instead
  EXPECT_EQ(engine.slider.picked, (SliderCell{3, 1}));
  SliderMouseUp(engine, MouseButton::Right, 32 * 2, 29);  // other buttons do nothing
  SliderMouseUp(engine, MouseButton::Left, 310, 29);      // beyond column 9
  EXPECT_EQ(host.sounds, (std::vector<Sound>{Sound::NoWay, Sound::Select, Sound::Select}));
  // Column 1 and row 1 also take the pixels before them.
  SliderMouseUp(engine, MouseButton::Left, 0, 0);
  EXPECT_EQ(engine.slider.picked, (SliderCell{1, 1}));
}

TEST_F(SliderTest, WalledInPieceKeepsTheEarlierUndo) {
  Play(FieldFromPicture({"12.......", "3........", ".........", ".........", "........4"}));
  Move({9, 5}, {9, 4});  // a move that finds a path: the snapshot of before it
  const SliderState afterFirst = engine.slider;
  host.sounds.clear();
  Move({1, 1}, {5, 5});
  EXPECT_EQ(host.sounds, (std::vector<Sound>{Sound::Select, Sound::NoWay}));
  EXPECT_EQ(engine.slider.field, afterFirst.field);
  EXPECT_EQ(engine.slider.undoField, afterFirst.undoField);
  EXPECT_EQ(engine.slider.picked, (SliderCell{1, 1}));  // still picked
}

TEST_F(SliderTest, MovesThatFormLinesScoreAndBringNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> field;
    SliderCell from, to;
    int score;
  };
  const Case cases[] = {
      {"line of five", {"1111.....", "........1"}, {9, 2}, {5, 1}, 5},
      {"line of six", {"11111....", "...1....."}, {4, 2}, {6, 1}, 6},
      {"two lines crossing at the moved piece",
       {"....2....", "....2....", "....2....", "....2....", "2222.....", "........2"},
       {9, 6},
       {5, 5},
       9},
      {"joker moved into the gap", {"11.11....", "........7"}, {9, 2}, {3, 1}, 5},
  };
  for (const Case& c : cases) {
    SliderField field = FieldFromPicture(c.field);
    field.Set(1, 9, 3);  // a piece that stays, so that the field does not empty
    Play(field, {0, 1, 2}, 10);
    const SliderField before = engine.slider.field;
    Move(c.from, c.to);
    EXPECT_EQ(Score(), 10 + c.score) << c.name;
    EXPECT_EQ(engine.slider.field.Pieces(), before.Pieces() - c.score) << c.name;
    EXPECT_EQ(host.sounds.back(), Sound::Done) << c.name;
    EXPECT_EQ(engine.slider.next, (SliderNext{0, 1, 2})) << c.name;
    EXPECT_TRUE(engine.commands.back) << c.name;
    EXPECT_EQ(engine.board.tilesLeft, engine.slider.field.Pieces());
  }
}

TEST_F(SliderTest, MoveWithoutLineDropsThePreviewAndDrawsANewOne) {
  Play(FieldFromPicture({"1........"}), {2, 3, 4}, 7);
  Random expected = engine.rng;
  Move({1, 1}, {9, 9});
  SliderField field =
      FieldFromPicture({".........", ".........", ".........", ".........", ".........",
                        ".........", ".........", ".........", "........1"});
  for (std::uint8_t k : {3, 4, 5}) field.Set(DrawEmptyCell(field, expected), k);
  SliderNext next;
  DrawSliderNext(next, expected, true);
  EXPECT_EQ(PictureOf(engine.slider.field), PictureOf(field));
  EXPECT_EQ(engine.slider.next, next);
  EXPECT_EQ(engine.rng.state, expected.state);
  EXPECT_EQ(host.sounds.back(), Sound::Select);
  EXPECT_EQ(Score(), 7);
}

TEST_F(SliderTest, NewPieceCompletingALineIsRemovedAndScored) {
  // After the move the only empty cells are the cell left and (5, 9), which four pieces of
  // kind 2 wait beside: whichever cell the first new piece takes, a 2 completes the line.
  Play(PatternField({"---------", "---------", "---------", "---------", "---------", "---------",
                     "---------", "-------.-", "2222.----"}),
       {1, 1, 1});
  const SliderCell from{8, 7}, to{8, 8};
  Move(from, to);
  EXPECT_EQ(Score(), 5);
  EXPECT_NE(std::find(host.sounds.begin(), host.sounds.end(), Sound::Done), host.sounds.end());
  EXPECT_EQ(engine.mode, smSlider);
  EXPECT_TRUE(host.gameOvers.empty());
}

TEST_F(SliderTest, GameEndsWhenANewPieceFillsTheField) {
  // Two cells are empty after the move: the second new piece fills the field and the third
  // never comes.
  engine.hall = {};
  Play(PatternField({"---------", "---------", "---------", "---------", "----.----", "---------",
                     "---------", "-------.-"}),
       {0, 0, 0}, 42);
  Move({8, 7}, {8, 8});
  EXPECT_EQ(engine.slider.field.Pieces(), 81);
  EXPECT_EQ(engine.slider.next, (SliderNext{0, 0, 0}));  // no new preview
  ASSERT_EQ(host.gameOvers.size(), 1u);
  EXPECT_EQ(host.gameOvers[0].result, "Your final score is 42");
  EXPECT_EQ(host.gameOvers[0].title, "   Game Over !");
  EXPECT_TRUE(host.gameOvers[0].enterHall);
  EXPECT_EQ(EntryFirst(engine.hall.Ranks(kSliderEasy)[0]), 42);
  EXPECT_EQ(engine.mode, smWelcome);
}

TEST_F(SliderTest, EndsWhenALineEmptiesTheField) {
  Play(FieldFromPicture({"1111.....", "........1"}));
  Move({9, 2}, {5, 1});
  ASSERT_EQ(host.gameOvers.size(), 1u);
  EXPECT_EQ(host.gameOvers[0].result, "Your final score is 5");
  EXPECT_EQ(engine.mode, smWelcome);
}

TEST_F(SliderTest, ScoreOfNothingEntersNothing) {
  Play(PatternField({"---------", "---------", "---------", "---------", "----.----", "---------",
                     "---------", "-------.-"}),
       {0, 0, 0}, 0);
  Move({8, 7}, {8, 8});
  ASSERT_EQ(host.gameOvers.size(), 1u);
  EXPECT_TRUE(host.gameOvers[0].noScore);
  EXPECT_TRUE(host.hallWindows.empty());
  EXPECT_EQ(engine.mode, smWelcome);
}

TEST_F(SliderTest, BackOncePerMove) {
  Play(FieldFromPicture({"1111.....", "........1", "3........"}), {2, 2, 2}, 3);
  Move({1, 3}, {2, 4});  // no line: three new pieces and a new preview
  const SliderState afterFirst = engine.slider;
  Move({9, 2}, {5, 1});  // a line of five
  ASSERT_EQ(Score(), 8);
  EXPECT_TRUE(engine.commands.back);
  ClickCell(2, 4);  // a pick made before Back
  engine.Back();
  EXPECT_EQ(Score(), 3);
  EXPECT_EQ(PictureOf(engine.slider.field), PictureOf(afterFirst.field));
  EXPECT_EQ(engine.slider.next, afterFirst.next);
  EXPECT_EQ(engine.board.tilesLeft, afterFirst.field.Pieces()) << "the count follows the field";
  EXPECT_FALSE(engine.commands.back);
  EXPECT_TRUE(engine.slider.picked.IsNone());

  engine.slider.field.Set(9, 9, 5);
  engine.Back();  // once per move
  EXPECT_EQ(engine.slider.field.At(9, 9), 5);
  // A pause enables Back again, and it takes back the same move.
  engine.PauseClick();
  engine.PauseClick();
  EXPECT_TRUE(engine.commands.back);
  engine.Back();
  EXPECT_EQ(PictureOf(engine.slider.field), PictureOf(afterFirst.field));
}

}  // namespace
}  // namespace vemori::test
