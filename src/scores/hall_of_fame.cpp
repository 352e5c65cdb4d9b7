// Ranking, entry texts, list rows, panel choices and the end of a game.
#include "scores/hall_of_fame.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "scores/clock.h"
#include "shell/engine.h"

namespace vemori {

namespace {

// This is the upper bound of the four-character number columns. RightAligned4 and AddHall clamp to
// it so every field of an entry stays at a fixed character position.
inline constexpr int kMaxEntryNumber = 9999;  // four characters

// UTF-8 continuation bytes have the bit pattern 10xxxxxx and every other byte starts a character,
// so counting the bytes this accepts counts characters.
bool IsLeadByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// Byte offset of character `index` (the text's size when it has fewer characters).
std::size_t ByteOffset(std::string_view utf8, std::size_t index) {
  // Only lead bytes are counted, and the offset returned is a lead byte, so a slice never splits a
  // multi-byte character.
  std::size_t chars = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (!IsLeadByte(utf8[i])) continue;
    if (chars == index) return i;
    ++chars;
  }
  // An index at or past the character count maps to the end. This is what makes CharacterSlice
  // come out shorter instead of failing at the end of the text.
  return utf8.size();
}

// Parses a right-aligned field such as "  42": leading blanks are skipped, then the rest must be
// one whole integer.
int ReadNumber(std::string_view field) {
  const auto first = field.find_first_not_of(' ');
  // A field of blanks only reads as 0.
  if (first == std::string_view::npos) return 0;
  field.remove_prefix(first);
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // Trailing characters or an out-of-range value also give 0.
  if (error != std::errc() || end != field.data() + field.size()) return 0;
  return value;
}

std::string RightAligned4(int value) {
  // For example, 75 gives "  75", a negative value gives "   0" and 12345 gives "9999", so the
  // result always has four characters.
  const std::string digits = std::to_string(std::clamp(value, 0, kMaxEntryNumber));
  return std::string(4 - digits.size(), ' ') + digits;
}

// Counts the characters of the decimal text, which the list and the panel use to choose leading
// blanks and column positions.
int DigitCount(long long n) {
  return static_cast<int>(std::to_string(n).size());
}

// Board of each game item of the Hall of Fame window, in list order (Clicks Normal before Hard).
struct GameItem {
  const char* label;
  int board;
};
// BoardOfItem and ItemOfBoard index this array, so its order is the order of the list items that
// follow the layout items.
inline constexpr std::array<GameItem, 10> kGameItems{{
    {"Rivers (Easy)", boards::kRiversEasy},
    {"Rivers (Hard)", boards::kRiversHard},
    {"Memory (Easy)", boards::kMemoryEasy},
    {"Memory (Hard)", boards::kMemoryHard},
    {"Clicks (Easy)", boards::kClicksEasy},
    {"Clicks (Normal)", boards::kClicksNormal},
    {"Clicks (Hard)", boards::kClicksHard},
    {"Slider (Easy)", boards::kSliderEasy},
    {"Slider (Hard)", boards::kSliderHard},
    {"Hashira", boards::kHashira},
}};

// Layouts beyond kMaxLayoutColumns get no list item, and a negative count lists none.
int ListedLayouts(int layoutCount) {
  return std::clamp(layoutCount, 0, kMaxLayoutColumns);
}

// The value shown for an entry's first number: Hashira keeps its score in hundreds.
long long ShownScore(const HallEntry& entry, int board) {
  // For example, a Hashira entry holding 37 shows 3700, while every other board shows the stored
  // value as it is.
  const long long v = EntryFirst(entry);
  return HallKindOf(board) == HallKind::Hashira ? v * 100 : v;
}

}  // namespace

// ---- Boards -------------------------------------------------------------------------------

HallKind HallKindOf(int board) {
  // Any board number not named in these cases reads as a time board.
  switch (board) {
    case boards::kClicksEasy:
    case boards::kClicksHard:
    case boards::kClicksNormal:
      return HallKind::Clicks;
    case boards::kSliderEasy:
    case boards::kSliderHard:
      return HallKind::Slider;
    case boards::kHashira:
      return HallKind::Hashira;
    default:
      return HallKind::Time;
  }
}

// ---- Entries ------------------------------------------------------------------------------

std::size_t CharacterCount(std::string_view utf8) {
  // Counts lead bytes only, so a two-byte letter in a name counts once.
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), IsLeadByte));
}

