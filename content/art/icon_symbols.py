"""The symbols the icons are made of, each drawn once on a 64 by 64 page in a look of the caller's choice:
weapons, hearts, elements, marks of time and fortune. Skills, stats, buffs and shop goods combine them.
"""

from icon_kit import (BLUE, ELEMENT, GHOST, GOLD, GREEN, INK, LEATHER, ORANGE, PINK, RED, SKIN, STEEL, TEAL, VIOLET,
                      WHITE, WOOD, circle, corner_badge, flat, line, shape, star_path)


def sword(p, blade=STEEL, hilt=GOLD, grip=LEATHER):
    shape(p, "M44 8 L56 8 L56 20 L30 46 L18 34 Z", blade, shine="M47 12 L24 35")
    shape(p, "M12 34 L18 28 L36 46 L30 52 Z", hilt)
    shape(p, "M16 44 L20 48 L11 57 L7 53 Z", grip)
    circle(p, 8.5, 55.5, 4.5, hilt, shine=False)


def heart(p, lk=RED, cx=32, cy=34, s=1.0):
    d = (f"M{cx} {cy + 20 * s} C{cx - 8 * s} {cy + 13 * s} {cx - 24 * s} {cy + 2 * s} {cx - 24 * s} {cy - 9 * s} "
         f"C{cx - 24 * s} {cy - 19 * s} {cx - 10 * s} {cy - 23 * s} {cx} {cy - 12 * s} "
         f"C{cx + 10 * s} {cy - 23 * s} {cx + 24 * s} {cy - 19 * s} {cx + 24 * s} {cy - 9 * s} "
         f"C{cx + 24 * s} {cy + 2 * s} {cx + 8 * s} {cy + 13 * s} {cx} {cy + 20 * s} Z")
    shape(p, d, lk, shine=f"M{cx - 17 * s} {cy - 8 * s} C{cx - 17 * s} {cy - 14 * s} {cx - 12 * s} {cy - 17 * s} "
                          f"{cx - 7 * s} {cy - 16 * s}")


def boot(p, lk=LEATHER, wing=True):
    shape(p, "M20 8 L38 8 L38 36 L54 42 C58 44 58 54 54 54 L14 54 L14 44 L20 40 Z", lk,
          shine="M24 12 L24 36")
    flat(p, "M14 50 L56 50 L55 54 L14 54 Z", lk["outline"])
    if wing:
        shape(p, "M38 14 C46 8 56 8 60 10 C56 14 52 16 46 17 C52 18 56 20 58 22 C52 25 44 24 38 22 Z", WHITE)


def coin(p, cx=32, cy=32, r=24, lk=GOLD):
    circle(p, cx, cy, r, lk)
    p.add(f'<circle cx="{cx}" cy="{cy}" r="{r * 0.62}" fill="none" stroke="{lk["shadow"]}" stroke-width="{r / 8}"/>')
    s = r / 24
    p.add(f'<path d="M{cx - 8 * s} {cy + 6 * s} L{cx - 8 * s} {cy - 6 * s} L{cx - 3 * s} {cy - 1 * s} L{cx} {cy - 8 * s} '
          f'L{cx + 3 * s} {cy - 1 * s} L{cx + 8 * s} {cy - 6 * s} L{cx + 8 * s} {cy + 6 * s} Z" fill="{lk["shadow"]}"/>')


def orb(p, lk=TEAL, cx=32, cy=32, r=24):
    circle(p, cx, cy, r, lk)
    d = star_path(cx, cy + r * 0.04, r * 0.6, 0.45)
    shape(p, d, {"outline": lk["outline"], "shadow": lk["light"], "body": "#ffffff", "light": "#ffffff"},
          width=3.5, drop=(0, -1))


def shield(p, lk=BLUE, rim=STEEL, emblem=None):
    d = "M32 6 L54 14 C54 34 46 50 32 58 C18 50 10 34 10 14 Z"
    shape(p, d, rim, shine="M16 17 C16 30 20 40 27 48")
    shape(p, "M32 12 L48 18 C48 33 42 45 32 51 C22 45 16 33 16 18 Z", lk, width=2.5)
    if emblem == "cross":
        flat(p, "M29 18 L35 18 L35 27 L42 27 L42 33 L35 33 L35 45 L29 45 L29 33 L22 33 L22 27 L29 27 Z", GOLD["body"],
             f' stroke="{GOLD["outline"]}" stroke-width="2"')


