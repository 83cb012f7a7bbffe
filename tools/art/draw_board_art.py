#!/usr/bin/env python3
"""Draws the board's pictures (chips, special chips, cells, the cell frame) as small PNGs.

Standard library only. Run from anywhere:  python3 tools/art/draw_board_art.py [CONTENT_DIR]
Writes CONTENT_DIR/Export/<sprite path>.png for every row of PICTURES (CONTENT_DIR defaults to the
repository's content/); the build runs it. The output depends on nothing but this file and paint.py.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paint import draw_all, in_polygon, mix, render, render_unit, rounded_distance, star  # noqa: E402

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


# ---- picture families: each returns (width, height, pixels)

def chip(colour):
    return CHIP_SIZE, CHIP_SIZE, render_unit(CHIP_SIZE, chip_shade(colour), SAMPLES)


def special_chip(mark):
    return CHIP_SIZE, CHIP_SIZE, render_unit(CHIP_SIZE, chip_shade(BOMB_BODY, mark), SAMPLES)


def cell(fill):
    return CELL_SIZE, CELL_SIZE, render_unit(CELL_SIZE, cell_shade(fill), SAMPLES)


def slot_fill():
    return FILL_SIZE, FILL_SIZE, render_unit(FILL_SIZE, fill_shade, SAMPLES)


def slot_frame():
    # Pixels count y from the top; the atlas is laid out from the bottom.
    return ATLAS_SIZE, ATLAS_SIZE, render_unit(ATLAS_SIZE, lambda x, y: atlas_shade(x, 1 - y), SAMPLES)


def generator_shade(width, height):
    """Where new chips drop in: a dark chute on the board's top edge with a light arrow down."""
    def shade(x, y):
        d = rounded_distance(x, y, width, height, height / 2)
        if d < 0:
            return (0, 0, 0, 0)
        if d < 3:
            return FRAME_BODY + (1.0,)
        arrow = in_polygon(x, y, [(width / 2 - 9, 8), (width / 2 + 9, 8), (width / 2, height - 7)])
        return (FRAME_LIGHT if arrow else FRAME_EDGE) + (1.0,)
    return shade


def generator():
    return 64, 28, render(64, 28, generator_shade(64, 28), SAMPLES)


def slot_highlight_shade(x, y):
    """A soft white ring around the chip, tinted by its colour where a booster can act. The picture is
    drawn at the cell background's size, which is larger than the cell's pitch on the board."""
    d = max(abs(x - 0.5), abs(y - 0.5))
    if d > 0.32:
        return (0, 0, 0, 0)
    ring = max(0.0, 1 - abs(d - 0.29) / 0.03) ** 1.5
    return (255, 255, 255, max(0.12, 0.9 * ring))


def slot_highlight():
    return CELL_SIZE, CELL_SIZE, render_unit(CELL_SIZE, slot_highlight_shade, SAMPLES)


# Sprite path below Export -> (family, its arguments...)
PICTURES = {
    **{"Texture/Chips/" + name: (chip, colour) for name, colour in CHIP_COLOURS.items()},
    "Texture/Chips/rocket": (special_chip, stripe),
    "Texture/Chips/bomb": (special_chip, ring),
    "Texture/Chips/disco": (special_chip, star),
    "Texture/Cell/cell_bg": (cell, (44, 52, 76)),
    "Texture/Cell/cell_light": (cell, (62, 72, 100)),
    "Texture/Cell/slot_fill": (slot_fill,),
    "Texture/Cell/slot_frame": (slot_frame,),
    "Texture/Board/generator": (generator,),
    "Texture/Board/slot_highlight": (slot_highlight,),
}


# Colour bomb and mix pictures: the colour bomb's colour rings, its glow, line, target, spark and burst,
# and the start pictures of the mixes of two special chips.
DISCO_COLOURS = {name[len("chip_"):]: colour for name, colour in CHIP_COLOURS.items()}
EFFECT_SIZE = 128
LINE_SIZE = (16, 274)  # 0.16 x 2.74 world units: the colour bomb's line at scale 1


def glow_shade(colour, inner=0.0, outer=0.5):
    """A soft disc (inner 0) or ring that fades outwards from inner to outer radius."""
    def shade(x, y):
        d = math.hypot(x - 0.5, y - 0.5)
        if d >= outer or d < inner * 0.6:
            return (0, 0, 0, 0)
        centre = (inner + outer) / 2 if inner else 0.0
        half = (outer - inner) / 2 if inner else outer
        t = max(0.0, 1 - abs(d - centre) / half)
        return mix(colour, (255, 255, 255), 0.5 * t) + (t ** 1.5,)
    return shade


def disco_line_shade(x, y):
    across = abs(x - 0.5) * 2
    fade = min(1.0, y * 12, (1 - y) * 4)
    return mix((190, 230, 255), (255, 255, 255), 1 - across) + (max(0.0, 1 - across) * fade,)


def spark_shade(x, y):
    return (255, 250, 210, 1.0) if star(x, y) else (0, 0, 0, 0)


def burst_shade(x, y):
    dx, dy = x - 0.5, y - 0.5
    d = math.hypot(dx, dy)
    rays = 0.5 + 0.5 * math.cos(math.atan2(dy, dx) * 12)
    a = max(0.0, 1 - d * 2) * (0.35 + 0.65 * rays)
    return mix((255, 210, 120), (255, 255, 255), max(0.0, 1 - d * 4)) + (a,)


def cross_shade(width):
    def shade(x, y):
        a = max(0.0, 1 - min(abs(x - 0.5), abs(y - 0.5)) / width)
        return mix((255, 170, 60), (255, 255, 255), a) + (a * max(0.0, 1 - math.hypot(x - 0.5, y - 0.5) * 1.6),)
    return shade


def wave_shade(x, y):
    d = math.hypot(x - 0.5, y - 0.5)
    a = max(0.0, math.sin(d * math.pi * 6)) * max(0.0, 1 - d * 2)
    return mix((150, 90, 255), (255, 255, 255), a) + (a,)


def square(size, shade):
    return size, size, render_unit(size, shade, SAMPLES)


def disco_line():
    width, height = LINE_SIZE
    return width, height, render(width, height, lambda x, y: disco_line_shade(x / width, y / height), 1)


