// The game clock: elapsed time, penalties, the two players' times, freeze and thaw.
#pragma once

#include <cstdint>
#include <string>

namespace vemori {

inline constexpr int kTimeLimitSeconds = 6000;

struct Clock {
  std::int64_t startTick = 0;  // tick from which the current game's time counts
  int elapsedSeconds = 0;
  int penaltySeconds = 0;
  std::int64_t frozenElapsed = 0;  // ms, kept while paused or inactive
  // Two-player game.
  bool turnOfPlayer2 = false;
  std::int64_t turnStart1 = 0, turnStart2 = 0;
  std::int64_t total1 = 0, total2 = 0;
  std::int64_t frozenTurn1 = 0, frozenTurn2 = 0;

  void Start(std::int64_t now) {
    startTick = now;
    penaltySeconds = 0;
  }
  void StartTwoPlayers(std::int64_t now) {
    startTick = turnStart1 = turnStart2 = now;
    total1 = total2 = 0;
    turnOfPlayer2 = false;
  }
  // A loaded game goes on from its saved time.
  void Resume(std::int64_t now, int elapsedSeconds) {
    startTick = now - static_cast<std::int64_t>(elapsedSeconds) * 1000;
  }
  // The player who just moved adds the turn to his total; the other one's turn starts now.
  void PassTurn(std::int64_t now);
  void Freeze(std::int64_t now, bool twoPlayers);
  void Thaw(std::int64_t now, bool twoPlayers);
  // Time shown for a player: his total, plus the running turn for the player to move.
  std::int64_t PlayerMs(int player, std::int64_t now) const;
  int ShownSeconds() const { return elapsedSeconds + penaltySeconds; }
};

// Two-digit minutes, a colon and two-digit seconds ("01:15" for 75); minutes may pass 99.
std::string FormatTime(std::int64_t seconds);

}  // namespace vemori
