// The MOD player library (built as npmod32.so in the program folder): eight C functions over the
// MOD decoder of SDL2_mixer. It plays through the program's audio device and music
// stream, which the program leaves to it while a MOD piece plays. Names and values of the option
// text beyond "loop" are accepted and ignored: this player draws nothing.
#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "media/mod_library.h"
#include "media/music_check.h"

namespace {

// The device as the program opens it, when the player is the first to ask.
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr std::size_t kMaxPieceBytes = 64u << 20;

struct Player {
  bool loop = false;
  void* window = nullptr;
  bool audio = false;                // this player holds the audio device open
  std::vector<unsigned char> bytes;  // the piece, read by the decoder while it plays
  Mix_Music* music = nullptr;
  bool started = false;
  double resumeAt = 0;  // seconds into the piece where Play goes on
};

bool OpenAudio(Player& p) {
  if (p.audio) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // Share the device the program opened, in the format it got, so the mixer does not reopen it.
  int frequency = kFrequency, channels = kChannels;
  Uint16 format = MIX_DEFAULT_FORMAT;
  Mix_QuerySpec(&frequency, &format, &channels);
  if (Mix_OpenAudio(frequency, format, channels, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  p.audio = true;
  return true;
}

void Unload(Player& p) {
  if (p.music) {
    if (p.started) Mix_HaltMusic();
    Mix_FreeMusic(p.music);
    p.music = nullptr;
  }
  p.bytes.clear();
  p.started = false;
  p.resumeAt = 0;
}

// The piece sounding in the mixer's music stream is this player's.
bool Sounding(const Player& p) {
  return p.started && Mix_PlayingMusic() && Mix_GetMusicType(nullptr) == MUS_MOD;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void* ModPlug_CreateEx(const char* options) {
  if (!options || !(Mix_Init(MIX_INIT_MOD) & MIX_INIT_MOD)) return nullptr;
  auto* p = new Player;
  // Names and values, all separated by vertical bars.
  std::vector<std::string> words;
  std::string word;
  for (const char* c = options;; ++c) {
    if (*c == '|' || *c == '\0') {
      words.push_back(word);
      word.clear();
      if (*c == '\0') break;
    } else {
      word += *c;
    }
  }
  for (std::size_t i = 0; i + 1 < words.size(); i += 2)
    if (words[i] == "loop") p->loop = words[i + 1] == "true";
  return p;
}

__attribute__((visibility("default"))) void ModPlug_SetWindow(void* player, void* window) {
  if (player) static_cast<Player*>(player)->window = window;
}

__attribute__((visibility("default"))) int ModPlug_Load(void* player, const char* path) {
  if (!player || !path) return 0;
  Player& p = *static_cast<Player*>(player);
  Unload(p);
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  std::vector<unsigned char> bytes;
  bytes.reserve(64 * 1024);
  char buffer[64 * 1024];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    if (bytes.size() > kMaxPieceBytes) return 0;
  }
  if (!vemori::media::CheckMod(bytes).empty()) return 0;
  if (!OpenAudio(p)) return 0;
  p.bytes = std::move(bytes);
  SDL_RWops* rw = SDL_RWFromConstMem(p.bytes.data(), static_cast<int>(p.bytes.size()));
  p.music = Mix_LoadMUSType_RW(rw, MUS_MOD, 1);
  if (!p.music) {
    p.bytes.clear();
    return 0;
  }
  return 1;
}

__attribute__((visibility("default"))) void ModPlug_SetCurrentPosition(void* player, int position) {
  if (!player) return;
  Player& p = *static_cast<Player*>(player);
  p.resumeAt = position > 0 ? position : 0;
  if (Sounding(p)) Mix_SetMusicPosition(p.resumeAt);
}

__attribute__((visibility("default"))) void ModPlug_Play(void* player) {
  if (!player) return;
  Player& p = *static_cast<Player*>(player);
  if (!p.music || Sounding(p)) return;
  if (Mix_PlayMusic(p.music, p.loop ? -1 : 1) != 0) return;
  if (p.resumeAt > 0) Mix_SetMusicPosition(p.resumeAt);
  p.started = true;
}

__attribute__((visibility("default"))) void ModPlug_Stop(void* player) {
  if (!player) return;
  Player& p = *static_cast<Player*>(player);
  if (Sounding(p)) {
    // Play goes on from here, unless the position is set again.
    const double at = Mix_GetMusicPosition(p.music);
    p.resumeAt = at > 0 ? at : 0;
    Mix_HaltMusic();
  }
  p.started = false;
}

__attribute__((visibility("default"))) int ModPlug_IsPlaying(void* player) {
  return player && Sounding(*static_cast<Player*>(player)) ? 1 : 0;
}

__attribute__((visibility("default"))) void ModPlug_Destroy(void* player) {
  if (!player) return;
  Player* p = static_cast<Player*>(player);
  Unload(*p);
  if (p->audio) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  delete p;
}

}  // extern "C"

// The program resolves these names; a change of their types breaks it.
static_assert(std::is_same_v<decltype(&ModPlug_CreateEx), ModCreateFunction>);
static_assert(std::is_same_v<decltype(&ModPlug_SetWindow), ModSetWindowFunction>);
static_assert(std::is_same_v<decltype(&ModPlug_Load), ModLoadFunction>);
static_assert(std::is_same_v<decltype(&ModPlug_SetCurrentPosition), ModSetPositionFunction>);
static_assert(std::is_same_v<decltype(&ModPlug_Play), ModPlayFunction>);
static_assert(std::is_same_v<decltype(&ModPlug_Stop), ModStopFunction>);
static_assert(std::is_same_v<decltype(&ModPlug_IsPlaying), ModIsPlayingFunction>);
static_assert(std::is_same_v<decltype(&ModPlug_Destroy), ModDestroyFunction>);