PICTURES.update({
    **{"Texture/Chips/disco_ring_" + name: (square, CHIP_SIZE, glow_shade(colour, 0.28, 0.44))
       for name, colour in DISCO_COLOURS.items()},
    **{"Texture/Effects/disco_glow_" + name: (square, EFFECT_SIZE, glow_shade(colour))
       for name, colour in DISCO_COLOURS.items()},
    "Texture/Effects/disco_line": (disco_line,),
    "Texture/Effects/disco_target": (square, CHIP_SIZE, glow_shade((200, 235, 255), 0.25, 0.48)),
    "Texture/Effects/disco_spark": (square, CHIP_SIZE, spark_shade),
    "Texture/Effects/disco_burst": (square, EFFECT_SIZE, burst_shade),
    # Mix start pictures: a ring for the big bomb, a cross for the rockets, a wide cross, a wave.
    "Texture/Effects/mix_big": (square, EFFECT_SIZE, glow_shade((255, 140, 40), 0.2, 0.5)),
    "Texture/Effects/mix_cross": (square, EFFECT_SIZE, cross_shade(0.08)),
    "Texture/Effects/mix_cross_big": (square, EFFECT_SIZE, cross_shade(0.2)),
    "Texture/Effects/mix_full_screen": (square, EFFECT_SIZE, wave_shade),
})


# Rocket and bomb pictures: the rocket's two looks, the bomb's blast, the rocket's trails and the
# spark of a flying strike or collected item.
def rocket_arrows(horizontal):
    """A stripe with arrow heads along the rocket's row or its column."""
    def mark(x, y):
        u, v = (x, y) if horizontal else (y, x)
        if abs(v - 0.5) < 0.06 and abs(u - 0.5) < 0.26:
            return True
        for end, sign in ((0.2, 1), (0.8, -1)):
            du = (u - end) * sign
            if 0 <= du < 0.12 and abs(v - 0.5) < 0.13 - du:
                return True
        return False
    return mark


def blast_shade(x, y):
    """A hot core fading out through orange to clear, with rays."""
    dx, dy = x - 0.5, y - 0.5
    d = math.hypot(dx, dy) * 2
    if d >= 1:
        return (0, 0, 0, 0)
    rays = 0.5 + 0.5 * math.cos(math.atan2(dy, dx) * 8)
    core = mix((255, 250, 220), (255, 140, 30), min(1.0, d * 1.4))
    return core + (max(0.0, 1 - d) ** 0.7 * (0.75 + 0.25 * rays),)


def streak_shade(u, v):
    """A bright streak along u, soft at the ends."""
    across = abs(v - 0.5) * 2
    along = min(u, 1 - u) * 2
    if across >= 1:
        return (0, 0, 0, 0)
    colour = mix((255, 255, 255), (120, 200, 255), min(1.0, across * 1.5))
    return colour + ((1 - across) ** 1.5 * min(1.0, along * 4),)


def strike_shade(x, y):
    d = math.hypot(x - 0.5, y - 0.5) * 2
    if d >= 1:
        return (0, 0, 0, 0)
    return mix((255, 255, 255), (255, 220, 90), d) + ((1 - d) ** 1.2,)


def rocket_trail(horizontal):
    long_side, short_side = 256, 40
    width, height = (long_side, short_side) if horizontal else (short_side, long_side)
    along = (lambda x, y: streak_shade(x, y)) if horizontal else (lambda x, y: streak_shade(y, x))
    return width, height, render(width, height, lambda x, y: along(x / width, y / height), SAMPLES)


PICTURES.update({
    "Texture/Chips/rocket_h": (special_chip, rocket_arrows(True)),
    "Texture/Chips/rocket_v": (special_chip, rocket_arrows(False)),
    "Texture/Chips/fx_bomb_blast": (square, 128, blast_shade),
    "Texture/Chips/fx_rocket_trail_h": (rocket_trail, True),
    "Texture/Chips/fx_rocket_trail_v": (rocket_trail, False),
    "Texture/Chips/fx_strike": (square, 32, strike_shade),
})


# Hint sprites: a plain chip of each colour wearing the mark of the special its group would make.
def hint_chip(colour, mark):
    return CHIP_SIZE, CHIP_SIZE, render_unit(CHIP_SIZE, chip_shade(colour, mark), SAMPLES)


PICTURES.update({
    "Texture/Chips/hint_" + kind + "_" + name[len("chip_"):]: (hint_chip, colour, mark)
    for name, colour in CHIP_COLOURS.items()
    for kind, mark in (("rocket", stripe), ("bomb", ring), ("disco", star))
})


# Booster and bonus pictures: the glow under a placed pre-level chip, the sparkle of the extra moves,
# the comet of a bonus flight and the flash where it lands.
def plus_shade(x, y):
    """A soft glow with a bright plus sign."""
    arm = min(abs(x - 0.5), abs(y - 0.5))
    reach = max(abs(x - 0.5), abs(y - 0.5))
    a = max(0.0, 1 - arm / 0.07) if reach < 0.3 else 0.0
    d = math.hypot(x - 0.5, y - 0.5) * 2
    glow = max(0.0, 1 - d) ** 2 * 0.6
    return mix((120, 220, 120), (255, 255, 255), a) + (max(a, glow),)


def comet_shade(x, y):
    """A white-hot head in a golden halo."""
    d = math.hypot(x - 0.5, y - 0.5) * 2
    if d >= 1:
        return (0, 0, 0, 0)
    return mix((255, 255, 240), (255, 190, 40), min(1.0, d * 1.6)) + ((1 - d) ** 1.1,)


PICTURES.update({
    "Texture/Effects/front_booster": (square, EFFECT_SIZE, glow_shade((120, 200, 255), 0.3, 0.5)),
    "Texture/Effects/extra_moves": (square, EFFECT_SIZE, plus_shade),
    "Texture/Effects/bonus_fly": (square, CHIP_SIZE, comet_shade),
    "Texture/Effects/bonus_blast": (square, EFFECT_SIZE, burst_shade),
})



# Pearl, shell, stone, iron box and iron cage: the closed and open pearl oyster, the scallop shell
# closed, half open and open, the stone, the riveted iron box, the cage bars and two break bursts.
PEARL_SHELL = (70, 90, 150)
SCALLOP = (235, 170, 110)


