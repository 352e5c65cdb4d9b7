// Tile numbers, faces and match classes of the 144-tile set.
#pragma once

#include <cstdint>

namespace vemori {

inline constexpr int kMaxTiles = 144;
inline constexpr int kBlankFace = 43;  // face-down tiles in Memory, every tile in the editor

// Face 1..42 of tile number 1..144; 0 for anything else.
int FaceOf(int tile);

// (tile - 1) div 4: two different tiles match exactly when their classes are equal.
inline int MatchClass(int tile) { return (tile - 1) / 4; }

}  // namespace vemori
