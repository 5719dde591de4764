#!/usr/bin/env python3
"""Runs tokstream.py's comparison over many outputs of one input in one process.

Usage: tokstream_many.py TOKSTREAM_PY [tokstream options] IN OUT...
Prints one line per OUT: "OUT<TAB>CODE<TAB>report", the report's line breaks as \\x1f."""
import contextlib
import importlib.util
import io
import sys


def main(argv):
    spec = importlib.util.spec_from_file_location("tokstream", argv[1])
    tokstream = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(tokstream)
    options, files = [], argv[2:]
    while files and files[0].startswith("--"):
        take = 2 if files[0] == "--dialect" else 1
        options += files[:take]
        files = files[take:]
    source, outputs = files[0], files[1:]
    for out in outputs:
        report = io.StringIO()
        with contextlib.redirect_stdout(report):
            try:
                code = tokstream.main(["tokstream.py"] + options + [source, out])
            except Exception as e:  # a crash of the comparison is a finding of its own
                print(f"tokstream failed: {e!r}")
                code = 2
        print(f"{out}\t{code}\t{report.getvalue().strip()}".replace("\n", "\x1f"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