def oyster_shade(opened):
    """An oval oyster: closed, a dark lid with a seam; open, a pale inside holding a white pearl."""
    rim = mix(PEARL_SHELL, (255, 255, 255), 0.45)

    def shade(x, y):
        dx, dy = (x - 0.5) / 0.46, (y - 0.52) / 0.38
        d = math.hypot(dx, dy)
        if d > 1:
            return (0, 0, 0, 0)
        if d > 0.86:
            return rim + (1.0,)
        light = max(0.0, min(1.0, 0.55 - (dx + dy) * 0.35))
        if not opened:
            body = mix(mix(PEARL_SHELL, (0, 0, 0), 0.3), PEARL_SHELL, light)
            if abs(y - 0.52 - 0.05 * math.sin(x * 18)) < 0.018:
                body = mix(body, (0, 0, 0), 0.5)
            return body + (1.0,)
        inside = mix((120, 95, 150), (190, 160, 205), light)
        p = math.hypot(x - 0.5, y - 0.52)
        if p < 0.17:
            glow = max(0.0, 1 - math.hypot(x - 0.45, y - 0.47) / 0.16)
            return mix((225, 225, 235), (255, 255, 255), glow) + (1.0,)
        return inside + (1.0,)

    return shade


def scallop_shade(openness):
    """A scallop fan with ribs; the more open, the more of its pink inside shows above the fan."""
    def shade(x, y):
        cx, cy = 0.5, 0.86
        r = math.hypot(x - cx, y - cy)
        a = math.atan2(cx - x, cy - y)
        fan = r < 0.66 and abs(a) < 0.95 and y <= cy
        hinge = abs(x - 0.5) < 0.12 and 0.8 < y < 0.92
        lid_top = 0.86 - 0.66 * (1 - openness * 0.55)
        if fan and y > lid_top + 0.02 * math.cos(a * 14):
            ribs = 0.5 + 0.5 * math.cos(a * 14)
            body = mix(mix(SCALLOP, (120, 60, 30), 0.35), SCALLOP, 0.4 + 0.6 * ribs)
            return body + (1.0,)
        if fan and openness > 0:
            inside = mix((250, 170, 190), (255, 230, 235), max(0.0, 1 - r))
            if openness >= 1 and math.hypot(x - 0.5, y - 0.45) < 0.13:
                return (255, 252, 245, 1.0)
            return inside + (1.0,)
        if hinge:
            return mix(SCALLOP, (90, 50, 25), 0.5) + (1.0,)
        return (0, 0, 0, 0)

    return shade


def stone_shade(x, y):
    """A lumpy grey rock lit from the upper left, with a crack."""
    a = math.atan2(y - 0.5, x - 0.5)
    edge = 0.42 + 0.03 * math.sin(a * 5) + 0.02 * math.cos(a * 3)
    d = math.hypot(x - 0.5, y - 0.5)
    if d > edge:
        return (0, 0, 0, 0)
    light = max(0.0, min(1.0, 0.55 - (x - 0.5 + y - 0.5) * 0.9))
    body = mix((85, 85, 90), (175, 172, 165), light)
    if d > edge - 0.035:
        body = mix(body, (50, 50, 55), 0.5)
    if abs((x - 0.35) * 0.8 - (y - 0.4) * 0.5) < 0.012 and 0.3 < y < 0.62:
        body = mix(body, (40, 40, 45), 0.7)
    return body + (1.0,)


def iron_box_shade(x, y):
    """A steel plate with a bevel, a cross brace and four rivets."""
    d = min(x, y, 1 - x, 1 - y)
    if d < 0.04:
        return (0, 0, 0, 0)
    if d < 0.1:
        return mix((70, 75, 85), (150, 158, 170), 1 - (x + y) / 2) + (1.0,)
    body = mix((95, 100, 112), (125, 132, 145), 1 - (x + y) / 2)
    if min(abs(x - y), abs(x + y - 1)) < 0.05:
        body = mix(body, (60, 64, 72), 0.6)
    for rx, ry in ((0.2, 0.2), (0.8, 0.2), (0.2, 0.8), (0.8, 0.8)):
        if math.hypot(x - rx, y - ry) < 0.05:
            body = (190, 195, 205)
    return body + (1.0,)


def iron_cage_shade(x, y):
    """Bars and a frame over the cell, see-through between them."""
    d = min(x, y, 1 - x, 1 - y)
    if d < 0.03:
        return (0, 0, 0, 0)
    bar = min(abs(x - c) for c in (0.3, 0.5, 0.7)) < 0.03 or d < 0.08
    if not bar:
        return (0, 0, 0, 0)
    return mix((80, 85, 95), (185, 190, 200), 1 - y) + (1.0,)


def break_shade(colour):
    """Chips flying out of a ring."""
    def shade(x, y):
        dx, dy = x - 0.5, y - 0.5
        r = math.hypot(dx, dy) * 2
        a = math.atan2(dy, dx)
        shard = r < 0.95 and (math.cos(a * 7) > 0.6) and r > 0.45
        ring = abs(r - 0.5) < 0.06
        if shard or ring:
            return colour + (max(0.0, 1 - r * 0.8),)
        return (0, 0, 0, 0)
    return shade


PICTURES.update({
    "Texture/Chips/pearl_closed": (square, CHIP_SIZE, oyster_shade(False)),
    "Texture/Chips/pearl_open": (square, CHIP_SIZE, oyster_shade(True)),
    "Texture/Chips/shell_closed": (square, CHIP_SIZE, scallop_shade(0.0)),
    "Texture/Chips/shell_half": (square, CHIP_SIZE, scallop_shade(0.5)),
    "Texture/Chips/shell_open": (square, CHIP_SIZE, scallop_shade(1.0)),
    "Texture/Chips/stone": (square, CHIP_SIZE, stone_shade),
    "Texture/Chips/iron_box": (square, CHIP_SIZE, iron_box_shade),
    "Texture/Chips/iron_cage": (square, CHIP_SIZE, iron_cage_shade),
    "Texture/Chips/fx_cage_break": (square, EFFECT_SIZE, break_shade((200, 205, 215))),
    "Texture/Chips/fx_shell_break": (square, EFFECT_SIZE, break_shade((250, 225, 235))),
})

# Blocker pictures: the egg (whole, and cracked with a chick of each colour), the bulb's and the
# watermelon's layers, the box's layers, the honey and the honey pot, and their burst effects.
from paint import sd_box, sd_capsule, sd_circle, sd_polygon  # noqa: E402

SHELL = (250, 240, 220)
WOOD_LIGHT = (206, 150, 86)
WOOD_DARK = (140, 92, 48)
HONEY_GOLD = (246, 180, 40)
MELON_GREEN = (60, 150, 60)
MELON_DARK = (30, 100, 40)
MELON_RED = (236, 80, 90)
GLASS_YELLOW = (250, 230, 120)
METAL = (150, 160, 180)


