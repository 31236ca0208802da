"""Draws the main menu's signs, one for each screen it opens (hero, skills, gear, allies, dungeons, store,
mail, draws, pass, settings, quests), the buttons that open and fold the menu, and the equipment screen's
own marks (the worn tick, the best pick, combine all, the draw jump, the set page). Run it after changing
one: python3 content/art/menu_icons.py. It rewrites content/packages/ContentResources/InGameContent/atlas/
UI_Menu/, whose files are the build's sources. Each sign has a dark outline, a body, a shadow tone and a
highlight, on a 64-pixel square.
"""

import os

from sign_kit import INK, write_sheet

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "packages", "ContentResources", "InGameContent", "atlas", "UI_Menu")
GOLD = ("#f5b731", "#c88a16", "#fff1b0")
STEEL = ("#c9d4e4", "#8d9ab0", "#ffffff")
RED = ("#e25a40", "#a8321f", "#ffb8a0")
BLUE = ("#3d8ef0", "#2462c4", "#a8d0ff")
GREEN = ("#5cc25a", "#368a34", "#c4f0b0")
PURPLE = ("#a65be8", "#7434b0", "#e0c0ff")
WOOD = ("#b9814a", "#8a5a2a", "#e6b888")
PAPER = ("#f4e6c0", "#cdb47a", "#ffffff")

sprites = {}


def svg(name, body, size=64):
    sprites[name] = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
                     f'viewBox="0 0 64 64">\n{body}</svg>\n')


def part(d, tone, shine=None, width=5):
    """An outlined shape in a tone (body, shadow, light), with an optional highlight stroke."""
    body, shadow, light = tone
    b = f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"/>'
    b += f'<path d="{d}" fill="{body}"/>'
    if shine:
        b += f'<path d="{shine}" fill="none" stroke="{light}" stroke-width="3" stroke-linecap="round" opacity="0.9"/>'
    return b


def shade(d, tone):
    return f'<path d="{d}" fill="{tone[1]}"/>'


def stroke(d, colour, width):
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + 4}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')


