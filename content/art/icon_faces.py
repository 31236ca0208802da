"""Ally portraits: big-headed faces on a tile of the ally's element, each told apart by its hair, headgear
and colours rather than by the face alone, so that they stay recognisable at 60 pixels.
"""

from icon_kit import (BLUE, ELEMENT, GOLD, GREEN, INK, RED, SKIN, STEEL, VIOLET, Page, circle, flat, line, look,
                      shape, star_path, tile)

PALE = look("#3a1c0c", "#d8a888", "#f6d2b4", "#fff0e0")
DARK_SKIN = look("#2a1408", "#9a5c38", "#c27a4e", "#e8a878")
WATER_SKIN = look("#0a2352", "#6aa8d8", "#a8d8f4", "#e4f6ff")
HAIR = {
    "red": look("#3a0806", "#a8241a", "#e0462a", "#ff9a6a"),
    "blond": look("#4a2a06", "#d8a030", "#f6d060", "#fff2b0"),
    "brown": look("#2a1408", "#6a3a1a", "#94562a", "#c88a58"),
    "black": look("#0a0a14", "#202030", "#363a50", "#6a7090"),
    "purple": look("#2c0d4d", "#6a2aa8", "#9a4ad8", "#d2a8ff"),
    "teal": look("#06303a", "#1a8a9e", "#3ac4d8", "#b0f4ff"),
    "green": look("#0f3312", "#2e7a32", "#4aa84a", "#a8e490"),
}


def head(p, skin=SKIN, cy=36, ears=True, pointed=False):
    if ears:
        for x, s in ((12, -1), (52, 1)):
            tip = f"L{x + s * 8} {cy - 14}" if pointed else f"C{x + s * 5} {cy - 6} {x + s * 5} {cy + 4}"
            shape(p, f"M{x - s * 2} {cy - 6} {tip} {x} {cy + 6} Z", skin, width=4)
    shape(p, f"M12 {cy} C12 {cy - 16} 20 {cy - 22} 32 {cy - 22} C44 {cy - 22} 52 {cy - 16} 52 {cy} "
             f"C52 {cy + 14} 42 {cy + 22} 32 {cy + 22} C22 {cy + 22} 12 {cy + 14} 12 {cy} Z", skin, width=4)
    p.add(f'<ellipse cx="20" cy="{cy + 8}" rx="4" ry="2.5" fill="#ff7a7a" opacity="0.45"/>')
    p.add(f'<ellipse cx="44" cy="{cy + 8}" rx="4" ry="2.5" fill="#ff7a7a" opacity="0.45"/>')


def eyes(p, cy=38, iris="#3a2a1a", mood="calm"):
    for x in (24, 40):
        if mood == "fierce":
            flat(p, f"M{x - 6} {cy - 3} L{x + 6} {cy - 1} L{x + 5} {cy + 4} L{x - 5} {cy + 4} Z", INK)
            p.add(f'<circle cx="{x}" cy="{cy + 1}" r="2.4" fill="{iris}"/>')
        elif mood == "closed":
            line(p, f"M{x - 5} {cy} C{x - 2} {cy + 4} {x + 2} {cy + 4} {x + 5} {cy}", INK, 2.5)
        else:
            p.add(f'<ellipse cx="{x}" cy="{cy}" rx="4.6" ry="5.6" fill="{INK}"/>')
            p.add(f'<ellipse cx="{x}" cy="{cy + 1}" rx="3.2" ry="4" fill="{iris}"/>')
            p.add(f'<circle cx="{x - 1.6}" cy="{cy - 2}" r="1.8" fill="#ffffff"/>')


def brows(p, cy=30, angry=False, colour=INK):
    for x, s in ((24, 1), (40, -1)):
        if angry:
            line(p, f"M{x - 6 * s} {cy - 2} L{x + 5 * s} {cy + 2}", colour, 3)
        else:
            line(p, f"M{x - 5} {cy} C{x - 2} {cy - 2} {x + 2} {cy - 2} {x + 5} {cy}", colour, 2.5)


def mouth(p, cy=48, kind="smile"):
    if kind == "smile":
        line(p, f"M27 {cy} C30 {cy + 3} 34 {cy + 3} 37 {cy}", "#7a2a1a", 2.5)
    elif kind == "grin":
        flat(p, f"M26 {cy - 1} L38 {cy - 1} C37 {cy + 5} 27 {cy + 5} 26 {cy - 1} Z", "#7a2a1a")
        flat(p, f"M28 {cy - 1} L36 {cy - 1} L35 {cy + 1} L29 {cy + 1} Z", "#ffffff")
    else:
        line(p, f"M28 {cy + 1} L36 {cy + 1}", "#7a2a1a", 2.5)


