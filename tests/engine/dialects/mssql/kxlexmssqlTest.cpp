// The T-SQL lexer: its word tables against the keyword data file, the scanner's tokens as a
// table of dumps (input → code, token type and text per token), the token conversion, positions,
// the end of the input, and that no character of the input is ever lost.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/kxbasetype_text.h"
#include "dialects/mssql/kxlexmssql.h"
#include "tools/tokendump/tokendump.h"

using namespace zant;
using tokendump::DumpedToken;
using tokendump::dumpTokens;
using tokendump::formatTokens;

namespace {

// ---- Word tables ----------------------------------------------------------------------------

struct DataRow {
    // The word as the data file spells it. A leading "@@" marks a system variable, anything else a
    // keyword.
    std::string text;
    // The token code, without the kind. IsKeyword packs both into one number, Issystemvariables
    // gives the code alone.
    int code;
    // The name of a TTokenType value, turned into the value by EnumFromName in the test below.
    std::string kind;
};

/// The word rows of the keyword data file (kind "token" rows produce no word).
std::vector<DataRow> readKeywordData() {
    std::ifstream in(std::string(ZANT_SOURCE_DIR) + "/engine/dialects/mssql/mssql_keywords.txt");
    // Not fatal, since the function returns a value. If the file cannot be opened the result is
    // empty and the row count asserted by the caller fails.
    EXPECT_TRUE(in.good());
    std::vector<DataRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        DataRow row;
        // A blank line fails the read and is skipped. The test on the first character comes second
        // because it needs a word that was read; it drops the lines that start with "#".
        if (!(fields >> row.text) || row.text[0] == '#') continue;
        fields >> row.code >> row.kind;
        if (row.kind != "token") rows.push_back(row);
    }
    return rows;
}

// Comparing neighbours is enough for the whole order, and asking for less than zero also rules out
// two rows that are equal under the comparison. The loop starts at 1 so that row i - 1 exists; a
// table of one row or none passes.
void expectStrictlyAscending(const std::vector<TRWord>& table) {
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(MyCompareTextLocaleIndependant(table[i - 1].text, table[i].text), 0)
            << ToUtf8(table[i - 1].text) << " / " << ToUtf8(table[i].text);
}

TEST(KxLexMssqlTables, TablesAreStrictlyAscendingUnderTheirComparison) {
    TKxLexerMssql lexer;
    // The counts are pinned here and again against the data file, 434 + 32 = 466 rows, so a word
    // added to the lexer has to be added to the data file and to these numbers too.
    EXPECT_EQ(lexer.keywordTable().size(), 434u);
    EXPECT_EQ(lexer.systemVariableTable().size(), 32u);
    expectStrictlyAscending(lexer.keywordTable());
    expectStrictlyAscending(lexer.systemVariableTable());
}

TEST(KxLexMssqlTables, KeywordLookupFoldsCaseAndMatchesWholeWords) {
    struct Case {
        const char* id;
        std::u16string_view text;
        // Packed as the lookup returns it: select has code 301 and ttKeyWord is 13, which gives
        // 301013.
        int expected;  // code * 1000 + kind, -1 for no keyword
    };
    const Case cases[] = {
        {"kw-1.mixed-case", u"SeLeCt", 301 * 1000 + ttKeyWord},
        {"kw-1.kelvin-sign", u"\u212aILL", 442 * 1000 + ttKeyWord},  // folds to "kill"
        {"kw-1.prefix", u"SELEC", -1},
        {"kw-1.extension", u"SELECTS", -1},
        {"kw-1.empty", u"", -1},
        {"kw-1.accented", u"S\u00c9LECT", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TKxLexerMssql lexer;
        // The start value is the one expected for a miss, so the second check also shows that a
        // failed lookup leaves the variable alone.
        int value = -1;
        EXPECT_EQ(lexer.IsKeyword(c.text, value), c.expected >= 0);
        EXPECT_EQ(value, c.expected);
    }
    // A row added to the table is found as well.
    TKxLexerMssql lexer;
    // Added in upper case and looked up in lower case, so added rows are folded like the built-in
    // ones. The lookup of select afterwards shows that the built-in rows are still found.
    lexer.addkeyword(u"ZZZZ", 999, ttKeyWord);
    int value = -1;
    EXPECT_TRUE(lexer.IsKeyword(u"zzzz", value));
    EXPECT_EQ(value, 999 * 1000 + ttKeyWord);
    EXPECT_TRUE(lexer.IsKeyword(u"select", value));
    EXPECT_EQ(value, 301 * 1000 + ttKeyWord);
    // The lexers share their built-in rows: the row added to one is not in another's table,
    // made before or after it.
    TKxLexerMssql before;
    // This second row is added after "before" was built and before "after" is, so a table shared
    // by mistake would show in one of them, either as a found word or as a size other than 434.
    lexer.addkeyword(u"ZZZZZ", 998, ttKeyWord);
    TKxLexerMssql after;
    for (const TKxLexerMssql* other : {&before, &after}) {
        EXPECT_FALSE(other->IsKeyword(u"zzzz", value));
        EXPECT_EQ(other->keywordTable().size(), 434u);
    }
    // The 434 built-in rows and the two added here.
    EXPECT_EQ(lexer.keywordTable().size(), 436u);
}

TEST(KxLexMssqlTables, EveryRowOfTheKeywordDataIsFoundInAnyLetterCase) {
    TKxLexerMssql lexer;
    const auto rows = readKeywordData();
    // Fatal, because with an unreadable data file the loop below would run over nothing and pass.
    ASSERT_EQ(rows.size(), 434u + 32u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        TTokenType kind{};
        ASSERT_TRUE(EnumFromName(row.kind, kind));
        // Tried as spelled in the file and in lower case.
        for (const WideString& word : {FromUtf8(row.text), kxWideLowerCase(FromUtf8(row.text))}) {
            int value = -1;
            // rfind with position 0 can match only at the start, so this tests for the prefix
            // "@@". The two tables have separate lookups, and the value differs with them: the
            // bare code for a system variable, code * 1000 + kind for a keyword.
            if (row.text.rfind("@@", 0) == 0) {
                ASSERT_TRUE(lexer.Issystemvariables(word, value));
                EXPECT_EQ(value, row.code);
            } else {
                ASSERT_TRUE(lexer.IsKeyword(word, value));
                EXPECT_EQ(value, row.code * 1000 + kind);
            }
        }
    }
}

struct LookupCase {
    const char16_t* text;
    bool found;
    // For example 1097014 is code 1097 with kind 14. Rows that are not found hold 0 here, which
    // the tests do not read.
    int value;  // code × 1000 + kind for a keyword, the code for a system variable
};

TEST(KxLexMssqlTables, KeywordLookups) {
    // The table holds what the lookup returns, which is not always what the scanner puts in the
    // token: identity_insert is 1097014 here, but its token in lit-33 has code 264 and type
    // ttKeyWord. The misses cover a trailing blank, an accented letter, the empty text and a name
    // from the other table.
    const LookupCase cases[] = {
        {u"select", true, 301013},
        {u"identity_insert", true, 1097014},  // "_" sorts before letters
        {u"IdentityCol", true, 1099014},
        {u"read_only", true, 1025012},
        {u"ReadOnly", true, 1089012},
        {u"ABSENT", true, 1059012},  // first row
        {u"zone", true, 398012},     // last row
        {u"error", true, 1153012},   // carries the code of @@ERROR
        {u"textsize", true, 1173013},
        {u"rowcount", true, 1098014},
        {u"varchar", true, 382012},
        {u"varchar2", true, 383012},
        {u"select ", false, 0},
        {u"s\u00e9lect", false, 0},
        {u"", false, 0},
        {u"audit", false, 0},  // a grammar terminal with no word row
        {u"@@error", false, 0},
    };
    TKxLexerMssql lexer;
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        // A start value that no row expects, so a lookup that writes on a miss is caught.
        int value = -7;
        EXPECT_EQ(lexer.IsKeyword(c.text, value), c.found);
        EXPECT_EQ(value, c.found ? c.value : -7);  // untouched when not found
    }
}

