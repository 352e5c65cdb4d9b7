// Translating a window by the object names of its controls.
#include "shell/ui/translator.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMetaProperty>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <vector>

#include "language/language_file.h"

namespace vemori {

namespace {

// Language files may name a few controls by the names their first designs gave them.
QString KnownAlias(const QString& name) {
  static const std::pair<const char*, const char*> kAliases[] = {
      {"file1", "Game1"},
      {"tilesleftpanel", "TilesCaption"},
      {"movesleftpanel", "MovesCaption"},
      {"timepanel", "TimeCaption"},
      {"statuspanel", "StatusCaption"},
      {"label7", "Description"},
  };
  // Aliases match in lower case, so "Label7" and "LABEL7" both lead to "Description".
  const QString folded = name.toLower();
  for (const auto& [alias, real] : kAliases)
    if (folded == QLatin1String(alias)) return QString::fromLatin1(real);
  return {};
}

QObject* FindByName(QObject* root, const QString& name) {
  // Depth first in the order the window was built, so a menu is found before an entry of a
  // later menu that happens to share its name.
  for (QObject* child : root->children()) {
    // A skipped object hides everything it holds as well, because the search does not descend into
    // it.
    if (child->property("languageSkip").toBool()) continue;
    if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
    if (QObject* found = FindByName(child, name)) return found;
  }
  return nullptr;
}

// A tab page is held by the QStackedWidget inside its QTabWidget, so the tabs are found two
// parents up. Any other widget answers null.
QTabWidget* TabsHolding(QWidget* page) {
  auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
  return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

// "Vemori . Help1 . Caption" becomes {"Vemori", "Help1", "Caption"}. Each piece is trimmed, and
// empty pieces are kept.
std::vector<QString> SplitPath(std::string_view path) {
  std::vector<QString> pieces;
  for (const QString& piece :
       QString::fromUtf8(path.data(), static_cast<int>(path.size())).split('.'))
    pieces.push_back(piece.trimmed());
  return pieces;
}

}  // namespace

QObject* FindComponent(QObject* root, const QString& name) {
  if (!root || name.isEmpty()) return nullptr;
  // The name as written is tried first. The alias is searched only when nothing under `root`
  // carries that name.
  if (QObject* found = FindByName(root, name)) return found;
  const QString alias = KnownAlias(name);
  return alias.isEmpty() ? nullptr : FindByName(root, alias);
}

// Menus, buttons, labels and group boxes are widgets too, so they must be tested before the
// general widget case. That case gives a caption only to tab pages and windows.
QString CaptionOf(const QObject* object) {
  if (auto* a = qobject_cast<const QAction*>(object))
    return a->isSeparator() ? QString() : a->text();
  if (auto* m = qobject_cast<const QMenu*>(object)) return m->title();
  if (auto* b = qobject_cast<const QAbstractButton*>(object)) return b->text();
  if (auto* l = qobject_cast<const QLabel*>(object)) return l->text();
  if (auto* g = qobject_cast<const QGroupBox*>(object)) return g->title();
  if (auto* w = qobject_cast<const QWidget*>(object)) {
    if (QTabWidget* tabs = TabsHolding(const_cast<QWidget*>(w))) {
      return tabs->tabText(tabs->indexOf(const_cast<QWidget*>(w)));
    }
    if (w->isWindow()) return w->windowTitle();
  }
  return {};
}

QString HintOf(const QObject* object) {
  if (auto* a = qobject_cast<const QAction*>(object)) return a->statusTip();
  if (auto* w = qobject_cast<const QWidget*>(object)) return w->toolTip();
  return {};
}

bool SetTextProperty(QObject* object, std::string_view property, const QString& value) {
  const std::string name = FoldName(property);
  if (name == "caption") {
    if (auto* a = qobject_cast<QAction*>(object)) {
      a->setText(value);
    } else if (auto* m = qobject_cast<QMenu*>(object)) {
      m->setTitle(value);
    } else if (auto* b = qobject_cast<QAbstractButton*>(object)) {
      b->setText(value);
    } else if (auto* l = qobject_cast<QLabel*>(object)) {
      l->setText(value);
    } else if (auto* g = qobject_cast<QGroupBox*>(object)) {
      g->setTitle(value);
    } else if (auto* w = qobject_cast<QWidget*>(object)) {
      // Any widget that is not a tab page takes the value as its window title, whether or not it
      // is a window.
      if (QTabWidget* tabs = TabsHolding(w))
        tabs->setTabText(tabs->indexOf(w), value);
      else
        w->setWindowTitle(value);
    } else {
      return false;
    }
    return true;
  }
  if (name == "hint") {
    if (auto* a = qobject_cast<QAction*>(object)) {
      // An action's hint becomes both its tooltip and its status tip; HintOf reads the status tip
      // back.
      a->setToolTip(value);
      a->setStatusTip(value);
    } else if (auto* w = qobject_cast<QWidget*>(object)) {
      w->setToolTip(value);
    } else {
      return false;
    }
    // Controls that show their hint elsewhere (the welcome pictures) keep it here.
    if (object->property("hint").isValid()) object->setProperty("hint", value);
    return true;
  }
  // Any other text property the object declares.
  const QMetaObject* meta = object->metaObject();
  for (int i = 0; i < meta->propertyCount(); ++i) {
    const QMetaProperty p = meta->property(i);
    if (FoldName(p.name()) != name) continue;
    // The first property whose folded name matches decides the answer: one that is not a string or
    // not writable gives false without looking further.
    if (p.metaType().id() != QMetaType::QString || !p.isWritable()) return false;
    return p.write(object, value);
  }
  return false;
}

int TranslateWindow(QObject* form, std::string_view formName, const LanguageFile& file) {
  if (!form) return 0;
  const QString formFolded =
      QString::fromUtf8(formName.data(), static_cast<int>(formName.size())).trimmed();
  int applied = 0;
  for (const auto& [path, value] : file.Entries("Translations")) {
    // An empty value leaves the control's current text in place.
    if (value.empty()) continue;
    const std::vector<QString> pieces = SplitPath(path);
    // At least Form.Component.Property is needed, so a two-piece path such as "Vemori.Caption"
    // never reaches the form itself.
    if (pieces.size() < 3 || pieces.front().compare(formFolded, Qt::CaseInsensitive) != 0) continue;
    QObject* target = form;
    // Each middle piece is searched within the object the previous piece found. For
    // "Vemori.Help1.Contents1.Caption", Help1 is found anywhere under the window, then Contents1
    // anywhere under Help1.
    for (std::size_t i = 1; target && i + 1 < pieces.size(); ++i)
      target = FindComponent(target, pieces[i]);
    if (!target || target == form) continue;
    if (SetTextProperty(target, pieces.back().toStdString(), QString::fromStdString(value)))
      ++applied;
  }
  // Counts only the entries whose property was actually set.
  return applied;
}

}  // namespace vemori