def hourglass(p, glass=WHITE, frame=WOOD, sand=GOLD):
    shape(p, "M14 6 L50 6 L50 13 L14 13 Z", frame)
    shape(p, "M14 51 L50 51 L50 58 L14 58 Z", frame)
    shape(p, "M18 13 L46 13 C46 24 36 28 36 32 C36 36 46 40 46 51 L18 51 C18 40 28 36 28 32 C28 28 18 24 18 13 Z",
          glass, width=4, shine="M22 16 C22 22 26 25 29 28")
    flat(p, "M22 18 L42 18 C41 24 34 27 32 30 C30 27 23 24 22 18 Z", sand["body"])
    flat(p, "M22 49 C24 42 30 40 32 38 C34 40 40 42 42 49 Z", sand["body"])
    flat(p, "M31 30 L33 30 L33 40 L31 40 Z", sand["shadow"])


def skull(p, lk=WHITE, horns=False):
    if horns:
        shape(p, "M14 24 C6 18 6 8 10 4 C12 12 18 16 22 18 Z", RED)
        shape(p, "M50 24 C58 18 58 8 54 4 C52 12 46 16 42 18 Z", RED)
    shape(p, "M32 8 C46 8 54 18 54 30 C54 38 50 42 46 44 L46 54 L18 54 L18 44 C14 42 10 38 10 30 C10 18 18 8 32 8 Z",
          lk, shine="M17 26 C17 19 22 14 29 13")
    flat(p, "M20 28 C20 24 28 24 28 30 C28 35 20 36 20 28 Z", lk["outline"])
    flat(p, "M44 28 C44 24 36 24 36 30 C36 35 44 36 44 28 Z", lk["outline"])
    flat(p, "M32 36 L35 42 L29 42 Z", lk["outline"])
    for x in (24, 30, 36):
        flat(p, f"M{x} 48 L{x + 3} 48 L{x + 3} 54 L{x} 54 Z", lk["outline"])


def flame(p, lk=None, cx=32, cy=32, s=1.0):
    lk = lk or ELEMENT[4]

    def pt(x, y):
        return f"{cx + (x - 32) * s:.1f} {cy + (y - 32) * s:.1f}"

    d = (f"M{pt(32, 4)} C{pt(40, 16)} {pt(52, 22)} {pt(50, 38)} C{pt(49, 51)} {pt(40, 58)} {pt(32, 58)} "
         f"C{pt(22, 58)} {pt(13, 51)} {pt(14, 39)} C{pt(15, 30)} {pt(21, 26)} {pt(24, 17)} "
         f"C{pt(28, 23)} {pt(30, 27)} {pt(31, 31)} C{pt(34, 23)} {pt(34, 13)} {pt(32, 4)} Z")
    shape(p, d, lk, shine=f"M{pt(21, 40)} C{pt(20, 46)} {pt(24, 51)} {pt(29, 52)}")
    inner = (f"M{pt(32, 30)} C{pt(38, 38)} {pt(42, 42)} {pt(41, 48)} C{pt(40, 53)} {pt(36, 55)} {pt(32, 55)} "
             f"C{pt(27, 55)} {pt(23, 52)} {pt(23, 47)} C{pt(23, 42)} {pt(28, 38)} {pt(32, 30)} Z")
    flat(p, inner, lk["light"])


def drop(p, lk=BLUE, cx=32, cy=32, s=1.0):
    d = (f"M{cx} {cy - 26 * s} C{cx + 8 * s} {cy - 12 * s} {cx + 18 * s} {cy - 2 * s} {cx + 18 * s} {cy + 8 * s} "
         f"C{cx + 18 * s} {cy + 19 * s} {cx + 10 * s} {cy + 26 * s} {cx} {cy + 26 * s} "
         f"C{cx - 10 * s} {cy + 26 * s} {cx - 18 * s} {cy + 19 * s} {cx - 18 * s} {cy + 8 * s} "
         f"C{cx - 18 * s} {cy - 2 * s} {cx - 8 * s} {cy - 12 * s} {cx} {cy - 26 * s} Z")
    shape(p, d, lk, shine=f"M{cx - 10 * s} {cy + 6 * s} C{cx - 11 * s} {cy + 13 * s} {cx - 8 * s} {cy + 18 * s} "
                          f"{cx - 3 * s} {cy + 20 * s}")


