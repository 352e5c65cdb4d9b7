// The soak tests of Rivers, Memory, Clicks, Slider and Hashira: long runs of random commands of
// what a player can do in each game (clicks on legal and illegal places, the keys, the game's
// buttons, pause, focus, the clock, quick save and load, options, new games of every level),
// with the facts of the game checked after every one; one more run plays the five in turn.
// Every run must see games to their end; after an end a new game of the same game starts. The
// number of commands per run is VEMORI_SOAK_COMMANDS (100000 by default), the seed
// VEMORI_SOAK_SEED; the number of games ended is recorded as the property "gameOvers".
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <random>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "board_invariants.h"
#include "engine_fixture.h"
#include "games/clicks/clicks_rules.h"
#include "games/hashira/hashira_rules.h"
#include "games/memory/memory_game.h"
#include "games/rivers/paths.h"
#include "games/slider/slider_game.h"
#include "games/slider/slider_rules.h"
#include "soak_driver.h"

namespace vemori::test {
namespace {

using enum ScreenMode;

std::string At(const char* what, int a, int b) {
  return std::string(what) + " at " + std::to_string(a) + "," + std::to_string(b);
}

class GameSoakTest : public EngineTest {
 protected:
  struct Command {
    double weight;
    const char* name;
    std::function<void()> run;
  };
  using Commands = std::vector<Command>;

  GameSoakTest() {
    random.seed(SoakSeed());
    PlaceClicksArea(engine.clicks, 800, 600);
  }

