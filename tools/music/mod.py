"""ProTracker "M.K." module writer and reader (4 channels, 31 samples), plus the small
synthesisers for its instruments. Standard library only."""

import math
import random
import struct

ROWS = 64
CHANNELS = 4
# Sample rate at which a sample sounds at its own pitch when played as note C-2 (PAL).
BASE_RATE = 7093789.2 / (2 * 428)

# Periods for finetune 0, octaves 1 to 3, C to B.
PERIODS = [
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,
]

# Effects used here.
VOLUME, SPEED, VIBRATO, EXTENDED, JUMP = 0xC, 0xF, 0x4, 0xE, 0xB


def period(octave, semitone):
    """Period of a note, octave 1..3 as trackers write it."""
    return PERIODS[(octave - 1) * 12 + semitone]


class Sample:
    def __init__(self, name, data, volume=64, loop_start=0, loop_length=0):
        if len(data) % 2:
            data = data + [0]
        self.name = name
        self.data = data  # ints in -128..127
        self.volume = volume
        self.loop_start = loop_start - loop_start % 2
        self.loop_length = loop_length - loop_length % 2


class Cell:
    __slots__ = ("sample", "period", "effect", "param")

    def __init__(self, sample=0, period=0, effect=0, param=0):
        self.sample, self.period, self.effect, self.param = sample, period, effect, param

    def encode(self):
        return bytes([
            (self.sample & 0xF0) | ((self.period >> 8) & 0x0F),
            self.period & 0xFF,
            ((self.sample & 0x0F) << 4) | (self.effect & 0x0F),
            self.param & 0xFF,
        ])


def empty_pattern():
    return [[Cell() for _ in range(CHANNELS)] for _ in range(ROWS)]


def write(path, title, samples, patterns, order):
    if len(samples) > 31 or not order or len(order) > 128:
        raise ValueError("too many samples or bad order list")
    out = bytearray(title.encode("ascii")[:20].ljust(20, b"\0"))
    for i in range(31):
        if i < len(samples):
            s = samples[i]
            loop_words = s.loop_length // 2 if s.loop_length else 1
            out += s.name.encode("ascii")[:22].ljust(22, b"\0")
            out += struct.pack(">HBBHH", len(s.data) // 2, 0, s.volume, s.loop_start // 2,
                               loop_words)
        else:
            out += bytes(22) + struct.pack(">HBBHH", 0, 0, 0, 0, 1)
    out += bytes([len(order), 127]) + bytes(order).ljust(128, b"\0") + b"M.K."
    for pattern in patterns:
        for row in pattern:
            for cell in row:
                out += cell.encode()
    for s in samples:
        out += bytes(v & 0xFF for v in s.data)
    with open(path, "wb") as f:
        f.write(out)


def read(path):
    """Parse a module back: dict with title, samples (name, length in bytes, volume,
    loop start, loop length), order, patterns (rows of (sample, period, effect, param))."""
    with open(path, "rb") as f:
        data = f.read()
    if data[1080:1084] != b"M.K.":
        raise ValueError("not a 4-channel M.K. module")
    samples = []
    for i in range(31):
        name, words, finetune, volume, loop_start, loop_words = struct.unpack(
            ">22sHBBHH", data[20 + 30 * i:50 + 30 * i])
        samples.append((name.rstrip(b"\0").decode("ascii"), words * 2, volume,
                        loop_start * 2, loop_words * 2 if loop_words > 1 else 0))
    song_length = data[950]
    order = list(data[952:952 + song_length])
    count = max(data[952:1080]) + 1
    patterns = []
    pos = 1084
    for _ in range(count):
        rows = []
        for _ in range(ROWS):
            row = []
            for _ in range(CHANNELS):
                b = data[pos:pos + 4]
                pos += 4
                row.append(((b[0] & 0xF0) | (b[2] >> 4), ((b[0] & 0x0F) << 8) | b[1],
                            b[2] & 0x0F, b[3]))
            rows.append(row)
        patterns.append(rows)
    sample_bytes = sum(s[1] for s in samples)
    if len(data) != pos + sample_bytes:
        raise ValueError(f"expected {pos + sample_bytes} bytes, file has {len(data)}")
    return {"title": data[:20].rstrip(b"\0").decode("ascii"), "samples": samples,
            "order": order, "patterns": patterns}


