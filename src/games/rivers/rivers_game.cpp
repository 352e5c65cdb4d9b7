// Rivers' facts for the window, its deal, picking with the slide along the path, hint, shuffle
// and saved games.
#include "games/rivers/rivers_game.h"

#include "board/savegame.h"
#include "games/rivers/paths.h"
#include "games/solitaire/solitaire_game.h"
#include "settings/file_error.h"
#include "shell/engine.h"

namespace vemori {

using enum ScreenMode;
using boards::kRiversEasy;
using boards::kRiversHard;

namespace {

constexpr int kEasyTiles = 84, kHardTiles = 144, kHardLayerTiles = 72;
constexpr int kHintPenalty = 40, kShufflePenalty = 40;
// Each step of the slide stays on screen for this many animation frames, so that a player can
// follow the tile along its path.
constexpr int kFramesPerSlideStep = 3;

bool IsRiversBoard(int board) { return board == kRiversEasy || board == kRiversHard; }

// Whether every tile of a loaded board stands where a Rivers tile can: on the path lattice, on
// layer 1, or on layer 2 of a Hard board.
bool OnRiversBoard(const CellPos& p, int tileCount) {
  return OnPathLattice(p) && p.z <= (tileCount == kHardTiles ? 2 : 1);
}

// The board checks of a Rivers save beyond the data line's own: the level's tile count, every
// tile on its lattice, and a history that holds exactly the removed tiles, each once.
bool RiversBoardIsSound(const SavedBoard& s) {
  if (s.tileCount != kEasyTiles && s.tileCount != kHardTiles) return false;
  std::array<bool, kMaxTiles + 1> onBoard{};
  for (int z = 1; z <= kLayers; ++z)
    for (int x = 1; x <= kColumns; ++x)
      for (int y = 1; y <= kRows; ++y) {
        const int v = s.cells[SavedBoard::Index(x, y, z)];
        if (v == 0) continue;
        if (!OnRiversBoard({x, y, z}, s.tileCount)) return false;
        onBoard[v] = true;
      }
  std::array<bool, kMaxTiles + 1> taken = onBoard;
  const int removed = s.tileCount - s.tilesLeft;
  for (int i = 0; i < removed; ++i) {
    const SavedRecord& r = s.history[i];
    if (r.tile < 1 || r.tile > s.tileCount || taken[r.tile]) return false;
    if (!OnRiversBoard({r.x, r.y, r.z}, s.tileCount)) return false;
    taken[r.tile] = true;
  }
  return true;
}

}  // namespace

const GameInfo& RiversGame::Info() const {
  static const GameInfo info{
      .name = "Rivers",
      .modes = {{smRivers, {.back = true, .hint = true, .shuffle = true, .restart = true,
                            .saveGame = true}}},
      .boards = {kRiversEasy, kRiversHard},
      .pictureName = "SpeedButton2",
      .picture = ":/pictures/screen2.jpg",
      .hint = "Rivers game - Connect the matching tiles !",
      .pictureLevel = kRiversHard,
      .welcomeButtons = {{"BitBtn3", "Easy Rivers (84 tiles)", "", kRiversEasy},
                         {"BitBtn4", "Hard Rivers (144 tiles)", "", kRiversHard}},
      .menuEntries = {{"RiversEasy1", "Rivers (Easy)", "F3", kRiversEasy},
                      {"RiversHard1", "Rivers (Hard)", "Shift+F3", kRiversHard}},
      .drawing = Drawing::TileBoard,
      .timed = true,
      .saveKind = "Rivers",
  };
  return info;
}

void DealRivers(Random& rng, Board& board, int boardNumber) {
  // Easy: one layer of 14 x 6 places from x = 4. Hard: two layers of 12 x 6 from x = 6, tile
  // numbers 1..72 on layer 1 and 73..144 on layer 2. The random places are the whole deal.
  const bool easy = boardNumber == kRiversEasy;
  const int columns = easy ? 14 : 12, left = easy ? 4 : 6, layers = easy ? 1 : 2;
  const int perLayer = easy ? kEasyTiles : kHardLayerTiles;
  board.cells.Clear();
  board.tilePos = {};
  for (int z = 1; z <= layers; ++z)
    for (int j = 1; j <= perLayer; ++j) {
      CellPos p{0, 0, z};
      do {
        const int c = static_cast<int>(rng.Next(columns));
        const int r = static_cast<int>(rng.Next(6));
        p.x = 2 * c + left;
        p.y = 2 * r + 5;
      } while (board.cells.Get(p) != 0);
      board.Place(j + perLayer * (z - 1), p);
    }
  board.tileCount = board.tilesLeft = perLayer * layers;
}

void RiversGame::Start(Engine& e, int level) const {
  e.ResetGameState();
  e.rivers = {};
  if (e.boardNumber < 1000) e.lastBoard = e.boardNumber;
  if (level == kDefaultLevel) level = Info().pictureLevel;
  if (level != kKeepLevel) e.boardNumber = level;
  // "New Game" keeps the level; a board number of another game can only mean Hard.
  if (!IsRiversBoard(e.boardNumber)) e.boardNumber = kRiversHard;
  e.Reseed();
  DealRivers(e.rng, e.board, e.boardNumber);
  if (e.mode == smPaused) e.ResetPauseCaptions();
  e.clock.Start(e.Now());
  e.ShowStatus(e.Tr("Mahjongg Rivers started."));
  e.SetMode(smRivers);
  e.host().PlaceBoard();
  e.FullRedraw();
  e.host().ShowHallPanel();
}

void SlideAlong(Engine& e, int tile, const std::vector<CellPos>& positions,
                const std::function<void()>& frame) {
  Board& board = e.board;
  RiversState& rivers = e.rivers;
  rivers.slideTile = tile;
  rivers.slidePos = board.tilePos[tile];
  for (const CellPos& next : positions) {
    board.cells.Set(rivers.slidePos, 0);
    e.RedrawTile(tile);  // its old place, now without it
    rivers.slidePos = next;
    board.Place(tile, next);
    e.RedrawTile(tile);
    if (frame) frame();
  }
}

void RiversGame::Click(Engine& e, MouseButton button, int x, int y) const {
  if (button != MouseButton::Left) return;
  Board& board = e.board;
  TileBoardPlay& play = e.play;
  // Every tile that can be hit can be picked: Rivers has no free rule.
  const int t = WhatTileThere(board, e.geo, x, y);
  if (t < 1 || t > kMaxTiles) return;
  if (play.firstPick == 0) {
    play.firstPick = t;
    e.host().PlaySound(Sound::Select);
    e.RedrawTile(t);
    return;
  }
  play.secondPick = t;
  if (t == play.firstPick) {
    play.firstPick = play.secondPick = 0;
    e.host().PlaySound(Sound::Select);
    e.RedrawTile(t);
    return;
  }
  e.RedrawTile(t);
  const int first = play.firstPick, second = play.secondPick;
  if (MatchClass(first) == MatchClass(second)) {
    if (e.opt.ShowGirls) e.host().ShowHallPanel();
    const CellPos before = board.tilePos[first];
    const CellPos from = board.tilePos[second];
    // The search starts at the tile clicked second and looks for the one picked first, which
    // then slides back along the path to it.
    const RiverPath path = FindRiverPath(board.cells, from, before);
    if (path.found) {
      e.host().PlaySound(Sound::Done);
      if (e.opt.TileRivers) {
        e.rivers.pathFound = true;
        SlideAlong(e, first, SlidePositions(from, before, path), [&e] {
          for (int i = 0; i < kFramesPerSlideStep; ++i) e.ShowFrame();
        });
        e.rivers.pathFound = false;
      }
      const int k = board.tileCount - board.tilesLeft;
      if (k >= 0 && k + 1 < static_cast<int>(play.history.size())) {
        play.history[k] = {static_cast<std::uint8_t>(first), before.x, before.y, before.z};
        play.history[k + 1] = {static_cast<std::uint8_t>(second), from.x, from.y, from.z};
      }
      play.lastRemoved1 = first;
      play.lastRemoved2 = second;
      for (int removed : {first, second}) {
        board.cells.Set(board.tilePos[removed], 0);
        e.RedrawTile(removed);
        board.tilePos[removed] = {};
      }
      play.firstPick = play.secondPick = 0;
      board.tilesLeft -= 2;
      return;
    }
  }
  // No pair: the tile clicked last becomes the one pick.
  play.firstPick = second;
  play.secondPick = 0;
  e.RedrawTile(first);
  e.host().PlaySound(Sound::Select);
}

void RiversGame::CountMoves(Engine& e) const {
  RiversState& r = e.rivers;
  const Board& board = e.board;
  if (r.counted && r.countedTileCount == board.tileCount && r.countedPositions == board.tilePos)
    return;
  CountRiversMoves(e.board);
  r.counted = true;
  r.countedTileCount = board.tileCount;
  r.countedPositions = board.tilePos;
}

void RiversGame::Back(Engine& e) const { TakeBackOnTileBoard(e, true); }

void RiversGame::Hint(Engine& e) const {
  TileBoardPlay& play = e.play;
  if (!RecountForHint(e)) return;
  play.hintCounter = (play.hintCounter % e.board.movesLeft) + 1;
  int a = 0, b = 0;
  if (!NthRiverMove(e.board, play.hintCounter, a, b)) return;
  play.hint1 = a;
  play.hint2 = b;
  e.clock.penaltySeconds += kHintPenalty;
  e.FullRedraw();
}

void RiversGame::Shuffle(Engine& e) const {
  e.play.hint1 = e.play.hint2 = 0;
  e.play.firstPick = e.play.secondPick = 0;
  ShuffleInPasses(e, true);
  // The penalty comes also when no move could be found.
  e.ShowStatus(e.Tr("Tiles shuffled. 40 seconds penalty."));
  e.clock.penaltySeconds += kShufflePenalty;
  e.host().ShowHallPanel();
  e.FullRedraw();
  e.ShowFrame();
}

void RiversGame::Restart(Engine& e) const { RestartTileBoard(e); }

void RiversGame::WriteCounters(Engine& e) const {
  // Clock ticks still come while a tile slides; the board is then between two states, and
  // counting it could announce that no move is left.
  if (e.rivers.pathFound) return;
  WriteTileBoardCounters(e, true);
}

bool RiversGame::Finished(const Engine& e) const { return e.board.tilesLeft == 0; }

std::vector<std::string> RiversGame::WriteSave(const Engine& e) const {
  return {Scramble(FormatBoardData(CaptureBoard(e)))};
}

void RiversGame::ReadSave(Engine& e, const std::vector<std::string>& lines,
                          const std::filesystem::path& file) const {
  const std::string damaged =
      e.Tr("The saved game") + " " + file.filename().string() + " " + e.Tr("is damaged.");
  if (lines.empty()) throw FileError(damaged);
  const SavedBoard saved = ParseBoardData(Scramble(lines[0]), damaged);
  if (!RiversBoardIsSound(saved)) throw FileError(damaged);
  // A game of the loaded level, with nothing left of the game that was running.
  e.ResetGameState();
  e.rivers = {};
  if (e.boardNumber < 1000) e.lastBoard = e.boardNumber;
  e.boardNumber = saved.tileCount == kEasyTiles ? kRiversEasy : kRiversHard;
  if (e.mode == smPaused) e.ResetPauseCaptions();
  e.SetMode(smRivers);
  e.host().PlaceBoard();
  RestoreBoard(e, saved);
}

}  // namespace vemori
