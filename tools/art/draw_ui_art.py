#!/usr/bin/env python3
"""Draws the UI's pictures (panel frame, buttons, star marks, the level background) as PNGs, in the
board art's palette. Standard library only:  python3 tools/art/draw_ui_art.py [CONTENT_DIR]
Writes CONTENT_DIR/Export/Texture/UI/*.png. The output depends on nothing but these files.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_board_art import FRAME_BODY, FRAME_EDGE, FRAME_LIGHT, CELL_FILL  # noqa: E402
from paint import (draw_all, in_polygon, mix, render, rounded_distance, sd_box, sd_capsule,  # noqa: E402
                   sd_circle, sd_polygon, star, star_points)

SAMPLES = 2
PANEL_FILL = (56, 66, 96)
PANEL_TOP = (74, 86, 124)
TITLE_BAND = (92, 108, 156)
GREEN = (70, 176, 90)
ORANGE = (236, 136, 44)
GOLD = (250, 206, 60)
GREY_STAR = (70, 78, 100)


def panel_shade(width, height, title_height):
    """A rounded frame like the board's: dark rim, body band, light inner line, then the fill with a
    lighter title band at the top."""
    def shade(x, y):
        d = rounded_distance(x, y, width, height, 36)
        if d < 0:
            return (0, 0, 0, 0)
        if d < 5:
            return FRAME_EDGE + (1.0,)
        if d < 18:
            return FRAME_BODY + (1.0,)
        if d < 23:
            return FRAME_LIGHT + (1.0,)
        if y < title_height:
            return mix(TITLE_BAND, PANEL_TOP, y / title_height) + (1.0,)
        t = (y - title_height) / max(1.0, height - title_height)
        return mix(PANEL_TOP, PANEL_FILL, min(1.0, t * 1.5)) + (1.0,)
    return shade


def button_shade(width, height, colour):
    """A pill button lit from above with a dark rim and a shadow lip at the bottom."""
    light = mix(colour, (255, 255, 255), 0.35)
    dark = mix(colour, (0, 0, 0), 0.3)

    def shade(x, y):
        d = rounded_distance(x, y, width, height, height / 2)
        if d < 0:
            return (0, 0, 0, 0)
        if d < 4:
            return FRAME_EDGE + (1.0,)
        if y > height - 14:
            return dark + (1.0,)
        body = mix(light, colour, min(1.0, y / (height * 0.55)))
        if d < 8 and y < height / 2:
            body = mix(body, (255, 255, 255), 0.4)
        return body + (1.0,)
    return shade


def star_shade(size, colour):
    rim = mix(colour, (0, 0, 0), 0.45)

    def shade(x, y):
        u, v = x / size, y / size
        if not star(u, v):
            return (0, 0, 0, 0)
        # A darker rim: the star shrunk about its centre is the body.
        cu, cv = 0.5 + (u - 0.5) * 1.12, 0.5 + (v - 0.5) * 1.12
        if not star(cu, cv):
            return rim + (1.0,)
        return mix(mix(colour, (255, 255, 255), 0.3), colour, v) + (1.0,)
    return shade


def background_shade(width, height):
    """The level's backdrop: a dark blue gradient with faint diagonal stripes, darker than the cells."""
    top = mix(CELL_FILL, (0, 0, 0), 0.35)
    bottom = mix(CELL_FILL, (40, 60, 110), 0.5)

    def shade(x, y):
        c = mix(top, bottom, y / height)
        if int((x + y) / 24) % 2 == 0:
            c = mix(c, (255, 255, 255), 0.025)
        return c + (1.0,)
    return shade


RED = (214, 70, 64)
WHITE = (250, 250, 255)
BAR_GREEN = (86, 196, 96)


def dimmer_shade(width, height):
    """Only alpha matters (the dimmer tints it dark): a little lighter in the middle, darker at the edges."""
    bayer = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))

    def shade(x, y):
        d = math.hypot((x / width - 0.5) * 1.2, y / height - 0.5)
        # An ordered dither of a step either way, so the dark gradient shows no rings.
        step = (bayer[int(y) % 4][int(x) % 4] / 15 - 0.5) * 2 / 255
        return (255, 255, 255, max(0.0, min(1.0, 0.82 + 0.4 * d * d + step)))
    return shade


def round_button_shade(size, colour, mark):
    """A round button like the pill ones: dark rim, lit from above, a shadow lip; mark(u, v) in 0..1
    says where the white sign goes."""
    light = mix(colour, (255, 255, 255), 0.35)
    dark = mix(colour, (0, 0, 0), 0.3)

    def shade(x, y):
        d = size / 2 - math.hypot(x - size / 2, y - size / 2)
        if d < 0:
            return (0, 0, 0, 0)
        if d < size * 0.05:
            return FRAME_EDGE + (1.0,)
        if mark(x / size, y / size):
            return WHITE + (1.0,)
        if y > size * 0.82 and d < size * 0.2:
            return dark + (1.0,)
        body = mix(light, colour, min(1.0, y / (size * 0.55)))
        if d < size * 0.1 and y < size / 2:
            body = mix(body, (255, 255, 255), 0.4)
        return body + (1.0,)
    return shade


def cross_mark(u, v):
    return (sd_capsule(u, v, 0.33, 0.31, 0.67, 0.65, 0.07) < 0 or
            sd_capsule(u, v, 0.67, 0.31, 0.33, 0.65, 0.07) < 0)


def gear_mark(u, v):
    dx, dy = u - 0.5, v - 0.48
    r = math.hypot(dx, dy)
    a = math.atan2(dy, dx)
    teeth = 0.25 if math.cos(a * 8) > 0.3 else 0.2
    return 0.09 < r < teeth


def bar_shade(width, height, colour, slot):
    """A rounded bar: the slot is sunk (dark, shaded at the top), the fill is raised and glossy."""
    def shade(x, y):
        d = rounded_distance(x, y, width, height, height / 2)
        if d < 0:
            return (0, 0, 0, 0)
        if d < 3:
            return FRAME_EDGE + (1.0,)
        t = y / height
        if slot:
            return mix(mix(colour, (0, 0, 0), 0.45), colour, min(1.0, t * 1.6)) + (1.0,)
        body = mix(mix(colour, (255, 255, 255), 0.35), mix(colour, (0, 0, 0), 0.2), t)
        if t < 0.4 and d > 6:
            body = mix(body, (255, 255, 255), 0.25)
        return body + (1.0,)
    return shade


def top_bar_shade(width, height):
    """The strip behind the counters: the panel's fill with the frame's light line and dark rim below."""
    def shade(x, y):
        if y > height - 5:
            return FRAME_EDGE + (1.0,)
        if y > height - 14:
            return FRAME_BODY + (1.0,)
        if y > height - 18:
            return FRAME_LIGHT + (1.0,)
        return mix(TITLE_BAND, PANEL_FILL, y / height) + (1.0,)
    return shade


def counter_slot_shade(width, height):
    """A sunk pill the top bar's counters sit in."""
    def shade(x, y):
        d = rounded_distance(x, y, width, height, height / 2)
        if d < 0:
            return (0, 0, 0, 0)
        if d < 4:
            return FRAME_EDGE + (1.0,)
        if d < 7:
            return FRAME_LIGHT + (1.0,)
        return mix(mix(CELL_FILL, (0, 0, 0), 0.35), CELL_FILL, min(1.0, y / height * 1.5)) + (1.0,)
    return shade


# ---- goods icons: each is a stack of pieces (signed distance in 0..1, colour), painted like a sticker:
# a dark outline round the whole, each piece lit from above with a darker edge.
OUTLINE = 0.035


def sticker_shade(size, pieces):
    def shade(x, y):
        u, v = x / size, y / size
        nearest = 1.0
        for sd, colour in reversed(pieces):
            d = sd(u, v)
            if d < 0:
                if d > -0.03:
                    return mix(colour, (0, 0, 0), 0.4) + (1.0,)
                return mix(mix(colour, (255, 255, 255), 0.3), mix(colour, (0, 0, 0), 0.15), v) + (1.0,)
            nearest = min(nearest, d)
        return (FRAME_EDGE + (1.0,)) if nearest < OUTLINE else (0, 0, 0, 0)
    return shade


def heart(u, v, cx=0.5, cy=0.52, s=1.0):
    x, y = (u - cx) / s, (v - cy) / s
    lobes = min(sd_circle(x, y, -0.17, -0.1, 0.2), sd_circle(x, y, 0.17, -0.1, 0.2))
    point = sd_polygon(x, y, [(-0.355, -0.03), (0.355, -0.03), (0.0, 0.34)])
    return min(lobes, point) * s


def bomb_body(u, v):
    return sd_circle(u, v, 0.47, 0.57, 0.3)


def rocket_body(u, v, s=1.0):
    x, y = 0.5 + (u - 0.5) / s, 0.5 + (v - 0.5) / s
    return sd_polygon(x, y, [(0.5, 0.08), (0.64, 0.28), (0.64, 0.7), (0.36, 0.7), (0.36, 0.28)]) * s


def rocket_fins(u, v, s=1.0):
    x, y = 0.5 + (u - 0.5) / s, 0.5 + (v - 0.5) / s
    return min(sd_polygon(x, y, [(0.36, 0.48), (0.36, 0.72), (0.2, 0.84), (0.22, 0.62)]),
               sd_polygon(x, y, [(0.64, 0.48), (0.64, 0.72), (0.8, 0.84), (0.78, 0.62)])) * s


def ring_sd(cx, cy, r, w):
    return lambda u, v: abs(math.hypot(u - cx, v - cy) - r) - w


def arc_sd(cx, cy, r, w):
    """The upper half of a ring, with flat ends."""
    return lambda u, v: max(abs(math.hypot(u - cx, v - cy) - r) - w, v - cy)


def coin_pieces(cx, cy, r):
    return [(lambda u, v: sd_circle(u, v, cx, cy, r), GOLD),
            (ring_sd(cx, cy, r * 0.68, r * 0.07), (226, 160, 30)),
            (lambda u, v: sd_box(u, v, cx, cy, r * 0.1, r * 0.32, r * 0.05), (226, 160, 30))]


def digit_five(ox, oy, h):
    """A '5' drawn with strokes, top-left at ox, oy, h high."""
    w, t = h * 0.55, h * 0.09
    strokes = [(ox + w, oy, ox, oy), (ox, oy, ox, oy + h * 0.45), (ox, oy + h * 0.45, ox + w * 0.75, oy + h * 0.45)]

    def sd(u, v):
        d = min(sd_capsule(u, v, *s_, t) for s_ in strokes)
        bowl = abs(math.hypot(u - (ox + w * 0.5), v - (oy + h * 0.7)) - h * 0.28) - t
        if u < ox + w * 0.45 and v < oy + h * 0.7:
            bowl = 1.0
        return min(d, bowl)
    return sd


