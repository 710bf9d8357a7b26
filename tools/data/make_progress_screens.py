#!/usr/bin/env python3
"""Writes the mine-field, skill, task and bonus screen templates into data/.

The mine-field page with its four slots (module Bless), the skill list with its cell and the skill
detail popup (module Skill), the task list with its row (module Task), and the daily and offline
bonus popups (module Bonus). The switch and the reward panel are copied from their own templates.
Run it after changing a layout and commit its output:

    python3 tools/data/make_progress_screens.py

Python 3 standard library only.
"""

import copy
import json

from make_screens import MANIFEST, STRETCH, UI, at, backdrop, button, image, label, node, text, write


def load(path):
    return json.loads((UI / path).read_text(encoding="utf-8"))


def child(record, name):
    return next(c for c in record["children"] if c["name"] == name)


def placed(record, name, rect):
    record = copy.deepcopy(record)
    record["name"] = name
    record["rect"] = rect
    return record


def titled(name, rect, caption, size=34):
    return button(name, rect, [label("Text", STRETCH, caption, size)])


def slider(name, rect, children=()):
    return node(name, rect, image([0.1, 0.1, 0.1, 1], raycast=False) + [{"kind": "Slider"}], children)


def container(name, rect, children=()):
    return node(name, rect, children=children)


# Mine fields ------------------------------------------------------------------------------------

def bless_slot(name, rect):
    return node(name, rect, image() + [{"kind": "Button"}], [
        node("Mask", at(0, 0, 500, 380), children=[
            node("BackGlow", at(0, 0, 500, 380), image(raycast=False)),
            node("Icon", at(-170, 60, 120, 120), image(raycast=False)),
            node("Glow", at(0, 0, 500, 380), image(raycast=False)),
        ]),
        node("Vip", at(200, 160, 90, 50), image([1, 0.8, 0.1, 1], raycast=False),
             [label("Text", STRETCH, "3倍", 26)]),
        node("Image", at(0, 160, 300, 50), image(raycast=False), [label("Text_Name", STRETCH, "", 34)]),
        node("Focus", at(0, 0, 520, 400), image([1, 1, 1, 0.3], raycast=False)),
        slider("Slider_Upgrade", at(40, 105, 380, 30), [
            node("Level", at(-230, 0, 70, 50), image(raycast=False), [
                node("Level_Full", STRETCH, image([1, 0.8, 0.1, 1], raycast=False)),
                label("Text_Level", STRETCH, "1", 30),
            ]),
            label("Text_UpgradeProgress", STRETCH, "", 26),
        ]),
        container("Content", at(0, -60, 500, 260), [
            slider("Slider_Time", at(0, 100, 460, 40), [
                label("Text_FullTime", at(150, 0, 160, 40), "", 24),
                label("Text_CurrentTime", at(-130, 0, 200, 40), "00:00:00", 26),
                label("WorkingTips", at(20, 0, 120, 40), "", 24),
            ]),
            label("Text_TotalYield", at(0, 40, 460, 40), "", 28),
            label("Text_CurrentYield", at(0, -5, 460, 40), "", 28),
            button("BtnStart", at(0, -80, 240, 80), [label("Text_Start", STRETCH, "开矿", 32)]),
            button("BtnPick", at(0, -80, 240, 80), [label("Text_Pick", STRETCH, "收获", 32)]),
        ]),
        container("LockContent", at(0, -60, 500, 260), [
            node("LockIcon", at(0, 70, 80, 80), image(raycast=False)),
            label("Text_UnLockTips", at(0, 0, 460, 40), "观看视频解锁矿场", 28),
            button("BtnUnlock", at(0, -80, 240, 80), [label("Text_Pick1", STRETCH, "解锁", 32)]),
        ]),
    ])


def bless():
    return node("BlessUI", children=[
        node("Dimed", STRETCH, image([0.16, 0.2, 0.16, 1]) + [{"kind": "Button"}]),
        container("Popup", at(0, 0, 1080, 1240), [
            label("Text_Title", at(0, 585, 600, 60), "矿场", 44),
            container("MineField", at(0, 0, 1080, 1240), [
                bless_slot("BlessSlot_3", at(265, 50, 520, 400)),
                container("Content0", at(0, 0, 1080, 1240), [
                    bless_slot("BlessSlot_0", at(-265, 460, 520, 400)),
                    bless_slot("BlessSlot_1", at(265, 460, 520, 400)),
                    bless_slot("BlessSlot_2", at(-265, 50, 520, 400)),
                ]),
                label("Text_Name", at(0, -200, 900, 50), "", 36),
                label("Text_BaseYield", at(0, -250, 900, 44), "", 30),
                label("Text_YieldRateTips", at(0, -300, 1000, 44), "", 30),
                node("Text_FullTime", at(-150, -350, 500, 44), text("", 30),
                     [label("VipTips", at(420, 0, 440, 44), "", 28)]),
                label("Text_BlessCount", at(0, -400, 900, 44), "", 30),
                titled("Button_Vip", at(-340, -520, 300, 100), "3倍祝福"),
                button("Button_Bless", at(0, -520, 300, 100), [
                    label("Text", at(0, 20, 300, 50), "祈福", 34),
                    label("Text_BlessCost", at(0, -25, 300, 40), "", 24),
                ]),
                titled("Button_BlessAD", at(340, -520, 300, 100), "x3祈福"),
            ]),
        ]),
    ])


