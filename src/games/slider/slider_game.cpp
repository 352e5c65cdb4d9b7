// Slider's facts for the window, its start, the move of a piece with the new pieces it brings,
// Back, the end of a game and its saved games.
#include "games/slider/slider_game.h"

#include <algorithm>

#include "board/savegame.h"
#include "games/slider/slider_rules.h"
#include "scores/hall_of_fame.h"
#include "settings/file_error.h"
#include "shell/engine.h"

namespace vemori {

using enum ScreenMode;
using boards::kSliderEasy;
using boards::kSliderHard;

namespace {

constexpr int kFieldCells = kSliderSize * kSliderSize;

// The picture again, held on screen for `frames` frames.
void ShowFrames(Engine& e, int frames) {
  e.FullRedraw();
  for (int n = 0; n < frames; ++n) e.ShowFrame();
}

// Removes the lines of the field one piece after the other, a point each. Returns whether
// anything was removed.
bool RemoveLines(Engine& e) {
  const std::vector<SliderCell> cells = SliderLines(e.slider.field);
  for (const SliderCell& c : cells) {
    e.slider.field.Set(c, 0);
    ++e.clock.elapsedSeconds;
    ShowFrames(e, kVanishFramesPerPiece);
  }
  return !cells.empty();
}

// A field emptied by a line ends the game as a full one does.
void EndIfEmpty(Engine& e) {
  if (e.mode == smSlider && e.slider.field.Pieces() == 0 && e.clock.elapsedSeconds > 0) {
    e.play.gameOverPending = true;
    e.FullRedraw();
  }
}

enum class MoveEnd { NoPath, Moved, GameOver };

MoveEnd MovePicked(Engine& e, SliderCell target) {
  SliderState& s = e.slider;
  const SliderField keptField = s.undoField;
  const SliderNext keptNext = s.undoNext;
  const int keptScore = s.undoScore;
  s.undoField = s.field;
  s.undoNext = s.next;
  s.undoScore = e.clock.elapsedSeconds;

  const std::uint8_t kind = s.field.At(s.picked);
  const std::vector<SliderCell> path = SliderPath(s.field, s.picked, target);
  if (path.empty()) {
    e.host().PlaySound(Sound::NoWay);
    s.undoField = keptField;
    s.undoNext = keptNext;
    s.undoScore = keptScore;
    return MoveEnd::NoPath;
  }
  s.undoAvailable = true;
  e.commands.back = true;
  e.host().ModeChanged();
  // The piece travels from its cell to the target, one cell a frame.
  for (const SliderCell& c : path) {
    if (e.opt.AnimateSlider) {
      s.field.Set(c, kind);
      ShowFrames(e, kSlideFramesPerCell);
    }
    s.field.Set(c, 0);
  }
  s.field.Set(target, kind);
  s.picked = {};

  if (RemoveLines(e)) {
    e.host().PlaySound(Sound::Done);
    return MoveEnd::Moved;
  }
  e.host().PlaySound(Sound::Select);
  const bool jokers = e.opt.JokerAllow;
  for (std::uint8_t next : s.next) {
    s.field.Set(DrawEmptyCell(s.field, e.rng), static_cast<std::uint8_t>(next + 1));
    if (e.opt.AnimateNext)
      for (int n = 0; n < kNewPieceRedraws; ++n) ShowFrames(e, 1);
    else
      e.FullRedraw();
    if (RemoveLines(e)) e.host().PlaySound(Sound::Done);
    if (s.field.Pieces() == kFieldCells) {
      // The last empty cell is taken: the game ends, even with pieces of the drop left.
      e.play.gameOverPending = true;
      e.FullRedraw();
      return MoveEnd::GameOver;
    }
  }
  DrawSliderNext(s.next, e.rng, jokers);
  return MoveEnd::Moved;
}

std::string Digits(int value, int width) {
  std::string text = std::to_string(value);
  return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))),
                     '0') +
         text;
}

}  // namespace

