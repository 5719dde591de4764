// The Access grammar and statements: which forms parse and into which statement class, the trees
// of the edge cases that matter (qualifiers, TOP, grouping order, joins, precedence, TRANSFORM,
// PARAMETERS, data change and definition), the rebuilt texts of TRANSFORM and PARAMETERS, the
// binding, walk and rebuilt texts of CREATE INDEX, DROP INDEX and DROP TABLE, and the forms the
// grammar rejects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "dialects/access/accesssqlstatement.h"
#include "dialects/access/kxparsermsaccesssql.h"
#include "dialects/mssql/mssqlroutinenodes.h"
#include "dialects/mssql/mssqlstmt.h"
#include "dialects/mssql/mssqlstmtnodes.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_ddlclause.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesource.h"
#include "nodes/u_parsenodes_topclause.h"
#include "platform/widestring.h"
#include "statements/ddlstatement.h"

using namespace zant;

namespace {

/// One Access script parsed by the facade; the statements keep their trees.
struct Parsed {
    // The statements and node pointers handed out by the methods below are reached through this
    // parser, so a Parsed object must stay in scope for as long as a test uses them.
    TQuorinParser parser{DbVAccess};
    /// `retryKeywords` false: without the facade's retry of a rejected keyword as a name, so
    /// the grammar alone decides.
    explicit Parsed(const char16_t* sql, bool retryKeywords = true) {
        // The handler has to be cleared before Parse, because the retry takes place while the
        // script is being parsed.
        if (!retryKeywords) parser.SetOnParserTokenError(nullptr);
        // Neither the text nor the outcome is checked here. A rejected script still gives a usable
        // object, and each test decides whether it asserts on GetErrorCount or expects errors.
        parser.SqlText.SetText(sql);
        parser.Parse();
    }
    // Statements count from 0, and the default picks the first one, which is enough for the
    // scripts that hold a single statement.
    TCustomSqlStatement* statement(int i = 0) { return parser.GetSqlStatements().GetStatement(i); }
    // The statement is dereferenced without a check, so index i must exist. The result has the
    // base node type; callers cast it to the node class that their script is known to produce.
    TKx_Node* root(int i = 0) { return statement(i)->GetRoot(); }
    // Streamed into failing assertions so that the log shows what the parser reported, not just a
    // wrong count.
    std::string errors() { return ToUtf8(parser.GetErrorMessages()); }
};

// Gives null for a null node as well as for a node of another class, so a caller that cannot be
// sure of the shape has to test the result first.
TKxCustomExpression* expr(TKx_Node* node) { return dynamic_cast<TKxCustomExpression*>(node); }

// One row of the table below. It stays an aggregate, and the last two fields have defaults, so a
// usual row lists four values. A row that sets retryKeywords must also write bound, even where
// parses is false and bound is not looked at.
struct FormCase {
    // Becomes the test name once its punctuation is replaced, so each row needs an id that is
    // still unique after that.
    const char* id;
    const char16_t* sql;
    const char* className;  // of the statement object
    bool parses;            // without an error entry
    bool bound = true;      // when it parses: bound by its class (a tree of the class's tag)
    // Set to false in rows such as "create-1.counter", where the retry would turn the rejected
    // keyword into a name and hide the grammar's own verdict.
    bool retryKeywords = true;
};

// The fixture has no state; it only gives TEST_P its parameter type. Each case builds its own
// Parsed, so rows cannot influence each other.
class AccessForms : public ::testing::TestWithParam<FormCase> {};

// Checks one row in order: the number of statements, the class, errors or none, and then the
// binding. The class is compared for rejected rows too, so a script that fails the grammar must
// still come out as the statement class named in its row.
TEST_P(AccessForms, ParseOrFail) {
    const FormCase& c = GetParam();
    Parsed p(c.sql, c.retryKeywords);
    // Fatal on purpose of the next lines: they read statement 0, which exists only if the count is
    // right.
    ASSERT_EQ(p.parser.GetSqlStatements().Count(), 1) << c.id;
    EXPECT_STREQ(p.statement()->ClassName(), c.className) << c.id;
    // Both sides are booleans, so the check works in two directions: an unexpected error fails a
    // row that should parse, and a missing error fails a row that should be rejected.
    EXPECT_EQ(p.parser.GetErrorCount() == 0, c.parses) << c.id << ": " << p.errors();
    // No error entry does not imply a bound tree. "index-1.drop-on" expects zero errors and yet
    // Parsed false, which is why the two facts are separate columns.
    if (c.parses) {
        EXPECT_EQ(p.statement()->Parsed, c.bound) << c.id;
    }
}

// Rows with the same prefix before the dot cover one area, and many come as pairs that mark a
// limit of the grammar: Mod(a, b) parses while a MOD b does not, and ADD c MEMO parses while ADD
// COLUMN c MEMO does not. A new form needs only a new row here.
const FormCase kForms[] = {
    {"query-1.no-from", u"SELECT a", "TSelectSqlStatement", true},
    {"query-1.where-no-from", u"SELECT a WHERE a = 1", "TSelectSqlStatement", true},
    {"query-1.order-as-name", u"SELECT Order.ID FROM Order", "TSelectSqlStatement", true},
    {"query-1.left-after-name", u"SELECT t.LEFT FROM t", "TSelectSqlStatement", true},
    {"query-1.left-third-part", u"SELECT t.a.LEFT FROM t", "TSelectSqlStatement", false, true,
     false},
    {"query-1.top-decimal", u"SELECT TOP 1.5 a FROM t", "TSelectSqlStatement", false},
    {"query-1.order-before-union", u"SELECT a FROM t ORDER BY a UNION SELECT b FROM u",
     "TSelectSqlStatement", false},
    {"query-1.owneraccess", u"SELECT a FROM t WITH OWNERACCESS OPTION", "TSelectSqlStatement",
     false},
    {"query-1.in-database", u"SELECT a FROM t IN 'other.mdb'", "TSelectSqlStatement", false},
    {"query-1.nested-parens", u"((SELECT a FROM t))", "TSelectSqlStatement", true},
    {"query-1.iif-nz-switch",
     u"SELECT IIf(a > 1, 'x', 'y'), Nz(b, 0), Switch(c = 1, 'one', c = 2, 'two') FROM t",
     "TSelectSqlStatement", true},
    {"query-1.into", u"SELECT a, b INTO [New Table] FROM t", "TSelectSqlStatement", true},
    {"query-1.exists-subquery", u"SELECT a FROM t WHERE EXISTS (SELECT 1 FROM u WHERE u.a = t.a)",
     "TSelectSqlStatement", true},
    {"expr-1.less-chain", u"SELECT a FROM t WHERE a < b < c", "TSelectSqlStatement", false},
    {"expr-1.like-chain", u"SELECT a FROM t WHERE a LIKE b LIKE c", "TSelectSqlStatement", false},
    {"expr-1.mod-operator", u"SELECT a MOD b FROM t", "TSelectSqlStatement", false},
    {"expr-1.mod-function", u"SELECT Mod(a, b) FROM t", "TSelectSqlStatement", true},
    {"expr-1.in-item", u"SELECT a FROM t WHERE a IN b AND c IN (SELECT d FROM e)",
     "TSelectSqlStatement", true},
    {"expr-1.xor", u"SELECT a FROM t WHERE a XOR b", "TSelectSqlStatement", false},
    {"transform-1.order-after-pivot",
     u"TRANSFORM Sum(q) SELECT p FROM t GROUP BY p PIVOT f ORDER BY p", "TAccessTransform", false},
    {"transform-1.union", u"TRANSFORM Sum(q) SELECT p FROM t UNION SELECT p FROM u PIVOT f",
     "TAccessTransform", true},
    {"parameters-1.two", u"PARAMETERS p Text (255), q Long", "TAccessParameters", true},
    {"insert-1.no-into", u"INSERT t VALUES (1)", "TInsertSqlStatement", true},
    {"insert-1.query", u"INSERT INTO t (a) SELECT b FROM u ORDER BY b", "TInsertSqlStatement",
     true},
    {"insert-1.paren-query", u"INSERT INTO t (a) (SELECT b FROM u)", "TInsertSqlStatement", true},
    {"update-1.join", u"UPDATE a INNER JOIN b ON a.id = b.id SET a.x = b.y WHERE b.z > 0",
     "TUpdateSqlStatement", true},
    {"update-1.row-forms",
     u"UPDATE t SET (a) = (SELECT x FROM u), (b, c) = (SELECT y, z FROM u), (d, e) = (1, 2)",
     "TUpdateSqlStatement", true},
    {"delete-1.star", u"DELETE * FROM t", "TDeleteSqlStatement", true},
    {"create-1.table",
     u"CREATE TABLE t (a TEXT(50) NOT NULL, b LONG, CONSTRAINT pk PRIMARY KEY (a))",
     "TCreateTableSqlStatement", true},
    {"create-1.counter", u"CREATE TABLE t (id COUNTER)", "TCreateTableSqlStatement", false, true,
     false},
    // The facade retries a rejected keyword as a name: COUNTER then is a user type.
    {"create-1.counter-retried", u"CREATE TABLE t (id COUNTER)", "TCreateTableSqlStatement", true},
    {"create-1.as-query", u"CREATE TABLE t AS SELECT a FROM u", "TCreateTableSqlStatement", true},
    {"alter-1.add", u"ALTER TABLE t ADD c MEMO, d DATE", "TAlterTableStatement", true},
    {"alter-1.add-column", u"ALTER TABLE t ADD COLUMN c MEMO", "TAlterTableStatement", false},
    {"index-1.create", u"CREATE UNIQUE INDEX ix ON t (a DESC, b)", "TCreateIndexSqlStatement",
     true},
    {"index-1.create-qualified", u"CREATE INDEX [ix 1] ON db.[t 1] ([a b] ASC)",
     "TCreateIndexSqlStatement", true},
    {"index-1.create-no-columns", u"CREATE INDEX ix ON t ()", "TCreateIndexSqlStatement", false},
    {"index-1.create-expression", u"CREATE INDEX ix ON t (a + 1)", "TCreateIndexSqlStatement",
     false},
    {"index-1.create-no-name", u"CREATE INDEX ON t (a)", "TCreateIndexSqlStatement", false},
    {"index-1.drop", u"DROP INDEX ix", "TMssqlDropIndex", true},
    {"index-1.drop-qualified", u"DROP INDEX db.ix", "TMssqlDropIndex", true},
    // The grammar knows DROP INDEX name only: the form with ON is left to the fallback formatter
    // without an entry, as the class does for every DROP form its grammar has no rule for.
    {"index-1.drop-on", u"DROP INDEX ix ON t", "TMssqlDropIndex", true, false},
    {"drop-1.table", u"DROP TABLE a, b", "TMssqlDropTable", true},
    {"drop-1.table-no-name", u"DROP TABLE", "TMssqlDropTable", false},
    {"drop-1.table-trailing-comma", u"DROP TABLE a,", "TMssqlDropTable", false},
};

// Registers one test per table row. The lambda supplies the name suffix; without it the rows would
// be numbered, and inserting a row would rename those after it.
INSTANTIATE_TEST_SUITE_P(Grammar, AccessForms, ::testing::ValuesIn(kForms), [](const auto& info) {
    std::string id = info.param.id;
    // GoogleTest accepts only letters, digits and underscores in parameter names, so
    // "query-1.no-from" becomes "query_1_no_from". Ids that differ only in '-' against '.' or '_'
    // would end up with the same name.
    for (char& ch : id)
        if (ch == '-' || ch == '.') ch = '_';
    return id;
});

// Each block parses its own script in its own scope and looks at one clause of the select node.
TEST(AccessTrees, QueryBlockParts) {
    {
        Parsed p(u"SELECT DISTINCTROW a FROM t");
        // The cast is unchecked here and in the blocks below. It relies on the script being a
        // SELECT, whose root is a select node.
        auto* q = static_cast<TKx_SelectStmt*>(p.root());
        EXPECT_EQ(q->DistinctClause->DistinctType, dtDistinctRow);
    }
    {
        Parsed p(u"SELECT a FROM t");
        auto* q = static_cast<TKx_SelectStmt*>(p.root());
        // A plain SELECT still carries a DistinctClause, with type dtNone. Code that wants to know
        // whether DISTINCT was written must therefore look at DistinctType and not at the pointer.
        ASSERT_NE(q->DistinctClause, nullptr);
        EXPECT_EQ(q->DistinctClause->DistinctType, dtNone);
    }
    {
        Parsed p(u"SELECT DISTINCT ON (a, b) c FROM t");
        auto* q = static_cast<TKx_SelectStmt*>(p.root());
        EXPECT_EQ(q->DistinctClause->DistinctType, dtDistinctOn);
        ASSERT_NE(q->DistinctClause->OnList, nullptr);
        // Only a and b belong to the ON list; c, after the closing parenthesis, is the select
        // item.
        EXPECT_EQ(q->DistinctClause->OnList->Count(), 2);
    }
    {
        Parsed p(u"SELECT TOP 10 PERCENT a FROM t");
        auto* q = static_cast<TKx_SelectStmt*>(p.root());
        ASSERT_NE(q->TopClause, nullptr);
        // PERCENT is recorded as a token of the TOP clause, so the pointer must be checked before
        // its text is read.
        ASSERT_NE(q->TopClause->PercentToken, nullptr);
        EXPECT_EQ(q->TopClause->PercentToken->AsText, u"PERCENT");
    }
    {
        // HAVING first parses like GROUP BY ... HAVING; HAVING alone has no GROUP BY holder.
        Parsed p(u"SELECT a FROM t HAVING COUNT(*) > 1 GROUP BY a");
        auto* q = static_cast<TKx_SelectStmt*>(p.root());
        // The clauses are written in reverse order in this script, yet both fields of the same
        // node are filled.
        EXPECT_NE(q->GroupByList, nullptr);
        EXPECT_NE(q->HavingCondition, nullptr);
        Parsed alone(u"SELECT a FROM t HAVING COUNT(*) > 1");
        auto* h = static_cast<TKx_SelectStmt*>(alone.root());
        EXPECT_EQ(h->GroupByNode, nullptr);
        EXPECT_NE(h->HavingCondition, nullptr);
    }
    {
        // The first statement's node is the root; a lone ";" has none.
        Parsed p(u";");
        // Only the error count is checked, since there is no tree to look into.
        EXPECT_EQ(p.parser.GetErrorCount(), 0) << p.errors();
    }
}

TEST(AccessTrees, JoinsNestAndGroupToTheLeft) {
    Parsed p(u"SELECT * FROM (a INNER JOIN b ON a.x = b.x) LEFT JOIN c ON b.y = c.y");
    auto* q = static_cast<TKx_SelectStmt*>(p.root());
    // A chain of joins is one FROM item, however many tables it names; only its tree shows the
    // tables.
    ASSERT_EQ(q->FromList->Count(), 1);
    auto* outer = dynamic_cast<TKx_JoinExpr*>(q->FromList->GetItems(0));
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->JoinType, JOIN_LEFT);
    // The parentheses leave their own mark: the left side of the LEFT JOIN is a join node of type
    // JOIN_NESTED, standing for (a INNER JOIN b ...).
    auto* nested = dynamic_cast<TKx_JoinExpr*>(outer->LeftArg);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->JoinType, JOIN_NESTED);

    // Without parentheses the chain reads as (a JOIN b ON x) JOIN c ON y. The top node is thus the
    // join with c, its left side is again a join, and its right side is not.
    Parsed chain(u"SELECT * FROM a JOIN b ON x JOIN c ON y");
    auto* top = dynamic_cast<TKx_JoinExpr*>(
        static_cast<TKx_SelectStmt*>(chain.root())->FromList->GetItems(0));
    ASSERT_NE(top, nullptr);
    EXPECT_NE(dynamic_cast<TKx_JoinExpr*>(top->LeftArg), nullptr);
    EXPECT_EQ(dynamic_cast<TKx_JoinExpr*>(top->RightArg), nullptr);
}

