"""The four dungeon maps, drawn from the layer kit of the farm maps: the Savage hunt in a forest at dusk, the
Bounty board's clouded coast, the Phantom's crypt lit red and the Abyssal Well's cavern. Each is five layers
one screen wide that tile with themselves, named as the dungeon modes ask for them."""

from map_layers import (EXTEND, GROUND, H, LAYERS, W, _fill_below, _n, _repeat, _ridge, _spread, _svg, ground, pine, ridge_layer,
                        rock, sky, things, tree)
from icon_kit import mix


def _glow(x, y, r, colour, core=None):
    # Whole-pixel centres, so that a copy one width over is drawn exactly alike.
    x, y = round(x), round(y)
    return (f'<circle cx="{_n(x)}" cy="{_n(y)}" r="{_n(r * 2.2)}" fill="{colour}" fill-opacity="0.12"/>'
            f'<circle cx="{_n(x)}" cy="{_n(y)}" r="{_n(r * 1.4)}" fill="{colour}" fill-opacity="0.25"/>'
            f'<circle cx="{_n(x)}" cy="{_n(y)}" r="{_n(r)}" fill="{core or colour}"/>')


def _wall(top, bottom, brick, seed, motes=None):
    """A back wall in place of a sky: a gradient with rows of bricks that repeat every width, and motes."""
    defs = (f'<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{H}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')
    body = f'<rect x="{-W}" y="{-EXTEND - 10}" width="{3 * W}" height="{H + EXTEND + 10}" fill="url(#g)"/>'
    for row, y in enumerate(range(-EXTEND, H, 40) if brick else ()):
        shift = 40 if row % 2 else 0
        body += f'<path d="M-90 {y}L{W + 90} {y}" stroke="{brick}" stroke-width="3" stroke-opacity="0.5"/>'
        body += "".join(f'<path d="M{x} {y}L{x} {y + 40}" stroke="{brick}" stroke-width="3" stroke-opacity="0.5"/>'
                        for x in range(shift - 80, W + 81, 80))
    if motes:
        for x, y, r in _spread(seed, 40, 20, 420):
            body += _repeat(x, lambda x, y=y, r=r: f'<circle cx="{_n(x)}" cy="{_n(y)}" r="{_n(1.5 + 2 * r)}" fill="{motes}" '
                                                   f'fill-opacity="{0.35 + 0.5 * r:.2f}"/>')
    return _svg(body, defs, above=EXTEND)


def pillar(x, y, size, stone, dark, light, banner=None):
    s = size
    w, h = 34 * s, 300 * s
    out = (f'<rect x="{_n(x - w / 2)}" y="{_n(y - h)}" width="{_n(w)}" height="{_n(h)}" fill="{stone}" stroke="{dark}" stroke-width="4"/>'
           f'<rect x="{_n(x - w / 2 + 5)}" y="{_n(y - h)}" width="{_n(6 * s)}" height="{_n(h)}" fill="{light}" fill-opacity="0.6"/>'
           f'<rect x="{_n(x - w / 2 - 10 * s)}" y="{_n(y - h - 4)}" width="{_n(w + 20 * s)}" height="{_n(22 * s)}" fill="{stone}" stroke="{dark}" stroke-width="4"/>'
           f'<rect x="{_n(x - w / 2 - 10 * s)}" y="{_n(y - 18 * s)}" width="{_n(w + 20 * s)}" height="{_n(18 * s)}" fill="{stone}" stroke="{dark}" stroke-width="4"/>')
    if banner:
        bx, top = x + w / 2 + 10 * s, y - h + 30 * s
        out += (f'<path d="M{_n(bx)} {_n(top)}L{_n(bx + 40 * s)} {_n(top)}L{_n(bx + 40 * s)} {_n(top + 120 * s)}L{_n(bx + 20 * s)} {_n(top + 100 * s)}'
                f'L{_n(bx)} {_n(top + 120 * s)}Z" fill="{banner}" stroke="{dark}" stroke-width="3" stroke-linejoin="round"/>'
                f'<circle cx="{_n(bx + 20 * s)}" cy="{_n(top + 44 * s)}" r="{_n(9 * s)}" fill="{mix(banner, "#ffd060", 0.6)}"/>')
    return out


