// The music rules over a recording MIDI device and MOD player: start-up, the end of a piece,
// the Music menu, the "Music" button, the options, MOD off and on, and the bounded draw.
#include "shell/music_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recording_host.h"

namespace vemori::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Log = std::vector<std::string>;

// Stands in for the MIDI device: each call is appended to the shared log as a word. Play and
// Restart set playing and clear paused and finished. Pause acts only on a playing device, Resume
// only on a paused one. End marks the piece as finished.
class RecordingDevice : public MusicDevice {
 public:
  explicit RecordingDevice(Log& log) : log_(log) {}
  bool Play(const std::filesystem::path& file) override {
    log_.push_back("play " + file.filename().string());
    // Keeps the file name of the last piece handed to Play.
    held = file.filename().string();
    playing = true;
    paused = finished = false;
    return true;
  }
  void Restart() override {
    log_.push_back("restart");
    playing = true;
    paused = finished = false;
  }
  void Stop() override {
    log_.push_back("stop");
    playing = paused = finished = false;
  }
  void Pause() override {
    log_.push_back("pause");
    if (playing) paused = true, playing = false;
  }
  void Resume() override {
    log_.push_back("resume");
    if (paused) paused = false, playing = true;
  }
  bool Playing() const override { return playing; }
  bool Paused() const override { return paused; }
  bool Finished() const override { return finished; }
  // The piece runs out.
  void End() { playing = false, finished = true; }

  bool playing = false, paused = false, finished = false;
  std::string held;

 private:
  Log& log_;
};

// Stands in for the MOD player and logs each call into the same log as the device, so the order of
// calls across both can be checked. Load answers `loads`, so a test can make loading fail.
class RecordingModPlayer : public ModPlayer {
 public:
  explicit RecordingModPlayer(Log& log) : log_(log) {}
  bool Load(const std::filesystem::path& file) override {
    log_.push_back("mod load " + file.filename().string());
    return loads;
  }
  void Rewind() override { log_.push_back("mod rewind"); }
  void Play() override {
    log_.push_back("mod play");
    playing = true;
  }
  void Stop() override {
    log_.push_back("mod stop");
    playing = false;
  }
  bool Playing() const override { return playing; }

  bool playing = false, loads = true;

 private:
  Log& log_;
};

// All recorders write into one log, and rules work on the fixture's opt, rng and device. Members
// are built in declaration order, so log exists before the recorders bind to it, and rules is
// built after the three objects it takes.
class MusicRulesTest : public ::testing::Test {
 protected:
  // Pieces by file name, in menu order; each file is written unless it is to be missing.
  void Pieces(std::initializer_list<const char*> names,
              std::initializer_list<const char*> missing = {}) {
    // Files are listed in the order given and take menu numbers from 1. A name in `missing` is
    // still listed but never written to disk.
    std::vector<std::filesystem::path> files;
    for (const char* n : names) files.push_back(folder.path() / "Musics" / n);
    for (const char* n : names)
      if (std::find_if(missing.begin(), missing.end(),
                       [&](const char* m) { return std::string(m) == n; }) == missing.end())
        folder.Write(std::string("Musics/") + n, "piece");
    rules.SetPieces(files);
  }
  void ModOn() { rules.SetModPlayer(&mod); }
  // The log since the last call.
  Log Take() { return std::exchange(log, {}); }

  TempFolder folder;
  Options opt;
  Random rng{12345};
  Log log;
  RecordingDevice device{log};
  RecordingModPlayer mod{log};
  MusicRules rules{opt, rng, device};
};