TEST(KxLexMssqlTables, SystemVariableLookups) {
    // The "@@" is part of the name: "version" and "@version" are not found. A name that is not in
    // the table, such as @@cursor_rows, is still scanned as one token, with code 275 (lit-29),
    // while @@rowcount gets its own code 1169 (lit-28).
    const LookupCase cases[] = {
        {u"@@pack_sent", true, 1165},
        {u"@@packet_errors", true, 1166},
        {u"@@PACK_RECEIVED", true, 1164},
        {u"@@connections", true, 1148},
        {u"@@version", true, 1179},
        {u"@@error", true, 1153},
        {u"@@identity", true, 1180},
        {u"@@cursor_rows", false, 0},
        {u"@@", false, 0},
        {u"@@x", false, 0},
        {u"@version", false, 0},
        {u"version", false, 0},
    };
    TKxLexerMssql lexer;
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        int code = -7;
        EXPECT_EQ(lexer.Issystemvariables(c.text, code), c.found);
        EXPECT_EQ(code, c.found ? c.value : -7);
    }
}

// ---- Token dumps ----------------------------------------------------------------------------

std::string dump(const WideString& input) {
    // A new lexer for each text, so that no added word, changed flag or scanner state reaches the
    // next case.
    TKxLexerMssql lexer;
    return formatTokens(dumpTokens(lexer, input));
}

struct DumpCase {
    const char* id;
    const char16_t* input;
    // The text is printed with escapes, so a line break shows as \r\n and a backslash is doubled.
    // A blank is printed as it is: a blank token ends in two spaces, the separator and the blank
    // itself.
    const char* tokens;  // formatTokens: "code type text" per line
};

// The fixture holds nothing; it exists so that the three tables below can run through one test
// body.
class KxLexMssqlDump : public ::testing::TestWithParam<DumpCase> {};

TEST_P(KxLexMssqlDump, Tokens) {
    const DumpCase& c = GetParam();
    // The id is put into the message because the generated test names carry only the index of the
    // row.
    EXPECT_EQ(dump(c.input), c.tokens) << c.id << ": " << ToUtf8(c.input);
}

