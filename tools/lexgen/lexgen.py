#!/usr/bin/env python3
"""lexgen: compiles a lexer rule file into the tables of the lexer run time (core/kxlexlib.h).

The rule file lists numbered rules, each a regular expression over characters with the start
conditions it is active in. The output is one deterministic automaton per start condition and
its line-start copy, over the 256 table characters (every character from 256 up counts as 255):
at each position the longest match wins, then the lowest rule number; an empty match counts as
no match. Rule actions are not written here: each dialect writes them in C++, one case per rule.

Rule file syntax (one item a line; '#' at the start of a line begins a comment):

    %condition NAME VALUE     a start condition; values are 0, 2, 4 ... in declaration order,
                              VALUE + 1 is its line-start copy
    %define NAME PATTERN      a named sub-pattern, used as {NAME} in later patterns
    NUMBER CONDITIONS PATTERN a rule: CONDITIONS is '*' (all) or names joined by ','

A pattern ends at the first blank outside quotes and brackets; text after it must be a comment
starting with '#'. Pattern elements: a character; "quoted text" (backslash escapes inside);
[class] with ranges and [^negation] (a ']' first in a class is a character); '.' (any character but line feed); (grouping);
alternation '|'; the suffixes '*', '+', '?', {n}, {n,} and {n,m}; {NAME}; escapes \\n \\r \\t
\\f \\v \\xHH \\uHHHH and a backslash before any other character for that character; '^' at the
start of a rule's pattern makes it active only at the start of a line. Character 0 never
matches: the run time reads it at the end of the input.

The build refuses a rule that can never be chosen (every non-empty text it matches goes to a
longer match or a lower-numbered rule), and a rule file that leaves a character from 1 to 255
unmatched in some start condition (or its line-start copy): no character may be dropped. A dialect uses the tables like this:

    zant_add_lexer(TARGET zant RULES .../kxlexmssql.lexrules SYMBOL kxlexmssqlTables
                   HEADER dialects/mssql/kxlexmssqltables.h)        # engine/cmake/*.cmake

    int yylex() override { return scanWith(kxlexmssqlTables); }     // the dialect lexer
    void yyaction(int rule) override { switch (rule) { ... } }      // one case per rule
"""

import argparse
import os
import re
import sys

MAX_RULE = 5120
CHARS = 256
ALL_CHARS = ((1 << CHARS) - 1) & ~1  # table characters 1..255; 0 is the end of the input
LF = 10


class RuleError(Exception):
    pass


def char_mask(code):
    """Mask of one input character: codes from 256 up share table character 255."""
    code = min(code, 255)
    return (1 << code) & ALL_CHARS


# ---------------------------------------------------------------------------------------------
# Patterns

SPECIAL = set('()[]{}|*+?."\\')
ESCAPES = {'n': 10, 'r': 13, 't': 9, 'f': 12, 'v': 11}