PIECES = {
    "coin": coin_pieces(0.5, 0.5, 0.4),
    "coins_big": coin_pieces(0.38, 0.6, 0.28) + coin_pieces(0.6, 0.42, 0.32),
    "life": [(heart, RED)],
    "infinite_life": [(heart, RED),
                      (lambda u, v: min(abs(math.hypot(u - 0.4, v - 0.45) - 0.09),
                                        abs(math.hypot(u - 0.6, v - 0.45) - 0.09)) - 0.03, WHITE)],
    "energy": [(lambda u, v: sd_polygon(u, v, [(0.58, 0.06), (0.22, 0.56), (0.47, 0.56), (0.4, 0.94),
                                               (0.78, 0.42), (0.53, 0.42)]), GOLD)],
    "cash": [(lambda u, v: sd_box(u, v, 0.5, 0.5, 0.4, 0.25, 0.05), GREEN),
             (lambda u, v: sd_circle(u, v, 0.5, 0.5, 0.12), mix(GREEN, WHITE, 0.5))],
    "banknote": [(lambda u, v: sd_box(u, v, 0.44, 0.44, 0.36, 0.22, 0.05), mix(GREEN, (0, 0, 0), 0.2)),
                 (lambda u, v: sd_box(u, v, 0.56, 0.58, 0.36, 0.22, 0.05), GREEN),
                 (lambda u, v: sd_circle(u, v, 0.56, 0.58, 0.1), mix(GREEN, WHITE, 0.5))],
    "star": [(lambda u, v: sd_polygon(u, v, star_points(0.5, 0.53, 0.44, 0.2)), GOLD)],
    "bomb": [(bomb_body, (70, 76, 92)),
             (lambda u, v: sd_capsule(u, v, 0.62, 0.32, 0.72, 0.18, 0.05), (150, 120, 90)),
             (lambda u, v: sd_polygon(u, v, star_points(0.75, 0.14, 0.11, 0.05, 4)), ORANGE),
             (lambda u, v: sd_circle(u, v, 0.37, 0.47, 0.07), (140, 148, 170))],
    "big_bomb": [(bomb_body, (70, 76, 92)),
                 (lambda u, v: sd_capsule(u, v, 0.62, 0.32, 0.72, 0.18, 0.05), (150, 120, 90)),
                 (lambda u, v: sd_polygon(u, v, star_points(0.75, 0.14, 0.14, 0.06, 6)), ORANGE),
                 (ring_sd(0.47, 0.57, 0.16, 0.025), WHITE),
                 (lambda u, v: sd_capsule(u, v, 0.47, 0.57, 0.47, 0.47, 0.02), WHITE),
                 (lambda u, v: sd_capsule(u, v, 0.47, 0.57, 0.55, 0.57, 0.02), WHITE)],
    "rocket": [(rocket_fins, RED), (rocket_body, (230, 230, 240)),
               (lambda u, v: sd_circle(u, v, 0.5, 0.36, 0.07), (90, 160, 230)),
               (lambda u, v: sd_polygon(u, v, [(0.42, 0.72), (0.58, 0.72), (0.5, 0.92)]), ORANGE)],
    "big_rocket": [(lambda u, v: rocket_fins(u, v, 1.15), RED), (lambda u, v: rocket_body(u, v, 1.15), GOLD),
                   (lambda u, v: sd_circle(u, v, 0.5, 0.34, 0.08), (90, 160, 230)),
                   (lambda u, v: sd_polygon(u, v, [(0.4, 0.79), (0.6, 0.79), (0.5, 0.98)]), ORANGE)],
    "rainbow": [(arc_sd(0.5, 0.74, r, 0.05), colour)
                for r, colour in ((0.38, RED), (0.28, GOLD), (0.18, (70, 140, 230)))],
    "hammer": [(lambda u, v: sd_capsule(u, v, 0.36, 0.86, 0.6, 0.4, 0.06), (170, 120, 70)),
               (lambda u, v: sd_polygon(u, v, [(0.3, 0.3), (0.62, 0.08), (0.84, 0.4), (0.52, 0.62)]),
                (150, 160, 180))],
    "magnet": [(lambda u, v: (abs(math.hypot(u - 0.5, v - 0.42) - 0.24) - 0.1) if v < 0.42 else
                min(sd_box(u, v, 0.26, 0.6, 0.1, 0.18), sd_box(u, v, 0.74, 0.6, 0.1, 0.18)), RED),
               (lambda u, v: min(sd_box(u, v, 0.26, 0.74, 0.1, 0.08), sd_box(u, v, 0.74, 0.74, 0.1, 0.08)),
                (220, 224, 236))],
    "cropper": [(lambda u, v: sd_polygon(u, v, [(0.06, 0.5), (0.26, 0.3), (0.26, 0.42), (0.74, 0.42),
                                                (0.74, 0.3), (0.94, 0.5), (0.74, 0.7), (0.74, 0.58),
                                                (0.26, 0.58), (0.26, 0.7)]), (90, 160, 230))],
    "weight": [(lambda u, v: sd_polygon(u, v, [(0.5, 0.06), (0.7, 0.26), (0.58, 0.26), (0.58, 0.74),
                                               (0.7, 0.74), (0.5, 0.94), (0.3, 0.74), (0.42, 0.74),
                                               (0.42, 0.26), (0.3, 0.26)]), (90, 160, 230))],
    "tnt": [(lambda u, v: sd_box(u, v, 0.5, 0.56, 0.34, 0.34, 0.04), RED),
            (lambda u, v: sd_box(u, v, 0.5, 0.56, 0.34, 0.08), (250, 236, 200)),
            (lambda u, v: sd_capsule(u, v, 0.5, 0.22, 0.58, 0.08, 0.03), (150, 120, 90))],
    "tornado": [(lambda u, v, cy=cy, r=r: sd_box(u, v, 0.5 + (cy - 0.5) * 0.15, cy, r, 0.06, 0.06),
                 mix((160, 180, 220), WHITE, i * 0.12))
                for i, (cy, r) in enumerate([(0.84, 0.12), (0.66, 0.22), (0.48, 0.3), (0.3, 0.38)])],
    "glove": [(lambda u, v: min(sd_box(u, v, 0.52, 0.58, 0.24, 0.26, 0.12),
                                sd_capsule(u, v, 0.28, 0.5, 0.16, 0.34, 0.08),
                                *(sd_capsule(u, v, x, 0.36, x, 0.16, 0.06) for x in (0.38, 0.52, 0.66))),
               (250, 236, 200)),
              (lambda u, v: sd_box(u, v, 0.52, 0.86, 0.22, 0.07, 0.03), (90, 160, 230))],
    "moves": [(lambda u, v: min(sd_box(u, v, 0.27, 0.5, 0.17, 0.05), sd_box(u, v, 0.27, 0.5, 0.05, 0.17)),
               GREEN), (digit_five(0.52, 0.22, 0.56), GREEN)],
}


# ---- picture families: each returns (width, height, pixels)

def panel(width, height, title_height):
    return width, height, render(width, height, panel_shade(width, height, title_height), SAMPLES)


def button(width, height, colour):
    return width, height, render(width, height, button_shade(width, height, colour), SAMPLES)


def round_button(size, colour, mark):
    return size, size, render(size, size, round_button_shade(size, colour, mark), SAMPLES)


def star_mark(size, colour):
    return size, size, render(size, size, star_shade(size, colour), SAMPLES)


def backdrop(width, height, shade):
    return width, height, render(width, height, shade(width, height), SAMPLES)


def bar(width, height, colour, slot):
    return width, height, render(width, height, bar_shade(width, height, colour, slot), SAMPLES)


def icon(pieces, size=96):
    return size, size, render(size, size, sticker_shade(size, PIECES[pieces]), SAMPLES)


GOODS = "Match3Submodule/Export/Texture/public/goods_"
# Sprite path below Export -> (family, its arguments...)
PICTURES = {
    "Texture/UI/panel": (panel, 600, 520, 110),
    "Texture/UI/panel_small": (panel, 560, 360, 90),
    "Texture/UI/panel_tall": (panel, 600, 800, 120),
    "Texture/UI/banner": (panel, 600, 160, 0),
    "Texture/UI/tip": (panel, 520, 100, 0),
    "Texture/UI/button_green": (button, 260, 96, GREEN),
    "Texture/UI/button_orange": (button, 260, 96, ORANGE),
    "Texture/UI/button_close": (round_button, 80, RED, cross_mark),
    "Texture/UI/button_setting": (round_button, 80, FRAME_BODY, gear_mark),
    "Texture/UI/star_on": (star_mark, 96, GOLD),
    "Texture/UI/star_off": (star_mark, 96, GREY_STAR),
    "Texture/UI/level_bg": (backdrop, 90, 160, background_shade),
    "Texture/UI/dimmer": (backdrop, 360, 640, dimmer_shade),
    "Texture/UI/top_bar": (backdrop, 720, 120, top_bar_shade),
    "Texture/UI/counter_slot": (backdrop, 240, 80, counter_slot_shade),
    "Texture/UI/bar_slot": (bar, 560, 40, CELL_FILL, True),
    "Texture/UI/bar_fill": (bar, 560, 40, BAR_GREEN, False),
    GOODS + "coin": (icon, "coin"),
    GOODS + "show_ui_public_coins_big": (icon, "coins_big"),
    GOODS + "life": (icon, "life"),
    GOODS + "ui_lobby_icon_life": (icon, "life"),
    GOODS + "infinite_life": (icon, "infinite_life"),
    GOODS + "energy": (icon, "energy"),
    GOODS + "cash": (icon, "cash"),
    GOODS + "banknode": (icon, "banknote"),
    GOODS + "star": (icon, "star"),
    GOODS + "bomb": (icon, "bomb"),
    GOODS + "show_postpositionbomb": (icon, "big_bomb"),
    GOODS + "rocket": (icon, "rocket"),
    GOODS + "show_biggerRocket": (icon, "big_rocket"),
    GOODS + "rainbow": (icon, "rainbow"),
    GOODS + "magnet": (icon, "magnet"),
    GOODS + "hammer": (icon, "hammer"),
    GOODS + "show_hammer": (icon, "hammer"),
    GOODS + "cropper": (icon, "cropper"),
    GOODS + "weight": (icon, "weight"),
    GOODS + "tnt": (icon, "tnt"),
    GOODS + "tornado": (icon, "tornado"),
    GOODS + "show_glove": (icon, "glove"),
    GOODS + "show_cropper": (icon, "cropper"),
    GOODS + "show_weight": (icon, "weight"),
    GOODS + "show_tornado": (icon, "tornado"),
    GOODS + "show_tnt": (icon, "tnt"),
    # The armed booster's tip: a frame without a title band.
    "Texture/UI/booster_tip": (panel, 700, 230, 0),
    GOODS + "moves5": (icon, "moves"),
}



# ---- level screen: the bottom bar, the goal counters' colour icons and their complete tick

from draw_board_art import CHIP_COLOURS, chip  # noqa: E402


