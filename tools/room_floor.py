#!/usr/bin/env python3
"""What lies on a room's floor: the rug and the two safe zones' marks, and the floor drawn
around them.

Two jobs:
- run it (python3 tools/room_floor.py) to write the meshes and materials below
  (assets/Mesh/Room/Floor.json, assets/Mesh/Room/Mark_*.json, assets/Material/SafeMark.json).
  Standard library only; every run gives the same bytes.
- build_scene.py places the rug, the marks and the floor from the plan here.

A phone's GPU pays for every pixel drawn twice, so little here is drawn over what is already
there:
- The floor mesh leaves out what the rug covers (less a small margin, so no gap can open at
  its edges). The marks come and go with the hide phase, so the floor goes on under them;
  the rooms' floors are drawn after the rest of the opaque scene (generate_materials.py), so
  there it fails the depth test.
- A mark is opaque and gives the very pixel the see-through green sheet gave over the lit
  surface under it: it has that surface's colour (in its vertices) and its material the
  sheet as its overlay colour ("_OverlayColor"). Where a mark lies over the rug that piece
  has the rug's colour, so a mark is cut into pieces by what is under it; one material for
  all of them lets the renderer draw a zone's pieces as one. The mesh's faces all point up,
  as the surface under it does, so even its thin edges are lit like that surface.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")

sys.path.insert(0, HERE)

import generate_materials  # noqa: E402
from scene_nodes import obj, shape  # noqa: E402
from toybox import Mesh, Part, Pose, write_json  # noqa: E402

ROOM_W, ROOM_D = 12.0, 14.0  # the floor runs x from -6 to 6, z from 0 to 14
FLOOR_MESH = "Mesh/Room/Floor"
MARK_MATERIAL = "Material/SafeMark"

# Rectangles on the floor plan: (x0, z0, x1, z1).
RUG = (-2.5, 4.5, 2.5, 8.5)
RUG_Y, RUG_H = 0.01, 0.02
# Each safe zone's mark, centred on its trigger box.
MARKS = {"SafeZoneA": (-5.5, 0.6, -2.3, 5.8), "SafeZoneB": (2.3, 1.5, 5.5, 9.1)}
MARK_Y, MARK_H = 0.02, 0.02
# The floor goes on this far under the rug: the rug's edges and the floor's need not meet
# exactly.
COVER_MARGIN = 0.05

# The surfaces a mark may lie on (the rooms' floors and rugs), each with a mark mesh.
MARKED_SURFACES = ("Floor_Wood", "Floor_Mat", "Floor_Tile", "Floor_Stage", "Floor_Carpet",
                   "Floor_Grass", "Curtain_Red")
SHEET = generate_materials.UNLIT["SafeZone"]["color"]  # the safe zones' green, see-through


def mark_mesh_name(surface):
    if surface not in MARKED_SURFACES:
        raise SystemExit("room_floor.py: no safe-zone mark mesh for %s; add it to "
                         "MARKED_SURFACES" % surface)
    return "Mesh/Room/Mark_" + surface


def centre(r):
    return ((r[0] + r[2]) / 2, (r[1] + r[3]) / 2)


def overlap(a, b):
    r = (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))
    return r if r[0] < r[2] and r[1] < r[3] else None


def grid_cells(outer, cuts):
    """`outer` cut along every edge of the `cuts` inside it: the cells, row by row."""
    xs = sorted({outer[0], outer[2]} | {x for c in cuts for x in (c[0], c[2])
                                        if outer[0] < x < outer[2]})
    zs = sorted({outer[1], outer[3]} | {z for c in cuts for z in (c[1], c[3])
                                        if outer[1] < z < outer[3]})
    return xs, zs


def inside(point, r):
    return r[0] <= point[0] <= r[2] and r[1] <= point[1] <= r[3]


def shrunk(r, by):
    return (r[0] + by, r[1] + by, r[2] - by, r[3] - by)


# ---------------------------------------------------------------- the marks


def mark_pieces(zone):
    """The zone's mark cut by what is under it: (rectangle on the plan, on the rug?)."""
    mark = MARKS[zone]
    rug = overlap(mark, RUG)
    if rug is None:
        return [(mark, False)]
    xs, zs = grid_cells(mark, [rug])
    pieces = []
    for z0, z1 in zip(zs, zs[1:]):
        # One piece per row of cells that lie on the same surface.
        row = [((x0, z0, x1, z1), inside(centre((x0, z0, x1, z1)), rug))
               for x0, x1 in zip(xs, xs[1:])]
        for r, on_rug in row:
            if pieces and pieces[-1][1] == on_rug and pieces[-1][0][1] == z0 and \
                    pieces[-1][0][2] == r[0]:
                pieces[-1] = ((pieces[-1][0][0], z0, r[2], z1), on_rug)
            else:
                pieces.append((r, on_rug))
    return pieces


