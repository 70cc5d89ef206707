"""Disguise props: one function per material stem, each building a small recognisable object
standing on y = 0, facing +Z, about 0.5 to 1.2 units tall. Every prop is one mesh with vertex
colours, so its one renderer (and so its outline) covers the whole object."""

import math

import palette as P
from toybox import (Mesh, Part, Pose, box, capsule, cylinder, extrude, lathe, sphere,
                    star_outline, torus)


def part(mesh, color, at=(0, 0, 0), rot=(0, 0, 0), scale=1):
    return Part(mesh, Pose(at, rot, scale), color)


def chair(m):
    for x in (-0.21, 0.21):
        for z in (-0.21, 0.21):
            box(part(m, P.WOOD_DARK), (0.06, 0.44, 0.06), (x, 0.22, z))
    box(part(m, P.WOOD), (0.52, 0.07, 0.52), (0, 0.475, 0))
    box(part(m, P.RED), (0.44, 0.06, 0.44), (0, 0.54, 0.01))
    for x in (-0.21, 0.21):
        box(part(m, P.WOOD_DARK), (0.06, 0.5, 0.06), (x, 0.76, -0.23))
    box(part(m, P.WOOD), (0.5, 0.16, 0.05), (0, 0.95, -0.23))
    box(part(m, P.WOOD), (0.4, 0.05, 0.04), (0, 0.72, -0.23))


def lamp(m):
    cylinder(part(m, P.DARK), 0.2, 0.05)
    cylinder(part(m, P.DARK, (0, 0.05, 0)), 0.12, 0.04, top_radius=0.08)
    cylinder(part(m, P.STEEL), 0.025, 0.85, segments=8, y0=0.05)
    sphere(part(m, P.CREAM, (0, 0.88, 0)), 0.07, 10, 6)
    prof = [(0.29, 0.82), (0.16, 1.18), (0.16, 1.18), (0.13, 1.18), (0.13, 1.18),
            (0.26, 0.83), (0.26, 0.83), (0.29, 0.82)]
    lathe(part(m, P.YELLOW), prof, 18)
    torus(part(m, P.ORANGE, (0, 0.82, 0)), 0.285, 0.018, 20, 6)


def teddy(m):
    fur, light = P.BROWN, P.CREAM
    for x in (-0.12, 0.12):
        sphere(part(m, fur, (x, 0.08, 0.05), scale=(1, 0.8, 1.2)), 0.09, 12, 8)
        sphere(part(m, light, (x, 0.08, 0.15), scale=(1, 1, 0.4)), 0.055, 10, 6)
    sphere(part(m, fur, (0, 0.27, 0), scale=(1, 1.15, 0.9)), 0.2, 14, 10)
    sphere(part(m, light, (0, 0.25, 0.12), scale=(1, 1.2, 0.5)), 0.12, 12, 8)
    for x in (-1, 1):
        sphere(part(m, fur, (x * 0.2, 0.3, 0.05), (0, 0, x * -30), (0.7, 1.4, 0.7)), 0.07, 10, 6)
    sphere(part(m, fur, (0, 0.53, 0)), 0.16, 14, 10)
    for x in (-0.11, 0.11):
        sphere(part(m, fur, (x, 0.66, -0.01), scale=(1, 1, 0.6)), 0.06, 10, 6)
        sphere(part(m, light, (x, 0.66, 0.02), scale=(1, 1, 0.4)), 0.035, 8, 5)
        sphere(part(m, P.BLACK, (x * 0.5, 0.57, 0.14)), 0.02, 8, 5)
    sphere(part(m, light, (0, 0.5, 0.13), scale=(1.2, 0.9, 1)), 0.06, 10, 6)
    sphere(part(m, P.BLACK, (0, 0.52, 0.185)), 0.022, 8, 5)
    box(part(m, P.RED, (0, 0.4, 0.13), (15, 0, 0)), (0.16, 0.05, 0.04))


def cardboard_box(m):
    box(part(m, P.CARDBOARD), (0.62, 0.5, 0.5), (0, 0.25, 0))
    box(part(m, "#C4914F"), (0.63, 0.08, 0.51), (0, 0.15, 0))
    box(part(m, "#E9C98F"), (0.1, 0.012, 0.5), (0, 0.506, 0))
    for side in (-1, 1):
        box(part(m, P.CARDBOARD, (side * 0.31, 0.5, 0), (0, 0, side * -35)),
            (0.3, 0.02, 0.48), (side * 0.15, 0, 0))
    extrude(part(m, P.RED, (0.12, 0.3, 0.251), (-90, 0, 0)), star_outline(5, 0.07, 0.03), 0.01)


