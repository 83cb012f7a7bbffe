"""Drawing helpers shared by the art scripts: a PNG writer, a supersampling renderer and a few shapes.

Standard library only. A shade function maps a point to (r, g, b, a) with r, g, b in 0..255 and a in
0..1; the renderer averages it over SAMPLES x SAMPLES points per pixel.
"""

import math
import os
import struct
import sys
import zlib


def png_bytes(width, height, pixels):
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
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(
        b"IEND", b"")


def write_png(path, width, height, pixels):
    """Writes the picture unless the file already holds it; through a temporary file, so a reader never
    sees half a picture."""
    data = png_bytes(width, height, pixels)
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    part = "%s.%d.part" % (path, os.getpid())
    with open(part, "wb") as f:
        f.write(data)
    os.replace(part, path)


def render(width, height, shade, samples):
    """shade(x, y) with x, y in pixels from the top-left; supersampled per pixel."""
    rows = []
    n = samples * samples
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    r, g, b, a = shade(px + (sx + 0.5) / samples, py + (sy + 0.5) / samples)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3] / n
            if alpha <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(c / acc[3])) for c in acc[:3]) + (int(round(alpha * 255)),))
        rows.append(row)
    return rows


def render_unit(size, shade, samples):
    """A square picture with shade(x, y) in 0..1 from the top-left."""
    return render(size, size, lambda x, y: shade(x / size, y / size), samples)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def rounded_distance(x, y, width, height, radius):
    """Distance inside a rounded rectangle's edge (positive inside)."""
    qx = abs(x - width / 2) - (width / 2 - radius)
    qy = abs(y - height / 2) - (height / 2 - radius)
    outside = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0)
    return radius - outside


def star(x, y):
    """A five-pointed star in 0..1: radius between inner and outer by angle."""
    dx, dy = x - 0.5, 0.5 - y
    r = math.hypot(dx, dy)
    a = math.atan2(dy, dx) - math.pi / 2
    sector = (a % (2 * math.pi / 5)) / (2 * math.pi / 5)
    edge = 0.12 + (0.3 - 0.12) * abs(1 - 2 * sector)
    return r < edge


def segment_distance(x, y, ax, ay, bx, by):
    """Distance from (x, y) to the segment a-b."""
    vx, vy = bx - ax, by - ay
    t = ((x - ax) * vx + (y - ay) * vy) / max(1e-9, vx * vx + vy * vy)
    t = max(0.0, min(1.0, t))
    return math.hypot(x - ax - vx * t, y - ay - vy * t)


def in_polygon(x, y, points):
    """Even-odd rule."""
    inside = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def draw_all(pictures):
    """pictures: sprite path below Export -> (family, its arguments...); a family returns (width,
    height, pixels). Writes into the content folder given on the command line (default: the repository's)."""
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content")
    for name, (family, *args) in pictures.items():
        width, height, pixels = family(*args)
        write_png(os.path.join(content, "Export", name + ".png"), width, height, pixels)


# ---- signed distances in picture units (negative inside), for shapes built from pieces

def sd_circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def sd_box(x, y, cx, cy, hw, hh, round_=0.0):
    qx = abs(x - cx) - (hw - round_)
    qy = abs(y - cy) - (hh - round_)
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - round_


def sd_capsule(x, y, ax, ay, bx, by, r):
    return segment_distance(x, y, ax, ay, bx, by) - r


def sd_polygon(x, y, points):
    d = min(segment_distance(x, y, *points[i - 1], *points[i]) for i in range(len(points)))
    return -d if in_polygon(x, y, points) else d


def star_points(cx, cy, outer, inner, n=5):
    pts = []
    for i in range(2 * n):
        a = -math.pi / 2 + i * math.pi / n
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts
