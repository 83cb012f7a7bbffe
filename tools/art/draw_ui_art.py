#!/usr/bin/env python3
"""Draws the UI's pictures (panel frame, buttons, star marks, the level background) as PNGs, in the
board art's palette. Standard library only:  python3 tools/art/draw_ui_art.py [CONTENT_DIR]
Writes CONTENT_DIR/Export/Texture/UI/*.png. The output depends on nothing but these files.
"""

import math
import os
import sys

from draw_board_art import FRAME_BODY, FRAME_EDGE, FRAME_LIGHT, CELL_FILL, mix, star, write_png

SAMPLES = 2
PANEL_FILL = (56, 66, 96)
PANEL_TOP = (74, 86, 124)
TITLE_BAND = (92, 108, 156)
GREEN = (70, 176, 90)
ORANGE = (236, 136, 44)
GOLD = (250, 206, 60)
GREY_STAR = (70, 78, 100)


def render_rect(width, height, shade):
    """shade(x, y) in pixels from the top-left -> (r, g, b, a in 0..1); supersampled."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = shade(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3] / (SAMPLES * SAMPLES)
            if alpha <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(c / acc[3])) for c in acc[:3]) + (int(round(alpha * 255)),))
        rows.append(row)
    return rows


def rounded_distance(x, y, width, height, radius):
    """Distance inside a rounded rectangle's edge (positive inside)."""
    qx = abs(x - width / 2) - (width / 2 - radius)
    qy = abs(y - height / 2) - (height / 2 - radius)
    outside = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0)
    return radius - outside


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


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content")
    ui = os.path.join(content, "Export", "Texture", "UI")

    def out(name, width, height, shade):
        write_png(os.path.join(ui, name + ".png"), width, height, render_rect(width, height, shade))

    out("panel", 600, 520, panel_shade(600, 520, 110))
    out("panel_small", 560, 360, panel_shade(560, 360, 90))
    out("banner", 600, 160, panel_shade(600, 160, 0))
    out("tip", 520, 100, panel_shade(520, 100, 0))
    out("button_green", 260, 96, button_shade(260, 96, GREEN))
    out("button_orange", 260, 96, button_shade(260, 96, ORANGE))
    out("star_on", 96, 96, star_shade(96, GOLD))
    out("star_off", 96, 96, star_shade(96, GREY_STAR))
    out("level_bg", 90, 160, background_shade(90, 160))


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    main()