const DumpCase kOperatorsAndComments[] = {
    {"ops-1", u"a+/*c*/b",
     "264 ttIdentifier a\n43 ttPlus +\n257 ttSlashStarComment /*c*/\n264 ttIdentifier b\n"},
    {"ops-2", u"x=-1", "264 ttIdentifier x\n61 ttEquals =\n45 ttMinus -\n263 ttNumber 1\n"},
    {"ops-3", u"a=@b", "264 ttIdentifier a\n61 ttEquals =\n275 ttSqlVar @b\n"},
    {"ops-4", u"a=.5", "264 ttIdentifier a\n61 ttEquals =\n261 ttNumber .5\n"},
    {"ops-5", u"t.*", "264 ttIdentifier t\n46 ttDot .\n42 ttMulti *\n"},
    {"ops-6", u"1..5", "263 ttNumber 1\n46 ttDot .\n261 ttNumber .5\n"},
    {"ops-7", u"a ! = b",
     "264 ttIdentifier a\n259 ttWhiteSpace  \n266 ttMultiCharOperator ! =\n"
     "259 ttWhiteSpace  \n264 ttIdentifier b\n"},
    // A tab does not join '!' and '='.
    {"ops-8", u"!\t=", "265 ttMultiCharOperator !\n259 ttWhiteSpace \\t\n61 ttEquals =\n"},
    {"ops-9", u"a<>b", "264 ttIdentifier a\n266 ttMultiCharOperator <>\n264 ttIdentifier b\n"},
    {"ops-10", u"a< =b", "264 ttIdentifier a\n266 ttMultiCharOperator < =\n264 ttIdentifier b\n"},
    // A comparison written apart ends before a character that begins an operator with the next
    // one: d < >= x is "<" and ">=", never "< >" and "=".
    {"ops-10.lt-then-ge", u"d < >= x",
     "264 ttIdentifier d\n259 ttWhiteSpace  \n60 ttLessThan <\n259 ttWhiteSpace  \n"
     "266 ttMultiCharOperator >=\n259 ttWhiteSpace  \n264 ttIdentifier x\n"},
    {"ops-10.bang-then-ne", u"!  <>x",
     "265 ttMultiCharOperator !\n259 ttWhiteSpace   \n266 ttMultiCharOperator <>\n"
     "264 ttIdentifier x\n"},
    {"ops-10.lt-then-arrow", u"< =>", "60 ttLessThan <\n259 ttWhiteSpace  \n265 ttMultiCharOperator =>\n"},
    {"ops-10.lt-then-shift", u"< >>", "60 ttLessThan <\n259 ttWhiteSpace  \n271 ttLabelEnd >>\n"},
    {"ops-10.gt-then-ge", u"> =>1",
     "62 ttGreaterThan >\n259 ttWhiteSpace  \n265 ttMultiCharOperator =>\n263 ttNumber 1\n"},
    // Before anything else it stays one comparison.
    {"ops-10.before-variable", u"a< >@x",
     "264 ttIdentifier a\n266 ttMultiCharOperator < >\n275 ttSqlVar @x\n"},
    {"ops-10.before-sign", u"a! =-1",
     "264 ttIdentifier a\n266 ttMultiCharOperator ! =\n45 ttMinus -\n263 ttNumber 1\n"},
    {"ops-10.before-equals", u"a< ==b",
     "264 ttIdentifier a\n266 ttMultiCharOperator < =\n61 ttEquals =\n264 ttIdentifier b\n"},
    {"ops-10.together", u"a<>=b",
     "264 ttIdentifier a\n265 ttMultiCharOperator <>=\n264 ttIdentifier b\n"},
    {"ops-11", u"x||-1",
     "264 ttIdentifier x\n265 ttMultiCharOperator ||\n45 ttMinus -\n263 ttNumber 1\n"},
    {"ops-12", u"a%-b", "264 ttIdentifier a\n265 ttMultiCharOperator %-\n264 ttIdentifier b\n"},
    // "=>" is no operator here, but it stays as written: read apart, it would be written "= >".
    {"ops-13", u"a=>b", "264 ttIdentifier a\n265 ttMultiCharOperator =>\n264 ttIdentifier b\n"},
    {"ops-13.before-sign", u"a=>-1",
     "264 ttIdentifier a\n265 ttMultiCharOperator =>\n45 ttMinus -\n263 ttNumber 1\n"},
    {"ops-13.tilde-equals", u"a~==b",
     "264 ttIdentifier a\n265 ttMultiCharOperator ~=\n61 ttEquals =\n264 ttIdentifier b\n"},
    {"ops-13.equals-tilde", u"a=~@b",
     "264 ttIdentifier a\n61 ttEquals =\n126 ttBitWise ~\n275 ttSqlVar @b\n"},
    {"ops-13.equals-less", u"a=<b",
     "264 ttIdentifier a\n61 ttEquals =\n60 ttLessThan <\n264 ttIdentifier b\n"},
    {"ops-14", u"a*=b", "264 ttIdentifier a\n277 ttMultiCharOperator *=\n264 ttIdentifier b\n"},
    {"ops-15", u"a=*b", "264 ttIdentifier a\n278 ttMultiCharOperator =*\n264 ttIdentifier b\n"},
    {"ops-16", u"a<<b>>c",
     "264 ttIdentifier a\n270 ttLabelBegin <<\n264 ttIdentifier b\n271 ttLabelEnd >>\n"
     "264 ttIdentifier c\n"},
    {"ops-17", u":=", "268 ttMultiCharOperator :=\n"},
    {"ops-18", u"x=@@", "264 ttIdentifier x\n61 ttEquals =\n275 ttSqlVar @@\n"},
    {"ops-19", u"@", "64 ttAtSign @\n"},
    {"ops-20", u"a-- c\r\nb",
     "264 ttIdentifier a\n258 ttDoublehyphenComment -- c\n260 ttReturn \\r\\n\n"
     "264 ttIdentifier b\n"},
    {"ops-21", u"/* a /* b */ c */", "257 ttSlashStarComment /* a /* b */ c */\n"},
    {"ops-22", u"/* a -- b */x", "257 ttSlashStarComment /* a -- b */\n264 ttIdentifier x\n"},
    {"ops-23", u"/**/", "257 ttSlashStarComment /**/\n"},
    {"ops-24", u"/* a\r\n*/*2",
     "257 ttSlashStarComment /* a\\r\\n*/\n42 ttMulti *\n263 ttNumber 2\n"},
    {"ops-25", u"/* x **/y", "257 ttSlashStarComment /* x **/\n264 ttIdentifier y\n"},
    {"ops-26", u"/* a +/* b */ c */x",
     "257 ttSlashStarComment /* a +/* b */ c */\n264 ttIdentifier x\n"},
    {"ops-27", u"/* -=-*/x", "257 ttSlashStarComment /* -=-*/\n264 ttIdentifier x\n"},
    // A comparison cut from a longer run of operator characters is the comparison it is alone.
    {"ops-28.before-variable", u"b>=@x",
     "264 ttIdentifier b\n266 ttMultiCharOperator >=\n275 ttSqlVar @x\n"},
    {"ops-28.not-equal-before-variable", u"b<>@x",
     "264 ttIdentifier b\n266 ttMultiCharOperator <>\n275 ttSqlVar @x\n"},
    {"ops-28.before-sign", u"b<=-1",
     "264 ttIdentifier b\n266 ttMultiCharOperator <=\n45 ttMinus -\n263 ttNumber 1\n"},
    {"ops-28.before-fraction", u"b>=.5",
     "264 ttIdentifier b\n266 ttMultiCharOperator >=\n261 ttNumber .5\n"},
    {"ops-28.before-money", u"b!=$5",
     "264 ttIdentifier b\n266 ttMultiCharOperator !=\n263 ttNumber $5\n"},
    {"ops-28.before-name", u"b!<#t",
     "264 ttIdentifier b\n266 ttMultiCharOperator !<\n264 ttIdentifier #t\n"},
    {"ops-28.lt-before-money", u"b<$5", "264 ttIdentifier b\n60 ttLessThan <\n263 ttNumber $5\n"},
    {"ops-28.lt-before-dollar-name", u"b<$GO",
     "264 ttIdentifier b\n60 ttLessThan <\n264 ttIdentifier $GO\n"},
    // A cut that leaves a sign at the end cuts again: the sign belongs to the number.
    {"ops-29.dot-minus", u"x.-.5", "264 ttIdentifier x\n46 ttDot .\n45 ttMinus -\n261 ttNumber .5\n"},
    {"ops-29.double-colon-sign", u"x::+1",
     "264 ttIdentifier x\n290 ttKeyWord ::\n43 ttPlus +\n263 ttNumber 1\n"},
};
// One test per row. The first argument is the prefix of the test names and must differ from the
// other instantiations of this fixture.
INSTANTIATE_TEST_SUITE_P(OperatorsAndComments, KxLexMssqlDump,
                         ::testing::ValuesIn(kOperatorsAndComments));

