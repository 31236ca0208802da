"""The ten monster rigs, each drawn facing right on the point it stands on from one pose: `R` is the
figure's root transform (bob, squash, tilt, fall), `m` the pose's values (`t` the cycle phase 0..1, `reach`
the attack from -1 wound up to 1 struck, `hurt`). Colours come by role from the style sheet in
monster_frames.py, so each variation is the same drawing in its own colours.
"""

import math

from figure_kit import Mat, Shape, ellipse, tone

DARK = "#1c1430"


def _eyes(c, R, pts, r, st, m, pupil=DARK):
    for x, y in pts:
        if m["hurt"] or m["fall"] > 0.5:
            c.line(R.many([(x - r * 0.8, y + r * 0.6), (x + r * 0.8, y - r * 0.6)]), DARK, max(1.8, r * 0.4))
            c.line(R.many([(x - r * 0.8, y - r * 0.6), (x + r * 0.8, y + r * 0.6)]), DARK, max(1.8, r * 0.4))
            continue
        c.blob(Shape(R.many(ellipse(x, y, r, r * 1.15, 10))), st["eye"], shine=False, width=2.2, lift=(0, 0))
        c.flat(Shape(R.many(ellipse(x + r * 0.35, y, r * 0.5, r * 0.7, 8))), pupil)
        c.flat(Shape(R.many(ellipse(x + r * 0.5, y + r * 0.35, r * 0.2, r * 0.2, 6))), "#ffffff")


def slime(c, st, m, R):
    w = 34 + 3 * math.sin(m["t"] * 2 * math.pi) + 6 * max(0.0, m["reach"])
    h = 44 - 3 * math.sin(m["t"] * 2 * math.pi) - 6 * max(0.0, -m["reach"])
    lean = 6 * m["reach"]
    dome = [(-w, 2), (-w * 0.95, h * 0.45), (-w * 0.55 + lean * 0.5, h * 0.92), (lean, h), (w * 0.55 + lean, h * 0.9),
            (w * 0.98 + lean * 0.5, h * 0.45), (w, 2), (0, -1)]
    c.blob(Shape(R.many(dome)), st["main"])
    c.flat(Shape(R.many(ellipse(-w * 0.35 + lean, h * 0.62, w * 0.16, h * 0.12, 8))), st["main"]["light"])
    _eyes(c, R, [(w * 0.28 + lean, h * 0.5), (w * 0.62 + lean, h * 0.48)], 5.5, st, m)
    c.line(R.many([(w * 0.34 + lean, h * 0.3), (w * 0.46 + lean, h * 0.24), (w * 0.58 + lean, h * 0.3)]), DARK, 2.2)


def goblin(c, st, m, R):
    s = math.sin(m["t"] * 2 * math.pi) * m["stride"]
    hip = (0, 26)
    for foot, lk in (((-6 - 9 * s, 0), tone(st["cloth"], 0.3)), ((6 + 9 * s, 0), st["cloth"])):
        c.tube(R.many([hip, ((hip[0] + foot[0]) / 2 + 3, 12), foot]), 8, lk, shine=False)
        c.blob(Shape(R.many(ellipse(foot[0] + 3, foot[1] + 3, 7, 4, 8))), st["dark"], shine=False)
    c.blob(Shape(R.many(ellipse(0, 34, 15, 15))), st["cloth"])
    c.flat(Shape(R.many([(-14, 24), (14, 24), (12, 29), (-13, 29)]), smooth=False), st["dark"]["body"])
    # Club arm: wound back, then brought down in front.
    # Club arm: resting back over the shoulder, wound further back, then brought down in front.
    a = 60 - 160 * m["reach"] if m["reach"] >= 0 else 60 - 30 * m["reach"]
    sh = (6, 40)
    hand = (sh[0] + 8 + 10 * max(0.0, m["reach"]), sh[1] - 8 + 6 * max(0.0, m["reach"]))
    club = Mat.at(*R(hand), a + m["rot"], m["sx"], m["sy"])
    head = Mat.at(0, 0) * R * Mat.at(2, 62, -4 * m["reach"])

    def arm():
        c.tube(club.many([(0, -4), (0, 30)]), 7, st["wood"], shine=False)
        c.blob(Shape(club.many(ellipse(0, 34, 8, 11, 10))), st["wood"])
        c.tube([R(sh), R(hand)], 6, st["main"], shine=False)
        c.blob(Shape(R.many(ellipse(hand[0], hand[1], 5, 5, 8))), st["main"], shine=False)

    if m["reach"] < 0.5:
        arm()
    for side in (-1, 1):
        ear = [(side * 14, 6), (side * 34, 16), (side * 16, -4)] if side < 0 else [(12, 6), (30, 14), (14, -4)]
        c.blob(Shape(head.many(ear), smooth=False), st["main"] if side > 0 else tone(st["main"], 0.2), shine=False)
    c.blob(Shape(head.many(ellipse(0, 0, 19, 17, 14))), st["main"])
    c.blob(Shape(head.many([(14, 2), (27, -4), (15, -9)])), st["main"], shine=False)
    _eyes(c, head, [(4, 4), (13, 4)], 4.2, st, m)
    c.line(head.many([(0, -9), (7, -11), (13, -8)]), DARK, 2)
    c.flat(Shape(head.many([(6, -10), (8, -15), (10, -10.5)]), smooth=False), "#ffffff")
    if m["reach"] >= 0.5:
        arm()


