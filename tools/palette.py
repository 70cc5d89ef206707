"""The game's colour palette: bright, soft colours for a toy-like look. Shared by the
material, model and icon generators so every asset agrees."""

WOOD = "#D39A5E"
WOOD_DARK = "#9A6337"
RED = "#F25C54"
ORANGE = "#F7934C"
YELLOW = "#FFD23F"
GREEN = "#6BCB77"
LEAF = "#4CAF50"
LEAF_DARK = "#2E8B57"
TEAL = "#3BC9C1"
BLUE = "#4D96FF"
PURPLE = "#9D79E8"
PINK = "#FF8FB1"
WHITE = "#F7F4EE"
CREAM = "#FFE8C2"
GREY = "#B8BCC6"
STEEL = "#8D93A1"
DARK = "#3D405B"
BLACK = "#24263A"
GOLD = "#F4C430"
BROWN = "#A06A42"
TERRACOTTA = "#D9704A"
CARDBOARD = "#D8A96B"
SKY = "#A8DAFF"

# Outline colours of a prop: occupied (yellow), safe or found (green), empty guess (red).
OUTLINE_YELLOW = "#FFD21F"
OUTLINE_GREEN = "#37E05A"
OUTLINE_RED = "#FF3B3B"
OUTLINE_WIDTH = 5

# Character body colours: the player first, then the NPCs.
BODY_COLOURS = {
    "Blue": "#4D96FF",
    "Red": "#F25C54",
    "Green": "#6BCB77",
    "Yellow": "#FFD23F",
    "Purple": "#9D79E8",
    "Pink": "#FF8FB1",
    "Orange": "#F7934C",
    "Teal": "#3BC9C1",
}
