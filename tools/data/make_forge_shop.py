#!/usr/bin/env python3
"""Writes the forge and shop screen templates into data/.

The forge screen with its grid, forge slot and the intensify and refine panels (module Forge),
the attribute line of the intensify preview, the shop screen with its special chests and its
chest page (module Shop), and the chest screen with its cell (module Components). The home hall
draws its top and bottom bars over the pages, so the pages keep their content between them.
Run it after changing a layout and commit its output:

    python3 tools/data/make_forge_shop.py

Python 3 standard library only.
"""

import json

from make_screens import BUNDLES, MANIFEST, STRETCH, UI, at, backdrop, button, image, label, node, text, write

CLEAR = [1, 1, 1, 0]


def caption_button(name, rect, label_name, caption, size=36):
    return button(name, rect, [label(label_name, at(0, 0, rect["sizeDelta"][0], rect["sizeDelta"][1]), caption,
                                     size)])


def stars(name, rect, mark_size=30):
    return node(name, rect, children=[
        node("Star", STRETCH, children=[
            node("Star_Activie%d" % i, at(-2 * (mark_size + 6) + i * (mark_size + 6), 0, mark_size, mark_size),
                 image([1, 0.85, 0.2, 1], raycast=False))
            for i in range(5)
        ]),
    ])


def forge_screen():
    intensify = node("IntensifyUI", at(0, -150, 1000, 300), children=[
        node("Stats0", at(-230, 100, 500, 60), children=[
            node("MainAttr", STRETCH, children=[
                label("Text_MainAttrName", at(-160, 0, 180, 50), "", 32),
                label("Text_MainAttrValue", at(90, 0, 320, 50), "", 32),
            ]),
        ]),
        node("Stats1", at(-230, -50, 500, 220),
             [{"kind": "VerticalLayoutGroup",
               "settings": {"spacing": 4, "childForceExpandWidth": True, "childForceExpandHeight": False}}]),
        label("PreForgeLv", at(260, 110, 200, 44), "强化等级", 30),
        label("ForgeLv", at(420, 110, 100, 44), "", 30),
        label("PreSuccessRate", at(260, 55, 200, 44), "成功率", 30),
        label("SuccessRate", at(420, 55, 120, 44), "", 30),
        caption_button("btnForge", at(330, -80, 260, 90), "Text_Forge", "强化"),
    ])
    refine = node("RefineUI", at(0, -150, 1000, 300), children=[
        label("CurrentPhaseDesc", at(-200, 80, 560, 110), "", 28),
        label("NextPhaseDesc", at(-200, -50, 560, 110), "", 28),
        label("PreRefineLv", at(260, 110, 200, 44), "精炼星阶", 30),
        stars("Stars", at(420, 110, 200, 44)),
        label("PreSuccessRate2", at(260, 55, 200, 44), "成功率", 30),
        label("SuccessRate2", at(420, 55, 120, 44), "", 30),
        caption_button("btnRefine", at(330, -80, 260, 90), "Text_Refine", "精炼"),
    ])
    top = node("Group_Top", at(0, 300, 1000, 600), children=[
        label("EquipName", at(0, 265, 700, 44), "", 34),
        node("Empty4Raycast", at(-300, 170, 170, 170), image(CLEAR)),
        node("ForgeAddSlot", at(-300, 170, 130, 130),
             image([0.35, 0.38, 0.45, 1]) + [{"kind": "Button"}, {"kind": "SwapableTag", "settings": {"focus": "Focus"}}],
             [node("Focus", at(0, 0, 136, 136), image([1, 0.85, 0.2, 0.6], raycast=False))]),
        node("NeedProps", at(150, 170, 560, 130),
             [{"kind": "HorizontalLayoutGroup",
               "settings": {"spacing": 20, "childAlignment": "MiddleCenter", "childForceExpandWidth": False,
                            "childForceExpandHeight": False}}]),
        label("PhaseTips", at(0, 75, 900, 40), "", 30),
        label("Text_GemOwn", at(-250, 30, 400, 40), "", 30),
        label("Text_GemCost", at(250, 30, 400, 40), "", 30),
        intensify,
        refine,
    ])
    tabs = node("Tabs", at(0, -40, 1000, 80), children=[
        button("Tab%d" % i, at(-150 + 300 * i, 0, 260, 80), [
            node(name, at(0, 0, 260, 80), text(caption, 34), [
                node("Tab_Focus%d" % i, at(0, -36, 200, 8), image([1, 0.85, 0.2, 1], raycast=False)),
            ]),
        ])
        for i, (name, caption) in enumerate([("tabEquip", "强化"), ("tabProp", "精炼")])
    ])
    grid = node("Group_Bag", at(0, -350, 1000, 560), children=[
        node("ScrollArea", at(0, 0, 860, 560), children=[
            node("Content", STRETCH, [{"kind": "GridLayoutGroup", "settings": {
                "cellSize": [120, 120], "spacing": [20, 20], "constraint": "FixedColumnCount",
                "constraintCount": 6, "padding": {"left": 10, "top": 10}}}]),
        ]),
    ])
    return node("ForgeUI", children=[
        node("Background", STRETCH, image([0.2, 0.22, 0.28, 1])),
        node("Popup", STRETCH, children=[
            label("Tips", at(0, 595, 900, 40), "", 30),
            top,
            tabs,
            grid,
            node("DragLayer", STRETCH),
        ]),
    ])


