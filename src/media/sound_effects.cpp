// Sound effects through the mixer: one reserved channel, chunks decoded from memory.
#include "media/sound_effects.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

#include "media/mixer_device.h"

namespace vemori {
namespace {

// All effects share this channel, so starting one stops the last. It is reserved, so nothing
// that asks the mixer for "any free channel" can take it.
constexpr int kEffectsChannel = 0;

std::size_t IndexOf(Sound sound) {
  switch (sound) {
    case Sound::Select:
      return 0;
    case Sound::Done:
      return 1;
    case Sound::NoWay:
      return 2;
  }
  return 0;
}

const char* NameOf(std::size_t index) {
  static const char* const names[] = {"select", "done", "noway"};
  return names[index];
}

SDL_RWops* ReadFrom(const std::vector<unsigned char>& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

SoundEffects::~SoundEffects() {
  if (!open_) return;
  Mix_HaltChannel(kEffectsChannel);
  for (Mix_Chunk*& chunk : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
    chunk = nullptr;
  }
  media::CloseMixer();
}

bool SoundEffects::Load(Sound sound, std::vector<unsigned char> wavBytes) {
  const std::size_t i = IndexOf(sound);
  if (chunks_[i]) {
    Mix_FreeChunk(chunks_[i]);  // also stops it if it is playing
    chunks_[i] = nullptr;
  }
  bytes_[i].clear();
  // Check the bytes now, with or without a device, so a bad resource shows at start-up and not
  // at the first click. SDL's wave reader needs no open device.
  bool valid = !wavBytes.empty() && wavBytes.size() <= static_cast<std::size_t>(INT_MAX);
  if (valid) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    valid = SDL_LoadWAV_RW(ReadFrom(wavBytes), 1, &spec, &samples, &length) != nullptr;
    if (valid) SDL_FreeWAV(samples);
  }
  if (!valid) {
    error_ = std::string("The sound \"") + NameOf(i) + "\" is not a wave sound";
    return false;
  }
  bytes_[i] = std::move(wavBytes);
  return !open_ || Decode(i);
}

bool SoundEffects::Decode(std::size_t i) {
  if (bytes_[i].empty()) return true;
  // The mixer converts the sound to the device's format once, here, so playing costs nothing.
  chunks_[i] = Mix_LoadWAV_RW(ReadFrom(bytes_[i]), 1);
  if (chunks_[i]) return true;
  error_ = std::string("The sound \"") + NameOf(i) + "\" cannot be played: " + Mix_GetError();
  return false;
}

bool SoundEffects::Open() {
  if (tried_) return open_;
  tried_ = true;
  if (!media::OpenMixer(error_)) return false;
  open_ = true;
  if (Mix_AllocateChannels(-1) <= kEffectsChannel) Mix_AllocateChannels(kEffectsChannel + 1);
  Mix_ReserveChannels(kEffectsChannel + 1);
  for (std::size_t i = 0; i < chunks_.size(); ++i) Decode(i);
  return true;
}

void SoundEffects::Play(Sound sound) {
  if (!enabled_ || !Open()) return;
  Mix_Chunk* chunk = chunks_[IndexOf(sound)];
  if (!chunk) return;
  Mix_HaltChannel(kEffectsChannel);
  Mix_PlayChannel(kEffectsChannel, chunk, 0);
}

void SoundEffects::Stop() {
  if (open_) Mix_HaltChannel(kEffectsChannel);
}

bool SoundEffects::Playing() const {
  return open_ && Mix_Playing(kEffectsChannel) != 0;
}

}  // namespace vemori
