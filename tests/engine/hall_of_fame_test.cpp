// The Hall of Fame rules: ranking, entry texts, the window's rows and board list, the player
// name, the side panel's choices and the end of a game.
#include "scores/hall_of_fame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/engine.h"

namespace vemori::test {
namespace {

using boards::kClicksEasy;
using boards::kClicksHard;
using boards::kClicksNormal;
using boards::kHashira;
using boards::kMemoryEasy;
using boards::kRiversEasy;
using boards::kSliderEasy;

// Returns each text unchanged, so every expected string in the tests below is the untranslated
// English text.
const TranslateFn kEnglish = [](std::string_view s) { return std::string(s); };

// A board's ranks from (name, first, second) triples, rank 1 first; the rest empty.
struct Seed {
  // Written into the name column, where MakeEntry cuts it to eight characters.
  const char* name;
  // The two numbers of the entry; which one counts as time, score or level depends on the board.
  int first, second;
};
// Entries past the given seeds stay kEmptyHallEntry, so a list of three seeds gives three results
// followed by seven empty places that Names skips.
HallRanks RanksOf(std::initializer_list<Seed> seeds) {
  HallRanks ranks;
  ranks.fill(kEmptyHallEntry);
  std::size_t i = 0;
  for (const Seed& s : seeds) ranks[i++] = MakeEntry(s.name, s.first, s.second, "01/01/24");
  return ranks;
}

// The names of the places that hold a result, blank-separated, rank 1 first.
std::string Names(const HallRanks& ranks) {
  std::string names;
  for (const HallEntry& e : ranks) {
    // Both kEmptyHallEntry and kResetHallEntry count as empty, so places with no result add no
    // name.
    if (IsEmptyEntry(e)) continue;
    std::string name = EntryName(e);
    // EntryName keeps the blank padding of the eight-character column, so "b" padded with blanks
    // comes back as "b"; for an all-blank name find_last_not_of gives npos, and npos + 1 wraps to
    // 0, which erases the whole name.
    name.erase(name.find_last_not_of(' ') + 1);
    names += (names.empty() ? "" : " ") + name;
  }
  return names;
}

// Ten results from 10 to 200, rising, so lower-is-better boards see a full list; the gap between
// 80 and 100 leaves room to land in the middle, and rank 10 holds 200.
HallRanks FullTimeBoard() {
  return RanksOf({{"a", 10, 0},
                  {"b", 20, 0},
                  {"c", 30, 0},
                  {"d", 40, 0},
                  {"e", 50, 0},
                  {"f", 60, 0},
                  {"g", 70, 0},
                  {"h", 80, 0},
                  {"i", 100, 0},
                  {"j", 200, 0}});
}

// Each case inserts one result named "new" and checks both the rank AddHall returns and the order
// of every name afterwards.
TEST(HallRanking, InsertsByBoardRule) {
  struct Case {
    const char* what;
    int board;
    HallRanks ranks;
    int first, second;
    // Passed as the last field of the new result; the Rivers case shows that without it a larger
    // penalty does not push the new result down.
    bool tieRule;
    // The 1-based rank the result takes, or 0 when it stays out of the list.
    int newRank;
    const char* names;
  };
  // Worked example: on the full list, 55 falls between e (50) and f (60), takes rank 6, and j
  // drops off the end. A result of 100 with penalty 40 ties i at rank 9 but loses the tie, so it
  // takes rank 10 and j is dropped.
  const Case cases[] = {
      {"equal times: the newest first", 1, RanksOf({{"a", 100, 0}, {"b", 150, 0}, {"c", 150, 0}}),
       150, 0, true, 2, "a new b c"},
      {"Solitaire tie: a smaller penalty stays ahead", 1,
       RanksOf({{"a", 100, 0}, {"b", 150, 0}, {"c", 150, 0}}), 150, 40, true, 3, "a b new c"},
      {"tie rule only in one-player Solitaire", kRiversEasy,
       RanksOf({{"a", 100, 0}, {"b", 150, 0}, {"c", 150, 0}}), 150, 40, false, 2, "a new b c"},
      {"tie with a larger penalty ahead: the newest first", 1, RanksOf({{"a", 150, 80}}), 150, 40,
       true, 1, "new a"},
      {"higher is better: equal score goes first", kSliderEasy, RanksOf({{"a", 5000, 0}}), 5000, 0,
       false, 1, "new a"},
      {"higher is better: between two", kSliderEasy, RanksOf({{"a", 5000, 0}, {"b", 3000, 0}}),
       4000, 0, false, 2, "a new b"},
      {"Hashira ranks higher first", kHashira, RanksOf({{"a", 9, 2}, {"b", 3, 1}}), 4, 2, false, 2,
       "a new b"},
      {"cleared Clicks board beats every score", kClicksEasy, RanksOf({{"a", 3, 0}, {"b", 5, 0}}),
       0, 0, false, 1, "new a b"},
      {"into an empty board", kMemoryEasy, RanksOf({}), 90, 4, false, 1, "new"},
      {"full list: rank 10 is dropped", 1, FullTimeBoard(), 55, 0, true, 6,
       "a b c d e new f g h i"},
      {"full list: equal to rank 10 does not enter", 1, FullTimeBoard(), 200, 0, true, 0,
       "a b c d e f g h i j"},
      {"full list: worse does not enter", kRiversEasy, FullTimeBoard(), 300, 0, false, 0,
       "a b c d e f g h i j"},
      {"tie at rank 9 goes to rank 10", 1, FullTimeBoard(), 100, 40, true, 10,
       "a b c d e f g h i new"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // AddHall changes the list it is given, and the cases are const, so each case works on its own
    // copy.
    HallRanks ranks = c.ranks;
    EXPECT_EQ(AddHall(ranks, c.board, {"new", c.first, c.second, "24/12/1999", c.tieRule}),
              c.newRank);
    EXPECT_EQ(Names(ranks), c.names);
    // The stored text is checked only when the result entered. The ten-character date passed in
    // must come out in the eight-character form MakeEntry produces.
    if (c.newRank > 0) {
      EXPECT_EQ(ranks[static_cast<std::size_t>(c.newRank - 1)],
                MakeEntry("new", c.first, c.second, "24/12/99"));
    }
  }
}

// ResetRanks writes kResetHallEntry into every place. Those places count as empty, so the first
// result takes rank 1, and a better second result goes above it.
TEST(HallRanking, ResetPlacesAreFilledFromTheTop) {
  HallRanks ranks;
  ResetRanks(ranks);
  for (const HallEntry& e : ranks) EXPECT_EQ(e, kResetHallEntry);
  EXPECT_EQ(AddHall(ranks, 1, {"Ann", 300, 40, "03/04/24", true}), 1);
  EXPECT_EQ(AddHall(ranks, 1, {"Bob", 200, 0, "03/04/24", true}), 1);
  EXPECT_EQ(Names(ranks), "Bob Ann");
  // Only two results were added, so the third place still holds the reset entry.
  EXPECT_EQ(ranks[2], kResetHallEntry);
}

// The entry layout is an eight-character name, a blank, two right-aligned four-character numbers
// separated by a blank, a blank, and an eight-character date.
TEST(HallEntries, FixedColumns) {
  struct Case {
    const char* name;
    int first, second;
    const char* date;
    const char* entry;
  };
  // An empty name becomes "-", and a leading blank is replaced by "-". Names are cut by characters
  // rather than bytes, so "Zoë Müller" keeps eight letters. Numbers are clamped to 0..9999, so
  // 123456 is stored as 9999 and -3 as 0.
  const Case cases[] = {
      {"Player1", 75, 40, "24/12/1999", "Player1    75   40 24/12/99"},
      {"Abcdefghij", 1234, 0, "24/12/99", "Abcdefgh 1234    0 24/12/99"},
      {"Bob", 0, 7, "01/02/03", "Bob         0    7 01/02/03"},
      {"", 5, 0, "01/02/03", "-           5    0 01/02/03"},
      {" Bob", 5, 0, "01/02/03", "-Bob        5    0 01/02/03"},
      {"Zo\u00eb M\u00fcller", 5, 0, "01/02/03", "Zo\u00eb M\u00fcll    5    0 01/02/03"},
      // Numbers never widen their 4-character field.
      {"Big", 123456, -3, "01/02/03", "Big      9999    0 01/02/03"},
      // Short dates that are not 10 characters are kept, cut to the 8 of the field.
      {"Ann", 5, 0, "1/2/03", "Ann         5    0 1/2/03"},
      {"Ann", 5, 0, "Tuesday 1/2/03", "Ann         5    0 Tuesday "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HallEntry e = MakeEntry(c.name, c.first, c.second, c.date);
    EXPECT_EQ(e, c.entry);
    // Reading the first number back gives the clamped value, not the number passed in.
    EXPECT_EQ(EntryFirst(e), std::clamp(c.first, 0, 9999));
    EXPECT_FALSE(IsEmptyEntry(e));
  }
  EXPECT_TRUE(IsEmptyEntry(kEmptyHallEntry));
  EXPECT_TRUE(IsEmptyEntry(kResetHallEntry));
  EXPECT_EQ(EntryDate(kEmptyHallEntry), "00/00/00");
  EXPECT_EQ(EntryFirst("-------------- abc"), 0);  // unreadable numbers read 0
}

// ResultEnters compares a result with the current rank-10 entry. An empty or reset rank 10 lets
// any result in.
TEST(HallEntries, EnterOnlyWhenStrictlyBetterThanRankTen) {
  struct Case {
    int board;
    const char* rank10;
    int first;
    bool enters;
  };
  // Lower is better on board 1 and Rivers, so 199 beats 200 but 200 and 201 do not. Higher is
  // better on Slider, so 81 beats 80. On Clicks, 0 beats 4 but does not beat an existing 0. On
  // Hashira, 8 does not beat 9.
  const Case cases[] = {
      {1, kEmptyHallEntry, 5000, true},
      {1, kResetHallEntry, 5000, true},
      {1, "Ann       200    0 01/01/24", 199, true},
      {1, "Ann       200    0 01/01/24", 200, false},
      {kRiversEasy, "Ann       200    0 01/01/24", 201, false},
      {kClicksHard, "Ann         4    0 01/01/24", 0, true},
      {kClicksHard, "Ann         0    0 01/01/24", 0, false},  // a score of 0 is a result
      {kSliderEasy, "Ann        80    0 01/01/24", 81, true},
      {kSliderEasy, "Ann        80    0 01/01/24", 80, false},
      {kHashira, "Ann         9    2 01/01/24", 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.board) + " " + c.rank10 + " vs " + std::to_string(c.first));
    EXPECT_EQ(ResultEnters(HallEntry(c.rank10), c.board, c.first), c.enters);
  }
}

// An empty or all-blank name becomes "-". Only the first leading blank is replaced, so "  Bob"
// becomes "- Bob". Trailing blanks and names longer than eight characters are kept whole here; the
// cut to eight happens only when an entry is made.
TEST(PlayerName, EmptyAndLeadingBlank) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "-"}, {" ", "-"}, {"  Bob", "- Bob"}, {"Bob ", "Bob "}, {"Player12345", "Player12345"}};
  for (auto [typed, kept] : cases) EXPECT_EQ(NormalizePlayerName(typed), kept) << typed;
}

