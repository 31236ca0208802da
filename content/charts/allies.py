"""The ten allies with their skills, enhance and friendship ladders, parties and deck slots."""

import curves
import ids

# Template (which ally class plays it), element, rarity, place beside the hero, name, and the skill.
ALLIES = [
    ("Aleck", 4, 2, (1.2, 0.0), ("알렉", "Aleck", "アレック", "亞歷克", "Aleck"),
     dict(Actor="Ally", SkillType="Damage", TargetDirection="Circle", TargetRange=1.5, SkillTarget="Near",
          TargetCount=3, SkillDefValue=300, SkillAddValue=12, Cooltime=12, ConditionRange=3.0, Element=4,
          SkillRarity=2, name=("화염 도약", "Blazing Leap", "烈火の跳躍", "烈焰躍擊", "Salto Flamejante"),
          desc=("뛰어올라 적 {1}명을 내리찍어 {4}% 피해를 줍니다.", "Leaps onto {1} foes for {4}%.",
                "跳び上がって敵{1}体に{4}%のダメージ。", "躍起重擊{1}名敵人，造成{4}%傷害。",
                "Salta sobre {1} inimigos causando {4}%."))),
    ("Arsh", 1, 1, (0.8, 0.0), ("아르쉬", "Arsh", "アルシュ", "阿爾許", "Arsh"),
     dict(Actor="Ally", SkillType="Damage", TargetRange=2.0, SkillTarget="Range", TargetCount=2, SkillDefValue=250,
          SkillAddValue=10, Cooltime=10, ConditionRange=2.0, Element=1, SkillRarity=1,
          name=("빛의 창", "Lance of Dawn", "暁の槍", "曙光之槍", "Lança da Aurora"),
          desc=("빛의 창으로 적 {1}명에게 {4}% 피해를 줍니다.", "A lance of light hits {1} foes for {4}%.",
                "光の槍で敵{1}体に{4}%のダメージ。", "以光之槍對{1}名敵人造成{4}%傷害。",
                "Uma lança de luz atinge {1} inimigos com {4}%."))),
    ("Emmet", 3, 2, (-0.6, 0.2), ("에밋", "Emmet", "エメット", "艾美特", "Emmet"),
     dict(Actor="Ally", SkillType="HPRecover", TargetDirection="Self", SkillTarget="Knight", SkillDefValue=20,
          SkillAddValue=0.5, Cooltime=20, Element=3, SkillRarity=2,
          name=("치유의 샘", "Healing Spring", "癒しの泉", "治癒之泉", "Fonte Curativa"),
          desc=("기사의 체력을 {4}% 회복합니다.", "Restores {4}% of the knight's health.", "騎士の体力を{4}%回復する。",
                "恢復騎士{4}%的生命值。", "Recupera {4}% da vida do cavaleiro."))),
    ("Executioner", 2, 4, (1.0, 0.0), ("처형인", "Executioner", "処刑人", "處刑者", "Carrasco"),
     dict(Actor="Ally", SkillType="Damage", TargetRange=1.0, SkillTarget="Range", TargetCount=3, HitCount=3,
          SkillDefValue=200, SkillAddValue=8, Cooltime=14, ConditionRange=3.0, Element=2, SkillRarity=4,
          name=("세 번의 심판", "Threefold Verdict", "三度の裁き", "三重裁決", "Veredito Triplo"),
          desc=("앞으로 나아가며 {3}번 내리쳐 매번 {4}% 피해를 줍니다.", "Steps forward striking {3} times for {4}% each.",
                "前へ進みつつ{3}回斬り下ろし、毎回{4}%のダメージ。", "向前推進連斬{3}次，每次造成{4}%傷害。",
                "Avança golpeando {3} vezes, {4}% cada."))),
    ("Falconry", 5, 3, (0.4, 0.3), ("매사냥꾼", "Falconer", "鷹匠", "馴鷹人", "Falcoeiro"),
     dict(Actor="Ally", SkillType="DamageProjectile", TargetRange=5.0, SkillTarget="Far", TargetCount=1,
          SkillDefValue=280, SkillAddValue=11, Cooltime=11, ConditionRange=5.0, ProjectileSpeed=7, Element=5,
          SkillRarity=3, SkillObj="Ally_Falcon",
          name=("매의 급습", "Falcon Dive", "鷹の急襲", "獵鷹俯衝", "Mergulho do Falcão"),
          desc=("매가 가장 먼 적을 덮쳐 {4}% 피해를 줍니다.", "The falcon dives at the farthest foe for {4}%.",
                "鷹が最も遠い敵を襲い、{4}%のダメージ。", "獵鷹撲向最遠的敵人，造成{4}%傷害。",
                "O falcão mergulha no inimigo mais distante causando {4}%."))),
    ("ForestHunter", 5, 1, (0.6, 0.0), ("숲의 사냥꾼", "Forest Hunter", "森の狩人", "森林獵人", "Caçadora da Floresta"),
     dict(Actor="Ally", SkillType="Damage", TargetDirection="Circle", TargetRange=1.2, SkillTarget="Near",
          TargetCount=2, SkillDefValue=220, SkillAddValue=9, Cooltime=9, ConditionRange=1.5, ProjectileSpeed=2.5,
          Element=5, SkillRarity=1,
          name=("추적 사냥", "Tracking Hunt", "追跡狩り", "追獵", "Caçada"),
          desc=("적을 쫓아가 {1}명에게 {4}% 피해를 줍니다.", "Chases foes down, hitting {1} for {4}%.",
                "敵を追いかけ、{1}体に{4}%のダメージ。", "追擊敵人，對{1}名造成{4}%傷害。",
                "Persegue os inimigos e atinge {1} com {4}%."))),
    ("LionLight", 1, 5, (1.0, 0.0), ("사자의 빛", "Lionheart", "獅子の光", "獅心", "Coração de Leão"),
     dict(Actor="Ally", SkillType="Damage", TargetRange=2.5, SkillTarget="RangeAll", TargetCount=0,
          SkillDefValue=260, SkillAddValue=11, Cooltime=13, ConditionRange=2.5, Element=1, SkillRarity=5,
          name=("사자의 포효", "Lion's Roar", "獅子の咆哮", "獅子咆哮", "Rugido do Leão"),
          desc=("앞의 모든 적에게 {4}% 피해를 줍니다.", "Hits every foe ahead for {4}%.", "前方のすべての敵に{4}%のダメージ。",
                "對前方所有敵人造成{4}%傷害。", "Atinge todos os inimigos à frente com {4}%."))),
    ("Melz", 4, 3, (-0.4, 0.4), ("멜츠", "Melz", "メルツ", "梅爾茲", "Melz"),
     dict(Actor="Ally", SkillType="Damage", TargetDirection="Circle", TargetRange=3.0, SkillTarget="Range",
          TargetCount=4, SkillDefValue=180, SkillAddValue=7, Cooltime=12, ConditionRange=3.0, Element=4,
          SkillRarity=3, SkillObj="Ally_MelzOrb",
          name=("화염 구슬", "Fire Orbs", "炎の宝珠", "火焰寶珠", "Orbes de Fogo"),
          desc=("불의 구슬 {1}개를 쏘아 각각 {4}% 피해를 줍니다.", "Fires {1} orbs of flame for {4}% each.",
                "炎の宝珠を{1}発放ち、それぞれ{4}%のダメージ。", "射出{1}顆火焰寶珠，各造成{4}%傷害。",
                "Dispara {1} orbes de fogo, {4}% cada."))),
    ("Naiad", 3, 4, (0.2, 0.0), ("나이아드", "Naiad", "ナイアド", "水精靈", "Náiade"),
     dict(Actor="Ally", SkillType="Damage", TargetRange=3.0, SkillTarget="RangeAll", TargetCount=0,
          SkillDefValue=240, SkillAddValue=10, CCType="Slow", CCDefTime=2, CCAddTime=0.05, CCValue=30, Cooltime=12,
          ConditionRange=3.0, Element=3, SkillRarity=4,
          name=("물결 질주", "Tide Rush", "潮の疾走", "浪潮疾行", "Corrida da Maré"),
          desc=("물결을 타고 달려 {4}% 피해를 주고 {5}초 동안 느리게 합니다.", "Rides a wave for {4}% and slows foes for {5} s.",
                "波に乗って駆け、{4}%のダメージと{5}秒の減速。", "乘浪疾行，造成{4}%傷害並減速{5}秒。",
                "Surfa uma onda causando {4}% e desacelera por {5} s."))),
    ("Richard", 2, 6, (1.0, 0.0), ("리처드", "Richard", "リチャード", "理查", "Richard"),
     dict(Actor="Ally", SkillType="CCType", TargetDirection="Circle", TargetRange=2.5, SkillTarget="RangeAll",
          TargetCount=0, SkillDefValue=0, CCType="Stun", CCDefTime=2, CCAddTime=0.03, Cooltime=15,
          ConditionRange=2.5, Element=2, SkillRarity=6,
          name=("왕의 위압", "Royal Dread", "王の威圧", "王者威壓", "Pavor Real"),
          desc=("주위 적을 {5}초 동안 기절시킵니다.", "Stuns nearby foes for {5} s.", "周囲の敵を{5}秒間気絶させる。",
                "使周圍敵人暈眩{5}秒。", "Atordoa os inimigos próximos por {5} s."))),
]

