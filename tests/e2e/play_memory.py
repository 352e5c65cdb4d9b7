#!/usr/bin/env python3
"""Plays a Memory board to its end in the window on $DISPLAY, the way a player would: turns two
tiles, looks at both faces while they are shown, remembers them, and turns known pairs.

Usage: play_memory.py screenshot.png columns rows
The screenshot shows the face-down board on a plain teal background; it gives the grid.
Prints the number of turns.
"""
import ctypes
import subprocess
import sys
import time

from find_tiles import tile_box

SIDE = 6  # the tiles' side strips on the left and at the bottom


def board_grid(path, columns, rows):
    """Centres of the tile faces, row by row, from a screenshot of the face-down board."""
    tx0, ty0, tx1, ty1 = tile_box(path)
    pitch_x = (tx1 - tx0 - SIDE) / columns
    pitch_y = (ty1 - ty0 - SIDE) / rows
    return [(int(tx0 + SIDE + pitch_x * (c + 0.5)), int(ty0 + pitch_y * (r + 0.5)))
            for r in range(rows) for c in range(columns)], int(pitch_x), int(pitch_y)


class Screen:
    """Reads small areas of the screen at once (a screenshot tool is far too slow for the half
    second a pair is shown)."""

    def __init__(self):
        x = ctypes.cdll.LoadLibrary("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.c_void_p
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XGetPixel.restype = ctypes.c_ulong
        x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.x = x
        self.display = x.XOpenDisplay(None)
        if not self.display:
            sys.exit("no display")
        self.root = x.XDefaultRootWindow(self.display)

    def area(self, left, top, w, h):
        image = self.x.XGetImage(self.display, self.root, left, top, w, h, 0xFFFFFFFF, 2)
        pixels = tuple(self.x.XGetPixel(image, i, j) for j in range(h) for i in range(w))
        self.x.XDestroyImage(image)
        return pixels


def main(path, columns, rows):
    centres, pitch_x, pitch_y = board_grid(path, columns, rows)
    screen = Screen()
    half_w, half_h = pitch_x // 4, pitch_y // 4  # the middle of a face, away from any outline

    def face(i):
        x, y = centres[i]
        return screen.area(x - half_w, y - half_h, 2 * half_w, 2 * half_h)

    def click(i):
        subprocess.run(["xdotool", "mousemove", *map(str, centres[i]), "click", "1"], check=True)

    def wait(condition, limit=3.0):
        end = time.time() + limit
        while not condition() and time.time() < end:
            time.sleep(0.02)
        return condition()

    blank = face(0)
    left = set(range(len(centres)))
    known = {}

    def turn(a, b):
        click(a)
        if not wait(lambda: face(a) != blank):
            sys.exit(f"tile {a} did not turn up")
        click(b)
        if not wait(lambda: face(b) != blank):
            sys.exit(f"tile {b} did not turn up")
        fa, fb = face(a), face(b)
        # Both go after half a second: removed, or face down again.
        if not wait(lambda: face(a) != fa and face(b) != fb):
            sys.exit(f"tiles {a} and {b} stayed up")
        time.sleep(0.05)
        if fa == fb:
            left.difference_update((a, b))
            known.pop(a, None)
            known.pop(b, None)
        else:
            known[a], known[b] = fa, fb

    turns = 0
    while left:
        seen = [(i, f) for i, f in known.items() if i in left]
        pair = next(((a, b) for k, (a, fa) in enumerate(seen) for b, fb in seen[k + 1:]
                     if fa == fb), None)
        if not pair:
            unknown = sorted(i for i in left if i not in known)
            if len(unknown) >= 2:
                pair = (unknown[0], unknown[1])
            else:
                pair = (unknown[0], next(i for i in sorted(left) if i != unknown[0]))
        turn(*pair)
        turns += 1
        if turns > 4 * len(centres):
            sys.exit("the board does not empty")
    print(turns)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]))
