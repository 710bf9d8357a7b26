#!/usr/bin/env python3
"""Writes the icon of every table row that names one into data/: skills, passives, buffs, props,
loot, tasks, mine fields, monsters, the hero, stage units and equipment, each a one-colour sprite
in the bundle of its folder, and lists the new bundles in the bundle manifest. A piece of
equipment names its file alone; the game finds it under Sprites/Equip/Type<type>/<colour>/.
Run it after make_tables.py and commit its output:

    python3 tools/data/make_icons.py

Python 3 standard library only.
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_tables as design  # noqa: E402
from make_models import ELEMENT_ICONS  # noqa: E402
from make_screens import png  # noqa: E402

BUNDLES = design.ROOT / "data/AssetBundles/Android"
MANIFEST = BUNDLES / "Android"
ICON_SIZE = 64
DRAWN_ELSEWHERE = {"tbstage"}  # make_stage_screens.py draws the stage pictures

# Element colours by elemental type (physical, water, fire, ice, thunder, grass, wind).
ELEMENT_COLOURS = [(200, 200, 200, 255)] + [ELEMENT_ICONS[name] for name in
                                            ("water", "fire", "ice", "thunder", "grass", "wind")]
# Quality colours by equipment colour (white, green, blue, purple, gold).
QUALITY_COLOURS = [(220, 220, 220, 255), (90, 190, 90, 255), (70, 130, 230, 255), (160, 90, 220, 255),
                   (240, 190, 40, 255)]
FOLDER_COLOURS = {"buff": (230, 120, 160, 255), "prop": (200, 160, 90, 255), "reward": (240, 200, 80, 255),
                  "task": (120, 180, 220, 255), "mine": (150, 120, 90, 255), "hero": (240, 220, 180, 255),
                  "stage": (110, 160, 110, 255), "passive": (180, 140, 230, 255)}


def icon_path(table, row):
    """The resource path of a row's icon as the game asks for it, or None when it names none."""
    icon = row.get("icon", "")
    if not icon:
        return None
    if table == "tbequip":
        return f"Sprites/Equip/Type{row['type']}/{row['color']}/{icon}"
    return icon


def colour(table, row, path):
    if table == "tbequip":
        return QUALITY_COLOURS[row["color"] % len(QUALITY_COLOURS)]
    if "elemental_type" in row:
        return ELEMENT_COLOURS[row["elemental_type"] % len(ELEMENT_COLOURS)]
    return FOLDER_COLOURS.get(path.split("/")[1].lower(), (200, 200, 200, 255))


def main():
    bundles = set()
    for table_file in sorted(design.TABLE_DIR.glob("*.json")):
        table = table_file.stem
        if table in DRAWN_ELSEWHERE:
            continue
        for row in json.loads(table_file.read_text(encoding="utf-8")):
            path = icon_path(table, row)
            if not path:
                continue
            target = BUNDLES / path.lower()
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(png(ICON_SIZE, ICON_SIZE, colour(table, row, path)))
            bundles.add(path.lower().rsplit("/", 1)[0])
    manifest = json.loads(MANIFEST.read_text(encoding="utf-8"))
    for bundle in sorted(bundles):
        manifest.setdefault(bundle, [])
    MANIFEST.write_text(json.dumps(manifest, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
