// Hashira's rules: a new game, the arrow keys, and one step of the game per tick of the 12 ms
// timer (flashing, settling, a new column, the falling column and its landing), with the match
// check and its scoring. Pure functions over HashiraState; the game object plays the sounds.
#pragma once

#include "board/random.h"
#include "games/hashira/hashira_state.h"
#include "shell/screen_mode.h"

namespace vemori {

// The first entry 1..count at exactly (x, y), or 0.
int FindPiece(const HashiraState& s, int x, double y);
// The top of the row holding y, in pixels; rows above the well count one row further up, so
// that -32 itself gives -64.
int RowTop(double y);

// Points for `removed` pieces taken at once, before the chain multiplier (0 below three).
int PointsForRemoved(int removed);

// A new game at `startLevel`: an empty well and the next column drawn from `rng`, which the
// caller has just reseeded. The frame counter carries on.
void StartHashira(HashiraState& s, int startLevel, Random& rng);

// Key events: every key-down sets the flag of its own arrow and clears the three others; any
// key-up clears all four.
void HashiraKeyDown(HashiraState& s, GameKey key);
void HashiraKeyUp(HashiraState& s);

struct HashiraSettings {
  double baseSpeed = 1;      // pixels per tick at level 1 is 0.4 of it
  bool animateChain = true;  // long flashing, slow settling, the score pop-up
  bool animateBackground = true;
};

// What a step did, for the sounds and the side panel.
struct HashiraStepResult {
  bool landed = false;   // the column landed ("select")
  bool matched = false;  // three or more pieces were marked ("done")
  bool scoreChanged = false;
  bool newColumn = false;  // the next column changed
  bool gameOver = false;   // the third column's top cell is taken: no column can enter
};

// The level speed: base x (0.4 + 0.1 x (level - 1)), at most one row per tick.
double LevelSpeed(const HashiraState& s, double baseSpeed);

// The match check after a landing or a completed fall: marks every line of three or more,
// counts the chain and adds the points to `score`. Returns the number of marked pieces.
int HashiraMatch(HashiraState& s, int& score);

// One tick of the game. `score` is the game's score.
HashiraStepResult HashiraStep(HashiraState& s, int& score, Random& rng,
                              const HashiraSettings& settings);

}  // namespace vemori
