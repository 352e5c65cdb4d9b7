// "Still winnable?" in Solitaire: each new position is handed to the winnable watch; the answer
// reaches the status bar on the clock tick, narrows the hints to the pairs that keep the game
// winnable, and tells how far back the last winnable position lies.
#include "games/solitaire/insight.h"

#include "shell/engine.h"

namespace vemori {

using enum ScreenMode;

namespace {

bool Watched(const Engine& e) {
  return (e.mode == smSolitaire || e.mode == smTwoPlayers) &&
         (e.opt.ShowWinnable || e.opt.SafeHint);
}

std::vector<RemovedTile> RemovedSoFar(const Engine& e) {
  std::vector<RemovedTile> removed;
  const int k = e.board.tileCount - e.board.tilesLeft;
  for (int i = 0; i < k && i < static_cast<int>(e.play.history.size()); ++i) {
    const HistoryRecord& r = e.play.history[i];
    if (r.tile < 1 || r.tile > kMaxTiles || !BoardCells::InBox(r.x, r.y, r.z)) return {};
    removed.push_back({r.tile, {r.x, r.y, r.z}});
  }
  return removed;
}

// The answer about the position on the board, asking for it when it is new.
std::optional<WinnableAnswer> CurrentAnswer(Engine& e) {
  if (!e.winnableWatch) e.winnableWatch = std::make_unique<WinnableWatch>();
  const std::uint64_t signature = PositionSignature(e.board, e.opt.Vertical);
  if (signature != e.askedPosition) {
    e.askedPosition = signature;
    e.winnableWatch->Ask(signature, e.board, e.opt.Vertical, RemovedSoFar(e), e.opt.SafeHint);
  }
  return e.winnableWatch->Answer(signature);
}

}  // namespace

void WatchPosition(Engine& e, Counters& c) {
  if (!Watched(e) || e.board.tilesLeft == 0) {
    if (e.askedPosition != 0 && e.winnableWatch) e.winnableWatch->Forget();
    e.askedPosition = 0;
    return;
  }
  const std::optional<WinnableAnswer> answer = CurrentAnswer(e);
  if (!answer) return;
  if (e.opt.ShowWinnable) {
    if (answer->verdict == Verdict::Winnable) c.winnable = e.Tr("Winnable");
    if (answer->verdict == Verdict::NotWinnable) c.winnable = e.Tr("Not winnable any more");
  }
  c.canRewind = e.mode == smSolitaire && answer->rewindPairs > 0;
}

bool PickSafeHint(Engine& e) {
  if (!e.opt.SafeHint || !Watched(e)) return false;
  CurrentAnswer(e);
  const std::optional<WinnableAnswer> answer =
      e.winnableWatch->WaitFor(e.askedPosition, std::chrono::milliseconds(1500));
  if (!answer || !answer->complete || answer->safePairs.empty()) return false;
  TileBoardPlay& play = e.play;
  const int count = static_cast<int>(answer->safePairs.size());
  play.hintCounter = (play.hintCounter % count) + 1;
  play.hint1 = answer->safePairs[play.hintCounter - 1].first;
  play.hint2 = answer->safePairs[play.hintCounter - 1].second;
  return true;
}

bool Engine::CanRewindToWinnable() const {
  if (mode != smSolitaire || !winnableWatch || askedPosition == 0) return false;
  const std::optional<WinnableAnswer> answer = winnableWatch->Answer(askedPosition);
  return answer && answer->rewindPairs > 0 &&
         PositionSignature(board, opt.Vertical) == askedPosition;
}

void Engine::RewindToWinnable() {
  if (!CanRewindToWinnable()) return;
  const int pairs = winnableWatch->Answer(askedPosition)->rewindPairs;
  for (int i = 0; i < pairs; ++i) UndoPair();
  FullRedraw();
  if (opt.ShowGirls) host_.ShowHallPanel();
  UpdateCounters();
  ShowStatus(Tr("Back to the last position that can be won."));
}

}  // namespace vemori
