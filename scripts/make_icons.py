#!/usr/bin/env python3
"""Draws the images (no third-party modules): the two built-in images, and the application icon for the desktop's
icon theme (hicolor) as antialiased PNGs at the usual sizes plus a scalable SVG of the same drawing.

    scripts/make_icons.py [IMAGES_DIR [ICON_THEME_DIR]]    (defaults: assets/images assets/icons/hicolor)
"""
import math
import os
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


# The application icon on a 500 by 500 canvas: a teal disc (green rising from top to bottom) with a white
# downward arrow, made of a shaft and a head.
ICON_SIZE = 500
DISC = (250, 250, 240)
SHAFT = (215, 110, 285, 280)
HEAD = ((140, 260), (360, 260), (250, 390))
TEAL_TOP, TEAL_BOTTOM = (20, 140, 150), (20, 200, 150)


def app_icon(x, y):
    cx, cy, r = DISC
    if math.hypot(x - cx, y - cy) > r:
        return (0, 0, 0, 0)
    shaft = SHAFT[0] <= x <= SHAFT[2] and SHAFT[1] <= y <= SHAFT[3]
    if shaft or inside_triangle(x, y, *HEAD):
        return (255, 255, 255, 255)
    return (TEAL_TOP[0], TEAL_TOP[1] + int(y * (TEAL_BOTTOM[1] - TEAL_TOP[1])) // ICON_SIZE, TEAL_TOP[2], 255)


def scaled_app_icon(size, samples=4):
    """The icon drawn at size by size pixels, each pixel the mean of samples by samples points (antialiasing)."""
    step = ICON_SIZE / size / samples

    def pixel(x, y):
        total = [0, 0, 0, 0]
        for sy in range(samples):
            for sx in range(samples):
                r, g, b, a = app_icon((x * samples + sx + 0.5) * step, (y * samples + sy + 0.5) * step)
                total[0] += r * a
                total[1] += g * a
                total[2] += b * a
                total[3] += a
        if total[3] == 0:
            return (0, 0, 0, 0)
        return tuple(round(c / total[3]) for c in total[:3]) + (round(total[3] / (samples * samples)),)

    return pixel


def app_icon_svg(path):
    cx, cy, r = DISC
    x0, y0, x1, y1 = SHAFT
    head = " ".join(f"{x},{y}" for x, y in HEAD)
    rgb = lambda c: "#%02x%02x%02x" % c
    with open(path, "w") as out:
        out.write(f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{ICON_SIZE}" height="{ICON_SIZE}" viewBox="0 0 {ICON_SIZE} {ICON_SIZE}">
  <defs>
    <linearGradient id="teal" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{ICON_SIZE}">
      <stop offset="0" stop-color="{rgb(TEAL_TOP)}"/>
      <stop offset="1" stop-color="{rgb(TEAL_BOTTOM)}"/>
    </linearGradient>
  </defs>
  <circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#teal)"/>
  <rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="#ffffff"/>
  <polygon points="{head}" fill="#ffffff"/>
</svg>
""")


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


# The sizes desktops look for in the hicolor theme.
THEME_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)

if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/images"
    theme = sys.argv[2] if len(sys.argv) > 2 else "assets/icons/hicolor"
    png(f"{out}/icon.png", 500, 500, app_icon)
    png(f"{out}/youtube-icon.png", 500, 355, service_icon)
    for size in THEME_SIZES:
        apps = f"{theme}/{size}x{size}/apps"
        os.makedirs(apps, exist_ok=True)
        png(f"{apps}/velmora.png", size, size, scaled_app_icon(size))
    os.makedirs(f"{theme}/scalable/apps", exist_ok=True)
    app_icon_svg(f"{theme}/scalable/apps/velmora.svg")
