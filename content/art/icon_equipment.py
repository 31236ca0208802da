"""Equipment icons: one drawing for each of the six kinds, coloured by rarity and marked with its grade.

A piece of rarity r (0 to 5) and star s (1 to 4) sits on a tile of the rarity colour; its metal takes on
that colour as the rarity rises, uncommon and up carry a set gem, legendary and mythic glow, and the stars
along the bottom count the grade within the rarity.
"""

from icon_kit import GOLD, INK, LEATHER, RARITY, STEEL, Page, circle, flat, line, shape, stars, tile, tint

BRONZE = {"outline": "#2e1a08", "shadow": "#8a5a2a", "body": "#b9814a", "light": "#e6b888"}
KINDS = ["Sword", "Armor", "Helmet", "Gloves", "Shoes", "Ring"]


def materials(rarity):
    """The metal, the trim and the gem of a rarity."""
    colour = RARITY[rarity]
    metal = tint(STEEL, colour, [0.0, 0.3, 0.32, 0.36, 0.3, 0.34][rarity])
    trim = BRONZE if rarity == 0 else colour
    if rarity >= 4:
        trim = GOLD if rarity == 5 else tint(GOLD, colour, 0.3)
    gem = RARITY[[2, 2, 3, 5, 3, 4][rarity]] if rarity else None
    return metal, trim, gem


def sword(p, metal, trim, gem):
    shape(p, "M42 6 L56 6 L56 20 L28 48 L16 36 Z", metal, shine="M46 10 L22 34")
    line(p, "M50 12 L26 36", metal["shadow"], 2)
    shape(p, "M10 34 L16 28 L36 48 L30 54 Z", trim, shine="M14 32 L16 30")
    shape(p, "M16 44 L20 48 L11 57 L7 53 Z", LEATHER)
    circle(p, 8, 56, 4.5, trim, shine=False)
    if gem:
        circle(p, 23, 41, 4.5, gem)


def armor(p, metal, trim, gem):
    shape(p, "M20 8 L26 12 L38 12 L44 8 L56 14 L54 28 L48 26 L48 52 C40 58 24 58 16 52 L16 26 L10 28 L8 14 Z", metal,
          shine="M20 20 L20 46")
    shape(p, "M6 12 L20 8 L22 22 L10 28 Z", trim, width=4)
    shape(p, "M58 12 L44 8 L42 22 L54 28 Z", trim, width=4)
    line(p, "M32 14 L32 54", metal["shadow"], 2.5)
    line(p, "M18 40 C26 44 38 44 46 40", trim["body"], 3, trim["outline"])
    flat(p, "M26 12 L38 12 L32 20 Z", INK)
    if gem:
        circle(p, 32, 28, 5, gem)


def helmet(p, metal, trim, gem):
    shape(p, "M36 10 C46 2 56 4 60 8 C52 10 46 14 42 20 Z", trim, width=4)
    shape(p, "M12 40 C10 20 20 10 32 10 C44 10 54 20 52 40 L52 52 C44 56 20 56 12 52 Z", metal,
          shine="M18 34 C17 24 22 17 29 15")
    shape(p, "M16 30 L48 30 L48 38 L16 38 Z", {**metal, "body": metal["shadow"], "shadow": metal["outline"]}, width=3)
    for x in (22, 28, 36, 42):
        flat(p, f"M{x} 32 L{x + 2} 32 L{x + 2} 36 L{x} 36 Z", INK)
    line(p, "M32 12 L32 28", trim["body"], 3, trim["outline"])
    if gem:
        circle(p, 32, 46, 4.5, gem)


def gloves(p, metal, trim, gem):
    shape(p, "M14 54 L14 30 C14 26 16 24 19 24 L19 12 C19 8 25 8 25 12 L25 22 L27 8 C27 4 33 4 33 8 L33 22 L35 10 "
             "C35 6 41 6 41 10 L41 24 L43 16 C43 12 49 12 49 16 L49 38 C49 46 44 52 38 54 Z", metal,
          shine="M18 30 L18 46")
    shape(p, "M10 48 L42 48 L44 60 L8 60 Z", trim, width=4)
    for x in (22, 30, 38):
        line(p, f"M{x} 26 L{x} 32", metal["shadow"], 2)
    shape(p, "M49 30 L58 26 C60 30 58 36 50 40 Z", metal, width=3.5)
    if gem:
        circle(p, 31, 39, 4.5, gem)


