// The MySQL lexer: its keyword table against the keyword data file, the tokens of the edge cases
// as a table of dumps (input → code, token type and text per token), the delimiter cut, the
// question-mark flag, and that no character of the input is ever lost.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "dialects/mysql/kxlexmysql.h"
#include "tools/tokendump/tokendump.h"

using namespace zant;
using tokendump::dumpTokens;
using tokendump::formatTokens;

namespace {

// Runs TKxLexerMySQL over short inputs and compares what comes out with expected values written by
// hand. Rows of DumpCase go through the one parameterised test, which calls dump; that helper
// builds a fresh lexer, scans the input and prints a line of code, type and text per token. The
// remaining tests look words up in the keyword table, set the delimiter or the question-mark flag
// before scanning, or join the token texts again to compare them with the input. A lexer setting
// counts only for scans made after it is set, so it has to come before the dumpTokens call.
TEST(KxLexMySQLTable, TableHoldsTheKeywordDataInAscendingOrder) {
    std::ifstream in(std::string(ZANT_SOURCE_DIR) + "/engine/dialects/mysql/mysql_keywords.txt");
    // Stops the test when the data file cannot be opened; otherwise the loop would run zero times
    // and the fault would show up only as a wrong word count.
    ASSERT_TRUE(in.good());
    int words = 0;
    std::string line;
    TKxLexerMySQL lexer;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string text, kind;
        int code = 0;
        // An empty line fails the extraction and a line starting with "#" is a remark, so both are
        // skipped. The order matters: text[0] is looked at only after a word was really read.
        if (!(fields >> text) || text[0] == '#') continue;
        fields >> code >> kind;
        // Rows of kind "token" are neither looked up nor counted, so the total below covers just
        // the rows expected in the lexer's keyword table.
        if (kind == "token") continue;
        ++words;
        // Starts at -1 so that a lookup that returns true without setting a value fails the
        // comparison below.
        int value = -1;
        ASSERT_TRUE(lexer.IsKeyword(FromUtf8(text), value)) << text;
        // Whatever is neither ttKeyWord nor ttIdentifier is expected as ttKeyWord_NotUsed, so a
        // new kind in the data file needs its own branch here.
        const int expectedKind = kind == "ttKeyWord" ? ttKeyWord
                                 : kind == "ttIdentifier" ? ttIdentifier
                                                          : ttKeyWord_NotUsed;
        // The looked-up value packs the token code and the token type into one integer. For
        // "action" that is 874 * 1000 + ttIdentifier, so the code is in the thousands and the type
        // in the last three digits.
        EXPECT_EQ(value, code * 1000 + expectedKind) << text;
    }
    // The loop proves that the file's words are in the table, but not the reverse. Comparing both
    // counts with the same number exposes a table row that the file lacks. Adding a keyword means
    // changing the file, the table and both numbers.
    EXPECT_EQ(words, 343);
    const auto& table = lexer.keywordTable();
    ASSERT_EQ(table.size(), 343u);
    // Each row is compared with the one before it, hence the start at 1. Strictly less than zero
    // also rules out two equal rows. The order is that of MyCompareTextLocaleIndependant, so a new
    // word must be placed by that function.
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(MyCompareTextLocaleIndependant(table[i - 1].text, table[i].text), 0)
            << ToUtf8(table[i - 1].text) << " / " << ToUtf8(table[i].text);
    int value = -1;
    EXPECT_TRUE(lexer.IsKeyword(u"action", value));  // the first row
    EXPECT_EQ(value, 874 * 1000 + ttIdentifier);
    // The beginning of a keyword must not match: the lookup takes whole words, so "selec" is not
    // found although "select" is a keyword.
    EXPECT_FALSE(lexer.IsKeyword(u"selec", value));
}

// One row of a dump table. The pointers refer to string literals, so rows own nothing and can be
// copied freely. The id serves only to name the row when it fails.
struct DumpCase {
    const char* id;
    const char16_t* input;
    const char* tokens;  // formatTokens: "code type text" per line
};

// Scans the input with a new lexer, so no row sees state left by another. Without a second
// argument the delimiter is empty, which is how the parameterised rows run.
std::string dump(const char16_t* input, const WideString& delimiter = {}) {
    TKxLexerMySQL lexer;
    lexer.delimiterText = delimiter;
    return formatTokens(dumpTokens(lexer, input));
}

// The fixture adds no state of its own; it exists so that TEST_P has a class carrying the DumpCase
// parameter.
class KxLexMySQLDump : public ::testing::TestWithParam<DumpCase> {};