std::string CharacterSlice(std::string_view utf8, std::size_t from, std::size_t count) {
  // Both ends are character positions turned into byte offsets, so a `from` past the end gives an
  // empty string.
  const std::size_t begin = ByteOffset(utf8, from);
  const std::size_t end = ByteOffset(utf8, from + count);
  return std::string(utf8.substr(begin, end - begin));
}

// The fixed layout is the name at characters 0-7, the first number at 9-12, the second at 14-17
// and the date at 19-26, with blanks between; this matches what MakeEntry writes.
std::string EntryName(const HallEntry& entry) {
  return CharacterSlice(entry, 0, 8);
}
int EntryFirst(const HallEntry& entry) {
  return ReadNumber(CharacterSlice(entry, 9, 4));
}
int EntrySecond(const HallEntry& entry) {
  return ReadNumber(CharacterSlice(entry, 14, 4));
}
std::string EntryDate(const HallEntry& entry) {
  return CharacterSlice(entry, 19, 8);
}
bool IsEmptyEntry(const HallEntry& entry) {
  // This compares the raw field, not the number. An empty place stores "0000" while a real result
  // of 0 is written "   0", so both read 0 but only the first is empty.
  return CharacterSlice(entry, 9, 4) == "0000";
}

std::string NormalizePlayerName(std::string_view name) {
  if (name.empty()) return "-";
  std::string kept(name);
  // Only the first character is replaced, so a name made of blanks becomes '-' followed by blanks.
  if (kept.front() == ' ') kept.front() = '-';
  return kept;
}

std::string EntryNameField(std::string_view name) {
  std::string field = CharacterSlice(NormalizePlayerName(name), 0, 8);
  // Pads by characters, not bytes, so a name with multi-byte letters still fills exactly eight
  // places. The cut before it keeps the count at 8 or less.
  field.append(8 - CharacterCount(field), ' ');
  return field;
}

std::string ShortDate8(std::string_view shortDate) {
  if (CharacterCount(shortDate) == 10)
    return CharacterSlice(shortDate, 0, 6) + CharacterSlice(shortDate, 8, 2);
  // A date of any other length is cut to its first eight characters, so a shorter date stays as it
  // is.
  return CharacterSlice(shortDate, 0, 8);
}

// The joined fields give 8+1+4+1+4+1 characters plus up to 8 for the date, 27 at most, with each
// field at the fixed index the Entry readers rely on.
HallEntry MakeEntry(std::string_view name, int first, int second, std::string_view shortDate) {
  return EntryNameField(name) + " " + RightAligned4(first) + " " + RightAligned4(second) + " " +
         ShortDate8(shortDate);
}

void RenameEntry(HallEntry& entry, std::string_view name) {
  // Keeps everything from character 8 on (the blank, both numbers and the date) and puts a fresh
  // eight-character name field in front of it.
  entry = EntryNameField(name) + entry.substr(ByteOffset(entry, 8));
}

// ---- Ranking ------------------------------------------------------------------------------

bool ResultEnters(const HallEntry& last, int board, int first) {
  // An empty last place admits any result, even 0.
  if (IsEmptyEntry(last)) return true;
  // Only the first number is compared here; the second never decides whether a result enters.
  return HigherIsBetter(board) ? first > EntryFirst(last) : first < EntryFirst(last);
}

int AddHall(HallRanks& ranks, int board, const HallResult& result) {
  // Clamping first keeps every comparison below in line with the value MakeEntry will write.
  const int s = std::clamp(result.first, 0, kMaxEntryNumber);
  if (!ResultEnters(ranks, board, s)) return 0;
  const bool higher = HigherIsBetter(board);
  int best = kHallRanks;
  // Scans from rank 10 up to rank 1 and keeps the last match, so best ends as the highest place
  // whose entry is empty or not better. Example on Slider ranks 500, 300, 300, 100: a new 300
  // matches ranks 4, 3 and 2 but not rank 1, so best is 2.
  for (int n = kHallRanks; n >= 1; --n) {
    const HallEntry& e = ranks[static_cast<std::size_t>(n - 1)];
    const int v = EntryFirst(e);
    if (IsEmptyEntry(e) || (higher ? v <= s : v >= s)) best = n;
  }
  const HallEntry& atBest = ranks[static_cast<std::size_t>(best - 1)];
  // Tie rule: when the entry at that place has the same first number and a smaller second number,
  // the new result goes one place lower. Only that one entry is checked.
  if (result.penaltyBreaksTies && !IsEmptyEntry(atBest) && EntryFirst(atBest) == s &&
      EntrySecond(atBest) < result.second) {
    // At rank 10 there is no lower place, so nothing is entered.
    if (best == kHallRanks) return 0;
    ++best;
  }
  // Shifts from the bottom up so each entry is copied before it is overwritten, and the old rank
  // 10 is lost.
  for (int n = kHallRanks; n > best; --n)
    ranks[static_cast<std::size_t>(n - 1)] = ranks[static_cast<std::size_t>(n - 2)];
  ranks[static_cast<std::size_t>(best - 1)] =
      MakeEntry(result.name, s, result.second, result.shortDate);
  return best;
}

