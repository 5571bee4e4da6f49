#!/usr/bin/env python3
"""The browser build in a real browser: the page boots to the menu at the device's pixel
ratio, ?autoplay plays the bot's session to the win panel, and what it earned is still there
after a reload (a damaged stored save is kept aside); the menu and a level are drawn as a
player sees them, and a player's presses on the drawn adverts and menus do what they show.
Exits 77 (skipped) with a message when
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


# The first run from the intro to the main panel, in the game's own commands.
TO_MAIN_PANEL = """wait 13
type MenuCanvas/ProfilePanel/NameInput "Rosa Diesel"
click MenuCanvas/ProfilePanel/SaveBtn
click MenuCanvas/AvatarPanel/SaveBtn
click MenuCanvas/FlagPanel/SaveBtn
click MenuCanvas/PlayerInfoPanel/ContinueBtn
click MenuCanvas/PrivacyPanel/AcceptBtn
click MenuCanvas/DailyRewardPanel/CloseBtn
expect MenuCanvas/MainPanel active
wait 4
"""


def is_sky(pixel):
    r, g, b = pixel
    return b > 140 and b > r + 25


def share(rows, box, test):
    """The share of the pixels in `box` (left, top, right, bottom, fractions of the picture)
    for which `test` holds."""
    height, width = len(rows), len(rows[0])
    left, top, right, bottom = box
    pixels = [rows[y][x] for y in range(int(top * height), int(bottom * height))
              for x in range(int(left * width), int(right * width))]
    return sum(1 for p in pixels if test(p)) / len(pixels)


def label_pixels(rows, where, ratio):
    """What a label drawn at `where` (from locate, page pixels) shows: the share of its pixels
    that stand out from its most common colour, and how many in-between shades its edges have."""
    left = int((where["x"] - where["width"] / 2) * ratio)
    top = int((where["y"] - where["height"] / 2) * ratio)
    pixels = [rows[y][x] for y in range(top, top + int(where["height"] * ratio))
              for x in range(left, left + int(where["width"] * ratio))]
    background = max(set(pixels), key=pixels.count)
    ink = [p for p in pixels if sum(abs(a - b) for a, b in zip(p, background)) > 90]
    return len(ink) / len(pixels), len(set(pixels))


def truck_speed(browser):
    words = browser.run_commands("truck").split()
    return float(words[words.index("speed") + 1])


# A controller in the browser's standard layout holding the right trigger (gas) down.
GAS_PAD = """navigator.getGamepads = function() {
  return [{id: 'Test pad', index: 0, connected: true, mapping: 'standard', timestamp: 1,
           axes: [0, 0, 0, 0],
           buttons: Array.from({length: 17}, function(_, i) {
             return {pressed: i == 7, touched: i == 7, value: i == 7 ? 1 : 0}; })}];
};"""


def webgl_errors(console):
    return [line for line in console if "GL_INVALID" in line or line.startswith("WebGL:")]


class PageCase(unittest.TestCase):
    """Each test opens its own chromium on a fresh profile: no storage carries over."""

    def setUp(self):
        self.server = browser.PageServer(WEB_DIR).__enter__()
        self.browser = browser.Browser(CHROMIUM)

    def tearDown(self):
        self.browser.close()
        self.server.__exit__(None, None, None)


class FreshPage(PageCase):
    """The page's start, storage and focus."""

    def test_boots_to_the_menu_at_the_device_pixel_ratio(self):
        self.browser.pixel_ratio(2, 960, 540)
        # An option the page does not know is reported and the page plays on.
        self.browser.open(self.server.url("index.html?bogus=1"))
        status = self.browser.wait_for("the menu", at_menu)
        self.assertTrue(status["webgl2"], "WebGL 2 context")
        # The menu's sounds reach Web Audio (heard once the player first touches the page).
        # (A clip is made when first played, which may be a few frames into the menu.)
        self.browser.wait_for("the menu's sounds", lambda _: self.browser.evaluate(
            "Object.keys(window.trundloAudio.clips).length") > 0)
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
        self.assertEqual(webgl_errors(self.browser.console), [], "drawing the win panel")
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


