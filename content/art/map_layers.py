"""The farm maps: for each chapter's map key a stack of layers one screen wide (1280 by 720 canvas pixels,
centre pivot, meant to sit at the camera's rest height), back to front: sky, far, middle, near and ground.
Everything is drawn periodically (ridges from whole-number waves, objects repeated one width to each side),
so a layer placed beside a copy of itself shows no seam.
"""

import math
import random

from icon_kit import mix

W, H = 1280, 720
# Rows of the picture: figures stand between these, the ground starts above them.
GROUND = 470
LAYERS = ("Sky", "Far", "Mid", "Near", "Ground")
# A window taller than 16:9 (down to 5:4) shows more above and below the battle view: the sky reaches this
# far higher, and the ground as far lower. The layers keep their centre at the camera's rest height.
EXTEND = 160
# How far each layer moves with the hero: 1 moves with him (the sky), 0 stays on the ground.
MOVE_RATIO = {"Sky": 1.0, "Far": 0.85, "Mid": 0.6, "Near": 0.3, "Ground": 0.0}


def _n(v):
    return f"{v:.1f}".removesuffix(".0")


def _ridge(base, waves, seed, step=16):
    """A periodic skyline: base plus whole-number sine waves, sampled a little past both edges."""
    rnd = random.Random(seed)
    phases = [rnd.uniform(0, 2 * math.pi) for _ in waves]
    pts = []
    for x in range(-64, W + 65, step):
        y = base + sum(a * math.sin(2 * math.pi * k * x / W + p) for (k, a), p in zip(waves, phases))
        pts.append((x, y))
    return pts


def _fill_below(pts, fill, rim=None, rim_width=4, bottom=H + EXTEND + 10, extra=""):
    d = "M" + "L".join(f"{_n(x)} {_n(y)}" for x, y in pts) + f"L{pts[-1][0]} {bottom}L{pts[0][0]} {bottom}Z"
    out = f'<path d="{d}" fill="{fill}"{extra}/>'
    if rim:
        line = "M" + "L".join(f"{_n(x)} {_n(y)}" for x, y in pts)
        out += f'<path d="{line}" fill="none" stroke="{rim}" stroke-width="{rim_width}" stroke-linejoin="round"/>'
    return out


def _repeat(x, draw):
    """A thing at x, and its copies one width to either side, so that it wraps across the edges."""
    return "".join(draw(x + dx) for dx in (-W, 0, W))


def _spread(seed, count, lo, hi):
    rnd = random.Random(seed)
    step = W / count
    return [(i * step + rnd.uniform(0, step * 0.7), rnd.uniform(lo, hi), rnd.random()) for i in range(count)]


def _svg(body, defs="", above=0, below=0):
    height = H + above + below
    pivot = "" if not (above or below) else f' data-pivot="0.5 {(H / 2 + below) / height:.7f}"'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{height}" viewBox="0 {-above} {W} {height}"{pivot}>\n'
            f'<defs>{defs}</defs>{body}\n</svg>\n')


def sky(top, bottom, sun=None, clouds="#ffffff", stars=False, seed=1):
    # The gradient spans the battle view; above it the sky keeps its top colour.
    defs = (f'<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{H}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')
    body = f'<rect x="{-W}" y="{-EXTEND - 10}" width="{3 * W}" height="{H + EXTEND + 10}" fill="url(#g)"/>'
    if stars:
        for x, y, r in _spread(seed + 7, 60, 20, 380):
            body += _repeat(x, lambda x, y=y, r=r: f'<circle cx="{_n(x)}" cy="{_n(y)}" r="{_n(1 + 1.6 * r)}" fill="#fff6d8" fill-opacity="{0.5 + 0.5 * r:.2f}"/>')
    if sun:
        cx, cy, r, colour = sun
        body += (f'<circle cx="{cx}" cy="{cy}" r="{r * 1.8}" fill="{colour}" fill-opacity="0.18"/>'
                 f'<circle cx="{cx}" cy="{cy}" r="{r * 1.3}" fill="{colour}" fill-opacity="0.25"/>'
                 f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}"/>')
    if clouds:
        for x, y, s in _spread(seed, 5, 70, 260):
            k = 0.7 + 0.6 * s

            def cloud(x, y=y, k=k):
                puffs = [(-60, 10, 34), (-20, -8, 44), (30, 0, 38), (68, 14, 26)]
                shade = "".join(f'<ellipse cx="{_n(x + dx * k)}" cy="{_n(y + dy * k + 8)}" rx="{_n(r * k)}" ry="{_n(r * k * 0.8)}" '
                                f'fill="{mix(clouds, bottom, 0.45)}"/>' for dx, dy, r in puffs)
                top_ = "".join(f'<ellipse cx="{_n(x + dx * k)}" cy="{_n(y + dy * k)}" rx="{_n(r * k)}" ry="{_n(r * k * 0.75)}" '
                               f'fill="{clouds}"/>' for dx, dy, r in puffs)
                return shade + top_
            body += _repeat(x, cloud)
    return _svg(body, defs, above=EXTEND)


