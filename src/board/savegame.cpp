// Reading and writing the data of saved games.
#include "board/savegame.h"

#include <cstdio>

#include "settings/file_error.h"
#include "settings/text_file.h"

namespace vemori {

// (250 - c) mod 256 applied twice gives c back: "0" (48) becomes 202 and 202 becomes 48.
std::string Scramble(std::string_view line) {
  std::string out(line);
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(kScramble - static_cast<unsigned char>(c)));
  return out;
}

namespace {

// Negative values are written as 0, and only the last `width` digits are kept: 12345 at width 4
// gives "2345".
std::string Digits(int value, int width) {
  std::string s = std::to_string(value < 0 ? 0 : value);
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
  return s.substr(s.size() - width);  // the field has exactly `width` characters
}

// Exactly `width` decimal digits starting at `at`; a sign, a space or the end of the data throws.
int ReadNumber(std::string_view data, std::size_t at, int width, const std::string& damaged) {
  if (at + width > data.size()) throw FileError(damaged);
  int value = 0;
  for (int i = 0; i < width; ++i) {
    const char c = data[at + i];
    if (c < '0' || c > '9') throw FileError(damaged);
    value = value * 10 + (c - '0');
  }
  return value;
}

constexpr std::size_t kBoardStart = 14;
constexpr std::size_t kBoardChars = kLayers * kColumns * kRows;

}  // namespace

std::string FormatBoardData(const SavedBoard& s) {
  std::string out = Digits(s.tilesLeft, 3) + Digits(s.tileCount, 3) + Digits(s.elapsedSeconds, 4) +
                    Digits(s.penaltySeconds, 4);
  // "0" + v puts values up to 144 at bytes up to 192.
  for (std::uint8_t v : s.cells) out += static_cast<char>('0' + v);
  for (const SavedRecord& r : s.history)
    out += Digits(r.tile, 3) + Digits(r.x, 2) + Digits(r.y, 2) + Digits(r.z, 2);
  return out;
}

SavedBoard ParseBoardData(std::string_view data, const std::string& damaged) {
  SavedBoard s;
  s.tilesLeft = ReadNumber(data, 0, 3, damaged);
  s.tileCount = ReadNumber(data, 3, 3, damaged);
  s.elapsedSeconds = ReadNumber(data, 6, 4, damaged);
  s.penaltySeconds = ReadNumber(data, 10, 4, damaged);
  // The removed tiles must come in pairs: tileCount 144 with tilesLeft 140 is accepted and gives 5
  // history records.
  if (s.tileCount > kMaxTiles || s.tilesLeft > s.tileCount || (s.tileCount - s.tilesLeft) % 2)
    throw FileError(damaged);
  if (data.size() < kBoardStart + kBoardChars) throw FileError(damaged);
  std::array<bool, kMaxTiles + 1> seen{};
  int onBoard = 0;
  for (std::size_t i = 0; i < kBoardChars; ++i) {
    // Bytes below "0" give negative values and are refused, as are values above tileCount.
    const int v = static_cast<unsigned char>(data[kBoardStart + i]) - '0';
    if (v < 0 || v > s.tileCount) throw FileError(damaged);
    if (v > 0) {
      if (seen[v]) throw FileError(damaged);
      seen[v] = true;
      ++onBoard;
    }
    s.cells[i] = static_cast<std::uint8_t>(v);
  }
  // Together with `seen` this means each tile on the board sits on one cell and their number is
  // tilesLeft.
  if (onBoard != s.tilesLeft) throw FileError(damaged);
  if (s.tilesLeft < s.tileCount) {
    // One record more than the removed tiles; with tileCount 144 and tilesLeft 142 the data must
    // reach 3414 + 3 * 9 = 3441 characters. Data after the last record is ignored.
    const int records = s.tileCount - s.tilesLeft + 1;
    std::size_t at = kBoardStart + kBoardChars;
    for (int i = 0; i < records; ++i, at += 9) {
      SavedRecord r;
      r.tile = ReadNumber(data, at, 3, damaged);
      r.x = ReadNumber(data, at + 3, 2, damaged);
      r.y = ReadNumber(data, at + 5, 2, damaged);
      r.z = ReadNumber(data, at + 7, 2, damaged);
      if (r.tile > kMaxTiles) throw FileError(damaged);
      s.history.push_back(r);
    }
    // The records of the pairs taken off name those tiles and the free cells they left; Back
    // puts them there again. The record after them is left over from an earlier Back.
    for (int i = 0; i + 1 < records; ++i) {
      const SavedRecord& r = s.history[static_cast<std::size_t>(i)];
      // seen, filled from the board, also rejects a history tile still on the board or named
      // twice.
      if (r.tile < 1 || r.tile > s.tileCount || seen[r.tile] || !BoardCells::InBox(r.x, r.y, r.z) ||
          s.cells[SavedBoard::Index(r.x, r.y, r.z)] != 0)
        throw FileError(damaged);
      seen[r.tile] = true;
    }
  }
  return s;
}

std::string StoredLayoutPath(const std::filesystem::path& programFolder,
                             const std::filesystem::path& layout) {
  std::error_code ec;
  const auto base = std::filesystem::weakly_canonical(programFolder, ec);
  const auto full = std::filesystem::weakly_canonical(layout, ec);
  auto rel = full.lexically_relative(base);
  // An empty result means no relative path exists and a leading ".." means the layout lies outside
  // the folder; both keep the full path. Inside, "Layouts/Pagoda.shp" is stored as
  // "Layouts\Pagoda.shp".
  if (rel.empty() || *rel.begin() == "..") return full.string();
  std::string text = rel.generic_string();
  for (char& c : text)
    if (c == '/') c = '\\';
  return text;
}

std::filesystem::path ResolveLayoutPath(const std::filesystem::path& programFolder,
                                        const std::string& stored) {
  const std::filesystem::path p(NormalizeSeparators(stored));
  // A relative stored path is taken from the program folder.
  return p.is_absolute() ? p : programFolder / p;
}

}  // namespace vemori
