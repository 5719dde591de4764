// The statement model apart from the SELECT statement: a FROM item written like a function call
// in each dialect and in an INSERT, column definitions with their constraints, field lists, and
// the database objects with their list and the helpers that fill it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kxbasevisitor.h"
#include "core/sourcetoken.h"
#include "engine/core/tokenscript.h"
#include "engine/statements/parsedquery.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_parsenodes_groupby.h"
#include "nodes/u_parsenodes_query.h"
#include "platform/widestring.h"
#include "statements/kxdbobject.h"
#include "statements/sqlstatement.h"

using namespace zant;
using namespace zant::testing;

namespace {

std::string utf8Of(const WideString& s) { return ToUtf8(s); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// A FROM item written name (arguments)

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
    EXPECT_EQ(function->TableFunc(), call);
    EXPECT_EQ(function->TableAttr, nullptr);
    EXPECT_EQ(function->TableHints(), nullptr);
    EXPECT_EQ(utf8Of(function->GetAsText()), "t(NOLOCK)");
    EXPECT_EQ(oracle.getTables()->Count(), 1);

    TSelectSqlStatement mssql(DbVMssql);
    TKxTable* table = AnalyzeTableElement(&mssql, ref);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->TableType, lttAttr);
    EXPECT_EQ(table->TableAttr, call->funcname);
    EXPECT_EQ(table->TableHints(), call->Args);
    EXPECT_FALSE(table->HintsWithKeyword());
    EXPECT_EQ(utf8Of(table->GetTablename()), "t");
    EXPECT_EQ(utf8Of(table->GetAsText()), "t (NOLOCK)");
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
    field.SetColumnTailToken(s.find(u"identity"));
    const WideString bare = field.GetAsText();
    field.Constraints()->Add(notNull);
    field.Constraints()->Add(unique);

    EXPECT_EQ(utf8Of(field.GetAsText()),
              utf8Of(bare + u" " + notNull->GetAsText() + u" " + unique->GetAsText()));
    EXPECT_EQ(utf8Of(field.GetAsPrettyText()), utf8Of(bare + u" " + notNull->GetAsPrettyText() + u" " +
                                              unique->GetAsPrettyText()));
    TokenCollector walk;
    field.Iterate(&walk);
    EXPECT_EQ(joined(walk.tokens), "id identity NOT NULL UNIQUE");
    // The constraints belong to the definition's owner, not to the field.
    field.Constraints()->Clear();
    EXPECT_EQ(utf8Of(field.GetAsText()), utf8Of(bare));
}

// A field list answers Contains by a scan while short and by a set built on first use when
// long; the set must follow every change made after it was built, a field listed twice
// included.
TEST(FieldList, ContainsFollowsEveryChange) {
    for (int length : {3, 40}) {
        SCOPED_TRACE(length);
        TKx_Node owner;
        std::vector<TKxField*> fields;
        for (int i = 0; i < length + 3; ++i) fields.push_back(new TKxField(&owner));
        TKxFieldList list;
        for (int i = 0; i < length; ++i) list.Add(fields[i]);
        TKxField* absent = fields[length];
        TKxField* inserted = fields[length + 1];
        TKxField* replacement = fields[length + 2];
        EXPECT_TRUE(list.Contains(fields[0]));
        EXPECT_FALSE(list.Contains(absent));

        list.Insert(1, inserted);
        list.Add(fields[0]);  // listed twice
        EXPECT_TRUE(list.Contains(inserted));
        list.SetField(2, replacement);  // fields[1] was at 2
        EXPECT_TRUE(list.Contains(replacement));
        EXPECT_FALSE(list.Contains(fields[1]));
        EXPECT_EQ(list.Extract(0), fields[0]);
        EXPECT_TRUE(list.Contains(fields[0])) << "its second entry stays";
        EXPECT_EQ(list.Extract(list.Count() - 1), fields[0]);
        EXPECT_FALSE(list.Contains(fields[0]));
        list.Clear();
        EXPECT_FALSE(list.Contains(inserted));
        list.Add(absent);
        EXPECT_TRUE(list.Contains(absent));
    }
}

// ---------------------------------------------------------------------------------------------
// Database objects

