"""The race's scene data: the obstacle course prefab, the race HUD prefab and the animator
controllers of the racers and the race ghost.

    python3 tools/race_assets.py

The course runs along +z from the start line (z = 0) to the finish line (z = 150), 20 wide
(x from -10 to 10), in three floor segments joined only by the off-mesh links of two jump
pads over 1.2-wide gaps; each segment lies a little higher than the one before, so the hops
arch. The ghost floats over the middle of the course a little ahead of the player (it keeps
level with a marker that leads the player), with its back to the racers while they run; at
each warning it turns round and looks back down the course with its vision cone at 0.75 above
the start floor, a height inside every racer's capsule on every segment. The lit area of its
look is drawn on the floors from the cone's own rays.

Obstacles: the easy and the hard set stand on the same footprints, because the navigation
mesh is made from both sets whether shown or not. The easy set is all tall walls on the layer
the cone cannot see through; the hard set keeps every other wall and puts low crates, which
the cone sees over, on the other footprints.

The course is authored around its own origin and must only be translated when placed: the
jump pads shift their landing spots along world z, and the ghost and its cone keep level with
the player along world z."""

import json
import math
import os

from animations import clip, when
import race_dressing as dress
from room_scenery import Picture
from toybox import write_json
from scene_nodes import Prefabs, comp, float4, obj, prefab_json, ref, shape, this
from scene_ui import image, label, rect, stretch

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
PREFABS = Prefabs(ASSETS)

# ---------------------------------------------------------------- helpers


def r4(v):
    return round(float(v), 4)


def vec(v):
    return [r4(x) for x in v]


visual = shape


