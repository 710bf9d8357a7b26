#!/usr/bin/env python3
"""Writes the stage screens' templates and sprites into data/.

The stage screen with its page strip, hard-mode switch, sweep and enter buttons, abyss panel and
tabs; the page and stage cell it builds its pages from; the stage unit screen and its unit cell;
the unit frame sprites and the stage icons. Run it after changing a layout and commit its output:

    python3 tools/data/make_stage_screens.py

Python 3 standard library only.
"""

import json

from make_screens import BUNDLES, MANIFEST, STRETCH, UI, at, button, image, label, node, png, write

PAGE_WIDTH, PAGE_HEIGHT = 1000, 560
CELL_WIDTH, CELL_HEIGHT = 230, 260
UNIT_CELL_HEIGHT = 200
UNIT_FRAME = (360, 140)
STAGE_COUNT = 5


def icon(name, rect):
    return node(name, rect, image(raycast=False))


def mark(name, rect, color):
    return node(name, rect, image(color, raycast=False))


def switch():
    record = json.loads((UI / "components/Switch.prefab").read_text(encoding="utf-8"))
    record["rect"] = at(120, 0, 160, 64)
    for component in record["components"]:
        if component["kind"] == "Switch":
            component["settings"] = {"On": False}
    return record


def abyss_panel():
    # Kept above the home hall's bottom bar, which covers the panel's lower part on a landscape
    # display; the shop and reset buttons sit over the challenge.
    return node("AbyssUI", STRETCH, children=[
        node("Popup", at(0, 0, 1000, 900), children=[
            label("Text_Abyss", at(0, 400, 800, 70), "当前层数：1", 40),
            label("Text_Abyss_Record", at(0, 330, 800, 60), "通关纪录：0/100", 34),
            label("Text_Abyss_Stone", at(0, 260, 800, 60), "传奇石：0", 34),
            label("Text_TotalTicket", at(0, 190, 800, 60), "天渊挑战券：1/0", 34),
            button("Button_Ok", at(0, 0, 380, 100), [label("Text_Ok", at(0, 0, 380, 100), "挑战", 40)]),
            button("Button_Shop", at(-300, 105, 300, 90), [label("Text_Shop", at(0, 0, 300, 90), "传奇商店", 34)]),
            button("btnReset", at(300, 105, 300, 90), [label("Text_Reset", at(0, 0, 300, 90), "重置层数", 34)]),
        ]),
    ])


def tab(index, name, caption):
    return button("Tab%d" % index, at(-150 + 300 * index, 0, 280, 100), [
        node(name, at(0, 0, 280, 100), [{"kind": "CanvasRenderer"},
                                       {"kind": "Text", "settings": {"text": caption, "fontSize": 38,
                                                                     "raycastTarget": False}}], [
            mark("Tab_Focus%d" % index, at(0, -45, 200, 8), [1, 0.85, 0.2, 1]),
        ]),
    ])


def stage_screen():
    strip = {"kind": "ScrollRect", "settings": {"horizontal": True, "vertical": False, "movementType": "Unrestricted",
                                                "pageSize": [PAGE_WIDTH, 0], "content": "Pages"}}
    return node("StageUI", children=[
        node("Dimed", STRETCH, image([0.16, 0.2, 0.3, 1]) + [{"kind": "Button"}]),
        node("Popup", STRETCH, children=[
            label("Text_Title", at(0, 430, 800, 90), "试炼之地", 48),
            node("Stage", STRETCH, children=[
                node("PageMask", at(0, 80, PAGE_WIDTH, PAGE_HEIGHT),
                     image([0, 0, 0, 0.15]) + [{"kind": "Mask"}, strip], [
                         node("Pages", STRETCH, [{"kind": "PositionConstraint",
                                                  "settings": {"constrainX": True, "minMultiple": [0, 0],
                                                               "maxMultiple": [0, 0]}}]),
                     ]),
                node("OtherUI", STRETCH, children=[
                    button("PageNext", at(515, 80, 40, 160)),
                    button("PagePrev", at(-515, 80, 40, 160)),
                    node("HardMode", at(0, -300, 500, 90), children=[
                        label("Text_HardMode", at(-90, 0, 260, 80), "困难模式", 36),
                        switch(),
                    ]),
                    node("ButtonContent", at(0, -470, 900, 130), children=[
                        button("btnEnter", at(-220, 0, 380, 130), [label("Text_Enter", at(0, 0, 380, 130), "进入", 40)]),
                        button("btnSweep", at(220, 0, 380, 130), [label("Text_Sweep", at(0, 0, 380, 130), "扫荡", 40)]),
                    ]),
                ]),
            ]),
            abyss_panel(),
            node("Tabs", at(0, 550, 600, 100), children=[tab(0, "tabStage", "试炼之地"), tab(1, "tabAbyss", "天之渊")]),
        ]),
    ])


def stage_page():
    grid = {"kind": "GridLayoutGroup", "settings": {"cellSize": [CELL_WIDTH, CELL_HEIGHT], "spacing": [16, 20],
                                                    "constraint": "FixedColumnCount", "constraintCount": 4,
                                                    "padding": {"left": 20, "top": 10}}}
    return node("StagePage", STRETCH, [{"kind": "StagePage"}, grid])


