"""The drawing kit of the chart icons: looks (outline, shadow, body, highlight), outlined shapes, tiles and
badges, all on a 64 by 64 page. Every icon module draws with these, so the icons share one hand.
"""

INK = "#0b1430"


def look(outline, shadow, body, light):
    return {"outline": outline, "shadow": shadow, "body": body, "light": light}


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def tint(base, colour, t):
    """A look moved t of the way towards the tones of another."""
    return {k: mix(base[k], colour[k], t) for k in base}


# The rarity colours, lowest first; the same as the theme's cards.
RARITY = [
    look("#262b33", "#6c7480", "#9aa3ad", "#d3d9df"),
    look("#0f3312", "#35913a", "#5cc25a", "#a5ec8f"),
    look("#0a2352", "#2462c4", "#3d8ef0", "#93c8ff"),
    look("#2c0d4d", "#7636b8", "#a65be8", "#d6a8ff"),
    look("#4a2a06", "#c7841a", "#f5b731", "#ffe489"),
    look("#4a0a10", "#b3242c", "#ee4545", "#ff9a8c"),
]
# Elements by chart number: 0 none, 1 light, 2 darkness, 3 water, 4 fire, 5 nature.
ELEMENT = [
    look("#141b2e", "#3c4a68", "#5d6f94", "#a9b8d6"),
    look("#4a2a06", "#d59a16", "#ffd84a", "#fff8c8"),
    look("#16082c", "#4a1f86", "#7a44c8", "#d2b4ff"),
    look("#0a2352", "#2462c4", "#3d8ef0", "#b8e2ff"),
    look("#4a0a06", "#c4341a", "#f5702c", "#ffd27a"),
    look("#0f3312", "#35913a", "#5cc25a", "#c8f5a8"),
]
STEEL = look("#1b2233", "#7d8aa3", "#c9d3e3", "#f4f8ff")
GOLD = look("#4a2a06", "#c47a12", "#f4b02c", "#ffe07a")
WOOD = look("#2e1606", "#7a4218", "#a8612a", "#d99a5c")
LEATHER = look("#2a1408", "#6e3a1c", "#9a5630", "#cf8d5c")
RED = look("#4a0a10", "#b3242c", "#ee4545", "#ff9a8c")
PINK = look("#3a0a2e", "#b0246b", "#e23d8e", "#ff9cd0")
GREEN = look("#0f3312", "#35913a", "#5cc25a", "#c8f5a8")
BLUE = look("#0a2352", "#2462c4", "#3d8ef0", "#b8e2ff")
TEAL = look("#0b3a44", "#1c8f9e", "#38cfd9", "#c8fbf8")
VIOLET = look("#2c0d4d", "#7636b8", "#a65be8", "#e2c2ff")
ORANGE = look("#4a2206", "#d9661a", "#ff9a2e", "#ffd08a")
WHITE = look("#1b2233", "#b9c4d8", "#f4f7fc", "#ffffff")
SKIN = look("#3a1c0c", "#d08a5e", "#f2b98e", "#ffdcc0")
GHOST = look("#1a1040", "#8e8fd6", "#c9ccff", "#f2f3ff")


class Page:
    """One icon's SVG body; hands out ids that stay unique inside it (the build prefixes them per sprite)."""

    def __init__(self):
        self.parts = []
        self.defs = []
        self.count = 0

    def uid(self, stem):
        self.count += 1
        return f"{stem}{self.count}"

    def add(self, text):
        self.parts.append(text)
        return self

    def svg(self, size=64):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 64 64">\n'
                f'{defs}{"".join(self.parts)}\n</svg>\n')


def shape(page, d, lk, width=5, drop=(-1.5, -3), shine=None, shine_width=3):
    """A flat-shaded shape: a dark rounded outline, the shadow tone, the body lifted inside it so that the
    shadow shows along its lower edge, and a highlight stroke."""
    clip = page.uid("c")
    page.defs.append(f'<clipPath id="{clip}"><path d="{d}"/></clipPath>')
    page.add(f'<path d="{d}" fill="{lk["outline"]}" stroke="{lk["outline"]}" stroke-width="{width}" '
             f'stroke-linejoin="round" stroke-linecap="round"/>')
    page.add(f'<path d="{d}" fill="{lk["shadow"]}"/>')
    page.add(f'<g clip-path="url(#{clip})"><path d="{d}" fill="{lk["body"]}" '
             f'transform="translate({drop[0]} {drop[1]})"/></g>')
    if shine:
        page.add(f'<path d="{shine}" fill="none" stroke="{lk["light"]}" stroke-width="{shine_width}" '
                 f'stroke-linecap="round" stroke-linejoin="round"/>')
    return page


def flat(page, d, fill, extra=""):
    page.add(f'<path d="{d}" fill="{fill}"{extra}/>')
    return page


def line(page, d, colour, width, outline=None, extra=""):
    """A stroked line, over a wider dark one when an outline colour is given."""
    if outline:
        page.add(f'<path d="{d}" fill="none" stroke="{outline}" stroke-width="{width + 4}" stroke-linecap="round" '
                 f'stroke-linejoin="round"/>')
    page.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
             f'stroke-linejoin="round"{extra}/>')
    return page


def circle(page, cx, cy, r, lk, shine=True):
    d = f"M{cx - r} {cy} A{r} {r} 0 1 1 {cx + r} {cy} A{r} {r} 0 1 1 {cx - r} {cy} Z"
    arc = None
    if shine:
        a = r * 0.62
        arc = f"M{cx - a} {cy - r * 0.15} A{a} {a} 0 0 1 {cx - r * 0.1} {cy - a}"
    return shape(page, d, lk, shine=arc, shine_width=max(2, r / 7))


