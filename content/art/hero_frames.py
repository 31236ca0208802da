"""The knight's animations: every pose in order for each state, swing and skill, turned into the body
sprites of both colour sets and the frames that place body, sword, hand and effects."""

import math

import figure_hero
from figure_hero import pose
from figure_kit import Mat
from frame_kit import animation, centre_of, entry, frame

KEY = "Morvaine"
VARIATIONS = (1, 2)
DEFAULT_SWORD = "Morvaine_Weapon_1110"
ORDER = {"cape": 0, "body": 10, "weapon": 20, "hand": 30, "fx": 40, "weapon_behind": 5}


def _torso_point(p, x, y):
    return Mat.at(p["dx"], figure_hero.HIP + p["dy"], p["lean"])((x, y))


def _tip(p, reach=88.0):
    r = math.radians(p["sword"])
    return (p["hf"][0] - reach * math.sin(r), p["hf"][1] + reach * math.cos(r))


def _run(i):
    phi = 2 * math.pi * i / 6
    s, co = math.sin(phi), math.cos(phi)
    return pose(dy=-1 + 2 * abs(co), lean=-9, ff=(3 + 13 * s, max(0.0, 7 * co)), fb=(3 - 13 * s, max(0.0, -7 * co)),
                hf=(19, 50 + 2 * s), hb=(-10 - 7 * s, 46), sword=-55, cape=6 + 3 * abs(s))


def _dead(i):
    lean = (18, 40, 62, 82, 88)[i]
    dy = (-3, -9, -17, -25, -29)[i]
    p = pose(lean=lean, dy=dy, dx=-2 * i, squint=True, tilt=(8, 12, 14, 10, 6)[i], cape=-4 * i,
             fb=(-8 - i, 0.0), ff=(12 + 2 * i, 0.0), sword=(-40, -70, -95, -110, -100)[i])
    p["hf"] = _torso_point(p, 18, 12)
    p["hb"] = _torso_point(p, -16, 14)
    return p


