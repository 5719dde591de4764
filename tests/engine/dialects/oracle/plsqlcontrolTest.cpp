// PL/SQL control flow bound, rebuilt, walked and laid out by its own classes: IF with ELSIF and
// ELSE, the CASE statement and expression, the loop forms, FORALL with its bounds, and the golden
// layouts of data/golden/oracle/plsql/plsql_control*.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/plsqlstatement.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

/// A script split by an Oracle facade, its first statement parsed and bound.
struct Unit {
    std::unique_ptr<TQuorinParser> facade = std::make_unique<TQuorinParser>(DbVOracle);
    TCustomSqlStatement* statement = nullptr;
    int result = -1;

    explicit Unit(const std::string& sql) {
        facade->SqlText.SetText(FromUtf8(sql));
        EXPECT_EQ(facade->GetRawSqlStatements(), 0);
        statement = facade->GetSqlStatements().GetStatement(0);
        if (statement != nullptr) result = statement->ParseStatement(nullptr, false);
    }
    TKxPlsql_Block* block() const {
        return statement != nullptr ? dynamic_cast<TKxPlsql_Block*>(statement->GetRoot()) : nullptr;
    }
    /// The first statement of the block's body.
    TCustomSqlStatement* first() const {
        TKxPlsql_Block* b = block();
        return b != nullptr && b->ProcSect->Stmts->Count() > 0 ? b->ProcSect->Stmts->First()
                                                               : nullptr;
    }
    std::string rebuilt() const {
        statement->BuildSql();
        std::string text;
        for (char c : ToUtf8(statement->SqlText))
            if (c != '\r') text += c;
        return text;
    }
};

std::string formatted(const std::string& sql) {
    TQuorinParser p(DbVOracle);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    std::string text;
    for (char c : ToUtf8(p.GetFormattedSqlText().Text()))
        if (c != '\r') text += c;
    return text;
}

/// The token texts a walk offers, in order.
class TokenTexts : public TKxVisitorAbs {
public:
    std::vector<std::string> seen;
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        if (TSourceToken* t = obj->AsSourceToken()) seen.push_back(ToUtf8(t->AsText));
    }
};

/// The tokens a walk offers with the terminators of the statements it enters, as the unit's
/// check of its tree counts them.
class CoveredTokens : public TKxVisitorAbs {
public:
    std::set<const TSourceToken*> seen;
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        if (TSourceToken* t = obj->AsSourceToken()) seen.insert(t);
    }
    void PreExecute(TKxVisitedAbs* obj) override {
        if (auto* s = dynamic_cast<TCustomSqlStatement*>(obj); s != nullptr && s->TerminatorToken)
            seen.insert(s->TerminatorToken);
    }
};

/// The solid token texts of the unit through the block's ";".
std::vector<std::string> solidTokens(const Unit& u) {
    std::vector<std::string> out;
    const TSourceToken* end = u.block()->SemicolonToken;
    for (int i = 0; i < u.statement->SourceTokenList->Count(); ++i) {
        TSourceToken* t = u.statement->SourceTokenList->GetItem(i);
        if (t->IsSolidToken()) out.push_back(ToUtf8(t->AsText));
        if (t == end) break;
    }
    return out;
}