def leaf(p, lk=GREEN):
    shape(p, "M10 54 C10 30 24 10 54 8 C56 34 42 54 16 54 Z", lk, shine="M16 46 C22 34 30 26 40 18")
    line(p, "M12 52 C24 40 34 30 46 18", lk["outline"], 2.5)


def sun(p, lk=None):
    lk = lk or ELEMENT[1]
    shape(p, star_path(32, 32, 28, 0.62, 12), lk)
    circle(p, 32, 32, 14, {"outline": lk["outline"], "shadow": lk["body"], "body": lk["light"], "light": "#ffffff"})


def moon(p, lk=None):
    lk = lk or ELEMENT[2]
    shape(p, "M40 6 C26 8 14 19 14 33 C14 48 26 58 40 58 C46 58 51 56 54 53 C40 52 30 43 30 31 C30 20 37 11 48 8 "
             "C45 7 43 6 40 6 Z", lk, shine="M20 28 C19 36 22 44 28 49")
    for x, y, r in ((46, 24, 4), (52, 36, 2.5)):
        flat(p, star_path(x, y, r, 0.4, 4, 0), lk["light"])


def element_sign(p, element):
    [none_sign, sun, moon, drop, flame, leaf][element](p)


def none_sign(p):
    shape(p, star_path(32, 32, 26, 0.5, 8, -90), STEEL)


def crosshair(p, lk=RED):
    p.add(f'<circle cx="32" cy="32" r="21" fill="none" stroke="{lk["outline"]}" stroke-width="11"/>')
    p.add(f'<circle cx="32" cy="32" r="21" fill="none" stroke="{lk["body"]}" stroke-width="5"/>')
    p.add(f'<circle cx="32" cy="32" r="10" fill="{lk["outline"]}"/><circle cx="32" cy="32" r="6.5" fill="{lk["light"]}"/>')
    for d in ("M32 2 L32 16", "M32 48 L32 62", "M2 32 L16 32", "M48 32 L62 32"):
        line(p, d, WHITE["body"], 4, INK)


def burst(p, lk=ORANGE, points=9, inner=0.5, r=28):
    shape(p, star_path(32, 32, r, inner, points, -90), lk, shine="M20 22 L28 18")
    flat(p, star_path(32, 32, r * 0.45, 0.55, points, -70), lk["light"])


def crown(p, lk=GOLD, cy=32, s=1.0, gems=True):
    def q(x, y):
        return f"{32 + (x - 32) * s:.1f} {cy + (y - 32) * s:.1f}"

    d = (f"M{q(8, 46)} L{q(6, 18)} L{q(20, 30)} L{q(32, 12)} L{q(44, 30)} L{q(58, 18)} L{q(56, 46)} Z")
    shape(p, d, lk, shine=f"M{q(12, 40)} L{q(12, 28)}")
    shape(p, f"M{q(8, 44)} L{q(56, 44)} L{q(56, 54)} L{q(8, 54)} Z", lk)
    if gems:
        for x, c in ((20, RED), (32, BLUE), (44, RED)):
            circle(p, 32 + (x - 32) * s, cy + 17 * s, 3.5 * s, c, shine=False)


def dice(p):
    shape(p, "M8 20 L32 8 L56 20 L56 46 L32 58 L8 46 Z", WHITE)
    flat(p, "M32 34 L56 20 L56 46 L32 58 Z", WHITE["shadow"])
    flat(p, "M8 20 L32 8 L56 20 L32 32 Z", "#ffffff")
    for x, y in ((32, 20), (18, 36), (24, 46), (12, 28), (44, 38), (50, 30), (40, 48)):
        p.add(f'<circle cx="{x}" cy="{y}" r="3.4" fill="{RED["outline"] if (x, y) == (32, 20) else INK}"/>')