// For each option set, a fresh device, MOD player and options check what StartAtLaunch does and
// whether the Music button is enabled. MidiNumber 3 selects c.mod. Without StartMusic, a MIDI
// piece is played then paused, and a MOD piece is loaded, rewound, played and stopped.
TEST_F(MusicRulesTest, StartUp) {
  struct Case {
    const char* what;
    bool playMusic, startMusic, modActive;
    int current;
    Log heard;
    bool button;
  };
  const Case cases[] = {
      {"plays the current piece", true, true, false, 2, {"play b.mid"}, true},
      {"loads it paused without the start-up music",
       true,
       false,
       false,
       2,
       {"play b.mid", "pause"},
       true},
      {"a MOD piece waits stopped",
       true,
       false,
       true,
       3,
       {"stop", "mod load c.mod", "mod rewind", "mod play", "mod stop"},
       true},
      {"a MOD piece plays",
       true,
       true,
       true,
       3,
       {"stop", "mod load c.mod", "mod rewind", "mod play"},
       true},
      {"a MOD piece without the MOD player stays silent", true, true, false, 3, {"stop"}, true},
      {"nothing without \"Play music\"", false, true, false, 2, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Log heard;
    RecordingDevice dev(heard);
    RecordingModPlayer player(heard);
    Options o;
    o.PlayMusic = c.playMusic;
    o.StartMusic = c.startMusic;
    o.MidiNumber = c.current;
    MusicRules r(o, rng, dev);
    Pieces({"a.mid", "b.mid", "c.mod"});
    // This local MusicRules gets the same piece list that Pieces just gave the fixture's own
    // rules.
    r.SetPieces({folder.path() / "Musics/a.mid", folder.path() / "Musics/b.mid",
                 folder.path() / "Musics/c.mod"});
    if (c.modActive) r.SetModPlayer(&player);
    r.StartAtLaunch();
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(r.buttonEnabled(), c.button);
  }
}

// For a MIDI piece, the button pauses and resumes the device. For a MOD piece, it stops the MOD
// player and plays it again.
TEST_F(MusicRulesTest, TheButtonPausesAndResumes) {
  Pieces({"a.mid", "c.mod"});
  ModOn();
  opt.MidiNumber = 1;
  rules.StartAtLaunch();
  // Drops the start-up calls so only the button's calls are checked.
  Take();
  rules.PauseOrResume();
  rules.PauseOrResume();
  EXPECT_THAT(Take(), ElementsAre("pause", "resume"));
  // A MOD piece is stopped and played again by its player.
  rules.ChoosePiece(2);
  Take();
  rules.PauseOrResume();
  rules.PauseOrResume();
  EXPECT_THAT(Take(), ElementsAre("mod stop", "mod play"));
}

// Each case starts piece 1 and then lets CheckEnd react. A finished piece restarts, or with
// RandomMusic the device is stopped and a drawn piece is played. A piece still playing, or music
// turned off, gives no call.
TEST_F(MusicRulesTest, TheEndOfAPiece) {
  struct Case {
    const char* what;
    bool random, playMusic, ended;
    Log heard;
  };
  const Case cases[] = {
      {"starts the same piece again", false, true, true, {"restart"}},
      {"draws a piece with \"Random Music\"", true, true, true, {"stop", "play b.mid"}},
      {"nothing while the piece goes on", false, true, false, {}},
      {"nothing with the music off", false, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pieces({"a.mid", "b.mid", "c.mid"});
    // Assigning new Options keeps the fixture's rules, which hold a reference to opt, while
    // resetting every option for the case.
    opt = Options();
    opt.MidiNumber = 1;
    rules.StartAtLaunch();
    if (!c.playMusic) rules.TogglePlayMusic();
    opt.RandomMusic = c.random;
    rng.state = 11;  // the first draw of 3 is piece 2
    if (c.ended) device.End();
    Take();
    rules.CheckEnd();
    EXPECT_EQ(Take(), c.heard);
    // Handled once: the device plays again (or stays stopped), so the next tick does nothing.
    rules.CheckEnd();
    EXPECT_THAT(Take(), IsEmpty());
  }
  // The last case turned the music off, and its end did not change the current piece.
  EXPECT_EQ(opt.MidiNumber, 1) << "the last case kept its piece";
}

// While a MOD piece plays, rules do not watch for the device's end. CheckEnd then does nothing,
// even with RandomMusic on and the device reporting finished.
TEST_F(MusicRulesTest, AMODPieceIsNeverReplacedAtItsEnd) {
  Pieces({"a.mid", "c.mod"});
  ModOn();
  opt.MidiNumber = 2;
  rules.StartAtLaunch();
  opt.RandomMusic = true;
  EXPECT_TRUE(rules.modPlaying());
  EXPECT_FALSE(rules.WatchingEnd());
  device.finished = true;  // whatever the device says
  Take();
  rules.CheckEnd();
  EXPECT_THAT(Take(), IsEmpty());
}

// Choosing piece 2 while PlayMusic is off turns the option on and enables the button. It also
// makes piece 2 current, plays b.mid and starts watching for its end.
TEST_F(MusicRulesTest, ChoosingAPieceWithTheMusicOffSwitchesItOn) {
  Pieces({"a.mid", "b.mid"});
  opt.PlayMusic = false;
  opt.MidiNumber = 1;
  rules.StartAtLaunch();
  EXPECT_FALSE(rules.buttonEnabled());
  rules.ChoosePiece(2);
  EXPECT_TRUE(opt.PlayMusic);
  EXPECT_TRUE(rules.buttonEnabled());
  EXPECT_EQ(opt.MidiNumber, 2);
  EXPECT_THAT(Take(), ElementsAre("play b.mid"));
  EXPECT_TRUE(rules.WatchingEnd());
}

// Turning the music off and on stops the device, then plays the current MIDI piece again through
// Play. A MOD piece is stopped, rewound and played.
TEST_F(MusicRulesTest, PlayMusicOffAndOn) {
  Pieces({"a.mid", "c.mod"});
  ModOn();
  opt.MidiNumber = 1;
  rules.StartAtLaunch();
  Take();
  rules.TogglePlayMusic();
  EXPECT_FALSE(rules.buttonEnabled());
  rules.TogglePlayMusic();
  EXPECT_THAT(Take(), ElementsAre("stop", "play a.mid"));
  // A MOD piece starts again from its beginning.
  rules.ChoosePiece(2);
  Take();
  rules.TogglePlayMusic();
  rules.TogglePlayMusic();
  EXPECT_THAT(Take(), ElementsAre("mod stop", "mod rewind", "mod play"));
  EXPECT_TRUE(opt.PlayMusic);
}

// The menu lists a, b, c, d and e. d.mid and e.mid are not on disk, but e.mod is. Entry 4 becomes
// current with no sound. Entry 5 falls back to e.mod when the MOD player is attached. A failed
// Load stops after the load with nothing playing.
TEST_F(MusicRulesTest, ChoosingPieces) {
  struct Case {
    const char* what;
    bool modActive, random, modLoads;
    int entry;
    Log heard;
    int current;
    bool modPlaying;
  };
  const Case cases[] = {
      {"a MIDI piece", false, false, true, 1, {"play a.mid"}, 1, false},
      {"a MOD piece without the MOD player: silence", false, false, true, 3, {"stop"}, 3, false},
      {"a MOD piece with it",
       true,
       false,
       true,
       3,
       {"stop", "mod load c.mod", "mod rewind", "mod play"},
       3,
       true},
      {"a MOD piece that cannot be played",
       true,
       false,
       false,
       3,
       {"stop", "mod load c.mod"},
       3,
       false},
      // The generator at 11 draws piece 2 of 5 first.
      {"a MOD piece with \"Random Music\" draws", true, true, true, 3, {"play b.mid"}, 2, false},
      {"its files gone: current, but silent", false, false, true, 4, {}, 4, false},
      {"the entry's own file gone: the piece of the same name in the other kind",
       true,
       false,
       true,
       5,
       {"stop", "mod load e.mod", "mod rewind", "mod play"},
       5,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Log heard;
    RecordingDevice dev(heard);
    RecordingModPlayer player(heard);
    player.loads = c.modLoads;
    Options o;
    o.RandomMusic = c.random;
    MusicRules r(o, rng, dev);
    Pieces({"a.mid", "b.mid", "c.mod", "d.mid", "e.mid"}, {"d.mid", "e.mid"});
    // Supplies the other kind of file for entry 5, whose own e.mid is absent.
    folder.Write("Musics/e.mod", "piece");
    r.SetPieces({folder.path() / "Musics/a.mid", folder.path() / "Musics/b.mid",
                 folder.path() / "Musics/c.mod", folder.path() / "Musics/d.mid",
                 folder.path() / "Musics/e.mid"});
    if (c.modActive) r.SetModPlayer(&player);
    // Each case starts from the same generator state, so the random case draws the same piece
    // every time.
    rng.state = 11;
    r.ChoosePiece(c.entry);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(o.MidiNumber, c.current);
    EXPECT_EQ(r.modPlaying(), c.modPlaying);
    std::filesystem::remove(folder.path() / "Musics/e.mod");
  }
}

// When every piece is a MOD file, choosing with RandomMusic draws a fixed number of times and then
// plays the chosen entry itself.
TEST_F(MusicRulesTest, DrawingIsBoundedWhenEveryPieceIsMOD) {
  Pieces({"x.mod", "y.mod", "z.mod"});
  ModOn();
  opt.RandomMusic = true;
  // A copy of the generator is advanced 24 times, 8 rounds over the 3 pieces, to predict the state
  // the bounded draw must leave.
  Random expected = rng;
  for (int i = 0; i < 8 * 3; ++i) expected.Next(3);
  // Choosing one from the menu gives up drawing and plays it.
  rules.ChoosePiece(2);
  EXPECT_EQ(rng.state, expected.state);
  EXPECT_EQ(opt.MidiNumber, 2);
  EXPECT_THAT(Take(), ElementsAre("stop", "mod load y.mod", "mod rewind", "mod play"));
  // Switching "Random Music" on draws nothing that could be played: nothing changes.
  opt.RandomMusic = false;
  rules.ToggleRandomMusic();
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_EQ(opt.MidiNumber, 2);
}

// Turning RandomMusic on draws and plays a piece at once: from state 11, piece 2 (b.mid). Turning
// it off makes no call.
TEST_F(MusicRulesTest, RandomMusicDrawsAtOnce) {
  Pieces({"a.mid", "b.mid", "c.mid"});
  opt.MidiNumber = 1;
  rules.StartAtLaunch();
  Take();
  rng.state = 11;
  rules.ToggleRandomMusic();
  EXPECT_TRUE(opt.RandomMusic);
  EXPECT_THAT(Take(), ElementsAre("play b.mid"));
  rules.ToggleRandomMusic();
  EXPECT_FALSE(opt.RandomMusic);
  EXPECT_THAT(Take(), IsEmpty());
}

// ToggleMod only flips opt.EnableMOD. Turning it off always answers Disabled. Turning it on
// answers Enabled when the library is present, and otherwise LibraryMissing with the option left
// off. It attaches or detaches no player.
TEST_F(MusicRulesTest, EnablingTheMODPlayerOnlyChangesTheOption) {
  struct Case {
    bool enabled, present;
    ModSwitch answer;
    bool enabledAfter;
  };
  const Case cases[] = {
      {true, true, ModSwitch::Disabled, false},
      {true, false, ModSwitch::Disabled, false},
      {false, true, ModSwitch::Enabled, true},
      {false, false, ModSwitch::LibraryMissing, false},
  };
  for (const Case& c : cases) {
    opt.EnableMOD = c.enabled;
    EXPECT_EQ(rules.ToggleMod(c.present), c.answer);
    EXPECT_EQ(opt.EnableMOD, c.enabledAfter);
  }
  EXPECT_FALSE(rules.modActive()) << "the player changes at the next start only";
  EXPECT_THAT(Take(), IsEmpty());
}

}  // namespace
}  // namespace vemori::test
