// The DB2 lexer: its keyword table against the keyword data file, the scanner's tokens as a table
// of dumps (input → code, token type and text per token), the at-sign delimiter, the end of the
// input, and that no character of the input is ever lost.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "dialects/db2/kxlexdb2.h"
#include "tools/tokendump/tokendump.h"

using namespace zant;
using tokendump::dumpTokens;
using tokendump::formatTokens;

namespace {

// ---- Keyword table --------------------------------------------------------------------------

struct DataRow {
    std::string text;
    int code;
    std::string kind;
};

std::vector<DataRow> readKeywordData() {
    std::ifstream in(std::string(ZANT_SOURCE_DIR) + "/engine/dialects/db2/db2_keywords.txt");
    EXPECT_TRUE(in.good());
    std::vector<DataRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        DataRow row;
        if (!(fields >> row.text) || row.text[0] == '#') continue;
        fields >> row.code >> row.kind;
        if (row.kind != "token") rows.push_back(row);
    }
    return rows;
}

TEST(KxLexDb2Table, TableIsStrictlyAscendingAndHoldsEveryRowOfTheData) {
    TKxLexerdb2 lexer;
    const std::vector<TRWord>& table = lexer.keywordTable();
    ASSERT_EQ(table.size(), 553u);
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(MyCompareTextLocaleIndependant(table[i - 1].text, table[i].text), 0)
            << ToUtf8(table[i - 1].text) << " / " << ToUtf8(table[i].text);
    int keywords = 0, identifiers = 0, notUsed = 0;
    for (const TRWord& row : table) {
        EXPECT_GE(row.code, 292);
        EXPECT_LE(row.code, 1150);
        EXPECT_TRUE(row.code >= 301 || row.code <= 295) << ToUtf8(row.text);
        keywords += row.kind == ttKeyWord;
        identifiers += row.kind == ttIdentifier;
        notUsed += row.kind == ttKeyWord_NotUsed;
    }
    EXPECT_EQ(keywords, 261);
    EXPECT_EQ(identifiers, 152);
    EXPECT_EQ(notUsed, 140);
    const std::vector<DataRow> data = readKeywordData();
    EXPECT_EQ(data.size(), 553u);
    for (const DataRow& row : data) {
        int value = 0;
        ASSERT_TRUE(lexer.IsKeyword(FromUtf8(row.text), value)) << row.text;
        EXPECT_EQ(getRealTokenCode(value), row.code) << row.text;
    }
}

TEST(KxLexDb2Table, Lookups) {
    struct Case {
        const char* id;
        std::u16string_view text;
        int expected;  // code * 1000 + kind, -1 for no keyword
    };
    const Case cases[] = {
        {"kw-1.first-row", u"ACCTNG", 909 * 1000 + ttIdentifier},
        {"kw-1.last-row", u"zone", 398 * 1000 + ttIdentifier},
        {"kw-2.dense-rank", u"DENSE_RANK", -2},
        {"kw-2.denserank", u"DENSERANK", -2},
        {"kw-2.row-number", u"ROW_NUMBER", -2},
        {"kw-2.rownumber", u"rownumber", -2},
        {"kw-3.select-lower", u"select", 301 * 1000 + ttKeyWord},
        {"kw-3.select-mixed", u"Select", 301 * 1000 + ttKeyWord},
        {"kw-4.client", u"CLIENT", -2},
        {"kw-4.client-acctng", u"CLIENT_ACCTNG", -2},
        {"kw-5.statment", u"STATMENT", -2},
        {"kw-5.statement", u"STATEMENT", -2},
        {"kw-6.flush", u"FLUSH", -1},
        {"kw-6.k", u"K", -1},
        {"kw-6.m", u"m", -1},
        {"kw-6.hyphenated", u"END-IF", -1},
    };
    TKxLexerdb2 lexer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        int value = -1;
        EXPECT_EQ(lexer.IsKeyword(c.text, value), c.expected != -1);
        if (c.expected >= 0) {
            EXPECT_EQ(value, c.expected);
        }
    }
    int client = 0, clientAcctng = 0, statment = 0, statement = 0;
    lexer.IsKeyword(u"CLIENT", client);
    lexer.IsKeyword(u"CLIENT_ACCTNG", clientAcctng);
    EXPECT_NE(client, clientAcctng);
    lexer.IsKeyword(u"STATMENT", statment);
    lexer.IsKeyword(u"STATEMENT", statement);
    EXPECT_EQ(getRealTokenType(statment), ttKeyWord_NotUsed);
    EXPECT_EQ(getRealTokenType(statement), ttKeyWord);
}

