"""Animator controllers (format in src/platform/animation/AnimatorController.h): the
character's idle, walk and run; the acting ghost's locomotion with its search and hunter
layers, whose clips call the ghost's grab, eat and throw handlers; the shown ghost's float;
the selection ring's pulse; the change and disappear effects.

Rotations are Euler degrees on the engine's axes. A hanging arm turned by a negative x
swings forward; a positive x on the whole model leans it forward."""

import os

from toybox import r4, write_json


def keys(*pairs):
    return [[r4(t), [r4(v) for v in value]] for t, value in pairs]


def curve(path, prop, *pairs):
    return {"path": path, "property": prop, "keys": keys(*pairs)}


def clip(length, loop, curves, events=()):
    c = {"length": length, "loop": loop, "curves": curves}
    if events:
        c["events"] = list(events)
    return c


def event(time, function, value=None):
    e = {"time": time, "function": function}
    if value is not None:
        e["int"] = value
    return e


def when(param, value=True):
    return {"param": param, "equals": value}


def go(to, *conditions, duration=0.15, exit_time=None):
    t = {"to": to, "conditions": list(conditions), "duration": duration}
    if exit_time is not None:
        t["exitTime"] = exit_time
    return t


# ---------------------------------------------------------------- character


def character():
    idle = clip(1.6, True, [
        curve("Model", "position", (0, (0, 0, 0)), (0.8, (0, 0.015, 0)), (1.6, (0, 0, 0))),
        curve("Model", "scale", (0, (1, 1, 1)), (0.8, (1.03, 0.97, 1.03)), (1.6, (1, 1, 1))),
        curve("Model/ArmL", "rotation", (0, (0, 0, 0)), (0.8, (0, 0, -6)), (1.6, (0, 0, 0))),
        curve("Model/ArmR", "rotation", (0, (0, 0, 0)), (0.8, (0, 0, 6)), (1.6, (0, 0, 0))),
    ])

    def stride(length, swing, bob, lean, waddle):
        q, h = length / 4, length / 2
        return clip(length, True, [
            curve("Model", "position", (0, (0, 0, 0)), (q, (0, bob, 0)), (h, (0, 0, 0)),
                  (h + q, (0, bob, 0)), (length, (0, 0, 0))),
            curve("Model", "rotation", (0, (lean, 0, waddle)), (h, (lean, 0, -waddle)),
                  (length, (lean, 0, waddle))),
            curve("Model/LegL", "rotation", (0, (-swing, 0, 0)), (h, (swing, 0, 0)),
                  (length, (-swing, 0, 0))),
            curve("Model/LegR", "rotation", (0, (swing, 0, 0)), (h, (-swing, 0, 0)),
                  (length, (swing, 0, 0))),
            curve("Model/ArmL", "rotation", (0, (swing, 0, -8)), (h, (-swing, 0, -8)),
                  (length, (swing, 0, -8))),
            curve("Model/ArmR", "rotation", (0, (-swing, 0, 8)), (h, (swing, 0, 8)),
                  (length, (-swing, 0, 8))),
        ])

    # NPCs walk; the player's steps set "MoveSpeed" to 10, so the player runs.
    return {
        "parameters": [{"name": "IsMoving", "type": "bool"},
                       {"name": "MoveSpeed", "type": "float", "default": 0}],
        "clips": {"Idle": idle, "Walk": stride(0.6, 28, 0.05, 4, 4),
                  "Run": stride(0.42, 45, 0.07, 12, 3)},
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": "Idle", "transitions": [
                go("Run", when("IsMoving"), {"param": "MoveSpeed", "greater": 5}),
                go("Walk", when("IsMoving"))]},
            {"name": "Walk", "clip": "Walk", "transitions": [
                go("Idle", when("IsMoving", False), duration=0.2),
                go("Run", {"param": "MoveSpeed", "greater": 5})]},
            {"name": "Run", "clip": "Run", "transitions": [
                go("Idle", when("IsMoving", False), duration=0.2)]},
        ]}],
    }


