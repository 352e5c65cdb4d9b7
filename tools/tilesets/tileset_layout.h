// Where each face sits in a tileset picture, and assembly of the two picture layouts.
#pragma once

#include <QImage>
#include <QPoint>
#include <functional>

namespace tilesets {

inline constexpr int kFaceCount = 43;  // 42 pictures and the blank tile
inline constexpr int kBlankFace = 43;
inline constexpr int kGridColumns = 9;
inline constexpr int kGridRows = 5;

// Masked layout: 40 x 50 faces on a 1-pixel grid, their masks 312 rows lower,
// and the blank tile on its own below the faces.
inline constexpr int kMaskedWidth = 370;
inline constexpr int kMaskedHeight = 568;
inline constexpr int kMaskedFaceWidth = 40;
inline constexpr int kMaskedFaceHeight = 50;
inline constexpr int kMaskedMaskOffset = 312;
inline constexpr QPoint kMaskedBlankOrigin{6, 256};

// Grid cell (column, row) of face 1..43.
QPoint FaceCell(int face);

// Paints one face into an image of the given size; face 43 is the blank tile.
using FacePainter = std::function<QImage(int face, int width, int height)>;

// 9 x 5 grid of cellWidth x cellHeight cells, every face at its cell; the two
// cells that hold no face get the blank tile so the picture has no holes.
QImage AssembleGrid(const FacePainter& paint, int cellWidth, int cellHeight);

// 370 x 568 picture: each face reduced to the pixels where it differs from the
// blank tile (black elsewhere) and a mask that is black on those pixels and
// white elsewhere, so that (blank AND mask) OR face gives back the painted face.
QImage AssembleMasked(const FacePainter& paint);

}  // namespace tilesets
