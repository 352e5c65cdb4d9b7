// Program entry: the title, the splash window and the main window.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <filesystem>

#include "shell/ui/vemori_window.h"
#include "shell/ui/window_parts.h"

namespace {

// Qt aborts when it cannot reach the display; say so in one line instead.
bool DisplayReachable() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb")) return true;
  if (!qgetenv("WAYLAND_DISPLAY").isEmpty() && platform.isEmpty()) return true;
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) return false;
  if (display.startsWith(':')) {
    // A local display: its socket must exist.
    const QByteArray number = display.mid(1).split('.').value(0);
    return std::filesystem::exists("/tmp/.X11-unix/X" + number.toStdString());
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayReachable()) {
    std::fprintf(stderr, "Vemori: no display to open the game window on (is DISPLAY set?)\n");
    return 1;
  }
  QApplication app(argc, argv);
  // The built-in pictures and sounds live in a static library: register them.
  Q_INIT_RESOURCE(vemori);
  QApplication::setApplicationName("Vemori 8.42");
  const std::filesystem::path folder =
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
  const QStringList args = QCoreApplication::arguments();
  const std::string argument = args.size() > 1 ? args[1].toStdString() : std::string();

  auto* splash = new vemori::Splash();
  splash->Splashing("Initializating...");
  splash->show();
  app.processEvents();
  vemori::TVemori window(folder, argument, splash);
  if (window.startupFailed()) {
    delete splash;
    return 1;
  }
  window.show();
  splash->deleteLater();
  return app.exec();
}
