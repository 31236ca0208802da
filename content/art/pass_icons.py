"""Draws the sprites of the pass screen: a sign for each pass kind's tab, the padlock of a closed reward, the
tick of a received one, the play sign of an ad reward, the glow behind a reward that is ready, and the crown
over the second track. Run it after changing one: python3 content/art/pass_icons.py. It rewrites
content/packages/ContentResources/InGameContent/atlas/UI_Pass/, whose files are the build's sources. Each sign
has a dark outline, a body, a shadow tone and a highlight, as the other screens' signs do.
"""

import os

from sign_kit import INK, page, disc, outlined, write_sheet

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "packages", "ContentResources", "InGameContent", "atlas", "UI_Pass")

sprites = {}


def svg(name, w, h, body):
    sprites[name] = page(w, h, body)


def tab_signs():
    # Attendance: a calendar sheet with a ticked day.
    b = disc("#13345e", "#3d8ef0") + outlined("M17 19 L47 19 L47 47 L17 47 Z", "#f4f6fb", "#d3dae8")
    b += '<path d="M17 19 L47 19 L47 27 L17 27 Z" fill="#e0483a"/>'
    b += '<path d="M23 14 L23 22 M41 14 L41 22" stroke="#0b1430" stroke-width="4" stroke-linecap="round"/>'
    b += '<path d="M24 37 L30 42 L40 31" fill="none" stroke="#1f9d55" stroke-width="4" stroke-linecap="round"/>'
    svg("Pass_Tab_Login", 64, 64, b)
    # Play time: a clock face.
    b = disc("#3a2a10", "#f5b731")
    b += f'<circle cx="32" cy="33" r="15" fill="{INK}"/><circle cx="32" cy="33" r="12.5" fill="#fff6dc"/>'
    b += '<path d="M32 33 L32 24 M32 33 L39 36" stroke="#0b1430" stroke-width="3" stroke-linecap="round"/>'
    b += '<path d="M28 14 L36 14" stroke="#0b1430" stroke-width="5" stroke-linecap="round"/>'
    svg("Pass_Tab_Playtime", 64, 64, b)
    # Level: an arrow climbing over a star.
    b = disc("#16402a", "#3fc46a")
    b += outlined("M32 13 L46 29 L38 29 L38 49 L26 49 L26 29 L18 29 Z", "#eafff0", "#b6e6c4")
    b += '<path d="M32 17 L42 28 L35 28 L35 46 L32 46 Z" fill="#ffffff"/>'
    svg("Pass_Tab_CharLevelUp", 64, 64, b)
    # Stages: a banner on a pole.
    b = disc("#40131a", "#e0483a")
    b += '<path d="M22 13 L22 51" stroke="#0b1430" stroke-width="6" stroke-linecap="round"/>'
    b += '<path d="M22 13 L22 51" stroke="#c8a46a" stroke-width="3" stroke-linecap="round"/>'
    b += outlined("M24 15 L46 20 L38 27 L46 34 L24 36 Z", "#ffd54a", "#e8b430")
    svg("Pass_Tab_BestStageUpdate", 64, 64, b)
    # Hunting: a horned monster's head with a sword behind it.
    b = disc("#2a1f4a", "#a65be8")
    b += '<path d="M14 50 L50 14" stroke="#0b1430" stroke-width="7" stroke-linecap="round"/>'
    b += '<path d="M14 50 L50 14" stroke="#dfe6f0" stroke-width="3.5" stroke-linecap="round"/>'
    b += '<path d="M12 52 L20 44 M16 40 L24 48" stroke="#0b1430" stroke-width="5" stroke-linecap="round"/>'
    b += '<path d="M12 52 L20 44 M16 40 L24 48" stroke="#c8a46a" stroke-width="2.5" stroke-linecap="round"/>'
    b += outlined("M20 22 L25 30 L39 30 L44 22 L44 40 C44 48 20 48 20 40 Z", "#7ad86a", "#4fae44")
    b += '<circle cx="27" cy="37" r="3.2" fill="#0b1430"/><circle cx="37" cy="37" r="3.2" fill="#0b1430"/>'
    b += '<circle cx="28" cy="36" r="1.1" fill="#ffffff"/><circle cx="38" cy="36" r="1.1" fill="#ffffff"/>'
    b += '<path d="M28 43 L30 41 L32 43 L34 41 L36 43" fill="none" stroke="#0b1430" stroke-width="2"/>'
    svg("Pass_Tab_MonsterClear", 64, 64, b)


def marks():
    # A padlock: the second track not bought, or a step not reached.
    lock = f'<path d="M21 29 L21 21 C21 11 43 11 43 21 L43 29" fill="none" stroke="{INK}" stroke-width="10"/>'
    lock += '<path d="M21 29 L21 21 C21 11 43 11 43 21 L43 29" fill="none" stroke="#b9c2d4" stroke-width="5"/>'
    lock += outlined("M14 28 L50 28 L50 54 L14 54 Z", "#f5b731", "#d8921a")
    lock += '<path d="M16 30 L48 30 L48 36 L16 36 Z" fill="#ffd76a"/>'
    lock += f'<circle cx="32" cy="40" r="4" fill="{INK}"/><path d="M32 40 L32 48" stroke="{INK}" stroke-width="4"/>'
    svg("Pass_Lock", 64, 64, lock)
    # A green tick in a disc: received.
    tick = f'<circle cx="32" cy="32" r="26" fill="{INK}"/><circle cx="32" cy="32" r="22" fill="#2fb862"/>'
    tick += '<path d="M19 33 L28 42 L46 23" fill="none" stroke="#0b1430" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>'
    tick += '<path d="M19 33 L28 42 L46 23" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
    svg("Pass_Check", 64, 64, tick)
    # The ad's play sign, and its greyed twin for a reward that cannot be claimed yet.
    for name, fill, rim in (("Pass_Ad", "#7a4a06", "#f5b731"), ("Pass_Ad_Off", "#3a3f4c", "#7d8596")):
        b = disc(fill, rim) + outlined("M26 20 L46 32 L26 44 Z", "#ffffff", "#e8d8b0", 4)
        svg(name, 64, 64, b)
    # A soft gold glow behind a reward that is ready to claim.
    glow = ('<defs><radialGradient id="g" cx="50%" cy="50%" r="50%">'
            '<stop offset="0%" stop-color="#fff3b0" stop-opacity="0.95"/>'
            '<stop offset="55%" stop-color="#ffc93c" stop-opacity="0.55"/>'
            '<stop offset="100%" stop-color="#ff9f1a" stop-opacity="0"/></radialGradient></defs>'
            '<circle cx="48" cy="48" r="47" fill="url(#g)"/>')
    svg("Pass_Glow", 96, 96, glow)
    # A crown over the second track's column.
    crown = outlined("M10 44 L14 18 L24 32 L32 12 L40 32 L50 18 L54 44 Z", "#ffd54a", "#e8b430")
    crown += '<path d="M12 44 L52 44 L52 52 L12 52 Z" fill="#0b1430"/><path d="M14 45 L50 45 L50 50 L14 50 Z" fill="#e8b430"/>'
    crown += '<circle cx="32" cy="38" r="3.5" fill="#e0483a"/>'
    svg("Pass_Crown", 64, 64, crown)


def main():
    tab_signs()
    marks()
    write_sheet(OUT, sprites)


if __name__ == "__main__":
    main()
