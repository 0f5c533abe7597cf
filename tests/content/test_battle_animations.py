"""Holds the built battle animations against the built tables: a wrong frame event loses damage or stalls a round."""

import json
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "build/assets"
FLIGHT_TO_BUFF_SLOT = 1 / 6


def rows(table):
    return [row.attrib for row in ET.parse(ASSETS / f"config/{table}.xml").getroot()]


class BattleAnimationTest(unittest.TestCase):
    def movement(self, path, name):
        armature = json.loads((ASSETS / path).read_text())["armatures"][0]
        self.assertEqual(armature["name"], Path(path).stem)
        movement = {each["name"]: each for each in armature["movements"]}[name]
        self.assertFalse(movement["loop"], "the battle waits for its completion")
        return movement

    def times(self, movement, flag):
        frames = {row["id"]: row for row in rows("frame")}
        return [event["t"] for event in movement["events"] if frames[event["name"]].get(flag) == "1"]

    def test_a_skill_lands_each_of_its_hits_and_its_buff_once(self):
        animated = [skill for skill in rows("skill") if skill.get("skillAnim")]
        self.assertTrue(animated)
        for skill in animated:
            with self.subTest(skill["name"]):
                movement = self.movement(f"skillAnim/{skill['skillAnim']}.ExportJson", skill["skillAnim"])
                self.assertEqual(len(self.times(movement, "isTriggerSkill")), int(skill["hitCount"]))
                if skill["buffer"]:
                    (buffed,) = self.times(movement, "isTriggerBuffer")
                    if skill["type"] == "1":
                        self.assertLess(buffed + FLIGHT_TO_BUFF_SLOT, movement["duration"])

    def test_the_common_movements_raise_only_their_own_event(self):
        for name, hits, wounds in (("normalAttack", 1, 0), ("hitAnim", 0, 1), ("pryAnim", 0, 0), ("skillPreludeAnim", 0, 0)):
            with self.subTest(name):
                movement = self.movement("skillAnim/PkComAnim.ExportJson", name)
                self.assertEqual(len(self.times(movement, "isTriggerSkill")), hits)
                self.assertEqual(len(self.times(movement, "isTriggerBlood")), wounds)

    def test_each_attack_of_the_world_boss_lands_once(self):
        for name, event in (("ATK1", "1"), ("ATK2", "2")):
            events = self.movement("boosWorld/9/9.ExportJson", name)["events"]
            self.assertEqual([each["name"] for each in events], [event])

    def test_a_buff_has_the_movements_that_its_row_lists(self):
        for buff in rows("skillBuffer"):
            for name in buff["animList"].split(";"):
                self.movement(f"buffer/{buff['bufferAnim']}.json", name)
