#!/usr/bin/env python3
"""The labels' font cut down to the scripts the game shows: Latin with its extensions, Greek,
Cyrillic, digits, punctuation and the signs the interface draws, and the replacement glyph a
character from any other script is drawn as. Kerning is kept; hinting, which stb_truetype does
not read, is not.
  usage: subset_font.py FONT OUT   (needs pyftsubset: fonttools)"""

import shutil
import subprocess
import sys

SHOWN = ",".join([
    "U+0020-007E",  # ASCII
    "U+00A0-024F",  # Latin-1, Latin Extended-A and -B
    "U+0300-036F",  # combining accents
    "U+0370-03FF",  # Greek
    "U+0400-052F",  # Cyrillic and its supplement
    "U+1E00-1EFF",  # Latin Extended Additional
    "U+2010-205E",  # dashes, quotes, bullets, ellipsis, primes
    "U+20A0-20C0",  # currency signs
    "U+2116,U+2122,U+2190-2199,U+2212,U+2215,U+221E,U+2248,U+2260-2265",  # № ™ arrows maths
    "U+FFFD",       # the replacement glyph
])


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    tool = shutil.which("pyftsubset")
    if not tool:
        print("subset_font: pyftsubset is missing (fonttools): run scripts/setup.sh --web")
        return 1
    return subprocess.call([tool, sys.argv[1], "--unicodes=" + SHOWN, "--layout-features=kern",
                            "--notdef-outline", "--no-hinting", "--output-file=" + sys.argv[2]])


if __name__ == "__main__":
    sys.exit(main())
