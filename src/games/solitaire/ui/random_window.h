// The "New Specific (Seed) Game" dialog: the player types a game number or draws one.
#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;

namespace vemori {

class TRandomWindow : public QDialog {
  Q_OBJECT
 public:
  // `draw(limit)` draws a new seed (1..9999 with the limit, else 1..999,999,999) and returns it;
  // `tr` translates a caption.
  TRandomWindow(QWidget* parent, int seed, std::function<int(bool)> draw,
                std::function<QString(const char*)> tr);
  // The seed as it stands when the dialog closes: the field's number after OK (0 when it is
  // no number), else the last drawn one.
  int seed() const { return seed_; }
  QLineEdit* field() const { return field_; }

  // Centres the dialog over a rectangle of the screen (the playing area).
  void CentreOver(const QRect& area);

 private:
  QLineEdit* field_ = nullptr;
  int seed_ = 0;
};

}  // namespace vemori
