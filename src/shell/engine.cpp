// Screen modes, the commands every game shares and their hand-over to the current game, the clock
// tick, pause and focus, and the drawing gates.
#include "shell/engine.h"

#include "scores/hall_of_fame.h"

namespace vemori {

using enum ScreenMode;

namespace {

// The screens that are no game for the Hall of Fame mark (the editor counts as one).
bool OutsideGames(ScreenMode m) {
  return m == smNone || m == smWelcome || m == smPaused || m == smInactive || m == smGameOver ||
         m == smClosing;
}

// Used when no game is current, so every game-specific command flag is off.
const CommandSet kNoCommands{};

}  // namespace

// A mode is a game mode exactly when GameOfMode maps it to a game.
bool IsGameMode(ScreenMode m) { return GameOfMode(m) != nullptr; }

// The base version shows empty counters.
void Game::WriteCounters(Engine& e) const { e.SetCounters({}); }

void TileBoardPlay::RecordPair(const Board& board, int a, int b) {
  // k counts the tiles already removed, so the pair fills history slots k and k + 1. With
  // tileCount 144 and tilesLeft 140, k is 4 and slots 4 and 5 are written. A pair out of range is
  // not written but is still remembered as the last one.
  const int k = board.tileCount - board.tilesLeft;
  if (k >= 0 && k + 1 < static_cast<int>(history.size())) {
    const CellPos pa = board.tilePos[a], pb = board.tilePos[b];
    history[k] = {static_cast<std::uint8_t>(a), pa.x, pa.y, pa.z};
    history[k + 1] = {static_cast<std::uint8_t>(b), pb.x, pb.y, pb.z};
  }
  lastRemoved1 = a;
  lastRemoved2 = b;
}

void Engine::ShowStatus(const std::string& text) {
  status.Show(text);
  host_.StatusChanged();
}

void Engine::Reseed() {
  // The generator is seeded from the four parts of the UTC time of day.
  const TimeOfDay t = host_.UtcTimeOfDay();
  rng.Reseed(t.hour, t.minute, t.second, t.millisecond);
}

void Engine::SetMode(ScreenMode newMode) {
  const ScreenMode old = mode;
  const Game* oldGame = GameOfMode(old);
  const Game* newGame = GameOfMode(newMode);
  // A game that drew in boxes of its own leaves the bare background behind.
  if (oldGame && oldGame->Info().drawing == Drawing::OwnBox) host_.ShowBackground();
  // Moving from one game to another forgets which Hall of Fame line was just added.
  if (newMode != old && !OutsideGames(old) && !OutsideGames(newMode)) hallNewBoard = hallNewRank = 0;
  // The mode is written before UpdateCommands, which reads it through CurrentGame.
  mode = newMode;
  screen.fastTimer = false;
  if (newGame) {
    // Once any game mode is entered, the "same game" entry stays shown and the title stays hidden;
    // nothing here turns them back.
    screen.sameGameVisible = true;
    screen.titleVisible = false;
  }
  // While start-up is pending the welcome panel waits; StartupShown shows it later.
  screen.welcomeVisible = newMode == smWelcome && !startupPending;
  // The games that keep their last picture behind the game-over dialogs are not painted over.
  const bool keepPicture =
      newMode == smGameOver && oldGame && oldGame->Info().keepsPictureAtGameOver;
  if ((newGame && newGame->Info().drawing == Drawing::OwnBox) || newMode == smWelcome ||
      newMode == smPaused || newMode == smInactive || (newMode == smGameOver && !keepPicture))
    host_.ShowBackground();
  screen.fastTimer = (newGame && newGame->Info().fastTimer) || newMode == smWelcome ||
                     newMode == smPaused;
  UpdateCommands();
  // The right-click menu is detached only in the editor.
  screen.popupAttached = newMode != smEditor;
  host_.ModeChanged();
}

void Engine::UpdateCommands() {
  const Game* game = CurrentGame();
  const CommandSet& c = game ? *game->Info().CommandsIn(mode) : kNoCommands;
  // Without a game, c is the empty set with back false, so the short-circuit keeps the null game
  // from being called.
  commands.back = c.back && game->CanGoBack(*this);
  commands.hint = c.hint;
  // Pause is also enabled while paused, so that the game can be continued.
  commands.pause = game != nullptr || mode == smPaused;
  commands.shuffle = c.shuffle;
  commands.restart = c.restart;
  commands.stop = game != nullptr;
  commands.saveGame = c.saveGame;
}

// The history, the last removed pair and the Hall of Fame panel flag are left as they are.
void Engine::ResetGameState() {
  clock.turnOfPlayer2 = false;
  clock.total1 = clock.total2 = 0;
  inputLockTicks = 0;
  play.gameOverPending = play.gameOverShown = false;
  play.clickInProgress = false;
  play.hintCounter = play.hint1 = play.hint2 = 0;
  clock.elapsedSeconds = 0;
  play.firstPick = play.secondPick = 0;
  clock.penaltySeconds = 0;
  play.hoverTile = 0;
  clock.frozenElapsed = clock.frozenTurn1 = clock.frozenTurn2 = 0;
  play.noMoreMovesShown = false;
}

void Engine::ResetPauseCaptions() {
  screen.pauseContinue = false;
  host_.ModeChanged();
}

void Engine::NewGame() {
  // The game of the mode first, then the game of the board number; two-player Solitaire only by
  // its mode, so that after a two-player game a new one-player game starts.
  const Game* game = CurrentGame();
  if (!game) game = GameOfBoard(boardNumber);
  if (!game) game = AllGames().front();
  game->Start(*this, kKeepLevel);
}

void Engine::StartGame(const Game& game, int level) { game.Start(*this, level); }

void Engine::Stop() {
  // The pause captions are reset while the mode is still smPaused.
  if (mode == smPaused) ResetPauseCaptions();
  SetMode(smWelcome);
  host_.ShowBackground();
  host_.ShowHallPanel();
}

void Engine::Back() {
  if (const Game* g = CurrentGame()) g->Back(*this);
}

void Engine::Hint() {
  if (const Game* g = CurrentGame()) g->Hint(*this);
}

void Engine::Shuffle() {
  // No shuffle is done once the board is finished and waiting for game over.
  if (play.gameOverPending) return;
  if (const Game* g = CurrentGame()) g->Shuffle(*this);
}

void Engine::Restart() {
  if (const Game* g = CurrentGame()) g->Restart(*this);
}

void Engine::Redraw() {
  // While paused, without focus or after Stop the picks still belong to the game of the board:
  // a pair Memory is showing must still be settled when its show ends.
  const Game* g = CurrentGame();
  if (!g) g = GameOfBoard(boardNumber);
  if (!g || !g->Info().picksSurviveRedraw) {
    play.hint1 = play.hint2 = 0;
    play.firstPick = play.secondPick = 0;
  }
  FullRedraw();
}

void Engine::SetHoverTile(int cleared, int hovered) {
  // The old tile is redrawn with hoverTile already 0, then the new one with hoverTile set to it.
  // When both are given, the hovered tile stays marked. Both redraws pass the drawing gate.
  if (cleared) {
    play.hoverTile = 0;
    RedrawHoverTile(cleared);
  }
  if (hovered) {
    play.hoverTile = hovered;
    RedrawHoverTile(hovered);
  }
}

void Engine::SetCounters(const Counters& c) {
  // Equal counters do not notify the window.
  if (c == counters) return;
  counters = c;
  host_.StatusChanged();
}

void Engine::UpdateCounters() {
  const Game* g = CurrentGame();
  // Counters are blank without a game and while game over is pending.
  if (!g || play.gameOverPending) {
    SetCounters({});
    return;
  }
  g->WriteCounters(*this);
}

void Engine::BoardMouseUp(MouseButton button, int x, int y) {
  // While input is locked the mouse-up is dropped and clickInProgress stays as it was.
  if (inputLockTicks > 0) return;
  const Game* g = CurrentGame();
  // Games in boxes of their own take their clicks there; the keyboard games take none.
  if (!g || g->Info().drawing == Drawing::OwnBox || g->Info().keyboard) return;
  // For tile-board games every accepted mouse-up ends the click; only the left button goes on to
  // the game.
  play.clickInProgress = false;
  if (button != MouseButton::Left) return;
  g->Click(*this, button, x, y);
}

void Engine::KeyDown(GameKey key) {
  if (const Game* g = CurrentGame(); g && g->Info().keyboard) g->KeyDown(*this, key);
}

void Engine::KeyUp(GameKey key) {
  if (const Game* g = CurrentGame(); g && g->Info().keyboard) g->KeyUp(*this, key);
}

// ---- The clock tick ------------------------------------------------------------------------

void Engine::ClockTick() {
  if (inputLockTicks > 0) {
    // Outside game modes (paused, inactive, after Stop) the lock is still counted down by the game
    // of the board.
    const Game* owner = CurrentGame();
    if (!owner) owner = GameOfBoard(boardNumber);
    if (owner) owner->LockTick(*this);
  }
  if (status.Tick(opt.CoolStatus)) host_.StatusChanged();
  const Game* g = CurrentGame();
  if (g && g->Info().timed) {
    // Elapsed time is whole seconds since startTick: 61500 ms gives 61.
    clock.elapsedSeconds = static_cast<int>((Now() - clock.startTick) / 1000);
    if (clock.ShownSeconds() >= kTimeLimitSeconds) {
      Stop();
      // After Stop the game gets no tick, and UpdateCounters then blanks the counters.
      g = nullptr;
    }
  }
  if (g) g->Tick(*this);
  UpdateCounters();
}

void Engine::FastTick() {
  if (const Game* g = CurrentGame(); g && g->Info().fastTimer) g->FastTick(*this);
}

bool Engine::TickNeeded() const {
  // A status text of a single blank counts as no text.
  return IsGameMode(mode) || status.Remaining() > 0 || status.bouncing || status.text != " " ||
         inputLockTicks > 0;
}

void Engine::FreezeGame() {
  if (const Game* g = CurrentGame()) {
    // CurrentGame is still the game here, so callers must freeze before switching to a non-game
    // mode and thaw after switching back.
    clock.Freeze(Now(), mode == smTwoPlayers);
    g->Freeze(*this);
  }
}

void Engine::ThawGame() {
  if (const Game* g = CurrentGame()) {
    clock.Thaw(Now(), mode == smTwoPlayers);
    g->Thaw(*this);
  }
}

void Engine::PauseClick() {
  // Unpausing restores the mode first so ThawGame finds the game. Pausing freezes before
  // SetMode(smPaused), after which no game is current.
  if (mode == smPaused) {
    SetMode(modeBeforePause);
    ThawGame();
    screen.pauseContinue = false;
    host_.ModeChanged();
    FullRedraw();
  } else {
    modeBeforePause = mode;
    FreezeGame();
    SetMode(smPaused);
    screen.pauseContinue = true;
    host_.ModeChanged();
  }
}

void Engine::FormDeactivate() {
  // When already paused, no game is current and nothing is frozen again. modeBeforeDeactivate then
  // holds smPaused, so activation returns to the pause.
  if (mode == smInactive || mode == smClosing) return;
  modeBeforeDeactivate = mode;
  // A paused game stays frozen from the moment of the pause.
  FreezeGame();
  SetMode(smInactive);
}

void Engine::FormActivate() {
  // Only acts when deactivation actually happened.
  if (mode != smInactive) return;
  SetMode(modeBeforeDeactivate);
  ThawGame();
  FullRedraw();
}

// ---- Drawing gates -------------------------------------------------------------------------

bool Engine::RedrawAllowed() {
  if (mode == smPaused || mode == smInactive || mode == smClosing || mode == smNone) return false;
  // The side-panel rebuild asked for by HallPanelSwitched is done at the first allowed redraw.
  if (play.hofPanelRebuild) {
    play.hofPanelRebuild = false;
    host_.ShowHallPanel();
  }
  const Game* g = CurrentGame();
  // A finished tile board ends the game only once at least one second has been counted.
  if (g && g->Info().drawing == Drawing::TileBoard && g->Finished(*this) &&
      clock.elapsedSeconds > 0)
    play.gameOverPending = true;
  if (play.gameOverPending) {
    // The game-over dialogs take the place of the drawing.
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

void Engine::RedrawHoverTile(int t) {
  if (RedrawAllowed()) host_.ComposeAroundTile(t, true);
}

void Engine::GameOver() {
  const Game* game = CurrentGame();
  // Games that keep their picture leave it behind the dialogs.
  if (!game || !game->Info().keepsPictureAtGameOver) host_.ShowBackground();
  const bool twoPlayers = mode == smTwoPlayers;
  // gameOverShown keeps a still-pending game over from showing its dialogs twice. A two-player
  // game always shows them.
  if (twoPlayers || (play.gameOverPending && !play.gameOverShown)) {
    play.gameOverShown = true;
    UpdateCounters();
    // The played mode is kept because SetMode below replaces it.
    const ScreenMode played = mode;
    SetMode(smGameOver);
    GameOverFacts facts;
    facts.board = boardNumber;
    facts.twoPlayers = twoPlayers;
    facts.solitaire = played == smSolitaire;
    facts.elapsedSeconds = clock.elapsedSeconds;
    facts.penaltySeconds = clock.penaltySeconds;
    facts.tilesLeft = board.tilesLeft;
    facts.total1Ms = clock.total1;
    facts.total2Ms = clock.total2;
    facts.enableHall = opt.EnableHall;
    // The entry at the last rank is passed, for comparison with the new result.
    facts.rank10 = hall.Entry(boardNumber, kHallRanks);
    facts.playerName = opt.CurrentPlayer1;
    facts.shortDate = host_.ShortDate();
    if (game) game->FillGameOver(*this, facts);
    const GameOverOutcome outcome =
        DecideGameOver(facts, [this](std::string_view s) { return Tr(s); });
    // A two-player game does not take the outcome's times.
    if (!twoPlayers) {
      clock.elapsedSeconds = outcome.elapsedSeconds;
      clock.penaltySeconds = outcome.penaltySeconds;
    }
    host_.ShowGameOver(outcome);
    if (!twoPlayers && outcome.noScore) {
      SetMode(smWelcome);
      modeBeforePause = smWelcome;
      return;
    }
    if (!twoPlayers && outcome.enterHall) {
      // AddHall gives rank 0 when the entry was not added, and then no line is marked as new.
      hallNewRank = AddHall(hall.Ranks(boardNumber), boardNumber, outcome.entry);
      ShareRanks(hall, layouts.names, boardNumber);
      hallNewBoard = hallNewRank > 0 ? boardNumber : 0;
      host_.ShowHallPanel();
      // The Hall of Fame dialog may return a board to launch. In smGameOver no game is current, so
      // NewGame goes by the new board number for games from 1000 up, while lower numbers are
      // Solitaire layouts. The return leaves that game's mode in place.
      if (const std::optional<int> launched = host_.ShowHallOfFame(true)) {
        boardNumber = *launched;
        if (boardNumber >= 1000)
          NewGame();
        else
          LoadLayout(boardNumber);
        return;
      }
    }
  }
  // Every other path ends on the welcome screen, and a later unpause also returns there.
  SetMode(smWelcome);
  modeBeforePause = smWelcome;
}

}  // namespace vemori
