#!/usr/bin/python3
"""Writes Vemori's music into a folder: four MIDI pieces and one ProTracker module.

Usage: make_music.py OUTPUT_FOLDER   (normally data/Musics)
"""

import os
import random
import sys

import compose
import mod
from compose import Piece

# Chords as semitones above the tonic, root first; a fourth tone gives the open,
# added-ninth colour that suits pentatonic melodies.
MAJOR = {
    "I": (0, 4, 7, 2), "ii": (2, 5, 9, 0), "iii": (4, 7, 11, 2), "IV": (5, 9, 0, 7),
    "V": (7, 11, 2, 9), "Vsus": (7, 0, 2, 9), "vi": (9, 0, 4, 7),
}
MINOR = {
    "i": (0, 3, 7, 10), "iv": (5, 8, 0, 3), "v": (7, 10, 2, 5), "III": (3, 7, 10, 2),
    "VI": (8, 0, 3, 7), "VII": (10, 2, 5, 0),
}


def bars(text):
    """'I vi IV-V I' -> [['I'], ['vi'], ['IV', 'V'], ['I']]"""
    return [bar.split("-") for bar in text.split()]


# General MIDI percussion keys.
KICK, LOW_TOM, CLOSED_HAT, SHAKER, CLAVES, HIGH_BLOCK, LOW_BLOCK, TRIANGLE = 35, 45, 42, 70, 75, 76, 77, 81

PIECES = [
    Piece(
        name="Endless", bpm=84, meter=4, tonic=62, scale=compose.MAJOR_PENTATONIC,
        chords=MAJOR,
        sections={
            "intro": bars("I Vsus"),
            "A": bars("I vi IV V I vi IV-V I"),
            "B": bars("IV I IV V vi iii ii Vsus-V"),
            "C": bars("vi IV I V vi IV ii V"),
        },
        form=["intro", "A", "B", "A", "C", "A"],
        lead={"A": 75, "B": 75, "C": 77},
        arp_program=46, bass_program=32, pad_program=49,
        liveliness=0.25, arp_pattern=[0, 3, 4, 5, 6, 5, 4, 3],
        drums={
            "A": [(0, LOW_BLOCK, 46), (2, HIGH_BLOCK, 34), (3.5, HIGH_BLOCK, 28)],
            "B": [(0, LOW_BLOCK, 48), (0, TRIANGLE, 30), (2, HIGH_BLOCK, 36), (3, HIGH_BLOCK, 28),
                  (3.5, HIGH_BLOCK, 26)],
            "C": [(0, TRIANGLE, 28)],
        },
        melody_range=(62, 86), echo_program=107, seed=11,
        extra={"open_sections": ("B", "C")},
    ),
    Piece(
        name="Lotus Garden", bpm=96, meter=4, tonic=67, scale=compose.MAJOR_PENTATONIC,
        chords=MAJOR,
        sections={
            "intro": bars("I Vsus"),
            "A": bars("I iii IV V I iii ii-V I"),
            "B": bars("vi V IV I vi V ii Vsus-V"),
        },
        form=["intro", "A", "B", "A", "B", "A"],
        lead={"A": 107, "B": 73},
        arp_program=12, bass_program=33, pad_program=48,
        liveliness=0.55, arp_pattern=[0, 2, 3, 4, 5, 4, 3, 2],
        drums={
            "A": [(0, LOW_BLOCK, 50), (1, SHAKER, 30), (1.5, HIGH_BLOCK, 34), (2, LOW_BLOCK, 40),
                  (3, SHAKER, 30), (3.5, HIGH_BLOCK, 30)],
            "B": [(0, KICK, 44), (0, TRIANGLE, 32), (1, SHAKER, 30), (2, LOW_BLOCK, 40),
                  (2.5, HIGH_BLOCK, 30), (3, SHAKER, 30)],
        },
        melody_range=(62, 86), echo_program=75, seed=23,
        extra={"open_sections": ("B",)},
    ),
    Piece(
        name="Jade River", bpm=88, meter=3, tonic=69, scale=compose.MINOR_PENTATONIC,
        chords=MINOR,
        sections={
            "intro": bars("i VII"),
            "A": bars("i VI III VII i VI VII i"),
            "B": bars("III VII i VI III VII iv v"),
        },
        form=["intro", "A", "B", "A", "B", "A"],
        lead={"A": 77, "B": 77},
        arp_program=107, bass_program=32, pad_program=49,
        liveliness=0.35, arp_pattern=[0, 2, 3, 4, 3, 2],
        drums={
            "A": [(0, LOW_TOM, 40), (2, HIGH_BLOCK, 26)],
            "B": [(0, LOW_TOM, 44), (0, TRIANGLE, 26), (1.5, HIGH_BLOCK, 24), (2, HIGH_BLOCK, 28)],
        },
        melody_range=(62, 86), echo_program=46, seed=5,
        extra={"open_sections": ("B",)},
    ),
    Piece(
        name="Paper Lanterns", bpm=112, meter=4, tonic=65, scale=compose.MAJOR_PENTATONIC,
        chords=MAJOR,
        sections={
            "intro": bars("I V"),
            "A": bars("I vi IV V I vi IV-V I"),
            "B": bars("IV V iii vi IV V ii Vsus-V"),
            "C": bars("vi iii IV I vi iii ii V"),
        },
        form=["intro", "A", "B", "A", "C", "A", "B", "A"],
        lead={"A": 106, "B": 106, "C": 75},
        arp_program=108, bass_program=33, pad_program=48,
        liveliness=0.8, arp_pattern=[0, 4, 2, 4, 3, 4, 2, 4],
        drums={
            "intro": [(0, CLAVES, 36), (2, CLAVES, 30)],
            "A": [(0, LOW_TOM, 56), (0.5, SHAKER, 26), (1, CLAVES, 40), (1.5, SHAKER, 26),
                  (2, LOW_TOM, 44), (2.5, SHAKER, 26), (3, CLAVES, 40), (3.5, SHAKER, 30)],
            "B": [(0, KICK, 50), (0, TRIANGLE, 34), (1, CLAVES, 40), (1.5, HIGH_BLOCK, 30),
                  (2, LOW_TOM, 44), (2.5, LOW_BLOCK, 30), (3, CLAVES, 40), (3.5, SHAKER, 30)],
            "C": [(0, LOW_TOM, 40), (2, CLAVES, 30)],
        },
        melody_range=(62, 86), echo_program=12, seed=41,
        extra={"open_sections": ("B", "C")},
    ),
]