def mark(zone, floor_material, rug_material):
    """The mark of a safe zone, in the zone's space (its trigger box stands on its centre)."""
    cx, cz = centre(MARKS[zone])
    pieces = []
    for k, (r, on_rug) in enumerate(mark_pieces(zone)):
        (x, z) = centre(r)
        pieces.append(shape("Piece%d" % k, (x - cx, MARK_Y, z - cz),
                            (r[2] - r[0], MARK_H, r[3] - r[1]), MARK_MATERIAL,
                            mesh=mark_mesh_name(rug_material if on_rug else floor_material)))
    return obj("Mark", [], pieces)


def rug(material):
    (x, z) = centre(RUG)
    return shape("Rug", (x, RUG_Y, z), (RUG[2] - RUG[0], RUG_H, RUG[3] - RUG[1]), material)


def zone_place(zone):
    cx, cz = centre(MARKS[zone])
    return (cx, 0.0, cz)


# A unit box's faces: outward normal and the two directions across it.
FACES = {"+x": ((1, 0, 0), (0, 0, 1), (0, 1, 0)), "-x": ((-1, 0, 0), (0, 0, -1), (0, 1, 0)),
         "+y": ((0, 1, 0), (1, 0, 0), (0, 0, 1)), "+z": ((0, 0, 1), (-1, 0, 0), (0, 1, 0)),
         "-z": ((0, 0, -1), (1, 0, 0), (0, 1, 0))}


def unit_box_faces(part, names, normal=None):
    """The named faces of a unit box, facing out; each vertex gets `normal` if given."""
    for name in names:
        n, u, w = FACES[name]
        corners = []
        for su, sw in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            p = tuple((n[i] + u[i] * su + w[i] * sw) * 0.5 for i in range(3))
            corners.append(part.v(p, n))
        part.quad(*corners)  # turned to face along n
        for k in corners:
            part.mesh.nrm[k] = normal or n


def mark_mesh(surface):
    """A unit slab of the surface's colour without a bottom face whose normals all point up:
    lit as the surface under it, its thin edges too."""
    mesh = Mesh()
    unit_box_faces(Part(mesh, Pose(), generate_materials.SURFACES[surface]),
                   ("+x", "-x", "+y", "+z", "-z"), (0.0, 1.0, 0.0))
    return mesh


# ---------------------------------------------------------------- the floor


def covered():
    """What always lies on the floor and hides it, less the margin."""
    return [shrunk(RUG, COVER_MARGIN)]


def floor_mesh():
    """The floor's unit box (the room's Floor object scales it): its sides as a cube's, no
    bottom, and a top in a grid of cells without those that lie under the rug.
    Neighbouring cells share their corners, so no crack opens between them."""
    mesh = Mesh()
    part = Part(mesh, Pose(), "#FFFFFF")
    unit_box_faces(part, ("+x", "-x", "+z", "-z"))
    cuts = covered()
    xs, zs = grid_cells((-ROOM_W / 2, 0.0, ROOM_W / 2, ROOM_D), cuts)
    up = (0.0, 1.0, 0.0)
    corner = {}
    for x in xs:
        for z in zs:
            corner[(x, z)] = part.v((x / ROOM_W, 0.5, z / ROOM_D - 0.5), up)
    for z0, z1 in zip(zs, zs[1:]):
        for x0, x1 in zip(xs, xs[1:]):
            if any(inside(centre((x0, z0, x1, z1)), c) for c in cuts):
                continue
            part.quad(corner[(x0, z0)], corner[(x1, z0)], corner[(x1, z1)], corner[(x0, z1)])
    return mesh


def write_assets(root=ASSETS):
    write_json(os.path.join(root, FLOOR_MESH + ".json"), floor_mesh().to_json())
    for surface in MARKED_SURFACES:
        write_json(os.path.join(root, mark_mesh_name(surface) + ".json"),
                   mark_mesh(surface).to_json())
    write_json(os.path.join(root, MARK_MATERIAL + ".json"),
               {"color": "#FFFFFF", "colors": {"_OverlayColor": SHEET}}, compact=False)


if __name__ == "__main__":
    write_assets(sys.argv[1] if len(sys.argv) > 1 else ASSETS)
