#!/usr/bin/env python3
"""Builds assets/scenes/game.json, the game's one scene, from the prefabs under assets/.

The scene is authored here rather than by hand because it is large and regular: four rooms
with their furniture, props, safe zones and cameras, the cast of characters and ghosts, and
the whole portrait UI. Rerun after editing: python3 tools/build_scene.py
"""

import json
import math
import os
import sys

import bot_targets
import navmesh_bake
import room_floor
import room_scenery
import shop_screen

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play_scene  # noqa: E402
from scene_nodes import (Placement, Prefabs, comp, obj, prefab_json, ref, scene_json,  # noqa: E402
                         shape, this)
from scene_ui import button, call, image, label, panel, rect, stretch, text  # noqa: E402
OUT = os.path.join(ROOT, "assets", "scenes", "game.json")

ROOM_SPACING = 26.0  # rooms sit side by side along x, close together for the navmesh
ROOM_W, ROOM_D = room_floor.ROOM_W, room_floor.ROOM_D
WALL_H = 3.2
FIGURE_MIDDLE = 0.55  # height of the middle of a character's body (its capsule's centre)


# ---------------------------------------------------------------- object helpers

PREFABS = Prefabs(os.path.join(ROOT, "assets"))
deco = shape  # something to look at that nothing walks on or bumps into


def box(name, pos, size, material, rot=None, walkable=False, obstacle=True, collider=True,
        layer=None, mesh="Primitive/Cube"):
    comps = [comp("MeshFilter", mesh=mesh), comp("MeshRenderer", materials=[material])]
    if collider:
        comps.append(comp("BoxCollider"))
    if walkable:
        comps.append(comp("NavMeshSource", kind="Walkable", shape="Box"))
    elif obstacle:
        comps.append(comp("NavMeshSource", kind="Obstacle", shape="Box"))
    return obj(name, comps, pos=pos, rot=rot, scale=size, layer=layer)


# ---------------------------------------------------------------- rooms

ROOMS = [
    {
        "name": "Bedroom", "floor": "Material/Floor_Wood", "wall": "Material/Wall_Cream",
        "rug": "Material/Floor_Carpet",
        "props": ["Teddy", "Lamp", "Book", "Clock", "Ball", "Present", "Duck", "Chair", "Box",
                  "Plant", "Robot", "Vase", "Stool"],
    },
    {
        "name": "Kindergarten", "floor": "Material/Floor_Mat", "wall": "Material/Wall_Sky",
        "rug": "Material/Floor_Grass",
        "props": ["Blocks", "Ball", "Duck", "Teddy", "Drum", "Bucket", "Cone", "Present", "Robot",
                  "Stool", "Book", "Pumpkin", "Box"],
    },
    {
        "name": "Office", "floor": "Material/Floor_Tile", "wall": "Material/Wall_Grey",
        "rug": "Material/Floor_Carpet",
        "props": ["Chair", "WaterCooler", "Plant", "Bin", "Box", "Lamp", "Clock", "Cactus",
                  "Book", "Vase", "Trophy", "Speaker", "Stool"],
    },
    {
        "name": "Stage", "floor": "Material/Floor_Stage", "wall": "Material/Wall_Plum",
        "rug": "Material/Curtain_Red",
        "props": ["Microphone", "Speaker", "Drum", "Trophy", "Chair", "Barrel", "Cone", "Lamp",
                  "Present", "Pumpkin", "Box", "Plant", "Stool"],
    },
]

# Prop places on the floor plan (x from -5 to 5, z from 1 to 13), away from the furniture,
# the door lane (x near 0 at the back) and the role-draw circle in the middle.
PROP_SPOTS = [(-4.6, 1.6), (-2.4, 1.8), (2.2, 1.6), (4.6, 2.0), (-4.7, 5.0), (4.7, 5.2),
              (-4.5, 8.4), (4.5, 8.6), (-3.0, 12.2), (3.2, 12.3), (-1.9, 10.2), (2.0, 10.0),
              (0.0, 1.5)]


def furniture(kind, i):
    """Furniture of each room, as walls of the navmesh and of the vision cone."""
    if kind == "Bedroom":
        return [
            box("Bed", (-3.6, 0.35, 11.0), (2.6, 0.7, 3.2), "Material/Fabric_Bed"),
            deco("Blanket", (-3.6, 0.72, 10.4), (2.65, 0.08, 2.0), "Material/Fabric_Blanket"),
            deco("Pillow", (-3.6, 0.8, 12.1), (1.6, 0.18, 0.6), "Material/Furniture_White"),
            box("Wardrobe", (4.8, 1.2, 11.5), (1.2, 2.4, 2.6), "Material/Furniture_Wood"),
            box("Desk", (4.9, 0.4, 3.8), (1.0, 0.8, 2.0), "Material/Furniture_Pink"),
            deco("Window", (0.0, 1.9, 13.93), (2.4, 1.3, 0.05), "Material/Window_Glass"),
        ]
    if kind == "Kindergarten":
        return [
            box("PlayTable", (-3.2, 0.3, 6.8), (2.0, 0.6, 1.4), "Material/Furniture_Yellow"),
            box("ToyShelf", (4.9, 0.7, 11.0), (1.0, 1.4, 3.0), "Material/Furniture_Blue"),
            box("Slide", (-4.4, 0.6, 11.4), (1.6, 1.2, 2.6), "Material/Furniture_Red"),
            box("Blackboard", (0.0, 1.6, 13.85), (4.0, 1.4, 0.1), "Material/Furniture_Green",
                obstacle=False, collider=False),
            deco("Sun", (4.0, 2.4, 13.9), (0.8, 0.8, 0.05), "Material/Furniture_Yellow",
                 mesh="Primitive/Sphere"),
        ]
    if kind == "Office":
        return [
            box("DeskA", (-3.4, 0.38, 6.6), (2.2, 0.76, 1.1), "Material/Furniture_White"),
            box("DeskB", (3.4, 0.38, 6.6), (2.2, 0.76, 1.1), "Material/Furniture_White"),
            deco("ScreenA", (-3.4, 1.05, 6.8), (0.8, 0.5, 0.06), "Material/Furniture_Dark"),
            deco("ScreenB", (3.4, 1.05, 6.8), (0.8, 0.5, 0.06), "Material/Furniture_Dark"),
            box("Cabinet", (4.9, 1.0, 11.6), (1.0, 2.0, 2.4), "Material/Furniture_Metal"),
            box("Couch", (-4.5, 0.4, 11.2), (1.4, 0.8, 2.8), "Material/Furniture_Teal"),
        ]
    return [
        box("Platform", (0.0, 0.25, 11.8), (7.0, 0.5, 3.0), "Material/Furniture_DarkWood",
            walkable=True, obstacle=False),
        deco("CurtainL", (-4.4, 1.6, 13.6), (2.6, 3.2, 0.2), "Material/Curtain_Red"),
        deco("CurtainR", (4.4, 1.6, 13.6), (2.6, 3.2, 0.2), "Material/Curtain_Red"),
        deco("Valance", (0.0, 3.0, 13.6), (12.0, 0.4, 0.25), "Material/Curtain_Gold"),
        box("SpeakerStackL", (-5.1, 0.9, 8.0), (0.8, 1.8, 0.8), "Material/Furniture_Dark"),
        box("SpeakerStackR", (5.1, 0.9, 8.0), (0.8, 1.8, 0.8), "Material/Furniture_Dark"),
    ]


