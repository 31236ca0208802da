"""Draws the pictures of the mailbox: the two box tabs (a letter and a gift), the letter and the gift that
stand at the head of a mail row, the small clock beside an expiry, and the empty mailbox shown when a box
holds nothing. Run it after changing one: python3 content/art/mail_icons.py. It rewrites
content/packages/ContentResources/InGameContent/atlas/UI_Mail/, whose files are the build's sources.
Flat shapes with a dark outline, a highlight and a shadow tone, as the rest of the game's pictures.
"""

import os

from sign_kit import INK, page, write_sheet

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "packages", "ContentResources", "InGameContent", "atlas", "UI_Mail")
PAPER = "#fbf1d8"
PAPER_SHADE = "#e2cf9f"
SEAL = "#d8413b"
SEAL_LIGHT = "#f27a5e"
GOLD = "#ffd45a"
GOLD_SHADE = "#d9a22a"
BOX = "#8a54d6"
BOX_SHADE = "#6a3cb0"
BOX_LIGHT = "#b286f0"
STEEL = "#4f79c9"
STEEL_SHADE = "#35589c"
STEEL_LIGHT = "#7fa4ea"

sprites = {}


def svg(name, w, h, body):
    sprites[name] = page(w, h, body)


def scaled(size, body):
    """A picture drawn on a 64 grid, scaled to `size` pixels."""
    k = size / 64
    return f'<g transform="scale({k:.4f})">{body}</g>\n'


def letter():
    return (f'<rect x="6" y="14" width="52" height="38" rx="5" fill="{PAPER}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M8 50 L26 34 M56 50 L38 34" stroke="{PAPER_SHADE}" stroke-width="3" fill="none"/>'
            f'<path d="M8 16 L32 36 L56 16" fill="{PAPER_SHADE}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M10 17 L32 34 L54 17" fill="none" stroke="#fffaf0" stroke-width="2"/>'
            f'<circle cx="32" cy="36" r="8" fill="{SEAL}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="30" cy="34" r="3" fill="{SEAL_LIGHT}"/>')


def gift():
    return (f'<rect x="9" y="26" width="46" height="30" rx="3" fill="{BOX}" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="12" y="44" width="40" height="9" fill="{BOX_SHADE}"/>'
            f'<rect x="6" y="18" width="52" height="12" rx="3" fill="{BOX_LIGHT}" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="27" y="18" width="10" height="38" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="33" y="31" width="3" height="22" fill="{GOLD_SHADE}"/>'
            f'<path d="M32 18 C22 4 10 10 18 18 Z M32 18 C42 4 54 10 46 18 Z" fill="{GOLD}" stroke="{INK}" '
            f'stroke-width="3" stroke-linejoin="round"/>')


def clock():
    return (f'<circle cx="32" cy="32" r="24" fill="{PAPER}" stroke="{INK}" stroke-width="6"/>'
            f'<path d="M32 16 L32 32 L44 38" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')


def mailbox():
    """An open, empty mailbox on its post, its flag down."""
    return (f'<rect x="58" y="78" width="12" height="44" fill="{STEEL_SHADE}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M22 40 A20 20 0 0 1 62 40 L106 40 L106 84 L22 84 Z" fill="{STEEL}" stroke="{INK}" '
            f'stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M28 42 A14 14 0 0 1 56 42 L56 78 L28 78 Z" fill="#1a2748"/>'
            f'<path d="M66 46 L100 46" stroke="{STEEL_LIGHT}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M66 76 L100 76" stroke="{STEEL_SHADE}" stroke-width="4" stroke-linecap="round"/>'
            f'<rect x="84" y="56" width="26" height="8" rx="2" fill="{SEAL}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="44" y="120" width="40" height="6" rx="3" fill="#00000040"/>')


def main():
    svg("Mail_Tab_Normal", 44, 44, scaled(44, letter()))
    svg("Mail_Tab_Shop", 44, 44, scaled(44, gift()))
    svg("Mail_Row_Normal", 64, 64, letter())
    svg("Mail_Row_Shop", 64, 64, gift())
    svg("Mail_Clock", 24, 24, scaled(24, clock()))
    svg("Mail_Empty", 128, 128, mailbox())
    write_sheet(OUT, sprites)
    print(f"{len(sprites)} sprites")


if __name__ == "__main__":
    main()
