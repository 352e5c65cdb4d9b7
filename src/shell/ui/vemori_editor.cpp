// The main window's share of the layout chooser and the layout editor: the Layout menu's first
// entries, the toolbar's and the right-click menu's "Layout", the editor menu and the editor
// panel that stand in for the main menu and the toolbar while a layout is edited.
#include <QAction>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "chooser/layout_chooser.h"
#include "chooser/ui/choose_layout.h"
#include "editor/ui/editor_panel.h"
#include "presentation/layout_preview.h"
#include "settings/favourites.h"
#include "settings/file_error.h"
#include "settings/hall_of_fame_file.h"
#include "shell/ui/titled_menu.h"
#include "shell/ui/vemori_window.h"
#include "shell/ui/window_parts.h"

namespace vemori {

using enum ScreenMode;

void TVemori::BuildLayoutCommands() {
  miniTile_ = MiniTile(QImage(":/pictures/mini_tile.png"));

  // The Layout menu: "Select Layout", "Create Layout", "Edit Layout", then the layouts.
  AddCommand(layoutMenu_, "SelectLayout1", "Select Layout", {}, [this] { SelectLayout1Click(); });
  AddCommand(layoutMenu_, "CreateLayout1", "Create Layout", {}, [this] { CreateLayout1Click(); });
  AddCommand(layoutMenu_, "Editlayout1", "Edit Layout", {}, [this] { Editlayout1Click(); });
  layoutMenu_->addSeparator();

  // The right-click menu's "Layout" stands before "Restart".
  QAction* popupLayout = AddCommand(nullptr, "PopupLayout", "Layout", {}, [this] { SelectLayout1Click(); });
  popup_->insertAction(action("PopupRestart"), popupLayout);

  // The toolbar's "Layout" stands before "Help" (or "Hall").
  auto* b = new QToolButton(tools_);
  b->setObjectName("LayoutButton");
  b->setText(Tr("Layout"));
  b->setToolTip(Tr("Choose new layout"));
  b->setIcon(QIcon(":/icons/layout.png"));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setProperty("navy", false);
  connect(b, &QToolButton::clicked, this, [this] { Run([this] { SelectLayout1Click(); }); });
  QToolButton* next = toolButton("Help") ? toolButton("Help") : toolButton("Hall");
  QAction* before = nullptr;
  for (QAction* a : tools_->actions())
    if (next && tools_->widgetForAction(a) == next) before = a;
  if (before)
    tools_->insertWidget(before, b);
  else
    tools_->addWidget(b);
  buttons_["Layout"] = b;

  // The editor menu, shown in place of the main menu while editing.
  editorMenu_ = new QMenuBar(menuHolder_);
  editorMenu_->setObjectName("EditorMenu");
  editorMenu_->setNativeMenuBar(false);
  menuHolder_->layout()->addWidget(editorMenu_);
  editorMenu_->hide();
  auto* exit = new TitledMenu(Tr("Exit"), editorMenu_);
  exit->setObjectName("Exit2");
  editorMenu_->addMenu(exit);
  editorActions_ = {
      AddCommand(exit, "Saveandexit1", "Save", {}, [this] { SaveandexitClick(EditorSave::Save); }),
      AddCommand(exit, "Saveas1", "Save as...", {}, [this] { SaveandexitClick(EditorSave::SaveAs); }),
      AddCommand(exit, "Tryit1", "Try it", {}, [this] { SaveandexitClick(EditorSave::TryIt); }),
  };
  exit->addSeparator();
  editorActions_.push_back(AddCommand(exit, "Cancel2", "Exit", {}, [this] { Cancel2Click(); }));
  auto* move = new TitledMenu(Tr("Move Board"), editorMenu_);
  move->setObjectName("MoveBoard1");
  editorMenu_->addMenu(move);
  const struct {
    const char* name;
    const char* caption;
    const char* key;
    MoveDirection d;
  } moves[] = {
      {"Movetoleft1", "Move to left <", "Ctrl+S", MoveDirection::Left},
      {"Movetoright1", "Move to right >", "Ctrl+D", MoveDirection::Right},
      {"Movetotop1", "Move to top /\\", "Ctrl+E", MoveDirection::Up},
      {"Movetobottom1", "Move to bottom \\/", "Ctrl+X", MoveDirection::Down},
  };
  for (const auto& m : moves) {
    const MoveDirection d = m.d;
    editorActions_.push_back(
        AddCommand(move, m.name, m.caption, QKeySequence(m.key), [this, d] { MoveBoardClick(d); }));
  }
  // Outside the editor its shortcuts belong to the main menu ("Save Game", "&Stop").
  for (QAction* a : editorActions_) a->setEnabled(false);

  // The editor panel, shown in place of the toolbar while editing.
  editorBar_ = new QToolBar(this);
  editorBar_->setObjectName("EditorBar");
  editorBar_->setMovable(false);
  editorBar_->setFloatable(false);
  editorBar_->setContextMenuPolicy(Qt::PreventContextMenu);
  editorPanel_ = new EditorPanel(editorBar_, [this](const char* s) { return Tr(s); });
  editorBar_->addWidget(editorPanel_);
  addToolBar(Qt::TopToolBarArea, editorBar_);
  editorBar_->hide();
}

// ---- The layout editor ---------------------------------------------------------------------

void TVemori::CreateLayout1Click() { OpenLayoutEditor(false); }

void TVemori::Editlayout1Click() { OpenLayoutEditor(true); }

void TVemori::OpenLayoutEditor(bool editCurrent) {
  if (engine_.mode == smEditor || engine_.mode == smClosing) return;
  // Only the editor's commands answer while it is open; the rest come back afterwards.
  disabledWhileEditing_.clear();
  for (auto& [name, a] : actions_) {
    if (!a->isEnabled() || std::find(editorActions_.begin(), editorActions_.end(), a) != editorActions_.end())
      continue;
    a->setEnabled(false);
    disabledWhileEditing_.push_back(a);
  }
  for (QAction* a : editorActions_) a->setEnabled(true);
  menuBar_->hide();
  for (QAction* a : editorMenu_->actions())
    if (auto* m = qobject_cast<TitledMenu*>(a->menu())) m->SetStripShown(engine_.opt.CoolMenu);
  editorMenu_->show();
  tools_->hide();
  editorBar_->show();
  marks_.editorCursor = {};
  if (engine_.mode == smPaused) engine_.ResetPauseCaptions();
  OpenEditor(engine_, editCurrent);
  if (QAction* save = action("Saveandexit1")) save->setEnabled(engine_.editor.canSaveInPlace);
  editorPanel_->SetLayoutName(QString::fromStdString(engine_.layouts.title));
  setFocus();
  RefreshEditorCounters();
  ShowHallPanel();
}

void TVemori::CloseLayoutEditor() {
  marks_.editorCursor = {};
  editorBar_->hide();
  editorMenu_->hide();
  menuBar_->show();
  tools_->setVisible(engine_.opt.ShowToolbar);
  for (QAction* a : editorActions_) a->setEnabled(false);
  for (QAction* a : disabledWhileEditing_) a->setEnabled(true);
  disabledWhileEditing_.clear();
  UpdateChecks();
}

void TVemori::RefreshEditorCounters() { editorPanel_->SetCounters(CountEditor(engine_)); }

void TVemori::EditorMouseUp(MouseButton button, QPoint p) {
  // Back on the board, the keys move the board again rather than edit the name.
  if (editorPanel_->nameField()->hasFocus()) setFocus();
  if (!EditorClick(engine_, button, p.x(), p.y())) return;
  RefreshEditorCounters();
  // Where the next tile would go may have changed under the pointer.
  ApplyEditorCursor(BoardHover(engine_, hover_, marks_, p.x(), p.y()));
}

void TVemori::ApplyEditorCursor(const HoverOutcome& o) {
  if (!o.editorCursorChanged || engine_.mode != smEditor) return;
  const CellPos old = marks_.editorCursor;
  marks_.editorCursor = o.newCursor;
  for (const CellPos& cell : {old, o.newCursor})
    if (!cell.IsNone()) playArea_->update(renderer_->ComposeAroundEditorCursor(engine_, cell, marks_));
}

void TVemori::MoveBoardClick(MoveDirection d) {
  if (engine_.mode != smEditor) return;
  marks_.editorCursor = {};
  if (MoveLayout(engine_, d)) RefreshEditorCounters();
  engine_.FullRedraw();
}

void TVemori::SaveandexitClick(EditorSave kind) {
  if (engine_.mode != smEditor) return;
  if (SaveEditedLayout(engine_, kind, editorPanel_->layoutName().toStdString()) != SaveOutcome::Saved)
    return;
  // A new layout gets its Layout-menu entry and its Hall of Fame lines.
  const int count = static_cast<int>(engine_.layouts.names.size());
  for (int index = static_cast<int>(layoutItems_.size()) + 1; index <= count; ++index) {
    AddLayoutItem(index);
    if (index <= kMaxLayoutColumns)
      ReadLayoutHallOfFame(hallIni_, engine_.hall, index, engine_.layouts.names[index - 1]);
  }
  CloseLayoutEditor();
  ShowLayouts();
  PlaySavedLayout(engine_);
  UpdateChecks();
  ShowHallPanel();
}

void TVemori::Cancel2Click() {
  if (engine_.mode != smEditor) return;
  CloseLayoutEditor();
  try {
    ExitEditor(engine_);
  } catch (...) {
    UpdateChecks();
    ShowLayouts();
    throw;
  }
  UpdateChecks();
  ShowLayouts();
  ShowHallPanel();
}

void TVemori::AddLayoutItem(int index) {
  QAction* a = AddCommand(layoutMenu_, "Layout" + std::to_string(index), "", {},
                          [this, index] { LoadlayoutClick(index); });
  a->setText(QString::fromStdString(engine_.layouts.names[static_cast<std::size_t>(index - 1)]));
  a->setCheckable(true);
  layoutItems_.push_back(a);
}

// ---- The layout chooser --------------------------------------------------------------------

void TVemori::SelectLayout1Click() {
  if (engine_.mode == smEditor || engine_.mode == smClosing) return;
  CheckPause();
  ChooserSetup setup;
  setup.layoutsFolder = folder_ / "Layouts";
  setup.layouts = engine_.layouts.names;
  setup.favourites = favourites_;
  setup.previewBack = engine_.opt.PreviewBack;
  setup.background = scenery_.background.image();
  setup.miniTile = miniTile_;
  setup.playingArea = PlayingAreaOnScreen();
  setup.tr = [this](const char* s) { return Tr(s); };
  setup.error = [this](const std::string& text) { ErrorMessage(text); };
  TChooseLayout dialog(this, setup);
  if (answerChooser)
    answerChooser(dialog);
  else
    dialog.exec();

  // Whatever the answer, the favourites are written and the Layout menu follows them.
  engine_.opt.PreviewBack = dialog.previewBack();
  favourites_ = dialog.favourites();
  try {
    SaveFavourites(folder_ / kFavouritesFile, favourites_);
  } catch (const FileError& e) {
    ErrorMessage(e.what());
  }
  ShowLayouts();
  const int index = engine_.LayoutIndex(dialog.chosenName());
  switch (dialog.outcome()) {
    case TChooseLayout::Outcome::Play:
      if (index > 0) LoadlayoutClick(index);
      break;
    case TChooseLayout::Outcome::Edit:
      if (index > 0) {
        LoadlayoutClick(index);
        if (engine_.layouts.checked == index) OpenLayoutEditor(true);
      }
      break;
    case TChooseLayout::Outcome::NewLayout:
      OpenLayoutEditor(false);
      break;
    case TChooseLayout::Outcome::Cancel:
      break;
  }
  UnCheckPause();
  ShowLayouts();
}

}  // namespace vemori
