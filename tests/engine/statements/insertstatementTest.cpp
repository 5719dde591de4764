// The INSERT statement of SQL Server scripts: binding of the raw INSERT node (target, columns,
// rows, query, EXECUTE, DEFAULT VALUES), the rebuilt text, the XML, and the layout under the
// INSERT options.
#include <gtest/gtest.h>

#include <string>

#include "core/kxfmtopt.h"
#include "engine/statements/parsedquery.h"
#include "statements/insertstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing;

namespace {

// Gives null when statement i is of another class, since the cast is dynamic, so callers assert on
// the result before they read through it. The default takes the first statement of the script.
TInsertSqlStatement* insertOf(Parsed& p, int i = 0) {
    return dynamic_cast<TInsertSqlStatement*>(p.parser.SqlStatements.GetStatement(i));
}

// BuildSql has to run first, because SqlText is read only as what it leaves behind. The result is
// written from the bound statement, not copied from the source: "insert into t (a)" comes back as
// "insert into t(a)".
std::string rebuilt(TCustomSqlStatement* s) {
    s->BuildSql();
    return ToUtf8(s->SqlText);
}

}  // namespace

TEST(InsertStatement, ValueKindsTextsAndXml) {
    struct Case {
        const char* id;
        const char* sql;
        TInsertValueType kind;
        const char* text;
        // A fragment looked for anywhere in the XML, whereas text must match the whole rebuilt
        // statement, including the CR LF between the clauses of a query.
        const char* xmlPart;
    };
    const Case cases[] = {
        {"ins-1.rows", "INSERT INTO t (a, b) VALUES (1, 2), (3, 4)", ivtValue,
         "insert into t(a,b) values (1,2),(3,4)", "<multivalues><fieldlist>"},
        {"ins-1.no-into", "insert t values (1)", ivtValue, "insert t values (1)",
         "<insertstmt withinto=\"false\">"},
        {"ins-1.empty-columns", "insert into t () values (1)", ivtValue,
         "insert into t() values (1)", "<insertvalue><multivalues>"},
        {"ins-1.query", "insert into t (a) select b from u", ivtSubquery,
         "insert into t(a) Select b\r\nFrom u", "<insertvalue><"},
        {"ins-1.exec", "insert into @r (a) exec dbo.p @x = 1", ivtMssqlExec,
         "insert into @r(a) exec dbo.p @x = 1", "<ivtmssqlexec>"},
        {"ins-1.default", "insert into t default values", ivtMssqlDefaultValues,
         "insert into t default values", "<ivtmssqldefaultvalues><sourcetoken"},
        {"ins-1.top", "insert top (5) into t select 1", ivtSubquery,
         "insert TOP ( 5 ) into t Select 1", "<insertstmt withinto=\"true\">"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Parsed p(c.sql);
        TInsertSqlStatement* s = insertOf(p);
        // An ASSERT ends the whole test, so the cases after a failing one do not run; the lines
        // below would otherwise read through a null pointer.
        ASSERT_NE(s, nullptr);
        ASSERT_FALSE(s->isnotParsedOrParseError()) << ToUtf8(s->GetErrorMessages());
        EXPECT_EQ(s->ValueType, c.kind);
        EXPECT_EQ(rebuilt(s), c.text);
        const std::string xml = ToUtf8(s->GetAsXmlText());
        EXPECT_NE(xml.find(c.xmlPart), std::string::npos) << xml;
        // The tokens that Iterate hands to the visitor, joined, must equal the words of the
        // source. A clause that the walk leaves out, repeats or visits out of order fails here
        // even when the text and the XML are right.
        TokenCollector walk;
        s->Iterate(&walk);
        EXPECT_EQ(joined(walk.tokens), sourceWords(s));
    }
}

TEST(InsertStatement, TargetColumnsAndRows) {
    Parsed p("insert into dbo.t (a, b) values (1, x), (2, y)");
    TInsertSqlStatement* s = insertOf(p);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->TargetTable, nullptr);
    EXPECT_EQ(s->TargetTable->effectType, tetInsert);
    // The column list's parentheses are the table's raw tokens, not parentheses around it.
    EXPECT_EQ(s->TargetTable->LeftParen, nullptr);
    // Stops the test before the indexed reads below if a column is lacking.
    ASSERT_EQ(s->getFields()->Count(), 2);
    EXPECT_EQ(s->getFields()->GetField(0)->Location, elinsertcolumns);
    EXPECT_EQ(ToUtf8(s->getFields()->GetField(1)->GetAsText()), "b");
    // Each parenthesised row is one item, and the comma between two rows belongs to the later one:
    // row 0 has no separator, row 1 holds the comma before "(2, y)".
    ASSERT_EQ(s->MultiValueList.size(), 2u);
    EXPECT_EQ(s->MultiValueList[0].SeparatorToken, nullptr);
    ASSERT_NE(s->MultiValueList[1].SeparatorToken, nullptr);
    EXPECT_EQ(ToUtf8(s->MultiValueList[1].Values->GetField(1)->GetAsText()), "y");
}

