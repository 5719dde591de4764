#!/usr/bin/env python3
"""Grammar converter: turns a Bison grammar into the engine's LR row tables and action routine.

Bison is used only to compute the LALR(1) automaton (yacc conflict resolution); this script reads
its XML report and writes, into the build tree:

  <prefix>_tokens.h       terminal codes of the grammar, from the dialect's keyword data
  <prefix>_tables.h/.cpp  the row tables read by the LR driver (engine/core/kxlrdriver.h)
  <prefix>_comb_actions.cpp, <prefix>_comb_gotos.cpp  the same actions and gotos packed for
                          look-ups in one step
  <prefix>_yyaction.cpp   the action dispatcher
  <prefix>_actions_<k>.cpp  the grammar actions, split into parts so they compile in parallel

It fails (exit status 1, one message per fault) on: a terminal without a code from the keyword
data, useless rules or nonterminals, mid-rule actions, a missing %expect, conflict counts that
differ from %expect/%expect-rr, and a rule whose action calls make_stmt but is not the default
reduction of every state in which it completes.
"""

import argparse
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

# Names that clash with a C or C++ macro or keyword once upper-cased; a keyword of this text gets
# the suffix _KW as its token name.
CLASHING_NAMES = {"NULL", "EOF", "TRUE", "FALSE", "DELETE", "ERROR", "IN", "OUT", "OPTIONAL",
                  "CONST", "VOID", "DOMAIN", "OVERFLOW", "UNDERFLOW", "BOOL", "INT", "CHAR"}

# Marker a make_stmt action carries when its rule is meant to be reduced after a look-ahead.
LOOKAHEAD_MARKER = "make_stmt: look-ahead read"


class GrammarError(Exception):
    pass


def fail(messages):
    for m in messages:
        print("lrgen: error: " + m, file=sys.stderr)
    sys.exit(1)


# ---------------------------------------------------------------------------------------------
# Keyword data: one token a line, "text code kind [name]"; '#' starts a comment line.

class Keyword:
    def __init__(self, text, code, kind, name, line):
        self.text, self.code, self.kind, self.name, self.line = text, code, kind, name, line


def token_name_for(text):
    name = text.upper()
    if name in CLASHING_NAMES:
        name += "_KW"
    return name


def read_keywords(path):
    words, errors = [], []
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split()
            if len(parts) not in (3, 4) or not re.fullmatch(r"-?\d+", parts[1]):
                errors.append(f"{path}:{lineno}: expected 'text code kind [name]'")
                continue
            name = parts[3] if len(parts) == 4 else token_name_for(parts[0])
            if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", name):
                errors.append(f"{path}:{lineno}: '{parts[0]}' needs an explicit token name")
                continue
            words.append(Keyword(parts[0], int(parts[1]), parts[2], name, lineno))
    codes_by_name = {}
    for w in words:
        if w.code <= 256:
            errors.append(f"{path}:{w.line}: code {w.code} of '{w.text}' is reserved "
                          "(0 end of input, 1-255 characters, 256 the error token)")
        old = codes_by_name.get(w.name)
        if old is not None and old != w.code:
            errors.append(f"{path}:{w.line}: token {w.name} has the codes {old} and {w.code}")
        codes_by_name[w.name] = w.code
    if errors:
        fail(errors)
    return codes_by_name


# ---------------------------------------------------------------------------------------------
# Grammar file reader: the declarations we need and every rule with its action, in order.

class Rule:
    def __init__(self, number, lhs, rhs, action, action_line, line):
        self.number, self.lhs, self.rhs = number, lhs, rhs
        self.action, self.action_line, self.line = action, action_line, line


