// The About box.
#include "help/about_box.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "settings/options.h"
#include "shell/ui/translator.h"

namespace vemori {

namespace {

// The panel starts at (16,16) and is 393 pixels square, so its right and bottom edges are at 408.
constexpr QSize kClientSize(428, 452);
constexpr QRect kPanel(16, 16, 393, 393);
constexpr QSize kTitleSize(500, 300);
constexpr QSize kAnimationSize(181, 37);
constexpr int kTickMs = 8;

// A panel that paints a picture stretched over itself.
class PicturePanel : public QFrame {
 public:
  PicturePanel(const QImage& picture, QWidget* parent) : QFrame(parent), picture_(picture) {}

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    // Without a picture only the frame is drawn.
    if (!picture_.isNull()) p.drawImage(rect(), picture_);
    QFrame::paintEvent(e);
  }

 private:
  QImage picture_;
};

}  // namespace

QString LaunchStatistics(int launchCount, const std::function<QString(const char*)>& tr) {
  // Counts of 1 and 2 have their own wording; any other count, e.g. 5, gives "You launched Vemori
  // 5 times ! ;-)", its parts translated separately.
  if (launchCount == 1) return tr("You launched Vemori for the first time ! ;-)");
  if (launchCount == 2) return tr("You launched Vemori twice ! ;-)");
  return tr("You launched Vemori") + " " + QString::number(launchCount) + " " + tr("times ! ;-)");
}

AboutBox::AboutBox(QWidget* parent, AboutContext context)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      context_(std::move(context)) {
  setObjectName("AboutBox");
  // An empty `tr` is replaced by one returning the English text, so later calls to context_.tr
  // need no check.
  if (!context_.tr) context_.tr = [](const char* s) { return QString::fromUtf8(s); };
  setFixedSize(kClientSize);
  const QRect area = context_.playingArea;
  // Centred only over a valid area: e.g. an area at (0,0) that is 1024 x 768 puts the 428 x 452
  // box at (298,158).
  if (area.isValid())
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);

  auto* panel = new PicturePanel(context_.panelBackdrop, this);
  panel->setObjectName("Panel1");
  panel->setGeometry(kPanel);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(12, 12, 12, 12);
  v->setSpacing(6);
  animation_ = new QLabel(panel);
  animation_->setObjectName("PaintBox1");
  // Four pixels more than the frame picture, for the two-pixel sunken border on each side.
  animation_->setFixedSize(kAnimationSize + QSize(4, 4));
  animation_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  animation_->setLineWidth(2);
  v->addWidget(animation_, 0, Qt::AlignHCenter);
  v->addStretch();

  // The credits: the Vemori team made all of it.
  struct Line {
    const char* name;
    const char* text;
    bool bold;
  };
  const Line lines[] = {
      {"ProductName", "Six tile games for one player or two", true},
      {"Version", "Version 8.42", false},
      {"Label1", "Programming: the Vemori team", false},
      {"Label2", "Tilesets and pictures: the Vemori art team", false},
      {"Label3", "Music and sound effects: the Vemori music team", false},
      {"Label4", "Layouts: the Vemori layout workshop", false},
      {"Label5", "Translations: the Vemori translators", false},
      {"Label6", "Thanks to every player who sent ideas and layouts !", false},
      {"Copyright", "Free to play, free to share.", true},
  };
  QFont labelFont = context_.font;
  for (const Line& l : lines) {
    auto* label = new QLabel(context_.tr(l.text), panel);
    label->setObjectName(l.name);
    QFont f = labelFont;
    f.setBold(l.bold);
    label->setFont(f);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    label->setStyleSheet("color: #1c1446; background: transparent;");
    v->addWidget(label);
  }
  v->addStretch();

  auto* ok = new QPushButton(context_.tr("OK"), this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  auto* stats = new QPushButton(context_.tr("View Statistics"), this);
  stats->setObjectName("BitBtn2");
  // kPanel.bottom() is 408, so the buttons sit at y 420; OK's left edge is 100 pixels left of the
  // panel's right edge at 408.
  const int y = kPanel.bottom() + 12;
  stats->setGeometry(kPanel.left(), y, 150, 28);
  ok->setGeometry(kPanel.right() - 100, y, 100, 28);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(stats, &QPushButton::clicked, this, &AboutBox::ViewStatistics);

  // Runs after every child exists with its object name; the window title is set afterwards from
  // the translated word and kProgramTitle.
  if (context_.language) TranslateWindow(this, "AboutBox", *context_.language);
  setWindowTitle(context_.tr("About") + " " + QString::fromLatin1(kProgramTitle));

  // The title picture: the empty playing area with the program title written twice.
  title_ = QImage(kTitleSize, QImage::Format_RGB32);
  title_.fill(QColor(0, 96, 96));
  QPainter p(&title_);
  // Only the top-left 500 x 300 of the empty background is copied; without one the teal fill
  // shows.
  if (!context_.emptyBackground.isNull())
    p.drawImage(QPoint(0, 0), context_.emptyBackground, QRect(QPoint(0, 0), kTitleSize));
  QFont titleFont("Comic Sans MS");
  titleFont.setPointSize(28);
  p.setFont(titleFont);
  const int ascent = QFontMetrics(titleFont).ascent();
  p.setPen(Qt::gray);
  p.drawText(QPoint(50, 50 + ascent), QString::fromLatin1(kProgramTitle));
  p.setPen(Qt::red);
  // Drawn two pixels down and right of the gray copy, which shows as a shadow.
  p.drawText(QPoint(52, 52 + ascent), QString::fromLatin1(kProgramTitle));
  p.end();

  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(kTickMs);
  connect(&timer_, &QTimer::timeout, this, &AboutBox::AnimationTick);
  // One tick at once so the box has a frame before the first timeout.
  AnimationTick();
  timer_.start();
}

