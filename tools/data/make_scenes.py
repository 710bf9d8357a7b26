#!/usr/bin/env python3
"""Writes the battle scene, the main scene and the bloom-seed template into the data folder.

The battle scene holds the combat stage with three seats a side, the effect configuration (the
same stores as the FxConfig template) and the main camera; the main scene holds the hall's camera.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
BUNDLES = ROOT / "data/AssetBundles/Android"
MANIFEST = BUNDLES / "Android"
SCENES = ROOT / "data/Scenes"

SEATS_PER_SIDE = 3
SEAT_SPACING = 2.0
SIDE_DISTANCE = 3.0


def seats(name, x):
    return {"name": name, "children": [
        {"name": f"Seat{i}", "transform": {"position": [x, 0, (i - 1) * SEAT_SPACING]}}
        for i in range(SEATS_PER_SIDE)]}


def camera(position):
    return {"name": "Main Camera", "transform": {"position": position},
            "components": [{"kind": "Camera", "settings": {}}]}


def battle_scene():
    fx_config = json.loads((BUNDLES / "prefabs/combat/FxConfig.prefab").read_text(encoding="utf-8"))
    stage = {"name": "CombatStage", "components": [{"kind": "CombatStage", "settings": {}}],
             "children": [seats("LeftSeats", -SIDE_DISTANCE), seats("RightSeats", SIDE_DISTANCE)]}
    return {"objects": [stage, fx_config, camera([0, 6, -10])]}


def main_scene():
    return {"objects": [camera([0, 10, -10])]}


def seed_core():
    return {"name": "SeedCore", "components": [{"kind": "SeedCore", "settings": {"duration": 6}}]}


# Bundles the loading phases of a battle fetch: the combat effects, and the model, texture and
# animation folders of every monster family in the line-up. Their assets live in the model
# templates, so each is an empty bundle: a folder holding only a hidden marker for git.
EFFECT_BUNDLES = ["prefabs/combat/buff", "prefabs/combat/common", "prefabs/combat/skill/impact",
                  "prefabs/combat/skill/nova", "prefabs/combat/skill/pillarblast", "prefabs/combat/special",
                  "fbx/fx"]


def monster_bundles():
    lineup = json.loads((BUNDLES / "config/combat/CombatMonsterConfig.json").read_text(encoding="utf-8"))
    ids = {m["id"] for team in lineup["monsterSpawnTeams"] for m in team["monsters"]}
    bundles = set()
    for monster_id in ids:
        family = monster_id // 1000 * 1000
        if family in (1000, 2000):
            bundles |= {f"fbx/monsters/{family}", f"textures/monster/{family}"}
        bundles.add(f"animatons/{family + monster_id % 10}")
    return sorted(bundles)


def write_json(path, doc):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(doc, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def main():
    write_json(SCENES / "BattleScene.scene.json", battle_scene())
    write_json(SCENES / "MainScene.scene.json", main_scene())
    write_json(BUNDLES / "prefabs/combat/special/SeedCore.prefab", seed_core())
    manifest = json.loads(MANIFEST.read_text(encoding="utf-8"))
    for bundle in EFFECT_BUNDLES + monster_bundles():
        folder = BUNDLES / bundle
        folder.mkdir(parents=True, exist_ok=True)
        if not any(folder.iterdir()):
            (folder / ".keep").write_text("", encoding="utf-8")
        manifest.setdefault(bundle, [])
    MANIFEST.write_text(json.dumps(manifest, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
