// The background of the playing area: a solid colour in 256 horizontal bands (plain or fading
// to black), or a picture stretched to the area or repeated over it. It remembers its source so
// a resize can rebuild it; a picture that cannot be read leaves the previous one in place.
#pragma once

#include <QImage>
#include <QSize>
#include <filesystem>
#include <string>

#include "settings/options.h"

namespace vemori {

// a x b / d rounded to the nearest integer, halves away from zero (0 when d is 0).
int MulDiv(int a, int b, int d);

// The solid background: 256 bands, band n over rows MulDiv(n, h, 255) .. MulDiv(n + 1, h, 255);
// with the gradient every channel c of band n is c - MulDiv(n, c, 254).
QImage SolidBackground(QSize area, Color color, bool gradient);
// A picture over the area: resampled with the triangle filter, or repeated from the top-left.
QImage PictureBackground(const QImage& picture, QSize area, bool stretch);

class Background {
 public:
  // "None (Solid)": the solid background in the stored colour.
  void SetSolid(QSize area, Color color, bool gradient);
  // Decodes the file and builds the background from it. Throws FileError when the
  // file cannot be read; the previous background and source then stay as they were.
  void LoadPicture(const std::filesystem::path& path, QSize area, bool stretch);
  // The same from a picture already in memory.
  void SetPicture(const QImage& picture, QSize area, bool stretch);
  // ReloadBackground after a resize or an option change: rebuilds from the current source
  // (colour and gradient for a solid one, the decoded picture for a file).
  void Rebuild(QSize area, const Options& options);

  bool isSolid() const { return solid_; }
  const std::filesystem::path& path() const { return path_; }
  const QImage& image() const { return image_; }

 private:
  bool solid_ = true;
  std::filesystem::path path_;
  QImage source_;  // the decoded picture of a picture background
  QImage image_;
};

}  // namespace vemori
