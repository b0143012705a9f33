#!/usr/bin/env python3
# Authoring tool of the stunt levels: lays out every course of the two careers from its recipe
# (tools/levelkit/career_one.py, career_two.py) and writes content/levels/level_N.json.
# Run: python3 tools/make_levels.py [OUT_DIR] [INDEX...]   (default: content/levels, every level)
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import career_one  # noqa: E402

try:
    from levelkit import career_two  # noqa: E402
except ImportError:
    career_two = None


def main(argv):
    out = argv[1] if len(argv) > 1 else "content/levels"
    wanted = [int(a) for a in argv[2:]]
    recipes = dict((i, career_one.build) for i in career_one.CAREER)
    if career_two:
        recipes.update((i, career_two.build) for i in career_two.CAREER)
    for index in sorted(recipes):
        if wanted and index not in wanted:
            continue
        course = recipes[index](index)
        course.save(out)
        print(course.summary())


if __name__ == "__main__":
    main(sys.argv)
