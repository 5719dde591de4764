// PL/SQL CREATE TRIGGER bound, rebuilt and laid out by its own classes: the fire mode and the
// triggered table taken at binding, the clause and event texts, the CALL body, the layouts of
// the heading's lines, and the compound trigger left to the fallback formatter with its tokens.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "core/sourcetoken.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlunits.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"
#include "engine/dialects/oracle/plsqlunitfixture.h"

using namespace zant;

// A named namespace: the folder's test files are compiled together in batches.
namespace plsqltriggers_test {

struct Unit : plsqltest::PlsqlUnit {
    using PlsqlUnit::PlsqlUnit;
    TKxPlsql_Trigger* trigger() const { return rootAs<TKxPlsql_Trigger>(); }
};

struct Formatted {
    std::string text;
    std::string errors;
};

Formatted format(const std::string& sql) {
    TQuorinParser p(DbVOracle);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    Formatted f;
    for (char c : ToUtf8(p.GetFormattedSqlText().Text()))
        if (c != '\r') f.text += c;
    f.errors = ToUtf8(p.GetErrorMessages());
    return f;
}

using plsqltest::squeezed;

// What binding takes from the clause: the fire mode, and for a simple DML clause the triggered
// table, reported as a table and added to the trigger's tables.
TEST(PlsqlTriggers, BindingTakesFireModeAndTable) {
    struct Case {
        const char* id;
        const char* sql;
        uint8_t fireMode;
        const char* table;  ///< the triggered table's last token; nullptr when none is taken
    };
    const Case cases[] = {
        {"dml.before-row",
         "create or replace trigger t before insert or update of a, b on app.emp for each row "
         "begin null; end;",
         fmBefore, "emp"},
        {"dml.instead-of", "create trigger t instead of delete on v begin null; end;", fmInsteadOf,
         "v"},
        {"dml.nested-table",
         "create trigger t instead of insert on nested table items of order_v begin null; end;",
         fmInsteadOf, "items"},
        {"dml.after-call", "create trigger t after update on emp call audit_it(1)", fmAfter, "emp"},
        {"database.logon", "create trigger t after LogOn on database begin null; end;", fmAfter,
         nullptr},
        {"ddl.schema", "create trigger t before create or drop on app.schema begin null; end;",
         fmBefore, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Unit u(c.sql);
        ASSERT_EQ(u.result, 0) << ToUtf8(u.statement->GetErrorMessages());
        EXPECT_FALSE(u.statement->isnotParsedOrParseError());
        TKxPlsql_Trigger* t = u.trigger();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->FireMode, c.fireMode);
        if (c.table == nullptr) {
            EXPECT_EQ(t->TableToken, nullptr);
            EXPECT_EQ(t->getTables()->Count(), 0);
            continue;
        }
        ASSERT_NE(t->TableToken, nullptr);
        EXPECT_EQ(ToUtf8(t->TableToken->AsText), c.table);
        EXPECT_EQ(t->TableToken->DBObjType, ttObjTable);
        ASSERT_EQ(t->getTables()->Count(), 1);
        EXPECT_EQ(t->getTables()->GetTable(0)->effectType, tetTriggerOn);
        TSourceToken* triggered = nullptr;
        EXPECT_TRUE(t->GetTriggeredTableToken(triggered));
        EXPECT_EQ(triggered, t->TableToken);
    }
}

// The heading rebuilt with the clause on its second line; the event clause brings its own
// leading blank, and ON and each later part of it start a line.
TEST(PlsqlTriggers, RebuiltTexts) {
    struct Case {
        const char* id;
        const char* sql;
        const char* text;
    };
    const Case cases[] = {
        {"dml.row",
         "create or replace trigger t before insert or update of a, b on emp referencing old as "
         "o new n for each row enable when (n.a > 0) begin null; end;",
         "create or replace trigger t\nbefore  insert or update of a,b\non emp\nreferencing old "
         "as o new n\nfor each row\nenable\n  when ( n.a > 0 )\nbegin\n  null;\nend;"},
        {"dml.instead-of", "create trigger t instead of delete on v begin null; end;",
         "create trigger t\ninstead of  delete\non v\nbegin\n  null;\nend;"},
        {"ddl.owner-schema",
         "create trigger t after create or associate statistics on app.schema begin null; end;",
         "create trigger t\nafter create or associate statistics\non app.schema\nbegin\n  null;\n"
         "end;"},
        {"database.events", "create trigger t after logon or shutdown on database begin null; end;",
         "create trigger t\nafter logon or shutdown\non database\nbegin\n  null;\nend;"},
        {"call", "create trigger t after update on emp call audit_it(1)",
         "create trigger t\nafter  update\non emp\ncall audit_it(1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Unit u(c.sql);
        ASSERT_EQ(u.result, 0) << ToUtf8(u.statement->GetErrorMessages());
        EXPECT_EQ(u.rebuilt(), c.text);
    }
}

// Binding again gives the same text and the same one triggered table.
TEST(PlsqlTriggers, BindingTwiceChangesNothing) {
    Unit u("create trigger t before insert on emp for each row when (new.a > 0) begin :new.b := "
           "1; end;");
    ASSERT_EQ(u.result, 0);
    const std::string first = u.rebuilt();
    EXPECT_EQ(u.statement->ParseStatement(nullptr, false), 0);
    EXPECT_EQ(u.rebuilt(), first);
    ASSERT_NE(u.trigger(), nullptr);
    EXPECT_EQ(u.trigger()->getTables()->Count(), 1);
}

// The CALL body is the trigger's own statement of the CALL class, bound as its tokens.
TEST(PlsqlTriggers, CallBodyIsOwnedAndBound) {
    Unit u("create trigger t after update on emp for each row call audit_pkg.log_it(:new.id)");
    ASSERT_EQ(u.result, 0);
    TKxPlsql_Trigger* t = u.trigger();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->CallStatement);
    EXPECT_STREQ(t->CallStatement->ClassName(), "TOracleCallSqlStatement");
    EXPECT_TRUE(t->CallStatement->Parsed);
    EXPECT_EQ(t->TriggerBody, nullptr);
}

// Default options: the clause, REFERENCING, FOR EACH ROW and WHEN indented by the indent
// length, ON with the events, the body from the first column. SCHEMA after a dot is cased as a
// name.
TEST(PlsqlTriggers, Layouts) {
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;
    };
    const Case cases[] = {
        {"dml.row",
         "create or replace trigger emp_bu before update of salary, dept_id on emp referencing "
         "old as o new as n for each row when (n.salary > o.salary) begin :n.changed := sysdate; "
         "end emp_bu;",
         "CREATE OR REPLACE TRIGGER emp_bu\n"
         "  BEFORE UPDATE OF salary, dept_id ON emp\n"
         "  REFERENCING OLD AS o NEW AS n\n"
         "  FOR EACH ROW\n"
         "  WHEN (n.salary > o.salary)\n"
         "BEGIN\n    :n.changed := SYSDATE;\nEND emp_bu;"},
        {"dml.statement-disabled",
         "create trigger orders_ad after delete on orders disable declare n number; begin n := "
         "0; end;",
         "CREATE TRIGGER orders_ad\n  AFTER DELETE ON orders DISABLE\nDECLARE\n    n NUMBER;\n"
         "BEGIN\n    n := 0;\nEND;"},
        {"database.logon", "create trigger on_logon after logon on database begin null; end;",
         "CREATE TRIGGER on_logon\n  AFTER LOGON ON DATABASE\nBEGIN\n    NULL;\nEND;"},
        {"ddl.schema",
         "create trigger no_drop before drop or truncate on app.schema begin null; end;",
         "CREATE TRIGGER no_drop\n  BEFORE DROP OR TRUNCATE ON app.schema\nBEGIN\n    NULL;\n"
         "END;"},
        {"call", "create trigger emp_au after update on emp for each row call log_it(:new.id)",
         "CREATE TRIGGER emp_au\n  AFTER UPDATE ON emp\n  FOR EACH ROW\nCALL log_it(:new.id)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        zant::testing::FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        const std::string expected = std::string(c.expected) + "\n/\n";
        const Formatted f = format(std::string(c.sql) + "\n/\n");
        EXPECT_EQ(f.text, expected);
        EXPECT_EQ(f.errors, "");
        EXPECT_EQ(format(expected).text, expected);
    }
}

// A compound trigger keeps its declarations and sections: bound, every token in the tree, the
// sections laid out one empty line apart where the declarations stand, each with its block.
TEST(PlsqlTriggers, CompoundTriggerSections) {
    const std::string sql =
        "create or replace trigger orders_cmp for update of status on orders compound trigger\n"
        "  g_cnt pls_integer := 0;\n"
        "  before each row is begin g_cnt := g_cnt + 1; end before each row;\n"
        "  after statement is begin log_count(g_cnt); exception when others then null; end "
        "after statement;\n"
        "end orders_cmp;\n/\n";
    Unit u(sql);
    ASSERT_NE(u.trigger(), nullptr);
    EXPECT_EQ(u.trigger()->FireMode, fmFor);
    EXPECT_EQ(u.trigger()->getTables()->Count(), 0);
    EXPECT_FALSE(u.statement->isnotParsedOrParseError());
    EXPECT_EQ(u.statement->GetErrorCount(), 0);
    ASSERT_NE(u.trigger()->CompoundBody, nullptr);
    ASSERT_NE(u.trigger()->CompoundBody->Sections, nullptr);
    EXPECT_EQ(u.trigger()->CompoundBody->Sections->Count(), 2);
    const Formatted f = format(sql);
    EXPECT_EQ(f.errors, "");
    EXPECT_EQ(f.text,
              "CREATE OR REPLACE TRIGGER orders_cmp\n"
              "  FOR UPDATE OF status ON orders\n"
              "COMPOUND TRIGGER\n"
              "    g_cnt PLS_INTEGER := 0;\n"
              "    BEFORE EACH ROW IS\n"
              "    BEGIN\n"
              "        g_cnt := g_cnt + 1;\n"
              "    END BEFORE EACH ROW;\n"
              "\n"
              "    AFTER STATEMENT IS\n"
              "    BEGIN\n"
              "        Log_count(g_cnt);\n"
              "    EXCEPTION\n"
              "        WHEN OTHERS THEN\n"
              "          NULL;\n"
              "    END AFTER STATEMENT;\n"
              "END orders_cmp;\n"
              "/\n");
    EXPECT_EQ(format(f.text).text, f.text);
}

}  // namespace plsqltriggers_test
