// Program entry: the title, the splash window and the main window.
#include <unistd.h>
#ifdef VEMORI_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <cstdio>
#include <filesystem>

#include "shell/ui/vemori_window.h"
#include "shell/ui/window_parts.h"

namespace {

// Qt aborts when it cannot reach the display; find out first, and say so in one line instead.
// A display whose server is still starting, or resetting after its last client left, gets a
// few seconds to take connections. The connection that answered is held until the toolkit has
// its own, so that its closing cannot make the server reset in between.
class DisplayCheck {
 public:
  bool Reachable() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) return true;
    if (!qgetenv("WAYLAND_DISPLAY").isEmpty() && platform.isEmpty()) return true;
    if (qgetenv("DISPLAY").isEmpty()) return false;
#ifdef VEMORI_HAVE_XCB
    for (int attempt = 0; attempt < 30; ++attempt) {
      connection_ = xcb_connect(nullptr, nullptr);
      if (xcb_connection_has_error(connection_) == 0) return true;
      Release();
      usleep(100000);
    }
    return false;
#else
    return true;  // cannot tell: let the toolkit try
#endif
  }
  void Release() {
#ifdef VEMORI_HAVE_XCB
    if (connection_) xcb_disconnect(connection_);
    connection_ = nullptr;
#endif
  }
  ~DisplayCheck() { Release(); }

 private:
#ifdef VEMORI_HAVE_XCB
  xcb_connection_t* connection_ = nullptr;
#endif
};

}  // namespace

int main(int argc, char** argv) {
  DisplayCheck display;
  if (!display.Reachable()) {
    std::fprintf(stderr, "Vemori: no display to open the game window on (is DISPLAY set?)\n");
    return 1;
  }
  QApplication app(argc, argv);
  display.Release();
  // The built-in pictures and sounds live in a static library: register them.
  Q_INIT_RESOURCE(vemori);
  QApplication::setApplicationName("Vemori 8.42");
  QApplication::setWindowIcon(QIcon(":/pictures/logo1.png"));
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