TEST(AccessTrees, Precedence) {
    // Returns the WHERE condition as an expression node. The node belongs to the tree held by p,
    // so p is passed by reference and has to outlive the result.
    auto where = [](const char16_t* sql, Parsed& p) {
        (void)sql;
        return expr(static_cast<TKx_SelectStmt*>(p.root())->WhereCondition);
    };
    {
        const char16_t* sql = u"SELECT a FROM t WHERE a = b NOT LIKE c";
        Parsed p(sql);
        TKxCustomExpression* e = where(sql, p);
        ASSERT_NE(e, nullptr);
        // The tree is (a = b) NOT LIKE c: "=" binds tighter than NOT LIKE, so the comparison is
        // the left operand.
        EXPECT_EQ(e->ExprType, Expr_NotLike);
        EXPECT_EQ(expr(e->lexpr)->ExprType, Expr_Comparison);
    }
    {
        const char16_t* sql = u"SELECT a FROM t WHERE a = b = c";
        Parsed p(sql);
        TKxCustomExpression* e = where(sql, p);
        EXPECT_EQ(e->ExprType, Expr_Comparison);
        // "=" groups to the right, giving a = (b = c). The "<" operator does not chain at all: a <
        // b < c is among the rejected forms above.
        EXPECT_EQ(expr(e->rexpr)->ExprType, Expr_Comparison);
    }
    {
        const char16_t* sql = u"SELECT a FROM t WHERE NOT a = b AND c";
        Parsed p(sql);
        TKxCustomExpression* e = where(sql, p);
        EXPECT_EQ(e->ExprType, Expr_AND);
        // The tree is (NOT (a = b)) AND c. If NOT bound tighter than "=", the left side of AND
        // would be a comparison instead.
        EXPECT_EQ(expr(e->lexpr)->ExprType, Expr_NOT);
    }
    {
        const char16_t* sql = u"SELECT a FROM t WHERE a = b IN (1, 2)";
        Parsed p(sql);
        TKxCustomExpression* e = where(sql, p);
        EXPECT_EQ(e->ExprType, Expr_Comparison);
        // IN binds tighter than "=", so this reads a = (b IN (1, 2)) and the IN node is the right
        // operand.
        EXPECT_EQ(expr(e->rexpr)->ExprType, Expr_In);
    }
    {
        // The item after IN ends before an operator binding less than IN.
        const char16_t* sql = u"SELECT a FROM t WHERE a IN b + c = d";
        Parsed p(sql);
        TKxCustomExpression* e = where(sql, p);
        EXPECT_EQ(e->ExprType, Expr_Comparison);
        // The whole condition reads (a IN (b + c)) = d: "+" is taken into the item, while "="
        // closes it and becomes the root.
        ASSERT_EQ(expr(e->lexpr)->ExprType, Expr_In);
        EXPECT_EQ(expr(expr(e->lexpr)->rexpr)->ExprType, Expr_Arithmetic);
    }
    {
        // "=" in the select list names the item; in WHERE it compares.
        Parsed p(u"SELECT a = b FROM t WHERE a = b");
        auto* q = static_cast<TKx_SelectStmt*>(p.root());
        auto* item = static_cast<TKx_ResTarget*>(q->SelectList->GetItems(0));
        EXPECT_EQ(item->Expression->ExprType, Expr_Assign);
        EXPECT_EQ(q->WhereCondition->ExprType, Expr_Comparison);
    }
    {
        // A #date# literal is a string constant; 12 an integer; 1.5 and 1e3 floats.
        Parsed p(u"SELECT #1/1/2001#, 12, 1.5, 1e3");
        auto* q = static_cast<TKx_SelectStmt*>(p.root());
        // Matched by position with the four select items, so a literal added to the script needs
        // its kind added here and the two counts raised.
        const TNodeTag kinds[] = {T_String, T_Integer, T_Float, T_Float};
        ASSERT_EQ(q->SelectList->Count(), 4);
        for (int i = 0; i < 4; ++i) {
            auto* item = static_cast<TKx_ResTarget*>(q->SelectList->GetItems(i));
            // A select item does not point to the constant directly: its Expression is a wrapper,
            // and the constant is that wrapper's left operand.
            auto* c = dynamic_cast<TKx_Const*>(item->Expression->lexpr);
            ASSERT_NE(c, nullptr) << i;
            EXPECT_EQ(c->ConstKind, kinds[i]) << i;
        }
    }
}

