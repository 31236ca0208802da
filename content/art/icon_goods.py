"""Wallet items, promotion grades, shop products and ad buffs: what a player owns, earns and buys.

Currencies stand free (no tile) like the theme's own icons; each has its own shape and colour so that two
never look alike. Shop products show what is inside, growing with the size of the offer.
"""

import icon_symbols as sym
from icon_kit import (BLUE, GOLD, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, WHITE, Page, circle, flat, look, shape,
                      star_path, tile, up_arrow)

ORE = look("#141a2a", "#4b5773", "#6f7f9c", "#a3b2cc")
SHOP_TILE = look("#0b1430", "#15295a", "#2c58a8", "#86bbff")
AD_TILE = look("#0b1430", "#1a3a80", "#3b82e6", "#8fc2ff")


def ticket(p, lk, mark):
    out = "M6 18 L58 18 L58 27 A5 5 0 0 0 58 37 L58 46 L6 46 L6 37 A5 5 0 0 0 6 27 Z"
    p.add('<g transform="rotate(-12 32 32)">')
    shape(p, out, lk, width=5, drop=(0, -3))
    p.add(f'<rect x="10" y="21" width="34" height="4" rx="2" fill="{lk["light"]}"/>')
    p.add(f'<g fill="{lk["outline"]}">' + "".join(f'<rect x="45" y="{y}" width="3" height="3"/>' for y in range(21, 45, 6))
          + "</g>")
    p.add('<g transform="translate(9 16) scale(0.5)">')
    mark(p)
    p.add("</g></g>")


def stone_equip(p):
    shape(p, "M12 30 L22 12 L42 10 L56 26 L52 48 L30 56 L10 46 Z", ORE, shine="M20 16 L38 13")
    shape(p, "M26 30 L34 20 L42 30 L34 42 Z", BLUE, width=3)
    p.add('<g transform="translate(30 24) scale(0.5)">')
    sym.hammer(p)
    p.add("</g>")


def stone_skill(p):
    rune = look("#062a3a", "#1a7a9e", "#2ab4d8", "#a8f0ff")
    shape(p, "M14 14 C22 6 42 6 50 14 C58 24 58 42 50 50 C42 58 22 58 14 50 C6 42 6 24 14 14 Z",
          look("#1a1430", "#4a4068", "#6e6494", "#b0a8d0"), shine="M14 26 C16 18 22 13 30 12")
    shape(p, star_path(32, 32, 16, 0.35, 4, -90), rune, width=3.5)
    circle(p, 32, 32, 5, rune, shine=False)


def stone_char(p):
    side = VIOLET
    core = look("#2c0d4d", "#7636b8", "#b57cf0", "#f0e0ff")
    shape(p, "M6 54 L8 30 L18 22 L26 54 Z", side, shine="M11 46 L12 32")
    shape(p, "M58 54 L56 30 L46 22 L38 54 Z", side, shine="M52 46 L52 32")
    shape(p, "M20 56 L24 16 L32 4 L40 16 L44 56 Z", core, shine="M27 46 L28 18")
    flat(p, "M32 4 L40 16 L44 56 L32 56 Z", core["shadow"])
    p.add('<rect x="4" y="53" width="56" height="7" rx="3.5" fill="#2c0d4d"/>')


def level_points(p):
    shape(p, "M32 4 L58 30 L44 30 L44 58 L20 58 L20 30 L6 30 Z", look("#0a2352", "#1c6ad0", "#3da0ff", "#c0e4ff"),
          shine="M30 10 L14 26")
    flat(p, star_path(32, 40, 8, 0.45), "#ffffff")


def friendship(p):
    sym.heart(p, PINK, 28, 36, 1.0)
    sym.heart(p, look("#4a0a10", "#d84a6a", "#ff7a9a", "#ffd0dc"), 48, 18, 0.42)


def mileage(p):
    ribbon = look("#0a2352", "#2462c4", "#3d8ef0", "#b8e2ff")
    shape(p, "M18 4 L30 4 L34 26 L22 30 Z", ribbon, width=4)
    shape(p, "M46 4 L34 4 L30 26 L42 30 Z", RED, width=4)
    circle(p, 32, 40, 19, look("#1e2a3a", "#8a9ab0", "#c8d4e4", "#ffffff"))
    shape(p, star_path(32, 40, 11, 0.45), GOLD, width=3)


