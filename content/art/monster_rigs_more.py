"""The second half of the monster rigs (imp, golem, wolf, wisp, treant), and the shots and ground bursts
of the monsters that hit from afar; drawn as in monster_rigs.py."""

import math

from figure_kit import Canvas, Mat, Shape, ellipse, tone
from monster_rigs import DARK, _eyes


def imp(c, st, m, R):
    flap = math.sin(m["t"] * 2 * math.pi)
    body = Mat.at(0, 0) * R * Mat.at(0, 48 + 4 * flap, -8 * m["reach"])
    for side in (-1, 1):
        wing = [(-6, 8), (-30, 30 + 10 * flap), (-26, 12), (-36, 6 + 8 * flap), (-20, -2)]
        lk = tone(st["wing"], 0.3) if side < 0 else st["wing"]
        c.blob(Shape(body.many([(x + (6 if side > 0 else 0), y) for x, y in wing]), smooth=False), lk, shine=False)
    c.line(body.many([(-10, -12), (-24, -22), (-34, -14), (-36, -4)]), st["main"]["outline"], 5)
    c.line(body.many([(-10, -12), (-24, -22), (-34, -14), (-36, -4)]), st["main"]["body"], 2.5)
    c.blob(Shape(body.many([(-36, 4), (-41, -6), (-31, -6)]), smooth=False), st["main"], shine=False, width=2.4)
    for x in (-6, 6):
        c.tube(body.many([(x, -10), (x + 2, -24)]), 5, tone(st["main"], 0.2), shine=False)
    c.blob(Shape(body.many(ellipse(0, 0, 16, 18, 14))), st["main"])
    for x, lean in ((-8, -10), (9, 10)):
        c.blob(Shape(body.many([(x - 5, 14), (x + lean, 30), (x + 5, 14)])), st["horn"], shine=False, width=2.4)
    _eyes(c, body, [(3, 4), (12, 4)], 4.3, st, m, pupil=st["main"]["outline"])
    c.line(body.many([(2, -7), (8, -10), (14, -6)]), DARK, 2)
    hand = (12 + 12 * max(0.0, m["reach"]), 2 + 6 * max(0.0, m["reach"]))
    c.tube(body.many([(8, -2), hand]), 5, st["main"], shine=False)
    if m["reach"] > -0.5 and m["fall"] == 0:
        r = 6 + 4 * (m["reach"] + 0.5)
        c.flat(Shape(body.many(ellipse(hand[0] + 5, hand[1] + 3, r * 1.5, r * 1.5, 12))), st["shot"]["shadow"], 0.45)
        c.blob(Shape(body.many(ellipse(hand[0] + 5, hand[1] + 3, r, r, 10))), st["shot"], width=2)


def golem(c, st, m, R):
    s = math.sin(m["t"] * 2 * math.pi) * m["stride"]
    for x, lk in ((-16 - 6 * s, tone(st["main"], 0.3)), (16 + 6 * s, st["main"])):
        c.blob(Shape(R.many([(x - 14, 0), (x - 12, 24), (x + 12, 24), (x + 15, 0)]), smooth=False), lk, shine=False)
    raise_ = (m["reach"] + 1) / 2
    back_arm = Mat.at(0, 0) * R * Mat.at(-30, 70, 20 - 30 * raise_)
    c.blob(Shape(back_arm.many([(-10, 6), (-16, -36), (4, -44), (10, 0)])), tone(st["main"], 0.3), shine=False)
    torso = [(-38, 20), (-44, 60), (-26, 92), (10, 98), (38, 80), (40, 36), (26, 18), (-10, 14)]
    c.blob(Shape(R.many(torso)), st["main"])
    for pts in (((-20, 40), (-8, 52), (-16, 66)), ((14, 36), (22, 50)), ((-30, 80), (-14, 84))):
        c.line(R.many(list(pts)), st["main"]["outline"], 2.2)
    for x, y, r in ((-6, 70, 7), (22, 62, 5), (-28, 52, 4)):
        c.blob(Shape(R.many([(x, y + r * 1.6), (x + r, y), (x, y - r * 1.6), (x - r, y)]), smooth=False), st["crystal"],
               shine=False, width=2.2)
    head = Mat.at(0, 0) * R * Mat.at(12, 102, -6 * m["reach"])
    c.blob(Shape(head.many([(-16, -6), (-14, 14), (10, 18), (20, 4), (16, -10)])), st["main"])
    for x in (2, 11):
        c.flat(Shape(head.many(ellipse(x, 4, 3.2, 2.4 if not m["hurt"] else 0.8, 8))), st["crystal"]["light"])
    # The front fist swings from overhead down to the ground in front.
    a = 150 - 165 * raise_ if m["reach"] >= 0 else 150 + 40 * m["reach"]
    arm = Mat.at(0, 0) * R * Mat.at(26, 78, a)
    c.blob(Shape(arm.many([(-9, 6), (-10, -30), (10, -30), (12, 6)])), st["main"], shine=False)
    c.blob(Shape(arm.many(ellipse(0, -42, 17, 15, 12))), st["main"])
    c.line(arm.many([(-8, -50), (8, -50)]), st["main"]["outline"], 2)


