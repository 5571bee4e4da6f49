#!/usr/bin/env python3
"""The browser build in a real browser: the page boots to the menu at the device's pixel
ratio, ?autoplay plays the bot's session to the win panel, and what it earned is still there
after a reload (a damaged stored save is kept aside); one tab of the origin writes the save, a
copy the storage refuses is undone and a damaged record spoils only itself; the menu and a level
are drawn as a player sees them, and a player's presses on the drawn adverts and menus do what
they show.
Exits 77 (skipped) with a message when
there is no chromium or no web build."""

import argparse
import json
import math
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
            "new Promise(function(done) { trundloStorage.commit(done); })", await_promise=True)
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


class PlayedPage(PageCase):
    """A page booted at a size and pixel ratio, played through its first run."""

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



CLAIM_DAY_0 = """click MenuCanvas/MainPanel/DailyRewardBtn
click MenuCanvas/DailyRewardPanel/Day1
click MenuCanvas/DailyRewardPanel/CloseBtn
"""
# IndexedDB writes, as a full disk refuses them, until the page is told to take them again.
FULL_STORAGE = """window.keptPut = window.keptPut || IDBObjectStore.prototype.put;
IDBObjectStore.prototype.put = function() {
  throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
};"""
# A storage whose transactions never end, neither completing nor failing.
HUNG_STORAGE = """window.keptTransaction = window.keptTransaction || IDBDatabase.prototype.transaction;
trundloStorage.timeoutMs = 300;
IDBDatabase.prototype.transaction = function() {
  return {objectStore: function() { return {get: function() { return {}; }}; },
          abort: function() {}};
};"""
FREE_STORAGE = """IDBObjectStore.prototype.put = window.keptPut || IDBObjectStore.prototype.put;
IDBDatabase.prototype.transaction = window.keptTransaction || IDBDatabase.prototype.transaction;"""
# Puts a record straight into the page's IndexedDB, as another build or a failing disk might.
PUT_RECORD = """new Promise(function(done, fail) {
  var open = indexedDB.open('/data');
  open.onsuccess = function() {
    var t = open.result.transaction(['FILE_DATA'], 'readwrite');
    t.objectStore('FILE_DATA').put(%s, %s);
    t.oncomplete = function() { open.result.close(); done(true); };
    t.onabort = function() { fail(t.error); };
  };
})"""


def shown(tab, element):
    return tab.evaluate("getComputedStyle(document.getElementById('%s')).display" % element) != "none"


def settled(status):
    return status["storage"]["settled"] and status["storage"]["copies"] > 0


