// Slider's saved games: the data line, the round trip through a file and damaged files.
#include <gtest/gtest.h>

#include "board/savegame.h"
#include "engine_fixture.h"
#include "games/slider/slider_game.h"
#include "settings/file_error.h"
#include "settings/text_file.h"
#include "slider_fixture.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

TEST(SliderDataTest, FieldIsWrittenColumnAfterColumn) {
  SliderState s;
  s.field.Set(2, 1, 3);  // column 2, row 1
  s.field.Set(1, 9, 7);  // column 1, row 9
  s.next = {0, 6, 5};
  // The data line is a three-digit piece count (002), a four-digit score (0012), the 81 field
  // digits with column 1's nine rows first, and the three next kinds. Cell (1, 9) is the ninth
  // field digit and cell (2, 1) the tenth. Hence eight zeros, then 7 and 3, then the other 71
  // zeros: 3 + 4 + 81 + 3 = 91 characters.
  const std::string expected =
      "002"
      "0012" +
      std::string(8, '0') + "73" + std::string(71, '0') + "065";
  EXPECT_EQ(FormatSliderData(s, 12), expected);
  // Parsing the same line back must restore the field, the next kinds and the score.
  const SliderSave back = ParseSliderData(expected, "damaged");
  EXPECT_EQ(back.field, s.field);
  EXPECT_EQ(back.next, s.next);
  EXPECT_EQ(back.score, 12);
}

class SliderSaveTest : public EngineTest {
 public:
  SliderSaveTest() { engine.opt.AnimateSlider = engine.opt.AnimateNext = false; }
  const Game& Slider() { return *GameOfMode(smSlider); }
  // Writes a header, the game line and the data line passed through Scramble. The round trip below
  // applies the same Scramble call to a line the engine wrote and gets plain data back, so it
  // reverses itself.
  std::filesystem::path SaveFile(const std::string& dataLine) {
    const auto file = folder.path() / "Savegame" / "Test.vem";
    folder.Write("Savegame/Test.vem", "Vemori 8.0\r\nSlider\r\n" + Scramble(dataLine) + "\r\n");
    return file;
  }
};

TEST_F(SliderSaveTest, RoundTripResumesFieldScoreAndPreview) {
  engine.StartGame(Slider(), boards::kSliderHard);
  // Seven pieces in all, which is why tilesLeft is 7 after the load.
  engine.slider.field = FieldFromPicture({"1111.....", "2.......3", ".......6."});
  engine.slider.next = {5, 0, 3};
  engine.clock.elapsedSeconds = 1234;
  const SliderState saved = engine.slider;
  const auto file = folder.path() / "Savegame" / "Mine.vem";
  host.files.push_back(file.string());
  engine.SaveGameClick(false);
  const auto lines = SplitLines(ReadFileBytes(file));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Vemori 8.0");
  EXPECT_EQ(lines[1], "Slider");
  // The score stored in the data line is the elapsed time, 1234 seconds.
  EXPECT_EQ(Scramble(lines[2]), FormatSliderData(saved, 1234));

  // A new game and a picked cell come in between. The load must therefore replace the field and
  // clear the pick, not find them already as saved.
  engine.StartGame(Slider(), boards::kSliderHard);  // another game in between
  engine.slider.picked = {1, 1};
  host.files.push_back(file.string());
  engine.LoadGameClick(false);
  EXPECT_EQ(engine.mode, smSlider);
  EXPECT_EQ(engine.boardNumber, boards::kSliderHard);
  EXPECT_EQ(engine.slider.field, saved.field);
  EXPECT_EQ(engine.slider.next, saved.next);
  EXPECT_EQ(engine.clock.elapsedSeconds, 1234);
  EXPECT_TRUE(engine.slider.picked.IsNone());
  EXPECT_FALSE(engine.commands.back);
  EXPECT_EQ(engine.board.tilesLeft, 7);
}

