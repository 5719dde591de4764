// The fallback formatter's blanks, alignment, letter case and the SQL Server procedural rules:
// spacing modes, item padding, the line-width wrap, vertical alignment groups, the case options,
// quote escapes and host variables, and declaration lists. Expected layouts are written with LF.
#include "tessel_layout_fixture.h"

using namespace zant;
using namespace zant::testing_fallback;

namespace {

struct Case {
    const char* id;
    TDbVendor vendor;
    std::string input;
    std::string expected;
    std::function<void(TTessel&)> adjust = {};
    TTesselSettings settings = TTesselSettings();
    bool keepsTokens = true;  ///< false where an option rewrites a token on purpose
};

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string output = Layout(c.input, c.vendor, c.adjust, c.settings);
        EXPECT_EQ(WithLf(output), c.expected)
            << Dump(*Analyse(c.input, c.vendor, c.adjust, c.settings, false));
        if (c.keepsTokens) {
            EXPECT_TRUE(KeepsEveryToken(c.input, output, c.vendor));
        }
    }
}

TTesselSettings NoOperatorBlanks() {
    TTesselSettings s;
    s.WSPadding_OperatorArithmetic = false;
    return s;
}

TTesselSettings LeadingCommas() {
    TTesselSettings s;
    s.Select_Columnlist_Comma = lfBeforeComma;
    return s;
}

void AlignOperators(TTessel& t) { t.alignSimilarOperators = true; }

// Blank runs become one blank, then the modes act: "=" with one blank on each side, or none.
TEST(TesselSpacing, BlanksAndSpacingModes) {
    RunCases({
        {"space-1.compressed", DbVMssql, "SELECT a FROM t WHERE a   =   b",
         "SELECT a\nFROM   t\nWHERE  a = b"},
        {"space-2.no-blanks-around-operators",
         DbVMssql,
         "SELECT a FROM t WHERE a   =   b",
         "SELECT a\nFROM   t\nWHERE  a=b",
         {},
         NoOperatorBlanks()},
        // A sign written against its operand stays there; a binary minus gets its blanks.
        {"space-3.sign", DbVMssql, "SELECT a FROM t WHERE a = -1",
         "SELECT a\nFROM   t\nWHERE  a = -1"},
        {"space-3.sign-after-word", DbVMssql, "RETURN -1", "RETURN -1"},
        {"space-3.money", DbVMssql, "SELECT -$5", "SELECT -$5"},
        {"space-3.sign-in-bracket", DbVMssql, "SELECT f(-2, a*-b) FROM t",
         "SELECT f(-2, a * -b)\nFROM   t"},
        {"space-3.binary", DbVMssql, "SELECT a-1 FROM t", "SELECT a - 1\nFROM   t"},
        {"space-3.sign-apart", DbVMssql, "SELECT - 1", "SELECT - 1"},
        // Two operators written apart never join into a comment marker or another operator.
        {"space-4.operators-stay-apart",
         DbVMssql,
         "SELECT a - -1 FROM t",
         "SELECT a- -1\nFROM   t",
         {},
         NoOperatorBlanks()},
        {"space-5.exponent", DbVMssql, "SELECT 1e-5 FROM t", "SELECT 1e-5\nFROM   t"},
        // The comma mode (none before, one after) leaves a number with a decimal comma whole.
        {"space-6.comma", DbVMssql, "SELECT f(a ,b), 1,5 FROM t",
         "SELECT f(a, b),\n       1,5\nFROM   t"},
        {"space-7.brackets", DbVMssql, "SELECT f( a ) FROM t", "SELECT f(a)\nFROM   t",
         [](TTessel& t) { t.bracketSpacing = t.kw088; }},
    });
}

