// Tests of the definition statements (CREATE TABLE, ALTER TABLE, CREATE VIEW, CREATE INDEX):
// their classes, rebuilt texts, walks, marks and events, the view checks, the golden layouts
// under data/golden/mssql/ddl and the sales schema of the corpus.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "engine/statements/goldenfolder.h"
#include "engine/statements/parsedquery.h"
#include "facade/quorinparser.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "platform/widestring.h"
#include "statements/altertablestatement.h"
#include "statements/createtablestatement.h"
#include "statements/ddlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing;

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string withLf(std::string text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

std::string rebuilt(TCustomSqlStatement* s) {
    s->BuildSql();
    return withLf(ToUtf8(s->SqlText));
}

struct RebuildCase {
    const char* id;
    const char* sql;
    const char* className;
    const char* text;
};

}  // namespace

// Each statement gets its own class, binds, and rebuilds its text from its parts.
TEST(DdlStatements, ClassesAndRebuiltTexts) {
    const RebuildCase cases[] = {
        {"table-1.columns", "create table t (a int, b int)", "TCreateTableSqlStatement",
         "create table t(a int,\nb int)"},
        // A table constraint written without a comma is joined by a blank.
        {"table-1.constraint-no-comma", "create table t (a int primary key, b int constraint pk primary key (b))",
         "TCreateTableSqlStatement", "create table t(a int   primary key,\nb int \nconstraint pk primary key ( b ))"},
        {"table-1.trailing-comma", "create table t (a int,)", "TCreateTableSqlStatement",
         "create table t(a int,)"},
        {"table-1.computed", "create table t (a int, b as a * 2 persisted)", "TCreateTableSqlStatement",
         "create table t(a int,\nb as a * 2 persisted)"},
        {"table-1.as-query", "create table t as select a from u", "TCreateTableSqlStatement",
         "create table t  as Select a\nFrom u"},
        {"table-1.textimage", "create table t (a text) on [primary] textimage_on tx",
         "TCreateTableSqlStatement", "create table t(a text)\non [primary] TEXTIMAGE_ON tx"},
        // NOT NULL after a REFERENCES without columns is the next constraint of the column.
        {"table-1.references-not-null", "create table t (c int references p not null)",
         "TCreateTableSqlStatement", "create table t(c int    references p   not null)"},
        {"alter-1.add", "alter table t add a int null, b int", "TAlterTableStatement",
         "alter table t add a int   null,b int"},
        {"alter-1.alter-column", "alter table t alter column c varchar(10) collate x not null",
         "TAlterTableStatement", "alter table t alter column c varchar(10) collate x not null"},
        {"alter-1.rowguid", "ALTER TABLE t ALTER COLUMN c DROP ROWGUIDCOL", "TAlterTableStatement",
         "alter table t ALTER COLUMN c DROP ROWGUIDCOL"},
        {"alter-1.drop", "alter table t drop column a, b", "TAlterTableStatement",
         "alter table t drop column a , b"},
        {"alter-1.add-constraints", "alter table t with nocheck add constraint u unique (a), check (a > 0)",
         "TAlterTableStatement", "alter table t with nocheck add constraint u unique (a ) ,   check ( a > 0 )"},
        {"alter-1.switch", "alter table t  enable trigger tr1,tr2\n", "TAlterTableStatement",
         "alter table t  enable trigger tr1,tr2\n"},
        {"alter-1.set", "alter table t set (x = y)", "TAlterTableStatement",
         "alter table t set ( x   =   y )"},
        {"view-1.columns", "create view v (a, b) as select x, y from u", "TCreateViewSqlStatement",
         "create view v\n(a,b) as\nSelect x,\ny\nFrom u"},
        // ALTER VIEW keeps its first word.
        {"view-1.alter", "alter view v as select x from u where x > 0 with check option",
         "TCreateViewSqlStatement", "alter view v as\nSelect x\nFrom u\nWhere x > 0\n with check option"},
        // WITH CHECK OPTION right after a table name ends the query; it begins no table hints.
        {"view-1.check-after-table", "create view v as select x from u with check option",
         "TCreateViewSqlStatement", "create view v as\nSelect x\nFrom u\n with check option"},
        {"index-1.columns", "create index i on t (a desc, b)", "TCreateIndexSqlStatement",
         "create index i on t(\na desc,\nb)"},
        {"index-1.options", "create unique clustered index i on t (a) include (b)",
         "TCreateIndexSqlStatement", "create unique clustered index i on t(\na)\ninclude (b)"},
        // ALTER INDEX writes its source text as it stands, the line end after it included.
        {"alterindex-1.rebuild", "ALTER INDEX ALL ON t REBUILD  WITH (FILLFACTOR = 80)",
         "TAlterIndexSqlStatement", "ALTER INDEX ALL ON t REBUILD  WITH (FILLFACTOR = 80)\n"},
        {"alterindex-1.no-action", "alter index i on dbo.t", "TAlterIndexSqlStatement",
         "alter index i on dbo.t\n"},
    };
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(c.id);
        Parsed p(c.sql);
        ASSERT_EQ(p.parser.SqlStatements.Count(), 1);
        TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(0);
        EXPECT_STREQ(s->ClassName(), c.className);
        EXPECT_TRUE(s->Parsed) << ToUtf8(p.parser.GetErrorMessages());
        EXPECT_EQ(rebuilt(s), c.text);
    }
}

