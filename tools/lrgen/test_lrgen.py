#!/usr/bin/env python3
"""The converter's build-time checks: each faulty grammar must fail with its message."""

import argparse
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
LRGEN = os.path.join(HERE, "lrgen.py")
BISON = "bison"

KEYWORDS = """\
IDENT 264 token
select 301 ttKeyWord
from 329 ttKeyWord
set 302 ttKeyWord
"""

GOOD = """\
%expect 0
%%
stmt : SELECT IDENT { $$.node = nullptr; }
     | raw ';'
     ;
raw  : SET { make_stmt($1.token); }
     ;
"""


class ConverterChecks(unittest.TestCase):
    def run_lrgen(self, grammar, keywords=KEYWORDS):
        with tempfile.TemporaryDirectory() as d:
            y, kw = os.path.join(d, "g.y"), os.path.join(d, "k.txt")
            with open(y, "w") as f:
                f.write(grammar)
            with open(kw, "w") as f:
                f.write(keywords)
            result = subprocess.run(
                [sys.executable, LRGEN, "--grammar", y, "--keywords", kw, "--out-dir",
                 os.path.join(d, "out"), "--prefix", "g", "--namespace", "zant::g", "--class",
                 "P", "--value", "V", "--header", "p.h", "--parts", "2", "--bison", BISON],
                capture_output=True, text=True)
            files = sorted(os.listdir(os.path.join(d, "out"))) if result.returncode == 0 else []
            return result.returncode, result.stderr, files

    def assertFails(self, grammar, message, keywords=KEYWORDS):
        rc, err, _ = self.run_lrgen(grammar, keywords)
        self.assertNotEqual(rc, 0, err)
        self.assertIn(message, err)

    def test_good_grammar_generates_every_file(self):
        rc, err, files = self.run_lrgen(GOOD)
        self.assertEqual(rc, 0, err)
        for name in ("g_tables.cpp", "g_tables.h", "g_tokens.h", "g_yyaction.cpp",
                     "g_actions_0.cpp", "g_actions_1.cpp", "g_comb_actions.cpp",
                     "g_comb_gotos.cpp"):
            self.assertIn(name, files)

    def test_terminal_without_keyword_code(self):
        self.assertFails(GOOD.replace("%expect 0", "%expect 0\n%token WHERE"),
                         "terminal WHERE has no code in the keyword data")
        self.assertFails(GOOD.replace("IDENT {", "WHERE {"), "WHERE")

    def test_token_codes_must_not_collide(self):
        self.assertFails(GOOD.replace("IDENT {", "IDENT FROM {"), "share the code 301",
                         KEYWORDS.replace("329", "301"))

    def test_reserved_codes_are_refused(self):
        self.assertFails(GOOD, "is reserved", KEYWORDS + "bad 256 token\n")

    def test_codes_must_fit_the_packed_tables(self):
        # The packed look-ups keep keys in 16 bits: a code above that would be cut short.
        self.assertFails(GOOD, "the action table needs more than 16 bits",
                         KEYWORDS.replace("select 301", "select 40000"))

    def test_useless_rule(self):
        self.assertFails(GOOD + "unused : IDENT ;\n", "useless")

    def test_expect_is_required(self):
        self.assertFails(GOOD.replace("%expect 0\n", ""), "%expect is missing")

    def test_conflict_count_must_match(self):
        ambiguous = GOOD.replace("| raw ';'", "| raw ';' | e ;\ne : e '+' e | IDENT")
        self.assertFails(ambiguous, "conflicts")

    def test_mid_rule_action(self):
        self.assertFails(GOOD.replace("SELECT IDENT {", "SELECT { f(); } IDENT {"),
                         "mid-rule actions are not supported")

    def test_make_stmt_must_be_a_default_reduction(self):
        # raw : SET . needs a look-ahead when raw may also be SET IDENT.
        lookahead = GOOD.replace("raw  : SET { make_stmt($1.token); }",
                                 "raw  : SET { make_stmt($1.token); } | SET IDENT")
        self.assertFails(lookahead, "calls make_stmt but state")
        marked = lookahead.replace("make_stmt($1.token);",
                                   "make_stmt($1.token); /* make_stmt: look-ahead read */")
        rc, err, _ = self.run_lrgen(marked)
        self.assertEqual(rc, 0, err)

    def test_unsupported_value_references(self):
        self.assertFails(GOOD.replace("$$.node", "$0.node"), "only $$ and $1 to $2")
        self.assertFails(GOOD.replace("$$.node = nullptr;", "x = @1;"), "locations")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--bison", default="bison")
    args, rest = parser.parse_known_args()
    BISON = args.bison
    unittest.main(argv=[sys.argv[0]] + rest)