TEST_P(KxLexMySQLDump, Tokens) {
    const DumpCase& c = GetParam();
    EXPECT_EQ(dump(c.input), c.tokens) << c.id << ": " << ToUtf8(c.input);
}

// Single-character tokens carry the character's own code, such as 46 for "." and 64 for "@", while
// names get 264 and listed words the code from the keyword table. A label takes its colon into the
// token, so "a:" is one token of code 282, but in "a:=1" the colon belongs to ":=" and "a" stays a
// plain name.
const DumpCase kWords[] = {
    {"word-1.select", u"select 1", "301 ttKeyWord select\n259 ttWhiteSpace  \n263 ttNumber 1\n"},
    {"word-1.name-keyword", u"ACTION", "874 ttIdentifier ACTION\n"},
    {"word-1.shown-as-keyword", u"explain", "264 ttKeyWord explain\n"},
    {"word-1.label", u"a:", "282 ttKeyWord a:\n"},
    {"word-1.assign-after-name", u"a:=1",
     "264 ttIdentifier a\n268 ttMultiCharOperator :=\n263 ttNumber 1\n"},
    {"word-1.bind-variable", u":x", "267 ttBindVar :x\n"},
    {"word-1.user-variable", u"@var", "275 ttSqlVar @var\n"},
    {"word-1.system-variable", u"@@global.x",
     "275 ttSqlVar @@global\n46 ttDot .\n264 ttIdentifier x\n"},
    {"word-1.question-variable", u"?x", "275 ttSqlVar ?x\n"},
    {"word-1.at-sign-alone", u"@", "64 ttAtSign @\n"},
    {"word-1.user-at-host", u"`root`@`localhost`",
     "264 ttIdentifier `root`\n64 ttAtSign @\n264 ttIdentifier `localhost`\n"},
    {"word-1.assign-variable", u"@a:=@@b",
     "275 ttSqlVar @a\n268 ttMultiCharOperator :=\n275 ttSqlVar @@b\n"},
    {"word-1.operator-before-variable", u"x=@@y",
     "264 ttIdentifier x\n61 ttEquals =\n275 ttSqlVar @@y\n"},
    // A name may begin with "$", also right after an operator.
    {"word-1.operator-before-dollar-name", u"x=$y<$GO",
     "264 ttIdentifier x\n61 ttEquals =\n264 ttIdentifier $y\n60 ttLessThan <\n264 ttIdentifier $GO\n"},
    // A name may begin with digits; digits alone, exponents and hex numbers stay numbers.
    {"word-1.digits-first", u"1st_place 3d 0xZZ",
     "264 ttIdentifier 1st_place\n259 ttWhiteSpace  \n264 ttIdentifier 3d\n"
     "259 ttWhiteSpace  \n264 ttIdentifier 0xZZ\n"},
    {"word-1.digits-number", u"12 1e5 0x1F",
     "263 ttNumber 12\n259 ttWhiteSpace  \n261 ttNumber 1e5\n259 ttWhiteSpace  \n"
     "263 ttNumber 0x1F\n"},
    // An account with an IPv6 host is no label: the colon begins "::".
    {"word-1.account-ipv6", u"user2@::1",
     "264 ttIdentifier user2@\n265 ttMultiCharOperator ::\n263 ttNumber 1\n"},
};

// The three ways of quoting give different token types but the same code 264, the one plain names
// have. The text keeps its quotes and doubled quotes as written; nothing is unescaped.
const DumpCase kQuotedNames[] = {
    {"name-1.back-quoted", u"`my col`", "264 ttIdentifier `my col`\n"},
    {"name-1.doubled-back-quote", u"`a``b`", "264 ttIdentifier `a``b`\n"},
    {"name-1.double-quoted", u"\"a\"\"b\"", "264 ttDQString \"a\"\"b\"\n"},
    {"name-1.double-quoted-holds-others", u"\"it's `x` /*\"",
     "264 ttDQString \"it's `x` /*\"\n"},
    // The server reads "..." as a string by default: a backslash escapes the quote after it.
    {"name-1.double-quoted-backslash", u"\"a\\\"b\" x",
     "264 ttDQString \"a\\\\\"b\"\n259 ttWhiteSpace  \n264 ttIdentifier x\n"},
    {"name-1.bracketed", u"[my col]", "264 ttDBString [my col]\n"},
};

