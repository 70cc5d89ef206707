"""Low-poly toy geometry for the asset generators: boxes, lathed shapes, spheres, tori and
extruded outlines, merged into one mesh with vertex colours, optional sub-meshes and optional
bone indices, written in the engine's mesh JSON format (see src/platform/render/MeshLoader.h).

Space follows the engine: left-handed, +X right, +Y up, +Z forward; Euler angles are degrees
applied z first, then x, then y. Triangles are written clockwise seen from the front, which
is decided per triangle against the vertex normals (the same rule the built-in primitives
use), so builders only list corners.

Only the Python standard library is used; the output is the same on every run.
"""

import json
import math
import os

# ---------------------------------------------------------------- small vector maths


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    length = math.sqrt(dot(a, a))
    return (0.0, 1.0, 0.0) if length < 1e-12 else (a[0] / length, a[1] / length, a[2] / length)


def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def mat_vec(m, v):
    return tuple(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] for i in range(3))


def rot_x(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [[1, 0, 0], [0, c, -s], [0, s, c]]


def rot_y(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [[c, 0, s], [0, 1, 0], [-s, 0, c]]


def rot_z(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [[c, -s, 0], [s, c, 0], [0, 0, 1]]


def euler(rot):
    """The engine's Euler rotation: z first, then x, then y."""
    return mat_mul(rot_y(rot[1]), mat_mul(rot_x(rot[0]), rot_z(rot[2])))


def transpose(m):
    return [[m[j][i] for j in range(3)] for i in range(3)]


def inverse3(m):
    a, b, c = m[0]
    d, e, f = m[1]
    g, h, i = m[2]
    det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g)
    inv = [[e * i - f * h, c * h - b * i, b * f - c * e],
           [f * g - d * i, a * i - c * g, c * d - a * f],
           [d * h - e * g, b * g - a * h, a * e - b * d]]
    return [[x / det for x in row] for row in inv]


class Pose:
    """Scale, then rotate (Euler degrees), then move: the order of a Transform."""

    def __init__(self, at=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1)):
        if isinstance(scale, (int, float)):
            scale = (scale, scale, scale)
        r = euler(rot)
        self.linear = [[r[i][j] * scale[j] for j in range(3)] for i in range(3)]
        self.normal = transpose(inverse3(self.linear))
        self.at = tuple(at)

    def point(self, p):
        return add(mat_vec(self.linear, p), self.at)

    def direction(self, n):
        return norm(mat_vec(self.normal, n))

    def then(self, outer):
        """This pose followed by `outer` (outer applied last)."""
        p = Pose()
        p.linear = mat_mul(outer.linear, self.linear)
        p.normal = transpose(inverse3(p.linear))
        p.at = outer.point(self.at)
        return p


def rgba(color):
    """'#RRGGBB' or an (r, g, b[, a]) tuple in 0..1 -> (r, g, b, a)."""
    if isinstance(color, str):
        c = color.lstrip("#")
        vals = [int(c[i:i + 2], 16) / 255.0 for i in range(0, len(c), 2)]
        return tuple(vals + [1.0] * (4 - len(vals)))
    return tuple(list(color) + [1.0] * (4 - len(color)))


# ---------------------------------------------------------------- the mesh being built


class Mesh:
    def __init__(self, sub_meshes=1):
        self.pos, self.nrm, self.col, self.bone = [], [], [], []
        self.tris = [[] for _ in range(sub_meshes)]
        self.uses_bones = False

    def vertex(self, p, n, color, bone):
        self.pos.append(p)
        self.nrm.append(n)
        self.col.append(color)
        self.bone.append(bone)
        return len(self.pos) - 1

    def triangle(self, a, b, c, sub_mesh):
        pa, pb, pc = self.pos[a], self.pos[b], self.pos[c]
        face = cross(sub(pb, pa), sub(pc, pa))
        if dot(face, face) < 1e-16:
            return  # collapsed at a pole or tip
        hint = add(add(self.nrm[a], self.nrm[b]), self.nrm[c])
        if dot(face, hint) < 0:
            b, c = c, b
        self.tris[sub_mesh].extend((a, b, c))

    def bounds(self):
        lo = [min(p[i] for p in self.pos) for i in range(3)]
        hi = [max(p[i] for p in self.pos) for i in range(3)]
        return lo, hi

    def to_json(self, bindposes=None):
        doc = {"vertices": [r4(x) for p in self.pos for x in p],
               "normals": [r3(x) for n in self.nrm for x in n],
               "colors": [r3(x) for c in self.col for x in c]}
        if len(self.tris) == 1:
            doc["triangles"] = self.tris[0]
        else:
            doc["subMeshes"] = self.tris
        if bindposes is not None:
            doc["boneIndices"] = self.bone
            doc["bindposes"] = bindposes
        return doc


def r4(x):
    v = round(x, 4)
    return 0.0 if v == 0 else v


def r3(x):
    v = round(x, 3)
    return 0.0 if v == 0 else v


class Part:
    """Where a shape goes: its pose, colour, sub-mesh and bone."""

    def __init__(self, mesh, pose, color, sub_mesh=0, bone=0):
        self.mesh, self.pose, self.color = mesh, pose, rgba(color)
        self.sub_mesh, self.bone = sub_mesh, bone

    def v(self, p, n, color=None):
        return self.mesh.vertex(self.pose.point(p), self.pose.direction(n),
                                rgba(color) if color is not None else self.color, self.bone)

    def tri(self, a, b, c):
        self.mesh.triangle(a, b, c, self.sub_mesh)

    def quad(self, a, b, c, d):
        self.tri(a, b, c)
        self.tri(a, c, d)


# ---------------------------------------------------------------- shapes


BOX_FACES = ("+x", "-x", "+y", "-y", "+z", "-z")
_FACE_AXES = {"+x": ((1, 0, 0), (0, 0, 1), (0, 1, 0)), "-x": ((-1, 0, 0), (0, 0, -1), (0, 1, 0)),
              "+y": ((0, 1, 0), (1, 0, 0), (0, 0, 1)), "-y": ((0, -1, 0), (1, 0, 0), (0, 0, -1)),
              "+z": ((0, 0, 1), (-1, 0, 0), (0, 1, 0)), "-z": ((0, 0, -1), (1, 0, 0), (0, 1, 0))}


def box_faces(size=(1, 1, 1), center=(0, 0, 0), faces=BOX_FACES):
    """The faces of an axis box, each as (normal, its four corners in order round it)."""
    unknown = set(faces) - set(BOX_FACES)
    if unknown:
        raise ValueError("no box face %s (faces are %s)" % (sorted(unknown), BOX_FACES))
    half = (size[0] / 2, size[1] / 2, size[2] / 2)
    out = []
    for name in BOX_FACES:
        if name not in faces:
            continue
        n, u, w = _FACE_AXES[name]
        corners = [tuple(center[i] + (n[i] + u[i] * su + w[i] * sw) * half[i] for i in range(3))
                   for su, sw in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        out.append((n, corners))
    return out


def box(part, size=(1, 1, 1), center=(0, 0, 0), faces=BOX_FACES):
    """An axis box in the part's space, flat faces. `faces` names the ones to make ("+x", "-x",
    "+y", "-y", "+z", "-z"), so a face that lies on the ground or inside another shape, which
    nobody sees, costs nothing."""
    for n, corners in box_faces(size, center, faces):
        quad_face(part, n, corners)


def quad_face(part, normal, corners):
    """A flat four-cornered face of the part, corners in order round it."""
    part.quad(*[part.v(p, normal) for p in corners])


def lathe(part, profile, segments=16, color_fn=None, start_angle=0.0):
    """Revolves a profile of (radius, height) points about +Y. A point repeated twice makes a
    sharp corner; a radius of 0 at either end closes that end. color_fn(ring, angle) may
    colour vertices (ring = index in the profile, angle in degrees)."""
    runs, run = [], [profile[0]]
    for p in profile[1:]:
        if p == run[-1]:
            runs.append(run)
            run = [p]
        else:
            run.append(p)
    runs.append(run)
    ring_base = 0
    for run in runs:
        _lathe_run(part, run, segments, color_fn, ring_base, start_angle)
        ring_base += len(run) - 1


def _lathe_run(part, run, segments, color_fn, ring_base, start_angle):
    if len(run) < 2:
        return
    seg_normals = []  # 2D outward normals (dr, dy) of each profile segment
    for (r0, y0), (r1, y1) in zip(run, run[1:]):
        dr, dy = r1 - r0, y1 - y0
        seg_normals.append(norm2((dy, -dr)))
    point_normals = []
    for i in range(len(run)):
        ns = [seg_normals[j] for j in (i - 1, i) if 0 <= j < len(seg_normals)]
        point_normals.append(norm2((sum(n[0] for n in ns), sum(n[1] for n in ns))))
    # Outward means away from the axis for a profile listed bottom to top.
    grid = []
    for i, ((r, y), (nr, ny)) in enumerate(zip(run, point_normals)):
        row = []
        for s in range(segments + 1):
            a = math.radians(start_angle + 360.0 * s / segments)
            ca, sa = math.cos(a), math.sin(a)
            color = color_fn(ring_base + i, math.degrees(a)) if color_fn else None
            row.append(part.v((r * ca, y, r * sa), (nr * ca, ny, nr * sa), color))
        grid.append(row)
    for i in range(len(run) - 1):
        for s in range(segments):
            part.quad(grid[i][s], grid[i][s + 1], grid[i + 1][s + 1], grid[i + 1][s])


def norm2(v):
    length = math.hypot(v[0], v[1])
    return (0.0, 1.0) if length < 1e-12 else (v[0] / length, v[1] / length)


def sphere(part, radius=0.5, segments=16, rings=10, color_fn=None):
    profile = []
    for i in range(rings + 1):
        t = math.pi * i / rings
        profile.append((radius * math.sin(t), -radius * math.cos(t)))
    lathe(part, profile, segments, color_fn)


def cylinder(part, radius=0.5, height=1.0, segments=16, top_radius=None, caps=True,
             y0=0.0):
    """Standing on y0, from y0 to y0 + height; top_radius makes a frustum or cone."""
    tr = radius if top_radius is None else top_radius
    prof = []
    if caps:
        prof += [(0, y0), (radius, y0), (radius, y0)]
    prof += [(radius, y0), (tr, y0 + height)]
    if caps and tr > 0:
        prof += [(tr, y0 + height), (0, y0 + height)]
    lathe(part, prof, segments)


def capsule(part, radius=0.25, height=1.0, segments=16, rings=4):
    """Standing on y = 0, height including the round ends."""
    prof = []
    straight = max(height - 2 * radius, 0.0)
    for i in range(rings + 1):
        t = math.pi / 2 * i / rings
        prof.append((radius * math.sin(t), radius - radius * math.cos(t)))
    for i in range(rings + 1):
        t = math.pi / 2 + math.pi / 2 * i / rings
        prof.append((radius * math.sin(t), radius + straight - radius * math.cos(t)))
    lathe(part, prof, segments)


def torus(part, radius=0.5, tube=0.1, segments=20, tube_segments=8, arc=360.0):
    """In the XZ plane around +Y; arc below 360 leaves an open arc starting on +X."""
    grid = []
    for s in range(segments + 1):
        a = math.radians(arc * s / segments)
        ca, sa = math.cos(a), math.sin(a)
        row = []
        for t in range(tube_segments + 1):
            b = 2 * math.pi * t / tube_segments
            cb, sb = math.cos(b), math.sin(b)
            n = (cb * ca, sb, cb * sa)
            p = ((radius + tube * cb) * ca, tube * sb, (radius + tube * cb) * sa)
            row.append(part.v(p, n))
        grid.append(row)
    for s in range(segments):
        for t in range(tube_segments):
            part.quad(grid[s][t], grid[s][t + 1], grid[s + 1][t + 1], grid[s + 1][t])


def extrude(part, outline, thickness, center=None):
    """A flat shape: a star-shaped outline of (x, z) points (seen from above), from y = 0 to
    y = thickness, capped by fans from `center` (default: the outline's mean)."""
    if center is None:
        center = (sum(p[0] for p in outline) / len(outline),
                  sum(p[1] for p in outline) / len(outline))
    for y, ny in ((thickness, 1), (0.0, -1)):
        mid = part.v((center[0], y, center[1]), (0, ny, 0))
        ring = [part.v((x, y, z), (0, ny, 0)) for x, z in outline]
        for i in range(len(ring)):
            part.tri(mid, ring[i], ring[(i + 1) % len(ring)])
    for i in range(len(outline)):
        (x0, z0), (x1, z1) = outline[i], outline[(i + 1) % len(outline)]
        n = norm((z1 - z0, 0, -(x1 - x0)))
        if dot(n, (x0 - center[0], 0, z0 - center[1])) < 0:
            n = mul(n, -1)
        a, b = part.v((x0, 0, z0), n), part.v((x1, 0, z1), n)
        c, d = part.v((x1, thickness, z1), n), part.v((x0, thickness, z0), n)
        part.quad(a, b, c, d)


def star_outline(points, outer, inner, start_deg=90.0):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(start_deg + 180.0 * i / points)
        out.append((r * math.cos(a), r * math.sin(a)))
    return out


# ---------------------------------------------------------------- files


def write_json(path, doc, compact=True):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        if compact:
            json.dump(doc, f, separators=(",", ":"), ensure_ascii=False)
        else:
            json.dump(doc, f, indent=2, ensure_ascii=False)
        f.write("\n")


def bone_bindpose(bone_position):
    """Column-major inverse of a bone's rest matrix that is a pure move (no rotation)."""
    x, y, z = bone_position
    return [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, r4(-x), r4(-y), r4(-z), 1]
