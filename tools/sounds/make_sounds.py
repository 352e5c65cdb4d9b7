#!/usr/bin/python3
"""Synthesises Vemori's three sound effects as 16-bit mono WAV files.

Usage: make_sounds.py OUTPUT_FOLDER   (normally resources/sounds)

select.wav  soft wooden tick when a tile is picked
done.wav    two-note bell chime when tiles are removed
noway.wav   low muted buzz when a click is refused
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 44100
PEAK = 10 ** (-6 / 20)  # -6 dBFS


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def add(target, signal, at=0.0):
    start = int(RATE * at)
    for i, v in enumerate(signal):
        if start + i < len(target):
            target[start + i] += v


def envelope(signal, attack, release):
    """Raised-cosine fade in and out so no sound starts or stops with a click."""
    a, r = int(RATE * attack), int(RATE * release)
    n = len(signal)
    for i in range(min(a, n)):
        signal[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(min(r, n)):
        signal[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    return signal


def low_pass(signal, cutoff):
    alpha = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for x in signal:
        y += alpha * (x - y)
        out.append(y)
    return out


def normalise(signal, peak=PEAK):
    top = max(abs(v) for v in signal)
    return [v / top * peak for v in signal]


def partial(freq, amp, tau, seconds):
    return [amp * math.sin(2 * math.pi * freq * i / RATE) * math.exp(-i / (RATE * tau))
            for i in range(int(RATE * seconds))]


def select_sound():
    """A small wooden tick: two damped resonances and a breath of filtered noise."""
    length = 0.09
    out = silence(length)
    add(out, partial(1850, 1.0, 0.012, length))
    add(out, partial(920, 0.7, 0.02, length))
    rng = random.Random(1)
    noise = low_pass([rng.uniform(-1, 1) for _ in range(int(RATE * 0.004))], 4000)
    add(out, [v * 0.8 for v in noise])
    return normalise(envelope(out, 0.0015, 0.015))


def bell(freq, seconds, tau):
    """Bell-like tone: a fundamental with a few decaying, slightly stretched partials."""
    out = silence(seconds)
    for ratio, amp, t in ((1.0, 1.0, tau), (2.0, 0.35, tau * 0.6), (3.01, 0.12, tau * 0.4),
                          (4.2, 0.05, tau * 0.25)):
        add(out, partial(freq * ratio, amp, t, seconds))
    return envelope(out, 0.003, 0.02)


def done_sound():
    """C6 then G6: a rising fifth reads as success."""
    length = 0.38
    out = silence(length)
    add(out, [v * 0.8 for v in bell(1046.5, 0.3, 0.11)])
    add(out, bell(1568.0, length - 0.09, 0.12), at=0.09)
    return normalise(envelope(out, 0.002, 0.05))


def noway_sound():
    """A dull low buzz sliding down, with a soft thump under it."""
    length = 0.2
    n = int(RATE * length)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        freq = 115 - 30 * t / length
        phase += 2 * math.pi * freq / RATE
        tone = sum(math.sin(h * phase) / h for h in (1, 3, 5, 7))
        out.append(tone * (0.85 + 0.15 * math.sin(2 * math.pi * 28 * t)) * math.exp(-t * 6))
    out = low_pass(low_pass(out, 700), 900)
    add(out, partial(70, 0.8, 0.05, length))
    return normalise(envelope(out, 0.004, 0.04))


def write_wav(path, signal):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", round(max(-1.0, min(1.0, v)) * 32767))
                               for v in signal))


SOUNDS = {"select": select_sound, "done": done_sound, "noway": noway_sound}


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for name, make in SOUNDS.items():
        path = os.path.join(argv[1], name + ".wav")
        signal = make()
        write_wav(path, signal)
        print(f"{path}: {len(signal) / RATE * 1000:.0f} ms, {os.path.getsize(path)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