// Some codes hang on what follows or on the quotes. "sp_who;1" is one name because a digit follows
// the ";", while in "spx;" the ";" stands alone. [xml] has code 539 in any letter case, but "xml"
// in double quotes is a plain name with 264. The word name keeps code 548 in both rows and changes
// only its type after external, even with a comment between them.
const DumpCase kLiteralsAndNames[] = {
    {"lit-1", u"'it''s'", "262 ttSQString 'it''s'\n"},
    {"lit-2", u"N'x'", "262 ttSQString N'x'\n"},
    {"lit-3", u"'a\r\nb'", "262 ttSQString 'a\\r\\nb'\n"},
    {"lit-4", u"'a\n\nb'", "262 ttSQString 'a\\n\\nb'\n"},
    {"lit-5", u"'/*'x", "262 ttSQString '/*'\n264 ttIdentifier x\n"},
    {"lit-6", u"[a]]b]", "264 ttDBString [a]]b]\n"},
    {"lit-7", u"\"a\"\"b\"", "264 ttDQString \"a\"\"b\"\n"},
    {"lit-8", u"{a}}b}", "264 ttBRString {a}}b}\n"},
    {"lit-9", u"[xml]", "539 ttDBString [xml]\n"},
    {"lit-10", u"[XML]", "539 ttDBString [XML]\n"},
    {"lit-11", u"[xmlx]", "264 ttDBString [xmlx]\n"},
    {"lit-12", u"\"xml\"", "264 ttDQString \"xml\"\n"},
    {"lit-13", u"label:", "276 ttKeyWord label:\n"},
    {"lit-14", u"a::b", "264 ttIdentifier a\n290 ttKeyWord ::\n264 ttIdentifier b\n"},
    {"lit-14.money", u"$1::b", "263 ttNumber $1\n290 ttKeyWord ::\n264 ttIdentifier b\n"},
    {"lit-15", u"sp_who;1", "264 ttIdentifier sp_who;1\n"},
    {"lit-16", u"spx;", "264 ttIdentifier spx\n59 ttSemicolon ;\n"},
    {"lit-17", u"0x", "261 ttNumber 0x\n"},
    {"lit-18", u"0x1F", "261 ttNumber 0x1F\n"},
    {"lit-19", u"1e-5", "261 ttNumber 1e-5\n"},
    {"lit-20", u"$12", "263 ttNumber $12\n"},
    {"lit-21", u"$1.5", "261 ttNumber $1.5\n"},
    {"lit-22", u"$abc", "264 ttIdentifier $abc\n"},
    {"lit-23", u"$(name)", "264 ttIdentifier $(name)\n"},
    {"lit-24", u"$", "36 ttDolorSign $\n"},
    // A run of "$" and "#" alone is one name, as "$$a" is; one that ends an operator run
    // begins the name after it.
    {"lit-24.dollars", u"$$ 0", "264 ttIdentifier $$\n259 ttWhiteSpace  \n263 ttNumber 0\n"},
    {"lit-24.mixed", u"$#", "264 ttIdentifier $#\n"},
    {"lit-24.after-operator", u"a<>##)",
     "264 ttIdentifier a\n266 ttMultiCharOperator <>\n264 ttIdentifier ##\n41 ttCloseBracket )\n"},
    {"lit-24.lone-after-operator", u"a<>#)",
     "264 ttIdentifier a\n266 ttMultiCharOperator <>\n264 ttIdentifier #\n41 ttCloseBracket )\n"},
    // A money literal after an operator is not part of the operator run.
    {"lit-24.after-compare", u"<$20000", "60 ttLessThan <\n263 ttNumber $20000\n"},
    {"lit-24.after-sign", u"-$5", "45 ttMinus -\n263 ttNumber $5\n"},
    {"lit-24.after-two", u">=$.5", "266 ttMultiCharOperator >=\n261 ttNumber $.5\n"},
    // After "@" they go on in the variable, as in @$a, also where the run holds nothing else.
    {"lit-24.variable", u"@$a @$$ @#",
     "275 ttSqlVar @$a\n259 ttWhiteSpace  \n275 ttSqlVar @$$\n259 ttWhiteSpace  \n275 ttSqlVar @#\n"},
    {"lit-24.variable-after-operator", u">@$$", "62 ttGreaterThan >\n275 ttSqlVar @$$\n"},
    // A "." that ends an operator run before a digit begins the number.
    {"lit-24.point-after-operator", u"@.5 a>@.5",
     "64 ttAtSign @\n261 ttNumber .5\n259 ttWhiteSpace  \n264 ttIdentifier a\n62 ttGreaterThan >\n"
     "64 ttAtSign @\n261 ttNumber .5\n"},
    {"lit-25.after-operator", u"!#log", "265 ttMultiCharOperator !\n264 ttIdentifier #log\n"},
    {"lit-25", u"#tmp", "264 ttIdentifier #tmp\n"},
    {"lit-26", u"N", "264 ttIdentifier N\n"},
    {"lit-27", u":p1", "267 ttBindVar :p1\n"},
    {"lit-28", u"@@rowcount", "1169 ttKeyWord @@rowcount\n"},
    {"lit-29", u"@@cursor_rows", "275 ttSqlVar @@cursor_rows\n"},
    {"lit-30", u"@@x", "275 ttSqlVar @@x\n"},
    {"lit-31", u"select", "301 ttKeyWord select\n"},
    {"lit-32", u"action", "975 ttIdentifier action\n"},
    {"lit-33", u"identity_insert", "264 ttKeyWord identity_insert\n"},
    {"lit-34", u"error", "1153 ttIdentifier error\n"},
    {"lit-35", u"\u00e4bc\u4e2d", "264 ttIdentifier \u00e4bc\u4e2d\n"},  // characters from 128 up
    {"lit-36", u"\\", "274 ttKeyWord \\\\\n"},
    {"lit-37", u"}", "274 ttKeyWord }\n"},
    // NAME is a column name everywhere but in AS EXTERNAL NAME.
    {"lit-38.name", u"name,", "548 ttIdentifier name\n44 ttComma ,\n"},
    {"lit-38.external-name", u"external /*x*/ name",
     "1086 ttKeyWord external\n259 ttWhiteSpace  \n257 ttSlashStarComment /*x*/\n"
     "259 ttWhiteSpace  \n548 ttKeyWord name\n"},
};
// Adding a row to the table above is enough to have it run.
INSTANTIATE_TEST_SUITE_P(LiteralsAndNames, KxLexMssqlDump, ::testing::ValuesIn(kLiteralsAndNames));

