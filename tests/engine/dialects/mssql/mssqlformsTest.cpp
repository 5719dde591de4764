// T-SQL forms bound and laid out by their own classes through the facade: BEGIN; blocks, ORDER BY
// with ROW, NULLS and USING, the XML value of a subquery, the columns of RETURNS @t TABLE, GRANT
// with AS and class securables; and the keyword case of the FOR XML words, the CREATE STATISTICS
// options, CHANGETABLE and the COMPUTE aggregates in lower, upper and mixed case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "dialects/mssql/mssqlstmt.h"
#include "engine/statements/parsedquery.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_parsenodes_clause.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing;

namespace {

class MssqlForms : public ::testing::Test {
protected:
    FmtOptScope scope_;
    void SetUp() override { gFmtOpt->InitDefaultConfig(); }
};

/// Every statement of the script is bound by its class (no entry, a tree of its own).
void expectAllBound(const std::string& sql) {
    Parsed p(sql);
    EXPECT_EQ(p.parser.GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
    for (int i = 0; i < p.parser.SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(i);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->isnotParsedOrParseError()) << i << " " << s->ClassName();
    }
}

/// The solid tokens of the statement's walk joined by blanks, to compare with its source.
std::string walkOf(TCustomSqlStatement* s) {
    TokenCollector collector;
    s->Iterate(&collector);
    return joined(collector.tokens);
}

/// The text with its letters outside string literals in upper case, or (mixed) alternating
/// upper and lower case from the first letter of each word.
std::string recased(const std::string& sql, bool mixed) {
    std::string s = sql;
    bool quoted = false, up = true;
    for (char& c : s) {
        if (c == '\'') quoted = !quoted;
        if (!quoted && c >= 'a' && c <= 'z') {
            if (up) c = char(c - 'a' + 'A');
            if (mixed) up = !up;
        } else if (c == ' ') {
            up = true;
        }
    }
    return s;
}

}  // namespace

