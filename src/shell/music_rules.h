// The background music: which piece plays, what the Music menu, the toolbar's "Music" button and
// the music options do, and what happens when a piece ends. MIDI pieces go to the music device,
// MOD pieces to the MOD player of the outside library; both are ports that the window fills with
// the real players and the tests with recorders.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "board/random.h"
#include "settings/options.h"

namespace vemori {

// The MIDI player: one piece at a time, opened from a file.
class MusicDevice {
 public:
  virtual ~MusicDevice() = default;
  // Closes the piece held, opens `file` and plays it from its start. False when the file cannot
  // be played; then nothing sounds and the device holds no piece.
  virtual bool Play(const std::filesystem::path& file) = 0;
  // Rewinds the piece held to its start and plays it.
  virtual void Restart() = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // Sounding now (not paused, not stopped, not at the end).
  virtual bool Playing() const = 0;
  virtual bool Paused() const = 0;
  // The piece started last has played to its end.
  virtual bool Finished() const = 0;
};

// The MOD player of the outside library. Its pieces repeat by themselves.
class ModPlayer {
 public:
  virtual ~ModPlayer() = default;
  // Replaces the piece held by `file`; false when it cannot be played.
  virtual bool Load(const std::filesystem::path& file) = 0;
  virtual void Rewind() = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool Playing() const = 0;
};

// What "Enable MOD digital music player" answered; the window shows the matching message.
enum class ModSwitch { Disabled, Enabled, LibraryMissing };

// The three messages of "Enable MOD digital music player".
inline constexpr const char* kModDisabledText =
    "MOD music disabled. You need to restart before changes are applied.";
inline constexpr const char* kModEnabledText =
    "MOD music enabled. You need to restart before changes are applied.";
inline constexpr const char* kModMissingText =
    "Can't find needed external DLL (npmod32.dll). Please install it in your Vemori directory "
    "and retry. The MOD player library npmod32.so ships with Vemori: copy it from the Vemori "
    "package (or rebuild Vemori) into the folder of the program.";

// The file name of the MOD player library in the program folder.
inline constexpr const char* kModLibraryFile = "npmod32.so";

class MusicRules {
 public:
  MusicRules(Options& options, Random& random, MusicDevice& device)
      : opt_(options), rng_(random), device_(device) {}

  // The pieces of the Music menu in menu order: piece n (from 1) is pieces[n - 1].
  void SetPieces(std::vector<std::filesystem::path> pieces) { pieces_ = std::move(pieces); }
  // The MOD player when the library was loaded and its player created; it stays for the run.
  void SetModPlayer(ModPlayer* player) { mod_ = player; }

  // The music at the end of start-up: the current piece plays, or waits paused at its start
  // when "Run music automatically at startup" is off.
  void StartAtLaunch();
  // A piece entry of the Music menu (n from 1). With "Random Music" a MOD piece is not started:
  // a piece drawn at random plays instead.
  void ChoosePiece(int number);
  // Plays the piece in `file` (MIDI on the device, MOD on the MOD player); switches "Play music"
  // on first. A missing file changes nothing.
  void PlayFile(const std::filesystem::path& file);
  // The clock's check: a MIDI piece that has ended starts again, or with "Random Music" a piece
  // drawn at random follows.
  void CheckEnd();

  // The toolbar's "Music": pause and resume.
  void PauseOrResume();
  // "Play music", "Random Music", "Enable MOD digital music player": each switches its option.
  void TogglePlayMusic();
  void ToggleRandomMusic();
  ModSwitch ToggleMod(bool libraryPresent);

  bool modActive() const { return mod_ != nullptr; }
  bool modPlaying() const { return modPlaying_; }
  // The "Music" button is enabled.
  bool buttonEnabled() const { return deviceOpen_ && opt_.PlayMusic; }
  // The clock has to keep ticking: a MIDI piece may end.
  bool WatchingEnd() const { return deviceOpen_ && opt_.PlayMusic && !modPlaying_; }
  int pieceCount() const { return static_cast<int>(pieces_.size()); }

 private:
  // The file piece n stands for: its own file, else a ".mid" or ".mod" piece of the same name
  // (the folder may have changed since the menu was built). Empty when n is out of range.
  std::filesystem::path PieceFile(int number) const;
  // Plays a piece drawn at random among those that may be started by drawing (not MOD
  // pieces). After a bounded number of draws it gives up: `fallback` plays as chosen (0: none).
  // False when nothing was chosen.
  bool PlayRandomPiece(int fallback);
  void SelectPiece(int number, const std::filesystem::path& file);
  void OpenDevice();

  Options& opt_;
  Random& rng_;
  MusicDevice& device_;
  ModPlayer* mod_ = nullptr;
  std::vector<std::filesystem::path> pieces_;
  bool modPlaying_ = false;
  bool deviceOpen_ = false;
};

}  // namespace vemori
