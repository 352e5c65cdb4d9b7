// The engine: the whole state of a run (screen mode, boards, picks, clock, options, layouts) and
// the commands that change it. It reaches the window only through the Host port.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "language/language.h"
#include "scores/clock.h"
#include "settings/hall_of_fame_file.h"
#include "settings/options.h"
#include "shell/host.h"
#include "shell/status_line.h"
#include "board/board.h"
#include "board/layout_file.h"
#include "board/random.h"

namespace vemori {

enum class ScreenMode : std::uint8_t {
  smNone = 0,
  smSolitaire = 1,
  smTwoPlayers = 2,
  smRivers = 3,
  smMemory = 4,
  smClicks = 5,
  smSlider = 6,
  smHashira = 7,
  smEditor = 8,
  smWelcome = 9,
  smPaused = 10,
  smInactive = 11,
  smGameOver = 12,
  smClosing = 13,
};

inline bool IsGameMode(ScreenMode m) {
  return m >= ScreenMode::smSolitaire && m <= ScreenMode::smHashira;
}

enum class MouseButton { Left, Right, Middle };

// The status text when no move is left; shown after six blanks and kept swinging.
inline constexpr const char* kNoMoreMoves = "SORRY, NO MORE MOVES !!";

// Board numbers of the games other than Solitaire (Solitaire layouts are 1..n).
namespace boards {
inline constexpr int kRiversEasy = 1000, kRiversHard = 1001;
inline constexpr int kMemoryEasy = 1010, kMemoryHard = 1011;
inline constexpr int kClicksEasy = 1020, kClicksHard = 1021, kClicksNormal = 1022;
inline constexpr int kSliderEasy = 1030, kSliderHard = 1031;
inline constexpr int kHashira = 1040;
}  // namespace boards

// Which commands are enabled; every control of a command follows its flag.
struct CommandState {
  bool back = false, hint = false, pause = false, shuffle = false, restart = false, stop = false,
       saveGame = false;
  bool operator==(const CommandState&) const = default;
};

// What the window shows around the board, decided by the screen mode.
struct ScreenState {
  bool welcomeVisible = false;
  bool sameGameVisible = false;  // "Play Same Game Again", shown once a game has started
  bool titleVisible = true;      // "Welcome to" / "Vemori !", hidden for good after a game
  bool hashiraPanels = false;
  bool sliderPanels = false;
  bool fastTimer = false;        // the 12 ms timer
  bool popupAttached = true;     // right-click menu of the playing area
  bool pauseContinue = false;    // the Pause captions read "Continue" / "Play"
};

struct HistoryRecord {
  std::uint8_t tile = 0;
  int x = 0, y = 0, z = 0;
  bool operator==(const HistoryRecord&) const = default;
};

struct SolitairePlay {
  int FirstPick = 0, SecondPick = 0;
  int hintCounter = 0;
  int hint1 = 0, hint2 = 0;
  int lastRemoved1 = 0, lastRemoved2 = 0;
  std::array<HistoryRecord, kMaxTiles + 2> History{};
  bool noMoreMovesShown = false;
  bool gameOverPending = false;
  bool gameOverShown = false;
  bool clickInProgress = false;
  bool hofPanelRebuild = false;
  int HoverTile = 0;
};

struct Layouts {
  LayoutMask mask;
  std::string title;
  std::string currentPath;           // full path, or "Temporary" / "Cancelled" for the editor
  std::vector<std::string> names;    // Layout-menu order; ".shp" names keep their extension
  int checked = 0;                   // 1-based index of the checked layout item, 0 = none
};

// The pieces of a pending "New Specific (Seed) Game" dialog.
inline constexpr int kMaxSeed = 999999999;

class Engine {
 public:
  explicit Engine(Host& host) : host_(host) {}

