// The music device as heard through SDL's disk audio driver: MIDI and MOD pieces sound, a piece
// reports its end, pause holds it, and files that are no playable piece are refused cleanly.
#include "media/music_player.h"
#include "media/sound_effects.h"
#include "media_test_support.h"

namespace vemori {
namespace {

using namespace vemori::testing;
using std::chrono::milliseconds;

using MusicPlayerTest = DiskAudioTest;

TEST_F(MusicPlayerTest, ShippedPiecesSound) {
  for (const char* name : {"Endless.mid", "Tea House.mod"}) {
    SCOPED_TRACE(name);
    UseFile(name);
    {
      MusicPlayer music;
      ASSERT_TRUE(music.Play(SourcePath("data/Musics") / name)) << music.error();
      EXPECT_EQ(music.file().filename(), name);
      Sleep(1200);
      EXPECT_TRUE(music.Playing());
      EXPECT_FALSE(music.Finished());
      music.Stop();
      EXPECT_FALSE(music.Playing());
      EXPECT_FALSE(music.Finished()) << "stopped is not finished";
    }
    EXPECT_GT(Listen().loudFrames, kRate / 10) << "a tenth of a second of sound at least";
  }
}

// The short piece lasts half a second; its end is seen on time although the synthesizer lets the
// chord ring for seconds, and a piece played to repeat goes round without being started again.
TEST_F(MusicPlayerTest, APieceReportsItsEndOnTimeAndCanStartAgain) {
  const auto file = File("short.mid");
  WriteBytes(file, ShortPiece());
  for (bool repeat : {false, true}) {
    SCOPED_TRACE(repeat ? "repeating" : "once");
    UseFile(repeat ? "repeat" : "once");
    {
      MusicPlayer music;
      EXPECT_FALSE(music.Finished()) << "nothing played yet";
      ASSERT_TRUE(music.Play(file, repeat)) << music.error();
      EXPECT_NEAR(music.Length(), 0.5, 1e-9);
      const auto start = std::chrono::steady_clock::now();
      EXPECT_TRUE(music.Playing());
      ASSERT_TRUE(WaitFor([&] { return music.Finished(); }, milliseconds(3000)));
      const double ended = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      EXPECT_GE(ended, 0.49);
      EXPECT_LT(ended, 0.6) << "seen within a tick of its end";
      EXPECT_TRUE(music.Finished()) << "until something else is started";

      // What the clock does at the end of a piece: play it again from the start.
      ASSERT_TRUE(music.Restart()) << music.error();
      EXPECT_FALSE(music.Finished());
      EXPECT_TRUE(music.Playing());
      EXPECT_LT(music.Position(), 0.2);
      Sleep(600);
    }
    // The chord (a quarter of a second, ringing a little) sounded in both passes: one alone would
    // fill three or four tenths of a second of the recording.
    const Heard heard = Listen();
    EXPECT_GE(std::count_if(heard.loudAt.begin(), heard.loudAt.end(), [](double v) { return v > 0; }), 6);
  }
}

TEST_F(MusicPlayerTest, PauseHoldsThePieceUntilResumed) {
  const auto file = File("short.mid");
  WriteBytes(file, ShortPiece());
  {
    MusicPlayer music;
    ASSERT_TRUE(music.Play(file)) << music.error();
    music.Pause();  // during the rest that opens the piece
    EXPECT_TRUE(music.Paused());
    Sleep(1500);
    EXPECT_TRUE(music.Playing()) << "a paused piece still counts as playing";
    EXPECT_FALSE(music.Finished());
    music.Resume();
    EXPECT_FALSE(music.Paused());
    Sleep(700);

    // Starting the piece again ends a pause.
    music.Pause();
    ASSERT_TRUE(music.Restart()) << music.error();
    EXPECT_FALSE(music.Paused());
    EXPECT_TRUE(music.Playing());

    // Pause and resume mean nothing once the piece is stopped.
    music.Stop();
    music.Pause();
    EXPECT_FALSE(music.Paused());
    music.Resume();
    EXPECT_FALSE(music.Playing());
  }
  // Unpaused, the chord would have sounded after its rest; it waited for Resume instead.
  const Heard heard = Listen();
  EXPECT_GT(heard.loudFrames, 0u);
  EXPECT_GT(heard.start, 1.5);
}

TEST_F(MusicPlayerTest, FilesThatAreNoPlayablePieceAreRefused) {
  const Bytes piece = ReadBytes(SourcePath("data/Musics/Endless.mid"));
  const Bytes mod = ReadBytes(SourcePath("data/Musics/Tea House.mod"));
  const std::string text = "These are words, not music.\n";
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"cut.mid", Bytes(piece.begin(), piece.begin() + piece.size() / 2)},
      {"text.mid", Bytes(text.begin(), text.end())},
      {"text.mod", Bytes(800, 'x')},
      {"cut.mod", Bytes(mod.begin(), mod.end() - 100)},
      {"empty.mid", {}},
      {"sound.wav", ReadBytes(SourcePath("resources/sounds/done.wav"))},
      {"piece.txt", ShortPiece()},
      {"silent.mid", Concat({MidiHeader(0, 1), Chunk("MTrk", {0x00, 0xFF, 0x2F, 0x00})})},
  };
  const auto good = File("short.mid");
  WriteBytes(good, ShortPiece());
  {
    MusicPlayer music;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const auto file = File(c.name);
      WriteBytes(file, c.bytes);
      ASSERT_TRUE(music.Play(good)) << music.error();
      EXPECT_FALSE(music.Play(file));
      EXPECT_NE(music.error().find(c.name), std::string::npos) << music.error();
      EXPECT_FALSE(music.Playing()) << "the piece before was stopped";
      EXPECT_FALSE(music.Finished());
      EXPECT_TRUE(music.file().empty());
      EXPECT_FALSE(music.Restart());
    }
    EXPECT_FALSE(music.Play(File("missing.mid")));
    EXPECT_NE(music.error().find("missing.mid"), std::string::npos) << music.error();
    EXPECT_FALSE(music.Play(File("")));
  }
  // Only the good piece was ever started, and each time stopped at once: hardly a sound.
  EXPECT_LT(Listen().seconds, 1.0);
}

