// Filing trailing clauses into a raw query (ORDER BY, FOR UPDATE / FOR BROWSE, LIMIT, the DB2
// trailing list) and the initial state the statements rely on.
#include <gtest/gtest.h>

#include <string>

#include "core/kxerror.h"
#include "engine/core/tokenscript.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_options.h"
#include "nodes/u_parsenodes_query.h"

using namespace zant;
using namespace zant::testing;

namespace {

/// A node with the given tag (the SQL Server FOR clause has no class here).
TKx_Node* taggedNode(TKxComponent* owner, TNodeTag tag) {
    auto* node = new TKx_DummyNode(owner);
    // Overwriting the tag is enough for these tests, because the filing goes by the tag of the
    // node and not by its class.
    node->NodeTag = tag;
    return node;
}

/// Runs insertSelectOptions and answers the message it raised, or "" when none.
std::string fileClauses(TKx_SelectStmt* query, TKx_List* orderBy, TKx_Node* locking,
                        TKx_SelectLimitClause* limit) {
    // The message is copied into the returned string, so it stays valid after the exception is
    // gone, and a test can check the fields of the query after a refusal.
    try {
        insertSelectOptions(query, orderBy, locking, limit, nullptr);
    } catch (const EKxError& e) {
        return e.what();
    }
    return "";
}

// A new query has no set operation and no ORDER BY list. The latter matters because
// insertSelectOptions refuses a second list when one is already filed.
TEST(RawQuery, InitialState) {
    TKx_SelectStmt q;
    EXPECT_EQ(q.NodeTag, T_SelectStmt);
    EXPECT_EQ(q.SetType, sltNone);
    EXPECT_EQ(q.OrderByList, nullptr);
    TKx_TableRef ref;
    EXPECT_EQ(ref.NodeTag, T_TableRef);
    EXPECT_TRUE(ref.HasHints);
    EXPECT_EQ(TKx_ResTarget().NodeTag, T_ResTarget);
    EXPECT_EQ(TKx_JoinQual().NodeTag, T_joinqual);
    EXPECT_EQ(TKx_for_update_clause().UpdateKind, 0);
}

TEST(RawQuery, InsertSelectOptionsFilesEachClauseOnce) {
    TKxComponent owner;
    auto* q = new TKx_SelectStmt(&owner);
    auto* order1 = new TKx_List(&owner);
    auto* order2 = new TKx_List(&owner);
    auto* forUpdate = new TKx_for_update_clause(&owner);
    TKx_Node* forBrowse = taggedNode(&owner, T_MssqlForClause);
    auto* limit1 = new TKx_SelectLimitClause(&owner);
    auto* limit2 = new TKx_SelectLimitClause(&owner);

    // A null query is accepted: nothing is filed and no error is raised, even though all three
    // clauses are given.
    EXPECT_EQ(fileClauses(nullptr, order1, forUpdate, limit1), "");

    EXPECT_EQ(fileClauses(q, order1, forUpdate, limit1), "");
    EXPECT_EQ(q->OrderByList, order1);
    EXPECT_EQ(q->ForUpdateClause, forUpdate);
    EXPECT_EQ(q->LimitClause, limit1);

    // Null arguments leave the filed clauses alone. LIMIT is the exception to filing once: a
    // second one replaces the first without an error.
    EXPECT_EQ(fileClauses(q, nullptr, nullptr, limit2), "");
    EXPECT_EQ(q->LimitClause, limit2);
    EXPECT_EQ(fileClauses(q, order2, nullptr, nullptr), "Multiple ORDER BY clauses not allowed");
    // The refusal must come before the assignment, so the query keeps its first list.
    EXPECT_EQ(q->OrderByList, order1);
    // A FOR BROWSE after a FOR UPDATE is refused with the FOR UPDATE message.
    EXPECT_EQ(fileClauses(q, nullptr, forBrowse, nullptr),
              "Multiple FOR UPDATE clauses not allowed");
    EXPECT_EQ(q->ForClause, nullptr);
}

// T_MssqlForClause goes into ForClause and leaves ForUpdateClause null, so the two kinds of
// locking clause stay apart.
TEST(RawQuery, LockingClauseByTag) {
    TKxComponent owner;
    auto* browse = new TKx_SelectStmt(&owner);
    TKx_Node* forBrowse = taggedNode(&owner, T_MssqlForClause);
    EXPECT_EQ(fileClauses(browse, nullptr, forBrowse, nullptr), "");
    EXPECT_EQ(browse->ForClause, forBrowse);
    EXPECT_EQ(browse->ForUpdateClause, nullptr);

    auto* other = new TKx_SelectStmt(&owner);
    // A locking node with some other tag is dropped silently: there is no error and both fields
    // stay null.
    EXPECT_EQ(fileClauses(other, nullptr, taggedNode(&owner, T_DummyNode), nullptr), "");
    EXPECT_EQ(other->ForClause, nullptr);
    EXPECT_EQ(other->ForUpdateClause, nullptr);
}

// The trailing list is kept whole, and its entries are also numbered by kind and filed into the
// fields for their clause.
TEST(RawQuery, Db2TrailingClauses) {
    TKxComponent owner;
    Script s(u"FETCH OPTIMIZE WITH");
    auto* q = new TKx_SelectStmt(&owner);
    auto* list = new TKx_List(&owner);
    auto* fetchFirst = new TKx_DummyNode(&owner);
    fetchFirst->Token1 = s.find(u"FETCH");
    auto* optimize = new TKx_DummyNode(&owner);
    optimize->Token1 = s.find(u"OPTIMIZE");
    auto* isolation = new TKx_DummyNode(&owner);
    isolation->Token1 = s.find(u"WITH");
    // The token code is set by hand, since the isolation entry is to be recognised by it and not
    // by the word WITH.
    isolation->Token1->TokenCode = kDb2IsolationClauseCode;
    list->Add(fetchFirst);
    list->Add(optimize);
    list->Add(isolation);

    q->setRead_update_optimize_isolation(list);
    EXPECT_EQ(q->TrailingClauses, list);
    // The kinds are 1 for FETCH, 2 for OPTIMIZE and 3 for isolation, written into the entries of
    // the list themselves.
    EXPECT_EQ(fetchFirst->NodeDummyTag(), 1);
    EXPECT_EQ(optimize->NodeDummyTag(), 2);
    EXPECT_EQ(isolation->NodeDummyTag(), 3);
    EXPECT_EQ(q->OptimizeForClause, optimize);
    EXPECT_EQ(q->IsolationClause, isolation);

    // A FOR UPDATE filed by the trailing list counts for insertSelectOptions.
    auto* withUpdate = new TKx_SelectStmt(&owner);
    auto* forUpdate = new TKx_for_update_clause(&owner);
    auto* trailing = new TKx_List(&owner);
    trailing->Add(forUpdate);
    // This call fills ForUpdateClause from the list, so the later attempt to file another FOR
    // UPDATE meets an occupied field and is refused.
    withUpdate->setRead_update_optimize_isolation(trailing);
    EXPECT_EQ(withUpdate->ForUpdateClause, forUpdate);
    EXPECT_EQ(fileClauses(withUpdate, nullptr, new TKx_for_update_clause(&owner), nullptr),
              "Multiple FOR UPDATE clauses not allowed");
}

}  // namespace