def wolf(c, st, m, R):
    s = math.sin(m["t"] * 2 * math.pi) * m["stride"]
    co = math.cos(m["t"] * 2 * math.pi) * m["stride"]
    lunge = 10 * max(0.0, m["reach"])
    body = Mat.at(0, 0) * R * Mat.at(lunge, 30 + 2 * abs(s), -8 * m["reach"])
    c.blob(Shape(body.many([(-28, 8), (-50, 22 + 6 * co), (-44, 8), (-54, 6 + 4 * co), (-30, 0)])), st["fur"], shine=False)
    legs = [((-22, -4), -1, True), ((16, -4), 1, True), ((-18, -4), 1, False), ((20, -4), -1, False)]
    for (x, y), phase, back in legs:
        swing = 12 * s * phase
        foot = (x + swing, -30 + max(0.0, 5 * co * phase))
        lk = tone(st["fur"], 0.3) if back else st["fur"]
        c.tube([body((x, y)), body(((x + foot[0]) / 2 - 3, -16)), body(foot)], 7, lk, shine=False)
    c.blob(Shape(body.many(ellipse(-4, 4, 30, 15, 14))), st["fur"])
    c.blob(Shape(body.many([(-10, -8), (6, -12), (22, -6), (10, -2)])), st["belly"], shine=False, width=2)
    head = body * Mat.at(30, 14, -10 * m["reach"] + (8 if m["hurt"] else 0))
    c.blob(Shape(head.many([(-12, 14), (-4, 28), (0, 14)]), smooth=False), st["fur"], shine=False)
    c.blob(Shape(head.many([(0, 16), (8, 30), (10, 12)]), smooth=False), st["fur"], shine=False)
    jaw = 6 * max(0.0, m["reach"])
    c.blob(Shape(head.many([(-12, 2), (-4, 16), (12, 12), (30, 4), (32, -2), (14, -6 - jaw), (-6, -8)])), st["fur"])
    c.flat(Shape(head.many(ellipse(31, 2, 3, 2.6, 8))), DARK)
    if jaw:
        c.flat(Shape(head.many([(14, -5), (28, -3), (20, -8 - jaw)])), "#ffffff")
    _eyes(c, head, [(12, 7)], 3.8, st, m)


def wisp(c, st, m, R):
    w = math.sin(m["t"] * 2 * math.pi)
    core = Mat.at(0, 0) * R * Mat.at(4 * m["reach"], 56 + 5 * w, 0)
    c.flat(Shape(core.many(ellipse(0, 0, 34, 34, 16))), st["main"]["body"], 0.25)
    flame = [(-18, -4), (-30 - 6 * w, 14), (-48, 8 + 8 * w), (-34, 24), (-14, 22), (0, 20), (16, 12), (18, -6), (4, -18), (-12, -16)]
    c.blob(Shape(core.many(flame)), st["main"])
    c.blob(Shape(core.many([(-8, -10), (-20, 6), (-10, 14), (8, 10), (10, -6)])), st["core"], shine=False, width=2)
    _eyes(c, core, [(0, 2), (8, 2)], 3.6, st, m, pupil=st["main"]["outline"])
    for i in range(3):
        a = m["t"] * 360 + i * 120
        x, y = 28 * math.cos(math.radians(a)), 10 * math.sin(math.radians(a)) - 6
        c.flat(Shape(core.many(ellipse(x, y, 3, 3, 6))), st["core"]["light"], 0.9)


