// Reading tileset and background pictures: JPEG through libjpeg, BMP through QImage. A damaged,
// truncated or oversized file gives a FileError with a clear message; nothing half-decoded is
// ever returned, so the caller keeps its previous picture.
#pragma once

#include <QByteArray>
#include <QImage>
#include <filesystem>

#include "settings/file_error.h"

namespace vemori {

// Pictures beyond these are refused before any pixel memory is taken.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = 100'000'000;
inline constexpr std::int64_t kMaxPictureFileBytes = 512LL << 20;

// Both return a 24-bit picture or throw FileError; `name` only goes into the message.
QImage DecodeJpeg(const QByteArray& data, const std::string& name = "JPEG picture");
QImage DecodeBmp(const QByteArray& data, const std::string& name = "bitmap");

// Reads a file and decodes it: as JPEG when the lower-cased path ends in ".jpg" (tilesets) or
// contains ".jpg" (backgrounds, see LoadBackgroundPicture), otherwise as a bitmap.
QImage LoadTilesetPicture(const std::filesystem::path& path);
QImage LoadBackgroundPicture(const std::filesystem::path& path);

}  // namespace vemori
