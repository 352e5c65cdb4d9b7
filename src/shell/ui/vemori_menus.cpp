// The menus, the right-click menu, the toolbar, the status bar and the welcome buttons of the
// main window. Every check mark mirrors a field of the options, both ways.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "chooser/layout_chooser.h"
#include "shell/ui/titled_menu.h"
#include "shell/ui/vemori_window.h"
#include "shell/ui/window_parts.h"

namespace vemori {

using enum ScreenMode;

namespace {

// A clickable label of the status bar.
class StatusPanel : public QLabel {
 public:
  // The click callback may be left empty, which gives a caption that only shows text.
  StatusPanel(const QString& text, QWidget* parent, std::function<void()> click = {})
      : QLabel(text, parent), click_(std::move(click)) {}

 protected:
  // A press runs the stored callback if there is one and does not hand the event on to the label.
  // With no callback, a click does nothing.
  void mousePressEvent(QMouseEvent*) override {
    if (click_) click_();
  }

 private:
  // This holds the action for a click. The status bar's "Moves left" and "Time" captions use it to
  // flip their options.
  std::function<void()> click_;
};

}  // namespace

// Every menu entry, toolbar-less shortcut and popup entry is made here. The action belongs to the
// window, shows the translated caption and is recorded in actions_ under its name, which is how
// action(name) finds it later. A second call with the same name replaces the earlier entry in
// actions_.
QAction* TVemori::AddCommand(QMenu* menu, const std::string& name, const char* caption,
                             const QKeySequence& key, std::function<void()> command) {
  auto* a = new QAction(Tr(caption), this);
  a->setObjectName(QString::fromStdString(name));
  // An empty key sequence means the entry gets no shortcut at all. Otherwise the shortcut fires
  // anywhere in the window, not only while its menu is open.
  if (!key.isEmpty()) {
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
  }
  // The command runs through Run. With no command nothing is connected, and the caller wires its
  // own handler, as AddToggle and the "Vertical" and "View All Layouts" entries do.
  if (command) connect(a, &QAction::triggered, this, [this, command] { Run(command); });
  // A null menu is allowed. The action is then only reachable by its shortcut or by name.
  if (menu) menu->addAction(a);
  actions_[name] = a;
  addAction(a);  // shortcuts work while the menu bar is hidden
  return a;
}

// Radio entries are built on AddCommand. The value stored as the action's data is what
// UpdateChecks and StartLevelClick compare with the options to decide which entry is checked. A
// QActionGroup is exclusive by default, so checking one entry unchecks the others of the group.
QAction* TVemori::AddChoice(QMenu* menu, QActionGroup* group, const std::string& name,
                            const char* caption, const QVariant& value,
                            std::function<void()> chosen) {
  QAction* a = AddCommand(menu, name, caption, {}, std::move(chosen));
  a->setCheckable(true);
  a->setData(value);
  group->addAction(a);
  return a;
}

// The check mark is tied to a bool member of Options, given as a pointer to member. It starts from
// the option's current value and is kept in toggles_, so UpdateChecks and MusicChanged can push
// later changes of the option back into the mark.
QAction* TVemori::AddToggle(QMenu* menu, const std::string& name, const char* caption,
                            bool Options::*field, const QKeySequence& key,
                            std::function<void()> after) {
  QAction* a = AddCommand(menu, name, caption, key, {});
  a->setCheckable(true);
  a->setChecked(engine_.opt.*field);
  connect(a, &QAction::triggered, this, [this, field, after](bool on) {
    // The option is written before `after` runs, so the follow-up code, such as a redraw or a
    // counter update, already sees the new value.
    engine_.opt.*field = on;
    if (after) Run(after);
  });
  toggles_.push_back({a, field});
  return a;
}

// Options are copied into every check mark and enabled state, the reverse direction of the
// triggered handlers. This is needed after any change made without a click, such as the status-bar
// captions or the engine changing Vertical.
void TVemori::UpdateChecks() {
  for (auto& [a, field] : toggles_) a->setChecked(engine_.opt.*field);
  // The highlight entries are matched by their data, not by their position. With Highlight set to
  // 3, only "Green Rectangle" is checked.
  if (highlightGroup_) {
    for (QAction* a : highlightGroup_->actions())
      a->setChecked(a->data().toInt() == engine_.opt.Highlight);
  }
  // The comparison is an exact double comparison. The stored speeds 0.5, 1, 2 and 3 are exact in
  // binary, so a value set from one of these entries matches its own entry.
  if (fallGroup_) {
    for (QAction* a : fallGroup_->actions())
      a->setChecked(a->data().toDouble() == engine_.opt.SpeedFall);
  }
  // "View All Layouts" has no option of its own. It is checked exactly when ShowFave is off, which
  // makes it the partner of the "View Favorites Only" toggle.
  if (QAction* a = action("ViewAllLayouts")) a->setChecked(!engine_.opt.ShowFave);
  // "Keep Ratio" only matters while the tileset is stretched, so the entry is greyed out
  // otherwise.
  if (QAction* a = action("KeepRatio")) a->setEnabled(engine_.opt.StretchTileset);
  // Highlight mode 0 is "None". With no highlight, "Only Possible" and "Show Tile" are disabled.
  if (QAction* a = action("OnlyPossible")) a->setEnabled(engine_.opt.Highlight != 0);
  if (QAction* a = action("ShowTile")) a->setEnabled(engine_.opt.Highlight != 0);
  // Layout entries are numbered from 1, matching engine_.layouts.checked. A checked value of 2
  // checks the second entry, and 0 leaves every entry unchecked.
  for (std::size_t i = 0; i < layoutItems_.size(); ++i)
    layoutItems_[i]->setChecked(static_cast<int>(i) + 1 == engine_.layouts.checked);
}

// The menu bar must already exist. Each new menu's title strip follows CoolMenu from the start,
// and ApplyOptionsToWindow updates it later.
QMenu* TVemori::NewMenu(const char* caption) {
  auto* menu = new TitledMenu(Tr(caption), menuBar_);
  menu->SetStripShown(engine_.opt.CoolMenu);
  menuBar_->addMenu(menu);
  return menu;
}

// The menu bar sits inside a holder widget, which is what full screen hides and shows. The
// shortcuts still work while it is hidden because every action is also added to the window.
void TVemori::BuildMenus() {
  menuHolder_ = new QWidget(this);
  menuHolder_->setObjectName("MenuDock");
  auto* holderLayout = new QHBoxLayout(menuHolder_);
  holderLayout->setContentsMargins(0, 0, 0, 0);
  menuBar_ = new QMenuBar(menuHolder_);
  menuBar_->setObjectName("VO");
  // With the native menu bar turned off, the bar stays inside the window, so the holder's
  // visibility and style sheet control it on every platform.
  menuBar_->setNativeMenuBar(false);
  holderLayout->addWidget(menuBar_);
  setMenuWidget(menuHolder_);
  // A command chosen from the menu in full screen hides the menu again.
  connect(menuBar_, &QMenuBar::triggered, this, [this] {
    if (engine_.opt.FullScreen) menuHolder_->setVisible(false);
  });
  // The lambdas below capture this reference to the engine, which stays valid as long as the
  // window that owns it.
  Engine& e = engine_;

  // "&New"
  QMenu* game = NewMenu("&New");
  game->setObjectName("Game1");
  AddCommand(game, "NewGame", "New Game", {}, [&e] { e.NewGame(); });
  game->addSeparator();
  AddCommand(game, "LoadGame", "Load Game", QKeySequence("Ctrl+L"), [&e] { e.LoadGameClick(false); });
  AddCommand(game, "SaveGame", "Save Game", QKeySequence("Ctrl+S"), [&e] { e.SaveGameClick(false); });
  game->addSeparator();
  // One group of entries per game, in the order of the list of games.
  for (const Game* g : AllGames()) {
    // Each game contributes its start entries. The entry's object name becomes the action name,
    // and the game pointer and a copy of the entry are captured for StartFromEntry.
    for (const StartEntry& entry : g->Info().menuEntries)
      AddCommand(game, entry.objectName, entry.caption, QKeySequence(entry.shortcut),
                 [this, g, entry] { StartFromEntry(*g, entry); });
    game->addSeparator();
  }
  AddCommand(game, "Exit1", "E&xit", QKeySequence("Ctrl+C"), [this] { Exit1Click(); });

  // "&Play"
  QMenu* play = NewMenu("&Play");
  play->setObjectName("Play1");
  AddCommand(play, "Back", "&Back", QKeySequence("Ctrl+Z"), [&e] { e.Back(); });
  AddCommand(play, "Hint", "&Hint", QKeySequence("Ctrl+H"), [&e] { e.Hint(); });
  // The counters are refreshed because the number of hints shown in them can depend on this
  // option.
  AddToggle(play, "SafeHint", "Safe Hints Only", &Options::SafeHint, {}, [&e] { e.UpdateCounters(); });
  // The action is kept in a member so other code can change it without a name lookup.
  rewindToWinnable_ = AddCommand(play, "RewindToWinnable", "Rewind to Last &Winnable Position",
                                 QKeySequence("Ctrl+W"), [&e] { e.RewindToWinnable(); });
  play->addSeparator();
  AddCommand(play, "Pause", "&Pause", QKeySequence("F12"), [this] { PauseClick(); });
  AddCommand(play, "Shuffle", "Shu&ffle", QKeySequence("Ctrl+Q"), [&e] { e.Shuffle(); });
  AddCommand(play, "Stop", "&Stop", QKeySequence("Ctrl+X"), [&e] { e.Stop(); });
  AddCommand(play, "Restart", "&Restart", QKeySequence("Ctrl+R"), [&e] { e.Restart(); });
  play->addSeparator();
  AddCommand(play, "PlayerName", "&Player Name", {}, [this] { ShowScores(); });
  // "Vertical" is not built with AddToggle because the engine's ToggleVertical changes the option
  // itself. UpdateChecks then sets the mark from the option, overriding the state Qt gave it on
  // the click.
  QAction* vertical = AddCommand(play, "Vertical", "Vertical Variation", {}, {});
  vertical->setCheckable(true);
  connect(vertical, &QAction::triggered, this, [this] {
    Run([this] { engine_.ToggleVertical(); });
    UpdateChecks();
  });
  // Registering the entry here keeps its mark following Options::Vertical whenever the checks are
  // resynchronised.
  toggles_.push_back({vertical, &Options::Vertical});

  // "&View"
  QMenu* view = NewMenu("&View");
  view->setObjectName("View1");
  AddToggle(view, "Invert", "&Invert selection", &Options::Invert, {}, [&e] { e.FullRedraw(); });
  view->addSeparator();
  AddToggle(view, "CoolMenu", "Cool Menu", &Options::CoolMenu, {}, [this] { ApplyOptionsToWindow(); });
  AddToggle(view, "CoolMouse", "Cool Mouse", &Options::CoolMouse, {}, [this] { ApplyCoolMouse(); });
  AddToggle(view, "CoolToolbar", "Cool Toolbar", &Options::CoolToolbar, {},
            [this] { ApplyOptionsToWindow(); });
  AddToggle(view, "FlatButtons", "Cool Buttons", &Options::FlatButtons, {},
            [this] { ApplyOptionsToWindow(); });
  AddToggle(view, "CoolStatus", "Cool Status", &Options::CoolStatus);
  view->addSeparator();
  AddToggle(view, "FullScreen", "Full Screen", &Options::FullScreen, QKeySequence("Ins"),
            [this] { FullScreenClick(); });
  view->addSeparator();
  // Choosing this entry always clears ShowFave, even when the entry is already checked.
  // ShowLayouts then unhides every layout, and UpdateChecks fixes both marks of the pair.
  QAction* all = AddCommand(view, "ViewAllLayouts", "View All Layouts", {}, {});
  all->setCheckable(true);
  connect(all, &QAction::triggered, this, [this] {
    engine_.opt.ShowFave = false;
    ShowLayouts();
    UpdateChecks();
  });
  // The handler forces ShowFave back to true. Clicking the already checked entry, which Qt would
  // uncheck, therefore leaves the favourites-only view on, and UpdateChecks re-checks it.
  AddToggle(view, "ShowFave", "View Favorites Only", &Options::ShowFave, {}, [this] {
    engine_.opt.ShowFave = true;
    ShowLayouts();
    UpdateChecks();
  });
  view->addSeparator();
  AddToggle(view, "ShowTime", "&Show Time Left", &Options::ShowTime, QKeySequence("Ctrl+I"),
            [&e] { e.UpdateCounters(); });
  AddToggle(view, "ShowMoves", "Show &Moves Left", &Options::ShowMoves, QKeySequence("Ctrl+M"),
            [&e] { e.UpdateCounters(); });
  AddToggle(view, "ShowWinnable", "Show Whether &Winnable", &Options::ShowWinnable, {},
            [&e] { e.UpdateCounters(); });
  AddToggle(view, "ShowNext", "Show Next Tiles", &Options::ShowNext, QKeySequence("Ctrl+N"),
            [&e] { e.FullRedraw(); });
  view->addSeparator();
  // The engine is told about the switch before the side panel is rebuilt from the new option.
  AddToggle(view, "ShowHallOfFame", "Show Hall of &Fame", &Options::ShowHallOfFame,
            QKeySequence("Ctrl+F"), [this] {
              engine_.HallPanelSwitched();
              ShowHallPanel();
            });
  AddToggle(view, "ShowStatus", "Show Status Bar", &Options::ShowStatus, QKeySequence("Ctrl+B"),
            [this] { ApplyOptionsToWindow(); });
  AddToggle(view, "ShowGirls", "Show Manga Girls", &Options::ShowGirls, QKeySequence("Ctrl+G"),
            [this] { ShowHallPanel(); });
  AddToggle(view, "ShowToolbar", "Show &Toolbar", &Options::ShowToolbar, QKeySequence("Ctrl+T"),
            [this] { ApplyOptionsToWindow(); });
  view->addSeparator();
  AddCommand(view, "SetMainFont", "Set Main Font", {}, [this] { SetMainFontClick(); });

  // "Highlight"
  QMenu* highlight = NewMenu("Highlight");
  highlight->setObjectName("Highlight");
  highlightGroup_ = new QActionGroup(this);
  // The helper captures by reference and is only used while this function runs. Each mode value is
  // copied into its entry's handler.
  auto addMode = [&](const char* name, const char* caption, int mode) {
    AddChoice(highlight, highlightGroup_, name, caption, mode, [this, mode] {
      // After the option is set, UpdateChecks moves the radio mark and also enables or disables
      // "Only Possible" and "Show Tile", since mode 0 turns both off.
      engine_.opt.Highlight = mode;
      UpdateChecks();
      engine_.FullRedraw();
    });
  };
  // The menu order and the mode numbers differ, for example "Colored Tile" is mode 2 and is listed
  // last. Matching by data in UpdateChecks makes this order harmless.
  addMode("Highlight1", "None", 0);
  highlight->addSeparator();
  addMode("RedRectangle", "Red Rectangle", 1);
  addMode("GreenRectangle", "Green Rectangle", 3);
  addMode("BlueRectangle", "Blue Rectangle", 4);
  highlight->addSeparator();
  addMode("Highlight3", "Colored Tile", 2);
  highlight->addSeparator();
  AddToggle(highlight, "HighlightSlider", "Highlight Slider", &Options::HighlightSlider, {},
            [&e] { e.FullRedraw(); });
  // The current tile is reset before the panel is shown again, so the panel does not keep showing
  // a tile from before the switch.
  AddToggle(highlight, "ShowTile", "Show Current Tile", &Options::ShowTile, {}, [this] {
    currentTile_ = 0;
    ShowHallPanel();
  });
  AddToggle(highlight, "OnlyPossible", "Only Possible Moves", &Options::OnlyPossible);

  // "&Configuration"
  QMenu* config = NewMenu("&Configuration");
  config->setObjectName("Configuration1");
  AddToggle(config, "Winnable", "Winnable Layouts (in at least one way)", &Options::Winnable);
  AddToggle(config, "Shuffable", "Winnable Shuffles (in at least one way)", &Options::Shuffable);
  AddToggle(config, "EnableHall", "Enable time tracking for the Hall of fame", &Options::EnableHall);
  // Follows the last Slider level chosen; never shown, so no language file names it.
  QAction* jokers =
      AddToggle(config, "JokerAllow", "Enable jokers on Slider game", &Options::JokerAllow);
  // The entry stays in the menu and in toggles_, so its option is still kept in step, but the user
  // never sees it.
  jokers->setVisible(false);
  jokers->setProperty("languageSkip", true);
  AddToggle(config, "AutoSave", "Enable automatic Quicksave", &Options::AutoSave);
  config->addSeparator();
  AddToggle(config, "Shadows", "Enable 3D shadows on Tiles", &Options::Shadows, {},
            [&e] { e.FullRedraw(); });
  AddToggle(config, "ShowRomanized", "Show Romanized Tilesets", &Options::ShowRomanized, {},
            [this] {
              ChangeTexture();
              engine_.FullRedraw();
            });
  config->addSeparator();
  // The tile borders are rebuilt with the current border colour and the new gradient setting
  // before the background is reloaded and the board redrawn.
  AddToggle(config, "Gradient", "Gradient effect on Solid backgrounds", &Options::Gradient, {},
            [this] {
              scenery_.sheets.ChangeBorders(engine_.opt.BorderColor, engine_.opt.Gradient);
              ReloadBackground();
              engine_.FullRedraw();
            });
  AddToggle(config, "StretchBackground", "Stretch Background", &Options::StretchBackground, {},
            [this] {
              ReloadBackground();
              engine_.FullRedraw();
            });
  // UpdateChecks comes first so that "Keep Ratio" becomes enabled or disabled along with this
  // option. The texture and the board placement are then recomputed.
  AddToggle(config, "StretchTileset", "Stretch Tileset", &Options::StretchTileset, {}, [this] {
    UpdateChecks();
    ChangeTexture();
    PlaceBoard();
    engine_.FullRedraw();
  });
  // Keeping the ratio changes the tile size, so the texture is rebuilt and the board placed again
  // before the redraw.
  AddToggle(config, "KeepRatio", "Maintain Tileset's aspect ratio", &Options::KeepRatio, {},
            [this] {
              ChangeTexture();
              PlaceBoard();
              engine_.FullRedraw();
            });
  AddCommand(config, "ChangeBorders", "Set Tiles' Border color", {}, [this] { ChangeBordersClick(); });
  config->addSeparator();
  AddToggle(config, "PauseFocus", "Pause game when losing focus", &Options::PauseFocus);
  AddToggle(config, "StartDirectly", "Begin game directly at startup", &Options::StartDirectly);
  AddToggle(config, "SetRes800", "Switch to High-Color at startup", &Options::SetRes800);
  config->addSeparator();
  // The language submenu is created empty. BuildResourceMenus fills it with one entry per language
  // file.
  languageMenu_ = new TitledMenu(Tr("Language"), this);
  config->addMenu(languageMenu_);
  languageMenu_->setObjectName("Language1");
  config->addSeparator();
  // The music options are appended to this menu by the music code.
  BuildMusicOptions(config);

  // "Animations"
  QMenu* animations = NewMenu("Animations");
  animations->setObjectName("Animations1");
  // Turning the animation off also forces a redraw, so an animated pause or start screen that was
  // showing does not stay on screen.
  AddToggle(animations, "AnimatePause", "Animate Pause and Start screens", &Options::AnimatePause,
            {}, [this] {
              ModeChanged();
              if (!engine_.opt.AnimatePause) Redraw1Click();
            });
  AddToggle(animations, "Animate", "Animate Board while building it", &Options::Animate);
  AddToggle(animations, "AnimateTiles", "Animate Tiles in Solitaire", &Options::AnimateTiles);
  AddToggle(animations, "AnimateTileRivers", "Animate Tile Rivers in Rivers", &Options::TileRivers);
  AddToggle(animations, "AnimateClicks", "Animate Falling Tiles in Clicks",
            &Options::AnimateClicks);
  AddToggle(animations, "AnimateSlider", "Animate Sliding Tiles in Slider",
            &Options::AnimateSlider);
  AddToggle(animations, "AnimateNext", "Animate New Tiles in Slider", &Options::AnimateNext);
  AddToggle(animations, "AnimateHashira", "Animate Background in Hashira",
            &Options::AnimateHashira);
  AddToggle(animations, "AnimateChain", "Animate Chain Reactions in Hashira",
            &Options::AnimateChain);
  // The pressed state is cleared before the cursor is applied again, so a cursor caught mid-click
  // does not persist after the option changes.
  AddToggle(animations, "AnimateCursor", "Animate Cool Cursor when clicking",
            &Options::AnimateCursor, {}, [this] {
              coolCursorPressed_ = false;
              ApplyCoolMouse();
            });
  animations->addSeparator();
  // The fall speeds form a second radio group, synchronised by UpdateChecks through each entry's
  // double data.
  fallGroup_ = new QActionGroup(this);
  auto addSpeed = [&](const char* name, const char* caption, double speed) {
    AddChoice(animations, fallGroup_, name, caption, speed, [this, speed] {
      engine_.opt.SpeedFall = speed;
      UpdateChecks();
    });
  };
  addSpeed("FallSlowly", "Hashira Columns Fall Slowly", 0.5);
  addSpeed("FallNormally", "Hashira Columns Fall Normally", 1);
  addSpeed("FallQuickly", "Hashira Columns Fall Quickly", 2);
  addSpeed("FallVeryQuickly", "Hashira Columns Fall Very Quickly", 3);

  // The menus filled from the folders.
  backgroundMenu_ = NewMenu("&Background");
  backgroundMenu_->setObjectName("Background1");
  tilesetMenu_ = NewMenu("Tileset");
  tilesetMenu_->setObjectName("Tileset1");
  layoutMenu_ = NewMenu("&Layout");
  layoutMenu_->setObjectName("Layout1");
  musicMenu_ = NewMenu("&Music");
  musicMenu_->setObjectName("Music1");
  QMenu* help = NewMenu("&Help");
  help->setObjectName("Help1");
  AddCommand(help, "HallOfFame1", "&Hall of Fame", QKeySequence("F10"), [this] { ShowScores(); });

  // The right-click menu of the playing area.
  popup_ = new TitledMenu(QString(), this);
  popup_->setObjectName("Popup");
  QAction* redraw = AddCommand(popup_, "PopupRedraw", "Redraw", {}, [this] { Redraw1Click(); });
  // The default action is drawn emphasised in the popup.
  popup_->setDefaultAction(redraw);
  AddCommand(popup_, "PopupBack", "Back", {}, [&e] { e.Back(); });
  AddCommand(popup_, "PopupHint", "Hint", {}, [&e] { e.Hint(); });
  AddCommand(popup_, "PopupShuffle", "Shuffle", {}, [&e] { e.Shuffle(); });
  AddCommand(popup_, "PopupPause", "Pause", {}, [this] { PauseClick(); });
  popup_->addSeparator();
  AddCommand(popup_, "PopupRestart", "Restart", {}, [&e] { e.Restart(); });
  AddCommand(popup_, "PopupStop", "Stop", {}, [&e] { e.Stop(); });

  // The welcome panel's Solitaire buttons.
  welcome_->SetTexts(Tr("Welcome to"), Tr("Vemori !"), Tr("Game Description..."),
                     Tr("Play Same Game Again"));
  // One row per game: its picture and its level buttons.
  for (const Game* g : AllGames()) {
    const GameInfo& info = g->Info();
    std::vector<WelcomePanel::Button> buttons;
    for (const StartEntry& entry : info.welcomeButtons)
      buttons.push_back({entry.objectName, Tr(entry.caption),
                         [this, g, entry] { StartFromEntry(*g, entry); }});
    // The button shows the level stored in the options. Choosing in the start-level menu rewrites
    // its text, and a click opens that menu below it.
    if (info.startLevels)
      buttons.push_back({"StartLevel", Tr("Level") + " " + QString::number(engine_.opt.StartLevel),
                         [this] { StartLevelClick(); }});
    // Clicking the picture starts the game at the level it names. The entry has no caption and no
    // shortcut.
    const StartEntry picture{info.pictureName, "", "", info.pictureLevel};
    WelcomeGame& row = welcome_->AddGame(info.pictureName, info.picture, Tr(info.hint),
                                         [this, g, picture] { StartFromEntry(*g, picture); },
                                         buttons);
    // The first game's first button is the default one until a game has been played.
    if (g == AllGames().front() && !row.buttons.empty()) row.buttons[0]->setDefault(true);
  }
  // This comes after the welcome rows because choosing a level relabels the welcome button named
  // "StartLevel".
  BuildStartLevelMenu();
  // "Same game again" starts a new game of the current kind through Run, like the "New Game" menu
  // entry.
  connect(welcome_->sameGame(), &QPushButton::clicked, this,
          [this] { Run([this] { engine_.NewGame(); }); });
}

// The start-level menu offers ten radio entries named "StartAtLevel1" to "StartAtLevel10", each
// carrying its level as data. It is not on the menu bar and is opened only by StartLevelClick.
void TVemori::BuildStartLevelMenu() {
  startLevelMenu_ = new TitledMenu(QString(), this);
  startLevelMenu_->setObjectName("StartLevelMenu");
  auto* levels = new QActionGroup(this);
  for (int level = 1; level <= 10; ++level) {
    const std::string caption = "Start at Level " + std::to_string(level);
    AddChoice(startLevelMenu_, levels, "StartAtLevel" + std::to_string(level), caption.c_str(),
              level, [this, level] {
                // Choosing level 7 stores 7 in the options and relabels the welcome button as the
                // translated "Level" followed by " 7". If no such button exists, only the option
                // changes.
                engine_.opt.StartLevel = level;
                if (auto* b = welcome_->findChild<QPushButton*>("StartLevel"))
                  b->setText(Tr("Level") + " " + QString::number(level));
              });
  }
}

// The marks are set here, just before the menu opens, because UpdateChecks does not cover this
// menu. The menu opens just below the welcome button, or at the mouse position if the button
// cannot be found.
void TVemori::StartLevelClick() {
  for (QAction* a : startLevelMenu_->actions())
    a->setChecked(a->data().toInt() == engine_.opt.StartLevel);
  auto* button = welcome_->findChild<QPushButton*>("StartLevel");
  startLevelMenu_->popup(button ? button->mapToGlobal(QPoint(0, button->height()))
                                : QCursor::pos());
}

// The toolbar is fixed at the top, cannot be moved or floated, and offers no right-click menu.
// Each button is created from a table, kept in buttons_ under its key and connected through Run.
// The music button is inserted last, after the Pause button.
void TVemori::BuildToolbar() {
  tools_ = new QToolBar(this);
  tools_->setObjectName("Tools");
  tools_->setMovable(false);
  tools_->setFloatable(false);
  tools_->setIconSize(QSize(24, 24));
  tools_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  tools_->setContextMenuPolicy(Qt::PreventContextMenu);
  tools_->setMouseTracking(true);
  addToolBar(Qt::TopToolBarArea, tools_);
  struct ButtonDef {
    const char* key;
    const char* name;
    const char* caption;
    const char* hint;
    const char* icon;
    std::function<void()> command;
    bool navy;
  };
  Engine& e = engine_;
  const ButtonDef defs[] = {
      {"New", "ExplorerButton1", "New", "New game", ":/icons/new.png", [&e] { e.NewGame(); }, true},
      {"Back", "ExplorerButton2", "Back", "Undo move", ":/icons/back.png", [&e] { e.Back(); }, true},
      {"Hint", "ExplorerButton3", "Hint", "Show possible moves", ":/icons/hint.png", [&e] { e.Hint(); }, true},
      {"Shuffle", "ShuffleButton", "Shuffle", "Shuffle tiles", ":/icons/shuffle.png",
       [&e] { e.Shuffle(); }, true},
      {"Pause", "PauseButton", "Pause", "Pause game", ":/icons/pause.png", [this] { PauseClick(); }, true},
      {"Hall", "HallFameButton", "Hall", "Best of the best :)", ":/icons/hall.png",
       [this] { ShowScores(); }, false},
      {"Exit", "ExitButton", "Exit", "Don't leave me !! :(", ":/icons/exit.png", [this] { Exit1Click(); }, false},
  };
  for (const ButtonDef& d : defs) {
    auto* b = new QToolButton(tools_);
    b->setObjectName(d.name);
    b->setText(Tr(d.caption));
    b->setToolTip(Tr(d.hint));
    b->setIcon(QIcon(d.icon));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setProperty("navy", d.navy);
    // The command is copied into the handler because the table is local and disappears when this
    // function returns.
    auto command = d.command;
    connect(b, &QToolButton::clicked, this, [this, command] { Run(command); });
    // An expanding spacer before "Exit" pushes that button to the right end of the toolbar.
    if (std::string(d.key) == "Exit") {
      auto* spacer = new QWidget(tools_);
      spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
      tools_->addWidget(spacer);
    }
    tools_->addWidget(b);
    // Buttons are found later by these keys, for example by RefreshMenuPictures and
    // ApplyOptionsToWindow.
    buttons_[d.key] = b;
  }
  BuildMusicButton();
}

// The status bar is laid out left to right as captions followed by sunken value boxes. The counter
// boxes use a fixed bold 15-pixel font and have minimum widths so their numbers do not make the
// bar jump.
void TVemori::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("LigneStatus");
  bar->setSizeGripEnabled(true);
  QFont counter("Times New Roman");
  counter.setPixelSize(15);
  counter.setBold(true);
  auto caption = [&](const char* name, const char* text, std::function<void()> click) {
    auto* l = new StatusPanel(Tr(text), bar, std::move(click));
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    bar->addWidget(l);
    return l;
  };
  auto value = [&](const char* name, int width) {
    auto* l = new QLabel(bar);
    l->setObjectName(name);
    l->setFont(counter);
    l->setMinimumWidth(width);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(l);
    return l;
  };
  caption("TilesCaption", "Tiles", {});
  tilesLeftLine_ = value("TilesLeftLine", 40);
  // Clicking the caption flips the option the same way the menu toggle does. UpdateChecks then
  // keeps the menu mark in step before the counters are redrawn.
  caption("MovesCaption", "Moves left", [this] {
    engine_.opt.ShowMoves = !engine_.opt.ShowMoves;
    UpdateChecks();
    engine_.UpdateCounters();
  });
  movesLeftLine_ = value("MovesLeftLine", 40);
  caption("TimeCaption", "Time", [this] {
    engine_.opt.ShowTime = !engine_.opt.ShowTime;
    UpdateChecks();
    engine_.UpdateCounters();
  });
  timeLine_ = value("TimeLine", 60);
  // "Winnable" / "Not winnable any more", shown while the option is on.
  winnableLine_ = new QLabel(bar);
  winnableLine_->setObjectName("WinnableLine");
  winnableLine_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bar->addWidget(winnableLine_);
  caption("StatusCaption", "Status", {});
  statusText_ = new QLabel(bar);
  statusText_->setObjectName("StatusText");
  statusText_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  statusText_->setMinimumWidth(120);
  // With stretch 1, the status text takes all the space left over in the bar.
  bar->addWidget(statusText_, 1);
  // The progress bar sits inside the status text box at a fixed position, counts from 0 to 42 and
  // stays hidden until something shows it.
  loadingBar_ = new QProgressBar(statusText_);
  loadingBar_->setObjectName("LoadingBar");
  loadingBar_->setRange(0, 42);
  loadingBar_->setTextVisible(false);
  loadingBar_->setGeometry(2, 2, 160, 14);
  loadingBar_->hide();
}

