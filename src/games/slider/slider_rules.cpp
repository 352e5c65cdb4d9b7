// Slider's draws, path search and line search.
#include "games/slider/slider_rules.h"

#include <array>

namespace vemori {

// Draws random cells until an empty one comes up, so the field must hold at least one empty cell
// or the loop never ends.
SliderCell DrawEmptyCell(const SliderField& field, Random& rng) {
  SliderCell c;
  do {
    c.col = static_cast<int>(rng.Next(kSliderSize)) + 1;
    c.row = static_cast<int>(rng.Next(kSliderSize)) + 1;
  } while (field.At(c) != 0);
  return c;
}

// Each entry is a kind minus one, in 0..SliderKinds(jokers) - 1; MovePicked adds one when it
// places the piece.
void DrawSliderNext(SliderNext& next, Random& rng, bool jokers) {
  for (std::uint8_t& k : next) k = static_cast<std::uint8_t>(rng.Next(SliderKinds(jokers)));
}

// Five pieces of kinds 1..SliderKinds(jokers), matching the five pieces Start counts;
// DrawEmptyCell keeps them on separate cells.
void DealSlider(SliderState& s, Random& rng, bool jokers) {
  s.field = {};
  for (int n = 0; n < 5; ++n) {
    const SliderCell c = DrawEmptyCell(s.field, rng);
    s.field.Set(c, static_cast<std::uint8_t>(rng.Next(SliderKinds(jokers)) + 1));
  }
  DrawSliderNext(s.next, rng, jokers);
}

namespace {

struct Step {
  int dc, dr;
};
constexpr Step kRight{1, 0}, kLeft{-1, 0}, kDown{0, 1}, kUp{0, -1};

// The order in which a cell's neighbours are tried, by where the piece lies from it.
std::array<Step, 4> NeighbourOrder(SliderCell at, SliderCell piece) {
  // The first step leads toward the piece; for example, a cell left of it on the same row tries
  // right first. A cell equal to the piece falls through to the last order, but the search has
  // already ended there.
  const int c = at.col, r = at.row, pc = piece.col, pr = piece.row;
  if (c < pc && r == pr) return {kRight, kUp, kLeft, kDown};
  if (c > pc && r == pr) return {kLeft, kUp, kRight, kDown};
  if (c == pc && r > pr) return {kUp, kLeft, kRight, kDown};
  if (c == pc && r < pr) return {kDown, kLeft, kRight, kUp};
  if (c < pc && r > pr) return {kRight, kUp, kLeft, kDown};
  if (c < pc && r < pr) return {kRight, kDown, kLeft, kUp};
  if (c > pc && r > pr) return {kLeft, kUp, kRight, kDown};
  return {kLeft, kDown, kRight, kUp};
}

// The search runs from the target back to the picked piece, so the path it collects starts at the
// piece's own cell and ends at the target.
class PathSearch {
 public:
  PathSearch(const SliderField& field, SliderCell piece) : field_(field), piece_(piece) {}

  // Depth-first from `at`; once the piece is reached the cells on the way back are the path.
  void Visit(SliderCell at) {
    // Cells stay marked after a dead end, so each of the 81 cells is entered at most once and
    // recursion never goes deeper than that.
    if (!InSliderField(at.col, at.row) || visited_.At(at)) return;
    // Only empty cells are walked through; the piece's cell is the one occupied cell that may be
    // entered.
    if (field_.At(at) != 0 && at != piece_) return;
    if (at == piece_) found_ = true;
    visited_.Set(at, 1);
    for (const Step s : NeighbourOrder(at, piece_)) {
      // Once any branch reaches the piece, no further neighbours are tried, so only that branch's
      // cells are appended as the recursion unwinds.
      if (found_) break;
      Visit({at.col + s.dc, at.row + s.dr});
    }
    if (found_) path_.push_back(at);
  }
  std::vector<SliderCell> TakePath() { return std::move(path_); }

 private:
  const SliderField& field_;
  SliderCell piece_;
  SliderField visited_;
  bool found_ = false;
  std::vector<SliderCell> path_;  // from the piece back to where the search began
};

}  // namespace

// Empty when the target is occupied or cut off; otherwise the piece's cell comes first, and
// MovePicked clears it.
std::vector<SliderCell> SliderPath(const SliderField& field, SliderCell from, SliderCell to) {
  PathSearch search(field, from);
  search.Visit(to);
  return search.TakePath();
}

std::vector<SliderCell> SliderLines(const SliderField& field) {
  SliderField marked;
  for (int col = 1; col <= kSliderSize; ++col)
    for (int row = 1; row <= kSliderSize; ++row) {
      if (field.At(col, row) == 0) continue;
      for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
          if (dc == 0 && dr == 0) continue;
          // The run takes the kind of the first non-joker. For example, J, 3, 3, J, 3 walks five
          // cells with run 3, while 2, J, 4 stops at the 4 with length 2.
          std::uint8_t run = field.At(col, row);
          int length = 0;
          for (int c = col, r = row; InSliderField(c, r) && field.At(c, r) != 0; c += dc, r += dr) {
            const std::uint8_t kind = field.At(c, r);
            if (run == kSliderJoker && kind != kSliderJoker) run = kind;
            if (run != kSliderJoker && kind != run && kind != kSliderJoker) break;
            ++length;
          }
          // Fewer than five is no line. A line is found from both ends and marked once, so a cell
          // shared by two lines is removed once.
          if (length < 5) continue;
          for (int n = 0; n < length; ++n) marked.Set(col + n * dc, row + n * dr, 1);
        }
    }
  // Cells come out column by column, row 1 first within each, which is the order RemoveLines takes
  // them away.
  std::vector<SliderCell> cells;
  for (int col = 1; col <= kSliderSize; ++col)
    for (int row = 1; row <= kSliderSize; ++row)
      if (marked.At(col, row)) cells.push_back({col, row});
  return cells;
}

}  // namespace vemori
