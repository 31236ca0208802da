"""The hero's growth charts: stats, training, enhance, levels and promotion with its abilities."""

import curves
import ids

# id, stat type, display kind, default, clamped, min, max, smallest unit, name (ko, en, ja, zhcht, pt),
# description (ko, en, ja, zhcht, pt) of which "{0}" is the current value.
BIG = 1e30
STATS = [
    (101, "ATK", "Value", 10, 0, 0, BIG, 1,
     ("공격력", "Attack", "攻撃力", "攻擊力", "Ataque"),
     ("기사의 기본 공격력입니다. 현재 {0}", "The knight's base attack power. Now {0}", "騎士の基本攻撃力。現在 {0}",
      "騎士的基礎攻擊力。目前 {0}", "Poder de ataque base do cavaleiro. Atual: {0}")),
    (102, "ATKPer", "Percent", 100, 0, 0, BIG, 0.1,
     ("공격력 증폭", "Attack Boost", "攻撃力増幅", "攻擊力增幅", "Bônus de Ataque"),
     ("공격력에 곱해지는 비율입니다. 현재 {0}", "Multiplies attack power. Now {0}", "攻撃力に掛かる倍率。現在 {0}",
      "乘在攻擊力上的倍率。目前 {0}", "Multiplica o poder de ataque. Atual: {0}")),
    (103, "MoveSpeed", "Value", 1.5, 0, 0, BIG, 0.01,
     ("이동 속도", "Move Speed", "移動速度", "移動速度", "Velocidade de Movimento"),
     ("기사가 달리는 속도입니다. 현재 {0}", "How fast the knight runs. Now {0}", "騎士が走る速さ。現在 {0}",
      "騎士奔跑的速度。目前 {0}", "A velocidade com que o cavaleiro corre. Atual: {0}")),
    (104, "MoveSpeedPer", "Percent", 100, 1, 50, 200, 0.1,
     ("이동 속도 증폭", "Move Speed Boost", "移動速度増幅", "移動速度增幅", "Bônus de Movimento"),
     ("이동 속도에 곱해지는 비율입니다. 현재 {0}", "Multiplies move speed. Now {0}", "移動速度に掛かる倍率。現在 {0}",
      "乘在移動速度上的倍率。目前 {0}", "Multiplica a velocidade de movimento. Atual: {0}")),
    (105, "ATKSpeed", "Value", 1, 0, 0, BIG, 0.01,
     ("공격 속도", "Attack Speed", "攻撃速度", "攻擊速度", "Velocidade de Ataque"),
     ("칼을 휘두르는 빠르기입니다. 현재 {0}", "How quickly the blade swings. Now {0}", "剣を振る速さ。現在 {0}",
      "揮劍的快慢。目前 {0}", "A rapidez com que a lâmina golpeia. Atual: {0}")),
    (106, "ATKSpeedPer", "Percent", 100, 1, 50, 300, 0.1,
     ("공격 속도 증폭", "Attack Speed Boost", "攻撃速度増幅", "攻擊速度增幅", "Bônus de Vel. de Ataque"),
     ("공격 속도에 곱해지는 비율입니다. 현재 {0}", "Multiplies attack speed. Now {0}", "攻撃速度に掛かる倍率。現在 {0}",
      "乘在攻擊速度上的倍率。目前 {0}", "Multiplica a velocidade de ataque. Atual: {0}")),
    (107, "CriticalRate", "Percent", 5, 1, 0, 100, 0.1,
     ("치명타 확률", "Critical Chance", "会心率", "暴擊率", "Chance Crítica"),
     ("공격이 치명타가 될 확률입니다. 현재 {0}", "Chance that a hit is critical. Now {0}", "攻撃が会心になる確率。現在 {0}",
      "攻擊成為暴擊的機率。目前 {0}", "Chance de um golpe ser crítico. Atual: {0}")),
    (108, "CriticalDamage", "Percent", 150, 0, 0, BIG, 0.1,
     ("치명타 피해", "Critical Damage", "会心ダメージ", "暴擊傷害", "Dano Crítico"),
     ("치명타가 주는 피해의 배율입니다. 현재 {0}", "Damage of a critical hit. Now {0}", "会心の一撃のダメージ倍率。現在 {0}",
      "暴擊造成的傷害倍率。目前 {0}", "Multiplicador do golpe crítico. Atual: {0}")),
    (109, "SuperCriticalRate", "Percent", 0, 1, 0, 100, 0.1,
     ("극대 치명타 확률", "Super Critical Chance", "超会心率", "超暴擊率", "Chance Supercrítica"),
     ("극대 치명타가 터질 확률입니다. 현재 {0}", "Chance of a super critical hit. Now {0}", "超会心が出る確率。現在 {0}",
      "觸發超暴擊的機率。目前 {0}", "Chance de um golpe supercrítico. Atual: {0}")),
    (110, "SuperCriticalDamage", "Percent", 100, 0, 0, BIG, 0.1,
     ("극대 치명타 피해", "Super Critical Damage", "超会心ダメージ", "超暴擊傷害", "Dano Supercrítico"),
     ("극대 치명타가 주는 피해의 배율입니다. 현재 {0}", "Damage of a super critical hit. Now {0}",
      "超会心のダメージ倍率。現在 {0}", "超暴擊的傷害倍率。目前 {0}", "Multiplicador do golpe supercrítico. Atual: {0}")),
    (111, "BasicDamage", "Percent", 100, 0, 0, BIG, 0.1,
     ("기본 공격 피해", "Basic Attack Damage", "通常攻撃ダメージ", "普通攻擊傷害", "Dano de Ataque Básico"),
     ("기본 공격의 피해 배율입니다. 현재 {0}", "Damage of the basic attack. Now {0}", "通常攻撃のダメージ倍率。現在 {0}",
      "普通攻擊的傷害倍率。目前 {0}", "Multiplicador do ataque básico. Atual: {0}")),
    (112, "SkillDamage", "Percent", 100, 0, 0, BIG, 0.1,
     ("스킬 피해", "Skill Damage", "スキルダメージ", "技能傷害", "Dano de Habilidade"),
     ("스킬의 피해 배율입니다. 현재 {0}", "Damage of skills. Now {0}", "スキルのダメージ倍率。現在 {0}",
      "技能的傷害倍率。目前 {0}", "Multiplicador das habilidades. Atual: {0}")),
    (113, "BossDamage", "Percent", 100, 0, 0, BIG, 0.1,
     ("보스 피해", "Boss Damage", "ボスダメージ", "首領傷害", "Dano contra Chefes"),
     ("보스에게 주는 피해 배율입니다. 현재 {0}", "Damage dealt to bosses. Now {0}", "ボスへのダメージ倍率。現在 {0}",
      "對首領造成的傷害倍率。目前 {0}", "Multiplicador contra chefes. Atual: {0}")),
]

