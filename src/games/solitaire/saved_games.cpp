// "Save Game", "Load Game" and the quick save.
#include <algorithm>
#include <filesystem>

#include "settings/file_error.h"
#include "settings/text_file.h"
#include "shell/engine.h"
#include "board/savegame.h"
#include "games/solitaire/solitaire_game.h"

namespace vemori {

using enum ScreenMode;

namespace {

// Lower-cases a copy of the name, which is taken by value, and looks for ".vem" anywhere in it,
// not only at the end. So "Game.VEM" and "a.vem.old" both count, and no extension is added to
// either.
bool ContainsVem(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name.find(".vem") != std::string::npos;
}

}  // namespace

// With `quick` the file is QuickSavePath() and no question is asked; otherwise the player picks a
// file. Nothing is written when there is no current game, the current commands have no save, the
// game has no saveKind, or its board is cleared.
void Engine::SaveGameClick(bool quick) {
  const Game* game = CurrentGame();
  if (!game || !commands.saveGame || !game->Info().saveKind) return;
  // A cleared board is no game to go on with: it ends on the next tick, and a save of it would
  // end it again, with a new Hall of Fame entry, every time it is loaded.
  if (game->Finished(*this)) return;
  const std::filesystem::path folder = programFolder / "Savegame";
  std::filesystem::path target;
  if (quick) {
    target = QuickSavePath();
  } else {
    const auto chosen = host_.SaveFileDialog(Tr("Please choose a name for your saved game"),
                                             Tr("Vemori game files") + " (*.vem)|*.vem",
                                             folder.string());
    // A cancelled dialog or an empty name saves nothing.
    if (!chosen || chosen->empty()) return;
    std::string name = *chosen;
    // For example, "mygame" becomes "mygame.vem", while "MyGame.VEM" is kept as typed.
    if (!ContainsVem(name)) name += ".vem";
    target = name;
    // Only a save chosen in the dialog asks before replacing a file; a quick save always
    // overwrites its file.
    if (std::filesystem::exists(target) &&
        !host_.AskYesNo(Tr("Please confirm"), Tr("This file already exists. Do you want to erase") +
                                                  " " + target.filename().string() + " ?"))
      return;
  }
  WriteSavedGame(*game, target);
  if (quick) opt.QuickSaved = true;
}

void Engine::WriteSavedGame(const Game& game, const std::filesystem::path& target) {
  std::string text = std::string(kSaveHeader) + "\r\n" + game.Info().saveKind + "\r\n";
  for (const std::string& line : game.WriteSave(*this)) text += line + "\r\n";
  std::error_code ec;
  // A failure to create the folder is ignored here, because the error code is never read.
  std::filesystem::create_directories(target.parent_path(), ec);
  WriteFileAtomic(target, text);
}

void Engine::QuickSaveAtClose() {
  // A paused or inactive game is saved as it was when it stopped.
  ScreenMode playing = mode;
  // Inactive is unwound before paused. A game that was paused and then deactivated has
  // modeBeforeDeactivate == smPaused, so the second test then reaches the mode that was really
  // being played.
  if (playing == smInactive) playing = modeBeforeDeactivate;
  if (playing == smPaused) playing = modeBeforePause;
  const Game* game = GameOfMode(playing);
  if (!game || !game->Info().saveKind) return;
  // The command set is taken from the mode being played, not from the current commands. For
  // example, smTwoPlayers offers no saveGame, so a two-player game is never quick saved at close.
  const CommandSet* commands = game->Info().CommandsIn(playing);
  if (!commands || !commands->saveGame || game->Finished(*this)) return;
  WriteSavedGame(*game, QuickSavePath());
  opt.QuickSaved = true;
}

void Engine::LoadGameClick(bool quick) {
  std::filesystem::path file;
  if (quick) {
    file = QuickSavePath();
    // A .vem file given as the first argument takes the place of the quick save file.
    if (!firstArgument.empty() && ContainsVem(firstArgument)) file = firstArgument;
    std::error_code ec;
    // With the error code, a path that cannot be checked counts as missing, and the quick load
    // quietly does nothing.
    if (!std::filesystem::exists(file, ec)) return;
  } else {
    const auto chosen = host_.OpenFileDialog(Tr("Please select the game to load"),
                                             Tr("Vemori game files") + " (*.vem)|*.vem",
                                             (programFolder / "Savegame").string());
    if (!chosen || chosen->empty()) return;
    file = *chosen;
  }
  const auto lines = SplitLines(ReadFileBytes(file, kMaxLayoutOrSaveBytes));
  const std::string header = lines.empty() ? std::string() : lines[0];
  // An empty file gives an empty header, which fails this test and is shown in the message as it
  // stands.
  if (header != kSaveHeader) {
    host_.Message(Tr("This saved game is optimised for") + " " + Latin1ToUtf8(header));
    return;
  }
  const std::string kind = lines.size() > 1 ? lines[1] : std::string();
  for (const Game* game : AllGames()) {
    const char* gameKind = game->Info().saveKind;
    if (!gameKind || kind != gameKind) continue;
    // The game reads and checks everything before it touches the running game.
    game->ReadSave(*this, std::vector<std::string>(lines.begin() + 2, lines.end()), file);
    break;
  }
  // This runs after ReadSave has returned, including when it stopped early with a message. It is
  // skipped when ReadSave throws FileError, because the exception leaves this method.
  FullRedraw();
  host_.ShowHallPanel();
}

SavedBoard CaptureBoard(const Engine& e) {
  const Board& board = e.board;
  SavedBoard saved;
  saved.tilesLeft = board.tilesLeft;
  saved.tileCount = board.tileCount;
  saved.elapsedSeconds = e.clock.elapsedSeconds;
  saved.penaltySeconds = e.clock.penaltySeconds;
  for (int z = 1; z <= kLayers; ++z)
    for (int x = 1; x <= kColumns; ++x)
      for (int y = 1; y <= kRows; ++y) {
        const int v = board.cells.Get(x, y, z);
        // Any cell value above kMaxTiles is stored as 0, so it comes back as an empty cell.
        saved.cells[SavedBoard::Index(x, y, z)] = static_cast<std::uint8_t>(v <= kMaxTiles ? v : 0);
      }
  if (board.tilesLeft < board.tileCount) {
    // For example, with tileCount 144 and tilesLeft 140, five records are kept, never more than
    // the history holds. An untouched board keeps no history.
    const int records = board.tileCount - board.tilesLeft + 1;
    for (int i = 0; i < records && i < static_cast<int>(e.play.history.size()); ++i) {
      const HistoryRecord& r = e.play.history[i];
      saved.history.push_back({r.tile, r.x, r.y, r.z});
    }
  }
  return saved;
}

std::vector<std::string> SolitaireGame::WriteSave(const Engine& e) const {
  const SavedBoard saved = CaptureBoard(e);
  // The two lines come in the order ReadSave expects: the stored layout path as Latin-1, then the
  // scrambled board data.
  return {Utf8ToLatin1(StoredLayoutPath(e.programFolder, e.layouts.currentPath)),
          Scramble(FormatBoardData(saved))};
}

void SolitaireGame::ReadSave(Engine& e, const std::vector<std::string>& lines,
                             const std::filesystem::path& file) const {
  const std::string damaged =
      e.Tr("The saved game") + " " + file.filename().string() + " " + e.Tr("is damaged.");
  const std::filesystem::path layoutPath =
      ResolveLayoutPath(e.programFolder, Latin1ToUtf8(!lines.empty() ? lines[0] : ""));
  std::error_code ec;  // a name the file system refuses (too long) is a missing layout
  if (!std::filesystem::is_regular_file(layoutPath, ec)) {
    e.host().Message(e.Tr("Can't load saved game. The specified layout (") + layoutPath.string() +
                     e.Tr(") isn't in your Layouts directory."));
    return;
  }
  // Nothing has been changed yet, and LoadGameClick does not catch the FileError.
  if (lines.size() < 2) throw FileError(damaged);
  const SavedBoard saved = ParseBoardData(Scramble(lines[1]), damaged);
  // The layout is read with the reader of its kind; a shape file's title is its path.
  std::string ext = layoutPath.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  LayFile lay;
  if (ext == ".shp") {
    lay.header = kLayHeader144;
    lay.mask = ReadShpFile(layoutPath);
    lay.title = layoutPath.string();
  } else {
    lay = ReadLayFile(layoutPath);
  }
  // Up to here only files have been read, so a rejected layout leaves the running game as it was.
  if (!IsKnownLayHeader(lay.header)) {
    e.host().Message(e.Tr("You are trying to play a layout intended for use with") + " " +
                     Latin1ToUtf8(lay.header));
    return;
  }
  // The layout's own steps first (its title, the Hall of Fame mark, the status text and, out
  // of start-up, a game), then the game that takes the saved board.
  e.layouts.mask = lay.mask;
  e.layouts.currentPath = layoutPath.string();
  e.StartLayoutGame(lay.title);
  // If StartSolitaire finds no tiles to deal it returns early, but the saved board is still
  // restored below.
  e.StartSolitaire();

  RestoreBoard(e, saved);
}

void RestoreBoard(Engine& e, const SavedBoard& saved) {
  Board& board = e.board;
  board.tilesLeft = saved.tilesLeft;
  board.tileCount = saved.tileCount;
  e.clock.elapsedSeconds = saved.elapsedSeconds;
  e.clock.penaltySeconds = saved.penaltySeconds;
  // The clock is resumed from the saved elapsed time, so play continues from where the save left
  // it.
  e.clock.Resume(e.Now(), saved.elapsedSeconds);
  board.cells.Clear();
  board.tilePos = {};
  for (int z = 1; z <= kLayers; ++z)
    for (int x = 1; x <= kColumns; ++x)
      for (int y = 1; y <= kRows; ++y) {
        const int v = saved.cells[SavedBoard::Index(x, y, z)];
        // The board and tilePos are cleared first, so only the saved nonzero cells end up on the
        // board.
        if (v) board.Place(v, {x, y, z});
      }
  // Saved records overwrite the first entries of the history, as many as both lists hold. Any
  // later entries are left as they were.
  for (std::size_t i = 0; i < saved.history.size() && i < e.play.history.size(); ++i) {
    const SavedRecord& r = saved.history[i];
    e.play.history[i] = {static_cast<std::uint8_t>(r.tile), r.x, r.y, r.z};
  }
}

}  // namespace vemori
