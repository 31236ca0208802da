"""Draws the sprites of the ad-buff panel: the infinity sign of an ad-free player's buffs, the clock of a buff's
remaining time and the sparkle that plays around a running buff. Run it after changing one:
python3 content/art/ad_buff_icons.py. It rewrites content/packages/ContentResources/InGameContent/atlas/UI_AdBuff/,
whose files are the build's sources. Each sign has a dark outline, a body, a shadow tone and a highlight.
"""

import os

from sign_kit import INK, page, write_sheet

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "packages", "ContentResources", "InGameContent", "atlas", "UI_AdBuff")

sprites = {}


def svg(name, w, h, body):
    sprites[name] = page(w, h, body)


def infinity():
    loop = "M32 32 C24 20 8 20 8 32 C8 44 24 44 32 32 C40 20 56 20 56 32 C56 44 40 44 32 32 Z"
    body = f'<path d="{loop}" fill="none" stroke="{INK}" stroke-width="13" stroke-linejoin="round"/>'
    body += f'<path d="{loop}" fill="none" stroke="#b8741a" stroke-width="8" stroke-linejoin="round"/>'
    body += f'<path d="{loop}" fill="none" stroke="#ffd45a" stroke-width="5" stroke-linejoin="round"/>'
    body += '<path d="M12 28 C14 24 20 23 24 26" fill="none" stroke="#fff6c8" stroke-width="2.5" stroke-linecap="round"/>'
    svg("AdBuff_Infinity", 64, 64, body)


def clock():
    body = f'<circle cx="32" cy="34" r="26" fill="{INK}"/><circle cx="32" cy="34" r="22" fill="#3d8ef0"/>'
    body += '<circle cx="32" cy="34" r="17" fill="#eef6ff"/>'
    body += f'<rect x="26" y="4" width="12" height="8" rx="3" fill="{INK}"/><rect x="28" y="6" width="8" height="5" rx="2" fill="#f5b731"/>'
    body += f'<path d="M32 34 L32 22 M32 34 L41 39" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
    body += '<path d="M18 28 A15 15 0 0 1 28 19" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'
    svg("AdBuff_Clock", 64, 64, body)


def sparkle():
    star = "M32 4 C34 24 40 30 60 32 C40 34 34 40 32 60 C30 40 24 34 4 32 C24 30 30 24 32 4 Z"
    body = f'<path d="{star}" fill="#ffffff"/>'
    body += '<circle cx="32" cy="32" r="6" fill="#ffffff"/>'
    svg("AdBuff_Sparkle", 64, 64, body)


def main():
    infinity()
    clock()
    sparkle()
    write_sheet(OUT, sprites)


if __name__ == "__main__":
    main()
