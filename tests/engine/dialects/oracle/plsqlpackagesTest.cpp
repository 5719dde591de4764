// PL/SQL packages bound, rebuilt and laid out by their own class: headings with their items,
// bodies with subprograms, an initialisation section and handlers, and the bodies that keep
// the fallback formatter because an item has no class yet.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/sourcetoken.h"
#include "dialects/oracle/plsqlunits.h"
#include "facade/quorinparser.h"
#include "nodes/u_nodes_attr.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "engine/dialects/oracle/plsqlunitfixture.h"

using namespace zant;

// A named namespace: the folder's test files are compiled together in batches.
namespace plsqlpackages_test {

struct Unit : plsqltest::PlsqlUnit {
    using PlsqlUnit::PlsqlUnit;
    TKxPlsql_Package* package() const { return rootAs<TKxPlsql_Package>(); }
};

using plsqltest::format;

using plsqltest::squeezed;

TEST(PlsqlPackages, RebuiltTexts) {
    struct Case {
        const char* id;
        const char* sql;
        const char* text;
    };
    const Case cases[] = {
        // Without CREATE the text begins with a blank; without a name END stands alone.
        {"heading.no-create", "package p as x number; end;", " package p\nas\n  x  number;\nend;"},
        // AUTHID and IS on lines of their own, the items one empty line apart.
        {"heading.authid",
         "create or replace package p authid current_user is c constant number := 1; "
         "procedure run(a number); function f return date; end p;",
         "create or replace package p\nauthid current_user\nis\n  c  constant number := 1;\n\n"
         "  procedure run(a number);\n\n  function f return date;\nend p;"},
        // Only an initialisation section: no item block between AS and BEGIN.
        {"body.init-only", "create package body p as begin null; end p;",
         "create package body p\nas\nbegin\n  null;\nend p;"},
        {"body.empty", "create package body p as end;", "create package body p\nas\nend;"},
        {"body.items-init-handlers",
         "create package body p as g number := 0; procedure run is begin g := 1; end run; "
         "begin run; exception when others then null; end p;",
         "create package body p\nas\n  g  number := 0;\n\n  procedure run is\n  begin\n"
         "    g := 1;\n  end run;\nbegin\n  run;\nexception\n  when others then\n    null;\n"
         "end p;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Unit u(c.sql);
        ASSERT_EQ(u.result, 0) << ToUtf8(u.statement->GetErrorMessages());
        EXPECT_TRUE(u.bound());
        ASSERT_NE(u.package(), nullptr);
        EXPECT_EQ(u.rebuilt(), c.text);
    }
}

// The name is marked as a package's and is reported neither as a table nor as a column; a body
// knows itself; a second parse builds the same text.
TEST(PlsqlPackages, BindingAndReparse) {
    const char* sql = "create package body billing.api as procedure p is v number; begin "
                      "select rate into v from t_rates; end; end api;";
    Unit u(sql);
    ASSERT_NE(u.package(), nullptr);
    TKxPlsql_Package* p = u.package();
    EXPECT_TRUE(p->IsBody);
    ASSERT_NE(p->PackageName, nullptr);
    EXPECT_EQ(p->PackageName->getlasttoken()->DBObjType, ttobjPackage);
    EXPECT_EQ(p->ItemStmts->Count(), 1);
    EXPECT_EQ(u.statement->GetErrorCount(), 0);
    const std::string first = u.rebuilt();
    ASSERT_EQ(u.statement->ParseStatement(nullptr, false), 0);
    EXPECT_TRUE(u.bound());
    EXPECT_EQ(u.rebuilt(), first);

    TQuorinParser parser(DbVOracle);
    std::string reported;
    auto record = [&](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
        reported += ToUtf8(t->AsText) + " ";
    };
    parser.SetOnTableToken(record);
    parser.SetOnFieldToken(record);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    parser.SetSqlText(lines);
    parser.Parse();
    EXPECT_NE(reported.find("t_rates "), std::string::npos) << reported;
    EXPECT_EQ(reported.find("api "), std::string::npos) << reported;
    EXPECT_EQ(reported.find("billing "), std::string::npos) << reported;
}

TEST(PlsqlPackages, Layouts) {
    struct Case {
        const char* id;
        const char* sql;
        const char* layout;
    };
    const Case cases[] = {
        {"heading",
         "create or replace package billing authid definer as "
         "type id_tab is table of number index by pls_integer; "
         "e_limit exception; pragma exception_init(e_limit, -20010); "
         "cursor c_open return invoices%rowtype; "
         "procedure close_month(p_month in date, p_rows out number); "
         "function balance(p_id number) return number; end billing;\n/\n",
         "CREATE OR REPLACE PACKAGE billing\nAUTHID DEFINER\nAS\n"
         "  TYPE id_tab\n    IS TABLE OF NUMBER INDEX BY PLS_INTEGER;\n\n"
         "  e_limit EXCEPTION;\n\n  PRAGMA EXCEPTION_INIT(e_limit, -20010);\n\n"
         "  CURSOR c_open\n  RETURN invoices%ROWTYPE;\n\n"
         "  PROCEDURE close_month(p_month IN DATE,\n                        p_rows  OUT NUMBER);\n\n"
         "  FUNCTION balance(p_id NUMBER)\n  RETURN NUMBER;\nEND billing;\n/\n"},
        // Subprogram bodies indent their parts as in a declaration part; the initialisation
        // section and the handlers stand under BEGIN and EXCEPTION.
        {"body",
         "create or replace package body billing as g_rows number := 0; "
         "procedure reset is begin g_rows := 0; end reset; "
         "begin reset; exception when others then null; end billing;\n/\n",
         "CREATE OR REPLACE PACKAGE BODY billing\nAS\n  g_rows NUMBER := 0;\n\n"
         "  PROCEDURE reset\n  IS\n  BEGIN\n      g_rows := 0;\n  END reset;\nBEGIN\n  reset;\n"
         "EXCEPTION\n  WHEN OTHERS THEN\n    NULL;\nEND billing;\n/\n"},
        // A cursor over a query ends with the query's ";", the empty line after it.
        {"body.cursor-query",
         "create package body p as cursor c return t%rowtype is select * from t order by a; "
         "g number; end;\n/\n",
         "CREATE PACKAGE BODY p\nAS\n  CURSOR c\n  RETURN t%ROWTYPE IS\n    SELECT *\n"
         "    FROM   t\n    ORDER  BY a;\n\n  g NUMBER;\nEND;\n/\n"},
        {"body.without-create", "package body p is begin null; end;\n/\n",
         "PACKAGE BODY p\nIS\nBEGIN\n  NULL;\nEND;\n/\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(format(c.sql), c.layout);
    }
}

// A body holding an INSERT with LOG ERRORS (read into no tree, its words kept by the INSERT) is
// bound, every token kept and the clause written as it stands; the unit after it is laid out by
// its class.
TEST(PlsqlPackages, BodyWithLogErrorsIsBound) {
    const std::string body =
        "create or replace package body audit_api as\n"
        "  procedure log_it(p_text varchar2) is\n  begin\n"
        "    insert into audit_log (text) values (p_text) log errors;\n  end log_it;\n"
        "end audit_api;\n/\n";
    Unit u(body);
    EXPECT_TRUE(u.bound());
    const std::string heading = "create package audit_api as procedure log_it(p_text varchar2); "
                                "end audit_api;\n/\n";
    const std::string out = format(body + heading);
    EXPECT_EQ(squeezed(out), squeezed(body + heading));
    EXPECT_NE(out.find("(p_text) LOG ERRORS;"), std::string::npos) << out;
    EXPECT_NE(out.find("CREATE PACKAGE audit_api\nAS\n  PROCEDURE log_it"), std::string::npos)
        << out;
}

// An install-sized body of 2,400 lines is bound, keeps every token, and its layout is stable.
TEST(PlsqlPackages, LargeBodyIsBoundAndStable) {
    std::string sql = "create or replace package body big_api as\n";
    for (int i = 0; i < 300; ++i) {
        const std::string n = std::to_string(i);
        sql += "  function f" + n + "(p_a in number, p_b in number default " + n +
               ") return number is\n    v number := 0;\n  begin\n    v := p_a + p_b;\n"
               "    return v;\n  end f" + n + ";\n\n";
    }
    sql += "end big_api;\n/\n";
    Unit u(sql);
    EXPECT_TRUE(u.bound());
    const std::string out = format(sql);
    EXPECT_EQ(squeezed(out), squeezed(sql));
    EXPECT_EQ(format(out), out);
}

// Every package and type of the install script of the corpus is bound by its class.
TEST(PlsqlPackages, CorpusUnitsAreBound) {
    const std::filesystem::path path = std::filesystem::path(ZANT_TEST_DATA) / "corpus" /
                                       "oracle" / "08_util_packages_types.sql";
    std::ifstream in(path, std::ios::binary);
    const std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TQuorinParser p(DbVOracle);
    p.SqlText.SetText(FromUtf8(sql));
    ASSERT_EQ(p.GetRawSqlStatements(), 0);
    TKxStatementList& statements = p.GetSqlStatements();
    int units = 0;
    for (int i = 0; i < statements.Count(); ++i) {
        TCustomSqlStatement* s = statements.GetStatement(i);
        if (s->SqlStatementType != sstplsql_createpackage &&
            s->SqlStatementType != sstplsql_createtype)
            continue;
        ++units;
        SCOPED_TRACE(units);
        s->ParseStatement(nullptr, false);
        EXPECT_FALSE(s->isnotParsedOrParseError()) << ToUtf8(s->GetErrorMessages());
    }
    EXPECT_EQ(units, 6);
}

}  // namespace plsqlpackages_test
