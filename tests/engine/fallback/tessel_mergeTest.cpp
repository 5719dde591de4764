// Token merging: comment markers, escapes, tabs, operators, host variables, multiword keywords
// and the tokens a merge takes when merged positions already lie between them.
#include "tessel_fixture.h"

using namespace zant;
using namespace zant::testing_fallback;

namespace {

struct Case {
    const char* id;
    std::string text;
    TDbVendor vendor;
    std::vector<std::string> expected;
};

void ExpectTexts(const Case& c) {
    auto t = Analyse(c.text, c.vendor);
    EXPECT_EQ(Texts(*t), c.expected) << c.id << "\n" << Dump(*t);
}

TEST(TesselMerge, CommentMarkersAndEscapes) {
    const Case cases[] = {
        {"sign-1.three-hyphens", "---", DbVMssql, {"---"}},
        {"sign-1.blank-before-third", "-- -", DbVMssql, {"--", "-"}},
        {"sign-1.block", "a/*b*/c", DbVMssql, {"a", "/*", "b", "*/", "c"}},
        {"sign-1.no-join-across-lines", "a -\n- b", DbVMssql, {"a", "-", "-", "b"}},
        // A backslash escapes the character after it inside MySQL's strings and double-quoted
        // names only, as the lexer reads them; outside them it is a token of its own.
        {"escape-1.backslash-outside", "x = \\'a", DbVMysql, {"x", "=", "\\", "'a"}},
        {"escape-1.backslash-backslash", "x = '\\\\'", DbVMysql, {"x", "=", "'\\\\'"}},
        {"escape-1.escaped-quote", "x = '\\'', 'a, b'", DbVMysql,
         {"x", "=", "'\\''", ",", "'a, b'"}},
        {"escape-1.escaped-double-quote", "x = \"a\\\"b\" y", DbVMysql,
         {"x", "=", "\"a\\\"b\"", "y"}},
        {"escape-1.back-quoted-name", "`a\\` x", DbVMysql, {"`a\\`", "x"}},
        {"escape-1.quote-backslash-quote", "'\\' x", DbVMssql, {"'\\'", "x"}},
        {"escape-2.access-path", "x = 'C:\\Temp\\' & y", DbVAccess,
         {"x", "=", "'C:\\Temp\\'", "&", "y"}},
        // Backslash escapes are MySQL's only: in T-SQL and Oracle the literal ends at its quote.
        {"escape-2.tsql-path", "x = 'C:\\temp\\' + y", DbVMssql,
         {"x", "=", "'C:\\temp\\'", "+", "y"}},
        {"escape-2.oracle-path", "x = 'C:\\' || y", DbVOracle, {"x", "=", "'C:\\'", "||", "y"}},
    };
    for (const Case& c : cases) ExpectTexts(c);
    // In a MySQL string the quote after a backslash neither opens nor closes it: 'a, b' is the
    // next literal, not text between two.
    auto t = Analyse("x = '\\'', 'a, b'", DbVMysql);
    EXPECT_FALSE(t->protectedToken[Find(*t, ",")]) << Dump(*t);
}

// Comments begin where the dialect's lexer begins them: in MySQL "#" wherever it stands and
// "--" only before a blank or a control character; a backslash escapes nothing in a comment.
TEST(TesselMerge, CommentsBeginAsTheLexerReadsThem) {
    struct CommentCase {
        const char* id;
        std::string text;
        TDbVendor vendor;
        const char* word;  ///< a token of the text
        bool inComment;
    };
    const CommentCase cases[] = {
        {"hash-1.word", "#Table structure\nCREATE TABLE t", DbVMysql, "structure", true},
        {"hash-1.next-line", "#Table structure\nCREATE TABLE t", DbVMysql, "t", false},
        {"hash-1.after-name", "a#b\nc", DbVMysql, "b", true},
        {"hash-1.line-after", "a#b\nc", DbVMysql, "c", false},
        {"hash-1.name-before", "a#b\nc", DbVMysql, "a", false},
        {"hash-1.other-dialects", "#t\nx", DbVMssql, "#t", false},
        {"dash-1.minus-minus", "5--1", DbVMysql, "1", false},
        {"dash-1.blank", "5-- 1\nx", DbVMysql, "1", true},
        {"dash-1.tab", "5--\t1\nx", DbVMysql, "1", true},
        {"dash-1.third-dash", "x--- y\nz", DbVMysql, "y", true},
        {"dash-1.other-dialects", "5--1\nx", DbVMssql, "1", true},
        {"escape-1.block-comment", "/* a\\*/ x", DbVMysql, "x", false},
    };
    for (const CommentCase& c : cases) {
        auto t = Analyse(c.text, c.vendor);
        const int32_t p = Find(*t, c.word);
        ASSERT_GT(p, 0) << c.id << "\n" << Dump(*t);
        EXPECT_EQ(t->inComment[p], c.inComment) << c.id << "\n" << Dump(*t);
    }
    // The two minus signs of 5--1 stay apart, so that no layout writes them as a comment.
    ExpectTexts({"dash-2.minus-minus", "5--1", DbVMysql, {"5", "-", "-", "1"}});
}

TEST(TesselMerge, TabsBecomeBlanksOfTheNextToken) {
    auto t = Analyse("a\t\tb \tc", DbVMssql, KeepBlanks);
    EXPECT_EQ(Texts(*t), (std::vector<std::string>{"a", "b", "c"})) << Dump(*t);
    const int32_t b = Find(*t, "b");
    EXPECT_EQ(t->precedingBlanks[b], 2);
    EXPECT_EQ(t->precedingWhitespace[b], "\t\t");
    const int32_t c = Find(*t, "c");
    EXPECT_EQ(t->precedingBlanks[c], 2);
    EXPECT_EQ(t->precedingWhitespace[c], " \t");
}

TEST(TesselMerge, OperatorsAndHostVariables) {
    const Case cases[] = {
        {"op-1.not-equal", "a<>b", DbVMssql, {"a", "<>", "b"}},
        {"op-1.apart", "a < > b", DbVMssql, {"a", "<", ">", "b"}},
        {"op-1.outer-join-mark", "a(+) = b", DbVOracle, {"a", "(+)", "=", "b"}},
        {"op-1.outer-join-with-blanks", "a( + ) = b", DbVOracle, {"a", "(", "+", ")", "=", "b"}},
        {"op-1.count-star", "count(*)", DbVMssql, {"count", "(*)"}},
        {"op-1.empty-brackets", "f()", DbVMssql, {"f", "()"}},
        {"op-1.assign", "x:=1", DbVOracle, {"x", ":=", "1"}},
        {"op-1.arrow", "p(a=>1)", DbVOracle, {"p", "(", "a", "=>", "1", ")"}},
        {"op-1.concat", "a||b", DbVOracle, {"a", "||", "b"}},
        {"op-1.comparisons", "a>=b<=c!=d", DbVMssql, {"a", ">=", "b", "<=", "c", "!=", "d"}},
        {"op-1.shift", "a<<b>>c", DbVMysql, {"a", "<<", "b", ">>", "c"}},
        {"op-1.power", "a**2", DbVDB2, {"a", "**", "2"}},
        {"op-1.pattern-pair", "a!<b", DbVMssql, {"a", "!<", "b"}},
        {"op-1.db2-not-equal", "a ~= b", DbVDB2, {"a", "~=", "b"}},
        {"op-1.compound", "@a+=1", DbVMssql, {"@a", "+=", "1"}},
        {"op-1.table-star", "t.*", DbVMssql, {"t.*"}},
        {"op-1.json-arrow", "c->'$.a'", DbVMysql, {"c", "->", "'$.a'"}},
        {"op-1.equals-colon", "a =: b", DbVOracle, {"a", "=:", "b"}},
        // Every compound operator stays one token, also where its first character is no
        // delimiter of the tokenizer ("%", "&", "^").
        {"op-2.modulo-assign", "SET @a %= 2", DbVMssql, {"SET", "@a", "%=", "2"}},
        {"op-2.and-assign", "SET @a &= 2", DbVMssql, {"SET", "@a", "&=", "2"}},
        {"op-2.xor-assign", "SET @a ^= 2", DbVMssql, {"SET", "@a", "^=", "2"}},
        {"op-2.or-assign", "SET @a |= 2", DbVMssql, {"SET", "@a", "|=", "2"}},
        {"op-2.null-safe-equal", "a<=>b", DbVMysql, {"a", "<=>", "b"}},
        {"op-2.json-unquote", "c->>'$.a'", DbVMysql, {"c", "->>", "'$.a'"}},
        // A colon before a literal is no operator that takes the literal's quote.
        {"op-2.colon-literal", "SELECT 'x':'a'", DbVMssql, {"SELECT", "'x'", ":", "'a'"}},
        // "]]" inside a bracketed name is a "]" of the name.
        {"name-1.doubled-bracket", "SELECT [a]]b] FROM t", DbVMssql,
         {"SELECT", "[a]]b]", "FROM", "t"}},
        {"host-1.variable", "where a = :b", DbVOracle, {"where", "a", "=", ":b"}},
        {"host-1.hyphenated", "x = :a-b-c + 1", DbVOracle, {"x", "=", ":a-b-c", "+", "1"}},
        {"host-1.cast", "a::int", DbVPostgresql, {"a", "::", "int"}},
        {"access-1.date", "d = #1/2/2003#", DbVAccess, {"d", "=", "#1/2/2003#"}},
        {"access-1.date-dashes", "d = #2003-01-02#", DbVAccess, {"d", "=", "#2003-01-02#"}},
        {"access-1.not-a-date", "d = #1/2/x", DbVAccess, {"d", "=", "#1", "/", "2", "/", "x"}},
        {"access-1.invalid-date", "d > #1/202/03# x", DbVAccess, {"d", ">", "#1/202/03#", "x"}},
        // Access reads a "#" up to the next "#" of its line as one date literal, whatever it
        // holds; a "#" that none closes begins a name, and a name ends before a "#".
        {"access-2.blanks-inside", "d = #1/2 3#", DbVAccess, {"d", "=", "#1/2 3#"}},
        {"access-2.words-inside", "d = #a AND b# AND e", DbVAccess,
         {"d", "=", "#a AND b#", "AND", "e"}},
        {"access-2.comment-mark-inside", "d > #1/-- x (# AND e", DbVAccess,
         {"d", ">", "#1/-- x (#", "AND", "e"}},
        {"access-2.quote-inside", "d = #1'2# + 'x'", DbVAccess, {"d", "=", "#1'2#", "+", "'x'"}},
        {"access-2.against-name", "d >L#1/2/2003#", DbVAccess, {"d", ">", "L", "#1/2/2003#"}},
        {"access-2.two-dates", "#1/2/2003##2/3/2004#", DbVAccess, {"#1/2/2003#", "#2/3/2004#"}},
        {"access-2.unpaired-name", "f(#a, b)", DbVAccess, {"f", "(", "#a", ",", "b", ")"}},
        {"access-2.unpaired-after-name", "a#b + 1", DbVAccess, {"a", "#b", "+", "1"}},
        {"access-2.not-across-lines", "#a,\nb#", DbVAccess, {"#a", ",", "b", "#"}},
        // A "#" inside a literal, a name or a comment opens no date.
        {"access-3.in-literal", "'#' + #1/2/2003#", DbVAccess, {"'#'", "+", "#1/2/2003#"}},
        {"access-3.in-name", "[a#b] = #1/2/2003#", DbVAccess, {"[a#b]", "=", "#1/2/2003#"}},
        {"access-3.in-comment", "/* # */ #1/2/2003#", DbVAccess,
         {"/*", "#", "*/", "#1/2/2003#"}},
        {"access-3.in-line-comment", "x -- a # b\n#1/2/2003#", DbVAccess,
         {"x", "--", "a", "#", "b", "#1/2/2003#"}},
        {"access-4.tilde-equals", "a ~= b", DbVAccess, {"a", "~=", "b"}},
    };
    for (const Case& c : cases) ExpectTexts(c);
}

TEST(TesselMerge, MultiwordKeywords) {
    const Case cases[] = {
        {"kw-1.blanks", "ORDER    BY a", DbVMssql, {"ORDER BY", "a"}},
        {"kw-1.two-lines", "group\n   by a", DbVMssql, {"group by", "a"}},
        {"kw-1.three-words", "a left  outer join b", DbVMssql, {"a", "left outer join", "b"}},
        {"kw-1.merge", "when not matched then", DbVMssql, {"when not matched", "then"}},
        {"kw-1.when-matched", "when matched then", DbVMssql, {"when matched", "then"}},
        {"kw-1.db2-distinct",
         "a is not distinct from b",
         DbVDB2,
         {"a", "is not distinct from", "b"}},
        {"kw-1.db2-only",
         "a is not distinct from b",
         DbVOracle,
         {"a", "is", "not", "distinct", "from", "b"}},
        {"kw-1.tsql-heading", "create  procedure p", DbVMssql, {"create procedure", "p"}},
        {"kw-1.tsql-only", "alter proc p", DbVOracle, {"alter", "proc", "p"}},
        {"kw-1.merge-into", "merge into t", DbVOracle, {"merge into", "t"}},
        {"kw-1.merge-into-mysql", "merge into t", DbVMysql, {"merge", "into", "t"}},
        {"kw-1.oracle-connect",
         "connect by prior a = b",
         DbVOracle,
         {"connect by", "prior", "a", "=", "b"}},
        {"kw-1.table-hint", "from t with (nolock)", DbVMssql, {"from", "t", "with (nolock)"}},
        {"kw-1.table-hint-tight",
         "from t with(nolock) x",
         DbVMssql,
         {"from", "t", "with(nolock)", "x"}},
        {"kw-1.grant-option",
         "to u with  grant option",
         DbVMssql,
         {"to", "u", "with  grant option"}},
        {"kw-1.not-inside-comment", "-- order by\nx", DbVMssql, {"--", "order", "by", "x"}},
    };
    for (const Case& c : cases) ExpectTexts(c);
    auto t = Analyse("x\n  order \n by a");
    const int32_t kw = Find(*t, "order by");
    EXPECT_EQ(t->precedingLineBreaks[kw], 1) << "the keyword keeps its first word's line break";
    EXPECT_EQ(t->originalPrecedingBlanks[kw], 2);
}

// Merges take the next tokens, not the next positions: a tab dissolved between two words left
// an empty position that must not be emptied in place of the word.
TEST(TesselMerge, MergesTakeTokensNotPositions) {
    const Case cases[] = {
        {"take-1.keyword", "ORDER\tBY a", DbVMssql, {"ORDER BY", "a"}},
        {"take-1.master",
         "CREATE\tTABLE t (a int)",
         DbVOracle,
         {"CREATE TABLE", "t", "(", "a", "int", ")"}},
        {"take-1.three", "a left\touter\tjoin b", DbVMssql, {"a", "left outer join", "b"}},
    };
    for (const Case& c : cases) ExpectTexts(c);
}

}  // namespace
