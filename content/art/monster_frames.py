"""The monsters' style sheet, poses and animations: every rig posed into Idle, Run, Attack, Hit and Dead,
drawn in the colours of each variation the monster chart names (the variation's element picks the colour
set), with a centre pivot and bounds cut tight round each frame. Monsters that shoot or strike through the
ground also get their shot, impact and burst, as animations of state None in their group."""

import monster_rigs
import monster_rigs_more
from figure_kit import Canvas, Mat, look, mix, tone
from frame_kit import animation, centre_of, entry, frame

# Colour sets by element (the chart's numbers): 1 light, 2 shadow, 3 frost, 4 ember, 5 moss.
ELEMENT = {
    1: look("#4a3206", "#d99a16", "#ffd84a", "#fff8c8"),
    2: look("#16082c", "#4a1f86", "#7a44c8", "#d2b4ff"),
    3: look("#0a2a52", "#3a82d0", "#7cc4f5", "#e6f8ff"),
    4: look("#4a0a06", "#c4341a", "#f5702c", "#ffd27a"),
    5: look("#0f3312", "#35913a", "#5cc25a", "#c8f5a8"),
}
EYE = look("#1c1430", "#c8cce0", "#ffffff", "#ffffff")
BONE = look("#3a2c1c", "#b8a886", "#ece2c6", "#fffaf0")
STEEL = look("#1b2233", "#7d8aa3", "#c9d3e3", "#f4f8ff")
WOOD = look("#2e1606", "#7a4218", "#a8612a", "#d99a5c")
CLOTH = look("#2a1408", "#6e3a1c", "#9a5630", "#cf8d5c")
STONE = look("#1e1e26", "#6a6e7e", "#9aa0b2", "#d4d8e4")
CREAM = look("#3a2a1c", "#d8c4a0", "#f6ead2", "#ffffff")


def _spot(e):
    return look("#3a3040", mix(e["light"], "#ffffff", 0.2), "#ffffff", "#ffffff")


# Species: rig, and the look of each colour role from the variation's element colours `e`.
SPECIES = {
    "Slime": (monster_rigs.slime, lambda e: {"main": e}),
    "Goblin": (monster_rigs.goblin, lambda e: {"main": e, "cloth": CLOTH, "dark": tone(CLOTH, 0.4), "wood": WOOD}),
    "Mushroom": (monster_rigs.mushroom, lambda e: {"main": e, "spot": _spot(e), "stem": CREAM}),
    "Bat": (monster_rigs.bat, lambda e: {"main": tone(e, 0.25), "wing": tone(e, 0.45)}),
    "Skeleton": (monster_rigs.skeleton, lambda e: {"bone": BONE, "metal": STEEL, "accent": e}),
    "Imp": (monster_rigs_more.imp, lambda e: {"main": e, "wing": tone(e, 0.4), "horn": BONE, "shot": _shot(e)}),
    "Golem": (monster_rigs_more.golem, lambda e: {"main": {k: mix(STONE[k], e[k], 0.25) for k in STONE}, "crystal": e}),
    "Wolf": (monster_rigs_more.wolf, lambda e: {"fur": {k: mix(e[k], STONE[k], 0.35) for k in e},
                                                "belly": {k: mix(e[k], "#ffffff", 0.55) for k in e}}),
    "Wisp": (monster_rigs_more.wisp, lambda e: {"main": e, "core": {k: mix(e[k], "#ffffff", 0.6) for k in e}}),
    "Treant": (monster_rigs_more.treant, lambda e: {"wood": WOOD, "leaf": e, "fruit": look("#4a0a10", "#b3242c", "#ee4545", "#ff9a8c")}),
}
FLYING = {"Bat", "Imp", "Wisp"}
# Figures that sink flat when they die instead of toppling over backwards.
SINKING = {"Slime", "Wolf", "Wisp"}


def _shot(e):
    return {k: mix(e[k], "#ffffff", 0.3) for k in e}


def style(key, element):
    e = ELEMENT[element]
    st = SPECIES[key][1](e)
    st["eye"] = EYE
    st.setdefault("shot", _shot(e))
    return st


def _pose(**kw):
    m = dict(t=0.0, reach=0.0, hurt=False, fall=0.0, stride=0.0, rot=0.0, sx=1.0, sy=1.0, bob=0.0, dx=0.0, alpha=1.0)
    m.update(kw)
    return m


