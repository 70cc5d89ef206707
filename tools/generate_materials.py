#!/usr/bin/env python3
"""Writes every material of the game as assets/Material/<Name>.json.

Usage: python3 tools/generate_materials.py [assets_dir]

Disguise props: for every material stem (the prop list of model_props.py) the prop's own
material "<Stem>" and its three outline variants "Yellow_<Stem>", "Green_<Stem>" and
"Red_<Stem>": the same look plus an outline of that colour. Props are coloured by their mesh
vertices, so these materials stay white. The rest: character bodies and face, ghost skins,
the arrow and selection ring, effect puffs, and room surfaces for floors, walls and
furniture. The run is deterministic; old files of the same names are overwritten.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import model_props  # noqa: E402
import palette as P  # noqa: E402
from toybox import write_json  # noqa: E402

OUTLINES = {"Yellow": P.OUTLINE_YELLOW, "Green": P.OUTLINE_GREEN, "Red": P.OUTLINE_RED}

# Room surfaces: name -> colour. Floors, walls, furniture, fabrics and course parts.
SURFACES = {
    "Floor_Wood": "#E0B07A", "Floor_Tile": "#F2EFE6", "Floor_Carpet": "#8FB8E8",
    "Floor_Stage": "#9C5B3B", "Floor_Mat": "#FFC857", "Floor_Grass": "#8CD17D",
    "Wall_Cream": "#FFF1D6", "Wall_Mint": "#CDEFD9", "Wall_Sky": "#D2E9FF",
    "Wall_Lilac": "#E5D9F7", "Wall_Peach": "#FFD9C7", "Wall_Grey": "#DDE1E8",
    "Wall_Plum": "#E9CFE4",
    "Skirting": "#FFFFFF", "Door": "#C07A45", "Door_Frame": "#F4F1EA",
    "Furniture_Wood": P.WOOD, "Furniture_DarkWood": P.WOOD_DARK, "Furniture_White": "#F6F4F0",
    "Furniture_Red": P.RED, "Furniture_Blue": P.BLUE, "Furniture_Green": P.GREEN,
    "Furniture_Yellow": P.YELLOW, "Furniture_Pink": P.PINK, "Furniture_Purple": P.PURPLE,
    "Furniture_Teal": P.TEAL, "Furniture_Metal": P.STEEL, "Furniture_Dark": P.DARK,
    "Fabric_Bed": "#FFFFFF", "Fabric_Blanket": "#7FB2F0", "Rug_Pink": "#F8B4C8",
    "Rug_Round": "#FFD88A", "Curtain_Red": "#C8283C", "Curtain_Gold": "#E8B64A",
    "Screen_Dark": "#2B2F45", "Course_Track": "#F1E3C6", "Course_Edge": "#FF8E6E",
    "Course_Obstacle": "#7C8CF8", "Course_JumpPad": "#3DDC84", "Course_Finish": "#FFFFFF",
}

# The rooms' floors are drawn after the rest of the opaque scene: the floor is the largest
# surface and lies under everything, so where furniture, props or figures stand on it its
# pixels fail the depth test instead of being shaded and then covered.
ROOM_FLOORS = ("Floor_Wood", "Floor_Tile", "Floor_Stage", "Floor_Mat")
FLOOR_QUEUE = 2001  # the default opaque queue is 2000

UNLIT = {
    "Selection": {"shader": "Unlit", "color": "#FFFFFF"},
    "Window_Glass": {"blend": "Transparent", "color": [0.75, 0.9, 1.0, 0.45]},
    "Lamp_Glow": {"shader": "Unlit", "color": "#FFF3B0"},
    "Stage_Light": {"shader": "Unlit", "blend": "Additive", "color": [1.0, 0.95, 0.7, 0.35],
                    "doubleSided": True},
    "VisionCone": {"shader": "Unlit", "blend": "Transparent", "color": [1.0, 0.25, 0.2, 0.45],
                   "doubleSided": True},
    "Effect_Puff": {"shader": "Unlit", "blend": "Transparent", "color": [1.0, 1.0, 1.0, 0.85]},
    "Effect_Star": {"shader": "Unlit", "color": P.GOLD, "doubleSided": True},
    "Effect_Smoke": {"shader": "Unlit", "blend": "Transparent", "color": [0.62, 0.45, 0.9, 0.8]},
    # The safe zones' see-through green, one layer as strong as the two of a double-sided box
    # at alpha 0.35 (1 - 0.65^2). The role-draw spot is drawn with it; the zones' marks lay
    # it over the floor as their opaque material's overlay (room_floor.py).
    "SafeZone": {"shader": "Unlit", "blend": "Transparent", "color": [0.3, 0.9, 0.45, 0.5775]},
}


def prop_materials():
    out = {}
    for stem in model_props.PROPS:
        out[stem] = {"color": "#FFFFFF"}
        for prefix, colour in OUTLINES.items():
            out[prefix + "_" + stem] = {"color": "#FFFFFF",
                                        "outline": {"color": colour, "width": P.OUTLINE_WIDTH}}
    return out


def figure_materials():
    out = {"Body_" + name: {"color": colour} for name, colour in P.BODY_COLOURS.items()}
    out["CharacterFace"] = {"color": "#FFFFFF"}
    for skin in ("Sheet", "Siren", "Figure", "Blue"):
        out["Ghost_" + skin] = {"color": "#FFFFFF"}
    out["Arrow"] = {"color": "#FFFFFF"}
    return out


def all_materials():
    out = {}
    out.update(prop_materials())
    out.update(figure_materials())
    out.update({name: {"color": colour} for name, colour in SURFACES.items()})
    for name in ROOM_FLOORS:
        out[name]["renderQueue"] = FLOOR_QUEUE
    out.update(UNLIT)
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    for name, doc in sorted(all_materials().items()):
        write_json(os.path.join(root, "Material", name + ".json"), doc, compact=False)


if __name__ == "__main__":
    main()
