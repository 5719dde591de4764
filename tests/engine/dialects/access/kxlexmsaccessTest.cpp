// The Access lexer: its keyword table against the keyword data file, the tokens of the edge cases
// as a table of dumps (input → code, token type and text per token), and that no character of the
// input is ever lost.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/kxbasetype_text.h"
#include "dialects/access/kxlexmsaccess.h"
#include "tools/tokendump/tokendump.h"

using namespace zant;
using tokendump::dumpTokens;
using tokendump::formatTokens;

namespace {

TEST(KxLexMsaccessTable, TableHoldsTheKeywordDataInAscendingOrder) {
    std::ifstream in(std::string(ZANT_SOURCE_DIR) + "/engine/dialects/access/access_keywords.txt");
    ASSERT_TRUE(in.good());
    int words = 0;
    std::string line;
    TKxLexerMsaccess lexer;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string text, kind;
        int code = 0;
        if (!(fields >> text) || text[0] == '#') continue;
        fields >> code >> kind;
        if (kind == "token") continue;
        ++words;
        int value = -1;
        ASSERT_TRUE(lexer.IsKeyword(FromUtf8(text), value)) << text;
        EXPECT_EQ(value, code * 1000 + (kind == "ttKeyWord" ? ttKeyWord : ttIdentifier)) << text;
    }
    EXPECT_EQ(words, 124);
    const auto& table = lexer.keywordTable();
    ASSERT_EQ(table.size(), 124u);
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(MyCompareTextLocaleIndependant(table[i - 1].text, table[i].text), 0)
            << ToUtf8(table[i - 1].text) << " / " << ToUtf8(table[i].text);
    int value = -1;
    EXPECT_TRUE(lexer.IsKeyword(u"add", value));
    EXPECT_EQ(value, 428 * 1000 + ttKeyWord);
    EXPECT_TRUE(lexer.IsKeyword(u"count", value));
    EXPECT_EQ(value, 538 * 1000 + ttIdentifier);
    EXPECT_FALSE(lexer.IsKeyword(u"limit", value));
}

struct DumpCase {
    const char* id;
    const char16_t* input;
    const char* tokens;  // formatTokens: "code type text" per line
};

class KxLexMsaccessDump : public ::testing::TestWithParam<DumpCase> {};

TEST_P(KxLexMsaccessDump, Tokens) {
    const DumpCase& c = GetParam();
    TKxLexerMsaccess lexer;
    EXPECT_EQ(formatTokens(dumpTokens(lexer, c.input)), c.tokens)
        << c.id << ": " << ToUtf8(c.input);
}

const DumpCase kWords[] = {
    {"word-1.select", u"select * from t",
     "301 ttKeyWord select\n259 ttWhiteSpace  \n42 ttMulti *\n259 ttWhiteSpace  \n"
     "329 ttKeyWord from\n259 ttWhiteSpace  \n264 ttIdentifier t\n"},
    {"word-1.name-keyword", u"Count", "538 ttIdentifier Count\n"},
    {"word-1.digits-first-name", u"2nd", "264 ttIdentifier 2nd\n"},
    {"word-1.integer", u"123", "263 ttNumber 123\n"},
    {"word-1.real", u"1.5e3", "261 ttNumber 1.5e3\n"},
    {"word-1.exponent-not-name", u"1e3", "261 ttNumber 1e3\n"},
    {"word-1.variable", u"@p_1", "275 ttSqlVar @p_1\n"},
    {"word-1.bind-variable", u":p", "267 ttBindVar :p\n"},
    {"word-1.hash-name", u"#a", "264 ttIdentifier #a\n"},
};

