// COMMENT ON, CREATE SEQUENCE and CREATE SYNONYM bound from the Oracle SQL grammar's trees: their
// fields, rebuilt texts, walks and layouts, and a statement the grammar refuses, which keeps every
// token through the fallback formatter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/oraclestmt_small.h"
#include "facade/quorinparser.h"
#include "nodes/u_nodes_attr.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"

using namespace zant;

namespace {

/// A one-statement script split by an Oracle facade, its statement parsed and bound.
struct SmallStmt {
    // Kept as a member because the statement below is fetched from this facade's list, so the two
    // stay together for as long as a test uses them.
    std::unique_ptr<TQuorinParser> facade = std::make_unique<TQuorinParser>(DbVOracle);
    TCustomSqlStatement* statement = nullptr;
    // Stays at -1 when the split yields no statement, so a check for 0 can't pass by default.
    int result = -1;

    // Splits the script first and then parses its first statement. The split is checked with
    // EXPECT and not ASSERT, because a fatal assertion has to return, which gtest does not support
    // in a constructor. A test must therefore check the statement for null itself.
    explicit SmallStmt(const std::string& sql) {
        facade->SqlText.SetText(FromUtf8(sql));
        EXPECT_EQ(facade->GetRawSqlStatements(), 0);
        statement = facade->GetSqlStatements().GetStatement(0);
        if (statement != nullptr) result = statement->ParseStatement(nullptr, false);
    }
    template <typename T>
    T* as() const {
        // Gives null both when there is no statement and when it is of another class, so one null
        // check in the caller covers both.
        return dynamic_cast<T*>(statement);
    }
    // BuildSql has to run first, since it fills the SqlText read here. Carriage returns are
    // dropped so that the expected texts can use plain "\n". The statement must not be null.
    std::string rebuilt() const {
        statement->BuildSql();
        std::string text;
        for (char c : ToUtf8(statement->SqlText))
            if (c != '\r') text += c;
        return text;
    }
    /// The statement's solid tokens, terminator left out.
    std::vector<std::string> solidTokens() const {
        std::vector<std::string> out;
        TSourceTokenList* list = statement->SourceTokenList.get();
        for (int i = 0; i < list->Count(); ++i) {
            TSourceToken* t = list->GetItem(i);
            // A token with code 0 ends the collection, so whatever follows it in the list is left
            // out.
            if (t->TokenCode == 0) break;
            if (t->IsSolidToken() && t != statement->TerminatorToken)
                out.push_back(ToUtf8(t->AsText));
        }
        return out;
    }
};

// Takes the formatter's route from plain text to laid-out text with a parser of its own,
// independent of SmallStmt. ppv4 must run before the formatted text is read.
std::string smallFormatted(const std::string& sql) {
    TQuorinParser p(DbVOracle);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    std::string text;
    for (char c : ToUtf8(p.GetFormattedSqlText().Text()))
        if (c != '\r') text += c;
    return text;
}

class SmallTokenTexts : public TKxVisitorAbs {
public:
    std::vector<std::string> seen;
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        // Visited objects that are not tokens give null here and leave no trace, so the list holds
        // just the token texts in the order of the visit.
        if (TSourceToken* t = obj->AsSourceToken()) seen.push_back(ToUtf8(t->AsText));
    }
};

struct SmallCase {
    const char* sql;
    const char* className;
    const char* rebuilt;
};

