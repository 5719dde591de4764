// The MDX lexer: its keyword table against the keyword data file, the scanner's tokens as a
// table of dumps (input → code, token type and text per token), and that no character of the
// input is ever lost.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "dialects/mdx/kxlexmdx.h"
#include "tools/tokendump/tokendump.h"

using namespace zant;
using tokendump::dumpTokens;
using tokendump::formatTokens;

namespace {

// ---- Keyword table --------------------------------------------------------------------------

TEST(KxLexMdxTable, HoldsTheDataRowsAfterAnEmptyRowStrictlyAscending) {
    std::ifstream in(std::string(ZANT_SOURCE_DIR) + "/engine/dialects/mdx/mdx_keywords.txt");
    ASSERT_TRUE(in.good());
    int words = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string text, kind;
        int code = 0;
        if (!(fields >> text) || text[0] == '#') continue;
        fields >> code >> kind;
        if (kind != "token") ++words;
    }
    TKxLexerMdx lexer;
    const auto& table = lexer.keywordTable();
    EXPECT_EQ(words, 231);
    ASSERT_EQ(table.size(), 232u);
    EXPECT_TRUE(table[0].text.empty());
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(MyCompareTextLocaleIndependant(table[i - 1].text, table[i].text), 0)
            << ToUtf8(table[i - 1].text) << " / " << ToUtf8(table[i].text);
}

TEST(KxLexMdxTable, KeywordLookup) {
    struct Case {
        const char* id;
        std::u16string_view text;
        int expected;  // code * 1000 + kind, -1 for no keyword
    };
    const Case cases[] = {
        {"kw-1.upper", u"SELECT", 301 * 1000 + ttKeyWord},
        {"kw-1.mixed", u"Select", 301 * 1000 + ttKeyWord},
        {"kw-2.count-is-a-name", u"count", 561 * 1000 + ttIdentifier},
        {"kw-2.max", u"max", 626 * 1000 + ttIdentifier},
        {"kw-3.not", u"not", 321 * 1000 + ttKeyWord},
        {"kw-3.if", u"if", 305 * 1000 + ttKeyWord},
        {"kw-3.alter", u"alter", 426 * 1000 + ttKeyWord},
        {"kw-4.underscore-first", u"default_member", 572 * 1000 + ttKeyWord},
        {"kw-4.later-words", u"subcube", 713 * 1000 + ttKeyWord},
        {"kw-4.last", u"ytd", 709 * 1000 + ttKeyWord},
        {"kw-5.none", u"Measures", -1},
        {"kw-5.prefix", u"SELEC", -1},
    };
    TKxLexerMdx lexer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        int value = -1;
        EXPECT_EQ(lexer.IsKeyword(c.text, value), c.expected >= 0);
        EXPECT_EQ(value, c.expected);
    }
}

// ---- Token dumps ----------------------------------------------------------------------------

std::string dump(const WideString& input, bool qmarkToIdent = true) {
    TKxLexerMdx lexer;
    lexer.IsQMarkToIdent = qmarkToIdent;
    return formatTokens(dumpTokens(lexer, input));
}

struct DumpCase {
    const char* id;
    const char16_t* input;
    const char* tokens;  // formatTokens: "code type text" per line
};

class KxLexMdxDump : public ::testing::TestWithParam<DumpCase> {};

TEST_P(KxLexMdxDump, Tokens) {
    const DumpCase& c = GetParam();
    EXPECT_EQ(dump(c.input), c.tokens) << c.id << ": " << ToUtf8(c.input);
}