void ResetRanks(HallRanks& ranks) {
  // kResetHallEntry is also the value GenerateList puts in place of entries that are too short.
  ranks.fill(kResetHallEntry);
}

// ---- The Hall of Fame window ----------------------------------------------------------------

std::vector<std::string> HallBoardItems(const std::vector<std::string>& layoutNames,
                                        const TranslateFn& tr) {
  std::vector<std::string> items;
  // Both the word "Layout" and every game label go through tr, but layout names are used as given.
  const int layouts = ListedLayouts(static_cast<int>(layoutNames.size()));
  const std::string layoutWord = tr("Layout");
  for (int i = 0; i < layouts; ++i)
    items.push_back(layoutNames[static_cast<std::size_t>(i)] + " " + layoutWord);
  for (const GameItem& game : kGameItems) items.push_back(tr(game.label));
  return items;
}

int BoardOfItem(int item, int layoutCount) {
  const int layouts = ListedLayouts(layoutCount);
  // Negative items and items past the game list give -1.
  if (item < 0) return -1;
  // For example, with 3 layouts items 0-2 are boards 1-3, item 3 is Rivers (Easy), item 12 is
  // Hashira and item 13 gives -1.
  if (item < layouts) return item + 1;
  const int game = item - layouts;
  return game < static_cast<int>(kGameItems.size())
             ? kGameItems[static_cast<std::size_t>(game)].board
             : -1;
}

int ItemOfBoard(int board, int layoutCount) {
  const int layouts = ListedLayouts(layoutCount);
  // This is the inverse of BoardOfItem: a board from 1 to the listed layout count is a layout, and
  // otherwise the board's position in the game list is placed after the layouts.
  if (board >= 1 && board <= layouts) return board - 1;
  for (std::size_t i = 0; i < kGameItems.size(); ++i)
    if (kGameItems[i].board == board) return layouts + static_cast<int>(i);
  return -1;
}

HallListing GenerateList(HallRanks& ranks, int board, int highlightRank, const TranslateFn& tr) {
  const HallKind kind = HallKindOf(board);
  HallListing listing;
  listing.firstHeader = tr(kind == HallKind::Time ? "Time" : "Score");
  listing.secondHeader = tr(kind == HallKind::Hashira ? "Level" : "Malus");
  for (int i = 1; i <= kHallRanks; ++i) {
    HallEntry& entry = ranks[static_cast<std::size_t>(i - 1)];
    // The stored entry is repaired in place, which is why ranks is taken by non-const reference.
    if (CharacterCount(entry) < kMinHallEntryLength) entry = kResetHallEntry;
    const bool empty = IsEmptyEntry(entry);
    HallRow row;
    row.rank = std::to_string(i);
    row.name = empty ? " " : EntryName(entry);
    if (empty) {
      // Blank placeholders keep the row's columns for an empty place.
      row.first = "   ";
    } else if (kind == HallKind::Time) {
      row.first = FormatTime(EntryFirst(entry));
    } else {
      const long long score = ShownScore(entry, board);
      const int digits = DigitCount(score);
      // Scores of up to four digits are padded to four characters, while longer scores get no
      // padding and start further left. For example, 12345 gets no blanks and a firstX of 155.
      row.first = std::string(static_cast<std::size_t>(std::max(0, 4 - digits)), ' ') +
                  std::to_string(score);
      row.firstX = digits <= 3 ? kHallFirstNumberX : digits == 4 ? 158 : digits == 5 ? 155 : 151;
    }
    if (kind == HallKind::Time) {
      // Empty time places show blanks, and Clicks and Slider rows leave the second column empty.
      row.second = empty ? "   " : FormatTime(EntrySecond(entry));
    } else if (kind == HallKind::Hashira) {
      const int level = EntrySecond(entry);
      // A level of 0 leaves the column empty, and a two-digit level gets one blank less so the
      // digits line up.
      if (level != 0) row.second = (level > 9 ? "  " : "   ") + std::to_string(level);
    }
    const std::string date = EntryDate(entry);
    // A zero date is left out of the row.
    if (date != "00/00/00") row.date = date;
    // Only the row whose rank equals highlightRank is marked, so a highlightRank of 0 marks none.
    row.highlighted = i == highlightRank;
    listing.rows.push_back(std::move(row));
  }
  return listing;
}