def ridge_layer(base, waves, fill, rim, seed, bands=(), things=None):
    body = ""
    pts = _ridge(base, waves, seed)
    body += _fill_below(pts, fill, rim)
    for offset, colour in bands:
        body += _fill_below([(x, y + offset) for x, y in _ridge(base, waves, seed)], colour)
    if things:
        body += things
    return _svg(body)


def tree(x, y, size, trunk, leaf, dark):
    s = size
    return (f'<path d="M{_n(x - 5 * s)} {_n(y)}L{_n(x - 3 * s)} {_n(y - 30 * s)}L{_n(x + 3 * s)} {_n(y - 30 * s)}L{_n(x + 5 * s)} {_n(y)}Z" '
            f'fill="{trunk}" stroke="{dark}" stroke-width="3"/>'
            + "".join(f'<circle cx="{_n(x + dx * s)}" cy="{_n(y - dy * s)}" r="{_n(r * s)}" fill="{dark}"/>'
                      for dx, dy, r in ((-14, 40, 20), (14, 42, 19), (0, 58, 23)))
            + "".join(f'<circle cx="{_n(x + dx * s)}" cy="{_n(y - dy * s)}" r="{_n(r * s)}" fill="{leaf}"/>'
                      for dx, dy, r in ((-14, 42, 17), (14, 44, 16), (0, 60, 20)))
            + f'<ellipse cx="{_n(x - 6 * s)}" cy="{_n(y - 68 * s)}" rx="{_n(8 * s)}" ry="{_n(5 * s)}" fill="{mix(leaf, "#ffffff", 0.35)}"/>')


def pine(x, y, size, trunk, leaf, dark, snow=None):
    s = size
    out = f'<rect x="{_n(x - 4 * s)}" y="{_n(y - 14 * s)}" width="{_n(8 * s)}" height="{_n(14 * s)}" fill="{trunk}" stroke="{dark}" stroke-width="2"/>'
    for i, (w, top) in enumerate(((30, 50), (24, 72), (17, 92))):
        base = y - (12 + i * 22) * s
        pts = f"M{_n(x - w * s)} {_n(base)}L{_n(x)} {_n(y - top * s - 10 * s)}L{_n(x + w * s)} {_n(base)}Z"
        out += f'<path d="{pts}" fill="{leaf}" stroke="{dark}" stroke-width="3" stroke-linejoin="round"/>'
        if snow:
            cap = f"M{_n(x - w * 0.45 * s)} {_n(base - (top - 6 - i * 22) * s * 0.5)}L{_n(x)} {_n(y - top * s - 10 * s)}L{_n(x + w * 0.45 * s)} {_n(base - (top - 6 - i * 22) * s * 0.5)}Z"
            out += f'<path d="{cap}" fill="{snow}"/>'
    return out


def rock(x, y, size, fill, dark, light):
    s = size
    return (f'<path d="M{_n(x - 26 * s)} {_n(y)}L{_n(x - 20 * s)} {_n(y - 22 * s)}L{_n(x - 2 * s)} {_n(y - 34 * s)}L{_n(x + 22 * s)} {_n(y - 20 * s)}'
            f'L{_n(x + 28 * s)} {_n(y)}Z" fill="{fill}" stroke="{dark}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M{_n(x - 16 * s)} {_n(y - 22 * s)}L{_n(x - 2 * s)} {_n(y - 31 * s)}L{_n(x + 6 * s)} {_n(y - 24 * s)}" fill="none" '
            f'stroke="{light}" stroke-width="3" stroke-linecap="round"/>')


