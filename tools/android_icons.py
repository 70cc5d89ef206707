#!/usr/bin/env python3
"""Draws the Android launcher icon at every screen density into android/app/src/main/res/.

Usage: python3 tools/android_icons.py [res_dir]

The icon is the home screen's ghost on a rounded purple tile, drawn with the shapes of
generate_icons.py, so it matches the game's own pictures; every run gives the same bytes.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import generate_icons as G  # noqa: E402

# Launcher icon sizes in pixels, per density bucket (48 dp at each bucket's scale).
DENSITIES = [("mdpi", 48), ("hdpi", 72), ("xhdpi", 96), ("xxhdpi", 144), ("xxxhdpi", 192)]


def launcher_icon(size):
    c = G.Canvas(size, size)
    inset = size * 0.04
    G.paint(c, G.rrect(inset, inset, size - inset, size - inset, size * 0.22),
            G.vertical("#9B7BFF", "#5A3DC4", 0, size), (0, size * 0.02, "#000000", 0.3))
    G.draw_ghost(c, "Sheet", size * 0.14, size * 0.12, size * 0.72)
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    res = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "android", "app",
                                                              "src", "main", "res")
    for bucket, size in DENSITIES:
        launcher_icon(size).save(os.path.join(res, "mipmap-" + bucket, "ic_launcher.png"))


if __name__ == "__main__":
    main()
