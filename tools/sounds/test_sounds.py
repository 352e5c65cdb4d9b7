"""Checks the synthesised sound effects: format, length, level, clean edges, character.
Run: /usr/bin/python3 -m unittest discover -s tools/sounds"""

import array
import os
import tempfile
import unittest
import wave

import make_sounds


def zero_crossings_per_second(samples, rate):
    flips = sum(1 for a, b in zip(samples, samples[1:]) if (a < 0) != (b < 0))
    return flips / 2 / (len(samples) / rate)


class SoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        make_sounds.main(["make_sounds.py", cls.dir.name])
        cls.sounds = {}
        for name in ("select", "done", "noway"):
            with wave.open(os.path.join(cls.dir.name, name + ".wav")) as w:
                cls.sounds[name] = (w.getnchannels(), w.getsampwidth(), w.getframerate(),
                                    array.array("h", w.readframes(w.getnframes())))

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_format_length_and_level(self):
        lengths = {"select": (0.06, 0.12), "done": (0.25, 0.4), "noway": (0.15, 0.25)}
        for name, (channels, width, rate, samples) in self.sounds.items():
            with self.subTest(name):
                self.assertEqual((channels, width), (1, 2))
                self.assertIn(rate, (22050, 44100))
                lo, hi = lengths[name]
                self.assertTrue(lo <= len(samples) / rate <= hi)
                peak = max(abs(v) for v in samples)
                self.assertTrue(0.45 * 32768 <= peak <= 0.56 * 32768, peak)  # about -6 dBFS

    def test_no_click_at_either_end(self):
        for name, (_, _, rate, samples) in self.sounds.items():
            with self.subTest(name):
                # A tick may rise within 1-2 ms, but not jump from silence.
                self.assertLess(max(abs(v) for v in samples[:rate // 4000]), 0.05 * 32768)
                self.assertLess(max(abs(v) for v in samples[-(rate // 1000):]), 0.01 * 32768)

    def test_refusal_sounds_low_and_chime_bright(self):
        pitch = {name: zero_crossings_per_second(s[3], s[2]) for name, s in self.sounds.items()}
        self.assertLess(pitch["noway"], 250)
        self.assertGreater(pitch["done"], 1000)


if __name__ == "__main__":
    unittest.main()
