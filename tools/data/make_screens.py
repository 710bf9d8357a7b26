#!/usr/bin/env python3
"""Writes the start and home-hall screen templates into data/.

The story and privacy screens and the start-up error screen (module Login), the home screen with
its wallet bar and bottom bar (module Main), the guide ring, the outline material, and the empty
pages of the feature screens that the hall swipes between and progression opens. Each page holds
only a background and its title. Run it after changing a layout and commit its output:

    python3 tools/data/make_screens.py

Python 3 standard library only.
"""

import json
import struct
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUNDLES = ROOT / "data/AssetBundles/Android"
MANIFEST = BUNDLES / "Android"
UI = BUNDLES / "prefabs/ui"

STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def node(name, rect=None, components=(), children=(), active=True):
    record = {"name": name, "rect": rect or STRETCH}
    if components:
        record["components"] = list(components)
    if children:
        record["children"] = list(children)
    if not active:
        record["active"] = False
    return record


def at(x, y, w, h):
    return {"anchoredPosition": [x, y], "sizeDelta": [w, h]}


def image(color=None, raycast=True, **settings):
    if color:
        settings["color"] = color
    if not raycast:
        settings["raycastTarget"] = False
    return [{"kind": "CanvasRenderer"}, {"kind": "Image", **({"settings": settings} if settings else {})}]


def text(value, size=36):
    return [{"kind": "CanvasRenderer"},
            {"kind": "Text", "settings": {"text": value, "fontSize": size, "raycastTarget": False}}]


def label(name, rect, value, size=36):
    return node(name, rect, text(value, size))


def button(name, rect, children=(), color=None):
    return node(name, rect, image(color) + [{"kind": "Button"}], children)


def backdrop(color=(0, 0, 0, 0.6)):
    return node("Dimed", STRETCH, image(list(color)) + [{"kind": "Button"}])


def story():
    return node("StoryUI", components=[{"kind": "CanvasGroup"}], children=[
        backdrop((0, 0, 0, 1)),
        node("Popup", at(0, 0, 1000, 1600), children=[
            label("Text_Story", at(0, 300, 900, 700), "", 40),
            label("Text_Tips", at(0, -500, 900, 80), "点击屏幕进入游戏", 36),
            button("Button_Login", at(0, -420, 420, 120), [label("Text_Login", at(0, 0, 420, 120), "登录")]),
            node("Privacy", at(0, -600, 800, 80), children=[
                node("CheckPrivacy", at(-340, 0, 70, 70), image() + [{"kind": "Toggle"}]),
                button("Button_Privacy", at(60, 0, 600, 70),
                       [label("Text_Privacy", at(0, 0, 600, 70), "我已阅读并同意《隐私协议》", 30)]),
            ]),
        ]),
    ])


def privacy():
    return node("PrivacyUI", children=[
        backdrop(),
        node("Popup", at(0, 0, 900, 1400), image(), [
            label("Text_Title", at(0, 620, 800, 80), "隐私协议", 44),
            label("Text_Title_1", at(0, 540, 800, 60), "个人信息保护指引", 34),
            node("Scroll View", at(0, 0, 820, 980), children=[
                node("Viewport", STRETCH, children=[
                    node("Content", STRETCH, children=[
                        label("Text_Info", STRETCH,
                              "本游戏为单机游戏，只在本设备上保存存档与设置，不收集个人信息。", 30),
                    ]),
                ]),
            ]),
            button("Button_Ok", at(0, -600, 360, 110), [label("Text_Ok", at(0, 0, 360, 110), "我知道了")]),
        ]),
    ])


def start_error():
    return node("StartErrorUI", components=[{"kind": "CanvasGroup"}], children=[
        node("Dimed", STRETCH, image([0, 0, 0, 0.8])),
        node("Popup", at(0, 0, 900, 700), image(), [
            label("Text_Title", at(0, 250, 800, 80), "游戏数据加载失败", 44),
            label("Text_Info", at(0, 0, 800, 400), "", 30),
            button("Button_NewGame", at(0, -270, 420, 110), [label("Text_NewGame", at(0, 0, 420, 110), "开始新游戏")]),
        ]),
    ])


