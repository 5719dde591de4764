#!/usr/bin/env python3
"""kwgen: turns a dialect's keyword data file into the lexer's constant word tables.

The keyword data file holds one token a line, "text code kind [name]" ('#' starts a comment
line); the grammar tool reads the same file for its token declarations, so both sides share the
codes. Kinds:

    token              a grammar terminal that no word produces (IDENT, STRING_LITERAL, ...)
    ttKeyWord          a reserved keyword
    ttIdentifier       a non-reserved keyword
    ttKeyWord_NotUsed  a keyword shown as one and handed to the grammar as an identifier

Rows whose text begins with "@@" are system variables (any word kind). The output is one header
with, in the given namespace:

    struct Row { std::u16string_view text; int16_t code; TTokenType kind; };
    keywords[]         the word rows, sorted for the binary search
    systemVariables[]  the system-variable rows without their "@@", sorted the same way
    NAME = code        one constant per row, named as the grammar names the token

Sorting follows MyCompareTextLocaleIndependant (core/kxbasetype_text.h) for ASCII words: letter
case ignored, other ASCII characters ("_" among them) before digits, digits before letters, a
word before its extensions. Words outside ASCII are refused, so the emulation stays exact; the
lexer's tests check the order with the real comparison.
"""

import argparse
import os
import re
import sys

WORD_KINDS = ("ttKeyWord", "ttIdentifier", "ttKeyWord_NotUsed")
KINDS = ("token",) + WORD_KINDS

# Names that clash with a C or C++ macro or keyword once upper-cased get the suffix _KW; the same
# list as the grammar tool's, so both name a token alike.
CLASHING_NAMES = {"NULL", "EOF", "TRUE", "FALSE", "DELETE", "ERROR", "IN", "OUT", "OPTIONAL",
                  "CONST", "VOID", "DOMAIN", "OVERFLOW", "UNDERFLOW", "BOOL", "INT", "CHAR"}


class DataError(Exception):
    pass


def token_name_for(text):
    name = text.upper()
    if name in CLASHING_NAMES:
        name += "_KW"
    return name


def sort_key(word):
    """The order of MyCompareTextLocaleIndependant over ASCII words."""
    key = []
    for ch in word.lower():
        if ch.isdigit():
            rank = 1
        elif ch.isalpha():
            rank = 2
        else:
            rank = 0
        key.append((rank, ord(ch)))
    return key


class Row:
    def __init__(self, text, code, kind, name, line):
        self.text, self.code, self.kind, self.name, self.line = text, code, kind, name, line


def read_data(path):
    rows, errors = [], []
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            where = f"{path}:{lineno}"
            parts = line.split()
            if len(parts) not in (3, 4) or not re.fullmatch(r"-?\d+", parts[1]):
                errors.append(f"{where}: expected 'text code kind [name]'")
                continue
            text, code, kind = parts[0], int(parts[1]), parts[2]
            name = parts[3] if len(parts) == 4 else token_name_for(text)
            if kind not in KINDS:
                errors.append(f"{where}: unknown kind '{kind}' (one of {', '.join(KINDS)})")
            if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", name):
                errors.append(f"{where}: '{text}' needs an explicit token name")
            if not 256 < code <= 32767:
                errors.append(f"{where}: code {code} outside 257..32767")
            if kind != "token" and not re.fullmatch(r"(@@)?[\x21-\x7e]+", text):
                errors.append(f"{where}: '{text}' is not a word of printable ASCII characters")
            rows.append(Row(text, code, kind, name, lineno))
    by_name = {}
    for r in rows:
        old = by_name.get(r.name)
        if old is not None:
            errors.append(f"{path}:{r.line}: token name {r.name} also on line {old.line}")
        by_name[r.name] = r
    if errors:
        raise DataError("\n".join(errors))
    return rows


def sorted_table(rows, path, what):
    table = sorted(rows, key=lambda r: sort_key(r[0]))
    for a, b in zip(table, table[1:]):
        if sort_key(a[0]) == sort_key(b[0]):
            raise DataError(f"{path}: the {what} '{a[0]}' and '{b[0]}' are the same word")
    return table


def cpp_row(text, code, kind):
    return f'    {{u"{text}", {code}, {kind}}},'


def write_header(rows, data_name, namespace, header_path):
    words = [(r.text, r.code, r.kind) for r in rows
             if r.kind != "token" and not r.text.startswith("@@")]
    variables = [(r.text[2:], r.code, r.kind) for r in rows
                 if r.kind != "token" and r.text.startswith("@@")]
    words = sorted_table(words, data_name, "keywords")
    variables = sorted_table(variables, data_name, "system variables")
    constants = "\n".join(f"inline constexpr int {r.name} = {r.code};"
                          for r in sorted(rows, key=lambda r: (r.code, r.name)))
    # A dialect without system variables gets no table (an array cannot be empty).
    variable_table = ""
    if variables:
        variable_table = f"""/// The system variables without their "@@", in the same order ({len(variables)} rows).
inline constexpr Row systemVariables[] = {{
{chr(10).join(cpp_row(*v) for v in variables)}
}};
"""
    note = f"Generated by tools/kwgen from {data_name}; edit the data file, not this file."
    text = f"""// {note}
#pragma once

#include <cstdint>
#include <string_view>

#include "core/kxbasetype.h"

namespace {namespace} {{

/// One row of a word table: the word (upper case), its token code and its kind.
struct Row {{
    std::u16string_view text;
    int16_t code;
    TTokenType kind;
}};

/// The keywords, strictly ascending under MyCompareTextLocaleIndependant ({len(words)} rows).
inline constexpr Row keywords[] = {{
{chr(10).join(cpp_row(*w) for w in words)}
}};

{variable_table}
/// Token codes by the grammar's token names.
{constants}

}}  // namespace {namespace}
"""
    os.makedirs(os.path.dirname(os.path.abspath(header_path)), exist_ok=True)
    try:
        with open(header_path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(header_path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("data", help="keyword data file")
    ap.add_argument("--namespace", required=True, help="C++ namespace of the tables")
    ap.add_argument("--header", required=True, help="header to write")
    args = ap.parse_args(argv)
    try:
        rows = read_data(args.data)
        write_header(rows, os.path.basename(args.data), args.namespace, args.header)
    except (DataError, OSError) as e:
        print(f"kwgen: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
