#!/usr/bin/env python3
"""Finds the tiles of a one-row board on a plain teal background in a screenshot.

Prints the screen points of the leftmost and the rightmost tile of the row ("x1 y1 x2 y2").
"""
import subprocess
import sys

TEAL = (0, 128, 128)


def tile_box(path):
    """The rectangle (left, top, right, bottom) of everything on the teal playing area."""
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    w, h = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    def pixel(x, y):
        i = (y * w + x) * 3
        return raw[i], raw[i + 1], raw[i + 2]
    teal = [(x, y) for y in range(0, h, 2) for x in range(0, w, 2) if pixel(x, y) == TEAL]
    if not teal:
        sys.exit("no playing area found")
    ax0 = min(x for x, _ in teal); ax1 = max(x for x, _ in teal)
    ay0 = min(y for _, y in teal); ay1 = max(y for _, y in teal)
    inside = [(x, y) for y in range(ay0, ay1) for x in range(ax0, ax1)
              if pixel(x, y) != TEAL]
    if not inside:
        sys.exit("no tiles found")
    return (min(x for x, _ in inside), min(y for _, y in inside),
            max(x for x, _ in inside), max(y for _, y in inside))


def main(path, tiles):
    tx0, ty0, tx1, ty1 = tile_box(path)
    width = (tx1 - tx0 - 6) / tiles
    y = (ty0 + ty1 - 6) // 2
    print(int(tx0 + 6 + width / 2), y, int(tx1 - width / 2), y)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
