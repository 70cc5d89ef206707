#!/usr/bin/env python3
"""Draws the game's UI pictures as PNG files in assets/Icon/.

Usage: python3 tools/generate_icons.py [output_dir]

The shop's ghost skins (a large preview "<name>1" and a row icon "<name>2" each) and maps,
and the UI basics: buttons, panel, coin, joystick, crosshair, found and miss marks, arrows,
lock, advertisement and close icons, the hide tip bubble. Shapes are drawn from signed
distance functions with one pixel of anti-aliasing; only the standard library is used (the
PNG files are written with zlib and struct), and every run gives the same bytes.
"""

import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import palette as P  # noqa: E402

# ---------------------------------------------------------------- canvas


def rgba(c, alpha=1.0):
    if isinstance(c, str):
        h = c.lstrip("#")
        v = [int(h[i:i + 2], 16) / 255.0 for i in range(0, len(h), 2)]
        if len(v) == 3:
            v.append(1.0)
        v[3] *= alpha
        return tuple(v)
    r = tuple(c) + (1.0,) * (4 - len(c))
    return (r[0], r[1], r[2], r[3] * alpha)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


class Canvas:
    def __init__(self, w, h, background=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(background) for _ in range(w * h)]

    def fill(self, sdf, bbox, color, soft=1.0):
        """Paints where sdf(x, y) < 0; color is a colour or a function (x, y) -> colour."""
        x0, y0, x1, y1 = bbox
        x0, y0 = max(0, int(x0) - 2), max(0, int(y0) - 2)
        x1, y1 = min(self.w, int(x1) + 3), min(self.h, int(y1) + 3)
        fixed = None if callable(color) else rgba(color)
        for y in range(y0, y1):
            py = y + 0.5
            row = y * self.w
            for x in range(x0, x1):
                px = x + 0.5
                cover = 0.5 - sdf(px, py) / soft
                if cover <= 0.0:
                    continue
                c = fixed if fixed is not None else rgba(color(px, py))
                a = c[3] * min(cover, 1.0)
                d = self.px[row + x]
                out_a = a + d[3] * (1 - a)
                if out_a <= 0:
                    continue
                for i in range(3):
                    d[i] = (c[i] * a + d[i] * d[3] * (1 - a)) / out_a
                d[3] = out_a

    def save(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                for v in self.px[y * self.w + x]:
                    raw.append(max(0, min(255, int(round(v * 255)))))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        png += chunk(b"IEND", b"")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png)


# ---------------------------------------------------------------- shapes (sdf, bbox)


def circle(cx, cy, r):
    return (lambda x, y: math.hypot(x - cx, y - cy) - r), (cx - r, cy - r, cx + r, cy + r)


def ellipse(cx, cy, rx, ry):
    k = min(rx, ry)

    def sdf(x, y):
        dx, dy = (x - cx) / rx, (y - cy) / ry
        return (math.hypot(dx, dy) - 1.0) * k

    return sdf, (cx - rx, cy - ry, cx + rx, cy + ry)


def rrect(x0, y0, x1, y1, r):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2

    def sdf(x, y):
        qx, qy = abs(x - cx) - hx + r, abs(y - cy) - hy + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r

    return sdf, (x0, y0, x1, y1)


def segment(ax, ay, bx, by, r):
    def sdf(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r

    return sdf, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r)


