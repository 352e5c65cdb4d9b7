// Hashira's widgets: the well (HashiraBox) and the side panel (ColumnsPanel) with the next
// column, the score, the pieces removed and the level. They show the engine's state after every
// step and take no input: the arrow keys go to the main window.
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>
#include <memory>
#include <utility>

#include "presentation/hashira_picture.h"
#include "shell/ui/game_view.h"

namespace vemori {

class Engine;

// The well: paints the well picture at its top-left corner.
class HashiraBox : public QWidget {
  Q_OBJECT
 public:
  explicit HashiraBox(QWidget* parent);
  QImage& picture() { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// The side panel over its stretched backdrop.
class ColumnsPanel : public QWidget {
  Q_OBJECT
 public:
  explicit ColumnsPanel(QWidget* parent);
  QLabel* nextPicture() const { return next_; }
  // Writes the three counters; each label stays centred.
  void ShowTexts(int score, int removed, int level);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* AddLabel(const char* name, const QString& text, const QColor& colour, int top);
  void Centre(QLabel* label);
  QImage backdrop_;
  QLabel* next_ = nullptr;
  QLabel* score_ = nullptr;
  QLabel* removed_ = nullptr;
  QLabel* level_ = nullptr;
  int shown_[3] = {-1, -1, -1};
  std::array<std::pair<QLabel*, QString>, 4> captions_{};  // the captions as last centred
};

class HashiraView : public GameView {
 public:
  HashiraView(Engine& engine, QWidget* parent);
  void Place(const QRect& playingArea) override;
  void SetVisible(bool visible) override;
  void Compose(QImage& playingArea) override;
  void FastFrame() override;

 private:
  void DrawNext();
  Engine& engine_;
  HashiraPicture picture_;
  HashiraBox* box_;
  ColumnsPanel* panel_;
  QImage background_;  // the playing area's background, where the well's backdrop scrolls
  QImage next_;
  std::array<int, 3> nextShown_{-1, -1, -1};
  bool nextVisible_ = false;
};

}  // namespace vemori
