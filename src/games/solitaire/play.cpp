// Solitaire play: picking and matching free tiles, the fly-off, hints, Back, Restart and the
// status counters.
#include "shell/engine.h"

namespace vemori {

using enum ScreenMode;

bool Engine::Dispo(int t) const {
  if (mode == smRivers || mode == smEditor) return true;
  return vemori::Dispo(board, t);
}

bool Engine::IsFree(int t) const {
  if (mode == smRivers || mode == smEditor) return true;
  return opt.Vertical ? Dispo_Vertical(board, t) : vemori::Dispo(board, t);
}

void Engine::IsItFree() {
  if (mode == smSolitaire || mode == smTwoPlayers) CountFreeSolitaire(board, opt.Vertical);
}

void Engine::SonOK(int t) {
  host_.PlaySound(Sound::Select);
  RedrawTile(t);
}

void Engine::TestStile2(int p) {
  if (p == play.FirstPick) {
    play.FirstPick = play.SecondPick = 0;
    SonOK(p);  // deselected
  } else {
    RedrawTile(p);
  }
}

void Engine::ChoisitPai(int px, int py, int /*column*/, int /*row*/, MouseButton /*button*/) {
  if (mode != smSolitaire && mode != smTwoPlayers) return;
  const int p = WhatTileThere(board, geo, px, py);
  if (p < 1 || p > kMaxTiles) return;
  if (play.FirstPick == 0) {
    play.FirstPick = p;
    if (IsFree(p)) {
      SonOK(p);
    } else {
      play.FirstPick = 0;
      host_.PlaySound(Sound::NoWay);
    }
  } else {
    const int remembered = play.SecondPick;
    play.SecondPick = p;
    if (!IsFree(p)) {
      play.SecondPick = remembered;
      host_.PlaySound(Sound::NoWay);
    } else {
      TestStile2(p);
    }
  }
  if (play.FirstPick == 0 || play.SecondPick == 0) return;
  if (MatchClass(play.FirstPick) == MatchClass(play.SecondPick)) {
    RemovePair(play.FirstPick, play.SecondPick);
  } else {
    const int old = play.FirstPick;
    play.FirstPick = play.SecondPick;
    play.SecondPick = 0;
    RedrawTile(old);
    host_.PlaySound(Sound::Select);
  }
}

void Engine::RemovePair(int a, int b) {
  host_.PlaySound(Sound::Done);
  const int k = board.tileCount - board.tilesLeft;
  if (k >= 0 && k + 1 < static_cast<int>(play.History.size())) {
    const CellPos pa = board.tilePos[a], pb = board.tilePos[b];
    play.History[k] = {static_cast<std::uint8_t>(a), pa.x, pa.y, pa.z};
    play.History[k + 1] = {static_cast<std::uint8_t>(b), pb.x, pb.y, pb.z};
  }
  play.lastRemoved1 = a;
  play.lastRemoved2 = b;
  play.FirstPick = play.SecondPick = 0;
  if (opt.AnimateTiles) FlyOff(a, b);
  for (int t : {a, b}) {
    if (board.cells.Get(board.tilePos[t]) == t) board.cells.Set(board.tilePos[t], 0);
    RedrawTile(t);
    board.tilePos[t] = {};
  }
  board.tilesLeft -= 2;
  if (opt.ShowGirls) host_.ShowPanelHOF();
  if (mode == smTwoPlayers) clock.PassTurn(Now());
}

void Engine::FlyOff(int a, int b) {
  // Both tiles leave sideways on the top layer; whatever they pass over is hidden for that step
  // and put back on the next one.
  struct Mover {
    int tile;
    CellPos pos;
    int hidden = 0;  // the tile covered in the current cell, restored on the next step
  };
  Mover movers[2] = {{a, board.tilePos[a]}, {b, board.tilePos[b]}};
  auto done = [](const Mover& m) { return m.pos.x <= 0 || m.pos.x >= kColumns; };
  while (!done(movers[0]) || !done(movers[1])) {
    for (Mover& m : movers) {
      if (done(m)) continue;
      // Put back what the tile covered in the previous step and redraw its old place.
      board.cells.Set(m.pos, static_cast<std::uint8_t>(m.hidden));
      if (m.hidden) board.tilePos[m.hidden] = m.pos;
      RedrawTile(m.tile);
      CellPos next = m.pos;
      next.x += (m.pos.x >= 17) ? 1 : -1;
      next.z = kLayers;
      m.hidden = board.cells.Get(next);
      if (m.hidden >= 1 && m.hidden <= kMaxTiles) board.tilePos[m.hidden] = {};
      else m.hidden = 0;
      m.pos = next;
      board.cells.Set(next, static_cast<std::uint8_t>(m.tile));
      board.tilePos[m.tile] = next;
      if (!done(m)) RedrawTile(m.tile);
    }
    host_.ShowFrame();
  }
  // The tiles end at column 0 or 34; they are removed from there by the caller.
  for (Mover& m : movers) {
    if (m.hidden) {
      board.cells.Set(m.pos, static_cast<std::uint8_t>(m.hidden));
      board.tilePos[m.hidden] = m.pos;
    }
  }
}

void Engine::Hint() {
  if (mode != smSolitaire && mode != smRivers) return;
  if (board.movesLeft == 0) return;
  play.hint1 = play.hint2 = 0;
  IsItFree();
  if (board.freeCount <= 1 || board.movesLeft == 0) return;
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
  clock.PenaltySeconds += 40;
  FullRedraw();
}

void Engine::Back() {
  if (board.tilesLeft != board.tileCount) GoBack();
  if (play.noMoreMovesShown) {
    play.noMoreMovesShown = false;
    status.bouncing = false;
    ShowStatus("   ");
  }
}

void Engine::GoBack() {
  if (mode != smSolitaire && mode != smRivers && mode != smClicks) return;
  BackHistory();
  FullRedraw();
  if (opt.ShowGirls) host_.ShowPanelHOF();
  host_.ShowFrame();
}

void Engine::BackHistory() {
  if (mode != smSolitaire && mode != smRivers) return;
  if (board.tilesLeft + 2 > board.tileCount) return;
  board.tilesLeft += 2;
  play.FirstPick = play.SecondPick = 0;
  play.hint1 = play.hint2 = 0;
  const int k = board.tileCount - board.tilesLeft;
  for (int i = k; i <= k + 1; ++i) {
    const HistoryRecord& r = play.History[i];
    if (r.tile < 1 || r.tile > kMaxTiles || !BoardCells::InBox(r.x, r.y, r.z)) continue;
    board.Place(r.tile, {r.x, r.y, r.z});
  }
}

void Engine::Restart() {
  if (board.tilesLeft == board.tileCount) return;
  if (mode != smSolitaire && mode != smRivers && mode != smClicks) return;
  while (board.tilesLeft < board.tileCount) {
    const int before = board.tilesLeft;
    GoBack();
    if (board.tilesLeft == before) break;  // nothing more to take back
  }
  clock.ElapsedSeconds = clock.PenaltySeconds = 0;
  play.HoverTile = 0;
  clock.frozenElapsed = clock.frozenTurn1 = clock.frozenTurn2 = 0;
  clock.startTick = Now();
  ShowStatus(Tr("Game restarted."));
}

void Engine::WriteScore() {
  Counters c;
  if (mode == smNone || mode > smSlider || play.gameOverPending) {
    if (!(c == counters)) {
      counters = c;
      host_.StatusChanged();
    }
    return;
  }
  IsItFree();
  c.tiles = std::to_string(board.tilesLeft);
  const bool movesShown = opt.ShowMoves &&
                          ((mode >= smSolitaire && mode <= smRivers) || mode == smClicks);
  if (movesShown) c.moves = std::to_string(board.movesLeft);
  if ((mode == smSolitaire || mode == smRivers || mode == smMemory) && opt.ShowTime)
    c.time = FormatTime(clock.ShownSeconds());
  if (!(c == counters)) {
    counters = c;
    host_.StatusChanged();
  }
  if (board.movesLeft > 0) {
    play.noMoreMovesShown = false;
    status.bouncing = false;
  }
  if (board.tilesLeft > 0 && board.movesLeft == 0 && mode >= smSolitaire && mode <= smRivers &&
      !play.noMoreMovesShown) {
    ShowStatus("      " + Tr(kNoMoreMoves));
    status.bouncing = true;
    status.direction = 1;
    play.noMoreMovesShown = true;
  }
  if (board.tilesLeft == 0 && !play.gameOverShown) FullRedraw();
}

void Engine::VerticalClick() {
  if (mode == smNone || mode == smWelcome) {
    opt.Vertical = !opt.Vertical;
  } else if (mode == smSolitaire) {
    if (host_.AskOkCancel(Tr("Vertical Variation"),
                          Tr("If you want to change the game mode, you'll have to restart your "
                             "game. Do you wish to continue ?"))) {
      BeginGame();
      opt.Vertical = !opt.Vertical;
    }
  }
}

}  // namespace vemori
