// The layout chooser and the extended chooser.
#include "chooser/ui/choose_layout.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "presentation/layout_preview.h"
#include "settings/file_error.h"

namespace vemori {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Miniatures of the extended chooser: three across, each 202 pixels right of the previous (so
// neighbours overlap by 4 pixels) and 138 below.
constexpr int kGridStepX = 202;
constexpr int kGridColumns = 3;

// Names ending in ".shp" (any letter case, and longer than the extension alone) are kept as they
// are; any other name gets ".lay" appended, so "Dragon" becomes layoutsFolder/"Dragon.lay" while
// "Turtle.shp" stays "Turtle.shp".
std::filesystem::path LayoutFile(const ChooserSetup& s, const std::string& name) {
  const bool shape = name.size() > 4 && QString::fromStdString(name).endsWith(".shp", Qt::CaseInsensitive);
  return s.layoutsFolder / (shape ? name : name + ".lay");
}

}  // namespace

// The size is fixed to the contents before centring, so the sums use the final size. For example,
// an area at left 100 and 800 wide with a dialog 400 wide puts the dialog at x = 300. An empty
// area leaves the dialog where Qt places it.
void CentreDialog(QDialog& dialog, const QRect& area) {
  dialog.adjustSize();
  if (area.isEmpty()) return;
  dialog.move(area.left() + (area.width() - dialog.width()) / 2,
              area.top() + (area.height() - dialog.height()) / 2);
}

// ---- NameList ------------------------------------------------------------------------------

NameList::NameList(QWidget* parent) : QListWidget(parent) {
  // Tracking makes mouseMoveEvent arrive without a button held, which the focus-on-hover rule
  // needs.
  setMouseTracking(true);
  setDragEnabled(true);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  // The drop only reports the name to a callback, so the dragged item always stays in its source
  // list.
  setDefaultDropAction(Qt::CopyAction);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

// Drops are enabled only here, and only from `source`; a second call replaces the source and the
// callback.
void NameList::AcceptFrom(NameList* source, std::function<void(const QString&)> dropped) {
  source_ = source;
  dropped_ = std::move(dropped);
  setAcceptDrops(true);
}

// Drags from any other widget, this list itself included, are refused, so a list cannot reorder
// its own items.
void NameList::dragEnterEvent(QDragEnterEvent* event) {
  if (source_ && event->source() == source_)
    event->acceptProposedAction();
  else
    event->ignore();
}

void NameList::dragMoveEvent(QDragMoveEvent* event) {
  if (!source_ || event->source() != source_) {
    event->ignore();
    return;
  }
  // The item under the pointer is marked while dragging.
  if (QListWidgetItem* item = itemAt(event->position().toPoint())) {
    // Moving the highlight emits no signals of this list while dragging; for the layout list this
    // keeps currentTextChanged from previewing every name the pointer passes over.
    const QSignalBlocker quiet(this);
    setCurrentItem(item);
  }
  event->acceptProposedAction();
}

void NameList::dropEvent(QDropEvent* event) {
  // The dropped name is the source's current item, not the drag's data; with no current item the
  // drop is refused.
  if (!source_ || event->source() != source_ || !source_->currentItem()) {
    event->ignore();
    return;
  }
  const QString name = source_->currentItem()->text();
  // The copy action is forced so that Qt's move handling never takes the item out of the source
  // list.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  if (dropped_) dropped_(name);
}

void NameList::mouseMoveEvent(QMouseEvent* event) {
  if (!hasFocus()) setFocus();
  QListWidget::mouseMoveEvent(event);
}

// ---- The extended chooser ------------------------------------------------------------------

PreviewGrid::PreviewGrid(QWidget* parent, const ChooserSetup& setup, const QImage& background)
    : QWidget(parent), setup_(setup), background_(background) {
  // paintEvent fills every dirty rectangle itself, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The size is computed once from the layout count, and setup_ is held by reference, so the setup
  // passed in must outlive the grid.
  setFixedSize(sizeHint());
}

QSize PreviewGrid::sizeHint() const {
  const int n = static_cast<int>(setup_.layouts.size());
  // Seven layouts give (7 - 1) / 3 + 1 = 3 rows; with none there is still one empty row.
  const int rows = n > 0 ? (n - 1) / kGridColumns + 1 : 1;
  return {(kGridColumns - 1) * kGridStepX + kPreviewSize.width(), rows * kPreviewSize.height()};
}

// The column is clamped to the last one, so a point in an overlap is given to the later miniature:
// x = 203 falls in column 1.
int PreviewGrid::IndexAt(QPoint p) const {
  if (p.x() < 0 || p.y() < 0) return -1;
  const int column = std::min(kGridColumns - 1, p.x() / kGridStepX);
  const int row = p.y() / kPreviewSize.height();
  // This catches points right of the miniature in the clamped column, beyond the grid's last
  // picture.
  if (p.x() >= column * kGridStepX + kPreviewSize.width()) return -1;
  const int index = row * kGridColumns + column;
  // Points in the empty cells of a partial last row, or below the grid, give -1.
  return index < static_cast<int>(setup_.layouts.size()) ? index : -1;
}

// Each miniature is read and drawn on first use and kept for the grid's life; the returned
// reference stays valid because map entries never move.
const QImage& PreviewGrid::Picture(int index) {
  auto it = cache_.find(index);
  if (it != cache_.end()) return it->second;
  LayoutPreview preview;
  try {
    ReadLayoutPreview(LayoutFile(setup_, setup_.layouts[static_cast<std::size_t>(index)]), preview);
  } catch (const FileError&) {
    // A file that cannot be read shows an empty miniature here; the chooser's own preview names
    // the fault when the layout is selected.
  }
  // The assignment stores the image and returns a reference to the stored copy.
  return cache_[index] = DrawLayoutPreview(preview.cells, background_, setup_.miniTile);
}

void PreviewGrid::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect dirty = event->rect();
  p.fillRect(dirty, Qt::black);
  const int n = static_cast<int>(setup_.layouts.size());
  const int h = kPreviewSize.height();
  // dirty.bottom() is the last pixel row inside the rectangle, so lastRow is the last row that
  // rectangle touches.
  const int firstRow = std::max(0, dirty.top() / h);
  const int lastRow = dirty.bottom() / h;
  // Only the miniatures in view are read and drawn; each is kept once drawn.
  for (int row = firstRow; row <= lastRow; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      const int index = row * kGridColumns + column;
      // The break ends the last, partial row; later rows give still larger indexes.
      if (index >= n) break;
      const QRect r(QPoint(column * kGridStepX, row * h), kPreviewSize);
      // Miniatures outside the dirty rectangle are neither read nor drawn.
      if (r.intersects(dirty)) p.drawImage(r.topLeft(), Picture(index));
    }
}

void PreviewGrid::mouseReleaseEvent(QMouseEvent* event) {
  const int index = IndexAt(event->position().toPoint());
  // Only a left-button release over a miniature counts, and only when a callback is set.
  if (index >= 0 && event->button() == Qt::LeftButton && clicked) clicked(index);
}

TExtendedChoose::TExtendedChoose(QWidget* parent, const ChooserSetup& setup, const QImage& background)
    : QDialog(parent) {
  setObjectName("ExtendedChoose");
  setWindowTitle(setup.tr("Choose a new layout..."));
  if (parent) setFont(parent->window()->font());
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(setup.tr("Choose a Layout"), this);
  title->setObjectName("Label1");
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("ScrollBox1");
  scroll->setBackgroundRole(QPalette::Dark);
  scroll->setStyleSheet("QScrollArea { background: black; }");
  grid_ = new PreviewGrid(scroll, setup, background);
  // A click chooses that layout and closes the dialog with Chosen.
  grid_->clicked = [this](int index) { Choose(index); };
  scroll->setWidget(grid_);
  // The width leaves room for the vertical scroll bar plus 4 pixels of frame, so no horizontal
  // scroll bar is needed.
  scroll->setFixedWidth(grid_->width() + scroll->verticalScrollBar()->sizeHint().width() + 4);
  // At least three rows show, or the whole grid when it has fewer.
  scroll->setMinimumHeight(std::min(grid_->height(), 3 * kPreviewSize.height()) + 4);
  layout->addWidget(scroll, 1);
  auto* buttons = new QHBoxLayout();
  auto* reduce = new QPushButton(setup.tr("<< Reduce"), this);
  reduce->setObjectName("BitBtn1");
  reduce->setFont(bold);
  // Reduce is the default button, so Enter returns to the small chooser.
  reduce->setDefault(true);
  auto* cancel = new QPushButton(setup.tr("Cancel"), this);
  cancel->setObjectName("BitBtn2");
  buttons->addWidget(reduce);
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // exec() returns 2 here, which the caller tells apart from Accepted and Rejected.
  connect(reduce, &QPushButton::clicked, this, [this] { done(Reduce); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(Cancel); });
}

void TExtendedChoose::Choose(int index) {
  // The index is stored before done(), so the caller can read it once exec() returns.
  chosen_ = index;
  done(Chosen);
}

// ---- The chooser ---------------------------------------------------------------------------

TChooseLayout::TChooseLayout(QWidget* parent, ChooserSetup setup)
    : QDialog(parent), setup_(std::move(setup)) {
  setObjectName("ChooseLayout");
  const auto& tr = setup_.tr;
  setWindowTitle(tr("Choose a new layout..."));
  favourites_ = SortedNames(setup_.favourites);
  // Sorting puts repeats next to each other; std::unique then drops the exact repeats.
  favourites_.erase(std::unique(favourites_.begin(), favourites_.end()), favourites_.end());

  auto* top = new QHBoxLayout(this);
  auto* left = new QVBoxLayout();
  layoutList_ = new NameList(this);
  layoutList_->setObjectName("LayoutList");
  // The list shows sorted names, so its rows need not follow setup_.layouts; Expand rebuilds the
  // order from the list.
  for (const std::string& name : SortedNames(setup_.layouts)) layoutList_->addItem(Q(name));
  left->addWidget(layoutList_, 3);
  auto* faveCaption = new QLabel(tr("<< Favorite Layouts"), this);
  faveCaption->setObjectName("Label4");
  left->addWidget(faveCaption);
  faveList_ = new NameList(this);
  faveList_->setObjectName("FaveLayouts");
  left->addWidget(faveList_, 2);
  top->addLayout(left, 1);

  auto* right = new QVBoxLayout();
  pictureBox_ = new QLabel(this);
  pictureBox_->setObjectName("Image1");
  pictureBox_->setFixedSize(kPreviewSize);
  right->addWidget(pictureBox_);
  auto* facts = new QGridLayout();
  // Each fact is a translated caption beside a bold value label named after the caption; the value
  // label is returned for later updates.
  auto addFact = [&](int row, const char* name, const char* caption) {
    auto* l = new QLabel(tr(caption), this);
    l->setObjectName(name);
    facts->addWidget(l, row, 0);
    auto* v = new QLabel(this);
    v->setObjectName(QString(name) + "Value");
    QFont f = v->font();
    f.setBold(true);
    v->setFont(f);
    facts->addWidget(v, row, 1);
    return v;
  };
  tiles_ = addFact(0, "Label1", "Nb. of Tiles :");
  freeTiles_ = addFact(1, "Label2", "Free Tiles :");
  fullName_ = addFact(2, "Label3", "Full Name :");
  fullName_->setWordWrap(true);
  fullName_->setMinimumWidth(kPreviewSize.width() - 70);
  right->addLayout(facts);
  checkBox_ = new QCheckBox(tr("Preview with current background"), this);
  checkBox_->setObjectName("CheckBox1");
  checkBox_->setChecked(setup_.previewBack);
  right->addWidget(checkBox_);
  auto* play = new QPushButton(tr("Play this layout"), this);
  play->setObjectName("BitBtn1");
  play->setDefault(true);
  auto* cancel = new QPushButton(tr("Cancel"), this);
  cancel->setObjectName("BitBtn2");
  auto* edit = new QPushButton(tr("Edit"), this);
  edit->setObjectName("BitBtn3");
  auto* create = new QPushButton(tr("New Layout"), this);
  create->setObjectName("BitBtn4");
  auto* expand = new QPushButton(tr("Expand >>"), this);
  expand->setObjectName("BitBtn5");
  auto* buttons = new QGridLayout();
  buttons->addWidget(play, 0, 0);
  buttons->addWidget(cancel, 0, 1);
  buttons->addWidget(edit, 1, 0);
  buttons->addWidget(create, 1, 1);
  buttons->addWidget(expand, 2, 0, 1, 2);
  right->addLayout(buttons);
  auto* help = new QLabel(tr("This is the list of layouts which appear in the Layouts menu. You "
                             "can add layouts by dragging them from the top listbox and dropping "
                             "them on the bottom listbox. Delete the layouts by doing the other "
                             "way around..."),
                          this);
  help->setObjectName("Label5");
  help->setWordWrap(true);
  help->setMaximumWidth(kPreviewSize.width() + 20);
  right->addWidget(help);
  right->addStretch(1);
  top->addLayout(right);

  FillFavourites();
  // Each list accepts drags only from the other: a drop on the favourites adds a name, and a drop
  // on the layout list removes it.
  faveList_->AcceptFrom(layoutList_, [this](const QString& name) { DropOnFavourites(name); });
  layoutList_->AcceptFrom(faveList_, [this](const QString& name) { DropOnLayouts(name); });

  // The background is ready before the first preview, which is drawn from setup_.background or not
  // according to the box.
  background_ = PreviewBackground(setup_.background, setup_.previewBack);
  connect(layoutList_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
    // The text is empty when the list has no current item; nothing is read then.
    if (!name.isEmpty()) Preview(name);
  });
  connect(layoutList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { PlayLayout(item->text()); });
  connect(faveList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { SelectLayout(item->text()); });
  connect(faveList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    SelectLayout(item->text());
    // The layout is played only when SelectLayout found the favourite in the layout list.
    if (layoutList_->currentItem() && layoutList_->currentItem()->text() == item->text())
      PlayLayout(item->text());
  });
  connect(checkBox_, &QCheckBox::toggled, this, [this](bool on) {
    // The preview is redrawn from the layout already read; the file is not read again.
    background_ = PreviewBackground(setup_.background, on);
    RedrawPreview();
  });
  connect(play, &QPushButton::clicked, this, [this] {
    if (QListWidgetItem* item = layoutList_->currentItem()) PlayLayout(item->text());
  });
  connect(cancel, &QPushButton::clicked, this, [this] { Finish(Outcome::Cancel); });
  connect(edit, &QPushButton::clicked, this, [this] {
    if (QListWidgetItem* item = layoutList_->currentItem()) {
      // Edit does nothing without a selected layout.
      chosen_ = item->text().toStdString();
      Finish(Outcome::Edit);
    }
  });
  connect(create, &QPushButton::clicked, this, [this] { Finish(Outcome::NewLayout); });
  connect(expand, &QPushButton::clicked, this, [this] { Expand(); });

  // Selecting row 0 emits currentTextChanged, which previews it; an empty list still gets its
  // facts and an empty picture from the default preview_.
  if (layoutList_->count() > 0) layoutList_->setCurrentRow(0);
  else RedrawPreview();
  CentreDialog(*this, setup_.playingArea);
}