def bottom_bar_shade(width, height):
    """The top bar turned over: rim, body and light line along the top edge."""
    def shade(x, y):
        if y < 5:
            return FRAME_EDGE + (1.0,)
        if y < 14:
            return FRAME_BODY + (1.0,)
        if y < 18:
            return FRAME_LIGHT + (1.0,)
        return mix(PANEL_FILL, TITLE_BAND, y / height) + (1.0,)
    return shade


def done_tick_shade(size):
    """A green disc with a white tick."""
    def shade(x, y):
        u, v = x / size, y / size
        d = sd_circle(u, v, 0.5, 0.5, 0.46)
        if d > 0:
            return (0, 0, 0, 0)
        tick = min(sd_capsule(u, v, 0.27, 0.52, 0.43, 0.68, 0.07), sd_capsule(u, v, 0.43, 0.68, 0.74, 0.34, 0.07))
        if tick < 0:
            return (255, 255, 255, 1.0)
        if d > -0.05:
            return FRAME_EDGE + (1.0,)
        return mix(mix(GREEN, (255, 255, 255), 0.3), GREEN, v) + (1.0,)
    return shade


def level_bar(width, height, shade):
    return width, height, render(width, height, shade(width, height), SAMPLES)


def done_tick(size):
    return size, size, render(size, size, done_tick_shade(size), SAMPLES)


PICTURES.update({
    "Texture/UI/bottom_bar": (level_bar, 720, 150, bottom_bar_shade),
    "Texture/UI/goal_done": (done_tick, 56),
    **{"Match3Submodule/Export/Texture/public/fetureIcon_" + name[len("chip_"):]: (chip, colour)
       for name, colour in CHIP_COLOURS.items()},
})


# ---- booster buttons of the bottom bar: armed ring, lock, count and plus badges

def booster_ring_shade(size):
    """A soft gold ring around the armed booster."""
    def shade(x, y):
        u, v = x / size, y / size
        d = abs(math.hypot(u - 0.5, v - 0.5) - 0.43)
        if d > 0.06:
            return (0, 0, 0, 0)
        return GOLD + (max(0.0, 1.0 - d / 0.06),)
    return shade


def booster_lock_shade(size):
    """A grey disc with a padlock."""
    def shade(x, y):
        u, v = x / size, y / size
        disc = sd_circle(u, v, 0.5, 0.5, 0.46)
        if disc > 0:
            return (0, 0, 0, 0)
        body = sd_box(u, v, 0.5, 0.6, 0.2, 0.15, 0.03)
        shackle = max(abs(math.hypot(u - 0.5, v - 0.45) - 0.12) - 0.035, v - 0.45)
        shackle = min(shackle, sd_box(u, v, 0.38, 0.5, 0.035, 0.05), sd_box(u, v, 0.62, 0.5, 0.035, 0.05))
        if min(body, shackle) < 0:
            return (GOLD if body < 0 else (200, 204, 214)) + (1.0,)
        if disc > -0.04:
            return FRAME_EDGE + (1.0,)
        return mix((120, 126, 140), (84, 90, 104), v) + (1.0,)
    return shade


def badge_shade(size, colour):
    """A round badge with a white rim; the count or "+" is a label on it."""
    def shade(x, y):
        u, v = x / size, y / size
        d = sd_circle(u, v, 0.5, 0.5, 0.46)
        if d > 0:
            return (0, 0, 0, 0)
        if d > -0.08:
            return (255, 255, 255, 1.0)
        return mix(mix(colour, (255, 255, 255), 0.25), colour, v) + (1.0,)
    return shade


def booster_picture(size, shade, *args):
    return size, size, render(size, size, shade(size, *args), SAMPLES)


PICTURES.update({
    "Texture/UI/booster_selected": (booster_picture, 124, booster_ring_shade),
    "Texture/UI/booster_lock": (booster_picture, 96, booster_lock_shade),
    "Texture/UI/booster_count": (booster_picture, 44, badge_shade, RED),
    "Texture/UI/booster_plus": (booster_picture, 44, badge_shade, GREEN),
})


# ---- in-level settings, quit and retry panels: the switch buttons, the leave button, a sunk box

SKY = (64, 150, 220)
MUTED = (122, 128, 144)


def speaker_mark(u, v):
    body = min(sd_box(u, v, 0.33, 0.5, 0.06, 0.08), sd_polygon(u, v, [(0.36, 0.42), (0.52, 0.29), (0.52, 0.71), (0.36, 0.58)]))
    return body < 0


def waves_mark(u, v):
    if u < 0.56 or abs(v - 0.5) > (u - 0.5) * 1.1:
        return False
    r = math.hypot(u - 0.5, v - 0.5)
    return abs(r - 0.13) < 0.025 or abs(r - 0.22) < 0.025


def sound_on_mark(u, v):
    return speaker_mark(u, v) or waves_mark(u, v)


def sound_off_mark(u, v):
    cross = min(sd_capsule(u, v, 0.6, 0.42, 0.74, 0.58, 0.03), sd_capsule(u, v, 0.74, 0.42, 0.6, 0.58, 0.03))
    return speaker_mark(u, v) or cross < 0


def note_sd(u, v):
    head = math.hypot((u - 0.43) / 1.25, v - 0.65) - 0.075
    stem = sd_capsule(u, v, 0.5, 0.64, 0.5, 0.3, 0.028)
    flag = sd_capsule(u, v, 0.5, 0.3, 0.64, 0.42, 0.032)
    return min(head, stem, flag)


def slash_sd(u, v):
    return sd_capsule(u, v, 0.3, 0.3, 0.7, 0.7, 0.035)


def music_on_mark(u, v):
    return note_sd(u, v) < 0


def music_off_mark(u, v):
    # A gap round the slash keeps it apart from the note.
    return slash_sd(u, v) < 0 or (note_sd(u, v) < 0 and slash_sd(u, v) > 0.03)


def leave_mark(u, v):
    door = max(sd_box(u, v, 0.41, 0.5, 0.13, 0.2), -sd_box(u, v, 0.41, 0.5, 0.09, 0.16))
    if door < 0 and not (u > 0.5 and 0.42 < v < 0.58):
        return True
    arrow = min(sd_capsule(u, v, 0.46, 0.5, 0.7, 0.5, 0.03), sd_polygon(u, v, [(0.68, 0.39), (0.8, 0.5), (0.68, 0.61)]))
    return arrow < 0


def sunk_shade(width, height, light=0.8, top=0.4, bottom=0.1, fade=2.0, alpha=0.92):
    """A sunk rounded box: dark rim, a light line, the cell colour darkened at the top (by `top`) and
    lighter toward the bottom (darkened by `bottom`), reached over 1 / `fade` of the height."""
    def shade(x, y):
        d = rounded_distance(x, y, width, height, 24)
        if d < 0:
            return (0, 0, 0, 0)
        if d < 4:
            return FRAME_EDGE + (1.0,)
        if d < 7:
            return FRAME_LIGHT + (light,)
        t = min(1.0, y / height * fade)
        return mix(mix(CELL_FILL, (0, 0, 0), top), mix(CELL_FILL, (0, 0, 0), bottom), t) + (alpha,)
    return shade


def inset_shade(width, height):
    """A sunk box inside a panel."""
    return sunk_shade(width, height)


PUBLIC = "Match3Submodule/Export/Texture/public/"
PICTURES.update({
    PUBLIC + "ui_ingame_btn_sound01": (round_button, 140, SKY, sound_on_mark),
    PUBLIC + "ui_ingame_btn_sound02": (round_button, 140, MUTED, sound_off_mark),
    PUBLIC + "ui_ingame_btn_music01": (round_button, 140, SKY, music_on_mark),
    PUBLIC + "ui_ingame_btn_music02": (round_button, 140, MUTED, music_off_mark),
    PUBLIC + "ui_ingame_btn_home": (round_button, 140, ORANGE, leave_mark),
    "Texture/UI/inset": (backdrop, 500, 230, inset_shade),
})



# ---- goal banner, goals-complete ribbon, win panel and its friends rows

def ribbon_shade(width, height):
    """A gold-rimmed band with notched tails folded behind it at both ends."""
    tail = height * 0.55
    band_top, band_bottom = height * 0.12, height * 0.88
    back = mix(ORANGE, (0, 0, 0), 0.35)

    def shade(x, y):
        # The band between the tails.
        if tail * 0.6 <= x <= width - tail * 0.6 and band_top <= y <= band_bottom:
            d = min(x - tail * 0.6, width - tail * 0.6 - x, y - band_top, band_bottom - y)
            if d < 4:
                return FRAME_EDGE + (1.0,)
            if d < 10:
                return GOLD + (1.0,)
            t = (y - band_top) / (band_bottom - band_top)
            return mix(mix(ORANGE, (255, 255, 255), 0.25), mix(ORANGE, (0, 0, 0), 0.15), t) + (1.0,)
        # The tails: lower and darker, each with a V notch at its outer end.
        lo, hi = height * 0.3, height
        if lo <= y <= hi and (x < tail or x > width - tail):
            u = x if x < tail else width - x
            notch = abs(y - (lo + hi) / 2) / ((hi - lo) / 2)
            if u < (1 - notch) * tail * 0.35:
                return (0, 0, 0, 0)
            return back + (1.0,)
        return (0, 0, 0, 0)
    return shade


def goal_slot_shade(width, height):
    """A sunk rounded square a goal of the banner stands in."""
    return sunk_shade(width, height, light=1.0, top=0.35, bottom=0.0, fade=1.5, alpha=1.0)


def win_frame_shade(width, height, title_height):
    """The panel's frame with a gold line under the title band, where the stars sit."""
    base = panel_shade(width, height, title_height)

    def shade(x, y):
        c = base(x, y)
        if c[3] > 0 and rounded_distance(x, y, width, height, 36) >= 23 and title_height <= y < title_height + 6:
            return GOLD + (1.0,)
        return c
    return shade


def self_frame_shade(width, height):
    """Only a gold rim: laid over the player's own row."""
    def shade(x, y):
        d = rounded_distance(x, y, width, height, height / 2)
        if d < 0 or d >= 6:
            return (0, 0, 0, 0)
        return mix(GOLD, (255, 255, 255), 0.3 if d > 3 else 0.0) + (1.0,)
    return shade


def avatar_shade(size):
    """A friend's default head: a light disc with a dark rim and a head-and-shoulders figure."""
    figure = mix(PANEL_FILL, (255, 255, 255), 0.15)

    def shade(x, y):
        u, v = x / size, y / size
        d = sd_circle(u, v, 0.5, 0.5, 0.47)
        if d > 0:
            return (0, 0, 0, 0)
        if d > -0.05:
            return FRAME_EDGE + (1.0,)
        if sd_circle(u, v, 0.5, 0.4, 0.17) < 0 or (v > 0.62 and sd_circle(u, v, 0.5, 0.98, 0.33) < 0):
            return figure + (1.0,)
        return mix((200, 220, 245), (150, 180, 225), v) + (1.0,)
    return shade


