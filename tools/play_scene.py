"""Scene data that keeps play readable, used by build_scene.py: where the disguise props keep
walkers out.

Every prop's footprint is an obstacle of the navigation mesh, cut where the prop stands when
the room is built, so the player cannot stop inside a prop and its own prop never sinks into
a neighbour; an NPC sent to its prop's place stops at the edge of that footprint.
"""


def prop_obstacle(prefabs, stem):
    """The navigation-mesh obstacle of a prop, the size of its collider."""
    box = prefabs.load("prefabs/props/%s.json" % stem).component("BoxCollider")
    return {"type": "NavMeshSource", "kind": "Obstacle", "shape": "Box",
            "center": box["center"], "size": box["size"]}