class SharedStorage(PlayedPage):
    """The save in IndexedDB: one tab of the origin writes it, a refused copy is undone, and a
    damaged record spoils only itself."""

    def close_advert(self, tab):
        if not tab.run_commands("ads").startswith("shown: none"):
            tab.run_commands("ad close\nwait 0.5")

    def buy_truck_1(self, tab):
        for step in ("click MenuCanvas/MainPanel/PlayBtn", "click MenuCanvas/GaragePanel/NextBtn",
                     "click MenuCanvas/GaragePanel/BuyBtn"):
            self.close_advert(tab)
            tab.run_commands(step)

    def first_run(self, tab):
        tab.wait_for("the menu", at_menu)
        self.close_advert(tab)
        tab.run_commands(TO_MAIN_PANEL)
        self.close_advert(tab)
        tab.run_commands(CLAIM_DAY_0)
        self.close_advert(tab)
        return tab.wait_for("the claim in storage", lambda s: settled(s)
                            and s["record"]["_Coins"] == 200)

    def test_a_second_tab_waits_and_takes_the_save_over_cleanly(self):
        a = self.browser
        a.open(self.server.url("index.html"))
        self.first_run(a)
        b = a.new_tab(self.server.url("index.html"))
        a.wait_for("the second tab to say the game is open elsewhere",
                   lambda _: b.evaluate("!!document.getElementById('elsewhere')")
                   and shown(b, "elsewhere"))
        self.assertIn("TRUNDLO is open in another tab",
                      b.evaluate("document.getElementById('elsewhere').textContent"))
        self.assertIsNone(b.status(), "the second tab's game has not started")
        # The first tab plays on: its purchase is stored.
        self.buy_truck_1(a)
        bought = a.wait_for("the purchase in storage", lambda s: settled(s)
                            and s["record"]["unlockedCars"] == [1])
        b.bring_to_front()
        b.evaluate("document.getElementById('play-here').click()")
        b.wait_for("the second tab's menu", at_menu)
        self.assertTrue(shown(a, "elsewhere"), "the first tab stepped aside")
        # The second tab read what the first one stored last.
        self.assertEqual(b.status()["record"]["_Coins"], bought["record"]["_Coins"])
        self.assertEqual(b.status()["record"]["unlockedCars"], [1])
        # The first tab writes nothing more, whatever changes in its memory.
        outcome = a.evaluate("""FS.writeFile('/data/GameData.json', '{"_Coins": 7}');
            new Promise(function(done) { trundloStorage.commit(done); })""", await_promise=True)
        self.assertEqual(outcome, "taken")
        b.open(self.server.url("index.html"))
        again = b.wait_for("the second tab's menu again", at_menu)
        self.assertEqual(again["record"]["_Coins"], bought["record"]["_Coins"])

    def test_a_tab_that_read_before_another_tabs_copy_writes_nothing(self):
        b = self.browser
        b.open(self.server.url("index.html"))
        b.wait_for("the menu and its first copy", lambda s: at_menu(s) and settled(s))
        # Another tab (frozen when this one took the lock, say) has written since.
        b.evaluate(PUT_RECORD % ("{timestamp: new Date(), tab: 'another', n: 9}",
                                 json.dumps("trundlo:writer")), await_promise=True)
        outcome = b.evaluate("""FS.writeFile('/data/GameData.json', '{"_Coins": 7}');
            new Promise(function(done) { trundloStorage.commit(done); })""", await_promise=True)
        self.assertEqual(outcome, "taken")
        self.assertTrue(shown(b, "elsewhere"), "the tab steps aside")
        stored = b.evaluate("""new Promise(function(done) {
            var open = indexedDB.open('/data');
            open.onsuccess = function() {
              open.result.transaction(['FILE_DATA']).objectStore('FILE_DATA')
                  .get('/data/GameData.json').onsuccess = function(e) {
                done(new TextDecoder().decode(e.target.result.contents)); };
            };
        })""", await_promise=True)
        self.assertNotIn('"_Coins": 7', stored)

    def test_a_copy_the_storage_refuses_is_undone_and_later_ones_are_stored(self):
        b = self.browser
        b.open(self.server.url("index.html"))
        claimed = self.first_run(b)
        buy = lambda: self.buy_truck_1(b)  # noqa: E731
        for case, storage, why in (("full", FULL_STORAGE, "QuotaExceededError"),
                                   ("hung", HUNG_STORAGE, "did not complete in 300 ms")):
            with self.subTest(case):
                b.evaluate(storage)
                failures = b.status()["storage"].get("failures", 0)
                buy()
                start = b.status()["frames"]
                b.wait_for("the refused copy", lambda s: s["storage"].get("failures", 0) > failures
                           or s["frames"] > start + 120)
                # Nothing spent, nothing unlocked, in memory as in storage; the player is told.
                refused = self.next_frames()
                self.assertFalse(refused["storage"]["settled"])
                self.assertEqual(refused["record"]["_Coins"], claimed["record"]["_Coins"])
                self.assertEqual(refused["record"]["unlockedCars"], [])
                b.run_commands("expect MenuCanvas/GaragePanel/BuyBtn active")
                console = "\n".join(b.console)
                self.assertIn("Not saved: The browser's storage refused the last change", console)
                self.assertIn(why, console)
                b.evaluate(FREE_STORAGE)
                self.close_advert(b)
                buy = lambda: b.run_commands("click MenuCanvas/GaragePanel/BuyBtn")  # noqa: E731
        # Storage again: the next change is stored, and it is there after a reload.
        buy()
        b.wait_for("the purchase in storage", lambda s: s["storage"]["settled"]
                   and s["record"]["unlockedCars"] == [1])
        b.open(self.server.url("index.html"))
        reloaded = b.wait_for("the menu after a reload", at_menu)
        self.assertEqual(reloaded["record"]["unlockedCars"], [1])
        self.assertEqual(reloaded["record"]["_Coins"], claimed["record"]["_Coins"] - 150)

    def test_a_damaged_record_is_kept_aside_and_the_rest_are_read(self):
        b = self.browser
        b.open(self.server.url("index.html"))
        claimed = self.first_run(b)
        entry = "{timestamp: new Date(), mode: 33206, contents: %s}"
        for path, contents in (("/data/consent.json", "{answer: 'yes'}"),
                               ("/data/analytics.jsonl", "'{\"event\": \"x\"}'"),
                               ("/data/prefs.json", "{RewardIndex: 0}")):
            b.evaluate(PUT_RECORD % (entry % contents, json.dumps(path)), await_promise=True)
        b.open(self.server.url("index.html"))
        status = b.wait_for("the menu", at_menu)
        self.assertEqual(status["record"], claimed["record"])
        # The claimed day stays claimed: the preferences came back from their kept copy.
        self.assertEqual(status["prefs"].get("RewardIndex"), 1)
        console = "\n".join(b.console)
        files = b.evaluate("FS.readdir('/data')")
        for name in ("consent.json", "analytics.jsonl", "prefs.json"):
            with self.subTest(name):
                self.assertIn("the stored record of /data/%s is damaged" % name, console)
                self.assertIn(name + ".bad", files)
        self.assertEqual(b.evaluate("FS.readFile('/data/analytics.jsonl.bad', {encoding: 'utf8'})"),
                         '{"event": "x"}')