// Backslashes pass through two layers here, the C++ literal and the dump. In
// "lit-1.backslash-pair" the input holds two backslashes, the dump prints four, and the expected
// literal spells them as eight. The pair escapes itself, so the next quote closes the string and x
// is a name outside it. In "1..5" the first dot is not taken as a decimal point, because a second
// dot follows.
const DumpCase kLiterals[] = {
    {"lit-1.doubled-quote", u"'it''s'", "262 ttSQString 'it''s'\n"},
    // The dump writes a backslash doubled.
    {"lit-1.backslash-quote", u"'it\\'s'", "262 ttSQString 'it\\\\'s'\n"},
    {"lit-1.backslash-pair", u"'\\\\' x", "262 ttSQString '\\\\\\\\'\n259 ttWhiteSpace  \n264 ttIdentifier x\n"},
    {"lit-1.escapes-kept", u"'a\\nb\\tc\\Z\\%'", "262 ttSQString 'a\\\\nb\\\\tc\\\\Z\\\\%'\n"},
    {"lit-1.hex-string", u"X'0F'", "262 ttSQString X'0F'\n"},
    {"lit-1.national", u"N'abc'", "262 ttSQString N'abc'\n"},
    {"lit-1.bits", u"b'01'", "262 ttSQString b'01'\n"},
    {"lit-1.line-break", u"'a\nb'", "262 ttSQString 'a\\nb'\n"},
    {"lit-1.hex-number", u"0x1F", "263 ttNumber 0x1F\n"},
    {"lit-1.range", u"1..5",
     "263 ttNumber 1\n269 ttMultiCharOperator ..\n263 ttNumber 5\n"},
    {"lit-1.decimal", u"1.5", "261 ttNumber 1.5\n"},
    {"lit-1.exponent", u"1e5 .5e-3",
     "261 ttNumber 1e5\n259 ttWhiteSpace  \n261 ttNumber .5e-3\n"},
};