def plant(m):
    prof = [(0, 0), (0.15, 0), (0.15, 0), (0.2, 0.3), (0.2, 0.3), (0.23, 0.3), (0.23, 0.36),
            (0.23, 0.36), (0.18, 0.36), (0.18, 0.36), (0, 0.36)]
    lathe(part(m, P.TERRACOTTA), prof, 16)
    cylinder(part(m, P.BROWN), 0.18, 0.01, y0=0.345)
    # (yaw, rise above level, half length, height of the stem foot, colour)
    leaves = [(0, 35, 0.22, 0.36, P.LEAF), (72, 25, 0.2, 0.36, P.LEAF_DARK),
              (144, 40, 0.23, 0.36, P.LEAF), (216, 30, 0.21, 0.36, P.LEAF_DARK),
              (288, 20, 0.2, 0.36, P.LEAF), (36, 60, 0.18, 0.4, P.GREEN),
              (180, 65, 0.19, 0.4, P.GREEN), (300, 70, 0.17, 0.4, P.GREEN)]
    for yaw, rise, half, foot, color in leaves:
        stem = Pose((0, foot, 0), (-rise, yaw, 0))
        sphere(Part(m, Pose((0, 0, half * 0.9), scale=(0.4, 0.12, 1)).then(stem), color), half,
               12, 6)
    sphere(part(m, P.LEAF, (0, 0.62, 0), scale=(0.5, 1, 0.5)), 0.13, 10, 6)


def alarm_clock(m):
    for x in (-0.16, 0.16):
        cylinder(part(m, P.DARK, (x, 0, 0), (0, 0, x * -60)), 0.03, 0.16, 8)
    body = part(m, P.RED, (0, 0.38, -0.09), (-90, 0, 0))
    cylinder(body, 0.26, 0.2, 20)
    cylinder(part(m, P.WHITE, (0, 0.38, 0.11), (-90, 0, 0)), 0.21, 0.015, 20)
    torus(part(m, P.GOLD, (0, 0.38, 0.118), (-90, 0, 0)), 0.215, 0.02, 20, 6)
    for i in range(12):
        a = math.radians(i * 30)
        box(part(m, P.DARK, (0.17 * math.sin(a), 0.38 + 0.17 * math.cos(a), 0.13), (0, 0, -i * 30)),
            (0.015, 0.04, 0.01))
    box(part(m, P.DARK, (0, 0.38, 0.135), (0, 0, -40)), (0.02, 0.13, 0.012), (0, 0.06, 0))
    box(part(m, P.DARK, (0, 0.38, 0.14), (0, 0, 70)), (0.02, 0.1, 0.012), (0, 0.045, 0))
    sphere(part(m, P.GOLD, (0, 0.38, 0.15)), 0.02, 8, 4)
    for x in (-1, 1):
        bell = part(m, P.GOLD, (x * 0.16, 0.6, -0.04), (0, 0, x * -30))
        sphere(bell, 0.1, 14, 8)
        cylinder(part(m, P.DARK, (x * 0.13, 0.6, -0.04), (0, 0, x * -30)), 0.015, 0.08, 6)
    box(part(m, P.DARK), (0.04, 0.12, 0.04), (0, 0.68, -0.04))
    box(part(m, P.DARK), (0.1, 0.03, 0.03), (0, 0.74, -0.04))


def beach_ball(m):
    colors = [P.RED, P.WHITE, P.BLUE, P.YELLOW, P.GREEN, P.WHITE]

    def color(ring, angle):
        if ring <= 1 or ring >= 11:
            return P.WHITE
        return colors[int((angle % 360) / 60.0) % 6]

    sphere(part(m, P.WHITE, (0, 0.3, 0), (20, 0, 15)), 0.3, 24, 12, color_fn=color)


def duck(m):
    sphere(part(m, P.YELLOW, (0, 0.22, -0.03), scale=(1, 0.75, 1.25)), 0.26, 16, 10)
    sphere(part(m, P.YELLOW, (0, 0.33, -0.3), (-40, 0, 0), (0.6, 0.4, 1)), 0.12, 10, 6)
    sphere(part(m, P.YELLOW, (0, 0.5, 0.12)), 0.16, 16, 10)
    sphere(part(m, P.ORANGE, (0, 0.46, 0.28), scale=(1.1, 0.45, 1)), 0.09, 12, 6)
    for x in (-0.07, 0.07):
        sphere(part(m, P.WHITE, (x, 0.55, 0.24)), 0.035, 8, 5)
        sphere(part(m, P.BLACK, (x * 1.05, 0.555, 0.265)), 0.02, 8, 4)
    for x in (-1, 1):
        sphere(part(m, "#F5B82E", (x * 0.22, 0.25, -0.05), (0, x * 20, 0), (0.3, 0.6, 1)), 0.14,
               10, 6)


