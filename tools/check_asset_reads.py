#!/usr/bin/env python3
"""Checks that nothing under src/ opens a file to read it except the asset readers.

Every asset reaches the game through AssetReader (the assets folder on the desktop, the package
with --assets-package and on a phone), so one rule decides what may be read: safe names,
regular files only, a size limit. A loader that opens a file itself would skip that rule and
break on Android, where there is no folder. This fails on any reading open in src/ outside the
few files that implement the readers.

    python3 tools/check_asset_reads.py [ROOT]     # exit 1 naming each file and line
"""

import os
import re
import sys

# The readers themselves: the one place files are read from disk.
ALLOWED = {
    "src/platform/resources/AssetFile.cpp",       # regular files within the size limit
    "src/platform/resources/FileAssetReader.cpp",  # the assets folder
    "src/platform/resources/FileAssetReader.h",
    "src/platform/resources/Resources.cpp",        # a file named from outside the assets folder
    "src/platform/data/ScenePlanReader.cpp",       # prefabs of a scene loaded from another folder
}

# Folders that read files which are not assets: the save database and its lock.
ALLOWED_FOLDERS = ("src/platform/prefs/",)

# Ways C++ code here could open a file for reading.
PATTERNS = [
    (re.compile(r"\bifstream\b"), "std::ifstream"),
    (re.compile(r"\bfstream\b"), "std::fstream"),
    (re.compile(r"\bfopen\s*\([^;]*\"r"), "fopen for reading"),
    (re.compile(r"(?<![\w.>])open\s*\([^;]*O_RDONLY"), "open(2) for reading"),
    (re.compile(r"\bAssetFile::Read\s*\("), "AssetFile::Read"),
    (re.compile(r"\bFileAssetReader\s*[({]"), "a FileAssetReader of its own"),
    (re.compile(r"\bstbi_load\s*\("), "stb_image from a path"),
    (re.compile(r"\bMix_Load\w*\s*\(\s*\""), "SDL_mixer from a path"),
    (re.compile(r"\bSDL_RWFromFile\s*\("), "SDL_RWFromFile"),
]


def code_of(line):
    """The line without its comment; nothing for an #include."""
    if line.lstrip().startswith("#include"):
        return ""
    return line.split("//", 1)[0]


def problems(root):
    found = []
    src = os.path.join(root, "src")
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            if rel in ALLOWED or rel.startswith(ALLOWED_FOLDERS):
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    code = code_of(line)
                    for pattern, what in PATTERNS:
                        if pattern.search(code):
                            found.append("%s:%d: %s opens a file itself; read assets through "
                                         "Resources or AssetReader" % (rel, number, what))
    return found


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    found = problems(root)
    for line in found:
        print(line)
    if found:
        return 1
    print("asset reads: every file under src/ is read through the asset readers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