TEST(AccessStatements, TransformBindsAndRebuilds) {
    Parsed p(u"TRANSFORM Count(*) AS n SELECT a FROM t GROUP BY a PIVOT b IN ('x', 'y')");
    ASSERT_EQ(p.parser.GetErrorCount(), 0) << p.errors();
    auto* s = dynamic_cast<TAccessTransform*>(p.statement());
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->getAggFunction(), nullptr);
    // The alias "AS n" is stored with the aggregate item, not with the TRANSFORM statement.
    ASSERT_NE(s->getAggFunction()->AliasClause, nullptr);
    ASSERT_NE(s->getSelectStatement(), nullptr);
    ASSERT_NE(s->getPivotField(), nullptr);
    // PIVOT b IN ('x', 'y') is kept as a single IN expression, so the pivot field covers the value
    // list as well as the name.
    EXPECT_EQ(s->getPivotField()->ExprType, Expr_In);
    // The expected text is put together from the parts' own texts. This fixes the keywords, the
    // order of the three parts and the CR LF between them, but leaves the inner text of each part
    // to its node.
    EXPECT_EQ(ToUtf8(s->GetAsText()), "TRANSFORM " + ToUtf8(s->getAggFunction()->GetAsText()) +
                                          "\r\n" + ToUtf8(s->getSelectStatement()->GetAsText()) +
                                          "\r\nPIVOT " + ToUtf8(s->getPivotField()->GetAsText()));
}

