#!/usr/bin/env python3
"""The generators' scene objects: a reference is spelled from where its node stands, and one
that cannot be resolved stops the generator with the paths involved."""

import json
import os
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                     "tools")
sys.path.insert(0, TOOLS)

import build_scene  # noqa: E402
from scene_nodes import (GeneratorError, Placement, Prefabs, comp, obj, prefab_json,  # noqa: E402
                         ref, scene_json, this)


def lamp_prefab():
    """A prefab root with a shade below a stand; the shade has a Light."""
    shade = obj("Shade", [comp("Light")])
    return obj("Lamp", [comp("MeshFilter")], [obj("Stand", children=[shade])])


def field(doc, *path):
    """The value of a component field of the first object of a scene, `path` through it."""
    at = doc["objects"][0]["components"][0]
    for key in path:
        at = at[key]
    return at


class ReferencesResolve(unittest.TestCase):
    def test_a_reference_reads_the_path_of_its_node(self):
        lamp = lamp_prefab()
        room = obj("Room", children=[lamp])
        placed = Placement("prefabs/Lamp.json", lamp_prefab(), name="Reading",
                           components=[comp("Flicker")],
                           children={"Stand/Shade": {"components": [comp("Glow")]}})
        room.add(placed)
        shade = lamp.child("Stand/Shade")
        cases = [
            (ref(room), "@/Room"),
            (ref(shade), "@/Room/Lamp/Stand/Shade"),
            (ref(shade, "Light"), "@/Room/Lamp/Stand/Shade:Light"),
            (ref(shade, "Transform"), "@/Room/Lamp/Stand/Shade:Transform"),
            (ref(placed, "Flicker"), "@/Room/Reading:Flicker"),
            (ref(placed.child("Stand/Shade"), "Light"), "@/Room/Reading/Stand/Shade:Light"),
            (ref(placed.child("Stand/Shade"), "Glow"), "@/Room/Reading/Stand/Shade:Glow"),
        ]
        user = obj("User", [comp("Switch", targets=[r for r, _ in cases])])
        doc = scene_json([user, room], "scenes/test.json")
        self.assertEqual(field(doc, "targets"), [text for _, text in cases])

    def test_a_prefab_spells_its_references_from_its_root(self):
        lamp = lamp_prefab()
        lamp.components.append(comp("Switch", root=this(), shade=ref(lamp.child("Stand/Shade"))))
        lamp.child("Stand/Shade").components.append(comp("Dimmer", light=this("Light")))
        anchored = prefab_json(lamp, "prefabs/Lamp.json")
        self.assertEqual(anchored["components"][1], {"type": "Switch", "root": "@.",
                                                     "shade": "@./Stand/Shade"})
        shade = anchored["children"][0]["children"][0]
        self.assertEqual(shade["components"][1]["light"], "@./Stand/Shade:Light")
        rooted = prefab_json(lamp, "prefabs/Lamp.json", anchored=False)
        self.assertEqual(rooted["components"][1]["shade"], "@/Lamp/Stand/Shade")


