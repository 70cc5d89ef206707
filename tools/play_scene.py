"""Scene data that keeps play readable, used by build_scene.py: where the disguise props keep
walkers out.

Every prop's footprint is an obstacle of the navigation mesh, cut where the prop stands when
the room is built, so the player cannot stop inside a prop and its own prop never sinks into
a neighbour; an NPC sent to its prop's place stops at the edge of that footprint.
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def prop_obstacle(stem):
    """The navigation-mesh obstacle of a prop, the size of its collider."""
    path = os.path.join(ROOT, "assets", "prefabs", "props", stem + ".json")
    with open(path, encoding="utf-8") as f:
        prop = json.load(f)
    box = next(c for c in prop["components"] if c["type"] == "BoxCollider")
    return {"type": "NavMeshSource", "kind": "Obstacle", "shape": "Box",
            "center": box["center"], "size": box["size"]}
