"""The race course's look: the meshes that make the blockout a place. race_assets.py writes them
and places them; none of them has a collider or a navigation-mesh source, so the course plays
exactly as its boxes say.

Every piece is one vertex-coloured mesh drawn with the one white material "Race_Dressing", so
the renderer can batch the course: a running track with lanes and railed edges per floor, brick
walls (the ones the ghost cannot see through) and wooden crates (which it sees over), a start
gate, a finish arch with a chequered banner, and a graveyard meadow around the course; the
dotted arcs over the gaps use its ball.

A phone's GPU pays for every fragment, so the dressing covers each pixel about once: a floor's
top is one layer of lanes and lines side by side and its sides reach down into the grass, the
meadow leaves out what the floors cover, and faces that lie on the ground, against another
face or inside another shape are not made. The meadow's grass comes in pieces along the
course and each thing standing in it is a piece of its own, so the renderer culls what the view
does not reach."""

import math

from toybox import (BOX_FACES, Mesh, Part, Pose, box, box_faces, cylinder, extrude, norm,
                    quad_face, sphere)

MATERIAL = "Material/Race_Dressing"

TRACK = "#6C7BB0"
TRACK_ALT = "#6473A8"
TRACK_SIDE = "#3E4A78"
LINE = "#FFF4E6"
RAIL = "#E63946"
POST = "#FFFFFF"
BRICK = "#B5523B"
BRICK_CAP = "#7E3626"
MORTAR = "#E8D5C4"
WOOD = "#C68B4E"
WOOD_DARK = "#8B5A2B"
GATE = "#3DDC84"
ARCH = "#FFD166"
CHECK_DARK = "#222222"
GRASS = "#7BC96F"
LEAF = "#3FA34D"
LEAF_DARK = "#2E7D3A"
BARK = "#7A4E2A"
STONE = "#A7A9B4"
PUMPKIN = "#F28C28"

SIDES = ("+x", "-x", "+z", "-z")
NOT_BELOW = ("+x", "-x", "+y", "+z", "-z")
LINE_WIDTH = 0.12
# Where a floor meets the meadow, its sides reach this far into the ground and the grass this
# far under it: the two cross instead of meeting edge to edge, so no crack can open between.
TUCK = 0.1
MEADOW_HALF_WIDTH = 80.0
MEADOW_BEYOND = 40.0  # grass before the start and past the end of the course
ROW_STEP = 7.0  # the meadow's things stand in rows across the course
GRASS_ROWS = 3  # rows of things along one piece of grass


def _box(mesh, color, center, size, faces=BOX_FACES):
    box(Part(mesh, Pose(center), color), size, faces=faces)


def _quad(mesh, color, normal, corners):
    quad_face(Part(mesh, Pose(), color), normal, corners)


# ---------------------------------------------------------------- floors


def lane_edges(width, lanes):
    """Where the strips of a floor's top meet, from left to right: a line along each edge and
    between the lanes, a lane between two lines."""
    lane = width / lanes
    edges = [-width / 2, -width / 2 + LINE_WIDTH]
    for k in range(1, lanes):
        x = -width / 2 + lane * k
        edges += [x - LINE_WIDTH / 2, x + LINE_WIDTH / 2]
    return edges + [width / 2 - LINE_WIDTH, width / 2]


def track(z0, z1, top, width, ground_y, lanes=4):
    """One floor segment: lanes and lines side by side on top, dark sides down into the
    meadow, railed edges."""
    m = Mesh()
    bottom = ground_y - TUCK
    edges = lane_edges(width, lanes)
    for i, (a, b) in enumerate(zip(edges, edges[1:])):
        lane = (i - 1) // 2
        color = LINE if i % 2 == 0 else (TRACK if lane % 2 == 0 else TRACK_ALT)
        _quad(m, color, (0, 1, 0), [(a, top, z0), (b, top, z0), (b, top, z1), (a, top, z1)])
        # Each strip has its own piece of the floor's ends, so top and ends share every corner.
        for z, facing in ((z0, -1), (z1, 1)):
            _quad(m, TRACK_SIDE, (0, 0, facing),
                  [(a, bottom, z), (b, bottom, z), (b, top, z), (a, top, z)])
    for x, facing in ((-width / 2, -1), (width / 2, 1)):
        _quad(m, TRACK_SIDE, (facing, 0, 0),
              [(x, bottom, z0), (x, bottom, z1), (x, top, z1), (x, top, z0)])
    depth = z1 - z0
    mid = (z0 + z1) / 2
    for side in (-1, 1):
        x = side * (width / 2 + 0.2)
        inner = "-x" if side > 0 else "+x"
        # Every view of the race stands over the course, so nobody sees a rail's outer face or
        # underside; a post's top is inside the rail.
        _box(m, RAIL, (x, top + 0.55, mid), (0.12, 0.12, depth), faces=(inner, "+y", "+z", "-z"))
        z = z0 + 0.3
        while z < z1:
            _box(m, POST, (x, top + 0.27, z), (0.14, 0.55, 0.14), faces=(inner, "+z", "-z"))
            z += 3.0
    return m


