// The main window's languages, help window and About box: the Language menu, the first-start
// choice, the translation at start and on every choice, and the help commands of the menus
// and the toolbar.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "help/about_box.h"
#include "help/help_window.h"
#include "settings/file_error.h"
#include "settings/preferences.h"
#include "shell/ui/language_chooser.h"
#include "shell/ui/translator.h"
#include "shell/ui/vemori_window.h"
#include "shell/ui/window_parts.h"

namespace vemori {

namespace {

// The main window's form name in language files.
constexpr std::string_view kFormName = "Vemori";

}  // namespace

// Returned by reference, so the first-start question can be replaced. By default it shows a modal
// LanguageChooser and answers the caption picked, or an empty string.
TVemori::LanguageQuestion& TVemori::FirstStartQuestion() {
  static LanguageQuestion question = [](const QStringList& captions, int checked) {
    LanguageChooser chooser(captions, checked);
    chooser.exec();
    return chooser.chosen();
  };
  return question;
}

QString TVemori::LanguageFileName() const {
  return QString::fromStdString(engine_.lang.File().string());
}

// Marking an object with "languageSkip" hides it from FindComponent, so translation cannot rename
// entries whose captions are file names.
void TVemori::SetUpLanguages() {
  // Entries named after files keep their names whatever a language file says.
  for (auto* list : {&backgroundItems_, &tilesetItems_, &layoutItems_, &musicItems_})
    for (QAction* a : *list) a->setProperty("languageSkip", true);
  // Nor are the values of the status bar.
  for (QLabel* value : {tilesLeftLine_, movesLeftLine_, timeLine_, statusText_})
    if (value) value->setProperty("languageSkip", true);
  QStringList captions;
  int checked = -1;
  for (QAction* a : languageMenu_->actions()) {
    // Language entries keep their captions too, because TranslateAtStart and LanguageClick turn a
    // caption into "<caption>.txt".
    a->setProperty("languageSkip", true);
    connect(a, &QAction::triggered, this, [this, a] { LanguageClick(a); });
    // Only the first checked entry becomes the preselected row.
    if (a->isChecked() && checked < 0) checked = static_cast<int>(captions.size());
    captions << a->text();
  }

  // "View Tileset" stands under "Load from disk" in the Tileset menu.
  if (tilesetMenu_ && tilesetDisk_) {
    const QList<QAction*> entries = tilesetMenu_->actions();
    const qsizetype at = entries.indexOf(tilesetDisk_);
    QAction* view = AddCommand(nullptr, "ViewTileset1", "View Tileset", {},
                               [this] { CallHelp(HelpWindow::kTileset); });
    // The view entry goes before whatever follows "Load from disk", or to the end of the menu when
    // nothing does.
    tilesetMenu_->insertAction(at + 1 < entries.size() ? entries[at + 1] : nullptr, view);
  }

  // The very first start asks for a language.
  const auto stored = prefs_.Find("Vemori", "Language");
  // The question is asked only when the stored language is missing or empty, and only when the
  // Language menu has entries to offer.
  if ((stored && !stored->empty()) || captions.isEmpty()) return;
  const QString chosen = FirstStartQuestion()(captions, checked);
  // Closing the chooser without a choice stores nothing, so the next start asks again.
  if (chosen.isEmpty()) return;
  for (QAction* a : languageMenu_->actions()) a->setChecked(a->text() == chosen);
  engine_.opt.Language = chosen.toStdString();
  try {
    // A failed write is reported, but the chosen language stays in the options for this run.
    WriteLanguageNow(prefs_, engine_.opt.Language);
  } catch (const FileError& e) {
    ErrorMessage(e.what());
  }
}

void TVemori::BuildHelpCommands() {
  // "&Help": "&Contents", "What's New", "Problems ?", —, "&Hall of Fame", "&About...".
  QMenu* help = menuBar_->findChild<QMenu*>("Help1");
  QAction* hall = action("HallOfFame1");
  if (help) {
    const struct {
      const char* name;
      const char* caption;
      QKeySequence key;
      int page;
    } entries[] = {
        {"Contents1", "&Contents", QKeySequence("F1"), HelpWindow::kHelp},
        {"WhatsNew1", "What's New", {}, HelpWindow::kWhatsNew},
        {"Problems1", "Problems ?", {}, HelpWindow::kTrouble},
    };
    for (const auto& e : entries) {
      const int page = e.page;
      QAction* a = AddCommand(nullptr, e.name, e.caption, e.key, [this, page] { CallHelp(page); });
      // Each entry is inserted before "Hall of Fame", in table order. When that action is missing,
      // QMenu appends the entry instead.
      help->insertAction(hall, a);
    }
    help->insertSeparator(hall);
    // "&About..." is appended, so it comes after "Hall of Fame".
    AddCommand(help, "About1", "&About...", QKeySequence("F11"), [this] { About1Click(); });
  }

  // The toolbar's "Help" and "About" stand before "Hall".
  QToolButton* hallButton = toolButton("Hall");
  QAction* before = nullptr;
  // `before` ends as the action that holds the Hall button. Without one, both buttons are added at
  // the end of the toolbar.
  for (QAction* a : tools_->actions())
    if (tools_->widgetForAction(a) == hallButton) before = a;
  const struct {
    const char* key;
    const char* name;
    const char* caption;
    const char* hint;
    const char* icon;
    std::function<void()> command;
  } buttons[] = {
      {"Help", "HelpButton", "Help", "Help :)", ":/icons/help.png",
       [this] { CallHelp(HelpWindow::kHelp); }},
      {"About", "AboutButton", "About", "Who made this game ?", ":/icons/about.png",
       [this] { About1Click(); }},
  };
  for (const auto& d : buttons) {
    auto* b = new QToolButton(tools_);
    b->setObjectName(d.name);
    b->setText(Tr(d.caption));
    b->setToolTip(Tr(d.hint));
    b->setIcon(QIcon(d.icon));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setProperty("navy", false);
    // The copy lets the connection own its command after the local table is gone.
    auto command = d.command;
    connect(b, &QToolButton::clicked, this, [this, command] { Run(command); });
    if (before)
      tools_->insertWidget(before, b);
    else
      tools_->addWidget(b);
    buttons_[d.key] = b;
  }
}

void TVemori::TranslateAtStart() {
  // The caption is chosen in order of preference. A checked Language entry overrides the stored
  // language, and "English" is used when both are empty. For example, with nothing checked and
  // nothing stored, the path becomes Languages/English.txt.
  QString caption = QString::fromStdString(engine_.opt.Language);
  for (QAction* a : languageMenu_->actions())
    if (a->isChecked()) caption = a->text();
  if (caption.isEmpty()) caption = "English";
  const std::filesystem::path path = folder_ / "Languages" / (caption + ".txt").toStdString();
  engine_.lang.SetFile(path);
  const LanguageFile& file = engine_.lang.Contents();
  TranslateWindow(this, kFormName, file);
  // The English file keeps the character set of the stored font.
  if (!QString::fromStdString(path.string()).toLower().contains("english.txt")) {
    TranslateWindow(this, kFormName, file);
    ApplyCharset(file.Charset());
  }
  // Whatever part of the file was read has already been applied; the message names the file that
  // failed.
  if (file.state() == LanguageFile::State::kNotText ||
      file.state() == LanguageFile::State::kUnreadable)
    ErrorMessage(Tr("This language file cannot be read; the texts stay in English:").toStdString() +
                 "\n" + path.string());
}

void TVemori::LanguageClick(QAction* entry) {
  if (!entry) return;
  // Exactly one entry is left checked, the one clicked.
  for (QAction* a : languageMenu_->actions()) a->setChecked(a == entry);
  engine_.opt.Language = entry->text().toStdString();
  const std::filesystem::path path = folder_ / "Languages" / (entry->text() + ".txt").toStdString();
  engine_.lang.SetFile(path);
  const LanguageFile& file = engine_.lang.Contents();
  TranslateWindow(this, kFormName, file);
  // The character set is taken here for every file, English included.
  ApplyCharset(file.Charset());
  // Refreshes the texts that the window draws itself rather than through translated controls.
  UpdateScreenText();
  if (file.state() == LanguageFile::State::kNotText ||
      file.state() == LanguageFile::State::kUnreadable)
    ErrorMessage(Tr("This language file cannot be read; the texts stay in English:").toStdString() +
                 "\n" + path.string());
}

void TVemori::ApplyCharset(int charset) {
  // Qt's fonts draw every script; the character set is kept for the preferences, where the
  // font is stored with it.
  engine_.opt.FontCharset = charset;
}

void TVemori::UpdateScreenText() {
  // Once the window is closing, nothing is redrawn.
  if (closing_) return;
  RefreshPauseCaptions();
  if (welcome_ && playArea_) welcome_->CentreIn(playArea_->size());
  ShowHallPanel();
  SetTextStyle();
  engine_.UpdateCounters();
  RefreshStatusBar();
}

void TVemori::CallHelp(int page) {
  CheckPause();
  HelpContext context;
  context.programFolder = folder_;
  context.tr = [this](const char* s) { return Tr(s); };
  // The context holds pointers into the engine's language and the scenery's sheets. These outlive
  // the help window, which is destroyed at the end of the block below.
  context.language = &engine_.lang.Contents();
  context.sheets = &scenery_.sheets;
  context.backdrop = QImage(":/pictures/violet.jpg");
  context.font = font();
  {
    // The inner block destroys the help window before UnCheckPause runs and the Hall panel is
    // redrawn.
    HelpWindow help(this, std::move(context));
    help.ShowPage(page);
    help.exec();
  }
  UnCheckPause();
  ShowHallPanel();
}

void TVemori::About1Click() {
  // The About box is modal; CheckPause before it and UnCheckPause after it bracket the whole time
  // it is open.
  CheckPause();
  AboutContext context;
  context.tr = [this](const char* s) { return Tr(s); };
  context.language = &engine_.lang.Contents();
  context.emptyBackground = scenery_.background.image();
  context.backdrop = QImage(":/pictures/violet.jpg");
  context.panelBackdrop = QImage(":/pictures/clouds.jpg");
  context.font = font();
  context.launchCount = engine_.launchCount;
  context.playingArea = PlayingAreaOnScreen();
  {
    // The box is destroyed before the pause is undone, as with the help window.
    AboutBox box(this, std::move(context));
    box.exec();
  }
  UnCheckPause();
}

}  // namespace vemori
