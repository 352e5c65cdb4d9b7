// Checks that the generated pictures can be cut into tiles the way the game cuts them.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <set>
#include <utility>

#include "face_painter.h"
#include "styles.h"
#include "tileset_layout.h"

namespace tilesets {
namespace {

QImage Cut(const QImage& picture, QPoint origin, int w, int h) {
  return picture.copy(origin.x(), origin.y(), w, h).convertToFormat(QImage::Format_RGB32);
}

// The game's reading of a masked picture: blank AND mask, then OR face.
QImage ComposeMasked(const QImage& picture, int face) {
  const int w = kMaskedFaceWidth, h = kMaskedFaceHeight;
  QImage result = Cut(picture, kMaskedBlankOrigin, w, h);
  if (face == kBlankFace) return result;
  const QPoint cell = FaceCell(face);
  const QPoint origin((w + 1) * cell.x() + 1, (h + 1) * cell.y() + 1);
  const QImage art = Cut(picture, origin, w, h);
  const QImage mask = Cut(picture, origin + QPoint(0, kMaskedMaskOffset), w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      result.setPixel(x, y,
                      ((result.pixel(x, y) & mask.pixel(x, y)) | art.pixel(x, y)) | 0xff000000u);
  return result;
}

TEST(FaceCells, EveryFaceHasItsOwnCellAndTheMaskCellStaysFree) {
  std::set<std::pair<int, int>> used;
  for (int face = 1; face <= kFaceCount; ++face) {
    const QPoint cell = FaceCell(face);
    EXPECT_TRUE(cell.x() >= 0 && cell.x() < kGridColumns && cell.y() >= 0 && cell.y() < kGridRows)
        << "face " << face;
    EXPECT_TRUE(used.insert({cell.x(), cell.y()}).second) << "face " << face << " shares a cell";
  }
  EXPECT_FALSE(used.count({8, 3}));
  EXPECT_FALSE(used.count({8, 4}));
  EXPECT_THROW(FaceCell(0), std::out_of_range);
  EXPECT_THROW(FaceCell(44), std::out_of_range);
}

TEST(MaskedLayout, BlankMaskAndFaceGiveBackEveryPaintedFace) {
  Style style = IvoryStyle();
  const QImage picture =
      AssembleMasked([&](int face, int w, int h) { return PaintFace(style, face, w, h); });
  ASSERT_EQ(picture.size(), QSize(kMaskedWidth, kMaskedHeight));
  for (int face = 1; face <= kFaceCount; ++face) {
    const QImage painted = PaintFace(style, face, kMaskedFaceWidth, kMaskedFaceHeight)
                               .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(ComposeMasked(picture, face), painted) << "face " << face;
  }
  // Masks hold only black and white; a face is black wherever its mask is white.
  for (int face = 1; face < kBlankFace; ++face) {
    const QPoint cell = FaceCell(face);
    const QPoint origin(41 * cell.x() + 1, 51 * cell.y() + 1);
    const QImage art = Cut(picture, origin, 40, 50);
    const QImage mask = Cut(picture, origin + QPoint(0, kMaskedMaskOffset), 40, 50);
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 40; ++x) {
        const QRgb m = mask.pixel(x, y) & 0xffffff;
        ASSERT_TRUE(m == 0 || m == 0xffffff) << "face " << face;
        if (m == 0xffffff) {
          ASSERT_EQ(art.pixel(x, y) & 0xffffff, 0u) << "face " << face;
        }
      }
    }
  }
}

// Cuts a shipped picture into its 43 faces the way the game does.
std::vector<QImage> Faces(const QImage& picture) {
  std::vector<QImage> faces;
  const bool masked = picture.size() == QSize(kMaskedWidth, kMaskedHeight);
  const int cw = picture.width() / kGridColumns, ch = picture.height() / kGridRows;
  for (int face = 1; face <= kFaceCount; ++face) {
    if (masked) {
      faces.push_back(ComposeMasked(picture, face));
    } else {
      const QPoint cell = FaceCell(face);
      faces.push_back(Cut(picture, {cell.x() * cw, cell.y() * ch}, cw, ch));
    }
  }
  return faces;
}

// Mean absolute difference per channel, so JPEG noise does not count as a picture.
double Difference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * a.width() * a.height());
}

TEST(ShippedTilesets, CutIntoFortyThreeDistinctFaces) {
  const QDir dir(QStringLiteral(VEMORI_TILESETS_DIR));
  const QStringList files = dir.entryList({"*.bmp", "*.jpg"}, QDir::Files, QDir::Name);
  ASSERT_TRUE(files.contains("Ivory.bmp") || files.contains("Ivory.jpg"));
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    // Files of these names are moved aside by the game when all four are present.
    EXPECT_FALSE(name == "pai.bmp" || name == "pai256.bmp" || name == "darkpai.bmp" ||
                 name == "bluepai.bmp");
    const QImage picture(dir.filePath(name));
    ASSERT_FALSE(picture.isNull());
    if (picture.size() != QSize(kMaskedWidth, kMaskedHeight)) {
      EXPECT_EQ(picture.width() % kGridColumns, 0);
      EXPECT_EQ(picture.height() % kGridRows, 0);
      EXPECT_EQ(picture.width() / kGridColumns % 2, 0) << "odd cell width";
    }
    // A face that looks like another, or like the blank, means a symbol or a
    // font went missing.
    const std::vector<QImage> faces = Faces(picture);
    for (int a = 0; a < kFaceCount; ++a)
      for (int b = a + 1; b < kFaceCount; ++b)
        EXPECT_GT(Difference(faces[a], faces[b]), 2.0) << "faces " << a + 1 << " and " << b + 1;
  }
}

}  // namespace
}  // namespace tilesets

int main(int argc, char** argv) {
  // Painting needs no screen; this also runs where there is no display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

namespace tilesets {
namespace {

// The game lightens a face for a hint (each channel x 1.18, at most 255) and darkens it for a
// pick (x 0.78). On a face that is nearly white the hint changes almost nothing, so every look
// keeps the ground of its faces (measured on the blank face) dark enough for both to show: at
// least this many levels on average.
constexpr double kMinimumHintChange = 22;
constexpr double kMinimumPickChange = 25;

TEST(SheetContrast, HintAndPickDifferClearlyFromTheNormalFaceInEveryLook) {
  const std::pair<const char*, Style> looks[] = {
      {"Ivory", IvoryStyle()}, {"Jade", JadeStyle()}, {"Bold", BoldStyle()}};
  for (const auto& [name, style] : looks) {
    double light = 0, dark = 0;
    long samples = 0;
    for (int face : {kBlankFace}) {
      const QImage img = PaintFace(style, face, 72, 90).convertToFormat(QImage::Format_RGB32);
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
          const QRgb p = img.pixel(x, y);
          for (int v : {qRed(p), qGreen(p), qBlue(p)}) {
            light += std::min(255, (v * 118 + 50) / 100) - v;
            dark += v - (v * 78 + 50) / 100;
            ++samples;
          }
        }
    }
    light /= static_cast<double>(samples);
    dark /= static_cast<double>(samples);
    std::printf("%s: hint %.1f, pick %.1f levels\n", name, light, dark);
    EXPECT_GE(light, kMinimumHintChange) << name;
    EXPECT_GE(dark, kMinimumPickChange) << name;
  }
}

}  // namespace
}  // namespace tilesets
