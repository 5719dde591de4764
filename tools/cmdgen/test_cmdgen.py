#!/usr/bin/env python3
"""The table generator's checks: each faulty tables file must fail with its message."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cmdgen  # noqa: E402

OTHER_TABLES = "".join("[%s 1]\nX (1):\n- (no words) -> sstSelect\n" % name
                       for name in ("access", "oracle", "mysql", "db2", "mdx"))


def tables(mssql):
    return mssql + OTHER_TABLES


class CmdgenTest(unittest.TestCase):
    def fails(self, text, message):
        with self.assertRaises(cmdgen.TableError) as caught:
            cmdgen.parse(text)
        self.assertIn(message, str(caught.exception))

    def test_good_tables_keep_order_and_words(self):
        parsed = cmdgen.parse(tables(
            '# a comment\n[mssql 3]\nCLOSE (429):  # remark\n- " " -> sstMssqlClose\n'
            '- "master" "key" -> sstMssqlCloseMasterKey\nGO (463):\n- (no words) -> sstMssqlGo\n'))
        rows = [(code, words, t) for code, words, t, _ in parsed["mssql"]]
        self.assertEqual(rows, [(429, [" "], "sstMssqlClose"),
                                (429, ["master", "key"], "sstMssqlCloseMasterKey"),
                                (463, [], "sstMssqlGo")])
        source = cmdgen.generate(parsed, "t.txt")
        self.assertIn('{429, {u" ", u"", u"", u"", u"", u""}, sstMssqlClose},', source)

    def test_faults(self):
        self.fails(tables('[mssql 2]\nGO (463):\n- (no words) -> sstMssqlGo\n'),
                   "states 2 rows but has 1")
        self.fails(tables('[mssql 1]\n- (no words) -> sstMssqlGo\n'), "row before its first keyword")
        self.fails(tables('[mssql 1]\nGO (463):\n- "a" "b" "c" "d" "e" "f" "g" -> sstX\n'),
                   "more than 6 words")
        self.fails(tables('[mssql 1]\nGO (463):\n- "a"  "b" -> sstX\n'), "quoted")
        self.fails(tables('[mssql 1]\nGO (463):\n- "" -> sstX\n'), "empty word")
        self.fails(tables('[mssql 1]\nGO 463\n'), "not a table, keyword or row line")
        self.fails('[mssql 0]\n', "missing tables")
        self.fails(tables('[mssql 0]\n[mssql 0]\n'), "given twice")
        self.fails(tables('[sybase 0]\n'), "unknown table")


if __name__ == "__main__":
    unittest.main()