class GrammarFile:
    def __init__(self, path):
        self.path = path
        with open(path, encoding="utf-8") as f:
            self.text = f.read()
        self.prologue = []        # (line, code) of %{ %} and %code blocks
        self.rules = []
        self.has_expect = False
        self.separator_offset = -1
        self._parse()

    def line_of(self, pos):
        return self.text.count("\n", 0, pos) + 1

    def error(self, pos, message):
        raise GrammarError(f"{self.path}:{self.line_of(pos)}: {message}")

    def _skip_code_literal(self, pos):
        """pos at a quote inside C++ code; returns the position after the literal."""
        quote, t = self.text[pos], self.text
        pos += 1
        while pos < len(t) and t[pos] != quote:
            if t[pos] == "\\":
                pos += 1
            elif t[pos] == "\n":
                self.error(pos, "unterminated literal")
            pos += 1
        if pos >= len(t):
            self.error(pos, "unterminated literal")
        return pos + 1

    def _skip_comment(self, pos):
        t = self.text
        if t.startswith("/*", pos):
            end = t.find("*/", pos + 2)
            if end < 0:
                self.error(pos, "unterminated comment")
            return end + 2
        end = t.find("\n", pos)
        return len(t) if end < 0 else end

    def _braced(self, pos):
        """pos at '{'; returns (end position after the matching '}', body text)."""
        t, depth, start = self.text, 0, pos
        while pos < len(t):
            c = t[pos]
            if c in "\"'":
                pos = self._skip_code_literal(pos)
                continue
            if t.startswith("/*", pos) or t.startswith("//", pos):
                pos = self._skip_comment(pos)
                continue
            if c == "{":
                depth += 1
            elif c == "}":
                depth -= 1
                if depth == 0:
                    return pos + 1, t[start + 1:pos]
            pos += 1
        self.error(start, "unterminated action")

    def _parse(self):
        t, pos = self.text, 0
        # Declarations: up to the first %% at the start of a line outside code blocks.
        while pos < len(t):
            if t.startswith("%{", pos):
                end = t.find("%}", pos)
                if end < 0:
                    self.error(pos, "unterminated %{")
                self.prologue.append((self.line_of(pos + 2), t[pos + 2:end]))
                pos = end + 2
                continue
            m = re.compile(r"%code(\s+[a-z]+)?\s*\{").match(t, pos)
            if m:
                end, body = self._braced(m.end() - 1)
                self.prologue.append((self.line_of(m.end()), body))
                pos = end
                continue
            if t.startswith("/*", pos) or t.startswith("//", pos):
                pos = self._skip_comment(pos)
                continue
            if t.startswith("%expect", pos) and not t.startswith("%expect-rr", pos):
                self.has_expect = True
            if t.startswith("%%", pos) and (pos == 0 or t[pos - 1] == "\n"):
                self.separator_offset = pos
                pos += 2
                break
            for forbidden in ("%union", "%glr-parser", "%define lr.type", "%start"):
                if t.startswith(forbidden, pos):
                    self.error(pos, f"{forbidden} is not supported: the first rule's left-hand "
                                    "side is the start symbol")
            pos += 1
        if self.separator_offset < 0:
            self.error(len(t), "no %% before the rules")
        self._parse_rules(pos)

    def _parse_rules(self, pos):
        t = self.text
        token_re = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
        lhs, rhs, action, action_line, rule_line = None, [], None, 0, 0

        def finish_alternative():
            nonlocal rhs, action, action_line
            self.rules.append(Rule(len(self.rules) + 1, lhs, rhs, action, action_line, rule_line))
            rhs, action, action_line = [], None, 0

        in_alternative = False
        while pos < len(t):
            c = t[pos]
            if c.isspace():
                pos += 1
                continue
            if t.startswith("/*", pos) or t.startswith("//", pos):
                pos = self._skip_comment(pos)
                continue
            if t.startswith("%%", pos):
                break
            m = token_re.match(t, pos)
            if m:
                name = m.group(0)
                after = pos = m.end()
                while after < len(t) and t[after] in " \t\r\n":
                    after += 1
                if after < len(t) and t[after] == ":":
                    if in_alternative:
                        finish_alternative()
                    lhs, rule_line, in_alternative = name, self.line_of(m.start()), True
                    pos = after + 1
                    continue
                if lhs is None:
                    self.error(m.start(), f"'{name}' before the first rule")
                if action is not None:
                    self.error(action_pos, "mid-rule actions are not supported")
                rhs.append(name)
                continue
            if c == "'":
                end = self._skip_code_literal(pos)
                if action is not None:
                    self.error(action_pos, "mid-rule actions are not supported")
                rhs.append(t[pos:end])
                pos = end
                continue
            if c == "{":
                if action is not None:
                    self.error(pos, "mid-rule actions are not supported")
                action_pos = pos
                pos, action = self._braced(pos)
                action_line = self.line_of(action_pos + 1)
                continue
            if c == "|":
                if lhs is None:
                    self.error(pos, "'|' before the first rule")
                finish_alternative()
                pos += 1
                continue
            if c == ";":
                if in_alternative:
                    finish_alternative()
                    in_alternative = False
                pos += 1
                continue
            if t.startswith("%prec", pos):
                m = re.compile(r"%prec\s+([A-Za-z_][A-Za-z0-9_]*|'[^']+')").match(t, pos)
                if not m:
                    self.error(pos, "%prec needs a symbol")
                pos = m.end()
                continue
            if t.startswith("%empty", pos):
                pos += len("%empty")
                continue
            if c == '"':
                self.error(pos, "string aliases are not supported; use the token's name")
            self.error(pos, f"unexpected '{c}' in the rules")
        if in_alternative:
            finish_alternative()


