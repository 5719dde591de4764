// Raw DML and DDL statement nodes: tags, class names, initial state, the MERGE node's own
// children and the Oracle view-clause slots of CREATE VIEW.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"

using namespace zant;

namespace {

// The tag and the class name have to agree for each raw statement, because code that receives a
// plain TKx_Node can tell the statements apart only by these.
TEST(RawStatementNodes, TagsAndClassNames) {
    struct Case {
        // A factory instead of a ready node, so that a row creates its node when its turn comes.
        std::function<TKx_Node*()> make;
        TNodeTag tag;
        const char* className;
    };
    const Case cases[] = {
        {[] { return new TKx_DeleteStmt(); }, T_DeleteStmt, "TKx_DeleteStmt"},
        {[] { return new TKx_UpdateStmt(); }, T_UpdateStmt, "TKx_UpdateStmt"},
        {[] { return new TKx_InsertStmt(); }, T_InsertStmt, "TKx_InsertStmt"},
        {[] { return new TKx_MergeStmt(); }, T_MergeStmt, "TKx_MergeStmt"},
        {[] { return new TKx_CreateTableStmt(); }, T_CreateTableStmt, "TKx_CreateTableStmt"},
        {[] { return new TKx_DropTableStmt(); }, T_DropTableStmt, "TKx_DropTableStmt"},
        {[] { return new TKx_alterTableStmt(); }, T_AlterTableStmt, "TKx_alterTableStmt"},
        {[] { return new TKx_CreateViewSqlStatement(); }, T_CreateViewStmt,
         "TKx_CreateViewSqlStatement"},
        {[] { return new TKx_DropViewSqlStatement(); }, T_DropViewStmt, "TKx_DropViewSqlStatement"},
        {[] { return new TKx_CreateIndexSqlStatement(); }, T_CreateIndexStmt,
         "TKx_CreateIndexSqlStatement"},
        {[] { return new TKx_DropIndexSqlStatement(); }, T_DropIndexStmt,
         "TKx_DropIndexSqlStatement"},
        {[] { return new TKx_CreateDatabaseStmt(); }, T_CreateDatabaseStmt,
         "TKx_CreateDatabaseStmt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // The nodes are made without an owner, so nothing else would delete them. The pointer
        // frees each one through the base type at the end of its turn.
        std::unique_ptr<TKx_Node> node(c.make());
        EXPECT_EQ(node->NodeTag, c.tag);
        EXPECT_STREQ(node->ClassName(), c.className);
        // No text of their own: the statements read the fields.
        EXPECT_EQ(node->GetAsText(), u"");
    }
}

// Pins the defaults a statement has when no field has been set, so a change to a constructor shows
// up here.
TEST(RawStatementNodes, InitialState) {
    TKx_InsertStmt insert;
    // This flag starts out true, unlike the others in this test, so an INSERT written without INTO
    // has to clear it explicitly.
    EXPECT_TRUE(insert.HasInto);
    EXPECT_FALSE(insert.DefaultValues);
    EXPECT_EQ(insert.TargetTable, nullptr);

    TKx_DeleteStmt del;
    EXPECT_FALSE(del.WithoutFrom);
    EXPECT_EQ(del._stUsing, nullptr);

    TKx_CreateTableStmt create;
    EXPECT_EQ(create.TempTableType, tttnone);
    TKx_CreateViewSqlStatement view;
    EXPECT_EQ(view.ForceOption, fotNone);
    EXPECT_EQ(view.ReplaceOption, rotNone);
    EXPECT_EQ(view.ViewRestriction, vrtNone);
    TKx_CreateIndexSqlStatement index;
    EXPECT_EQ(index.IndexKind, ctoNone);
}

// The constructor of the MERGE node creates both dummy nodes itself. They must be distinct
// objects, and the merge node, not the outer owner, must own them.
TEST(RawStatementNodes, MergeOwnsTwoDummyNodes) {
    TKx_Node owner;
    auto* merge = new TKx_MergeStmt(&owner);
    EXPECT_TRUE(merge->MatchOrder);
    ASSERT_NE(merge->DummyNode1, nullptr);
    ASSERT_NE(merge->DummyNode2, nullptr);
    EXPECT_NE(merge->DummyNode1, merge->DummyNode2);
    EXPECT_EQ(merge->DummyNode1->Owner(), merge);
    EXPECT_EQ(merge->DummyNode2->Owner(), merge);
    // Exactly two children means the constructor adds nothing besides the dummy nodes.
    EXPECT_EQ(merge->ChildCount(), 2);
    delete merge;  // frees its two children with it
    // Deleting the node must also take it off its owner's list, or the owner would keep a pointer
    // to freed memory.
    EXPECT_EQ(owner.ChildCount(), 0);
}

// The tag of the clause picks the slot, and the other slots are emptied, so that a view holds one
// kind of clause at a time.
TEST(RawStatementNodes, SetViewClauseKeepsOneSlot) {
    struct Case {
        const char* id;
        TNodeTag tag;
        int slot;  ///< 1 alias clause, 2 object view, 3 XMLType view, 0 none
    };
    const Case cases[] = {
        {"view-clause.alias", T_OracleViewAliasClause, 1},
        {"view-clause.object", T_OracleObject_view_clause, 2},
        {"view-clause.xmltype", T_OracleXMLType_view_clause, 3},
        {"view-clause.unrelated", T_DummyNode, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TKx_CreateViewSqlStatement view;
        TKx_Node earlier;
        earlier.NodeTag = T_OracleViewAliasClause;
        // The alias slot is filled first so that the next call has something to clear. In the
        // object row both the alias and the object slot hold the earlier clause before that call;
        // afterwards the alias slot is null and the object slot holds the new clause.
        view.SetViewClause(&earlier);
        view.ObjectViewClause = &earlier;  // a stale value in another slot goes too
        TKx_Node clause;
        clause.NodeTag = c.tag;
        view.SetViewClause(&clause);
        // With slot 0 all three comparisons expect null: a tag that fits no slot still clears
        // whatever was filed before.
        EXPECT_EQ(view.ViewAliasClause, c.slot == 1 ? &clause : nullptr);
        EXPECT_EQ(view.ObjectViewClause, c.slot == 2 ? &clause : nullptr);
        EXPECT_EQ(view.XmlTypeViewClause, c.slot == 3 ? &clause : nullptr);
    }
    TKx_CreateViewSqlStatement view;
    TKx_Node clause;
    clause.NodeTag = T_OracleXMLType_view_clause;
    view.SetViewClause(&clause);
    // Passing null is allowed and empties the slot that the call before it filled.
    view.SetViewClause(nullptr);
    EXPECT_EQ(view.XmlTypeViewClause, nullptr);
}

}  // namespace
