"""The names and numbers the chart tests compare the generated charts with, and the list readers they share."""

import re

LANGUAGES = ("ko", "en", "ja", "zhcht", "pt")
CHART_FILES = 40

# The enumerations the loaders parse names into, in value order.
STAT_TYPES = (["ATK", "ATKPer", "MoveSpeed", "MoveSpeedPer", "ATKSpeed", "ATKSpeedPer", "CriticalRate",
               "CriticalDamage", "SuperCriticalRate", "SuperCriticalDamage", "BasicDamage", "SkillDamage", "BossDamage",
               "ElementDamageLight", "ElementDamageDarkness", "ElementDamageWater", "ElementDamageFire",
               "ElementDamageGrass"]
              + [f"Critical{k}{t}" for t in range(2, 9) for k in ("Rate", "Damage")]
              + ["HP", "HPPer", "Resist", "EnemyATK", "EnemyHP", "ReceiveDamage", "EXP", "Gold", "StoneRate",
                 "EquipRate", "Cooltime", "UpgradeCost", "ATKPerFinal", "HPPerFinal", "RandomDamage"])
ITEM_KINDS = (["None", "EXP", "LP", "AFP", "Gem", "Gold", "Mileage", "StoneChar", "StoneEquip", "StoneSkill",
               "TicketPhantom", "TicketSavage", "TicketWell", "GachaticketEquip", "GachaticketSkill",
               "GachaticketAlly"] + [f"CharRune{n:02d}" for n in range(1, 9)]
              + ["Sword", "Armor", "Helmet", "Gloves", "Shoes", "Ring"] + [f"SkillRarity{n}" for n in range(1, 7)]
              + [f"AllyElement{n}" for n in range(1, 6)])
WALLET_KINDS = ITEM_KINDS[1:13]
EQUIP_TYPES = ["Sword", "Gloves", "Shoes", "Armor", "Helmet", "Ring"]
ACTORS = ["None", "Knight", "Ally", "Monster", "Stage", "Party", "EquipmentSet", "PhantomKnight"]
TRIGGERS = ["Basic", "Passive", "Active", "Buff", "Stage", "Party"]
DIRECTIONS = ["Self", "Line", "Circle"]
TARGETS = ["None", "Range", "RangeAll", "HPHigh", "HPLow", "ATKHigh", "Far", "Near", "Enemy", "Ally", "Knight", "CCType"]
CC_TYPES = ["None", "Invincible", "Cleansing", "Stun", "Silence", "Blind", "Snare", "Slow", "Knockback", "Fling", "DOT",
            "HOT"]
SKILL_TYPES = ["None", "Damage", "DamageDash", "DamageChain", "DamageSplash", "DamageProjectile", "DamageSunken",
               "ATKUp", "ATKUpAccum", "ATKDown", "MoveSpeedUp", "MoveSpeedUpAccum", "MoveSpeedDown", "ATKSpeedUp",
               "ATKSpeedUpAccum", "ATKSpeedDown", "AccuracyUp", "CriticalRateUp", "CritcalDamageUp",
               "SuperCriticalRateUp", "SuperCriticalDamageUp", "BasicDamageUp", "SkillDamageUp", "BossDamageUp", "HpUp",
               "HPRecover", "HPDown", "DodgeUp", "ResistUp", "EnemyATKDown", "EnemyHPDown", "ReceiveDamageDown",
               "EXPUp", "GoldUp", "TicketRateUp", "GoodsRateUp", "EquipmentRateUp", "CooltimeRecharge",
               "UpgradeCostDown", "BanSkill", "CCType"]
# Types the battle code plays in a way of their own.
SPECIAL_SKILL_TYPES = {"DamageDash", "DamageProjectile", "HPRecover", "CooltimeRecharge", "CCType", "ATKUpAccum",
                       "MoveSpeedUpAccum", "ATKSpeedUpAccum"}
