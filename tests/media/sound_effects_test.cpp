// The sound effects as heard through SDL's disk audio driver: each sound sounds for its length,
// a new sound cuts the last, and without a device or with sounds switched off nothing happens.
#include <SDL.h>
#include <SDL_mixer.h>

#include "media/sound_effects.h"
#include "media_test_support.h"

namespace vemori {
namespace {

using namespace vemori::testing;

Bytes SoundFile(const char* name) {
  Bytes bytes = ReadBytes(SourcePath(std::string("resources/sounds/") + name + ".wav"));
  EXPECT_FALSE(bytes.empty()) << name;
  return bytes;
}

// Length of a wave sound, read with SDL's own reader.
double Seconds(const Bytes& wav) {
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &spec,
                      &samples, &length))
    return 0;
  SDL_FreeWAV(samples);
  return double(length) / (spec.freq * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8));
}

struct Sounds {
  Bytes select = SoundFile("select"), done = SoundFile("done"), noway = SoundFile("noway");
  void LoadInto(SoundEffects& fx) const {
    EXPECT_TRUE(fx.Load(Sound::Select, select));
    EXPECT_TRUE(fx.Load(Sound::Done, done));
    EXPECT_TRUE(fx.Load(Sound::NoWay, noway));
  }
};

void WaitForSilence(const SoundEffects& fx) {
  EXPECT_TRUE(WaitFor([&] { return !fx.Playing(); }, std::chrono::seconds(3)));
  Sleep(60);  // the last mixed buffers reach the file
}

using SoundEffectsTest = DiskAudioTest;

TEST_F(SoundEffectsTest, EachSoundIsHeardForItsOwnLength) {
  const Sounds sounds;
  // The three lengths differ enough that the recording tells which sound played.
  struct Case {
    Sound sound;
    const Bytes& wav;
    const char* name;
  };
  for (const Case& c :
       {Case{Sound::Select, sounds.select, "select"}, Case{Sound::Done, sounds.done, "done"},
        Case{Sound::NoWay, sounds.noway, "noway"}}) {
    SCOPED_TRACE(c.name);
    UseFile(c.name);
    {
      SoundEffects fx;
      sounds.LoadInto(fx);
      EXPECT_FALSE(fx.available()) << "the device opens on the first sound, not before";
      fx.Play(c.sound);
      ASSERT_TRUE(fx.available()) << fx.error();
      EXPECT_TRUE(fx.error().empty()) << fx.error();
      int rate = 0, channels = 0;
      Uint16 format = 0;
      ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
      ASSERT_EQ(rate, kRate);
      ASSERT_EQ(channels, kChannels);
      ASSERT_EQ(format, AUDIO_S16LSB) << "the recordings are read as 16-bit little-endian";
      EXPECT_TRUE(fx.Playing());
      WaitForSilence(fx);
    }
    const Heard heard = Listen();
    const double length = Seconds(c.wav);
    EXPECT_GT(heard.loudFrames, 0u);
    EXPECT_GT(heard.seconds, 0.6 * length);
    EXPECT_LT(heard.seconds, length + 0.03);
  }
}

TEST_F(SoundEffectsTest, ANewSoundCutsTheOnePlaying) {
  const Sounds sounds;
  {
    SoundEffects fx;
    sounds.LoadInto(fx);
    ASSERT_TRUE(fx.Open()) << fx.error();
    fx.Play(Sound::Done);
    fx.Play(Sound::Select);
    WaitForSilence(fx);
  }
  const Heard heard = Listen();
  // Played one after the other they would last done + select; cut, little more than select.
  EXPECT_GT(heard.seconds, 0.6 * Seconds(sounds.select));
  EXPECT_LT(heard.seconds, Seconds(sounds.select) + 0.06);
  EXPECT_LT(heard.seconds, Seconds(sounds.done) + Seconds(sounds.select));
}

TEST_F(SoundEffectsTest, SoundsLoadedAfterTheDeviceOpenedPlayToo) {
  {
    SoundEffects fx;
    ASSERT_TRUE(fx.Open()) << fx.error();
    EXPECT_TRUE(fx.Load(Sound::NoWay, SoundFile("noway")));
    fx.Play(Sound::NoWay);
    WaitForSilence(fx);
    fx.Play(Sound::Done);  // never loaded: nothing
    EXPECT_FALSE(fx.Playing());
  }
  EXPECT_GT(Listen().seconds, 0.6 * Seconds(SoundFile("noway")));
}

TEST_F(SoundEffectsTest, SwitchedOffNothingOpensAndNothingSounds) {
  SoundEffects fx;
  Sounds().LoadInto(fx);
  fx.SetEnabled(false);
  EXPECT_FALSE(fx.enabled());
  fx.Play(Sound::Done);
  EXPECT_FALSE(fx.available());
  EXPECT_FALSE(fx.Playing());
  EXPECT_FALSE(Recorded());

  fx.SetEnabled(true);
  fx.Play(Sound::Done);
  EXPECT_TRUE(fx.available());
  EXPECT_TRUE(fx.Playing());
  fx.Stop();
  EXPECT_FALSE(fx.Playing());
}

TEST_F(SoundEffectsTest, BytesThatAreNoWaveSoundAreRefused) {
  const std::string text = "RIFF, but only in words";
  const Bytes wave = SoundFile("done");
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"nothing", {}},
      {"text", Bytes(text.begin(), text.end())},
      {"a MIDI piece", ShortPiece()},
      {"the first bytes of a wave file", Bytes(wave.begin(), wave.begin() + 20)},
  };
  {
    SoundEffects fx;
    ASSERT_TRUE(fx.Load(Sound::Select, SoundFile("select")));
    for (const Case& c : cases) {
      EXPECT_FALSE(fx.Load(Sound::Select, c.bytes)) << c.what;
      EXPECT_FALSE(fx.error().empty()) << c.what;
      fx.Play(Sound::Select);  // the refused bytes replaced the good ones: silence
      EXPECT_FALSE(fx.Playing()) << c.what;
    }
    EXPECT_TRUE(fx.available());
  }
  EXPECT_EQ(Listen().loudFrames, 0u);
}

TEST_F(SoundEffectsTest, WithoutAWorkingDriverTheGamesAreSilent) {
  const Sounds sounds;
  {
    // A driver that opens but goes nowhere.
    UseDriver("dummy");
    SoundEffects fx;
    sounds.LoadInto(fx);
    EXPECT_TRUE(fx.Open()) << fx.error();
    fx.Play(Sound::Select);
    fx.Play(Sound::NoWay);
    fx.Stop();
  }
  EXPECT_FALSE(Recorded());

  UseDriver("nonexistent");
  SoundEffects fx;
  sounds.LoadInto(fx);
  EXPECT_FALSE(fx.Open());
  EXPECT_FALSE(fx.available());
  EXPECT_NE(fx.error().find("nonexistent"), std::string::npos) << fx.error();
  fx.Play(Sound::Done);
  EXPECT_FALSE(fx.Playing());
  fx.Stop();

  // The failure is remembered: a working driver now is not tried on every click.
  UseDriver("disk");
  fx.Play(Sound::Done);
  EXPECT_FALSE(fx.Open());
  EXPECT_FALSE(fx.available());
  EXPECT_FALSE(Recorded());
}

}  // namespace
}  // namespace vemori
