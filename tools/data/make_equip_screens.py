#!/usr/bin/env python3
"""Writes the equipment screens' templates into data/.

The equipment page of the home hall (its hero panel, worn slots over the hero model, bag tabs,
warehouse popup, bottom menus and drag layer), the equipment tip panel with its two cards, the
decomposition settings popup, and the role attributes sheet with its row. The item cell and the
drop cell (SlotCell, EmptySlot) are read from data/ and copied where a template holds one. Run it
after changing a layout and commit its output:

    python3 tools/data/make_equip_screens.py

Python 3 standard library only.
"""

import json

from make_screens import (BUNDLES, MANIFEST, STRETCH, UI, at, backdrop, button, image, label, node,
                          text, write)

EQUIP = UI / "equip"
HIDDEN = {"active": False}


def hidden(record):
    return {**record, **HIDDEN}


def pivot_top(x, y, w, h):
    return {"anchoredPosition": [x, y], "sizeDelta": [w, h], "pivot": [0.5, 1]}


def labelled_button(name, rect, caption, text_name=None, size=32):
    return button(name, rect, [label(text_name or "Text", at(0, 0, rect["sizeDelta"][0], rect["sizeDelta"][1]),
                                     caption, size)])


def shipped(name):
    return json.loads((EQUIP / (name + ".prefab")).read_text(encoding="utf-8"))


def worn_slot(slot_where, x, y):
    slot = shipped("EmptySlot")
    slot["name"] = "Slot" + str(slot_where)
    slot["rect"] = at(x, y, 120, 120)
    for component in slot["components"]:
        if component["kind"] == "SwapableTag":
            component["settings"] = {**component.get("settings", {}), "order": slot_where, "slotWhere": slot_where}
    return slot


def stat(name, text_name, x, caption):
    return node(name, at(x, 0, 130, 60), children=[
        label("Caption", at(0, 20, 130, 24), caption, 20),
        label(text_name, at(0, -10, 130, 36), "0", 28),
    ])


def stats():
    return node("Stats", at(0, 840, 1040, 220), image([0.16, 0.18, 0.24, 1], raycast=False), [
        label("Text_Name", at(-350, 70, 300, 50), "", 36),
        label("Text_Lv", at(-350, 20, 300, 44), "", 28),
        node("Exp_Bar", at(-350, -40, 300, 30), image([0.3, 0.3, 0.3, 1], raycast=False) + [
            {"kind": "Slider", "settings": {"minValue": 0, "maxValue": 1, "value": 0, "interactable": False}}],
            [label("Text_Exp", at(0, 0, 300, 30), "", 22)]),
        labelled_button("btnDetail", at(440, 60, 140, 70), "详情"),
        labelled_button("btnSkill", at(440, -30, 140, 70), "技能"),
        node("AttrStats0", at(60, 50, 420, 60), children=[
            stat("AttackDamage (1)", "txtHealth", -140, "生命"),
            stat("AttackDamage", "txtAttack", 0, "攻击"),
            stat("Defense", "txtDefense", 140, "防御"),
        ]),
        node("AttrStats1", at(60, -40, 560, 60), children=[
            stat("AttackDamage (2)", "txtCriticalRate", -210, "暴击率"),
            stat("AttackDamage (3)", "txtCriticalDamageRate", -70, "暴击伤害"),
            stat("AttackDamage (4)", "txtDodge", 70, "闪避"),
            stat("AttackDamage (5)", "txtCounter", 210, "反击"),
        ]),
    ])


def group_role():
    slots = [worn_slot(t, -420, 195 - 130 * t) for t in range(4)]
    slots += [worn_slot(t, 420, 195 - 130 * (t - 4)) for t in range(4, 8)]
    # The hero model's drop area lies before the slots, so a slot wins where the two overlap.
    return node("Group_Role", at(0, 450, 1040, 560), children=[
        node("Character", at(0, 0, 600, 540), image([1, 1, 1, 0])),
    ] + slots)


def page_button(index):
    return button("page" + str(index), at(-240 + 120 * index, 0, 100, 70), [
        node("Lock", at(0, 0, 40, 40), image(raycast=False)),
        label("Text_Page", at(0, 0, 100, 70), "", 28),
    ])


