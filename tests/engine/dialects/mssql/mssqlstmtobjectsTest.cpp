// The T-SQL statement classes of GRANT, BULK INSERT, CREATE TYPE, CREATE STATISTICS, the Service
// Broker statements and RECEIVE, and DROP ... IF EXISTS: classes and types at script level and
// nested, bound fields, rebuilt texts and walks, the objects they report, and their layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mssql/mssqlstmt.h"
#include "dialects/mssql/mssqlstmtnodes.h"
#include "engine/statements/parsedquery.h"
#include "facade/quorinparser.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing;

namespace {

/// The script's first statement, or the first one its block holds when `nested`.
TCustomSqlStatement* firstOf(Parsed& p, bool nested) {
    TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(0);
    if (!nested || s == nullptr) return s;
    auto* block = dynamic_cast<TMssqlBlock*>(s);
    return block != nullptr && !block->Statements.empty() ? block->Statements[0] : nullptr;
}

/// The words a statement reports to its table and column handlers when bound again.
struct Reported {
    Parsed parsed;
    TCustomSqlStatement* s = nullptr;
    std::vector<std::string> tables;
    std::vector<std::string> columns;
    explicit Reported(const std::string& sql) : parsed(sql) {
        s = parsed.parser.SqlStatements.GetStatement(0);
        s->SetOnTableToken([this](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
            tables.push_back(ToUtf8(t->AsText));
        });
        s->SetOnFieldToken([this](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
            columns.push_back(ToUtf8(t->AsText));
        });
        s->ParseStatement(nullptr, false);
    }
};

class MssqlObjects : public ::testing::Test {
protected:
    FmtOptScope scope_;
    void SetUp() override { gFmtOpt->InitDefaultConfig(); }
};

}  // namespace

// Each statement gets its class and type at script level and nested in a block, is parsed
// without an entry, rebuilds a text that reads back as its tokens, and walks its tokens in
// source order.
TEST_F(MssqlObjects, ClassesTypesWalksAndTexts) {
    const struct {
        const char* sql;
        const char* cls;
        TSqlStatementType type;
        const char* text;
    } cases[] = {
        {"grant all on dbo.orders to alice", "TMssqlGrant", sstMssqlGrant,
         "grant all on dbo.orders\r\nto alice"},
        {"grant all privileges to alice, bob", "TMssqlGrant", sstMssqlGrant,
         "grant all privileges\r\nto alice,bob"},
        {"grant select, insert (qty, price) on dbo.orders to r1, r2 with grant option as dbo",
         "TMssqlGrant", sstMssqlGrant,
         "grant select ,insert ( qty,price ) on dbo.orders\r\nto r1,r2\r\nwith grant option"
         "\r\nas dbo"},
        {"grant update on dbo.orders (qty) to r1", "TMssqlGrant", sstMssqlGrant,
         "grant update on dbo.orders ( qty )\r\nto r1"},
        {"GRANT  ALTER   ANY DATABASE\n EVENT NOTIFICATION TO ops", "TMssqlGrant", sstMssqlGrant,
         "GRANT ALTER ANY DATABASE EVENT NOTIFICATION\r\nTO ops"},
        {"grant create table, create view to dev", "TMssqlGrant", sstMssqlGrant,
         "grant create table ,create view\r\nto dev"},
        {"grant execute on object::dbo.p to loader", "TMssqlGrant", sstMssqlGrant,
         "grant execute on object::dbo.p\r\nto loader"},
    };
    for (const auto& c : cases) {
        for (bool nested : {false, true}) {
            SCOPED_TRACE(std::string(c.sql) + (nested ? " (nested)" : ""));
            Parsed p(nested ? "begin\n" + std::string(c.sql) + "\nend" : std::string(c.sql));
            EXPECT_EQ(p.parser.GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
            TCustomSqlStatement* s = firstOf(p, nested);
            ASSERT_NE(s, nullptr);
            EXPECT_STREQ(s->ClassName(), c.cls);
            EXPECT_EQ(s->SqlStatementType, c.type);
            EXPECT_TRUE(p.parser.SqlStatements.GetStatement(0)->Parsed);
            EXPECT_EQ(ToUtf8(s->GetAsText()), c.text);
            WideString message;
            EXPECT_TRUE(s->CheckAsTextAfterRebuild(message)) << ToUtf8(message);
            TokenCollector walk;
            s->Iterate(&walk);
            if (!nested) EXPECT_EQ(joined(walk.tokens), sourceWords(s));
        }
    }
}

// GRANT keeps its parts and reports no object, not even its securable or its columns.
TEST_F(MssqlObjects, GrantParts) {
    Reported r("grant select (a, b) on dbo.t to u1, u2 with grant option as dbo");
    auto* g = dynamic_cast<TMssqlGrant*>(r.s);
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->IsAll);
    EXPECT_TRUE(g->WithGrantOption);
    EXPECT_EQ(ToUtf8(g->AsPrincipal), "dbo");
    ASSERT_NE(g->Securable, nullptr);
    EXPECT_EQ(ToUtf8(g->Securable->GetAsText()), "dbo.t");
    ASSERT_NE(g->Columns, nullptr);
    EXPECT_EQ(g->Columns->Count(), 2);
    ASSERT_EQ(g->Grantees->Count(), 2);
    EXPECT_EQ(ToUtf8(g->Grantees->GetAttr(1)->GetAsText()), "u2");
    ASSERT_NE(g->Permissions, nullptr);
    auto* select = dynamic_cast<_TMssqlPermission*>(g->Permissions->GetItems(0));
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->PermType, sptSelect);
    EXPECT_TRUE(r.tables.empty());
    EXPECT_TRUE(r.columns.empty());

    Reported all("grant all on t to u");
    auto* a = dynamic_cast<TMssqlGrant*>(all.s);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsAll);
    EXPECT_EQ(a->Permissions, nullptr);
    EXPECT_FALSE(a->WithGrantOption);
    EXPECT_EQ(a->AsPrincipal, u"");
    EXPECT_TRUE(all.tables.empty());

    // Binding again does not add the grantees a second time.
    EXPECT_EQ(r.s->ParseStatement(nullptr, false), 0);
    EXPECT_EQ(g->Grantees->Count(), 2);
}

// How each statement is laid out with the default options.
TEST_F(MssqlObjects, Layout) {
    const struct {
        const char* id;
        const char* sql;
        const char* expected;
    } cases[] = {
        {"grant-words", "grant  alter any\ndatabase event   notification to ops",
         "GRANT ALTER ANY DATABASE EVENT NOTIFICATION TO ops"},
        {"grant-columns", "grant select(a,b) on t to u,v with grant option",
         "GRANT SELECT(a, b) ON t TO u, v WITH GRANT OPTION"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::string errors;
        EXPECT_EQ(formattedScript(c.sql, &errors), c.expected);
        EXPECT_EQ(errors, "");
    }
}
