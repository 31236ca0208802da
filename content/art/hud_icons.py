"""Draws the sprites of the battle HUD: the boss mark (dim before the kills are complete, lit after), the
automatic boss challenge sign, the chapter map, the slot faces (a slot to buy, a locked slot, the ready
glow), the spinning auto ring, the drop row's band and the banners' ribbon. Run it after changing one:
python3 content/art/hud_icons.py. It rewrites content/packages/ContentResources/InGameContent/atlas/UI_Hud/,
whose files are the build's sources. Each sign has a dark outline, a body, a shadow tone and a highlight.
"""

import os

from sign_kit import INK, disc, write_sheet

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "packages", "ContentResources", "InGameContent", "atlas", "UI_Hud")

sprites = {}


def svg(name, w, h, body, border=None):
    attrs = f'width="{w}" height="{h}" viewBox="0 0 {w} {h}"'
    if border:
        attrs += f' data-border="{border}"'
    sprites[name] = f'<svg xmlns="http://www.w3.org/2000/svg" {attrs}>\n{body}</svg>\n'


def skull(body, shadow, eyes):
    head = "M32 14 C44 14 50 22 50 31 C50 37 47 40 44 42 L44 50 L20 50 L20 42 C17 40 14 37 14 31 C14 22 20 14 32 14 Z"
    b = f'<path d="{head}" fill="{INK}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
    b += f'<path d="{head}" fill="{shadow}"/><path d="M32 16 C43 16 48 23 48 30 C48 35 40 36 32 36 C24 36 16 35 16 30 C16 23 21 16 32 16 Z" fill="{body}"/>'
    b += f'<circle cx="25" cy="32" r="5" fill="{eyes}"/><circle cx="39" cy="32" r="5" fill="{eyes}"/>'
    b += f'<path d="M29 44 L32 39 L35 44 Z" fill="{eyes}"/>'
    b += '<path d="M24 50 L24 46 M32 50 L32 46 M40 50 L40 46" stroke="#0b1430" stroke-width="2.5"/>'
    return b


def boss_marks():
    svg("Hud_Boss_Ready", 64, 64, disc("#7a1420", "#f5b731") + skull("#fff4d8", "#d8c8a8", "#c81e2a"))
    svg("Hud_Boss_Waiting", 64, 64, disc("#2a3650", "#58688a") + skull("#9aa3ad", "#747c88", "#2a3650"))


def auto_boss():
    arrows = ('<path d="M18 32 A14 14 0 0 1 44 24" fill="none" stroke="#0b1430" stroke-width="9" stroke-linecap="round"/>'
              '<path d="M46 32 A14 14 0 0 1 20 40" fill="none" stroke="#0b1430" stroke-width="9" stroke-linecap="round"/>'
              '<path d="M18 32 A14 14 0 0 1 44 24" fill="none" stroke="#ffd45a" stroke-width="5" stroke-linecap="round"/>'
              '<path d="M46 32 A14 14 0 0 1 20 40" fill="none" stroke="#ffd45a" stroke-width="5" stroke-linecap="round"/>'
              '<path d="M40 14 L50 24 L38 28 Z" fill="#ffd45a" stroke="#0b1430" stroke-width="2"/>'
              '<path d="M24 50 L14 40 L26 36 Z" fill="#ffd45a" stroke="#0b1430" stroke-width="2"/>')
    svg("Hud_AutoBoss", 64, 64, disc("#1d3a78", "#3d8ef0") + arrows)


def chapter_map():
    sheet = "M12 16 L24 12 L40 18 L52 14 L52 48 L40 52 L24 46 L12 50 Z"
    b = f'<path d="{sheet}" fill="{INK}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
    b += f'<path d="{sheet}" fill="#e8d29a"/><path d="M24 12 L24 46 L40 52 L40 18 Z" fill="#cdb47a"/>'
    b += '<path d="M16 40 C22 34 28 40 34 30 C38 24 44 28 48 22" fill="none" stroke="#c81e2a" stroke-width="2.5" stroke-dasharray="4 3"/>'
    b += '<path d="M44 19 L50 25 M50 19 L44 25" stroke="#c81e2a" stroke-width="3" stroke-linecap="round"/>'
    svg("Hud_ChapterMap", 64, 64, b)