const DumpCase kNames[] = {
    {"name-1", u"[Measures].[Sales Amount]",
     "282 ttDBString [Measures]\n46 ttDot .\n282 ttDBString [Sales Amount]\n"},
    {"name-2.doubled", u"[a]]b]", "282 ttDBString [a]]b]\n"},
    {"name-3.key", u"&[2020]", "286 ttUnknown &[2020]\n"},
    {"name-3.key-path", u"[Date].&[2020]&[Q1]",
     "282 ttDBString [Date]\n46 ttDot .\n286 ttUnknown &[2020]\n286 ttUnknown &[Q1]\n"},
    {"name-4.hash-date", u"#2001-01-01#", "264 ttIdentifier #2001-01-01#\n"},
    {"name-4.hash-name", u"#abc", "264 ttIdentifier #abc\n"},
    {"name-4.lone-hash", u"#", "35 ttSingleCharOperator #\n"},
    {"name-5.dq", u"\"a\"\"b\"", "264 ttDQString \"a\"\"b\"\n"},
    {"name-6.children", u"x.Children",
     "264 ttIdentifier x\n46 ttDot .\n555 ttKeyWord Children\n"},
    {"name-7.dollar", u"$1e5", "264 ttIdentifier $1e5\n"},
    {"name-8.inside", u"[/*] [N'] ['] [\"] [[] [&[]",
     "282 ttDBString [/*]\n259 ttWhiteSpace  \n282 ttDBString [N']\n259 ttWhiteSpace  \n"
     "282 ttDBString [']\n259 ttWhiteSpace  \n282 ttDBString [\"]\n259 ttWhiteSpace  \n"
     "282 ttDBString [[]\n259 ttWhiteSpace  \n282 ttDBString [&[]\n"},
    {"name-9.line-break", u"[a\r\nb]", "282 ttDBString [a\\r\\nb]\n"},
};
INSTANTIATE_TEST_SUITE_P(Names, KxLexMdxDump, ::testing::ValuesIn(kNames));

const DumpCase kBrackets[] = {
    {"set-1", u"{a, b}",
     "123 ttSingleCharOperator {\n264 ttIdentifier a\n44 ttComma ,\n259 ttWhiteSpace  \n"
     "264 ttIdentifier b\n125 ttSingleCharOperator }\n"},
    {"tuple-1", u"(a,b)",
     "40 ttOpenBracket (\n264 ttIdentifier a\n44 ttComma ,\n264 ttIdentifier b\n"
     "41 ttCloseBracket )\n"},
    {"range-1", u"a:b", "264 ttIdentifier a\n58 ttColon :\n264 ttIdentifier b\n"},
    {"semi-1", u";;", "59 ttSemicolon ;\n59 ttSemicolon ;\n"},
};
INSTANTIATE_TEST_SUITE_P(Brackets, KxLexMdxDump, ::testing::ValuesIn(kBrackets));

const DumpCase kComments[] = {
    {"cmt-1.dash", u"a--b", "264 ttIdentifier a\n258 ttDoublehyphenComment --b\n"},
    {"cmt-2.slash", u"a//b\nc",
     "264 ttIdentifier a\n258 ttDoublehyphenComment //b\n260 ttReturn \\n\n264 ttIdentifier c\n"},
    {"cmt-3.nested", u"/* a /* b */ c */", "257 ttSlashStarComment /* a /* b */ c */\n"},
    {"cmt-4.in-operator", u"x=/*c*/1",
     "264 ttIdentifier x\n61 ttEquals =\n257 ttSlashStarComment /*c*/\n263 ttNumber 1\n"},
    {"cmt-5.slash-after-operator", u"x=//c",
     "264 ttIdentifier x\n61 ttEquals =\n258 ttDoublehyphenComment //c\n"},
    {"cmt-6.not-in-string", u"'a--b//c'", "262 ttSQString 'a--b//c'\n"},
    {"cmt-7.open-at-end", u"x /* open",
     "264 ttIdentifier x\n259 ttWhiteSpace  \n257 ttSlashStarComment /* open\n"},
};
INSTANTIATE_TEST_SUITE_P(Comments, KxLexMdxDump, ::testing::ValuesIn(kComments));

