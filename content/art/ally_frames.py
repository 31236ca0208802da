"""The allies' animations: Idle, Run and an Attack of each ally's own (with its action frame, and a ready
frame for those that need one), the effects their attacks show, and the shots and sprite effects their
actors play: Falconry's falcon and Melz's fire orb as `Projectile` and `ProjectileHit`, LionLight's roar
and afterimage, Naiad's splashes. One colour set each (variation 1)."""

import math

import figure_ally
from figure_ally import pose
from figure_kit import Canvas, Mat, Shape, ellipse
from frame_kit import animation, centre_of, entry, frame

VARIATION = 1
ORDER = {"body": 10, "fx": 40}


def _idle(**kw):
    return [pose(dy=-d, arm=kw.get("arm", 20) + 2 * d, weapon=kw.get("weapon"), back=-20 - d) for d in (0, 1, 2, 1)]


def _run(**kw):
    out = []
    for i in range(4):
        s = math.sin(2 * math.pi * i / 4)
        out.append(pose(step=s, dy=2 * abs(math.cos(math.pi * i / 2)), lean=-8, arm=kw.get("arm", 40) + 10 * s,
                        weapon=kw.get("weapon"), back=-30 - 20 * s))
    return out


# Attacks: poses with the effect each frame shows ((kind, n, origin, scale) or None) and the frame codes.
def _attacks(key):
    fx = {}
    if key == "Aleck":
        ps = [pose(dy=-6, arm=60, weapon=200, lean=8), pose(dy=4, arm=150, weapon=210, step=0.3, lift=8),
              pose(dy=10, arm=170, weapon=200, lift=10, squint=True), pose(dy=8, arm=160, weapon=170, lean=-6, lift=8),
              pose(dy=2, arm=110, weapon=110, lean=-12), pose(dy=-4, arm=60, weapon=60, lean=-16, mouth=True),
              pose(dy=-5, arm=50, weapon=50, lean=-14), pose(dy=-2, arm=40, weapon=60, lean=-4)]
        fx = {4: ("Slash", 0, (30, 50), 1.0), 5: ("Burst", 0, (54, 10), 1.0), 6: ("Burst", 1, (54, 10), 1.1),
              7: ("Burst", 2, (54, 10), 1.2)}
        return 0.8, ps, fx, {2: "ActionReady", 5: "Action"}
    if key == "Arsh":
        ps = [pose(arm=70, weapon=95, lean=6, back=-40), pose(arm=60, weapon=92, lean=10, dx=-4, back=-60),
              pose(arm=90, weapon=90, lean=-10, dx=8, step=0.4, back=-10), pose(arm=92, weapon=90, lean=-14, dx=14, step=0.5, mouth=True),
              pose(arm=90, weapon=90, lean=-10, dx=10, step=0.4), pose(arm=40, weapon=120, lean=0)]
        fx = {2: ("Streak", 0, (90, 56), 1.0), 3: ("Streak", 1, (110, 56), 1.0), 4: ("Streak", 2, (120, 56), 1.0)}
        return 0.6, ps, fx, {3: "Action"}
    if key == "Emmet":
        ps = [pose(arm=60, weapon=150), pose(arm=140, weapon=180, dy=2), pose(arm=160, weapon=180, dy=4, squint=True),
              pose(arm=160, weapon=180, dy=4, squint=True), pose(arm=130, weapon=175, dy=2), pose(arm=40, weapon=150)]
        fx = {2: ("Sparkle", 0, (26, 110), 1.0), 3: ("Sparkle", 1, (26, 110), 1.0), 4: ("Sparkle", 2, (20, 100), 1.0)}
        return 0.7, ps, fx, {3: "Action"}
    if key == "Executioner":
        ps = [pose(arm=150, weapon=220, lean=10, dy=-2), pose(arm=175, weapon=230, lean=12, mouth=True),
              pose(arm=80, weapon=90, lean=-14, step=0.4), pose(arm=40, weapon=40, lean=-18, step=0.4),
              pose(arm=160, weapon=220, lean=6), pose(arm=50, weapon=50, lean=-16, step=0.4),
              pose(arm=40, weapon=60, lean=-4)]
        fx = {2: ("Slash", 0, (40, 50), 1.2), 3: ("Slash", 1, (40, 40), 1.2), 5: ("Slash", 2, (44, 40), 1.3)}
        return 0.9, ps, fx, {2: "Action"}
    if key == "Falconry":
        ps = [pose(arm=100, weapon=180, back=-30), pose(arm=150, weapon=180, lean=6, back=-50),
              pose(arm=165, weapon=180, lean=8, back=-60), pose(arm=100, weapon=110, lean=-10, step=0.3, mouth=True),
              pose(arm=95, weapon=100, lean=-8, step=0.3), pose(arm=50, weapon=140)]
        fx = {i: ("Perch", i % 2, None, 1.0) for i in range(3)}
        fx[3] = ("Feather", 0, (60, 70), 1.0)
        fx[4] = ("Feather", 1, (70, 74), 1.0)
        return 0.6, ps, fx, {3: "Action"}
    if key == "ForestHunter":
        ps = [pose(arm=90, weapon=180, back=60), pose(arm=90, weapon=180, back=80, lean=4),
              pose(arm=92, weapon=180, back=95, lean=6, squint=True), pose(arm=90, weapon=180, back=40, lean=-4),
              pose(arm=88, weapon=180, back=10), pose(arm=40, weapon=160)]
        fx = {3: ("Arrow", 0, (70, 62), 1.0), 4: ("Arrow", 1, (110, 62), 1.0)}
        return 0.7, ps, fx, {3: "Action"}
    if key == "LionLight":
        ps = [pose(arm=120, weapon=180), pose(arm=170, weapon=180, dy=3, lean=6), pose(arm=175, weapon=180, dy=4, lean=8, mouth=True),
              pose(arm=90, weapon=90, lean=-12, mouth=True, step=0.4), pose(arm=70, weapon=80, lean=-10, mouth=True, step=0.4),
              pose(arm=40, weapon=110)]
        fx = {3: ("Roar", 0, (40, 60), 1.0), 4: ("Roar", 1, (50, 60), 1.0)}
        return 0.7, ps, fx, {3: "Action"}
    if key == "Melz":
        ps = [pose(arm=90, weapon=150), pose(arm=150, weapon=180, dy=2), pose(arm=170, weapon=185, dy=4, mouth=True),
              pose(arm=110, weapon=120, dy=2, lean=-6), pose(arm=100, weapon=110, lean=-4), pose(arm=80, weapon=120),
              pose(arm=40, weapon=150)]
        fx = {1: ("Sparkle", 0, (16, 100), 1.0), 2: ("Sparkle", 1, (16, 108), 1.0), 3: ("Burst", 0, (40, 84), 0.6)}
        return 0.8, ps, fx, {1: "ActionReady", 3: "Action"}
    if key == "Naiad":
        ps = [pose(arm=60, weapon=120, dx=-2), pose(arm=100, weapon=150, lean=-6), pose(arm=120, weapon=160, lean=-10, mouth=True),
              pose(arm=130, weapon=160, lean=-12), pose(arm=90, weapon=120, lean=-8, mouth=True), pose(arm=50, weapon=120)]
        fx = {1: ("Spray", 0, (-34, 10), 1.0), 2: ("Spray", 1, (-40, 12), 1.0), 3: ("Spray", 2, (-44, 14), 1.0),
              4: ("Spray", 1, (-40, 12), 1.0)}
        # The wave breaks a third of the way along her ride, while the monsters near the knight are in it.
        return 0.9, ps, fx, {2: "Action"}
    if key == "Richard":
        ps = [pose(arm=90, weapon=160), pose(arm=160, weapon=180, dy=3, lean=6), pose(arm=170, weapon=180, dy=4, mouth=True),
              pose(arm=70, weapon=80, lean=-10, dy=-3, step=0.3), pose(arm=60, weapon=70, lean=-10, dy=-3), pose(arm=40, weapon=150)]
        fx = {3: ("Ring", 0, (0, 2), 1.0), 4: ("Ring", 1, (0, 2), 1.0), 5: ("Ring", 2, (0, 2), 1.0)}
        return 0.7, ps, fx, {3: "Action"}
    raise ValueError(key)