class BadReferencesStopTheGenerator(unittest.TestCase):
    def assert_fails(self, build, *words):
        with self.assertRaises(GeneratorError) as caught:
            build()
        for word in words:
            self.assertIn(word, str(caught.exception))

    def test_a_reference_to_an_object_outside_the_file_names_its_path(self):
        stray = obj("Stray", children=[obj("Bulb")])
        lamp = lamp_prefab()
        placed = Placement("prefabs/Lamp.json", lamp)
        cases = [
            ("not in the scene", stray.child("Bulb"), "Stray/Bulb"),
            ("inside the prefab, not its placement", lamp.child("Stand"), "Lamp/Stand"),
        ]
        for what, target, path in cases:
            with self.subTest(what):
                user = obj("User", [comp("Switch", target=ref(target))])
                self.assert_fails(lambda: scene_json([user, placed], "scenes/test.json"),
                                  "scenes/test.json", "User Switch.target", path,
                                  "not resolved")

    def test_a_reference_to_a_name_an_earlier_sibling_has_fails(self):
        second = obj("Shelf")
        room = obj("Room", children=[obj("Shelf"), second])
        user = obj("User", [comp("Switch", target=ref(second))])
        self.assert_fails(lambda: scene_json([user, room], "scenes/test.json"),
                          "Room/Shelf", "would find another object")

    def test_a_reference_to_a_component_the_object_lacks_names_both(self):
        lamp = lamp_prefab()
        placed = Placement("prefabs/Lamp.json", lamp_prefab(), name="Reading")
        room = obj("Room", children=[lamp, placed])
        cases = [(lamp.child("Stand"), "Room/Lamp/Stand"),
                 (placed.child("Stand/Shade"), "Room/Reading/Stand/Shade")]
        for target, path in cases:
            with self.subTest(path):
                user = obj("User", [comp("Switch", target=ref(target, "Camera"))])
                self.assert_fails(lambda: scene_json([user, room], "scenes/test.json"),
                                  path, "has no Camera component")

    def test_a_prefab_with_scene_paths_is_placed_at_the_root_under_its_name(self):
        room = obj("Bedroom", children=[obj("Door")])
        room.add(obj("Bell", [comp("Ring", door=ref(room.child("Door")))]))
        prefab_json(room, "prefabs/rooms/Bedroom.json", anchored=False)
        scene_json([Placement("prefabs/rooms/Bedroom.json", room)], "scenes/test.json")
        cases = [("renamed", lambda: [Placement("prefabs/rooms/Bedroom.json", room, name="Attic")]),
                 ("not at the root", lambda: [obj("House", children=[
                     Placement("prefabs/rooms/Bedroom.json", room)])])]
        for what, objects in cases:
            with self.subTest(what):
                self.assert_fails(lambda: scene_json(objects(), "scenes/test.json"),
                                  "prefabs/rooms/Bedroom.json reads its references from the "
                                  "scene's root")

    def test_a_child_that_is_not_there_names_the_path(self):
        lamp = lamp_prefab()
        self.assert_fails(lambda: lamp.child("Stand/Bulb"), "Lamp/Stand has no child Bulb")
        self.assert_fails(lambda: Placement("prefabs/Lamp.json", lamp,
                                            children={"Stand/Bulb": {"active": False}}),
                          "prefabs/Lamp.json", "Stand/Bulb")

    def test_an_object_under_two_parents_fails(self):
        shade = obj("Shade")
        obj("LampA", children=[shade])
        self.assert_fails(lambda: obj("LampB", children=[shade]), "already under LampA")


class PrefabsComeFromTheirFiles(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="hh-scene-nodes-")
        self.assets = self.folder.name

    def tearDown(self):
        self.folder.cleanup()

    def test_a_placed_prefab_shows_what_its_file_holds(self):
        os.makedirs(os.path.join(self.assets, "prefabs"))
        with open(os.path.join(self.assets, "prefabs", "Lamp.json"), "w") as f:
            json.dump(prefab_json(lamp_prefab(), "prefabs/Lamp.json"), f)
        placed = Prefabs(self.assets).place("prefabs/Lamp.json", name="Desk")
        user = obj("User", [comp("Switch", target=ref(placed.child("Stand/Shade"), "Light"))])
        doc = scene_json([user, placed], "scenes/test.json")
        self.assertEqual(field(doc, "target"), "@/Desk/Stand/Shade:Light")

    def test_a_missing_race_course_stops_the_scene(self):
        # The scene once went on with an empty course when the race's prefab was not there.
        saved = build_scene.PREFABS
        build_scene.PREFABS = Prefabs(self.assets)
        try:
            with self.assertRaises(GeneratorError) as caught:
                build_scene.race_course()
        finally:
            build_scene.PREFABS = saved
        self.assertIn("prefabs/race/RaceCourse.json: no such prefab", str(caught.exception))


if __name__ == "__main__":
    unittest.main()
