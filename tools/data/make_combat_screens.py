#!/usr/bin/env python3
"""Writes the battle's screen templates into data/.

The combat screen and its skill button, the win and lose popups (module Combat), and the buff
pick with its offer slot (module Buff). The combat screen holds a copy of the count bar template
and the win screen a copy of the loot alert's reward panel, so both keep the shapes the widgets
bind. Every element that takes taps has a rectangle of its own. Run it after changing a layout
and commit its output:

    python3 tools/data/make_combat_screens.py

Python 3 standard library only.
"""

import copy
import json

from make_screens import MANIFEST, STRETCH, UI, at, button, image, label, node, text, write


def captioned(name, rect, caption, size=34):
    w, h = rect["sizeDelta"]
    return button(name, rect, [label("Text_" + name.split("_")[-1], at(0, 0, w, h), caption, size)])


def shipped(path, name):
    """A subtree of a shipped template, found by its node name."""
    def find(record):
        if record["name"] == name:
            return record
        for child in record.get("children", []):
            found = find(child)
            if found:
                return found
        return None
    return copy.deepcopy(find(json.loads((UI / path).read_text(encoding="utf-8"))))


def placed(record, x, y):
    record["rect"] = dict(record.get("rect", {}), anchoredPosition=[x, y])
    return record


def combat_ui():
    bar = placed(shipped("components/CountSliderBar.prefab", "CountSliderBar"), 0, 40)
    return node("CombatUI", children=[
        button("Button_Home", at(-460, 860, 120, 120), [label("Text_Home", at(0, 0, 120, 120), "撤退", 30)]),
        button("Button_Settings", at(460, 860, 120, 120), [label("Text_Settings", at(0, 0, 120, 120), "设置", 30)]),
        node("TitleBg", at(0, 860, 600, 100), image([0, 0, 0, 0.4], raycast=False), [
            label("StageText", at(0, 0, 600, 100), "", 40),
        ]),
        node("Skills", at(0, -780, 1000, 220), [
            {"kind": "HorizontalLayoutGroup",
             "settings": {"spacing": 40, "childForceExpandWidth": False, "childForceExpandHeight": False,
                          "childAlignment": "MiddleCenter"}}]),
        node("Abyss", at(0, 660, 1000, 320), children=[
            node("CountSliderBarTopPos", at(0, 40, 10, 10)),
            bar,
            node("WinLayer", at(0, -420, 700, 300), image([0, 0, 0, 0.5], raycast=False), [
                label("Tips_Next", at(0, 90, 700, 60), "下一波即将开始", 34),
                label("Countown", at(0, -40, 200, 160), "3", 120),
            ]),
        ]),
        label("CombatTips", at(0, 300, 900, 140), "战斗开始！", 72),
    ])


def combat_skill():
    return node("CombatSkill", at(0, 0, 180, 180), image() + [{"kind": "Button"}], [
        label("SkillName", at(0, -115, 220, 50), "", 30),
        node("TypeIcon", at(65, 65, 56, 56), image(raycast=False), [
            label("Text_Type", at(0, 0, 56, 56), "", 28),
        ]),
        node("Mask", STRETCH, image([0, 0, 0, 0.6], raycast=False, fillAmount=1), [
            label("Timer", at(0, 0, 180, 80), "", 40),
        ], active=False),
    ])