// The menus that depend on the files found on disk are filled here. This needs files_ loaded and
// BuildMenus already run. Captions are set with setText after AddCommand so that file names bypass
// translation.
void TVemori::BuildResourceMenus() {
  // Background: "Load from disk", "None (Solid)", separator, the pictures.
  auto* backgrounds = new QActionGroup(this);
  backgroundDisk_ = AddCommand(backgroundMenu_, "LoadBackground", "Load from disk", {},
                               [this] { LoadBackgroundEntry(kLoadFromDiskEntry, true); });
  backgroundSolid_ = AddCommand(backgroundMenu_, "None1", "None (Solid)", {},
                                [this] { LoadBackgroundEntry(kSolidBackgroundEntry, true); });
  backgroundMenu_->addSeparator();
  // The two fixed entries join the same radio group as the pictures, so exactly one background
  // choice can be checked.
  for (QAction* a : {backgroundDisk_, backgroundSolid_}) {
    a->setCheckable(true);
    backgrounds->addAction(a);
  }
  for (std::size_t i = 0; i < files_.backgrounds.size(); ++i) {
    // Menu entry numbers count the fixed entries first. The picture at index i is entry i plus
    // kBackgroundMenuFixedEntries, which is the number LoadBackgroundEntry receives.
    const int entry = static_cast<int>(i) + kBackgroundMenuFixedEntries;
    QAction* a = AddCommand(backgroundMenu_, "Background" + std::to_string(i), "", {},
                            [this, entry] { LoadBackgroundEntry(entry, true); });
    a->setText(QString::fromStdString(files_.backgrounds[i].caption));
    a->setCheckable(true);
    backgrounds->addAction(a);
    backgroundItems_.push_back(a);
  }

  // Tileset: "Load from disk", separator, the tilesets.
  auto* tilesets = new QActionGroup(this);
  // The tileset menu follows the same pattern, with one fixed entry before the tilesets.
  tilesetDisk_ = AddCommand(tilesetMenu_, "LoadTileset", "Load from disk", {}, [this] { Load1Click(); });
  tilesetDisk_->setCheckable(true);
  tilesets->addAction(tilesetDisk_);
  tilesetMenu_->addSeparator();
  for (std::size_t i = 0; i < files_.tilesets.size(); ++i) {
    const int entry = static_cast<int>(i) + kTilesetMenuFixedEntries;
    QAction* a = AddCommand(tilesetMenu_, "Tileset" + std::to_string(i), "", {},
                            [this, entry] { LoadTilesetEntry(entry); });
    a->setText(QString::fromStdString(files_.tilesets[i].caption));
    a->setCheckable(true);
    tilesets->addAction(a);
    tilesetItems_.push_back(a);
  }

  // Layout: the layouts, after "Select Layout", "Create Layout" and "Edit Layout".
  for (std::size_t i = 0; i < files_.layouts.size(); ++i) {
    // Layouts are numbered from 1 both for LoadlayoutClick and for the check in UpdateChecks. They
    // are not in an action group, so UpdateChecks alone keeps one of them checked.
    const int index = static_cast<int>(i) + 1;
    QAction* a = AddCommand(layoutMenu_, "Layout" + std::to_string(index), "", {},
                            [this, index] { LoadlayoutClick(index); });
    a->setText(QString::fromStdString(files_.layouts[i].name));
    a->setCheckable(true);
    layoutItems_.push_back(a);
  }

  // Language: one entry per language file; the chosen one is kept in the preferences.
  auto* languages = new QActionGroup(this);
  for (std::size_t i = 0; i < files_.languages.size(); ++i) {
    // A language entry's mark comes from the file list once and is not covered by UpdateChecks.
    // Choosing an entry stores its caption in the options as the language name.
    QAction* a = AddCommand(languageMenu_, "LanguageEntry" + std::to_string(i), "", {}, {});
    const QString caption = QString::fromStdString(files_.languages[i].caption);
    a->setText(caption);
    a->setCheckable(true);
    a->setChecked(files_.languages[i].checked);
    languages->addAction(a);
    connect(a, &QAction::triggered, this,
            [this, caption] { engine_.opt.Language = caption.toStdString(); });
  }

  BuildMusicMenu();
  // One final resynchronisation checks the current layout and sets every toggle now that all
  // entries exist.
  UpdateChecks();
}