def treant(c, st, m, R):
    s = math.sin(m["t"] * 2 * math.pi) * m["stride"]
    for x, lk in ((-14 - 5 * s, tone(st["wood"], 0.3)), (12 + 5 * s, st["wood"])):
        c.blob(Shape(R.many([(x - 16, 0), (x - 6, 18), (x + 6, 18), (x + 16, 0), (x + 4, 4), (x - 2, 0)])), lk, shine=False)
    trunk = [(-22, 12), (-24, 60), (-20, 104), (18, 104), (22, 60), (22, 12), (0, 8)]
    c.blob(Shape(R.many(trunk)), st["wood"])
    for pts in (((-12, 30), (-8, 54), (-14, 78)), ((10, 24), (12, 44))):
        c.line(R.many(list(pts)), st["wood"]["outline"], 2.2)
    _eyes(c, R, [(6, 74), (16, 74)], 4.5, st, m, pupil="#ffe66a")
    c.blob(Shape(R.many(ellipse(11, 56, 6, 4 + 2 * max(0.0, m["reach"]), 8))), tone(st["wood"], 0.6), shine=False, width=2)
    raise_ = (m["reach"] + 1) / 2
    a = 120 - 150 * raise_
    arm = Mat.at(0, 0) * R * Mat.at(16, 88, a)
    c.tube(arm.many([(0, 0), (4, -24), (0, -44)]), 9, st["wood"], shine=False)
    for tw in (((0, -44), (-10, -54)), ((0, -44), (8, -56)), ((2, -30), (12, -36))):
        c.tube(arm.many(list(tw)), 4, st["wood"], shine=False)
    crown = Mat.at(0, 0) * R * Mat.at(-2, 112, -4 * m["reach"])
    for x, y, r, t in ((-26, 4, 24, 0.3), (24, 2, 22, 0.2), (0, 20, 30, 0.0), (-12, -8, 20, 0.1), (14, -6, 20, 0.0)):
        c.blob(Shape(crown.many(ellipse(x, y, r, r * 0.85, 12))), tone(st["leaf"], t))
    for x, y in ((-14, 18), (10, 28), (20, 6)):
        c.blob(Shape(crown.many(ellipse(x, y, 4, 4, 8))), st["fruit"], shine=False, width=2)


def bullet(st, n):
    """A shot in flight, pointing right: a bright head with a tail; two images flicker."""
    c = Canvas()
    tail = [(-30 - 4 * n, 0), (-8, 8 - n), (8, 7), (12, 0), (8, -7), (-8, -8 + n)]
    c.flat(Shape(tail), st["shot"]["shadow"], 0.6)
    c.blob(Shape(ellipse(0, 0, 10 + n, 9 + n, 12)), st["shot"], width=2.4)
    c.flat(Shape(ellipse(2, 2, 4, 3, 8)), "#ffffff")
    return c.svg()


def burst(st, n, ground):
    """An impact: a star-shaped burst for a shot, rising spikes for a blow through the ground."""
    c = Canvas()
    lk = st["shot"]
    if ground:
        h = (22, 40, 26)[n]
        for x, k in ((-22, 0.6), (0, 1.0), (20, 0.75)):
            c.blob(Shape([(x - 9, 0), (x - 2, h * k), (x + 2, h * k * 0.92), (x + 9, 0)], smooth=False), lk, shine=False, width=2.4)
        c.flat(Shape(ellipse(0, 0, 36 + 6 * n, 6, 12)), lk["shadow"], 0.7 - 0.2 * n)
        return c.svg()
    r = 12 + 9 * n
    star = [(r * (1 if i % 2 == 0 else 0.5) * math.cos(math.radians(i * 36)),
             r * (1 if i % 2 == 0 else 0.5) * math.sin(math.radians(i * 36))) for i in range(10)]
    c.flat(Shape(ellipse(0, 0, r, r, 12)), lk["shadow"], 0.35)
    c.blob(Shape(star, smooth=False), lk, shine=False, width=2.4)
    return c.svg(alpha=1.0 - 0.25 * n)
