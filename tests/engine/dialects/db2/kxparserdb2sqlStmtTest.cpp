// The trees the DB2 grammar builds for data-change and definition statements: INSERT, UPDATE
// and DELETE with their targets, rows and INCLUDE columns; CREATE TABLE with its columns,
// constraints and table clauses; CREATE INDEX, CREATE VIEW, DROP, ALTER TABLE and the statements
// kept as their words.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/kxobjectlist.h"
#include "core/sourcetokenlist.h"
#include "dialects/db2/db2altertablenodes.h"
#include "dialects/db2/db2columnnodes.h"
#include "dialects/db2/db2rawnodes.h"
#include "dialects/db2/db2tablenodes.h"
#include "dialects/db2/kxlexdb2.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"
#include "platform/encoding.h"
#include "platform/streams.h"

using namespace zant;

namespace {

/// One parse of a statement with the DB2 lexer and grammar (WITH before an isolation level
/// re-coded as the facade does).
struct Db2StmtParse {
    // Members are destroyed in reverse order, so declaring the list before the parser keeps it
    // alive until the parser, which holds a pointer to it, is gone.
    TSourceTokenList tokens{true};
    TKxParserdb2Sql parser;
    int errors = 0;
    // Stays -1 until yyparse returns and is set to -1 again when it throws, so a parse that never
    // finished cannot pass for success in ok().
    int result = -1;

    // Works in two passes: the loop lexes the whole text into tokens, then yyparse runs over the
    // finished list. The order matters, because a token already in the list can still have its
    // code changed by one that comes after it.
    explicit Db2StmtParse(const std::u16string& sql) {
        TKxLexerdb2 lexer;
        TKxMemoryStream stream;
        // The text goes in as encoded bytes with a byte order mark in front. Writing moves the
        // stream's position, so it is set back to 0 before the lexer reads.
        stream.WriteBytes(EncodeUtf16(u"\xFEFF" + sql, true));
        stream.SetPosition(0);
        lexer.setYyinput(&stream);
        lexer.yyclear();
        TSourceToken* lastSolid = nullptr;
        for (;;) {
            auto token = std::make_unique<TSourceToken>();
            TSourceToken* raw = token.get();
            // A return of 0 ends the input. The token made for that call has not been added to the
            // list, so the unique_ptr frees it on the way out of the loop.
            if (lexer.yylexwrap(raw) == 0) break;
            const int code = token->TokenCode;
            // Looks back rather than ahead: when a token with a code from 292 to 295 follows one
            // with code 311, the earlier token becomes 291. For WITH UR the change to WITH
            // therefore happens when UR arrives. It reaches the grammar because parsing has not
            // begun yet.
            if (code >= 292 && code <= 295 && lastSolid != nullptr && lastSolid->TokenCode == 311)
                lastSolid->TokenCode = 291;
            // Tokens with codes 257 to 260 do not move lastSolid, so they may stand between the
            // two words without stopping the re-coding above.
            if (code != 257 && code != 258 && code != 259 && code != 260) lastSolid = token.get();
            token->Container = &tokens;
            // The unique_ptr keeps hold of the token until Add has returned, so an exception there
            // would not leak it; release() then gives it up without freeing it. That is also why
            // lastSolid, a plain pointer, stays usable in later rounds.
            token->PosInList = tokens.Add(token.get());
            token.release();
        }
        // The stream is declared after the lexer and so is destroyed first; detaching it here
        // keeps the lexer from holding a pointer to a dead stream.
        lexer.setYyinput(nullptr);
        parser.vendor = DbVDB2;
        parser.sourceTokens = &tokens;
        // The callback counts the error and asks the parser to go on. It captures this, so the
        // parse object has to stay where it was built: in a copy, the callback would still count
        // into the original.
        parser.OnParseErrorMessage = [this](TSyntaxParseError, const WideString&, const WideString&,
                                            int, int) {
            ++errors;
            return aopContinue;
        };
        // A std::exception from the grammar counts as a failed parse instead of ending the test,
        // so the tests of refused statements can simply expect ok() to be false.
        try {
            result = parser.yyparse();
        } catch (const std::exception&) {
            result = -1;
        }
    }
    // Both parts are needed: since the callback lets the parser continue, result alone would miss
    // an error that was reported before yyparse went on to return 0.
    bool ok() const { return result == 0 && errors == 0; }
    template <typename T>
    T* root() const {
        // Gives null for a root of another class as well as for a null root, so a non-null result
        // also proves which statement class the grammar chose.
        return dynamic_cast<T*>(parser.rootNode);
    }
};

std::string str(const WideString& w) { return ToUtf8(w); }
// A null node reads as "-", which lets a text comparison fail with a readable message instead of a
// crash.
std::string text(TKx_Node* n) { return n != nullptr ? ToUtf8(n->GetAsText()) : "-"; }

TKxCustomExpression* exprAt(TKx_List* list, int i) {
    // Null comes back for a missing list and for an item that is no expression. The index is not
    // checked here, so callers assert the count first.
    return list != nullptr ? dynamic_cast<TKxCustomExpression*>(asNode(list->GetItems(i)))
                           : nullptr;
}

// Rows and a query are kept in different fields: VALUES fills MultiValueList and leaves Query
// null, while a SELECT in any of its written forms fills Query. The target's column list belongs
// to TargetTable, not to the statement.
TEST(Db2StmtTree, Insert) {
    {
        Db2StmtParse p(u"INSERT INTO s.t (a, b) VALUES (1, 2), (3, 4)");
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_InsertStmt>();
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->TargetTable, nullptr);
        EXPECT_EQ(text(s->TargetTable->TableSource), "s.t");
        ASSERT_NE(s->TargetTable->TargetColumns, nullptr);
        EXPECT_EQ(s->TargetTable->TargetColumns->Count(), 2);
        EXPECT_NE(s->TargetTable->ColumnListLeftParen, nullptr);
        ASSERT_NE(s->MultiValueList, nullptr);
        ASSERT_EQ(s->MultiValueList->Count(), 2);
        // The second row is the one to look at, because the comma between rows is stored on the
        // row that follows it.
        auto* row =
            dynamic_cast<TKx_RowValueExpressionListNode*>(asNode(s->MultiValueList->GetItems(1)));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Items->Count(), 2);
        EXPECT_NE(row->SeparatorToken, nullptr);
        EXPECT_EQ(s->Query, nullptr);
    }
    // One value without parentheses is a row of its own; a parenthesised query after the name
    // is the data, not a column list.
    {
        Db2StmtParse p(u"INSERT INTO t VALUES 1, 2");
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_InsertStmt>();
        ASSERT_EQ(s->MultiValueList->Count(), 2);
        auto* row =
            dynamic_cast<TKx_RowValueExpressionListNode*>(asNode(s->MultiValueList->GetItems(0)));
        EXPECT_EQ(row->LeftParen, nullptr);
    }
    for (const char16_t* sql :
         {u"INSERT INTO t (SELECT a FROM u)", u"INSERT INTO t SELECT a FROM u",
          u"INSERT INTO t WITH c AS (SELECT 1 FROM u) SELECT * FROM c"}) {
        // In the last of these texts WITH opens a common table expression, not an isolation
        // clause, and it has to end up in Query like the plain SELECT.
        Db2StmtParse p(sql);
        ASSERT_TRUE(p.ok()) << str(sql);
        auto* s = p.root<TKx_InsertStmt>();
        EXPECT_NE(s->Query, nullptr) << str(sql);
        EXPECT_EQ(s->TargetTable->TargetColumns, nullptr) << str(sql);
    }
    {
        Db2StmtParse p(u"INSERT INTO t (a) INCLUDE (c INTEGER, d CHAR(5)) VALUES (1) WITH UR");
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_InsertStmt>();
        ASSERT_NE(s->IncludeColumns, nullptr);
        // The text is built from the tree, not copied from the source: the blank before the
        // parenthesis and the one after the comma are gone.
        EXPECT_EQ(text(s->IncludeColumns), "INCLUDE(c INTEGER,d CHAR(5))");
        // This clause depends on the re-coding done in Db2StmtParse, since UR follows WITH here.
        ASSERT_NE(s->IsolationClause, nullptr);
    }
    // INTO is required; without it the name after INSERT is a syntax error.
    EXPECT_FALSE(Db2StmtParse(u"INSERT t VALUES 1").ok());
}