class DrawnPage(PageCase):
    """What the page draws and what a player's presses on it do."""

    def boot(self, width, height, ratio):
        self.browser.pixel_ratio(ratio, width, height)
        self.browser.open(self.server.url("index.html"))
        return self.browser.wait_for("the menu", at_menu)

    def press_close(self):
        """A click on the full-screen advert's close button, where the page draws it; the
        advert is gone a frame later."""
        status = self.browser.status()
        width, height = status["canvas"]
        ratio = width / self.browser.evaluate("window.innerWidth")
        size = min(width, height) * 0.09
        self.browser.click((width - size * 0.9) / ratio, size * 0.9 / ratio)
        self.next_frames()

    def to_main_panel(self):
        self.browser.run_commands(TO_MAIN_PANEL)
        # The profile's save shows an interstitial once its countdown has run.
        if not self.browser.run_commands("ads").startswith("shown: none"):
            self.browser.run_commands("ad close\nwait 0.5")
        self.browser.run_commands("expect-ad none")

    def next_frames(self, frames=2):
        """Waits until the page has drawn what the game holds now (the page publishes its
        state on a change of scene, focus or storage, else every 30 frames)."""
        drawn = self.browser.status()["frames"]
        return self.browser.wait_for("%d more frames" % frames,
                                     lambda s: s["frames"] >= drawn + frames)

    def test_the_menu_and_a_level_are_drawn_as_a_player_sees_them(self):
        self.boot(1280, 720, 1)
        # The start's advert, drawn over everything, closes from its drawn button.
        self.browser.run_commands("expect-ad app_open")
        self.press_close()
        self.browser.run_commands("expect-ad none")
        self.to_main_panel()
        self.next_frames()
        menu = self.browser.screenshot()
        play = self.browser.locate("MenuCanvas/MainPanel/PlayBtn/Text")
        ink, shades = label_pixels(menu, play, 1)
        # Letters, not a filled box and not nothing; smoothed edges, not block cells.
        self.assertTrue(0.03 < ink < 0.6, "share of the play label that is ink: %.2f" % ink)
        self.assertGreater(shades, 6, "shades in the play label")
        button = self.browser.locate("MenuCanvas/MainPanel/PlayBtn")
        r, g, b = menu[int(button["y"])][int(button["x"] - button["width"] * 0.4)]
        self.assertTrue(r > 200 and b < 120, "the play button is yellow, not %s" % ((r, g, b),))

        self.browser.run_commands("choose mode 1\nchoose level 0\nchoose truck 0\n"
                                  "load-scene 2\nwait 4\nexpect-ad none")
        self.next_frames()
        level = self.browser.screenshot()
        self.assertEqual(webgl_errors(self.browser.console), [])
        # Below the top banners, between the trees.
        self.assertGreater(share(level, (0.3, 0.15, 0.7, 0.2), is_sky), 0.5, "sky up top")
        self.assertLess(share(level, (0.3, 0.88, 0.7, 0.98), is_sky), 0.1,
                        "road or ground below, not sky")
        sunny = self.browser.locate("GameplayCanvas/HudPanel/WeatherSunnyButton/Text")
        ink, shades = label_pixels(level, sunny, 1)
        self.assertTrue(0.03 < ink < 0.6 and shades > 6, "the HUD's weather label")

    def test_a_rewarded_advert_pays_only_when_watched_to_its_end(self):
        self.boot(1280, 720, 1)
        self.browser.run_commands("ad close")
        self.to_main_panel()
        # As on the desktop: closed before its view time it pays nothing; watched, 300 coins.
        for case, watch, paid in (("closed at once", 0, 0), ("watched", 5.2, 300)):
            with self.subTest(case):
                self.browser.run_commands("wait 2")  # the next rewarded advert loads
                before = self.next_frames()["record"]["_Coins"]
                button = self.browser.locate("MenuCanvas/MainPanel/GetCoinBtn")
                self.browser.click(button["x"], button["y"])
                self.browser.run_commands("expect-ad rewarded")
                self.next_frames()  # on screen: its view time runs from here
                if watch:
                    self.browser.run_commands("wait %s" % watch)
                self.press_close()
                self.browser.run_commands("expect-ad none\nwait 0.1")
                after = self.next_frames()["record"]["_Coins"]
                self.assertEqual(after - before, paid)

    def test_a_game_controller_drives_the_truck(self):
        self.boot(1280, 720, 1)
        self.browser.run_commands("ad close\nchoose mode 1\nchoose level 0\nchoose truck 0\n"
                                  "load-scene 2\nwait 4\ntruck\naxis Vertical 1 1.5\nwait 1\n"
                                  "click GameplayCanvas/DriveCanvas/StartButton\nwait 1")
        self.next_frames()
        # Gas before the engine runs moves nothing (on its springs the truck only settles).
        self.assertLess(abs(truck_speed(self.browser)), 0.3)
        self.browser.evaluate(GAS_PAD)
        self.browser.wait_for("the truck to move on the controller's gas",
                              lambda s: truck_speed(self.browser) > 5)
        self.assertIn("Game controller: Test pad", self.browser.console)

    def test_the_truck_runs_on_real_physics_as_in_the_window(self):
        self.boot(1280, 720, 1)
        # Lifted over the road, a truck on Bullet falls back onto its wheels; the kinematic
        # model would leave it in the air.
        self.browser.run_commands("ad close\nchoose mode 1\nchoose level 0\nchoose truck 0\n"
                                  "load-scene 2\nwait 4\nmoveto Truck_RoadRunner(Clone) 5 4 20\n"
                                  "wait 3")
        words = self.browser.run_commands("truck").split()
        height = float(words[words.index("position") + 2])
        self.assertLess(height, 1.5, " ".join(words))

    def test_a_phone_turned_like_a_wheel_is_the_steerings_tilt(self):
        self.boot(1280, 720, 1)
        # Upright (this page's screen is not turned), rolled a little clockwise: up leans left.
        self.browser.evaluate("window.dispatchEvent(new DeviceMotionEvent('devicemotion', "
                              "{accelerationIncludingGravity: {x: -1, y: 6, z: 7}}))")
        status = self.browser.wait_for("the tilt", lambda s: s["tilt"] != 0)
        self.assertAlmostEqual(status["tilt"], 0.33, delta=0.02)
        # Once the phone's sensor speaks, the pointer no longer tilts.
        self.browser.call("Input.dispatchMouseEvent", type="mouseMoved", x=10, y=300)
        self.assertAlmostEqual(self.next_frames(31)["tilt"], 0.33, delta=0.02)

    def test_an_advert_takes_the_presses_meant_for_the_menu_below_it(self):
        # A small phone-like page at pixel ratio 2: presses land where things are drawn.
        self.boot(800, 400, 2)
        self.browser.run_commands("wait 13\nexpect MenuCanvas/ProfilePanel active\n"
                                  "expect-ad app_open")
        name = self.browser.locate("MenuCanvas/ProfilePanel/NameInput")
        # The start's advert is still up: its cover sits under it, and the press is the advert's.
        self.assertEqual(name["hit"], "RectangleBannerCover")
        self.browser.click(name["x"], name["y"])
        self.assertNotEqual(self.browser.evaluate("document.activeElement.id"), "text-entry")
        self.press_close()
        self.browser.run_commands("expect-ad none")
        self.next_frames()
        self.assertNotEqual(self.browser.locate("MenuCanvas/ProfilePanel/NameInput")["hit"],
                            "RectangleBannerCover", "the cover goes with the advert")
        # The daily reward lies over the profile on a first run; once it is closed the name
        # field takes the press and the phone's keyboard types into it.
        close = self.browser.locate("MenuCanvas/DailyRewardPanel/CloseBtn")
        self.browser.click(close["x"], close["y"])
        self.next_frames()
        self.browser.run_commands("expect-ad interstitial")  # the game shows one there
        self.press_close()
        name = self.browser.locate("MenuCanvas/ProfilePanel/NameInput")
        self.assertEqual(name["hit"], "NameInput")
        self.browser.click(name["x"], name["y"])
        self.assertEqual(self.browser.evaluate("document.activeElement.id"), "text-entry")
        self.browser.call("Input.insertText", text="Rosa")
        self.browser.call("Input.dispatchKeyEvent", type="keyDown", key="Enter", code="Enter")
        self.browser.run_commands('expect MenuCanvas/ProfilePanel/NameInput text "Rosa"')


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
