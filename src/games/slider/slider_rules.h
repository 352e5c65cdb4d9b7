// Slider's rules as plain functions: the draws of the start and of new pieces, the path a piece
// takes and the lines that are removed.
#pragma once

#include <vector>

#include "board/random.h"
#include "games/slider/slider_state.h"

namespace vemori {

// Kinds a new piece is drawn from: six, and the joker when jokers are on.
inline int SliderKinds(bool jokers) {
  return jokers ? 7 : 6;
}

// An empty cell chosen at random: a column, then a row, again until the cell is empty. The
// field must have an empty cell.
SliderCell DrawEmptyCell(const SliderField& field, Random& rng);

// The start: an empty field with five pieces, then the preview.
void DealSlider(SliderState& s, Random& rng, bool jokers);

// A new preview of the three next pieces.
void DrawSliderNext(SliderNext& next, Random& rng, bool jokers);

// The path of empty cells (steps left, right, up, down) from `from` (the piece) to `to` (an
// empty cell), starting with `from` and ending with `to`; empty when walled in. The search runs
// from `to` and tries the neighbours of each cell in an order that depends on where `from`
// lies, and the first path found in that order is taken, not necessarily the shortest.
std::vector<SliderCell> SliderPath(const SliderField& field, SliderCell from, SliderCell to);

// Every piece of a line of five or more of one kind in a row, column or diagonal, jokers
// counting as any kind, by column and then row. A run that starts with jokers takes the kind of
// its first normal piece.
std::vector<SliderCell> SliderLines(const SliderField& field);

}  // namespace vemori