// Each row of VALUES holds its values as result targets, whatever shape it was written in, and
// each row and value after the first its comma; no row is read as a parenthesis over a comma
// tree, while a parenthesis inside a value stays.
TEST(Db2StmtTree, InsertRowsKeepTheirValuesOnly) {
    struct Case {
        const char16_t* rows;
        std::vector<std::string> expected;  // per row: "(" when parenthesised, the values by "|"
        // A default member value, so that a case names its own head only when it needs one. The
        // last case does, to put an INCLUDE list before VALUES.
        const char16_t* head = u"INSERT INTO t VALUES ";
    };
    const Case cases[] = {
        {u"(1, 2), (3, 4)", {"(1|2", "(3|4"}},
        {u"1, (2, 'x', 3)", {"1", "(2|'x'|3"}},
        {u"(1), (2, 3)", {"(1", "(2|3"}},
        {u"(a IN (1, 2), b + 3)", {"(a IN (1,2)|b + 3"}},
        {u"(f(1, 2), g(c, 3))", {"(f(1,2)|g(c,3)"}},
        // Rows that start with a parenthesis and go on are one value without parentheses.
        {u"(1) + 2, 3 * (4), (5)", {"(1) + 2", "3 * (4)", "(5"}},
        {u"(1, (2)), 3", {"(1|(2)", "3"}},
        {u"(1, 2), (3, 4) WITH UR", {"(1|2", "(3|4"}, u"INSERT INTO t INCLUDE (c INT) VALUES "},
    };
    for (const Case& c : cases) {
        const std::u16string sql = std::u16string(c.head) + std::u16string(c.rows);
        SCOPED_TRACE(str(sql));
        Db2StmtParse p(sql);
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_InsertStmt>();
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->MultiValueList, nullptr);
        ASSERT_EQ(s->MultiValueList->Count(), static_cast<int>(c.expected.size()));
        // Collects the opening token of each parenthesised row. The check after the loop uses
        // these pointers to tell a row's own parenthesis from one inside a value.
        std::vector<const TSourceToken*> rowParens;
        for (int r = 0; r < s->MultiValueList->Count(); ++r) {
            auto* row = dynamic_cast<TKx_RowValueExpressionListNode*>(
                asNode(s->MultiValueList->GetItems(r)));
            ASSERT_NE(row, nullptr);
            // Rebuilds the row in the notation of Case::expected. For 1, (2, 'x', 3) the first row
            // gives "1", and the second starts as "(" and grows to "(2|'x'|3". The closing
            // parenthesis is left out of the notation and checked separately below.
            std::string seen = row->LeftParen != nullptr ? "(" : "";
            EXPECT_EQ(row->SeparatorToken != nullptr ? str(row->SeparatorToken->AsText) : "",
                      r > 0 ? "," : "");
            for (int i = 0; i < row->Items->Count(); ++i) {
                auto* target = dynamic_cast<TKx_ResTarget*>(asNode(row->Items->GetItems(i)));
                ASSERT_NE(target, nullptr);
                seen += (i > 0 ? "|" : "") + text(target->Expression);
                // A value in parentheses keeps the comma before it; a row's only value without
                // them, the comma before the row.
                const TSourceToken* comma =
                    row->LeftParen != nullptr ? target->SeparatorToken : row->SeparatorToken;
                // In (1), (2, 3) the comma between the rows belongs to the second row alone: the
                // value 2 has none and the value 3 has the one before it. In 1, 2 the second row
                // has no parenthesis, so its single value shares the row's comma.
                EXPECT_EQ(target->Expression->SeparatorToken, comma);
                if (row->LeftParen != nullptr) EXPECT_EQ(comma != nullptr, i > 0);
            }
            EXPECT_EQ(seen, c.expected[static_cast<std::size_t>(r)]);
            EXPECT_EQ(row->LeftParen != nullptr, row->RightParen != nullptr);
            if (row->LeftParen != nullptr) rowParens.push_back(row->LeftParen);
        }
        // No object of the parse is a parenthesis over a row of more than one value.
        TKxObjectList* made = p.parser.getparsetreeobjs();
        for (int i = 0; i < made->Count(); ++i) {
            auto* e = dynamic_cast<TKxCustomExpression*>(made->GetItem(i));
            if (e == nullptr || e->ExprType != Expr_Parenthesis) continue;
            // Compares token pointers, not texts. In (1, (2)), 3 the inner parenthesis has a
            // different opening token from the row, so it is not taken for one.
            const bool isRow = std::find(rowParens.begin(), rowParens.end(),
                                         e->LeftParenToken) != rowParens.end();
            // The order of the conditions matters: IsA has to confirm that lexpr is an expression
            // before the static_cast reads its ExprType. A row parenthesis over one value, as in
            // (5), is allowed; only one over a comma expression fails.
            EXPECT_FALSE(isRow && IsA(e->lexpr, T_Expr) &&
                         static_cast<TKxCustomExpression*>(e->lexpr)->ExprType == Expr_Comma)
                << text(e);
        }
    }
}