bool TChooseLayout::previewBack() const { return checkBox_->isChecked(); }

// On FileError preview_ has been emptied, so the redraw shows an empty layout; the title is then
// cleared and the error goes to the error box when one is set.
void TChooseLayout::Preview(const QString& name) {
  try {
    ReadLayoutPreview(LayoutFile(setup_, name.toStdString()), preview_);
  } catch (const FileError& e) {
    // The preview shows nothing of the damaged file; the chooser stays usable.
    RedrawPreview();
    fullName_->setText(QString());
    if (setup_.error) setup_.error(e.what());
    return;
  }
  RedrawPreview();
}

void TChooseLayout::RedrawPreview() {
  picture_ = DrawLayoutPreview(preview_.cells, background_, setup_.miniTile);
  pictureBox_->setPixmap(QPixmap::fromImage(picture_));
  tiles_->setText(QString::number(preview_.tiles));
  freeTiles_->setText(QString::number(preview_.freeTiles));
  fullName_->setText(Q(preview_.title));
}

void TChooseLayout::SelectLayout(const QString& name) {
  const auto found = layoutList_->findItems(name, Qt::MatchExactly);
  if (found.isEmpty()) return;
  // setCurrentItem on the item that is already current emits no change signal, so the preview is
  // called directly; otherwise the signal calls it.
  if (layoutList_->currentItem() == found.front())
    Preview(name);
  else
    layoutList_->setCurrentItem(found.front());
}