TEST_F(SliderSaveTest, ASaveWithJokersGoesOnAsAnEasyGame) {
  // The file names no level; a save holding a joker can only come from Easy, whatever level
  // was being played when it is loaded.
  const struct {
    const char* name;
    std::vector<std::string> field;
    SliderNext next;
    int level;
  } cases[] = {
      {"a joker on the field", {"7..1"}, {0, 1, 2}, boards::kSliderEasy},
      {"a joker to come", {"2..1"}, {0, 6, 2}, boards::kSliderEasy},
      {"no joker: the level being played", {"2..1"}, {0, 1, 2}, boards::kSliderHard},
  };
  for (const auto& c : cases) {
    engine.StartGame(Slider(), boards::kSliderHard);
    SliderState saved;
    saved.field = FieldFromPicture(c.field);
    saved.next = c.next;
    host.files.push_back(SaveFile(FormatSliderData(saved, 40)).string());
    engine.LoadGameClick(false);
    EXPECT_EQ(engine.boardNumber, c.level) << c.name;
    // Jokers may be allowed only when the game goes on as Easy.
    EXPECT_EQ(engine.opt.JokerAllow, c.level == boards::kSliderEasy) << c.name;
    EXPECT_EQ(engine.slider.field, saved.field) << c.name;
    EXPECT_EQ(engine.slider.next, saved.next) << c.name;
    EXPECT_EQ(engine.clock.elapsedSeconds, 40) << c.name;
  }
}

TEST_F(SliderSaveTest, DamagedSavesChangeNothing) {
  SliderState valid;
  valid.field.Set(1, 1, 2);
  valid.field.Set(5, 5, 7);
  const std::string good = FormatSliderData(valid, 30);
  // Returns a copy of the good line with one character replaced. The offsets follow the layout
  // checked above: 7 + 40 is the 41st field digit, 7 + 81 + 1 the second next kind, 2 the last
  // count digit and 5 a score digit.
  auto with = [&](std::size_t at, char c) {
    std::string d = good;
    d[at] = c;
    return d;
  };
  // Holds 81 pieces of kind 1: a line that is well formed but describes a field with no empty
  // cell, and it is still refused.
  SliderState full;
  for (auto& k : full.field.cells) k = 1;
  const struct {
    const char* name;
    std::string data;
  } cases[] = {
      {"short line", good.substr(0, good.size() - 1)},
      {"long line", good + "0"},
      {"kind beyond the joker", with(7 + 40, '8')},
      {"kind below zero", with(7 + 40, '/')},
      {"next piece beyond the joker", with(7 + 81 + 1, '7')},
      {"count that disagrees", with(2, '3')},
      {"score that is no number", with(5, 'x')},
      {"full field", FormatSliderData(full, 10)},
      {"empty line", ""},
  };
  // One Easy game is started before all cases, so every refused load is checked against the same
  // state, with the clock still at 0.
  engine.StartGame(Slider(), boards::kSliderEasy);
  const SliderState before = engine.slider;
  for (const auto& c : cases) {
    host.files.push_back(SaveFile(c.data).string());
    EXPECT_THROW(engine.LoadGameClick(false), FileError) << c.name;
    EXPECT_EQ(engine.mode, smSlider) << c.name;
    EXPECT_EQ(engine.slider.field, before.field) << c.name;
    EXPECT_EQ(engine.slider.next, before.next) << c.name;
    EXPECT_EQ(engine.clock.elapsedSeconds, 0) << c.name;
  }
  // No data line at all.
  folder.Write("Savegame/Test.vem", "Vemori 8.0\r\nSlider\r\n");
  host.files.push_back((folder.path() / "Savegame" / "Test.vem").string());
  EXPECT_THROW(engine.LoadGameClick(false), FileError);
}

// A quick save made while the game is paused must still load through LoadGameClick(true) after
// Stop.
TEST_F(SliderSaveTest, QuickSaveOfAPausedGame) {
  engine.StartGame(Slider(), boards::kSliderEasy);
  const SliderField field = engine.slider.field;
  engine.PauseClick();
  engine.QuickSaveAtClose();
  engine.Stop();
  engine.LoadGameClick(true);
  EXPECT_EQ(engine.mode, smSlider);
  EXPECT_EQ(engine.slider.field, field);
}

}  // namespace
}  // namespace vemori::test
