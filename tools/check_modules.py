#!/usr/bin/env python3
"""Checks that every #include in src/ follows the module map the CMake files declare.

Each folder belongs to one module (hh_module in its CMakeLists.txt, or a folder whose sources a
module's glob gathers, as src/CMakeLists.txt does for the game). A source may include headers of its own module and of the modules its
module depends on, directly or through them; nothing else. So the engine (src/platform) never
includes game code, and a lower engine service never includes a higher one.

    python3 tools/check_modules.py          # exit 1 and one line per stray include
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")

MODULE_CALL = re.compile(r"hh_module\(\s*(\w+)(.*?)\)", re.S)
GLOBBED_DIR = re.compile(r"\$\{CMAKE_CURRENT_SOURCE_DIR\}/(\w+)/\*")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SET_VAR = re.compile(r"\bset\(\s*(\w+)((?:\s+[\w\"]+)*)\s*\)")

# Includes a module makes although CMake cannot declare the dependency, each with its reason.
EXCEPTIONS = {
    # On Android the SDK's publisher factory creates the JNI bridge, which itself builds on the
    # SDK; the Android build links both (a cycle CMake's object libraries cannot declare).
    ("sdk", "sdk_android"),
}


def declared_modules():
    """Folder (relative to src/) -> module name, and module -> its direct dependencies."""
    folder_module, deps = {}, {}
    for dirpath, _, files in os.walk(SRC):
        if "CMakeLists.txt" not in files:
            continue
        with open(os.path.join(dirpath, "CMakeLists.txt"), encoding="utf-8") as f:
            text = f.read()
        folder = os.path.relpath(dirpath, SRC)
        # A variable in DEPS stands for every value any branch sets it to.
        variables = {}
        for var, values in SET_VAR.findall(text):
            variables.setdefault(var, []).extend(v.strip('"') for v in values.split())
        for name, args in MODULE_CALL.findall(text):
            words = args.split()
            listed = []
            if "DEPS" in words:
                for w in words[words.index("DEPS") + 1:]:
                    if w in ("LIBS", "SOURCES"):
                        break
                    var = re.fullmatch(r"\$\{(\w+)\}", w)
                    listed.extend(variables.get(var.group(1), []) if var else [w])
            deps[name] = listed
            folder_module[folder] = name
            # The folders whose sources a module globs belong to it.
            for sub in GLOBBED_DIR.findall(text):
                folder_module[os.path.normpath(os.path.join(folder, sub))] = name
    return folder_module, deps


def closure(module, deps):
    seen, pending = set(), [module]
    while pending:
        m = pending.pop()
        if m not in seen:
            seen.add(m)
            pending.extend(deps.get(m, []))
    return seen


def module_of(path, folder_module):
    """The module of a path relative to src/ (the deepest declared folder that holds it)."""
    folder = os.path.dirname(path)
    while folder:
        if folder in folder_module:
            return folder_module[folder]
        folder = os.path.dirname(folder)
    return None


def main():
    folder_module, deps = declared_modules()
    problems = []
    for dirpath, _, files in os.walk(SRC):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(dirpath, name), SRC)
            own = module_of(path, folder_module)
            if own is None:
                problems.append("%s: no module holds this folder" % path)
                continue
            allowed = closure(own, deps)
            with open(os.path.join(SRC, path), encoding="utf-8") as f:
                text = f.read()
            for header in INCLUDE.findall(text):
                if not os.path.exists(os.path.join(SRC, header)):
                    continue  # a sibling header by its own name, or a library's
                target = module_of(header, folder_module)
                if target is not None and target not in allowed and (own, target) not in EXCEPTIONS:
                    problems.append("src/%s (%s) includes %s (%s), which %s does not depend on"
                                    % (path, own, header, target, own))
    for p in sorted(problems):
        print(p)
    if problems:
        print("%d include(s) break the module map; fix the include or the module's DEPS"
              % len(problems))
        return 1
    print("module map holds: %d modules" % len(deps))
    return 0


if __name__ == "__main__":
    sys.exit(main())
