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

import navmesh_bake
import room_scenery
import shop_screen

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play_scene  # noqa: E402
OUT = os.path.join(ROOT, "assets", "scenes", "game.json")

ROOM_SPACING = 26.0  # rooms sit side by side along x, close together for the navmesh
ROOM_W, ROOM_D = 12.0, 14.0
WALL_H = 3.2


# ---------------------------------------------------------------- object helpers

def transform(pos=None, rot=None, scale=None):
    """The "transform" entry of an object; only the given parts."""
    t = {}
    for key, value in (("position", pos), ("rotation", rot), ("scale", scale)):
        if value is not None:
            t[key] = [round(v, 4) for v in value]
    return t


def obj(name, components=(), children=(), active=True, pos=None, rot=None, scale=None,
        layer=None, tag=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if layer is not None:
        o["layer"] = layer
    if tag is not None:
        o["tag"] = tag
    t = transform(pos, rot, scale)
    if t:
        o["transform"] = t
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def prefab(path, name=None, pos=None, rot=None, scale=None, active=None, extra=None):
    override = {}
    if name:
        override["name"] = name
    t = transform(pos, rot, scale)
    if t:
        override["transform"] = t
    if active is not None:
        override["active"] = active
    if extra:
        override.update(extra)
    p = {"prefab": path}
    if override:
        p["override"] = override
    return p


def comp(type_name, **fields):
    c = {"type": type_name}
    c.update(fields)
    return c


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


def deco(name, pos, size, material, mesh="Primitive/Cube", rot=None):
    """Something to look at that nothing walks on or bumps into."""
    return obj(name, [comp("MeshFilter", mesh=mesh), comp("MeshRenderer", materials=[material])],
               pos=pos, rot=rot, scale=size)


# ---------------------------------------------------------------- UI helpers

def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return comp("RectTransform", anchorMin=list(anchor_min),
                anchorMax=list(anchor_max if anchor_max else anchor_min), pivot=list(pivot),
                anchoredPosition=list(pos), sizeDelta=list(size))


def stretch(margin=0):
    return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
                anchoredPosition=[0, 0], sizeDelta=[-2 * margin, -2 * margin])


def image(color="#FFFFFF", sprite=None, raycast=True, **extra):
    c = comp("Image", color=color, raycastTarget=raycast, **extra)
    if sprite:
        c["sprite"] = sprite
    return c


def text(value, size=56, color="#FFFFFF", align="MiddleCenter", outline=True):
    c = comp("Text", text=value, fontSize=size, color=color, alignment=align, raycastTarget=False)
    if outline and dark(color):
        # Dark words on a pale panel: a thin light rim, no shadow.
        c["outline"] = True
        c["outlineColor"] = "#FFFFFF99"
        c["outlineWidth"] = 2
    elif outline:
        # A dark rim and a drop shadow keep pale text readable on the cream floors.
        c["outline"] = True
        c["outlineColor"] = "#000000D0"
        c["outlineWidth"] = 4
        c["shadowOffset"] = [0, 5]
        c["shadowColor"] = "#00000080"
    return c


def dark(color):
    h = color.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b < 0.35


def label(name, value, pos=(0, 0), size=(600, 100), font=56, color="#FFFFFF",
          anchor=(0.5, 0.5), align="MiddleCenter", active=True):
    return obj(name, [rect(anchor, pos=pos, size=size), text(value, font, color, align)],
               active=active)


def panel(name, color, pos=(0, 0), size=(800, 600), anchor=(0.5, 0.5), children=(),
          active=True, components=(), sprite="Icon/panel"):
    return obj(name, [rect(anchor, pos=pos, size=size), image(color, sprite)] + list(components),
               children, active=active)


def button(name, caption, calls, pos=(0, 0), size=(520, 150), color="#FFB703",
           anchor=(0.5, 0.5), font=54, active=True, icon=None, extra_components=()):
    if icon:
        # The caption starts right of the icon, so the icon never covers a letter.
        inset = size[1] * 0.9
        children = [label("Label", caption, pos=(inset / 2, 0), size=(size[0] - inset, size[1]),
                          font=font)]
    else:
        children = [label("Label", caption, size=size, font=font)]
    if icon:
        children.insert(0, obj("Icon", [rect((0, 0.5), pos=(size[1] * 0.55, 0),
                                              size=(size[1] * 0.7, size[1] * 0.7)),
                                         image("#FFFFFF", icon, raycast=False)]))
    return obj(name, [rect(anchor, pos=pos, size=size), image(color, "Icon/btn_yellow"),
                      comp("Button", onClick=calls)] + list(extra_components), children,
               active=active)


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