class PatternParser:
    """Parses one pattern into a tree: ('set', mask), ('cat', [..]), ('alt', [..]),
    ('rep', node, min, max-or-None), ('empty',)."""

    def __init__(self, text, definitions, where):
        self.text = text
        self.pos = 0
        self.definitions = definitions
        self.where = where

    def fail(self, message):
        raise RuleError(f"{self.where}: {message} at column {self.pos + 1} of pattern "
                        f"'{self.text}'")

    def peek(self):
        return self.text[self.pos] if self.pos < len(self.text) else None

    def take(self):
        c = self.peek()
        if c is None:
            self.fail("unexpected end")
        self.pos += 1
        return c

    def parse(self):
        node = self.parse_alt()
        if self.pos != len(self.text):
            self.fail(f"unexpected '{self.peek()}'")
        return node

    def parse_alt(self):
        branches = [self.parse_cat()]
        while self.peek() == '|':
            self.pos += 1
            branches.append(self.parse_cat())
        return branches[0] if len(branches) == 1 else ('alt', branches)

    def parse_cat(self):
        items = []
        while self.peek() is not None and self.peek() not in '|)':
            items.append(self.parse_postfix())
        if not items:
            return ('empty',)
        return items[0] if len(items) == 1 else ('cat', items)

    def parse_postfix(self):
        node = self.parse_atom()
        while True:
            c = self.peek()
            if c == '*':
                self.pos += 1
                node = ('rep', node, 0, None)
            elif c == '+':
                self.pos += 1
                node = ('rep', node, 1, None)
            elif c == '?':
                self.pos += 1
                node = ('rep', node, 0, 1)
            elif c == '{' and self.pos + 1 < len(self.text) and self.text[self.pos + 1].isdigit():
                m = re.compile(r'\{(\d+)(,(\d*))?\}').match(self.text, self.pos)
                if not m:
                    self.fail("bad repetition")
                self.pos = m.end()
                low = int(m.group(1))
                high = low if m.group(2) is None else (int(m.group(3)) if m.group(3) else None)
                if high is not None and high < low:
                    self.fail("repetition maximum below its minimum")
                node = ('rep', node, low, high)
            else:
                return node

    def parse_escape(self):
        c = self.take()
        if c in ESCAPES:
            return ESCAPES[c]
        if c in 'xu':
            digits = 2 if c == 'x' else 4
            h = self.text[self.pos:self.pos + digits]
            if len(h) != digits or not all(d in '0123456789abcdefABCDEF' for d in h):
                self.fail(f"\\{c} needs {digits} hexadecimal digits")
            self.pos += digits
            return int(h, 16)
        if c.isalnum():
            self.fail(f"unknown escape \\{c}")
        return ord(c)

    def parse_atom(self):
        c = self.take()
        if c == '(':
            node = self.parse_alt()
            if self.peek() != ')':
                self.fail("missing ')'")
            self.pos += 1
            return node
        if c == '[':
            return ('set', self.parse_class())
        if c == '"':
            items = []
            while True:
                d = self.take()
                if d == '"':
                    break
                code = self.parse_escape() if d == '\\' else ord(d)
                items.append(('set', char_mask(code)))
            if not items:
                return ('empty',)
            return items[0] if len(items) == 1 else ('cat', items)
        if c == '.':
            return ('set', ALL_CHARS & ~(1 << LF))
        if c == '\\':
            return ('set', char_mask(self.parse_escape()))
        if c == '{':
            m = re.compile(r'([A-Za-z_][A-Za-z0-9_]*)\}').match(self.text, self.pos)
            if not m:
                self.fail("bad {name}")
            name = m.group(1)
            if name not in self.definitions:
                self.fail(f"undefined name {{{name}}}")
            self.pos = m.end()
            return self.definitions[name]
        if c in SPECIAL or c == '^':
            self.pos -= 1
            self.fail(f"'{c}' must be escaped or quoted")
        return ('set', char_mask(ord(c)))

    def parse_class(self):
        negate = False
        if self.peek() == '^':
            negate = True
            self.pos += 1
        mask = 0
        first = True
        while True:
            c = self.take()
            if c == ']' and not first:
                break
            first = False  # a ']' right after '[' or '[^' is a character of the class
            low = self.parse_escape() if c == '\\' else ord(c)
            if self.peek() == '-' and self.pos + 1 < len(self.text) and \
                    self.text[self.pos + 1] != ']':
                self.pos += 1
                d = self.take()
                high = self.parse_escape() if d == '\\' else ord(d)
                if high < low:
                    self.fail("reversed range")
                for code in range(low, min(high, 255) + 1):
                    mask |= char_mask(code)
                if high > 255:
                    mask |= char_mask(255)
            else:
                mask |= char_mask(low)
        if negate:
            mask = ALL_CHARS & ~mask
        return mask


