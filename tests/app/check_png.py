#!/usr/bin/env python3
"""Checks a screenshot for content, never for exact pixels: the size, and many distinct colours.

usage: check_png.py FILE WIDTH HEIGHT MIN_COLOURS
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour_type = header[:4]
    channels = {2: 3, 6: 4}[colour_type]
    if depth != 8:
        raise ValueError("unexpected bit depth %d" % depth)
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def main():
    path, want_w, want_h, min_colours = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    w, h, ch, rows = read_png(path)
    colours = set()
    for row in rows[::4]:
        for x in range(0, w * ch, ch * 4):
            colours.add(row[x:x + 3])
    print("%s: %dx%d, %d distinct colours in the sample" % (path, w, h, len(colours)))
    if (w, h) != (want_w, want_h):
        print("FAIL: expected %dx%d" % (want_w, want_h))
        return 1
    if len(colours) < min_colours:
        print("FAIL: fewer than %d colours: the picture looks blank" % min_colours)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
