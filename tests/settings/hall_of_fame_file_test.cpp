// "Hallfame.ini": the read pass with its padding, the write pass with its section removal.
#include "settings/hall_of_fame_file.h"

#include <gtest/gtest.h>

#include "settings/file_error.h"
#include "temp_folder.h"

namespace vemori {
namespace {

using testing::TempFolder;

const char* const kResult = "Ann       125    5 03/04/24";

// Builds one section whose ten lines Rank1 to Rank10 all hold the same entry, each ending in CR
// LF. For example, Section("Arena", "x") gives "[Arena]\r\nRank1=x\r\n" and so on up to
// "Rank10=x\r\n". Tests compare this text with serialized output, so every byte of it matters.
std::string Section(const std::string& name, const std::string& entry) {
  std::string text = "[" + name + "]\r\n";
  for (int r = 1; r <= 10; ++r) text += "Rank" + std::to_string(r) + "=" + entry + "\r\n";
  return text;
}

// Collects the text between '[' and ']' of each line that begins with '['. It steps from one line
// start to the next by jumping two characters past the next CR LF.
std::vector<std::string> SectionNames(const std::string& file) {
  std::vector<std::string> names;
  for (std::size_t at = 0; at < file.size(); at = file.find("\r\n", at) + 2)
    if (file[at] == '[') names.push_back(file.substr(at + 1, file.find(']', at) - at - 1));
  return names;
}

// An empty document reads as the empty place on every board and rank. Writing it back creates only
// the game sections, and none for the three layouts, since they hold no result.
TEST(HallOfFameFile, FirstStartReadsEmptyPlacesAndWritesOnlyTheGameSections) {
  IniFile ini;
  const std::vector<std::string> layouts = {"Arena", "N for Pelune", "Traditional"};
  const HallTable table = ReadHallOfFame(ini, layouts);
  // Boards 1 to 3 are the layouts. As the tests below show, board 1000 reads from [Rivers] and
  // board 1022 reads from [clicks3].
  for (int board : {1, 2, 3, 1000, 1022, 1040})
    for (int rank = 1; rank <= 10; ++rank)
      EXPECT_EQ(table.Entry(board, rank), kEmptyHallEntry) << board << " " << rank;

  WriteHallOfFame(ini, table, layouts);
  const std::string file = ini.Serialize();
  EXPECT_EQ(SectionNames(file),
            (std::vector<std::string>{"Rivers", "Rivers2", "Memory", "Memory2", "Clicks", "Clicks2",
                                      "Clicks3", "Slider", "Slider2", "Columns"}));
  // Only the first section is checked byte for byte: [Rivers] comes first, with the empty place on
  // all ten ranks.
  EXPECT_EQ(file.substr(0, Section("Rivers", kEmptyHallEntry).size()),
            Section("Rivers", kEmptyHallEntry));
}

TEST(HallOfFameFile, LayoutSectionsAreNamedWithoutBlanksAndGamesHaveTheirColumns) {
  // The section for "N for Pelune" is written without blanks. The lower-case "[clicks3]" still
  // matches, because section names ignore case.
  const IniFile ini = IniFile::Parse(Section("NforPelune", kResult) +
                                     "[clicks3]\r\nRank2=Bob         3    0 01/01/24\r\n");
  const HallTable table = ReadHallOfFame(ini, {"Arena", "N for Pelune"});
  EXPECT_EQ(table.Entry(2, 1), kResult);
  EXPECT_EQ(table.Entry(2, 10), kResult);
  EXPECT_EQ(table.Entry(1, 1), kEmptyHallEntry);
  // Only Rank2 is present in [clicks3], so only that rank of board 1022 gets a value.
  EXPECT_EQ(table.Entry(1022, 2), "Bob         3    0 01/01/24");
  EXPECT_EQ(table.Entry(1022, 1), kEmptyHallEntry);
  // Board 1021 has no section, so it stays empty. This shows the entry landed on 1022 alone.
  EXPECT_EQ(table.Entry(1021, 2), kEmptyHallEntry);
}

TEST(HallOfFameFile, ShortEntriesArePaddedOnTheLeftTo18Characters) {
  struct Case {
    const char* stored;
    const char* read;
  };
  // Each case gives the stored text and what reading returns. Short entries get '-' added on the
  // left up to 18 characters. The count is taken in characters, so the Latin-1 "Ren\xE9" line is
  // exactly 18 characters and gets no padding, although it is 19 bytes once read as UTF-8.
  const Case cases[] = {
      {"abcd", "--------------abcd"},
      {"", "------------------"},
      {"-------- 0000    0", "-------- 0000    0"},  // the reset entry, already 18
      {"Ann      0012    1", "Ann      0012    1"},
      {"Ren\xE9     0012    1", "Ren\xC3\xA9     0012    1"},  // counted in characters
      {"Bo 0000    0", "------Bo 0000    0"},
  };
  for (const Case& c : cases) {
    // Each stored value goes into Rank4 of layout 1 and is read back from board 1, rank 4.
    const IniFile ini = IniFile::Parse(std::string("[Arena]\r\nRank4=") + c.stored + "\r\n");
    EXPECT_EQ(ReadHallOfFame(ini, {"Arena"}).Entry(1, 4), c.read) << '"' << c.stored << '"';
  }
}

TEST(HallOfFameFile, LayoutsWithoutResultsLoseTheirSectionOthersAreKept) {
  // The file holds a comment, a layout section with only empty places, a section no layout names
  // ("Gone"), a layout with results and a game section.
  const std::string before = "; scores\r\n" + Section("NforPelune", kEmptyHallEntry) +
                             Section("Gone", kResult) + Section("Arena", kResult) +
                             Section("Rivers", kResult);
  IniFile ini = IniFile::Parse(before);
  const std::vector<std::string> layouts = {"Arena", "N for Pelune", "Traditional"};
  HallTable table = ReadHallOfFame(ini, layouts);
  table.Ranks(1).fill(kResetHallEntry);               // Arena reset in the Hall of Fame window
  table.Entry(3, 1) = "Cy        200    0 05/05/24";  // Traditional's first result
  // The write removes the section of every layout without a result, adds one for Traditional and
  // keeps the rest.
  WriteHallOfFame(ini, table, layouts);

  const std::string after = ini.Serialize();
  EXPECT_EQ(after.find("[Arena]"), std::string::npos);
  EXPECT_EQ(after.find("[NforPelune]"), std::string::npos);
  // Because rfind starts at position 0, this checks a prefix. The leading comment and [Gone] are
  // now at the very start, since [NforPelune] before them was removed.
  EXPECT_EQ(after.rfind("; scores\r\n" + Section("Gone", kResult), 0), 0u);  // not listed: kept
  const HallTable again = ReadHallOfFame(IniFile::Parse(after), layouts);
  EXPECT_EQ(again.Entry(3, 1), "Cy        200    0 05/05/24");
  EXPECT_EQ(again.Entry(3, 2), kEmptyHallEntry);
  // Board 1000 reads from [Rivers], which was written back with its results intact.
  EXPECT_EQ(again.Entry(1000, 5), kResult);
  EXPECT_EQ(again.Entry(1, 1), kEmptyHallEntry);
}

TEST(HallOfFameFile, APlayerNamedLikeAnEmptyPlaceHoldsNoResult) {
  HallRanks ranks;
  // A table filled with the empty place holds no result.
  ranks.fill(kEmptyHallEntry);
  EXPECT_TRUE(HasNoResult(ranks));
  // An entry beginning with eight dashes and a blank still counts as empty, whatever score and
  // date follow it.
  ranks[9] = "-------- 0042    0 01/02/24";
  EXPECT_TRUE(HasNoResult(ranks));
  // With a letter in place of that blank, the entry is a player's result.
  ranks[9] = "--------X0042    0 01/02/24";
  EXPECT_FALSE(HasNoResult(ranks));
}

TEST(HallOfFameFile, LayoutsSharingASectionNeverEraseEachOthersResults) {
  // "A B" and "AB" (and "ab", sections ignore case) share one section; whichever comes last,
  // a layout without results must not remove the results written for the other.
  for (const auto& layouts :
       {std::vector<std::string>{"A B", "AB"}, std::vector<std::string>{"AB", "A B"},
        std::vector<std::string>{"ab", "A B"}}) {
    IniFile ini = IniFile::Parse(Section("AB", kResult));
    HallTable table = ReadHallOfFame(ini, layouts);
    EXPECT_EQ(table.Entry(1, 1), kResult);
    EXPECT_EQ(table.Entry(2, 1), kResult);
    // Resets the layout spelled without a blank: board 2 when "A B" is first, board 1 otherwise.
    // The other layout keeps the shared results.
    table.Ranks(layouts[0] == "A B" ? 2 : 1).fill(kResetHallEntry);
    WriteHallOfFame(ini, table, layouts);
    const HallTable again = ReadHallOfFame(IniFile::Parse(ini.Serialize()), layouts);
    // Board 1 reads the shared section. After writing, it still shows the results of the layout
    // that was not reset.
    EXPECT_EQ(again.Entry(1, 3), kResult) << layouts[0];
  }
}

TEST(HallOfFameFile, OnlyTheFirst999LayoutsHaveColumns) {
  // Layout 1000 would otherwise read and write the column of Rivers.
  std::vector<std::string> layouts;
  // One more layout than there are layout columns.
  for (int i = 1; i <= 1000; ++i) layouts.push_back("L" + std::to_string(i));
  IniFile ini = IniFile::Parse(Section("L1000", kResult) + Section("L999", kResult));
  HallTable table = ReadHallOfFame(ini, layouts);
  EXPECT_EQ(table.Entry(999, 1), kResult);
  // [L1000] holds results, yet layout 1000 gets no column and reads empty.
  EXPECT_EQ(table.Entry(1000, 1), kEmptyHallEntry);
  WriteHallOfFame(ini, table, layouts);
  const std::string file = ini.Serialize();
  // [L1000] is still the first section, unchanged. Layout 1000 is never written, so its empty
  // entries cannot erase the section.
  EXPECT_EQ(file.rfind(Section("L1000", kResult), 0), 0u);
  // Rivers is written with empty places, its own column, not with layout 1000's.
  EXPECT_NE(file.find(Section("Rivers", kEmptyHallEntry)), std::string::npos);
}

TEST(HallOfFameFile, AnEditorLayoutReadsItsOwnSection) {
  const IniFile ini = IniFile::Parse(Section("MyNewOne", "x"));
  HallTable table;
  // Fills board 25 alone from the section of one name, with its blanks removed.
  ReadLayoutHallOfFame(ini, table, 25, "My New One");
  // The stored "x" is padded on the left to 18 characters.
  EXPECT_EQ(table.Entry(25, 7), "-----------------x");
}

TEST(HallOfFameFile, DamagedFileKeepsEveryReadableEntry) {
  // The explicit length of 8 keeps the raw bytes exactly as given.
  std::string file = std::string("\x01\x02\xff[[[\r\n", 8);
  file += "[Arena]\r\nRank1=" + std::string(kResult) + "\r\nRank1=second copy\r\n";
  file += "Rank2\r\n";                                 // no "="
  file += "Rank3=" + std::string(3000, 'z') + "\r\n";  // far too long
  file += "[Arena]\r\nRank4=" + std::string(kResult);  // repeated section, no final line end
  IniFile ini = IniFile::Parse(file);
  HallTable table = ReadHallOfFame(ini, {"Arena"});
  // The first of two Rank1 lines is the one read.
  EXPECT_EQ(table.Entry(1, 1), kResult);
  // A line without "=" gives no value, so the rank keeps its empty place.
  EXPECT_EQ(table.Entry(1, 2), kEmptyHallEntry);
  // A value is read up to 1023 characters; the rest of the line is not read.
  EXPECT_EQ(table.Entry(1, 3), std::string(1023, 'z'));
  // A repeated [Arena] header is read as part of the same section, even without a final line end.
  EXPECT_EQ(table.Entry(1, 4), kResult);
  WriteHallOfFame(ini, table, {"Arena"});
  const HallTable again = ReadHallOfFame(IniFile::Parse(ini.Serialize()), {"Arena"});
  // Writing and reading again gives each rank as first read.
  for (int rank = 1; rank <= 10; ++rank) EXPECT_EQ(again.Entry(1, rank), table.Entry(1, rank));
  // The unreadable line before any section is kept at the start of the file.
  EXPECT_EQ(ini.Serialize().rfind(std::string("\x01\x02\xff[[[\r\n", 8), 0), 0u);
}

TEST(HallOfFameFile, RefusedWriteKeepsTheOldFile) {
  TempFolder folder;
  const std::string before = Section("Arena", kResult);
  const auto path = folder.Write("Hallfame.ini", before);
  IniFile ini = IniFile::Load(path);
  HallTable table = ReadHallOfFame(ini, {"Arena"});
  table.Ranks(1).fill(kResetHallEntry);
  // WriteHallOfFame changes only the document in memory; nothing reaches the disk until Save.
  WriteHallOfFame(ini, table, {"Arena"});
  folder.BlockWritesTo(path);
  EXPECT_THROW(ini.Save(), FileError);
  // The refused save leaves the old file as it was.
  EXPECT_EQ(TempFolder::Read(path), before);
}

}  // namespace
}  // namespace vemori

