#!/usr/bin/env python3
"""The code's folders and which of them each one includes, checked against two rules: no folder
includes a file of a folder that depends on it (no cycle), and the game's rules in draw/ include
nothing of Qt nor of the folders built on them. Prints the folders and what each includes.

usage: folder_dependencies.py SOURCE_DIR
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
SOURCES = ("*.h", "*.cpp", "*.h.in")


def folder_of(path):
    """The concern a file belongs to: app, draw, or ui/<concern>; platform/ files count as theirs."""
    parts = Path(path).parts
    if parts[0] == "ui" and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def scan(root):
    folders = {}
    qt_in_draw = []
    for top in ("app", "draw", "ui"):
        for pattern in SOURCES:
            for file in sorted((root / top).rglob(pattern)):
                relative = file.relative_to(root)
                folder = folder_of(relative)
                uses = folders.setdefault(folder, set())
                for bracket, included in INCLUDE.findall(file.read_text(encoding="utf-8")):
                    if bracket == "<" and folder == "draw" and included.startswith("Q"):
                        qt_in_draw.append(f"{relative}: <{included}>")
                    if bracket == '"' and included.split("/")[0] in ("app", "draw", "ui"):
                        target = folder_of(included)
                        if target != folder:
                            uses.add(target)
    return folders, qt_in_draw


def find_cycle(folders):
    """A list of folders that include each other round a loop, or None."""
    state = {}
    path = []

    def visit(folder):
        state[folder] = "open"
        path.append(folder)
        for used in sorted(folders.get(folder, ())):
            if state.get(used) == "open":
                return path[path.index(used):] + [used]
            if used not in state:
                cycle = visit(used)
                if cycle:
                    return cycle
        path.pop()
        state[folder] = "done"
        return None

    for folder in sorted(folders):
        if folder not in state:
            cycle = visit(folder)
            if cycle:
                return cycle
    return None


def main():
    root = Path(sys.argv[1])
    folders, qt_in_draw = scan(root)
    for folder in sorted(folders):
        print(f"{folder:18} includes {', '.join(sorted(folders[folder])) or 'nothing of the others'}")
    failures = []
    cycle = find_cycle(folders)
    if cycle:
        failures.append("folders include each other: " + " -> ".join(cycle))
    beyond_draw = sorted(folders.get("draw", set()))
    if beyond_draw:
        failures.append("draw/ includes " + ", ".join(beyond_draw))
    failures += [f"draw/ includes Qt: {use}" for use in qt_in_draw]
    for failure in failures:
        print("FAILED:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
