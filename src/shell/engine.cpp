// Screen modes, game dispatch, the clock tick, pause and focus, and the drawing gates.
#include "shell/engine.h"

#include "scores/hall_of_fame.h"

namespace vemori {

using enum ScreenMode;

namespace {

bool OutsideGames(ScreenMode m) { return m == smNone || m >= smWelcome; }

}  // namespace

void Engine::ShowStatus(const std::string& text) {
  status.Show(text);
  host_.StatusChanged();
}

void Engine::IM(ScreenMode newMode) {
  const ScreenMode old = mode;
  if (old == smSlider || old == smHashira) host_.ShowFond();
  // Moving from one game to another forgets which Hall of Fame line was just added.
  if (newMode != old && !OutsideGames(old) && !OutsideGames(newMode)) hallNewBoard = hallNewRank = 0;
  mode = newMode;
  screen.fastTimer = false;
  if (IsGameMode(newMode)) {
    screen.sameGameVisible = true;
    screen.titleVisible = false;
  }
  screen.welcomeVisible = newMode == smWelcome && !StartupPending;
  if (newMode == smSlider || newMode == smHashira || (newMode >= smWelcome && newMode <= smGameOver))
    host_.ShowFond();
  screen.hashiraPanels = newMode == smHashira;
  screen.sliderPanels = newMode == smSlider;
  screen.fastTimer = newMode == smHashira || newMode == smWelcome || newMode == smPaused;
  UpdateCommands();
  screen.popupAttached = newMode != smEditor;
  host_.ModeChanged();
}

void Engine::UpdateCommands() {
  const ScreenMode m = mode;
  commands.back = m == smSolitaire || m == smTwoPlayers || m == smRivers || m == smClicks;
  commands.hint = m == smSolitaire || m == smRivers;
  commands.pause = IsGameMode(m) || m == smPaused;
  commands.shuffle = m == smSolitaire || m == smTwoPlayers || m == smRivers;
  commands.restart = m == smSolitaire || m == smRivers || m == smClicks;
  commands.stop = IsGameMode(m);
  commands.saveGame = m == smSolitaire || m == smRivers || m == smSlider;
}

void Engine::InitVar() {
  clock.TurnOfPlayer2 = false;
  clock.total1 = clock.total2 = 0;
  clock.memoryCountdown = 0;
  play.gameOverPending = play.gameOverShown = false;
  play.clickInProgress = false;
  play.hintCounter = play.hint1 = play.hint2 = 0;
  clock.ElapsedSeconds = 0;
  play.FirstPick = play.SecondPick = 0;
  clock.PenaltySeconds = 0;
  play.HoverTile = 0;
  clock.frozenElapsed = clock.frozenTurn1 = clock.frozenTurn2 = 0;
  play.noMoreMovesShown = false;
}

void Engine::SetPauseButtons() {
  screen.pauseContinue = false;
  host_.ModeChanged();
}

void Engine::NewGame() {
  // Other games route here by their mode or board number once they exist; two-player Solitaire
  // only by its mode, so that after a two-player game a new one-player game starts.
  if (mode == smTwoPlayers)
    TwoPlayers();
  else
    RandomSolitaireGame1Click();
}

void Engine::RandomSolitaireGame1Click() {
  opt.SpecificGame = false;
  BeginGame();
}

void Engine::NewSpecificGame1Click() {
  opt.SpecificGame = true;
  Reseed();
  BeginGame();
}

int Engine::NewRandomSeed(bool limitTo9999) {
  opt.RandomSeed = static_cast<int>(rng.Next(limitTo9999 ? 9999 : kMaxSeed)) + 1;
  return opt.RandomSeed;
}

void Engine::Reseed() {
  const TimeOfDay t = host_.UtcTimeOfDay();
  rng.Reseed(t.hour, t.minute, t.second, t.millisecond);
}

bool Engine::DealSolitaire(bool oneplayer) {
  InitVar();
  if (oneplayer) SetPauseButtons();
  if (BoardNumber >= 1000) BoardNumber = layouts.checked > 0 ? layouts.checked : LastBoard;
  PrepareBoard();
  if (board.tileCount == 0) {
    // No layout could be read (a damaged file at start-up): there is nothing to deal.
    host_.ErrorMessage(Tr("There is no layout to play. Please choose another layout."));
    return false;
  }
  if (opt.Animate && (IsGameMode(mode) || mode > smWelcome) && !opt.SpecificGame) FullRedraw();
  if (oneplayer && mode != smEditor) IM(smSolitaire);
  if (opt.Winnable)
    CreateBoard();
  else
    PlainDeal();
  return true;
}

void Engine::AnnounceDeal() {
  host_.SetMargeHaute();
  if (opt.SpecificGame && opt.RandomSeed > 0)
    ShowStatus(Tr("Specific Board started. Random Seed #") + std::to_string(opt.RandomSeed));
}

void Engine::ShowNewGameStarted() {
  // A text still being revealed stays, unless it is the no-more-moves notice.
  if (!(status.Remaining() > 1 && status.text != "      " + Tr(kNoMoreMoves)))
    ShowStatus(Tr("New game started."));
}

void Engine::BeginGame() {
  if (!DealSolitaire(true)) return;
  AnnounceDeal();
  FullRedraw();
  host_.ShowPanelHOF();
  ShowNewGameStarted();
  clock.Start(Now());
}

void Engine::TwoPlayers() {
  if (!DealSolitaire(false)) return;
  if (mode == smPaused) SetPauseButtons();
  ShowStatus(Tr("Two-Player Solitaire started."));
  IM(smTwoPlayers);
  AnnounceDeal();
  host_.ShowPanelHOF();
  FullRedraw();
  ShowNewGameStarted();
  const std::int64_t now = Now();
  clock.Start(now);
  clock.StartTwoPlayers(now);
}

void Engine::Stop() {
  if (mode == smPaused) SetPauseButtons();
  IM(smWelcome);
  host_.ShowFond();
  host_.ShowPanelHOF();
}

void Engine::ButtonDown(MouseButton button, int x, int y) {
  if (clock.memoryCountdown > 0) return;
  const bool board = (mode >= smSolitaire && mode <= smClicks) || mode == smEditor;
  if (!board) return;
  // Columns and rows count from the board origin; the hit test itself works on the point in
  // playing-area coordinates, as the tiles are drawn.
  const int bx = x - geo.originX;
  const int by = y - geo.originY;
  play.clickInProgress = false;
  if (button != MouseButton::Left && mode != smEditor) return;
  if ((mode >= smSolitaire && mode <= smMemory) || mode == smEditor) {
    const int hw = geo.tileWidth / 2 > 0 ? geo.tileWidth / 2 : 1;
    const int hh = geo.tileHeight / 2 > 0 ? geo.tileHeight / 2 : 1;
    ChoisitPai(x, y, bx / hw, by / hh, button);
  }
}

// ---- The clock tick ------------------------------------------------------------------------

void Engine::Temps() {
  if (status.Tick(opt.CoolStatus)) host_.StatusChanged();
  if (mode >= smSolitaire && mode <= smMemory) {
    clock.ElapsedSeconds = static_cast<int>((Now() - clock.startTick) / 1000);
    if (clock.ShownSeconds() >= kTimeLimitSeconds) Stop();
  } else if (mode == smClicks) {
    clock.ElapsedSeconds = board.tilesLeft;
  }
  WriteScore();
}

bool Engine::TickNeeded() const {
  return IsGameMode(mode) || status.Remaining() > 0 || status.bouncing || status.text != " " ||
         clock.memoryCountdown > 0;
}

void Engine::PauseClick() {
  if (mode == smPaused) {
    IM(ModeBeforePause);
    if (IsGameMode(mode)) clock.Thaw(Now(), mode == smTwoPlayers);
    screen.pauseContinue = false;
    host_.ModeChanged();
    FullRedraw();
  } else {
    ModeBeforePause = mode;
    if (IsGameMode(mode)) clock.Freeze(Now(), mode == smTwoPlayers);
    IM(smPaused);
    screen.pauseContinue = true;
    host_.ModeChanged();
  }
}

void Engine::FormDeactivate() {
  if (mode == smInactive || mode == smClosing) return;
  ModeBeforeDeactivate = mode;
  // A paused game stays frozen from the moment of the pause.
  if (IsGameMode(mode)) clock.Freeze(Now(), mode == smTwoPlayers);
  IM(smInactive);
}

void Engine::FormActivate() {
  if (mode != smInactive) return;
  IM(ModeBeforeDeactivate);
  if (IsGameMode(mode)) clock.Thaw(Now(), mode == smTwoPlayers);
  FullRedraw();
}

// ---- Drawing gates -------------------------------------------------------------------------

bool Engine::RedrawAllowed() {
  if (mode == smPaused || mode == smInactive || mode == smClosing || mode == smNone) return false;
  if (play.hofPanelRebuild) {
    play.hofPanelRebuild = false;
    host_.ShowPanelHOF();
  }
  const bool boardGame = mode >= smSolitaire && mode <= smMemory;
  if (boardGame && board.tilesLeft == 0 && clock.ElapsedSeconds > 0) play.gameOverPending = true;
  if (play.gameOverPending) {
    GameOver();
    return false;
  }
  return true;
}

void Engine::FullRedraw() {
  if (RedrawAllowed()) host_.ComposeAll();
}

void Engine::RedrawTile(int t) {
  if (RedrawAllowed()) host_.ComposeAroundTile(t, false);
}

void Engine::HLRedrawTile(int t) {
  if (RedrawAllowed()) host_.ComposeAroundTile(t, true);
}

void Engine::GameOver() {
  if (mode != smClicks && mode != smSlider) host_.ShowFond();
  const bool twoPlayers = mode == smTwoPlayers;
  if (twoPlayers || (play.gameOverPending && !play.gameOverShown)) {
    play.gameOverShown = true;
    if (mode == smClicks && board.tilesLeft == 0) clock.ElapsedSeconds = 0;
    WriteScore();
    const ScreenMode played = mode;
    IM(smGameOver);
    GameOverFacts facts;
    facts.board = BoardNumber;
    facts.twoPlayers = twoPlayers;
    facts.solitaire = played == smSolitaire;
    facts.elapsedSeconds = clock.ElapsedSeconds;
    facts.penaltySeconds = clock.PenaltySeconds;
    facts.tilesLeft = board.tilesLeft;
    facts.total1Ms = clock.total1;
    facts.total2Ms = clock.total2;
    facts.enableHall = opt.EnableHall;
    facts.rank10 = hall.Entry(BoardNumber, kHallRanks);
    facts.playerName = opt.CurrentPlayer1;
    facts.shortDate = host_.ShortDate();
    const GameOverOutcome outcome =
        DecideGameOver(facts, [this](std::string_view s) { return Tr(s); });
    if (!twoPlayers) {
      clock.ElapsedSeconds = outcome.elapsedSeconds;
      clock.PenaltySeconds = outcome.penaltySeconds;
    }
    host_.ShowGameOver(outcome);
    if (!twoPlayers && outcome.noScore) {
      IM(smWelcome);
      ModeBeforePause = smWelcome;
      return;
    }
    if (!twoPlayers && outcome.enterHall) {
      hallNewRank = AddHall(hall.Ranks(BoardNumber), BoardNumber, outcome.entry);
      hallNewBoard = hallNewRank > 0 ? BoardNumber : 0;
      host_.ShowPanelHOF();
      if (const std::optional<int> launched = host_.ShowHallOfFame(true)) {
        BoardNumber = *launched;
        if (BoardNumber >= 1000)
          NewGame();
        else
          LoadLayout(BoardNumber);
        return;
      }
    }
  }
  IM(smWelcome);
  ModeBeforePause = smWelcome;
}

}  // namespace vemori