# --- "Tea House": a four-channel module with self-made instruments ---

TEA_HOUSE = Piece(
    name="Tea House", bpm=110, meter=4, tonic=60, scale=compose.MAJOR_PENTATONIC,
    chords=MAJOR,
    sections={
        "intro": bars("I vi IV Vsus"),
        "A": bars("I vi ii V I vi IV-V I"),
        "B": bars("IV V iii vi IV V ii Vsus"),
        "C": bars("vi iii IV I vi iii ii V"),
    },
    form=["intro", "A", "B", "A", "C", "A"],
    lead={"A": 0, "B": 0, "C": 0},
    arp_program=0, bass_program=0, pad_program=0,
    liveliness=0.5, arp_pattern=[0, 3, 4, 5, 6, 5, 4, 3],
    drums={}, melody_range=(62, 83), seed=17,
    extra={"open_sections": ("B", "C")},
)

LEAD_S, PLUCK_S, BASS_S, HAT_S, DRUM_S = 1, 2, 3, 4, 5
ROWS_PER_BEAT = 4


def note_cell(sample, key, reference, volume):
    """Cell playing MIDI `key` on a sample whose own pitch is `reference` at note C-2."""
    octave = (key - reference) // 12 + 2
    while octave < 1:
        octave += 1
    while octave > 3:
        octave -= 1
    return mod.Cell(sample, mod.period(octave, key % 12), mod.VOLUME, min(64, volume))


def module_samples():
    lead, loop_start, loop_length = mod.soft_square()
    return [
        mod.Sample("soft square lead", mod.to_bytes(lead, 100), 44, loop_start, loop_length),
        mod.Sample("plucked string", mod.to_bytes(mod.pluck(), 110), 48),
        mod.Sample("round bass", mod.to_bytes(mod.bass(), 110), 56),
        mod.Sample("hi-hat", mod.to_bytes(mod.hihat(), 90), 36),
        mod.Sample("low drum", mod.to_bytes(mod.drum(), 115), 50),
    ]