TEST(Db2StmtTree, UpdateAndDelete) {
    {
        Db2StmtParse p(u"UPDATE t x SET a = 1, (b, c) = (SELECT 1, 2 FROM u) WHERE x.k = 2");
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_UpdateStmt>();
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->TargetTable->AliasClause, nullptr);
        ASSERT_EQ(s->SetList->Count(), 2);
        EXPECT_EQ(exprAt(s->SetList, 0)->ExprType, Expr_Assign);
        // The two forms of assignment get different expression types: a = 1 is an Expr_Assign,
        // while a column list set from a subquery comes out as an Expr_Comparison. Code that walks
        // SetList has to accept both.
        EXPECT_EQ(exprAt(s->SetList, 1)->ExprType, Expr_Comparison);
        EXPECT_NE(s->WhereCondition, nullptr);
    }
    {
        // INCLUDE after the target starts the clause, it is no correlation name.
        Db2StmtParse p(u"UPDATE t INCLUDE (c INT) SET a = 1");
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_UpdateStmt>();
        EXPECT_NE(s->IncludeColumns, nullptr);
        EXPECT_EQ(s->TargetTable->AliasClause, nullptr);
    }
    {
        // The assignment to the INCLUDE column follows the list directly, without SET, and goes to
        // AssignmentList. WHERE and the isolation clause must still be found after it.
        Db2StmtParse p(u"DELETE FROM t INCLUDE (c INT) c = 1 WHERE a = 2 WITH RR");
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_DeleteStmt>();
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->AssignmentList, nullptr);
        EXPECT_EQ(s->AssignmentList->Count(), 1);
        EXPECT_NE(s->IsolationClause, nullptr);
        // One line checks two things: a null _stFrom turns the text into "-", so the comparison
        // passes only when _stFrom is set and the target's name is right.
        EXPECT_EQ(text(s->_stFrom == nullptr ? nullptr : s->TargetTable->TableSource), "t");
    }
    {
        Db2StmtParse p(u"DELETE FROM ONLY (v) WHERE a = 1");
        ASSERT_TRUE(p.ok());
        EXPECT_NE(p.root<TKx_DeleteStmt>()->TargetTable, nullptr);
    }
    // SET needs at least one assignment, and DELETE needs its FROM.
    EXPECT_FALSE(Db2StmtParse(u"UPDATE t SET WHERE a = 1").ok());
    EXPECT_FALSE(Db2StmtParse(u"DELETE t WHERE a = 1").ok());
}

// Each WHEN clause is a generic node whose slots carry the meaning: Node1 holds the match
// condition, Node2 the action and Node3 a SIGNAL. Within an action, Int1 tells the kind.
TEST(Db2StmtTree, Merge) {
    {
        Db2StmtParse p(u"MERGE INTO t USING s ON t.a = s.a WHEN MATCHED THEN DELETE");
        ASSERT_TRUE(p.ok());
        auto* m = p.root<TKx_MergeStmt>();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->TargetTable->AliasClause, nullptr);
        ASSERT_EQ(m->Db2WhenClauses->Count(), 1);
        auto* item = dynamic_cast<TKx_DummyNode*>(asNode(m->Db2WhenClauses->GetItems(0)));
        auto* action = dynamic_cast<TKx_DummyNode*>(item->Node2);
        ASSERT_NE(action, nullptr);
        // The kind of the action: 3 is DELETE, and the INSERT in the next block has 2.
        EXPECT_EQ(action->Int1, 3);
        EXPECT_EQ(m->ElseGroup, nullptr);
    }
    {
        Db2StmtParse p(
            u"MERGE INTO (SELECT a, b FROM t) AS x USING (SELECT a, b FROM u) AS s ON x.a = s.a "
            u"WHEN MATCHED AND s.b > 0 THEN UPDATE SET b = s.b "
            u"WHEN NOT MATCHED AND s.b > 0 THEN INSERT (a, b) VALUES (s.a, s.b) "
            u"WHEN MATCHED THEN SIGNAL SQLSTATE '70001' SET MESSAGE_TEXT = 'gone' ELSE IGNORE");
        ASSERT_TRUE(p.ok());
        auto* m = p.root<TKx_MergeStmt>();
        ASSERT_NE(m->TargetTable->AliasClause, nullptr);
        auto* target = dynamic_cast<TKxCustomExpression*>(m->TargetTable->TableSource);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->ExprType, Expr_subquery);
        ASSERT_EQ(m->Db2WhenClauses->Count(), 3);
        auto* insert = dynamic_cast<TKx_DummyNode*>(asNode(m->Db2WhenClauses->GetItems(1)));
        auto* condition = dynamic_cast<TKx_DummyNode*>(insert->Node1);
        // NOT and AND sit in fixed slots of the condition node, so joining the two texts shows
        // that both words of WHEN NOT MATCHED AND were kept, each in its place.
        EXPECT_EQ(str(condition->Token1->AsText) + str(condition->Token3->AsText), "NOTAND");
        auto* action = dynamic_cast<TKx_DummyNode*>(insert->Node2);
        EXPECT_EQ(action->Int1, 2);
        // The column list and the value list both have two items here, so these two counts do not
        // show which slot holds which.
        EXPECT_EQ(static_cast<TKx_List*>(action->Node5)->Count(), 2);
        EXPECT_EQ(static_cast<TKx_List*>(action->Node4)->Count(), 2);
        auto* signal = dynamic_cast<TKx_DummyNode*>(asNode(m->Db2WhenClauses->GetItems(2)));
        // SIGNAL is no action of the Node2 kind; it fills Node3 and leaves Node2 null, so code
        // that reads Node2 has to allow for null.
        EXPECT_EQ(signal->Node2, nullptr);
        EXPECT_NE(signal->Node3, nullptr);
        EXPECT_NE(m->ElseGroup, nullptr);
    }
    // A MERGE without a WHEN clause is refused.
    EXPECT_FALSE(Db2StmtParse(u"MERGE INTO t USING s ON t.a = s.a").ok());
}