ELEMENTS = [
    ("Light", ("빛", "Light", "光", "光", "Luz")),
    ("Darkness", ("어둠", "Darkness", "闇", "暗", "Trevas")),
    ("Water", ("물", "Water", "水", "水", "Água")),
    ("Fire", ("불", "Fire", "火", "火", "Fogo")),
    ("Grass", ("자연", "Nature", "自然", "自然", "Natureza")),
]
for n, (element, words) in enumerate(ELEMENTS):
    ko, en, ja, zh, pt = words
    STATS.append((114 + n, "ElementDamage" + element, "Percent", 100, 0, 0, BIG, 0.1,
                  (f"{ko} 속성 피해", f"{en} Damage", f"{ja}属性ダメージ", f"{zh}屬性傷害", f"Dano de {pt}"),
                  (f"{ko} 속성 스킬의 피해 배율입니다. 현재 {{0}}", f"Damage of {en.lower()} skills. Now {{0}}",
                   f"{ja}属性スキルのダメージ倍率。現在 {{0}}", f"{zh}屬性技能的傷害倍率。目前 {{0}}",
                   f"Multiplicador das habilidades de {pt.lower()}. Atual: {{0}}")))
for tier in range(2, 9):
    base = 119 + 2 * (tier - 2)
    STATS.append((base, f"CriticalRate{tier}", "Percent", 0, 1, 0, 100, 0.1,
                  (f"{tier}단계 치명타 확률", f"Critical Chance Tier {tier}", f"第{tier}段会心率", f"第{tier}階暴擊率",
                   f"Chance Crítica Nível {tier}"),
                  (f"{tier}단계 치명타가 터질 확률입니다. 현재 {{0}}", f"Chance of a tier {tier} critical hit. Now {{0}}",
                   f"第{tier}段会心が出る確率。現在 {{0}}", f"觸發第{tier}階暴擊的機率。目前 {{0}}",
                   f"Chance de um crítico de nível {tier}. Atual: {{0}}")))
    STATS.append((base + 1, f"CriticalDamage{tier}", "Percent", 100, 0, 0, BIG, 0.1,
                  (f"{tier}단계 치명타 피해", f"Critical Damage Tier {tier}", f"第{tier}段会心ダメージ", f"第{tier}階暴擊傷害",
                   f"Dano Crítico Nível {tier}"),
                  (f"{tier}단계 치명타에 더해지는 배율입니다. 현재 {{0}}", f"Extra factor of a tier {tier} critical hit. Now {{0}}",
                   f"第{tier}段会心に掛かる倍率。現在 {{0}}", f"第{tier}階暴擊額外的倍率。目前 {{0}}",
                   f"Fator extra do crítico de nível {tier}. Atual: {{0}}")))
