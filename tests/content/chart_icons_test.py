"""Tests of the chart icon generator: the committed atlases are its current output, and a chart row that
no drawing covers stops it with the row's name rather than leaving a hole."""

import os
import sys
import unittest

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
sys.path.insert(0, os.path.join(CONTENT, "art"))
sys.path.insert(0, os.path.join(CONTENT, "charts"))
sys.dont_write_bytecode = True

import chart_icons  # noqa: E402
import icon_equipment  # noqa: E402
import icon_faces  # noqa: E402
import icon_skills  # noqa: E402
import make_charts  # noqa: E402


class ChartIconsTest(unittest.TestCase):
    def test_the_committed_atlases_are_the_generators_output(self):
        atlases = chart_icons.draw_all(make_charts.generate())
        for key, sprites in atlases.items():
            package, atlas = chart_icons.ATLASES[key]
            folder = os.path.join(CONTENT, "packages", package, "atlas", atlas)
            on_disk = {f[:-4] for f in os.listdir(folder) if f.endswith(".svg")}
            self.assertEqual(on_disk, set(sprites), f"{atlas}: rerun content/art/chart_icons.py")
            stale = []
            for name, text in sprites.items():
                with open(os.path.join(folder, name + ".svg"), encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(name)
            self.assertEqual(stale, [], f"{atlas}: rerun content/art/chart_icons.py")

    def test_a_row_without_a_drawing_is_named(self):
        equip = dict(EquipID=7110, EquipTypeName="Cloak", EquipRarity=1, EquipGrade=1, EquipIcon="Icon_Equip_Cloak_01")
        skill = dict(SkillID=19999, Element=1, SkillIcon="Icon_Skill_19999")
        ally = dict(AllyID=11, AllyAni="Stranger", AllyIcon="Icon_Ally_Stranger")
        stat = dict(CharStatID=399, StatIcon="Icon_Stat_Luck")
        cases = [(lambda: icon_equipment.make([equip]), "7110"), (lambda: icon_skills.make_skills([skill]), "19999"),
                 (lambda: icon_faces.make([ally], {11: 1}), "Stranger"), (lambda: icon_skills.make_stats([stat]), "Luck"),
                 (lambda: icon_equipment.make([dict(equip, EquipTypeName="Sword", EquipGrade=9)]), "7110")]
        for make, named in cases:
            with self.assertRaises(ValueError) as caught:
                make()
            self.assertIn(named, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
