#!/usr/bin/python3
"""Writes the Solitaire layouts shipped in data/Layouts.

Every layout is built here, checked (no overlapping tiles, every raised tile
rests on the layer below, and the board can be cleared pair by pair under the
ordinary free rule) and only then written.  A layout that fails a check stops
the run before anything is written.

Usage: make_layouts.py [--show] [output folder]
  The folder defaults to data/Layouts of the repository; --show prints a
  height map of every layout.

Coordinates are board cells: x 1..34 (half-tile columns), y 1..20 (half-tile
rows), z 1..5 (layers, 1 at the bottom).  A tile is stored by its top-left
cell and covers the 2 x 2 cells (x..x+1, y..y+1) of its layer.

Shapes are mostly drawn as text pictures (see art()): every "[]" is one tile,
one text column is one half-tile column, so "[][]" are two touching tiles and
" [][]" the same pair shifted right by half a tile.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

from layoutlib import (LayoutError, LAYERS, centre, check_shape, peel_rate,  # noqa: E402
                       lay_text, shp_text, read_lay, read_shp, picture)
from designs import LAYOUTS, SHP_LAYOUTS  # noqa: E402


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    out = args[0] if args else os.path.join(here, '..', '..', 'data', 'Layouts')
    show = '--show' in sys.argv
    files = {}
    failed = False
    names = set()
    for lay, fmt in [(l, 'lay') for l in LAYOUTS] + [(l, 'shp') for l in SHP_LAYOUTS]:
        lo = 2 if fmt == 'shp' else 1
        try:
            if lay.name in names:
                raise LayoutError('name used twice')
            names.add(lay.name)
            if len(lay.title) > 50 or not lay.title.isascii():
                raise LayoutError('title must be at most 50 plain characters')
            tiles = centre(lay.tiles(), lo)
            check_shape(tiles, lo)
            if fmt == 'shp' and len(tiles) != 144:
                raise LayoutError('a .shp layout holds exactly 144 tiles')
            rate = peel_rate(tiles)
            if rate == 0:
                raise LayoutError('no random peel cleared the board')
        except LayoutError as e:
            print('%-16s FAILED: %s  (layers %s)' % (lay.name, e, '/'.join(
                str(len(lay.layers[z])) for z in range(1, LAYERS + 1))))
            failed = True
            continue
        print('%-16s %3d tiles  layers %s  peels %3.0f%%' % (
            lay.name, len(tiles),
            '/'.join(str(len(lay.layers[z])) for z in range(1, LAYERS + 1)),
            100 * rate))
        if show:
            print(picture(tiles))
        if fmt == 'lay':
            files[lay.name + '.lay'] = (lay_text(lay.title, tiles), lay.title, tiles)
        else:
            files[lay.name + '.shp'] = (shp_text(tiles), '', tiles)
    if failed:
        print('nothing written')
        return 1
    os.makedirs(out, exist_ok=True)
    for name, (text, title, tiles) in files.items():
        path = os.path.join(out, name)
        with open(path, 'wb') as f:
            f.write(text.encode('ascii'))
        # read every file back the way the game does
        with open(path, 'rb') as f:
            data = f.read()
        if name.endswith('.lay'):
            back_title, back = read_lay(data)
        else:
            back_title, back = title, read_shp(data)
        if back_title != title or sorted(back) != sorted(tiles):
            print('%s does not read back as written' % name)
            return 1
    print('%d layouts written to %s' % (len(files), os.path.normpath(out)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