PictureSetSwitch PictureSetWord(std::string_view text) {
  // Only exact, case-sensitive matches count; any other text switches nothing.
  if (text == "Vorlux") return PictureSetSwitch::On;
  if (text == "Pendaris") return PictureSetSwitch::Off;
  return PictureSetSwitch::None;
}

bool ChangePlayerName(std::string_view text, std::string& playerName, HallEntry* newEntry) {
  // Without a new entry the name is only stored, and false is returned even when the name changed.
  if (newEntry == nullptr) {
    playerName = NormalizePlayerName(text);
    return false;
  }
  // The typed text is compared with the stored, normalized name, so an empty text against a stored
  // "-" still counts as a change.
  if (text == playerName) return false;
  playerName = NormalizePlayerName(text);
  // The entry gets the normalized name, so the entry and the player name agree.
  RenameEntry(*newEntry, playerName);
  return true;
}

// ---- The side panel -----------------------------------------------------------------------

HallGame PanelGameOfMode(ScreenMode mode) {
  // Any mode not listed gives None, which is why the header says to pass the mode from before the
  // pause while paused.
  switch (mode) {
    case ScreenMode::smSolitaire:
    case ScreenMode::smTwoPlayers:
      return HallGame::Solitaire;
    case ScreenMode::smRivers:
      return HallGame::Rivers;
    case ScreenMode::smMemory:
      return HallGame::Memory;
    case ScreenMode::smClicks:
      return HallGame::Clicks;
    case ScreenMode::smSlider:
      return HallGame::Slider;
    case ScreenMode::smHashira:
      return HallGame::Hashira;
    default:
      return HallGame::None;
  }
}

int PanelOffset(const PanelLayoutFacts& f) {
  // Panel height decides first: short and tall panels have fixed offsets whatever is shown, and
  // only heights in between look at the shown items, in this order.
  if (f.panelHeight < 468) return 92;
  if (f.panelHeight >= 568) return 30;
  // Excludes a tile shown during one-player Solitaire, and also the two-player mode.
  if (f.showGirls && !(f.showTile && f.solitaire) && !f.twoPlayers) return 90;
  if (f.twoPlayers) return 20;
  if (f.showTile) return 10;
  return -20;
}

int DecorativePicture(const PanelProgress& p, const std::function<int(int)>& random) {
  // The alternative set picks one picture per group of games, whatever the progress.
  if (p.alternativeSet) {
    switch (p.game) {
      case HallGame::Rivers:
      case HallGame::Memory:
        return 15;
      case HallGame::Solitaire:
      case HallGame::Slider:
        return 14;
      case HallGame::Clicks:
      case HallGame::Hashira:
        return 13;
      case HallGame::None:
        return 12;
    }
  }
  // r = MovesLeft / TilesLeft against k / TileCount, compared without division.
  const long long moves = p.movesLeft, left = p.tilesLeft, count = p.tileCount;
  // Example: with 10 moves, 20 tiles left and 144 tiles, 10*144 = 1440 is compared with 3*20 = 60,
  // so below(3) is false. The products are 64-bit.
  const auto below = [&](int k) { return moves * count < k * left; };
  const auto atMost = [&](int k) { return moves * count <= k * left; };
  switch (p.game) {
    case HallGame::Solitaire:
      // A cleared board is handled first, because with no tiles left both sides of the comparisons
      // would be close to 0.
      if (p.tilesLeft == 0) return 9;
      return below(3) ? 11 : atMost(7) ? 9 : 10;
    case HallGame::Rivers:
      return p.shownSeconds <= 120 ? 7 : p.shownSeconds <= 240 ? 6 : 8;
    case HallGame::Memory:
      return p.shownSeconds <= 60 ? 7 : p.shownSeconds <= 120 ? 6 : 8;
    case HallGame::Clicks:
      if (p.tilesLeft == 0) return 3;
      return below(7) ? 5 : below(25) ? 3 : 4;
    case HallGame::Slider:
      // Slider goes only by the number of tiles left.
      return p.tilesLeft > 60 ? 11 : p.tilesLeft >= 30 ? 9 : 10;
    case HallGame::Hashira:
      // Without a random function the first of the three is picked, and any out-of-range value is
      // clamped into 0..2.
      return 16 + std::clamp(random ? random(3) : 0, 0, 2);
    case HallGame::None:
      break;
  }
  // HallGame::None without the alternative set ends here.
  return 1;
}

