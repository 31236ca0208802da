"""Live-service charts: quests and the guide, the shop, the passes, ad buffs and the game rules."""

import curves
import ids

SUBTYPES = ["DailyQuestComplete", "Playtime", "EquipCombine", "EquipEnhance", "SkillCombine", "SkillEnhance",
            "AllyEnhance", "DungeonEntrance", "GachaAll", "GachaEquip", "GachaSkill", "GachaAlly", "MonsterClear",
            "BestStageUpdate", "CharLevelUp", "CharGrowth", "CharPromo", "SpendGem", "StageClearID", "CharTrainingATK",
            "CharTrainingHP", "EquipInstall", "SkillInstall", "AllyInstall", "BuyPackage", "ReceiveMail",
            "CharEnhanceMoveSpeed", "CharEnhanceATKSpeed", "DungeonClearPhantom", "CharPromoAbilityInstall",
            "DungeonClearSavage", "DungeonClearWell", "GetPass", "GetAdBuff", "Login", "WeeklyQuestComplete",
            "DungeonClearPhantom2", "DungeonClearSavage2", "DungeonClearWell2", "DungeonClearBounty2", "DungeonClear"]
SUBTYPE = {name: n for n, name in enumerate(SUBTYPES)}
QUEST_TYPES = {"Daily": 1, "Repeat": 2, "Guide": 3, "Weekly": 4}