/// The constraints of the n-th element of CREATE TABLE t (`elements`).
TKxConstraint* constraintOf(TKx_CreateTableStmt* s, int element, int index) {
    auto* def = dynamic_cast<TKxColumnDef*>(asNode(s->ElementList->GetItems(element)));
    // A table-level constraint is itself an element of the list, so it is returned directly and
    // index has no effect; the callers pass 0 for it. For a column, index counts its own
    // constraints in written order, and a column without any gives null.
    if (def == nullptr)
        return dynamic_cast<TKxConstraint*>(asNode(s->ElementList->GetItems(element)));
    return def->Constraints != nullptr
               ? dynamic_cast<TKxConstraint*>(asNode(def->Constraints->GetItems(index)))
               : nullptr;
}

TEST(Db2StmtTree, ColumnOptionsAndConstraints) {
    // The tests below address the elements by position: 0 to 5 are the columns id, c, d, e, f and
    // g, 6 is the table-level CHECK, and 7 and 8 are the foreign keys. A new element has to go at
    // the end, or the positions below shift.
    Db2StmtParse p(
        u"CREATE TABLE s.t (id INT NOT NULL GENERATED BY DEFAULT AS IDENTITY (START WITH 1, "
        u"INCREMENT BY 1, NO CYCLE), c CHAR(1) WITH DEFAULT, d INT DEFAULT 0 CONSTRAINT c1 "
        u"CHECK (d > 0), e INT REFERENCES p, f CLOB(1 M) NOT LOGGED NOT COMPACT, "
        u"g INT GENERATED ALWAYS AS (INTEGER d + 1), "
        u"CONSTRAINT c1 CHECK (d > 0) NOT ENFORCED ENABLE QUERY OPTIMIZATION, "
        u"FOREIGN KEY (e) REFERENCES p (id) ON UPDATE RESTRICT ON DELETE CASCADE, "
        u"FOREIGN KEY (d))");
    ASSERT_TRUE(p.ok());
    auto* s = p.root<TKx_CreateTableStmt>();
    ASSERT_NE(s, nullptr);
    // Six columns and three table constraints. The commas inside the IDENTITY parentheses must not
    // split an element, or the count would be higher.
    ASSERT_EQ(s->ElementList->Count(), 9);

    // Identity: form 2, three options, the later two with their commas.
    TKxConstraint* identity = constraintOf(s, 0, 1);
    ASSERT_EQ(identity->ConstraintType, ctDb2GeneratedColumnSpec);
    auto* spec = dynamic_cast<TKx_Db2GeneratedColumnSpec*>(identity->GeneratedColumnSpec);
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->Form, 2);
    ASSERT_EQ(spec->IdentityOptions->Count(), 3);
    EXPECT_NE(asNode(spec->IdentityOptions->GetItems(2))->SeparatorToken, nullptr);
    EXPECT_EQ(text(spec),
              "GENERATED BY DEFAULT AS IDENTITY ( START WITH 1, INCREMENT BY 1, NO CYCLE )");

    // The options may stand apart without commas.
    Db2StmtParse apart(u"CREATE TABLE t (id INT GENERATED ALWAYS AS IDENTITY (START WITH 1 "
                       u"INCREMENT BY 1 CACHE 20))");
    ASSERT_TRUE(apart.ok());
    auto* apartSpec = dynamic_cast<TKx_Db2GeneratedColumnSpec*>(
        constraintOf(apart.root<TKx_CreateTableStmt>(), 0, 0)->GeneratedColumnSpec);
    ASSERT_NE(apartSpec, nullptr);
    ASSERT_EQ(apartSpec->IdentityOptions->Count(), 3);
    // Without a comma in the source the separator is null, and the text below shows none either,
    // whereas the list written with commas keeps them. The options' text thus follows what was
    // written.
    EXPECT_EQ(asNode(apartSpec->IdentityOptions->GetItems(1))->SeparatorToken, nullptr);
    EXPECT_EQ(text(apartSpec),
              "GENERATED ALWAYS AS IDENTITY ( START WITH 1 INCREMENT BY 1 CACHE 20 )");

    // WITH DEFAULT without a value; DEFAULT 0 without WITH.
    auto* withDefault =
        dynamic_cast<TKx_Db2GeneratedColumnSpec*>(constraintOf(s, 1, 0)->GeneratedColumnSpec);
    // Form tells which kind of specification the node holds: 1 is a default, 2 an identity and 3,
    // checked further down, a generated expression. A default without a value is still form 1, so
    // DefaultValue may be null.
    EXPECT_EQ(withDefault->Form, 1);
    EXPECT_EQ(withDefault->DefaultValue, nullptr);
    EXPECT_EQ(text(withDefault), "WITH DEFAULT");
    auto* plainDefault =
        dynamic_cast<TKx_Db2GeneratedColumnSpec*>(constraintOf(s, 2, 0)->GeneratedColumnSpec);
    EXPECT_EQ(plainDefault->WithKeyword, nullptr);
    EXPECT_EQ(text(plainDefault), "DEFAULT 0");

    // The same CHECK at column and at table level.
    TKxConstraint* columnCheck = constraintOf(s, 2, 1);
    EXPECT_EQ(columnCheck->ConstraintType, ctCheck);
    EXPECT_EQ(columnCheck->ConstraintLevel, clColumn);
    EXPECT_EQ(str(columnCheck->ConstraintName), "c1");
    TKxConstraint* tableCheck = constraintOf(s, 6, 0);
    EXPECT_EQ(tableCheck->ConstraintLevel, clTable);
    auto* attributes = dynamic_cast<TKx_Db2CheckConstraintAttributes*>(tableCheck->CheckTrailer);
    ASSERT_NE(attributes, nullptr);
    // Order records which attribute was written first: 1 means enforcement before query
    // optimization, and 2, in the AlterTable test, the reverse.
    EXPECT_EQ(attributes->Order, 1);
    EXPECT_EQ(text(attributes), "NOT ENFORCED ENABLE QUERY OPTIMIZATION");

    // REFERENCES p: no columns, no actions.
    TKxConstraint* reference = constraintOf(s, 3, 0);
    EXPECT_EQ(reference->ConstraintType, ctReference);
    ASSERT_NE(reference->RefClause, nullptr);
    EXPECT_EQ(reference->RefClause->RefColumnList, nullptr);
    EXPECT_EQ(reference->RefClause->KeyAction, catNone);

    EXPECT_EQ(constraintOf(s, 4, 0)->ConstraintType, ctDb2LobOption);
    auto* generated =
        dynamic_cast<TKx_Db2GeneratedColumnSpec*>(constraintOf(s, 5, 0)->GeneratedColumnSpec);
    EXPECT_EQ(generated->Form, 3);
    // INTEGER stands before the expression as a word of its own, kept in ExprLeadToken. A null
    // there would turn the text into "-" and fail the comparison.
    EXPECT_EQ(text(generated->ExprLeadToken == nullptr ? nullptr : generated),
              "GENERATED ALWAYS AS ( INTEGER d + 1 )");

    // ON UPDATE RESTRICT ON DELETE CASCADE: both kinds, the words as written.
    TKxConstraint* foreign = constraintOf(s, 7, 0);
    EXPECT_EQ(foreign->ConstraintType, ctForeignkey);
    ASSERT_NE(foreign->RefClause, nullptr);
    // KeyAction says only that both actions are present. What each one does is in the two
    // reference fields, and which came first can be seen from Token2 of ActionGroup, here UPDATE.
    EXPECT_EQ(foreign->RefClause->KeyAction, catDeleteUpdate);
    EXPECT_EQ(foreign->RefClause->KeyDeleteReference, ckrCascade);
    EXPECT_EQ(foreign->RefClause->KeyUpdateReference, ckrRestrict);
    EXPECT_EQ(str(foreign->RefClause->ActionGroup->Token2->AsText), "UPDATE");
    // FOREIGN KEY without REFERENCES.
    EXPECT_EQ(constraintOf(s, 8, 0)->RefClause, nullptr);

    // A default is a simple expression: no predicates in it.
    EXPECT_FALSE(Db2StmtParse(u"CREATE TABLE t (a INT DEFAULT a AND b)").ok());
}