// The walk of every statement offers its tokens in source order, none left out.
TEST(DdlStatements, WalksCoverEveryToken) {
    const std::string corpus =
        readFile(std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "mssql" / "sales_schema.sql");
    ASSERT_FALSE(corpus.empty());
    Parsed p(corpus);
    int statements = 0;
    for (int i = 0; i < p.parser.SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(i);
        if (s->SqlStatementType == sstMssqlGo) continue;
        SCOPED_TRACE(sourceWords(s));
        // No definition statement of the schema falls back.
        EXPECT_TRUE(s->Parsed) << s->ClassName();
        EXPECT_EQ(s->GetErrorCount(), 0) << ToUtf8(s->GetErrorMessages());
        TokenCollector collector;
        s->Iterate(&collector);
        EXPECT_EQ(joined(collector.tokens), sourceWords(s));
        ++statements;
    }
    EXPECT_GE(statements, 50);
}

// The created table, its columns and constraints; the marks and the column events.
TEST(DdlStatements, CreateTableModelAndEvents) {
    Parsed p("create table dbo.t (id int not null, v as id + 1, constraint pk primary key (id))");
    auto* s = dynamic_cast<TCreateTableSqlStatement*>(p.parser.SqlStatements.GetStatement(0));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->TargetTable->Fields->Count(), 2);
    EXPECT_EQ(s->TargetTable->ResolvedColumns()->Count(), 2);
    EXPECT_EQ(s->TargetTable->Constraints()->Count(), 1);
    EXPECT_EQ(s->TargetTable->effectType, tetCreate);
    EXPECT_EQ(s->getTables()->Count(), 1);
    TKxField* id = s->TargetTable->Fields->GetField(0);
    EXPECT_EQ(id->ColumnNameToken->DBObjType, ttObjField);
    EXPECT_EQ(id->SourceTable, s->TargetTable);
    EXPECT_NE(s->TargetTable->Fields->GetField(1)->ColumnExpr(), nullptr);
    EXPECT_EQ(s->TargetTable->TableNameToken()->DBObjType, ttObjTable);
}

