// Fuzz target: the bitmap reader (bmp_fuzz) or the JPEG reader (jpeg_fuzz, built with
// VEMORI_FUZZ_JPEG). A picture is 24-bit and within the size limits, or refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "presentation/decode.h"
#include "presentation/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vemori;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
#ifdef VEMORI_FUZZ_JPEG
    const QImage image = DecodeJpeg(bytes);
#else
    const QImage image = DecodeBmp(bytes);
#endif
    if (image.isNull() || image.width() > kMaxPictureSide || image.height() > kMaxPictureSide ||
        image.format() != kPictureFormat)
      std::abort();
  } catch (const FileError&) {
  }
  return 0;
}