TEST(Db2StmtTree, DatalinkOptions) {
    // The column's only constraint is the DATALINK option; its text is every word as written.
    struct Case {
        const char* id;
        const char16_t* column;
        bool fileLink;  // FILE LINK CONTROL with its INTEGRITY ... ON UNLINK options
    };
    // The db2options case also says FILE LINK CONTROL but has fileLink false: the flag stands for
    // the group of INTEGRITY options, which MODE DB2OPTIONS takes the place of.
    const Case cases[] = {
        {"no-link", u"d DATALINK LINKTYPE URL NO LINK CONTROL", false},
        {"db2options", u"d DATALINK(200) LINKTYPE URL FILE LINK CONTROL MODE DB2OPTIONS", false},
        {"file-link-db", u"d DATALINK LINKTYPE URL FILE LINK CONTROL INTEGRITY ALL READ PERMISSION DB "
                         u"WRITE PERMISSION BLOCKED RECOVERY YES ON UNLINK RESTORE", true},
        {"file-link-fs", u"d DATALINK LINKTYPE URL FILE LINK CONTROL INTEGRITY ALL READ PERMISSION FS "
                         u"WRITE PERMISSION FS RECOVERY NO ON UNLINK DELETE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::u16string column = c.column;
        Db2StmtParse p(u"CREATE TABLE t (" + column + u")");
        ASSERT_TRUE(p.ok());
        TKxConstraint* option = constraintOf(p.root<TKx_CreateTableStmt>(), 0, 0);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->ConstraintType, ctDb2DatalinkOption);
        ASSERT_NE(option->DatalinkGroup, nullptr);
        EXPECT_EQ(option->DatalinkGroup->Node1 != nullptr, c.fileLink);
        // Cuts the column's name and data type off the expected words, since the comparison starts
        // at LINKTYPE on both sides. If the option's text lacked that word, substr would throw
        // std::out_of_range and the test would fail that way.
        const std::string words = ToUtf8(column.substr(column.find(u"LINKTYPE")));
        EXPECT_EQ(text(option).substr(text(option).find("LINKTYPE")), words);
    }
    // Only FS and BLOCKED are write permissions; the options come whole and in their order.
    EXPECT_FALSE(Db2StmtParse(u"CREATE TABLE t (d DATALINK LINKTYPE URL FILE LINK CONTROL "
                              u"INTEGRITY ALL READ PERMISSION DB WRITE PERMISSION DB "
                              u"RECOVERY NO ON UNLINK DELETE)").ok());
    EXPECT_FALSE(Db2StmtParse(u"CREATE TABLE t (d DATALINK LINKTYPE URL FILE LINK CONTROL "
                              u"INTEGRITY ALL READ PERMISSION DB)").ok());
    // LINK CONTROL has to be introduced by NO or FILE.
    EXPECT_FALSE(Db2StmtParse(u"CREATE TABLE t (d DATALINK LINKTYPE URL LINK CONTROL)").ok());
}

