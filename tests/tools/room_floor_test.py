#!/usr/bin/env python3
"""A room's floor as room_floor.py builds it: the floor and the pieces under the safe zones'
marks draw every point of the plan once (none where the rug always lies), whether the marks
show or not; each mark's pieces lay it out whole, in the rug's colour exactly over the rug."""

import os
import sys
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                     "tools")
sys.path.insert(0, TOOLS)

import room_floor as F  # noqa: E402

# Samples every 10 cm, off the plan's lines (which lie on whole 5 cm) and the cells' diagonals.
STEP = 0.1
OFF_X, OFF_Z = 0.0317, 0.0561


def samples(r):
    x0, z0, x1, z1 = r
    nx, nz = round((x1 - x0) / STEP), round((z1 - z0) / STEP)
    return [(x0 + i * STEP + OFF_X, z0 + k * STEP + OFF_Z) for i in range(nx) for k in range(nz)]


def tops(mesh):
    """The mesh's upward triangles on the room's plan (x, z)."""
    plan = [(x * F.ROOM_W, (z + 0.5) * F.ROOM_D) for x, _, z in mesh.pos]
    t = mesh.tris[0]
    return [(plan[t[i]], plan[t[i + 1]], plan[t[i + 2]]) for i in range(0, len(t), 3)
            if all(mesh.pos[j][1] == 0.5 for j in t[i:i + 3])]


def covers(tri, p):
    (ax, az), (bx, bz), (cx, cz) = tri
    d = [(bx - ax) * (p[1] - az) - (bz - az) * (p[0] - ax),
         (cx - bx) * (p[1] - bz) - (cz - bz) * (p[0] - bx),
         (ax - cx) * (p[1] - cz) - (az - cz) * (p[0] - cx)]
    return all(v > 0 for v in d) or all(v < 0 for v in d)


def times_drawn(triangles, p):
    return sum(1 for tri in triangles if covers(tri, p))


class RoomFloorTest(unittest.TestCase):
    def test_every_point_of_the_floor_is_drawn_once_with_the_marks_shown_or_hidden(self):
        floor = tops(F.floor_mesh())
        under = {zone: tops(F.floor_mesh(1 + k)) for k, zone in enumerate(F.MARKS)}
        rug = F.shrunk(F.RUG, F.COVER_MARGIN)
        plan = (-F.ROOM_W / 2, 0.0, F.ROOM_W / 2, F.ROOM_D)
        for p in samples(plan):
            on_rug = F.inside(p, rug)
            hidden = times_drawn(floor, p)
            shown = hidden + sum(times_drawn(t, p) for t in under.values())
            self.assertEqual(shown, 0 if on_rug else 1, "marks hidden, at %s" % (p,))
            # The floor goes on a little under a mark's edge.
            marked = any(F.inside(p, F.shrunk(m, F.COVER_MARGIN)) for m in F.MARKS.values())
            self.assertEqual(hidden, 0 if on_rug or marked else 1, "marks shown, at %s" % (p,))
            for zone, tris in under.items():
                if times_drawn(tris, p):
                    self.assertTrue(F.inside(p, F.MARKS[zone]), "%s's piece at %s" % (zone, p))

    def test_each_mark_is_laid_out_whole_in_the_colour_of_what_is_under_it(self):
        for zone, mark in F.MARKS.items():
            pieces = F.mark_pieces(zone)
            for p in samples(mark):
                on = [on_rug for r, on_rug in pieces if F.inside(p, r)]
                self.assertEqual(len(on), 1, "%s at %s" % (zone, p))
                self.assertEqual(on[0], F.inside(p, F.RUG), "%s at %s" % (zone, p))


if __name__ == "__main__":
    unittest.main()
