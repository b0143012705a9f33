#!/usr/bin/env python3
"""Checks every translation in a po/ folder against its template (quillhaven.pot).

A translation passes when gettext's own check (`msgfmt -c`) accepts it and, for every entry of
the template, it holds a translation that:
  - exists, is not empty (every plural form) and is not marked fuzzy;
  - keeps the format placeholders of the English (%s, %d, %.1f, %1$s, %%, {0}, {name}) and its
    newlines, tabs and leading or trailing spaces;
  - stays uppercase where the English is an uppercase label;
  - uses only characters the interface font carries (Latin-1 and Latin Extended-A, and the
    narrow no-break space French puts between groups of digits).
Entries the template no longer has must not stay active (msgmerge marks them obsolete).

Usage: check_po.py PO_FOLDER   (exit 0 when every .po passes, 1 with one line per fault)
"""
import os
import re
import subprocess
import sys

# printf conversions, optionally positional (%1$s); %% is a literal percent sign but must stay.
PRINTF = re.compile(r"%(?:(\d+)\$)?[-+ #0']*(?:\d+|\*)?(?:\.(?:\d+|\*))?(?:hh|h|ll|l|L|z|j|t)?[diouxXeEfFgGaAcspn%]")
BRACES = re.compile(r"\{[A-Za-z0-9_]*\}")


class Entry:
    def __init__(self):
        self.ctx = None
        self.msgid = None
        self.plural = None
        self.msgstr = {}  # form index -> text (index 0 for a singular entry)
        self.flags = set()
        self.obsolete = False
        self.line = 0

    def key(self):
        return (self.ctx, self.msgid)


