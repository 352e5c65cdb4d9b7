// Hashira's state: the pieces in the well, the falling column, the phase of the current column,
// the counters of the score and the level, and the arrow keys as the last key events left them.
#pragma once

#include <array>

namespace vemori {

// The well: six columns of 32 pixels and twelve rows of 32 pixels; pieces above it have negative
// y. The picture of a piece is 38 x 38 with its face in the right 32 x 32.
namespace hashira {
inline constexpr int kColumns = 6;
inline constexpr int kCell = 32;
inline constexpr int kRightmostX = (kColumns - 1) * kCell;  // 160
inline constexpr int kLowestRowY = 11 * kCell;              // 352
inline constexpr int kEntryColumnX = 2 * kCell;             // 64, the third column
inline constexpr int kKinds = 6;
inline constexpr int kRemovedPerLevel = 30;
inline constexpr int kMaxEntries = 86;   // entry 0 is the empty one; 84 pieces fit in play
inline constexpr double kDropSpeed = 8;  // pixels per tick while Down is held
}  // namespace hashira

// One piece. Entry 0 of the list is an empty piece that lookups answer when nothing is there,
// so a missing neighbour never matches a kind.
struct HashiraPiece {
  enum State { kEmpty = 0, kNormal = 1, kMarked = 2, kFalling = 3 };
  int x = 0;     // left edge of its well column, 0..160
  double y = 0;  // top edge; a multiple of 32 for every piece at rest
  int state = kEmpty;
  int kind = -1;  // 0..5
  bool operator==(const HashiraPiece&) const = default;
};

struct HashiraState {
  enum Phase { kNewColumnDue = 0, kColumnFalling = 1, kFlashing = 2, kSettling = 3 };
  // Entries 1..count are in play; the falling column is the last three (top, middle, bottom).
  std::array<HashiraPiece, hashira::kMaxEntries> pieces{};
  int count = 0;
  int phase = kNewColumnDue;
  int ticks = 0;              // ticks of flashing and settling, from the last match
  int chain = 0;              // match checks since the current column appeared: the multiplier
  int points = 0;             // points of the last match check, shown in the score pop-up
  int removed = 0;            // pieces removed, counted from 30 x (start level - 1)
  int startRemoved = 0;       // the count the game started with
  int frame = 0;              // background scroll and pop-up wave; kept from game to game
  int moveRequest = 0;        // -32, 0 or +32
  double fallSpeed = 0;       // pixels per tick
  std::array<int, 3> next{};  // kinds of the next column, top to bottom
  // The arrow keys: the current flags and the previous ones of Right, Left and Up.
  bool right = false, left = false, up = false, down = false;
  bool prevRight = false, prevLeft = false, prevUp = false;
  // Width of the scrolling background picture (0: none); the frame counter wraps with it.
  int backgroundWidth = 0;

  int Level() const { return removed / hashira::kRemovedPerLevel + 1; }
};

}  // namespace vemori
