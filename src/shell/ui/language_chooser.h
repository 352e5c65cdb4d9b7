// The language chooser of the very first start: "Welcome to Vemori", a list of the languages
// and OK.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace vemori {

class LanguageChooser : public QDialog {
  Q_OBJECT

 public:
  // `captions` in menu order; `checked` is selected first (-1: none).
  LanguageChooser(const QStringList& captions, int checked, QWidget* parent = nullptr);
  // The caption selected when the window closed; empty when none was.
  QString chosen() const;
  QListWidget* list() const { return list_; }

 private:
  QListWidget* list_ = nullptr;
};

}  // namespace vemori