def book_stack(m):
    books = [(P.BLUE, 0.1, 0, 0.5, 0.36), (P.RED, 0.09, 8, 0.46, 0.34),
             (P.GREEN, 0.11, -6, 0.5, 0.35), (P.PURPLE, 0.08, 12, 0.42, 0.3),
             (P.YELLOW, 0.09, -3, 0.44, 0.32)]
    y = 0.0
    for color, h, yaw, w, d in books:
        b = part(m, color, (0, y, 0), (0, yaw, 0))
        box(b, (w, h, d), (0, h / 2, 0))
        box(part(m, P.CREAM, (0, y, 0), (0, yaw, 0)), (w - 0.04, h - 0.02, d + 0.005),
            (0.02, h / 2, 0))
        y += h
    cylinder(part(m, P.ORANGE, (0.05, y, 0.02), (0, 0, 80)), 0.04, 0.18, 10, y0=-0.09)


def vase(m):
    prof = [(0, 0), (0.12, 0), (0.12, 0), (0.17, 0.08), (0.2, 0.2), (0.18, 0.34), (0.1, 0.46),
            (0.08, 0.54), (0.11, 0.6), (0.11, 0.6), (0.08, 0.6), (0.08, 0.6), (0.06, 0.5)]

    def color(ring, angle):
        return P.WHITE if ring in (3, 4) else P.BLUE

    lathe(part(m, P.BLUE), prof, 18, color_fn=color)
    for tilt, yaw, color in ((0, 0, P.PINK), (20, 60, P.YELLOW), (20, -120, P.RED)):
        stem = Pose((0, 0.5, 0), (tilt, yaw, 0))
        cylinder(Part(m, stem, P.LEAF_DARK), 0.012, 0.38, 6)
        tip = Pose(stem.point((0, 0.38, 0)))
        for i in range(5):
            a = math.radians(i * 72)
            petal = Pose((0.05 * math.cos(a), 0, 0.05 * math.sin(a)), (0, -i * 72, 0),
                         (1, 0.5, 0.7))
            sphere(Part(m, petal.then(tip), color), 0.045, 8, 5)
        sphere(Part(m, tip, P.ORANGE if color == P.YELLOW else P.YELLOW), 0.03, 8, 5)


def drum(m):
    cylinder(part(m, P.RED), 0.3, 0.36, 22, y0=0.04)
    cylinder(part(m, P.WHITE), 0.29, 0.02, 22, y0=0.4)
    for y in (0.05, 0.4):
        torus(part(m, P.GOLD, (0, y, 0)), 0.305, 0.025, 24, 6)
    for i in range(8):
        a = i * 45
        box(part(m, P.GOLD, (0, 0.22, 0), (0, a, 0)), (0.02, 0.32, 0.02), (0, 0, 0.31))
    for yaw in (-25, 25):
        stick = part(m, P.WOOD, (0, 0.45, 0), (0, yaw, 0))
        cylinder(Part(m, Pose((0, 0, -0.25), (90, 0, 0)).then(stick.pose), P.WOOD), 0.015, 0.5, 6)
        sphere(Part(m, Pose((0, 0, 0.26)).then(stick.pose), P.CREAM), 0.03, 8, 5)


def bucket(m):
    prof = [(0, 0), (0.18, 0), (0.18, 0), (0.24, 0.42), (0.24, 0.42), (0.26, 0.44),
            (0.26, 0.46), (0.26, 0.46), (0.22, 0.46), (0.22, 0.46), (0.16, 0.03),
            (0.16, 0.03), (0, 0.03)]
    lathe(part(m, P.BLUE), prof, 18)
    torus(part(m, P.STEEL, (0, 0.44, 0), (-90, 0, 0)), 0.25, 0.012, 16, 6, arc=180)
    box(part(m, P.YELLOW), (0.06, 0.06, 0.01), (0, 0.22, 0.215))


