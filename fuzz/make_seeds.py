#!/usr/bin/env python3
"""Writes the hand-made seed files of the fuzz targets into fuzz/seeds/<target>/. The shipped
files of data/ are added as seeds by tools/run_fuzz.sh; these are the small cases besides them."""
import os
import struct
import subprocess
import zlib

ROOT = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(ROOT, "..", "data")


def write(target, name, data):
    folder = os.path.join(ROOT, "seeds", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("latin-1"))


def lay(title, cells):
    bits = ["0"] * 3400
    for (layer, row, column) in cells:
        bits[(layer - 1) * 680 + row * 34 + column] = "1"
    header = "Vemori 3.0" if len(cells) >= 144 else "Vemori 6.0"
    return f"{header}\r\n{title}\r\n{''.join(bits)}\r\n"


def layout_cells(path):
    """The (x, y, z) cells, 1-based, of a shipped ".lay" file."""
    mask = open(path, "rb").read().split(b"\r\n")[2]
    cells = []
    for i, c in enumerate(mask[:3400]):
        if c == ord("1"):
            z, rest = divmod(i, 680)
            row, column = divmod(rest, 34)
            cells.append((column + 1, row + 1, z + 1))
    return cells


def scramble(text):
    return bytes((250 - b) % 256 for b in text)


def save(layout, cells, removed=0, elapsed=95, penalty=40):
    """A Solitaire save: tiles 1..n on `cells` in order, the first `removed` tiles taken off."""
    data = board_data(cells, len(cells), removed, elapsed, penalty)
    return b"Vemori 8.0\r\nSolitaire\r\n" + layout.encode() + b"\r\n" + scramble(data) + b"\r\n"


def board_data(cells, n, removed=0, elapsed=95, penalty=40):
    """The data line of a tile-board save: tiles 1..n on `cells` in order, the first `removed`
    taken off (with their history records)."""
    board = [0] * (5 * 34 * 20)
    for t, (x, y, z) in enumerate(cells, start=1):
        if t > removed:
            board[((z - 1) * 34 + (x - 1)) * 20 + (y - 1)] = t
    data = b"%03d%03d%04d%04d" % (n - removed, n, elapsed, penalty)
    data += bytes(48 + v for v in board)
    if removed:
        for t in range(1, removed + 2):
            x, y, z = cells[t - 1] if t <= removed else (0, 0, 0)
            data += b"%03d%02d%02d%02d" % (t if t <= removed else 0, x, y, z)
    return data


def rivers_save(hard, removed=0):
    """A Rivers save: the places of the level's lattice filled in order, layer by layer."""
    columns, left, layers = (12, 6, 2) if hard else (14, 4, 1)
    cells = [(2 * c + left, 2 * r + 5, z) for z in range(1, layers + 1) for c in range(columns) for r in range(6)]
    return b"Vemori 8.0\r\nRivers\r\n" + scramble(board_data(cells, len(cells), removed)) + b"\r\n"


def slider_save(field, score=120, next_pieces=(0, 3, 5)):
    """A Slider save: `field` as 81 kinds, column after column."""
    data = b"%03d%04d" % (sum(1 for k in field if k), score)
    data += bytes(48 + k for k in field) + bytes(48 + k for k in next_pieces)
    return b"Vemori 8.0\r\nSlider\r\n" + scramble(data) + b"\r\n"


