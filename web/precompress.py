#!/usr/bin/env python3
"""Beside each named file of the build, its gzip (.gz) and, where the brotli tool is, its brotli
(.br) copy, for web/serve.py to send a browser that takes them. Written after the service
worker is stamped: the worker hashes the bytes it is handed, which the browser has decoded.
  usage: precompress.py FOLDER NAME..."""

import gzip
import os
import shutil
import subprocess
import sys


def main():
    folder, names = sys.argv[1], sys.argv[2:]
    brotli = shutil.which("brotli")
    for name in names:
        path = os.path.join(folder, name)
        with open(path, "rb") as f:
            data = f.read()
        with open(path + ".gz.tmp", "wb") as f:
            f.write(gzip.compress(data, compresslevel=9, mtime=0))
        os.replace(path + ".gz.tmp", path + ".gz")
        if brotli:
            subprocess.check_call([brotli, "-q", "11", "-f", "-o", path + ".br.tmp", path])
            os.utime(path + ".br.tmp")  # brotli gives it the file's time, to the second
            os.replace(path + ".br.tmp", path + ".br")
        elif os.path.exists(path + ".br"):
            os.remove(path + ".br")  # an older build's: never served beside this one
    return 0


if __name__ == "__main__":
    sys.exit(main())
