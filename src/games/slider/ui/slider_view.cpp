// Slider's boxes: they show the pictures composed from the engine's state and pass the mouse on
// to the game.
#include "games/slider/ui/slider_view.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "games/slider/slider_game.h"
#include "presentation/board_renderer.h"
#include "shell/engine.h"

namespace vemori {

// Each box starts hidden at a fixed size. With WA_OpaquePaintEvent Qt paints nothing behind the
// widget, so paintEvent has to cover the whole rectangle itself.
SliderPictureBox::SliderPictureBox(const char* name, QSize size, QWidget* parent)
    : QWidget(parent) {
  setObjectName(name);
  setFixedSize(size);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setVisible(false);
}

void SliderPictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Until Compose hands the box a picture, it is filled black so that no unpainted area shows.
  if (picture_.isNull())
    p.fillRect(rect(), Qt::black);
  else
    p.drawImage(0, 0, picture_);
}

// The left button belongs to the game; the others go on to the playing area (its menu).
void SliderPictureBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  emit MouseDown(event->button());
}

void SliderPictureBox::mouseReleaseEvent(QMouseEvent* event) {
  // Only left releases reach the game. The position is in the box's own coordinates, which is the
  // form the game's mouse handler receives.
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  emit MouseUp(event->button(), event->position().toPoint());
}

// Moves are emitted for any button. Mouse tracking is switched on only for the field box, so the
// other boxes report moves only while a button is held.
void SliderPictureBox::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMove(event->position().toPoint());
}

// A quick pointer may leave without passing the margin around the cells.
void SliderPictureBox::leaveEvent(QEvent*) {
  // (-1, -1) lies outside the box's rectangle, which starts at (0, 0).
  emit MouseMove(QPoint(-1, -1));
}

// The three boxes are children of `parent`, not of the view, and stay hidden until SetVisible. The
// score label covers its panel with a transparent background, so the panel picture shows around
// the text.
SliderView::SliderView(Engine& engine, QWidget* parent)
    : engine_(engine), pictures_(SliderPictures::Load()) {
  box_ = new SliderPictureBox("SliderBox", {kSliderBoxSize, kSliderBoxSize}, parent);
  box_->setMouseTracking(true);
  next_ = new SliderPictureBox("SliderNext", {kSliderNextWidth, kSliderNextHeight}, parent);
  scorePanel_ = new SliderPictureBox("ScorePanel", {kScorePanelWidth, kScorePanelHeight}, parent);
  scorePanel_->SetPicture(pictures_.scorePanel);
  score_ = new QLabel(scorePanel_);
  score_->setGeometry(0, 0, kScorePanelWidth, kScorePanelHeight);
  score_->setAlignment(Qt::AlignCenter);
  score_->setStyleSheet("color: #fff6d0; background: transparent;");
  QFont font("Arial", 20);
  font.setBold(true);
  score_->setFont(font);
  // Each connection uses box_ as its context object, so it ends when the field box is destroyed.
  QObject::connect(box_, &SliderPictureBox::MouseUp, box_,
                   [this](Qt::MouseButton b, QPoint p) { BoxMouseUp(b, p); });
  QObject::connect(box_, &SliderPictureBox::MouseDown, box_,
                   [this](Qt::MouseButton b) { BoxMouseDown(b); });
  QObject::connect(box_, &SliderPictureBox::MouseMove, box_, [this](QPoint p) { BoxMouseMove(p); });
}

void SliderView::Place(const QRect& playingArea) {
  // PlacePanels gives offsets inside the playing area; adding its top-left corner turns them into
  // the parent's coordinates.
  const PanelPlaces places = PlacePanels(playingArea.size());
  box_->move(playingArea.topLeft() + places.slider);
  next_->move(playingArea.topLeft() + places.sliderNext);
  scorePanel_->move(playingArea.topLeft() + places.sliderScore);
}

void SliderView::SetVisible(bool visible) {
  // The final field stays on screen behind the game-over dialogs.
  if (!visible && shown_ && engine_.mode == ScreenMode::smGameOver) return;
  // While the game-over screen is up, hide requests are dropped and shown_ stays true. A show
  // request always applies.
  shown_ = visible;
  box_->setVisible(visible);
  next_->setVisible(visible);
  scorePanel_->setVisible(visible);
}

// The playing-area image is not used. Both pictures are rebuilt from the engine's state on every
// call, and SetPicture schedules the repaint.
void SliderView::Compose(QImage&) {
  const Options& opt = engine_.opt;
  SliderLook look;
  look.highlight = opt.HighlightSlider;
  look.pen = HighlightColor(opt.Highlight);
  look.penWidth = kHighlightPenWidth;
  look.showNext = opt.ShowNext;
  box_->SetPicture(ComposeSliderBox(pictures_, engine_.slider, look));
  next_->SetPicture(ComposeSliderNext(pictures_, engine_.slider.next, look));
  // The panel's number is the clock's elapsed seconds.
  score_->setText(QString::number(engine_.clock.elapsedSeconds));
}

void SliderView::SetPointer(bool game, bool pressed) {
  // gamePointer_ is stored even when the arrow is shown, so BoxMouseDown can tell whether the
  // pressed hand applies.
  gamePointer_ = game;
  if (!engine_.opt.CoolMouse || !game) {
    box_->setCursor(Qt::ArrowCursor);
    return;
  }
  // The cursors are built once, on first use. A missing image falls back to the system's pointing
  // hand; the hotspot (12, 1) is used with the image.
  static const QCursor released = [] {
    QPixmap p(":/cursors/hand.png");
    return p.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(p, 12, 1);
  }();
  static const QCursor down = [] {
    QPixmap p(":/cursors/hand_pressed.png");
    return p.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(p, 12, 1);
  }();
  box_->setCursor(pressed ? down : released);
}

void SliderView::BoxMouseDown(Qt::MouseButton) {
  // The pressed hand is shown only with CoolMouse and AnimateCursor on, over a game spot.
  // BoxMouseUp puts the released hand back.
  if (engine_.opt.CoolMouse && engine_.opt.AnimateCursor && gamePointer_) SetPointer(true, true);
}

void SliderView::BoxMouseUp(Qt::MouseButton button, QPoint p) {
  SliderMouseUp(engine_, button == Qt::LeftButton ? MouseButton::Left : MouseButton::Right, p.x(),
                p.y());
  // Asking again at the same point makes the pointer match the state after the move and drops the
  // pressed hand.
  BoxMouseMove(p);
}

void SliderView::BoxMouseMove(QPoint p) {
  // The game's answer for this point decides whether the hand or the arrow shows.
  SetPointer(SliderMouseMove(engine_, p.x(), p.y()) == SliderPointer::Game, false);
}

}  // namespace vemori