// One flag per layout is computed from the names, the favourites, ShowFave and the checked layout.
// The loop stops at the shorter of the two lists, so entries beyond the flags are left as they
// are.
void TVemori::ShowLayouts() {
  // With favourites only, the other layouts stay in the menu but are hidden.
  const std::vector<bool> visible = VisibleLayouts(engine_.layouts.names, favourites_,
                                                   engine_.opt.ShowFave, engine_.layouts.checked);
  for (std::size_t i = 0; i < layoutItems_.size() && i < visible.size(); ++i)
    layoutItems_[i]->setVisible(visible[i]);
}

// The window is brought in line with the display options, which every appearance toggle calls
// after changing one. Missing widgets are skipped, so this can run before every part is built.
void TVemori::ApplyOptionsToWindow() {
  const Options& opt = engine_.opt;
  if (tools_) {
    // The editor panel stands in for the toolbar while a layout is edited.
    tools_->setVisible(opt.ShowToolbar && (!editorBar_ || editorBar_->isHidden()));
    if (opt.CoolToolbar) {
      tools_->setStyleSheet(
          "QToolBar#Tools { border: none; background-image: url(:/pictures/toolbar_back.png);"
          " background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4efe2,"
          " stop:1 #d9cfb8); }");
    } else {
      tools_->setStyleSheet({});
    }
    for (auto& [key, b] : buttons_) b->setAutoRaise(opt.FlatButtons);
  }
  statusBar()->setVisible(opt.ShowStatus);
  // Only menus whose own action sits directly on the menu bar get the strip setting. A null menu
  // bar gives an empty list.
  for (QAction* a : menuBar_ ? menuBar_->actions() : QList<QAction*>())
    if (auto* m = qobject_cast<TitledMenu*>(a->menu())) m->SetStripShown(opt.CoolMenu);
  if (menuHolder_) {
    menuHolder_->setStyleSheet(
        opt.CoolMenu ? "QWidget#MenuDock { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                       " stop:0 #fdfbf5, stop:1 #e4dccb); }"
                       " QMenuBar { background: transparent; }"
                     : QString());
  }
  if (hofBox_) hofBox_->setVisible(opt.ShowHallOfFame);
  // The menu pictures are refreshed last because they also depend on CoolMenu.
  RefreshMenuPictures();
}

