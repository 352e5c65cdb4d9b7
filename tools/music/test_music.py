"""Checks the MIDI and module writers and the pieces they produce.
Run: /usr/bin/python3 -m unittest discover -s tools/music"""

import os
import random
import tempfile
import unittest

import compose
import make_music
import midi
import mod


class MidiWriterTest(unittest.TestCase):
    def test_variable_length_quantities(self):
        for value, encoded in [(0, b"\x00"), (0x7F, b"\x7f"), (0x80, b"\x81\x00"),
                               (0x2000, b"\xc0\x00"), (0x1FFFFF, b"\xff\xff\x7f"),
                               (0x0FFFFFFF, b"\xff\xff\xff\x7f")]:
            self.assertEqual(midi.var_len(value), encoded, value)

    def test_round_trip_keeps_ticks_order_and_end(self):
        track = midi.Track("t")
        track.tempo(0, 90)
        track.note(0, 2, 60, 100, 480)
        track.note(480, 2, 60, 90, 480)  # same key again exactly as the first one ends
        track.note(200, midi.PERCUSSION, 42, 70, 30)
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "t.mid")
            midi.write(path, [track], 480, end_tick=1920)
            fmt, division, tracks = midi.read(path)
        self.assertEqual((fmt, division, len(tracks)), (0, 480, 1))
        events = tracks[0]
        self.assertEqual(events[-1][0], 1920)
        at_480 = [(status, data[0]) for tick, status, data in events if tick == 480]
        # The note-off must come first, or players end the repeated note at once.
        self.assertEqual(at_480, [(0x82, 60), (0x92, 60)])
        self.assertIn((200, 0x99, bytes([42, 70])), events)
        self.assertIn((0, 0xFF, b"\x51" + (666667).to_bytes(3, "big")), events)

    def test_reader_rejects_a_track_without_end(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "bad.mid")
            with open(path, "wb") as f:
                f.write(b"MThd\0\0\0\6\0\0\0\1\1\xe0MTrk\0\0\0\4\0\x90\x3c\x40")
            with self.assertRaises(ValueError):
                midi.read(path)


class PiecesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.files = {}
        for piece in make_music.PIECES:
            path = os.path.join(cls.dir.name, piece.name + ".mid")
            compose.write_piece(piece, path)
            cls.files[piece.name] = (piece, midi.read(path))

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_the_default_piece_and_three_more_exist(self):
        self.assertIn("Endless", self.files)
        self.assertGreaterEqual(len(self.files), 4)

    def test_pieces_loop_without_gaps_and_last_one_to_three_minutes(self):
        for name, (piece, (fmt, division, tracks)) in self.files.items():
            with self.subTest(name):
                self.assertEqual(fmt, 1)
                end = max(t[-1][0] for t in tracks)
                self.assertTrue(all(t[-1][0] == end for t in tracks), "tracks end together")
                self.assertTrue(60 <= end / division * 60 / piece.bpm <= 180)
                ons = [tick for t in tracks for tick, s, d in t if s & 0xF0 == 0x90]
                offs = [tick for t in tracks for tick, s, d in t if s & 0xF0 == 0x80]
                self.assertEqual(min(ons), 0, "sound from the first tick")
                self.assertGreater(max(offs), end - division, "sound until the loop point")
                self.assertLessEqual(max(offs), end, "no note hangs past the loop point")
                self.assertEqual(len(ons), len(offs))
                bar = division * piece.meter
                self.assertEqual(end % bar, 0, "ends on a bar line")

    def test_every_part_fades_out_just_before_the_loop_point(self):
        # The synthesizer cuts every voice where the piece starts again: silent parts make no click.
        for name, (piece, (_, division, tracks)) in self.files.items():
            with self.subTest(name):
                end = max(t[-1][0] for t in tracks)
                channels = {s & 0x0F for t in tracks for _, s, _ in t if s & 0xF0 == 0x90}
                for ch in channels:
                    volume = [(tick, d[1]) for t in tracks for tick, s, d in t
                              if s == 0xB0 | ch and d[0] == 7]
                    last_tick, last_value = max(volume)
                    self.assertEqual(last_value, 0, ch)
                    fade = [tick for tick, _ in volume if tick > 0]
                    self.assertGreaterEqual(min(fade), end - compose.SEAM_FADE, ch)
                    self.assertLess(last_tick, end)

    def test_melody_stays_in_its_scale_and_range(self):
        for name, (piece, (_, _, tracks)) in self.files.items():
            with self.subTest(name):
                lead = [d[0] for t in tracks for _, s, d in t if s == 0x90 | compose.LEAD]
                self.assertGreater(len(lead), 50)
                scale = {(piece.tonic + s) % 12 for s in piece.scale}
                self.assertTrue({k % 12 for k in lead} <= scale)
                lo, hi = piece.melody_range
                self.assertTrue(all(lo <= k <= hi + 3 for k in lead))  # grace notes a step up

    def test_percussion_plays_on_channel_ten_with_programs_elsewhere(self):
        for name, (piece, (_, _, tracks)) in self.files.items():
            with self.subTest(name):
                channels = {s & 0x0F for t in tracks for _, s, _ in t if s & 0xF0 == 0x90}
                self.assertIn(midi.PERCUSSION, channels)
                programs = {s & 0x0F for t in tracks for _, s, _ in t if s & 0xF0 == 0xC0}
                self.assertEqual(programs, channels - {midi.PERCUSSION})

    def test_phrases_answer_with_the_opening_motif(self):
        # The second phrase of each eight bars repeats the first two bars of the first.
        for piece in make_music.PIECES:
            _, melodies = compose.compose_sections(piece, random.Random(piece.seed))
            for section, notes in melodies.items():
                with self.subTest(piece=piece.name, section=section):
                    first = [(b, o, l, i) for b, o, l, i in notes if b < 2]
                    answer = [(b - 4, o, l, i) for b, o, l, i in notes if 4 <= b < 6]
                    self.assertEqual(first, answer)


class ModuleTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.path = os.path.join(cls.dir.name, "t.mod")
        cls.seconds = make_music.write_module(cls.path)
        cls.module = mod.read(cls.path)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_layout_reads_back(self):
        m = self.module
        self.assertEqual(m["title"], "Tea House")
        used = [s for s in m["samples"] if s[1]]
        self.assertEqual(len(used), 5)
        for name, length, volume, loop_start, loop_length in used:
            self.assertTrue(0 < volume <= 64)
            self.assertLessEqual(loop_start + loop_length, length, name)
        self.assertEqual(len(m["patterns"]), max(m["order"]) + 1)
        self.assertTrue(60 <= self.seconds <= 120, self.seconds)

    def test_notes_use_real_periods_and_existing_samples(self):
        used = {i + 1 for i, s in enumerate(self.module["samples"]) if s[1]}
        for pattern in self.module["patterns"]:
            for row in pattern:
                for sample, period, effect, param in row:
                    if period:
                        self.assertIn(period, mod.PERIODS)
                        self.assertIn(sample, used)
                    if effect == mod.VOLUME:
                        self.assertLessEqual(param, 64)

    def test_lead_is_silent_when_the_song_wraps(self):
        # The lead sample loops forever, so the last note must be cut before the intro.
        sounding = False
        for index in self.module["order"]:
            for row in self.module["patterns"][index]:
                sample, period, effect, param = row[0]
                if period:
                    sounding = True
                elif (effect, param) == (mod.VOLUME, 0) or (effect == mod.EXTENDED
                                                          and param >> 4 == 0xC):
                    sounding = False
        self.assertFalse(sounding)

    def test_the_last_row_jumps_back_to_the_start(self):
        # The player goes round inside the piece, never reaching its end (which fades out).
        last = self.module["patterns"][self.module["order"][-1]][-1]
        self.assertIn((mod.JUMP, 0), [(effect, param) for _, _, effect, param in last])
        jumps = [(i, r) for i in self.module["order"][:-1]
                 for r, row in enumerate(self.module["patterns"][i])
                 for _, _, effect, _ in row if effect == mod.JUMP]
        self.assertEqual(jumps, [], "nowhere else")

    def test_pluck_is_in_tune(self):
        # Zero crossings over the steady part give the pitch of a 32-sample cycle.
        signal = mod.pluck(seconds=0.5)[400:3400]
        ups = [i for i in range(1, len(signal)) if signal[i - 1] < 0 <= signal[i]]
        period = (ups[-1] - ups[0]) / (len(ups) - 1)
        self.assertAlmostEqual(period, 32, delta=0.2)


if __name__ == "__main__":
    unittest.main()
