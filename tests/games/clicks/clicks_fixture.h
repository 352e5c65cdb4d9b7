// Clicks boards drawn as text: rows from top to bottom, the last row lying on the bottom row of
// the board and the first character in column 1. '.' is empty, '1'..'7' a piece kind.
#pragma once

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "games/clicks/clicks_game.h"
#include "games/clicks/clicks_rules.h"

namespace vemori::test {

inline ClicksGrid GridFromPicture(const std::vector<std::string>& rows) {
  ClicksGrid g;
  const int top = clicks::kBoardRows - static_cast<int>(rows.size()) + 1;
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j)
      if (rows[i][j] != '.')
        g.Set(static_cast<int>(j) + 1, top + static_cast<int>(i),
              static_cast<std::uint8_t>(rows[i][j] - '0'));
  return g;
}

// The bottom-left `height` x `width` corner of the board, drawn the same way.
inline std::vector<std::string> PictureOf(const ClicksGrid& g, int width, int height) {
  std::vector<std::string> rows;
  for (int r = clicks::kBoardRows - height + 1; r <= clicks::kBoardRows; ++r) {
    std::string row;
    for (int c = 1; c <= width; ++c) row += g.At(c, r) ? static_cast<char>('0' + g.At(c, r)) : '.';
    rows.push_back(row);
  }
  return rows;
}

// A Clicks game on a hand-made board, in a playing area of 800 x 600 pixels.
class ClicksTest : public EngineTest {
 protected:
  static constexpr int kAreaLeft = (800 - 640) / 2, kAreaTop = (600 - 448) / 2;

  void StartOn(const std::vector<std::string>& rows, int boardNumber = boards::kClicksNormal) {
    engine.StartGame(game, boardNumber);
    PlaceClicksArea(engine.clicks, 800, 600);
    engine.clicks.grid = GridFromPicture(rows);
    engine.board.tilesLeft = CountPieces(engine.clicks.grid);
    host.sounds.clear();
  }
  // Clicks the middle of board cell (c, r); rows count from the top of the board.
  void ClickCell(int c, int r) {
    engine.BoardMouseUp(MouseButton::Left, kAreaLeft + 32 * c + 16, kAreaTop + 32 * r + 16);
  }
  // Clicks the cell at (column, row) of a picture of `height` rows.
  void ClickPicture(int column, int row, int height) {
    ClickCell(column + 1, clicks::kBoardRows - height + 1 + row);
  }
  std::vector<std::string> Shown(int width, int height) const {
    return PictureOf(engine.clicks.grid, width, height);
  }

  const ClicksGame& game = *static_cast<const ClicksGame*>(GameOfMode(ScreenMode::smClicks));
};

}  // namespace vemori::test
