"""Small Standard MIDI File writer and reader (format 0 and 1), standard library only."""

import struct

PERCUSSION = 9  # channel 10 as players count it


def var_len(value):
    """Encode a non-negative integer as a MIDI variable-length quantity."""
    if value < 0:
        raise ValueError("negative delta time")
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    """Events at absolute ticks; turned into delta times when written."""

    def __init__(self, name=None):
        self.events = []  # (tick, order, bytes); order puts note-offs before note-ons on a tie
        if name:
            self.meta(0, 0x03, name.encode("ascii"))

    def _add(self, tick, order, data):
        self.events.append((int(tick), order, len(self.events), bytes(data)))

    def meta(self, tick, kind, data):
        self._add(tick, 0, bytes([0xFF, kind]) + var_len(len(data)) + data)

    def tempo(self, tick, bpm):
        micros = round(60_000_000 / bpm)
        self.meta(tick, 0x51, micros.to_bytes(3, "big"))

    def time_signature(self, tick, numerator, denominator):
        self.meta(tick, 0x58, bytes([numerator, denominator.bit_length() - 1, 24, 8]))

    def program(self, tick, channel, program):
        self._add(tick, 1, [0xC0 | channel, program & 0x7F])

    def control(self, tick, channel, controller, value):
        self._add(tick, 1, [0xB0 | channel, controller & 0x7F, value & 0x7F])

    def note(self, tick, channel, key, velocity, length):
        """A note from tick for length ticks."""
        if not 0 <= key <= 127:
            raise ValueError(f"key {key} out of range")
        length = max(1, int(length))
        self._add(tick, 2, [0x90 | channel, key, max(1, min(127, int(velocity)))])
        self._add(tick + length, 0, [0x80 | channel, key, 0])

    def encode(self, end_tick=None):
        events = sorted(self.events)
        last = events[-1][0] if events else 0
        end = last if end_tick is None else max(end_tick, last)
        body = bytearray()
        now = 0
        for tick, _, _, data in events:
            body += var_len(tick - now) + data
            now = tick
        body += var_len(end - now) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write(path, tracks, division, end_tick=None):
    """Write tracks as format 0 (one track) or format 1; every track ends at end_tick."""
    fmt = 0 if len(tracks) == 1 else 1
    data = b"MThd" + struct.pack(">IHHH", 6, fmt, len(tracks), division)
    data += b"".join(t.encode(end_tick) for t in tracks)
    with open(path, "wb") as f:
        f.write(data)


def read(path):
    """Parse a MIDI file into (format, division, tracks); each track is a list of
    (absolute tick, status, data bytes) with running status expanded."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"MThd":
        raise ValueError("not a MIDI file")
    size, fmt, count, division = struct.unpack(">IHHH", data[4:14])
    pos = 8 + size
    tracks = []
    for _ in range(count):
        if data[pos:pos + 4] != b"MTrk":
            raise ValueError("missing track chunk")
        (length,) = struct.unpack(">I", data[pos + 4:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if len(chunk) != length:
            raise ValueError("truncated track")
        pos += 8 + length
        tracks.append(_parse_track(chunk))
    return fmt, division, tracks


def _read_var(chunk, i):
    value = 0
    while True:
        byte = chunk[i]
        i += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, i


def _parse_track(chunk):
    events, i, tick, status = [], 0, 0, None
    while i < len(chunk):
        delta, i = _read_var(chunk, i)
        tick += delta
        if chunk[i] & 0x80:
            status = chunk[i]
            i += 1
        elif status is None:
            raise ValueError("running status without a status byte")
        if status == 0xFF:
            kind = chunk[i]
            length, i = _read_var(chunk, i + 1)
            events.append((tick, 0xFF, bytes([kind]) + chunk[i:i + length]))
            i += length
            if kind == 0x2F:
                if i != len(chunk):
                    raise ValueError("data after end of track")
                return events
        elif status in (0xF0, 0xF7):
            length, i = _read_var(chunk, i)
            events.append((tick, status, chunk[i:i + length]))
            i += length
        else:
            n = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            events.append((tick, status, chunk[i:i + n]))
            i += n
    raise ValueError("track without end-of-track")
