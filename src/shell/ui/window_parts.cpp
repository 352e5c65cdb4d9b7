// The widgets inside the main window.
#include "shell/ui/window_parts.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/ui/vemori_window.h"

namespace vemori {

// The widgets inside the main window. PlayArea paints the image its image_ points to and hands
// every mouse press, release, move and resize to TVemori. HofBox is a fixed-width side box that
// shows its picture or a plain fill. WelcomePanel lays game pictures and their buttons out in a
// three-column grid, shows the hovered picture's hint as the description and sizes and centres
// itself in a given area. Splash is a frameless start-up window with a loading line over a picture
// and a progress bar below it.
PlayArea::PlayArea(TVemori& window, QWidget* parent) : QWidget(parent), window_(window) {
  setObjectName("Game");
  setMouseTracking(true);
  // With WA_OpaquePaintEvent Qt does not clear the widget before paintEvent, so paintEvent must
  // cover every pixel itself; that is why both the strips and the no-image case are filled black.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 150);
}

void PlayArea::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (image_ && !image_->isNull()) {
    const QRect r = event->rect();
    // Only the damaged rectangle is copied, from the same position in the buffer, so a partial
    // update costs no more than its area.
    p.drawImage(r.topLeft(), *image_, r);
    // Anything outside the buffer (between two resizes) stays black.
    if (image_->width() < width()) p.fillRect(image_->width(), 0, width(), height(), Qt::black);
    if (image_->height() < height()) p.fillRect(0, image_->height(), width(), height(), Qt::black);
  } else {
    p.fillRect(event->rect(), Qt::black);
  }
}

// A press passes only the button; positions reach the window through the move and release events.
void PlayArea::mousePressEvent(QMouseEvent* event) { window_.GameMouseDown(event->button()); }

void PlayArea::mouseReleaseEvent(QMouseEvent* event) {
  // In Qt 6 the event position is fractional; toPoint rounds it to whole playing-area pixels.
  window_.GameMouseUp(event->button(), event->position().toPoint());
}

void PlayArea::mouseMoveEvent(QMouseEvent* event) {
  window_.GameMouseMove(event->position().toPoint());
}

// The event itself is not passed on; the window reads the new size through PlayAreaResized.
void PlayArea::resizeEvent(QResizeEvent*) { window_.PlayAreaResized(); }

HofBox::HofBox(QWidget* parent) : QWidget(parent) {
  setObjectName("HofBox");
  setFixedWidth(92);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void HofBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The fill is needed because the widget is opaque-painted and would otherwise show stale pixels
  // before a picture is set.
  if (picture_.isNull())
    p.fillRect(rect(), QColor(24, 20, 52));
  else
    p.drawImage(0, 0, picture_);
}