def room(i, room_def):
    cx = i * ROOM_SPACING
    name = room_def["name"]
    half = ROOM_W / 2
    props = []
    for k, stem in enumerate(room_def["props"]):
        x, z = PROP_SPOTS[k % len(PROP_SPOTS)]
        props.append(PREFABS.place("prefabs/props/%s.json" % stem, name="%s_%d" % (stem, k),
                                   pos=(x, 0.0, z), rot=(0, (k * 47) % 360, 0),
                                   components=[play_scene.prop_obstacle(PREFABS, stem)]))
    # Two safe corners, each accepting the props that stand in it.
    safe_a = [ref(props[k]) for k in (0, 1, 4)]
    safe_b = [ref(props[k]) for k in (3, 5, 7)]
    wall = room_def["wall"]
    under_marks = [m[len("Material/"):] for m in (room_def["floor"], room_def["rug"])]
    floor_under = {zone: room_floor.floor_under(zone, room_def["floor"])
                   for zone in room_floor.MARKS}
    walls = [
        box("WallLeft", (-half - 0.15, WALL_H / 2, ROOM_D / 2), (0.3, WALL_H, ROOM_D), wall,
            layer="VisionBlocker"),
        box("WallRight", (half + 0.15, WALL_H / 2, ROOM_D / 2), (0.3, WALL_H, ROOM_D), wall,
            layer="VisionBlocker"),
        box("WallBackL", (-3.6, WALL_H / 2, ROOM_D + 0.15), (4.8, WALL_H, 0.3), wall,
            layer="VisionBlocker"),
        box("WallBackR", (3.6, WALL_H / 2, ROOM_D + 0.15), (4.8, WALL_H, 0.3), wall,
            layer="VisionBlocker"),
        box("WallBackTop", (0.0, WALL_H - 0.4, ROOM_D + 0.15), (2.4, 0.8, 0.3), wall,
            obstacle=False, layer="VisionBlocker"),
        deco("Skirting", (0.0, 0.06, 0.02), (ROOM_W, 0.12, 0.04), "Material/Furniture_White"),
    ]
    door = obj("Door", [], [
        # Solid to the cameras (which keep it out of the way), not to the navigation mesh.
        deco("Leaf", (0.6, 1.2, 0.0), (1.2, 2.4, 0.08), "Material/Door",
             extra=[comp("BoxCollider")]),
        deco("Knob", (1.05, 1.1, -0.08), (0.1, 0.1, 0.1), "Material/Furniture_Metal",
             mesh="Primitive/Sphere"),
    ], pos=(-0.6, 0.0, ROOM_D + 0.1))
    # The floor the hide phase's camera frames: the picture's bottom edge stays on it.
    framing = obj("FramingArea", pos=(0.0, 0.0, ROOM_D / 2), scale=(ROOM_W, 1.0, ROOM_D))
    figure = [0, FIGURE_MIDDLE, 0]
    cams = [
        obj("HomeCam", [comp("VirtualCamera", priority=1, fieldOfView=55)],
            pos=(0.0, 13.0, -2.2), rot=(58, 0, 0)),
        obj("GhostSpawnCam", [comp("VirtualCamera", priority=20, fieldOfView=50)],
            active=False, pos=(0.0, 6.5, -1.5), rot=(40, 0, 0)),
        obj("PlayerCam", [comp("VirtualCamera", priority=20, fieldOfView=55,
                               followOffset=[0, 7.5, -5.5]),
                          comp("CameraConfiner", area=ref(framing), figureOffset=figure),
                          # Walls, furniture and the door never stand between it and the player.
                          comp("CameraCollider", layers=["Default", "VisionBlocker"],
                               sightOffset=figure, radius=0.2, minDistance=0.6)],
            active=False),
        obj("GhostCam", [comp("VirtualCamera", priority=20, fieldOfView=55)],
            active=False, pos=(0.0, 8.0, -2.5), rot=(45, 0, 0)),
    ]
    boss_spawn = obj("BossSpawn", pos=(0.0, 0.0, ROOM_D - 0.8), rot=(0, 180, 0))
    look_around = obj("LookAround", pos=(0.0, 0.0, 7.5))
    door_man_pose = obj("DoorManPose", pos=(1.8, 0.0, ROOM_D - 0.8), rot=(0, 200, 0))
    ghost_spawn_cam, player_cam, ghost_cam = cams[1:]
    hide_setting = obj("HideSetting", [comp(
        "HideSetting",
        m_BossSpawn=ref(boss_spawn),
        m_GhostSpawnCamera=ref(ghost_spawn_cam, "VirtualCamera"),
        m_PlayerCamera=ref(player_cam, "VirtualCamera"),
        m_GhostCamera=ref(ghost_cam, "VirtualCamera"),
        m_Door=ref(door),
        m_GhostLookAroundTrans=ref(look_around),
        m_DoorManTrans=ref(door_man_pose),
        m_OptionalObjs=[ref(p, "HideObject") for p in props])], [
        boss_spawn,
        look_around,
        door_man_pose,
        obj("SafeZoneA", [comp("BoxCollider", isTrigger=True, size=[3.4, 2.0, 5.4],
                               center=[0, 1, 0]),
                          comp("SafeTrigger", safeList=safe_a)],
            [room_floor.mark("SafeZoneA", *under_marks, floor_under["SafeZoneA"])],
            pos=room_floor.zone_place("SafeZoneA")),
        obj("SafeZoneB", [comp("BoxCollider", isTrigger=True, size=[3.4, 2.0, 7.8],
                               center=[0, 1, 0]),
                          comp("SafeTrigger", safeList=safe_b)],
            [room_floor.mark("SafeZoneB", *under_marks, floor_under["SafeZoneB"])],
            pos=room_floor.zone_place("SafeZoneB")),
    ])
    hunter_spawn = obj("HunterSpawn", pos=(0.0, 0.0, 0.9), rot=(8, 0, 0))
    seek_setting = obj("SeekSetting", [comp("SeekSetting", m_BossSpawn=ref(hunter_spawn))],
                       [hunter_spawn])
    return obj(name, [], [
        # Drawn around the rug and the marks, which hide it; the pieces under the marks show
        # while the marks do not (room_floor.py).
        box("Floor", (0.0, -0.1, ROOM_D / 2), (ROOM_W, 0.2, ROOM_D), room_def["floor"],
            walkable=True, obstacle=False, layer="Ground",
            mesh=room_floor.FLOOR_MESH).add(*floor_under.values()),
        room_floor.rug(room_def["rug"]),
        box("Hall", (0.0, -0.1, ROOM_D + 1.2), (2.4, 0.2, 2.2), room_def["floor"], walkable=False,
            obstacle=False, layer="Ground"),
        obj("Walls", [], walls),
        door,
        obj("Furniture", [], furniture(name, i)),
        obj("Props", [], props),
        obj("Cameras", [], cams + [framing]),
        hide_setting,
        seek_setting,
        obj("RoleDraw", [], [deco("Spot", (0, 0.015, 0), (1.4, 0.01, 1.4), "Material/SafeZone",
                                  mesh="Primitive/Cylinder")],
            active=False, pos=(0.0, 0.0, 6.5), scale=(2.5, 2.5, 2.5)),
        obj("Lamp", [comp("Light", lightType="Point", color="#FFE8C0", intensity=0.6, range=12)],
            pos=(0.0, 2.9, 7.0)),
    ], active=False, pos=(cx, 0.0, 0.0))