TEST(Db2StmtTree, FunctionalDependencies) {
    struct Case {
        const char* id;
        const char16_t* check;
        const char* left;   // the text of each side
        const char* right;
    };
    const Case cases[] = {
        {"names", u"CHECK (city DETERMINED BY zip)", "city", "zip"},
        {"qualified", u"CHECK (t.city DETERMINED BY t.zip)", "t.city", "t.zip"},
        {"parenthesised", u"CHECK ((zip) DETERMINED BY (city, state))", "(zip)",
         "(city,state)"},
        {"lists", u"CHECK ((a, b) DETERMINED BY (c, d)) NOT ENFORCED", "(a,b)", "(c,d)"},
        {"mixed", u"CHECK ((a, b) DETERMINED BY c) NOT ENFORCED ENABLE QUERY OPTIMIZATION",
         "(a,b)", "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The cases also use names such as state, a and b that are not columns of this table. The
        // parse still has to succeed, since the grammar judges the form of the condition and not
        // whether a column exists.
        Db2StmtParse p(u"CREATE TABLE t (city INT, zip INT, CONSTRAINT fd " +
                       std::u16string(c.check) + u")");
        ASSERT_TRUE(p.ok());
        // Elements 0 and 1 are the columns city and zip, so the constraint is element 2.
        TKxConstraint* check = constraintOf(p.root<TKx_CreateTableStmt>(), 2, 0);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->ConstraintType, ctCheck);
        EXPECT_EQ(check->ConstraintLevel, clTable);
        TKxCustomExpression* dependency = check->Expression;
        ASSERT_NE(dependency, nullptr);
        EXPECT_EQ(dependency->ExprType, Expr_DeterminedBy);
        EXPECT_EQ(str(dependency->OperatorToken->AsText), "DETERMINED");
        // The operator is two words, DETERMINED in OperatorToken and BY in a second token read
        // through a method. Both are checked, since the expression type alone would not show that
        // BY was kept.
        ASSERT_NE(dependency->OperatorToken2(), nullptr);
        EXPECT_EQ(str(dependency->OperatorToken2()->AsText), "BY");
        EXPECT_EQ(text(dependency->lexpr), c.left);
        EXPECT_EQ(text(dependency->rexpr), c.right);
    }
    // A parenthesised column in an ordinary CHECK condition is still a condition.
    Db2StmtParse plain(u"CREATE TABLE t (a INT, CHECK ((a) > 0))");
    ASSERT_TRUE(plain.ok());
    TKxCustomExpression* condition =
        constraintOf(plain.root<TKx_CreateTableStmt>(), 1, 0)->Expression;
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->ExprType, Expr_Comparison);
    // Neither BY nor the right-hand side may be left out.
    EXPECT_FALSE(Db2StmtParse(u"CREATE TABLE t (a INT, CHECK (a DETERMINED b))").ok());
    EXPECT_FALSE(Db2StmtParse(u"CREATE TABLE t (a INT, CHECK (a DETERMINED BY))").ok());
}

