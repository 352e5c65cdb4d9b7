// What the soak tests share: the length and seed of a run from the environment
// (VEMORI_SOAK_COMMANDS, VEMORI_SOAK_SEED) and the run itself, which makes random commands one
// after the other and stops at the first fault found after one of them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "recording_host.h"
#include "settings/file_error.h"

namespace vemori::test {

// A whole number from the environment, or `fallback` when the variable is unset or empty.
inline long FromEnvironment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

inline long SoakCommands(long fallback) {
  return FromEnvironment("VEMORI_SOAK_COMMANDS", fallback);
}
inline std::uint32_t SoakSeed() {
  return static_cast<std::uint32_t>(FromEnvironment("VEMORI_SOAK_SEED", 20));
}

// Makes `count` commands: `command` makes one and answers its name, `faults` answers what is
// wrong after it (empty: nothing). A FileError, a fault or an error message shown to the player
// ends the run with a failure. The host's records are dropped after every command so that long
// runs keep their memory; answers the number of games that came to their end.
inline long RunSoak(long count, RecordingHost& host, const std::function<const char*()>& command,
                    const std::function<std::string()>& faults) {
  long gameOvers = 0;
  for (long i = 0; i < count; ++i) {
    const char* name = "";
    try {
      name = command();
    } catch (const FileError& error) {
      ADD_FAILURE() << "command " << i << ": " << error.what();
      return gameOvers;
    }
    const std::string found = faults();
    if (!found.empty()) {
      ADD_FAILURE() << found << "\n  after command " << i << " (" << name << "), seed "
                    << SoakSeed();
      return gameOvers;
    }
    if (!host.errors.empty()) {
      ADD_FAILURE() << host.errors.front() << "\n  after command " << i << " (" << name << ")";
      return gameOvers;
    }
    gameOvers += static_cast<long>(host.gameOvers.size());
    host.gameOvers.clear();
    host.sounds.clear();
    host.redrawnTiles.clear();
    host.messages.clear();
    host.questions.clear();
    host.hallWindows.clear();
  }
  return gameOvers;
}

}  // namespace vemori::test
