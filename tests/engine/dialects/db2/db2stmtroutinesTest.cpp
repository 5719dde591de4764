// The DB2 CREATE PROCEDURE, CREATE FUNCTION and CREATE TRIGGER statements: which of them are
// bound (a body the grammar refuses is not), their rebuilt texts, the walk over
// every token, the texts of the option and RETURNS clauses, and a second binding.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/sourcetokenlist.h"
#include "dialects/db2/db2stmtroutines.h"
#include "engine/statements/goldenfolder.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace db2_routines_stmt {

/// The first statement of a DB2 script, split and parsed by the facade's road.
struct Db2Statement {
    TQuorinParser facade{DbVDB2};
    TCustomSqlStatement* s = nullptr;

    explicit Db2Statement(const std::string& sql) {
        facade.SqlText.SetText(FromUtf8(sql));
        facade.GetRawSqlStatements();
        if (facade.GetSqlStatements().Count() == 0) return;
        s = facade.GetSqlStatements().GetStatement(0);
        s->ParseStatement(nullptr, false);
    }
    bool bound() const { return s != nullptr && !s->isnotParsedOrParseError(); }
    /// The rebuilt text with LF line ends.
    std::string text() const {
        std::string out;
        for (char c : ToUtf8(s->GetAsText()))
            if (c != '\r') out += c;
        return out;
    }
};

class TokenWalk : public TKxVisitorAbs {
public:
    void PreExecute(TKxVisitedAbs* item) override {
        if (TSourceToken* t = item->AsSourceToken()) texts.push_back(ToUtf8(t->AsText));
    }
    std::vector<std::string> texts;
};

std::vector<std::string> solidTokens(const TSourceTokenList& tokens) {
    std::vector<std::string> out;
    for (int i = 0; i < tokens.Count(); ++i) {
        TSourceToken* t = tokens.GetItem(i);
        if (!t->IsSolidToken() || t->IsComment() || t->AsText.empty()) continue;
        out.push_back(ToUtf8(t->AsText));
    }
    return out;
}

struct RoutineCase {
    const char* id;
    const char* sql;
    const char* className;
    const char* text;  // the rebuilt text with the default options; nullptr: not bound
};