class DrawnPage(PlayedPage):
    """What the page draws and what a player's presses on it do."""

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
        # The sunny key: a picture on a key, the sun's yellow on it, its edges smooth.
        sunny = self.browser.locate("GameplayCanvas/HudPanel/WeatherSunnyButton")
        left, top = sunny["x"] - sunny["width"] / 2, sunny["y"] - sunny["height"] / 2
        box = (left / len(level[0]), top / len(level),
               (left + sunny["width"]) / len(level[0]), (top + sunny["height"]) / len(level))
        sun = share(level, box, lambda p: p[0] > 200 and p[1] > 150 and p[2] < 120)
        rim = share(level, box, lambda p: min(p) > 200)
        _, shades = label_pixels(level, sunny, 1)
        self.assertTrue(0.03 < sun < 0.4, "the sun on the sunny key: %.3f" % sun)
        self.assertTrue(0.03 < rim < 0.4, "the key's light rim: %.3f" % rim)
        self.assertGreater(shades, 6, "the key's smooth edges")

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
                                  "load-scene 2\nwait 4\ntruck\nwalkto PlayerChange 5\nwait 1\n"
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


def overlaps(a, b):
    return (a["x"] < b["x"] + b["width"] and b["x"] < a["x"] + a["width"]
            and a["y"] < b["y"] + b["height"] and b["y"] < a["y"] + a["height"])


DRIVE = "GameplayCanvas/DriveCanvas/DriveControls/ButtonGroup/"
FIRST_CHECKPOINT = "Level1_0(Clone)/Content/Checkpoints/CheckPoint0"
FIRST_CHECKPOINT_AT = (14.2, 109.6)  # level 0's, x and z
# Level 0's road out of its yard's gate to the first checkpoint, x and z: a player keeps to it.
FIRST_LEG = [(15.33, -14.75), (5.0, 0.0), (5.0, 40.0), (5.6, 80.2), FIRST_CHECKPOINT_AT]


