// "Save Game", "Load Game" and the quick save.
#include <algorithm>
#include <filesystem>

#include "settings/file_error.h"
#include "settings/text_file.h"
#include "shell/engine.h"
#include "games/solitaire/savegame.h"

namespace vemori {

using enum ScreenMode;

namespace {

bool ContainsVem(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name.find(".vem") != std::string::npos;
}

}  // namespace

void Engine::SaveGameClick(bool quick) {
  // Rivers and Slider saves arrive with those games.
  if (mode != smSolitaire) return;
  const std::filesystem::path folder = programFolder / "Savegame";
  std::filesystem::path target;
  if (quick) {
    target = QuickSavePath();
  } else {
    const auto chosen = host_.SaveFileDialog(Tr("Please choose a name for your saved game"),
                                             Tr("Vemori game files") + " (*.vem)|*.vem",
                                             folder.string());
    if (!chosen || chosen->empty()) return;
    std::string name = *chosen;
    if (!ContainsVem(name)) name += ".vem";
    target = name;
    if (std::filesystem::exists(target) &&
        !host_.AskYesNo(Tr("Please confirm"), Tr("This file already exists. Do you want to erase") +
                                                  " " + target.filename().string() + " ?"))
      return;
  }
  SavedBoard saved;
  saved.tilesLeft = board.tilesLeft;
  saved.tileCount = board.tileCount;
  saved.elapsedSeconds = clock.ElapsedSeconds;
  saved.penaltySeconds = clock.PenaltySeconds;
  for (int z = 1; z <= kLayers; ++z)
    for (int x = 1; x <= kColumns; ++x)
      for (int y = 1; y <= kRows; ++y) {
        const int v = board.cells.Get(x, y, z);
        saved.cells[SavedBoard::Index(x, y, z)] = static_cast<std::uint8_t>(v <= kMaxTiles ? v : 0);
      }
  if (board.tilesLeft < board.tileCount) {
    const int records = board.tileCount - board.tilesLeft + 1;
    for (int i = 0; i < records && i < static_cast<int>(play.History.size()); ++i) {
      const HistoryRecord& r = play.History[i];
      saved.history.push_back({r.tile, r.x, r.y, r.z});
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  std::string text = std::string(kSaveHeader) + "\r\n" + "Solitaire\r\n" +
                     Utf8ToLatin1(StoredLayoutPath(programFolder, layouts.currentPath)) + "\r\n" +
                     Scramble(FormatBoardData(saved)) + "\r\n";
  WriteFileAtomic(target, text);
  if (quick) opt.QuickSaved = true;
}

void Engine::LoadGameClick(bool quick) {
  std::filesystem::path file;
  if (quick) {
    file = QuickSavePath();
    if (!firstArgument.empty() && ContainsVem(firstArgument)) file = firstArgument;
    if (!std::filesystem::exists(file)) return;
  } else {
    const auto chosen = host_.OpenFileDialog(Tr("Please select the game to load"),
                                             Tr("Vemori game files") + " (*.vem)|*.vem",
                                             (programFolder / "Savegame").string());
    if (!chosen || chosen->empty()) return;
    file = *chosen;
  }
  const auto lines = SplitLines(ReadFileBytes(file));
  const std::string header = lines.empty() ? std::string() : lines[0];
  if (header != kSaveHeader) {
    host_.Message(Tr("This saved game is optimised for") + " " + Latin1ToUtf8(header));
    return;
  }
  const std::string kind = lines.size() > 1 ? lines[1] : std::string();
  if (kind == "Solitaire") {
    const std::string damaged = Tr("The saved game") + " " + file.filename().string() + " " +
                                Tr("is damaged.");
    const std::filesystem::path layoutPath =
        ResolveLayoutPath(programFolder, Latin1ToUtf8(lines.size() > 2 ? lines[2] : ""));
    if (!std::filesystem::is_regular_file(layoutPath)) {
      host_.Message(Tr("Can't load saved game. The specified layout (") + layoutPath.string() +
                    Tr(") isn't in your Layouts directory."));
      FullRedraw();
      host_.ShowPanelHOF();
      return;
    }
    // Everything is read and checked before the running game is touched.
    if (lines.size() < 4) throw FileError(damaged);
    const SavedBoard saved = ParseBoardData(Scramble(lines[3]), damaged);
    const LayFile lay = ReadLayFile(layoutPath);
    if (!IsKnownLayHeader(lay.header)) {
      host_.Message(Tr("You are trying to play a layout intended for use with") + " " +
                    Latin1ToUtf8(lay.header));
      return;
    }
    layouts.mask = lay.mask;
    layouts.title = lay.title;
    layouts.currentPath = layoutPath.string();
    BeginGame();

    board.tilesLeft = saved.tilesLeft;
    board.tileCount = saved.tileCount;
    clock.ElapsedSeconds = saved.elapsedSeconds;
    clock.PenaltySeconds = saved.penaltySeconds;
    clock.Resume(Now(), saved.elapsedSeconds);
    board.cells.Clear();
    board.tilePos = {};
    for (int z = 1; z <= kLayers; ++z)
      for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y) {
          const int v = saved.cells[SavedBoard::Index(x, y, z)];
          if (v) board.Place(v, {x, y, z});
        }
    for (std::size_t i = 0; i < saved.history.size() && i < play.History.size(); ++i) {
      const SavedRecord& r = saved.history[i];
      play.History[i] = {static_cast<std::uint8_t>(r.tile), r.x, r.y, r.z};
    }
  }
  FullRedraw();
  host_.ShowPanelHOF();
}

}  // namespace vemori
