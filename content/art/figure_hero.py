"""The knight: one big-headed rig posed into every frame the hero plays, in two colour sets (the hero and
his phantom), with the hand and the sword as parts of their own so that any sword can be held; and the
swords, one drawing recoloured for each rarity.

A pose names where the feet, hands and sword are; the body is drawn from it, and the frame places the hand
and the sword at the same point, turned the same way.
"""

import math

from figure_kit import Canvas, Mat, Shape, ellipse, look, mix, tone

# Colour sets by variation: 1 the hero, 2 the phantom knight in dark red.
STYLE = {
    1: {"armor": look("#1b2233", "#7d8aa3", "#c9d3e3", "#f4f8ff"), "trim": look("#4a2a06", "#c47a12", "#f4b02c", "#ffe07a"),
        "cloth": look("#3a0a12", "#a3202c", "#e03a3e", "#ff9a8c"), "skin": look("#3a1c0c", "#d08a5e", "#f2b98e", "#ffdcc0"),
        "eye": "#1c1430", "glint": "#ffffff", "fx": look("#5a4208", "#ffd84a", "#fff3b0", "#ffffff")},
    2: {"armor": look("#1a0508", "#6a1820", "#9a2830", "#d8606a"), "trim": look("#0a0a10", "#2a2a36", "#4a4a5a", "#8a8a9e"),
        "cloth": look("#0e0204", "#3a0810", "#5a1018", "#9a2a32"), "skin": look("#050103", "#12040a", "#1e0810", "#3a1420"),
        "eye": "#ff3b30", "glint": "#ffd0c0", "fx": look("#3a0208", "#c01020", "#ff4040", "#ffc0b0")},
}
HIP = 34.0
THIGH, SHIN = 18.0, 18.0


def _knee(hip, foot, forward=1.0):
    """Two-bone leg: the knee bends forward (towards +x) when the leg is shorter than its reach."""
    dx, dy = foot[0] - hip[0], foot[1] - hip[1]
    dist = max(1e-3, min(math.hypot(dx, dy), THIGH + SHIN - 0.01))
    a = math.acos(max(-1.0, min(1.0, (THIGH ** 2 + dist ** 2 - SHIN ** 2) / (2 * THIGH * dist))))
    base = math.atan2(dy, dx)
    ang = base + a * forward
    return (hip[0] + THIGH * math.cos(ang), hip[1] + THIGH * math.sin(ang))


def pose(**kw):
    """A pose: body offset, lean (degrees, back is positive), head tilt, feet, hands and the sword's angle
    (degrees counter-clockwise from straight up), the cape's swing, and whether the sword is behind."""
    p = dict(dx=0.0, dy=0.0, lean=0.0, tilt=0.0, fb=(-9.0, 0.0), ff=(9.0, 0.0), hb=(-14.0, 46.0),
             hf=(18.0, 46.0), sword=-20.0, cape=0.0, behind=False, fx=None, squint=False)
    p.update(kw)
    return p


def body(variation, p):
    """The body sprite of a pose (legs, cape, torso, back arm, head, front arm), and the front hand's point."""
    st = STYLE[variation]
    armor, back_armor = st["armor"], tone(st["armor"], 0.25)
    c = Canvas()
    hip = (p["dx"], HIP + p["dy"])
    torso = Mat.at(hip[0], hip[1], p["lean"])
    # Cape behind everything.
    sw = p["cape"]
    cape = [torso((-12, 36)), torso((-20 - sw * 0.4, 12)), torso((-26 - sw, -22)), torso((-12 - sw * 0.6, -26)),
            torso((-2, -10)), torso((4, 30))]
    c.blob(Shape(cape), st["cloth"], shine=False)
    # Back leg, then front leg, each with its boot.
    for foot, side, lk in ((p["fb"], -4, back_armor), (p["ff"], 5, armor)):
        top = torso((side, -2))
        knee = _knee(top, foot)
        c.tube([top, knee, foot], 11, lk, shine=lk is armor)
        c.blob(Shape(ellipse(foot[0] + 3, foot[1] + 4, 9, 5.5)), tone(st["trim"], 0.1 if lk is armor else 0.35),
               shine=False)
    # Back arm.
    shoulder_b = torso((-9, 30))
    c.tube([shoulder_b, p["hb"]], 9, back_armor, shine=False)
    c.blob(Shape(ellipse(p["hb"][0], p["hb"][1], 6, 6, 8)), back_armor, shine=False)
    # Torso: breastplate, belt and a gold trim.
    c.blob(Shape(torso.many(ellipse(1, 18, 16, 19))), armor)
    c.flat(Shape(torso.many([(-14, 4), (15, 4), (15, 9), (-14, 9)]), smooth=False), st["trim"]["shadow"])
    c.line(torso.many([(-6, 30), (2, 24), (9, 30)]), st["trim"]["body"], 3)
    # Head: a big helmet with an open face, eyes, cheek guards and a plume.
    head = torso * Mat.at(3, 62, p["tilt"])
    plume = [head((-2, 28)), head((-16, 34)), head((-34, 26)), head((-40, 10)), head((-28, 16)), head((-12, 22))]
    c.blob(Shape(plume), st["cloth"])
    c.blob(Shape(head.many(ellipse(0, 0, 30, 29, 16))), armor)
    c.blob(Shape(head.many([(-2, 24), (4, 33), (10, 24)]), smooth=False), st["trim"], shine=False)
    c.blob(Shape(head.many(ellipse(9, -3, 16, 14))), st["skin"], shine=False)
    c.line(head.many([(-8, 12), (10, 15), (27, 8)]), armor["outline"], 3)
    c.flat(Shape(head.many([(-7, 12), (10, 15), (27, 8), (25, 12), (10, 19), (-6, 16)])), st["trim"]["body"])
    for ex in (5, 16):
        if p["squint"]:
            c.line(head.many([(ex - 3, -1), (ex, -3), (ex + 3, -1)]), st["eye"], 2.2)
        else:
            c.flat(Shape(head.many(ellipse(ex, -2, 2.8, 4.2, 8))), st["eye"])
            c.flat(Shape(head.many(ellipse(ex + 0.8, -0.6, 1.0, 1.3, 6))), st["glint"])
    c.blob(Shape(head.many([(-12, -4), (-6, -22), (2, -18), (-2, -6)])), tone(armor, 0.1), shine=False)
    # Front arm with its pauldron; the hand itself is a part of its own.
    shoulder_f = torso((7, 30))
    c.tube([shoulder_f, p["hf"]], 9, armor)
    c.blob(Shape(torso.many(ellipse(7, 31, 10, 8))), st["trim"])
    return c


