"""Item ids that several charts name: the wallet kinds and how equipment, skills and allies are numbered."""

EXP = 101
LP = 102
AFP = 103
GEM = 201          # free gems, spent before the paid ones
GOLD = 202
MILEAGE = 203
GEM_PAID = 211
STONE_CHAR = 301
STONE_EQUIP = 302
STONE_SKILL = 303
TICKET_PHANTOM = 401
TICKET_SAVAGE = 402
TICKET_WELL = 403

# Equipment kinds in the order of their type number (0 to 5).
EQUIP_KINDS = ("Sword", "Gloves", "Shoes", "Armor", "Helmet", "Ring")
RARITIES = ("C", "B", "A", "S", "R", "U")


def equip_id(kind_index, rarity, star):
    """Kind 0 (Sword), rarity 1, star 1 is 1110, the sword every hero starts with."""
    return 1000 * (kind_index + 1) + 100 * rarity + 10 * star


def equip_grade(rarity, star):
    return 4 * rarity - 4 + star


BASIC_SKILL = 10000
HERO_SKILL_BASE = 10000     # hero skills 10001 and up
ALLY_SKILL_BASE = 11000
MONSTER_SKILL_BASE = 12000
PHANTOM_SKILL_BASE = 13000
ALLY_ITEM_BASE = 30000      # the item of ally n is 30000 + n

# Shop products other charts point at.
ADFREE_PRODUCT = 1001
GUIDE_PACKAGE = 1002
