// Window tests run under the offscreen platform with one application object.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  Q_INIT_RESOURCE(vemori);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
