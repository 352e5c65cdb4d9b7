// The key table of "Vemori.ini": one row per key, in the order the close sequence writes them.
#include "settings/preferences.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <type_traits>
#include <variant>

namespace vemori {

namespace {

using Member =
    std::variant<int Options::*, bool Options::*, std::string Options::*, Color Options::*>;

// One row of the key table: the key's name in the "Vemori" section, the Options field it reads
// into and writes from, and whether a file from another title keeps the default.
struct Key {
  const char* name;
  Member member;
  bool reset;  // the default replaces the stored value when the file comes from another title
};

// "CurrentVersion", "SpeedFall" and the window rectangle have rules of their own and are
// handled around this table; their place in the write order is marked by the functions below.
constexpr Key kOptionKeys[] = {
    {"Highlight", &Options::Highlight, false},
    {"Invert", &Options::Invert, false},
    {"ShowMoves", &Options::ShowMoves, false},
    {"PlayMusic", &Options::PlayMusic, false},
    {"PlaySounds", &Options::PlaySounds, false},
    {"CurrentPlayer1", &Options::CurrentPlayer1, false},
    {"ColorBackground", &Options::ColorBackground, false},
    {"Background", &Options::Background, true},
    {"BoardNumber", &Options::BoardNumber, false},
    {"LastBoard", &Options::LastBoard, false},
    {"MidiNumber", &Options::MidiNumber, true},
    {"Tileset", &Options::Tileset, true},
    {"SetRes800", &Options::SetRes800, false},
    {"LastLoadedTileset", &Options::LastLoadedTileset, true},
    {"LastLoadedBackground", &Options::LastLoadedBackground, true},
    {"StartDirectly", &Options::StartDirectly, false},
    {"StartMusic", &Options::StartMusic, false},
    {"ShowHallOfFame", &Options::ShowHallOfFame, false},
    {"ShowFave", &Options::ShowFave, false},
    {"ShowNext", &Options::ShowNext, false},
    {"ShowToolbar", &Options::ShowToolbar, false},
    {"ShowStatus", &Options::ShowStatus, false},
    {"ShowGirls", &Options::ShowGirls, false},
    {"FullScreen", &Options::FullScreen, false},
    {"CoolMenu", &Options::CoolMenu, false},
    {"CoolMouse", &Options::CoolMouse, false},
    {"CoolStatus", &Options::CoolStatus, false},
    {"CoolToolbar", &Options::CoolToolbar, false},
    {"Gradient", &Options::Gradient, false},
    {"TileRivers", &Options::TileRivers, false},
    {"ShowTime", &Options::ShowTime, false},
    {"FlatButtons", &Options::FlatButtons, false},
    {"EnableHall", &Options::EnableHall, false},
    {"Shadows", &Options::Shadows, false},
    {"Vertical", &Options::Vertical, false},
    {"Winnable", &Options::Winnable, false},
    {"Shuffable", &Options::Shuffable, false},
    {"JokerAllow", &Options::JokerAllow, false},
    {"Animate", &Options::Animate, false},
    {"AnimateTiles", &Options::AnimateTiles, false},
    {"AnimatePause", &Options::AnimatePause, false},
    {"AnimateClicks", &Options::AnimateClicks, false},
    {"AnimateSlider", &Options::AnimateSlider, false},
    {"AnimateNext", &Options::AnimateNext, false},
    {"AnimateChain", &Options::AnimateChain, false},
    {"AnimateCursor", &Options::AnimateCursor, false},
    {"AnimateHashira", &Options::AnimateHashira, false},
    {"StretchBackground", &Options::StretchBackground, false},
    {"StretchTileset", &Options::StretchTileset, false},
    {"KeepRatio", &Options::KeepRatio, false},
    {"StartLevel", &Options::StartLevel, false},
    {"PauseFocus", &Options::PauseFocus, false},
    {"ShowTile", &Options::ShowTile, false},
    {"OnlyPossible", &Options::OnlyPossible, false},
    {"HighlightSlider", &Options::HighlightSlider, false},
    {"RandomMusic", &Options::RandomMusic, false},
    {"PreviewBack", &Options::PreviewBack, false},
    {"ShowRomanized", &Options::ShowRomanized, false},
    {"EnableMOD", &Options::EnableMOD, false},
    {"BorderColor", &Options::BorderColor, false},
    {"AutoSave", &Options::AutoSave, true},
    {"QuickSaved", &Options::QuickSaved, false},
    // "SpeedFall" follows here.
    {"RandomSeed", &Options::RandomSeed, false},
    {"CustomColors", &Options::CustomColors, false},
    // The window rectangle follows here.
    {"PreviousRes", &Options::PreviousRes, false},
    {"Maximize", &Options::Maximize, false},
    {"Language", &Options::Language, false},
    {"FontCharset", &Options::FontCharset, false},
    {"FontColor", &Options::FontColor, false},
    {"FontName", &Options::FontName, false},
    {"FontSize", &Options::FontSize, false},
    {"FontBold", &Options::FontBold, false},
    {"FontItalic", &Options::FontItalic, false},
};

const char* const S = kPreferencesSection;

// Reads one table key into its field, choosing the reader by the field's type. The field's current
// value, the default at this point, is the fallback when the key is absent or unreadable.
void ReadKey(const IniFile& ini, const Key& key, Options& options) {
  std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(options.*member)>;
        T& field = options.*member;
        if constexpr (std::is_same_v<T, bool>) {
          field = ini.ReadBool(S, key.name, field);
        } else if constexpr (std::is_same_v<T, std::string>) {
          field = ini.ReadString(S, key.name, field);
        } else {
          // int and Color fields both go through the 32-bit integer reader. A Color read as a
          // negative number comes back as a large unsigned value, which KeepInDomain then replaces
          // with the default colour.
          field = static_cast<T>(ini.ReadInteger(S, key.name, static_cast<std::int32_t>(field)));
        }
      },
      key.member);
}

