// Local PL/SQL subprograms bound, rebuilt and laid out by their own classes: procedure and
// function bodies with their parameters, forward declarations, and the units that keep the
// fallback formatter because their heading parts are not laid out yet.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "dialects/oracle/plsqlstatement.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"

using namespace zant;

// A named namespace: the folder's test files are compiled together in batches.
namespace plsqlsubprograms_test {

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
    /// The unit rebuilt from its tree, LF line ends.
    std::string rebuilt() const {
        statement->BuildSql();
        std::string text;
        for (char c : ToUtf8(statement->SqlText))
            if (c != '\r') text += c;
        return text;
    }
};

std::string format(const std::string& sql) {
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

TEST(PlsqlSubprograms, RebuiltTexts) {
    struct Case {
        const char* id;
        const char* sql;
        const char* text;
    };
    const Case cases[] = {
        {"procedure.no-params", "declare procedure p is begin null; end; begin p; end;",
         "declare\n  procedure p is\n  begin\n    null;\n  end;\nbegin\n  p;\nend;"},
        {"procedure.modes-default",
         "declare procedure p(a in varchar2, b in out nocopy pls_integer default 1, c out date) "
         "is begin null; end p; begin null; end;",
         "declare\n  procedure p(a in varchar2, b in out nocopy pls_integer default 1, c out date) "
         "is\n  begin\n    null;\n  end p;\nbegin\n  null;\nend;"},
        {"forward.procedure",
         "declare procedure p(a number := 0); procedure p(a number := 0) is begin null; end; "
         "begin null; end;",
         "declare\n  procedure p(a number := 0);\n  procedure p(a number := 0) is\n  begin\n"
         "    null;\n  end;\nbegin\n  null;\nend;"},
        // The declarations, statements and handlers indent as a block's.
        {"function.options",
         "declare function f(p_id in number) return number deterministic is v number; begin "
         "return v; exception when others then return 0; end f; begin null; end;",
         "declare\n  function f(p_id in number) return number deterministic is\n    v  number;\n"
         "  begin\n    return v;\n  exception\n    when others then\n      return 0;\n  end f;\n"
         "begin\n  null;\nend;"},
        {"function.forward", "declare function f return date; begin null; end;",
         "declare\n  function f return date;\nbegin\n  null;\nend;"},
        {"procedure.empty-parens", "declare procedure p() is begin null; end; begin null; end;",
         "declare\n  procedure p() is\n  begin\n    null;\n  end;\nbegin\n  null;\nend;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Unit u(c.sql);
        ASSERT_EQ(u.result, 0) << ToUtf8(u.statement->GetErrorMessages());
        EXPECT_TRUE(u.bound());
        EXPECT_EQ(u.rebuilt(), c.text);
    }
}

// A block holding subprograms is laid out by their classes: headings on one line, the
// parameters stacked under the first, bodies indented like the block's.
TEST(PlsqlSubprograms, Layouts) {
    struct Case {
        const char* id;
        const char* sql;
        const char* layout;
    };
    const Case cases[] = {
        {"forward-and-body",
         "declare procedure log_msg(p_text in varchar2, p_level in out nocopy pls_integer "
         "default 1); function f(p_day date := sysdate) return number deterministic is v number; "
         "begin return 1; exception when no_data_found then return 0; end f; begin null; end;\n/\n",
         "DECLARE\n    PROCEDURE log_msg(p_text  IN VARCHAR2,\n"
         "                      p_level IN OUT NOCOPY PLS_INTEGER DEFAULT 1);\n"
         "    FUNCTION f(p_day DATE := SYSDATE)\n    RETURN NUMBER DETERMINISTIC\n    IS\n"
         "        v NUMBER;\n    BEGIN\n        RETURN 1;\n    EXCEPTION\n"
         "        WHEN no_data_found THEN\n          RETURN 0;\n    END f;\nBEGIN\n    NULL;\n"
         "END;\n/\n"},
        {"empty-parens", "declare procedure p ( ) is begin null; end p; begin p; end;\n/\n",
         "DECLARE\n    PROCEDURE p()\n    IS\n    BEGIN\n        NULL;\n    END p;\nBEGIN\n    "
         "p;\nEND;\n/\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(format(c.sql), c.layout);
    }
}

// A stand-alone unit keeps every word of its heading and its END name.
TEST(PlsqlSubprograms, StandAloneUnitKeepsItsTokens) {
    const std::string sql = "create or replace procedure p(a number) is begin null; end p;\n/\n";
    std::string out = format(sql);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"create or replace procedure", "p(a number)", "end p;"})
        EXPECT_NE(out.find(word), std::string::npos) << word << "\n" << out;
}

}  // namespace plsqlsubprograms_test