class TouchPage(PlayedPage):
    """A first level played with fingers alone, on a phone and on a window-sized page."""

    def touch(self, kind, points):
        """Fingers as the page's touch screen reports them: `points` are the fingers down after
        the change, each (id, x, y) in page pixels."""
        self.browser.call("Input.dispatchTouchEvent", type=kind, touchPoints=[
            {"x": x, "y": y, "id": i, "radiusX": 4, "radiusY": 4} for i, x, y in points])

    def tap_at(self, where):
        self.touch("touchStart", [(9, where["x"], where["y"])])
        self.touch("touchEnd", [])

    def pressables(self):
        return json.loads(self.browser.evaluate(
            "Module.ccall('trundlo_pressables', 'string', [], [])"))

    def control(self, name):
        for c in self.pressables()["controls"]:
            if c["name"] == name:
                return c
        return None

    def centre(self, c):
        return c["x"] + c["width"] / 2, c["y"] + c["height"] / 2

    def assert_clear_of_banners(self, where):
        """No control a player presses is under a banner, and each is a thumb's size."""
        shown = self.pressables()
        for c in shown["controls"]:
            for b in shown["banners"]:
                self.assertFalse(overlaps(c, b), "%s: %s under a banner %s" % (where, c, b))
        return shown

    def truck(self):
        words = self.browser.run_commands("truck").split()
        at = words.index("position")
        return (float(words[at + 1]), float(words[at + 3]),
                float(words[words.index("heading") + 1]))

    def passed_first_checkpoint(self):
        try:
            self.browser.run_commands("expect %s inactive" % FIRST_CHECKPOINT)
            return True
        except browser.BrowserError:
            return False

    def close_advert_by_touch(self):
        if self.browser.run_commands("ads").startswith("shown: none"):
            return
        width, height = self.browser.status()["canvas"]
        ratio = width / self.browser.evaluate("window.innerWidth")
        size = max(min(width, height) * 0.09, 48 * ratio)
        self.tap_at({"x": (width - size * 0.9) / ratio, "y": size * 0.9 / ratio})
        self.next_frames()
        self.browser.run_commands("expect-ad none")

    def first_level_by_touch(self, width, height, ratio):
        self.boot(width, height, ratio)
        self.browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.browser.run_commands("expect-ad app_open")
        self.close_advert_by_touch()
        self.to_main_panel()
        self.next_frames()
        shown = self.assert_clear_of_banners("the main menu")
        self.assertTrue(shown["banners"], "the menu's banners are up")

        self.browser.run_commands("choose mode 1\nchoose level 0\nchoose truck 0\n"
                                  "load-scene 2\nwait 4")
        self.close_advert_by_touch()
        self.next_frames()
        self.assert_clear_of_banners("on foot")
        stick = self.control("WalkStick")
        self.assertIsNotNone(stick, "the walking stick is up")
        x, y = self.centre(stick)
        # The left thumb pushes the stick up until GET IN comes up at the truck's door.
        self.touch("touchStart", [(1, x, y)])
        self.touch("touchMove", [(1, x, y - stick["height"] * 0.45)])
        self.browser.wait_for("GET IN", lambda _: self.control("GetIn") is not None)
        self.touch("touchEnd", [])
        self.assert_clear_of_banners("at the door")
        self.tap_at(dict(zip(("x", "y"), self.centre(self.control("GetIn")))))
        start = "GameplayCanvas/DriveCanvas/StartButton"
        self.browser.wait_for("the cab", lambda _: self.browser.locate(start)["live"])
        self.next_frames()
        self.assert_clear_of_banners("in the cab")
        # The cab fades in over the button: a tap during the fade is the fade's, as a player's.
        for attempt in range(6):
            self.tap_at(self.browser.locate(start))
            try:
                self.browser.wait_for("the pedals", lambda _: self.browser.locate(
                    DRIVE + "GasButton")["live"] and not self.browser.locate(start)["live"],
                    timeout=15)
                break
            except browser.BrowserError:
                if attempt == 5:
                    raise
        self.assert_clear_of_banners("driving")

        # Gas held under the right thumb; the left one steers with the arrows toward the
        # first checkpoint.
        gas = self.browser.locate(DRIVE + "GasButton")
        arrows = {side: self.browser.locate(DRIVE + "TouchSteering/%sButton" % side)
                  for side in ("Left", "Right")}
        self.assertTrue(all(a["live"] for a in arrows.values()), "the touch arrows are up")
        held = (1, gas["x"], gas["y"])
        self.touch("touchStart", [held])
        steering = None
        leg = 0
        for step in range(1500):
            if self.passed_first_checkpoint():
                break
            x, z, heading = self.truck()
            if os.environ.get("TRUNDLO_PAGE_TRACE"):
                print("drive", step, x, z, heading, steering, leg, flush=True)
            # On to the next point of the road once this one is near.
            if leg < len(FIRST_LEG) - 1 and math.hypot(FIRST_LEG[leg][0] - x,
                                                       FIRST_LEG[leg][1] - z) < 8:
                leg += 1
            aim = math.degrees(math.atan2(FIRST_LEG[leg][0] - x, FIRST_LEG[leg][1] - z))
            error = (aim - heading + 540) % 360 - 180
            want = "Right" if error > 6 else "Left" if error < -6 else None
            if want != steering:
                # Every finger up, then the gas and the arrow wanted down again: the browser's
                # emulated touch screen lets go of one finger of two unreliably.
                self.touch("touchEnd", [])
                fingers = [held] + ([(2, arrows[want]["x"], arrows[want]["y"])] if want else [])
                self.touch("touchStart", fingers)
                steering = want
            # One frame between looks (the page publishes its state only every 30 frames, too
            # seldom to steer by).
            self.browser.evaluate("new Promise(function(done) { requestAnimationFrame(done); })",
                                  await_promise=True)
        self.touch("touchEnd", [])
        self.assertTrue(self.passed_first_checkpoint(), "drove through the first checkpoint")
        self.assert_clear_of_banners("past the first checkpoint")

    def test_a_phone_plays_the_first_level_by_touch(self):
        self.first_level_by_touch(844, 390, 3)
        self.browser.screenshot(os.path.join(tempfile.gettempdir(), "trundlo-phone-drive.png"))

    def test_a_window_sized_page_plays_the_first_level_by_touch(self):
        self.first_level_by_touch(1280, 720, 1)


class BackPage(PlayedPage):
    """The phone's Back, which the page takes from its history."""

    def back(self):
        self.browser.evaluate("history.back()")
        self.next_frames(3)

    def test_the_phones_back_steps_back_through_the_menu_and_the_level(self):
        self.boot(844, 390, 3)
        self.browser.run_commands("ad close")
        self.to_main_panel()
        self.back()
        self.browser.run_commands("expect MenuCanvas/ExitPanel active")
        self.back()
        self.browser.run_commands("expect MenuCanvas/ExitPanel inactive")
        self.browser.run_commands("choose mode 1\nchoose level 0\nchoose truck 0\n"
                                  "load-scene 2\nwait 4")
        if not self.browser.run_commands("ads").startswith("shown: none"):
            self.back()  # under a full-screen advert Back does nothing
            self.assertFalse(self.browser.run_commands("ads").startswith("shown: none"))
            self.browser.run_commands("ad close\nwait 0.5")
        self.back()
        self.browser.run_commands("expect GameplayCanvas/PausePanel active")
        self.back()
        self.browser.run_commands("expect GameplayCanvas/PausePanel inactive")
        self.assertIn("index.html", self.browser.evaluate("location.href"), "still on the page")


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
