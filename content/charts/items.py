"""The item chart: one row for every wallet kind and for every piece of equipment, skill and ally."""

import ids

# id, type number, kind, icon, name, description.
WALLET = [
    (ids.EXP, 1, "EXP", ("경험치", "Experience", "経験値", "經驗值", "Experiência"),
     ("기사의 레벨을 올려 줍니다.", "Raises the knight's level.", "騎士のレベルを上げる。", "提升騎士的等級。",
      "Eleva o nível do cavaleiro.")),
    (ids.LP, 1, "LP", ("레벨 포인트", "Level Points", "レベルポイント", "等級點數", "Pontos de Nível"),
     ("레벨이 오를 때 얻으며 능력 강화에 씁니다.", "Earned on level-up; spent to enhance abilities.",
      "レベルアップで得て、能力強化に使う。", "升級時獲得，用於強化能力。", "Ganhos ao subir de nível; usados para aprimorar.")),
    (ids.AFP, 1, "AFP", ("우정 포인트", "Friendship Points", "友情ポイント", "友情點數", "Pontos de Amizade"),
     ("동료와의 우정을 깊게 합니다.", "Deepens friendship with allies.", "仲間との友情を深める。", "加深與夥伴的友情。",
      "Aprofunda a amizade com os aliados.")),
    (ids.GEM, 2, "Gem", ("보석", "Gems", "ジェム", "寶石", "Gemas"),
     ("뽑기와 상점에서 쓰는 귀한 보석입니다.", "Precious gems for draws and the shop.", "ガチャとショップで使う貴重な宝石。",
      "用於抽卡與商店的珍貴寶石。", "Gemas preciosas para sorteios e a loja.")),
    (ids.GOLD, 2, "Gold", ("골드", "Gold", "ゴールド", "金幣", "Ouro"),
     ("훈련과 덱 슬롯에 쓰는 금화입니다.", "Coins for training and deck slots.", "訓練とデッキ枠に使う金貨。",
      "用於訓練與牌組欄位的金幣。", "Moedas para treino e espaços do baralho.")),
    (ids.MILEAGE, 2, "Mileage", ("마일리지", "Mileage", "マイレージ", "里程點數", "Milhagem"),
     ("구매할 때 쌓이며 마일리지 상점에서 씁니다.", "Collected with purchases; spent in the mileage shop.",
      "購入で貯まり、マイレージショップで使う。", "購買時累積，可在里程商店使用。",
      "Acumulada nas compras; usada na loja de milhagem.")),
    (ids.GEM_PAID, 2, "Gem", ("유료 보석", "Paid Gems", "有償ジェム", "付費寶石", "Gemas Pagas"),
     ("구매한 보석입니다. 무료 보석을 먼저 씁니다.", "Bought gems; free gems are spent first.",
      "購入したジェム。無償ジェムが先に使われる。", "購買的寶石，會先消耗免費寶石。", "Gemas compradas; as grátis são gastas antes.")),
    (ids.STONE_CHAR, 3, "StoneChar", ("승급석", "Promotion Stone", "昇格石", "晉升石", "Pedra de Promoção"),
     ("승급과 능력 재설정에 씁니다.", "Used for promotion and ability rerolls.", "昇格と能力の再抽選に使う。",
      "用於晉升與重置能力。", "Usada para promoção e para sortear habilidades.")),
    (ids.STONE_EQUIP, 3, "StoneEquip", ("장비 강화석", "Forge Stone", "装備強化石", "裝備強化石", "Pedra de Forja"),
     ("장비를 강화합니다.", "Enhances equipment.", "装備を強化する。", "強化裝備。", "Aprimora equipamentos.")),
    (ids.STONE_SKILL, 3, "StoneSkill", ("스킬 강화석", "Skill Stone", "スキル強化石", "技能強化石", "Pedra de Habilidade"),
     ("스킬을 강화합니다.", "Enhances skills.", "スキルを強化する。", "強化技能。", "Aprimora habilidades.")),
    (ids.TICKET_PHANTOM, 4, "TicketPhantom", ("망령 입장권", "Phantom Ticket", "亡霊の入場券", "幻影入場券", "Bilhete Fantasma"),
     ("망령의 묘소에 들어갈 수 있습니다.", "Enters the Phantom Crypt.", "亡霊の霊廟に入場できる。", "可進入幻影墓穴。",
      "Permite entrar na Cripta Fantasma.")),
    (ids.TICKET_SAVAGE, 4, "TicketSavage", ("야만의 땅 입장권", "Savage Ticket", "蛮地の入場券", "蠻荒入場券", "Bilhete Selvagem"),
     ("야만의 땅에 들어갈 수 있습니다.", "Enters the Savage Lands.", "蛮地に入場できる。", "可進入蠻荒之地。",
      "Permite entrar nas Terras Selvagens.")),
    (ids.TICKET_WELL, 4, "TicketWell", ("우물 입장권", "Well Ticket", "井戸の入場券", "古井入場券", "Bilhete do Poço"),
     ("심연의 우물에 들어갈 수 있습니다.", "Enters the Abyssal Well.", "深淵の井戸に入場できる。", "可進入深淵古井。",
      "Permite entrar no Poço Abissal.")),
]

