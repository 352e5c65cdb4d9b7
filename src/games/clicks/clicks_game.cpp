// Clicks: its facts for the window, the start of a game, the click with its settling, taking
// moves back, and the give-up question when no group is left.
#include "games/clicks/clicks_game.h"

#include "scores/hall_of_fame.h"
#include "shell/engine.h"

namespace vemori {

using enum ScreenMode;
using namespace clicks;

namespace {

// The settling animation holds every pass on screen for this many frames of the window's pace,
// long enough for the fall to be seen.
constexpr int kFramesPerPass = 5;

}  // namespace

const GameInfo& ClicksGame::Info() const {
  static const GameInfo info{
      .name = "Clicks",
      .modes = {{smClicks, {.back = true, .restart = true}}},
      .boards = {boards::kClicksEasy, boards::kClicksNormal, boards::kClicksHard},
      .pictureName = "SpeedButton4",
      .picture = ":/pictures/screen4.jpg",
      .hint = "Clicks - Remove groups of tiles with a single click !",
      .pictureLevel = boards::kClicksHard,
      .welcomeButtons = {{"BitBtn7", "Easy", "", boards::kClicksEasy},
                         {"BitBtn13", "Normal", "", boards::kClicksNormal},
                         {"BitBtn10", "Hard", "", boards::kClicksHard}},
      .menuEntries = {{"ClicksEasy1", "Clicks (Easy)", "Ctrl+F5", boards::kClicksEasy},
                      {"ClicksNormal1", "Clicks (Normal)", "F5", boards::kClicksNormal},
                      {"ClicksHard1", "Clicks (Hard)", "Shift+F5", boards::kClicksHard}},
      .drawing = Drawing::PlayingArea,
      .keepsPictureAtGameOver = true,
  };
  return info;
}

void ClicksGame::Start(Engine& e, int level) const {
  if (e.boardNumber < 1000) e.lastBoard = e.boardNumber;
  if (level == kDefaultLevel) level = boards::kClicksHard;
  if (level != kKeepLevel) e.boardNumber = level;
  // "New Game" after another game keeps no foreign board number.
  if (!Info().HasBoard(e.boardNumber)) e.boardNumber = boards::kClicksHard;

  e.Reseed();
  e.board.cells.Clear();
  ClicksState& s = e.clicks;
  s.grid = DealClicks(e.rng, ClicksKinds(e.boardNumber));

  TileBoardPlay& play = e.play;
  play.gameOverPending = play.gameOverShown = false;
  play.clickInProgress = false;
  s.snapshots.clear();
  play.hintCounter = play.hint1 = play.hint2 = 0;
  play.firstPick = play.secondPick = 0;
  play.hoverTile = 0;
  play.noMoreMovesShown = false;
  // A pair Memory was still showing must not keep locking the new board.
  e.inputLockTicks = 0;
  e.clock.frozenElapsed = e.clock.frozenTurn1 = e.clock.frozenTurn2 = 0;
  e.board.tilesLeft = e.board.tileCount = e.clock.elapsedSeconds = kPieces;
  e.board.movesLeft = e.board.freeCount = CountGroups(s.grid);

  e.clock.Start(e.Now());
  if (e.mode == smPaused) e.ResetPauseCaptions();
  e.ShowStatus(e.Tr("Mahjongg Clicks started."));
  e.SetMode(smClicks);
  e.host().PlaceBoard();
  e.FullRedraw();
  e.host().ShowHallPanel();
}

void ClicksGame::Click(Engine& e, MouseButton button, int x, int y) const {
  if (button != MouseButton::Left || e.mode != smClicks) return;
  ClicksState& s = e.clicks;
  const std::optional<ClicksCell> cell = ClicksCellAt(s, x, y);
  if (!cell || !InGroup(s.grid, cell->column, cell->row)) {
    e.host().PlaySound(Sound::NoWay);
    return;
  }
  s.snapshots.push_back(s.grid);
  e.board.tilesLeft -=
      RemoveGroup(s.grid, cell->column, cell->row, s.grid.At(cell->column, cell->row));
  e.host().PlaySound(Sound::Done);
  std::function<void()> frame;
  if (e.opt.AnimateClicks)
    frame = [&e] {
      e.FullRedraw();
      for (int i = 0; i < kFramesPerPass; ++i) e.ShowFrame();
    };
  // The clock ticks between the frames of the animation: a board still falling may show no
  // group although one forms when it lands, so the count waits for the end of the move.
  e.play.clickInProgress = true;
  Settle(s.grid, frame);
  e.play.clickInProgress = false;
  e.FullRedraw();
  if (e.opt.ShowGirls) e.host().ShowHallPanel();
}

void ClicksGame::Tick(Engine& e) const {
  // The score is the number of pieces left.
  e.clock.elapsedSeconds = e.board.tilesLeft;
}

void TakeBackClicksMove(Engine& e) {
  ClicksState& s = e.clicks;
  if (s.snapshots.empty()) return;
  s.grid = s.snapshots.back();
  s.snapshots.pop_back();
  e.board.tilesLeft = CountPieces(s.grid);
  e.FullRedraw();
  if (e.opt.ShowGirls) e.host().ShowHallPanel();
}

void ClicksGame::Back(Engine& e) const {
  // A full board has nothing to take back; an empty one is settled by the give-up question.
  if (e.board.tilesLeft == e.board.tileCount || e.board.tilesLeft == 0) return;
  TakeBackClicksMove(e);
}

void ClicksGame::Restart(Engine& e) const {
  Board& board = e.board;
  if (board.tilesLeft == board.tileCount) return;
  while (board.tilesLeft != board.tileCount && !e.clicks.snapshots.empty()) TakeBackClicksMove(e);
  e.clock.elapsedSeconds = e.clock.penaltySeconds = 0;
  e.play.hoverTile = 0;
  e.clock.frozenElapsed = e.clock.frozenTurn1 = e.clock.frozenTurn2 = 0;
  e.clock.startTick = e.Now();
  e.ShowStatus(e.Tr("Game restarted."));
}

void ClicksGame::WriteCounters(Engine& e) const {
  Board& board = e.board;
  ClicksState& s = e.clicks;
  board.movesLeft = board.freeCount = CountGroups(s.grid);
  Counters c;
  c.tiles = std::to_string(board.tilesLeft);
  if (e.opt.ShowMoves) c.moves = std::to_string(board.movesLeft);
  e.SetCounters(c);
  if (board.movesLeft > 0) e.play.noMoreMovesShown = false;
  // The clock goes on ticking while the question is open; the guard keeps it to one question.
  if (board.movesLeft > 0 || e.mode != smClicks || s.questionOpen || e.play.clickInProgress) return;
  s.questionOpen = true;
  const bool giveUp = e.host().AskYesNo(
      e.Tr("Game Over !"),
      e.Tr("No more moves. Do you want to give up ? (If you reply Yes and made a good score, "
           "you'll enter the hall of fame. If you reply No, the game will go back one move)"));
  if (giveUp) {
    e.play.gameOverPending = true;
    e.GameOver();
  } else {
    TakeBackClicksMove(e);
  }
  s.questionOpen = false;
}

void ClicksGame::FillGameOver(const Engine& e, GameOverFacts& facts) const {
  facts.elapsedSeconds = e.board.tilesLeft;
  facts.tilesLeft = e.board.tilesLeft;
}

}  // namespace vemori