PARTIES = [
    ((1, 2), "ATKPer", ("새벽의 검", "Blades of Dawn", "暁の剣", "曙光之刃", "Lâminas da Aurora")),
    ((3, 9), "HPPer", ("샘물 자매", "Sisters of the Spring", "泉の姉妹", "泉水姊妹", "Irmãs da Fonte")),
    ((4, 10), "CriticalDamage", ("검은 왕관", "The Black Crown", "黒き王冠", "黑色王冠", "A Coroa Negra")),
    ((5, 6), "SkillDamage", ("숲의 눈", "Eyes of the Wood", "森の眼", "森林之眼", "Olhos da Mata")),
    ((7, 8), "BossDamage", ("태양의 불꽃", "Flames of the Sun", "太陽の炎", "烈陽之焰", "Chamas do Sol")),
]
PARTY_STEP_LEVELS = [1, 5, 10, 20, 30]
ALLY_SLOTS = [(1, 0), (10, 2000), (25, 15000), (45, 60000), (70, 250000)]
MAX_ALLY_LEVEL = 50
MAX_FRIENDSHIP = 20


def skills():
    return [a[5] for a in ALLIES]


def make(strings, stat_id):
    charts = {}
    rows = []
    for n, (template, element, rarity, (x, y), name, _) in enumerate(ALLIES, 1):
        key = strings.add(f"Ally_Name_{n:02d}", *name)
        rows.append(dict(AllyID=n, PosX=x, PosY=y, SkillID=ids.ALLY_SKILL_BASE + n, Array=n, AllyName=key,
                         AllyIcon=f"Icon_Ally_{template}", AllyAni=template, AllyResVariNum=1))
    charts["Ally"] = rows
    charts["AllyEnhance"] = [dict(AllyEnhanceID=level, AllyCount=1 + level // 3) for level in range(1, MAX_ALLY_LEVEL)]
    charts["AllyFriendship"] = [
        dict(AllyFriendshipID=level, RequiredAFP=curves.whole(10 * (level - 1) ** 1.5),
             AllyCooltimeDownPer=round(0.015 * (level - 1), 3))
        for level in range(1, MAX_FRIENDSHIP + 1)]
    members, steps = [], []
    for party, (allies, stat, name) in enumerate(PARTIES, 1):
        key = strings.add(f"AllyParty_Name_{party:02d}", *name)
        for ally in allies:
            members.append(dict(AllyPartyListID=len(members) + 1, AllyPartyTypeEnum=party, AllyID=ally, AllyPartyName=key))
        for level, need in enumerate(PARTY_STEP_LEVELS, 1):
            gems = 30 * level
            steps.append(dict(AllyPartyRewardID=len(steps) + 1, AllyPartyTypeEnum=party, AllyPartyLv=level, AllyLv=need,
                              StatID=stat_id[stat], StatValue=3 * level, RewardItemID=ids.GEM, RewardItemCount=gems,
                              RewardItemIDs=curves.cell_list([ids.GEM]), RewardItemCounts=curves.cell_list([gems]),
                              AllyPartyName=key))
    charts["AllyPartyList"] = members
    charts["AllyPartyReward"] = steps
    charts["AllySlot"] = [
        dict(AllySlotID=n, UnlockCharLv=level, CostItemSortTypeEnum=ids.GOLD, CostItemSortTypeName="Gold",
             CostItemCount=gold)
        for n, (level, gold) in enumerate(ALLY_SLOTS, 1)]
    return charts