# ---------------------------------------------------------------------------------------------
# Action translation: $$ is the result record, $i the record of the i-th symbol.

def translate_action(grammar, rule):
    code, out, i = rule.action, [], 0
    n = len(rule.rhs)
    while i < len(code):
        c = code[i]
        if c in "\"'":
            j = i + 1
            while j < len(code) and code[j] != c:
                j += 2 if code[j] == "\\" else 1
            out.append(code[i:j + 1])
            i = j + 1
            continue
        if code.startswith("/*", i):
            j = code.find("*/", i + 2)
            j = len(code) if j < 0 else j + 2
            out.append(code[i:j])
            i = j
            continue
        if code.startswith("//", i):
            j = code.find("\n", i)
            j = len(code) if j < 0 else j
            out.append(code[i:j])
            i = j
            continue
        if c == "$":
            if code.startswith("$$", i):
                out.append("yyval")
                i += 2
                continue
            m = re.compile(r"\$(\d+)").match(code, i)
            if m and 1 <= int(m.group(1)) <= n:
                out.append(f"yyvs[{m.group(1)}]")
                i = m.end()
                continue
            raise GrammarError(f"{grammar.path}:{rule.action_line}: rule {rule.number} "
                               f"({rule.lhs}): only $$ and $1 to ${n} are supported here")
        if c == "@" and i + 1 < len(code) and (code[i + 1].isdigit() or code[i + 1] == "$"):
            raise GrammarError(f"{grammar.path}:{rule.action_line}: locations (@) are not "
                               "supported")
        out.append(c)
        i += 1
    return "".join(out)


# ---------------------------------------------------------------------------------------------
# Bison run and the automaton.

def run_bison(bison, grammar, codes, out_dir, prefix):
    used = set(re.findall(r"\b[A-Za-z_][A-Za-z0-9_]*\b", grammar.text))
    declared = sorted((codes[n], n) for n in used if n in codes)
    by_code = {}
    for code, name in declared:
        by_code.setdefault(code, []).append(name)
    clashes = [f"the grammar uses {' and '.join(names)}, which share the code {code}"
               for code, names in by_code.items() if len(names) > 1]
    if clashes:
        fail(clashes)
    # The declarations go on the %% line itself, so every line keeps its number in messages.
    decl = "%define lr.default-reduction accepting "
    if declared:
        decl += "%token " + " ".join(f"{name} {code}" for code, name in declared) + " "
    sep = grammar.separator_offset
    text = grammar.text[:sep] + decl + grammar.text[sep:]
    y_path = os.path.join(out_dir, prefix + "_grammar.y")
    xml_path = os.path.join(out_dir, prefix + "_grammar.xml")
    with open(y_path, "w", encoding="utf-8") as f:
        f.write(text)
    result = subprocess.run([bison, "--xml=" + xml_path, "-o", os.devnull, y_path],
                            capture_output=True, text=True)
    sys.stderr.write(result.stderr.replace(y_path, grammar.path))
    if result.returncode != 0:
        fail([f"bison failed on {grammar.path}"])
    return xml_path


