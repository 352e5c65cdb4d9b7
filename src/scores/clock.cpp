// Clock arithmetic and the time format.
#include "scores/clock.h"

namespace vemori {

// Only the player on turn has a running turn. His running span is added to his total before the
// flag flips, so PlayerMs never counts that span twice.
void Clock::PassTurn(std::int64_t now) {
  if (!turnOfPlayer2) {
    total1 += now - turnStart1;
    turnStart2 = now;
  } else {
    total2 += now - turnStart2;
    turnStart1 = now;
  }
  turnOfPlayer2 = !turnOfPlayer2;
}

void Clock::Freeze(std::int64_t now, bool twoPlayers) {
  // The game's own time stops too, also with two players: its limit counts played time only.
  frozenElapsed = now - startTick;
  if (twoPlayers) {
    frozenTurn1 = now - turnStart1;
    frozenTurn2 = now - turnStart2;
  }
}

// Each start tick is rebuilt so that now minus it equals the frozen span, which leaves the paused
// time out. For example, with startTick 1000 and a freeze at 5000, frozenElapsed is 4000; a thaw
// at 9000 then sets startTick to 5000.
void Clock::Thaw(std::int64_t now, bool twoPlayers) {
  startTick = now - frozenElapsed;
  if (twoPlayers) {
    turnStart1 = now - frozenTurn1;
    turnStart2 = now - frozenTurn2;
  }
}

std::int64_t Clock::PlayerMs(int player, std::int64_t now) const {
  // Any player number other than 2 reads as player 1.
  const bool onTurn = (player == 2) == turnOfPlayer2;
  const std::int64_t total = player == 2 ? total2 : total1;
  const std::int64_t start = player == 2 ? turnStart2 : turnStart1;
  return onTurn ? total + (now - start) : total;
}

std::string FormatTime(std::int64_t seconds) {
  // Negative input shows as 00:00, and 6000 seconds gives "100:00".
  if (seconds < 0) seconds = 0;
  const std::int64_t minutes = seconds / 60, secs = seconds % 60;
  std::string text = (minutes < 10 ? "0" : "") + std::to_string(minutes) + ":";
  return text + (secs < 10 ? "0" : "") + std::to_string(secs);
}

}  // namespace vemori
