#!/usr/bin/env python3
"""Writes the four furnished rooms as prefabs: assets/prefabs/rooms/<Room>.json.

Usage: python3 tools/generate_rooms.py [assets_dir]

A room is 8 x 9 units, open towards -Z where the camera looks in, floor top at y = 0, with
a door in the back wall that opens onto a short hall (the ghost comes in through it). Walls
and furniture are navigation obstacles with colliders; the floor and hall are walkable.
Disguise props stand in the free wall slots (14 per room, one of each kind the room uses,
named by their stem under "Props"), and empty markers name the places a round needs:
"Markers/GhostSpawn", "LookAroundPoint", "CircleCenter", "SeekSpawn". The door's object is
its hinge ("Door"); turning it -90 degrees about y swings it open into the hall.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import model_props  # noqa: E402
from generate_models import obj, placed  # noqa: E402
from toybox import r4, write_json  # noqa: E402

HALF_W, HALF_D, WALL_H, WALL_T = 4.0, 4.5, 2.8, 0.2
DOOR_X0, DOOR_X1, DOOR_H = 1.8, 3.2, 2.2

# Wall slots: (x, z, yaw) where a prop or a piece of furniture stands; turned by yaw, a front
# built towards +z faces into the room.
SLOTS = {
    "L1": (-3.45, 3.5, 90), "L2": (-3.45, 2.0, 90), "L3": (-3.45, 0.5, 90),
    "L4": (-3.45, -1.0, 90), "L5": (-3.45, -2.5, 90), "L6": (-3.4, -3.8, 90),
    "R1": (3.45, 3.2, -90), "R2": (3.45, 1.8, -90), "R3": (3.45, 0.5, -90),
    "R4": (3.45, -1.0, -90), "R5": (3.45, -2.5, -90), "R6": (3.4, -3.8, -90),
    "B1": (-3.0, 3.95, 180), "B2": (-1.5, 3.95, 180), "B3": (0.0, 3.95, 180),
    "C1": (-1.9, 1.9, 200), "C2": (1.8, 2.3, 160),
    "F1": (-1.7, -3.9, 180), "F2": (1.7, -3.9, 180),
}


def cube(name, size, center, material, rot=None):
    return obj(name, at=center, rot=rot, scale=size, components=[
        {"type": "MeshFilter", "mesh": "Primitive/Cube"},
        {"type": "MeshRenderer", "materials": ["Material/" + material]}])


def solid(name, at, yaw, parts, walkable=False, layer="Obstacle"):
    """A piece made of boxes (size, centre, material), blocking or walkable as a whole."""
    lo = [min(c[i] - s[i] / 2 for s, c, _ in parts) for i in range(3)]
    hi = [max(c[i] + s[i] / 2 for s, c, _ in parts) for i in range(3)]
    center = [r4((a + b) / 2) for a, b in zip(lo, hi)]
    size = [r4(b - a) for a, b in zip(lo, hi)]
    kind = "Walkable" if walkable else "Obstacle"
    return obj(name, at=(at[0], 0, at[1]), rot=(0, yaw, 0), layer=layer, components=[
        {"type": "NavMeshSource", "kind": kind, "shape": "Box", "center": center, "size": size},
        {"type": "BoxCollider", "center": center, "size": size},
    ], children=[cube("Part%d" % i, s, c, m) for i, (s, c, m) in enumerate(parts)])


def shell(floor, wall):
    back_z = HALF_D + WALL_T / 2
    pieces = [
        solid("Floor", (0, 0), 0, [((2 * HALF_W, 0.2, 2 * HALF_D), (0, -0.1, 0), floor)],
              walkable=True, layer="Ground"),
        solid("Hall", (0, 0), 0, [((2.2, 0.2, 3.2), (2.5, -0.1, HALF_D + 1.6), "Floor_Tile")],
              walkable=True, layer="Ground"),
        solid("WallLeft", (0, 0), 0, [((WALL_T, WALL_H, 2 * HALF_D + WALL_T),
                                       (-HALF_W - WALL_T / 2, WALL_H / 2, 0.05), wall)]),
        solid("WallRight", (0, 0), 0, [((WALL_T, WALL_H, 2 * HALF_D + WALL_T),
                                        (HALF_W + WALL_T / 2, WALL_H / 2, 0.05), wall)]),
    ]
    left_len = DOOR_X0 + HALF_W
    right_len = HALF_W - DOOR_X1
    pieces.append(solid("WallBack", (0, 0), 0, [
        ((left_len, WALL_H, WALL_T), (-HALF_W + left_len / 2, WALL_H / 2, back_z), wall),
        ((right_len, WALL_H, WALL_T), (DOOR_X1 + right_len / 2, WALL_H / 2, back_z), wall),
        ((DOOR_X1 - DOOR_X0, WALL_H - DOOR_H, WALL_T),
         ((DOOR_X0 + DOOR_X1) / 2, (WALL_H + DOOR_H) / 2, back_z), wall),
        ((0.12, DOOR_H, 0.26), (DOOR_X0 - 0.06, DOOR_H / 2, back_z), "Door_Frame"),
        ((0.12, DOOR_H, 0.26), (DOOR_X1 + 0.06, DOOR_H / 2, back_z), "Door_Frame"),
    ]))
    for x0, x1, z in ((-HALF_W, DOOR_X0, HALF_D - 0.03), (DOOR_X1, HALF_W, HALF_D - 0.03)):
        pieces.append(cube("Skirting%d" % len(pieces), (x1 - x0, 0.12, 0.06),
                           ((x0 + x1) / 2, 0.06, z), "Skirting"))
    hall_walls = solid("HallWalls", (0, 0), 0, [
        ((WALL_T, WALL_H, 3.2), (2.5 - 1.2, WALL_H / 2, HALF_D + 1.7), wall),
        ((WALL_T, WALL_H, 3.2), (2.5 + 1.2, WALL_H / 2, HALF_D + 1.7), wall),
        ((2.6, WALL_H, WALL_T), (2.5, WALL_H / 2, HALF_D + 3.3), wall)])
    pieces.append(hall_walls)
    door = obj("Door", at=(DOOR_X0, 0, back_z), children=[
        cube("Panel", (DOOR_X1 - DOOR_X0 - 0.04, DOOR_H - 0.04, 0.08),
             ((DOOR_X1 - DOOR_X0) / 2, DOOR_H / 2, 0), "Door"),
        cube("Knob", (0.08, 0.08, 0.16), (DOOR_X1 - DOOR_X0 - 0.2, 1.0, 0), "Furniture_Metal")])
    return pieces, door


def window(name, z, material="Window_Glass"):
    return obj(name, children=[
        cube("Frame", (0.06, 1.2, 1.6), (-HALF_W + 0.03, 1.6, z), "Furniture_White"),
        cube("Glass", (0.02, 1.0, 1.4), (-HALF_W + 0.07, 1.6, z), material)])


# ---------------------------------------------------------------- furniture


def bed(at, yaw):
    return solid("Bed", at, yaw, [
        ((1.4, 0.35, 2.2), (0, 0.25, 0), "Furniture_Wood"),
        ((1.3, 0.2, 2.1), (0, 0.52, 0), "Fabric_Bed"),
        ((1.34, 0.08, 1.3), (0, 0.64, -0.35), "Fabric_Blanket"),
        ((0.8, 0.15, 0.4), (0, 0.7, 0.8), "Fabric_Bed"),
        ((1.4, 0.9, 0.1), (0, 0.45, 1.1), "Furniture_DarkWood")])


def wardrobe(at, yaw):
    return solid("Wardrobe", at, yaw, [
        ((1.2, 2.0, 0.6), (0, 1.0, 0), "Furniture_White"),
        ((0.02, 1.8, 0.02), (0, 1.0, 0.31), "Furniture_DarkWood"),
        ((0.06, 0.3, 0.04), (-0.1, 1.0, 0.32), "Furniture_Metal"),
        ((0.06, 0.3, 0.04), (0.1, 1.0, 0.32), "Furniture_Metal")])


def shelf(name, at, yaw, colour):
    parts = [((1.2, 1.4, 0.4), (0, 0.7, 0), colour)]
    for i, c in enumerate(("Furniture_Red", "Furniture_Blue", "Furniture_Green")):
        parts.append(((0.3, 0.3, 0.3), (-0.35 + 0.35 * i, 0.9, 0.08), c))
    return solid(name, at, yaw, parts)


def table(name, at, yaw, top, legs, w=1.4, d=0.8, h=0.75):
    parts = [((w, 0.08, d), (0, h - 0.04, 0), top)]
    for sx in (-1, 1):
        for sz in (-1, 1):
            parts.append(((0.08, h - 0.08, 0.08), (sx * (w / 2 - 0.08), (h - 0.08) / 2,
                                                   sz * (d / 2 - 0.08)), legs))
    return solid(name, at, yaw, parts)


def desk(at, yaw):
    d = table("Desk", at, yaw, "Furniture_White", "Furniture_Metal")
    d["children"] += [cube("Monitor", (0.6, 0.4, 0.05), (0, 1.05, -0.15), "Screen_Dark"),
                      cube("Stand", (0.08, 0.2, 0.08), (0, 0.85, -0.18), "Furniture_Dark")]
    return d


def cabinet(at, yaw):
    return solid("Cabinet", at, yaw, [
        ((0.6, 1.3, 0.6), (0, 0.65, 0), "Furniture_Metal"),
        ((0.3, 0.05, 0.02), (0, 1.05, 0.31), "Furniture_Dark"),
        ((0.3, 0.05, 0.02), (0, 0.65, 0.31), "Furniture_Dark"),
        ((0.3, 0.05, 0.02), (0, 0.25, 0.31), "Furniture_Dark")])


def piano(at, yaw):
    return solid("Piano", at, yaw, [
        ((1.5, 1.2, 0.6), (0, 0.6, -0.1), "Furniture_Dark"),
        ((1.4, 0.06, 0.3), (0, 0.75, 0.3), "Furniture_White"),
        ((0.8, 0.45, 0.35), (0, 0.225, 0.75), "Furniture_Dark")])


def bench(name, at, yaw, colour):
    return solid(name, at, yaw, [((1.4, 0.1, 0.45), (0, 0.42, 0), colour),
                                 ((0.1, 0.37, 0.4), (-0.6, 0.185, 0), "Furniture_DarkWood"),
                                 ((0.1, 0.37, 0.4), (0.6, 0.185, 0), "Furniture_DarkWood")])


def flat(name, size, center, material):
    return cube(name, size, center, material)


# ---------------------------------------------------------------- rooms


def slot_at(slot, push=0.0):
    x, z, yaw = SLOTS[slot]
    return (x + (push if x > 0 else -push if x < 0 else 0), z), yaw


def bedroom():
    furniture = [bed((-3.25, 2.75), 0), wardrobe(slot_at("B3")[0], 180),
                 solid("Nightstand", (-2.2, 4.05), 180,
                       [((0.5, 0.5, 0.45), (0, 0.25, 0), "Furniture_Wood"),
                        ((0.2, 0.3, 0.2), (0, 0.65, 0), "Lamp_Glow")])]
    decor = [flat("Rug", (2.6, 0.02, 1.8), (0.2, 0.01, -0.6), "Rug_Pink"),
             window("Window", -1.0)]
    used = {"L1", "L2", "B1", "B3"}
    return "Floor_Wood", "Wall_Peach", furniture, decor, used


def kindergarten():
    furniture = [shelf("ToyShelf", slot_at("B3")[0], 180, "Furniture_Yellow"),
                 table("KidsTable", (3.2, 0.5), 90, "Furniture_Green", "Furniture_Yellow",
                       w=1.2, d=0.7, h=0.5),
                 solid("Cubby", slot_at("L4")[0], 90, [
                     ((1.2, 1.0, 0.5), (0, 0.5, 0), "Furniture_Blue"),
                     ((0.02, 0.9, 0.02), (0, 0.5, 0.26), "Furniture_White")])]
    decor = [flat("PlayMat", (3.0, 0.02, 2.4), (0, 0.01, -0.8), "Floor_Mat"),
             flat("Chalkboard", (0.05, 0.9, 1.6), (-HALF_W + 0.03, 1.5, 2.0), "Screen_Dark"),
             window("Window", -2.4)]
    return "Floor_Carpet", "Wall_Mint", furniture, decor, {"B3", "R3", "L4"}


def office():
    furniture = [desk((-3.2, 3.5), 90), cabinet(slot_at("R1")[0], slot_at("R1")[1]),
                 shelf("Bookshelf", slot_at("B3")[0], 180, "Furniture_DarkWood")]
    decor = [flat("Whiteboard", (0.05, 0.9, 1.8), (HALF_W - 0.03, 1.5, -1.0), "Furniture_White"),
             flat("Carpet", (2.6, 0.02, 2.0), (0, 0.01, -0.5), "Floor_Carpet"),
             window("Window", 0.5)]
    return "Floor_Tile", "Wall_Sky", furniture, decor, {"L1", "R1", "B3"}


def stage():
    furniture = [piano((-3.1, 3.3), 90),
                 bench("SeatRow", slot_at("R5")[0], -90, "Furniture_Red"),
                 solid("SpeakerTower", slot_at("B2")[0], 180, [
                     ((0.7, 1.8, 0.5), (0, 0.9, 0), "Furniture_Dark"),
                     ((0.4, 0.4, 0.02), (0, 1.3, 0.26), "Furniture_Metal"),
                     ((0.5, 0.5, 0.02), (0, 0.6, 0.26), "Furniture_Metal")])]
    decor = [flat("Boards", (7.6, 0.03, 3.0), (0, 0.015, 2.8), "Floor_Stage"),
             flat("CurtainLeft", (1.2, 2.7, 0.1), (-3.3, 1.35, HALF_D - 0.08), "Curtain_Red"),
             flat("CurtainTop", (7.8, 0.5, 0.12), (0, 2.5, HALF_D - 0.1), "Curtain_Gold"),
             flat("Spotlight", (1.6, 0.02, 1.6), (0, 0.035, 1.2), "Stage_Light")]
    return "Floor_Wood", "Wall_Lilac", furniture, decor, {"L1", "R5", "B2"}


ROOMS = [("Bedroom", bedroom), ("Kindergarten", kindergarten), ("Office", office),
         ("Stage", stage)]


def room(name, build):
    floor, wall, furniture, decor, used = build()
    pieces, door = shell(floor, wall)
    free = [s for s in SLOTS if s not in used]
    stems = model_props.ROOM_PROPS[name]
    assert len(free) >= len(stems), name
    props = []
    for stem, slot in zip(stems, free):
        (x, z), yaw = slot_at(slot)
        props.append(placed("prefabs/props/%s.json" % stem,
                            transform={"position": [x, 0, z], "rotation": [0, yaw, 0]}))
    markers = obj("Markers", children=[
        obj("GhostSpawn", at=(2.5, 0, HALF_D + 2.4), rot=(0, 180, 0)),
        obj("LookAroundPoint", at=(0.5, 0, 0.8)),
        obj("CircleCenter", at=(0, 0, -1.2)),
        obj("SeekSpawn", at=(0, 0, -3.4))])
    return obj(name, children=[
        obj("Shell", children=pieces), door,
        obj("Furniture", children=furniture), obj("Decor", children=decor),
        obj("Props", children=props), markers])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    for name, build in ROOMS:
        write_json(os.path.join(root, "prefabs", "rooms", name + ".json"), room(name, build),
                   compact=False)


if __name__ == "__main__":
    main()
