#!/usr/bin/env bash
# Makes po/quillhaven.pot anew: every text the game shows, from the sources (xgettext) and from
# the data files (po/data-texts.py). Run from the source root (or `cmake --build build --target
# pot`); then `msgmerge --update po/LANG.po po/quillhaven.pot` brings each language up to date.
#   po/update-pot.sh [OUT.pot]     (default po/quillhaven.pot)
set -euo pipefail
out=$(realpath -m "${1:-$(dirname "$0")/quillhaven.pot}")
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The texts are English message ids, passed to the translator directly (Tr, TrN) or to the
# widget builders that keep them and look them up when they draw: the number after each name is
# the argument that holds the text.
keywords=(
  -kTr -kTrN:1,2 -kTrFill:1 -kTrMark -klabel:2
  -kLabel:3 -kButton:3 -kTitle:3 -kBody:3 -kCardLabel:3 -kRowLabel:3 -kScoreLine:3
  -kMenuButton:4 -kMenuButton:5 -kStyledButton:4 -kBtn:4 -kBound:4 -kDialogButton:4 -kRowButton:5 -kToolButton:5
  -kSetTextId -kshowToastMessage -kShowToast
)
find engine vehiclekit game app -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > "$tmp/files"
xgettext --language=C++ --from-code=UTF-8 --sort-by-file --no-wrap \
  --package-name=quillhaven --msgid-bugs-address=none \
  -k "${keywords[@]}" --add-comments=TRANSLATORS: \
  --files-from="$tmp/files" -o "$tmp/sources.pot" 2> >(grep -v -e 'Empty msgid' -e 'gettext("")' -e 'meta information' >&2)
python3 po/data-texts.py content "$tmp/data.pot"
msgcat --no-wrap --use-first "$tmp/sources.pot" "$tmp/data.pot" -o "$tmp/all.pot"

python3 po/tidy-pot.py "$tmp/all.pot" "$out"
echo "$out: $(grep -c '^msgid ' "$out") texts"
