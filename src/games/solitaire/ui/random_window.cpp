// The seed dialog.
#include "games/solitaire/ui/random_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vemori {

// Builds the dialog with the field showing `seed`; `seed_` starts as that seed, so seed() returns
// it unchanged when the dialog closes without OK or a draw.
TRandomWindow::TRandomWindow(QWidget* parent, int seed, std::function<int(bool)> draw,
                             std::function<QString(const char*)> tr)
    : QDialog(parent), seed_(seed) {
  setObjectName("TRandomWindow");
  setWindowTitle(tr("New Specific (Seed) Game"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(tr("Random Seed"), this);
  group->setObjectName("GroupBox1");
  auto* g = new QVBoxLayout(group);
  auto* text = new QLabel(tr("Choose a specific game number (from 1 to 999,999,999)"), group);
  text->setObjectName("Label1");
  text->setWordWrap(true);
  g->addWidget(text);
  field_ = new QLineEdit(QString::number(seed), group);
  field_->setObjectName("Edit1");
  // Nine digits is enough for the largest game number, 999,999,999.
  field_->setMaxLength(9);
  g->addWidget(field_);
  auto* buttons = new QHBoxLayout();
  auto* random = new QPushButton(tr("New random game seed"), group);
  random->setObjectName("Button1");
  auto* small = new QPushButton(tr("New seed (limit to 0-9999)"), group);
  small->setObjectName("Button2");
  buttons->addWidget(random);
  buttons->addWidget(small);
  g->addLayout(buttons);
  layout->addWidget(group);
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName("OKBtn");
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignHCenter);

  // Shared by both draw buttons: the drawn seed goes into `seed_` at once and into the field, so
  // closing without OK still yields it.
  auto drawn = [this, draw](bool limit) {
    seed_ = draw(limit);
    field_->setText(QString::number(seed_));
  };
  connect(random, &QPushButton::clicked, this, [drawn] { drawn(false); });
  connect(small, &QPushButton::clicked, this, [drawn] { drawn(true); });
  connect(ok, &QPushButton::clicked, this, [this] {
    bool okNumber = false;
    // Text that does not parse as an int, empty text included, gives 0; the number is not checked
    // against 1..999,999,999 here.
    const int value = field_->text().trimmed().toInt(&okNumber);
    seed_ = okNumber ? value : 0;
    accept();
  });
}

void TRandomWindow::CentreOver(const QRect& area) {
  // Sizes to the layout first so width() and height() are final; e.g. an area at left 0 that is
  // 800 wide, with a dialog 300 wide, gives x = 250.
  adjustSize();
  move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

}  // namespace vemori
