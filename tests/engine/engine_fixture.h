// An engine over a temporary program folder with a recording host.
#pragma once

#include <gtest/gtest.h>

#include "recording_host.h"
#include "shell/engine.h"

namespace vemori::test {

class EngineTest : public ::testing::Test {
 public:
  EngineTest() : engine(host) {
    engine.programFolder = folder.path();
    engine.opt.AnimateTiles = false;
    engine.geo = {40, 56, 0, 0};
  }

  // A layer-1 grid of tiles two cells apart: `columns` x `rows` tiles, all side by side.
  static LayoutMask Grid(int columns, int rows, int layer = 1) {
    LayoutMask m;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) m.bits[LayoutMask::Index(layer, 2 * r, 2 * c)] = 1;
    return m;
  }

  // Registers a layout file with the given mask and makes it the current layout.
  void AddLayout(const std::string& name, const LayoutMask& mask, const std::string& title = "") {
    folder.Write("Layouts/" + name + ".lay", FormatLayFile(title.empty() ? name : title, mask));
    engine.layouts.names.push_back(name);
  }

  // Starts a Solitaire game on `mask` with a fixed seed.
  void Start(const LayoutMask& mask, int seed = 7, bool winnable = false) {
    engine.layouts.mask = mask;
    engine.layouts.currentPath = (folder.path() / "Layouts" / "Test.lay").string();
    engine.opt.SpecificGame = true;
    engine.opt.RandomSeed = seed;
    engine.opt.Winnable = winnable;
    engine.boardNumber = 1;
    engine.StartSolitaire();
  }

  // Clicks the middle of tile t's face.
  void Click(int t) {
    const CellPos p = engine.board.tilePos[t];
    const int x = CoordX(engine.geo, p.x - 1, p.z - 1) + engine.geo.tileWidth / 2;
    const int y = CoordY(engine.geo, p.y - 1, p.z - 1) + engine.geo.tileHeight / 2;
    engine.BoardMouseUp(MouseButton::Left, x, y);
  }

  // Two free tiles of one class, or {0, 0}.
  std::pair<int, int> FreePair() {
    engine.RecountMoves();
    const Board& b = engine.board;
    for (int i = 0; i + 1 < b.freeCount; ++i)
      if (MatchClass(b.freeList[i]) == MatchClass(b.freeList[i + 1]))
        return {b.freeList[i], b.freeList[i + 1]};
    return {0, 0};
  }

  TempFolder folder;
  RecordingHost host;
  Engine engine;
};

}  // namespace vemori::test
