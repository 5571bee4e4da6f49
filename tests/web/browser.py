"""A headless chromium driven over its DevTools pipe, and a server for the page on 127.0.0.1.

Only the few protocol calls the page tests need: open a page, evaluate script in it, read its
console, set the device's pixel ratio, take a screenshot."""

import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
import png  # noqa: E402
from serve import PageServer  # noqa: E402,F401  (the page tests serve the build as make web-serve does)

CHROMIUM_FLAGS = [
    "--headless=new",
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
    "--disable-quic",
    "--remote-debugging-pipe",
]


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class BrowserError(Exception):
    pass


class Browser:
    """One chromium with a fresh profile (or `profile`, to keep its storage across runs)."""

    def __init__(self, chromium, profile=None):
        self.owned_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix="trundlo-chromium-")
        to_browser_r, to_browser_w = os.pipe()
        from_browser_r, from_browser_w = os.pipe()
        flags = CHROMIUM_FLAGS + ["--user-data-dir=" + self.profile]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # chromium refuses to run as root with its sandbox
        # The pipe protocol reads commands from fd 3 and answers on fd 4.
        def wire():
            # Out of the way first, so neither end lands on the other's number.
            reading, writing = os.dup(to_browser_r), os.dup(from_browser_w)
            os.dup2(reading, 3)
            os.dup2(writing, 4)
        self.process = subprocess.Popen([chromium] + flags + ["about:blank"],
                                        pass_fds=(3, 4),
                                        preexec_fn=wire, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.out = os.fdopen(to_browser_w, "wb", buffering=0)
        self.inp = os.fdopen(from_browser_r, "rb", buffering=0)
        self.buffer = b""
        self.next_id = 0
        self.console = []
        self.session = None
        self.session = self._attach()

    def _attach(self):
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        session = self.call("Target.attachToTarget", targetId=page["targetId"],
                            flatten=True)["sessionId"]
        self.session = session
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Log.enable")
        return session

    def _read_message(self):
        while b"\0" not in self.buffer:
            chunk = self.inp.read(65536)
            if not chunk:
                raise BrowserError("chromium closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, **params):
        self.next_id += 1
        request = {"id": self.next_id, "method": method, "params": params}
        if self.session:
            request["sessionId"] = self.session
        self.out.write(json.dumps(request).encode() + b"\0")
        while True:
            message = self._read_message()
            if message.get("method") == "Runtime.consoleAPICalled":
                args = message["params"]["args"]
                self.console.append(" ".join(str(a.get("value", a.get("description", "")))
                                             for a in args))
            if message.get("method") == "Log.entryAdded":
                # The browser's own reports (WebGL errors among them).
                self.console.append(message["params"]["entry"]["text"])
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise BrowserError("%s: %s" % (method, message["error"]))
                return message["result"]

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise BrowserError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def open(self, url):
        self.call("Page.navigate", url=url)

    def status(self):
        """The page's window.trundlo, or None before the game published it."""
        text = self.evaluate("JSON.stringify(window.trundlo === undefined ? null : window.trundlo)")
        return json.loads(text) if text else None

    def wait_until(self, what, check, timeout=90):
        """Polls `check()` until it gives something true, and returns that."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            got = check()
            if got:
                return got
            time.sleep(0.1)
        raise BrowserError("timed out waiting for %s; console:\n%s"
                           % (what, "\n".join(self.console[-30:])))

    def wait_for(self, what, condition, timeout=90):
        """Polls the page's status until `condition(status)` holds; the real browser runs on
        the real clock, so this waits on it (no timing is asserted)."""
        deadline = time.monotonic() + timeout
        status = None
        while time.monotonic() < deadline:
            status = self.status()
            if status is not None and condition(status):
                return status
            time.sleep(0.1)
        raise BrowserError("timed out waiting for %s; last status: %s; console:\n%s"
                           % (what, json.dumps(status)[:2000], "\n".join(self.console[-30:])))

    def run_commands(self, commands):
        """Runs scenario commands on the live game, as `trundlo --script` does; raises with
        their output when one fails."""
        answer = self.evaluate("Module.ccall('trundlo_run_commands', 'string', ['string'], %s)"
                               % json.dumps([commands]))
        if not answer.startswith("ok\n"):
            raise BrowserError("commands failed:\n%s\n%s" % (commands, answer))
        return answer[3:]

    def locate(self, path):
        """Where the object at `path` is on the page (see trundlo_locate)."""
        return json.loads(self.evaluate("Module.ccall('trundlo_locate', 'string', ['string'], %s)"
                                        % json.dumps([path])))

    def click(self, x, y):
        """A press and release of the main mouse button at page pixels (x, y), as a player's."""
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def tap(self, x, y):
        """A finger down and up at page pixels (x, y)."""
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def pixel_ratio(self, ratio, width=1280, height=720):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=ratio, mobile=False)

    def screenshot(self, path=None):
        """The page as a person sees it: written to `path` when given; returned as rows of
        (r, g, b) in device pixels."""
        data = base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])
        if path:
            with open(path, "wb") as f:
                f.write(data)
        return png.read_png(data)

    def new_tab(self, url):
        """A second page of this browser, on the same profile (one origin, one storage)."""
        return Tab(self, url)

    def close(self):
        try:
            self.call("Browser.close")
        except (BrowserError, OSError):
            pass
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.out.close()
        self.inp.close()
        if self.owned_profile:
            shutil.rmtree(self.profile, ignore_errors=True)


class Tab(Browser):
    """Another page of a Browser: the same calls, sent to that page over the browser's pipe."""

    def __init__(self, owner, url):
        self.owner = owner
        self.console = owner.console
        self.session = None
        # Opened behind the first, which plays on (a hidden page draws no frames).
        target = self.call("Target.createTarget", url="about:blank", background=True)["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target,
                                 flatten=True)["sessionId"]
        self.target = target
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.open(url)

    def call(self, method, **params):
        kept, self.owner.session = self.owner.session, self.session
        try:
            return self.owner.call(method, **params)
        finally:
            self.owner.session = kept

    def _browser_call(self, method, **params):
        """A call to the browser itself, not to this page."""
        kept, self.session = self.session, None
        try:
            return self.call(method, **params)
        finally:
            self.session = kept

    def bring_to_front(self):
        self._browser_call("Target.activateTarget", targetId=self.target)

    def close(self):
        self._browser_call("Target.closeTarget", targetId=self.target)
