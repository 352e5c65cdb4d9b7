// Runs the Hall of Fame dialog tests inside a QApplication (widgets need one).
#include <gmock/gmock.h>
#include <QApplication>

int main(int argc, char** argv) {
  // Offscreen unless told otherwise, so the tests are also listed without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
#ifdef VEMORI_BUILT_IN_PICTURES
  // The resources live in a static library: nothing else would pull them in.
  Q_INIT_RESOURCE(vemori);
#endif
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
