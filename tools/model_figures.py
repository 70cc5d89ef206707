"""Figures and small pieces: the bean-shaped character (one skinned mesh with a body and a
face sub-mesh), the four ghost skins (body, head and arm meshes on shared pivots, so one
animator controller moves all of them), the spinning arrow, the selection ring and the puffs
of the change and disappear effects."""

import math

import palette as P
from toybox import (Mesh, Part, Pose, bone_bindpose, box, capsule, cylinder, extrude, lathe,
                    sphere, star_outline, torus)

# ---------------------------------------------------------------- character

# Bones of the character, in the order of the mesh's bone indices: object path below the
# character root and rest position in the root's space.
CHARACTER_BONES = [
    ("Model", (0.0, 0.0, 0.0)),
    ("Model/ArmL", (-0.27, 0.6, 0.0)),
    ("Model/ArmR", (0.27, 0.6, 0.0)),
    ("Model/LegL", (-0.12, 0.26, 0.0)),
    ("Model/LegR", (0.12, 0.26, 0.0)),
]
CHARACTER_HEIGHT = 1.08


def character_mesh():
    """Sub-mesh 0 takes the body colour from its material; sub-mesh 1 (eyes, cheeks, mouth)
    is coloured by its vertices."""
    m = Mesh(sub_meshes=2)
    body = Part(m, Pose((0, 0.18, 0)), P.WHITE, 0, 0)
    capsule(body, 0.28, 0.9, 18, 6)
    for i, side in ((1, -1), (2, 1)):
        arm = Part(m, Pose((side * 0.27, 0.6, 0), (0, 0, -side * 160)), P.WHITE, 0, i)
        capsule(arm, 0.075, 0.34, 10, 3)
    for bone, side in ((3, -1), (4, 1)):
        leg = Part(m, Pose((side * 0.12, 0.0, 0.01)), P.WHITE, 0, bone)
        capsule(leg, 0.095, 0.32, 10, 3)
    face = dict(sub_mesh=1, bone=0)
    for side in (-1, 1):
        x = side * 0.1
        sphere(Part(m, Pose((x, 0.81, 0.245), (0, side * 18, 0), (0.8, 1, 0.45)), P.WHITE, **face),
               0.095, 12, 8)
        sphere(Part(m, Pose((x * 0.95, 0.8, 0.272), (0, side * 18, 0), (1, 1, 0.5)), P.BLACK,
                    **face), 0.058, 10, 6)
        sphere(Part(m, Pose((x * 0.8, 0.83, 0.298)), P.WHITE, **face), 0.018, 6, 4)
        sphere(Part(m, Pose((side * 0.18, 0.68, 0.21), (0, side * 40, 0), (1, 0.6, 0.3)), P.PINK,
                    **face), 0.05, 10, 5)
    sphere(Part(m, Pose((0, 0.67, 0.27), (0, 0, 0), (1.5, 0.7, 0.4)), P.DARK, **face), 0.035,
           10, 5)
    binds = [bone_bindpose(at) for _, at in CHARACTER_BONES]
    return m, binds


# ---------------------------------------------------------------- ghosts

# Pivots shared by every ghost skin, in the ghost root's space.
GHOST_HEAD = (0.0, 1.45, 0.0)
GHOST_ARM_L = (-0.52, 1.2, 0.05)
GHOST_ARM_R = (0.52, 1.2, 0.05)
GHOST_HAND = (0.0, -0.72, 0.06)  # hand anchor in the arm's space
GHOST_LOOK_AT = (0.0, 1.5, 0.4)


def _wavy_hem(m, below, amplitude, waves):
    """Lifts and drops the vertices below a height in waves around the axis."""
    for i, (x, y, z) in enumerate(m.pos):
        if y < below:
            a = math.atan2(z, x)
            w = (below - y) / below
            m.pos[i] = (x, y + amplitude * w * math.sin(waves * a), z)


