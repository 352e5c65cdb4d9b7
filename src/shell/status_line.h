// The status line's message with its reveal (the text grows from its last character toward the
// first, one character per tick) and the swing of the no-more-moves notice.
#pragma once

#include <string>

namespace vemori {

struct StatusLine {
  std::string text;     // UTF-8; the reveal counts characters, not bytes
  int position = 1;     // 1-based first character shown
  int length = 0;       // in characters
  bool bouncing = false;
  int direction = 1;
  std::string shown;    // what the field shows now

  void Show(const std::string& message);
  // One clock tick; `cool` is "Cool Status". Returns true when the shown text changed.
  bool Tick(bool cool);
  // Characters still to reveal beyond the first one.
  int Remaining() const { return position - 1; }
};

// Counters of the status bar ("Tiles", "Moves left", "Time"); empty strings are blank fields.
struct Counters {
  std::string tiles, moves, time;
  // Whether the position can still be won ("" while unknown or not asked), and whether a
  // rewind to the last position that could be won is known.
  std::string winnable;
  bool canRewind = false;
  bool operator==(const Counters&) const = default;
};

}  // namespace vemori
