"""Draws the sprites of the global content that the UI theme lacks: the five element signs, the busy
ring, the notice band and the reward frame. Run it after changing one: python3 content/art/global_icons.py. It rewrites
content/packages/ContentResources/GlobalContent/atlas/UI_Global/, whose files are the build's sources.
Each sign has a dark outline, a body, a shadow tone and a highlight, like the theme's icons.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "packages", "ContentResources", "GlobalContent", "atlas", "UI_Global")
INK = "#0b1430"

sprites = {}


def svg(name, w, h, body, border=None):
    attrs = f'width="{w}" height="{h}" viewBox="0 0 {w} {h}"'
    if border:
        attrs += f' data-border="{border}"'
    sprites[name] = f'<svg xmlns="http://www.w3.org/2000/svg" {attrs}>\n{body}</svg>\n'


def sign(name, shape, outline, shadow, body, light, shine):
    """A 64 by 64 element sign: the shape outlined, its lower part in the shadow tone, and a shine."""
    b = f'<path d="{shape}" fill="{outline}" stroke="{outline}" stroke-width="7" stroke-linejoin="round"/>'
    b += f'<path d="{shape}" fill="{shadow}"/>'
    b += f'<g transform="translate(0 -3)"><path d="{shape}" fill="{body}" transform="scale(1 0.96) translate(0 1.5)"/></g>'
    b += f'<path d="{shine}" fill="none" stroke="{light}" stroke-width="4" stroke-linecap="round"/>\n'
    svg(name, 64, 64, b)


def elements():
    sign("Element_Fire", "M32 6 C40 18 52 24 50 40 C49 52 40 58 32 58 C22 58 13 51 14 39 C15 30 21 26 24 18 C28 24 30 28 31 32 C34 24 34 14 32 6 Z",
         "#4a0a06", "#c4341a", "#f5702c", "#ffd27a", "M22 40 C21 46 25 51 30 52")
    sign("Element_Water", "M32 6 C40 20 50 30 50 40 C50 51 42 58 32 58 C22 58 14 51 14 40 C14 30 24 20 32 6 Z",
         "#0a2352", "#2462c4", "#3d8ef0", "#b8e2ff", "M22 38 C21 45 24 50 29 52")
    sign("Element_Grass", "M10 54 C10 30 24 10 54 8 C56 34 42 54 16 54 Z",
         "#0f3312", "#35913a", "#5cc25a", "#c8f5a8", "M16 48 C24 36 34 26 46 16")
    star = "M32 4 L38 22 L56 16 L46 32 L56 48 L38 42 L32 60 L26 42 L8 48 L18 32 L8 16 L26 22 Z"
    sign("Element_Light", star, "#4a2a06", "#d59a16", "#ffd84a", "#fff8c8", "M26 22 L32 8")
    sign("Element_Darkness", "M40 6 C26 8 14 19 14 33 C14 48 26 58 40 58 C46 58 51 56 54 53 C40 52 30 43 30 31 C30 20 37 11 48 8 C45 7 43 6 40 6 Z",
         "#16082c", "#4a1f86", "#7a44c8", "#d2b4ff", "M20 28 C19 36 22 44 28 49")


def busy_ring():
    """A gold ring broken into a long arc and a short one, which reads as turning when spun."""
    b = '<circle cx="48" cy="48" r="34" fill="none" stroke="#0b1430" stroke-opacity="0.55" stroke-width="14"/>'
    b += '<path d="M48 14 A34 34 0 1 1 14 48" fill="none" stroke="#4a2a06" stroke-width="14" stroke-linecap="round"/>'
    b += '<path d="M48 14 A34 34 0 1 1 14 48" fill="none" stroke="#f4b02c" stroke-width="8" stroke-linecap="round"/>'
    b += '<path d="M48 14 A34 34 0 0 1 78 30" fill="none" stroke="#ffe07a" stroke-width="4" stroke-linecap="round"/>'
    b += '<circle cx="22" cy="26" r="6" fill="#4a2a06"/><circle cx="22" cy="26" r="3.5" fill="#ffe07a"/>\n'
    svg("Busy_Ring", 96, 96, b)


def notice_band():
    """A deep blue band with gold rims above and below, for one notice line; it stretches sideways."""
    b = '<defs><linearGradient id="fade" x1="0" x2="1" y1="0" y2="0">'
    b += '<stop offset="0" stop-color="#0b1430" stop-opacity="0"/><stop offset="0.3" stop-color="#0b1430" stop-opacity="0.88"/>'
    b += '<stop offset="0.7" stop-color="#0b1430" stop-opacity="0.88"/><stop offset="1" stop-color="#0b1430" stop-opacity="0"/>'
    b += '</linearGradient><linearGradient id="rim" x1="0" x2="1" y1="0" y2="0">'
    b += '<stop offset="0" stop-color="#e9b949" stop-opacity="0"/><stop offset="0.3" stop-color="#e9b949"/>'
    b += '<stop offset="0.7" stop-color="#e9b949"/><stop offset="1" stop-color="#e9b949" stop-opacity="0"/></linearGradient></defs>'
    b += '<rect x="0" y="4" width="160" height="48" fill="url(#fade)"/>'
    b += '<rect x="0" y="2" width="160" height="3" fill="url(#rim)"/><rect x="0" y="51" width="160" height="3" fill="url(#rim)"/>\n'
    svg("Notice_Band", 160, 56, b, border="64 12 64 12")


def reward_frame():
    """A reward's slot in light greys, meant to be tinted: the rim takes the tint (a rarity's colour), the
    well inside a deep shade of it, and the ink outline stays dark whatever the tint."""
    b = '<defs><linearGradient id="well" x1="0" x2="0" y1="0" y2="1">'
    b += '<stop offset="0" stop-color="#5a5a5a"/><stop offset="1" stop-color="#303030"/></linearGradient></defs>'
    b += '<rect x="0" y="0" width="80" height="80" rx="14" fill="#0b1430"/>'
    b += '<rect x="3" y="3" width="74" height="74" rx="11" fill="#c8c8c8"/>'
    b += '<rect x="3" y="3" width="74" height="71" rx="11" fill="#ffffff"/>'
    b += '<rect x="7" y="7" width="66" height="66" rx="8" fill="#0b1430"/>'
    b += '<rect x="8" y="8" width="64" height="64" rx="7" fill="url(#well)"/>'
    b += '<path d="M14 10 H66" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2" stroke-linecap="round"/>\n'
    svg("Reward_Frame", 80, 80, b, border="24 24 24 24")


def main():
    elements()
    busy_ring()
    notice_band()
    reward_frame()
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith(".svg") and old[:-4] not in sprites:
            os.remove(os.path.join(OUT, old))
    for name, text in sprites.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    print(f"{len(sprites)} sprites")


if __name__ == "__main__":
    main()