// Texts with IdentLen 2: one part a line, parameters and body indented, the parameters' commas
// at the ends of their lines, the statement's ';' right after its last word. The statements of
// a body give the texts of their own classes.
const RoutineCase kRoutines[] = {
    {"proc-1.params-options-body",
     "CREATE PROCEDURE s.p (IN a INTEGER, OUT b DECIMAL(5, 2), c DATE, BLOB(1M) AS LOCATOR) "
     "SPECIFIC p1 LANGUAGE SQL BEGIN DECLARE v INT DEFAULT 0; l1: DELETE FROM t WHERE x = v; END;",
     "TDb2CreateProcedure",
     "CREATE PROCEDURE s.p (\n"
     "  IN a INTEGER,\n"
     "  OUT b DECIMAL(5,2),\n"
     "  c DATE,\n"
     "  BLOB(1M) AS LOCATOR )\n"
     "  SPECIFIC p1\n"
     "  LANGUAGE SQL\n"
     "  BEGIN\n"
     "    DECLARE v INT DEFAULT 0;\n"
     "    l1: Delete from t\n"
     "    Where x = v;\n"
     "  END;"},
    // Empty parentheses keep one blank between them; no body: the options end the text.
    {"proc-1.no-body",
     "CREATE PROCEDURE p () EXTERNAL NAME 'lib!fn' PARAMETER STYLE GENERAL WITH NULLS "
     "INHERIT ISOLATION LEVEL WITH LOCK REQUEST NOT FENCED THREADSAFE;",
     "TDb2CreateProcedure",
     "CREATE PROCEDURE p ( )\n"
     "  EXTERNAL NAME 'lib!fn'\n"
     "  PARAMETER STYLE GENERAL WITH NULLS\n"
     "  INHERIT ISOLATION LEVEL WITH LOCK REQUEST\n"
     "  NOT FENCED THREADSAFE;"},
    // A labelled atomic body without options.
    {"proc-1.label-atomic",
     "CREATE PROCEDURE p (x INT) b1: BEGIN NOT ATOMIC UPDATE t SET c = x; END b1;",
     "TDb2CreateProcedure",
     "CREATE PROCEDURE p (\n"
     "  x INT )\n"
     "  b1: BEGIN NOT ATOMIC\n"
     "    update t set c = x;\n"
     "  END b1;"},
    // A body of SQL PL statements is bound by their classes.
    {"proc-2.sqlpl-body", "CREATE PROCEDURE p (x INT) BEGIN SET x = 1; END;",
     "TDb2CreateProcedure", "CREATE PROCEDURE p (\n  x INT )\n  BEGIN\n    SET x = 1;\n  END;"},
    // The grammar wants the parentheses: refused, still no error entry.
    {"proc-2.refused", "CREATE PROCEDURE p BEGIN DELETE FROM t; END;", "TDb2CreateProcedure",
     nullptr},
    {"func-1.table",
     "CREATE FUNCTION f (p INT) RETURNS TABLE (id INTEGER, long_name VARCHAR(20) AS LOCATOR) "
     "LANGUAGE SQL READS SQL DATA BEGIN ATOMIC SELECT a FROM t; END;",
     "TDb2CreateFunction",
     "CREATE FUNCTION f (\n"
     "  p INT )\n"
     "  RETURNS TABLE ( id        INTEGER ,\n"
     "                  long_name VARCHAR(20) AS LOCATOR )\n"
     "  LANGUAGE SQL\n"
     "  READS SQL DATA\n"
     "  BEGIN ATOMIC\n"
     "    Select a\n"
     "    From t;\n"
     "  END;"},
    // ROW columns stay on one line; AS LOCATOR is kept there too.
    {"func-1.row-source",
     "CREATE FUNCTION f (INT, CHAR(3)) RETURNS ROW (a INT, b CHAR(1) AS LOCATOR) "
     "SOURCE s.g (INTEGER, CHAR(3)) NO SCRATCHPAD;",
     "TDb2CreateFunction",
     "CREATE FUNCTION f (\n"
     "  INT,\n"
     "  CHAR(3) )\n"
     "  RETURNS ROW ( a INT , b CHAR(1) AS LOCATOR )\n"
     "  SOURCE s.g ( INTEGER,CHAR(3) )\n"
     "  NO SCRATCHPAD;"},
    {"func-1.cast-from",
     "CREATE FUNCTION f () RETURNS INTEGER CAST FROM FLOAT AS LOCATOR EXTERNAL NAME 'x!y' "
     "SCRATCHPAD 100 NO FINAL CALL DISALLOW PARALLEL CARDINALITY 10 SOURCE SPECIFIC g1;",
     "TDb2CreateFunction",
     "CREATE FUNCTION f ( )\n"
     "  RETURNS INTEGER CAST FROM FLOAT AS LOCATOR\n"
     "  EXTERNAL NAME 'x!y'\n"
     "  SCRATCHPAD 100\n"
     "  NO FINAL CALL\n"
     "  DISALLOW PARALLEL\n"
     "  CARDINALITY 10\n"
     "  SOURCE SPECIFIC g1;"},
    // The WHEN part on its own line, two blanks in; the clauses follow indented.
    {"func-1.predicates",
     "CREATE FUNCTION f (a INT) RETURNS INT LANGUAGE SQL PREDICATES (WHEN = 1 SEARCH BY INDEX "
     "EXTENSION ix WHEN KEY (k) USE m (a, b) FILTER USING g(a));",
     "TDb2CreateFunction",
     "CREATE FUNCTION f (\n"
     "  a INT )\n"
     "  RETURNS INT\n"
     "  LANGUAGE SQL\n"
     "  PREDICATES (\n"
     "    WHEN = 1\n"
     "    SEARCH BY INDEX EXTENSION ix WHEN KEY (k) USE m (a, b)\n"
     "    FILTER USING g(a) );"},
    // A RETURN body is bound by the RETURN statement.
    {"func-2.return-body", "CREATE FUNCTION f (a INT) RETURNS INT LANGUAGE SQL RETURN a + 1;",
     "TDb2CreateFunction",
     "CREATE FUNCTION f (\n  a INT )\n  RETURNS INT\n  LANGUAGE SQL\n  RETURN a + 1;"},
    {"trig-1.full",
     "CREATE TRIGGER trg AFTER UPDATE OF a, b ON t REFERENCING NEW AS n OLD AS o "
     "NEW_TABLE AS nt FOR EACH ROW MODE DB2SQL WHEN (n.a > o.a) BEGIN ATOMIC "
     "INSERT INTO log (x) VALUES (n.a); END;",
     "TDb2CreateTrigger",
     "CREATE TRIGGER trg\n"
     "  AFTER\n"
     "  UPDATE OF a,b ON t\n"
     "  REFERENCING NEW AS n\n"
     "              OLD AS o\n"
     "              NEW_TABLE AS nt\n"
     "  FOR EACH ROW MODE DB2SQL\n"
     "  WHEN (n.a > o.a)\n"
     "  BEGIN ATOMIC\n"
     "    insert into log(x) values (n.a);\n"
     "  END;"},
    {"trig-1.single-statement",
     "CREATE TRIGGER trg NO CASCADE BEFORE INSERT ON t FOR EACH ROW UPDATE u SET c = 1;",
     "TDb2CreateTrigger",
     "CREATE TRIGGER trg\n"
     "  NO CASCADE BEFORE\n"
     "  INSERT ON t\n"
     "  FOR EACH ROW\n"
     "  update u set c = 1;"},
    // No triggered statement: the text ends after the WHEN line.
    {"trig-1.no-statement",
     "CREATE TRIGGER trg INSTEAD OF DELETE ON v FOR EACH STATEMENT WHEN (1 = 1);",
     "TDb2CreateTrigger",
     "CREATE TRIGGER trg\n"
     "  INSTEAD OF\n"
     "  DELETE ON v\n"
     "  FOR EACH STATEMENT\n"
     "  WHEN (1 = 1);"},
    {"trig-2.signal-body",
     "CREATE TRIGGER trg AFTER INSERT ON t FOR EACH ROW SIGNAL SQLSTATE '75000';",
     "TDb2CreateTrigger",
     "CREATE TRIGGER trg\n  AFTER\n  INSERT ON t\n  FOR EACH ROW\n  SIGNAL SQLSTATE '75000';"},
};