# Skills -----------------------------------------------------------------------------------------

def skill_cell(name="SkillCell", rect=None):
    return node(name, rect or at(0, 0, 380, 200), image() + [{"kind": "Button"}], [
        node("Icon", at(-120, 10, 120, 120), image(raycast=False)),
        label("Text_Lv", at(-120, -70, 140, 40), "", 28),
        label("Text_Name", at(60, 50, 220, 50), "", 34),
        node("TypeIcon", at(20, -10, 60, 60), image(raycast=False), [label("Text_Type", at(60, 0, 60, 50), "", 28)]),
        container("Energy", at(120, -70, 200, 40), [label("Text_Energy", STRETCH, "", 26)]),
        node("MessageBox", at(0, 130, 360, 60), image([1, 1, 1, 0.9], raycast=False),
             [label("Text", STRETCH, "点击技能查看详情", 26)]),
    ])


def skill():
    return node("SkillUI", children=[
        backdrop(),
        node("Popup", at(0, 0, 900, 1400), image(), [
            button("Button_Close", at(400, 650, 80, 80)),
            label("Text_Title", at(0, 640, 600, 70), "技能", 44),
            label("Text_Tips", at(0, 560, 820, 50), "升级人物获得技能点，最多同时拥有4个技能", 28),
            node("Content", at(0, 0, 820, 1000), [{"kind": "GridLayoutGroup", "settings": {
                                                     "cellSize": [380, 200], "spacing": [40, 60],
                                                     "padding": {"left": 10, "right": 10, "top": 80, "bottom": 0},
                                                     "constraint": "FixedColumnCount", "constraintCount": 2}}]),
            label("SkillPoint", at(-200, -560, 400, 50), "", 30),
            label("SkillCount", at(200, -560, 400, 50), "", 30),
            titled("Button_Reset", at(0, -640, 300, 90), "重置技能"),
        ]),
    ])


def skill_detail():
    switch = load("components/Switch.prefab")
    return node("SkillDetailUI", children=[
        backdrop(),
        node("Popup", at(0, 0, 900, 1300), image(), [
            button("Button_Close", at(400, 600, 80, 80)),
            skill_cell("SkillCell", at(0, 450, 380, 200)),
            label("AttachType", at(-200, 300, 400, 50), "", 30),
            label("AttachIntensity", at(200, 300, 400, 50), "", 30),
            container("Current", at(0, 130, 820, 260), [
                label("Lv0", at(-250, 100, 300, 50), "", 32),
                label("CDAndCost0", at(150, 100, 500, 50), "", 26),
                label("Desc0", at(0, -30, 800, 180), "", 26),
            ]),
            container("Next", at(0, -170, 820, 260), [
                label("Lv1", at(-250, 100, 300, 50), "", 32),
                label("CDAndCost1", at(150, 100, 500, 50), "", 26),
                label("Desc1", at(0, -30, 800, 180), "", 26),
            ]),
            label("SkillPoint", at(-200, -360, 400, 50), "", 30),
            label("SkillCount", at(200, -360, 400, 50), "", 30),
            label("AutoCast", at(-120, -460, 240, 60), "自动释放", 30),
            placed(switch, "Switch", at(120, -460, 160, 64)),
            titled("Button_Upgrade", at(0, -580, 300, 90), "升级"),
        ]),
    ])


# Tasks ------------------------------------------------------------------------------------------