def bmp(width, height, bits, pixels, palette=b"", header=40, compression=0):
    row = (width * bits + 31) // 32 * 4
    image = pixels if compression else b"".join(
        pixels[y * ((width * bits + 7) // 8):(y + 1) * ((width * bits + 7) // 8)].ljust(row, b"\0")
        for y in range(height))
    offset = 14 + header + len(palette)
    if header == 12:
        info = struct.pack("<IHHHH", 12, width, height, 1, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, len(image),
                           2835, 2835, len(palette) // 4, 0)
    return b"BM" + struct.pack("<IHHI", offset + len(image), 0, 0, offset) + info + palette + image


def main():
    # Layouts: two tiles, a tall stack, overlapping tiles, the wrong header, a short mask.
    write("layout_file_fuzz", "two_tiles.lay", lay("Two", [(1, 0, 0), (1, 0, 2)]))
    write("layout_file_fuzz", "stack.lay", lay("Stack", [(z, 4, 4) for z in range(1, 6)] + [(1, 4, 6)]))
    write("layout_file_fuzz", "overlap.lay", lay("Overlap", [(1, 0, 0), (1, 0, 1), (1, 1, 0), (1, 1, 1)]))
    write("layout_file_fuzz", "other_version.lay", "Vemori 9.9\r\nNew\r\n0101\r\n")
    write("layout_file_fuzz", "short_mask.lay", "Vemori 6.0\r\nShort\r\n0110\r\n")
    # Shape layouts: the first lines of the shipped one, and values at the edges of the box.
    shp = open(os.path.join(DATA, "Layouts", "Pagoda.shp"), "rb").read()
    write("shape_file_fuzz", "few_lines.shp", b"\r\n".join(shp.split(b"\r\n")[:10]))
    write("shape_file_fuzz", "edges.shp", "".join(f"T{i:02X}{(i % 2) * 32:02X}{(i % 19):02X}{i % 5:02X}00\r\n"
                                                  for i in range(144)))
    # Saved games on the shipped layouts.
    traditional = layout_cells(os.path.join(DATA, "Layouts", "Traditional.lay"))
    write("saved_game_fuzz", "fresh.vem", save("Layouts\\Traditional.lay", traditional))
    write("saved_game_fuzz", "two_moves.vem", save("Layouts\\Traditional.lay", traditional, removed=4))
    pagoda = []
    for line in shp.split(b"\r\n")[:144]:
        x, y, z = (int(line[i:i + 2], 16) for i in (3, 5, 7))
        pagoda.append((x + 1, y + 1, z + 1))
    write("saved_game_fuzz", "shape.vem", save("Layouts\\Pagoda.shp", pagoda, removed=2))
    write("saved_game_fuzz", "other_version.vem", "Vemori 7.5\r\nSolitaire\r\n")
    write("rivers_save_fuzz", "easy.vem", rivers_save(False))
    write("rivers_save_fuzz", "easy_moves.vem", rivers_save(False, removed=6))
    write("rivers_save_fuzz", "hard.vem", rivers_save(True, removed=2))
    write("slider_save_fuzz", "start.vem", slider_save([0] * 40 + [1, 0, 2, 0, 3] + [0] * 36))
    write("slider_save_fuzz", "jokers.vem", slider_save([(i * 5) % 8 for i in range(81)], 9999, (6, 6, 1)))
    write("slider_save_fuzz", "nearly_full.vem", slider_save([0] + [(i % 6) + 1 for i in range(80)], 37))
    # INI files.
    prefs = ("[Vemori]\r\nCurrentVersion=Vemori 8.42\r\nHighlight=2\r\nCurrentPlayer1= Jade \r\n"
             "ColorBackground=$808000\r\nBackground=3\r\nBoardNumber=-1\r\nSpeedFall=0\r\n"
             "CustomColors=FFFFFF00FF00ZZ\r\nXPos=-20\r\nYPos=10\r\nWPos=800\r\nHPos=576\r\n"
             "FontName=Arial\r\nFontSize=10\r\nLanguage=French\r\nLaunches=2147483647\r\n"
             "; a comment\r\n[Other]\r\nKey=Value\r\n")
    hall = ("[Traditional]\r\nRank1=Jade     0312   40 24/12/99\r\nRank2=short\r\n"
            "[NforPelune]\r\nRank1=Ann      0200    0 01/01/00\r\n[Rivers]\r\nRank10=x\r\n"
            "[traditional]\r\nRank3=second section\r\n")
    for target in ("ini_fuzz", "preferences_fuzz", "hall_of_fame_fuzz"):
        write(target, "vemori.ini", prefs)
        write(target, "hallfame.ini", hall)
    write("ini_fuzz", "odd_lines.ini", "no section=1\r\n[ Spaced ]\r\n  key = v \r\n[Unclosed\r\n=empty\n\rbare\r\n")
    write("favourites_fuzz", "favelay.ini", "Arena\r\n\r\n  \r\nN for Pelune\r\nTraditional\xe9\r\n")
    # Bitmaps: 24-bit, 8-bit with a palette, 1-bit, 4-bit RLE, the old 12-byte header, top-down.
    write("bmp_fuzz", "rgb24.bmp", bmp(3, 2, 24, bytes(range(18))))
    write("bmp_fuzz", "pal8.bmp", bmp(4, 2, 8, bytes([0, 1, 1, 0, 1, 0, 0, 1]), palette=b"\0\0\0\0\xff\xff\xff\0"))
    write("bmp_fuzz", "mono.bmp", bmp(9, 2, 1, b"\xaa\x80\x55\x00", palette=b"\0\0\0\0\xff\xff\xff\0"))
    write("bmp_fuzz", "rle4.bmp", bmp(4, 2, 4, b"\x04\x12\x00\x00\x04\x21\x00\x01", palette=b"\0\0\xff\0\xff\0\0\0",
                                      compression=2))
    write("bmp_fuzz", "core.bmp", bmp(2, 2, 24, bytes(12), header=12))
    write("bmp_fuzz", "top_down.bmp", bmp(2, 2, 24, bytes(12))[:22] + struct.pack("<i", -2) + bmp(2, 2, 24, bytes(12))[26:])
    # JPEG pictures from ImageMagick when it is there: baseline, progressive, grey, CMYK.
    folder = os.path.join(ROOT, "seeds", "jpeg_fuzz")
    os.makedirs(folder, exist_ok=True)
    for name, options in (("baseline.jpg", []), ("progressive.jpg", ["-interlace", "Plane"]),
                          ("grey.jpg", ["-colorspace", "Gray"]), ("cmyk.jpg", ["-colorspace", "CMYK"])):
        try:
            subprocess.run(["convert", "-size", "9x5", "gradient:red-blue", *options, "-quality", "50",
                            os.path.join(folder, name)], check=True)
        except (OSError, subprocess.CalledProcessError):
            pass
    # Tilesets: sizes and settings in the first nine bytes, then pixels.
    write("tileset_fuzz", "small.bin", struct.pack("<HHHHB", 89, 49, 800, 600, 15) + bytes(range(64)))
    write("tileset_fuzz", "masked.bin", struct.pack("<HHHHB", 0xFFFF, 0xFFFF, 1024, 700, 7) + bytes(range(255)))
    write("tileset_fuzz", "tiny_area.bin", struct.pack("<HHHHB", 8, 4, 0, 0, 2) + b"\x80")
    # Music: a one-track MIDI piece and a MOD header.
    track = b"\x00\x90\x3c\x40\x60\x80\x3c\x00\x00\xff\x2f\x00"
    write("music_check_fuzz", "one_track.mid", b"MThd" + struct.pack(">IHHH", 6, 0, 1, 96) +
          b"MTrk" + struct.pack(">I", len(track)) + track)
    write("music_check_fuzz", "short.mod", b"Piece".ljust(20, b"\0") + bytes(30 * 31) + b"\x01\x00" +
          bytes(128) + b"M.K." + bytes(1024))


if __name__ == "__main__":
    main()
