"""lexgen: rule files it must refuse, and the automaton it builds, checked by running the tables
the way the lexer run time does (longest match, then the lowest rule number)."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', '..', 'tools', 'lexgen'))
import lexgen  # noqa: E402


def compile_full(text):
    with tempfile.NamedTemporaryFile('w', suffix='.lexrules', delete=False) as f:
        f.write(text)
        path = f.name
    try:
        return lexgen.compile_rules(path)
    finally:
        os.unlink(path)


def compile_text(text):
    _, rules, dfa = compile_full(text)
    return rules, dfa


def scan(dfa, text, condition=0, line_start=False):
    """The (rule, text) pairs the run time would produce, without actions."""
    out = []
    pos = 0
    while pos < len(text):
        state = condition + (1 if line_start else 0)
        best = None
        length = 0
        while True:
            if length > 0 and dfa.accepts[state]:
                best = (dfa.accepts[state][0], length)
            if pos + length >= len(text):
                break
            c = min(ord(text[pos + length]), 255)
            nxt = next((t for t, m in dfa.moves[state].items() if m >> c & 1), None)
            if nxt is None:
                break
            state = nxt
            length += 1
        if best is None:
            out.append((None, text[pos]))
            pos += 1
        else:
            out.append((best[0], text[pos:pos + best[1]]))
            pos += best[1]
        line_start = out[-1][1].endswith('\n')
    return out


HEADER = "%condition a 0\n%condition b 2\n"


class Refusals(unittest.TestCase):
    def refuses(self, text, fragment):
        with self.assertRaises(lexgen.RuleError) as cm:
            rules, dfa = compile_text(HEADER + text)
            problems = lexgen.check_rules(dfa, rules)
            if problems:
                raise lexgen.RuleError('\n'.join(problems))
        self.assertIn(fragment, str(cm.exception))

    def test_refusals(self):
        cases = [
            ("shadowed", '1 * [a-z]+\n2 * "ab"\n', "rule 2"),
            ("empty-only", '1 * "x"\n2 * "x"?\n', "rule 2"),
            ("duplicate", '1 * "x"\n1 * "y"\n', "defined twice"),
            ("range", '5121 * "x"\n', "outside 1..5120"),
            ("condition", '1 c "x"\n', "unknown condition"),
            ("definition", '1 * {nope}\n', "undefined name"),
            ("unterminated", '1 * "x\n', "unterminated"),
            ("trailing", '1 * x y\n', "unexpected text"),
            ("bad-escape", '1 * \\q\n', "unknown escape"),
            ("special", '1 * a)\n', "unexpected"),
        ]
        for name, text, fragment in cases:
            with self.subTest(name):
                self.refuses(text, fragment)

    def test_condition_values(self):
        with self.assertRaises(lexgen.RuleError):
            compile_text("%condition a 0\n%condition b 4\n1 * x\n")


class Coverage(unittest.TestCase):
    """Every character 1..255 begins a match in every start condition and its line-start copy."""

    def test_gaps_are_named(self):
        cases = [
            ("complete", '1 * [^\\n]\n2 * \\n\n', 0, []),
            # a text that begins with "a" but needs more than one character matches nothing
            ("prefix-only", '1 * [^a\\n]\n2 * \\n\n3 * "ab"\n', 4,
             ["start condition a (0) leaves character 97 'a' unmatched",
              "start condition a (1, at the start of a line) leaves character 97 'a'",
              "start condition b (2) leaves character 97 'a'",
              "start condition b (3, at the start of a line) leaves character 97 'a'"]),
            ("one-condition", '1 * [^\\n]\n2 a \\n\n', 2,
             ["start condition b (2) leaves character 10 (0x0a) unmatched",
              "start condition b (3, at the start of a line) leaves character 10 (0x0a)"]),
            ("line-start-only", '1 * [^#\\n]\n2 * \\n\n3 * ^"#"\n', 2,
             ["start condition a (0) leaves character 35 '#'",
              "start condition b (2) leaves character 35 '#'"]),
            ("ranges", '1 * [\\x01-\\x40\\x42-\\x7f]\n', 4,
             ["start condition a (0) leaves characters 65 'A', 128 (0x80) to 255 (0xff) "
              "unmatched"]),
        ]
        for name, rules, count, expected in cases:
            with self.subTest(name):
                conditions, _, dfa = compile_full(HEADER + rules)
                problems = lexgen.check_coverage(dfa, conditions)
                self.assertEqual(len(problems), count, problems)
                for fragment in expected:
                    self.assertTrue(any(fragment in p for p in problems), (fragment, problems))

    def test_build_fails_naming_the_file(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'gap.lexrules')
            with open(path, 'w') as f:
                f.write(HEADER + '1 * [^x]\n')
            out = os.path.join(folder, 'out.h')
            err = io.StringIO()
            with contextlib.redirect_stderr(err):
                rc = lexgen.main([path, '--symbol', 's', '--header', out,
                                  '--source', out + '.cpp', '--include', 'out.h'])
            self.assertEqual(rc, 1)
            self.assertIn(f"{path}: start condition a (0) leaves character 120 'x' unmatched",
                          err.getvalue())
            self.assertFalse(os.path.exists(out))


class Matching(unittest.TestCase):
    def test_matches(self):
        rules, dfa = compile_text(HEADER + r'''
%define d [0-9]
1 a  "select"
2 *  [a-z_]+
3 a  {d}+("."{d}*)?
4 b  [^x]{2,3}
5 *  [ \t]+
6 a  ^"rem"[^\n]*
7 *  \n
8 a  .
9 a  "<"" "*">"
''')
        self.assertEqual(lexgen.check_rules(dfa, rules), [])
        cases = [
            ("select selected", 0, False,
             [(1, "select"), (5, " "), (2, "selected")]),
            ("12.5x", 0, False, [(3, "12.5"), (2, "x")]),
            ("1234", 2, False, [(4, "123"), (None, "4")]),
            ("12!x", 2, False, [(4, "12!"), (2, "x")]),
            ("rem x\nrem y", 0, True, [(6, "rem x"), (7, "\n"), (6, "rem y")]),
            ("a rem", 0, False, [(2, "a"), (5, " "), (2, "rem")]),
            ("<  >", 0, False, [(9, "<  >")]),
            ("\u20ac\u00ff", 0, False, [(8, "\u20ac"), (8, "\u00ff")]),
            ("\x00", 0, False, [(None, "\x00")]),
        ]
        for text, condition, line_start, expected in cases:
            with self.subTest(text):
                self.assertEqual(scan(dfa, text, condition, line_start), expected)

    def test_start_states_are_the_first(self):
        rules, dfa = compile_text(HEADER + '1 a x\n2 b x\n')
        self.assertEqual(dfa.start_count, 4)
        self.assertEqual(scan(dfa, "x", 0), [(1, "x")])
        self.assertEqual(scan(dfa, "x", 2), [(2, "x")])
        self.assertEqual(scan(dfa, "x", 2, True), [(2, "x")])


if __name__ == '__main__':
    unittest.main()
