"""The stored form of the frame animations, as the table assets read them: part entries, frames and
animations, with enumerations as numbers and positions in world units."""

import math

from figure_kit import PIXELS_PER_UNIT, units

# Enumerations as the tables store them.
STATE = {"None": 0, "Idle": 1, "Run": 2, "Attack": 3, "Hit": 4, "Dead": 5, "Skill": 6}
PART = {"Body": 0, "Hand": 1, "Weapon": 2, "Effect1": 3, "Effect2": 4, "Effect3": 5}
ACTION = {None: 0, "Start": 1, "StartAndAction": 2, "Action": 3, "End": 4, "ActionReady": 5}
SWING = {"Attack": 1, "Rready": 2, "AttackTurnReady": 3}
DIRECTION = {"Up": 0, "Down": 1}


def vec(x=0.0, y=0.0, z=0.0):
    return {"x": x, "y": y, "z": z}


def neutral(name):
    """The sprite name with its variation number as "{0}": the first piece that is a whole number."""
    pieces = name.split("_")
    for i, piece in enumerate(pieces):
        if piece.isdigit():
            pieces[i] = "{0}"
            break
    return "_".join(pieces)


def entry(part, order, sprite, origin=(0.0, 0.0), angle=0.0, centre=(0.0, 0.0), scale=(1.0, 1.0), bundle="", full_name=False):
    """One part in one frame. The sprite's pivot is its `centre` in the coordinates it was drawn in; the
    part is put where that drawing's origin lands at `origin` (figure pixels), turned by `angle` degrees."""
    r = math.radians(angle)
    cx, cy = centre[0] * scale[0], centre[1] * scale[1]
    x = origin[0] + cx * math.cos(r) - cy * math.sin(r)
    y = origin[1] + cx * math.sin(r) + cy * math.cos(r)
    out = {"PartID": PART[part], "OrderInLayer": order, "LocalPosition": vec(units(x), units(y))}
    if angle:
        out["LocalRotation"] = vec(0.0, 0.0, round(angle, 2))
    if scale != (1.0, 1.0):
        out["LocalScale"] = vec(scale[0], scale[1], 1.0)
    out["SpriteName"] = sprite if full_name else neutral(sprite)
    out["SpriteBundleTag"] = bundle
    return out


def frame(parts, action=None, move=0.0):
    """One frame: its part entries, its code and how far it moves the figure (pixels, along its facing)."""
    out = {"ActionID": ACTION[action], "FrameDatas": parts}
    if move:
        out["CharWorldPosition"] = vec(round(move / PIXELS_PER_UNIT, 4))
    return out


def animation(state, ident, duration, frames, loop=False, retouch=(0.0, 0.0)):
    out = {"AnimationGroup": STATE[state], "AnimationID": ident, "Duration": duration, "Loop": loop}
    if retouch != (0.0, 0.0):
        out["ReTouchWorldPos"] = vec(units(retouch[0]), units(retouch[1]))
    out["ActionDatas"] = frames
    return out


def centre_of(bounds):
    x0, y0, x1, y1 = bounds
    return ((x0 + x1) / 2, (y0 + y1) / 2)