GM = "@/Managers/GameManager:GameManager"
THIS = sys.modules[__name__]  # the helpers, for the screens built in other modules
HS = "@/HideAndSeek:GameModeHideAndSeek"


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
        props.append(prefab("prefabs/props/%s.json" % stem, name="%s_%d" % (stem, k),
                            pos=(x, 0.0, z), rot=(0, (k * 47) % 360, 0),
                            extra={"components": [play_scene.prop_obstacle(stem)]}))
    prop_paths = ["@/%s/Props/%s_%d" % (name, stem, k) for k, stem in enumerate(room_def["props"])]
    # Two safe corners, each accepting the props that stand in it.
    safe_a = [prop_paths[k] for k in (0, 1, 4)]
    safe_b = [prop_paths[k] for k in (3, 5, 7)]
    wall = room_def["wall"]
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
        deco("Leaf", (0.6, 1.2, 0.0), (1.2, 2.4, 0.08), "Material/Door"),
        deco("Knob", (1.05, 1.1, -0.08), (0.1, 0.1, 0.1), "Material/Furniture_Metal",
             mesh="Primitive/Sphere"),
    ], pos=(-0.6, 0.0, ROOM_D + 0.1))
    cams = [
        obj("HomeCam", [comp("VirtualCamera", priority=1, fieldOfView=55)],
            pos=(0.0, 13.0, -2.2), rot=(58, 0, 0)),
        obj("GhostSpawnCam", [comp("VirtualCamera", priority=20, fieldOfView=50)],
            active=False, pos=(0.0, 6.5, -1.5), rot=(40, 0, 0)),
        obj("PlayerCam", [comp("VirtualCamera", priority=20, fieldOfView=55,
                               followOffset=[0, 7.5, -5.5])], active=False),
        obj("GhostCam", [comp("VirtualCamera", priority=20, fieldOfView=55)],
            active=False, pos=(0.0, 8.0, -2.5), rot=(45, 0, 0)),
    ]
    hide_setting = obj("HideSetting", [comp(
        "HideSetting",
        m_BossSpawn="@/%s/HideSetting/BossSpawn" % name,
        m_GhostSpawnCamera="@/%s/Cameras/GhostSpawnCam:VirtualCamera" % name,
        m_PlayerCamera="@/%s/Cameras/PlayerCam:VirtualCamera" % name,
        m_GhostCamera="@/%s/Cameras/GhostCam:VirtualCamera" % name,
        m_Door="@/%s/Door" % name,
        m_GhostLookAroundTrans="@/%s/HideSetting/LookAround" % name,
        m_DoorManTrans="@/%s/HideSetting/DoorManPose" % name,
        m_OptionalObjs=[p + ":HideObject" for p in prop_paths])], [
        obj("BossSpawn", pos=(0.0, 0.0, ROOM_D - 0.8), rot=(0, 180, 0)),
        obj("LookAround", pos=(0.0, 0.0, 7.5)),
        obj("DoorManPose", pos=(1.8, 0.0, ROOM_D - 0.8), rot=(0, 200, 0)),
        obj("SafeZoneA", [comp("BoxCollider", isTrigger=True, size=[3.4, 2.0, 5.4],
                               center=[0, 1, 0]),
                          comp("SafeTrigger", safeList=safe_a)], [
            deco("Mark", (0, 0.02, 0), (3.2, 0.02, 5.2), "Material/SafeZone"),
        ], pos=(-3.9, 0.0, 3.2)),
        obj("SafeZoneB", [comp("BoxCollider", isTrigger=True, size=[3.4, 2.0, 7.8],
                               center=[0, 1, 0]),
                          comp("SafeTrigger", safeList=safe_b)], [
            deco("Mark", (0, 0.02, 0), (3.2, 0.02, 7.6), "Material/SafeZone"),
        ], pos=(3.9, 0.0, 5.3)),
    ])
    seek_setting = obj("SeekSetting", [comp("SeekSetting",
                                            m_BossSpawn="@/%s/SeekSetting/HunterSpawn" % name)],
                       [obj("HunterSpawn", pos=(0.0, 0.0, 0.9), rot=(8, 0, 0))])
    return obj(name, [], [
        box("Floor", (0.0, -0.1, ROOM_D / 2), (ROOM_W, 0.2, ROOM_D), room_def["floor"],
            walkable=True, obstacle=False, layer="Ground"),
        deco("Rug", (0.0, 0.01, 6.5), (5.0, 0.02, 4.0), room_def["rug"], mesh="Primitive/Cube"),
        box("Hall", (0.0, -0.1, ROOM_D + 1.2), (2.4, 0.2, 2.2), room_def["floor"], walkable=True,
            obstacle=False, layer="Ground"),
        obj("Walls", [], walls),
        door,
        obj("Furniture", [], furniture(name, i)),
        obj("Props", [], props),
        obj("Cameras", [], cams),
        hide_setting,
        seek_setting,
        obj("RoleDraw", [], [deco("Spot", (0, 0.015, 0), (1.4, 0.01, 1.4), "Material/SafeZone",
                                  mesh="Primitive/Cylinder")],
            active=False, pos=(0.0, 0.0, 6.5), scale=(2.5, 2.5, 2.5)),
        obj("Lamp", [comp("Light", lightType="Point", color="#FFE8C0", intensity=0.6, range=12)],
            pos=(0.0, 2.9, 7.0)),
    ], active=False, pos=(cx, 0.0, 0.0))