# ---------------------------------------------------------------- obstacles


def wall(size):
    """A brick wall: a capped block with mortar courses round it, drawn as bands of the
    block's own sides."""
    sx, sy, sz = size
    courses = 4
    levels = [-sy / 2]
    for k in range(1, courses + 1):
        y = -sy / 2 + (sy - 0.12) * k / (courses + 1)
        levels += [y - 0.02, y + 0.02]
    levels.append(sy / 2 - 0.12)
    m = Mesh()
    # The block stands on the floor and its top is under the cap. The mortar's normals lean
    # up, so it catches the light from above and its courses read on the shaded sides too.
    for i, (y0, y1) in enumerate(zip(levels, levels[1:])):
        if i % 2 == 0:
            _side_band(m, BRICK, sx / 2, sz / 2, y0, y1)
        else:
            _side_band(m, MORTAR, sx / 2, sz / 2, y0, y1, tilt=0.5)
    _box(m, BRICK_CAP, (0, sy / 2 - 0.06, 0), (sx + 0.08, 0.12, sz + 0.08), faces=NOT_BELOW)
    return m


def _side_band(m, color, hx, hz, y0, y1, tilt=0.0):
    """A band round the four sides of a block standing on the y axis, from y0 up to y1; `tilt`
    leans its normals up (1 is halfway to straight up)."""
    ring = [(-hx, -hz), (hx, -hz), (hx, hz), (-hx, hz)]
    for (xa, za), (xb, zb) in zip(ring, ring[1:] + ring[:1]):
        out = norm((zb - za, 0, xa - xb))
        _quad(m, color, norm((out[0], tilt, out[2])),
              [(xa, y0, za), (xb, y0, zb), (xb, y1, zb), (xa, y1, za)])


def crate(size):
    """A wooden crate: every face a plank panel in a dark frame. The frame's four pieces are
    mitred at the corners, so frame and panel share every edge."""
    m = Mesh()
    border = 0.09
    for n, corners in box_faces(size, faces=NOT_BELOW):
        inner = [_toward_middle(c, n, border) for c in corners]
        for k in range(4):
            j = (k + 1) % 4
            _quad(m, WOOD_DARK, n, [corners[k], corners[j], inner[j], inner[k]])
        _quad(m, WOOD, n, inner)
    return m


def _toward_middle(corner, normal, by):
    """A corner of a face of a box centred on the origin, moved `by` toward the face's middle."""
    return tuple(c if n else c - math.copysign(by, c) for c, n in zip(corner, normal))


# ---------------------------------------------------------------- start and finish


def start_gate(width, top):
    m = Mesh()
    for side in (-1, 1):
        _box(m, GATE, (side * (width / 2 + 0.6), top + 1.6, 0), (0.6, 3.2, 0.6), faces=NOT_BELOW)
    _box(m, GATE, (0, top + 3.35, 0), (width + 1.8, 0.6, 0.3))
    for k in range(9):
        x = -width / 2 + width * (k + 0.5) / 9
        # A board's back lies on the bar.
        _box(m, POST, (x, top + 3.35, -0.17), (0.7, 0.25, 0.04),
             faces=("+x", "-x", "+y", "-y", "-z"))
    return m


def finish_arch(width, top):
    m = Mesh()
    for side in (-1, 1):
        x = side * (width / 2 + 0.8)
        _box(m, ARCH, (x, top + 2.4, 0), (0.9, 4.8, 0.9), faces=NOT_BELOW)
        sphere(Part(m, Pose((x, top + 5.15, 0)), ARCH), 0.55, 8, 5)
        # A pennant on each pillar, its pole standing in the ball.
        _box(m, POST, (x, top + 6.0, 0), (0.06, 1.4, 0.06), faces=NOT_BELOW)
        _box(m, RAIL, (x + side * 0.35, top + 6.45, 0), (0.7, 0.45, 0.03))
    _box(m, ARCH, (0, top + 4.4, 0), (width + 2.5, 1.3, 0.5))
    for facing in (-1, 1):
        _chequer(m, (0, top + 4.4), width, 0.9, 0.45, facing * 0.27, facing)
    # The finish line on the track, chequered too.
    _chequer_floor(m, width, top, 0.5)
    return m


def _chequer(m, center, width, height, square, z_face, facing):
    """Squares standing just off the banner's face at z_face, facing along z."""
    cols = int(round(width / square))
    rows = int(round(height / square))
    left = center[0] - width / 2
    low = center[1] - height / 2
    for r in range(rows):
        for c in range(cols):
            x0, x1 = left + square * c, left + square * (c + 1)
            y0, y1 = low + square * r, low + square * (r + 1)
            _quad(m, CHECK_DARK if (r + c) % 2 == 0 else POST, (0, 0, facing),
                  [(x0, y0, z_face), (x1, y0, z_face), (x1, y1, z_face), (x0, y1, z_face)])