def attr_cell():
    return node("AttrCell", at(0, 0, 500, 40), children=[label("Text_Attr", STRETCH, "", 28)])


def shop_cell(name, x, y, w=280, h=230):
    return node(name, at(x, y, w, h), [{"kind": "ShopCell"}], [
        node("Frame", STRETCH, image([0.3, 0.33, 0.42, 1]) + [{"kind": "Button"}]),
        node("Glow", at(0, 20, 200, 150), image([1, 1, 1, 0.15], raycast=False)),
        node("Chest", at(0, 25, 120, 120), image(raycast=False)),
        label("Text_Name", at(0, -60, 240, 36), "", 28),
        node("Group_Cost", at(0, -95, 240, 40), children=[
            node("CostIcon", at(-80, 0, 36, 36), image(raycast=False)),
            label("Text_Cost", at(20, 0, 170, 36), "", 28),
        ]),
        node("Fx_Star", at(0, 25, 140, 140)),
    ])


PAGE_CELLS = [("ShopCell01", -330, 120), ("ShopCell11", 0, 120), ("ShopCell21", 330, 120),
              ("ShopCell3", -330, -125), ("ShopCell4", 0, -125), ("ShopCell5", 330, -125)]


def shop_page():
    return node("Page", STRETCH, [{"kind": "ShopPage"}], [shop_cell(name, x, y) for name, x, y in PAGE_CELLS])


def shop_screen():
    special = node("SpecialUI", at(0, 390, 1000, 460), children=[
        label("SpecialChest", at(0, 200, 600, 50), "限时宝箱", 36),
        node("Cells", at(0, 20, 1000, 240), children=[
            shop_cell("ShopCell%d" % i, -330 + 330 * i, 0) for i in range(3)
        ]),
        caption_button("btnSpeedUp", at(0, -175, 380, 80), "Text_SpeedUp", "看视频加速2小时", 30),
    ])
    random = node("RandomUI", at(0, -260, 1000, 700), children=[
        label("RandomChest", at(-200, 320, 400, 50), "随机宝箱", 36),
        caption_button("Button_LegendShop", at(350, 320, 240, 60), "Text_Shop", "传说商店", 28),
        node("PageMask", at(0, 60, 1000, 500), [{"kind": "ScrollRect", "settings": {
            "content": "Pages", "vertical": False, "pageSize": [1000, 0]}}], [
            node("Pages", STRETCH, [{"kind": "PositionConstraint", "settings": {
                "minMultiple": [0, 0], "maxMultiple": [0, 0]}}], [shop_page()]),
        ]),
        button("PagePrev", at(-480, 60, 40, 100)),
        button("PageNext", at(480, 60, 40, 100)),
        caption_button("btnRefresh", at(-330, -245, 280, 80), "Text_Refresh", "看视频刷新", 30),
        caption_button("btnGold10", at(0, -245, 280, 80), "Text_Gold10", "金币十连", 30),
        caption_button("btnGem10", at(330, -245, 280, 80), "Text_Gem10", "钻石十连", 30),
    ])
    return node("ShopUI", children=[
        node("Dimed", STRETCH, image([0.2, 0.22, 0.28, 1]) + [{"kind": "Button"}]),
        node("Popup", STRETCH, children=[special, random]),
    ])


def particle(name, children=()):
    return node(name, at(0, 0, 400, 400), [{"kind": "ParticleSystem", "settings": {"playOnAwake": False}}],
                children)


def chest_screen():
    return node("ChestUI", children=[
        backdrop(),
        node("Popup", at(0, 0, 900, 900), children=[
            particle("Fx_LevelUp", [particle("Fx_LevelUp1"), particle("Fx_Circle_Blur")]),
            label("Text_Title", at(0, 380, 800, 70), "恭喜获得", 44),
            # Above the centre, so that a tap on the middle of the screen lands on the backdrop.
            node("Content", at(0, 150, 800, 420), [{"kind": "GridLayoutGroup", "settings": {
                "cellSize": [140, 140], "spacing": [20, 20], "constraint": "FixedColumnCount",
                "constraintCount": 5, "childAlignment": "MiddleCenter"}}]),
            label("Text_Tips", at(0, -380, 800, 50), "点击空白处关闭", 30),
        ]),
    ])


def chest_cell():
    return node("ChestCell", at(0, 0, 140, 140), image() + [{"kind": "Button"}], [
        node("Icon", at(0, 0, 110, 110), image(raycast=False)),
    ])


def main():
    write(UI / "forge/ForgeUI.prefab", forge_screen())
    write(UI / "components/AttrCell.prefab", attr_cell())
    write(UI / "shop/ShopUI.prefab", shop_screen())
    write(UI / "shop/Page.prefab", shop_page())
    write(UI / "components/ChestUI.prefab", chest_screen())
    write(UI / "components/ChestCell.prefab", chest_cell())
    manifest = json.loads(MANIFEST.read_text(encoding="utf-8"))
    for bundle in ("prefabs/ui/forge", "prefabs/ui/shop", "prefabs/ui/components", "sprites/chest"):
        manifest.setdefault(bundle, [])
    MANIFEST.write_text(json.dumps(manifest, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
