"""The bot player's list of scene objects it taps that no component type tells apart, written
beside the scene by build_scene.py (assets/scenes/game.bot.json).

The bot finds most of what it needs by component type (the TapToStartPanel, the Joystick, the
SettlementPanel's panels, the shop rows). A few targets are plain buttons among others, so
this module looks them up in the written scene by what their clicks do (the shop button that
opens the shop at the map page, the result buttons that pay out with or without an
advertisement) and lists their paths. Renaming or moving one of them changes the list with
the next build; a button that no longer does its job stops the build with its description.
"""

import copy
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")

AD_PAYOUTS = {"HideGameAdSettlementFinish", "SeekGameAdSettlementFinish",
              "RaceGameAdSettlementFinish"}
PLAIN_PAYOUTS = {"HideGameSettlementFinish", "SeekGameSettlementFinish",
                 "RaceGameSettlementFinish"}


def _opens_shop_at(page):
    return lambda calls: ("OpenShop", None) in calls and ("pageTo", page) in calls


# key: (what it is, one button or a list, which clicks make it one)
TARGETS = {
    "skinShopButton": ("the home screen's ghost-skin shop button", False, _opens_shop_at(0)),
    "mapShopButton": ("the home screen's map shop button", False, _opens_shop_at(1)),
    "reviveButton": ("the race's revive button", False,
                     lambda calls: any(m == "RaceGameHide" for m, _ in calls)),
    "resultAdButtons": ("the result panels' advertisement buttons", True,
                        lambda calls: any(m in AD_PAYOUTS for m, _ in calls)),
    "resultPlainButtons": ("the result panels' plain buttons", True,
                           lambda calls: any(m in PLAIN_PAYOUTS for m, _ in calls)),
}


def list_file(scene_file):
    """Where the list of a scene file lives: beside it, game.json -> game.bot.json."""
    return os.path.splitext(scene_file)[0] + ".bot.json"


def write(scene_file):
    """Writes the list for the scene file just written; a missing target stops the build."""
    with open(scene_file, encoding="utf-8") as f:
        scene = json.load(f)
    buttons = list(_buttons(scene))
    found = {}
    for key, (what, many, does) in TARGETS.items():
        paths = [path for path, calls in buttons if does(calls)]
        if not paths or (len(paths) > 1 and not many):
            raise SystemExit("bot_targets: %s: %s in %s" % (
                what, "no such button" if not paths else "%d such buttons, expected one"
                % len(paths), os.path.relpath(scene_file, ROOT)))
        found[key] = paths if many else paths[0]
    out = list_file(scene_file)
    with open(out, "w", encoding="utf-8") as f:
        json.dump(found, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(out, ROOT))


# ---------------------------------------------------------------- the scene's objects

def _buttons(scene):
    """(path, [(method, arg)]) of every object with a Button, prefab placements expanded."""
    for entry in scene["objects"]:
        yield from _walk(_expand(entry), "")


def _walk(o, parent):
    path = o["name"] if not parent else parent + "/" + o["name"]
    for c in o["components"]:
        if c.get("type") == "Button":
            yield path, [(call.get("method"), call.get("arg")) for call in c.get("onClick", [])]
    for child in o["children"]:
        yield from _walk(child, path)


def _expand(entry):
    """An object with its prefab placements replaced by the prefab's objects and overrides,
    by the loader's rules for names, components and children."""
    if "prefab" not in entry:
        return {"name": entry.get("name", ""),
                "components": copy.deepcopy(entry.get("components", [])),
                "children": [_expand(c) for c in entry.get("children", [])]}
    with open(os.path.join(ASSETS, entry["prefab"]), encoding="utf-8") as f:
        doc = json.load(f)
    o = _expand(doc)
    if "name" not in doc and "prefab" not in doc:
        o["name"] = os.path.splitext(os.path.basename(entry["prefab"]))[0]
    _override(o, entry.get("override", {}))
    return o


def _override(o, override):
    if "name" in override:
        o["name"] = override["name"]
    seen = {}
    for entry in override.get("components", []):
        same = [c for c in o["components"] if c.get("type") == entry.get("type")]
        nth = seen[entry.get("type")] = seen.get(entry.get("type"), -1) + 1
        if nth < len(same):
            same[nth].update(copy.deepcopy(entry))
        else:
            o["components"].append(copy.deepcopy(entry))
    for below, child_override in override.get("children", {}).items():
        child = o
        for name in below.split("/"):
            child = next((c for c in child["children"] if c["name"] == name), None)
            if child is None:
                break
        if child is not None:
            _override(child, child_override)