def slot_faces():
    plus = ('<rect x="6" y="6" width="84" height="84" rx="14" fill="#0b143099" stroke="#f5b731" stroke-width="4" stroke-dasharray="10 6"/>'
            '<path d="M48 30 L48 66 M30 48 L66 48" stroke="#0b1430" stroke-width="14" stroke-linecap="round"/>'
            '<path d="M48 30 L48 66 M30 48 L66 48" stroke="#ffd45a" stroke-width="8" stroke-linecap="round"/>')
    svg("Slot_Add", 96, 96, plus)
    lock = ('<rect x="6" y="6" width="84" height="84" rx="14" fill="#0b1430cc" stroke="#3a4a6a" stroke-width="4"/>'
            '<path d="M36 44 L36 36 A12 12 0 0 1 60 36 L60 44" fill="none" stroke="#0b1430" stroke-width="11"/>'
            '<path d="M36 44 L36 36 A12 12 0 0 1 60 36 L60 44" fill="none" stroke="#9aa3ad" stroke-width="6"/>'
            '<rect x="28" y="42" width="40" height="30" rx="6" fill="#0b1430"/><rect x="31" y="45" width="34" height="24" rx="4" fill="#9aa3ad"/>'
            '<rect x="31" y="57" width="34" height="12" rx="4" fill="#747c88"/><circle cx="48" cy="55" r="4" fill="#0b1430"/>')
    svg("Slot_Lock", 96, 96, lock)
    ready = ('<rect x="4" y="4" width="88" height="88" rx="16" fill="none" stroke="#ffd45a" stroke-width="6"/>'
             '<rect x="10" y="10" width="76" height="76" rx="12" fill="none" stroke="#fff6c8" stroke-width="2"/>')
    svg("Slot_Ready", 96, 96, ready)
    ring = ('<circle cx="32" cy="32" r="26" fill="none" stroke="#0b1430" stroke-width="9"/>'
            '<path d="M32 6 A26 26 0 0 1 58 32" fill="none" stroke="#ffd45a" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M32 58 A26 26 0 0 1 6 32" fill="none" stroke="#ffd45a" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M58 32 A26 26 0 0 1 32 58" fill="none" stroke="#3d8ef0" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M6 32 A26 26 0 0 1 32 6" fill="none" stroke="#3d8ef0" stroke-width="3" stroke-linecap="round"/>')
    svg("Auto_Ring", 64, 64, ring)


def bands():
    # The drop row: a soft band that the kind's colour tints, lighter at the top, fading to the right.
    band = ('<defs><linearGradient id="f" x1="0" x2="1"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.7" stop-color="#ffffff" stop-opacity="0.85"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>'
            '</linearGradient></defs><rect x="0" y="2" width="160" height="44" rx="22" fill="url(#f)"/>'
            '<rect x="4" y="6" width="150" height="12" rx="6" fill="#ffffff" opacity="0.35"/>')
    svg("Drop_Band", 160, 48, band, "24 0 48 0")
    ribbon = ('<path d="M0 12 L40 12 L40 84 L0 84 L14 48 Z" fill="#7a4a06"/>'
              '<path d="M200 12 L160 12 L160 84 L200 84 L186 48 Z" fill="#7a4a06"/>'
              '<rect x="20" y="4" width="160" height="80" rx="10" fill="#0b1430"/>'
              '<rect x="24" y="8" width="152" height="72" rx="8" fill="#c83a2a"/>'
              '<rect x="24" y="8" width="152" height="24" rx="8" fill="#e25a40"/>'
              '<rect x="24" y="12" width="152" height="4" fill="#f5b731"/><rect x="24" y="72" width="152" height="4" fill="#f5b731"/>')
    svg("Banner_Ribbon", 200, 88, ribbon, "60 16 60 16")
    gold = ribbon.replace("#c83a2a", "#c88a16").replace("#e25a40", "#f5b731").replace("#f5b731\"/><rect x=\"24\" y=\"72\"", "#fff1b0\"/><rect x=\"24\" y=\"72\"")
    svg("Banner_Ribbon_Gold", 200, 88, gold, "60 16 60 16")
    blue = ribbon.replace("#c83a2a", "#2462c4").replace("#e25a40", "#3d8ef0")
    svg("Banner_Ribbon_Blue", 200, 88, blue, "60 16 60 16")


def main():
    boss_marks()
    auto_boss()
    chapter_map()
    slot_faces()
    bands()
    write_sheet(OUT, sprites)


if __name__ == "__main__":
    main()
