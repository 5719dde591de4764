// The Oracle lexer: its keyword table against the keyword data file, the scanner's tokens as a
// table of dumps (input → code, token type and text per token), the SQL*Plus line end of
// literals, the end of the input, and that no character of the input is ever lost.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "dialects/oracle/kxlexoracle.h"
#include "tools/tokendump/tokendump.h"

using namespace zant;
using tokendump::dumpTokens;
using tokendump::formatTokens;

namespace {

// ---- Keyword table --------------------------------------------------------------------------

TEST(KxLexOracleTable, KeywordTableIsTheDataFileInAscendingOrder) {
    std::ifstream in(std::string(ZANT_SOURCE_DIR) + "/engine/dialects/oracle/oracle_keywords.txt");
    // Stopping here keeps an unreadable file from reaching the loop, where it would count zero
    // words and show up as a puzzling mismatch of 0 against 586.
    ASSERT_TRUE(in.good());
    int words = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string text, kind;
        int code = 0;
        // The order of the two tests matters: a blank line fails the read and is skipped before
        // text[0] is looked at. A word that starts with "#" would be dropped as a comment line.
        if (!(fields >> text) || text[0] == '#') continue;
        fields >> code >> kind;
        // Rows of kind "token" are left out of the count. A row without a kind leaves the string
        // empty and is counted.
        if (kind != "token") ++words;
    }
    TKxLexerOracle lexer;
    const auto& table = lexer.keywordTable();
    // The number is pinned twice, once for the file and once for the built table, so adding or
    // removing a keyword means changing both lines.
    EXPECT_EQ(words, 586);
    EXPECT_EQ(table.size(), 586u);
    // Starting at 1 compares each entry with the one before it. The comparison is strict, so two
    // entries that compare equal fail the test just as a wrong order does.
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(MyCompareTextLocaleIndependant(table[i - 1].text, table[i].text), 0)
            << ToUtf8(table[i - 1].text) << " / " << ToUtf8(table[i].text);
}

TEST(KxLexOracleTable, KeywordLookup) {
    struct Case {
        const char* id;
        std::u16string_view text;
        int expected;  // code * 1000 + kind, -1 for no keyword
    };
    // An expected value of 301013 is code 301 with kind 13, and 1079014 is code 1079 with kind 14.
    // A 0 means the word has to be found but its value is left open, as for OVERRIDING.
    const Case cases[] = {
        {"kw-1.lower", u"select", 301013},
        {"kw-1.upper", u"SELECT", 301013},
        {"kw-2.first", u"ABORT", 1079014},
        {"kw-2.last", u"zone", 398012},
        {"kw-3.non-reserved", u"Materialized", 955012},
        {"kw-3.overriding", u"OVERRIDING", 0},
        {"kw-3.timezone-abbr", u"TIMEZONE_ABBR", 0},
        {"kw-4.underscore-first", u"CHAR_BASE", 0},
        {"kw-5.no-keyword", u"SELECTS", -1},
    };
    TKxLexerOracle lexer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        int value = -1;
        // Found or not is decided by ">= 0", the value by "> 0" below, so a 0 row passes through
        // the first check alone and a -1 row expects the lookup to fail.
        EXPECT_EQ(lexer.IsKeyword(c.text, value), c.expected >= 0);
        if (c.expected > 0) {
            EXPECT_EQ(value, c.expected);
        }
    }
}

// ---- Token dumps ----------------------------------------------------------------------------

std::string dump(const WideString& input, bool sqlplusLine = false) {
    // A new lexer for each call keeps flags and leftover state of one input out of the next. The
    // flag has to be set before dumpTokens, which runs the lexer over the text.
    TKxLexerOracle lexer;
    lexer.inSqlPlusLine = sqlplusLine;
    return formatTokens(dumpTokens(lexer, input));
}

struct DumpCase {
    const char* id;
    const char16_t* input;
    const char* tokens;  // formatTokens: "code type text" per line
};

// The fixture adds nothing of its own; it ties the one test body below to the tables of cases,
// which are attached through INSTANTIATE_TEST_SUITE_P.
class KxLexOracleDump : public ::testing::TestWithParam<DumpCase> {};

TEST_P(KxLexOracleDump, Tokens) {
    const DumpCase& c = GetParam();
    // The whole dump is compared as one string, so an extra, missing or reordered token fails as
    // surely as a wrong code or type.
    EXPECT_EQ(dump(c.input), c.tokens) << c.id << ": " << ToUtf8(c.input);
}

