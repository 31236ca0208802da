"""Draws the signs of the settings and power-saving screens: one for each option (music, sound effects,
damage numbers, low-spec mode, notifications, night notifications), power saving, language and an account
link, and the battery case of the power-saving screen. Run it after changing one:
python3 content/art/settings_icons.py. It rewrites content/packages/ContentResources/GlobalContent/atlas/
UI_Settings/, whose files are the build's sources. Each sign is a light shape on a dark ink outline, so it
reads on the blue panels.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "packages", "ContentResources", "GlobalContent", "atlas", "UI_Settings")
INK = "#0b1430"
LIGHT = "#f2f6ff"
GOLD = "#ffd45a"

sprites = {}


def svg(name, w, h, body, border=None):
    attrs = f'width="{w}" height="{h}" viewBox="0 0 {w} {h}"'
    if border:
        attrs += f' data-border="{border}"'
    sprites[name] = f'<svg xmlns="http://www.w3.org/2000/svg" {attrs}>\n{body}</svg>\n'


def sign(name, shapes):
    """A 64 by 64 sign: every shape drawn first thick in ink, then in its own fill over it."""
    under = "".join(s.replace("FILL", INK).replace("STROKE", INK).replace("WIDTH", "9") for s in shapes)
    over = "".join(s.replace("FILL", LIGHT).replace("STROKE", LIGHT).replace("WIDTH", "4") for s in shapes)
    svg(name, 64, 64, under + over.replace(f'fill="{LIGHT}" data-gold', f'fill="{GOLD}"') + "\n")


def path(d, fill=True):
    if fill:
        return f'<path d="{d}" fill="FILL" stroke="STROKE" stroke-width="WIDTH" stroke-linejoin="round"/>'
    return f'<path d="{d}" fill="none" stroke="STROKE" stroke-width="WIDTH" stroke-linecap="round" stroke-linejoin="round"/>'


def main():
    sign("Setting_Music", [path("M24 14 L50 8 L50 40"), path("M24 14 L24 46"),
                           '<circle cx="18" cy="46" r="7" fill="FILL" stroke="STROKE" stroke-width="WIDTH"/>',
                           '<circle cx="44" cy="40" r="7" fill="FILL" stroke="STROKE" stroke-width="WIDTH"/>'])
    sign("Setting_Sound", [path("M10 26 L20 26 L32 14 L32 50 L20 38 L10 38 Z"),
                           path("M40 22 Q46 32 40 42", False), path("M46 16 Q56 32 46 48", False)])
    sign("Setting_Damage", [path("M32 6 L38 22 L56 20 L44 32 L56 44 L38 42 L32 58 L26 42 L8 44 L20 32 L8 20 L26 22 Z")])
    sign("Setting_LowSpec", [path("M8 46 A24 24 0 0 1 56 46", False), path("M32 46 L20 28", False),
                             '<circle cx="32" cy="46" r="5" fill="FILL" stroke="STROKE" stroke-width="WIDTH"/>'])
    sign("Setting_Bell", [path("M16 44 L16 30 A16 16 0 0 1 48 30 L48 44 L52 48 L12 48 Z"),
                          path("M26 52 A6 6 0 0 0 38 52", False)])
    sign("Setting_Moon", [path("M40 8 A24 24 0 1 0 56 42 A18 18 0 1 1 40 8 Z")])
    sign("Setting_Leaf", [path("M12 52 Q10 14 52 10 Q54 50 12 52 Z"), path("M14 50 L40 24", False)])
    sign("Setting_Globe", ['<circle cx="32" cy="32" r="22" fill="none" stroke="STROKE" stroke-width="WIDTH"/>',
                           path("M10 32 L54 32", False), path("M32 10 Q18 32 32 54 Q46 32 32 10", False)])
    sign("Setting_Link", [path("M28 36 L20 44 A8 8 0 0 1 10 34 L18 26 A8 8 0 0 1 28 26", False),
                          path("M36 28 L44 20 A8 8 0 0 1 54 30 L46 38 A8 8 0 0 1 36 38", False),
                          path("M26 38 L38 26", False)])
    # The battery case: an outline with a cap, stretched sideways over the gauge.
    b = f'<rect x="3" y="3" width="108" height="42" rx="8" fill="#101a33" stroke="{LIGHT}" stroke-width="4"/>'
    b += f'<rect x="112" y="15" width="7" height="18" rx="2" fill="{LIGHT}"/>\n'
    svg("PowerSaving_Battery", 122, 48, b, border="16 12 24 12")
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