AboutBox::~AboutBox() {
  // Stops the timer before the members are torn down.
  Closing();
}

void AboutBox::AnimationTick() {
  // After Closing, closing_ is set and title_ is null, so a tick queued before the timer stopped
  // draws nothing.
  if (closing_ || title_.isNull()) return;
  t_ += 3;
  // The angle grows by 0.06 a tick, one full sway in about 105 ticks; c and s lie in -20..20,
  // truncated toward zero, e.g. the first tick (t_ 3) gives c 19 and s 1.
  const int c = static_cast<int>(std::trunc(20 * std::cos(0.02 * t_)));
  const int s = static_cast<int>(std::trunc(20 * std::sin(0.02 * t_)));
  // The source moves by (c, s) from (40, 60) and its size grows by c, so scaling it into the fixed
  // frame zooms as well as pans; e.g. c 19, s 1 gives (59, 61, 200, 56).
  const QRect source(40 + c, 60 + s, kAnimationSize.width() + c, kAnimationSize.height() + c);
  QPixmap frame(kAnimationSize);
  QPainter p(&frame);
  p.drawImage(QRect(QPoint(0, 0), kAnimationSize), title_, source);
  p.end();
  animation_->setPixmap(frame);
  ++ticks_;
}

void AboutBox::ViewStatistics() {
  QMessageBox::information(this, windowTitle(),
                           LaunchStatistics(context_.launchCount, context_.tr));
}

void AboutBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!context_.backdrop.isNull())
    p.drawImage(rect(), context_.backdrop);
  else
    p.fillRect(rect(), QColor(90, 60, 130));
}

void AboutBox::Closing() {
  // No frame is drawn once closing has begun, even if a tick is already on its way.
  closing_ = true;
  timer_.stop();
  title_ = QImage();
}

void AboutBox::closeEvent(QCloseEvent* event) {
  Closing();
  QDialog::closeEvent(event);
}

// accept and reject end here without passing through closeEvent, so this covers the button and
// Escape paths.
void AboutBox::done(int result) {
  Closing();
  QDialog::done(result);
}

}  // namespace vemori