# What a quest asks, with {n} for its goal.
ASKS = {
    "DailyQuestComplete": ("일일 퀘스트 {n}개 완료", "Complete {n} daily quests", "デイリークエストを{n}個達成",
                           "完成{n}個每日任務", "Conclua {n} missões diárias"),
    "WeeklyQuestComplete": ("주간 퀘스트 {n}개 완료", "Complete {n} weekly quests", "ウィークリークエストを{n}個達成",
                            "完成{n}個每週任務", "Conclua {n} missões semanais"),
    "Playtime": ("{n}분 동안 플레이", "Play for {n} minutes", "{n}分間プレイ", "遊玩{n}分鐘", "Jogue por {n} minutos"),
    "Login": ("{n}일 접속", "Log in on {n} days", "{n}日ログイン", "登入{n}天", "Entre no jogo em {n} dias"),
    "MonsterClear": ("몬스터 {n}마리 처치", "Defeat {n} monsters", "モンスターを{n}体討伐", "擊敗{n}隻怪物",
                     "Derrote {n} monstros"),
    "GachaAll": ("뽑기 {n}회", "Draw {n} times", "ガチャを{n}回引く", "抽卡{n}次", "Faça {n} sorteios"),
    "GachaEquip": ("장비 뽑기 {n}회", "Draw equipment {n} times", "装備ガチャを{n}回引く", "裝備抽卡{n}次",
                   "Sorteie equipamentos {n} vezes"),
    "GachaSkill": ("스킬 뽑기 {n}회", "Draw skills {n} times", "スキルガチャを{n}回引く", "技能抽卡{n}次",
                   "Sorteie habilidades {n} vezes"),
    "GachaAlly": ("동료 뽑기 {n}회", "Draw allies {n} times", "仲間ガチャを{n}回引く", "夥伴抽卡{n}次",
                  "Sorteie aliados {n} vezes"),
    "EquipEnhance": ("장비 강화 {n}회", "Enhance equipment {n} times", "装備を{n}回強化", "強化裝備{n}次",
                     "Aprimore equipamentos {n} vezes"),
    "EquipCombine": ("장비 합성 {n}회", "Combine equipment {n} times", "装備を{n}回合成", "合成裝備{n}次",
                     "Combine equipamentos {n} vezes"),
    "SkillEnhance": ("스킬 강화 {n}회", "Enhance skills {n} times", "スキルを{n}回強化", "強化技能{n}次",
                     "Aprimore habilidades {n} vezes"),
    "SkillCombine": ("스킬 합성 {n}회", "Combine skills {n} times", "スキルを{n}回合成", "合成技能{n}次",
                     "Combine habilidades {n} vezes"),
    "DungeonEntrance": ("던전 {n}회 입장", "Enter dungeons {n} times", "ダンジョンに{n}回入場", "進入地城{n}次",
                        "Entre em masmorras {n} vezes"),
    "DungeonClear": ("던전 {n}회 클리어", "Clear dungeons {n} times", "ダンジョンを{n}回クリア", "通關地城{n}次",
                     "Conclua masmorras {n} vezes"),
    "SpendGem": ("보석 {n}개 사용", "Spend {n} gems", "ジェムを{n}個使う", "消耗{n}顆寶石", "Gaste {n} gemas"),
    "GetAdBuff": ("광고 버프 {n}회 받기", "Take {n} ad buffs", "広告バフを{n}回受ける", "獲得廣告增益{n}次",
                  "Receba {n} bônus de anúncio"),
    "CharTrainingATK": ("공격력 훈련 {n}레벨 달성", "Train attack to level {n}", "攻撃力の訓練をレベル{n}に",
                        "攻擊力訓練達到{n}級", "Treine o ataque até o nível {n}"),
    "CharTrainingHP": ("체력 훈련 {n}레벨 달성", "Train health to level {n}", "体力の訓練をレベル{n}に",
                       "生命值訓練達到{n}級", "Treine a vida até o nível {n}"),
    "StageClearID": ("스테이지 {c} 클리어", "Clear stage {c}", "ステージ{c}をクリア", "通關關卡{c}", "Conclua a fase {c}"),
    "EquipInstall": ("장비 장착하기", "Equip a piece of gear", "装備を装着する", "穿戴一件裝備", "Equipe uma peça"),
    "SkillInstall": ("스킬을 덱에 넣기", "Put a skill in your deck", "スキルをデッキにセット", "將技能放入牌組",
                     "Coloque uma habilidade no baralho"),
    "AllyInstall": ("동료를 덱에 넣기", "Put an ally in your deck", "仲間をデッキにセット", "將夥伴放入牌組",
                    "Coloque um aliado no baralho"),
    "ReceiveMail": ("우편 받기", "Collect your mail", "メールを受け取る", "領取郵件", "Receba sua correspondência"),
    "CharEnhanceMoveSpeed": ("이동 속도 강화 {n}레벨", "Enhance move speed to level {n}", "移動速度をレベル{n}に強化",
                             "移動速度強化至{n}級", "Aprimore a velocidade até o nível {n}"),
    "CharEnhanceATKSpeed": ("공격 속도 강화 {n}레벨", "Enhance attack speed to level {n}", "攻撃速度をレベル{n}に強化",
                            "攻擊速度強化至{n}級", "Aprimore a velocidade de ataque até o nível {n}"),
    "DungeonClearSavage": ("야만의 땅 클리어", "Clear the Savage Lands", "蛮地をクリア", "通關蠻荒之地",
                           "Conclua as Terras Selvagens"),
    "DungeonClearPhantom": ("망령 던전 클리어", "Defeat a phantom", "亡霊ダンジョンをクリア", "通關幻影地城",
                            "Derrote um fantasma"),
    "DungeonClearWell": ("심연의 우물 클리어", "Clear the Abyssal Well", "深淵の井戸をクリア", "通關深淵古井",
                         "Conclua o Poço Abissal"),
    "CharPromoAbilityInstall": ("승급 능력 뽑기", "Roll a promotion ability", "昇格能力を抽選する", "抽取晉升能力",
                                "Sorteie uma habilidade de promoção"),
    "GetPass": ("패스 보상 받기", "Claim a pass reward", "パス報酬を受け取る", "領取通行證獎勵", "Resgate uma recompensa do passe"),
    "BuyPackage": ("모험가 꾸러미 받기", "Claim the Adventurer's Bundle", "冒険者パックを受け取る", "領取冒險者禮包",
                   "Resgate o Pacote do Aventureiro"),
}