# ---------------------------------------------------------------- ghosts

REST_L, REST_R = (-12, 0, -12), (-12, 0, 12)


def ghost_idle():
    return clip(2.0, True, [
        curve("Model", "position", (0, (0, 0, 0)), (1.0, (0, 0.08, 0)), (2.0, (0, 0, 0))),
        curve("Model/ArmL", "rotation", (0, REST_L), (1.0, (-18, 0, -18)), (2.0, REST_L)),
        curve("Model/ArmR", "rotation", (0, REST_R), (1.0, (-18, 0, 18)), (2.0, REST_R)),
        curve("Model/Head", "rotation", (0, (0, 0, 0)), (1.0, (0, 0, 4)), (2.0, (0, 0, 0))),
    ])


def ghost_move():
    return clip(1.0, True, [
        curve("Model", "position", (0, (0, 0.02, 0)), (0.5, (0, 0.07, 0)), (1.0, (0, 0.02, 0))),
        curve("Model", "rotation", (0, (12, 0, -3)), (0.5, (12, 0, 3)), (1.0, (12, 0, -3))),
        curve("Model/ArmL", "rotation", (0, (20, 0, -10)), (0.5, (32, 0, -14)),
              (1.0, (20, 0, -10))),
        curve("Model/ArmR", "rotation", (0, (32, 0, 14)), (0.5, (20, 0, 10)), (1.0, (32, 0, 14))),
    ])


def look_around():
    return clip(2.4, True, [
        curve("Model/Head", "rotation", (0, (0, 0, 0)), (0.6, (5, 55, 0)), (1.0, (5, 55, 0)),
              (1.6, (5, -55, 0)), (2.0, (5, -55, 0)), (2.4, (0, 0, 0))),
        curve("Model", "rotation", (0, (0, 0, 0)), (0.6, (0, 18, 0)), (1.6, (0, -18, 0)),
              (2.4, (0, 0, 0))),
        curve("Model/ArmL", "rotation", (0, REST_L), (0.6, (-40, 0, -30)), (1.6, (-25, 0, -20)),
              (2.4, REST_L)),
        curve("Model/ArmR", "rotation", (0, REST_R), (0.6, (-25, 0, 20)), (1.6, (-40, 0, 30)),
              (2.4, REST_R)),
    ])


def end_pose():
    return clip(1.2, True, [
        curve("Model", "position", (0, (0, 0, 0)), (0.3, (0, 0.18, 0)), (0.6, (0, 0, 0)),
              (0.9, (0, 0.18, 0)), (1.2, (0, 0, 0))),
        curve("Model/ArmL", "rotation", (0, (-165, 0, -25)), (0.6, (-150, 0, -40)),
              (1.2, (-165, 0, -25))),
        curve("Model/ArmR", "rotation", (0, (-150, 0, 40)), (0.6, (-165, 0, 25)),
              (1.2, (-150, 0, 40))),
        curve("Model/Head", "rotation", (0, (-8, 0, 10)), (0.6, (-8, 0, -10)),
              (1.2, (-8, 0, 10))),
    ])


def chomp(start, count, step):
    pairs = [(0, (1, 1, 1)), (start, (1, 1, 1))]
    for i in range(count):
        t = start + i * step
        pairs += [(t + step * 0.5, (1.1, 0.88, 1.1)), (t + step, (1, 1, 1))]
    return curve("Model/Head", "scale", *pairs)


def eat(arm, hand_grab, hand_eat, reach, to_mouth, rest, lunge, grab_at, eat_at, end):
    """Reach for the prop, lift it to the mouth, swallow and chew."""
    up = grab_at + 0.4
    return clip(end, False, [
        curve("Model", "position", (0, (0, 0, 0)), (grab_at, (0, -0.1, lunge)),
              (up, (0, 0, 0)), (end, (0, 0, 0))),
        curve("Model", "rotation", (0, (0, 0, 0)), (grab_at, (28, 0, 0)), (up, (-4, 0, 0)),
              (eat_at, (6, 0, 0)), (end, (0, 0, 0))),
        curve("Model/" + arm, "rotation", (0, rest), (grab_at, reach), (up, to_mouth),
              (eat_at, to_mouth), (eat_at + 0.3, rest), (end, rest)),
        chomp(eat_at, 4, 0.16),
    ], [event(grab_at, hand_grab, 1), event(eat_at, hand_eat)])


