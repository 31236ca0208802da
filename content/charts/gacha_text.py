"""Texts of the draw screen: its title, page tabs, type buttons, lists and result view."""

GACHA = {
    "Gacha_UI_Title": ("소환", "Summon", "召喚", "召喚", "Invocar"),
    "Gacha_UI_Tab_Equip": ("장비", "Gear", "装備", "裝備", "Equipamento"),
    "Gacha_UI_Tab_Skill": ("스킬", "Skills", "スキル", "技能", "Habilidades"),
    "Gacha_UI_Tab_Ally": ("동료", "Allies", "仲間", "夥伴", "Aliados"),
    "Gacha_UI_Type_Sword": ("검", "Sword", "剣", "劍", "Espada"),
    "Gacha_UI_Type_Armor": ("갑옷", "Armor", "鎧", "鎧甲", "Armadura"),
    "Gacha_UI_Type_Helmet": ("투구", "Helmet", "兜", "頭盔", "Elmo"),
    "Gacha_UI_Type_Gloves": ("장갑", "Gloves", "手袋", "手套", "Luvas"),
    "Gacha_UI_Type_Shoes": ("신발", "Boots", "靴", "靴子", "Botas"),
    "Gacha_UI_Type_Ring": ("반지", "Ring", "指輪", "戒指", "Anel"),
    "Gacha_UI_Type_Skill": ("스킬 소환", "Skill summon", "スキル召喚", "技能召喚", "Invocar habilidade"),
    "Gacha_UI_Type_Ally": ("동료 소환", "Ally summon", "仲間召喚", "夥伴召喚", "Invocar aliado"),
    "Gacha_UI_Rates": ("확률", "Rates", "確率", "機率", "Chances"),
    "Gacha_UI_RateList": ("획득 확률", "Drop rates", "排出確率", "獲得機率", "Chances de obtenção"),
    "Gacha_UI_LevelRewards": ("소환 레벨 보상", "Summon level rewards", "召喚レベル報酬", "召喚等級獎勵",
                              "Recompensas de nível"),
    "Gacha_UI_Auto": ("자동 소환", "Auto summon", "自動召喚", "自動召喚", "Invocação automática"),
    "Gacha_UI_Skip": ("건너뛰기", "Skip", "スキップ", "跳過", "Pular"),
    "Gacha_UI_Ad": ("광고", "Ad", "広告", "廣告", "Anúncio"),
}
