// Clicks rules: dealing, groups, removal and settling.
#include "games/clicks/clicks_rules.h"

#include "shell/engine.h"

namespace vemori {

using namespace clicks;

namespace {

// The four neighbours in the order the fills visit them: right, below, left, above.
constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

// Visits the 4-connected group of `kind` through (c, r), calling `visit` once per cell. The
// border holds no kind, so the fill never leaves the board.
template <typename Visit>
void FillGroup(const ClicksGrid& g, int c, int r, std::uint8_t kind,
               std::array<std::array<bool, kGridRows>, kGridColumns>& seen, Visit visit) {
  std::vector<ClicksCell> pending{{c, r}};
  while (!pending.empty()) {
    const ClicksCell cell = pending.back();
    pending.pop_back();
    if (kind == 0 || g.At(cell.column, cell.row) != kind) continue;
    bool& mark = seen[static_cast<std::size_t>(cell.column)][static_cast<std::size_t>(cell.row)];
    if (mark) continue;
    mark = true;
    visit(cell);
    for (const auto& step : kSteps) pending.push_back({cell.column + step[0], cell.row + step[1]});
  }
}

}  // namespace

int ClicksKinds(int boardNumber) {
  if (boardNumber == boards::kClicksEasy) return 4;
  if (boardNumber == boards::kClicksNormal) return 5;
  return 6;
}

ClicksGrid DealClicks(Random& rng, int kinds) {
  ClicksGrid g;
  for (int c = 1; c <= kBoardColumns; ++c)
    for (int r = 1; r <= kBoardRows; ++r)
      g.Set(c, r, static_cast<std::uint8_t>(rng.Next(kinds) + 1));
  return g;
}

void PlaceClicksArea(ClicksState& s, int playingWidth, int playingHeight) {
  s.areaLeft = (playingWidth - kAreaWidth) / 2;
  s.areaTop = (playingHeight - kAreaHeight) / 2;
}

std::optional<ClicksCell> ClicksCellAt(const ClicksState& s, int x, int y) {
  const int ax = x - s.areaLeft, ay = y - s.areaTop;
  // Points left of or above the area divide toward zero into column or row 0; they are still
  // outside the grid.
  if (ax < 0 || ay < 0) return std::nullopt;
  const int c = ax / kCellSize, r = ay / kCellSize;
  if (c >= kGridColumns || r >= kGridRows) return std::nullopt;
  return ClicksCell{c, r};
}

bool InGroup(const ClicksGrid& g, int c, int r) {
  const std::uint8_t kind = g.At(c, r);
  if (kind == 0) return false;
  for (const auto& step : kSteps)
    if (g.At(c + step[0], r + step[1]) == kind) return true;
  return false;
}

int RemoveGroup(ClicksGrid& g, int c, int r, std::uint8_t kind) {
  std::array<std::array<bool, kGridRows>, kGridColumns> seen{};
  std::vector<ClicksCell> group;
  FillGroup(g, c, r, kind, seen, [&](ClicksCell cell) { group.push_back(cell); });
  for (const ClicksCell& cell : group) g.Set(cell.column, cell.row, 0);
  return static_cast<int>(group.size());
}

int CountGroups(const ClicksGrid& g) {
  std::array<std::array<bool, kGridRows>, kGridColumns> seen{};
  int groups = 0;
  for (int c = 1; c <= kBoardColumns; ++c)
    for (int r = 1; r <= kBoardRows; ++r) {
      if (seen[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] || !InGroup(g, c, r))
        continue;
      ++groups;
      FillGroup(g, c, r, g.At(c, r), seen, [](ClicksCell) {});
    }
  return groups;
}

int CountPieces(const ClicksGrid& g) {
  int pieces = 0;
  for (int c = 1; c <= kBoardColumns; ++c)
    for (int r = 1; r <= kBoardRows; ++r) pieces += g.At(c, r) != 0;
  return pieces;
}

bool SettlePass(ClicksGrid& g) {
  bool changed = false;
  // Fall: a piece that moved is met again in the next row, so it goes on falling.
  for (int r = 1; r < kBoardRows; ++r)
    for (int c = 1; c <= kBoardColumns; ++c)
      if (g.At(c, r) != 0 && g.At(c, r + 1) == 0) {
        g.Set(c, r + 1, g.At(c, r));
        g.Set(c, r, 0);
        changed = true;
      }
  // Close columns: after the fall a column with an empty bottom cell is empty.
  for (int c = 1; c < kBoardColumns; ++c) {
    if (g.At(c, kBoardRows) != 0) continue;
    for (int right = c + 1; right <= kBoardColumns; ++right)
      if (g.At(right, kBoardRows) != 0) changed = true;
    if (!changed) continue;
    for (int from = c + 1; from <= kBoardColumns; ++from)
      for (int r = 1; r <= kBoardRows; ++r) g.Set(from - 1, r, g.At(from, r));
    for (int r = 1; r <= kBoardRows; ++r) g.Set(kBoardColumns, r, 0);
  }
  return changed;
}

int Settle(ClicksGrid& g, const std::function<void()>& pass) {
  int passes = 0;
  while (SettlePass(g)) {
    ++passes;
    if (pass) pass();
  }
  return passes;
}

}  // namespace vemori