STANCE = {"Aleck": dict(arm=35, weapon=165), "Falconry": dict(arm=100, weapon=180), "ForestHunter": dict(arm=60, weapon=180),
          "Arsh": dict(arm=30, weapon=170), "Emmet": dict(arm=40, weapon=175), "Executioner": dict(arm=30, weapon=160),
          "Richard": dict(arm=40, weapon=160), "Naiad": dict(arm=50, weapon=120), "Melz": dict(arm=40, weapon=150)}


# ---- Effects: each drawn centred on its origin, in the ally's effect colours --------------------------

def effect(key, kind, n):
    fx = figure_ally.hue(key)
    c = Canvas()
    if kind == "Burst":
        r = 14 + 12 * n
        star = [(r * (1 if i % 2 == 0 else 0.45) * math.cos(math.radians(i * 30)), r * (1 if i % 2 == 0 else 0.45) * math.sin(math.radians(i * 30)) * 0.8)
                for i in range(12)]
        c.flat(Shape(ellipse(0, 0, r * 1.3, r * 1.0, 14)), fx["shadow"], 0.45 - 0.1 * n)
        c.flat(Shape(star, smooth=False), fx["body"], 0.95 - 0.2 * n)
        c.flat(Shape(ellipse(0, 0, r * 0.4, r * 0.3, 10)), fx["light"], 0.9 - 0.2 * n)
    elif kind == "Slash":
        spread = 80 + 25 * n
        outer = [(56 * math.cos(math.radians(a)), 56 * math.sin(math.radians(a))) for a in range(90, 90 - spread - 1, -15)]
        inner = [(40 * math.cos(math.radians(a)), 40 * math.sin(math.radians(a))) for a in range(90 - spread, 91, 15)]
        c.flat(Shape(outer + inner), fx["shadow"], 0.6 - 0.12 * n)
        c.line(outer, fx["light"], 6 - 1.5 * n, 0.95 - 0.2 * n)
    elif kind == "Streak":
        length = 60 + 30 * n
        c.flat(Shape([(-length, -5 + n), (0, -9), (24, 0), (0, 9), (-length, 5 - n)]), fx["body"], 0.8 - 0.2 * n)
        c.line([(-length * 0.8, 0), (18, 0)], fx["light"], 3, 0.95 - 0.2 * n)
    elif kind == "Sparkle":
        for i, (x, y) in enumerate(((0, 0), (-16, -10), (14, -14), (8, 14))[: 2 + n]):
            r = 9 - 2 * i + 2 * n
            cross = [(x, y + r), (x + r * 0.25, y + r * 0.25), (x + r, y), (x + r * 0.25, y - r * 0.25), (x, y - r),
                     (x - r * 0.25, y - r * 0.25), (x - r, y), (x - r * 0.25, y + r * 0.25)]
            c.flat(Shape(cross, smooth=False), fx["body"] if i else fx["light"], 0.95)
        c.flat(Shape(ellipse(0, 0, 18 + 4 * n, 18 + 4 * n, 12)), fx["body"], 0.25)
    elif kind == "Ring":
        r = 30 + 26 * n
        ring = ellipse(0, 0, r, r * 0.3, 22) + [(r, 0)]
        c.line(ring, fx["shadow"], 10 - 2 * n, 0.75 - 0.15 * n)
        c.line(ring, fx["light"], 3, 0.9 - 0.2 * n)
        for i in range(5):
            a = math.radians(20 + 35 * i)
            c.flat(Shape([(r * 0.8 * math.cos(a) - 3, 0), (r * 0.8 * math.cos(a), 20 + 8 * n), (r * 0.8 * math.cos(a) + 3, 0)], smooth=False),
                   fx["body"], 0.7 - 0.15 * n)
    elif kind == "Arrow":
        c.line([(-40, 0), (20, 0)], "#a8612a", 3)
        c.flat(Shape([(20, -5), (32, 0), (20, 5)], smooth=False), "#c9d3e3")
        c.flat(Shape([(-40, 0), (-48, 6), (-36, 0), (-48, -6)], smooth=False), fx["body"])
        c.line([(-80 - 10 * n, 0), (-44, 0)], fx["light"], 2, 0.6)
    elif kind == "Roar":
        for i in range(3):
            r = 24 + 16 * i + 12 * n
            arc = [(r * math.cos(math.radians(a)), r * math.sin(math.radians(a))) for a in range(-50, 51, 10)]
            c.line(arc, fx["body"], 6 - i, 0.9 - 0.2 * i - 0.15 * n)
            c.line(arc, fx["light"], 2, 0.9 - 0.2 * i - 0.15 * n)
    elif kind == "Afterimage":
        r = 40 + 6 * n
        mane = [((r if i % 2 else r * 0.75) * math.cos(math.radians(i * 20)), (r if i % 2 else r * 0.75) * math.sin(math.radians(i * 20)))
                for i in range(18)]
        c.flat(Shape(mane, smooth=False), fx["body"], 0.5 - 0.12 * n)
        c.flat(Shape(ellipse(4, -2, r * 0.5, r * 0.48, 14)), fx["light"], 0.55 - 0.12 * n)
        for ex in (-4, 14):
            c.flat(Shape(ellipse(ex, 4, 3, 4, 8)), fx["shadow"], 0.7 - 0.15 * n)
    elif kind in ("Splash", "Spray"):
        big = kind == "Splash"
        h = (30 if big else 14) + (18 if big else 6) * n
        for i in range(7 if big else 4):
            x = (i - (3 if big else 1.5)) * (12 if big else 9)
            top = h * (1 - abs(x) / (60 if big else 30))
            c.flat(Shape([(x - 6, 0), (x - 2, top), (x + 2, top + 4), (x + 6, 0)]), fx["body"], 0.85 - 0.2 * n)
            c.flat(Shape(ellipse(x + 2, top + 8, 3.5, 3.5, 8)), fx["light"], 0.9 - 0.2 * n)
        c.flat(Shape(ellipse(0, 0, (46 if big else 24) + 8 * n, 7, 14)), fx["shadow"], 0.6)
    elif kind == "Orb":
        # It falls steeply, so its flame trails up and back.
        r = 16
        m = Mat.at(0, 0, -55)
        tail = [(-8, r), (-40 - 6 * n, 6), (-52, 0), (-40 - 6 * n, -6), (-8, -r)]
        c.flat(Shape(m.many(tail)), fx["shadow"], 0.75)
        c.flat(Shape(m.many([(-6, r * 0.6), (-30, 3), (-36, 0), (-30, -3), (-6, -r * 0.6)])), fx["body"], 0.85)
        c.blob(Shape(ellipse(0, 0, r, r, 14)), fx, shine=False)
        c.flat(Shape(ellipse(2, 2, r * 0.5, r * 0.5, 10)), fx["light"])
        c.flat(Shape(ellipse(0, 0, r * 1.6, r * 1.6, 14)), fx["body"], 0.3)
    elif kind == "Feather":
        for i in range(2 + n):
            m = Mat.at(-10 * i, 6 * i - 4, 30 + 40 * i)
            c.blob(Shape(m.many(ellipse(0, 0, 9, 3.5, 10))), figure_ally.LOOKS["Falconry"]["fx"], shine=False)
    elif kind == "Falcon":
        figure_ally.falcon(c, Mat.at(0, 0, 0, 1.1), None, n % 2)
    elif kind == "Perch":
        figure_ally.falcon(c, Mat.at(0, 0, 10 - 10 * n, 0.9), None, 0.2 + 0.2 * n)
    return c.svg()


