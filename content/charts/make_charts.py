"""Writes the forty chart files and the two tables that ship with the app from the curves and lists beside it.

Usage: make_charts.py OUT; writes OUT/charts/<Name>.json and OUT/LocalChart/{DeviceLocalString,ProhibitedWord}.json.
"""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import allies  # noqa: E402
import device_text  # noqa: E402
import equipment  # noqa: E402
import gacha  # noqa: E402
import growth  # noqa: E402
import items  # noqa: E402
import live  # noqa: E402
import prohibited_words  # noqa: E402
import skills  # noqa: E402
import stages  # noqa: E402
import text  # noqa: E402
import ui_text  # noqa: E402
import growth_text  # noqa: E402
import hud_text  # noqa: E402
import equip_text  # noqa: E402
import gacha_text  # noqa: E402
import shop_text  # noqa: E402
import settings_text  # noqa: E402
import skill_text  # noqa: E402
import dungeon_text  # noqa: E402
import pass_text  # noqa: E402
import ad_text  # noqa: E402
import mail_text  # noqa: E402
import quest_text  # noqa: E402

STRING_CHART = "Localstring"
CHART_NAMES = [
    "GameRule", "CharStat", "CharTraining", "CharEnhance", "CharLv", "CharPromo", "CharPromoStat", "CharPromoAbility",
    "CharPromoAbilityStat", "Item", "Equip", "EquipEnhance", "EquipSetList", "EquipSetReward", "Skill", "SkillEnhance",
    "SkillSlot", "Ally", "AllyEnhance", "AllyFriendship", "AllyPartyList", "AllyPartyReward", "AllySlot", "GachaCost",
    "GachaLv", "GachaEquip", "GachaSkill", "GachaAlly", "FarmStage", "Monster", "DungeonSavage", "DungeonSavageReward",
    "DungeonBounty", "DungeonPhantom", "DungeonWell", "Quest", "Shop", "Pass", "AdBuff", STRING_CHART]


def generate():
    """Every table by name: the forty charts, then "DeviceLocalString" and "ProhibitedWord"."""
    strings = text.StringTable()
    strings.add_all(ui_text.UI)
    strings.add_all(hud_text.HUD)
    strings.add_all(equip_text.EQUIP)
    strings.add_all(settings_text.SETTINGS)
    strings.add_all(growth_text.GROWTH)
    strings.add_all(gacha_text.GACHA)
    strings.add_all(shop_text.SHOP)
    strings.add_all(skill_text.SKILL)
    strings.add_all(dungeon_text.DUNGEON)
    strings.add_all(pass_text.PASS)
    strings.add_all(ad_text.ADS)
    strings.add_all(mail_text.MAIL)
    strings.add_all(quest_text.QUEST)
    charts = growth.make(strings)
    stat_id = growth.STAT_ID
    charts.update(equipment.make(strings, stat_id))
    charts.update(allies.make(strings, stat_id))
    charts.update(skills.make(strings, stat_id, allies.skills()))
    ally_rows = [(a, allies.ALLIES[a["AllyID"] - 1][1]) for a in charts["Ally"]]
    collectible = [s for s in charts["Skill"] if s["Actor"] == "Knight" and s["SkillTrigger"] != "Basic"]
    charts.update(items.make(strings, charts["Equip"], collectible, ally_rows))
    charts.update(gacha.make([(sid, skills.hero_skill_rarity(sid)) for sid in skills.hero_skill_ids()],
                             [(a["AllyID"], allies.ALLIES[a["AllyID"] - 1][2]) for a in charts["Ally"]]))
    charts["Monster"] = stages.make_monsters(strings)
    charts["FarmStage"] = stages.make_farm(strings)
    phantom_skills = [s["SkillID"] for s in charts["Skill"] if s["Actor"] == "PhantomKnight"]
    charts.update(stages.make_dungeons(strings, phantom_skills))
    charts.update(live.make(strings, stat_id))
    # Keys that ship with the app stay out of the download: the device text would win anyway.
    device = text.StringTable()
    device.add_all(device_text.DEVICE)
    device.add_all(ad_text.TEST_AD)
    for key in device.rows:
        strings.rows.pop(key, None)
    charts[STRING_CHART] = strings.chart()
    missing = set(CHART_NAMES) ^ set(charts)
    if missing:
        raise ValueError(f"charts made and charts listed differ: {sorted(missing)}")
    tables = {name: charts[name] for name in CHART_NAMES}
    tables["DeviceLocalString"] = device.chart()
    tables["ProhibitedWord"] = prohibited_words.chart()
    return tables


def dump(rows):
    """One row a line: small diffs, and a file that a person can read."""
    return "[\n" + ",\n".join(json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in rows) + "\n]\n"


def write(out_dir):
    """Writes every table; returns the paths written, charts first."""
    tables = generate()
    written = []
    for name, rows in tables.items():
        folder = os.path.join(out_dir, "LocalChart" if name in ("DeviceLocalString", "ProhibitedWord") else "charts")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, name + ".json")
        data = dump(rows).encode("utf-8")
        try:
            with open(path, "rb") as f:
                same = f.read() == data
        except OSError:
            same = False
        if not same:
            with open(path + ".tmp", "wb") as f:
                f.write(data)
            os.replace(path + ".tmp", path)
        written.append(path)
    return written


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("usage: make_charts.py OUT", file=sys.stderr)
        sys.exit(2)
    for p in write(sys.argv[1]):
        print(p)