GACHA_TYPES = {"Sword": 11, "Armor": 12, "Helmet": 13, "Gloves": 14, "Shoes": 15, "Ring": 16, "Skill": 20, "Ally": 30}
QUEST_TYPES = {"Daily": 1, "Repeat": 2, "Guide": 3, "Weekly": 4}
QUEST_KINDS = ["DailyQuestComplete", "Playtime", "EquipCombine", "EquipEnhance", "SkillCombine", "SkillEnhance",
               "AllyEnhance", "DungeonEntrance", "GachaAll", "GachaEquip", "GachaSkill", "GachaAlly", "MonsterClear",
               "BestStageUpdate", "CharLevelUp", "CharGrowth", "CharPromo", "SpendGem", "StageClearID",
               "CharTrainingATK", "CharTrainingHP", "EquipInstall", "SkillInstall", "AllyInstall", "BuyPackage",
               "ReceiveMail", "CharEnhanceMoveSpeed", "CharEnhanceATKSpeed", "DungeonClearPhantom",
               "CharPromoAbilityInstall", "DungeonClearSavage", "DungeonClearWell", "GetPass", "GetAdBuff", "Login",
               "WeeklyQuestComplete", "DungeonClearPhantom2", "DungeonClearSavage2", "DungeonClearWell2",
               "DungeonClearBounty2", "DungeonClear"]
GUIDE_KINDS = set(range(2, 6)) | set(range(9, 13)) | set(range(18, 34))
PASS_KINDS = {1, 12, 13, 14, 34}
COST_KINDS = {"None": 0, "Pay": 1, "Item": 2, "Ad": 3, "Free": 4}
RENEWALS = {"None": 0, "Daily": 1, "Weekly": 2, "Monthly": 3, "Once": 9}
DIALOGS = {"PlayerStatDialog", "EquipDialog", "SkillDialog", "AllyDialog", "GachaDialog", "InGameShopDialog",
           "InGamePassDialog", "InGameMailBoxDialog", "DungeonSelectDialog", "DungeonPharmingDialog", "AdBuffDialog",
           "InGameQuestDialog", "SkillSlotDialog", "AllySlotDialog", "DungeonFarmChapterListDialog"}
# Stats that multiply another value, so 100 means "unchanged".
MULTIPLIERS = {"ATKPer", "MoveSpeedPer", "ATKSpeedPer", "HPPer", "BasicDamage", "SkillDamage", "BossDamage",
               "ElementDamageLight", "ElementDamageDarkness", "ElementDamageWater", "ElementDamageFire",
               "ElementDamageGrass", "ReceiveDamage", "EnemyATK", "EnemyHP", "EXP", "Gold", "StoneRate", "EquipRate",
               "Cooltime", "UpgradeCost", "RandomDamage"}
REWARD_BOOSTS = {"EXP", "Gold", "StoneRate", "EquipRate"}
SHOWN_BEFORE_DOWNLOAD = ["Common_UI_GameTitle", "LogIn_Loading_Initialization", "LogIn_Loading_Verification",
                         "LogIn_Loading_LoginAuthenticationStarts", "LogIn_Loading_LoginAuthenticationCompleted",
                         "LogIn_Loading_LoginStart", "LogIn_Loading_LoginCompletion", "LogIn_Loading_MakingKnight",
                         "LogIn_Loading_CompletionKnight", "LogIn_Network_Desc", "TermsConditions_Push_OK",
                         "TermsConditions_Push_NO", "TermsConditions_PushNight_OK", "TermsConditions_PushNight_NO",
                         "PlayerNick_Message_CharacterCount", "PlayerNick_Message_SpecialCharacter",
                         "PlayerNick_Message_ProhibitedWords", "PlayerNick_UI_Overlap", "Notice_Kick_Countdown",
                         "Notice_BanAccount", "Case_Profanity", "Case_ObsceneTerms", "Case_FalseInformation"]
NO_ID = ("GameRule", "Localstring")
PLACEHOLDER = re.compile(r"\{(\d+)(?::[^}]*)?\}")


def id_column(rows):
    return next(k for k in rows[0] if k.endswith("ID"))


def ints(cell):
    """A list cell as the reward reader takes it: brackets off, empty pieces skipped."""
    return [int(p) for p in str(cell).replace("[", "").replace("]", "").split(",") if p != ""]


def triples(cell):
    """The first triple of each group of a JSON-text list of groups."""
    groups = re.findall(r"\[\[([^\[\]]*)\]", cell)
    return [[int(x) for x in g.split(",")] for g in groups]