def fist(p, lk=None):
    lk = lk or SKIN
    shape(p, "M14 20 C14 14 20 12 24 14 C26 10 32 10 34 13 C37 10 43 11 44 15 C48 13 54 15 54 21 L54 38 "
             "C54 50 46 56 36 56 L28 56 C18 56 12 48 12 38 Z", lk, shine="M18 22 L18 34")
    for x in (24, 34, 44):
        line(p, f"M{x} 16 L{x} 28", lk["outline"], 2.5)
    line(p, "M14 34 C22 32 30 34 36 38", lk["outline"], 2.5)


def book(p, lk=VIOLET):
    shape(p, "M10 12 L30 16 L30 56 L10 52 Z", lk)
    shape(p, "M54 12 L34 16 L34 56 L54 52 Z", lk)
    flat(p, "M14 16 L28 19 L28 50 L14 47 Z", "#fdf3da")
    flat(p, "M50 16 L36 19 L36 50 L50 47 Z", "#efe2c0")
    flat(p, star_path(21, 33, 6, 0.42, 4, 0), lk["body"])
    flat(p, star_path(43, 33, 6, 0.42, 4, 0), lk["body"])


def lightning(p, lk=None):
    lk = lk or ELEMENT[1]
    shape(p, "M38 4 L14 36 L30 36 L22 60 L50 24 L34 24 L44 4 Z", lk, shine="M36 9 L21 31")


def snowflake(p, lk=WHITE):
    for a in (0, 60, 120):
        p.add(f'<g transform="rotate({a} 32 32)">')
        line(p, "M32 6 L32 58 M24 12 L32 18 L40 12 M24 52 L32 46 L40 52", lk["body"], 4.5, lk["outline"])
        p.add("</g>")
    circle(p, 32, 32, 6, lk, shine=False)


def crescent_slash(p, lk=WHITE):
    shape(p, "M10 50 C18 22 40 8 58 8 C44 14 28 28 22 54 Z", lk, shine="M18 42 C24 28 34 18 46 12")
    line(p, "M30 54 C34 40 44 30 56 24", lk["light"], 3, lk["outline"])


def arrow(p, shaft=WOOD, head=STEEL, fletch=RED):
    line(p, "M12 52 L46 18", shaft["body"], 5, shaft["outline"])
    shape(p, "M40 14 L58 6 L50 24 Z", head)
    shape(p, "M8 46 L16 44 L20 48 L18 56 L10 56 Z", fletch)


def horn(p, lk=None):
    lk = lk or look_ivory()
    shape(p, "M6 46 C18 46 34 38 44 20 L58 28 C50 48 30 58 8 56 Z", lk, shine="M12 50 C24 48 36 42 44 30")
    shape(p, "M42 18 L60 28 L58 34 L40 24 Z", GOLD)
    shape(p, "M4 44 L10 44 L10 58 L4 58 Z", GOLD)


def look_ivory():
    return {"outline": "#3a2a10", "shadow": "#c9a870", "body": "#f2e2b8", "light": "#fffbe8"}


def wave(p, lk=BLUE, big=True):
    if big:
        shape(p, "M4 56 L4 40 C10 24 24 10 40 10 C52 10 60 18 58 28 C56 36 46 38 42 30 C40 26 44 22 48 24 "
                 "C46 18 36 18 30 26 C24 34 26 46 38 50 C44 52 52 50 60 46 L60 56 Z", lk,
              shine="M10 42 C14 30 24 18 38 15")
        line(p, "M8 56 C16 52 24 54 32 56", WHITE["body"], 3)
    else:
        for y in (20, 34, 48):
            line(p, f"M6 {y} C14 {y - 8} 22 {y - 8} 30 {y} C38 {y + 8} 46 {y + 8} 58 {y - 2}", lk["body"], 5,
                 lk["outline"])


def roots(p, lk=WOOD):
    for d in ("M32 6 C30 20 34 28 28 38 C22 48 12 50 6 58", "M32 6 C36 22 32 30 40 40 C46 48 54 50 60 56",
              "M30 24 C22 28 16 26 8 30", "M34 30 C42 32 50 28 58 32"):
        line(p, d, lk["body"], 6, lk["outline"])
    line(p, "M32 8 C31 18 33 24 30 30", lk["light"], 2)
    for x, y in ((14, 22), (50, 24), (24, 44)):
        flat(p, f"M{x} {y} C{x + 6} {y - 8} {x + 12} {y - 4} {x + 10} {y + 2} C{x + 6} {y + 4} {x + 2} {y + 2} {x} {y} Z",
             GREEN["body"], f' stroke="{GREEN["outline"]}" stroke-width="2"')


