// TVemori, the main window: it owns the engine, the tile sheets, the background and the board
// buffer, builds the menus, toolbar and status bar, and turns window events into engine
// commands. It is the engine's Host: drawing, sounds, messages and dialogs go through it.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "presentation/background.h"
#include "presentation/scenery.h"
#include "presentation/board_renderer.h"
#include "presentation/hover.h"
#include "presentation/screen_animation.h"
#include "presentation/tile_sheets.h"
#include "editor/layout_editor.h"
#include "settings/ini.h"
#include "settings/resource_folders.h"
#include "shell/engine.h"
#include "shell/music_rules.h"
#include "shell/ui/game_view.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QVariant;
class QToolBar;
class QToolButton;
class QWidget;

namespace vemori {

class PlayArea;
class HofBox;
class WelcomePanel;
class Splash;
class SoundEffects;
class EditorPanel;
class TChooseLayout;
class MusicPlayer;
class ModLibrary;

class TVemori : public QMainWindow, public Host {
  Q_OBJECT

 public:
  // `programFolder` holds the data and the files the program writes; `argument` is the first
  // command-line argument (empty when none). `splash` may be null.
  TVemori(const std::filesystem::path& programFolder, const std::string& argument,
          Splash* splash);
  ~TVemori() override;

  // Start-up could not finish (no music or no layout): the window closes at once.
  bool startupFailed() const { return startupFailed_; }
  Engine& engine() { return engine_; }
  const BoardRenderer& renderer() const { return *renderer_; }
  PlayArea* playArea() const { return playArea_; }
  WelcomePanel* welcome() const { return welcome_; }
  // The tile shown in the side panel's current-tile box (0: none).
  int currentTile() const { return currentTile_; }
  QAction* action(const std::string& name) const;
  QToolButton* toolButton(const std::string& name) const;
  // The music rules (null once the window closed) and the player of the mixer's music stream.
  MusicRules* music() const { return music_.get(); }
  MusicPlayer* musicPlayer() const { return musicPlayer_.get(); }

  // Host.
  void ComposeAll() override;
  void ComposeAroundTile(int tile, bool hover) override;
  void ShowBackground() override;
  void PlaceBoard() override;
  void ShowHallPanel() override;
  void ShowFrame() override;
  void ModeChanged() override;
  void StatusChanged() override;
  void PlaySound(Sound s) override;
  void Message(const std::string& text) override;
  void ErrorMessage(const std::string& text) override;
  bool AskYesNo(const std::string& caption, const std::string& text) override;
  bool AskOkCancel(const std::string& caption, const std::string& text) override;
  std::optional<std::string> OpenFileDialog(const std::string& title, const std::string& filter,
                                            const std::string& folder) override;
  std::optional<std::string> SaveFileDialog(const std::string& title, const std::string& filter,
                                            const std::string& folder) override;
  void ShowGameOver(const GameOverOutcome& outcome) override;
  std::optional<int> ShowHallOfFame(bool enteredNow) override;
  std::string ShortDate() override;
  std::int64_t TickMs() override;
  TimeOfDay UtcTimeOfDay() override;

  // Mouse on the playing area (in playing-area pixels).
  void GameMouseDown(Qt::MouseButton button);
  void GameMouseUp(Qt::MouseButton button, QPoint p);
  void GameMouseMove(QPoint p);
  void PlayAreaResized();

  // Commands (the handlers of the menus, toolbar and welcome buttons).
  // A welcome button or a "&New" menu entry of `game`.
  void StartFromEntry(const Game& game, const StartEntry& entry);
  void ShowScores();
  void Exit1Click();
  void Redraw1Click();

  // Languages, help and the About box (vemori_help.cpp).
  // Asks for a language on the very first start; answers the chosen caption or nothing.
  // Tests put their own answer here.
  using LanguageQuestion = std::function<QString(const QStringList& captions, int checked)>;
  static LanguageQuestion& FirstStartQuestion();
  void LanguageClick(QAction* entry);
  void CallHelp(int page);
  void About1Click();
  QString LanguageFileName() const;