def aleck(p):
    spikes = "M8 34 L10 16 L16 22 L18 6 L26 16 L32 2 L38 16 L46 6 L48 22 L54 16 L56 34 C48 26 16 26 8 34 Z"
    head(p)
    shape(p, spikes, HAIR["red"], shine="M20 14 L24 20")
    shape(p, "M11 28 C22 24 42 24 53 28 L53 33 C42 29 22 29 11 33 Z", STEEL, width=3)
    brows(p, 32, angry=True, colour=HAIR["red"]["outline"])
    eyes(p, 39, "#8a2a10", "fierce")
    mouth(p, 49, "grin")


def arsh(p):
    head(p)
    shape(p, "M10 38 C8 20 18 10 32 10 C46 10 56 20 54 38 C50 28 44 22 32 22 C20 22 14 28 10 38 Z", HAIR["blond"],
          shine="M16 26 C18 18 24 14 30 13")
    shape(p, "M14 22 C22 16 42 16 50 22 L48 26 C40 22 24 22 16 26 Z", GOLD, width=3)
    shape(p, star_path(32, 18, 6, 0.45, 4, -90), ELEMENT[1], width=3)
    brows(p, 31)
    eyes(p, 38, "#2a5aa8")
    mouth(p, 48)


def emmet(p):
    shape(p, "M6 60 C4 30 14 8 32 8 C50 8 60 30 58 60 Z", BLUE, shine="M12 44 C10 30 16 18 26 13")
    head(p, PALE, 38, ears=False)
    shape(p, "M14 34 C16 22 24 18 32 18 C40 18 48 22 50 34 C44 28 38 26 32 30 C26 26 20 28 14 34 Z", HAIR["brown"])
    flat(p, "M29 20 L35 20 L35 23 L38 23 L38 27 L35 27 L35 30 L29 30 L29 27 L26 27 L26 23 L29 23 Z", "#ffffff",
         f' stroke="{BLUE["outline"]}" stroke-width="1.5"')
    eyes(p, 41, "#2a6ab8", "closed")
    mouth(p, 50)


def executioner(p):
    hood = look("#06060c", "#1a1626", "#2e2840", "#5a5078")
    shape(p, "M4 62 C2 30 12 6 32 6 C52 6 62 30 60 62 Z", hood, shine="M10 44 C8 28 14 16 24 10")
    shape(p, "M14 40 C14 24 22 18 32 18 C42 18 50 24 50 40 C50 52 42 58 32 58 C22 58 14 52 14 40 Z",
          look("#06060c", "#141020", "#221c30", "#3a3450"), width=3)
    for x, s in ((24, 1), (40, -1)):
        flat(p, f"M{x - 7 * s} 34 L{x + 5 * s} 38 L{x - 5 * s} 41 Z", "#ff3a3a")
    line(p, "M26 50 L38 50", "#0a0a10", 3)
    line(p, "M8 8 L18 18", STEEL["body"], 4, INK)
    shape(p, "M2 4 L14 2 L10 14 Z", STEEL, width=3)


def falconry(p):
    head(p)
    shape(p, "M12 32 C12 16 22 10 32 10 C42 10 52 16 52 32 C46 24 40 22 32 22 C24 22 18 24 12 32 Z", HAIR["brown"])
    shape(p, "M8 24 C14 12 50 12 56 24 L52 28 C44 20 20 20 12 28 Z", GREEN, width=3.5)
    shape(p, "M44 16 C50 4 58 2 62 4 C58 8 54 14 48 20 Z", RED, width=3)
    brows(p, 31)
    eyes(p, 38, "#3a6a2a")
    mouth(p, 48, "flat")
    shape(p, "M46 56 C48 48 56 46 60 50 L62 62 L46 62 Z", look("#2e1606", "#7a4218", "#a8612a", "#d99a5c"), width=3)
    flat(p, "M56 49 L61 51 L57 53 Z", GOLD["body"])


def forest_hunter(p):
    hood = look("#0f2a10", "#2a6a2a", "#3e8e3a", "#8ad07a")
    shape(p, "M6 58 C4 28 14 6 32 6 C50 6 60 28 58 58 L48 58 L48 36 L16 36 L16 58 Z", hood,
          shine="M12 40 C10 26 16 14 26 10")
    head(p, PALE, 38, pointed=True)
    shape(p, "M14 34 C16 22 26 18 34 18 C44 18 50 24 50 34 C44 26 34 26 26 30 C22 28 18 30 14 34 Z", HAIR["blond"])
    shape(p, "M6 6 C14 4 20 6 24 10 L18 12 C14 8 10 8 6 6 Z", hood, width=3)
    eyes(p, 40, "#2a7a3a")
    mouth(p, 50)


