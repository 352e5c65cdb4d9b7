// The ".vem" saved-game format: a header line, the kind of game, the layout (Solitaire) and one
// scrambled data line. Every line ends in CR LF; characters are single bytes.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "board/board.h"

namespace vemori {

inline constexpr const char* kSaveHeader = "Vemori 8.0";
// Every character c of the data line is stored as (kScramble - c) mod 256. With this value the
// stored line never holds a line-end or other control character.
inline constexpr unsigned char kScramble = 250;

std::string Scramble(std::string_view line);  // its own inverse

struct SavedRecord {
  int tile = 0, x = 0, y = 0, z = 0;
};

// The board part of a Solitaire or Rivers save.
struct SavedBoard {
  int tilesLeft = 0, tileCount = 0, elapsedSeconds = 0, penaltySeconds = 0;
  // Cell values for z 1..5, x 1..34, y 1..20 (row innermost).
  std::array<std::uint8_t, kLayers * kColumns * kRows> cells{};
  std::vector<SavedRecord> history;  // tileCount - tilesLeft + 1 records when moves were made

  static int Index(int x, int y, int z) { return ((z - 1) * kColumns + (x - 1)) * kRows + (y - 1); }
};

// The data line before scrambling.
std::string FormatBoardData(const SavedBoard& saved);
// Parses an unscrambled data line; a short line, a field that is not a number, a tile number
// out of range, a tile on two cells, counts that disagree or a history record that does not
// name a removed tile and the free cell it left raise FileError(`damaged`).
SavedBoard ParseBoardData(std::string_view data, const std::string& damaged);

// The layout path as stored: relative to the program folder with "\" separators, or the full
// path of a layout outside it.
std::string StoredLayoutPath(const std::filesystem::path& programFolder,
                             const std::filesystem::path& layout);
std::filesystem::path ResolveLayoutPath(const std::filesystem::path& programFolder,
                                        const std::string& stored);

}  // namespace vemori