def piece_shade(parts):
    """Shapes as (signed distance in 0..1, colour), the last on top: a dark edge, lit from above."""
    def shade(x, y):
        for sd, colour in reversed(parts):
            d = sd(x, y)
            if d < 0:
                if d > -0.025:
                    return mix(colour, (0, 0, 0), 0.45) + (1.0,)
                return mix(mix(colour, (255, 255, 255), 0.25), mix(colour, (0, 0, 0), 0.15), y) + (1.0,)
        return (0, 0, 0, 0)
    return shade


def piece(parts, size=CHIP_SIZE):
    return size, size, render_unit(size, piece_shade(parts), SAMPLES)


def egg_body(u, v):
    return sd_box(u, v, 0.5, 0.54, 0.3, 0.38, 0.28)


def zigzag(n=6, top=0.46, depth=0.07):
    """The crack across the shell, as the upper edge of the lower half."""
    xs = [0.15 + 0.7 * i / n for i in range(n + 1)]
    return [(x, top + (depth if i % 2 else 0)) for i, x in enumerate(xs)]


EGG_WHOLE = [(egg_body, SHELL)] + [
    (lambda u, v, x=x, y=y: sd_circle(u, v, x, y, 0.03), (200, 170, 120)) for x, y in ((0.4, 0.4), (0.6, 0.55), (0.45, 0.7))]


def egg_cracked(colour):
    lower = zigzag() + [(0.85, 0.92), (0.15, 0.92)]
    chick = [(lambda u, v: sd_circle(u, v, 0.5, 0.42, 0.22), colour),
             (lambda u, v: min(sd_circle(u, v, 0.42, 0.38, 0.035), sd_circle(u, v, 0.58, 0.38, 0.035)), (40, 30, 30)),
             (lambda u, v: sd_polygon(u, v, [(0.45, 0.45), (0.55, 0.45), (0.5, 0.52)]), (245, 150, 40))]
    shell = [(lambda u, v: max(egg_body(u, v), sd_polygon(u, v, lower)), SHELL)]
    return chick + shell


def bulb(layers):
    glow = mix((150, 150, 140), GLASS_YELLOW, layers / 3)
    parts = [(lambda u, v: sd_circle(u, v, 0.5, 0.4, 0.28), glow),
             (lambda u, v: sd_box(u, v, 0.5, 0.78, 0.13, 0.12, 0.03), METAL),
             (lambda u, v: min(sd_capsule(u, v, 0.42, 0.44, 0.5, 0.54, 0.02), sd_capsule(u, v, 0.58, 0.44, 0.5, 0.54, 0.02)),
              (245, 130, 35))]
    rays = [(lambda u, v, a=a: sd_capsule(u, v, 0.5 + 0.34 * math.cos(a), 0.4 + 0.34 * math.sin(a),
                                          0.5 + 0.44 * math.cos(a), 0.4 + 0.44 * math.sin(a), 0.02), (255, 240, 160))
            for a in [math.pi * (1.0 + i / 4) for i in range(5)]] if layers >= 3 else []
    crack = [(lambda u, v: min(sd_capsule(u, v, 0.36, 0.28, 0.46, 0.36, 0.012), sd_capsule(u, v, 0.46, 0.36, 0.4, 0.46, 0.012)),
              (90, 90, 90))] if layers == 1 else []
    return rays + parts + crack


def watermelon(layers):
    rind = lambda u, v: sd_circle(u, v, 0.5, 0.52, 0.4)  # noqa: E731
    stripes = [(lambda u, v, x=x: max(rind(u, v), abs(u - x) - 0.035), MELON_DARK) for x in (0.3, 0.5, 0.7)]
    whole = [(rind, MELON_GREEN)] + stripes
    if layers == 4:
        return whole
    if layers == 3:
        return whole + [(lambda u, v: min(sd_capsule(u, v, 0.3, 0.3, 0.45, 0.5, 0.015), sd_capsule(u, v, 0.45, 0.5, 0.4, 0.7, 0.015)),
                         (30, 40, 30))]
    if layers == 2:
        half_rind = lambda u, v: max(sd_circle(u, v, 0.5, 0.4, 0.4), 0.4 - v)  # noqa: E731
        flesh = lambda u, v: max(sd_circle(u, v, 0.5, 0.4, 0.33), 0.4 - v)  # noqa: E731
        return [(half_rind, MELON_GREEN), (flesh, MELON_RED),
                (lambda u, v: min(sd_circle(u, v, x, 0.52, 0.025) for x in (0.35, 0.5, 0.65)), (40, 30, 30))]
    slice_ = lambda u, v: sd_polygon(u, v, [(0.2, 0.3), (0.8, 0.3), (0.5, 0.82)])  # noqa: E731
    return [(slice_, MELON_GREEN),
            (lambda u, v: sd_polygon(u, v, [(0.26, 0.3), (0.74, 0.3), (0.5, 0.74)]), MELON_RED),
            (lambda u, v: min(sd_circle(u, v, x, 0.42, 0.022) for x in (0.42, 0.58)), (40, 30, 30))]


def box(layers):
    """A crate filling its cell: three layers banded in metal, two plain, one cracked and pale."""
    colour = mix(WOOD_LIGHT, (255, 240, 210), 0.25) if layers == 1 else WOOD_LIGHT
    plank = mix(colour, (0, 0, 0), 0.3)
    parts = [(lambda u, v: sd_box(u, v, 0.5, 0.5, 0.44, 0.44, 0.05), colour),
             (lambda u, v: min(sd_box(u, v, 0.5, y, 0.44, 0.035) for y in (0.3, 0.7)), plank),
             (lambda u, v: sd_capsule(u, v, 0.18, 0.82, 0.82, 0.18, 0.04), plank)]
    if layers >= 3:
        parts += [(lambda u, v: min(sd_circle(u, v, x, y, 0.06) for x in (0.14, 0.86) for y in (0.14, 0.86)), METAL)]
    if layers == 1:
        parts += [(lambda u, v: min(sd_capsule(u, v, 0.62, 0.1, 0.55, 0.4, 0.015), sd_capsule(u, v, 0.55, 0.4, 0.7, 0.6, 0.015)),
                   WOOD_DARK)]
    return parts