def _frames_of(key, poses, fx, codes, sprites, centres, ident):
    frames = []
    for i, p in enumerate(poses):
        name = f"{key}_{VARIATION}_{ident}_{i:02d}"
        text, bounds = figure_ally.figure(key, p).svg()
        sprites[name] = text
        parts = [entry("Body", ORDER["body"], name, origin=centre_of(bounds))]
        if i in fx:
            kind, n, origin, scale = fx[i]
            if origin is None:
                origin = _hand(key, p)
                origin = (origin[0] + 4, origin[1] + 10)
            parts.append(entry("Effect1", ORDER["fx"], f"{key}_{VARIATION}_Fx_{kind}_{n:02d}", origin=origin,
                               centre=centres[(kind, n)], scale=(scale, scale)))
        frames.append(frame(parts, codes.get(i)))
    return frames


def _hand(key, p):
    s = figure_ally.LOOKS[key]["size"]
    torso = Mat.at(p["dx"], p["dy"], 0, s) * Mat.at(0, 30, -p["lean"])
    sf = torso((7, 30))
    r = math.radians(p["arm"])
    return (sf[0] + 22 * s * math.sin(r), sf[1] - 22 * s * math.cos(r))


EFFECT_KINDS = {"Burst": 3, "Slash": 3, "Streak": 3, "Sparkle": 3, "Ring": 3, "Arrow": 2, "Roar": 2, "Afterimage": 3,
                "Splash": 3, "Spray": 3, "Orb": 2, "Feather": 2, "Falcon": 2, "Perch": 2}