def section_patterns(piece, name, melody, mel, rng):
    bars_ = piece.sections[name]
    rows_per_bar = ROWS_PER_BEAT * piece.meter
    total = len(bars_) * rows_per_bar
    grid = [[mod.Cell() for _ in range(mod.CHANNELS)] for _ in range(total)]

    def row_of(bar, beat):
        return bar * rows_per_bar + round(beat * ROWS_PER_BEAT)

    # Channel 0: lead, cut when a note ends before the next one starts.
    starts = sorted(row_of(b, o) for b, o, _, _ in melody)
    for bar, onset, length, index in melody:
        r = row_of(bar, onset)
        end = r + round(length * ROWS_PER_BEAT)
        vol = 40 + (8 if onset == 0 else 0) + rng.randint(-2, 2)
        grid[r][0] = note_cell(LEAD_S, mel.key(index), 60, vol)
        for v in range(r + 3, min(end, total)):
            grid[v][0] = mod.Cell(0, 0, mod.VIBRATO, 0x42)
        if end not in starts:
            if end < total:
                grid[end][0] = mod.Cell(0, 0, mod.VOLUME, 0)
            else:
                grid[total - 1][0] = mod.Cell(0, 0, mod.EXTENDED, 0xC4)  # cut near the end
    for b, chord_names in enumerate(bars_):
        per = piece.meter / len(chord_names)
        for c, chord in enumerate(chord_names):
            beat0 = c * per
            # Channel 1: plucked arpeggio in eighths.
            tones = compose.voicing(piece, chord, 50)
            steps = int(per * 2)
            for s in range(steps):
                idx = piece.arp_pattern[(c * steps + s) % len(piece.arp_pattern)]
                vol = 30 + (8 if s % 2 == 0 else 0) + rng.randint(-2, 2)
                grid[row_of(b, beat0 + s / 2)][1] = note_cell(PLUCK_S, tones[idx % len(tones)],
                                                             60, vol)
            # Channel 2: bass root, fifth before the next bar.
            root = 36 + (piece.tonic + piece.chords[chord][0]) % 12
            root += 12 if root < 40 else 0
            grid[row_of(b, beat0)][2] = note_cell(BASS_S, root, 48, 52)
            if per >= 3:
                grid[row_of(b, beat0 + per - 1)][2] = note_cell(BASS_S, root + 7, 48, 40)
        # Channel 3: low drum on the bar, hi-hat on the off-beats.
        if name != "intro":
            grid[row_of(b, 0)][3] = note_cell(DRUM_S, 60, 60, 48)
            if name != "C":
                grid[row_of(b, 2.5)][3] = note_cell(DRUM_S, 60, 60, 26)
            for off in (0.5, 1.5, 2.5, 3.5):
                if grid[row_of(b, off)][3].sample == 0:
                    grid[row_of(b, off)][3] = note_cell(HAT_S, 72, 60, 22 + rng.randint(0, 6))
    return [grid[i:i + mod.ROWS] for i in range(0, total, mod.ROWS)]


def write_module(path, piece=TEA_HOUSE):
    rng = random.Random(piece.seed)
    mel, melodies = compose.compose_sections(piece, rng)
    patterns, first = [], {}
    for name in piece.sections:
        first[name] = len(patterns)
        patterns += section_patterns(piece, name, melodies.get(name, []), mel, rng)
    # Pace: speed 6 ticks a row, four rows a beat at the piece's tempo.
    intro = patterns[first["intro"]]
    intro[0][0] = mod.Cell(0, 0, mod.SPEED, piece.bpm)
    intro[0][3] = mod.Cell(0, 0, mod.SPEED, 6)
    order = []
    for name in piece.form:
        count = len(piece.sections[name]) * piece.meter * ROWS_PER_BEAT // mod.ROWS
        order += range(first[name], first[name] + count)
    # The last pattern ends in a jump back to the first: the player goes round inside the piece,
    # from the last row straight to the first, where ending and starting again would leave a
    # faded gap at the seam.
    last = [[mod.Cell(c.sample, c.period, c.effect, c.param) for c in row]
            for row in patterns[order[-1]]]
    free = next(ch for ch in reversed(range(mod.CHANNELS)) if last[-1][ch].effect == 0)
    last[-1][free].effect, last[-1][free].param = mod.JUMP, 0
    patterns.append(last)
    order[-1] = len(patterns) - 1
    mod.write(path, piece.name, module_samples(), patterns, order)
    return mod.duration(mod.read(path))


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = argv[1]
    os.makedirs(folder, exist_ok=True)
    for piece in PIECES:
        path = os.path.join(folder, piece.name + ".mid")
        seconds = compose.write_piece(piece, path)
        print(f"{path}: {seconds:.1f} s, {os.path.getsize(path)} bytes")
    path = os.path.join(folder, TEA_HOUSE.name + ".mod")
    seconds = write_module(path)
    print(f"{path}: {seconds:.1f} s, {os.path.getsize(path)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
