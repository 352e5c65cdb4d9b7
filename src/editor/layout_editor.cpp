// The layout editor's rules: placing, removing and moving tiles, the counters, saving and
// leaving.
#include "editor/layout_editor.h"

#include <algorithm>
#include <cctype>

#include "settings/file_error.h"
#include "settings/text_file.h"
#include "shell/engine.h"

namespace vemori {

using enum ScreenMode;

namespace {

bool FootprintOccupied(const BoardCells& cells, int x, int y, int z) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (cells.Get(x + dx, y + dy, z) != 0) return true;
  return false;
}

bool EndsWithLay(const std::string& s) {
  if (s.size() < 4) return false;
  std::string ext = s.substr(s.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".lay";
}

// Board cells and tile positions from the mask: tiles 1..n in mask order.
void MirrorMask(Engine& e) {
  Board& b = e.board;
  b.cells.Clear();
  b.tilePos = {};
  int t = 0;
  for (int layer = 1; layer <= kLayers; ++layer)
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column)
        if (e.layouts.mask.bits[LayoutMask::Index(layer, row, column)] && t < kMaxTiles)
          b.Place(++t, {column + 1, row + 1, layer});
  b.tilesLeft = t;
  b.tileCount = kMaxTiles;
}

}  // namespace

void OpenEditor(Engine& e, bool editCurrent) {
  EditorState& ed = e.editor;
  ed.maskBefore = e.layouts.mask;
  ed.titleBefore = e.layouts.title;
  ed.pathBefore = e.layouts.currentPath;
  e.ResetGameState();
  e.SetMode(smEditor);
  if (!editCurrent) e.layouts.mask = {};
  ed.tilesToPlace = kMaxTiles - std::min(kMaxTiles, e.layouts.mask.TileCount());
  // "Save" writes over the layout's own file, which must be a ".lay" one: a shape layout is
  // saved under a new name.
  ed.canSaveInPlace = editCurrent && EndsWithLay(e.layouts.currentPath);
  if (!editCurrent) e.layouts.title = e.Tr("New Layout");
  e.ShowStatus("      ");
  MirrorMask(e);
  e.SetCounters({});
  e.host().PlaceBoard();
  e.FullRedraw();
}

bool EditorClick(Engine& e, MouseButton button, int px, int py) {
  if (e.mode != smEditor) return false;
  if (button == MouseButton::Left) return AddEditorTile(e, px, py);
  if (button == MouseButton::Right) return RemoveEditorTile(e, px, py);
  return false;
}

bool AddEditorTile(Engine& e, int px, int py) {
  return PlaceEditorTile(e, WhatAdd(e.board, e.geo, px, py));
}

bool PlaceEditorTile(Engine& e, const CellPos& p) {
  EditorState& ed = e.editor;
  if (ed.tilesToPlace <= 0) return false;
  if (p.x < 1 || p.y < 1 || p.z < 1 || !BoardCells::InBox(p.x, p.y, p.z)) return false;
  // Footprints may touch but never overlap, and a tile above the first layer rests on one.
  if (FootprintOccupied(e.board.cells, p.x, p.y, p.z)) return false;
  if (p.z > 1 && !FootprintOccupied(e.board.cells, p.x, p.y, p.z - 1)) return false;
  int t = 1;
  while (t <= kMaxTiles && !e.board.tilePos[t].IsNone()) ++t;
  if (t > kMaxTiles) return false;
  e.board.Place(t, p);
  e.layouts.mask.bits[LayoutMask::Index(p.z, p.y - 1, p.x - 1)] = 1;
  --ed.tilesToPlace;
  ++e.board.tilesLeft;
  e.FullRedraw();
  return true;
}

bool RemoveEditorTile(Engine& e, int px, int py) {
  return RemoveEditorTileNumber(e, WhatTileThere(e.board, e.geo, px, py));
}

