#!/usr/bin/env python3
"""Writes the game's meshes, prefabs and animator controllers under assets/.

Usage: python3 tools/generate_models.py [assets_dir]

Output (all JSON, the same bytes on every run):
  Mesh/Props/<Stem>.json, prefabs/props/<Stem>.json    one disguise prop per material stem
  Mesh/Characters/Bean.json, prefabs/characters/...    the character and its colour variants
  Mesh/Ghosts/<Skin>_*.json, prefabs/ghosts/...        four ghost skins: model, shown, acting
  Mesh/Pieces/*.json, prefabs/pieces/...               arrow, selection ring, two effects
  Animation/*.json                                     the animator controllers
Materials come from generate_materials.py; both read the prop list from model_props.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import animations  # noqa: E402
import model_figures as F  # noqa: E402
import model_props  # noqa: E402
import palette as P  # noqa: E402
from scene_nodes import Placement, comp, obj, prefab_json, ref, this  # noqa: E402
from toybox import r4, write_json  # noqa: E402

# ---------------------------------------------------------------- prefab helpers


def drawn(mesh, *materials):
    return [{"type": "MeshFilter", "mesh": mesh},
            {"type": "MeshRenderer", "materials": ["Material/" + m for m in materials]}]


def write_prefab(root, relative, prefab):
    """Writes a prefab whose references read "@./Child"; transforms to four places."""
    write_json(os.path.join(root, relative), prefab_json(prefab, relative, number=r4),
               compact=False)


# ---------------------------------------------------------------- props


def write_props(root):
    for stem in model_props.PROPS:
        mesh = model_props.build(stem)
        write_json(os.path.join(root, "Mesh", "Props", stem + ".json"), mesh.to_json())
        lo, hi = mesh.bounds()
        center = [(a + b) / 2 for a, b in zip(lo, hi)]
        size = [b - a for a, b in zip(lo, hi)]
        drawing = drawn("Mesh/Props/" + stem, stem)
        # The hunter's camera lunges past props: never from inside one.
        drawing[1]["hiddenWhenCameraInside"] = True
        prefab = obj(stem, layer="HideObject", components=[
            *drawing,
            {"type": "BoxCollider", "center": [r4(v) for v in center],
             "size": [r4(v) for v in size]},
            {"type": "Rigidbody", "isKinematic": True, "mass": 1.0},
            {"type": "HideObject"},
        ])
        write_prefab(root, "prefabs/props/%s.json" % stem, prefab)


# ---------------------------------------------------------------- characters


def write_characters(root):
    mesh, binds = F.character_mesh()
    write_json(os.path.join(root, "Mesh", "Characters", "Bean.json"), mesh.to_json(binds))
    limbs = []
    for path, at in F.CHARACTER_BONES[1:]:
        limbs.append(obj(path.split("/")[1], pos=(at[0], at[1], at[2])))
    skin = comp("SkinnedMeshRenderer", mesh="Mesh/Characters/Bean",
                materials=["Material/Body_Blue", "Material/CharacterFace"])
    model = obj("Model", components=[skin], children=limbs)
    bones = {"Model": model}
    bones.update(("Model/" + limb.name, limb) for limb in limbs)
    skin.update(bones=[ref(bones[path]) for path, _ in F.CHARACTER_BONES], rootBone=ref(model))
    hide_tip = obj("HideTipPoint", pos=(0, F.CHARACTER_HEIGHT + 0.35, 0))
    character = obj("Character", layer="Character", components=[
        {"type": "GameCharacter", "m_HideTipTrans": ref(hide_tip)},
        {"type": "CharacterController", "m_Animator": this()},
        {"type": "Animator", "controller": "Animation/Character"},
        {"type": "NavMeshAgent", "speed": 3.5, "acceleration": 12.0, "angularSpeed": 720.0,
         "stoppingDistance": 0.05},
        {"type": "CapsuleCollider", "center": [0, 0.55, 0], "radius": 0.3, "height": 1.1},
    ], children=[model, hide_tip])
    write_prefab(root, "prefabs/characters/Character.json", character)
    for colour in P.BODY_COLOURS:
        variant = Placement("prefabs/characters/Character.json", character,
                            name="Character_" + colour,
                            children={"Model": {"components": [{
                                "type": "SkinnedMeshRenderer",
                                "materials": ["Material/Body_" + colour,
                                              "Material/CharacterFace"]}]}})
        write_prefab(root, "prefabs/characters/Character_%s.json" % colour, variant)


# ---------------------------------------------------------------- ghosts


def write_ghosts(root):
    for index, (skin, build) in enumerate(F.GHOST_SKINS):
        body, head, arm_l, arm_r = build()
        meshes = {"Body": body, "Head": head, "Arm": arm_l}
        for part, mesh in meshes.items():
            write_json(os.path.join(root, "Mesh", "Ghosts", skin + "_" + part + ".json"),
                       mesh.to_json())
        material = "Ghost_" + skin
        arms = []
        for side, pivot in (("L", F.GHOST_ARM_L), ("R", F.GHOST_ARM_R)):
            arms.append(obj("Arm" + side, pos=pivot,
                            components=drawn("Mesh/Ghosts/" + skin + "_Arm", material),
                            children=[obj("Hand" + side, pos=F.GHOST_HAND)]))
        model = obj("Model", children=[
            obj("Body", components=drawn("Mesh/Ghosts/" + skin + "_Body", material)),
            obj("Head", pos=F.GHOST_HEAD,
                components=drawn("Mesh/Ghosts/" + skin + "_Head", material)),
            *arms])
        model_path = "prefabs/ghosts/GhostModel%d.json" % index
        write_prefab(root, model_path, model)

        shown = obj("ShowGhost%d" % index, components=[
            {"type": "Animator", "controller": "Animation/GhostShow"}],
            children=[Placement(model_path, model)])
        write_prefab(root, "prefabs/ghosts/ShowGhost%d.json" % index, shown)

        placed = Placement(model_path, model)
        look_at = obj("LookAt", pos=F.GHOST_LOOK_AT)
        # The hunter sees through the ghost's eyes (from above its brow, so its own body
        # stays out of the picture); the end pose is framed from the front.
        seek = obj("SeekCamera", active=False, pos=(0.0, 2.3, 0.45), rot=(22, 0, 0),
                   components=[{"type": "VirtualCamera", "priority": 20, "fieldOfView": 55.0}])
        end = obj("SeekSettlementCamera", active=False, pos=(0.0, 1.7, 3.4), rot=(8, 180, 0),
                  components=[{"type": "VirtualCamera", "priority": 30, "fieldOfView": 50.0}])
        acting = obj("Ghost%d" % index, layer="Character", components=[
            {"type": "GameBoss", "m_HandTransform": ref(placed.child("ArmL/HandL")),
             "m_RightHandTransform": ref(placed.child("ArmR/HandR")),
             "m_LookAtTrans": ref(look_at), "m_SeekCamera": ref(seek),
             "m_SeekSettlementCamera": ref(end)},
            {"type": "Animator", "controller": "Animation/Ghost"},
            {"type": "NavMeshAgent", "speed": 2.5, "acceleration": 10.0, "angularSpeed": 540.0,
             "stoppingDistance": 0.9},
        ], children=[placed, look_at, seek, end])
        write_prefab(root, "prefabs/ghosts/Ghost%d.json" % index, acting)


# ---------------------------------------------------------------- small pieces


PUFFS = [((-0.35, 0.45, 0.1), 0.45), ((0.35, 0.5, -0.05), 0.5), ((0.0, 0.8, 0.25), 0.42),
         ((0.05, 0.35, -0.35), 0.4), ((0.0, 0.6, 0.0), 0.6)]
STAR_DIRS = [(-0.7, 1.1, 0.2), (0.75, 1.0, 0.1), (0.2, 1.3, 0.6), (-0.1, 1.2, -0.6)]
SMOKE = [((-0.4, 0.4, 0.2), 0.7), ((0.4, 0.5, 0.1), 0.75), ((0.0, 0.9, -0.3), 0.8),
         ((0.1, 1.3, 0.2), 0.7), ((-0.2, 1.6, -0.1), 0.6), ((0.0, 0.7, 0.0), 1.0)]


def write_pieces(root):
    pieces = {"Arrow": F.arrow_mesh(), "SelectionRing": F.selection_ring_mesh(),
              "Puff": F.puff_mesh(), "Star": F.star_mesh()}
    for name, mesh in pieces.items():
        write_json(os.path.join(root, "Mesh", "Pieces", name + ".json"), mesh.to_json())
    write_prefab(root, "prefabs/pieces/Arrow.json",
                 obj("Arrow", children=[obj("Pointer", pos=(0, 0.02, 0),
                                            components=drawn("Mesh/Pieces/Arrow", "Arrow"))]))
    write_prefab(root, "prefabs/pieces/Selection.json",
                 obj("Selection", components=[{"type": "Animator",
                                               "controller": "Animation/Selection"}],
                     children=[obj("Ring", components=drawn("Mesh/Pieces/SelectionRing",
                                                            "Selection"))]))
    puffs = [obj("Puff%d" % i, scale=(0, 0, 0), components=drawn("Mesh/Pieces/Puff", "Effect_Puff"))
             for i in range(len(PUFFS))]
    stars = [obj("Star%d" % i, scale=(0, 0, 0), components=drawn("Mesh/Pieces/Star", "Effect_Star"))
             for i in range(len(STAR_DIRS))]
    write_prefab(root, "prefabs/pieces/ChangeEffect.json",
                 obj("ChangeEffect", components=[{"type": "Animator",
                                                  "controller": "Animation/ChangeEffect"}],
                     children=puffs + stars))
    smoke = [obj("Smoke%d" % i, scale=(0, 0, 0),
                 components=drawn("Mesh/Pieces/Puff", "Effect_Smoke")) for i in range(len(SMOKE))]
    write_prefab(root, "prefabs/pieces/DisappearEffect.json",
                 obj("DisappearEffect", components=[{"type": "Animator",
                                                     "controller": "Animation/DisappearEffect"}],
                     children=smoke))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    write_props(root)
    write_characters(root)
    write_ghosts(root)
    write_pieces(root)
    animations.write_all(root, PUFFS, STAR_DIRS, SMOKE)


if __name__ == "__main__":
    main()
