// Tile faces, the free-tile rules, move counting and the hit tests.
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/tiles.h"

namespace vemori {
namespace {

TEST(Tiles, FacesAndMatchClasses) {
  struct Case { int tile, face; };
  for (Case c : {Case{1, 1}, {4, 1}, {5, 2}, {108, 27}, {109, 28}, {112, 31}, {113, 32},
                 {116, 35}, {117, 36}, {120, 36}, {128, 38}, {129, 39}, {144, 42}, {0, 0}, {145, 0}})
    EXPECT_EQ(FaceOf(c.tile), c.face) << "tile " << c.tile;
  struct Pair { int a, b; bool match; };
  for (Pair p : {Pair{109, 112, true}, {112, 113, false}, {113, 116, true}, {1, 4, true},
                 {4, 5, false}, {117, 120, true}, {140, 141, false}})
    EXPECT_EQ(MatchClass(p.a) == MatchClass(p.b), p.match) << p.a << " vs " << p.b;
}

struct Placed { int tile; CellPos pos; };

Board MakeBoard(std::initializer_list<Placed> tiles) {
  Board b;
  for (const Placed& p : tiles) {
    b.Place(p.tile, p.pos);
    b.tileCount = std::max(b.tileCount, p.tile);
  }
  b.tilesLeft = static_cast<int>(tiles.size());
  return b;
}

TEST(FreeRule, NeighboursAndCovers) {
  // Tile 1 at (10, 10, z); the other tile names the neighbour under test.
  struct Case {
    const char* what;
    CellPos self, other;
    bool free, freeVertical;
  };
  const Case cases[] = {
      {"alone", {10, 10, 1}, {30, 2, 1}, true, true},
      {"left neighbour half a tile lower", {10, 10, 1}, {8, 11, 1}, true, true},
      {"both sides, upper half and lower half", {10, 10, 1}, {8, 9, 1}, true, true},
      {"tile above overlapping by half", {10, 10, 1}, {11, 11, 2}, false, false},
      {"tile above two cells away", {10, 10, 1}, {12, 10, 2}, true, true},
      {"layer 4 covered by (x+1, y-1) on layer 5", {10, 10, 4}, {11, 9, 5}, false, false},
      {"top neighbour blocks only the vertical rule's top", {10, 10, 1}, {10, 8, 1}, true, true},
  };
  for (const Case& c : cases) {
    Board b = MakeBoard({{1, c.self}, {5, c.other}});
    EXPECT_EQ(IsFreeSideways(b, 1), c.free) << c.what;
    EXPECT_EQ(IsFreeVertical(b, 1), c.freeVertical) << c.what;
  }
}

TEST(FreeRule, BoxedInOnBothSides) {
  // Left neighbour shifted half a tile down and right neighbour half a tile up: blocked; the
  // vertical rule only looks above and below.
  Board b = MakeBoard({{1, {10, 10, 1}}, {5, {8, 11, 1}}, {9, {12, 9, 1}}});
  EXPECT_FALSE(IsFreeSideways(b, 1));
  EXPECT_TRUE(IsFreeVertical(b, 1));
  // Closed above and below as well: the vertical rule blocks it too.
  b.Place(13, {10, 8, 1});
  b.Place(17, {9, 12, 1});
  EXPECT_FALSE(IsFreeVertical(b, 1));
  // On layer 5 nothing lies above: one open side is enough.
  Board top = MakeBoard({{1, {10, 10, 5}}, {5, {8, 10, 5}}});
  EXPECT_TRUE(IsFreeSideways(top, 1));
  EXPECT_TRUE(IsCellFree(top.cells, 10, 10, 5));
  EXPECT_FALSE(IsCellFree(top.cells, 0, 10, 5));
}

TEST(FreeRule, RemovedTileIsNeverFreeNorCounted) {
  Board b = MakeBoard({{1, {2, 2, 1}}, {2, {20, 2, 1}}});
  b.Remove(2);
  EXPECT_FALSE(IsFreeSideways(b, 2));
  CountFreeSolitaire(b, false);
  EXPECT_EQ(b.freeCount, 1);
  EXPECT_EQ(b.movesLeft, 0);
}

TEST(FreeRule, MovesCountAdjacentPairsOfFreeTiles) {
  struct Case { std::vector<int> tiles; int moves; };
  const Case cases[] = {
      {{1, 2}, 1},          // two of a class
      {{1, 2, 3}, 2},       // three of a class
      {{1, 2, 3, 4}, 3},    // four of a class: three moves, not six pairs
      {{1, 5}, 0},          // different classes
      {{109, 112, 113}, 1}, // two flowers and a season
  };
  for (const Case& c : cases) {
    Board b;
    int x = 2;
    for (int t : c.tiles) {
      b.Place(t, {x, 2, 1});
      x += 4;  // apart, so every tile is free
    }
    b.tileCount = 144;
    CountFreeSolitaire(b, false);
    EXPECT_EQ(b.freeCount, static_cast<int>(c.tiles.size()));
    EXPECT_EQ(b.movesLeft, c.moves);
  }
}

TEST(FreeRule, CellsOutsideTheBoxReadAsEmpty) {
  BoardCells c;
  c.Set(0, 5, 1, 7);
  c.Set(35, 5, 1, 7);
  c.Set(5, 5, 6, 7);
  for (int x = -5; x <= 40; ++x)
    for (int y = -5; y <= 26; ++y) EXPECT_EQ(c.Get(x, y, 1), 0);
  EXPECT_EQ(c.Get(5, 5, 6), 0);
  EXPECT_EQ(c.Get(5, 5, 99), 0);
  // A tile at the edge of the box looks beyond it without harm.
  Board b = MakeBoard({{1, {1, 1, 1}}, {2, {33, 19, 5}}});
  EXPECT_TRUE(IsFreeSideways(b, 1));
  EXPECT_TRUE(IsFreeSideways(b, 2));
}

TEST(Geometry, CoordinatesAndHitTests) {
  Geometry g{40, 56, 100, 50};
  EXPECT_EQ(CoordX(g, 0, 0), 80);
  EXPECT_EQ(CoordX(g, 3, 2), 3 * 20 + 12 + 100 - 20);
  EXPECT_EQ(CoordY(g, 0, 0), 10);
  EXPECT_EQ(CoordY(g, 4, 1), 4 * 28 - 6 + 50 - 40);

  // Two neighbours side by side: (5, 5) and (7, 5). The 6-pixel left strip of the right tile
  // lies over the left tile's face: a click there selects the left tile.
  Board b = MakeBoard({{1, {5, 5, 1}}, {2, {7, 5, 1}}});
  const int leftFaceX = CoordX(g, 4, 0), rightFaceX = CoordX(g, 6, 0);
  const int y = CoordY(g, 4, 0) + 10;
  EXPECT_EQ(rightFaceX, leftFaceX + 40);
  EXPECT_EQ(WhatTileThere(b, g, leftFaceX + 1, y), 1);
  EXPECT_EQ(WhatTileThere(b, g, rightFaceX - 3, y), 1);  // the strip: left neighbour wins
  EXPECT_EQ(WhatTileThere(b, g, rightFaceX + 1, y), 2);
  EXPECT_EQ(WhatTileThere(b, g, leftFaceX - 7, y), 0);

  // A higher tile wins over a lower one.
  b.Place(3, {6, 5, 2});
  EXPECT_EQ(WhatTileThere(b, g, CoordX(g, 5, 1) + 2, CoordY(g, 4, 1) + 2), 3);
}

TEST(Geometry, WhatAddOffersCellsThatRestOnSomething) {
  Geometry g{40, 56, 0, 0};
  Board b = MakeBoard({{1, {10, 10, 1}}});
  auto at = [&](int x, int y, int z) {
    return WhatAdd(b, g, CoordX(g, x - 1, z - 1) + 5, CoordY(g, y - 1, z - 1) + 2);
  };
  EXPECT_EQ(at(11, 11, 2), (CellPos{11, 11, 2}));  // within one cell of the tile below
  EXPECT_EQ(at(9, 9, 2), (CellPos{9, 9, 2}));
  EXPECT_EQ(at(3, 3, 1), (CellPos{3, 3, 1}));      // layer 1 is always possible
  const CellPos far = at(13, 10, 2);                // nothing below: layer 1 is offered instead
  EXPECT_NE(far.z, 2);
}

}  // namespace
}  // namespace vemori