bool RemoveEditorTileNumber(Engine& e, int t) {
  EditorState& ed = e.editor;
  if (ed.tilesToPlace >= kMaxTiles || !e.board.OnBoard(t)) return false;
  const CellPos p = e.board.tilePos[t];
  // Covered tiles cannot be removed.
  if (p.z < kLayers && FootprintOccupied(e.board.cells, p.x, p.y, p.z + 1)) return false;
  e.layouts.mask.bits[LayoutMask::Index(p.z, p.y - 1, p.x - 1)] = 0;
  e.board.Remove(t);
  ++ed.tilesToPlace;
  --e.board.tilesLeft;
  e.FullRedraw();
  return true;
}

bool MoveLayout(Engine& e, MoveDirection d) {
  Board& b = e.board;
  int dx = 0, dy = 0;
  switch (d) {
    case MoveDirection::Left: dx = -1; break;
    case MoveDirection::Right: dx = 1; break;
    case MoveDirection::Up: dy = -1; break;
    case MoveDirection::Down: dy = 1; break;
  }
  for (int t = 1; t <= kMaxTiles; ++t) {
    const CellPos& p = b.tilePos[t];
    if (p.IsNone()) continue;
    // A tile anchored in the last column or row but one still fits, but a move would push its
    // footprint beyond the box.
    if ((d == MoveDirection::Left && p.x == 1) || (d == MoveDirection::Right && p.x >= kColumns - 1) ||
        (d == MoveDirection::Up && p.y == 1) || (d == MoveDirection::Down && p.y >= kRows - 1))
      return false;
  }
  b.cells.Clear();
  e.layouts.mask = {};
  for (int t = 1; t <= kMaxTiles; ++t) {
    CellPos& p = b.tilePos[t];
    if (p.IsNone()) continue;
    p.x += dx;
    p.y += dy;
    b.cells.Set(p, static_cast<std::uint8_t>(t));
    e.layouts.mask.bits[LayoutMask::Index(p.z, p.y - 1, p.x - 1)] = 1;
  }
  e.FullRedraw();
  return true;
}

int CountFreeCells(const BoardCells& cells) {
  int n = 0;
  for (int z = 1; z <= kLayers; ++z)
    for (int y = 1; y <= kRows; ++y)
      for (int x = 1; x <= kColumns; ++x)
        if (cells.Get(x, y, z) != 0 && IsCellFree(cells, x, y, z)) ++n;
  return n;
}

EditorCounters CountEditor(const Engine& e) {
  EditorCounters c;
  c.tiles = kMaxTiles - e.editor.tilesToPlace;
  c.freeTiles = CountFreeCells(e.board.cells);
  c.needed = (4 - c.tiles % 4) % 4;
  return c;
}

std::string CleanLayoutTitle(const std::string& title) {
  std::string out;
  int characters = 0;
  for (std::size_t i = 0; i < title.size(); ++i) {
    const auto c = static_cast<unsigned char>(title[i]);
    const bool starts = (c & 0xC0) != 0x80;  // the first byte of a UTF-8 character
    if (starts && ++characters > kTitleLength) break;
    out += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
  }
  return out;
}

std::string SafeLayoutFileName(const std::string& chosen) {
  std::string name = NormalizeSeparators(chosen);
  if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  if (EndsWithLay(name)) name.resize(name.size() - 4);
  for (char& ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    // Separators and wildcards of file names; brackets, "=" and ";" of the Hall of Fame file's
    // section names.
    if (c < 0x20 || c == 0x7F || std::string_view("\\/:*?\"<>|[]=;").find(ch) != std::string_view::npos)
      ch = '_';
  }
  // Blanks and dots around the name would hide it or make it differ from its menu caption.
  const auto first = name.find_first_not_of(" .");
  name = first == std::string::npos ? std::string() : name.substr(first);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty()) name = "New Layout";
  return name + ".lay";
}

