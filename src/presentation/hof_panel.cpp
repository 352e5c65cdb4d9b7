// Drawing the Hall of Fame panel picture.
#include "presentation/hof_panel.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "presentation/picture.h"
#include "scores/clock.h"

namespace vemori {

namespace {

// The colour of the panel while its built-in background is missing.
constexpr QRgb kPlainPanel = qRgb(30, 38, 84);
// Each rank's name is drawn in white and its number in aqua, while the title is drawn in yellow.
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kAqua = qRgb(0, 255, 255);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// Fonts are sized in points at 96 dots per inch, whatever the screen says.
QFont PanelFont(const QString& family, int points, bool italic = false) {
  QFont font(family);
  // Converts points to pixels at 96 per inch, rounding half up through the +36 (half of 72). For
  // example, 10 points gives (960 + 36) / 72 = 13 pixels, and 9 points gives exactly 12.
  font.setPixelSize((points * 96 + 36) / 72);
  font.setBold(true);
  font.setItalic(italic);
  return font;
}

// Text from its top-left corner, without a background.
void Write(QImage& picture, QPoint at, const QString& text, const QFont& font, QRgb color) {
  QPainter painter(&picture);
  painter.setFont(font);
  painter.setPen(QColor(color));
  // The box starts at `at`, reaches the picture's right edge and is one font line high. With
  // AlignTop, the top of the text sits at `at.y()`.
  painter.drawText(QRect(at, QSize(picture.width() - at.x(), QFontMetrics(font).height())),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void WriteCentred(QImage& picture, int y, const QString& text, const QFont& font, QRgb color) {
  const int width = QFontMetrics(font).horizontalAdvance(text);
  // The x position is the free width split evenly. For example, text 60 pixels wide on the
  // 92-pixel panel starts at x = 16. Text wider than the picture gets a negative x.
  Write(picture, QPoint((picture.width() - width) / 2, y), text, font, color);
}

}  // namespace

// If the built-in resource cannot be loaded, a picture of kPanelWidth x kPanelBackgroundHeight
// filled with kPlainPanel is used, so the caller always receives a non-null picture.
QImage LoadPanelBackground() {
  QImage picture(QStringLiteral(":/pictures/hof_panel.png"));
  if (!picture.isNull()) return ToPicture(picture);
  QImage plain = MakePicture(kPanelWidth, kPanelBackgroundHeight);
  plain.fill(QColor(kPlainPanel));
  return plain;
}

QString DecorativePictureName(int number, bool alternativeSet) {
  // The set letter comes first, then the number zero-padded to two digits. For example, number 7
  // of the alternative set gives ":/pictures/girls/b07.png".
  return QStringLiteral(":/pictures/girls/%1%2.png")
      .arg(alternativeSet ? 'b' : 'a')
      .arg(number, 2, 10, QLatin1Char('0'));
}

QImage LoadDecorativePicture(int number, bool alternativeSet) {
  return QImage(DecorativePictureName(number, alternativeSet));
}

void RestorePanelArea(QImage& panel, const QImage& background, const QRect& area) {
  // The area is first limited to the panel, and nothing is painted when none of it lies inside.
  const QRect target = area.intersected(panel.rect());
  if (target.isEmpty()) return;
  QPainter painter(&panel);
  if (background.isNull()) {
    painter.fillRect(target, QColor(kPlainPanel));
    return;
  }
  painter.setClipRect(target);
  // The background repeats downwards from the top of the panel.
  const int h = background.height();
  // Starts at the last background repeat that begins at or above the area's top, and the clip
  // keeps every copy inside the area. For example, with h = 472 and a top of 500, the copies start
  // at y = 472. The height is above zero here because a null background returned earlier.
  for (int y = target.top() / h * h; y <= target.bottom(); y += h)
    painter.drawImage(QPoint(0, y), background);
}

QImage RenderHofPanel(const HofPanelContent& c, const QImage& background) {
  // The picture is twice the panel's height, and never less than 2 rows when panelHeight is zero
  // or negative.
  QImage panel = MakePicture(kPanelWidth, std::max(1, c.panelHeight) * 2);
  RestorePanelArea(panel, background, panel.rect());
  // The offset scrolls the whole content upwards. Every y below subtracts it, except the
  // decorative picture.
  const int a = c.offset;

  // From an offset of 90 on, the second title would start at 70 - 90 = -20, so both titles are
  // skipped.
  if (a < 90) {
    const QFont title = PanelFont(QStringLiteral("Comic Sans MS"), 10);
    WriteCentred(panel, 50 - a, c.title1, title, kYellow);
    WriteCentred(panel, 70 - a, c.title2, title, kYellow);
  }

  if (PanelHasPictureRoom(a) && !c.decorative.isNull()) {
    QPainter painter(&panel);
    painter.drawImage(QPoint(0, c.panelHeight - kDecorativeHeight), c.decorative);
  }

  const QString verdana = QStringLiteral("Verdana");
  // Rank i's name starts at y = 27i - a + 81 and its number 13 pixels lower. With offset 0, rank 1
  // gives 108 and 121, and rank 10 gives 351 and 364. Empty entries leave their slot blank, and
  // the newly added rank is drawn in italic.
  for (int i = 1; i <= kHallRanks; ++i) {
    const HallEntry& entry = c.ranks[static_cast<std::size_t>(i - 1)];
    if (IsEmptyEntry(entry)) continue;
    const QFont font = PanelFont(verdana, 9, i == c.newRank);
    Write(panel, QPoint(15, 27 * i - a + 81), QString::fromStdString(EntryName(entry)), font,
          kWhite);
    Write(panel, QPoint(32, 27 * i - a + 94),
          QString::fromStdString(PanelNumberText(entry, c.board)), font, kAqua);
  }
  return panel;
}

void DrawPlayerClocks(QImage& panel, const QImage& background, const PlayerClocks& clocks) {
  // The background is repainted first so that the previous labels and times do not show through
  // the new ones.
  RestorePanelArea(panel, background, kPlayerClockArea);
  const QFont label = PanelFont(QStringLiteral("Arial"), 12);
  const QFont time = PanelFont(QStringLiteral("Arial"), 10);
  // A label is hidden only while its own player is to move and the blink is in its hidden half.
  if (clocks.player2ToMove || clocks.moverLabelShown)
    Write(panel, QPoint(8, 382), clocks.label1, label, kYellow);
  if (!clocks.player2ToMove || clocks.moverLabelShown)
    Write(panel, QPoint(8, 424), clocks.label2, label, kAqua);
  // Milliseconds are truncated to whole seconds before formatting. For example, 61 999 ms shows as
  // 61 seconds.
  Write(panel, QPoint(30, 402), QString::fromStdString(FormatTime(clocks.player1Ms / 1000)), time,
        kWhite);
  Write(panel, QPoint(30, 444), QString::fromStdString(FormatTime(clocks.player2Ms / 1000)), time,
        kWhite);
}

void DrawCurrentTile(QImage& panel, const QImage& tile, QPoint at) {
  // A null tile leaves the panel unchanged.
  if (tile.isNull()) return;
  QPainter painter(&panel);
  painter.drawImage(at, tile);
}

}  // namespace vemori
