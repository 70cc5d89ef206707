#!/usr/bin/env python3
"""The module check on a small tree: it holds on a clean map and fails on every way found to
slip game code under the engine or a mode under its flow controller."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                     "tools")
sys.path.insert(0, TOOLS)

import check_modules  # noqa: E402

# An engine module, a lower game module, a mode and the flow controller above it.
TREE = {
    "platform/CMakeLists.txt": "hh_module(platform_core)\n",
    "platform/Scene.h": "#pragma once\n#include <vector>\n",
    "core/CMakeLists.txt": "hh_module(core DEPS platform_core)\n",
    "core/Flow.h": '#pragma once\n#include "platform/Scene.h"\n',
    "race/CMakeLists.txt": "hh_module(race DEPS core platform_core)\n",
    "race/Race.cpp": '#include "core/Flow.h"\n#include "Race.h"\n',
    "race/Race.h": "#pragma once\n",
    "flow/CMakeLists.txt": "hh_module(flow DEPS core race)\n",
    "flow/GameManager.h": '#pragma once\n#include "race/Race.h"\n',
}


def run_on(changes):
    """Exit status and printout of the check on TREE changed by `changes`: a CMakeLists.txt
    given there is replaced, a source gets the lines appended."""
    with tempfile.TemporaryDirectory() as src:
        for path, text in TREE.items():
            os.makedirs(os.path.join(src, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(src, path), "w", encoding="utf-8") as f:
                if path.endswith("CMakeLists.txt") and path in changes:
                    text = ""
                f.write(text + changes.get(path, ""))
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check_modules.main(["--src", src])
        return status, out.getvalue()


class ModuleCheck(unittest.TestCase):
    def test_the_clean_tree_holds(self):
        status, out = run_on({})
        self.assertEqual(status, 0, out)
        self.assertIn("module map holds: 4 modules", out)

    def test_each_planted_fault_fails_and_is_named(self):
        cases = [
            ("angled include of game code in the engine",
             {"platform/Scene.h": "#include <flow/GameManager.h>\n"},
             "src/platform/Scene.h (platform_core) includes flow/GameManager.h (flow)"),
            ("a mode includes the flow controller above it",
             {"race/Race.cpp": '#include "flow/GameManager.h"\n'},
             "src/race/Race.cpp (race) includes flow/GameManager.h (flow)"),
            ("a path that climbs out of its folder",
             {"platform/Scene.h": '#include "../flow/GameManager.h"\n'},
             'includes "../flow/GameManager.h": a path with ".."'),
            ("a climb hidden inside a path from src/",
             {"platform/Scene.h": '#include "platform/../flow/GameManager.h"\n'},
             'includes "platform/../flow/GameManager.h": a path with ".."'),
            ("a path with redundant steps",
             {"platform/Scene.h": '#include "./flow//GameManager.h"\n'},
             "src/platform/Scene.h (platform_core) includes flow/GameManager.h (flow)"),
            ("game code added to an engine module's dependencies",
             {"platform/CMakeLists.txt": "hh_module(platform_core DEPS core)\n"},
             "module platform_core (engine or SDK) depends on core (game or app)"),
            ("two modules that depend on each other",
             {"core/CMakeLists.txt": "hh_module(core DEPS platform_core flow)\n"},
             "modules core, flow, race depend on each other (a circle)"),
            ("a dependency no module declares",
             {"race/CMakeLists.txt": "hh_module(race DEPS core platform_core hideandseek)\n"},
             "module race depends on hideandseek, which no hh_module declares"),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                status, out = run_on(changes)
                self.assertEqual(status, 1, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
