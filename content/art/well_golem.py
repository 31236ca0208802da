"""The guardian of the Abyssal Well: a big moss-grown stone golem with glowing runes, drawn as separate parts
(legs, torso, head, two arms) that the keyframe clips "IDLE" and "ATK" pose, so that it breathes, sways and
slams its fist down. The "ATK" clip raises the named event "ATK" on the frame the fist lands, which is the
push the golem gives the hero.

Run it after changing the drawing or a clip: python3 content/art/well_golem.py. It rewrites the atlas
WellGolem and the two clip files in ContentResources/InGameContent, which the template WellController.xml
puts together.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

from chart_icons import write_atlas  # noqa: E402
from figure_kit import PIXELS_PER_UNIT, Canvas, Shape, ellipse, look, tone  # noqa: E402

PACKAGE = os.path.join(HERE, "..", "packages", "ContentResources", "InGameContent")
ATLAS = "WellGolem"

STONE = look("#1a1a24", "#5a5e6e", "#8a90a2", "#c4cad8")
DARK_STONE = tone(STONE, 0.3)
MOSS = look("#12301a", "#3a7a3a", "#5aa84a", "#9ad86a")
RUNE = look("#08304a", "#1ea0d8", "#6ae0ff", "#e0fbff")

# Joints in figure pixels (y up, the feet at 0): where each part turns and where its children hang.
HIP = (0.0, 74.0)
NECK = (8.0, 190.0)
SHOULDER_FRONT = (34.0, 160.0)
SHOULDER_BACK = (-36.0, 162.0)


def legs():
    c = Canvas()
    for x, lk in ((-26, DARK_STONE), (24, STONE)):
        c.blob(Shape([(x - 22, 0), (x - 24, 30), (x - 16, 80), (x + 16, 80), (x + 22, 30), (x + 24, 0)]), lk, shine=False)
        c.blob(Shape([(x - 28, -2), (x - 26, 14), (x + 28, 14), (x + 30, -2)], smooth=False), tone(lk, 0.2), shine=False)
    return c.svg(pivot=(0, 0))


def torso():
    c = Canvas()
    body = [(-58, 70), (-66, 120), (-54, 170), (-20, 196), (30, 198), (62, 176), (70, 122), (56, 72), (0, 62)]
    c.blob(Shape(body), STONE)
    # Cracks, a moss cap over the shoulders and the runes that glow from inside.
    for pts in (((-40, 150), (-28, 136), (-34, 118)), ((30, 110), (42, 96)), ((-10, 90), (4, 80), (0, 70))):
        c.line(list(pts), STONE["outline"], 2.6)
    c.blob(Shape([(-58, 168), (-34, 196), (10, 204), (46, 196), (64, 176), (30, 184), (-20, 182)]), MOSS, shine=False)
    for x, y, r in ((6, 132, 13), (-30, 104, 7), (38, 146, 6)):
        c.flat(Shape(ellipse(x, y, r * 1.7, r * 1.7, 14)), RUNE["body"], 0.25)
        c.blob(Shape([(x, y + r * 1.5), (x + r, y), (x, y - r * 1.5), (x - r, y)], smooth=False), RUNE, shine=False, width=2.4)
    return c.svg(pivot=HIP)


def head():
    c = Canvas()
    x0, y0 = NECK
    c.blob(Shape([(x0 - 30, y0 - 4), (x0 - 32, y0 + 30), (x0 - 8, y0 + 50), (x0 + 26, y0 + 46), (x0 + 38, y0 + 20),
                  (x0 + 30, y0 - 6)]), STONE)
    c.blob(Shape([(x0 - 30, y0 + 34), (x0 - 10, y0 + 54), (x0 + 24, y0 + 50), (x0 + 10, y0 + 42)]), MOSS, shine=False)
    # A heavy brow over two glowing eyes.
    c.blob(Shape([(x0 - 6, y0 + 30), (x0 + 38, y0 + 28), (x0 + 36, y0 + 20), (x0 - 4, y0 + 22)], smooth=False),
           DARK_STONE, shine=False, width=2.4)
    for x in (x0 + 8, x0 + 26):
        c.flat(Shape(ellipse(x, y0 + 15, 9, 7, 10)), RUNE["body"], 0.35)
        c.flat(Shape(ellipse(x, y0 + 15, 5, 4, 10)), RUNE["light"])
    return c.svg(pivot=NECK)


def arm(front):
    c = Canvas()
    x0, y0 = SHOULDER_FRONT if front else SHOULDER_BACK
    lk = STONE if front else DARK_STONE
    c.blob(Shape(ellipse(x0, y0, 24, 22, 12)), lk)
    c.blob(Shape([(x0 - 16, y0 - 6), (x0 - 18, y0 - 60), (x0 + 16, y0 - 62), (x0 + 18, y0 - 6)]), lk, shine=False)
    fist = [(x0 - 28, y0 - 58), (x0 - 30, y0 - 96), (x0 - 12, y0 - 114), (x0 + 18, y0 - 112), (x0 + 30, y0 - 94),
            (x0 + 28, y0 - 58)]
    c.blob(Shape(fist), lk)
    for dx in (-12, 2, 16):
        c.line([(x0 + dx, y0 - 98), (x0 + dx, y0 - 110)], lk["outline"], 2.2)
    if front:
        c.blob(Shape([(x0, y0 - 70), (x0 + 7, y0 - 80), (x0, y0 - 90), (x0 - 7, y0 - 80)], smooth=False), RUNE,
               shine=False, width=2.2)
    return c.svg(pivot=(x0, y0))


def u(v):
    return round(v / PIXELS_PER_UNIT, 4)


def clips():
    """The two clips in the player's JSON: rotations in degrees about z, positions in world units."""
    torso_rest = [u(HIP[0]), u(HIP[1]), 0]

    def at(dx, dy):
        return [round(torso_rest[0] + dx, 4), round(torso_rest[1] + dy, 4), 0]

    def keys(pairs):
        return [{"time": t, "value": v} for t, v in pairs]

    idle = {"name": "IDLE", "length": 2.0, "loop": True, "tracks": [
        {"path": "Torso", "property": "position", "keys": keys([(0, at(0, 0)), (1.0, at(0, -0.025)), (2.0, at(0, 0))])},
        {"path": "Torso", "property": "rotation", "keys": keys([(0, [0, 0, 0]), (1.0, [0, 0, 1.5]), (2.0, [0, 0, 0])])},
        {"path": "Torso/Head", "property": "rotation", "keys": keys([(0, [0, 0, 0]), (1.0, [0, 0, -3]), (2.0, [0, 0, 0])])},
        {"path": "Torso/ArmFront", "property": "rotation", "keys": keys([(0, [0, 0, 4]), (1.0, [0, 0, -2]), (2.0, [0, 0, 4])])},
        {"path": "Torso/ArmBack", "property": "rotation", "keys": keys([(0, [0, 0, -3]), (1.0, [0, 0, 3]), (2.0, [0, 0, -3])])},
    ]}
    # Wind up (the fist rises behind the head), slam down in front at 0.55 s, hold, and settle.
    atk = {"name": "ATK", "length": 1.1, "loop": False, "tracks": [
        {"path": "Torso", "property": "rotation", "keys": keys([(0, [0, 0, 0]), (0.35, [0, 0, 10]), (0.55, [0, 0, -14]),
                                                                 (0.8, [0, 0, -12]), (1.1, [0, 0, 0])])},
        {"path": "Torso", "property": "position", "keys": keys([(0, at(0, 0)), (0.35, at(-0.03, 0.02)), (0.55, at(0.06, -0.05)),
                                                                 (0.8, at(0.05, -0.05)), (1.1, at(0, 0))])},
        {"path": "Torso/ArmFront", "property": "rotation", "keys": keys([(0, [0, 0, 0]), (0.35, [0, 0, 160]), (0.55, [0, 0, 20]),
                                                                          (0.8, [0, 0, 25]), (1.1, [0, 0, 0])])},
        {"path": "Torso/ArmBack", "property": "rotation", "keys": keys([(0, [0, 0, 0]), (0.35, [0, 0, -25]), (0.55, [0, 0, 15]),
                                                                         (1.1, [0, 0, 0])])},
        {"path": "Torso/Head", "property": "rotation", "keys": keys([(0, [0, 0, 0]), (0.35, [0, 0, 8]), (0.55, [0, 0, -8]),
                                                                     (1.1, [0, 0, 0])])},
    ], "events": [{"time": 0.55, "name": "ATK"}]}
    return {"WellGolem_Idle": idle, "WellGolem_Atk": atk}


