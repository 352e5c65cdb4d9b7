// The fixed table from tile number to face.
#include "board/tiles.h"

namespace vemori {

int FaceOf(int tile) {
  if (tile < 1 || tile > kMaxTiles) return 0;
  if (tile <= 108) return (tile - 1) / 4 + 1;  // three suits, four of each
  if (tile <= 116) return tile - 109 + 28;     // flowers 28..31 and seasons 32..35, one each
  return (tile - 117) / 4 + 36;                // dragons 36..38 and winds 39..42, four of each
}

}  // namespace vemori