def throw(arm, hand_grab, hand_throw, reach, wind_up, release, rest, lunge, lean_back, grab_at,
          throw_at, end):
    """Reach for the prop, wind up and let it fly."""
    wind = throw_at - 0.15
    return clip(end, False, [
        curve("Model", "position", (0, (0, 0, 0)), (grab_at, (0, -0.1, lunge)),
              (grab_at + 0.4, (0, 0, 0)), (end, (0, 0, 0))),
        curve("Model", "rotation", (0, (0, 0, 0)), (grab_at, (28, 0, 0)), (wind, (lean_back, 0, 0)),
              (throw_at + 0.2, (10, 0, 0)), (end, (0, 0, 0))),
        curve("Model/" + arm, "rotation", (0, rest), (grab_at, reach), (wind, wind_up),
              (throw_at, release), (end, rest)),
    ], [event(grab_at, hand_grab, 0), event(throw_at, hand_throw)])


def ghost_layer(name, weight, clips):
    return {"name": name, "weight": weight, "defaultState": "Empty", "states": [
        {"name": "Empty", "transitions": [
            go("LookAround", when("LookAround"), when("IsMoving", False), duration=0.25)]},
        {"name": "LookAround", "clip": clips + "LookAround", "transitions": [
            go("Empty", when("IsMoving"), duration=0.2),
            go("Empty", when("LookAround", False), duration=0.2)]},
        {"name": "Eat", "clip": clips + "Eat", "transitions": [
            go("Empty", when("Eat", False), duration=0.25)]},
        {"name": "Throw", "clip": clips + "Throw", "transitions": [
            go("Empty", when("Throw", False), duration=0.25)]},
        {"name": "EndPose", "clip": clips + "EndPose", "transitions": [
            go("Empty", when("EndPose", False), duration=0.2)]},
    ], "anyState": [go("Eat", when("Eat"), duration=0.1),
                    go("Throw", when("Throw"), duration=0.1),
                    go("EndPose", when("EndPose"), duration=0.2)]}


def ghost():
    """The searching ghost (HideLayer) grabs with its left hand and throws empty props over
    its shoulder; the hunter (SeekLayer) lunges, grabs with its right hand and throws
    forward. Each grab ends 2.0 s (search) or 1.8 s (hunter) after it began, so the eat and
    throw events come well before that."""
    left, right = "ArmL", "ArmR"
    clips = {
        "Idle": ghost_idle(), "Move": ghost_move(),
        "HideLookAround": look_around(), "SeekLookAround": look_around(),
        "HideEndPose": end_pose(), "SeekEndPose": end_pose(),
        "HideEat": eat(left, "OnGrabPlayer", "OnEatPlayer", (-70, 0, -5), (-88, 0, 30), REST_L,
                       0.15, 0.45, 1.2, 1.9),
        # The throwing arm swings up and out to the side, so the prop never passes through
        # the ghost's own head or body, and leaves the hand beside it.
        "HideThrow": throw(left, "OnGrabPlayer", "OnThrowPlayer", (-70, 0, -5), (-150, 0, -75),
                           (-165, 0, -95), REST_L, 0.15, -14, 0.45, 1.1, 1.8),
        "SeekEat": eat(right, "OnSeekGrabPlayer", "OnSeekEatPlayer", (-75, 0, 5), (-88, 0, -30),
                       REST_R, 0.5, 0.35, 1.05, 1.7),
        "SeekThrow": throw(right, "OnSeekGrabPlayer", "OnSeekThrowPlayer", (-75, 0, 5),
                           (-140, 0, 75), (-90, 0, 70), REST_R, 0.5, -8, 0.35, 0.9, 1.6),
    }
    names = ["IsMoving", "Eat", "Throw", "LookAround", "EndPose"]
    return {
        "parameters": [{"name": n, "type": "bool"} for n in names],
        "clips": clips,
        "layers": [
            {"name": "Base", "defaultState": "Idle", "states": [
                {"name": "Idle", "clip": "Idle", "transitions": [
                    go("Move", when("IsMoving"), duration=0.2)]},
                {"name": "Move", "clip": "Move", "transitions": [
                    go("Idle", when("IsMoving", False), duration=0.25)]},
            ]},
            ghost_layer("HideLayer", 1, "Hide"),
            ghost_layer("SeekLayer", 0, "Seek"),
        ],
    }