// ---- Token dumps ----------------------------------------------------------------------------

struct DumpCase {
    const char* id;
    const char16_t* input;
    const char* tokens;  // formatTokens: "code type text" per line
};

std::string dump(const char16_t* input, WideChar delimiter = u';') {
    TKxLexerdb2 lexer;
    lexer.delimiterChar = delimiter;
    return formatTokens(dumpTokens(lexer, input));
}

const DumpCase kDumps[] = {
    // A hyphen joins two names when the text after it ends with a letter.
    {"name-1.hyphen", u"a-b", "264 ttIdentifier a-b\n"},
    {"name-1.hyphen-digits", u"a-1-b", "264 ttIdentifier a-1-b\n"},
    {"name-1.minus-number", u"col-1", "264 ttIdentifier col\n45 ttMinus -\n263 ttNumber 1\n"},
    {"name-1.minus-name-with-digits", u"x-db2", "264 ttIdentifier x\n45 ttMinus -\n264 ttIdentifier db2\n"},
    {"name-1.hyphen-then-digits", u"a-b-c2",
     "264 ttIdentifier a\n45 ttMinus -\n264 ttIdentifier b\n45 ttMinus -\n264 ttIdentifier c2\n"},
    {"name-1.hyphen-then-plus", u"x-y+1",
     "264 ttIdentifier x-y\n43 ttPlus +\n263 ttNumber 1\n"},
    {"name-1.spaced-minus", u"a - b",
     "264 ttIdentifier a\n259 ttWhiteSpace  \n45 ttMinus -\n259 ttWhiteSpace  \n"
     "264 ttIdentifier b\n"},
    // Two hyphens begin a comment, never a longer name.
    {"name-1.double-hyphen", u"a--b", "264 ttIdentifier a\n258 ttDoublehyphenComment --b\n"},
    {"name-1.keyword-hyphen", u"end-x", "264 ttIdentifier end-x\n"},
    {"name-2.hash-dollar", u"#b $c", "264 ttIdentifier #b\n259 ttWhiteSpace  \n264 ttIdentifier $c\n"},
    {"name-2.lone-hash", u"#", "265 ttMultiCharOperator #\n"},
    {"name-2.k-m", u"K M 4K",
     "264 ttIdentifier K\n259 ttWhiteSpace  \n264 ttIdentifier M\n259 ttWhiteSpace  \n"
     "263 ttNumber 4\n264 ttIdentifier K\n"},
    {"name-2.cjk", u"\u4e2d\u6587 ab\u4e2d", "264 ttIdentifier \u4e2d\u6587\n259 ttWhiteSpace  \n264 ttIdentifier ab\u4e2d\n"},
    // Labels and assignments.
    {"label-1.label-equals", u"x:=1", "279 ttKeyWord x:\n61 ttEquals =\n263 ttNumber 1\n"},
    {"label-1.assign", u"x := 1",
     "264 ttIdentifier x\n259 ttWhiteSpace  \n268 ttMultiCharOperator :=\n259 ttWhiteSpace  \n"
     "263 ttNumber 1\n"},
    {"label-1.loop", u"L1: LOOP", "279 ttKeyWord L1:\n259 ttWhiteSpace  \n490 ttKeyWord LOOP\n"},
    // Before "::" a name is no label: read as one, the colons were written apart.
    {"label-1.double-colon", u"OBJECT::x",
     "665 ttIdentifier OBJECT\n265 ttMultiCharOperator ::\n264 ttIdentifier x\n"},
    // Numbers.
    {"num-1.range", u"1..5", "263 ttNumber 1\n269 ttMultiCharOperator ..\n263 ttNumber 5\n"},
    {"num-1.points", u"1. .5", "261 ttNumber 1.\n259 ttWhiteSpace  \n261 ttNumber .5\n"},
    {"num-1.exponents", u"1e5 2E-3 3.e2",
     "261 ttNumber 1e5\n259 ttWhiteSpace  \n261 ttNumber 2E-3\n259 ttWhiteSpace  \n"
     "261 ttNumber 3.e2\n"},
    {"num-1.no-exponent", u"1e+", "263 ttNumber 1\n264 ttIdentifier e\n43 ttPlus +\n"},
    {"num-1.hex", u"0x1f", "261 ttNumber 0x1f\n"},
    {"num-1.upper-hex", u"0X1F", "261 ttNumber 0X1F\n"},
    {"num-1.upper-digits", u"0x1F", "261 ttNumber 0x1F\n"},
    // Strings: prefixes, doubled quotes, line ends; a backslash is an ordinary character.
    {"str-1.national", u"N'abc'", "262 ttSQString N'abc'\n"},
    {"str-1.graphic", u"g'x'", "262 ttSQString g'x'\n"},
    {"str-1.hex-blank", u"X 'AB'", "262 ttSQString X 'AB'\n"},
    {"str-1.hex", u"X'0A0D'", "262 ttSQString X'0A0D'\n"},
    {"str-2.doubled", u"'it''s'", "262 ttSQString 'it''s'\n"},
    {"str-2.backslash", u"'C:\\' 'a  b'",
     "262 ttSQString 'C:\\\\'\n259 ttWhiteSpace  \n262 ttSQString 'a  b'\n"},
    {"str-2.backslash-quote", u"'\\''x'", "262 ttSQString '\\\\''x'\n"},
    {"str-2.lines", u"'a\r\nb'", "262 ttSQString 'a\\r\\nb'\n"},
    // Quoted names.
    {"dq-1.doubled", u"\"Col\"\"x\"", "264 ttDQString \"Col\"\"x\"\n"},
    {"dq-1.comment-marker-inside", u"\"a/*\" b",
     "264 ttDQString \"a/*\"\n259 ttWhiteSpace  \n264 ttIdentifier b\n"},
    {"dq-1.lines", u"\"a\nb\"", "264 ttDQString \"a\\nb\"\n"},
    // Comments.
    {"cmt-1.nested", u"/* a /* b */ c */", "257 ttSlashStarComment /* a /* b */ c */\n"},
    {"cmt-1.nested-in-run", u"/* a /* b *-*/ c */", "257 ttSlashStarComment /* a /* b *-*/ c */\n"},
    {"cmt-1.between", u"a+/*c*/b",
     "264 ttIdentifier a\n43 ttPlus +\n257 ttSlashStarComment /*c*/\n264 ttIdentifier b\n"},
    {"cmt-1.line", u"x=--c", "264 ttIdentifier x\n61 ttEquals =\n258 ttDoublehyphenComment --c\n"},
    // Operators.
    {"op-1.concat", u"a||b", "264 ttIdentifier a\n265 ttMultiCharOperator ||\n264 ttIdentifier b\n"},
    {"op-1.arrow", u"->", "280 ttRefArrow ->\n"},
    {"op-1.others", u"=> == <> != ^= >= < >",
     "265 ttMultiCharOperator =>\n259 ttWhiteSpace  \n265 ttMultiCharOperator ==\n"
     "259 ttWhiteSpace  \n266 ttMultiCharOperator <>\n259 ttWhiteSpace  \n"
     "266 ttMultiCharOperator !=\n259 ttWhiteSpace  \n266 ttMultiCharOperator ^=\n"
     "259 ttWhiteSpace  \n266 ttMultiCharOperator >=\n259 ttWhiteSpace  \n"
     "266 ttMultiCharOperator < >\n"},
    {"op-1.outer-join", u"(+) ( + )",
     "289 ttKeyWord (+)\n259 ttWhiteSpace  \n289 ttKeyWord ( + )\n"},
    {"op-1.star", u"t.*", "264 ttIdentifier t\n46 ttDot .\n42 ttMulti *\n"},
    {"op-1.sign", u"x=-1", "264 ttIdentifier x\n61 ttEquals =\n45 ttMinus -\n263 ttNumber 1\n"},
    {"op-1.brace", u"{", "274 ttKeyWord {\n"},
    // Host variables and substitution names.
    {"host-1.after-equals", u"=:hv", "61 ttEquals =\n267 ttBindVar :hv\n"},
    {"host-1.hyphen", u":hv-1", "267 ttBindVar :hv-1\n"},
    {"host-1.two", u":h :i", "267 ttBindVar :h\n259 ttWhiteSpace  \n267 ttBindVar :i\n"},
    {"host-1.comment-after", u":h--x", "267 ttBindVar :h\n258 ttDoublehyphenComment --x\n"},
    {"subst-1.amp", u"&x &&x", "264 ttIdentifier &x\n259 ttWhiteSpace  \n264 ttIdentifier &&x\n"},
    {"subst-1.non-ascii", u"&&ann\u00E9e", "264 ttIdentifier &&ann\u00E9e\n"},
    // A lone backslash breaks the line, and keeps its text.
    {"bs-1.lone", u"a \\\nb",
     "264 ttIdentifier a\n259 ttWhiteSpace  \n260 ttBackSlash \\\\\n260 ttReturn \\n\n"
     "264 ttIdentifier b\n"},
    // Keyword kinds: a not-used keyword goes to the grammar as a name; special registers.
    {"kw-1.not-used", u"ALIAS", "264 ttKeyWord ALIAS\n"},
    {"kw-1.first-row", u"ACCTNG", "909 ttIdentifier ACCTNG\n"},
    {"kw-1.special-register", u"CURRENT DATE",
     "404 ttKeyWord CURRENT\n259 ttWhiteSpace  \n431 ttKeyWord DATE\n"},
    {"kw-1.current-date", u"CURRENT_DATE", "264 ttKeyWord CURRENT_DATE\n"},
    // The at sign with the default delimiter ";".
    {"at-1.plain", u"END@", "313 ttKeyWord END\n64 ttAtSign @\n"},
};