const GameInfo& SliderGame::Info() const {
  static const GameInfo info{
      .name = "Slider",
      .modes = {{smSlider, {.back = true, .saveGame = true}}},
      .boards = {kSliderEasy, kSliderHard},
      .pictureName = "SpeedButton5",
      .picture = ":/pictures/screen5.jpg",
      .hint = "Slider - Form lines of tiles by sliding them !",
      .pictureLevel = kDefaultLevel,
      .welcomeButtons = {{"Slider", "Easy", "", kSliderEasy},
                         {"SliderHard", "Hard", "", kSliderHard}},
      .menuEntries = {{"SliderEasy1", "Slider (Easy)", "F6", kSliderEasy},
                      {"SliderHard1", "Slider (Hard)", "Shift+F6", kSliderHard}},
      .drawing = Drawing::OwnBox,
      .saveKind = "Slider",
      .keepsPictureAtGameOver = true,
  };
  return info;
}

void SliderGame::Start(Engine& e, int level) const {
  if (e.boardNumber < 1000) e.lastBoard = e.boardNumber;
  // "New Game" keeps the level; a game loaded while another board was chosen takes the level
  // of the jokers item, so that its score goes to a Slider list.
  if (level == kKeepLevel && !Info().HasBoard(e.boardNumber)) level = kDefaultLevel;
  if (level == kDefaultLevel) level = e.opt.JokerAllow ? kSliderEasy : kSliderHard;
  if (level != kKeepLevel) e.boardNumber = level;
  e.opt.JokerAllow = e.boardNumber == kSliderEasy;

  e.Reseed();
  e.board.cells.Clear();
  e.board.tilePos = {};
  e.ResetGameState();
  e.board.tilesLeft = 5;
  e.board.tileCount = 216;
  e.clock.Start(e.Now());
  if (e.mode == smPaused) e.ResetPauseCaptions();

  SliderState& s = e.slider;
  DealSlider(s, e.rng, e.opt.JokerAllow);
  s.picked = {};
  e.clock.elapsedSeconds = 0;
  s.undoAvailable = false;

  e.ShowStatus(e.Tr("Mahjongg Slider started."));
  e.SetMode(smSlider);
  e.host().PlaceBoard();
  e.FullRedraw();
  e.host().ShowHallPanel();
}

void SliderGame::Back(Engine& e) const {
  SliderState& s = e.slider;
  if (!s.undoAvailable || !e.commands.back) return;
  s.field = s.undoField;
  s.next = s.undoNext;
  e.clock.elapsedSeconds = s.undoScore;
  e.board.tilesLeft = s.field.Pieces();
  // The picked cell may be empty in the field taken back.
  s.picked = {};
  e.commands.back = false;
  e.host().ModeChanged();
  e.FullRedraw();
}

bool SliderGame::CanGoBack(const Engine& e) const {
  return e.slider.undoAvailable;
}

void SliderGame::WriteCounters(Engine& e) const {
  e.board.tilesLeft = e.slider.field.Pieces();
  Counters c;
  c.tiles = std::to_string(e.board.tilesLeft);
  e.SetCounters(c);
}

void SliderGame::FillGameOver(const Engine& e, GameOverFacts& facts) const {
  facts.tilesLeft = e.slider.field.Pieces();
}

void SliderMouseUp(Engine& e, MouseButton button, int x, int y) {
  if (e.mode != smSlider) return;
  // Division truncates toward zero: column 1 and row 1 also take the pixels before them.
  const SliderCell cell{(x - 16) / 32 + 1, (y - 13) / 32 + 1};
  e.play.clickInProgress = false;
  if (!InSliderField(cell.col, cell.row) || button != MouseButton::Left) return;
  SliderState& s = e.slider;
  if (s.field.At(cell) != 0) {
    s.picked = cell;
    e.host().PlaySound(Sound::Select);
  } else if (s.picked.IsNone()) {
    e.host().PlaySound(Sound::NoWay);
  } else if (MovePicked(e, cell) == MoveEnd::GameOver) {
    return;
  }
  e.FullRedraw();
  e.board.tilesLeft = s.field.Pieces();
  if (e.opt.ShowGirls) e.host().ShowHallPanel();
  EndIfEmpty(e);
}