def split_pattern(rest, where):
    """Splits a line's remainder into the pattern (up to the first blank outside quotes and
    brackets) and what follows it."""
    i = 0
    in_quote = in_class = False
    while i < len(rest):
        c = rest[i]
        if c == '\\':
            i += 2
            continue
        if in_quote:
            in_quote = c != '"'
        elif in_class:
            in_class = c != ']'
        elif c == '"':
            in_quote = True
        elif c == '[':
            in_class = True
            if rest[i + 1:i + 2] == '^':
                i += 1
            if rest[i + 1:i + 2] == ']':
                i += 1
        elif c in ' \t':
            break
        i += 1
    if in_quote or in_class:
        raise RuleError(f"{where}: unterminated quote or class in '{rest}'")
    pattern, tail = rest[:i], rest[i:].strip()
    if tail and not tail.startswith('#'):
        raise RuleError(f"{where}: unexpected text after the pattern: '{tail}'")
    if not pattern:
        raise RuleError(f"{where}: missing pattern")
    return pattern


class Rule:
    def __init__(self, number, conditions, at_line_start, tree, line):
        self.number = number
        self.conditions = conditions  # list of condition indexes
        self.at_line_start = at_line_start
        self.tree = tree
        self.line = line


def read_rules(path):
    conditions = []  # (name, value)
    definitions = {}
    rules = []
    with open(path, encoding='utf-8') as f:
        lines = f.read().splitlines()
    for lineno, raw in enumerate(lines, 1):
        where = f"{path}:{lineno}"
        line = raw.strip()
        if not line or line.startswith('#'):
            continue
        if line.startswith('%condition'):
            parts = line.split()
            if len(parts) < 3 or (len(parts) > 3 and not parts[3].startswith('#')):
                raise RuleError(f"{where}: expected %condition NAME VALUE")
            name, value = parts[1], parts[2]
            if not value.isdigit() or int(value) != 2 * len(conditions):
                raise RuleError(f"{where}: condition {name} must have the value "
                                f"{2 * len(conditions)}")
            if any(n == name for n, _ in conditions):
                raise RuleError(f"{where}: condition {name} declared twice")
            conditions.append((name, int(value)))
            continue
        if line.startswith('%define'):
            m = re.match(r'%define\s+([A-Za-z_][A-Za-z0-9_]*)\s+(.*)$', line)
            if not m:
                raise RuleError(f"{where}: expected %define NAME PATTERN")
            name = m.group(1)
            if name in definitions:
                raise RuleError(f"{where}: {name} defined twice")
            pattern = split_pattern(m.group(2), where)
            definitions[name] = PatternParser(pattern, definitions, where).parse()
            continue
        if line.startswith('%'):
            raise RuleError(f"{where}: unknown directive")
        m = re.match(r'(\d+)\s+(\S+)\s+(.*)$', line)
        if not m:
            raise RuleError(f"{where}: expected NUMBER CONDITIONS PATTERN")
        number = int(m.group(1))
        if not 1 <= number <= MAX_RULE:
            raise RuleError(f"{where}: rule number {number} outside 1..{MAX_RULE}")
        if any(r.number == number for r in rules):
            raise RuleError(f"{where}: rule {number} defined twice")
        if m.group(2) == '*':
            active = list(range(len(conditions)))
        else:
            active = []
            for name in m.group(2).split(','):
                index = next((i for i, (n, _) in enumerate(conditions) if n == name), None)
                if index is None:
                    raise RuleError(f"{where}: unknown condition {name}")
                active.append(index)
        pattern = split_pattern(m.group(3), where)
        at_line_start = pattern.startswith('^')
        if at_line_start:
            pattern = pattern[1:]
        tree = PatternParser(pattern, definitions, where).parse()
        rules.append(Rule(number, active, at_line_start, tree, lineno))
    if not conditions:
        raise RuleError(f"{path}: no %condition declared")
    if not rules:
        raise RuleError(f"{path}: no rule")
    return conditions, rules


# ---------------------------------------------------------------------------------------------
# Automata