def write(relative, doc):
    path = os.path.join(ASSETS, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(doc, f, indent=2, ensure_ascii=False)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


# ---------------------------------------------------------------- course layout

WIDTH = 20.0
START_Z = 0.0
FINISH_Z = 150.0
RACER_Z = -2.0
CONE_HEIGHT = 0.75
WALL_HEIGHT = 1.6
CRATE_HEIGHT = 0.5
GROUND_Y = -2.0  # the meadow round the course

# Floor segments: (name, z from, z to, top height).
SEGMENTS = [("FloorA", -6.0, 48.0, 0.0), ("FloorB", 49.2, 98.0, 0.25),
            ("FloorC", 99.2, 156.0, 0.5)]

# Jump pads: (name, x, the segment it starts on, the segment it lands on).
PADS = [("JumpPad1", -4.0, 0, 1), ("JumpPad2", 4.0, 1, 2)]
PAD_SIZE = 2.4
LANDING_BEYOND_EDGE = 2.0  # the landing spot lies this far past the far edge of the gap

# Obstacle footprints: (x, z, size x, size z, tall in the hard set).
FOOTPRINTS = [
    (-6.0, 7.0, 1.2, 3.0, True), (3.0, 10.0, 1.2, 3.0, False), (-2.0, 20.0, 1.2, 4.0, True),
    (6.5, 23.0, 1.2, 3.0, False), (-6.5, 29.0, 1.2, 3.0, True), (1.5, 33.0, 1.2, 4.0, False),
    (7.0, 39.0, 1.2, 3.0, True), (-3.0, 40.5, 1.2, 3.0, False),
    (4.0, 54.0, 1.2, 3.0, False), (-5.0, 58.0, 1.2, 3.0, True), (0.5, 64.0, 1.2, 4.0, False),
    (7.0, 69.0, 1.2, 3.0, True), (-6.0, 74.0, 1.2, 3.0, False), (2.5, 80.0, 1.2, 4.0, True),
    (-2.5, 87.0, 1.2, 3.0, False), (7.0, 90.0, 1.2, 3.0, True),
    (-5.0, 105.0, 1.2, 3.0, True), (3.5, 110.0, 1.2, 3.0, False), (-1.0, 116.0, 1.2, 4.0, True),
    (6.5, 122.0, 1.2, 3.0, False), (-6.5, 127.0, 1.2, 3.0, True), (1.5, 133.0, 1.2, 4.0, False),
    (-3.0, 139.0, 1.2, 3.0, True), (5.0, 143.0, 1.2, 3.0, False),
]

# Racers: (object name, character prefab colour, x on the start line).
NPCS = [("Npc1", "Blue", -7.5), ("Npc2", "Orange", -3.75), ("Npc3", "Pink", 3.75),
        ("Npc4", "Purple", 7.5)]
PLAYER = ("Player", "Yellow", 0.0)
NPC_SPEED = 3.0
PLAYER_SPEED = 4.0

# The ghost floats over the middle of the course, GHOST_LEAD ahead of the player, facing back
# down the course at the racers: the running view always has it near the top of the screen.
GHOST_X = 0.0
GHOST_Y = 0.6
GHOST_LEAD = 16.0
GHOST_SCALE = 2.6


def floor_top(z):
    for _, z0, z1, top in SEGMENTS:
        if z0 <= z <= z1:
            return top
    raise ValueError("no floor at z = %s" % z)


# ---------------------------------------------------------------- course parts


def floor_segment(name, z0, z1, top):
    depth = z1 - z0
    center = [0.0, top - 0.5, (z0 + z1) / 2]
    size = [WIDTH, 1.0, depth]
    return obj(name, [
        comp("NavMeshSource", kind="Walkable", shape="Box", center=vec(center), size=vec(size)),
        comp("BoxCollider", center=vec(center), size=vec(size)),
    ], [dressed("Track", "Track" + name[-1])], layer="Ground")


def dressed(name, mesh, pos=(0, 0, 0)):
    """A piece of the course's look: one of race_dressing's meshes, authored in place."""
    return visual(name, pos, (1, 1, 1), dress.MATERIAL, mesh="Mesh/Race/" + mesh)


def dressing_meshes():
    """Every mesh the course's look uses, by name under Mesh/Race/."""
    meshes = {"Track" + name[-1]: dress.track(z0, z1, top, WIDTH, GROUND_Y)
              for name, z0, z1, top in SEGMENTS}
    meshes["StartGate"] = dress.start_gate(WIDTH, floor_top(START_Z))
    meshes["FinishArch"] = dress.finish_arch(WIDTH, 0.0)
    for _, _, sx, sz, _ in FOOTPRINTS:
        meshes["Wall_%g" % sz] = dress.wall((sx, WALL_HEIGHT, sz))
        meshes["Crate_%g" % sz] = dress.crate((sx, CRATE_HEIGHT, sz))
    meshes.update(meadow())
    meshes["Dot"] = dress.dot()
    return meshes


def meadow():
    return dress.meadow([(z0, z1) for _, z0, z1, _ in SEGMENTS], WIDTH / 2, GROUND_Y)


def track():
    top = floor_top(FINISH_Z)
    parts = [floor_segment(*s) for s in SEGMENTS]
    parts.append(dressed("StartGate", "StartGate", (0, 0, START_Z)))
    parts.append(dressed("FinishArch", "FinishArch", (0, top, FINISH_Z)))
    parts.append(obj("Surroundings", children=[dressed(name, name) for name in meadow()]))
    return obj("Track", children=parts)


def obstacle(name, x, z, sx, sz, tall):
    top = floor_top(z)
    height = WALL_HEIGHT if tall else CRATE_HEIGHT
    center = [x, top + height / 2, z]
    size = [sx, height, sz]
    # Walls block the cone; crates only block the way.
    layer = "VisionBlocker" if tall else "Obstacle"
    look = ("Wall_%g" if tall else "Crate_%g") % sz
    return obj(name, [
        comp("NavMeshSource", kind="Obstacle", shape="Box", center=vec(center), size=vec(size)),
        comp("BoxCollider", center=vec(center), size=vec(size)),
    ], [dressed("Part0", look, center)], layer=layer)


def obstacle_set(name, hard, active):
    walls = [obstacle("Obstacle%02d" % i, x, z, sx, sz, tall or not hard)
             for i, (x, z, sx, sz, tall) in enumerate(FOOTPRINTS)]
    return obj(name, children=walls, active=active)


def pad_way_marks(rise, reach):
    """What makes a pad read as the way across: arrows on the track leading onto it and a
    dotted arc over the gap to its landing spot."""
    marks = []
    # Chevrons pointing across the gap (+z): each is two bars meeting at its tip.
    for k in range(3):
        z = -PAD_SIZE / 2 - 1.2 - 1.3 * k
        for side, turn in ((-1, -45), (1, 45)):
            marks.append(visual("Arrow%d%s" % (k, "L" if side < 0 else "R"),
                                (side * 0.32, 0.02, z), (0.95, 0.02, 0.3),
                                "Material/Course_JumpPad", rot=(0, turn, 0)))
    # A green gate over the pad, seen from far down the course.
    for side in (-1, 1):
        marks.append(visual("GatePost" + ("L" if side < 0 else "R"),
                            (side * (PAD_SIZE / 2 + 0.1), 1.2, 0), (0.2, 2.4, 0.2),
                            "Material/Course_JumpPad"))
    marks.append(visual("GateBar", (0, 2.45, 0), (PAD_SIZE + 0.4, 0.3, 0.2),
                        "Material/Course_JumpPad"))
    steps = 7
    for k in range(1, steps):
        t = k / steps
        marks.append(visual("Arc%d" % k, (0, 0.3 + rise * t + 2.4 * t * (1 - t) * 4 * 0.5,
                                          reach * t), (0.3, 0.3, 0.3),
                            "Material/Course_Finish", mesh="Mesh/Race/Dot"))
    return marks


def jump_pad(name, x, from_segment, to_segment):
    gap_start = SEGMENTS[from_segment][2]
    gap_end = SEGMENTS[to_segment][1]
    low = SEGMENTS[from_segment][3]
    high = SEGMENTS[to_segment][3]
    pad_z = gap_start - PAD_SIZE / 2
    landing_z = gap_end + LANDING_BEYOND_EDGE
    index = name[-1]
    link_start = obj("LinkStart", pos=(0, 0, 0.6))
    landing = obj("Landing", pos=(0, high - low, landing_z - pad_z))
    pad = obj(name, [
        comp("BoxCollider", isTrigger=True, center=[0, 0.6, 0], size=[PAD_SIZE, 1.2, PAD_SIZE]),
        comp("OffMeshLink", startTransform=ref(link_start), endTransform=ref(landing)),
        comp("JumpTrigger"),
    ], [
        visual("Pad", (0, 0.05, 0), (PAD_SIZE - 0.4, 0.1, PAD_SIZE - 0.4),
               "Material/Course_JumpPad", mesh="Primitive/Cylinder"),
        link_start,
        landing,
    ] + pad_way_marks(high - low, landing_z - pad_z), pos=(x, low, pad_z))
    zone = obj("LandingZone" + index, [
        comp("BoxCollider", isTrigger=True, center=[0, 0.75, 0], size=[4.0, 1.5, 3.6]),
        comp("StopJumpTrigger"),
    ], pos=(x, high, landing_z))
    return [pad, zone]


def jump_pads():
    parts = []
    for pad in PADS:
        parts += jump_pad(*pad)
    return obj("JumpPads", children=parts)


def guide_zone(course):
    return obj("RaceGuideZone", [
        comp("BoxCollider", isTrigger=True, center=[0, 1.0, 0], size=[WIDTH, 2.0, 1.5]),
        comp("RaceGuideTrigger", RaceGame=ref(course)),
    ], pos=(0, 0, 14.0))


def racer(name, colour, x, speed, script, finish, is_player=False):
    # The hide-and-seek figure sits the race out; the player's still marks it as the player,
    # so that the jump pads hold it for their tutorial tip.
    character = comp("GameCharacter", enabled=False)
    if is_player:
        character["m_IsPlayer"] = True
    components = [
        character,
        comp("Animator", controller="Animation/RaceCharacter"),
        comp("NavMeshAgent", speed=speed, acceleration=14.0, angularSpeed=720.0,
             stoppingDistance=0.05),
        comp(script, TargetTrans=ref(finish)),
        comp("AgentLinkMover", method="Parabola", FaceTime=0.1),
    ]
    return PREFABS.place("prefabs/characters/Character_%s.json" % colour, name=name,
                         layer="Racer", pos=vec((x, 0, RACER_Z)), components=components)


def finish_markers():
    top = floor_top(FINISH_Z)
    # NPCs run a little past the line; the player's marker z is the finish itself.
    markers = [obj(n, pos=(x, top, FINISH_Z + 2.0)) for n, _, x in NPCS]
    markers.append(obj(PLAYER[0], pos=(PLAYER[2], top, FINISH_Z)))
    return obj("FinishMarkers", children=markers)


def racers(markers):
    children = [racer(n, c, x, NPC_SPEED, "RaceNpc", markers.child(n)) for n, c, x in NPCS]
    name, colour, x = PLAYER
    children.append(racer(name, colour, x, PLAYER_SPEED, "RacePlayer", markers.child(name),
                          is_player=True))
    return obj("Racers", children=children)


def ghost_eyes():
    """Glowing eyes over the painted ones, lit while the ghost faces the racers. They hang from
    the pivot, not the model's head, and the ghost's clips sway them with the model."""
    head = 1.45 * GHOST_SCALE
    eyes = [visual("Eye" + ("L" if side < 0 else "R"),
                   vec((side * 0.17 * GHOST_SCALE, head + 0.12 * GHOST_SCALE,
                        0.46 * GHOST_SCALE)), vec((0.22 * GHOST_SCALE, 0.3 * GHOST_SCALE, 0.1)),
                   "Material/Race_GhostEyes", rot=(0, side * 22, 0), mesh="Primitive/Sphere")
            for side in (-1, 1)]
    return obj("EyesLit", children=eyes, active=False)


def ghost(course, lead):
    model = PREFABS.place("prefabs/ghosts/GhostModel0.json", name="Model",
                          scale=vec([GHOST_SCALE] * 3))
    eyes = ghost_eyes()
    # The model turns on this pivot (its back to the racers while they run); the ghost's own
    # object, and the cone that follows its heading, always face the racers.
    pivot = obj("Turn", children=[model, eyes], rot=(0, 180, 0))
    wave = PREFABS.place("prefabs/pieces/DisappearEffect.json", name="WaveFx",
                         pos=[0, 1.4, 1.6], scale=[2, 2, 2])
    boss = comp("RaceBoss", TargetTrans=ref(lead), RaceGame=ref(course),
                HandTrans=ref(model.child("ArmL/HandL")))
    turn = comp("RaceGhostTurn", m_Pivot=ref(pivot), m_Race=ref(course),
                m_EyesLit=ref(eyes))
    body = obj("RaceGhost", [boss, comp("Animator", controller="Animation/RaceGhost"), turn],
               pos=(GHOST_X, GHOST_Y, RACER_Z + GHOST_LEAD), rot=(0, 180, 0))
    # Closed until the cone first opens; the cone builds the fan mesh itself.
    cone_mesh = obj("ConeMesh", [comp("MeshFilter", mesh="Mesh/Race/ConeClosed"),
                                 comp("MeshRenderer", materials=["Material/Race_ConeSweep"])])
    cone = obj("VisionCone", [
        comp("FieldOfView", Degree=90.0, Radius=3.0, RadiusInterval=1.0, IntervalTime=0.1,
             ShadowMeshFilter=ref(cone_mesh, "MeshFilter"), target=ref(body),
             BossComp=ref(body, "RaceBoss")),
    ], [cone_mesh], pos=(0, CONE_HEIGHT - GHOST_Y, 0.8))
    boss.update(FieldComp=ref(cone, "FieldOfView"), WaveFx=ref(wave))
    return body.add(pivot, cone, wave)


def ghost_lead(player):
    return obj("GhostLead", [comp("LeadMarker", m_Target=ref(player), m_Lead=GHOST_LEAD)],
               pos=(GHOST_X, 0, RACER_Z + GHOST_LEAD))


def sight_area(course, ghost_body):
    """What the ghost will see, lit on the floor during the warning and the look."""
    area = obj("SightArea", [
        comp("MeshFilter", mesh="Mesh/Race/ConeClosed"),
        comp("MeshRenderer", materials=["Material/Race_SightArea"]),
    ])
    area.components.append(comp(
        "RaceSightArea", m_Vision=ref(ghost_body.child("VisionCone"), "FieldOfView"),
        m_Race=ref(course), m_Ghost=ref(ghost_body),
        m_Filter=ref(area, "MeshFilter"),
        m_Floors=[[r4(z0), r4(top)] for _, z0, _, top in SEGMENTS]))
    return area


# The race's views are composed for a 9:16 screen; a narrower one shows as much across (and
# more above and below) instead of losing the course's sides.
COMPOSED_ASPECT = 9.0 / 16.0


def across(vertical_fov):
    """Degrees across a 9:16 screen for a vertical field of view, rounded down, so that a 9:16
    screen keeps the vertical field of view exactly."""
    half = math.tan(math.radians(vertical_fov) / 2) * COMPOSED_ASPECT
    return math.floor(math.degrees(2 * math.atan(half)) * 1e4) / 1e4


def cameras(ghost_body, player):
    def view(priority=10, fov=60.0, **fields):
        return comp("VirtualCamera", priority=priority, fieldOfView=fov,
                    minHorizontalFieldOfView=across(fov), **fields)

    def camera(name, pos=None, rot=None, active=False, **fields):
        return obj(name, [view(**fields)], pos=pos, rot=rot, active=active)

    # The player's catch: while the ghost eats the player's racer, the view turns to its hand.
    grab = obj("GrabCamera", [view(
        priority=20, follow=ref(ghost_body), followSpace="World", followOffset=[5.0, 2.0, -11.0],
        lookAt=ref(ghost_body), lookAtOffset=[0.0, 3.0, 0.0])], active=False)
    # The player's win: the view holds where it was as the racer crossed the line, over the
    # arch's confetti (the burst places it).
    finish = obj("FinishCamera", [view(priority=20)], active=False)
    play = camera("PlayCamera", pos=(0, 9, -14), rot=(30, 0, 0), followOffset=[0, 9.0, -12.0],
                  followSpace="World", lookAtOffset=[0, 2.0, 0.0])
    # The ghost's figure around its position, and the player's racer around its own, as the
    # running view keeps them on screen.
    ghost_box = vec((0.0, 1.0 * GHOST_SCALE, 0.0)), vec((0.88 * GHOST_SCALE, GHOST_SCALE,
                                                         0.65 * GHOST_SCALE))
    racer_box = [0.0, 0.55, 0.0], [0.6, 0.6, 0.5]
    return obj("Cameras", [
        comp("RaceCatchCamera", m_Camera=ref(grab), m_Player=ref(player, "RacePlayer")),
        comp("RaceViewLean", m_Camera=ref(play, "VirtualCamera"), m_Toward=ref(ghost_body),
             m_Lean=0.16, m_TowardCentre=ghost_box[0], m_TowardExtents=ghost_box[1],
             m_TargetCentre=racer_box[0], m_TargetExtents=racer_box[1], m_Margin=0.02),
    ], children=[
        grab,
        finish,
        camera("SceneEnterCamera", pos=(0, 22, -22), rot=(38, 0, 0), active=True, fov=55.0),
        # Close to the racers as they gather, framing them where the running view will (their
        # heads at the middle), so the start's count below them stays clear as the view swings.
        camera("PrepareCamera", pos=(0, 4.5, -11), rot=(21, 0, 0), fov=55.0),
        # Follow and look-at targets are set by the race controller.
        play,
    ])


# Confetti colours, as the won card's.
CONFETTI = ["#FFD166", "#EF476F", "#06D6A0", "#118AB2", "#FFFFFF", "#F78C6B", "#C77DFF"]
BANNER_Y = 4.4 + 0.65  # the top edge of the arch's banner above the finish floor


def finish_burst(view):
    """Confetti shooting up from the arch's banner as the player wins."""
    # The closed cone's empty mesh until the first burst builds its own.
    burst = obj("FinishBurst", [
        comp("MeshFilter", mesh="Mesh/Race/ConeClosed"),
        comp("MeshRenderer", materials=["Material/Race_Confetti"]),
    ], pos=(0, floor_top(FINISH_Z) + BANNER_Y, FINISH_Z))
    burst.components.append(comp(
        "RaceFinishBurst", m_Filter=ref(burst, "MeshFilter"), m_View=ref(view), m_Pieces=48,
        m_Seconds=1.8, m_Width=WIDTH * 0.8, m_Speed=10.0, m_Gravity=12.0, m_Size=0.4,
        m_Floor=r4(-BANNER_Y + 0.05), m_Colors=CONFETTI))
    return burst


def race_course():
    game = comp("GameModeRace")
    course = obj("RaceCourse", [game])
    easy = obstacle_set("EasyObs", hard=False, active=True)
    hard = obstacle_set("HardObs", hard=True, active=False)
    markers = finish_markers()
    runners = racers(markers)
    npcs, player = runners.children[:-1], runners.children[-1]
    lead = ghost_lead(player)
    ghost_body = ghost(course, lead)
    views = cameras(ghost_body, player)
    course.add(track(), easy, hard, jump_pads(), guide_zone(course), runners, markers,
               lead, ghost_body, sight_area(course, ghost_body), views,
               finish_burst(views.child("FinishCamera")))

    def camera(name):
        return ref(views.child(name), "VirtualCamera")

    game.update(AllNpcs=[ref(n, "RaceNpc") for n in npcs], Player=ref(player, "RacePlayer"),
                Boss=ref(ghost_body, "RaceBoss"), SceneEnterCamera=camera("SceneEnterCamera"),
                PrepareCamera=camera("PrepareCamera"), PlayCamera=camera("PlayCamera"),
                EasyObs=ref(easy), HardObs=ref(hard))
    return course


# ---------------------------------------------------------------- HUD


# Where the start and warning words stand: a share of the screen's height from its bottom.
WORDS_HEIGHT = 0.27


def race_game_panel():
    game = comp("RaceGamePanel")
    panel = obj("RaceGamePanel", [stretch(), game], race_game_parts(), active=False)

    def part(path, type_name=None):
        return ref(panel.child(path), type_name)

    game.update(FindingTip=part("FindingTip"), GoTip=part("GoTip"), HideTip=part("HideTip"),
                CountDownText=part("CountDownText", "Text"),
                GameSlider=part("GameSlider", "Slider"), TipPanel=part("TipPanel", "Button"),
                WaitReplayPanel=part("WaitReplayPanel"),
                ReplayCountDownText=part("WaitReplayPanel/Card/ReplayCountDownText", "Text"),
                ReplayCloseBtn=part("WaitReplayPanel/Card/ReplayCloseBtn", "Button"))
    return panel


def pulsing(node):
    """A line that breathes, so a waiting screen reads as one that wants a tap."""
    node.components.append(comp("PingpongScale", TargetScale=[1.1, 1.1, 1.0], ScaleTime=0.55))
    return node


def race_game_parts():
    fill = obj("Fill", [stretch(), image("#3DDC84", raycast=False)])
    # Until the player is on the way: what to do after "GO!".
    run_hint = label("RunHint", "Drag to run to the finish!\nHide behind walls at the alarm",
                     size=(1000, 170), font=50, pos=(70, -330), color="#FFD166")
    marker_icon = obj("Icon", [rect(pos=(0, 30), size=(150, 150)),
                               image("#FFFFFF", "Icon/icon_ghost", raycast=False)])
    marker_label = label("Label", "GHOST", size=(230, 60), font=36, pos=(0, -80))
    marker = obj("Marker", [rect(size=(200, 230))], [marker_icon, marker_label], active=False)
    # The big words of the start and the warning stand on the course just behind the player's
    # racer, below it on screen and above where a thumb holds the stick: over the racer, the
    # ghost or the walls ahead they would hide what the player must see to hide in time. Their
    # rectangles hold their letters closely, so what they cover is what they draw.
    def big_words(name, words, size, font, color):
        return label(name, words, size=size, font=font, color=color, anchor=(0.5, WORDS_HEIGHT),
                     safe=True)

    middle_words = [
        big_words("CountDownText", "3", (220, 230), 260, "#FFFFFF"),
        big_words("GoTip", "GO!", (440, 200), 220, "#3DDC84"),
        big_words("HideTip", "HIDE!", (580, 180), 200, "#FF3B30"),
    ]
    return [
        label("FindingTip", "Get ready to run!", size=(900, 140), font=72, pos=(0, -420),
              anchor=(0.5, 1), safe=True),
        *middle_words,
        obj("GameSlider", [
            # High, so the ghost floating far ahead stays clear below it on every shape.
            rect((0.5, 1), pos=(-70, -140), size=(760, 48), safe=True),
            comp("Slider", minValue=0.0, maxValue=1.0, value=0.0, interactable=False,
                 fillRect=ref(fill, "RectTransform")),
            comp("RaceRunHint", m_Slider=this("Slider"), m_Hint=ref(run_hint)),
        ], [
            obj("Background", [stretch(), image("#00000066", raycast=False)]),
            obj("FillArea", [stretch()], [fill]),
            label("FinishFlag", "FINISH", size=(170, 60), font=34, pos=(475, 0)),
            run_hint,
        ]),
        # Stands for the ghost beside the course; the game scene points it at the ghost.
        obj("GhostMarker", [stretch(), comp(
            "RaceGhostMarker", m_Marker=ref(marker, "RectTransform"),
            m_Icon=ref(marker_icon, "Image"), m_Label=ref(marker_label, "Text"),
            m_EdgeMargin=0.13, m_Height=-0.8,
            m_KeepClear=[ref(words, "RectTransform") for words in middle_words + [run_hint]])],
            [marker]),
        # On a card of its own, so the ghost's marker under the dimmed HUD never shows
        # through the words.
        obj("TipPanel", [stretch(), image("#000000AA"), comp("Button", pressedScale=1.0)], [
            obj("Card", [rect((0.02, 0.5), (0.98, 0.5), size=(0, 760), safe=True),
                         image("#264653F2", "Icon/panel", raycast=False)]),
            label("Text", "When the alarm sounds the ghost turns round and looks down the "
                          "course.\nHide behind a wall before its eyes light up!",
                  size=(940, 420), font=56, pos=(0, 120), safe=True),
            pulsing(label("TapText", "Tap to go on", size=(600, 100), font=48, pos=(0, -260),
                          color="#FFD166", safe=True)),
        ]),
        obj("WaitReplayPanel", [stretch(), image("#000000AA")], [
            obj("Card", [rect(size=(880, 900), safe=True), image("#264653", "Icon/panel")], [
                label("Title", "Eaten!", size=(800, 140), font=96, pos=(0, 330)),
                label("Hint", "Watch a video to come back where you were caught",
                      size=(780, 160), font=44, pos=(0, 190)),
                label("ReplayCountDownText", "5", size=(300, 260), font=200, pos=(0, 10)),
                # Its click is bound to the race controller's RaceGameHide in the game scene.
                obj("ReviveBtn", [rect(pos=(0, -200), size=(560, 160)),
                                  image("#FFFFFF", "Icon/btn_green"), comp("Button")], [
                    label("Label", "Revive", size=(560, 160), font=64),
                ]),
                obj("ReplayCloseBtn", [rect(pos=(0, -370), size=(420, 110)),
                                       image("#FFFFFF00"), comp("Button")], [
                    label("Label", "No, thanks", size=(420, 110), font=44, color="#DDDDDD"),
                ]),
            ]),
        ]),
    ]


def race_count_down_panel():
    return obj("RaceCountDownPanel", [stretch(), comp("RaceCountDownPanel")], [
        label("CountDownLab", "3", size=(500, 400), font=260, color="#3DDC84", safe=True),
    ], active=False)


def race_hud():
    return obj("RaceHud", [stretch(), comp("Canvas", sortingOrder=5)],
               [race_game_panel(), race_count_down_panel()])


# ---------------------------------------------------------------- animations


def keys(*pairs):
    return [[r4(t), vec(v)] for t, v in pairs]


def curve(path, prop, *pairs):
    # The keys of the race's clips are written as floats.
    return {"path": path, "property": prop, "keys": keys(*pairs)}


def racer_controller():
    # Idle and run as the hide-and-seek figure moves, plus a wriggle while the ghost holds it.
    with open(os.path.join(ASSETS, "Animation", "Character.json"), encoding="utf-8") as f:
        character = json.load(f)
    caught = clip(0.6, True, [
        curve("Model", "rotation", (0, (0, 0, -8)), (0.3, (0, 0, 8)), (0.6, (0, 0, -8))),
        curve("Model/ArmL", "rotation", (0, (0, 0, -150)), (0.15, (20, 0, -165)),
              (0.3, (0, 0, -150)), (0.45, (-20, 0, -165)), (0.6, (0, 0, -150))),
        curve("Model/ArmR", "rotation", (0, (0, 0, 150)), (0.15, (-20, 0, 165)),
              (0.3, (0, 0, 150)), (0.45, (20, 0, 165)), (0.6, (0, 0, 150))),
        curve("Model/LegL", "rotation", (0, (-30, 0, 0)), (0.3, (30, 0, 0)), (0.6, (-30, 0, 0))),
        curve("Model/LegR", "rotation", (0, (30, 0, 0)), (0.3, (-30, 0, 0)), (0.6, (30, 0, 0))),
    ])
    return {
        "parameters": [{"name": "IsMoving", "type": "bool"}, {"name": "IsCaught", "type": "bool"}],
        "clips": {"Idle": character["clips"]["Idle"], "Run": character["clips"]["Run"],
                  "Caught": caught},
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": "Idle", "transitions": [
                {"to": "Caught", "conditions": [when("IsCaught", True)], "duration": 0.1},
                {"to": "Run", "conditions": [when("IsMoving", True)], "duration": 0.15}]},
            {"name": "Run", "clip": "Run", "transitions": [
                {"to": "Caught", "conditions": [when("IsCaught", True)], "duration": 0.1},
                {"to": "Idle", "conditions": [when("IsMoving", False)], "duration": 0.2}]},
            {"name": "Caught", "clip": "Caught", "transitions": [
                {"to": "Idle", "conditions": [when("IsCaught", False)], "duration": 0.2}]},
        ]}],
    }


