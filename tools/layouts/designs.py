"""The shapes of the shipped layouts.

Each function returns one Layout.  Positions are relative: make_layouts.py
centres every layout on the board before checking and writing it.
"""

from layoutlib import Layout, art, rect, centred_rows, erode, bricks, border, mirror_x


def mound(lay, base, steps='bbbb', total=144):
    """Heaps layers on base until the layout holds total tiles.

    Layer 1 is base; each following layer is built on the one below by the
    step named in steps ('b' bricks: half a tile in from every side, 'e'
    erode: a whole tile in, 's' the same shape again).  The last layer gets only as many tiles as are
    still needed, taken from the middle of what the step offers."""
    grow = {'b': bricks, 'e': erode, 's': list}
    tiles = list(base)
    left = total
    for z, step in enumerate(' ' + steps, start=1):
        if z > 1:
            tiles = grow[step](tiles)
        if left <= 0 or not tiles:
            break
        if len(tiles) > left:
            cx = sum(x for x, _ in tiles) / len(tiles)
            cy = sum(y for _, y in tiles) / len(tiles)
            tiles = sorted(tiles, key=lambda t: ((t[0] - cx) ** 2 + (1.5 * (t[1] - cy)) ** 2,
                                                 t[1], t[0]))[:left]
        lay.add(z, tiles)
        left -= len(tiles)
    return lay


def traditional():
    lay = Layout('Traditional', 'Traditional')
    lay.add(1, art("""
|  [][][][][][][][][][][][]
|      [][][][][][][][]
|    [][][][][][][][][][]
|  [][][][][][][][][][][][]
|  [][][][][][][][][][][][]
|    [][][][][][][][][][]
|      [][][][][][][][]
|  [][][][][][][][][][][][]
"""))
    # the lone tile on the left and the two-tile wing on the right,
    # half a row down so they sit between the two middle rows
    lay.add(1, art("|[]                        [][]", oy=7))
    lay.add(2, rect(8, 2, 6, 6))
    lay.add(3, rect(10, 4, 4, 4))
    lay.add(4, rect(12, 6, 2, 2))
    lay.add(5, [(13, 7)])
    return lay


def arena():
    lay = Layout('Arena', 'The Arena')
    floor = centred_rows([8, 12, 14, 14, 14, 14, 12, 8], 16, 0)
    stands = border(floor)
    lay.add(1, floor)
    lay.add(2, stands)
    # the two long grandstands rise one more tier
    lay.add(3, [(x, y) for (x, y) in stands if y in (0, 14)])
    return lay


def n_for_pelune():
    lay = Layout('N for Pelune', 'N for Pelune')
    letter = []
    for r in range(10):
        y = 2 * r
        letter += [(0, y), (2, y), (4 + 2 * r, y), (6 + 2 * r, y), (26, y), (28, y)]
    lay.add(1, letter)
    lay.add(2, letter)
    # the diagonal stroke stands out, with a serif on each upright
    lay.add(3, [(x, y) for (x, y) in letter if 4 <= x <= 25])
    lay.add(3, [(0, 0), (2, 0), (26, 18), (28, 18)])
    return lay


def pyramid():
    lay = Layout('Pyramid', 'The Pyramid')
    l1 = rect(0, 0, 10, 6)
    l2 = bricks(l1)
    l3 = bricks(l2)
    lay.add(1, l1).add(2, l2).add(3, l3)
    # a ridge along the middle of the top
    lay.add(4, [(x, y) for (x, y) in bricks(l3) if y == 5])
    return lay


def small_pyramid():
    lay = Layout('Small Pyramid', 'Small Pyramid')
    l1 = rect(0, 0, 6, 6)
    l2 = bricks(l1)
    l3 = erode(l2)
    lay.add(1, l1).add(2, l2).add(3, l3)
    lay.add(4, [(5, 5)]).add(5, [(5, 5)])
    return lay


def fortress():
    lay = Layout('Fortress', 'The Fortress')
    walls = border(rect(0, 0, 14, 10)) + [(2, 2), (24, 2), (2, 16), (24, 16)]
    keep = rect(10, 8, 4, 2)
    towers = rect(0, 0, 2, 2) + rect(24, 0, 2, 2) + rect(0, 16, 2, 2) + rect(24, 16, 2, 2)
    lay.add(1, walls + keep)
    lay.add(2, walls + keep)
    lay.add(3, towers + keep)
    lay.add(4, [(1, 1), (25, 1), (1, 17), (25, 17)] + rect(12, 8, 2, 2))
    return lay


