"""The drawing kit of the battle figures: posed shapes in figure coordinates (canvas pixels, y up, the
origin where the figure stands), drawn flat-shaded with a dark outline, a shadow tone and a highlight, and
written as one SVG cut tightly around what was drawn. The bounds are known from the shapes themselves, so
a frame can place its sprite exactly where the figure stands.
"""

import math

from icon_kit import look, mix  # noqa: F401  (re-exported for the figure modules)

# World units to canvas pixels, as the battle camera shows them.
PIXELS_PER_UNIT = 150
OUTLINE = 3.0


def tone(lk, t, towards="#000000"):
    """A look darkened (or moved towards another colour) by t, for back limbs and recolours."""
    return {k: mix(v, towards, t) for k, v in lk.items()}


class Mat:
    """A 2D affine transform."""

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f=0.0):
        self.m = (a, b, c, d, e, f)

    @staticmethod
    def at(x, y, angle=0.0, sx=1.0, sy=None):
        sy = sx if sy is None else sy
        r = math.radians(angle)
        cs, sn = math.cos(r), math.sin(r)
        return Mat(cs * sx, sn * sx, -sn * sy, cs * sy, x, y)

    def __mul__(self, o):
        a, b, c, d, e, f = self.m
        A, B, C, D, E, F = o.m
        return Mat(a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)

    def __call__(self, p):
        a, b, c, d, e, f = self.m
        return (a * p[0] + c * p[1] + e, b * p[0] + d * p[1] + f)

    def many(self, pts):
        return [self(p) for p in pts]


def ellipse(cx, cy, rx, ry, n=12):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def _smooth(pts, closed):
    """Catmull-Rom through the points as cubic segments: [(c1, c2, p), ...] after the start point."""
    n = len(pts)
    segs = []
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[i]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        segs.append((c1, c2, p2))
    return segs


class Shape:
    """One outline in figure coordinates: smooth (through the points) or straight, closed or open."""

    def __init__(self, pts, smooth=True, closed=True):
        self.pts = list(pts)
        self.smooth = smooth
        self.closed = closed

    def moved(self, m):
        return Shape(m.many(self.pts), self.smooth, self.closed)

    def extent(self):
        """Every point the path passes or bends towards: a bound of its drawing."""
        out = list(self.pts)
        if self.smooth:
            for c1, c2, _ in _smooth(self.pts, self.closed):
                out += [c1, c2]
        return out

    def d(self, to):
        p = [to(q) for q in self.pts]
        text = f"M{_f(p[0][0])} {_f(p[0][1])}"
        if self.smooth and len(p) > 2:
            for c1, c2, e in _smooth(p, self.closed):
                text += f"C{_f(c1[0])} {_f(c1[1])} {_f(c2[0])} {_f(c2[1])} {_f(e[0])} {_f(e[1])}"
        else:
            text += "".join(f"L{_f(x)} {_f(y)}" for x, y in p[1:])
        return text + ("Z" if self.closed else "")


def _f(v):
    text = f"{v:.1f}"
    return "0" if text in ("-0.0", "0.0") else text.removesuffix(".0")