def polygon(points):
    n = len(points)

    def sdf(x, y):
        d = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            vx, vy, wx, wy = bx - ax, by - ay, x - ax, y - ay
            t = max(0.0, min(1.0, (wx * vx + wy * vy) / (vx * vx + vy * vy or 1e-9)))
            d = min(d, math.hypot(wx - vx * t, wy - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / (vy or 1e-9):
                inside = not inside
        return -d if inside else d

    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return sdf, (min(xs), min(ys), max(xs), max(ys))


def ring(cx, cy, r, width):
    def sdf(x, y):
        return abs(math.hypot(x - cx, y - cy) - r) - width / 2

    m = r + width
    return sdf, (cx - m, cy - m, cx + m, cy + m)


def union(*shapes):
    def sdf(x, y):
        return min(s[0](x, y) for s in shapes)

    boxes = [s[1] for s in shapes]
    return sdf, (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes),
                 max(b[3] for b in boxes))


def clipped(shape, frame):
    """The part of shape inside frame."""
    return (lambda x, y: max(shape[0](x, y), frame[0](x, y))), shape[1]


def star(cx, cy, outer, inner, points=5, start=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(start + 180.0 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def moved(shape, dx, dy):
    sdf, (x0, y0, x1, y1) = shape
    return (lambda x, y: sdf(x - dx, y - dy)), (x0 + dx, y0 + dy, x1 + dx, y1 + dy)


def paint(c, shape, color, shadow=None, soft=1.0):
    if shadow is not None:
        c.fill(*moved(shape, shadow[0], shadow[1]), rgba(shadow[2], shadow[3]), soft=soft * 3)
    c.fill(*shape, color, soft=soft)


def vertical(top, bottom, y0, y1):
    t, b = rgba(top), rgba(bottom)
    return lambda x, y: mix(t, b, max(0.0, min(1.0, (y - y0) / (y1 - y0))))


def radial(inner, outer, cx, cy, r):
    i, o = rgba(inner), rgba(outer)
    return lambda x, y: mix(i, o, max(0.0, min(1.0, math.hypot(x - cx, y - cy) / r)))


# ---------------------------------------------------------------- ghosts (drawn in a unit box)


def draw_ghost(c, skin, ox, oy, s):
    """One ghost skin in the square (ox, oy) - (ox + s, oy + s)."""
    def X(v):
        return ox + v * s

    def Y(v):
        return oy + v * s

    shadow = (0, s * 0.02, "#000000", 0.25)
    if skin == "Sheet":
        hem = [circle(X(0.3 + 0.1 * i), Y(0.82), s * 0.06) for i in range(5)]
        body = union(circle(X(0.5), Y(0.42), s * 0.27), rrect(X(0.23), Y(0.42), X(0.77), Y(0.84),
                                                               s * 0.02), *hem)
        paint(c, body, vertical("#FFFFFF", "#DAD6E6", Y(0.15), Y(0.9)), shadow)
        for side in (-1, 1):
            paint(c, segment(X(0.5 + side * 0.26), Y(0.5), X(0.5 + side * 0.36), Y(0.4), s * 0.055),
                  "#F2F0F7")
            c.fill(*ellipse(X(0.5 + side * 0.1), Y(0.4), s * 0.045, s * 0.07), P.BLACK)
            c.fill(*circle(X(0.5 + side * 0.1 - 0.012), Y(0.375), s * 0.015), "#FFFFFF")
            c.fill(*ellipse(X(0.5 + side * 0.19), Y(0.5), s * 0.045, s * 0.025), rgba(P.PINK, 0.8))
        c.fill(*ellipse(X(0.5), Y(0.53), s * 0.04, s * 0.05), P.DARK)
    elif skin == "Siren":
        body = polygon([(X(0.42), Y(0.42)), (X(0.58), Y(0.42)), (X(0.62), Y(0.68)),
                        (X(0.56), Y(0.92)), (X(0.44), Y(0.92)), (X(0.38), Y(0.68))])
        paint(c, body, vertical("#A08E7C", "#6E5E50", Y(0.4), Y(0.92)), shadow)
        for side in (-1, 1):
            paint(c, segment(X(0.5 + side * 0.1), Y(0.46), X(0.5 + side * 0.25), Y(0.85), s * 0.025),
                  "#6E5E50")
        c.fill(*rrect(X(0.47), Y(0.3), X(0.53), Y(0.44), s * 0.01), "#8C7B6B")
        c.fill(*rrect(X(0.3), Y(0.24), X(0.7), Y(0.32), s * 0.02), "#5E5045")
        for side in (-1, 1):
            horn = polygon([(X(0.5 + side * 0.12), Y(0.26)), (X(0.5 + side * 0.36), Y(0.12)),
                            (X(0.5 + side * 0.4), Y(0.36)), (X(0.5 + side * 0.12), Y(0.31))])
            paint(c, horn, "#C9CCD4", shadow)
            c.fill(*ellipse(X(0.5 + side * 0.38), Y(0.24), s * 0.035, s * 0.11), P.RED)
    elif skin == "Figure":
        body = union(ellipse(X(0.5), Y(0.58), s * 0.3, s * 0.34), circle(X(0.5), Y(0.36), s * 0.24))
        paint(c, body, vertical("#4A4A66", "#2E2E40", Y(0.1), Y(0.92)), shadow)
        for side in (-1, 1):
            paint(c, segment(X(0.5 + side * 0.26), Y(0.5), X(0.5 + side * 0.38), Y(0.78), s * 0.06),
                  "#3A3A52")
        c.fill(*ellipse(X(0.5), Y(0.43), s * 0.17, s * 0.085), "#7A1F2B")
        for i in range(6):
            c.fill(*rrect(X(0.36 + i * 0.047), Y(0.36), X(0.39 + i * 0.047), Y(0.41), s * 0.005),
                   "#FFFFFF")
            c.fill(*rrect(X(0.385 + i * 0.047 - 0.02), Y(0.455), X(0.385 + i * 0.047 + 0.01),
                          Y(0.5), s * 0.005), "#FFFFFF")
    else:  # Blue
        body = union(ellipse(X(0.5), Y(0.62), s * 0.3, s * 0.3), circle(X(0.5), Y(0.38), s * 0.25))
        paint(c, body, vertical("#5B92FF", "#2E63E0", Y(0.1), Y(0.92)), shadow)
        c.fill(*ellipse(X(0.5), Y(0.66), s * 0.18, s * 0.2), "#6FA0FF")
        for side in (-1, 1):
            paint(c, segment(X(0.5 + side * 0.27), Y(0.5), X(0.5 + side * 0.4), Y(0.75), s * 0.06),
                  "#3D7BFF")
            c.fill(*circle(X(0.5 + side * 0.1), Y(0.34), s * 0.085), "#FFFFFF")
            c.fill(*circle(X(0.5 + side * 0.09), Y(0.35), s * 0.03), P.BLACK)
        c.fill(*ellipse(X(0.5), Y(0.48), s * 0.1, s * 0.04), "#1B1F3A")
        c.fill(*ellipse(X(0.55), Y(0.53), s * 0.015, s * 0.03), P.SKY)
        crown = polygon([(X(0.38), Y(0.17)), (X(0.38), Y(0.06)), (X(0.44), Y(0.12)),
                         (X(0.5), Y(0.03)), (X(0.56), Y(0.12)), (X(0.62), Y(0.06)),
                         (X(0.62), Y(0.17))])
        paint(c, crown, P.GOLD, shadow)
        c.fill(*circle(X(0.5), Y(0.14), s * 0.018), P.RED)


SKINS = [("shop_boss_default", "Sheet", ("#B9A8F5", "#7B61D9")),
         ("shop_boss_ip_siren", "Siren", ("#FFC48A", "#E0763A")),
         ("shop_boss_ip_figure", "Figure", ("#9AD7C8", "#3F8F86")),
         ("shop_boss_ip_blue", "Blue", ("#9ED0FF", "#3C7EE0"))]


def ghost_preview(skin, colours, size=384):
    c = Canvas(size, size)
    c.fill(*circle(size / 2, size / 2, size * 0.48), radial(colours[0], colours[1], size / 2,
                                                            size / 2, size * 0.48))
    c.fill(*ring(size / 2, size / 2, size * 0.47, size * 0.02), rgba("#FFFFFF", 0.7))
    draw_ghost(c, skin, size * 0.1, size * 0.1, size * 0.8)
    return c


def ghost_row_icon(skin, colours, size=200):
    c = Canvas(size, size)
    paint(c, rrect(6, 6, size - 6, size - 6, size * 0.16),
          vertical(colours[0], colours[1], 0, size), (0, 4, "#000000", 0.25))
    draw_ghost(c, skin, size * 0.12, size * 0.12, size * 0.76)
    return c


# ---------------------------------------------------------------- maps


def map_icon(kind, w=320, h=240):
    c = Canvas(w, h)
    walls = {"bedroom": ("#FFE3C2", "#E0B07A"), "kinder": ("#CDEFD9", "#FFC857"),
             "office": ("#D2E9FF", "#C9CED8"), "stage": ("#3A2D5C", "#9C5B3B")}
    wall, floor = walls[kind]
    frame = rrect(4, 4, w - 4, h - 4, 26)
    c.fill(*frame, wall)
    c.fill(lambda x, y: max(frame[0](x, y), (h * 0.68) - y), (4, h * 0.68, w - 4, h - 4), floor)
    if kind == "bedroom":
        c.fill(*rrect(w * 0.62, h * 0.16, w * 0.84, h * 0.4, 6), "#A8DAFF")
        c.fill(*rrect(w * 0.72, h * 0.16, w * 0.74, h * 0.4, 1), "#FFFFFF")
        paint(c, rrect(w * 0.12, h * 0.45, w * 0.2, h * 0.78, 6), P.WOOD_DARK, (0, 3, "#000000", 0.2))
        paint(c, rrect(w * 0.14, h * 0.6, w * 0.66, h * 0.8, 10), "#7FB2F0", (0, 4, "#000000", 0.2))
        c.fill(*rrect(w * 0.16, h * 0.52, w * 0.32, h * 0.63, 12), "#FFFFFF")
        paint(c, circle(w * 0.82, h * 0.7, h * 0.08), P.BROWN)
        c.fill(*circle(w * 0.77, h * 0.62, h * 0.035), P.BROWN)
        c.fill(*circle(w * 0.87, h * 0.62, h * 0.035), P.BROWN)
        c.fill(*circle(w * 0.82, h * 0.72, h * 0.03), P.CREAM)
    elif kind == "kinder":
        for i, col in enumerate((P.RED, P.BLUE, P.GREEN)):
            paint(c, rrect(w * (0.12 + i * 0.13), h * 0.6, w * (0.24 + i * 0.13), h * 0.8, 6), col,
                  (0, 3, "#000000", 0.2))
        paint(c, rrect(w * 0.18, h * 0.42, w * 0.3, h * 0.6, 6), P.YELLOW, (0, 3, "#000000", 0.2))
        c.fill(*polygon([(w * 0.31, h * 0.6), (w * 0.44, h * 0.6), (w * 0.375, h * 0.44)]),
               P.PURPLE)
        paint(c, circle(w * 0.72, h * 0.7, h * 0.1), P.RED, (0, 3, "#000000", 0.2))
        c.fill(*ellipse(w * 0.72, h * 0.7, h * 0.1, h * 0.04), "#FFFFFF")
        paint(c, circle(w * 0.8, h * 0.22, h * 0.09), P.YELLOW)
        for i in range(8):
            a = math.radians(i * 45)
            c.fill(*segment(w * 0.8 + math.cos(a) * h * 0.12, h * 0.22 + math.sin(a) * h * 0.12,
                            w * 0.8 + math.cos(a) * h * 0.16, h * 0.22 + math.sin(a) * h * 0.16, 2.5),
                   P.YELLOW)
    elif kind == "office":
        paint(c, rrect(w * 0.12, h * 0.52, w * 0.62, h * 0.58, 3), P.WOOD, (0, 3, "#000000", 0.2))
        for x in (0.15, 0.56):
            c.fill(*rrect(w * x, h * 0.58, w * (x + 0.03), h * 0.82, 2), P.WOOD_DARK)
        paint(c, rrect(w * 0.24, h * 0.24, w * 0.5, h * 0.46, 5), P.DARK, (0, 3, "#000000", 0.2))
        c.fill(*rrect(w * 0.26, h * 0.27, w * 0.48, h * 0.43, 3), "#7CC4FF")
        c.fill(*rrect(w * 0.35, h * 0.46, w * 0.39, h * 0.52, 1), P.DARK)
        paint(c, rrect(w * 0.74, h * 0.62, w * 0.86, h * 0.8, 6), P.TERRACOTTA)
        for dx, dy in ((-0.04, 0.5), (0.04, 0.48), (0.0, 0.42)):
            c.fill(*ellipse(w * (0.8 + dx), h * dy, w * 0.04, h * 0.1), P.LEAF)
    else:  # stage
        c.fill(*polygon([(w * 0.38, h * 0.05), (w * 0.62, h * 0.05), (w * 0.8, h * 0.82),
                         (w * 0.2, h * 0.82)]), rgba("#FFF3B0", 0.35))
        for side in (-1, 1):
            x = w * 0.5 + side * w * 0.5
            c.fill(*clipped(polygon([(x, 4), (x - side * w * 0.26, 4),
                                     (x - side * w * 0.16, h * 0.4),
                                     (x - side * w * 0.2, h - 4), (x, h - 4)]), frame),
                   vertical("#E0384C", "#9E1E30", 0, h))
        c.fill(*clipped(rrect(0, 0, w, h * 0.12, 4), frame), "#C8283C")
        paint(c, circle(w * 0.5, h * 0.4, h * 0.06), P.GREY)
        c.fill(*segment(w * 0.5, h * 0.46, w * 0.5, h * 0.8, 3), P.STEEL)
        c.fill(*ellipse(w * 0.5, h * 0.82, w * 0.07, h * 0.025), P.DARK)
        for i in range(3):
            c.fill(*star(w * (0.3 + i * 0.2), h * 0.24 + (i % 2) * 12, 9, 4), P.GOLD)
    border = rrect(4, 4, w - 4, h - 4, 26)
    c.fill(lambda x, y: abs(border[0](x, y)) - 3, (0, 0, w, h), "#FFFFFF")
    return c


MAPS = [("shop_map_bedroom", "bedroom"), ("shop_map_kinder", "kinder"),
        ("shop_map_office", "office"), ("shop_map_stage", "stage")]

# ---------------------------------------------------------------- UI basics


def button(top, bottom, w=300, h=110):
    c = Canvas(w, h)
    shape = rrect(4, 4, w - 4, h - 10, (h - 14) / 2)
    c.fill(*moved(shape, 0, 6), rgba(bottom, 1.0))
    c.fill(*moved(shape, 0, 6), rgba("#000000", 0.25))
    c.fill(*shape, vertical(top, bottom, 4, h - 10))
    c.fill(*rrect(22, 12, w - 22, h * 0.38, h * 0.15), rgba("#FFFFFF", 0.3))
    return c


def panel(size=256):
    c = Canvas(size, size)
    paint(c, rrect(6, 6, size - 6, size - 6, 36), "#FFF6E6", (0, 5, "#000000", 0.3))
    c.fill(lambda x, y: abs(rrect(14, 14, size - 14, size - 14, 30)[0](x, y)) - 2,
           (0, 0, size, size), "#F2C98B")
    return c


def coin(size=128):
    c = Canvas(size, size)
    m = size / 2
    c.fill(*circle(m, m + 3, m - 6), "#C8891E")
    c.fill(*circle(m, m, m - 6), vertical("#FFE27A", "#F0A818", 0, size))
    c.fill(*ring(m, m, m - 18, 4), rgba("#C8891E", 0.8))
    c.fill(*star(m, m + 2, m * 0.42, m * 0.18), "#FFF4C2")
    return c


def joystick_bg(size=256):
    c = Canvas(size, size)
    m = size / 2
    c.fill(*circle(m, m, m - 4), rgba("#FFFFFF", 0.22))
    c.fill(*ring(m, m, m - 8, 6), rgba("#FFFFFF", 0.65))
    for a in (0, 90, 180, 270):
        r = math.radians(a)
        tip = (m + math.cos(r) * (m - 22), m + math.sin(r) * (m - 22))
        side = (math.cos(r + math.pi / 2) * 12, math.sin(r + math.pi / 2) * 12)
        back = (m + math.cos(r) * (m - 40), m + math.sin(r) * (m - 40))
        c.fill(*polygon([tip, (back[0] + side[0], back[1] + side[1]),
                         (back[0] - side[0], back[1] - side[1])]), rgba("#FFFFFF", 0.75))
    return c


def joystick_handle(size=128):
    c = Canvas(size, size)
    m = size / 2
    c.fill(*circle(m, m + 4, m - 8), rgba("#000000", 0.25), soft=3)
    c.fill(*circle(m, m, m - 8), vertical("#FFFFFF", "#D9E2F2", 0, size))
    c.fill(*ring(m, m, m - 10, 3), rgba(P.BLUE, 0.8))
    return c


def crosshair(size=128):
    c = Canvas(size, size)
    m = size / 2
    for col, grow in (("#000000", 2.5), ("#FFFFFF", 0)):
        a = 1.0 if col == "#FFFFFF" else 0.35
        c.fill(*ring(m, m, m * 0.55, 6 + grow), rgba(col, a))
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            c.fill(*segment(m + dx * m * 0.3, m + dy * m * 0.3, m + dx * m * 0.85,
                            m + dy * m * 0.85, 3 + grow / 2), rgba(col, a))
        c.fill(*circle(m, m, 4 + grow / 2), rgba(P.RED if col == "#FFFFFF" else col, a))
    return c


def mark(ok, size=128):
    c = Canvas(size, size)
    m = size / 2
    paint(c, circle(m, m, m - 8), P.OUTLINE_GREEN if ok else P.OUTLINE_RED, (0, 4, "#000000", 0.3))
    c.fill(*ring(m, m, m - 12, 4), rgba("#FFFFFF", 0.9))
    if ok:
        c.fill(*union(segment(m * 0.55, m * 1.02, m * 0.85, m * 1.3, 9),
                      segment(m * 0.85, m * 1.3, m * 1.42, m * 0.68, 9)), "#FFFFFF")
    else:
        c.fill(*union(segment(m * 0.65, m * 0.65, m * 1.35, m * 1.35, 9),
                      segment(m * 1.35, m * 0.65, m * 0.65, m * 1.35, 9)), "#FFFFFF")
    return c


def arrow(direction, size=128):
    c = Canvas(size, size)
    m, k = size / 2, -1 if direction == "left" else 1
    paint(c, circle(m, m, m - 8), P.YELLOW, (0, 4, "#000000", 0.3))
    c.fill(*union(segment(m - k * 12, m - 26, m + k * 14, m, 9),
                  segment(m + k * 14, m, m - k * 12, m + 26, 9)), P.DARK)
    return c


def lock(size=128):
    c = Canvas(size, size)
    m = size / 2
    c.fill(*ring(m, m * 0.8, m * 0.34, 12), P.STEEL)
    c.fill(lambda x, y: max(ring(m, m * 0.8, m * 0.34, 12)[0](x, y), y - m * 0.95),
           (0, 0, size, size), P.GREY)
    paint(c, rrect(m * 0.45, m * 0.9, m * 1.55, m * 1.75, 12), P.GOLD, (0, 4, "#000000", 0.3))
    c.fill(*circle(m, m * 1.25, 9), P.DARK)
    c.fill(*rrect(m - 4, m * 1.25, m + 4, m * 1.5, 3), P.DARK)
    return c


def ad_icon(size=128):
    c = Canvas(size, size)
    m = size / 2
    paint(c, rrect(12, 26, size - 12, size - 26, 14), P.PURPLE, (0, 4, "#000000", 0.3))
    c.fill(*polygon([(m - 12, m - 18), (m + 20, m), (m - 12, m + 18)]), "#FFFFFF")
    return c


def close_icon(size=96):
    c = Canvas(size, size)
    m = size / 2
    paint(c, circle(m, m, m - 6), P.RED, (0, 3, "#000000", 0.3))
    c.fill(*union(segment(m * 0.65, m * 0.65, m * 1.35, m * 1.35, 6),
                  segment(m * 1.35, m * 0.65, m * 0.65, m * 1.35, 6)), "#FFFFFF")
    return c


def tip_bubble(w=220, h=120):
    c = Canvas(w, h)
    body = union(rrect(6, 6, w - 6, h - 34, 24), polygon([(w / 2 - 18, h - 36), (w / 2 + 18, h - 36),
                                                          (w / 2, h - 8)]))
    paint(c, body, "#FFFFFF", (0, 4, "#000000", 0.25))
    c.fill(lambda x, y: abs(body[0](x, y)) - 2, (0, 0, w, h), P.OUTLINE_YELLOW)
    return c


def ghost_badge(size=128):
    c = Canvas(size, size)
    paint(c, circle(size / 2, size / 2, size / 2 - 6), P.PURPLE, (0, 4, "#000000", 0.3))
    draw_ghost(c, "Sheet", size * 0.16, size * 0.14, size * 0.68)
    return c


def all_icons():
    icons = {}
    for name, skin, colours in SKINS:
        icons[name + "1"] = lambda s=skin, c=colours: ghost_preview(s, c)
        icons[name + "2"] = lambda s=skin, c=colours: ghost_row_icon(s, c)
    for name, kind in MAPS:
        icons[name] = lambda k=kind: map_icon(k)
    icons.update({
        "btn_green": lambda: button("#7BE08A", "#3DAA55"),
        "btn_yellow": lambda: button("#FFE066", "#F4A81D"),
        "btn_blue": lambda: button("#7DB6FF", "#3E7BE0"),
        "btn_red": lambda: button("#FF8A80", "#D9423A"),
        "btn_purple": lambda: button("#C2A6FF", "#7B5CD6"),
        "panel": panel, "coin": coin, "joystick_bg": joystick_bg,
        "joystick_handle": joystick_handle, "crosshair": crosshair,
        "mark_found": lambda: mark(True), "mark_miss": lambda: mark(False),
        "arrow_left": lambda: arrow("left"), "arrow_right": lambda: arrow("right"),
        "icon_lock": lock, "icon_ad": ad_icon, "icon_close": close_icon,
        "tip_bubble": tip_bubble, "icon_ghost": ghost_badge,
    })
    return icons


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "Icon")
    only = set(sys.argv[2:])
    for name, draw in all_icons().items():
        if only and name not in only:
            continue
        draw().save(os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main()