// Items that stay on their keyword's line start in the item column: the widest keyword of the
// statement plus one (9 with ORDER BY); a line that is too wide breaks before the token that
// passes the width, and a wrapped word of a line comment stays a comment.
TEST(TesselSpacing, ItemColumnAndLineWidth) {
    RunCases({
        {"item-1.column", DbVMssql, "select a from t where b = 1 order by a",
         "SELECT   a\nFROM     t\nWHERE    b = 1\nORDER BY a"},
        {"item-2.right-aligned-keywords", DbVMssql, "SELECT a FROM t WHERE b = 1",
         "SELECT a\n  FROM t\n WHERE b = 1", [](TTessel& t) { t.rightAlignMainKeyword = true; }},
        {"width-1.wrap", DbVMssql, "SELECT aaaa, bbbb FROM t WHERE cccc = dddd",
         "SELECT aaaa,\n       bbbb\nFROM   t\nWHERE  cccc =\n       dddd",
         [](TTessel& t) { t.lineWidth = 16; }},
    });
    const std::string input = "SELECT a -- one two three\nFROM t";
    const std::string output = Layout(input, DbVMssql, [](TTessel& t) { t.lineWidth = 20; });
    EXPECT_EQ(WithLf(output), "SELECT a -- one\n       -- two\n       -- three\nFROM   t");
    // A no-format zone is written as read, however wide.
    const std::string zone =
        "-- begin_no_format\nSELECT  a -- one two three\n-- end_no_format\nSELECT b FROM t";
    const std::string kept = Layout(zone, DbVOracle, [](TTessel& t) {
        t.noFormatZones = true;
        t.lineWidth = 20;
    });
    EXPECT_NE(WithLf(kept).find("\nSELECT  a -- one two three\n"), std::string::npos)
        << WithLf(kept);
    EXPECT_TRUE(KeepsEveryToken(zone, kept, DbVOracle));
}

// Operators on consecutive lines stand in one column (so do listed words, such as the types of
// a parameter list); a group is one bracket level of lines
// that follow each other, and only the first operator of a line is recorded.
TEST(TesselSpacing, VerticalAlignment) {
    RunCases({
        // "=" at columns 8, 5 and 11 (their last characters): the second moves to 8, then the
        // third moves the first two to 11.
        {"align-1.three-assignments", DbVOracle, "BEGIN\nabcd := 1;\na := 2;\nabcdefg := 3;\nEND;",
         "BEGIN\n  abcd    := 1;\n  a       := 2;\n  abcdefg := 3;\nEND;", AlignOperators},
        {"align-2.first-of-a-line", DbVOracle, "BEGIN\nab := b := 1;\nabc := 3;\nEND;",
         "BEGIN\n  ab  := b := 1;\n  abc := 3;\nEND;", AlignOperators},
        {"align-3.trailing-comments", DbVMssql, "SELECT a, -- one\nbbbb -- two\nFROM t",
         "SELECT a,   -- one\n       bbbb -- two\nFROM   t"},
        {"align-4.off", DbVOracle, "BEGIN\nabcd := 1;\na := 2;\nEND;",
         "BEGIN\n  abcd := 1;\n  a := 2;\nEND;"},
    });
}

// Keywords, called function names and the user's words take the keyword case; other words,
// literals, comments and names keep theirs unless every token is cased.
TEST(TesselSpacing, LetterCase) {
    RunCases({
        {"case-1.keywords", DbVMssql, "select Count(*), user, 'AbC' from Users",
         "SELECT COUNT(*),\n       user,\n       'AbC'\nFROM   Users"},
        {"case-2.identifiers-lower", DbVMssql, "select Count(*), User from T /* Note */",
         "SELECT COUNT(*),\n       user\nFROM   t\n       /* Note */",
         [](TTessel& t) { t.identifierLowerCase = true; }},
        {"case-3.all-upper-then-lower", DbVMssql, "Select A From T", "select a\nfrom   t",
         [](TTessel& t) {
             t.allUpperCase = true;
             t.allLowerCase = true;
         }},
        {"case-4.user-words", DbVMssql, "select mine from t", "SELECT MINE\nFROM   t",
         [](TTessel& t) { t.userWordsA = "@mine@"; }},
        {"case-5.letters-beyond-ascii", DbVMssql, "select été from t", "SELECT éTé\nFROM   T",
         [](TTessel& t) { t.allUpperCase = true; }},
        // A variable or a name kept on the line of SELECT TOP is still a name.
        {"case-6.top-variable", DbVMssql,
         "create procedure p @BatchSize int as\nbegin\nselect top (@BatchSize) a from t\nend",
         "CREATE PROCEDURE p\n  @BatchSize int\nAS\n  BEGIN\n    SELECT TOP (@BatchSize)\n"
         "           a\n    FROM   t\n  END"},
        {"case-7.top-variable-identifiers-lower", DbVMssql,
         "select distinct top @BatchSize a, @@RowCount from T",
         "SELECT DISTINCT TOP @batchsize\n       a,\n       @@rowcount\nFROM   t",
         [](TTessel& t) { t.identifierLowerCase = true; }},
        {"case-8.top-name", DbVMssql, "select top (Rows) percent a from t",
         "SELECT TOP (Rows) PERCENT\n       a\nFROM   t"},
    });
}

TEST(TesselSpacing, QuotesAndHostVariables) {
    RunCases({
        {"quote-1.sql", DbVMssql, "select \"a b\" from t", "SELECT \"a b\"\nFROM   t"},
        {"quote-2.doubled", DbVMssql, "select \"a b\" from t", "SELECT \"\"a b\"\"\nFROM   t",
         [](TTessel& t) { t.outputLanguage = t.kw258; }, TTesselSettings(), false},
        {"quote-3.backslash", DbVMssql, "select \"a b\" from t", "SELECT \\\"a b\\\"\nFROM   t",
         [](TTessel& t) { t.outputLanguage = "C"; }, TTesselSettings(), false},
        {"host-1.replaced", DbVOracle, "select a from t where id = :id -- :x",
         "SELECT a\nFROM   t\nWHERE  id = ? -- :x",
         [](TTessel& t) { t.replaceHostVariables = true; }, TTesselSettings(), false},
        {"host-2.kept-as-comment", DbVOracle, "select a from t where id = :id",
         "SELECT a\nFROM   t\nWHERE  id = ? /* :id */",
         [](TTessel& t) {
             t.replaceHostVariables = true;
             t.keepHostVariableAsComment = true;
         },
         TTesselSettings(), false},
        {"host-3.assignment-is-no-variable", DbVOracle, "BEGIN\nx := 1;\nEND;",
         "BEGIN\n  x := 1;\nEND;", [](TTessel& t) { t.replaceHostVariables = true; }},
    });
}

// T-SQL declaration lists: the first comma indents the list one step, later ones only break;
// a comma inside the brackets of a type breaks nothing.
TEST(TesselSpacing, SqlServerDeclarationLists) {
    RunCases({
        {"decl-1.trailing-commas", DbVMssql, "DECLARE @a int, @b decimal(10,2), @c varchar(10)",
         "DECLARE @a int,\n        @b decimal(10,2),\n        @c varchar(10)"},
        {"decl-2.leading-commas",
         DbVMssql,
         "DECLARE @a int, @b int",
         "DECLARE @a int\n      , @b int",
         {},
         LeadingCommas()},
        {"decl-3.heading-parameters", DbVMssql, "CREATE PROCEDURE p @a int, @b int AS SELECT 1",
         "CREATE PROCEDURE p\n  @a int,\n  @b int\nAS\n  SELECT 1"},
        {"decl-4.parameter-bracket", DbVMssql, "CREATE FUNCTION f(@a int, @b int) RETURNS int",
         "CREATE FUNCTION f(@a int,\n                  @b int)\nRETURNS int"},
        {"decl-5.fetch-and-open", DbVMssql, "OPEN c FETCH NEXT FROM c INTO @a CLOSE c",
         "OPEN c\nFETCH NEXT FROM c INTO @a\nCLOSE c"},
        // A loop whose body is one statement gives back its own step at the statement's end.
        {"loop-1.one-statement-body", DbVMssql,
         "BEGIN WHILE @n < 3 UPDATE t SET a = 1 WHERE b = 2 PRINT 1 END",
         "BEGIN\n  WHILE @n < 3\n    UPDATE t\n    SET    a = 1\n    WHERE  b = 2\n  PRINT 1\nEND"},
        {"loop-2.block-body", DbVMssql, "WHILE @n < 3 BEGIN SET @n = @n + 1 END PRINT 1",
         "WHILE @n < 3\nBEGIN\n  SET @n = @n + 1\nEND\nPRINT 1"},
        {"decl-6.heading-at-column-0", DbVMssql, "BEGIN CREATE PROC p AS RETURN END",
         "BEGIN\nCREATE PROC p\nAS\n  RETURN\nEND"},
    });
}

}  // namespace