const DumpCase kLiteralsAndOperators[] = {
    {"lit-1", u"'it''s'", "262 ttSQString 'it''s'\n"},
    {"lit-2", u"N'abc'", "262 ttSQString N'abc'\n"},
    {"lit-3.backslash-quote", u"'\\'+'x'",
     "262 ttSQString '\\\\'\n43 ttPlus +\n262 ttSQString 'x'\n"},
    {"lit-4.escaped-quote", u"'a\\'b'", "262 ttSQString 'a\\\\'b'\n"},
    {"lit-5.range", u"1..5", "263 ttNumber 1\n46 ttDot .\n261 ttNumber .5\n"},
    {"lit-6.hex", u"0x1F", "261 ttNumber 0x1F\n"},
    // Before another name character the 0 stands alone: 0xIF is 0 and xIF, 0x1G is 0 and x1G.
    {"lit-6.hex-then-name", u"0xIF 0x1G",
     "263 ttNumber 0\n264 ttIdentifier xIF\n259 ttWhiteSpace  \n263 ttNumber 0\n"
     "264 ttIdentifier x1G\n"},
    {"lit-7.money", u"$5", "263 ttNumber $5\n"},
    {"lit-8.number-then-name", u"123abc", "263 ttNumber 123\n264 ttIdentifier abc\n"},
    // Cut from a longer run, a comparison is the comparison it is alone.
    {"op-1", u"x>=-1",
     "264 ttIdentifier x\n293 ttMultiCharOperator >=\n45 ttMinus -\n263 ttNumber 1\n"},
    {"op-1.not-equal", u"x<>+1",
     "264 ttIdentifier x\n290 ttMultiCharOperator <>\n43 ttPlus +\n263 ttNumber 1\n"},
    {"op-1.bar-before-comment", u"a|--c",
     "264 ttIdentifier a\n124 ttSingleCharOperator |\n258 ttDoublehyphenComment --c\n"},
    {"op-2", u"<-1", "60 ttLessThan <\n45 ttMinus -\n263 ttNumber 1\n"},
    {"op-3.spaced", u"x< >y",
     "264 ttIdentifier x\n290 ttMultiCharOperator < >\n264 ttIdentifier y\n"},
    {"op-4", u"x<>y", "264 ttIdentifier x\n290 ttMultiCharOperator <>\n264 ttIdentifier y\n"},
    {"op-5", u"a<=b>=c",
     "264 ttIdentifier a\n294 ttMultiCharOperator <=\n264 ttIdentifier b\n"
     "293 ttMultiCharOperator >=\n264 ttIdentifier c\n"},
    {"op-6.concat", u"||+", "265 ttMultiCharOperator ||\n43 ttPlus +\n"},
    {"op-7.percent", u"%", "37 ttSingleCharOperator %\n"},
    {"op-8.unknown", u"~", "274 ttKeyWord ~\n"},
    // Read apart, "~=", ":=" and "::" would be written "~ =", ": =" and ": :".
    {"op-8.tilde-equals", u"a~=b",
     "264 ttIdentifier a\n265 ttMultiCharOperator ~=\n264 ttIdentifier b\n"},
    {"op-8.colon-equals", u"a:=b",
     "264 ttIdentifier a\n265 ttMultiCharOperator :=\n264 ttIdentifier b\n"},
    {"op-8.colons", u"a::b",
     "264 ttIdentifier a\n265 ttMultiCharOperator ::\n264 ttIdentifier b\n"},
    {"op-8.range", u"a:b", "264 ttIdentifier a\n58 ttColon :\n264 ttIdentifier b\n"},
};
INSTANTIATE_TEST_SUITE_P(LiteralsAndOperators, KxLexMdxDump,
                         ::testing::ValuesIn(kLiteralsAndOperators));