def joints():
    """Where each part's object stands relative to its parent, for the template."""
    return {"Legs": (0, 0), "Torso": (u(HIP[0]), u(HIP[1])), "Head": (u(NECK[0] - HIP[0]), u(NECK[1] - HIP[1])),
            "ArmFront": (u(SHOULDER_FRONT[0] - HIP[0]), u(SHOULDER_FRONT[1] - HIP[1])),
            "ArmBack": (u(SHOULDER_BACK[0] - HIP[0]), u(SHOULDER_BACK[1] - HIP[1]))}


def main():
    sprites = {f"{ATLAS}_Legs": legs()[0], f"{ATLAS}_Torso": torso()[0], f"{ATLAS}_Head": head()[0],
               f"{ATLAS}_ArmFront": arm(True)[0], f"{ATLAS}_ArmBack": arm(False)[0]}
    folder = os.path.join(PACKAGE, "atlas", ATLAS)
    write_atlas(folder, sprites)
    with open(os.path.join(folder, "atlas.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps({"scale": 2, "ppu": 2 * PIXELS_PER_UNIT}) + "\n")
    for name, clip in clips().items():
        with open(os.path.join(PACKAGE, f"{name}.json"), "w", encoding="utf-8") as f:
            f.write(json.dumps(clip, indent=1) + "\n")
    for name, (x, y) in joints().items():
        print(f"{name}: {x} {y}")


if __name__ == "__main__":
    main()
