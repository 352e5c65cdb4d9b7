// Runs the presentation tests inside a QGuiApplication (fonts and painting need one).
#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
