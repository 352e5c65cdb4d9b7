// The structure checks that keep damaged MIDI and MOD files away from the synthesizer.
#include "media/music_check.h"
#include "media_test_support.h"

namespace vemori::media {
namespace {

using namespace vemori::testing;

// Every .mid and .mod file in data/Musics must pass its check, and files with any other extension
// are skipped because the comparison is exact and case-sensitive. The count makes the test fail if
// the folder holds no piece of either kind.
TEST(MusicCheck, ShippedPiecesAreWellFormed) {
  int pieces = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SourcePath("data/Musics"))) {
    const std::string ext = entry.path().extension().string();
    const Bytes bytes = ReadBytes(entry.path());
    if (ext == ".mid") {
      EXPECT_EQ(CheckMidi(bytes), "") << entry.path();
      ++pieces;
    } else if (ext == ".mod") {
      EXPECT_EQ(CheckMod(bytes), "") << entry.path();
      ++pieces;
    }
  }
  EXPECT_GT(pieces, 0);
}

TEST(MusicCheck, MidiFiles) {
  // Delta time zero followed by the end-of-track meta event of length zero. The bare track built
  // from it is reused by several cases as a minimal valid track.
  const Bytes endOfTrack = {0x00, 0xFF, 0x2F, 0x00};
  const Bytes track = Chunk("MTrk", endOfTrack);
  struct Case {
    const char* what;
    Bytes bytes;
    bool good;
  };
  const Case cases[] = {
      {"a short piece with running status", ShortPiece(), true},
      {"two tracks of format 1", Concat({MidiHeader(1, 2), track, track}), true},
      {"a chunk of another kind between tracks",
       Concat({MidiHeader(1, 2), track, Chunk("XYZW", {1, 2, 3}), track}), true},
      {"a longer header", Concat({{'M', 'T', 'h', 'd'}, Be32(8), {0, 0, 0, 1, 0, 96, 7, 7}, track}),
       true},
      {"system exclusive and a long delta time",
       Concat({MidiHeader(0, 1), Chunk("MTrk", {0x81, 0x80, 0x00, 0xF0, 0x03, 0x7E, 0x09, 0xF7,
                                                0x00, 0xFF, 0x2F, 0x00})}),
       true},
      {"empty", {}, false},
      {"text", Bytes(20, 'x'), false},
      {"a header alone", MidiHeader(0, 1), false},
      {"a header shorter than six bytes",
       Concat({{'M', 'T', 'h', 'd'}, Be32(4), {0, 0, 0, 1}, track}), false},
      {"format 3", Concat({MidiHeader(3, 1), track}), false},
      {"format 0 with two tracks", Concat({MidiHeader(0, 2), track, track}), false},
      {"no tracks", Concat({MidiHeader(1, 0), track}), false},
      {"no division", Concat({MidiHeader(0, 1, 0), track}), false},
      {"one of two tracks missing", Concat({MidiHeader(1, 2), track}), false},
      {"a track longer than the file",
       Concat({MidiHeader(0, 1), {'M', 'T', 'r', 'k'}, Be32(100), endOfTrack}), false},
      {"a delta time of five bytes",
       Concat({MidiHeader(0, 1), Chunk("MTrk", {0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 100})}),
       false},
      {"a data byte before any status",
       Concat({MidiHeader(0, 1), Chunk("MTrk", {0x00, 60, 100, 0x00, 0xFF, 0x2F, 0x00})}), false},
      {"running status after a meta event",
       Concat({MidiHeader(0, 1),
               Chunk("MTrk", {0x00, 0x90, 60, 100, 0x00, 0xFF, 0x01, 0x00, 0x00, 62, 100})}),
       false},
      {"a note cut by the end of its track",
       Concat({MidiHeader(0, 1), Chunk("MTrk", {0x00, 0x90, 60})}), false},
      {"a meta event longer than its track",
       Concat({MidiHeader(0, 1), Chunk("MTrk", {0x00, 0xFF, 0x01, 0x10, 'a'})}), false},
      {"a clock message inside a track",
       Concat({MidiHeader(0, 1), Chunk("MTrk", {0x00, 0xF8, 0x00, 0xFF, 0x2F, 0x00})}), false},
  };
  // Only whether CheckMidi returns an empty string is compared, not what the message says.
  for (const Case& c : cases) EXPECT_EQ(CheckMidi(c.bytes).empty(), c.good) << c.what;

  const Bytes piece = ReadBytes(SourcePath("data/Musics/Endless.mid"));
  // Each prefix of a good piece must be refused. At 4 bytes the cut falls right after the MThd
  // tag, at 14 bytes the header is complete (8 + 6) with no track, and at size − 1 only the final
  // byte is missing.
  for (std::size_t cut :
       {std::size_t{4}, std::size_t{14}, std::size_t{30}, piece.size() / 2, piece.size() - 1})
    EXPECT_NE(CheckMidi(Bytes(piece.begin(), piece.begin() + cut)), "") << "cut at " << cut;
}

TEST(MusicCheck, ModFiles) {
  const Bytes piece = ReadBytes(SourcePath("data/Musics/Tea House.mod"));
  // 1084 is the header size ShortModule builds: a 20-byte title, 31 sample headers of 30 bytes,
  // the song length, the restart byte, a 128-byte order table and the tag. The offsets used below
  // lie inside it.
  ASSERT_GT(piece.size(), 1084u);
  EXPECT_EQ(CheckMod(piece), "");
  // Dropping the last byte shortens only the final sample, and even that must be refused.
  EXPECT_NE(CheckMod(Bytes(piece.begin(), piece.end() - 1)), "") << "a sample cut short";
  EXPECT_NE(CheckMod(Bytes(piece.begin(), piece.begin() + 2000)), "") << "patterns cut short";
  EXPECT_NE(CheckMod(Bytes(100, 'x')), "");

  Bytes noSong = piece;
  // Offset 950 holds the song length, so this piece claims zero patterns.
  noSong[950] = 0;
  EXPECT_NE(CheckMod(noSong), "");

  // Eight channels make every pattern twice as long as the file holds.
  Bytes eight = piece;
  // copy_n writes exactly four characters, so the string literal's terminator never lands in the
  // file.
  std::copy_n("8CHN", 4, eight.begin() + 1080);
  EXPECT_NE(CheckMod(eight), "");

  // Tags this check does not know are left to the player's own loader.
  Bytes other = piece;
  std::copy_n("ABCD", 4, other.begin() + 1080);
  // Cutting the file to 1100 bytes shows that, for an unknown tag, no pattern or sample length is
  // checked.
  other.resize(1100);
  EXPECT_EQ(CheckMod(other), "");
}

}  // namespace
}  // namespace vemori::media
