// Splitting MDX scripts into raw statements (read by the MDX lexer) and the statement each one
// gets from the MDX registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"

using namespace zant;

namespace {

/// "type:text" of each statement, the text being its own tokens joined and trimmed.
std::vector<std::string> split(const char* sql) {
    // SqlText is set before GetRawSqlStatements, which cuts the script into the statement list
    // read below. No ParseStatement call follows, so this shows the split alone, whatever the
    // grammar makes of the text.
    TQuorinParser parser(DbVMdx);
    parser.SqlText.SetText(FromUtf8(sql));
    // EXPECT, not ASSERT: a fatal assertion returns without a value and does not compile in a
    // function that returns a vector.
    EXPECT_EQ(parser.GetRawSqlStatements(), 0);
    std::vector<std::string> out;
    TKxStatementList& list = parser.GetSqlStatements();
    for (int i = 0; i < list.Count(); ++i) {
        TCustomSqlStatement* s = list.GetStatement(i);
        WideString text;
        // Blanks and comments are tokens too, so the joined text is the exact stretch of script
        // the statement owns, not a tidied copy of it.
        for (int j = 0; j < s->SourceTokenList->Count(); ++j)
            text += s->SourceTokenList->GetItem(j)->AsText;
        std::string t = ToUtf8(text);
        // Only the end is trimmed, and only of blanks, CR and LF. A blank wrongly put at the front
        // of the next statement would still show as a mismatch.
        while (!t.empty() && (t.back() == ' ' || t.back() == '\n' || t.back() == '\r'))
            t.pop_back();
        out.push_back(std::string(s->ClassName()) + ":" + t);
    }
    return out;
}

TEST(MdxSplitter, StatementBoundaries) {
    struct Case {
        const char* id;
        const char* sql;
        // Class name, ":" and trimmed text of the statements in script order; a missing or extra
        // statement fails the comparison as well.
        std::vector<std::string> expected;
    };
    // In split-3 the ";" inside SCOPE ends nothing: the inner END SCOPE, the END of CASE and END
    // IF close their own blocks, and only the ";" after the outer END SCOPE lets FREEZE start a
    // statement.
    const Case cases[] = {
        {"split-1.select-no-semicolon", "SELECT a ON 0 FROM c", {"TMdxSelect:SELECT a ON 0 FROM c"}},
        {"split-1.with-select",
         "WITH MEMBER m AS 1 SELECT m ON 0 FROM c; SELECT x ON 0 FROM c;",
         {"TMdxSelect:WITH MEMBER m AS 1 SELECT m ON 0 FROM c;", "TMdxSelect:SELECT x ON 0 FROM c;"}},
        // Without ";" a statement runs on: MDX statements end at ";" only.
        {"split-1.select-select", "SELECT a ON 0 FROM c SELECT b ON 0 FROM c",
         {"TMdxSelect:SELECT a ON 0 FROM c SELECT b ON 0 FROM c"}},
        {"split-2.expression", "[Measures].[x] = 5; CALCULATE;",
         {"TMdxExpression:[Measures].[x] = 5;", "TMdxCalculate:CALCULATE;"}},
        {"split-3.scope",
         "SCOPE([x]); [a] = 1; SCOPE([y]); THIS = CASE WHEN a THEN 1 END; END SCOPE; "
         "IF a THEN b = 1; END IF; END SCOPE; FREEZE;",
         {"TMdxScope:SCOPE([x]); [a] = 1; SCOPE([y]); THIS = CASE WHEN a THEN 1 END; END SCOPE; "
          "IF a THEN b = 1; END IF; END SCOPE;",
          "TMdxFreeze:FREEZE;"}},
        {"split-4.create-forms",
         "CREATE MEMBER CURRENTCUBE.[Measures].[m] AS 1; CREATE SESSION CUBE s FROM c (MEASURE c.m);"
         " CREATE SET CURRENTCUBE.[s] AS {}; CREATE SUBCUBE [c] AS SELECT a ON 0 FROM c;"
         " DRILLTHROUGH SELECT FROM c; DROP SET [s];",
         {"TMdxCreateMember:CREATE MEMBER CURRENTCUBE.[Measures].[m] AS 1;",
          "TMdxCreateSessionCube:CREATE SESSION CUBE s FROM c (MEASURE c.m);",
          "TMdxCreateSet:CREATE SET CURRENTCUBE.[s] AS {};",
          "TMdxCreateSubCube:CREATE SUBCUBE [c] AS SELECT a ON 0 FROM c;",
          "TMdxDrillthrough:DRILLTHROUGH SELECT FROM c;", "TMdxDropSet:DROP SET [s];"}},
        // ";;": the second ";" ends nothing and is kept as text after the first statement.
        {"split-5.double-semicolon", "CALCULATE;; FREEZE;",
         {"TMdxCalculate:CALCULATE;;", "TMdxFreeze:FREEZE;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(split(c.sql), c.expected);
    }
}

TEST(MdxSplitter, SecondSemicolonBecomesACommentToken) {
    TQuorinParser parser(DbVMdx);
    parser.SqlText.SetText(u"CALCULATE;;");
    ASSERT_EQ(parser.GetRawSqlStatements(), 0);
    // This is the parser's list for the whole script, not the list of one statement as in split().
    TSourceTokenList& tokens = *parser.SourceTokenList;
    // Stops the test before items 1 and 2 are read from a shorter list. More than three tokens are
    // allowed.
    ASSERT_GE(tokens.Count(), 3);
    EXPECT_EQ(tokens.GetItem(1)->TokenType, ttSemicolon);
    // Item 0 is CALCULATE. The first ";" keeps its type as the terminator; the second keeps its
    // text but is typed as a comment, which is why split-5 still shows ";;".
    EXPECT_EQ(tokens.GetItem(2)->TokenType, ttSlashStarComment);
    EXPECT_EQ(tokens.GetItem(2)->AsText, u";");
}

}  // namespace