def honey_hexagon(r):
    return [(0.5 + r * math.cos(a), 0.5 + r * math.sin(a)) for a in [math.pi / 3 * i + math.pi / 6 for i in range(6)]]


HONEY = [(lambda u, v: min(sd_polygon(u, v, honey_hexagon(0.46)), sd_capsule(u, v, 0.3, 0.8, 0.3, 0.95, 0.05),
                           sd_capsule(u, v, 0.66, 0.82, 0.66, 0.92, 0.04)), HONEY_GOLD),
         (lambda u, v: sd_polygon(u, v, honey_hexagon(0.3)), mix(HONEY_GOLD, (150, 90, 20), 0.3)),
         (lambda u, v: sd_circle(u, v, 0.36, 0.32, 0.06), mix(HONEY_GOLD, (255, 255, 255), 0.6))]

HONEY_POT = [(lambda u, v: sd_box(u, v, 0.5, 0.6, 0.32, 0.3, 0.2), (200, 130, 60)),
             (lambda u, v: sd_box(u, v, 0.5, 0.26, 0.26, 0.07, 0.03), (150, 90, 40)),
             (lambda u, v: min(sd_box(u, v, 0.5, 0.38, 0.3, 0.06, 0.05), sd_capsule(u, v, 0.38, 0.4, 0.38, 0.56, 0.05)),
              HONEY_GOLD)]


def shards_shade(colour):
    """Bits flying out in a ring."""
    def shade(x, y):
        dx, dy = x - 0.5, y - 0.5
        d = math.hypot(dx, dy)
        a = math.atan2(dy, dx)
        bit = abs(((a / (2 * math.pi) * 9) % 1) - 0.5) < 0.16 and 0.28 < d < 0.44
        return (colour + (1.0,)) if bit else (0, 0, 0, 0)
    return shade


PICTURES.update({
    "Texture/Pieces/egg_whole": (piece, EGG_WHOLE),
    "Texture/Pieces/egg_cracked": (piece, egg_cracked(SHELL)),
    **{"Texture/Pieces/egg_cracked_" + name: (piece, egg_cracked(colour)) for name, colour in DISCO_COLOURS.items()},
    **{"Texture/Pieces/bulb_%d" % n: (piece, bulb(n)) for n in (1, 2, 3)},
    **{"Texture/Pieces/watermelon_%d" % n: (piece, watermelon(n)) for n in (1, 2, 3, 4)},
    **{"Texture/Pieces/box_%d" % n: (piece, box(n)) for n in (1, 2, 3)},
    "Texture/Pieces/honey": (piece, HONEY),
    "Texture/Pieces/honey_pot": (piece, HONEY_POT),
    "Texture/Effects/fx_splinters": (square, EFFECT_SIZE, shards_shade(WOOD_DARK)),
    "Texture/Effects/fx_egg_shards": (square, EFFECT_SIZE, shards_shade(SHELL)),
    "Texture/Effects/fx_bulb_flash": (square, EFFECT_SIZE, glow_shade(GLASS_YELLOW)),
    **{"Texture/Effects/fx_hatch_" + name: (square, EFFECT_SIZE, glow_shade(colour, 0.2, 0.5))
       for name, colour in DISCO_COLOURS.items()},
})


# The can tower: one can, the tower's base spanning its 2x2 cells, and the pop of a falling can.
CAN_RED = (210, 50, 60)
CAN_TOP = (200, 205, 215)

CAN = [(lambda u, v: sd_box(u, v, 0.5, 0.5, 0.34, 0.46, 0.08), CAN_RED),
       (lambda u, v: min(sd_box(u, v, 0.5, y, 0.35, 0.05, 0.03) for y in (0.1, 0.9)), CAN_TOP),
       (lambda u, v: sd_box(u, v, 0.5, 0.5, 0.34, 0.12, 0.0), (245, 235, 220)),
       (lambda u, v: sd_circle(u, v, 0.5, 0.5, 0.08), CAN_RED)]

CAN_TOWER_BASE = [(lambda u, v: sd_box(u, v, 0.5, 0.9, 0.47, 0.06, 0.03), WOOD_DARK),
                  (lambda u, v: sd_box(u, v, 0.5, 0.86, 0.45, 0.03, 0.02), WOOD_LIGHT)]

PICTURES.update({
    "Texture/Pieces/can": (piece, CAN),
    "Texture/Pieces/can_tower_base": (piece, CAN_TOWER_BASE, 2 * CHIP_SIZE),
    "Texture/Effects/fx_can_pop": (square, EFFECT_SIZE, shards_shade(CAN_RED)),
})


# Rainbow sheep (2 x 2, its wool thinning with each layer) and rainbow horse, and their effects.
SHEEP_SIZE = 140
WOOL = (248, 248, 244)
SHEEP_FACE = (60, 52, 58)
RAINBOW = [(230, 60, 60), (245, 150, 40), (245, 215, 50), (70, 180, 80), (60, 120, 220), (150, 80, 200)]


def rainbow_band(cx, cy, r, width):
    """Arcs of the six colours over a centre, outermost first."""
    return [(lambda u, v, i=i: max(abs(math.hypot(u - cx, v - cy) - (r - i * width)) - width / 2, v - cy), colour)
            for i, colour in enumerate(RAINBOW)]


def sheep(layers):
    puffs = {3: [(0.3, 0.45), (0.5, 0.38), (0.7, 0.45), (0.32, 0.62), (0.52, 0.64), (0.72, 0.6)],
             2: [(0.36, 0.48), (0.58, 0.46), (0.4, 0.62), (0.62, 0.62)],
             1: []}[layers]
    radius = 0.17 if layers == 3 else 0.14
    body = (lambda u, v: sd_box(u, v, 0.52, 0.55, 0.24, 0.15, 0.12), (236, 190, 190) if layers == 1 else WOOL)
    legs = (lambda u, v: min(sd_box(u, v, x, 0.8, 0.03, 0.08, 0.02) for x in (0.36, 0.46, 0.6, 0.7)), SHEEP_FACE)
    wool = [(lambda u, v, x=x, y=y: sd_circle(u, v, x, y, radius), WOOL) for x, y in puffs]
    head = [(lambda u, v: sd_box(u, v, 0.2, 0.48, 0.09, 0.11, 0.08), SHEEP_FACE),
            (lambda u, v: min(sd_circle(u, v, 0.17, 0.45, 0.022), sd_circle(u, v, 0.24, 0.45, 0.022)), (250, 250, 250))]
    band = rainbow_band(0.52, 0.5, 0.26, 0.03) if layers >= 2 else []
    return [legs, body] + wool + band[: 2 * layers] + head