// Comparisons against what follows them, and written apart: each scans back as written.
const DumpCase kComparisonRuns[] = {
    // Written apart, a comparison ends before a character that begins an operator with the next
    // one: d < >= x is "<" and ">=", never "< >" and "=".
    {"cmp-1.lt-then-ge", u"d < >= x",
     "264 ttIdentifier d\n259 ttWhiteSpace  \n60 ttLessThan <\n259 ttWhiteSpace  \n"
     "293 ttMultiCharOperator >=\n259 ttWhiteSpace  \n264 ttIdentifier x\n"},
    {"cmp-1.ge-then-arrow", u"a> =>b",
     "264 ttIdentifier a\n62 ttGreaterThan >\n259 ttWhiteSpace  \n"
     "265 ttMultiCharOperator =>\n264 ttIdentifier b\n"},
    {"cmp-1.lt-then-le", u"a< <=b",
     "264 ttIdentifier a\n60 ttLessThan <\n259 ttWhiteSpace  \n"
     "294 ttMultiCharOperator <=\n264 ttIdentifier b\n"},
    // Before anything else it stays one comparison.
    {"cmp-1.apart-before-sign", u"a> =-1",
     "264 ttIdentifier a\n293 ttMultiCharOperator > =\n45 ttMinus -\n263 ttNumber 1\n"},
    {"cmp-2.not-equal", u"a<>b", "264 ttIdentifier a\n290 ttMultiCharOperator <>\n264 ttIdentifier b\n"},
    {"cmp-2.le-sign", u"a<=-1",
     "264 ttIdentifier a\n294 ttMultiCharOperator <=\n45 ttMinus -\n263 ttNumber 1\n"},
    {"cmp-2.ge-fraction", u"a>=.5", "264 ttIdentifier a\n293 ttMultiCharOperator >=\n261 ttNumber .5\n"},
};
INSTANTIATE_TEST_SUITE_P(ComparisonRuns, KxLexMdxDump, ::testing::ValuesIn(kComparisonRuns));

TEST(KxLexMdxConversion, QuestionMarkFollowsTheFlag) {
    EXPECT_EQ(dump(u"?"), "264 ttMultiCharOperator ?\n");
    EXPECT_EQ(dump(u"?", false), "265 ttMultiCharOperator ?\n");
}

// Whatever the input, the token texts put together give it back; a long bracketed name is kept
// whole.
TEST(KxLexMdxEnd, TokenTextsRebuildTheInput) {
    const WideString nul(1, u'\0');
    const WideString inputs[] = {
        u"WITH MEMBER [Measures].[x] AS [a]]b] + &[1]&[2], FORMAT_STRING = '0.0%'\r\n"
        u"SELECT {[a]:[b]} ON 0 FROM [c] WHERE (#2001-01-01#) // x\n-- y\n;;",
        u"'open\r\n  ",
        u"[open",
        u"\"open",
        u"a" + nul + u"'b" + nul + u"'",
        // A NUL right after the quote that opens the last string, and the backslash form.
        u"('" + nul,
        u"'\\" + nul,
        u"'\\' '\\x' 'a\\",
        u"[" + WideString(1500, u'x') + u"]",
        u"\u00e4\u00f6\U0001F600 'x\u4e2d' [\u4e2d]",
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(tokendump::printable(input));
        TKxLexerMdx lexer;
        WideString rebuilt;
        for (const auto& t : dumpTokens(lexer, input)) rebuilt += t.text;
        EXPECT_EQ(rebuilt, input);
    }
}

TEST(KxLexMdxEnd, RandomTextsAreRebuilt) {
    // The length is given: the text holds a NUL character.
    const std::u16string_view alphabet(u"aN1.$@#&:;!=<>+-*/|'\"[]{}()\\ \t\r\n\0x", 34);
    uint32_t seed = 4711;
    auto next = [&seed](uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    TKxLexerMdx lexer;
    for (int round = 0; round < 2000; ++round) {
        WideString input;
        const uint32_t length = next(round < 1600 ? 40 : 400);
        for (uint32_t i = 0; i < length; ++i) {
            const WideChar c = alphabet[next(static_cast<uint32_t>(alphabet.size()))];
            input.append(next(8) == 0 ? next(80) + 1 : 1, c);
        }
        WideString rebuilt;
        for (const auto& t : dumpTokens(lexer, input)) rebuilt += t.text;
        ASSERT_EQ(rebuilt, input) << tokendump::printable(input);
    }
}

}  // namespace
