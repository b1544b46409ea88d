#!/usr/bin/python3
"""Checks over AT-SPI that every part of the caller's main window lies on the screen, whole and
large enough to read: the 75 board cells, the big number, the counter, the three buttons and the
recent strip.

usage: on_screen.py WIDTH HEIGHT
Exits 1 with the reason when a part is off the screen, missing or squeezed.
"""
import sys

import pyatspi

from accessible_tree import fail, walk, window

# The smallest a part may be and stay readable, in pixels: a board cell's two digits at 11 points
# need about this much.
MIN_WIDTH, MIN_HEIGHT = 16, 12


def parts(frame):
    for node in walk(frame):
        role = node.getRoleName()
        if role == "push button" or (role == "label" and node.name):
            yield node


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    frame = window("frame", "Zantie Bingo Ver.1.00")
    seen = {"cells": 0, "buttons": 0, "counter": 0, "strip": 0, "number": 0}
    for node in parts(frame):
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        what = f"{node.getRoleName()} {node.name!r} at {box.width}x{box.height}+{box.x}+{box.y}"
        if box.x < 0 or box.y < 0 or box.x + box.width > width or box.y + box.height > height:
            fail(f"{what} is not wholly on the {width}x{height} screen")
        if box.width < MIN_WIDTH or box.height < MIN_HEIGHT:
            fail(f"{what} is too small to read")
        if node.getRoleName() == "push button":
            seen["buttons"] += 1
        elif len(node.name) == 2 and node.name.isdigit():
            seen["cells"] += 1
        elif node.name.startswith("残り"):
            seen["counter"] += 1
        elif node.description == "直近の番号":
            seen["strip"] += 1
        elif node.description == "現在の番号":
            seen["number"] += 1
    if seen != {"cells": 75, "buttons": 3, "counter": 1, "strip": 1, "number": 1}:
        fail(f"found on the screen: {seen}")
    print(f"every part of the main window is on the {width}x{height} screen: {seen}")


main()