def combat_win_ui():
    rewards = placed(shipped("components/LootAlert.prefab", "Rewards"), 0, 60)
    return node("CombatWinUI", children=[
        node("Dimed", STRETCH, image([0, 0, 0, 0.6])),
        node("Star", at(0, 620, 700, 220), children=[
            node("FxStar" + str(i), at(-220 + 220 * i, 0, 180, 180), [{"kind": "ParticleSystem"}])
            for i in range(3)
        ]),
        label("Title", at(0, 440, 800, 100), "战斗胜利", 64),
        node("Layer0", at(0, -100, 900, 1000), image([0.15, 0.17, 0.24, 1], raycast=False), [
            node("Exp_Bar", at(40, 360, 700, 40), image([0.25, 0.25, 0.25, 1], raycast=False) +
                 [{"kind": "Slider", "settings": {"interactable": False}}], [
                label("Text_Exp", at(0, 0, 700, 40), "0/0", 28),
                node("Level_Frame", at(-400, 0, 90, 90), image(raycast=False), [
                    label("Text_Level", at(0, 0, 90, 90), "1", 36),
                ]),
            ]),
            rewards,
            captioned("Button_Exit", at(-300, -380, 240, 110), "离开"),
            captioned("Button_Claim", at(0, -380, 240, 110), "领取"),
            captioned("Button_ClaimAD", at(300, -380, 240, 110), "双倍领取"),
        ]),
        node("Layer1", at(0, -100, 900, 700), image([0.15, 0.17, 0.24, 1], raycast=False), [
            label("NextTips", at(0, 200, 800, 80), "", 36),
            label("Countown", at(0, 20, 240, 180), "3", 120),
            captioned("Button_Continue", at(-200, -220, 300, 110), "继续"),
            captioned("Button_Quit", at(200, -220, 300, 110), "返回"),
        ], active=False),
    ])


def combat_lose_ui():
    return node("CombatLoseUI", children=[
        node("Dimed", STRETCH, image([0, 0, 0, 0.7]), [
            label("Title", at(0, 360, 800, 100), "战斗失败", 64),
            label("Text_Content", at(0, 180, 860, 100), "", 40),
            captioned("Button_Continue", at(0, 0, 420, 130), "复活战斗", 40),
            captioned("Button_Quit", at(0, -200, 320, 110), "放弃"),
            button("Button_Exit", at(420, 360, 100, 100), [label("Text_Exit", at(0, 0, 100, 100), "X", 40)]),
        ]),
    ])


def select_buff_ui():
    return node("SelectBuffUI", children=[
        node("Dimed", STRETCH, image([0, 0, 0, 0.6])),
        label("Title", at(0, 480, 800, 100), "选择战斗增益", 56),
        node("ScrollArea", at(0, 0, 1020, 700), image([0.15, 0.17, 0.24, 1], raycast=False), [
            node("Content", at(0, 0, 1020, 700), [
                {"kind": "HorizontalLayoutGroup",
                 "settings": {"spacing": 30, "childForceExpandWidth": False, "childForceExpandHeight": False,
                              "childAlignment": "MiddleCenter"}}]),
        ]),
    ])


def buff_slot():
    return node("BuffSlot", at(0, 0, 300, 640), image([0.25, 0.27, 0.34, 1]), [
        node("Frame_Focus", STRETCH, image([1, 0.85, 0.2, 0.5], raycast=False), active=False),
        node("Type", at(-110, 280, 50, 50), image(raycast=False)),
        label("Text_Name", at(0, 270, 200, 60), "", 36),
        node("Mask", at(0, 140, 160, 160), image(raycast=False), [
            node("Icon", at(0, 0, 150, 150), image(raycast=False)),
        ]),
        node("Slider", at(0, 20, 260, 30), image([0.2, 0.2, 0.2, 1], raycast=False) +
             [{"kind": "Slider", "settings": {"interactable": False}}], [
            node("Level", at(-120, 0, 60, 60), image(raycast=False), [
                node("Level_Full", STRETCH, image(raycast=False)),
                label("Text_Level", at(0, 0, 60, 60), "", 30),
            ]),
        ]),
        label("Desc", at(0, -110, 280, 180), "", 26),
        captioned("BtnSelect", at(0, -260, 220, 90), "选择"),
    ])


def main():
    write(UI / "combat/CombatUI.prefab", combat_ui())
    write(UI / "combat/CombatSkill.prefab", combat_skill())
    write(UI / "combat/CombatWinUI.prefab", combat_win_ui())
    write(UI / "combat/CombatLoseUI.prefab", combat_lose_ui())
    write(UI / "buff/SelectBuffUI.prefab", select_buff_ui())
    write(UI / "buff/BuffSlot.prefab", buff_slot())
    manifest = json.loads(MANIFEST.read_text(encoding="utf-8"))
    for bundle in ("prefabs/ui/combat", "prefabs/ui/buff"):
        manifest.setdefault(bundle, [])
    MANIFEST.write_text(json.dumps(manifest, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
