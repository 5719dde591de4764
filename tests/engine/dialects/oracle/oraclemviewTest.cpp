// CREATE MATERIALIZED VIEW and CREATE MATERIALIZED VIEW LOG: the class of each, the rebuilt
// texts with one clause a line and the query under the column after AS, the walk that offers
// every token, and the golden layouts under data/golden/oracle/mview.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/kxbasevisitor.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/oraclestmt_mview.h"
#include "engine/statements/goldenfolder.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"

using namespace zant;

namespace {

// Takes one script through both parsing stages and keeps the outcome for the tests. The statement
// is a raw pointer got from the facade's list, so the facade is held beside it for as long as the
// statement is used.
struct MviewStmt {
    std::unique_ptr<TQuorinParser> facade = std::make_unique<TQuorinParser>(DbVOracle);
    TCustomSqlStatement* statement = nullptr;
    // Stays -1 when no statement was found, so a test that expects 0 cannot pass without a parse.
    int result = -1;

    // Splits the text into raw statements first, then parses only the first of them. A failed
    // split is recorded with EXPECT because gtest's ASSERT macros cannot be used in a constructor;
    // the code after it still runs.
    explicit MviewStmt(const std::string& sql) {
        facade->SqlText.SetText(FromUtf8(sql));
        EXPECT_EQ(facade->GetRawSqlStatements(), 0);
        statement = facade->GetSqlStatements().GetStatement(0);
        if (statement != nullptr) result = statement->ParseStatement(nullptr, false);
    }
    // Needs a non-null statement, which callers assert first. Although const, it changes the
    // statement: BuildSql comes before SqlText is read, and carriage returns are dropped so that
    // expected texts can be written with \n alone.
    std::string rebuilt() const {
        statement->BuildSql();
        std::string text;
        for (char c : ToUtf8(statement->SqlText))
            if (c != '\r') text += c;
        return text;
    }
};

// Records token texts in the order a walk offers them. Objects whose AsSourceToken gives null are
// passed over, but no token is filtered out, so an unexpected one shows up in the comparison.
class TokenTexts : public TKxVisitorAbs {
public:
    std::vector<std::string> seen;
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        if (TSourceToken* t = obj->AsSourceToken()) seen.push_back(ToUtf8(t->AsText));
    }
};

TEST(OracleMview, RebuiltTexts) {
    const struct {
        const char* sql;
        const char* className;
        // Clause words keep the case of the input while the query gets "Select" and "From"; "From"
        // is indented three columns, the width of "AS ". Spacing is rebuilt too: "(sal, comm)"
        // comes back as "(sal,comm)".
        const char* text;
    } cases[] = {
        {"CREATE MATERIALIZED VIEW mv REFRESH FAST ON DEMAND AS SELECT a FROM t;",
         "TOracleCreateMaterializedViewStmt",
         "CREATE MATERIALIZED VIEW mv\nREFRESH FAST ON DEMAND\nAS Select a\n   From t;"},
        {"CREATE MATERIALIZED VIEW mv ON PREBUILT TABLE AS SELECT 1 FROM dual;",
         "TOracleCreateMaterializedViewStmt",
         "CREATE MATERIALIZED VIEW mv\nON PREBUILT TABLE\nAS Select 1\n   From dual;"},
        {"CREATE MATERIALIZED VIEW mv NEVER REFRESH AS SELECT a FROM t;",
         "TOracleCreateMaterializedViewStmt",
         "CREATE MATERIALIZED VIEW mv\nNEVER REFRESH\nAS Select a\n   From t;"},
        {"CREATE MATERIALIZED VIEW mv BUILD IMMEDIATE ENABLE QUERY REWRITE AS SELECT a FROM t;",
         "TOracleCreateMaterializedViewStmt",
         "CREATE MATERIALIZED VIEW mv\nBUILD IMMEDIATE\nENABLE QUERY REWRITE\nAS Select a\n   From t;"},
        {"CREATE MATERIALIZED VIEW mv REFRESH START WITH SYSDATE NEXT SYSDATE + 1 AS SELECT a "
         "FROM t;",
         "TOracleCreateMaterializedViewStmt",
         "CREATE MATERIALIZED VIEW mv\nREFRESH START WITH SYSDATE NEXT SYSDATE + 1\nAS Select "
         "a\n   From t;"},
        {"CREATE MATERIALIZED VIEW LOG ON emp WITH PRIMARY KEY, ROWID INCLUDING NEW VALUES;",
         "TOracleCreateMaterializedViewLogStmt",
         "CREATE MATERIALIZED VIEW LOG ON emp\nWITH PRIMARY KEY, ROWID\nINCLUDING NEW VALUES;"},
        {"CREATE MATERIALIZED VIEW LOG ON emp TABLESPACE users NOCACHE;",
         "TOracleCreateMaterializedViewLogStmt",
         "CREATE MATERIALIZED VIEW LOG ON emp\nTABLESPACE users\nNOCACHE;"},
        {"CREATE MATERIALIZED VIEW LOG ON emp WITH (sal, comm);",
         "TOracleCreateMaterializedViewLogStmt",
         "CREATE MATERIALIZED VIEW LOG ON emp\nWITH (sal,comm);"},
        {"CREATE MATERIALIZED VIEW LOG ON emp;", "TOracleCreateMaterializedViewLogStmt",
         "CREATE MATERIALIZED VIEW LOG ON emp;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        MviewStmt s(c.sql);
        // A fatal failure here leaves the whole test, so the remaining cases are not run.
        ASSERT_NE(s.statement, nullptr);
        // Checked before the parse result, so a wrong class is reported even when parsing fails
        // too.
        EXPECT_STREQ(s.statement->ClassName(), c.className);
        ASSERT_EQ(s.result, 0) << ToUtf8(s.statement->GetErrorMessages());
        EXPECT_EQ(s.rebuilt(), c.text);
    }
}

// The walk offers every token in source order, the query's included, and the query is bound as
// a statement of its own.
TEST(OracleMview, WalkAndQuery) {
    MviewStmt s(
        "create materialized view m (a, b) tablespace users parallel 2 build deferred "
        "refresh complete on demand for update disable query rewrite as select x, y from t;");
    // A result of 0 also proves that the statement is non-null, since only a parse sets it.
    ASSERT_EQ(s.result, 0);
    auto* mview = dynamic_cast<TOracleCreateMaterializedViewStmt*>(s.statement);
    ASSERT_NE(mview, nullptr);
    ASSERT_NE(mview->QueryStatement, nullptr);
    EXPECT_TRUE(mview->QueryStatement->Parsed);
    TokenTexts walk;
    s.statement->Iterate(&walk);
    // The expected texts come from the statement's own token list, not from a handwritten copy of
    // the SQL.
    std::vector<std::string> expected;
    TSourceTokenList* list = s.statement->SourceTokenList.get();
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        // The first token with code 0 ends the list for this comparison.
        if (t->TokenCode == 0) break;
        // The closing ";" is the statement's terminator, which the walk is not expected to offer.
        if (t->IsSolidToken() && t != s.statement->TerminatorToken)
            expected.push_back(ToUtf8(t->AsText));
    }
    // Comparing whole vectors catches a token that is missed, offered twice or out of order.
    EXPECT_EQ(walk.seen, expected);
}

TEST(OracleMview, GoldenLayouts) {
    const std::filesystem::path folder =
        std::filesystem::path(ZANT_TEST_DATA) / "golden" / "oracle" / "mview";
    // The lower bound keeps a run that returns 0 from passing.
    EXPECT_GE(zant::testing::runGoldenFolder(folder, DbVOracle), 1);
}

}  // namespace
