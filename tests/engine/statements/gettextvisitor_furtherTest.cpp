// The further visitors over parsed queries: conditions on named SQL variables made constant or
// blanked out (AND, OR, parentheses, BETWEEN, variables not named, variables marked deleted),
// the WHERE-clause driver, the database-object collector and the token collectors.
#include <gtest/gtest.h>

#include <string>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "parsedquery.h"
#include "statements/gettextvisitor.h"
#include "statements/kxdbobject.h"

namespace zant {
namespace {

using testing::Parsed;

TEST(FurtherVisitors, VariablesInConditions) {
    struct Case {
        const char* id;
        const char* where;
        const char* names;
        const char* constant;  // TKxModifyVarVisitor
        const char* blanked;   // TKxModifyVar2Visitor, and the WHERE-clause driver
    };
    const Case cases[] = {
        {"var-1.and", "x = @a and y = 1", "@a", "1 = 1 and y = 1", "y = 1"},
        {"var-1.or", "x = @a or y = 1", "@a", "1 <> 1 or y = 1", "y = 1"},
        {"var-1.alone", "x = @a", "@a", "1 = 1", ""},
        {"var-1.other", "x = @b and y = 1", "@a", "x = @b and y = 1", "x = @b and y = 1"},
        {"var-1.case", "x = @A and y = 1", "@a", "1 = 1 and y = 1", "y = 1"},
        {"var-1.list", "x = @a and y = @b", "@a,@b,", "1 = 1 and 1 = 1", ""},
        {"var-2.paren", "(x = @a or q = 2) and y = 1", "@a", "(1 <> 1 or q = 2) and y = 1",
         "(q = 2) and y = 1"},
        {"var-2.paren-all", "(x = @a) and y = 1", "@a", "(1 = 1) and y = 1", "y = 1"},
        // A BETWEEN is one condition, its AND no connector.
        {"var-3.between", "x between @a and 5 and z = 2", "@a", "1 = 1 and z = 2", "z = 2"},
        {"var-3.between-or", "z = 2 or x between 1 and @a", "@a", "z = 2 or 1 <> 1", "z = 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string sql = std::string("select a from t where ") + c.where;
        {
            Parsed p(sql);
            TKxModifyVarVisitor v;
            v.Root = p.query()->WhereClause;
            v.VarNames = FromUtf8(c.names);
            v.Convert();
            EXPECT_EQ(ToUtf8(p.query()->WhereClause->GetAsText()), c.constant);
        }
        {
            Parsed p(sql);
            TKxModifyVar2Visitor v;
            v.Root = p.query()->WhereClause;
            v.VarNames = FromUtf8(c.names);
            v.Convert();
            EXPECT_EQ(ToUtf8(MyTrimQuotedChar(p.query()->WhereClause->GetAsText(), u' ')),
                      c.blanked);
        }
        {
            Parsed p(sql);
            TKxWhereClauseVisitor v;
            v.Root = p.query();
            v.VarNames = FromUtf8(c.names);
            v.Convert();
            EXPECT_EQ(ToUtf8(MyTrimQuotedChar(p.query()->WhereClause->GetAsText(), u' ')),
                      c.blanked);
        }
    }
}

TEST(FurtherVisitors, DeletedVariablesAreBlankedWithoutNames) {
    Parsed p("select a from t where x = @gone and y = 1");
    TSourceTokenList* tokens = p.query()->SourceTokenList.get();
    for (int i = 0; i < tokens->Count(); ++i)
        if (tokens->GetItem(i)->AsText == u"@gone") tokens->GetItem(i)->TokenStatus = tsDeleted;
    TKxModifyVar2Visitor v;
    v.Root = p.query()->WhereClause;
    v.Convert();
    EXPECT_EQ(ToUtf8(MyTrimQuotedChar(p.query()->WhereClause->GetAsText(), u' ')), "y = 1");
}

TEST(FurtherVisitors, NothingWithoutAnExpression) {
    Parsed p("select a from t where x = @a");
    TKxModifyVarVisitor constant;
    constant.Root = p.query();  // a statement, not an expression
    constant.VarNames = u"@a";
    constant.Convert();
    TKxModifyVar2Visitor blanked;
    blanked.VarNames = u"@a";
    blanked.Convert();
    EXPECT_EQ(ToUtf8(p.query()->WhereClause->GetAsText()), "x = @a");
}

TEST(FurtherVisitors, DatabaseObjectsWithColumnsResolved) {
    Parsed p("select t.a, b, dbo.f(c), (select max(z) from v) from t join s.u x on t.id = x.id "
             "where x.k in (select k from w) and d.e = 1");
    TKxComponent owner;
    TKxDBObjectList objects;
    TKxFetchDBObjectVisitor v;
    v.Owner = &owner;
    v.Root = p.query();
    v.Objects = &objects;
    v.Convert();
    std::string text;
    for (int i = 0; i < objects.Count(); ++i) {
        TKxDBObject* o = objects.GetDBObject(i);
        text += std::to_string(o->ObjectType) + " " + ToUtf8(o->ObjectPrefix) + "|" +
                ToUtf8(o->ObjectName) + " " + std::to_string(o->LinkedObjects->Count()) + "\n";
    }
    // Tables and functions in the order met; then the columns by name: qualified by a name or
    // an alias (x is s.u), found in an inner query's table, or linked to every candidate table
    // of their query (b, c, and d: d.e names no table, so d is a column and e its property).
    EXPECT_EQ(text,
              "1 |t 0\n1 s|u 0\n11 dbo|f 0\n1 |v 0\n11 |max 0\n1 |w 0\n"
              "6 t|a 1\n6 |b 2\n6 |c 2\n6 |d 2\n6 t|id 1\n6 s.u|id 1\n6 s.u|k 1\n6 w|k 1\n6 v|z 1\n");
}

TEST(FurtherVisitors, TokensAndPrettyText) {
    Parsed p("select a , b from t");
    TSourceTokenList tokens(false);
    TKxGetTokenIntoListVisitor collect;
    collect.Node = p.query();
    collect.Convert();  // no list: nothing
    collect.Tokens = &tokens;
    collect.Convert();
    std::vector<TSourceToken*> solid;
    for (int i = 0; i < tokens.Count(); ++i)
        if (tokens.GetItem(i)->IsSolidToken()) solid.push_back(tokens.GetItem(i));
    EXPECT_EQ(testing::joined(solid), testing::sourceWords(p.query()));

    TKxPpTextVisitor pretty(p.query());
    pretty.Convert();  // no Node: nothing
    EXPECT_EQ(pretty.Text, u"");
    pretty.Node = p.query();
    pretty.Convert();
    // Each token's pretty text (keywords in their letter case), up to the line end the
    // statement's walk ends with.
    EXPECT_EQ(ToUtf8(pretty.Text), "SELECTa,bFROMt\r\n");
    pretty.Convert();  // a second run starts afresh
    EXPECT_EQ(ToUtf8(pretty.Text), "SELECTa,bFROMt\r\n");
}

}  // namespace
}  // namespace zant
