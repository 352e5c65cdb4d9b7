// The MOD player library beside the program: the eight functions it offers, looked up by name,
// and the program's side that loads it from the program folder and drives its player.
#pragma once

#include <filesystem>
#include <memory>

#include "shell/music_rules.h"

extern "C" {
// Creates a player from a list of names and values separated by vertical bars ("loop|true"
// makes every piece repeat by itself); null when no player can be made.
using ModCreateFunction = void* (*)(const char* options);
// Gives the player a window of the program to draw in (it may ignore it).
using ModSetWindowFunction = void (*)(void* player, void* window);
// Loads the piece at `path` in place of the one held: nonzero when it can be played.
using ModLoadFunction = int (*)(void* player, const char* path);
// Moves to `position` (0: the beginning) for the next Play.
using ModSetPositionFunction = void (*)(void* player, int position);
using ModPlayFunction = void (*)(void* player);
using ModStopFunction = void (*)(void* player);
// Nonzero while a piece sounds.
using ModIsPlayingFunction = int (*)(void* player);
using ModDestroyFunction = void (*)(void* player);
}

namespace vemori {

// The option text the program creates its player with.
inline constexpr const char* kModPlayerOptions =
    "controls|stereo|loop|true|vucolor|#0000ff|bgcolor|#000000|vucolorhi|#ffffff|spcolor|"
    "#0000ff|spcolorhi|#ffff00";

class ModLibrary : public ModPlayer {
 public:
  // Loads `programFolder`/npmod32.so, resolves its eight functions and creates the player with
  // the program's options, giving it `window`. Null, with nothing left loaded, when the file is
  // missing or no library, a function is missing, or no player could be made.
  static std::unique_ptr<ModLibrary> Load(const std::filesystem::path& programFolder, void* window);
  // Destroys the player, then unloads the library.
  ~ModLibrary() override;
  ModLibrary(const ModLibrary&) = delete;
  ModLibrary& operator=(const ModLibrary&) = delete;

  bool Load(const std::filesystem::path& file) override;
  void Rewind() override;
  void Play() override;
  void Stop() override;
  bool Playing() const override;

 private:
  struct Functions {
    ModCreateFunction create;
    ModSetWindowFunction setWindow;
    ModLoadFunction load;
    ModSetPositionFunction setPosition;
    ModPlayFunction play;
    ModStopFunction stop;
    ModIsPlayingFunction isPlaying;
    ModDestroyFunction destroy;
  };
  ModLibrary(void* handle, const Functions& f, void* player)
      : handle_(handle), f_(f), player_(player) {}

  void* handle_;
  Functions f_;
  void* player_;
};

}  // namespace vemori
