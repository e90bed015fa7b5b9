#!/usr/bin/env python3
"""Draws the two built-in images (no third-party modules): the application icon and the service icon."""
import math
import struct
import sys
import zlib


def png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def inside_triangle(px, py, a, b, c):
    def side(p1, p2):
        return (px - p2[0]) * (p1[1] - p2[1]) - (p1[0] - p2[0]) * (py - p2[1])
    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    neg = d1 < 0 or d2 < 0 or d3 < 0
    pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (neg and pos)


def app_icon(x, y):
    # a teal disc with a white downward arrow
    cx, cy, r = 250, 250, 240
    if math.hypot(x - cx, y - cy) > r:
        return (0, 0, 0, 0)
    shaft = 215 <= x <= 285 and 110 <= y <= 280
    head = inside_triangle(x, y, (140, 260), (360, 260), (250, 390))
    if shaft or head:
        return (255, 255, 255, 255)
    return (20, 140 + (y * 60) // 500, 150, 255)


def service_icon(x, y):
    # a red rounded rectangle with a white play triangle
    w, h, radius = 500, 355, 80
    dx = max(radius - x, 0, x - (w - 1 - radius))
    dy = max(radius - y, 0, y - (h - 1 - radius))
    if math.hypot(dx, dy) > radius:
        return (0, 0, 0, 0)
    if inside_triangle(x, y, (195, 100), (195, 255), (335, 177)):
        return (255, 255, 255, 255)
    return (220, 30, 40, 255)


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/images"
    png(f"{out}/icon.png", 500, 500, app_icon)
    png(f"{out}/youtube-icon.png", 500, 355, service_icon)
