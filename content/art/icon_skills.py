"""Skill and stat icons. A skill is a symbol of its own on a tile of its element's colour, drawn in a pale
tone of that element so that it stands out; a stat is a symbol on a round badge whose rim tells its family
(offence, defence, gain, foe), with marks for shares, tiers and final multipliers.
"""

import icon_goods
import icon_symbols as sym
from icon_kit import (ELEMENT, GOLD, GREEN, RED, STEEL, VIOLET, WHITE, Page, corner_badge, disc, down_arrow, look,
                      mix, percent_badge, tier_badge, tile, transform, up_arrow)


def pale(element):
    """A light look of an element, for symbols drawn on its tile."""
    e = ELEMENT[element]
    return look(e["outline"], mix(e["light"], e["body"], 0.45), mix(e["light"], "#ffffff", 0.55), "#ffffff")


# Each skill by id: what its symbol is, drawn with the element's pale look `lk`.
SKILLS = {
    10000: lambda p, lk: sym.sword(p),
    10001: lambda p, lk: sym.crescent_slash(p, lk),
    10002: lambda p, lk: (sym.shield(p, ELEMENT[0], STEEL), sym.heart(p, RED, 32, 30, 0.5)),
    10003: lambda p, lk: sym.horn(p),
    10004: lambda p, lk: sym.arrow(p, head=lk, fletch=ELEMENT[4]),
    10005: lambda p, lk: sym.snowflake(p, lk),
    10006: lambda p, lk: (sym.burst(p, look("#4a2a06", "#f4b02c", "#ffe07a", "#ffffff"), 10, 0.6),
                          transform(p, lambda q: sym.shield(q, ELEMENT[0], STEEL), 10, 10, 0.68)),
    10007: lambda p, lk: sym.boot(p),
    10008: lambda p, lk: (sym.heart(p, GREEN, 30, 36, 0.9), up_arrow(p, 48, 18, 1.0, look(
        "#0f3312", "#7ad07a", "#d8ffd0", "#ffffff"))),
    10009: lambda p, lk: sym.spear(p, STEEL),
    10010: lambda p, lk: sym.lightning(p, lk),
    10011: lambda p, lk: sym.eye(p, WHITE),
    10012: lambda p, lk: (sym.fist(p), sym.flame(p, ELEMENT[4], 50, 14, 0.35)),
    10013: lambda p, lk: sym.hammer(p),
    10014: lambda p, lk: sym.dagger(p),
    10015: lambda p, lk: sym.roots(p),
    10016: lambda p, lk: sym.hourglass(p),
    10017: lambda p, lk: sym.shield(p, ELEMENT[1], WHITE, emblem="cross"),
    10018: lambda p, lk: sym.sun(p, lk),
    10019: lambda p, lk: sym.meteor(p),
    10020: lambda p, lk: sym.blades(p),
    10021: lambda p, lk: sym.dragon(p),
    10022: lambda p, lk: sym.claw_hand(p, lk),
    10023: lambda p, lk: sym.horned_helm(p),
    10024: lambda p, lk: sym.wave(p, lk, big=True),
    11001: lambda p, lk: sym.leap(p),
    11002: lambda p, lk: sym.spear(p, lk),
    11003: lambda p, lk: (sym.drop(p, lk), sym.flat(p, "M28 26 L36 26 L36 34 L44 34 L44 42 L36 42 L36 50 L28 50 "
                                                        "L28 42 L20 42 L20 34 L28 34 Z", GREEN["body"],
                                                        f' stroke="{GREEN["outline"]}" stroke-width="2.5"')),
    11004: lambda p, lk: sym.three_slashes(p, lk),
    11005: lambda p, lk: sym.bird(p),
    11006: lambda p, lk: sym.paw(p),
    11007: lambda p, lk: sym.lion(p),
    11008: lambda p, lk: sym.orbs(p, lk),
    11009: lambda p, lk: sym.wave(p, lk, big=False),
    11010: lambda p, lk: sym.crown(p),
    12001: lambda p, lk: sym.claw_marks(p, WHITE),
    12002: lambda p, lk: sym.venom(p),
    12003: lambda p, lk: sym.spikes(p),
    13001: lambda p, lk: sym.ghost_sword(p),
    13002: lambda p, lk: sym.ghost_charge(p),
    13003: lambda p, lk: sym.ghost(p, wail=True),
}


def make_skills(rows):
    out = {}
    for row in rows:
        draw = SKILLS.get(row["SkillID"])
        element = row["Element"]
        if not draw or not 0 <= element < len(ELEMENT):
            raise ValueError(f"skill {row['SkillID']}: no symbol, or an element without a colour")
        p = Page()
        tile(p, ELEMENT[element])
        p.add('<g transform="translate(5 5) scale(0.84)">')
        draw(p, pale(element))
        p.add("</g>")
        out[row["SkillIcon"]] = p.svg()
    return out