TEST(PlsqlControl, RebuiltTexts) {
    struct Case {
        const char* id;
        const char* sql;
        const char* text;
    };
    const Case cases[] = {
        {"if-1.then-only", "begin IF a > 1 Then x := 1; End If; end;",
         "begin\n  IF a > 1 Then\n    x := 1;\n  End If;\nend;"},
        {"if-1.elsif-else",
         "begin if a then x := 1; elsif b then x := 2; y := 3; elsif c then null; else x := 3; "
         "end if; end;",
         "begin\n  if a then\n    x := 1;\n  elsif b then\n    x := 2;\n\n    y := 3;\n"
         "  elsif c then\n    null;\n  else\n    x := 3;\n  end if;\nend;"},
        {"if-1.label", "begin <<chk>> if a then null; end if; end;",
         "begin\n  <<chk>>\n  if a then\n    null;\n  end if;\nend;"},
        // The condition's later lines move right by the width of "if ".
        {"if-1.condition-lines",
         "begin if x = case when a then 1 else 2 end then null; end if; end;",
         "begin\n  if x = case\n       when a then  1\n       else 2\n     end then\n"
         "    null;\n  end if;\nend;"},
        {"if-1.nested", "begin if a then if b then null; end if; end if; end;",
         "begin\n  if a then\n    if b then\n      null;\n    end if;\n  end if;\nend;"},
        {"case-1.simple", "begin case g when 1 then x := 1; y := 2; else null; end case lbl; end;",
         "begin\n  case g\n    when 1 then  x := 1;\n\n                 y := 2;\n    else null;\n"
         "  end case lbl;\nend;"},
        {"case-1.searched", "begin case when a > 1 then null; when b then raise; end case; end;",
         "begin\n  case\n    when a > 1 then  null;\n    when b then  raise;\n  end case;\nend;"},
        {"case-1.expression", "begin x := case when a then 1 else 2 end; end;",
         "begin\n  x := case\n         when a then  1\n         else 2\n       end;\nend;"},
        {"loop-1.basic", "begin LOOP null; END LOOP; end;",
         "begin\n  LOOP\n    null;\n  END LOOP;\nend;"},
        {"loop-1.labels", "begin <<l>> loop exit l; end loop l; end;",
         "begin\n  <<l>>\n  loop\n    exit l;\n  end loop l;\nend;"},
        {"loop-1.while", "begin while a < 1 loop a := a + 1; end loop; end;",
         "begin\n  while a < 1 loop\n    a := a + 1;\n  end loop;\nend;"},
        // One blank after the range token and none before it; none around it with REVERSE.
        {"loop-1.range", "begin for i in 1 .. 10 loop null; end loop; end;",
         "begin\n  for i in 1.. 10 loop\n    null;\n  end loop;\nend;"},
        {"loop-1.reverse", "begin for i in reverse 1 .. n loop null; end loop; end;",
         "begin\n  for i in reverse 1..n loop\n    null;\n  end loop;\nend;"},
        // The query's later lines move right by the column after IN and a blank.
        {"loop-1.query", "begin for r in (select a, b from t) loop null; end loop; end;",
         "begin\n  for r in (Select a,\n           b\n           From t)\n  loop\n"
         "    null;\n  end loop;\nend;"},
        {"loop-1.cursor-args", "begin for r in c ( 1 , x ) loop null; end loop; end;",
         "begin\n  for r in c(1,x) loop\n    null;\n  end loop;\nend;"},
        {"loop-1.cursor-empty-args", "begin for r in c ( ) loop null; end loop; end;",
         "begin\n  for r in c() loop\n    null;\n  end loop;\nend;"},
        {"loop-1.cursor", "begin for r in pkg.c loop null; end loop; end;",
         "begin\n  for r in pkg.c loop\n    null;\n  end loop;\nend;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Unit u(c.sql);
        ASSERT_EQ(u.result, 0) << ToUtf8(u.statement->GetErrorMessages());
        EXPECT_FALSE(u.statement->isnotParsedOrParseError());
        EXPECT_EQ(u.rebuilt(), c.text);
        // The walk offers every token of the unit once, in source order.
        TokenTexts walk;
        u.statement->Iterate(&walk);
        EXPECT_EQ(walk.seen, solidTokens(u));
    }
}

// The branches and bodies of the rebuilt text follow the indent length; the CASE arms keep their
// two blanks.
TEST(PlsqlControl, RebuiltTextsFollowTheIndentLength) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    gFmtOpt->IdentLen = 0;
    Unit u(
        "begin if a then case when b then null; end case; else loop null; end loop; end if; "
        "end;");
    ASSERT_EQ(u.result, 0);
    EXPECT_EQ(u.rebuilt(),
              "begin\nif a then\ncase\n  when b then  null;\nend case;\nelse\nloop\nnull;\n"
              "end loop;\nend if;\nend;");
}