def stage_cell():
    bar = {"kind": "Slider", "settings": {"minValue": 0, "maxValue": 1, "interactable": False}}
    return node("StageCell", at(0, 0, CELL_WIDTH, CELL_HEIGHT), children=[
        node("Frame", STRETCH, image([0.3, 0.36, 0.5, 1]) + [{"kind": "Button"}]),
        mark("Glow", STRETCH, [1, 1, 1, 0]),
        icon("Icon", at(0, 30, 180, 150)),
        mark("Shodow", at(0, -60, 200, 20), [0, 0, 0, 0.3]),
        label("Text_Name", at(0, -85, 220, 50), "", 30),
        mark("Icon_New", at(85, 100, 50, 40), [1, 0.3, 0.2, 1]),
        mark("Icon_Lock", at(0, 30, 80, 80), [0.1, 0.1, 0.1, 0.8]),
        label("Text_RequireLv", at(0, -30, 220, 40), "", 26),
        node("SliderBar_Sweep", at(0, -120, 220, 40), [{"kind": "RectTransform"}, bar], [
            mark("SweepBg", STRETCH, [0, 0, 0, 0.5]),
            label("Text_SweepTime", at(-55, 0, 110, 40), "", 24),
            label("Text_Sweep", at(55, 0, 110, 40), "", 24),
        ]),
        mark("Focus", STRETCH, [1, 0.85, 0.2, 0.35]),
    ])


def stage_unit_screen():
    bottom = {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0]}
    content = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0],
               "sizeDelta": [0, 0]}
    layout = {"kind": "VerticalLayoutGroup", "settings": {"padding": {"top": 20}, "childForceExpandHeight": False,
                                                          "childControlHeight": True, "childControlWidth": True}}
    fitter = {"kind": "ContentSizeFitter", "settings": {"verticalFit": "PreferredSize"}}
    scroll = {"kind": "ScrollRect", "settings": {"horizontal": False, "vertical": True,
                                                 "content": "Viewport/Content", "viewport": "Viewport"}}
    return node("StageUnitUI", children=[
        node("Dimed", STRETCH, image([0.1, 0.12, 0.18, 1])),
        label("HardMode", at(0, 640, 400, 70), "困难模式", 40),
        node("Stage_Select_Type2", at(0, 60, 1000, 1000), children=[
            node("ScrollView", at(0, 0, 1000, 1000), [{"kind": "RectTransform"}, scroll], [
                node("Viewport", STRETCH, image([0, 0, 0, 0.1]) + [{"kind": "Mask"}], [
                    node("Content", content, [layout, fitter]),
                ]),
            ]),
        ]),
        button("Button_Back", dict(bottom, **at(-220, 500, 360, 120)), [label("Text_Back", at(0, 0, 360, 120), "返回", 40)]),
        button("Button_Fight", dict(bottom, **at(220, 500, 360, 120)), [label("Text_Fight", at(0, 0, 360, 120), "战斗", 40)]),
    ])


def bonus_node(name, x, icon_name, text_name):
    return button(name, at(x, 0, 200, 140), [
        icon(icon_name, at(0, 15, 80, 80)),
        label(text_name, at(0, -45, 200, 40), "", 24),
    ])


def stage_unit_cell():
    return node("StageUnitCell", at(0, 0, 1000, UNIT_CELL_HEIGHT),
                [{"kind": "LayoutElement", "settings": {"preferredHeight": UNIT_CELL_HEIGHT}}], [
        node("Path", STRETCH, children=[
            mark("Path_Left", at(-230, 0, 100, 10), [0.8, 0.7, 0.4, 1]),
            mark("Path_Right", at(230, 0, 100, 10), [0.8, 0.7, 0.4, 1]),
            mark("Path_Top", at(0, 85, 10, 30), [0.8, 0.7, 0.4, 1]),
            mark("Path_Bottom", at(0, -85, 10, 30), [0.8, 0.7, 0.4, 1]),
        ]),
        node("Stage", STRETCH, children=[
            bonus_node("UnitLeft", -380, "IconLeft", "txtLeftBonus"),
            button("UnitActive", at(0, 0, *UNIT_FRAME), [
                mark("Focus", at(0, 0, UNIT_FRAME[0] + 20, UNIT_FRAME[1] + 20), [1, 0.85, 0.2, 0.35]),
                mark("Boss", at(150, 50, 50, 50), [0.9, 0.2, 0.2, 1]),
                label("TextUnit", at(0, 0, 340, 60), "", 34),
                mark("Star", at(0, -50, 120, 30), [1, 0.85, 0.2, 1]),
            ]),
            bonus_node("UnitRight", 380, "IconRight", "txtRightBonus"),
        ]),
    ])


def main():
    stage = UI / "stage"
    write(stage / "StageUI.prefab", stage_screen())
    write(stage / "StagePage.prefab", stage_page())
    write(stage / "StageCell.prefab", stage_cell())
    write(stage / "StageUnitUI.prefab", stage_unit_screen())
    write(stage / "StageUnitCell.prefab", stage_unit_cell())
    (BUNDLES / "sprites/common/stage_frame_active.png").write_bytes(png(*UNIT_FRAME, (90, 140, 220, 255)))
    (BUNDLES / "sprites/common/stage_frame_dim.png").write_bytes(png(*UNIT_FRAME, (80, 80, 90, 255)))
    (BUNDLES / "sprites/stage").mkdir(parents=True, exist_ok=True)
    for i in range(1, STAGE_COUNT + 1):
        (BUNDLES / ("sprites/stage/stage_%d.png" % i)).write_bytes(png(180, 150, (60 + 30 * i, 120, 200 - 25 * i, 255)))
    manifest = json.loads(MANIFEST.read_text(encoding="utf-8"))
    for bundle in ("prefabs/ui/stage", "sprites/common", "sprites/stage"):
        manifest.setdefault(bundle, [])
    MANIFEST.write_text(json.dumps(manifest, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
