// Drives a Solitaire game of the engine after a fuzzed file was loaded: moves, Hint, Shuffle,
// Back, Restart, its own quick save and loading it again, with the board's invariants checked
// after every step. A broken invariant or a quick save that does not load again aborts.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "board_invariants.h"
#include "recording_host.h"
#include "scratch_folder.h"
#include "settings/file_error.h"
#include "shell/engine.h"

namespace vemori::fuzz {

[[noreturn]] inline void Fail(const char* step, const std::string& what) {
  std::fprintf(stderr, "fault after %s: %s\n", step, what.c_str());
  std::abort();
}

inline void Check(const Engine& e, const char* step) {
  const std::string faults = test::BoardFaults(e);
  if (!faults.empty()) Fail(step, faults);
}

// An engine over the scratch folder, without animations, the clock of its host standing still.
struct FuzzEngine {
  test::RecordingHost host;
  Engine engine{host};
  FuzzEngine() {
    engine.programFolder = ScratchFolder();
    engine.opt.AnimateTiles = false;
    engine.opt.SpecificGame = true;
    engine.opt.RandomSeed = 7;
    engine.geo = {40, 56, 0, 0};
  }
};

// The shipped file `name` of data/, for a folder the fuzzed files refer to.
inline std::string ShippedFile(const std::string& name) {
  std::ifstream in(std::string(VEMORI_DATA_DIR) + "/" + name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void ClickTile(Engine& e, int t) {
  const CellPos p = e.board.tilePos[t];
  e.BoardMouseUp(MouseButton::Left, CoordX(e.geo, p.x - 1, p.z - 1) + e.geo.tileWidth / 2,
                 CoordY(e.geo, p.y - 1, p.z - 1) + e.geo.tileHeight / 2);
}

// Takes off up to `pairs` free pairs; returns how many it took.
inline int TakePairs(Engine& e, int pairs) {
  int taken = 0;
  for (; taken < pairs; ++taken) {
    e.RecountMoves();
    const Board& b = e.board;
    int a = 0, c = 0;
    for (int i = 0; i + 1 < b.freeCount && !a; ++i)
      if (MatchClass(b.freeList[i]) == MatchClass(b.freeList[i + 1])) {
        a = b.freeList[i];
        c = b.freeList[i + 1];
      }
    if (!a) break;
    ClickTile(e, a);
    ClickTile(e, c);
    Check(e, "a move");
  }
  return taken;
}

// Saves the game quickly and loads it again: it must load, and give the same board.
inline void SaveAndLoadAgain(FuzzEngine& f, const char* step) {
  Engine& e = f.engine;
  const Board before = e.board;
  e.SaveGameClick(true);
  const std::size_t messages = f.host.messages.size() + f.host.errors.size();
  try {
    e.LoadGameClick(true);
  } catch (const FileError& error) {
    Fail(step, std::string("its own quick save is refused: ") + error.what());
  }
  if (f.host.messages.size() + f.host.errors.size() != messages)
    Fail(step, "its own quick save gives a message: " + f.host.messages.back());
  if (e.board.tilesLeft != before.tilesLeft || e.board.tileCount != before.tileCount ||
      e.board.tilePos != before.tilePos)
    Fail(step, "the quick save loads another board");
  Check(e, step);
}

// The steps played on a game that loaded; nothing when no Solitaire game is running.
inline void PlayAndCheck(FuzzEngine& f) {
  Engine& e = f.engine;
  Check(e, "loading");
  if (e.mode != ScreenMode::smSolitaire) return;
  SaveAndLoadAgain(f, "loading");
  TakePairs(e, 3);
  e.Hint();
  Check(e, "Hint");
  e.Back();
  Check(e, "Back");
  SaveAndLoadAgain(f, "Back");
  e.Shuffle();
  Check(e, "Shuffle");
  TakePairs(e, 2);
  SaveAndLoadAgain(f, "moves");
  e.Restart();
  Check(e, "Restart");
  if (e.board.tilesLeft != e.board.tileCount) Fail("Restart", "tiles are still off the board");
  SaveAndLoadAgain(f, "Restart");
}

// The body of the layout targets: the fuzzed file as the only layout of the Layout menu (named
// with its extension for shape layouts), chosen, dealt and played.
inline int FuzzLayout(const std::string& menuName, const std::string& fileName, const std::uint8_t* data,
                      std::size_t size) {
  WriteScratch("Layouts/" + fileName, {reinterpret_cast<const char*>(data), size});
  FuzzEngine f;
  f.engine.layouts.names = {menuName};
  f.engine.opt.Winnable = size % 2 == 0;
  try {
    f.engine.LoadLayout(1);
  } catch (const FileError&) {
  }
  PlayAndCheck(f);
  return 0;
}

}  // namespace vemori::fuzz
