// Hashira's rules: one step per tick of the 12 ms timer, in the order flashing, settling, a new
// column, the falling column; then the match check with its chain multiplier.
#include "games/hashira/hashira_rules.h"

#include <algorithm>
#include <array>

namespace vemori {

using namespace hashira;

namespace {

using Piece = HashiraPiece;

// Ticks a line flashes before it goes, and pixels per tick a piece falls into a gap.
int FlashTicks(bool animateChain) {
  return animateChain ? 30 : 10;
}
double SettleStep(bool animateChain) {
  return animateChain ? 4 : 8;
}

void DrawNext(HashiraState& s, Random& rng) {
  for (int& kind : s.next) kind = static_cast<int>(rng.Next(kKinds));
}

void RemoveEntry(HashiraState& s, int k) {
  for (int i = k; i < s.count; ++i) s.pieces[i] = s.pieces[i + 1];
  s.pieces[s.count] = Piece{};
  --s.count;
}

// Removes the marked pieces; the resting pieces above each of them, up to three rows above the
// well, start to fall.
void RemoveMarked(HashiraState& s) {
  int k = 1;
  while (k <= s.count) {
    if (s.pieces[k].state != Piece::kMarked) {
      ++k;
      continue;
    }
    // A marked piece rests on a whole row; the scan starts on the row right above it (RowTop
    // would put a piece at y = -32 one row higher and skip the piece standing on it).
    const int x = s.pieces[k].x;
    for (int c = static_cast<int>(s.pieces[k].y) - kCell; c >= -3 * kCell; c -= kCell) {
      Piece& above = s.pieces[FindPiece(s, x, c)];
      if (above.state == Piece::kNormal) {
        above.state = Piece::kFalling;
        s.phase = HashiraState::kSettling;
      }
    }
    RemoveEntry(s, k);
  }
}

// Whether a piece other than `self` rests (or flashes) at exactly (x, y).
bool RestingPieceAt(const HashiraState& s, int self, int x, double y) {
  for (int j = 1; j <= s.count; ++j)
    if (j != self && s.pieces[j].x == x && s.pieces[j].y == y &&
        (s.pieces[j].state == Piece::kNormal || s.pieces[j].state == Piece::kMarked))
      return true;
  return false;
}

// Moves every falling piece down one step, in list order; a piece stops on a resting or marked
// piece, or on the floor. Answers whether anything is still falling.
bool Settle(HashiraState& s, bool animateChain) {
  bool falling = false;
  for (int i = 1; i <= s.count; ++i) {
    Piece& p = s.pieces[i];
    if (p.state != Piece::kFalling) continue;
    falling = true;
    p.y += SettleStep(animateChain);
    const Piece& below = s.pieces[FindPiece(s, p.x, RowTop(p.y) + kCell)];
    const bool openBelow = below.state == Piece::kEmpty || below.state == Piece::kFalling;
    if (!openBelow || p.y > kLowestRowY) {
      p.y = RowTop(p.y);
      // A piece under it that stopped later in the list went back up to the top of its row,
      // into the row this one had reached: stand on it rather than in its cell.
      while (RestingPieceAt(s, i, p.x, p.y)) p.y -= kCell;
      p.state = Piece::kNormal;
    }
  }
  return falling;
}

}  // namespace

int FindPiece(const HashiraState& s, int x, double y) {
  for (int i = 1; i <= s.count; ++i)
    if (s.pieces[i].x == x && s.pieces[i].y == y) return i;
  return 0;
}

int RowTop(double y) {
  const int t = static_cast<int>(y);  // truncates toward zero
  int r = (t / kCell) * kCell;
  if (y < 0) r -= kCell;
  return r;
}

int PointsForRemoved(int removed) {
  static constexpr std::array<int, 8> kPoints{500, 700, 1000, 1500, 2500, 4000, 6000, 10000};
  if (removed < 3) return 0;
  if (removed >= 10) return kPoints.back();
  return kPoints[static_cast<std::size_t>(removed - 3)];
}

void StartHashira(HashiraState& s, int startLevel, Random& rng) {
  s.count = 0;
  s.phase = HashiraState::kNewColumnDue;
  s.removed = s.startRemoved = kRemovedPerLevel * (startLevel - 1);
  s.pieces.fill(Piece{});
  DrawNext(s, rng);
  s.right = s.left = s.up = s.down = false;
  s.prevRight = s.prevLeft = s.prevUp = false;
  s.moveRequest = 0;
  s.fallSpeed = 0;
  s.points = 0;
}

void HashiraKeyDown(HashiraState& s, GameKey key) {
  s.prevRight = s.right;
  s.prevLeft = s.left;
  s.prevUp = s.up;
  s.right = key == GameKey::Right;
  s.left = key == GameKey::Left;
  s.up = key == GameKey::Up;
  s.down = key == GameKey::Down;
}

void HashiraKeyUp(HashiraState& s) {
  s.right = s.left = s.up = s.down = false;
}

double LevelSpeed(const HashiraState& s, double baseSpeed) {
  // Beyond one row per tick a column would pass over the cell it should land on.
  return std::min(baseSpeed * (0.4 + 0.1 * (s.removed / kRemovedPerLevel)),
                  static_cast<double>(kCell));
}

int HashiraMatch(HashiraState& s, int& score) {
  ++s.chain;
  // The two further cells of a line of three starting at a piece: down, right, and both
  // diagonals downwards. Longer lines are covered by overlapping triples.
  static constexpr std::array<std::array<int, 4>, 4> kLines{{
      {0, kCell, 0, 2 * kCell},
      {kCell, 0, 2 * kCell, 0},
      {kCell, kCell, 2 * kCell, 2 * kCell},
      {-kCell, kCell, -2 * kCell, 2 * kCell},
  }};
  for (int p = 1; p <= s.count; ++p) {
    const int x = s.pieces[p].x;
    const int y = static_cast<int>(s.pieces[p].y);
    const int kind = s.pieces[p].kind;
    for (const auto& d : kLines) {
      const int a = FindPiece(s, x + d[0], y + d[1]);
      const int b = FindPiece(s, x + d[2], y + d[3]);
      if (s.pieces[a].kind == kind && s.pieces[b].kind == kind) {
        s.pieces[p].state = s.pieces[a].state = s.pieces[b].state = Piece::kMarked;
      }
    }
  }
  int marked = 0;
  s.phase = HashiraState::kNewColumnDue;
  for (int p = 1; p <= s.count; ++p) {
    if (s.pieces[p].state != Piece::kMarked) continue;
    s.ticks = 0;
    s.phase = HashiraState::kFlashing;
    ++marked;
  }
  s.removed += marked;
  s.points = PointsForRemoved(marked) * s.chain;
  score += s.points;
  return marked;
}

HashiraStepResult HashiraStep(HashiraState& s, int& score, Random& rng,
                              const HashiraSettings& settings) {
  HashiraStepResult result;
  auto match = [&] {
    if (HashiraMatch(s, score) >= 3) result.matched = true;
    result.scoreChanged = true;
  };

  if (s.phase == HashiraState::kFlashing) {
    ++s.ticks;
    if (s.ticks > FlashTicks(settings.animateChain)) {
      RemoveMarked(s);
      if (s.phase == HashiraState::kFlashing) s.phase = HashiraState::kNewColumnDue;
    }
  }

  if (s.phase == HashiraState::kSettling) {
    ++s.ticks;
    if (!Settle(s, settings.animateChain)) {
      s.phase = HashiraState::kNewColumnDue;
      match();
    }
  }

  if (s.phase == HashiraState::kNewColumnDue) {
    s.chain = 0;
    s.phase = HashiraState::kColumnFalling;
    s.moveRequest = 0;
    s.fallSpeed = LevelSpeed(s, settings.baseSpeed);
    // The list has room for every piece the well can hold; a full list ends the game as well.
    if (FindPiece(s, kEntryColumnX, 0) != 0 || s.count + 3 >= kMaxEntries) {
      result.gameOver = true;
      return result;
    }
    for (int i = 0; i < 3; ++i)
      s.pieces[++s.count] = {kEntryColumnX, static_cast<double>((i - 3) * kCell), Piece::kNormal,
                             s.next[static_cast<std::size_t>(i)]};
    DrawNext(s, rng);
    result.newColumn = true;
  }

  ++s.frame;

  if (s.phase == HashiraState::kColumnFalling && s.count >= 3) {
    Piece& top = s.pieces[s.count - 2];
    Piece& middle = s.pieces[s.count - 1];
    Piece& bottom = s.pieces[s.count];
    if (s.up && !s.prevUp) {
      const int former = bottom.kind;
      bottom.kind = middle.kind;
      middle.kind = top.kind;
      top.kind = former;
    }
    s.fallSpeed = s.down ? kDropSpeed : LevelSpeed(s, settings.baseSpeed);
    // The cell next to the one the bottom piece falls into; on the well's bottom row (the
    // column lands on the next tick) the cell next to its own, as nothing lies below the floor.
    const int below = std::min(RowTop(bottom.y) + kCell, kLowestRowY);
    if (s.left && !s.prevLeft && bottom.x > 0 && FindPiece(s, bottom.x - kCell, below) == 0)
      s.moveRequest = -kCell;
    if (s.right && !s.prevRight && bottom.x < kRightmostX &&
        FindPiece(s, bottom.x + kCell, below) == 0)
      s.moveRequest = kCell;
    for (Piece* p : {&top, &middle, &bottom}) {
      p->x += s.moveRequest;
      p->y += s.fallSpeed;
    }
    s.moveRequest = 0;
    if (FindPiece(s, bottom.x, RowTop(bottom.y) + kCell) != 0 || bottom.y > kLowestRowY) {
      result.landed = true;
      bottom.y = RowTop(bottom.y);
      middle.y = bottom.y - kCell;
      top.y = bottom.y - 2 * kCell;
      match();
    }
  }

  // The background scrolls one pixel every four ticks and wraps at its right edge.
  if (settings.animateBackground && s.backgroundWidth > 0 && s.frame / 4 >= s.backgroundWidth)
    s.frame = 0;
  s.right = s.left = s.up = false;
  return result;
}

}  // namespace vemori