def menu_signs():
    helm = "M14 36 C14 20 22 10 32 10 C42 10 50 20 50 36 L50 52 L14 52 Z"
    svg("Menu_Character", part(helm, STEEL, "M20 30 C20 20 26 14 32 14") + shade("M32 10 C42 10 50 20 50 36 L50 52 L40 52 L40 30 C40 20 36 12 32 10 Z", STEEL)
        + '<rect x="18" y="30" width="28" height="6" rx="2" fill="#0b1430"/><rect x="30" y="36" width="4" height="14" fill="#0b1430"/>'
        + part("M28 10 L32 2 L36 10 Z", RED, width=3))
    book = "M10 14 L30 18 L30 54 L10 50 Z M34 18 L54 14 L54 50 L34 54 Z"
    svg("Menu_Skill", part(book, PURPLE, "M14 20 L26 22") + shade("M34 18 L54 14 L54 50 L34 54 Z", PURPLE)
        + part("M32 22 L35 30 L44 30 L37 35 L40 44 L32 39 L24 44 L27 35 L20 30 L29 30 Z", GOLD, width=3))
    svg("Menu_Equipment", part("M12 14 L34 14 L34 34 C34 46 23 54 23 54 C23 54 12 46 12 34 Z", BLUE, "M16 20 L16 32")
        + shade("M23 14 L34 14 L34 34 C34 46 23 54 23 54 Z", BLUE)
        + part("M50 8 L56 8 L56 14 L36 36 L30 30 Z", STEEL, "M52 10 L36 28") + part("M26 32 L34 40 L30 44 L22 36 Z", GOLD, width=4)
        + part("M28 42 L22 48 L24 50 L30 44 Z", WOOD, width=4))
    head = "M{x} {y} m-10 0 a10 10 0 1 0 20 0 a10 10 0 1 0 -20 0"
    svg("Menu_Ally", part("M6 56 C6 42 14 36 22 36 C30 36 38 42 38 56 Z", GREEN) + part(head.format(x=22, y=24), PAPER, width=4)
        + part("M28 56 C28 42 36 36 44 36 C52 36 60 42 60 56 Z", BLUE) + part(head.format(x=44, y=24), PAPER, width=4)
        + '<circle cx="19" cy="24" r="2" fill="#0b1430"/><circle cx="25" cy="24" r="2" fill="#0b1430"/>'
        + '<circle cx="41" cy="24" r="2" fill="#0b1430"/><circle cx="47" cy="24" r="2" fill="#0b1430"/>')
    gate = "M8 56 L8 26 C8 12 20 6 32 6 C44 6 56 12 56 26 L56 56 Z"
    svg("Menu_Dungeon", part(gate, ("#8d9ab0", "#5e6a80", "#c9d4e4"), "M14 26 C14 16 22 12 30 11")
        + '<path d="M18 56 L18 32 C18 22 25 18 32 18 C39 18 46 22 46 32 L46 56 Z" fill="#0b1430"/>'
        + '<path d="M22 56 L22 34 C22 26 27 22 32 22 C37 22 42 26 42 34 L42 56 Z" fill="#3a1a4a"/>'
        + '<circle cx="27" cy="38" r="3" fill="#ff5a4a"/><circle cx="37" cy="38" r="3" fill="#ff5a4a"/>')
    bag = "M12 24 L52 24 L56 56 L8 56 Z"
    svg("Menu_Store", part(bag, RED, "M14 30 L12 48") + shade("M40 24 L52 24 L56 56 L44 56 Z", RED)
        + stroke("M22 24 L22 18 C22 10 42 10 42 18 L42 24", "#f4e6c0", 4)
        + part("M32 32 m-9 0 a9 9 0 1 0 18 0 a9 9 0 1 0 -18 0", GOLD, width=3)
        + '<path d="M32 27 L32 37 M29 30 L35 30" stroke="#7a4a06" stroke-width="2.5" stroke-linecap="round"/>')
    svg("Menu_Post", part("M6 16 L58 16 L58 50 L6 50 Z", PAPER) + shade("M6 50 L32 32 L58 50 Z", PAPER)
        + stroke("M8 18 L32 36 L56 18", "#cdb47a", 3) + part("M32 36 m-6 0 a6 6 0 1 0 12 0 a6 6 0 1 0 -12 0", RED, width=3))
    svg("Menu_Gacha", part("M8 30 L56 30 L56 56 L8 56 Z", WOOD, "M12 36 L12 50") + part("M8 30 C8 16 56 16 56 30 Z", WOOD, "M14 26 C20 20 30 20 36 20")
        + '<rect x="6" y="28" width="52" height="6" fill="#f5b731" stroke="#0b1430" stroke-width="2"/>'
        + part("M28 32 L36 32 L36 42 L28 42 Z", GOLD, width=3)
        + '<path d="M32 4 L34 10 L40 10 L35 14 L37 20 L32 16 L27 20 L29 14 L24 10 L30 10 Z" fill="#fff1b0" stroke="#0b1430" stroke-width="2"/>')
    svg("Menu_Pass", part("M6 18 L58 18 L58 28 C54 28 54 36 58 36 L58 46 L6 46 L6 36 C10 36 10 28 6 28 Z", GOLD, "M10 22 L40 22")
        + '<path d="M20 20 L20 44" stroke="#7a4a06" stroke-width="2" stroke-dasharray="3 3"/>'
        + part("M38 24 L41 30 L48 30 L42 34 L44 41 L38 37 L32 41 L34 34 L28 30 L35 30 Z", RED, width=3))
    teeth = " ".join(f'<rect x="28" y="4" width="8" height="14" rx="2" transform="rotate({a} 32 32)" fill="#8d9ab0" stroke="#0b1430" stroke-width="2.5"/>'
                     for a in range(0, 360, 45))
    svg("Menu_Setting", teeth + part("M32 32 m-18 0 a18 18 0 1 0 36 0 a18 18 0 1 0 -36 0", STEEL, "M20 26 C22 20 26 18 30 17")
        + '<circle cx="32" cy="32" r="7" fill="#0b1430"/><circle cx="32" cy="32" r="4" fill="#3a4a6a"/>')
    svg("Menu_Quest", part("M14 8 L48 8 L48 56 L14 56 Z", PAPER, "M18 12 L18 50") + shade("M40 8 L48 8 L48 56 L40 56 Z", PAPER)
        + stroke("M20 20 L24 24 L30 16", "#5cc25a", 3) + '<path d="M32 21 L42 21 M32 33 L42 33 M32 45 L42 45" stroke="#8a5a2a" stroke-width="3"/>'
        + stroke("M20 32 L24 36 L30 28", "#5cc25a", 3) + '<rect x="19" y="41" width="9" height="9" rx="2" fill="none" stroke="#8a5a2a" stroke-width="2.5"/>')
    grid = "".join(f'<rect x="{x}" y="{y}" width="20" height="20" rx="5" fill="#f5b731" stroke="#0b1430" stroke-width="3"/>'
                   for x in (8, 36) for y in (8, 36))
    svg("Menu_Open", grid + '<path d="M12 12 L22 12 M40 12 L50 12" stroke="#fff1b0" stroke-width="3" stroke-linecap="round"/>')
    svg("Menu_Fold", stroke("M14 22 L32 40 L50 22", "#f5b731", 8))


