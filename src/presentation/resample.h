// Resampling of 24-bit pictures with the published separable filters: Lanczos3 (support 3) for
// tile faces, triangle (support 1) for backgrounds. When shrinking, the kernel is widened by the
// scale so every source pixel contributes.
#pragma once

#include <QImage>

namespace vemori {

enum class Filter { Triangle, Lanczos3 };

// The picture resampled to width x height (both at least 1), in the 24-bit format.
QImage Resample(const QImage& source, int width, int height, Filter filter);

}  // namespace vemori