def win_frame(width, height, title_height):
    return width, height, render(width, height, win_frame_shade(width, height, title_height), SAMPLES)


def avatar(size):
    return size, size, render(size, size, avatar_shade(size), SAMPLES)


PICTURES.update({
    "Texture/UI/win_frame": (win_frame, 640, 700, 120),
    "Texture/UI/friends_frame": (panel, 640, 400, 70),
    "Texture/UI/target_frame": (panel, 640, 340, 90),
    "Texture/UI/ribbon": (backdrop, 680, 180, ribbon_shade),
    "Texture/UI/goal_slot": (backdrop, 140, 170, goal_slot_shade),
    "Texture/UI/friend_row": (backdrop, 600, 60, counter_slot_shade),
    "Texture/UI/friend_self": (backdrop, 600, 60, self_frame_shade),
    "Texture/UI/friend_head": (avatar, 48),
})


# ---- goal icons of the collectables: the sticker style of the goods icons, one per goal icon name of
# the element table (rockets, bombs and colour bombs wear their board look).
from draw_board_art import ring, special_chip, stripe  # noqa: E402
from draw_board_art import star as star_mark_shape  # noqa: E402

WOOD = (196, 140, 80)
IRON = (150, 160, 180)
HONEY = (246, 180, 40)
SLIME_GREEN = (120, 200, 80)
BUBBLE_BLUE = (150, 210, 250)
CAN_RED = (220, 80, 70)
PEARL = (240, 236, 250)
RAINBOW = ((220, 50, 50), (245, 130, 35), (240, 200, 40), (60, 180, 75), (50, 110, 220), (150, 70, 200))


def crate(colour, bands):
    """A square crate with darker planks across it."""
    plank = mix(colour, (0, 0, 0), 0.3)
    return [(lambda u, v: sd_box(u, v, 0.5, 0.5, 0.38, 0.38, 0.05), colour),
            (lambda u, v: min(sd_box(u, v, 0.5, y, 0.38, 0.04) for y in bands), plank),
            (lambda u, v: sd_capsule(u, v, 0.2, 0.8, 0.8, 0.2, 0.04), plank)]


def balloon(colour):
    return [(lambda u, v: sd_capsule(u, v, 0.5, 0.66, 0.5, 0.94, 0.015), (90, 90, 100)),
            (lambda u, v: sd_polygon(u, v, [(0.44, 0.74), (0.56, 0.74), (0.5, 0.66)]), colour),
            (lambda u, v: sd_box(u, v, 0.5, 0.4, 0.26, 0.32, 0.25), colour),
            (lambda u, v: sd_circle(u, v, 0.4, 0.28, 0.06), mix(colour, WHITE, 0.6))]


def stripes_of(colours, cx, cy, half):
    """Rows of colour across a box centred at cx, cy."""
    step = 2 * half / len(colours)
    return [(lambda u, v, i=i: sd_box(u, v, cx, cy - half + step * (i + 0.5), half, step / 2), c)
            for i, c in enumerate(colours)]


COLLECTABLES = {
    "box": crate(WOOD, (0.3, 0.7)),
    "iron_box": crate(IRON, (0.26, 0.5, 0.74)) + [
        (lambda u, v: min(sd_circle(u, v, x, y, 0.04) for x in (0.22, 0.78) for y in (0.22, 0.78)), (90, 96, 110))],
    "color_box": [(lambda u, v: sd_box(u, v, 0.5, 0.5, 0.38, 0.38, 0.05), WHITE)]
                 + stripes_of(RAINBOW[:3], 0.5, 0.5, 0.3),
    "balloon": balloon(RED),
    "color_balloon": balloon((150, 70, 200)) + [(lambda u, v: sd_circle(u, v, 0.58, 0.46, 0.08), GOLD)],
    "slime": [(lambda u, v: min(sd_box(u, v, 0.5, 0.62, 0.38, 0.22, 0.2), sd_circle(u, v, 0.38, 0.42, 0.16),
                                sd_circle(u, v, 0.62, 0.38, 0.18)), SLIME_GREEN),
              (lambda u, v: min(sd_circle(u, v, 0.4, 0.52, 0.05), sd_circle(u, v, 0.6, 0.52, 0.05)), (30, 60, 30))],
    "iron_cage": [(lambda u, v: sd_circle(u, v, 0.5, 0.5, 0.3), (220, 50, 50)),
                  (lambda u, v: min(min(sd_box(u, v, x, 0.5, 0.035, 0.42) for x in (0.22, 0.41, 0.59, 0.78)),
                                    sd_box(u, v, 0.5, 0.12, 0.4, 0.05), sd_box(u, v, 0.5, 0.88, 0.4, 0.05)), IRON)],
    "bubble": [(lambda u, v: sd_circle(u, v, 0.5, 0.5, 0.4), BUBBLE_BLUE),
               (lambda u, v: sd_circle(u, v, 0.5, 0.5, 0.24), (50, 110, 220)),
               (lambda u, v: sd_circle(u, v, 0.36, 0.32, 0.08), WHITE)],
    "can_tower": [(lambda u, v, y=y: sd_box(u, v, 0.5, y, 0.2, 0.12, 0.04), CAN_RED) for y in (0.24, 0.5, 0.76)]
                 + [(lambda u, v: min(sd_box(u, v, 0.5, y, 0.2, 0.025) for y in (0.24, 0.5, 0.76)), WHITE)],
    "egg": [(lambda u, v: sd_box(u, v, 0.5, 0.52, 0.3, 0.4, 0.28), (250, 240, 220)),
            (lambda u, v: sd_capsule(u, v, 0.3, 0.5, 0.7, 0.5, 0.02), (200, 170, 120))],
    "shell": [(lambda u, v: max(sd_circle(u, v, 0.5, 0.66, 0.4), v - 0.7), (250, 170, 160)),
              (lambda u, v: min(sd_capsule(u, v, 0.5, 0.68, x, 0.34, 0.02) for x in (0.26, 0.38, 0.5, 0.62, 0.74)),
               (200, 110, 110)),
              (lambda u, v: sd_circle(u, v, 0.5, 0.76, 0.12), PEARL)],
    "pearl": [(lambda u, v: sd_circle(u, v, 0.5, 0.52, 0.32), PEARL),
              (lambda u, v: sd_circle(u, v, 0.4, 0.4, 0.08), WHITE)],
    "soda_bottle": [(lambda u, v: min(sd_box(u, v, 0.5, 0.6, 0.18, 0.3, 0.08), sd_box(u, v, 0.5, 0.22, 0.07, 0.12)),
                     (90, 200, 140)),
                    (lambda u, v: sd_box(u, v, 0.5, 0.1, 0.09, 0.04), CAN_RED),
                    (lambda u, v: sd_box(u, v, 0.5, 0.6, 0.18, 0.08), WHITE)],
    "watermelon": [(lambda u, v: max(sd_circle(u, v, 0.5, 0.36, 0.44), 0.36 - v), (60, 150, 60)),
                   (lambda u, v: max(sd_circle(u, v, 0.5, 0.36, 0.36), 0.36 - v), (236, 80, 90)),
                   (lambda u, v: min(sd_circle(u, v, x, 0.5, 0.03) for x in (0.36, 0.5, 0.64)), (40, 30, 30))],
    "bulb": [(lambda u, v: sd_circle(u, v, 0.5, 0.4, 0.28), (250, 230, 120)),
             (lambda u, v: sd_box(u, v, 0.5, 0.78, 0.13, 0.12, 0.03), IRON),
             (lambda u, v: sd_capsule(u, v, 0.44, 0.5, 0.56, 0.5, 0.02), ORANGE)],
    "honey_pot": [(lambda u, v: sd_box(u, v, 0.5, 0.6, 0.32, 0.28, 0.18), (200, 130, 60)),
                  (lambda u, v: sd_box(u, v, 0.5, 0.28, 0.26, 0.06, 0.03), (150, 90, 40)),
                  (lambda u, v: sd_box(u, v, 0.5, 0.4, 0.3, 0.06, 0.05), HONEY)],
    "honey": [(lambda u, v: sd_polygon(u, v, [(0.5 + 0.38 * math.cos(a), 0.5 + 0.38 * math.sin(a))
                                               for a in [math.pi / 3 * i for i in range(6)]]), HONEY),
              (lambda u, v: sd_circle(u, v, 0.4, 0.38, 0.07), mix(HONEY, WHITE, 0.6))],
    "ingredient": [(lambda u, v: sd_circle(u, v, 0.5, 0.56, 0.32), (140, 90, 50)),
                   (lambda u, v: sd_capsule(u, v, 0.5, 0.26, 0.58, 0.12, 0.04), (90, 60, 30)),
                   (lambda u, v: sd_box(u, v, 0.62, 0.16, 0.1, 0.04, 0.03), SLIME_GREEN)],
    "big_ingredient": [(lambda u, v: sd_box(u, v, 0.5, 0.56, 0.38, 0.32, 0.12), (140, 90, 50)),
                       (lambda u, v: sd_box(u, v, 0.5, 0.4, 0.38, 0.05), (250, 236, 200)),
                       (lambda u, v: sd_box(u, v, 0.5, 0.66, 0.38, 0.05), (250, 236, 200))],
    "rainbow_horse": [(lambda u, v: min(sd_box(u, v, 0.5, 0.58, 0.28, 0.16, 0.1), sd_box(u, v, 0.72, 0.34, 0.1, 0.18, 0.08),
                                        *(sd_box(u, v, x, 0.82, 0.05, 0.1) for x in (0.3, 0.66))), WHITE)]
                     + [(lambda u, v, i=i, c=c: sd_capsule(u, v, 0.6 - i * 0.04, 0.2 + i * 0.06, 0.5 - i * 0.06,
                                                           0.3 + i * 0.06, 0.03), c) for i, c in enumerate(RAINBOW[:4])],
    "rainbow_sheep": [(lambda u, v: min(sd_circle(u, v, x, y, 0.14) for x, y in
                                        ((0.36, 0.44), (0.5, 0.38), (0.64, 0.44), (0.42, 0.6), (0.58, 0.6))), WHITE),
                      (lambda u, v: sd_circle(u, v, 0.76, 0.48, 0.1), (70, 60, 70))]
                     + [(lambda u, v, i=i, c=c: sd_circle(u, v, 0.3 + i * 0.08, 0.5, 0.035), c)
                        for i, c in enumerate(RAINBOW[:5])],
    "light_group": [(lambda u, v: sd_box(u, v, 0.5, 0.5, 0.38, 0.38, 0.08), (60, 70, 100)),
                    (lambda u, v: min(sd_circle(u, v, x, y, 0.11) for x in (0.32, 0.68) for y in (0.32, 0.68)),
                     (250, 230, 120))],
}


def collectable(name, size=96):
    return size, size, render(size, size, sticker_shade(size, COLLECTABLES[name]), SAMPLES)


