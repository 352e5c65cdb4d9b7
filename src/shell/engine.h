// The engine: the whole state of a run (screen mode, boards, picks, clock, options, layouts) and
// the commands that change it. It reaches the window only through the Host port.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "language/language.h"
#include "scores/clock.h"
#include "settings/hall_of_fame_file.h"
#include "settings/options.h"
#include "shell/game.h"
#include "shell/host.h"
#include "shell/screen_mode.h"
#include "shell/status_line.h"
#include "board/board.h"
#include "board/layout_file.h"
#include "board/random.h"
#include "editor/editor_state.h"
#include "games/rivers/rivers_state.h"
#include "games/clicks/clicks_rules.h"
#include "games/solitaire/winnable_watch.h"
#include "games/hashira/hashira_state.h"
#include "games/slider/slider_state.h"

namespace vemori {

// Whether `m` is the mode of a game (not the welcome screen, a pause, the editor...).
bool IsGameMode(ScreenMode m);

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
  bool fastTimer = false;        // the 12 ms timer
  bool popupAttached = true;     // right-click menu of the playing area
  bool pauseContinue = false;    // the Pause captions read "Continue" / "Play"
};

struct HistoryRecord {
  std::uint8_t tile = 0;
  int x = 0, y = 0, z = 0;
  bool operator==(const HistoryRecord&) const = default;
};

// Picks, hints and the history of removed pairs on the tile board, and the game-over flags.
struct TileBoardPlay {
  int firstPick = 0, secondPick = 0;
  int hintCounter = 0;
  int hint1 = 0, hint2 = 0;
  int lastRemoved1 = 0, lastRemoved2 = 0;
  std::array<HistoryRecord, kMaxTiles + 2> history{};
  bool noMoreMovesShown = false;
  bool gameOverPending = false;
  bool gameOverShown = false;
  bool clickInProgress = false;
  bool hofPanelRebuild = false;
  int hoverTile = 0;

  // Writes the pair a, b (still on `board`) into the history after the tiles already removed
  // and remembers it as the last removed pair.
  void RecordPair(const Board& board, int a, int b);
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

  // ---- State, readable by the window and by presentation ----
  Options opt;
  Language lang;
  HallTable hall;
  int launchCount = 0;
  std::filesystem::path programFolder = ".";
  Board board;  // the stacked tile board (Solitaire, Rivers, Memory, the editor)
  Geometry geo;
  Layouts layouts;
  Random rng;
  Clock clock;
  StatusLine status;
  Counters counters;
  CommandState commands;
  ScreenState screen;
  ScreenMode mode = ScreenMode::smNone;
  ScreenMode modeBeforePause = ScreenMode::smWelcome;
  ScreenMode modeBeforeDeactivate = ScreenMode::smWelcome;
  bool startupPending = false;
  int boardNumber = 1;
  int lastBoard = 1;
  std::string firstArgument;  // the first command-line argument
  // The newest Hall of Fame entry, marked in the lists until another game is chosen.
  int hallNewBoard = 0, hallNewRank = 0;
  // Clock ticks during which mouse-ups on the playing area are dropped (a game shows something
  // that must not be interrupted); the game that sets it counts it down on its tick.
  int inputLockTicks = 0;

  // ---- The games' own state, plain data read and changed by their rules ----
  TileBoardPlay play;
  EditorState editor;  // the layout editor (src/editor/)
  RiversState rivers;
  // The pairs of the last winnable deal in the order they were peeled: removing them in this
  // order clears the board. Empty after a plain deal.
  std::vector<CellPos> dealOrder;
  // "Still winnable?": the search on a thread of its own, made when first asked, and the
  // position last handed to it.
  std::unique_ptr<WinnableWatch> winnableWatch;
  std::uint64_t askedPosition = 0;
  HashiraState hashira;
  SliderState slider;
  ClicksState clicks;

  std::string Tr(std::string_view english) const { return lang.Tr(english); }
  void ShowStatus(const std::string& text);
  Host& host() { return host_; }
  std::int64_t Now() { return host_.TickMs(); }
  // Seeds the shared generator from the time of day.
  void Reseed();

