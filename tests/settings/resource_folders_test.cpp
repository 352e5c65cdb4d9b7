// The resource folders: listings and their menus, stored positions, the command-line layout,
// the choice of the current layout, the legacy tileset backup.
#include "settings/resource_folders.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace vemori {
namespace {

using testing::TempFolder;
using Names = std::vector<std::string>;
namespace fs = std::filesystem;

// Collects the text each menu entry shows: the `if constexpr` check picks `caption` when the entry
// type has that member and `name` otherwise, so one helper serves every list in `ResourceFiles`.
template <typename Entries>
Names Captions(const Entries& entries) {
  Names names;
  for (const auto& entry : entries) {
    if constexpr (requires { entry.caption; }) {
      names.push_back(entry.caption);
    } else {
      names.push_back(entry.name);
    }
  }
  return names;
}

// A program folder with one music piece and the given layout files.
struct ProgramFolder {
  TempFolder folder;
  // Every program folder holds the piece Endless.mid, and each layout file holds "layout " plus
  // its name, so a later read can tell an untouched layout from one overwritten by a command-line
  // copy.
  explicit ProgramFolder(const Names& layouts = {"Arena.lay", "Traditional.lay", "Zen.lay"}) {
    folder.Write("Musics/Endless.mid");
    for (const std::string& name : layouts) folder.Write("Layouts/" + name, "layout " + name);
  }
  // The language is always "English", so that entry is the checked one in a language menu;
  // `argument` stands for the command-line file and `mod` switches on the MOD player listing.
  ResourceFiles Load(Options& o, std::string_view argument = "", bool mod = false) const {
    return LoadFiles(folder.path(), o, "English", argument, mod);
  }
};

TEST(ResourceFolders, MenusListTheirFilesSorted) {
  ProgramFolder p;
  const TempFolder& f = p.folder;
  for (const char* name : {"Musics/b.mid", "Musics/A.mid", "Musics/c.MID", "Musics/x.mod",
                           "Musics/notes.txt", "Musics/nodot"})
    f.Write(name);
  // A directory whose name ends in ".mid" must not appear among the musics; only files are listed.
  fs::create_directories(f / "Musics/folder.mid");
  for (const char* name :
       {"Backgrounds/Sea.JPG", "Backgrounds/a.bmp", "Backgrounds/b.jpeg", "Backgrounds/c.png",
        "Tilesets/Ivory.bmp", "Tilesets/Jade.jpg", "Languages/English.txt",
        "Languages/Fran\xC3\xA7"
        "ais.txt",
        "Languages/README", "Layouts/Star.shp", "Layouts/notes.txt"})
    f.Write(name);

  Options o;
  ResourceFiles files = p.Load(o);
  // Names sort without regard to case, the upper-case ".MID" counts, captions lose their
  // extension, and "x.mod", "notes.txt" and "nodot" are left out while the MOD player is off.
  EXPECT_EQ(Captions(files.musics), (Names{"A", "b", "c", "Endless"}));
  EXPECT_EQ(files.musics[0].file, f / "Musics/A.mid");
  // Only ".bmp" and ".jpg" in any case make a background here, so "c.png" is skipped along with
  // "b.jpeg".
  EXPECT_EQ(Captions(files.backgrounds), (Names{"a", "Sea"}));  // ".jpeg" has no ".jpg"
  EXPECT_EQ(Captions(files.tilesets), (Names{"Ivory", "Jade"}));
  // A language menu begins with an entry whose caption is empty; "README" has no ".txt" and is
  // skipped.
  EXPECT_EQ(Captions(files.languages), (Names{"", "English",
                                              "Fran\xC3\xA7"
                                              "ais"}));
  // Only the entry that matches the language given to `LoadFiles` is checked.
  EXPECT_EQ(files.languages[1].checked, true);
  EXPECT_EQ(files.languages[0].checked || files.languages[2].checked, false);
  // The ".lay" files come first in sorted order with their extension dropped; the ".shp" file
  // follows them and keeps its extension; "notes.txt" is skipped.
  EXPECT_EQ(Captions(files.layouts), (Names{"Arena", "Traditional", "Zen", "Star.shp"}));
  EXPECT_EQ(files.LayoutNames(), Captions(files.layouts));
  EXPECT_TRUE(files.layouts[3].shape);

  // With the MOD player every "*.m?d" piece is music; equal names give two entries.
  f.Write("Musics/Endless.mod");
  Options withMod;
  // The same folder is loaded again with `mod` true: "x.mod" now counts, and "Endless.mid" and
  // "Endless.mod" each give an entry of their own.
  files = p.Load(withMod, "", true);
  EXPECT_EQ(Captions(files.musics), (Names{"A", "b", "c", "Endless", "Endless", "x"}));
}

TEST(ResourceFolders, DefaultNamesAreChosenWhenNothingIsStored) {
  // "N for Pelune" sorts between Arena and Traditional, which moves Traditional to the third
  // place.
  ProgramFolder p({"Arena.lay", "N for Pelune.lay", "Traditional.lay"});
  for (const char* name : {"Musics/Aria.mid", "Backgrounds/Seashore.jpg", "Backgrounds/Zoo.bmp",
                           "Tilesets/Ivory.bmp", "Tilesets/Amber.bmp", "Tilesets/Zinc.jpg"})
    p.folder.Write(name);
  Options o;
  const ResourceFiles files = p.Load(o);
  // Music positions count from 1, so Endless is 2 and sits at `musics[1]`; it is chosen over Aria,
  // which comes first.
  EXPECT_EQ(o.MidiNumber, 2);  // Aria, Endless
  EXPECT_TRUE(files.musics[1].checked);
  // The `backgrounds` list holds only the pictures, so its index 0 is menu position 3.
  EXPECT_EQ(o.Background, 3);  // Seashore is the first picture, after three fixed entries
  EXPECT_TRUE(files.backgrounds[0].checked);
  // The tileset menu also begins with three fixed entries, so Amber is 3 and Ivory is 4; the
  // default takes Ivory and not the first picture.
  EXPECT_EQ(o.Tileset, 4);  // Amber, Ivory, Zinc
  EXPECT_TRUE(files.tilesets[1].checked);
  // With nothing stored, the board falls to Traditional, here layout 3; `currentLayout` counts
  // from 1 like `BoardNumber`.
  EXPECT_EQ(o.BoardNumber, 3);
  EXPECT_EQ(files.currentLayout, 3);
  EXPECT_EQ(files.currentLayoutFile, p.folder / "Layouts/Traditional.lay");
}

TEST(ResourceFolders, StoredMenuPositionsAreCorrected) {
  ProgramFolder p;
  for (const char* name : {"Musics/Aria.mid", "Musics/Zither.mid", "Backgrounds/Dunes.jpg",
                           "Backgrounds/Seashore.jpg", "Tilesets/Ivory.bmp", "Tilesets/Zinc.bmp"})
    p.folder.Write(name);
  // Menus: music Aria, Endless, Zither; background 3 Dunes, 4 Seashore; tileset 3 Ivory, 4 Zinc.
  struct Case {
    int stored, music, background, tileset;
  };
  // The cases can be read against the comment above. A stored -1 gives the defaults (Endless,
  // Seashore, Ivory). A stored -7 gives music 1 and the last picture. A stored 0 keeps the first
  // fixed entry of each picture menu, but music becomes 1. A stored 1 stays for background but not
  // for tileset, which becomes 4. A stored 2 becomes 4 in both picture menus. Stored 3 and 4 stay
  // within range. A stored 5 or 999 falls back to the last entry of each menu.
  const Case cases[] = {
      {-1, 2, 4, 3}, {-7, 1, 4, 4}, {0, 1, 0, 0}, {1, 1, 1, 4},   {2, 2, 4, 4},
      {3, 3, 3, 3},  {4, 3, 4, 4},  {5, 3, 4, 4}, {999, 3, 4, 4},
  };
  for (const Case& c : cases) {
    Options o;
    o.MidiNumber = o.Background = o.Tileset = c.stored;
    p.Load(o);
    EXPECT_EQ(o.MidiNumber, c.music) << c.stored;
    EXPECT_EQ(o.Background, c.background) << c.stored;
    EXPECT_EQ(o.Tileset, c.tileset) << c.stored;
  }
}

TEST(ResourceFolders, WithoutPicturesNoSeparatorIsChecked) {
  ProgramFolder p;  // no Backgrounds, Tilesets or Languages folder at all
  Options o;
  const ResourceFiles files = p.Load(o);
  // With no pictures the positions fall on these named fixed entries; the test name expects no
  // separator entry to be checked.
  EXPECT_EQ(o.Background, kSolidBackgroundEntry);
  EXPECT_EQ(o.Tileset, kLoadFromDiskEntry);
  EXPECT_TRUE(files.backgrounds.empty());
  // A missing Languages folder leaves the list fully empty, without the leading empty-caption
  // entry.
  EXPECT_TRUE(files.languages.empty());
}

TEST(ResourceFolders, StoredBoardNumbersChooseALayoutThatExists) {
  // Layouts: 1 Arena, 2 Traditional, 3 Zen, 4 Star.shp (a stored 4 names the shape file).
  struct Case {
    int board, last;
    bool traditional;
    int expectBoard, expectLast, layout;
  };
  // With Traditional present, a board of -1, 0 or 50 names no layout and becomes 2, while 3 and 4
  // stay. A board of 1000 or more keeps its number, and `LastBoard` chooses the layout, held
  // within 1..4: 9 becomes 4 and -3 becomes 1. Without Traditional, -1 falls to 1 and 50 to the
  // last layout, 4.
  const Case cases[] = {
      {-1, 1, true, 2, 1, 2},      {0, 1, true, 2, 1, 2},       {3, 1, true, 3, 1, 3},
      {4, 1, true, 4, 1, 4},       {50, 1, true, 2, 1, 2},      {1000, 3, true, 1000, 3, 3},
      {1040, 4, true, 1040, 4, 4}, {1010, 9, true, 1010, 4, 4}, {1010, -3, true, 1010, 1, 1},
      {-1, 1, false, 1, 1, 1},     {50, 1, false, 4, 1, 4},
  };
  for (const Case& c : cases) {
    ProgramFolder p(c.traditional ? Names{"Arena.lay", "Traditional.lay", "Zen.lay", "Star.shp"}
                                  : Names{"Arena.lay", "Tradition.lay", "Zen.lay", "Star.shp"});
    Options o;
    o.BoardNumber = c.board;
    o.LastBoard = c.last;
    const ResourceFiles files = p.Load(o);
    EXPECT_EQ(o.BoardNumber, c.expectBoard) << c.board << "/" << c.last;
    EXPECT_EQ(o.LastBoard, c.expectLast) << c.board << "/" << c.last;
    EXPECT_EQ(files.currentLayout, c.layout) << c.board << "/" << c.last;
    // `currentLayoutFile` must be the file of `layouts[currentLayout - 1]`, which ties the 1-based
    // number to the list.
    EXPECT_EQ(files.currentLayoutFile, files.layouts[static_cast<std::size_t>(c.layout - 1)].file);
  }
}

TEST(ResourceFolders, CommandLineLayoutIsCopiedInAndChosen) {
  struct Case {
    const char* argument;  // a file of that name in an outside folder
    int board;             // stored boardNumber
    const char* copied;    // expected in Layouts, or ""
    int expectBoard, expectLast, layout;
  };
  // Layouts before: 1 Arena, 2 Traditional, 3 Zen, 4 Star.shp.
  const Case cases[] = {
      {"Arena.lay", 3, "Arena.lay", 1, 1, 1},      // same name: overwritten and chosen
      {"Nouveau.lay", 3, "Nouveau.lay", 2, 1, 2},  // Arena, Nouveau, Traditional, Zen, Star
      {"Star.shp", 1, "Star.shp", 4, 1, 4},        // a listed shape file is chosen
      {"Star.shp", 1000, "Star.shp", 1000, 4, 4},  // …as the last board outside Solitaire
      {"New.shp", 3, "New.shp", 3, 1, 3},          // copied for the next start only
      {"game.vem", 3, "game.vem", 3, 1, 3},        // copied too, never listed
  };
  for (const Case& c : cases) {
    ProgramFolder p({"Arena.lay", "Traditional.lay", "Zen.lay", "Star.shp"});
    TempFolder outside;
    // The argument lives in a separate folder and holds its own content, so the tests can see it
    // was copied into Layouts and, for Arena.lay, written over the copy already there.
    const auto argument = outside.Write(c.argument, "from the command line");
    Options o;
    o.BoardNumber = c.board;
    const ResourceFiles files = p.Load(o, argument.string());
    // In every case, even ".vem" and an unlisted ".shp", the file ends up in Layouts with the
    // command-line content.
    EXPECT_EQ(TempFolder::Read(p.folder / "Layouts" / c.copied), "from the command line")
        << c.argument;
    // A ".lay" argument becomes the board and is sorted among the others, so Nouveau becomes 2. A
    // listed ".shp" becomes board 4, or becomes `LastBoard` when the board is 1000. A new ".shp"
    // or a ".vem" leaves the stored board as it is.
    EXPECT_EQ(o.BoardNumber, c.expectBoard) << c.argument;
    EXPECT_EQ(o.LastBoard, c.expectLast) << c.argument;
    EXPECT_EQ(files.currentLayout, c.layout) << c.argument;
    EXPECT_EQ(files.currentLayoutFile, files.layouts[static_cast<std::size_t>(c.layout - 1)].file)
        << c.argument;
    // A ".vem" file is copied into Layouts but never appears in the layout list.
    for (const LayoutEntry& layout : files.layouts)
      EXPECT_EQ(layout.name.find(".vem"), std::string::npos);
  }
}

TEST(ResourceFolders, CommandLineFileAlreadyInLayoutsIsNotDestroyed) {
  ProgramFolder p;
  Options o;
  // The argument already lies in Layouts, so a copy would land on the file itself; its content
  // must survive, and it is still chosen as layout 3.
  const ResourceFiles files = p.Load(o, (p.folder / "Layouts/Zen.lay").string());
  EXPECT_EQ(TempFolder::Read(p.folder / "Layouts/Zen.lay"), "layout Zen.lay");
  EXPECT_EQ(files.currentLayout, 3);

  // A missing argument copies nothing and still starts.
  Options other;
  // A path that does not exist throws nothing, copies nothing and leaves the list at three
  // layouts.
  const ResourceFiles missing = p.Load(other, (p.folder / "nowhere/Gone.lay").string());
  EXPECT_FALSE(fs::exists(p.folder / "Layouts/Gone.lay"));
  EXPECT_EQ(missing.layouts.size(), 3u);
}

TEST(ResourceFolders, NoMusicOrNoLayoutStopsTheStartAndLeavesTheOptionsAlone) {
  struct Case {
    const char* what;
    Names files;
    const char* named;  // the folder the message names
  };
  // Each folder fails for a different reason: it is missing, or it holds only files that do not
  // count, such as "Arena.LAY.txt" and "Zen.lay.bak", whose names only contain ".lay" before
  // another ending.
  const Case cases[] = {
      {"no Musics folder", {"Layouts/Arena.lay"}, "\"Musics\""},
      {"only other files in Musics", {"Musics/readme.txt", "Layouts/Arena.lay"}, "\"Musics\""},
      {"no Layouts folder", {"Musics/Endless.mid"}, "\"Layouts\""},
      {"no layout file",
       {"Musics/Endless.mid", "Layouts/Arena.LAY.txt", "Layouts/Zen.lay.bak"},
       "\"Layouts\""},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    for (const std::string& name : c.files) folder.Write(name);
    Options o;
    o.MidiNumber = 7;
    o.BoardNumber = 12;
    o.LastLoadedTileset = "/gone.bmp";
    try {
      LoadFiles(folder.path(), o, "English", "", false);
      // Reaching this line means `LoadFiles` returned where it should have thrown
      // `MissingResourcesError`.
      ADD_FAILURE() << c.what << ": start-up must stop";
    } catch (const MissingResourcesError& error) {
      // The message must name the folder in double quotes.
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
    // The stored options must be unchanged after the throw, so no corrections may be written
    // before the resources are known to be complete.
    EXPECT_EQ(o.MidiNumber, 7) << c.what;
    EXPECT_EQ(o.BoardNumber, 12) << c.what;
    EXPECT_EQ(o.LastLoadedTileset, "/gone.bmp") << c.what;
  }
}

TEST(ResourceFolders, PicturesLoadedFromDiskThatHaveGoneAreForgotten) {
  ProgramFolder p;
  // Only this file exists; the background path points at a file that was never written.
  const auto kept = p.folder.Write("elsewhere/mine.bmp");
  Options o;
  o.LastLoadedTileset = kept.string();
  o.LastLoadedBackground = (p.folder / "elsewhere/gone.jpg").string();
  p.Load(o);
  EXPECT_EQ(o.LastLoadedTileset, kept.string());
  // A stored picture path is cleared to empty only when its file has gone; the path to the file
  // that exists is kept.
  EXPECT_EQ(o.LastLoadedBackground, "");
}

TEST(LegacyTilesets, AllFourMoveIntoBackupNeverOverAFileThere) {
  const Names legacy = {"pai.bmp", "pai256.bmp", "darkpai.bmp", "bluepai.bmp"};
  {
    TempFolder f;
    for (const std::string& name : legacy) f.Write("Tilesets/" + name, name);
    // `true` means all four files were moved; each keeps its content in "Tilesets/Backup".
    EXPECT_TRUE(MoveLegacyTilesets(f.path()));
    for (const std::string& name : legacy) {
      EXPECT_FALSE(fs::exists(f / ("Tilesets/" + name))) << name;
      EXPECT_EQ(TempFolder::Read(f / ("Tilesets/Backup/" + name)), name);
    }
  }
  {
    TempFolder f;  // one missing: nothing moves
    // Starting at 1 skips "pai.bmp", so one of the four is missing.
    for (std::size_t i = 1; i < legacy.size(); ++i) f.Write("Tilesets/" + legacy[i]);
    EXPECT_FALSE(MoveLegacyTilesets(f.path()));
    // With one file missing, even the Backup folder is not created.
    EXPECT_FALSE(fs::exists(f / "Tilesets/Backup"));
    EXPECT_TRUE(fs::exists(f / "Tilesets/darkpai.bmp"));
  }
  {
    TempFolder f;  // Backup already holds a "pai.bmp"
    for (const std::string& name : legacy) f.Write("Tilesets/" + name, name);
    // A "pai.bmp" already in Backup is neither replaced nor duplicated: that one stays in
    // Tilesets, the others still move, and the result is `true`.
    f.Write("Tilesets/Backup/pai.bmp", "older");
    EXPECT_TRUE(MoveLegacyTilesets(f.path()));
    EXPECT_EQ(TempFolder::Read(f / "Tilesets/pai.bmp"), "pai.bmp");
    EXPECT_EQ(TempFolder::Read(f / "Tilesets/Backup/pai.bmp"), "older");
    EXPECT_EQ(TempFolder::Read(f / "Tilesets/Backup/bluepai.bmp"), "bluepai.bmp");
  }
  {
    TempFolder f;  // "Backup" cannot be made: a file holds the name
    for (const std::string& name : legacy) f.Write("Tilesets/" + name, name);
    // A plain file named "Backup" keeps the folder from being made, so the result is `false` and
    // all four stay in place.
    f.Write("Tilesets/Backup", "a file");
    EXPECT_FALSE(MoveLegacyTilesets(f.path()));
    for (const std::string& name : legacy) EXPECT_TRUE(fs::exists(f / ("Tilesets/" + name)));
  }
}

}  // namespace
}  // namespace vemori