// Rebuilt texts keep the source's letter case, join words by one blank and put each sequence
// option on a line of its own; the walk reaches every token of the statement in source order.
TEST(OracleSmallStatements, RebuiltTextsAndWalks) {
    // The second case shows the rules together: the double blank and the line break each shrink to
    // one blank, the lower case stays, and the doubled quote inside the literal is untouched.
    // CREATE SEQUENCE s2 has no options and so gets no second line.
    const SmallCase cases[] = {
        {"COMMENT ON TABLE hr.emp IS 'Staff'", "TOracleCommentOnSqlStmt",
         "COMMENT ON TABLE hr.emp IS 'Staff'"},
        {"comment  on column emp.sal\n  is 'It''s the salary'", "TOracleCommentOnSqlStmt",
         "comment on column emp.sal is 'It''s the salary'"},
        {"COMMENT ON OPERATOR op1 IS ''", "TOracleCommentOnSqlStmt",
         "COMMENT ON OPERATOR op1 IS ''"},
        {"COMMENT ON INDEXTYPE ctx.it IS 'text index'", "TOracleCommentOnSqlStmt",
         "COMMENT ON INDEXTYPE ctx.it IS 'text index'"},
        {"COMMENT ON MATERIALIZED VIEW sales_mv IS 'daily'", "TOracleCommentOnSqlStmt",
         "COMMENT ON MATERIALIZED VIEW sales_mv IS 'daily'"},
        {"COMMENT ON MINING MODEL churn IS 'v2'", "TOracleCommentOnSqlStmt",
         "COMMENT ON MINING MODEL churn IS 'v2'"},
        {"create sequence s1 increment by 1 start with 10 nocache", "TOracleCreateSequenceStmt",
         "create sequence s1\n  increment by 1\n  start with 10\n  nocache"},
        {"CREATE SEQUENCE s2", "TOracleCreateSequenceStmt", "CREATE SEQUENCE s2"},
        {"CREATE SEQUENCE hr.s3 MINVALUE -5 MAXVALUE 999 CYCLE CACHE 20 ORDER",
         "TOracleCreateSequenceStmt",
         "CREATE SEQUENCE hr.s3\n  MINVALUE -5\n  MAXVALUE 999\n  CYCLE\n  CACHE 20\n  ORDER"},
        {"CREATE OR REPLACE PUBLIC SYNONYM emp FOR hr.employees", "TOracleCreateSynonymStmt",
         "CREATE OR REPLACE PUBLIC SYNONYM emp FOR hr.employees"},
        {"create synonym app.dept\nfor hr.departments@remote_db", "TOracleCreateSynonymStmt",
         "create synonym app.dept for hr.departments@remote_db"},
    };
    for (const SmallCase& c : cases) {
        SCOPED_TRACE(c.sql);
        SmallStmt s(c.sql);
        ASSERT_NE(s.statement, nullptr);
        EXPECT_STREQ(s.statement->ClassName(), c.className);
        // Fatal, because the text and the walk below are only meaningful for a statement that was
        // parsed; a failure ends the test without trying the remaining cases.
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(s.rebuilt(), c.rebuilt);
        SmallTokenTexts walk;
        s.statement->Iterate(&walk);
        // Comparing whole lists catches a token that is missing, visited twice or out of order.
        EXPECT_EQ(walk.seen, s.solidTokens());
        // The depth must be back at 0, which shows that entering and leaving nodes was balanced
        // over the whole walk.
        EXPECT_EQ(walk.Depth, 0);
    }
}