def task():
    return node("TaskUI", children=[
        backdrop(),
        node("Popup", at(0, 0, 900, 1400), image(), [
            button("Button_Close", at(400, 650, 80, 80)),
            label("Text_Title", at(0, 640, 600, 70), "任务", 44),
            container("Tab_Menu", at(0, 540, 820, 90), [
                button("btnWorking", at(-200, 0, 300, 80), [
                    node("Tab_Focus0", at(0, -45, 300, 10), image([1, 1, 1, 1], raycast=False)),
                    label("Text", STRETCH, "进行中", 32),
                ]),
                button("btnCompleted", at(200, 0, 300, 80), [
                    node("Tab_Focus1", at(0, -45, 300, 10), image([1, 1, 1, 1], raycast=False)),
                    label("Text", STRETCH, "已完成", 32),
                ]),
            ]),
            node("ScrollView", at(0, -60, 840, 1160), children=[
                node("Viewport", STRETCH, children=[
                    node("Content", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                     "sizeDelta": [840, 1160]},
                         [{"kind": "VerticalLayoutGroup", "settings": {
                              "spacing": 10, "childAlignment": "UpperCenter",
                              "childForceExpandWidth": False, "childForceExpandHeight": False}}]),
                ]),
            ]),
        ]),
    ])


def task_cell():
    return node("TaskCell", at(0, 0, 820, 130), image(raycast=False), [
        node("Icon", at(-350, 0, 100, 100), image(raycast=False)),
        label("TextMessage", at(-120, 25, 340, 50), "", 30),
        label("TextProgress", at(-120, -30, 340, 44), "", 28),
        container("Get", at(150, 0, 200, 120), [
            node("RewardIcon", at(-50, 10, 80, 80), image(raycast=False)),
            label("TextReward", at(40, -35, 200, 40), "", 24),
        ]),
        titled("Button_Claim", at(330, 0, 140, 80), "领取", 30),
        label("TextCompleted", at(330, 0, 140, 80), "已领取", 30),
    ])


# Bonuses ----------------------------------------------------------------------------------------

def day(i, rect, focus=False):
    children = [
        node(f"Item{i}", at(0, 20, 110, 110), image(raycast=False)),
        label(f"Text_Day{i}", at(0, -70, 220, 40), "", 24),
        node(f"Clear{i}", at(0, 0, 220, 220), image([0, 0, 0, 0.5], raycast=False),
             [label("Text", STRETCH, "已领取", 30)]),
        label("Text", at(0, 90, 220, 40), f"第{i + 1}天", 26),
    ]
    if focus:
        children.append(node("Focus", at(0, 0, 230, 230), image([1, 0.85, 0.2, 0.4], raycast=False), [
            node("MessageBox", at(0, 130, 200, 50), image(raycast=False),
                 [label("Text_Message", STRETCH, "点击领取", 26)]),
        ]))
    return node(f"Day{i}", rect, image() + [{"kind": "Button"}], children)


def daily_bonus():
    cells = [day(i, at(-360 + 240 * (i % 4), 260 - 300 * (i // 4), 220, 240), focus=i == 1) for i in range(6)]
    return node("DailyBonusUI", children=[
        backdrop(),
        node("Popup", at(0, 0, 1000, 1200), image(), [
            button("Button_Close", at(450, 550, 80, 80)),
            label("Text_Title", at(0, 530, 600, 70), "七日签到", 44),
            container("Group_Reward", at(0, 0, 1000, 1000), cells),
            day(6, at(240, -40, 460, 240)),
        ]),
    ])


def offline_bonus():
    rewards = child(child(load("components/LootAlert.prefab"), "Popup"), "Rewards")
    return node("OfflineBonusUI", children=[
        backdrop(),
        node("Popup", at(0, 0, 860, 900), image(), [
            button("Button_Close", at(380, 400, 80, 80)),
            label("Text_Title", at(0, 380, 600, 70), "离线收益", 44),
            label("OfflineTime", at(0, 280, 760, 50), "", 32),
            slider("Slider", at(0, 200, 700, 40), [label("Text", STRETCH, "最多累计12小时", 24)]),
            placed(rewards, "Rewards", at(0, 0, 760, 220)),
            titled("Button_Collect", at(-190, -330, 340, 110), "领取"),
            titled("Button_ADCollect", at(190, -330, 340, 110), "3倍领取"),
        ]),
    ])


def main():
    write(UI / "bless/BlessUI.prefab", bless())
    write(UI / "skill/SkillUI.prefab", skill())
    write(UI / "skill/SkillCell.prefab", skill_cell())
    write(UI / "skill/SkillDetailUI.prefab", skill_detail())
    write(UI / "task/TaskUI.prefab", task())
    write(UI / "task/TaskCell.prefab", task_cell())
    write(UI / "bonus/DailyBonusUI.prefab", daily_bonus())
    write(UI / "bonus/OfflineBonusUI.prefab", offline_bonus())
    manifest = json.loads(MANIFEST.read_text(encoding="utf-8"))
    for module in ("bless", "skill", "task", "bonus"):
        manifest.setdefault("prefabs/ui/" + module, [])
    MANIFEST.write_text(json.dumps(manifest, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
