"""Draws the sprites of the dungeon select screen and the offline reward window: a sign for each dungeon's tab,
a scene behind each dungeon's page, the ad's play sign and the hourglass of the time away. Run it after
changing one: python3 content/art/dungeon_icons.py. It rewrites
content/packages/ContentResources/InGameContent/atlas/UI_Dungeon/, whose files are the build's sources. Each
sign has a dark outline, a body, a shadow tone and a highlight; the scenes are flat layers, darkest at the
back, with a vignette at their foot so that the page's texts stay readable over them.
"""

import os

from sign_kit import INK, page, disc, outlined, write_sheet

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "packages", "ContentResources", "InGameContent", "atlas", "UI_Dungeon")

sprites = {}


def svg(name, w, h, body):
    sprites[name] = page(w, h, body)


def tab_signs():
    # Phantom: a pale helm with glowing eyes.
    helm = "M32 13 C44 13 49 22 49 32 L49 47 L15 47 L15 32 C15 22 20 13 32 13 Z"
    b = disc("#2a1f4a", "#a65be8") + outlined(helm, "#d8def0", "#9aa3c8")
    b += '<path d="M32 15 C42 15 47 22 47 31 L17 31 C17 22 22 15 32 15 Z" fill="#eef2ff"/>'
    b += '<rect x="19" y="30" width="26" height="6" rx="2" fill="#0b1430"/>'
    b += '<circle cx="26" cy="33" r="2.4" fill="#7dffea"/><circle cx="38" cy="33" r="2.4" fill="#7dffea"/>'
    b += '<path d="M32 36 L32 46" stroke="#0b1430" stroke-width="2.5"/>'
    svg("Dungeon_Tab_Phantom", 64, 64, b)
    # Savage: two crossed axes.
    b = disc("#4a1c10", "#e2703a")
    for flip in ("", ' transform="translate(64 0) scale(-1 1)"'):
        b += f'<g{flip}><path d="M18 48 L42 18" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
        b += '<path d="M18 48 L42 18" stroke="#a0703a" stroke-width="4" stroke-linecap="round"/>'
        b += outlined("M38 12 C48 12 52 20 50 28 L40 22 Z", "#dfe6f0", "#aab4c4", 4) + '</g>'
    svg("Dungeon_Tab_Savage", 64, 64, b)
    # Bounty: a wanted poster with a red seal.
    sheet = "M18 12 L46 12 L48 52 L16 52 Z"
    b = disc("#3a2a10", "#f5b731") + outlined(sheet, "#f0dca8", "#d2b878")
    b += '<path d="M18 14 L46 14 L47 30 L17 30 Z" fill="#fbeac0"/>'
    b += '<circle cx="32" cy="28" r="7" fill="#7a5a2a"/><path d="M22 42 L42 42 M24 47 L40 47" stroke="#7a5a2a" stroke-width="2.5"/>'
    b += '<circle cx="43" cy="47" r="5" fill="#c81e2a" stroke="#0b1430" stroke-width="2"/>'
    svg("Dungeon_Tab_Bounty", 64, 64, b)
    # Well: a stone well with a blue glow.
    b = disc("#0f2a4a", "#3d8ef0")
    b += outlined("M16 34 L48 34 L46 50 L18 50 Z", "#9aa3ad", "#747c88")
    b += '<path d="M18 36 L46 36 L45 41 L19 41 Z" fill="#c4ccd6"/>'
    b += '<ellipse cx="32" cy="34" rx="16" ry="4" fill="#7df0ff" stroke="#0b1430" stroke-width="2.5"/>'
    b += '<path d="M20 34 L20 16 L44 16 L44 34" fill="none" stroke="#0b1430" stroke-width="5"/>'
    b += '<path d="M20 34 L20 16 L44 16 L44 34" fill="none" stroke="#a0703a" stroke-width="2.5"/>'
    b += '<path d="M14 18 L32 10 L50 18 Z" fill="#c83a2a" stroke="#0b1430" stroke-width="2.5" stroke-linejoin="round"/>'
    svg("Dungeon_Tab_Well", 64, 64, b)


def hills(y, colour, seed, peaks=7, height=40, sharp=False, w=480):
    step = w / peaks
    d = f"M0 270 L0 {y}"
    for i in range(peaks):
        x0 = i * step
        top = y - height * (0.55 + 0.45 * (((i + 1) * seed * 7919) % 100) / 100)
        if sharp:
            d += f" L{x0 + step / 2:.0f} {top:.0f} L{x0 + step:.0f} {y}"
        else:
            d += f" Q{x0 + step / 2:.0f} {top:.0f} {x0 + step:.0f} {y}"
    return f'<path d="{d} L{w} 270 Z" fill="{colour}"/>'


def scene(name, sky_top, sky_low, layers, props):
    b = (f'<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{sky_top}"/>'
         f'<stop offset="1" stop-color="{sky_low}"/></linearGradient>'
         '<linearGradient id="v" x1="0" y1="0" x2="0" y2="1"><stop offset="0.45" stop-color="#0b1430" stop-opacity="0"/>'
         '<stop offset="1" stop-color="#0b1430" stop-opacity="0.85"/></linearGradient></defs>'
         '<rect width="480" height="270" fill="url(#s)"/>')
    b += props + "".join(layers)
    b += '<rect width="480" height="270" fill="url(#v)"/>'
    svg(name, 480, 270, b)


