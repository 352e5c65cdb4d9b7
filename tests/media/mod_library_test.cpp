// The MOD player library as the program loads it from its folder: a MOD piece sounds through it
// and repeats by itself when asked to, and a library that is missing, is no library, lacks a
// function or cannot create its player is refused and let go.
#include <dlfcn.h>

#include "media/mod_library.h"
#include "media/music_player.h"
#include "media_test_support.h"

namespace vemori {
namespace {

using namespace vemori::testing;

using ModLibraryTest = DiskAudioTest;

// A program folder holding `library` under the name the program looks for.
std::filesystem::path ProgramFolderWith(const std::filesystem::path& folder, const char* library) {
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(library, folder / kModLibraryFile,
                             std::filesystem::copy_options::overwrite_existing);
  return folder;
}

bool StillLoaded(const std::filesystem::path& library) {
  void* h = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (h) dlclose(h);
  return h != nullptr;
}

TEST_F(ModLibraryTest, PlaysAPieceFromTheProgramFolder) {
  const auto folder = ProgramFolderWith(File("program"), VEMORI_MOD_LIBRARY);
  int window = 0;
  {
    auto mod = ModLibrary::Load(folder, &window);
    ASSERT_NE(mod, nullptr);
    EXPECT_TRUE(StillLoaded(folder / kModLibraryFile));
    EXPECT_FALSE(mod->Playing());
    EXPECT_FALSE(mod->Load(File("missing.mod")));
    WriteBytes(File("words.mod"), Bytes(2000, 'x'));
    const Bytes piece = ShortModule();
    WriteBytes(File("cut.mod"), Bytes(piece.begin(), piece.end() - 10));
    WriteBytes(File("empty.mod"), {});
    for (const char* broken : {"words.mod", "cut.mod", "empty.mod"}) {
      EXPECT_FALSE(mod->Load(File(broken))) << broken;
      mod->Play();
      EXPECT_FALSE(mod->Playing()) << broken;
    }
    ASSERT_TRUE(mod->Load(SourcePath("data/Musics/Tea House.mod")));
    mod->Rewind();
    mod->Play();
    EXPECT_TRUE(mod->Playing());
    Sleep(800);
    mod->Stop();
    EXPECT_FALSE(mod->Playing());
    mod->Play();  // goes on where it stopped
    EXPECT_TRUE(mod->Playing());
    Sleep(300);
  }
  // Destroying the player gave the library back.
  EXPECT_FALSE(StillLoaded(folder / kModLibraryFile));
  EXPECT_GT(Listen().loudFrames, kRate / 2);
}

// The program's player is created with "loop|true"; the library honours the option either way.
TEST_F(ModLibraryTest, APieceRepeatsOnlyWhenTheOptionsSaySo) {
  const auto piece = File("short.mod");
  WriteBytes(piece, ShortModule());
  void* library = dlopen(VEMORI_MOD_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr);
  auto create = reinterpret_cast<ModCreateFunction>(dlsym(library, "ModPlug_CreateEx"));
  auto load = reinterpret_cast<ModLoadFunction>(dlsym(library, "ModPlug_Load"));
  auto play = reinterpret_cast<ModPlayFunction>(dlsym(library, "ModPlug_Play"));
  auto playing = reinterpret_cast<ModIsPlayingFunction>(dlsym(library, "ModPlug_IsPlaying"));
  auto destroy = reinterpret_cast<ModDestroyFunction>(dlsym(library, "ModPlug_Destroy"));
  for (const char* options : {kModPlayerOptions, "loop|false"}) {
    SCOPED_TRACE(options);
    void* player = create(options);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(load(player, piece.c_str()), 1);
    play(player);
    EXPECT_EQ(playing(player), 1);
    // The piece lasts 1.28 s.
    Sleep(2500);
    EXPECT_EQ(playing(player), options == kModPlayerOptions ? 1 : 0);
    destroy(player);
  }
  dlclose(library);
}

TEST_F(ModLibraryTest, BrokenLibrariesAreRefused) {
  const auto text = File("text");
  WriteBytes(text, Bytes(4000, 'x'));
  struct Case {
    const char* what;
    std::string library;  // empty: none
  };
  const Case cases[] = {
      {"missing", ""},
      {"not a library", text.string()},
      {"without ModPlug_Destroy", VEMORI_MOD_LACKS_DESTROY},
      {"its player cannot be created", VEMORI_MOD_CANNOT_CREATE},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto folder = File("folder" + std::to_string(n++));
    std::filesystem::create_directories(folder);
    if (!c.library.empty()) ProgramFolderWith(folder, c.library.c_str());
    EXPECT_EQ(ModLibrary::Load(folder, nullptr), nullptr);
    EXPECT_FALSE(StillLoaded(folder / kModLibraryFile)) << "let go again";
  }
  // Only the program folder counts, whatever else the system could find.
  EXPECT_EQ(ModLibrary::Load(File("elsewhere"), nullptr), nullptr);
}

// The MIDI device and the MOD player share the mixer's music stream; each leaves it to the other
// in turn, as the music rules ask.
TEST_F(ModLibraryTest, MidiAndModTakeTurns) {
  const auto folder = ProgramFolderWith(File("program"), VEMORI_MOD_LIBRARY);
  {
    MusicPlayer midi;
    auto mod = ModLibrary::Load(folder, nullptr);
    ASSERT_NE(mod, nullptr);
    ASSERT_TRUE(midi.Play(SourcePath("data/Musics/Endless.mid"), true)) << midi.error();
    Sleep(300);
    midi.Stop();
    ASSERT_TRUE(mod->Load(SourcePath("data/Musics/Tea House.mod")));
    mod->Rewind();
    mod->Play();
    Sleep(300);
    EXPECT_TRUE(mod->Playing());
    EXPECT_FALSE(midi.Playing());
    mod->Stop();
    ASSERT_TRUE(midi.Play(SourcePath("data/Musics/Endless.mid"), true)) << midi.error();
    Sleep(300);
    EXPECT_TRUE(midi.Playing());
    EXPECT_FALSE(mod->Playing()) << "the stream plays MIDI now";
  }
  EXPECT_GT(Listen().loudFrames, kRate / 2);
}

}  // namespace
}  // namespace vemori
