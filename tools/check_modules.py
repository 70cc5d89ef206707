#!/usr/bin/env python3
"""Checks that every #include in src/ follows the module map the CMake files declare.

Each folder belongs to one module (hh_module in its CMakeLists.txt, or a folder whose sources a
module's glob gathers, as src/platform/CMakeLists.txt does for the engine core). A source may
include headers of its own module and of the modules its module depends on, directly or through
them; nothing else. So the engine (src/platform) never includes game code, a mode never includes
the flow controller above it, and a lower engine service never includes a higher one.

The map itself is checked too: the modules' dependencies form no circle, and the closure of an
engine or SDK module holds no game or app module (DEPS cannot smuggle the game in below).

An include is read as the compiler reads it, "quoted" or <angled>, and its path normalised; a
path with a ".." step is refused outright, since it can reach any folder.

    python3 tools/check_modules.py          # exit 1 and one line per fault
    python3 tools/check_modules.py --src D  # check another tree (the checker's own tests)
"""

import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

MODULE_CALL = re.compile(r"hh_module\(\s*(\w+)(.*?)\)", re.S)
GLOBBED_DIR = re.compile(r"\$\{CMAKE_CURRENT_SOURCE_DIR\}/(\w+)/\*")
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)', re.M)
SET_VAR = re.compile(r"\bset\(\s*(\w+)((?:\s+[\w\"]+)*)\s*\)")

# Folders (relative to src/) whose modules are the engine and the SDK: they stand below the game.
LOWER_FOLDERS = ("platform", "sdk")

# Includes a module makes although CMake cannot declare the dependency, each with its reason.
EXCEPTIONS = {
    # On Android the SDK's publisher factory creates the JNI bridge, which itself builds on the
    # SDK; the Android build links both (a cycle CMake's object libraries cannot declare).
    ("sdk", "sdk_android"),
}


def declared_modules(src):
    """Folder (relative to src/) -> module, module -> its direct dependencies, and module ->
    the folder of the CMakeLists.txt that declares it."""
    folder_module, deps, home = {}, {}, {}
    for dirpath, _, files in os.walk(src):
        if "CMakeLists.txt" not in files:
            continue
        with open(os.path.join(dirpath, "CMakeLists.txt"), encoding="utf-8") as f:
            text = f.read()
        folder = os.path.normpath(os.path.relpath(dirpath, src))
        # A variable in DEPS stands for every value any branch sets it to.
        variables = {}
        for var, values in SET_VAR.findall(text):
            variables.setdefault(var, []).extend(v.strip('"') for v in values.split() if v != '""')
        for name, args in MODULE_CALL.findall(text):
            words = args.split()
            listed = []
            if "DEPS" in words:
                for w in words[words.index("DEPS") + 1:]:
                    if w in ("LIBS", "SOURCES", "GROUP"):
                        break
                    var = re.fullmatch(r"\$\{(\w+)\}", w)
                    listed.extend(variables.get(var.group(1), []) if var else [w])
            deps[name] = listed
            home[name] = folder
            folder_module[folder] = name
            # The folders whose sources a module globs belong to it.
            for sub in GLOBBED_DIR.findall(text):
                folder_module[os.path.normpath(os.path.join(folder, sub))] = name
    return folder_module, deps, home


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


def is_lower(module, home):
    top = home.get(module, "").split(os.sep)[0]
    return top in LOWER_FOLDERS


def map_problems(deps, home):
    """Faults of the map itself: unknown modules in DEPS, circles, game code below the game."""
    problems = []
    for name in sorted(deps):
        for dep in deps[name]:
            if dep not in deps:
                problems.append("module %s depends on %s, which no hh_module declares"
                                % (name, dep))
    # Modules that reach each other form one circle; each circle is told once.
    reach = {name: closure(name, deps) for name in deps}
    circles = set()
    for name in deps:
        others = [m for m in reach[name] if m != name and name in reach.get(m, ())]
        if others:
            circles.add(tuple(sorted(others + [name])))
    for circle in sorted(circles):
        problems.append("modules %s depend on each other (a circle)" % ", ".join(circle))
    # An engine or SDK module whose closure holds game or app code has a step up somewhere
    # below it: that step is the fault.
    for name in sorted(m for m in deps if is_lower(m, home)):
        above = sorted(d for d in deps[name] if d in deps and not is_lower(d, home))
        if above:
            problems.append("module %s (engine or SDK) depends on %s (game or app)"
                            % (name, ", ".join(above)))
    return problems


def resolve(written, quoted, path, src):
    """The included file relative to src/, or None when it is not ours (a library's header).
    Quoted includes look beside the including file first, as the compiler does."""
    candidates = [os.path.join(os.path.dirname(path), written)] if quoted else []
    candidates.append(written)
    for candidate in candidates:
        normal = os.path.normpath(candidate)
        if os.path.isfile(os.path.join(src, normal)):
            return normal
    return None


def include_problems(path, text, own, allowed, folder_module, src):
    problems = []
    for quoted, angled in INCLUDE.findall(text):
        written = quoted or angled
        if ".." in re.split(r"[\\/]", written):
            problems.append('src/%s includes "%s": a path with ".." may reach any folder; '
                            "name the header from src/" % (path, written))
            continue
        header = resolve(written, bool(quoted), path, src)
        if header is None:
            continue
        target = module_of(header, folder_module)
        if target is not None and target not in allowed and (own, target) not in EXCEPTIONS:
            problems.append("src/%s (%s) includes %s (%s), which %s does not depend on"
                            % (path, own, header, target, own))
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--src", default=os.path.join(ROOT, "src"))
    src = parser.parse_args(argv).src
    folder_module, deps, home = declared_modules(src)
    problems = map_problems(deps, home)
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(dirpath, name), src)
            own = module_of(path, folder_module)
            if own is None:
                problems.append("src/%s: no module holds this folder" % path)
                continue
            with open(os.path.join(src, path), encoding="utf-8") as f:
                text = f.read()
            problems += include_problems(path, text, own, closure(own, deps), folder_module, src)
    for p in sorted(problems):
        print(p)
    if problems:
        print("%d fault(s) in the module map; fix the include or the module's DEPS"
              % len(problems))
        return 1
    print("module map holds: %d modules" % len(deps))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
