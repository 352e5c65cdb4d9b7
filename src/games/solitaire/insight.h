// "Still winnable?" in Solitaire (see winnable_watch.h for the search behind it).
#pragma once

#include "shell/status_line.h"

namespace vemori {

class Engine;

// Hands a new position to the watch and writes what is known into the counters.
void WatchPosition(Engine& e, Counters& c);
// With the safe hint: the next pair after which the board can still be cleared, into the hint;
// false when none is known (the ordinary hint then shows).
bool PickSafeHint(Engine& e);

}  // namespace vemori