def horse():
    head = [(0.3, 0.85), (0.34, 0.45), (0.5, 0.22), (0.62, 0.12), (0.66, 0.24), (0.84, 0.5), (0.78, 0.6),
            (0.56, 0.48), (0.52, 0.85)]
    mane = [(lambda u, v, i=i: sd_capsule(u, v, 0.5 - i * 0.045, 0.22 + i * 0.1, 0.34 - i * 0.04, 0.3 + i * 0.1, 0.03),
             colour) for i, colour in enumerate(RAINBOW)]
    return mane + [(lambda u, v: sd_polygon(u, v, head), (250, 246, 250)),
                   (lambda u, v: sd_circle(u, v, 0.64, 0.34, 0.035), (50, 40, 60))]


PICTURES.update({
    **{"Texture/Pieces/rainbow_sheep_%d" % n: (piece, sheep(n), SHEEP_SIZE) for n in (1, 2, 3)},
    "Texture/Pieces/rainbow_horse": (piece, horse()),
    "Texture/Effects/fx_wool_puff": (square, EFFECT_SIZE, shards_shade(WOOL)),
    "Texture/Effects/fx_rainbow_burst": (square, EFFECT_SIZE, glow_shade((250, 200, 240), 0.2, 0.5)),
})



# ---- Balloons and the colour box: the coloured ones are drawn pale and tinted by the board.
BALLOON_PINK = (240, 110, 160)
PALE = (235, 235, 235)


def balloon_at(x, y, r, colour):
    return [(lambda u, v: sd_polygon(u, v, [(x - 0.04, y + r + 0.05), (x + 0.04, y + r + 0.05), (x, y + r - 0.02)]), colour),
            (lambda u, v: sd_box(u, v, x, y, r * 0.85, r, r * 0.84), colour),
            (lambda u, v: sd_circle(u, v, x - r * 0.35, y - r * 0.4, r * 0.18), mix(colour, (255, 255, 255), 0.7))]


def balloons(layers):
    """One balloon per layer on a shared string."""
    spots = {1: [(0.5, 0.4, 0.3)], 2: [(0.36, 0.4, 0.24), (0.64, 0.36, 0.24)],
             3: [(0.3, 0.44, 0.2), (0.7, 0.44, 0.2), (0.5, 0.3, 0.22)]}[layers]
    strings = [(lambda u, v, x=x, y=y, r=r: sd_capsule(u, v, x, y + r + 0.04, 0.5, 0.92, 0.012), (120, 120, 120))
               for x, y, r in spots]
    return strings + [part for x, y, r in spots for part in balloon_at(x, y, r, BALLOON_PINK)]


def color_box(layers):
    """A pale crate: bands for its layers, a crack at its last."""
    parts = [(lambda u, v: sd_box(u, v, 0.5, 0.5, 0.44, 0.44, 0.08), PALE)]
    for i in range(layers):
        parts.append((lambda u, v, i=i: abs(sd_box(u, v, 0.5, 0.5, 0.4 - 0.08 * i, 0.4 - 0.08 * i, 0.06)) - 0.012,
                      (190, 190, 190)))
    if layers == 1:
        parts.append((lambda u, v: min(sd_capsule(u, v, 0.2, 0.15, 0.35, 0.4, 0.015), sd_capsule(u, v, 0.35, 0.4, 0.28, 0.6, 0.015)),
                      (120, 120, 120)))
    return parts


COLOR_BOX_MARK = [(lambda u, v: sd_polygon(u, v, [(0.5, 0.34), (0.66, 0.5), (0.5, 0.66), (0.34, 0.5)]), (250, 250, 250))]

PICTURES.update({
    **{"Texture/Pieces/balloon_%d" % n: (piece, balloons(n)) for n in (1, 2, 3)},
    "Texture/Pieces/color_balloon": (piece, [part for part in balloon_at(0.5, 0.42, 0.32, PALE)]
                                     + [(lambda u, v: sd_capsule(u, v, 0.5, 0.8, 0.5, 0.95, 0.012), (120, 120, 120))]),
    "Texture/Pieces/color_balloon_shine": (piece, [(lambda u, v: sd_circle(u, v, 0.39, 0.29, 0.06), (255, 255, 255))]),
    **{"Texture/Pieces/color_box_%d" % n: (piece, color_box(n)) for n in (1, 2, 3)},
    "Texture/Pieces/color_box_mark": (piece, COLOR_BOX_MARK),
    "Texture/Effects/fx_balloon_pop": (square, EFFECT_SIZE, shards_shade(BALLOON_PINK)),
    **{"Texture/Effects/fx_balloon_pop_" + name: (square, EFFECT_SIZE, shards_shade(colour))
       for name, colour in DISCO_COLOURS.items()},
    **{"Texture/Effects/fx_color_box_" + name: (square, EFFECT_SIZE, glow_shade(colour, 0.15, 0.5))
       for name, colour in DISCO_COLOURS.items()},
    # The coloured goal icons that fly to the goal counter.
    **{"Match3Submodule/Export/Texture/public/fetureIcon_color_balloon" + name:
       (piece, balloon_at(0.5, 0.42, 0.32, colour), 96) for name, colour in DISCO_COLOURS.items()},
    **{"Match3Submodule/Export/Texture/public/fetureIcon_color_box" + name:
       (piece, [(lambda u, v: sd_box(u, v, 0.5, 0.5, 0.4, 0.4, 0.08), colour)] + COLOR_BOX_MARK, 96)
       for name, colour in DISCO_COLOURS.items()},
})



ICE_BLUE = (170, 220, 250)
GLASS_PANE = (200, 235, 255)
BUBBLE_TINT = (150, 210, 255)
TELEPORT_VIOLET = (170, 110, 240)


