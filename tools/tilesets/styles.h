// The looks of the shipped tilesets.
#pragma once

#include "face_painter.h"

namespace tilesets {

Style IvoryStyle();  // warm ivory, classic inks
Style JadeStyle();   // dark green stone, pale inks
Style BoldStyle();   // flat white, strong flat colours

}  // namespace tilesets