def duration(module):
    """Seconds for one pass through the order list (only Fxx changes the pace here)."""
    speed, bpm, seconds = 6, 125, 0.0
    for index in module["order"]:
        for row in module["patterns"][index]:
            for _, _, effect, param in row:
                if effect == SPEED and param:
                    if param < 32:
                        speed = param
                    else:
                        bpm = param
            seconds += speed * 2.5 / bpm
    return seconds


# --- instrument synthesis (all at BASE_RATE; a 32-sample cycle is "C" at note C-2) ---

def to_bytes(signal, peak=100):
    top = max(1e-9, max(abs(v) for v in signal))
    return [max(-127, min(127, round(v / top * peak))) for v in signal]


def resample(signal, ratio):
    """Linear resampling; ratio > 1 shortens the signal (raises its pitch)."""
    n = int(len(signal) / ratio)
    out = []
    for i in range(n):
        x = i * ratio
        j = int(x)
        frac = x - j
        b = signal[j + 1] if j + 1 < len(signal) else 0.0
        out.append(signal[j] * (1 - frac) + b * frac)
    return out


def pluck(cycle=32, seconds=0.9, seed=7, decay=0.996):
    """Karplus-Strong plucked string. The averaging loop adds half a sample of delay, so
    it runs at a slightly higher rate and is resampled to keep the pitch exact."""
    rng = random.Random(seed)
    rate = BASE_RATE * (cycle + 0.5) / cycle
    y = [rng.uniform(-1, 1) for _ in range(cycle)]
    # Soften the initial noise a little so the attack is not harsh.
    for _ in range(2):
        y = [(y[i] + y[i - 1]) / 2 for i in range(cycle)]
    for n in range(cycle, int(rate * seconds)):
        y.append(decay * 0.5 * (y[n - cycle] + y[n - cycle - 1]))
    out = resample(y, rate / BASE_RATE)
    fade = 200
    for i in range(fade):
        out[-1 - i] *= i / fade
    out[0] = 0.0
    return out


def soft_square(cycle=32, attack_cycles=4, body_cycles=12):
    """A rounded square (odd harmonics rolled off) with a short swell, then one looped cycle.
    Returns (signal, loop start, loop length)."""
    wave = [sum(math.sin(2 * math.pi * h * i / cycle) / h ** 1.6 for h in (1, 3, 5, 7))
            for i in range(cycle)]
    head = []
    total = attack_cycles + body_cycles
    for c in range(total):
        if c < attack_cycles:
            level = (c + 1) / attack_cycles * 1.0
        else:
            level = 1.0 - 0.25 * (c - attack_cycles) / body_cycles
        head += [v * level for v in wave]
    loop = [v * 0.75 for v in wave]
    signal = head + loop
    return signal, len(head), len(loop)


def bass(cycle=64, seconds=1.2):
    """Round plucked bass: sine with a touch of second harmonic and a fast-then-slow decay."""
    n = int(BASE_RATE * seconds)
    out = []
    for i in range(n):
        t = i / BASE_RATE
        phase = 2 * math.pi * i / cycle
        env = min(1.0, i / 24) * (0.6 * math.exp(-t * 5) + 0.4 * math.exp(-t * 1.4))
        out.append(env * (math.sin(phase) + 0.3 * math.sin(2 * phase) + 0.1 * math.sin(3 * phase)))
    fade = 300
    for i in range(fade):
        out[-1 - i] *= i / fade
    return out


def hihat(seconds=0.09, seed=3):
    """Noise through a simple high-pass, short exponential decay."""
    rng = random.Random(seed)
    n = int(BASE_RATE * seconds)
    out, prev_in, prev_out = [], 0.0, 0.0
    for i in range(n):
        x = rng.uniform(-1, 1)
        y = 0.6 * (prev_out + x - prev_in)
        prev_in, prev_out = x, y
        out.append(y * math.exp(-i / (BASE_RATE * 0.025)) * min(1.0, i / 4))
    out[-1] = 0.0
    return out


def drum(seconds=0.35):
    """Soft low drum: sine sweeping down from 140 to 60 Hz (at note C-2)."""
    n = int(BASE_RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / BASE_RATE
        freq = 60 + 80 * math.exp(-t * 25)
        phase += 2 * math.pi * freq / BASE_RATE
        out.append(math.sin(phase) * math.exp(-t * 9) * min(1.0, i / 8))
    out[-1] = 0.0
    return out
