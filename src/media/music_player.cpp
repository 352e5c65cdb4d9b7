// Music through the mixer's music stream.
#include "media/music_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "media/mixer_device.h"
#include "media/music_check.h"

namespace vemori {
namespace {

// Our pieces are a few kilobytes; a real MOD with many samples runs to a few megabytes. Anything
// far bigger is not a piece of music and is not read into memory.
constexpr std::uintmax_t kMaxPieceBytes = 64u << 20;

// A MIDI piece shorter than this makes no music; repeating it would only start it over and over.
constexpr double kShortestPiece = 0.1;

// Debian's General MIDI soundfonts, the small one first.
const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

std::string LowerExtension(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

}  // namespace

MusicPlayer::MusicPlayer(std::filesystem::path soundFont) : soundFont_(std::move(soundFont)) {}

MusicPlayer::~MusicPlayer() {
  Unload();
  if (open_) media::CloseMixer();
}

bool MusicPlayer::Open() {
  if (tried_) return open_;
  tried_ = true;
  // The soundfont is named before the device opens: the synthesizer checks it then.
  if (soundFont_.empty() && !std::getenv("SDL_SOUNDFONTS")) {
    for (const char* candidate : kSoundFonts) {
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec)) {
        soundFont_ = candidate;
        break;
      }
    }
  }
  if (!soundFont_.empty()) Mix_SetSoundFonts(soundFont_.c_str());
  if (!media::OpenMixer(error_)) return false;
  open_ = true;
  return true;
}

bool MusicPlayer::HasSoundFont() const {
  std::error_code ec;
  if (!soundFont_.empty()) return std::filesystem::is_regular_file(soundFont_, ec);
  return std::getenv("SDL_SOUNDFONTS") != nullptr;
}

void MusicPlayer::Unload() {
  if (music_) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
  bytes_.clear();
  file_.clear();
  started_ = false;
  paused_ = false;
  length_ = 0;
}

bool MusicPlayer::Fail(std::string why) {
  Unload();
  error_ = std::move(why);
  return false;
}

bool MusicPlayer::Play(const std::filesystem::path& file, bool repeat) {
  Unload();
  if (!Open()) return false;
  const std::string name = file.string();

  const std::string ext = LowerExtension(file);
  Mix_MusicType type;
  if (ext == ".mid") {
    type = MUS_MID;
  } else if (ext == ".mod") {
    type = MUS_MOD;
  } else {
    return Fail(name + " is not a MIDI or MOD piece");
  }

  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return Fail("There is no music file " + name);
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return Fail("Unable to read " + name);
  if (size > kMaxPieceBytes) return Fail(name + " is too large for a piece of music");
  std::ifstream in(file, std::ios::binary);
  bytes_.resize(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes_.data()), static_cast<std::streamsize>(size)))
    return Fail("Unable to read " + name);

  const std::string damage = type == MUS_MID ? media::CheckMidi(bytes_) : media::CheckMod(bytes_);
  if (!damage.empty()) return Fail(name + " is damaged: " + damage);
  if (type == MUS_MID) {
    if (!HasSoundFont()) return Fail(name + " cannot be played: no General MIDI soundfont found");
    length_ = media::MidiSeconds(bytes_);
    if (length_ < kShortestPiece) return Fail(name + " plays for no time");
  }

  // The type is given, not guessed from the bytes, so a ".mid" file is never taken for another
  // kind of sound.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  music_ = Mix_LoadMUSType_RW(rw, type, 1);
  if (!music_) return Fail(name + " cannot be played: " + Mix_GetError());
  file_ = file;
  repeat_ = repeat;
  return Restart();
}

double MusicPlayer::Position() const {
  if (!started_) return 0;
  const Clock::time_point now = paused_ ? pausedAt_ : Clock::now();
  return std::chrono::duration<double>(now - passStart_).count();
}

bool MusicPlayer::Restart() {
  if (!music_) return false;
  if (looping_ && started_ && !paused_ && Mix_PlayingMusic() && length_ > 0 &&
      Position() >= length_) {
    // The synthesizer has gone round already: the next pass began when this one ended.
    passStart_ += std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(length_));
    return true;
  }
  Mix_HaltMusic();
  // Once, or round and round; the end of a pass is left to the caller (Finished).
  if (Mix_PlayMusic(music_, repeat_ ? -1 : 1) != 0) {
    started_ = false;
    error_ = file_.string() + " cannot be played: " + Mix_GetError();
    return false;
  }
  started_ = true;
  paused_ = false;
  looping_ = repeat_;
  passStart_ = Clock::now();
  return true;
}

void MusicPlayer::Stop() {
  if (music_) Mix_HaltMusic();
  started_ = false;
  paused_ = false;
}

void MusicPlayer::Pause() {
  if (!started_ || paused_) return;
  Mix_PauseMusic();
  paused_ = true;
  pausedAt_ = Clock::now();
}

void MusicPlayer::Resume() {
  if (!started_ || !paused_) return;
  Mix_ResumeMusic();
  paused_ = false;
  passStart_ += Clock::now() - pausedAt_;
}

bool MusicPlayer::Paused() const {
  return started_ && paused_;
}

bool MusicPlayer::Playing() const {
  return started_ && Mix_PlayingMusic() != 0;
}

bool MusicPlayer::Finished() const {
  if (!started_ || paused_) return false;
  return Mix_PlayingMusic() == 0 || (length_ > 0 && Position() >= length_);
}

}  // namespace vemori
