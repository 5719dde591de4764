#!/usr/bin/env python3
"""Writes the inputs of scripts/bench.sh: a T-SQL script of procedures and queries built from the
T-SQL scripts under tests/data, a script per other dialect made of that dialect's test scripts,
and the pathological inputs (long lists, deep nesting, a huge literal). Output is deterministic,
so two runs of the benchmark read the same bytes.

    gen.py corpus OUT [--mb N] [--data DIR] [--dialect mssql|oracle|mysql|db2|access|mdx]
    gen.py inlist|andchain|andnames|updateset|parens|literal|begin|selectlist|call|values|
           statements|oneline OUT [--count N]
    gen.py nest OUT [--count N] [--dialect mssql|oracle|mysql|db2]
    gen.py caseexpr|fromquery|inquery OUT [--count N]
    gen.py pkgbody|pkgspec|elsif|plsqlcase|execargs OUT [--count N]
    gen.py plsqlinserts|execstrings|delimiter OUT [--count N]
"""
import argparse
import os
import re
import sys

GO_LINE = re.compile(r"^\s*go\s*$", re.IGNORECASE | re.MULTILINE)


def tsql_scripts(data_dir):
    """The T-SQL scripts of the test data, in a fixed order."""
    found = []
    for folder, _, files in os.walk(data_dir):
        rel = os.path.relpath(folder, data_dir).replace(os.sep, "/")
        if "mssql" not in rel.split("/") and rel != "sample":
            continue
        for name in files:
            if name.endswith(".sql"):
                found.append(os.path.join(folder, name))
    return sorted(found)


def batches(text):
    """The batches of a script, split at its GO lines, without empty ones."""
    return [b.strip("\r\n") for b in GO_LINE.split(text) if b.strip()]


def starts_with_create(batch):
    for line in batch.splitlines():
        stripped = line.strip()
        if not stripped or stripped.startswith("--"):
            continue
        return stripped.lower().startswith(("create", "alter"))
    return False


def corpus(out, megabytes, data_dir):
    pieces = []
    for path in tsql_scripts(data_dir):
        with open(path, encoding="utf-8", errors="replace") as f:
            pieces.extend(batches(f.read()))
    if not pieces:
        sys.exit("no T-SQL scripts under " + data_dir)
    target = megabytes * 1024 * 1024
    written = 0
    copy = 0
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        while written < target:
            copy += 1
            # Every second copy wraps its queries into procedures of a few batches each, the
            # other one leaves them as a plain script of batches.
            if copy % 2 == 0:
                body = []
                for i, batch in enumerate(pieces):
                    if starts_with_create(batch):
                        text = batch + "\nGO\n"
                    else:
                        indented = "\n".join("    " + line for line in batch.splitlines())
                        text = (f"CREATE PROCEDURE dbo.bench_{copy}_{i} @id int AS\nBEGIN\n"
                                f"    SET NOCOUNT ON;\n{indented}\nEND\nGO\n")
                    body.append(text)
                chunk = f"-- copy {copy}: procedures\n" + "".join(body)
            else:
                chunk = f"-- copy {copy}: queries\n" + "".join(b + "\nGO\n" for b in pieces)
            f.write(chunk)
            written += len(chunk.encode("utf-8"))


def dialect_scripts(data_dir, dialect):
    """The scripts of a dialect under the corpus and golden folders, in a fixed order."""
    found = []
    for top in ("corpus", "golden"):
        for folder, _, files in os.walk(os.path.join(data_dir, top)):
            rel = os.path.relpath(folder, data_dir).replace(os.sep, "/").split("/")
            if dialect not in rel or "fallback" in rel:
                continue
            found.extend(os.path.join(folder, n) for n in files if n.endswith((".sql", ".mdx")))
    return sorted(found)


def dialect_corpus(out, megabytes, data_dir, dialect):
    """The dialect's scripts one after another, again and again, up to the size. A MySQL script
    that leaves another delimiter set is followed by DELIMITER ; so that the next one reads as
    written."""
    pieces = []
    for path in dialect_scripts(data_dir, dialect):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read().rstrip() + "\n"
        if dialect == "mysql":
            delimiters = re.findall(r"^\s*delimiter\s+(\S+)", text, re.IGNORECASE | re.MULTILINE)
            if delimiters and delimiters[-1] != ";":
                text += "DELIMITER ;\n"
        pieces.append(text + "\n")
    if not pieces:
        sys.exit(f"no {dialect} scripts under {data_dir}")
    target = megabytes * 1024 * 1024
    written = 0
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        while written < target:
            for piece in pieces:
                f.write(piece)
                written += len(piece.encode("utf-8"))