FEATURE = "Match3Submodule/Export/Texture/public/fetureIcon_"
PICTURES.update({
    FEATURE + "rocket": (special_chip, stripe),
    FEATURE + "bomb": (special_chip, ring),
    FEATURE + "disco": (special_chip, star_mark_shape),
    **{FEATURE + name: (collectable, name) for name in COLLECTABLES},
})


# ---- lives panels: the infinity sign over the heart, the video button, the pack rows

def infinity_sd(u, v):
    """Two loops side by side, crossing in the middle."""
    return min(abs(math.hypot((u - 0.34) / 1.1, v - 0.5) - 0.15), abs(math.hypot((u - 0.66) / 1.1, v - 0.5) - 0.15)) - 0.045


def play_mark(u, v):
    return sd_polygon(u, v, [(0.4, 0.32), (0.7, 0.5), (0.4, 0.68)]) < 0


def video_button_shade(width, height):
    """The green pill with a white film frame and play sign on its left."""
    base = button_shade(width, height, SKY)

    def shade(x, y):
        u, v = (x - 16) / (height - 32), (y - 14) / (height - 28)
        if 0 <= u <= 1 and 0 <= v <= 1:
            frame = max(sd_box(u, v, 0.5, 0.5, 0.42, 0.34), -sd_box(u, v, 0.5, 0.5, 0.34, 0.26))
            if frame < 0 or play_mark(u, v):
                return WHITE + (1.0,)
        return base(x, y)
    return shade


PIECES["infinity"] = [(infinity_sd, WHITE)]
PICTURES.update({
    PUBLIC + "ui_life_infinity": (icon, "infinity"),
    "Texture/UI/button_video": (backdrop, 210, 88, video_button_shade),
    "Texture/UI/life_row": (backdrop, 520, 124, inset_shade),
})


# ---- page dots under a paged view

def page_dot_shade(size, colour):
    """A flat disc with a dark rim."""
    def shade(x, y):
        d = sd_circle(x / size, y / size, 0.5, 0.5, 0.44)
        if d > 0:
            return (0, 0, 0, 0)
        return (FRAME_EDGE if d > -0.08 else colour) + (1.0,)
    return shade


def page_dot(size, colour):
    return size, size, render(size, size, page_dot_shade(size, colour), SAMPLES)


PICTURES.update({
    "Texture/UI/page_dot": (page_dot, 24, GREY_STAR),
    "Texture/UI/page_dot_on": (page_dot, 24, GOLD),
})



# ---- out-of-moves, buy-item and reward-card panels: the look button, cards and insets

def eye_mark(u, v):
    """An open eye: two arcs meeting at the corners, with a round pupil."""
    lid = max(sd_circle(u, v, 0.5, 0.72, 0.32), sd_circle(u, v, 0.5, 0.28, 0.32))
    white = lid < 0 and not sd_circle(u, v, 0.5, 0.5, 0.09) < 0
    return white and not (abs(lid) > 0.035 and sd_circle(u, v, 0.5, 0.5, 0.13) < 0)


def card_shade(width, height):
    """A raised goods card: dark rim, light line, the title band's blue lit from above."""
    def shade(x, y):
        d = rounded_distance(x, y, width, height, 20)
        if d < 0:
            return (0, 0, 0, 0)
        if d < 4:
            return FRAME_EDGE + (1.0,)
        if d < 8:
            return FRAME_LIGHT + (1.0,)
        return mix(TITLE_BAND, PANEL_TOP, y / height) + (1.0,)
    return shade


def warning_shade(width, height):
    """A sunk box tinted red: what giving up costs."""
    def shade(x, y):
        d = rounded_distance(x, y, width, height, 24)
        if d < 0:
            return (0, 0, 0, 0)
        if d < 4:
            return FRAME_EDGE + (1.0,)
        if d < 7:
            return mix(RED, (255, 255, 255), 0.4) + (0.9,)
        return mix(mix(RED, (0, 0, 0), 0.62), mix(RED, (0, 0, 0), 0.45), y / height) + (0.95,)
    return shade


def slot_shade(width, height):
    return sunk_shade(width, height, light=0.6, top=0.25, bottom=0.0)


WHEEL_PURPLE = (150, 90, 200)
# the win-streak crowns "active_crown1".."active_crown3" are drawn with the start panel's below
PICTURES.update({
    "Texture/UI/panel_fail": (panel, 600, 580, 110),
    "Texture/UI/panel_buy": (panel, 600, 640, 110),
    "Texture/UI/panel_reward": (panel, 600, 860, 120),
    "Texture/UI/button_green_wide": (button, 380, 112, GREEN),
    "Texture/UI/button_wheel": (button, 320, 90, WHEEL_PURPLE),
    "Texture/UI/button_look": (round_button, 96, SKY, eye_mark),
    "Texture/UI/offer_inset": (backdrop, 520, 170, inset_shade),
    "Texture/UI/item_inset": (backdrop, 500, 300, inset_shade),
    "Texture/UI/warning_inset": (backdrop, 520, 210, warning_shade),
    "Texture/UI/icon_slot": (backdrop, 130, 130, slot_shade),
    "Texture/UI/goods_card": (backdrop, 150, 170, card_shade),
})

# ---- level start panel: the win-streak crowns, the video prize badge, the social button, the lives
# digits and the coming-soon sign

CROWN_GOLD = (250, 200, 50)
GEM_RED = (220, 60, 70)
GEM_EMPTY = (120, 100, 60)


def crown_pieces(step):
    """A gold crown of three points; `step` of its three band gems are lit."""
    body = [(0.1, 0.82), (0.1, 0.3), (0.3, 0.52), (0.5, 0.18), (0.7, 0.52), (0.9, 0.3), (0.9, 0.82)]
    pieces = [(lambda u, v: sd_polygon(u, v, body), CROWN_GOLD),
              (lambda u, v: sd_box(u, v, 0.5, 0.76, 0.4, 0.07), mix(CROWN_GOLD, (0, 0, 0), 0.15))]
    for i, x in enumerate((0.3, 0.5, 0.7)):
        pieces.append((lambda u, v, x=x: sd_circle(u, v, x, 0.62, 0.065), GEM_RED if i < step else GEM_EMPTY))
    for x, y in ((0.1, 0.28), (0.5, 0.15), (0.9, 0.28)):
        pieces.append((lambda u, v, x=x, y=y: sd_circle(u, v, x, y, 0.055), WHITE))
    return pieces


# Seven segments: top, upper right, lower right, bottom, lower left, upper left, middle.
SEGMENTS = ((0.3, 0.16, 0.7, 0.16), (0.74, 0.2, 0.74, 0.46), (0.74, 0.54, 0.74, 0.8), (0.3, 0.84, 0.7, 0.84),
            (0.26, 0.54, 0.26, 0.8), (0.26, 0.2, 0.26, 0.46), (0.3, 0.5, 0.7, 0.5))
DIGIT_SEGMENTS = {0: "012345", 1: "12", 2: "01346", 3: "01236", 4: "1256", 5: "02356", 6: "023456",
                  7: "012", 8: "0123456", 9: "012356"}


def digit_shade(width, height, digit):
    """A white digit of rounded segments with a dark outline, for counts drawn as pictures."""
    lit = [SEGMENTS[int(i)] for i in DIGIT_SEGMENTS[digit]]

    def shade(x, y):
        u, v = x / width, y / height
        d = min(sd_capsule(u, v, *seg, 0.085) for seg in lit)
        if d < 0:
            return mix(WHITE, (220, 226, 240), v) + (1.0,)
        if d < 0.07:
            return FRAME_EDGE + (1.0,)
        return (0, 0, 0, 0)
    return shade


def hourglass_pieces():
    sand = (246, 200, 90)
    glass = (190, 225, 250)
    return [(lambda u, v: sd_polygon(u, v, [(0.28, 0.18), (0.72, 0.18), (0.52, 0.5), (0.72, 0.82),
                                            (0.28, 0.82), (0.48, 0.5)]), glass),
            (lambda u, v: sd_polygon(u, v, [(0.36, 0.3), (0.64, 0.3), (0.5, 0.48)]), sand),
            (lambda u, v: sd_polygon(u, v, [(0.5, 0.6), (0.68, 0.8), (0.32, 0.8)]), sand),
            (lambda u, v: min(sd_box(u, v, 0.5, 0.14, 0.3, 0.05, 0.02), sd_box(u, v, 0.5, 0.86, 0.3, 0.05, 0.02)), WOOD)]


def sticker(size, pieces):
    return size, size, render(size, size, sticker_shade(size, pieces), SAMPLES)


def digit(width, height, value):
    return width, height, render(width, height, digit_shade(width, height, value), SAMPLES)


PICTURES.update({
    **{PUBLIC + "active_crown" + str(step): (sticker, 96, crown_pieces(step)) for step in (1, 2, 3)},
    **{PUBLIC + "num_" + str(n): (digit, 42, 56, n) for n in range(10)},
    "Texture/UI/panel_start": (panel, 600, 660, 110),
    "Texture/UI/prize_badge": (booster_picture, 64, badge_shade, (250, 214, 110)),
    "Texture/UI/button_blue": (button, 360, 88, (70, 110, 200)),
    "Texture/UI/levels_soon": (sticker, 150, hourglass_pieces()),
})


# ---- tutorial overlay: cell borders, finger, arrow, highlight frame and ring, dialogs

HINT_GOLD = (255, 214, 72)
HINT_EDGE = (120, 70, 20)


def cell_border_shade(size, mask):
    """The border pieces around one grid corner, the picture centred on it. Quadrants: 1 upper left,
    2 upper right, 4 lower right, 8 lower left; a line runs between a highlighted quadrant and one that
    is not. Mask 15 is the whole cell, lit faintly."""
    half = size / 2.0
    width = size * 0.05

    def on(bit):
        return bool(mask & bit)

    segments = []
    if on(1) != on(2):
        segments.append((half, 0, half, half))
    if on(8) != on(4):
        segments.append((half, half, half, size))
    if on(1) != on(8):
        segments.append((0, half, half, half))
    if on(2) != on(4):
        segments.append((half, half, size, half))

    def shade(x, y):
        if mask == 15:
            return (255, 255, 255, 0.12)
        d = min((sd_capsule(x, y, ax, ay, bx, by, width) for ax, ay, bx, by in segments), default=1e9)
        if d < -width * 0.35:
            return HINT_GOLD + (1.0,)
        if d < 0:
            return HINT_EDGE + (1.0,)
        if d < width * 0.6:
            return HINT_GOLD + (0.35 * (1 - d / (width * 0.6)),)
        return (0, 0, 0, 0)
    return shade


def cell_border(mask, size=96):
    return size, size, render(size, size, cell_border_shade(size, mask), SAMPLES)


