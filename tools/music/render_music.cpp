// Renders music pieces as the game plays them (SDL2_mixer: FluidSynth with the installed General
// MIDI soundfont for ".mid", the MOD decoder for ".mod"), going round twice, and reports for each
// its peak, its loudness and how the seam sounds where the piece starts again.
//
// Usage: render_music [--wav FOLDER] [--mod-library npmod32.so] PIECE...
//   Prints one line per piece: length of a pass (s), peak (dBFS), RMS (dBFS), integrated
//   loudness (LUFS, ITU-R BS.1770 with its gates), the quietest 50 ms around the seam against
//   the whole piece (dB), and the largest step between two samples at the seam against the
//   piece's 99.9th percentile step (1 or less: no click). With --wav, each rendering is also
//   written as FOLDER/<piece>.wav to be heard. With --mod-library, MOD pieces play through that
//   MOD player library as the game plays them, else through the mixer's own MOD decoder.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "media/mod_library.h"
#include "media/music_check.h"

namespace {

constexpr int kRate = 44100;
// The mixer opens the first device of SDL's numbering (1 is kept for SDL's older interface); the
// piece starts under its lock so that the capture begins with the piece's first sample.
constexpr SDL_AudioDeviceID kMixerDevice = 2;

std::mutex capturedLock;
std::vector<std::int16_t> captured;  // interleaved stereo
std::atomic<bool> capturing{false};

void Capture(void*, Uint8* stream, int len) {
  if (!capturing) return;
  std::lock_guard<std::mutex> hold(capturedLock);
  const auto* s = reinterpret_cast<const std::int16_t*>(stream);
  captured.insert(captured.end(), s, s + len / 2);
}

std::size_t CapturedFrames() {
  std::lock_guard<std::mutex> hold(capturedLock);
  return captured.size() / 2;
}

double Db(double v) {
  return v > 0 ? 20 * std::log10(v) : -120;
}

// A second-order filter section (direct form I).
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// Integrated loudness of `frames` stereo frames after `skip` frames.
double Lufs(const std::vector<std::int16_t>& s, std::size_t skip, std::size_t frames) {
  // The K-weighting filters of BS.1770 at 44.1 kHz: a high shelf, then a high pass.
  std::vector<double> power[2];
  for (int c = 0; c < 2; ++c) {
    Biquad shelf{1.53090959966428, -2.65116903469604, 1.16916686035602, -1.66375011357486,
                 0.71265527424736};
    Biquad highPass{1.0, -2.0, 1.0, -1.98919911000572, 0.98929628063614};
    power[c].reserve(frames);
    for (std::size_t f = skip; f < skip + frames; ++f) {
      const double y = highPass.Step(shelf.Step(s[2 * f + c] / 32768.0));
      power[c].push_back(y * y);
    }
  }
  // 400 ms blocks every 100 ms; an absolute gate at -70 LUFS, then a relative one 10 LU down.
  const std::size_t block = kRate * 4 / 10, hop = kRate / 10;
  std::vector<double> blocks;
  for (std::size_t at = 0; at + block <= frames; at += hop) {
    double sum = 0;
    for (int c = 0; c < 2; ++c)
      for (std::size_t i = at; i < at + block; ++i) sum += power[c][i];
    blocks.push_back(sum / block);
  }
  auto loudness = [](double z) { return -0.691 + 10 * std::log10(std::max(z, 1e-12)); };
  auto gatedMean = [&](double gate) {
    double sum = 0;
    int n = 0;
    for (double z : blocks)
      if (loudness(z) > gate) sum += z, ++n;
    return n ? sum / n : 0.0;
  };
  const double absolute = gatedMean(-70);
  return loudness(gatedMean(loudness(absolute) - 10));
}

void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& s) {
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(s.size() * 2);
  out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(2);
  u32(kRate), u32(kRate * 4), u16(4), u16(16), out.write("data", 4), u32(bytes);
  out.write(reinterpret_cast<const char*>(s.data()), bytes);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path wavFolder, modLibrary;
  std::vector<std::filesystem::path> pieces;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--wav" && i + 1 < argc)
      wavFolder = argv[++i];
    else if (a == "--mod-library" && i + 1 < argc)
      modLibrary = std::filesystem::absolute(argv[++i]);
    else
      pieces.push_back(a);
  }
  void* library = modLibrary.empty() ? nullptr : dlopen(modLibrary.c_str(), RTLD_NOW);
  if (!modLibrary.empty() && !library) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  if (pieces.empty()) {
    std::fprintf(stderr, "usage: render_music [--wav FOLDER] PIECE...\n");
    return 2;
  }
  // Rendered as fast as the machine goes, into nothing: the mixed stream is taken after mixing.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "no audio: %s\n", Mix_GetError());
    return 1;
  }
  Mix_SetSoundFonts("/usr/share/sounds/sf2/TimGM6mb.sf2");
  Mix_SetPostMix(Capture, nullptr);
  std::printf("%-22s %7s %8s %8s %8s %10s %9s\n", "piece", "pass s", "peak dB", "RMS dB", "LUFS",
              "seam dip", "seam step");
  int failures = 0;
  for (const auto& piece : pieces) {
    std::ifstream in(piece, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    const bool midi = piece.extension() == ".mid";
    double pass = midi ? vemori::media::MidiSeconds(bytes) : 0;
    Mix_Music* music = Mix_LoadMUS(piece.c_str());
    if (!music) {
      std::fprintf(stderr, "%s: %s\n", piece.c_str(), Mix_GetError());
      ++failures;
      continue;
    }
    if (!midi) pass = Mix_MusicDuration(music);
    {
      std::lock_guard<std::mutex> hold(capturedLock);
      captured.clear();
    }
    // As the game plays a piece that loops: round and round inside the decoder.
    void* player = nullptr;
    if (!midi && library) {
      Mix_FreeMusic(music);
      music = nullptr;
      player = reinterpret_cast<ModCreateFunction>(dlsym(library, "ModPlug_CreateEx"))(
          vemori::kModPlayerOptions);
      reinterpret_cast<ModLoadFunction>(dlsym(library, "ModPlug_Load"))(player, piece.c_str());
      reinterpret_cast<ModSetPositionFunction>(dlsym(library, "ModPlug_SetCurrentPosition"))(player,
                                                                                             0);
    }
    SDL_LockAudioDevice(kMixerDevice);
    if (player)
      reinterpret_cast<ModPlayFunction>(dlsym(library, "ModPlug_Play"))(player);
    else
      Mix_PlayMusic(music, -1);
    capturing = true;
    SDL_UnlockAudioDevice(kMixerDevice);
    const std::size_t want = static_cast<std::size_t>((2 * pass + 1) * kRate);
    while (CapturedFrames() < want) SDL_Delay(5);
    capturing = false;
    if (player) {
      reinterpret_cast<ModDestroyFunction>(dlsym(library, "ModPlug_Destroy"))(player);
    } else {
      Mix_HaltMusic();
      Mix_FreeMusic(music);
    }

    const std::vector<std::int16_t>& s = captured;
    const std::size_t frames = static_cast<std::size_t>(pass * kRate);
    int peak = 0;
    double sum = 0;
    std::vector<int> steps;
    for (std::size_t f = 0; f < frames; ++f)
      for (int c = 0; c < 2; ++c) {
        const int v = s[2 * f + c];
        peak = std::max(peak, std::abs(v));
        sum += double(v) * v;
        if (f > 0) steps.push_back(std::abs(v - s[2 * (f - 1) + c]));
      }
    const double rms = std::sqrt(sum / (2.0 * frames)) / 32768;
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    const int usualStep = std::max(1, steps[steps.size() * 999 / 1000]);
    // Around the seam (the start of the second pass): the quietest 50 ms window within 200 ms on
    // either side, and the largest step within 5 ms.
    const std::size_t seam = frames;
    double quietest = 1e9;
    const std::size_t window = kRate / 20;
    for (std::size_t at = seam - kRate / 5; at + window <= seam + kRate / 5; at += window / 2) {
      double w = 0;
      for (std::size_t f = at; f < at + window; ++f)
        for (int c = 0; c < 2; ++c) w += double(s[2 * f + c]) * s[2 * f + c];
      quietest = std::min(quietest, std::sqrt(w / (2.0 * window)) / 32768);
    }
    int seamStep = 0;
    for (std::size_t f = seam - kRate / 200; f < seam + kRate / 200; ++f)
      for (int c = 0; c < 2; ++c)
        seamStep = std::max(seamStep, std::abs(s[2 * f + c] - s[2 * (f - 1) + c]));
    std::printf("%-22s %7.2f %8.1f %8.1f %8.1f %10.1f %9.2f\n", piece.filename().c_str(), pass,
                Db(peak / 32768.0), Db(rms), Lufs(s, 0, frames), Db(quietest) - Db(rms),
                double(seamStep) / usualStep);
    if (!wavFolder.empty()) {
      std::filesystem::create_directories(wavFolder);
      WriteWav(wavFolder / (piece.stem().string() + ".wav"), s);
    }
  }
  Mix_CloseAudio();
  SDL_Quit();
  return failures ? 1 : 0;
}