def mushroom(c, st, m, R):
    s = math.sin(m["t"] * 2 * math.pi) * m["stride"]
    for x in (-9 + 5 * s, 9 - 5 * s):
        c.blob(Shape(R.many(ellipse(x, 4, 8, 5, 8))), st["stem"], shine=False)
    stem = [(-15, 4), (-17, 28), (-12, 44), (12, 44), (17, 28), (15, 4), (0, 2)]
    c.blob(Shape(R.many(stem)), st["stem"])
    _eyes(c, R, [(2, 24), (11, 24)], 4.2, st, m)
    c.line(R.many([(3, 14), (7, 12), (11, 14)]), DARK, 2)
    squash = 1 + 0.18 * m["reach"]
    cap = Mat.at(0, 0) * R * Mat.at(-2 * m["reach"], 44 - 4 * m["reach"], -6 * m["reach"], 1.0, squash)
    dome = [(-42, 0), (-38, 18), (-20, 34), (0, 38), (22, 33), (40, 18), (44, 0), (0, -6)]
    c.blob(Shape(cap.many(dome)), st["main"])
    for x, y, r in ((-22, 18, 6), (4, 26, 7), (26, 14, 5), (-4, 8, 4)):
        c.blob(Shape(cap.many(ellipse(x, y, r, r * 0.85, 8))), st["spot"], shine=False, width=2)


def bat(c, st, m, R):
    flap = math.sin(m["t"] * 2 * math.pi)
    body = Mat.at(0, 0) * R * Mat.at(6 * m["reach"], 58 + 5 * flap, -18 * m["reach"])
    for side, lk in ((-1, tone(st["wing"], 0.3)), (1, st["wing"])):
        lift = 26 * flap * side
        tip = (-side * 8 - 40, 14 + lift) if side < 0 else (-36, 8 + lift)
        wing = [(-4, 6), (-18, 20 + lift * 0.6), tip, (-32, -4 + lift * 0.5), (-22, 0 + lift * 0.3), (-14, -8 + lift * 0.2), (-4, -4)]
        if side > 0:
            wing = [(-x * 0.9 + 4, y) for x, y in wing]
        c.blob(Shape(body.many(wing), smooth=False), lk, shine=False)
    c.blob(Shape(body.many(ellipse(0, 0, 17, 15, 14))), st["main"])
    for x in (-8, 6):
        c.blob(Shape(body.many([(x - 5, 10), (x, 24), (x + 5, 10)]), smooth=False), st["main"], shine=False)
    _eyes(c, body, [(4, 3), (12, 3)], 4, st, m)
    c.flat(Shape(body.many([(6, -6), (8, -11), (10, -6)]), smooth=False), "#ffffff")
    for x in (-5, 4):
        c.line(body.many([(x, -14), (x + 1, -20), (x + 4, -22)]), DARK, 2.2)


def skeleton(c, st, m, R):
    s = math.sin(m["t"] * 2 * math.pi) * m["stride"]
    bone = st["bone"]
    hip = (0, 30)
    for foot, lk in (((-6 - 10 * s, 0), tone(bone, 0.25)), ((6 + 10 * s, 0), bone)):
        c.tube(R.many([hip, ((hip[0] + foot[0]) / 2 + 4, 15), foot]), 4, lk, shine=False)
        c.blob(Shape(R.many(ellipse(foot[0] + 3, 2, 6, 3, 8))), lk, shine=False)
    c.tube(R.many([(0, 30), (0, 62)]), 4, bone, shine=False)
    c.blob(Shape(R.many(ellipse(0, 30, 10, 5, 10))), bone, shine=False)
    for y in (40, 47, 54):
        c.tube(R.many([(-10, y), (0, y + 3), (10, y)]), 3.4, bone, shine=False)
    a = 70 - 150 * (m["reach"] + 1) / 2
    sh = (4, 60)
    hand = (sh[0] + 10 + 6 * m["reach"], sh[1] - 16 + 8 * m["reach"])
    blade = Mat.at(*R(hand), a + m["rot"], m["sx"], m["sy"])
    c.blob(Shape(blade.many([(-3, 4), (-4, 36), (1, 44), (4, 34), (3, 4)])), st["metal"], shine=False)
    c.blob(Shape(blade.many([(-8, 2), (8, 2), (8, 6), (-8, 6)]), smooth=False), st["accent"], shine=False, width=2.4)
    c.tube([R(sh), R(hand)], 3.6, bone, shine=False)
    head = Mat.at(0, 0) * R * Mat.at(2, 76, -5 * m["reach"])
    c.blob(Shape(head.many(ellipse(0, 2, 17, 16, 14))), bone)
    c.blob(Shape(head.many([(-2, -10), (-2, -20), (14, -20), (16, -8)])), bone, shine=False)
    for x in (1, 11):
        c.flat(Shape(head.many(ellipse(x, 2, 4.5, 5, 8))), DARK)
        if not m["hurt"]:
            c.flat(Shape(head.many(ellipse(x + 1, 2, 2, 2.3, 6))), st["accent"]["light"])
    for x in (4, 8, 12):
        c.line(head.many([(x, -14), (x, -19)]), DARK, 1.4)
    c.blob(Shape(head.many([(-16, 6), (-4, 22), (8, 18), (-10, 14)])), st["accent"], shine=False)
