// Slider's state: the 9 x 9 field of piece kinds, the three pieces to come, the picked and
// hovered cells and the one move that can be taken back. Plain data kept in the Engine.
#pragma once

#include <array>
#include <cstdint>

namespace vemori {

inline constexpr int kSliderSize = 9;
inline constexpr std::uint8_t kSliderJoker = 7;  // fits into a line of any kind
inline constexpr int kSliderDrop = 3;            // pieces brought by a move that forms no line

// A cell of the field: column and row, both 1..9; (0, 0) is no cell.
struct SliderCell {
  int col = 0, row = 0;
  bool operator==(const SliderCell&) const = default;
  bool IsNone() const { return col == 0 && row == 0; }
};

inline bool InSliderField(int col, int row) {
  return col >= 1 && col <= kSliderSize && row >= 1 && row <= kSliderSize;
}

// Kinds by (column, row): 0 empty, 1..6 the normal kinds, 7 the joker. Stored column after
// column, as the saved games list them.
struct SliderField {
  std::array<std::uint8_t, kSliderSize * kSliderSize> cells{};

  std::uint8_t At(int col, int row) const { return cells[Index(col, row)]; }
  std::uint8_t At(SliderCell c) const { return At(c.col, c.row); }
  void Set(int col, int row, std::uint8_t kind) { cells[Index(col, row)] = kind; }
  void Set(SliderCell c, std::uint8_t kind) { Set(c.col, c.row, kind); }
  int Pieces() const {
    int n = 0;
    for (std::uint8_t k : cells) n += k != 0;
    return n;
  }
  static int Index(int col, int row) { return (col - 1) * kSliderSize + (row - 1); }
  bool operator==(const SliderField&) const = default;
};

// The next pieces as drawn: kind minus one (0..5, or 0..6 with jokers).
using SliderNext = std::array<std::uint8_t, kSliderDrop>;

struct SliderState {
  SliderField field;
  SliderNext next{};
  // The move that can be taken back: the field, the preview and the score before it.
  SliderField undoField;
  SliderNext undoNext{};
  int undoScore = 0;
  bool undoAvailable = false;  // set by the first move of a game, cleared by a new game
  SliderCell picked;           // the piece that will move
  SliderCell hover;            // the cell under the mouse
};

}  // namespace vemori
