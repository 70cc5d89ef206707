#!/usr/bin/env python3
"""Checks that what is committed under assets/ is what the generators in tools/ write today.

Copies tools/ and assets/ into a temporary folder, runs every generator there in order, and
compares each file a generator wrote with the committed one, byte for byte. A file that differs
or is not committed fails with its name and the command that regenerates it. A file under
assets/ that no generator writes fails too (left behind by a renamed or removed generator, or
made by hand), unless it is one of the few hand-made files listed in HAND_MADE.

    python3 tools/check_generated.py        # exit 1 on any difference
"""

import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Every generator, in the order they build on each other (the scene last: it reads prefabs).
GENERATORS = [
    "generate_materials.py",
    "generate_models.py",
    "generate_icons.py",
    "play_icons.py",
    "generate_sounds.py",
    "race_assets.py",
    "room_scenery.py",
    "room_floor.py",
    "build_scene.py",
]
# Scripts with a main that write nothing under assets/ (android_icons.py draws the launcher
# icons, which the android package test compares).
CHECKERS = {"check_generated.py", "check_modules.py", "check_asset_reads.py", "android_icons.py"}

# The files under assets/ that no generator writes, each with where it comes from.
HAND_MADE = {
    "Fonts/DejaVuSans.ttf": "the DejaVu fonts, as released",
    "Fonts/DejaVuSans-Bold.ttf": "the DejaVu fonts, as released",
    "Fonts/DejaVuSans-LICENSE.txt": "the DejaVu fonts' licence",
    "project.json": "project settings (layers, physics), edited by hand",
    "scenes/game.navmesh": "baked by bake_navmesh; the test navmesh_baked_tiles_match_the_scene "
                           "compares it with the scene",
}

OLD = 1_000_000_000  # the copies' time stamp: anything newer was written by a generator


def unlisted_scripts():
    out = []
    for name in sorted(os.listdir(os.path.join(ROOT, "tools"))):
        if not name.endswith(".py") or name in CHECKERS or name in GENERATORS:
            continue
        with open(os.path.join(ROOT, "tools", name), encoding="utf-8") as f:
            if '__name__ == "__main__"' in f.read():
                out.append(name)
    return out


def written_since(folder, seen):
    for dirpath, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, folder)
            if rel not in seen and os.stat(path).st_mtime > OLD + 1:
                yield rel


def orphans(folder, written):
    """Files under folder that no generator wrote and nobody listed as hand-made, and listed
    hand-made files that are not there."""
    out = []
    for dirpath, _, files in os.walk(folder):
        for name in files:
            rel = os.path.relpath(os.path.join(dirpath, name), folder)
            if rel not in written and rel.replace(os.sep, "/") not in HAND_MADE:
                out.append("assets/%s is written by no generator; delete it, or name the "
                           "generator that should write it, or list it in HAND_MADE" % rel)
    for rel in sorted(HAND_MADE):
        if not os.path.isfile(os.path.join(folder, rel)):
            out.append("assets/%s is listed in HAND_MADE but is not there" % rel)
    return sorted(out)


def same_bytes(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def main():
    problems = ["tools/%s has a main but is not in check_generated.py's list" % name
                for name in unlisted_scripts()]
    with tempfile.TemporaryDirectory(prefix="hh-generated-") as tmp:
        shutil.copytree(os.path.join(ROOT, "tools"), os.path.join(tmp, "tools"),
                        ignore=shutil.ignore_patterns("__pycache__"))
        assets = os.path.join(tmp, "assets")
        shutil.copytree(os.path.join(ROOT, "assets"), assets)
        for dirpath, _, files in os.walk(assets):
            for name in files:
                os.utime(os.path.join(dirpath, name), (OLD, OLD))
        seen = set()
        for script in GENERATORS:
            command = "python3 tools/" + script
            run = subprocess.run([sys.executable, os.path.join(tmp, "tools", script)], cwd=tmp,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            if run.returncode != 0:
                problems.append("%s failed:\n%s" % (command, run.stderr.strip()))
                continue
            for rel in sorted(written_since(assets, seen)):
                seen.add(rel)
                committed = os.path.join(ROOT, "assets", rel)
                if not os.path.exists(committed):
                    problems.append("assets/%s is not committed; run %s and commit it"
                                    % (rel, command))
                elif not same_bytes(committed, os.path.join(assets, rel)):
                    problems.append("assets/%s differs from what %s writes; run it and commit"
                                    % (rel, command))
        problems += orphans(assets, seen)
    for p in problems:
        print(p)
    if problems:
        return 1
    print("generated assets match: %d files from %d generators, %d hand-made"
          % (len(seen), len(GENERATORS), len(HAND_MADE)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