def scenes():
    moon = '<circle cx="380" cy="64" r="30" fill="#e8ecff"/><circle cx="392" cy="58" r="26" fill="#3a2f66"/>'
    crypt = ('<path d="M150 190 L150 120 L240 78 L330 120 L330 190 Z" fill="#241c40" stroke="#0b1430" stroke-width="4"/>'
             '<path d="M214 190 L214 140 Q240 116 266 140 L266 190 Z" fill="#7dffea" opacity="0.55"/>'
             '<path d="M226 190 L226 150 Q240 136 254 150 L254 190 Z" fill="#d8fff8"/>'
             '<path d="M168 128 L168 190 M312 128 L312 190" stroke="#3a2f66" stroke-width="10"/>')
    scene("Dungeon_BG_Phantom", "#140f2a", "#3a2f66",
          [hills(200, "#1c1636", 3, 6, 30), hills(230, "#120e24", 5, 9, 24)], moon + crypt)
    sun = '<circle cx="120" cy="150" r="54" fill="#ffb35a" opacity="0.9"/>'
    spikes = "".join(f'<path d="M{x} 232 L{x + 8} 196 L{x + 16} 232 Z" fill="#2a1208"/>' for x in range(20, 470, 46))
    scene("Dungeon_BG_Savage", "#7a2a14", "#e2703a",
          [hills(190, "#8a3a1a", 2, 5, 60, True), hills(224, "#4a1c10", 7, 8, 40, True), spikes], sun)
    town = "".join(f'<rect x="{x}" y="{150 - h}" width="40" height="{60 + h}" fill="#5a3e22" stroke="#0b1430" stroke-width="3"/>'
                   f'<path d="M{x - 4} {150 - h} L{x + 20} {128 - h} L{x + 44} {150 - h} Z" fill="#8a2a1a" stroke="#0b1430" stroke-width="3"/>'
                   f'<rect x="{x + 14}" y="{168 - h}" width="12" height="14" fill="#ffd45a"/>'
                   for x, h in ((40, 10), (110, 30), (300, 20), (380, 0)))
    poster = ('<rect x="200" y="96" width="80" height="104" fill="#f0dca8" stroke="#0b1430" stroke-width="4" transform="rotate(-4 240 148)"/>'
              '<circle cx="240" cy="140" r="18" fill="#7a5a2a" transform="rotate(-4 240 148)"/>'
              '<circle cx="268" cy="186" r="9" fill="#c81e2a" stroke="#0b1430" stroke-width="2"/>')
    scene("Dungeon_BG_Bounty", "#2a4a7a", "#c88a4a", [town, hills(224, "#3a2a18", 4, 6, 18)], poster)
    glow = '<ellipse cx="240" cy="176" rx="120" ry="60" fill="#7df0ff" opacity="0.25"/>'
    well = ('<path d="M170 170 L310 170 L300 226 L180 226 Z" fill="#747c88" stroke="#0b1430" stroke-width="4"/>'
            '<path d="M174 176 L306 176 L302 192 L178 192 Z" fill="#9aa3ad"/>'
            '<ellipse cx="240" cy="170" rx="70" ry="14" fill="#7df0ff" stroke="#0b1430" stroke-width="4"/>'
            '<path d="M186 170 L186 100 L294 100 L294 170" fill="none" stroke="#0b1430" stroke-width="9"/>'
            '<path d="M186 170 L186 100 L294 100 L294 170" fill="none" stroke="#a0703a" stroke-width="5"/>'
            '<path d="M168 104 L240 70 L312 104 Z" fill="#c83a2a" stroke="#0b1430" stroke-width="4" stroke-linejoin="round"/>')
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="2" fill="#d8f4ff"/>' for x, y in ((40, 40), (90, 80), (150, 30), (330, 50), (420, 90), (460, 30)))
    scene("Dungeon_BG_Well", "#061428", "#12406a", [hills(214, "#0a2440", 6, 7, 30), well], stars + glow)


def offline_signs():
    play = disc("#7a4a06", "#f5b731")
    play += outlined("M26 20 L46 32 L26 44 Z", "#ffffff", "#e8d8b0", 4)
    svg("OffLine_Ad", 64, 64, play)
    glass = disc("#1d3a78", "#3d8ef0")
    glass += '<path d="M22 14 L42 14 M22 50 L42 50" stroke="#0b1430" stroke-width="6" stroke-linecap="round"/>'
    glass += '<path d="M22 14 L42 14 M22 50 L42 50" stroke="#a0703a" stroke-width="3" stroke-linecap="round"/>'
    glass += outlined("M24 16 L40 16 C40 26 34 28 34 32 C34 36 40 38 40 48 L24 48 C24 38 30 36 30 32 C30 28 24 26 24 16 Z",
                      "#dff4ff", "#a8c8e0", 3)
    glass += '<path d="M27 46 L37 46 L32 40 Z M29 22 L35 22 L32 27 Z" fill="#f5b731"/>'
    svg("OffLine_Hourglass", 64, 64, glass)


def main():
    tab_signs()
    scenes()
    offline_signs()
    write_sheet(OUT, sprites)


if __name__ == "__main__":
    main()