def ice_shade(layers):
    """A shell over the chip, clearer with fewer layers, with frost cracks at its thickest."""
    alpha = {1: 0.35, 2: 0.5, 3: 0.65}[layers]

    def shade(x, y):
        d = sd_box(x, y, 0.5, 0.5, 0.46, 0.46, 0.14)
        if d >= 0:
            return (0, 0, 0, 0)
        if d > -0.04:
            return mix(ICE_BLUE, (255, 255, 255), 0.6) + (0.9,)
        shine = sd_capsule(x, y, 0.22, 0.25, 0.4, 0.15, 0.035) < 0
        if shine:
            return (255, 255, 255, 0.8)
        crack = layers >= 2 and min(sd_capsule(x, y, 0.62, 0.55, 0.8, 0.78, 0.01),
                                    sd_capsule(x, y, 0.62, 0.55, 0.78, 0.42, 0.01)) < 0
        if crack:
            return (255, 255, 255, 0.85)
        return mix(ICE_BLUE, (255, 255, 255), 0.2 * y) + (alpha,)
    return shade


def glass_frame_shade(layers):
    """The frame of a pane, one band per layer left."""
    def shade(x, y):
        d = sd_box(x, y, 0.5, 0.5, 0.49, 0.49, 0.06)
        if d >= 0 or d < -0.035 * layers:
            return (0, 0, 0, 0)
        return mix(GLASS_PANE, (90, 140, 180), 0.55) + (0.95,)
    return shade


def glass_pane_shade(layers):
    """A pane over the cell: more frosted with more layers, with diagonal glints."""
    alpha = {1: 0.18, 2: 0.3, 3: 0.42}[layers]

    def shade(x, y):
        if sd_box(x, y, 0.5, 0.5, 0.47, 0.47, 0.05) >= 0:
            return (0, 0, 0, 0)
        if min(sd_capsule(x, y, 0.15, 0.45, 0.45, 0.15, 0.03), sd_capsule(x, y, 0.3, 0.6, 0.6, 0.3, 0.015)) < 0:
            return (255, 255, 255, 0.7)
        return GLASS_PANE + (alpha,)
    return shade


def bubble_shade(x, y):
    """A soap bubble round the chip: a thin bright rim and a clear middle with a highlight."""
    d = math.hypot(x - 0.5, y - 0.5)
    if d > 0.48:
        return (0, 0, 0, 0)
    if sd_circle(x, y, 0.34, 0.3, 0.07) < 0:
        return (255, 255, 255, 0.85)
    rim = max(0.0, 1 - (0.48 - d) / 0.08)
    return mix(BUBBLE_TINT, (255, 255, 255), 0.4 * rim) + (0.15 + 0.65 * rim ** 2,)


def portal_shade(colour, arrow_down):
    """A glowing ring on the cell with an arrow in or out."""
    def shade(x, y):
        d = math.hypot(x - 0.5, y - 0.5)
        ring = 0.36 < d < 0.46
        tip_y, base_y = (0.68, 0.4) if arrow_down else (0.4, 0.68)
        arrow = sd_polygon(x, y, [(0.36, base_y), (0.64, base_y), (0.5, tip_y)]) < 0
        if ring:
            return mix(colour, (255, 255, 255), 0.3) + (0.9,)
        if arrow:
            return mix(colour, (255, 255, 255), 0.5) + (0.8,)
        if d < 0.36:
            return colour + (0.18,)
        return (0, 0, 0, 0)
    return shade


PICTURES.update({
    **{"Texture/Pieces/ice_%d" % n: (square, CHIP_SIZE, ice_shade(n)) for n in (1, 2, 3)},
    **{"Texture/Pieces/glass_frame_%d" % n: (square, CHIP_SIZE, glass_frame_shade(n)) for n in (1, 2, 3)},
    **{"Texture/Pieces/glass_%d" % n: (square, CHIP_SIZE, glass_pane_shade(n)) for n in (1, 2, 3)},
    "Texture/Pieces/bubble": (square, CHIP_SIZE, bubble_shade),
    "Texture/Pieces/teleport_enter": (square, CHIP_SIZE, portal_shade(TELEPORT_VIOLET, True)),
    "Texture/Pieces/teleport_exit": (square, CHIP_SIZE, portal_shade((90, 200, 170), False)),
    "Texture/Effects/fx_ice_shards": (square, EFFECT_SIZE, shards_shade(ICE_BLUE)),
})


# Trigger chip (a disc with a bolt) and bubble fish (a fish facing left, its aiming mouth and its end look).
TRIGGER_VIOLET = (120, 70, 190)
TRIGGER_BOLT = (250, 210, 60)
FISH_ORANGE = (240, 130, 50)
FISH_FIN = (220, 90, 40)

TRIGGER_CHIP = [(lambda u, v: sd_circle(u, v, 0.5, 0.5, 0.44), TRIGGER_VIOLET),
                (lambda u, v: sd_polygon(u, v, [(0.56, 0.16), (0.32, 0.54), (0.48, 0.54), (0.42, 0.84),
                                                (0.68, 0.44), (0.52, 0.44)]), TRIGGER_BOLT)]

BUBBLE_FISH = [(lambda u, v: sd_polygon(u, v, [(0.7, 0.5), (0.94, 0.26), (0.94, 0.74)]), FISH_FIN),
               (lambda u, v: sd_box(u, v, 0.45, 0.5, 0.34, 0.25, 0.22), FISH_ORANGE),
               (lambda u, v: sd_polygon(u, v, [(0.38, 0.28), (0.56, 0.14), (0.6, 0.3)]), FISH_FIN),
               (lambda u, v: sd_circle(u, v, 0.3, 0.42, 0.07), (250, 250, 250)),
               (lambda u, v: sd_circle(u, v, 0.29, 0.42, 0.035), (30, 30, 40))]


def fish_aim_shade(x, y):
    """The open mouth with a bubble on its way out, over the fish's left side."""
    if sd_circle(x, y, 0.13, 0.58, 0.055) < 0:
        return (120, 30, 30, 1.0)
    d = math.hypot(x - 0.08, y - 0.74)
    if 0.05 < d < 0.075:
        return mix(BUBBLE_TINT, (255, 255, 255), 0.5) + (0.9,)
    return (0, 0, 0, 0)


def fish_end_shade(x, y):
    """The closed eye of a fish with no bubbles left."""
    if sd_circle(x, y, 0.3, 0.42, 0.075) < 0:
        if sd_capsule(x, y, 0.24, 0.42, 0.36, 0.42, 0.018) < 0:
            return (30, 30, 40, 1.0)
        return FISH_ORANGE + (1.0,)
    return (0, 0, 0, 0)


