// The Hall of Fame rules: what a result is for each board, how it is ranked and written into an
// entry, the rows of the Hall of Fame window, the side panel's offsets and picture, the player
// name, and what the end of a game shows and decides. Plain functions over plain data.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/hall_of_fame_file.h"

namespace vemori {

enum class ScreenMode : std::uint8_t;

// The language lookup of the caller (English text in, shown text out).
using TranslateFn = std::function<std::string(std::string_view)>;

// ---- Boards -------------------------------------------------------------------------------

// How the two numbers of a board's entries read.
enum class HallKind {
  Time,     // Solitaire layouts, Rivers, Memory: seconds and penalty seconds, lower is better
  Clicks,   // pieces left, lower is better
  Slider,   // points, higher is better
  Hashira,  // points div 100 and the level reached, higher is better
};
HallKind HallKindOf(int board);
inline bool HigherIsBetter(int board) {
  const HallKind k = HallKindOf(board);
  return k == HallKind::Slider || k == HallKind::Hashira;
}

// ---- Entries ------------------------------------------------------------------------------

// Characters of a UTF-8 text (an entry counts characters, not bytes).
std::size_t CharacterCount(std::string_view utf8);
// Characters [from, from + count) of a UTF-8 text, 0-based; shorter at the end of the text.
std::string CharacterSlice(std::string_view utf8, std::size_t from, std::size_t count);

// Characters 1-8, 10-13, 15-18 and 20-27 of an entry. Numbers that do not read as one read 0.
std::string EntryName(const HallEntry& entry);
int EntryFirst(const HallEntry& entry);
int EntrySecond(const HallEntry& entry);
std::string EntryDate(const HallEntry& entry);
// An empty place: characters 10-13 are "0000" (a result of 0 is written "   0").
bool IsEmptyEntry(const HallEntry& entry);

// The player name as it is kept: "-" for an empty name, a leading blank shown as "-".
std::string NormalizePlayerName(std::string_view name);
// Characters 1-8 of an entry: the normalized name cut to 8 characters and padded with blanks.
std::string EntryNameField(std::string_view name);
// A 10-character short date loses its century ("24/12/1999" -> "24/12/99"); the field holds at
// most 8 characters.
std::string ShortDate8(std::string_view shortDate);
// Name, first number and second number right-aligned in 4 characters, date, each separated by
// a blank. The numbers are kept within 0..9999 so the columns never move.
HallEntry MakeEntry(std::string_view name, int first, int second, std::string_view shortDate);
// Replaces characters 1-8 of an entry by a new name (player name edited after an entry).
void RenameEntry(HallEntry& entry, std::string_view name);

// ---- Ranking ------------------------------------------------------------------------------

struct HallResult {
  std::string name{};       // the current player name
  int first = 0;            // time or score as kept in the Hall of Fame (Hashira: score div 100)
  int second = 0;           // penalty seconds, or the Hashira level
  std::string shortDate{};  // the system's short date
  // One-player Solitaire: among equal times the one with the smaller penalty stays ahead.
  bool penaltyBreaksTies = false;
};

// True when a result would enter: rank 10 is an empty place, or the result is strictly better
// than rank 10 (an equal result does not enter).
bool ResultEnters(const HallEntry& rank10, int board, int first);
inline bool ResultEnters(const HallRanks& ranks, int board, int first) {
  return ResultEnters(ranks.back(), board, first);
}

// Inserts a result into a board's ranks: it goes above every entry that is not better, so among
// equal results the newest comes first; ranks below move down and rank 10 is dropped. Returns
// the new rank 1..10, or 0 when nothing was entered (the result does not enter, or the penalty
// tie rule pushed it beyond rank 10).
int AddHall(HallRanks& ranks, int board, const HallResult& result);

// "Reset Scores": ten empty places.
void ResetRanks(HallRanks& ranks);

// ---- The Hall of Fame window ----------------------------------------------------------------

// The items of the board list: one per layout (its name, a blank and "Layout"), then the ten
// game levels. At most kMaxLayoutColumns layouts are listed: the others have no column.
std::vector<std::string> HallBoardItems(const std::vector<std::string>& layoutNames,
                                        const TranslateFn& tr);
// Item (0-based) <-> board number for a list of `layoutCount` layouts; -1 when there is none.
int BoardOfItem(int item, int layoutCount);
int ItemOfBoard(int board, int layoutCount);

inline constexpr int kHallFirstNumberX = 157;  // where a short score starts in a list row

struct HallRow {
  std::string rank;   // "1".."10"
  std::string name;   // a blank for an empty place
  std::string first;  // time or score, with its leading blanks
  int firstX = kHallFirstNumberX;
  std::string second;  // penalty, level or nothing
  std::string date;    // empty when unknown
  bool highlighted = false;
};

struct HallListing {
  std::string firstHeader, secondHeader;  // "Time"/"Score", "Malus"/"Level" (translated)
  std::vector<HallRow> rows;              // ten rows, rank 1 first
};

// The rows of a board's list. Entries shorter than the empty place are first set to it.
// `highlightRank` (1..10, 0 none) is the entry just added to this board.
HallListing GenerateList(HallRanks& ranks, int board, int highlightRank, const TranslateFn& tr);

// What the player typed as the name: the two words that switch the alternative picture set.
enum class PictureSetSwitch { None, On, Off };
PictureSetSwitch PictureSetWord(std::string_view text);

// The player name edited in the window. Right after an entry (`newEntry` not null) a changed
// name also rewrites the name of that entry. Returns true when the entry was rewritten.
bool ChangePlayerName(std::string_view text, std::string& playerName, HallEntry* newEntry);

// ---- The side panel -----------------------------------------------------------------------

inline constexpr int kPanelWidth = 92;
inline constexpr int kPanelBackgroundHeight = 472;
inline constexpr int kDecorativeHeight = 166;

// The game a decorative picture is chosen for.
enum class HallGame { None, Solitaire, Rivers, Memory, Clicks, Slider, Hashira };
// The game of a screen mode; pass modeBeforePause while paused. Two players play Solitaire.
HallGame PanelGameOfMode(ScreenMode mode);

struct PanelLayoutFacts {
  int panelHeight = 0;
  bool showGirls = false;
  bool showTile = false;
  bool solitaire = false;   // the mode is one-player Solitaire
  bool twoPlayers = false;  // the mode is two-player Solitaire
};
// The vertical offset of the panel's contents.
int PanelOffset(const PanelLayoutFacts& facts);
// Offsets 30 and 90 leave room for the decorative picture (and recount the moves first).
inline bool PanelHasPictureRoom(int offset) {
  return offset == 30 || offset == 90;
}

struct PanelProgress {
  HallGame game = HallGame::None;
  int tilesLeft = 0, tileCount = 0, movesLeft = 0;
  int shownSeconds = 0;  // elapsedSeconds + penaltySeconds
  bool alternativeSet = false;
};
// The decorative picture 0..18 for the game and its progress. `random(n)` gives 0..n-1 (Hashira
// picks one of three on every rebuild).
int DecorativePicture(const PanelProgress& progress, const std::function<int(int)>& random);

// A number of the panel list: the time for time boards, else the score (Hashira x 100) with
// leading blanks by its digits.
std::string PanelNumberText(const HallEntry& entry, int board);

// ---- Game over ----------------------------------------------------------------------------

struct GameOverFacts {
  int board = 0;
  bool twoPlayers = false;  // the mode is two-player Solitaire
  bool solitaire = false;   // the mode is one-player Solitaire
  int elapsedSeconds = 0;   // the score in Clicks, Slider and Hashira
  int penaltySeconds = 0;
  int tilesLeft = 0;     // a cleared Clicks board scores 0
  int hashiraLevel = 0;  // HashiraRemoved div 30 + 1
  std::int64_t total1Ms = 0, total2Ms = 0;
  bool enableHall = true;  // "Enable time tracking for the Hall of fame"
  HallEntry rank10 = kEmptyHallEntry;
  std::string playerName{};  // for the entry
  std::string shortDate{};   // the system's short date, for the entry
};

struct GameOverOutcome {
  std::string title, subtitle, result;  // translated label texts
  bool resultMovedLeft = false;         // the two-player verdict sits 24 pixels further left
  bool showHallLabel = false;           // "And you enter the Hall of Fame !"
  bool enterHall = false;               // AddHall, then the Hall of Fame window
  bool noScore = false;                 // Slider or Hashira ended with nothing: straight back
  // elapsedSeconds and penaltySeconds after the game over: the result as the Hall keeps it.
  int elapsedSeconds = 0, penaltySeconds = 0;
  HallResult entry;  // what AddHall enters when `enterHall` is set
};

// What the end of a game shows and whether its result enters the Hall of Fame.
GameOverOutcome DecideGameOver(const GameOverFacts& facts, const TranslateFn& tr);

}  // namespace vemori