// The created and altered tables and the created columns reach the token handlers, the view
// name the view tokens;
// the names inside constraints are reported as columns of the table.
TEST(DdlStatements, DatabaseObjectEvents) {
    TQuorinParser parser{DbVMssql};
    std::vector<std::string> tables;
    std::vector<std::string> columns;
    parser.SetOnTableToken([&](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
        tables.push_back(ToUtf8(t->AsText));
    });
    parser.SetOnFieldToken([&](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
        columns.push_back(ToUtf8(t->AsText));
    });
    TWideStringList lines;
    lines.SetText(
        u"create table dbo.a (id int, ref int references dbo.b (bid))\ngo\n"
        u"alter table dbo.c add x int\ngo\n"
        u"create view dbo.v as select y from dbo.d\ngo\n");
    parser.SetSqlText(lines);
    parser.Parse();
    for (const char* name : {"a", "b", "c", "d"})
        EXPECT_NE(std::find(tables.begin(), tables.end(), name), tables.end()) << name;
    // The view's name is a view: it goes to the view tokens, not to the table handler.
    TCustomSqlStatement* view = parser.SqlStatements.GetStatement(4);
    ASSERT_STREQ(view->ClassName(), "TCreateViewSqlStatement");
    ASSERT_EQ(view->getViewTokens()->Count(), 1);
    EXPECT_EQ(view->getViewTokens()->GetItem(0)->AsText, u"v");
    EXPECT_EQ(view->getViewTokens()->GetItem(0)->DBObjType, ttObjView);
    for (const char* name : {"id", "ref", "bid", "y"})
        EXPECT_NE(std::find(columns.begin(), columns.end(), name), columns.end()) << name;
}

TEST(DdlStatements, AlterTableMarksAndKinds) {
    Parsed p(
        "alter table t alter column c int\n"
        "go\n"
        "alter table t drop column a, column b\n"
        "go\n"
        "alter table t disable trigger tr\n"
        "go\n"
        "alter table t add c int, d int");
    auto* alter = dynamic_cast<TAlterTableStatement*>(p.parser.SqlStatements.GetStatement(0));
    ASSERT_NE(alter, nullptr);
    ASSERT_EQ(alter->AlterTableOptionList.Count(), 1);
    EXPECT_EQ(alter->AlterTableOptionList.GetItem(0)->AlterColumnName->DBObjType, ttObjField);
    EXPECT_EQ(alter->getTables()->Count(), 0);
    int dropped = 0;
    for (int i = 0; i < p.parser.SqlStatements.Count(); ++i) {
        auto* s = dynamic_cast<TAlterTableStatement*>(p.parser.SqlStatements.GetStatement(i));
        if (s == nullptr) continue;
        TKxAlterTableOption* o = s->AlterTableOptionList.GetItem(0);
        if (o->AlterTableOptionType == atoDropColumn) {
            for (TKxVisitedAbs* entry : o->MssqlDropItems->Items)
                if (auto* item = dynamic_cast<TKx_DummyNode*>(asNode(entry))) {
                    EXPECT_EQ(item->Token2->DBObjType, ttObjField);
                    ++dropped;
                }
        }
        if (o->AlterTableOptionType == atoMssqlEnableTrigger) {
            auto* names = dynamic_cast<TKx_List*>(o->TriggerClause->Node5);
            ASSERT_NE(names, nullptr);
            EXPECT_EQ(asToken(names->GetItems(0))->DBObjType, ttObjTrigger);
        }
        if (o->AlterTableOptionType == atoAddColumn) {
            EXPECT_EQ(o->ColumnDefs->Count(), 2);
        }
    }
    EXPECT_EQ(dropped, 2);
}

// SQL Server refuses these queries in a view: an error entry, the statement stays bound.
TEST(DdlStatements, ViewQueryChecks) {
    const struct {
        const char* sql;
        const char* message;
    } cases[] = {
        {"create view v as select a from t order by a", "ORDER BY clause unless there is also a TOP"},
        {"create view v as select a from t option (maxdop 1)", "cannot include OPTION clause"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(0);
        EXPECT_TRUE(s->Parsed);
        EXPECT_NE(ToUtf8(s->GetErrorMessages()).find(c.message), std::string::npos)
            << ToUtf8(s->GetErrorMessages());
    }
    Parsed top("create view v as select top 5 a from t order by a");
    EXPECT_EQ(top.parser.SqlStatements.GetStatement(0)->GetErrorCount(), 0);
}

TEST(DdlStatements, IndexKinds) {
    Parsed p("create unique Clustered index i on t (a)");
    auto* s = dynamic_cast<TCreateIndexSqlStatement*>(p.parser.SqlStatements.GetStatement(0));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->CreateIndexOptions.contains(ctoUnique));
    EXPECT_TRUE(s->CreateIndexOptions.contains(ctoclustered));
    EXPECT_EQ(ToUtf8(s->GetIndexName()), "i");
    EXPECT_EQ(s->getFields()->Count(), 1);
}