def spiral():
    lay = Layout('Spiral', 'Spiral Staircase')
    w, h = 15, 9
    path = [(0, 0)]
    x = y = 0
    lengths = [w - 1, h - 1, w - 1]
    k = 3
    while True:
        n = (h if k % 2 else w) - 1 - 2 * (k // 2)
        if n <= 0:
            break
        lengths.append(n)
        k += 1
    dirs = [(1, 0), (0, 1), (-1, 0), (0, -1)]
    for i, n in enumerate(lengths):
        dx, dy = dirs[i % 4]
        for _ in range(n):
            x += dx
            y += dy
            path.append((x, y))
    cells = [(2 * x, 2 * y) for (x, y) in path]
    # the path climbs a layer at a time towards its centre
    for z, start in ((1, 0), (2, 37), (3, 49), (4, 62)):
        lay.add(z, cells[start:])
    return lay


def bridge():
    lay = Layout('Bridge', 'The Bridge')
    # each layer reaches half a tile further over the river until the two
    # halves meet on top: a corbelled arch, three tiles wide
    for z in range(1, 6):
        left = [(z - 1 + 2 * i, 2 * r) for r in range(3) for i in range(4)]
        lay.add(z, left + mirror_x(left, 12))
    return lay


def flower():
    lay = Layout('Flower', 'The Flower')
    base = art("""
|      [][]  [][]
|    [][][]  [][][]
|[][]  [][][][][]  [][]
|[][][][][][][][][][][]
|  [][][][][][][][][]
|[][][][][][][][][][][]
|[][]  [][][][][]  [][]
|    [][][]  [][][]
|      [][]  [][]
""")
    return mound(lay, base, 'bsb')


def butterfly():
    lay = Layout('Butterfly', 'The Butterfly')
    wings = art("""
|[][][]            [][][]
|[][][][]        [][][][]
|  [][][][]    [][][][]
|    [][][][][][][][]
|      [][][][][][]
|    [][][][][][][][]
|  [][][][]    [][][][]
|  [][][]        [][][]
""")
    return mound(lay, wings, 'sbb')


def cat():
    lay = Layout('Cat', 'Sitting Cat')
    body = art("""
|  []          []
|  [][]      [][]
|  [][][][][][][]
|  [][][][][][][]
|    [][][][][]
|    [][][][][]            [][]
|  [][][][][][][]            []
|[][][][][][][][][]          []
|[][][][][][][][][]        [][]
|[][][][][][][][][][][][][][]
""")
    return mound(lay, body)


def fish():
    lay = Layout('Fish', 'Big Fish')
    body = art("""
|          [][]
|      [][][][][][]
|[]  [][][][][][][][]
|[][][][][][][][][][][][]
|  [][][][][][][][][][][][]
|[][][][][][][][][][][][]
|[]  [][][][][][][][]
|      [][][][][][]
|          [][]
""")
    return mound(lay, body)


def crab():
    lay = Layout('Crab', 'The Crab')
    body = art("""
|  [][]                    [][]
|[]  [][]                [][]  []
|[][][]    [][][][][][]    [][][]
|  [][]  [][][][][][][][]  [][]
|    [][][][][][][][][][][][]
|      [][][][][][][][][][]
|    [][][][][][][][][][][][]
|  [][]  [][][][][][][][]  [][]
|[][]      [][][][][][]      [][]
|[]                            []
""")
    return mound(lay, body)


def star():
    lay = Layout('Star', 'Star of the East')
    rows = [1, 3, 13, 11, 9, 11, 13, 3, 1]
    return mound(lay, centred_rows(rows, 16, 0))


def cross():
    lay = Layout('Cross', 'The Cross')
    base = rect(6, 0, 4, 9) + rect(0, 6, 3, 3) + rect(14, 6, 3, 3)
    return mound(lay, base, 'sbb')


def castle():
    lay = Layout('Castle', 'Castle on the Hill')
    base = art("""
|[]  []                []  []
|[][][]    []  []  []  [][][]
|[][][]    [][][][][]  [][][]
|[][][][][][][][][][][][][][]
|[][][][][][][][][][][][][][]
|[][][][][][]    [][][][][][]
""")
    return mound(lay, base, 'bsb')


def diamond():
    lay = Layout('Diamond', 'The Diamond')
    rows = [4, 6, 8, 10, 12, 10, 8, 6, 4]
    return mound(lay, centred_rows(rows, 16, 0))


def stairs():
    lay = Layout('Stairs', 'The Stairs')
    # each flight is anchored in the top right corner
    for z, (w, h) in enumerate([(10, 6), (8, 5), (6, 4), (4, 4), (2, 2)], start=1):
        lay.add(z, rect(20 - 2 * w, 0, w, h))
    return lay


def owl():
    lay = Layout('Owl', 'Night Owl')
    body = art("""
|  []            []
|  [][][][][][][][]
|[][][][][][][][][][]
|[][][][][][][][][][]
|[][][][][][][][][][]
|  [][][][][][][][]
|  [][][][][][][][]
|    [][][][][][]
|  [][]  []  []  [][]
""")
    return mound(lay, body)


def heart():
    lay = Layout('Heart', 'Heart')
    base = art("""
|  [][][]    [][][]
|[][][][][][][][][][]
|[][][][][][][][][][]
|  [][][][][][][][]
|    [][][][][][]
|      [][][][]
|        [][]
""")
    return mound(lay, base, 'sbbb', total=120)


def ring():
    lay = Layout('Ring', 'The Ring')
    outer = centred_rows([6, 10, 12, 14, 14, 14, 14, 12, 10, 6], 16, 0)
    hole = set(centred_rows([4, 8, 8, 8, 8, 4], 16, 4))
    return mound(lay, [t for t in outer if t not in hole], total=100)


def twin_towers():
    lay = Layout('Twin Towers', 'Twin Towers')
    towers = rect(0, 0, 3, 3) + rect(16, 0, 3, 3)
    for z in range(1, 6):
        lay.add(z, towers)
    # walkways along the foot of the towers
    lay.add(1, rect(6, 0, 5, 1) + rect(6, 4, 5, 1))
    return lay


def hourglass():
    lay = Layout('Hourglass', 'The Hourglass')
    rows = [12, 10, 8, 6, 4, 4, 6, 8, 10, 12]
    return mound(lay, centred_rows(rows, 16, 0), 'ees')


def crown():
    lay = Layout('Crown', 'The Crown')
    base = art("""
|[]          []          []
|[][]      [][][]      [][]
|[][][]  [][][][][]  [][][]
|[][][][][][][][][][][][][]
|[][][][][][][][][][][][][]
|[][][][][][][][][][][][][]
|  [][][][][][][][][][][]
""")
    return mound(lay, base)


def windmill():
    lay = Layout('Windmill', 'Windmill')
    base = art("""
|  [][][][][][][]
|    [][][][][][]
|      [][][][][]
|          [][][]    [][][][][][]
|          [][][][][][][][][][][]
|[][][][][][][][][][][]
|[][][][][][]    [][][]
|                [][][][][]
|                [][][][][][]
|                [][][][][][][]
""")
    return mound(lay, base, 'esbs', total=120)


def snake():
    lay = Layout('Snake', 'The Snake')
    base = art("""
|      [][][][]            [][][]
|    [][][][][][]        [][][][]
|  [][][]    [][][]    [][][]  []
|[][][]        [][][][][][]
|[][]            [][][][]
""")
    return mound(lay, base, 'sb', total=96)


def pagoda():
    lay = Layout('Pagoda', '')
    return mound(lay, rect(0, 0, 11, 6), 'beb')


LAYOUTS = [traditional(), arena(), n_for_pelune(), pyramid(), small_pyramid(),
           fortress(), spiral(), bridge(), flower(), butterfly(), cat(), fish(),
           crab(), star(), cross(), castle(), diamond(), stairs(), owl(),
           heart(), ring(), twin_towers(), hourglass(), crown(), windmill(),
           snake()]

SHP_LAYOUTS = [pagoda()]
