// Hashira's pictures: the well (198 x 369) with its scrolling background, the pieces and the
// score pop-up, and the next column (38 x 102).
#pragma once

#include <QImage>
#include <QSize>
#include <array>
#include <vector>

#include "games/hashira/hashira_state.h"

namespace vemori {

inline constexpr QSize kHashiraWellSize{198, 369};
inline constexpr QSize kHashiraNextSize{38, 102};

struct HashiraLook {
  bool animateBackground = true;  // the background scrolls; otherwise the well is black
  bool animateChain = true;       // the score pop-up while lines flash and pieces fall
};

class HashiraPicture {
 public:
  // `pieces`: the six piece pictures (38 x 38, kind 0 first); `digits`: the ten digit pictures
  // (20 x 22) of the score pop-up.
  HashiraPicture(std::vector<QImage> pieces, std::vector<QImage> digits);

  // Draws the well into `well` (made 198 x 369 when it is not). `background` is the current
  // background of the playing area; its width is where the scroll wraps.
  void DrawWell(QImage& well, const HashiraState& s, const QImage& background,
                const HashiraLook& look) const;
  // The next column on silver, top to bottom; only silver when it is not shown.
  void DrawNext(QImage& next, const std::array<int, 3>& kinds, bool shown) const;

 private:
  std::vector<QImage> pieces_;
  std::vector<QImage> digits_;
};

}  // namespace vemori
