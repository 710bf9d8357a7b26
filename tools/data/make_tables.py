#!/usr/bin/env python3
"""Writes the shipped design tables and the monster line-up from the design below.

The JSON files under data/ are the product; this script keeps them consistent with each other
(level curves, forge steps, loot ids, line-up entries). Run it after changing the design and
commit its output:

    python3 tools/data/make_tables.py            # write data/
    python3 tools/data/make_tables.py --report   # also print a rough fight estimate per stage unit
    python3 tools/data/make_tables.py --resources  # also list the sprites, templates and effects named

Python 3 standard library only.
"""

import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TABLE_DIR = ROOT / "data/AssetBundles/Android/config/tables/json"
LINEUP_FILE = ROOT / "data/AssetBundles/Android/config/combat/CombatMonsterConfig.json"

BATTLE_SCENE = "BattleScene"
HERO_LV_MAX = 40
MONSTER_LV_MAX = 50

# Elements, effect-store ids and the prop ids that other tables name.
PHYSICAL, WATER, FIRE, ICE, THUNDER, GRASS, WIND = range(7)
ELEMENT_KEYS = ["physical", "water", "fire", "ice", "thunder", "grass", "wind"]
ELEMENT_NAMES = ["物理", "水", "火", "冰", "雷", "草", "风"]
SPELL_FX, PROJECTILE_FX, IMPACT_FX = 10, 20, 30  # + element: templates of the skill effect store
FX_BUFF_UP, FX_DEBUFF, FX_HEAL, FX_POISON = 11, 12, 13, 14  # templates of the buff effect store
BUFF_FX_OFFSET = {"x": 0.0, "y": 1.2, "z": 0.0}
NORMAL0, NORMAL1, SKILL0, SKILL1, NOCD = 0, 1, 2, 3, 8
WEAK, STRONG, SUPER = 1, 2, 4

ABYSS_TICKET = 99
FORGE_STONES = [1, 2, 3, 4, 5]  # by quality colour
REFINE_RUNES = {2: 11, 3: 12, 4: 13}
ORES = [21, 22, 23, 24]  # yields of mine fields 0..3
STATS_LOOT = 888

ATTR_MULTIPLY = {  # the game's affix multipliers; derived equipment fields are written from them
    "critical_rate": 1.0, "critical_damage_rate": 2.0, "hp_percent": 1.5, "attack_percent": 1.5,
    "defense_percent": 1.87, "physical_bonus": 1.87, "water_bonus": 1.5, "fire_bonus": 1.5,
    "ice_bonus": 1.5, "thunder_bonus": 1.5, "grass_bonus": 1.5, "wind_bonus": 1.5,
    "elemental_mastery": 600.0, "counter": 1.0, "dodge": 1.0, "suck": 1.0,
}


def r4(value):
    """Rounds a design float to four decimals so the files hold short numbers."""
    return round(float(value), 4)


def vec(x=0.0, y=0.0, z=0.0):
    return {"x": float(x), "y": float(y), "z": float(z)}


def pairs(items):
    return [{"type": t, "value": v} for t, v in items]


# ---------------------------------------------------------------------------------------------
# Hero

def hero_table():
    return [{
        "id": 1, "name": "曜辰", "career": 1, "elemental_type": FIRE, "skillId": 1,
        "model": "Prefabs/Character/Hero/1/1", "icon": "Sprites/Hero/hero_1.png", "grow_factor": 1.0,
        "desc": "天渊脚下长大的少年剑士，掌心燃着不灭的焰火，立誓登上天渊之巅。",
    }]


def hero_exp(lv):
    return 0 if lv == 1 else 100 * (lv - 1) + 12 * (lv - 1) ** 2


