"""The five farm maps, one per chapter of the stage chart, each drawn from the layer kit in map_layers.py in
its own colours: a green wood, a sunny coast, ash-grey dunes, a snowy peak and a castle at night. A layer is
named after the map (the chart's map name) and its place in the stack, from the sky forwards."""

import re

from map_layers import (GROUND, LAYERS, cactus, ground, palm, pine, ridge_layer, rock, sky, things, tower, tree, W, H)  # noqa: F401

def forest():
    return {
        "Sky": sky("#5fb6f2", "#cdeefc", sun=(1040, 110, 46, "#fff3a8")),
        "Far": ridge_layer(300, ((1, 30), (3, 22), (5, 10)), "#8cc3d8", "#b3dbe8", 11, bands=((50, "#7ab2c9"),)),
        "Mid": ridge_layer(380, ((2, 22), (4, 12)), "#5aa45a", "#86c76a", 12, bands=((60, "#4a9450"),),
                           things=things(13, 9, 392, 420, 0.7, lambda x, y, s: tree(x, y, s, "#6e4420", "#4f9a4a", "#2a5a2e"))),
        "Near": ridge_layer(455, ((3, 8), (6, 5)), "#3f8a44", "#64b458", 14,
                            things=things(15, 5, 462, 470, 1.6, lambda x, y, s: tree(x, y, s, "#7a4a22", "#3f9a3e", "#1f4a22"))),
        "Ground": ground(GROUND, "#79c957", "#a8e67a", "#2f6a2a", 16, path="#d9b77a", tufts="#5aa844"),
    }


