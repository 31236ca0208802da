"""Draws the sprites of the draw screen: the gacha type pictures (each kind's gold-grade piece from the
equipment icons, a skill and an ally face, on a round plate), a card's rarity burst and its shine.
Run it after changing one: python3 content/art/gacha_icons.py. It rewrites
content/packages/ContentResources/InGameContent/atlas/UI_Gacha/, whose files are the build's sources.
"""

import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
PACKAGES = os.path.join(HERE, "..", "packages")
OUT = os.path.join(PACKAGES, "ContentResources", "InGameContent", "atlas", "UI_Gacha")
EQUIP = os.path.join(PACKAGES, "TableResources", "Textures", "Equipment", "atlas", "EquipmentAtlas")
SKILL = os.path.join(PACKAGES, "TableResources", "Textures", "Skill", "atlas", "SkillAtlas")
ALLY = os.path.join(PACKAGES, "TableResources", "Textures", "Ally", "atlas", "AllyAtlas")
INK = "#0b1430"

sprites = {}


def inner(path, prefix):
    """The drawing of a 64-pixel icon, its ids made its own so that it can sit inside another picture."""
    text = open(path, encoding="utf-8").read()
    body = re.sub(r"^.*?<svg[^>]*>", "", text, count=1, flags=re.S)
    body = body[: body.rfind("</svg>")]
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    return re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)


def plate(name, icon_path, rim):
    """A type picture: the icon over a round plate with a rim of the page's colour."""
    body = (f'<circle cx="48" cy="50" r="44" fill="#00000055"/>'
            f'<circle cx="48" cy="48" r="44" fill="{INK}"/><circle cx="48" cy="48" r="40" fill="{rim}"/>'
            f'<circle cx="48" cy="48" r="35" fill="#1d2b5c"/>'
            f'<path d="M20 40 A30 30 0 0 1 48 16" fill="none" stroke="#ffffff44" stroke-width="5" stroke-linecap="round"/>'
            f'<g transform="translate(16 16)">{inner(icon_path, name + "_")}</g>')
    sprites[name] = f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">{body}</svg>\n'


def burst():
    """White rays from the middle, drawn additive and tinted by rarity behind a card."""
    rays = []
    for k in range(12):
        a = k * math.pi / 6
        b = a + math.pi / 18
        rays.append(f'M64 64 L{64 + 64 * math.cos(a):.1f} {64 + 64 * math.sin(a):.1f} '
                    f'L{64 + 64 * math.cos(b):.1f} {64 + 64 * math.sin(b):.1f} Z')
    body = ('<defs><radialGradient id="f"><stop offset="0" stop-color="#fff" stop-opacity="1"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
            f'<path d="{" ".join(rays)}" fill="url(#f)"/><circle cx="64" cy="64" r="30" fill="url(#f)"/>')
    sprites["Gacha_Burst"] = f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">{body}</svg>\n'


def sparkle():
    """A four-pointed star that marks the rarest cards."""
    body = ('<path d="M16 0 C18 12 20 14 32 16 C20 18 18 20 16 32 C14 20 12 18 0 16 C12 14 14 12 16 0 Z" fill="#fff"/>')
    sprites["Gacha_Sparkle"] = f'<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">{body}</svg>\n'


def main():
    for kind in ("Sword", "Armor", "Helmet", "Gloves", "Shoes", "Ring"):
        plate(f"Gacha_Type_{kind}", os.path.join(EQUIP, f"Icon_Equip_{kind}_20.svg"), "#f5b731")
    skill = sorted(f for f in os.listdir(SKILL) if f.startswith("Icon_Skill_"))[1]
    plate("Gacha_Type_Skill", os.path.join(SKILL, skill), "#a65be8")
    ally = sorted(f for f in os.listdir(ALLY) if f.startswith("Icon_Ally_"))[0]
    plate("Gacha_Type_Ally", os.path.join(ALLY, ally), "#5cc25a")
    burst()
    sparkle()
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith(".svg"):
            os.remove(os.path.join(OUT, old))
    for name, text in sprites.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
