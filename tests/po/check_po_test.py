#!/usr/bin/env python3
"""Cases for check_po.py on small po folders of its own: what it must accept and what it must flag."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_po.py")

HEADER = ('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
          '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n\n')

# The template of every case: a label, a sentence with arguments, a plural and a spaced line.
POT = HEADER + '''msgid "PLAY"
msgstr ""

#, c-format
msgid "Buy %s for %s coins?"
msgstr ""

#, c-format
msgid "You got %d star"
msgid_plural "You got %d stars"
msgstr[0] ""
msgstr[1] ""

msgid "   PAUSED"
msgstr ""

msgid "Ramps, loops\\nand a long way down"
msgstr ""
'''

GOOD = {
    "PLAY": "SPIELEN",
    "Buy %s for %s coins?": "%s für %s Münzen kaufen?",
    "plural": ("Du hast %d Stern", "Du hast %d Sterne"),
    "   PAUSED": "   PAUSE",
    "Ramps, loops\\nand a long way down": "Rampen, Loopings\\nund ein tiefer Fall",
}


def po(changes=None, extra="", flags=None):
    t = dict(GOOD, **(changes or {}))
    flags = flags or {}
    out = [HEADER]
    for msgid in ["PLAY", "Buy %s for %s coins?", "   PAUSED", "Ramps, loops\\nand a long way down"]:
        if msgid in t and t[msgid] is not None:
            f = flags.get(msgid, "c-format" if "%" in msgid else "")
            out.append((f"#, {f}\n" if f else "") + f'msgid "{msgid}"\nmsgstr "{t[msgid]}"\n\n')
    one, many = t["plural"]
    out.append(f'#, {flags.get("plural", "c-format")}\nmsgid "You got %d star"\nmsgid_plural "You got %d stars"\n'
               f'msgstr[0] "{one}"\nmsgstr[1] "{many}"\n\n')
    return "".join(out) + extra


# (name, {file: text}, expected exit code, fragments the report must hold)
CASES = [
    ("a complete translation passes", {"de.po": po()}, 0, ["1 translations, 0 faults"]),
    ("an untranslated entry fails", {"de.po": po({"PLAY": ""})}, 1, ["msgid 'PLAY': untranslated"]),
    ("an empty plural form fails", {"de.po": po({"plural": ("Du hast %d Stern", "")})}, 1,
     ["msgid 'You got %d star': untranslated"]),
    ("a fuzzy entry fails", {"de.po": po(flags={"PLAY": "fuzzy"})}, 1, ["msgid 'PLAY': marked fuzzy"]),
    ("an entry the template has and the translation lacks fails", {"de.po": po({"PLAY": None})}, 1,
     ["msgid 'PLAY': missing"]),
    ("an entry the template no longer has fails while active", {"de.po": po(extra='msgid "GONE"\nmsgstr "WEG"\n')}, 1,
     ["msgid 'GONE' is not in the template"]),
    ("an obsolete entry passes", {"de.po": po(extra='#~ msgid "GONE"\n#~ msgstr "WEG"\n')}, 0, ["0 faults"]),
    ("a dropped placeholder fails", {"de.po": po({"Buy %s for %s coins?": "%s kaufen?"}, flags={"Buy %s for %s coins?": "no-c-format"})}, 1,
     ["placeholders [%s] where the English has [%s %s]"]),
    ("a changed conversion fails", {"de.po": po({"plural": ("Du hast %s Stern", "Du hast %d Sterne")}, flags={"plural": "no-c-format"})}, 1,
     ["[form 0]: placeholders [%s] where the English has [%d]"]),
    ("numbered arguments may change places", {"de.po": po({"Buy %s for %s coins?": "Für %2$s Münzen %1$s kaufen?"})}, 0,
     ["0 faults"]),
    ("gettext's own format check runs too", {"de.po": po({"Buy %s for %s coins?": "%d kaufen?"})}, 1,
     ["msgfmt -c:"]),
    ("a lost newline fails", {"de.po": po({"Ramps, loops\\nand a long way down": "Rampen, Loopings und ein tiefer Fall"})}, 1,
     ["newlines or tabs differ"]),
    ("lost leading spaces fail", {"de.po": po({"   PAUSED": "PAUSE"})}, 1, ["leading or trailing spaces differ"]),
    ("an uppercase label must stay uppercase", {"de.po": po({"PLAY": "Spielen"})}, 1,
     ["the English is an uppercase label"]),
    ("a character the font lacks fails", {"de.po": po({"PLAY": "SPIELEN \u2013 JETZT"})}, 1, ["U+2013"]),
    ("Latin Extended-A and no-break spaces pass", {"fr.po": po({"PLAY": "JOUER\u00a0!", "   PAUSED": "   PAUSE 1\u202f000 \u0152"})}, 0,
     ["0 faults"]),
    ("a broken file fails", {"de.po": po() + 'msgid "X"\nmsgstr "unclosed\n'}, 1, ["de.po"]),
    ("a language LINGUAS names must have its file", {"de.po": po(), "LINGUAS": "de fr\n"}, 1,
     ["LINGUAS names fr, but there is no fr.po"]),
    ("every translation is checked", {"de.po": po(), "es.po": po({"PLAY": ""})}, 1,
     ["es.po: msgid 'PLAY': untranslated", "2 translations, 1 faults"]),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        with open(os.path.join(root, "quillhaven.pot"), "w", encoding="utf-8") as f:
            f.write(POT)
        for path, text in files.items():
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        p = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return p.returncode, p.stdout + p.stderr


def main():
    failed = 0
    for name, files, code, fragments in CASES:
        got, out = run(files)
        missing = [f for f in fragments if f not in out]
        if got != code or missing:
            failed += 1
            print(f"FAIL {name}: exit {got} (expected {code}), missing {missing}\n{out}")
        else:
            print(f"ok   {name}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
