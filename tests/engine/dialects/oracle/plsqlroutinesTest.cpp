// Stand-alone PL/SQL procedures and functions (CREATE [OR REPLACE] PROCEDURE / FUNCTION as script
// units) bound, rebuilt and laid out by their own classes: the heading's forms, the name reported
// as a database object, the parameter options, and the golden layouts of
// data/golden/oracle/plsql/plsql_routines*.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/sourcetoken.h"
#include "dialects/oracle/plsqlstatement.h"
#include "facade/quorinparser.h"
#include "nodes/u_nodes_attr.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"
#include "engine/dialects/oracle/plsqlunitfixture.h"

using namespace zant;

// A named namespace: the folder's test files are compiled together in batches.
namespace plsqlroutines_test {

struct Unit : plsqltest::PlsqlUnit {
    using PlsqlUnit::PlsqlUnit;
    TKxPlsql_SubProgram* routine() const { return rootAs<TKxPlsql_SubProgram>(); }
};

/// The script laid out with the current options, LF line ends; the facade's messages in
/// `errors` when asked.
std::string format(const std::string& sql, std::string* errors = nullptr) {
    TQuorinParser p(DbVOracle);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    std::string text;
    for (char c : ToUtf8(p.GetFormattedSqlText().Text()))
        if (c != '\r') text += c;
    if (errors != nullptr) *errors = ToUtf8(p.GetErrorMessages());
    return text;
}

// The heading's parts in the order written, then the body as a subprogram's.
TEST(PlsqlRoutines, RebuiltTexts) {
    struct Case {
        const char* id;
        const char* sql;
        const char* text;
    };
    const Case cases[] = {
        {"procedure.bare", "create or replace procedure p is begin null; end;",
         "create or replace procedure p\nis\nbegin\n  null;\nend;"},
        {"procedure.no-create", "procedure p as begin null; end p;",
         "procedure p\nas\nbegin\n  null;\nend p;"},
        {"procedure.params-authid",
         "create procedure p(a in number, b out nocopy varchar2 := 'x') authid definer is v "
         "number; begin v := 1; exception when others then null; end p;",
         "create procedure p\n     (a in number, b out nocopy varchar2 := 'x')\nauthid definer\n"
         "is\n  v  number;\nbegin\n  v := 1;\nexception\n  when others then\n    null;\nend p;"},
        {"procedure.empty-parens", "create procedure p() is begin null; end;",
         "create procedure p\n     ()\nis\nbegin\n  null;\nend;"},
        {"function.options",
         "create or replace function f return number deterministic parallel_enable is begin "
         "return 1; end f;",
         "create or replace function f\nreturn number deterministic parallel_enable\nis\nbegin\n"
         "  return 1;\nend f;"},
        // PIPELINED after AUTHID stays where it was written.
        {"function.pipelined",
         "create function f return t_tab authid current_user pipelined is begin return; end;",
         "create function f\nreturn t_tab\nauthid current_user pipelined\nis\nbegin\n  return;\n"
         "end;"},
        // A function implemented by a type has no body.
        {"function.aggregate", "create function f(x number) return number aggregate using t_impl;",
         "create function f\n     (x number)\nreturn number aggregate using t_impl;"},
        {"function.pipelined-using",
         "create function f(x number) return t_tab authid definer pipelined using t_impl;",
         "create function f\n     (x number)\nreturn t_tab\nauthid definer pipelined using "
         "t_impl;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Unit u(c.sql);
        ASSERT_EQ(u.result, 0) << ToUtf8(u.statement->GetErrorMessages());
        ASSERT_NE(u.routine(), nullptr);
        EXPECT_TRUE(u.routine()->IsStandAlone);
        EXPECT_FALSE(u.statement->isnotParsedOrParseError());
        EXPECT_EQ(u.rebuilt(), c.text);
    }
}

// The name of a procedure and of a function is reported as a function, and the name after END
// is cased like it; the local subprograms of its declarations are no units of their own.
TEST(PlsqlRoutines, NameIsReportedAsAFunction) {
    Unit u(
        "create procedure app.load_orders is procedure step is begin null; end; begin step; "
        "end load_orders;");
    ASSERT_EQ(u.result, 0);
    TKxPlsql_SubProgram* r = u.routine();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->ProcedureName, nullptr);
    ASSERT_NE(r->ProcedureName->getlasttoken(), nullptr);
    EXPECT_EQ(r->ProcedureName->getlasttoken()->DBObjType, ttObjFunction);
    ASSERT_NE(r->EndLabel, nullptr);
    EXPECT_EQ(r->EndLabel->DBObjType, ttObjFunction);
    ASSERT_NE(r->DeclStmts, nullptr);
    ASSERT_EQ(r->DeclStmts->Count(), 1);
    auto* local = dynamic_cast<TKxPlsql_SubProgram*>(r->DeclStmts->GetStatement(0));
    ASSERT_NE(local, nullptr);
    EXPECT_FALSE(local->IsStandAlone);
    const std::string out = format(
        "create procedure app.load_orders is procedure step is begin null; end; begin step; end "
        "load_orders;\n/\n");
    EXPECT_NE(out.find("CREATE PROCEDURE app.load_orders\nIS\n"), std::string::npos) << out;
    EXPECT_NE(out.find("END load_orders;"), std::string::npos) << out;
}

// Layouts of the heading under the options that change it; each expected layout gives itself
// again.
TEST(PlsqlRoutines, HeadingLayouts) {
    const char* params =
        "create or replace procedure set_status(p_id in number, p_status varchar2 := 'NEW', "
        "p_msg out nocopy varchar2, p_count in out pls_integer) as begin null; end;";
    struct Case {
        const char* id;
        std::function<void()> options;
        const char* sql;
        const char* expected;
    };
    const Case cases[] = {
        // Modes, or data types without a mode, line up.
        {"params.stacked-aligned", [] {}, params,
         "CREATE OR REPLACE PROCEDURE set_status(p_id     IN NUMBER,\n"
         "                                       p_status VARCHAR2 := 'NEW',\n"
         "                                       p_msg    OUT NOCOPY VARCHAR2,\n"
         "                                       p_count  IN OUT PLS_INTEGER)\n"
         "AS\nBEGIN\n    NULL;\nEND;"},
        {"params.not-aligned", [] { gFmtOpt->Parameters_align_datatype = false; }, params,
         "CREATE OR REPLACE PROCEDURE set_status(p_id IN NUMBER,\n"
         "                                       p_status VARCHAR2 := 'NEW',\n"
         "                                       p_msg OUT NOCOPY VARCHAR2,\n"
         "                                       p_count IN OUT PLS_INTEGER)\n"
         "AS\nBEGIN\n    NULL;\nEND;"},
        // The names line up after a leading comma.
        {"params.leading-comma",
         [] { gFmtOpt->Parameters_LinefeedsComma_option = lfbeforeCommaWithSpace; }, params,
         "CREATE OR REPLACE PROCEDURE set_status(p_id     IN NUMBER\n"
         "                                     , p_status VARCHAR2 := 'NEW'\n"
         "                                     , p_msg    OUT NOCOPY VARCHAR2\n"
         "                                     , p_count  IN OUT PLS_INTEGER)\n"
         "AS\nBEGIN\n    NULL;\nEND;"},
        // Wrapped parameters stay one blank apart and are not aligned.
        {"params.wrapped-first-on-new-line",
         [] {
             gFmtOpt->Parameters_Style = asWrapped;
             gFmtOpt->BEStyle_Function_FirstParamInNewline = true;
         },
         "create function f(a number, b in date) return number is begin return 1; end;",
         "CREATE FUNCTION f(\n  a NUMBER, b IN DATE)\nRETURN NUMBER\nIS\nBEGIN\n    RETURN 1;\n"
         "END;"},
        {"parens.own-lines-padded",
         [] {
             gFmtOpt->BEStyle_Function_leftBEOnNewline = true;
             gFmtOpt->BEStyle_Function_leftBEIndentSize = 2;
             gFmtOpt->BEStyle_Function_rightBEOnNewline = true;
             gFmtOpt->BEStyle_Function_rightBEIndentSize = 2;
             gFmtOpt->WSPadding_ParenthesesInFunction = true;
         },
         "create function f(a number, b date) return number is begin return 1; end;",
         "CREATE FUNCTION f\n  ( a NUMBER,\n    b DATE\n  )\nRETURN NUMBER\nIS\nBEGIN\n"
         "    RETURN 1;\nEND;"},
        // RETURN, AUTHID and IS each start a line; a type-implemented function ends its heading.
        {"heading.authid-options", [] {},
         "create function f return number deterministic authid definer is begin return 1; end;",
         "CREATE FUNCTION f\nRETURN NUMBER DETERMINISTIC\nAUTHID DEFINER\nIS\nBEGIN\n"
         "    RETURN 1;\nEND;"},
        {"heading.aggregate", [] {},
         "create or replace function total(x number) return number aggregate using total_impl;",
         "CREATE OR REPLACE FUNCTION total(x NUMBER)\nRETURN NUMBER AGGREGATE USING total_impl;"},
        // The body as an anonymous block's, with the block indent.
        {"body.block-indent", [] { gFmtOpt->BEStyle_BlockIndentSize = 2; },
         "create procedure p is v number; begin v := 1; exception when others then null; end p;",
         "CREATE PROCEDURE p\nIS\n  v NUMBER;\nBEGIN\n  v := 1;\nEXCEPTION\n  WHEN OTHERS THEN\n"
         "    NULL;\nEND p;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        zant::testing::FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        c.options();
        const std::string expected = std::string(c.expected) + "\n/\n";
        EXPECT_EQ(format(std::string(c.sql) + "\n/\n"), expected);
        EXPECT_EQ(format(expected), expected);
    }
}

// A broken unit between two good ones gets its error entry with its line and goes to the
// fallback formatter; the units around it come out as they do without it.
TEST(PlsqlRoutines, BrokenUnitChangesOnlyItsOwnOutput) {
    const std::string first = "create procedure a(p number) is begin p := 1; end;\n/\n";
    const std::string broken = "create procedure b is begin x := ; end;\n/\n";
    const std::string last =
        "create trigger t after insert on emp for each row begin log_it(:new.id); end;\n/\n";
    std::string errors;
    const std::string clean = format(first + last);
    const std::string withBroken = format(first + broken + last, &errors);
    EXPECT_NE(errors.find("(3,"), std::string::npos) << errors;
    const std::size_t cut = clean.find("CREATE TRIGGER");
    ASSERT_NE(cut, std::string::npos) << clean;
    EXPECT_EQ(withBroken.substr(0, cut), clean.substr(0, cut));
    EXPECT_EQ(withBroken.substr(withBroken.size() - (clean.size() - cut)), clean.substr(cut));
    EXPECT_NE(withBroken.find("x :="), std::string::npos) << withBroken;
}

}  // namespace plsqlroutines_test