STATS += [
    (133, "ATKPerFinal", "Percent", 100, 0, 0, BIG, 0.1,
     ("최종 공격력 증폭", "Final Attack Boost", "最終攻撃力増幅", "最終攻擊增幅", "Bônus Final de Ataque"),
     ("모든 계산 뒤에 곱해지는 공격 배율입니다. 현재 {0}", "Attack factor applied last. Now {0}",
      "最後に掛かる攻撃倍率。現在 {0}", "最後套用的攻擊倍率。目前 {0}", "Fator de ataque aplicado por último. Atual: {0}")),
    (134, "RandomDamage", "Percent", 100, 0, 100, BIG, 0.1,
     ("피해 변동", "Damage Variance", "ダメージ変動", "傷害浮動", "Variação de Dano"),
     ("피해가 이 비율까지 무작위로 커집니다. 현재 {0}", "Hits grow at random up to this factor. Now {0}",
      "ダメージがこの倍率まで無作為に増える。現在 {0}", "傷害會隨機提升至此倍率。目前 {0}",
      "Os golpes crescem ao acaso até este fator. Atual: {0}")),
    (201, "HP", "Value", 300, 0, 0, BIG, 1,
     ("체력", "Health", "体力", "生命值", "Vida"),
     ("기사가 버틸 수 있는 피해량입니다. 현재 {0}", "How much harm the knight can take. Now {0}",
      "騎士が耐えられるダメージ量。現在 {0}", "騎士能承受的傷害量。目前 {0}", "Quanto dano o cavaleiro aguenta. Atual: {0}")),
    (202, "HPPer", "Percent", 100, 0, 0, BIG, 0.1,
     ("체력 증폭", "Health Boost", "体力増幅", "生命增幅", "Bônus de Vida"),
     ("체력에 곱해지는 비율입니다. 현재 {0}", "Multiplies health. Now {0}", "体力に掛かる倍率。現在 {0}",
      "乘在生命值上的倍率。目前 {0}", "Multiplica a vida. Atual: {0}")),
    (203, "Resist", "Percent", 0, 1, 0, 90, 0.1,
     ("저항", "Resistance", "抵抗", "抵抗", "Resistência"),
     ("적의 상태 이상을 버티는 힘입니다. 현재 {0}", "Shrugs off enemy crowd control. Now {0}",
      "敵の状態異常に耐える力。現在 {0}", "抵禦敵方控制效果的能力。目前 {0}", "Resiste ao controle inimigo. Atual: {0}")),
    (204, "ReceiveDamage", "Percent", 100, 1, 10, BIG, 0.1,
     ("받는 피해", "Damage Taken", "被ダメージ", "承受傷害", "Dano Recebido"),
     ("받는 피해에 곱해지는 비율입니다. 현재 {0}", "Factor on the damage the knight takes. Now {0}",
      "受けるダメージに掛かる倍率。現在 {0}", "承受傷害的倍率。目前 {0}", "Fator sobre o dano recebido. Atual: {0}")),
    (205, "EnemyATK", "Percent", 100, 1, 10, BIG, 0.1,
     ("적 공격력", "Enemy Attack", "敵の攻撃力", "敵人攻擊力", "Ataque Inimigo"),
     ("적의 공격력에 곱해지는 비율입니다. 현재 {0}", "Factor on enemy attack. Now {0}", "敵の攻撃力に掛かる倍率。現在 {0}",
      "敵人攻擊力的倍率。目前 {0}", "Fator sobre o ataque inimigo. Atual: {0}")),
    (206, "EnemyHP", "Percent", 100, 1, 10, BIG, 0.1,
     ("적 체력", "Enemy Health", "敵の体力", "敵人生命值", "Vida Inimiga"),
     ("적의 체력에 곱해지는 비율입니다. 현재 {0}", "Factor on enemy health. Now {0}", "敵の体力に掛かる倍率。現在 {0}",
      "敵人生命值的倍率。目前 {0}", "Fator sobre a vida inimiga. Atual: {0}")),
    (207, "HPPerFinal", "Percent", 100, 0, 0, BIG, 0.1,
     ("최종 체력 증폭", "Final Health Boost", "最終体力増幅", "最終生命增幅", "Bônus Final de Vida"),
     ("모든 계산 뒤에 곱해지는 체력 배율입니다. 현재 {0}", "Health factor applied last. Now {0}",
      "最後に掛かる体力倍率。現在 {0}", "最後套用的生命倍率。目前 {0}", "Fator de vida aplicado por último. Atual: {0}")),
    (301, "EXP", "Percent", 100, 0, 0, BIG, 0.1,
     ("경험치 획득", "EXP Gain", "経験値獲得", "經驗值獲得", "Ganho de EXP"),
     ("얻는 경험치의 배율입니다. 현재 {0}", "Factor on experience earned. Now {0}", "獲得経験値の倍率。現在 {0}",
      "獲得經驗值的倍率。目前 {0}", "Fator sobre a experiência obtida. Atual: {0}")),
    (302, "Gold", "Percent", 100, 0, 0, BIG, 0.1,
     ("골드 획득", "Gold Gain", "ゴールド獲得", "金幣獲得", "Ganho de Ouro"),
     ("얻는 골드의 배율입니다. 현재 {0}", "Factor on gold earned. Now {0}", "獲得ゴールドの倍率。現在 {0}",
      "獲得金幣的倍率。目前 {0}", "Fator sobre o ouro obtido. Atual: {0}")),
    (303, "StoneRate", "Percent", 100, 0, 0, BIG, 0.1,
     ("강화석 획득", "Stone Find", "強化石獲得率", "強化石獲得率", "Taxa de Pedras"),
     ("강화석이 떨어질 확률의 배율입니다. 현재 {0}", "Factor on the chance of stone drops. Now {0}",
      "強化石が落ちる確率の倍率。現在 {0}", "強化石掉落機率的倍率。目前 {0}", "Fator sobre a chance de pedras. Atual: {0}")),
    (304, "EquipRate", "Percent", 100, 0, 0, BIG, 0.1,
     ("장비 획득", "Equipment Find", "装備獲得率", "裝備獲得率", "Taxa de Equipamentos"),
     ("장비가 떨어질 확률의 배율입니다. 현재 {0}", "Factor on the chance of equipment drops. Now {0}",
      "装備が落ちる確率の倍率。現在 {0}", "裝備掉落機率的倍率。目前 {0}", "Fator sobre a chance de equipamentos. Atual: {0}")),
    (305, "Cooltime", "Percent", 100, 1, 30, BIG, 0.1,
     ("재사용 대기시간", "Cooldown", "クールタイム", "冷卻時間", "Recarga"),
     ("스킬 재사용 대기시간의 배율입니다. 현재 {0}", "Factor on skill cooldowns. Now {0}", "スキルのクールタイムの倍率。現在 {0}",
      "技能冷卻時間的倍率。目前 {0}", "Fator sobre a recarga das habilidades. Atual: {0}")),
    (306, "UpgradeCost", "Percent", 100, 1, 10, BIG, 0.1,
     ("강화 비용", "Upgrade Cost", "強化コスト", "強化費用", "Custo de Melhoria"),
     ("훈련 비용의 배율입니다. 현재 {0}", "Factor on training prices. Now {0}", "訓練費用の倍率。現在 {0}",
      "訓練費用的倍率。目前 {0}", "Fator sobre o preço do treino. Atual: {0}")),
]
STATS.sort(key=lambda s: s[0])
STAT_ID = {s[1]: s[0] for s in STATS}