def scene_settings(rooms):
    settings = []
    for placed in rooms:
        settings.append({
            "Scene": ref(placed),
            "HideSetting_": ref(placed.child("HideSetting"), "HideSetting"),
            "SeekSetting_": ref(placed.child("SeekSetting"), "SeekSetting"),
            "RandomRoleTrans": ref(placed.child("RoleDraw"), "Transform"),
            "PlayerSpeed": 3.2,
            "BossSpeed": 2.6,
        })
    return settings


# ---------------------------------------------------------------- cast

CHARACTERS = [("Player", "Character_Yellow"), ("Npc1", "Character_Blue"),
              ("Npc2", "Character_Pink"), ("Npc3", "Character_Green"),
              ("Npc4", "Character_Purple"), ("Npc5", "Character_Orange")]


def cast(templates, player_tip):
    """The characters and ghosts of hide-and-seek round the arrow. The controller's links to
    the UI are made by connect()."""
    n = len(CHARACTERS)
    arrow = PREFABS.place("prefabs/pieces/Arrow.json", name="Arrow", pos=(0, 0.05, 0))
    selection = PREFABS.place("prefabs/pieces/Selection.json", name="Selection",
                              pos=(0, 0.02, 0))
    disappear = PREFABS.place("prefabs/pieces/DisappearEffect.json", name="GhostDisappear",
                              active=False)
    characters = []
    for k, (name, look) in enumerate(CHARACTERS):
        a = 2 * math.pi * k / n
        x, z = 1.6 * math.sin(a), 1.6 * math.cos(a)
        face = math.degrees(math.atan2(-x, -z))  # everybody faces the arrow
        character = comp("GameCharacter", m_ChangeEffect=ref(templates.child("ChangeEffect")))
        placed = PREFABS.place("prefabs/characters/%s.json" % look, name=name, pos=(x, 0, z),
                               rot=(0, face, 0), components=[character])
        if name == "Player":
            character["m_HideTipUI"] = ref(player_tip)
            character["m_HideTipTrans"] = ref(placed.child("HideTipPoint"))
        characters.append(placed)
    ghosts = []
    for s in range(4):
        ghosts.append(PREFABS.place("prefabs/ghosts/ShowGhost%d.json" % s,
                                    name="ShowGhost%d" % s, active=False))
        ghosts.append(PREFABS.place("prefabs/ghosts/Ghost%d.json" % s, name="Ghost%d" % s,
                                    active=False))
    controller = comp(
        "GameModeHideAndSeek",
        m_GhostModels=[{"m_ShowModel": ref(ghosts[2 * s]),
                        "m_SelectModel": ref(ghosts[2 * s + 1], "GameBoss")} for s in range(4)],
        m_Arrow=ref(arrow),
        m_Selection=ref(selection),
        m_GhostDisappearEffect=ref(disappear),
        m_RotateSpeed=220.0,
        m_AllPlayers=[ref(c, "GameCharacter") for c in characters],
        m_Player=ref(characters[0], "GameCharacter"),
    )
    return obj("HideAndSeek", [controller], [arrow, selection, disappear] + characters + ghosts,
               active=False)


# ---------------------------------------------------------------- UI

def gold_text():
    # Seven digits fit on one line between the coin and the panel's edge: a long run's gold
    # must never break into two lines that read as a smaller number.
    node = label("GoldText", "0", pos=(50, 0), size=(270, 110), font=58, color="#FFE066")
    node.component("Text")["wrap"] = False
    return node


def head_panel(t, fly):
    coin = obj("Coin", [rect((0, 0.5), pos=(60, 0), size=(90, 90)),
                        image("#FFFFFF", "Icon/coin", raycast=False)])
    gold = gold_text()
    counter = comp("GoldCounter", m_Text=ref(gold, "Text"), m_Coin=ref(coin, "RectTransform"),
                   m_FlyFrom=ref(fly.child("From"), "RectTransform"),
                   m_FlyCoins=[ref(c, "RectTransform") for c in fly.child("Coins").children])
    return obj("Head", [rect((0, 1), (1, 1), (0.5, 1), (0, -30), (0, 170), safe=True),
                        comp("HeadPanel")], [
        obj("GoldPanel", [rect((0, 0.5), pos=(230, 0), size=(380, 120)),
                          image("#00000066", "Icon/panel"), counter], [coin, gold]),
        obj("SettingPanel", [rect((1, 0.5), pos=(-100, 0), size=(130, 130))], [
            button("SettingBtn", "Menu", [call(t.gm, "OpenSetting")], size=(130, 130),
                   color="#8ECAE6", font=36),
        ]),
        obj("TimePanel", [rect((0.5, 0.5), pos=(0, -10), size=(320, 130)),
                          image("#00000088", "Icon/panel")], [
            label("TimeText", "50", pos=(40, 0), size=(200, 120), font=76),
        ], active=False),
        obj("HomePanel", [rect((1, 0.5), pos=(-100, 0), size=(130, 130))], [
            button("HomeBtn", "Home", [call(t.gm, "ReturnHome")], size=(130, 130),
                   color="#8ECAE6", font=36),
        ], active=False),
    ])


