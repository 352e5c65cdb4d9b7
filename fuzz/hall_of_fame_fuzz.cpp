// Fuzz target: "Hallfame.ini". The lists read from any file, written back into it as the close
// does, read back to the same lists; only a layout's list in which every entry reads as an
// empty place (it holds "-------- ") is left out of the file by design, and reads back empty.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "settings/hall_of_fame_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vemori;
  const std::vector<std::string> layouts = {"Traditional", "N for Pelune", "NforPelune", "Arena",
                                            "Small Pyramid"};
  IniFile ini = IniFile::Parse({reinterpret_cast<const char*>(data), size});
  const HallTable read = ReadHallOfFame(ini, layouts);
  WriteHallOfFame(ini, read, layouts);
  const HallTable again = ReadHallOfFame(IniFile::Parse(ini.Serialize()), layouts);
  std::vector<int> boards;
  for (int i = 1; i <= static_cast<int>(layouts.size()); ++i) boards.push_back(i);
  for (const GameHallSection& s : kGameHallSections) boards.push_back(s.board);
  for (int board : boards) {
    const bool layout = board <= static_cast<int>(layouts.size());
    if (layout && HasNoResult(read.Ranks(board))) {
      if (!HasNoResult(again.Ranks(board))) std::abort();
      continue;
    }
    for (int rank = 1; rank <= kHallRanks; ++rank)
      if (read.Entry(board, rank) != again.Entry(board, rank)) {
        std::fprintf(stderr, "board %d rank %d: \"%s\" reads back as \"%s\"\n", board, rank,
                     read.Entry(board, rank).c_str(), again.Entry(board, rank).c_str());
        std::abort();
      }
  }
  return 0;
}
