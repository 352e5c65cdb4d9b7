// "Favelay.ini": one layout name per line, created with three names when missing.
#include "settings/favourites.h"

#include <gtest/gtest.h>

#include "settings/file_error.h"
#include "settings/text_file.h"
#include "temp_folder.h"

namespace vemori {
namespace {

using testing::TempFolder;
using Names = std::vector<std::string>;

TEST(Favourites, MissingFileIsCreatedWithTheThreeDefaultNames) {
  TempFolder folder;
  EXPECT_EQ(LoadFavourites(folder / "Favelay.ini"),
            (Names{"Arena", "N for Pelune", "Traditional"}));
  EXPECT_EQ(TempFolder::Read(folder / "Favelay.ini"), "Arena\r\nN for Pelune\r\nTraditional\r\n");
}

TEST(Favourites, SavedNamesLoadBackInTheirOrder) {
  TempFolder folder;
  const Names names = {"Arena", "Caf\xC3\xA9", "Zen Garden"};
  SaveFavourites(folder / "Favelay.ini", names);
  EXPECT_EQ(TempFolder::Read(folder / "Favelay.ini"), "Arena\r\nCaf\xE9\r\nZen Garden\r\n");
  EXPECT_EQ(LoadFavourites(folder / "Favelay.ini"), names);
}

TEST(Favourites, DamagedFileKeepsEveryName) {
  TempFolder folder;
  const std::string garbage("\x00\x01\xfe=", 4);
  folder.Write("Favelay.ini", "Arena\n\r\n  \r\n" + garbage + "\r\nArena\r\n" +
                                  std::string(5000, 'L') + "\r\nLast");
  EXPECT_EQ(LoadFavourites(folder / "Favelay.ini"),
            (Names{"Arena", Latin1ToUtf8(garbage), "Arena", std::string(5000, 'L'), "Last"}));
  // Names read come back the same after a save, also with a carriage return inside a line.
  folder.Write("Favelay.ini", "Arena\r \r\nN\rfor\r\n\r\r\n");
  const Names read = LoadFavourites(folder / "Favelay.ini");
  SaveFavourites(folder / "Favelay.ini", read);
  EXPECT_EQ(LoadFavourites(folder / "Favelay.ini"), read);
}

TEST(Favourites, RefusedWritesAreReportedAndKeepTheOldFile) {
  TempFolder folder;
  const auto file = folder.Write("Favelay.ini", "Arena\r\n");
  folder.BlockWritesTo(file);
  try {
    SaveFavourites(file, {"Other"});
    FAIL() << "the write was refused and must say so";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + file.string());
  }
  EXPECT_EQ(TempFolder::Read(file), "Arena\r\n");
  // Missing and impossible to create: the parent is a file.
  EXPECT_THROW(LoadFavourites(folder.Write("plain") / "Favelay.ini"), FileError);
}

}  // namespace
}  // namespace vemori