class Canvas:
    """The drawing of one sprite. Ops are kept in figure coordinates and written once the bounds are known."""

    def __init__(self):
        self.ops = []
        self.points = []

    def _grow(self, pts, margin):
        for x, y in pts:
            self.points.append((x - margin, y - margin))
            self.points.append((x + margin, y + margin))

    def blob(self, shape, lk, shine=True, width=OUTLINE, lift=(1.2, 2.6)):
        """A flat-shaded body: outline, shadow tone, the body lifted up-left inside it, and a highlight arc."""
        self._grow(shape.extent(), width / 2 + 0.5)
        self.ops.append(("blob", shape, lk, shine, width, lift))

    def tube(self, pts, width, lk, shine=True):
        """A limb or stalk: a thick smooth stroke over a wider dark one, with a light streak along it."""
        shape = Shape(pts, smooth=len(pts) > 2, closed=False)
        self._grow(shape.extent(), width / 2 + OUTLINE + 0.5)
        self.ops.append(("tube", shape, lk, shine, width))

    def flat(self, shape, fill, opacity=1.0):
        self._grow(shape.extent(), 0.5)
        self.ops.append(("flat", shape, fill, opacity))

    def line(self, pts, colour, width, opacity=1.0):
        shape = Shape(pts, smooth=len(pts) > 2, closed=False)
        self._grow(shape.extent(), width / 2 + 0.5)
        self.ops.append(("line", shape, colour, width, opacity))

    def bounds(self):
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return (math.floor(min(xs)) - 1, math.floor(min(ys)) - 1, math.ceil(max(xs)) + 1, math.ceil(max(ys)) + 1)

    def svg(self, pivot=None, bounds=None, alpha=1.0):
        """The SVG text and its bounds (x0, y0, x1, y1) in figure coordinates. The pivot is the sprite's
        centre unless a figure point is given."""
        x0, y0, x1, y1 = bounds or self.bounds()
        w, h = x1 - x0, y1 - y0

        def to(p):
            return (p[0] - x0, y1 - p[1])

        defs, body = [], []
        for n, op in enumerate(self.ops):
            kind, shape = op[0], op[1]
            d = shape.d(to)
            if kind == "blob":
                _, _, lk, shine, width, lift = op
                defs.append(f'<clipPath id="c{n}"><path d="{d}"/></clipPath>')
                body.append(f'<path d="{d}" fill="{lk["outline"]}" stroke="{lk["outline"]}" stroke-width="{_f(width)}" '
                            f'stroke-linejoin="round"/><path d="{d}" fill="{lk["shadow"]}"/>'
                            f'<g clip-path="url(#c{n})"><path d="{d}" fill="{lk["body"]}" '
                            f'transform="translate({_f(-lift[0])} {_f(-lift[1])})"/>')
                if shine:
                    body.append(self._shine(shape, to, lk))
                body.append("</g>")
            elif kind == "tube":
                _, _, lk, shine, width = op
                common = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
                body.append(f'<path d="{d}" {common} stroke="{lk["outline"]}" stroke-width="{_f(width + 2 * OUTLINE)}"/>'
                            f'<path d="{d}" {common} stroke="{lk["shadow"]}" stroke-width="{_f(width)}"/>'
                            f'<path d="{d}" {common} stroke="{lk["body"]}" stroke-width="{_f(width * 0.6)}" '
                            f'transform="translate({_f(-width * 0.12)} {_f(-width * 0.16)})"/>')
                if shine:
                    body.append(f'<path d="{d}" {common} stroke="{lk["light"]}" stroke-width="{_f(max(1.2, width * 0.18))}" '
                                f'transform="translate({_f(-width * 0.2)} {_f(-width * 0.26)})" stroke-opacity="0.8"/>')
            elif kind == "flat":
                _, _, fill, opacity = op
                fade = f' fill-opacity="{opacity:.2f}"' if opacity < 1 else ""
                body.append(f'<path d="{d}" fill="{fill}"{fade}/>')
            else:
                _, _, colour, width, opacity = op
                fade = f' stroke-opacity="{opacity:.2f}"' if opacity < 1 else ""
                body.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{_f(width)}" '
                            f'stroke-linecap="round" stroke-linejoin="round"{fade}/>')
        piv = ""
        if pivot is not None:
            piv = f' data-pivot="{(pivot[0] - x0) / w:.4f} {(pivot[1] - y0) / h:.4f}"'
        if alpha < 1:
            piv += f' opacity="{alpha:.2f}"'
        text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"{piv}>\n'
                f'<defs>{"".join(defs)}</defs>{"".join(body)}\n</svg>\n')
        return text, (x0, y0, x1, y1)

    @staticmethod
    def _shine(shape, to, lk):
        """A short light arc along the upper-left of a body, inside its outline."""
        xs = [p[0] for p in shape.pts]
        ys = [p[1] for p in shape.pts]
        cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
        rx, ry = (max(xs) - min(xs)) / 2, (max(ys) - min(ys)) / 2
        if rx < 4 or ry < 4:
            return ""
        arc = [(cx + rx * 0.62 * math.cos(math.radians(a)), cy + ry * 0.62 * math.sin(math.radians(a)))
               for a in (165, 135, 105)]
        s = Shape(arc, smooth=True, closed=False)
        width = max(1.5, min(rx, ry) * 0.16)
        return (f'<path d="{s.d(to)}" fill="none" stroke="{lk["light"]}" stroke-width="{_f(width)}" '
                f'stroke-linecap="round" stroke-opacity="0.9"/>')


def units(v):
    """Canvas pixels to world units, rounded as the tables store them."""
    return round(v / PIXELS_PER_UNIT, 4)
