// The options of the game: one field per menu check mark and per preference key of "Vemori.ini".
// This struct is the single source of truth; the menus mirror it and the preferences file
// reads and writes it. Field names follow the preference keys.
#pragma once

#include <cstdint>
#include <string>

namespace vemori {

// Colours are 32-bit numbers with red in the low byte, then green, then blue.
using Color = std::uint32_t;

inline constexpr const char* kProgramTitle = "Vemori 8.42";

struct Options {
  std::string CurrentVersion = kProgramTitle;
  int Highlight = 3;  // 0 None, 1 Red Rectangle, 2 Colored Tile, 3 Green Rectangle, 4 Blue Rectangle
  bool Invert = false;
  bool ShowMoves = true;
  bool PlayMusic = true;
  bool PlaySounds = true;
  std::string CurrentPlayer1 = "Player1";
  Color ColorBackground = 8421376;  // teal
  int Background = -1;              // index in the Background menu; -1 = "Seashore"
  int BoardNumber = -1;             // -1 = "Traditional"
  int LastBoard = 1;
  int MidiNumber = -1;  // -1 = "Endless"
  int Tileset = -1;     // index in the Tileset menu; -1 = "Ivory"
  bool SetRes800 = false;
  std::string LastLoadedTileset;
  std::string LastLoadedBackground;
  bool StartDirectly = false;
  bool StartMusic = true;
  bool ShowHallOfFame = true;
  bool ShowFave = true;  // "View Favorites Only"; "View All Layouts" is the opposite
  bool ShowNext = true;
  bool ShowToolbar = true;
  bool ShowStatus = true;
  bool ShowGirls = false;
  bool FullScreen = false;
  bool CoolMenu = true;
  bool CoolMouse = true;
  bool CoolStatus = true;
  bool CoolToolbar = true;
  bool Gradient = true;
  bool TileRivers = true;
  bool ShowTime = true;
  bool FlatButtons = true;
  bool EnableHall = true;
  bool Shadows = true;
  bool Vertical = false;
  bool Winnable = false;
  // Kept in a section of their own ("Insight"): the status bar tells whether the Solitaire
  // position can still be won; hints show only pairs after which it can.
  bool ShowWinnable = false;
  bool SafeHint = false;
  bool Shuffable = true;
  bool JokerAllow = true;
  bool Animate = false;
  bool AnimateTiles = true;
  bool AnimatePause = false;
  bool AnimateClicks = false;
  bool AnimateSlider = true;
  bool AnimateNext = true;
  bool AnimateChain = true;
  bool AnimateCursor = true;
  bool AnimateHashira = true;
  bool StretchBackground = true;
  bool StretchTileset = true;
  bool KeepRatio = true;
  int StartLevel = 1;
  bool PauseFocus = true;
  bool ShowTile = false;
  bool OnlyPossible = false;
  bool HighlightSlider = false;
  bool RandomMusic = false;
  bool PreviewBack = false;
  bool ShowRomanized = true;
  bool EnableMOD = false;
  Color BorderColor = 9213134;  // greyish blue
  bool AutoSave = false;
  bool QuickSaved = false;
  double SpeedFall = 1.0;  // Hashira fall speed: 0.5, 1, 2 or 3; stored truncated (0.5 as 0)
  int RandomSeed = 0;
  std::string CustomColors;
  int XPos = 0;
  int YPos = 0;
  int WPos = 800;
  int HPos = 576;
  int PreviousRes = 0;
  bool Maximize = true;
  std::string Language;
  int FontCharset = 1;
  Color FontColor = 0;
  std::string FontName = "Arial";
  int FontSize = 10;
  bool FontBold = false;
  bool FontItalic = false;
  int Launches = 0;
  bool Hentai = false;

  // The hidden check item "Random Seed": set while the current Solitaire game is a seeded one.
  // Not stored.
  bool SpecificGame = false;
};

}  // namespace vemori
