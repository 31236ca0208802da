"""The allies: one big-headed rig dressed ten ways, each with its own colours, headgear, outfit and weapon,
so that every ally reads at a glance beside the knight. A pose names the body's bob and lean, the step, the
front arm's and the weapon's angles (degrees counter-clockwise from straight down, so 90 points ahead and
180 straight up) and the back arm's; the figure is drawn facing right on the point it stands on.
"""

import math

from figure_kit import Canvas, Mat, Shape, ellipse, look, mix, tone

DARK = "#1c1430"
SKIN = look("#3a1c0c", "#d08a5e", "#f2b98e", "#ffdcc0")
PALE = look("#2a2440", "#b8b4d8", "#e4e2f6", "#ffffff")
GOLD = look("#4a2a06", "#c47a12", "#f4b02c", "#ffe07a")
STEEL = look("#1b2233", "#7d8aa3", "#c9d3e3", "#f4f8ff")
WOOD = look("#2e1606", "#7a4218", "#a8612a", "#d99a5c")
LEATHER = look("#2a1408", "#6e3a1c", "#9a5630", "#cf8d5c")


def _c(outline, shadow, body, light):
    return look(outline, shadow, body, light)


# Each ally: its colours by role, its headgear, outfit and weapon, and its size.
LOOKS = {
    "Aleck": dict(main=_c("#4a0a06", "#b02a14", "#e8481e", "#ffb07a"), trim=GOLD, skin=SKIN,
                  hair=_c("#4a0a06", "#d0401a", "#ff7a2a", "#ffd27a"), head="spikes", outfit="armour",
                  weapon="greatsword", size=1.0, fx=_c("#5a1004", "#ff5a1a", "#ffb02a", "#fff3b0")),
    "Arsh": dict(main=_c("#4a3206", "#e8e0c8", "#fffaf0", "#ffffff"), trim=GOLD, skin=SKIN,
                 hair=_c("#4a3206", "#d99a16", "#ffd84a", "#fff8c8"), head="wings", outfit="armour",
                 weapon="lance", size=1.0, fx=_c("#5a4208", "#ffd84a", "#fff3b0", "#ffffff")),
    "Emmet": dict(main=_c("#0a2a52", "#2f78c8", "#62aef0", "#d6f0ff"), trim=_c("#0a2a52", "#d8e8f8", "#ffffff", "#ffffff"),
                  skin=SKIN, hair=_c("#0a2a52", "#a8d8f0", "#e6f8ff", "#ffffff"), head="hood", outfit="robe",
                  weapon="staff", size=0.95, fx=_c("#0f3312", "#5cc25a", "#b8f5a0", "#ffffff")),
    "Executioner": dict(main=_c("#0c0418", "#2a1046", "#43206e", "#8a5cc8"), trim=STEEL, skin=PALE,
                        hair=_c("#0c0418", "#1e0a34", "#2e1450", "#5a3290"), head="cowl", outfit="bulky",
                        weapon="axe", size=1.18, fx=_c("#16082c", "#7a44c8", "#c8a0ff", "#ffffff")),
    "Falconry": dict(main=_c("#0f3312", "#4a7a2a", "#6e9e3a", "#c8e890"), trim=LEATHER, skin=SKIN,
                     hair=_c("#2a1408", "#a0282c", "#d8403c", "#ff9a8c"), head="feather_cap", outfit="tunic",
                     weapon="glove", size=1.0, fx=_c("#2a1408", "#8a5a30", "#c89050", "#fff0d0")),
    "ForestHunter": dict(main=_c("#0f3312", "#2a7a34", "#3eae48", "#a8f090"), trim=LEATHER, skin=SKIN,
                         hair=_c("#2a1408", "#c8902a", "#f0c050", "#fff0a0"), head="leaf_hood", outfit="tunic",
                         weapon="bow", size=0.92, fx=_c("#0f3312", "#5cc25a", "#c8f5a8", "#ffffff")),
    "LionLight": dict(main=GOLD, trim=_c("#4a0a10", "#b3242c", "#ee4545", "#ff9a8c"), skin=SKIN,
                      hair=_c("#4a2406", "#c4661a", "#f0962c", "#ffd07a"), head="mane", outfit="armour",
                      weapon="sword", size=1.05, fx=_c("#5a4208", "#ffd84a", "#fff3b0", "#ffffff")),
    "Melz": dict(main=_c("#2a0418", "#8a1030", "#c42040", "#ff8090"), trim=GOLD, skin=SKIN,
                 hair=_c("#2a0a06", "#e06020", "#ff9040", "#ffd0a0"), head="witch_hat", outfit="robe",
                 weapon="wand", size=0.9, fx=_c("#4a0a06", "#f5702c", "#ffd27a", "#ffffff")),
    "Naiad": dict(main=_c("#06304a", "#1a9ab0", "#3ad0d8", "#c0fff8"), trim=_c("#06304a", "#d8f8ff", "#ffffff", "#ffffff"),
                  skin=_c("#0a3a52", "#7ac8e0", "#b0e8f4", "#ecffff"), hair=_c("#06304a", "#2a70d0", "#4aa0f0", "#b0e0ff"),
                  head="flow", outfit="wave", weapon="orb", size=1.0, fx=_c("#06304a", "#3ad0d8", "#b0fff8", "#ffffff")),
    "Richard": dict(main=_c("#1a0630", "#4a1a86", "#6a2ab8", "#b08af0"), trim=GOLD, skin=SKIN,
                    hair=_c("#1e1410", "#5a4030", "#7a5a40", "#b09070"), head="crown", outfit="royal",
                    weapon="sceptre", size=1.05, fx=_c("#2c0d4d", "#a65be8", "#e0c8ff", "#ffffff")),
}


