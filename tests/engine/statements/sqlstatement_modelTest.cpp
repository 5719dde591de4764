// The statement model apart from the SELECT statement: a FROM item written like a function call
// in each dialect and in an INSERT, column definitions with their constraints, and the database
// objects with their list and the helpers that fill it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kxbasevisitor.h"
#include "core/sourcetoken.h"
#include "engine/core/tokenscript.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_parsenodes_query.h"
#include "platform/widestring.h"
#include "statements/kxdbobject.h"
#include "statements/sqlstatement.h"

using namespace zant;
using namespace zant::testing;

namespace {

std::string u8(const WideString& s) { return ToUtf8(s); }

/// A SQL Server script parsed by a facade.
struct Parsed {
    TQuorinParser parser{DbVMssql};
    explicit Parsed(const std::string& sql) {
        TWideStringList lines;
        lines.SetText(FromUtf8(sql));
        parser.SetSqlText(lines);
        parser.Parse();
    }
    TSelectSqlStatement* query(int i = 0) {
        return dynamic_cast<TSelectSqlStatement*>(parser.SqlStatements.GetStatement(i));
    }
    /// The first table of the first query.
    TKxTable* table() {
        TSelectSqlStatement* q = query();
        return q != nullptr ? q->getTables()->GetTable(0) : nullptr;
    }
};

/// Collects the solid tokens a walk offers.
class TokenCollector : public TKxVisitorAbs {
public:
    std::vector<std::string> tokens;
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        if (auto* t = dynamic_cast<TSourceToken*>(obj))
            if (t->IsSolidToken() && !t->AsText.empty()) tokens.push_back(u8(t->AsText));
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// A FROM item written name (arguments)

// The same tree, a table reference whose source is the call t(nolock), is a table with hints in
// SQL Server and a function source in Oracle.
// A table reference whose source is the call t(NOLOCK) is a table with hints in SQL Server and a
// function source in Oracle. (The SQL Server grammar reads t (NOLOCK) as hints at once, so the
// call is parsed as t(x) and its argument renamed.)
TEST(FunctionLikeTableSource, HintsInSqlServerFunctionInOracle) {
    Parsed p("select a from t(x)");
    ASSERT_NE(p.table(), nullptr);
    auto* ref = dynamic_cast<TKx_TableRef*>(p.table()->SourceNode);
    ASSERT_NE(ref, nullptr);
    auto* call = dynamic_cast<TKx_FuncCall*>(ref->TableSource);
    ASSERT_NE(call, nullptr);
    ASSERT_NE(call->Args, nullptr);
    ASSERT_NE(call->Args->GetItems(0), nullptr);
    auto* argument = dynamic_cast<TKx_Node*>(call->Args->GetItems(0));
    ASSERT_NE(argument, nullptr);
    TSourceToken* word = argument->GetStartToken();
    ASSERT_NE(word, nullptr);
    word->AsText = u"NOLOCK";

    TSelectSqlStatement oracle(DbVOracle);
    TKxTable* function = AnalyzeTableElement(&oracle, ref);
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function->TableType, lttfunc);
    EXPECT_EQ(function->TableFunc, call);
    EXPECT_EQ(function->TableAttr, nullptr);
    EXPECT_EQ(function->TableHints, nullptr);
    EXPECT_EQ(u8(function->GetAsText()), "t(NOLOCK)");
    EXPECT_EQ(oracle.getTables()->Count(), 1);

    TSelectSqlStatement mssql(DbVMssql);
    TKxTable* table = AnalyzeTableElement(&mssql, ref);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->TableType, lttAttr);
    EXPECT_EQ(table->TableAttr, call->funcname);
    EXPECT_EQ(table->TableHints, call->Args);
    EXPECT_FALSE(table->HintsWithKeyword);
    EXPECT_EQ(u8(table->GetTablename()), "t");
    EXPECT_EQ(u8(table->GetAsText()), "t (NOLOCK)");
}