class Nfa:
    def __init__(self):
        self.edges = []  # per state: list of (mask, target)
        self.eps = []    # per state: list of targets
        self.accept = {}  # state -> rule number

    def new_state(self):
        self.edges.append([])
        self.eps.append([])
        return len(self.edges) - 1

    def build(self, node):
        """Returns (start, end) of a fragment for the tree."""
        kind = node[0]
        if kind == 'empty':
            s = self.new_state()
            return s, s
        if kind == 'set':
            s, e = self.new_state(), self.new_state()
            if node[1]:
                self.edges[s].append((node[1], e))
            return s, e
        if kind == 'cat':
            start, end = self.build(node[1][0])
            for item in node[1][1:]:
                s, e = self.build(item)
                self.eps[end].append(s)
                end = e
            return start, end
        if kind == 'alt':
            s, e = self.new_state(), self.new_state()
            for branch in node[1]:
                bs, be = self.build(branch)
                self.eps[s].append(bs)
                self.eps[be].append(e)
            return s, e
        if kind == 'rep':
            _, sub, low, high = node
            s = self.new_state()
            end = s
            for _ in range(low):
                fs, fe = self.build(sub)
                self.eps[end].append(fs)
                end = fe
            if high is None:
                fs, fe = self.build(sub)
                loop = self.new_state()
                self.eps[end].append(loop)
                self.eps[loop].append(fs)
                self.eps[fe].append(loop)
                end = loop
            else:
                out = self.new_state()
                for _ in range(high - low):
                    fs, fe = self.build(sub)
                    self.eps[end].append(out)
                    self.eps[end].append(fs)
                    end = fe
                self.eps[end].append(out)
                end = out
            return s, end
        raise AssertionError(kind)


def closure(nfa, states):
    stack = list(states)
    seen = set(states)
    while stack:
        s = stack.pop()
        for t in nfa.eps[s]:
            if t not in seen:
                seen.add(t)
                stack.append(t)
    return frozenset(seen)


def char_classes(nfa):
    """Partitions the table characters 1..255 into classes that every edge treats alike."""
    blocks = [ALL_CHARS]
    for mask in {m for edges in nfa.edges for m, _ in edges}:
        refined = []
        for b in blocks:
            inside, outside = b & mask, b & ~mask
            refined.extend(x for x in (inside, outside) if x)
        blocks = refined
    return [(b, (b & -b).bit_length() - 1) for b in blocks]


class Dfa:
    """States with their accepting rules (ascending) and transitions {target: mask}."""

    def __init__(self):
        self.accepts = []
        self.moves = []
        self.start_count = 0


def build_dfa(conditions, rules):
    nfa = Nfa()
    starts = {}  # (condition index, line start) -> list of NFA starts
    for rule in rules:
        s, e = nfa.build(rule.tree)
        nfa.accept[e] = rule.number
        for c in rule.conditions:
            starts.setdefault((c, True), []).append(s)
            if not rule.at_line_start:
                starts.setdefault((c, False), []).append(s)
    classes = char_classes(nfa)

    sets = []
    index = {}
    dfa = Dfa()

    def add(state_set, share):
        if share and state_set in index:
            return index[state_set]
        sets.append(state_set)
        dfa.accepts.append(sorted({nfa.accept[s] for s in state_set if s in nfa.accept}))
        dfa.moves.append(None)
        index.setdefault(state_set, len(sets) - 1)
        return len(sets) - 1

    for c in range(len(conditions)):
        for line_start in (False, True):
            add(closure(nfa, starts.get((c, line_start), [])), share=False)
    dfa.start_count = len(sets)
    work = 0
    while work < len(sets):
        moves = {}
        for mask, rep in classes:
            bit = 1 << rep
            targets = [t for s in sets[work] for m, t in nfa.edges[s] if m & bit]
            if targets:
                target = add(closure(nfa, targets), share=True)
                moves[target] = moves.get(target, 0) | mask
        dfa.moves[work] = moves
        work += 1
    return dfa