class ReportState:
    """One state of the report, kept small: the report of a large grammar is big."""

    __slots__ = ("complete_rules", "shifts", "gotos", "has_errors", "reductions")

    def __init__(self, element, rules):
        self.complete_rules = set()
        for item in element.find("itemset"):
            rule = int(item.get("rule-number"))
            if rule > 0 and int(item.get("dot")) == len(rules[rule][1]):
                self.complete_rules.add(rule)
        actions = element.find("actions")
        self.shifts, self.gotos = [], []
        for tr in actions.find("transitions"):
            pair = (tr.get("symbol"), int(tr.get("state")))
            (self.shifts if tr.get("type") == "shift" else self.gotos).append(pair)
        self.has_errors = len(actions.find("errors")) > 0
        self.reductions = []
        for red in actions.find("reductions"):
            if red.get("enabled") != "true" or red.get("rule") == "accept":
                continue
            if red.get("symbol") == "$default":
                raise GrammarError("unexpected default reduction in the report")
            self.reductions.append((red.get("symbol"), int(red.get("rule"))))


class Automaton:
    """The grammar and the states of the XML report."""

    def __init__(self, xml_path):
        self.terminal_code = {}
        self.terminals = []      # (name, code, usefulness)
        self.nonterminals = []   # (symbol number, name, usefulness)
        self.rules = []          # index = bison rule number: (lhs, [rhs], usefulness)
        self.states = []
        for _, element in ET.iterparse(xml_path, events=("end",)):
            tag = element.tag
            if tag == "terminal":
                code = int(element.get("token-number"))
                self.terminal_code[element.get("name")] = code
                self.terminals.append((element.get("name"), code, element.get("usefulness")))
            elif tag == "nonterminal":
                self.nonterminals.append((int(element.get("symbol-number")),
                                          element.get("name"), element.get("usefulness")))
            elif tag == "rule" and element.find("lhs") is not None:
                rhs = [sym.text for sym in element.find("rhs").findall("symbol")]
                self.rules.append((element.find("lhs").text, rhs, element.get("usefulness")))
            elif tag == "state":
                self.states.append(ReportState(element, self.rules))
                element.clear()
        self.nonterminals.sort()

    def number_nonterminals(self):
        """$accept is -1, the start symbol -2, the others follow in Bison's order."""
        start = self.rules[0][1][0]
        order = ["$accept", start] + [name for _, name, _ in self.nonterminals
                                      if name not in ("$accept", start)]
        return {name: -(i + 1) for i, name in enumerate(order)}


def check_grammar(grammar, auto, codes):
    errors = []
    for name, code, _ in auto.terminals:
        if name in ("$end", "error", "$undefined", "YYUNDEF") or name.startswith("'"):
            continue
        if codes.get(name) != code:
            errors.append(f"{grammar.path}: terminal {name} has no code in the keyword data")
    for _, name, usefulness in auto.nonterminals:
        if name.startswith("$@") or name.startswith("@"):
            errors.append(f"{grammar.path}: mid-rule action ({name})")
        elif usefulness != "useful":
            errors.append(f"{grammar.path}: nonterminal {name} is {usefulness}")
    for number, (lhs, rhs, usefulness) in enumerate(auto.rules):
        if usefulness != "useful":
            line = grammar.rules[number - 1].line if 0 < number <= len(grammar.rules) else 0
            errors.append(f"{grammar.path}:{line}: rule {number} ({lhs}) is {usefulness}")
    if not grammar.has_expect:
        errors.append(f"{grammar.path}: %expect is missing (pin the conflict count)")
    if len(auto.rules) - 1 != len(grammar.rules):
        errors.append(f"{grammar.path}: Bison counts {len(auto.rules) - 1} rules, "
                      f"the reader {len(grammar.rules)}")
    else:
        for rule in grammar.rules:
            lhs, rhs, _ = auto.rules[rule.number]
            if lhs != rule.lhs or len(rhs) != len(rule.rhs):
                errors.append(f"{grammar.path}:{rule.line}: rule {rule.number} reads as "
                              f"{rule.lhs} but Bison has {lhs}")
    if errors:
        fail(errors)


