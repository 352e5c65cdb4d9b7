// Slider's pictures: the 320 x 320 box with the grid, the pieces, the hovered cell and the picked
// piece shown inverted; the 64 x 144 preview of the next three pieces; the score panel.
#pragma once

#include <QImage>
#include <QRgb>
#include <array>

#include "games/slider/slider_state.h"

namespace vemori {

struct SliderPictures {
  QImage grid;                   // 320 x 320, the nine by nine cells
  QImage nextPanel;              // 64 x 144
  QImage selection;              // combined by exclusive-or over the picked piece's face
  QImage scorePanel;             // 105 x 65
  std::array<QImage, 8> pieces;  // 1..7, 38 x 38 with alpha

  // The built-in pictures.
  static SliderPictures Load();
};

inline constexpr int kSliderNextWidth = 64, kSliderNextHeight = 144;
inline constexpr int kScorePanelWidth = 105, kScorePanelHeight = 65;

// Where the piece picture of cell (col, row) goes: its face is the right 32 x 32 of it, the
// side shows in the strips to the left and below.
inline QPoint SliderPieceAt(int col, int row) {
  return {32 * col - 16, 32 * row - 22};
}

struct SliderLook {
  bool highlight = false;  // "Highlight Slider": the hovered cell is outlined
  QRgb pen = qRgb(0, 0, 0);
  int penWidth = 3;
  bool showNext = true;  // "Show Next Tiles"
};

// The box: the grid, the pieces (column 9 down to 1, each column top to bottom, so that a
// piece's side lies over its left neighbour), the hover outline and the picked piece.
QImage ComposeSliderBox(const SliderPictures& pictures, const SliderState& state,
                        const SliderLook& look);
// The preview panel with the three next pieces at (16, 32 k - 6), k = 1..3.
QImage ComposeSliderNext(const SliderPictures& pictures, const SliderNext& next,
                         const SliderLook& look);

}  // namespace vemori
