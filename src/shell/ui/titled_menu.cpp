// The title strip of the menus.
#include "shell/ui/titled_menu.h"

#include <QFontMetrics>
#include <QPainter>

namespace vemori {

namespace {
constexpr int kIdleCloseMs = 10'000;
}

TitledMenu::TitledMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {
  setTearOffEnabled(true);
  idle_.setSingleShot(true);
  idle_.setInterval(kIdleCloseMs);
  // A drop-down whose torn-off copy is showing stays open when the time runs out.
  connect(&idle_, &QTimer::timeout, this, [this] {
    if (isVisible() && !isTearOffMenuVisible()) close();
  });
  SetStripShown(true);
}

namespace {

QFont StripFont() {
  QFont f("Arial");
  f.setPixelSize(15);
  f.setBold(true);
  f.setItalic(true);
  return f;
}

constexpr const char* kStripText = "Vemori";

}  // namespace

void TitledMenu::SetStripShown(bool shown) {
  strip_ = shown;
  // The left margin moves the entries clear of the strip, so paintEvent has the first kStripWidth
  // pixels to itself.
  setContentsMargins(shown ? kStripWidth : 0, 0, 0, 0);
  // A menu of one or two entries still shows the whole strip text.
  const int textLength = QFontMetrics(StripFont()).horizontalAdvance(kStripText) + 14;
  // The 14 pixels beyond the text's width leave room for the 6-pixel bottom offset that paintEvent
  // uses and a little above the text.
  setMinimumHeight(shown ? textLength : 0);
}

void TitledMenu::paintEvent(QPaintEvent* event) {
  QMenu::paintEvent(event);
  if (!strip_) return;
  QPainter p(this);
  const QRect strip(0, 0, kStripWidth, height());
  QLinearGradient g(strip.topLeft(), strip.bottomLeft());
  g.setColorAt(0, QColor(20, 24, 80));
  g.setColorAt(1, QColor(70, 30, 110));
  p.fillRect(strip, g);
  p.setFont(StripFont());
  p.setPen(QColor(192, 192, 192));
  // After this shift and the quarter turn counter-clockwise, the text reads upward from 6 pixels
  // above the bottom edge. The rectangle's width then runs up the menu and its height spans the
  // strip.
  p.translate(0, height() - 6);
  p.rotate(-90);
  p.drawText(QRect(0, 0, height() - 6, kStripWidth), Qt::AlignLeft | Qt::AlignVCenter, kStripText);
}

void TitledMenu::showEvent(QShowEvent* event) {
  QMenu::showEvent(event);
  idle_.start();
}

void TitledMenu::mouseMoveEvent(QMouseEvent* event) {
  // Each show, mouse move or key press restarts the ten-second countdown, so only a menu left
  // untouched closes.
  idle_.start();
  QMenu::mouseMoveEvent(event);
}

void TitledMenu::keyPressEvent(QKeyEvent* event) {
  idle_.start();
  QMenu::keyPressEvent(event);
}

}  // namespace vemori