def scene_settings():
    settings = []
    for room_def in ROOMS:
        n = room_def["name"]
        settings.append({
            "Scene": "@/%s" % n,
            "HideSetting_": "@/%s/HideSetting:HideSetting" % n,
            "SeekSetting_": "@/%s/SeekSetting:SeekSetting" % n,
            "RandomRoleTrans": "@/%s/RoleDraw:Transform" % n,
            "PlayerSpeed": 3.2,
            "BossSpeed": 2.6,
        })
    return settings


# ---------------------------------------------------------------- cast

CHARACTERS = [("Player", "Character_Yellow"), ("Npc1", "Character_Blue"),
              ("Npc2", "Character_Pink"), ("Npc3", "Character_Green"),
              ("Npc4", "Character_Purple"), ("Npc5", "Character_Orange")]


def cast():
    n = len(CHARACTERS)
    children = [
        prefab("prefabs/pieces/Arrow.json", name="Arrow", pos=(0, 0.05, 0)),
        prefab("prefabs/pieces/Selection.json", name="Selection", pos=(0, 0.02, 0)),
        prefab("prefabs/pieces/DisappearEffect.json", name="GhostDisappear", active=False),
    ]
    for k, (name, look) in enumerate(CHARACTERS):
        a = 2 * math.pi * k / n
        x, z = 1.6 * math.sin(a), 1.6 * math.cos(a)
        face = math.degrees(math.atan2(-x, -z))  # everybody faces the arrow
        extra = {"components": [{"type": "GameCharacter",
                                 "m_ChangeEffect": "@/Templates/ChangeEffect"}]}
        if name == "Player":
            extra["components"][0]["m_HideTipUI"] = "@/Canvas/PlayerTip"
            extra["components"][0]["m_HideTipTrans"] = "@/HideAndSeek/Player/HideTipPoint"
        children.append(prefab("prefabs/characters/%s.json" % look, name=name,
                               pos=(x, 0, z), rot=(0, face, 0), extra=extra))
    for s in range(4):
        children.append(prefab("prefabs/ghosts/ShowGhost%d.json" % s, name="ShowGhost%d" % s,
                               active=False))
        children.append(prefab("prefabs/ghosts/Ghost%d.json" % s, name="Ghost%d" % s,
                               active=False))
    controller = comp(
        "GameModeHideAndSeek",
        m_GhostModels=[{"m_ShowModel": "@/HideAndSeek/ShowGhost%d" % s,
                        "m_SelectModel": "@/HideAndSeek/Ghost%d:GameBoss" % s} for s in range(4)],
        m_Arrow="@/HideAndSeek/Arrow",
        m_Selection="@/HideAndSeek/Selection",
        m_GhostDisappearEffect="@/HideAndSeek/GhostDisappear",
        m_RotateSpeed=220.0,
        m_AllPlayers=["@/HideAndSeek/%s:GameCharacter" % c for c, _ in CHARACTERS],
        m_Player="@/HideAndSeek/Player:GameCharacter",
        m_Joystick="@/Canvas/Joystick:HideGameJoystick",
        m_EnterSkin="@/Canvas/MainUI/SkinBtn",
    )
    return obj("HideAndSeek", [controller], children, active=False)


# ---------------------------------------------------------------- UI

def head_panel():
    return obj("Head", [rect((0, 1), (1, 1), (0.5, 1), (0, -30), (0, 170)),
                        comp("HeadPanel")], [
        obj("GoldPanel", [rect((0, 0.5), pos=(230, 0), size=(380, 120)),
                          image("#00000066", "Icon/panel")], [
            obj("Coin", [rect((0, 0.5), pos=(60, 0), size=(90, 90)),
                         image("#FFFFFF", "Icon/coin", raycast=False)]),
            label("GoldText", "0", pos=(40, 0), size=(240, 110), font=64, color="#FFE066"),
        ]),
        obj("SettingPanel", [rect((1, 0.5), pos=(-100, 0), size=(130, 130))], [
            button("SettingBtn", "Menu", [call(GM, "OpenSetting")], size=(130, 130),
                   color="#8ECAE6", font=36),
        ]),
        obj("TimePanel", [rect((0.5, 0.5), pos=(0, -10), size=(320, 130)),
                          image("#00000088", "Icon/panel")], [
            label("TimeText", "50", pos=(40, 0), size=(200, 120), font=76),
        ], active=False),
        obj("HomePanel", [rect((1, 0.5), pos=(-100, 0), size=(130, 130))], [
            button("HomeBtn", "Home", [call(GM, "ReturnHome")], size=(130, 130),
                   color="#8ECAE6", font=36),
        ], active=False),
    ])