# Animations: (state, id, seconds, loop, poses, {frame: code}). Swings start and end where their names say.
def animations():
    idle = [pose(dy=-d, hf=(17, 44 - d), hb=(-13, 44 - d), cape=d, sword=-25) for d in (0, 1, 2, 1)]
    idle2 = [pose(dy=-d, hf=(16, 42 - d), hb=(-13, 44 - d), cape=d, sword=-35 + 4 * d, tilt=-3 * d) for d in (0, 1, 2, 2, 1)]
    hit = [pose(lean=14, dx=-3, tilt=10, squint=True, hf=(12, 42), hb=(-20, 50), sword=-5, cape=-6),
           pose(lean=8, dx=-2, tilt=5, squint=True, hf=(14, 43), hb=(-17, 48), sword=-15, cape=-3)]
    step = (15.0, 0.0)
    ready_up = [pose(hf=(8, 80), sword=40, lean=6, behind=True), pose(hf=(2, 88), sword=62, lean=9, behind=True)]
    turn_up = [pose(dy=-3, fb=(-6, 0.0), ff=(6, 0.0), hf=(6, 76), sword=35, lean=4, behind=True, cape=-6),
               pose(dy=1, hf=(2, 88), sword=60, lean=9, behind=True, cape=4)]
    swing_down = [pose(hf=(10, 92), sword=20, lean=4, behind=True),
                  pose(hf=(24, 82), sword=-40, lean=-6, ff=step, cape=6, fx=("Slash", 0, 0)),
                  pose(hf=(31, 56), sword=-100, lean=-12, ff=step, cape=8, fx=("Slash", 1, 0)),
                  pose(hf=(25, 36), sword=-150, lean=-10, ff=step, cape=5, fx=("Slash", 2, 0))]
    ready_down = [pose(hf=(-4, 40), sword=135, lean=4, behind=True), pose(hf=(-8, 44), sword=118, lean=7, behind=True)]
    turn_down = [pose(dy=-3, fb=(-6, 0.0), ff=(6, 0.0), hf=(-2, 42), sword=140, lean=3, behind=True, cape=-6),
                 pose(dy=1, hf=(-8, 44), sword=120, lean=7, behind=True, cape=4)]
    swing_up = [pose(hf=(6, 38), sword=-160, lean=-4),
                pose(hf=(26, 50), sword=-110, lean=-10, ff=step, cape=6, fx=("Slash", 0, 1)),
                pose(hf=(28, 72), sword=-50, lean=-6, ff=step, cape=8, fx=("Slash", 1, 1)),
                pose(hf=(16, 92), sword=10, lean=2, ff=step, cape=5, behind=True, fx=("Slash", 2, 1))]
    # A flatter sweep from above, and a short rising cut with a step, so that swings do not all look alike.
    sweep_down = [pose(hf=(6, 88), sword=50, lean=6, behind=True),
                  pose(hf=(26, 74), sword=-70, lean=-8, ff=step, cape=6, fx=("Slash", 0, 0)),
                  pose(hf=(32, 60), sword=-96, lean=-12, ff=step, cape=9, fx=("Slash", 1, 0)),
                  pose(hf=(22, 46), sword=-140, lean=-8, ff=step, cape=5, fx=("Slash", 2, 0))]
    cut_up = [pose(hf=(4, 40), sword=-170, lean=-2, dy=-2),
              pose(hf=(24, 46), sword=-122, lean=-12, ff=(18.0, 0.0), fb=(-12, 0.0), cape=8, fx=("Slash", 0, 1)),
              pose(hf=(30, 66), sword=-60, lean=-10, ff=(18.0, 0.0), fb=(-12, 0.0), cape=9, fx=("Slash", 1, 1)),
              pose(hf=(20, 88), sword=-5, lean=0, ff=(18.0, 0.0), cape=4, fx=("Slash", 2, 1))]
    slash = [pose(hf=(0, 92), sword=70, lean=10, behind=True), pose(hf=(8, 100), sword=40, lean=8, behind=True, dy=2),
             pose(hf=(28, 78), sword=-50, lean=-8, ff=(18.0, 0.0), fx=("Slash", 0, 0)),
             pose(hf=(34, 50), sword=-110, lean=-14, ff=(18.0, 0.0), fx=("Slash", 1, 0)),
             pose(hf=(28, 34), sword=-160, lean=-12, ff=(18.0, 0.0), fx=("Slash", 2, 0)), idle[0]]
    shout = [pose(hf=(14, 70), sword=-10, lean=4), pose(hf=(14, 96), sword=0, lean=10, squint=True),
             pose(hf=(14, 98), sword=0, lean=12, squint=True, fx=("Ring", 0, 0)),
             pose(hf=(14, 98), sword=0, lean=12, squint=True, fx=("Ring", 1, 0)),
             pose(hf=(14, 96), sword=0, lean=8, fx=("Ring", 2, 0))]
    cast = [pose(hf=(20, 58), sword=-60), pose(hf=(26, 64), sword=-90, lean=-4, ff=(13.0, 0.0)),
            pose(hf=(28, 64), sword=-90, lean=-6, ff=(13.0, 0.0), fx=("Spark", 0, 0)),
            pose(hf=(28, 64), sword=-90, lean=-6, ff=(13.0, 0.0), fx=("Spark", 1, 0)),
            pose(hf=(24, 62), sword=-80, lean=-3, fx=("Spark", 2, 0))]
    bash = [pose(hf=(4, 96), sword=30, lean=8, behind=True), pose(hf=(20, 98), sword=-20, lean=2, dy=3),
            pose(hf=(34, 52), sword=-110, lean=-16, dy=-4, ff=(18.0, 0.0), fx=("Ring", 0, 2)),
            pose(hf=(34, 40), sword=-122, lean=-16, dy=-5, ff=(18.0, 0.0), fx=("Ring", 1, 2)),
            pose(hf=(24, 44), sword=-60, lean=-6, fx=("Ring", 2, 2))]
    pray = [pose(hf=(16, 62), sword=180, tilt=-4), pose(hf=(16, 70), sword=180, tilt=-8, squint=True, dy=-3),
            pose(hf=(16, 70), sword=180, tilt=-8, squint=True, dy=-4, fx=("Ring", 0, 0)),
            pose(hf=(16, 70), sword=180, tilt=-8, squint=True, dy=-4, fx=("Ring", 1, 0)),
            pose(hf=(16, 66), sword=180, tilt=-4, fx=("Ring", 2, 0))]
    lunge = dict(lean=-24, dy=-4, fb=(-24, 3.0), ff=(20, 0.0), hf=(26, 50), hb=(-22, 52), sword=-95)
    dash = [pose(dy=-5, lean=-10, hf=(0, 44), sword=70, behind=True), pose(dy=-8, lean=-14, hf=(-4, 42), sword=80, behind=True),
            pose(**lunge, cape=10), pose(**lunge, cape=14), pose(**lunge, cape=16),
            pose(**dict(lunge, sword=-130, hf=(30, 44)), cape=12, fx=("Slash", 1, 0)), idle[0]]
    slam = [pose(dy=-5, hf=(6, 84), sword=40, behind=True), pose(dy=14, hf=(6, 104), sword=20, fb=(-8, 10.0), ff=(10, 12.0), behind=True),
            pose(dy=8, hf=(24, 96), sword=-30, fb=(-8, 6.0), ff=(10, 8.0)),
            pose(dy=-6, lean=-14, hf=(34, 46), sword=-125, ff=(18.0, 0.0), fx=("Ring", 0, 2)),
            pose(dy=-7, lean=-14, hf=(34, 42), sword=-128, ff=(18.0, 0.0), fx=("Ring", 1, 2)), idle[0]]
    thrust = [pose(hf=(-2, 56), sword=-90, lean=6), pose(hf=(38, 60), sword=-90, lean=-16, ff=(22.0, 0.0), fb=(-14, 0.0)),
              pose(hf=(40, 60), sword=-90, lean=-18, ff=(22.0, 0.0), fb=(-14, 0.0), fx=("Spark", 1, 0)),
              pose(hf=(36, 60), sword=-90, lean=-14, ff=(22.0, 0.0), fx=("Spark", 2, 0)), idle[0]]
    # A quick hop on the spot with a ring of wind at his feet, for the buff that quickens his steps.
    haste = [pose(dy=-2, lean=-6, hf=(16, 48), sword=-40, fb=(-6, 0.0), ff=(8, 0.0)),
             pose(dy=6, lean=-10, hf=(18, 52), sword=-45, fb=(-10, 6.0), ff=(12, 4.0), cape=8, fx=("Ring", 0, 3)),
             pose(dy=4, lean=-8, hf=(18, 50), sword=-45, fb=(-8, 4.0), ff=(10, 2.0), cape=10, fx=("Ring", 1, 3)),
             pose(dy=0, lean=-6, hf=(17, 46), sword=-35, cape=6, fx=("Ring", 2, 3)), idle[0]]
    spin = []
    for i, a in enumerate((-90, 180, 90, 0, -90)):
        r = math.radians(a)
        spin.append(pose(hf=(-26 * math.sin(r) * 0.9, 62 + 18 * math.cos(r)), sword=a, lean=-4 + 3 * i % 5,
                         behind=a in (90, 180), cape=8, fx=("Ring", min(i, 2), 0) if i else None))
    spin.append(idle[0])
    dead = [_dead(i) for i in range(5)]
    return [
        ("Idle", "Idle", 1.0, True, idle, {}), ("Idle", "Idle_Look", 1.25, True, idle2, {}),
        ("Run", "Run", 0.54, True, [_run(i) for i in range(6)], {}),
        ("Attack", "Ready_Up", 0.12, False, ready_up, {}), ("Attack", "Ready_Down", 0.12, False, ready_down, {}),
        ("Attack", "TurnReady_Up", 0.16, False, turn_up, {}), ("Attack", "TurnReady_Down", 0.16, False, turn_down, {}),
        ("Attack", "Attack_UpDown", 0.3, False, swing_down, {2: "Action"}),
        ("Attack", "Attack_DownUp", 0.3, False, swing_up, {2: "Action"}),
        ("Attack", "Attack_UpDown_Sweep", 0.3, False, sweep_down, {2: "Action"}),
        ("Attack", "Attack_DownUp_Cut", 0.28, False, cut_up, {2: "Action"}),
        ("Hit", "Hit", 0.3, False, hit, {}), ("Dead", "Dead", 0.9, False, dead, {}),
        # The phantom's fall: it sinks to its knees and fades, to rise again behind the hero.
        ("Dead", "Dead_2", 0.45, False, dead[:3], {}),
        ("Skill", "Skill_Slash", 0.6, False, slash, {2: "Action"}),
        ("Skill", "Skill_Shout", 0.6, False, shout, {2: "Action"}),
        ("Skill", "Skill_Cast", 0.5, False, cast, {2: "Action"}),
        ("Skill", "Skill_Bash", 0.5, False, bash, {2: "Action"}),
        ("Skill", "Skill_Pray", 0.7, False, pray, {3: "Action"}),
        # The dash waits two frames (0.14 s) for its targets before it rushes off, and hits on arrival.
        ("Skill", "Skill_Dash", 0.49, False, dash, {2: "ActionReady", 5: "Action"}),
        ("Skill", "Skill_Slam", 0.6, False, slam, {3: "Action"}),
        ("Skill", "Skill_Thrust", 0.4, False, thrust, {2: "Action"}),
        ("Skill", "Skill_Spin", 0.5, False, spin, {3: "Action"}),
        ("Skill", "Skill_Haste", 0.4, False, haste, {1: "Action"}),
    ]


