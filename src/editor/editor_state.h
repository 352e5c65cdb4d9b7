// What the layout editor keeps while it is open: the tiles still to place and the layout as it
// was before editing, which "Exit" puts back.
#pragma once

#include <string>

#include "board/layout_file.h"

namespace vemori {

struct EditorState {
  int tilesToPlace = 0;  // 144 minus the tiles of the mask
  bool canSaveInPlace = false;  // "Save": the layout has a ".lay" file of its own
  LayoutMask maskBefore;
  std::string titleBefore;
  std::string pathBefore;
};

}  // namespace vemori