const DumpCase kQuoted[] = {
    {"quoted-1.bracket", u"[order details]", "264 ttDBString [order details]\n"},
    {"quoted-1.double-quoted", u"\"Last Name\"", "264 ttDQString \"Last Name\"\n"},
    {"quoted-1.doubled-double-quote", u"\"a\"\"b\"", "264 ttDQString \"a\"\"b\"\n"},
    {"quoted-1.lower-n-is-a-name", u"n'x'", "264 ttIdentifier n\n262 ttSQString 'x'\n"},
    {"quoted-1.national", u"N'x'", "262 ttSQString N'x'\n"},
    // A backslash escapes nothing: the string ends at the first single quote.
    {"quoted-1.backslash-quote", u"'\\'", "262 ttSQString '\\\\'\n"},
    {"quoted-1.path", u"'C:\\Temp\\' & x",
     "262 ttSQString 'C:\\\\Temp\\\\'\n259 ttWhiteSpace  \n265 ttMultiCharOperator &\n"
     "259 ttWhiteSpace  \n264 ttIdentifier x\n"},
    {"quoted-1.backslash-before-quote", u"'ab\\'cd'",
     "262 ttSQString 'ab\\\\'\n264 ttIdentifier cd\n262 ttSQString '\n"},
    {"quoted-1.doubled-quote", u"'it''s'", "262 ttSQString 'it''s'\n"},
    {"quoted-1.date", u"#1/2/2003#", "262 ttSQString #1/2/2003#\n"},
    {"quoted-1.time", u"#10:30:00 PM#", "262 ttSQString #10:30:00 PM#\n"},
    // The "#" that ends an operator run begins the date: =#d# and >=#d# keep their dates.
    {"quoted-1.date-after-equals", u"=#1/2/2003#", "61 ttEquals =\n262 ttSQString #1/2/2003#\n"},
    {"quoted-1.date-after-comparison", u">=#1/2/2003#",
     "266 ttMultiCharOperator >=\n262 ttSQString #1/2/2003#\n"},
    // Whatever stands between two "#" of one line is one literal, as the database reads it.
    {"quoted-1.date-any-text", u"#1/-- not a (date #",
     "262 ttSQString #1/-- not a (date #\n"},
    {"quoted-1.date-equals", u"#11 =/003#", "262 ttSQString #11 =/003#\n"},
    {"quoted-1.date-quote", u"#it's#", "262 ttSQString #it's#\n"},
    {"quoted-1.date-empty", u"##", "262 ttSQString ##\n"},
    {"quoted-1.date-operators", u"#=#=", "262 ttSQString #=#\n61 ttEquals =\n"},
    {"quoted-1.date-dashes", u"#--#x", "262 ttSQString #--#\n264 ttIdentifier x\n"},
    {"quoted-1.date-after-operators", u"<>#=#",
     "266 ttMultiCharOperator <>\n262 ttSQString #=#\n"},
    // Such a date ends at its second "#", also when another date follows on its line.
    {"quoted-1.empty-date-before-date", u"##1# #2#",
     "262 ttSQString ##\n263 ttNumber 1\n262 ttSQString # #\n263 ttNumber 2\n"
     "265 ttMultiCharOperator #\n"},
    {"quoted-1.date-operators-before-date", u"#=# #2#",
     "262 ttSQString #=#\n259 ttWhiteSpace  \n262 ttSQString #2#\n"},
    // A "#" is no character of a name: written against one, it begins the date that runs to the
    // next "#" of the line.
    {"quoted-1.hash-after-name", u"l.Order3# AND #12/31/2003#",
     "264 ttIdentifier l\n46 ttDot .\n264 ttIdentifier Order3\n262 ttSQString # AND #\n"
     "263 ttNumber 12\n47 ttDiv /\n263 ttNumber 31\n47 ttDiv /\n263 ttNumber 2003\n"
     "265 ttMultiCharOperator #\n"},
    {"quoted-1.hash-inside-name", u"a#b", "264 ttIdentifier a\n264 ttIdentifier #b\n"},
    {"quoted-1.variable-before-hash", u"@a#1#",
     "275 ttSqlVar @a\n262 ttSQString #1#\n"},
    // No "#" closes it on its line: a name, or an operator.
    {"quoted-1.hash-line-end", u"#a\n#", "264 ttIdentifier #a\n260 ttReturn \\n\n"
     "265 ttMultiCharOperator #\n"},
    {"quoted-1.hash-carriage-return", u"# \r#",
     "265 ttMultiCharOperator #\n259 ttWhiteSpace  \n260 ttReturn \\r\n"
     "265 ttMultiCharOperator #\n"},
};

