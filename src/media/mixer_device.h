// The one audio device that sound effects and music share: SDL's audio opened through the mixer.
// Each user opens it and closes it again; the device stays open while anyone still uses it.
// Called from the window's thread only.
#pragma once

#include <string>

namespace vemori::media {

// Opens the device for one more user; on failure `error` says why and nothing stays open.
bool OpenMixer(std::string& error);
// Gives back one user's hold; the last one closes the device and SDL's audio.
void CloseMixer();

}  // namespace vemori::media
