// The "Board finished !" dialog.
#include "scores/ui/game_over_form.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "presentation/hof_panel.h"

namespace vemori {

namespace {

constexpr int kFormWidth = 346, kFormHeight = 188;
constexpr int kTextLeft = 8;
// The picture sits 6 pixels from the right edge, at 346 - 92 - 6 = 248, and text stops 6 pixels
// before it, at 242.
constexpr int kPictureLeft = kFormWidth - kPanelWidth - 6;
constexpr int kTextRight = kPictureLeft - 6;  // text never runs under the picture
// One-player results start at 32, while the two-player verdict goes back to kTextLeft.
constexpr int kResultLeft = kTextLeft + 24;   // the two-player verdict stands 24 pixels left

// Fonts are sized in pixels (points at 96 dots per inch): the dialog is laid out in pixels.
QFont LabelFont(const QString& family, int points, bool italic, bool bold = false) {
  QFont font(family);
  // Converts points to pixels at 96 dots per inch with the division truncating; for example, 15
  // points gives (1440 + 36) / 72 = 20 pixels.
  font.setPixelSize((points * 96 + 36) / 72);
  font.setItalic(italic);
  font.setBold(bold);
  return font;
}

// A label at (x, y) reaching to the picture; a text too wide for it (a long translation) gets a
// smaller size of the same font rather than being cut.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QFont font,
                  const QColor& colour, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  // The width runs from x to kTextRight, so a label that starts further right has less room.
  const int width = kTextRight - x;
  // Shrinks the font one pixel at a time down to 9 pixels; below that limit the text may still be
  // wider than the label.
  while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(text) > width)
    font.setPixelSize(font.pixelSize() - 1);
  label->setFont(font);
  // An invalid QColor, as passed for the Hall label, keeps the default text colour.
  if (colour.isValid()) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
  }
  // The height follows the final font size, plus two pixels.
  label->setGeometry(x, y, width, QFontMetrics(font).height() + 2);
  return label;
}

}  // namespace

int GameOverPicture(const std::function<int(int)>& random) {
  const int n = static_cast<int>(std::size(kGameOverPictures));
  // The index is clamped into the table, so an empty random function or an out-of-range value
  // still picks an entry (the first one when random is empty).
  return kGameOverPictures[std::clamp(random ? random(n) : 0, 0, n - 1)];
}

TGameOverForm::TGameOverForm(const GameOverOutcome& outcome, const TranslateFn& tr, int picture,
                             bool alternativeSet, QWidget* parent)
    : QDialog(parent) {
  const auto Tr = [&](const char* english) {
    // Without a translator the English text is shown.
    return QString::fromStdString(tr ? tr(english) : std::string(english));
  };
  setObjectName(QStringLiteral("GameOverForm"));
  setWindowTitle(Tr("Board finished !"));
  setFixedSize(kFormWidth, kFormHeight);

  const QString serif = QStringLiteral("Times New Roman");
  title_ = MakeLabel(this, "TitleLabel", QString::fromStdString(outcome.title),
                     LabelFont(serif, 24, true), QColor(128, 0, 0), kTextLeft, 2);
  board_ = MakeLabel(this, "BoardLabel", QString::fromStdString(outcome.subtitle),
                     LabelFont(serif, 21, true), QColor(0, 0, 128), kTextLeft, 40);
  hall_ = MakeLabel(this, "HallLabel", Tr("And you enter the Hall of Fame !"),
                    LabelFont(serif, 15, true), QColor(), kTextLeft, 76);
  // The label is always built; only its visibility depends on the outcome.
  hall_->setVisible(outcome.showHallLabel);
  result_ = MakeLabel(this, "ResultLabel", QString::fromStdString(outcome.result),
                      LabelFont(serif, 15, true, true), QColor(128, 0, 128),
                      outcome.resultMovedLeft ? kResultLeft - 24 : kResultLeft, 102);

  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("Picture"));
  // The picture is centred vertically at (188 - 166) / 2 = 11.
  picture_->setGeometry(kPictureLeft, (kFormHeight - kDecorativeHeight) / 2, kPanelWidth,
                        kDecorativeHeight);
  const QImage image = LoadDecorativePicture(picture, alternativeSet);
  // A null image leaves the picture label empty.
  if (!image.isNull()) picture_->setPixmap(QPixmap::fromImage(image));

  button_ = new QPushButton(Tr("Thank you !"), this);
  button_->setObjectName(QStringLiteral("ThankYouButton"));
  button_->setFont(LabelFont(QStringLiteral("Arial"), 12, false));
  // A 140-pixel button centred under the text column, at (8 + 242) / 2 - 70 = 55.
  button_->setGeometry((kTextLeft + kTextRight) / 2 - 70, 142, 140, 34);
  // Being the default and focused button, it lets Enter close the dialog through accept.
  button_->setDefault(true);
  button_->setFocus();
  connect(button_, &QPushButton::clicked, this, &QDialog::accept);
}

void TGameOverForm::CentreOver(const QRect& area) {
  // Centres the dialog on the given rectangle; a dialog larger than the area gets negative offsets
  // and overlaps it equally on both sides.
  move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void ShowGameOver(QWidget* parent, const QRect& area, const GameOverOutcome& outcome,
                  const TranslateFn& tr, bool alternativeSet,
                  const std::function<int(int)>& random) {
  // The dialog lives on the stack and runs modally, so exec returns only after it closes, and the
  // form is destroyed when this function returns.
  TGameOverForm form(outcome, tr, GameOverPicture(random), alternativeSet, parent);
  form.CentreOver(area);
  form.exec();
}

}  // namespace vemori
