#!/usr/bin/env python3
"""The browser build's figures: file sizes, the time to the first frame and to the first main
menu frame in headless chromium (each load on a fresh profile), the menu's and a level's frames
timed to the end of the GPU's work, the trees scene beside three.js's (bench/three_trees), the
frame time while driving in a level on real and on kinematic physics, and the autoplay's result
and length in the browser. make bench-web."""

import argparse
import json
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "three_trees"))
import run as three_trees  # noqa: E402

MENU = 1


def sizes(web_dir):
    """What a first visit downloads: each file as it is and as served compressed."""
    total = {"": 0, ".gz": 0, ".br": 0}
    for name in ("trundlo.wasm", "trundlo.js", "trundlo.data"):
        got = {}
        for suffix in total:
            path = os.path.join(web_dir, name + suffix)
            got[suffix] = os.path.getsize(path) if os.path.exists(path) else 0
            total[suffix] += got[suffix]
        print("%-13s %9d bytes (%.2f MB), gzip %.2f MB, brotli %.2f MB"
              % (name, got[""], got[""] / 1e6, got[".gz"] / 1e6, got[".br"] / 1e6))
    print("download: %.2f MB raw (target <= 1.5: %s), %.2f MB gzip (target <= 0.6: %s), %.2f MB"
          " brotli" % (total[""] / 1e6, "met" if total[""] <= 1.5e6 else "MISSED",
                       total[".gz"] / 1e6, "met" if total[".gz"] <= 0.6e6 else "MISSED",
                       total[".br"] / 1e6))


def load_times(chromium, server, loads):
    first, menu = [], []
    for _ in range(loads):
        b = browser.Browser(chromium)
        try:
            b.pixel_ratio(1, 1280, 720)
            b.open(server.url("index.html"))
            s = b.wait_for("the main menu", lambda s: s["sceneIndex"] == MENU and s["frames"] > 0)
            first.append(s["firstFrameMs"])
            menu.append(s["firstMenuFrameMs"])
        finally:
            b.close()
    print("first frame (splash), ms since load: median %.0f, max %.0f over %d loads; target ≤ 3000: %s"
          % (statistics.median(first), max(first), loads,
             "met" if max(first) <= 3000 else "MISSED"))
    print("first main-menu frame, ms since load: median %.0f, max %.0f (after the splash's"
          " 6.4 s loading bar)" % (statistics.median(menu), max(menu)))


# In level 0 with the engine started; a controller holding the gas keeps the truck driving.
TO_DRIVING = ("ad close\nchoose mode 1\nchoose level 0\nchoose truck 0\nload-scene 2\nwait 4\n"
              "walkto PlayerChange 5\nwait 1\nclick GameplayCanvas/DriveCanvas/StartButton\nwait 1")
GAS_PAD = """navigator.getGamepads = function() {
  return [{id: 'Bench pad', index: 0, connected: true, mapping: 'standard', timestamp: 1,
           axes: [0, 0, 0, 0],
           buttons: Array.from({length: 17}, function(_, i) {
             return {pressed: i == 7, touched: i == 7, value: i == 7 ? 1 : 0}; })}];
};"""
# The gaps between the page's animation frames, in ms, over `frames` frames, or fewer once
# `within` ms of the page's time have run.
FRAME_GAPS = """new Promise(function(done) {
  var stamps = [];
  function frame(t) {
    stamps.push(t);
    if (stamps.length <= %d && t - stamps[0] < %d) requestAnimationFrame(frame);
    else done(stamps.slice(1).map(function(s, i) { return s - stamps[i]; }));
  }
  requestAnimationFrame(frame);
})"""
# Level 0's road runs straight ahead of the start for some 570 m, to the hills at the world's
# edge. A truck at its top speed (72 km/h) would reach them in about 30 s on the gas and stand
# against them on real physics (the kinematic model drives through them): a timed drive keeps
# to 15 s, whatever the frame rate.
DRIVE_MS = 15000


def frame_gaps(b, frames, within=10 ** 9):
    return b.evaluate(FRAME_GAPS % (frames, within), await_promise=True)