// Writes one table key from its field, choosing the writer the same way ReadKey chooses the
// reader, so a key always reads back with the type it was written with.
void WriteKey(IniFile& ini, const Key& key, const Options& options) {
  std::visit(
      [&](auto member) {
        using T = std::remove_cvref_t<decltype(options.*member)>;
        const T& field = options.*member;
        if constexpr (std::is_same_v<T, bool>) {
          ini.WriteBool(S, key.name, field);
        } else if constexpr (std::is_same_v<T, std::string>) {
          ini.WriteString(S, key.name, field);
        } else {
          ini.WriteInteger(S, key.name, static_cast<std::int32_t>(field));
        }
      },
      key.member);
}

bool IsKey(const Key& key, const char* name) {
  return std::string_view(key.name) == name;
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A stored number outside its domain (a damaged or hand-edited file) reads as its default.
template <typename T>
void DefaultUnless(T& value, T low, T high, T fallback) {
  // The bounds are inclusive: DefaultUnless(x, 0, 4, 3) keeps 4 but turns 5 or -1 into 3.
  if (value < low || value > high) value = fallback;
}

// Every stored number within its domain: the window on its screen and no larger than it, a
// font the window can be drawn with, colours of 24 bits, the listed choices.
void KeepInDomain(Options& o, const ScreenArea& screen) {
  // A fresh Options supplies the defaults, so this check stays in step with the field
  // initialisers.
  const Options d;
  DefaultUnless(o.Highlight, 0, 4, d.Highlight);
  DefaultUnless(o.FontSize, kMinFontSize, kMaxFontSize, d.FontSize);
  DefaultUnless(o.FontCharset, 0, 255, d.FontCharset);
  DefaultUnless(o.ColorBackground, Color{0}, Color{0xFFFFFF}, d.ColorBackground);
  DefaultUnless(o.BorderColor, Color{0}, Color{0xFFFFFF}, d.BorderColor);
  DefaultUnless(o.FontColor, Color{0}, Color{0xFFFFFF}, d.FontColor);
  DefaultUnless(o.Launches, 0, INT32_MAX, 0);
  // On a screen narrower or lower than the smallest window side, the clamps below would have a
  // lower bound above the upper one, so the rectangle is left as read.
  if (screen.width < kMinWindowSide || screen.height < kMinWindowSide) return;
  o.WPos = std::clamp(o.WPos, kMinWindowSide, screen.width);
  o.HPos = std::clamp(o.HPos, kMinWindowSide, screen.height);
  // At least a corner of the window, and its title bar, stay on the screen.
  o.XPos = std::clamp(o.XPos, screen.x + kMinWindowSide / 2 - o.WPos,
                      screen.x + screen.width - kMinWindowSide / 2);
  // The top may rise at most kMaxFrameOffset above the screen, and it stays at least half a
  // minimum side above the bottom. On a 1080-high screen at y 0, that range is -32..980.
  o.YPos = std::clamp(o.YPos, screen.y - kMaxFrameOffset, screen.y + screen.height - kMinWindowSide / 2);
}

// Half-open test: the right and bottom edges are outside, so two screens side by side never both
// hold the same point.
bool Holds(const ScreenArea& s, long long x, long long y) {
  return x >= s.x && x < static_cast<long long>(s.x) + s.width && y >= s.y &&
         y < static_cast<long long>(s.y) + s.height;
}

long long Overlap(const ScreenArea& s, long long x, long long y, long long width, long long height) {
  // Widened to long long so that a hand-edited rectangle near the int limits cannot overflow when
  // its edges are added.
  const long long w = std::min<long long>(x + width, static_cast<long long>(s.x) + s.width) - std::max<long long>(x, s.x);
  const long long h = std::min<long long>(y + height, static_cast<long long>(s.y) + s.height) - std::max<long long>(y, s.y);
  // Rectangles that do not intersect give a negative or zero w or h; these count as no overlap
  // rather than as a product.
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

bool IsSameVersion(const IniFile& ini) {
  // A file without "CurrentVersion" reads as the fallback, the current title, so it counts as
  // written by this program.
  return ini.ReadString(S, "CurrentVersion", kProgramTitle) == kProgramTitle;
}

std::size_t ScreenOfWindow(int x, int y, int width, int height, const std::vector<ScreenArea>& screens) {
  // Wide numbers: the rectangle may come from a hand-edited file.
  const long long titleX = static_cast<long long>(x) + width / 2, titleY = static_cast<long long>(y) + kMaxFrameOffset / 2;
  for (std::size_t i = 0; i < screens.size(); ++i)
    if (Holds(screens[i], titleX, titleY)) return i;
  // If no screen holds the probe point and none overlaps the rectangle, bestOverlap stays 0 and
  // the first screen is returned. A tie keeps the earlier screen, because only a strictly larger
  // overlap replaces it.
  std::size_t best = 0;
  long long bestOverlap = 0;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const long long overlap = Overlap(screens[i], x, y, width, height);
    if (overlap > bestOverlap) {
      best = i;
      bestOverlap = overlap;
    }
  }
  return best;
}

Options ReadPreferences(const IniFile& ini, int screenWidth, int screenHeight) {
  return ReadPreferences(ini, std::vector<ScreenArea>{{0, 0, screenWidth, screenHeight}});
}

Options ReadPreferences(const IniFile& ini, const std::vector<ScreenArea>& screens) {
  // Without any screen, a 1024 by 768 area at the origin stands in as the primary screen for
  // defaults and clamping.
  const ScreenArea primary = screens.empty() ? ScreenArea{0, 0, 1024, 768} : screens.front();
  const int screenWidth = primary.width, screenHeight = primary.height;
  Options options;
  options.CurrentVersion = ini.ReadString(S, "CurrentVersion", kProgramTitle);
  // Decides once whether reset keys and the window rectangle are read, or left at their defaults.
  const bool same = options.CurrentVersion == kProgramTitle;
  const Options defaults;
  for (const Key& key : kOptionKeys) {
    if (key.reset && !same) continue;  // keeps the default
    ReadKey(ini, key, options);
  }
  // SpeedFall is read with stored fallback 1, which maps to speed 1.0. Stored 0 gives 0.5, and 7
  // gives 1.0.
  options.SpeedFall = FallSpeedFromStored(ini.ReadInteger(S, "SpeedFall", 1));

  options.XPos = 0;
  options.YPos = 0;
  // Defaults come from the primary screen. On 1024 by 768 they are WPos 800 and HPos 576; on 640
  // by 480 they are 640 and 456.
  options.WPos = std::min(800, screenWidth);
  options.HPos = std::min(600, screenHeight) - 24;
  if (same) {
    options.XPos = ini.ReadInteger(S, "XPos", options.XPos);
    options.YPos = ini.ReadInteger(S, "YPos", options.YPos);
    options.WPos = ini.ReadInteger(S, "WPos", options.WPos);
    options.HPos = ini.ReadInteger(S, "HPos", options.HPos);
  }
  // When absent, PreviousRes takes the primary screen's width.
  options.PreviousRes = ini.ReadInteger(S, "PreviousRes", screenWidth);

  options.Launches = ini.ReadInteger(S, "Launches", defaults.Launches);
  options.Hentai = ini.ReadBool(S, "Hentai", defaults.Hentai);
  options.ShowWinnable = ini.ReadBool(kInsightSection, "ShowWinnable", defaults.ShowWinnable);
  options.SafeHint = ini.ReadBool(kInsightSection, "SafeHint", defaults.SafeHint);
  // The rectangle is clamped against the screen that ScreenOfWindow picks for it, not always the
  // primary one.
  KeepInDomain(options, screens.empty() ? primary
                                        : screens[ScreenOfWindow(options.XPos, options.YPos, options.WPos,
                                                                 options.HPos, screens)]);
  return options;
}

int CountLaunch(IniFile& ini) {
  const std::int32_t stored = ini.ReadInteger(S, "Launches", 0);
  // Saturates instead of wrapping: a stored INT32_MAX stays INT32_MAX.
  const std::int32_t count = stored == INT32_MAX ? stored : stored + 1;
  ini.WriteInteger(S, "Launches", count);
  // Saved here and not at close, so a start is counted even if the program later ends abnormally.
  // A failing Save throws, and the new count is then not returned.
  ini.Save();
  return count;
}

void WritePreferences(IniFile& ini, const Options& options) {
  // Written first, so a new file starts with it. Keys already present are rewritten in place by
  // IniFile and keep their position.
  ini.WriteString(S, "CurrentVersion", kProgramTitle);
  for (const Key& key : kOptionKeys) {
    // SpeedFall and the window rectangle are written just before the keys that follow them in the
    // close order. A new file therefore receives them between the neighbouring table keys.
    if (IsKey(key, "RandomSeed"))
      ini.WriteInteger(S, "SpeedFall", FallSpeedToStored(options.SpeedFall));
    if (IsKey(key, "PreviousRes")) {
      ini.WriteInteger(S, "XPos", options.XPos);
      ini.WriteInteger(S, "YPos", options.YPos);
      ini.WriteInteger(S, "WPos", options.WPos);
      ini.WriteInteger(S, "HPos", options.HPos);
    }
    WriteKey(ini, key, options);
  }
  // Written after every "Vemori" key. On a file without "Insight", the new section goes after the
  // existing sections.
  ini.WriteBool(kInsightSection, "ShowWinnable", options.ShowWinnable);
  ini.WriteBool(kInsightSection, "SafeHint", options.SafeHint);
}

// This and the two writers below save at once, independent of WritePreferences and the close-time
// save.
void WriteLanguageNow(IniFile& ini, std::string_view language) {
  ini.WriteString(S, "Language", language);
  ini.Save();
}

void WriteMaximizeNow(IniFile& ini, bool maximized) {
  ini.WriteBool(S, "Maximize", maximized);
  ini.Save();
}

void WriteHentaiNow(IniFile& ini, bool alternative) {
  ini.WriteBool(S, "Hentai", alternative);
  ini.Save();
}

std::string ReadMenuLanguage(const IniFile& ini) {
  return ini.ReadString(S, "Language", "English");
}

double FallSpeedFromStored(int stored) {
  // Stored values outside 0..3 map to the normal speed 1.0.
  if (stored < 0 || stored > 3) return 1.0;  // the speeds are 0.5, 1, 2 and 3
  return stored == 0 ? 0.5 : static_cast<double>(stored);
}

int FallSpeedToStored(double speed) {
  // Truncation toward zero: 0.5 becomes 0, 2.0 becomes 2, and 1.7 would become 1.
  return static_cast<int>(speed);
}

std::array<std::string, kCustomColorCount> CustomColorLines(std::string_view stored) {
  std::array<std::string, kCustomColorCount> lines;
  for (int i = 0; i < kCustomColorCount; ++i) {
    // A group that is not six hexadecimal digits (a damaged or shortened key) reads as white,
    // so it cannot shift the colours that follow it when the key is written back.
    std::string group = "FFFFFF";
    // Group i occupies characters 6i to 6i+5. Colour C (i 2) reads characters 12 to 17, and a
    // stored string shorter than 96 characters leaves the missing groups white.
    const std::size_t at = static_cast<std::size_t>(6 * i);
    if (stored.size() >= at + 6) {
      const std::string_view digits = stored.substr(at, 6);
      if (std::all_of(digits.begin(), digits.end(), IsHexDigit)) group = std::string(digits);
    }
    // The letter follows the group index, so lines run from "ColorA=…" to "ColorP=…".
    lines[static_cast<std::size_t>(i)] =
        std::string("Color") + static_cast<char>('A' + i) + "=" + group;
  }
  return lines;
}

std::string CustomColorsFromLines(const std::array<std::string, kCustomColorCount>& lines) {
  std::string stored;
  for (const std::string& line : lines) {
    const std::size_t eq = line.find('=');
    // At most six characters after the first '=' are taken. A line without '=', or with fewer or
    // non-hexadecimal digits, yields white, so the result is always 96 characters.
    std::string group = eq == std::string::npos ? std::string() : line.substr(eq + 1, 6);
    if (group.size() != 6 || !std::all_of(group.begin(), group.end(), IsHexDigit)) group = "FFFFFF";
    stored += group;
  }
  return stored;
}

std::array<Color, kCustomColorCount> CustomColorValues(std::string_view stored) {
  std::array<Color, kCustomColorCount> colors{};
  // Goes through CustomColorLines, so every group is already six hexadecimal digits and the parse
  // below cannot fail.
  const auto lines = CustomColorLines(stored);
  for (std::size_t i = 0; i < lines.size(); ++i)
    colors[i] = static_cast<Color>(std::stoul(lines[i].substr(7), nullptr, 16));
  return colors;
}

std::string CustomColorsFromValues(const std::array<Color, kCustomColorCount>& colors) {
  std::string stored;
  for (Color color : colors) {
    char group[8];
    // Masking to 24 bits keeps the output at exactly six digits, which fit the eight-byte buffer
    // with its terminator. 0x1234 becomes "001234", and 0x1ABCDEF becomes "ABCDEF".
    std::snprintf(group, sizeof group, "%06X", static_cast<unsigned>(color & 0xFFFFFFu));
    stored += group;
  }
  return stored;
}

}  // namespace vemori
