#!/usr/bin/env python3
"""Fails when a word of another engine's or library's public interface comes back into our
code: every layer speaks the house's own words (README, "The engine's words"), and this list
says which word each borrowed one became."""
import os
import re
import sys

# Each borrowed word, and ours in its place.
BORROWED = {
    "Rigidbody": "MovingBody",
    "AddListener": "Subscribe",
    "RemoveListener": "Unsubscribe",
    "RemoveAllListeners": "UnsubscribeAll",
    "onClick": "clicked",
    "onValueChanged": "changed",
    "onEndEdit": "editEnded",
    "timeScale": "gameSpeed",
    "SetTimeScale": "SetGameSpeed",
    "TransformPoint": "LocalToWorld",
    "InverseTransformPoint": "WorldToLocal",
    "SetParent": "Reparent",
    "Rad2Deg": "kDegreesPerRadian",
    "Deg2Rad": "kRadiansPerDegree",
    "raycastTarget": "takesPointer",
    "blocksRaycasts": "blocksPointer",
    "sortingOrder": "drawOrder",
    "PlayOneShot": "PlayOnce",
    "SetApplicationFocus": "SetFocused",
    "eulerAngles": "anglesDegrees",
    "localEulerAngles": "localAnglesDegrees",
    "EulerAngles": "AnglesDegrees",
    "LookRotation": "Facing",
    "MoveTowards": "StepTowards",
}
FOLDERS = ("app", "content", "game", "platform", "tests", "bench", "fuzz", "web")
# The three.js page is written in three.js's own words, and what npm installs is not ours.
SKIP = ("bench/three_trees", "node_modules")
WORD = re.compile(r"\b(" + "|".join(sorted(BORROWED, key=len, reverse=True)) + r")\b")


def main(root):
    problems = []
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
                        for word in WORD.findall(line):
                            where = os.path.relpath(path, root)
                            problems.append(f"{where}:{number}: {word} (ours: {BORROWED[word]})")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