// A delimiter inside a quoted name is text of the name, and a line break inside it belongs to it.
const DumpCase kInsideQuotedNames[] = {
    {"qname-1", u"[/*]", "264 ttDBString [/*]\n"},
    {"qname-2", u"[N']", "264 ttDBString [N']\n"},
    {"qname-3", u"[']", "264 ttDBString [']\n"},
    {"qname-4", u"[\"]", "264 ttDBString [\"]\n"},
    {"qname-5", u"[[]", "264 ttDBString [[]\n"},
    {"qname-6", u"[{]", "264 ttDBString [{]\n"},
    {"qname-7", u"\"N'\"", "264 ttDQString \"N'\"\n"},
    {"qname-8", u"\"[\"", "264 ttDQString \"[\"\n"},
    {"qname-9", u"{\"}", "264 ttBRString {\"}\n"},
    {"qname-10", u"[\r\na]", "264 ttDBString [\\r\\na]\n"},
    {"qname-11", u"[a\n\nb]", "264 ttDBString [a\\n\\nb]\n"},
    {"qname-12", u"\"a]]\n\"", "264 ttDQString \"a]]\\n\"\n"},
    {"qname-13", u"[a]]\r\nb]", "264 ttDBString [a]]\\r\\nb]\n"},
};
// Kept as a table of its own, so a failure under this prefix points at the scanning inside quotes.
INSTANTIATE_TEST_SUITE_P(InsideQuotedNames, KxLexMssqlDump,
                         ::testing::ValuesIn(kInsideQuotedNames));

// ---- Conversion, positions and the end of the input ----------------------------------------

TEST(KxLexMssqlConversion, CustomizedWordsChangeTheTypeButNotTheCode) {
    TKxLexerMssql lexer;
    // The list is split at the comma, so two words are set by one call. True makes a word a
    // keyword, false takes that away, and the calls must come before the scan.
    lexer.customizeKeyword(u"action,myword", true);
    lexer.customizeKeyword(u"select", false);
    const auto tokens = dumpTokens(lexer, u"action myword select other");
    // Four words and the three blanks between them, so the words stand at the even indexes.
    ASSERT_EQ(tokens.size(), 7u);
    // The code and the type move apart. The word action keeps 975 and becomes a keyword, myword
    // becomes one with the plain name code 264, and select keeps 301 though its type is now
    // ttIdentifier. Code that looks at only one of the two fields sees only half of this.
    EXPECT_EQ(tokens[0].code, 975);
    EXPECT_EQ(tokens[0].type, ttKeyWord);
    EXPECT_EQ(tokens[2].code, 264);
    EXPECT_EQ(tokens[2].type, ttKeyWord);
    EXPECT_EQ(tokens[4].code, 301);
    EXPECT_EQ(tokens[4].type, ttIdentifier);
    // A word named in neither call stays an identifier.
    EXPECT_EQ(tokens[6].type, ttIdentifier);
}

TEST(KxLexMssqlConversion, QuestionMarkFollowsTheFlag) {
    TKxLexerMssql lexer;
    // The flag is on unless it is cleared. Only the code depends on it, 264 or 265; the type is
    // ttMultiCharOperator both times.
    EXPECT_EQ(formatTokens(dumpTokens(lexer, u"?")), "264 ttMultiCharOperator ?\n");
    // Changed between two scans of the same lexer, so the flag has to be read while scanning and
    // not just when the lexer is built.
    lexer.IsQMarkToIdent = false;
    EXPECT_EQ(formatTokens(dumpTokens(lexer, u"?")), "265 ttMultiCharOperator ?\n");
}

