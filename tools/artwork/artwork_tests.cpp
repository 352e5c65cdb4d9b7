// Checks the built-in pictures in resources/ as the window will use them:
// every name it loads is listed and present at its size, transparent pictures
// are transparent, repeated backdrops repeat without a seam, the hand's hot
// spot is at the fingertip and the pieces tell apart by shape alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

namespace {

const QDir kRoot(QStringLiteral(VEMORI_RESOURCES_DIR));

// Resource name -> file inside resources/, as listed by vemori.qrc.
std::map<QString, QString> ReadQrc() {
  std::map<QString, QString> names;
  QFile file(kRoot.filePath(QStringLiteral("vemori.qrc")));
  if (!file.open(QIODevice::ReadOnly)) return names;
  QXmlStreamReader xml(&file);
  QString prefix;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("qresource")) {
      prefix = xml.attributes().value(QLatin1String("prefix")).toString();
    } else if (xml.name() == QLatin1String("file")) {
      const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
      const QString path = xml.readElementText();
      const QString name = alias.isEmpty() ? path : alias;
      names[QStringLiteral(":") + (prefix.endsWith('/') ? prefix : prefix + '/') + name] = path;
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return names;
}

// Every picture the window loads, with its size.
std::map<QString, QSize> Expected() {
  std::map<QString, QSize> e;
  for (const char* n : {"new", "back", "hint", "shuffle", "pause", "play", "music", "layout",
                        "help", "about", "hall", "exit"})
    e[QStringLiteral(":/icons/%1.png").arg(QLatin1String(n))] = QSize(32, 32);
  e[QStringLiteral(":/cursors/hand.png")] = QSize(32, 32);
  e[QStringLiteral(":/cursors/hand_pressed.png")] = QSize(32, 32);
  e[QStringLiteral(":/pictures/toolbar_back.png")] = QSize(64, 33);
  for (int i = 1; i <= 6; ++i) {
    e[QStringLiteral(":/pictures/screen%1.jpg").arg(i)] = QSize(150, 110);
    e[QStringLiteral(":/pictures/logo%1.png").arg(i)] = QSize(38, 40);
  }
  e[QStringLiteral(":/pictures/splash.png")] = QSize(400, 200);
  e[QStringLiteral(":/pictures/pause.png")] = QSize(156, 61);
  e[QStringLiteral(":/pictures/hof_panel.png")] = QSize(92, 472);
  for (const char set : {'a', 'b'})
    for (int n = 0; n <= 18; ++n)
      e[QStringLiteral(":/pictures/girls/%1%2.png").arg(QChar(set)).arg(n, 2, 10, QChar('0'))] =
          QSize(92, 166);
  e[QStringLiteral(":/pictures/clouds.jpg")] = QSize(400, 400);
  e[QStringLiteral(":/pictures/violet.jpg")] = QSize(430, 460);
  for (int k = 1; k <= 7; ++k) e[QStringLiteral(":/pictures/clicko%1.png").arg(k)] = QSize(38, 38);
  e[QStringLiteral(":/pictures/mini_tile.png")] = QSize(13, 15);
  return e;
}

QImage Load(const QString& resourceName) {
  const auto names = ReadQrc();
  const auto it = names.find(resourceName);
  if (it == names.end()) return {};
  return QImage(kRoot.filePath(it->second)).convertToFormat(QImage::Format_ARGB32);
}

TEST(ResourceFile, ListsEveryPictureAndSoundAtItsSize) {
  const auto names = ReadQrc();
  for (const auto& [name, size] : Expected()) {
    ASSERT_TRUE(names.count(name)) << name.toStdString() << " is not listed";
    const QImage img(kRoot.filePath(names.at(name)));
    ASSERT_FALSE(img.isNull()) << name.toStdString() << " cannot be read";
    EXPECT_EQ(img.size(), size) << name.toStdString();
  }
  for (const char* sound : {"select", "done", "noway"})
    EXPECT_TRUE(names.count(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(sound)))) << sound;
  for (const auto& [name, file] : names) EXPECT_TRUE(kRoot.exists(file)) << file.toStdString();
}

TEST(ResourceFile, NoPictureLiesUnlisted) {
  std::set<QString> listed;
  for (const auto& [name, file] : ReadQrc()) listed.insert(QDir::cleanPath(file));
  QDirIterator it(kRoot.path(), {QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = kRoot.relativeFilePath(it.next());
    EXPECT_TRUE(listed.count(file)) << file.toStdString() << " is not in vemori.qrc";
  }
}

TEST(Transparency, OverlaysHaveClearCorners) {
  for (const auto& [name, size] : Expected()) {
    if (name.endsWith(QLatin1String(".jpg")) || name.contains(QLatin1String("splash")) ||
        name.contains(QLatin1String("toolbar_back")) || name.contains(QLatin1String("hof_panel")) ||
        name.contains(QLatin1String("mini_tile")))  // black is its clear colour (checked below)
      continue;
    const QImage img = Load(name);
    ASSERT_FALSE(img.isNull()) << name.toStdString();
    ASSERT_TRUE(img.hasAlphaChannel()) << name.toStdString();
    const int w = img.width() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0)})
      EXPECT_EQ(qAlpha(img.pixel(corner)), 0) << name.toStdString() << " at " << corner.x();
  }
}

// The mean difference of two lines of pixels, 0..255.
double LineDifference(const QImage& img, bool rows, int a, int b) {
  const int n = rows ? img.width() : img.height();
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const QRgb p = rows ? img.pixel(i, a) : img.pixel(a, i);
    const QRgb q = rows ? img.pixel(i, b) : img.pixel(b, i);
    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
           std::abs(qBlue(p) - qBlue(q));
  }
  return sum / (3.0 * n);
}

