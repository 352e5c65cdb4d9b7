// The pause and welcome animations.
#include "presentation/screen_animation.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "presentation/board_renderer.h"

namespace vemori {

namespace {

// Truncates toward zero to an even number: 7 gives 6, and -7 gives -6.
int Even(int v) { return (v / 2) * 2; }

}  // namespace

std::vector<QRect> ScreenAnimation::PauseStep(BoardRenderer& renderer) {
  static const QImage pause(":/pictures/pause.png");
  const int w = renderer.area().width(), h = renderer.area().height();
  // Each pause step adds 2 to the counter that WelcomeStep also advances.
  step_ += 2;
  const double p = step_;
  // Each picture sways around the centre of a 150 x 60 box, up to 200 pixels across and 190 pixels
  // down. At step 0 in a 640 x 480 area, `one` is (244, 400): sin 0 adds nothing to Even(245) =
  // 244, and cos 0 adds 190 to 210.
  const QPoint one(Even(static_cast<int>(std::sin(-p * 0.01) * 200) + (w - 150) / 2),
                   static_cast<int>(std::cos(p * 0.005) * 190) + (h - 60) / 2);
  const QPoint two(Even((w - 150) / 2 - static_cast<int>(std::sin(p / 150) * 200)),
                   (h - 60) / 2 - static_cast<int>(std::sin(-p / 300) * 190));
  renderer.DrawOverlay(pause, one);
  renderer.DrawOverlay(pause, two);
  // The rectangles also cover where the pictures were on the previous step.
  std::vector<QRect> repaint;
  // drawn_ holds the same rectangles as the repaint list, so Restore clears exactly what was
  // announced. Each rectangle reaches 20 pixels left of and above the picture's corner.
  drawn_.clear();
  for (QPoint at : {one, two}) {
    const QRect r(at - QPoint(20, 20), QSize(196, 101));
    repaint.push_back(r);
    drawn_.push_back(r);
  }
  return repaint;
}

std::vector<QRect> ScreenAnimation::WelcomeStep(BoardRenderer& renderer, QSize tile) {
  // The six logos are read once, on the first call.
  static const std::array<QImage, 6> logos = [] {
    std::array<QImage, 6> l;
    for (int i = 0; i < 6; ++i) l[i] = QImage(QString(":/pictures/logo%1.png").arg(i + 1));
    return l;
  }();
  const int w = renderer.area().width(), h = renderer.area().height();
  const int wt = tile.width(), ht = tile.height();
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  for (int i = 0; i < 6; ++i) {
    // The counter rises by one per logo, so consecutive logos sit 11 hundredths of a radian apart
    // on the curve. The -5 after the loop leaves a net advance of one step per call.
    ++step_;
    const double a = (10 * i + step_) * 0.01;
    const int x = Even(static_cast<int>(std::sin(-a) * (w / 2 + wt)) + (w - wt) / 2);
    const int y = static_cast<int>(std::cos(a) * (h / 2)) + (h - ht) / 2;
    renderer.DrawOverlay(logos[5 - i], QPoint(x, y));
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  step_ -= 5;
  // drawn_ is the bounding box of the six corners, extended 37 pixels right and 39 down to cover
  // the last logo. The repaint rectangle adds a further 10 pixels on every side.
  drawn_ = {QRect(QPoint(minX, minY), QPoint(maxX + 37, maxY + 39))};
  return {QRect(QPoint(minX - 10, minY - 10), QPoint(maxX + 47, maxY + 49))};
}

// Runs after the window has repainted. Clearing drawn_ makes a second call do nothing.
void ScreenAnimation::Restore(BoardRenderer& renderer) {
  for (const QRect& r : drawn_) renderer.RestoreBackground(r);
  drawn_.clear();
}

}  // namespace vemori