TEST(AccessStatements, ParametersBindAndRebuild) {
    Parsed p(u"PARAMETERS p Text (255), q Long;");
    ASSERT_EQ(p.parser.GetErrorCount(), 0) << p.errors();
    auto* s = dynamic_cast<TAccessParameters*>(p.statement());
    ASSERT_NE(s, nullptr);
    TKx_List* vars = s->getVariables();
    ASSERT_NE(vars, nullptr);
    ASSERT_EQ(vars->Count(), 2);
    auto* second = dynamic_cast<_TMssql_declare_var*>(vars->GetItems(1));
    ASSERT_NE(second, nullptr);
    // The comma is stored on the variable that follows it: the one between p and q belongs to q,
    // the second item.
    ASSERT_NE(second->SeparatorToken, nullptr);
    EXPECT_EQ(second->SeparatorToken->AsText, u",");
    const std::string text = ToUtf8(s->GetAsText());
    // rfind with position 0 can match only at the start, so this tests that the text begins with
    // "PARAMETERS p ". The spelling of the types is deliberately not compared.
    EXPECT_EQ(text.rfind("PARAMETERS p ", 0), 0u) << text;
    EXPECT_NE(text.find(", q "), std::string::npos) << text;
    // The source ends with a semicolon, but the rebuilt statement text leaves it out.
    EXPECT_EQ(text.find(';'), std::string::npos) << text;
}

