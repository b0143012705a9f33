#!/usr/bin/env python3
"""Checks a layer's floors against its include graph.

The floors and their folders are read from a table in docs/architecture.md: the engine's under
the line '<!-- floors: top to bottom -->', the game's under '<!-- game floors: top to bottom -->'.
A folder may include its own files and those of folders listed below it. The check prints every
folder-to-folder dependency that points up or lies on a loop (two folders that reach each other,
directly or through others), every two-way pair (two folders that include each other), and the
figures: how many of the folder arrows point up, how many two-way pairs there are.

A table may be followed by a list of accepted upward includes ('<!-- accepted: ... -->' and a
text block, one 'file -> header' a line, each with a comment saying why). An accepted include
still counts in the figures but does not fail the check; one that is no longer in the code does,
so the list stays true.

  check_floors.py SOURCE_DIR [--doc docs/architecture.md] [--layer engine|game] [--report]

--report prints the same and exits 0 whatever it found.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
TABLES = {"engine": "<!-- floors: top to bottom -->", "game": "<!-- game floors: top to bottom -->"}
ACCEPTED = {"game": "<!-- accepted: game -->"}


def block_after(text, marker, doc_path):
    """The lines of the first fenced block after `marker`, without the fences."""
    if marker not in text:
        sys.exit(f"{doc_path}: no '{marker}' line before a block")
    return text.split(marker, 1)[1].split("```", 2)[1].splitlines()[1:]  # the first holds the kind


def read_order(text, layer, doc_path):
    """Returns the folders of the layer's floor table from the bottom up."""
    order = []
    for line in block_after(text, TABLES[layer], doc_path):
        line = line.strip()
        if not line:
            continue
        folder = line.split()[0]
        if not folder.startswith(layer + "/"):
            sys.exit(f"{doc_path}: floor table line '{line}' does not start with a {layer}/ folder")
        order.append(folder.rstrip("/"))
    # The table is written top floor first, as it is drawn; the ranks count from the bottom.
    return list(reversed(order))


def read_accepted(text, layer, doc_path):
    """{'file -> header', ...} of the accepted upward includes (none if the layer has no list)."""
    marker = ACCEPTED.get(layer)
    if marker is None or marker not in text:
        return set()
    accepted = set()
    for line in block_after(text, marker, doc_path):
        line = line.split("#", 1)[0].strip()
        if line:
            src, _, inc = line.partition("->")
            accepted.add(f"{src.strip()} -> {inc.strip()}")
    return accepted


def check_build_order(root, order):
    """The game's libraries are built floor by floor in game/CMakeLists.txt's QH_GAME_FLOORS: the
    build and the table must list the same folders in the same order."""
    path = os.path.join(root, "game", "CMakeLists.txt")
    if not os.path.exists(path):
        return
    with open(path, encoding="utf-8") as f:
        m = re.search(r"set\(QH_GAME_FLOORS([^)]*)\)", f.read())
    if not m:
        return
    built = ["game/" + w for w in m.group(1).split()]
    if built != order:
        sys.exit(f"{path}: QH_GAME_FLOORS (bottom up) is {' '.join(built)}, but the floor table "
                 f"reads {' '.join(order)}")


def folder_of(path, folders):
    """The longest listed folder that holds `path` (engine/systems/render/gl/X.h -> its render)."""
    best = None
    for f in folders:
        if path == f or path.startswith(f + "/"):
            if best is None or len(f) > len(best):
                best = f
    return best


def include_graph(root, layer, folders):
    """{(from_folder, to_folder): [file -> included header, ...]} over every source of the layer."""
    edges = {}
    unknown = []
    for dirpath, dirs, files in os.walk(os.path.join(root, layer)):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
            src = folder_of(rel, folders)
            if src is None:
                unknown.append(f"{rel}: its folder is on no floor")
                continue
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for inc in INCLUDE.findall(text):
                if not inc.startswith(layer + "/"):
                    continue  # another layer's header: the build's include roots keep those down
                dst = folder_of(inc, folders)
                if dst is None:
                    unknown.append(f"{rel}: includes {inc}, whose folder is on no floor")
                    continue
                if dst != src:
                    edges.setdefault((src, dst), []).append(f"{rel} -> {inc}")
    return edges, unknown


def reach(edges):
    out = {}
    for a, b in edges:
        out.setdefault(a, set()).add(b)
    closure = {}
    for start in out:
        seen, stack = set(), [start]
        while stack:
            for n in out.get(stack.pop(), ()):
                if n not in seen:
                    seen.add(n)
                    stack.append(n)
        closure[start] = seen
    return closure


def print_includes(why):
    for w in why[:3]:
        print(f"    {w}")
    if len(why) > 3:
        print(f"    ... and {len(why) - 3} more")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("root")
    ap.add_argument("--doc", default="docs/architecture.md")
    ap.add_argument("--layer", default="engine", choices=sorted(TABLES))
    ap.add_argument("--report", action="store_true", help="print the findings, exit 0")
    args = ap.parse_args()
    doc_path = os.path.join(args.root, args.doc)
    with open(doc_path, encoding="utf-8") as f:
        text = f.read()
    order = read_order(text, args.layer, doc_path)
    if args.layer == "game":
        check_build_order(args.root, order)
    accepted = read_accepted(text, args.layer, doc_path)
    rank = {f: i for i, f in enumerate(order)}
    edges, unknown = include_graph(args.root, args.layer, order)
    closure = reach(edges)

    up = {e: why for e, why in edges.items() if rank[e[1]] > rank[e[0]]}
    # An upward arrow passes when every include it is made of is on the accepted list.
    failing_up = {e: [w for w in why if w not in accepted] for e, why in up.items()}
    failing_up = {e: why for e, why in failing_up.items() if why}
    seen = {w for why in edges.values() for w in why}
    stale = sorted(accepted - seen)
    two_way = sorted({tuple(sorted(e)) for e in edges if (e[1], e[0]) in edges})
    # Every arrow between two folders that reach each other is on a loop: all of them are wrong.
    in_loop = {e: why for e, why in edges.items() if e[0] in closure.get(e[1], ())}

    for line in unknown:
        print(line)
    for (a, b), why in sorted(up.items()):
        note = "" if (a, b) in failing_up else " (accepted)"
        print(f"{a} -> {b}: {a} includes a higher floor{note}")
        print_includes(failing_up.get((a, b), why))
    for (a, b), why in sorted(in_loop.items()):
        if (a, b) not in up:
            print(f"{a} -> {b}: {a} and the other reach each other")
            print_includes(why)
    for a, b in two_way:
        print(f"two-way: {a} <-> {b}")
    for line in stale:
        print(f"accepted but not in the code: {line}")
    wrong = set(failing_up) | set(in_loop)
    print(f"{len(up)} of {len(edges)} folder arrows point up ({len(up) - len(failing_up)} accepted), "
          f"{len(two_way)} two-way folder pairs")
    print(f"{len(wrong)} wrong-way folder dependencies")
    if args.report:
        return 0
    return 1 if wrong or unknown or stale else 0


if __name__ == "__main__":
    sys.exit(main())