def pose(**kw):
    """A pose; see the module's note for the angles."""
    p = dict(dy=0.0, dx=0.0, lean=0.0, step=0.0, lift=0.0, arm=20.0, weapon=None, back=-20.0, squint=False,
             mouth=False)
    p.update(kw)
    if p["weapon"] is None:
        p["weapon"] = p["arm"] + 90
    return p


def _dir(angle):
    r = math.radians(angle)
    return (math.sin(r), -math.cos(r))


def figure(key, p):
    """The body sprite of a pose, weapon and all, and the front hand's point."""
    st = LOOKS[key]
    s = st["size"]
    c = Canvas()
    root = Mat.at(p["dx"], p["dy"], 0, s)
    hip = (0.0, 30.0)
    torso = root * Mat.at(hip[0], hip[1], -p["lean"])
    outfit = st["outfit"]

    # Behind everything: the royal cape, the Naiad's wave.
    if outfit == "royal":
        cape = [torso((-10, 40)), torso((-26, 10)), torso((-34, -30)), torso((-8, -32)), torso((6, 30))]
        c.blob(Shape(cape), st["main"], shine=False)
        c.flat(Shape([torso((-34, -30)), torso((-8, -32)), torso((-8, -26)), torso((-33, -24))]), "#ffffff")
    if outfit == "wave":
        _wave_body(c, root, st, p)
    # Legs, unless a robe or a wave hides them.
    if outfit not in ("robe", "wave"):
        for side, lk in ((-1, tone(st["main"], 0.3)), (1, st["main"])):
            phase = p["step"] * side
            foot = root((6 * side + 12 * phase, max(0.0, 6 * math.cos(math.pi * phase)) + p["lift"] * (side > 0)))
            top = torso((4 * side, 0))
            knee = ((top[0] + foot[0]) / 2 + 4, (top[1] + foot[1]) / 2)
            c.tube([top, knee, foot], 10 if outfit != "bulky" else 13, lk if outfit != "armour" else tone(STEEL, 0.2 * (side < 0)), shine=False)
            c.blob(Shape(ellipse(foot[0] + 3, foot[1] + 3, 8, 5)), tone(LEATHER, 0.3 if side < 0 else 0.0), shine=False)
    # Back arm.
    sb = torso((-8, 30))
    back_hand = (sb[0] + 20 * _dir(p["back"])[0], sb[1] + 20 * _dir(p["back"])[1])
    c.tube([sb, back_hand], 8, tone(st["main"], 0.3), shine=False)
    c.blob(Shape(ellipse(back_hand[0], back_hand[1], 5, 5, 8)), tone(st["skin"], 0.2), shine=False)
    if key == "ForestHunter":
        _bow_string(c, p, torso, back_hand, st)
    # Torso by outfit.
    if outfit == "robe":
        robe = [torso((-13, 34)), torso((-22, -26)), root((0, -1)), torso((22, -26)), torso((13, 34))]
        c.blob(Shape(robe), st["main"])
        c.flat(Shape([torso((-2, 32)), torso((-4, -28)), torso((4, -28)), torso((2, 32))], smooth=False), st["trim"]["body"])
    elif outfit == "bulky":
        c.blob(Shape(torso.many(ellipse(0, 18, 22, 22))), st["main"])
        c.flat(Shape(torso.many([(-18, 4), (18, 4), (17, 10), (-17, 10)]), smooth=False), LEATHER["shadow"])
    elif outfit != "wave":
        c.blob(Shape(torso.many(ellipse(1, 18, 15, 18))), st["main"])
        c.flat(Shape(torso.many([(-13, 5), (14, 5), (14, 10), (-13, 10)]), smooth=False), st["trim"]["shadow"])
        if outfit == "armour":
            c.line(torso.many([(-6, 30), (2, 24), (9, 30)]), st["trim"]["body"], 3)
        if outfit == "royal":
            c.flat(Shape(torso.many([(-12, 30), (12, 30), (10, 36), (-10, 36)]), smooth=False), "#ffffff")
    # Head and headgear.
    head = torso * Mat.at(3, 58, 0)
    _head(c, head, st, p)
    # Front arm, weapon and hand.
    sf = torso((7, 30))
    d = _dir(p["arm"])
    hand = (sf[0] + 22 * s * d[0], sf[1] + 22 * s * d[1])
    grip = Mat.at(hand[0], hand[1], p["weapon"] - 180)
    weapon_first = st["weapon"] in ("greatsword", "axe", "lance") and 120 < p["weapon"] % 360 < 300
    if weapon_first:
        _weapon(c, grip, st)
    c.tube([sf, hand], 8, st["main"] if outfit != "armour" else STEEL)
    c.blob(Shape(ellipse(hand[0], hand[1], 5.5, 5.5, 8)), st["skin"] if outfit != "armour" else STEEL, shine=False)
    if not weapon_first:
        _weapon(c, grip, st)
    if outfit in ("armour",):
        c.blob(Shape(torso.many(ellipse(7, 31, 9, 7))), st["trim"], shine=False)
    return c