const DumpCase kOperators[] = {
    {"op-1.shift-left", u"a<<2",
     "264 ttIdentifier a\n270 ttMultiCharOperator <<\n263 ttNumber 2\n"},
    {"op-1.shift-right", u"a>>2",
     "264 ttIdentifier a\n271 ttMultiCharOperator >>\n263 ttNumber 2\n"},
    {"op-1.back-quote", u"a`b",
     "264 ttIdentifier a\n265 ttMultiCharOperator `\n264 ttIdentifier b\n"},
    {"op-1.ampersand", u"a & b",
     "264 ttIdentifier a\n259 ttWhiteSpace  \n265 ttMultiCharOperator &\n259 ttWhiteSpace  \n"
     "264 ttIdentifier b\n"},
    {"op-1.bang", u"f!c", "264 ttIdentifier f\n265 ttMultiCharOperator !\n264 ttIdentifier c\n"},
    {"op-1.comparison-with-blank", u"a < > b",
     "264 ttIdentifier a\n259 ttWhiteSpace  \n266 ttMultiCharOperator < >\n259 ttWhiteSpace  \n"
     "264 ttIdentifier b\n"},
    // It ends before a character that begins an operator with the next one.
    {"op-1.lt-then-ge", u"a < >=b",
     "264 ttIdentifier a\n259 ttWhiteSpace  \n60 ttLessThan <\n259 ttWhiteSpace  \n"
     "266 ttMultiCharOperator >=\n264 ttIdentifier b\n"},
    {"op-1.hat-then-arrow", u"^ =>",
     "94 ttHat ^\n259 ttWhiteSpace  \n265 ttMultiCharOperator =>\n"},
    {"op-1.bang-then-shift", u"! <<2",
     "265 ttMultiCharOperator !\n259 ttWhiteSpace  \n270 ttMultiCharOperator <<\n263 ttNumber 2\n"},
    {"op-1.spaced-before-date", u"< =#1/2/2003#",
     "266 ttMultiCharOperator < =\n262 ttSQString #1/2/2003#\n"},
    {"op-1.line-comment", u"a -- x\nb",
     "264 ttIdentifier a\n259 ttWhiteSpace  \n258 ttDoublehyphenComment -- x\n260 ttReturn \\n\n"
     "264 ttIdentifier b\n"},
    // A "." before a digit begins a number; a comparison cut from a run is the one it is alone.
    {"op-1.minus-fraction", u"-.5", "45 ttMinus -\n261 ttNumber .5\n"},
    {"op-1.plus-fraction", u"+.5e1", "43 ttPlus +\n261 ttNumber .5e1\n"},
    {"op-1.compare-before-variable", u"b<>@x",
     "264 ttIdentifier b\n266 ttMultiCharOperator <>\n275 ttSqlVar @x\n"},
    // "#" does not start a comment here.
    {"op-1.hash-blank", u"# x",
     "265 ttMultiCharOperator #\n259 ttWhiteSpace  \n264 ttIdentifier x\n"},
};

INSTANTIATE_TEST_SUITE_P(Words, KxLexMsaccessDump, ::testing::ValuesIn(kWords));
INSTANTIATE_TEST_SUITE_P(Quoted, KxLexMsaccessDump, ::testing::ValuesIn(kQuoted));
INSTANTIATE_TEST_SUITE_P(Operators, KxLexMsaccessDump, ::testing::ValuesIn(kOperators));

// A NUL character matches no scanner rule, but a date literal runs past it to the next "#" of
// its line, as the database reads it.
TEST(KxLexMsaccessConversion, DateRunsPastNulCharacters) {
    const WideString nul(1, u'\0');
    struct Case {
        WideString input;
        std::vector<std::pair<int, WideString>> tokens;  // code, text; blanks left out
    };
    const Case cases[] = {
        {u"#1/" + nul + u"3/2003# x", {{262, u"#1/" + nul + u"3/2003#"}, {264, u"x"}}},
        {u"#" + nul + u"#=1", {{262, u"#" + nul + u"#"}, {61, u"="}, {263, u"1"}}},
        {u"a=#/" + nul + u"x#", {{264, u"a"}, {61, u"="}, {262, u"#/" + nul + u"x#"}}},
        // No "#" closes it on its line: the NUL is a token of its own.
        {u"#a" + nul + u"\n#", {{264, u"#a"}, {274, nul}, {260, u"\n"}, {265, u"#"}}},
        {u"#a" + nul, {{264, u"#a"}, {274, nul}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.input));
        TKxLexerMsaccess lexer;
        std::vector<std::pair<int, WideString>> tokens;
        for (const auto& t : dumpTokens(lexer, c.input))
            if (t.type != ttWhiteSpace) tokens.emplace_back(t.code, t.text);
        EXPECT_EQ(tokens, c.tokens);
    }
}

TEST(KxLexMsaccessConversion, NoCharacterIsLost) {
    const std::u16string inputs[] = {
        u"select [a b], \"c\", #1/1/2001#, 'x\\'y', n'z' & `q` from t where a<>#2/2/2002#",
        u"'open string",
        u"[open name",
        u"/* open comment",
        u"a\u00e9\u4e2d @v :p {}",
    };
    for (const std::u16string& in : inputs) {
        TKxLexerMsaccess lexer;
        std::u16string joined;
        for (const auto& t : dumpTokens(lexer, in)) joined += t.text;
        EXPECT_EQ(ToUtf8(joined), ToUtf8(in));
    }
}

}  // namespace
