"""Draws the tutorial guide's marker: a gold gauntlet's pointing finger with a thick dark outline and a white
rim, and the bright frame that circles the control it points at. Both stay plain to see over dark windows,
bright buttons and the battlefield alike. Run it after changing one: python3 content/art/guide_marker.py.
It rewrites content/packages/FX_Resources/atlas/UI_Guide/, whose files are the build's sources.
"""

import os

from sign_kit import INK, page, write_sheet

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "packages", "FX_Resources", "atlas", "UI_Guide")
RIM = "#ffffff"
GOLD = "#ffd45a"
GOLD_LIGHT = "#fff0a8"
GOLD_SHADE = "#d9a22a"
FLAME = "#ff7a2e"

sprites = {}


def svg(name, w, h, body, border=None):
    text = page(w, h, body)
    if border:
        text = text.replace("<svg ", f'<svg data-border="{border}" ', 1)
    sprites[name] = text


def hand():
    """A gauntlet pointing to the right, its fingertip at the middle of the picture's right edge, so that it
    stands beside the control it points at and stays inside a list row."""
    shape = ("M6 6 L40 20 L31 29 L58 56 Q62 62 56 66 L50 72 Q44 76 38 70 L12 44 L3 53 Z")
    cuff = "M50 72 L68 90 Q72 94 78 88 L88 78 Q94 72 90 68 L72 50 Z"
    return ('<g transform="rotate(135 48 48) translate(48 48) scale(0.75) translate(-48 -48)">'
            f'<path d="{shape}" fill="none" stroke="{RIM}" stroke-width="14" stroke-linejoin="round"/>'
            f'<path d="{cuff}" fill="none" stroke="{RIM}" stroke-width="14" stroke-linejoin="round"/>'
            f'<path d="{shape}" fill="{GOLD}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="{cuff}" fill="{FLAME}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M12 12 L30 20 L22 26 L46 50" fill="none" stroke="{GOLD_LIGHT}" stroke-width="4" '
            f'stroke-linecap="round"/>'
            f'<path d="M40 64 L54 60" fill="none" stroke="{GOLD_SHADE}" stroke-width="4" stroke-linecap="round"/>'
            '</g>')


def frame():
    """A thick gold rounded frame between two dark lines, with a white glow outside. It is sliced around the
    control, so that it circles the whole control and leaves its label and icon in plain sight."""
    box = 'x="8" y="8" width="48" height="48" rx="14"'
    return (f'<rect {box} fill="none" stroke="{RIM}" stroke-width="14" stroke-opacity="0.85"/>'
            f'<rect {box} fill="none" stroke="{INK}" stroke-width="10"/>'
            f'<rect {box} fill="none" stroke="{GOLD}" stroke-width="6"/>'
            f'<rect x="14" y="14" width="36" height="36" rx="9" fill="none" stroke="{GOLD_LIGHT}" stroke-width="2" '
            f'stroke-opacity="0.8"/>')


def main():
    svg("Guide_Hand", 96, 96, hand())
    svg("Guide_Frame", 64, 64, frame(), border="24 24 24 24")
    write_sheet(OUT, sprites)
    print(f"{len(sprites)} sprites")


if __name__ == "__main__":
    main()