def lion_light(p):
    mane = look("#4a2a06", "#b8741a", "#e8a030", "#ffd27a")
    shape(p, star_path(32, 34, 30, 0.78, 16, -90), mane)
    shape(p, "M12 30 C12 12 22 6 32 6 C42 6 52 12 52 30 L46 30 C46 20 40 16 32 16 C24 16 18 20 18 30 Z", GOLD,
          shine="M16 24 C17 16 22 11 28 10")
    for x, s in ((16, -1), (48, 1)):
        shape(p, f"M{x} 14 L{x + s * 6} 2 L{x + s * 8} 16 Z", GOLD, width=3)
    head(p, SKIN, 38, ears=False)
    shape(p, "M12 30 L52 30 L52 34 L12 34 Z", GOLD, width=3)
    brows(p, 33, angry=True)
    eyes(p, 40, "#b07a10", "fierce")
    mouth(p, 50, "grin")


def melz(p):
    hat = look("#3a0806", "#a8241a", "#e04a2a", "#ff9a6a")
    head(p, PALE, 40)
    shape(p, "M14 42 C12 30 18 24 32 24 C46 24 52 30 50 42 C46 34 40 32 32 32 C24 32 18 34 14 42 Z", HAIR["purple"])
    shape(p, "M4 28 C14 22 50 22 60 28 C52 32 12 32 4 28 Z", hat, width=4)
    shape(p, "M16 26 L40 0 C44 4 46 8 44 12 L48 26 Z", hat, shine="M22 22 L36 8")
    flat(p, "M17 22 L47 22 L48 26 L16 26 Z", GOLD["body"], f' stroke="{GOLD["outline"]}" stroke-width="1.5"')
    eyes(p, 42, "#8a2aa8")
    mouth(p, 51)
    circle(p, 54, 52, 6, ELEMENT[4])


def naiad(p):
    hair = HAIR["teal"]
    shape(p, "M6 60 C2 40 6 14 32 10 C58 14 62 40 58 60 C52 54 50 46 50 40 L14 40 C14 46 12 54 6 60 Z", hair,
          shine="M12 44 C8 30 14 18 26 14")
    head(p, WATER_SKIN, 38, pointed=True)
    shape(p, "M12 36 C14 22 24 16 32 16 C40 16 50 22 52 36 C46 26 38 24 32 28 C26 24 18 26 12 36 Z", hair)
    shape(p, "M32 4 C36 10 38 14 38 17 C38 21 35 23 32 23 C29 23 26 21 26 17 C26 14 28 10 32 4 Z", BLUE, width=3)
    eyes(p, 40, "#1a6ab8")
    mouth(p, 50)


def richard(p):
    cloak = VIOLET
    shape(p, "M2 62 C4 50 12 46 20 46 L44 46 C52 46 60 50 62 62 Z", cloak)
    head(p, SKIN, 34)
    shape(p, "M12 34 C12 22 20 16 32 16 C44 16 52 22 52 34 C48 28 40 26 32 26 C24 26 16 28 12 34 Z", HAIR["black"])
    shape(p, "M14 38 C16 48 22 58 32 58 C42 58 48 48 50 38 C46 46 40 48 32 48 C24 48 18 46 14 38 Z", HAIR["black"])
    shape(p, "M12 20 L10 4 L20 12 L26 2 L32 10 L38 2 L44 12 L54 4 L52 20 Z", GOLD, shine="M14 16 L14 10")
    for x, c in ((21, RED), (32, BLUE), (43, RED)):
        circle(p, x, 16, 2.6, c, shine=False)
    brows(p, 29, angry=True)
    eyes(p, 36, "#5a2a8a", "fierce")
    line(p, "M27 50 L37 50", "#0a0a14", 2.5)


DRAW = {"Aleck": aleck, "Arsh": arsh, "Emmet": emmet, "Executioner": executioner, "Falconry": falconry,
        "ForestHunter": forest_hunter, "LionLight": lion_light, "Melz": melz, "Naiad": naiad, "Richard": richard}


def make(ally_rows, elements):
    """Every ally portrait the ally chart names; `elements` maps an ally id to its element."""
    out = {}
    for row in ally_rows:
        draw = DRAW.get(row["AllyAni"])
        if not draw:
            raise ValueError(f"ally {row['AllyID']}: no portrait for {row['AllyAni']}")
        p = Page()
        tile(p, ELEMENT[elements[row["AllyID"]]])
        draw(p)
        out[row["AllyIcon"]] = p.svg()
    return out

