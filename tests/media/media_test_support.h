// Shared by the media tests: files of the source tree, small MIDI pieces built byte by byte, and
// a fixture that sends the mixer's output to a file of its own through SDL's disk audio driver.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace vemori::testing {

using Bytes = std::vector<unsigned char>;

inline std::filesystem::path SourcePath(const std::string& relative) {
  return std::filesystem::path(VEMORI_SOURCE_DIR) / relative;
}

inline Bytes ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

inline Bytes Be32(std::uint32_t v) {
  return {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
          static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
}

// A Standard MIDI File header: format, number of tracks, ticks per quarter note.
inline Bytes MidiHeader(unsigned format, unsigned tracks, unsigned division = 96) {
  return Concat(
      {{'M', 'T', 'h', 'd'},
       Be32(6),
       {static_cast<unsigned char>(format >> 8), static_cast<unsigned char>(format),
        static_cast<unsigned char>(tracks >> 8), static_cast<unsigned char>(tracks),
        static_cast<unsigned char>(division >> 8), static_cast<unsigned char>(division)}});
}

// A chunk of kind `id` ("MTrk" for a track) holding `events`.
inline Bytes Chunk(const char* id, const Bytes& events) {
  return Concat({Bytes(id, id + 4), Be32(static_cast<std::uint32_t>(events.size())), events});
}

// A short piece: a quarter of a second of rest, a piano chord of three notes for a quarter of a
// second, the end of the track. At the default tempo of 120 beats a minute, 48 ticks of 96 to
// the quarter note last 0.25 s.
inline Bytes ShortPiece() {
  // clang-format off
  const Bytes events = {
      0x00, 0xC0, 0x00,                                // piano
      0x30, 0x90, 60, 110, 0x00, 64, 110, 0x00, 67, 110,  // chord on, running status
      0x30, 0x80, 60, 0, 0x00, 64, 0, 0x00, 67, 0,        // chord off
      0x00, 0xFF, 0x2F, 0x00};                         // end of track
  // clang-format on
  return Concat({MidiHeader(0, 1), Chunk("MTrk", events)});
}

// A four-channel "M.K." module of one pattern: a held square-wave note at one tick a row, so
// the piece lasts 64 rows of 20 ms, 1.28 s.
inline Bytes ShortModule() {
  Bytes m(1084, 0);
  const std::string title = "short";
  std::copy(title.begin(), title.end(), m.begin());
  constexpr int kSampleWords = 500;
  unsigned char* sample = m.data() + 20;  // the first of 31 sample headers
  sample[22] = kSampleWords >> 8, sample[23] = kSampleWords & 0xFF;
  sample[25] = 64;                                                   // volume
  sample[28] = kSampleWords >> 8, sample[29] = kSampleWords & 0xFF;  // loops whole
  for (int s = 1; s < 31; ++s) m[20 + 30 * s + 29] = 1;  // empty samples: no loop
  m[950] = 1;                                             // song length: one pattern
  m[951] = 127;
  m[1080] = 'M', m[1081] = '.', m[1082] = 'K', m[1083] = '.';
  Bytes pattern(64 * 4 * 4, 0);
  constexpr int kPeriod = 428;  // C in the middle octave
  pattern[0] = (kPeriod >> 8) & 0x0F;
  pattern[1] = kPeriod & 0xFF;
  pattern[2] = 0x10 | 0x0F;  // sample 1, set speed
  pattern[3] = 0x01;         // one tick a row
  Bytes wave(2 * kSampleWords);
  for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = (i / 25) % 2 ? 0x40 : 0xC0;
  return Concat({m, pattern, wave});
}

inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

inline void Sleep(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Where sound was heard in a recording of 16-bit stereo frames at 44.1 kHz.
struct Heard {
  std::size_t loudFrames = 0;  // frames above the silence threshold
  double start = 0;            // seconds from the opening of the device to the first loud frame
  double seconds = 0;          // from the first loud frame to the last
  std::vector<double> loudAt;  // for each tenth of a second of the recording: loud frames in it
};

// The device as the mixer opens it; the recordings are read with this format.
constexpr int kRate = 44100;
constexpr int kChannels = 2;

// Every test gets its own recording file; the driver is chosen per test before the device opens
// (SDL reads both settings when it opens audio).
class DiskAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vemori-media-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    UseDriver("disk");
    UseFile("out");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static void UseDriver(const char* driver) { ::setenv("SDL_AUDIODRIVER", driver, 1); }
  // Later devices write to a new file named `name`.
  void UseFile(const std::string& name) {
    output_ = dir_ / (name + ".raw");
    ::setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
  }
  bool Recorded() const { return std::filesystem::exists(output_); }

  // What the device wrote; read after the device was closed, which flushes the file.
  Heard Listen() const {
    const Bytes raw = ReadBytes(output_);
    Heard h;
    const std::size_t frames = raw.size() / (2 * kChannels);
    std::size_t first = 0, last = 0;
    for (std::size_t f = 0; f < frames; ++f) {
      int loudest = 0;
      for (int c = 0; c < kChannels; ++c) {
        const std::size_t at = (f * kChannels + c) * 2;
        const int sample = static_cast<std::int16_t>(raw[at] | raw[at + 1] << 8);
        loudest = std::max(loudest, std::abs(sample));
      }
      if (loudest < kSilence) continue;
      const std::size_t tenth = f / (kRate / 10);
      if (h.loudAt.size() <= tenth) h.loudAt.resize(tenth + 1);
      h.loudAt[tenth] += 1;
      if (h.loudFrames++ == 0) first = f;
      last = f;
    }
    if (h.loudFrames) {
      h.start = double(first) / kRate;
      h.seconds = double(last - first + 1) / kRate;
    }
    return h;
  }

  // Temporary files of the test.
  std::filesystem::path File(const std::string& name) const { return dir_ / name; }

 private:
  static constexpr int kSilence = 100;  // of 32767: well under any sound, over any dither
  std::filesystem::path dir_, output_;
};

}  // namespace vemori::testing