TEST(Db2StmtTree, TableClauses) {
    struct Case {
        const char* id;
        const char16_t* sql;
        const char* clauses;  // the texts of the table clauses, "|" between them
    };
    const Case cases[] = {
        {"tab-1.spaces", u"CREATE TABLE t (a INT) IN ts1 LONG IN ts2", "IN ts1 LONG IN ts2"},
        {"tab-1.all-spaces", u"CREATE TABLE t (a INT) IN ts1 INDEX IN ts2 LONG IN ts3",
         "IN ts1 INDEX IN ts2 LONG IN ts3"},
        {"tab-2.partitioning",
         u"CREATE TABLE t (a INT) PARTITIONING KEY (a) USING HASHING DATA CAPTURE CHANGES",
         "PARTITIONING KEY ( a ) USING HASHING|DATA CAPTURE CHANGES"},
        {"tab-2.replicated", u"CREATE TABLE t (a INT) REPLICATED", "REPLICATED"},
        {"tab-3.dimensions", u"CREATE TABLE t (a INT, b INT) ORGANIZE BY DIMENSIONS (a, b)",
         "ORGANIZE BY DIMENSIONS ( a,b )"},
        {"tab-3.key-sequence",
         u"CREATE TABLE t (a INT) ORGANIZE BY KEY SEQUENCE (a ENDING 9, b STARTING FROM 1 ENDING "
         u"AT 5) "
         u"DISALLOW OVERFLOW",
         "ORGANIZE BY KEY SEQUENCE ( a ENDING 9, b STARTING FROM 1 ENDING AT 5 ) DISALLOW "
         "OVERFLOW"},
        {"tab-4.options", u"CREATE TABLE t (a INT) OPTIONS (REMOTE_SERVER 'S', ADD SCHEMA 'X')",
         "OPTIONS ( REMOTE_SERVER 'S', ADD SCHEMA 'X' )"},
        {"tab-5.no-data", u"CREATE TABLE t AS (SELECT a FROM u) WITH NO DATA", "WITH NO DATA"},
        {"tab-5.mqt",
         u"CREATE TABLE t (a, n) AS (SELECT a, COUNT(*) FROM u GROUP BY a) DATA INITIALLY DEFERRED "
         u"REFRESH IMMEDIATE ENABLE QUERY OPTIMIZATION MAINTAINED BY USER",
         "DATA INITIALLY DEFERRED REFRESH IMMEDIATE ENABLE QUERY OPTIMIZATION MAINTAINED BY USER"},
        {"tab-6.propagate", u"CREATE TABLE t FOR u PROPAGATE IMMEDIATE", "FOR PROPAGATE IMMEDIATE"},
        {"tab-6.like", u"CREATE TABLE t LIKE u", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Db2StmtParse p(c.sql);
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_CreateTableStmt>();
        ASSERT_NE(s, nullptr);
        std::string clauses;
        // A null ClauseList is allowed and leaves the string empty, which is what the LIKE case
        // expects: the table after LIKE is kept in LikeName and not as a clause.
        if (s->ClauseList != nullptr)
            for (int i = 0; i < s->ClauseList->Count(); ++i) {
                TKx_Node* clause = asNode(s->ClauseList->GetItems(i));
                if (i > 0) clauses += "|";
                // Clauses come as two kinds of node. A generic one is read from its token slots,
                // with empty slots skipped, and any other gives its own text. Names held outside
                // the slots do not show: FOR u PROPAGATE IMMEDIATE reads as "FOR PROPAGATE
                // IMMEDIATE", without u.
                if (auto* words = dynamic_cast<TKx_DummyNode*>(clause)) {
                    std::string joined;
                    for (int n = 1; n <= 8; ++n)
                        if (TSourceToken* t = words->tokenAt(n))
                            joined += (joined.empty() ? "" : " ") + str(t->AsText);
                    clauses += joined;
                } else
                    clauses += text(clause);
            }
        EXPECT_EQ(clauses, c.clauses);
    }
    Db2StmtParse like(u"CREATE TABLE t LIKE s.u");
    EXPECT_EQ(text(like.root<TKx_CreateTableStmt>()->LikeName), "s.u");
    // No CREATE SEQUENCE in this grammar.
    EXPECT_FALSE(Db2StmtParse(u"CREATE SEQUENCE s START WITH 1").ok());
}

TEST(Db2StmtTree, IndexViewDrop) {
    {
        Db2StmtParse p(u"CREATE UNIQUE INDEX i ON s.t (a ASC, b DESC, c) INCLUDE (d, e)");
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_CreateIndexSqlStatement>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->IndexKind, ctoUnique);
        ASSERT_EQ(s->ElementList->Count(), 3);
        // Int1 holds the sort direction of an index column; element 1 is b DESC, which gives 2.
        EXPECT_EQ(dynamic_cast<TKx_DummyNode*>(asNode(s->ElementList->GetItems(1)))->Int1, 2);
        auto* include = dynamic_cast<TKx_DummyNode*>(s->ClauseAfterColumns);
        ASSERT_NE(include, nullptr);
        EXPECT_EQ(static_cast<TKx_List*>(include->Node5)->Count(), 2);
    }
    {
        Db2StmtParse p(u"CREATE OR REPLACE VIEW v (a, b) AS SELECT x, y FROM t WITH CHECK OPTION");
        ASSERT_TRUE(p.ok());
        auto* s = p.root<TKx_CreateViewSqlStatement>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->ReplaceOption, rotReplace);
        EXPECT_EQ(s->ViewRestriction, vrtWithCheckOption);
        EXPECT_EQ(s->ColumnList->Count(), 2);
        // The statement's raw tokens are only its own keywords. The view's name, its columns and
        // the query are nodes, and WITH CHECK OPTION is seen through ViewRestriction, so none of
        // them appear here.
        std::string raw;
        for (int i = 0; i < s->GetRawTokens()->Count(); ++i)
            raw += str(s->GetRawTokens()->GetItem(i)->AsText) + " ";
        EXPECT_EQ(raw, "CREATE OR REPLACE VIEW AS ");
    }
    EXPECT_TRUE(Db2StmtParse(u"DROP TABLE t CASCADE CONSTRAINTS").ok());
    Db2StmtParse view(u"DROP VIEW v CASCADE CONSTRAINTS");
    ASSERT_TRUE(view.ok());
    EXPECT_TRUE(view.root<TKx_DropViewSqlStatement>()->Cascade);
    Db2StmtParse index(u"DROP INDEX i FORCE");
    ASSERT_TRUE(index.ok());
    EXPECT_TRUE(index.root<TKx_DropIndexSqlStatement>()->WithForce);
    // Statements kept as their first words.
    for (const char16_t* sql : {u"DROP SEQUENCE s", u"DROP TYPE ty VALIDATE",
                                u"CREATE TABLE t OF ty", u"ALTER SESSION SET x = 'y'"}) {
        Db2StmtParse p(sql);
        EXPECT_TRUE(p.ok()) << str(sql);
        EXPECT_NE(p.root<TKx_DummyNode>(), nullptr) << str(sql);
    }
    // The transaction statements and LOCK TABLE keep every word, so that a class binds them in
    // a routine body as at the top of a script.
    for (const char16_t* sql :
         {u"COMMIT", u"COMMIT WORK", u"ROLLBACK", u"ROLLBACK WORK TO SAVEPOINT s1",
          u"ROLLBACK TO SAVEPOINT", u"SAVEPOINT s1", u"SAVEPOINT s1 UNIQUE",
          u"SAVEPOINT s1 ON ROLLBACK RETAIN CURSORS",
          u"SAVEPOINT s1 UNIQUE ON ROLLBACK RETAIN CURSORS ON ROLLBACK RETAIN LOCKS",
          u"RELEASE SAVEPOINT s1", u"RELEASE TO SAVEPOINT s1",
          u"LOCK TABLE t IN SHARE ROW EXCLUSIVE MODE", u"LOCK TABLE a.t IN EXCLUSIVE MODE"}) {
        Db2StmtParse p(sql);
        ASSERT_TRUE(p.ok()) << str(sql);
        auto* node = p.root<_TDb2DummyStmt>();
        ASSERT_NE(node, nullptr) << str(sql);
        std::string raw;
        // The blanks in the result are added by this loop. The raw tokens of these statements are
        // words alone, unlike in the RawStatements test, where blanks are tokens in the list.
        for (int i = 0; i < node->GetRawTokens()->Count(); ++i)
            raw += (raw.empty() ? "" : " ") + str(node->GetRawTokens()->GetItem(i)->AsText);
        // a.t is three tokens, joined again here.
        std::string expected = str(sql);
        // In LOCK TABLE a.t the dot is at 12; after the replacement it is at 13, and the step of 3
        // goes on at 15, the t. A smaller step would find the same dot again and the loop would
        // not end.
        for (std::size_t at = 0; (at = expected.find('.', at)) != std::string::npos; at += 3)
            expected.replace(at, 1, " . ");
        EXPECT_EQ(raw, expected);
    }
    // ON ROLLBACK must go on with RETAIN and what is retained.
    EXPECT_FALSE(Db2StmtParse(u"SAVEPOINT s1 ON ROLLBACK").ok());
}