def hand(variation):
    """The front gauntlet closed round a grip, its pivot on the grip."""
    st = STYLE[variation]
    c = Canvas()
    c.blob(Shape(ellipse(0, 0, 7.5, 6.5, 10)), st["armor"])
    c.line([(-4, -2), (4, -2)], st["armor"]["outline"], 1.6)
    c.blob(Shape(ellipse(-5, 3, 3.5, 3, 8)), st["trim"], shine=False)
    return c.svg(pivot=(0, 0))[0]


# Swords by rarity: blade, guard and grip looks (the metal takes on the rarity as it rises).
BLADES = [
    look("#1b2233", "#7d8aa3", "#c9d3e3", "#f4f8ff"),
    look("#0f3312", "#6fa88a", "#cfe8da", "#f4fff8"),
    look("#0a2352", "#5b8fd0", "#bcd8ff", "#f0f8ff"),
    look("#2c0d4d", "#8a5cc8", "#d8c0ff", "#faf2ff"),
    look("#4a2a06", "#d09a3a", "#ffe6a0", "#fffbe8"),
    look("#4a0a10", "#c8403c", "#ffc0a8", "#fff4ee"),
]
GUARDS = [look("#2a1408", "#6e3a1c", "#9a5630", "#cf8d5c"), look("#0f3312", "#35913a", "#5cc25a", "#a5ec8f"),
          look("#0a2352", "#2462c4", "#3d8ef0", "#93c8ff"), look("#2c0d4d", "#7636b8", "#a65be8", "#d6a8ff"),
          look("#4a2a06", "#c7841a", "#f5b731", "#ffe489"), look("#4a0a10", "#b3242c", "#ee4545", "#ff9a8c")]
GEMS = ["#9aa3ad", "#7dff6a", "#6ad8ff", "#ff7af0", "#ff4a4a", "#ffe14a"]
PHANTOM_BLADE = (look("#12030a", "#5a0e18", "#9a1c28", "#ff6a5a"), look("#050103", "#1e0408", "#3a0a10", "#7a1a22"),
                 "#ff2a2a")


def sword(rarity, phantom=False):
    """One sword pointing up, its pivot on the grip. Higher rarities grow a longer, wider blade, a gem and,
    from legendary up, a glow."""
    blade, guard, gem = PHANTOM_BLADE if phantom else (BLADES[rarity - 1], GUARDS[rarity - 1], GEMS[rarity - 1])
    r = 6 if phantom else rarity
    length, width = 70 + 4 * r, 5.5 + 0.5 * r
    c = Canvas()
    if r >= 5:
        glow = mix(blade["body"], "#ffffff", 0.3)
        c.flat(Shape(ellipse(0, 12 + length / 2, width + 9, length / 2 + 9, 16)), glow, 0.28)
    tip = 12 + length
    edge = [(-width, 12), (-width, tip - 16), (0, tip), (width, tip - 16), (width, 12)]
    c.blob(Shape(edge, smooth=False), blade, shine=False)
    c.line([(0, 16), (0, tip - 12)], blade["light"], 2)
    c.line([(width * 0.5, 16), (width * 0.5, tip - 16)], blade["shadow"], 1.5)
    spread = 13 + r * 1.5
    guard_pts = [(-spread, 8), (-spread - 3, 13), (0, 15), (spread + 3, 13), (spread, 8), (0, 6)]
    c.blob(Shape(guard_pts, smooth=r >= 3), guard, shine=False)
    c.tube([(0, -10), (0, 6)], 6, look("#1e0e04", "#4a2a12", "#6e4420", "#a0703c"), shine=False)
    c.blob(Shape(ellipse(0, -13, 4.5, 4.5, 8)), guard, shine=False)
    if r >= 2:
        c.blob(Shape(ellipse(0, 10.5, 3.4, 3.4, 8)), look("#1b2233", gem, gem, "#ffffff"), shine=False)
        c.flat(Shape(ellipse(-1, 11.5, 1.1, 1.1, 6)), "#ffffff")
    return c.svg(pivot=(0, 0))[0]