def eye(p, lk=WHITE, iris=None):
    iris = iris or ELEMENT[1]
    shape(p, "M4 32 C14 16 24 12 32 12 C40 12 50 16 60 32 C50 48 40 52 32 52 C24 52 14 48 4 32 Z", lk)
    circle(p, 32, 32, 12, iris)
    p.add(f'<circle cx="32" cy="32" r="5" fill="{INK}"/><circle cx="28" cy="28" r="3" fill="#ffffff"/>')


def hammer(p, head=STEEL, shaft=WOOD):
    line(p, "M14 56 L40 26", shaft["body"], 7, shaft["outline"])
    shape(p, "M26 18 L44 4 L60 22 L46 36 Z", head, shine="M32 16 L44 8")
    flat(p, "M34 22 L46 12 L50 16 L38 26 Z", head["shadow"])


def dagger(p, blade=STEEL, hilt=GOLD):
    shape(p, "M52 6 L58 12 L30 42 L22 34 Z", blade, shine="M52 10 L28 36")
    shape(p, "M14 32 L20 28 L36 44 L32 50 Z", hilt)
    shape(p, "M20 42 L24 46 L12 58 L8 54 Z", LEATHER)


def meteor(p, lk=None):
    lk = lk or ELEMENT[4]
    shape(p, "M6 6 C20 12 34 18 44 26 L34 40 C24 30 14 20 6 6 Z", {**lk, "body": lk["light"]})
    circle(p, 42, 42, 16, {"outline": "#2a1408", "shadow": "#6e3a1c", "body": "#b0683a", "light": "#f0b07a"})
    for x, y, r in ((38, 40, 3.5), (47, 47, 2.5), (46, 36, 2)):
        p.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#6e3a1c"/>')


def blades(p, lk=STEEL):
    for a in (0, 120, 240):
        p.add(f'<g transform="rotate({a} 32 32)">')
        shape(p, "M30 30 C30 18 36 8 48 4 C42 12 40 20 38 30 Z", lk, width=4, shine="M34 24 C35 16 39 11 44 7")
        p.add("</g>")
    circle(p, 32, 32, 7, GOLD, shine=False)


def dragon(p, lk=None):
    """A dragon's head in profile, jaws open, horns swept back."""
    lk = lk or {"outline": "#2a0606", "shadow": "#5a0e0e", "body": "#9a1e1a", "light": "#e0603a"}
    shape(p, "M18 22 L6 6 L26 17 Z", GOLD, width=3.5)
    shape(p, "M28 17 L22 2 L36 16 Z", GOLD, width=3.5)
    shape(p, "M8 60 C8 46 10 36 16 28 C20 22 28 18 36 18 L52 22 C56 23 60 26 61 29 L52 32 L40 33 L54 40 "
             "C52 44 48 47 42 48 C36 49 30 50 26 60 Z", lk, shine="M14 44 C14 34 20 26 30 22")
    for x in (44, 50):
        flat(p, f"M{x} 32 L{x + 3} 32 L{x + 1.5} 36 Z", "#ffffff")
    flat(p, "M44 40 L47 40 L45.5 36.5 Z", "#ffffff")
    flat(p, "M30 25 C33 22 38 22 40 26 C37 28 33 28 30 25 Z", "#ffd84a", f' stroke="{INK}" stroke-width="1.5"')
    flat(p, "M34.5 23 L35.5 23 L35.5 27.5 L34.5 27.5 Z", INK)
    line(p, "M14 50 C18 46 22 44 28 44 M16 40 C20 36 24 34 30 34", lk["shadow"], 2.2)


def claw_hand(p, lk=VIOLET):
    shape(p, "M16 58 C12 46 12 34 18 26 L20 10 L26 10 L27 24 L30 6 L36 6 L36 24 L40 8 L46 10 L44 26 L50 16 L56 20 "
             "L48 36 C46 46 42 52 40 58 Z", lk, shine="M20 30 C18 38 18 46 20 52")
    for x, y in ((23, 10), (33, 6), (43, 9), (53, 18)):
        flat(p, f"M{x - 3} {y} L{x} {y - 6} L{x + 3} {y} Z", "#ffffff")


