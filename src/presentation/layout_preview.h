// The layout chooser's miniatures: a 206 x 138 picture of a layout, one 13 x 15 miniature tile
// per tile over a background, each half-tile step 5 pixels across and 6 down, each layer 3 pixels
// right and 3 up.
#pragma once

#include <QImage>
#include <QSize>

#include "board/board.h"

namespace vemori {

inline constexpr QSize kPreviewSize{206, 138};
inline constexpr QSize kMiniTileSize{13, 15};
// The preview's background when the current background is not used: purple.
inline constexpr QRgb kPreviewPurple = 0xFF800080;

// The miniature tile with its black pixels made transparent (the resource picture, or a plain
// tile when it is missing).
QImage MiniTile(const QImage& resource);
// The preview background: the current background stretched to the preview, or purple.
QImage PreviewBackground(const QImage& currentBackground, bool useCurrent);
// Draws the cells (values 1..154 hold a tile) over `background`: layer 1 first, then from the
// right column to the left and from the top row down, so nearer tiles cover farther ones.
QImage DrawLayoutPreview(const BoardCells& cells, const QImage& background, const QImage& miniTile);

}  // namespace vemori
