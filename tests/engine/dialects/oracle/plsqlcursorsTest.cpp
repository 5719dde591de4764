// PL/SQL cursor statements, EXECUTE IMMEDIATE and the collection and record types bound, rebuilt
// and laid out by their own classes: rebuilt texts, binding of the INTO and RETURNING targets,
// string literals kept as written, clearing and a second parse, and the layouts under the
// options that change them. The golden layouts are run with the rest of data/golden/oracle/plsql.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "dialects/oracle/plsqlstatement.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;

// A named namespace: the folder's test files are compiled together in batches.
namespace plsqlcursors_test {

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
    bool bound() const { return statement != nullptr && !statement->isnotParsedOrParseError(); }
    TKxPlsql_Block* block() const {
        return statement != nullptr ? dynamic_cast<TKxPlsql_Block*>(statement->GetRoot()) : nullptr;
    }
    /// The first statement of the block's body.
    TCustomSqlStatement* firstStatement() const {
        return block() != nullptr ? block()->ProcSect->Stmts->First() : nullptr;
    }
    /// The first declaration of the block.
    TCustomSqlStatement* firstDeclaration() const {
        return block() != nullptr && block()->DeclSection != nullptr
                   ? block()->DeclSection->Stmts->First()
                   : nullptr;
    }
    /// The unit rebuilt from its tree, LF line ends.
    std::string rebuilt() const {
        statement->BuildSql();
        std::string text;
        for (char c : ToUtf8(statement->SqlText))
            if (c != '\r') text += c;
        return text;
    }
};

struct Output {
    std::string text;
    std::string errors;
};

Output format(const std::string& sql) {
    TQuorinParser p(DbVOracle);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    Output f;
    for (char c : ToUtf8(p.GetFormattedSqlText().Text()))
        if (c != '\r') f.text += c;
    f.errors = ToUtf8(p.GetErrorMessages());
    return f;
}