def horned_helm(p, lk=STEEL):
    shape(p, "M12 28 C2 22 2 10 8 4 C10 14 16 18 20 20 Z", look_ivory())
    shape(p, "M52 28 C62 22 62 10 56 4 C54 14 48 18 44 20 Z", look_ivory())
    shape(p, "M12 40 C12 22 20 12 32 12 C44 12 52 22 52 40 L52 54 L40 56 L38 40 L26 40 L24 56 L12 54 Z", lk,
          shine="M18 34 C18 24 23 18 30 17")
    flat(p, "M28 16 L36 16 L35 40 L29 40 Z", GOLD["body"], f' stroke="{GOLD["outline"]}" stroke-width="2"')


def spear(p, lk=None):
    lk = lk or ELEMENT[1]
    line(p, "M8 56 L38 26", WOOD["body"], 7, WOOD["outline"])
    shape(p, "M30 22 C38 14 50 8 60 4 C56 14 50 26 42 34 Z", lk, shine="M40 20 L54 10")
    shape(p, "M26 24 L40 38 L35 43 L21 29 Z", GOLD, width=3)


def leap(p, lk=None):
    lk = lk or ELEMENT[4]
    shape(p, "M32 4 L56 30 L42 30 L42 40 L22 40 L22 30 L8 30 Z", WHITE, shine="M30 10 L16 26")
    for x in (18, 32, 46):
        flame(p, lk, x, 50, 0.32)


def three_slashes(p, lk=WHITE):
    for dx in (-12, 0, 12):
        shape(p, f"M{14 + dx} 58 L{44 + dx} 6 L{48 + dx} 8 L{22 + dx} 58 Z", lk, width=4)


def bird(p, lk=WOOD):
    shape(p, "M4 14 C16 14 24 20 30 30 C34 22 44 12 60 8 C52 18 44 28 40 36 L44 56 L34 48 L28 56 L28 40 "
             "C18 34 10 26 4 14 Z", lk, shine="M10 18 C18 20 24 24 28 30")
    shape(p, "M40 36 L48 40 L40 44 Z", GOLD, width=3)
    p.add(f'<circle cx="34" cy="36" r="2.2" fill="{INK}"/>')


def paw(p, lk=WOOD):
    shape(p, "M32 30 C42 30 50 40 50 48 C50 56 42 56 32 54 C22 56 14 56 14 48 C14 40 22 30 32 30 Z", lk,
          shine="M20 44 C22 38 26 35 30 34")
    for x, y, r in ((12, 28, 6), (24, 16, 6.5), (40, 16, 6.5), (52, 28, 6)):
        circle(p, x, y, r, lk, shine=False)


def lion(p, mane=GOLD, face=None):
    face = face or {"outline": "#4a2a06", "shadow": "#d8a040", "body": "#ffd27a", "light": "#fff1c0"}
    shape(p, star_path(32, 32, 29, 0.72, 14), {**mane, "body": "#e08a1a", "shadow": "#a85a10"})
    circle(p, 32, 34, 17, face, shine=False)
    for x in (25, 39):
        p.add(f'<ellipse cx="{x}" cy="30" rx="2.6" ry="3" fill="{INK}"/>')
    flat(p, "M27 38 L37 38 L32 44 Z", "#7a3a12")
    line(p, "M32 44 L32 47 M26 48 C29 50 35 50 38 48", "#7a3a12", 2)


def orbs(p, lk=None):
    lk = lk or ELEMENT[4]
    for x, y, r in ((18, 42, 12), (46, 42, 12), (32, 20, 13)):
        circle(p, x, y, r, lk)
        p.add(f'<circle cx="{x}" cy="{y}" r="{r * 0.4}" fill="{lk["light"]}"/>')


def claw_marks(p, lk=WHITE):
    for dx in (-14, 0, 14):
        shape(p, f"M{20 + dx} 6 C{30 + dx} 18 {34 + dx} 36 {30 + dx} 58 C{26 + dx} 40 {22 + dx} 24 {16 + dx} 10 Z", lk,
              width=4)


