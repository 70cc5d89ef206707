#!/usr/bin/env python3
"""Draws the pictures of the play screens that the base icon set lacks, into assets/Icon/:
the hunter's guess ring (filled around as the guess timer runs) and the arrow that points
down at the player's prop in the hide phase.

Usage: python3 tools/play_icons.py [output_dir]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import palette as P  # noqa: E402
from generate_icons import Canvas, paint, polygon, rgba, ring  # noqa: E402


def guess_ring(size=192):
    """A thick white ring with a dark rim; the seek panel fills it radially."""
    c = Canvas(size, size)
    m = size / 2
    c.fill(*ring(m, m, m * 0.8, 20), rgba("#000000", 0.45))
    c.fill(*ring(m, m, m * 0.8, 14), rgba("#FFFFFF"))
    return c


def marker_down(size=128):
    """A yellow arrowhead pointing down with a dark rim, readable on every floor."""
    c = Canvas(size, size)
    m = size / 2
    rim = polygon([(m - 50, 18), (m + 50, 18), (m, 112)])
    paint(c, rim, rgba(P.DARK), (0, 5, "#000000", 0.35))
    c.fill(*polygon([(m - 38, 27), (m + 38, 27), (m, 97)]), rgba(P.YELLOW))
    return c


ICONS = {"guess_ring": guess_ring, "marker_down": marker_down}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "Icon")
    for name, draw in ICONS.items():
        draw().save(os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main()
