#!/usr/bin/env python3
"""Cases for check_floors.py on small trees of its own: what it must accept and what it must flag."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_floors.py")
DOC = ("<!-- floors: top to bottom -->\n```text\nengine/top\nengine/mid/b\nengine/mid/a\nengine/low\n```\n"
       "<!-- game floors: top to bottom -->\n```text\ngame/scenes   builders\ngame/stunt\ngame/state\n```\n"
       "<!-- accepted: game -->\n```text\n"
       "game/state/Keep.cpp -> game/stunt/Up.h   # a reason\n```\n")

# (name, {file: [included headers]}, expected exit code, fragments the report must hold[, flags])
# A case with game/ files checks the game's table (--layer game).
CASES = [
    ("downward includes pass", {
        "engine/top/T.cpp": ["engine/mid/a/A.h", "engine/low/L.h"],
        "engine/mid/b/B.h": ["engine/mid/a/A.h"],
        "engine/mid/a/A.h": ["engine/low/L.h"],
        "engine/low/L.h": [],
    }, 0, ["0 wrong-way"]),
    ("a lower floor including a higher one fails", {
        "engine/low/L.cpp": ["engine/top/T.h"],
        "engine/top/T.h": [],
    }, 1, ["engine/low -> engine/top", "L.cpp -> engine/top/T.h", "1 wrong-way"]),
    ("a loop through a third folder fails on every edge of it", {
        "engine/mid/a/A.h": ["engine/mid/b/B.h"],
        "engine/mid/b/B.h": ["engine/top/T.h"],
        "engine/top/T.h": ["engine/mid/a/A.h"],
    }, 1, ["engine/mid/a -> engine/mid/b", "engine/mid/b -> engine/top",
           "engine/top -> engine/mid/a: engine/top and the other reach each other", "3 wrong-way"]),
    ("a subfolder belongs to its folder", {
        "engine/mid/a/gl/G.cpp": ["engine/mid/a/A.h", "engine/low/L.h"],
        "engine/mid/a/A.h": [],
    }, 0, ["0 wrong-way"]),
    ("a folder on no floor fails", {
        "engine/stray/S.h": ["engine/low/L.h"],
    }, 1, ["engine/stray/S.h: its folder is on no floor"]),
    # The game's table, with its list of accepted upward includes.
    ("game: downward includes pass, another layer's headers are not the check's", {
        "game/scenes/S.cpp": ["game/stunt/G.h", "game/state/K.h", "engine/top/T.h"],
        "game/stunt/G.h": ["vehiclekit/V.h"],
        "game/state/Keep.cpp": ["game/stunt/Up.h"],
        "game/stunt/Up.h": [],
    }, 0, ["1 of 3 folder arrows point up (1 accepted), 0 two-way folder pairs", "0 wrong-way"]),
    ("game: an upward include that is not accepted fails, and the pair it closes is two-way", {
        "game/state/K.h": ["game/scenes/S.h"],
        "game/state/Keep.cpp": ["game/stunt/Up.h"],
        "game/scenes/S.h": ["game/state/K.h"],
    }, 1, ["game/state -> game/scenes: game/state includes a higher floor", "K.h -> game/scenes/S.h",
           "two-way: game/scenes <-> game/state", "2 of 3 folder arrows point up (1 accepted), 1 two-way folder pairs"]),
    ("game: an accepted include that closes a loop still fails", {
        "game/state/Keep.cpp": ["game/stunt/Up.h"],
        "game/stunt/Up.h": ["game/state/K.h"],
    }, 1, ["game/stunt -> game/state: game/stunt and the other reach each other",
           "two-way: game/state <-> game/stunt"]),
    ("game: an accepted include no longer in the code fails", {
        "game/stunt/G.h": ["game/state/K.h"],
    }, 1, ["accepted but not in the code: game/state/Keep.cpp -> game/stunt/Up.h"]),
    ("game: --report prints the same and passes", {
        "game/state/K.h": ["game/scenes/S.h"],
    }, 0, ["game/state -> game/scenes: game/state includes a higher floor"], ["--report"]),
]


def run(files, flags=()):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "docs"))
        with open(os.path.join(root, "docs", "architecture.md"), "w") as f:
            f.write(DOC)
        for path, includes in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write("".join(f'#include "{i}"\n' for i in includes))
        layer = ["--layer", "game"] if any(p.startswith("game/") for p in files) else []
        p = subprocess.run([sys.executable, CHECK, root, *layer, *flags], capture_output=True, text=True)
        return p.returncode, p.stdout + p.stderr


def main():
    failed = 0
    for name, files, code, fragments, *flags in CASES:
        got, out = run(files, *flags)
        missing = [f for f in fragments if f not in out]
        if got != code or missing:
            failed += 1
            print(f"FAIL {name}: exit {got} (expected {code}), missing {missing}\n{out}")
        else:
            print(f"ok   {name}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