namespace vemori {
namespace {

TEST(HallOfFameFile, ANewResultOnOneOfTwoCollidingLayoutsSurvivesTheClose) {
  // "A B" and "ab" share one section: a result entered on either is the list of both.
  const std::vector<std::string> layouts{"A B", "ab", "Zen"};
  // Board 1 is "A B" and board 2 is "ab"; they share the section [AB].
  for (const int board : {1, 2}) {
    IniFile ini = IniFile::Parse(Section("AB", kResult));
    HallTable table = ReadHallOfFame(ini, layouts);
    table.Entry(board, 1) = "Bob        60    0 03/04/24";
    // Copies the ranks of the given board to every layout that uses the same section.
    ShareRanks(table, layouts, board);
    // 3 - board is the other of boards 1 and 2.
    EXPECT_EQ(table.Entry(3 - board, 1), table.Entry(board, 1));
    // "Zen" has a section of its own, so its list is not touched.
    EXPECT_EQ(table.Entry(3, 1), kEmptyHallEntry);  // other layouts keep their own lists
    WriteHallOfFame(ini, table, layouts);
    const HallTable again = ReadHallOfFame(IniFile::Parse(ini.Serialize()), layouts);
    EXPECT_EQ(again.Entry(1, 1), "Bob        60    0 03/04/24") << board;
    EXPECT_EQ(again.Entry(2, 1), "Bob        60    0 03/04/24") << board;
  }
}

}  // namespace
}  // namespace vemori
