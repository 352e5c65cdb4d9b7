// Slider's boxes in the playing area: SliderBox (the field, taking the mouse), SliderNext (the
// next three pieces) and ScorePanel (the score), placed together in the middle of the area.
#pragma once

#include <QImage>
#include <QWidget>

#include "presentation/slider_picture.h"
#include "shell/ui/game_view.h"

class QLabel;

namespace vemori {

// A box that shows a picture and passes the mouse on.
class SliderPictureBox : public QWidget {
  Q_OBJECT
 public:
  SliderPictureBox(const char* name, QSize size, QWidget* parent);
  void SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
  }
  const QImage& picture() const { return picture_; }

 signals:
  void MouseUp(Qt::MouseButton button, QPoint p);
  void MouseDown(Qt::MouseButton button);
  void MouseMove(QPoint p);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QImage picture_;
};

class SliderView final : public GameView {
 public:
  SliderView(Engine& engine, QWidget* parent);
  void Place(const QRect& playingArea) override;
  void SetVisible(bool visible) override;
  void Compose(QImage& playingArea) override;

  SliderPictureBox* box() const { return box_; }
  SliderPictureBox* next() const { return next_; }
  QWidget* scorePanel() const { return scorePanel_; }

 private:
  void BoxMouseUp(Qt::MouseButton button, QPoint p);
  void BoxMouseDown(Qt::MouseButton button);
  void BoxMouseMove(QPoint p);
  void SetPointer(bool game, bool pressed);

  Engine& engine_;
  SliderPictures pictures_;
  SliderPictureBox* box_;
  SliderPictureBox* next_;
  SliderPictureBox* scorePanel_;
  QLabel* score_;
  bool shown_ = false;
  bool gamePointer_ = false;
};

}  // namespace vemori