std::string PanelNumberText(const HallEntry& entry, int board) {
  // Time boards show mm:ss; every other board shows the number padded by its digit count.
  if (HallKindOf(board) == HallKind::Time) return FormatTime(EntryFirst(entry));
  const long long score = ShownScore(entry, board);
  // Blanks per digit count: 1 digit gets 8, 2 get 6, 3 get 4, 4 get 2 and 5 get 1, while six or
  // more digits get none. For example, 3700 gives two blanks, then "3700".
  static constexpr std::array<int, 6> kBlanksByDigits{0, 8, 6, 4, 2, 1};
  const int digits = DigitCount(score);
  const int blanks = digits < static_cast<int>(kBlanksByDigits.size())
                         ? kBlanksByDigits[static_cast<std::size_t>(digits)]
                         : 0;
  return std::string(static_cast<std::size_t>(blanks), ' ') + std::to_string(score);
}

// ---- Game over ----------------------------------------------------------------------------

GameOverOutcome DecideGameOver(const GameOverFacts& f, const TranslateFn& tr) {
  GameOverOutcome out;
  out.title = tr("Congratulations !");
  out.subtitle = tr("You finished the board...");
  out.elapsedSeconds = f.elapsedSeconds;
  out.penaltySeconds = f.penaltySeconds;

  // Two players never enter the Hall. The lower total wins, and the default title and subtitle
  // stay.
  if (f.twoPlayers) {
    out.result = tr(f.total2Ms < f.total1Ms    ? "And the winner is... PLAYER 2 !"
                    : f.total2Ms == f.total1Ms ? "Same score for both players !"
                                               : "And the winner is... PLAYER 1 !");
    out.resultMovedLeft = true;
    return out;
  }

  const HallKind kind = HallKindOf(f.board);
  const bool scored = kind == HallKind::Slider || kind == HallKind::Hashira;
  // A cleared Clicks board scores 0, whatever elapsedSeconds held.
  if (kind == HallKind::Clicks && f.tilesLeft == 0) out.elapsedSeconds = 0;

  // t includes the penalty, but only the time result shows it; score results show elapsedSeconds
  // alone.
  const int t = out.elapsedSeconds + out.penaltySeconds;
  const std::string finalScore =
      tr("Your final score is") + " " + std::to_string(out.elapsedSeconds);
  if (scored)
    out.result = finalScore;
  else if (kind == HallKind::Clicks)
    out.result = out.elapsedSeconds > 0 ? finalScore : tr("You reached the top ! Great !");
  else
    out.result = tr("Your final time is") + " " + FormatTime(t);

  int second = out.penaltySeconds;
  if (kind == HallKind::Hashira) {
    // Hashira is kept in hundreds, with the level as the second number. For example, a score of
    // 3750 becomes 37, because integer division drops the rest.
    out.elapsedSeconds /= 100;
    out.penaltySeconds = 0;
    second = f.hashiraLevel;
  }
  if (scored) {
    // Scored boards replace the title and drop the subtitle.
    out.title = "   " + tr("Game Over !");
    out.subtitle.clear();
  }

  // The penalty is added to the first number on every board except Hashira, where it was just set
  // to 0.
  const int first = out.elapsedSeconds + out.penaltySeconds;
  // A Slider or Hashira result of 0 is marked noScore, so it never enters, even when rank 10 is
  // empty.
  out.noScore = scored && first == 0;
  // This only checks against rank 10; the actual place comes later from AddHall with out.entry.
  out.enterHall = f.enableHall && !out.noScore && ResultEnters(f.rank10, f.board, first);
  out.showHallLabel = out.enterHall;
  // Tie-breaking by penalty applies only when the mode is one-player Solitaire.
  out.entry = HallResult{f.playerName, first, second, f.shortDate, f.solitaire};
  return out;
}

}  // namespace vemori
