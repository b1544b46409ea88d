#!/usr/bin/python3
"""Reads the caller's accessible tree over AT-SPI, as a screen reader does, and checks it.

usage: accessible_tree.py main DRAWN   the main window after DRAWN draws; prints the current
                                       number and the recent strip
       accessible_tree.py settings     an open settings window
Exits 1 with the reason when the tree is not what a screen reader needs.
"""
import re
import sys

import pyatspi

APP_NAME = "zantie-bingo"


def fail(reason):
    print(f"FAILED: {reason}", file=sys.stderr)
    sys.exit(1)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def caller():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP_NAME:
            return app
    fail(f"no application named {APP_NAME} on the accessibility bus")


def window(role, name):
    for node in caller():
        if node is not None and node.getRoleName() == role and node.name == name:
            return node
    fail(f"no {role} named {name!r}")


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def check_main(drawn):
    frame = window("frame", "Zantie Bingo Ver.1.00")
    labels = [node for node in walk(frame) if node.getRoleName() == "label"]
    cells = {node.name: node.description for node in labels
             if len(node.name) == 2 and node.name.isdigit()}
    if sorted(cells) != [f"{n:02d}" for n in range(1, 76)]:
        fail(f"the board has cells {sorted(cells)}")
    states = list(cells.values())
    expected = {"最新の番号": min(drawn, 1), "抽選済み": max(drawn - 1, 0), "未抽選": 75 - drawn}
    counted = {state: states.count(state) for state in expected}
    if counted != expected or len(states) != 75:
        fail(f"board cells read {counted}, expected {expected}")
    by_description = {node.description: node.name for node in labels}
    remaining = f"残り {75 - drawn} 球"
    if remaining not in [node.name for node in labels]:
        fail(f"no label reads {remaining!r}")
    for description in ("現在の番号", "直近の番号"):
        if description not in by_description:
            fail(f"no label is described as {description}")
    roles = expect_japanese_role_names(frame)
    if roles.get("notification") != "通知":
        fail(f"the announcer's role reads {roles.get('notification')!r}, not 通知")
    print(f"current={by_description['現在の番号']}")
    print(f"recent={by_description['直近の番号']}")


def check_settings():
    dialog = window("dialog", "特殊抽選設定")
    controls = {}
    for node in walk(dialog):
        role = node.getRoleName()
        if role in ("check box", "combo box", "text", "push button"):
            controls.setdefault(role, []).append(node)
    names = {role: [node.name for node in nodes] for role, nodes in controls.items()}
    if names.get("check box") != ["特殊抽選を有効にする"]:
        fail(f"check boxes {names.get('check box')}")
    if sorted(names.get("push button", [])) != sorted(["保存", "キャンセル"]):
        fail(f"buttons {names.get('push button')}")
    combos = controls.get("combo box", [])
    if len(combos) != 1 or labelled_by(combos[0]) != ["モード"]:
        fail(f"the mode selector is labelled by {[labelled_by(c) for c in combos]}")
    card = [f"カード {row}行{column}列" for row in range(1, 6) for column in range(1, 6)
            if (row, column) != (3, 3)]
    if sorted(names.get("text", [])) != sorted(["想定参加人数"] + card):
        fail(f"text fields {names.get('text')}")
    for nodes in controls.values():
        for node in nodes:
            english = [word for word in qt_words(node) if re.search("[A-Za-z]{2,}", word)]
            if english:
                fail(f"{node.name or labelled_by(node)} reads in English: {english}")
    expect_japanese_role_names(dialog)
    print("settings: every control named, with Qt's words for it in Japanese")


def expect_japanese_role_names(top):
    """Every object's role in a window's whole tree, as a screen reader names it to the host, is
    Japanese; returns the localized names by role."""
    roles = {}
    for node in walk(top):
        roles[node.getRoleName()] = node.getLocalizedRoleName()
    english = {role: name for role, name in roles.items() if re.search("[A-Za-z]{2,}", name)}
    if english:
        fail(f"roles named in English: {english}")
    return roles


def qt_words(node):
    """Qt's own words for a control: its role, and its actions' descriptions and keys (an action's
    name is an identifier, "Press", never translated, as a role's is beside its localized name)."""
    words = [node.getLocalizedRoleName()]
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return words
    for i in range(actions.nActions):
        words += [actions.getDescription(i), actions.getKeyBinding(i)]
    return [word for word in words if word]


if __name__ == "__main__":
    if sys.argv[1:2] == ["main"] and len(sys.argv) == 3:
        check_main(int(sys.argv[2]))
    elif sys.argv[1:] == ["settings"]:
        check_settings()
    else:
        fail(__doc__)