// A broken CREATE TABLE gets its error entry with line and column and the fallback layout; the
// other statements come out as without it.
TEST(DdlStatements, BrokenCreateTableFallsBackAlone) {
    const std::filesystem::path path =
        std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "mssql" / "sales_schema.sql";
    const std::string corpus = readFile(path);
    const std::string broken = "CREATE TABLE sales.Broken (a INT NOT, b)\nGO\n\n";
    auto format = [](const std::string& sql, std::string& errors) {
        TQuorinParser p(DbVMssql);
        TWideStringList lines;
        lines.SetText(FromUtf8(sql));
        p.SetSqlText(lines);
        p.ppv4(ofSql);
        errors = ToUtf8(p.GetErrorMessages());
        return withLf(ToUtf8(p.GetFormattedSqlText().Text()));
    };
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    std::string cleanErrors;
    std::string clean = format(corpus, cleanErrors);
    EXPECT_EQ(cleanErrors, "");
    const std::size_t at = corpus.find("CREATE TABLE sales.Currency");
    ASSERT_NE(at, std::string::npos);
    std::string errors;
    std::string out = format(corpus.substr(0, at) + broken + corpus.substr(at), errors);
    // Line 19 of the script, after the two tables before it.
    const int line = static_cast<int>(std::count(corpus.begin(), corpus.begin() + at, '\n')) + 1;
    EXPECT_NE(errors.find("(" + std::to_string(line) + ","), std::string::npos) << errors;
    const std::size_t start = out.find("CREATE TABLE sales.Broken");
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = out.find("CREATE TABLE sales.Currency");
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(out.substr(0, start) + out.substr(end), clean);
}

// A table constraint written between two columns lines up with the columns.
TEST(DdlStatements, ConstraintBetweenColumnsLinesUp) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    TQuorinParser p(DbVMssql);
    TWideStringList lines;
    lines.SetText(u"create table t (a int, constraint pk primary key (a), b int)");
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    EXPECT_EQ(withLf(ToUtf8(p.GetFormattedSqlText().Text())),
              "CREATE TABLE t\n"
              "  (\n"
              "     a INT,\n"
              "     CONSTRAINT pk PRIMARY KEY (a),\n"
              "     b INT\n"
              "  )\n");
}

// The key columns of CREATE INDEX: no blank inside the brackets whatever line breaks the input
// had there, and the line after a comment in the list starts under the first column.
TEST(DdlStatements, IndexKeyColumnsLayout) {
    const struct {
        const char16_t* input;
        const char* expected;
    } cases[] = {
        {u"create index ix on t (\n  a,\n  b desc\n)", "CREATE INDEX ix\n  ON t (a, b DESC)\n"},
        {u"create index ix on t (a, -- newest first\n b desc)",
         "CREATE INDEX ix\n  ON t (a, -- newest first\n        b DESC)\n"},
        {u"create index ix on t (a,\n-- the second key\nb)",
         "CREATE INDEX ix\n  ON t (a,\n        -- the second key\n        b)\n"},
        {u"create index ix on t (a /* x */, b)", "CREATE INDEX ix\n  ON t (a /* x */, b)\n"},
    };
    for (const auto& c : cases) {
        zant::testing::FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        TQuorinParser p(DbVMssql);
        TWideStringList lines;
        lines.SetText(c.input);
        p.SetSqlText(lines);
        p.ppv4(ofSql);
        EXPECT_EQ(withLf(ToUtf8(p.GetFormattedSqlText().Text())), c.expected) << ToUtf8(c.input);
    }
}

// The golden layouts of data/golden/mssql/ddl under their option files.
TEST(DdlStatements, GoldenScripts) {
    EXPECT_GE(runGoldenFolder(std::filesystem::path(ZANT_TEST_DATA) / "golden" / "mssql" / "ddl"), 2);
}