// A keyword has one code in either case while its text keeps the spelling of the input. The code
// in the table isn't always the one delivered: ABORT is 1079 in the lookup test but comes out as
// 264 here, still typed ttKeyWord. In word-3 and word-4, "#" and "$" begin a name when a letter
// follows and are tokens of their own when a blank or the end does.
const DumpCase kWords[] = {
    {"word-1", u"select SELECT",
     "301 ttKeyWord select\n"
     "259 ttWhiteSpace  \n"
     "301 ttKeyWord SELECT\n"},
    {"word-2", u"MATERIALIZED USER ABORT ZONE",
     "955 ttIdentifier MATERIALIZED\n"
     "259 ttWhiteSpace  \n"
     "264 ttKeyWord USER\n"
     "259 ttWhiteSpace  \n"
     "264 ttKeyWord ABORT\n"
     "259 ttWhiteSpace  \n"
     "398 ttIdentifier ZONE\n"},
    {"word-3", u"#x $x _x",
     "264 ttIdentifier #x\n"
     "259 ttWhiteSpace  \n"
     "264 ttIdentifier $x\n"
     "259 ttWhiteSpace  \n"
     "264 ttIdentifier _x\n"},
    {"word-4", u"# $",
     "265 ttMultiCharOperator #\n"
     "259 ttWhiteSpace  \n"
     "36 ttDolorSign $\n"},
};
// googletest numbers the cases by their place in the array, as in Words/KxLexOracleDump.Tokens/0,
// so a case put in the middle shifts the names of those after it; the id in the failure text
// stays.
INSTANTIATE_TEST_SUITE_P(Words, KxLexOracleDump, ::testing::ValuesIn(kWords));

const DumpCase kComments[] = {
    {"cmt-1", u"/*+ FULL(t) */",
     "257 ttSlashStarComment /*+ FULL(t) */\n"},
    {"cmt-2", u"/* a /* b */ c */",
     "257 ttSlashStarComment /* a /* b */\n"
     "259 ttWhiteSpace  \n"
     "573 ttIdentifier c\n"
     "259 ttWhiteSpace  \n"
     "265 ttMultiCharOperator */\n"},
    {"cmt-3", u"/* a /*+ b */ c */",
     "257 ttSlashStarComment /* a /*+ b */ c */\n"},
    {"cmt-4", u"x=/*c*/1",
     "264 ttIdentifier x\n"
     "61 ttEquals =\n"
     "257 ttSlashStarComment /*c*/\n"
     "263 ttNumber 1\n"},
    {"cmt-5", u"a!--c\nb",
     "264 ttIdentifier a\n"
     "33 ttSingleCharOperator !\n"
     "258 ttDoublehyphenComment --c\n"
     "260 ttReturn \\n\n"
     "264 ttIdentifier b\n"},
    {"cmt-6", u"/**/x",
     "257 ttSlashStarComment /**/\n"
     "264 ttIdentifier x\n"},
};
INSTANTIATE_TEST_SUITE_P(Comments, KxLexOracleDump, ::testing::ValuesIn(kComments));

// In a q-quoted string a bracket closes with its counterpart and "!" with itself, and the quote in
// "it's" ends nothing. Doubling has no meaning there: lit-3 ends at "]'" and the next quote opens
// a second string. A backslash does not escape the closing quote in lit-7; the doubled backslashes
// in the expected text come from the dump's own escaping. A quoted name has code 264, as a plain
// name does, and differs by type.
const DumpCase kLiterals[] = {
    {"lit-1", u"'it''s'",
     "262 ttSQString 'it''s'\n"},
    {"lit-2", u"q'[it's]' q'(a)' q'{b}' q'<c>' q'!a!'",
     "262 ttSQString q'[it's]'\n"
     "259 ttWhiteSpace  \n"
     "262 ttSQString q'(a)'\n"
     "259 ttWhiteSpace  \n"
     "262 ttSQString q'{b}'\n"
     "259 ttWhiteSpace  \n"
     "262 ttSQString q'<c>'\n"
     "259 ttWhiteSpace  \n"
     "262 ttSQString q'!a!'\n"},
    {"lit-3", u"Q'[a]'' x]'",
     "262 ttSQString Q'[a]'\n"
     "262 ttSQString ' x]'\n"},
    {"lit-4", u"N'abc' n'x'",
     "262 ttSQString N'abc'\n"
     "259 ttWhiteSpace  \n"
     "262 ttSQString n'x'\n"},
    {"lit-5", u"nq'[it's]'",
     "262 ttSQString nq'[it's]'\n"},
    {"lit-6", u"'a\r\nb'",
     "262 ttSQString 'a\\r\\nb'\n"},
    {"lit-7", u"'C:\\data\\' x",
     "262 ttSQString 'C:\\\\data\\\\'\n"
     "259 ttWhiteSpace  \n"
     "264 ttIdentifier x\n"},
    {"lit-8", u"\"Quoted \"\"Name\"\"\"",
     "264 ttDQString \"Quoted \"\"Name\"\"\"\n"},
};
INSTANTIATE_TEST_SUITE_P(Literals, KxLexOracleDump, ::testing::ValuesIn(kLiterals));