TEST(AccessTrees, DataChangeAndDefinition) {
    {
        Parsed p(u"INSERT t VALUES (1)");
        // INTO is optional in this dialect, and the node remembers whether it was written.
        EXPECT_FALSE(static_cast<TKx_InsertStmt*>(p.root())->HasInto);
        Parsed q(u"INSERT INTO t (a, b) VALUES (1, 'x')");
        auto* r = static_cast<TKx_InsertStmt*>(q.root());
        EXPECT_TRUE(r->HasInto);
        // The column list hangs on the target table, not on the insert node, and its left
        // parenthesis is kept there too.
        ASSERT_NE(r->TargetTable->TargetColumns, nullptr);
        EXPECT_EQ(r->TargetTable->TargetColumns->Count(), 2);
        EXPECT_NE(r->TargetTable->ColumnListLeftParen, nullptr);
    }
    {
        Parsed p(u"DELETE t.* FROM t WHERE a = 1");
        auto* d = static_cast<TKx_DeleteStmt*>(p.root());
        // The "t.*" between DELETE and FROM has its own field, which stays null when nothing is
        // written there, as the plain form below shows.
        EXPECT_NE(d->AccessColumns, nullptr);
        EXPECT_NE(d->WhereCondition, nullptr);
        Parsed plain(u"DELETE FROM t");
        EXPECT_EQ(static_cast<TKx_DeleteStmt*>(plain.root())->AccessColumns, nullptr);
    }
    {
        Parsed p(u"CREATE TABLE t (a TEXT(50) NOT NULL, b LONG, CONSTRAINT pk PRIMARY KEY (a))");
        auto* c = static_cast<TKx_CreateTableStmt*>(p.root());
        // Columns and table constraints share one list in source order: a, b and then pk, which is
        // why the constraint is read at index 2.
        ASSERT_EQ(c->ElementList->Count(), 3);
        auto* pk = dynamic_cast<TKxConstraint*>(c->ElementList->GetItems(2));
        ASSERT_NE(pk, nullptr);
        EXPECT_EQ(pk->ConstraintType, ctPrimarykey);
        EXPECT_EQ(pk->ConstraintLevel, clTable);
        EXPECT_EQ(pk->ConstraintName, u"pk");
    }
    // The two rules may come in either order, and both scripts must give the same clause:
    // KeyAction says that both are present, and each action sits in its own field.
    for (const char16_t* sql :
         {u"CREATE TABLE t (a LONG REFERENCES u (b) ON DELETE SET NULL ON UPDATE SET NULL)",
          u"CREATE TABLE t (a LONG REFERENCES u (b) ON UPDATE SET NULL ON DELETE SET NULL)"}) {
        Parsed p(sql);
        ASSERT_EQ(p.parser.GetErrorCount(), 0) << p.errors();
        auto* c = static_cast<TKx_CreateTableStmt*>(p.root());
        auto* column = dynamic_cast<TKxColumnDef*>(c->ElementList->GetItems(0));
        ASSERT_NE(column, nullptr);
        // A REFERENCES written after the type belongs to the column's own constraint list, unlike
        // pk above, which is an element of the table.
        auto* ref = dynamic_cast<TKxConstraint*>(column->Constraints->GetItems(0));
        ASSERT_NE(ref, nullptr);
        TKxConstraintRefClause* clause = ref->RefClause;
        ASSERT_NE(clause, nullptr);
        EXPECT_EQ(clause->KeyAction, catDeleteUpdate);
        EXPECT_EQ(clause->KeyDeleteReference, ckrSetNull);
        EXPECT_EQ(clause->KeyUpdateReference, ckrSetNull);
    }
}

