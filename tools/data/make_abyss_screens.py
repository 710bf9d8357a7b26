#!/usr/bin/env python3
"""Writes the abyss screens' templates into data/ (module Abyss).

The dormant abyss screen with its floor panel, the rune pick with its offer card and owned-rune
cell, the rune detail popup, and the legend shop with its offer cell. The switch is copied from
its own template. Run it after changing a layout and commit its output:

    python3 tools/data/make_abyss_screens.py

Python 3 standard library only.
"""

import copy
import json

from make_screens import MANIFEST, STRETCH, UI, at, backdrop, button, image, label, node, write

CARD = (300, 480)
RUNE_CELL = 134


def load(path):
    return json.loads((UI / path).read_text(encoding="utf-8"))


def placed(record, name, rect):
    record = copy.deepcopy(record)
    record["name"] = name
    record["rect"] = rect
    return record


def hidden(record):
    record["active"] = False
    return record


def mark(name, rect, color=None):
    return node(name, rect, image(color, raycast=False))


def titled(name, rect, caption, text_name, size=34):
    return button(name, rect, [label(text_name, STRETCH, caption, size)])


def row(spacing):
    return [{"kind": "HorizontalLayoutGroup",
             "settings": {"spacing": spacing, "childForceExpandWidth": False, "childForceExpandHeight": False,
                          "childAlignment": "MiddleCenter"}}]


def stars(name, rect, size=26):
    return node(name, rect, row(4), [mark("Star_Activie%d" % i, at(0, 0, size, size), [1, 0.85, 0.2, 1])
                                     for i in range(5)])


# The floor panel ------------------------------------------------------------------------------

def abyss_panel_popup():
    return node("Popup", at(0, 0, 1000, 900), children=[
        label("Text_Abyss", at(0, 250, 800, 70), "当前层数：1", 40),
        label("Text_Abyss_Record", at(0, 160, 800, 60), "通关纪录：0/100", 34),
        label("Text_Abyss_Stone", at(0, 80, 800, 60), "传奇石：0", 34),
        label("Text_TotalTicket", at(0, 0, 800, 60), "", 34),
        titled("Button_Ok", at(0, -180, 380, 130), "挑战", "Text_Ok", 40),
        titled("Button_Shop", at(-300, -360, 300, 110), "传奇商店", "Text_Shop"),
        titled("btnReset", at(300, -360, 300, 110), "重置层数", "Text_Reset"),
    ])


def abyss():
    return node("AbyssUI", children=[
        node("Background", STRETCH, image([0.12, 0.1, 0.2, 1])),
        label("Text_Title", at(0, 700, 800, 90), "天之渊", 48),
        abyss_panel_popup(),
    ])


# The rune pick --------------------------------------------------------------------------------

def rune_detail_cell(name="RuneDetailCell", rect=None):
    w, h = CARD
    return node(name, rect or at(0, 0, w, h), image([0.22, 0.2, 0.32, 1]) + [{"kind": "Button"}], [
        node("RuneType", at(-90, 205, 100, 46), image([0.1, 0.1, 0.1, 0.8], raycast=False),
             [label("Text_RuneType", STRETCH, "", 28)]),
        label("Text_Lv", at(60, 205, 170, 46), "", 28),
        node("Mask", at(0, 110, 150, 150), [{"kind": "Mask"}], [mark("Icon", STRETCH)]),
        stars("Stars", at(0, 18, 150, 28)),
        label("Text_Name", at(0, -25, 280, 50), "", 34),
        node("Type", at(-95, -75, 60, 60), image([0.1, 0.1, 0.1, 0.8], raycast=False), [
            node("TypeIcon", at(0, 0, 50, 50), image(raycast=False), [label("Text_Type", at(55, 0, 60, 50), "", 26)]),
        ]),
        node("Energy", at(80, -75, 120, 50), children=[
            label("Text_Energy", STRETCH, "", 26),
            hidden(node("MessageBox", at(0, 60, 260, 50), image([1, 1, 1, 0.9], raycast=False),
                        [label("Text_Message", STRETCH, "元素附着量", 24)])),
        ]),
        label("Desc", at(0, -170, 280, 130), "", 24),
        hidden(mark("Frame_Focus", at(0, 0, w + 16, h + 16), [1, 0.85, 0.2, 0.35])),
    ])


def rune_cell():
    return node("RuneCell", at(0, 0, RUNE_CELL, RUNE_CELL), image([0.15, 0.15, 0.2, 1]) + [{"kind": "Button"}], [
        node("Active", STRETCH, children=[
            mark("Icon", at(0, 0, 110, 110)),
            hidden(mark("Focus", at(0, 0, RUNE_CELL + 12, RUNE_CELL + 12), [1, 0.85, 0.2, 0.4])),
            stars("Stars", at(0, -52, 130, 22), 20),
            label("Text_Lv", at(0, 52, 134, 30), "", 22),
            label("Text_Name", at(0, -85, 200, 36), "", 24),
            node("Type", at(50, 40, 36, 36), image([0.1, 0.1, 0.1, 0.8], raycast=False),
                 [mark("TypeIcon", at(0, 0, 30, 30))]),
        ]),
    ])