PICTURES.update({
    "Texture/Pieces/trigger_chip": (piece, TRIGGER_CHIP),
    "Texture/Pieces/bubble_fish": (piece, BUBBLE_FISH),
    "Texture/Pieces/bubble_fish_aim": (square, CHIP_SIZE, fish_aim_shade),
    "Texture/Pieces/bubble_fish_end": (square, CHIP_SIZE, fish_end_shade),
    "Match3Submodule/Export/Texture/public/fetureIcon_trigger_chip": (piece, TRIGGER_CHIP, 96),
})


# The light block: a lamp in a frame, lit (with a glow) and switched off.
LAMP_FRAME = (70, 78, 104)
LAMP_ON = (255, 225, 90)
LAMP_OFF = (95, 100, 118)


def lamp(colour, glow):
    parts = [(lambda u, v: sd_box(u, v, 0.5, 0.5, 0.46, 0.46, 0.12), LAMP_FRAME),
             (lambda u, v: sd_box(u, v, 0.5, 0.5, 0.36, 0.36, 0.1), mix(colour, (0, 0, 0), 0.25)),
             (lambda u, v: sd_circle(u, v, 0.5, 0.5, 0.24), colour)]
    if glow:
        parts.append((lambda u, v: sd_circle(u, v, 0.42, 0.4, 0.08), mix(colour, (255, 255, 255), 0.7)))
    return parts


PICTURES.update({
    "Texture/Pieces/light_on": (piece, lamp(LAMP_ON, True)),
    "Texture/Pieces/light_off": (piece, lamp(LAMP_OFF, False)),
})


# Ingredients (a nut and a 2 x 2 layer cake) and the mark of a collection cell.
NUT_BROWN = (176, 110, 56)
NUT_CAP = (110, 70, 36)
CAKE_SPONGE = (236, 190, 120)
CAKE_CREAM = (252, 244, 228)
CAKE_BERRY = (214, 50, 70)
EXIT_GREEN = (90, 210, 120)
INGREDIENT = [(lambda u, v: sd_circle(u, v, 0.5, 0.6, 0.3), NUT_BROWN),
              (lambda u, v: sd_box(u, v, 0.5, 0.36, 0.34, 0.12, 0.12), NUT_CAP),
              (lambda u, v: sd_box(u, v, 0.5, 0.18, 0.04, 0.08, 0.02), NUT_CAP),
              (lambda u, v: sd_circle(u, v, 0.4, 0.6, 0.06), mix(NUT_BROWN, (255, 255, 255), 0.4))]
BIG_INGREDIENT = [(lambda u, v: sd_box(u, v, 0.5, 0.62, 0.42, 0.3, 0.08), CAKE_SPONGE),
                  (lambda u, v: sd_box(u, v, 0.5, 0.52, 0.42, 0.04), CAKE_CREAM),
                  (lambda u, v: sd_box(u, v, 0.5, 0.72, 0.42, 0.04), CAKE_CREAM),
                  (lambda u, v: sd_box(u, v, 0.5, 0.34, 0.44, 0.06, 0.06), CAKE_CREAM),
                  (lambda u, v: sd_circle(u, v, 0.5, 0.2, 0.1), CAKE_BERRY)]


def exit_mark_shade(x, y):
    """A down arrow at the bottom of a collection cell."""
    if sd_polygon(x, y, [(0.3, 0.5), (0.7, 0.5), (0.5, 0.85)]) < 0:
        return EXIT_GREEN + (0.9,)
    if sd_box(x, y, 0.5, 0.36, 0.08, 0.16) < 0:
        return EXIT_GREEN + (0.9,)
    return (0, 0, 0, 0)


PICTURES.update({
    "Texture/Pieces/ingredient": (piece, INGREDIENT),
    "Texture/Pieces/big_ingredient": (piece, BIG_INGREDIENT, 160),
    "Texture/Pieces/ingredient_exit": (square, 40, exit_mark_shade),
})


# ---- Soda crates: a wooden 2x2 crate with slots, and a bottle of each colour standing in it.
CRATE_WOOD = (176, 118, 66)
BOTTLE_W, BOTTLE_H = 30, 64


def soda_crate():
    plank = mix(CRATE_WOOD, (0, 0, 0), 0.3)
    return [(lambda u, v: sd_box(u, v, 0.5, 0.5, 0.46, 0.46, 0.06), CRATE_WOOD),
            (lambda u, v: sd_box(u, v, 0.5, 0.5, 0.4, 0.3, 0.04), mix(CRATE_WOOD, (0, 0, 0), 0.45)),
            (lambda u, v: min(sd_box(u, v, 0.5, y, 0.44, 0.035) for y in (0.12, 0.88)), plank),
            (lambda u, v: sd_box(u, v, 0.5, 0.62, 0.44, 0.05), CRATE_WOOD)]


def soda_bottle_parts(colour):
    """A bottle in picture units: body, neck, cap and a label band."""
    return [(lambda u, v: min(sd_box(u, v, 0.5, 0.66, 0.4, 0.3, 0.2), sd_box(u, v, 0.5, 0.26, 0.18, 0.16, 0.05)), colour),
            (lambda u, v: sd_box(u, v, 0.5, 0.08, 0.22, 0.05, 0.03), (200, 200, 210)),
            (lambda u, v: sd_box(u, v, 0.5, 0.64, 0.4, 0.09), (250, 250, 250)),
            (lambda u, v: sd_box(u, v, 0.34, 0.5, 0.06, 0.12, 0.04), mix(colour, (255, 255, 255), 0.6))]


def soda_bottle(colour):
    shade = piece_shade(soda_bottle_parts(colour))
    return BOTTLE_W, BOTTLE_H, render(BOTTLE_W, BOTTLE_H, lambda x, y: shade(x / BOTTLE_W, y / BOTTLE_H), SAMPLES)


def soda_icon(colour):
    """The goal's flying bottle: the same bottle, centred on a square."""
    parts = [(lambda u, v, sd=sd: sd((u - 0.5) * 2.2 + 0.5, v), c) for sd, c in soda_bottle_parts(colour)]
    return piece(parts, 96)


PICTURES.update({
    "Texture/Pieces/soda_crate": (piece, soda_crate(), SHEEP_SIZE),
    **{"Texture/Pieces/soda_bottle_" + name: (soda_bottle, colour) for name, colour in DISCO_COLOURS.items()},
    **{"Match3Submodule/Export/Texture/public/fetureIcon_soda_bottle" + name: (soda_icon, colour)
       for name, colour in DISCO_COLOURS.items()},
})


if __name__ == "__main__":
    draw_all(PICTURES)
