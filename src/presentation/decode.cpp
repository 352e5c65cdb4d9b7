// Picture decoding. libjpeg reports fatal errors through error_exit, which by default ends the
// process; ours jumps back to the decoding step instead, and the step returns false. The steps
// that can jump hold no C++ objects, so nothing is skipped on the way out.
#include "presentation/decode.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

// jpeglib.h needs FILE and size_t first, and jerror.h needs jpeglib.h's version number.
#include <jpeglib.h>
// (kept apart so include sorting leaves the order alone)
#include <jerror.h>

#include "presentation/picture.h"

namespace vemori {

namespace {

// mgr must stay the first member, because cinfo->err points at it and is cast back to JpegError.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool corrupt;  // a warning that means the data is damaged or cut short
};

// This formats the message before jumping, so the caller can report it. It never returns to
// libjpeg.
void OnJpegError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

void OnJpegMessage(j_common_ptr cinfo, int level) {
  // Negative levels are warnings; zero and above are trace output and are ignored.
  if (level >= 0) return;  // trace messages
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
      // Only the first damage warning's text is kept; later ones just keep the flag set.
      if (!err->corrupt) (*cinfo->err->format_message)(cinfo, err->message);
      err->corrupt = true;
      break;
    default:
      break;  // harmless oddities (extra bytes, unknown JFIF revision...) are let through
  }
}

// The jump target is set before jpeg_create_decompress, so any libjpeg failure returns false here
// and the caller must destroy cinfo.
bool ReadHeader(jpeg_decompress_struct* cinfo, const unsigned char* data, unsigned long size) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  if (setjmp(err->jump)) return false;
  jpeg_create_decompress(cinfo);
  jpeg_mem_src(cinfo, data, size);
  jpeg_read_header(cinfo, TRUE);
  // YCCK data is asked for as CMYK and converted by hand in ReadPixels; everything else comes out
  // as RGB.
  const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
  cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  return true;
}

// RGB rows go straight into the image. CMYK rows go through cmykRow and are folded into RGB.
bool ReadPixels(jpeg_decompress_struct* cinfo, unsigned char* bits, std::size_t bytesPerLine,
                unsigned char* cmykRow) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  if (setjmp(err->jump)) return false;
  jpeg_start_decompress(cinfo);
  // Without an Adobe marker the CMYK values are inverted first. With one they are used as they
  // are, so c = 200 and k = 128 give red 200 * 128 / 255 = 100.
  const bool inverted = cinfo->saw_Adobe_marker;
  while (cinfo->output_scanline < cinfo->output_height) {
    unsigned char* row = bits + bytesPerLine * cinfo->output_scanline;
    JSAMPROW target = cmykRow ? cmykRow : row;
    jpeg_read_scanlines(cinfo, &target, 1);
    if (cmykRow) {
      for (JDIMENSION x = 0; x < cinfo->output_width; ++x) {
        int c = cmykRow[4 * x], m = cmykRow[4 * x + 1], y = cmykRow[4 * x + 2],
            k = cmykRow[4 * x + 3];
        if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        row[3 * x] = static_cast<unsigned char>(c * k / 255);
        row[3 * x + 1] = static_cast<unsigned char>(m * k / 255);
        row[3 * x + 2] = static_cast<unsigned char>(y * k / 255);
      }
    }
    // Decoding stops at the first damage warning rather than filling the rest of the picture.
    if (err->corrupt) return false;
  }
  jpeg_finish_decompress(cinfo);
  return !err->corrupt;
}

[[noreturn]] void Fail(const std::string& name, const std::string& why) {
  throw FileError("Cannot read " + name + ": " + why);
}

// The sides are 64-bit, so width * height cannot overflow before the pixel limit is checked.
void CheckSize(const std::string& name, std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) Fail(name, "the picture is empty.");
  if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels)
    Fail(name, "the picture is too large (" + std::to_string(width) + " x " +
                   std::to_string(height) + " pixels).");
}

QByteArray ReadWholeFile(const std::filesystem::path& path) {
  const std::string name = path.string();
  QFile file(QString::fromStdString(name));
  if (!file.open(QIODevice::ReadOnly)) Fail(name, "the file cannot be opened.");
  // The size is checked before reading, and a short read counts as failure.
  if (file.size() > kMaxPictureFileBytes) Fail(name, "the file is too large.");
  QByteArray data = file.readAll();
  if (data.size() != file.size()) Fail(name, "the file cannot be read.");
  return data;
}

