// The "Board finished !" dialog: the result of the game that just ended, whether it enters the
// Hall of Fame, and one of four decorative pictures.
#pragma once

#include <QDialog>
#include <functional>

#include "scores/hall_of_fame.h"

class QLabel;
class QPushButton;

namespace vemori {

// The decorative pictures the dialog chooses from, with equal chance.
inline constexpr int kGameOverPictures[] = {1, 4, 7, 10};
// One of them; `random(n)` gives 0..n-1.
int GameOverPicture(const std::function<int(int)>& random);

class TGameOverForm : public QDialog {
  Q_OBJECT
 public:
  // `outcome` holds the translated label texts; `picture` is the decorative picture's number.
  TGameOverForm(const GameOverOutcome& outcome, const TranslateFn& tr, int picture,
                bool alternativeSet, QWidget* parent = nullptr);

  // Centres the dialog over a rectangle of the screen (the playing area).
  void CentreOver(const QRect& area);

  QLabel* titleLabel() const { return title_; }
  QLabel* boardLabel() const { return board_; }
  QLabel* hallLabel() const { return hall_; }
  QLabel* resultLabel() const { return result_; }
  QLabel* picture() const { return picture_; }
  QPushButton* button() const { return button_; }

 private:
  QLabel* title_ = nullptr;
  QLabel* board_ = nullptr;
  QLabel* hall_ = nullptr;
  QLabel* result_ = nullptr;
  QLabel* picture_ = nullptr;
  QPushButton* button_ = nullptr;
};

// Shows the dialog modally until "Thank you !" (or the window's close box).
void ShowGameOver(QWidget* parent, const QRect& area, const GameOverOutcome& outcome,
                  const TranslateFn& tr, bool alternativeSet,
                  const std::function<int(int)>& random);

}  // namespace vemori
