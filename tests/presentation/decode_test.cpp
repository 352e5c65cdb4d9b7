// Decoding JPEG and BMP pictures, and what damaged files do to the tileset and background.
#include "presentation/decode.h"

#include <gmock/gmock.h>
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include <jpeglib.h>

#include "fixtures.h"
#include "presentation/background.h"
#include "presentation/tile_sheets.h"

namespace vemori {
namespace {

using namespace fixtures;

using ::testing::HasSubstr;

QByteArray EncodeJpeg(const QImage& picture, bool progressive = false) {
  // The rows are passed straight to libjpeg as three-byte RGB (input_components = 3), so
  // ToPicture's scanlines must have that layout.
  const QImage rgb = ToPicture(picture);
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output buffer and sets out and size when compression finishes. The
  // buffer is released with free once it has been copied.
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = rgb.width();
  cinfo.image_height = rgb.height();
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  // Quality 95 keeps the decoded colours close enough for a tolerance of 3. TRUE forces baseline
  // quantisation tables.
  jpeg_set_quality(&cinfo, 95, TRUE);
  // Progressive output writes an SOF2 frame header instead of SOF0, which exercises the other
  // decoding path.
  if (progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  // next_scanline advances with each row written, which ends the loop after the last row.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<unsigned char*>(rgb.constScanLine(cinfo.next_scanline));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // The bytes are copied into the QByteArray before the libjpeg buffer is freed.
  QByteArray data(reinterpret_cast<const char*>(out), static_cast<int>(size));
  std::free(out);
  return data;
}

QByteArray EncodeBmp(const QImage& picture) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "BMP");
  return data;
}

QImage Flat(int w, int h, QRgb c) {
  QImage p = MakePicture(w, h);
  FillRect(p, p.rect(), c);
  return p;
}

// Sets the width and height of the first SOF0/SOF2 frame header.
QByteArray WithJpegSize(QByteArray data, int w, int h) {
  // After the FF C0 or FF C2 marker come a two-byte length and a precision byte, then height and
  // width, each big-endian. The bound i + 8 < size keeps every written byte inside the data. Data
  // with no frame header is returned unchanged.
  for (int i = 0; i + 8 < data.size(); ++i)
    if (static_cast<unsigned char>(data[i]) == 0xFF &&
        (static_cast<unsigned char>(data[i + 1]) == 0xC0 ||
         static_cast<unsigned char>(data[i + 1]) == 0xC2)) {
      data[i + 5] = static_cast<char>(h >> 8), data[i + 6] = static_cast<char>(h);
      data[i + 7] = static_cast<char>(w >> 8), data[i + 8] = static_cast<char>(w);
      break;
    }
  return data;
}

// JPEG is lossy, so each channel is compared within a tolerance instead of exactly.
void ExpectNear(QRgb a, QRgb b, int tolerance) {
  EXPECT_NEAR(qRed(a), qRed(b), tolerance);
  EXPECT_NEAR(qGreen(a), qGreen(b), tolerance);
  EXPECT_NEAR(qBlue(a), qBlue(b), tolerance);
}

TEST(DecodeTest, GoodPicturesDecodeTo24Bits) {
  for (bool progressive : {false, true}) {
    const QImage p = DecodeJpeg(EncodeJpeg(Flat(33, 17, qRgb(200, 100, 50)), progressive));
    EXPECT_EQ(p.size(), QSize(33, 17));
    EXPECT_EQ(p.format(), kPictureFormat);
    ExpectNear(PixelAt(p, 16, 8), qRgb(200, 100, 50), 3);
  }
  QImage bmpSource = Flat(7, 5, qRgb(1, 2, 3));
  SetPixelAt(bmpSource, 6, 4, qRgb(250, 0, 9));
  const QImage b = DecodeBmp(EncodeBmp(bmpSource));
  EXPECT_EQ(b.format(), kPictureFormat);
  EXPECT_EQ(PixelAt(b, 0, 0), qRgb(1, 2, 3));
  // The distinct bottom-right pixel shows that rows and columns come out in the right order, not
  // mirrored.
  EXPECT_EQ(PixelAt(b, 6, 4), qRgb(250, 0, 9));
}

struct BadFile {
  const char* what;
  QByteArray data;
  const char* message;
};

TEST(DecodeTest, DamagedJpegGivesAnErrorNotACrash) {
  const QByteArray good = EncodeJpeg(GridTileset(20, 20));
  QByteArray flipped = good;
  // Overwrites 64 bytes in the middle of the compressed data with 0xFF, which plants false
  // markers.
  for (int i = good.size() / 2; i < good.size() / 2 + 64; ++i) flipped[i] = static_cast<char>(0xFF);
  const BadFile cases[] = {
      {"empty", QByteArray(), ""},
      {"not a JPEG", QByteArray("this is plain text, not a picture at all"), ""},
      {"header only", good.left(200), ""},
      {"cut in half", good.left(good.size() / 2), ""},
      {"cut before the end marker", good.left(good.size() - 2), ""},
      {"markers in the data", flipped, ""},
      {"huge", WithJpegSize(good, 60000, 60000), "too large"},
      {"over the pixel budget", WithJpegSize(good, 12000, 12000), "too large"},
      {"no width", WithJpegSize(good, 0, 20), ""},
  };
  // Each case must throw FileError; any other exception escapes and fails the test. An empty
  // message checks only that the file name appears.
  for (const BadFile& c : cases) {
    try {
      DecodeJpeg(c.data, "bad.jpg");
      ADD_FAILURE() << c.what << ": decoded";
    } catch (const FileError& e) {
      EXPECT_THAT(e.what(), HasSubstr("bad.jpg")) << c.what;
      EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.what;
    }
  }
}

QByteArray WithBmpSize(QByteArray data, int w, int h) {
  // Writes width and height as little-endian 32-bit values at offsets 18 and 22, where the bitmap
  // info header keeps them.
  for (int i = 0; i < 4; ++i) {
    data[18 + i] = static_cast<char>(w >> (8 * i));
    data[22 + i] = static_cast<char>(h >> (8 * i));
  }
  return data;
}

TEST(DecodeTest, DamagedBmpGivesAnErrorNotACrash) {
  const QByteArray good = EncodeBmp(Flat(30, 20, qRgb(9, 8, 7)));
  const BadFile cases[] = {
      {"empty", QByteArray(), "not a bitmap"},
      {"not a bitmap", QByteArray(64, 'x'), "not a bitmap"},
      {"header cut", good.left(20), ""},
      {"pixels cut", good.left(good.size() - 100), "truncated"},
      {"huge", WithBmpSize(good, 100000, 100000), "too large"},
      {"negative width", WithBmpSize(good, -30, 20), ""},
  };
  for (const BadFile& c : cases) {
    try {
      DecodeBmp(c.data, "bad.bmp");
      ADD_FAILURE() << c.what << ": decoded";
    } catch (const FileError& e) {
      EXPECT_THAT(e.what(), HasSubstr("bad.bmp")) << c.what;
      EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.what;
    }
  }
}

class PictureFiles : public ::testing::Test {
 protected:
  // The file is created inside the temporary directory, which is deleted with the fixture. QFile
  // closes and flushes when it goes out of scope, before the path is used.
  std::filesystem::path Write(const char* name, const QByteArray& data) {
    const std::filesystem::path path = std::filesystem::path(dir_.path().toStdString()) / name;
    QFile f(QString::fromStdString(path.string()));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    return path;
  }
  QTemporaryDir dir_;
};

TEST_F(PictureFiles, TheNameChoosesTheDecoder) {
  const QByteArray jpeg = EncodeJpeg(Flat(18, 10, qRgb(10, 200, 10)));
  // The extension is matched without regard to case, so "a.JPG" goes to the JPEG decoder.
  EXPECT_EQ(LoadTilesetPicture(Write("a.JPG", jpeg)).size(), QSize(18, 10));
  // The name ends in ".bmp", so the JPEG bytes reach the bitmap decoder and are rejected.
  EXPECT_THROW(LoadTilesetPicture(Write("b.jpg.bmp", jpeg)), FileError) << "read as a bitmap";
  // Backgrounds look for ".jpg" anywhere in the name.
  EXPECT_EQ(LoadBackgroundPicture(Write("c.jpg.bmp", jpeg)).size(), QSize(18, 10));
  // A file that does not exist also throws FileError, not some other error.
  EXPECT_THROW(LoadTilesetPicture(std::filesystem::path(dir_.path().toStdString()) / "none.bmp"),
               FileError);
}

TEST_F(PictureFiles, ADamagedBackgroundKeepsThePreviousOne) {
  Background bg;
  bg.LoadPicture(Write("good.bmp", EncodeBmp(Flat(10, 10, qRgb(1, 99, 2)))), QSize(30, 20), false);
  const QImage before = bg.image();
  const QByteArray cut = EncodeJpeg(Flat(64, 64, qRgb(200, 0, 0)));
  EXPECT_THROW(bg.LoadPicture(Write("cut.jpg", cut.left(cut.size() / 3)), QSize(30, 20), false),
               FileError);
  // A failed load leaves the image, the solid flag and the path as they were before.
  EXPECT_EQ(bg.image(), before);
  EXPECT_FALSE(bg.isSolid());
  EXPECT_EQ(bg.path().filename(), "good.bmp");
}

TEST(TileSheetsFailure, APictureBelowNineByFiveKeepsThePreviousSheets) {
  TileSheets sheets;
  ASSERT_TRUE(sheets.ChangeTexture(GridTileset(40, 50), QSize(680, 600), {}));
  const QImage before = sheets.normal();
  int progress = 0;
  for (QSize tiny : {QSize(8, 5), QSize(9, 4), QSize(0, 0)})
    EXPECT_FALSE(sheets.ChangeTexture(MakePicture(tiny), QSize(680, 600), {},
                                      [&](int, int) { ++progress; }));
  EXPECT_EQ(progress, 0);
  EXPECT_EQ(sheets.normal(), before);
  // The tile size also stays as it was from the 40 x 50 grid.
  EXPECT_EQ(QSize(sheets.tileWidth(), sheets.tileHeight()), QSize(40, 50));
}

}  // namespace
}  // namespace vemori