void TChooseLayout::PlayLayout(const QString& name) {
  // The selection comes first so that the preview and the list show the layout being played.
  SelectLayout(name);
  chosen_ = name.toStdString();
  Finish(Outcome::Play);
}

void TChooseLayout::FillFavourites() {
  faveList_->clear();
  // The whole list is rebuilt from favourites_, which stays sorted with each name once.
  for (const std::string& name : favourites_) faveList_->addItem(Q(name));
}

void TChooseLayout::DropOnFavourites(const QString& name) {
  AddFavourite(favourites_, name.toStdString());
  FillFavourites();
}

void TChooseLayout::DropOnLayouts(const QString& name) {
  RemoveFavourite(favourites_, name.toStdString());
  FillFavourites();
}

void TChooseLayout::Expand() {
  fullName_->setText(setup_.tr("PLEASE WAIT -- LOADING LAYOUTS"));
  // repaint() draws the waiting message at once, before the extended chooser is built and shown.
  repaint();
  // The extended chooser lists the layouts in the chooser's order.
  ChooserSetup grid = setup_;
  grid.layouts.clear();
  // The grid follows the list's rows, so extended.chosen() is a row index of layoutList_.
  for (int i = 0; i < layoutList_->count(); ++i) grid.layouts.push_back(layoutList_->item(i)->text().toStdString());
  // grid is declared before extended, so it outlives the dialog's PreviewGrid, which holds a
  // reference to it.
  TExtendedChoose extended(this, grid, background_);
  CentreDialog(extended, setup_.playingArea);
  fullName_->setText(QString());
  int result;
  // The hook is expected to close the dialog itself, through Choose() or done(); its result is
  // then read as exec() would return it.
  if (answerExtended) {
    answerExtended(extended);
    result = extended.result();
  } else {
    result = extended.exec();
  }
  if (result == TExtendedChoose::Chosen && extended.chosen() >= 0) {
    PlayLayout(layoutList_->item(extended.chosen())->text());
  } else if (result == TExtendedChoose::Cancel) {
    Finish(Outcome::Cancel);
  } else {
    // Reduce brings back this chooser, and the redraw puts back the title that the waiting message
    // replaced.
    RedrawPreview();
  }
}

void TChooseLayout::Finish(Outcome o) {
  // The outcome is stored before the dialog closes, so a caller reads it after exec() returns;
  // only Cancel rejects.
  outcome_ = o;
  if (o == Outcome::Cancel)
    reject();
  else
    accept();
}

}  // namespace vemori
