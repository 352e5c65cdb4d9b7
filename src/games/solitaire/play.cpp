// Solitaire play: picking and matching free tiles, the fly-off, hints, Back, Restart and the
// status counters.
#include "games/solitaire/insight.h"
#include "games/solitaire/solitaire_game.h"
#include "shell/engine.h"

namespace vemori {

using enum ScreenMode;

namespace {

void PlaySelectSound(Engine& e, int t) {
  e.host().PlaySound(Sound::Select);
  // Redraws the tile so its picked or unpicked look is shown.
  e.RedrawTile(t);
}

void RemovePair(Engine& e, int a, int b) {
  Board& board = e.board;
  TileBoardPlay& play = e.play;
  e.host().PlaySound(Sound::Done);
  // k is the number of tiles removed so far; the pair goes into history slots k and k + 1.
  // Example: 144 tiles with 140 left gives slots 4 and 5. Positions are read before FlyOff moves
  // the tiles, because UndoPair places tiles back from these records.
  const int k = board.tileCount - board.tilesLeft;
  if (k >= 0 && k + 1 < static_cast<int>(play.history.size())) {
    const CellPos pa = board.tilePos[a], pb = board.tilePos[b];
    play.history[k] = {static_cast<std::uint8_t>(a), pa.x, pa.y, pa.z};
    play.history[k + 1] = {static_cast<std::uint8_t>(b), pb.x, pb.y, pb.z};
  }
  play.lastRemoved1 = a;
  play.lastRemoved2 = b;
  play.firstPick = play.secondPick = 0;
  if (e.opt.AnimateTiles) FlyOff(e, a, b, [&e] { e.ShowFrame(); });
  for (int t : {a, b}) {
    // After FlyOff the cell at the tile's end place may hold a covered tile that was written back.
    // The check clears the cell only if it still holds this tile. RedrawTile runs before tilePos
    // is cleared.
    if (board.cells.Get(board.tilePos[t]) == t) board.cells.Set(board.tilePos[t], 0);
    e.RedrawTile(t);
    board.tilePos[t] = {};
  }
  board.tilesLeft -= 2;
  if (e.opt.ShowGirls) e.host().ShowHallPanel();
  // In two-player mode each removed pair passes the turn.
  if (e.mode == smTwoPlayers) e.clock.PassTurn(e.Now());
}

// Takes back the last pair and shows the board.
void TakeBackAndShow(Engine& e) {
  // Redraws even when UndoPair refused to take anything back.
  e.UndoPair();
  e.FullRedraw();
  if (e.opt.ShowGirls) e.host().ShowHallPanel();
  e.ShowFrame();
}

}  // namespace

bool Engine::IsFree(int t) const {
  // In the editor every tile counts as free; elsewhere the rule depends on the Vertical option.
  if (mode == smEditor) return true;
  return opt.Vertical ? IsFreeVertical(board, t) : IsFreeSideways(board, t);
}

void Engine::RecountMoves() {
  // In other modes movesLeft and the free list keep their last values.
  if (mode == smSolitaire || mode == smTwoPlayers) CountFreeSolitaire(board, opt.Vertical);
}

void Engine::PickTile(int px, int py) {
  if (mode != smSolitaire && mode != smTwoPlayers) return;
  const int p = WhatTileThere(board, geo, px, py);
  if (p < 1 || p > kMaxTiles) return;
  // A first pick must be free, or it is dropped with the NoWay sound. A second pick that is not
  // free keeps the previous second pick. Picking the first tile again clears both picks.
  if (play.firstPick == 0) {
    play.firstPick = p;
    if (IsFree(p)) {
      PlaySelectSound(*this, p);
    } else {
      play.firstPick = 0;
      host_.PlaySound(Sound::NoWay);
    }
  } else {
    const int remembered = play.secondPick;
    play.secondPick = p;
    if (!IsFree(p)) {
      play.secondPick = remembered;
      host_.PlaySound(Sound::NoWay);
    } else if (p == play.firstPick) {
      play.firstPick = play.secondPick = 0;
      PlaySelectSound(*this, p);  // the same tile again: deselected
    } else {
      RedrawTile(p);
    }
  }
  if (play.firstPick == 0 || play.secondPick == 0) return;
  if (MatchClass(play.firstPick) == MatchClass(play.secondPick)) {
    RemovePair(*this, play.firstPick, play.secondPick);
  } else {
    // The picks do not match: the second tile becomes the first pick and the old one is redrawn
    // unpicked. Example: pick A, then B of another class; B stays picked and A is released.
    const int old = play.firstPick;
    play.firstPick = play.secondPick;
    play.secondPick = 0;
    RedrawTile(old);
    host_.PlaySound(Sound::Select);
  }
}

void FlyOff(Engine& e, int a, int b, const std::function<void()>& frame) {
  // Whatever the tiles pass over is hidden for that step and put back on the next one.
  Board& board = e.board;
  // A tile that flies off takes one column per step on the top layer. Whatever tile it passes over
  // is taken out of the board for that step and put back on the next.
  struct Mover {
    int tile;
    CellPos pos;
    int hidden = 0;  // the tile covered in the current cell, restored on the next step
  };
  Mover movers[2] = {{a, board.tilePos[a]}, {b, board.tilePos[b]}};
  // A mover stops at column 0 or below, or at column kColumns or beyond.
  auto done = [](const Mover& m) { return m.pos.x <= 0 || m.pos.x >= kColumns; };
  while (!done(movers[0]) || !done(movers[1])) {
    for (Mover& m : movers) {
      if (done(m)) continue;
      // Put back what the tile covered in the previous step and redraw its old place.
      board.cells.Set(m.pos, static_cast<std::uint8_t>(m.hidden));
      if (m.hidden) board.tilePos[m.hidden] = m.pos;
      e.RedrawTile(m.tile);
      CellPos next = m.pos;
      // Tiles from column 17 on fly right, the others fly left. Example: a tile at x = 20 visits
      // 21, 22, and so on up to kColumns.
      next.x += (m.pos.x >= 17) ? 1 : -1;
      next.z = kLayers;
      m.hidden = board.cells.Get(next);
      // Only a real tile number is kept to restore; any other cell value counts as nothing
      // covered.
      if (m.hidden >= 1 && m.hidden <= kMaxTiles) board.tilePos[m.hidden] = {};
      else m.hidden = 0;
      m.pos = next;
      board.cells.Set(next, static_cast<std::uint8_t>(m.tile));
      board.tilePos[m.tile] = next;
      if (!done(m)) e.RedrawTile(m.tile);
    }
    // One frame is shown after both movers have stepped.
    if (frame) frame();
  }
  // The tiles end at column 0 or 34; they are removed from there by the caller.
  for (Mover& m : movers) {
    // The tile covered at the end cell is written back over the mover. This is why RemovePair then
    // finds another tile there and leaves the cell alone.
    if (m.hidden) {
      board.cells.Set(m.pos, static_cast<std::uint8_t>(m.hidden));
      board.tilePos[m.hidden] = m.pos;
    }
  }
}

void SolitaireGame::Hint(Engine& e) const {
  if (e.mode != smSolitaire) return;
  Board& board = e.board;
  TileBoardPlay& play = e.play;
  // This check uses the count from before the recount below.
  if (board.movesLeft == 0) return;
  play.hint1 = play.hint2 = 0;
  e.RecountMoves();
  if (board.freeCount <= 1 || board.movesLeft == 0) return;
  if (!PickSafeHint(e)) {
    // Without a safe hint, hintCounter cycles from 1 to movesLeft and picks that numbered pair.
    // Example: with 3 moves, a counter of 3 wraps to 1. Only neighbouring entries of freeList with
    // the same match class are counted.
    play.hintCounter = (play.hintCounter % board.movesLeft) + 1;
    int number = 0;
    for (int i = 0; i + 1 < board.freeCount; ++i) {
      if (MatchClass(board.freeList[i]) != MatchClass(board.freeList[i + 1])) continue;
      if (++number == play.hintCounter) {
        play.hint1 = board.freeList[i];
        play.hint2 = board.freeList[i + 1];
        break;
      }
    }
  }
  // Every hint that gets this far adds 40 seconds of penalty.
  e.clock.penaltySeconds += 40;
  e.FullRedraw();
}

void SolitaireGame::Back(Engine& e) const {
  // Two players may not take moves back: the command only clears the no-more-moves notice.
  if (e.board.tilesLeft != e.board.tileCount && e.mode == smSolitaire) TakeBackAndShow(e);
  if (e.play.noMoreMovesShown) {
    e.play.noMoreMovesShown = false;
    e.status.bouncing = false;
    e.ShowStatus("   ");
  }
}

void Engine::UndoPair() {
  if (mode != smSolitaire && mode != smRivers) return;
  // Nothing is taken back while no pair has been removed.
  if (board.tilesLeft + 2 > board.tileCount) return;
  board.tilesLeft += 2;
  play.firstPick = play.secondPick = 0;
  play.hint1 = play.hint2 = 0;
  // Because tilesLeft was raised first, k points at the slots of the last removed pair. Example:
  // 144 tiles, 140 left becomes 142 left, so k = 2, the slots RemovePair wrote when 142 were left.
  // Damaged records are skipped.
  const int k = board.tileCount - board.tilesLeft;
  for (int i = k; i <= k + 1; ++i) {
    const HistoryRecord& r = play.history[i];
    if (r.tile < 1 || r.tile > kMaxTiles || !BoardCells::InBox(r.x, r.y, r.z)) continue;
    board.Place(r.tile, {r.x, r.y, r.z});
  }
}

void SolitaireGame::Restart(Engine& e) const {
  Board& board = e.board;
  if (board.tilesLeft == board.tileCount) return;
  if (e.mode != smSolitaire) return;
  while (board.tilesLeft < board.tileCount) {
    const int before = board.tilesLeft;
    TakeBackAndShow(e);
    // The loop stops if UndoPair takes nothing back, which keeps it from running forever.
    if (board.tilesLeft == before) break;  // nothing more to take back
  }
  // The clock starts again from zero at the current time, with no penalty.
  e.clock.elapsedSeconds = e.clock.penaltySeconds = 0;
  e.play.hoverTile = 0;
  e.clock.frozenElapsed = e.clock.frozenTurn1 = e.clock.frozenTurn2 = 0;
  e.clock.startTick = e.Now();
  e.ShowStatus(e.Tr("Game restarted."));
}

void SolitaireGame::WriteCounters(Engine& e) const {
  Board& board = e.board;
  TileBoardPlay& play = e.play;
  e.RecountMoves();
  Counters c;
  c.tiles = std::to_string(board.tilesLeft);
  if (e.opt.ShowMoves) c.moves = std::to_string(board.movesLeft);
  if (e.mode == smSolitaire && e.opt.ShowTime) c.time = FormatTime(e.clock.ShownSeconds());
  WatchPosition(e, c);
  e.SetCounters(c);
  // Once moves exist again, the flag is cleared so the notice can show the next time the board
  // gets stuck.
  if (board.movesLeft > 0) {
    play.noMoreMovesShown = false;
    e.status.bouncing = false;
  }
  // The no-more-moves notice is shown once per stuck position, as bouncing text.
  if (board.tilesLeft > 0 && board.movesLeft == 0 && !play.noMoreMovesShown) {
    e.ShowStatus("      " + e.Tr(kNoMoreMoves));
    e.status.bouncing = true;
    e.status.direction = 1;
    play.noMoreMovesShown = true;
  }
  // A cleared board gets a full redraw until the game-over screen has been shown.
  if (board.tilesLeft == 0 && !play.gameOverShown) e.FullRedraw();
}

void Engine::ToggleVertical() {
  // Outside these screens and Solitaire, the command does nothing.
  if (mode == smNone || mode == smWelcome) {
    opt.Vertical = !opt.Vertical;
  } else if (mode == smSolitaire) {
    if (host_.AskOkCancel(Tr("Vertical Variation"),
                          Tr("If you want to change the game mode, you'll have to restart your "
                             "game. Do you wish to continue ?"))) {
      StartSolitaire();
      opt.Vertical = !opt.Vertical;
    }
  }
}

}  // namespace vemori
