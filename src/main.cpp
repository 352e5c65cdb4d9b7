// Program entry: the title, the splash window and the main window.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <cstdio>
#include <cstring>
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
    // A local display: its server must answer on its socket (abstract or in /tmp/.X11-unix).
    const std::string path = "/tmp/.X11-unix/X" + display.mid(1).split('.').value(0).toStdString();
    for (bool abstract : {true, false}) {
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (fd < 0) return true;  // cannot tell: let the toolkit try
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      const std::size_t offset = abstract ? 1 : 0;
      if (path.size() + offset >= sizeof(address.sun_path)) {
        close(fd);
        continue;
      }
      std::memcpy(address.sun_path + offset, path.data(), path.size());
      const auto length =
          static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
      const bool answered = connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
      close(fd);
      if (answered) return true;
    }
    return false;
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
