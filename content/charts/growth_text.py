"""Texts of the hero's growth dialog: its title and page tabs, the stat list, the enhance reset, and the
ability reroll with its warning and rate table."""

GROWTH = {
    "Growth_UI_Title": ("기사 성장", "Knight", "騎士の育成", "騎士培養", "Cavaleiro"),
    "Growth_UI_Tab_Training": ("훈련", "Training", "訓練", "訓練", "Treino"),
    "Growth_UI_Tab_Enhance": ("강화", "Enhance", "強化", "強化", "Reforço"),
    "Growth_UI_Tab_Promo": ("승급", "Promotion", "昇格", "晉升", "Promoção"),
    "Growth_UI_Tab_Ability": ("능력", "Abilities", "能力", "能力", "Dons"),
    "Growth_UI_Tab_Rune": ("룬", "Runes", "ルーン", "符文", "Runas"),
    "Growth_UI_StatList": ("전체 능력치", "All stats", "全ステータス", "全部屬性", "Atributos"),
    "Growth_UI_EnhanceReset": ("초기화", "Reset", "リセット", "重置", "Zerar"),
    "Growth_UI_Reroll": ("재설정", "Reroll", "再抽選", "重抽", "Sortear"),
    "Growth_UI_RerollRates": ("확률", "Rates", "確率", "機率", "Chances"),
    "Growth_UI_RerollHighest": ("최고 등급 능력이 바뀝니다.\n계속하시겠습니까?",
                                "A top-rarity ability will be replaced.\nReroll anyway?",
                                "最高等級の能力が変わります。\n続けますか?", "最高等級的能力將被替換。\n仍要重抽嗎？",
                                "Um dom da raridade máxima será trocado.\nSortear mesmo assim?"),
    "Growth_UI_RuneSoon": ("룬은 곧 열립니다", "Runes are on their way", "ルーンは近日開放", "符文即將開放",
                           "As runas chegam em breve"),
    "Growth_UI_Max": ("최대", "Max", "最大", "最大", "Máx."),
    "Growth_UI_Promoted": ("승급 완료", "Promoted", "昇格済み", "已晉升", "Promovido"),
}
