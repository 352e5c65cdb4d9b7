// The editor panel's controls.
#include "editor/ui/editor_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace vemori {

namespace {

// The captions are bold maroon Arial 10; the counters sit in sunken boxes.
QLabel* Caption(QWidget* parent, const char* name, const QString& text, const QString& hint) {
  // Each label is created with this panel as its Qt parent, which deletes it. The object name is
  // what the language files address, and a tooltip is set only for a non-empty hint, so "Layout
  // Name", which passes {}, has none.
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  QFont f("Arial");
  f.setPointSize(10);
  f.setBold(true);
  l->setFont(f);
  l->setStyleSheet("color: maroon;");
  if (!hint.isEmpty()) l->setToolTip(hint);
  return l;
}

// A counter shows "0" until the first SetCounters call; it is centred in a sunken box at least 40
// pixels wide.
QLabel* Counter(QWidget* parent, const char* name) {
  auto* l = new QLabel("0", parent);
  l->setObjectName(name);
  QFont f("Times New Roman");
  f.setPixelSize(15);
  f.setBold(true);
  l->setFont(f);
  l->setMinimumWidth(40);
  l->setAlignment(Qt::AlignCenter);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return l;
}

}  // namespace

EditorPanel::EditorPanel(QWidget* parent, const std::function<QString(const char*)>& tr)
    : QWidget(parent) {
  setObjectName("EditorPanel");
  // Passing `this` installs the row as the panel's own layout.
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 4, 8, 4);
  row->setSpacing(6);
  // Label3, Label30 and Label4 carry the names the language files address.
  const QString tilesHint = tr("You can have up to 144 tiles, or a multiple of 4");
  const QString freeHint = tr("You must have at least 2 free tiles to save the layout");
  const QString neededHint = tr("Number of tiles you need to add before you can save the layout");
  row->addWidget(Caption(this, "Label3", tr("Tiles"), tilesHint));
  tiles_ = Counter(this, "TilesCounter");
  row->addWidget(tiles_);
  row->addSpacing(12);
  row->addWidget(Caption(this, "Label30", tr("Free Tiles"), freeHint));
  free_ = Counter(this, "FreeTilesCounter");
  row->addWidget(free_);
  row->addSpacing(12);
  row->addWidget(Caption(this, "Label4", tr("Needed"), neededHint));
  needed_ = Counter(this, "NeededCounter");
  row->addWidget(needed_);
  row->addSpacing(24);
  row->addWidget(Caption(this, "LabelLayout", tr("Layout Name"), {}));
  name_ = new QLineEdit(this);
  name_->setObjectName("LayoutName");
  // The field accepts at most kTitleLength characters, the same 50-character limit
  // CleanLayoutTitle applies to the saved title.
  name_->setMaxLength(kTitleLength);
  name_->setMinimumWidth(260);
  // The field takes the keys only when clicked: Ctrl+D, Ctrl+E and Ctrl+X move the board.
  name_->setFocusPolicy(Qt::ClickFocus);
  // Stretch factor 1 gives the name field all spare width of the row; the captions and counters
  // keep their natural sizes.
  row->addWidget(name_, 1);
}

// Each value is written as decimal text; the test getters below read this text back.
void EditorPanel::SetCounters(const EditorCounters& c) {
  tiles_->setText(QString::number(c.tiles));
  free_->setText(QString::number(c.freeTiles));
  needed_->setText(QString::number(c.needed));
}

void EditorPanel::SetLayoutName(const QString& name) { name_->setText(name); }
// The text is returned exactly as typed; no cleaning of the title happens here.
QString EditorPanel::layoutName() const { return name_->text(); }
QString EditorPanel::tilesText() const { return tiles_->text(); }
QString EditorPanel::freeTilesText() const { return free_->text(); }
QString EditorPanel::neededText() const { return needed_->text(); }

}  // namespace vemori
