"""The named curves that every ladder is drawn from, so that one number retunes a whole ladder."""

import math


def geometric(start, ratio, step):
    """start x ratio^(step - 1): the value of a ladder at step 1, 2, ..."""
    return start * ratio ** (step - 1)


def whole(value):
    """Rounds to a whole number, halves up, and keeps two significant figures above 1000 so that prices
    read like prices."""
    if value >= 1000:
        digits = int(math.floor(math.log10(value))) - 1
        unit = 10 ** digits
        return int(math.floor(value / unit + 0.5) * unit)
    return int(math.floor(value + 0.5))


def cell_list(values):
    """A bracketed list cell without spaces: [101,102]."""
    return "[" + ",".join(str(v) for v in values) + "]"


def nested_list(groups):
    """A JSON-text list of groups of triples: [[[101,5,300]],[[102,1,50]]]."""
    return "[" + ",".join("[" + cell_list(g) + "]" for g in groups) + "]"


def number(value):
    """A float written as an int when it is whole, so that the files stay short and exact."""
    if isinstance(value, float) and value.is_integer() and abs(value) < 1e15:
        return int(value)
    if isinstance(value, float):
        value = float(f"{value:.6g}")
        return int(value) if value.is_integer() and abs(value) < 1e15 else value
    return value


# Farm ladder: what the hundred stages ask and pay.
MONSTER_HP = (20.0, 1.13)        # stage 1 normal monster hit points, growth per stage
MONSTER_ATK = (4.0, 1.11)
BOSS_HP_FACTOR = 7.5             # boss hit points against a normal monster of its stage
BOSS_ATK_FACTOR = 1.5            # low enough that a new knight who spends nothing beats the first boss
CHAPTER_BOSS_FACTOR = 1.6        # the last stage of a chapter has a tougher boss
GOLD_PER_KILL = (6.0, 1.12)
EXP_PER_KILL = (3.0, 1.11)
OFFLINE_MINUTE_KILLS = 4         # offline pays as many kills a minute

# Hero ladder.
LEVEL_EXP = (40.0, 1.09)        # experience to leave level 1, growth per level
MAX_LEVEL = 200
LP_PER_LEVEL = 2
LP_PER_TENTH_LEVEL = 5

# Growth prices.
TRAINING_GOLD = 10               # ATK and HP training: gold per level, times the level
EQUIP_STAT = 1.32                # equipment stat growth per grade
EQUIP_ENHANCE_STONES = (5.0, 1.2)
SKILL_ENHANCE_STONES = (10.0, 1.5)