TEST(AccessStatements, IndexAndDropBind) {
    {
        Parsed p(u"CREATE UNIQUE INDEX ix ON db.[t 1] (a DESC, [b c])");
        ASSERT_EQ(p.parser.GetErrorCount(), 0) << p.errors();
        auto* s = dynamic_cast<TCreateIndexSqlStatement*>(p.statement());
        ASSERT_NE(s, nullptr);
        // The options form a set: UNIQUE adds an entry, and the plain CREATE INDEX at the end of
        // this block leaves the set empty.
        EXPECT_TRUE(s->CreateIndexOptions.contains(ctoUnique));
        EXPECT_EQ(ToUtf8(s->GetIndexName()), "ix");
        EXPECT_EQ(ToUtf8(s->Table->GetAsText()), "db.[t 1]");
        TKxFieldList* fields = s->getFields();
        ASSERT_EQ(fields->Count(), 2);
        // A field's text is the column name alone: "a DESC" gives "a", while the brackets of [b c]
        // are part of the name and stay.
        EXPECT_EQ(ToUtf8(fields->GetField(0)->GetAsText()), "a");
        EXPECT_EQ(ToUtf8(fields->GetField(1)->GetAsText()), "[b c]");
        Parsed plain(u"CREATE INDEX ix ON t (a)");
        auto* q = dynamic_cast<TCreateIndexSqlStatement*>(plain.statement());
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(q->CreateIndexOptions.empty());
    }
    {
        Parsed p(u"DROP TABLE a, db.b");
        ASSERT_EQ(p.parser.GetErrorCount(), 0) << p.errors();
        auto* s = dynamic_cast<TMssqlDropTable*>(p.statement());
        ASSERT_NE(s, nullptr);
        TKxTableList* tables = s->getTables();
        ASSERT_EQ(tables->Count(), 2);
        EXPECT_EQ(ToUtf8(tables->GetTable(1)->GetAsText()), "db.b");
        // Each table in the list is marked with the drop effect, not just the first one.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(tables->GetTable(i)->effectType, tetDrop) << i;
    }
    {
        Parsed p(u"DROP INDEX db.ix");
        ASSERT_EQ(p.parser.GetErrorCount(), 0) << p.errors();
        auto* s = dynamic_cast<TMssqlDropIndex*>(p.statement());
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->IndexItems, nullptr);
        ASSERT_EQ(s->IndexItems->Count(), 1);
        auto* item = dynamic_cast<_TMssqlDropIndexItem*>(s->IndexItems->GetItems(0));
        ASSERT_NE(item, nullptr);
        // The qualifier stays inside the index name and is not split off as a table.
        EXPECT_EQ(ToUtf8(item->IndexName->GetAsText()), "db.ix");
        EXPECT_EQ(item->OnToken, nullptr);
    }
}

