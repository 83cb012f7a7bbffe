#!/usr/bin/env python3
"""Draws the board's pictures (chips, special chips, cells, the cell frame) as small PNGs.

Standard library only. Run from anywhere:  python3 tools/art/draw_board_art.py [CONTENT_DIR]
Writes CONTENT_DIR/Export/Texture/Chips/*.png and .../Texture/Cell/*.png (CONTENT_DIR defaults to
the repository's content/). The output depends on nothing but this file.
"""

import math
import os
import struct
import sys
import zlib

CHIP_SIZE = 64
# One board step is 0.77 world units at 100 pixels per unit, and the board draws its cells at a scale
# of 0.66 and its edge pieces (centred on the cells' corners) at 0.65: 119 pixels fill the step at
# either scale, so neither leaves a seam.
CELL_SIZE = 119
SAMPLES = 4  # per axis, for smooth edges

CHIP_COLOURS = {
    "chip_red": (220, 50, 50),
    "chip_green": (60, 180, 75),
    "chip_blue": (50, 110, 220),
    "chip_yellow": (240, 200, 40),
    "chip_purple": (150, 70, 200),
    "chip_orange": (245, 130, 35),
}
BOMB_BODY = (90, 96, 110)
BOMB_MARK = (245, 245, 250)


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples, top row first."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter: none
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(
        b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def render(size, shade):
    """shade(x, y) -> (r, g, b, a) with x, y in 0..1 from the top-left; supersampled per pixel."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / size
                    y = (py + (sy + 0.5) / SAMPLES) / size
                    r, g, b, a = shade(x, y)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(c / acc[3])) for c in acc[:3]) + (int(round(alpha * 255)),))
        rows.append(row)
    return rows


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def chip_shade(colour, mark=None):
    """A round chip: a light rim, a body lit from the upper left, and an optional mark on top."""
    rim = mix(colour, (255, 255, 255), 0.6)
    dark = mix(colour, (0, 0, 0), 0.25)

    def shade(x, y):
        dx, dy = x - 0.5, y - 0.5
        d = math.hypot(dx, dy)
        if d > 0.46:
            return (0, 0, 0, 0)
        if d > 0.40:
            return rim + (1.0,)
        # Lighter towards the upper left, darker towards the lower right.
        light = max(0.0, min(1.0, 0.5 - (dx + dy) * 0.9))
        body = mix(dark, colour, light)
        hx, hy = x - 0.36, y - 0.34
        if math.hypot(hx, hy) < 0.09:
            body = mix(body, (255, 255, 255), 0.55)
        if mark and mark(x, y):
            body = BOMB_MARK
        return body + (1.0,)

    return shade


def stripe(x, y):
    return abs(y - 0.5) < 0.07 and abs(x - 0.5) < 0.3


def ring(x, y):
    d = math.hypot(x - 0.5, y - 0.5)
    return 0.17 < d < 0.26


def star(x, y):
    # A five-pointed star: radius between inner and outer by angle.
    dx, dy = x - 0.5, 0.5 - y
    r = math.hypot(dx, dy)
    a = math.atan2(dy, dx) - math.pi / 2
    sector = (a % (2 * math.pi / 5)) / (2 * math.pi / 5)
    edge = 0.12 + (0.3 - 0.12) * abs(1 - 2 * sector)
    return r < edge


def cell_shade(fill):
    # Plain: cells and edge pieces overlap, so any border would show inside the board.
    def shade(x, y):
        return fill + (1.0,)

    return shade


# The mesh-drawn cell area: a fill repeated once per cell and one atlas with the frame's pieces. The
# layout and the sizes below are the SlotRenderer's defaults (texture coordinates from the lower left).
FILL_SIZE = 64
ATLAS_SIZE = 256
CELL_FILL = (44, 52, 76)
FRAME_LIGHT = (170, 186, 228)
FRAME_BODY = (108, 124, 170)
FRAME_EDGE = (28, 32, 48)
CORNER = 0.1875        # side of a corner piece in the atlas
BAND = 0.1 / 0.24      # strip thickness over the corner piece's side (both in world units)


def band_colour(p):
    """Across the frame, p from 0 on the cell's side to 1 outside: a light inner line, the body, a dark rim."""
    if p < 0.22:
        return FRAME_LIGHT
    if p < 0.8:
        return FRAME_BODY
    return FRAME_EDGE


def fill_shade(x, y):
    # A faint inset so neighbouring cells read apart; the edges keep the plain fill the frame pieces use.
    inset = 0.08 < x < 0.92 and 0.08 < y < 0.92
    return (mix(CELL_FILL, (255, 255, 255), 0.04) if inset else CELL_FILL) + (1.0,)


def corner_shade(a, b, centre, outer):
    """A frame corner in piece coordinates a, b in -1..1: the band runs on the circle of radius 1 about
    centre. Outer corners have the cell inside the circle, inner (concave) corners outside it."""
    d = math.hypot(a - centre[0], b - centre[1])
    lo, hi = 1 - BAND, 1 + BAND
    if lo <= d <= hi:
        p = (d - lo) / (hi - lo)
        return band_colour(p if outer else 1 - p) + (1.0,)
    inside = d < lo
    return (CELL_FILL + (1.0,)) if inside == outer else (0, 0, 0, 0)


# name -> (u, v) of the piece's lower-left corner, arc centre, outer
CORNERS = {
    "oTL": ((0.0, 0.0), (1, 1), True),
    "oTR": ((0.1875, 0.0), (-1, 1), True),
    "oBL": ((0.375, 0.0), (1, -1), True),
    "oBR": ((0.5625, 0.0), (-1, -1), True),
    "iTL": ((0.0, 0.1875), (1, 1), False),
    "iTR": ((0.1875, 0.1875), (-1, 1), False),
    "iBL": ((0.375, 0.1875), (1, -1), False),
    "iBR": ((0.5625, 0.1875), (-1, -1), False),
}
# Straight pieces run the whole atlas along their length (a strip may stretch past its rectangle):
# name -> (axis across the strip, start, width, cell side is low)
STRIPS = {
    "BL": ("u", 0.75, 0.0625, True),
    "BR": ("u", 0.875, 0.0625, False),
    "BB": ("v", 0.4375, 0.0625, True),
    "BT": ("v", 0.5625, 0.0625, False),
}


def atlas_shade(u, v):
    for (u0, v0), centre, outer in CORNERS.values():
        if u0 <= u < u0 + CORNER and v0 <= v < v0 + CORNER:
            a = (u - u0) / CORNER * 2 - 1
            b = (v - v0) / CORNER * 2 - 1
            return corner_shade(a, b, centre, outer)
    for axis, start, width, low in STRIPS.values():
        across = u if axis == "u" else v
        along_ok = v >= 0 if axis == "u" else u < 0.75
        if along_ok and start <= across < start + width:
            p = (across - start) / width
            return band_colour(p if low else 1 - p) + (1.0,)
    return (0, 0, 0, 0)


def render_atlas(size):
    # render() counts y from the top; the atlas is laid out from the bottom.
    return render(size, lambda x, y: atlas_shade(x, 1 - y))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content")
    chips = os.path.join(content, "Export", "Texture", "Chips")
    cells = os.path.join(content, "Export", "Texture", "Cell")
    for name, colour in CHIP_COLOURS.items():
        write_png(os.path.join(chips, name + ".png"), CHIP_SIZE, CHIP_SIZE, render(CHIP_SIZE, chip_shade(colour)))
    for name, mark in (("rocket", stripe), ("bomb", ring), ("disco", star)):
        write_png(os.path.join(chips, name + ".png"), CHIP_SIZE, CHIP_SIZE,
                  render(CHIP_SIZE, chip_shade(BOMB_BODY, mark)))
    write_png(os.path.join(cells, "cell_bg.png"), CELL_SIZE, CELL_SIZE,
              render(CELL_SIZE, cell_shade((44, 52, 76))))
    write_png(os.path.join(cells, "cell_light.png"), CELL_SIZE, CELL_SIZE,
              render(CELL_SIZE, cell_shade((62, 72, 100))))
    write_png(os.path.join(cells, "slot_fill.png"), FILL_SIZE, FILL_SIZE, render(FILL_SIZE, fill_shade))
    write_png(os.path.join(cells, "slot_frame.png"), ATLAS_SIZE, ATLAS_SIZE, render_atlas(ATLAS_SIZE))
    draw_hint_sprites(chips)


def draw_hint_sprites(chips):
    """Hint sprites: a plain chip of each colour wearing the mark of the special its group would make."""
    for name, colour in CHIP_COLOURS.items():
        for kind, mark in (("rocket", stripe), ("bomb", ring), ("disco", star)):
            hint = "hint_" + kind + "_" + name[len("chip_"):]
            write_png(os.path.join(chips, hint + ".png"), CHIP_SIZE, CHIP_SIZE, render(CHIP_SIZE, chip_shade(colour, mark)))


if __name__ == "__main__":
    main()