def venom(p, lk=GREEN):
    drop(p, {**lk, "body": "#9ad43a", "shadow": "#5a8a1a", "light": "#e4ff9a"}, 28, 36, 0.85)
    for x, y, r in ((50, 14, 6), (54, 30, 4), (44, 6, 3)):
        circle(p, x, y, r, {**lk, "body": "#9ad43a", "shadow": "#5a8a1a"}, shine=False)


def spikes(p, lk=None):
    rock = lk or {"outline": "#1e1a16", "shadow": "#6a5a48", "body": "#9c8a70", "light": "#d8c8a8"}
    for x, h in ((14, 30), (32, 46), (50, 34)):
        shape(p, f"M{x - 10} 52 L{x} {52 - h} L{x + 10} 52 Z", rock, width=4, shine=f"M{x - 3} 46 L{x} {58 - h}")
    shape(p, "M2 50 L62 50 L62 60 L2 60 Z", rock)


def ghost(p, lk=GHOST, wail=False):
    shape(p, "M12 56 L12 28 C12 14 20 6 32 6 C44 6 52 14 52 28 L52 56 L45 50 L38 56 L32 50 L26 56 L19 50 Z", lk,
          shine="M18 30 C18 20 22 14 28 12")
    if wail:
        flat(p, "M20 26 L28 30 L20 32 Z", INK)
        flat(p, "M44 26 L36 30 L44 32 Z", INK)
        p.add(f'<ellipse cx="32" cy="42" rx="6" ry="8" fill="{INK}"/>')
    else:
        p.add(f'<ellipse cx="24" cy="28" rx="4" ry="5" fill="{INK}"/><ellipse cx="40" cy="28" rx="4" ry="5" fill="{INK}"/>')


def ghost_sword(p):
    sword(p, GHOST, {"outline": "#1a1040", "shadow": "#4a3aa0", "body": "#7a6ad8", "light": "#c8c0ff"}, GHOST)
    for y in (14, 24):
        line(p, f"M6 {y} C10 {y - 4} 14 {y + 4} 20 {y}", GHOST["body"], 2.5, None, ' opacity="0.8"')


def ghost_charge(p):
    for x in (6, 12):
        line(p, f"M{x} 20 L{x + 14} 20 M{x - 2} 34 L{x + 12} 34 M{x} 48 L{x + 14} 48", GHOST["light"], 3, None,
             ' opacity="0.7"')
    p.add('<g transform="translate(8 0)">')
    ghost(p)
    p.add("</g>")


def chest(p, wood=WOOD, trim=GOLD, open_=False):
    shape(p, "M8 30 L56 30 L56 56 L8 56 Z", wood, shine="M12 36 L12 50")
    shape(p, "M8 30 C8 16 16 10 32 10 C48 10 56 16 56 30 Z", wood, shine="M14 24 C16 18 22 15 30 14")
    for x in (12, 48):
        flat(p, f"M{x} 12 L{x + 4} 11 L{x + 4} 56 L{x} 56 Z", trim["body"], f' stroke="{trim["outline"]}" stroke-width="1.5"')
    flat(p, "M8 28 L56 28 L56 33 L8 33 Z", trim["body"], f' stroke="{trim["outline"]}" stroke-width="1.5"')
    shape(p, "M27 28 L37 28 L37 40 L27 40 Z", trim, width=3)


def gift(p, box=RED, ribbon=GOLD):
    shape(p, "M10 28 L54 28 L54 56 L10 56 Z", box, shine="M14 34 L14 50")
    shape(p, "M6 20 L58 20 L58 30 L6 30 Z", box)
    flat(p, "M28 20 L36 20 L36 56 L28 56 Z", ribbon["body"], f' stroke="{ribbon["outline"]}" stroke-width="2"')
    shape(p, "M32 20 C24 8 12 8 14 16 C16 22 26 20 32 20 Z", ribbon, width=3.5)
    shape(p, "M32 20 C40 8 52 8 50 16 C48 22 38 20 32 20 Z", ribbon, width=3.5)