TEST(InsertStatement, OutputClauseIsBoundAndWritten) {
    Parsed p("insert into t (a) output inserted.a, u.b, c into @log (x) values (1)");
    TInsertSqlStatement* s = insertOf(p);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->OutputClause, nullptr);
    EXPECT_EQ(rebuilt(s),
              "insert into t(a)\r\nOUTPUT inserted.a, u.b, c INTO @log ( x ) values (1)");
    // The INTO target is a table of the statement with the effect tetOutput.
    bool output = false;
    // The test does not fix the table's place in the list, so one match anywhere is enough.
    for (int i = 0; i < s->getTables()->Count(); ++i)
        output = output || s->getTables()->GetTable(i)->effectType == tetOutput;
    EXPECT_TRUE(output);
}

// Layouts of the INSERT forms under the options that shape them.
TEST(InsertLayout, FormsAndOptions) {
    struct Case {
        const char* id;
        const char* sql;
        // A plain function pointer, so the lambdas below capture nothing and work on the global
        // gFmtOpt; an empty one keeps the defaults.
        void (*options)();
        const char* expected;
    };
    // By default lists start one column after the opening keywords: "INSERT INTO" has 11
    // characters, so "(" stands at column 12, counted from 0, and VALUES is padded with six spaces
    // to reach it. Without INTO the width is 6 and "(" moves to column 7. Right alignment puts
    // five spaces before VALUES instead, so that it ends where INTO ends.
    const Case cases[] = {
        {"insl-1.default", "insert into t (a, b) values (1, 2)", [] {},
         "INSERT INTO t\n            (a,\n             b)\nVALUES      (1,\n             2)"},
        {"insl-1.no-into", "insert t (a) values (1)", [] {},
         "INSERT t\n       (a)\nVALUES (1)"},
        {"insl-1.three-rows", "insert into t values (1), (2), (3)", [] {},
         "INSERT INTO t\nVALUES      (1),\n            (2),\n            (3)"},
        {"insl-1.right-aligned", "insert into t values (1)",
         [] { gFmtOpt->Select_keywords_align = aloRight; },
         "INSERT INTO t\n     VALUES (1)"},
        {"insl-1.own-lines", "insert into t (a, b) values (1, 2), (3, 4)",
         [] { gFmtOpt->Insert_Parenthesis_in_separate_line = true; },
         "INSERT INTO t\n(\n  a,\n  b\n)\nVALUES\n(\n  1,\n  2\n),\n(\n  3,\n  4\n)"},
        {"insl-1.indent-select", "insert into t select a from u",
         [] { gFmtOpt->Insert_Indent_Select = true; },
         "INSERT INTO t\n  SELECT a\n  FROM   u"},
        {"insl-1.exec", "insert into t exec p 1, 2", [] {}, "INSERT INTO t\nEXEC p 1, 2"},
        {"insl-1.default-values", "insert into t default values", [] {},
         "INSERT INTO t\nDEFAULT VALUES"},
        {"insl-1.leading-comma", "insert into t (a, b) output inserted.a, inserted.b values (1, 2)",
         [] {
             // With both settings a leading comma takes the column where the first item starts: 13
             // inside the parentheses, 12 in OUTPUT, which has none.
             gFmtOpt->SetDefaultCommaOption(lfBeforeComma);
             gFmtOpt->SetCreatetable_Fieldlist_Comma_option(lfBeforeComma);
         },
         "INSERT INTO t\n            (a\n             ,b)\nOUTPUT      inserted.a\n            ,inserted.b\n"
         "VALUES      (1\n             ,2)"},
        // A comment after "(" puts the list on its own lines at the column after the "(".
        {"insl-1.comment-after-paren", "insert into t ( -- keys\n a, b) values ( -- row\n 1, 2)",
         [] {},
         "INSERT INTO t\n            ( -- keys\n             a,\n             b)\n"
         "VALUES      ( -- row\n             1,\n             2)"},
        {"insl-1.output", "insert into t output inserted.a, inserted.b values (1)", [] {},
         "INSERT INTO t\nOUTPUT      inserted.a,\n            inserted.b\nVALUES      (1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        FmtOptScope scope;
        // Defaults come before the case's own change; in the other order they would overwrite it.
        // Starting afresh on each pass also keeps one case's options out of the next.
        gFmtOpt->InitDefaultConfig();
        c.options();
        std::string errors;
        EXPECT_EQ(formattedScript(c.sql, &errors), c.expected);
        // Filled by the call above, so a layout that matches but comes with a reported error still
        // fails.
        EXPECT_EQ(errors, "");
    }
}
