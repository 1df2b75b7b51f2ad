#!/usr/bin/env python3
"""Lays screenshots side by side in one PNG, scaled down, so a reviewer sees a screen in
every language at a glance.

  montage.py OUT.png COLUMNS SCALE IN1.png IN2.png ...

Reads the game's own screenshots (8-bit RGB or RGBA, not interlaced) with nothing but the
standard library; SCALE is a whole-number shrink factor (2: half size).
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace or colour not in (2, 6):
                raise ValueError(path + ": only 8-bit RGB/RGBA, not interlaced")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def shrink(picture, scale):
    width, height, channels, rows = picture
    out = []
    for y in range(0, height - height % scale, scale):
        line = bytearray()
        for x in range(0, width - width % scale, scale):
            line += bytes(rows[y][x * channels:x * channels + 3])
        out.append(line)
    return width // scale, height // scale, out


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    chunk = lambda kind, body: struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    open(path, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__)
    out, columns, scale, files = argv[1], int(argv[2]), int(argv[3]), argv[4:]
    tiles = [shrink(read_png(f), scale) for f in files]
    tile_w = max(t[0] for t in tiles)
    tile_h = max(t[1] for t in tiles)
    gap = 4
    rows_count = (len(tiles) + columns - 1) // columns
    width = columns * (tile_w + gap) - gap
    height = rows_count * (tile_h + gap) - gap
    canvas = [bytearray(b"\x30\x30\x30" * width) for _ in range(height)]
    for i, (w, h, rows) in enumerate(tiles):
        ox, oy = (i % columns) * (tile_w + gap), (i // columns) * (tile_h + gap)
        for y in range(h):
            canvas[oy + y][ox * 3:(ox + w) * 3] = rows[y]
    write_png(out, width, height, canvas)


if __name__ == "__main__":
    main(sys.argv)
