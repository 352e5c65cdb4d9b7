// MIDI and MOD structure checks.
#include "media/music_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vemori::media {
namespace {

std::uint32_t Be32(const unsigned char* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}
unsigned Be16(const unsigned char* p) {
  return unsigned{p[0]} << 8 | p[1];
}

// Reads a variable-length quantity (at most four bytes) from [*pos, end).
bool ReadVarLen(const unsigned char*& pos, const unsigned char* end, std::uint32_t& value) {
  value = 0;
  for (int n = 0; n < 4; ++n) {
    if (pos == end) return false;
    const unsigned char b = *pos++;
    value = value << 7 | (b & 0x7F);
    if (!(b & 0x80)) return true;
  }
  return false;
}

// Walks the events of one track; empty when they fill it exactly.
std::string CheckTrack(const unsigned char* pos, const unsigned char* end) {
  unsigned char running = 0;  // the last channel status, for running status
  while (pos < end) {
    std::uint32_t delta;
    if (!ReadVarLen(pos, end, delta)) return "bad delta time";
    if (pos == end) return "track ends inside an event";
    unsigned char status = *pos;
    if (status & 0x80) {
      ++pos;
    } else if (running) {
      status = running;
    } else {
      return "data byte without a status";
    }
    std::uint32_t length = 0;
    if (status == 0xFF) {
      if (pos == end) return "track ends inside an event";
      ++pos;  // meta event type
      if (!ReadVarLen(pos, end, length)) return "bad meta event length";
      running = 0;
    } else if (status == 0xF0 || status == 0xF7) {
      if (!ReadVarLen(pos, end, length)) return "bad system exclusive length";
      running = 0;
    } else if (status >= 0xF0) {
      return "system message inside a track";
    } else {
      length = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
      running = status;
    }
    if (length > static_cast<std::uint32_t>(end - pos)) return "track ends inside an event";
    pos += length;
  }
  return {};
}

}  // namespace

std::string CheckMidi(const std::vector<unsigned char>& bytes) {
  const unsigned char* pos = bytes.data();
  const unsigned char* const end = pos + bytes.size();
  if (bytes.size() < 14 || std::memcmp(pos, "MThd", 4) != 0) return "not a MIDI file";
  const std::uint32_t headerLength = Be32(pos + 4);
  if (headerLength < 6 || headerLength > bytes.size() - 8) return "bad MIDI header";
  const unsigned format = Be16(pos + 8);
  const unsigned tracks = Be16(pos + 10);
  const unsigned division = Be16(pos + 12);
  if (format > 2 || tracks == 0 || division == 0) return "bad MIDI header";
  if (format == 0 && tracks != 1) return "bad MIDI header";
  pos += 8 + headerLength;

  unsigned found = 0;
  while (found < tracks) {
    if (end - pos < 8) return "missing tracks";
    const std::uint32_t length = Be32(pos + 4);
    const bool isTrack = std::memcmp(pos, "MTrk", 4) == 0;
    pos += 8;
    if (length > static_cast<std::uint32_t>(end - pos)) return "truncated track";
    if (isTrack) {  // chunks of other kinds are skipped, as the format asks
      if (std::string why = CheckTrack(pos, pos + length); !why.empty()) return why;
      ++found;
    }
    pos += length;
  }
  return {};
}

std::string CheckMod(const std::vector<unsigned char>& bytes) {
  // 20 bytes of title, 31 sample headers of 30 bytes, song length, restart byte, 128 orders,
  // then the four-letter format tag.
  constexpr std::size_t kTagAt = 1080, kPatternsAt = 1084;
  if (bytes.size() < 600) return "too short for a MOD piece";
  if (bytes.size() < kPatternsAt) return {};  // perhaps an old 15-sample piece: the player decides
  const char* tag = reinterpret_cast<const char*>(bytes.data() + kTagAt);
  int channels = 0;
  if (!std::memcmp(tag, "M.K.", 4) || !std::memcmp(tag, "M!K!", 4) ||
      !std::memcmp(tag, "FLT4", 4)) {
    channels = 4;
  } else if (!std::memcmp(tag, "FLT8", 4)) {
    channels = 8;
  } else if (tag[1] == 'C' && tag[2] == 'H' && tag[3] == 'N' && tag[0] >= '1' && tag[0] <= '9') {
    channels = tag[0] - '0';
  } else if (tag[2] == 'C' && tag[3] == 'H' && tag[0] >= '1' && tag[0] <= '3' && tag[1] >= '0' &&
             tag[1] <= '9') {
    channels = (tag[0] - '0') * 10 + (tag[1] - '0');
  } else {
    return {};  // another tracker format: the player decides
  }
  const unsigned songLength = bytes[950];
  if (songLength == 0 || songLength > 128) return "bad song length";
  const unsigned patterns = 1u + *std::max_element(bytes.begin() + 952, bytes.begin() + 1080);
  std::size_t samples = 0;
  for (int s = 0; s < 31; ++s) samples += 2 * std::size_t{Be16(bytes.data() + 20 + 30 * s + 22)};
  const std::size_t need = kPatternsAt + std::size_t{patterns} * 64 * 4 * channels + samples;
  if (bytes.size() < need) return "truncated MOD piece";
  return {};
}

}  // namespace vemori::media
