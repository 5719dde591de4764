#!/usr/bin/env python3
"""Writes the inputs of the reproducible fuzz run: scripts made from seed scripts by random
edits (cuts, copies, pieces of other seeds, characters and pieces that matter to SQL lexers),
drawn from a random generator started at a fixed seed, so that every run writes the same files.

    mutate.py --seed N --count N --max-len N --out DIR SEED...
"""
import argparse
import os
import random

# Pieces that start, end or join tokens in some dialect: quotes, brackets, comment marks, line
# ends, statement ends and delimiters, operator characters, literal prefixes and numbers.
PIECES = [
    b"'", b'"', b"[", b"]", b"`", b"--", b"-- ", b"/*", b"*/", b"#", b"//", b"\n", b"\r\n", b"\r",
    b"\t", b" ", b";", b"@", b"$", b"$$", b"\\", b"/", b".", b"-", b"+", b"*", b"=", b"<", b">",
    b"!", b"|", b"||", b"&", b":", b":=", b"?", b"(", b")", b",", b"%", b"^", b"~", b"{", b"}",
    b"N'", b"X'", b"q'[", b"0x", b"1e5", b".5", b"1.", b"..", b"GO\n", b"\n/\n", b"\n.\n",
    b"DELIMITER //\n", b"--#SET TERMINATOR @\n", b"REM x\n", b"PROMPT x\n", b"#x\n", b"\x08",
    b"\x00", b"\xc3\xa9", b"\xe9", b"BEGIN", b"END", b"SELECT", b"FROM", b"WHERE", b"CASE",
]


def mutate(rng, data, seeds):
    kind = rng.randrange(6)
    at = rng.randrange(len(data) + 1)
    if kind == 0 and data:  # cut a few bytes
        return data[:at] + data[at + rng.randint(1, 8):]
    if kind == 1:  # a piece that matters to a lexer
        return data[:at] + rng.choice(PIECES) + data[at:]
    if kind == 2 and data:  # copy a stretch elsewhere
        start = rng.randrange(len(data))
        stretch = data[start:start + rng.randint(1, 32)]
        return data[:at] + stretch + data[at:]
    if kind == 3 and data:  # one byte changed to a printable character
        index = rng.randrange(len(data))
        return data[:index] + bytes([rng.randint(32, 126)]) + data[index + 1:]
    if kind == 4:  # a stretch of another seed
        other = rng.choice(seeds)
        if other:
            start = rng.randrange(len(other))
            return data[:at] + other[start:start + rng.randint(1, 64)] + data[at:]
    # a stretch cut out
    if data:
        start = rng.randrange(len(data))
        return data[:start] + data[start + rng.randint(1, 64):]
    return data


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--count", type=int, required=True)
    parser.add_argument("--max-len", type=int, required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("seeds", nargs="+")
    args = parser.parse_args()
    seeds = []
    for path in sorted(args.seeds):
        with open(path, "rb") as f:
            seeds.append(f.read())
    rng = random.Random(args.seed)
    os.makedirs(args.out, exist_ok=True)
    width = len(str(args.count))
    for i in range(args.count):
        seed = rng.choice(seeds)
        # A window of the seed, starting at a line start, as long as the fuzzer's inputs may be.
        start = 0
        if len(seed) > args.max_len:
            start = rng.randrange(len(seed) - args.max_len + 1)
            line = seed.rfind(b"\n", 0, start)
            start = line + 1
        data = seed[start:start + args.max_len]
        for _ in range(rng.randint(1, 4)):
            data = mutate(rng, data, seeds)
        with open(os.path.join(args.out, "input-%0*d.sql" % (width, i)), "wb") as f:
            f.write(data[:args.max_len])


if __name__ == "__main__":
    main()
