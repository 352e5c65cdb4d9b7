// Building the background picture.
#include "presentation/background.h"

#include <cstdint>
#include <cstdlib>

#include "presentation/decode.h"
#include "presentation/picture.h"
#include "presentation/resample.h"

namespace vemori {

// Builds the background image either as horizontal bands of one colour, fading to black when a
// gradient is asked, or from a picture that is stretched or repeated in rows from the top-left
// corner. Background keeps the last choice: SetSolid drops the source picture, SetPicture keeps a
// converted copy, and Rebuild makes the image again for a new area from that choice, taking colour
// and stretching from the options. MulDiv rounds a*b/d to the nearest whole number, halves away
// from zero, and gives 0 when d is 0.
int MulDiv(int a, int b, int d) {
  if (d == 0) return 0;
  const std::int64_t n = std::int64_t{a} * b;
  // The 64-bit product cannot overflow; e.g. MulDiv(3, 100, 255) is (300 + 127) / 255 = 1.
  const std::int64_t q = (std::llabs(n) + std::llabs(std::int64_t{d}) / 2) / std::llabs(d);
  return static_cast<int>((n < 0) != (d < 0) ? -q : q);
}

QImage SolidBackground(QSize area, Color color, bool gradient) {
  QImage image = MakePicture(area);
  const int h = image.height();
  // Red sits in the lowest byte of the colour, then green, then blue.
  const int r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  for (int n = 0; n < 256; ++n) {
    // Band n covers rows n*h/255 up to (n+1)*h/255, rounded; with h = 510 each band is two rows.
    // Band 255 would start at h, so bands 0 to 254 fill the image.
    const int top = MulDiv(n, h, 255), bottom = MulDiv(n + 1, h, 255);
    if (top >= h) break;
    // Each band loses about 1/254 of each component, so band 254 is black.
    const QRgb c = gradient
                       ? qRgb(r - MulDiv(n, r, 254), g - MulDiv(n, g, 254), b - MulDiv(n, b, 254))
                       : qRgb(r, g, b);
    FillRect(image, QRect(0, top, image.width(), bottom - top), c);
  }
  return image;
}

QImage PictureBackground(const QImage& picture, QSize area, bool stretch) {
  if (area.isEmpty()) return MakePicture(area);
  const QImage source = ToPicture(picture);
  // An empty or unreadable picture falls back to a new picture of the area from MakePicture.
  if (source.isNull() || source.width() == 0 || source.height() == 0) return MakePicture(area);
  if (stretch) return Resample(source, area.width(), area.height(), Filter::Triangle);
  // Rows of copies from the top-left corner; a larger picture is simply cut off.
  QImage image = MakePicture(area);
  for (int y = 0; y < area.height(); y += source.height())
    for (int x = 0; x < area.width(); x += source.width())
      CopyRect(image, QPoint(x, y), source, source.rect());
  return image;
}

void Background::SetSolid(QSize area, Color color, bool gradient) {
  solid_ = true;
  source_ = QImage();
  image_ = SolidBackground(area, color, gradient);
}

void Background::LoadPicture(const std::filesystem::path& path, QSize area, bool stretch) {
  const QImage picture = LoadBackgroundPicture(path);  // throws before anything changes
  SetPicture(picture, area, stretch);
  // The path is set only after SetPicture, which clears it.
  path_ = path;
}

void Background::SetPicture(const QImage& picture, QSize area, bool stretch) {
  image_ = PictureBackground(picture, area, stretch);
  source_ = ToPicture(picture);
  solid_ = false;
  path_.clear();
}

void Background::Rebuild(QSize area, const Options& options) {
  // A picture background without a kept source falls back to the solid colour of the options.
  if (solid_ || source_.isNull())
    image_ = SolidBackground(area, options.ColorBackground, options.Gradient);
  else
    image_ = PictureBackground(source_, area, options.StretchBackground);
}

}  // namespace vemori
