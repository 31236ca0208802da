"""Equipment: six kinds in 24 grades, their enhance prices and the sets that reward collecting them."""

import curves
import ids

# Kind: stat raised, its value at grade 1, and the kind's name.
KINDS = {
    "Sword": ("ATKPer", 5.0, ("검", "Sword", "剣", "劍", "Espada")),
    "Gloves": ("CriticalDamage", 4.0, ("장갑", "Gloves", "籠手", "手套", "Luvas")),
    "Shoes": ("ATKSpeedPer", 1.0, ("장화", "Boots", "ブーツ", "長靴", "Botas")),
    "Armor": ("HPPer", 5.0, ("갑옷", "Armor", "鎧", "鎧甲", "Armadura")),
    "Helmet": ("BossDamage", 4.0, ("투구", "Helm", "兜", "頭盔", "Elmo")),
    "Ring": ("SkillDamage", 4.0, ("반지", "Ring", "指輪", "戒指", "Anel")),
}
# Attack speed is capped, so boots grow more slowly than the rest.
SLOW_KINDS = {"Shoes": 1.12}

MATERIALS = [
    ("청동", "Bronze", "青銅", "青銅", "Bronze"),
    ("강철", "Iron", "鉄", "鐵", "Ferro"),
    ("은", "Silver", "銀", "白銀", "Prata"),
    ("미스릴", "Mithril", "ミスリル", "秘銀", "Mithril"),
    ("용비늘", "Dragonscale", "竜鱗", "龍鱗", "Escama de Dragão"),
    ("별빛강철", "Starforged", "星鋼", "星鋼", "Aço Estelar"),
]
STARS = ["I", "II", "III", "IV"]

SET_STATS = ["ATKPer", "HPPer", "CriticalDamage", "BossDamage", "SkillDamage", "ATKPer"]
SET_STEP_LEVELS = [1, 5, 10, 15, 20]
SET_NAMES = [
    ("신병의 무장", "Recruit's Kit", "新兵の装備", "新兵裝備", "Kit do Recruta"),
    ("순찰대의 무장", "Warden's Kit", "巡察隊の装備", "巡守裝備", "Kit do Guardião"),
    ("은빛 기사단", "Silver Order", "銀の騎士団", "白銀騎士團", "Ordem de Prata"),
    ("미스릴 수호자", "Mithril Guard", "ミスリルの守護者", "秘銀守衛", "Guarda de Mithril"),
    ("용살자의 유산", "Dragonslayer's Legacy", "竜殺しの遺産", "屠龍者遺產", "Legado do Matador de Dragões"),
    ("별의 대관", "Starlit Regalia", "星の戴冠", "星辰王裝", "Regalia Estelar"),
]


def max_level(rarity):
    return 10 + 10 * rarity


def stat_value(kind, grade):
    stat, start, _ = KINDS[kind]
    return curves.number(round(curves.geometric(start, SLOW_KINDS.get(kind, curves.EQUIP_STAT), grade), 1))


def name_key(kind, rarity, star):
    return f"Equip_Name_{kind}_{rarity}{star}"


def make(strings, stat_id):
    charts = {}
    equips = []
    for kind_index, kind in enumerate(ids.EQUIP_KINDS):
        stat, _, noun = KINDS[kind]
        for rarity in range(1, 7):
            for star in range(1, 5):
                grade = ids.equip_grade(rarity, star)
                eid = ids.equip_id(kind_index, rarity, star)
                mat = MATERIALS[rarity - 1]
                numeral = STARS[star - 1]
                strings.add(name_key(kind, rarity, star), f"{mat[0]} {noun[0]} {numeral}", f"{mat[1]} {noun[1]} {numeral}",
                            f"{mat[2]}の{noun[2]} {numeral}", f"{mat[3]}{noun[3]} {numeral}",
                            f"{noun[4]} de {mat[4]} {numeral}")
                value = stat_value(kind, grade)
                equips.append(dict(
                    EquipID=eid, EquipTypeEnum=kind_index, EquipTypeName=kind, EquipRarity=rarity, EquipGrade=grade,
                    MaxLv=max_level(rarity), CombineEquipCount=4 if grade < 24 else 0,
                    RewardItemID=ids.GEM, RewardItemCount=5 * grade,
                    StatID=stat_id[stat], StatDefValue=value, StatAddValue=curves.number(round(value / 10, 2)),
                    ResName=f"Morvaine_Weapon_{eid}" if kind == "Sword" else f"Equip_{kind}_{grade:02d}",
                    ResName_FX="None", EquipName=name_key(kind, rarity, star), EquipIcon=f"Icon_Equip_{kind}_{grade:02d}"))
    equips.sort(key=lambda r: r["EquipID"])
    charts["Equip"] = equips

    enhance = []
    for rarity in range(1, 7):
        for star in range(1, 5):
            grade = ids.equip_grade(rarity, star)
            base = curves.geometric(*curves.EQUIP_ENHANCE_STONES, grade)
            for level in range(1, max_level(rarity)):
                enhance.append(dict(EquipEnhanceID=len(enhance) + 1, EquipGrade=grade, EquipLv=level,
                                    CostItemID=ids.STONE_EQUIP, CostItemCount=curves.whole(base * (1 + 0.15 * (level - 1)))))
    charts["EquipEnhance"] = enhance

    members, steps = [], []
    for set_id, (stat, name) in enumerate(zip(SET_STATS, SET_NAMES), 1):
        key = strings.add(f"EquipSet_Name_{set_id:02d}", *name)
        for kind_index in range(len(ids.EQUIP_KINDS)):
            members.append(dict(EquipSetListID=len(members) + 1, EquipSetTypeEnum=set_id,
                                EquipID=ids.equip_id(kind_index, set_id, 1), EquipSetName=key))
        for level, need in enumerate(SET_STEP_LEVELS, 1):
            gems = 20 * set_id * level
            steps.append(dict(EquipSetRewardID=len(steps) + 1, EquipSetTypeEnum=set_id, EquipSetLv=level, EquipLv=need,
                              StatID=stat_id[stat], StatValue=2 * set_id * level, RewardItemID=ids.GEM,
                              RewardItemCount=gems, RewardItemIDs=curves.cell_list([ids.GEM]),
                              RewardItemCounts=curves.cell_list([gems])))
    charts["EquipSetList"] = members
    charts["EquipSetReward"] = steps
    return charts
