// Reading and writing "Hallfame.ini".
#include "settings/hall_of_fame_file.h"

#include <algorithm>
#include <set>

namespace vemori {

namespace {

// Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), which is one per character: "é",
// two bytes C3 A9, counts 1.
std::size_t CharacterCount(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Ten copies of the empty entry, used both for new columns and for reads of columns never stored.
HallRanks EmptyRanks() {
  HallRanks ranks;
  ranks.fill(kEmptyHallEntry);
  return ranks;
}

std::string RankKey(int rank) {
  return "Rank" + std::to_string(rank);
}

// A missing key reads as the empty entry, and every value is padded, so each entry read has at
// least 18 characters.
void ReadSection(const IniFile& ini, std::string_view section, HallRanks& ranks) {
  for (int r = 1; r <= kHallRanks; ++r)
    ranks[static_cast<std::size_t>(r - 1)] =
        PadHallEntry(ini.ReadString(section, RankKey(r), kEmptyHallEntry));
}

// All ten keys are written, empty ones included.
void WriteSection(IniFile& ini, std::string_view section, const HallRanks& ranks) {
  for (int r = 1; r <= kHallRanks; ++r)
    ini.WriteString(section, RankKey(r), ranks[static_cast<std::size_t>(r - 1)]);
}

// Sections are found without regard to letter case, so layouts whose section names differ
// only so share one section.
std::string SectionKey(std::string_view section) {
  // Only ASCII A–Z is folded; other bytes, UTF-8 letters included, stay as they are.
  std::string key(section);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return key;
}

std::size_t LayoutColumns(const std::vector<std::string>& layoutNames) {
  // Capped at 999 so that layout columns never reach the game columns, which start at 1000.
  return std::min(layoutNames.size(), static_cast<std::size_t>(kMaxLayoutColumns));
}

}  // namespace

// The non-const form inserts a column of empty entries on first use and returns a reference into
// the map, which stays valid as other columns are added; the const form returns a copy and inserts
// nothing.
HallRanks& HallTable::Ranks(int board) {
  auto it = columns_.find(board);
  if (it == columns_.end()) it = columns_.emplace(board, EmptyRanks()).first;
  return it->second;
}

HallRanks HallTable::Ranks(int board) const {
  const auto it = columns_.find(board);
  return it == columns_.end() ? EmptyRanks() : it->second;
}

std::string HallSectionName(std::string_view layoutName) {
  std::string name(layoutName);
  // Only spaces are removed; tabs and every other character stay.
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  return name;
}

void ShareRanks(HallTable& table, const std::vector<std::string>& layoutNames, int board) {
  const std::size_t columns = LayoutColumns(layoutNames);
  // Boards outside the layout columns, the games included, share nothing.
  if (board < 1 || static_cast<std::size_t>(board) > columns) return;
  const std::string key = SectionKey(HallSectionName(layoutNames[static_cast<std::size_t>(board - 1)]));
  const HallRanks ranks = table.Ranks(board);
  for (std::size_t i = 0; i < columns; ++i) {
    const int other = static_cast<int>(i) + 1;
    // For example, "Big Tower" and "bigtower" both give the key "bigtower", so a reset of one is
    // copied to the other.
    if (other != board && SectionKey(HallSectionName(layoutNames[i])) == key)
      table.Ranks(other) = ranks;
  }
}

HallEntry PadHallEntry(HallEntry entry) {
  const std::size_t length = CharacterCount(entry);
  // A 16-character entry gets "--" in front; entries of 18 or more characters are left as they
  // are, never cut.
  if (length < kMinHallEntryLength) entry.insert(0, kMinHallEntryLength - length, '-');
  return entry;
}

bool HasNoResult(const HallRanks& ranks) {
  return std::all_of(ranks.begin(), ranks.end(), [](const HallEntry& entry) {
    // Both kEmptyHallEntry and kResetHallEntry contain this marker, so a list just reset counts as
    // having no result.
    return entry.find("-------- ") != HallEntry::npos;
  });
}

void ReadLayoutHallOfFame(const IniFile& ini, HallTable& table, int column,
                          std::string_view layoutName) {
  ReadSection(ini, HallSectionName(layoutName), table.Ranks(column));
}

HallTable ReadHallOfFame(const IniFile& ini, const std::vector<std::string>& layoutNames) {
  HallTable table;
  // Layouts are read before the game sections; layout i fills column i + 1.
  for (std::size_t i = 0; i < LayoutColumns(layoutNames); ++i)
    ReadLayoutHallOfFame(ini, table, static_cast<int>(i + 1), layoutNames[i]);
  for (const GameHallSection& game : kGameHallSections)
    ReadSection(ini, game.name, table.Ranks(game.board));
  return table;
}

void WriteHallOfFame(IniFile& ini, const HallTable& table,
                     const std::vector<std::string>& layoutNames) {
  const std::size_t columns = LayoutColumns(layoutNames);
  // A section shared by several layouts is removed only when none of them holds a result;
  // otherwise a layout without results listed after one with results would erase them.
  std::set<std::string> sectionsWithResults;
  // First pass: note every section key that at least one layout with results will write.
  for (std::size_t i = 0; i < columns; ++i)
    if (!HasNoResult(table.Ranks(static_cast<int>(i + 1))))
      sectionsWithResults.insert(SectionKey(HallSectionName(layoutNames[i])));

  for (std::size_t i = 0; i < columns; ++i) {
    const HallRanks ranks = table.Ranks(static_cast<int>(i + 1));
    const std::string section = HallSectionName(layoutNames[i]);
    // IniFile finds sections regardless of letter case, so writing under this layout's name
    // updates a shared section instead of adding another.
    if (!HasNoResult(ranks)) {
      WriteSection(ini, section, ranks);
    } else if (!sectionsWithResults.contains(SectionKey(section))) {
      ini.EraseSection(section);
    }
  }
  // The game sections are written every time, empty or not.
  for (const GameHallSection& game : kGameHallSections)
    WriteSection(ini, game.name, table.Ranks(game.board));
}

}  // namespace vemori