# ---------------------------------------------------------------------------------------------
# Row tables.

class StateRows:
    def __init__(self):
        self.default = 0
        self.actions = []   # (symbol, action)
        self.gotos = []     # (nonterminal, state)
        self.complete_rules = set()


def build_rows(grammar, auto, nt_number):
    rows = []
    for state in auto.states:
        sr = StateRows()
        sr.complete_rules = state.complete_rules
        shifts, accept = [], False
        for sym, target in state.shifts:
            if sym == "$end":
                accept = True
            else:
                shifts.append((auto.terminal_code[sym], target))
        sr.gotos = [(nt_number[sym], target) for sym, target in state.gotos]
        has_errors = state.has_errors
        reductions = {}
        for sym, rule in state.reductions:
            reductions.setdefault(rule, []).append(auto.terminal_code[sym])
        # A default reduction ignores the look-ahead, so a state keeps its rows when a token is
        # an error there (%nonassoc): with a default, a < b < c would be accepted.
        if not shifts and not accept and not has_errors and len(reductions) == 1:
            sr.default = -next(iter(reductions))
        else:
            sr.actions = sorted(shifts)
            if accept:
                sr.actions.append((0, 0))
            for rule in sorted(reductions):
                sr.actions.extend((code, -rule) for code in sorted(reductions[rule]))
        sr.gotos.sort()
        rows.append(sr)
    return rows


# ---------------------------------------------------------------------------------------------
# Packed look-up tables: what the driver reads to find a state's action or goto in one step.

INT16_MAX = 32767


def comb(rows):
    """Lays rows (dicts of key >= 0 to value) over one another in one run of slots: each row at a
    base of its own, the lowest where none of its keys meets a taken slot; rows with the same
    entries share a base. Returns (bases, checks, values); a slot's check is its key (-1 when
    free), so a look-up of key k in row s hits when checks[bases[s] + k] == k: a slot with that
    key belongs to the row whose base is bases[s], and no other row has that base. A row without
    entries gets the number of slots as base, which no look-up reaches."""
    bases, placed = [None] * len(rows), {}
    taken, base_taken, length = 0, 0, 0  # bit sets over slots
    checks, values = [], []
    for s in sorted(range(len(rows)), key=lambda s: (-len(rows[s]), s)):
        entries = tuple(sorted(rows[s].items()))
        if not entries:
            continue
        if entries in placed:
            bases[s] = placed[entries]
            continue
        blocked = base_taken
        for key, _ in entries:
            blocked |= taken >> key
        free = ~blocked & ((1 << (length + 1)) - 1)
        base = (free & -free).bit_length() - 1
        end = base + entries[-1][0] + 1
        if end > length:
            checks.extend([-1] * (end - length))
            values.extend([0] * (end - length))
            length = end
        for key, value in entries:
            taken |= 1 << (base + key)
            checks[base + key], values[base + key] = key, value
        base_taken |= 1 << base
        placed[entries] = base
        bases[s] = base
    return [length if b is None else b for b in bases], checks, values