def brazier(x, y, size, metal, dark, flame):
    s = size
    return (f'<path d="M{_n(x - 6 * s)} {_n(y)}L{_n(x - 4 * s)} {_n(y - 50 * s)}L{_n(x + 4 * s)} {_n(y - 50 * s)}L{_n(x + 6 * s)} {_n(y)}Z" fill="{metal}" stroke="{dark}" stroke-width="3"/>'
            f'<path d="M{_n(x - 24 * s)} {_n(y - 64 * s)}L{_n(x + 24 * s)} {_n(y - 64 * s)}L{_n(x + 14 * s)} {_n(y - 48 * s)}L{_n(x - 14 * s)} {_n(y - 48 * s)}Z" '
            f'fill="{metal}" stroke="{dark}" stroke-width="3" stroke-linejoin="round"/>'
            + _glow(x, y - 78 * s, 12 * s, flame, "#ffe6a0")
            + f'<path d="M{_n(x - 14 * s)} {_n(y - 64 * s)}Q{_n(x - 10 * s)} {_n(y - 96 * s)} {_n(x)} {_n(y - 110 * s)}Q{_n(x + 12 * s)} {_n(y - 90 * s)} {_n(x + 14 * s)} {_n(y - 64 * s)}Z" fill="{flame}"/>'
            f'<path d="M{_n(x - 6 * s)} {_n(y - 64 * s)}Q{_n(x - 4 * s)} {_n(y - 84 * s)} {_n(x + 1 * s)} {_n(y - 92 * s)}Q{_n(x + 6 * s)} {_n(y - 80 * s)} {_n(x + 6 * s)} {_n(y - 64 * s)}Z" fill="#ffe6a0"/>')


def stalactites(seed, count, fill, dark, length):
    """A rock roof along the top of the view with points hanging from it, repeated across the edges."""
    pts = _ridge(14, ((3, 8), (7, 4)), seed)
    roof = "M" + "L".join(f"{_n(x)} {_n(y)}" for x, y in pts)
    out = (f'<path d="M{pts[0][0]} {-EXTEND - 10}L{roof[1:]}L{pts[-1][0]} {-EXTEND - 10}Z" fill="{fill}"/>'
           f'<path d="{roof}" fill="none" stroke="{dark}" stroke-width="4" stroke-linejoin="round"/>')
    for x, y, k in _spread(seed, count, 0, 1):
        w, h = 26 + 30 * k, length * (0.5 + k)
        out += _repeat(x, lambda x, w=w, h=h: f'<path d="M{_n(x - w)} {-EXTEND}L{_n(x - w * 0.8)} 0L{_n(x)} {_n(h)}L{_n(x + w * 0.8)} 0L{_n(x + w)} {-EXTEND}Z" '
                                              f'fill="{fill}" stroke="{dark}" stroke-width="4" stroke-linejoin="round"/>')
    return out


def well(x, y, size, stone, dark, light):
    """The old well: a stone ring over the abyss with its blue light rising."""
    s = size
    # The light fades out as it rises (the gradient is defined once in the layer, by the box it fills).
    return (f'<path d="M{_n(x - 40 * s)} {_n(y - 30 * s)}L{_n(x - 70 * s)} {_n(y - 420 * s)}L{_n(x + 70 * s)} {_n(y - 420 * s)}L{_n(x + 40 * s)} {_n(y - 30 * s)}Z" '
            f'fill="url(#beam)"/>'
            f'<rect x="{_n(x - 80 * s)}" y="{_n(y - 50 * s)}" width="{_n(160 * s)}" height="{_n(50 * s)}" rx="{_n(8 * s)}" fill="{stone}" stroke="{dark}" stroke-width="4"/>'
            f'<ellipse cx="{_n(x)}" cy="{_n(y - 50 * s)}" rx="{_n(80 * s)}" ry="{_n(16 * s)}" fill="{stone}" stroke="{dark}" stroke-width="4"/>'
            f'<ellipse cx="{_n(x)}" cy="{_n(y - 50 * s)}" rx="{_n(62 * s)}" ry="{_n(10 * s)}" fill="{light}"/>'
            + "".join(f'<path d="M{_n(x + dx * s)} {_n(y - 44 * s)}L{_n(x + dx * s)} {_n(y - 4 * s)}" stroke="{dark}" stroke-width="3"/>'
                      for dx in (-48, -16, 16, 48)))