std::string Lower(std::string s) {
  // Each char is passed through unsigned char, so bytes above 127 never reach tolower as negative
  // values.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Bytes a bitmap claims to hold, for the formats whose size follows from the header.
void CheckBmpLength(const QByteArray& data, const std::string& name) {
  // Little-endian readers with no bounds check. The size checks below keep every read in range: 26
  // bytes for the 12-byte header (highest read is byte 25), 34 bytes otherwise (u32(30) reads to
  // byte 33).
  auto u16 = [&](int at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 1])) << 8;
  };
  auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
  if (data.size() < 26 || data[0] != 'B' || data[1] != 'M') Fail(name, "not a bitmap file.");
  const std::uint32_t offset = u32(10), header = u32(14);
  if (header < 12 || 14 + std::int64_t{header} > data.size()) Fail(name, "the file is damaged.");
  std::int64_t width, height;
  int bits;
  std::uint32_t compression = 0;
  // A 12-byte header holds 16-bit sides; larger headers hold 32-bit signed sides and a compression
  // field.
  if (header == 12) {
    width = u16(18), height = static_cast<std::int16_t>(u16(20)), bits = static_cast<int>(u16(24));
  } else {
    if (data.size() < 34) Fail(name, "the file is damaged.");
    width = static_cast<std::int32_t>(u32(18));
    height = static_cast<std::int32_t>(u32(22));
    bits = static_cast<int>(u16(28));
    compression = u32(30);
  }
  // A negative height means top-down rows; only its magnitude is checked.
  height = height < 0 ? -height : height;
  CheckSize(name, width, height);
  if (compression == 0 || compression == 3) {  // uncompressed rows: the length is known
    // Rows are padded to 4 bytes: width 10 at 24 bits gives (240 + 31) / 32 * 4 = 32 bytes.
    const std::int64_t row = (width * bits + 31) / 32 * 4;
    if (std::int64_t{offset} + row * height > data.size())
      Fail(name, "the file is truncated or damaged.");
  }
}

}  // namespace

QImage DecodeJpeg(const QByteArray& data, const std::string& name) {
  // Data under 4 bytes is rejected before libjpeg sees it.
  if (data.size() < 4) Fail(name, "the file is truncated or damaged.");
  jpeg_decompress_struct cinfo;
  JpegError err{};
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  err.mgr.emit_message = OnJpegMessage;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
  // On a header failure cinfo is destroyed before throwing with libjpeg's message.
  if (!ReadHeader(&cinfo, bytes, static_cast<unsigned long>(data.size()))) {
    jpeg_destroy_decompress(&cinfo);
    Fail(name, std::string(err.message) + ".");
  }
  const std::int64_t width = cinfo.image_width, height = cinfo.image_height;
  try {
    CheckSize(name, width, height);
  } catch (...) {
    jpeg_destroy_decompress(&cinfo);
    throw;
  }
  // If the allocation fails the image is null, ReadPixels is skipped and the failure is reported
  // after cleanup.
  QImage image(static_cast<int>(width), static_cast<int>(height), kPictureFormat);
  std::vector<unsigned char> cmykRow(cinfo.out_color_space == JCS_CMYK ? 4 * width : 0);
  bool ok = !image.isNull() &&
            ReadPixels(&cinfo, image.bits(), static_cast<std::size_t>(image.bytesPerLine()),
                       cmykRow.empty() ? nullptr : cmykRow.data());
  // The decompressor is destroyed on every path before any throw below.
  jpeg_destroy_decompress(&cinfo);
  if (image.isNull()) Fail(name, "not enough memory for the picture.");
  if (!ok) Fail(name, std::string(err.message) + ".");
  return image;
}

QImage DecodeBmp(const QByteArray& data, const std::string& name) {
  // Bitmap length is checked before Qt decodes the data, and the result is converted with
  // ToPicture.
  CheckBmpLength(data, name);
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  QImage image;
  if (!reader.read(&image) || image.isNull())
    Fail(name, "the file is damaged (" + reader.errorString().toStdString() + ").");
  return ToPicture(image);
}

QImage LoadTilesetPicture(const std::filesystem::path& path) {
  const std::string name = path.string();
  const QByteArray data = ReadWholeFile(path);
  const std::string lower = Lower(name);
  // Only a name ending in .jpg, in any letter case, is decoded as JPEG; every other name is read
  // as a bitmap.
  if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".jpg") == 0)
    return DecodeJpeg(data, name);
  return DecodeBmp(data, name);
}

QImage LoadBackgroundPicture(const std::filesystem::path& path) {
  const std::string name = path.string();
  const QByteArray data = ReadWholeFile(path);
  // Here ".jpg" anywhere in the path picks JPEG, so a name like "a.jpg.bmp" is decoded as JPEG.
  if (Lower(name).find(".jpg") != std::string::npos) return DecodeJpeg(data, name);
  return DecodeBmp(data, name);
}

}  // namespace vemori
