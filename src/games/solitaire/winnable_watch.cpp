/*
 * Runs the solver on a worker thread for the newest position handed in. It publishes the verdict
 * first and then, when asked, a complete answer with the safe pairs or the number of pairs to take
 * back. Ask and Forget replace or drop the request under the mutex and raise the shared cancel
 * flag. The solver polls that flag, and Publish checks it so that a stale result is dropped.
 * Answer only looks at the current answer, while WaitFor blocks on `answered_` until it is
 * complete.
 */
#include "games/solitaire/winnable_watch.h"

namespace vemori {

// An FNV-1a style hash; only the low byte of each value is mixed in, and a tile not on the board
// hashes as a default CellPos.
std::uint64_t PositionSignature(const Board& board, bool vertical) {
  std::uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](int v) {
    h ^= static_cast<std::uint64_t>(v) & 0xFF;
    h *= 1099511628211ULL;
  };
  mix(vertical);
  mix(board.tileCount);
  for (int t = 1; t <= board.tileCount && t <= kMaxTiles; ++t) {
    const CellPos p = board.OnBoard(t) ? board.tilePos[t] : CellPos{};
    mix(p.x);
    mix(p.y);
    mix(p.z);
  }
  return h;
}

// The thread starts in the initializer list; `worker_` is declared last so that every member Work
// touches exists first.
WinnableWatch::WinnableWatch() : worker_([this] { Work(); }) {}

WinnableWatch::~WinnableWatch() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    // Raising cancel_ cuts a running Solve short, so join does not wait out the budget.
    cancel_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void WinnableWatch::Ask(std::uint64_t signature, const Board& board, bool vertical,
                        std::vector<RemovedTile> removed, bool wantSafePairs) {
  {
    std::lock_guard lock(mutex_);
    // Only the newest request is kept: one not yet taken by the worker is replaced, and one being
    // searched is cancelled.
    pending_ = Request{signature, board, vertical, std::move(removed), wantSafePairs};
    answer_.reset();
    cancel_ = true;
  }
  wake_.notify_all();
}

void WinnableWatch::Forget() {
  {
    std::lock_guard lock(mutex_);
    pending_.reset();
    answer_.reset();
    cancel_ = true;
  }
}

std::optional<WinnableAnswer> WinnableWatch::Answer(std::uint64_t signature) const {
  std::lock_guard lock(mutex_);
  if (answer_ && answer_->position == signature) return answer_;
  return std::nullopt;
}

std::optional<WinnableAnswer> WinnableWatch::WaitFor(std::uint64_t signature,
                                                     std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // Returns after `limit` even without a complete answer, handing back any partial one that
  // matches.
  answered_.wait_for(lock, limit, [&] {
    return answer_ && answer_->position == signature && answer_->complete;
  });
  if (answer_ && answer_->position == signature) return answer_;
  return std::nullopt;
}

void WinnableWatch::Publish(const WinnableAnswer& answer) {
  {
    std::lock_guard lock(mutex_);
    // A newer question makes this answer worthless.
    if (pending_ || cancel_) return;
    answer_ = answer;
  }
  answered_.notify_all();
}

void WinnableWatch::Work() {
  for (;;) {
    Request request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stop_ || pending_.has_value(); });
      if (stop_) return;
      request = std::move(*pending_);
      pending_.reset();
      // Cleared only after taking the request, so a cancel raised for an earlier request cannot
      // stop this one.
      cancel_ = false;
    }
    const SolveLimits limits{budget, &cancel_};
    WinnableAnswer answer;
    answer.position = request.signature;
    const SolitairePosition position(request.board, request.vertical);
    answer.verdict = position.Solve(limits).verdict;
    if (answer.verdict == Verdict::Unknown) {
      answer.complete = true;
      Publish(answer);
      continue;
    }
    // A second pass is needed for the safe pairs of a winnable board, or for a rewind when a lost
    // board has removals to undo; otherwise the first answer is already complete.
    const bool more = answer.verdict == Verdict::Winnable ? request.wantSafePairs
                                                          : !request.removed.empty();
    answer.complete = !more;
    Publish(answer);
    if (!more) continue;
    if (answer.verdict == Verdict::Winnable) {
      answer.safePairs = position.SafePairs(limits);
    } else {
      // Put the pairs back, newest first, until the board can be cleared again.
      Board earlier = request.board;
      std::vector<RemovedTile>& removed = request.removed;
      // Each pass puts back the last two removed tiles as one pair and solves again with the same
      // limits; Unknown stops with rewindPairs left at 0, and fewer than two tiles left ends the
      // loop.
      for (int pairs = 1; removed.size() >= 2; ++pairs) {
        for (int k = 0; k < 2; ++k) {
          earlier.Place(removed.back().tile, removed.back().place);
          removed.pop_back();
        }
        const Verdict v = SolitairePosition(earlier, request.vertical).Solve(limits).verdict;
        if (v == Verdict::Unknown) break;
        if (v == Verdict::Winnable) {
          answer.rewindPairs = pairs;
          break;
        }
      }
    }
    // A cancelled search leaves partial results, so nothing more is published for this request.
    if (cancel_) continue;
    answer.complete = true;
    Publish(answer);
  }
}

}  // namespace vemori