def runes(name, y, width):
    return node(name, at(0, y, 1040, 260), children=[
        mark("Frame", at(0, -20, width, 200), [0, 0, 0, 0.35]),
        node("Type", at(-360, 100, 300, 50), children=[label("Text_Type", STRETCH, "", 32)]),
        node("Content", at(0, -20, 1040, 200), row(60)),
    ])


def abyss_shop():
    return node("AbyssShopUI", children=[
        node("Background", STRETCH, image([0, 0, 0, 0.75])),
        label("Text_Title", at(0, 820, 800, 90), "选择符文", 48),
        node("TapMenu", at(0, 260, 1040, 900), children=[
            node("Content", at(0, 100, 1040, CARD[1]), row(40)),
            titled("BtnSelect", at(0, -260, 320, 110), "选择", "Text_Select", 38),
            titled("BtnRefresh", at(-360, -260, 260, 110), "刷新", "Text_Refresh"),
            titled("BtnEnter", at(360, -260, 260, 110), "直接进入", "Text_Enter"),
        ]),
        runes("SkillRunes", -360, 836),
        runes("PassiveRunes", -660, 1224),
    ])


def rune_detail():
    switch = load("components/Switch.prefab")
    return node("RuneDetailUI", children=[
        backdrop(),
        node("Panel", at(0, 0, 700, 1100), image([0.18, 0.18, 0.26, 1])),
        rune_detail_cell("RuneDetailCell", at(0, 200, CARD[0], CARD[1])),
        label("AutoCast", at(-100, -120, 240, 60), "自动释放", 30),
        placed(switch, "Switch", at(120, -120, 160, 64)),
        label("Tips", at(0, -220, 640, 60), "观看视频可提升符文等级", 28),
        titled("BtnRemove", at(-170, -380, 280, 110), "移除", "Text_Remove"),
        titled("BtnUpgrade", at(170, -380, 280, 110), "升级", "Text_Upgrade"),
    ])


# The legend shop ------------------------------------------------------------------------------

def legend_cell():
    return node("LegendCell", at(0, 0, 280, 340), children=[
        node("Frame", STRETCH, image([0.25, 0.22, 0.32, 1]) + [{"kind": "Button"}]),
        mark("Glow", at(0, 40, 240, 240), [1, 1, 1, 0.1]),
        node("ColorFrame", at(0, 90, 140, 140), image() + [{"kind": "Button"}], [mark("Icon", at(0, 0, 110, 110))]),
        label("Text_Name", at(0, -20, 260, 50), "", 30),
        label("Text_Count", at(50, 10, 100, 40), "", 26),
        mark("CostIcon", at(-60, -110, 44, 44), [0.6, 0.3, 0.9, 1]),
        label("Text_Cost", at(20, -110, 140, 50), "", 30),
        node("Fx_Star", at(0, 90, 140, 140)),
        hidden(mark("Focus", at(0, 0, 296, 356), [1, 0.85, 0.2, 0.35])),
    ])


def legend_shop():
    grid = {"kind": "GridLayoutGroup", "settings": {"cellSize": [280, 340], "spacing": [30, 40],
                                                    "padding": {"left": 25, "right": 25, "top": 20, "bottom": 0},
                                                    "constraint": "FixedColumnCount", "constraintCount": 3}}
    return node("LegendShopUI", children=[
        backdrop(),
        node("Popup", at(0, 0, 960, 1300), image([0.16, 0.16, 0.24, 1]), [
            label("Text_Title", at(0, 590, 600, 70), "传奇商店", 44),
            button("btnClose", at(430, 600, 80, 80)),
            label("Text_Abyss_Stone", at(0, 510, 600, 60), "传奇石：0", 34),
            node("Content", at(0, 40, 960, 780), [grid]),
            titled("btnBuy", at(0, -560, 320, 110), "购买", "Text_Buy", 38),
        ]),
    ])


def main():
    write(UI / "abyss/AbyssUI.prefab", abyss())
    write(UI / "abyss/AbyssShopUI.prefab", abyss_shop())
    write(UI / "abyss/RuneDetailCell.prefab", rune_detail_cell())
    write(UI / "abyss/RuneCell.prefab", rune_cell())
    write(UI / "abyss/RuneDetailUI.prefab", rune_detail())
    write(UI / "abyss/LegendShopUI.prefab", legend_shop())
    write(UI / "abyss/LegendCell.prefab", legend_cell())
    manifest = json.loads(MANIFEST.read_text(encoding="utf-8"))
    manifest.setdefault("prefabs/ui/abyss", [])
    MANIFEST.write_text(json.dumps(manifest, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