def coin_fly():
    """The coins a payout sends from the result card to the head bar: over everything, hidden
    at rest, never in the way of a touch."""
    coins = [obj("Coin%d" % k, [rect(size=(84, 84)), image("#FFFFFF", "Icon/coin",
                                                           raycast=False)], active=False)
             for k in range(8)]
    return obj("CoinFly", [stretch()], [
        obj("From", [rect(pos=(0, 330), size=(10, 10))]),  # the card's reward figure
        obj("Coins", [stretch()], coins),
    ])


def game_toast():
    """What the game tells the player for a moment ("Not enough gold"): at the foot of the
    screen, over the shop's page dots, where no row of either shop page reaches on any screen
    (the pages end 180 units above the safe area's bottom); over everything, never in the way
    of a touch."""
    words = label("Text", "", size=(720, 110), font=50, color="#FFE066")
    return obj("GameToast", [rect((0.5, 0), pos=(0, 90), size=(760, 130), safe=True),
                             image("#1D1A2FEE", "Icon/panel", raycast=False),
                             comp("ToastPanel", m_Text=ref(words, "Text")),
                             comp("PopIn", m_FromScale=0.5, m_Seconds=0.3)], [words],
               active=False)


def main_ui(t, shop):
    # A screen-wide control darkens under the finger but does not shrink.
    start = comp("Button", pressedScale=1.0)
    tap_to_start = obj("TapToStart", [rect((0, 0), (1, 1), pos=(0, 0), size=(0, -600)),
                                      image("#00000001", raycast=True), start,
                                      comp("TapToStartPanel")], [
        # On a plate of its own, so the props on the floor behind never get in the way.
        obj("Plate", [rect((0.5, 0), pos=(0, 150), size=(820, 150)),
                      image("#1D1A2F99", "Icon/panel", raycast=False)]),
        label("Hint", "TAP TO START", anchor=(0.5, 0), pos=(0, 150), size=(900, 140),
              font=88, color="#FFFFFF"),
    ])
    start["onClick"] = [call(ref(tap_to_start, "TapToStartPanel"), "OnClickStart")]
    return obj("MainUI", [stretch(safe=True)], [
        label("Title", "Haunt & Hide", anchor=(0.5, 1), pos=(0, -330), size=(1000, 200),
              font=130, color="#FFF3B0"),
        obj("Subtitle", [rect((0.5, 1), pos=(0, -470), size=(1000, 90)),
                         text("hide as a prop - don't get grabbed!", 48),
                         comp("LevelBanner", m_Text=this("Text"),
                              m_HideText="hide as a prop - don't get grabbed!",
                              m_RaceText="race to the finish - hide from the ghost!")]),
        obj("LevelLabel", [rect((0.5, 1), pos=(0, -570), size=(1000, 100)),
                           text("Level 1", 64, "#FFD166"),
                           comp("LevelBanner", m_Text=this("Text"),
                                m_HideText="Level {level} - Hide and seek",
                                m_RaceText="Level {level} - Race")]),
        tap_to_start,
        button("ShopBtn", "Shop", shop_screen.open_calls(t.gm, shop, 1), anchor=(0, 0),
               pos=(210, 150), size=(330, 140), color="#90BE6D"),
        obj("SkinBtn", [rect((1, 0), pos=(-210, 150), size=(330, 140))], [
            button("Btn", "Skins", shop_screen.open_calls(t.gm, shop, 0), size=(330, 140),
                   color="#F9844A"),
        ]),
    ])


def setting_ui(t):
    # Each sound button shows the other one when tapped.
    voice_on = button("VoiceOnBtn", "Sound: ON", [call(t.sound, "Mute", 1)], pos=(0, 90),
                      color="#90BE6D", extra_components=[comp("VoiceButton")])
    voice_off = button("VoiceOffBtn", "Sound: OFF", [call(t.sound, "Mute", 0)], pos=(0, 90),
                       color="#ADB5BD", active=False, extra_components=[comp("VoiceButton")])
    voice_on.component("VoiceButton")["m_Other"] = ref(voice_off)
    voice_off.component("VoiceButton")["m_Other"] = ref(voice_on)
    return obj("SettingUI", [stretch(), image("#00000099")], [
        panel("Window", "#FFFFFF", size=(820, 880), safe=True, children=[
            # Both inside the frame's rim, not on it.
            label("Title", "Settings", anchor=(0.5, 1), pos=(0, -140), size=(700, 120),
                  font=80, color="#3D405B", ),
            voice_on,
            voice_off,
            button("CloseBtn", "Close", [call(t.gm, "CloseSetting")], pos=(0, -110),
                   color="#F28482"),
            button("PolicyBtn", "Privacy", [call(t.sdk, "OpenPolicyPop")], anchor=(0.5, 0),
                   pos=(0, 125), size=(300, 90), font=40, color="#CED4DA"),
        ]),
    ], active=False)


def hide_ui(t):
    return obj("HideUI", [stretch(safe=True)], [
        label("Hint", "Walk off and stand still to turn into your prop!", anchor=(0.5, 1),
              pos=(0, -320), size=(980, 150), font=50),
        button("ReadyBtn", "I'm hidden!", [call(t.hs, "OnHideReady")], anchor=(1, 0),
               pos=(-230, 560), size=(360, 130), font=46, color="#90BE6D"),
    ], active=False)


def be_the_hunter_ui(t):
    return obj("BeTheHunterUI", [rect((0.5, 0), pos=(0, 420), size=(700, 180), safe=True)], [
        button("HunterBtn", "Be the ghost!", [call(t.hs, "BeTheHunter")], size=(700, 180),
               color="#E63946", font=64, icon="Icon/icon_ad"),
    ], active=False)


