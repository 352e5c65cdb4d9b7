// Window tests run under the offscreen platform with one application object.
#include <gtest/gtest.h>

#include <QApplication>

#include "shell/ui/vemori_window.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  Q_INIT_RESOURCE(vemori);
  // Nobody answers the first-start language question in a test: no language is chosen.
  vemori::TVemori::FirstStartQuestion() = [](const QStringList&, int) { return QString(); };
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