const DumpCase kCommentsAndOperators[] = {
    {"cmt-1.hash", u"# abc\nx", "258 ttDoublehyphenComment # abc\n260 ttReturn \\n\n264 ttIdentifier x\n"},
    // "#" begins a comment wherever it stands, before a word or after one.
    {"cmt-1.hash-alone", u"#\n", "258 ttDoublehyphenComment #\n260 ttReturn \\n\n"},
    {"cmt-1.hash-word", u"#Table structure\nCREATE",
     "258 ttDoublehyphenComment #Table structure\n260 ttReturn \\n\n307 ttKeyWord CREATE\n"},
    {"cmt-1.hash-dashes", u"#---", "258 ttDoublehyphenComment #---\n"},
    {"cmt-1.hash-after-name", u"a#b", "264 ttIdentifier a\n258 ttDoublehyphenComment #b\n"},
    {"cmt-1.hash-after-operator", u"=#x", "61 ttEquals =\n258 ttDoublehyphenComment #x\n"},
    {"cmt-1.dashes", u"-- x;y\r\n", "258 ttDoublehyphenComment -- x;y\n260 ttReturn \\r\\n\n"},
    // "--" begins a comment only before a blank or a control character.
    {"cmt-1.dashes-tab", u"--\tx", "258 ttDoublehyphenComment --\\tx\n"},
    {"cmt-1.dashes-line-end", u"--\r\nx",
     "258 ttDoublehyphenComment --\n260 ttReturn \\r\\n\n264 ttIdentifier x\n"},
    {"cmt-1.dashes-input-end", u"x--", "264 ttIdentifier x\n258 ttDoublehyphenComment --\n"},
    {"cmt-1.minus-minus", u"5--1",
     "263 ttNumber 5\n45 ttMinus -\n45 ttMinus -\n263 ttNumber 1\n"},
    {"cmt-1.minus-minus-name", u"a--b",
     "264 ttIdentifier a\n45 ttMinus -\n45 ttMinus -\n264 ttIdentifier b\n"},
    {"cmt-1.operator-then-comment", u"=-- x", "61 ttEquals =\n258 ttDoublehyphenComment -- x\n"},
    {"cmt-1.operator-minus-minus", u"?--x",
     "264 ttMultiCharOperator ?\n45 ttMinus -\n45 ttMinus -\n264 ttIdentifier x\n"},
    {"cmt-1.nested", u"/* a /* b */ c */", "257 ttSlashStarComment /* a /* b */ c */\n"},
    {"cmt-1.versioned", u"/*!40101 SET x=1 */;",
     "257 ttSlashStarComment /*!40101 SET x=1 */\n59 ttSemicolon ;\n"},
    {"cmt-1.then-operator", u"/* x */+", "257 ttSlashStarComment /* x */\n43 ttPlus +\n"},
    {"cmt-1.after-operator", u"x+/*c*/",
     "264 ttIdentifier x\n43 ttPlus +\n257 ttSlashStarComment /*c*/\n"},
    {"op-1.compare-with-blank", u"< >", "266 ttMultiCharOperator < >\n"},
    {"op-1.null-safe-equal", u"<=>", "265 ttMultiCharOperator <=>\n"},
    {"op-1.sign-goes-on", u"=-5", "61 ttEquals =\n45 ttMinus -\n263 ttNumber 5\n"},
    {"op-1.question-minus", u"?-", "265 ttMultiCharOperator ?-\n"},
    {"op-1.bind-after-equals", u"a=:b",
     "264 ttIdentifier a\n61 ttEquals =\n267 ttBindVar :b\n"},
    {"op-1.dollars", u"$$", "265 ttMultiCharOperator $$\n"},
    // A comparison cut from a longer run is the comparison it is alone.
    {"op-1.compare-before-variable", u"b>=@x",
     "264 ttIdentifier b\n266 ttMultiCharOperator >=\n275 ttSqlVar @x\n"},
    {"op-1.compare-before-sign", u"b<>-1",
     "264 ttIdentifier b\n266 ttMultiCharOperator <>\n45 ttMinus -\n263 ttNumber 1\n"},
    // A "." before a digit begins a number.
    {"op-1.minus-fraction", u"-.5", "45 ttMinus -\n261 ttNumber .5\n"},
    {"op-1.plus-fraction", u"+.5", "43 ttPlus +\n261 ttNumber .5\n"},
    {"op-1.minus-exponent", u"-.1e10", "45 ttMinus -\n261 ttNumber .1e10\n"},
    {"op-1.equals-fraction", u"a=.5", "264 ttIdentifier a\n61 ttEquals =\n261 ttNumber .5\n"},
    {"op-1.other-char", u"{", "274 ttKeyWord {\n"},
};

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
    {"cmp-1.lt-then-null-safe", u"a < <=>b",
     "264 ttIdentifier a\n259 ttWhiteSpace  \n60 ttLessThan <\n259 ttWhiteSpace  \n"
     "265 ttMultiCharOperator <=>\n264 ttIdentifier b\n"},
    {"cmp-1.ge-then-arrow", u"a> =>b",
     "264 ttIdentifier a\n62 ttGreaterThan >\n259 ttWhiteSpace  \n"
     "265 ttMultiCharOperator =>\n264 ttIdentifier b\n"},
    {"cmp-1.lt-then-shift", u"a< >>b",
     "264 ttIdentifier a\n60 ttLessThan <\n259 ttWhiteSpace  \n"
     "265 ttMultiCharOperator >>\n264 ttIdentifier b\n"},
    // Before anything else it stays one comparison.
    {"cmp-1.apart-before-sign", u"a< >-1",
     "264 ttIdentifier a\n266 ttMultiCharOperator < >\n45 ttMinus -\n263 ttNumber 1\n"},
    {"cmp-1.apart-before-variable", u"a! =@x",
     "264 ttIdentifier a\n266 ttMultiCharOperator ! =\n275 ttSqlVar @x\n"},
    {"cmp-2.not-equal", u"a<>b", "264 ttIdentifier a\n266 ttMultiCharOperator <>\n264 ttIdentifier b\n"},
    {"cmp-2.le-sign", u"a<=-1",
     "264 ttIdentifier a\n266 ttMultiCharOperator <=\n45 ttMinus -\n263 ttNumber 1\n"},
    {"cmp-2.ge-fraction", u"a>=.5", "264 ttIdentifier a\n266 ttMultiCharOperator >=\n261 ttNumber .5\n"},
    {"cmp-2.null-safe-sign", u"a<=>-1",
     "264 ttIdentifier a\n265 ttMultiCharOperator <=>\n45 ttMinus -\n263 ttNumber 1\n"},
    {"cmp-2.null-safe-fraction", u"a<=>.5",
     "264 ttIdentifier a\n265 ttMultiCharOperator <=>\n261 ttNumber .5\n"},
    {"cmp-2.together", u"a<>=b", "264 ttIdentifier a\n265 ttMultiCharOperator <>=\n264 ttIdentifier b\n"},
    {"cmp-3.assign", u"@x:=-1",
     "275 ttSqlVar @x\n268 ttMultiCharOperator :=\n45 ttMinus -\n263 ttNumber 1\n"},
    {"cmp-3.assign-after-name", u"x:=.5",
     "264 ttIdentifier x\n268 ttMultiCharOperator :=\n261 ttNumber .5\n"},
};