def hunter_countdown_ui():
    return obj("HunterCountDownUI", [stretch(safe=True), comp("HunterCountDownPanel")], [
        label("Caption", "You are the ghost! Find the hiders", anchor=(0.5, 1),
              pos=(0, -380), size=(1000, 120), font=56),
        label("CountDownLab", "3", size=(400, 400), font=300, color="#FFD166"),
    ], active=False)


def seek_ui():
    marks = []
    for k in range(3):
        # Under the top of the screen on every shape (a tablet is only ~1660 units tall).
        marks.append(obj("Item%d" % k, [rect((0.5, 1), pos=(-160 + 160 * k, -200),
                                             size=(130, 130)), comp("SeekLeftItem")], [
            obj("NomralImg", [stretch(), image("#FFFFFF", "Icon/icon_ghost", raycast=False)]),
            obj("FindImg", [stretch(), image("#FFFFFF", "Icon/mark_found", raycast=False)],
                active=False),
            obj("ErrorImg", [stretch(), image("#FFFFFF", "Icon/mark_miss", raycast=False)],
                active=False),
            obj("SureImg", [rect((1, 0), pos=(-20, 20), size=(60, 60)),
                            image("#FFFFFF", "Icon/mark_found", raycast=False)], active=False),
        ]))
    # The panel reaches from 240 units above the bottom to the top, so its centre, where the
    # crosshair sits and the aim ray goes through, is 120 units above the screen's centre.
    return obj("SeekUI", [rect((0, 0), (1, 1), pos=(0, 120), size=(0, -240), safe=True),
                          comp("SeekPanel", m_ItemList=[ref(m, "SeekLeftItem") for m in marks])],
               marks + [
        label("TipLab", "Aim with the stick, let go on a prop", pos=(0, -420),
              size=(1000, 110), font=50),
        obj("CenterImg", [rect(size=(150, 150)), image("#FFFFFF", "Icon/crosshair",
                                                       raycast=False)]),
        obj("SeekSlider", [rect(size=(200, 200)),
                           image("#FFD166", "Icon/guess_ring", raycast=False, imageType="Filled",
                                 fillMethod="Radial360", fillAmount=0.0)]),
        obj("FindImg", [rect(pos=(0, 260), size=(260, 260)),
                        image("#FFFFFF", "Icon/mark_found", raycast=False)], active=False),
        obj("NoFindImg", [rect(pos=(0, 260), size=(260, 260)),
                          image("#FFFFFF", "Icon/mark_miss", raycast=False)], active=False),
    ], active=False)


def multiplier_strip(y):
    digits = [2, 3, 4, 5, 4, 3, 2]
    slots = []
    for k, d in enumerate(digits):
        slots.append(obj("Slot%d" % k, [rect((0.5, 0.5), pos=(-330 + 110 * k, 0),
                                             size=(100, 90)),
                                        text("x%d" % d, 46, "#FFFFFF")]))
    sign = obj("Sign", [rect((0.5, 0.5), pos=(330, 0), size=(110, 110)),
                        image("#FFD16699", None, raycast=False)])
    coin_lab = label("CoinLab", "+300", pos=(0, -115), size=(500, 100), font=70,
                     color="#FFE066")
    return obj("Multiple", [rect((0.5, 0.5), pos=(0, y), size=(800, 120)),
                            image("#00000055", "Icon/panel"),
                            comp("HideSettlementWinMultiple",
                                 MultipleTextList=[ref(slot, "Text") for slot in slots],
                                 MultipleSign=ref(sign, "Transform"),
                                 CoinLab=ref(coin_lab, "Text"))], [
        obj("Slots", [stretch()], slots),
        sign,
        label("Caption", "Video bonus", pos=(0, 100), size=(600, 70), font=42),
        coin_lab,
    ])


LOSE_CARD = "#4A4E69"  # a dusk slate: the red advertisement button stands out on it
CONFETTI = ["#FFD166", "#EF476F", "#06D6A0", "#118AB2", "#FFFFFF", "#F78C6B", "#C77DFF"]


def card_arrival(win):
    """A won card springs up with an overshoot; a lost one drops in and lands with a thud."""
    if win:
        return [comp("PopIn", m_FromScale=0.35, m_Seconds=0.45, m_Ease="OutBack",
                     m_Sound="CardPop")]
    return [comp("PopIn", m_FromScale=0.9, m_FromOffsetY=420, m_Seconds=0.6,
                 m_Ease="OutBounce", m_Sound="LoseBeat")]


def confetti():
    """The burst over a won card: small pieces, hidden until it fires."""
    pieces = [obj("Piece%d" % k, [rect(size=(22 + 8 * (k % 3), 34 - 6 * (k % 2))),
                                  image(CONFETTI[k % len(CONFETTI)], raycast=False)],
                  active=False) for k in range(28)]
    return obj("Confetti", [rect(pos=(0, 420), size=(10, 10)),
                            comp("ConfettiBurst", m_Pieces=[ref(p, "RectTransform")
                                                            for p in pieces])], pieces)


def card(color, children, win, size=(960, 1000)):
    return panel("Card", color, pos=(0, 120), size=size, children=children,
                 components=card_arrival(win))


def result_panel(name, title, color, children, win, size=(960, 1000)):
    return obj(name, [stretch(safe=True)], [
        card(color, [
            label("Title", title, anchor=(0.5, 1), pos=(0, -110), size=(900, 160), font=100),
        ] + children, win, size),
    ] + ([confetti()] if win else []), active=False)


def native_frame(name):
    # Below the card, clear of every amount and button: on a phone the publisher draws its
    # native advertisement in this rectangle. The desktop has none to draw, so it shows
    # nothing rather than an empty box.
    return obj(name, [rect((0.5, 0), pos=(0, -200), size=(900, 300)),
                      image("#FFFFFF00", raycast=False)])


def reward(caption, amount, y, name="Reward"):
    """A labelled amount: what it is above, the figure below."""
    return [label(name + "Caption", caption, pos=(0, y + 75), size=(800, 70), font=46),
            label(name, amount, pos=(0, y), size=(600, 110), font=90, color="#FFE066")]


def reward_row(name, caption, value, y):
    """One line of a race card: what the amount is for on the left, the amount on the right
    with a coin after it, so it reads as gold and not as a count."""
    return [label(name + "Caption", caption, pos=(-180, y), size=(520, 80), font=50,
                  align="MiddleLeft"),
            label(name, value, pos=(220, y), size=(280, 80), font=60, color="#FFE066",
                  align="MiddleRight"),
            obj(name + "Coin", [rect(pos=(405, y), size=(62, 62)),
                                image("#FFFFFF", "Icon/coin", raycast=False)])]