def cactus(x, y, size, fill, dark):
    s = size

    def arm(d):
        return (f'<path d="{d}" fill="none" stroke="{dark}" stroke-width="{_n(16 * s)}" stroke-linecap="round" stroke-linejoin="round"/>'
                f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="{_n(10 * s)}" stroke-linecap="round" stroke-linejoin="round"/>')
    return (arm(f"M{_n(x)} {_n(y)}L{_n(x)} {_n(y - 80 * s)}") + arm(f"M{_n(x)} {_n(y - 36 * s)}L{_n(x - 18 * s)} {_n(y - 36 * s)}L{_n(x - 18 * s)} {_n(y - 58 * s)}")
            + arm(f"M{_n(x)} {_n(y - 48 * s)}L{_n(x + 16 * s)} {_n(y - 48 * s)}L{_n(x + 16 * s)} {_n(y - 66 * s)}"))


def palm(x, y, size, trunk, leaf, dark):
    s = size
    out = (f'<path d="M{_n(x)} {_n(y)}Q{_n(x + 14 * s)} {_n(y - 50 * s)} {_n(x + 6 * s)} {_n(y - 100 * s)}" fill="none" stroke="{dark}" stroke-width="{_n(14 * s)}" stroke-linecap="round"/>'
           f'<path d="M{_n(x)} {_n(y)}Q{_n(x + 14 * s)} {_n(y - 50 * s)} {_n(x + 6 * s)} {_n(y - 100 * s)}" fill="none" stroke="{trunk}" stroke-width="{_n(8 * s)}" stroke-linecap="round"/>')
    for a in (-150, -115, -70, -30, 10):
        r = math.radians(a)
        ex, ey = x + 6 * s + 52 * s * math.cos(r), y - 100 * s + 52 * s * math.sin(r) + 22 * s
        mx, my = x + 6 * s + 30 * s * math.cos(r), y - 100 * s + 30 * s * math.sin(r) - 8 * s
        out += (f'<path d="M{_n(x + 6 * s)} {_n(y - 100 * s)}Q{_n(mx)} {_n(my)} {_n(ex)} {_n(ey)}" fill="none" stroke="{dark}" stroke-width="{_n(13 * s)}" stroke-linecap="round"/>'
                f'<path d="M{_n(x + 6 * s)} {_n(y - 100 * s)}Q{_n(mx)} {_n(my)} {_n(ex)} {_n(ey)}" fill="none" stroke="{leaf}" stroke-width="{_n(8 * s)}" stroke-linecap="round"/>')
    return out


def tower(x, y, size, wall, roof, dark, window):
    s = size
    return (f'<rect x="{_n(x - 20 * s)}" y="{_n(y - 120 * s)}" width="{_n(40 * s)}" height="{_n(120 * s)}" fill="{wall}" stroke="{dark}" stroke-width="3"/>'
            f'<path d="M{_n(x - 28 * s)} {_n(y - 118 * s)}L{_n(x)} {_n(y - 170 * s)}L{_n(x + 28 * s)} {_n(y - 118 * s)}Z" fill="{roof}" stroke="{dark}" stroke-width="3" stroke-linejoin="round"/>'
            f'<rect x="{_n(x - 6 * s)}" y="{_n(y - 96 * s)}" width="{_n(12 * s)}" height="{_n(20 * s)}" rx="{_n(6 * s)}" fill="{window}"/>'
            f'<rect x="{_n(x - 6 * s)}" y="{_n(y - 56 * s)}" width="{_n(12 * s)}" height="{_n(18 * s)}" rx="{_n(6 * s)}" fill="{window}"/>')


def things(seed, count, lo, hi, size, draw):
    return "".join(_repeat(x, lambda x, y=y, k=k: draw(x, y, size * (0.8 + 0.4 * k))) for x, y, k in _spread(seed, count, lo, hi))


def ground(top, fill, rim, dark, seed, path=None, tiles=False, tufts=None):
    pts = _ridge(top, ((3, 4), (7, 2)), seed)
    body = _fill_below(pts, fill, rim, 6)
    body += _fill_below([(x, y + 120) for x, y in _ridge(top, ((2, 6), (5, 3)), seed + 1)], mix(fill, dark, 0.35))
    if path:
        body += _fill_below([(x, y + 48) for x, y in _ridge(top, ((4, 3),), seed + 2)], path,
                            extra="")
        body += _fill_below([(x, y + 112) for x, y in _ridge(top, ((2, 6), (5, 3)), seed + 1)], mix(fill, dark, 0.12),
                            rim=mix(fill, "#ffffff", 0.3))
    if tiles:
        for row, y in enumerate(range(top + 60, H + EXTEND, 44)):
            shift = 40 if row % 2 else 0
            for x in range(-80 + shift, W + 80, 80):
                body += f'<path d="M{x} {y}L{x + 80} {y}M{x} {y}L{x} {y + 44}" stroke="{dark}" stroke-width="3" stroke-opacity="0.6"/>'
    if tufts:
        body += things(seed + 3, 26, top + 10, H - 20, 1.0,
                       lambda x, y, s: f'<path d="M{_n(x - 8 * s)} {_n(y)}L{_n(x - 4 * s)} {_n(y - 12 * s)}L{_n(x)} {_n(y - 3 * s)}L{_n(x + 4 * s)} {_n(y - 14 * s)}'
                                       f'L{_n(x + 8 * s)} {_n(y)}Z" fill="{tufts}"/>')
    return _svg(body, below=EXTEND)