def trophy(m):
    box(part(m, P.DARK), (0.34, 0.1, 0.34), (0, 0.05, 0))
    box(part(m, P.WOOD_DARK), (0.26, 0.12, 0.26), (0, 0.16, 0))
    box(part(m, P.GOLD), (0.12, 0.03, 0.01), (0, 0.16, 0.131))
    prof = [(0, 0.22), (0.1, 0.22), (0.1, 0.22), (0.05, 0.28), (0.03, 0.36), (0.05, 0.42),
            (0.05, 0.42), (0.09, 0.44), (0.19, 0.55), (0.22, 0.72), (0.22, 0.72),
            (0.19, 0.72), (0.19, 0.72), (0, 0.62)]
    lathe(part(m, P.GOLD), prof, 18)
    for x in (-1, 1):
        torus(part(m, P.GOLD, (x * 0.22, 0.6, 0), (90, 0, 0)), 0.08, 0.02, 12, 6)
    extrude(part(m, P.YELLOW, (0, 0.86, 0.01), (-90, 0, 0)), star_outline(5, 0.12, 0.05), 0.03)
    cylinder(part(m, P.GOLD), 0.015, 0.1, 6, y0=0.7)


def traffic_cone(m):
    box(part(m, P.DARK), (0.5, 0.05, 0.5), (0, 0.025, 0))

    def color(ring, angle):
        return P.WHITE if ring in (4, 5, 8, 9) else P.ORANGE

    prof = [(0.22, 0.05), (0.22, 0.05), (0.2, 0.15), (0.17, 0.25), (0.16, 0.3), (0.14, 0.38),
            (0.12, 0.45), (0.11, 0.5), (0.09, 0.58), (0.08, 0.62), (0.06, 0.72), (0.05, 0.78),
            (0.05, 0.78), (0, 0.8)]
    lathe(part(m, P.ORANGE), prof, 18, color_fn=color)


def pumpkin(m):
    for i in range(8):
        a = i * 45
        s = math.radians(a)
        sphere(part(m, P.ORANGE if i % 2 else "#F0802E", (0.13 * math.sin(s), 0.24, 0.13 * math.cos(s)),
                    (0, a, 0), (0.55, 0.9, 1.0)), 0.26, 14, 9)
    cylinder(part(m, P.LEAF_DARK, (0, 0.42, 0), (8, 0, 12)), 0.035, 0.16, 8, top_radius=0.025)
    sphere(part(m, P.LEAF, (0.1, 0.45, 0.02), (0, 30, -20), (1, 0.15, 0.6)), 0.1, 10, 5)
    for x in (-0.09, 0.09):
        sphere(part(m, P.BLACK, (x, 0.31, 0.355), (0, x * 150, 0), (1, 0.8, 0.4)), 0.05, 10, 6)
    sphere(part(m, P.BLACK, (0, 0.18, 0.36), scale=(2.4, 0.7, 0.5)), 0.05, 12, 6)


def barrel(m):
    prof = []
    for i in range(11):
        y = 0.85 * i / 10
        r = 0.28 + 0.05 * math.sin(math.pi * i / 10)
        prof.append((r, y))
    prof = [(0, 0), (0.28, 0), (0.28, 0)] + prof + [(0.28, 0.85), (0, 0.85)]

    def color(ring, angle):
        if ring in (4, 5, 11, 12):
            return P.STEEL
        return P.WOOD if int(angle / 30) % 2 else "#C48A50"

    lathe(part(m, P.WOOD), prof, 24, color_fn=color)
    cylinder(part(m, P.WOOD_DARK), 0.25, 0.01, 20, y0=0.85)


def cactus(m):
    prof = [(0, 0), (0.16, 0), (0.16, 0), (0.19, 0.25), (0.19, 0.25), (0.21, 0.25),
            (0.21, 0.3), (0.21, 0.3), (0, 0.3)]
    lathe(part(m, P.PINK), prof, 16)
    capsule(part(m, P.GREEN, (0, 0.2, 0)), 0.12, 0.8, 14)
    for x, y, h in ((-1, 0.45, 0.3), (1, 0.55, 0.25)):
        capsule(part(m, P.GREEN, (x * 0.1, y, 0), (0, 0, x * -90)), 0.06, 0.22, 10)
        capsule(part(m, P.GREEN, (x * 0.26, y - 0.03, 0)), 0.06, h, 10)
    for i in range(5):
        a = math.radians(i * 72)
        sphere(part(m, P.PINK, (0.04 * math.cos(a), 1.0, 0.04 * math.sin(a))), 0.035, 8, 5)
    sphere(part(m, P.YELLOW, (0, 1.02, 0)), 0.025, 8, 5)