# The hero's swings: (kind, start, end, animation id).
SWINGS = [("Rready", "Up", "Up", "Ready_Up"), ("Rready", "Down", "Down", "Ready_Down"),
          ("AttackTurnReady", "Up", "Up", "TurnReady_Up"), ("AttackTurnReady", "Down", "Down", "TurnReady_Down"),
          ("Attack", "Up", "Down", "Attack_UpDown"), ("Attack", "Down", "Up", "Attack_DownUp"),
          ("Attack", "Up", "Down", "Attack_UpDown_Sweep"), ("Attack", "Down", "Up", "Attack_DownUp_Cut")]

FX_KINDS = ("Slash", "Ring", "Spark")
# What the shooting skills send off (the skill chart's SkillObj): drawing, seconds a loop, and how far ahead
# of the hero it starts. It flies at the height of the projectile's hit box (0.4 units, 60 figure pixels),
# so the picture is lifted inside the frame and the flight itself stays level with the monsters.
PROJECTILES = {"Skill_EmberBolt": ("Bolt", 0.16, 40.0), "Skill_DragonFire": ("Dragon", 0.2, 46.0)}
PROJECTILE_HEIGHT = 60.0


def _fx_place(p, kind, style):
    """Where an effect of a pose sits: a slash round the shoulder (style 1 mirrored for a rising swing), a
    ring at the hero's middle, (style 2) on the ground in front or (style 3) round his feet, a spark at the
    sword tip."""
    if kind == "Slash":
        return _torso_point(p, 6, 32), 0.0, (1.0, -1.0) if style == 1 else (1.0, 1.0)
    if kind == "Ring":
        return {2: (52.0, 4.0), 3: (0.0, 4.0)}.get(style, (0.0, 56.0)), 0.0, (1.0, 1.0)
    return _tip(p), 0.0, (1.0, 1.0)


