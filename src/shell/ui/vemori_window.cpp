// The main window: start-up and shutdown, the window's host duties for the engine, mouse, keys,
// focus and the two timers. Menus, toolbar and status bar are built in vemori_menus.cpp.
#include "shell/ui/vemori_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <cmath>
#include <malloc.h>

#include "media/mod_library.h"
#include "media/music_player.h"
#include "media/sound_effects.h"
#include "presentation/decode.h"
#include "presentation/hof_panel.h"
#include "scores/hall_of_fame.h"
#include "scores/ui/game_over_form.h"
#include "scores/ui/hall_window.h"
#include "settings/favourites.h"
#include "settings/file_error.h"
#include "settings/text_file.h"
#include "settings/hall_of_fame_file.h"
#include "settings/preferences.h"
#include "shell/ui/window_parts.h"
#include "games/solitaire/ui/random_window.h"

namespace vemori {

using enum ScreenMode;

namespace {

// Converts the engine's std::string text for Qt; QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Milliseconds since the program started; the engine only compares ticks.
QElapsedTimer& Ticks() {
  // The timer is built and started on the first call only; every later call returns that same
  // running timer, so all tick values share one origin.
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return timer;
}

// Between two frames of an animation at least this much time passes, so that tiles can be
// seen moving on any machine.
constexpr int kFrameMs = 12;

// Reads a whole file, usually a ":/" Qt resource, into a byte vector. When the file cannot be
// opened the vector is empty, and that empty vector is what the caller receives.
std::vector<unsigned char> ResourceBytes(const QString& name) {
  QFile f(name);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

}  // namespace

// The engine receives this window as its host. The renderer is created before Init because Init
// gives the play area renderer_->buffer() to paint from.
TVemori::TVemori(const std::filesystem::path& programFolder, const std::string& argument,
                 Splash* splash)
    : engine_(*this), folder_(programFolder), splash_(splash) {
  setObjectName("TVemori");
  setWindowTitle(kProgramTitle);
  engine_.programFolder = folder_;
  engine_.firstArgument = argument;
  renderer_ = std::make_unique<BoardRenderer>(scenery_.sheets, scenery_.background);
  Init();
}

TVemori::~TVemori() = default;

// Asks the engine to translate the English text and converts the result for Qt.
QString TVemori::Tr(const char* english) const { return Q(engine_.Tr(english)); }

// Does nothing once splash_ is null, which FormShow ensures after closing the splash. An empty
// text leaves the shown message as it is, and a zero step leaves the progress as it is.
void TVemori::Splashing(const QString& text, int step) {
  if (!splash_) return;
  if (!text.isEmpty()) splash_->Splashing(text);
  if (step) splash_->Step(step);
}

// running_ counts commands still at work, including nested ones. ClockTick and TimerColumns read
// it, so a timer that fires inside a dialog or animation opened by a command does not enter the
// engine again. A FileError or other std::exception becomes an error box, and the count still
// drops afterwards.
void TVemori::Run(const std::function<void()>& command) {
  ++running_;
  try {
    command();
  } catch (const FileError& e) {
    ErrorMessage(e.what());
  } catch (const std::exception& e) {
    ErrorMessage(e.what());
  }
  --running_;
}

// ---- Start-up ------------------------------------------------------------------------------

std::string TVemori::RefusedFileMessage(const std::string& error,
                                        const std::filesystem::path& file) {
  // The program starts that file afresh; the damaged one is kept beside it for the player.
  const std::filesystem::path aside = SetAside(file);
  // An empty result from SetAside means nothing was kept aside, so the message is only the error.
  if (aside.empty()) return error;
  // Adds a second line with the translated phrase and the file name of the kept copy, without its
  // folder.
  return error + "\n" + engine_.Tr("It has been kept as") + " " + aside.filename().string();
}

// Prepares every part of the program before the window is shown, with the splash advancing after
// each stage. Files are read first, then the sound resources, then the widgets and menus, then the
// game files, the Hall of Fame and the favourites. The window is placed last and the timers are
// connected. Init stops early if resources are missing.
void TVemori::Init() {
  Splashing(Tr("Initializing..."));
  engine_.mode = smNone;
  // Both remembered modes start as the welcome screen, so leaving a pause or a deactivation before
  // any game began returns to it.
  engine_.modeBeforePause = engine_.modeBeforeDeactivate = smWelcome;
  // Relative paths, including the made-absolute argument below, resolve against the program folder
  // from here on.
  QDir::setCurrent(QString::fromStdString(folder_.string()));
  // The screens a window may stand on, the primary one first.
  std::vector<ScreenArea> screens;
  // The primary screen is inserted at the front, because screens.front() is later the screen a
  // misplaced window is centred on.
  QScreen* primary = QGuiApplication::primaryScreen();
  for (QScreen* s : QGuiApplication::screens()) {
    const QRect a = s->availableGeometry();
    const ScreenArea area{a.x(), a.y(), a.width(), a.height()};
    if (s == primary) screens.insert(screens.begin(), area);
    else screens.push_back(area);
  }
  // When Qt reports no screen at all, a single 1024 by 768 area at the origin stands in so that
  // the indexing below has an element.
  if (screens.empty()) screens.push_back({0, 0, 1024, 768});
  Splashing({}, 10);

  Splashing(Tr("Loading preferences..."));
  try {
    // On a refused file the player is told, and a blank IniFile takes its place. The blank file
    // gets the same path, so that Save at close writes a fresh Vemori.ini there.
    prefs_ = IniFile::Load(folder_ / "Vemori.ini");
  } catch (const FileError& e) {
    ErrorMessage(RefusedFileMessage(e.what(), folder_ / "Vemori.ini"));
    prefs_ = IniFile();
    prefs_.SetPath(folder_ / "Vemori.ini");
  }
  try {
    // A failure here is only reported, and start-up goes on.
    engine_.launchCount = CountLaunch(prefs_);
  } catch (const FileError& e) {
    ErrorMessage(e.what());
  }
  engine_.opt = ReadPreferences(prefs_, screens);
  Options& opt = engine_.opt;
  QFont font(Q(opt.FontName), opt.FontSize);
  font.setBold(opt.FontBold);
  font.setItalic(opt.FontItalic);
  setFont(font);
  // Each custom colour is packed with red in the low byte, green next and blue above. For example,
  // 0x204080 gives red 0x80, green 0x40 and blue 0x20.
  customColors_ = CustomColorValues(opt.CustomColors);
  for (int i = 0; i < 16; ++i) {
    const unsigned c = customColors_[i];
    QColorDialog::setCustomColor(i, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
  }
  Splashing({}, 10);

  // InitMod runs before the file loading below, which asks music_ whether a module is active.
  InitMod();

  MoveLegacyTilesets(folder_);
  Splashing({}, 10);

  Splashing(Tr("Loading graphics..."), 1);
  // The three effects come from embedded resources. A resource that cannot be read reaches Load as
  // an empty vector.
  sounds_ = std::make_unique<SoundEffects>();
  sounds_->Load(Sound::Select, ResourceBytes(":/sounds/select.wav"));
  sounds_->Load(Sound::Done, ResourceBytes(":/sounds/done.wav"));
  sounds_->Load(Sound::NoWay, ResourceBytes(":/sounds/noway.wav"));
  Splashing({}, 22);

  // The window: menus, toolbar, playing area, Hall of Fame panel, status bar.
  auto* central = new QWidget(this);
  central->setObjectName("Central");
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  playArea_ = new PlayArea(*this, central);
  // The play area paints from the renderer's buffer. FormResize hands the buffer over again after
  // every resize.
  playArea_->SetImage(&renderer_->buffer());
  row->addWidget(playArea_, 1);
  hofBox_ = new HofBox(central);
  row->addWidget(hofBox_);
  setCentralWidget(central);
  // The welcome panel is a child of the play area and stays hidden until ModeChanged shows it.
  welcome_ = new WelcomePanel(playArea_);
  welcome_->setVisible(false);
  // Only games for which MakeGameView returns a view get an entry. The other games are drawn by
  // the renderer in ComposeAll.
  for (const Game* g : AllGames())
    if (auto view = MakeGameView(*g, engine_, playArea_)) views_.emplace_back(g, std::move(view));
  BuildMenus();
  BuildToolbar();
  BuildStatusBar();
  BuildHelpCommands();
  BuildLayoutCommands();

  Splashing(Tr("Loading files..."));
  try {
    // An empty argument stays empty. Otherwise it is made absolute against the program folder set
    // above.
    const std::string arg =
        engine_.firstArgument.empty()
            ? std::string()
            : std::filesystem::absolute(engine_.firstArgument).string();
    // Missing resources end start-up here: startupFailed_ is set, the splash is hidden and a
    // parentless critical box is shown. Init then returns before the timers are connected and
    // before the event filter is installed. FormShow, PlayAreaResized and FormCloseQuery all check
    // startupFailed_ and do nothing.
    files_ = LoadFiles(folder_, opt, ReadMenuLanguage(prefs_), arg, music_->modActive());
  } catch (const MissingResourcesError& e) {
    startupFailed_ = true;
    if (splash_) splash_->hide();
    QMessageBox::critical(nullptr, kProgramTitle, QString::fromUtf8(e.what()));
    return;
  }
  Splashing({}, 29);
  // The engine takes the layout names, the checked layout and the board numbers remembered from
  // the last session.
  engine_.layouts.names = files_.LayoutNames();
  engine_.layouts.checked = files_.currentLayout;
  engine_.boardNumber = opt.BoardNumber;
  engine_.lastBoard = opt.LastBoard;
  try {
    // This follows the same recovery as the preferences. A refused Hall of Fame file is set aside
    // and replaced by a blank one with the same path.
    hallIni_ = IniFile::Load(folder_ / kHallOfFameFile);
  } catch (const FileError& e) {
    ErrorMessage(RefusedFileMessage(e.what(), folder_ / kHallOfFameFile));
    hallIni_ = IniFile();
    hallIni_.SetPath(folder_ / kHallOfFameFile);
  }
  // The Hall of Fame is read against the layout names loaded just above, so it must come after
  // LoadFiles.
  engine_.hall = ReadHallOfFame(hallIni_, engine_.layouts.names);
  BuildResourceMenus();
  SetUpLanguages();

  Splashing(Tr("Initializing..."));
  try {
    // When the favourites file is refused, the defaults are used before the player is told.
    favourites_ = LoadFavourites(folder_ / "Favelay.ini");
  } catch (const FileError& e) {
    favourites_ = DefaultFavourites();
    ErrorMessage(RefusedFileMessage(e.what(), folder_ / "Favelay.ini"));
  }
  ShowLayouts();
  Splashing({}, 5);

  ApplyOptionsToWindow();
  UpdateChecks();
  Splashing({}, 5);

  // No game yet.
  engine_.CountFullSet();

  // Place the window: the stored rectangle when the screen holding it has the width it was
  // closed on, else centred on the primary screen.
  const ScreenArea& holder = screens[ScreenOfWindow(opt.XPos, opt.YPos, opt.WPos, opt.HPos, screens)];
  // A PreviousRes of 0 means no width was stored, and the test then always passes. For example, a
  // window stored at a width of 1920 but opened on a 1280-wide screen is resized to at most 1280
  // and centred.
  if (holder.width == (opt.PreviousRes ? opt.PreviousRes : holder.width)) {
    setGeometry(opt.XPos, opt.YPos, opt.WPos, opt.HPos);
  } else {
    const ScreenArea& p = screens.front();
    resize(std::min(opt.WPos, p.width), std::min(opt.HPos, p.height));
    // Centring: on a screen at x 0 and 1280 wide, a window 1000 wide is placed at x 140. The
    // max(0, …) keeps the window's left and top edges on the screen.
    move(p.x + std::max(0, (p.width - width()) / 2), p.y + std::max(0, (p.height - height()) / 2));
  }
  Splashing({}, 5);

  // The classic clock ticks every 50 ms. It is only connected here, and FormShow starts it.
  connect(&timerClassic_, &QTimer::timeout, this, &TVemori::ClockTick);
  timerClassic_.setInterval(50);
  // The columns timer runs every 12 ms, the same as kFrameMs, with a precise timer type.
  // ModeChanged starts and stops it.
  timerColumns_.setTimerType(Qt::PreciseTimer);
  timerColumns_.setInterval(12);
  connect(&timerColumns_, &QTimer::timeout, this, &TVemori::TimerColumns);
  // The application-wide filter lets the window see activation changes and mouse moves over the
  // toolbar.
  qApp->installEventFilter(this);
}

// The guard makes this run once, after a successful Init. The order matters. startupPending is set
// before FormResize, so that resize takes its start-up branch, and FormResize calls FinishInit
// while the mode is still smNone.
void TVemori::FormShow() {
  if (engine_.mode != smNone || engine_.startupPending || startupFailed_) return;
  TranslateAtStart();
  Splashing(Tr("Translating..."), 10);
  SetTextStyle();
  engine_.layouts.title = engine_.Tr("External Layout");
  Splashing({}, 15);
  CallMusic();
  // While this is set, PlayAreaResized passes resizes through to FormResize, and the showEvent
  // path stops scheduling FormShow.
  engine_.startupPending = true;
  ShowHallPanel();
  if (engine_.opt.FullScreen)
    FullScreenClick();
  else if (engine_.opt.Maximize)
    showMaximized();
  if (splash_) {
    // The splash is closed and its pointer cleared, so every later Splashing call does nothing.
    splash_->close();
    splash_ = nullptr;
  }
  timerClassic_.start();
  FormResize();
}

// Runs once, from the first FormResize. The tileset and background entries are loaded while the
// mode is still smNone, so both return before redrawing, and FormResize cuts the sheets
// afterwards.
void TVemori::FinishInit() {
  if (finished_) return;
  finished_ = true;
  Options& opt = engine_.opt;
  LoadTilesetEntry(opt.Tileset);
  LoadBackgroundEntry(opt.Background, false);
  Run([&] {
    engine_.layouts.currentPath = files_.currentLayoutFile.string();
    // A layout file with the .shp extension takes its own loader. Any other extension goes to
    // RunLayout.
    if (files_.currentLayoutFile.extension() == ".shp")
      engine_.RunShpLayout(files_.currentLayoutFile);
    else
      engine_.RunLayout(files_.currentLayoutFile);
  });
  // The welcome mode is set first, so the argument handling below starts from the welcome state.
  engine_.SetMode(smWelcome);
  const std::string& arg = engine_.firstArgument;
  auto lower = QString::fromStdString(arg).toLower();
  Run([&] {
    // The test is a case-insensitive search for ".lay" anywhere in the argument. The file is then
    // opened from the program's Layouts folder by file name alone. For example, "D:\x\Turtle.lay"
    // loads Layouts/Turtle.lay and looks up the index of "Turtle".
    if (lower.contains(".lay")) {
      const std::string name = std::filesystem::path(arg).stem().string();
      const int index = engine_.LayoutIndex(name);
      engine_.RunLayout(folder_ / "Layouts" / std::filesystem::path(arg).filename());
      // Only a positive index updates the board number and the menu check. Otherwise the
      // remembered board stays.
      if (index > 0) {
        engine_.boardNumber = engine_.layouts.checked = index;
        UpdateChecks();
      }
      engine_.StartSolitaire();
    } else if (opt.QuickSaved || lower.contains(".vem")) {
      engine_.LoadGameClick(true);
    } else if (opt.StartDirectly) {
      engine_.NewGame();
    }
  });
  ShowHallPanel();
}

// FormShow is deferred with a zero-delay timer, so it runs after the window is on screen. Later
// shows do not schedule it again once start-up is pending or a mode is set.
void TVemori::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (engine_.mode == smNone && !engine_.startupPending)
    QTimer::singleShot(0, this, [this] { FormShow(); });
}

// Closing is never refused. All saving happens in FormCloseQuery.
void TVemori::closeEvent(QCloseEvent* event) {
  FormCloseQuery();
  event->accept();
}

// Writes out the whole session once. closing_ makes any second call return at once, for example a
// close() followed by closeEvent. After a failed start-up nothing is written.
void TVemori::FormCloseQuery() {
  if (closing_) return;
  closing_ = true;
  Options& opt = engine_.opt;
  if (startupFailed_) return;  // nothing was read completely: keep every file as it is
  // QuickSaved is cleared before the autosave, so that a session closing without one does not make
  // FinishInit load a game next time.
  opt.QuickSaved = false;
  // Every file is tried; what could not be written is said once, in one box (a full disk or a
  // folder that takes no files refuses them all).
  std::vector<std::string> refused;
  if (opt.AutoSave) {
    try {
      engine_.QuickSaveAtClose();
    } catch (const std::exception& e) {
      refused.push_back(e.what());
    }
  }
  // The timers are stopped and the filter removed before the files are written. This way no tick
  // or activation change reaches the engine while message boxes are open.
  engine_.SetMode(smClosing);
  timerColumns_.stop();
  timerClassic_.stop();
  qApp->removeEventFilter(this);
  // Each file is tried in turn. Every refusal is collected and reported afterwards in a single
  // box.
  WriteFiles(refused);
  if (!refused.empty()) {
    std::string text;
    // The refused messages are joined with newlines, with no newline before the first one.
    for (const std::string& line : refused) text += (text.empty() ? "" : "\n") + line;
    ErrorMessage(text);
  }
  CloseMusic();
}

// Copies the window's state, its menu checks, colours, geometry and font, into the options, then
// saves the preferences and the Hall of Fame.
void TVemori::WriteFiles(std::vector<std::string>& refused) {
  Options& opt = engine_.opt;
  opt.BoardNumber = engine_.boardNumber;
  opt.LastBoard = engine_.lastBoard;
  // Background 0 means no entry was checked. A checked picture item i is stored as i + 3, so the
  // third picture (i 2) becomes 5. If several items were checked, the last one wins.
  opt.Background = 0;
  if (backgroundSolid_ && backgroundSolid_->isChecked()) opt.Background = kSolidBackgroundEntry;
  for (std::size_t i = 0; i < backgroundItems_.size(); ++i)
    if (backgroundItems_[i]->isChecked()) opt.Background = static_cast<int>(i) + 3;
  // Tileset items are stored in the same way as backgrounds: item i becomes i + 3, and 0 means
  // none.
  opt.Tileset = 0;
  for (std::size_t i = 0; i < tilesetItems_.size(); ++i)
    if (tilesetItems_[i]->isChecked()) opt.Tileset = static_cast<int>(i) + 3;
  // Reads the dialog's custom colours back in the low-byte-red packing used by Init.
  for (int i = 0; i < 16; ++i) {
    const QColor c = QColorDialog::customColor(i);
    customColors_[i] = static_cast<unsigned>(c.red() | (c.green() << 8) | (c.blue() << 16));
  }
  opt.CustomColors = CustomColorsFromValues(customColors_);
  // The language stored is the text of the checked action in the language menu.
  for (QAction* a : languageMenu_->actions())
    if (a->isChecked()) opt.Language = a->text().toStdString();
  opt.Maximize = isMaximized();
  // A maximized window stores its normal geometry, so it returns to that size when un-maximized.
  // In full screen the current geometry is stored.
  const QRect g = isMaximized() && !isFullScreen() ? normalGeometry() : geometry();
  opt.XPos = g.x();
  opt.YPos = g.y();
  opt.WPos = g.width();
  opt.HPos = g.height();
  // The width of the screen's available area is stored, so the next start can compare it in Init's
  // placement test.
  if (QScreen* s = screen()) opt.PreviousRes = s->availableGeometry().width();
  const QFont f = font();
  opt.FontName = f.family().toStdString();
  // pointSize() is -1 for a font sized in pixels; 10 is stored in that case.
  opt.FontSize = f.pointSize() > 0 ? f.pointSize() : 10;
  opt.FontBold = f.bold();
  opt.FontItalic = f.italic();
  // The two files are written in separate try blocks, so a refusal of the preferences does not
  // stop the Hall of Fame from being saved.
  try {
    WritePreferences(prefs_, opt);
    prefs_.Save();
  } catch (const FileError& e) {
    refused.push_back(e.what());
  }
  try {
    WriteHallOfFame(hallIni_, engine_.hall, engine_.layouts.names);
    hallIni_.Save();
  } catch (const FileError& e) {
    refused.push_back(e.what());
  }
}

void TVemori::Exit1Click() { close(); }

// ---- Host ----------------------------------------------------------------------------------

GameView* TVemori::CurrentView() const {
  // Searches views_ for the engine's current game. The result is nullptr when no game runs or when
  // the game has no view.
  const Game* game = engine_.CurrentGame();
  for (const auto& [g, view] : views_)
    if (g == game) return view.get();
  return nullptr;
}

// A game with its own view redraws the background and then its picture, and the whole play area is
// repainted. Otherwise the renderer composes the board, and only the rectangle it returns is
// repainted.
void TVemori::ComposeAll() {
  if (closing_) return;
  if (GameView* view = CurrentView()) {
    renderer_->ShowBackground();
    view->Compose(renderer_->canvas());
    playArea_->update();
    return;
  }
  const QRect r = renderer_->ComposeAll(engine_, marks_);
  playArea_->update(r);
}

void TVemori::ComposeAroundTile(int tile, bool hover) {
  if (closing_) return;
  // Only the rectangle the renderer changed around that tile is repainted.
  const QRect r = renderer_->ComposeAroundTile(engine_, tile, hover, marks_);
  playArea_->update(r);
}

void TVemori::ShowBackground() {
  // Nothing is drawn once closing has begun.
  if (closing_ || engine_.mode == smClosing) return;
  playArea_->update(renderer_->ShowBackground());
}

void TVemori::PlaceBoard() {
  // The new board placement is computed from the old one, the renderer's current area and the
  // mode.
  engine_.geo = vemori::PlaceBoard(engine_.geo, renderer_->area(), engine_.mode);
}

// Rebuilds the Hall of Fame panel picture when the option shows it. The picture holds the ranks of
// the current board, a picture that depends on the game's progress when there is room, the current
// tile and, with two players, their clocks.
void TVemori::ShowHallPanel() {
  if (!hofBox_) return;
  const Options& opt = engine_.opt;
  hofBox_->setVisible(opt.ShowHallOfFame);
  if (!opt.ShowHallOfFame) return;
  // The panel background is loaded on first use and kept for every later rebuild.
  if (panelBackground_.isNull()) panelBackground_ = LoadPanelBackground();
  const ScreenMode mode = engine_.mode;
  // The current tile belongs to a running game.
  if (!IsGameMode(mode) && mode != smPaused && mode != smInactive) currentTile_ = 0;
  PanelLayoutFacts facts;
  facts.panelHeight = hofBox_->height();
  facts.showGirls = opt.ShowGirls;
  facts.showTile = opt.ShowTile;
  facts.solitaire = mode == smSolitaire;
  facts.twoPlayers = mode == smTwoPlayers;
  HofPanelContent content;
  content.panelHeight = hofBox_->height();
  content.offset = PanelOffset(facts);
  content.title1 = Tr("HALL OF");
  content.title2 = Tr("FAME");
  content.board = engine_.boardNumber;
  content.ranks = engine_.hall.Ranks(engine_.boardNumber);
  // The new entry is marked only when it belongs to the board now shown; otherwise newRank is 0.
  content.newRank = engine_.hallNewBoard == engine_.boardNumber ? engine_.hallNewRank : 0;
  if (PanelHasPictureRoom(content.offset)) {
    // The moves are recounted before movesLeft is read for the picture choice.
    engine_.RecountMoves();
    if (opt.ShowGirls && !engine_.startupPending) {
      PanelProgress progress;
      // While paused, the picture is chosen for the game that was paused rather than for the
      // pause.
      progress.game = PanelGameOfMode(mode == smPaused ? engine_.modeBeforePause : mode);
      progress.tilesLeft = engine_.board.tilesLeft;
      progress.tileCount = engine_.board.tileCount;
      progress.movesLeft = engine_.board.movesLeft;
      progress.shownSeconds = engine_.clock.ShownSeconds();
      progress.alternativeSet = opt.Hentai;
      const int picture = DecorativePicture(progress, [this](int n) { return Random(n); });
      content.decorative = LoadDecorativePicture(picture, opt.Hentai);
    }
  }
  hofBox_->picture() = RenderHofPanel(content, panelBackground_);
  if (opt.ShowTile && currentTile_ && !scenery_.sheets.empty())
    ShowCurrentTile(hofBox_->picture(), panelBackground_, scenery_.sheets, engine_.board, currentTile_);
  if (mode == smTwoPlayers) DrawPlayerClocks();
  hofBox_->RedrawHOF();
}

// Draws both players' times into the panel and repaints only the clock area.
void TVemori::DrawPlayerClocks() {
  if (!engine_.opt.ShowHallOfFame || hofBox_->picture().isNull()) return;
  const std::int64_t now = TickMs();
  PlayerClocks clocks;
  clocks.label1 = Tr("PLAYER 1");
  clocks.label2 = Tr("PLAYER 2");
  clocks.player2ToMove = engine_.clock.turnOfPlayer2;
  // The mover's label shows only in the second half of each second: a tick count of 1700 gives 700
  // and shows it, while 1300 gives 300 and hides it. Calling this from every clock tick makes the
  // label blink.
  clocks.moverLabelShown = now % 1000 > 500;
  clocks.player1Ms = engine_.clock.PlayerMs(1, now);
  clocks.player2Ms = engine_.clock.PlayerMs(2, now);
  vemori::DrawPlayerClocks(hofBox_->picture(), panelBackground_, clocks);
  hofBox_->update(kPlayerClockArea);
}

QRect TVemori::PlayingAreaOnScreen() const {
  // The rectangle is given in global coordinates, because the dialogs are placed over the play
  // area on screen.
  return QRect(playArea_->mapToGlobal(QPoint(0, 0)), playArea_->size());
}

void TVemori::ShowGameOver(const GameOverOutcome& outcome) {
  // The cursor is set to an arrow first, so the game-over form is not shown under the hand cursor.
  playArea_->setCursor(Qt::ArrowCursor);
  vemori::ShowGameOver(
      this, PlayingAreaOnScreen(), outcome, [this](std::string_view s) { return engine_.Tr(s); },
      engine_.opt.Hentai, [this](int n) { return Random(n); });
}

std::optional<int> TVemori::ShowHallOfFame(bool enteredNow) {
  Options& opt = engine_.opt;
  // The board is a local copy handed to the dialog state.
  int board = engine_.boardNumber;
  HallWindowState state{engine_.hall,        engine_.layouts.names, board,
                        opt.CurrentPlayer1,   opt.Hentai,            engine_.play.hofPanelRebuild,
                        engine_.hallNewBoard, engine_.hallNewRank,   enteredNow};
  HallWindowHooks hooks;
  hooks.tr = [this](std::string_view s) { return engine_.Tr(s); };
  hooks.rebuildPanel = [this] { ShowHallPanel(); };
  hooks.saveAlternativeSet = [this](bool on) {
    try {
      WriteHentaiNow(prefs_, on);
    } catch (const FileError& e) {
      ErrorMessage(e.what());
    }
  };
  // The returned value is a board to launch, or empty when the dialog closed without one.
  return vemori::ShowHallOfFame(this, PlayingAreaOnScreen(), state, hooks);
}

std::string TVemori::ShortDate() { return SystemShortDate(); }

// The game is paused through the focus pause while the dialog is open. A board of 1000 or more
// starts a new game, so 1003 calls NewGame with board 1003, while 7 loads layout 7.
void TVemori::ShowScores() {
  CheckPause();
  const std::optional<int> launched = ShowHallOfFame(false);
  UnCheckPause();
  ShowHallPanel();
  if (!launched) return;
  engine_.boardNumber = *launched;
  if (*launched >= 1000)
    engine_.NewGame();
  else
    LoadlayoutClick(*launched);
}

// Shows one animation frame at once. User input is kept out of processEvents, so a click cannot
// start a new command in mid-animation. Frames are then held at least kFrameMs apart. For example,
// with the last frame at 1000 and now at 1005, the wait is 7 ms. A wait of zero or less sleeps not
// at all.
void TVemori::ShowFrame() {
  playArea_->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const std::int64_t now = Ticks().elapsed();
  const std::int64_t wait = lastFrame_ + kFrameMs - now;
  if (wait > 0 && wait <= kFrameMs) QThread::msleep(static_cast<unsigned long>(wait));
  lastFrame_ = Ticks().elapsed();
}

// Brings the widgets in line with the engine's new mode. It switches which game view is visible,
// the welcome panel, the enabled state of each command, the fast timer, the pause captions, the
// clock and the cursor.
void TVemori::ModeChanged() {
  const ScreenState& s = engine_.screen;
  const GameView* current = CurrentView();
  // Only the view of the current game is visible, and with no current game every view is hidden.
  for (const auto& [g, view] : views_) view->SetVisible(view.get() == current);
  // When a game has ended, the panel is rebuilt, and ShowHallPanel clears the tile left over from
  // it.
  if (currentTile_ && !IsGameMode(engine_.mode) && engine_.mode != smPaused &&
      engine_.mode != smInactive && engine_.mode != smGameOver)
    ShowHallPanel();
  const CommandState& c = engine_.commands;
  if (welcome_) {
    welcome_->SetTitleVisible(s.titleVisible);
    welcome_->SetSameGameVisible(s.sameGameVisible);
    // The same-game button becomes the default, so Enter presses it.
    if (s.sameGameVisible) welcome_->sameGame()->setDefault(true);
    welcome_->setVisible(s.welcomeVisible);
    welcome_->CentreIn(playArea_->size());
  }
  // One name covers the menu action, the popup action named "Popup" plus that name, and the tool
  // button. Any of them that does not exist is skipped.
  auto enable = [this](const char* name, bool on) {
    if (QAction* a = action(name)) a->setEnabled(on);
    if (QAction* a = action(std::string("Popup") + name)) a->setEnabled(on);
    if (QToolButton* b = toolButton(name)) b->setEnabled(on);
  };
  enable("Back", c.back);
  enable("Hint", c.hint);
  enable("Pause", c.pause);
  enable("Shuffle", c.shuffle);
  enable("Restart", c.restart);
  enable("Stop", c.stop);
  enable("SaveGame", c.saveGame);
  const Game* game = engine_.CurrentGame();
  const bool fastGame = game && game->Info().fastTimer;
  // The fast timer runs only when the screen state asks for it and either the game uses the fast
  // timer or animated pause is on.
  if (s.fastTimer && (fastGame || engine_.opt.AnimatePause))
    timerColumns_.start();
  else
    timerColumns_.stop();
  RefreshPauseCaptions();
  WakeClock();
  // A pressed hand cursor is released on any mode change.
  if (engine_.opt.CoolMouse && engine_.opt.AnimateCursor) coolCursorPressed_ = false;
  ApplyCoolMouse();
}

void TVemori::StatusChanged() {
  RefreshStatusBar();
  WakeClock();
}

void TVemori::RefreshStatusBar() {
  // Returns until the status bar has been built.
  if (!statusText_) return;
  const Counters& c = engine_.counters;
  tilesLeftLine_->setText(Q(c.tiles));
  movesLeftLine_->setText(Q(c.moves));
  timeLine_->setText(Q(c.time));
  winnableLine_->setText(Q(c.winnable));
  winnableLine_->setVisible(!c.winnable.empty());
  // Red when the deal is lost, so the moment it happened is plain to see.
  const QString style = c.winnable == engine_.Tr("Winnable") ? "color: #006000; font-weight: bold;"
                                                              : "color: #b00000; font-weight: bold;";
  // The style sheet is set only when it differs, because each setStyleSheet call restyles the
  // label.
  if (winnableLine_->styleSheet() != style) winnableLine_->setStyleSheet(style);
  if (rewindToWinnable_) rewindToWinnable_->setEnabled(engine_.CanRewindToWinnable());
  statusText_->setText(Q(engine_.status.shown));
}

void TVemori::PlaySound(Sound s) {
  // Sounds play only when the option is on and the effects were created.
  if (engine_.opt.PlaySounds && sounds_) sounds_->Play(s);
}

void TVemori::Message(const std::string& text) {
  QMessageBox::information(this, kProgramTitle, Q(text));
}

void TVemori::ErrorMessage(const std::string& text) {
  QMessageBox::critical(this, kProgramTitle, Q(text));
}

// Each box returns true only for Yes, or for Ok; closing the box counts as the other answer.
bool TVemori::AskYesNo(const std::string& caption, const std::string& text) {
  return QMessageBox::question(this, Q(caption), Q(text), QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

bool TVemori::AskOkCancel(const std::string& caption, const std::string& text) {
  return QMessageBox::question(this, Q(caption), Q(text), QMessageBox::Ok | QMessageBox::Cancel) ==
         QMessageBox::Ok;
}

namespace {

// "Description (*.ext)|*.ext" into Qt's "Description (*.ext)".
QString QtFilter(const std::string& filter) {
  // For example, "Saved games (*.vem)|*.vem" becomes "Saved games (*.vem)". A filter without a bar
  // is passed as it is.
  const auto bar = filter.find('|');
  return Q(bar == std::string::npos ? filter : filter.substr(0, bar));
}

}  // namespace

std::optional<std::string> TVemori::OpenFileDialog(const std::string& title,
                                                   const std::string& filter,
                                                   const std::string& folder) {
  // The folder is created first, so the dialog can open in it. Cancelling gives an empty name,
  // which becomes nullopt.
  QDir().mkpath(Q(folder));
  const QString f = QFileDialog::getOpenFileName(this, Q(title), Q(folder), QtFilter(filter));
  if (f.isEmpty()) return std::nullopt;
  return f.toStdString();
}

std::optional<std::string> TVemori::SaveFileDialog(const std::string& title,
                                                   const std::string& filter,
                                                   const std::string& folder) {
  QDir().mkpath(Q(folder));
  // The overwrite question is the game's own.
  const QString f = QFileDialog::getSaveFileName(this, Q(title), Q(folder), QtFilter(filter),
                                                 nullptr, QFileDialog::DontConfirmOverwrite);
  if (f.isEmpty()) return std::nullopt;
  return f.toStdString();
}

// Ticks from the shared timer, in milliseconds.
std::int64_t TVemori::TickMs() { return Ticks().elapsed(); }

TimeOfDay TVemori::UtcTimeOfDay() {
  // The engine receives the current UTC time of day in hours, minutes, seconds and milliseconds.
  const QTime t = QDateTime::currentDateTimeUtc().time();
  return {t.hour(), t.minute(), t.second(), t.msec()};
}

// ---- Mouse, keys, focus --------------------------------------------------------------------

// HandDown: with the animated cool cursor the pointer shows its pressed shape until release.
void TVemori::GameMouseDown(Qt::MouseButton) {
  // The cursor is switched only once per press, because coolCursorPressed_ is already set on any
  // further press.
  if (engine_.opt.CoolMouse && engine_.opt.AnimateCursor && !coolCursorPressed_) {
    coolCursorPressed_ = true;
    ApplyCoolMouse();
  }
}

void TVemori::GameMouseUp(Qt::MouseButton button, QPoint p) {
  // In full screen, a click on the board hides the menu again.
  if (engine_.opt.FullScreen) menuHolder_->setVisible(false);
  if (coolCursorPressed_) {
    coolCursorPressed_ = false;
    ApplyCoolMouse();
  }
  // Every button other than left and right is treated as middle.
  const MouseButton b = button == Qt::LeftButton    ? MouseButton::Left
                        : button == Qt::RightButton ? MouseButton::Right
                                                    : MouseButton::Middle;
  // A right click with the popup attached opens the popup menu at the pointer and reaches nothing
  // else.
  if (b == MouseButton::Right && engine_.screen.popupAttached) {
    popup_->popup(playArea_->mapToGlobal(p));
    return;
  }
  if (engine_.mode == smEditor) {
    Run([&] { EditorMouseUp(b, p); });
    return;
  }
  Run([&] { engine_.BoardMouseUp(b, p.x(), p.y()); });
}

// The full-screen menu check runs first, even before any tileset is loaded. The rest needs cut
// sheets.
void TVemori::GameMouseMove(QPoint p) {
  MenuCall(p.y());
  if (!renderer_ || scenery_.sheets.empty()) return;
  const HoverOutcome o = BoardHover(engine_, hover_, marks_, p.x(), p.y());
  // The engine is told of a hover change only when the outcome clears or sets a tile.
  if (o.clearHover || o.newHover) engine_.SetHoverTile(o.clearHover, o.newHover);
  ApplyEditorCursor(o);
  if (GameView* view = CurrentView()) view->MouseMove(p);
  // Only the current-tile area of the panel is redrawn, and currentTile_ is kept for later panel
  // rebuilds.
  if (o.currentTile != CurrentTileChange::None && engine_.opt.ShowHallOfFame) {
    currentTile_ = o.currentTile == CurrentTileChange::Show ? o.currentTileNumber : 0;
    ShowCurrentTile(hofBox_->picture(), panelBackground_, scenery_.sheets, engine_.board, currentTile_);
    hofBox_->update(kCurrentTileArea);
  }
  if (o.pointer == PointerShape::Game)
    ApplyCoolMouse();
  else if (o.pointer == PointerShape::Normal)
    playArea_->setCursor(Qt::ArrowCursor);
}

// Without the cool mouse option the arrow is used. The two hand cursors are built once, with
// hotspot 12, 1, and a missing image falls back to Qt's pointing hand.
void TVemori::ApplyCoolMouse() {
  if (!playArea_) return;
  if (!engine_.opt.CoolMouse) {
    playArea_->setCursor(Qt::ArrowCursor);
    return;
  }
  static const QCursor released = [] {
    QPixmap p(":/cursors/hand.png");
    return p.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(p, 12, 1);
  }();
  static const QCursor pressed = [] {
    QPixmap p(":/cursors/hand_pressed.png");
    return p.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(p, 12, 1);
  }();
  playArea_->setCursor(coolCursorPressed_ ? pressed : released);
}

namespace {

// Only the four arrows and Escape are told apart. Every other key is Other.
GameKey KeyOf(int key) {
  switch (key) {
    case Qt::Key_Left: return GameKey::Left;
    case Qt::Key_Right: return GameKey::Right;
    case Qt::Key_Up: return GameKey::Up;
    case Qt::Key_Down: return GameKey::Down;
    case Qt::Key_Escape: return GameKey::Escape;
    default: return GameKey::Other;
  }
}

}  // namespace

void TVemori::keyPressEvent(QKeyEvent* event) {
  // Escape without Alt closes the window.
  if (event->key() == Qt::Key_Escape && !(event->modifiers() & Qt::AltModifier)) {
    close();
    return;
  }
  // Every key reaches the game (any key-down releases the arrows it does not name); the arrows
  // go no further.
  const GameKey key = KeyOf(event->key());
  // Before FinishInit or while closing, keys go straight to QMainWindow. Arrows and Alt+Escape
  // stop at the engine, while other keys reach both the engine and QMainWindow.
  if (finished_ && !closing_) {
    Run([&] { engine_.KeyDown(key); });
    if (key != GameKey::Other) return;
  }
  QMainWindow::keyPressEvent(event);
}

void TVemori::keyReleaseEvent(QKeyEvent* event) {
  // Auto-repeat releases are skipped, so a held key sends one KeyUp when it is finally let go.
  if (finished_ && !closing_ && !event->isAutoRepeat())
    Run([&] { engine_.KeyUp(KeyOf(event->key())); });
  QMainWindow::keyReleaseEvent(event);
}

// The filter only watches: every event is still passed on to QMainWindow::eventFilter.
bool TVemori::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ApplicationDeactivate) {
    FormDeactivate();
  } else if (event->type() == QEvent::ApplicationActivate) {
    FormActivate();
  } else if (event->type() == QEvent::MouseMove && watched == tools_) {
    MenuCall(static_cast<QMouseEvent*>(event)->position().toPoint().y());
  }
  return QMainWindow::eventFilter(watched, event);
}

void TVemori::FormDeactivate() {
  // Activation changes are ignored before FinishInit and while closing.
  if (!finished_ || closing_) return;
  engine_.FormDeactivate();
}

void TVemori::FormActivate() {
  if (!finished_ || closing_) return;
  engine_.FormActivate();
}

void TVemori::CheckPause() {
  // The focus pause is reused to pause around a dialog, but only when the player chose it and the
  // window is not already inactive.
  if (engine_.opt.PauseFocus && engine_.mode != smInactive) engine_.FormDeactivate();
}

void TVemori::UnCheckPause() {
  // This acts only if the window is still inactive. Without the focus-pause option, only the
  // background is redrawn.
  if (engine_.mode != smInactive) return;
  if (engine_.opt.PauseFocus)
    engine_.FormActivate();
  else
    ShowBackground();
}

void TVemori::PauseClick() {
  engine_.PauseClick();
  RefreshPauseCaptions();
}

void TVemori::RefreshPauseCaptions() {
  const bool paused = engine_.screen.pauseContinue;
  // The menu caption keeps its & mnemonic, while the popup caption and the tool button caption do
  // not. The button also swaps between the play and pause icons.
  if (QAction* a = action("Pause")) a->setText(paused ? Tr("Continue") : Tr("&Pause"));
  if (QAction* a = action("PopupPause")) a->setText(paused ? Tr("Continue") : Tr("Pause"));
  if (QToolButton* b = toolButton("Pause")) {
    b->setText(paused ? Tr("Play") : Tr("Pause"));
    b->setIcon(QIcon(paused ? ":/icons/play.png" : ":/icons/pause.png"));
  }
  RefreshMenuPictures();
}

// ---- Timers --------------------------------------------------------------------------------

void TVemori::ClockTick() {
  // A command still at work (an animation, a question) finishes before the clock moves on,
  // and a dialog opened by the tick must not run it again.
  if (closing_) return;
  // The music is watched even while a command or a dialog holds the clock.
  CheckMusicEnd();
  // A second tick during a tick, or a tick inside a running command, is skipped.
  if (inTick_ || running_ > 0) return;
  inTick_ = true;
  Run([&] { engine_.ClockTick(); });
  inTick_ = false;
  // The two-player clocks are redrawn after every tick, so the mover's label blinks.
  if (engine_.mode == smTwoPlayers) DrawPlayerClocks();
  // Nothing a player could see changes any more: the timer sleeps until the next game or
  // status text wakes it (WakeClock).
  if (!engine_.TickNeeded() && !MusicWatched()) timerClassic_.stop();
}

// Restarts the stopped clock after start-up and before closing, but only when the engine or the
// music needs ticks.
void TVemori::WakeClock() {
  if (finished_ && !closing_ && !timerClassic_.isActive() &&
      (engine_.TickNeeded() || MusicWatched()))
    timerClassic_.start();
}

void TVemori::TimerColumns() {
  if (closing_) return;
  // A fast game gets a FastTick when no command is at work. Its view draws a frame only if the
  // tick left the same game current.
  if (const Game* g = engine_.CurrentGame(); g && g->Info().fastTimer) {
    if (running_ == 0) Run([&] { engine_.FastTick(); });
    if (GameView* view = CurrentView(); view && engine_.CurrentGame() == g) view->FastFrame();
    return;
  }
  // Otherwise this timer only animates the pause and welcome screens. The welcome animation needs
  // a board area at least as tall as the welcome panel. Each changed rectangle is repainted at
  // once, and then Restore is called on the renderer.
  if (!engine_.opt.AnimatePause) return;
  std::vector<QRect> repaint;
  if (engine_.mode == smPaused)
    repaint = screenAnimation_.PauseStep(*renderer_);
  else if (engine_.mode == smWelcome && renderer_->area().height() >= welcome_->height())
    repaint = screenAnimation_.WelcomeStep(*renderer_,
                                           QSize(engine_.geo.tileWidth, engine_.geo.tileHeight));
  for (const QRect& r : repaint) playArea_->repaint(r);
  screenAnimation_.Restore(*renderer_);
}

// ---- Resizing ------------------------------------------------------------------------------

void TVemori::PlayAreaResized() {
  // Resizes before FormShow are ignored, because FormShow calls FormResize itself.
  if (closing_ || startupFailed_) return;
  if (engine_.mode == smNone && !engine_.startupPending) return;  // FormShow runs it
  FormResize();
}

// Rebuilds everything that depends on the play area's size. The buffer and views are resized
// first, then FinishInit runs on the first call, then the sheets are cut and the board placed, and
// only then are the background and board redrawn.
void TVemori::FormResize() {
  if (closing_ || engine_.mode == smClosing) return;
  const QSize area = playArea_->size();
  renderer_->Resize(area);
  playArea_->SetImage(&renderer_->buffer());
  welcome_->CentreIn(area);
  for (const auto& [g, view] : views_) view->Place(QRect(QPoint(0, 0), area));
  // FinishInit runs on the first resize, so the tileset it chooses is cut by ChangeTexture just
  // below.
  if (engine_.mode == smNone) FinishInit();
  ChangeTexture();
  PlaceBoard();
  // The first resize after FormShow finishes start-up with StartupShown, a full redraw and
  // ModeChanged, which shows the welcome panel and sets the commands.
  if (engine_.startupPending) {
    ReloadBackground();
    engine_.StartupShown();
    engine_.FullRedraw();
    ModeChanged();
  } else {
    ReloadBackground();
    // The buffer of the new size holds nothing yet: the background, then the board or the
    // game's picture (nothing is drawn over the background while paused or inactive).
    ShowBackground();
    engine_.FullRedraw();
  }
  ShowHallPanel();
  playArea_->update();
  // Cutting the tile sheets and scaling the background leave large freed blocks behind; give
  // them back to the system rather than keep them for the whole run.
  malloc_trim(0);
}

// ---- Tilesets and backgrounds --------------------------------------------------------------

void TVemori::ChangeTexture() {
  // Nothing is cut until a tileset exists.
  if (!scenery_.HasTileset()) return;
  const QSize area = playArea_->size();
  // The loading bar counts the faces while the sheets are cut (not during start-up).
  const bool showProgress = !engine_.startupPending && finished_;
  if (showProgress) {
    loadingBar_->setValue(0);
    loadingBar_->show();
  }
  // The progress callback updates the bar only when it is shown, and repaint draws it at once
  // because cutting runs on this thread.
  scenery_.CutSheets(area, SheetSettings::From(engine_.opt), [this, showProgress](int done, int) {
    if (!showProgress) return;
    loadingBar_->setValue(done);
    loadingBar_->repaint();
  });
  loadingBar_->hide();
  // The engine's tile size is taken from the newly cut sheets.
  engine_.geo.tileWidth = scenery_.sheets.tileWidth();
  engine_.geo.tileHeight = scenery_.sheets.tileHeight();
  RefreshStatusBar();
}

void TVemori::LoadTilesetEntry(int index) {
  // Menu entries past the fixed ones are indexes into files_.tilesets. The disk entry uses the
  // last file loaded, when one is remembered.
  const int picture = index - kTilesetMenuFixedEntries;
  std::filesystem::path wanted;
  if (index == kLoadFromDiskEntry && !engine_.opt.LastLoadedTileset.empty())
    wanted = engine_.opt.LastLoadedTileset;
  else if (picture >= 0 && picture < static_cast<int>(files_.tilesets.size()))
    wanted = files_.tilesets[picture].file;
  std::vector<std::filesystem::path> others;
  for (const auto& t : files_.tilesets) others.push_back(t.file);
  // Every known tileset is offered as a fallback. Any error is reported, and Kept means the
  // current tileset stays unchanged.
  const TilesetChoice choice = scenery_.ChooseTileset(wanted, others);
  if (!choice.error.empty()) ErrorMessage(choice.error);
  if (choice.source == TilesetSource::Kept) return;  // the previous tileset stays
  // The check mark follows the tileset actually chosen: the wanted entry, or the fallback's entry.
  // Any other source gives -1, which unchecks every item.
  const int checked = choice.source == TilesetSource::Wanted     ? index
                      : choice.source == TilesetSource::Fallback ? choice.fallbackIndex +
                                                                       kTilesetMenuFixedEntries
                                                                 : -1;
  for (std::size_t i = 0; i < tilesetItems_.size(); ++i)
    tilesetItems_[i]->setChecked(static_cast<int>(i) + kTilesetMenuFixedEntries == checked);
  if (tilesetDisk_) tilesetDisk_->setChecked(checked == kLoadFromDiskEntry);
  // During start-up the mode is smNone and the first resize cuts the sheets.
  if (engine_.mode == smNone) return;  // the first resize cuts the sheets
  ChangeTexture();
  PlaceBoard();
  engine_.FullRedraw();
}

void TVemori::Load1Click() {
  const QString file = QFileDialog::getOpenFileName(
      this, Tr("Please choose a Tileset bitmap file"), Q((folder_ / "Tilesets").string()),
      Tr("Tileset files") + " (*.bmp *.jpg)");
  // Cancelling leaves the tileset unchanged and calls UpdateChecks.
  if (file.isEmpty()) {
    UpdateChecks();
    return;
  }
  engine_.opt.LastLoadedTileset = file.toStdString();
  LoadTilesetEntry(kLoadFromDiskEntry);
}

// A negative index or the solid entry gives a solid colour. The disk entry asks for a file when
// chosen from the menu, or when no remembered file exists. Other entries index files_.backgrounds,
// and an index out of range returns without change.
void TVemori::LoadBackgroundEntry(int index, bool fromMenu) {
  Options& opt = engine_.opt;
  const QSize area = playArea_->size();
  auto check = [this](int entry) {
    if (backgroundDisk_) backgroundDisk_->setChecked(entry == kLoadFromDiskEntry);
    if (backgroundSolid_) backgroundSolid_->setChecked(entry == kSolidBackgroundEntry);
    for (std::size_t i = 0; i < backgroundItems_.size(); ++i)
      backgroundItems_[i]->setChecked(static_cast<int>(i) + 3 == entry);
  };
  if (index == kSolidBackgroundEntry || index < 0) {
    check(kSolidBackgroundEntry);
    None1Click(fromMenu);
    return;
  }
  std::filesystem::path path;
  if (index == kLoadFromDiskEntry) {
    if (fromMenu || opt.LastLoadedBackground.empty() ||
        !std::filesystem::exists(opt.LastLoadedBackground)) {
      const QString file = QFileDialog::getOpenFileName(
          this, Tr("Please choose a Background bitmap file"),
          Q((folder_ / "Backgrounds").string()), Tr("Background files") + " (*.bmp *.jpg)");
      // Cancelling rebuilds the current background and changes no check marks.
      if (file.isEmpty()) {
        ReloadBackground();
        return;
      }
      opt.LastLoadedBackground = file.toStdString();
    }
    path = opt.LastLoadedBackground;
  } else {
    const int picture = index - kBackgroundMenuFixedEntries;
    if (picture < 0 || picture >= static_cast<int>(files_.backgrounds.size())) return;
    path = files_.backgrounds[picture].file;
  }
  try {
    // The menu check moves only after the picture has loaded.
    scenery_.background.LoadPicture(path, area, opt.StretchBackground);
  } catch (const FileError& e) {
    ErrorMessage(e.what());
    return;  // the previous background stays
  }
  check(index);
  // During start-up nothing is drawn yet.
  if (engine_.mode == smNone) return;
  ShowBackground();
  engine_.FullRedraw();
}

void TVemori::None1Click(bool ask) {
  Options& opt = engine_.opt;
  // The colour is asked for only when asked and after start-up. A cancelled dialog gives an
  // invalid colour, and the old one stays.
  if (ask && engine_.mode != smNone) {
    // The stored colour has red in the low byte, the same packing as the custom colours.
    const QColor old(opt.ColorBackground & 0xFF, (opt.ColorBackground >> 8) & 0xFF,
                     (opt.ColorBackground >> 16) & 0xFF);
    const QColor c = QColorDialog::getColor(old, this, Tr("None (Solid)"));
    if (c.isValid())
      opt.ColorBackground = static_cast<Color>(c.red() | (c.green() << 8) | (c.blue() << 16));
  }
  scenery_.background.SetSolid(playArea_->size(), opt.ColorBackground, opt.Gradient);
  if (engine_.mode != smNone) engine_.FullRedraw();
}

void TVemori::ReloadBackground() {
  // The background is rebuilt for the play area's current size from the options.
  scenery_.background.Rebuild(playArea_->size(), engine_.opt);
}

void TVemori::ChangeBordersClick() {
  Options& opt = engine_.opt;
  const QColor old(opt.BorderColor & 0xFF, (opt.BorderColor >> 8) & 0xFF,
                   (opt.BorderColor >> 16) & 0xFF);
  const QColor c = QColorDialog::getColor(old, this, Tr("Set Tiles' Border color"));
  // Cancelling changes nothing. Otherwise the sheets' borders are redrawn in the new colour and
  // the board is redrawn.
  if (!c.isValid()) return;
  opt.BorderColor = static_cast<Color>(c.red() | (c.green() << 8) | (c.blue() << 16));
  scenery_.sheets.ChangeBorders(opt.BorderColor, opt.Gradient);
  engine_.FullRedraw();
}

// ---- Commands ------------------------------------------------------------------------------

void TVemori::StartFromEntry(const Game& game, const StartEntry& entry) {
  // For an entry that asks for a seed, the dialog's seed is stored however the dialog was closed,
  // and then the game starts.
  if (entry.asksSeed) {
    TRandomWindow dialog(
        this, engine_.opt.RandomSeed, [this](bool limit) { return engine_.NewRandomSeed(limit); },
        [this](const char* s) { return Tr(s); });
    dialog.CentreOver(QRect(playArea_->mapToGlobal(QPoint(0, 0)), playArea_->size()));
    dialog.exec();
    engine_.opt.RandomSeed = dialog.seed();
  }
  Run([&] { engine_.StartGame(game, entry.level); });
}

void TVemori::Redraw1Click() {
  engine_.Redraw();
  ShowHallPanel();
}

void TVemori::LoadlayoutClick(int index) {
  Run([&] { engine_.LoadLayout(index); });
  UpdateChecks();
  // ShowLayouts rebuilds the layout menu after the load.
  ShowLayouts();  // the current layout stays in the menu with favourites only
}

void TVemori::SetMainFontClick() {
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, font(), this, Tr("Set Main Font"));
  if (!ok) return;
  // The new font is applied to the window and then to the text styles.
  setFont(f);
  SetTextStyle();
}

void TVemori::FullScreenClick() {
  Options& opt = engine_.opt;
  // With FullScreen set, the current maximize state is written to the preferences at once and
  // kept, and then the window goes full screen. Without it, the window returns to the maximized or
  // normal state that was kept.
  if (opt.FullScreen) {
    try {
      WriteMaximizeNow(prefs_, isMaximized());
    } catch (const FileError& e) {
      ErrorMessage(e.what());
    }
    opt.Maximize = isMaximized();
    showFullScreen();
  } else if (opt.Maximize) {
    showMaximized();
  } else {
    showNormal();
  }
  // In full screen the menu stays hidden until the pointer reaches the top row.
  menuHolder_->setVisible(!opt.FullScreen);
}

// In full screen, the menu shows when the pointer is at the top row (y 0 or above it). Otherwise
// it hides, unless the cool menu option is on or a menu is open.
void TVemori::MenuCall(int y) {
  if (!engine_.opt.FullScreen) return;
  if (y <= 0)
    menuHolder_->setVisible(true);
  else if (!engine_.opt.CoolMenu && !menuBar_->activeAction())
    menuHolder_->setVisible(false);
}

QAction* TVemori::action(const std::string& name) const {
  // An unknown name gives nullptr, and every caller checks for it.
  auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

QToolButton* TVemori::toolButton(const std::string& name) const {
  // An unknown name gives nullptr, as with action().
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

}  // namespace vemori
