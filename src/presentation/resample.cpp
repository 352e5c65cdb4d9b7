// Separable resampling: one horizontal pass into a float picture, one vertical pass out of it,
// each from a table of contributions computed once per output column or row.
#include "presentation/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "presentation/picture.h"

namespace vemori {

namespace {

double Sinc(double x) {
  if (x == 0.0) return 1.0;
  const double px = std::numbers::pi * x;
  return std::sin(px) / px;
}

double Kernel(Filter filter, double x) {
  x = std::fabs(x);
  switch (filter) {
    case Filter::Triangle:
      return x < 1.0 ? 1.0 - x : 0.0;
    case Filter::Lanczos3:
      return x < 3.0 ? Sinc(x) * Sinc(x / 3.0) : 0.0;
  }
  return 0.0;
}

double Support(Filter filter) {
  return filter == Filter::Lanczos3 ? 3.0 : 1.0;
}

// For each output position: the first source index and the weights of the following ones.
struct Contributions {
  std::vector<int> first;
  std::vector<int> count;
  std::vector<float> weights;  // `stride` per output position
  int stride = 0;
};

Contributions Contribute(int srcSize, int dstSize, Filter filter) {
  const double scale = static_cast<double>(dstSize) / srcSize;
  const double widen = scale < 1.0 ? 1.0 / scale : 1.0;  // shrinking widens the kernel
  const double radius = Support(filter) * widen;
  Contributions c;
  c.stride = static_cast<int>(std::ceil(radius)) * 2 + 1;
  c.first.resize(dstSize);
  c.count.resize(dstSize);
  c.weights.assign(static_cast<std::size_t>(dstSize) * c.stride, 0.0f);
  std::vector<double> w(c.stride);
  for (int i = 0; i < dstSize; ++i) {
    const double center = (i + 0.5) / scale - 0.5;
    const int lo = static_cast<int>(std::ceil(center - radius));
    const int hi = static_cast<int>(std::floor(center + radius));
    // Taps beyond the edges fall on the edge pixel: gather them into the clamped range.
    const int first = std::clamp(lo, 0, srcSize - 1);
    const int last = std::clamp(hi, 0, srcSize - 1);
    const int n = std::min(last - first + 1, c.stride);
    std::fill(w.begin(), w.end(), 0.0);
    double total = 0.0;
    for (int j = lo; j <= hi; ++j) {
      const double k = Kernel(filter, (center - j) / widen);
      if (k == 0.0) continue;
      const int at = std::clamp(std::clamp(j, 0, srcSize - 1) - first, 0, n - 1);
      w[at] += k;
      total += k;
    }
    if (total == 0.0) {  // cannot happen with these kernels; keep the nearest pixel anyway
      w[std::clamp(static_cast<int>(std::lround(center)), first, first + n - 1) - first] = 1.0;
      total = 1.0;
    }
    c.first[i] = first;
    c.count[i] = n;
    for (int j = 0; j < n; ++j)
      c.weights[static_cast<std::size_t>(i) * c.stride + j] = static_cast<float>(w[j] / total);
  }
  return c;
}

std::uint8_t ToByte(float v) {
  // Round half up, then clamp: kernels with negative lobes overshoot a little.
  const int i = static_cast<int>(v + 0.5f + 256.0f) - 256;
  return static_cast<std::uint8_t>(std::clamp(i, 0, 255));
}

// acc += w * row over n floats; the two never overlap.
void AddScaledRow(float* __restrict acc, const float* __restrict row, float w, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) acc[i] += w * row[i];
}

}  // namespace

QImage Resample(const QImage& source, int width, int height, Filter filter) {
  const QImage src = ToPicture(source);
  width = std::max(1, width);
  height = std::max(1, height);
  QImage dst = MakePicture(width, height);
  if (src.isNull() || src.width() == 0 || src.height() == 0) return dst;

  const Contributions cx = Contribute(src.width(), width, filter);
  const Contributions cy = Contribute(src.height(), height, filter);

  // Horizontal pass: every source row to `width` float pixels.
  const std::size_t rowFloats = static_cast<std::size_t>(width) * 3;
  std::vector<float> tmp(rowFloats * src.height());
  for (int y = 0; y < src.height(); ++y) {
    const std::uint8_t* s = src.constScanLine(y);
    float* t = tmp.data() + rowFloats * y;
    for (int x = 0; x < width; ++x) {
      const float* w = cx.weights.data() + static_cast<std::size_t>(x) * cx.stride;
      const std::uint8_t* p = s + 3 * cx.first[x];
      float r = 0, g = 0, b = 0;
      for (int k = 0; k < cx.count[x]; ++k, p += 3) {
        r += w[k] * p[0];
        g += w[k] * p[1];
        b += w[k] * p[2];
      }
      t[3 * x] = r;
      t[3 * x + 1] = g;
      t[3 * x + 2] = b;
    }
  }

  // Vertical pass, a whole row at a time.
  std::vector<float> acc(rowFloats);
  for (int y = 0; y < height; ++y) {
    std::fill(acc.begin(), acc.end(), 0.0f);
    const float* w = cy.weights.data() + static_cast<std::size_t>(y) * cy.stride;
    for (int k = 0; k < cy.count[y]; ++k) {
      AddScaledRow(acc.data(), tmp.data() + rowFloats * (cy.first[y] + k), w[k], rowFloats);
    }
    std::uint8_t* d = dst.scanLine(y);
    for (std::size_t i = 0; i < rowFloats; ++i) d[i] = ToByte(acc[i]);
  }
  return dst;
}

}  // namespace vemori
