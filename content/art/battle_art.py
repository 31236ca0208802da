"""Draws the battle's pictures and writes the animation tables that place them: the knight in both colour
sets with every sword of the equipment chart, every monster of the monster chart in its variations, the
farm maps of the stage chart, the four dungeon maps and the crowd-control icons. The tables come from the same poses as the
pictures, so a frame always names a sprite that exists and stands where it was drawn.

Run it after changing a rig, a pose or a chart's names: python3 content/art/battle_art.py. It rewrites the
atlas folders under CharAnimationResources and MapResources and the two table assets, which are the build's
sources. Add --sheets DIR to also write pages that show every animation frame by frame as the tables put it
together, and every map with its layers repeated side by side.
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "charts"))

import hero_frames  # noqa: E402
import make_charts  # noqa: E402
import dungeon_maps  # noqa: E402
import farm_maps  # noqa: E402
import monster_frames  # noqa: E402
import status_icons  # noqa: E402
from chart_icons import write_atlas  # noqa: E402
from figure_kit import PIXELS_PER_UNIT  # noqa: E402

PACKAGES = os.path.join(HERE, "..", "packages")
# Figures are drawn at twice their canvas size; a world unit is 150 canvas pixels.
FIGURE_ATLAS = {"scale": 2, "ppu": 2 * PIXELS_PER_UNIT}
# A map layer is one screen wide (1280 canvas pixels), which only fits an atlas page at its own size.
MAP_ATLAS = {"scale": 1, "ppu": PIXELS_PER_UNIT, "bleed": 1}


def draw_all(tables):
    """{package: {"atlas": name, "options": {...}, "sprites": {name: svg}}} and the two tables."""
    packages = {}
    hero, hero_group = hero_frames.build()
    for v, sprites in hero.items():
        packages[f"CharAnimationResources/{hero_frames.KEY}/{v}"] = (hero_frames.KEY, FIGURE_ATLAS, sprites)
    packages["CharAnimationResources/Morvaine_Weapon"] = ("Morvaine_Weapon", FIGURE_ATLAS, hero_frames.weapons(tables))
    groups = [hero_group]
    for key, variations, group in monster_frames.build(tables["Monster"]):
        for v, sprites in variations.items():
            packages[f"CharAnimationResources/{key}/{v}"] = (key, FIGURE_ATLAS, sprites)
        groups.append(group)
    icons, icon_group = status_icons.build()
    packages[f"CharAnimationResources/{status_icons.KEY}/{status_icons.VARIATION}"] = (status_icons.KEY, FIGURE_ATLAS, icons)
    groups.append(icon_group)
    for key, sprites in farm_maps.build(tables["FarmStage"]).items():
        packages[f"MapResources/{key}"] = (key, MAP_ATLAS, sprites)
    # The dungeon maps join the farm's packages of the same key, or make their own.
    for key, sprites in dungeon_maps.build().items():
        packages.setdefault(f"MapResources/{key}", (key, MAP_ATLAS, {}))[2].update(sprites)
    animation = {"SpriteAniGroupData_List": groups}
    attack = {"AttackAniData_List": hero_frames.swings()}
    return packages, animation, attack


def table_text(value):
    """One animation a line, so that a change shows as a small diff."""
    if "AttackAniData_List" in value:
        rows = ",\n".join(json.dumps(r, separators=(",", ":")) for r in value["AttackAniData_List"])
        return '{"AttackAniData_List": [\n' + rows + "\n]}\n"
    out = ['{"SpriteAniGroupData_List": [']
    for g, group in enumerate(value["SpriteAniGroupData_List"]):
        out.append(f'{{"AniResourceKey": {json.dumps(group["AniResourceKey"])}, "SpriteAnimation_List": [')
        out.append(",\n".join(json.dumps(a, separators=(",", ":")) for a in group["SpriteAnimation_List"]))
        out.append("]}" + ("," if g + 1 < len(value["SpriteAniGroupData_List"]) else ""))
    out.append("]}")
    return "\n".join(out) + "\n"


TABLES = {"Tables/AnimationTable": "AnimationTable", "Tables/AttackAnimationTable": "AttackAnimationTable"}


def write_all(packages, animation, attack):
    for package, (atlas, options, sprites) in packages.items():
        folder = os.path.join(PACKAGES, package, "atlas", atlas)
        write_atlas(folder, sprites)
        _write(os.path.join(folder, "atlas.json"), json.dumps(options) + "\n")
    _write(os.path.join(PACKAGES, "Tables/AnimationTable/AnimationTable.json"), table_text(animation))
    _write(os.path.join(PACKAGES, "Tables/AttackAnimationTable/AttackAnimationTable.json"), table_text(attack))


def _write(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def _size_pivot(svg):
    w = float(re.search(r'width="([\d.]+)"', svg).group(1))
    h = float(re.search(r'height="([\d.]+)"', svg).group(1))
    m = re.search(r'data-pivot="([\d.\-]+) ([\d.\-]+)"', svg)
    return w, h, (float(m.group(1)), float(m.group(2))) if m else (0.5, 0.5)


def _embed(svg, prefix, transform):
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', svg)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m.group(1)})', body).replace("\n", "")
    return f'<g transform="{transform}">{body}</g>'


def compose(frame_data, library, weapon, x, y, prefix):
    """One frame as the player shows it, drawn with its root at (x, y) of a page."""
    out = []
    for n, e in enumerate(sorted(frame_data["FrameDatas"], key=lambda e: e["OrderInLayer"])):
        name = weapon if e["PartID"] == 2 else e["SpriteName"]
        svg = library.get(name)
        if svg is None:
            continue
        w, h, (px, py) = _size_pivot(svg)
        lp = e["LocalPosition"]
        rot = e.get("LocalRotation", {}).get("z", 0)
        sc = e.get("LocalScale", {"x": 1, "y": 1})
        t = (f"translate({x + lp['x'] * PIXELS_PER_UNIT:.1f} {y - lp['y'] * PIXELS_PER_UNIT:.1f}) rotate({-rot}) "
             f"scale({sc['x']} {sc['y']}) translate({-px * w:.1f} {-(1 - py) * h:.1f})")
        out.append(_embed(svg, f"{prefix}p{n}_", t))
    return "".join(out)


def sheets(folder, packages, animation):
    os.makedirs(folder, exist_ok=True)
    weapon_lib = packages["CharAnimationResources/Morvaine_Weapon"][2]
    for group in animation["SpriteAniGroupData_List"]:
        key = group["AniResourceKey"]
        variations = sorted(int(p.rsplit("/", 1)[1]) for p in packages if p.startswith(f"CharAnimationResources/{key}/"))
        cell = 170
        rows = []
        for v in variations:
            library = {n.replace(f"{key}_{v}_", f"{key}_{{0}}_"): s for n, s in packages[f"CharAnimationResources/{key}/{v}"][2].items()}
            library.update(weapon_lib)
            for a in group["SpriteAnimation_List"]:
                rows.append((f"{v} {a['AnimationID']}", a, library))
        width = cell * max(len(a["ActionDatas"]) for _, a, _ in rows) + 140
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{cell * len(rows)}">',
               '<rect width="100%" height="100%" fill="#5a8ad0"/>']
        for r, (label, a, library) in enumerate(rows):
            out.append(f'<text x="6" y="{r * cell + 20}" font-size="13" fill="#fff" font-family="sans-serif">{label}</text>')
            for f, fr in enumerate(a["ActionDatas"]):
                x, y = 140 + f * cell + cell // 2, r * cell + cell - 20
                out.append(f'<line x1="{x - 60}" y1="{y}" x2="{x + 60}" y2="{y}" stroke="#2d5a30" stroke-width="2"/>')
                if fr["ActionID"]:
                    out.append(f'<text x="{x - 70}" y="{r * cell + 14}" font-size="11" fill="#ff0">code {fr["ActionID"]}</text>')
                sword = "Morvaine_Weapon_Costume_Phantom_00" if label.startswith("2") and key == "Morvaine" else "Morvaine_Weapon_1110"
                out.append(compose(fr, library, sword, x, y, f"r{r}f{f}"))
        out.append("</svg>")
        with open(os.path.join(folder, f"{key}.svg"), "w", encoding="utf-8") as fh:
            fh.write("\n".join(out))
    for package, (atlas, _, sprites) in packages.items():
        if package.startswith("MapResources/"):
            farm_maps.sheet(sprites, os.path.join(folder, f"{atlas}.svg"))
    swords = list(weapon_lib.items())
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{70 * len(swords)}" height="160"><rect width="100%" height="100%" fill="#5a8ad0"/>']
    for i, (name, svg) in enumerate(swords):
        out.append(_embed(svg, f"w{i}_", f"translate({i * 70 + 10} 10)"))
    out.append("</svg>")
    with open(os.path.join(folder, "Morvaine_Weapon.svg"), "w", encoding="utf-8") as fh:
        fh.write("\n".join(out))


def main(argv):
    tables = make_charts.generate()
    packages, animation, attack = draw_all(tables)
    write_all(packages, animation, attack)
    if len(argv) == 2 and argv[0] == "--sheets":
        sheets(argv[1], packages, animation)
    count = sum(len(s) for _, _, s in packages.values())
    print(f"{len(packages)} packages, {count} sprites, {len(animation['SpriteAniGroupData_List'])} animation groups")


if __name__ == "__main__":
    main(sys.argv[1:])