void TVemori::RefreshMenuPictures() {
  // With "Cool Menu" some entries show the picture of their toolbar button, as it is now (the
  // pause button's changes while paused).
  static const std::pair<const char*, const char*> kPictures[] = {
      {"NewGame", "New"},         {"Back", "Back"},           {"Hint", "Hint"},
      {"Shuffle", "Shuffle"},     {"Pause", "Pause"},         {"About1", "About"},
      {"HallOfFame1", "Hall"},    {"Exit1", "Exit"},          {"SelectLayout1", "Layout"},
      {"PopupBack", "Back"},      {"PopupHint", "Hint"},      {"PopupShuffle", "Shuffle"},
      {"PopupPause", "Pause"},    {"PopupLayout", "Layout"}};
  // Each menu entry takes a copy of its toolbar button's current icon. If CoolMenu is off or the
  // button is not found, the icon is cleared. An entry whose action is not found is skipped.
  for (const auto& [entry, button] : kPictures) {
    QAction* a = action(entry);
    const QToolButton* b = toolButton(button);
    if (a) a->setIcon(engine_.opt.CoolMenu && b ? b->icon() : QIcon());
  }
}

// Every toolbar button gets a bold copy of the window font, plus a text colour chosen from its
// "navy" property. The music button was created with navy false, so it is drawn in maroon. The
// status text is made bold in the same way.
void TVemori::SetTextStyle() {
  const QFont base = font();
  for (auto& [key, b] : buttons_) {
    QFont f = base;
    f.setBold(true);
    b->setFont(f);
    b->setStyleSheet(b->property("navy").toBool() ? "color: navy;" : "color: maroon;");
  }
  if (statusText_) {
    QFont f = base;
    f.setBold(true);
    statusText_->setFont(f);
  }
}

}  // namespace vemori
