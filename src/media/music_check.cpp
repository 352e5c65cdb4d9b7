// MIDI and MOD structure checks.
#include "media/music_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>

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

// One event of a track: its time in ticks from the start, its status byte, the type of a meta
// event (0 for others) and its data.
using EventVisitor = std::function<void(std::uint32_t tick, unsigned char status,
                                        unsigned char metaType, const unsigned char* data,
                                        std::uint32_t length)>;

// Walks the events of one track, showing each to `visit` when given; empty when they fill the
// track exactly.
std::string CheckTrack(const unsigned char* pos, const unsigned char* end,
                       const EventVisitor& visit = {}) {
  unsigned char running = 0;  // the last channel status, for running status
  std::uint32_t tick = 0;
  while (pos < end) {
    std::uint32_t delta;
    if (!ReadVarLen(pos, end, delta)) return "bad delta time";
    tick += delta;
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
    unsigned char metaType = 0;
    if (status == 0xFF) {
      if (pos == end) return "track ends inside an event";
      metaType = *pos++;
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
    if (visit) visit(tick, status, metaType, pos, length);
    pos += length;
  }
  return {};
}

struct MidiHeaderFacts {
  unsigned tracks = 0, division = 0;
  const unsigned char* firstChunk = nullptr;
};

// Walks the chunks of a Standard MIDI File, showing each track's events to `visit`.
std::string WalkMidi(const std::vector<unsigned char>& bytes, const EventVisitor& visit,
                     const std::function<void()>& trackDone, MidiHeaderFacts& facts) {
  const unsigned char* pos = bytes.data();
  const unsigned char* const end = pos + bytes.size();
  if (bytes.size() < 14 || std::memcmp(pos, "MThd", 4) != 0) return "not a MIDI file";
  const std::uint32_t headerLength = Be32(pos + 4);
  if (headerLength < 6 || headerLength > bytes.size() - 8) return "bad MIDI header";
  const unsigned format = Be16(pos + 8);
  facts.tracks = Be16(pos + 10);
  facts.division = Be16(pos + 12);
  if (format > 2 || facts.tracks == 0 || facts.division == 0) return "bad MIDI header";
  if (format == 0 && facts.tracks != 1) return "bad MIDI header";
  pos += 8 + headerLength;

  unsigned found = 0;
  while (found < facts.tracks) {
    if (end - pos < 8) return "missing tracks";
    const std::uint32_t length = Be32(pos + 4);
    const bool isTrack = std::memcmp(pos, "MTrk", 4) == 0;
    pos += 8;
    if (length > static_cast<std::uint32_t>(end - pos)) return "truncated track";
    if (isTrack) {  // chunks of other kinds are skipped, as the format asks
      if (std::string why = CheckTrack(pos, pos + length, visit); !why.empty()) return why;
      if (trackDone) trackDone();
      ++found;
    }
    pos += length;
  }
  return {};
}

}  // namespace

std::string CheckMidi(const std::vector<unsigned char>& bytes) {
  MidiHeaderFacts facts;
  return WalkMidi(bytes, {}, {}, facts);
}

double MidiSeconds(const std::vector<unsigned char>& bytes) {
  std::map<std::uint32_t, std::uint32_t> tempos;  // tick -> microseconds per quarter note
  std::uint32_t last = 0, trackEnd = 0;
  const auto visit = [&](std::uint32_t tick, unsigned char status, unsigned char metaType,
                         const unsigned char* data, std::uint32_t length) {
    trackEnd = tick;
    if (status == 0xFF && metaType == 0x51 && length == 3)
      tempos[tick] = std::uint32_t{data[0]} << 16 | std::uint32_t{data[1]} << 8 | data[2];
  };
  const auto trackDone = [&] {
    last = std::max(last, trackEnd);
    trackEnd = 0;
  };
  MidiHeaderFacts facts;
  if (!WalkMidi(bytes, visit, trackDone, facts).empty()) return 0;
  if (facts.division & 0x8000) {  // frames per second and ticks per frame
    const int fps = -static_cast<signed char>(facts.division >> 8);
    const int perFrame = facts.division & 0xFF;
    return fps > 0 && perFrame > 0 ? double(last) / (fps * perFrame) : 0;
  }
  double seconds = 0;
  std::uint32_t tick = 0, tempo = 500000;  // 120 beats a minute until told otherwise
  for (const auto& [at, value] : tempos) {
    if (at >= last) break;
    seconds += double(at - tick) * tempo / 1e6 / facts.division;
    tick = at;
    tempo = value;
  }
  return seconds + double(last - tick) * tempo / 1e6 / facts.division;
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