def make_wallet(rows):
    """The icon of every wallet kind the item chart names (linked rows show their own chart's picture)."""
    drawings = {
        "EXP": lambda p: sym.orb(p),
        "LP": level_points,
        "AFP": friendship,
        "Gem": lambda p: sym.gem(p),
        "Gold": lambda p: sym.coin(p, 32, 33, 26),
        "Mileage": mileage,
        "StoneChar": stone_char,
        "StoneEquip": stone_equip,
        "StoneSkill": stone_skill,
        "TicketPhantom": lambda p: ticket(p, look("#1a1040", "#5a4ab0", "#8a7ae0", "#d0c8ff"), sym.ghost),
        "TicketSavage": lambda p: ticket(p, ORANGE, lambda q: sym.claw_marks(q, WHITE)),
        "TicketWell": lambda p: ticket(p, TEAL, sym.well),
    }
    out = {}
    for row in rows:
        if row["LinkChart"] != "None":
            continue
        kind = row["ItemSortTypeName"]
        if kind not in drawings:
            raise ValueError(f"item {row['ItemID']}: no drawing for the kind {kind}")
        p = Page()
        drawings[kind](p)
        out[row["ItemIcon"]] = p.svg()
    return out


# Promotion grades: a heraldic shield whose metal climbs bronze, silver, gold, with one to three chevrons,
# and a winged, crowned shield for the last.
GRADE_METALS = [look("#2e1a08", "#8a5a2a", "#c08a52", "#f0c898"), look("#1e2a3a", "#8a9ab0", "#c8d4e4", "#ffffff"),
                GOLD]
GRADE_FIELDS = [RED, BLUE, look("#2c0d4d", "#5a2a98", "#7a44c8", "#d2b4ff")]


def grade(p, step):
    if step >= 10:
        for s in (-1, 1):
            shape(p, f"M{32 + s * 12} 20 C{32 + s * 26} 10 {32 + s * 30} 24 {32 + s * 30} 30 "
                     f"C{32 + s * 24} 28 {32 + s * 26} 36 {32 + s * 18} 40 Z", WHITE, width=4)
        shape(p, "M32 10 L50 16 C50 34 44 48 32 56 C20 48 14 34 14 16 Z", GOLD, shine="M19 20 C19 32 23 42 28 48")
        shape(p, "M32 16 L45 20 C45 33 40 44 32 50 C24 44 19 33 19 20 Z", RED, width=2.5)
        shape(p, star_path(32, 32, 9, 0.45), GOLD, width=3)
        sym.crown(p, GOLD, cy=8, s=0.42, gems=False)
        return
    tier, count = divmod(step - 1, 3)
    metal, field = GRADE_METALS[tier], GRADE_FIELDS[tier]
    shape(p, "M32 4 L56 12 C56 34 48 50 32 60 C16 50 8 34 8 12 Z", metal, shine="M13 16 C13 30 18 42 25 50")
    shape(p, "M32 11 L49 17 C49 33 43 45 32 52 C21 45 15 33 15 17 Z", field, width=2.5)
    for i in range(count + 1):
        y = 22 + i * 9 - count * 4.5
        d = f"M18 {y + 8} L32 {y} L46 {y + 8} L46 {y + 14} L32 {y + 6} L18 {y + 14} Z"
        shape(p, d, metal, width=3)


def make_grades(rows):
    out = {}
    for row in rows:
        p = Page()
        grade(p, row["CharPromoID"])
        out[row["CharGradeIcon"]] = p.svg()
    return out


def pile(p, draw, count):
    """`count` copies of a small drawing heaped up, the last on top."""
    spots = {3: [(4, 26, 0.55), (26, 26, 0.55), (15, 6, 0.6)],
             5: [(4, 28, 0.5), (30, 28, 0.5), (17, 30, 0.5), (6, 10, 0.48), (28, 10, 0.48)],
             7: [(2, 32, 0.46), (20, 34, 0.46), (36, 32, 0.46), (8, 18, 0.44), (28, 18, 0.44), (16, 4, 0.44),
                 (36, 6, 0.4)]}[count]
    for x, y, s in spots:
        p.add(f'<g transform="translate({x} {y}) scale({s})">')
        draw(p)
        p.add("</g>")


def item_on(draw, badge=None):
    def drawing(p):
        p.add('<g transform="translate(3 3) scale(0.9)">')
        draw(p)
        p.add("</g>")
        if badge:
            badge(p)
    return drawing