def store_popup():
    return hidden(node("StorePopup", at(0, 200, 1080, 1000), children=[
        node("Line", at(0, 480, 1040, 4), image(raycast=False)),
        node("StoreContent", at(0, 250, 860, 560)),
        node("StoreBottom", at(0, -80, 1040, 100), children=[
            label("StoreTotal", at(-430, 0, 160, 60), "0/12", 28),
            labelled_button("btnAdd", at(-320, 0, 70, 70), "+"),
            labelled_button("btnPrev", at(-230, 0, 70, 70), "<"),
            node("Pages", at(60, 0, 600, 80), children=[page_button(i) for i in range(5)]),
            labelled_button("btnNext", at(360, 0, 70, 70), ">"),
            labelled_button("btnStoreTidy", at(460, 0, 110, 70), "整理", size=28),
        ]),
    ]))


def tab(index, name, caption):
    return button("Tab" + str(index), at(-140 + 280 * index, 0, 260, 80), [
        node(name, at(0, 0, 260, 80), text(caption, 34), [
            node("Tab_Focus" + str(index), at(0, -36, 200, 8), image(raycast=False)),
        ]),
    ])


def equip_ui():
    bottom_menu = node("Bottom_Menu", at(0, -860, 1040, 120), children=[
        labelled_button("btnStore", at(-400, 0, 200, 100), "仓库", "Text_Store"),
        label("BagTotal", at(-150, 0, 200, 80), "0/24", 32),
        labelled_button("btnDecompose", at(150, 0, 200, 100), "分解"),
        labelled_button("btnTidy", at(400, 0, 200, 100), "整理"),
    ])
    bottom_menu2 = hidden(node("Bottom_Menu2", at(0, -860, 1040, 120), children=[
        node("CheckAll", at(-400, 0, 160, 80), image() + [{"kind": "Toggle", "settings": {"isOn": False}}],
             [label("Label", at(0, 0, 160, 80), "全选", 30)]),
        label("Worth", at(-150, 0, 200, 80), "0", 32),
        labelled_button("btnDecomposeCancel", at(150, 0, 200, 100), "取消"),
        labelled_button("btnDecomposeOk", at(400, 0, 200, 100), "确定分解", size=28),
    ]))
    return node("EquipUI", children=[
        node("Popup", STRETCH, children=[
            node("BackGlow", STRETCH, image([0.12, 0.14, 0.2, 1], raycast=False)),
            node("Group_Top", STRETCH, children=[
                stats(),
                group_role(),
                store_popup(),
                hidden(node("DecomposeMask", at(0, 450, 1040, 560), image([0, 0, 0, 0.5], raycast=False))),
            ]),
            node("Tabs", at(0, 20, 600, 80), children=[tab(0, "tabEquip", "装备"), tab(1, "tabProp", "道具")]),
            node("Group_Bottom", STRETCH, children=[
                node("ScrollArea", pivot_top(0, -5, 1040, 600), children=[
                    node("Content", STRETCH),
                    hidden(node("Content1", STRETCH)),
                ]),
                bottom_menu,
                bottom_menu2,
            ]),
            node("DragLayer", STRETCH),
        ]),
    ])


def tip_card(name, x):
    cell = shipped("SlotCell")
    cell["name"] = "SlotCell"
    cell["rect"] = at(-180, 0, 120, 120)
    return node(name, at(x, 0, 480, 900), image(), [
        node("Top", at(0, 380, 460, 120), children=[
            label("txtDressed", at(-160, 40, 140, 36), "", 24),
            node("txtName", at(0, 10, 400, 50), text("", 36), [hidden(label("txtIntensifyLv", at(160, 0, 80, 40), "", 24))]),
            label("txtColor", at(0, -40, 400, 36), "", 26),
        ]),
        node("Middle", at(0, 220, 460, 160), children=[
            cell,
            node("MainAttr", at(80, 0, 260, 120), children=[
                label("AttrName", at(0, 25, 260, 44), "", 28),
                label("Attr0", at(0, -25, 260, 44), "", 30),
            ]),
        ]),
        # One line per vice affix: a legendary item rolls five.
        node("Attrs", at(0, 60, 440, 170), children=[
            label("Attr" + str(i + 1), at(0, 68 - 34 * i, 440, 32), "", 24) for i in range(5)
        ]),
        node("NeedLv", at(0, -50, 440, 40), children=[
            label("txtNeedLv", at(-110, 0, 200, 40), "", 26),
            label("lvTips", at(110, 0, 200, 40), "强化等级", 24),
        ]),
        node("StarFloor", at(0, -170, 440, 180), children=[
            node("starTips", at(0, 60, 440, 50), children=[
                node("Stars", at(0, 0, 300, 50), children=[
                    node("Star", STRETCH, children=[
                        node("Star_Activie" + str(i), at(-120 + 60 * i, 0, 44, 44), image(raycast=False))
                        for i in range(5)
                    ]),
                ]),
            ]),
            label("PassiveName", at(0, 10, 440, 40), "", 28),
            label("PassiveDesc", at(0, -50, 440, 80), "", 24),
        ]),
        node("Bottom", at(0, -370, 460, 140), children=[
            node("BtnContent", at(0, 20, 460, 100), children=[
                button("btnLock", at(-110, 0, 200, 90), [label("buttonTextLock", at(0, 0, 200, 90), "锁定", 32)]),
                button("btnUsage", at(110, 0, 200, 90), [label("buttonText", at(0, 0, 200, 90), "", 32)]),
            ]),
            label("Tips", at(0, -50, 440, 36), "锁定的装备不会被分解", 22),
        ]),
    ])


