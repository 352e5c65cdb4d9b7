// Clicks: an 18 x 12 rectangle of pieces of four, five or six kinds. A click on a piece that
// touches a piece of its kind removes the whole 4-connected group of that kind; the pieces above
// fall and empty columns close up from the right. The state as plain data and the rules as pure
// functions over it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "board/random.h"

namespace vemori {

namespace clicks {
inline constexpr int kBoardColumns = 18;  // board columns 1..18
inline constexpr int kBoardRows = 12;     // board rows 1..12
inline constexpr int kPieces = kBoardColumns * kBoardRows;
// The grid with its border: columns 0..19, rows 0..13; the border always holds 0.
inline constexpr int kGridColumns = kBoardColumns + 2;
inline constexpr int kGridRows = kBoardRows + 2;
// One cell is 32 x 32 pixels of a 640 x 448 area centred in the playing area; a piece picture
// is 38 x 38 and drawn 6 pixels left of its cell, over the right edge of its left neighbour.
inline constexpr int kCellSize = 32;
inline constexpr int kAreaWidth = kGridColumns * kCellSize;
inline constexpr int kAreaHeight = kGridRows * kCellSize;
inline constexpr int kPictureOverlap = 6;
inline constexpr int kPictureSize = 38;
inline constexpr int kPictureKinds = 7;
}  // namespace clicks

// Cells by column, then row; 0 is empty, 1..k a piece kind.
struct ClicksGrid {
  std::array<std::array<std::uint8_t, clicks::kGridRows>, clicks::kGridColumns> cells{};

  std::uint8_t At(int c, int r) const {
    return static_cast<std::size_t>(c) < cells.size() &&
                   static_cast<std::size_t>(r) < cells[0].size()
               ? cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]
               : 0;
  }
  void Set(int c, int r, std::uint8_t kind) {
    cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = kind;
  }
  bool operator==(const ClicksGrid&) const = default;
};

struct ClicksCell {
  int column = 0, row = 0;
  bool operator==(const ClicksCell&) const = default;
};

// The whole Clicks game beside the shared counters (pieces and groups left are the engine's
// tilesLeft and movesLeft).
struct ClicksState {
  ClicksGrid grid;
  // The board before each move made and not taken back, oldest first: its size is the move
  // count. A game has at most 108 moves (two pieces or more each), and all are kept.
  std::vector<ClicksGrid> snapshots;
  // Set while the give-up question is on screen, so that the clock's status updates do not ask
  // it a second time.
  bool questionOpen = false;
  // Top-left corner of the 640 x 448 area in the playing area; follows the window's size.
  int areaLeft = 0, areaTop = 0;
};

// The number of kinds of a level's board number: Easy 4, Normal 5, Hard (and anything else) 6.
int ClicksKinds(int boardNumber);

// A new full board: column by column, top to bottom within a column, each cell draws
// NextRandom(kinds) + 1. The border stays empty.
ClicksGrid DealClicks(Random& rng, int kinds);

// Where the area lies in a playing area of the given size (div truncates toward zero).
void PlaceClicksArea(ClicksState& s, int playingWidth, int playingHeight);

// The grid cell under a playing-area point, or nothing outside the 20 x 14 grid.
std::optional<ClicksCell> ClicksCellAt(const ClicksState& s, int x, int y);

// Whether the piece at (c, r) belongs to a removable group: a neighbour to the right, below,
// left or above holds the same kind. False for an empty cell.
bool InGroup(const ClicksGrid& g, int c, int r);

// Empties the 4-connected group of kind `kind` through (c, r); returns the pieces removed.
int RemoveGroup(ClicksGrid& g, int c, int r, std::uint8_t kind);

// The number of removable groups (two pieces or more).
int CountGroups(const ClicksGrid& g);

int CountPieces(const ClicksGrid& g);

// One settling pass: every piece with an empty cell below moves down one row, rows visited top
// to bottom (so the lowest piece of a floating stack falls all the way), then empty columns are
// closed from the left. Returns whether anything changed.
bool SettlePass(ClicksGrid& g);

// Settles the board completely; `pass` runs after every pass that changed it (an animation
// frame). Returns the number of changing passes.
int Settle(ClicksGrid& g, const std::function<void()>& pass = {});

}  // namespace vemori