def shop_drawings():
    gem = sym.gem
    return {
        1001: sym.no_ads,
        1002: lambda p: (sym.bag(p), pile_one(p, gem, 34, 34, 0.42)),
        1003: lambda p: sym.gift(p),
        1004: lambda p: (sym.chest(p), pile_one(p, stone_char, 36, 32, 0.42)),
        1005: lambda p: (sym.chest(p, look("#1e1a16", "#5a5048", "#857868", "#c0b4a0"), STEEL),
                         pile_one(p, stone_equip, 2, 32, 0.42), pile_one(p, stone_skill, 34, 32, 0.42)),
        1006: lambda p: (sym.chest(p, VIOLET, GOLD), pile_one(p, gem, 20, 30, 0.42)),
        1007: lambda p: (sym.chest(p, RED, GOLD), pile_one(p, sym.sword, 26, 18, 0.6)),
        2001: item_on(lambda p: gem(p), lambda p: sym.play_badge(p)),
        2002: lambda p: pile_one(p, gem, 10, 10, 0.7),
        2003: lambda p: pile(p, gem, 3),
        2004: lambda p: (sym.bag(p, look("#3a0a2e", "#8a2a6a", "#b0407e", "#e090c0")), pile(p, gem, 3)),
        2005: lambda p: (sym.chest(p), pile(p, gem, 5)),
        2006: lambda p: (pile(p, lambda q: sym.coin(q), 7), pile_one(p, gem, 14, 10, 0.6), pile_one(p, gem, 34, 22, 0.5)),
        3001: lambda p: pile(p, stone_equip, 3),
        3002: lambda p: pile(p, stone_skill, 3),
        3003: lambda p: pile(p, stone_char, 3),
        3004: item_on(lambda p: ticket(p, look("#1a1040", "#5a4ab0", "#8a7ae0", "#d0c8ff"), sym.ghost)),
        3005: item_on(lambda p: ticket(p, ORANGE, lambda q: sym.claw_marks(q, WHITE))),
        3006: item_on(lambda p: ticket(p, TEAL, sym.well)),
        9001: lambda p: (sym.scroll(p), pile_one(p, sym.hourglass, 18, 16, 0.45), sym.play_badge(p)),
        9002: lambda p: (sym.scroll(p), pile_one(p, sym.calendar, 17, 16, 0.48)),
        9003: lambda p: (sym.scroll(p), pile_one(p, lambda q: sym.claw_marks(q, RED), 16, 15, 0.5)),
        9004: lambda p: (sym.scroll(p), pile_one(p, lambda q: sym.flag(q, RED), 16, 14, 0.52)),
        9005: lambda p: (sym.scroll(p), pile_one(p, lambda q: up_arrow(q, 32, 32, 2.0), 16, 15, 0.5)),
    }


def pile_one(p, draw, x, y, s):
    p.add(f'<g transform="translate({x} {y}) scale({s})">')
    draw(p)
    p.add("</g>")


def make_shop(rows):
    drawings = shop_drawings()
    out = {}
    for row in rows:
        pid = row["ShopProductID"]
        if pid not in drawings:
            raise ValueError(f"shop product {pid}: no drawing")
        p = Page()
        tile(p, SHOP_TILE)
        drawings[pid](p)
        out[row["ResIcon"]] = p.svg()
    return out


BUFF_SYMBOLS = {
    "ATKPer": lambda p: sym.sword(p),
    "HPPer": lambda p: sym.heart(p),
    "EXP": lambda p: sym.orb(p),
    "Gold": lambda p: sym.coin(p),
}


def make_buffs(rows, stat_names):
    """Each ad buff as a 64 pixel icon and its small twin (`_s`, 32 pixels) for the status strip."""
    out = {}
    for row in rows:
        stat = stat_names.get(row["StatID"])
        if stat not in BUFF_SYMBOLS:
            raise ValueError(f"ad buff {row['BuffID']}: no drawing for the stat {stat}")
        for suffix, size in (("", 64), ("_s", 32)):
            p = Page()
            tile(p, AD_TILE, radius=14)
            p.add('<g transform="translate(4 4) scale(0.78)">')
            BUFF_SYMBOLS[stat](p)
            p.add("</g>")
            up_arrow(p, 48, 46, 1.15 if size == 64 else 1.4)
            out[row["ResIcon"] + suffix] = p.svg(size)
    return out