TEST(PlsqlCursors, RebuiltTexts) {
    struct Case {
        const char* id;
        const char* sql;
        const char* text;
    };
    const Case cases[] = {
        {"close", "begin close c; end;", "begin\n  close c;\nend;"},
        // The arguments hug the cursor name. Lists of expressions are rebuilt as one comma
        // expression, without blanks (the layout spaces them).
        {"open.arguments", "begin open c ( 1 , 'x' ); open d; end;",
         "begin\n  open c(1,'x');\n\n  open d;\nend;"},
        // The query starts on the next line, two more to the right.
        {"open-for.query", "begin open r for select a from t where b = 1; end;",
         "begin\n  open r for\n    Select a\n    From t\n    Where b = 1;\nend;"},
        {"open-for.string-in-out", "begin open r for v_sql using in out a, b; end;",
         "begin\n  open r for v_sql using in out a,b;\nend;"},
        {"open-for.string-out", "begin open r for 'select 1 from dual' using out a; end;",
         "begin\n  open r for 'select 1 from dual' using out a;\nend;"},
        {"fetch.bulk-limit", "begin fetch c bulk collect into v_ids , v_names limit 100; end;",
         "begin\n  fetch c bulk collect into v_ids,v_names limit 100;\nend;"},
        {"fetch.plain", "begin fetch c into r; end;", "begin\n  fetch c into r;\nend;"},
        // INTO follows the text; USING starts a line with one blank, its arguments joined by
        // their commas; RETURNING INTO starts a line of its own.
        {"execute.all-clauses",
         "begin execute immediate 'update t set a = :1 where b = :2 returning c into :3' "
         "using in x , in out y, out z returning into v_c; end;",
         "begin\n  execute immediate 'update t set a = :1 where b = :2 returning c into :3'\n"
         "   using in x,in out y,out z\n  returning into v_c;\nend;"},
        {"execute.bulk-into",
         "begin execute immediate v_sql bulk collect into v_a, v_b using 10; end;",
         "begin\n  execute immediate v_sql bulk collect into v_a,v_b\n   using 10;\nend;"},
        {"execute.return-into", "begin execute immediate v_sql return into a, b; end;",
         "begin\n  execute immediate v_sql\n  return into a,b;\nend;"},
        {"execute.blanks-around", "begin execute immediate    'drop table t'   ; end;",
         "begin\n  execute immediate 'drop table t';\nend;"},
        {"type.table-index-by",
         "declare type t_ids is table of number not null index by pls_integer; begin null; end;",
         "declare\n  type t_ids is table of number not null index by pls_integer;\nbegin\n  null;\n"
         "end;"},
        {"type.table-index-by-varchar2",
         "declare type t_map as table of date index by varchar2 ( 30 ); begin null; end;",
         "declare\n  type t_map as table of date index by varchar2(30);\nbegin\n  null;\nend;"},
        {"type.varray", "declare type t_a is varray ( 10 ) of number; begin null; end;",
         "declare\n  type t_a is varray(10) of number;\nbegin\n  null;\nend;"},
        {"type.varying-array",
         "declare type t_a is varying array ( 5 ) of varchar2(2) not null; begin null; end;",
         "declare\n  type t_a is varying array(5) of varchar2(2) not null;\nbegin\n  null;\nend;"},
        // Each further field starts one column right of the first field's column.
        {"type.record",
         "declare type r is record (id number not null := 0, name varchar2(30), "
         "hired date default sysdate); begin null; end;",
         "declare\n  type r is record(id number not null := 0,\n"
         "                    name varchar2(30),\n                    hired date default "
         "sysdate);\n"
         "begin\n  null;\nend;"},
        {"unit.create-table-type",
         "create or replace type t_nums oid '19A57209ECB73F91E03400400B40BBE3' as table of "
         "number;\n/\n",
         "create or replace type t_nums oid '19A57209ECB73F91E03400400B40BBE3' as table of "
         "number;"},
        {"unit.create-varray", "create type t_arr as varray(3) of date;\n/\n",
         "create type t_arr as varray(3) of date;"},
        {"unit.execute-immediate", "execute immediate 'truncate table t';\n",
         "execute immediate 'truncate table t';"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Unit u(c.sql);
        ASSERT_EQ(u.result, 0) << ToUtf8(u.statement->GetErrorMessages());
        EXPECT_TRUE(u.bound());
        EXPECT_EQ(u.rebuilt(), c.text);
    }
}

// A dynamic statement text written over several lines is a literal: neither the rebuilt text
// nor the layout moves its later lines (the literal holds the line breaks as the script's lines
// are split, whatever their line ends).
TEST(PlsqlCursors, DynamicTextKeepsItsLiteral) {
    const std::string sql =
        "begin\r\n  execute immediate 'select id\r\n   from emp\r\n  where d = :1' into v "
        "using 10;\r\n  open r for 'select id\r\n   from emp\r\n  where d = :1' using 20;\r\n"
        "end;\r\n/\r\n";
    const std::string literal = "'select id\n   from emp\n  where d = :1'";
    Unit u(sql);
    ASSERT_EQ(u.result, 0) << ToUtf8(u.statement->GetErrorMessages());
    ASSERT_TRUE(u.bound());
    u.statement->BuildSql();
    const std::string raw = ToUtf8(u.statement->SqlText);
    std::size_t first = raw.find(literal);
    ASSERT_NE(first, std::string::npos) << ::testing::PrintToString(raw);
    EXPECT_NE(raw.find(literal, first + 1), std::string::npos) << raw;

    const Output f = format(sql);
    EXPECT_EQ(f.errors, "");
    first = f.text.find(literal);
    ASSERT_NE(first, std::string::npos) << f.text;
    EXPECT_NE(f.text.find(literal, first + 1), std::string::npos) << f.text;
}

// The INTO targets and returned names bind for the statement holding FETCH or EXECUTE
// IMMEDIATE; the lists the layout uses are made by binding and stay after clearing.
TEST(PlsqlCursors, TargetsBindForTheEnclosingStatement) {
    Unit u(
        "begin fetch c into a, b; execute immediate s into x, y using z returning into r1, r2; "
        "end;");
    ASSERT_EQ(u.result, 0);
    auto* fetch = dynamic_cast<TKxPlsql_FetchStmt*>(u.block()->ProcSect->Stmts->GetStatement(0));
    auto* exec = dynamic_cast<TKxPlsql_ExecImmeStmt*>(u.block()->ProcSect->Stmts->GetStatement(1));
    ASSERT_NE(fetch, nullptr);
    ASSERT_NE(exec, nullptr);
    ASSERT_NE(fetch->IntoExpr, nullptr);
    EXPECT_EQ(fetch->IntoExpr->OwnerStmt, u.block());
    ASSERT_NE(exec->IntoExpr, nullptr);
    EXPECT_EQ(exec->IntoExpr->OwnerStmt, u.block());
    ASSERT_NE(exec->ReturningExpr, nullptr);
    ASSERT_TRUE(exec->IntoList);
    EXPECT_EQ(exec->IntoList->Count(), 2);
    ASSERT_TRUE(exec->ReturningNames);
    EXPECT_EQ(exec->ReturningNames->Count(), 2);

    exec->DoClear();
    EXPECT_EQ(exec->DynamicString, nullptr);
    EXPECT_EQ(exec->IntoExpr, nullptr);
    EXPECT_EQ(exec->ReturningClause, nullptr);
    EXPECT_TRUE(exec->IntoList);
    EXPECT_TRUE(exec->ReturningNames);
}

// A schema-level TABLE or VARRAY type is a PL/SQL unit of the type of its definition; an
// object type keeps the type of CREATE TYPE.
TEST(PlsqlCursors, SchemaLevelTypes) {
    struct Case {
        const char* sql;
        TSqlStatementType type;
        bool bound;
    };
    const Case cases[] = {
        {"create or replace type t as table of number;\n/\n", sstPlsql_TableTypeDef, true},
        {"create type t as varray(2) of date;\n/\n", sstPlsql_VarrayTypeDef, true},
        {"create type t as object (a number);\n/\n", sstplsql_createtype, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Unit u(c.sql);
        EXPECT_STREQ(u.statement->ClassName(), "TPlsqlStatement");
        EXPECT_EQ(u.bound(), c.bound);
        EXPECT_EQ(u.statement->SqlStatementType, c.type);
        EXPECT_EQ(u.statement->GetErrorCount(), 0);
    }
}

// A second parse clears the first tree (the query of OPEN … FOR with it) and builds the same.
TEST(PlsqlCursors, SecondParseRebuildsTheSameTree) {
    Unit u(
        "declare type r is record (a number := 1, b date); type t is table of r; "
        "begin open c for select a from t; fetch c bulk collect into v limit 10; close c; "
        "execute immediate 'x' using in out v; end;");
    ASSERT_EQ(u.result, 0);
    const std::string first = u.rebuilt();
    EXPECT_EQ(u.statement->ParseStatement(nullptr, false), 0);
    EXPECT_TRUE(u.bound());
    EXPECT_EQ(u.rebuilt(), first);
}

// A query of OPEN … FOR that the SQL grammar refuses fails the unit with the query's error;
// the unit goes to the fallback formatter with every token.
TEST(PlsqlCursors, BrokenQueryOfOpenFor) {
    const std::string sql = "begin\n  open c for select a, from t;\nend;\n/\n";
    Unit u(sql);
    EXPECT_FALSE(u.bound());
    ASSERT_GE(u.statement->GetErrorCount(), 1);
    EXPECT_EQ(u.statement->SyntaxErrors[0].errorxpos, 2);
}

// Layouts under the options that change them; each expected layout gives itself again.
TEST(PlsqlCursors, Layouts) {
    struct Case {
        const char* id;
        std::function<void()> options;
        const char* sql;
        const char* expected;
    };
    const Case cases[] = {
        {"cursor-statements", [] {},
         "begin open c(1,2); fetch c bulk collect into a,b limit 10; close c; end;",
         "BEGIN\n    OPEN c(1, 2);\n\n    FETCH c BULK COLLECT INTO a, b LIMIT 10;\n\n"
         "    CLOSE c;\nEND;"},
        {"open-for.query-indent", [] { gFmtOpt->IdentLen = 4; },
         "begin open c for select a from t; end;",
         "BEGIN\n    OPEN c FOR\n        SELECT a\n        FROM   t;\nEND;"},
        {"execute.clauses", [] {},
         "begin execute immediate 'x' into a using b, out c returning into d; end;",
         "BEGIN\n    EXECUTE IMMEDIATE 'x' INTO a\n    USING b, OUT c\n    RETURNING INTO "
         "d;\nEND;"},
        {"table-type.is-line", [] { gFmtOpt->IdentLen = 4; },
         "declare type t is table of number index by pls_integer; begin null; end;",
         "DECLARE\n    TYPE t\n        IS TABLE OF NUMBER INDEX BY PLS_INTEGER;\nBEGIN\n"
         "    NULL;\nEND;"},
        {"record.comma-after", [] {},
         "declare type r is record (a number := 1, b date); begin null; end;",
         "DECLARE\n    TYPE r IS RECORD (\n      a NUMBER := 1,\n      b DATE);\nBEGIN\n"
         "    NULL;\nEND;"},
        {"record.comma-before", [] { gFmtOpt->Createtable_Fieldlist_Comma_option = lfBeforeComma; },
         "declare type r is record (a number := 1, b date); begin null; end;",
         "DECLARE\n    TYPE r IS RECORD (\n      a NUMBER := 1\n      ,b DATE);\nBEGIN\n"
         "    NULL;\nEND;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        zant::testing::FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        c.options();
        const Output f = format(c.sql);
        EXPECT_EQ(f.text, std::string(c.expected) + "\n") << f.errors;
        EXPECT_EQ(format(c.expected).text, std::string(c.expected) + "\n");
    }
}

}  // namespace plsqlcursors_test