def crystal(x, y, size, colour, dark):
    s = size
    return (f'<path d="M{_n(x - 10 * s)} {_n(y)}L{_n(x - 14 * s)} {_n(y - 30 * s)}L{_n(x - 2 * s)} {_n(y - 56 * s)}L{_n(x + 10 * s)} {_n(y - 28 * s)}L{_n(x + 8 * s)} {_n(y)}Z" '
            f'fill="{colour}" stroke="{dark}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M{_n(x - 2 * s)} {_n(y - 50 * s)}L{_n(x - 8 * s)} {_n(y - 28 * s)}" stroke="#ffffff" stroke-width="3" stroke-opacity="0.7" stroke-linecap="round"/>')


def forest_dusk():
    return {
        "Sky": sky("#2a1850", "#e0785a", sun=(900, 250, 54, "#ffb070"), clouds="#8a5a8a", seed=61),
        "Far": ridge_layer(310, ((1, 26), (3, 18), (5, 8)), "#4a3060", "#6a4a80", 62, bands=((50, "#3e2854"),)),
        "Mid": ridge_layer(385, ((2, 20), (4, 10)), "#263a34", "#3a5a44", 63, bands=((60, "#1e302c"),),
                           things=things(64, 9, 392, 420, 0.75, lambda x, y, s: tree(x, y, s, "#3a2418", "#2e5a3a", "#0e1e16"))),
        "Near": ridge_layer(455, ((3, 8), (6, 5)), "#1c2c22", "#2e4a34", 65,
                            things=things(66, 6, 462, 470, 1.5, lambda x, y, s: pine(x, y, s, "#2a1a10", "#1e4030", "#08140e"))
                            + things(67, 14, 300, 440, 1.0, lambda x, y, s: _glow(x, y, 2.5 * s, "#e8ff70"))),
        "Ground": ground(GROUND, "#3e6a3a", "#5a8a4a", "#142414", 68, path="#7a6448", tufts="#2e5a2e"),
    }


def coast_cloudy():
    return {
        "Sky": sky("#58667a", "#b4bec8", sun=None, clouds="#d4dae2", seed=71),
        "Far": ridge_layer(340, ((1, 4), (4, 2)), "#4a6a84", "#8aa6bc", 72, bands=((30, "#42607a"), (80, "#3a5670")),
                           things=things(73, 4, 338, 346, 1.0, lambda x, y, s: f'<path d="M{_n(x - 60 * s)} {_n(y)}L{_n(x - 20 * s)} {_n(y - 40 * s)}L{_n(x + 30 * s)} {_n(y - 30 * s)}L{_n(x + 70 * s)} {_n(y)}Z" fill="#5a6a78"/>')),
        "Mid": ridge_layer(420, ((2, 22), (5, 10)), "#8a8070", "#aaa08c", 74, bands=((40, "#7a7060"),),
                           things=things(75, 5, 412, 430, 0.9, lambda x, y, s: rock(x, y, s * 1.6, "#707680", "#2a2e36", "#a4aab4"))),
        "Near": ridge_layer(465, ((3, 6), (7, 4)), "#6e6a60", "#928c80", 76,
                            things=things(77, 5, 470, 476, 1.2, lambda x, y, s: f'<path d="M{_n(x)} {_n(y)}L{_n(x)} {_n(y - 90 * s)}" stroke="#4a3a2a" stroke-width="{_n(10 * s)}" stroke-linecap="round"/>'
                                                                             f'<path d="M{_n(x)} {_n(y - 80 * s)}L{_n(x + 40 * s)} {_n(y - 70 * s)}" stroke="#4a3a2a" stroke-width="4"/>')),
        "Ground": ground(GROUND, "#b8a888", "#d4c6a6", "#6a5a44", 78, tufts="#9a8a6a"),
    }