def main_ui():
    return obj("MainUI", [stretch()], [
        label("Title", "Haunt & Hide", anchor=(0.5, 1), pos=(0, -330), size=(1000, 200),
              font=130, color="#FFF3B0"),
        obj("Subtitle", [rect((0.5, 1), pos=(0, -470), size=(1000, 90)),
                         text("hide as a prop - don't get grabbed!", 48),
                         comp("LevelBanner", m_Text="@/Canvas/MainUI/Subtitle:Text",
                              m_HideText="hide as a prop - don't get grabbed!",
                              m_RaceText="race to the finish - hide from the ghost!")]),
        obj("LevelLabel", [rect((0.5, 1), pos=(0, -570), size=(1000, 100)),
                           text("Level 1", 64, "#FFD166"),
                           comp("LevelBanner", m_Text="@/Canvas/MainUI/LevelLabel:Text",
                                m_HideText="Level {level} - Hide and seek",
                                m_RaceText="Level {level} - Race")]),
        obj("TapToStart", [rect((0, 0), (1, 1), pos=(0, 0), size=(0, -600)),
                           image("#00000001", raycast=True),
                           comp("Button", onClick=[call("@/Canvas/MainUI/TapToStart:TapToStartPanel",
                                                        "OnClickStart")]),
                           comp("TapToStartPanel")], [
            # On a plate of its own, so the props on the floor behind never get in the way.
            obj("Plate", [rect((0.5, 0), pos=(0, 150), size=(820, 150)),
                          image("#1D1A2F99", "Icon/panel", raycast=False)]),
            label("Hint", "TAP TO START", anchor=(0.5, 0), pos=(0, 150), size=(900, 140),
                  font=88, color="#FFFFFF"),
        ]),
        button("ShopBtn", "Shop", shop_screen.open_calls(THIS, 1), anchor=(0, 0),
               pos=(210, 150), size=(330, 140), color="#90BE6D"),
        obj("SkinBtn", [rect((1, 0), pos=(-210, 150), size=(330, 140))], [
            button("Btn", "Skins", shop_screen.open_calls(THIS, 0), size=(330, 140),
                   color="#F9844A"),
        ]),
    ])


def setting_ui():
    sm = "@/Managers/SoundManager:SoundManager"
    return obj("SettingUI", [stretch(), image("#00000099")], [
        panel("Window", "#FFFFFF", size=(820, 880), children=[
            label("Title", "Settings", anchor=(0.5, 1), pos=(0, -90), size=(700, 120),
                  font=80, color="#3D405B", ),
            button("VoiceOnBtn", "Sound: ON", [call(sm, "Mute", 1)], pos=(0, 90),
                   color="#90BE6D", extra_components=[comp(
                       "VoiceButton", m_Other="@/Canvas/SettingUI/Window/VoiceOffBtn")]),
            button("VoiceOffBtn", "Sound: OFF", [call(sm, "Mute", 0)], pos=(0, 90),
                   color="#ADB5BD", active=False, extra_components=[comp(
                       "VoiceButton", m_Other="@/Canvas/SettingUI/Window/VoiceOnBtn")]),
            button("CloseBtn", "Close", [call(GM, "CloseSetting")], pos=(0, -110),
                   color="#F28482"),
            button("PolicyBtn", "Privacy", [call("@/Managers/VarnoSDKManager:VarnoSDKManager",
                                                 "OpenPolicyPop")], anchor=(0.5, 0),
                   pos=(0, 70), size=(300, 90), font=40, color="#CED4DA"),
        ]),
    ], active=False)


def hide_ui():
    return obj("HideUI", [stretch()], [
        label("Hint", "Walk off and stand still to turn into your prop!", anchor=(0.5, 1),
              pos=(0, -320), size=(980, 150), font=50),
        button("ReadyBtn", "I'm hidden!", [call(HS, "OnHideReady")], anchor=(1, 0),
               pos=(-230, 560), size=(360, 130), font=46, color="#90BE6D"),
    ], active=False)


def be_the_hunter_ui():
    return obj("BeTheHunterUI", [rect((0.5, 0), pos=(0, 420), size=(700, 180))], [
        button("HunterBtn", "Be the ghost!", [call(HS, "BeTheHunter")], size=(700, 180),
               color="#E63946", font=64, icon="Icon/icon_ad"),
    ], active=False)


def hunter_countdown_ui():
    return obj("HunterCountDownUI", [stretch(), comp("HunterCountDownPanel")], [
        label("Caption", "You are the ghost! Find the hiders", anchor=(0.5, 1),
              pos=(0, -380), size=(1000, 120), font=56),
        label("CountDownLab", "3", size=(400, 400), font=300, color="#FFD166"),
    ], active=False)