  // The layout chooser and the layout editor (vemori_editor.cpp).
  void SelectLayout1Click();
  void CreateLayout1Click();
  void Editlayout1Click();
  void SaveandexitClick(EditorSave kind);
  void Cancel2Click();
  void MoveBoardClick(MoveDirection d);
  EditorPanel* editorPanel() const { return editorPanel_; }
  const std::vector<std::string>& favourites() const { return favourites_; }
  // Tests: the chooser is answered by this instead of being shown modally.
  std::function<void(TChooseLayout&)> answerChooser;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Start-up stages.
  void Init();
  void Splashing(const QString& text, int step = 0);
  void FormShow();
  void FinishInit();
  void FormCloseQuery();
  // Writes the preferences and the Hall of Fame; the texts of the writes refused go to `refused`.
  void WriteFiles(std::vector<std::string>& refused);

  // Languages, help and the About box (vemori_help.cpp).
  void SetUpLanguages();     // after the Language menu is filled: first-start choice
  void BuildHelpCommands();  // the help entries of the menus and the toolbar
  void TranslateAtStart();   // FormShow's translation
  void ApplyCharset(int charset);
  void UpdateScreenText();

  // Music (vemori_music.cpp).
  void InitMod();                          // the players; the MOD library when enabled
  void BuildMusicOptions(QMenu* config);   // the four options
  void BuildMusicButton();                 // the toolbar's "Music"
  void BuildMusicMenu();                   // "Random Music" and the pieces
  void CallMusic();
  void EnableModClick();
  void MusicChanged();                     // check marks and the "Music" button
  bool MusicWatched() const;               // the clock watches for the end of a piece
  void CheckMusicEnd();
  void CloseMusic();

  // Building the window.
  void BuildMenus();
  void BuildStartLevelMenu();
  void StartLevelClick();
  QMenu* NewMenu(const char* caption);
  void BuildToolbar();
  void BuildStatusBar();
  void BuildResourceMenus();
  void ShowLayouts();
  void ApplyOptionsToWindow();
  // The toolbar buttons' pictures on their menu entries while "Cool Menu" is on; none otherwise.
  void RefreshMenuPictures();
  // The layout chooser and the layout editor (vemori_editor.cpp).
  void BuildLayoutCommands();
  void OpenLayoutEditor(bool editCurrent);
  void CloseLayoutEditor();
  void EditorMouseUp(MouseButton button, QPoint p);
  void ApplyEditorCursor(const HoverOutcome& o);
  void RefreshEditorCounters();
  void AddLayoutItem(int index);
  QImage miniTile_;
  QMenuBar* editorMenu_ = nullptr;
  QToolBar* editorBar_ = nullptr;
  EditorPanel* editorPanel_ = nullptr;
  std::vector<QAction*> editorActions_, disabledWhileEditing_;
  void UpdateChecks();
  void SetTextStyle();

  QAction* AddCommand(QMenu* menu, const std::string& name, const char* caption,
                      const QKeySequence& key, std::function<void()> command);
  // One entry of a radio group; `value` is kept as the action's data.
  QAction* AddChoice(QMenu* menu, QActionGroup* group, const std::string& name,
                     const char* caption, const QVariant& value, std::function<void()> chosen);
  QAction* AddToggle(QMenu* menu, const std::string& name, const char* caption,
                     bool Options::*field, const QKeySequence& key = {},
                     std::function<void()> after = {});
  QString Tr(const char* english) const;

  // The message for a settings file that cannot be read; the file is set aside first.
  std::string RefusedFileMessage(const std::string& error, const std::filesystem::path& file);
  // Running a command: file errors become an error box, nothing escapes.
  void Run(const std::function<void()>& command);

