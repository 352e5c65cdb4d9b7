#!/usr/bin/env python3
"""Prints the share (0..1) of pure black pixels of a screenshot inside a rectangle.

Usage: black_share.py shot.png x y width height
"""
import subprocess
import sys


def main(path, x, y, w, h):
    raw = subprocess.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8",
                          "rgb:-"], check=True, capture_output=True).stdout
    pixels = len(raw) // 3
    if pixels == 0:
        sys.exit("empty rectangle")
    black = sum(1 for i in range(0, len(raw) - 2, 3 * 7)
                if raw[i] < 6 and raw[i + 1] < 6 and raw[i + 2] < 6)
    print(f"{black / ((pixels + 6) // 7):.3f}")


if __name__ == "__main__":
    main(sys.argv[1], *(int(v) for v in sys.argv[2:6]))
