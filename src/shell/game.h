// A game of the collection: its facts (GameInfo) and its behaviour (Game).
//
// The engine keeps the steps every game shares, in their order: screen modes and enabled
// commands, the input lock, pause and focus, the clock, the drawing gates, game over and the
// saved-game envelope. Where a step belongs to one game it asks the current game. A game keeps
// no state of its own: its state is plain data inside the Engine (so one state object remains),
// and its rules are pure functions over that data in its own folder (src/games/<game>/).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "shell/screen_mode.h"

namespace vemori {

class Engine;
struct GameOverFacts;

// The commands a game enables besides Pause and Stop, which every game has.
struct CommandSet {
  bool back = false, hint = false, shuffle = false, restart = false, saveGame = false;
};

// Where a game draws: on the stacked tile board (the board composer draws it), into the playing
// area picture with its own drawing, or in boxes of its own beside the background.
enum class Drawing { TileBoard, PlayingArea, OwnBox };

// Levels passed to Game::Start. Other values are the game's own: the board number for every game
// but Solitaire, whose levels are named in its room.
inline constexpr int kKeepLevel = 0;      // "New Game": the level being played
inline constexpr int kDefaultLevel = -1;  // the welcome picture: the game's own choice

// One way to start a game: a welcome button or a menu entry.
struct StartEntry {
  const char* objectName;  // the control's name, addressed by language files
  const char* caption;     // English caption, translated when shown
  const char* shortcut;    // menu shortcut in portable text ("Shift+F3"); "" for none
  int level;
  bool asksSeed = false;  // the seed dialog comes first (its result is in Options::RandomSeed)
};

// A screen mode of a game and the commands enabled in it.
struct ModeFacts {
  ScreenMode mode;
  CommandSet commands;
};

struct GameInfo {
  const char* name;              // plain name, for logs and tests
  std::vector<ModeFacts> modes;  // the first is the mode a game of it starts in
  std::vector<int> boards;       // Hall of Fame boards; empty for Solitaire (its layouts)
  // The welcome row: the picture with its hint and the level it starts, then the buttons.
  const char* pictureName;
  const char* picture;  // resource path
  const char* hint;
  int pictureLevel;
  std::vector<StartEntry> welcomeButtons;
  std::vector<StartEntry> menuEntries;  // the entries of the "&New" menu, in menu order
  Drawing drawing = Drawing::TileBoard;
  bool timed = false;      // the clock counts seconds up to the time limit
  bool fastTimer = false;  // steps on the 12 ms timer
  bool keyboard = false;   // steered with the keys
  // Its welcome row ends with the "Start Level" button, whose menu chooses Options::StartLevel.
  bool startLevels = false;
  // Kind line of its saved games ("Solitaire", "Rivers", "Slider"); nullptr when it has none.
  const char* saveKind = nullptr;
  // Whether its picture stays on screen behind the game-over dialogs.
  bool keepsPictureAtGameOver = false;
  // Whether "Redraw" keeps the picks (face-up tiles stay face up); otherwise it clears the
  // picks and the hint.
  bool picksSurviveRedraw = false;

  bool HasMode(ScreenMode m) const {
    for (const ModeFacts& f : modes)
      if (f.mode == m) return true;
    return false;
  }
  const CommandSet* CommandsIn(ScreenMode m) const {
    for (const ModeFacts& f : modes)
      if (f.mode == m) return &f.commands;
    return nullptr;
  }
  bool HasBoard(int board) const {
    for (int b : boards)
      if (b == board) return true;
    return false;
  }
};

class Game {
 public:
  virtual ~Game() = default;
  virtual const GameInfo& Info() const = 0;

  // Starts a game: kKeepLevel keeps the level being played, kDefaultLevel is the picture's
  // choice, anything else a level of Info().
  virtual void Start(Engine& e, int level) const = 0;
  // A mouse-up on the playing area, (x, y) in playing-area pixels; the engine has already
  // dropped it while input is locked or when the game takes no clicks there.
  virtual void Click(Engine&, MouseButton, int /*x*/, int /*y*/) const {}
  virtual void KeyDown(Engine&, GameKey) const {}
  virtual void KeyUp(Engine&, GameKey) const {}
  // The 50 ms clock tick, after the shared clock steps; the 12 ms step of fast games.
  virtual void Tick(Engine&) const {}
  virtual void FastTick(Engine&) const {}
  // Recounts the moves left (MovesLeft, FreeCount, FreeList) for the status bar, the hint and
  // the shuffle; games without such a count keep the default.
  virtual void CountMoves(Engine&) const {}
  // The input lock's countdown (Engine::inputLockTicks, above 0 when called), first on every
  // 50 ms tick whatever the screen mode, so that what the lock shows is settled also while
  // paused or after Stop. Asked of the game of the mode, else of the game of the board number.
  virtual void LockTick(Engine&) const {}
  virtual void Back(Engine&) const {}
  // Whether Back is enabled now (the mode's command set says whether it can ever be).
  virtual bool CanGoBack(const Engine&) const { return true; }
  virtual void Hint(Engine&) const {}
  virtual void Shuffle(Engine&) const {}
  virtual void Restart(Engine&) const {}
  // Writes the status bar's counters (Engine::SetCounters); none by default.
  virtual void WriteCounters(Engine& e) const;
  // Whether the board is finished; the drawing gate then ends the game instead of drawing.
  virtual bool Finished(const Engine&) const { return false; }
  // The facts of its game over beyond the shared ones (result, level).
  virtual void FillGameOver(const Engine&, GameOverFacts&) const {}
  // Saved games: the lines after the kind line. ReadSave checks everything before it changes
  // anything and raises FileError for a damaged file.
  virtual std::vector<std::string> WriteSave(const Engine&) const { return {}; }
  virtual void ReadSave(Engine&, const std::vector<std::string>& /*lines*/,
                        const std::filesystem::path& /*file*/) const {}
  // Pause and focus: the game's own freeze and thaw beyond the shared clock.
  virtual void Freeze(Engine&) const {}
  virtual void Thaw(Engine&) const {}
};

// The games in menu and welcome order (src/games/game_list.cpp).
const std::vector<const Game*>& AllGames();
// The game whose modes include `m`, or nullptr (welcome, pause, editor...).
const Game* GameOfMode(ScreenMode m);
// The game owning Hall of Fame board `board` (>= 1000), or nullptr.
const Game* GameOfBoard(int board);

}  // namespace vemori