TEST(DBObject, NamePrefixAndFullName) {
    Script s(u"srv db s t c");
    s.find(u"c")->SetParentObjectToken(s.find(u"t"));
    s.find(u"t")->SetParentObjectToken(s.find(u"s"));
    s.find(u"s")->SetParentObjectToken(s.find(u"db"));

    TKx_Node owner;
    auto* column = new TKxDBObject(&owner, s.find(u"c"), ttObjField);
    EXPECT_EQ(column->ObjectType, ttObjField);
    EXPECT_EQ(utf8Of(column->GetObjectName()), "c");
    EXPECT_EQ(utf8Of(column->GetObjectPrefix()), "db.s.t");  // outermost first
    EXPECT_EQ(utf8Of(column->GetObjectFullName()), "db.s.t.c");

    // Without a token the stored texts hold.
    auto* stored = new TKxDBObject(&owner);
    stored->SetObjectName(u"u");
    EXPECT_EQ(utf8Of(stored->GetObjectFullName()), "u");
    stored->SetObjectPrefix(u"dbo");
    EXPECT_EQ(utf8Of(stored->GetObjectFullName()), "dbo.u");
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
    for (TKxDBObjectEnumerator e = list.GetEnumerator(); e.MoveNext();)
        seen.push_back(e.GetCurrent());
    EXPECT_EQ(seen, (std::vector<TKxDBObject*>{a, b, c}));

    list.SetDBObject(0, c);
    EXPECT_EQ(list.GetDBObject(0), c);
    EXPECT_EQ(list.GetDBObject(3), nullptr);
    list.Remove(0);  // not owning: the object lives on with its owner, the list
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetDBObject(0), b);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(utf8Of(a->GetObjectName()), "a");  // still alive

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
    xItems->SetParentObjectToken(tok[4]);
    yItems->SetParentObjectToken(tok[6]);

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
        SCOPED_TRACE(utf8Of(c.name));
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
    EXPECT_EQ(utf8Of(table->ObjectName), "t");
    EXPECT_EQ(utf8Of(table->ObjectPrefix), "dbo");
    EXPECT_EQ(utf8Of(table->ObjectAlias), "x");
    EXPECT_EQ(utf8Of(table->GetObjectFullName()), "dbo.t");

    AddTableToDBObjectList(t->TableAttr, &list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetDBObject(1)->ObjectToken, t->TableNameToken());
    EXPECT_EQ(utf8Of(list.GetDBObject(1)->ObjectName), "t");
    EXPECT_EQ(utf8Of(list.GetDBObject(1)->ObjectPrefix), "dbo");
    EXPECT_EQ(utf8Of(list.GetDBObject(1)->ObjectAlias), "");

    TKxField* column = q->getFields()->GetField(0);
    TKxField* expression = q->getFields()->GetField(1);
    AddFieldToDBObjectList(column->FieldAttr, &list);
    AddFieldToDBObjectList(expression->FieldExpr, &list);  // not a name: ignored
    AddTableToDBObjectList(expression->FieldExpr, &list);
    ASSERT_EQ(list.Count(), 3);
    TKxDBObject* field = list.GetDBObject(2);
    EXPECT_EQ(field->ObjectType, ttObjField);
    EXPECT_EQ(utf8Of(field->ObjectName), "a");
    EXPECT_EQ(utf8Of(field->ObjectPrefix), "x");
    EXPECT_EQ(field->ObjectToken, column->getColumnToken());

    AddTableToDBObjectList(u"v", u"w", u"s", &list, nullptr);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(utf8Of(list.GetDBObject(3)->GetObjectFullName()), "s.v");
    EXPECT_EQ(utf8Of(list.GetDBObject(3)->ObjectAlias), "w");
}

// ---------------------------------------------------------------------------------------------
// Pretty texts

