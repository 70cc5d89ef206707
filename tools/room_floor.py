#!/usr/bin/env python3
"""What lies on a room's floor: the rug and the two safe zones' marks, and the floor drawn
around them.

Two jobs:
- run it (python3 tools/room_floor.py) to write the meshes and the material below
  (assets/Mesh/Room/Floor.json, assets/Mesh/Room/FloorUnder_*.json,
  assets/Mesh/Room/Mark_*.json, assets/Material/SafeMark.json). Standard library only;
  every run gives the same bytes.
- build_scene.py places the rug, the marks and the floor from the plan here.

A phone's GPU pays for every pixel drawn twice, so nothing here is drawn over a floor that is
already there:
- The floor mesh leaves out what the rug and the marks cover (less a small margin, so no gap
  can open at their edges). The marks come and go with the hide phase, so the floor under
  each is a piece of its own (FloorUnder_<Zone>, a child of the floor), which the mark's
  CoversFloor hides while the mark shows. The rooms' floors are drawn after the rest of the
  opaque scene (generate_materials.py), so under furniture and figures they fail the depth
  test.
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
from scene_nodes import comp, obj, ref, shape  # noqa: E402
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
# The floor goes on this far under what covers it: a view from above at a slant sees under
# the edge of a mark that floats 1 cm above the floor.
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


def grid_lines(outer, cuts):
    """The lines that cut `outer` along every edge of the `cuts` inside it: xs and zs."""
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
    xs, zs = grid_lines(mark, [rug])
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


def mark(zone, floor_material, rug_material, floor_under):
    """The mark of a safe zone, in the zone's space (its trigger box stands on its centre);
    `floor_under` is the zone's piece of floor (floor_under())."""
    cx, cz = centre(MARKS[zone])
    pieces = []
    for k, (r, on_rug) in enumerate(mark_pieces(zone)):
        (x, z) = centre(r)
        pieces.append(shape("Piece%d" % k, (x - cx, MARK_Y, z - cz),
                            (r[2] - r[0], MARK_H, r[3] - r[1]), MARK_MATERIAL,
                            mesh=mark_mesh_name(rug_material if on_rug else floor_material)))
    return obj("Mark", [comp("CoversFloor", m_FloorUnder=ref(floor_under))], pieces)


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
    """What lies on the floor and hides it: the rug, then each mark, less the margin."""
    return [shrunk(r, COVER_MARGIN) for r in [RUG] + list(MARKS.values())]


def floor_cells():
    """The floor's top on the room's plan cut along every edge of what covers it, row by row:
    each cell with the index of what covers it in covered() (None: nothing)."""
    cuts = covered()
    xs, zs = grid_lines((-ROOM_W / 2, 0.0, ROOM_W / 2, ROOM_D), cuts)
    cells = []
    for z0, z1 in zip(zs, zs[1:]):
        for x0, x1 in zip(xs, xs[1:]):
            c = centre((x0, z0, x1, z1))
            under = [k for k, r in enumerate(cuts) if inside(c, r)]
            cells.append(((x0, z0, x1, z1), under[0] if under else None))
    return cells


def floor_mesh(cover=None):
    """The floor's unit box (the room's Floor object scales it; cover None): its sides as a
    cube's, no bottom, and a top in a grid of cells without those that lie under the rug or a
    mark. With a mark's index in covered(): only the cells under that mark, the piece of floor
    that shows while the mark does not. Both share the grid's corners, so no crack opens
    between the cells."""
    mesh = Mesh()
    part = Part(mesh, Pose(), "#FFFFFF")
    if cover is None:
        unit_box_faces(part, ("+x", "-x", "+z", "-z"))
    up = (0.0, 1.0, 0.0)
    corner = {}
    for r, under in floor_cells():
        if under != cover:
            continue
        for p in ((r[0], r[1]), (r[2], r[1]), (r[2], r[3]), (r[0], r[3])):
            if p not in corner:
                corner[p] = part.v((p[0] / ROOM_W, 0.5, p[1] / ROOM_D - 0.5), up)
        part.quad(*(corner[p] for p in ((r[0], r[1]), (r[2], r[1]), (r[2], r[3]),
                                        (r[0], r[3]))))
    return mesh


def floor_under_mesh_name(zone):
    return "Mesh/Room/FloorUnder_" + zone


def floor_under(zone, floor_material):
    """The zone's piece of floor, to go under the room's Floor object as it is."""
    return shape("Under" + zone, None, None, floor_material, mesh=floor_under_mesh_name(zone))


def write_assets(root=ASSETS):
    write_json(os.path.join(root, FLOOR_MESH + ".json"), floor_mesh().to_json())
    for k, zone in enumerate(MARKS):
        write_json(os.path.join(root, floor_under_mesh_name(zone) + ".json"),
                   floor_mesh(1 + k).to_json())
    for surface in MARKED_SURFACES:
        write_json(os.path.join(root, mark_mesh_name(surface) + ".json"),
                   mark_mesh(surface).to_json())
    write_json(os.path.join(root, MARK_MATERIAL + ".json"),
               {"color": "#FFFFFF", "colors": {"_OverlayColor": SHEET}}, compact=False)


if __name__ == "__main__":
    write_assets(sys.argv[1] if len(sys.argv) > 1 else ASSETS)