# Stat families by rim colour.
OFFENCE, DEFENCE, GAIN, FOE, TIME = "#e2443f", "#56c84c", "#f4b02c", "#a65be8", "#38cfd9"
ENEMY = look("#2a0a3a", "#6a2a8a", "#9a4ac0", "#d8a8f0")


def quick_sword(p):
    """A sword in mid-swing: motion arcs trail behind it."""
    sym.line(p, "M8 36 C9 22 18 11 32 7", WHITE["body"], 4, WHITE["outline"])
    sym.line(p, "M6 20 C9 12 14 7 21 5", WHITE["body"], 4, WHITE["outline"])
    sym.sword(p)


def element_damage(element):
    return lambda p: (sym.element_sign(p, element),)


def stat_drawings():
    crit = lambda p: sym.crosshair(p)  # noqa: E731
    crit_damage = lambda p: sym.burst(p, RED)  # noqa: E731
    draws = {
        "ATK": (OFFENCE, sym.sword, None),
        "ATKPer": (OFFENCE, sym.sword, "per"),
        "ATKPerFinal": (OFFENCE, sym.sword, "final"),
        "MoveSpeed": (GAIN, sym.boot, None),
        "MoveSpeedPer": (GAIN, sym.boot, "per"),
        "ATKSpeed": (OFFENCE, quick_sword, None),
        "ATKSpeedPer": (OFFENCE, quick_sword, "per"),
        "CriticalRate": (OFFENCE, crit, None),
        "CriticalDamage": (OFFENCE, crit_damage, None),
        "SuperCriticalRate": (OFFENCE, lambda p: sym.crosshair(p, VIOLET), None),
        "SuperCriticalDamage": (OFFENCE, lambda p: sym.burst(p, VIOLET, 12, 0.42), None),
        "BasicDamage": (OFFENCE, sym.fist, None),
        "SkillDamage": (OFFENCE, sym.book, None),
        "BossDamage": (OFFENCE, lambda p: sym.skull(p, WHITE, horns=True), None),
        "RandomDamage": (OFFENCE, sym.dice, None),
        "HP": (DEFENCE, sym.heart, None),
        "HPPer": (DEFENCE, sym.heart, "per"),
        "HPPerFinal": (DEFENCE, sym.heart, "final"),
        "Resist": (DEFENCE, lambda p: sym.shield(p), None),
        "ReceiveDamage": (DEFENCE, lambda p: sym.shield(p, RED, STEEL), "down"),
        "EnemyATK": (FOE, lambda p: sym.claw_marks(p, ENEMY), None),
        "EnemyHP": (FOE, lambda p: sym.heart(p, ENEMY), None),
        "EXP": (GAIN, sym.orb, None),
        "Gold": (GAIN, lambda p: sym.coin(p), None),
        "StoneRate": (GAIN, icon_goods.stone_equip, "up"),
        "EquipRate": (GAIN, lambda p: sym.chest(p), "up"),
        "Cooltime": (TIME, sym.hourglass, None),
        "UpgradeCost": (GAIN, lambda p: (sym.coin(p, 30, 34, 22),), "down"),
    }
    names = {1: "Light", 2: "Darkness", 3: "Water", 4: "Fire", 5: "Grass"}
    for element, name in names.items():
        draws[f"ElementDamage{name}"] = (OFFENCE, element_damage(element), None)
    for tier in range(2, 9):
        draws[f"CriticalRate{tier}"] = (OFFENCE, crit, tier)
        draws[f"CriticalDamage{tier}"] = (OFFENCE, crit_damage, tier)
    return draws


def mark(p, kind):
    if kind == "per":
        percent_badge(p, 50, 50)
    elif kind == "final":
        percent_badge(p, 50, 50)
        corner_badge(p, GOLD, 14, 14, 7)
        sym.flat(p, sym.star_path(14, 14, 6, 0.45), GOLD["outline"])
    elif kind == "up":
        up_arrow(p, 50, 48, 0.9)
    elif kind == "down":
        down_arrow(p, 50, 48, 0.9, RED)
    elif isinstance(kind, int):
        tier_badge(p, kind, 50, 50)


def make_stats(rows):
    draws = stat_drawings()
    out = {}
    for row in rows:
        stat = row["StatIcon"].removeprefix("Icon_Stat_")
        if stat not in draws:
            raise ValueError(f"stat {row['CharStatID']}: no drawing for {stat}")
        rim, draw, kind = draws[stat]
        p = Page()
        disc(p, rim)
        p.add('<g transform="translate(11 10) scale(0.66)">')
        draw(p)
        p.add("</g>")
        mark(p, kind)
        out[row["StatIcon"]] = p.svg()
    return out