// ChangePlayerName returns true only when it rewrote the entry it was given. The name column of
// that entry takes the new name, cut to eight characters and normalized like NormalizePlayerName,
// while both numbers and the date stay as they were.
TEST(PlayerName, RewritesTheNewEntryOnlyRightAfterIt) {
  HallEntry entry = MakeEntry("Player1", 75, 40, "24/12/99");
  std::string name = "Player1";

  // The same text as the current name changes nothing and returns false.
  EXPECT_FALSE(ChangePlayerName("Player1", name, &entry));  // unchanged text: nothing to do
  EXPECT_EQ(entry, "Player1    75   40 24/12/99");

  // The kept name stays whole ("Marguerite"), while the entry holds only "Margueri".
  EXPECT_TRUE(ChangePlayerName("Marguerite", name, &entry));
  EXPECT_EQ(name, "Marguerite");
  EXPECT_EQ(entry, "Margueri   75   40 24/12/99");

  EXPECT_TRUE(ChangePlayerName("", name, &entry));
  EXPECT_EQ(name, "-");
  EXPECT_EQ(entry, "-          75   40 24/12/99");

  EXPECT_TRUE(ChangePlayerName(" Jo", name, &entry));
  EXPECT_EQ(name, "-Jo");
  EXPECT_EQ(entry, "-Jo        75   40 24/12/99");

  // Without a new entry only the name changes.
  EXPECT_FALSE(ChangePlayerName("Zed", name, nullptr));
  // With no entry to rewrite, the call returns false but the name is still updated.
  EXPECT_EQ(name, "Zed");
  EXPECT_EQ(entry, "-Jo        75   40 24/12/99");
}