# The fire of the two skills that shoot: the same in both colour sets, as the element's colour.
FIRE = look("#4a1204", "#e04a14", "#ff9a2a", "#ffe9a0")


def _flame(c, length, height, flicker):
    """A flame pointing to +x with its tail streaming back: dark rim, body, a bright core, a white heart."""
    tail = [(-length, flicker), (-length * 0.55, height * 0.55), (0, height), (height * 0.9, 0), (0, -height),
            (-length * 0.55, -height * 0.55 + flicker)]
    c.flat(Shape(tail), FIRE["outline"], 0.9)
    c.flat(Shape([(x * 0.9, y * 0.8) for x, y in tail]), FIRE["shadow"], 0.95)
    c.flat(Shape([(x * 0.7 + height * 0.15, y * 0.55) for x, y in tail]), FIRE["body"])
    c.flat(Shape(ellipse(height * 0.2, 0, height * 0.45, height * 0.4, 12)), FIRE["light"])


def effect(variation, kind, n):
    """The hero's sword effects: a slash arc growing and fading, a burst ring, a spark at the sword tip; and
    what his two shooting skills send off: an ember bolt and a dragon's head of fire."""
    fx = STYLE[variation]["fx"]
    c = Canvas()
    if kind == "Bolt":
        _flame(c, 54 + 8 * n, 11, 3 - 6 * n)
    elif kind == "Dragon":
        # A snout with an open jaw, horns swept back and a mane of flame behind.
        _flame(c, 120 + 12 * n, 30, 6 - 12 * n)
        jaw = 8 + 6 * n
        head = [(-30, 18), (-6, 26), (22, 18), (44, 8), (34, 2), (10, 2 - jaw * 0.3), (40, -jaw), (30, -16), (-4, -20),
                (-30, -14)]
        c.blob(Shape(head), FIRE, shine=False)
        for hx in (-22, -8):
            c.flat(Shape([(hx, 20), (hx - 26, 40), (hx + 6, 24)], smooth=False), FIRE["outline"], 0.9)
            c.flat(Shape([(hx, 21), (hx - 20, 36), (hx + 4, 24)], smooth=False), FIRE["light"])
        c.flat(Shape(ellipse(12, 12, 5, 3.5, 8)), "#fff6c8")
        c.flat(Shape(ellipse(13, 12, 2, 2, 6)), FIRE["outline"])
        # Fangs in the open jaw.
        for tx in (18, 28):
            c.flat(Shape([(tx, 3), (tx + 3, -4 - n), (tx + 6, 3)], smooth=False), "#fff6c8")
    elif kind == "Slash":
        spread = 70 + n * 25
        outer = [(60 * math.cos(math.radians(a)), 60 * math.sin(math.radians(a))) for a in range(90, 90 - spread - 1, -15)]
        inner = [(44 * math.cos(math.radians(a)), 44 * math.sin(math.radians(a))) for a in range(90 - spread, 91, 15)]
        c.flat(Shape(outer + inner), fx["shadow"], 0.55 - n * 0.12)
        c.line(outer, fx["light"], 6 - n * 1.5, 0.95 - n * 0.2)
        c.line(outer, fx["body"], 3, 0.95 - n * 0.2)
    elif kind == "Ring":
        r = 30 + n * 22
        c.line(ellipse(0, 0, r, r * 0.45, 20) + [(r, 0)], fx["shadow"], 9 - n * 2, 0.7 - n * 0.15)
        c.line(ellipse(0, 0, r, r * 0.45, 20) + [(r, 0)], fx["light"], 3, 0.9 - n * 0.2)
    else:
        r = 9 + n * 6
        star = [(r * (1 if i % 2 == 0 else 0.4) * math.cos(math.radians(90 + i * 45)),
                 r * (1 if i % 2 == 0 else 0.4) * math.sin(math.radians(90 + i * 45))) for i in range(8)]
        c.flat(Shape(ellipse(0, 0, r * 1.4, r * 1.4, 12)), fx["shadow"], 0.4)
        c.flat(Shape(star, smooth=False), fx["light"], 0.95)
        c.flat(Shape(ellipse(0, 0, r * 0.35, r * 0.35, 8)), "#ffffff")
    return c.svg()