def finger_sd(u, v):
    """A hand pointing up with its index finger; the tip at (0.32, 0.04)."""
    index = sd_capsule(u, v, 0.32, 0.13, 0.32, 0.52, 0.09)
    palm = sd_box(u, v, 0.52, 0.7, 0.26, 0.2, 0.12)
    folded = min(sd_capsule(u, v, x, 0.5, x, 0.58, 0.08) for x in (0.5, 0.64, 0.76))
    thumb = sd_capsule(u, v, 0.24, 0.66, 0.16, 0.52, 0.07)
    return min(index, palm, folded, thumb)


def finger_shade(width, height):
    def shade(x, y):
        u, v = x / width, y / height
        d = finger_sd(u, v)
        if d < -0.025:
            return mix(WHITE, (214, 220, 236), v) + (1.0,)
        if d < 0.005:
            return FRAME_EDGE + (1.0,)
        if d < 0.03:
            return (0, 0, 0, 0.3 * (1 - (d - 0.005) / 0.025))
        return (0, 0, 0, 0)
    return shade


def arrow_sd(u, v):
    """Pointing left: a head at the left, a shaft to the right."""
    head = sd_polygon(u, v, [(0.04, 0.5), (0.46, 0.1), (0.46, 0.9)])
    shaft = sd_box(u, v, 0.7, 0.5, 0.26, 0.17, 0.06)
    return min(head, shaft)


def arrow_shade(width, height):
    def shade(x, y):
        u, v = x / width, y / height
        d = arrow_sd(u, v)
        if d < -0.04:
            return mix(mix(HINT_GOLD, WHITE, 0.35), ORANGE, v) + (1.0,)
        if d < 0:
            return HINT_EDGE + (1.0,)
        return (0, 0, 0, 0)
    return shade


def hint_frame_shade(width, height):
    """A rounded gold frame, open in the middle."""
    def shade(x, y):
        d = rounded_distance(x, y, width, height, 26)
        if d < 0 or d > 14:
            return (0, 0, 0, 0)
        if d < 3 or d > 11:
            return HINT_EDGE + (1.0,)
        return HINT_GOLD + (1.0,)
    return shade


def hint_ring_shade(size):
    def shade(x, y):
        r = math.hypot(x - size / 2, y - size / 2)
        d = size / 2 - r
        if d < 0 or d > 13:
            return (0, 0, 0, 0)
        if d < 3 or d > 10:
            return HINT_EDGE + (1.0,)
        return HINT_GOLD + (1.0,)
    return shade


PICTURES.update({
    **{"Texture/CellBorder/%d" % mask: (cell_border, mask) for mask in range(1, 16)},
    "Texture/UI/tutorial_finger": (backdrop, 110, 130, finger_shade),
    "Texture/UI/tutorial_arrow": (backdrop, 96, 72, arrow_shade),
    "Texture/UI/tutorial_rect": (backdrop, 240, 160, hint_frame_shade),
    "Texture/UI/tutorial_circle": (backdrop, 200, 200, lambda w, h: hint_ring_shade(w)),
    "Texture/UI/tutorial_dialog": (panel, 640, 170, 0),
    "Texture/UI/tutorial_dialog_button": (panel, 640, 260, 0),
})



# The stone's goal icon: a grey rock with a crack.
COLLECTABLES["stone"] = [(lambda u, v: sd_circle(u, v, 0.5, 0.52, 0.36), (150, 148, 140)),
                         (lambda u, v: sd_capsule(u, v, 0.4, 0.36, 0.52, 0.6, 0.03), (70, 70, 75))]
PICTURES.update({FEATURE + "stone": (collectable, "stone")})


# ---- slime and the colour-changing chip on the board, their goal icon and the slime's splash

DISCOLOR_COLOURS = {
    "red": (220, 50, 50), "green": (60, 180, 75), "blue": (50, 110, 220), "yellow": (240, 200, 40),
    "purple": (150, 70, 200), "orange": (245, 130, 35), "unknown": (150, 156, 170),
}


def lower_arc_sd(cx, cy, r, w):
    """The lower half of a ring, with flat ends."""
    return lambda u, v: max(abs(math.hypot(u - cx, v - cy) - r) - w, cy - v)


def discolor_pieces(colour):
    """A round chip carrying a white ring with two arrowheads going round its middle."""
    return [(lambda u, v: sd_circle(u, v, 0.5, 0.5, 0.42), colour),
            (arc_sd(0.5, 0.5, 0.22, 0.06), WHITE),
            (lower_arc_sd(0.5, 0.5, 0.22, 0.06), WHITE),
            (lambda u, v: sd_polygon(u, v, [(0.6, 0.5), (0.84, 0.5), (0.72, 0.34)]), WHITE),
            (lambda u, v: sd_polygon(u, v, [(0.16, 0.5), (0.4, 0.5), (0.28, 0.66)]), WHITE)]


def discolor(colour, size=72):
    return size, size, render(size, size, sticker_shade(size, discolor_pieces(colour)), SAMPLES)


def slime_splash_shade(size, _height):
    """Green drops flung out from a soft blob."""
    drops = [(0.5 + 0.34 * math.cos(a * math.pi / 3), 0.5 + 0.34 * math.sin(a * math.pi / 3)) for a in range(6)]

    def shade(x, y):
        u, v = x / size, y / size
        d = math.hypot(u - 0.5, v - 0.5)
        blob = max(0.0, 1 - d / 0.26) ** 0.6
        drop = max((max(0.0, 1 - math.hypot(u - a, v - b) / 0.07) for a, b in drops), default=0.0)
        alpha = max(blob * 0.7, drop)
        return mix(SLIME_GREEN, (230, 255, 200), drop * 0.4) + (alpha,)
    return shade


PICTURES.update({
    "Texture/Chips/slime": (collectable, "slime", 80),
    **{"Texture/Chips/discolor_" + name: (discolor, colour) for name, colour in DISCOLOR_COLOURS.items()},
    FEATURE + "discolor": (discolor, (150, 70, 200), 96),
    "Texture/Effects/slime_splash": (backdrop, 96, 96, slime_splash_shade),
})


def shop_mark(u, v):
    """A shopping bag: a square body under a handle loop."""
    body = 0.3 < u < 0.7 and 0.42 < v < 0.74
    handle = abs(math.hypot(u - 0.5, v - 0.42) - 0.11) < 0.035 and v < 0.42
    return body or handle


def house_mark(u, v):
    """A house: a roof triangle over a square with a door gap."""
    roof = v > 0.26 and v < 0.48 and abs(u - 0.5) < (v - 0.26) * 1.15
    walls = 0.33 < u < 0.67 and 0.48 <= v < 0.74 and not (0.45 < u < 0.55 and v > 0.6)
    return roof or walls


def items_mark(u, v):
    """A two by two grid of boxes."""
    return any(a < u < a + 0.16 and b < v < b + 0.16 for a in (0.31, 0.53) for b in (0.31, 0.53))


def home_sky_shade(width, height):
    """The home pages' backdrop: sky blue at the top fading to a soft green at the bottom, with faint
    round clouds."""
    top, bottom = (92, 170, 230), (120, 190, 130)
    clouds = [(0.2, 0.12, 0.1), (0.72, 0.2, 0.12), (0.45, 0.34, 0.08)]

    def shade(x, y):
        u, v = x / width, y / height
        c = mix(top, bottom, v)
        for cx, cy, r in clouds:
            d = math.hypot((u - cx) * width / height, v - cy)
            if d < r:
                c = mix(c, (255, 255, 255), 0.35 * (1 - d / r))
        return c + (1.0,)
    return shade


PICTURES.update({
    "Texture/UI/home_bg": (backdrop, 90, 160, home_sky_shade),
    "Texture/UI/tab_shop": (round_button, 110, ORANGE, shop_mark),
    "Texture/UI/tab_home": (round_button, 110, GREEN, house_mark),
    "Texture/UI/tab_items": (round_button, 110, SKY, items_mark),
})



# ---- shop cards, inventory tiles and the goods panels' rows

SHOP_BLUE = (70, 120, 196)
SHOP_PURPLE = (128, 84, 186)


def tinted_card_shade(width, height, colour):
    """A rounded card: dark rim, a light inner line, the body lit from above in the given colour."""
    light = mix(colour, (255, 255, 255), 0.3)
    dark = mix(colour, (0, 0, 0), 0.35)

    def shade(x, y):
        d = rounded_distance(x, y, width, height, min(28, height / 3))
        if d < 0:
            return (0, 0, 0, 0)
        if d < 4:
            return FRAME_EDGE + (1.0,)
        if d < 8:
            return mix(light, (255, 255, 255), 0.45) + (1.0,)
        return mix(light, dark, y / height) + (1.0,)
    return shade


def tinted_card(width, height, colour):
    return width, height, render(width, height, tinted_card_shade(width, height, colour), SAMPLES)


PICTURES.update({
    "Texture/UI/shop_title": (panel, 640, 100, 0),
    "Texture/UI/shop_card": (tinted_card, 640, 150, SHOP_BLUE),
    "Texture/UI/shop_pack": (tinted_card, 640, 320, SHOP_PURPLE),
    "Texture/UI/shop_flag": (button, 380, 64, ORANGE),
    "Texture/UI/discount_tag": (button, 110, 44, RED),
    "Texture/UI/inventory_bg": (backdrop, 660, 860, inset_shade),
    "Texture/UI/inventory_tile": (tinted_card, 200, 230, SHOP_BLUE),
    "Texture/UI/get_more_row": (tinted_card, 540, 120, SHOP_BLUE),
})


# ---- settings panels: a blue pill, the language rows and their check boxes
def check_mark(u, v):
    return min(sd_capsule(u, v, 0.3, 0.52, 0.45, 0.67, 0.07), sd_capsule(u, v, 0.45, 0.67, 0.72, 0.36, 0.07)) < 0


def no_mark(_u, _v):
    return False


def row_shade(width, height):
    return sunk_shade(width, height, light=0.9, top=0.25, bottom=0.0, fade=1.5, alpha=1.0)


PICTURES.update({
    "Texture/UI/button_sky": (button, 260, 96, SKY),
    "Texture/UI/lang_row": (backdrop, 420, 96, row_shade),
    "Texture/UI/check_on": (round_button, 64, GREEN, check_mark),
    "Texture/UI/check_off": (round_button, 64, MUTED, no_mark),
})


# ---- home chests: a closed chest with its lock (the level chest) or star (the star chest), and the
# same chest open with the lid thrown back over a heap of gold
WOOD = (168, 104, 52)
CHEST_PURPLE = (128, 84, 186)


