// Paints the shipped tilesets into the folder given on the command line.
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

#include "face_painter.h"
#include "styles.h"
#include "tileset_layout.h"

namespace {

bool Save(const QImage& image, const QString& path, int quality = -1) {
  QImageWriter writer(path);
  if (quality >= 0) writer.setQuality(quality);
  if (!writer.write(image)) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
  }
  std::printf("%s  %dx%d\n", qPrintable(path), image.width(), image.height());
  return true;
}

tilesets::FacePainter With(const tilesets::Style& style) {
  return [style](int face, int w, int h) { return tilesets::PaintFace(style, face, w, h); };
}

}  // namespace

int main(int argc, char** argv) {
  // Painting needs no screen; this also runs where there is no display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // fonts need the application object
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  using namespace tilesets;
  tilesets::Style miniature = IvoryStyle();
  miniature.weight = 1.3;
  bool ok = true;
  // Cells keep the 4:5 shape of the masked layout's 40 x 50 faces; even widths
  // keep unscaled tiles at their own size.
  ok &= Save(AssembleGrid(With(IvoryStyle()), 72, 90), out.filePath("Ivory.bmp"));
  ok &= Save(AssembleGrid(With(JadeStyle()), 80, 100), out.filePath("Jade.jpg"), 92);
  ok &= Save(AssembleGrid(With(BoldStyle()), 56, 70), out.filePath("Bold.bmp"));
  ok &= Save(AssembleMasked(With(miniature)), out.filePath("Miniature.bmp"));
  return ok ? 0 : 1;
}
