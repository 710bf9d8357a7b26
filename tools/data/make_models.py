#!/usr/bin/env python3
"""Writes the battle's model templates, the effect stores and the sound table into data/.

One model template per hero and monster of the shipped line-up (their ids come from the design in
make_tables.py): the animation clips with their lengths, the clip lists and the hit time, the
status bar, the hit slot and the attack effect. Beside them the status bar's element icons, the
floating-text template, the effect configuration with its five stores, and the audio table with every clip name the game and the
effects ask for. Run it after changing the design and commit its output:

    python3 tools/data/make_models.py

Python 3 standard library only.
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_tables as design  # noqa: E402
from make_screens import png  # noqa: E402

BUNDLES = design.ROOT / "data/AssetBundles/Android"
MANIFEST = BUNDLES / "Android"

ELEMENTS = range(7)  # physical .. wind
SHIELD_IDS = sorted(set(design.SHIELD_ID_BY_ELEMENT.values()))

# Clips every model carries: name, length in seconds, loops.
CLIPS = [("idle", 1.0, True), ("idle2", 1.2, True), ("run", 0.8, True), ("walk", 1.0, True),
         ("attack", 1.0, False), ("skill0", 1.5, False), ("skill1", 1.5, False), ("die", 1.0, False),
         ("dizzy", 1.0, True), ("damaged", 0.5, False)]

# Sounds: the game's own clips, then those the effects and trails name.
GAME_SOUNDS = {"Click": 0.2, "Swipe": 0.3, "Pop": 0.3, "Close": 0.3, "Cast": 0.6, "Win": 2.5,
               "Lose": 2.5, "Coins": 1.0, "HallLoop": 60.0, "CombatLoop": 48.0}
FX_SOUNDS = {"Hit": 0.3, "HitHeavy": 0.4, "Swing": 0.3, "Freeze": 0.8, "Shield": 0.6, "Bloom": 0.7,
             "Spell": 0.9, "Impact": 0.5}


def vec(x=0.0, y=0.0, z=0.0):
    return {"x": float(x), "y": float(y), "z": float(z)}


def at(x=0.0, y=0.0, z=0.0):
    """A node's local position in a template."""
    return [float(x), float(y), float(z)]


def particle(duration, loop=False, delay=0.0, lifetime=0.5):
    return {"kind": "ParticleSystem", "settings": {
        "duration": duration, "loop": loop, "startDelay": delay, "startLifetime": lifetime}}


def status_bar():
    """The bar template: health and shield sliders, the anger slider and text, five grey and five
    lit stars, four icon slots 40 units above the bar's centre."""
    def image(name, x=0.0, y=0.0, active=True):
        return {"name": name, "active": active, "transform": {"position": at(x, y)},
                "components": [{"kind": "Image"}]}

    return {
        "name": "UIStatus",
        "rect": {"sizeDelta": [160, 24]},
        "components": [{"kind": "UIStatus", "settings": {
            "hpSlider": "Hp", "shieldSlider": "Shield", "skillSlider": "Anger", "txtAnger": "Anger/Text",
            "starGrayList": [f"Stars/Gray{i}" for i in range(5)],
            "starLightList": [f"Stars/Light{i}" for i in range(5)],
            "elementalList": [f"Icons/Slot{i}" for i in range(4)]}}],
        "children": [
            {"name": "Hp", "components": [{"kind": "Slider", "settings": {"minValue": 0, "maxValue": 1, "value": 1}}]},
            {"name": "Shield", "active": False,
             "components": [{"kind": "Slider", "settings": {"minValue": 0, "maxValue": 1, "value": 0}}]},
            {"name": "Anger", "transform": {"position": at(0, -14)},
             "components": [{"kind": "Slider", "settings": {"minValue": 0, "maxValue": 200, "value": 0}}],
             "children": [{"name": "Text", "components": [{"kind": "Text", "settings": {"fontSize": 16}}]}]},
            {"name": "Stars", "transform": {"position": at(0, 16)},
             "children": [image(f"Gray{i}", -40 + 20 * i, active=False) for i in range(5)] +
                         [image(f"Light{i}", -40 + 20 * i, active=False) for i in range(5)]},
            {"name": "Icons", "children": [image(f"Slot{i}", 0, 40, active=False) for i in range(4)]},
        ],
    }