TEST(KxLexDb2Dump, EdgeCases) {
    for (const DumpCase& c : kDumps) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(dump(c.input), c.tokens);
    }
}

// Comparisons against what follows them, and written apart: each scans back as written.
const DumpCase kComparisonRuns[] = {
    // Written apart, a comparison ends before a character that begins an operator with the next
    // one: d < >= x is "<" and ">=", never "< >" and "=".
    {"cmp-1.lt-then-ge", u"d < >= x",
     "264 ttIdentifier d\n259 ttWhiteSpace  \n60 ttLessThan <\n259 ttWhiteSpace  \n"
     "266 ttMultiCharOperator >=\n259 ttWhiteSpace  \n264 ttIdentifier x\n"},
    {"cmp-1.bang-then-ne", u"a! <>b",
     "264 ttIdentifier a\n265 ttMultiCharOperator !\n259 ttWhiteSpace  \n"
     "266 ttMultiCharOperator <>\n264 ttIdentifier b\n"},
    {"cmp-1.hat-then-arrow", u"a^ =>b",
     "264 ttIdentifier a\n94 ttHat ^\n259 ttWhiteSpace  \n265 ttMultiCharOperator =>\n"
     "264 ttIdentifier b\n"},
    {"cmp-1.lt-then-shift", u"a< >>b",
     "264 ttIdentifier a\n60 ttLessThan <\n259 ttWhiteSpace  \n"
     "265 ttMultiCharOperator >>\n264 ttIdentifier b\n"},
    // Before anything else it stays one comparison.
    {"cmp-1.apart-before-sign", u"a< >-1",
     "264 ttIdentifier a\n266 ttMultiCharOperator < >\n45 ttMinus -\n263 ttNumber 1\n"},
    {"cmp-1.apart-before-equals", u"a^ ==b",
     "264 ttIdentifier a\n266 ttMultiCharOperator ^ =\n61 ttEquals =\n264 ttIdentifier b\n"},
    {"cmp-2.not-equal", u"a<>b", "264 ttIdentifier a\n266 ttMultiCharOperator <>\n264 ttIdentifier b\n"},
    {"cmp-2.hat-equal", u"a^=:h", "264 ttIdentifier a\n266 ttMultiCharOperator ^=\n267 ttBindVar :h\n"},
    {"cmp-2.le-sign", u"a<=-1",
     "264 ttIdentifier a\n266 ttMultiCharOperator <=\n45 ttMinus -\n263 ttNumber 1\n"},
    // A "." before a digit begins a number.
    {"cmp-2.ge-fraction", u"a>=.5", "264 ttIdentifier a\n266 ttMultiCharOperator >=\n261 ttNumber .5\n"},
    {"cmp-2.sign-fraction", u"a=-.5",
     "264 ttIdentifier a\n61 ttEquals =\n45 ttMinus -\n261 ttNumber .5\n"},
    {"cmp-2.range", u"x..5", "264 ttIdentifier x\n269 ttMultiCharOperator ..\n263 ttNumber 5\n"},
    // A comparison cut before a host variable keeps its comparison code.
    {"cmp-2.le-host", u"a<=:h", "264 ttIdentifier a\n266 ttMultiCharOperator <=\n267 ttBindVar :h\n"},
    {"cmp-2.sign-host", u"a=-:h",
     "264 ttIdentifier a\n61 ttEquals =\n45 ttMinus -\n267 ttBindVar :h\n"},
    {"cmp-3.arrow", u"p->q", "264 ttIdentifier p\n280 ttRefArrow ->\n264 ttIdentifier q\n"},
    {"cmp-3.assign", u"x := -1",
     "264 ttIdentifier x\n259 ttWhiteSpace  \n268 ttMultiCharOperator :=\n259 ttWhiteSpace  \n"
     "45 ttMinus -\n263 ttNumber 1\n"},
    // "#" and "$" that end an operator run begin the name after them.
    {"cmp-4.dot-hash-name", u"s.#x", "264 ttIdentifier s\n46 ttDot .\n264 ttIdentifier #x\n"},
    {"cmp-4.equals-dollar-name", u"a=$b",
     "264 ttIdentifier a\n61 ttEquals =\n264 ttIdentifier $b\n"},
    {"cmp-4.dollars-alone", u"$$ x", "265 ttMultiCharOperator $$\n259 ttWhiteSpace  \n264 ttIdentifier x\n"},
};

