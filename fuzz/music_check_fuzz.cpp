// Fuzz target: the MIDI and MOD structure checks on any bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/music_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<unsigned char> bytes(data, data + size);
  (void)vemori::media::CheckMidi(bytes);
  (void)vemori::media::CheckMod(bytes);
  return 0;
}