TEST(Db2Routines, BindingTextAndWalk) {
    for (const RoutineCase& c : kRoutines) {
        SCOPED_TRACE(c.id);
        Db2Statement st(c.sql);
        ASSERT_NE(st.s, nullptr);
        EXPECT_STREQ(st.s->ClassName(), c.className);
        // A bound routine leaves no entry; one the grammar has no rule for (CREATE PROCEDURE
        // without parentheses) one warning that says why.
        EXPECT_EQ(st.s->GetErrorCount(), c.text == nullptr ? 1 : 0);
        if (c.text == nullptr && st.s->GetErrorCount() == 1) {
            EXPECT_EQ(st.s->SyntaxErrors[0].ErrorType, spWarning);
        }
        if (c.text == nullptr) {
            EXPECT_FALSE(st.bound());
            continue;
        }
        ASSERT_TRUE(st.bound());
        EXPECT_EQ(st.text(), c.text);
        TokenWalk walk;
        st.s->Iterate(&walk);
        EXPECT_EQ(walk.texts, solidTokens(*st.s->SourceTokenList));
    }
}

// Parsing again rebuilds the nested statements once, not twice.
TEST(Db2Routines, SecondParseKeepsOneBody) {
    Db2Statement st("CREATE PROCEDURE p () BEGIN DELETE FROM t; UPDATE t SET a = 1; END;");
    ASSERT_TRUE(st.bound());
    auto* proc = dynamic_cast<TDb2CreateProcedure*>(st.s);
    ASSERT_NE(proc, nullptr);
    EXPECT_EQ(proc->Statements->Count(), 2);
    ASSERT_EQ(proc->ParseStatement(nullptr, false), 0);
    EXPECT_EQ(proc->Statements->Count(), 2);

    Db2Statement trig("CREATE TRIGGER g AFTER DELETE ON t FOR EACH ROW DELETE FROM u;");
    ASSERT_TRUE(trig.bound());
    ASSERT_EQ(trig.s->ParseStatement(nullptr, false), 0);
    EXPECT_NE(dynamic_cast<TDb2CreateTrigger*>(trig.s)->BodyStatement, nullptr);
}

}  // namespace db2_routines_stmt

namespace db2_routines_stmt {

// Whole scripts of routines and triggers laid out end to end: data/golden/db2/routines and
// data/golden/db2/triggers.
TEST(Db2Routines, GoldenScripts) {
    const auto golden = std::filesystem::path(ZANT_TEST_DATA) / "golden" / "db2";
    EXPECT_GE(zant::testing::runGoldenFolder(golden / "routines", DbVDB2), 2);
    EXPECT_GE(zant::testing::runGoldenFolder(golden / "triggers", DbVDB2), 1);
}

}  // namespace db2_routines_stmt
