// The Clicks board drawn into the playing-area picture: the seven piece pictures and the pieces
// of the grid in the 640 x 448 area centred in the picture.
#pragma once

#include <QImage>
#include <array>

#include "games/clicks/clicks_rules.h"

namespace vemori {

// The piece pictures 1..7 (index 0 is picture 1), 38 x 38 with a clear (black) surround. A
// picture that cannot be loaded is left null and its pieces are not drawn.
using ClickoPictures = std::array<QImage, clicks::kPictureKinds>;
ClickoPictures LoadClickoPictures();

// Draws every piece of `state` over what the picture holds: columns from right to left, rows
// from top to bottom within a column, so each picture's 6-pixel left edge lies over the piece to
// its left.
void DrawClicks(QImage& picture, const ClicksState& state, const ClickoPictures& pieces);

}  // namespace vemori
