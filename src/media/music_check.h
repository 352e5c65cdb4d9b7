// Checks of the structure of a MIDI or MOD piece before it reaches the synthesizer. The MIDI
// synthesizer takes any bytes and only finds out while playing that they make no piece, which
// would look like a piece that ends at once; these checks refuse such a file with a reason.
#pragma once

#include <string>
#include <vector>

namespace vemori::media {

// Empty when `bytes` hold a well-formed Standard MIDI File (header, every track the header
// announces, events that fill each track exactly); otherwise what is wrong with them.
std::string CheckMidi(const std::vector<unsigned char>& bytes);

// How long a well-formed Standard MIDI File plays, in seconds: from its start to the last end of
// a track, through the tempo changes of all tracks. A player that repeats the piece starts again
// exactly then.
double MidiSeconds(const std::vector<unsigned char>& bytes);

// Empty when `bytes` can be a MOD piece: long enough for the song header, and when the header
// names a known 31-sample format, long enough for the patterns and samples it declares.
std::string CheckMod(const std::vector<unsigned char>& bytes);

}  // namespace vemori::media