def _head(c, head, st, p):
    kind = st["head"]
    hair = st["hair"]
    if kind == "flow":
        locks = [head((-4, 22)), head((-30, 12)), head((-40, -20)), head((-30, -44)), head((-18, -30)), head((-8, -10))]
        c.blob(Shape(locks), hair)
    if kind == "mane":
        spikes = [head((26 * math.cos(math.radians(a)) * (1.45 if i % 2 else 1.2), 26 * math.sin(math.radians(a)) * (1.45 if i % 2 else 1.2)))
                  for i, a in enumerate(range(0, 360, 24))]
        c.blob(Shape(spikes, smooth=False), hair, shine=False)
    if kind in ("hood", "cowl"):
        hood = head.many(ellipse(-2, 2, 27, 26, 14)) + [head((-30, -20))]
        c.blob(Shape(hood), hair if kind == "cowl" else st["main"])
    face = st["skin"]
    if kind == "cowl":
        c.blob(Shape(head.many(ellipse(8, -4, 15, 14))), look(DARK, "#0a0410", "#140820", "#2a1440"), shine=False)
        for ex in (5, 15):
            c.flat(Shape(head.many(ellipse(ex, -2, 3.2, 2.2, 8))), "#ff4a6a")
        return
    c.blob(Shape(head.many(ellipse(2, -2, 22, 21, 16))), face)
    # Eyes, a little mouth.
    for ex in (8, 18):
        if p["squint"]:
            c.line(head.many([(ex - 3, -2), (ex, -4), (ex + 3, -2)]), DARK, 2.2)
        else:
            c.flat(Shape(head.many(ellipse(ex, -3, 2.8, 4.0, 8))), DARK)
            c.flat(Shape(head.many(ellipse(ex + 0.8, -1.6, 1.0, 1.3, 6))), "#ffffff")
    if p["mouth"]:
        c.flat(Shape(head.many(ellipse(14, -13, 3.5, 2.8, 8))), "#7a1020")
    else:
        c.line(head.many([(10, -13), (14, -14), (18, -12)]), DARK, 1.8)
    if kind == "spikes":
        spikes = [head((-22, 4)), head((-30, 18)), head((-14, 16)), head((-12, 34)), head((0, 20)), head((8, 34)),
                  head((12, 18)), head((26, 24)), head((22, 8)), head((4, 12))]
        c.blob(Shape(spikes, smooth=False), hair)
    elif kind == "wings":
        c.blob(Shape(head.many(ellipse(0, 6, 24, 19, 14))), STEEL)
        c.blob(Shape(head.many(ellipse(9, -4, 14, 11))), face, shine=False)
        for ex in (8, 17):
            c.flat(Shape(head.many(ellipse(ex, -4, 2.6, 3.6, 8))), DARK)
        wing = [head((-14, 14)), head((-40, 36)), head((-36, 22)), head((-44, 18)), head((-30, 10)), head((-36, 2)), head((-18, 4))]
        c.blob(Shape(wing), st["main"], shine=False)
        c.blob(Shape(head.many([(-2, 24), (4, 31), (10, 24)]), smooth=False), st["trim"], shine=False)
    elif kind == "hood":
        c.blob(Shape(head.many([(-22, 10), (-8, 24), (14, 22), (24, 12), (8, 14), (-6, 10)])), st["main"], shine=False)
        c.line(head.many([(-20, 8), (0, 16), (22, 10)]), st["trim"]["body"], 2.5)
    elif kind == "feather_cap":
        c.blob(Shape(head.many([(-24, 8), (-16, 24), (10, 28), (26, 14), (30, 8), (-4, 10)])), LEATHER)
        c.blob(Shape(head.many([(-10, 22), (-30, 48), (-40, 60), (-22, 44), (-2, 26)])), hair, shine=False)
    elif kind == "leaf_hood":
        hood = [head((-24, -10)), head((-26, 12)), head((-10, 26)), head((14, 34)), head((34, 44)), head((24, 18)), head((22, 8)), head((-2, 8))]
        c.blob(Shape(hood), st["main"])
        c.blob(Shape(head.many([(-20, 0), (-36, 10), (-22, 10)]), smooth=False), face, shine=False)
        c.line(head.many([(-4, 18), (10, 26), (24, 30)]), st["main"]["light"], 2)
    elif kind == "mane":
        c.blob(Shape(head.many([(-14, 14), (-4, 26), (12, 26), (22, 14), (6, 16)])), hair, shine=False)
    elif kind == "witch_hat":
        c.blob(Shape(head.many(ellipse(2, 14, 34, 8, 14))), st["main"], shine=False)
        cone = [head((-18, 16)), head((-4, 40)), head((-20, 62)), head((-34, 70)), head((-14, 58)), head((8, 44)), head((20, 16))]
        c.blob(Shape(cone), st["main"])
        c.flat(Shape([head((-17, 18)), head((19, 18)), head((16, 24)), head((-15, 24))], smooth=False), st["trim"]["body"])
        c.blob(Shape(head.many([(-22, -4), (-30, -20), (-20, -16)])), hair, shine=False)
    elif kind == "flow":
        c.blob(Shape(head.many([(-22, 6), (-12, 22), (10, 24), (24, 10), (8, 14), (-8, 10)])), hair, shine=False)
        c.flat(Shape(head.many(ellipse(-12, 18, 4, 3, 8))), st["trim"]["body"])
    elif kind == "crown":
        c.blob(Shape(head.many([(-20, 8), (-10, 22), (10, 22), (22, 8), (6, 12)])), hair, shine=False)
        crown = [head((-16, 16)), head((-18, 36)), head((-8, 26)), head((0, 40)), head((8, 26)), head((18, 36)), head((16, 16))]
        c.blob(Shape(crown, smooth=False), GOLD, shine=False)
        c.flat(Shape(head.many(ellipse(0, 22, 3, 3, 8))), "#ff3a5a")
        c.blob(Shape(head.many([(4, -16), (12, -30), (22, -28), (24, -16)])), hair, shine=False)