// The words match only exactly: a different case, a trailing blank or a missing letter all give
// None.
TEST(PlayerName, SwitchWordsAreExact) {
  const std::pair<const char*, PictureSetSwitch> cases[] = {
      {"Vorlux", PictureSetSwitch::On},     {"Pendaris", PictureSetSwitch::Off},
      {"vorlux", PictureSetSwitch::None},   {"Vorlux ", PictureSetSwitch::None},
      {"PENDARIS", PictureSetSwitch::None}, {"Vorlu", PictureSetSwitch::None},
  };
  for (auto [typed, word] : cases) EXPECT_EQ(PictureSetWord(typed), word) << typed;
}

// Each layout is listed as its own name followed by the translated word "Layout". Ten translated
// game levels follow, and the translation function is applied to each of their labels.
TEST(HallWindowBoards, LayoutsThenTheTenGameLevels) {
  const std::vector<std::string> layouts{"Traditional", "Fort Knox"};
  const TranslateFn tr = [](std::string_view s) { return "[" + std::string(s) + "]"; };
  const std::vector<std::string> expected{
      "Traditional [Layout]", "Fort Knox [Layout]", "[Rivers (Easy)]", "[Rivers (Hard)]",
      "[Memory (Easy)]",      "[Memory (Hard)]",    "[Clicks (Easy)]", "[Clicks (Normal)]",
      "[Clicks (Hard)]",      "[Slider (Easy)]",    "[Slider (Hard)]", "[Hashira]"};
  EXPECT_EQ(HallBoardItems(layouts, tr), expected);

  // Board numbers of the items in list order. Clicks Normal is 1022 and Clicks Hard is 1021, so
  // list order is not number order, and both directions of the mapping have to respect this.
  const int boardsByItem[] = {1, 2, 1000, 1001, 1010, 1011, 1020, 1022, 1021, 1030, 1031, 1040};
  for (int item = 0; item < 12; ++item) {
    EXPECT_EQ(BoardOfItem(item, 2), boardsByItem[item]) << item;
    EXPECT_EQ(ItemOfBoard(boardsByItem[item], 2), item) << item;
  }
  // Items outside the list, and board numbers that are neither a listed layout nor a game level,
  // map to -1.
  for (int outside : {-1, 12}) EXPECT_EQ(BoardOfItem(outside, 2), -1);
  for (int unknown : {0, 3, 999, 1002, 1041}) EXPECT_EQ(ItemOfBoard(unknown, 2), -1);

  // Only the first 999 layouts have a column of their own.
  const std::vector<std::string> many(1005, "L");
  EXPECT_EQ(HallBoardItems(many, kEnglish).size(), 999u + 10u);
  // With 1005 layouts, item 998 is layout 999 and item 999 is already the first game level, board
  // 1000; layouts past 999 get no item.
  EXPECT_EQ(BoardOfItem(998, 1005), 999);
  EXPECT_EQ(BoardOfItem(999, 1005), 1000);
  EXPECT_EQ(ItemOfBoard(1000, 1005), 999);
}