TEST(KxLexDb2Dump, ComparisonRuns) {
    for (const DumpCase& c : kComparisonRuns) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(dump(c.input), c.tokens);
    }
}

TEST(KxLexDb2Dump, AtSignDelimiterEndsAStatement) {
    const DumpCase cases[] = {
        {"at-2.after-word", u"END@", "313 ttKeyWord END\n59 ttSemicolon @\n"},
        {"at-2.twice", u"@@", "59 ttSemicolon @\n59 ttSemicolon @\n"},
        // The end of the statement ends an operator written against it: "=@" is no operator.
        {"at-2.after-operator", u"a =@", "264 ttIdentifier a\n259 ttWhiteSpace  \n61 ttEquals =\n"
                                         "59 ttSemicolon @\n"},
        {"at-2.after-operator-run", u"a<>@@",
         "264 ttIdentifier a\n266 ttMultiCharOperator <>\n59 ttSemicolon @\n59 ttSemicolon @\n"},
    };
    for (const DumpCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(dump(c.input, u'@'), c.tokens);
    }
    // With the delimiter ";" an "@" in an operator run stays in it.
    EXPECT_EQ(dump(u"=@"), "265 ttMultiCharOperator =@\n");
}

TEST(KxLexDb2Dump, QuestionMarkFollowsTheFlag) {
    TKxLexerdb2 lexer;
    EXPECT_EQ(formatTokens(dumpTokens(lexer, u"?")), "264 ttQuestionSign ?\n");
    lexer.IsQMarkToIdent = false;
    EXPECT_EQ(formatTokens(dumpTokens(lexer, u"?")), "265 ttMultiCharOperator ?\n");
}

