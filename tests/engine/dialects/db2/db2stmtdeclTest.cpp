// The DB2 declarations of variables, conditions, statement names and cursors:
// rebuilt text, the walk over every token, and a script block made of them laid out by the
// statement classes instead of the fallback formatter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/kxfmtopt.h"
#include "core/sourcetokenlist.h"
#include "dialects/db2/db2routinenodes.h"
#include "dialects/db2/db2stmt.h"
#include "engine/dialects/db2/db2stmtfixture.h"
#include "dialects/db2/db2stmtdecl.h"
#include "dialects/db2/kxlexdb2.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "facade/quorinparser.h"
#include "platform/encoding.h"
#include "platform/streams.h"
#include "platform/widestringlist.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace db2_decl_stmt {

using db2test::bind;
using db2test::Db2Parse;
using db2test::solidTokens;
using db2test::TokenWalk;

struct DeclCase {
    const char16_t* decl;  // one declaration, with its ';'
    TSqlStatementType type;
    const char* text;  // its rebuilt text: names and type without blanks after the commas
};

const DeclCase kDeclarations[] = {
    // No DEFAULT: no blank before the ';'.
    {u"DECLARE v INT;", sstDb2SqlVariableDeclaration, "DECLARE v INT;"},
    {u"DECLARE a, b DECIMAL(12, 2) DEFAULT 0.00;", sstDb2SqlVariableDeclaration,
     "DECLARE a,b DECIMAL(12,2) DEFAULT 0.00;"},
    {u"DECLARE n VARCHAR(10) DEFAULT 'x' || 'y';", sstDb2SqlVariableDeclaration,
     "DECLARE n VARCHAR(10) DEFAULT 'x' || 'y';"},
    {u"DECLARE dup CONDITION FOR SQLSTATE '23505';", sstDb2ConditionDeclaration,
     "DECLARE dup CONDITION FOR SQLSTATE '23505';"},
    {u"DECLARE nf CONDITION FOR SQLSTATE VALUE '02000';", sstDb2ConditionDeclaration,
     "DECLARE nf CONDITION FOR SQLSTATE VALUE '02000';"},
    {u"DECLARE w CONDITION FOR 100;", sstDb2ConditionDeclaration, "DECLARE w CONDITION FOR 100;"},
    {u"DECLARE s1, s2 STATEMENT;", sstDb2StatementDeclaration, "DECLARE s1,s2 STATEMENT;"},
    // FOR starts a line; the query's later lines stand under its first word.
    {u"DECLARE c1 CURSOR FOR SELECT a FROM t WHERE b = 1;", sstDb2DeclareCursorStatement,
     "DECLARE c1 CURSOR\r\nFOR Select a\r\n    From t\r\n    Where b = 1;"},
    {u"DECLARE c1 CURSOR WITH HOLD WITH RETURN TO CLIENT FOR SELECT a, b FROM t;",
     sstDb2DeclareCursorStatement,
     "DECLARE c1 CURSOR WITH HOLD\r\nWITH RETURN TO CLIENT\r\nFOR Select a,\r\n    b\r\n    From "
     "t;"},
};

TEST(Db2Declarations, RebuiltTextAndWalkOfEveryForm) {
    for (const DeclCase& c : kDeclarations) {
        SCOPED_TRACE(ToUtf8(c.decl));
        // The grammar wants a statement after the declarations.
        Db2Parse p(std::u16string(u"BEGIN ") + c.decl + u" DELETE FROM t; END");
        ASSERT_TRUE(p.ok());
        auto s = bind(p);
        ASSERT_EQ(s->Statements->Count(), 2);
        TCustomSqlStatement* d = s->Statements->GetStatement(0);
        EXPECT_EQ(d->SqlStatementType, c.type);
        EXPECT_FALSE(d->isnotParsedOrParseError());
        EXPECT_EQ(ToUtf8(d->GetAsText()), c.text);
        TokenWalk walk;
        s->Iterate(&walk);
        EXPECT_EQ(walk.texts, solidTokens(p.tokens, true));
    }
}

/// The formatted text of `sql` with the default options (lines joined by LF).
std::string format(const char* sql) {
    zant::testing::FmtOptScope scope;
    TQuorinParser p(DbVDB2);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    std::string out;
    const TWideStringList& text = p.GetFormattedSqlText();
    for (int i = 0; i < text.Count(); ++i) out += (i > 0 ? "\n" : "") + ToUtf8(text[i]);
    return out;
}

// A block of declarations and data-change statements is bound: one declaration a line, indented
// under BEGIN, a blank line between the body's statements as between any two of them, the type
// keyword and the words SQLSTATE, VALUE and CALLER in the keyword case, every token kept.
TEST(Db2Declarations, ScriptBlockOfDeclarationsIsLaidOutByTheClasses) {
    const char* sql =
        "begin declare a, b int default 0; declare nf condition for sqlstate value '02000';\n"
        "declare s1 statement; delete from t where c = a; end@";
    const char* expected =
        "BEGIN\n"
        "  DECLARE a, b INT DEFAULT 0;\n"
        "\n"
        "  DECLARE nf CONDITION FOR SQLSTATE VALUE '02000';\n"
        "\n"
        "  DECLARE s1 STATEMENT;\n"
        "\n"
        "  DELETE FROM t\n"
        "  WHERE  c = a;\n"
        "END@";
    EXPECT_EQ(format(sql), expected);

    // FOR and WITH RETURN start lines of their own; the query continues the FOR line and its
    // clauses line up under its first word.
    EXPECT_EQ(format("begin declare c1 cursor with hold with return to caller for select a, b "
                     "from t where a > 1; delete from t; end@"),
              "BEGIN\n"
              "  DECLARE c1 CURSOR WITH HOLD\n"
              "  WITH RETURN TO CALLER\n"
              "  FOR SELECT a,\n"
              "             b\n"
              "      FROM   t\n"
              "      WHERE  a > 1;\n"
              "\n"
              "  DELETE FROM t;\n"
              "END@");
}

}  // namespace db2_decl_stmt