# Training: stat, gain per level, gold per level (times the level), highest level, training that must be
# finished first, promotion step that must be reached.
TRAININGS = [
    ("ATK", 1, curves.TRAINING_GOLD, 10000, 0, 0),
    ("HP", 10, curves.TRAINING_GOLD, 10000, 0, 0),
    ("CriticalRate", 0.1, 50, 500, 0, 1),
    ("CriticalDamage", 1, 40, 2000, 0, 1),
    ("BossDamage", 0.5, 60, 2000, 0, 2),
    ("CriticalRate2", 0.1, 500, 500, 3, 3),
    ("CriticalDamage2", 1, 400, 2000, 4, 3),
    ("CriticalRate3", 0.1, 5000, 500, 6, 5),
    ("CriticalDamage3", 1, 4000, 2000, 7, 5),
]

# Enhance: stat, gain per level, highest level, level points per level.
ENHANCES = [
    ("MoveSpeed", 0.02, 25, 1),
    ("ATKSpeed", 0.02, 50, 1),
    ("BasicDamage", 1, 200, 2),
    ("SkillDamage", 1, 200, 2),
    ("Resist", 0.5, 100, 3),
]

GRADES = [
    ("견습 기사", "Squire", "見習い騎士", "見習騎士", "Escudeiro"),
    ("보병", "Footman", "歩兵", "步兵", "Soldado"),
    ("기사", "Knight", "騎士", "騎士", "Cavaleiro"),
    ("기사대장", "Knight Captain", "騎士隊長", "騎士隊長", "Capitão"),
    ("기수 기사", "Banneret", "旗騎士", "旗幟騎士", "Porta-Estandarte"),
    ("성기사", "Paladin", "聖騎士", "聖騎士", "Paladino"),
    ("십자군", "Crusader", "十字軍", "十字軍", "Cruzado"),
    ("용사", "Champion", "勇者", "勇者", "Campeão"),
    ("대원수", "Warlord", "大元帥", "大元帥", "Senhor da Guerra"),
    ("전설", "Legend", "伝説", "傳奇", "Lenda"),
]
PROMO_STONES = [50, 100, 200, 400, 700, 1100, 1600, 2300, 3200, 4500]