def truck(b):
    """The truck's place on the ground (x, z, metres) and its speed (km/h)."""
    words = b.run_commands("truck").split()
    at = words.index("position")
    return (float(words[at + 1]), float(words[at + 3])), float(words[words.index("speed") + 1])


def gpu_timed(b, frames):
    """The next `frames` frames, each timed from its step to the end of the GPU's work."""
    b.evaluate("Module.ccall('trundlo_frame_times', 'string', ['number'], [1])")
    frame_gaps(b, frames)
    return sorted(json.loads(b.evaluate(
        "Module.ccall('trundlo_frame_times', 'string', ['number'], [0])")))


def gpu_timed_frames(chromium, server, frames):
    b = browser.Browser(chromium)
    try:
        b.pixel_ratio(1, 1280, 720)
        b.open(server.url("index.html"))
        b.wait_for("the main menu", lambda s: s["sceneIndex"] == MENU and s["frames"] > 0)
        b.run_commands("ad close")  # the app-open advert
        frame_gaps(b, 60)  # past the menu's first animations
        menu = gpu_timed(b, frames)
        b.run_commands(TO_DRIVING.replace("ad close\n", "", 1))
        b.evaluate(GAS_PAD)
        frame_gaps(b, 30)
        level = gpu_timed(b, frames)
    finally:
        b.close()
    for what, f in (("the main menu", menu), ("driving level 0", level)):
        print("frame of %s at 1280x720, step to the end of the GPU's work: median %.1f ms,"
              " 90th %.1f ms over %d frames" % (what, statistics.median(f), f[int(len(f) * 0.9)],
                                                len(f)))


def level_frames(chromium, server, physics, frames):
    b = browser.Browser(chromium)
    try:
        b.pixel_ratio(1, 1280, 720)
        b.open(server.url("index.html?physics=" + physics))
        b.wait_for("the main menu", lambda s: s["sceneIndex"] == MENU and s["frames"] > 0)
        b.run_commands(TO_DRIVING)
        b.evaluate(GAS_PAD)
        frame_gaps(b, 30)  # the truck gets going
        start, _ = truck(b)
        gaps = sorted(frame_gaps(b, frames, DRIVE_MS))
        end, kmh = truck(b)
        return gaps, kmh, start, end
    finally:
        b.close()


def level_frame_times(chromium, server, frames):
    medians = {}
    for physics in ("real", "kinematic"):
        gaps, kmh, start, end = level_frames(chromium, server, physics, frames)
        medians[physics] = statistics.median(gaps)
        print("frame time driving level 0 at 1280x720, %s physics: median %.1f ms, 95th %.1f ms"
              " over %d frames (the truck from x %.1f z %.0f to x %.1f z %.0f, at %.0f km/h at"
              " the end)" % (physics, medians[physics], gaps[int(len(gaps) * 0.95)], len(gaps),
                             start[0], start[1], end[0], end[1], kmh))
    print("real / kinematic median frame time: %.2f" % (medians["real"] / medians["kinematic"]))


def autoplay(chromium, server):
    b = browser.Browser(chromium)
    try:
        start = time.monotonic()
        b.open(server.url("index.html?autoplay"))
        s = b.wait_for("the autoplay", lambda s: s["autoplay"] in ("passed", "failed"), timeout=300)
        took = time.monotonic() - start
        summary = [l for l in s["autoplayOutput"].splitlines() if l.startswith(("coins", "autoplay:"))]
        print("autoplay in the browser: %s in %.1f s of wall time" % (s["autoplay"], took))
        for line in summary:
            print("  " + line)
    finally:
        b.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web-dir", default="build-web")
    parser.add_argument("--loads", type=int, default=3)
    parser.add_argument("--frames", type=int, default=300)
    args = parser.parse_args()
    chromium = browser.find_chromium()
    if not chromium:
        print("no chromium: make web installs it")
        return 1
    sizes(args.web_dir)
    with browser.PageServer(args.web_dir) as server:
        load_times(chromium, server, args.loads)
        gpu_timed_frames(chromium, server, min(args.frames, 120))
        level_frame_times(chromium, server, args.frames)
        autoplay(chromium, server)
    three_trees.compare(chromium, args.web_dir)
    return 0


if __name__ == "__main__":
    sys.exit(main())
