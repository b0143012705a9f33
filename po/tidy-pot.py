#!/usr/bin/env python3
"""Tidies a .pot made by xgettext and msgcat for the translators: drops the texts without a
letter ("-", "+", "100%": the same in every language) and the empty texts some widgets start
with, keeps the header first and clean, fills its charset.

usage: po/tidy-pot.py IN.pot OUT.pot"""
import re
import sys


def blocks(text):
    return [b for b in re.split(r'\n\s*\n', text.strip()) if b.strip()]


def msgid(block):
    m = re.search(r'^msgid ((?:".*"\n?)+)', block + '\n', re.M)
    if not m:
        return None
    return ''.join(re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(1)))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    header, entries = None, []
    for b in blocks(open(sys.argv[1], encoding='utf-8').read()):
        mid = msgid(b)
        if mid == '':
            if header is None and 'msgstr ""\n"' in b:
                header = '\n'.join(l for l in b.split('\n') if not l.startswith('#:'))
            continue
        if mid is not None and re.search(r'[^\W\d_]', mid):
            entries.append(b)
    header = header.replace('charset=CHARSET', 'charset=UTF-8')
    with open(sys.argv[2], 'w', encoding='utf-8') as out:
        out.write('\n\n'.join([header] + entries) + '\n')


if __name__ == '__main__':
    main()
