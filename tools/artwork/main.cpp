// Paints the built-in pictures of the window into the resources folder and
// writes the Qt resource file that lists them with the built-in sounds.
//
//   make_artwork <resources folder>
//
// Every picture is drawn from scratch with fixed seeds, so a run always gives
// the same files.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTextStream>

#include <cstdio>
#include <vector>

#include "artwork.h"

namespace {

struct Entry {
  QString prefix;  // resource prefix, e.g. "/icons"
  QString file;    // path inside the resources folder
};

bool Save(const QDir& root, const QString& file, const QImage& img, std::vector<Entry>& entries,
          const QString& prefix) {
  const QString path = root.filePath(file);
  QDir().mkpath(QFileInfo(path).path());
  QImageWriter writer(path);
  if (file.endsWith(QLatin1String(".jpg"))) {
    writer.setQuality(90);
    writer.setOptimizedWrite(true);
  } else {
    writer.setQuality(0);  // for PNG: the strongest compression
  }
  const QImage out = file.endsWith(QLatin1String(".jpg"))
                         ? img.convertToFormat(QImage::Format_RGB32)
                         : img.convertToFormat(QImage::Format_ARGB32);
  if (!writer.write(out)) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
  }
  entries.push_back({prefix, file});
  return true;
}

bool WriteQrc(const QDir& root, const std::vector<Entry>& entries) {
  QFile file(root.filePath(QStringLiteral("vemori.qrc")));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  QTextStream out(&file);
  out << "<!DOCTYPE RCC>\n<!-- Written by tools/artwork (make_artwork); do not edit. -->\n"
         "<RCC version=\"1.0\">\n";
  QString open;
  for (const Entry& e : entries) {
    if (e.prefix != open) {
      if (!open.isEmpty()) out << "  </qresource>\n";
      out << "  <qresource prefix=\"" << e.prefix << "\">\n";
      open = e.prefix;
    }
    out << "    <file alias=\"" << QFileInfo(e.file).fileName() << "\">" << e.file << "</file>\n";
  }
  if (!open.isEmpty()) out << "  </qresource>\n";
  out << "</RCC>\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_artwork <resources folder>\n");
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  std::vector<Entry> entries;
  bool ok = true;
  auto save = [&](const QString& prefix, const QString& file, const QImage& img) {
    ok = Save(root, file, img, entries, prefix) && ok;
  };
  using namespace artwork;
  const QString icons = QStringLiteral("/icons"), cursors = QStringLiteral("/cursors");
  const QString pictures = QStringLiteral("/pictures"), girls = QStringLiteral("/pictures/girls");

  for (const QString& name : GlyphNames())
    save(icons, QStringLiteral("icons/%1.png").arg(name), PaintGlyph(name));

  save(cursors, QStringLiteral("cursors/hand.png"), PaintHand(false));
  save(cursors, QStringLiteral("cursors/hand_pressed.png"), PaintHand(true));
  {
    QFile hot(root.filePath(QStringLiteral("cursors/HOTSPOT.txt")));
    ok = hot.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) && ok;
    QTextStream(&hot) << HandHotSpot().x() << ' ' << HandHotSpot().y() << '\n';
  }

  save(pictures, QStringLiteral("pictures/toolbar_back.png"), PaintToolbarBack());
  for (int g = 1; g <= 6; ++g)
    save(pictures, QStringLiteral("pictures/screen%1.jpg").arg(g), PaintGameScreen(g));
  save(pictures, QStringLiteral("pictures/splash.png"), PaintSplash());
  save(pictures, QStringLiteral("pictures/pause.png"), PaintPause());
  for (int g = 1; g <= 6; ++g)
    save(pictures, QStringLiteral("pictures/logo%1.png").arg(g), PaintLogo(g));
  save(pictures, QStringLiteral("pictures/hof_panel.png"), PaintHallPanel());
  save(pictures, QStringLiteral("pictures/clouds.jpg"), PaintClouds());
  save(pictures, QStringLiteral("pictures/violet.jpg"), PaintViolet());
  for (int k = 1; k <= 7; ++k)
    save(pictures, QStringLiteral("pictures/clicko%1.png").arg(k), PaintPieceImage(k));
  save(pictures, QStringLiteral("pictures/mini_tile.png"), PaintMiniTile());
  for (char set : {'a', 'b'})
    for (int n = 0; n <= 18; ++n)
      save(girls,
           QStringLiteral("pictures/girls/%1%2.png").arg(QChar(set)).arg(n, 2, 10, QChar('0')),
           PaintMascot(set, n));

  // The three sounds are made by tools/sounds; list those that are there.
  for (const char* sound : {"select.wav", "done.wav", "noway.wav"}) {
    const QString file = QStringLiteral("sounds/") + QLatin1String(sound);
    if (root.exists(file))
      entries.push_back({QStringLiteral("/sounds"), file});
    else
      std::fprintf(stderr, "warning: %s is missing, not listed\n", qPrintable(file));
  }
  ok = WriteQrc(root, entries) && ok;
  return ok ? 0 : 1;
}