def build():
    """Sprites by variation ({variation: {name: svg}}) and the hero's animation group."""
    sprites = {v: {} for v in VARIATIONS}
    fx_centres = {}
    for v in VARIATIONS:
        sprites[v][f"{KEY}_{v}_Hand_00"] = figure_hero.hand(v)
        for kind in FX_KINDS:
            for n in range(3):
                text, bounds = figure_hero.effect(v, kind, n)
                sprites[v][f"{KEY}_{v}_Fx_{kind}_{n:02d}"] = text
                fx_centres[(kind, n)] = centre_of(bounds)
        for kind, _, _ in PROJECTILES.values():
            for n in range(2):
                text, bounds = figure_hero.effect(v, kind, n)
                sprites[v][f"{KEY}_{v}_Fx_{kind}_{n:02d}"] = text
                fx_centres[(kind, n)] = centre_of(bounds)
    group = []
    for state, ident, seconds, loop, poses, codes in animations():
        frames = []
        for i, p in enumerate(poses):
            name = f"{ident}_{i:02d}"
            centre = None
            for v in VARIATIONS:
                text, bounds = figure_hero.body(v, p).svg()
                sprites[v][f"{KEY}_{v}_{name}"] = text
                centre = centre_of(bounds)
            parts = [entry("Body", ORDER["body"], f"{KEY}_1_{name}", centre=(0, 0), origin=centre),
                     entry("Weapon", ORDER["weapon_behind" if p["behind"] else "weapon"], DEFAULT_SWORD,
                           origin=p["hf"], angle=p["sword"], full_name=True),
                     entry("Hand", ORDER["hand"], f"{KEY}_1_Hand_00", origin=p["hf"], angle=p["sword"])]
            if p["fx"]:
                kind, n, style = p["fx"]
                origin, angle, scale = _fx_place(p, kind, style)
                parts.append(entry("Effect1", ORDER["fx"], f"{KEY}_1_Fx_{kind}_{n:02d}", origin=origin, angle=angle,
                                   centre=fx_centres[(kind, n)], scale=scale))
            frames.append(frame(parts, codes.get(i)))
        group.append(animation(state, ident, seconds, frames, loop))
    # The sword trail on its own, for effects that play it away from the hero.
    trail = [frame([entry("Effect1", ORDER["fx"], f"{KEY}_1_Fx_Slash_{n:02d}", centre=fx_centres[("Slash", n)])])
             for n in range(3)]
    group.append(animation("None", "Fx_Slash", 0.24, trail))
    for ident, (kind, seconds, ahead) in PROJECTILES.items():
        flight = [frame([entry("Effect1", ORDER["fx"], f"{KEY}_1_Fx_{kind}_{n:02d}", origin=(0.0, PROJECTILE_HEIGHT),
                               centre=fx_centres[(kind, n)])]) for n in range(2)]
        group.append(animation("None", ident, seconds, flight, True, (ahead, 0.0)))
    return sprites, {"AniResourceKey": KEY, "SpriteAnimation_List": group}


def swings():
    from frame_kit import DIRECTION, SWING
    return [{"AniType": SWING[k], "StartDirection": DIRECTION[s], "EndDirection": DIRECTION[e], "AnimationID": a}
            for k, s, e, a in SWINGS]


def weapons(tables):
    """Every sword of the equipment chart under its own name, one drawing per rarity, and the phantom's."""
    out = {}
    drawn = {}
    for row in tables["Equip"]:
        if not row["ResName"].startswith("Morvaine_Weapon_"):
            continue
        rarity = row["EquipRarity"]
        if rarity not in drawn:
            drawn[rarity] = figure_hero.sword(rarity)
        out[row["ResName"]] = drawn[rarity]
    out["Morvaine_Weapon_Costume_Phantom_00"] = figure_hero.sword(6, phantom=True)
    return out