// FORALL takes a DML statement or EXECUTE IMMEDIATE: the FORALL's tree is built, the statement
// bound by its class and rebuilt by it, and the walk offers every token.
TEST(PlsqlControl, ForallTexts) {
    struct Case {
        const char* id;
        const char* sql;
        const char* text;
    };
    const Case cases[] = {
        {"forall-1.range-save",
         "begin forall i in 1 .. n save exceptions insert into t values (a(i)); end;",
         "begin\n  forall i in 1..n save exceptions\n    insert into t values (a(i));\nend;"},
        {"forall-1.indices-between",
         "begin forall i in indices of a between 1 and 10 delete from t where id = a(i); end;",
         "begin\n  forall i in indices of a between 1 and 10\n"
         "    Delete from t\n    Where id = a(i);\nend;"},
        {"forall-1.values", "begin forall i in values of a delete from t; end;",
         "begin\n  forall i in values of a\n    Delete from t;\nend;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Unit u(c.sql);
        auto* forall = dynamic_cast<TKxPlsql_ForallStmt*>(u.first());
        ASSERT_NE(forall, nullptr);
        EXPECT_EQ(u.rebuilt(), c.text);
        CoveredTokens walk;
        u.statement->Iterate(&walk);
        const TSourceTokenList& list = *u.statement->SourceTokenList;
        for (int i = 0; i < list.Count() && list.GetItem(i) != u.block()->SemicolonToken; ++i)
            if (list.GetItem(i)->IsSolidToken()) {
                EXPECT_EQ(walk.seen.count(list.GetItem(i)), 1u) << ToUtf8(list.GetItem(i)->AsText);
            }
    }
}

// The pieces binding sets up: sections filled from the raw lists, the cursor arguments joined
// into one expression, the query parsed by the SQL grammar.
TEST(PlsqlControl, Binding) {
    {
        Unit u("begin if a then x := 1; elsif b then null; else y := 1; z := 2; end if; end;");
        auto* s = dynamic_cast<TKxPlsql_IfStmt*>(u.first());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->ThenSect->Stmts->Count(), 1);
        EXPECT_EQ(s->ElseSect->Stmts->Count(), 2);
        auto* arm = dynamic_cast<TKxPlsql_ElsifStmt*>(s->ElsifStatements->GetItems(0));
        ASSERT_NE(arm, nullptr);
        EXPECT_EQ(arm->ThenSect->Stmts->Count(), 1);
    }
    {
        Unit u("begin for r in c(1, 2, 3) loop null; end loop; end;");
        auto* l = dynamic_cast<TKxPlsql_LoopStmt*>(u.first());
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->LoopKind, 7);
        ASSERT_NE(l->CursorArgsExpr, nullptr);
        EXPECT_EQ(l->CursorArgsExpr->ExprType, Expr_Comma);
    }
    {
        Unit u("begin for r in (select a from t) loop null; end loop; end;");
        auto* l = dynamic_cast<TKxPlsql_LoopStmt*>(u.first());
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(l->Query);
        EXPECT_TRUE(l->Query->Parsed);
    }
}

// A refused query of a FOR loop fails the unit and is reported; the body was bound all the same.
TEST(PlsqlControl, RefusedLoopQuery) {
    Unit u("begin\n  for r in (select a, from t) loop\n    x := 1;\n  end loop;\nend;\n/\n");
    EXPECT_NE(u.result, 0);
    EXPECT_TRUE(u.statement->isnotParsedOrParseError());
    ASSERT_GE(u.statement->GetErrorCount(), 1);
    EXPECT_EQ(u.statement->SyntaxErrors[0].errorxpos, 2);
    auto* l = dynamic_cast<TKxPlsql_LoopStmt*>(u.first());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->BodySect->Stmts->Count(), 1);
}