TEST(OracleSmallStatements, BoundFields) {
    {
        SmallStmt s("COMMENT ON COLUMN emp.sal IS 'Salary'");
        auto* c = s.as<TOracleCommentOnSqlStmt>();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->CommentObjectType, ttObjField);
        ASSERT_NE(c->CommentObject, nullptr);
        EXPECT_EQ(ToUtf8(c->CommentObject->GetAsText()), "emp.sal");
        // The text keeps its quotes, so an empty comment is the two characters '' and not an empty
        // string, as the next block checks.
        EXPECT_EQ(ToUtf8(c->CommentText), "'Salary'");
    }
    {
        SmallStmt s("COMMENT ON OPERATOR op1 IS ''");
        auto* c = s.as<TOracleCommentOnSqlStmt>();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->CommentObjectType, ttobjOperator);
        // For an operator the object's kind is recorded but no object node is bound, so code that
        // reads CommentObject must allow for null even after a successful parse.
        EXPECT_EQ(c->CommentObject, nullptr);
        EXPECT_EQ(ToUtf8(c->CommentText), "''");
    }
    {
        SmallStmt s("create sequence hr.s1 increment by 1");
        auto* q = s.as<TOracleCreateSequenceStmt>();
        ASSERT_NE(q, nullptr);
        ASSERT_NE(q->SequenceName, nullptr);
        // The kind is set on the last token of the name: for hr.s1 that is s1, not the schema in
        // front of it.
        EXPECT_EQ(q->SequenceName->getlasttoken()->DBObjType, ttobjSequence);
        ASSERT_NE(q->SequenceOptions, nullptr);
        // The three words "increment by 1" count as one option.
        EXPECT_EQ(q->SequenceOptions->Count(), 1);
    }
    {
        SmallStmt s("CREATE OR REPLACE PUBLIC SYNONYM emp FOR hr.employees");
        auto* y = s.as<TOracleCreateSynonymStmt>();
        ASSERT_NE(y, nullptr);
        EXPECT_TRUE(y->IsPublic);
        EXPECT_EQ(y->SynonymName->getlasttoken()->DBObjType, ttobjSynonym);
        // Only the new name is marked as a synonym; the statement does not say what kind of object
        // its target is, so the target must not take the same mark.
        EXPECT_NE(y->SynonymTarget->getlasttoken()->DBObjType, ttobjSynonym);
    }
    {
        SmallStmt s("CREATE SYNONYM emp FOR hr.employees");
        auto* y = s.as<TOracleCreateSynonymStmt>();
        ASSERT_NE(y, nullptr);
        EXPECT_FALSE(y->IsPublic);
    }
}

// Each sequence option starts a line indented by two, a comment in front of it included; COMMENT ON
// and CREATE SYNONYM stay on one line; keywords take the keyword case.
TEST(OracleSmallStatements, Layouts) {
    const std::pair<const char*, const char*> cases[] = {
        {"create sequence s1 increment by 1 start with 10 nocache;",
         "CREATE SEQUENCE s1\n  INCREMENT BY 1\n  START WITH 10\n  NOCACHE;"},
        {"create sequence s2;", "CREATE SEQUENCE s2;"},
        {"create sequence s3 -- ids\n start with 1 /* no gaps */ nocache;",
         "CREATE SEQUENCE s3 -- ids\n  START WITH 1\n  /* no gaps */ NOCACHE;"},
        {"create or replace public synonym emp\n   for hr.employees;",
         "CREATE OR REPLACE PUBLIC SYNONYM emp FOR hr.employees;"},
        {"comment on column emp.sal is 'Salary';", "COMMENT ON COLUMN emp.sal IS 'Salary';"},
    };
    for (const auto& [sql, expected] : cases) {
        SCOPED_TRACE(sql);
        std::string out = smallFormatted(sql);
        while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
        EXPECT_EQ(out, expected);
    }
}

// A statement of one of these kinds that the grammar refuses is left unparsed and reaches the
// output through the fallback formatter with every token.
TEST(OracleSmallStatements, RefusedStatementKeepsEveryToken) {
    // The doubled "by" is what the grammar refuses. Splitting still succeeds, so the failure shows
    // up only in the parse result.
    const char* sql = "create sequence s9 increment by by 2 nocache;";
    SmallStmt s(sql);
    ASSERT_NE(s.statement, nullptr);
    EXPECT_NE(s.result, 0);
    EXPECT_FALSE(s.statement->Parsed);
    std::string out = smallFormatted(sql);
    // Both texts are stripped of blanks and line breaks and lowercased, so layout and keyword case
    // don't count. The input becomes "createsequences9incrementbyby2nocache;", and a lost, added
    // or reordered token in the output would make the two differ.
    std::string squeezedIn, squeezedOut;
    for (char c : std::string(sql))
        if (c != ' ' && c != '\n') squeezedIn += static_cast<char>(std::tolower(c));
    for (char c : out)
        if (c != ' ' && c != '\n') squeezedOut += static_cast<char>(std::tolower(c));
    EXPECT_EQ(squeezedOut, squeezedIn);
}

}  // namespace