def chest_pieces(colour, opened, badge):
    lid = mix(colour, (255, 255, 255), 0.15)
    inside = mix(colour, (0, 0, 0), 0.45)
    pieces = []
    if opened:
        pieces += [(lambda u, v: sd_box(u, v, 0.5, 0.24, 0.4, 0.12, 0.07), inside),
                   (lambda u, v: sd_box(u, v, 0.5, 0.24, 0.42, 0.025), GOLD),
                   (lambda u, v: sd_circle(u, v, 0.5, 0.5, 0.27), GOLD),
                   (lambda u, v: sd_circle(u, v, 0.36, 0.47, 0.09), mix(GOLD, (255, 255, 255), 0.3)),
                   (lambda u, v: sd_polygon(u, v, star_points(0.58, 0.36, 0.11, 0.045)), WHITE)]
    else:
        pieces += [(lambda u, v: sd_box(u, v, 0.5, 0.38, 0.42, 0.14, 0.1), lid)]
    pieces += [(lambda u, v: sd_box(u, v, 0.5, 0.7, 0.4, 0.2, 0.04), colour),
               (lambda u, v: sd_box(u, v, 0.5, 0.53, 0.42, 0.03), GOLD),
               (lambda u, v: sd_box(u, v, 0.22, 0.7, 0.035, 0.2), GOLD),
               (lambda u, v: sd_box(u, v, 0.78, 0.7, 0.035, 0.2), GOLD)]
    if not opened:
        pieces += [(lambda u, v: sd_box(u, v, 0.22, 0.38, 0.035, 0.14), GOLD),
                   (lambda u, v: sd_box(u, v, 0.78, 0.38, 0.035, 0.14), GOLD)]
    if badge == "lock":
        pieces += [(lambda u, v: sd_box(u, v, 0.5, 0.6, 0.08, 0.1, 0.02), GOLD),
                   (lambda u, v: sd_circle(u, v, 0.5, 0.6, 0.025), FRAME_EDGE)]
    else:
        pieces += [(lambda u, v: sd_polygon(u, v, star_points(0.5, 0.68, 0.13, 0.055)), GOLD)]
    return pieces


def chest(colour, opened, badge, size=128):
    return size, size, render(size, size, sticker_shade(size, chest_pieces(colour, opened, badge)), SAMPLES)


PICTURES.update({
    "Texture/UI/chest_level": (chest, WOOD, False, "lock"),
    "Texture/UI/chest_level_open": (chest, WOOD, True, "lock"),
    "Texture/UI/chest_star": (chest, CHEST_PURPLE, False, "star"),
    "Texture/UI/chest_star_open": (chest, CHEST_PURPLE, True, "star"),
})


# ---- home buttons of the store offers: a percent sign for the first sale, a gift for the purchase reward
def percent_mark(u, v):
    return (sd_capsule(u, v, 0.66, 0.3, 0.34, 0.7, 0.05) < 0 or abs(sd_circle(u, v, 0.37, 0.35, 0.07)) < 0.035 or
            abs(sd_circle(u, v, 0.63, 0.65, 0.07)) < 0.035)


def gift_mark(u, v):
    if abs(u - 0.5) < 0.035 and 0.33 < v < 0.78:
        return False
    box = sd_box(u, v, 0.5, 0.6, 0.22, 0.17, 0.02) < 0 or sd_box(u, v, 0.5, 0.39, 0.27, 0.06, 0.02) < 0
    bow = abs(sd_circle(u, v, 0.43, 0.27, 0.06)) < 0.025 or abs(sd_circle(u, v, 0.57, 0.27, 0.06)) < 0.025
    return box or bow


PICTURES.update({
    "Texture/UI/home_first_sale": (round_button, 120, RED, percent_mark),
    "Texture/UI/home_purchase_reward": (round_button, 120, SHOP_PURPLE, gift_mark),
})


# ---- daily target: the kinds' icons (one, two or three pieces on a sticker), the widget's slot and bar
DISCO_DOTS = ((0.38, 0.42, RED), (0.6, 0.38, GOLD), (0.64, 0.6, GREEN), (0.42, 0.64, (70, 140, 230)),
              (0.51, 0.51, (190, 90, 210)))
PIECES["disco"] = [(lambda u, v: sd_circle(u, v, 0.5, 0.52, 0.32), (60, 52, 88))] + [
    (lambda u, v, cx=cx, cy=cy: sd_circle(u, v, cx, cy, 0.075), colour) for cx, cy, colour in DISCO_DOTS]


def placed(pieces, cx, cy, s):
    """A piece list drawn about (cx, cy) at scale s instead of filling the picture."""
    return [(lambda u, v, sd=sd: sd(0.5 + (u - cx) / s, 0.5 + (v - cy) / s) * s, colour) for sd, colour in pieces]


def pair(first, second):
    return placed(PIECES[first], 0.33, 0.4, 0.62) + placed(PIECES[second], 0.67, 0.6, 0.62)


DAILY_KINDS = {
    "rocket": PIECES["rocket"],
    "bomb": PIECES["bomb"],
    "discobomb": PIECES["disco"],
    "rocket_rocket": pair("rocket", "rocket"),
    "rocket_bomb": pair("rocket", "bomb"),
    "bomb_bomb": pair("bomb", "bomb"),
    "discobomb_discobomb": pair("disco", "disco"),
    "discobomb_rocket": pair("disco", "rocket"),
    "discobomb_bomb": pair("disco", "bomb"),
    "three_star": (placed(PIECES["star"], 0.22, 0.6, 0.46) + placed(PIECES["star"], 0.78, 0.6, 0.46) +
                   placed(PIECES["star"], 0.5, 0.42, 0.56)),
}


def kind_icon(pieces, size=128):
    return size, size, render(size, size, sticker_shade(size, pieces), SAMPLES)


PICTURES.update({"Texture/dailyTargetIcon/" + kind: (kind_icon, pieces) for kind, pieces in DAILY_KINDS.items()})
PICTURES.update({
    "Texture/UI/daily_target_slot": (tinted_card, 130, 150, SKY),
    "Texture/UI/daily_bar_slot": (bar, 140, 36, CELL_FILL, True),
    "Texture/UI/daily_bar_fill": (bar, 140, 36, BAR_GREEN, False),
})


# ---- star race: the trophy of the home widget, the ranking rows, the medals and the two flags

SILVER = (196, 204, 218)
BRONZE = (204, 128, 70)
ROW_FILL = (236, 232, 214)


def trophy_shade(size):
    """A gold cup on a stem and foot, handles either side, a white star on the bowl."""
    rim = mix(GOLD, (0, 0, 0), 0.45)
    body_pts = [(0.26, 0.18), (0.74, 0.18), (0.68, 0.46), (0.56, 0.56), (0.44, 0.56), (0.32, 0.46)]
    mark = star_points(0.5, 0.34, 0.11, 0.045)

    def sd(u, v):
        bowl = sd_polygon(u, v, body_pts)
        handles = min(abs(sd_circle(u, v, 0.24, 0.3, 0.09)) - 0.025, abs(sd_circle(u, v, 0.76, 0.3, 0.09)) - 0.025)
        stem = sd_box(u, v, 0.5, 0.64, 0.05, 0.09)
        foot = sd_box(u, v, 0.5, 0.78, 0.18, 0.05, 0.03)
        return min(bowl, handles, stem, foot)

    def shade(x, y):
        u, v = x / size, y / size
        d = sd(u, v)
        if d > 0:
            return (0, 0, 0, 0)
        if d > -0.025:
            return rim + (1.0,)
        if in_polygon(u, v, mark):
            return (255, 255, 240, 1.0)
        return mix(mix(GOLD, (255, 255, 255), 0.35), GOLD, v) + (1.0,)
    return shade


def medal_shade(size, colour, number):
    """A round medal on a short ribbon, with its rank as pips."""
    rim = mix(colour, (0, 0, 0), 0.4)
    light = mix(colour, (255, 255, 255), 0.4)
    pips = {1: [(0.5, 0.6)], 2: [(0.42, 0.6), (0.58, 0.6)], 3: [(0.36, 0.6), (0.5, 0.6), (0.64, 0.6)]}[number]

    def shade(x, y):
        u, v = x / size, y / size
        ribbon = in_polygon(u, v, [(0.3, 0.04), (0.44, 0.04), (0.56, 0.36), (0.42, 0.36)]) or \
            in_polygon(u, v, [(0.56, 0.04), (0.7, 0.04), (0.58, 0.36), (0.44, 0.36)])
        d = sd_circle(u, v, 0.5, 0.6, 0.34)
        if d > 0:
            return (RED + (1.0,)) if ribbon else (0, 0, 0, 0)
        if d > -0.05:
            return rim + (1.0,)
        if any(sd_circle(u, v, cx, cy, 0.055) < 0 for cx, cy in pips):
            return (255, 255, 255, 1.0)
        return mix(light, colour, v) + (1.0,)
    return shade


def selected_frame_shade(width, height):
    """A gold outline round a row, clear inside."""
    def shade(x, y):
        d = rounded_distance(x, y, width, height, min(28, height / 3))
        if d < 0 or d >= 7:
            return (0, 0, 0, 0)
        return GOLD + (1.0,)
    return shade


def flag_cn_shade(width, height):
    """Red with a large yellow star and four small ones at the top left."""
    yellow = (255, 222, 0)
    big = star_points(0.17 * width, 0.28 * height, 0.16 * height, 0.065 * height)
    small = [star_points(cx * width, cy * height, 0.055 * height, 0.022 * height)
             for cx, cy in ((0.33, 0.1), (0.4, 0.2), (0.4, 0.34), (0.33, 0.44))]

    def shade(x, y):
        if in_polygon(x, y, big) or any(in_polygon(x, y, s) for s in small):
            return yellow + (1.0,)
        return (222, 41, 16, 1.0)
    return shade


def flag_us_shade(width, height):
    """Red and white stripes with a blue corner of white dots."""
    def shade(x, y):
        if x < width * 0.42 and y < height * 7 / 13:
            cx, cy = width * 0.42 / 6, height * 7 / 13 / 5
            fx, fy = (x / cx) % 1.0, (y / cy) % 1.0
            if math.hypot(fx - 0.5, fy - 0.5) < 0.22:
                return (255, 255, 255, 1.0)
            return (40, 60, 130, 1.0)
        return ((190, 30, 45) if int(y / height * 13) % 2 == 0 else (255, 255, 255)) + (1.0,)
    return shade


def race_unit(shade, size, *args):
    return size, size, render(size, size, shade(size, *args), SAMPLES)


PICTURES.update({
    "Texture/UI/race_trophy": (race_unit, trophy_shade, 128),
    "Texture/UI/race_medal1": (race_unit, medal_shade, 80, GOLD, 1),
    "Texture/UI/race_medal2": (race_unit, medal_shade, 80, SILVER, 2),
    "Texture/UI/race_medal3": (race_unit, medal_shade, 80, BRONZE, 3),
    "Texture/UI/race_row": (tinted_card, 540, 96, ROW_FILL),
    "Texture/UI/race_row_selected": (backdrop, 540, 96, selected_frame_shade),
    "Texture/UI/race_silk": (button, 150, 40, RED),
    "Texture/UI/race_clock": (button, 300, 60, SKY),
    "Texture/countryFlag/CN": (backdrop, 90, 60, flag_cn_shade),
    "Texture/countryFlag/US": (backdrop, 90, 60, flag_us_shade),
})


# ---- lucky wheel: the disc of eight coloured cells, its pointer, the spin button and the home icon
from paint import render_unit  # noqa: E402


