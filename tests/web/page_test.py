#!/usr/bin/env python3
"""The browser build in a real browser: the page boots to the menu at the device's pixel
ratio, ?autoplay plays the bot's session to the win panel, and what it earned is still there
after a reload (a damaged stored save is kept aside). Exits 77 (skipped) with a message when
there is no chromium or no web build."""

import argparse
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

SKIP = 77
MENU = 1
WEB_DIR = None
CHROMIUM = None


def at_menu(status):
    return status["sceneIndex"] == MENU and status["frames"] > 0


class FreshPage(unittest.TestCase):
    """Each test opens its own chromium on a fresh profile: no storage carries over."""

    def setUp(self):
        self.server = browser.PageServer(WEB_DIR).__enter__()
        self.browser = browser.Browser(CHROMIUM)

    def tearDown(self):
        self.browser.close()
        self.server.__exit__(None, None, None)

    def test_boots_to_the_menu_at_the_device_pixel_ratio(self):
        self.browser.pixel_ratio(2, 960, 540)
        # An option the page does not know is reported and the page plays on.
        self.browser.open(self.server.url("index.html?bogus=1"))
        status = self.browser.wait_for("the menu", at_menu)
        self.assertTrue(status["webgl2"], "WebGL 2 context")
        # The menu's sounds reach Web Audio (heard once the player first touches the page).
        self.assertGreater(self.browser.evaluate(
            "Object.keys(window.trundloAudio.clips).length"), 0)
        self.assertEqual(status["canvas"], [1920, 1080], "canvas pixels = page size x ratio")
        self.assertEqual(status["scene"], "MainMenu")
        self.assertIn("MainMenu", self.browser.evaluate("document.title"))
        self.assertGreater(status["firstMenuFrameMs"], 0)
        self.assertIn('Unknown page option "bogus": ignored', "\n".join(self.browser.console))

    def test_a_hidden_page_loses_the_focus_as_a_window_does(self):
        self.browser.open(self.server.url("index.html"))
        self.assertTrue(self.browser.wait_for("the menu", at_menu)["focused"])
        # The page as a phone hides it when the player switches apps, then shows it again.
        hide = ("Object.defineProperty(document, 'hidden', {value: %s, configurable: true});"
                "Object.defineProperty(document, 'visibilityState', {value: '%s', configurable: true});"
                "document.dispatchEvent(new Event('visibilitychange'))")
        self.browser.evaluate(hide % ("true", "hidden"))
        self.browser.wait_for("the focus to go", lambda s: not s["focused"])
        self.browser.evaluate(hide % ("false", "visible"))
        self.browser.wait_for("the focus to come back", lambda s: s["focused"])
        self.browser.evaluate("window.dispatchEvent(new FocusEvent('blur'))")
        self.browser.wait_for("the focus to go on a blur", lambda s: not s["focused"])

    def test_autoplay_reaches_the_win_panel_and_a_reload_keeps_what_it_earned(self):
        self.browser.open(self.server.url("index.html?autoplay"))
        played = self.browser.wait_for(
            "the autoplay to finish and its save to reach storage",
            lambda s: s["autoplay"] in ("passed", "failed") and s["storage"]["settled"]
            and s["storage"]["copies"] > 0, timeout=180)
        self.assertEqual(played["autoplay"], "passed", played["autoplayOutput"])
        self.assertIn("autoplay: reached the win panel with the coins paid",
                      "\n".join(self.browser.console))
        self.assertIn("autoplay passed", self.browser.evaluate("document.title"))
        record, prefs = played["record"], played["prefs"]
        self.assertGreater(record["_Coins"], 0)
        self.assertIn(1, record["unlockedCars"], "the truck the bot bought")

        self.browser.open(self.server.url("index.html"))
        reloaded = self.browser.wait_for("the menu after a reload", lambda s: at_menu(s)
                                         and s["autoplay"] == "")
        self.assertEqual(reloaded["record"]["_Coins"], record["_Coins"])
        self.assertEqual(reloaded["record"]["unlockedCars"], record["unlockedCars"])
        daily = {k: v for k, v in prefs.items() if "eward" in k or "laim" in k}
        self.assertTrue(daily, "the daily reward's state is in the preferences: %s" % prefs)
        for key, value in daily.items():
            self.assertEqual(reloaded["prefs"].get(key), value, key)

    def test_a_damaged_stored_save_is_kept_aside(self):
        self.browser.open(self.server.url("index.html"))
        self.browser.wait_for("the menu", at_menu)
        # Damage the stored save as a failing disk would, and wait for it to reach IndexedDB.
        self.browser.evaluate(
            "FS.writeFile('/data/GameData.json', '{\"_Coins\": 5,');"
            "new Promise(function(done) { FS.syncfs(false, done); })", await_promise=True)
        self.browser.open(self.server.url("index.html"))
        status = self.browser.wait_for("the menu on the damaged save",
                                       lambda s: at_menu(s) and s["storage"]["settled"])
        self.assertNotEqual(status["record"]["_Coins"], 5)
        files = self.browser.evaluate("FS.readdir('/data')")
        self.assertIn("GameData.json.bad", files)
        kept = self.browser.evaluate("FS.readFile('/data/GameData.json.bad', {encoding: 'utf8'})")
        self.assertEqual(kept, '{"_Coins": 5,')
        # The move aside reached storage too: it is there after another reload.
        self.browser.open(self.server.url("index.html"))
        self.browser.wait_for("the menu again", at_menu)
        self.assertIn("GameData.json.bad", self.browser.evaluate("FS.readdir('/data')"))


def main():
    global WEB_DIR, CHROMIUM
    parser = argparse.ArgumentParser()
    parser.add_argument("--web-dir", required=True)
    args, rest = parser.parse_known_args()
    WEB_DIR = os.path.abspath(args.web_dir)
    CHROMIUM = browser.find_chromium()
    if not CHROMIUM:
        print("SKIPPED: no chromium on this machine (make web installs it)")
        return SKIP
    if not os.path.exists(os.path.join(WEB_DIR, "trundlo.wasm")):
        print("SKIPPED: no web build in %s (make web builds it)" % WEB_DIR)
        return SKIP
    result = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
