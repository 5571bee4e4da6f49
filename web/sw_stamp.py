#!/usr/bin/env python3
"""Writes the service worker of a browser build: sw.js with the build's files and their
SHA-256 hashes filled in, its cache named by a hash over all of them and the worker's own text.

    sw_stamp.py TEMPLATE WEB_DIR FILE...    (FILE: names inside WEB_DIR)"""

import hashlib
import json
import os
import sys


def file_hash(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def stamp(template_path, web_dir, names):
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    files = {name: file_hash(os.path.join(web_dir, name)) for name in sorted(names)}
    build = hashlib.sha256((template + json.dumps(files, sort_keys=True)).encode()).hexdigest()[:16]
    text = template.replace("@BUILD@", build).replace("@FILES@", json.dumps(files, indent=2))
    target = os.path.join(web_dir, "sw.js")
    # Written aside and moved in, so a server never hands out half a worker.
    with open(target + ".part", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(target + ".part", target)
    return build


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    try:
        build = stamp(sys.argv[1], sys.argv[2], sys.argv[3:])
    except OSError as e:
        print("sw_stamp: %s" % e)
        return 1
    print("sw_stamp: build %s, %d files" % (build, len(sys.argv) - 3))
    return 0


if __name__ == "__main__":
    sys.exit(main())
