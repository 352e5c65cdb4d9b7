// The three short sounds of the games ("select", "done", "noway"), played on one channel so that
// a new sound cuts the one still playing. The audio device opens on first use; without one the
// games are simply silent.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/host.h"

struct Mix_Chunk;

namespace vemori {

class SoundEffects {
 public:
  SoundEffects() = default;
  ~SoundEffects();
  SoundEffects(const SoundEffects&) = delete;
  SoundEffects& operator=(const SoundEffects&) = delete;

  // Keeps the bytes of a wave file for `sound`, replacing what it held. False (and the sound
  // stays silent) when the bytes are not a wave sound that can be played.
  bool Load(Sound sound, std::vector<unsigned char> wavBytes);

  // Opens the audio device unless that was tried already; true when it is open. A device that
  // failed once is not asked again.
  bool Open();

  // Starts `sound` at once, cutting any sound still playing. Does nothing while sound effects
  // are switched off, without an audio device, or when the sound was never loaded.
  void Play(Sound sound);
  // Cuts the sound playing, if any.
  void Stop();
  // True while a sound is still being heard.
  bool Playing() const;

  // The "Play sound effects" check mark. Switched off, Play does nothing and opens nothing.
  void SetEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }

  // True once the audio device is open; false before the first sound and after a failure.
  bool available() const { return open_; }
  // Why the device or the last sound loaded could not be used; empty when all is well.
  const std::string& error() const { return error_; }

 private:
  bool Decode(std::size_t index);

  std::array<std::vector<unsigned char>, 3> bytes_;
  std::array<Mix_Chunk*, 3> chunks_{};
  bool enabled_ = true;
  bool tried_ = false;
  bool open_ = false;
  std::string error_;
};

}  // namespace vemori