  // Tilesets and backgrounds.
  void ChangeTexture();
  void LoadTilesetEntry(int index);
  void Load1Click();
  void LoadBackgroundEntry(int index, bool fromMenu);
  void None1Click(bool ask);
  void ReloadBackground();
  void ChangeBordersClick();
  void LoadlayoutClick(int index);

  // Window parts.
  void ClockTick();
  void WakeClock();
  void TimerColumns();
  void FormResize();
  void FormDeactivate();
  void FormActivate();
  void CheckPause();
  void UnCheckPause();
  void PauseClick();
  void ApplyCoolMouse();
  void SetMainFontClick();
  void FullScreenClick();
  void MenuCall(int y);
  void RefreshStatusBar();
  void RefreshPauseCaptions();
  void DrawPlayerClocks();
  QRect PlayingAreaOnScreen() const;
  int Random(int n) { return static_cast<int>(engine_.rng.Next(n)); }

  Engine engine_;
  std::filesystem::path folder_;
  IniFile prefs_;
  IniFile hallIni_;
  ResourceFiles files_;
  std::vector<std::string> favourites_;
  bool startupFailed_ = false;
  bool closing_ = false;
  bool finished_ = false;  // FinishInit has run
  Splash* splash_ = nullptr;

  Scenery scenery_;  // the tileset, its sheets and the background
  // The views of the games that draw more than the tile board, made once at start-up.
  std::vector<std::pair<const Game*, std::unique_ptr<GameView>>> views_;
  GameView* CurrentView() const;
  std::unique_ptr<BoardRenderer> renderer_;
  BoardMarks marks_;
  HoverState hover_;
  std::unique_ptr<SoundEffects> sounds_;
  std::unique_ptr<MusicPlayer> musicPlayer_;
  std::unique_ptr<MusicDevice> musicDevice_;
  std::unique_ptr<ModLibrary> modLibrary_;
  std::unique_ptr<MusicRules> music_;
  QWidget* modWindow_ = nullptr;

  PlayArea* playArea_ = nullptr;
  WelcomePanel* welcome_ = nullptr;
  HofBox* hofBox_ = nullptr;
  QWidget* menuHolder_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QToolBar* tools_ = nullptr;
  QLabel* tilesLeftLine_ = nullptr;
  QLabel* movesLeftLine_ = nullptr;
  QLabel* timeLine_ = nullptr;
  QLabel* statusText_ = nullptr;
  QLabel* winnableLine_ = nullptr;
  QAction* rewindToWinnable_ = nullptr;
  QProgressBar* loadingBar_ = nullptr;  // inside the status text while tiles are prepared
  QMenu* popup_ = nullptr;
  QMenu* startLevelMenu_ = nullptr;
  QMenu* musicMenu_ = nullptr;
  QMenu* backgroundMenu_ = nullptr;
  QMenu* tilesetMenu_ = nullptr;
  QMenu* layoutMenu_ = nullptr;
  QMenu* languageMenu_ = nullptr;
  QActionGroup* highlightGroup_ = nullptr;
  QActionGroup* fallGroup_ = nullptr;
  std::vector<QAction*> backgroundItems_, tilesetItems_, layoutItems_, musicItems_;
  QAction* backgroundDisk_ = nullptr;
  QAction* backgroundSolid_ = nullptr;
  QAction* tilesetDisk_ = nullptr;
  std::map<std::string, QAction*> actions_;
  std::map<std::string, QToolButton*> buttons_;
  std::vector<std::pair<QAction*, bool Options::*>> toggles_;

  QTimer timerClassic_;
  QTimer timerColumns_;
  std::int64_t lastFrame_ = 0;
  int splashProgress_ = 0;
  bool coolCursorPressed_ = false;
  bool inTick_ = false;
  int running_ = 0;  // commands at work (Run nests when a command waits for a dialog)
  int currentTile_ = 0;  // the tile shown in the Hall of Fame panel ("Show Current Tile")
  QImage panelBackground_;
  ScreenAnimation screenAnimation_;
  std::array<unsigned, 16> customColors_{};
};

}  // namespace vemori