TEST(KxLexMssqlConversion, WordAndCommentKinds) {
    // dumpTokens keeps no comment style or word type: read the tokens themselves.
    TKxLexerMssql lexer;
    TKxMemoryStream stream;
    // The stream holds UTF-16 bytes with a byte order mark in front. The mark gives no token of
    // its own: the first one expected is the comment.
    stream.WriteBytes(EncodeUtf16(u"\xFEFF-- a\n/* b */x+'s'", true));
    // Writing leaves the position behind the last byte, so without this the lexer would find
    // nothing to read.
    stream.SetPosition(0);
    lexer.setYyinput(&stream);
    lexer.yyclear();
    const std::pair<TCommentStyle, TWordType> expected[] = {
        {eDoublehyphen, wtBuiltInConstant}, {eNotAComment, wtReservedWordDirective},
        {eSlashStar, wtBuiltInConstant},    {eNotAComment, wtIdentifier},
        {eNotAComment, wtOperator},         {eNotAComment, wtBuiltInConstant},
    };
    for (const auto& [style, wordType] : expected) {
        TSourceToken token;
        TSourceToken* p = &token;
        // The call fills the token that p points at and returns non-zero when it has read one.
        // Fatal, so that an early end of input does not go on to compare an empty token.
        ASSERT_NE(lexer.yylexwrap(p), 0);
        EXPECT_EQ(token.CommentStyle, style) << ToUtf8(token.AsText);
        EXPECT_EQ(token.WordType, wordType) << ToUtf8(token.AsText);
    }
}

TEST(KxLexMssqlConversion, PositionsCountLinesColumnsAndOffsets) {
    TKxLexerMssql lexer;
    const auto tokens = dumpTokens(lexer, u"ab cd\r\nef 'x\ny' g");
    struct Pos {
        const char16_t* text;
        int line, column, offset;
    };
    const Pos expected[] = {
        {u"ab", 1, 1, 0},      {u" ", 1, 3, 2},  {u"cd", 1, 4, 3},
        {u"\r\n", 1, 6, 5},    {u"ef", 2, 1, 7}, {u" ", 2, 3, 9},
        {u"'x\ny'", 2, 4, 10}, {u" ", 3, 3, 15}, {u"g", 3, 4, 16},
    };
    // Must be fatal: the loop indexes both arrays with the same i.
    ASSERT_EQ(tokens.size(), std::size(expected));
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tokens[i].text, expected[i].text);
        EXPECT_EQ(tokens[i].line, expected[i].line);
        EXPECT_EQ(tokens[i].column, expected[i].column);
        EXPECT_EQ(tokens[i].offset, expected[i].offset);
    }
}

// One call of OnParseErrorMessage, kept so that the test can look at it after the scan.
struct Report {
    TSyntaxParseError kind;
    std::string message, text;
    int line, column;
};

TEST(KxLexMssqlEnd, UnterminatedLiteralIsReportedOnceAndKeptWhole) {
    // The openers differ (quote, comment, bracket, double quote, brace, N'), yet the last token is
    // expected to be 262 and ttSQString in all of them. So for unfinished text the type does not
    // tell which kind was opened; the first characters of the text do.
    const struct {
        const char16_t* input;
        const char16_t* lastText;
        int line, column;
    } cases[] = {
        {u"x 'abc", u"'abc", 1, 3},
        {u"x\r\n'ab   ", u"'ab   ", 2, 1},  // a blank last piece is kept too
        {u"/* a /* b */", u"/* a /* b */", 1, 1},
        {u"[a\r\n", u"[a\r\n", 1, 1},
        {u"\"a", u"\"a", 1, 1},
        {u"{a", u"{a", 1, 1},
        {u"N'", u"N'", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.input));
        TKxLexerMssql lexer;
        std::vector<Report> reports;
        // Set before the scan, since the report is made during it. The list is captured by
        // reference and has to live as long as the lexer may call this.
        lexer.OnParseErrorMessage = [&reports](TSyntaxParseError kind, const WideString& message,
                                               const WideString& text, int line, int column) {
            reports.push_back({kind, ToUtf8(message), ToUtf8(text), line, column});
            // The answer is part of what is tested: after it the rest of the text still arrives as
            // one token.
            return aopContinue;
        };
        const auto tokens = dumpTokens(lexer, c.input);
        ASSERT_FALSE(tokens.empty());
        EXPECT_EQ(tokens.back().code, 262);
        EXPECT_EQ(tokens.back().type, ttSQString);
        EXPECT_EQ(tokens.back().text, c.lastText);
        EXPECT_EQ(tokens.back().line, c.line);
        EXPECT_EQ(tokens.back().column, c.column);
        // Checks that there is one report and no more, and guards the reads of reports[0] below.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].kind, spTokenlize);
        // Compared letter for letter with what the lexer writes, so both have to change together.
        EXPECT_EQ(reports[0].message, "token not termincated correctly");
        // The report does not carry the unfinished text itself; that is only in the last token.
        EXPECT_EQ(reports[0].text, "unknown");
        EXPECT_EQ(reports[0].line, c.line);
        EXPECT_EQ(reports[0].column, c.column);
    }
}

TEST(KxLexMssqlEnd, CompleteTextEndsWithoutReportOrExtraToken) {
    TKxLexerMssql lexer;
    int reports = 0;
    lexer.OnParseErrorMessage = [&reports](TSyntaxParseError, const WideString&, const WideString&,
                                           int, int) {
        ++reports;
        return aopContinue;
    };
    // The text ends directly behind a closing quote, the spot where an end-of-input check could
    // take a finished string for an open one.
    EXPECT_EQ(formatTokens(dumpTokens(lexer, u"a 'b'")),
              "264 ttIdentifier a\n259 ttWhiteSpace  \n262 ttSQString 'b'\n");
    EXPECT_EQ(reports, 0);
    // The lexer is reset at the end: the next text starts at line 1 in the first condition.
    const auto again = dumpTokens(lexer, u"c");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].line, 1);
    EXPECT_EQ(again[0].column, 1);
}

