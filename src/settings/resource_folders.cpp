// Listing the resource folders and choosing the current music, pictures and layout.
#include "settings/resource_folders.h"

#include <algorithm>
#include <system_error>

#include "settings/text_file.h"

namespace fs = std::filesystem;

namespace vemori {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// File names in the folder (no folders). A listing error ends the listing: the menu simply
// gets fewer entries.
std::vector<std::string> ListFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code ignored;
    if (it->is_directory(ignored)) continue;
    names.push_back(it->path().filename().string());
  }
  return names;
}

// Sorted by name without regard to letter case; names equal but for case keep a fixed order.
void SortEntries(std::vector<FileEntry>& entries) {
  std::sort(entries.begin(), entries.end(), [](const FileEntry& a, const FileEntry& b) {
    const std::string la = Lower(a.caption), lb = Lower(b.caption);
    if (la != lb) return la < lb;
    if (a.caption != b.caption) return a.caption < b.caption;
    return a.file < b.file;
  });
}

std::string WithoutLastFour(const std::string& name) {
  return name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
}

bool IsMusicFile(const std::string& name, bool modActive) {
  const std::string lower = Lower(name);
  if (!modActive) return EndsWith(lower, ".mid");
  const std::size_t n = lower.size();
  return n >= 4 && lower[n - 4] == '.' && lower[n - 3] == 'm' && lower[n - 1] == 'd';
}

bool IsPictureFile(const std::string& name) {
  const std::string lower = Lower(name);
  return Contains(lower, ".jpg") || Contains(lower, ".bmp");
}

std::vector<FileEntry> ListEntries(const fs::path& folder, bool (*accept)(const std::string&),
                                   std::string (*caption)(const std::string&)) {
  std::vector<FileEntry> entries;
  for (const std::string& name : ListFiles(folder))
    if (accept(name)) entries.push_back({caption(name), folder / name});
  SortEntries(entries);
  return entries;
}

// Copies the file named on the command line into "Layouts". Copying a file onto itself (the
// argument already lies in "Layouts") would truncate it, so that case is left alone; a copy
// that fails leaves the folder as it was.
void CopyArgument(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (from.empty() || !fs::is_regular_file(from, ec)) return;
  if (fs::exists(to, ec) && fs::equivalent(from, to, ec)) return;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
}

// The last entry of a picture menu: a picture when there is one.
int LastEntry(const std::vector<FileEntry>& pictures) {
  return kMenuSeparatorEntry + static_cast<int>(pictures.size());
}

int LastIndexOf(const std::vector<FileEntry>& entries, std::string_view caption) {
  int found = -1;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].caption == caption) found = static_cast<int>(i);
  return found;
}

}  // namespace

std::vector<std::string> ResourceFiles::LayoutNames() const {
  std::vector<std::string> names;
  names.reserve(layouts.size());
  for (const LayoutEntry& layout : layouts) names.push_back(layout.name);
  return names;
}