SliderPointer SliderMouseMove(Engine& e, int x, int y) {
  if (e.mode != smSlider) return SliderPointer::Default;
  SliderState& s = e.slider;
  const int cx = x - 16, cy = y - 13;
  if (cx < 0 || cy < 0 || cx >= kSliderSize * 32 || cy >= kSliderSize * 32) {
    if (!s.hover.IsNone()) {
      s.hover = {};
      e.FullRedraw();
    }
    return SliderPointer::Default;
  }
  const SliderCell cell{cx / 32 + 1, cy / 32 + 1};
  const bool moved = cell != s.hover;
  s.hover = cell;
  if (e.opt.HighlightSlider && moved) e.FullRedraw();
  return e.opt.CoolMouse && (!s.picked.IsNone() || s.field.At(cell) != 0) ? SliderPointer::Game
                                                                          : SliderPointer::Default;
}

// ---- Saved games ---------------------------------------------------------------------------

std::string FormatSliderData(const SliderState& s, int score) {
  std::string data = Digits(s.field.Pieces(), 3) + Digits(std::clamp(score, 0, 9999), 4);
  for (std::uint8_t kind : s.field.cells) data += static_cast<char>('0' + kind);
  for (std::uint8_t next : s.next) data += static_cast<char>('0' + next);
  return data;
}

SliderSave ParseSliderData(std::string_view data, const std::string& damaged) {
  constexpr std::size_t kLength = 3 + 4 + kFieldCells + kSliderDrop;
  if (data.size() != kLength) throw FileError(damaged);
  auto number = [&](std::size_t from, std::size_t width) {
    int value = 0;
    for (std::size_t i = from; i < from + width; ++i) {
      if (data[i] < '0' || data[i] > '9') throw FileError(damaged);
      value = value * 10 + (data[i] - '0');
    }
    return value;
  };
  // A value "0" + v with v in 0..highest.
  auto value = [&](std::size_t at, int highest) {
    const int v = static_cast<unsigned char>(data[at]) - '0';
    if (v < 0 || v > highest) throw FileError(damaged);
    return static_cast<std::uint8_t>(v);
  };
  SliderSave save;
  const int pieces = number(0, 3);
  save.score = number(3, 4);
  for (int i = 0; i < kFieldCells; ++i)
    save.field.cells[static_cast<std::size_t>(i)] =
        value(7 + static_cast<std::size_t>(i), kSliderJoker);
  for (int k = 0; k < kSliderDrop; ++k)
    save.next[static_cast<std::size_t>(k)] =
        value(7 + kFieldCells + static_cast<std::size_t>(k), kSliderJoker - 1);
  // A full field is a finished game, never saved.
  if (pieces != save.field.Pieces() || pieces == kFieldCells) throw FileError(damaged);
  return save;
}

std::vector<std::string> SliderGame::WriteSave(const Engine& e) const {
  return {Scramble(FormatSliderData(e.slider, e.clock.elapsedSeconds))};
}

void SliderGame::ReadSave(Engine& e, const std::vector<std::string>& lines,
                          const std::filesystem::path& file) const {
  const std::string damaged =
      e.Tr("The saved game") + " " + file.filename().string() + " " + e.Tr("is damaged.");
  if (lines.empty()) throw FileError(damaged);
  const SliderSave save = ParseSliderData(Scramble(lines[0]), damaged);
  // The file does not name its level: it is the level being played, but only Easy has jokers,
  // so a save holding one goes on as an Easy game (and its score to the Easy list).
  const bool jokers =
      std::ranges::find(save.field.cells, kSliderJoker) != save.field.cells.end() ||
      std::ranges::find(save.next, kSliderJoker - 1) != save.next.end();
  Start(e, jokers ? kSliderEasy : kKeepLevel);
  SliderState& s = e.slider;
  s.field = save.field;
  s.next = save.next;
  e.clock.elapsedSeconds = save.score;
  e.board.tilesLeft = s.field.Pieces();
  EndIfEmpty(e);
}

}  // namespace vemori
