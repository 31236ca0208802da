"""Draws the store's own signs: the three page tabs (packs, gems, mileage), the mileage and ad marks that
buttons and badges carry, and the sold-out stamp. Run it after changing one: python3
content/art/shop_icons.py. It rewrites content/packages/ContentResources/GlobalContent/atlas/UI_Shop/, whose
files are the build's sources, so that the store and the purchase confirmation both reach them.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import icon_goods  # noqa: E402
import icon_symbols as sym  # noqa: E402
from icon_kit import GOLD, RED, Page, circle, look, shape  # noqa: E402

OUT = os.path.join(HERE, "..", "packages", "ContentResources", "GlobalContent", "atlas", "UI_Shop")


def ad_mark(p):
    """A play button on a blue screen: what an ad costs."""
    screen = look("#0a2352", "#2462c4", "#3d8ef0", "#b8e2ff")
    shape(p, "M6 14 L58 14 L58 48 L6 48 Z", screen, shine="M12 20 L40 20")
    shape(p, "M26 21 L44 31 L26 41 Z", look("#1b2233", "#b9c4d8", "#f4f7fc", "#ffffff"), width=3.5)
    p.add('<rect x="22" y="50" width="20" height="6" rx="3" fill="#0b1430"/>')


def sold_out(p):
    """A red seal with a tick: bought as often as the limit allows."""
    circle(p, 32, 32, 26, RED)
    p.add('<path d="M19 33 L28 42 L46 22" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" '
          'stroke-linejoin="round"/>')


SIGNS = {
    "Shop_Tab_Package": lambda p: (sym.chest(p), sym.gem(p, cx=44, cy=20, s=0.42)),
    "Shop_Tab_Gem": lambda p: sym.gem(p),
    "Shop_Tab_Mileage": icon_goods.mileage,
    "Icon_Mileage": icon_goods.mileage,
    "Icon_Ad": ad_mark,
    "Icon_SoldOut": sold_out,
    "Icon_Store": lambda p: (sym.bag(p, tie=GOLD), sym.coin(p, 44, 44, 12)),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith(".svg"):
            os.remove(os.path.join(OUT, old))
    for name, draw in SIGNS.items():
        p = Page()
        draw(p)
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(p.svg())


if __name__ == "__main__":
    main()