def ghost_sheet():
    body, head = Mesh(), Mesh()
    prof = [(0, 0.2), (0.44, 0.18), (0.5, 0.1), (0.62, 0.1), (0.62, 0.1), (0.6, 0.3),
            (0.55, 0.7), (0.5, 1.1), (0.47, 1.45)]

    def shade(ring, angle):
        return "#D9D5E3" if ring < 3 else P.WHITE

    lathe(Part(body, Pose(), P.WHITE), prof, 24, color_fn=shade)
    _wavy_hem(body, 0.35, 0.08, 6)
    sphere(Part(head, Pose((0, 0.0, 0), scale=(1, 0.95, 1)), P.WHITE), 0.49, 24, 14)
    for side in (-1, 1):
        sphere(Part(head, Pose((side * 0.17, 0.12, 0.43), (0, side * 22, 0), (0.7, 1.1, 0.35)),
                    P.BLACK), 0.12, 12, 8)
        sphere(Part(head, Pose((side * 0.15, 0.18, 0.47)), P.WHITE), 0.03, 8, 5)
        sphere(Part(head, Pose((side * 0.3, -0.06, 0.38), (0, side * 35, 0), (1, 0.6, 0.3)),
                    P.PINK), 0.07, 10, 5)
    sphere(Part(head, Pose((0, -0.1, 0.47), scale=(1, 1.2, 0.4)), P.DARK), 0.09, 12, 8)
    arm = Mesh()
    capsule(Part(arm, Pose((0, 0.08, 0), (180, 0, 0)), P.WHITE), 0.12, 0.78, 12, 4)
    return body, head, arm, arm


def ghost_siren():
    body, head = Mesh(), Mesh()
    skin, dark = "#8C7B6B", "#5E5045"
    lathe(Part(body, Pose(), skin), [(0, 0.0), (0.16, 0.0), (0.16, 0.0), (0.2, 0.35),
                                     (0.3, 0.75), (0.36, 1.1), (0.3, 1.3), (0.12, 1.42),
                                     (0.12, 1.42), (0, 1.42)], 16)
    for side in (-1, 1):
        capsule(Part(body, Pose((side * 0.12, 0, 0)), dark), 0.09, 0.5, 10)
    for y in (0.8, 0.95):
        torus(Part(body, Pose((0, y, 0)), dark), 0.33, 0.025, 16, 5)
    cylinder(Part(head, Pose((0, -0.1, 0)), skin), 0.09, 0.35, 10)
    box(Part(head, Pose((0, 0.28, 0)), dark), (0.5, 0.14, 0.16))
    for side in (-1, 1):
        horn = Pose((side * 0.22, 0.32, 0.04), (0, -side * 30, -90 * side))
        lathe(Part(head, horn, P.GREY), [(0.06, 0), (0.2, 0.32), (0.2, 0.32), (0.17, 0.32),
                                         (0.17, 0.32), (0.04, 0.04)], 16)
        cylinder(Part(head, Pose((0, 0.3, 0)).then(horn), P.RED), 0.16, 0.01, 16)
    arm = Mesh()
    capsule(Part(arm, Pose((0, 0.08, 0), (180, 0, 0)), skin), 0.07, 0.95, 10, 3)
    sphere(Part(arm, Pose((0, -0.8, 0.03), scale=(1, 1.3, 0.6)), dark), 0.1, 10, 6)
    return body, head, arm, arm


def ghost_figure():
    body, head = Mesh(), Mesh()
    skin, rib = "#40405A", "#34344A"
    shade = lambda ring, angle: rib if ring % 2 else skin
    lathe(Part(body, Pose(), skin), [(0, 0.05), (0.45, 0.05), (0.45, 0.05), (0.55, 0.35),
                                     (0.6, 0.6), (0.6, 0.85), (0.55, 1.1), (0.42, 1.35),
                                     (0.3, 1.45), (0, 1.47)], 18, color_fn=shade)
    for side in (-1, 1):
        capsule(Part(body, Pose((side * 0.2, -0.02, 0.05)), rib), 0.14, 0.4, 10)
    sphere(Part(head, Pose((0, 0.08, 0.05), scale=(1, 0.9, 1)), skin), 0.45, 20, 12)
    sphere(Part(head, Pose((0, -0.05, 0.44), scale=(1.4, 0.7, 0.35)), "#7A1F2B"), 0.2, 18, 10)
    for i in range(6):
        x = -0.175 + i * 0.07
        box(Part(head, Pose((x, 0.05, 0.5)), P.WHITE), (0.05, 0.07, 0.05))
        box(Part(head, Pose((x + 0.035 if i < 5 else x - 0.035, -0.15, 0.49)), P.WHITE),
            (0.05, 0.06, 0.05))
    for side in (-1, 1):
        sphere(Part(head, Pose((side * 0.2, 0.3, 0.42), scale=(1, 0.5, 0.4)), "#22222F"), 0.08,
               10, 5)
    arm = Mesh()
    capsule(Part(arm, Pose((0, 0.08, 0), (180, 0, 0)), skin), 0.13, 0.8, 12, 4)
    for i in range(3):
        capsule(Part(arm, Pose((-0.06 + i * 0.06, -0.66, 0.06), (170, 0, 0)), P.WHITE), 0.025,
                0.16, 6, 2)
    return body, head, arm, arm