// BEGIN; keeps its ";" in the block (as BEGIN TRY; does), at script level, in a branch and as
// a procedure's body, and every nested statement is bound.
TEST_F(MssqlForms, BeginSemicolonBlocks) {
    {
        Parsed p("begin; select a from t; end;");
        ASSERT_EQ(p.parser.SqlStatements.Count(), 1);
        EXPECT_EQ(p.parser.GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
        auto* block = dynamic_cast<TMssqlBlock*>(p.parser.SqlStatements.GetStatement(0));
        ASSERT_NE(block, nullptr);
        ASSERT_FALSE(block->isnotParsedOrParseError());
        auto* raw = dynamic_cast<_TMssqlBlock*>(block->GetRoot());
        ASSERT_NE(raw, nullptr);
        ASSERT_NE(raw->BeginSemicolon, nullptr);
        EXPECT_EQ(raw->BeginSemicolon->PosInList, 1);
        ASSERT_EQ(block->Statements.size(), 1u);
        // The block walks the ";" that ends it itself.
        EXPECT_EQ(walkOf(block), sourceWords(block) + " ;");
    }
    expectAllBound(
        "create procedure dbo.p @a int as\nbegin;\n  set nocount on;\n  if @a = 0\n  begin;\n"
        "    return 0;\n  end;\n  while @a > 0\n  begin;\n    set @a = @a - 1;\n  end;\n"
        "  begin try;\n    select 1;\n  end try\n  begin catch;\n    throw;\n  end catch;\nend;\n"
        "go\n");
    EXPECT_EQ(formattedScript("begin; select a from t; end;"),
              "BEGIN;\n"
              "    SELECT a\n"
              "    FROM   t;\n"
              "END;");
    EXPECT_EQ(formattedScript("create proc p as begin; set nocount on; if 1 = 1 begin; print 'x'; "
                              "end; end;"),
              "CREATE PROC p\n"
              "AS\n"
              "  BEGIN;\n"
              "      SET NOCOUNT ON;\n"
              "\n"
              "      IF 1 = 1\n"
              "        BEGIN;\n"
              "            PRINT 'x';\n"
              "        END;\n"
              "  END;");
}

// ROW is a keyword of OFFSET and FETCH and a name elsewhere; NULLS FIRST or LAST and USING with
// its operator are kept by the sort item and written after it.
TEST_F(MssqlForms, OrderByOffsetNullsAndUsing) {
    const struct {
        const char* id;
        const char* sql;
        const char* expected;
    } cases[] = {
        {"order-1.fetch-row", "select a from t order by a offset 0 rows fetch next 1 row only",
         "SELECT a\nFROM   t\nORDER  BY a\nOFFSET 0 ROWS FETCH NEXT 1 ROW ONLY"},
        {"order-1.offset-row", "select a from t order by a offset 1 row",
         "SELECT a\nFROM   t\nORDER  BY a\nOFFSET 1 ROW"},
        {"order-1.fetch-first", "SELECT a FROM t ORDER BY a OFFSET @n ROWS FETCH FIRST @m ROWS ONLY",
         "SELECT a\nFROM   t\nORDER  BY a\nOFFSET @n ROWS FETCH FIRST @m ROWS ONLY"},
        {"order-2.nulls", "select a from t order by a desc nulls last, b nulls first",
         "SELECT a\nFROM   t\nORDER  BY a DESC NULLS LAST,\n          b NULLS FIRST"},
        {"order-2.using", "select a from t order by a using <, b using > nulls last",
         "SELECT a\nFROM   t\nORDER  BY a USING <,\n          b USING > NULLS LAST"},
        {"order-3.row-name", "select row from t order by row",
         "SELECT row\nFROM   t\nORDER  BY row"},
        {"order-3.frame", "select sum(a) over (order by b rows between current row and 1 following) from t",
         "SELECT Sum(a)\n         OVER (\n           ORDER BY b ROWS BETWEEN CURRENT ROW AND 1 "
         "FOLLOWING)\nFROM   t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        expectAllBound(c.sql);
        EXPECT_EQ(formattedScript(c.sql), c.expected);
    }
    Parsed p("select a from t order by a desc nulls last, b using <");
    TSelectSqlStatement* q = p.query();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(walkOf(q), sourceWords(q));
}

// (query).value('path', 'type') is a method call on the subquery in the tree: the walk, the XML
// and the layout hold it.
TEST_F(MssqlForms, SubqueryValueMethod) {
    const std::string sql =
        "set @s = (select ',' + name from sys.columns for xml path('')).value('.', "
        "'nvarchar(max)')";
    Parsed p(sql);
    ASSERT_EQ(p.parser.GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
    TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(0);
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(s->isnotParsedOrParseError());
    EXPECT_EQ(walkOf(s), sourceWords(s));
    TSourceToken* value = wordToken(s, u"value");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->DBObjType, ttObjFunction);
    EXPECT_EQ(formattedScript(sql),
              "SET @s = (SELECT ',' + name\n"
              "          FROM   sys.columns\n"
              "          FOR XML PATH('')).value('.', 'nvarchar(max)')");
    TQuorinParser xml(DbVMssql);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    xml.SetSqlText(lines);
    const std::string out = ToUtf8(xml.GetXmlText());
    EXPECT_NE(out.find("TKxObjectAccess"), std::string::npos) << out;
    EXPECT_NE(out.find("&apos;nvarchar(max)&apos;"), std::string::npos) << out;
}

// RETURNS @t TABLE (...): the columns are fields of the returned table, their names fields, and
// the list is laid out as a table's column list.
TEST_F(MssqlForms, MultiStatementFunctionColumns) {
    const std::string sql =
        "create function dbo.f (@a int)\n"
        "returns @t table (id int not null primary key, name nvarchar(40) null, primary key (id))\n"
        "as\nbegin\n  insert into @t (id, name) values (@a, N'x');\n  return;\nend";
    Parsed p(sql);
    ASSERT_EQ(p.parser.GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
    auto* f = dynamic_cast<TMssqlCreateFunction*>(p.parser.SqlStatements.GetStatement(0));
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(f->isnotParsedOrParseError());
    EXPECT_EQ(f->UdfType, uftMultiStatementTableValued);
    ASSERT_NE(f->TableVariable, nullptr);
    EXPECT_EQ(ToUtf8(f->TableVariable->AsText), "@t");
    ASSERT_NE(f->TargetTable, nullptr);
    ASSERT_EQ(f->TargetTable->Fields->Count(), 2);
    EXPECT_EQ(f->TargetTable->Constraints()->Count(), 1);
    for (int i = 0; i < 2; ++i) {
        TKxField* field = f->TargetTable->Fields->GetField(i);
        EXPECT_EQ(field->FieldType, lftColumn);
        ASSERT_NE(field->ColumnNameToken, nullptr);
        EXPECT_EQ(field->ColumnNameToken->DBObjType, ttObjField);
    }
    EXPECT_EQ(walkOf(f), sourceWords(f));
    const std::string text = ToUtf8(f->GetAsText());
    EXPECT_NE(text.find("returns @t table("), std::string::npos) << text;
    EXPECT_NE(text.find("name nvarchar(40)"), std::string::npos) << text;
    EXPECT_EQ(formattedScript(sql),
              "CREATE FUNCTION dbo.f (@a INT)\n"
              "RETURNS @t TABLE\n"
              "  (\n"
              "     id   INT NOT NULL PRIMARY KEY,\n"
              "     name NVARCHAR(40) NULL,\n"
              "     PRIMARY KEY (id)\n"
              "  )\n"
              "AS\n"
              "  BEGIN\n"
              "      INSERT INTO @t\n"
              "                  (id,\n"
              "                   name)\n"
              "      VALUES      (@a,\n"
              "                   N'x');\n"
              "\n"
              "      RETURN;\n"
              "  END");
}

// GRANT of database permissions takes AS and WITH GRANT OPTION; a securable of another class
// keeps its class words and "::".
TEST_F(MssqlForms, GrantPrincipalsAndSecurables) {
    const struct {
        const char* id;
        const char* sql;
        const char* as;
        const char* expected;
    } cases[] = {
        {"grant-1.as", "grant create table to u1 as dbo", "dbo",
         "GRANT CREATE TABLE TO u1 AS dbo"},
        {"grant-1.option-as", "grant showplan, create view to u1 with grant option as dbo", "dbo",
         "GRANT SHOWPLAN, CREATE VIEW TO u1 WITH GRANT OPTION AS dbo"},
        {"grant-1.object-without-on", "grant select to u1 with grant option", "",
         "GRANT SELECT TO u1 WITH GRANT OPTION"},
        {"grant-2.certificate", "grant control on certificate::c1 to u1", "",
         "GRANT CONTROL ON CERTIFICATE::c1 TO u1"},
        {"grant-2.assembly", "Grant References On Assembly::asm1 To u1", "",
         "GRANT REFERENCES ON ASSEMBLY::asm1 TO u1"},
        {"grant-2.type", "GRANT EXECUTE ON TYPE::dbo.tt TO u1", "",
         "GRANT EXECUTE ON TYPE::dbo.tt TO u1"},
        {"grant-2.application-role", "grant alter on application role::app to u1", "",
         "GRANT ALTER ON APPLICATION ROLE::app TO u1"},
        {"grant-2.xml-schema-collection",
         "grant execute on xml schema collection::dbo.x to u1 as dbo", "dbo",
         "GRANT EXECUTE ON XML SCHEMA COLLECTION::dbo.x TO u1 AS dbo"},
        {"grant-2.object-one-part", "grant select on object::t to u1", "",
         "GRANT SELECT ON OBJECT::t TO u1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Parsed p(c.sql);
        EXPECT_EQ(p.parser.GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
        auto* g = dynamic_cast<TMssqlGrant*>(p.parser.SqlStatements.GetStatement(0));
        ASSERT_NE(g, nullptr);
        ASSERT_FALSE(g->isnotParsedOrParseError());
        EXPECT_EQ(ToUtf8(g->AsPrincipal), c.as);
        EXPECT_EQ(walkOf(g), sourceWords(g));
        EXPECT_EQ(formattedScript(c.sql), c.expected);
    }
    // The class words are written with the securable in the rebuilt text.
    Parsed p("grant alter on application role::app to u1");
    EXPECT_EQ(ToUtf8(p.parser.SqlStatements.GetStatement(0)->GetAsText()),
              "grant alter on application role::app\r\nto u1");
}

// The words the grammar reads as keywords of FOR XML and FOR JSON, of the CREATE STATISTICS
// options, of CHANGETABLE and the COMPUTE aggregates take the keyword case, whatever case they
// are written in; names and literals keep theirs.
TEST_F(MssqlForms, ClauseWordsTakeTheKeywordCase) {
    struct Form {
        const char* id;
        const char* sql;       ///< written in lower case; the cases below change its letters
        const char* upper;     ///< the output under the default options
        const char* lower;     ///< the output with lower-case keywords
    };
    const Form forms[] = {
        {"case-1.for-xml-path",
         "select a from t for xml path('r'), root('rows'), elements xsinil, type",
         "SELECT a\nFROM   t\nFOR XML PATH('r'), ROOT('rows'), ELEMENTS XSINIL, TYPE",
         "select a\nfrom   t\nfor xml path('r'), root('rows'), elements xsinil, type"},
        {"case-1.for-xml-raw", "select a from t for xml raw, elements absent, binary base64",
         "SELECT a\nFROM   t\nFOR XML RAW, ELEMENTS ABSENT, BINARY BASE64",
         "select a\nfrom   t\nfor xml raw, elements absent, binary base64"},
        {"case-1.for-xml-auto", "select a from t for xml auto, xmlschema",
         "SELECT a\nFROM   t\nFOR XML AUTO, XMLSCHEMA", "select a\nfrom   t\nfor xml auto, xmlschema"},
        {"case-1.for-xml-explicit", "select a from t for xml explicit, xmldata",
         "SELECT a\nFROM   t\nFOR XML EXPLICIT, XMLDATA",
         "select a\nfrom   t\nfor xml explicit, xmldata"},
        {"case-1.for-json", "select a from t for json path, root('r'), without_array_wrapper",
         "SELECT a\nFROM   t\nFOR JSON PATH, ROOT('r'), WITHOUT_ARRAY_WRAPPER",
         "select a\nfrom   t\nfor json path, root('r'), without_array_wrapper"},
        {"case-2.statistics", "create statistics s on t (a) with fullscan, norecompute",
         "CREATE STATISTICS s ON t (a) WITH FULLSCAN, NORECOMPUTE",
         "create statistics s on t (a) with fullscan, norecompute"},
        {"case-2.statistics-sample",
         "create statistics s on t (a) where a > 0 with sample 10 rows, incremental = off",
         "CREATE STATISTICS s ON t (a) WHERE a > 0 WITH SAMPLE 10 ROWS, INCREMENTAL = OFF",
         "create statistics s on t (a) where a > 0 with sample 10 rows, incremental = off"},
        {"case-3.changes", "select c.a from changetable(changes t, @v) as c",
         "SELECT c.a\nFROM   CHANGETABLE(CHANGES t, @v) AS c",
         "select c.a\nfrom   changetable(changes t, @v) as c"},
        {"case-3.version", "select c.a from changetable(version t, (a), (1)) as c",
         "SELECT c.a\nFROM   CHANGETABLE(VERSION t, (a), (1)) AS c",
         "select c.a\nfrom   changetable(version t, (a), (1)) as c"},
        {"case-4.compute", "select a from t compute sum(a), count(a), stdevp(a) by a",
         "SELECT a\nFROM   t\nCOMPUTE SUM(a), COUNT(a), STDEVP(a) BY a",
         "select a\nfrom   t\ncompute sum(a), count(a), stdevp(a) by a"},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.id);
        // The names are written in lower case by their options, so the three inputs give one
        // output.
        for (const std::string& sql : {std::string(f.sql), recased(f.sql, false), recased(f.sql, true)}) {
            SCOPED_TRACE(sql);
            expectAllBound(sql);
            gFmtOpt->InitDefaultConfig();
            gFmtOpt->Setcase_identifier(coLowercase);
            gFmtOpt->Setcase_variable_name(coLowercase);
            gFmtOpt->Setcase_column_name(coLowercase);
            gFmtOpt->Setcase_alias_name(coLowercase);
            gFmtOpt->Setcase_table_name(coLowercase);
            EXPECT_EQ(formattedScript(sql), f.upper);
            gFmtOpt->Setcase_keywords(coLowercase);
            gFmtOpt->Setcase_datatype(coLowercase);
            gFmtOpt->Setcase_funcname(coLowercase);
            EXPECT_EQ(formattedScript(sql), f.lower);
        }
    }
}
