"""The race course's look: the meshes that make the blockout a place. race_assets.py writes them
and places them; none of them has a collider or a navigation-mesh source, so the course plays
exactly as its boxes say.

Every piece is one vertex-coloured mesh drawn with the one white material "Race_Dressing", so
the renderer can batch the course: a running track with lanes and railed edges per floor, brick
walls (the ones the ghost cannot see through) and wooden crates (which it sees over), a start
gate, a finish arch with a chequered banner, and a graveyard meadow around the course."""

from toybox import Mesh, Part, Pose, box, cylinder, sphere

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


def _box(mesh, color, center, size):
    box(Part(mesh, Pose(center), color), size)


def track(z0, z1, top, width, lanes=4):
    """One floor segment: lanes on top, a darker side, railed edges."""
    m = Mesh()
    depth = z1 - z0
    mid = (z0 + z1) / 2
    _box(m, TRACK_SIDE, (0, top - 0.5, mid), (width, 0.98, depth))
    lane = width / lanes
    for k in range(lanes):
        x = -width / 2 + lane * (k + 0.5)
        _box(m, TRACK if k % 2 == 0 else TRACK_ALT, (x, top - 0.01, mid), (lane, 0.02, depth))
    for k in range(lanes + 1):
        x = -width / 2 + lane * k
        _box(m, LINE, (x, top + 0.005, mid), (0.12, 0.02, depth))
    for side in (-1, 1):
        x = side * (width / 2 + 0.2)
        _box(m, RAIL, (x, top + 0.55, mid), (0.12, 0.12, depth))
        z = z0 + 0.3
        while z < z1:
            _box(m, POST, (x, top + 0.27, z), (0.14, 0.55, 0.14))
            z += 3.0
    return m


def wall(size):
    """A brick wall: a capped block with mortar courses on its long faces."""
    sx, sy, sz = size
    m = Mesh()
    _box(m, BRICK, (0, 0, 0), (sx, sy - 0.12, sz))
    _box(m, BRICK_CAP, (0, sy / 2 - 0.06, 0), (sx + 0.08, 0.12, sz + 0.08))
    courses = 4
    for k in range(1, courses + 1):
        y = -sy / 2 + (sy - 0.12) * k / (courses + 1)
        _box(m, MORTAR, (0, y, 0), (sx + 0.02, 0.04, sz + 0.02))
    return m


def crate(size):
    """A wooden crate: planks framed at every edge."""
    sx, sy, sz = size
    m = Mesh()
    _box(m, WOOD, (0, 0, 0), (sx - 0.04, sy - 0.04, sz - 0.04))
    t = 0.09
    for x in (-1, 1):
        for z in (-1, 1):
            _box(m, WOOD_DARK, (x * (sx - t) / 2, 0, z * (sz - t) / 2), (t, sy, t))
        for y in (-1, 1):
            _box(m, WOOD_DARK, (x * (sx - t) / 2, y * (sy - t) / 2, 0), (t, t, sz))
    for z in (-1, 1):
        for y in (-1, 1):
            _box(m, WOOD_DARK, (0, y * (sy - t) / 2, z * (sz - t) / 2), (sx, t, t))
    return m


def _chequer(m, center, width, height, square, z_face):
    cols = int(round(width / square))
    rows = int(round(height / square))
    for r in range(rows):
        for c in range(cols):
            x = center[0] - width / 2 + square * (c + 0.5)
            y = center[1] - height / 2 + square * (r + 0.5)
            _box(m, CHECK_DARK if (r + c) % 2 == 0 else POST, (x, y, z_face),
                 (square, square, 0.04))


def start_gate(width, top):
    m = Mesh()
    for side in (-1, 1):
        _box(m, GATE, (side * (width / 2 + 0.6), top + 1.6, 0), (0.6, 3.2, 0.6))
    _box(m, GATE, (0, top + 3.35, 0), (width + 1.8, 0.6, 0.3))
    for k in range(9):
        x = -width / 2 + width * (k + 0.5) / 9
        _box(m, POST, (x, top + 3.35, -0.17), (0.7, 0.25, 0.04))
    return m


def finish_arch(width, top):
    m = Mesh()
    for side in (-1, 1):
        x = side * (width / 2 + 0.8)
        _box(m, ARCH, (x, top + 2.4, 0), (0.9, 4.8, 0.9))
        sphere(Part(m, Pose((x, top + 5.15, 0)), ARCH), 0.55, 10, 6)
        # A pennant on each pillar.
        _box(m, POST, (x, top + 6.0, 0), (0.06, 1.4, 0.06))
        _box(m, RAIL, (x + side * 0.35, top + 6.45, 0), (0.7, 0.45, 0.03))
    _box(m, ARCH, (0, top + 4.4, 0), (width + 2.5, 1.3, 0.5))
    _chequer(m, (0, top + 4.4), width, 0.9, 0.45, -0.27)
    _chequer(m, (0, top + 4.4), width, 0.9, 0.45, 0.27)
    # The finish line on the track, chequered too.
    _chequer_floor(m, width, top, 0.5)
    return m


def _chequer_floor(m, width, top, square):
    cols = int(round(width / square))
    for r in range(2):
        for c in range(cols):
            x = -width / 2 + square * (c + 0.5)
            z = -square / 2 + square * r
            _box(m, CHECK_DARK if (r + c) % 2 == 0 else POST, (x, top + 0.012, z),
                 (square, 0.02, square))


class _Lcg:
    def __init__(self, seed):
        self.s = seed

    def next(self):
        self.s = (self.s * 1103515245 + 12345) % 2147483648
        return self.s / 2147483648


def surroundings(z_from, z_to, course_half, ground_y):
    """A meadow below and around the course, with trees, gravestones and pumpkins."""
    m = Mesh()
    _box(m, GRASS, (0, ground_y - 0.1, (z_from + z_to) / 2), (160, 0.2, z_to - z_from + 80))
    rnd = _Lcg(23)
    z = z_from
    while z < z_to:
        for side in (-1, 1):
            x = side * (course_half + 4 + rnd.next() * 26)
            kind = rnd.next()
            at = (x, ground_y, z + rnd.next() * 6)
            if kind < 0.55:
                _tree(m, at, 0.8 + rnd.next() * 0.6)
            elif kind < 0.8:
                _grave(m, at, rnd.next() * 30 - 15)
            else:
                sphere(Part(m, Pose((at[0], at[1] + 0.4, at[2]), scale=(1, 0.8, 1)), PUMPKIN),
                       0.55, 10, 6)
        z += 7.0
    return m


def _tree(m, at, size):
    x, y, z = at
    cylinder(Part(m, Pose((x, y + 1.0 * size, z)), BARK), 0.3 * size, 2.0 * size, 8)
    sphere(Part(m, Pose((x, y + 3.0 * size, z)), LEAF), 1.4 * size, 10, 6)
    sphere(Part(m, Pose((x + 0.6 * size, y + 3.7 * size, z - 0.3 * size)), LEAF_DARK),
           0.9 * size, 8, 5)


def _grave(m, at, turn):
    x, y, z = at
    part = Part(m, Pose((x, y + 0.6, z), (0, turn, 0)), STONE)
    box(part, (0.9, 1.2, 0.25))
    cylinder(Part(m, Pose((x, y + 1.2, z), (90, turn, 0)), STONE), 0.45, 0.25, 10)