WHEEL_CELLS = [(236, 84, 80), (250, 196, 64), (84, 176, 96), (70, 150, 226),
               (236, 136, 44), (156, 96, 206), (60, 190, 190), (232, 104, 170)]
WHEEL_RIM = (120, 64, 40)


def wheel_disc_shade(u, v, cells=8):
    """Eight (or six) cells, cell 0 at the top and the others clockwise; a gold rim with bulbs,
    thin white spokes and a hub."""
    step = 360.0 / cells
    dx, dy = u - 0.5, v - 0.5
    r = math.hypot(dx, dy)
    if r > 0.5:
        return (0, 0, 0, 0)
    if r > 0.47:
        return WHEEL_RIM + (1.0,)
    # Angle from the top, clockwise on screen (y grows downwards).
    a = math.degrees(math.atan2(dx, -dy)) % 360
    if r > 0.42:
        t = a % (step / 2)
        lit = min(t, step / 2 - t) * math.pi / 180 * r < 0.018
        return (WHITE if lit else GOLD) + (1.0,)
    if r < 0.07:
        return (mix(GOLD, WHITE, 0.4) if r < 0.05 else WHEEL_RIM) + (1.0,)
    t = (a - step / 2) % step
    edge = min(t, step - t) * math.pi / 180 * r
    if edge < 0.006:
        return WHITE + (1.0,)
    cell = int(((a + step / 2) % 360) // step)
    colour = WHEEL_CELLS[cell]
    # A little lighter towards the rim, so the cells read as raised.
    return mix(colour, (255, 255, 255), 0.25 * max(0.0, (r - 0.2) / 0.22)) + (1.0,)


def wheel_disc(size):
    return size, size, render_unit(size, wheel_disc_shade, SAMPLES)


def wheel_disc6(size):
    return size, size, render_unit(size, lambda u, v: wheel_disc_shade(u, v, 6), SAMPLES)


def wheel_pointer_shade(width, height):
    """A red arrowhead pointing down at the top cell, with a gold rim."""
    outer = [(0.08, 0.05), (0.92, 0.05), (0.5, 0.95)]
    inner = [(0.2, 0.13), (0.8, 0.13), (0.5, 0.8)]

    def shade(x, y):
        u, v = x / width, y / height
        if sd_polygon(u, v, outer) > 0:
            return (0, 0, 0, 0)
        if sd_polygon(u, v, inner) > 0:
            return GOLD + (1.0,)
        return mix(mix(RED, WHITE, 0.25), RED, v) + (1.0,)
    return shade


def video_mark(u, v):
    frame = max(sd_box(u, v, 0.5, 0.5, 0.3, 0.24), -sd_box(u, v, 0.5, 0.5, 0.24, 0.18))
    return frame < 0 or sd_polygon(u, v, [(0.44, 0.4), (0.6, 0.5), (0.44, 0.6)]) < 0


PICTURES.update({
    "Texture/UI/wheel_disc": (wheel_disc, 500),
    "Texture/UI/wheel_disc6": (wheel_disc6, 500),
    "Texture/UI/wheel_icon": (wheel_disc, 110),
    "Texture/UI/wheel_pointer": (backdrop, 70, 90, wheel_pointer_shade),
    "Texture/UI/wheel_spin": (button, 300, 110, GREEN),
    "Texture/UI/video_mark": (round_button, 60, SKY, video_mark),
})


# ---- login calendar: the frame, the day cells, the gifts, the claimed veil and the home widget;
# win-streak crown panel: its upright bar and the marker

CAL_GIFT = (226, 74, 96)
CAL_RIBBON = (250, 210, 80)


def gift_pieces(box, ribbon, lid_up=0.0):
    """A wrapped box with a bow; `lid_up` lifts the lid a little for the bigger gift."""
    return [(lambda u, v: sd_box(u, v, 0.5, 0.66, 0.34, 0.24, 0.03), box),
            (lambda u, v: sd_box(u, v, 0.5, 0.38 - lid_up, 0.4, 0.09, 0.03), mix(box, (255, 255, 255), 0.15)),
            (lambda u, v: sd_box(u, v, 0.5, 0.6 - lid_up / 2, 0.07, 0.32), ribbon),
            (lambda u, v: min(sd_circle(u, v, 0.38, 0.22 - lid_up, 0.1), sd_circle(u, v, 0.62, 0.22 - lid_up, 0.1)), ribbon)]


def claimed_shade(width, height):
    """A dark rounded veil over a day already claimed."""
    def shade(x, y):
        d = rounded_distance(x, y, width, height, 24)
        return (0, 0, 0, 0) if d < 0 else (20, 24, 40, 0.55)
    return shade


def upright_bar_shade(width, height, colour, slot):
    """A rounded bar standing upright: sunk for the slot, glossy on its left for the fill."""
    def shade(x, y):
        d = rounded_distance(x, y, width, height, width / 2)
        if d < 0:
            return (0, 0, 0, 0)
        if d < 3:
            return FRAME_EDGE + (1.0,)
        t = x / width
        if slot:
            return mix(mix(colour, (0, 0, 0), 0.45), colour, min(1.0, t * 1.6)) + (1.0,)
        body = mix(mix(colour, (255, 255, 255), 0.35), mix(colour, (0, 0, 0), 0.2), t)
        return body + (1.0,)
    return shade


def upright_bar(width, height, colour, slot):
    return width, height, render(width, height, upright_bar_shade(width, height, colour, slot), SAMPLES)


def calendar_pieces():
    """A wall calendar: a white sheet, a red header with two rings and a grid of day dots."""
    pieces = [(lambda u, v: sd_box(u, v, 0.5, 0.56, 0.36, 0.32, 0.05), WHITE),
              (lambda u, v: sd_box(u, v, 0.5, 0.32, 0.36, 0.09, 0.04), RED)]
    for x in (0.34, 0.66):
        pieces.append((lambda u, v, x=x: sd_box(u, v, x, 0.22, 0.035, 0.08, 0.02), MUTED))
    for i in range(3):
        for j in range(2):
            pieces.append((lambda u, v, a=0.32 + i * 0.18, b=0.56 + j * 0.16: sd_circle(u, v, a, b, 0.05),
                           GREEN if (i, j) == (0, 0) else SKY))
    return pieces


PICTURES.update({
    "Texture/UI/panel_calendar": (panel, 640, 980, 110),
    "Texture/UI/calendar_cell": (tinted_card, 176, 200, SHOP_BLUE),
    "Texture/UI/calendar_cell_big": (tinted_card, 552, 170, (186, 120, 40)),
    "Texture/UI/calendar_gift": (sticker, 96, gift_pieces(CAL_GIFT, CAL_RIBBON)),
    "Texture/UI/calendar_gift_big": (sticker, 120, gift_pieces((140, 80, 200), CAL_RIBBON, 0.04)),
    "Texture/UI/calendar_claimed": (backdrop, 176, 200, claimed_shade),
    "Texture/UI/widget_calendar": (sticker, 120, calendar_pieces()),
    "Texture/UI/widget_badge": (round_button, 40, RED, no_mark),
    "Texture/UI/crown_bar_slot": (upright_bar, 56, 410, CELL_FILL, True),
    "Texture/UI/crown_bar_fill": (upright_bar, 40, 400, CROWN_GOLD, False),
    "Texture/UI/crown_marker": (star_mark, 76, GOLD),
})


# ---- the cloud transition: a bank of puffs that slides over the screen from each side

CLOUD_WHITE = (246, 248, 255)


def cloud_bank_pieces():
    """Puffs round a filled middle, so two banks side by side hide the screen."""
    puffs = [(0.5, 0.5, 0.36), (0.22, 0.2, 0.2), (0.6, 0.14, 0.2), (0.86, 0.32, 0.16), (0.16, 0.55, 0.18),
             (0.84, 0.64, 0.18), (0.3, 0.84, 0.18), (0.66, 0.86, 0.16), (0.42, 0.34, 0.22)]
    return [(lambda u, v: min(sd_circle(u, v, *p) for p in puffs), CLOUD_WHITE)]


# ---- the level's mascot: a round puppy, body and head apart so its animations can move them

PUP_FUR = (222, 160, 92)
PUP_EAR = (140, 88, 56)
PUP_CREAM = (252, 236, 206)
PUP_INK = (52, 36, 34)
PUP_CHEEK = (246, 140, 140)


def ellipse(u, v, cx, cy, rx, ry):
    """Roughly the signed distance to an ellipse (exact for a circle)."""
    return sd_circle((u - cx) / rx, (v - cy) / ry, 0, 0, 1) * min(rx, ry)


def mascot_body_pieces():
    """A sitting round body: tail, body, cream belly and two front paws."""
    return [(lambda u, v: sd_capsule(u, v, 0.78, 0.62, 0.9, 0.42, 0.06), PUP_FUR),
            (lambda u, v: ellipse(u, v, 0.5, 0.6, 0.34, 0.32), PUP_FUR),
            (lambda u, v: ellipse(u, v, 0.5, 0.66, 0.2, 0.22), PUP_CREAM),
            (lambda u, v: ellipse(u, v, 0.36, 0.88, 0.11, 0.07), PUP_CREAM),
            (lambda u, v: ellipse(u, v, 0.64, 0.88, 0.11, 0.07), PUP_CREAM)]


def mascot_head_pieces():
    """Floppy ears behind a round head, a cream muzzle, a nose, shining eyes and pink cheeks."""
    pieces = [(lambda u, v: ellipse(u, v, 0.16, 0.48, 0.11, 0.24), PUP_EAR),
              (lambda u, v: ellipse(u, v, 0.84, 0.48, 0.11, 0.24), PUP_EAR),
              (lambda u, v: ellipse(u, v, 0.5, 0.5, 0.38, 0.36), PUP_FUR),
              (lambda u, v: ellipse(u, v, 0.5, 0.66, 0.18, 0.13), PUP_CREAM),
              (lambda u, v: ellipse(u, v, 0.5, 0.6, 0.07, 0.05), PUP_INK),
              (lambda u, v: ellipse(u, v, 0.26, 0.64, 0.06, 0.04), PUP_CHEEK),
              (lambda u, v: ellipse(u, v, 0.74, 0.64, 0.06, 0.04), PUP_CHEEK)]
    for x in (0.35, 0.65):
        pieces.append((lambda u, v, x=x: ellipse(u, v, x, 0.45, 0.065, 0.08), PUP_INK))
        pieces.append((lambda u, v, x=x: sd_circle(u, v, x + 0.02, 0.42, 0.025), WHITE))
    return pieces


PICTURES.update({
    "Texture/UI/mascot_body": (sticker, 128, mascot_body_pieces()),
    "Texture/UI/mascot_head": (sticker, 128, mascot_head_pieces()),
    "Texture/UI/transition_cloud": (sticker, 192, cloud_bank_pieces()),
})


if __name__ == "__main__":
    draw_all(PICTURES)