def bag(p, lk=LEATHER, tie=GOLD):
    shape(p, "M22 16 L42 16 L38 24 C52 30 58 40 56 48 C54 56 46 58 32 58 C18 58 10 56 8 48 C6 40 12 30 26 24 Z",
          lk, shine="M16 40 C16 34 20 30 26 28")
    shape(p, "M20 6 C26 10 38 10 44 6 L42 16 L22 16 Z", lk, width=4)
    flat(p, "M22 22 L42 22 L42 26 L22 26 Z", tie["body"], f' stroke="{tie["outline"]}" stroke-width="2"')


def gem(p, lk=PINK, cx=32, cy=32, s=1.0):
    def q(x, y):
        return f"{cx + (x - 32) * s:.1f} {cy + (y - 32) * s:.1f}"

    shape(p, f"M{q(20, 8)} L{q(44, 8)} L{q(58, 24)} L{q(32, 58)} L{q(6, 24)} Z", lk, width=max(3, 5 * s))
    flat(p, f"M{q(6, 24)} L{q(58, 24)} L{q(32, 58)} Z", lk["shadow"])
    flat(p, f"M{q(20, 24)} L{q(44, 24)} L{q(32, 58)} Z", lk["body"])
    flat(p, f"M{q(20, 8)} L{q(44, 8)} L{q(38, 24)} L{q(26, 24)} Z", lk["light"])
    flat(p, f"M{q(23, 11)} L{q(30, 11)} L{q(27, 19)} Z", "#ffffff")


def scroll(p, paper=None, rod=WOOD):
    paper = paper or {"outline": "#3a2a10", "shadow": "#d6bf88", "body": "#f6e7bd", "light": "#fffbe8"}
    shape(p, "M12 12 L52 12 L52 52 L12 52 Z", paper, shine="M16 18 L16 46")
    shape(p, "M6 6 L58 6 L58 14 L6 14 Z", rod)
    shape(p, "M6 50 L58 50 L58 58 L6 58 Z", rod)


def flag(p, cloth=RED, pole=WOOD):
    line(p, "M16 60 L16 6", pole["body"], 5, pole["outline"])
    shape(p, "M18 8 L56 12 L46 24 L56 36 L18 34 Z", cloth, shine="M22 14 L44 16")
    circle(p, 16, 6, 4, GOLD, shine=False)


def calendar(p, page_lk=WHITE, band=RED):
    shape(p, "M8 12 L56 12 L56 58 L8 58 Z", page_lk)
    shape(p, "M8 12 L56 12 L56 24 L8 24 Z", band)
    for x in (18, 46):
        line(p, f"M{x} 6 L{x} 16", STEEL["body"], 4, INK)
    for i in range(3):
        for j in range(4):
            p.add(f'<rect x="{13 + j * 10}" y="{29 + i * 9}" width="7" height="6" rx="1.5" fill="{page_lk["shadow"]}"/>')
    line(p, "M38 44 L43 50 L54 34", GREEN["body"], 4, GREEN["outline"])


def no_ads(p):
    shape(p, "M8 16 L56 16 L56 48 L8 48 Z", WHITE)
    flat(p, "M26 24 L42 32 L26 40 Z", RED["body"])
    p.add(f'<circle cx="32" cy="32" r="24" fill="none" stroke="{RED["outline"]}" stroke-width="9"/>')
    p.add(f'<circle cx="32" cy="32" r="24" fill="none" stroke="{RED["body"]}" stroke-width="5"/>')
    line(p, "M15 15 L49 49", RED["body"], 5, RED["outline"])


def play_badge(p, cx=50, cy=50):

    corner_badge(p, RED, cx, cy, 10)
    flat(p, f"M{cx - 3.5} {cy - 6} L{cx + 6} {cy} L{cx - 3.5} {cy + 6} Z", "#ffffff")


def well(p, stone=None, water=TEAL):
    stone = stone or {"outline": "#1e1a16", "shadow": "#6a6470", "body": "#9a94a0", "light": "#d4d0d8"}
    line(p, "M14 24 L14 8 L50 8 L50 24", WOOD["body"], 4, WOOD["outline"])
    shape(p, "M8 8 L32 2 L56 8 L52 12 L12 12 Z", RED, width=3)
    shape(p, "M8 30 C8 24 56 24 56 30 L54 56 L10 56 Z", stone, shine="M12 34 L13 50")
    flat(p, "M12 30 C12 27 52 27 52 30 C52 33 12 33 12 30 Z", water["body"])