def unquote(s, where):
    s = s.strip()
    if len(s) < 2 or s[0] != '"' or s[-1] != '"':
        raise ValueError(f"{where}: expected a quoted string")
    body, out, i = s[1:-1], [], 0
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            out.append(escapes.get(body[i + 1], "\\" + body[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def parse(path):
    """The entries of a .po or .pot file, in order (the header entry included)."""
    entries, cur, field = [], None, None

    def finish():
        nonlocal cur
        if cur is not None and cur.msgid is not None:
            entries.append(cur)
        cur = None

    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for n, raw in enumerate(lines, 1):
        line = raw.strip()
        obsolete = line.startswith("#~")
        if obsolete:
            line = line[2:].strip()
            if line.startswith("|"):
                continue  # the previous English of an obsolete entry
        elif line.startswith("#"):
            if cur is not None and cur.msgid is not None:
                finish()
            if cur is None:
                cur = Entry()
                cur.line = n
            if line.startswith("#,"):
                cur.flags.update(x.strip() for x in line[2:].split(","))
            continue
        if not line:
            finish()
            field = None
            continue
        where = f"{path}:{n}"
        m = re.match(r"^(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+(\".*\")$", line)
        if m:
            kw = m.group(1)
            if kw in ("msgctxt", "msgid") and cur is not None and cur.msgid is not None:
                finish()
            if cur is None:
                cur = Entry()
                cur.line = n
            cur.obsolete = cur.obsolete or obsolete
            text = unquote(m.group(3), where)
            if kw == "msgctxt":
                cur.ctx, field = text, "msgctxt"
            elif kw == "msgid":
                cur.msgid, field = text, "msgid"
            elif kw == "msgid_plural":
                cur.plural, field = text, "msgid_plural"
            else:
                idx = int(m.group(2)) if m.group(2) is not None else 0
                cur.msgstr[idx] = text
                field = ("msgstr", idx)
            continue
        if line.startswith('"') and cur is not None and field is not None:
            text = unquote(line, where)
            if field == "msgctxt":
                cur.ctx += text
            elif field == "msgid":
                cur.msgid += text
            elif field == "msgid_plural":
                cur.plural += text
            else:
                cur.msgstr[field[1]] += text
            continue
        raise ValueError(f"{where}: cannot read this line: {raw!r}")
    finish()
    return entries


def placeholders(text):
    """The placeholders of a text in a form that compares: each argument by its number (numbered
    ones may move), then the literal percent signs and the brace names."""
    args, percents = [], 0
    for m in PRINTF.finditer(text):
        if m.group(0) == "%%":
            percents += 1
            continue
        conv = m.group(0) if m.group(1) is None else m.group(0).replace(m.group(1) + "$", "", 1)
        args.append((int(m.group(1)) if m.group(1) else len(args) + 1, conv))
    return sorted(args), percents, sorted(BRACES.findall(text))


def edge(text):
    lead = len(text) - len(text.lstrip())
    trail = len(text) - len(text.rstrip())
    return text[:lead], text[len(text) - trail:] if trail else ""


def is_upper_label(text):
    letters = [c for c in PRINTF.sub("", text) if c.isalpha()]
    return bool(letters) and all(c.isupper() for c in letters)


def font_faults(text):
    # Latin-1 and Latin Extended-A, and the narrow no-break space that groups French digits.
    return sorted({c for c in text
                   if not (c in "\n\t\u202f" or 0x20 <= ord(c) <= 0x7E or 0xA0 <= ord(c) <= 0x17F)})


def check_entry(name, e, out):
    where = f"{name}: msgid {e.msgid!r}" + (f" (context {e.ctx!r})" if e.ctx else "")
    forms = sorted(e.msgstr)
    if not forms or any(not e.msgstr[i] for i in forms):
        out.append(f"{where}: untranslated")
        return
    if "fuzzy" in e.flags:
        out.append(f"{where}: marked fuzzy")
    for i in forms:
        source = e.msgid if (e.plural is None or i == 0) else e.plural
        text = e.msgstr[i]
        label = where if e.plural is None else f"{where} [form {i}]"
        want, got = placeholders(source), placeholders(text)
        # The first form may follow either English form: French uses it for 0 and 1 alike.
        if e.plural is not None and i == 0 and got != want and got == placeholders(e.plural):
            want = got
        if got != want:
            out.append(f"{label}: placeholders {fmt(got)} where the English has {fmt(want)}")
        if source.count("\n") != text.count("\n") or source.count("\t") != text.count("\t"):
            out.append(f"{label}: newlines or tabs differ from the English")
        if edge(source) != edge(text):
            out.append(f"{label}: leading or trailing spaces differ from the English")
        if is_upper_label(source) and not is_upper_label(text):
            out.append(f"{label}: the English is an uppercase label, the translation is not")
        bad = font_faults(text)
        if bad:
            out.append(f"{label}: characters the interface font lacks: {' '.join(f'U+{ord(c):04X}' for c in bad)}")


def fmt(p):
    args, percents, braces = p
    items = [conv for _, conv in args] + ["%%"] * percents + braces
    return "[" + " ".join(items) + "]" if items else "none"


def msgfmt_faults(path):
    try:
        r = subprocess.run(["msgfmt", "-c", "--statistics", "-o", os.devnull, path],
                           capture_output=True, text=True, env=dict(os.environ, LC_ALL="C"))
    except FileNotFoundError:
        return ["msgfmt is not installed (Debian package gettext)"], ""
    if r.returncode != 0:
        return [f"msgfmt -c: {line}" for line in r.stderr.strip().splitlines()] or ["msgfmt -c failed"], r.stderr
    # The last line is the count ("12 translated messages, 1 fuzzy translation.").
    lines = r.stderr.strip().splitlines()
    return [], lines[-1] if lines else ""


def check_po(path, template):
    name = os.path.basename(path)
    out, stats = msgfmt_faults(path)
    out = [f"{name}: {x}" for x in out]
    try:
        entries = parse(path)
    except (ValueError, UnicodeDecodeError) as err:
        return out + [f"{name}: {err}"], stats
    active = {e.key(): e for e in entries if not e.obsolete and e.msgid != ""}
    for t in template:
        if t.msgid == "":
            continue
        e = active.get(t.key())
        if e is None:
            out.append(f"{name}: msgid {t.msgid!r}: missing (run msgmerge against the template)")
            continue
        if (e.plural is None) != (t.plural is None) or (t.plural is not None and e.plural != t.plural):
            out.append(f"{name}: msgid {t.msgid!r}: plural form differs from the template")
            continue
        check_entry(name, e, out)
    wanted = {t.key() for t in template}
    for key, e in active.items():
        if key not in wanted:
            out.append(f"{name}:{e.line}: msgid {e.msgid!r} is not in the template (run msgmerge)")
    return out, stats


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1])
        return 2
    folder = argv[1]
    pot = os.path.join(folder, "quillhaven.pot")
    if not os.path.isfile(pot):
        print(f"{pot}: no template")
        return 1
    template = parse(pot)
    pos = sorted(f for f in os.listdir(folder) if f.endswith(".po"))
    faults = []
    linguas = os.path.join(folder, "LINGUAS")
    if os.path.isfile(linguas):
        with open(linguas, encoding="utf-8") as f:
            for lang in f.read().split():
                if not lang.startswith("#") and f"{lang}.po" not in pos:
                    faults.append(f"LINGUAS names {lang}, but there is no {lang}.po")
    if not pos:
        faults.append(f"{folder}: no .po files")
    for po in pos:
        out, stats = check_po(os.path.join(folder, po), template)
        faults += out
        print(f"{po}: {stats}")
    for x in faults:
        print(x)
    print(f"{len(pos)} translations, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
