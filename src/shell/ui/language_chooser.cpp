// The first-start language chooser.
#include "shell/ui/language_chooser.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vemori {

// The hints ask for a tool window whose frame shows a title bar alone. The dialog closes by OK or
// by a double-click on an entry, and both accept it.
LanguageChooser::LanguageChooser(const QStringList& captions, int checked, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("LangForm");
  setWindowTitle("Welcome to Vemori");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Choose your language :", this);
  label->setObjectName("Label1");
  QFont labelFont("Verdana");
  labelFont.setPixelSize(13);
  label->setFont(labelFont);
  layout->addWidget(label);
  list_ = new QListWidget(this);
  list_->setObjectName("ListBox1");
  QFont listFont("Verdana");
  listFont.setPixelSize(12);
  list_->setFont(listFont);
  list_->addItems(captions);
  // A `checked` outside the list, -1 included, leaves no row current, so chosen() answers empty
  // until the user picks one.
  if (checked >= 0 && checked < list_->count()) list_->setCurrentRow(checked);
  layout->addWidget(list_);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("BitBtn1");
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  setFixedSize(260, 240);
  // Centres the fixed box on its screen: on a 1920x1080 screen at the origin, the 260x240 window
  // lands at (830, 420).
  if (QScreen* s = screen()) {
    const QRect g = s->geometry();
    move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
  }
}

QString LanguageChooser::chosen() const {
  const QListWidgetItem* item = list_->currentItem();
  // A current item that is not also selected counts as no choice.
  return item && item->isSelected() ? item->text() : QString();
}

}  // namespace vemori