def hero_level(lv):
    k = lv - 1
    frequency = r4(1.0 + 0.01 * (k // 5))
    return {
        "id": 1, "lv": lv, "lv_factor": 20 + 5 * k, "hp": 1200 + 160 * k, "shield": 200 + 30 * k,
        "shield_factor": 0.0, "attack": 120 + 15 * k, "count_per_attack": 1,
        "attack_frequency": frequency, "attack_interval": r4(1.0 / frequency),
        "defense": 60 + 5 * k, "dodge": 0.03, "counter": r4(0.03 + 0.001 * k),
        "critical_rate": r4(0.05 + 0.0025 * k), "critical_damage_rate": r4(0.5 + 0.01 * k),
        "suck": 0.0, "postwar_healing": 0, "max_star": 3 + k // 10, "exp": hero_exp(lv),
        "combat_delay": 0.5, "physical_resistance": 0.05, "water_resistance": 0.0,
        "fire_resistance": 0.0, "ice_resistance": 0.0, "thunder_resistance": 0.0,
        "grass_resistance": 0.0,
    }


def hero_level_table():
    return [hero_level(lv) for lv in range(1, HERO_LV_MAX + 1)]


# ---------------------------------------------------------------------------------------------
# Monsters: level curves shared by several monsters, then the monsters themselves

CURVES = {
    # id: name, hp, attack, defense (value at level 1, gain per level), and the curve's traits.
    # Gains follow the hero's own, so a fight at equal levels stays about as hard at any level;
    # later stages are harder by their line-ups and the levels above the player's.
    1000: dict(name="普通", hp=(320, 45), atk=(32, 4.2), dfn=(45, 3.8), lvf=(10, 1.5), freq=0.8,
               skill=9.0),
    1100: dict(name="精英", hp=(560, 80), atk=(40, 5.3), dfn=(55, 4.6), lvf=(12, 2), freq=0.8,
               skill=7.0, res={"physical": 0.15}),
    1200: dict(name="护盾卫士", hp=(420, 60), atk=(30, 4), dfn=(60, 4.5), lvf=(10, 1.5), freq=0.7,
               skill=8.0, shield=(300, 45, 2.0)),
    1300: dict(name="术士", hp=(300, 40), atk=(45, 6), dfn=(40, 3), lvf=(14, 2.5), freq=0.7,
               skill=6.0, res={"physical": -0.1, "water": 0.15, "fire": 0.15, "ice": 0.15,
                               "thunder": 0.15, "grass": 0.15}),
    2000: dict(name="首领", hp=(1200, 180), atk=(44, 6), dfn=(70, 5.5), lvf=(16, 2.5), freq=0.8,
               skill=6.0, shield=(400, 60, 4.0), stars=5,
               res={"physical": 0.1, "water": 0.1, "fire": 0.1, "ice": 0.1, "thunder": 0.1,
                    "grass": 0.1}),
}


def monster_level(curve_id, lv):
    c = CURVES[curve_id]
    k = lv - 1
    shield = c.get("shield")
    res = c.get("res", {})

    def grow(pair):
        return int(pair[0] + pair[1] * k)

    row = {
        "id": curve_id, "lv": lv, "lv_factor": grow(c["lvf"]), "hp": grow(c["hp"]),
        "shield_valid": 1 if shield else 0, "shield_attach_unit": shield[2] if shield else 0.0,
        "shield": grow(shield) if shield else 0, "shield_factor": 0.0,
        "skill_use_interval": c["skill"], "attack": grow(c["atk"]), "count_per_attack": 1,
        "attack_frequency": c["freq"], "attack_interval": r4(1.0 / c["freq"]),
        "defense": grow(c["dfn"]),
        "dodge": 0.02, "counter": 0.0, "critical_rate": 0.05, "critical_damage_rate": 0.5,
        "suck": 0.0, "postwar_healing": 0, "max_star": c.get("stars", 3), "exp": 10 + 5 * k,
        "star_debuff_dizzy_duration": 1.5, "combat_delay": 0.8,
    }
    for key in ELEMENT_KEYS[:6]:
        row[key + "_resistance"] = res.get(key, 0.0)
    return row


def monster_level_table():
    return [monster_level(curve, lv) for curve in CURVES for lv in range(1, MONSTER_LV_MAX + 1)]


# id: name, element, curve, shield id (by element), skills [(skill id, level)], description
MONSTERS = {
    1001: ("溪沫灵", WATER, 1000, [(101, 1)], "溪水里凝成的小精灵，喜欢向路人吐水泡。"),
    1002: ("焰尾狐", FIRE, 1000, [(102, 1)], "尾巴燃着火苗的狐狸，跑过的草地会留下焦痕。"),
    1003: ("霜牙狼", ICE, 1100, [(103, 2)], "冰原上成群出没的狼，獠牙带着刺骨寒气。"),
    1004: ("雷羽雀", THUNDER, 1300, [(104, 1)], "羽毛间噼啪作响的小鸟，能引来细小的落雷。"),
    1005: ("藤甲树精", GRASS, 1200, [(105, 1)], "披着藤蔓铠甲的树精，草之护盾让它格外难缠。"),
    1006: ("旋风隼", WIND, 1000, [(106, 1)], "御风而行的猛禽，俯冲时卷起阵阵旋风。"),
    1007: ("石甲蟹", PHYSICAL, 1100, [(107, 1)], "背壳坚如岩石的巨蟹，挨上一记撞击会头晕眼花。"),
    1011: ("赤沫灵", FIRE, 1000, [(102, 1)], "被地火烘烤过的沫灵，脾气比它的水系同族火爆得多。"),
    1012: ("潮汐卫士", WATER, 1200, [(101, 2), (108, 1)], "守护水脉的卫士，水之护盾能替同伴疗伤。"),
    1013: ("冰晶卫士", ICE, 1200, [(103, 2)], "冰晶铸成的卫士，寒冰护盾遇火则融。"),
    1014: ("雷鸣术士", THUNDER, 1300, [(104, 2), (109, 1)], "高地上修习雷法的术士，雷暴能同时劈中数人。"),
    1015: ("毒藤妖", GRASS, 1300, [(105, 2)], "缠绕古树而生的妖藤，藤刺带毒。"),
    1016: ("风刃螳螂", WIND, 1100, [(106, 2)], "双臂如刃的巨螳螂，挥舞间风刃四溅。"),
    2001: ("岩心傀儡", PHYSICAL, 2000, [(111, 1)], "古道尽头的石像苏醒而成，守着早已无人记得的关隘。"),
    2002: ("熔岩巨像", FIRE, 2000, [(112, 1), (102, 2)], "峡谷深处的熔岩凝成人形，所到之处烈焰翻滚。"),
    2003: ("寒渊龙蜥", ICE, 2000, [(113, 2), (103, 3)], "冰原之下沉睡的龙蜥，吐息能冻住一切动作。"),
    2004: ("雷霆鹰王", THUNDER, 2000, [(114, 2), (104, 3)], "高地上空盘旋的鹰王，振翅便是万道雷霆。"),
    2005: ("古木之心", GRASS, 2000, [(115, 3), (105, 3)], "秘境中最古老的树心，能让枯萎的同伴重获生机。"),
    2006: ("深潮海妖", WATER, 2000, [(116, 3), (101, 3)], "天渊水层的主人，怒涛之下无人站得稳。"),
    2007: ("风暴之主", WIND, 2000, [(117, 3), (106, 3)], "盘踞天渊高处的风暴化身，愈战愈狂。"),
}

SHIELD_ID_BY_ELEMENT = {PHYSICAL: 7, WATER: 1, FIRE: 2, ICE: 3, THUNDER: 4, GRASS: 5, WIND: 6}


def monster_table():
    rows = []
    for mid, (name, element, curve, skills, desc) in MONSTERS.items():
        rows.append({
            "id": mid, "level_id": curve, "name": name, "career": 1 if mid < 2000 else 2,
            "elemental_type": element, "shield_id": SHIELD_ID_BY_ELEMENT[element] if
            CURVES[curve].get("shield") else 0, "skill_ids": pairs(skills), "model": "",
            "icon": f"Sprites/Monster/monster_{mid}.png", "grow_factor": 1.0, "desc": desc,
        })
    return rows


# ---------------------------------------------------------------------------------------------
# Skills. Types: 1 the hero's skills (learned with points), 2 abyss skill runes, 3 monster skills.
# Each entry: name, type, colour, element, attach type, intensity, animation, spell / projectile
# timing, projectile mode, level values, need level, lv max, icon, description. Level values are
# (power at 1, power gain per level, targets, cd at 1, cd change per level, cost, buffs, passives).

SKILLS = {
    1: dict(name="雷鸣斩", type=1, color=1, element=THUNDER, attach=SKILL0, intensity=STRONG, anim=0,
            spell=0.4, projectile=0.2, ptype=0, slot=1, need=1, lv_max=10,
            levels=(1.6, 0.1, 1, 6.0, -0.1, 50, [], []),
            desc="挥出缠绕雷光的一剑，对{impact_count}个敌人造成{power_rate}攻击力的雷元素伤害。"),
    2: dict(name="潮涌冲击", type=1, color=1, element=WATER, attach=SKILL1, intensity=WEAK, anim=1,
            spell=0.5, projectile=0.4, ptype=1, slot=0, need=1, lv_max=10,
            levels=(1.0, 0.06, 3, 8.0, -0.1, 50, [], []),
            desc="召来一道潮涌冲向前方，对{impact_count}个敌人造成{power_rate}攻击力的水元素伤害。"),
    3: dict(name="霜华", type=1, color=2, element=ICE, attach=SKILL0, intensity=STRONG, anim=1,
            spell=0.5, projectile=0.3, ptype=1, slot=1, need=3, lv_max=10,
            levels=(1.3, 0.08, 2, 7.0, -0.1, 60, [], []),
            desc="凝霜成花，对{impact_count}个敌人造成{power_rate}攻击力的冰元素伤害。"),
    4: dict(name="藤缚", type=1, color=2, element=GRASS, attach=SKILL1, intensity=STRONG, anim=0,
            spell=0.4, projectile=0.3, ptype=0, slot=1, need=5, lv_max=10,
            levels=(0.9, 0.06, 3, 9.0, -0.15, 60, [21], []),
            desc="唤出毒藤缠住敌人，对{impact_count}个敌人造成{power_rate}攻击力的草元素伤害，并使其持续中毒。"),
    5: dict(name="疾风回旋", type=1, color=2, element=WIND, attach=SKILL0, intensity=STRONG, anim=1,
            spell=0.4, projectile=0.4, ptype=0, slot=0, need=8, lv_max=10,
            levels=(1.1, 0.07, 3, 8.0, -0.1, 60, [33], []),
            desc="卷起回旋的疾风，对{impact_count}个敌人造成{power_rate}攻击力的风元素伤害，扰乱其余敌人的身法。"),
    6: dict(name="烈阳灼刃", type=1, color=3, element=FIRE, attach=SKILL0, intensity=SUPER, anim=0,
            spell=0.6, projectile=0.2, ptype=0, slot=1, need=12, lv_max=10,
            levels=(2.4, 0.15, 1, 10.0, -0.2, 100, [], [1]),
            desc="以烈阳之力灼烧刀刃，对{impact_count}个敌人造成{power_rate}攻击力的火元素伤害。"),
    7: dict(name="守心诀", type=1, color=3, element=PHYSICAL, attach=SKILL1, intensity=WEAK, anim=1,
            spell=0.3, projectile=0.0, ptype=0, slot=0, need=15, lv_max=10,
            levels=(0.8, 0.05, 1, 12.0, -0.3, 50, [11], [2]),
            desc="静心守意，对{impact_count}个敌人造成{power_rate}攻击力的伤害，随后持续回复生命。"),
    8: dict(name="破军", type=1, color=4, element=PHYSICAL, attach=SKILL0, intensity=WEAK, anim=0,
            spell=0.6, projectile=0.3, ptype=0, slot=1, need=20, lv_max=10,
            levels=(1.8, 0.12, 3, 12.0, -0.2, 100, [31], []),
            desc="横扫千军的一击，对{impact_count}个敌人造成{power_rate}攻击力的伤害，并削弱其物理抗性。"),
    11: dict(name="渊火", type=2, color=2, element=FIRE, attach=SKILL0, intensity=STRONG, anim=0,
             spell=0.4, projectile=0.3, ptype=1, slot=1, need=1, lv_max=5,
             levels=(1.4, 0.15, 2, 7.0, -0.3, 50, [], []),
             desc="天渊深处的火种，对{impact_count}个敌人造成{power_rate}攻击力的火元素伤害。"),
    12: dict(name="渊冰", type=2, color=2, element=ICE, attach=SKILL1, intensity=STRONG, anim=1,
             spell=0.4, projectile=0.3, ptype=1, slot=1, need=1, lv_max=5,
             levels=(1.2, 0.12, 3, 8.0, -0.3, 50, [], []),
             desc="天渊深处的寒冰，对{impact_count}个敌人造成{power_rate}攻击力的冰元素伤害。"),
    13: dict(name="渊雷", type=2, color=3, element=THUNDER, attach=SKILL0, intensity=SUPER, anim=0,
             spell=0.5, projectile=0.2, ptype=0, slot=1, need=1, lv_max=5,
             levels=(1.8, 0.18, 1, 8.0, -0.3, 60, [12], []),
             desc="天渊深处的惊雷，对{impact_count}个敌人造成{power_rate}攻击力的雷元素伤害。"),
    14: dict(name="渊风", type=2, color=3, element=WIND, attach=SKILL1, intensity=STRONG, anim=1,
             spell=0.4, projectile=0.4, ptype=0, slot=0, need=1, lv_max=5,
             levels=(1.0, 0.1, 3, 7.0, -0.3, 50, [], []),
             desc="天渊深处的罡风，对{impact_count}个敌人造成{power_rate}攻击力的风元素伤害。"),
    15: dict(name="渊藤", type=2, color=2, element=GRASS, attach=SKILL1, intensity=STRONG, anim=0,
             spell=0.4, projectile=0.3, ptype=1, slot=1, need=1, lv_max=5,
             levels=(1.1, 0.1, 3, 8.0, -0.3, 50, [21], []),
             desc="天渊深处的古藤，对{impact_count}个敌人造成{power_rate}攻击力的草元素伤害，并使其持续中毒。"),
    101: dict(name="水弹", type=3, color=0, element=WATER, attach=SKILL0, intensity=WEAK, anim=-1,
              spell=0.3, projectile=0.3, ptype=1, slot=0, need=1, lv_max=3,
              levels=(1.2, 0.1, 1, 6.0, 0.0, 50, [], []), desc="吐出一枚水弹。"),
    102: dict(name="火吐息", type=3, color=0, element=FIRE, attach=SKILL0, intensity=WEAK, anim=-1,
              spell=0.3, projectile=0.3, ptype=1, slot=0, need=1, lv_max=3,
              levels=(1.2, 0.1, 1, 6.0, 0.0, 50, [], []), desc="喷出一口灼热的火焰。"),
    103: dict(name="霜噬", type=3, color=0, element=ICE, attach=SKILL0, intensity=STRONG, anim=-1,
              spell=0.3, projectile=0.0, ptype=0, slot=1, need=1, lv_max=3,
              levels=(1.3, 0.1, 1, 6.0, 0.0, 50, [], []), desc="带着寒气的撕咬。"),
    104: dict(name="落雷", type=3, color=0, element=THUNDER, attach=SKILL0, intensity=WEAK, anim=-1,
              spell=0.4, projectile=0.2, ptype=0, slot=1, need=1, lv_max=3,
              levels=(1.3, 0.1, 1, 6.0, 0.0, 50, [], []), desc="引来一道落雷。"),
    105: dict(name="荆棘鞭", type=3, color=0, element=GRASS, attach=SKILL0, intensity=WEAK, anim=-1,
              spell=0.3, projectile=0.2, ptype=0, slot=1, need=1, lv_max=3,
              levels=(1.2, 0.1, 1, 6.0, 0.0, 50, [22], []), desc="挥出带刺的藤鞭，使目标中毒。"),
    106: dict(name="裂风", type=3, color=0, element=WIND, attach=SKILL0, intensity=WEAK, anim=-1,
              spell=0.3, projectile=0.3, ptype=1, slot=0, need=1, lv_max=3,
              levels=(1.2, 0.1, 1, 6.0, 0.0, 50, [], []), desc="掀起一道割裂的风刃。"),
    107: dict(name="碎壳撞击", type=3, color=0, element=PHYSICAL, attach=SKILL0, intensity=WEAK,
              anim=-1, spell=0.4, projectile=0.0, ptype=0, slot=1, need=1, lv_max=3,
              levels=(1.4, 0.1, 1, 7.0, 0.0, 50, [32], []), desc="以硬壳猛撞，震慑目标使其攻击降低。"),
    108: dict(name="潮汐护佑", type=3, color=0, element=WATER, attach=SKILL1, intensity=WEAK, anim=-1,
              spell=0.3, projectile=0.0, ptype=0, slot=1, need=1, lv_max=3,
              levels=(0.6, 0.05, 1, 10.0, 0.0, 50, [42], []), desc="以潮汐之力为同伴疗伤。"),
    109: dict(name="雷暴", type=3, color=0, element=THUNDER, attach=SKILL1, intensity=STRONG, anim=-1,
              spell=0.5, projectile=0.3, ptype=0, slot=1, need=1, lv_max=3,
              levels=(1.0, 0.1, 3, 9.0, 0.0, 50, [], []), desc="召唤雷暴，劈中多个目标。"),
    111: dict(name="地裂重击", type=3, color=1, element=PHYSICAL, attach=SKILL0, intensity=WEAK, anim=0,
              spell=0.6, projectile=0.0, ptype=0, slot=1, need=1, lv_max=3,
              levels=(1.5, 0.1, 1, 8.0, 0.0, 50, [], []), desc="以巨拳击裂大地。"),
    112: dict(name="熔岩喷发", type=3, color=1, element=FIRE, attach=SKILL0, intensity=STRONG, anim=0,
              spell=0.6, projectile=0.4, ptype=0, slot=1, need=1, lv_max=3,
              levels=(1.4, 0.1, 3, 9.0, 0.0, 50, [44], []), desc="熔岩喷涌而出，灼烧所有敌人。"),
    113: dict(name="极寒吐息", type=3, color=1, element=ICE, attach=SKILL0, intensity=STRONG, anim=0,
              spell=0.6, projectile=0.4, ptype=0, slot=1, need=1, lv_max=3,
              levels=(1.4, 0.1, 3, 9.0, 0.0, 50, [43], []), desc="极寒的吐息，使敌人动作迟缓。"),
    114: dict(name="万雷天牢", type=3, color=1, element=THUNDER, attach=SKILL1, intensity=SUPER, anim=0,
              spell=0.7, projectile=0.3, ptype=0, slot=1, need=1, lv_max=3,
              levels=(1.6, 0.1, 3, 10.0, 0.0, 50, [], []), desc="降下万道雷霆。"),
    115: dict(name="生命回响", type=3, color=1, element=GRASS, attach=SKILL1, intensity=WEAK, anim=0,
              spell=0.6, projectile=0.0, ptype=0, slot=1, need=1, lv_max=3,
              levels=(0.8, 0.1, 1, 10.0, 0.0, 50, [42], []), desc="古木的回响，让所有同伴回复生命。"),
    116: dict(name="怒涛", type=3, color=1, element=WATER, attach=SKILL0, intensity=SUPER, anim=0,
              spell=0.6, projectile=0.4, ptype=0, slot=1, need=1, lv_max=3,
              levels=(1.6, 0.1, 3, 9.0, 0.0, 50, [], []), desc="掀起滔天怒涛。"),
    117: dict(name="风暴之眼", type=3, color=1, element=WIND, attach=SKILL0, intensity=STRONG, anim=0,
              spell=0.6, projectile=0.4, ptype=0, slot=1, need=1, lv_max=3,
              levels=(1.5, 0.1, 3, 9.0, 0.0, 50, [41], []), desc="化身风暴之眼，自身愈发狂暴。"),
}


def skill_table():
    rows = []
    for sid, s in SKILLS.items():
        e = s["element"]
        rows.append({
            "id": sid, "name": s["name"], "lv_max": s["lv_max"], "need_lv": s["need"],
            "type": s["type"], "color": s["color"], "attach_type": s["attach"],
            "elemental_type": e, "attach_intensity": s["intensity"],
            "spell_animate_index": s["anim"], "spell_fx_id": SPELL_FX + e,
            "spell_cost_time": s["spell"],
            "projectile_fx_id": PROJECTILE_FX + e if s["projectile"] > 0 else 0,
            "projectile_cost_time": s["projectile"], "projectile_type": s["ptype"],
            "projectile_slot_type": s["slot"], "projectile_slot_offset": vec(0, 1.0, 0.5),
            "impact_fx_id": IMPACT_FX + e, "icon": f"Sprites/Skill/skill_{sid}.png",
            "desc": s["desc"],
        })
    return rows


def skill_level(sid, lv):
    power, gain, targets, cd, cd_step, cost, buffs, passives = SKILLS[sid]["levels"]
    return {
        "id": sid, "lv": lv, "power_rate": r4(power + gain * (lv - 1)), "impact_count": targets,
        "cd": r4(cd + cd_step * (lv - 1)), "cost": cost, "buff_ids": list(buffs),
        "passive_ids": list(passives), "desc": f"{SKILLS[sid]['name']} {lv}级",
    }


def skill_level_table():
    return [skill_level(sid, lv) for sid, s in SKILLS.items() for lv in range(1, s["lv_max"] + 1)]


# ---------------------------------------------------------------------------------------------
# Buffs. Effect types: 0 buff, 1 debuff, 2 heal over time, 3 damage over time. Targets are
# side-absolute: 1x the hero side, 2x the monster side; 11 / 21 are the caster's own side
# self set (for a hero caster 11 is the hero, 21 its targets; for a monster caster 21 is itself
# and 11 its targets).

def effect(eid, kind, target, attrs, params, interval=0.0, fx=FX_BUFF_UP, desc=""):
    return {
        "id": eid, "type": kind, "target": target, "impact_count": 1, "buff_types": attrs,
        "buff_params": [float(p) for p in params], "interval": float(interval), "impact_fx_id": fx,
        "fx_offset": BUFF_FX_OFFSET, "desc": desc,
    }


# id: name, category, type, duration, count limit, effects by level, description, icon
def buff_rows():
    rows = []

    def add(bid, lv, name, category, affects, duration, desc, count_limit=0):
        rows.append({
            "id": bid, "lv": lv, "name": name, "category": category, "type": affects[0]["type"],
            "trigger": 0, "buff_affects": affects, "duration": float(duration),
            "count_limit": count_limit, "desc": desc, "icon": f"Sprites/Buff/buff_{bid}.png",
        })

    # Offered by the pre-battle pick (category 0), three levels each, for one fight's length.
    for lv in (1, 2, 3):
        add(1, lv, "战意", 0, [effect(100 + lv, 0, 11, [18], [0.1 * lv], desc="攻击提升")], 60,
            f"战斗开始时攻击提高{10 * lv}%，持续60秒。")
        add(2, lv, "迅捷", 0, [effect(110 + lv, 0, 11, [3], [0.1 * lv], desc="攻速提升")], 60,
            f"战斗开始时攻击速度提高{10 * lv}%，持续60秒。")
        add(3, lv, "锐眼", 0, [effect(120 + lv, 0, 11, [6, 7], [0.05 * lv, 0.1 * lv],
                                      desc="暴击提升")], 60,
            f"战斗开始时暴击率提高{5 * lv}%、暴击伤害提高{10 * lv}%，持续60秒。")
        add(4, lv, "元素亲和", 0, [effect(130 + lv, 0, 11, [15, 16], [40 * lv, 0.05 * lv],
                                        desc="精通提升")], 60,
            f"战斗开始时元素精通提高{40 * lv}点，反应伤害提高{5 * lv}%，持续60秒。")
        add(5, lv, "回春", 0, [effect(140 + lv, 2, 11, [0], [30 * lv], 2.0, FX_HEAL, "持续回复")],
            30, f"战斗开始后每2秒回复{30 * lv}点生命，持续30秒。")
    # Applied by skills and reactions (category 1), always at level 1.
    add(11, 1, "愈合", 1, [effect(201, 2, 11, [17], [0.03], 1.0, FX_HEAL, "按生命上限回复")], 5,
        "每秒回复3%生命上限，持续5秒。")
    add(12, 1, "凝神", 1, [effect(202, 0, 11, [7], [0.3])], 8, "暴击伤害提高30%，持续8秒。")
    add(21, 1, "藤毒", 1, [effect(211, 3, 21, [0], [30], 1.0, FX_POISON, "持续中毒")], 6,
        "目标每秒受到30点毒素伤害，持续6秒。")
    add(22, 1, "荆毒", 1, [effect(212, 3, 11, [0], [20], 1.0, FX_POISON, "持续中毒")], 5,
        "被藤刺扎中的目标每秒受到20点毒素伤害，持续5秒。")
    add(31, 1, "碎甲", 1, [effect(221, 1, 20, [30], [0.2], fx=FX_DEBUFF, desc="物理抗性降低")], 6,
        "所有敌人的物理抗性降低20%，持续6秒。")
    add(32, 1, "震慑", 1, [effect(222, 1, 11, [1], [30], fx=FX_DEBUFF, desc="攻击降低")], 5,
        "被震慑的目标攻击降低30点，持续5秒。")
    add(33, 1, "乱流", 1, [effect(223, 1, 22, [4, 30], [0.05, 0.05], fx=FX_DEBUFF,
                                  desc="闪避与物理抗性降低")], 6,
        "其余敌人的闪避与物理抗性各降低5%，持续6秒。")
    add(41, 1, "狂怒", 1, [effect(231, 0, 21, [18, 3], [0.2, 0.1])], 6,
        "施放者攻击提高20%、攻击速度提高10%，持续6秒。")
    add(42, 1, "生命回响", 1, [effect(232, 2, 20, [0], [60], 1.0, FX_HEAL, "群体回复")], 5,
        "所有怪物每秒回复60点生命，持续5秒。")
    add(43, 1, "寒霜侵蚀", 1, [effect(233, 1, 11, [3], [0.2], fx=FX_DEBUFF, desc="攻速降低")], 5,
        "被冻伤的目标攻击速度降低20%，持续5秒。")
    add(44, 1, "熔火灼烧", 1, [effect(234, 3, 10, [0], [25], 1.0, FX_POISON, "持续灼烧")], 5,
        "所有英雄每秒受到25点灼烧伤害，持续5秒。")
    # Left by the superconductivity reaction on the monster side.
    add(50, 1, "超导", 1, [effect(250, 1, 20, [30], [0.4], fx=FX_DEBUFF, desc="物理抗性大幅降低")], 12,
        "超导反应使所有敌人的物理抗性降低40%，持续12秒。")
    return rows


def buff_affect_table(buffs):
    """Every effect that a buff nests, once, as the library of effects."""
    seen = {}
    for row in buffs:
        for affect in row["buff_affects"]:
            seen.setdefault(affect["id"], affect)
    return [seen[k] for k in sorted(seen)]


# ---------------------------------------------------------------------------------------------
# Passive skills. Each: name, type (2: offered as an abyss rune), unique, colour, lv max,
# equipment roll chance, class, affect type, amplify type, attribute, duration, stacks, own
# timers, health test (is_ge, would_upgrade), reactions, elements, shield (id, element, units),
# value at level 1 and per level, parameter per level, description.

PASSIVES = {
    1: dict(name="炽心", type=1, unique=1, color=3, lv_max=10, gen=0.0, cls="PassiveBase",
            attr=18, duration=8.0, stacks=1, value=(0.1, 0.01),
            desc="烈阳灼刃命中后攻击提高{value}，持续8秒。"),
    2: dict(name="守心护盾", type=1, unique=1, color=3, lv_max=10, gen=0.0, cls="ShieldAmplify",
            attr=28, duration=10.0, stacks=1, shield=(2, FIRE, 2.0), value=(0.2, 0.05),
            desc="守心诀命中后获得{shield_attach_unit}层火元素护盾，护盾强效提高{value}。"),
    3: dict(name="锋锐", type=2, unique=1, color=2, lv_max=5, gen=0.08, cls="AttackDamageAmplify",
            amplify=1, attr=100, duration=0.0, stacks=1, value=(0.05, 0.03),
            desc="普通攻击伤害提高{value}。"),
    4: dict(name="水火烙印", type=2, unique=1, color=3, lv_max=5, gen=0.06,
            cls="StampDamageAmplify", amplify=1, attr=101, duration=0.0, stacks=1,
            elements=[WATER, ICE], value=(0.1, 0.04),
            desc="当前目标身上附着水或冰元素时，造成的伤害提高{value}。"),
    5: dict(name="越战越勇", type=2, unique=0, color=2, lv_max=5, gen=0.08,
            cls="AttackWhenDamagedAmplify", attr=6, duration=0.0, stacks=5, value=(0.02, 0.01),
            desc="每次造成伤害暴击率提高{value}，最多叠加5层；普通攻击暴击后效果消失。"),
    6: dict(name="嗜血", type=2, unique=1, color=2, lv_max=5, gen=0.06, cls="DefeatAmplify",
            attr=0, duration=1.0, stacks=1, value=(80, 40), desc="每击败一个敌人回复{value}点生命。"),
    7: dict(name="乘胜追击", type=1, unique=0, color=3, lv_max=5, gen=0.05, cls="DefeatAmplify",
            attr=18, duration=10.0, stacks=3, solo=1, value=(0.05, 0.02),
            desc="每击败一个敌人攻击提高{value}，持续10秒，最多叠加3层。"),
    8: dict(name="背水一战", type=2, unique=1, color=3, lv_max=5, gen=0.06,
            cls="HealthSatisfyAmplify", attr=7, duration=0.0, stacks=1, is_ge=0,
            value=(0.2, 0.1), param=(0.4, 0.0),
            desc="生命低于{param}时，暴击伤害提高{value}。"),
    9: dict(name="从容", type=1, unique=1, color=2, lv_max=5, gen=0.05, cls="HealthSatisfyAmplify",
            attr=15, duration=0.0, stacks=1, is_ge=1, upgrade=1, value=(30, 15), param=(0.8, 0.0),
            desc="生命不低于{param}时，元素精通提高{value}点。"),
    10: dict(name="冰火盛宴", type=2, unique=1, color=3, lv_max=5, gen=0.05, cls="ReactionAmplify",
             attr=18, duration=12.0, stacks=1, reactions=[1, 2], value=(0.08, 0.03),
             desc="触发蒸发或融化后攻击提高{value}，持续12秒。"),
    11: dict(name="雷火交织", type=2, unique=1, color=3, lv_max=5, gen=0.04, cls="ReactionAmplify",
             attr=15, duration=10.0, stacks=1, reactions=[3, 4, 5], value=(30, 15),
             desc="触发感电、超载或超导后元素精通提高{value}点，持续10秒。"),
    12: dict(name="花开满园", type=2, unique=1, color=4, lv_max=5, gen=0.03, cls="ReactionAmplify",
             attr=16, duration=10.0, stacks=1, reactions=[6, 7, 8, 9, 10, 11, 12, 13, 14],
             value=(0.1, 0.05),
             desc="触发燃烧、冻结、扩散、绽放或激化类反应后反应伤害提高{value}，持续10秒。"),
    13: dict(name="天渊壁垒", type=2, unique=1, color=4, lv_max=5, gen=0.03, cls="ShieldAmplify",
             attr=28, duration=0.0, stacks=1, shield=(1, WATER, 2.0), value=(0.3, 0.1),
             desc="天渊之战开始时获得{shield_attach_unit}层水元素护盾，护盾强效提高{value}。"),
    14: dict(name="坚毅", type=2, unique=1, color=1, lv_max=5, gen=0.08, cls="PassiveBase",
             attr=30, duration=0.0, stacks=1, value=(0.05, 0.02), desc="物理抗性提高{value}。"),
    15: dict(name="灵动", type=1, unique=1, color=1, lv_max=5, gen=0.06, cls="PassiveBase",
             attr=4, duration=0.0, stacks=1, value=(0.02, 0.01), desc="闪避提高{value}。"),
    16: dict(name="疾攻", type=2, unique=1, color=2, lv_max=5, gen=0.05, cls="PassiveBase",
             attr=3, duration=0.0, stacks=1, value=(0.05, 0.03), desc="攻击速度提高{value}。"),
    17: dict(name="回天", type=2, unique=1, color=4, lv_max=5, gen=0.0, cls="PassiveBase",
             amplify=1, attr=17, duration=0.0, stacks=1, value=(0.1, 0.05),
             desc="战斗开始时回复{value}生命上限。"),
}


def passive_table():
    rows = []
    for pid, p in PASSIVES.items():
        shield = p.get("shield", (0, PHYSICAL, 0.0))
        rows.append({
            "id": pid, "name": p["name"], "type": p["type"], "effect_type": p["unique"],
            "color": p["color"], "lv_max": p["lv_max"], "generate_factor": p["gen"],
            "class_name": p["cls"], "affect_type": 0, "amplify_type": p.get("amplify", 0),
            "affect_attr_type": p["attr"], "duration": p["duration"],
            "affect_count_max": p["stacks"], "is_time_solo": p.get("solo", 0),
            "is_ge": p.get("is_ge", 0), "would_upgrade_param": p.get("upgrade", 0),
            "context_reaction_types": p.get("reactions", []),
            "context_elemental_types": p.get("elements", []), "shield_id": shield[0],
            "shield_elemental_type": shield[1], "shield_attach_unit": shield[2],
            "icon": f"Sprites/Passive/passive_{pid}.png", "desc": p["desc"],
        })
    return rows


def passive_level_table():
    rows = []
    for pid, p in PASSIVES.items():
        base, gain = p["value"]
        param_base, param_gain = p.get("param", (0.0, 0.0))
        for lv in range(1, p["lv_max"] + 1):
            rows.append({"id": pid, "lv": lv, "affect_attr_value": r4(base + gain * (lv - 1)),
                         "param_value": r4(param_base + param_gain * (lv - 1))})
    return rows


# ---------------------------------------------------------------------------------------------
# Equipment, props, forge and refine

SLOTS = [  # type: name stem, icon stem, flat values (hp, attack, defense) at colour 0 and per colour
    ("头盔", "helmet", (120, 80), (12, 8), (10, 6)),
    ("护手", "glove", (100, 70), (16, 10), (5, 3)),
    ("项链", "necklace", (100, 70), (14, 10), (5, 3)),
    ("战靴", "shoe", (110, 80), (12, 8), (6, 4)),
    ("战甲", "clothes", (320, 220), (10, 6), (8, 5)),
    ("指环", "ring", (90, 60), (18, 12), (4, 3)),
    ("长剑", "sword", (80, 50), (45, 32), (4, 2)),
    ("护符", "amulet", (110, 70), (14, 10), (6, 4)),
]
COLOR_PREFIX = ["旧皮", "精铁", "秘银", "龙鳞", "星辉"]
EQUIP_LV = [10, 15, 20, 25, 30]  # highest intensify level by colour


def derived_fields(color):
    """The sixteen equipment fields that the game rewrites from the colour when it first sees a row;
    the file carries the same values so every reader agrees."""
    a = 0.01 + (color + 1) * 0.01
    return {key: r4(a * mult) for key, mult in ATTR_MULTIPLY.items()}


def equip_row(eid, name, category, color, slot, icon, star=0):
    _, _, hp, attack, defense = SLOTS[slot]
    d = derived_fields(color)
    return {
        "id": eid, "name": name, "category": category, "lv": EQUIP_LV[color], "color": color,
        "type": slot, "hp": hp[0] + hp[1] * color, "attack": attack[0] + attack[1] * color,
        "attack_frequency": 0.0, "defense": defense[0] + defense[1] * color,
        "dodge": d["dodge"], "counter": d["counter"], "critical_rate": d["critical_rate"],
        "critical_damage_rate": d["critical_damage_rate"], "suck": d["suck"],
        "elemental_mastery": d["elemental_mastery"], "postwar_healing": 0, "star": star,
        "star_debuff_dizzy_duration": 0.0, "hp_percent": d["hp_percent"],
        "attack_percent": d["attack_percent"], "defense_percent": d["defense_percent"],
        "physical_bonus": d["physical_bonus"], "water_bonus": d["water_bonus"],
        "fire_bonus": d["fire_bonus"], "ice_bonus": d["ice_bonus"],
        "thunder_bonus": d["thunder_bonus"], "grass_bonus": d["grass_bonus"],
        "wind_bonus": d["wind_bonus"], "cooling_down": 0.0, "icon": icon,
    }


LEGEND_WEAPON, LEGEND_RING = 901, 902


def equip_table():
    rows = []
    for slot, (stem, icon, *_rest) in enumerate(SLOTS):
        for color in range(5):
            star = 1 if slot in (2, 5) and color >= 3 else 0
            rows.append(equip_row(100 + slot * 10 + color, COLOR_PREFIX[color] + stem, 0, color, slot,
                                  f"{icon}_{color}.png", star))
    # Sold only in the legend shop and given by gift codes: never drawn at random.
    rows.append(equip_row(LEGEND_WEAPON, "天渊·断岳", 1, 4, 6, "sword_legend.png"))
    rows.append(equip_row(LEGEND_RING, "天渊·星环", 1, 4, 5, "ring_legend.png", 2))
    return rows


PROPS = [  # id, name, colour, type, lv, icon, description, source
    (1, "淬火石", 0, 0, 1, "forge_stone_0", "用于强化普通装备的淬火石。", "关卡掉落、每日签到"),
    (2, "精炼淬火石", 1, 0, 2, "forge_stone_1", "用于强化精良装备的淬火石。", "关卡掉落、任务奖励"),
    (3, "秘银砂", 2, 0, 3, "forge_stone_2", "用于强化优秀装备的秘银砂。", "困难关卡、天渊"),
    (4, "龙鳞碎片", 3, 0, 4, "forge_stone_3", "用于强化史诗装备的龙鳞碎片。", "困难关卡、天渊"),
    (5, "星辉结晶", 4, 0, 5, "forge_stone_4", "用于强化传说装备的星辉结晶。", "天渊、传奇商店"),
    (11, "灵纹符", 2, 1, 3, "refine_rune_2", "为优秀装备精炼升阶的符文。\\n升阶可提升装备的被动技能等级。",
     "天渊、传奇商店"),
    (12, "龙纹符", 3, 1, 4, "refine_rune_3", "为史诗装备精炼升阶的符文。\\n升阶可提升装备的被动技能等级。",
     "天渊、传奇商店"),
    (13, "星纹符", 4, 1, 5, "refine_rune_4", "为传说装备精炼升阶的符文。\\n升阶可提升装备的被动技能等级。",
     "传奇商店"),
    (21, "赤铜矿", 1, 1, 1, "ore_0", "赤铜矿脉产出的矿石，是高阶强化的辅料。", "矿场：赤铜矿脉"),
    (22, "寒铁矿", 2, 1, 2, "ore_1", "寒铁矿脉产出的矿石，是高阶强化的辅料。", "矿场：寒铁矿脉"),
    (23, "紫晶矿", 3, 1, 3, "ore_2", "紫晶矿洞产出的晶石，是高阶强化的辅料。", "矿场：紫晶矿洞"),
    (24, "星陨矿", 4, 1, 4, "ore_3", "星陨坑里拾得的陨铁，是高阶强化的辅料。", "矿场：星陨坑"),
    (ABYSS_TICKET, "天渊挑战券", 3, 2, 1, "abyss_ticket", "进入天渊每一层都需要消耗一张挑战券。",
     "每日签到、任务奖励、传奇商店"),
]


def prop_table():
    return [{
        "id": pid, "name": name, "color": color, "type": ptype, "lv": lv, "attr_type": -1,
        "attr_value": 0, "icon": f"Sprites/Prop/{icon}.png", "desc": desc, "source": source,
    } for pid, name, color, ptype, lv, icon, desc, source in PROPS]


def forge_table():
    rows = []
    for color in range(5):
        for lv in range(1, EQUIP_LV[color] + 1):
            need_phase = 0 if color < 2 or lv == 1 else min(5, (lv - 1) // 5 + 1)
            props = [(FORGE_STONES[color], 1 + lv // 3)]
            if lv >= 6:
                props.append((ORES[min(color, 3)], lv // 5))
            rows.append({
                "id": len(rows) + 1, "name": f"{COLOR_PREFIX[color]}强化+{lv}", "color": color,
                "lv": lv, "factor": r4(0.05 * (lv - 1)),
                "success_rate": r4(max(0.4, 1.0 - 0.03 * max(0, lv - 5))),
                "need_phase": need_phase, "prop_pairs": [] if lv == 1 else pairs(props),
                "gem_cost": 0 if lv == 1 else 10 * lv + 20 * color,
                "desc": f"强化到{lv}级",
            })
    return rows


def refine_table():
    rates = [1.0, 0.8, 0.6, 0.45, 0.3]
    rows = []
    for color in (2, 3, 4):
        for phase in range(1, 6):
            rows.append({
                "id": len(rows) + 1, "name": f"{COLOR_PREFIX[color]}升阶{phase}", "color": color,
                "phase": phase, "success_rate": rates[phase - 1],
                "prop_pairs": [] if phase == 1 else pairs([(REFINE_RUNES[color], phase - 1),
                                                           (FORGE_STONES[color], 2 * phase)]),
                "gem_cost": 0 if phase == 1 else 100 * phase + 50 * color,
                "desc": f"精炼到{phase}阶",
            })
    return rows


# ---------------------------------------------------------------------------------------------
# Loot

LOOTS = []


def loot(lid, name, gold=0, gem=0, power=0, colors=(), equips=(), props=(), icon="gift"):
    wallet = [(t, v) for t, v in ((0, gold), (1, gem), (2, power)) if v]
    LOOTS.append({
        "id": lid, "name": name, "type": 1, "wallet_valid": 1 if wallet else 0,
        "wallet_types": [t for t, _ in wallet], "wallet_values": [v for _, v in wallet],
        "equip_valid": 1 if colors or equips else 0, "equip_random_colors": list(colors),
        "equip_ids": list(equips), "prop_valid": 1 if props else 0, "props": pairs(props),
        "icon": f"Sprites/Reward/{icon}.png", "desc": name,
    })
    return lid


# ---------------------------------------------------------------------------------------------
# Stages. Each unit: name, boss flag, chest side (path), waves of (monster, level offset).
# A stage's monsters stand at its base level plus the offset; hard mode adds HARD_LEVELS.

HARD_LEVELS = 4
STAGES = [
    dict(id=1, name="青石古道", lv=1, base=1, units=[
        ("林间小径", 0, 3, [[(1001, 0), (1001, 0)]]),
        ("溪边伏击", 0, 0, [[(1001, 0), (1011, 1)]]),
        ("碎石坡", 0, 2, [[(1007, 0), (1006, 0)]]),
        ("古道岔口", 0, 3, [[(1001, 0), (1011, 0)], [(1005, 0)]]),
        ("岩心守关", 1, 1, [[(1011, -1), (1001, -1)], [(2001, -1)]]),
    ]),
    dict(id=2, name="赤焰峡谷", lv=5, base=6, units=[
        ("焦土入口", 0, 0, [[(1002, 0), (1011, 0), (1002, 0)]]),
        ("狐火林", 0, 3, [[(1002, 1), (1004, 1)]]),
        ("风口", 0, 2, [[(1006, 1), (1002, 1)], [(1016, 2)]]),
        ("熔岩河畔", 0, 3, [[(1012, 2), (1002, 2)], [(1004, 2), (1011, 2)]]),
        ("熔岩巨像", 1, 1, [[(1002, 3), (1014, 3)], [(2002, 3)]]),
    ]),
    dict(id=3, name="霜月冰原", lv=12, base=12, units=[
        ("雪原边缘", 0, 0, [[(1003, 0), (1003, 0)]]),
        ("冰湖", 0, 3, [[(1013, 1), (1001, 1)]]),
        ("狼群", 0, 2, [[(1003, 1), (1003, 1), (1006, 1)]]),
        ("冰晶回廊", 0, 3, [[(1013, 2), (1003, 2)], [(1012, 2), (1004, 2)]]),
        ("霜风崖", 0, 1, [[(1016, 3), (1003, 3)], [(1013, 3), (1014, 3)]]),
        ("寒渊龙蜥", 1, 2, [[(1003, 4), (1013, 4)], [(2003, 4)]]),
    ]),
    dict(id=4, name="雷鸣高地", lv=20, base=20, units=[
        ("高地石阶", 0, 0, [[(1004, 0), (1004, 0), (1007, 0)]]),
        ("雷云下", 0, 3, [[(1014, 1), (1012, 1)]]),
        ("术士营地", 0, 2, [[(1014, 1), (1004, 1), (1003, 1)]]),
        ("断崖", 0, 3, [[(1016, 2), (1007, 2)], [(1014, 2), (1013, 2)]]),
        ("雷池", 0, 1, [[(1004, 3), (1012, 3)], [(1014, 3), (1002, 3)]]),
        ("雷霆鹰王", 1, 2, [[(1014, 4), (1004, 4)], [(2004, 4)]]),
    ]),
    dict(id=5, name="万木秘境", lv=30, base=30, units=[
        ("秘境入口", 0, 0, [[(1015, 0), (1005, 0)]]),
        ("毒藤谷", 0, 3, [[(1015, 1), (1015, 1), (1001, 1)]]),
        ("古树林", 0, 2, [[(1005, 1), (1004, 1)], [(1015, 2), (1002, 2)]]),
        ("花海", 0, 3, [[(1015, 2), (1012, 2)], [(1005, 2), (1014, 2)]]),
        ("枯木回廊", 0, 1, [[(1016, 3), (1015, 3)], [(1005, 3), (1013, 3)]]),
        ("古木之心", 1, 2, [[(1015, 4), (1005, 4)], [(2005, 4), (1012, 4)]]),
    ]),
]


def normal_combat_id(stage, unit):
    return stage * 100 + unit


def hard_combat_id(stage, unit):
    return 1000 + stage * 100 + unit


def abyss_combat_id(floor, wave):
    return 5000 + floor * 10 + wave


def seats(wave):
    """A lone monster stands in the middle seat; otherwise monsters fill seats from 0."""
    return [1] if len(wave) == 1 else list(range(len(wave)))


def stage_tables(lineup):
    stages, units = [], []
    for st in STAGES:
        sid = st["id"]
        stages.append({
            "id": sid, "scene": BATTLE_SCENE, "require_lv": st["lv"], "name": st["name"], "type": 1,
            "unit_count": len(st["units"]), "icon": f"Sprites/Stage/stage_{sid}.png",
            "desc": f"第{sid}章：{st['name']}",
        })
        for index, (name, boss, path, waves) in enumerate(st["units"], start=1):
            lv = st["base"] + index - 1
            gold = 300 * sid + 60 * index
            exp = 30 + 12 * index + 70 * (sid - 1) + (60 * sid if boss else 0)
            color = min(4, sid - 1 + boss)
            normal_loot = loot(10000 + sid * 100 + index, f"{name}奖励", gold=gold,
                               props=[(FORGE_STONES[min(sid - 1, 4)], 2 + index // 2)],
                               colors=[min(color, 2)] if boss or index % 2 == 0 else [],
                               icon="chest_normal")
            hard_loot = loot(11000 + sid * 100 + index, f"{name}困难奖励", gold=2 * gold,
                             gem=10 * sid, colors=[min(4, color + 1)],
                             props=[(FORGE_STONES[min(sid, 4)], 2 + index // 2)],
                             icon="chest_hard")
            has_bonus = path in (0, 1, 2)
            bonus = loot(20000 + sid * 100 + index, f"{name}宝箱", gem=20 + 10 * sid,
                         props=[(ORES[min(sid - 1, 3)], 3)], icon="chest_bonus") if has_bonus else 0
            hard_bonus = loot(21000 + sid * 100 + index, f"{name}困难宝箱", gem=40 + 20 * sid,
                              props=[(ABYSS_TICKET, 1)], icon="chest_bonus") if has_bonus else 0
            normal_id, hard_id = normal_combat_id(sid, index), hard_combat_id(sid, index)
            lineup.combat(normal_id, boss, [[(m, lv + off) for m, off in w] for w in waves])
            lineup.combat(hard_id, boss, [[(m, lv + off + HARD_LEVELS) for m, off in w]
                                          for w in waves])
            units.append({
                "id": index, "stage_id": sid, "is_boss": boss, "name": name, "type": 1, "path": path,
                "icon": f"Sprites/Stage/unit_{sid}_{index}.png",
                "monster_ids": sorted({m for w in waves for m, _ in w}), "combat_id": normal_id,
                "loot_id": normal_loot, "bonus_loot_id": bonus, "hard_combat_id": hard_id,
                "hard_loot_id": hard_loot, "hard_bonus_loot_id": hard_bonus, "exp": exp,
            })
    return stages, units


# ---------------------------------------------------------------------------------------------
# Abyss: floors of two to four waves; every fifth floor ends with a boss.

ABYSS_FLOORS = 20
ABYSS_POOL = [  # waves cycle through these teams; a floor's level raises them
    [1001, 1002], [1003, 1006], [1004, 1005], [1012, 1016], [1013, 1014], [1015, 1007],
    [1002, 1004, 1001], [1003, 1013], [1014, 1012, 1006],
]
ABYSS_BOSSES = [2006, 2003, 2007, 2004]


def abyss_tables(lineup):
    floors, waves = [], []
    for floor in range(1, ABYSS_FLOORS + 1):
        count = 2 if floor <= 5 else 3 if floor <= 15 else 4
        lv = 6 + 2 * (floor - 1)
        for wave in range(1, count + 1):
            boss = 1 if floor % 5 == 0 and wave == count else 0
            if boss:
                team = [(ABYSS_BOSSES[floor // 5 - 1], lv + 1)]
            else:
                team = [(m, lv) for m in ABYSS_POOL[(floor * 3 + wave) % len(ABYSS_POOL)]]
            cid = abyss_combat_id(floor, wave)
            lineup.combat(cid, boss, [team])
            waves.append({"id": floor, "count": wave, "is_boss": boss, "combat_id": cid})
        props = [(FORGE_STONES[min(4, 2 + floor // 7)], 2 + floor // 4)]
        if floor % 5 == 0:
            props.append((REFINE_RUNES[min(4, 2 + floor // 10)], 1 + floor // 10))
        loot_id = loot(30000 + floor, f"天渊第{floor}层奖励", gold=800 + 200 * floor,
                       gem=20 + 5 * floor, props=props,
                       colors=[min(4, 2 + floor // 8)] if floor % 5 == 0 else [], icon="chest_abyss")
        floors.append({
            "id": floor, "scene": BATTLE_SCENE, "name": f"天渊·第{floor}层", "type": 1,
            "unit_count": count, "loot_id": loot_id, "exp": 120 + 40 * floor,
        })
    return floors, waves


# ---------------------------------------------------------------------------------------------
# Bonuses, tasks, mine fields, legend shop, gift codes, sample items

def bonus_tables():
    rows = []
    daily = [  # (gold, gem, power, props) per day; the second cycle opens at level 20
        [(2000, 0, 0, [(1, 5)]), (0, 50, 0, []), (3000, 0, 20, []), (0, 0, 0, [(ABYSS_TICKET, 1)]),
         (5000, 0, 0, [(2, 3)]), (0, 100, 0, []), (8000, 150, 30, [(ABYSS_TICKET, 2)])],
        [(6000, 0, 0, [(3, 5)]), (0, 120, 0, []), (8000, 0, 30, []), (0, 0, 0, [(ABYSS_TICKET, 2)]),
         (10000, 0, 0, [(4, 3)]), (0, 200, 0, []), (15000, 300, 50, [(ABYSS_TICKET, 3), (12, 1)])],
    ]
    for cycle, (lv, days) in enumerate(zip((1, 20), daily)):
        for day, (gold, gem, power, props) in enumerate(days, start=1):
            lid = loot(40000 + cycle * 10 + day, f"第{day}天签到", gold=gold, gem=gem, power=power,
                       props=props, colors=[2 + cycle] if day == 7 else [], icon=f"daily_{day}")
            rows.append({"id": len(rows) + 1, "name": f"签到第{day}天", "type": 1, "lv": lv,
                         "loot_id": lid, "desc": f"七日签到第{day}天"})
    # Offline tiers: the first row whose level the player has reached counts, so higher tiers first.
    for tier, (lv, gold, gem, stones) in enumerate([(30, 30000, 120, 10), (15, 15000, 60, 6),
                                                    (1, 6000, 30, 3)], start=1):
        lid = loot(41000 + tier, "离线收益", gold=gold, gem=gem,
                   props=[(FORGE_STONES[3 - tier], stones)], icon="offline")
        rows.append({"id": len(rows) + 1, "name": f"离线收益{lv}级", "type": 2, "lv": lv,
                     "loot_id": lid, "desc": f"{lv}级起的离线收益"})
    return rows


TASKS = [  # id: name, count, reward (gold, gem, props), icon
    (1, "等级提升5次", 5, (2000, 50, [(1, 5)]), "Sprites/Task/task_level.png"),
    (2, "参与5场战斗", 5, (1500, 30, []), "Sprites/Task/task_battle.png"),
    (3, "赢得10场胜利", 10, (3000, 60, [(2, 3)]), "Sprites/Task/task_win.png"),
    (4, "穿戴3件装备", 3, (1000, 30, [(1, 3)]), ""),
    (5, "累计胜利30场", 30, (8000, 150, [(ABYSS_TICKET, 2)]), "Sprites/Task/task_win.png"),
    (6, "累计参与50场战斗", 50, (10000, 200, [(3, 5)]), "Sprites/Task/task_battle.png"),
    (7, "将3件物品存入仓库", 3, (1000, 20, []), ""),
    (8, "分解装备3次", 3, (1500, 40, [(2, 2)]), ""),
    (9, "整理一次背包", 1, (500, 10, []), ""),
]


def task_table():
    rows = []
    for tid, name, count, (gold, gem, props), icon in TASKS:
        lid = loot(42000 + tid, f"{name}奖励", gold=gold, gem=gem, props=props, icon="task")
        rows.append({"id": tid, "name": name, "type": 1, "count": count, "loot_id": lid,
                     "icon": icon, "desc": name})
    return rows


MINE_FIELDS = [  # type: name, colour, yield scale
    ("赤铜矿脉", 1, 1.0), ("寒铁矿脉", 2, 0.8), ("紫晶矿洞", 3, 0.6), ("星陨坑", 4, 0.5),
]


def mine_field_table():
    rows = []
    for ftype, (name, color, scale) in enumerate(MINE_FIELDS):
        for lv, (base, bless) in enumerate(zip((10, 14, 18, 23, 30), (10, 15, 20, 25, 30)), start=1):
            rows.append({
                "id": ftype * 10 + lv, "name": name, "color": color, "type": ftype, "lv": lv,
                "base_yield": max(1, round(base * scale)), "yield_prop_id": ORES[ftype],
                "upgrade_bless_count": bless, "cost_gold": 500 + 250 * (lv - 1) + 200 * ftype,
                "cost_power": 2 + lv // 2, "icon": f"Sprites/Mine/mine_{ftype}.png",
            })
    return rows


def legend_shop_table():
    offers = [  # name, type (0 equipment, 1 props), sold id, count, cost in abyss stones
        ("天渊挑战券", 1, ABYSS_TICKET, 3, 30), ("灵纹符", 1, 11, 2, 60), ("龙纹符", 1, 12, 2, 120),
        ("星纹符", 1, 13, 1, 200), ("星辉结晶", 1, 5, 5, 150), ("秘银砂", 1, 3, 10, 80),
        ("龙鳞指环", 0, 100 + 5 * 10 + 3, 1, 400), ("天渊·断岳", 0, LEGEND_WEAPON, 1, 1200),
        ("天渊·星环", 0, LEGEND_RING, 1, 1000),
    ]
    return [{"id": i, "name": name, "type": t, "sell_id": sell, "count": count, "cost": cost}
            for i, (name, t, sell, count, cost) in enumerate(offers, start=1)]


def cdkey_table():
    codes = [  # name, code (lower case: the player's input is lowered before comparing), reward
        ("新手礼包", "tianyuanxinshou", dict(gold=20000, gem=300, power=50, props=[(ABYSS_TICKET, 3)])),
        ("开服庆典", "yaochenqidong", dict(gem=500, colors=[3], props=[(3, 10)])),
        ("传说之证", "duanyuechuanshuo", dict(equips=[LEGEND_WEAPON], props=[(13, 1)])),
    ]
    rows = []
    for i, (name, code, reward) in enumerate(codes, start=1):
        lid = loot(43000 + i, name, icon="cdkey", **reward)
        rows.append({"id": i, "name": name, "code": code, "loot_id": lid, "desc": name})
    return rows


def item_table():
    """The sample item table: a small chain of upgradable tokens."""
    return [
        {"id": 1, "name": "铜质纪念币", "desc": "天渊脚下小镇的纪念币。", "price": 10,
         "upgrade_to_item_id": 2, "batch_useable": True, "quality": 1,
         "exchange_stream": {"id": 1, "num": 1}, "exchange_list": [],
         "exchange_column": {"id": 1, "num": 1}},
        {"id": 2, "name": "银质纪念币", "desc": "十枚铜币可以换一枚。", "price": 100,
         "upgrade_to_item_id": 3, "expire_time": None, "batch_useable": True, "quality": 2,
         "exchange_stream": {"id": 1, "num": 10}, "exchange_list": [{"id": 1, "num": 10}],
         "exchange_column": {"id": 1, "num": 10}},
        {"id": 3, "name": "金质纪念币", "desc": "限时活动的纪念币，过期作废。", "price": 1000,
         "upgrade_to_item_id": 0, "expire_time": 1893456000, "batch_useable": False, "quality": 4,
         "exchange_stream": {"id": 2, "num": 10}, "exchange_list": [{"id": 2, "num": 10},
                                                                     {"id": 1, "num": 100}],
         "exchange_column": {"id": 2, "num": 10}},
    ]


# ---------------------------------------------------------------------------------------------
# The monster line-up: one team per wave, named after its combat.

class Lineup:
    def __init__(self):
        self.teams, self.combats = [], []

    def combat(self, combat_id, has_boss, waves):
        team_ids = []
        for index, wave in enumerate(waves, start=1):
            team_id = combat_id * 10 + index
            self.teams.append({"teamId": team_id, "monsters": [
                {"id": m, "lv": lv, "seat": seat} for (m, lv), seat in zip(wave, seats(wave))]})
            team_ids.append(team_id)
        self.combats.append({"combatId": combat_id, "hasBoss": has_boss, "teamIds": team_ids})

    def document(self):
        return {"monsterSpawnTeams": self.teams, "monsterCombatGroups": self.combats}


# ---------------------------------------------------------------------------------------------

def build():
    LOOTS.clear()
    lineup = Lineup()
    buffs = buff_rows()
    stages, stage_units = stage_tables(lineup)
    abyss, abyss_units = abyss_tables(lineup)
    bonuses = bonus_tables()
    tasks = task_table()
    cdkeys = cdkey_table()
    loot(STATS_LOOT, "补给箱", gold=5000, gem=50, power=20, icon="supply")
    tables = {
        "item_tbitem": item_table(),
        "tbhero": hero_table(),
        "tbherolevel": hero_level_table(),
        "tbmonster": monster_table(),
        "tbmonsterlevel": monster_level_table(),
        "tbequip": equip_table(),
        "tbbuffaffect": buff_affect_table(buffs),
        "tbbuff": buffs,
        "tbskill": skill_table(),
        "tbskilllevel": skill_level_table(),
        "tbstage": stages,
        "tbstageunit": stage_units,
        "tbloot": sorted(LOOTS, key=lambda row: row["id"]),
        "tbbonus": bonuses,
        "tbtask": tasks,
        "tbprop": prop_table(),
        "tbforge": forge_table(),
        "tbrefine": refine_table(),
        "tbcdkey": cdkeys,
        "tbminefield": mine_field_table(),
        "tbpassiveskill": passive_table(),
        "tbpassiveskilllevel": passive_level_table(),
        "tbabyss": abyss,
        "tbabyssunit": abyss_units,
        "tblegendshop": legend_shop_table(),
    }
    return tables, lineup.document()


def rows_text(rows):
    """One row per line keeps the files readable and their diffs small."""
    return "[\n" + ",\n".join(json.dumps(row, ensure_ascii=False) for row in rows) + "\n]"


def dump(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    if isinstance(value, list):
        text = rows_text(value)
    else:
        text = "{\n" + ",\n".join(f"{json.dumps(key)}: {rows_text(rows)}"
                                   for key, rows in value.items()) + "\n}"
    path.write_text(text + "\n", encoding="utf-8")


# ---------------------------------------------------------------------------------------------
# A rough fight estimate: normal attacks only (skills are optional in play) against each stage
# unit's waves, with the damage rules of the combat model simplified to their average.

def gear_estimate(color, intensify):
    """Average worn set of one colour at one intensify level: the main affixes of weapon and
    armour plus the expected share of flat attack, health, attack percentage and critical rate
    among the secondary affixes (colour + 1 per piece, drawn from 19 attributes)."""
    factor = 0.05 * (intensify - 1)
    vice = 8 * (color + 1) / 19 * 0.62
    a = 0.01 + (color + 1) * 0.01
    weapon = SLOTS[6][3][0] + SLOTS[6][3][1] * color
    armour = SLOTS[4][2][0] + SLOTS[4][2][1] * color
    return dict(attack=(0.825 + factor) * weapon + vice * (16 + 10 * color) * (1 + factor),
                hp=(0.825 + factor) * armour + vice * (110 + 75 * color) * (1 + factor),
                attack_percent=8 * (color + 1) / 19 * a * 1.5 * (1 + factor),
                crit=8 * (color + 1) / 19 * a * (0.62 + factor))


def estimate(hero_lv, lineup_doc, combat_id, factor=1.0, gear=None):
    h = hero_level(hero_lv)
    gear = gear or {}
    attack = (h["attack"] + gear.get("attack", 0)) * (1 + gear.get("attack_percent", 0.0))
    hp = h["hp"] + gear.get("hp", 0)
    crit = h["critical_rate"] + gear.get("crit", 0.0)
    teams = {t["teamId"]: t for t in lineup_doc["monsterSpawnTeams"]}
    combat = next(c for c in lineup_doc["monsterCombatGroups"] if c["combatId"] == combat_id)
    levels = {(row["id"], row["lv"]): row for row in monster_level_table()}
    for team_id in combat["teamIds"]:
        units = []
        for m in teams[team_id]["monsters"]:
            row = levels[(MONSTERS[m["id"]][2], m["lv"])]
            units.append(dict(lv=m["lv"], hp=round(row["hp"] * factor) + row["shield"],
                              atk=round(row["attack"] * factor), dfn=round(row["defense"] * factor),
                              freq=row["attack_frequency"], res=row["fire_resistance"]))
        t = 0.0
        while units and hp > 0:
            t += 0.1
            target = units[0]
            level_term = (target["lv"] + 100) / (hero_lv + target["lv"] + 200)
            hit = level_term * attack * (1 + crit * h["critical_damage_rate"]) * (1 - target["res"])
            if t > 0.5:
                target["hp"] -= hit * 0.1 * min(1.0, h["attack_frequency"])
            if target["hp"] <= 0:
                units.pop(0)
            for u in units:
                if t > 0.8:
                    hp -= u["atk"] * h["defense"] / (u["dfn"] + h["defense"]) * u["freq"] * 0.1
    return max(0, round(100 * hp / (h["hp"] + gear.get("hp", 0))))


def report(lineup_doc):
    print("health left in % after a fight with normal attacks only (0: lost)")
    print("  unit   at req. level: no gear / stage gear   at +5 levels: no gear / stage gear")
    for st in STAGES:
        gear = gear_estimate(min(4, st["id"] - 1), 1 + 3 * (st["id"] - 1))
        for index in range(1, len(st["units"]) + 1):
            cid = normal_combat_id(st["id"], index)
            lv = st["lv"]
            cells = [estimate(lv, lineup_doc, cid), estimate(lv, lineup_doc, cid, gear=gear),
                     estimate(min(40, lv + 5), lineup_doc, cid),
                     estimate(min(40, lv + 5), lineup_doc, cid, gear=gear)]
            print(f"  {cid:5}  {cells[0]:3} / {cells[1]:3}   {cells[2]:3} / {cells[3]:3}")
    print("abyss floors at hero level 10 + floor with stage gear of colour 2..4 (hard factor 1.5)")
    for floor in range(1, ABYSS_FLOORS + 1):
        lv = min(40, 10 + floor)
        gear = gear_estimate(min(4, 2 + floor // 8), min(20, 5 + floor))
        cells = [estimate(lv, lineup_doc, abyss_combat_id(floor, w), 1.5, gear)
                 for w in range(1, (2 if floor <= 5 else 3 if floor <= 15 else 4) + 1)]
        print(f"  floor {floor:2} lv{lv}: {cells}")


def resource_needs(tables):
    """What the data names outside the tables: sprites, model folders, scenes and effect ids,
    for the asset bundles to ship."""
    sprites = set()
    for rows in tables.values():
        for row in rows:
            if isinstance(row.get("icon"), str) and row["icon"].startswith("Sprites/"):
                sprites.add(row["icon"])
    for row in tables["tbequip"]:
        sprites.add(f"Sprites/Equip/Type{row['type']}/{row['color']}/{row['icon']}")
    print("sprites:\n  " + "\n  ".join(sorted(sprites)))
    print("monster templates: " + " ".join(f"Prefabs/Character/Monsters/{m}/{m}" for m in MONSTERS))
    print("hero template: Prefabs/Character/Hero/1/1; scene: " + BATTLE_SCENE)
    skill_fx = sorted({row[k] for row in tables["tbskill"] for k in
                       ("spell_fx_id", "projectile_fx_id", "impact_fx_id") if row[k] > 0})
    buff_fx = sorted({a["impact_fx_id"] for a in tables["tbbuffaffect"]})
    shields = sorted({row["shield_id"] for t in ("tbmonster", "tbpassiveskill") for row in tables[t]
                      if row["shield_id"] > 0})
    print(f"skill effects: {skill_fx}\nbuff effects: {buff_fx}\nshield effects: {shields}")


def main():
    tables, lineup_doc = build()
    for name, rows in tables.items():
        dump(TABLE_DIR / f"{name}.json", rows)
    dump(LINEUP_FILE, lineup_doc)
    if "--report" in sys.argv:
        report(lineup_doc)
    if "--resources" in sys.argv:
        resource_needs(tables)


if __name__ == "__main__":
    main()
