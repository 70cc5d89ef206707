#!/usr/bin/env python3
"""The living details of the four rooms: what moves, glows and flickers while a level runs.

Two jobs:
- run it (python3 tools/room_scenery.py) to write the textures, materials, meshes and the
  animator controller these details use (assets/Texture/Scenery_*.png,
  assets/Material/Scenery_*.json, assets/Mesh/Scenery/*.json,
  assets/Animation/Scenery_ToyHop.json). Standard library only; every run gives the same bytes.
- build_scene.py calls add_to_rooms() to place them in the rooms:
    Stage         a dance floor of colour tiles on the platform, two scrolling spotlight
                  beams and a flickering stage lamp;
    Kindergarten  toys that pulse on the shelf and the table, a wall sun that breathes and
                  a toy that hops, spins or wiggles at random moments;
    Office        two monitors playing code, charts and bursts of static, with a flickering
                  blue glow on the desks;
    Bedroom       a night light by the bed: a moon and stars shade, a soft flickering glow.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")

sys.path.insert(0, HERE)

from generate_icons import Canvas  # noqa: E402
from scene_nodes import comp, obj, shape, this  # noqa: E402
from toybox import write_json  # noqa: E402


# ---------------------------------------------------------------- pictures

class Picture(Canvas):
    """An RGBA picture, rows top first, channels 0..1: the icon canvas (and its PNG writer),
    painted here pixel by pixel."""

    def __init__(self, w, h, fill=(0, 0, 0, 1)):
        super().__init__(w, h, fill)

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = list(c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y * self.w + x] = list(c)


def hsv(h, s, v):
    i = int(h * 6) % 6
    f = h * 6 - int(h * 6)
    p, q, t = v * (1 - s), v * (1 - f * s), v * (1 - (1 - f) * s)
    return [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i] + (1,)


class Lcg:
    """A tiny fixed random sequence, so pictures come out the same on every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x7FFFFFFF


def dance_floor_tiles():
    """8 x 8 bright colour tiles with a dark grout and a lit centre (16 px each)."""
    tile = 16
    pic = Picture(8 * tile, 8 * tile)
    for ty in range(8):
        for tx in range(8):
            base = hsv(((tx * 3 + ty * 5) % 8) / 8.0 + ty * 0.013, 0.75, 1.0)
            for y in range(tile):
                for x in range(tile):
                    edge = min(x, y, tile - 1 - x, tile - 1 - y)
                    if edge == 0:
                        c = (0.08, 0.05, 0.12, 1)
                    else:
                        d = math.hypot(x - tile / 2 + 0.5, y - tile / 2 + 0.5) / (tile / 2)
                        glow = 0.75 + 0.25 * max(0.0, 1 - d)
                        c = tuple(min(1.0, ch * glow + 0.2 * max(0.0, 1 - d)) for ch in base[:3]) + (1,)
                    pic.set(tx * tile + x, ty * tile + y, c)
    return pic


def spotlight_beam():
    """Soft bands with drifting motes; repeats both ways. Brightness in colour and alpha."""
    size = 64
    pic = Picture(size, size)
    rnd = Lcg(11)
    motes = [(rnd.next() * size, rnd.next() * size, 1.5 + rnd.next() * 2.5) for _ in range(14)]
    for y in range(size):
        for x in range(size):
            band = 0.5 + 0.5 * math.cos(2 * math.pi * (x / size * 3 + 0.15 * math.sin(2 * math.pi * y / size)))
            v = 0.35 + 0.45 * band
            for mx, my, r in motes:
                dx = min(abs(x - mx), size - abs(x - mx))
                dy = min(abs(y - my), size - abs(y - my))
                v += 0.6 * max(0.0, 1 - math.hypot(dx, dy) / r)
            v = min(1.0, v)
            pic.set(x, y, (v, v, v, v))
    return pic


FRAME_W, FRAME_H = 32, 20  # one monitor frame