// Whole numbers come out as 263; a fraction, an exponent, an "f" suffix or a 0x form makes it 261.
// In num-1 the two dots stay together as a range operator, so "1..10" does not become "1." and
// ".10".
const DumpCase kNumbers[] = {
    {"num-1", u"1..10",
     "263 ttNumber 1\n"
     "269 ttMultiCharOperator ..\n"
     "263 ttNumber 10\n"},
    {"num-2", u"1.5f 2.F .5",
     "261 ttNumber 1.5f\n"
     "259 ttWhiteSpace  \n"
     "261 ttNumber 2.F\n"
     "259 ttWhiteSpace  \n"
     "261 ttNumber .5\n"},
    // 0x takes digits only; before a name character the 0 stands alone: 0xFF is 0 and xFF.
    {"num-3", u"0x1 0xFF 0x",
     "261 ttNumber 0x1\n"
     "259 ttWhiteSpace  \n"
     "263 ttNumber 0\n"
     "264 ttIdentifier xFF\n"
     "259 ttWhiteSpace  \n"
     "261 ttNumber 0x\n"},
    {"num-4", u"1e5 1.5E-3",
     "261 ttNumber 1e5\n"
     "259 ttWhiteSpace  \n"
     "261 ttNumber 1.5E-3\n"},
};
INSTANTIATE_TEST_SUITE_P(Numbers, KxLexOracleDump, ::testing::ValuesIn(kNumbers));