def equipment_marks():
    svg("Equip_Worn", part("M32 32 m-26 0 a26 26 0 1 0 52 0 a26 26 0 1 0 -52 0", GREEN, "M14 24 C18 14 26 10 32 10")
        + stroke("M18 32 L28 42 L46 22", "#ffffff", 6))
    svg("Equip_Best", part("M32 4 L40 22 L60 24 L45 37 L50 58 L32 47 L14 58 L19 37 L4 24 L24 22 Z", GOLD, "M26 22 L32 10")
        + shade("M32 47 L50 58 L45 37 L60 24 L40 22 L32 4 Z", GOLD))
    svg("Equip_Combine", part("M8 40 L22 26 L30 34 L16 48 Z", BLUE) + part("M56 40 L42 26 L34 34 L48 48 Z", BLUE)
        + stroke("M32 8 L32 26 M24 18 L32 26 L40 18", "#f5b731", 5) + part("M32 44 m-8 0 a8 8 0 1 0 16 0 a8 8 0 1 0 -16 0", PURPLE, width=3))
    svg("Equip_Draw", part("M10 28 L54 28 L54 56 L10 56 Z", WOOD) + part("M10 28 C10 14 54 14 54 28 Z", WOOD)
        + stroke("M32 6 L32 20", "#fff1b0", 4) + stroke("M20 10 L24 18 M44 10 L40 18", "#fff1b0", 3)
        + part("M28 30 L36 30 L36 40 L28 40 Z", GOLD, width=3))
    svg("Equip_Set", part("M8 14 L26 14 L26 32 L8 32 Z", BLUE) + part("M38 14 L56 14 L56 32 L38 32 Z", PURPLE)
        + part("M23 36 L41 36 L41 54 L23 54 Z", GOLD) + stroke("M26 24 L38 24 M18 32 L26 40 M46 32 L38 40", "#fff1b0", 3))


KIND_SOURCE = os.path.join(HERE, "..", "packages", "TableResources", "Textures", "Equipment", "atlas", "EquipmentAtlas")


def kind_signs():
    """The sign of each equipment kind for its tab and its empty slot: the common grade-1 drawing of the
    equipment icons, which must have been drawn first."""
    for kind in ("Sword", "Gloves", "Shoes", "Armor", "Helmet", "Ring"):
        with open(os.path.join(KIND_SOURCE, f"Icon_Equip_{kind}_01.svg"), encoding="utf-8") as f:
            sprites[f"Kind_{kind}"] = f.read()


def main():
    menu_signs()
    kind_signs()
    equipment_marks()
    write_sheet(OUT, sprites)


if __name__ == "__main__":
    main()