# Promotion abilities: the stats a slot can roll, with the range of each rarity.
ABILITY_STATS = [
    ("ATKPer", [(1, 3), (3, 6), (6, 10), (10, 16), (16, 25), (25, 40)]),
    ("HPPer", [(1, 3), (3, 6), (6, 10), (10, 16), (16, 25), (25, 40)]),
    ("CriticalRate", [(1, 1), (1, 2), (2, 3), (3, 4), (4, 6), (6, 8)]),
    ("CriticalDamage", [(2, 5), (5, 10), (10, 18), (18, 30), (30, 45), (45, 70)]),
    ("BossDamage", [(2, 5), (5, 10), (10, 18), (18, 30), (30, 45), (45, 70)]),
    ("SkillDamage", [(2, 5), (5, 10), (10, 18), (18, 30), (30, 45), (45, 70)]),
    ("BasicDamage", [(2, 5), (5, 10), (10, 18), (18, 30), (30, 45), (45, 70)]),
    ("Resist", [(1, 2), (2, 3), (3, 5), (5, 7), (7, 10), (10, 14)]),
]
ABILITY_RATES = [400, 300, 180, 80, 30, 10]   # tenths of a percent by rarity, 1000 in all


def level_exp(level):
    return curves.whole(curves.geometric(*curves.LEVEL_EXP, level))


