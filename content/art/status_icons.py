"""The crowd-control icons that float over a figure: one looping animation of four frames for each kind,
under the resource key "Status Effects" (variation 1), drawn as round badges with a dark rim so that they
read at a quarter of a world unit over any map. Stun is a ring of stars that turns over the head."""

import math

import frame_kit as fk
from icon_kit import (BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, Page, circle, line, mix,
                      shape, star_path)

KEY = "Status Effects"
VARIATION = 1
SIZE = 78  # texture pixels: 0.26 world units at the figures' scale, the row's spacing less a gap
FRAMES = 4
FRAME_TIME = 0.1
# A dull grey-violet for the kinds that take something away.
GREY = {"outline": INK, "shadow": "#4b4f6b", "body": "#7a7f9e", "light": "#c4c8e4"}


def _badge(page, lk, pulse):
    """The round backdrop; its rim brightens as the frame pulses."""
    page.add(f'<circle cx="32" cy="32" r="30.5" fill="{INK}"/>')
    page.add(f'<circle cx="32" cy="32" r="28" fill="{mix(lk["shadow"], lk["light"], 0.15 + 0.25 * pulse)}"/>')
    page.add(f'<circle cx="32" cy="32" r="24.5" fill="{mix(lk["shadow"], INK, 0.35)}"/>')
    page.add('<path d="M13 29 A19 19 0 0 1 29 13" fill="none" stroke="#ffffff" stroke-opacity="0.35" '
             'stroke-width="3" stroke-linecap="round"/>')


def _grow(page, draw, s):
    start = len(page.parts)
    draw(page)
    inner = "".join(page.parts[start:])
    del page.parts[start:]
    page.add(f'<g transform="translate(32 32) scale({s:.3f}) translate(-32 -32)">{inner}</g>')


def _shield(page):
    d = "M32 12 L48 18 L47 33 C46 42 40 48 32 52 C24 48 18 42 17 33 L16 18 Z"
    shape(page, d, GOLD, width=4, shine="M22 21 L31 17.5")
    line(page, "M32 19 L32 45", GOLD["light"], 2.5)


def _sparkle(page):
    d = star_path(32, 31, 17, inner=0.3, points=4, turn=-90)
    shape(page, d, WHITE, width=4, drop=(-0.8, -1.5))
    page.add(f'<path d="{star_path(45, 45, 6, inner=0.3, points=4)}" fill="{TEAL["light"]}"/>')
    page.add(f'<path d="{star_path(20, 44, 4, inner=0.3, points=4)}" fill="{TEAL["light"]}"/>')


def _silence(page):
    d = "M15 22 C15 16 20 13 26 13 L40 13 C46 13 50 17 50 23 L50 31 C50 37 46 40 40 40 L30 40 L21 48 L23 40 C18 39 15 36 15 31 Z"
    shape(page, d, VIOLET, width=4)
    for x in (24, 32.5, 41):
        page.add(f'<circle cx="{x}" cy="26.5" r="2.8" fill="{VIOLET["light"]}"/>')
    line(page, "M16 48 L49 14", RED["body"], 4.5, outline=INK)


def _blind(page):
    d = "M11 32 C18 21 25 17 32 17 C39 17 46 21 53 32 C46 43 39 47 32 47 C25 47 18 43 11 32 Z"
    shape(page, d, WHITE, width=4)
    page.add(f'<circle cx="32" cy="32" r="8.5" fill="{GREY["shadow"]}"/><circle cx="32" cy="32" r="4.5" fill="{INK}"/>')
    line(page, "M14 50 L50 14", GREY["light"], 4.5, outline=INK)


def _snare(page):
    for y in (24, 36):
        line(page, f"M13 {y} C20 {y - 8} 26 {y + 8} 32 {y} C38 {y - 8} 44 {y + 8} 51 {y}", GREEN["body"], 5, outline=INK)
    for x, y in ((20, 20), (44, 40), (33, 47)):
        page.add(f'<path d="M{x} {y} c-4 -6 2 -9 5 -4 c-2 2 -3 3 -5 4 Z" fill="{GREEN["light"]}" stroke="{INK}" '
                 f'stroke-width="1.5"/>')
    line(page, "M18 50 L26 43 M46 14 L40 21", GREEN["shadow"], 3, outline=INK)


def _slow(page):
    d = "M20 13 L44 13 L44 17 C44 25 36 28 36 32 C36 36 44 39 44 47 L44 51 L20 51 L20 47 C20 39 28 36 28 32 C28 28 20 25 20 17 Z"
    shape(page, d, BLUE, width=4)
    page.add(f'<path d="M24 18 L40 18 C39 24 34 26 32 29 C30 26 25 24 24 18 Z" fill="{BLUE["light"]}"/>')
    page.add(f'<path d="M32 38 C35 41 40 43 40 47 L24 47 C24 43 29 41 32 38 Z" fill="{BLUE["light"]}"/>')
    line(page, "M18 12 L46 12 M18 52 L46 52", WHITE["body"], 3.5, outline=INK)