ResourceFiles LoadFiles(const fs::path& programFolder, Options& options,
                        std::string_view menuLanguage, std::string_view commandArgument,
                        bool modActive) {
  // Work on a copy: when start-up has to stop, the caller's options stay as they were read.
  Options o = options;
  ResourceFiles files;

  // Music.
  const fs::path musics = programFolder / "Musics";
  for (const std::string& name : ListFiles(musics))
    if (IsMusicFile(name, modActive))
      files.musics.push_back({WithoutLastFour(name), musics / name});
  SortEntries(files.musics);
  if (files.musics.empty())
    throw MissingResourcesError(
        "No music piece was found in the folder \"Musics\" beside the "
        "program. The program cannot start.");
  const int musicCount = static_cast<int>(files.musics.size());
  if (o.MidiNumber == -1) {
    // The first "Endless" when a MIDI and a MOD piece share the name.
    for (int i = musicCount - 1; i >= 0; --i)
      if (files.musics[static_cast<std::size_t>(i)].caption == "Endless") o.MidiNumber = i + 1;
  }
  o.MidiNumber = std::max(1, std::min(o.MidiNumber, musicCount));
  files.musics[static_cast<std::size_t>(o.MidiNumber - 1)].checked = true;

  // Backgrounds.
  files.backgrounds = ListEntries(programFolder / "Backgrounds", IsPictureFile, WithoutLastFour);
  const int lastBackground = LastEntry(files.backgrounds);
  if (o.Background == -1) {
    const int seashore = LastIndexOf(files.backgrounds, "Seashore");
    if (seashore >= 0) o.Background = kBackgroundMenuFixedEntries + seashore;
  }
  if (o.Background < 0 || o.Background == kMenuSeparatorEntry || o.Background > lastBackground)
    o.Background = lastBackground;
  // Without any picture the last entry is the separator; the solid background is what is left.
  if (o.Background == kMenuSeparatorEntry) o.Background = kSolidBackgroundEntry;
  if (o.Background >= kBackgroundMenuFixedEntries)
    files.backgrounds[static_cast<std::size_t>(o.Background - kBackgroundMenuFixedEntries)]
        .checked = true;

  // Tilesets.
  files.tilesets = ListEntries(programFolder / "Tilesets", IsPictureFile, WithoutLastFour);
  const int lastTileset = LastEntry(files.tilesets);
  if (o.Tileset == -1) {
    const int ivory = LastIndexOf(files.tilesets, "Ivory");
    if (ivory >= 0) o.Tileset = kTilesetMenuFixedEntries + ivory;
  }
  if (o.Tileset < 0 || o.Tileset == kViewTilesetEntry || o.Tileset == kMenuSeparatorEntry ||
      o.Tileset > lastTileset)
    o.Tileset = lastTileset;
  // Without any picture only a tileset loaded from disk can be shown.
  if (o.Tileset == kMenuSeparatorEntry) o.Tileset = kLoadFromDiskEntry;
  if (o.Tileset >= kTilesetMenuFixedEntries)
    files.tilesets[static_cast<std::size_t>(o.Tileset - kTilesetMenuFixedEntries)].checked = true;

  // Languages: named up to the first dot of the file name (no dot, no name).
  files.languages = ListEntries(
      programFolder / "Languages", [](const std::string&) { return true; },
      [](const std::string& name) {
        const std::size_t dot = name.find('.');
        return dot == std::string::npos ? std::string() : name.substr(0, dot);
      });
  for (FileEntry& language : files.languages) language.checked = language.caption == menuLanguage;

  // Layouts. A ".lay" file named on the command line is copied in first, so it is listed.
  const fs::path layouts = programFolder / "Layouts";
  const fs::path argument =
      commandArgument.empty() ? fs::path() : fs::path(NormalizeSeparators(commandArgument));
  const std::string argumentName = argument.filename().string();
  const bool argumentIsLayout = Contains(commandArgument, ".lay");
  if (argumentIsLayout) CopyArgument(argument, layouts / argumentName);

  for (const std::string& name : ListFiles(layouts))
    if (EndsWith(name, ".lay"))
      files.layouts.push_back({WithoutLastFour(name), layouts / name, false});
  std::sort(files.layouts.begin(), files.layouts.end(), [](const auto& a, const auto& b) {
    const std::string la = Lower(a.name), lb = Lower(b.name);
    return la != lb ? la < lb : a.name < b.name;
  });
  const int layCount = static_cast<int>(files.layouts.size());
  auto positionOf = [&](std::string_view name) {
    for (int i = 0; i < layCount; ++i)
      if (files.layouts[static_cast<std::size_t>(i)].name == name) return i + 1;
    return 0;
  };

  // Shape files are numbered after the ".lay" layouts: a stored number may name one of them.
  int shapeCount = 0;
  for (const std::string& name : ListFiles(layouts))
    if (EndsWith(name, ".shp")) ++shapeCount;
  if (o.BoardNumber < 1 || (o.BoardNumber > layCount + shapeCount && o.BoardNumber < 1000)) {
    if (const int traditional = positionOf("Traditional"); traditional > 0)
      o.BoardNumber = traditional;
    o.BoardNumber = std::max(o.BoardNumber, 1);
  }
  if (argumentIsLayout)
    for (int i = 0; i < layCount; ++i)
      if (files.layouts[static_cast<std::size_t>(i)].name + ".lay" == argumentName)
        o.BoardNumber = i + 1;

  // The board number that names the layout: boardNumber in Solitaire, else the last layout.
  int& board = o.BoardNumber < 1000 ? o.BoardNumber : o.LastBoard;

  // Shape files follow the ".lay" layouts, sorted the same way so their numbers stay stable.
  std::vector<std::string> shapes;
  for (const std::string& name : ListFiles(layouts))
    if (EndsWith(name, ".shp")) shapes.push_back(name);
  std::sort(shapes.begin(), shapes.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    return la != lb ? la < lb : a < b;
  });
  for (const std::string& name : shapes) {
    files.layouts.push_back({name, layouts / name, true});
    if (!argumentName.empty() && name == argumentName)
      board = static_cast<int>(files.layouts.size());
  }

  const int layoutCount = static_cast<int>(files.layouts.size());
  if (layoutCount == 0)
    throw MissingResourcesError(
        "No layout was found in the folder \"Layouts\" beside the "
        "program. The program cannot start.");

  // Any argument (also a ".shp" layout or a saved game) is copied in for the next start.
  if (!argumentName.empty()) CopyArgument(argument, layouts / argumentName);

  // Choose the layout. The board number follows the layout actually chosen, so results are
  // never entered under a column that names no layout.
  int n = std::min(board, layoutCount);
  std::error_code ec;
  if (n >= 1) {
    fs::path chosen = layouts / files.layouts[static_cast<std::size_t>(n - 1)].name;
    if (fs::exists(fs::path(chosen) += ".lay", ec)) chosen += ".lay";
    if (fs::exists(fs::path(chosen) += ".shp", ec)) chosen += ".shp";
    if (fs::is_regular_file(chosen, ec)) {
      files.currentLayoutFile = chosen;
    } else {
      n = 0;
    }
  }
  if (n < 1) {
    n = 1;
    files.currentLayoutFile = files.layouts.front().file;
  }
  board = n;
  files.currentLayout = n;

  // Pictures loaded from disk that have gone since.
  if (!o.LastLoadedTileset.empty() && !fs::exists(NormalizeSeparators(o.LastLoadedTileset), ec))
    o.LastLoadedTileset.clear();
  if (!o.LastLoadedBackground.empty() &&
      !fs::exists(NormalizeSeparators(o.LastLoadedBackground), ec))
    o.LastLoadedBackground.clear();

  options = o;
  return files;
}

bool MoveLegacyTilesets(const fs::path& programFolder) {
  const fs::path tilesets = programFolder / "Tilesets";
  static constexpr const char* kLegacy[] = {"pai.bmp", "pai256.bmp", "darkpai.bmp", "bluepai.bmp"};
  std::error_code ec;
  for (const char* name : kLegacy)
    if (!fs::exists(tilesets / name, ec)) return false;
  const fs::path backup = tilesets / "Backup";
  if (!fs::is_directory(backup, ec)) {
    fs::create_directory(backup, ec);
    if (ec || !fs::is_directory(backup, ec)) return false;
  }
  for (const char* name : kLegacy) {
    // A file already in Backup is never replaced; the picture then stays where it is.
    if (fs::exists(backup / name, ec)) continue;
    fs::rename(tilesets / name, backup / name, ec);
  }
  return true;
}

}  // namespace vemori