def _wave_body(c, root, st, p):
    """Naiad's lower half: a curling wave she rides."""
    sway = 4 * math.sin(p["dx"] / 7 + p["dy"])
    wave = [root((-34, 0)), root((-20, 18 + sway)), root((-6, 34)), root((12, 30)), root((26, 16 - sway)),
            root((40, 4)), root((30, -4)), root((-10, -6))]
    c.blob(Shape(wave), st["main"])
    c.line([root((-26, 10)), root((-8, 20)), root((14, 14)), root((32, 6))], st["trim"]["body"], 3, 0.9)
    crest = [root((-30, 6)), root((-44, 18)), root((-40, 30)), root((-28, 22))]
    c.blob(Shape(crest), st["trim"], shine=False)


def _bow_string(c, p, torso, back_hand, st):
    """The hunter's drawn string runs from the bow's ends to her back hand."""
    s = LOOKS["ForestHunter"]["size"]
    sf = torso((7, 30))
    d = _dir(p["arm"])
    hand = (sf[0] + 22 * s * d[0], sf[1] + 22 * s * d[1])
    grip = Mat.at(hand[0], hand[1], p["weapon"] - 180)
    c.line([grip((0, 30)), back_hand, grip((0, -30))], "#f4f0e0", 1.6)


def _weapon(c, m, st):
    """The weapon in grip coordinates: the grip at the origin, the weapon pointing along +y."""
    kind = st["weapon"]
    fx = st["fx"]
    if kind == "greatsword":
        c.flat(Shape(m.many(ellipse(0, 56, 18, 46, 14))), fx["body"], 0.35)
        blade = [(-9, 10), (-10, 86), (0, 104), (10, 86), (9, 10)]
        c.blob(Shape(m.many(blade), smooth=False), look("#4a0a06", "#c4341a", "#ff8040", "#ffe0a0"), shine=False)
        c.line(m.many([(0, 14), (0, 92)]), "#ffe0a0", 2.5)
        c.blob(Shape(m.many([(-20, 6), (-22, 12), (0, 13), (22, 12), (20, 6), (0, 4)])), GOLD, shine=False)
        c.tube(m.many([(0, -14), (0, 4)]), 6, LEATHER, shine=False)
    elif kind == "lance":
        c.tube(m.many([(0, -40), (0, 84)]), 5, WOOD, shine=False)
        c.blob(Shape(m.many([(-7, 80), (0, 118), (7, 80), (0, 76)]), smooth=False), STEEL)
        c.blob(Shape(m.many([(2, 70), (26, 62), (2, 54)]), smooth=False), st["hair"], shine=False)
        c.blob(Shape(m.many(ellipse(0, 76, 8, 4, 8))), GOLD, shine=False)
    elif kind == "staff":
        c.tube(m.many([(0, -36), (0, 58)]), 5, WOOD, shine=False)
        c.blob(Shape(m.many([(-8, 56), (-10, 70), (0, 66), (10, 70), (8, 56)])), WOOD, shine=False)
        c.flat(Shape(m.many(ellipse(0, 74, 14, 14, 12))), st["fx"]["body"], 0.4)
        c.blob(Shape(m.many([(0, 64), (-7, 74), (0, 86), (7, 74)]), smooth=False), st["main"], shine=False)
    elif kind == "axe":
        c.tube(m.many([(0, -24), (0, 86)]), 6, WOOD, shine=False)
        head = [(2, 86), (34, 100), (40, 76), (34, 52), (2, 66)]
        c.blob(Shape(m.many(head)), STEEL)
        c.line(m.many([(36, 96), (42, 76), (36, 56)]), "#ffffff", 2)
        c.blob(Shape(m.many([(-2, 80), (-14, 90), (-14, 70), (-2, 72)]), smooth=False), STEEL, shine=False)
    elif kind == "sword":
        c.blob(Shape(m.many([(-6, 10), (-6, 66), (0, 80), (6, 66), (6, 10)]), smooth=False), look("#4a2a06", "#d09a3a", "#ffe6a0", "#fffbe8"), shine=False)
        c.line(m.many([(0, 14), (0, 70)]), "#ffffff", 1.8)
        c.blob(Shape(m.many([(-16, 6), (-14, 12), (0, 11), (14, 12), (16, 6), (0, 4)])), st["trim"], shine=False)
        c.blob(Shape(m.many(ellipse(0, -6, 5, 8, 8))), GOLD, shine=False)
    elif kind == "wand":
        c.tube(m.many([(0, -6), (0, 30)]), 4, look("#1e0e04", "#4a2a12", "#6e4420", "#a0703c"), shine=False)
        c.flat(Shape(m.many(ellipse(0, 36, 12, 12, 12))), fx["body"], 0.45)
        star = [(10 * (1 if i % 2 == 0 else 0.45) * math.sin(math.radians(i * 36)), 36 + 10 * (1 if i % 2 == 0 else 0.45) * math.cos(math.radians(i * 36)))
                for i in range(10)]
        c.blob(Shape(m.many(star), smooth=False), look("#4a0a06", "#f5702c", "#ffd27a", "#ffffff"), shine=False)
    elif kind == "sceptre":
        c.tube(m.many([(0, -8), (0, 42)]), 5, GOLD, shine=False)
        c.blob(Shape(m.many(ellipse(0, 48, 9, 9, 10))), look("#2c0d4d", "#a65be8", "#e0c8ff", "#ffffff"))
        c.blob(Shape(m.many([(-8, 54), (-6, 64), (0, 58), (6, 64), (8, 54)]), smooth=False), GOLD, shine=False)
    elif kind == "bow":
        arc = [(0, 34), (8, 22), (11, 0), (8, -22), (0, -34)]
        c.tube(m.many(arc), 4.5, WOOD, shine=False)
    elif kind == "glove":
        c.blob(Shape(m.many(ellipse(0, 0, 8, 7, 8))), LEATHER, shine=False)
    elif kind == "orb":
        c.flat(Shape(m.many(ellipse(0, 14, 15, 15, 12))), fx["body"], 0.35)
        c.blob(Shape(m.many(ellipse(0, 14, 9, 9, 12))), look("#06304a", "#3ad0d8", "#b0fff8", "#ffffff"))