def equip_float_ui():
    return node("EquipFloatUI", children=[
        backdrop(),
        node("Content", at(0, 0, 1040, 900), children=[
            hidden(tip_card("LeftEquipTips", -260)),
            tip_card("RightEquipTips", 260),
        ]),
    ])


def decompose_setting_ui():
    names = ["普通", "精良", "稀有", "史诗", "传说"]
    return node("DecomposeSettingUI", children=[
        backdrop(),
        node("Popup", at(0, 0, 800, 900), image(), [
            labelled_button("Button_Close", at(350, 400, 80, 80), "X"),
            label("Text_Title", at(0, 380, 600, 70), "分解设置", 40),
        ] + [
            node("ToggleColor" + str(i), at(0, 250 - 100 * i, 400, 80),
                 image() + [{"kind": "Toggle", "settings": {"isOn": False}}],
                 [label("Label", at(0, 0, 400, 80), names[i], 32)])
            for i in range(5)
        ] + [
            label("Text_Info", at(0, -260, 700, 80), "开启后，获得的勾选品质装备将自动分解为钻石（锁定装备除外）", 24),
            labelled_button("BtnStartup", at(0, -370, 300, 100), "开启自动分解", size=30),
            hidden(labelled_button("BtnShutdown", at(0, -370, 300, 100), "关闭自动分解", size=30)),
        ]),
    ])


def role_attrs_ui():
    def group(index, caption):
        return [label("Text_Title" + str(index), {"sizeDelta": [800, 60]}, caption, 34),
                node("Content" + str(index), {"sizeDelta": [800, 0]},
                     [{"kind": "VerticalLayoutGroup"}, {"kind": "ContentSizeFitter", "settings": {"verticalFit": "PreferredSize"}}])]
    return node("RoleAttrsUI", children=[
        backdrop(),
        node("Popup", at(0, 0, 900, 1500), image(), [
            labelled_button("Button_Close", at(400, 700, 80, 80), "X"),
            label("Text_Info", at(0, 680, 600, 60), "角色属性", 40),
            node("Scroll View", at(0, -40, 860, 1360), children=[
                node("Viewport", STRETCH, [{"kind": "RectMask2D"}], [
                    node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
                         [{"kind": "VerticalLayoutGroup"}, {"kind": "ContentSizeFitter", "settings": {"verticalFit": "PreferredSize"}}],
                         group(0, "基础属性") + group(1, "战斗属性") + group(2, "元素属性")),
                ]),
            ]),
        ]),
    ])


def role_attr_cell():
    return node("RoleAttrCell", {"sizeDelta": [800, 56]}, [{"kind": "LayoutElement", "settings": {"preferredHeight": 56}}], [
        node("Frame0", STRETCH, image([0.2, 0.22, 0.28, 1], raycast=False)),
        node("Frame1", STRETCH, image([0.16, 0.18, 0.24, 1], raycast=False)),
        label("Text_AttrName", at(-200, 0, 380, 50), "", 28),
        label("Text_AttrValue", at(200, 0, 380, 50), "", 28),
    ])


def main():
    write(EQUIP / "EquipUI.prefab", equip_ui())
    write(EQUIP / "EquipFloatUI.prefab", equip_float_ui())
    write(EQUIP / "DecomposeSettingUI.prefab", decompose_setting_ui())
    write(EQUIP / "RoleAttrsUI.prefab", role_attrs_ui())
    write(EQUIP / "RoleAttrCell.prefab", role_attr_cell())
    manifest = json.loads(MANIFEST.read_text(encoding="utf-8"))
    manifest.setdefault("prefabs/ui/equip", [])
    MANIFEST.write_text(json.dumps(manifest, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