# type, kind, goal, condition, reward (items, skills, allies), shortcut; guide rows add the stage they start from.
QUESTS = [
    (101, "Daily", "Login", 1, [(ids.GEM, 50)], "None"),
    (102, "Daily", "Playtime", 60, [(ids.GEM, 50)], "None"),
    (103, "Daily", "MonsterClear", 300, [(ids.GOLD, 3000)], "DungeonPharmingDialog"),
    (104, "Daily", "GachaAll", 10, [(ids.STONE_EQUIP, 50)], "GachaDialog"),
    (105, "Daily", "EquipEnhance", 5, [(ids.STONE_EQUIP, 50)], "EquipDialog"),
    (106, "Daily", "SkillEnhance", 3, [(ids.STONE_SKILL, 30)], "SkillDialog"),
    (107, "Daily", "DungeonEntrance", 3, [(ids.TICKET_SAVAGE, 1)], "DungeonSelectDialog"),
    (108, "Daily", "GetAdBuff", 2, [(ids.GEM, 30)], "AdBuffDialog"),
    (109, "Daily", "DailyQuestComplete", 8, [(ids.GEM, 100)], "None"),
    (201, "Repeat", "Playtime", 30, [(ids.GEM, 20)], "None"),
    (202, "Repeat", "MonsterClear", 500, [(ids.GOLD, 2000)], "None"),
    (401, "Weekly", "Login", 5, [(ids.GEM, 300)], "None"),
    (402, "Weekly", "GachaAll", 100, [(ids.STONE_CHAR, 100)], "GachaDialog"),
    (403, "Weekly", "DungeonClear", 20, [(ids.TICKET_PHANTOM, 3)], "DungeonSelectDialog"),
    (404, "Weekly", "SpendGem", 3000, [(ids.STONE_SKILL, 200)], "InGameShopDialog"),
    (405, "Weekly", "WeeklyQuestComplete", 4, [(ids.GEM, 500)], "None"),
]
# The guide: kind, goal, condition, start stage, reward, shortcut.
GUIDE = [
    ("CharTrainingATK", 5, 0, 1, [(ids.GEM, 500)], "PlayerStatDialog"),
    ("StageClearID", 1, 2, 1, [(ids.GOLD, 500)], "None"),
    ("GachaEquip", 10, 0, 1, [(ids.GEM, 300)], "GachaDialog"),
    ("EquipInstall", 1, 0, 1, [(ids.STONE_EQUIP, 50)], "EquipDialog"),
    ("CharTrainingHP", 5, 0, 2, [(ids.GOLD, 800)], "PlayerStatDialog"),
    ("GachaSkill", 10, 0, 3, [("skill", ids.HERO_SKILL_BASE + 1, 1)], "GachaDialog"),
    ("SkillInstall", 1, 0, 3, [(ids.GEM, 200)], "SkillDialog"),
    ("StageClearID", 1, 5, 3, [(ids.GOLD, 1500)], "None"),
    ("EquipEnhance", 1, 0, 4, [(ids.STONE_EQUIP, 100)], "EquipDialog"),
    ("EquipCombine", 1, 0, 4, [(ids.GEM, 200)], "EquipDialog"),
    ("ReceiveMail", 1, 0, 5, [(ids.GEM, 100)], "InGameMailBoxDialog"),
    ("GetAdBuff", 1, 0, 5, [(ids.GOLD, 2000)], "AdBuffDialog"),
    ("CharEnhanceMoveSpeed", 1, 0, 6, [(ids.LP, 5)], "PlayerStatDialog"),
    ("CharEnhanceATKSpeed", 1, 0, 6, [(ids.LP, 5)], "PlayerStatDialog"),
    ("GachaAlly", 10, 0, 7, [("ally", 2, 1)], "GachaDialog"),
    ("AllyInstall", 1, 0, 7, [(ids.AFP, 50)], "AllyDialog"),
    ("SkillCombine", 1, 0, 8, [(ids.STONE_SKILL, 100)], "SkillDialog"),
    ("SkillEnhance", 1, 0, 8, [(ids.GEM, 200)], "SkillDialog"),
    ("MonsterClear", 100, 0, 8, [(ids.GOLD, 3000)], "None"),
    ("BuyPackage", 1, ids.GUIDE_PACKAGE, 9, [(ids.GEM, 300)], "InGameShopDialog"),
    ("StageClearID", 1, 10, 9, [(ids.STONE_CHAR, 100)], "None"),
    ("DungeonClearSavage", 1, 0, 10, [(ids.TICKET_SAVAGE, 2)], "DungeonSelectDialog"),
    ("DungeonClearPhantom", 1, 0, 11, [(ids.TICKET_PHANTOM, 2)], "DungeonSelectDialog"),
    # An ability slot opens only with a promotion, which no guide kind counts: this mission's steps lead
    # through the first promotion (50 stones) before the draw (10), paid by the stage-10 mission's stones.
    ("CharPromoAbilityInstall", 1, 0, 12, [(ids.STONE_CHAR, 50)], "PlayerStatDialog"),
    ("DungeonClearWell", 1, 0, 13, [(ids.TICKET_WELL, 2)], "DungeonSelectDialog"),
    ("GetPass", 1, 0, 14, [(ids.GEM, 500)], "InGamePassDialog"),
]