// The raw statements keep every token up to the ';', which still ends the statement.
TEST(Db2StmtTree, RawStatements) {
    struct Case {
        const char16_t* sql;
        const char* raw;
    };
    // The expected texts put "|" between raw tokens, so a blank between two bars is a token of its
    // own. The blank between REFRESH and TABLE is not in the list, though those after TABLE are. A
    // host variable such as :txt is one token, and the ';' does not appear.
    const Case cases[] = {
        {u"REFRESH TABLE t1 INCREMENTAL;", "REFRESH|TABLE| |t1| |INCREMENTAL"},
        {u"CONNECT TO db RESET", "CONNECT| |TO| |db| |RESET"},
        {u"TERMINATE", "TERMINATE"},
        {u"PREPARE s1 FROM :txt;", "PREPARE| |s1| |FROM| |:txt"},
        {u"EXECUTE s1 USING :a", "EXECUTE| |s1| |USING| |:a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.sql));
        Db2StmtParse p(c.sql);
        ASSERT_TRUE(p.ok());
        auto* node = p.root<_TDb2DummyStmt>();
        ASSERT_NE(node, nullptr);
        std::string raw;
        for (int i = 0; i < node->GetRawTokens()->Count(); ++i)
            raw += (i > 0 ? "|" : "") + str(node->GetRawTokens()->GetItem(i)->AsText);
        EXPECT_EQ(raw, c.raw);
    }
    Db2StmtParse p(u"CONNECT TO db;");
    ASSERT_TRUE(p.ok());
    // The ';' is not lost by being left out of the raw tokens: it is attached to the statement
    // node.
    EXPECT_NE(p.parser.rootNode->SemicolonToken, nullptr);
}

TEST(Db2StmtTree, AlterTable) {
    // The options follow each other without commas, so each must end where the next keyword starts
    // one. This makes six: ALTER COLUMN, DROP PRIMARY KEY, ADD COLUMN, ALTER CHECK, VOLATILE
    // CARDINALITY and RENAME COLUMN.
    Db2StmtParse p(
        u"ALTER TABLE t ALTER COLUMN c SET NOT NULL DROP PRIMARY KEY ADD COLUMN d INT "
        u"WITH DEFAULT 1 ALTER CHECK ck DISABLE QUERY OPTIMIZATION NOT ENFORCED VOLATILE "
        u"CARDINALITY RENAME COLUMN a TO b");
    ASSERT_TRUE(p.ok());
    auto* s = p.root<TKx_alterTableStmt>();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->AlterOptions->Count(), 6);
    auto option = [&](int i) {
        return dynamic_cast<TKx_Db2AlterTableOption*>(asNode(s->AlterOptions->GetItems(i)));
    };
    EXPECT_EQ(option(0)->AlterTableOptionType, atoAlterColumn);
    auto* alteration = dynamic_cast<TKx_Db2ColumnAlteration*>(option(0)->ColumnAlteration);
    ASSERT_NE(alteration, nullptr);
    // Form numbers the kinds of column alteration: SET NOT NULL is 7, and the cases further down
    // go through 1 to 6.
    EXPECT_EQ(alteration->Form, 7);
    EXPECT_EQ(text(option(0)), "ALTER COLUMN c SET NOT NULL");
    EXPECT_EQ(option(1)->AlterTableOptionType, atoDropConstraintPK);
    EXPECT_EQ(option(1)->DropConstraintKind, 1);
    EXPECT_EQ(option(2)->AlterTableOptionType, atoAddColumn);
    EXPECT_NE(option(2)->ColumnDefinition, nullptr);
    EXPECT_EQ(option(3)->AlterTableOptionType, atoAlterConstraintCheck);
    auto* attributes =
        dynamic_cast<TKx_Db2CheckConstraintAttributes*>(option(3)->ConstraintAttributes);
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(attributes->Order, 2);
    EXPECT_EQ(text(attributes), "DISABLE QUERY OPTIMIZATION NOT ENFORCED");
    // VOLATILE CARDINALITY is a single option of the miscellaneous type, not two.
    EXPECT_EQ(option(4)->AlterTableOptionType, atoDb2Misc);
    EXPECT_EQ(option(5)->AlterTableOptionType, atoRenameColumn);

    struct Case {
        const char16_t* alteration;
        int form;
        const char* text;
    };
    const Case cases[] = {
        {u"c SET DATA TYPE VARCHAR(20)", 1, "c SET DATA TYPE VARCHAR(20)"},
        {u"c SET WITH DEFAULT 'x'", 2, "c SET WITH DEFAULT 'x'"},
        {u"c SET EXPRESSION AS (a + 1)", 3, "c SET EXPRESSION AS ( a + 1 )"},
        {u"c SET INLINE LENGTH 100", 4, "c SET INLINE LENGTH 100"},
        {u"c COMPRESS SYSTEM DEFAULT", 5, "c COMPRESS SYSTEM DEFAULT"},
        {u"c DROP IDENTITY", 6, "c DROP IDENTITY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.alteration));
        // The cases leave out the word COLUMN, which is optional after ALTER. The alteration node
        // starts at the column name, so the expected texts do not contain ALTER either.
        Db2StmtParse q(u"ALTER TABLE t ALTER " + std::u16string(c.alteration));
        ASSERT_TRUE(q.ok());
        auto* o = dynamic_cast<TKx_Db2AlterTableOption*>(
            asNode(q.root<TKx_alterTableStmt>()->AlterOptions->GetItems(0)));
        auto* a = dynamic_cast<TKx_Db2ColumnAlteration*>(o->ColumnAlteration);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Form, c.form);
        EXPECT_EQ(text(a), c.text);
        // The pretty-printed form has to equal the plain text, so formatting adds no line breaks
        // or extra blanks to a column alteration.
        EXPECT_EQ(ToUtf8(a->GetAsPrettyText()), c.text);
    }
    // ALTER CHECK takes the reversed attribute order; a CHECK in a table definition does not.
    EXPECT_FALSE(
        Db2StmtParse(
            u"CREATE TABLE t (a INT CHECK (a > 0) DISABLE QUERY OPTIMIZATION NOT ENFORCED)")
            .ok());
}

}  // namespace
