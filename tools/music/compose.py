"""Composes Vemori's MIDI pieces: pentatonic melodies in phrases over chords, bass,
arpeggios, a string pad and light percussion, built to loop without a seam."""

import random
from dataclasses import dataclass, field

import midi

DIVISION = 480  # ticks per quarter note
# The fade before the seam: 96 ticks (a fifth of a beat, 100 to 140 ms) in steps of 8 ticks.
SEAM_FADE, SEAM_FADE_STEP = 96, 8

# Channels (0-based; 9 is the percussion channel).
LEAD, ARP, BASS, PAD, ECHO = 0, 1, 2, 3, 4

MAJOR_PENTATONIC = (0, 2, 4, 7, 9)
MINOR_PENTATONIC = (0, 3, 5, 7, 10)

# Rhythm cells: (onset, length) in beats.
CELLS = {
    4: {
        "calm": [
            [(0, 2), (2, 1), (3, 1)],
            [(0, 1.5), (1.5, 0.5), (2, 2)],
            [(0, 1), (1, 1), (2, 2)],
            [(0, 1.5), (1.5, 1.5), (3, 1)],
            [(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)],
        ],
        "lively": [
            [(0, 1), (1, 1), (2, 1), (3, 1)],
            [(0, 0.5), (0.5, 0.5), (1, 1), (2, 1.5), (3.5, 0.5)],
            [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)],
            [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 1), (3, 1)],
            [(0, 1), (1, 0.5), (1.5, 0.5), (2, 1), (3, 0.5), (3.5, 0.5)],
        ],
        "cadence": [[(0, 1), (1, 3)], [(0, 0.5), (0.5, 0.5), (1, 3)], [(0, 1.5), (1.5, 0.5), (2, 2)]],
    },
    3: {
        "calm": [
            [(0, 2), (2, 1)],
            [(0, 1.5), (1.5, 0.5), (2, 1)],
            [(0, 1), (1, 1), (2, 1)],
        ],
        "lively": [
            [(0, 1), (1, 0.5), (1.5, 0.5), (2, 1)],
            [(0, 0.5), (0.5, 0.5), (1, 1), (2, 1)],
            [(0, 1), (1, 1), (2, 0.5), (2.5, 0.5)],
        ],
        "cadence": [[(0, 3)], [(0, 1), (1, 2)]],
    },
}


@dataclass
class Piece:
    name: str
    bpm: int
    meter: int  # beats per bar
    tonic: int  # MIDI key of the melody's home note
    scale: tuple
    chords: dict  # chord name -> semitones above the tonic
    sections: dict  # section name -> list of bars, each a list of chord names
    form: list  # section names in playing order
    lead: dict  # section name -> GM program of the melody
    arp_program: int
    bass_program: int
    pad_program: int
    liveliness: float  # share of lively rhythm cells, 0..1
    arp_pattern: list  # indices into the arpeggio voicing, one per eighth note
    drums: dict  # section name -> list of (beat, key, velocity)
    melody_range: tuple = (60, 84)
    echo_program: int = -1  # answering instrument in the last section, -1 for none
    seed: int = 0
    extra: dict = field(default_factory=dict)


def beats_to_ticks(beats):
    return round(beats * DIVISION)


class Melody:
    """Scale-index arithmetic: index 0 is the tonic, 5 the tonic an octave up."""

    def __init__(self, piece, rng):
        self.p = piece
        self.rng = rng

    def key(self, index):
        octave, degree = divmod(index, len(self.p.scale))
        return self.p.tonic + 12 * octave + self.p.scale[degree]

    def pitch_class(self, index):
        return (self.key(index) - self.p.tonic) % 12

    def in_range(self, index):
        lo, hi = self.p.melody_range
        return lo <= self.key(index) <= hi

    def nearest(self, index, wanted, spread, avoid=None):
        """Closest in-range scale index to `index` whose pitch class is in `wanted`,
        choosing among the near ones with some freedom and mostly avoiding `avoid`
        (the note just played) so the line keeps moving."""
        candidates = [i for i in range(index - 4, index + 5)
                      if self.pitch_class(i) in wanted and self.in_range(i)]
        if spread and avoid in candidates and len(candidates) > 1 and self.rng.random() < 0.8:
            candidates.remove(avoid)
        if not candidates:
            return index
        candidates.sort(key=lambda i: abs(i - index))
        pick = candidates[:2] if spread else candidates[:1]
        return self.rng.choice(pick)