# Which effects an ally's set holds: its attack's, and those its actor plays on its own.
USES = {"Aleck": ("Burst", "Slash"), "Arsh": ("Streak",), "Emmet": ("Sparkle",), "Executioner": ("Slash",),
        "Falconry": ("Perch", "Feather", "Falcon", "Burst"), "ForestHunter": ("Arrow",),
        "LionLight": ("Roar", "Afterimage"), "Melz": ("Sparkle", "Burst", "Orb"), "Naiad": ("Spray", "Splash"),
        "Richard": ("Ring",)}


def build(keys):
    """[(key, {name: svg}, group)] for the allies named, in the order given."""
    out = []
    for key in keys:
        if key not in figure_ally.LOOKS:
            raise ValueError(f"no rig draws the ally {key}")
        sprites, centres = {}, {}
        for kind in USES[key]:
            for n in range(EFFECT_KINDS[kind]):
                text, bounds = effect(key, kind, n)
                sprites[f"{key}_{VARIATION}_Fx_{kind}_{n:02d}"] = text
                centres[(kind, n)] = centre_of(bounds)
        stance = STANCE.get(key, {})
        group = [animation("Idle", "Idle", 0.8, _frames_of(key, _idle(**stance), _perch(key, 4), {}, sprites, centres, "Idle"), True),
                 animation("Run", "Run", 0.48, _frames_of(key, _run(**stance), _perch(key, 4), {}, sprites, centres, "Run"), True)]
        seconds, poses, fx, codes = _attacks(key)
        group.append(animation("Attack", "Attack", seconds, _frames_of(key, poses, fx, codes, sprites, centres, "Attack")))
        group += _own_effects(key, centres)
        out.append((key, sprites, {"AniResourceKey": key, "SpriteAnimation_List": group}))
    return out