def shoes(p, metal, trim, gem):
    shape(p, "M20 10 L40 10 L40 30 C48 32 56 37 59 43 C61 48 58 52 53 52 L14 52 C11 52 11 47 13 43 L18 34 Z",
          metal, shine="M24 14 L23 34")
    shape(p, "M15 3 L45 3 L42 13 L18 13 Z", trim, width=4, shine="M20 6 L40 6")
    line(p, "M41 35 C47 37 53 41 56 46", metal["shadow"], 2.5)
    line(p, "M18 40 C24 37 32 37 40 38", metal["shadow"], 2.5)
    shape(p, "M10 48 L60 48 C61 52 59 57 54 57 L10 57 Z", trim, width=4)
    circle(p, 30, 27, 5.5, trim if not gem else gem, shine=gem is not None)


def ring(p, metal, trim, gem):
    band = trim if trim is not BRONZE else metal
    p.add(f'<ellipse cx="32" cy="40" rx="20" ry="17" fill="none" stroke="{band["outline"]}" stroke-width="14"/>')
    p.add(f'<ellipse cx="32" cy="40" rx="20" ry="17" fill="none" stroke="{band["shadow"]}" stroke-width="8"/>')
    p.add(f'<path d="M13 38 A20 17 0 0 1 51 38" fill="none" stroke="{band["body"]}" stroke-width="8"/>')
    p.add(f'<path d="M17 32 A16 13 0 0 1 28 24" fill="none" stroke="{band["light"]}" stroke-width="2.5" '
          f'stroke-linecap="round"/>')
    shape(p, "M20 22 L26 12 L38 12 L44 22 L32 30 Z", metal, width=4)
    stone = gem or {"outline": "#262b33", "shadow": "#6c7480", "body": "#b7bfc9", "light": "#eef2f6"}
    shape(p, "M24 16 L28 8 L36 8 L40 16 L32 24 Z", stone, width=3.5, shine="M28 11 L31 11")


DRAW = {"Sword": sword, "Armor": armor, "Helmet": helmet, "Gloves": gloves, "Shoes": shoes, "Ring": ring}


def glow(p, rarity):
    colour = RARITY[rarity]
    grad = p.uid("r")
    p.defs.append(f'<radialGradient id="{grad}"><stop offset="0" stop-color="{colour["light"]}" stop-opacity="0.85"/>'
                  f'<stop offset="0.55" stop-color="{colour["body"]}" stop-opacity="0.45"/>'
                  f'<stop offset="1" stop-color="{colour["body"]}" stop-opacity="0"/></radialGradient>')
    p.add(f'<circle cx="32" cy="28" r="27" fill="url(#{grad})"/>')


def icon(kind, rarity, star):
    """The SVG of one piece: kind by name, rarity 0 to 5, star 1 to 4."""
    p = Page()
    tile(p, RARITY[rarity])
    if rarity >= 4:
        glow(p, rarity)
    metal, trim, gem = materials(rarity)
    p.add('<g transform="translate(5.5 1.5) scale(0.83)">')
    DRAW[kind](p, metal, trim, gem)
    p.add("</g>")
    stars(p, star, y=54.5, size=5.6)
    return p.svg()


def make(equip_rows):
    """Every equipment icon the equipment chart names."""
    out = {}
    for row in equip_rows:
        kind, rarity = row["EquipTypeName"], row["EquipRarity"]
        star = row["EquipGrade"] - 4 * (rarity - 1)
        if kind not in DRAW or not 1 <= rarity <= 6 or not 1 <= star <= 4:
            raise ValueError(f"equipment {row['EquipID']}: no drawing for {kind}, rarity {rarity}, star {star}")
        out[row["EquipIcon"]] = icon(kind, rarity - 1, star)
    return out