def tile(page, lk, radius=12):
    """The rounded backdrop of equipment and skills: the look's shadow fading to its body, with a rim and a
    soft light in the upper left, so that the colour reads at a glance."""
    grad = page.uid("g")
    page.defs.append(f'<linearGradient id="{grad}" x1="0" y1="0" x2="0.4" y2="1">'
                     f'<stop offset="0" stop-color="{mix(lk["body"], lk["shadow"], 0.25)}"/>'
                     f'<stop offset="1" stop-color="{mix(lk["shadow"], lk["outline"], 0.55)}"/></linearGradient>')
    page.add(f'<rect x="1.5" y="1.5" width="61" height="61" rx="{radius}" fill="{lk["outline"]}"/>')
    page.add(f'<rect x="4" y="4" width="56" height="56" rx="{radius - 2.5}" fill="url(#{grad})"/>')
    page.add(f'<rect x="4" y="4" width="56" height="56" rx="{radius - 2.5}" fill="none" stroke="{lk["light"]}" '
             f'stroke-opacity="0.55" stroke-width="1.5"/>')
    page.add(f'<ellipse cx="24" cy="20" rx="22" ry="14" fill="#ffffff" opacity="0.10"/>')
    return page


def disc(page, rim):
    """The round backdrop of stats: deep blue with a rim in the stat's family colour."""
    page.add(f'<circle cx="32" cy="32" r="30" fill="{INK}"/>')
    page.add(f'<circle cx="32" cy="32" r="27.5" fill="{rim}"/>')
    page.add(f'<circle cx="32" cy="32" r="24" fill="#1d3a78"/>')
    page.add('<path d="M12 30 A20 20 0 0 1 32 10" fill="none" stroke="#2c58a8" stroke-width="4" stroke-linecap="round"/>')
    return page


def star_path(cx, cy, r, inner=0.45, points=5, turn=-90):
    import math
    pts = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180 / points)
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.2f} {cy + rr * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def stars(page, count, y=54, size=6.2, lk=GOLD):
    """Grade marks: `count` gold stars in a row along the bottom."""
    gap = size * 2.05
    x0 = 32 - gap * (count - 1) / 2
    for i in range(count):
        d = star_path(x0 + gap * i, y, size)
        page.add(f'<path d="{d}" fill="{lk["outline"]}" stroke="{lk["outline"]}" stroke-width="3.5" '
                 f'stroke-linejoin="round"/>')
        page.add(f'<path d="{d}" fill="{lk["body"]}"/>')
        page.add(f'<path d="{star_path(x0 + gap * i - 0.6, y - 0.8, size * 0.45)}" fill="{lk["light"]}"/>')
    return page


def corner_badge(page, lk, cx=50, cy=50, r=10):
    """A round badge in a corner, for the marks that set one variant of a symbol apart."""
    page.add(f'<circle cx="{cx}" cy="{cy}" r="{r + 2.5}" fill="{lk["outline"]}"/>')
    page.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{lk["shadow"]}"/>')
    page.add(f'<circle cx="{cx}" cy="{cy - 1}" r="{r - 1}" fill="{lk["body"]}"/>')
    return page


def up_arrow(page, cx=50, cy=48, s=1.0, lk=GREEN):
    d = (f"M{cx} {cy - 11 * s} L{cx + 9 * s} {cy - 1 * s} L{cx + 4 * s} {cy - 1 * s} L{cx + 4 * s} {cy + 9 * s} "
         f"L{cx - 4 * s} {cy + 9 * s} L{cx - 4 * s} {cy - 1 * s} L{cx - 9 * s} {cy - 1 * s} Z")
    return shape(page, d, lk, width=4, drop=(-0.8, -1.5))


def down_arrow(page, cx=50, cy=48, s=1.0, lk=RED):
    d = (f"M{cx} {cy + 11 * s} L{cx + 9 * s} {cy + 1 * s} L{cx + 4 * s} {cy + 1 * s} L{cx + 4 * s} {cy - 9 * s} "
         f"L{cx - 4 * s} {cy - 9 * s} L{cx - 4 * s} {cy + 1 * s} L{cx - 9 * s} {cy + 1 * s} Z")
    return shape(page, d, lk, width=4, drop=(-0.8, -1.5))


def percent_badge(page, cx=50, cy=50):
    """A small gold disc with a percent sign: the share version of a stat."""
    corner_badge(page, GOLD, cx, cy, 9)
    line(page, f"M{cx - 4.5} {cy + 4.5} L{cx + 4.5} {cy - 4.5}", GOLD["outline"], 2.4)
    page.add(f'<circle cx="{cx - 3.6}" cy="{cy - 3.6}" r="2.3" fill="{GOLD["outline"]}"/>')
    page.add(f'<circle cx="{cx + 3.6}" cy="{cy + 3.6}" r="2.3" fill="{GOLD["outline"]}"/>')
    return page


def tier_badge(page, tier, cx=50, cy=50):
    """A gold disc with the tier's number, for stats that come in numbered tiers."""
    corner_badge(page, GOLD, cx, cy, 10)
    page.add(f'<text x="{cx}" y="{cy + 5.5}" font-family="Noto Sans, sans-serif" font-weight="bold" font-size="16" '
             f'text-anchor="middle" fill="{GOLD["outline"]}">{tier}</text>')
    return page


def transform(page, fragment_fn, tx=0, ty=0, s=1.0):
    """Draws what `fragment_fn(page)` adds moved and scaled about the page's origin."""
    start = len(page.parts)
    fragment_fn(page)
    inner = "".join(page.parts[start:])
    del page.parts[start:]
    page.add(f'<g transform="translate({tx} {ty}) scale({s})">{inner}</g>')
    return page
