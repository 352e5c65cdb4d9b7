// Choosing and reading layouts, and writing the editor's layouts.
#include <algorithm>

#include "settings/file_error.h"
#include "settings/text_file.h"
#include "shell/engine.h"

namespace vemori {

using enum ScreenMode;

namespace {

bool EndsWithShp(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ext = name.substr(name.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".shp";
}

// A mask the game can deal: some tiles, at most a full set, and pairs only.
void CheckPlayable(const LayoutMask& mask, const std::filesystem::path& path) {
  const int n = mask.TileCount();
  if (n == 0 || n > kMaxTiles || n % 2 != 0)
    throw FileError("The layout file " + path.filename().string() + " is damaged.");
}

}  // namespace

int Engine::LayoutIndex(const std::string& name) const {
  for (std::size_t i = 0; i < layouts.names.size(); ++i)
    if (layouts.names[i] == name) return static_cast<int>(i) + 1;
  return 0;
}

std::filesystem::path Engine::LayoutPath(const std::string& name) const {
  return programFolder / "Layouts" / (EndsWithShp(name) ? name : name + ".lay");
}

void Engine::LoadLayout(int index) {
  if (index < 1 || index > static_cast<int>(layouts.names.size())) return;
  const std::string& name = layouts.names[index - 1];
  // A layout that cannot be read leaves the current one chosen: its results and saves must not
  // go to the broken one while the old game goes on.
  const std::string oldPath = layouts.currentPath;
  const int oldBoard = boardNumber, oldChecked = layouts.checked;
  layouts.currentPath = LayoutPath(name).string();
  boardNumber = index;
  layouts.checked = index;
  try {
    if (EndsWithShp(name))
      RunShpLayout(layouts.currentPath);
    else
      RunLayout(layouts.currentPath);
  } catch (...) {
    layouts.currentPath = oldPath;
    boardNumber = oldBoard;
    layouts.checked = oldChecked;
    throw;
  }
}

void Engine::RunLayout(const std::filesystem::path& path) { RunLayoutAt(path, 0); }

void Engine::RunLayoutAt(const std::filesystem::path& path, int depth) {
  LayFile lay = ReadLayFile(path);
  if (!IsKnownLayHeader(lay.header)) {
    host_.Message(Tr("You are trying to play a layout intended for use with") + " " +
                  Latin1ToUtf8(lay.header) + "\n" +
                  Tr("Please upgrade to the latest version of Vemori to play it."));
    FallBackToTraditional(depth);
    return;
  }
  CheckPlayable(lay.mask, path);
  layouts.mask = lay.mask;
  StartLayoutGame(lay.title);
}

void Engine::FallBackToTraditional(int depth) {
  // The fallback is tried once: a broken "Traditional" must not send us round in circles.
  if (depth > 0) {
    throw FileError(Tr("The layout file") + " " + layouts.currentPath + " " +
                    Tr("cannot be played."));
  }
  const int traditional = LayoutIndex("Traditional");
  boardNumber = traditional > 0 ? traditional : 1;
  const std::string name = traditional > 0 ? "Traditional"
                           : layouts.names.empty() ? "Traditional"
                                                   : layouts.names[0];
  // Shape layouts keep their extension in the list.
  const std::filesystem::path path = LayoutPath(name);
  layouts.currentPath = path.string();
  if (EndsWithShp(name))
    RunShpLayout(path);
  else
    RunLayoutAt(path, depth + 1);
}

void Engine::RunShpLayout(const std::filesystem::path& path) {
  LayoutMask mask = ReadShpFile(path);
  CheckPlayable(mask, path);
  layouts.mask = mask;
  layouts.currentPath = path.string();
  StartLayoutGame(path.string());
}

void Engine::StartLayoutGame(const std::string& title) {
  layouts.title = title;
  hallNewBoard = hallNewRank = 0;
  if (startupPending) {
    ShowStatus(Tr("Welcome to Vemori !"));
    return;
  }
  ShowStatus(Tr("Layout") + " \u201C" + title + "\u201D " + Tr("selected."));
  StartSolitaire();
}

void Engine::SaveLayoutFile(const std::filesystem::path& target) {
  std::filesystem::path path = target;
  if (path.string().find(".lay") == std::string::npos) path += ".lay";
  WriteFileAtomic(path, FormatLayFile(layouts.title, layouts.mask));
  layouts.currentPath = path.string();
}

}  // namespace vemori