def clip_list(*names, fade=0.25):
    return [{"clip": n, "fade": fade, "speed": 1.0} for n in names]


def model(name, actor, unit, hit_time, attack_fx, bar_y, trail=False):
    """A combatant's model: the actor before the combat model's parts, so each finds the other."""
    return {
        "name": name,
        "components": [
            {"kind": "AnimationPlayer", "settings": {
                "clips": [{"name": n, "length": length, "loop": loop} for n, length, loop in CLIPS]}},
            {"kind": "AnimationStore", "settings": {
                "IdleClipList": clip_list("idle", "idle2"), "WalkClipList": clip_list("walk"),
                "RunClipList": clip_list("run"), "AttackClipList": clip_list("attack"),
                "DieClipList": clip_list("die"), "DizzyClipList": clip_list("dizzy"),
                "DamagedClipList": clip_list("damaged"), "SkillClipList": clip_list("skill0", "skill1")}},
            {"kind": "CombatFxStore", "settings": {"AttackFxId": attack_fx, "BeAttackedFxSlotPoint": "HitSlot"}},
            {"kind": actor, "settings": {"hitNormalizedTime": hit_time, "uiStatusOffset": vec(0, bar_y),
                                         "uiStatusTemplate": status_bar()}},
            {"kind": "Health"},
            {"kind": "Enchanting"},
            {"kind": "AttachMonitor"},
            {"kind": unit},
        ],
        "children": [{"name": "HitSlot", "transform": {"position": at(0, 1.0, 0)}}] +
                    ([{"name": "Weapon", "transform": {"position": at(0.4, 1.0, 0)},
                       "components": [{"kind": "WeaponTrail"}]}] if trail else []),
    }


def hero_models():
    for row in design.hero_table():
        yield row["model"], model(str(row["id"]), "HeroController", "HeroUnit", 0.3, 2, 1.8, trail=True)


def monster_models():
    for mid, (_, element, curve, _, _) in design.MONSTERS.items():
        big = design.CURVES[curve].get("shield", False)
        yield (f"Prefabs/Character/Monsters/{mid}/{mid}",
               model(str(mid), "MonsterController", "MonsterUnit", 0.4 if big else 0.3, 3 if big else 1,
                     2.2 if big else 1.8))


def fx(eid, name, duration, auto=True, audio="", loop=False):
    return {"id": eid, "name": name, "autoDespawn": auto, "audioName": audio,
            "template": {"name": name, "components": [particle(duration, loop)]}}


def fx_config():
    """The battle scene's effect configuration: five stores under one object."""
    names = design.ELEMENT_KEYS
    stores = {
        "fxStore": [fx(1, "hit_light", 0.4, audio="Hit"), fx(2, "hit", 0.5, audio="Hit"),
                    fx(3, "hit_heavy", 0.6, audio="HitHeavy")],
        "buffFxStore": [fx(3, "burning", 1.0), fx(4, "electrification", 1.0), fx(5, "thaw", 0.8),
                        fx(6, "freeze", 1.0, auto=False, audio="Freeze", loop=True),
                        fx(design.FX_BUFF_UP, "buff_up", 0.8), fx(design.FX_DEBUFF, "debuff", 0.8),
                        fx(design.FX_HEAL, "heal", 0.8), fx(design.FX_POISON, "poison", 0.8)],
        "skillFxStore": [fx(1, "blossom", 0.8, audio="Bloom"), fx(2, "super_blossom", 0.8, audio="Bloom"),
                         fx(3, "burning_blossom", 0.8, audio="Bloom")] +
                        [fx(design.SPELL_FX + e, f"spell_{names[e]}", 0.6, audio="Spell") for e in ELEMENTS] +
                        [fx(design.PROJECTILE_FX + e, f"projectile_{names[e]}", 0.4) for e in ELEMENTS] +
                        [fx(design.IMPACT_FX + e, f"impact_{names[e]}", 0.5, audio="Impact") for e in ELEMENTS],
        "shieldFxStore": [fx(s, f"shield_{s}", 1.0, auto=False, audio="Shield", loop=True) for s in SHIELD_IDS],
        "weaponTrailFxStore": [fx(e + 1, f"trail_{names[e]}", 0.3, audio="Swing") for e in ELEMENTS],
    }
    return {
        "name": "FxConfig",
        "components": [{"kind": "FxConfig", "settings": {key: key for key in stores}}],
        "children": [{"name": key, "components": [{"kind": "FxStore", "settings": {"fxList": items}}]}
                     for key, items in stores.items()],
    }


