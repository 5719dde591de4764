#!/usr/bin/env python3
"""Writes a synthetic grammar of about --rules rules (statements with lists, options and a shared
expression grammar), its keyword data and a host header, to measure how long generating and
compiling a grammar of that size takes:

  synthetic.py --rules 2000 --out-dir /tmp/syn
  time (lrgen.py --grammar /tmp/syn/syn.y --keywords /tmp/syn/syn_keywords.txt … && compile)
"""

import argparse
import os

EXPRESSION = """\
expr
    : expr '+' expr                 { $$.node = Binary($1.node, $2.token, $3.node); }
    | expr '-' expr                 { $$.node = Binary($1.node, $2.token, $3.node); }
    | expr '*' expr                 { $$.node = Binary($1.node, $2.token, $3.node); }
    | expr '/' expr                 { $$.node = Binary($1.node, $2.token, $3.node); }
    | '(' expr ')'                  { $$.node = $2.node; Range($$.node, $1.token, $3.token); }
    | IDENT                         { $$.node = Leaf($1.token); }
    | NUMBER                        { $$.node = Leaf($1.token); }
    ;
"""

RULES_PER_STATEMENT = 9
FIXED_RULES = 4 + 7


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--rules", type=int, default=2000)
    p.add_argument("--out-dir", required=True)
    args = p.parse_args()
    os.makedirs(args.out_dir, exist_ok=True)
    statements = max(1, (args.rules - FIXED_RULES) // RULES_PER_STATEMENT)
    pool = 40

    with open(os.path.join(args.out_dir, "syn_keywords.txt"), "w") as f:
        f.write("IDENT 264 token\nNUMBER 263 token\n")
        for i in range(statements):
            f.write(f"lead{i:04d} {301 + i} ttKeyWord\n")
        for i in range(pool):
            f.write(f"word{i:02d} {301 + statements + i} ttKeyWord\n")

    out = ["%expect 0\n%left '+' '-'\n%left '*' '/'\n%%\n",
           "parse_input\n    : stmt_list                     { SetRoot($1.list); }\n    ;\n",
           "stmt_list\n    : stmt                          { $$.list = List1($1.node); }\n"
           "    | stmt_list ';' stmt            { $$.list = Append($1.list, $3.node); }\n    ;\n",
           "stmt\n"]
    out.append("".join(f"    {'|' if i else ':'} s_{i}{' ' * 24}{{ $$.node = $1.node; }}\n"
                       for i in range(statements)) + "    ;\n")
    for i in range(statements):
        lead, b, c, d = (f"LEAD{i:04d}", f"WORD{i % pool:02d}", f"WORD{(i + 7) % pool:02d}",
                         f"WORD{(i + 13) % pool:02d}")
        out.append(f"""
s_{i}
    : {lead} item_list_{i} opt_{i}
        {{
            $$.node = Statement({i}, $1.token, $2.list);
            Attach($$.node, $3.node);
        }}
    | {lead} {b} IDENT             {{ $$.node = Statement({i}, $1.token, nullptr); Name($$.node, $3.token); }}
    ;
item_list_{i}
    : item_{i}                      {{ $$.list = List1($1.node); }}
    | item_list_{i} ',' item_{i}    {{ $$.list = Append($1.list, $3.node); Separator($3.node, $2.token); }}
    ;
item_{i}
    : IDENT                         {{ $$.node = Leaf($1.token); }}
    | IDENT {c} expr                {{ $$.node = Binary(Leaf($1.token), $2.token, $3.node); }}
    | NUMBER                        {{ $$.node = Leaf($1.token); }}
    ;
opt_{i}
    : /* empty */                   {{ $$.node = nullptr; }}
    | {d} IDENT                     {{ $$.node = Leaf($2.token); Keyword($$.node, $1.token); }}
    ;
""")
    out.append("\n" + EXPRESSION)
    with open(os.path.join(args.out_dir, "syn.y"), "w") as f:
        f.write("".join(out))

    with open(os.path.join(args.out_dir, "synparser.h"), "w") as f:
        f.write("""\
// Host of the synthetic grammar: declarations only, enough to compile the generated files.
#pragma once
#include "core/kxlrdriver.h"
namespace zant::syn {
struct Node;
struct List;
struct Token;
struct SynValue {
    Node* node = nullptr;
    List* list = nullptr;
    Token* token = nullptr;
};
class TSynParser {
public:
    void yyaction(int yyrule, SynValue& yyval, SynValue* yyvs);
    template <int Part>
    void yyactionPart(int yyrule, SynValue& yyval, SynValue* yyvs);
    Node* Statement(int kind, Token* first, List* items);
    Node* Leaf(Token* token);
    Node* Binary(Node* left, Token* op, Node* right);
    List* List1(Node* node);
    List* Append(List* list, Node* node);
    void Attach(Node* node, Node* part);
    void Name(Node* node, Token* name);
    void Keyword(Node* node, Token* keyword);
    void Separator(Node* node, Token* separator);
    void Range(Node* node, Token* first, Token* last);
    void SetRoot(List* list);
};
}  // namespace zant::syn
""")
    print(f"{statements} statements, {statements * RULES_PER_STATEMENT + FIXED_RULES} rules")


if __name__ == "__main__":
    main()
