// The statement text visitor, the token-finding visitor, the default tree XML, the variable
// remover, the column visitor over expressions and the database-object inspection.
#include <gtest/gtest.h>

#include <utility>

#include "core/kxbasetype_text.h"
#include "core/sourcetokenlist.h"
#include "engine/core/nodetree.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_value.h"
#include "nodes/u_parsenodes_query.h"
#include "platform/widestringlist.h"
#include "statements/gettextvisitor.h"
#include "statements/sqlstatement.h"

using namespace zant;
using namespace zant::testing;

namespace {

TEST(GetTokenVisitor, FirstAndLastSolidToken) {
    Script s(u"-- lead\r\na b /* tail */");
    PartsNode node;
    node.add(s.find(u"-- lead")).add(s.find(u"a")).add(s.find(u"b")).add(s.find(u"/* tail */"));
    TKxGetTokenVisitor first;
    first.Node = &node;
    first.FindToken();
    EXPECT_EQ(first.Token, s.find(u"-- lead"));
    TKxGetTokenVisitor last;
    last.Node = &node;
    last.Mode = 2;
    last.FindToken();
    EXPECT_EQ(last.Token, s.find(u"b"));
    // Nothing to walk: no answer; a statement not parsed is not walked.
    TKxGetTokenVisitor none;
    none.FindToken();
    EXPECT_EQ(none.Token, nullptr);
    TCustomSqlStatement stmt;
    TKxGetTokenVisitor unparsed;
    unparsed.Node = &stmt;
    unparsed.FindToken();
    EXPECT_EQ(unparsed.Token, nullptr);
}

TEST(ParseTreeXml, NodesNestByDepthAndTokensAreEscaped) {
    Script s(u"a < b");
    PartsNode root;
    auto* left = new PartsNode(&root);
    left->add(s.find(u"a"));
    auto* right = new PartsNode(&root);
    right->add(s.find(u"<")).add(s.find(u"b"));
    root.add(left).add(right);
    TKxParseTree2XMLVisitor v;
    v.Convert();
    EXPECT_EQ(show(v.Text), "");
    EXPECT_EQ(show(root.GetAsXmlText()),
              show(u"\r\n<TKx_Node_1>"
                   u"\r\n<TKx_Node_2>\r\n<TSourceToken_3> a\r\n</TSourceToken_3>\r\n</TKx_Node_2>"
                   u"\r\n<TKx_Node_2>\r\n<TSourceToken_3> &lt;\r\n</TSourceToken_3>"
                   u"\r\n<TSourceToken_3> b\r\n</TSourceToken_3>\r\n</TKx_Node_2>"
                   u"\r\n</TKx_Node_1>"));
}

TEST(ParseTreeXml, StatementWithItsOwnXmlIsWrittenOnce) {
    class OwnXmlSelect : public TCustomSqlStatement {
    public:
        const char* ClassName() const override { return "TSelectSqlStatement"; }
        WideString GetAsXmlText() override { return u"<select/>"; }
        std::vector<TKxVisitedAbs*> Parts;
        void Iterate(TKxVisitorAbs* visitor) override {
            VisitFrame(visitor, [&] {
                visitor->PreExecute(this);
                visitor->Execute(this);
                for (TKxVisitedAbs* p : Parts) p->Iterate(visitor);
                visitor->PostExecute(this);
            });
        }
    };
    Script s(u"x y");
    PartsNode root;
    OwnXmlSelect sub;
    sub.Parts.push_back(s.find(u"y"));
    root.add(s.find(u"x")).add(&sub);
    EXPECT_EQ(show(root.GetAsXmlText()),
              show(u"\r\n<TKx_Node_1>\r\n<TSourceToken_2> x\r\n</TSourceToken_2>"
                   u"\r\n<select/>\r\n</TKx_Node_1>"));
    // As the root it is its own XML.
    TKxParseTree2XMLVisitor v;
    v.Node = &sub;
    v.Convert();
    EXPECT_EQ(show(v.Text), "<select/>");
}

TEST(ParseTreeXml, StatementThatCannotWriteItsOwnXmlIsWrittenAsATree) {
    // A statement of one of those classes that falls back on the default XML (a class not built
    // yet, a SELECT without its tree) is walked like any node, once.
    class FallingBack : public TCustomSqlStatement {
    public:
        using TCustomSqlStatement::TCustomSqlStatement;
        const char* ClassName() const override { return "TDeleteSqlStatement"; }
    };
    Script s(u"delete t");
    FallingBack stmt(DbVMssql);
    stmt.AddTokenToList(s.find(u"delete"));
    stmt.AddTokenToList(s.find(u"t"));
    const std::string alone = show(stmt.GetAsXmlText());
    EXPECT_EQ(alone, show(u"\r\n<TDeleteSqlStatement_1>\r\n<TSourceToken_2> delete\r\n"
                          u"</TSourceToken_2>\r\n<TSourceToken_2> t\r\n</TSourceToken_2>\r\n"
                          u"</TDeleteSqlStatement_1>"));
    // Inside a tree it is written in its place, the same way.
    PartsNode root;
    root.add(&stmt);
    const std::string nested = show(root.GetAsXmlText());
    EXPECT_NE(nested.find("<TDeleteSqlStatement_1>"), std::string::npos) << nested;
    EXPECT_NE(nested.find("</TKx_Node_1>"), std::string::npos) << nested;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Statement text rebuilt from its tokens, and the visitors over expressions and statements.

namespace {

/// A script parsed by the SQL Server facade.
struct SplitScript {
    TQuorinParser parser{DbVMssql};
    explicit SplitScript(const char16_t* sql) {
        parser.SqlText.SetText(sql);
        EXPECT_EQ(parser.Parse(), 0) << ToUtf8(parser.GetErrorMessages());
    }
    TCustomSqlStatement* stmt(int i) { return parser.GetSqlStatements().GetStatement(i); }
    TSourceToken* token(const char16_t* text, int nth = 0) {
        TSourceTokenList* list = parser.GetSourceTokenList();
        for (int i = 0; i < list->Count(); ++i)
            if (list->GetItem(i)->AsText == text && nth-- == 0) return list->GetItem(i);
        return nullptr;
    }
};

TEST(GetTextVisitor, StatementTextKeepsItsComments) {
    struct Case {
        const char* id;
        const char16_t* sql;
        int statement;
        const char16_t* text;
    };
    const Case cases[] = {
        // The comment line above the first statement leads it; a comment after a column stays
        // on the column's line.
        {"lead-and-same-line", u"-- lead\r\nselect a, -- c\r\n  b from t", 0,
         u"-- lead\r\nselect a, -- c\r\n  b from t\r\n"},
        // The terminator and the line break after it end the first statement; the comment
        // line between the two statements leads the second one.
        {"first-of-two", u"select 1;\r\n-- c1\r\nselect 2 -- c2\r\n-- c3", 0, u"select 1;\r\n"},
        // After the script's last token every comment line is written.
        {"second-of-two", u"select 1;\r\n-- c1\r\nselect 2 -- c2\r\n-- c3", 1,
         u"-- c1\r\nselect 2 -- c2\r\n-- c3\r\n"},
        // A comment between two tokens of one line stays between them.
        {"inline-comment", u"select a /* x */ from t", 0, u"select a /* x */ from t\r\n"},
        // Tokens written together stay together; tokens apart stay apart.
        {"adjacent", u"select t.a,b from t", 0, u"select t.a,b from t\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SplitScript script(c.sql);
        TCustomSqlStatement* s = script.stmt(c.statement);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(show(s->GetTextFromParseTree()), show(c.text));
    }
}

TEST(GetTextVisitor, NumbersTokensAndCommentsInOrderAndSkipsUnparsed) {
    SplitScript script(u"select 1;\r\n-- c1\r\nselect 2");
    TKxGetTextVisitor v;
    v.Statement = script.stmt(0);
    v.Convert();
    v.Statement = script.stmt(1);
    v.Convert();
    EXPECT_EQ(script.token(u"select")->GetTextSeqNo(), 0);
    EXPECT_EQ(script.token(u";")->GetTextSeqNo(), 2);
    EXPECT_EQ(script.token(u"-- c1")->GetTextSeqNo(), 3);
    EXPECT_EQ(script.token(u"2")->GetTextSeqNo(), 5);
    // A statement that did not parse has no rebuilt text.
    script.stmt(1)->Parsed = false;
    EXPECT_EQ(script.stmt(1)->GetTextFromParseTree(), u"");
}

/// A statement whose rebuilt SQL is a given text.
class FixedTextStatement : public TCustomSqlStatement {
public:
    explicit FixedTextStatement(TDbVendor vendor) : TCustomSqlStatement(vendor) {}
    WideString Rebuilt;
    void BuildSql() override { SqlText = Rebuilt; }
};

TEST(StatementText, CheckAsTextAfterRebuild) {
    struct Case {
        const char* id;
        const char16_t* rebuilt;
        bool same;
        const char* message;
    };
    const Case cases[] = {
        {"same-ignoring-case-and-blanks", u"SELECT  a ,b\r\nFROM t", true, ""},
        {"comments-do-not-count", u"select /* c */ a, b from t -- d", true, ""},
        {"different-token", u"select a, c from t", false, "token: b at: 1,11\r\n not same as:c"},
        {"rebuilt-longer", u"select a, b from t where x = 1", false,
         "Original sql is at the end"},
        {"rebuilt-shorter", u"select a, b from", false, "Astext sql is at the end"},
        {"rebuilt-empty", u"", false, "source token in astext is less than 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TQuorinParser facade(DbVMssql);
        facade.SqlText.SetText(u"select a, b from t;");
        ASSERT_EQ(facade.SQLTextToTokenList(), 0);
        FixedTextStatement s(DbVMssql);
        TSourceTokenList* list = facade.GetSourceTokenList();
        for (int i = 0; i < list->Count(); ++i) s.AddTokenToList(list->GetItem(i));
        s.Parsed = true;
        s.Rebuilt = c.rebuilt;
        WideString message;
        EXPECT_EQ(s.CheckAsTextAfterRebuild(message), c.same);
        EXPECT_EQ(ToUtf8(message), c.message);
    }
    // Without a token there is nothing to compare with; an error statement always passes.
    FixedTextStatement empty(DbVMssql);
    WideString message;
    EXPECT_FALSE(empty.CheckAsTextAfterRebuild(message));
    EXPECT_EQ(ToUtf8(message).rfind("start token of sql statement not found:\r\n", 0), 0u);
    empty.SqlStatementType = sstErrorStmt;
    EXPECT_TRUE(empty.CheckAsTextAfterRebuild(message));
}

/// A SELECT parsed by the SQL Server grammar into its raw tree on a base statement (which binds
/// nothing), with the WHERE condition at hand.
struct ParsedSelect {
    TQuorinParser facade{DbVMssql};
    TCustomSqlStatement stmt{DbVMssql};
    TKxCustomExpression* where = nullptr;
    explicit ParsedSelect(const char16_t* sql) {
        facade.SqlText.SetText(sql);
        EXPECT_EQ(facade.SQLTextToTokenList(), 0);
        TSourceTokenList* list = facade.GetSourceTokenList();
        for (int i = 0; i < list->Count(); ++i) stmt.AddTokenToList(list->GetItem(i));
        EXPECT_EQ(stmt.Parse(), 0) << ToUtf8(stmt.GetErrorMessages());
        if (auto* select = dynamic_cast<TKx_SelectStmt*>(stmt.GetRoot()))
            where = select->WhereCondition;
    }
    TSourceToken* token(const char16_t* text) {
        TSourceTokenList* list = facade.GetSourceTokenList();
        for (int i = 0; i < list->Count(); ++i)
            if (list->GetItem(i)->AsText == text) return list->GetItem(i);
        return nullptr;
    }
};

TEST(RemoveVarInWhereClause, BlanksTheConditionsOfRemovedVariables) {
    {
        ParsedSelect q(u"select * from t where a = @v and b = 2");
        ASSERT_NE(q.where, nullptr);
        auto* andExpr = q.where;
        ASSERT_EQ(andExpr->ExprType, Expr_AND);
        q.token(u"@v")->TokenStatus = tsDeleted;
        q.stmt.SetWhereClause(q.where);
        q.stmt.ReBuildSql({});  // without the flag nothing changes
        EXPECT_EQ(q.token(u"@v")->TokenStatus, tsDeleted);
        q.stmt.ReBuildSql({rfClearRemovedVars});
        EXPECT_EQ(andExpr->lexpr->GetAsText(), u"  ");
        EXPECT_NE(andExpr->rexpr->GetAsText(), u"  ");
        EXPECT_EQ(q.token(u"@v")->TokenStatus, tsOriginal);
    }
    {
        // A condition without AND or OR is blanked as a whole.
        ParsedSelect q(u"select * from t where a = @v");
        ASSERT_NE(q.where, nullptr);
        q.token(u"@v")->TokenStatus = tsDeleted;
        q.stmt.SetWhereClause(q.where);
        q.stmt.ReBuildSql({rfClearRemovedVars});
        EXPECT_EQ(q.where->GetAsText(), u"  ");
        EXPECT_EQ(q.token(u"@v")->TokenStatus, tsOriginal);
    }
}

TEST(FldInExprVisitor, ColumnNamesAndColumnReports) {
    ParsedSelect q(u"select * from t where f(a) + t.b > 1");
    if (q.facade.GetGrammarParser() == nullptr) GTEST_SKIP() << "no SQL Server grammar";
    ASSERT_NE(q.where, nullptr);
    q.where->doParse(&q.stmt, elWhere, true, nullptr);
    // Names: the two columns, not the function.
    TWideStringList names;
    names.Add(u"left over");
    q.stmt.GetFieldsFromExpr(q.where, names);
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names[0], u"a");
    EXPECT_EQ(names[1], u"t.b");
    // Reports: each column token once, with its name node as the sender.
    std::vector<std::pair<TKxComponent*, TSourceToken*>> reported;
    q.stmt.SetOnFieldToken([&](TKxComponent* sender, TSourceToken* token, TCustomSqlStatement*) {
        reported.emplace_back(sender, token);
    });
    MarkFieldInExpr(q.where, &q.stmt);
    MarkFieldInExpr(q.where, &q.stmt);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].second, q.token(u"a"));
    // The column token of t.b (which part it is, is the name's own resolution).
    EXPECT_EQ(reported[1].second->DBObjType, ttObjField);
    EXPECT_GT(reported[1].second->PosInList, q.token(u"+")->PosInList);
    auto* sender = dynamic_cast<TKx_Attr*>(reported[1].first);
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(ToUtf8(sender->GetAsText()), "t.b");
    // The expression's own token lists.
    q.where->GetInvolvedDbObjects();
    EXPECT_EQ(q.where->getFieldTokens()->Count(), 2);
}

TEST(InspectDBObjVisitor, OneEntryPerObject) {
    SplitScript script(u"select Orders.x, o.y, f(z) from orders o, ORDERS");
    TCustomSqlStatement* s = script.stmt(0);
    // The names as the SELECT's binding classified them.
    s->InspectDBObject();
    std::vector<std::string> got;
    for (const auto& e : s->InspectedDBObjs)
        got.push_back(std::string(EnumName(e->ObjKind)) + " " + ToUtf8(e->ObjName) + " " +
                      std::to_string(e->ObjTokens->Count()));
    // The table in three spellings and its alias (twice) make one entry; entries by kind.
    const std::vector<std::string> expected = {"ttObjTable Orders 5", "ttObjField x 1",
                                               "ttObjField y 1", "ttObjField z 1",
                                               "ttObjFunction f 1"};
    EXPECT_EQ(got, expected);
    // A second run starts afresh.
    s->InspectDBObject();
    EXPECT_EQ(s->InspectedDBObjs.size(), expected.size());
}

}  // namespace

namespace {

// The links a parsed SELECT leaves between its name tokens.
TEST(StatementLinks, CommonTableExpressionsSubqueriesAndCandidateTables) {
    {
        // A name that equals a WITH entry (any letter case) is that entry, not a table.
        SplitScript script(u"WITH c AS (SELECT a FROM t) SELECT C.a FROM C");
        TSourceToken* declared = script.token(u"c");
        TSourceToken* qualifier = script.token(u"C", 0);
        TSourceToken* source = script.token(u"C", 1);
        EXPECT_EQ(qualifier->DBObjType, ttobjTableCTE);
        EXPECT_EQ(source->DBObjType, ttobjTableCTE);
        EXPECT_EQ(source->GetParentObjectToken(), declared);
        TSourceTokenList* tables = script.stmt(0)->getTableTokens();
        ASSERT_EQ(tables->Count(), 2);
        EXPECT_EQ(tables->GetItem(0), declared);
        EXPECT_EQ(tables->GetItem(1), script.token(u"t"));
    }
    {
        // A column of a derived table links through its select list to the inner table.
        SplitScript script(u"select s.a from (select a from t) s");
        TSourceToken* outer = script.token(u"a", 0);
        TSourceToken* inner = script.token(u"a", 1);
        TSourceToken* table = script.token(u"t");
        EXPECT_EQ(inner->GetParentObjectToken(), table);
        EXPECT_EQ(outer->GetParentObjectToken(), table);
        EXPECT_GE(table->GetRelatedTokens()->IndexOf(outer), 0);
    }
    {
        // Without metadata a column among two tables goes to the first candidate, not uniquely.
        SplitScript script(u"select a from t1, t2");
        TSourceToken* column = script.token(u"a");
        ASSERT_NE(column->RelatedTokensIfAny(), nullptr);
        EXPECT_EQ(column->RelatedTokensIfAny()->Count(), 2);
        EXPECT_EQ(column->GetParentObjectToken(), script.token(u"t1"));
        EXPECT_FALSE(column->UniqueLink);
    }
}

TEST(StatementLinks, EnclosedSelectKeepsNoEmptyLinesAfterIt) {
    SplitScript script(u"(select a from t)\r\n\r\nselect b from t");
    for (int i = 0; i < 2; ++i) {
        TCustomSqlStatement* s = script.stmt(i);
        s->p3_preprocess();
        ASSERT_NE(s->GetEndToken(), nullptr);
        EXPECT_EQ(s->GetEndToken()->pp_allowToKeepEmptyLines, i == 1) << i;
    }
}

}  // namespace
