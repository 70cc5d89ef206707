#!/usr/bin/env python3
"""The bot's list of buttons: found in a written scene by what their clicks do, prefab
placements and their overrides included; a button that is missing or not the only one stops
the generator with its description."""

import json
import os
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                     "tools")
sys.path.insert(0, TOOLS)

import bot_targets  # noqa: E402

GM = "@/Managers/GameManager:GameManager"


def button(name, *methods, arg=None):
    calls = [{"target": GM, "method": m} for m in methods]
    if arg is not None:
        calls.append({"target": "@/Canvas/ShopUI/Pages:PageView", "method": "pageTo", "arg": arg})
    return {"name": name, "components": [{"type": "Button", "onClick": calls}]}


def card(panel, *buttons):
    return {"name": panel, "children": [{"name": "Card", "children": list(buttons)}]}


def home_and_results():
    return {"name": "Canvas", "children": [
        {"name": "MainUI", "children": [
            button("ShopBtn", "OpenShop", arg=1),
            {"name": "SkinBtn", "children": [button("Btn", "OpenShop", arg=0)]},
            button("SkinTab", arg=0),  # turns the page, opens no shop
        ]},
        {"name": "SettlementUI", "children": [
            card("HideWinPanel", button("AdBtn", "HideGameAdSettlementFinish"),
                 button("NoThanks", "HideGameSettlementFinish")),
            card("SeekLosePanel", button("NoThanks", "SeekGameSettlementFinish")),
        ]},
    ]}


# A race HUD prefab whose revive button gets its click from the placement's override.
HUD = {"name": "Hud", "children": [
    {"name": "Panel", "children": [{"name": "ReviveBtn", "components": [{"type": "Button"}]}]}]}
HUD_PLACED = {"prefab": "prefabs/Hud.json", "override": {"name": "RaceHud", "children": {
    "Panel/ReviveBtn": {"components": [{"type": "Button", "onClick": [
        {"target": "@/RaceCourse:GameModeRace", "method": "RaceGameHide"}]}]}}}}


class BotTargetsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="hh-bot-targets-")
        os.makedirs(os.path.join(self.tmp.name, "prefabs"))
        with open(os.path.join(self.tmp.name, "prefabs", "Hud.json"), "w") as f:
            json.dump(HUD, f)
        self.assets, bot_targets.ASSETS = bot_targets.ASSETS, self.tmp.name

    def tearDown(self):
        bot_targets.ASSETS = self.assets
        self.tmp.cleanup()

    def write(self, objects):
        scene = os.path.join(self.tmp.name, "game.json")
        with open(scene, "w") as f:
            json.dump({"objects": objects}, f)
        bot_targets.write(scene)
        with open(os.path.join(self.tmp.name, "game.bot.json")) as f:
            return json.load(f)

    def test_buttons_are_found_by_what_they_do(self):
        listed = self.write([home_and_results(), HUD_PLACED])
        self.assertEqual(listed, {
            "skinShopButton": "Canvas/MainUI/SkinBtn/Btn",
            "mapShopButton": "Canvas/MainUI/ShopBtn",
            "reviveButton": "RaceHud/Panel/ReviveBtn",
            "resultAdButtons": ["Canvas/SettlementUI/HideWinPanel/Card/AdBtn"],
            "resultPlainButtons": ["Canvas/SettlementUI/HideWinPanel/Card/NoThanks",
                                   "Canvas/SettlementUI/SeekLosePanel/Card/NoThanks"],
        })

    def test_a_missing_or_doubled_button_stops_the_generator(self):
        no_revive = [home_and_results()]
        two_map_shops = [home_and_results(), HUD_PLACED]
        two_map_shops[0]["children"][0]["children"].append(button("Store", "OpenShop", arg=1))
        cases = [
            (no_revive, "the race's revive button: no such button in "),
            (two_map_shops, "the home screen's map shop button: 2 such buttons, expected one"),
        ]
        for objects, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(SystemExit) as stop:
                    self.write(objects)
                self.assertIn(message, str(stop.exception))


if __name__ == "__main__":
    unittest.main()
