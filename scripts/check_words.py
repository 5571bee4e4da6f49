#!/usr/bin/env python3
"""Fails when a word of another engine's or library's public interface comes back into our
code: every layer speaks the house's own words (README, "The engine's words"). So that this list
names none of them itself, each borrowed word is held as the first 16 hex digits of its SHA-256,
beside the word of ours that took its place."""
import hashlib
import os
import re
import sys

# sha256(borrowed word)[:16] -> ours.
BORROWED = {
    "d7d462f9bd1e5743": "MovingBody",
    "9f1383423c3b3286": "Subscribe",
    "ebb4e32631613e74": "Unsubscribe",
    "7db437d15f1286cc": "UnsubscribeAll",
    "b6a7f359f0e81952": "clicked",
    "4aacbe630682b01a": "changed",
    "b20217b31fc4f6f0": "editEnded",
    "081a2e38331c3a65": "gameSpeed",
    "b69b23d63d3f328b": "SetGameSpeed",
    "46343c7a62eb67a2": "LocalToWorld",
    "4f3e4457b8690281": "WorldToLocal",
    "839aaf970cb1e319": "Reparent",
    "978c6df3cbade79e": "kDegreesPerRadian",
    "ba884cc58b0da90b": "kRadiansPerDegree",
    "99399f163de0f049": "takesPointer",
    "28216e3a8edd7c59": "blocksPointer",
    "720eb7298d5411ed": "drawOrder",
    "3a31534d7cd049af": "PlayOnce",
    "51a3745a50c0f35e": "SetFocused",
    "72af629ccf5f5ce9": "anglesDegrees",
    "1bc93671c9dbc47f": "localAnglesDegrees",
    "b7746e3184befcdf": "AnglesDegrees",
    "3d402ddc3f86a1cb": "Facing",
    "702d289aa3e94a69": "StepTowards",
}
FOLDERS = ("app", "content", "game", "platform", "tests", "bench", "fuzz", "web")
# The three.js page is written in three.js's own words, and what npm installs is not ours.
SKIP = ("bench/three_trees", "node_modules")
IDENTIFIER = re.compile(r"\b[A-Za-z_]\w*\b")


def digest(word):
    return hashlib.sha256(word.encode()).hexdigest()[:16]


def main(root):
    problems = []
    known = {}  # identifier -> its digest, each hashed once
    for top in FOLDERS:
        for folder, dirs, names in os.walk(os.path.join(root, top)):
            dirs[:] = [d for d in dirs if not any(
                os.path.relpath(os.path.join(folder, d), root).startswith(s) or d == s
                for s in SKIP)]
            for name in names:
                if not name.endswith((".h", ".cpp", ".js", ".py")):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        for word in IDENTIFIER.findall(line):
                            if word not in known:
                                known[word] = digest(word)
                            ours = BORROWED.get(known[word])
                            if ours:
                                where = os.path.relpath(path, root)
                                problems.append(f"{where}:{number}: {word} (ours: {ours})")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
