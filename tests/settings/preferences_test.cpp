// "Vemori.ini": the key table, the version reset, the launch counter, fall speed, custom colours.
#include "settings/preferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "settings/file_error.h"
#include "temp_folder.h"

namespace vemori {
namespace {

using testing::TempFolder;

// The keys of one section, in file order.
std::vector<std::string> KeysInOrder(const std::string& file, const std::string& section = "Vemori") {
  // Collects the part before "=" of each line in the named section, in file order.
  std::vector<std::string> keys;
  std::size_t start = 0;
  bool inSection = false;
  while (start < file.size()) {
    const std::size_t end = file.find("\r\n", start);
    const std::string line = file.substr(start, end - start);
    // A line beginning with '[' sets inSection by an exact, case-sensitive comparison with
    // "[section]". Lines without "=" are skipped.
    if (!line.empty() && line[0] == '[') inSection = line == "[" + section + "]";
    else if (const std::size_t eq = line.find('='); inSection && eq != std::string::npos)
      keys.push_back(line.substr(0, eq));
    // Jumps past the CR LF; the serialized files the tests pass in end every line with CR LF.
    start = end + 2;
  }
  return keys;
}

TEST(Preferences, CloseWritesEveryKeyInTableOrder) {
  IniFile ini;
  // Default options are written into an empty document.
  WritePreferences(ini, Options{});
  const std::vector<std::string> expected = {"CurrentVersion",
                                             "Highlight",
                                             "Invert",
                                             "ShowMoves",
                                             "PlayMusic",
                                             "PlaySounds",
                                             "CurrentPlayer1",
                                             "ColorBackground",
                                             "Background",
                                             "BoardNumber",
                                             "LastBoard",
                                             "MidiNumber",
                                             "Tileset",
                                             "SetRes800",
                                             "LastLoadedTileset",
                                             "LastLoadedBackground",
                                             "StartDirectly",
                                             "StartMusic",
                                             "ShowHallOfFame",
                                             "ShowFave",
                                             "ShowNext",
                                             "ShowToolbar",
                                             "ShowStatus",
                                             "ShowGirls",
                                             "FullScreen",
                                             "CoolMenu",
                                             "CoolMouse",
                                             "CoolStatus",
                                             "CoolToolbar",
                                             "Gradient",
                                             "TileRivers",
                                             "ShowTime",
                                             "FlatButtons",
                                             "EnableHall",
                                             "Shadows",
                                             "Vertical",
                                             "Winnable",
                                             "Shuffable",
                                             "JokerAllow",
                                             "Animate",
                                             "AnimateTiles",
                                             "AnimatePause",
                                             "AnimateClicks",
                                             "AnimateSlider",
                                             "AnimateNext",
                                             "AnimateChain",
                                             "AnimateCursor",
                                             "AnimateHashira",
                                             "StretchBackground",
                                             "StretchTileset",
                                             "KeepRatio",
                                             "StartLevel",
                                             "PauseFocus",
                                             "ShowTile",
                                             "OnlyPossible",
                                             "HighlightSlider",
                                             "RandomMusic",
                                             "PreviewBack",
                                             "ShowRomanized",
                                             "EnableMOD",
                                             "BorderColor",
                                             "AutoSave",
                                             "QuickSaved",
                                             "SpeedFall",
                                             "RandomSeed",
                                             "CustomColors",
                                             "XPos",
                                             "YPos",
                                             "WPos",
                                             "HPos",
                                             "PreviousRes",
                                             "Maximize",
                                             "Language",
                                             "FontCharset",
                                             "FontColor",
                                             "FontName",
                                             "FontSize",
                                             "FontBold",
                                             "FontItalic"};
  const std::string file = ini.Serialize();
  // [Vemori] starts the file, with no line before it.
  EXPECT_EQ(file.substr(0, 10), "[Vemori]\r\n");
  EXPECT_EQ(KeysInOrder(file), expected);  // "Launches" and "Hentai" have moments of their own
  // The version string is written as one of the keys.
  EXPECT_NE(file.find("\r\nCurrentVersion=Vemori 8.42\r\n"), std::string::npos);
  // The default background colour is written as a decimal number.
  EXPECT_NE(file.find("\r\nColorBackground=8421376\r\n"), std::string::npos);
  // Booleans are written as 0 or 1, and Invert is directly followed by ShowMoves.
  EXPECT_NE(file.find("\r\nInvert=0\r\nShowMoves=1\r\n"), std::string::npos);
  // The options added since stand apart, off by default.
  EXPECT_EQ(KeysInOrder(file, "Insight"), (std::vector<std::string>{"ShowWinnable", "SafeHint"}));
  // [Insight] holds exactly these two keys, both 0.
  EXPECT_NE(file.find("[Insight]\r\nShowWinnable=0\r\nSafeHint=0\r\n"), std::string::npos);
}

TEST(Preferences, MissingFileGivesTheDefaultsAndTheScreenDependentRectangle) {
  struct Case {
    int width, height, w, h;
  };
  // Each case gives the screen size and the expected default width and height. On the large screen
  // the default is 800 by 576. On the 640 by 480 screen it is 640 by 456.
  for (const Case c : {Case{1920, 1080, 800, 576}, Case{640, 480, 640, 456}}) {
    const Options o = ReadPreferences(IniFile(), c.width, c.height);
    EXPECT_EQ(o.XPos, 0);
    EXPECT_EQ(o.YPos, 0);
    EXPECT_EQ(o.WPos, c.w);
    EXPECT_EQ(o.HPos, c.h);
    // With no stored value, PreviousRes is the screen width.
    EXPECT_EQ(o.PreviousRes, c.width);
    EXPECT_EQ(o.Highlight, 3);
    EXPECT_EQ(o.BorderColor, 9213134u);
    EXPECT_EQ(o.SpeedFall, 1.0);
    EXPECT_EQ(o.Language, "");
    EXPECT_EQ(o.Launches, 0);
    EXPECT_TRUE(o.Maximize);
  }
}

// Options with many fields set away from the defaults the missing-file test expects, so a round
// trip can show they survive.
Options Changed() {
  Options o;
  o.Highlight = 0;
  o.Invert = true;
  o.ShowMoves = false;
  o.CurrentPlayer1 = "Ren\xC3\xA9";
  o.ColorBackground = 0x123456;
  o.Background = 4;
  o.BoardNumber = 1022;
  o.LastBoard = 7;
  o.MidiNumber = 3;
  o.Tileset = 5;
  o.LastLoadedTileset = "/pics/t.bmp";
  o.LastLoadedBackground = "/pics/b.jpg";
  o.ShowFave = false;
  o.KeepRatio = false;
  o.StartLevel = 6;
  o.BorderColor = 0xFF00FF;
  o.AutoSave = true;
  o.QuickSaved = true;
  o.SpeedFall = 3;
  o.RandomSeed = 123456789;
  // 96 characters, the size the custom-colour tests show: sixteen groups of six hex digits.
  o.CustomColors = std::string(96, 'A');
  // A negative position is kept; the clamping test reads -8, -8 back unchanged.
  o.XPos = -8;
  o.YPos = 12;
  o.WPos = 1024;
  o.HPos = 700;
  o.PreviousRes = 1280;
  o.Maximize = false;
  // The literal is split because a hex escape swallows every following hex digit: "\xA7a" would
  // not end after A7.
  o.Language =
      "Fran\xC3\xA7"
      "ais";
  o.FontCharset = 238;
  o.FontColor = 255;
  o.FontName = "Times New Roman";
  o.FontSize = 14;
  o.FontBold = true;
  o.FontItalic = true;
  return o;
}

TEST(Preferences, WrittenOptionsReadBackUnchanged) {
  IniFile ini;
  const Options written = Changed();
  WritePreferences(ini, written);
  // The stored rectangle fits a 1920 by 1080 screen, so reading does not move or shrink it.
  const Options read = ReadPreferences(IniFile::Parse(ini.Serialize()), 1920, 1080);
  // Writing what was read gives the same file, so no key is lost or altered on the way.
  IniFile again;
  WritePreferences(again, read);
  // The two files must match byte for byte.
  EXPECT_EQ(again.Serialize(), ini.Serialize());
  EXPECT_EQ(read.CurrentPlayer1, written.CurrentPlayer1);
  EXPECT_EQ(read.Language, written.Language);
  EXPECT_EQ(read.XPos, -8);
  EXPECT_EQ(read.HPos, 700);
  EXPECT_EQ(read.PreviousRes, 1280);
  EXPECT_EQ(read.SpeedFall, 3.0);
  EXPECT_EQ(read.RandomSeed, 123456789);
  EXPECT_TRUE(read.FontItalic);
  EXPECT_FALSE(read.KeepRatio);
}

TEST(Preferences, CloseKeepsUnknownKeysCommentsAndOrder) {
  // The file has a hand-written comment, an unknown key, the two keys this close does not write, a
  // blank line and another section.
  const std::string before =
      "; written by hand\r\n"
      "[Vemori]\r\n"
      "Highlight=1\r\n"
      "FutureOption=42\r\n"
      "Launches=9\r\n"
      "Hentai=1\r\n"
      "\r\n"
      "[Elsewhere]\r\n"
      "Key=Value\r\n";
  IniFile ini = IniFile::Parse(before);
  Options o = ReadPreferences(ini, 1024, 768);
  o.Launches = 500;  // not the close's key
  // Hentai, like Launches, is not written by the close, so its stored 1 stays.
  o.Hentai = false;
  WritePreferences(ini, o);
  const std::string after = ini.Serialize();
  // Existing lines stay where they were, with Highlight=1 written in place. Keys the file lacked
  // follow its last key line, starting with CurrentVersion.
  EXPECT_EQ(after.rfind("; written by hand\r\n[Vemori]\r\nHighlight=1\r\nFutureOption=42\r\n"
                        "Launches=9\r\nHentai=1\r\nCurrentVersion=Vemori 8.42\r\nInvert=0\r\n",
                        0),
            0u);
  // The appended keys end before the blank line, and [Elsewhere] follows unchanged.
  EXPECT_NE(after.find("FontItalic=0\r\n\r\n[Elsewhere]\r\nKey=Value\r\n"), std::string::npos);
}

TEST(Preferences, AnotherProgramTitleResetsTheRememberedPicturesMusicQuickSaveAndRectangle) {
  const std::string stored =
      "[Vemori]\r\n"
      "Background=5\r\nMidiNumber=3\r\nTileset=4\r\n"
      "LastLoadedTileset=/a.bmp\r\nLastLoadedBackground=/b.jpg\r\nAutoSave=1\r\n"
      "XPos=10\r\nYPos=20\r\nWPos=900\r\nHPos=700\r\nPreviousRes=1600\r\n"
      "Highlight=0\r\nBoardNumber=7\r\nShowGirls=1\r\nQuickSaved=1\r\nLanguage=Deutsch\r\n";
  // The same settings are read twice, once under this program's title and once under an older one.
  const Options same =
      ReadPreferences(IniFile::Parse(stored + "CurrentVersion=Vemori 8.42\r\n"), 1920, 1080);
  const Options older =
      ReadPreferences(IniFile::Parse(stored + "CurrentVersion=Vemori 8.41\r\n"), 1920, 1080);
  // A file with no CurrentVersion key counts as the same version.
  EXPECT_TRUE(IsSameVersion(IniFile::Parse(stored)));  // no version: taken as this one

  EXPECT_EQ(same.Background, 5);
  EXPECT_EQ(same.MidiNumber, 3);
  EXPECT_EQ(same.Tileset, 4);
  EXPECT_EQ(same.LastLoadedTileset, "/a.bmp");
  EXPECT_TRUE(same.AutoSave);
  EXPECT_EQ(same.XPos, 10);
  EXPECT_EQ(same.WPos, 900);

  // The old title is read as stored, so the reset is detectable.
  EXPECT_EQ(older.CurrentVersion, "Vemori 8.41");
  // After a change of version, pictures and music read as -1.
  EXPECT_EQ(older.Background, -1);
  EXPECT_EQ(older.MidiNumber, -1);
  EXPECT_EQ(older.Tileset, -1);
  EXPECT_EQ(older.LastLoadedTileset, "");
  EXPECT_EQ(older.LastLoadedBackground, "");
  EXPECT_FALSE(older.AutoSave);
  EXPECT_EQ(older.XPos, 0);
  EXPECT_EQ(older.YPos, 0);
  // The rectangle falls back to the 1920 by 1080 default of the missing-file test.
  EXPECT_EQ(older.WPos, 800);
  EXPECT_EQ(older.HPos, 576);
  // Everything else is kept.
  EXPECT_EQ(older.PreviousRes, 1600);
  EXPECT_EQ(older.Highlight, 0);
  EXPECT_EQ(older.BoardNumber, 7);
  EXPECT_TRUE(older.ShowGirls);
  EXPECT_TRUE(older.QuickSaved);
  EXPECT_EQ(older.Language, "Deutsch");

  IniFile ini = IniFile::Parse(stored + "CurrentVersion=Vemori 8.41\r\n");
  // Writing stores this program's title, so the next start counts as the same version.
  WritePreferences(ini, older);
  EXPECT_TRUE(IsSameVersion(ini));
}

TEST(Preferences, NumbersInHexadecimalAndTextThatIsNoNumber) {
  struct Case {
    const char* stored;
    Color expected;
  };
  for (const Case c : {Case{"$8C94CE", 9213134}, Case{"0x8C94CE", 9213134},
                       Case{"9213134", 9213134}, Case{"grey", 9213134}, Case{"$FF", 255}}) {
    const Options o = ReadPreferences(
        IniFile::Parse(std::string("[Vemori]\r\nBorderColor=") + c.stored + "\r\n"), 800, 600);
    EXPECT_EQ(o.BorderColor, c.expected) << c.stored;
  }
}

TEST(Preferences, NumbersOutsideTheirDomainReadAsDefaultsAndTheWindowStaysOnTheScreen) {
  // Sizes from a hostile file would make the window and its pictures take gigabytes.
  struct Case {
    const char* stored;
    std::function<int(const Options&)> field;
    int expected;
  };
  // Each case is a stored line, the field to read and its expected value on a 1280 by 1024 screen.
  // Width and height are capped at the screen size, and a negative width is raised to
  // kMinWindowSide. X is kept so that at least kMinWindowSide / 2 stays on the screen; at -32000
  // with width 800 the right edge lands at kMinWindowSide / 2. Y is not allowed above
  // -kMaxFrameOffset. Values out of range for font size, Highlight, charset, colours, fall speed
  // and launches give their defaults.
  const Case cases[] = {
      {"WPos=32000", [](const Options& o) { return o.WPos; }, 1280},
      {"HPos=32000", [](const Options& o) { return o.HPos; }, 1024},
      {"WPos=-5", [](const Options& o) { return o.WPos; }, kMinWindowSide},
      {"XPos=32000", [](const Options& o) { return o.XPos; }, 1280 - kMinWindowSide / 2},
      {"XPos=-32000\r\nWPos=800", [](const Options& o) { return o.XPos; }, kMinWindowSide / 2 - 800},
      {"YPos=-32000", [](const Options& o) { return o.YPos; }, -kMaxFrameOffset},
      {"XPos=-8\r\nYPos=-8", [](const Options& o) { return o.XPos + o.YPos; }, -16},  // maximized
      {"FontSize=3000", [](const Options& o) { return o.FontSize; }, 10},
      {"FontSize=-12", [](const Options& o) { return o.FontSize; }, 10},
      {"FontSize=72", [](const Options& o) { return o.FontSize; }, 72},
      {"Highlight=9", [](const Options& o) { return o.Highlight; }, 3},
      {"Highlight=4", [](const Options& o) { return o.Highlight; }, 4},
      {"FontCharset=4000", [](const Options& o) { return o.FontCharset; }, 1},
      {"ColorBackground=$FF000000", [](const Options& o) { return int(o.ColorBackground); }, 8421376},
      {"BorderColor=$FFFFFF", [](const Options& o) { return int(o.BorderColor); }, 0xFFFFFF},
      {"FontColor=-1", [](const Options& o) { return int(o.FontColor); }, 0},
      {"SpeedFall=77", [](const Options& o) { return int(2 * o.SpeedFall); }, 2},
      {"Launches=-3", [](const Options& o) { return o.Launches; }, 0},
  };
  for (const Case& c : cases) {
    const Options o = ReadPreferences(
        IniFile::Parse(std::string("[Vemori]\r\n") + c.stored + "\r\n"), 1280, 1024);
    EXPECT_EQ(c.field(o), c.expected) << c.stored;
  }
}

TEST(Preferences, TheWindowStaysOnTheScreenThatHoldsIt) {
  // A wide primary screen and a smaller one to its right, standing lower.
  const std::vector<ScreenArea> two = {{0, 0, 1920, 1080}, {1920, 200, 1280, 1024}};
  struct Case {
    std::vector<ScreenArea> screens;
    const char* stored;
    std::size_t screen;
    int x, y, w, h;
  };
  // Each case gives the screens, the stored rectangle, the screen expected to hold the window and
  // the rectangle after reading.
  const Case cases[] = {
      // On the second screen: kept where it was.
      {two, "XPos=2000\r\nYPos=300\r\nWPos=900\r\nHPos=700", 1, 2000, 300, 900, 700},
      // Across the edge, its title bar on the second screen: that screen holds it.
      {two, "XPos=1700\r\nYPos=400\r\nWPos=800\r\nHPos=600", 1, 1700, 400, 800, 600},
      // Larger than the second screen: brought down to its size.
      {two, "XPos=1950\r\nYPos=210\r\nWPos=1800\r\nHPos=1060", 1, 1950, 210, 1280, 1024},
      // Above the lower screen's top, where no screen is: the overlap decides, the title bar
      // comes back onto that screen.
      {two, "XPos=2000\r\nYPos=100\r\nWPos=800\r\nHPos=600", 1, 2000, 200 - kMaxFrameOffset, 800, 600},
      // The second screen is gone: back onto the primary one.
      {{two[0]}, "XPos=2000\r\nYPos=300\r\nWPos=900\r\nHPos=700", 0, 1920 - kMinWindowSide / 2, 300, 900, 700},
      // Far away from every screen: the primary screen.
      {two, "XPos=-32000\r\nYPos=-32000\r\nWPos=800\r\nHPos=600", 0, kMinWindowSide / 2 - 800, -kMaxFrameOffset, 800, 600},
  };
  for (const Case& c : cases) {
    const Options o = ReadPreferences(
        IniFile::Parse(std::string("[Vemori]\r\n") + c.stored + "\r\n"), c.screens);
    // The screen found for the read rectangle must be the expected one.
    EXPECT_EQ(ScreenOfWindow(o.XPos, o.YPos, o.WPos, o.HPos, c.screens), c.screen) << c.stored;
    // The rectangle is compared as a whole: x, y, width and height.
    EXPECT_EQ((std::vector<int>{o.XPos, o.YPos, o.WPos, o.HPos}), (std::vector<int>{c.x, c.y, c.w, c.h}))
        << c.stored << " on " << c.screens.size() << " screen(s)";
  }
}

TEST(Preferences, FallSpeedZeroStandsForHalfAndIsWrittenTruncated) {
  struct Case {
    const char* stored;
    double speed;
    const char* written;
  };
  // A stored "0" reads as 0.5 and is written back truncated to "0". Text that is no number gives
  // 1.0.
  for (const Case c : {Case{"0", 0.5, "0"}, Case{"1", 1.0, "1"}, Case{"2", 2.0, "2"},
                       Case{"3", 3.0, "3"}, Case{"fast", 1.0, "1"}}) {
    IniFile ini = IniFile::Parse(std::string("[Vemori]\r\nSpeedFall=") + c.stored + "\r\n");
    const Options o = ReadPreferences(ini, 800, 600);
    EXPECT_EQ(o.SpeedFall, c.speed) << c.stored;
    // The close writes the speed as an integer.
    WritePreferences(ini, o);
    EXPECT_EQ(ini.ReadString("Vemori", "SpeedFall", ""), c.written) << c.stored;
  }
}

TEST(Preferences, EveryStartCountsOnceAndIsOnDiskAtOnce) {
  TempFolder folder;
  const auto file = folder / "Vemori.ini";
  for (int start = 1; start <= 3; ++start) {
    // Each round loads the file again, as a new start would.
    IniFile ini = IniFile::Load(file);
    // CountLaunch adds one and saves at once; the first start creates the file with Launches only.
    EXPECT_EQ(CountLaunch(ini), start);
    // Nothing else is written: the program may never close normally.
    EXPECT_EQ(TempFolder::Read(file), "[Vemori]\r\nLaunches=" + std::to_string(start) + "\r\n");
    // The counted value is the one ReadPreferences then sees.
    EXPECT_EQ(ReadPreferences(ini, 800, 600).Launches, start);
  }
}

TEST(Preferences, KeysWrittenAtOtherMomentsAreSavedAtOnce) {
  TempFolder folder;
  IniFile ini = IniFile::Load(folder / "Vemori.ini");
  // Each of these three writes its key and saves the file at once.
  WriteLanguageNow(ini, "English");
  WriteMaximizeNow(ini, false);
  WriteHentaiNow(ini, true);
  const IniFile disk = IniFile::Load(folder / "Vemori.ini");
  EXPECT_EQ(disk.ReadString("Vemori", "Language", ""), "English");
  EXPECT_FALSE(disk.ReadBool("Vemori", "Maximize", true));
  EXPECT_TRUE(ReadPreferences(disk, 800, 600).Hentai);

  // An empty document gives English as the menu language.
  EXPECT_EQ(ReadMenuLanguage(IniFile()), "English");
  EXPECT_EQ(ReadMenuLanguage(disk), "English");
}

TEST(Preferences, RefusedLaunchCountIsAnErrorAndKeepsTheFile) {
  TempFolder folder;
  const auto file = folder.Write("Vemori.ini", "[Vemori]\r\nLaunches=4\r\nHighlight=1\r\n");
  IniFile ini = IniFile::Load(file);
  folder.BlockWritesTo(file);
  // The refused save is an error, and the file keeps its old count and other keys.
  EXPECT_THROW(CountLaunch(ini), FileError);
  EXPECT_EQ(TempFolder::Read(file), "[Vemori]\r\nLaunches=4\r\nHighlight=1\r\n");
}

TEST(Preferences, DamagedFileGivesDefaultsForWhatCannotBeReadAndKeepsTheRest) {
  std::string file = "[Vemori]\r\nHighlight=1\r\n";
  // The explicit length of 13 keeps the leading NUL byte and the bytes after it.
  file += std::string("\x00\xff\x01garbage=\x80\x81", 13) + "\r\n";
  file += "ShowGirls\r\n";                                  // no "="
  file += "Highlight=4\r\n";                                // repeated: the first counts
  file += "StartLevel=" + std::string(4000, '7') + "\r\n";  // far too long
  file += "[Vemori]\r\nFontName=Courier";                   // repeated section, no final line end
  IniFile ini = IniFile::Parse(file);
  const Options o = ReadPreferences(ini, 800, 600);
  EXPECT_EQ(o.Highlight, 1);
  // A key without "=" has no value, so ShowGirls keeps its default false.
  EXPECT_FALSE(o.ShowGirls);
  // The 4000-digit value is cut at 1023 characters, which is still no number in range, so
  // StartLevel falls back to 1.
  EXPECT_EQ(o.StartLevel, 1);
  // The repeated section is read as one, so FontName is found despite the missing final line end.
  EXPECT_EQ(o.FontName, "Courier");
  WritePreferences(ini, o);
  const std::string after = ini.Serialize();
  // The garbage line and the line without "=" survive the write unchanged.
  EXPECT_NE(after.find(std::string("\x00\xff\x01garbage=\x80\x81", 13)), std::string::npos);
  EXPECT_NE(after.find("ShowGirls\r\n"), std::string::npos);
  EXPECT_EQ(ReadPreferences(IniFile::Parse(after), 800, 600).FontName, "Courier");
}

TEST(CustomColors, SixteenDialogLinesAndBack) {
  // An empty string gives sixteen lines, ColorA to ColorP, all white.
  const auto empty = CustomColorLines("");
  EXPECT_EQ(empty[0], "ColorA=FFFFFF");
  EXPECT_EQ(empty[15], "ColorP=FFFFFF");

  std::string stored;
  // Group i is "0000", then hex digit i, then "0". Group 1 is "000010" and group 10 is "0000A0".
  for (int i = 0; i < kCustomColorCount; ++i)
    stored += "0000" + std::string("0123456789ABCDEF").substr(i, 1) + "0";
  const auto lines = CustomColorLines(stored);
  EXPECT_EQ(lines[1], "ColorB=000010");
  EXPECT_EQ(lines[10], "ColorK=0000A0");
  // Turning the lines back gives the stored string unchanged.
  EXPECT_EQ(CustomColorsFromLines(lines), stored);

  // Three groups only, so the fourth and later values are white.
  const auto values = CustomColorValues("0000FF00FF00FF0000");
  // Each group reads as RRGGBB, with red in the low byte of the value.
  EXPECT_EQ(values[0], 0x0000FFu);  // red: the low byte
  EXPECT_EQ(values[2], 0xFF0000u);
  EXPECT_EQ(values[3], 0xFFFFFFu);
  // Values turn back into groups in the same order, with white filling the missing ones.
  EXPECT_EQ(CustomColorsFromValues(values).substr(0, 24), "0000FF00FF00FF0000FFFFFF");
}

TEST(CustomColors, DamagedGroupsReadAsWhiteWithoutShiftingTheOthers) {
  // A group of non-hex digits and a group cut short both read as white. The groups after them stay
  // in their places.
  const auto lines = CustomColorLines("00FF00zzzzzz123456ABC");
  EXPECT_EQ(lines[0], "ColorA=00FF00");
  EXPECT_EQ(lines[1], "ColorB=FFFFFF");
  EXPECT_EQ(lines[2], "ColorC=123456");
  EXPECT_EQ(lines[3], "ColorD=FFFFFF");  // cut short
  // Lines always turn back into 96 characters, with damaged groups written as white.
  EXPECT_EQ(CustomColorsFromLines(lines).size(), 96u);
  std::array<std::string, kCustomColorCount> broken = lines;
  // A line too short to hold six digits turns into white. Characters 24 to 35 are groups 4 and 5,
  // both white.
  broken[4] = "ColorE=12";
  EXPECT_EQ(CustomColorsFromLines(broken).substr(24, 12), "FFFFFFFFFFFF");
}

}  // namespace
}  // namespace vemori
