#!/usr/bin/env python3
"""tools/check_asset_reads.py passes on the tree and fails on each kind of planted open."""

import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "tools", "check_asset_reads.py")

PLANTED = [
    'std::ifstream in(Resources::Root() / "Icon/coin.png", std::ios::binary);',
    'std::FILE* f = std::fopen(path.c_str(), "rb");',
    'int fd = ::open(path.c_str(), O_RDONLY);',
    'auto text = AssetFile::Read(file, error);',
    'AssetRead read = FileAssetReader(root).Read(name);',
    'unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);',
]


def run(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


def main():
    tree = run(ROOT)
    if tree.returncode != 0:
        sys.exit("the tree fails:\n" + tree.stdout)
    with tempfile.TemporaryDirectory() as tmp:
        shutil.copytree(os.path.join(ROOT, "src"), os.path.join(tmp, "src"))
        victim = os.path.join(tmp, "src", "platform", "render", "Texture.cpp")
        original = open(victim, encoding="utf-8").read()
        for line in PLANTED:
            with open(victim, "w", encoding="utf-8") as f:
                f.write(original + "\nvoid Planted() { " + line + " }\n")
            out = run(tmp)
            if out.returncode == 0 or "src/platform/render/Texture.cpp" not in out.stdout:
                sys.exit("not caught: " + line + "\n" + out.stdout)
        # Comments and writing are not reads.
        with open(victim, "w", encoding="utf-8") as f:
            f.write(original + "\n// std::ifstream is not used here\nstd::ofstream out(p);\n")
        if run(tmp).returncode != 0:
            sys.exit("a comment or a write was taken for a read")
    print("check_asset_reads: passes on the tree, fails on %d planted opens" % len(PLANTED))


if __name__ == "__main__":
    main()
