"""Bakes the navigation tiles of the generated scene (assets/scenes/game.navmesh) with the
bake_navmesh tool of a build, so the game loads them at start instead of building them.

A scene whose floors or furniture changed needs its tiles baked again; without a built tool
this prints how to do it (the game still starts: it builds the tiles itself, with a log line).
"""
import os
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TOOLS = [os.path.join(ROOT, "build", preset, "src", "app", "bake_navmesh")
         for preset in ("release", "dev")]


def bake():
    # The newest build of the tool knows every component the scene may use.
    built = sorted((t for t in TOOLS if os.access(t, os.X_OK)), key=os.path.getmtime,
                   reverse=True)
    for tool in built:
        env = dict(os.environ, HH_ASSETS=os.path.join(ROOT, "assets"))
        return subprocess.call([tool], env=env)
    print("bake_navmesh is not built: build it (cmake --build --preset release --target "
          "bake_navmesh) and run it to bake assets/scenes/game.navmesh again")
    return 0
