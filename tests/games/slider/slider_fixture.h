// Slider fields drawn as pictures of nine rows of nine characters: "." empty, "1".."7" a kind.
#pragma once

#include <string>
#include <vector>

#include "games/slider/slider_state.h"

namespace vemori::test {

inline SliderField FieldFromPicture(const std::vector<std::string>& rows) {
  SliderField f;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      if (rows[r][c] >= '1' && rows[r][c] <= '7')
        f.Set(static_cast<int>(c) + 1, static_cast<int>(r) + 1,
              static_cast<std::uint8_t>(rows[r][c] - '0'));
  return f;
}

inline std::string PictureOf(const SliderField& f) {
  std::string out;
  for (int row = 1; row <= kSliderSize; ++row) {
    for (int col = 1; col <= kSliderSize; ++col)
      out += f.At(col, row) ? static_cast<char>('0' + f.At(col, row)) : '.';
    out += '\n';
  }
  return out;
}

// A full field where no two neighbours (in any of the eight directions) share a kind, so it
// holds no line; "." in `holes` leaves a cell empty, a digit puts that kind there instead.
inline SliderField PatternField(const std::vector<std::string>& holes = {}) {
  SliderField f;
  for (int col = 1; col <= kSliderSize; ++col)
    for (int row = 1; row <= kSliderSize; ++row)
      f.Set(col, row, static_cast<std::uint8_t>((col + 2 * row) % 6 + 1));
  for (std::size_t r = 0; r < holes.size(); ++r)
    for (std::size_t c = 0; c < holes[r].size(); ++c) {
      const char ch = holes[r][c];
      const int col = static_cast<int>(c) + 1, row = static_cast<int>(r) + 1;
      if (ch == '.') f.Set(col, row, 0);
      if (ch >= '1' && ch <= '7') f.Set(col, row, static_cast<std::uint8_t>(ch - '0'));
    }
  return f;
}

}  // namespace vemori::test