WelcomePanel::WelcomePanel(QWidget* parent) : QFrame(parent) {
  setObjectName("Welcome");
  setAutoFillBackground(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 16, 24, 16);
  layout->setSpacing(10);
  auto* title = new QHBoxLayout();
  title->setSpacing(10);
  title->addStretch();
  welcomeTo_ = new QLabel(this);
  welcomeTo_->setObjectName("Label1");
  vemoriTitle_ = new QLabel(this);
  vemoriTitle_->setObjectName("Label2");
  // Both halves of the title share one bold italic font and differ only in colour.
  QFont titleFont("Times New Roman", 28, QFont::Bold, true);
  welcomeTo_->setFont(titleFont);
  vemoriTitle_->setFont(titleFont);
  welcomeTo_->setStyleSheet("color: #7a1010;");
  vemoriTitle_->setStyleSheet("color: #10307a;");
  title->addWidget(welcomeTo_);
  title->addWidget(vemoriTitle_);
  title->addStretch();
  layout->addLayout(title);
  games_ = new QWidget(this);
  auto* grid = new QGridLayout(games_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(18);
  grid->setVerticalSpacing(12);
  // The grid widget is centred rather than stretched, so it keeps its natural width.
  layout->addWidget(games_, 0, Qt::AlignHCenter);
  description_ = new QLabel(this);
  description_->setObjectName("Description");
  description_->setAlignment(Qt::AlignCenter);
  description_->setWordWrap(true);
  description_->setMinimumHeight(36);
  QFont descFont = description_->font();
  descFont.setItalic(true);
  description_->setFont(descFont);
  layout->addWidget(description_);
  sameGame_ = new QPushButton(this);
  sameGame_->setObjectName("SameGameButton");
  QFont sameFont = sameGame_->font();
  sameFont.setBold(true);
  sameFont.setItalic(true);
  sameGame_->setFont(sameFont);
  // The button stays hidden until SetSameGameVisible shows it.
  sameGame_->setVisible(false);
  layout->addWidget(sameGame_, 0, Qt::AlignHCenter);
}

WelcomeGame& WelcomePanel::AddGame(const char* pictureName, const QString& resource,
                                   const QString& hint, std::function<void()> pictureCommand,
                                   const std::vector<Button>& buttons) {
  auto* cell = new QWidget(games_);
  auto* v = new QVBoxLayout(cell);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(4);
  WelcomeGame game;
  game.picture = new QToolButton(cell);
  game.picture->setObjectName(pictureName);
  QPixmap pix(resource);
  if (!pix.isNull()) {
    game.picture->setIcon(QIcon(pix));
    game.picture->setIconSize(pix.size());
    game.pictureSize = pix.size();
  } else {
    // When the picture cannot be loaded, the button shows the hint's first word (hint "Classic
    // game" gives "Classic"), and pictureSize stays invalid, so CentreIn never rescales this
    // button.
    game.picture->setText(hint.section(' ', 0, 0));
    game.picture->setMinimumSize(150, 110);
  }
  game.picture->setAutoRaise(true);
  game.picture->setCursor(Qt::PointingHandCursor);
  // eventFilter reads this property to put the hint into the description on hover.
  game.picture->setProperty("hint", hint);
  game.picture->setToolTip(hint);
  game.picture->installEventFilter(this);
  // The cell is the connection's context object, so the connection ends when the cell is
  // destroyed.
  QObject::connect(game.picture, &QToolButton::clicked, cell, pictureCommand);
  v->addWidget(game.picture, 0, Qt::AlignHCenter);
  for (const Button& b : buttons) {
    auto* button = new QPushButton(b.caption, cell);
    button->setObjectName(b.name);
    QObject::connect(button, &QPushButton::clicked, cell, b.command);
    v->addWidget(button);
    game.buttons.push_back(button);
  }
  auto* grid = static_cast<QGridLayout*>(games_->layout());
  const int n = static_cast<int>(gameList_.size());
  // Games fill rows of three in order: the fifth game (n = 4) goes to row 1, column 1.
  grid->addWidget(cell, n / 3, n % 3, Qt::AlignTop);
  gameList_.push_back(game);
  adjustSize();
  return gameList_.back();
}

void WelcomePanel::SetTitleVisible(bool visible) {
  welcomeTo_->setVisible(visible);
  vemoriTitle_->setVisible(visible);
  adjustSize();
}

void WelcomePanel::SetSameGameVisible(bool visible) {
  sameGame_->setVisible(visible);
  adjustSize();
}

void WelcomePanel::SetTexts(const QString& welcome, const QString& vemori,
                            const QString& description, const QString& sameGame) {
  welcomeTo_->setText(welcome);
  vemoriTitle_->setText(vemori);
  description_->setText(description);
  sameGame_->setText(sameGame);
  adjustSize();
}

void WelcomePanel::CentreIn(QSize area) {
  // The pictures shrink (to half their size at most) when the panel would not fit the playing
  // area's height, so that every button and the description stay in view. Where even that is
  // too tall (a window of 640 x 480), the gaps close up and the pictures go down to 40 %.
  auto scalePictures = [this](double f) {
    for (WelcomeGame& g : gameList_) {
      if (g.pictureSize.isValid()) g.picture->setIconSize(g.pictureSize * f);
      // The layouts and their parents' items keep their sizes until told, from the cell up.
      QWidget* cell = g.picture->parentWidget();
      cell->layout()->invalidate();
      cell->updateGeometry();
    }
    games_->layout()->invalidate();
    games_->updateGeometry();
    layout()->invalidate();
    layout()->activate();
  };
  auto setCompact = [this](bool compact) {
    layout()->setContentsMargins(24, compact ? 6 : 16, 24, compact ? 6 : 16);
    layout()->setSpacing(compact ? 4 : 10);
    static_cast<QGridLayout*>(games_->layout())->setVerticalSpacing(compact ? 6 : 12);
    for (WelcomeGame& g : gameList_) g.picture->parentWidget()->layout()->setSpacing(compact ? 2 : 4);
    description_->setMinimumHeight(compact ? description_->fontMetrics().height() + 4 : 36);
  };
  // The row count rounds up: four games give (4 + 2) / 3 = 2 rows.
  const int rows = (static_cast<int>(gameList_.size()) + 2) / 3;
  // Only the first game's picture is checked, and its height is taken as the height of the
  // pictures in every row.
  const bool pictures = rows > 0 && gameList_.front().pictureSize.isValid();
  const int pictureRows = pictures ? rows * gameList_.front().pictureSize.height() : 1;
  // The size is first measured with normal spacing at full scale, so a shrink from an earlier call
  // does not carry over.
  setCompact(false);
  scalePictures(1.0);
  int excess = sizeHint().height() - area.height();
  if (excess > 0 && pictures) {
    // Example: two rows of 200-pixel pictures give pictureRows 400; a panel 100 pixels too tall
    // gives f = 1 - 100 / 400 = 0.75, taking the whole excess from the pictures. Below 0.5,
    // compact spacing is tried, the excess is measured again, and f never goes under 0.4.
    double f = 1.0 - static_cast<double>(excess) / pictureRows;
    if (f < 0.5) {
      setCompact(true);
      scalePictures(1.0);
      excess = sizeHint().height() - area.height();
      f = std::max(0.4, 1.0 - static_cast<double>(std::max(0, excess)) / pictureRows);
    }
    scalePictures(std::max(0.4, f));
  }
  games_->layout()->activate();
  // The panel is as wide as its game pictures whatever the description or the title holds, so
  // it keeps its width between states.
  const int titleWidth = welcomeTo_->sizeHint().width() + vemoriTitle_->sizeHint().width() + 12;
  description_->setFixedWidth(std::max(games_->sizeHint().width(), titleWidth));
  layout()->activate();
  resize(sizeHint().expandedTo(minimumSizeHint()));
  // A panel larger than the area is pinned to its top-left corner rather than moved to negative
  // coordinates.
  move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height()) / 2));
}