def settlement_ui(t, seek):
    hide_win = result_panel("HideWinPanel", "You survived!", "#2A9D8F", reward(
        "Reward", "+300", 200) + [
        multiplier_strip(0),
        button("AdBtn", "Multiply!", [call(t.gm, "HideGameAdSettlementFinish")], pos=(0, -260),
               color="#E63946", icon="Icon/icon_ad"),
        button("NoThanks", "No thanks", [call(t.gm, "HideGameSettlementFinish")],
               anchor=(0.5, 0), pos=(0, 90), size=(380, 100), font=44, color="#264653"),
        native_frame("NativeFrame"),
    ], win=True)
    hide_lose = result_panel("HideLosePanel", "Grabbed!", LOSE_CARD, reward(
        "Reward", "+100", 100) + [
        button("AdBtn", "Be the ghost next!", [call(t.gm, "HideGameAdSettlementFinish")],
               pos=(0, -110), size=(800, 150), font=50, color="#E63946", icon="Icon/icon_ad"),
        button("NoThanks", "Continue", [call(t.gm, "HideGameSettlementFinish")],
               anchor=(0.5, 0), pos=(0, 90), size=(380, 100), font=44, color="#264653"),
        native_frame("NativeFrame"),
    ], win=False, size=(960, 840))
    found, missed = [], []
    for k in range(3):
        found.append(obj("Found%d" % k, [rect(pos=(-220 + 220 * k, 220), size=(160, 160)),
                                         image("#FFFFFF", "Icon/mark_found", raycast=False)]))
        missed.append(obj("Missed%d" % k, [rect(pos=(-220 + 220 * k, 220), size=(160, 160)),
                                           image("#FFFFFF", "Icon/mark_miss", raycast=False)]))
    seek_icons = [icon for pair in zip(found, missed) for icon in pair]
    seek_reward = reward("Reward for the hiders found", "+0", -10, name="CoinNum")
    seek_win = obj("SeekWinPanel", [stretch(safe=True), comp(
        "SeekSettlementPanel",
        FindImgList=[ref(icon) for icon in found],
        NoFindImgList=[ref(icon) for icon in missed],
        CoinNum=ref(seek_reward[1], "Text")),
        comp("SeekMarksInRoundOrder", m_Panel=this("SeekSettlementPanel"),
             m_RoundMarks=[ref(seek.child("Item%d" % k), "SeekLeftItem") for k in range(3)])], [
        card("#6D597A", seek_icons + [
            label("Title", "Hunt over!", anchor=(0.5, 1), pos=(0, -110), size=(900, 160),
                  font=100),
        ] + seek_reward + [
            button("AdBtn", "Get +300", [call(t.gm, "SeekGameAdSettlementFinish")],
                   pos=(0, -230), color="#E63946", icon="Icon/icon_ad"),
            button("NoThanks", "Collect", [call(t.gm, "SeekGameSettlementFinish")],
                   anchor=(0.5, 0), pos=(0, 90), size=(380, 100), font=44, color="#264653"),
            native_frame("NativeFrame"),
        ], win=True),
        confetti(),
    ], active=False)
    seek_lose = result_panel("SeekLosePanel", "Nobody found", LOSE_CARD, [
        obj("Missed", [rect(pos=(0, 40), size=(200, 200)),
                       image("#FFFFFF", "Icon/mark_miss", raycast=False)]),
        label("Hint", "The hiders got away this time", pos=(0, -110), size=(860, 80),
              font=46),
        button("NoThanks", "Continue", [call(t.gm, "SeekGameSettlementFinish")],
               anchor=(0.5, 0), pos=(0, 80), size=(380, 100), font=44, color="#264653"),
    ], win=False, size=(960, 720))

    def race_panel(name, title, color, win):
        calls_ad = [call(t.gm, "RaceGameAdSettlementFinish")]
        calls_plain = [call(t.gm, "RaceGameSettlementFinish")]
        rows = (250, 165, 50) if win else (210, 125, 10)
        base = reward_row("BaseReward", "For finishing", "200", rows[0])
        alive = reward_row("AliveReward", "For racers eaten", "0", rows[1])
        amount = reward_row("CoinNum", "Total", "200", rows[2])
        fields = dict(BaseReward=ref(base[1], "Text"), AliveReward=ref(alive[1], "Text"),
                      CoinNum=ref(amount[1], "Text"))
        if win:
            # The win pays the strip's amount with an ad: CoinNum is the strip's label.
            amount = [multiplier_strip(-20)]
            fields["CoinNum"] = ref(amount[0].child("CoinLab"), "Text")
            fields["Multipe"] = ref(amount[0], "HideSettlementWinMultiple")
        return obj(name, [stretch(safe=True), comp("RaceSettlementPanel", **fields)], [
            card(color, [
                label("Title", title, anchor=(0.5, 1), pos=(0, -110), size=(900, 160),
                      font=100),
            ] + base + alive + amount + [
                button("AdBtn", "Multiply!" if win else "Race again", calls_ad,
                       pos=(0, -270 if win else -160), color="#E63946", icon="Icon/icon_ad"),
                button("NoThanks", "Collect", calls_plain, anchor=(0.5, 0),
                       pos=(0, 90 if win else 80), size=(380, 100), font=44, color="#264653"),
                native_frame("NativeFrame"),
            ], win, size=(960, 1000 if win else 940)),
        ] + ([confetti()] if win else []), active=False)

    return obj("SettlementUI", [stretch(), image("#000000AA"), comp("SettlementPanel")], [
        hide_win, hide_lose, seek_win, seek_lose,
        race_panel("RaceWinPanel", "You made it!", "#2A9D8F", True),
        race_panel("RaceLosePanel", "Eaten!", LOSE_CARD, False),
    ], active=False)


