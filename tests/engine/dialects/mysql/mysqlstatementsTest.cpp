// The MySQL statement base: the class each raw node of a body becomes through the nested-statement
// factory, and what the new statement takes from the one that holds it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/sourcetoken.h"
#include "dialects/mysql/mysqlnodes.h"
#include "dialects/mysql/mysqlstatements.h"
#include "nodes/u_nodes_small.h"

using namespace zant;

namespace {

TEST(MySQLStatements, FactoryPicksTheClassByTheNodeTag) {
    // Declared before the owner and so destroyed after it. The statements made below point to
    // these nodes as their roots, which must not go first.
    TKxComponent nodes(nullptr);
    TMySQLCreateProcedure owner(DbVMysql);
    struct Case {
        TKx_Node* node;
        const char* className;
        TSqlStatementType type;
    };
    // A plain node with nothing but its tag set is enough for the factory to choose a class.
    auto tagged = [&](TNodeTag tag) {
        auto* n = new TKx_Node(&nodes);
        n->NodeTag = tag;
        return n;
    };
    // The last row is the fallback: a tag without a class of its own gives a TUnknownSqlStatement,
    // not null.
    const Case cases[] = {
        {new _TMySQLIfStmt(&nodes), "TMySQLIfStmt", sstMySQLIfStmt},
        {new _TMySQLWhileStmt(&nodes), "TMySQLWhileStmt", sstMySQLWhileStmt},
        {new _TMysqlDeclare(&nodes), "TMySQLDeclare", sstMySQLDeclare},
        {new _TMysqlSet(&nodes), "TMySQLSet", sstMySQLSet},
        {new _TMySQLReturn(&nodes), "TMySQLReturn", sstMySQLReturn},
        {tagged(T_DropTableStmt), "TDropTableSqlStatement", sstDropTable},
        {tagged(T_SelectStmt), "TSelectSqlStatement", sstSelect},
        {tagged(T_CreateIndexStmt), "TUnknownSqlStatement", sstUnknown},
    };
    // The owner is shared by the cases, so its list grows by one per case and the new statement is
    // the one at the end.
    int expectedCount = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // Lives for one pass only, while the node that points to it lives until the test ends.
        // That is why the node's pointer is cleared at the bottom of the loop.
        TSourceToken semicolon;
        c.node->SemicolonToken = &semicolon;
        owner.ParseNodeToStmt(c.node, owner.Statements.get());
        ASSERT_EQ(owner.Statements->Count(), ++expectedCount);
        TCustomSqlStatement* s = owner.Statements->GetStatement(expectedCount - 1);
        EXPECT_STREQ(s->ClassName(), c.className);
        EXPECT_EQ(s->SqlStatementType, c.type);
        // The node carries no vendor. The value comes from the owner, which was made for MySQL.
        EXPECT_EQ(s->DBVendor, DbVMysql);
        EXPECT_EQ(s->GetRoot(), c.node);
        // Only the MySQL classes have a NestedEndToken, taken from the node's semicolon. The DROP
        // TABLE, SELECT and unknown statements skip this check.
        if (auto* mysql = dynamic_cast<TCustomMySQLStmt*>(s)) {
            EXPECT_EQ(mysql->NestedEndToken, &semicolon);
        }
        c.node->SemicolonToken = nullptr;
    }
    // The third form hands the statement to the caller.
    std::unique_ptr<TCustomSqlStatement> handler(owner.ParseNodeToStmt(tagged(T_DropTableStmt)));
    ASSERT_NE(handler, nullptr);
    EXPECT_STREQ(handler->ClassName(), "TDropTableSqlStatement");
    // A null node is allowed and gives no statement.
    EXPECT_EQ(owner.ParseNodeToStmt(nullptr), nullptr);
}

TEST(MySQLStatements, RegistryTypesGetTheirClasses) {
    struct Case {
        TSqlStatementType type;
        const char* className;
    };
    // Here the class follows from the statement type alone, without a node. The last two rows get
    // classes that are not specific to MySQL.
    const Case cases[] = {
        {sstMySQLCreateProcedure, "TMySQLCreateProcedure"},
        {sstMySQLCreateFunction, "TMySQLCreateFunction"},
        {sstMySQLCreateTrigger, "TMySQLCreateTrigger"},
        {sstMySQLSet, "TMySQLSet"},
        {sstDropTable, "TDropTableSqlStatement"},
        {sstCreateView, "TCreateViewSqlStatement"},
    };
    for (const Case& c : cases) {
        // The caller owns what the function returns, hence the unique_ptr.
        std::unique_ptr<TCustomSqlStatement> s(MakeMySQLStatement(c.type, DbVMysql));
        ASSERT_NE(s, nullptr) << c.className;
        EXPECT_STREQ(s->ClassName(), c.className);
        EXPECT_EQ(s->SqlStatementType, c.type);
    }
    // A type without a class gives null here, unlike the node factory above, which falls back to
    // TUnknownSqlStatement. Callers must check for it.
    EXPECT_EQ(MakeMySQLStatement(sstMySQLShowStatus, DbVMysql), nullptr);
}

}  // namespace