// Across the seam of a repeated picture the step must be no larger than the
// steps between neighbouring lines inside it.
void ExpectSeamless(const QString& name, bool rows) {
  const QImage img = Load(name);
  ASSERT_FALSE(img.isNull());
  const int n = rows ? img.height() : img.width();
  double worst = 0;
  for (int i = 1; i < n; ++i) worst = std::max(worst, LineDifference(img, rows, i - 1, i));
  EXPECT_LE(LineDifference(img, rows, n - 1, 0), worst + 0.5) << name.toStdString();
}

TEST(Backdrops, HallPanelRepeatsDownwards) {
  ExpectSeamless(QStringLiteral(":/pictures/hof_panel.png"), true);
}

TEST(Backdrops, ToolbarStripRepeatsSideways) {
  ExpectSeamless(QStringLiteral(":/pictures/toolbar_back.png"), false);
}

TEST(Cursor, HotSpotIsTheFingertip) {
  QFile file(kRoot.filePath(QStringLiteral("cursors/HOTSPOT.txt")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList parts = QString::fromLatin1(file.readAll()).simplified().split(' ');
  ASSERT_EQ(parts.size(), 2);
  const QPoint hot(parts[0].toInt(), parts[1].toInt());
  const QImage hand = Load(QStringLiteral(":/cursors/hand.png"));
  ASSERT_TRUE(QRect(0, 0, 32, 32).contains(hot));
  // The tip touches the hot spot, and nothing of the hand lies above it.
  int nearest = 99;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (qAlpha(hand.pixel(x, y)) < 128) continue;
      EXPECT_GE(y, hot.y() - 1) << "hand above the hot spot at " << x << "," << y;
      nearest = std::min(nearest, std::max(std::abs(x - hot.x()), std::abs(y - hot.y())));
    }
  EXPECT_LE(nearest, 1);
}

double MeanOpaqueLightness(const QImage& img, int* opaque) {
  double sum = 0;
  *opaque = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      if (qAlpha(p) < 200) continue;
      sum += qGray(p);
      ++*opaque;
    }
  return *opaque ? sum / *opaque : 0;
}

TEST(Cursor, PressedHandIsShorterAndDarker) {
  const QImage up = Load(QStringLiteral(":/cursors/hand.png"));
  const QImage down = Load(QStringLiteral(":/cursors/hand_pressed.png"));
  int upCount = 0, downCount = 0;
  const double upLight = MeanOpaqueLightness(up, &upCount);
  const double downLight = MeanOpaqueLightness(down, &downCount);
  EXPECT_LT(downCount, upCount);
  EXPECT_LT(downLight, upLight - 10);
}

TEST(Pieces, ShapesDifferWithoutColour) {
  std::vector<QImage> masks;
  for (int k = 1; k <= 7; ++k) {
    const QImage img = Load(QStringLiteral(":/pictures/clicko%1.png").arg(k));
    ASSERT_FALSE(img.isNull());
    masks.push_back(img);
  }
  for (size_t a = 0; a < masks.size(); ++a)
    for (size_t b = a + 1; b < masks.size(); ++b) {
      int differ = 0;
      for (int y = 0; y < 38; ++y)
        for (int x = 0; x < 38; ++x)
          differ += (qAlpha(masks[a].pixel(x, y)) > 128) != (qAlpha(masks[b].pixel(x, y)) > 128);
      EXPECT_GT(differ, 60) << "pieces " << a + 1 << " and " << b + 1 << " have one outline";
    }
}

TEST(Pieces, BlackIsTheirTransparentColour) {
  // Pieces may be laid with black as the see-through colour as well as with their alpha:
  // the clear pixels are black and no pixel of the face is.
  for (int k = 1; k <= 7; ++k) {
    const QImage img = Load(QStringLiteral(":/pictures/clicko%1.png").arg(k));
    ASSERT_FALSE(img.isNull());
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb px = img.pixel(x, y);
        if (qAlpha(px) == 0) {
          EXPECT_EQ(px & 0xFFFFFFu, 0u) << k << " at " << x << "," << y;
        } else if (qAlpha(px) == 255) {
          EXPECT_NE(px & 0xFFFFFFu, 0u) << k << " at " << x << "," << y;
        }
      }
  }
}

TEST(MiniTile, FaceAtTheTopRightAndClearCornersInBlack) {
  // The chooser lays miniatures 10 pixels apart across and 12 down (two half-tile steps), with
  // black as the clear colour: the 10 x 12 face at the top right has no black pixel, the side
  // fills the 3-pixel strips, and the corners beyond the side's 45-degree ends are clear.
  const QImage img = Load(QStringLiteral(":/pictures/mini_tile.png"));
  ASSERT_EQ(img.size(), QSize(13, 15));
  auto black = [&](int x, int y) { return (img.pixel(x, y) & 0xFFFFFFu) == 0; };
  for (int y = 0; y < 12; ++y)
    for (int x = 3; x < 13; ++x) EXPECT_FALSE(black(x, y)) << x << "," << y;
  EXPECT_FALSE(black(1, 6));
  EXPECT_FALSE(black(6, 13));
  EXPECT_TRUE(black(0, 0));
  EXPECT_TRUE(black(12, 14));
}

TEST(Pieces, FaceFillsTheCellTheGamesGiveIt) {
  // The games lay pieces 32 pixels apart and let the left and bottom 6 pixels
  // overlap the neighbours; the face must reach into its 32 x 32 square.
  for (int k = 1; k <= 7; ++k) {
    const QImage img = Load(QStringLiteral(":/pictures/clicko%1.png").arg(k));
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(qAlpha(img.pixel(6 + 16, 16)), 250) << k;
    EXPECT_EQ(qAlpha(img.pixel(37, 37)), 0) << k;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Test discovery runs without the test's environment: no display is needed either way.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
