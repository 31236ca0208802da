"""Checks that the content build packs the generated charts into the chart archive, the same way every time."""

import json
import os
import sys
import tempfile
import unittest
import zipfile

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
sys.path.insert(0, CONTENT)
sys.path.insert(0, os.path.join(CONTENT, "charts"))
sys.dont_write_bytecode = True

import make_charts  # noqa: E402
from pipeline import charts as chart_step  # noqa: E402


class ArchiveTest(unittest.TestCase):
    def test_build_packs_the_forty_files_the_same_way_twice(self):
        with tempfile.TemporaryDirectory() as tmp:
            products = chart_step.build(os.path.join(CONTENT, "charts"), os.path.join(tmp, "work"), tmp)
            with open(products[0], "rb") as f:
                first = f.read()
            tables = make_charts.generate()
            with zipfile.ZipFile(products[0]) as z:
                names = z.namelist()
                self.assertEqual(sorted(names), sorted(n + ".json" for n in make_charts.CHART_NAMES))
                self.assertTrue(all("/" not in n for n in names))
                # Plain UTF-8 without a byte-order mark, holding exactly the generated rows.
                for name in names:
                    raw = z.read(name)
                    self.assertFalse(raw.startswith(b"\xef\xbb\xbf"), name)
                    self.assertEqual(json.loads(raw.decode("utf-8")), tables[name[:-len(".json")]], name)
            self.assertEqual(sorted(os.path.basename(p) for p in products[1:]),
                             ["DeviceLocalString.json", "ProhibitedWord.json"])
            chart_step.build(os.path.join(CONTENT, "charts"), os.path.join(tmp, "work"), tmp)
            with open(products[0], "rb") as f:
                self.assertEqual(f.read(), first)

    def test_a_failing_generator_is_one_error_naming_it(self):
        with tempfile.TemporaryDirectory() as tmp:
            script = os.path.join(tmp, "charts", "make_charts.py")
            os.makedirs(os.path.dirname(script))
            with open(script, "w", encoding="utf-8") as f:
                f.write("raise ValueError('string key Item_Name_1 is given twice with different texts')\n")
            with self.assertRaises(chart_step.ContentError) as caught:
                chart_step.build(os.path.dirname(script), os.path.join(tmp, "work"), tmp)
            self.assertIn("make_charts.py", str(caught.exception))
            self.assertIn("Item_Name_1 is given twice", str(caught.exception))
            self.assertFalse(os.path.exists(os.path.join(tmp, chart_step.ARCHIVE)))


if __name__ == "__main__":
    unittest.main()
