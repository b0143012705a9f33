#!/usr/bin/env python3
"""Writes a .pot of the texts players read that live in data files rather than in the sources:
the title and the set piece's name ("signature") of every level and race file. The game looks
them up by their English wording, as it does its own texts.

usage: po/data-texts.py CONTENT_DIR OUT.pot"""
import json
import pathlib
import sys


def quote(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') + '"'


def texts(content):
    found = {}  # msgid -> [file references], in the order met
    def add(text, ref):
        if isinstance(text, str) and text.strip():
            found.setdefault(text, []).append(ref)
    levels = sorted((content / 'levels').glob('level_*.json'), key=lambda p: int(p.stem.split('_')[1]))
    for path in levels:
        doc = json.loads(path.read_text(encoding='utf-8'))
        ref = path.relative_to(content.parent).as_posix()
        add(doc.get('title'), ref)
        signature = doc.get('signature')
        if isinstance(signature, dict):
            add(signature.get('name'), ref)
    return found


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    content, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    lines = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', '']
    for text, refs in texts(content).items():
        lines += ['#: ' + ' '.join(refs), 'msgid ' + quote(text), 'msgstr ""', '']
    out.write_text('\n'.join(lines), encoding='utf-8')


if __name__ == '__main__':
    main()