def _rewards(rewards):
    items = [r for r in rewards if not isinstance(r[0], str)]
    skills = [r[1:] for r in rewards if r[0] == "skill"]
    allies = [r[1:] for r in rewards if r[0] == "ally"]
    out = {}
    for prefix, entries in (("RewardItem", items), ("RewardSkill", skills), ("RewardAlly", allies)):
        out[prefix + "IDs"] = curves.cell_list([e[0] for e in entries])
        out[prefix + "Counts"] = curves.cell_list([e[1] for e in entries])
    return out


# What a quest with a goal of one asks, where the counted form reads wrongly ("Log in on 1 days").
ASKS_ONCE = {
    "Login": ("오늘 접속", "Log in today", "今日ログインする", "今日登入", "Entre no jogo hoje"),
}


def _quest_name(strings, qid, kind, goal, condition):
    asks = ASKS_ONCE.get(kind) if goal == 1 else None
    texts = tuple(t.format(n=goal, c=condition) for t in asks or ASKS[kind])
    return strings.add(f"Quest_Name_{qid}", *texts)


def make_quests(strings):
    rows = []
    for qid, qtype, kind, goal, rewards, shortcut in QUESTS:
        rows.append(dict(QuestID=qid, QuestType=QUEST_TYPES[qtype], QuestTypeName=qtype, QuestSubType=SUBTYPE[kind],
                         QuestSubTypeName=kind, QuestCount=goal, Condition=0, **_rewards(rewards), TrigerStage=0,
                         UseSequence=0, Sequence=0, ShortCut=shortcut,
                         QuestName=_quest_name(strings, qid, kind, goal, 0)))
    for seq, (kind, goal, condition, stage, rewards, shortcut) in enumerate(GUIDE, 1):
        qid = 300 + seq
        rows.append(dict(QuestID=qid, QuestType=3, QuestTypeName="Guide", QuestSubType=SUBTYPE[kind],
                         QuestSubTypeName=kind, QuestCount=goal, Condition=condition, **_rewards(rewards),
                         TrigerStage=stage, UseSequence=1, Sequence=seq, ShortCut=shortcut,
                         QuestName=_quest_name(strings, qid, kind, goal, condition)))
    rows.sort(key=lambda r: r["QuestID"])
    return rows


