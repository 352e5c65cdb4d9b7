// Small pictures made in the tests and the channel arithmetic they are checked with.
#pragma once

#include <QImage>
#include <initializer_list>

#include "presentation/picture.h"

namespace vemori::fixtures {

// The flat colour of grid cell (c, r) in the test tilesets: no channel is 0 or 255, and no two
// cells share a colour.
inline QRgb CellColor(int c, int r) {
  return qRgb(30 + 20 * c, 40 + 35 * r, 150 - 10 * c);
}

// A grid tileset of 9 x 5 flat cells of cw x ch pixels.
inline QImage GridTileset(int cw, int ch) {
  QImage p = MakePicture(9 * cw, 5 * ch);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 9; ++c) FillRect(p, QRect(c * cw, r * ch, cw, ch), CellColor(c, r));
  return p;
}

inline std::uint8_t Dark(int v) {
  return static_cast<std::uint8_t>((v * 78 + 50) / 100);
}
inline std::uint8_t Light(int v) {
  return static_cast<std::uint8_t>(std::min(255, (v * 118 + 50) / 100));
}
inline QRgb Map(QRgb c, std::uint8_t (*f)(int)) {
  return qRgb(f(qRed(c)), f(qGreen(c)), f(qBlue(c)));
}
inline std::uint8_t Darken60(int v) {
  return static_cast<std::uint8_t>(std::max(0, v - 60));
}

}  // namespace vemori::fixtures