namespace {

// The file a layout is saved to: asks for a name when there is none yet. Returns false when
// the player cancelled.
bool ChooseLayoutFile(Engine& e, std::string& path) {
  const std::filesystem::path folder = e.programFolder / "Layouts";
  if (path.empty()) {
    const std::optional<std::string> chosen =
        e.host().SaveFileDialog(e.Tr("Please choose a name for your layout file"),
                                e.Tr("LAY Layout files") + " (*.lay)|*.lay", folder.string());
    if (!chosen) return false;
    // Layouts are found in their folder only: the file goes there whatever folder was chosen.
    path = (folder / SafeLayoutFileName(*chosen)).string();
    std::error_code ec;
    if (std::filesystem::exists(path, ec) &&
        !e.host().AskYesNo(e.Tr("Please confirm"),
                           e.Tr("This file already exists. Do you want to erase") + " " + path +
                               e.Tr(" ?")))
      return false;
  }
  if (path == "Temporary") {
    path = (folder / "Temporary").string();
    e.host().Message(e.Tr("Layout saved as ") + "\"Temporary.lay\"" + e.Tr(". Click on ") + "\"" +
                     e.Tr("Edit layout") + "\"" +
                     e.Tr(" to call the layout editor and save it under a definitive name."));
  }
  if (!EndsWithLay(path)) path += ".lay";
  return true;
}

}  // namespace

SaveOutcome SaveEditedLayout(Engine& e, EditorSave kind, const std::string& title) {
  if (e.mode != smEditor) return SaveOutcome::Refused;
  const int tiles = e.layouts.mask.TileCount();
  if (tiles % 4 != 0) {
    e.host().Message(e.Tr("You haven't finished building the layout yet ! The ") + "\"" +
                     e.Tr("Tiles left") + "\"" + e.Tr(" indicator must be a multiple of 4..."));
    return SaveOutcome::Refused;
  }
  if (CountFreeCells(e.board.cells) <= 1) {
    e.host().Message(e.Tr("This layout is not playable ! Please make more free moves..."));
    return SaveOutcome::Refused;
  }
  e.layouts.title = CleanLayoutTitle(title);
  std::string path = kind == EditorSave::SaveAs                             ? std::string()
                     : kind == EditorSave::TryIt                            ? std::string("Temporary")
                     : e.editor.canSaveInPlace ? e.layouts.currentPath : std::string();
  if (!ChooseLayoutFile(e, path)) return SaveOutcome::Cancelled;
  WriteFileAtomic(path, FormatLayFile(e.layouts.title, e.layouts.mask));
  e.layouts.currentPath = path;
  e.SetMode(smNone);
  const std::string file = std::filesystem::path(path).filename().string();
  const std::string name = file.substr(0, file.size() - 4);
  int index = e.LayoutIndex(name);
  if (index == 0) {
    e.layouts.names.push_back(name);
    index = static_cast<int>(e.layouts.names.size());
  }
  e.boardNumber = index;
  e.layouts.checked = index;
  return SaveOutcome::Saved;
}

void PlaySavedLayout(Engine& e) { e.StartLayoutGame(e.layouts.title); }

void ExitEditor(Engine& e) {
  if (e.mode != smEditor) return;
  const EditorState& ed = e.editor;
  // The edits are dropped, also when the layout cannot be read again.
  e.layouts.mask = ed.maskBefore;
  e.layouts.title = ed.titleBefore;
  e.layouts.currentPath = ed.pathBefore;
  const int count = static_cast<int>(e.layouts.names.size());
  // After another game the board number names that game's level: the layout chosen in the
  // menu is the previous layout.
  if (e.boardNumber >= 1000) e.boardNumber = e.layouts.checked > 0 ? e.layouts.checked : e.lastBoard;
  if (e.boardNumber > count) e.boardNumber = count;
  std::error_code ec;
  if (e.boardNumber <= 0 ||
      !std::filesystem::exists(e.LayoutPath(e.layouts.names[e.boardNumber - 1]), ec))
    e.boardNumber = 1;
  e.layouts.checked = e.boardNumber;
  e.SetMode(smSolitaire);
  try {
    e.LoadLayout(e.boardNumber);
  } catch (...) {
    e.layouts.mask = ed.maskBefore;
    e.layouts.title = ed.titleBefore;
    e.Stop();
    throw;
  }
  if (count == 0) e.Stop();
}

}  // namespace vemori