def coast():
    return {
        "Sky": sky("#4aa8f0", "#bfe8ff", sun=(260, 120, 50, "#fff6b0"), seed=2),
        "Far": ridge_layer(350, ((1, 4), (4, 2)), "#3f8fd8", "#a8dcff", 21, bands=((30, "#3680c8"), (80, "#2f74bc")),
                           things=things(22, 3, 350, 356, 1.0, lambda x, y, s: f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{90 * s:.0f}" ry="{26 * s:.0f}" fill="#6aa6b8"/>')),
        "Mid": ridge_layer(420, ((2, 24), (5, 10)), "#c8a070", "#e8c890", 23, bands=((40, "#b48a5c"),),
                           things=things(24, 4, 410, 430, 0.8, lambda x, y, s: palm(x, y, s, "#9a6a3a", "#4aa84a", "#2a4a1e"))),
        "Near": ridge_layer(465, ((3, 6), (7, 4)), "#b08860", "#d4ae80", 25,
                            things=things(26, 6, 470, 476, 1.3, lambda x, y, s: rock(x, y, s, "#8e8a94", "#3a3640", "#c8c4d0"))),
        "Ground": ground(GROUND, "#f2d896", "#fff0c0", "#a8844a", 27, tufts="#e0b870"),
    }


def desert():
    return {
        "Sky": sky("#f29a5a", "#ffe0a8", sun=(980, 150, 60, "#fff0c0"), clouds="#ffe8d0", seed=3),
        "Far": ridge_layer(330, ((2, 14), (5, 6)), "#d08a6a", "#e8a888", 31, bands=((60, "#c07a5c"),),
                           things=things(32, 4, 330, 340, 1.0, lambda x, y, s: f'<path d="M{x - 70 * s:.0f} {y + 20:.0f}L{x - 50 * s:.0f} {y - 80 * s:.0f}L{x + 50 * s:.0f} {y - 80 * s:.0f}L{x + 70 * s:.0f} {y + 20:.0f}Z" fill="#c07860" stroke="#a0604c" stroke-width="4"/>')),
        "Mid": ridge_layer(410, ((1, 20), (3, 16)), "#e0a860", "#f4c888", 33, bands=((50, "#cc9450"),)),
        "Near": ridge_layer(460, ((2, 8), (5, 4)), "#d49a58", "#eab878", 34,
                            things=things(35, 5, 466, 472, 1.0, lambda x, y, s: cactus(x, y, s, "#5aa05a", "#2a4a2a"))),
        "Ground": ground(GROUND, "#f0c878", "#ffe0a0", "#a0703a", 36, tufts="#d8a860"),
    }


def snow():
    return {
        "Sky": sky("#8ab8e8", "#e8f4ff", sun=(300, 100, 40, "#ffffff"), clouds="#ffffff", seed=4),
        "Far": ridge_layer(270, ((2, 60), (3, 30), (7, 12)), "#a8bcd8", "#ffffff", 41, bands=((40, "#98aed0"), (110, "#8aa2c6"))),
        "Mid": ridge_layer(390, ((2, 20), (5, 8)), "#dfeaf6", "#ffffff", 42, bands=((50, "#c8d8ec"),),
                           things=things(43, 12, 396, 420, 0.7, lambda x, y, s: pine(x, y, s, "#5a3a22", "#3a7a6a", "#1e3a36", "#ffffff"))),
        "Near": ridge_layer(460, ((3, 7), (6, 4)), "#c8dcf0", "#ffffff", 44,
                            things=things(45, 5, 464, 470, 1.3, lambda x, y, s: pine(x, y, s, "#5a3a22", "#2e6a5c", "#14302c", "#f4faff"))),
        "Ground": ground(GROUND, "#eef6ff", "#ffffff", "#6a8aaa", 46, path="#cfe0f2", tufts="#c0d4ea"),
    }


def castle():
    return {
        "Sky": sky("#141a48", "#4a3a80", sun=(1000, 120, 44, "#fff4c8"), clouds="#6a5a9a", stars=True, seed=5),
        "Far": ridge_layer(360, ((1, 20), (4, 10)), "#2a2a5a", "#3e3e78", 51,
                           things=things(52, 3, 350, 360, 1.0, lambda x, y, s: tower(x, y, s, "#34346a", "#4a2a5a", "#1a1a3a", "#ffd060"))),
        "Mid": ridge_layer(420, ((2, 6),), "#3c3a6a", "#5a5890", 53, bands=((40, "#34325e"),),
                           things=things(54, 10, 420, 422, 1.0, lambda x, y, s: f'<rect x="{x - 18:.0f}" y="{y - 30:.0f}" width="36" height="32" fill="#3c3a6a" stroke="#1a1a3a" stroke-width="3"/>')),
        "Near": ridge_layer(462, ((3, 4),), "#4a4670", "#6a6698", 55,
                            things=things(56, 4, 466, 470, 1.0, lambda x, y, s: f'<rect x="{x - 12:.0f}" y="{y - 110:.0f}" width="24" height="110" fill="#5a5680" stroke="#1a1a3a" stroke-width="3"/>'
                                                                             f'<circle cx="{x:.0f}" cy="{y - 122:.0f}" r="14" fill="#ff9a2e" fill-opacity="0.35"/><circle cx="{x:.0f}" cy="{y - 120:.0f}" r="7" fill="#ffd060"/>')),
        "Ground": ground(GROUND, "#6a6890", "#8e8cb4", "#2a2848", 57, tiles=True),
    }


THEMES = {"Map_Forest": forest, "Map_Coast": coast, "Map_Desert": desert, "Map_Snow": snow, "Map_Castle": castle}


def build(farm_rows):
    """{map key: {sprite name: svg}} for every map the farm stages name, in stage order."""
    out = {}
    for row in farm_rows:
        key, name = row["ResMapKey"], row["ResMapName"]
        if key in out:
            continue
        if key not in THEMES:
            raise ValueError(f"farm stage {row['FarmStageID']}: no drawing for the map {key}")
        layers = THEMES[key]()
        out[key] = {f"{name}_{i}_{layer}": layers[layer] for i, layer in enumerate(LAYERS)}
    return out


def sheet(sprites, path):
    """The layers stacked, two widths side by side (the seam in the middle), with a figure-sized marker."""
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{2 * W}" height="{H}">']
    for n, (name, svg) in enumerate(sprites.items()):
        for copy in range(2):
            body = re.sub(r'id="([^"]+)"', lambda m: f'id="l{n}c{copy}{m.group(1)}"', svg)
            body = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#l{n}c{copy}{m.group(1)})', body)
            # A layer that reaches above the view starts that much higher.
            top = re.search(r'viewBox="0 (-?\d+) ', svg)
            out.append(f'<g transform="translate({copy * W} {top[1] if top else 0})">{body}</g>')
    # Where the hero stands: world y -0.7 under a camera at 0.68, 150 pixels a unit.
    out.append(f'<rect x="{W - 40}" y="{H / 2 + (0.68 + 0.7) * 150:.0f}" width="80" height="3" fill="red"/>')
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out).replace("<?xml", "<!--").replace("?>", "-->"))