def seek_ui():
    marks = []
    for k in range(3):
        marks.append(obj("Item%d" % k, [rect((0.5, 0.5), pos=(-160 + 160 * k, 640),
                                             size=(130, 130)), comp("SeekLeftItem")], [
            obj("NomralImg", [stretch(), image("#FFFFFF", "Icon/icon_ghost", raycast=False)]),
            obj("FindImg", [stretch(), image("#FFFFFF", "Icon/mark_found", raycast=False)],
                active=False),
            obj("ErrorImg", [stretch(), image("#FFFFFF", "Icon/mark_miss", raycast=False)],
                active=False),
            obj("SureImg", [rect((1, 0), pos=(-20, 20), size=(60, 60)),
                            image("#FFFFFF", "Icon/mark_found", raycast=False)], active=False),
        ]))
    return obj("SeekUI", [rect((0.5, 0.5), pos=(0, 120), size=(10, 10)),
                          comp("SeekPanel", m_ItemList=[
                              "@/Canvas/SeekUI/Item%d:SeekLeftItem" % k for k in range(3)])],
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


def multiplier_strip(path, y):
    digits = [2, 3, 4, 5, 4, 3, 2]
    slots = []
    for k, d in enumerate(digits):
        slots.append(obj("Slot%d" % k, [rect((0.5, 0.5), pos=(-330 + 110 * k, 0),
                                             size=(100, 90)),
                                        text("x%d" % d, 46, "#FFFFFF")]))
    return obj("Multiple", [rect((0.5, 0.5), pos=(0, y), size=(800, 120)),
                            image("#00000055", "Icon/panel"),
                            comp("HideSettlementWinMultiple",
                                 MultipleTextList=["%s/Multiple/Slots/Slot%d:Text" % (path, k)
                                                   for k in range(len(digits))],
                                 MultipleSign="%s/Multiple/Sign:Transform" % path,
                                 CoinLab="%s/Multiple/CoinLab:Text" % path)], [
        obj("Slots", [stretch()], slots),
        obj("Sign", [rect((0.5, 0.5), pos=(330, 0), size=(110, 110)),
                     image("#FFD16699", None, raycast=False)]),
        label("Caption", "Video bonus", pos=(0, 100), size=(600, 70), font=42),
        label("CoinLab", "+300", pos=(0, -115), size=(500, 100), font=70, color="#FFE066"),
    ])


def result_panel(name, title, color, children, active=False):
    return obj(name, [stretch()], [
        panel("Card", color, pos=(0, 120), size=(960, 1000), children=[
            label("Title", title, anchor=(0.5, 1), pos=(0, -110), size=(900, 160), font=100),
        ] + children),
    ], active=active)


def native_frame(name):
    # Below the card, clear of every amount and button: on a phone the publisher draws its
    # native advertisement in this rectangle; the desktop shows a quiet placeholder.
    return obj(name, [rect((0.5, 0), pos=(0, -200), size=(900, 300)),
                      image("#FFFFFF26", "Icon/panel", raycast=False)], [
        label("Sponsored", "Sponsored", anchor=(0, 1), pos=(110, -30), size=(200, 50),
              font=30, color="#FFFFFFAA"),
    ])


def reward(caption, amount, y, name="Reward"):
    """A labelled amount: what it is above, the figure below."""
    return [label(name + "Caption", caption, pos=(0, y + 75), size=(800, 70), font=46),
            label(name, amount, pos=(0, y), size=(600, 110), font=90, color="#FFE066")]


def reward_row(name, caption, value, y):
    """One line of a race card: what the amount is for on the left, the amount on the right."""
    return [label(name + "Caption", caption, pos=(-160, y), size=(560, 80), font=50,
                  align="MiddleLeft"),
            label(name, value, pos=(260, y), size=(280, 80), font=60, color="#FFE066",
                  align="MiddleRight")]


def settlement_ui():
    root = "@/Canvas/SettlementUI"
    hide_win = result_panel("HideWinPanel", "You survived!", "#2A9D8F", reward(
        "Reward", "+300", 200) + [
        multiplier_strip(root + "/HideWinPanel/Card", 0),
        button("AdBtn", "Multiply!", [call(GM, "HideGameAdSettlementFinish")], pos=(0, -260),
               color="#E63946", icon="Icon/icon_ad"),
        button("NoThanks", "No thanks", [call(GM, "HideGameSettlementFinish")],
               anchor=(0.5, 0), pos=(0, 90), size=(380, 100), font=44, color="#264653"),
        native_frame("NativeFrame"),
    ])
    hide_lose = result_panel("HideLosePanel", "Grabbed!", "#9D0208", reward(
        "Reward", "+100", 200) + [
        button("AdBtn", "Be the ghost next!", [call(GM, "HideGameAdSettlementFinish")],
               pos=(0, -80), size=(800, 150), font=50, color="#E63946", icon="Icon/icon_ad"),
        button("NoThanks", "Continue", [call(GM, "HideGameSettlementFinish")],
               anchor=(0.5, 0), pos=(0, 90), size=(380, 100), font=44, color="#264653"),
        native_frame("NativeFrame"),
    ])
    seek_icons = []
    for k in range(3):
        seek_icons.append(obj("Found%d" % k, [rect(pos=(-220 + 220 * k, 220), size=(160, 160)),
                                              image("#FFFFFF", "Icon/mark_found", raycast=False)]))
        seek_icons.append(obj("Missed%d" % k, [rect(pos=(-220 + 220 * k, 220), size=(160, 160)),
                                               image("#FFFFFF", "Icon/mark_miss", raycast=False)]))
    seek_win = obj("SeekWinPanel", [stretch(), comp(
        "SeekSettlementPanel",
        FindImgList=["%s/SeekWinPanel/Card/Found%d" % (root, k) for k in range(3)],
        NoFindImgList=["%s/SeekWinPanel/Card/Missed%d" % (root, k) for k in range(3)],
        CoinNum="%s/SeekWinPanel/Card/CoinNum:Text" % root),
        comp("SeekMarksInRoundOrder", m_Panel="%s/SeekWinPanel:SeekSettlementPanel" % root,
             m_RoundMarks=["@/Canvas/SeekUI/Item%d:SeekLeftItem" % k for k in range(3)])], [
        panel("Card", "#6D597A", pos=(0, 120), size=(960, 1000), children=seek_icons + [
            label("Title", "Hunt over!", anchor=(0.5, 1), pos=(0, -110), size=(900, 160),
                  font=100),
        ] + reward("Reward for the hiders found", "+0", -10, name="CoinNum") + [
            button("AdBtn", "Get +300", [call(GM, "SeekGameAdSettlementFinish")],
                   pos=(0, -230), color="#E63946", icon="Icon/icon_ad"),
            button("NoThanks", "Collect", [call(GM, "SeekGameSettlementFinish")],
                   anchor=(0.5, 0), pos=(0, 90), size=(380, 100), font=44, color="#264653"),
            native_frame("NativeFrame"),
        ]),
    ], active=False)
    seek_lose = result_panel("SeekLosePanel", "Nobody found", "#6D597A", [
        button("NoThanks", "Continue", [call(GM, "SeekGameSettlementFinish")],
               anchor=(0.5, 0), pos=(0, 90), size=(380, 100), font=44, color="#264653"),
    ])

    def race_panel(name, title, color, win):
        path = "%s/%s/Card" % (root, name)
        calls_ad = [call(GM, "RaceGameAdSettlementFinish")]
        calls_plain = [call(GM, "RaceGameSettlementFinish")]
        fields = dict(BaseReward=path + "/BaseReward:Text",
                      AliveReward=path + "/AliveReward:Text", CoinNum=path + "/CoinNum:Text")
        amount = reward_row("CoinNum", "Total", "200", 50)
        if win:
            # The win pays the strip's amount with an ad: CoinNum is the strip's label.
            fields["CoinNum"] = path + "/Multiple/CoinLab:Text"
            fields["Multipe"] = path + "/Multiple:HideSettlementWinMultiple"
            amount = [multiplier_strip(path, -20)]
        return obj(name, [stretch(), comp("RaceSettlementPanel", **fields)], [
            panel("Card", color, pos=(0, 120), size=(960, 1000), children=[
                label("Title", title, anchor=(0.5, 1), pos=(0, -110), size=(900, 160),
                      font=100),
            ] + reward_row("BaseReward", "Finish line", "200", 250)
              + reward_row("AliveReward", "Racers eaten", "0", 165) + amount + [
                button("AdBtn", "Multiply!" if win else "Race again", calls_ad,
                       pos=(0, -270), color="#E63946", icon="Icon/icon_ad"),
                button("NoThanks", "Collect", calls_plain, anchor=(0.5, 0), pos=(0, 90),
                       size=(380, 100), font=44, color="#264653"),
                native_frame("NativeFrame"),
            ]),
        ], active=False)

    return obj("SettlementUI", [stretch(), image("#000000AA"), comp("SettlementPanel")], [
        hide_win, hide_lose, seek_win, seek_lose,
        race_panel("RaceWinPanel", "You made it!", "#2A9D8F", True),
        race_panel("RaceLosePanel", "Eaten!", "#9D0208", False),
    ], active=False)


def guide_ui():
    gm = "@/Managers/GuideManager:GuideManager"
    return obj("Guide", [stretch()], [
        obj("Start", [stretch()], [
            label("Text", "Drag anywhere to walk", anchor=(0.5, 0), pos=(0, 620),
                  size=(1000, 120), font=64, color="#FFD166"),
            obj("Hand", [rect((0.5, 0), pos=(0, 420), size=(200, 200)),
                         image("#FFFFFF", "Icon/joystick_handle", raycast=False)]),
        ], active=False),
        panel("Tip", "#FFFFFF", pos=(0, 0), size=(880, 520), children=[
            obj("TipLab", [rect(pos=(0, 60), size=(800, 260)),
                           text("", 56, "#3D405B", outline=False)]),
        ], components=[comp("Button", onClick=[])], active=False),
        obj("Finish", [stretch()], [
            label("Text", "Great! Now hide until the time runs out", anchor=(0.5, 1),
                  pos=(0, -420), size=(1000, 140), font=54, color="#FFD166"),
        ], active=False),
    ], active=False)


def ui_canvas():
    return obj("Canvas", [comp("RectTransform"), comp("Canvas", sortingOrder=0)], [
        obj("PlayerTip", [rect(size=(220, 110))], [
            label("You", "YOU", size=(220, 110), font=60, color="#FFD166"),
        ], active=False),
        main_ui(),
        shop_screen.shop_ui(THIS),  # under the head bar, whose Home button leads back out
        head_panel(),
        be_the_hunter_ui(),
        hunter_countdown_ui(),
        seek_ui(),
        obj("Joystick", [stretch(), image("#00000001"),
                         comp("HideGameJoystick", handleRange=1.0, deadZone=0.05,
                              background="@/Canvas/Joystick/Background:RectTransform",
                              handle="@/Canvas/Joystick/Background/Handle:RectTransform")], [
            obj("Background", [rect((0, 0), pos=(0, 0), size=(300, 300)),
                               image("#FFFFFF88", "Icon/joystick_bg", raycast=False)], [
                obj("Handle", [rect(size=(140, 140)),
                               image("#FFFFFF", "Icon/joystick_handle", raycast=False)]),
            ]),
        ], active=False),
        # Above the stick's full-screen touch area, so that its button takes its own taps.
        hide_ui(),
        guide_ui(),
        setting_ui(),
        settlement_ui(),
        obj("Transition", [stretch(), comp("TransitionPanel",
                                           BgImg="@/Canvas/Transition/Bg:Image")], [
            obj("Bg", [stretch(), image("#1D1A2FFF", raycast=True)]),
            # What the covered screen shows while the level is set up behind it.
            obj("Banner", [rect(size=(1000, 400)), text("", 110, "#FFD166"),
                           comp("LevelBanner", m_Text="@/Canvas/Transition/Banner:Text",
                                m_HideText="Level {level}\nHide and seek",
                                m_RaceText="Level {level}\nRace",
                                m_FadeWith="@/Canvas/Transition/Bg:Image",
                                m_OnlyFromHome=True)]),
        ], active=False),
        obj("AdOverlay", [stretch(), image("#000000EE")], [
            label("Text", "Advertisement", font=90),
        ], active=False),
    ])


# ---------------------------------------------------------------- managers and world

def managers():
    return obj("Managers", [], [
        obj("Loom", [comp("Loom")]),
        obj("VarnoSDKManager", [comp(
            "VarnoSDKManager",
            m_LoseNativeAdImg="@/Canvas/SettlementUI/HideLosePanel/Card/NativeFrame:Image",
            m_HideSuccessNativeAdImg="@/Canvas/SettlementUI/HideWinPanel/Card/NativeFrame:Image",
            m_SeekSuccessNativeAdImg="@/Canvas/SettlementUI/SeekWinPanel/Card/NativeFrame:Image",
            m_RaceSuccessNativeAdImg="@/Canvas/SettlementUI/RaceWinPanel/Card/NativeFrame:Image",
            m_RaceLoseNativeAdImg="@/Canvas/SettlementUI/RaceLosePanel/Card/NativeFrame:Image",
        )]),
        obj("SoundManager", [comp(
            "SoundManager", audioSource="@/Managers/SoundManager/Effects:AudioSource",
            bgmAudioSource="@/Managers/SoundManager/Music:AudioSource",
            raceAudioSource="@/Managers/SoundManager/RaceAudio:AudioSource",
            VoiceOnBtn="@/Canvas/SettingUI/Window/VoiceOnBtn",
            VoiceOffBtn="@/Canvas/SettingUI/Window/VoiceOffBtn")], [
            obj("Effects", [comp("AudioSource", volume=0.9)]),
            obj("Music", [comp("AudioSource", volume=0.5, loop=True)]),
            obj("RaceAudio", [comp("AudioSource", volume=0.5, loop=True)]),
        ]),
        obj("GuideManager", [comp("GuideManager", m_GuidePanel="@/Canvas/Guide",
                                  m_StartPanel="@/Canvas/Guide/Start",
                                  m_TipPanel="@/Canvas/Guide/Tip",
                                  m_FinshPanel="@/Canvas/Guide/Finish",
                                  m_TipLab="@/Canvas/Guide/Tip/TipLab:Text")]),
        obj("SceneManager", [comp("SceneManager", SceneSettingList=scene_settings(),
                                  RaceGameScene="@/RaceCourse")]),
        obj("GameManager", [comp(
            "GameManager", MainUI="@/Canvas/MainUI", SettingUI="@/Canvas/SettingUI",
            SettlementUI="@/Canvas/SettlementUI", ShopUI="@/Canvas/ShopUI",
            HideUI="@/Canvas/HideUI", BeTheHunterUI="@/Canvas/BeTheHunterUI",
            HunterCountDownUI="@/Canvas/HunterCountDownUI",
            RaceCountDownUI="@/RaceHud/RaceCountDownPanel",
            SeekUI="@/Canvas/SeekUI:SeekPanel", HeadUI="@/Canvas/Head:HeadPanel",
            TransitionUI="@/Canvas/Transition:TransitionPanel",
            HideAndSeek=HS, RaceGame="@/RaceCourse:GameModeRace", DoorMan="@/DoorMan")]),
    ])


def home_camera_cuts():
    """The rooms and the race course lie far apart with nothing between them: the view cuts
    from one home camera to another instead of flying through the empty space."""
    cut = {"style": "Cut", "duration": 0.0}
    race = ["SceneEnterCamera", "PrepareCamera", "PlayCamera", "GrabCamera"]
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
    # The race lives in its own prefab when it exists; otherwise an empty course root.
    path = os.path.join(ROOT, "assets", "prefabs", "race", "RaceCourse.json")
    if os.path.exists(path):
        # Away from the rooms: the navmesh is built from hidden objects too.
        return prefab("prefabs/race/RaceCourse.json", name="RaceCourse", active=False,
                      pos=(-40.0, 0.0, -60.0), extra={"components": [{
                          "type": "GameModeRace",
                          "Joystick": "@/Canvas/Joystick:HideGameJoystick",
                          "RaceGameUI": "@/RaceHud/RaceGamePanel:RaceGamePanel"}]})
    return obj("RaceCourse", [comp("GameModeRace", Player="@/RaceCourse/RacePlayer:RacePlayer")],
               [obj("RacePlayer", [comp("RacePlayer")])], active=False, pos=(0.0, 0.0, -60.0))


def toast_canvas():
    # Above every other canvas, as the publisher's toast is above the game on a phone.
    return obj("ToastCanvas", [comp("RectTransform"), comp("Canvas", sortingOrder=50)], [
        obj("Toast", [rect((0.5, 1), pos=(0, -330), size=(920, 190)),
                      image("#222222EE", "Icon/panel", raycast=False),
                      comp("SimulatedToastPanel", m_Text="@/ToastCanvas/Toast/Text:Text")], [
            label("Text", "", size=(880, 170), font=46),
        ], active=False),
    ])


def room_prefabs(rooms):
    """Writes each room to prefabs/rooms/<Name>.json and returns the scene's placements of them.

    A room is a prefab of its own so that other scenes (the rooms showcase of the asset tests)
    place exactly the rooms the game plays in."""
    placements = []
    for r in rooms:
        relative = "prefabs/rooms/%s.json" % r["name"]
        path = os.path.join(ROOT, "assets", relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(r, f, ensure_ascii=False, indent=1)
            f.write("\n")
        placements.append(prefab(relative))
    return placements


def build():
    objects = [managers(), ui_canvas(), toast_canvas()] + world()
    rooms = [room(i, room_def) for i, room_def in enumerate(ROOMS)]
    objects += room_prefabs(room_scenery.add_to_rooms(rooms))  # with what moves and glows
    objects.append(race_course())
    objects.append(prefab("prefabs/race/RaceHud.json", name="RaceHud", extra={"children": {
        "RaceGamePanel/WaitReplayPanel/Card/ReviveBtn": {"components": [{
            "type": "Button",
            "onClick": [call("@/RaceCourse:GameModeRace", "RaceGameHide")]}]},
        "RaceGamePanel/GhostMarker": {"components": [{
            "type": "RaceGhostMarker", "m_Ghost": "@/RaceCourse/RaceGhost",
            "m_Race": "@/RaceCourse:GameModeRace"}]}}}))
    objects.append(cast())
    objects.append(prefab("prefabs/characters/Character_Red.json", name="DoorMan",
                          extra={"components": [{"type": "GameCharacter"}]}))
    objects.append(obj("Templates", [], [
        # Active under an inactive root: copies keep the template's own flag.
        prefab("prefabs/pieces/ChangeEffect.json", name="ChangeEffect", active=True),
    ], active=False))
    return {"objects": objects}


def main():
    scene = build()
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(OUT, ROOT))
    return navmesh_bake.bake()  # the scene's navigation tiles follow it


if __name__ == "__main__":
    sys.exit(main())