# The look after the cone has opened; it ends by calling OnFindFinish. Long enough to read as
# a search of the course, short enough that standing behind a wall is a pause, not a wait.
LOOK_SECONDS = 2.4


def under_pivot(clip_doc):
    """The race ghost's model hangs under its turning pivot, and its glowing eyes move with
    the model's body."""
    curves = []
    for c in clip_doc["curves"]:
        curves.append(dict(c, path="Turn/" + c["path"]))
        if c["path"] == "Model":
            curves.append(dict(c, path="Turn/EyesLit"))
    return dict(clip_doc, curves=curves)


def ghost_controller():
    with open(os.path.join(ASSETS, "Animation", "Ghost.json"), encoding="utf-8") as f:
        acting = json.load(f)
    look = clip(LOOK_SECONDS, False, [
        curve("Model", "rotation", (0, (0, 0, 0)), (0.6, (6, -25, 0)), (1.6, (6, 25, 0)),
              (LOOK_SECONDS, (0, 0, 0))),
        curve("Model/ArmL", "rotation", (0, (-12, 0, -12)), (0.6, (-55, 0, -25)),
              (LOOK_SECONDS, (-12, 0, -12))),
        curve("Model/ArmR", "rotation", (0, (-12, 0, 12)), (0.6, (-55, 0, 25)),
              (LOOK_SECONDS, (-12, 0, 12))),
    ], events=[{"time": LOOK_SECONDS - 0.1, "function": "OnFindFinish"}])
    grab = clip(1.0, True, [
        curve("Model", "rotation", (0, (14, 0, 0)), (0.5, (20, 0, 0)), (1.0, (14, 0, 0))),
        curve("Model/ArmL", "rotation", (0, (-85, 0, 20)), (0.5, (-95, 0, 30)),
              (1.0, (-85, 0, 20))),
        curve("Model/ArmR", "rotation", (0, (-85, 0, -20)), (0.5, (-95, 0, -30)),
              (1.0, (-85, 0, -20))),
        curve("Model/Head", "scale", (0, (1, 1, 1)), (0.25, (1.1, 0.88, 1.1)), (0.5, (1, 1, 1)),
              (0.75, (1.1, 0.88, 1.1)), (1.0, (1, 1, 1))),
    ])
    return {
        "parameters": [{"name": "IsFind", "type": "bool"}, {"name": "IsGrab", "type": "bool"}],
        "clips": {"Idle": under_pivot(acting["clips"]["Idle"]), "Look": under_pivot(look),
                  "Grab": under_pivot(grab)},
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": "Idle", "transitions": [
                {"to": "Grab", "conditions": [when("IsGrab", True)], "duration": 0.1},
                {"to": "Look", "conditions": [when("IsFind", True)], "duration": 0.1}]},
            # A catch leaves the look at once, before its end calls OnFindFinish again.
            {"name": "Look", "clip": "Look", "transitions": [
                {"to": "Grab", "conditions": [when("IsGrab", True)]},
                {"to": "Idle", "conditions": [when("IsFind", False)], "duration": 0.2}]},
            {"name": "Grab", "clip": "Grab", "transitions": [
                {"to": "Idle", "conditions": [when("IsGrab", False)], "duration": 0.25}]},
        ]}],
    }