  // State, readable by the window and by presentation.
  Options opt;
  Language lang;
  HallTable hall;
  int LaunchCount = 0;
  std::filesystem::path programFolder = ".";
  Board board;
  Geometry geo;
  Layouts layouts;
  Random rng;
  SolitairePlay play;
  Clock clock;
  StatusLine status;
  Counters counters;
  CommandState commands;
  ScreenState screen;
  ScreenMode mode = ScreenMode::smNone;
  ScreenMode ModeBeforePause = ScreenMode::smWelcome;
  ScreenMode ModeBeforeDeactivate = ScreenMode::smWelcome;
  bool StartupPending = false;
  int BoardNumber = 1;
  int LastBoard = 1;
  std::string firstArgument;  // the first command-line argument
  // The pairs of the last winnable deal in the order they were peeled: removing them in this
  // order clears the board. Empty after a plain deal.
  std::vector<CellPos> dealOrder;
  // The newest Hall of Fame entry, marked in the lists until another game is chosen.
  int hallNewBoard = 0, hallNewRank = 0;

  std::string Tr(std::string_view english) const { return lang.Tr(english); }
  void ShowStatus(const std::string& text);

  // Screen modes and game dispatch.
  void IM(ScreenMode newMode);
  void InitVar();
  void NewGame();
  void BeginGame();
  void TwoPlayers();
  void RandomSolitaireGame1Click();
  // After the seed dialog: the seed is in opt.RandomSeed.
  void NewSpecificGame1Click();
  // The seed dialog's two buttons.
  int NewRandomSeed(bool limitTo9999);
  void Stop();
  void SetPauseButtons();
  void ButtonDown(MouseButton button, int x, int y);

  // Free rule of the current mode.
  bool Dispo(int t) const;
  bool IsFree(int t) const;  // Dispo_Vertical under the Vertical Variation, else Dispo
  void IsItFree();

  // Layouts.
  void RunLayout(const std::filesystem::path& path);
  void RunShpLayout(const std::filesystem::path& path);
  // Chooses layout `index` (1-based, Layout-menu order) and plays it.
  void LoadLayout(int index);
  // Writes the current mask and title to a ".lay" file (".lay" is added when missing).
  void SaveLayoutFile(const std::filesystem::path& path);
  int LayoutIndex(const std::string& name) const;  // 1-based, 0 if unknown
  std::filesystem::path LayoutPath(const std::string& name) const;

  // Dealing and shuffling.
  void PrepareBoard();
  void PlainDeal();
  void PlaceAtRandom();
  // Puts a dealt pair on its places; with the dealing animation each pair is shown at once.
  void PlacePair(int a, const CellPos& pa, int b, const CellPos& pb, bool animate);
  void CreateBoard();
  void Shuffle1Click();
  void ShuffleBoard();

  // Solitaire play.
  void ChoisitPai(int px, int py, int column, int row, MouseButton button);
  void Hint();
  void Back();
  void GoBack();
  void BackHistory();
  void Restart();
  void WriteScore();
  void VerticalClick();

  // Clock, pause and focus.
  void Temps();
  // Whether the clock tick has anything to do: a game runs, a status text is still moving, or
  // Memory waits to turn a pair back. Without it the window may let its timer sleep.
  bool TickNeeded() const;
  void PauseClick();
  void FormDeactivate();
  void FormActivate();

  // Drawing gates: nothing is drawn while paused, inactive or closing; a finished board goes
  // to GameOver instead of being drawn.
  void FullRedraw();
  void RedrawTile(int t);
  void HLRedrawTile(int t);
  void GameOver();

  // Saved games.
  void SaveGameClick(bool quick);
  void LoadGameClick(bool quick);
  std::filesystem::path QuickSavePath() const { return programFolder / "Savegame" / "Quicksave.vem"; }

  Host& host() { return host_; }

 private:
  bool RedrawAllowed();
  void SonOK(int t);
  void TestStile2(int p);
  void RemovePair(int a, int b);
  void FlyOff(int a, int b);
  void StartLayoutGame(const std::string& title);
  // The first steps of both Solitaire starts: reset, prepare the layout and deal; false when
  // there is nothing to deal.
  bool DealSolitaire(bool onePlayer);
  void AnnounceDeal();
  void ShowNewGameStarted();
  void FallBackToTraditional(int depth);
  void RunLayoutAt(const std::filesystem::path& path, int depth);
  void UpdateCommands();
  void SeedForDeal();
  std::int64_t Now() { return host_.TickMs(); }
  void Reseed();

  Host& host_;
};

}  // namespace vemori