// The walk visits every token of the statement, comments included (its text ends with a line
// end), and the rebuilt text reads as the same tokens.
TEST(AccessStatements, IndexAndDropWalkAndRebuild) {
    // Between them the scripts hold block comments inside lists, lower-case keywords, bracketed
    // names with spaces, qualified names, and columns with and without a sort order.
    const char16_t* cases[] = {
        u"CREATE UNIQUE INDEX [ix 1] ON db.t (a ASC, /* key */ b DESC, c)",
        u"create index ix on t (a)",
        u"DROP INDEX db.ix",
        u"DROP TABLE a, /* second */ [b c], db.d",
    };
    for (const char16_t* sql : cases) {
        SCOPED_TRACE(ToUtf8(sql));
        Parsed p(sql);
        ASSERT_EQ(p.parser.GetErrorCount(), 0) << p.errors();
        TCustomSqlStatement* s = p.statement();
        // Both checks below work on the bound tree, so there is no point in going on without one.
        ASSERT_TRUE(s->Parsed);
        EXPECT_EQ(ToUtf8(s->GetTextFromParseTree()), ToUtf8(sql) + "\r\n");
        WideString message;
        // The message is filled by the call and printed only when the check fails.
        EXPECT_TRUE(s->CheckAsTextAfterRebuild(message)) << ToUtf8(message);
    }
}

/// The parse driver alone over the tokens of a script (no statement, no keyword retry).
struct Drive {
    // Supplies the token list that the parser below reads. Members are destroyed in reverse order,
    // so being declared first keeps the facade alive until the parser is gone.
    TQuorinParser facade{DbVAccess};
    TKxParserMsaccessSql parser;
    std::vector<std::string> messages;
    // Starts at a value that differs from both results the tests expect, 0 for success and 1 for
    // failure.
    int result = -1;