def ghost_show():
    boo = clip(1.6, True, [
        curve("Model", "position", (0, (0, 0, 0)), (0.8, (0, 0.12, 0)), (1.6, (0, 0, 0))),
        curve("Model/ArmL", "rotation", (0, (-70, 0, -15)), (0.8, (-85, 0, -5)),
              (1.6, (-70, 0, -15))),
        curve("Model/ArmR", "rotation", (0, (-85, 0, 5)), (0.8, (-70, 0, 15)),
              (1.6, (-85, 0, 5))),
        curve("Model/Head", "rotation", (0, (0, 0, -6)), (0.8, (0, 0, 6)), (1.6, (0, 0, -6))),
    ])
    return {"parameters": [], "clips": {"Boo": boo},
            "layers": [{"name": "Base", "defaultState": "Boo",
                        "states": [{"name": "Boo", "clip": "Boo"}]}]}


# ---------------------------------------------------------------- pieces


def selection():
    pulse = clip(3.0, True, [
        curve("Ring", "rotation", (0, (0, 0, 0)), (3.0, (0, 360, 0))),
        curve("Ring", "scale", (0, (1, 1, 1)), (0.75, (1.12, 1, 1.12)), (1.5, (1, 1, 1)),
              (2.25, (1.12, 1, 1.12)), (3.0, (1, 1, 1))),
    ])
    return {"parameters": [], "clips": {"Pulse": pulse},
            "layers": [{"name": "Base", "defaultState": "Pulse",
                        "states": [{"name": "Pulse", "clip": "Pulse"}]}]}


def burst(name, puffs, stars, length):
    curves = []
    for i, (at, size) in enumerate(puffs):
        start = (at[0] * 0.3, at[1] * 0.6, at[2] * 0.3)
        curves.append(curve("%s%d" % (name, i), "position", (0, start), (length * 0.6, at)))
        curves.append(curve("%s%d" % (name, i), "scale", (0, (0, 0, 0)),
                            (length * 0.3, (size, size, size)),
                            (length * 0.65, (size * 1.1, size * 1.1, size * 1.1)),
                            (length, (0, 0, 0))))
    for i, d in enumerate(stars):
        curves.append(curve("Star%d" % i, "position", (0, (0, 0.5, 0)), (length, d)))
        curves.append(curve("Star%d" % i, "rotation", (0, (0, 0, 0)), (length, (0, 0, 300))))
        curves.append(curve("Star%d" % i, "scale", (0, (0, 0, 0)), (length * 0.25, (0.3, 0.3, 0.3)),
                            (length * 0.75, (0.26, 0.26, 0.26)), (length, (0, 0, 0))))
    return {"parameters": [], "clips": {"Burst": clip(length, False, curves)},
            "layers": [{"name": "Base", "defaultState": "Burst",
                        "states": [{"name": "Burst", "clip": "Burst"}]}]}


def write_all(root, puffs, stars, smoke):
    out = os.path.join(root, "Animation")
    controllers = {
        "Character": character(), "Ghost": ghost(), "GhostShow": ghost_show(),
        "Selection": selection(), "ChangeEffect": burst("Puff", puffs, stars, 0.9),
        "DisappearEffect": burst("Smoke", smoke, [], 1.4),
    }
    for name, doc in controllers.items():
        write_json(os.path.join(out, name + ".json"), doc, compact=False)