def falcon(c, m, st, flap):
    """The falcon, in its own coordinates: facing +x, wings up (flap 1) or down (0)."""
    body = look("#2a1408", "#7a5030", "#a8784a", "#e0c090")
    lift = 34 * flap - 14
    far = [(-4, 4), (-14, 12 + lift * 0.5), (-26, 22 + lift * 0.9), (-20, 12 + lift * 0.5), (-8, 2)]
    c.blob(Shape(m.many(far)), tone(body, 0.35), shine=False)
    c.blob(Shape(m.many(ellipse(0, 0, 15, 8, 12))), body)
    c.blob(Shape(m.many([(-12, -2), (-28, -9), (-30, -1), (-26, 5)]), smooth=False), tone(body, 0.2), shine=False)
    near = [(6, 4), (-6, 14 + lift * 0.6), (-22, 28 + lift), (-34, 30 + lift * 1.05), (-16, 12 + lift * 0.4), (-6, 0)]
    c.blob(Shape(m.many(near)), body, shine=False)
    c.line(m.many([(-4, 12 + lift * 0.5), (-18, 24 + lift * 0.85)]), tone(body, 0.4)["body"], 1.6)
    c.blob(Shape(m.many(ellipse(13, 6, 7, 6, 10))), look("#2a1408", "#e8dcc8", "#fff8ea", "#ffffff"), shine=False)
    c.blob(Shape(m.many([(18, 8), (26, 4), (18, 2)]), smooth=False), GOLD, shine=False)
    c.flat(Shape(m.many(ellipse(15, 8, 1.6, 1.8, 6))), DARK)


def hue(key):
    """The ally's effect colours."""
    return LOOKS[key]["fx"]


__all__ = ["LOOKS", "pose", "figure", "falcon", "hue", "mix"]