// A refused query in any branch fails the unit and is reported at its line, so the unit goes to
// the fallback formatter rather than losing the query's tokens.
TEST(PlsqlControl, RefusedQueryInABranch) {
    const char* const scripts[] = {
        "begin\n  if a then null;\n  else select a, from t;\n  end if;\nend;\n/\n",
        "begin\n  if a then null;\n  elsif b then select a, from t;\n  end if;\nend;\n/\n",
        "begin\n  case x when 1 then null;\n  when 2 then select a, from t;\n  end "
        "case;\nend;\n/\n",
        "begin\n  case when a then null;\n  else select a, from t;\n  end case;\nend;\n/\n",
        "begin\n  while a loop null;\n  select a, from t;\n  end loop;\nend;\n/\n",
    };
    for (const char* sql : scripts) {
        SCOPED_TRACE(sql);
        Unit u(sql);
        EXPECT_NE(u.result, 0);
        EXPECT_TRUE(u.statement->isnotParsedOrParseError());
        ASSERT_GE(u.statement->GetErrorCount(), 1);
        EXPECT_EQ(u.statement->SyntaxErrors[0].errorxpos, 3);
    }
}

// A second parse of the same statement clears the first tree and builds the same one.
TEST(PlsqlControl, SecondParseRebuildsTheSameTree) {
    Unit u(
        "begin if a then for i in 1 .. 2 loop null; end loop; else case x when 1 then null; "
        "end case; end if; end;");
    ASSERT_EQ(u.result, 0);
    const std::string first = u.rebuilt();
    EXPECT_EQ(u.statement->ParseStatement(nullptr, false), 0);
    EXPECT_EQ(u.rebuilt(), first);
}

// Layouts of single features under the options that change them; each expected layout gives
// itself again.
TEST(PlsqlControl, Layouts) {
    struct Case {
        const char* id;
        std::function<void()> options;
        const char* sql;
        const char* expected;
    };
    const Case cases[] = {
        {"layout-1.if", [] {}, "begin if a then b; elsif c then d; e; else f; end if; end;",
         "BEGIN\n    IF a THEN\n      b;\n    ELSIF c THEN\n      d;\n\n      e;\n    ELSE\n"
         "      f;\n    END IF;\nEND;"},
        {"layout-1.if-branch-indent", [] { gFmtOpt->BEStyle_IfElseSingleStmtIndentSize = 5; },
         "begin if a then b; else c; end if; end;",
         "BEGIN\n    IF a THEN\n         b;\n    ELSE\n         c;\n    END IF;\nEND;"},
        {"layout-1.if-block-branch", [] {}, "begin if a then begin b; end; end if; end;",
         "BEGIN\n    IF a THEN\n      BEGIN\n          b;\n      END;\n    END IF;\nEND;"},
        {"layout-1.case-statement", [] {},
         "begin case x when 1 then a; when 2 then b; c; else d; end case; end;",
         "BEGIN\n    CASE x\n      WHEN 1 THEN\n        a;\n      WHEN 2 THEN\n        b;\n\n"
         "        c;\n      ELSE\n        d;\n    END CASE;\nEND;"},
        {"layout-1.case-indent", [] { gFmtOpt->Indent_CaseFromSwitch = 4; },
         "begin case when a then b; else c; end case; end;",
         "BEGIN\n    CASE\n        WHEN a THEN\n          b;\n        ELSE\n          c;\n"
         "    END CASE;\nEND;"},
        {"layout-1.case-then-own-line", [] { gFmtOpt->CaseWhenThenInSameLine = false; },
         "begin x := case when a then 1 else 2 end; end;",
         "BEGIN\n    x := CASE\n           WHEN a\n           THEN 1\n           ELSE 2\n"
         "         END;\nEND;"},
        {"layout-1.loops", [] {},
         "begin <<o>> for i in 1 .. n loop while a loop loop exit o; end loop; end loop; "
         "end loop o; end;",
         "BEGIN\n    <<o>>\n    FOR i IN 1 .. n LOOP\n        WHILE a LOOP\n            LOOP\n"
         "                EXIT o;\n            END LOOP;\n        END LOOP;\n    END LOOP "
         "o;\nEND;"},
        {"layout-1.loop-indent", [] { gFmtOpt->BEStyle_BlockIndentSize = 2; },
         "begin for r in c(1) loop null; end loop; end;",
         "BEGIN\n  FOR r IN c(1) LOOP\n    NULL;\n  END LOOP;\nEND;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        zant::testing::FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        c.options();
        EXPECT_EQ(formatted(c.sql), std::string(c.expected) + "\n");
        EXPECT_EQ(formatted(c.expected), std::string(c.expected) + "\n");
    }
}

}  // namespace
