// "Hallfame.ini": the ten best results of every Solitaire layout and of every game level.
// One section per layout that holds a result (named after the layout with its blanks removed)
// and the ten game sections; keys "Rank1" … "Rank10"; each value a 27-character entry:
// name (8), blank, first number (4), blank, second number (4), blank, date (8).
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ini.h"

namespace vemori {

inline constexpr const char* kHallOfFameFile = "Hallfame.ini";
inline constexpr int kHallRanks = 10;
// Columns 1..kMaxLayoutColumns are the Solitaire layouts; the games use the columns from 1000.
inline constexpr int kMaxLayoutColumns = 999;

// An entry's text (UTF-8; character positions count characters, not bytes).
using HallEntry = std::string;
inline constexpr const char* kEmptyHallEntry = "-------- 0000    0 00/00/00";
// An entry emptied by the Hall of Fame window's reset.
inline constexpr const char* kResetHallEntry = "-------- 0000    0";
// Entries shorter than this are padded on the left with "-" when read.
inline constexpr std::size_t kMinHallEntryLength = 18;

struct GameHallSection {
  const char* name;
  int board;
};
inline constexpr std::array<GameHallSection, 10> kGameHallSections{{
    {"Rivers", 1000},
    {"Rivers2", 1001},
    {"Memory", 1010},
    {"Memory2", 1011},
    {"Clicks", 1020},
    {"Clicks2", 1021},
    {"Clicks3", 1022},
    {"Slider", 1030},
    {"Slider2", 1031},
    {"Columns", 1040},
}};

using HallRanks = std::array<HallEntry, kHallRanks>;

// Ten ranks per board column. A column never read or set holds ten empty entries.
class HallTable {
 public:
  // The ranks of a board, rank 1 first (index 0).
  HallRanks& Ranks(int board);
  HallRanks Ranks(int board) const;
  // Rank 1..10 of a board.
  HallEntry& Entry(int board, int rank) { return Ranks(board)[static_cast<std::size_t>(rank - 1)]; }
  HallEntry Entry(int board, int rank) const {
    return Ranks(board)[static_cast<std::size_t>(rank - 1)];
  }

 private:
  std::map<int, HallRanks> columns_;
};

// The section of a layout: its name with every blank removed.
std::string HallSectionName(std::string_view layoutName);
// Layouts whose section names differ only in blanks or letter case share one section of the
// file, so they share one list: copies the ranks of layout board `board` to every such layout.
void ShareRanks(HallTable& table, const std::vector<std::string>& layoutNames, int board);

// Pads an entry read from the file on the left with "-" up to 18 characters.
HallEntry PadHallEntry(HallEntry entry);

// True when none of the ten entries holds a result (each contains "-------- ").
bool HasNoResult(const HallRanks& ranks);

// The read pass: layout i (from 1) of `layoutNames` fills column i, then the ten game
// sections. Only the first 999 layouts have columns.
HallTable ReadHallOfFame(const IniFile& ini, const std::vector<std::string>& layoutNames);

// Reads one layout's ten entries into its column (a layout added by the editor).
void ReadLayoutHallOfFame(const IniFile& ini, HallTable& table, int column,
                          std::string_view layoutName);

// The write pass: a layout with a result writes its section, a layout without any has its
// section removed, and the ten game sections are always written. Sections of layouts that are
// not in the list are left as they are. The caller saves the file afterwards.
void WriteHallOfFame(IniFile& ini, const HallTable& table,
                     const std::vector<std::string>& layoutNames);

}  // namespace vemori
