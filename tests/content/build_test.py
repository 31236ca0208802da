"""Tests of the content build: the atlas packer, the packages it writes, and its incremental runs."""

import json
import os
import random
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile
import zlib

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
BUILD = os.path.join(CONTENT, "build.py")
sys.path.insert(0, CONTENT)
sys.dont_write_bytecode = True

from pipeline import atlas  # noqa: E402

PACKAGE = "Test/Shared"


def sprite(w, h, colour, extra=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}"{extra}>'
            f'<defs><linearGradient id="g"><stop offset="0" stop-color="{colour}"/></linearGradient></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#g)"/></svg>')


def read_png(path):
    """The size and RGBA rows of an 8-bit RGBA PNG, as rsvg-convert writes them."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            assert (depth, colour) == (8, 6), "expected 8-bit RGBA"
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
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
    return width, height, rows


class PackerTest(unittest.TestCase):
    def assert_valid(self, sizes, padding=2, max_side=2048):
        places, pages = atlas.pack(sizes, padding, max_side)
        boxes = [(p, x, y, w, h) for (p, x, y), (w, h) in zip(places, sizes)]
        for i, (p, x, y, w, h) in enumerate(boxes):
            pw, ph = pages[p]
            self.assertTrue(pw <= max_side and ph <= max_side)
            self.assertTrue(x >= padding and y >= padding and x + w + padding <= pw and y + h + padding <= ph,
                            f"{w}x{h} at {x},{y} leaves page {pw}x{ph} or its margin")
            for q, x2, y2, w2, h2 in boxes[:i]:
                apart = (x + w + padding <= x2 or x2 + w2 + padding <= x or
                         y + h + padding <= y2 or y2 + h2 + padding <= y)
                self.assertTrue(p != q or apart, f"{w}x{h} at {x},{y} touches {w2}x{h2} at {x2},{y2}")
        return pages

    def test_random_sets_keep_padding_and_bounds(self):
        rng = random.Random(7)
        for _ in range(40):
            self.assert_valid([(rng.randint(1, 500), rng.randint(1, 500)) for _ in range(rng.randint(1, 60))])

    def test_overflow_splits_into_pages_and_oversize_is_refused(self):
        pages = self.assert_valid([(1000, 1000)] * 5)
        self.assertEqual(len(pages), 2)
        self.assertEqual([len(self.assert_valid([(16, 16)] * n, max_side=40)) for n in (4, 5)], [1, 2])
        with self.assertRaises(ValueError):
            atlas.pack([(2046, 10)])

    def test_small_sets_use_little_area(self):
        (w, h), = self.assert_valid([(64, 64)] * 16)
        self.assertLessEqual(w * h, 2 * 16 * 68 * 68)


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.tmp.name, "src")
        self.out = os.path.join(self.tmp.name, "out")
        pkg = os.path.join(self.src, "packages", PACKAGE)
        self.write(pkg, "atlas/Icons/Red.svg", sprite(24, 16, "#ff0000", ' data-pivot="0.5 0"'))
        self.write(pkg, "atlas/Icons/Green.svg", sprite(8, 8, "#00ff00"))
        self.write(pkg, "atlas/Frames/Panel.svg", sprite(48, 48, "#0000ff", ' data-border="16 8 16 12"'))
        self.write(pkg, "Window.xml", '<Object name="Window"><Image sprite="Panel"/></Object>')
        self.write(pkg, "Prices.json", '[{"ID": 1}]')
        self.write(pkg, "sound/Blip.sox", "# a blip\nsynth 0.02 sine 880\nsynth 0.01 sine 440 pad 0.01\n")
        self.write(os.path.join(self.src, "resources"), "Intro/Intro.xml", "<Object name='Intro'/>")
        self.write(os.path.join(self.src, "local_chart"), "Strings.json", "[]")
        self.pkg = pkg

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, base, rel, text):
        path = os.path.join(base, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def run_build(self):
        return subprocess.run([sys.executable, "-B", BUILD, self.out, "--source", self.src],
                              capture_output=True, text=True)

    def built(self, result):
        self.assertEqual(result.returncode, 0, result.stderr)
        return sorted(line.split("built ", 1)[1] for line in result.stdout.splitlines())

    def bundle(self):
        return zipfile.ZipFile(os.path.join(self.out, "AssetBundle", PACKAGE.lower()))

    def test_first_build_writes_packages_and_loose_files(self):
        self.assertEqual(self.built(self.run_build()), [
            "atlas Test/Shared/Frames", "atlas Test/Shared/Icons", "package LocalChart", "package Resources/Intro",
            "package Test/Shared", "sound Test/Shared/Blip"])
        with self.bundle() as z:
            self.assertEqual(sorted(z.namelist()), ["Blip.wav", "Frames.atlas.json", "Frames.png", "Icons.atlas.json",
                                                    "Icons.png", "Prices.json", "Window.xml"])
            self.assertTrue(all(i.compress_type == zipfile.ZIP_DEFLATED for i in z.infolist()))
            frames = json.loads(z.read("Frames.atlas.json"))
            icons = json.loads(z.read("Icons.atlas.json"))
            with open(os.path.join(self.tmp.name, "Icons.png"), "wb") as f:
                f.write(z.read("Icons.png"))
        panel = frames["sprites"]["Panel"]
        self.assertEqual((frames["texture"], frames["scale"]), ("Frames.png", 2))
        self.assertEqual(panel["rect"][2:], [96, 96])
        self.assertEqual(panel["border"], [32, 16, 32, 24])
        self.assertEqual(icons["sprites"]["Red"]["pivot"], [0.5, 0])
        self.assertEqual(icons["sprites"]["Green"]["pivot"], [0.5, 0.5])
        self.assertTrue(os.path.isfile(os.path.join(self.out, "Resources", "Intro", "Intro.xml")))
        self.assertTrue(os.path.isfile(os.path.join(self.out, "LocalChart", "Strings.json")))

        # Each sprite is drawn where its rectangle says, at twice its canvas size, with its own gradient.
        width, height, rows = read_png(os.path.join(self.tmp.name, "Icons.png"))
        self.assertEqual([width, height], icons["size"])
        for name, colour in (("Red", (255, 0, 0, 255)), ("Green", (0, 255, 0, 255))):
            x, y, w, h = icons["sprites"][name]["rect"]
            for px, py in ((x, y), (x + w - 1, y + h - 1), (x + w // 2, y + h // 2)):
                self.assertEqual(tuple(rows[py][px * 4:px * 4 + 4]), colour, f"{name} at {px},{py}")
            self.assertEqual(rows[py][(x + w + 1) * 4 + 3], 0, f"{name} bleeds into its padding")

    def test_second_run_does_nothing_and_an_edit_rebuilds_only_its_atlas(self):
        self.built(self.run_build())
        icons_png = os.path.join(self.out, ".work", PACKAGE, "atlas", "Icons", "Icons.png")
        before = os.stat(icons_png).st_mtime_ns
        start = time.monotonic()
        self.assertEqual(self.built(self.run_build()), [])
        self.assertLess(time.monotonic() - start, 1.0)

        # Touching without a change costs nothing; changing a picture rebuilds its atlas and package.
        os.utime(os.path.join(self.pkg, "atlas", "Frames", "Panel.svg"))
        self.assertEqual(self.built(self.run_build()), [])
        self.write(self.pkg, "atlas/Frames/Panel.svg", sprite(48, 40, "#0000ff"))
        self.assertEqual(self.built(self.run_build()), ["atlas Test/Shared/Frames", "package Test/Shared"])
        self.assertEqual(os.stat(icons_png).st_mtime_ns, before)
        with self.bundle() as z:
            self.assertEqual(json.loads(z.read("Frames.atlas.json"))["sprites"]["Panel"]["rect"][2:], [96, 80])

        # A deleted output is made again, and the output of a deleted source goes.
        os.remove(os.path.join(self.out, "LocalChart", "Strings.json"))
        self.assertEqual(self.built(self.run_build()), ["package LocalChart"])
        os.remove(os.path.join(self.src, "resources", "Intro", "Intro.xml"))
        self.assertEqual(self.built(self.run_build()), [])
        self.assertFalse(os.path.exists(os.path.join(self.out, "Resources", "Intro", "Intro.xml")))

    def test_a_bleeding_atlas_keeps_a_pixel_of_the_drawing_round_each_sprite(self):
        # A picture that goes on past its edges, as a map layer does: the pixel beyond its rectangle holds
        # the drawing, the one beyond that stays clear for the neighbour.
        self.write(self.pkg, "atlas/Icons/atlas.json", '{"bleed": 1}')
        self.write(self.pkg, "atlas/Icons/Green.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                                                      "<rect x='-8' y='-8' width='24' height='24' fill='#00ff00'/></svg>")
        self.built(self.run_build())
        with self.bundle() as z:
            icons = json.loads(z.read("Icons.atlas.json"))
            with open(os.path.join(self.tmp.name, "Icons.png"), "wb") as f:
                f.write(z.read("Icons.png"))
        _, _, rows = read_png(os.path.join(self.tmp.name, "Icons.png"))
        x, y, w, h = icons["sprites"]["Green"]["rect"]
        self.assertEqual([w, h], [16, 16])
        for px, py in ((x - 1, y + 4), (x + w, y + 4), (x + 4, y - 1), (x + 4, y + h)):
            self.assertEqual(tuple(rows[py][px * 4:px * 4 + 4]), (0, 255, 0, 255), f"at {px},{py}")
        self.assertEqual(rows[y + 4][(x + w + 1) * 4 + 3], 0)

    def test_broken_sources_fail_with_one_line_naming_the_file(self):
        cases = [
            ("atlas/Icons/Red.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect></svg>",
             "not a well-formed SVG"),
            ("atlas/Icons/Red.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8' data-pivot='x'/>",
             "data-pivot"),
            ("atlas/Icons/Red.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='50%' height='8'/>", "pixel"),
            ("atlas/Frames/Green.svg", sprite(8, 8, "#00ff00"), "sprite Green is in both"),
            ("atlas/Icons/atlas.json", '{"scale": "x"}', "scale must be a positive number"),
            ("atlas/Icons/atlas.json", '{"bleed": 2}', "bleed must be"),
            ("Window.xml", "<Object><Image></Object>", "not well-formed XML"),
            ("Prices.json", "[{\"ID\": 1,}]", "not valid JSON"),
            ("sound/Blip.sox", "synth 0.1 sine 440 nosucheffect\n", "sox on line 1 failed"),
            ("sound/Blip.sox", "synth 0.1 sine 440 noiseprof x\n", "not allowed"),
            ("sound/Tune.abc", "no tune here\n", "abc2midi"),
        ]
        self.built(self.run_build())
        for rel, text, message in cases:
            with self.subTest(rel=rel, message=message):
                path = os.path.join(self.pkg, rel)
                original = None
                if os.path.exists(path):
                    with open(path, encoding="utf-8") as f:
                        original = f.read()
                self.write(self.pkg, rel, text)
                result = self.run_build()
                self.assertEqual(result.returncode, 1)
                lines = result.stderr.strip().splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                named = os.path.join("src", "packages", PACKAGE, rel if "both" not in message else "atlas")
                self.assertIn(named, lines[0])
                self.assertIn(message, lines[0])
                if original is None:
                    os.remove(path)
                else:
                    self.write(self.pkg, rel, original)
        self.built(self.run_build())
        self.assertEqual(self.built(self.run_build()), [])

    def test_scores_render_at_the_music_level(self):
        self.write(self.pkg, "sound/Tune.abc", "X:1\nT:Tune\nM:4/4\nL:1/8\nQ:1/4=240\nK:C\nCEGc|\n")
        self.built(self.run_build())
        tune = os.path.join(self.out, ".work", PACKAGE, "sound", "Tune.wav")
        blip = os.path.join(self.out, ".work", PACKAGE, "sound", "Blip.wav")

        def peak(path):
            stat = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True).stderr
            return float(next(l for l in stat.splitlines() if l.startswith("Maximum amplitude")).split(":")[1])

        self.assertAlmostEqual(peak(tune), 10 ** (-14 / 20), delta=0.01)
        self.assertAlmostEqual(peak(blip), 10 ** (-6 / 20), delta=0.01)
        with self.bundle() as z:
            self.assertIn("Tune.wav", z.namelist())


if __name__ == "__main__":
    unittest.main()