bool WelcomePanel::eventFilter(QObject* watched, QEvent* event) {
  // Leaving a picture restores nothing: the description keeps the last hint until SetTexts or
  // another picture replaces it.
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
    const QVariant hint = watched->property("hint");
    if (hint.isValid()) description_->setText(hint.toString());
  }
  // Passing the event on to the base filter keeps the button's own handling of enter and move
  // events.
  return QFrame::eventFilter(watched, event);
}

void WelcomePanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The gradient's alpha of 235 and the disabled auto-fill let the playing area show faintly
  // through the panel and fully around its rounded corners.
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, QColor(255, 252, 240, 235));
  g.setColorAt(1, QColor(232, 224, 204, 235));
  p.setBrush(g);
  p.setPen(QPen(QColor(120, 90, 50), 2));
  // The one-pixel inset keeps the 2-pixel pen inside the widget.
  p.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 14, 14);
}

Splash::Splash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("TSplash");
  QPixmap pix(":/pictures/splash.png");
  // When the picture resource cannot be loaded, a plain 400 x 200 dark picture is used, so the
  // label, the text and the bar still get a size.
  if (pix.isNull()) {
    pix = QPixmap(400, 200);
    pix.fill(QColor(40, 30, 80));
  }
  {
    QPainter p(&pix);
    p.setPen(Qt::white);
    p.setFont(QFont("Arial", 10, QFont::Bold));
    // drawText takes the baseline, so adding the ascent puts the top of the text at y = 138; the
    // text is drawn into the pixmap itself.
    p.drawText(228, 138 + QFontMetrics(p.font()).ascent(), "v8.42");
  }
  picture_ = new QLabel(this);
  picture_->setObjectName("Image1");
  picture_->setPixmap(pix);
  picture_->setGeometry(0, 0, pix.width(), pix.height());
  loading_ = new QLabel(picture_);
  loading_->setObjectName("Loading");
  QFont f = loading_->font();
  f.setBold(true);
  loading_->setFont(f);
  loading_->setStyleSheet("color: #e6e0ff; background: transparent;");
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar");
  // Step clamps at this maximum, so extra steps leave the bar full.
  progress_->setRange(0, 121);
  progress_->setTextVisible(false);
  progress_->setGeometry(0, pix.height(), pix.width(), 24);
  // The window is the picture plus the 24-pixel bar beneath it.
  setFixedSize(pix.width(), pix.height() + 24);
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect g = s->geometry();
    move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
  }
}

void Splash::Splashing(const QString& text) {
  loading_->setText(text);
  loading_->adjustSize();
  // The loading line is centred horizontally, 30 pixels above the picture's bottom; repaint paints
  // at once instead of waiting for the event loop.
  loading_->move((picture_->width() - loading_->width()) / 2, picture_->height() - 30);
  repaint();
}

void Splash::Step(int n) {
  // Example: value 119 plus a step of 5 gives 124, clamped to 121.
  progress_->setValue(std::min(progress_->maximum(), progress_->value() + n));
}

}  // namespace vemori