// Blanks may sit inside one token: "( + )" is the same 289 as "(+)", and ": x" is one bind
// variable. In op-3 a dot followed by more of the name belongs to the substitution variable, as in
// "&&x.y", while the last dot of "&&var." is cut off as ttDot. In op-8 ":=" is one token but "=-"
// is two, so "=-1" gives equals, minus and 1.
const DumpCase kOperators[] = {
    {"op-1", u"a.id(+) = b( + )",
     "264 ttIdentifier a\n"
     "46 ttDot .\n"
     "604 ttIdentifier id\n"
     "289 ttKeyWord (+)\n"
     "259 ttWhiteSpace  \n"
     "61 ttEquals =\n"
     "259 ttWhiteSpace  \n"
     "264 ttIdentifier b\n"
     "289 ttKeyWord ( + )\n"},
    {"op-2", u":x : x :1 :new.col",
     "267 ttBindVar :x\n"
     "259 ttWhiteSpace  \n"
     "267 ttBindVar : x\n"
     "259 ttWhiteSpace  \n"
     "267 ttBindVar :1\n"
     "259 ttWhiteSpace  \n"
     "267 ttBindVar :new\n"
     "46 ttDot .\n"
     "264 ttIdentifier col\n"},
    // A name after a colon takes its letters from 128 up: it is never cut before one.
    {"op-2.accented", u"name: f\u00e9lashback, :\u00e9t\u00e9",
     "548 ttIdentifier name\n"
     "267 ttBindVar : f\u00e9lashback\n"
     "44 ttComma ,\n"
     "259 ttWhiteSpace  \n"
     "267 ttBindVar :\u00e9t\u00e9\n"},
    {"op-3", u"&x &&x.y &&var. &own\u00e9r..t",
     "264 ttIdentifier &x\n"
     "259 ttWhiteSpace  \n"
     "264 ttIdentifier &&x.y\n"
     "259 ttWhiteSpace  \n"
     "264 ttIdentifier &&var\n"
     "46 ttDot .\n"
     "259 ttWhiteSpace  \n"
     "264 ttIdentifier &own\u00e9r..t\n"},
    {"op-4", u"<<lbl>>",
     "270 ttLabelBegin <<\n"
     "264 ttIdentifier lbl\n"
     "271 ttLabelEnd >>\n"},
    {"op-5", u"f(a => 1) ** 2",
     "264 ttIdentifier f\n"
     "40 ttOpenBracket (\n"
     "264 ttIdentifier a\n"
     "259 ttWhiteSpace  \n"
     "265 ttMultiCharOperator =>\n"
     "259 ttWhiteSpace  \n"
     "263 ttNumber 1\n"
     "41 ttCloseBracket )\n"
     "259 ttWhiteSpace  \n"
     "265 ttMultiCharOperator **\n"
     "259 ttWhiteSpace  \n"
     "263 ttNumber 2\n"},
    {"op-6", u"t@dblink",
     "264 ttIdentifier t\n"
     "64 ttAtSign @\n"
     "264 ttIdentifier dblink\n"},
    // An "@" after other operator characters begins a token of its own, as "@" does first.
    {"op-6.after-operator", u":@ew =@x",
     "58 ttColon :\n"
     "64 ttAtSign @\n"
     "264 ttIdentifier ew\n"
     "259 ttWhiteSpace  \n"
     "61 ttEquals =\n"
     "64 ttAtSign @\n"
     "264 ttIdentifier x\n"},
    {"op-7", u"v t.c%TYPE",
     "264 ttIdentifier v\n"
     "259 ttWhiteSpace  \n"
     "264 ttIdentifier t\n"
     "46 ttDot .\n"
     "573 ttIdentifier c\n"
     "37 ttSingleCharOperator %\n"
     "565 ttKeyWord TYPE\n"},
    {"op-8", u"a||b x:=1 =-1 a.*",
     "264 ttIdentifier a\n"
     "283 ttConcatenationOP ||\n"
     "264 ttIdentifier b\n"
     "259 ttWhiteSpace  \n"
     "264 ttIdentifier x\n"
     "268 ttKeyWord :=\n"
     "263 ttNumber 1\n"
     "259 ttWhiteSpace  \n"
     "61 ttEquals =\n"
     "45 ttMinus -\n"
     "263 ttNumber 1\n"
     "259 ttWhiteSpace  \n"
     "264 ttIdentifier a\n"
     "46 ttDot .\n"
     "42 ttMulti *\n"},
    {"op-9", u"a!=b c<>d e^=f",
     "264 ttIdentifier a\n"
     "266 ttMultiCharOperator !=\n"
     "264 ttIdentifier b\n"
     "259 ttWhiteSpace  \n"
     "573 ttIdentifier c\n"
     "266 ttMultiCharOperator <>\n"
     "264 ttIdentifier d\n"
     "259 ttWhiteSpace  \n"
     "264 ttIdentifier e\n"
     "266 ttMultiCharOperator ^=\n"
     "264 ttIdentifier f\n"},
    // Blanks between the two characters keep one comparison; a line break does not.
    {"op-9b", u"a< >b c ! =d e\t>=\tf g<\n>h",
     "264 ttIdentifier a\n"
     "266 ttMultiCharOperator < >\n"
     "264 ttIdentifier b\n"
     "259 ttWhiteSpace  \n"
     "573 ttIdentifier c\n"
     "259 ttWhiteSpace  \n"
     "266 ttMultiCharOperator ! =\n"
     "264 ttIdentifier d\n"
     "259 ttWhiteSpace  \n"
     "264 ttIdentifier e\n"
     "259 ttWhiteSpace \\t\n"
     "266 ttMultiCharOperator >=\n"
     "259 ttWhiteSpace \\t\n"
     "264 ttIdentifier f\n"
     "259 ttWhiteSpace  \n"
     "264 ttIdentifier g\n"
     "60 ttLessThan <\n"
     "260 ttReturn \\n\n"
     "62 ttGreaterThan >\n"
     "264 ttIdentifier h\n"},
    {"op-10", u"? {",
     "264 ttMultiCharOperator ?\n"
     "259 ttWhiteSpace  \n"
     "274 ttKeyWord {\n"},
    {"op-11", u"x=:b y=&v",
     "264 ttIdentifier x\n"
     "61 ttEquals =\n"
     "267 ttBindVar :b\n"
     "259 ttWhiteSpace  \n"
     "264 ttIdentifier y\n"
     "61 ttEquals =\n"
     "264 ttIdentifier &v\n"},
};
INSTANTIATE_TEST_SUITE_P(Operators, KxLexOracleDump, ::testing::ValuesIn(kOperators));

// ---- SQL*Plus lines, the end of the input, lost text ------------------------------------------