class Packed:
    """The action and goto look-ups of every state. Of a state's reductions the one taken on
    the most look-aheads is kept apart (its rule and the set of those look-aheads), the other
    action rows go into the action comb; gotos are keyed by -nonterminal."""

    def __init__(self, rows):
        self.reduce_rule, self.reduce_set, sets, action_rows = [], [], {}, []
        for sr in rows:
            actions = {}
            for sym, act in sr.actions:
                actions.setdefault(sym, act)
            counts = {}
            for act in actions.values():
                if act < 0:
                    counts[act] = counts.get(act, 0) + 1
            rule, index = 0, 0
            if counts:
                rule = max(counts, key=lambda a: (counts[a], a))
                lookaheads = frozenset(sym for sym, act in actions.items() if act == rule)
                index = sets.setdefault(lookaheads, len(sets))
                actions = {sym: act for sym, act in actions.items() if act != rule}
            self.reduce_rule.append(rule)
            self.reduce_set.append(index)
            action_rows.append(actions)
        self.max_terminal = max([sym for sr in rows for sym, _ in sr.actions] + [0])
        self.set_words = self.max_terminal // 64 + 1
        self.set_bits = []
        for lookaheads in sorted(sets, key=sets.get):
            words = [0] * self.set_words
            for sym in lookaheads:
                words[sym // 64] |= 1 << (sym % 64)
            self.set_bits.extend(words)
        self.actions = comb(action_rows)
        self.gotos = comb([{-sym: target for sym, target in sr.gotos} for sr in rows])

    def check_limits(self, grammar):
        errors = []
        for what, (_, checks, values) in (("action", self.actions), ("goto", self.gotos)):
            if max(checks + values + [0]) > INT16_MAX or min(values + [0]) < -INT16_MAX:
                errors.append(f"{grammar.path}: the {what} table needs more than 16 bits")
        if len(self.set_bits) // self.set_words > 65535:
            errors.append(f"{grammar.path}: too many look-ahead sets")
        if errors:
            fail(errors)


def check_make_stmt(grammar, rows):
    errors = []
    for rule in grammar.rules:
        if not rule.action or "make_stmt" not in rule.action or LOOKAHEAD_MARKER in rule.action:
            continue
        for number, sr in enumerate(rows):
            if rule.number in sr.complete_rules and sr.default != -rule.number:
                errors.append(f"{grammar.path}:{rule.action_line}: rule {rule.number} "
                              f"({rule.lhs}) calls make_stmt but state {number} reads a "
                              "look-ahead before reducing it")
    if errors:
        fail(errors)


# ---------------------------------------------------------------------------------------------
# Output.

HEADER_NOTE = "// Generated by tools/lrgen from {src}; edit the grammar, not this file.\n"


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def int_array(values, per_line=16):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append("    " + ", ".join(str(v) for v in values[i:i + per_line]) + ",")
    return "\n".join(lines) if lines else "    0,"


def pair_array(pairs, per_line=8):
    lines = []
    for i in range(0, len(pairs), per_line):
        lines.append("    " + " ".join(f"{{{a}, {b}}}," for a, b in pairs[i:i + per_line]))
    return "\n".join(lines)


def write_tables(args, grammar, auto, rows, packed, nt_number, codes):
    src = os.path.basename(grammar.path)
    ns_open = "".join(f"namespace {p} {{\n" for p in args.namespace.split("::"))
    ns_close = "".join("}\n" for _ in args.namespace.split("::"))
    table = args.prefix + "Tables"

    header = HEADER_NOTE.format(src=src) + "#pragma once\n\n#include \"core/kxlrdriver.h\"\n\n"
    header += ns_open + f"/// The LR tables of {src}.\nextern const TKxLrTables {table};\n" + ns_close
    write_if_changed(os.path.join(args.out_dir, args.prefix + "_tables.h"), header)

    yya, yyg = [(0, 0)], [(0, 0)]
    yyd, yyal, yyah, yygl, yygh = [], [], [], [], []
    for sr in rows:
        yyd.append(sr.default)
        yyal.append(len(yya))
        yya.extend(sr.actions)
        yyah.append(len(yya) - 1)
        yygl.append(len(yyg))
        yyg.extend(sr.gotos)
        yygh.append(len(yyg) - 1)
    yyr = [(0, 0)] + [(len(rhs), nt_number[lhs]) for lhs, rhs, _ in auto.rules[1:]]
    actions, gotos = args.prefix + "Actions", args.prefix + "Gotos"
    body = HEADER_NOTE.format(src=src) + f"#include \"{args.prefix}_tables.h\"\n\n" + ns_open
    body += (f"extern const TKxLrActionLookup {actions};  // {args.prefix}_comb_actions.cpp\n"
             f"extern const TKxLrComb {gotos};  // {args.prefix}_comb_gotos.cpp\n\n")
    body += "namespace {\n"
    body += f"// Action rows from index 1: {len(yya) - 1} rows.\n"
    body += f"constexpr TYYARec yya[] = {{\n{pair_array(yya)}\n}};\n"
    body += f"// Goto rows from index 1: {len(yyg) - 1} rows.\n"
    body += f"constexpr TYYARec yyg[] = {{\n{pair_array(yyg)}\n}};\n"
    for name, values in (("yyd", yyd), ("yyal", yyal), ("yyah", yyah), ("yygl", yygl),
                         ("yygh", yygh)):
        body += f"constexpr int32_t {name}[] = {{\n{int_array(values)}\n}};\n"
    body += f"// Rules from index 1: (length, left-hand side).\n"
    body += f"constexpr TYYRRec yyr[] = {{\n{pair_array(yyr)}\n}};\n"
    body += "}  // namespace\n\n"
    body += (f"const TKxLrTables {table} = {{yya, {len(yya) - 1}, yyg, {len(yyg) - 1}, yyd, yyal, "
             f"yyah, yygl, yygh, {len(rows)}, yyr, {len(yyr) - 1}, &{actions}, &{gotos}}};\n")
    body += ns_close
    write_if_changed(os.path.join(args.out_dir, args.prefix + "_tables.cpp"), body)

    # The arrays' names differ between the files, which a unity build compiles as one.
    def comb_arrays(packed_comb, what, kind):
        bases, checks, values = packed_comb
        text = f"// Per state: the slot of key 0 of its {what}.\n"
        text += f"constexpr int32_t {kind}Base[] = {{\n{int_array(bases)}\n}};\n"
        text += f"// Per slot: its key, -1 when free; {len(checks)} slots.\n"
        text += f"constexpr int16_t {kind}Check[] = {{\n{int_array(checks)}\n}};\n"
        text += f"constexpr int16_t {kind}Value[] = {{\n{int_array(values)}\n}};\n"
        return text, f"{{{kind}Base, {kind}Check, {kind}Value, {len(checks)}}}"

    text, comb_init = comb_arrays(packed.actions, "action rows but the reduction kept apart",
                                  "action")
    body = HEADER_NOTE.format(src=src) + "#include \"core/kxlrdriver.h\"\n\n" + ns_open
    body += "namespace {\n" + text
    body += "// Per state: the reduction taken on most look-aheads (-rule), 0 when none.\n"
    body += f"constexpr int16_t actionReduction[] = {{\n{int_array(packed.reduce_rule)}\n}};\n"
    body += "// Per state: the set of look-aheads of that reduction.\n"
    body += f"constexpr uint16_t actionLookaheads[] = {{\n{int_array(packed.reduce_set)}\n}};\n"
    body += f"// Sets of look-ahead codes, {packed.set_words} words each.\n"
    body += (f"constexpr uint64_t actionSets[] = {{\n"
             f"{int_array([f'0x{w:x}u' for w in packed.set_bits], 6)}\n}};\n")
    body += "}  // namespace\n\n"
    body += (f"extern const TKxLrActionLookup {actions};\n"
             f"const TKxLrActionLookup {actions} = {{{comb_init}, actionReduction, "
             f"actionLookaheads, actionSets, {packed.set_words}, {packed.max_terminal}}};\n")
    body += ns_close
    write_if_changed(os.path.join(args.out_dir, args.prefix + "_comb_actions.cpp"), body)

    text, comb_init = comb_arrays(packed.gotos, "gotos, keyed by -nonterminal", "goto")
    body = HEADER_NOTE.format(src=src) + "#include \"core/kxlrdriver.h\"\n\n" + ns_open
    body += "namespace {\n" + text + "}  // namespace\n\n"
    body += f"extern const TKxLrComb {gotos};\nconst TKxLrComb {gotos} = {comb_init};\n"
    body += ns_close
    write_if_changed(os.path.join(args.out_dir, args.prefix + "_comb_gotos.cpp"), body)

    names = sorted((code, name) for name, code in codes.items())
    tokens = HEADER_NOTE.format(src=os.path.basename(args.keywords)) + "#pragma once\n\n" + ns_open
    tokens += "/// Terminal codes of the grammar, from the keyword data.\nenum : int {\n"
    tokens += "    ERROR_TOKEN = 256,\n"
    tokens += "".join(f"    {name} = {code},\n" for code, name in names)
    tokens += "};\n" + ns_close
    write_if_changed(os.path.join(args.out_dir, args.prefix + "_tokens.h"), tokens)


def write_actions(args, grammar):
    src_abs = os.path.abspath(grammar.path)
    src = os.path.basename(grammar.path)
    ns_open = "".join(f"namespace {p} {{\n" for p in args.namespace.split("::"))
    ns_close = "".join("}\n" for _ in args.namespace.split("::"))
    rules = grammar.rules
    parts = max(1, min(args.parts, len(rules)))
    per_part = (len(rules) + parts - 1) // parts
    signature = f"(int yyrule, {args.value}& yyval, {args.value}* yyvs)"
    bounds = []
    for k in range(args.parts):
        name = f"{args.prefix}_actions_{k}.cpp"
        chunk = rules[k * per_part:(k + 1) * per_part] if k < parts else []
        lines = []

        def emit(text):
            lines.extend(text.split("\n"))

        def back_to_this_file():
            lines.append(f"#line {len(lines) + 2} \"{name}\"")

        emit(HEADER_NOTE.format(src=src).rstrip("\n"))
        emit(f"#include \"{args.header}\"\n#include \"{args.prefix}_tokens.h\"")
        for pline, code in grammar.prologue:
            lines.append(f"#line {pline} \"{src_abs}\"")
            emit(code)
            back_to_this_file()
        emit(ns_open.rstrip("\n"))
        emit(f"template <>\nvoid {args.cls}::yyactionPart<{k}>{signature} {{")
        emit("    (void)yyval;\n    (void)yyvs;\n    switch (yyrule) {")
        for rule in chunk:
            if not rule.action or not rule.action.strip():
                continue
            lines.append(f"    case {rule.number}: {{")
            lines.append(f"#line {rule.action_line} \"{src_abs}\"")
            emit(translate_action(grammar, rule))
            back_to_this_file()
            emit("        break;\n    }")
        emit("    default:\n        break;\n    }\n}")
        emit(ns_close.rstrip("\n"))
        write_if_changed(os.path.join(args.out_dir, name), "\n".join(lines) + "\n")
        if chunk:
            bounds.append((k, chunk[-1].number))
    disp = [HEADER_NOTE.format(src=src), f"#include \"{args.header}\"\n\n", ns_open]
    for k in range(args.parts):
        disp.append(f"template <>\nvoid {args.cls}::yyactionPart<{k}>{signature};\n")
    disp.append(f"\nvoid {args.cls}::yyaction{signature} {{\n")
    for k, last in bounds:
        disp.append(f"    if (yyrule <= {last}) {{\n        yyactionPart<{k}>(yyrule, yyval, yyvs);\n"
                    "        return;\n    }\n")
    disp.append("}\n" + ns_close)
    write_if_changed(os.path.join(args.out_dir, args.prefix + "_yyaction.cpp"), "".join(disp))


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--grammar", required=True)
    p.add_argument("--keywords", required=True)
    p.add_argument("--out-dir", required=True)
    p.add_argument("--prefix", required=True, help="file and table name prefix")
    p.add_argument("--namespace", required=True, help="namespace of tables and tokens")
    p.add_argument("--class", dest="cls", required=True, help="class owning yyaction")
    p.add_argument("--value", required=True, help="value record type")
    p.add_argument("--header", required=True, help="header declaring the class")
    p.add_argument("--parts", type=int, default=4, help="number of action files")
    p.add_argument("--bison", default="bison")
    args = p.parse_args()
    os.makedirs(args.out_dir, exist_ok=True)
    try:
        codes = read_keywords(args.keywords)
        grammar = GrammarFile(args.grammar)
        xml_path = run_bison(args.bison, grammar, codes, args.out_dir, args.prefix)
        auto = Automaton(xml_path)
        check_grammar(grammar, auto, codes)
        nt_number = auto.number_nonterminals()
        rows = build_rows(grammar, auto, nt_number)
        check_make_stmt(grammar, rows)
        packed = Packed(rows)
        packed.check_limits(grammar)
        write_tables(args, grammar, auto, rows, packed, nt_number, codes)
        write_actions(args, grammar)
    except GrammarError as e:
        fail([str(e)])


if __name__ == "__main__":
    main()