def stats_group(group, add, txt, icon, x):
    return node(group, at(x, 0, 260, 80), image(), [
        node(icon, at(-100, 0, 70, 70), image(raycast=False)),
        label(txt, at(10, 0, 140, 70), "0", 32),
        button(add, at(110, 0, 60, 60)),
    ])


def main_screen():
    bottom = [("Button_Bless", "Icon_Bless"), ("Button_Inventory", "Icon_Equip"), ("Button_Stage", "Icon_Battle"),
              ("Button_Shop", "Icon_Shop"), ("Button_Forge", "Icon_Forge")]
    return node("MainUI", children=[
        node("Background", STRETCH, image([0.12, 0.14, 0.2, 1], raycast=False)),
        node("Content", STRETCH),
        node("Top", {"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 340]}, children=[
            node("TopContent", STRETCH, children=[
                node("StatsUI", at(-120, 0, 820, 90), children=[
                    stats_group("Stats_Energe", "btnAddPower", "txtPower", "PowerIcon", -270),
                    stats_group("Stats_Gold", "btnAddGold", "txtGold", "GoldIcon", 0),
                    stats_group("Stats_Gem", "btnAddGem", "txtGem", "GemIcon", 270),
                ]),
                button("Button_Settings", at(420, 0, 90, 90)),
                button("Button_Task", at(420, -120, 90, 90)),
                button("Button_Daliy", at(-420, -120, 90, 90)),
            ]),
        ]),
        node("Bottom", {"anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [0, 340]}, image(), [
            button(name, at(-400 + 200 * i, 0, 180, 180), [node(icon, at(0, 0, 120, 120), image(raycast=False))])
            for i, (name, icon) in enumerate(bottom)
        ]),
    ])


def guide():
    return node("Guide", at(0, 0, 160, 160), children=[
        node("Ring", STRETCH, image([1, 0.85, 0.2, 0.9], raycast=False)),
    ])


# The empty pages: class name and module.
PAGES = []


def page(name):
    return node(name, children=[
        node("Background", STRETCH, image([0.2, 0.22, 0.28, 1])),
        label("Text_Title", at(0, 0, 800, 100), name, 48),
    ])


def png(width, height, rgba):
    """A one-colour PNG of that size."""
    row = b"\x00" + bytes(rgba) * width
    raw = zlib.compress(row * height)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", raw) + chunk(b"IEND", b"")


def write(path, record):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(record, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def main():
    write(UI / "login/StoryUI.prefab", story())
    write(UI / "login/PrivacyUI.prefab", privacy())
    write(UI / "login/StartErrorUI.prefab", start_error())
    write(UI / "main/MainUI.prefab", main_screen())
    write(UI / "components/Guide.prefab", guide())
    write(BUNDLES / "mats/ui/SpriteOutline.mat", {"shader": "UI/SpriteOutline", "properties": {"_OutlineWidth": 2}})
    for name, module in PAGES:
        write(UI / module.lower() / (name + ".prefab"), page(name))
    bundles = {"prefabs/ui/main", "mats/ui", "sprites/loading", "fbx/hero"}
    bundles |= {"prefabs/ui/" + module.lower() for _, module in PAGES}
    for empty in ("sprites/loading", "fbx/hero"):
        (BUNDLES / empty).mkdir(parents=True, exist_ok=True)
        (BUNDLES / empty / ".gitkeep").touch()
    manifest = json.loads(MANIFEST.read_text(encoding="utf-8"))
    for bundle in sorted(bundles):
        manifest.setdefault(bundle, [])
    MANIFEST.write_text(json.dumps(manifest, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
