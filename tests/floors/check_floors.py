#!/usr/bin/env python3
"""Checks the engine's floors against its include graph.

The floors and their folders are read from the table in docs/architecture.md: a folder may
include its own files and those of folders listed below it, nothing else. The check reports
every folder-to-folder dependency that points up or sideways, and every pair of folders that
reach each other (directly or through others), then exits 1 if there is any.

  check_floors.py SOURCE_DIR [--doc docs/architecture.md]
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"(engine/[^"]+)"', re.M)
TABLE_START = "<!-- floors: top to bottom -->"


def read_order(doc_path):
    """Returns the folders of the doc's floor table from the bottom up."""
    with open(doc_path, encoding="utf-8") as f:
        text = f.read()
    if TABLE_START not in text:
        sys.exit(f"{doc_path}: no floor table (a line '{TABLE_START}' before it)")
    block = text.split(TABLE_START, 1)[1].split("```", 2)[1]
    order = []
    for line in block.splitlines()[1:]:  # the first line holds the block's kind
        line = line.strip()
        if not line:
            continue
        folder = line.split()[0]
        if not folder.startswith("engine/"):
            sys.exit(f"{doc_path}: floor table line '{line}' does not start with an engine/ folder")
        order.append(folder.rstrip("/"))
    # The table is written top floor first, as it is drawn; the ranks count from the bottom.
    return list(reversed(order))


def folder_of(path, folders):
    """The longest listed folder that holds `path` (engine/systems/render/gl/X.h -> its render)."""
    best = None
    for f in folders:
        if path == f or path.startswith(f + "/"):
            if best is None or len(f) > len(best):
                best = f
    return best


def include_graph(root, folders):
    """{(from_folder, to_folder): [file -> included header, ...]} over every engine source."""
    edges = {}
    unknown = []
    for dirpath, _, files in os.walk(os.path.join(root, "engine")):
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


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("root")
    ap.add_argument("--doc", default="docs/architecture.md")
    args = ap.parse_args()
    order = read_order(os.path.join(args.root, args.doc))
    rank = {f: i for i, f in enumerate(order)}
    edges, unknown = include_graph(args.root, order)
    closure = reach(edges)

    wrong = {}
    for (a, b), why in edges.items():
        if rank[b] > rank[a]:
            wrong[(a, b)] = ("includes a higher floor", why)
        elif a in closure.get(b, ()):
            wrong[(a, b)] = ("and the other reach each other", why)
    for line in unknown:
        print(line)
    for (a, b), (what, why) in sorted(wrong.items()):
        print(f"{a} -> {b}: {a} {what}")
        for w in why[:3]:
            print(f"    {w}")
        if len(why) > 3:
            print(f"    ... and {len(why) - 3} more")
    print(f"{len(wrong)} wrong-way folder dependencies")
    return 1 if wrong or unknown else 0


if __name__ == "__main__":
    sys.exit(main())