namespace {

/// A node standing for one word: its text and its walk are that token.
class WordNode : public TKx_Node {
public:
    WordNode(TKxComponent* owner, TSourceToken* word) : TKx_Node(owner), word_(word) {}
    WideString GetAsText() override { return word_->AsText; }
    WideString GetAsPrettyText() override { return word_->AsText; }
    void Iterate(TKxVisitorAbs* visitor) override {
        VisitFrame(visitor, [&] { word_->Iterate(visitor); });
    }

private:
    TSourceToken* word_;
};

/// Letter case left as written, options restored afterwards.
class PrettyText : public TextOptionsTest {};

/// A column definition named by the token, with a tail word.
TKxField* column(TKx_Node* owner, TSourceToken* name, TSourceToken* tail) {
    auto* f = new TKxField(owner);
    f->FieldType = lftColumn;
    f->ColumnNameToken = name;
    f->SetColumnTailToken(tail);
    return f;
}

}  // namespace

TEST_F(PrettyText, TableKeepsTheSourceOrder) {
    struct Case {
        const char* sql;
        const char* pretty;
    };
    const Case cases[] = {
        {"select a from dbo.t x", "dbo.t x"},
        {"select a from t x with (nolock)", "t x with (nolock)"},
        {"select a from t (nolock, readpast)", "t (nolock,readpast)"},
        {"select * from t x with (nolock) pivot (sum(a) for b in ([1])) p",
         "t x with (nolock)\r\npivot\r\n(sum(a)\r\n for b in ( [1] ) ) p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        ASSERT_NE(p.table(), nullptr);
        std::string pretty = utf8Of(p.table()->GetAsPrettyText());
        while (!pretty.empty() && (pretty.back() == '\n' || pretty.back() == '\r'))
            pretty.pop_back();
        EXPECT_EQ(pretty, c.pretty);
    }
}

// Stacked column definitions with the comma before the name and a blank after it: the first name
// is padded to the longest name + 2, every later one to that width - 2, so the types line up.
TEST_F(PrettyText, StackedColumnDefinitionsLineUp) {
    options().Createtable_Fieldlist_Style = asStacked;
    options().Createtable_Fieldlist_Style_option = aloLeft;
    options().Createtable_Fieldlist_Comma_option = lfbeforeCommaWithSpace;
    Script s(u"id int , name int , longername int");
    TKx_Node owner;
    TKxFieldList list;
    int i = 0;
    for (const char16_t* name : {u"id", u"name", u"longername"}) {
        TSourceToken* n = s.find(name);
        TKxField* f = column(&owner, n, s[n->PosInList + 2]);
        if (i++ > 0) f->SeparatorToken = s[n->PosInList - 2];
        list.Add(f);
    }
    EXPECT_EQ(show(list.GetAsPrettyText()),
              show(u"id           int\r\n, name       int\r\n, longername int"));
}

// A wrapped value row breaks the line after a comma that follows a long item.
TEST_F(PrettyText, WrappedValueRowBreaksAfterLongItems) {
    options().Insert_Valuelist_Style = asWrapped;
    const std::u16string longName(41, u'x');
    Script s(u"a , " + longName + u" , b , c");
    TKx_Node owner;
    TKxFieldList list;
    list.Location = elinsertvalues;
    int i = 0;
    for (const std::u16string& name : {std::u16string(u"a"), longName, std::u16string(u"b"),
                                       std::u16string(u"c")}) {
        TSourceToken* n = s.find(name);
        TKxField* f = column(&owner, n, nullptr);
        if (i++ > 0) f->SeparatorToken = s[n->PosInList - 2];
        list.Add(f);
    }
    EXPECT_EQ(show(list.GetAsPrettyText()), show(u"a," + longName + u",\r\nb,c"));
}

TEST_F(PrettyText, CommonTableExpressionPutsAsOnItsOwnLine) {
    Parsed p("with c (x, y) as (select a, b from t), d as (select 1 z) select x from c");
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    ASSERT_NE(q->CTE, nullptr);
    ASSERT_EQ(q->CTE->CteItems->Count(), 2);
    auto* first = dynamic_cast<TCommonTableExpression*>(q->CTE->CteItems->GetItems(0));
    auto* second = dynamic_cast<TCommonTableExpression*>(q->CTE->CteItems->GetItems(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The queries' own pretty texts, each later line shifted by `n` blanks.
    auto shifted = [](WideString text, int n) {
        const WideString pad(static_cast<std::size_t>(n), u' ');
        for (std::size_t at = 0; (at = text.find(u"\r\n", at)) != WideString::npos; at += 2 + n)
            text.insert(at + 2, pad);
        return text;
    };
    const WideString q1 = first->CteQuery->GetAsPrettyText();
    const WideString q2 = second->CteQuery->GetAsPrettyText();
    ASSERT_NE(q1.find(u"\r\n"), WideString::npos);  // the re-indent is seen
    EXPECT_EQ(show(first->GetAsPrettyText()), show(u"c(x,y)\r\nas " + shifted(q1, 3)));
    EXPECT_EQ(show(q->CTE->GetAsPrettyText()),
              show(u"with c(x,y)\r\n     as " + shifted(q1, 8) + u",\r\n     d\r\n     as " +
                   shifted(q2, 8)));
}

// A GROUP BY item writes and walks its expression, the further node and the trailing word in
// that order.
TEST(GroupByItem, TextAndWalkInOneOrder) {
    Script s(u"a b c");
    TKx_Node owner;
    TKxGroupByItem item(&owner);
    item.Expression = new WordNode(&owner, s.find(u"a"));
    item.FurtherNode = new WordNode(&owner, s.find(u"b"));
    item.TrailingToken = s.find(u"c");
    EXPECT_EQ(utf8Of(item.GetAsText()), "a b c");
    EXPECT_EQ(utf8Of(item.GetAsPrettyText()), "a b c");
    TokenCollector walk;
    item.Iterate(&walk);
    EXPECT_EQ(joined(walk.tokens), "a b c");
}

// ---------------------------------------------------------------------------------------------
// Name and expression lists

namespace {

/// A list of the words of `sql`; each later word carries the comma before it when there is one.
TKx_List* wordList(TKx_Node* owner, const Script& s) {
    auto* list = new TKx_List(owner);
    TSourceToken* comma = nullptr;
    for (int i = 0; i < s.list.Count(); ++i) {
        TSourceToken* t = s[i];
        if (t->TokenType == ttComma) comma = t;
        if (t->TokenType != ttIdentifier) continue;
        t->SetSeparatorToken(comma);
        comma = nullptr;
        list->Add(t);
    }
    return list;
}

}  // namespace

TEST_F(PrettyText, NameListsJoinWithTheirSeparators) {
    TKx_Node owner;
    Script written(u"a ; b ; c");  // separators that are not commas are kept
    for (int i = 0; i < written.list.Count(); ++i)
        if (written[i]->AsText == u";") written[i]->TokenType = ttComma;
    Script bare(u"a b c");
    EXPECT_EQ(utf8Of(NamelistAsText(wordList(&owner, written), false)), "a;b;c");
    EXPECT_EQ(utf8Of(NamelistAsText(wordList(&owner, bare), false)), "a,b,c");
    EXPECT_EQ(show(NamelistAsPrettyText(wordList(&owner, bare), true)), show(u"a,\r\nb,\r\nc"));
    TokenCollector walk;
    VisitNamelist(wordList(&owner, written), &walk);
    EXPECT_EQ(joined(walk.tokens), "a ; b ; c");
}

// The separators of a stacked GROUP BY list are placed by the comma option; elsewhere inline.
TEST_F(PrettyText, GroupByListPlacesItsCommas) {
    struct Case {
        TKxOwnerLocation location;
        TAlignStyle style;
        TLinefeedsCommaOption comma;
        const char16_t* expected;
    };
    const Case cases[] = {
        {elgroupby, asStacked, lfAfterComma, u"a,\r\nb,\r\nc"},
        {elgroupby, asStacked, lfBeforeComma, u"a\r\n,b\r\n,c"},
        {elgroupby, asStacked, lfbeforeCommaWithSpace, u"a\r\n, b\r\n, c"},
        {elgroupby, asStacked, lfNolinebreakComma, u"a,b,c"},
        {elgroupby, asWrapped, lfBeforeComma, u"a,b,c"},
        {elUnknown, asStacked, lfBeforeComma, u"a,b,c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.expected));
        options().Select_Groupby_Style = c.style;
        options().LinefeedsComma_options = c.comma;
        TKx_Node owner;
        Script s(u"a, b, c");
        EXPECT_EQ(show(ExprlistAsPrettyText(wordList(&owner, s), c.location)), show(c.expected));
    }
}
