#!/usr/bin/env python3
"""Writes src/base/unicode_tables.cpp from the Unicode Character Database.

Reads UnicodeData.txt, SpecialCasing.txt and PropList.txt (Debian's
unicode-data package puts them in /usr/share/unicode) and writes compact
tables that src/base/unicode.cpp binary-searches:

  - simple case mappings as runs of code points that share one offset and are
    spaced 1 or 2 apart (most scripts alternate upper and lower case letters,
    so a whole block collapses into one run);
  - the unconditional SpecialCasing entries (one code point to up to three);
    conditional ones (Final_Sigma, Turkish, Lithuanian) are left out on
    purpose, since they depend on context or language;
  - the White_Space property as ranges.

Usage: tools/gen_unicode.py [UCD folder] [output file]
"""

import os
import sys

UCD = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "src", "pet", "unicode_tables.cpp")


def data_lines(name):
    with open(os.path.join(UCD, name), encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                yield line


def read_unicode_data():
    """Returns {code point: (upper, lower, title)} for every code point that
    has a simple mapping; a missing field maps to the code point itself."""
    maps = {}
    first_of_range = None
    for line in data_lines("UnicodeData.txt"):
        fields = line.split(";")
        cp = int(fields[0], 16)
        name = fields[1]
        # Ranges such as CJK ideographs have no case; skip their bounds.
        if name.endswith(", First>"):
            first_of_range = cp
            continue
        if name.endswith(", Last>"):
            first_of_range = None
            continue
        upper = int(fields[12], 16) if fields[12] else cp
        lower = int(fields[13], 16) if fields[13] else cp
        # An empty titlecase field means "same as the uppercase mapping".
        title = int(fields[14], 16) if fields[14] else upper
        if (upper, lower, title) != (cp, cp, cp):
            maps[cp] = (upper, lower, title)
    assert first_of_range is None
    return maps


def read_special_casing():
    """Returns three dicts (lower, title, upper) of unconditional full
    mappings: code point -> tuple of code points."""
    lower, title, upper = {}, {}, {}
    for line in data_lines("SpecialCasing.txt"):
        fields = [f.strip() for f in line.split(";")]
        # code; lower; title; upper; [condition;] -- the trailing ";" leaves
        # an empty last field when there is no condition.
        conditions = [f for f in fields[4:] if f]
        if conditions:
            continue
        cp = int(fields[0], 16)
        for table, text in ((lower, fields[1]), (title, fields[2]), (upper, fields[3])):
            table[cp] = tuple(int(x, 16) for x in text.split())
            assert 1 <= len(table[cp]) <= 3
    return lower, title, upper


def read_white_space():
    ranges = []
    for line in data_lines("PropList.txt"):
        span, prop = [f.strip() for f in line.split(";")]
        if prop != "White_Space":
            continue
        if ".." in span:
            a, b = (int(x, 16) for x in span.split(".."))
        else:
            a = b = int(span, 16)
        ranges.append((a, b))
    ranges.sort()
    merged = []
    for a, b in ranges:
        if merged and merged[-1][1] + 1 == a:
            merged[-1] = (merged[-1][0], b)
        else:
            merged.append((a, b))
    return merged


def runs(mapping):
    """Groups {cp: target} (targets differ from cp) into runs of
    (first, count, stride, delta)."""
    out = []
    items = sorted(mapping.items())
    i = 0
    while i < len(items):
        first, target = items[i]
        delta = target - first
        count, stride = 1, 0
        j = i + 1
        while j < len(items):
            cp, t = items[j]
            step = cp - items[j - 1][0]
            if t - cp != delta:
                break
            if stride == 0 and step in (1, 2):
                stride = step
            elif step != stride:
                break
            count += 1
            j += 1
        out.append((first, count, stride or 1, delta))
        i = j
    return out


def emit_runs(w, name, mapping):
    rs = runs(mapping)
    w("extern const CaseRun %s[] = {\n" % name)
    for k in range(0, len(rs), 4):
        chunk = rs[k:k + 4]
        w("    " + " ".join("{0x%05X, %d, %d, %d}," % r for r in chunk) + "\n")
    w("};\n")
    w("extern const size_t %s_size = sizeof(%s) / sizeof(%s[0]);\n\n" % (name, name, name))


def emit_special(w, name, table):
    w("extern const SpecialCase %s[] = {\n" % name)
    for cp in sorted(table):
        to = list(table[cp]) + [0] * (3 - len(table[cp]))
        w("    {0x%05X, {0x%05X, 0x%05X, 0x%05X}},\n" % (cp, to[0], to[1], to[2]))
    w("};\n")
    w("extern const size_t %s_size = sizeof(%s) / sizeof(%s[0]);\n\n" % (name, name, name))


def main():
    maps = read_unicode_data()
    sp_lower, sp_title, sp_upper = read_special_casing()
    upper = {cp: m[0] for cp, m in maps.items() if m[0] != cp}
    lower = {cp: m[1] for cp, m in maps.items() if m[1] != cp}
    title = {cp: m[2] for cp, m in maps.items() if m[2] != cp}
    white = read_white_space()

    parts = []
    w = parts.append
    w("// Generated by tools/gen_unicode.py from the Unicode Character Database\n")
    w("// (UnicodeData.txt, SpecialCasing.txt, PropList.txt). Do not edit by hand;\n")
    w("// run the script again instead.\n")
    w("// clang-format off\n")
    w('#include "base/unicode_tables.h"\n\n')
    w("namespace tw::unicode_tables {\n\n")
    emit_runs(w, "upper_runs", upper)
    emit_runs(w, "lower_runs", lower)
    emit_runs(w, "title_runs", title)
    emit_special(w, "special_upper", sp_upper)
    emit_special(w, "special_lower", sp_lower)
    emit_special(w, "special_title", sp_title)
    w("extern const CodeRange white_space[] = {\n")
    for a, b in white:
        w("    {0x%05X, 0x%05X},\n" % (a, b))
    w("};\n")
    w("extern const size_t white_space_size = sizeof(white_space) / sizeof(white_space[0]);\n\n")
    w("}  // namespace tw::unicode_tables\n")

    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(parts))


if __name__ == "__main__":
    main()