def _arrows(page, lk, outward):
    """Two chevrons: pointing away from the middle for a push, toward it for a pull."""
    for side in (-1, 1):
        tip = 32 + side * (22 if outward else 5)
        back = 32 + side * (12 if outward else 17)
        inner = tip - side * 7
        d = f"M{back} 20 L{tip} 32 L{back} 44 L{back - side * 7} 44 L{inner} 32 L{back - side * 7} 20 Z"
        shape(page, d, lk, width=4, drop=(-0.6, -1.2))


def _knockback(page):
    _arrows(page, ORANGE, True)
    # A burst at the middle: the blow the figure is pushed away from.
    page.add(f'<path d="{star_path(32, 32, 8, inner=0.45, points=6)}" fill="{ORANGE["light"]}" stroke="{INK}" '
             f'stroke-width="2" stroke-linejoin="round"/>')


def _fling(page):
    _arrows(page, PINK, False)
    line(page, "M32 14 L32 50", PINK["light"], 3, outline=INK)


def _drop(page, lk, mark):
    d = "M32 11 C38 21 46 28 46 37 C46 45 40 51 32 51 C24 51 18 45 18 37 C18 28 26 21 32 11 Z"
    shape(page, d, lk, width=4, shine="M24 36 C24 31 27 27 29 24")
    if mark == "minus":
        line(page, "M26 39 L38 39", lk["light"], 4, outline=INK)
    else:
        line(page, "M26 39 L38 39 M32 33 L32 45", WHITE["body"], 4, outline=INK)


def _dot(page):
    _drop(page, {"outline": INK, "shadow": "#3d6b12", "body": "#7cc42a", "light": "#e2ff9c"}, "minus")
    for x, y, r in ((48, 18, 3.5), (15, 20, 2.5)):
        page.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#b8f060" stroke="{INK}" stroke-width="1.5"/>')


def _hot(page):
    d = "M26 13 L38 13 L38 26 L51 26 L51 38 L38 38 L38 51 L26 51 L26 38 L13 38 L13 26 L26 26 Z"
    shape(page, d, GREEN, width=4, shine="M29 17 L29 28")
    page.add(f'<path d="{star_path(47, 16, 5, inner=0.3, points=4)}" fill="{WHITE["body"]}"/>')


def _stun(page, phase):
    """Three stars on a tilted ring, turned a quarter of the gap each frame."""
    page.add(f'<ellipse cx="32" cy="34" rx="21" ry="8" fill="none" stroke="{INK}" stroke-width="5"/>')
    page.add(f'<ellipse cx="32" cy="34" rx="21" ry="8" fill="none" stroke="{GOLD["shadow"]}" stroke-width="2"/>')
    stars = []
    for i in range(3):
        a = math.radians(phase * 30 + i * 120)
        x, y = 32 + 21 * math.cos(a), 34 + 8 * math.sin(a)
        stars.append((y, x, 1.0 + 0.25 * math.sin(a)))
    for y, x, s in sorted(stars):
        d = star_path(x, y - 4, 8 * s)
        page.add(f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
        page.add(f'<path d="{d}" fill="{GOLD["body"]}"/>')
        page.add(f'<path d="{star_path(x - 0.8, y - 5, 4 * s)}" fill="{GOLD["light"]}"/>')


KINDS = [
    ("Invincible", GOLD, _shield),
    ("Cleansing", TEAL, _sparkle),
    ("Stun", None, None),
    ("Silence", VIOLET, _silence),
    ("Blind", GREY, _blind),
    ("Snare", GREEN, _snare),
    ("Slow", BLUE, _slow),
    ("Knockback", ORANGE, _knockback),
    ("Fling", PINK, _fling),
    ("DOT", {"outline": INK, "shadow": "#3d6b12", "body": "#7cc42a", "light": "#e2ff9c"}, _dot),
    ("HOT", GREEN, _hot),
]


def icon(kind, lk, draw, f):
    page = Page()
    if draw is None:
        _stun(page, f)
    else:
        pulse = (1 - math.cos(f * math.pi / 2)) / 2 if f < 3 else 0.5
        _badge(page, lk, pulse)
        _grow(page, draw, 0.92 + 0.06 * pulse)
    return page.svg(SIZE)


def build():
    """The sprites of variation 1 and the animation group."""
    sprites = {}
    animations = []
    for kind, lk, draw in KINDS:
        frames = []
        for f in range(FRAMES):
            name = f"{KEY}_{VARIATION}_{kind}_{f:02d}"
            sprites[name] = icon(kind, lk, draw, f)
            frames.append(fk.frame([fk.entry("Body", 0, name)]))
        animations.append(fk.animation("None", kind, FRAME_TIME * FRAMES, frames, loop=True))
    return sprites, {"AniResourceKey": KEY, "SpriteAnimation_List": animations}