// Without an instantiation the rows of a table would not run, so each new table needs a line here.
// The first argument becomes part of the test names and must differ between the instantiations of
// this fixture.
INSTANTIATE_TEST_SUITE_P(Words, KxLexMySQLDump, ::testing::ValuesIn(kWords));
INSTANTIATE_TEST_SUITE_P(QuotedNames, KxLexMySQLDump, ::testing::ValuesIn(kQuotedNames));
INSTANTIATE_TEST_SUITE_P(Literals, KxLexMySQLDump, ::testing::ValuesIn(kLiterals));
INSTANTIATE_TEST_SUITE_P(CommentsAndOperators, KxLexMySQLDump,
                         ::testing::ValuesIn(kCommentsAndOperators));
INSTANTIATE_TEST_SUITE_P(ComparisonRuns, KxLexMySQLDump, ::testing::ValuesIn(kComparisonRuns));

// "$" may be part of a name, so "END$$" is first one word. With "$$" as the delimiter the tail is
// cut off and what remains is classed afresh: END becomes 313 from the keyword table, "1st" a
// plain name 264, and "10" a number 263. With no delimiter the whole word stays a name of code
// 264.
TEST(KxLexMySQLDelimiter, ANameEndingWithTheDelimiterIsCut) {
    EXPECT_EQ(dump(u"END$$", u"$$"), "313 ttIdentifier END\n265 ttMultiCharOperator $$\n");
    EXPECT_EQ(dump(u"end$$", u"$$"), "313 ttIdentifier end\n265 ttMultiCharOperator $$\n");
    EXPECT_EQ(dump(u"END$$", {}), "264 ttIdentifier END$$\n");
    EXPECT_EQ(dump(u"1st$$", u"$$"), "264 ttIdentifier 1st\n265 ttMultiCharOperator $$\n");
    EXPECT_EQ(dump(u"10$$", u"$$"), "263 ttNumber 10\n265 ttMultiCharOperator $$\n");
    // A name made of the delimiter alone stays whole.
    EXPECT_EQ(dump(u"$$", u"$$"), "265 ttMultiCharOperator $$\n");
}

// The flag is on by default. Both dumps show the type ttMultiCharOperator, so only the code tells
// them apart: 264, the code of names, with the flag on and 265 with it off. The same lexer scans
// twice, which shows that the flag is read anew for each scan.
TEST(KxLexMySQLConversion, QuestionMarkFollowsTheFlag) {
    TKxLexerMySQL lexer;
    EXPECT_EQ(formatTokens(dumpTokens(lexer, u"?")), "264 ttMultiCharOperator ?\n");
    lexer.IsQMarkToIdent = false;
    EXPECT_EQ(formatTokens(dumpTokens(lexer, u"?")), "265 ttMultiCharOperator ?\n");
}

TEST(KxLexMySQLConversion, NoCharacterIsLost) {
    // Unterminated literals and comments keep their text as the last token; a NUL character is a
    // token of its own outside a literal.
    const char16_t* inputs[] = {
        u"/* open",           u"'open \\' string", u"`open name",   u"\"open",
        u"[open",             u"x--",           u"#",
        u"'\\",               u"/*/*/**/*/",       u"select `a`.`b`,@x:=1 from t#c\n",
    };
    for (const char16_t* input : inputs) {
        const WideString text(input);
        // A new lexer for each input, so that an unterminated comment or string cannot affect the
        // next one.
        TKxLexerMySQL lexer;
        WideString joined;
        for (const auto& t : dumpTokens(lexer, text)) joined += t.text;
        EXPECT_EQ(ToUtf8(joined), ToUtf8(text));
    }
    TKxLexerMySQL lexer;
    // The length is given because a constructor taking only the pointer would stop at the NUL and
    // leave just "a".
    const WideString withNul(u"a\0b", 3);
    WideString joined;
    for (const auto& t : dumpTokens(lexer, withNul)) joined += t.text;
    EXPECT_EQ(joined, withNul);
}

// Input that ends inside a literal or comment yields the same code and type as the closed form
// would: 257 for the comment, 262 for the string, 264 for the back-quoted name.
TEST(KxLexMySQLConversion, UnterminatedLiteralsKeepTheirKind) {
    EXPECT_EQ(dump(u"/* open"), "257 ttSlashStarComment /* open\n");
    EXPECT_EQ(dump(u"'open"), "262 ttSQString 'open\n");
    EXPECT_EQ(dump(u"`open"), "264 ttIdentifier `open\n");
}

}  // namespace