def tip_panel():
    """A tutorial tip: a card over a dimmed screen that any touch closes (the whole screen is
    its button), with a pulsing "Tap to continue" that says so."""
    pulse = comp("PingpongScale", TargetScale=[1.1, 1.1, 1.0], ScaleTime=0.55)
    return obj("Tip", [stretch(), image("#00000055"),
                       comp("Button", onClick=[], pressedScale=1.0)], [
        panel("Card", "#FFFFFF", pos=(0, 0), size=(880, 560), children=[
            obj("TipLab", [rect(pos=(0, 80), size=(800, 260)),
                           text("", 56, "#3D405B", outline=False)]),
            obj("Tap", [rect(pos=(0, -175), size=(620, 90)), pulse], [
                obj("Hand", [rect((0, 0.5), pos=(45, 0), size=(70, 70)),
                             image("#E07A5F", "Icon/joystick_handle", raycast=False)]),
                obj("TapText", [rect(pos=(40, 0), size=(520, 90)),
                                text("Tap to continue", 46, "#E07A5F", outline=False)]),
            ]),
        ], components=[comp("PopIn", m_FromScale=0.6, m_Seconds=0.35, m_Sound="CardPop")]),
    ], active=False)


def guide_ui():
    return obj("Guide", [stretch(safe=True)], [
        obj("Start", [stretch()], [
            label("Text", "Drag anywhere to walk", anchor=(0.5, 0), pos=(0, 620),
                  size=(1000, 120), font=64, color="#FFD166"),
            obj("Hand", [rect((0.5, 0), pos=(0, 420), size=(200, 200)),
                         image("#FFFFFF", "Icon/joystick_handle", raycast=False)]),
        ], active=False),
        tip_panel(),
        obj("Finish", [stretch()], [
            label("Text", "Great! Now hide until the time runs out", anchor=(0.5, 1),
                  pos=(0, -420), size=(1000, 140), font=54, color="#FFD166"),
        ], active=False),
    ], active=False)


def joystick():
    handle = obj("Handle", [rect(size=(140, 140)),
                            image("#FFFFFF", "Icon/joystick_handle", raycast=False)])
    background = obj("Background", [rect((0, 0), pos=(0, 0), size=(300, 300)),
                                    image("#FFFFFF88", "Icon/joystick_bg", raycast=False)],
                     [handle])
    return obj("Joystick", [stretch(), image("#00000001"),
                            comp("HideGameJoystick", handleRange=1.0, deadZone=0.05,
                                 background=ref(background, "RectTransform"),
                                 handle=ref(handle, "RectTransform"))], [background],
               active=False)


def transition():
    bg = obj("Bg", [stretch(), image("#1D1A2FFF", raycast=True)])
    return obj("Transition", [stretch(), comp("TransitionPanel", BgImg=ref(bg, "Image"))], [
        bg,
        # What the covered screen shows while the level is set up behind it.
        obj("Banner", [rect(size=(1000, 400), safe=True), text("", 110, "#FFD166"),
                       comp("LevelBanner", m_Text=this("Text"),
                            m_HideText="Level {level}\nHide and seek",
                            m_RaceText="Level {level}\nRace",
                            m_FadeWith=ref(bg, "Image"),
                            m_OnlyFromHome=True)]),
    ], active=False)


def player_tip():
    you = label("You", "YOU", size=(220, 110), font=60, color="#FFD166")
    # Over the prop the player has turned into: its point at the tip's pivot.
    arrow = obj("Arrow", [rect(pos=(0, 40), size=(80, 80)),
                          image("#FFFFFF", "Icon/marker_down", raycast=False)], active=False)
    return obj("PlayerTip", [rect(size=(220, 110)),
                             comp("PlayerMarker", m_Label=ref(you), m_Arrow=ref(arrow))],
               [you, arrow], active=False)


def ui_canvas(t, tip):
    shop = shop_screen.shop_ui()
    seek = seek_ui()
    fly = coin_fly()
    return obj("Canvas", [comp("RectTransform"), comp("Canvas", sortingOrder=0)], [
        tip,
        main_ui(t, shop),
        shop,  # under the head bar, whose Home button leads back out
        head_panel(t, fly),
        be_the_hunter_ui(t),
        hunter_countdown_ui(),
        seek,
        joystick(),
        # Above the stick's full-screen touch area, so that its button takes its own taps.
        hide_ui(t),
        guide_ui(),
        setting_ui(t),
        settlement_ui(t, seek),
        fly,
        game_toast(),
        transition(),
        obj("AdOverlay", [stretch(), image("#000000EE")], [
            label("Text", "Advertisement", size=(900, 140), font=90, safe=True),
        ], active=False),
    ])


# ---------------------------------------------------------------- managers and world

def managers(rooms, course):
    """The managers; their links to the UI and the cast are made by connect()."""
    effects = obj("Effects", [comp("AudioSource", volume=0.9)])
    music = obj("Music", [comp("AudioSource", volume=0.5, loop=True)])
    race_audio = obj("RaceAudio", [comp("AudioSource", volume=0.5, loop=True)])
    return obj("Managers", [], [
        obj("Loom", [comp("Loom")]),
        obj("VarnoSDKManager", [comp("VarnoSDKManager")]),
        obj("SoundManager", [comp(
            "SoundManager", audioSource=ref(effects, "AudioSource"),
            bgmAudioSource=ref(music, "AudioSource"),
            raceAudioSource=ref(race_audio, "AudioSource"))], [effects, music, race_audio]),
        obj("GuideManager", [comp("GuideManager")]),
        obj("SceneManager", [comp("SceneManager", SceneSettingList=scene_settings(rooms),
                                  RaceGameScene=ref(course))]),
        obj("GameManager", [comp("GameManager")]),
    ])


class Targets:
    """What the UI's buttons call."""

    def __init__(self, managers, hide_and_seek):
        self.gm = ref(managers.child("GameManager"), "GameManager")
        self.sound = ref(managers.child("SoundManager"), "SoundManager")
        self.sdk = ref(managers.child("VarnoSDKManager"), "VarnoSDKManager")
        self.hs = ref(hide_and_seek, "GameModeHideAndSeek")