// GenerateList shows the first number differently per board. Time boards show minutes and seconds,
// so 75 becomes 01:15 and 3600 becomes 60:00. Clicks and Slider show the plain number and leave
// the second column blank. Hashira shows the stored hundreds times 100, so 9 becomes 900 and 123
// becomes 12300.
TEST(HallWindowList, RowsByBoard) {
  struct Case {
    int board;
    const char* entry;
    const char* name;
    const char* first;
    // The x position of the first column. It moves with the text width: 157 for up to four
    // characters, 158 for "5000" and "9900", 155 for five digits and 151 for six.
    int firstX;
    const char* second;
    const char* date;
  };
  const Case cases[] = {
      {1, "Player1    75   40 24/12/99", "Player1 ", "01:15", 157, "00:40", "24/12/99"},
      {kMemoryEasy, "Ann      3600    0 24/12/99", "Ann     ", "60:00", 157, "00:00", "24/12/99"},
      {1, kEmptyHallEntry, " ", "   ", 157, "   ", ""},
      {1, kResetHallEntry, " ", "   ", 157, "   ", ""},
      {kClicksNormal, "Bob         0    0 01/02/03", "Bob     ", "   0", 157, "", "01/02/03"},
      {kClicksNormal, kEmptyHallEntry, " ", "   ", 157, "", ""},
      {kSliderEasy, "Bob        42    0 01/02/03", "Bob     ", "  42", 157, "", "01/02/03"},
      {kSliderEasy, "Bob       123    0 01/02/03", "Bob     ", " 123", 157, "", "01/02/03"},
      {kSliderEasy, "Bob      5000    0 01/02/03", "Bob     ", "5000", 158, "", "01/02/03"},
      {kHashira, "Bob         9    3 01/02/03", "Bob     ", " 900", 157, "   3", "01/02/03"},
      {kHashira, "Bob        99   10 01/02/03", "Bob     ", "9900", 158, "  10", "01/02/03"},
      {kHashira, "Bob       123   12 01/02/03", "Bob     ", "12300", 155, "  12", "01/02/03"},
      {kHashira, "Bob      9999   40 01/02/03", "Bob     ", "999900", 151, "  40", "01/02/03"},
      {kHashira, kEmptyHallEntry, " ", "   ", 157, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.board) + " " + c.entry);
    HallRanks ranks;
    ranks.fill(kEmptyHallEntry);
    // Only rank 1 holds the case's entry; the other nine stay empty.
    ranks[0] = c.entry;
    const HallListing listing = GenerateList(ranks, c.board, 0, kEnglish);
    // ASSERT rather than EXPECT, because rows[0] and rows[9] are read right after.
    ASSERT_EQ(listing.rows.size(), 10u);
    const HallRow& row = listing.rows[0];
    EXPECT_EQ(row.rank, "1");
    EXPECT_EQ(row.name, c.name);
    EXPECT_EQ(row.first, c.first);
    EXPECT_EQ(row.firstX, c.firstX);
    EXPECT_EQ(row.second, c.second);
    EXPECT_EQ(row.date, c.date);
    EXPECT_FALSE(row.highlighted);
    EXPECT_EQ(listing.rows[9].rank, "10");
  }
}

