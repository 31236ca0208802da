"""Checks the generated charts against the rules the game's loaders, server and screens rely on."""

import math
import os
import re
import sys
import unittest

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
sys.path.insert(0, CONTENT)
sys.path.insert(0, os.path.join(CONTENT, "charts"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True

import make_charts  # noqa: E402
from chart_names import *  # noqa: E402,F401,F403


class ChartTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tables = make_charts.generate()
        cls.c = {name: rows for name, rows in cls.tables.items() if name not in ("DeviceLocalString", "ProhibitedWord")}
        cls.items = {r["ItemID"]: r for r in cls.c["Item"]}
        cls.stats = {r["CharStatID"]: r for r in cls.c["CharStat"]}
        cls.skills = {r["SkillID"]: r for r in cls.c["Skill"]}
        cls.allies = {r["AllyID"]: r for r in cls.c["Ally"]}
        cls.equips = {r["EquipID"]: r for r in cls.c["Equip"]}
        cls.monsters = {r["MonsterID"]: r for r in cls.c["Monster"]}
        cls.shop = {r["ShopProductID"]: r for r in cls.c["Shop"]}
        cls.rules = {r["GameRuleType"]: r["Values"] for r in cls.c["GameRule"]}
        cls.strings = {r["LocalstringID"]: r for r in cls.c["Localstring"] + cls.tables["DeviceLocalString"]}

    def kind(self, item_id):
        return self.items[item_id]["ItemSortTypeName"]

    def assert_wallet(self, ids, where):
        for i in ids:
            self.assertIn(i, self.items, f"{where}: item {i}")
            self.assertIn(self.kind(i), WALLET_KINDS, f"{where}: item {i} is no wallet item")

    # Shape of every file.

    def test_forty_arrays_of_rows_with_ascending_ids(self):
        self.assertEqual(len(self.c), CHART_FILES)
        for name, rows in self.c.items():
            with self.subTest(chart=name):
                self.assertTrue(rows and all(isinstance(r, dict) for r in rows))
                self.assertTrue(all(r.keys() == rows[0].keys() or name == "DungeonBounty" for r in rows))
                if name in NO_ID:
                    continue
                key = id_column(rows)
                values = [r[key] for r in rows]
                self.assertNotIn(0, values)
                self.assertEqual(values, sorted(set(values)), f"{key} not strictly ascending")

    def test_cells_are_plain_and_finite(self):
        for name, rows in self.c.items():
            for n, row in enumerate(rows):
                for key, cell in row.items():
                    where = f"{name} row {n} {key}"
                    if isinstance(cell, str) and cell.startswith("["):
                        self.assertFalse(re.search(r"\s", cell), f"{where}: space in a list cell")
                        self.assertRegex(cell, r"^[\[\]0-9,\-]*$", where)
                    elif isinstance(cell, (int, float)) and not isinstance(cell, bool):
                        self.assertTrue(math.isfinite(cell) and abs(cell) < 3.4e38, where)
                    else:
                        self.assertIsInstance(cell, str, where)

    def test_numeric_and_name_twins_agree(self):
        twins = [
            ("Item", "ItemSortTypeEnum", "ItemSortTypeName", {n: i for i, n in enumerate(ITEM_KINDS)}),
            ("Equip", "EquipTypeEnum", "EquipTypeName", {n: i for i, n in enumerate(EQUIP_TYPES)}),
            ("GachaCost", "CostTypeEnum", "CostTypeName", {"Ad": 0, "Item": 1}),
            ("Quest", "QuestType", "QuestTypeName", QUEST_TYPES),
            ("Quest", "QuestSubType", "QuestSubTypeName", {n: i for i, n in enumerate(QUEST_KINDS)}),
            ("Pass", "QuestSubType", "QuestSubTypeName", {n: i for i, n in enumerate(QUEST_KINDS)}),
            ("Shop", "CostType", "CostTypeName", COST_KINDS),
            ("Shop", "PurchaseLimitRenewType", "PurchaseLimitRenewTypeName", RENEWALS),
            ("GachaCost", "LimitRenewEnum", "LimitRenewName", RENEWALS),
            ("AdBuff", "CostTypeEnum", "CostTypeName", COST_KINDS),
            ("AdBuff", "LimitRenewEnum", "LimitRenewName", RENEWALS),
        ] + [(g, "GachaTypeEnum", "GachaTypeName", GACHA_TYPES)
             for g in ("GachaCost", "GachaLv", "GachaEquip", "GachaSkill", "GachaAlly")]
        for chart, number, name, members in twins:
            for row in self.c[chart]:
                self.assertEqual(members.get(row[name]), row[number], f"{chart} {number} {row[number]} / {row[name]}")
        # Price columns name an item by id and its kind by name.
        for chart in ("SkillSlot", "AllySlot", "GachaCost"):
            for row in self.c[chart]:
                iid = row["CostItemSortTypeEnum"]
                self.assertEqual(self.kind(iid) if iid else "None", row["CostItemSortTypeName"], chart)
        for row in self.c["Item"]:
            self.assertIn(row["LinkChart"], ("None", "Equip", "Skill", "Ally"))

    # Items and stats.

    def test_items_cover_the_wallet_and_link_their_charts(self):
        ids = list(self.items)
        self.assertLess(ids.index(201), ids.index(211))
        self.assertEqual([self.kind(i) for i in (201, 211, 202, 302)], ["Gem", "Gem", "Gold", "StoneEquip"])
        self.assertTrue(set(WALLET_KINDS) <= {r["ItemSortTypeName"] for r in self.c["Item"]})
        for row in self.c["Item"]:
            kind = row["ItemSortTypeName"]
            if kind == "EXP":
                self.assertEqual(row["ItemTypeEnum"], 1)
            if kind in ("Gem", "Gold", "Mileage"):
                self.assertEqual(row["ItemTypeEnum"], 2)
            linked = {"Equip": self.equips, "Skill": self.skills, "Ally": self.allies}.get(row["LinkChart"])
            if linked is not None:
                self.assertIn(row["LinkID"], linked, f"item {row['ItemID']}")
            if row["LinkChart"] == "Equip":
                self.assertEqual((row["ItemTypeEnum"], row["ItemID"]), (10, row["LinkID"]))
                self.assertEqual(kind, self.equips[row["LinkID"]]["EquipTypeName"])
            # A skill item's kind is its skill's rarity; an ally item's the element of the ally's skill.
            if row["LinkChart"] == "Skill":
                self.assertEqual(kind, f"SkillRarity{self.skills[row['LinkID']]['SkillRarity']}", row["ItemID"])
            if row["LinkChart"] == "Ally":
                element = self.skills[self.allies[row["LinkID"]]["SkillID"]]["Element"]
                self.assertEqual(kind, f"AllyElement{element}", row["ItemID"])
        self.assertEqual({i for i, r in self.items.items() if r["LinkChart"] == "Equip"}, set(self.equips))

    def test_stats_have_every_type_in_bands_with_neutral_defaults(self):
        by_type = {r["StatTypeName"]: r for r in self.c["CharStat"]}
        self.assertEqual(sorted(by_type), sorted(STAT_TYPES))
        self.assertEqual(len(self.c["CharStat"]), 47)
        self.assertEqual({i: self.stats[i]["StatTypeName"] for i in (102, 104, 106, 202)},
                         {102: "ATKPer", 104: "MoveSpeedPer", 106: "ATKSpeedPer", 202: "HPPer"})
        bands = [sum(1 for i in self.stats if lo <= i < hi) for lo, hi in ((1, 200), (200, 300), (300, 10 ** 9))]
        self.assertTrue(all(bands), bands)
        for name, row in by_type.items():
            self.assertIn(row["DataSort"], ("Percent", "Value"))
            if name in MULTIPLIERS:
                self.assertEqual(row["StatDefValue"], 100, name)
            if name.startswith(("CriticalDamage", "SuperCriticalDamage")):
                self.assertGreaterEqual(row["StatDefValue"], 100, name)
            if row["IsCheckStatValue"]:
                self.assertLessEqual(row["StatMinValue"], row["StatDefValue"])
                self.assertLessEqual(row["StatDefValue"], row["StatMaxValue"])
            self.assertIn(str(row["StatSmallestUnit"]), ("1", "0.1", "0.01", "0.001"))

    def test_every_stat_reference_resolves_and_boosts_stay_server_side(self):
        refs = [(chart, r["StatID"]) for chart in ("CharTraining", "CharEnhance", "CharPromoStat",
                                                   "CharPromoAbilityStat", "Equip", "EquipSetReward",
                                                   "AllyPartyReward", "AdBuff")
                for r in self.c[chart]]
        refs += [("Skill", r["StatID"]) for r in self.c["Skill"] if r["StatID"]]
        for chart, sid in refs:
            self.assertIn(sid, self.stats, chart)
            self.assertNotEqual(self.stats[sid]["StatTypeName"], "UpgradeCost", chart)
        for chart in ("Skill", "AllyPartyReward"):
            for r in self.c[chart]:
                if r["StatID"]:
                    self.assertNotIn(self.stats[r["StatID"]]["StatTypeName"], REWARD_BOOSTS, chart)
        boosting = {"EXPUp", "GoldUp", "TicketRateUp", "GoodsRateUp", "EquipmentRateUp", "UpgradeCostDown"}
        self.assertFalse(boosting & {r["SkillType"] for r in self.c["Skill"]})

    # Growth.

    def test_growth_prices_and_ladders(self):
        stat_of = lambda r: self.stats[r["StatID"]]["StatTypeName"]  # noqa: E731
        self.assertTrue({"ATK", "HP"} <= {stat_of(r) for r in self.c["CharTraining"]})
        self.assertTrue({"MoveSpeed", "ATKSpeed"} <= {stat_of(r) for r in self.c["CharEnhance"]})
        self.assertEqual({self.kind(r["CostItemID"]) for r in self.c["CharTraining"]}, {"Gold"})
        self.assertEqual({self.kind(r["CostItemID"]) for r in self.c["CharEnhance"]}, {"LP"})
        for chart in ("CharPromo", "CharPromoAbility"):
            self.assertEqual({self.kind(r["CostItemID"]) for r in self.c[chart]}, {"StoneChar"}, chart)
        trainings = {r["CharTrainingID"] for r in self.c["CharTraining"]}
        promos = [r["CharPromoID"] for r in self.c["CharPromo"]]
        for r in self.c["CharTraining"]:
            self.assertTrue(r["UnlockCharTrainingID"] == 0 or r["UnlockCharTrainingID"] in trainings)
            self.assertTrue(r["CharPromoID"] == 0 or r["CharPromoID"] in promos)

        levels = self.c["CharLv"]
        self.assertEqual([r["CharLvID"] for r in levels], list(range(1, 201)))
        total = 0
        for r in levels:
            total += r["RequiredEXP"]
            self.assertEqual(r["AccumulatedExp"], total, f"level {r['CharLvID']}")
            self.assertEqual(self.kind(r["RewardItemID"]), "LP")
            self.assertEqual(r["RequiredEXP"] > 0, r is not levels[-1])

        self.assertEqual(promos, list(range(1, len(promos) + 1)))
        abilities = self.c["CharPromoAbility"]
        self.assertEqual([r["CharPromoAbilityID"] for r in abilities], promos)
        self.assertEqual([r["LockSlotCount"] for r in abilities], list(range(len(abilities))))
        self.assertTrue(all(r["CharPromoID"] in promos for r in self.c["CharPromoStat"]))
        rates = {}
        for r in self.c["CharPromoAbilityStat"]:
            rates.setdefault(r["StatID"], []).append((r["CharPromoAbilityRarity"], r["AcquiredRate"]))
            self.assertLessEqual(r["StatMinValue"], r["StatMaxValue"])
        first = next(iter(rates.values()))
        self.assertEqual(sum(rate for _, rate in first), 1000)
        self.assertTrue(all(sorted(v) == sorted(first) for v in rates.values()))

    # Equipment.

    def test_equipment_grades_and_sets(self):
        self.assertEqual(len(self.equips), 6 * 24)
        sword = self.equips[1110]
        self.assertEqual((sword["EquipTypeName"], sword["EquipGrade"]), ("Sword", 1))
        by_kind = {}
        for e in self.equips.values():
            r = e["EquipRarity"]
            self.assertTrue(4 * r - 3 <= e["EquipGrade"] <= 4 * r, e["EquipID"])
            self.assertIn(e["EquipTypeEnum"], range(6))
            by_kind.setdefault(e["EquipTypeName"], set()).add(e["EquipGrade"])
            self.assertIn(e["StatID"], self.stats)
        self.assertEqual(by_kind, {k: set(range(1, 25)) for k in EQUIP_TYPES})
        enhance = {(r["EquipGrade"], r["EquipLv"]) for r in self.c["EquipEnhance"]}
        for e in self.equips.values():
            self.assertTrue(all((e["EquipGrade"], lv) in enhance for lv in range(1, e["MaxLv"])), e["EquipID"])
        for r in self.c["EquipSetList"]:
            self.assertIn(r["EquipID"], self.equips)
        # The loader drops a reward step of a set that has no members, so every step must name a set.
        sets = {r["EquipSetTypeEnum"] for r in self.c["EquipSetList"]}
        stepped = {r["EquipSetTypeEnum"] for r in self.c["EquipSetReward"]}
        self.assertLessEqual(stepped, sets, "reward steps of unknown sets")
        self.assertEqual(stepped, sets, "sets without a reward step")
        for chart in ("EquipSetReward", "AllyPartyReward"):
            for r in self.c[chart]:
                ids, counts = ints(r["RewardItemIDs"]), ints(r["RewardItemCounts"])
                self.assertEqual((len(ids), len(counts)), (1, 1), chart)
                self.assertEqual(self.items[ids[0]]["ItemTypeEnum"], 2, f"{chart}: a step pays a currency")

    # Skills and allies.

    def test_skills_cover_types_targets_and_crowd_control(self):
        rows = self.c["Skill"]
        for r in rows:
            self.assertIn(r["Actor"], ACTORS)
            self.assertIn(r["SkillTrigger"], TRIGGERS)
            self.assertIn(r["SkillType"], SKILL_TYPES)
            self.assertIn(r["TargetDirection"], DIRECTIONS)
            self.assertIn(r["SkillTarget"], TARGETS)
            self.assertIn(r["CCType"], CC_TYPES)
            self.assertTrue(0 < r["SplashValue"] <= 1, r["SkillID"])
            self.assertIn(r["Element"], range(6))
            self.assertIn(r["SkillRarity"], range(1, 7))
        basic = [r for r in rows if r["SkillTrigger"] == "Basic"]
        self.assertEqual(len(basic), 1)
        self.assertEqual(basic[0]["CCType"], "None")
        self.assertGreater(min(basic[0]["TargetRange"], basic[0]["ConditionRange"]), 0.4)
        hero = [r for r in rows if r["Actor"] == "Knight" and r["SkillTrigger"] != "Basic"]
        self.assertGreaterEqual(len(hero), 18)
        # A hero skill of type CCType would strike nothing: the battle gives it only its own crowd control on
        # the knight, which the Invincible, Cleansing and HOT skills already carry.
        self.assertTrue(SPECIAL_SKILL_TYPES - {"CCType"} <= {r["SkillType"] for r in hero})
        self.assertNotIn("CCType", {r["SkillType"] for r in hero})
        self.assertTrue({"Active", "Passive", "Buff"} <= {r["SkillTrigger"] for r in hero})
        self.assertEqual({r["SkillTarget"] for r in hero}, set(TARGETS))
        self.assertEqual({r["CCType"] for r in hero} - {"None"}, set(CC_TYPES) - {"None"})
        for r in hero:
            if r["SkillTrigger"] in ("Buff", "Passive"):
                self.assertIn(r["StatID"], self.stats, r["SkillID"])
            if r["SkillType"].endswith("Accum"):
                self.assertGreater(r["AccumCount"], 0)
        self.assertTrue(all(r["SkillTarget"] != "Enemy" for r in rows if r["Actor"] == "PhantomKnight"))

        enhance = {(r["SkillRarity"], r["SkillLv"]) for r in self.c["SkillEnhance"]}
        for r in hero:
            self.assertTrue(all((r["SkillRarity"], lv) in enhance for lv in range(1, r["SkillMaxLv"])), r["SkillID"])
        for chart, key in (("SkillSlot", "SkillSlotID"), ("AllySlot", "AllySlotID")):
            slots = self.c[chart]
            self.assertEqual([s[key] for s in slots], list(range(1, len(slots) + 1)))
            self.assertEqual(slots[0]["UnlockCharLv"], 1)
            self.assertEqual([s["UnlockCharLv"] for s in slots], sorted(s["UnlockCharLv"] for s in slots))

    def test_allies_parties_and_their_skills(self):
        self.assertEqual(len(self.allies), 10)
        for a in self.allies.values():
            skill = self.skills[a["SkillID"]]
            self.assertEqual(skill["Actor"], "Ally")
            self.assertNotEqual(a["Array"], 0)
        falconer = next(a for a in self.allies.values() if a["AllyAni"] == "Falconry")
        self.assertEqual(self.skills[falconer["SkillID"]]["SkillType"], "DamageProjectile")
        parties = {r["AllyPartyTypeEnum"] for r in self.c["AllyPartyList"]}
        self.assertTrue(all(r["AllyID"] in self.allies for r in self.c["AllyPartyList"]))
        self.assertTrue(all(r["AllyPartyTypeEnum"] in parties for r in self.c["AllyPartyReward"]))
        friendship = [r["RequiredAFP"] for r in self.c["AllyFriendship"]]
        self.assertEqual(friendship, sorted(friendship))
        self.assertTrue(all(0 <= r["AllyCooltimeDownPer"] < 1 for r in self.c["AllyFriendship"]))

    # Gacha.

    def test_gacha_prices_levels_and_cards(self):
        costs = {}
        for r in self.c["GachaCost"]:
            costs.setdefault(r["GachaTypeEnum"], []).append(r)
        self.assertEqual(sorted(costs), sorted(GACHA_TYPES.values()))
        for t, rows in costs.items():
            self.assertEqual([r["CostTypeName"] for r in rows], ["Ad", "Item", "Item"], t)
            self.assertLess(rows[1]["GachaCount"], rows[2]["GachaCount"])
            self.assertTrue(all(0 < r["GachaCount"] <= 30 for r in rows))
            self.assertGreater(rows[0]["LimitBuyCount"], 0)
            self.assertTrue(all(r["CostItemCount"] > 0 for r in rows[1:]))
        levels = {}
        for r in self.c["GachaLv"]:
            levels.setdefault(r["GachaTypeEnum"], []).append(r)
        self.assertEqual([len(levels[20]), len(levels[30])], [1, 1])
        # Levels of a type without prices join no group, so the level gauge would never see them.
        self.assertLessEqual(set(levels), set(costs))
        for t, rows in levels.items():
            self.assertEqual([r["GachaLv"] for r in rows], list(range(1, len(rows) + 1)))
            accum = [r["GachaAccumCount"] for r in rows]
            self.assertEqual(accum, sorted(set(accum)))
            if t < 20:
                self.assertTrue(all(self.items[r["RewardItemID"]]["LinkChart"] == "Equip" for r in rows), t)
        tables = (("GachaEquip", "EquipID", self.equips), ("GachaSkill", "SkillID", self.skills),
                  ("GachaAlly", "AllyID", self.allies))
        for chart, key, target in tables:
            for r in self.c[chart]:
                self.assertIn(r[key], target, chart)
                self.assertGreater(r["AcquiredRate"], 0)
                self.assertIn(r["GachaLv"], [lv["GachaLv"] for lv in levels[r["GachaTypeEnum"]]])
        for r in self.c["GachaEquip"]:
            self.assertEqual(GACHA_TYPES[self.equips[r["EquipID"]]["EquipTypeName"]], r["GachaTypeEnum"])
        hero = {r["SkillID"] for r in self.c["Skill"] if r["Actor"] == "Knight" and r["SkillTrigger"] != "Basic"}
        self.assertEqual({r["SkillID"] for r in self.c["GachaSkill"]}, hero)

    # Stages and dungeons.

    def test_stages_monsters_and_dungeons(self):
        farm = self.c["FarmStage"]
        self.assertEqual([r["FarmStageID"] for r in farm], list(range(1, 101)))
        self.assertEqual(len({r["ResMapKey"] for r in farm}), 5)
        self.assertEqual(len(self.monsters), 30)
        self.assertEqual(len({r["MonsterResource"] for r in self.c["Monster"]}), 10)
        self.assertEqual({r["ATKType"] for r in self.c["Monster"]}, {1, 2, 3})
        for m in self.c["Monster"]:
            self.assertTrue(set(ints(m["Rows"])) <= {1, 2, 3} and m["Rows"] and "[" not in m["Rows"])
            self.assertTrue(all(s in self.skills for s in ints(m["SkillIDs"])))
        for r in farm:
            where = f"stage {r['FarmStageID']}"
            self.assertEqual(len(ints(r["NormalWaveDirections"])), r["NormalWaveCount"], where)
            self.assertTrue(set(ints(r["NormalWaveDirections"])) | {r["BossWaveDirection"]} <= {1, 2})
            monsters = ints(r["NormalWaveMonsterIDs"])
            self.assertEqual(len(monsters), len(ints(r["NormalWaveMonsterWeightRates"])), where)
            self.assertTrue(all(m in self.monsters for m in monsters + [r["BossMonsterID"]]), where)
            normal, counts = ints(r["NormalRewardItemIDs"]), ints(r["NormalRewardItemCounts"])
            self.assertTrue(normal and len(counts) == len(normal), where)
            chance = triples(r["NormalProbabilityRewards"])
            self.assertTrue(all(len(t) >= 3 and t[0] in self.items and 0 < t[2] <= 10000 for t in chance), where)
            offline = ints(r["OffRewardItemIDs"])
            self.assertTrue(offline and len(ints(r["OffRewardItemCounts"])) == len(offline), where)
            self.assert_wallet(normal + offline, where)
            drops = r["NormalWaveMonsterCount"] / r["NormalWaveInterval"] * (len(normal) + len(chance))
            self.assertLess(drops, 15, where)
            self.assertGreater(r["BossMonsterHP"], r["MonsterHP"])
        self.assertEqual([r["SavageRewardID"] for r in self.c["DungeonSavageReward"]], [r["FarmStageID"] for r in farm])
        for r in self.c["DungeonSavage"]:
            self.assertIn(r["WaveDirection"], (1, 2))
            self.assertIn(r["MonsterID"], self.monsters)
        for chart, count in (("DungeonPhantom", 10), ("DungeonBounty", 20), ("DungeonWell", 20)):
            key = id_column(self.c[chart])
            self.assertEqual([r[key] for r in self.c[chart]], list(range(1, count + 1)), chart)
        for r in self.c["DungeonBounty"]:
            self.assertEqual(len(ints(r["WaveDirections"])), r["WaveCount"])
            for w in range(1, r["WaveCount"] + 1):
                self.assertTrue(all(m in self.monsters for m in ints(r[f"Wave0{w}MonsterIDs"])))
                self.assertEqual(len(ints(r[f"Wave0{w}MonsterCounts"])), len(ints(r[f"Wave0{w}MonsterIDs"])))
        for r in self.c["DungeonPhantom"]:
            self.assertEqual(self.skills[r["SkillID"]]["Actor"], "PhantomKnight")
            self.assertIn(r["WaveDirection"], (1, 2))
            # A cut of the whole hit would leave the phantom unbeatable.
            self.assertTrue(0 <= r["ReceiveDamage"] < 100, r["DungeonPhantomID"])
        damage = [r["Damage"] for r in self.c["DungeonWell"]]
        self.assertEqual(damage, sorted(set(damage)))

    def test_rewards_fit_their_replies(self):
        for chart in ("DungeonPhantom", "DungeonWell", "DungeonBounty", "DungeonSavageReward"):
            for r in self.c[chart]:
                ids, counts = ints(r["RewardItemIDs"]), ints(r["RewardItemCounts"])
                self.assertEqual(len(ids), len(counts), chart)
                self.assert_wallet(ids, chart)
        for r in self.c["DungeonSavageReward"]:
            self.assertTrue(all(t[0] in self.items for t in triples(r["IndieProbabilityRewards"])))
        for r in self.c["Quest"]:
            self.assert_wallet(ints(r["RewardItemIDs"]), f"quest {r['QuestID']}")
            self.assertTrue(all(s in self.skills for s in ints(r["RewardSkillIDs"])))
            self.assertTrue(all(a in self.allies for a in ints(r["RewardAllyIDs"])))
            for kind in ("Item", "Skill", "Ally"):
                self.assertEqual(len(ints(r[f"Reward{kind}IDs"])), len(ints(r[f"Reward{kind}Counts"])))
            self.assertTrue(ints(r["RewardItemIDs"]) + ints(r["RewardSkillIDs"]) + ints(r["RewardAllyIDs"]))
        for r in self.c["Pass"]:
            self.assert_wallet(ints(r["FreeRewardIDs"]) + ints(r["PaidRewardIDs"]), f"pass step {r['PassID']}")
        for r in self.c["Shop"]:
            rewards = ints(r["RewardIDs"]) + ints(r["BounusRewardIDs"])
            self.assertTrue(all(i in self.items for i in rewards), r["ShopProductID"])
            if any(self.items[i]["LinkChart"] == "Equip" for i in rewards):
                self.assertEqual(r["CostTypeName"], "Pay", f"{r['ShopProductID']} gives equipment outside the mail")
        for chart in ("Equip", "CharLv", "GachaLv"):
            self.assertTrue(all(r["RewardItemID"] in self.items for r in self.c[chart]), chart)

    # Live services.

    def test_quests_and_the_guide(self):
        quests = self.c["Quest"]
        count = lambda t, k: sum(1 for q in quests if (q["QuestTypeName"], q["QuestSubTypeName"]) == (t, k))  # noqa
        self.assertEqual([count("Daily", "Playtime"), count("Repeat", "Playtime"), count("Repeat", "MonsterClear")],
                         [1, 1, 1])
        self.assertEqual(set(QUEST_TYPES), {q["QuestTypeName"] for q in quests})
        guide = [q for q in quests if q["QuestTypeName"] == "Guide"]
        self.assertEqual([q["Sequence"] for q in guide], list(range(1, len(guide) + 1)))
        for q in quests:
            self.assertGreater(q["QuestCount"], 0)
            self.assertTrue(q["ShortCut"] == "None" or q["ShortCut"] in DIALOGS, q["ShortCut"])
            if q["QuestTypeName"] != "Guide":
                self.assertEqual(q["Sequence"], 0)
        free_packages = [r["ShopProductID"] for r in self.c["Shop"] if (r["ProductType"], r["CostTypeName"]) == (1, "Free")]
        for q in guide:
            self.assertIn(q["QuestSubType"], GUIDE_KINDS)
            self.assertIn(q["TrigerStage"], range(1, 101))
            if q["QuestSubTypeName"] == "StageClearID":
                self.assertIn(q["Condition"], range(1, 101))
            if q["QuestSubTypeName"] == "BuyPackage":
                self.assertEqual(q["Condition"], free_packages[0])
        daily_minutes = next(q["QuestCount"] for q in quests if (q["QuestTypeName"], q["QuestSubTypeName"]) ==
                             ("Daily", "Playtime"))
        self.assertTrue(all(p["QuestCount"] <= daily_minutes for p in self.c["Pass"] if p["QuestSubTypeName"] == "Playtime"))

    def test_shop_passes_and_ad_buffs(self):
        adfree = ints(self.rules["Adfree_ShopProductID"])
        self.assertTrue(adfree and all(i in self.shop for i in adfree))
        guide_package = next(q["Condition"] for q in self.c["Quest"] if q["QuestSubTypeName"] == "BuyPackage")
        passes = {}
        for r in self.c["Pass"]:
            passes.setdefault(r["ShopProductID"], []).append(r)
        for r in self.c["Shop"]:
            pid, cost, renew = r["ShopProductID"], r["CostTypeName"], r["PurchaseLimitRenewTypeName"]
            self.assertNotEqual(r["ArrayPriority"], 0)
            self.assertEqual(len(ints(r["RewardCounts"])), len(ints(r["RewardIDs"])), pid)
            self.assertEqual(len(ints(r["BounusItemCounts"])), len(ints(r["BounusRewardIDs"])))
            once = (r["ProductType"] == 9 and cost == "Pay") or pid in adfree or pid == guide_package
            if once:
                self.assertEqual((renew, r["PurchaseLimitCount"]), ("Once", 1), pid)
            if cost == "Ad" and r["ProductType"] != 9:
                self.assertEqual(renew, "Daily", pid)
                self.assertGreater(r["PurchaseLimitCount"], 0, pid)
            if cost == "Ad" and r["ProductType"] == 9:
                self.assertEqual(renew, "None", pid)
                self.assertIn(r["RewardShopProductID"], adfree, pid)
            if cost == "Item":
                self.assertEqual(self.kind(r["CostItemID"]), "Mileage", pid)
                self.assertGreater(r["CostAmount"], 0)
            if cost == "Pay":
                self.assertGreater(r["PriceKRW"], 0)
            if r["ProductType"] == 9:
                self.assertIn(pid, passes, f"pass product {pid} has no steps")
            self.assertTrue(r["RewardShopProductID"] == 0 or r["RewardShopProductID"] in self.shop)
        kinds = {}
        for pid, steps in passes.items():
            self.assertEqual(self.shop[pid]["ProductType"], 9)
            self.assertEqual(len({s["QuestSubType"] for s in steps}), 1)
            kinds[steps[0]["QuestSubType"]] = pid
            self.assertEqual([s["Sequence"] for s in steps], list(range(1, len(steps) + 1)))
            goals = [s["QuestCount"] for s in steps]
            self.assertEqual(goals, sorted(set(goals)))
        self.assertEqual(set(kinds), PASS_KINDS)
        self.assertEqual(len(kinds), len(passes))
        buffs = sorted(self.stats[r["StatID"]]["StatTypeName"] for r in self.c["AdBuff"])
        self.assertEqual(buffs, sorted(["ATKPer", "HPPer", "EXP", "Gold"]))
        self.assertTrue(all(r["BuffTime"] > 0 and r["LimitBuyCount"] > 0 for r in self.c["AdBuff"]))
        self.assertEqual(set(self.rules), {"Skill_Promo_CostSameSkill_Count", "FarmStage_OffReward_MaxTime",
                                           "Dungeon_Savage_LimitTime", "Dungeon_Savage_FreeTicket",
                                           "Dungeon_Phantom_FreeTicket", "Dungeon_Well_LimitTime",
                                           "Dungeon_Well_FreeTicket", "Player_NameReset_Cost_Gem_Count",
                                           "Adfree_ShopProductID"})

    # Strings.

    def test_every_key_has_five_texts_with_matching_placeholders(self):
        for table in ("Localstring", "DeviceLocalString"):
            rows = self.tables[table]
            keys = [r["LocalstringID"] for r in rows]
            self.assertEqual(len(keys), len(set(keys)), table)
            for r in rows:
                texts = [r[lang] for lang in LANGUAGES]
                self.assertTrue(all(isinstance(t, str) and t.strip() for t in texts), r["LocalstringID"])
                marks = [sorted(set(PLACEHOLDER.findall(t))) for t in texts]
                self.assertTrue(all(m == marks[0] for m in marks), f"{r['LocalstringID']}: {marks}")
                self.assertNotEqual(texts[1], r["LocalstringID"])
        self.assertFalse({r["LocalstringID"] for r in self.c["Localstring"]} &
                         {r["LocalstringID"] for r in self.tables["DeviceLocalString"]})
        # The level label is also given text, so no language may give its place a number format.
        for lang in LANGUAGES:
            level = self.strings["Common_UI_Lv"][lang]
            self.assertEqual((level.count("{0}"), len(PLACEHOLDER.findall(level))), (1, 1), lang)
        device = {r["LocalstringID"] for r in self.tables["DeviceLocalString"]}
        for key in SHOWN_BEFORE_DOWNLOAD:
            self.assertIn(key, device)
        # The built-in resources show before the download, so every key they name is a device string.
        downloaded = {r["LocalstringID"] for r in self.c["Localstring"]}
        for folder, _, files in os.walk(os.path.join(CONTENT, "resources")):
            for name in files:
                if name.endswith(".xml"):
                    with open(os.path.join(folder, name), encoding="utf-8") as f:
                        values = set(re.findall(r'="([^"]*)"', f.read()))
                    self.assertFalse(values & downloaded, f"{name} names downloaded strings")

    def test_every_layout_names_strings_that_exist(self):
        # A key with no row shows the bare key on screen; built-in resources must find theirs among the
        # strings that ship with the app.
        device = {r["LocalstringID"] for r in self.tables["DeviceLocalString"]}
        for top, known in (("packages", set(self.strings)), ("resources", device)):
            for folder, _, files in os.walk(os.path.join(CONTENT, top)):
                for name in files:
                    if name.endswith(".xml"):
                        with open(os.path.join(folder, name), encoding="utf-8") as f:
                            keys = set(re.findall(r'LocalizeID="([^"]+)"', f.read()))
                        self.assertFalse(keys - known, f"{name} names strings that do not exist")

    def test_every_name_and_description_key_is_in_the_table(self):
        for name, rows in self.c.items():
            if name in NO_ID:
                continue
            for row in rows:
                for key, cell in row.items():
                    if key.endswith(("Name", "Desc", "Title")) or key == "Dialog":
                        if key.endswith("TypeName") or key in ("CostTypeName", "EquipTypeName", "GachaTypeName",
                                                              "CostItemSortTypeName", "PurchaseLimitRenewTypeName",
                                                              "LimitRenewName", "ResMapName", "ResName"):
                            continue
                        if cell == "None" and key == "ProductPassDesc":
                            continue
                        self.assertIn(cell, self.strings, f"{name} {key}")
        descs = {r["SkillDesc"]: r for r in self.c["Skill"]}
        for key, row in descs.items():
            used = {int(n) for n in PLACEHOLDER.findall(self.strings[key]["en"])}
            self.assertTrue(used <= set(range(10)), key)

    def test_prohibited_words_and_reserved_names(self):
        words = [r["ForbiddenWord"] for r in self.tables["ProhibitedWord"]]
        self.assertTrue(all(w.strip() == w and w for w in words))
        self.assertEqual(len({w.lower() for w in words}), len(words))
        for reserved in ("admin", "operator", "gm", "system", "운영자", "運営", "管理員", "administrador"):
            self.assertIn(reserved, words)

    def test_pace_of_the_first_stages(self):
        """A rough model of the first ten stages: the knight swings once a second, and a player who spends spends
        every coin on attack training, the first thing the guide asks."""
        stat = {r["StatTypeName"]: r["StatDefValue"] for r in self.c["CharStat"]}
        basic = next(r for r in self.c["Skill"] if r["SkillTrigger"] == "Basic")
        crit = 1 + stat["CriticalRate"] / 100 * (stat["CriticalDamage"] / 100 - 1)
        training = next(r for r in self.c["CharTraining"] if self.stats[r["StatID"]]["StatTypeName"] == "ATK")

        def hit(level):
            atk = stat["ATK"] + training["StatValue"] * level
            return atk * stat["ATKPer"] / 100 * basic["SkillDefValue"] / 100 * crit

        farm = self.c["FarmStage"][:10]
        self.assertTrue(any(r["BossMonsterHP"] > hit(0) * r["BossWaveTimeLimit"] for r in farm),
                        "a knight who never grows should meet a boss he can't beat before stage 10")
        level, gold, clock, cleared = 0, 0, 0.0, []
        for r in farm:
            pay = dict(zip(ints(r["NormalRewardItemIDs"]), ints(r["NormalRewardItemCounts"])))[202]
            kills = r["NormalWaveCount"] * r["NormalWaveMonsterCount"]
            while True:
                per_kill = max(math.ceil(r["MonsterHP"] / hit(level)), r["NormalWaveInterval"] / r["NormalWaveMonsterCount"])
                clock += kills * per_kill
                gold += kills * pay
                while gold >= training["CostItemCountPerLv"] * (level + 1):
                    gold -= training["CostItemCountPerLv"] * (level + 1)
                    level += 1
                boss = r["BossMonsterHP"] / hit(level)
                if boss <= r["BossWaveTimeLimit"]:
                    clock += boss
                    break
                self.assertLess(clock, 10 * 3600, f"stage {r['FarmStageID']} is never cleared")
            cleared.append(clock)
        self.assertLess(cleared[0], 3 * 60)
        self.assertLess(cleared[9], 45 * 60)
        self.assertGreater(cleared[9], 5 * 60, "the first chapter should not be over in a few minutes")
        gems = sum(c for q in self.c["Quest"] if q["QuestTypeName"] == "Guide" and q["Sequence"] == 1
                   for i, c in zip(ints(q["RewardItemIDs"]), ints(q["RewardItemCounts"])) if i == 201)
        draw = min(r["CostItemCount"] for r in self.c["GachaCost"] if r["CostTypeName"] == "Item")
        self.assertGreaterEqual(gems, draw, "the first guide step should pay for a draw")
        self.assertTrue(all(r["CostTypeName"] == "Ad" and r["CostItemCount"] == 0
                            for r in self.c["GachaCost"] if r["GachaCostID"] % 10 == 1), "each gacha opens on a free draw")


if __name__ == "__main__":
    unittest.main()