    explicit Drive(const std::string& sql) {
        facade.SqlText.SetText(FromUtf8(sql));
        // A fatal ASSERT cannot be used in a constructor, so a failure here is recorded and the
        // run continues. The call has to come before the list is fetched, as it turns the text
        // into tokens.
        EXPECT_EQ(facade.SQLTextToTokenList(), 0);
        parser.sourceTokens = facade.GetSourceTokenList();
        parser.nextIndex = 0;
        // Must be set before yyparse, which reports through it. The lambda captures this object's
        // address, so a Drive has to stay where it was built and not be copied or moved.
        parser.OnParseErrorMessage = [this](TSyntaxParseError, const WideString& message,
                                            const WideString& text, int line, int column) {
            // Puts the offending token and its position in front of the message, giving entries
            // such as "y(1,19) ; ( ) ...".
            messages.push_back(ToUtf8(text) + "(" + std::to_string(line) + "," +
                               std::to_string(column) + ") " + ToUtf8(message));
            return TActionOnParseError{};
        };
        result = parser.yyparse();
    }
};

TEST(KxParserMsaccess, ResultsAndMessages) {
    struct Case {
        const char* id;
        std::string sql;
        int result;
        std::vector<std::string> messages;
    };
    // Positions count from 1: in "SELECT a FROM t x y" the second name too many, y, stands in
    // column 19. An error at the end of input has no token to point at and reports -1 for both
    // line and column.
    const Case cases[] = {
        {"drive-1.query", "SELECT a FROM t", 0, {}},
        {"drive-1.two-statements", "SELECT a FROM t; SELECT b FROM u;", 0, {}},
        {"drive-1.lone-semicolon", ";", 0, {}},
        {"drive-1.only-comments", "  /* c */ -- d\n", 1, {}},
        // A state that can reduce on ";" names it first; names are upper-cased, at most 20.
        {"drive-1.expected-names",
         "SELECT a FROM t x y",
         1,
         {"y(1,19) ; ( ) , WHERE HAVING ON JOIN GROUP ORDER UNION "}},
        {"drive-1.end-of-input",
         "SELECT a FROM",
         1,
         {"end of input(-1,-1) ( IDENTIFIER INSERT VALUES ORDER BY TIMESTAMP COUNT "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Drive p(c.sql);
        EXPECT_EQ(p.result, c.result);
        // The whole list is compared, so an extra message fails as well. Result and messages are
        // independent: a script of comments alone returns 1 without any message.
        EXPECT_EQ(p.messages, c.messages);
    }
}

TEST(KxParserMsaccess, FirstStatementIsTheRootAndBindVariablesAreNames) {
    Drive p("SELECT :p FROM t; SELECT b FROM u");
    ASSERT_EQ(p.result, 0);
    auto* q = dynamic_cast<TKx_SelectStmt*>(p.parser.rootNode);
    ASSERT_NE(q, nullptr);
    // Only the first query of this script ends with a semicolon, so finding the token here proves
    // that the root is the first statement and not the last one parsed.
    ASSERT_NE(q->SemicolonToken, nullptr);
    auto* item = static_cast<TKx_ResTarget*>(q->SelectList->GetItems(0));
    EXPECT_EQ(item->Expression->ExprType, Expr_Attr);
    // The bind variable went to the grammar as a name and keeps that code.
    auto* name = dynamic_cast<TKx_Attr*>(item->Expression->lexpr);
    ASSERT_NE(name, nullptr);
    const TSourceToken* bind = name->FirstNameToken;
    ASSERT_NE(bind, nullptr);
    EXPECT_EQ(bind->AsText, u":p");
    EXPECT_EQ(bind->TokenCode, 264);
}

TEST(KxParserMsaccess, DeepNestingOverflowsTheStack) {
    std::string sql = "SELECT ";
    // Each open parenthesis waits on the parser's stack until its partner is read. With 1100 of
    // them pending, the stack limit is reached before the "1" can be reduced.
    for (int i = 0; i < 1100; ++i) sql += "(";
    sql += "1";
    for (int i = 0; i < 1100; ++i) sql += ")";
    Drive p(sql);
    EXPECT_EQ(p.result, 1);
    // The overflow is read from the parser's errorMessage field, not from the list that the
    // callback fills.
    EXPECT_EQ(ToUtf8(p.parser.errorMessage), "yyparse stack overflow");
}

TEST(KxParserMsaccess, TokenNamesOfMessages) {
    WideString name;
    // The function is static and needs no parser. It returns whether the code has a name and
    // writes that name to its second argument.
    EXPECT_TRUE(TKxParserMsaccessSql::is_keywordtoken1(568, name));
    EXPECT_EQ(ToUtf8(name), "Null");
    EXPECT_FALSE(TKxParserMsaccessSql::is_keywordtoken1(529, name));  // TRANSFORM has no name
}

}  // namespace
