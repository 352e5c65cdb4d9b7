// The layout editor: a Solitaire layout built or changed tile by tile on the board, shifted by
// half a tile, checked and saved as a ".lay" file, or tried at once. The layout mask is edited
// in place; the board cells and tile positions mirror it for display (every tile blank).
#pragma once

#include <string>

#include "board/board.h"
#include "shell/screen_mode.h"

namespace vemori {

class Engine;

// The editor's three counters: "Tiles", "Free Tiles" and "Needed".
struct EditorCounters {
  int tiles = 0;
  int freeTiles = 0;
  int needed = 0;
  bool operator==(const EditorCounters&) const = default;
};

enum class EditorSave { Save, SaveAs, TryIt };
enum class SaveOutcome { Refused, Cancelled, Saved };
enum class MoveDirection { Left, Right, Up, Down };

// "Create Layout" (an empty layout named "New Layout") and "Edit Layout" (the current one).
void OpenEditor(Engine& e, bool editCurrent);

// A mouse-up on the playing area in the editor: the left button adds a tile where the pointer
// shows a place, the right button removes the uncovered tile under it. Returns whether the
// layout changed.
bool EditorClick(Engine& e, MouseButton button, int px, int py);
bool AddEditorTile(Engine& e, int px, int py);
bool RemoveEditorTile(Engine& e, int px, int py);
// The same steps once the cell or the tile is known: a tile goes on `cell` unless its footprint
// overlaps another tile of that layer; tile `t` leaves unless a tile above overlaps it.
bool PlaceEditorTile(Engine& e, const CellPos& cell);
bool RemoveEditorTileNumber(Engine& e, int t);

// Shifts every tile half a tile; refused (false, nothing changes) when a tile would leave the
// columns 1..34 or rows 1..20 the editor places tiles in.
bool MoveLayout(Engine& e, MoveDirection d);

// Occupied cells that are free by the normal rule.
int CountFreeCells(const BoardCells& cells);
EditorCounters CountEditor(const Engine& e);

// "Save", "Save as..." and "Try it": checks the layout (a multiple of 4 tiles, at least two
// free), takes `title` as the layout's title and writes the file. Saved: the layout is in the
// layout list (added when new) and chosen; the editor is closed (screen mode smNone).
SaveOutcome SaveEditedLayout(Engine& e, EditorSave kind, const std::string& title);
// After a save: a new Solitaire game on the saved layout.
void PlaySavedLayout(Engine& e);
// "Exit": the edits are dropped and the layout chosen before is read again and played.
void ExitEditor(Engine& e);

// The title as it can stand on the second line of a ".lay" file: line breaks and other control
// characters become blanks, at most 50 characters.
std::string CleanLayoutTitle(const std::string& title);
// The file name a layout is saved under: the name chosen in the save dialog without its folder,
// characters that cannot stand in a file name, an INI section name or a list line replaced by
// "_", ending in ".lay".
std::string SafeLayoutFileName(const std::string& chosen);

inline constexpr int kTitleLength = 50;

}  // namespace vemori