def float_tips():
    """The floating text: one second, fading out, rising 100 canvas units."""
    return {
        "name": "CombatFloatTips",
        "rect": {"sizeDelta": [200, 60]},
        "components": [
            {"kind": "Text", "settings": {"fontSize": 30, "color": [1, 1, 1, 1]}},
            {"kind": "FloatTipsText", "settings": {
                "duration": 1.0, "offset": vec(),
                "curves": [{"alpha": [[0, 1], [1, 0]], "scale": [[0, 1], [1, 1]], "movementX": [[0, 0], [1, 0]],
                            "movementY": [[0, 0], [1, 100]]}]}}],
    }


def audio_config(fx_doc):
    named = {item["audioName"] for store in fx_doc["children"] for item in store["components"][0]["settings"]["fxList"]
             if item["audioName"]}
    missing = named - set(FX_SOUNDS)
    if missing:
        raise SystemExit(f"effects name sounds without a clip: {sorted(missing)}")
    clips = {**GAME_SOUNDS, **FX_SOUNDS}
    return {"name": "AudioConfig", "components": [{"kind": "AudioConfig", "settings": {
        "AudioList": [{"Key": key, "length": length} for key, length in clips.items()]}}]}


# The status bar's element icons, one flat colour each, named as ResConsts::ElementalIconUrls
# names them (physical and freeze have none).
ELEMENT_ICONS = {"water": (60, 130, 230, 255), "fire": (230, 70, 40, 255), "ice": (150, 220, 240, 255),
                 "thunder": (160, 90, 220, 255), "grass": (90, 190, 70, 255), "wind": (110, 220, 180, 255),
                 "surge": (40, 200, 230, 255), "burning": (240, 140, 30, 255)}
ELEMENT_ICON_SIZE = 40


def write_element_icons(written):
    folder = BUNDLES / "sprites/elemental"
    folder.mkdir(parents=True, exist_ok=True)
    for name, colour in ELEMENT_ICONS.items():
        (folder / f"{name}.png").write_bytes(png(ELEMENT_ICON_SIZE, ELEMENT_ICON_SIZE, colour))
    written.add("sprites/elemental")


def write(resource_path, doc, written):
    folder, name = resource_path.rsplit("/", 1)
    target = BUNDLES / folder.lower() / f"{name}.prefab"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps(doc, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    written.add(folder.lower())


def main():
    written = set()
    for path, doc in [*hero_models(), *monster_models()]:
        write(path, doc, written)
    fx_doc = fx_config()
    write("Prefabs/Combat/FxConfig", fx_doc, written)
    write("Prefabs/UI/Components/CombatFloatTips", float_tips(), written)
    write("Prefabs/Common/AudioConfig", audio_config(fx_doc), written)
    write_element_icons(written)
    manifest = json.loads(MANIFEST.read_text(encoding="utf-8"))
    for bundle in sorted(written):
        manifest.setdefault(bundle, [])
    MANIFEST.write_text(json.dumps(manifest, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
