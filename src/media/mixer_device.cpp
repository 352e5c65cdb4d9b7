// Opening and closing the shared mixer device.
#include "media/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace vemori::media {
namespace {

// CD-quality stereo so that music sounds right; a small buffer so that a click is heard at once
// (1024 frames at 44.1 kHz is 23 ms).
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;

// How many users hold the device. The mixer keeps a count of its own, but it closes and reopens
// the device when a second caller asks for a format the first one did not get, which would cut
// the music from under the sounds; this count avoids asking twice.
int users = 0;

}  // namespace

bool OpenMixer(std::string& error) {
  if (users > 0) {
    ++users;
    return true;
  }
  // The program is not an SDL program: leave SIGINT and SIGTERM to Qt.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("No audio: ") + SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
    error = std::string("Cannot open the audio device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  users = 1;
  return true;
}

void CloseMixer() {
  if (users == 0) return;
  if (--users > 0) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Nothing else in the program uses SDL; shut it down completely so that a later open starts
  // afresh (and reads the audio driver settings again).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace vemori::media
