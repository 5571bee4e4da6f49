#!/usr/bin/env python3
"""The content the page packs, as a copy of content/data and content/levels with the JSON
files' layout taken out: every space, tab and line break outside a string goes, nothing else
(numbers, keys and their order stay as written). The files read the same and download in half
the bytes.
  usage: pack_content.py CONTENT_DIR OUT_DIR"""

import os
import shutil
import sys

FOLDERS = ("data", "levels")


def without_layout(text):
    out = []
    in_string = escaped = False
    for c in text:
        if in_string:
            out.append(c)
            if escaped:
                escaped = False
            elif c == "\\":
                escaped = True
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif c not in " \t\r\n":
            out.append(c)
    return "".join(out)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    source, out = sys.argv[1], sys.argv[2]
    for folder in FOLDERS:
        target = os.path.join(out, folder)
        shutil.rmtree(target, ignore_errors=True)
        for root, _, files in os.walk(os.path.join(source, folder)):
            into = os.path.join(target, os.path.relpath(root, os.path.join(source, folder)))
            os.makedirs(into, exist_ok=True)
            for name in files:
                path = os.path.join(root, name)
                if name.endswith(".json"):
                    with open(path, encoding="utf-8") as f:
                        text = without_layout(f.read())
                    with open(os.path.join(into, name), "w", encoding="utf-8") as f:
                        f.write(text)
                else:
                    shutil.copyfile(path, os.path.join(into, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