def stool(m):
    for i in range(3):
        yaw = i * 120
        leg = part(m, P.WOOD_DARK, (0, 0, 0), (0, yaw, 0))
        cylinder(Part(m, Pose((0, 0, 0.18), (-8, 0, 0)).then(leg.pose), P.WOOD_DARK), 0.03,
                 0.5, 8)
    torus(part(m, P.WOOD_DARK, (0, 0.2, 0)), 0.165, 0.015, 18, 5)
    cylinder(part(m, P.TEAL), 0.24, 0.08, 20, y0=0.5)
    sphere(part(m, P.TEAL, (0, 0.58, 0), scale=(1, 0.2, 1)), 0.23, 16, 6)


def robot(m):
    for x in (-0.1, 0.1):
        box(part(m, P.STEEL), (0.1, 0.22, 0.12), (x, 0.11, 0))
        box(part(m, P.DARK), (0.12, 0.05, 0.16), (x, 0.025, 0.02))
    box(part(m, P.BLUE), (0.36, 0.3, 0.24), (0, 0.37, 0))
    box(part(m, P.YELLOW), (0.16, 0.12, 0.02), (0, 0.38, 0.125))
    for i, c in enumerate((P.RED, P.GREEN, P.WHITE)):
        sphere(part(m, c, (-0.05 + i * 0.05, 0.4, 0.14)), 0.018, 8, 4)
    for x in (-1, 1):
        box(part(m, P.STEEL, (x * 0.21, 0.48, 0), (0, 0, x * 15)), (0.07, 0.24, 0.07),
            (0, -0.1, 0))
        torus(part(m, P.DARK, (x * 0.24, 0.3, 0.0), (0, 0, 90)), 0.035, 0.012, 10, 5)
    box(part(m, P.STEEL), (0.08, 0.05, 0.08), (0, 0.545, 0))
    box(part(m, P.WHITE), (0.3, 0.22, 0.22), (0, 0.68, 0))
    box(part(m, P.SKY), (0.22, 0.1, 0.02), (0, 0.7, 0.115))
    for x in (-0.05, 0.05):
        sphere(part(m, P.BLACK, (x, 0.7, 0.125)), 0.025, 8, 5)
    cylinder(part(m, P.DARK), 0.01, 0.12, 6, y0=0.79)
    sphere(part(m, P.RED, (0, 0.93, 0)), 0.035, 10, 6)


def speaker(m):
    box(part(m, P.DARK), (0.5, 0.95, 0.4), (0, 0.475, 0))
    box(part(m, P.BLACK), (0.46, 0.04, 0.36), (0, 0.02, 0))
    for y, r in ((0.32, 0.17), (0.72, 0.09)):
        ring = part(m, P.STEEL, (0, y, 0.2), (-90, 0, 0))
        cylinder(ring, r + 0.02, 0.01, 20)
        lathe(Part(m, Pose((0, y, 0.21), (-90, 0, 0)), P.BLACK),
              [(r, 0), (r * 0.35, -0.05), (r * 0.35, -0.05), (0, -0.05)], 20)
        sphere(part(m, P.GREY, (0, y, 0.17), scale=(1, 1, 0.5)), r * 0.3, 10, 6)
    box(part(m, P.TEAL), (0.04, 0.04, 0.01), (0.18, 0.88, 0.2))


def microphone(m):
    cylinder(part(m, P.DARK), 0.22, 0.04, 20)
    cylinder(part(m, P.STEEL), 0.02, 0.95, 8, y0=0.04)
    torus(part(m, P.DARK, (0, 0.6, 0)), 0.03, 0.012, 10, 5)
    mic = Pose((0, 1.0, 0.02), (-35, 0, 0))
    cylinder(Part(m, Pose((0, -0.02, 0)).then(mic), P.BLACK), 0.03, 0.16, 10, top_radius=0.04)
    sphere(Part(m, Pose((0, 0.18, 0)).then(mic), P.GREY), 0.06, 14, 8)
    torus(Part(m, Pose((0, 0.14, 0)).then(mic), P.GOLD), 0.045, 0.008, 12, 4)