def _chequer_floor(m, width, top, square):
    cols = int(round(width / square))
    y = top + 0.022
    for r in range(2):
        for c in range(cols):
            x0, x1 = -width / 2 + square * c, -width / 2 + square * (c + 1)
            z0, z1 = square * (r - 1), square * r
            _quad(m, CHECK_DARK if (r + c) % 2 == 0 else POST, (0, 1, 0),
                  [(x0, y, z0), (x1, y, z0), (x1, y, z1), (x0, y, z1)])


def dot():
    """A white ball of unit diameter for the dotted arcs over the gaps."""
    m = Mesh()
    sphere(Part(m, Pose(), POST), 0.5, 10, 6)
    return m


# ---------------------------------------------------------------- the meadow


class _Lcg:
    def __init__(self, seed):
        self.s = seed

    def next(self):
        self.s = (self.s * 1103515245 + 12345) % 2147483648
        return self.s / 2147483648


def meadow(floors, course_half, ground_y):
    """A meadow below and around the course, with trees, gravestones and pumpkins, by piece
    name. The grass comes in a piece each side of the course every few rows of things, one
    before the start, one past the end and one in each gap between two floors; `floors` are
    the floors' (z from, z to), in order along the course, and no grass lies under them. Each
    thing standing in the meadow is a piece of its own, so the view culls all it does not see."""
    pieces = {}

    def grass(name, x0, x1, z0, z1):
        y = ground_y
        _quad(pieces.setdefault(name, Mesh()), GRASS, (0, 1, 0),
              [(x0, y, z0), (x1, y, z0), (x1, y, z1), (x0, y, z1)])

    z_from, z_to = floors[0][0], floors[-1][1]
    wide = MEADOW_HALF_WIDTH
    grass("GrassStart", -wide, wide, z_from - MEADOW_BEYOND, z_from + TUCK)
    grass("GrassEnd", -wide, wide, z_to - TUCK, z_to + MEADOW_BEYOND)
    for k, ((_, gap_from), (gap_to, _)) in enumerate(zip(floors, floors[1:])):
        grass("GrassGap%d" % (k + 1), -course_half - TUCK, course_half + TUCK, gap_from - TUCK,
              gap_to + TUCK)
    band = ROW_STEP * GRASS_ROWS
    for k in range(int(math.ceil((z_to - z_from) / band))):
        z0, z1 = z_from + band * k, min(z_from + band * (k + 1), z_to)
        grass("Grass%dL" % k, -wide, -course_half + TUCK, z0, z1)
        grass("Grass%dR" % k, course_half - TUCK, wide, z0, z1)

    rnd = _Lcg(23)
    z = z_from
    row = 0
    while z < z_to:
        for side in (-1, 1):
            m = pieces.setdefault("Meadow%d%s" % (row, "L" if side < 0 else "R"), Mesh())
            x = side * (course_half + 4 + rnd.next() * 26)
            kind = rnd.next()
            at = (x, ground_y, z + rnd.next() * 6)
            if kind < 0.55:
                _tree(m, at, 0.8 + rnd.next() * 0.6)
            elif kind < 0.8:
                _grave(m, at, rnd.next() * 30 - 15)
            else:
                sphere(Part(m, Pose((at[0], at[1] + 0.4, at[2]), scale=(1, 0.8, 1)), PUMPKIN),
                       0.55, 6, 4)
        z += ROW_STEP
        row += 1
    return pieces


def _tree(m, at, size):
    x, y, z = at
    # The trunk stands in the grass and ends inside the crown, so neither end is made.
    cylinder(Part(m, Pose((x, y, z)), BARK), 0.3 * size, 2.0 * size, 5, caps=False)
    sphere(Part(m, Pose((x, y + 3.0 * size, z)), LEAF), 1.4 * size, 7, 5)
    sphere(Part(m, Pose((x + 0.6 * size, y + 3.7 * size, z - 0.3 * size)), LEAF_DARK),
           0.9 * size, 5, 4)


def _grave(m, at, turn):
    x, y, z = at
    # A slab with a round top; the slab's top is under the round and its foot in the grass.
    box(Part(m, Pose((x, y + 0.6, z), (0, turn, 0)), STONE), (0.9, 1.2, 0.25), faces=SIDES)
    round_top = Pose((0, -0.125, 0)).then(Pose((x, y + 1.2, z), (-90, turn, 0)))
    half_disc = [(0.45 * math.cos(math.pi * k / 4), 0.45 * math.sin(math.pi * k / 4))
                 for k in range(5)]
    extrude(Part(m, round_top, STONE), half_disc, 0.25)