// The first loop checks the column headers per board: "Time" and "Malus" on time boards, "Score"
// and "Malus" on Clicks and Slider, "Score" and "Level" on Hashira.
TEST(HallWindowList, HeadersHighlightAndMissingEntries) {
  struct Case {
    int board;
    const char* first;
    const char* second;
  };
  for (Case c : {Case{1, "Time", "Malus"},
                 {kRiversEasy, "Time", "Malus"},
                 {kMemoryEasy, "Time", "Malus"},
                 {kClicksEasy, "Score", "Malus"},
                 {kSliderEasy, "Score", "Malus"},
                 {kHashira, "Score", "Level"}}) {
    // A default-constructed list holds empty strings; GenerateList still returns headers for it.
    HallRanks ranks;
    const HallListing listing = GenerateList(ranks, c.board, 0, kEnglish);
    EXPECT_EQ(listing.firstHeader, c.first) << c.board;
    EXPECT_EQ(listing.secondHeader, c.second) << c.board;
  }

  HallRanks ranks = RanksOf({{"a", 10, 0}, {"b", 20, 0}, {"c", 30, 0}});
  // The two damaged places are repaired inside ranks itself, as the checks below show.
  ranks[5] = "";      // a missing entry
  ranks[6] = "abcd";  // too short to hold a result
  // The highlight argument is a 1-based rank, so 2 highlights row index 1; 0 highlights no row.
  const HallListing listing = GenerateList(ranks, 1, 2, kEnglish);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(listing.rows[static_cast<std::size_t>(i)].highlighted, i == 1);
  EXPECT_EQ(ranks[5], kResetHallEntry);
  EXPECT_EQ(ranks[6], kResetHallEntry);
  EXPECT_EQ(listing.rows[5].name, " ");
}

// After a reset, every one of the ten rows shows as empty, with no name, time or date.
TEST(HallWindowList, ResetShowsTenEmptyRows) {
  HallRanks ranks = FullTimeBoard();
  ResetRanks(ranks);
  for (const HallRow& row : GenerateList(ranks, 1, 0, kEnglish).rows) {
    EXPECT_EQ(row.name, " ");
    EXPECT_EQ(row.first, "   ");
    EXPECT_EQ(row.date, "");
  }
}

// Heights up to 467 give 92 and heights from 568 give 30, whatever the options. Between those
// heights, the options pick the offset, which can go as low as -20.
TEST(HallPanel, OffsetByHeightAndOptions) {
  struct Case {
    int height;
    bool girls, tile, solitaire, twoPlayers;
    int offset;
  };
  const Case cases[] = {
      {467, true, true, false, false, 92},   {300, false, false, true, false, 92},
      {568, false, false, false, false, 30}, {900, true, true, true, false, 30},
      {468, true, false, false, false, 90},  {567, true, false, true, false, 90},
      {500, true, true, false, false, 90},  // the current tile shows only in Solitaire
      {500, true, true, true, false, 10},    {500, true, false, false, true, 20},
      {500, false, false, false, true, 20},  {500, false, true, false, false, 10},
      {500, false, false, true, false, -20},
  };
  for (const Case& c : cases) {
    const int a = PanelOffset({c.height, c.girls, c.tile, c.solitaire, c.twoPlayers});
    EXPECT_EQ(a, c.offset) << c.height << c.girls << c.tile << c.solitaire << c.twoPlayers;
  }
  // Of the offsets above, 30 and 90 leave room for the picture and 92 does not.
  EXPECT_TRUE(PanelHasPictureRoom(30));
  EXPECT_TRUE(PanelHasPictureRoom(90));
  EXPECT_FALSE(PanelHasPictureRoom(92));
}