def trash_bin(m):
    prof = [(0, 0), (0.2, 0), (0.2, 0), (0.23, 0.6), (0.23, 0.6), (0, 0.6)]

    def color(ring, angle):
        return "#58B368" if int(angle / 22.5) % 2 else P.GREEN

    lathe(part(m, P.GREEN), prof, 16, color_fn=color)
    lathe(part(m, P.LEAF_DARK), [(0, 0.6), (0.25, 0.6), (0.25, 0.6), (0.25, 0.64),
                                 (0.25, 0.64), (0.16, 0.7), (0.06, 0.72), (0, 0.72)], 16)
    torus(part(m, P.DARK, (0, 0.74, 0), (90, 0, 0)), 0.05, 0.012, 10, 5, arc=180)
    extrude(part(m, P.WHITE, (0, 0.32, 0.22), (-90, 0, 0)),
            [(0, 0.08), (0.07, -0.04), (-0.07, -0.04)], 0.01)


def water_cooler(m):
    box(part(m, P.WHITE), (0.38, 0.8, 0.36), (0, 0.4, 0))
    box(part(m, P.GREY), (0.3, 0.14, 0.06), (0, 0.52, 0.19))
    box(part(m, P.STEEL), (0.24, 0.02, 0.12), (0, 0.36, 0.14))
    for x, c in ((-0.06, P.BLUE), (0.06, P.RED)):
        box(part(m, c), (0.04, 0.05, 0.05), (x, 0.55, 0.23))
    prof = [(0.05, 0.8), (0.05, 0.86), (0.05, 0.86), (0.15, 0.92), (0.16, 1.12), (0.12, 1.22),
            (0.12, 1.22), (0, 1.22)]
    lathe(part(m, "#7CC4FF"), prof, 16)
    torus(part(m, P.SKY, (0, 1.0, 0)), 0.16, 0.01, 16, 4)


def toy_blocks(m):
    colors = [P.RED, P.BLUE, P.YELLOW, P.GREEN, P.PURPLE, P.ORANGE]
    spots = [(-0.2, 0, 0, 5), (0.02, 0, 0.02, -8), (0.22, 0, -0.02, 12), (-0.09, 0.2, 0, -4),
             (0.13, 0.2, 0.01, 10)]
    for i, (x, y, z, yaw) in enumerate(spots):
        b = part(m, colors[i], (x, y, z), (0, yaw, 0))
        box(b, (0.2, 0.2, 0.2), (0, 0.1, 0))
        box(Part(m, b.pose, P.WHITE), (0.1, 0.1, 0.01), (0, 0.1, 0.1))
    # The outline lies in XY after the turn and the prism runs from z = 0.1 back to -0.1.
    roof = part(m, colors[5], (0.02, 0.4, 0.1), (-90, 0, 0))
    extrude(roof, [(-0.14, 0), (0.14, 0), (0, 0.2)], 0.2, center=(0, 0.07))
    sphere(part(m, P.TEAL, (0.33, 0.07, 0.12)), 0.07, 10, 6)


def present(m):
    box(part(m, P.PURPLE), (0.48, 0.4, 0.48), (0, 0.2, 0))
    box(part(m, "#8A63D8"), (0.52, 0.08, 0.52), (0, 0.44, 0))
    for size in ((0.08, 0.41, 0.49), (0.49, 0.41, 0.08)):
        box(part(m, P.YELLOW), size, (0, 0.2, 0))
    for size in ((0.09, 0.085, 0.53), (0.53, 0.085, 0.09)):
        box(part(m, P.YELLOW), size, (0, 0.44, 0))
    for yaw in (-40, 40):
        torus(part(m, P.YELLOW, (0, 0.55, 0), (90, yaw, 0), (1, 1, 1.6)), 0.07, 0.022, 14, 6)
        torus(part(m, P.YELLOW, (0, 0.55, 0), (90, yaw + 180, 0), (1, 1, 1.6)), 0.07, 0.022,
              14, 6)
    sphere(part(m, P.GOLD, (0, 0.5, 0)), 0.04, 8, 5)


# Stem -> builder. The stem is the material name the prop's renderer uses, and the name of
# its prefab, mesh and outline materials.
PROPS = {
    "Chair": chair, "Lamp": lamp, "Teddy": teddy, "Box": cardboard_box, "Plant": plant,
    "Clock": alarm_clock, "Ball": beach_ball, "Duck": duck, "Book": book_stack, "Vase": vase,
    "Drum": drum, "Bucket": bucket, "Trophy": trophy, "Cone": traffic_cone,
    "Pumpkin": pumpkin, "Barrel": barrel, "Cactus": cactus, "Stool": stool, "Robot": robot,
    "Speaker": speaker, "Microphone": microphone, "Bin": trash_bin,
    "WaterCooler": water_cooler, "Blocks": toy_blocks, "Present": present,
}


def build(stem):
    m = Mesh()
    PROPS[stem](m)
    return m
