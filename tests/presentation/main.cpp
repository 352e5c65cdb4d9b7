// Runs the presentation tests inside a QGuiApplication (fonts and painting need one).
#include <gmock/gmock.h>
#include <QGuiApplication>

int main(int argc, char** argv) {
  // Pictures need no screen; test discovery runs without the test environment, so default the
  // platform here too.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