TEST(HallPanel, DecorativePictureByGameAndProgress) {
  using G = HallGame;
  struct Case {
    G game;
    int tilesLeft, tileCount, movesLeft, seconds;
    bool alternative;
    int picture;
  };
  // Rivers picks 7 up to 120 seconds, 6 up to 240 seconds and 8 above that; Memory uses the same
  // pictures at 60 and 120 seconds. Clicks picks 3 when cleared, 5 for up to 6 moves, 3 for up to
  // 24 moves and 4 above. Slider picks 11 above 60 tiles left, 9 down to 30 tiles and 10 below 30.
  // The alternative flag overrides all of these with 12 to 15, depending on the game.
  const Case cases[] = {
      // Solitaire: r = moves / tiles left against 3/N and 7/N.
      {G::Solitaire, 0, 144, 0, 0, false, 9},
      {G::Solitaire, 144, 144, 2, 0, false, 11},  // 2/144 < 3/144
      {G::Solitaire, 144, 144, 3, 0, false, 9},   // 3/144 is not below 3/144
      {G::Solitaire, 144, 144, 7, 0, false, 9},   // 7/144 <= 7/144
      {G::Solitaire, 144, 144, 8, 0, false, 10},
      {G::Solitaire, 72, 144, 3, 0, false, 9},   // 3/72 = 6/144
      {G::Solitaire, 72, 144, 4, 0, false, 10},  // 8/144
      {G::Solitaire, 10, 0, 1, 0, false, 11},    // no tile count: no division by zero
      {G::Rivers, 100, 144, 0, 120, false, 7},
      {G::Rivers, 100, 144, 0, 121, false, 6},
      {G::Rivers, 100, 144, 0, 240, false, 6},
      {G::Rivers, 100, 144, 0, 241, false, 8},
      {G::Memory, 10, 144, 0, 60, false, 7},
      {G::Memory, 10, 144, 0, 61, false, 6},
      {G::Memory, 10, 144, 0, 120, false, 6},
      {G::Memory, 10, 144, 0, 121, false, 8},
      {G::Clicks, 0, 160, 0, 0, false, 3},
      {G::Clicks, 160, 160, 6, 0, false, 5},
      {G::Clicks, 160, 160, 7, 0, false, 3},
      {G::Clicks, 160, 160, 24, 0, false, 3},
      {G::Clicks, 160, 160, 25, 0, false, 4},
      {G::Slider, 61, 216, 0, 0, false, 11},
      {G::Slider, 60, 216, 0, 0, false, 9},
      {G::Slider, 30, 216, 0, 0, false, 9},
      {G::Slider, 29, 216, 0, 0, false, 10},
      {G::None, 0, 0, 0, 0, false, 1},
      {G::Rivers, 0, 0, 0, 0, true, 15},
      {G::Memory, 0, 0, 0, 999, true, 15},
      {G::Solitaire, 144, 144, 2, 0, true, 14},
      {G::Slider, 0, 0, 0, 0, true, 14},
      {G::Clicks, 0, 0, 0, 0, true, 13},
      {G::Hashira, 0, 0, 0, 0, true, 13},
      {G::None, 0, 0, 0, 0, true, 12},
  };
  // Every case in the table must be decided without drawing a random number; a draw fails the
  // test.
  const auto noRandom = [](int) -> int {
    ADD_FAILURE() << "no draw expected";
    return 0;
  };
  for (const Case& c : cases) {
    const PanelProgress p{c.game, c.tilesLeft, c.tileCount, c.movesLeft, c.seconds, c.alternative};
    EXPECT_EQ(DecorativePicture(p, noRandom), c.picture)
        << static_cast<int>(c.game) << " " << c.tilesLeft << "/" << c.tileCount << " "
        << c.movesLeft << " " << c.seconds << " " << c.alternative;
  }
  // Hashira draws one of three on every rebuild.
  for (int draw : {0, 1, 2}) {
    // Records the range DecorativePicture asks for, and returns the chosen draw so each of the
    // three pictures, 16 to 18, is reached.
    int asked = 0;
    const auto random = [&](int n) {
      asked = n;
      return draw;
    };
    EXPECT_EQ(DecorativePicture({G::Hashira}, random), 16 + draw);
    EXPECT_EQ(asked, 3);
  }
}

// Two-player games share the Solitaire panel; the welcome, editor and paused screens have no game.
TEST(HallPanel, GameOfScreenMode) {
  using enum ScreenMode;
  const std::pair<ScreenMode, HallGame> cases[] = {
      {smSolitaire, HallGame::Solitaire}, {smTwoPlayers, HallGame::Solitaire},
      {smRivers, HallGame::Rivers},       {smMemory, HallGame::Memory},
      {smClicks, HallGame::Clicks},       {smSlider, HallGame::Slider},
      {smHashira, HallGame::Hashira},     {smWelcome, HallGame::None},
      {smEditor, HallGame::None},         {smPaused, HallGame::None},
  };
  for (auto [mode, game] : cases) EXPECT_EQ(PanelGameOfMode(mode), game) << static_cast<int>(mode);
}