// In an INSERT the call is the target table with its column list, except OPENQUERY, which stays
// a function source.
TEST(FunctionLikeTableSource, InsertTargetWithColumns) {
    struct Case {
        const char* sql;
        bool target;
    };
    const Case cases[] = {
        {"select * from t(a, b)", true},
        {"select * from dbo.t(a)", true},
        {"select * from OpenQuery(srv, 'select 1')", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        ASSERT_NE(p.table(), nullptr);
        EXPECT_EQ(p.table()->TableType, lttfunc);  // in a query it is a function source
        auto* ref = dynamic_cast<TKx_TableRef*>(p.table()->SourceNode);
        auto* call = dynamic_cast<TKx_FuncCall*>(ref->TableSource);
        ASSERT_NE(call, nullptr);
        TCustomSqlStatement insert(DbVMssql);
        insert.SqlStatementType = sstInsert;
        TKxTable* table = AnalyzeTableElement(&insert, ref);
        ASSERT_NE(table, nullptr);
        if (c.target) {
            EXPECT_EQ(table->TableType, lttAttr);
            EXPECT_EQ(table->TableAttr, call->funcname);
            EXPECT_EQ(ref->TargetColumns, call->Args);
            EXPECT_EQ(ref->ColumnListLeftParen, call->LeftParen);
            EXPECT_EQ(ref->ColumnListRightParen, call->RightParen);
        } else {
            EXPECT_EQ(table->TableType, lttfunc);
            EXPECT_EQ(ref->TargetColumns, nullptr);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Column definitions

// A column definition writes and walks its constraints after the data type and tail word.
TEST(ColumnDefinitionField, ConstraintsFollowTheColumn) {
    Script s(u"id identity NOT NULL UNIQUE");
    TKx_Node owner;
    auto* notNull = new TKxConstraint(&owner);
    notNull->ConstraintType = ctNotnull;
    notNull->_stNot = s.find(u"NOT");
    notNull->_stNull = s.find(u"NULL");
    auto* unique = new TKxConstraint(&owner);
    unique->ConstraintType = ctUnique;
    unique->_stUnique = s.find(u"UNIQUE");

    TKxField field(&owner);
    field.FieldType = lftColumn;
    field.ColumnNameToken = s.find(u"id");
    field.ColumnTailToken = s.find(u"identity");
    const WideString bare = field.GetAsText();
    field.Constraints->Add(notNull);
    field.Constraints->Add(unique);

    EXPECT_EQ(u8(field.GetAsText()),
              u8(bare + u" " + notNull->GetAsText() + u" " + unique->GetAsText()));
    EXPECT_EQ(u8(field.GetAsPrettyText()), u8(bare + u" " + notNull->GetAsPrettyText() + u" " +
                                              unique->GetAsPrettyText()));
    TokenCollector walk;
    field.Iterate(&walk);
    EXPECT_EQ(walk.tokens, (std::vector<std::string>{"id", "identity", "NOT", "NULL", "UNIQUE"}));
    // The constraints belong to the definition's owner, not to the field.
    field.Constraints->Clear();
    EXPECT_EQ(u8(field.GetAsText()), u8(bare));
}

// ---------------------------------------------------------------------------------------------
// Database objects

TEST(DBObject, NamePrefixAndFullName) {
    Script s(u"srv db s t c");
    s.find(u"c")->ParentObjectToken = s.find(u"t");
    s.find(u"t")->ParentObjectToken = s.find(u"s");
    s.find(u"s")->ParentObjectToken = s.find(u"db");

    TKx_Node owner;
    auto* column = new TKxDBObject(&owner, s.find(u"c"), ttObjField);
    EXPECT_EQ(column->ObjectType, ttObjField);
    EXPECT_EQ(u8(column->GetObjectName()), "c");
    EXPECT_EQ(u8(column->GetObjectPrefix()), "db.s.t");  // outermost first
    EXPECT_EQ(u8(column->GetObjectFullName()), "db.s.t.c");

    // Without a token the stored texts hold.
    auto* stored = new TKxDBObject(&owner);
    stored->SetObjectName(u"u");
    EXPECT_EQ(u8(stored->GetObjectFullName()), "u");
    stored->SetObjectPrefix(u"dbo");
    EXPECT_EQ(u8(stored->GetObjectFullName()), "dbo.u");
    EXPECT_EQ(stored->LinkedObjects->Count(), 0);
    EXPECT_EQ(stored->TokensInScript->Count(), 0);
    EXPECT_EQ(stored->ChildDBObjects->Count(), 0);
    EXPECT_FALSE(stored->Duplicate);
}

TEST(DBObject, ListOperationsAndEnumerator) {
    Script s(u"a b c");
    TKxDBObjectList list(false);
    EXPECT_EQ(list.Count(), 0);
    TKxDBObjectEnumerator none = list.GetEnumerator();
    EXPECT_FALSE(none.MoveNext());

    TKxDBObject* a = list.AddDBObject(s.find(u"a"), ttObjTable);
    TKxDBObject* c = list.AddDBObject(s.find(u"c"), ttObjTable);
    auto* b = new TKxDBObject(&list, s.find(u"b"), ttObjView);
    list.Insert(1, b);
    ASSERT_EQ(list.Count(), 3);
    std::vector<TKxDBObject*> seen;
    for (TKxDBObjectEnumerator e = list.GetEnumerator(); e.MoveNext();) seen.push_back(e.GetCurrent());
    EXPECT_EQ(seen, (std::vector<TKxDBObject*>{a, b, c}));

    list.SetDBObject(0, c);
    EXPECT_EQ(list.GetDBObject(0), c);
    EXPECT_EQ(list.GetDBObject(3), nullptr);
    list.Remove(0);  // not owning: the object lives on with its owner, the list
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetDBObject(0), b);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(u8(a->GetObjectName()), "a");  // still alive

    // An owning list frees what it removes; ASan reports a leak or a double free otherwise.
    TKxDBObjectList owning(true);
    owning.Add(new TKxDBObject(nullptr, s.find(u"a"), ttObjTable));
    owning.Add(new TKxDBObject(nullptr, s.find(u"b"), ttObjTable));
    owning.AddDBObject(s.find(u"c"), ttObjTable);
    owning.Remove(0);
    EXPECT_EQ(owning.Count(), 2);
}

TEST(DBObject, Searches) {
    // Tokens with the texts below; x.items and y.items are qualified by x and y.
    Script s(u"t0 t1 t2 t3 x t5 y t7");
    const char16_t* texts[] = {u"[Orders]", u"\"orders\"", u"ORDERS", u"items",
                               u"x",        u"items",        u"y",      u"items"};
    std::vector<TSourceToken*> tok;
    for (int i = 0; i < s.list.Count(); ++i)
        if (s[i]->IsSolidToken()) tok.push_back(s[i]);
    ASSERT_EQ(tok.size(), 8u);
    for (std::size_t i = 0; i < tok.size(); ++i) tok[i]->AsText = texts[i];
    TSourceToken* xItems = tok[5];
    TSourceToken* yItems = tok[7];
    xItems->ParentObjectToken = tok[4];
    yItems->ParentObjectToken = tok[6];

    TKxDBObjectList list(false);
    TKxDBObject* bracketed = list.AddDBObject(tok[0], ttObjTable);
    TKxDBObject* quotedView = list.AddDBObject(tok[1], ttObjView);
    TKxDBObject* items = list.AddDBObject(tok[3], ttObjTable);

    EXPECT_EQ(list.FindDBObjectByName(u"orders"), bracketed);
    EXPECT_EQ(list.FindDBObjectByName(u"[ORDERS]"), bracketed);
    EXPECT_EQ(list.FindDBObjectByName(u"nothing"), nullptr);

    struct Case {
        const char16_t* name;
        TDBObjType kind;
        bool removeQuotes;
        TKxDBObject* expected;
    };
    const Case cases[] = {
        {u"ORDERS", ttObjView, true, quotedView},
        {u"ORDERS", ttObjTable, true, bracketed},
        {u"ORDERS", ttObjTable, false, nullptr},  // quotes kept: [Orders] is not ORDERS
        {u" [orders] ", ttObjTable, false, bracketed},
        {u"items", ttObjView, true, nullptr},
        {u"items", ttObjTable, true, items},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(c.name));
        EXPECT_EQ(list.FindDBObjectByNameAndType(c.name, c.kind, c.removeQuotes), c.expected);
    }

    // Tables must agree on their qualifiers, level by level; columns need not.
    EXPECT_EQ(list.DBObjectInList(tok[2], ttObjTable), bracketed);
    EXPECT_EQ(list.DBObjectInList(tok[2], ttObjField), nullptr);
    EXPECT_EQ(list.DBObjectInList(xItems, ttObjTable), nullptr);
    TKxDBObject* qualified = list.AddDBObject(xItems, ttObjTable);
    EXPECT_EQ(list.DBObjectInList(xItems, ttObjTable), qualified);
    EXPECT_EQ(list.DBObjectInList(yItems, ttObjTable), nullptr);
    EXPECT_EQ(list.DBObjectInList(tok[3], ttObjTable), items);
    TKxDBObject* column = list.AddDBObject(yItems, ttObjField);
    EXPECT_EQ(list.DBObjectInList(xItems, ttObjField), column);
}

// The helpers append a table for a physical table or a table name, a column for a column name,
// and nothing for anything else.
TEST(DBObject, ListHelpers) {
    Parsed p("select x.a, b + 1 from dbo.t x, (select c from u) d");
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->getTables()->Count(), 2);
    TKxTable* t = q->getTables()->GetTable(0);
    TKxTable* derived = q->getTables()->GetTable(1);

    TKxDBObjectList list(false);
    AddTableToDBObjectList(t, &list);
    AddTableToDBObjectList(derived, &list);
    ASSERT_EQ(list.Count(), 1);
    TKxDBObject* table = list.GetDBObject(0);
    EXPECT_EQ(table->ObjectType, ttObjTable);
    EXPECT_EQ(table->ObjectToken, nullptr);
    EXPECT_EQ(u8(table->ObjectName), "t");
    EXPECT_EQ(u8(table->ObjectPrefix), "dbo");
    EXPECT_EQ(u8(table->ObjectAlias), "x");
    EXPECT_EQ(u8(table->GetObjectFullName()), "dbo.t");

    AddTableToDBObjectList(t->TableAttr, &list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetDBObject(1)->ObjectToken, t->TableNameToken());
    EXPECT_EQ(u8(list.GetDBObject(1)->ObjectName), "t");
    EXPECT_EQ(u8(list.GetDBObject(1)->ObjectPrefix), "dbo");
    EXPECT_EQ(u8(list.GetDBObject(1)->ObjectAlias), "");

    TKxField* column = q->getFields()->GetField(0);
    TKxField* expression = q->getFields()->GetField(1);
    AddFieldToDBObjectList(column->FieldAttr, &list);
    AddFieldToDBObjectList(expression->FieldExpr, &list);  // not a name: ignored
    AddTableToDBObjectList(expression->FieldExpr, &list);
    ASSERT_EQ(list.Count(), 3);
    TKxDBObject* field = list.GetDBObject(2);
    EXPECT_EQ(field->ObjectType, ttObjField);
    EXPECT_EQ(u8(field->ObjectName), "a");
    EXPECT_EQ(u8(field->ObjectPrefix), "x");
    EXPECT_EQ(field->ObjectToken, column->getColumnToken());

    AddTableToDBObjectList(u"v", u"w", u"s", &list, nullptr);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(u8(list.GetDBObject(3)->GetObjectFullName()), "s.v");
    EXPECT_EQ(u8(list.GetDBObject(3)->ObjectAlias), "w");
}