def connect(managers, canvas, hud, course, hide_and_seek, door_man):
    """The links between the scene's parts that point both ways, made once all of them exist."""
    def ui(path, type_name=None):
        return ref(canvas.child(path), type_name)

    def native(panel):
        return ui("SettlementUI/%s/Card/NativeFrame" % panel, "Image")

    managers.child("VarnoSDKManager").component("VarnoSDKManager").update(
        m_LoseNativeAdImg=native("HideLosePanel"),
        m_HideSuccessNativeAdImg=native("HideWinPanel"),
        m_SeekSuccessNativeAdImg=native("SeekWinPanel"),
        m_RaceSuccessNativeAdImg=native("RaceWinPanel"),
        m_RaceLoseNativeAdImg=native("RaceLosePanel"))
    managers.child("SoundManager").component("SoundManager").update(
        VoiceOnBtn=ui("SettingUI/Window/VoiceOnBtn"),
        VoiceOffBtn=ui("SettingUI/Window/VoiceOffBtn"))
    managers.child("GuideManager").component("GuideManager").update(
        m_GuidePanel=ui("Guide"), m_StartPanel=ui("Guide/Start"), m_TipPanel=ui("Guide/Tip"),
        m_FinshPanel=ui("Guide/Finish"), m_TipLab=ui("Guide/Tip/Card/TipLab", "Text"))
    managers.child("GameManager").component("GameManager").update(
        MainUI=ui("MainUI"), SettingUI=ui("SettingUI"), SettlementUI=ui("SettlementUI"),
        ShopUI=ui("ShopUI"), HideUI=ui("HideUI"), BeTheHunterUI=ui("BeTheHunterUI"),
        HunterCountDownUI=ui("HunterCountDownUI"),
        RaceCountDownUI=ref(hud.child("RaceCountDownPanel")),
        SeekUI=ui("SeekUI", "SeekPanel"), HeadUI=ui("Head", "HeadPanel"),
        TransitionUI=ui("Transition", "TransitionPanel"),
        HideAndSeek=ref(hide_and_seek, "GameModeHideAndSeek"),
        RaceGame=ref(course, "GameModeRace"), DoorMan=ref(door_man))
    hide_and_seek.component("GameModeHideAndSeek").update(
        m_Joystick=ui("Joystick", "HideGameJoystick"), m_EnterSkin=ui("MainUI/SkinBtn"))
    course.component("GameModeRace").update(Joystick=ui("Joystick", "HideGameJoystick"),
                                RaceGameUI=ref(hud.child("RaceGamePanel"), "RaceGamePanel"))


def home_camera_cuts():
    """The rooms and the race course lie far apart with nothing between them: the view cuts
    from one home camera to another instead of flying through the empty space."""
    cut = {"style": "Cut", "duration": 0.0}
    race = ["SceneEnterCamera", "PrepareCamera", "PlayCamera", "GrabCamera", "FinishCamera"]
    blends = [{"from": "HomeCam", "to": "HomeCam", "blend": cut},
              {"from": "HomeCam", "to": "SceneEnterCamera", "blend": cut}]
    blends += [{"from": r, "to": "HomeCam", "blend": cut} for r in race]
    blends += [{"from": "*", "to": "SceneEnterCamera", "blend": cut}]
    return blends


def world():
    return [
        obj("MainCamera", [comp("Camera", fieldOfView=55, nearClipPlane=0.1,
                                farClipPlane=200, backgroundColor="#A8DADC"),
                           comp("CameraBrain", defaultBlend={"style": "EaseInOut", "duration": 1.0},
                                customBlends=home_camera_cuts())],
            tag="MainCamera", pos=(0.0, 9.5, -6.0), rot=(42, 0, 0)),
        obj("Sun", [comp("Light", lightType="Directional", color="#FFF4E0", intensity=1.0)],
            rot=(50, -30, 0)),
    ]


def race_course():
    # Away from the rooms: the navmesh is built from hidden objects too. Its links to the
    # joystick and the HUD are made by connect().
    return PREFABS.place("prefabs/race/RaceCourse.json", name="RaceCourse", active=False,
                         pos=(-40.0, 0.0, -60.0), components=[comp("GameModeRace")])


def race_hud(course):
    race = ref(course, "GameModeRace")
    return PREFABS.place("prefabs/race/RaceHud.json", name="RaceHud", children={
        "RaceGamePanel/WaitReplayPanel/Card/ReviveBtn": {"components": [{
            "type": "Button", "onClick": [call(race, "RaceGameHide")]}]},
        "RaceGamePanel/GhostMarker": {"components": [{
            "type": "RaceGhostMarker", "m_Ghost": ref(course.child("RaceGhost")),
            "m_Race": race}]}})


def toast_canvas():
    # Above every other canvas, as the publisher's toast is above the game on a phone.
    message = label("Text", "", size=(880, 170), font=46)
    return obj("ToastCanvas", [comp("RectTransform"), comp("Canvas", sortingOrder=50)], [
        obj("Toast", [rect((0.5, 1), pos=(0, -330), size=(920, 190), safe=True),
                      image("#222222EE", "Icon/panel", raycast=False),
                      comp("SimulatedToastPanel", m_Text=ref(message, "Text"))], [message],
            active=False),
    ])


def room_prefabs(rooms):
    """Writes each room to prefabs/rooms/<Name>.json and returns the scene's placements of them.

    A room is a prefab of its own so that other scenes (the rooms showcase of the asset tests)
    place exactly the rooms the game plays in. The scene places it at its root under its own
    name, so its references read "@/<Name>/..."."""
    placements = []
    for r in rooms:
        relative = "prefabs/rooms/%s.json" % r.name
        write_json(os.path.join(ROOT, "assets", relative), prefab_json(r, relative, anchored=False))
        placements.append(Placement(relative, r))
    return placements


def build():
    rooms = [room(i, room_def) for i, room_def in enumerate(ROOMS)]
    rooms = room_prefabs(room_scenery.add_to_rooms(rooms))  # with what moves and glows
    course = race_course()
    hud = race_hud(course)
    templates = obj("Templates", [], [
        # Active under an inactive root: copies keep the template's own flag.
        PREFABS.place("prefabs/pieces/ChangeEffect.json", name="ChangeEffect", active=True),
    ], active=False)
    door_man = PREFABS.place("prefabs/characters/Character_Red.json", name="DoorMan",
                             components=[comp("GameCharacter")])
    tip = player_tip()
    hide_and_seek = cast(templates, tip)
    managers_root = managers(rooms, course)
    canvas = ui_canvas(Targets(managers_root, hide_and_seek), tip)
    connect(managers_root, canvas, hud, course, hide_and_seek, door_man)
    objects = [managers_root, canvas, toast_canvas()] + world() + rooms
    objects += [course, hud, hide_and_seek, door_man, templates]
    return scene_json(objects, "scenes/game.json")


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write_json(OUT, build())
    print("wrote", os.path.relpath(OUT, ROOT))
    bot_targets.write(OUT)  # what the bot taps, found by what the buttons do
    return navmesh_bake.bake()  # the scene's navigation tiles follow it


if __name__ == "__main__":
    sys.exit(main())
