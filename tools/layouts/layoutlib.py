"""Building blocks and checks for the Solitaire layouts (see make_layouts.py)."""

import random

COLS, ROWS, LAYERS = 34, 20, 5


# ---------------------------------------------------------------- building

def art(text, ox=0, oy=0):
    """Tiles of a text picture.

    Only lines starting with '|' or ':' count.  A '|' line lies one tile row
    (two cells) below the previous line, a ':' line half a tile row (one
    cell) below it; the first line is at row oy.  Within a line, the '[' of
    every "[]" at text column i is a tile at x = ox + i.
    """
    tiles = []
    y = None
    for line in text.splitlines():
        if not line or line[0] not in '|:':
            continue
        if y is None:
            y = oy
        else:
            y += 2 if line[0] == '|' else 1
        body = line[1:]
        for i, ch in enumerate(body):
            if ch == '[':
                if body[i + 1:i + 2] != ']':
                    raise ValueError('unpaired "[" in picture: %r' % line)
                tiles.append((ox + i, y))
    return tiles


def rect(x, y, w, h):
    """A block of w x h touching tiles whose top-left tile is at (x, y)."""
    return [(x + 2 * i, y + 2 * j) for j in range(h) for i in range(w)]


def centred_rows(widths, cx, y0):
    """Rows of touching tiles centred on cell column cx; row k has widths[k]
    tiles and lies at y0 + 2k.  Rows of odd and even width sit half a tile
    apart, like bricks."""
    tiles = []
    for k, w in enumerate(widths):
        tiles += [(cx - w + 2 * i, y0 + 2 * k) for i in range(w)]
    return tiles


def erode(tiles):
    """The tiles whose four neighbours (left, right, above, below) all exist:
    a layer that rests fully on the given one, one tile in from its edge."""
    s = set(tiles)
    return [(x, y) for (x, y) in tiles
            if {(x - 2, y), (x + 2, y), (x, y - 2), (x, y + 2)} <= s]


def bricks(tiles):
    """The tiles that sit half a tile right and down over every square of
    four touching tiles of the given layer."""
    s = set(tiles)
    return sorted((x + 1, y + 1) for (x, y) in s
                  if {(x + 2, y), (x, y + 2), (x + 2, y + 2)} <= s)


def border(tiles):
    """The tiles with at least one missing neighbour (left, right, above,
    below): the rim of a shape."""
    s = set(tiles)
    return [(x, y) for (x, y) in tiles
            if not {(x - 2, y), (x + 2, y), (x, y - 2), (x, y + 2)} <= s]


def mirror_x(tiles, axis):
    """Mirror image around the vertical line between cells axis-1 and axis
    (a tile at x becomes a tile at 2*axis - x - 2)."""
    return [(2 * axis - x - 2, y) for (x, y) in tiles]


class Layout:
    def __init__(self, name, title):
        self.name = name
        self.title = title
        self.layers = {z: [] for z in range(1, LAYERS + 1)}

    def add(self, z, tiles):
        self.layers[z] += list(tiles)
        return self

    def tiles(self):
        return [(x, y, z) for z, ts in self.layers.items() for (x, y) in ts]


# ---------------------------------------------------------------- checking

class LayoutError(Exception):
    pass


def centre(tiles, lo=1):
    """Moves the tiles so that their footprint is centred in the board.
    lo = 2 keeps column 1 and row 1 free (needed by the .shp format)."""
    xs = [x for x, _, _ in tiles]
    ys = [y for _, y, _ in tiles]
    # footprint spans min..max+1; the free box spans lo..COLS / lo..ROWS
    dx = (lo + COLS - (min(xs) + max(xs) + 1)) // 2
    dy = (lo + ROWS - (min(ys) + max(ys) + 1)) // 2
    return [(x + dx, y + dy, z) for (x, y, z) in tiles]


