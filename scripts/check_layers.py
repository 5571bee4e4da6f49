#!/usr/bin/env python3
"""Fails when an #include goes against the house's arrows: a layer including one above it
(app -> content -> game -> platform -> platform/engine), the desktop and the page including
each other, or a circle between two of app/'s folders."""
import os
import re
import sys

RANK = {"app": 3, "content": 2, "game": 1, "platform": 0}
FORBIDDEN = [("app/web", "app/desktop"), ("app/desktop", "app/web"),
             ("app/frontend", "app/desktop"), ("app/frontend", "app/web")]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main(root):
    edges, problems = {}, []
    for top in RANK:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                src = os.path.relpath(folder, root)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for inc in INCLUDE.findall(text):
                    dst = os.path.dirname(inc)
                    if dst.split("/")[0] not in RANK:
                        continue
                    where = os.path.relpath(path, root)
                    if RANK[dst.split("/")[0]] > RANK[top]:
                        problems.append(f"{where}: {top}/ includes {inc}, a layer above it")
                    if src.startswith("platform/engine") and dst.startswith("platform/") \
                            and not dst.startswith("platform/engine"):
                        problems.append(f"{where}: the engine includes {inc}")
                    for a, b in FORBIDDEN:
                        if (src + "/").startswith(a + "/") and (dst + "/").startswith(b + "/"):
                            problems.append(f"{where}: {a}/ includes {inc}")
                    if dst != src:
                        edges.setdefault(src, set()).add(dst)
    # A circle between app/'s folders: a folder reaching itself through others. (The game's
    # and content's folders are one layer each and know each other by design.)
    for start in sorted(e for e in edges if e == "app" or e.startswith("app/")):
        seen, stack = set(), [(start, [start])]
        while stack:
            node, trail = stack.pop()
            for nxt in sorted(edges.get(node, ())):
                if nxt == start:
                    problems.append("folders include each other: " + " -> ".join(trail + [nxt]))
                    stack = []
                    break
                if nxt not in seen:
                    seen.add(nxt)
                    stack.append((nxt, trail + [nxt]))
    for p in sorted(set(problems)):
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