TEST(KxLexMssqlEnd, NulIsATokenOrTextAndScanningGoesOn) {
    // Built by count, because a literal handed over as a pointer would end at the NUL and give an
    // empty string.
    const WideString nul(1, u'\0');
    // Outside quotes and comments a NUL is a token of its own, with the code 274 that "}" and a
    // lone backslash also have (lit-36, lit-37). In the cases below it is part of the surrounding
    // text.
    EXPECT_EQ(dump(u"a" + nul + u"b"),
              "264 ttIdentifier a\n274 ttKeyWord \\x00\n264 ttIdentifier b\n");
    EXPECT_EQ(dump(u"'a" + nul + u"b' c"),
              "262 ttSQString 'a\\x00b'\n259 ttWhiteSpace  \n264 ttIdentifier c\n");
    EXPECT_EQ(dump(u"/*" + nul + u"*/"), "257 ttSlashStarComment /*\\x00*/\n");
    // In a "--" comment a NUL is text: the comment still runs to the line end (or the input's).
    EXPECT_EQ(dump(u"-- x" + nul + nul + u"y\nz"),
              "258 ttDoublehyphenComment -- x\\x00\\x00y\n260 ttReturn \\n\n264 ttIdentifier z\n");
    EXPECT_EQ(dump(u"--" + nul), "258 ttDoublehyphenComment --\\x00\n");
    // A NUL right before the line break stays in the comment, and the break is still a token of
    // its own.
    EXPECT_EQ(dump(u"--a" + nul + u"\r\n"),
              "258 ttDoublehyphenComment --a\\x00\n260 ttReturn \\r\\n\n");
}

// Whatever the input, the token texts put together give it back.
TEST(KxLexMssqlEnd, TokenTextsRebuildTheInput) {
    const WideString nul(1, u'\0');
    // The mix is meant to cross rule borders: doubled closing marks with breaks next to them, a
    // nested comment holding "--", text that is left open at the end, NULs in and out of a string,
    // and a character that takes two UTF-16 units.
    const WideString inputs[] = {
        u"select [a\r\n]] b], \"c\"\"\r\nd\", {e}} f}\nfrom t -- x\r\nwhere a<>b and c ! = d",
        u"declare @x int = 1; set @x += $1.5e3 /* a /* b */ -- c\n */ 'it''s' N'z'",
        u"x=-1+(y||-2)*.5/1..5 label: a::b sp_who;12 @@version @@ ? :p @@@ #t # ~ \\",
        u"[/*] \"N'\" ['] [\"] [[] {\"} [{]\r\n\r\n",
        u"'open\r\n  ",
        u"a" + nul + u"'b" + nul + u"'",
        u"\u00e4\u00f6\U0001F600 'x\u4e2d'",
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(ToUtf8(input));
        TKxLexerMssql lexer;
        WideString rebuilt;
        // No token is skipped, blanks and comments included; leaving any out would break the
        // comparison.
        for (const auto& t : dumpTokens(lexer, input)) rebuilt += t.text;
        EXPECT_EQ(rebuilt, input);
    }
}

// Repeats a piece of several characters, which the count constructor of WideString cannot do. A
// count of zero gives an empty text.
WideString repeated(std::u16string_view piece, int count) {
    WideString text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

// The same over random texts made of the characters that start or end something, with runs long
// enough to reach the cut of operator runs.
TEST(KxLexMssqlEnd, RandomTextsAreRebuilt) {
    // The length is given: the text holds a NUL character.
    const std::u16string_view alphabet(u"aN1.$@#:;!=<>+-*/|'\"[]{}() \t\r\n\0x", 32);
    // A fixed seed gives the same 3000 texts on every run, so a failing round can be repeated.
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t bound) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
        // platform.
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after a few steps, the lowest three after at
        // most eight, so they are shifted out before the remainder is taken. The result runs from
        // 0 to bound - 1, and bound must not be zero.
        return (seed >> 8) % bound;
    };
    // One lexer for all the rounds. Many texts end inside an open literal, so state left over from
    // one round would spoil the next.
    TKxLexerMssql lexer;
    for (int round = 0; round < 3000; ++round) {
        WideString input;
        // The number of picks, not of characters: up to 39 in the first 2500 rounds and up to 399
        // in the last 500. Zero is possible and gives an empty text.
        const uint32_t length = next(round < 2500 ? 40 : 400);
        for (uint32_t i = 0; i < length; ++i) {
            const WideChar c = alphabet[next(static_cast<uint32_t>(alphabet.size()))];
            // About one pick in eight becomes a run of 1 to 80 copies, which can pass the 64
            // characters at which operator runs are cut. The character is drawn on the line
            // before; changing the order of the draws changes every later text.
            input.append(next(8) == 0 ? next(80) + 1 : 1, c);
        }
        WideString rebuilt;
        for (const auto& t : dumpTokens(lexer, input)) rebuilt += t.text;
        // Fatal, so the first failing text is printed and the remaining rounds do not flood the
        // output.
        ASSERT_EQ(rebuilt, input) << tokendump::printable(input);
    }
}

TEST(KxLexMssqlEnd, LongLiteralsAndLinesStayWhole) {
    const WideString body(300000, u'x');
    TKxLexerMssql lexer;
    const WideString inputs[] = {
        u"'" + body + u"'",
        u"[" + body + u"]",
        u"/*" + body + u"*/",
        u"/*" + WideString(100000, u'-') + u"*" + body + u"*/",
        u"-- " + body,
        u"/*" + WideString(100000, u'*') + u"/",
        u"/*" + repeated(u"/*", 50000) + repeated(u"*/", 50001),
    };
    for (const auto& input : inputs) {
        const auto tokens = dumpTokens(lexer, input);
        // One token means that no piece of the long text was handed out early.
        ASSERT_EQ(tokens.size(), 1u);
        EXPECT_EQ(tokens[0].text, input);
    }
}