def ghost_blue():
    body, head = Mesh(), Mesh()
    fur, belly = "#3D7BFF", "#6FA0FF"
    lathe(Part(body, Pose(), fur), [(0, 0.0), (0.38, 0.02), (0.55, 0.3), (0.62, 0.7),
                                    (0.58, 1.1), (0.45, 1.4), (0, 1.5)], 22)
    sphere(Part(body, Pose((0, 0.7, 0.25), scale=(1, 1.2, 0.6)), belly), 0.42, 16, 10)
    for side in (-1, 1):
        capsule(Part(body, Pose((side * 0.22, -0.05, 0.05)), fur), 0.16, 0.45, 12)
    sphere(Part(head, Pose((0, 0.1, 0)), fur), 0.5, 22, 14)
    for side in (-1, 1):
        sphere(Part(head, Pose((side * 0.19, 0.2, 0.42), (0, side * 20, 0), (1, 1, 0.5)),
                    P.WHITE), 0.16, 14, 8)
        sphere(Part(head, Pose((side * 0.17, 0.18, 0.5)), P.BLACK), 0.05, 10, 6)
    sphere(Part(head, Pose((0, -0.15, 0.42), scale=(1.6, 0.8, 0.4)), "#1B1F3A"), 0.14, 16, 8)
    sphere(Part(head, Pose((0.12, -0.3, 0.42), scale=(0.8, 1.6, 0.8)), P.SKY), 0.05, 8, 6)
    prof = [(0.22, 0.5), (0.24, 0.68), (0.24, 0.68), (0.2, 0.68), (0.2, 0.68), (0.18, 0.5)]
    lathe(Part(head, Pose(), P.GOLD), prof, 16)
    for i in range(5):
        a = math.radians(i * 72 + 90)
        p = (0.23 * math.cos(a), 0.7, 0.23 * math.sin(a))
        cylinder(Part(head, Pose(p), P.GOLD), 0.045, 0.12, 6, top_radius=0.0)
    sphere(Part(head, Pose((0, 0.6, 0.23)), P.RED), 0.04, 8, 5)
    arm = Mesh()
    capsule(Part(arm, Pose((0, 0.08, 0), (180, 0, 0)), fur), 0.11, 0.9, 12, 4)
    sphere(Part(arm, Pose((0, -0.76, 0.04)), fur), 0.15, 12, 8)
    return body, head, arm, arm


# Skin index -> (name, builder). The index is the ghost-skin index of the shop.
GHOST_SKINS = [("Sheet", ghost_sheet), ("Siren", ghost_siren), ("Figure", ghost_figure),
               ("Blue", ghost_blue)]


# ---------------------------------------------------------------- small pieces


def arrow_mesh():
    """A flat pointer lying on the floor whose tip points along -X."""
    m = Mesh()
    outline = [(-1.0, 0.0), (-0.45, 0.38), (-0.45, 0.16), (0.75, 0.16), (0.75, -0.16),
               (-0.45, -0.16), (-0.45, -0.38)]
    extrude(Part(m, Pose(), P.RED), outline, 0.06, center=(-0.5, 0.0))
    extrude(Part(m, Pose((0, 0.06, 0)), P.WHITE),
            [(-0.82, 0.0), (-0.52, 0.2), (-0.52, -0.2)], 0.005, center=(-0.62, 0.0))
    cylinder(Part(m, Pose((0.0, 0, 0)), P.GOLD), 0.14, 0.09, 16)
    sphere(Part(m, Pose((0, 0.09, 0), scale=(1, 0.4, 1)), P.YELLOW), 0.1, 12, 6)
    return m


def selection_ring_mesh():
    m = Mesh()
    torus(Part(m, Pose((0, 0.03, 0)), P.OUTLINE_YELLOW), 0.55, 0.04, 32, 6)
    for i in range(4):
        a = math.radians(i * 90 + 45)
        p = (0.72 * math.cos(a), 0.0, 0.72 * math.sin(a))
        extrude(Part(m, Pose(p, (0, -i * 90 - 45, 0)), P.OUTLINE_YELLOW),
                [(-0.09, 0.0), (0.07, -0.08), (0.07, 0.08)], 0.03, center=(0.0, 0.0))
    return m


def puff_mesh():
    m = Mesh()
    sphere(Part(m, Pose(), P.WHITE), 0.5, 14, 8)
    return m


def star_mesh():
    m = Mesh()
    extrude(Part(m, Pose((0, 0, 0.03), (-90, 0, 0)), P.WHITE), star_outline(5, 0.5, 0.22), 0.06,
            center=(0, 0))
    return m