def check_shape(tiles, lo=1):
    """Raises LayoutError unless the tiles form a valid layout."""
    n = len(tiles)
    if n == 0 or n > 144 or n % 4:
        raise LayoutError('%d tiles (must be 4..144, a multiple of 4)' % n)
    cells = set(tiles)
    if len(cells) != n:
        raise LayoutError('the same tile is listed twice')
    for (x, y, z) in tiles:
        if not (lo <= x <= COLS - 1 and lo <= y <= ROWS - 1 and 1 <= z <= LAYERS):
            raise LayoutError('tile (%d, %d, %d) lies outside the board' % (x, y, z))
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if (dx or dy) and (x + dx, y + dy, z) in cells:
                    raise LayoutError('tiles (%d, %d, %d) and (%d, %d, %d) overlap'
                                      % (x, y, z, x + dx, y + dy, z))
        if z > 1 and not any((x + dx, y + dy, z - 1) in cells
                             for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            raise LayoutError('tile (%d, %d, %d) rests on nothing' % (x, y, z))


def is_free(cells, x, y, z):
    """The ordinary free rule: open on the left or on the right, and nothing
    of the layer above overlapping it."""
    left = all((x - 2, y + d, z) not in cells for d in (-1, 0, 1))
    right = all((x + 2, y + d, z) not in cells for d in (-1, 0, 1))
    if not (left or right):
        return False
    if z == LAYERS:
        return True
    return all((x + dx, y + dy, z + 1) not in cells
               for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def random_peel(tiles, rng):
    """Removes two random free tiles at a time; True when the board empties."""
    cells = set(tiles)
    while cells:
        free = [t for t in cells if is_free(cells, *t)]
        if len(free) < 2:
            return False
        for t in rng.sample(sorted(free), 2):
            cells.discard(t)
    return True


def peel_rate(tiles, tries=40, seed=1):
    """Share of random peels that clear the board."""
    rng = random.Random(seed)
    wins = sum(random_peel(tiles, rng) for _ in range(tries))
    return wins / tries


# ---------------------------------------------------------------- writing

def lay_text(title, tiles):
    mask = ['0'] * (LAYERS * ROWS * COLS)
    for (x, y, z) in tiles:
        mask[(z - 1) * ROWS * COLS + (y - 1) * COLS + (x - 1)] = '1'
    header = 'Vemori 3.0' if len(tiles) == 144 else 'Vemori 6.0'
    return '\r\n'.join([header, title, ''.join(mask)]) + '\r\n'


def shp_text(tiles):
    lines = []
    for i, (x, y, z) in enumerate(sorted(tiles, key=lambda t: (t[2], t[1], t[0]))):
        lines.append('T%02X%02X%02X%02X' % (i % 256, x - 2, y - 2, z - 1))
    return '\r\n'.join(lines) + '\r\n'


def read_lay(data):
    """Title and tiles of the bytes of a .lay file."""
    lines = data.split(b'\r\n')
    if lines[0] not in (b'Vemori 3.0', b'Vemori 6.0') or len(lines[2]) != LAYERS * ROWS * COLS:
        raise LayoutError('not a layout file')
    tiles = [(i % COLS + 1, i // COLS % ROWS + 1, i // (ROWS * COLS) + 1)
             for i, ch in enumerate(lines[2].decode('ascii')) if ch == '1']
    return lines[1].decode('ascii'), tiles


def read_shp(data):
    """Tiles of the bytes of a .shp file."""
    lines = data.split(b'\r\n')
    if lines[-1] == b'':
        lines.pop()
    if len(lines) != 144:
        raise LayoutError('a shape file holds 144 lines')
    return [(int(l[3:5], 16) + 2, int(l[5:7], 16) + 2, int(l[7:9], 16) + 1) for l in lines]


def picture(tiles):
    """A text view of the heights, one character per cell: the layer of a
    tile at its top-left cell, '.' where no tile starts."""
    top = {}
    for (x, y, z) in tiles:
        top[(x, y)] = max(z, top.get((x, y), 0))
    rows = []
    for y in range(1, ROWS + 1):
        rows.append(''.join(str(top[(x, y)]) if (x, y) in top else '.'
                            for x in range(1, COLS + 1)))
    return '\n'.join(rows)