def sheet(cols, rows, draw):
    pic = Picture(cols * FRAME_W, rows * FRAME_H)
    for k in range(cols * rows):
        draw(pic, (k % cols) * FRAME_W, (k // cols) * FRAME_H, k)
    return pic


def screen_code():
    """Eight frames of code lines scrolling up one line per frame (top row first)."""
    rnd = Lcg(5)
    lines = []
    for _ in range(16):
        indent = int(rnd.next() * 3) * 3
        length = 6 + int(rnd.next() * 18)
        hue = [(0.35, 1.0, 0.55), (0.55, 0.85, 1.0), (1.0, 0.8, 0.35), (0.9, 0.9, 0.95)][int(rnd.next() * 4)]
        lines.append((indent, length, hue))

    def draw(pic, ox, oy, k):
        pic.rect(ox, oy, ox + FRAME_W, oy + FRAME_H, (0.03, 0.05, 0.12, 1))
        for row in range(6):
            indent, length, hue = lines[(row + k) % len(lines)]
            y = oy + 2 + row * 3
            pic.rect(ox + 2 + indent, y, ox + min(FRAME_W - 2, 2 + indent + length), y + 2, hue + (1,))
        if k % 2 == 0:  # the cursor blinks
            pic.rect(ox + 3, oy + FRAME_H - 3, ox + 5, oy + FRAME_H - 1, (1, 1, 1, 1))
    return sheet(4, 2, draw)


def screen_chart():
    """Eight frames of a bar chart growing and a line that climbs."""
    def draw(pic, ox, oy, k):
        pic.rect(ox, oy, ox + FRAME_W, oy + FRAME_H, (0.05, 0.1, 0.16, 1))
        for b in range(5):
            h = 3 + ((b * 5 + k * 3) % 12)
            x = ox + 3 + b * 5
            pic.rect(x, oy + FRAME_H - 2 - h, x + 3, oy + FRAME_H - 2,
                     hsv(0.55 + b * 0.08, 0.7, 1.0))
        for x in range(FRAME_W - 4):
            y = int(FRAME_H / 2 - 6 * math.sin((x + k * 3) / 5.0))
            pic.set(ox + 2 + x, oy + y, (1.0, 0.85, 0.3, 1))
    return sheet(4, 2, draw)


def screen_static():
    """Four frames of snow: the monitor losing its picture for a moment."""
    rnd = Lcg(23)

    def draw(pic, ox, oy, k):
        for y in range(FRAME_H):
            band = 0.25 if (y + k * 5) % 9 < 2 else 0.0
            for x in range(FRAME_W):
                v = 0.15 + 0.7 * rnd.next() + band
                pic.set(ox + x, oy + y, (v * 0.9, v, v, 1))
    return sheet(2, 2, draw)


def night_light_moon():
    """Eight 32 x 32 frames of a smiling moon whose stars twinkle in turn."""
    size = 32
    pic = Picture(4 * size, 2 * size)
    stars = [(6, 6), (25, 5), (27, 22), (5, 24), (16, 3), (28, 14), (3, 14), (18, 28)]
    for k in range(8):
        ox, oy = (k % 4) * size, (k // 4) * size
        for y in range(size):
            for x in range(size):
                d = math.hypot(x - 16.5, y - 16.5)
                cut = math.hypot(x - 21.0, y - 13.0)
                c = (0.16, 0.2, 0.45, 1)
                if d < 10 and cut > 8:
                    c = (1.0, 0.93, 0.62, 1)
                elif d < 13:
                    c = (0.3, 0.32, 0.6, 1)
                pic.set(ox + x, oy + y, c)
        for i, (sx, sy) in enumerate(stars):
            bright = 1.0 if (i + k) % 4 == 0 else 0.55
            colour = (1.0 * bright, 0.95 * bright, 0.7 * bright, 1)
            for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
                if bright > 0.9 or (dx, dy) == (0, 0):
                    pic.set(ox + sx + dx, oy + sy + dy, colour)
    return pic


TEXTURES = {
    "Scenery_DanceFloor": dance_floor_tiles,
    "Scenery_SpotlightBeam": spotlight_beam,
    "Scenery_ScreenCode": screen_code,
    "Scenery_ScreenChart": screen_chart,
    "Scenery_ScreenStatic": screen_static,
    "Scenery_NightLightMoon": night_light_moon,
}


# ---------------------------------------------------------------- materials, mesh, animator

MATERIALS = {
    # Each tile shows one colour of the atlas (the dance floor sets the offset and scale).
    "Scenery_DanceFloor": {"shader": "Unlit", "mainTexture": "Texture/Scenery_DanceFloor",
                           "mainTextureScale": [0.125, 0.125]},
    "Scenery_SpotlightBeam": {"shader": "Unlit", "blend": "Additive", "doubleSided": True,
                              "color": [1.0, 0.9, 0.65, 0.45],
                              "mainTexture": "Texture/Scenery_SpotlightBeam"},
    "Scenery_SpotlightBeamPink": {"shader": "Unlit", "blend": "Additive", "doubleSided": True,
                                  "color": [1.0, 0.55, 0.85, 0.45],
                                  "mainTexture": "Texture/Scenery_SpotlightBeam"},
    "Scenery_StageLamp": {"shader": "Unlit", "color": "#FFE6A8"},
    # The monitor: nearly black, lit by its emission map (the sprite sheet plays there).
    "Scenery_Monitor": {"color": "#101218", "emissionColor": "#FFFFFF",
                        "emissionMap": "Texture/Scenery_ScreenCode",
                        "vectors": {"_EmissionMapScaleOffset": [0.25, 0.5, 0, 0.5]}},
    "Scenery_NightLightShade": {"shader": "Unlit", "mainTexture": "Texture/Scenery_NightLightMoon",
                                "vectors": {"_MainTex": [0.25, 0.5, 0, 0.5]}},
    "Scenery_NightLightBase": {"color": "#F4C6D8"},
    "Scenery_NightLightHalo": {"shader": "Unlit", "blend": "Additive", "color": [1.0, 0.8, 0.45, 0.2]},
    "Scenery_Toy_Red": {"color": "#FF5A5F"}, "Scenery_Toy_Blue": {"color": "#4D96FF"},
    "Scenery_Toy_Green": {"color": "#6BCB77"}, "Scenery_Toy_Yellow": {"color": "#FFD93D"},
    "Scenery_Toy_Purple": {"color": "#B983FF"},
}


def cone_mesh(segments=24):
    """An open cone, apex at the origin, a unit-radius rim one unit down, u round, v down."""
    vertices, uv, triangles = [], [], []
    for i in range(segments + 1):
        a = 2 * math.pi * i / segments
        u = i / segments
        vertices += [0.0, 0.0, 0.0]
        uv += [u, 1.0]
        vertices += [round(math.sin(a), 5), -1.0, round(math.cos(a), 5)]
        uv += [u, 0.0]
    for i in range(segments):
        top, rim = 2 * i, 2 * i + 1
        triangles += [top, top + 3, rim, top, top + 2, top + 3]
    return {"vertices": vertices, "uv": uv, "triangles": triangles}


def clip(length, loop, curves):
    return {"length": length, "loop": loop, "curves": curves}


def curve(prop, keys, path="Body"):
    return {"path": path, "property": prop, "keys": [[t, list(v)] for t, v in keys]}


def toy_hop_controller():
    """Idle, and three short tricks set off by the triggers Start1, Start2 and Start3."""
    tricks = {
        "Hop": clip(0.6, False, [curve("position", [(0, (0, 0, 0)), (0.3, (0, 0.45, 0)),
                                                    (0.6, (0, 0, 0))])]),
        "Spin": clip(0.8, False, [curve("rotation", [(0, (0, 0, 0)), (0.8, (0, 360, 0))])]),
        "Wiggle": clip(0.8, False, [curve("rotation", [(0, (0, 0, 0)), (0.2, (0, 0, 18)),
                                                       (0.4, (0, 0, -18)), (0.6, (0, 0, 12)),
                                                       (0.8, (0, 0, 0))])]),
    }
    clips = {"Idle": clip(1.0, True, [curve("position", [(0, (0, 0, 0)), (1.0, (0, 0, 0))])])}
    clips.update(tricks)
    names = list(tricks)
    states = [{"name": "Idle", "clip": "Idle"}]
    for name in names:
        states.append({"name": name, "clip": name,
                       "transitions": [{"to": "Idle", "exitTime": 1.0}]})
    any_state = [{"to": name, "conditions": [{"param": "Start%d" % (k + 1)}]}
                 for k, name in enumerate(names)]
    return {
        "parameters": [{"name": "Start%d" % (k + 1), "type": "trigger"} for k in range(3)],
        "clips": clips,
        "layers": [{"name": "Base", "defaultState": "Idle", "states": states,
                    "anyState": any_state}],
    }


def write_assets(root=ASSETS):
    for name, draw in TEXTURES.items():
        draw().save(os.path.join(root, "Texture", name + ".png"))
    for name, doc in MATERIALS.items():
        write_json(os.path.join(root, "Material", name + ".json"), doc, compact=False)
    write_json(os.path.join(root, "Mesh", "Scenery", "Cone.json"), cone_mesh())
    write_json(os.path.join(root, "Animation", "Scenery_ToyHop.json"), toy_hop_controller(),
               compact=False)


# ---------------------------------------------------------------- placement in the rooms

def _shape(name, mesh, material, pos, scale, rot=None, extra=()):
    return shape(name, pos, scale, material, mesh, rot, extra)


def _sheet(texture, cols, rows, fps, play_count=1, order="Order"):
    return {"AnimTexture": texture, "FramesOrder": order, "PlayCount": play_count,
            "XTiles": cols, "YTiles": rows, "FPS": fps}


def stage():
    tiles = []
    for row in range(3):
        for col in range(6):
            tiles.append(_shape("Tile_%d_%d" % (row, col), "Primitive/Cube",
                                "Material/Scenery_DanceFloor",
                                (-2.5 + col, 0.515, 10.8 + row), (0.96, 0.02, 0.96),
                                extra=[comp("DanceFloor_RandomColours")]))
    # The speed component sits on the parent, so it starts before the tiles.
    floor = obj("DanceFloor", [comp("DanceFloor_ChangeSpeed", animSpeedValue=1.5)], tiles)
    beams = []
    for k, (x, material, h, v) in enumerate(((-2.4, "Material/Scenery_SpotlightBeam", 0.12, 0.35),
                                             (2.4, "Material/Scenery_SpotlightBeamPink", -0.1, 0.3))):
        beams.append(obj("Spotlight%d" % k, [], [
            _shape("Housing", "Primitive/Cylinder", "Material/Furniture_Dark", (0, 0.1, 0),
                   (0.36, 0.2, 0.36)),
            _shape("Beam", "Mesh/Scenery/Cone", material, (0, 0, 0), (1.1, 2.6, 1.1),
                   extra=[comp("ScrollUV_Spotlight", horizontalScrollSpeed=h,
                                verticalScrollSpeed=v)]),
        ], pos=(x, 3.1, 11.6), rot=(0, 0, -12 if x < 0 else 12)))
    lamp = obj("StageLamp", [comp("Light", lightType="Point", color="#FF9AD5", intensity=1.5,
                                    range=6.5),
                              comp("Flickering_Light", flickerLight=this("Light"))],
                [_shape("Bulb", "Primitive/Sphere", "Material/Scenery_StageLamp", (0, 0, 0),
                        (0.25, 0.25, 0.25))],
                pos=(0.0, 2.7, 12.8))
    return [floor] + beams + [lamp]


def kindergarten():
    def pulse(target, seconds):
        return comp("PingpongScale", TargetScale=list(target), ScaleTime=seconds, LoopCount=-1)

    toys = [
        ("Ball", "Primitive/Sphere", "Material/Scenery_Toy_Red", (4.65, 1.62, 10.0), 0.42, 0.7),
        ("Cube", "Primitive/Cube", "Material/Scenery_Toy_Blue", (4.65, 1.58, 11.0), 0.34, 0.9),
        ("Ball2", "Primitive/Sphere", "Material/Scenery_Toy_Yellow", (4.65, 1.6, 12.0), 0.38, 0.6),
        ("TableBlock", "Primitive/Cube", "Material/Scenery_Toy_Green", (-3.9, 0.78, 7.1), 0.34, 0.8),
        ("SlideBall", "Primitive/Sphere", "Material/Scenery_Toy_Blue", (-4.4, 1.42, 10.6), 0.44, 0.75),
        ("SlideCube", "Primitive/Cube", "Material/Scenery_Toy_Yellow", (-4.4, 1.38, 12.0), 0.36, 0.85),
        ("TableBall", "Primitive/Sphere", "Material/Scenery_Toy_Purple", (-2.45, 0.8, 6.5), 0.38, 0.65),
    ]
    out = []
    for name, mesh, material, pos, size, seconds in toys:
        grow = size * 1.3
        out.append(_shape(name, mesh, material, pos, (size, size, size),
                          extra=[pulse((grow, grow, grow), seconds)]))
    # The wall's sun breathes slowly.
    out.append(_shape("SunGlow", "Primitive/Sphere", "Material/Furniture_Yellow",
                      (4.0, 2.4, 13.86), (0.8, 0.8, 0.05),
                      extra=[pulse((1.0, 1.0, 0.05), 1.4)]))
    # A toy that now and then hops, spins or wiggles (triggers Start1 to Start3).
    out.append(obj("HoppingToy", [
        comp("Animator", controller="Animation/Scenery_ToyHop"),
        comp("VGUtilsAnimatorPeriodParam", PeriodMin=1.5, PeriodMax=3.5, UseIndex=True,
              IndexMin=1, IndexMax=4, ParamName="Start", Loop=True),
    ], [
        obj("Body", [], [
            _shape("Torso", "Primitive/Sphere", "Material/Scenery_Toy_Yellow", (0, 0.32, 0),
                   (0.5, 0.55, 0.5)),
            _shape("Head", "Primitive/Sphere", "Material/Scenery_Toy_Red", (0, 0.72, 0),
                   (0.32, 0.32, 0.32)),
        ]),
    ], pos=(-3.15, 0.6, 6.75)))
    return out


def office():
    out = []
    for side, x in (("A", -3.4), ("B", 3.4)):
        # In front of the dark monitor box, tipped back toward the room's camera.
        out.append(_shape("Monitor%s" % side, "Primitive/Quad", "Material/Scenery_Monitor",
                          (x, 1.05, 6.72), (0.72, 0.44, 1.0), rot=(10, 0, 0), extra=[
                              comp("VGUtilsAnimatedTexture", Map="Emission",
                                    AnimationsOrder="Order", Animations=[
                                        _sheet("Texture/Scenery_ScreenCode", 4, 2, 5, 2),
                                        _sheet("Texture/Scenery_ScreenChart", 4, 2, 4, 1,
                                               "PingPong"),
                                        _sheet("Texture/Scenery_ScreenStatic", 2, 2, 16, 3,
                                               "Random"),
                                    ])]))
        out.append(obj("ScreenGlow%s" % side, [
            comp("Light", lightType="Point", color="#4060A0", intensity=1.5, range=2.6),
            comp("Flickering_Light"),
        ], pos=(x, 1.2, 6.2)))
    return out


def bedroom():
    return [obj("NightLight", [], [
        _shape("Base", "Primitive/Cylinder", "Material/Scenery_NightLightBase", (0, 0.06, 0),
               (0.3, 0.06, 0.3)),
        _shape("Shade", "Primitive/Sphere", "Material/Scenery_NightLightShade", (0, 0.32, 0),
               (0.42, 0.42, 0.42), rot=(0, 180, 0), extra=[
                   comp("VGUtilsAnimatedTexture", Map="Main", Animations=[
                       _sheet("Texture/Scenery_NightLightMoon", 4, 2, 3, 1, "PingPong"),
                   ]),
                   comp("PingpongScale", TargetScale=[0.47, 0.47, 0.47], ScaleTime=1.6,
                         LoopCount=-1),
               ]),
        _shape("Halo", "Primitive/Sphere", "Material/Scenery_NightLightHalo", (0, 0.32, 0),
               (0.62, 0.62, 0.62), extra=[
                   comp("PingpongScale", TargetScale=[0.8, 0.8, 0.8], ScaleTime=1.6,
                         LoopCount=-1)]),
        obj("Glow", [comp("Light", lightType="Point", color="#FF9A40", intensity=1.5,
                            range=4.0),
                      comp("Flickering_Light")], pos=(0, 0.45, 0)),
    ], pos=(-1.8, 0.0, 13.1), scale=(1.7, 1.7, 1.7))]


ROOM_SCENERY = {"Stage": stage, "Kindergarten": kindergarten, "Office": office,
                "Bedroom": bedroom}


def add_to_rooms(rooms):
    """Appends a "Scenery" child with the room's living details to each room object."""
    for room in rooms:
        build = ROOM_SCENERY.get(room.name)
        if build:
            room.add(obj("Scenery", [], build()))
    return rooms


if __name__ == "__main__":
    write_assets(sys.argv[1] if len(sys.argv) > 1 else ASSETS)