PRODUCT_TYPES = {"Package": 1, "Gem": 2, "Mileage": 3, "Pass": 9}
COST_TYPES = {"None": 0, "Pay": 1, "Item": 2, "Ad": 3, "Free": 4}
RENEW_TYPES = {"None": 0, "Daily": 1, "Weekly": 2, "Monthly": 3, "Once": 9}

# id, type, cost, price in won or mileage, renew, limit, rewards, bonus, priority, names, pass kind.
PRODUCTS = [
    (ids.ADFREE_PRODUCT, "Package", "Pay", 11000, "Once", 1, [(ids.GEM, 1000), (ids.MILEAGE, 110)], [], 1,
     ("광고 제거 패키지", "Ad-Free Pack", "広告削除パック", "免廣告禮包", "Pacote Sem Anúncios"),
     ("광고 없이 모든 보상을 바로 받습니다.", "Every ad reward, instantly, forever.", "すべての広告報酬を即座に受け取れる。",
      "無需觀看廣告即可領取所有獎勵。", "Todas as recompensas de anúncio, na hora, para sempre.")),
    (ids.GUIDE_PACKAGE, "Package", "Free", 0, "Once", 1, [(ids.GEM, 300), (ids.STONE_EQUIP, 200)], [], 2,
     ("모험가 꾸러미", "Adventurer's Bundle", "冒険者パック", "冒險者禮包", "Pacote do Aventureiro"),
     ("새 모험가를 위한 선물입니다.", "A gift for every new adventurer.", "新たな冒険者への贈り物。", "送給新冒險者的禮物。",
      "Um presente para cada novo aventureiro.")),
    (1003, "Package", "Free", 0, "Daily", 1, [(ids.GEM, 20)], [], 3,
     ("오늘의 선물", "Daily Gift", "今日の贈り物", "每日禮物", "Presente do Dia"),
     ("매일 한 번 받을 수 있습니다.", "Once a day, on the house.", "毎日1回受け取れる。", "每天可領取一次。",
      "Uma vez por dia, por conta da casa.")),
    (1004, "Package", "Pay", 5500, "Once", 1, [(ids.GEM, 600), (ids.STONE_CHAR, 300), (ids.MILEAGE, 55)], [], 4,
     ("초보자 패키지", "Starter Pack", "スターターパック", "新手禮包", "Pacote Inicial"),
     ("첫걸음에 필요한 모든 것.", "All you need for the first steps.", "最初の一歩に必要なすべて。", "踏出第一步所需的一切。",
      "Tudo o que você precisa para começar.")),
    (1005, "Package", "Pay", 12000, "Weekly", 1, [(ids.STONE_EQUIP, 2000), (ids.STONE_SKILL, 1000), (ids.MILEAGE, 120)],
     [], 5, ("주간 성장 패키지", "Weekly Growth Pack", "週間成長パック", "每週成長禮包", "Pacote Semanal de Evolução"),
     ("매주 강화석을 넉넉히.", "Plenty of stones, every week.", "毎週たっぷりの強化石。", "每週大量強化石。",
      "Muitas pedras, toda semana.")),
    (1006, "Package", "Pay", 33000, "Monthly", 1, [(ids.GEM, 3000), (ids.TICKET_PHANTOM, 10), (ids.MILEAGE, 330)], [],
     6, ("월간 정예 패키지", "Monthly Elite Pack", "月間精鋭パック", "每月精英禮包", "Pacote Mensal de Elite"),
     ("한 달을 든든하게.", "A strong start to every month.", "ひと月を心強く。", "讓整個月都安心。",
      "Um mês inteiro mais forte.")),
    (1007, "Package", "Pay", 22000, "Once", 1, [(ids.equip_id(0, 3, 1), 1), (ids.GEM, 1500), (ids.MILEAGE, 220)], [], 7,
     ("영웅의 무기고", "Hero's Arsenal", "英雄の武器庫", "英雄武器庫", "Arsenal do Herói"),
     ("은 검 한 자루와 보석. 우편으로 도착합니다.", "A silver sword and gems, delivered by mail.",
      "銀の剣とジェム。メールで届く。", "一把白銀劍與寶石，將以郵件送達。", "Uma espada de prata e gemas, entregues pelo correio.")),
    (2001, "Gem", "Ad", 0, "Daily", 5, [(ids.GEM, 30)], [], 1,
     ("광고 보고 보석 받기", "Gems for an Ad", "広告でジェム", "看廣告領寶石", "Gemas por Anúncio"),
     ("광고를 보면 보석을 드립니다.", "Watch an ad, get gems.", "広告を見るとジェムがもらえる。", "觀看廣告即可獲得寶石。",
      "Assista a um anúncio e ganhe gemas.")),
    (2002, "Gem", "Pay", 1200, "None", 0, [(ids.GEM_PAID, 100), (ids.MILEAGE, 12)], [(ids.GEM, 100)], 2,
     ("보석 한 줌", "Handful of Gems", "ひとつかみのジェム", "一把寶石", "Punhado de Gemas"), None),
    (2003, "Gem", "Pay", 5900, "None", 0, [(ids.GEM_PAID, 550), (ids.MILEAGE, 59)], [(ids.GEM, 50)], 3,
     ("보석 주머니", "Pouch of Gems", "ジェムの小袋", "寶石袋", "Bolsa de Gemas"), None),
    (2004, "Gem", "Pay", 11000, "None", 0, [(ids.GEM_PAID, 1100), (ids.MILEAGE, 110)], [(ids.GEM, 150)], 4,
     ("보석 상자", "Chest of Gems", "ジェムの箱", "寶石箱", "Baú de Gemas"), None),
    (2005, "Gem", "Pay", 33000, "None", 0, [(ids.GEM_PAID, 3500), (ids.MILEAGE, 330)], [(ids.GEM, 600)], 5,
     ("보석 금고", "Vault of Gems", "ジェムの金庫", "寶石金庫", "Cofre de Gemas"), None),
    (2006, "Gem", "Pay", 99000, "None", 0, [(ids.GEM_PAID, 11000), (ids.MILEAGE, 990)], [(ids.GEM, 2500)], 6,
     ("용의 보물", "Dragon's Hoard", "竜の財宝", "巨龍寶藏", "Tesouro do Dragão"), None),
    (3001, "Mileage", "Item", 50, "Daily", 5, [(ids.STONE_EQUIP, 100)], [], 1,
     ("장비 강화석 묶음", "Forge Stone Bundle", "装備強化石セット", "裝備強化石組", "Lote de Pedras de Forja"), None),
    (3002, "Mileage", "Item", 50, "Daily", 5, [(ids.STONE_SKILL, 50)], [], 2,
     ("스킬 강화석 묶음", "Skill Stone Bundle", "スキル強化石セット", "技能強化石組", "Lote de Pedras de Habilidade"), None),
    (3003, "Mileage", "Item", 80, "Daily", 3, [(ids.STONE_CHAR, 50)], [], 3,
     ("승급석 묶음", "Promotion Stone Bundle", "昇格石セット", "晉升石組", "Lote de Pedras de Promoção"), None),
    (3004, "Mileage", "Item", 100, "Weekly", 3, [(ids.TICKET_PHANTOM, 1)], [], 4,
     ("망령 입장권", "Phantom Ticket", "亡霊の入場券", "幻影入場券", "Bilhete Fantasma"), None),
    (3005, "Mileage", "Item", 100, "Weekly", 3, [(ids.TICKET_SAVAGE, 1)], [], 5,
     ("야만의 땅 입장권", "Savage Ticket", "蛮地の入場券", "蠻荒入場券", "Bilhete Selvagem"), None),
    (3006, "Mileage", "Item", 100, "Weekly", 3, [(ids.TICKET_WELL, 1)], [], 6,
     ("우물 입장권", "Well Ticket", "井戸の入場券", "古井入場券", "Bilhete do Poço"), None),
]
# The passes: product, kind, cost, price, priority, name, goals, free reward, paid reward.
PASSES = [
    (9001, "Playtime", "Ad", 0, 1, ("시간의 패스", "Hourglass Pass", "砂時計パス", "沙漏通行證", "Passe da Ampulheta"),
     [10, 20, 30, 40, 50, 60], (ids.GOLD, 1000), (ids.GEM, 30)),
    (9002, "Login", "Pay", 9900, 2, ("출석 패스", "Attendance Pass", "出席パス", "出席通行證", "Passe de Presença"),
     list(range(1, 29)), (ids.GEM, 30), (ids.GEM, 150)),
    (9003, "MonsterClear", "Pay", 9900, 3, ("사냥꾼 패스", "Hunter's Pass", "狩人パス", "獵人通行證", "Passe do Caçador"),
     [1000 * n for n in range(1, 31)], (ids.STONE_EQUIP, 50), (ids.STONE_EQUIP, 300)),
    (9004, "BestStageUpdate", "Pay", 14900, 4, ("정복자 패스", "Conqueror's Pass", "征服者パス", "征服者通行證",
                                               "Passe do Conquistador"),
     [5 * n for n in range(1, 21)], (ids.GEM, 50), (ids.GEM, 300)),
    (9005, "CharLevelUp", "Pay", 14900, 5, ("성장 패스", "Growth Pass", "成長パス", "成長通行證", "Passe de Crescimento"),
     [10 * n for n in range(1, 21)], (ids.STONE_CHAR, 30), (ids.STONE_CHAR, 200)),
]