// A rule that reads far ahead and fails gives everything back, however much: "!" or "<" before
// a long run of blanks (the two-character comparison with blanks between), "$(" before a long
// name. The rest of the script is still scanned.
TEST(KxLexMssqlEnd, LongGiveBackKeepsScanning) {
    const WideString blanks(700000, u' ');
    const WideString name(700000, u'n');
    // Where the far end is missing, the first character stands alone and the blanks become one
    // token: 265 for "!" or 60 for "<", then 259. In the third case the "=" is there, so "!", the
    // 700000 blanks and "=" are a single 266. In the last one no ")" follows, so "$" and "(" come
    // out as 36 and 40 before the name.
    const struct {
        WideString input;
        std::vector<int> codes;
    } cases[] = {
        {u"a !" + blanks + u"x", {264, 259, 265, 259, 264}},
        {u"a <" + blanks + u"x", {264, 259, 60, 259, 264}},
        {u"a !" + blanks + u"= b", {264, 259, 266, 259, 264}},
        {u"$(" + name + u" b", {36, 40, 264, 259, 264}},
    };
    TKxLexerMssql lexer;
    for (const auto& c : cases) {
        // Four characters are enough to tell the cases apart without printing the long run.
        SCOPED_TRACE(tokendump::printable(c.input.substr(0, 4)));
        std::vector<int> codes;
        WideString rebuilt;
        for (const auto& t : dumpTokens(lexer, c.input)) {
            codes.push_back(t.code);
            rebuilt += t.text;
        }
        EXPECT_EQ(codes, c.codes);
        // Compared inside EXPECT_TRUE, so a failure does not print two texts of 700000 characters.
        EXPECT_TRUE(rebuilt == c.input);
    }
}

// A "*/", "/*" or "--" that straddles the place where a long run is cut is still found.
TEST(KxLexMssqlEnd, CommentMarkersAtTheCutOfALongRun) {
    // The lengths are chosen around the cut at 64 characters. After 63 "=" the "/" is character 64
    // and the "*" character 65, so the marker lies across the cut; after 62 both still fit. When
    // the cut changes, these lengths have to follow it, or the cases pass without testing the
    // border.
    const struct {
        WideString input;
        std::vector<int> codes;
    } cases[] = {
        {u"/*" + WideString(64, u'*') + u"/x", {257, 264}},
        {u"/*" + WideString(200, u'*') + u"/x", {257, 264}},
        {u"/* " + WideString(63, u'-') + u"*/x", {257, 264}},
        {u"/* " + WideString(62, u'=') + u"+*/x", {257, 264}},
        {WideString(63, u'=') + u"/* c */x", {265, 257, 264}},
        {u"!" + WideString(62, u'=') + u"--c", {265, 258}},
        {u"/* *" + WideString(61, u'-') + u"*/+x", {257, 43, 264}},
        {WideString(62, u'=') + u"/*c*/x", {265, 257, 264}},
        {WideString(62, u'=') + u"--c", {265, 258}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.input));
        // A new lexer here, so a comment left open by a failing case does not disturb the next
        // one.
        TKxLexerMssql lexer;
        std::vector<int> codes;
        WideString rebuilt;
        for (const auto& t : dumpTokens(lexer, c.input)) {
            codes.push_back(t.code);
            rebuilt += t.text;
        }
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(rebuilt, c.input);
    }
}

// A run of operator characters is taken at most 64 characters at a time (63 kept), so that a
// very long run costs linear time; every token of it keeps its characters.
TEST(KxLexMssqlEnd, LongOperatorRunsAreCutIntoTokens) {
    TKxLexerMssql lexer;
    const auto equals = dumpTokens(lexer, WideString(100, u'='));
    // 100 characters give 63 + 37. A run of "=" is kept together up to the cut, unlike the pluses
    // below.
    ASSERT_EQ(equals.size(), 2u);
    EXPECT_EQ(equals[0].code, 265);
    EXPECT_EQ(equals[0].text, WideString(63, u'='));
    EXPECT_EQ(equals[1].text, WideString(37, u'='));

    const auto pluses = dumpTokens(lexer, WideString(100000, u'+') + u"1");
    // Here every "+" is a token of its own, however the run is cut: 100000 of them and the number.
    // The last plus is therefore at index 99999 and the number at 100000.
    ASSERT_EQ(pluses.size(), 100001u);
    EXPECT_EQ(pluses[99999].code, '+');
    EXPECT_EQ(pluses[100000].code, 263);
}

// Operator runs that end in "@": the tokens written back with single blanks between them scan
// back as the same tokens (texts and codes), however many "@" the run ends with.
TEST(KxLexMssqlEnd, OperatorRunsBeforeAtSignsScanBackTheSame) {
    // The runs have odd and even numbers of "@", with a name, a blank or nothing behind them, and
    // the last one is longer than the cut at 64.
    const WideString inputs[] = {
        u"1 &" + WideString(32, u'@') + u" ;",
        u"1 &@@@ ;",
        u"1 &@@@@x",
        u"a=-@x",
        u"a%-@x",
        u"a&@@rowcount",
        u"a|@x",
        u"a=@@",
        WideString(5, u'@'),
        u"*" + WideString(70, u'@'),
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(ToUtf8(input));
        TKxLexerMssql lexer;
        std::vector<std::pair<int, WideString>> first;
        WideString written;
        for (const auto& t : dumpTokens(lexer, input)) {
            // Blanks are left out of both lists, because the rewritten text has them in other
            // places.
            if (t.type == ttWhiteSpace) continue;
            first.emplace_back(t.code, t.text);
            // For a=@@ the tokens are "a", "=" and "@@", written back as "a = @@ ". A token that
            // only held together because of its neighbours would be read differently in this form.
            written += t.text + u" ";
        }
        std::vector<std::pair<int, WideString>> again;
        for (const auto& t : dumpTokens(lexer, written))
            if (t.type != ttWhiteSpace) again.emplace_back(t.code, t.text);
        // Code and text are compared pair by pair; the type is not part of it.
        EXPECT_EQ(again, first);
    }
}

}  // namespace
