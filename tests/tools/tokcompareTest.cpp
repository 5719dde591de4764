// The tests' own token comparison: how it reads the tricky scans of each dialect, which
// differences it finds and which layout differences it lets through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/tokcompare.h"

using tokcompare::Dialect;
using tokcompare::Kind;

namespace {

// Two tables drive these tests. A scan row pairs a text with the tokens that tokenize should read
// from it. A compare row pairs two texts with the verdict compare should give under that row's
// options. Each table feeds its own parameterized suite, which turns every row into a separate
// test named after its id, so a case is added by adding a row. Three plain tests at the end check
// what a verdict alone cannot show: the wording of the report, and the tokens and offsets kept in
// the result. The tests share only constant data, so they can run in any order.
struct ScanCase {
    // Becomes the test's name once each character other than a letter or digit is turned into "_".
    // Two ids in one table must therefore still differ after that change: "a-1.b" and "a.1-b"
    // would both become "a_1_b", and GoogleTest refuses duplicate names.
    const char* id;
    // Part of the case, not a mere setting: "#x" is a comment in the Mysql rows and a word in the
    // Mssql ones.
    Dialect dialect;
    // A C string, so the text ends at its first zero byte and a row cannot hold one inside its
    // text.
    const char* text;
    // The first colon ends the kind, so "operator::=" means an operator whose text is ":=". Line
    // feeds and backspaces inside a token are expected as they stand, not in an escaped form.
    const char* tokens;  ///< "kind:text" per token, separated by " | "
};

// Flattens the tokens into the notation of the scan table, so that one string comparison checks
// kind, text, order and count together and a failure shows both whole lists. No tokens give an
// empty string. Nothing is escaped, so a token text that itself held " | " would look like two
// tokens. Offsets are left out: a wrong offset passes here unnoticed, and a report test below
// checks one instead.
std::string dump(const std::vector<tokcompare::Token>& tokens) {
    std::string out;
    for (const auto& t : tokens) {
        // Each token adds at least its colon, so the string is empty only before the first one.
        // That is why the separator never leads or trails, even when a token's text is empty.
        if (!out.empty()) out += " | ";
        // Making the name a std::string first lets + append the colon and the text; two plain
        // character pointers could not be added.
        out += std::string(tokcompare::kindName(t.kind)) + ":" + t.text;
    }
    return out;
}

// Many rows come in pairs that differ in one blank or in the dialect, so a change to one rule
// should be checked against its partner. "1.2e-7" is one number, but "1.2e - 7" is four tokens:
// 1.2, e, - and 7. In Mysql "5--1" is a number, two minus operators and a number, while "5-- 1" is
// a number and a comment. Blanks and line feeds between tokens yield nothing, and a line comment
// or command line is expected without the line feed that ends it. Backslashes are doubled for C++:
// "'a\\'b'+c" is the text 'a\'b'+c.
const ScanCase kScans[] = {
    {"op-1.longest", Dialect::Mssql, "b>=@x", "word:b | operator:>= | word:@x"},
    {"op-1.minus-minus", Dialect::Mssql, "- -1", "operator:- | operator:- | number:1"},
    {"op-1.dashes-comment", Dialect::Mssql, "--1", "comment:--1"},
    {"op-1.point-minus-point", Dialect::Mssql, "x.-.5", "word:x | operator:. | operator:- | number:.5"},
    {"op-1.range", Dialect::Oracle, "1..10", "number:1 | operator:.. | number:10"},
    {"num-1.exponent", Dialect::Mssql, "1.2e-7", "number:1.2e-7"},
    {"num-1.exponent-split", Dialect::Mssql, "1.2e - 7", "number:1.2 | word:e | operator:- | number:7"},
    {"num-1.hex", Dialect::Mssql, "0x1F", "number:0x1F"},
    {"num-1.float-suffix", Dialect::Oracle, "1.5f 2D", "number:1.5f | number:2D"},
    {"num-1.mysql-digit-name", Dialect::Mysql, "1abc 12e", "word:1abc | word:12e"},
    {"num-1.mysql-digits-variable", Dialect::Mysql, "50@0 1$a", "number:50 | word:@0 | word:1$a"},
    {"num-1.mssql-number-alias", Dialect::Mssql, "1abc", "number:1 | word:abc"},
    {"num-1.db2-hex", Dialect::Db2, "0x1F 0xin", "number:0x1F | number:0x | word:in"},
    {"str-1.national", Dialect::Mssql, "N'a''b'", "literal:N'a''b'"},
    {"str-1.q-quote", Dialect::Oracle, "q'[it's]' nq'{x}'", "literal:q'[it's]' | literal:nq'{x}'"},
    {"str-1.mysql-escape", Dialect::Mysql, "'a\\'b'+c", "literal:'a\\'b' | operator:+ | word:c"},
    {"str-1.access-no-escape", Dialect::Access, "'a\\'+'b'", "literal:'a\\' | operator:+ | literal:'b'"},
    // As the engine's MDX lexer reads them: a backslash after text of the literal takes the next
    // character; one right after the opening quote, a line feed or such a pair does not.
    {"str-1.mdx-escape-after-text", Dialect::Mdx, "'a\\'b'+c",
     "literal:'a\\'b' | operator:+ | word:c"},
    {"str-1.mdx-backslash-first", Dialect::Mdx, "'\\'+'x'",
     "literal:'\\' | operator:+ | literal:'x'"},
    {"str-1.mdx-backslash-after-pair", Dialect::Mdx, "'a\\x\\'+b",
     "literal:'a\\x\\' | operator:+ | word:b"},
    {"str-1.mdx-backslash-after-line-feed", Dialect::Mdx, "'a\n\\'+b",
     "literal:'a\n\\' | operator:+ | word:b"},
    {"str-1.access-date", Dialect::Access, "#2024-01-31# # x", "literal:#2024-01-31# | operator:# | word:x"},
    {"str-1.unterminated", Dialect::Mssql, "'abc\ndef", "literal:'abc\ndef"},
    {"str-1.db2-prefixes", Dialect::Db2, "X'0A' GX'00'", "literal:X'0A' | literal:GX'00'"},
    {"name-1.brackets", Dialect::Mssql, "[a]]b]", "quoted name:[a]]b]"},
    {"name-1.access-brackets-end-at-close", Dialect::Access, "[a]]b]", "quoted name:[a] | operator:] | word:b | operator:]"},
    {"name-1.oracle-bracket-op", Dialect::Oracle, "[a]", "operator:[ | word:a | operator:]"},
    {"name-1.backquote", Dialect::Mysql, "`a``b`", "quoted name:`a``b`"},
    {"name-1.mysql-dq-string", Dialect::Mysql, "\"a\\\"b\"", "literal:\"a\\\"b\""},
    {"cmt-1.nested", Dialect::Mssql, "/* a /* b */ c */x", "comment:/* a /* b */ c */ | word:x"},
    {"cmt-1.not-nested", Dialect::Oracle, "/* a /* b */ c", "comment:/* a /* b */ | word:c"},
    {"cmt-1.mysql-hash", Dialect::Mysql, "#x\n1", "comment:#x | number:1"},
    {"cmt-1.mssql-hash-name", Dialect::Mssql, "#x", "word:#x"},
    {"word-1.oracle-hash-start", Dialect::Oracle, "#log a#b", "operator:# | word:log | word:a#b"},
    {"word-1.access-dollar", Dialect::Access, "Left$(a) $x", "word:Left$ | operator:( | word:a | operator:) | operator:$ | word:x"},
    {"cmt-1.mysql-dashes-operators", Dialect::Mysql, "5--1", "number:5 | operator:- | operator:- | number:1"},
    {"cmt-1.mysql-dashes-blank", Dialect::Mysql, "5-- 1", "number:5 | comment:-- 1"},
    {"cmt-1.mysql-dashes-tab", Dialect::Mysql, "5--\t1", "number:5 | comment:--\t1"},
    {"cmt-1.mdx-slashes", Dialect::Mdx, "a // b\nc", "word:a | comment:// b | word:c"},
    {"cmt-1.mssql-slashes", Dialect::Mssql, "a // b", "word:a | operator:/ | operator:/ | word:b"},
    {"db2-1.terminator", Dialect::Db2, "END@", "word:END | operator:@"},
    {"db2-1.continued-word", Dialect::Db2, "FROM T\\\nABLE", "word:FROM | word:TABLE"},
    {"db2-1.continued-blank", Dialect::Db2, "FROM T \\\nX", "word:FROM | word:T | word:X"},
    {"db2-1.comment-backslash", Dialect::Db2, "-- c:\\\nX", "comment:-- c:\\ | word:X"},
    {"plus-1.rem-with-dashes", Dialect::Oracle, "REM see -- notes don't\nSELECT 1",
     "command line:REM see -- notes don't | word:SELECT | number:1"},
    {"plus-1.prompt", Dialect::Oracle, "prompt it's done\n", "command line:prompt it's done"},
    {"plus-1.prompt-in-statement", Dialect::Oracle, "SELECT a,\nprompt\nFROM t;",
     "word:SELECT | word:a | operator:, | word:prompt | word:FROM | word:t | operator:;"},
    {"plus-1.continuation", Dialect::Oracle, "COLUMN a FORMAT 999 -\nHEADING 'x'",
     "command line:COLUMN a FORMAT 999 - | command line:HEADING 'x'"},
    {"plus-1.minus-in-sql", Dialect::Oracle, "SELECT 1726-\n1 FROM dual;",
     "word:SELECT | number:1726 | operator:- | number:1 | word:FROM | word:dual | operator:;"},
    {"plus-1.command-literal-line", Dialect::Oracle, "DEFINE x = 'a\nb'",
     "command line:DEFINE x = 'a | word:b | literal:'"},
    // A line that begins with a word that is neither a command nor SQL is ignored by the script
    // runner: a quote in it ends at the line end, and the next line begins anew.
    {"plus-1.unknown-command-line", Dialect::Oracle, "loyees it's\nSTART WITH a's\nSELECT 'x' FROM dual;",
     "word:loyees | word:it | literal:'s | command line:START WITH a's | word:SELECT | "
     "literal:'x' | word:FROM | word:dual | operator:;"},
    // The whole first word decides: a name with "_" or digits, or a keyword that begins no
    // statement, begins an unknown command line as LOAD does; a literal there is no word.
    {"plus-1.unknown-name-line", Dialect::Oracle, "log_it('a\nb');\ntype t = 'c\nq'[d]'",
     "word:log_it | operator:( | literal:'a | word:b | literal:'); | word:type | word:t | "
     "operator:= | literal:'c | literal:q'[d]'"},
    // A "/*" in a command line opens nothing beyond its line; nor does a q'[ there.
    {"plus-1.command-line-comment", Dialect::Oracle, "if d./*x\nnull; */\nset x q'[y\nz]'",
     "word:if | word:d | operator:. | comment:/*x | word:null | operator:; | operator:* | "
     "operator:/ | command line:set x q'[y | word:z | operator:] | literal:'"},
    {"plus-1.sql-line-literal", Dialect::Oracle, "SELECT 'a\nb' FROM dual;",
     "word:SELECT | literal:'a\nb' | word:FROM | word:dual | operator:;"},
    {"plus-1.block-no-commands", Dialect::Oracle, "BEGIN\nx := 1;\nl := 'a\nb';\nEND;\n/\nREM x",
     "word:BEGIN | word:x | operator::= | number:1 | operator:; | word:l | operator::= | literal:'a\nb' | "
     "operator:; | word:END | operator:; | operator:/ | command line:REM x"},
    {"plus-1.create-unit", Dialect::Oracle, "CREATE OR REPLACE PROCEDURE p IS\nBEGIN\nNULL;\nEND;\nREM x\n/",
     "word:CREATE | word:OR | word:REPLACE | word:PROCEDURE | word:p | word:IS | word:BEGIN | word:NULL | "
     "operator:; | word:END | operator:; | word:REM | word:x | operator:/"},
    // A "." alone on its line ends the entry of a SQL statement as of a PL/SQL block: the next
    // line begins anew, here as a line the script runner does not know.
    {"plus-1.dot-ends-sql", Dialect::Oracle, "SELECT a\n.\ndate it's\nSELECT 'x' FROM dual;",
     "word:SELECT | word:a | operator:. | word:date | word:it | literal:'s | word:SELECT | "
     "literal:'x' | word:FROM | word:dual | operator:;"},
    {"plus-1.dot-after-comments", Dialect::Oracle, "-- a\n.\ndate it's\nBEGIN\nx := 'a\nb';\nEND;\n/",
     "comment:-- a | operator:. | word:date | word:it | literal:'s | word:BEGIN | word:x | "
     "operator::= | literal:'a\nb' | operator:; | word:END | operator:; | operator:/"},
    // Only words may stand between CREATE and the kind of a PL/SQL unit: after "OR=" the
    // statement is SQL, and a line in it may be a command line.
    {"plus-1.create-not-unit", Dialect::Oracle, "CREATE OR= REPLACE PROCEDURE p IS\nx;\nREM x\n/",
     "word:CREATE | word:OR | operator:= | word:REPLACE | word:PROCEDURE | word:p | word:IS | "
     "word:x | operator:; | command line:REM x | operator:/"},
    // PROCEDURE without CREATE begins a piece of a package, which the layout reads as a unit up
    // to its "/" line: its command lines are compared as tokens, their quotes still ending at
    // the line end; a PROMPT line stays a text line.
    {"plus-1.package-piece", Dialect::Oracle,
     "procedure a's\ninput x;\nDEF y's\nPROMPT a\n/\nDEF z",
     "word:procedure | word:a | literal:'s | word:input | word:x | operator:; | word:DEF | word:y | "
     "literal:'s | command line:PROMPT a | operator:/ | command line:DEF z"},
    {"mysql-1.delimiter", Dialect::Mysql, "DELIMITER $$\nSELECT 1; END$$\nDELIMITER ;",
     "command line:DELIMITER $$ | word:SELECT | number:1 | operator:; | word:END | delimiter:$$ | "
     "command line:DELIMITER ;"},
    {"ctl-1.backspace", Dialect::Mssql, "a\b b", "word:a | character:\b | word:b"},
    {"bom-1.skipped", Dialect::Mssql, "\xEF\xBB\xBFx", "word:x"},
};

// Holds no state; it exists to fix the type that GetParam returns in the test below.
class TokcompareScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(TokcompareScan, ReadsTheTokens) {
    // GoogleTest keeps the row alive for the whole test, so a reference is enough.
    const ScanCase& c = GetParam();
    // The left side is a std::string, so the expected C string is compared by its characters and
    // not by its address.
    EXPECT_EQ(dump(tokcompare::tokenize(c.text, c.dialect)), c.tokens);
}

// Runs the test once per row. The function passed last supplies the part of the name after the
// final slash, as in Cases/TokcompareScan.ReadsTheTokens/op_1_longest, so one row can be picked
// with a test filter; without it the rows would be known only by their position, which shifts when
// a row is inserted.
INSTANTIATE_TEST_SUITE_P(Cases, TokcompareScan, ::testing::ValuesIn(kScans),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and "_" here, so
                             // "op-1.minus-minus" becomes "op_1_minus_minus".
                             std::string name;
                             // Stops at the zero byte that ends the id. An empty id would give an
                             // empty name, which GoogleTest rejects. The cast in the body matters
                             // for bytes above 127: where char is signed they are negative, and
                             // isalnum is undefined for such values.
                             for (const char* p = info.param.id; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// One pair of texts with the verdict expected for it. The order of the two counts: input is the
// text before layout and output the text after it, and the rows that set an option describe what
// the output may add or rewrite, such as a semicolon or a pair of brackets. No row checks that an
// option also works with the two texts swapped.
struct CompareCase {
    const char* id;
    Dialect dialect;
    const char* input;
    const char* output;
    // Rows with false matter as much as those with true: they catch a comparison that has grown
    // too lenient and would let a damaged text through.
    bool equal;
    // The default lets a row leave its options out and so run the strict comparison. The rows
    // whose ids end in "-off" depend on this: they repeat a pair that an option accepts and expect
    // it to be refused without that option.
    tokcompare::Options options = {};
};

// This helper and the three after it each switch on a single option and leave the rest at their
// defaults, so a row shows the effect of that option alone. With this one, "SELECT 1" and "SELECT
// 2" on two lines equal the same text with a semicolon after each statement, while an added comma
// is still a difference.
tokcompare::Options semicolons() {
    tokcompare::Options o;
    o.ignoreSemicolons = true;
    return o;
}

tokcompare::Options endingBlanks() {
    tokcompare::Options o;
    o.blanksEndingCommentLines = true;
    return o;
}

// Lets a plain name match the same name in brackets, whatever its letter case: a equals [A], but
// not [b]. A name already in double quotes does not match its bracketed form. In Oracle the option
// gains nothing, because "[" is read there as an operator and not as the start of a name.
tokcompare::Options brackets() {
    tokcompare::Options o;
    o.bracketedNames = true;
    return o;
}

tokcompare::Options wrapped() {
    tokcompare::Options o;
    o.wrappedLineComments = true;
    return o;
}

// The usual failure guarded against is a blank lost or added where it changes the tokens. "select
// - -1" is a word, two operators and a number, while "select --1" is a word and a comment, so the
// pair must differ although only a blank is gone. For a moved block comment, compare how far each
// later line shifts: indentations of 6 and 9 that become 0 and 3 both moved by 6 and pass; 6 and 9
// that become 0 and 0 moved by 6 and by 9 and fail. The rows call the option helpers, which must
// therefore stand above the table.
const CompareCase kCompares[] = {
    {"layout-1.blanks", Dialect::Mssql, "b>=@x", "b >= @x", true},
    {"layout-1.case", Dialect::Mssql, "select a from t", "SELECT A\nFROM T", true},
    {"layout-1.unicode-case", Dialect::Mssql, "select größe", "SELECT GRÖßE", true},
    {"merge-1.minus-minus", Dialect::Mssql, "select - -1", "select --1", false},
    {"merge-1.slash-star", Dialect::Mssql, "select x / * y", "select x /* y", false},
    {"merge-1.exponent", Dialect::Mssql, "select 1.2e-7", "select 1.2e - 7", false},
    {"merge-1.operator-split", Dialect::Mssql, "a >= b", "a > = b", false},
    {"merge-1.double-dot", Dialect::Mssql, "db..t", "db. .t", false},
    {"merge-1.national", Dialect::Mssql, "N'x'", "N 'x'", false},
    {"merge-1.national-case", Dialect::Mssql, "n'x'", "N'x'", true},
    {"merge-1.float-suffix", Dialect::Oracle, "1.5f", "1.5 f", false},
    {"merge-1.mysql-digit-name", Dialect::Mysql, "SELECT 1abc", "SELECT 1 abc", false},
    {"layout-1.mysql-number-variable", Dialect::Mysql, "LIMIT 50@0", "LIMIT 50 @0", true},
    {"merge-1.substitution", Dialect::Oracle, "&&x", "& &x", false},
    {"merge-1.point-minus", Dialect::Mssql, "x.-.5", "x . - .5", true},
    {"merge-1.point-minus-split", Dialect::Mssql, "x.-.5", "x.-. 5", false},
    {"lit-1.trailing-blanks", Dialect::Mssql, "'abc  '", "'abc'", false},
    {"lit-1.quoted-name-case", Dialect::Mssql, "[a b]", "[A b]", false},
    {"lit-1.q-quote-prefix-case", Dialect::Oracle, "q'[it's]'", "Q'[it's]'", true},
    {"lit-1.q-quote-body", Dialect::Oracle, "q'[it's]'", "q'[it's ]'", false},
    {"lit-1.mysql-escape", Dialect::Mysql, "'a\\'+'b'", "'a\\' + 'b'", false},
    {"lit-1.access-no-escape", Dialect::Access, "'a\\'+'b'", "'a\\' + 'b'", true},
    {"lit-1.unterminated-end", Dialect::Mssql, "SELECT 'abc", "SELECT 'abc ", false},
    {"lit-1.access-date", Dialect::Access, "#2024-01-31#", "# 2024-01-31#", false},
    {"cmt-1.mysql-hash-moved", Dialect::Mysql, "select 1 #x\nfrom t", "select 1\n#x\nfrom t", true},
    {"cmt-1.mysql-hash-changed", Dialect::Mysql, "select 1 #x\nfrom t", "select 1 # x\nfrom t", false},
    {"cmt-1.mysql-dashes", Dialect::Mysql, "5--1", "5 - - 1", true},
    {"cmt-1.mssql-dashes", Dialect::Mssql, "5--1\n", "5 - - 1", false},
    {"cmt-1.mysql-dashes-comment", Dialect::Mysql, "5 -- 1\n", "5 - - 1", false},
    {"cmt-1.mdx-slashes", Dialect::Mdx, "SELECT // rows\n[a] ON 0", "SELECT\n// rows\n[a] ON 0", true},
    {"cmt-1.mdx-slashes-split", Dialect::Mdx, "SELECT // rows\n[a] ON 0", "SELECT / / rows\n[a] ON 0", false},
    {"cmt-1.trailing-blanks", Dialect::Mssql, "SELECT 1 -- x  \t\nFROM t", "SELECT 1 -- x\nFROM t", true},
    {"cmt-1.inner-blank", Dialect::Mssql, "SELECT 1 -- x\nFROM t", "SELECT 1 --x\nFROM t", false},
    {"cmt-1.block-moved", Dialect::Mssql, "  /* a\n     b */\nSELECT 1", "/* a\n   b */\nSELECT 1", true},
    // The later lines of a moved comment move by one amount: each keeps its indentation relative
    // to the others; a line of blanks only may lose them.
    {"cmt-1.block-moved-together", Dialect::Mssql, "x /* c1\n      second\n         third */",
     "x /* c1\nsecond\n   third */", true},
    {"cmt-1.block-moved-apart", Dialect::Mssql, "x /* c1\n      second\n         third */",
     "x /* c1\nsecond\nthird */", false},
    {"cmt-1.block-blank-line", Dialect::Mssql, "x /* c1\n   \n      b */", "x /* c1\n\n   b */", true},
    {"cmt-1.block-changed", Dialect::Mssql, "/* a\n   b */", "/* a\n   c */", false},
    {"cmt-1.block-first-line", Dialect::Mssql, "/* a\n b */", "/*  a\n b */", false},
    {"cmt-1.block-joined", Dialect::Mssql, "/* a\n b */", "/* a b */", false},
    {"cmt-1.block-trailing", Dialect::Mssql, "/* a  \n b */", "/* a\n b */", false},
    {"cmt-1.block-line-end-blanks", Dialect::Mssql, "/* a\n   b */", "/* a \n b */ ", true, endingBlanks()},
    {"cmt-1.block-line-end-blanks-only", Dialect::Mssql, "/* a\n b */", "/* a b */", false, endingBlanks()},
    {"cmt-1.block-line-end-blanks-inside", Dialect::Mssql, "/* a b\n c */", "/* a  b\n c */", false,
     endingBlanks()},
    {"wrap-1.dashes", Dialect::Mssql, "SELECT 1 -- one\nFROM t", "SELECT 1 /* -- one */ FROM t", true, wrapped()},
    {"wrap-1.dashes-off", Dialect::Mssql, "SELECT 1 -- one\nFROM t", "SELECT 1 /* -- one */ FROM t", false},
    {"wrap-1.hash", Dialect::Mysql, "SELECT 1 # one\nFROM t", "SELECT 1 /* # one */ FROM t", true, wrapped()},
    {"wrap-1.slashes", Dialect::Mdx, "SELECT // one\n[a] ON 0", "SELECT /* // one */ [a] ON 0", true, wrapped()},
    {"wrap-1.closing-inside", Dialect::Mssql, "SELECT 1 -- a */ b\nFROM t", "SELECT 1 /* -- a */ b */ FROM t",
     false, wrapped()},
    {"wrap-1.block-changed", Dialect::Mssql, "SELECT 1 -- one\nFROM t", "SELECT 1 /* -- one  */ FROM t", false,
     wrapped()},
    {"semi-1.added", Dialect::Mssql, "SELECT 1\nSELECT 2", "SELECT 1;\nSELECT 2;", true, semicolons()},
    {"semi-1.added-off", Dialect::Mssql, "SELECT 1\nSELECT 2", "SELECT 1;\nSELECT 2;", false},
    {"semi-1.other-token", Dialect::Mssql, "SELECT 1\nSELECT 2", "SELECT 1,\nSELECT 2", false, semicolons()},
    {"nest-1.exec", Dialect::Mssql, "EXEC('select a from t')", "EXEC ('SELECT a\n FROM t')", true},
    {"nest-1.exec-changed", Dialect::Mssql, "EXEC('select a from t')", "EXEC('select a form t')", false},
    {"nest-1.exec-quotes", Dialect::Mssql, "EXEC('select ''x'' from t')", "EXEC('SELECT ''x''\n FROM t')", true},
    {"nest-1.exec-quote-changed", Dialect::Mssql, "EXEC('select ''x''')", "EXEC('SELECT ''X''')", false},
    {"nest-1.not-a-statement", Dialect::Mssql, "SELECT 'select a from t'", "SELECT 'SELECT a FROM t'", false},
    {"nest-1.exec-two-arguments", Dialect::Mssql, "EXEC p('select 1', 'select 2')",
     "EXEC p('select 1', 'SELECT 2')", false},
    {"nest-1.openrowset", Dialect::Mssql, "SELECT * FROM OPENROWSET('P', 'D'; 'u'; 'p', 'select 1')",
     "SELECT * FROM OPENROWSET('P', 'D'; 'u'; 'p', 'SELECT 1')", true},
    {"nest-1.openrowset-provider", Dialect::Mssql, "SELECT * FROM OPENROWSET('p', 'D'; 'u'; 'p', 'select 1')",
     "SELECT * FROM OPENROWSET('P', 'D'; 'u'; 'p', 'select 1')", false},
    {"nest-1.oracle", Dialect::Oracle, "EXEC('select 1')", "EXEC('SELECT 1')", false},
    {"nest-1.execute-immediate", Dialect::Oracle, "BEGIN EXECUTE IMMEDIATE 'grant x to &&o'; END;",
     "BEGIN\n  EXECUTE IMMEDIATE 'GRANT x\n    TO &&o';\nEND;", true},
    {"nest-1.execute-immediate-changed", Dialect::Oracle, "execute immediate 'grant x to u'",
     "execute immediate 'grant y to u'", false},
    {"nest-1.immediate-alone", Dialect::Oracle, "x := immediate('select 1')", "x := immediate('SELECT 1')", false},
    {"db2-1.continued", Dialect::Db2, "SELECT * FROM T\\\nABLE1", "SELECT * FROM TABLE1", true},
    {"db2-1.continued-blank", Dialect::Db2, "FROM T\\\nX", "FROM T \\\nX", false},
    {"db2-1.blank-kept", Dialect::Db2, "FROM T \\\nX", "FROM T X", true},
    {"db2-1.terminator", Dialect::Db2, "END@", "END @", true},
    // A command of the command processor is compared as written up to its terminator, but for
    // its command word's letter case: a path split at its slashes names another file. Only the
    // words that begin no SQL statement are taken for commands.
    {"db2-1.clp-kept", Dialect::Db2, "EXPORT TO /x/y.del OF DEL SELECT * FROM t;\nselect 1 from t;",
     "export TO /x/y.del OF DEL SELECT * FROM t;\nSELECT 1\nFROM t;", true},
    {"db2-1.clp-path", Dialect::Db2, "EXPORT TO /x/y.del OF DEL SELECT * FROM t;",
     "EXPORT TO / x / y.del OF DEL SELECT * FROM t;", false},
    {"db2-1.clp-case", Dialect::Db2, "load from /data/in.del of del insert into t;",
     "LOAD FROM /DATA/IN.DEL OF DEL INSERT INTO T;", false},
    {"db2-1.clp-after-at", Dialect::Db2, "--#SET TERMINATOR @\nSELECT 1 FROM t@\nRUNSTATS ON TABLE s.t@\n",
     "--#SET TERMINATOR @\nSELECT 1\nFROM t@\nRUNSTATS on table s.t@\n", false},
    {"db2-1.clp-next-line-tokens", Dialect::Db2, "EXPORT TO /x/y.del OF DEL\n  SELECT * FROM t@\n\nSELECT 1 FROM t@\n",
     "EXPORT TO /x/y.del OF DEL\n  SELECT * FROM t@\nSELECT 1\nFROM t@\n", true},
    {"db2-1.clp-word-in-statement", Dialect::Db2, "SELECT load FROM t;", "SELECT LOAD FROM t;", true},
    {"db2-1.get-is-sql-too", Dialect::Db2, "get diagnostics x = row_count;",
     "GET DIAGNOSTICS x = ROW_COUNT;", true},
    // An SQL*Plus command line is compared as written: the script runner reads its words, paths
    // and blanks as they stand. SET TRANSACTION and its like are SQL.
    {"plus-1.continuation-kept", Dialect::Oracle, "EXEC p(1726-\n, 2)", "exec p(1726-\n  , 2)", true},
    {"plus-1.continuation-changed", Dialect::Oracle, "EXEC p(1726-\n, 2)", "EXEC p(1726 -\n, 2)", false},
    {"plus-1.path-kept", Dialect::Oracle, "@@sub/x.sql\nset echo on\n", "@@sub/x.sql\nset echo on  \n", true},
    {"plus-1.path-split", Dialect::Oracle, "@@sub/x.sql\n", "@@sub / x.sql\n", false},
    {"plus-1.comment-dashes-join-nothing", Dialect::Oracle, "@@x.sql --- notes ---\ndeclare a int; begin null; end;\n/\n",
     "@@x.sql --- notes ---\nDECLARE a INT; BEGIN NULL; END;\n/\n", true},
    {"plus-1.set-case", Dialect::Oracle, "set echo on\n", "SET ECHO ON\n", false},
    {"plus-1.set-transaction", Dialect::Oracle, "set transaction read only;\n",
     "SET TRANSACTION READ ONLY;\n", true},
    {"plus-1.unknown-word-case", Dialect::Oracle, "execute p(1);\n", "EXECUTE p(1);\n", true},
    // Words that begin PL/SQL statements or name variables are left to the token comparison: a
    // script's block may not be what it seems.
    {"plus-1.exit-in-loop", Dialect::Oracle, "null;\nexit depts when x > 1;\n", "NULL;\nEXIT depts WHEN x > 1;\n", true},
    {"plus-1.variable-named-var", Dialect::Oracle, "null;\nvar := 1;\n", "NULL;\nVAR := 1;\n", true},
    {"plus-1.continuation-moved", Dialect::Oracle, "EXEC p(1726-\n, 2)", "EXEC p(1726 -, 2)", false},
    {"plus-1.minus-in-sql", Dialect::Oracle, "SELECT 1726-\n1 FROM dual;", "SELECT 1726 - 1 FROM dual;", true},
    {"plus-1.rem-dashes", Dialect::Oracle, "REM see -- notes don't\nSELECT 1 FROM dual;",
     "REM see -- notes don't\nSELECT 1\nFROM dual;", true},
    {"plus-1.rem-split", Dialect::Oracle, "REM see -- notes don't\nSELECT 1 FROM dual;",
     "REM see\n-- notes don't\nSELECT 1 FROM dual;", false},
    {"plus-1.prompt-case", Dialect::Oracle, "prompt it's done\nSELECT 1 FROM dual;",
     "PROMPT it's done\nSELECT 1 FROM dual;", true},
    {"plus-1.prompt-text-case", Dialect::Oracle, "prompt it's done\n", "PROMPT IT'S DONE\n", false},
    {"plus-1.prompt-joined", Dialect::Oracle, "SELECT 1 FROM dual;\nPROMPT x\n", "SELECT 1 FROM dual; PROMPT x\n",
     false},
    // Host-language code ends every line with a blank: a literal that its command line's end
    // cut may take it; a closed literal may not.
    {"plus-1.cut-literal-blank", Dialect::Oracle, "load 'a\nselect 1 from dual;",
     "load 'a \nselect 1 from dual;", true, endingBlanks()},
    {"plus-1.cut-literal-blank-plain", Dialect::Oracle, "load 'a\nselect 1 from dual;",
     "load 'a \nselect 1 from dual;", false},
    {"plus-1.closed-literal-blank", Dialect::Oracle, "load 'a'\nselect 1 from dual;",
     "load 'a '\nselect 1 from dual;", false, endingBlanks()},
    {"plus-1.unknown-line-joined", Dialect::Oracle, "select 1 from dual;\nv_x := 'a\nb';",
     "select 1 from dual; v_x := 'a\nb';", false},
    {"plus-1.block-minus", Dialect::Oracle, "BEGIN\nEXIT WHEN a -\nb > 0;\nEND;\n/",
     "BEGIN\n  EXIT WHEN a - b > 0;\nEND;\n/", true},
    {"mysql-1.delimiter-blank", Dialect::Mysql, "DELIMITER $$\nCREATE PROCEDURE p() BEGIN SELECT 1; END$$\nDELIMITER ;",
     "DELIMITER $$\nCREATE PROCEDURE p()\nBEGIN\n  SELECT 1;\nEND $$\nDELIMITER ;", true},
    {"mysql-1.delimiter-split", Dialect::Mysql, "DELIMITER $$\nSELECT 1$$\n", "DELIMITER $$\nSELECT 1$ $\n", false},
    // A DELIMITER line as written, but for the letter case of its word.
    {"mysql-1.delimiter-word-case", Dialect::Mysql, "delimiter $$\nSELECT 1$$\n", "DELIMITER $$\nSELECT 1$$\n", true},
    {"mysql-1.delimiter-line-changed", Dialect::Mysql, "DELIMITER   ;\nSELECT 1;\n", "DELIMITER ;\nSELECT 1;\n",
     false},
    {"brk-1.enclosed", Dialect::Mssql, "SELECT a, b FROM t", "SELECT [A], [b] FROM [t]", true, brackets()},
    {"brk-1.enclosed-off", Dialect::Mssql, "SELECT a FROM t", "SELECT [a] FROM t", false},
    {"brk-1.other-name", Dialect::Mssql, "SELECT a FROM t", "SELECT [b] FROM t", false, brackets()},
    {"brk-1.oracle", Dialect::Oracle, "SELECT a FROM t", "SELECT [a] FROM t", false, brackets()},
    {"brk-1.quoted-kept", Dialect::Mssql, "SELECT \"a\" FROM t", "SELECT [a] FROM t", false, brackets()},
    {"count-1.lost", Dialect::Mssql, "SELECT a, b", "SELECT a,", false},
    {"count-1.added", Dialect::Mssql, "SELECT a", "SELECT a b", false},
    {"ctl-1.dropped", Dialect::Mssql, "SELECT\b 1", "SELECT 1", false},
};

// A fixture of its own because its row type differs from that of the scans. Since the suite names
// differ too, an id may occur in both tables, as "cmt-1.mdx-slashes" does.
class TokcompareCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(TokcompareCompare, FindsTheDifferencesThatMatter) {
    const CompareCase& c = GetParam();
    // Input goes first and output second; swapping them would turn around what the option rows ask
    // for.
    const tokcompare::Result r = tokcompare::compare(c.input, c.output, c.dialect, c.options);
    // When a pair was expected to be equal, the report added here names the difference that was
    // found, which is usually enough to see the cause.
    EXPECT_EQ(r.equal, c.equal) << r.report;
    // Ties the report to the verdict actually returned, not to the expected one: equal texts must
    // leave it empty and differing texts must fill it. It therefore checks that the result agrees
    // with itself even when the verdict is wrong.
    EXPECT_EQ(r.report.empty(), r.equal);
}

// Names the tests by the same rule as the scan suite, so ids must be unique within this table
// after punctuation becomes "_". A change to the rule here has to be made there as well, since
// each suite carries its own copy.
INSTANTIATE_TEST_SUITE_P(Cases, TokcompareCompare, ::testing::ValuesIn(kCompares),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.id; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Both texts begin with SELECT and a, and part ways at the third token, where FROM has become
// FORM. The checks look for fragments of the report and not for the whole of it, so the wording
// around them may change freely.
TEST(TokcompareReport, NamesTheFirstDifferenceWithItsPlaceAndContext) {
    // No options are passed, so this runs the strict comparison.
    const tokcompare::Result r =
        tokcompare::compare("SELECT a\nFROM t", "SELECT a\n  FORM t", Dialect::Mssql);
    // Ends the test at once if the texts are found equal, since there would then be no difference
    // for the checks below to look for.
    ASSERT_FALSE(r.equal);
    // Tokens are counted from zero: SELECT is 0, a is 1, and the differing word is 2.
    EXPECT_NE(r.report.find("token 2"), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("word \"FROM\" at 2:1"), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("word \"FORM\" at 2:3"), std::string::npos) << r.report;
    // The context is put on one line, with the line feed before FROM shown as a blank and the
    // differing token between the marks. Those marks are not ASCII and are compared byte by byte,
    // so this file has to keep the encoding in which the report writes them.
    EXPECT_NE(r.report.find("SELECT a »FROM« t"), std::string::npos) << r.report;
}

// The first three tokens agree and the output then ends, so the difference lies between the
// input's fourth token, b, and nothing at all.
TEST(TokcompareReport, CountsTokensWhenOneTextEndsFirst) {
    const tokcompare::Result r = tokcompare::compare("SELECT a, b", "SELECT a,", Dialect::Mssql);
    ASSERT_FALSE(r.equal);
    EXPECT_EQ(r.inputToken.text, "b");
    // The side that ran out still has a token in the result: one of kind Other with an empty text.
    // Code that reads the result can look at both tokens without first asking which text was
    // shorter.
    EXPECT_EQ(r.outputToken.kind, Kind::Other);
    EXPECT_EQ(r.outputToken.text, "");
    // The comma counts as a token: SELECT, a, the comma and b make 4, and without b there are 3.
    EXPECT_NE(r.report.find("the input has 4 tokens, the output 3"), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("(end of text)"), std::string::npos) << r.report;
}

// In Db2 a backslash at a line's end joins the line to the next, so the input reads as the words
// AB and C. AB matches the output's first word, and the difference is C against D. Places must
// nevertheless refer to the text as it was handed in, or a reader could not find them there.
TEST(TokcompareReport, PlacesDb2TokensInTheTextAsGiven) {
    const tokcompare::Result r = tokcompare::compare("A\\\nB\nC", "AB\nD", Dialect::Db2);
    ASSERT_FALSE(r.equal);
    // The input's bytes are A at 0, the backslash at 1, a line feed at 2, B at 3, a line feed at 4
    // and C at 5. Counted in the joined text, C would be at 3.
    EXPECT_EQ(r.inputToken.offset, 5u);
    EXPECT_EQ(r.outputToken.text, "D");
    EXPECT_NE(r.report.find("word \"C\" at 3:1"), std::string::npos) << r.report;
}

}  // namespace