def minimize(dfa):
    """Merges equivalent states (Moore refinement); start states keep their numbers 0..n-1."""
    n = len(dfa.accepts)
    block = {}
    labels = [block.setdefault(tuple(a), len(block)) for a in dfa.accepts]
    all_classes = set()
    for moves in dfa.moves:
        for mask in moves.values():
            all_classes.add(mask)
    # Character classes for the signature: refine all masks into disjoint pieces.
    pieces = [ALL_CHARS]
    for mask in all_classes:
        pieces = [x for b in pieces for x in (b & mask, b & ~mask) if x]
    reps = [(p & -p).bit_length() - 1 for p in pieces]

    def target_of(state, bit):
        for t, mask in dfa.moves[state].items():
            if mask & bit:
                return t
        return -1

    targets = [[target_of(s, 1 << r) for r in reps] for s in range(n)]
    while True:
        sig = {}
        new_labels = []
        for s in range(n):
            key = (labels[s],) + tuple(labels[t] if t >= 0 else -1 for t in targets[s])
            new_labels.append(sig.setdefault(key, len(sig)))
        if len(sig) == len(set(labels)):
            labels = new_labels
            break
        labels = new_labels

    # Numbering: start slots first (each its own row), then the other classes.
    number_of_class = {}
    for s in range(dfa.start_count):
        number_of_class.setdefault(labels[s], s)
    next_number = dfa.start_count
    representative = {}
    for s in range(n):
        representative.setdefault(labels[s], s)
        if labels[s] not in number_of_class:
            number_of_class[labels[s]] = next_number
            next_number += 1
    out = Dfa()
    out.start_count = dfa.start_count
    out.accepts = [None] * next_number
    out.moves = [None] * next_number

    def row(s):
        moves = {}
        for t, mask in dfa.moves[s].items():
            tn = number_of_class[labels[t]]
            moves[tn] = moves.get(tn, 0) | mask
        return list(dfa.accepts[s]), moves

    for s in range(dfa.start_count):
        out.accepts[s], out.moves[s] = row(s)
    for label, number in number_of_class.items():
        if number >= dfa.start_count:
            out.accepts[number], out.moves[number] = row(representative[label])
    return out


def check_rules(dfa, rules):
    """Every rule must be the chosen one for some non-empty text."""
    reached = set()
    for moves in dfa.moves:
        reached.update(moves.keys())
    winners = {dfa.accepts[s][0] for s in reached if dfa.accepts[s]}
    problems = []
    for rule in rules:
        if rule.number not in winners:
            problems.append(f"rule {rule.number} (line {rule.line}) never matches: every "
                            f"non-empty text it matches goes to a longer match or a "
                            f"lower-numbered rule")
    return problems


def char_name(code):
    if 32 < code < 127:
        return f"{code} '{chr(code)}'"
    return f"{code} (0x{code:02x})"


def check_coverage(dfa, conditions):
    """Every character 1..255 must begin a match in every start condition and its line-start
    copy: a character that no rule takes would leave the run time nothing to make a token of."""
    problems = []
    for index, (name, value) in enumerate(conditions):
        for line_start in (False, True):
            state = 2 * index + (1 if line_start else 0)
            covered = 0
            for target, mask in dfa.moves[state].items():
                if dfa.accepts[target]:
                    covered |= mask
            missing = [c for c in range(1, CHARS) if not covered >> c & 1]
            if not missing:
                continue
            ranges = []
            for c in missing:
                if ranges and ranges[-1][1] == c - 1:
                    ranges[-1][1] = c
                else:
                    ranges.append([c, c])
            text = ', '.join(char_name(a) if a == b else f"{char_name(a)} to {char_name(b)}"
                             for a, b in ranges)
            where = f"start condition {name} ({value + 1 if line_start else value}" + \
                (", at the start of a line)" if line_start else ")")
            noun = "character" if len(missing) == 1 else "characters"
            problems.append(f"{where} leaves {noun} {text} unmatched: no rule takes "
                            f"{'it' if len(missing) == 1 else 'them'}, so input would be dropped")
    return problems


# ---------------------------------------------------------------------------------------------
# Output

def mask_words(mask):
    return [(mask >> (32 * i)) & 0xFFFFFFFF for i in range(8)]