  // ---- Screen modes and the commands every game shares ----
  // The only writer of the screen mode: panels, enabled commands and timers follow it.
  void SetMode(ScreenMode newMode);
  // The game of the current screen mode, or nullptr.
  const Game* CurrentGame() const { return GameOfMode(mode); }
  // Resets the state every game start begins with.
  void ResetGameState();
  // "New Game": the game being played (or last played) again, at its level.
  void NewGame();
  // Starts `game` at `level` (kDefaultLevel: the game's own choice; see game.h).
  void StartGame(const Game& game, int level);
  void Stop();
  void ResetPauseCaptions();
  void Back();
  void Hint();
  void Shuffle();
  void Restart();
  void UpdateCounters();
  // "Redraw": the whole picture again, without the picks and the hint where the game allows.
  void Redraw();
  // The pointer left tile `cleared` and/or entered tile `hovered` (0: none).
  void SetHoverTile(int cleared, int hovered);
  // Shows new status-bar counters (tells the window only when they changed).
  void SetCounters(const Counters& c);
  // A mouse-up on the playing area, in playing-area pixels.
  void BoardMouseUp(MouseButton button, int x, int y);
  void KeyDown(GameKey key);
  void KeyUp(GameKey key);

  // ---- Solitaire (rules in src/games/solitaire/) ----
  void StartSolitaire();
  void StartTwoPlayers();
  void StartRandomSolitaire();
  // After the seed dialog: the seed is in opt.RandomSeed.
  void StartSeededSolitaire();
  // The seed dialog's two buttons.
  int NewRandomSeed(bool limitTo9999);
  bool IsFree(int t) const;  // the vertical rule under the Vertical Variation, else the normal one
  void RecountMoves();
  void PickTile(int px, int py);
  void UndoPair();
  void ToggleVertical();
  // Takes back pairs until the position can be won again (known from the winnable watch).
  void RewindToWinnable();
  bool CanRewindToWinnable() const;

  // ---- Layouts ----
  void RunLayout(const std::filesystem::path& path);
  void RunShpLayout(const std::filesystem::path& path);
  // Chooses layout `index` (1-based, Layout-menu order) and plays it.
  void LoadLayout(int index);
  // Writes the current mask and title to a ".lay" file (".lay" is added when missing).
  void SaveLayoutFile(const std::filesystem::path& path);
  int LayoutIndex(const std::string& name) const;  // 1-based, 0 if unknown
  std::filesystem::path LayoutPath(const std::string& name) const;

  // ---- Dealing and shuffling the tile board ----
  void PrepareBoard();
  void PlainDeal();
  void PlaceAtRandom();
  // Puts a dealt pair on its places; with the dealing animation each pair is shown at once.
  void PlacePair(int a, const CellPos& pa, int b, const CellPos& pb, bool animate);
  void CreateBoard();
  // Solitaire's "Shuffle": the tiles left change places (a winnable shuffle when asked for),
  // with its message and penalty.
  void ShuffleTiles();
  void ShuffleBoard();

  // ---- Start-up ----
  // Before the first game: a full set of tiles counted, so that the welcome screen's counters
  // and the first deal start from a whole board.
  void CountFullSet() { board.tileCount = board.tilesLeft = kMaxTiles; }
  // The window is shown at its first size: the welcome panel may appear.
  void StartupShown() {
    startupPending = false;
    screen.welcomeVisible = mode == ScreenMode::smWelcome;
  }
  // "Show Hall of Fame" was switched: the side panel is built again when it is on.
  void HallPanelSwitched() { play.hofPanelRebuild = opt.ShowHallOfFame; }

  // ---- Clock, pause and focus ----
  void ClockTick();
  // The 12 ms step of games that have one.
  void FastTick();
  // Whether the clock tick has anything to do: a game runs, a status text is still moving, or
  // input is locked. Without it the window may let its timer sleep.
  bool TickNeeded() const;
  void PauseClick();
  void FormDeactivate();
  void FormActivate();

  // ---- Drawing gates: nothing is drawn while paused, inactive or closing; a finished board
  // goes to GameOver instead of being drawn ----
  void FullRedraw();
  void RedrawTile(int t);
  void RedrawHoverTile(int t);
  // Paints what is pending now: one frame of an animation.
  void ShowFrame() { host_.ShowFrame(); }
  void GameOver();

  // ---- Saved games ----
  void SaveGameClick(bool quick);
  void LoadGameClick(bool quick);
  // The quick save at close: the game that was running, also while paused or inactive.
  void QuickSaveAtClose();
  std::filesystem::path QuickSavePath() const { return programFolder / "Savegame" / "Quicksave.vem"; }

  // Solitaire steps shared with the Solitaire game object.
  bool DealSolitaire(bool onePlayer);
  void AnnounceDeal();
  void ShowNewGameStarted();
  void StartLayoutGame(const std::string& title);

 private:
  bool RedrawAllowed();
  void FallBackToTraditional(int depth);
  void RunLayoutAt(const std::filesystem::path& path, int depth);
  void UpdateCommands();
  void SeedForDeal();
  void WriteSavedGame(const Game& game, const std::filesystem::path& target);
  void FreezeGame();
  void ThawGame();

  Host& host_;
};

}  // namespace vemori