TEST_F(MusicPlayerTest, WithoutADeviceNothingPlays) {
  UseDriver("nonexistent");
  const auto file = File("short.mid");
  WriteBytes(file, ShortPiece());
  MusicPlayer music;
  EXPECT_FALSE(music.Play(file));
  EXPECT_FALSE(music.available());
  EXPECT_FALSE(music.error().empty());
  EXPECT_FALSE(music.Playing());
  EXPECT_FALSE(music.Finished());
  music.Pause();
  music.Resume();
  music.Stop();
  EXPECT_FALSE(Recorded());
}

TEST_F(MusicPlayerTest, WithoutASoundFontMidiStaysSilent) {
  const auto file = File("short.mid");
  WriteBytes(file, ShortPiece());
  {
    MusicPlayer music(File("missing.sf2"));
    EXPECT_FALSE(music.Play(file));
    EXPECT_FALSE(music.error().empty());
    EXPECT_FALSE(music.Playing());
    EXPECT_FALSE(music.Finished());
  }
  EXPECT_EQ(Listen().loudFrames, 0u);
}

TEST_F(MusicPlayerTest, MusicAndSoundsShareTheDevice) {
  const auto file = File("long.mid");
  WriteBytes(file, ReadBytes(SourcePath("data/Musics/Endless.mid")));
  {
    MusicPlayer music;
    {
      SoundEffects fx;
      ASSERT_TRUE(fx.Load(Sound::Done, ReadBytes(SourcePath("resources/sounds/done.wav"))));
      fx.Play(Sound::Done);  // the sounds open the device first
      ASSERT_TRUE(fx.available()) << fx.error();
      ASSERT_TRUE(music.Play(file)) << music.error();
      // Loading the piece may outlast the short sound on a busy machine: play it again, which
      // cuts it if it still sounds, and leaves the music alone.
      fx.Play(Sound::Done);
      EXPECT_TRUE(fx.Playing());
      Sleep(100);
      EXPECT_TRUE(music.Playing());
    }
    // The sounds let go of the device; the music keeps it and goes on sounding.
    Sleep(1000);
    EXPECT_TRUE(music.Playing());
    EXPECT_FALSE(music.Finished());
  }
  EXPECT_GT(Listen().seconds, 1.0);
}

}  // namespace
}  // namespace vemori