def int_rows(values, per_line=16):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append('    ' + ', '.join(str(v) for v in values[i:i + per_line]) + ',')
    return '\n'.join(lines)


def write_tables(dfa, conditions, rules, symbol, rules_name, header_include, header_path,
                 source_path):
    yyk, yykl, yykh = [0], [], []
    yyt, yytl, yyth = [], [], []
    for s in range(len(dfa.accepts)):
        yykl.append(len(yyk))
        yyk.extend(dfa.accepts[s])
        yykh.append(len(yyk) - 1)
        yytl.append(len(yyt) + 1)
        for target, mask in sorted(dfa.moves[s].items(), key=lambda kv: (kv[1] & -kv[1])):
            yyt.append((mask, target))
        yyth.append(len(yyt))
    note = f"Generated by tools/lexgen from {rules_name}; edit the rule file, not this file."
    guard_conditions = '\n'.join(
        f"inline constexpr int {name} = {value};" for name, value in conditions)
    header = f"""// {note}
#pragma once

#include "core/kxlexlib.h"

namespace zant {{

/// Tables of the lexer rules in {rules_name}.
extern const TKxLexTables {symbol};

/// Start conditions of {rules_name}, as given to `start`.
namespace {symbol}_conditions {{
{guard_conditions}
}}  // namespace {symbol}_conditions

/// Highest rule number of {rules_name}.
inline constexpr int {symbol}_maxrule = {max(r.number for r in rules)};

}}  // namespace zant
"""
    transitions = '\n'.join(
        '    {{' + ', '.join(f"0x{w:08x}u" for w in mask_words(mask)) + f"}}, {target}}},"
        for mask, target in yyt)
    source = f"""// {note}
#include "{header_include}"

namespace zant {{
namespace {{

// Rule numbers to mark and to match (the same rules: no rule uses trailing context); from index 1.
const int32_t yyk[] = {{
{int_rows(yyk)}
}};

// Transitions: 256 table characters and the target state; from index 1.
const TYYTRec yyt[] = {{
    {{{{0, 0, 0, 0, 0, 0, 0, 0}}, 0}},
{transitions}
}};

const int32_t yykl[] = {{
{int_rows(yykl)}
}};
const int32_t yykh[] = {{
{int_rows(yykh)}
}};
const int32_t yytl[] = {{
{int_rows(yytl)}
}};
const int32_t yyth[] = {{
{int_rows(yyth)}
}};

}}  // namespace

const TKxLexTables {symbol} = {{
    yyk, yyk, yyt, yykl, yykh, yykl, yykh, yytl, yyth,
    {len(dfa.accepts)}, {dfa.start_count}, {len(yyk) - 1}, {len(yyt)}}};

}}  // namespace zant
"""
    for path, text in ((header_path, header), (source_path, source)):
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        try:
            with open(path, encoding='utf-8') as f:
                if f.read() == text:
                    continue
        except OSError:
            pass
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)


def compile_rules(path):
    conditions, rules = read_rules(path)
    dfa = minimize(build_dfa(conditions, rules))
    return conditions, rules, dfa


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('rules', help='rule file')
    ap.add_argument('--symbol', required=True, help='C++ name of the table object')
    ap.add_argument('--header', required=True, help='header to write')
    ap.add_argument('--source', required=True, help='source to write')
    ap.add_argument('--include', required=True, help='how the source includes the header')
    args = ap.parse_args(argv)
    try:
        conditions, rules, dfa = compile_rules(args.rules)
        problems = check_rules(dfa, rules) + check_coverage(dfa, conditions)
        if problems:
            raise RuleError(f"{args.rules}: " + f"\n{args.rules}: ".join(problems))
    except (RuleError, OSError) as e:
        print(f"lexgen: {e}", file=sys.stderr)
        return 1
    write_tables(dfa, conditions, rules, args.symbol, os.path.basename(args.rules),
                 args.include, args.header, args.source)
    return 0


if __name__ == '__main__':
    sys.exit(main())
