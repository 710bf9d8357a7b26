#!/usr/bin/env python3
"""Writes the templates of the screens the game defines but does not open into data/.

The fade overlay (module Components), the modal test screen (module Test1, its own bundle) and an
ability slot (module Components). Run it after changing a layout and commit its output:

    python3 tools/data/make_overlays.py

Python 3 standard library only; the node helpers are those of make_screens.py.
"""

import json

from make_screens import MANIFEST, STRETCH, UI, at, backdrop, image, label, node, write


def fade():
    return node("FadeUI", components=[{"kind": "CanvasGroup"}], children=[
        backdrop((0, 0, 0, 0.7)),
        node("Popup", at(0, 0, 900, 300), children=[label("Text_Tips", at(0, 0, 860, 120), "", 40)]),
    ])


def modal():
    return node("Modal", children=[node("Background", at(0, 0, 800, 600), image([0.1, 0.1, 0.1, 0.9]))])


def ability_slot():
    stars = [node("Star_Activie%d" % i, at(-80 + 40 * i, 0, 36, 36), image(raycast=False)) for i in range(5)]
    return node("AbilitySlot", at(0, 0, 220, 260), children=[
        node("Active", STRETCH, image(), [
            node("Icon", at(0, 30, 160, 160), image(raycast=False)),
            node("Stars", at(0, -70, 220, 40), children=stars),
            label("Text_Lv", at(70, 90, 80, 40), "Lv.1", 26),
            label("Text_Name", at(0, -110, 220, 40), "", 28),
            node("Type", at(-80, 90, 48, 48), image(raycast=False), [
                node("TypeIcon", at(0, 0, 40, 40), image(raycast=False)),
            ]),
        ]),
    ])


def main():
    write(UI / "components/FadeUI.prefab", fade())
    write(UI / "components/AbilitySlot.prefab", ability_slot())
    write(UI / "test1/Modal.prefab", modal())
    manifest = json.loads(MANIFEST.read_text(encoding="utf-8"))
    manifest.setdefault("prefabs/ui/test1", [])
    MANIFEST.write_text(json.dumps(manifest, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
