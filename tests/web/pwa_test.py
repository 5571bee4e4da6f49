#!/usr/bin/env python3
"""The page as an installed app, in a real browser: chromium finds it installable, its icons are
drawn at their sizes, the service worker takes it over and a launch with no network reaches the
menu and the no-internet panel; a new build starts on the second launch after it, not the first,
with the save as it was; the screen is kept awake only while a level is driven. Exits 77
(skipped) with a message when there is no chromium or no web build."""

import gzip
import json
import os
import re
import shutil
import ssl
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
import browser  # noqa: E402
import png  # noqa: E402
import sw_stamp  # noqa: E402
import page_test  # noqa: E402
from page_test import TO_MAIN_PANEL, at_menu  # noqa: E402

WORKER_TEMPLATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web",
                               "sw.js")
NO_INTERNET = "InternetCanvas/Internet/NoInternetPanel"


def app(b):
    return b.evaluate("window.trundloApp")


def taken_over(b):
    """Waits until this build's worker is active and serves the page."""
    b.wait_for("the service worker to serve the page", lambda _: app(b)["worker"] == "activated"
               and b.evaluate("!!navigator.serviceWorker.controller") and app(b)["build"])
    return app(b)["build"]


def reddish(pixel):
    r, g, b = pixel
    return r > 110 and r > 2 * g and r > 2 * b


def close_any_advert(b):
    if not b.run_commands("ads").startswith("shown: none"):
        b.run_commands("ad close\nwait 0.5")


def offline(b, off):
    b.call("Network.enable")
    b.call("Network.emulateNetworkConditions", offline=off, latency=0, downloadThroughput=-1,
           uploadThroughput=-1)


class ServedFiles(unittest.TestCase):
    """What make web-serve hands out: the page's files with their types, nothing else."""

    def test_types_and_what_is_refused(self):
        with browser.PageServer(page_test.WEB_DIR) as server:
            cases = (("", 200, "text/html; charset=utf-8"),
                     ("index.html?autoplay", 200, "text/html; charset=utf-8"),
                     ("sw.js", 200, "text/javascript; charset=utf-8"),
                     ("trundlo.wasm", 200, "application/wasm"),
                     ("manifest.webmanifest", 200, "application/manifest+json"),
                     ("icon-192.png", 200, "image/png"),
                     ("CMakeCache.txt", 404, None), ("build.ninja", 404, None),
                     ("web-include/nlohmann/json.hpp", 404, None), ("..%2fMakefile", 404, None),
                     ("%2e%2e/%2e%2e/etc/passwd", 404, None), ("nothing.js", 404, None))
            for path, code, kind in cases:
                with self.subTest(path):
                    try:
                        with urllib.request.urlopen(server.url(path)) as answer:
                            got, headers = answer.status, answer.headers
                    except urllib.error.HTTPError as e:
                        got, headers = e.code, e.headers
                    self.assertEqual(got, code)
                    if kind:
                        self.assertEqual(headers["Content-Type"], kind)
                        self.assertEqual(headers["Cache-Control"], "no-cache")

    def test_compressed_where_the_client_takes_it(self):
        with open(os.path.join(page_test.WEB_DIR, "trundlo.wasm"), "rb") as f:
            wasm = f.read()
        with browser.PageServer(page_test.WEB_DIR) as server:
            cases = ((None, None), ("gzip", "gzip"), ("gzip, deflate, br", "br"),
                     ("br;q=0, gzip", "gzip"), ("gzip;q=0", None), ("identity", None))
            for accept, encoding in cases:
                with self.subTest(accept):
                    request = urllib.request.Request(server.url("trundlo.wasm"))
                    if accept:
                        request.add_header("Accept-Encoding", accept)
                    with urllib.request.urlopen(request) as answer:
                        body, headers = answer.read(), answer.headers
                    self.assertEqual(headers["Content-Encoding"], encoding)
                    self.assertEqual(headers["Content-Type"], "application/wasm")
                    self.assertEqual(headers["Vary"], "Accept-Encoding")
                    if encoding == "gzip":
                        body = gzip.decompress(body)
                    if encoding != "br":  # no brotli decoder in Python's library
                        self.assertEqual(body, wasm)
                    else:
                        self.assertLess(len(body), len(wasm) // 2)
            for copy in ("trundlo.wasm.gz", "trundlo.wasm.br"):
                with self.subTest(copy), self.assertRaises(urllib.error.HTTPError) as refused:
                    urllib.request.urlopen(server.url(copy))
                self.assertEqual(refused.exception.code, 404)

    def test_over_tls_with_a_certificate(self):
        if not shutil.which("openssl"):
            self.skipTest("no openssl to make a certificate")
        folder = tempfile.mkdtemp(prefix="trundlo-tls-")
        try:
            cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
            subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days",
                            "1", "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", cert],
                           check=True, capture_output=True)
            with browser.PageServer(page_test.WEB_DIR, tls=(cert, key)) as server:
                self.assertTrue(server.url().startswith("https://"))
                trusted = ssl.create_default_context(cafile=cert)
                trusted.check_hostname = False
                with urllib.request.urlopen(server.url("sw.js"), context=trusted) as answer:
                    self.assertEqual(answer.status, 200)
        finally:
            shutil.rmtree(folder, ignore_errors=True)


