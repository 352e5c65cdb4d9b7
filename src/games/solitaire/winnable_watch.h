// Keeps asking, on a thread of its own, whether the Solitaire position on the board can still be
// cleared. The game hands over a copy of each new position and carries on; the answer is read on
// the clock tick. A new position stops the search of the previous one.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "board/board.h"
#include "games/solitaire/solver.h"

namespace vemori {

struct RemovedTile {
  int tile = 0;
  CellPos place;
};

struct WinnableAnswer {
  std::uint64_t position = 0;  // the signature of the position asked about
  Verdict verdict = Verdict::Unknown;
  // The pairs after which the board can still be cleared (asked for with the safe hint).
  std::vector<std::pair<int, int>> safePairs;
  // For a position that cannot be cleared: how many pairs must be taken back to reach one that
  // can (0: not known, or none).
  int rewindPairs = 0;
  bool complete = false;  // everything asked about this position has been answered
};

// A signature of a position: which tile lies where, and the rule.
std::uint64_t PositionSignature(const Board& board, bool vertical);

class WinnableWatch {
 public:
  WinnableWatch();
  ~WinnableWatch();
  WinnableWatch(const WinnableWatch&) = delete;
  WinnableWatch& operator=(const WinnableWatch&) = delete;

  // Asks about `board`; `removed` are the tiles taken off before, oldest first, so that a lost
  // position can be traced back to the last one that could be won.
  void Ask(std::uint64_t signature, const Board& board, bool vertical,
           std::vector<RemovedTile> removed, bool wantSafePairs);
  // Stops the current search and forgets the answer.
  void Forget();
  // What is known about `signature` so far.
  std::optional<WinnableAnswer> Answer(std::uint64_t signature) const;
  // Waits at most `limit` for the complete answer about `signature`.
  std::optional<WinnableAnswer> WaitFor(std::uint64_t signature, std::chrono::milliseconds limit);

  // Time allowed for one position; the rewind and the safe pairs get as much again.
  std::chrono::milliseconds budget{4000};

 private:
  struct Request {
    std::uint64_t signature;
    Board board;
    bool vertical;
    std::vector<RemovedTile> removed;
    bool wantSafePairs;
  };
  void Work();
  void Publish(const WinnableAnswer& answer);

  mutable std::mutex mutex_;
  std::condition_variable wake_, answered_;
  std::optional<Request> pending_;
  std::optional<WinnableAnswer> answer_;
  std::atomic<bool> cancel_{false};
  bool stop_ = false;
  std::thread worker_;  // last: starts after everything above is ready
};

}  // namespace vemori