BUFFS = [
    ("ATKPer", 20, ("공격력 증가", "Attack Up", "攻撃力アップ", "攻擊力提升", "Ataque Aumentado"), "AdBuff_ATK"),
    ("HPPer", 20, ("체력 증가", "Health Up", "体力アップ", "生命值提升", "Vida Aumentada"), "AdBuff_HP"),
    ("EXP", 50, ("경험치 증가", "EXP Up", "経験値アップ", "經驗值提升", "EXP Aumentada"), "AdBuff_EXP"),
    ("Gold", 50, ("골드 증가", "Gold Up", "ゴールドアップ", "金幣提升", "Ouro Aumentado"), "AdBuff_Gold"),
]
BUFF_SECONDS = 1800
BUFF_AD_INTERVAL = 600
BUFF_DAILY = 6


def make_shop(strings):
    rows = []
    for pid, ptype, cost, price, renew, limit, rewards, bonus, priority, name, title in PRODUCTS:
        name_key = strings.add(f"Shop_Name_{pid}", *name)
        title_key = strings.add(f"Shop_Title_{pid}", *(title or name))
        mileage = cost == "Item"
        rows.append(dict(ShopProductID=pid, ProductID=f"varnholt.{ptype.lower()}.{pid}" if cost == "Pay" else "None",
                         ProductType=PRODUCT_TYPES[ptype], CostType=COST_TYPES[cost], CostTypeName=cost,
                         PriceKRW=price if cost == "Pay" else 0, CostItemID=ids.MILEAGE if mileage else 0,
                         CostAmount=price if mileage else 0, PurchaseLimitRenewType=RENEW_TYPES[renew],
                         PurchaseLimitRenewTypeName=renew, PurchaseLimitCount=limit,
                         AdIntervalSeconds=300 if cost == "Ad" else 0, RewardShopProductID=0,
                         RewardIDs=curves.cell_list([r[0] for r in rewards]),
                         RewardCounts=curves.cell_list([r[1] for r in rewards]),
                         BounusRewardIDs=curves.cell_list([r[0] for r in bonus]),
                         BounusItemCounts=curves.cell_list([r[1] for r in bonus]), ArrayPriority=priority,
                         ProductName=name_key, ProductTitle=title_key, ProductPassDesc="None", ResIcon=f"Shop_{pid}"))
    for pid, kind, cost, price, priority, name, goals, free, paid in PASSES:
        name_key = strings.add(f"Shop_Name_{pid}", *name)
        ad = cost == "Ad"
        desc = (strings.add(f"Shop_PassDesc_{pid}", "매일 자정에 처음부터 다시 시작합니다.", "Starts over every day at midnight.",
                            "毎日0時に最初からやり直しになる。", "每天午夜重新開始。", "Recomeça todos os dias à meia-noite.")
                if kind == "Playtime" else "None")
        rows.append(dict(ShopProductID=pid, ProductID="None" if ad else f"varnholt.pass.{pid}", ProductType=9,
                         CostType=COST_TYPES[cost], CostTypeName=cost, PriceKRW=price, CostItemID=0, CostAmount=0,
                         PurchaseLimitRenewType=0 if ad else 9, PurchaseLimitRenewTypeName="None" if ad else "Once",
                         PurchaseLimitCount=0 if ad else 1, AdIntervalSeconds=0,
                         RewardShopProductID=ids.ADFREE_PRODUCT if ad else 0, RewardIDs="[]", RewardCounts="[]",
                         BounusRewardIDs=curves.cell_list([paid[0]]), BounusItemCounts=curves.cell_list([paid[1] * len(goals)]),
                         ArrayPriority=priority, ProductName=name_key, ProductTitle=name_key, ProductPassDesc=desc,
                         ResIcon=f"Shop_{pid}"))
    return rows