class AppCase(unittest.TestCase):
    def setUp(self):
        self.server = browser.PageServer(page_test.WEB_DIR).__enter__()
        self.browser = browser.Browser(page_test.CHROMIUM)

    def tearDown(self):
        self.browser.close()
        if self.server:
            self.server.__exit__(None, None, None)


class Installed(AppCase):
    def test_installable_with_icons_drawn_at_their_sizes(self):
        self.browser.open(self.server.url("index.html"))
        self.browser.wait_for("the menu", at_menu)
        taken_over(self.browser)
        errors = self.browser.call("Page.getInstallabilityErrors")["installabilityErrors"]
        self.assertEqual(errors, [])
        with open(os.path.join(page_test.WEB_DIR, "manifest.webmanifest")) as f:
            manifest = json.load(f)
        self.assertEqual((manifest["display"], manifest["orientation"]), ("fullscreen", "landscape"))
        purposes = set()
        for icon in manifest["icons"]:
            with self.subTest(icon["src"]):
                with open(os.path.join(page_test.WEB_DIR, icon["src"]), "rb") as f:
                    rows = png.read_png(f.read())
                size = len(rows)
                self.assertEqual("%dx%d" % (len(rows[0]), size), icon["sizes"])
                pixels = [p for row in rows for p in row]
                self.assertGreater(len(set(pixels)), 200, "a picture, not a flat colour")
                paint = sum(1 for p in pixels if reddish(p)) / len(pixels)
                self.assertTrue(0.03 < paint < 0.6, "the truck's paint: %.2f of the icon" % paint)
                if icon["purpose"] == "maskable":
                    # Every mask a phone cuts leaves the centred circle of 0.4 x the side.
                    outside = [(x, y) for y in range(0, size, 2) for x in range(0, size, 2)
                               if (x - size / 2) ** 2 + (y - size / 2) ** 2 > (0.4 * size) ** 2
                               and reddish(rows[y][x])]
                    self.assertEqual(outside[:5], [], "the truck keeps in the safe circle")
                purposes.add(icon["purpose"])
        self.assertEqual(purposes, {"any", "maskable"})

    def test_a_launch_with_no_network_reaches_the_menu_and_the_no_internet_panel(self):
        self.browser.open(self.server.url("index.html"))
        self.browser.wait_for("the menu", at_menu)
        taken_over(self.browser)
        self.browser.run_commands("wait 1\nexpect %s inactive" % NO_INTERNET)
        url = self.server.url("index.html")
        self.server.__exit__(None, None, None)  # nothing answers any more
        self.server = None
        offline(self.browser, True)
        self.browser.open(url)
        self.browser.wait_for("the menu with no network", lambda s: at_menu(s) and s["frames"] > 2)
        self.browser.run_commands("wait 1\nexpect %s active" % NO_INTERNET)
        # The watch finds the network again on its next look.
        offline(self.browser, False)
        self.browser.run_commands("wait 6\nexpect %s inactive" % NO_INTERNET)

    def test_the_screen_stays_awake_only_while_a_level_is_driven(self):
        # A stand-in for the browser's wake lock, which a headless browser refuses.
        self.browser.call("Page.addScriptToEvaluateOnNewDocument", source="""
            window.wakeLog = [];
            Object.defineProperty(navigator, 'wakeLock', {value: {request: function(kind) {
              wakeLog.push('request ' + kind);
              var handlers = [];
              return Promise.resolve({released: false,
                addEventListener: function(e, f) { handlers.push(f); },
                release: function() { wakeLog.push('release'); this.released = true;
                                      handlers.forEach(function(f) { f(); });
                                      return Promise.resolve(); }});
            }}});""")
        b = self.browser
        b.open(self.server.url("index.html"))
        b.wait_for("the menu", at_menu)
        close_any_advert(b)
        self.assertFalse(app(b)["awake"], "not on the menu")
        b.run_commands("choose mode 1\nchoose level 0\nchoose truck 0\nload-scene 2\nwait 4")
        b.wait_for("the wake lock", lambda s: s["driving"] and app(b)["awake"])
        b.run_commands("click GameplayCanvas/HudPanel/PauseButton\nwait 0.5")
        b.wait_for("the pause to let the screen go", lambda s: not app(b)["awake"])
        self.assertEqual(b.evaluate("wakeLog"), ["request screen", "release"])
        close_any_advert(b)
        b.run_commands("click GameplayCanvas/PausePanel/ResumeButton")
        close_any_advert(b)
        b.wait_for("the wake lock again", lambda s: s["driving"] and app(b)["awake"])
        hide = ("Object.defineProperty(document, 'visibilityState', {value: '%s', "
                "configurable: true}); document.dispatchEvent(new Event('visibilitychange'))")
        b.evaluate(hide % "hidden")
        self.assertFalse(app(b)["awake"], "let go as the page hides")
        b.evaluate(hide % "visible")
        b.wait_for("the wake lock once shown", lambda s: app(b)["awake"])


