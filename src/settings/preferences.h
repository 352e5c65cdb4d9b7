// "Vemori.ini": the options, the remembered pictures, music piece and layout, the window's place
// and font, and the launch counter, all in the section "Vemori".
#pragma once

#include <array>
#include <string>
#include <vector>
#include <string_view>

#include "settings/ini.h"
#include "settings/options.h"

namespace vemori {

inline constexpr const char* kPreferencesFile = "Vemori.ini";
inline constexpr const char* kPreferencesSection = "Vemori";
// Options beyond the classic set, kept apart so that the section above keeps its keys and order.
inline constexpr const char* kInsightSection = "Insight";

// True when the file was last written by this program title. When it is not, the remembered
// pictures, music piece, loaded-from-disk paths and automatic quick save are not trusted, and
// the window rectangle is not read.
bool IsSameVersion(const IniFile& ini);

// The font sizes the window is drawn with, and the smallest window side kept.
inline constexpr int kMinFontSize = 4, kMaxFontSize = 72;
inline constexpr int kMinWindowSide = 200;
// How far a maximized window's frame may stand beyond the screen's top edge.
inline constexpr int kMaxFrameOffset = 32;

// The part of a screen a window may take, in desktop pixels.
struct ScreenArea {
  int x = 0, y = 0, width = 0, height = 0;
};

// The screen holding a window rectangle: the one under the middle of its title bar, else the
// one it overlaps most, else the first (the primary screen). `screens` is not empty.
std::size_t ScreenOfWindow(int x, int y, int width, int height, const std::vector<ScreenArea>& screens);

// Reads every key in one pass. The primary screen (the first of `screens`) gives the defaults
// of the window rectangle ("WPos" min(800, width), "HPos" min(600, height) - 24) and of
// "PreviousRes" (the width); a stored rectangle is kept on the screen that holds it
// (ScreenOfWindow) and no larger than that screen. A number outside its domain (a colour beyond
// 24 bits, a font size beyond kMinFontSize..kMaxFontSize, an unknown highlight or fall speed)
// reads as its default. "Launches" is read as stored; call CountLaunch first at start.
Options ReadPreferences(const IniFile& ini, const std::vector<ScreenArea>& screens);
// The same with one screen of the given size at the desktop's origin.
Options ReadPreferences(const IniFile& ini, int screenWidth, int screenHeight);

// Reads "Launches", adds one, writes it back and saves the file at once, so every start is
// counted even when the program does not close normally. Returns the new count.
// Throws FileError when the file cannot be written.
int CountLaunch(IniFile& ini);

// Writes every key of the close sequence in its fixed order ("CurrentVersion" as this
// program's title; "Launches" and "Hentai" are written only by their own moments). The caller
// saves the file afterwards.
void WritePreferences(IniFile& ini, const Options& options);

// The keys written at other moments than the close; each saves the file at once and throws
// FileError when it cannot.
void WriteLanguageNow(IniFile& ini, std::string_view language);
void WriteMaximizeNow(IniFile& ini, bool maximized);
void WriteHentaiNow(IniFile& ini, bool alternative);

// "Language" as the Language menu reads it to place its check mark: "English" when absent.
std::string ReadMenuLanguage(const IniFile& ini);

// "SpeedFall" is stored as an integer; 0 stands for 0.5. A speed is stored truncated.
double FallSpeedFromStored(int stored);
int FallSpeedToStored(double speed);

// "CustomColors": sixteen groups of six hexadecimal digits, one per custom colour A..P of the
// colour dialog. The dialog's lines are "ColorA=FFFFFF" … "ColorP=…".
inline constexpr int kCustomColorCount = 16;
std::array<std::string, kCustomColorCount> CustomColorLines(std::string_view stored);
std::string CustomColorsFromLines(const std::array<std::string, kCustomColorCount>& lines);
// The same colours as numbers (red in the low byte) for a colour dialog that takes numbers.
std::array<Color, kCustomColorCount> CustomColorValues(std::string_view stored);
std::string CustomColorsFromValues(const std::array<Color, kCustomColorCount>& colors);

}  // namespace vemori