// Time boards show minutes and seconds, so 5999 becomes 99:59. The Clicks, Slider and Hashira
// texts are right-aligned, with Hashira showing the stored hundreds times 100. The Slider and
// Hashira texts get narrower as the numbers get longer, as the cases show.
TEST(HallPanel, NumberTexts) {
  struct Case {
    int board;
    const char* entry;
    const char* text;
  };
  const Case cases[] = {
      {1, "Ann        75    0 01/01/24", "01:15"},
      {kRiversEasy, "Ann      5999    0 01/01/24", "99:59"},
      {kClicksEasy, "Ann         0    0 01/01/24", "        0"},
      {kSliderEasy, "Ann        42    0 01/01/24", "      42"},
      {kSliderEasy, "Ann       420    0 01/01/24", "    420"},
      {kSliderEasy, "Ann      4200    0 01/01/24", "  4200"},
      {kHashira, "Ann         9    1 01/01/24", "    900"},  // 987 points kept as 9
      {kHashira, "Ann       420    1 01/01/24", " 42000"},
      {kHashira, "Ann      4200    1 01/01/24", "420000"},
  };
  for (const Case& c : cases) EXPECT_EQ(PanelNumberText(c.entry, c.board), c.text) << c.entry;
}

TEST(GameOver, OutcomeByBoard) {
  const HallEntry k200 = "Ann       200    0 01/01/24";
  struct Case {
    const char* what;
    GameOverFacts facts;
    const char* title;
    const char* subtitle;
    const char* result;
    bool hallLabel, enter, noScore;
    int storedFirst, storedSecond;
  };
  // Solitaire adds the penalty to the time: 150 + 40 = 190 beats a rank 10 of 200, while 160 + 40
  // = 200 only ties it and stays out. A cleared Clicks board stores 0 whatever the clock shows.
  // Hashira stores 987 points as 9 hundreds, with the level as the second number. A result of 0,
  // or a Hashira score below 100, sets noScore.
  const Case cases[] = {
      {"Solitaire, better than rank 10",
       {.board = 1, .solitaire = true, .elapsedSeconds = 150, .penaltySeconds = 40, .rank10 = k200},
       "Congratulations !",
       "You finished the board...",
       "Your final time is 03:10",
       true,
       true,
       false,
       190,
       40},
      {"Solitaire, equal to rank 10",
       {.board = 1, .solitaire = true, .elapsedSeconds = 160, .penaltySeconds = 40, .rank10 = k200},
       "Congratulations !",
       "You finished the board...",
       "Your final time is 03:20",
       false,
       false,
       false,
       200,
       40},
      {"Hall of Fame switched off",
       {.board = kRiversEasy, .elapsedSeconds = 10, .enableHall = false},
       "Congratulations !",
       "You finished the board...",
       "Your final time is 00:10",
       false,
       false,
       false,
       10,
       0},
      {"Memory into an empty list",
       {.board = kMemoryEasy, .elapsedSeconds = 75, .penaltySeconds = 4},
       "Congratulations !",
       "You finished the board...",
       "Your final time is 01:19",
       true,
       true,
       false,
       79,
       4},
      {"Clicks cleared",
       {.board = kClicksEasy,
        .elapsedSeconds = 0,
        .tilesLeft = 0,
        .rank10 = "Ann         3    0 01/01/24"},
       "Congratulations !",
       "You finished the board...",
       "You reached the top ! Great !",
       true,
       true,
       false,
       0,
       0},
      {"Clicks cleared, the clock still held pieces",
       {.board = kClicksHard, .elapsedSeconds = 12, .tilesLeft = 0},
       "Congratulations !",
       "You finished the board...",
       "You reached the top ! Great !",
       true,
       true,
       false,
       0,
       0},
      {"Clicks given up",
       {.board = kClicksNormal, .elapsedSeconds = 17, .tilesLeft = 17},
       "Congratulations !",
       "You finished the board...",
       "Your final score is 17",
       true,
       true,
       false,
       17,
       0},
      {"Slider",
       {.board = kSliderEasy, .elapsedSeconds = 85, .tilesLeft = 81},
       "   Game Over !",
       "",
       "Your final score is 85",
       true,
       true,
       false,
       85,
       0},
      {"Slider without a point",
       {.board = kSliderEasy, .elapsedSeconds = 0, .tilesLeft = 81},
       "   Game Over !",
       "",
       "Your final score is 0",
       false,
       false,
       true,
       0,
       0},
      {"Hashira keeps hundreds and the level",
       {.board = kHashira, .elapsedSeconds = 987, .penaltySeconds = 40, .hashiraLevel = 3},
       "   Game Over !",
       "",
       "Your final score is 987",
       true,
       true,
       false,
       9,
       3},
      {"Hashira below one hundred",
       {.board = kHashira, .elapsedSeconds = 50, .hashiraLevel = 1},
       "   Game Over !",
       "",
       "Your final score is 50",
       false,
       false,
       true,
       0,
       1},
      {"Hashira not better than rank 10",
       {.board = kHashira, .elapsedSeconds = 950, .rank10 = "Ann         9    2 01/01/24"},
       "   Game Over !",
       "",
       "Your final score is 950",
       false,
       false,
       false,
       9,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The name and the ten-character date are the same for every case; once stored, the name is
    // padded to eight characters and the date shortened to eight.
    GameOverFacts facts = c.facts;
    facts.playerName = "Player1";
    facts.shortDate = "24/12/1999";
    const GameOverOutcome out = DecideGameOver(facts, kEnglish);
    EXPECT_EQ(out.title, c.title);
    EXPECT_EQ(out.subtitle, c.subtitle);
    EXPECT_EQ(out.result, c.result);
    // Only the two-player verdict moves the result text left.
    EXPECT_FALSE(out.resultMovedLeft);
    EXPECT_EQ(out.showHallLabel, c.hallLabel);
    EXPECT_EQ(out.enterHall, c.enter);
    EXPECT_EQ(out.noScore, c.noScore);
    // The outcome's two second counts add up to the stored first number, even when that number is
    // a score or Hashira hundreds rather than a time.
    EXPECT_EQ(out.elapsedSeconds + out.penaltySeconds, c.storedFirst);
    EXPECT_EQ(out.entry.first, c.storedFirst);
    EXPECT_EQ(out.entry.second, c.storedSecond);
    // Only Solitaire results let the penalty break ties when they are ranked.
    EXPECT_EQ(out.entry.penaltyBreaksTies, c.facts.solitaire);
    HallRanks ranks;
    ranks.fill(kEmptyHallEntry);
    // An entering outcome, added to an empty list, takes rank 1 with exactly the stored number,
    // name and date.
    if (c.enter) {
      EXPECT_EQ(AddHall(ranks, c.facts.board, out.entry), 1);
      EXPECT_EQ(EntryFirst(ranks[0]), c.storedFirst);
      EXPECT_EQ(EntryName(ranks[0]), "Player1 ");
      EXPECT_EQ(EntryDate(ranks[0]), "24/12/99");
    }
  }
}

// The totals are in milliseconds, and the smaller total wins: 90000 against 89999 gives player 2.
// Two-player games never enter the Hall of Fame.
TEST(GameOver, TwoPlayerVerdicts) {
  struct Case {
    std::int64_t total1, total2;
    const char* verdict;
  };
  for (Case c : {Case{90'000, 89'999, "And the winner is... PLAYER 2 !"},
                 {90'000, 90'000, "Same score for both players !"},
                 {89'999, 90'000, "And the winner is... PLAYER 1 !"}}) {
    const GameOverOutcome out = DecideGameOver({.board = 1,
                                                .twoPlayers = true,
                                                .elapsedSeconds = 200,
                                                .total1Ms = c.total1,
                                                .total2Ms = c.total2},
                                               kEnglish);
    EXPECT_EQ(out.result, c.verdict);
    EXPECT_EQ(out.title, "Congratulations !");
    EXPECT_TRUE(out.resultMovedLeft);
    EXPECT_FALSE(out.showHallLabel);
    EXPECT_FALSE(out.enterHall);
  }
}

// Only the fixed phrases go through the translation function. Numbers are appended after a blank,
// and the leading blanks of the Game Over title stay outside the translated text.
TEST(GameOver, EveryTextIsTranslated) {
  const TranslateFn tr = [](std::string_view s) { return "<" + std::string(s) + ">"; };
  GameOverOutcome out = DecideGameOver({.board = 1, .elapsedSeconds = 75}, tr);
  EXPECT_EQ(out.title, "<Congratulations !>");
  EXPECT_EQ(out.subtitle, "<You finished the board...>");
  EXPECT_EQ(out.result, "<Your final time is> 01:15");
  out = DecideGameOver({.board = kSliderEasy, .elapsedSeconds = 5}, tr);
  EXPECT_EQ(out.title, "   <Game Over !>");
  EXPECT_EQ(out.result, "<Your final score is> 5");
  out = DecideGameOver({.board = kClicksEasy}, tr);
  EXPECT_EQ(out.result, "<You reached the top ! Great !>");
  out = DecideGameOver({.board = 1, .twoPlayers = true}, tr);
  EXPECT_EQ(out.result, "<Same score for both players !>");
  HallRanks ranks;
  EXPECT_EQ(GenerateList(ranks, kHashira, 0, tr).firstHeader, "<Score>");
}

}  // namespace
}  // namespace vemori::test