TEST(KxLexDb2Dump, CustomizedWordsChangeTheTypeButNotTheCode) {
    TKxLexerdb2 lexer;
    lexer.customizeKeyword(u"SELECT", false);
    lexer.customizeKeyword(u"foo,ZONE", true);
    EXPECT_EQ(formatTokens(dumpTokens(lexer, u"select foo zone")),
              "301 ttIdentifier select\n259 ttWhiteSpace  \n264 ttKeyWord foo\n"
              "259 ttWhiteSpace  \n398 ttKeyWord zone\n");
}

// ---- End of input and text kept -------------------------------------------------------------

TEST(KxLexDb2End, OpenLiteralsAreKeptAsTheirKind) {
    const DumpCase cases[] = {
        {"end-1.string", u"a 'b", "264 ttIdentifier a\n259 ttWhiteSpace  \n262 ttSQString 'b\n"},
        {"end-1.comment", u"/* x", "257 ttSlashStarComment /* x\n"},
        {"end-1.name", u"\"x", "264 ttDQString \"x\n"},
    };
    for (const DumpCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(dump(c.input), c.tokens);
    }
}

TEST(KxLexDb2End, TokenTextsRebuildTheInput) {
    const std::u16string inputs[] = {
        u"CREATE PROCEDURE p (IN a INT)\r\nBEGIN\r\n  DECLARE x INT DEFAULT 0;\r\n"
        u"  L1: LOOP SET x = x-1; IF x<0 THEN LEAVE L1; END IF; END LOOP L1;\r\nEND@\r\n",
        u"SELECT a-b, :h-1, &&v, X 'AB', N'x''y', \"q\"\"n\" FROM t WITH UR@",
        u"/* /* */ */ -- c\r\n'\\' \\ (+) ||| ?? -> .. :: {}\x01\x7f~`",
        u"a\x00b 'c\x00'",
        u"\u00e9t\u00e9 \U0001F600 '\U0001F600'",
    };
    for (const std::u16string& input : inputs) {
        SCOPED_TRACE(ToUtf8(input));
        TKxLexerdb2 lexer;
        std::u16string rebuilt;
        for (const auto& t : dumpTokens(lexer, input)) rebuilt += t.text;
        EXPECT_EQ(rebuilt, input);
    }
}

TEST(KxLexDb2End, LongRunsStayLinear) {
    // A long run of operator characters and a long string: taken in pieces, nothing lost.
    const std::u16string ops(20000, u'+');
    const std::u16string literal = u"'" + std::u16string(50000, u'x') + u"'";
    for (const std::u16string& input : {ops, literal}) {
        TKxLexerdb2 lexer;
        std::u16string rebuilt;
        for (const auto& t : dumpTokens(lexer, input)) rebuilt += t.text;
        EXPECT_EQ(rebuilt.size(), input.size());
        EXPECT_EQ(rebuilt, input);
    }
}

}  // namespace
