// Hashira's well and side panel, placed in the middle of the playing area.
#include "games/hashira/ui/hashira_view.h"

#include <QPainter>

#include "shell/engine.h"

namespace vemori {

namespace {

// The well and the panel share this height; Place centres the box vertically with it.
constexpr int kBoxHeight = 392;
constexpr int kPanelWidth = 97;
// Place centres this combined width horizontally in the playing area, with the panel to the right
// of the well.
constexpr int kBoardWidth = 295;  // the well and the panel side by side

// Fills %1 of `pattern` with first..first+count-1, so (":/pictures/digit%1.png", 0, 10) loads
// digit0 to digit9 in that order.
std::vector<QImage> LoadPictures(const QString& pattern, int first, int count) {
  std::vector<QImage> pictures;
  for (int i = first; i < first + count; ++i) pictures.emplace_back(pattern.arg(i));
  return pictures;
}

}  // namespace

HashiraBox::HashiraBox(QWidget* parent) : QWidget(parent) {
  setObjectName("HashiraBox");
  setFixedSize(kHashiraWellSize.width(), kBoxHeight);
  // StrongFocus lets the box take keyboard focus, which SetVisible gives it when the game is
  // shown.
  setFocusPolicy(Qt::StrongFocus);
}

void HashiraBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(QPoint(0, 0), picture_);
}

ColumnsPanel::ColumnsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("ColumnsPanel");
  setFixedSize(kPanelWidth, kBoxHeight);
  backdrop_ = QImage(":/pictures/violet.jpg");
  const QColor maroon(128, 0, 0), navy(0, 0, 128), purple(128, 0, 128);
  captions_[0] = {AddLabel("Label22", "Next", maroon, 12), "Next"};
  next_ = new QLabel(this);
  next_->setObjectName("NextPic");
  next_->setGeometry((kPanelWidth - kHashiraNextSize.width()) / 2, 36, kHashiraNextSize.width(),
                     kHashiraNextSize.height());
  captions_[1] = {AddLabel("Label23", "Score", navy, 160), "Score"};
  score_ = AddLabel("ColumnsScore", "0", navy, 182);
  captions_[2] = {AddLabel("Label24", "Tiles removed", purple, 230), "Tiles removed"};
  removed_ = AddLabel("BlocksRemoved", "0", purple, 252);
  captions_[3] = {AddLabel("Label25", "Level", maroon, 300), "Level"};
  level_ = AddLabel("Level", "1", maroon, 322);
}

QLabel* ColumnsPanel::AddLabel(const char* name, const QString& text, const QColor& colour,
                               int top) {
  auto* label = new QLabel(text, this);
  label->setObjectName(name);
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  // Only the y set here survives; Centre then changes x alone.
  label->move(0, top);
  Centre(label);
  return label;
}

void ColumnsPanel::Centre(QLabel* label) {
  // adjustSize comes first so that width() is that of the new text; without it the label would be
  // centred by its old width.
  label->adjustSize();
  label->move((width() - label->width()) / 2, label->y());
}

void ColumnsPanel::ShowTexts(int score, int removed, int level) {
  const int values[3] = {score, removed, level};
  QLabel* labels[3] = {score_, removed_, level_};
  for (int i = 0; i < 3; ++i) {
    // shown_ starts at -1, so the first call writes every counter; after that a label changes only
    // when its value does.
    if (values[i] == shown_[i]) continue;
    shown_[i] = values[i];
    labels[i]->setText(QString::number(values[i]));
    Centre(labels[i]);
  }
  // Captions change with the language: keep them centred too.
  for (auto& [label, text] : captions_) {
    // The text stored with each caption is the one it was last centred for; a translated caption
    // differs and is centred again.
    if (label->text() == text) continue;
    text = label->text();
    Centre(label);
  }
}

void ColumnsPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Without the backdrop picture the panel is filled with plain violet; otherwise the picture is
  // stretched over the whole panel.
  if (backdrop_.isNull())
    p.fillRect(rect(), QColor(96, 64, 128));
  else
    p.drawImage(rect(), backdrop_);
}

// Both widgets take `parent` as their own parent and stay hidden until SetVisible.
HashiraView::HashiraView(Engine& engine, QWidget* parent)
    : engine_(engine),
      picture_(LoadPictures(":/pictures/clicko%1.png", 1, hashira::kKinds),
               LoadPictures(":/pictures/digit%1.png", 0, 10)),
      box_(new HashiraBox(parent)),
      panel_(new ColumnsPanel(parent)) {
  box_->hide();
  panel_->hide();
}

void HashiraView::Place(const QRect& area) {
  // For example, an area 695 wide at left 0 puts the well at x = (695 - 295) / 2 = 200.
  const int left = area.left() + (area.width() - kBoardWidth) / 2;
  const int top = area.top() + (area.height() - kBoxHeight) / 2;
  box_->move(left, top);
  panel_->move(left + kHashiraWellSize.width(), top);
}

void HashiraView::SetVisible(bool visible) {
  box_->setVisible(visible);
  panel_->setVisible(visible);
  if (visible) box_->setFocus();
}

void HashiraView::Compose(QImage& playingArea) {
  // The playing area holds nothing but the background now.
  background_ = playingArea.convertToFormat(QImage::Format_RGB32);
  // The state's frame counter wraps at this width.
  engine_.hashira.backgroundWidth = background_.width();
  // Piece kinds are 0..5, so -1 never equals s.next and FastFrame redraws the next column.
  nextShown_ = {-1, -1, -1};
  FastFrame();
}

void HashiraView::FastFrame() {
  const HashiraState& s = engine_.hashira;
  const Options& opt = engine_.opt;
  // The well is drawn in full on every frame; only the next column is skipped when nothing
  // changed.
  picture_.DrawWell(box_->picture(), s, background_, {opt.AnimateHashira, opt.AnimateChain});
  box_->update(QRect(QPoint(0, 0), kHashiraWellSize));
  if (s.next != nextShown_ || opt.ShowNext != nextVisible_) DrawNext();
  // The removed count shown starts at 0 whatever the start level, since startRemoved is
  // subtracted.
  panel_->ShowTexts(engine_.clock.elapsedSeconds, s.removed - s.startRemoved, s.Level());
}

void HashiraView::DrawNext() {
  // Records what was drawn, for FastFrame's comparison.
  nextShown_ = engine_.hashira.next;
  nextVisible_ = engine_.opt.ShowNext;
  picture_.DrawNext(next_, nextShown_, nextVisible_);
  panel_->nextPicture()->setPixmap(QPixmap::fromImage(next_));
}

}  // namespace vemori
