// Damaged files of every format the engine reads: random bytes and mutations of good files must
// end in a FileError or a good result, never in a crash or a read outside the arrays.
#include <gtest/gtest.h>

#include <random>

#include "recording_host.h"
#include "settings/file_error.h"
#include "settings/favourites.h"
#include "settings/ini.h"
#include "board/layout_file.h"
#include "board/savegame.h"

namespace vemori::test {
namespace {

// Good files, then random mutations of them: bytes flipped, cut short, lines doubled.
std::vector<std::string> Variants(const std::string& good, std::mt19937& rng, int count) {
  std::vector<std::string> out{good, "", "\r\n", std::string(1, '\0')};
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < count; ++i) {
    std::string s = good;
    switch (i % 4) {
      case 0:  // flip a few bytes
        for (int k = 0; k < 1 + i % 7 && !s.empty(); ++k) s[rng() % s.size()] = char(byte(rng));
        break;
      case 1:  // cut short
        s.resize(s.empty() ? 0 : rng() % s.size());
        break;
      case 2:  // a line doubled or a line end removed
        if (auto at = s.find("\r\n"); at != std::string::npos) s.erase(at, 2);
        s += s.substr(0, s.size() / 3);
        break;
      default:  // random bytes
        s.assign(rng() % 5000, '\0');
        for (char& c : s) c = char(byte(rng));
    }
    out.push_back(s);
  }
  return out;
}

TEST(DamagedFiles, LayoutsSavedGamesAndIniFiles) {
  std::mt19937 rng(12345);
  TempFolder folder;
  LayoutMask mask;
  for (int c = 0; c < 24; c += 2) mask.bits[LayoutMask::Index(1, 4, c)] = 1;
  std::string shp;
  for (int i = 0; i < 144; ++i) {
    char line[16];
    std::snprintf(line, sizeof line, "T01%02X%02X%02X\r\n", (i % 12) * 2, (i / 12 % 9) * 2, i / 108);
    shp += line;
  }
  SavedBoard saved;
  saved.tileCount = 4;
  saved.tilesLeft = 2;
  saved.cells[SavedBoard::Index(3, 3, 1)] = 1;
  saved.cells[SavedBoard::Index(5, 3, 1)] = 2;
  saved.history = {{3, 7, 3, 1}, {4, 9, 3, 1}, {0, 0, 0, 0}};
  const std::string data = FormatBoardData(saved);
  const std::string ini = "[Vemori]\r\nHighlight=3\r\nFontName=Arial\r\n; note\r\n[Other]\r\nx=$1F\r\n";

  int parsed = 0, refused = 0;
  auto attempt = [&](const std::function<void()>& f) {
    try {
      f();
      ++parsed;
    } catch (const FileError&) {
      ++refused;
    }
  };
  for (const std::string& s : Variants(FormatLayFile("Title", mask), rng, 400)) {
    folder.Write("x.lay", s);
    attempt([&] { ReadLayFile(folder.path() / "x.lay"); });
  }
  for (const std::string& s : Variants(shp, rng, 400)) {
    folder.Write("x.shp", s);
    attempt([&] { ReadShpFile(folder.path() / "x.shp"); });
  }
  for (const std::string& s : Variants(data, rng, 400))
    attempt([&] {
      const SavedBoard b = ParseBoardData(s, "damaged");
      ASSERT_LE(b.tileCount, 144);
      ASSERT_LE(b.tilesLeft, b.tileCount);
    });
  for (const std::string& s : Variants(ini, rng, 400))
    attempt([&] {
      IniFile f = IniFile::Parse(s);
      f.ReadInteger("Vemori", "Highlight", 3);
      f.WriteString("Vemori", "New", "value");
      (void)f.Serialize();
    });
  EXPECT_GT(parsed, 0);
  EXPECT_GT(refused, 0);
}

TEST(DamagedFiles, OversizedFilesAreRefusedBeforeTheyAreRead) {
  // 64 MiB files with nothing in them (sparse): far beyond what any of these formats holds.
  TempFolder folder;
  RecordingHost host;
  Engine engine(host);
  engine.programFolder = folder.path();
  struct Case {
    const char* file;
    std::function<void(const std::filesystem::path&)> read;
  };
  const Case cases[] = {
      {"Layouts/Traditional.lay", [](const auto& p) { ReadLayFile(p); }},
      {"Layouts/Pagoda.shp", [](const auto& p) { ReadShpFile(p); }},
      {"Vemori.ini", [](const auto& p) { IniFile::Load(p); }},
      {"Favelay.ini", [](const auto& p) { LoadFavourites(p); }},
      {"Savegame/Quicksave.vem", [&](const auto&) { engine.LoadGameClick(true); }},
  };
  for (const Case& c : cases) {
    folder.Write(c.file, "");
    const auto path = folder.path() / c.file;
    std::filesystem::resize_file(path, 64u << 20);
    try {
      c.read(path);
      ADD_FAILURE() << c.file << " was read";
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()), "Unable to read " + path.string() + ": the file is too large.")
          << c.file;
    }
    EXPECT_EQ(std::filesystem::file_size(path), 64u << 20) << c.file << " must be kept as it was";
  }
}

}  // namespace
}  // namespace vemori::test
