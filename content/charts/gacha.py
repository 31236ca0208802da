"""Draw prices, draw levels and the cards each level can give."""

import curves
import ids

# Equipment gachas by type number, with the equipment kind they draw.
EQUIP_GACHAS = [(11, "Sword"), (12, "Armor"), (13, "Helmet"), (14, "Gloves"), (15, "Shoes"), (16, "Ring")]
LEVELS = 10
# Draw totals that complete levels 1 to 10.
ACCUM = [50, 150, 300, 500, 800, 1200, 1700, 2300, 3000, 4000]
# Relative weight of a card by rarity; higher levels shift the weight upward.
RARITY_WEIGHT = [10000, 3000, 800, 150, 25, 4]
# Skills and allies have one level, so their rare cards are less rare than equipment's first level.
CARD_WEIGHT = [5000, 2500, 1200, 400, 100, 20]
# Prices: [ad, small, large]: cards, gems.
PRICES = {"equip": [(5, 0), (10, 500), (30, 1400)], 20: [(5, 0), (10, 500), (30, 1400)], 30: [(3, 0), (10, 600), (30, 1700)]}
AD_DAILY = 5
AD_INTERVAL = 300


def top_rarity(level):
    return min(6, 1 + (level + 1) // 2)


def make(skill_rarity, allies):
    types = [(t, name) for t, name in EQUIP_GACHAS] + [(20, "Skill"), (30, "Ally")]
    costs, levels = [], []
    for type_no, name in types:
        for k, (cards, gems) in enumerate(PRICES.get(type_no, PRICES["equip"]), 1):
            ad = gems == 0
            costs.append(dict(GachaCostID=10 * type_no + k, GachaTypeEnum=type_no, GachaTypeName=name, GachaCount=cards,
                              CostTypeEnum=0 if ad else 1, CostTypeName="Ad" if ad else "Item",
                              LimitRenewEnum=1 if ad else 0, LimitRenewName="Daily" if ad else "None",
                              LimitBuyCount=AD_DAILY if ad else 0, AdInterval=AD_INTERVAL if ad else 0,
                              CostItemSortTypeEnum=0 if ad else ids.GEM, CostItemSortTypeName="None" if ad else "Gem",
                              CostItemCount=gems))
    equips = []
    for type_no, kind in EQUIP_GACHAS:
        kind_index = ids.EQUIP_KINDS.index(kind)
        for level in range(1, LEVELS + 1):
            # A level's reward is a piece of the best rarity it opens.
            levels.append(dict(GachaLvID=len(levels) + 1, GachaTypeEnum=type_no, GachaTypeName=kind, GachaLv=level,
                               GachaAccumCount=ACCUM[level - 1],
                               RewardItemID=ids.equip_id(kind_index, top_rarity(level), 1), RewardItemCount=1))
            for rarity in range(1, top_rarity(level) + 1):
                weight = RARITY_WEIGHT[rarity - 1] * (1 + level / 5) ** (rarity - 1)
                for star in range(1, 5):
                    equips.append(dict(GachaTypeEnum=type_no, GachaTypeName=kind, GachaLv=level,
                                       AcquiredRate=max(1, curves.whole(weight / 2 ** (star - 1))),
                                       GachaEquipID=len(equips) + 1, EquipID=ids.equip_id(kind_index, rarity, star)))
    # Skill and ally draws have one level.
    for type_no, name in ((20, "Skill"), (30, "Ally")):
        levels.append(dict(GachaLvID=len(levels) + 1, GachaTypeEnum=type_no, GachaTypeName=name, GachaLv=1,
                           GachaAccumCount=ACCUM[0], RewardItemID=ids.GEM, RewardItemCount=100))
    skills = [dict(GachaTypeEnum=20, GachaTypeName="Skill", GachaLv=1, AcquiredRate=CARD_WEIGHT[rarity - 1],
                   GachaSkillID=n, SkillID=sid)
              for n, (sid, rarity) in enumerate(skill_rarity, 1)]
    ally_rows = [dict(GachaTypeEnum=30, GachaTypeName="Ally", GachaLv=1, AcquiredRate=CARD_WEIGHT[rarity - 1],
                      GachaAllyID=n, AllyID=aid)
                 for n, (aid, rarity) in enumerate(allies, 1)]
    return {"GachaCost": costs, "GachaLv": levels, "GachaEquip": equips, "GachaSkill": skills, "GachaAlly": ally_rows}