def crypt():
    return {
        "Sky": _wall("#14060a", "#4a1218", "#0a0204", 81, motes="#ff6040"),
        "Far": ridge_layer(330, ((2, 4),), "#2a0c12", "#4a1a22", 82,
                           things=things(83, 4, 330, 331, 0.8, lambda x, y, s: pillar(x, y + 10, s, "#3a1a20", "#14060a", "#5a2a30"))),
        "Mid": ridge_layer(420, ((1, 3),), "#3a1a22", "#5a2a32", 84,
                           things=things(85, 3, 424, 425, 1.0, lambda x, y, s: pillar(x, y, s, "#5a4a52", "#1a0c10", "#8a7a84", banner="#a01820"))),
        "Near": ridge_layer(466, ((3, 3),), "#2e1a20", "#4a2a32", 86,
                            things=things(87, 3, 470, 471, 1.1, lambda x, y, s: brazier(x, y, s, "#4a3a40", "#140a0e", "#ff5a30"))),
        "Ground": ground(GROUND, "#4a3a42", "#6a565e", "#1a1014", 88, tiles=True),
    }


def well_cavern():
    body_motes = "#7af0ff"
    return {
        "Sky": _wall("#040a1a", "#0e2a40", None, 91, motes=body_motes),
        # The cave's roof reaches above the view, as a sky does, so a taller window shows no edge.
        "Far": _svg(_fill_below(_ridge(330, ((2, 24), (5, 10)), 92), "#0e2438", "#1e4460")
                    + stalactites(93, 7, "#14304a", "#06121e", 150), above=EXTEND),
        "Mid": ridge_layer(410, ((2, 18), (4, 8)), "#163a50", "#2a5a72", 94, bands=((50, "#10304a"),),
                           things=things(95, 7, 410, 430, 1.0, lambda x, y, s: crystal(x, y, s, "#3ad8f0", "#0a3040"))
                           + '<defs><linearGradient id="beam" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="#7af0ff" '
                           'stop-opacity="0.22"/><stop offset="1" stop-color="#7af0ff" stop-opacity="0"/></linearGradient></defs>'
                           + _repeat(640, lambda x: well(x, 432, 1.0, "#3a5060", "#0a1620", "#7af0ff"))),
        "Near": ridge_layer(462, ((3, 6), (6, 4)), "#1a2e3e", "#2e4a5e", 96,
                            things=things(102, 5, 466, 472, 1.3, lambda x, y, s: rock(x, y, s, "#2e4454", "#0a1620", "#5a7a8e"))
                            + things(101, 12, 250, 440, 1.0, lambda x, y, s: _glow(x, y, 2.5 * s, body_motes))),
        "Ground": ground(GROUND, "#2a3e4e", "#44606e", "#0a141c", 99, path="#1e5a6a", tufts="#3ad8f0"),
    }


# (map key, map name, drawing): the names the dungeon modes show.
MAPS = [("Map_Forest", "Map_Forest_Dark_1", forest_dusk), ("Map_Coast", "Map_Coast_Cloudy_1", coast_cloudy),
        ("Map_Dungeon", "Map_Dungeon_RedKnight", crypt), ("Map_Dungeon", "Map_Dungeon_Well", well_cavern)]


def build():
    """{map key: {sprite name: svg}} for the four dungeon maps."""
    out = {}
    for key, name, draw in MAPS:
        layers = draw()
        out.setdefault(key, {}).update({f"{name}_{i}_{layer}": layers[layer] for i, layer in enumerate(LAYERS)})
    return out