  int Roll(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
  bool Chance(int percent) { return Roll(100) < percent; }

  // Whether a game of ours is on, also while paused or without focus.
  bool InAGame() const {
    return IsGameMode(engine.mode) || engine.mode == smPaused || engine.mode == smInactive;
  }
  bool Playing(ScreenMode m) const { return engine.mode == m && !engine.play.gameOverPending; }

  // A new game of `game`: at one of its levels, or "New Game" at the level being played.
  void NewGame() {
    engine.opt.StartLevel = Roll(10) + 1;  // Hashira's
    stackAside = Chance(30);
    lastScore = 0;
    const std::vector<int>& levels = game->Info().boards;
    if (InAGame() && GameOfBoard(engine.boardNumber) == game && Chance(25))
      engine.NewGame();
    else
      engine.StartGame(*game,
                       levels[static_cast<std::size_t>(Roll(static_cast<int>(levels.size())))]);
  }

  // A clock tick 50 ms after the last one, now and then after a longer wait.
  void ClockTick() {
    host.now += Chance(90) ? 50 : Roll(3000);
    engine.ClockTick();
    ticked = true;
  }

  // A command button, pressed only while the window has it enabled.
  std::function<void()> Button(bool CommandState::*enabled, void (Engine::*command)()) {
    return [this, enabled, command] {
      if (engine.commands.*enabled) (engine.*command)();
    };
  }

  // A menu option switched over.
  std::function<void()> Toggle(bool Options::*option) {
    return [this, option] { engine.opt.*option = !(engine.opt.*option); };
  }

  // Commands of every game; `newGames` weighs the new games (Stop weighs a quarter of it).
  Commands Shared(double newGames) {
    return {
        {3, "Pause", Button(&CommandState::pause, &Engine::PauseClick)},
        {2, "focus",
         [this] {
           if (engine.mode == smInactive)
             engine.FormActivate();
           else
             engine.FormDeactivate();
         }},
        {1, "Redraw", [this] { engine.Redraw(); }},
        {0.5, "pictures beside the board", Toggle(&Options::ShowGirls)},
        {newGames, "new game", [this] { NewGame(); }},
        {newGames / 4, "Stop", Button(&CommandState::stop, &Engine::Stop)},
    };
  }

  // Clicks on the tile board: on a tile, or anywhere on and around the playing area.
  Commands TileBoardClicks(double onTiles, double anywhere) {
    return {{onTiles, "a click on a tile",
             [this] {
               if (const int t = AnyTile()) Click(t);
             }},
            {anywhere, "a click anywhere", [this] { ClickAnywhere(1000, 800); }},
            {anywhere, "the pointer moves",
             [this] { engine.SetHoverTile(engine.play.hoverTile, Chance(80) ? AnyTile() : 0); }}};
  }

  static Commands Join(std::initializer_list<Commands> lists) {
    Commands all;
    for (const Commands& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
  }

  // Quick save, then quick load when the game wrote one: `state` must read the same before
  // and after.
  std::function<void()> SaveAndLoad(std::function<std::string()> state) {
    return [this, state] {
      std::filesystem::remove(engine.QuickSavePath());
      const std::string before = state();
      engine.SaveGameClick(true);
      if (!std::filesystem::exists(engine.QuickSavePath())) return;
      engine.LoadGameClick(true);
      if (state() != before)
        commandFault = "the quick save loads to another state:\n  " + before + "\n  " + state();
    };
  }

  // A tile on the tile board at random, 0 when none is left.
  int AnyTile() {
    if (engine.board.tilesLeft <= 0) return 0;
    for (;;) {
      const int t = Roll(kMaxTiles) + 1;
      if (engine.board.OnBoard(t)) return t;
    }
  }

  void ClickAnywhere(int width, int height) {
    engine.BoardMouseUp(Chance(80) ? MouseButton::Left : MouseButton::Right, Roll(width + 100) - 50,
                        Roll(height + 100) - 50);
  }

  // One game in a soak: its commands (the shared ones included) and the facts checked.
  struct Soaked {
    ScreenMode mode;
    Commands commands;
    std::function<std::string()> faults;
  };

  // Runs a soak of 100000 commands by default: each is drawn by its weight from the commands of
  // the game being played, whose facts are checked after it; `otherGames` is the weight of
  // starting another game of the list. At least one game over in the run. A run takes a few
  // seconds at most.
  void Soak(const std::vector<Soaked>& games, double otherGames = 0) {
    std::vector<std::discrete_distribution<std::size_t>> draws;
    for (const Soaked& g : games) {
      std::vector<double> weights{otherGames};
      for (const Command& c : g.commands) weights.push_back(c.weight);
      draws.emplace_back(weights.begin(), weights.end());
    }
    std::size_t current = 0;
    auto start = [&](std::size_t which) {
      current = which;
      game = GameOfMode(games[which].mode);
      NewGame();
    };
    start(0);
    const long gameOvers = RunSoak(
        SoakCommands(100000), host,
        [&]() -> const char* {
          ticked = false;
          commandFault.clear();
          if (!InAGame()) {
            start(current);
            return "a new game after the end";
          }
          const std::size_t drawn = draws[current](random);
          if (drawn == 0) {
            start(static_cast<std::size_t>(Roll(static_cast<int>(games.size()))));
            return "another game";
          }
          const Command& c = games[current].commands[drawn - 1];
          c.run();
          // A quick load may have brought another game of the list.
          for (std::size_t i = 0; i < games.size(); ++i)
            if (GameOfMode(games[i].mode) == GameOfBoard(engine.boardNumber)) current = i;
          game = GameOfMode(games[current].mode);
          return c.name;
        },
        [&] { return !commandFault.empty() ? commandFault : games[current].faults(); });
    RecordProperty("gameOvers", static_cast<int>(gameOvers));
    EXPECT_GT(gameOvers, 0) << "no game came to its end";
  }

  // ---- Rivers ----

  // A pair a path joins, when there is one.
  void RiversMove() {
    engine.RecountMoves();
    int a = 0, b = 0;
    if (engine.board.movesLeft > 0 &&
        NthRiverMove(engine.board, Roll(engine.board.movesLeft) + 1, a, b)) {
      Click(a);
      Click(b);
    }
  }

  std::string RiversSnapshot() const {
    const Board& b = engine.board;
    std::ostringstream s;
    s << "mode " << static_cast<int>(engine.mode) << " board " << engine.boardNumber << " tiles "
      << b.tilesLeft << "/" << b.tileCount << " time " << engine.clock.elapsedSeconds << "+"
      << engine.clock.penaltySeconds << " at";
    for (int t = 1; t <= b.tileCount; ++t) {
      const CellPos p = b.tilePos[t];
      s << ' ' << p.x << ',' << p.y << ',' << p.z;
    }
    s << " history";
    for (int i = 0; i < b.tileCount - b.tilesLeft; ++i) {
      const HistoryRecord& r = engine.play.history[static_cast<std::size_t>(i)];
      s << ' ' << int{r.tile} << '@' << r.x << ',' << r.y << ',' << r.z;
    }
    return s.str();
  }

  std::string RiversFaults() {
    if (std::string f = BoardFaults(engine); !f.empty()) return f;
    const Board& b = engine.board;
    const bool hard = engine.boardNumber == boards::kRiversHard;
    if (b.tileCount != (hard ? 144 : 84)) return "the tile count does not fit the level";
    for (int t = 1; t <= b.tileCount; ++t) {
      if (!b.OnBoard(t)) continue;
      const CellPos p = b.tilePos[t];
      if (!OnPathLattice(p)) return At("a tile off the lattice", p.x, p.y);
      // Tiles stay in the layer they were dealt to: 1..72 below, 73..144 above on Hard.
      if (p.z != (hard ? (t - 1) / 72 + 1 : 1))
        return "tile " + std::to_string(t) + " changed its layer";
    }
    const TileBoardPlay& play = engine.play;
    if (engine.clock.penaltySeconds % 40) return "a penalty that is no count of hints and shuffles";
    if (engine.rivers.pathFound) return "a slide did not end";
    if (play.secondPick != 0) return "a second pick is left";
    if (play.firstPick != 0 && !b.OnBoard(play.firstPick))
      return "the pick is no tile on the board";
    // The count kept for an unchanged board is the count of that board.
    const RiversState& r = engine.rivers;
    if (r.counted && r.countedTileCount == b.tileCount && r.countedPositions == b.tilePos) {
      Board fresh = b;
      CountRiversMoves(fresh);
      if (fresh.movesLeft != b.movesLeft)
        return std::to_string(b.movesLeft) + " moves counted, " + std::to_string(fresh.movesLeft) +
               " there";
    }
    return {};
  }

  Soaked Rivers() {
    // Resets (new games, Restart, loads) are rare: a board of 84 tiles needs 42 moves to end.
    Commands commands{
        {30, "a move", [this] { RiversMove(); }},
        {4, "Back", Button(&CommandState::back, &Engine::Back)},
        {3, "Hint", Button(&CommandState::hint, &Engine::Hint)},
        {2, "Shuffle", Button(&CommandState::shuffle, &Engine::Shuffle)},
        {0.3, "Restart", Button(&CommandState::restart, &Engine::Restart)},
        {3, "save and load", SaveAndLoad([this] { return RiversSnapshot(); })},
        {0.3, "load", [this] { engine.LoadGameClick(true); }},
        {15, "clock tick", [this] { ClockTick(); }},
        {0.5, "slide shown", Toggle(&Options::TileRivers)},
    };
    return {smRivers, Join({commands, TileBoardClicks(12, 6), Shared(0.4)}),
            [this] { return RiversFaults(); }};
  }

  // ---- Memory ----

  // Two tiles of one class, as a player who remembers them turns them.
  void MemoryPair() {
    const int t = AnyTile();
    if (!t) return;
    std::vector<int> partners;
    for (int u = 1; u <= engine.board.tileCount; ++u)
      if (u != t && MatchClass(u) == MatchClass(t) && engine.board.OnBoard(u))
        partners.push_back(u);
    Click(t);
    if (!partners.empty())
      Click(partners[static_cast<std::size_t>(Roll(static_cast<int>(partners.size())))]);
  }

  std::string MemoryFaults() {
    if (std::string f = BoardFaults(engine); !f.empty()) return f;
    const Board& b = engine.board;
    const MemoryLevel& level =
        engine.boardNumber == boards::kMemoryHard ? kMemoryHardLevel : kMemoryEasyLevel;
    if (b.tileCount != level.tiles) return "the tile count does not fit the level";
    for (int t = 1; t <= b.tileCount; ++t) {
      if (!b.OnBoard(t)) continue;
      const CellPos p = b.tilePos[t];
      const int column = p.x - level.firstX, row = p.y - level.firstY;
      if (p.z != 1 || column % 2 || row % 2 || column < 0 || row < 0 ||
          column / 2 >= level.columns || row / 2 >= level.rows)
        return At("a tile off the level's rectangle", p.x, p.y);
    }
    const TileBoardPlay& play = engine.play;
    if (engine.clock.penaltySeconds % kMemoryMissPenaltySeconds) return "a penalty of no misses";
    const int lock = engine.inputLockTicks;
    if (lock < 0 || lock > kMemoryShowTicks)
      return "the show lasts " + std::to_string(lock) + " ticks";
    if (play.firstPick != 0 && !b.OnBoard(play.firstPick))
      return "a turned tile is not on the board";
    if (lock > 0 && (play.secondPick == play.firstPick || !b.OnBoard(play.secondPick)))
      return "a show without two turned tiles";
    if (lock == 0 && play.secondPick != 0 && play.secondPick != play.firstPick)
      return "two tiles stay turned after the show";
    return {};
  }

  Soaked Memory() {
    Commands commands{
        {25, "a pair", [this] { MemoryPair(); }},
        {20, "clock tick", [this] { ClockTick(); }},
        // A player waiting for the show to end.
        {15, "clock ticks",
         [this] {
           for (int n = Roll(12) + 1; n > 0; --n) ClockTick();
         }},
    };
    // Resets are rare: every pair takes half a second of show.
    return {smMemory, Join({commands, TileBoardClicks(20, 5), Shared(0.2)}),
            [this] { return MemoryFaults(); }};
  }

  // ---- Clicks ----

  void ClicksCell(int c, int r) {
    engine.BoardMouseUp(MouseButton::Left, engine.clicks.areaLeft + clicks::kCellSize * c + 16,
                        engine.clicks.areaTop + clicks::kCellSize * r + 16);
  }
  // A piece of a group, when there is one.
  void ClicksGroup() {
    std::vector<std::pair<int, int>> cells;
    for (int c = 1; c <= clicks::kBoardColumns; ++c)
      for (int r = 1; r <= clicks::kBoardRows; ++r)
        if (InGroup(engine.clicks.grid, c, r)) cells.emplace_back(c, r);
    if (cells.empty()) return;
    const auto [c, r] = cells[static_cast<std::size_t>(Roll(static_cast<int>(cells.size())))];
    ClicksCell(c, r);
  }
  // A tick; the give-up question it may ask is answered either way.
  void ClicksTick() {
    if (host.answers.empty()) host.answers.push_back(Chance(50));
    ClockTick();
  }

  std::string ClicksFaults() const {
    using namespace clicks;
    const ClicksState& s = engine.clicks;
    const ClicksGrid& g = s.grid;
    const int kinds = ClicksKinds(engine.boardNumber);
    for (int c = 0; c < kGridColumns; ++c)
      for (int r = 0; r < kGridRows; ++r) {
        const int v = g.At(c, r);
        if (v > kinds) return At("a piece of an unknown kind", c, r);
        if (v && (c == 0 || r == 0 || c > kBoardColumns || r > kBoardRows))
          return At("a piece on the border", c, r);
        if (v && r < kBoardRows && g.At(c, r + 1) == 0)
          return At("a piece above an empty cell", c, r);
      }
    for (int c = 1; c < kBoardColumns; ++c)
      if (g.At(c, kBoardRows) == 0 && g.At(c + 1, kBoardRows) != 0)
        return "an empty column left of pieces: " + std::to_string(c);
    const Board& b = engine.board;
    if (b.tileCount != kPieces) return "the piece count is not a full board";
    if (b.tilesLeft != CountPieces(g))
      return std::to_string(b.tilesLeft) + " pieces counted, " + std::to_string(CountPieces(g)) +
             " on the board";
    // Every move is kept: the first board is the deal, and each move took two pieces or more.
    if (s.snapshots.size() > kPieces / 2) return "more moves kept than a game can have";
    if (s.snapshots.empty() ? b.tilesLeft != kPieces : CountPieces(s.snapshots.front()) != kPieces)
      return "the first board kept is not the whole deal";
    if (!s.snapshots.empty() && CountPieces(s.snapshots.back()) < b.tilesLeft + 2)
      return "the last move kept took fewer than two pieces";
    if (engine.play.clickInProgress || s.questionOpen) return "a click or question stays open";
    // After a tick that asked nothing the counters are those of the board.
    if (ticked && engine.mode == smClicks && host.questions.empty()) {
      if (b.movesLeft != CountGroups(g)) return "the groups counted are not those of the board";
      if (engine.clock.elapsedSeconds != b.tilesLeft) return "the score is not the pieces left";
    }
    return {};
  }

  Soaked Clicks() {
    Commands commands{
        {30, "a click on a group", [this] { ClicksGroup(); }},
        {15, "a click on a cell",
         [this] { ClicksCell(Roll(clicks::kGridColumns), Roll(clicks::kGridRows)); }},
        {5, "a click anywhere", [this] { ClickAnywhere(800, 600); }},
        {2, "Back", Button(&CommandState::back, &Engine::Back)},
        {0.2, "Restart", Button(&CommandState::restart, &Engine::Restart)},
        {15, "clock tick", [this] { ClicksTick(); }},
        {0.5, "falls shown", Toggle(&Options::AnimateClicks)},
        {0.5, "the window resized",
         [this] { PlaceClicksArea(engine.clicks, Roll(800) + 500, Roll(600) + 400); }},
    };
    // Resets are rare: a board runs out of groups after some fifty moves.
    return {smClicks, Join({commands, Shared(0.3)}), [this] { return ClicksFaults(); }};
  }

  // ---- Slider ----

  // A click on the middle of a cell's click area, or anywhere on and around the box.
  void SliderClick(SliderCell c) {
    SliderMouseUp(engine, MouseButton::Left, 32 * c.col, 32 * c.row - 3);
  }
  void SliderClickAround() {
    SliderMouseUp(engine, Chance(80) ? MouseButton::Left : MouseButton::Right,
                  Roll(kSliderBoxSize + 80) - 40, Roll(kSliderBoxSize + 80) - 40);
  }
  // A piece picked and sent to an empty cell: one a path leads to when `legal` (when one of a
  // few tries finds one), else any.
  void SliderMove(bool legal) {
    std::vector<SliderCell> pieces, empty;
    for (int col = 1; col <= kSliderSize; ++col)
      for (int row = 1; row <= kSliderSize; ++row)
        (engine.slider.field.At(col, row) ? pieces : empty).push_back({col, row});
    if (pieces.empty() || empty.empty()) return;
    auto any = [this](const std::vector<SliderCell>& cells) {
      return cells[static_cast<std::size_t>(Roll(static_cast<int>(cells.size())))];
    };
    SliderCell from = any(pieces), to = any(empty);
    for (int tries = 0; legal && tries < 30; ++tries) {
      if (!SliderPath(engine.slider.field, from, to).empty()) break;
      from = any(pieces);
      to = any(empty);
    }
    SliderClick(from);
    SliderClick(to);
  }

  std::string SliderSnapshot() const {
    std::ostringstream s;
    s << "mode " << static_cast<int>(engine.mode) << " board " << engine.boardNumber << " score "
      << engine.clock.elapsedSeconds << " next";
    for (int k : engine.slider.next) s << ' ' << k;
    s << " field ";
    for (int k : engine.slider.field.cells) s << k;
    return s.str();
  }

  std::string SliderFaults() const {
    const SliderState& s = engine.slider;
    const int kinds = SliderKinds(engine.boardNumber == boards::kSliderEasy);
    for (int col = 1; col <= kSliderSize; ++col)
      for (int row = 1; row <= kSliderSize; ++row)
        if (s.field.At(col, row) > kinds) return At("a piece of an unknown kind", col, row);
    for (int k : s.next)
      if (k >= kinds) return "a next piece of an unknown kind";
    if (engine.clock.elapsedSeconds < 0) return "a negative score";
    if (!s.picked.IsNone() &&
        (!InSliderField(s.picked.col, s.picked.row) || s.field.At(s.picked) == 0))
      return "the picked cell holds no piece";
    if (Playing(smSlider)) {
      if (s.field.Pieces() == kSliderSize * kSliderSize) return "a full field is still played";
      if (!SliderLines(s.field).empty()) return "a line stays on the field";
      if (ticked && engine.board.tilesLeft != s.field.Pieces())
        return "the pieces counted are not those of the field";
    }
    return {};
  }

  Soaked Slider() {
    Commands commands{
        {20, "a move", [this] { SliderMove(true); }},
        {5, "a move anywhere", [this] { SliderMove(false); }},
        {15, "a click on a cell",
         [this] {
           SliderClick({Roll(kSliderSize) + 1, Roll(kSliderSize) + 1});
         }},
        {5, "a click around", [this] { SliderClickAround(); }},
        {5, "the pointer moves",
         [this] {
           SliderMouseMove(engine, Roll(kSliderBoxSize + 80) - 40, Roll(kSliderBoxSize + 80) - 40);
         }},
        {2, "Back", Button(&CommandState::back, &Engine::Back)},
        {3, "save and load", SaveAndLoad([this] { return SliderSnapshot(); })},
        {0.2, "load", [this] { engine.LoadGameClick(true); }},
        {10, "clock tick", [this] { ClockTick(); }},
        {0.5, "moves shown", Toggle(&Options::AnimateSlider)},
        {0.5, "new pieces shown", Toggle(&Options::AnimateNext)},
        {0.5, "cells highlighted", Toggle(&Options::HighlightSlider)},
    };
    // Resets are rare: a field fills up in some thirty moves.
    return {smSlider, Join({commands, Shared(0.3)}), [this] { return SliderFaults(); }};
  }

  // ---- Hashira ----

  void FastTicks(int n) {
    for (; n > 0; --n) {
      if (stackAside) SteerAside();
      engine.FastTick();
    }
  }

  // In some games every column is steered to a column of the sides, which then grow above the
  // well while the third column stays low.
  void SteerAside() {
    const HashiraState& s = engine.hashira;
    if (engine.mode != smHashira || s.phase != HashiraState::kColumnFalling || s.count < 3) return;
    static constexpr int kTargets[] = {0, 32, 96, 128, 160};
    const int target = kTargets[(s.count / 3 + s.removed) % 5];
    const int x = s.pieces[static_cast<std::size_t>(s.count)].x;
    if (x != target) engine.KeyDown(x < target ? GameKey::Right : GameKey::Left);
  }

  std::string HashiraFaults() {
    using namespace hashira;
    using Piece = HashiraPiece;
    const HashiraState& s = engine.hashira;
    if (s.count < 0 || s.count >= kMaxEntries) return "the count is out of range";
    if (!(s.pieces[0] == Piece{})) return "the empty entry holds a piece";
    for (int i = s.count + 1; i < kMaxEntries; ++i)
      if (!(s.pieces[static_cast<std::size_t>(i)] == Piece{})) return "a piece beyond the count";
    // The falling column: the last three entries while a column falls, also when the game was
    // stopped with it in the air; a game that ended brought no new column.
    const bool ended = engine.play.gameOverPending;
    const int firstOfColumn = !ended && s.phase == HashiraState::kColumnFalling && s.count >= 3
                                  ? s.count - 2
                                  : s.count + 1;
    std::set<std::pair<int, int>> resting;
    for (int i = 1; i < firstOfColumn; ++i) {
      const Piece& p = s.pieces[static_cast<std::size_t>(i)];
      if (p.state == Piece::kFalling) continue;
      if (!resting.insert({p.x, static_cast<int>(p.y)}).second)
        return At("two pieces in one cell", p.x, static_cast<int>(p.y));
    }
    for (int i = 1; i <= s.count; ++i) {
      const Piece& p = s.pieces[static_cast<std::size_t>(i)];
      const int y = static_cast<int>(std::floor(p.y));
      if (p.x < 0 || p.x > kRightmostX || p.x % kCell) return At("a piece beside the well", p.x, y);
      if (p.kind < 0 || p.kind >= kKinds) return At("a piece of an unknown kind", p.x, y);
      if (p.state != Piece::kNormal && p.state != Piece::kMarked && p.state != Piece::kFalling)
        return At("a piece in an unknown state", p.x, y);
      if (p.y < -3 * kCell || p.y > kLowestRowY) return At("a piece outside the well", p.x, y);
      if (p.state == Piece::kFalling) {
        if (s.phase != HashiraState::kSettling)
          return At("a piece falls after the settling", p.x, y);
        continue;
      }
      if (i >= firstOfColumn) {
        if (p.state != Piece::kNormal) return At("the falling column is marked", p.x, y);
        const Piece& bottom = s.pieces[static_cast<std::size_t>(s.count)];
        // Each piece adds the same steps to its own y: they may differ in the last bits.
        if (p.x != bottom.x || std::abs(p.y - (bottom.y - (s.count - i) * kCell)) > 1e-6)
          return At("the falling column came apart", p.x, y);
        for (const auto& [x, top] : resting)
          if (x == p.x && std::abs(top - p.y) < kCell - 1e-6)
            return At("the falling column overlaps a piece", p.x, y);
        continue;
      }
      if (p.y != std::floor(p.y) || y % kCell) return At("a piece at rest between rows", p.x, y);
      if (y != kLowestRowY && !resting.contains({p.x, y + kCell}))
        return At("a piece at rest above an empty cell", p.x, y);
    }
    // The score: points come in hundreds and only with removed pieces, and never go down
    // within a game; the level follows the pieces removed.
    const int score = engine.clock.elapsedSeconds;
    if (InAGame() && !ended) {
      if (score < lastScore) return "the score went down";
      lastScore = score;
      if (score % 100) return "a score that is no count of hundreds";
      if ((score == 0) != (s.removed == s.startRemoved))
        return "the score does not follow the pieces removed";
      if (s.startRemoved % kRemovedPerLevel || s.removed < s.startRemoved)
        return "the pieces removed do not fit the start level";
    }
    return {};
  }

  Soaked Hashira() {
    static constexpr GameKey kKeys[] = {GameKey::Left, GameKey::Right,  GameKey::Up,
                                        GameKey::Down, GameKey::Escape, GameKey::Other};
    Commands commands{
        {15, "a key down", [this] { engine.KeyDown(kKeys[Roll(6)]); }},
        {8, "a key up", [this] { engine.KeyUp(kKeys[Roll(6)]); }},
        // A column sent to the side of the well and dropped, so that the side columns grow
        // above the well while the third may still take columns.
        {5, "a column sent aside",
         [this] {
           const GameKey way = Chance(50) ? GameKey::Left : GameKey::Right;
           for (int n = Roll(3) + 1; n > 0; --n) {
             engine.KeyDown(way);
             FastTicks(1);
           }
           engine.KeyDown(GameKey::Down);
         }},
        {40, "a step", [this] { FastTicks(1); }},
        {10, "steps", [this] { FastTicks(Roll(60) + 2); }},
        {5, "clock tick", [this] { ClockTick(); }},
        {0.5, "chains shown", Toggle(&Options::AnimateChain)},
        {0.5, "background scrolled", Toggle(&Options::AnimateHashira)},
        {0.5, "fall speed",
         [this] {
           engine.opt.SpeedFall = std::array{0.5, 1.0, 2.0, 3.0}[Roll(4)];
         }},
    };
    // Resets are rare, so that games with the columns steered aside go on long enough.
    return {smHashira, Join({commands, Shared(0.05)}), [this] { return HashiraFaults(); }};
  }

  std::mt19937 random;
  const Game* game = nullptr;
  bool ticked = false;       // the command was a clock tick
  std::string commandFault;  // what a command found wrong itself
  int lastScore = 0;         // Hashira's score after the last command
  bool stackAside = false;   // Hashira's columns go to the sides
};

TEST_F(GameSoakTest, Rivers) {
  Soak({Rivers()});
}
TEST_F(GameSoakTest, Memory) {
  Soak({Memory()});
}
TEST_F(GameSoakTest, Clicks) {
  Soak({Clicks()});
}
TEST_F(GameSoakTest, Slider) {
  Soak({Slider()});
}
TEST_F(GameSoakTest, Hashira) {
  Soak({Hashira()});
}

// The five games in turn: what one game leaves behind must not trouble the next.
TEST_F(GameSoakTest, AllGamesInTurn) {
  Soak({Rivers(), Memory(), Clicks(), Slider(), Hashira()}, 0.5);
}

}  // namespace
}  // namespace vemori::test
