#!/usr/bin/env python3
"""AFL++ dictionaries from the report corpus' own tokens.

    fuzz/make_dict.py CORPUS OUT

writes OUT/<form>.dict for every form folder of CORPUS (tests/corpus), and
OUT/all.dict with the tokens most forms share and the leading tokens of every
form, in windows-1251 as the library reads them. A form's tokens, its own
before those it shares with more than a quarter of the forms, most telling
first:

- its Quarn form codes ("KUD") and "BEGIN_REPORT <code> ";
- its section lines ("BEGIN_FORM F118_T1_1 FULL", "END_FORM F118_T1_1 0");
- its XML root elements, the namespaces, and the contents values of its SOD
  lines;
- its XML element names ("<Ф0409118", "</Данные118>") and attribute names
  ("ВидОтчета=\\""), the most frequent first;
- the codes that open its section lines and its short word-like attribute
  values ("нерегулярная"), the most frequent first.

The formats' frame (markup, escapes, header keys, dates) is in fuzz/conv2.dict,
given to afl-fuzz beside these.
"""
import collections
import pathlib
import re
import sys

MAX_TOKEN = 120      # AFL++ takes tokens of up to 128 bytes
PER_FORM = 200       # tokens of a form's own dictionary
LEADING = 10         # tokens of each form in all.dict

ELEMENT = re.compile(r"<([^\s/>!?=\"']+)")
ATTRIBUTE = re.compile(r"([^\s=<>\"']+)\s*=\s*(\"[^\"]*\"|'[^']*')")
SECTION = re.compile(r"^(BEGIN_FORM|END_FORM)\s+(\S+)")
QUOTED = re.compile(r'"((?:[^"]|"")*)"')
WORDLIKE = re.compile(r"[^\W\d_]{2}")
GUID = re.compile(r'^"?[0-9A-Fa-f]{8}-[0-9A-Fa-f-]+"?$')


def encode(token: str) -> bytes | None:
    try:
        data = token.encode("cp1251")
    except UnicodeEncodeError:
        return None
    return data if 0 < len(data) <= MAX_TOKEN else None


def escape(data: bytes) -> str:
    out = []
    for b in data:
        if 0x20 <= b < 0x7F and b not in (0x22, 0x5C):
            out.append(chr(b))
        else:
            out.append("\\x%02x" % b)
    return "".join(out)


class Tokens:
    """Tokens in three ranks (structure, names, values), each by frequency."""

    def __init__(self):
        self.ranks = [collections.Counter() for _ in range(3)]

    def add(self, rank: int, token: str):
        if token.strip() and not GUID.match(token):
            self.ranks[rank][token] += 1

    def all(self) -> set[str]:
        return set().union(*self.ranks)

    def ordered(self, common: set[str]):
        """The form's own tokens by rank, then those most forms share."""
        seen = set()
        for shared in (False, True):
            for counter in self.ranks:
                for token, _ in sorted(counter.items(), key=lambda kv: (-kv[1], kv[0])):
                    data = encode(token)
                    if (token in common) == shared and data is not None and data not in seen:
                        seen.add(data)
                        yield data


def read_text(tokens: Tokens, text: str):
    section = None
    for line in text.splitlines():
        if line.startswith("BEGIN_REPORT"):
            fields = line.split()
            if len(fields) > 1:
                tokens.add(0, fields[1])
                tokens.add(0, "BEGIN_REPORT %s " % fields[1])
            continue
        m = SECTION.match(line)
        if m:
            kind, name = m.groups()
            tokens.add(0, "BEGIN_FORM %s FULL" % name if kind == "BEGIN_FORM" else "END_FORM %s 0" % name)
            tokens.add(1, name)
            section = name if kind == "BEGIN_FORM" else None
            continue
        values = QUOTED.findall(line)
        if not values or section is None:
            continue
        if section.startswith("SOD_"):
            for v in values:
                if v.startswith("urn:") or WORDLIKE.search(v):
                    tokens.add(0, '"%s"' % v)
        elif section != "REKW" and len(values[0]) <= 16:
            tokens.add(2, '"%s"' % values[0])


def read_xml(tokens: Tokens, text: str):
    for i, name in enumerate(n for n in ELEMENT.findall(text) if n != "?xml"):
        tokens.add(0 if i == 0 else 1, "<" + name)
        tokens.add(0 if i == 0 else 1, "</%s>" % name)
    for name, quoted in ATTRIBUTE.findall(text):
        value = quoted[1:-1]
        tokens.add(1, name + '="')
        if value.startswith("urn:"):
            tokens.add(0, value)
        elif len(value) <= 24 and WORDLIKE.search(value):
            tokens.add(2, value)


def form_tokens(folder: pathlib.Path) -> Tokens:
    tokens = Tokens()
    for f in sorted(folder.iterdir()):
        if f.suffix not in (".txt", ".xml"):
            continue
        text = f.read_text(encoding="utf-8", errors="replace")
        if text.lstrip().startswith("<"):
            read_xml(tokens, text)
        else:
            read_text(tokens, text)
    return tokens


def write_dict(path: pathlib.Path, title: str, tokens: list[bytes]):
    lines = ["# %s: tokens of the report corpus (fuzz/make_dict.py), in windows-1251." % title]
    lines += ['t%d="%s"' % (i, escape(t)) for i, t in enumerate(tokens)]
    path.write_text("\n".join(lines) + "\n", encoding="ascii")


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    corpus, out = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    out.mkdir(parents=True, exist_ok=True)
    forms = sorted(d for d in corpus.iterdir() if d.is_dir())
    tokens = {folder.name: form_tokens(folder) for folder in forms}
    # A token of more than a quarter of the forms is the frame's, not a form's.
    spread = collections.Counter(t for form in tokens.values() for t in form.all())
    common = {t for t, n in spread.items() if n > max(3, len(forms) // 4)}
    leading = [d for d in (encode(t) for t in sorted(common, key=lambda t: (-spread[t], t))) if d is not None]
    seen = set(leading)
    for name, form in tokens.items():
        ordered = list(form.ordered(common))
        write_dict(out / ("%s.dict" % name), "form " + name, ordered[:PER_FORM])
        for t in ordered[:LEADING]:
            if t not in seen:
                seen.add(t)
                leading.append(t)
    write_dict(out / "all.dict", "every form", leading)
    print("make_dict: %d form dictionaries and all.dict (%d tokens) in %s" % (len(forms), len(leading), out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
