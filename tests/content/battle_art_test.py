"""Tests of the battle art generator: the committed atlases and tables are its current output, every map
layer carries on past its right edge exactly as it starts at its left (so repeats meet without a seam), and
a chart row that no drawing covers stops it with the row's name."""

import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
sys.path.insert(0, os.path.join(CONTENT, "art"))
sys.path.insert(0, os.path.join(CONTENT, "charts"))
sys.dont_write_bytecode = True

import battle_art  # noqa: E402
import farm_maps  # noqa: E402
import make_charts  # noqa: E402
import monster_frames  # noqa: E402
from map_layers import H, W  # noqa: E402


def read_png(path):
    """Rows of pixel bytes of an 8-bit, non-interlaced RGB or RGBA PNG, as rsvg-convert writes them, and
    the bytes a pixel takes."""
    with open(path, "rb") as f:
        data = f.read()
    pos, chunks, width, bpp = 8, b"", 0, 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "expected 8-bit RGB or RGBA"
            bpp = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            chunks += body
        pos += 12 + length
    raw, stride, rows = zlib.decompress(chunks), width * bpp, []
    prev = bytearray(stride)
    for y in range(len(raw) // (stride + 1)):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return rows, bpp


class BattleArtTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tables = make_charts.generate()
        cls.packages, cls.animation, cls.attack = battle_art.draw_all(cls.tables)

    def test_the_committed_atlases_and_tables_are_the_generators_output(self):
        stale = []
        for package, (atlas, _, sprites) in self.packages.items():
            folder = os.path.join(CONTENT, "packages", package, "atlas", atlas)
            on_disk = {f[:-4] for f in os.listdir(folder) if f.endswith(".svg")}
            self.assertEqual(on_disk, set(sprites), f"{package}: rerun content/art/battle_art.py")
            for name, text in sprites.items():
                with open(os.path.join(folder, name + ".svg"), encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(name)
        for package, value in (("AnimationTable", self.animation), ("AttackAnimationTable", self.attack)):
            with open(os.path.join(CONTENT, "packages", "Tables", package, package + ".json"), encoding="utf-8") as f:
                if f.read() != battle_art.table_text(value):
                    stale.append(package)
        self.assertEqual(stale, [], "rerun content/art/battle_art.py")

    def test_every_map_layer_goes_on_past_its_edge_as_it_starts(self):
        margin = 48
        with tempfile.TemporaryDirectory() as work:
            for package, (_, _, sprites) in self.packages.items():
                if not package.startswith("MapResources/"):
                    continue
                for name, svg in sprites.items():
                    # The same drawing through a window reaching past the right edge.
                    wide = re.sub(rf'width="{W}" height="(\d+)" viewBox="0 (-?\d+) {W} (\d+)"',
                                  lambda m: f'width="{W + margin}" height="{m[1]}" viewBox="0 {m[2]} {W + margin} {m[3]}"',
                                  svg, count=1)
                    self.assertNotEqual(wide, svg, name)
                    src, png = os.path.join(work, "layer.svg"), os.path.join(work, "layer.png")
                    with open(src, "w", encoding="utf-8") as f:
                        f.write(wide)
                    subprocess.run(["rsvg-convert", "--format=png", "--output", png, src], check=True)
                    worst = 0
                    rows, bpp = read_png(png)
                    for row in rows:
                        start, past = row[:margin * bpp], row[W * bpp:(W + margin) * bpp]
                        worst = max(worst, max(abs(a - b) for a, b in zip(start, past)))
                    # A few levels of difference come from coordinates rounded apart; a seam shows as far more.
                    self.assertLessEqual(worst, 8, f"{name} does not carry on past its right edge as it starts")

    def test_a_row_without_a_drawing_is_named(self):
        monster = dict(MonsterID=1101, MonsterResource="Kraken", MonsterResourceVariNum=1, Element=3, ATKType=1)
        stage = dict(FarmStageID=101, ResMapKey="Map_Moon", ResMapName="Map_Moon_Dark_1")
        for make, named in ((lambda: monster_frames.build([monster]), "1101"), (lambda: farm_maps.build([stage]), "101")):
            with self.assertRaises(ValueError) as caught:
                make()
            self.assertIn(named, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
