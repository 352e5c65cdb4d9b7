// Drives the game of the engine after a fuzzed file was loaded (Solitaire, Rivers or Slider):
// moves, Hint, Shuffle, Back, Restart where the game has them, its own quick save and loading it
// again, with the game's invariants checked after every step. A broken invariant or a quick save
// that does not load again aborts.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "board_invariants.h"
#include "games/rivers/paths.h"
#include "games/slider/slider_game.h"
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
  // A cleared board waiting for its end is not saved (the quick save stays the earlier one).
  if (const Game* game = e.CurrentGame(); game && game->Finished(e)) return;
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

// Takes off up to `pairs` Rivers pairs that can be joined; returns how many it took.
inline int TakeRiverPairs(Engine& e, int pairs) {
  int taken = 0;
  for (; taken < pairs; ++taken) {
    int a = 0, c = 0;
    if (!NthRiverMove(e.board, 0, a, c)) break;
    ClickTile(e, a);
    ClickTile(e, c);
    Check(e, "a Rivers move");
    if (e.mode != ScreenMode::smRivers) break;  // the last pair ends the game
  }
  return taken;
}

// What is wrong with a Slider game, or an empty text.
inline std::string SliderFaults(const Engine& e) {
  const SliderState& s = e.slider;
  for (std::uint8_t kind : s.field.cells)
    if (kind > kSliderJoker) return "a cell holds kind " + std::to_string(kind);
  for (std::uint8_t next : s.next)
    if (next > kSliderJoker - 1) return "a next piece of kind " + std::to_string(next + 1);
  if (!s.picked.IsNone() && (!InSliderField(s.picked.col, s.picked.row) || s.field.At(s.picked) == 0))
    return "the picked cell holds no piece";
  if (e.clock.elapsedSeconds < 0) return "a negative score";
  if (e.mode == ScreenMode::smSlider && e.board.tilesLeft != s.field.Pieces())
    return "the count of pieces disagrees with the field";
  return {};
}

inline void CheckSlider(const Engine& e, const char* step) {
  const std::string faults = SliderFaults(e);
  if (!faults.empty()) Fail(step, faults);
}

inline void SliderClick(Engine& e, SliderCell c) {
  SliderMouseUp(e, MouseButton::Left, 32 * c.col, 32 * c.row - 3);
}

// Picks the first piece and sends it to the `nth` empty cell (counted round); the path search
// decides whether it can go.
inline void SliderMove(Engine& e, int nth) {
  const SliderField& field = e.slider.field;
  SliderCell from;
  std::vector<SliderCell> empty;
  for (int col = 1; col <= kSliderSize; ++col)
    for (int row = 1; row <= kSliderSize; ++row) {
      if (field.At(col, row) == 0) empty.push_back({col, row});
      else if (from.IsNone()) from = {col, row};
    }
  if (from.IsNone() || empty.empty()) return;
  SliderClick(e, from);
  SliderClick(e, empty[static_cast<std::size_t>(nth) % empty.size()]);
}

inline void SaveAndLoadSliderAgain(FuzzEngine& f, const char* step) {
  Engine& e = f.engine;
  if (e.mode != ScreenMode::smSlider) return;
  const SliderState before = e.slider;
  const int score = e.clock.elapsedSeconds;
  e.SaveGameClick(true);
  try {
    e.LoadGameClick(true);
  } catch (const FileError& error) {
    Fail(step, std::string("its own quick save is refused: ") + error.what());
  }
  if (e.mode != ScreenMode::smSlider || !(e.slider.field == before.field) ||
      e.slider.next != before.next || e.clock.elapsedSeconds != std::min(score, 9999))
    Fail(step, "the quick save loads another game");
  CheckSlider(e, step);
}

inline void PlaySlider(FuzzEngine& f) {
  Engine& e = f.engine;
  SaveAndLoadSliderAgain(f, "loading");
  for (int move = 0; move < 4 && e.mode == ScreenMode::smSlider; ++move) {
    SliderMove(e, move * 7);
    CheckSlider(e, "a Slider move");
    if (move == 1) {
      e.Back();
      CheckSlider(e, "Back");
      SaveAndLoadSliderAgain(f, "Back");
    }
  }
  SaveAndLoadSliderAgain(f, "moves");
}

// The steps played on a tile-board game (Solitaire, Rivers): `take` takes off pairs that can go.
inline void PlayTileBoard(FuzzEngine& f, int (*take)(Engine&, int)) {
  Engine& e = f.engine;
  const ScreenMode playing = e.mode;
  SaveAndLoadAgain(f, "loading");
  take(e, 3);
  e.Hint();
  Check(e, "Hint");
  e.Back();
  Check(e, "Back");
  SaveAndLoadAgain(f, "Back");
  e.Shuffle();
  Check(e, "Shuffle");
  take(e, 2);
  if (e.mode != playing) return;  // the last pair ended the game
  SaveAndLoadAgain(f, "moves");
  e.Restart();
  Check(e, "Restart");
  if (e.board.tilesLeft != e.board.tileCount) Fail("Restart", "tiles are still off the board");
  SaveAndLoadAgain(f, "Restart");
}

// The steps played on a game that loaded; nothing when no game is running.
inline void PlayAndCheck(FuzzEngine& f) {
  Engine& e = f.engine;
  // A Slider game keeps no tile board (also when the loaded field was empty and it ended at once).
  if (GameOfBoard(e.boardNumber) == GameOfMode(ScreenMode::smSlider)) {
    CheckSlider(e, "loading");
    return PlaySlider(f);
  }
  Check(e, "loading");
  if (e.mode == ScreenMode::smRivers) return PlayTileBoard(f, TakeRiverPairs);
  if (e.mode == ScreenMode::smSolitaire) PlayTileBoard(f, TakePairs);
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