RARITY_KINDS = {r: f"SkillRarity{r}" for r in range(1, 7)}


def make(strings, equips, skills, allies):
    rows = []
    for iid, type_no, kind, name, desc in WALLET:
        rows.append(dict(ItemID=iid, ItemTypeEnum=type_no, ItemSortTypeEnum=SORT_NUMBER[kind], ItemSortTypeName=kind,
                         LinkChart="None", LinkID=0, ItemName=strings.add(f"Item_Name_{iid}", *name),
                         ItemDesc=strings.add(f"Item_Desc_{iid}", *desc), ItemIcon=f"Icon_Item_{kind}"))
    equip_desc = strings.add("Item_Desc_Equip", "장착하면 능력치가 오릅니다.", "Equip it to raise your stats.",
                             "装備すると能力が上がる。", "裝備後可提升能力。", "Equipe para aumentar seus atributos.")
    for e in equips:
        kind = e["EquipTypeName"]
        rows.append(dict(ItemID=e["EquipID"], ItemTypeEnum=10, ItemSortTypeEnum=SORT_NUMBER[kind], ItemSortTypeName=kind,
                         LinkChart="Equip", LinkID=e["EquipID"], ItemName=e["EquipName"], ItemDesc=equip_desc,
                         ItemIcon=e["EquipIcon"]))
    for s in skills:
        kind = RARITY_KINDS[s["SkillRarity"]]
        rows.append(dict(ItemID=s["SkillID"], ItemTypeEnum=20, ItemSortTypeEnum=SORT_NUMBER[kind], ItemSortTypeName=kind,
                         LinkChart="Skill", LinkID=s["SkillID"], ItemName=s["SkillName"], ItemDesc=s["SkillDesc"],
                         ItemIcon=s["SkillIcon"]))
    ally_desc = strings.add("Item_Desc_Ally", "함께 싸우는 동료입니다.", "A companion who fights at your side.",
                            "共に戦う仲間。", "並肩作戰的夥伴。", "Um companheiro que luta ao seu lado.")
    for a, element in allies:
        kind = f"AllyElement{element}"
        rows.append(dict(ItemID=ids.ALLY_ITEM_BASE + a["AllyID"], ItemTypeEnum=30, ItemSortTypeEnum=SORT_NUMBER[kind],
                         ItemSortTypeName=kind, LinkChart="Ally", LinkID=a["AllyID"], ItemName=a["AllyName"],
                         ItemDesc=ally_desc, ItemIcon=a["AllyIcon"]))
    rows.sort(key=lambda r: r["ItemID"])
    return {"Item": rows}


SORT_NAMES = (["None", "EXP", "LP", "AFP", "Gem", "Gold", "Mileage", "StoneChar", "StoneEquip", "StoneSkill",
               "TicketPhantom", "TicketSavage", "TicketWell", "GachaticketEquip", "GachaticketSkill", "GachaticketAlly"]
              + [f"CharRune{n:02d}" for n in range(1, 9)]
              + ["Sword", "Armor", "Helmet", "Gloves", "Shoes", "Ring"]
              + [f"SkillRarity{n}" for n in range(1, 7)] + [f"AllyElement{n}" for n in range(1, 6)])
SORT_NUMBER = {name: n for n, name in enumerate(SORT_NAMES)}