def write_prefab(relative, root):
    # Every number of a transform here is written as a float.
    write(relative, prefab_json(root, relative, number=float4))


def sight_stripes():
    """Bands across the ghost's lit area (u runs away from the ghost); tiles along u."""
    pic = Picture(64, 8)
    for x in range(64):
        band = 0.5 + 0.5 * math.cos(2 * math.pi * x / 64)
        v = 0.55 + 0.45 * band ** 3
        for y in range(8):
            pic.set(x, y, (1.0, 1.0, 1.0, v))
    return pic


MATERIALS = {
    # Lit patch of the ghost's look: the colour (yellow, then red) is set as it shows.
    "Race_SightArea": {"shader": "Unlit", "blend": "Transparent", "doubleSided": True,
                       "color": [1.0, 0.85, 0.2, 0.6], "mainTexture": "Texture/Race_SightStripes",
                       "renderQueue": 3100},
    "Race_GhostEyes": {"shader": "Unlit", "color": [1.0, 0.18, 0.1, 1.0]},
    # Every piece of the course's look: its colours are in its vertices.
    "Race_Dressing": {"color": "#FFFFFF"},
    # The finish confetti: opaque, both faces, its colours in its vertices.
    "Race_Confetti": {"shader": "Unlit", "doubleSided": True, "color": "#FFFFFF"},
    # The cone's own fan, at its height, as it sweeps open: a faint glint over the lit area.
    "Race_ConeSweep": {"shader": "Unlit", "blend": "Transparent", "doubleSided": True,
                       "color": [1.0, 0.3, 0.2, 0.18]},
}


def write_looks():
    sight_stripes().save(os.path.join(ASSETS, "Texture", "Race_SightStripes.png"))
    for name, mesh in dressing_meshes().items():
        write_json(os.path.join(ASSETS, "Mesh", "Race", name + ".json"), mesh.to_json())
    for name, doc in MATERIALS.items():
        write_json(os.path.join(ASSETS, "Material", name + ".json"), doc, compact=False)


def main():
    write_looks()
    write("Mesh/Race/ConeClosed.json", {"vertices": [0.0] * 9, "triangles": [0, 1, 2]})
    write_prefab("prefabs/race/RaceCourse.json", race_course())
    write_prefab("prefabs/race/RaceHud.json", race_hud())
    write("Animation/RaceCharacter.json", racer_controller())
    write("Animation/RaceGhost.json", ghost_controller())


if __name__ == "__main__":
    main()
