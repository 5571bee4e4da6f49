#!/usr/bin/env python3
"""The trees scene drawn by our page (index.html?bench=trees&k=K) and by three.js (index.html
here) in one headless chromium, in turn for each K, each frame timed to the end of the GPU's
work; prints the median and 90th-percentile frame of each and ours over three.js's.
  usage: bench/three_trees/run.py [--web-dir build-web] [--ks 0,8,31,48] [--msaa 1|0] [--tree T]
         [--look matched|default] [--rounds 3]
  needs: make web (which runs scripts/setup.sh --web: chromium, and npm ci here)"""

import argparse
import functools
import json
import http.server
import os
import shutil
import statistics
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import browser  # noqa: E402

THREE_BUILD = os.path.join(HERE, "node_modules", "three", "build")
# The anchor's export of our tree, beside the checkout or beside its worktrees' folder.
ANCHOR_TREE = next((p for p in (os.path.join(ROOT, *[".."] * up, "shared", "anchors", "godot-trees",
                                             "tree.json") for up in (1, 2)) if os.path.isfile(p)),
                   os.path.join(ROOT, "..", "shared", "anchors", "godot-trees", "tree.json"))
KS = (0, 8, 31, 48)


class _Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {".html": "text/html", ".js": "text/javascript", ".json": "application/json",
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json", ".png": "image/png"}

    def log_message(self, *args):
        pass


class Stage:
    """Both pages side by side in a temporary folder served on 127.0.0.1: ours under page/,
    three.js's under three/ (without three.js installed, only ours)."""

    def __init__(self, web_dir, tree):
        self.folder = tempfile.mkdtemp(prefix="trundlo-trees-")
        os.symlink(os.path.abspath(web_dir), os.path.join(self.folder, "page"))
        self.three = os.path.isfile(os.path.join(THREE_BUILD, "three.module.js")) and \
            os.path.isfile(tree)
        if self.three:
            three = os.path.join(self.folder, "three")
            os.mkdir(three)
            for name in ("index.html", "trees.js"):
                os.symlink(os.path.join(HERE, name), os.path.join(three, name))
            for name in ("three.module.js", "three.core.js"):
                os.symlink(os.path.join(THREE_BUILD, name), os.path.join(three, name))
            os.symlink(os.path.abspath(tree), os.path.join(three, "tree.json"))
        handler = functools.partial(_Quiet, directory=self.folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def url(self, path):
        return "http://127.0.0.1:%d/%s" % (self.httpd.server_address[1], path)

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        shutil.rmtree(self.folder, ignore_errors=True)


def timed(b, url, result, timeout=120):
    """The frame times the page at `url` writes into window.`result` (polled: it runs on the
    real clock)."""
    b.open(url)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        got = b.evaluate("location.href == %s && window.%s || null" % (json.dumps(url), result))
        if got:
            return got
        time.sleep(0.1)
    raise browser.BrowserError("%s never wrote window.%s; console:\n%s"
                               % (url, result, "\n".join(b.console[-20:])))


def summary(frames):
    f = sorted(frames)
    return statistics.median(f), f[int(len(f) * 0.9)]


def compare(chromium, web_dir, ks=KS, msaa=None, tree=ANCHOR_TREE, look="matched", rounds=3):
    """Prints a line for each K; returns {K: (ours median, three's median or None)}. `msaa`
    None: each page as it ships (ours chooses by the GPU, three.js's page multisamples). The
    pages take turns, `rounds` times over every K, so a change in the machine's load falls on
    both alike; each side's frames of all rounds are pooled."""
    stage = Stage(web_dir, tree)
    b = browser.Browser(chromium)
    frames = {}
    info = {}
    option = "" if msaa is None else "&msaa=%d" % (1 if msaa else 0)
    try:
        b.pixel_ratio(1, 1280, 720)
        if not stage.three:
            print("trees scene: no three.js (npm ci in bench/three_trees) or no tree at %s:"
                  " ours alone" % tree)
        for _ in range(rounds):
            for k in ks:
                got = timed(b, stage.url("page/index.html?bench=trees&k=%d%s" % (k, option)),
                            "trundloBench")
                frames.setdefault(("ours", k), []).extend(got["frames"])
                info[("ours", k)] = got
                if stage.three:
                    got = timed(b, stage.url("three/index.html?k=%d&look=%s%s" % (k, look, option)),
                                "threeBench")
                    frames.setdefault(("three", k), []).extend(got["frames"])
                    info[("three", k)] = got
    finally:
        b.close()
        stage.close()
    print("trees scene in the page, 1280x720, multisampling %s, three.js's look %s, frame to the"
          " end of the GPU's work, %d rounds in turn (median / 90th, ms):"
          % ({None: "as each ships", True: "on", False: "off"}[msaa], look, rounds))
    results = {}
    for k in ks:
        om, o90 = summary(frames[("ours", k)])
        line = "  K=%-3d ours %6.1f / %6.1f (%d draws, %d triangles)" % (
            k, om, o90, info[("ours", k)]["draws"], info[("ours", k)]["triangles"])
        tm = None
        if ("three", k) in frames:
            tm, t90 = summary(frames[("three", k)])
            line += "   three.js %6.1f / %6.1f (%d draws, %d triangles)   ours/three %.2f" % (
                tm, t90, info[("three", k)]["draws"], info[("three", k)]["triangles"], om / tm)
        print(line, flush=True)
        results[k] = (om, tm)
    print("  GPU: %s" % info[("ours", ks[-1])]["renderer"])
    return results


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web-dir", default=os.path.join(ROOT, "build-web"))
    parser.add_argument("--ks", default=",".join(str(k) for k in KS))
    parser.add_argument("--msaa", type=int, choices=(0, 1), default=None,
                        help="both pages with (1) or without (0); unset: each as it ships")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--tree", default=ANCHOR_TREE)
    parser.add_argument("--look", choices=("matched", "default"), default="matched",
                        help="three.js set close to our work per pixel, or its own defaults")
    args = parser.parse_args()
    chromium = browser.find_chromium()
    if not chromium:
        print("no chromium: make web installs it")
        return 1
    msaa = None if args.msaa is None else args.msaa == 1
    compare(chromium, args.web_dir, [int(k) for k in args.ks.split(",")], msaa, args.tree,
            args.look, args.rounds)
    return 0


if __name__ == "__main__":
    sys.exit(main())
