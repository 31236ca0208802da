"""Draws every picture the charts name (items, stats, grades, equipment, skills, allies, shop products and ad
buffs) as SVG files, into the atlas of the package that the chart's loader reads. The names come from the
chart generator itself, so a row added there without a drawing stops this script with its name.

Run it after changing a chart's icons or a drawing: python3 content/art/chart_icons.py. It rewrites the atlas
folders listed in ATLASES, whose files are the build's sources. Add --sheets DIR to also write a page for
each atlas with every icon and its name, for looking at them side by side.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "charts"))

import icon_equipment  # noqa: E402
import icon_faces  # noqa: E402
import icon_goods  # noqa: E402
import icon_skills  # noqa: E402
import make_charts  # noqa: E402

PACKAGES = os.path.join(HERE, "..", "packages")
# Atlas by the package and name its chart loader asks for.
ATLASES = {
    "Global": ("ContentResources/GlobalContent", "GlobalAtlas"),
    "Equipment": ("TableResources/Textures/Equipment", "EquipmentAtlas"),
    "Skill": ("TableResources/Textures/Skill", "SkillAtlas"),
    "Ally": ("TableResources/Textures/Ally", "AllyAtlas"),
    "Shop": ("TableResources/Textures/Shop", "ShopAtlas"),
    "AdBuff": ("TableResources/Textures/AdBuff", "AdBuffAtlas"),
}


def draw_all(tables):
    """Every icon by atlas: {"Global": {sprite name: svg}, ...}."""
    from allies import ALLIES  # the ally list carries each ally's element

    elements = {n: entry[1] for n, entry in enumerate(ALLIES, 1)}
    stat_names = {row["CharStatID"]: row["StatTypeName"] for row in tables["CharStat"]}
    atlases = {
        "Global": {**icon_goods.make_wallet(tables["Item"]), **icon_skills.make_stats(tables["CharStat"]),
                   **icon_goods.make_grades(tables["CharPromo"])},
        "Equipment": icon_equipment.make(tables["Equip"]),
        "Skill": icon_skills.make_skills(tables["Skill"]),
        "Ally": icon_faces.make(tables["Ally"], elements),
        "Shop": icon_goods.make_shop(tables["Shop"]),
        "AdBuff": icon_goods.make_buffs(tables["AdBuff"], stat_names),
    }
    return atlases


def write_atlas(folder, sprites):
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        if old.endswith(".svg") and old[:-4] not in sprites:
            os.remove(os.path.join(folder, old))
    for name, text in sprites.items():
        path = os.path.join(folder, name + ".svg")
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() == text:
                    continue
        except OSError:
            pass
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def contact_sheet(sprites, path, columns=12):
    """One SVG page with every icon of an atlas at 60 pixels under its name."""
    import re

    cell_w, cell_h = 104, 86
    names = list(sprites.items())
    rows = (len(names) + columns - 1) // columns
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * cell_w}" height="{rows * cell_h}">',
           f'<rect width="100%" height="100%" fill="#1d3a78"/>']
    for i, (name, svg) in enumerate(names):
        x, y = (i % columns) * cell_w, (i // columns) * cell_h
        body = re.sub(r'id="([^"]+)"', lambda m: f'id="s{i}_{m.group(1)}"', svg)
        body = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#s{i}_{m.group(1)})', body)
        body = re.sub(r'width="\d+" height="\d+"', 'width="60" height="60"', body, count=1)
        out.append(f'<svg x="{x + (cell_w - 60) // 2}" y="{y + 4}"{body[4:]}'.replace("\n", ""))
        out.append(f'<text x="{x + cell_w // 2}" y="{y + 78}" font-size="9" fill="#ffffff" text-anchor="middle" '
                   f'font-family="sans-serif">{name.removeprefix("Icon_")}</text>')
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def main(argv):
    tables = make_charts.generate()
    atlases = draw_all(tables)
    for key, sprites in atlases.items():
        package, atlas = ATLASES[key]
        write_atlas(os.path.join(PACKAGES, package, "atlas", atlas), sprites)
    if len(argv) == 2 and argv[0] == "--sheets":
        os.makedirs(argv[1], exist_ok=True)
        for key, sprites in atlases.items():
            contact_sheet(sprites, os.path.join(argv[1], ATLASES[key][1] + ".svg"))
    print(", ".join(f"{ATLASES[k][1]} {len(v)}" for k, v in atlases.items()))


if __name__ == "__main__":
    main(sys.argv[1:])