def poses(key):
    """(state, id, seconds, loop, poses, action frame) for each animation of a species."""
    import math

    flying = key in FLYING
    idle = [_pose(t=i / 4, bob=1.5 * math.sin(i * math.pi / 2), sx=1 + 0.03 * math.sin(i * math.pi / 2),
                  sy=1 - 0.03 * math.sin(i * math.pi / 2)) for i in range(4)]
    run = [_pose(t=i / 4, stride=1.0, bob=2 * abs(math.sin(i * math.pi / 2)), rot=-4) for i in range(4)]
    attack = [_pose(t=0.25, reach=r, rot=(-6 * r if not flying else 0)) for r in (-0.5, -1.0, 1.0, 0.8, 0.2)]
    hit = [_pose(t=0.5, hurt=True, rot=10, dx=-4), _pose(t=0.5, hurt=True, rot=5, dx=-2)]
    dead = []
    for i, f in enumerate((0.25, 0.5, 0.8, 1.0)):
        if key in SINKING:
            dead.append(_pose(fall=f, hurt=True, bob=-30 * f if flying else 0.0, sy=1 - 0.5 * f, sx=1 + 0.2 * f,
                              alpha=(1, 1, 0.8, 0.5)[i]))
        elif flying:
            dead.append(_pose(fall=f, hurt=True, bob=-38 * f, rot=25 * f, sy=1 - 0.25 * f, alpha=(1, 1, 0.8, 0.5)[i]))
        else:
            dead.append(_pose(fall=f, hurt=True, rot=70 * f, sy=1 - 0.3 * f, sx=1 + 0.1 * f, dx=-6 * f,
                              alpha=(1, 1, 0.8, 0.5)[i]))
    return [("Idle", "Idle", 0.8, True, idle, None), ("Run", "Run", 0.48, True, run, None),
            ("Attack", "Attack", 0.6, False, attack, 2), ("Hit", "Hit", 0.3, False, hit, None),
            ("Dead", "Dead", 0.64, False, dead, None)]


def draw(key, element, m):
    c = Canvas()
    R = Mat.at(m["dx"], m["bob"], m["rot"], m["sx"], m["sy"])
    SPECIES[key][0](c, style(key, element), m, R)
    return c.svg(alpha=m["alpha"])


def _effects(key, attack, elements, sprites):
    """The shot and impact of a projectile attacker, the burst of a ground attacker, as animations."""
    anims = []
    if attack == 2:
        kinds = [("Bullet", 2, lambda st, n: monster_rigs_more.bullet(st, n)),
                 ("BulletHit", 3, lambda st, n: monster_rigs_more.burst(st, n, False))]
    elif attack == 3:
        kinds = [("Quake", 3, lambda st, n: monster_rigs_more.burst(st, n, True))]
    else:
        return anims
    for kind, count, drawer in kinds:
        frames = []
        for n in range(count):
            centre = None
            for v, element in elements.items():
                text, bounds = drawer(style(key, element), n)
                sprites[v][f"{key}_{v}_{kind}_{n:02d}"] = text
                centre = centre_of(bounds)
            frames.append(frame([entry("Effect1", 0, f"{key}_1_{kind}_{n:02d}", origin=centre)]))
        ident = {"Bullet": "Projectile", "BulletHit": "ProjectileHit", "Quake": "Quake"}[kind]
        anims.append(animation("None", ident, 0.16 if kind == "Bullet" else 0.3, frames, loop=kind == "Bullet"))
    return anims


def build(monster_rows):
    """[(key, {variation: {name: svg}}, group)] for every resource key of the monster chart, in chart order."""
    keys, elements, attacks = [], {}, {}
    for row in monster_rows:
        key = row["MonsterResource"]
        if key not in SPECIES:
            raise ValueError(f"monster {row['MonsterID']}: no rig draws the resource {key}")
        if key not in elements:
            keys.append(key)
            elements[key] = {}
        elements[key][row["MonsterResourceVariNum"]] = row["Element"]
        attacks[key] = row["ATKType"]
    out = []
    for key in keys:
        sprites = {v: {} for v in elements[key]}
        group = []
        for state, ident, seconds, loop, ps, action in poses(key):
            frames = []
            for i, m in enumerate(ps):
                centre = None
                for v, element in elements[key].items():
                    text, bounds = draw(key, element, m)
                    sprites[v][f"{key}_{v}_{ident}_{i:02d}"] = text
                    centre = centre_of(bounds)
                body = entry("Body", 0, f"{key}_1_{ident}_{i:02d}", origin=centre)
                frames.append(frame([body], "Action" if i == action else None))
            group.append(animation(state, ident, seconds, frames, loop))
        group += _effects(key, attacks[key], elements[key], sprites)
        out.append((key, sprites, {"AniResourceKey": key, "SpriteAnimation_List": group}))
    return out