def write(out, text):
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def wrapped(items, sep, width=100):
    """items joined by sep, with a line break whenever a line would pass `width` characters."""
    lines, line = [], ""
    for i, item in enumerate(items):
        piece = item + (sep if i + 1 < len(items) else "")
        if line and len(line) + len(piece) > width:
            lines.append(line.rstrip())
            line = "    "
        line += piece
    lines.append(line.rstrip())
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kind")
    parser.add_argument("out")
    parser.add_argument("--mb", type=int, default=10)
    parser.add_argument("--count", type=int)
    parser.add_argument("--dialect", default="mssql")
    parser.add_argument("--data", default=os.path.join(os.path.dirname(__file__), "..", "..",
                                                       "tests", "data"))
    args = parser.parse_args()
    n = args.count
    kind = args.kind
    if kind == "corpus" and args.dialect == "mssql":
        corpus(args.out, args.mb, args.data)
    elif kind == "corpus":
        dialect_corpus(args.out, args.mb, args.data, args.dialect)
    elif kind == "oneline":
        write(args.out, "select a from t where b = 1\n")
    elif kind == "inlist":
        n = n or 100_000
        items = [str(i) for i in range(1, n + 1)]
        write(args.out, "SELECT a FROM t WHERE a IN (" + wrapped(items, ", ") + ")\n")
    elif kind == "andchain":
        n = n or 20_000
        items = [f"c{i % 97} = {i}" for i in range(n)]
        write(args.out, "SELECT a FROM t\nWHERE " + wrapped(items, " AND ") + "\n")
    elif kind == "andnames":
        # Names on both sides of each comparison: c0 = v0 AND c1 = v1 ...
        n = n or 20_000
        items = [f"c{i} = v{i}" for i in range(n)]
        write(args.out, "SELECT a FROM t\nWHERE " + wrapped(items, " AND ") + "\n")
    elif kind == "updateset":
        # One UPDATE assigning N columns from names: SET c0 = v0, c1 = v1 ...
        n = n or 20_000
        items = [f"c{i} = v{i}" for i in range(n)]
        write(args.out, "UPDATE t SET " + wrapped(items, ", ") + "\nWHERE k = 1\n")
    elif kind == "parens":
        n = n or 10_000
        write(args.out, "SELECT " + "(" * n + "1" + ")" * n + " AS x\n")
    elif kind == "literal":
        n = n or 5 * 1024 * 1024
        words = []
        size = 0
        i = 0
        while size < n:
            w = f"word{i % 1000} " + ("\n" if i % 12 == 11 else "")
            words.append(w)
            size += len(w)
            i += 1
        write(args.out, "SELECT '" + "".join(words) + "' AS big\n")
    elif kind == "begin":
        n = n or 100_000
        write(args.out, "BEGIN\n" * n + "SELECT 1\n" + "END\n" * n)
    elif kind == "nest":
        # Control flow nested N deep in the dialect's own words, the innermost statement a query.
        n = n or 500
        d = args.dialect
        if d == "oracle":
            text = ("BEGIN\n" + "IF a > 0 THEN\n" * n + "SELECT 1 INTO a FROM dual;\n"
                    + "END IF;\n" * n + "END;\n/\n")
        elif d == "mysql":
            text = ("DELIMITER $$\nCREATE PROCEDURE p()\nBEGIN\n" + "IF a > 0 THEN\n" * n
                    + "SELECT 1;\n" + "END IF;\n" * n + "END$$\nDELIMITER ;\n")
        elif d == "db2":
            text = ('-- <ScriptOptions statementTerminator="@"/>\n'
                    + "CREATE PROCEDURE p()\nBEGIN\n" + "IF a > 0 THEN\n" * n + "SET a = 1;\n"
                    + "END IF;\n" * n + "END@\n")
        else:
            text = "IF @a > 0\n" * n + "SELECT 1\n"
        write(args.out, text)
    elif kind == "caseexpr":
        # CASE expressions nested N deep in a select item.
        n = n or 200
        write(args.out, "SELECT " + "CASE WHEN a = 1 THEN " * n + "1" + " END" * n + " FROM t\n")
    elif kind == "fromquery":
        # Queries nested N deep in FROM, each with its alias.
        n = n or 148
        write(args.out, "SELECT a FROM " + "(SELECT a FROM " * n + "t"
              + "".join(f") x{i}" for i in range(n)) + "\n")
    elif kind == "inquery":
        # Queries nested N deep in IN conditions.
        n = n or 103
        write(args.out, "SELECT a FROM t WHERE " + "a IN (SELECT a FROM t WHERE " * n + "1 = 1"
              + ")" * n + "\n")
    elif kind == "selectlist":
        n = n or 20_000
        items = [f"col{i}" for i in range(n)]
        write(args.out, "SELECT " + ", ".join(items) + " FROM t\n")
    elif kind == "call":
        n = n or 100_000
        items = [f"a{i}" for i in range(n)]
        write(args.out, "SELECT COALESCE(" + ", ".join(items) + ") FROM t\n")
    elif kind == "values":
        n = n or 100_000
        rows = [f"({i}, 'n{i}')" for i in range(n)]
        write(args.out, "INSERT INTO t (a, b) VALUES " + ",\n".join(rows) + "\n")
    elif kind == "inserts":
        # A dump's data: multi-row INSERTs of 1,000 rows each, to --mb megabytes.
        n = n or 1_000
        parts, size, row = [], 0, 0
        while size < args.mb * 1024 * 1024:
            rows = [f"({row + i}, 'n{row + i}')" for i in range(n)]
            row += n
            part = "INSERT INTO t (a, b) VALUES " + ",\n".join(rows) + ";\n"
            parts.append(part)
            size += len(part)
        write(args.out, "".join(parts))
    elif kind == "statements":
        n = n or 16_000
        write(args.out, "".join(f"SELECT a, b FROM t{i} WHERE c = {i};\n" for i in range(n)))
    elif kind == "pkgbody":
        # A PL/SQL package body of N procedures, for the printers.
        n = n or 8_000
        procs = "".join(f"  PROCEDURE p{i} (a IN NUMBER) IS\n    v NUMBER := a;\n  BEGIN\n"
                        f"    v := v + {i};\n    NULL;\n  END p{i};\n" for i in range(n))
        write(args.out, f"CREATE OR REPLACE PACKAGE BODY pkg AS\n{procs}END pkg;\n/\n")
    elif kind == "plsqlinserts":
        # One PL/SQL block of N INSERTs: a data-load block, one statement of the script.
        n = n or 8_000
        rows = "".join(f"  INSERT INTO orders (id, customer, amount, note) VALUES ({i}, "
                       f"'customer {i}', {i % 1000}.5, 'n{i}');\n" for i in range(n))
        write(args.out, f"BEGIN\n{rows}  COMMIT;\nEND;\n/\n")
    elif kind == "execstrings":
        # N T-SQL EXEC lines, each running a query in a string (parsed again for the object
        # report).
        n = n or 8_000
        write(args.out, "exec ('select a from t')\n" * n)
    elif kind == "delimiter":
        # A MySQL script whose DELIMITER line stands far above its N statements.
        n = n or 16_000
        body = "".join(f"SELECT a, b FROM t{i} WHERE c = {i}$$\n" for i in range(n))
        write(args.out, f"DELIMITER $$\n{body}DELIMITER ;\n")
    elif kind == "pkgspec":
        # A PL/SQL package specification of N procedure headings, for the printers.
        n = n or 8_000
        heads = "".join(f"  PROCEDURE p{i} (a IN NUMBER, b OUT VARCHAR2);\n" for i in range(n))
        write(args.out, f"CREATE OR REPLACE PACKAGE pkg AS\n{heads}END pkg;\n/\n")
    elif kind == "elsif":
        # A PL/SQL IF with N ELSIF branches, for the printers.
        n = n or 8_000
        arms = "".join(f"  ELSIF v = {i} THEN\n    w := {i};\n" for i in range(n))
        write(args.out, f"BEGIN\n  IF v = -1 THEN\n    w := 0;\n{arms}  END IF;\nEND;\n/\n")
    elif kind == "plsqlcase":
        # A PL/SQL CASE statement with N WHEN branches, for the printers.
        n = n or 8_000
        arms = "".join(f"    WHEN {i} THEN w := {i};\n" for i in range(n))
        write(args.out, f"BEGIN\n  CASE v\n{arms}  END CASE;\nEND;\n/\n")
    elif kind == "execargs":
        # A T-SQL EXEC with N named arguments, for the printers.
        n = n or 4_000
        args_text = ",\n  ".join(f"@p{i} = {i}" for i in range(n))
        write(args.out, f"EXEC dbo.usp_many\n  {args_text}\n")
    else:
        sys.exit("unknown kind " + kind)


if __name__ == "__main__":
    main()