# Replaces a file in this build's cache with what a damaged cache might hold: its first half.
DAMAGE_CACHED = """(async function(name, build, keep) {
  const cache = await caches.open('trundlo-' + build);
  const kept = await cache.match(name);
  const bytes = new Uint8Array(await kept.arrayBuffer());
  await cache.put(name, new Response(bytes.slice(0, Math.floor(bytes.length * keep)),
                                     {headers: kept.headers}));
  return bytes.length;
})(%s, %s, %s)"""
CACHED_SIZE = """caches.open('trundlo-' + %s).then(c => c.match(%s))
    .then(r => r ? r.arrayBuffer() : new ArrayBuffer(0)).then(b => b.byteLength)"""


class DamagedCache(AppCase):
    """A kept file that is no longer the build's: the page starts from the network, and the
    cache is filled again; with no network it says what happened."""

    def damage(self, name, keep):
        b = self.browser
        b.open(self.server.url("index.html"))
        b.wait_for("the menu", at_menu)
        build = taken_over(b)
        size = b.evaluate(DAMAGE_CACHED % (json.dumps(name), json.dumps(build), keep),
                          await_promise=True)
        return build, size

    def test_a_damaged_kept_file_is_fetched_again(self):
        for name, keep in (("trundlo.wasm", 0.5), ("index.html", 0)):
            with self.subTest(name):
                b = self.browser
                build, size = self.damage(name, keep)
                b.open(self.server.url("index.html"))
                b.wait_for("the menu from the network", at_menu)
                b.wait_for("the kept file fetched again", lambda _: b.evaluate(
                    CACHED_SIZE % (json.dumps(build), json.dumps(name)), await_promise=True)
                    == size)

    def test_with_no_network_a_damaged_launch_says_how_to_recover(self):
        b = self.browser
        self.damage("trundlo.wasm", 0.5)
        url = self.server.url("index.html")
        self.server.__exit__(None, None, None)  # nothing answers any more
        self.server = None
        offline(b, True)
        b.open(url)
        text = b.wait_until("the page to say what happened", lambda: "connect to the internet" in
                            (b.evaluate("document.body ? document.body.innerText : ''") or "")
                            .lower() and b.evaluate("document.body.innerText"))
        self.assertIn("removed", text)
        self.assertIsNone(b.status(), "the game did not start")


class Updated(unittest.TestCase):
    """Launches are browser runs on one profile, as a phone opens the app from its home screen."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="trundlo-pwa-")
        self.site = os.path.join(self.folder, "site")
        self.profile = os.path.join(self.folder, "profile")
        os.mkdir(self.site)
        with open(os.path.join(page_test.WEB_DIR, "sw.js")) as f:
            self.kept = list(json.loads(re.search(r"const FILES = (\{.*?\});", f.read(),
                                                  re.S).group(1)))
        for name in self.kept + ["sw.js"]:
            shutil.copy(os.path.join(page_test.WEB_DIR, name), self.site)
        self.server = browser.PageServer(self.site).__enter__()

    def tearDown(self):
        self.server.__exit__(None, None, None)
        shutil.rmtree(self.folder, ignore_errors=True)

    def launch(self):
        b = browser.Browser(page_test.CHROMIUM, profile=self.profile)
        b.open(self.server.url("index.html"))
        status = b.wait_for("the menu", at_menu)
        marker = b.evaluate("document.querySelector('meta[name=trundlo-test]') ? 'new' : 'old'")
        return b, status, marker

    def test_a_new_build_starts_on_the_second_launch_after_it_with_the_save_kept(self):
        b, _, marker = self.launch()
        first = taken_over(b)
        b.run_commands(TO_MAIN_PANEL)
        saved = b.wait_for("the profile in storage",
                           lambda s: s["storage"]["settled"] and s["storage"]["copies"] > 0)
        b.close()

        # A rebuild with one page file changed, stamped as the build does.
        index = os.path.join(self.site, "index.html")
        with open(index) as f:
            page = f.read()
        with open(index, "w") as f:
            f.write(page.replace("<title>", '<meta name="trundlo-test" content="2">\n<title>'))
        second = sw_stamp.stamp(WORKER_TEMPLATE, self.site, self.kept)
        self.assertNotEqual(second, first)

        b, _, marker = self.launch()
        self.assertEqual((marker, taken_over(b)), ("old", first), "the first launch after it")
        b.wait_for("the update to be fetched", lambda _: app(b)["updateReady"])
        self.assertIn("TRUNDLO: an update is ready; it starts on the next launch", b.console)
        b.close()

        b, status, marker = self.launch()
        try:
            self.assertEqual((marker, taken_over(b)), ("new", second), "the second launch")
            self.assertEqual(b.evaluate("caches.keys()", await_promise=True),
                             ["trundlo-" + second], "the old build's files are gone")
            self.assertEqual(status["record"], saved["record"])
            self.assertEqual(status["prefs"], saved["prefs"])
        finally:
            b.close()


if __name__ == "__main__":
    # page_test's runner: it finds the browser and the build, then runs this file's cases.
    sys.exit(page_test.main())