TEST(KxLexOracleLines, LiteralOfASqlplusLineEndsAtTheLineEnd) {
    // In a SQL*Plus command line a quote opens nothing beyond its line: PROMPT it's done.
    EXPECT_EQ(dump(u"it's done\r\nx", true),
              "264 ttIdentifier it\n262 ttSQString 's done\n260 ttReturn \\r\\n\n"
              "264 ttIdentifier x\n");
    // The open name is cut before the line break, which becomes a token of its own, and "b" on the
    // next line is read as a plain name.
    EXPECT_EQ(dump(u"\"a\nb", true), "264 ttDQString \"a\n260 ttReturn \\n\n264 ttIdentifier b\n");
    // So do a comment and a q-quoted string: REM output in /tmp/*.log
    EXPECT_EQ(dump(u"in /tmp/*.log\nx", true),
              "656 ttKeyWord in\n259 ttWhiteSpace  \n47 ttDiv /\n264 ttIdentifier tmp\n"
              "257 ttSlashStarComment /*.log\n260 ttReturn \\n\n264 ttIdentifier x\n");
    // Without the flag the search for "]'" would go on into the next line. CR and LF together make
    // one ttReturn.
    EXPECT_EQ(dump(u"q'[a\r\nb", true),
              "262 ttSQString q'[a\n260 ttReturn \\r\\n\n264 ttIdentifier b\n");
    // Elsewhere the literal runs over the line end.
    EXPECT_EQ(dump(u"'s done\r\nx'"), "262 ttSQString 's done\\r\\nx'\n");
}

TEST(KxLexOracleLines, NoTextIsLost) {
    struct Case {
        const char* id;
        const char16_t* input;
        int lastCode;
    };
    // An unclosed literal, comment or name keeps the code of its kind and takes the rest of the
    // input. In end-2 the last quote closes nothing, because no "]" stands before it.
    const Case cases[] = {
        {"end-1.string", u"x 'open", 262},
        {"end-2.qstring", u"x q'[open'", 262},
        {"end-3.comment", u"x /* open", 257},
        {"end-4.name", u"x \"open", 264},
        {"end-5.nul", u"a\0b", 264},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TKxLexerOracle lexer;
        const auto tokens = dumpTokens(lexer, c.input);
        WideString joined;
        for (const auto& t : tokens) joined += t.text;
        // Joining the token texts has to give back the input exactly, which catches characters
        // that were dropped as well as characters delivered twice.
        EXPECT_EQ(joined, WideString(c.input));
        // The check has to be an ASSERT, since back() on an empty vector is undefined.
        ASSERT_FALSE(tokens.empty());
        EXPECT_EQ(tokens.back().code, c.lastCode);
    }
    // A quoted name is never cut, however long.
    const WideString longName = u"\"" + WideString(2000, u'n') + u"\"";
    TKxLexerOracle lexer;
    const auto tokens = dumpTokens(lexer, longName);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].text, longName);
}

TEST(KxLexOracleLines, QuestionMarkFollowsTheFlag) {
    TKxLexerOracle lexer;
    EXPECT_EQ(formatTokens(dumpTokens(lexer, u"?")), "264 ttMultiCharOperator ?\n");
    // The first dump shows that the flag is on by default. Turning it off moves the code from 264
    // to 265 and leaves the type and text alone, so code that reads the type can't tell the two
    // apart.
    lexer.IsQMarkToIdent = false;
    EXPECT_EQ(formatTokens(dumpTokens(lexer, u"?")), "265 ttMultiCharOperator ?\n");
}

TEST(KxLexOracleLines, Positions) {
    TKxLexerOracle lexer;
    const auto tokens = dumpTokens(lexer, u"ab q'[x\ny]'\r\n  cd");
    // The six tokens are ab, a blank, the q-quoted string, the CR LF, two blanks and cd. The
    // indexes below rely on this count.
    ASSERT_EQ(tokens.size(), 6u);
    EXPECT_EQ(tokens[2].line, 1);
    // Lines and columns count from 1: "ab " fills columns 1 to 3, so the string starts in column
    // 4.
    EXPECT_EQ(tokens[2].column, 4);
    EXPECT_EQ(tokens[4].line, 3);
    EXPECT_EQ(tokens[5].text, u"cd");
    EXPECT_EQ(tokens[5].line, 3);
    EXPECT_EQ(tokens[5].column, 3);
    // The offset counts from 0 over the whole input: 3 characters before the string, 8 in it, 2
    // for CR LF and 2 blanks make 15.
    EXPECT_EQ(tokens[5].offset, 15);
}

}  // namespace