def _perch(key, count):
    """The falconer carries her bird until she throws it."""
    return {i: ("Perch", i % 2, None, 1.0) for i in range(count)} if key == "Falconry" else {}


def _fx_anim(key, ident, kind, seconds, centres, loop=False, retouch=(0.0, 0.0)):
    """An effect on its own; `retouch` lifts it from the point it is played at (the actor's feet)."""
    frames = [frame([entry("Effect1", ORDER["fx"], f"{key}_{VARIATION}_Fx_{kind}_{n:02d}", centre=centres[(kind, n)])])
              for n in range(EFFECT_KINDS[kind])]
    return animation("None", ident, seconds, frames, loop, retouch)


def _own_effects(key, centres):
    if key == "Falconry":
        return [_fx_anim(key, "Projectile", "Falcon", 0.2, centres, loop=True),
                _fx_anim(key, "ProjectileHit", "Burst", 0.3, centres)]
    if key == "Melz":
        return [_fx_anim(key, "Projectile", "Orb", 0.16, centres, loop=True),
                _fx_anim(key, "ProjectileHit", "Burst", 0.3, centres)]
    if key == "LionLight":
        return [_fx_anim(key, "Fx_Roar", "Roar", 0.3, centres, retouch=(70.0, 62.0)),
                _fx_anim(key, "Fx_Afterimage", "Afterimage", 0.45, centres, retouch=(10.0, 64.0))]
    if key == "Naiad":
        return [_fx_anim(key, "Fx_WaveStart", "Spray", 0.3, centres), _fx_anim(key, "Fx_WaveEnd", "Splash", 0.45, centres)]
    return []