def make_passes():
    rows = []
    for pid, kind, cost, price, priority, name, goals, free, paid in PASSES:
        for seq, goal in enumerate(goals, 1):
            big = 3 if seq % 5 == 0 else 1
            rows.append(dict(PassID=len(rows) + 1, ShopProductID=pid, Sequence=seq, QuestSubType=SUBTYPE[kind],
                             QuestSubTypeName=kind, QuestCount=goal, FreeRewardIDs=curves.cell_list([free[0]]),
                             FreeRewardCounts=curves.cell_list([free[1] * big]), PaidRewardIDs=curves.cell_list([paid[0]]),
                             PaidRewardCounts=curves.cell_list([paid[1] * big])))
    return rows


def make_buffs(strings, stat_id):
    rows = []
    for n, (stat, value, name, icon) in enumerate(BUFFS, 1):
        rows.append(dict(BuffID=n, StatID=stat_id[stat], StatValue=value, CostTypeEnum=3, CostTypeName="Ad",
                         LimitRenewEnum=1, LimitRenewName="Daily", LimitBuyCount=BUFF_DAILY, AdInterval=BUFF_AD_INTERVAL,
                         BuffTime=BUFF_SECONDS, StatName=strings.add(f"AdBuff_Name_{n}", *name), ResIcon=icon))
    return rows


def make_rules():
    rules = [("Skill_Promo_CostSameSkill_Count", 5), ("FarmStage_OffReward_MaxTime", 43200),
             ("Dungeon_Savage_LimitTime", 30), ("Dungeon_Savage_FreeTicket", 3), ("Dungeon_Phantom_FreeTicket", 3),
             ("Dungeon_Well_LimitTime", 60), ("Dungeon_Well_FreeTicket", 3), ("Player_NameReset_Cost_Gem_Count", 1000),
             ("Adfree_ShopProductID", curves.cell_list([ids.ADFREE_PRODUCT]))]
    return [dict(GameRuleType=k, Values=str(v)) for k, v in rules]


def make(strings, stat_id):
    return {"Quest": make_quests(strings), "Shop": make_shop(strings), "Pass": make_passes(),
            "AdBuff": make_buffs(strings, stat_id), "GameRule": make_rules()}
