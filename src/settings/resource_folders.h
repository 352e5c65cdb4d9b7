// The resource folders beside the program: music pieces, backgrounds, tilesets, language files
// and layouts are found by listing their folders at every start. LoadFiles lists them, chooses
// the current music piece, background, tileset and layout from the preferences (falling back to
// fixed default names), corrects stored menu positions that no longer fit, and takes a layout
// named on the command line into "Layouts". It describes the menus; the window builds them.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "settings/options.h"

namespace vemori {

// Entries that stand before the files in each menu.
inline constexpr int kMusicMenuFixedEntries = 2;       // "Random Music", separator
inline constexpr int kBackgroundMenuFixedEntries = 3;  // "Load from disk", "None (Solid)", sep.
inline constexpr int kTilesetMenuFixedEntries = 3;     // "Load from disk", "View Tileset", sep.
inline constexpr int kLayoutMenuFixedEntries = 4;      // "Select", "Create", "Edit", separator

// Background and Tileset menu positions with a meaning of their own.
inline constexpr int kLoadFromDiskEntry = 0;
inline constexpr int kSolidBackgroundEntry = 1;
inline constexpr int kViewTilesetEntry = 1;
inline constexpr int kMenuSeparatorEntry = 2;

struct FileEntry {
  std::string caption;
  std::filesystem::path file;
  bool checked = false;
};

struct LayoutEntry {
  std::string name;  // ".lay" files without the extension, ".shp" files with it
  std::filesystem::path file;
  bool shape = false;  // a ".shp" file
};

struct ResourceFiles {
  // Music menu: piece n (from 1) is musics[n - 1], menu entry n + 1.
  std::vector<FileEntry> musics;
  // Background and Tileset menus: picture i (from 0) is menu entry i + 3.
  std::vector<FileEntry> backgrounds;
  std::vector<FileEntry> tilesets;
  // Language menu: one entry per file; the entries named like the "Language" key are checked.
  std::vector<FileEntry> languages;
  // Layout n (from 1) is layouts[n - 1], Layout menu entry n + 3. The names also name the
  // Hall of Fame columns 1..n.
  std::vector<LayoutEntry> layouts;
  // The layout start-up reads, and its number (checked Layout menu entry: currentLayout + 3).
  std::filesystem::path currentLayoutFile;
  int currentLayout = 0;

  std::vector<std::string> LayoutNames() const;
};

// Start-up cannot go on: no music piece or no layout was found. The window shows the message
// and closes without writing the preferences or the Hall of Fame.
class MissingResourcesError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lists the five folders under `programFolder` and corrects, in `options`, "MidiNumber",
// "Background", "Tileset", "BoardNumber", "LastBoard", "LastLoadedTileset" and
// "LastLoadedBackground". `menuLanguage` is the "Language" key read with the default "English";
// `commandArgument` the first command-line argument (empty when there is none; give it as an
// absolute path); `modActive` whether the MOD player is running (music pattern "*.m?d").
// Throws MissingResourcesError, leaving `options` untouched, when "Musics" or "Layouts" holds
// nothing usable.
ResourceFiles LoadFiles(const std::filesystem::path& programFolder, Options& options,
                        std::string_view menuLanguage, std::string_view commandArgument,
                        bool modActive);

// When "Tilesets" holds all four legacy pictures ("pai.bmp", "pai256.bmp", "darkpai.bmp",
// "bluepai.bmp"), moves them into "Tilesets/Backup", never over a file already there.
// Returns false when nothing was attempted (a picture missing, or no Backup folder).
bool MoveLegacyTilesets(const std::filesystem::path& programFolder);

}  // namespace vemori