def make(strings):
    charts = {}
    stat_rows = []
    for sid, stype, sort, default, check, lo, hi, unit, name, desc in STATS:
        strings.add(f"Stat_Name_{stype}", *name)
        strings.add(f"Stat_Desc_{stype}", *desc)
        stat_rows.append(dict(CharStatID=sid, StatTypeName=stype, DataSort=sort, StatDefValue=default,
                              IsCheckStatValue=check, StatMinValue=lo, StatMaxValue=hi, StatSmallestUnit=unit,
                              StatName=f"Stat_Name_{stype}", StatDesc=f"Stat_Desc_{stype}", StatIcon=f"Icon_Stat_{stype}"))
    charts["CharStat"] = stat_rows

    charts["CharTraining"] = [
        dict(CharTrainingID=n, StatID=STAT_ID[stat], StatValue=gain, CostItemID=ids.GOLD, CostItemCountPerLv=gold,
             CharTrainingMaxLv=top, UnlockCharTrainingID=unlock, CharPromoID=promo)
        for n, (stat, gain, gold, top, unlock, promo) in enumerate(TRAININGS, 1)]

    charts["CharEnhance"] = [
        dict(CharEnhanceID=n, StatID=STAT_ID[stat], StatValue=gain, CharEnhanceMaxLv=top, CostItemID=ids.LP,
             CostItemCount=lp)
        for n, (stat, gain, top, lp) in enumerate(ENHANCES, 1)]

    levels, total = [], 0
    for level in range(1, curves.MAX_LEVEL + 1):
        need = level_exp(level) if level < curves.MAX_LEVEL else 0
        total += need
        lp = curves.LP_PER_TENTH_LEVEL if level % 10 == 0 else curves.LP_PER_LEVEL
        levels.append(dict(CharLvID=level, RequiredEXP=need, AccumulatedExp=total, RewardItemID=ids.LP,
                           RewardItemCount=lp if level > 1 else 0))
    charts["CharLv"] = levels

    promos, promo_stats = [], []
    for step, (grade, stones) in enumerate(zip(GRADES, PROMO_STONES), 1):
        strings.add(f"Grade_Name_{step:02d}", *grade)
        promos.append(dict(CharPromoID=step, CostItemID=ids.STONE_CHAR, CostItemCount=stones,
                           CharGradeName=f"Grade_Name_{step:02d}", CharGradeIcon=f"Icon_Grade_{step:02d}"))
        for stat, value in (("ATK", 25 * step * step), ("HP", 250 * step * step)):
            promo_stats.append(dict(CharPromoStatID=len(promo_stats) + 1, CharPromoID=step, StatID=STAT_ID[stat],
                                    StatValue=value))
    charts["CharPromo"] = promos
    charts["CharPromoStat"] = promo_stats

    # One price row per ability slot; the row at position n is the price with n slots locked.
    charts["CharPromoAbility"] = [
        dict(CharPromoAbilityID=slot, LockSlotCount=slot - 1, CostItemID=ids.STONE_CHAR, CostItemCount=10 * slot)
        for slot in range(1, len(GRADES) + 1)]

    ability = []
    for stat, ranges in ABILITY_STATS:
        for rarity, ((lo, hi), rate) in enumerate(zip(ranges, ABILITY_RATES), 1):
            ability.append(dict(CharPromoAbilityStatID=len(ability) + 1, StatID=STAT_ID[stat], StatMinValue=lo,
                                StatMaxValue=hi, StatMaStatRandomValuexValue=hi, CharPromoAbilityRarity=rarity,
                                AcquiredRate=rate))
    charts["CharPromoAbilityStat"] = ability
    return charts