def chord_at(piece, bar_chords, beat):
    per = piece.meter / len(bar_chords)
    name = bar_chords[min(len(bar_chords) - 1, int(beat // per))]
    # The triad only: added ninths colour the accompaniment, not the melody's targets.
    return {s % 12 for s in piece.chords[name][:3]}


def compose_phrase(piece, mel, bars, start_index, ending, rng, keep=None):
    """A phrase over `bars` (chord lists). Notes are (bar, onset, length, scale index).
    `ending` is the set of pitch classes the last note must land on; `keep` holds the
    notes of the bars to repeat from an earlier phrase (the motif)."""
    notes = list(keep or [])
    index = notes[-1][3] if notes else start_index
    first_bar = len({n[0] for n in notes})
    cells = CELLS[piece.meter]
    climb = rng.choice([1, 1, -1])
    for bar in range(first_bar, len(bars)):
        last_bar = bar == len(bars) - 1
        if last_bar:
            cell = rng.choice(cells["cadence"])
        else:
            kind = "lively" if rng.random() < piece.liveliness else "calm"
            cell = rng.choice(cells[kind])
        if bar == len(bars) // 2:
            climb = -climb
        for k, (onset, length) in enumerate(cell):
            tones = chord_at(piece, bars[bar], onset) & set(piece.scale)
            final = last_bar and k == len(cell) - 1
            strong = onset % 2 == 0 or length >= 1.5
            if final:
                index = mel.nearest(index, (ending & tones) or ending, spread=False)
            elif strong and tones:
                index = mel.nearest(index + climb, tones, spread=True, avoid=index)
            else:
                step = rng.choice([1, 1, 1, 2]) * (climb if rng.random() < 0.7 else -climb)
                if mel.in_range(index + step):
                    index += step
                else:
                    index -= step
                    climb = -climb
            notes.append((bar, onset, length, index))
    return notes


def compose_sections(piece, rng):
    """Melody for every section with a lead: two 4-bar phrases (question and answer) per
    eight bars, the answer opening with the question's first two bars."""
    mel = Melody(piece, rng)
    tonic_pc = {0}
    half_close = set(piece.scale[1:])  # anything but home, preferably in the chord
    home = next(i for i in range(0, 15) if mel.key(i) >= piece.melody_range[0] + 5)
    melodies = {}
    for number, (name, bars) in enumerate(piece.sections.items()):
        if name not in piece.lead:
            continue
        # Every other section sits a few notes higher, so the contrast is heard.
        start_index = home + (3 if number % 2 == 0 else 0)
        notes = []
        closes_home = name not in piece.extra.get("open_sections", ())
        for start in range(0, len(bars), 8):
            chunk = bars[start:start + 8]
            question = compose_phrase(piece, mel, chunk[:4], start_index, half_close, rng)
            if len(chunk) > 4:
                motif = [n for n in question if n[0] < 2]
                answer_end = tonic_pc if closes_home or start + 8 < len(bars) else half_close
                answer = compose_phrase(piece, mel, chunk[4:], start_index, answer_end, rng,
                                        keep=motif)
                notes += [(start + b, o, l, i) for b, o, l, i in question]
                notes += [(start + 4 + b, o, l, i) for b, o, l, i in answer]
            else:
                notes += [(start + b, o, l, i) for b, o, l, i in question]
        melodies[name] = notes
    return mel, melodies


def voicing(piece, name, low):
    """Open arpeggio voicing: root, fifth, ninth-ish, third above; starting at or above `low`."""
    semis = piece.chords[name]
    root = piece.tonic % 12 + semis[0]
    while root < low:
        root += 12
    tones = [root + ((s - semis[0]) % 12) for s in semis]
    tones.sort()
    upper = [t + 12 for t in tones]
    return tones + upper


def pad_chord(piece, name, previous):
    """Three chord tones between 55 and 72, moving as little as possible from `previous`."""
    pcs = sorted({(piece.tonic + s) % 12 for s in piece.chords[name]})[:4]
    options = sorted(k for k in range(55, 73) if k % 12 in pcs)
    if not previous:
        return options[:3]
    chosen = []
    for p in previous:
        best = min((k for k in options if k not in chosen), key=lambda k: abs(k - p))
        chosen.append(best)
    return sorted(chosen)


def render(piece):
    rng = random.Random(piece.seed)
    mel, melodies = compose_sections(piece, rng)
    beat = DIVISION
    bar_ticks = beat * piece.meter

    conductor = midi.Track(piece.name)
    conductor.tempo(0, piece.bpm)
    conductor.time_signature(0, piece.meter, 4)
    parts = {ch: midi.Track(label) for ch, label in
             [(LEAD, "Melody"), (ARP, "Arpeggio"), (BASS, "Bass"), (PAD, "Pad"),
              (midi.PERCUSSION, "Percussion")]}
    if piece.echo_program >= 0:
        parts[ECHO] = midi.Track("Echo")
        parts[ECHO].program(0, ECHO, piece.echo_program)
    first_lead = next(piece.lead[s] for s in piece.form if s in piece.lead)
    setup = {LEAD: (first_lead, 115, 64, 50),
             ARP: (piece.arp_program, 100, 44, 60),
             BASS: (piece.bass_program, 108, 64, 30),
             PAD: (piece.pad_program, 70, 84, 70),
             midi.PERCUSSION: (None, 92, 70, 40)}
    for ch, (program, volume, pan, reverb) in setup.items():
        t = parts[ch]
        if program is not None:
            t.program(0, ch, program)
        t.control(0, ch, 7, volume)
        t.control(0, ch, 10, pan)
        t.control(0, ch, 91, reverb)
    if ECHO in parts:
        for cc, v in ((7, 82), (10, 96), (91, 70)):
            parts[ECHO].control(0, ECHO, cc, v)

    tick = 0
    current_lead = setup[LEAD][0]
    pad_prev = None
    for occurrence, section in enumerate(piece.form):
        bars = piece.sections[section]
        last_section = occurrence == len(piece.form) - 1
        repeat = piece.form[:occurrence].count(section)
        lead_program = piece.lead.get(section)
        if lead_program is not None and lead_program != current_lead:
            parts[LEAD].program(max(0, tick - 1), LEAD, lead_program)
            current_lead = lead_program
        # Melody; a repeated section is ornamented and, late in the piece, answered.
        for bar, onset, length, index in melodies.get(section, []):
            start = tick + bar * bar_ticks + beats_to_ticks(onset)
            key = mel.key(index)
            accent = 12 if onset == 0 else (4 if onset % 1 == 0 else 0)
            vel = 70 + accent + rng.randint(-4, 4)
            dur = beats_to_ticks(length)
            if repeat and length >= 2 and rng.random() < 0.6:
                grace = mel.key(index + 1)
                parts[LEAD].note(start, LEAD, grace, vel - 15, beat // 8)
                start += beat // 8
                dur -= beat // 8
            parts[LEAD].note(start, LEAD, key, vel, dur * 0.94)
            if ECHO in parts and last_section and length >= 1 and key - 12 >= 48:
                parts[ECHO].note(start + beat // 2, ECHO, key - 12, vel - 22,
                                 max(beat // 2, dur - beat // 2))
        for b, chord_names in enumerate(bars):
            bar_start = tick + b * bar_ticks
            per = bar_ticks // len(chord_names)
            for c, name in enumerate(chord_names):
                cstart = bar_start + c * per
                # Bass: root, with the fifth on the last beat in longer chords.
                root = 36 + (piece.tonic + piece.chords[name][0]) % 12
                if root < 40:
                    root += 12
                if per >= 3 * beat:
                    parts[BASS].note(cstart, BASS, root, 88, per - beat - 20)
                    fifth = root + 7 if root + 7 <= 55 else root - 5
                    parts[BASS].note(cstart + per - beat, BASS, fifth, 74, beat - 20)
                else:
                    parts[BASS].note(cstart, BASS, root, 86, per - 20)
                # Pad: sustained chord tones, voice-led.
                if section not in piece.extra.get("no_pad", ()):
                    pad_prev = pad_chord(piece, name, pad_prev)
                    for k in pad_prev:
                        parts[PAD].note(cstart, PAD, k, 46, per - 10)
                # Arpeggio in eighth notes.
                tones = voicing(piece, name, 50)
                steps = per // (beat // 2)
                offset = (c * steps) % len(piece.arp_pattern)
                for s in range(steps):
                    idx = piece.arp_pattern[(offset + s) % len(piece.arp_pattern)]
                    vel = 58 + (10 if s % 2 == 0 else 0) + rng.randint(-3, 3)
                    # Let notes ring into the next one, but not past the chord.
                    ring = min(beat * 0.9, per - s * beat // 2)
                    parts[ARP].note(cstart + s * beat // 2, ARP, tones[idx % len(tones)], vel,
                                    ring)
            for beat_pos, key, vel in piece.drums.get(section, []):
                parts[midi.PERCUSSION].note(bar_start + beats_to_ticks(beat_pos),
                                            midi.PERCUSSION, key, vel + rng.randint(-5, 5),
                                            beat // 4)
        tick += len(bars) * bar_ticks
    # The synthesizer silences every voice at once where the piece starts again; the parts fade
    # out over the last few milliseconds before it, so that the seam makes no click.
    levels = {ch: (setup[ch][1], setup[ch][3]) for ch in setup}
    if ECHO in parts:
        levels[ECHO] = (82, 70)
    steps = SEAM_FADE // SEAM_FADE_STEP
    for ch, (volume, reverb) in levels.items():
        for step in range(1, steps + 1):
            at = tick - SEAM_FADE + step * SEAM_FADE_STEP - 1
            parts[ch].control(at, ch, 7, volume * (steps - step) // steps)
            parts[ch].control(at, ch, 91, reverb * (steps - step) // steps)
    return [conductor] + list(parts.values()), tick


def write_piece(piece, path):
    tracks, end = render(piece)
    midi.write(path, tracks, DIVISION, end_tick=end)
    return end * 60 / (DIVISION * piece.bpm)
