// The Oracle SQL grammar on INSERT, UPDATE, DELETE and MERGE: the statement nodes, their raw
// tokens, the target references, RETURNING, the multi-table INSERT parts and the MERGE clauses.
#include <gtest/gtest.h>

#include "kxparseroraclesqlTestHelpers.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_query.h"

namespace oratest {
namespace {

// Parses INSERT, UPDATE, DELETE and MERGE statements with the Oracle grammar and checks which node
// field or token slot each part lands in. Each positive block parses one statement through
// ORA_ROOT, which supplies the typed root that the expectations read, and the braces let the next
// block reuse the names run and root. The checks go from the statement's own tokens down to its
// target, lists and clauses. Clauses without a node class of their own are reached through generic
// holder nodes, for which the cast here yields null when the node has another type. Two loops only
// ask whether a statement is accepted or refused.
TKx_DummyNode* holder(TKx_Node* n) { return dynamic_cast<TKx_DummyNode*>(n); }

TEST(OracleSqlGrammarDml, SingleTableInsertForms) {
    {
        ORA_ROOT(TKx_InsertStmt, run, "insert into t (a, b) values (1, 2)");
        // Only the statement's own keywords show up here; the column list parentheses belong to
        // the target node, as the next checks show.
        EXPECT_EQ(raw(root), "insert into");
        ASSERT_NE(root->TargetTable, nullptr);
        EXPECT_EQ(text(root->TargetTable->ColumnListLeftParen), "(");
        EXPECT_EQ(text(root->TargetTable->ColumnListRightParen), ")");
        EXPECT_EQ(count(root->TargetTable->TargetColumns), 2);
        // The VALUES keyword and its parentheses stay on this separate node, while the values
        // themselves are read straight from the statement's ValueList.
        auto* rest = dynamic_cast<TKxinsert_rest*>(root->Slot6);
        ASSERT_NE(rest, nullptr);
        EXPECT_EQ(raw(rest), "values ( )");
        ASSERT_EQ(count(root->ValueList), 2);
        EXPECT_NE(dynamic_cast<TKx_ResTarget*>(item(root->ValueList, 1)), nullptr);
        // A comma is stored on the item that follows it, so for (1, 2) it is found on index 1, the
        // second value.
        EXPECT_EQ(text(item(root->ValueList, 1)->SeparatorToken), ",");
        EXPECT_EQ(root->Query, nullptr);
    }
    {
        ORA_ROOT(TKx_InsertStmt, run, "insert into s.t select a from u where b = 1");
        EXPECT_NE(root->Query, nullptr);
        EXPECT_EQ(root->ValueList, nullptr);
        // A schema-qualified name stays one table source whose text includes the dot.
        EXPECT_EQ(str(root->TargetTable->TableSource), "s.t");
    }
    {
        // The parenthesised query after a bare name is the source, not a column list.
        ORA_ROOT(TKx_InsertStmt, run, "insert into t (select a from u)");
        EXPECT_NE(root->Query, nullptr);
        EXPECT_EQ(root->TargetTable->TargetColumns, nullptr);
    }
    {
        ORA_ROOT(TKx_InsertStmt, run, "insert into t values f(x)");
        // VALUES without parentheses leaves ValueList null. What follows decides the field: the
        // call f(x) goes to FunctionTable, while a bare name such as rec in the next block goes to
        // RecordValue.
        EXPECT_EQ(text(root->ValuesToken), "values");
        EXPECT_NE(root->FunctionTable, nullptr);
        EXPECT_EQ(root->RecordValue, nullptr);
        EXPECT_EQ(root->ValueList, nullptr);
    }
    {
        ORA_ROOT(TKx_InsertStmt, run, "insert into t values rec");
        EXPECT_EQ(str(root->RecordValue), "rec");
        EXPECT_EQ(root->FunctionTable, nullptr);
    }
    {
        ORA_ROOT(TKx_InsertStmt, run, "insert into (select a from t) x values (1)");
        // With an inline view as target, the table source is the select statement node itself, and
        // x becomes the target's alias.
        EXPECT_NE(dynamic_cast<TKx_SelectStmt*>(root->TargetTable->TableSource), nullptr);
        EXPECT_NE(root->TargetTable->AliasClause, nullptr);
    }
    {
        ORA_ROOT(TKx_InsertStmt, run, "insert into t partition (p1) x values (1)");
        // The PARTITION clause is kept in the TableSample field, and the alias after it is still
        // recognised.
        EXPECT_NE(root->TargetTable->TableSample, nullptr);
        EXPECT_NE(root->TargetTable->AliasClause, nullptr);
    }
}

TEST(OracleSqlGrammarDml, ReturningAndErrorLogging) {
    {
        ORA_ROOT(TKx_InsertStmt, run,
                 "insert into t (a) values (s.nextval) returning a, b into :x, :y "
                 "log errors into errlog ('load 1') reject limit unlimited");
        ASSERT_NE(root->ReturningClause, nullptr);
        // IntoKind tells the two forms apart: 1 for a plain INTO, 2 for BULK COLLECT INTO as in
        // the DELETE below.
        EXPECT_EQ(root->ReturningClause->IntoKind, 1);
        EXPECT_EQ(count(root->ReturningClause->ReturningList), 2);
        EXPECT_EQ(count(root->ReturningClause->IntoList), 2);
        EXPECT_EQ(text(root->ReturningClause->IntoToken), "into");
    }
    {
        ORA_ROOT(TKx_DeleteStmt, run, "delete from t where a = 1 returning a bulk collect into :v");
        ASSERT_NE(root->ReturningClause, nullptr);
        EXPECT_EQ(root->ReturningClause->IntoKind, 2);
        EXPECT_EQ(text(root->ReturningClause->BulkToken), "bulk");
        EXPECT_EQ(text(root->ReturningClause->CollectToken), "collect");
        EXPECT_EQ(text(root->ReturningClause->ReturningToken), "returning");
    }
    // Every form of the error-logging clause is accepted and kept by no node.
    const char* logged[] = {
        "insert into t values (1) log errors",
        "insert into t values (1) log errors into e",
        "insert into t values (1) log errors reject limit 10",
        "insert into t select * from u log errors into e ('x' || :tag) reject limit unlimited",
    };
    // EXPECT does not end the test, so one rejected form does not hide the others, and the
    // streamed text names the statement that failed.
    for (const char* sql : logged) {
        GrammarRun run(sql);
        EXPECT_TRUE(run.accepted()) << sql;
    }
}

TEST(OracleSqlGrammarDml, MultiTableInsert) {
    {
        ORA_ROOT(TKx_InsertStmt, run,
                 "insert all into t1 values (1) into t2 (a, b) select x, y from dual");
        // INTO is absent from the root's tokens because each target branch carries its own, as the
        // check on the second branch shows.
        EXPECT_EQ(raw(root), "insert");
        EXPECT_EQ(text(root->AllOrFirstToken), "all");
        ASSERT_EQ(count(root->IntoValues), 2);
        TKx_DummyNode* second = holder(item(root->IntoValues, 1));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(text(second->Token1), "into");
        // Node2 depends on the branch having a VALUES part: "into t2 (a, b)" has none and leaves
        // it null, while "into t1 values (1)" fills it.
        EXPECT_EQ(second->Node2, nullptr);
        EXPECT_NE(holder(item(root->IntoValues, 0))->Node2, nullptr);
        EXPECT_NE(root->Query, nullptr);
        EXPECT_EQ(root->InsertConditions, nullptr);
    }
    {
        ORA_ROOT(TKx_InsertStmt, run, "insert when a > 0 then into t1 select a from u");
        EXPECT_EQ(root->AllOrFirstToken, nullptr);
        ASSERT_EQ(count(root->InsertConditions), 1);
        EXPECT_EQ(root->ElseToken, nullptr);
        // With WHEN and no ELSE, the INTO targets sit inside the condition entries, so the
        // statement-level list stays null.
        EXPECT_EQ(root->IntoValues, nullptr);
    }
    {
        ORA_ROOT(TKx_InsertStmt, run,
                 "insert first when a > 0 then into t1 into t2 when a < 0 then into t3 values (a) "
                 "else into t4 select a from u");
        EXPECT_EQ(text(root->AllOrFirstToken), "first");
        ASSERT_EQ(count(root->InsertConditions), 2);
        TKx_DummyNode* branch = holder(item(root->InsertConditions, 0));
        EXPECT_EQ(text(branch->Token1), "when");
        EXPECT_EQ(text(branch->Token2), "then");
        // Both INTO parts after the first WHEN belong to that one branch: t1 and t2 give 2 here,
        // t3 goes with the second condition, and t4 alone makes up IntoValues through ELSE.
        EXPECT_EQ(count(branch->Node5), 2);
        EXPECT_EQ(text(root->ElseToken), "else");
        EXPECT_EQ(count(root->IntoValues), 1);
    }
}

TEST(OracleSqlGrammarDml, UpdateAndDelete) {
    {
        ORA_ROOT(
            TKx_UpdateStmt, run,
            "update emp e set sal = sal * 1.1, (a, b) = (select x, y from u where u.id = e.id) "
            "where dept = 10");
        EXPECT_EQ(raw(root), "update set");
        EXPECT_NE(root->TargetTable->AliasClause, nullptr);
        ASSERT_EQ(count(root->SetList), 2);
        auto* first = dynamic_cast<TKxCustomExpression*>(item(root->SetList, 0));
        // The two SET forms get different expression types: a single column gives Expr_Assign,
        // whereas a column group set from a subquery gives Expr_Comparison with a parenthesis node
        // on its left. Code that walks SetList must handle both.
        EXPECT_EQ(first->ExprType, Expr_Assign);
        EXPECT_EQ(raw(first), "=");
        auto* second = dynamic_cast<TKxCustomExpression*>(item(root->SetList, 1));
        EXPECT_EQ(second->ExprType, Expr_Comparison);
        EXPECT_EQ(text(second->SeparatorToken), ",");
        auto* paren = dynamic_cast<TKxCustomExpression*>(second->lexpr);
        ASSERT_NE(paren, nullptr);
        EXPECT_EQ(paren->ExprType, Expr_Parenthesis);
        EXPECT_EQ(dynamic_cast<TKxCustomExpression*>(second->rexpr)->ExprType, Expr_subquery);
        EXPECT_NE(root->WhereCondition, nullptr);
    }
    {
        ORA_ROOT(TKx_UpdateStmt, run, "update t (a, b) set c = (select max(x) from u)");
        // A column list between the table and SET is recorded on the target: its parentheses
        // become the target's own tokens, BoolSlot3 is set and ListSlot1 holds a and b.
        EXPECT_EQ(raw(root->TargetTable), "( )");
        EXPECT_TRUE(root->TargetTable->BoolSlot3);
        EXPECT_EQ(count(root->TargetTable->ListSlot1), 2);
        // No WHERE: the holder is there, the condition is not.
        EXPECT_NE(root->WhereNode, nullptr);
        EXPECT_EQ(root->WhereCondition, nullptr);
    }
    {
        ORA_ROOT(TKx_DeleteStmt, run, "delete t where a = 1");
        // Oracle lets DELETE omit FROM; the flag records this and the FROM token stays null.
        EXPECT_TRUE(root->WithoutFrom);
        EXPECT_EQ(root->_stFrom, nullptr);
        EXPECT_EQ(text(root->_stDelete), "delete");
    }
    {
        ORA_ROOT(TKx_DeleteStmt, run, "delete from table (select n from t where id = 1) x");
        EXPECT_FALSE(root->WithoutFrom);
        // TABLE (subquery) marks the target as a collection, and the keyword and closing
        // parenthesis are kept on the target. The inner WHERE belongs to the subquery, so the
        // outer condition is null.
        EXPECT_TRUE(root->TargetTable->IsCollection);
        EXPECT_EQ(text(root->TargetTable->CollectionKeyword), "table");
        EXPECT_EQ(text(root->TargetTable->CollectionRightParen), ")");
        EXPECT_NE(root->TargetTable->AliasClause, nullptr);
        EXPECT_EQ(root->WhereCondition, nullptr);
    }
}

TEST(OracleSqlGrammarDml, MergeClausesInEitherOrder) {
    {
        ORA_ROOT(TKx_MergeStmt, run,
                 "merge into tgt t using (select id, v from src) s on (t.id = s.id) "
                 "when matched then update set t.v = s.v where s.v > 0 delete where s.v is null "
                 "when not matched then insert (t.id, t.v) values (s.id, s.v) where s.v > 0");
        EXPECT_EQ(text(root->_stMerge), "merge");
        EXPECT_EQ(text(root->_stUsing), "using");
        EXPECT_NE(root->TargetTable->AliasClause, nullptr);
        EXPECT_NE(root->SourceQuery, nullptr);
        EXPECT_EQ(root->SourceObject, nullptr);
        EXPECT_NE(root->SourceAlias, nullptr);
        EXPECT_NE(root->OnCondition, nullptr);
        // MatchOrder is true when WHEN MATCHED comes first and false when WHEN NOT MATCHED does,
        // which preserves the written order of the two clauses.
        EXPECT_TRUE(root->MatchOrder);
        TKx_DummyNode* matched = holder(root->DummyNode1->Node1);
        ASSERT_NE(matched, nullptr);
        // Token2 holds the NOT keyword, so it is null on the matched branch and set on the other
        // one.
        EXPECT_EQ(matched->Token2, nullptr);
        TKx_DummyNode* update = holder(matched->Node1);
        EXPECT_EQ(text(update->Token1), "update");
        // The DELETE WHERE part has no branch of its own; its keyword sits on the same holder as
        // UPDATE.
        EXPECT_EQ(text(update->Token3), "delete");
        EXPECT_NE(update->Node1, nullptr);
        EXPECT_NE(update->Node2, nullptr);
        TKx_DummyNode* notMatched = holder(root->DummyNode2->Node1);
        ASSERT_NE(notMatched, nullptr);
        EXPECT_EQ(text(notMatched->Token2), "not");
        TKx_DummyNode* insert = holder(notMatched->Node1);
        EXPECT_EQ(count(insert->Node1), 2);
        EXPECT_EQ(count(insert->Node2), 2);
        EXPECT_EQ(text(insert->Token7), "where");
    }
    {
        ORA_ROOT(TKx_MergeStmt, run,
                 "merge into t using s on (t.id = s.id) "
                 "when not matched then insert (id) values (s.id) "
                 "when matched then update set t.v = s.v");
        EXPECT_FALSE(root->MatchOrder);
        EXPECT_NE(root->DummyNode1->Node1, nullptr);
        EXPECT_NE(root->DummyNode2->Node1, nullptr);
        // A named source fills SourceObject, whereas the parenthesised select in the first block
        // fills SourceQuery and leaves SourceObject null.
        EXPECT_EQ(str(root->SourceObject), "s");
        EXPECT_EQ(root->SourceAlias, nullptr);
    }
    {
        ORA_ROOT(TKx_MergeStmt, run,
                 "merge into t using (select 1 id from dual) on (t.id = 1) "
                 "when matched then update set v = 0");
        EXPECT_TRUE(root->MatchOrder);
        // The holder for the NOT MATCHED clause exists even when the clause is left out; only its
        // Node1 is null, so test that rather than the holder.
        EXPECT_EQ(root->DummyNode2->Node1, nullptr);
        EXPECT_EQ(root->SourceAlias, nullptr);
    }
}

// Each statement lacks one required piece, in order: INTO, the INTO after RETURNING, SET, the
// WHERE condition, any WHEN clause, the query that feeds INSERT ALL, and the value of REJECT
// LIMIT.
TEST(OracleSqlGrammarDml, RefusedForms) {
    const char* cases[] = {
        "insert t values (1)",
        "insert into t values (1) returning a",
        "update t where a = 1",
        "delete from t where",
        "merge into t using s on (t.id = s.id)",
        "insert all into t1 values (1)",
        "insert into t values (1) log errors reject limit",
    };
    for (const char* sql : cases) {
        GrammarRun run(sql);
        EXPECT_FALSE(run.accepted()) << sql;
    }
}

}  // namespace
}  // namespace oratest
