#!/usr/bin/env python3
"""Makes english.dic, the word list of the letter-case rule that capitalises each word of an
identifier: every entry of a plain word list that consists of letters only, lower-cased, without
duplicates, in ascending order, one word a line, after one "--" comment line.

Usage: mkdict.py <word list> <english.dic>
"""
import re
import sys


def main(source: str, target: str) -> None:
    words = set()
    with open(source, encoding="utf-8", errors="replace") as f:
        for line in f:
            word = line.strip().lower()
            if re.fullmatch(r"[a-z]+", word):
                words.add(word)
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write("-- english word list, lower case, ascending; made at build time from %s\n"
                % source)
        for word in sorted(words):
            f.write(word + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
