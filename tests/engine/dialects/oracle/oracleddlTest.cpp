// Oracle CREATE TABLE, ALTER TABLE, CREATE VIEW and CREATE INDEX bound by the generic statement
// classes: which class binds each form, the rebuilt texts of the Oracle parts, the keyword case
// of the words the lexer types as names, the forms whose walk misses a token and so go to the
// fallback formatter with every token, the DDL of the Oracle corpus, and the golden layouts
// under data/golden/oracle/ddl.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "engine/statements/goldenfolder.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "statements/sqlstatement.h"

using namespace zant;

namespace {

/// A one-statement script split by an Oracle facade, its statement parsed and bound.
struct DdlStmt {
    std::unique_ptr<TQuorinParser> facade = std::make_unique<TQuorinParser>(DbVOracle);
    TCustomSqlStatement* statement = nullptr;
    int result = -1;

    explicit DdlStmt(const std::string& sql) {
        facade->SqlText.SetText(FromUtf8(sql));
        EXPECT_EQ(facade->GetRawSqlStatements(), 0);
        statement = facade->GetSqlStatements().GetStatement(0);
        if (statement != nullptr) result = statement->ParseStatement(nullptr, false);
    }
    std::string rebuilt() const {
        statement->BuildSql();
        std::string text;
        for (char c : ToUtf8(statement->SqlText))
            if (c != '\r') text += c;
        return text;
    }
    /// The type of the first token whose text is `word`.
    TTokenType typeOf(const std::string& word) const {
        TSourceTokenList* list = statement->SourceTokenList.get();
        for (int i = 0; i < list->Count(); ++i)
            if (ToUtf8(list->GetItem(i)->AsText) == word) return list->GetItem(i)->TokenType;
        ADD_FAILURE() << word << " not found";
        return ttUnknown;
    }
};

std::string formatted(const std::string& sql) {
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

/// The words of a text, blanks and line breaks dropped.
std::string squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r') out += c;
    return out;
}

TEST(OracleDdl, EachFormIsBoundByItsClass) {
    const struct {
        const char* sql;
        const char* className;
    } cases[] = {
        {"create table t (a number(4) constraint t_pk primary key, b varchar2(30) default 'x' "
         "not null, constraint t_ck check (a > 0) enable novalidate) tablespace users pctfree 10 "
         "nologging;",
         "TCreateTableSqlStatement"},
        {"create global temporary table tmp (a number) on commit delete rows;",
         "TCreateTableSqlStatement"},
        {"create table t2 as select * from t;", "TCreateTableSqlStatement"},
        {"create table t3 (a, b) nologging as select x, y from t;", "TCreateTableSqlStatement"},
        {"create table iot (k varchar2(10) primary key, v varchar2(100)) organization index "
         "including v overflow tablespace users;",
         "TCreateTableSqlStatement"},
        {"create table docs (id number, body clob) lob (body) store as docs_seg (tablespace lobs "
         "chunk 8192 nocache);",
         "TCreateTableSqlStatement"},
        {"create table c (a number) cache;", "TCreateTableSqlStatement"},
        {"alter table t add (c date, d number default 0 not null);", "TAlterTableStatement"},
        {"alter table t modify c date not null;", "TAlterTableStatement"},
        {"alter table t add constraint t_uk unique (b) using index tablespace idx;",
         "TAlterTableStatement"},
        {"alter table t drop (c, d) cascade constraints checkpoint 100;", "TAlterTableStatement"},
        {"alter table t set unused (c, d);", "TAlterTableStatement"},
        {"alter table t drop unused columns;", "TAlterTableStatement"},
        {"alter table t rename column b to bb;", "TAlterTableStatement"},
        {"alter table t rename constraint t_uk to t_uk2;", "TAlterTableStatement"},
        {"alter table t drop unique (b) keep index;", "TAlterTableStatement"},
        {"alter table t modify constraint t_ck enable validate;", "TAlterTableStatement"},
        {"alter table t disable constraint t_ck;", "TAlterTableStatement"},
        {"alter table t parallel 4 nocache;", "TAlterTableStatement"},
        {"create or replace force view v (a, b) as select a, b from t with read only;",
         "TCreateViewSqlStatement"},
        {"create view v2 as select * from t where a > 0 with check option constraint v2_ck;",
         "TCreateViewSqlStatement"},
        {"create bitmap index t_ix on t (b) local parallel 4;", "TCreateIndexSqlStatement"},
        {"create unique index t_ix2 on t (upper(b), a desc) tablespace idx nologging;",
         "TCreateIndexSqlStatement"},
        {"create table o (a number, e sys.mytype, g mdsys.sdo_geometry);",
         "TCreateTableSqlStatement"},
        {"alter table t add (x sys.xmltype);", "TAlterTableStatement"},
        {"alter table t add constraint t_pk primary key (a) using index (create index t_pk_ix on "
         "t (a) tablespace idx);",
         "TAlterTableStatement"},
        {"create table u (a number, constraint u_pk primary key (a) using index (create unique "
         "index u_ix on u (a)));",
         "TCreateTableSqlStatement"},
        {"create editioning view ev as select a from t;", "TCreateViewSqlStatement"},
        {"create or replace noforce editioning view ev as select a from t;",
         "TCreateViewSqlStatement"},
        {"create index gi on t (a) global partition by range (a) (partition p1 values less than "
         "(10), partition p2 values less than (maxvalue));",
         "TCreateIndexSqlStatement"},
        {"create index gi on t (a, b) global partition by range (a, b) (partition p1 values less "
         "than (to_date('2024-01-01', 'YYYY-MM-DD'), 0) tablespace ts1, partition p2 values less "
         "than (maxvalue, maxvalue));",
         "TCreateIndexSqlStatement"},
        {"create index gh on t (a) global partition by hash (a) partitions 4 store in (ts1, ts2);",
         "TCreateIndexSqlStatement"},
        {"create index gh on t (a) global partition by hash (a) (partition p1 tablespace ts1, "
         "partition p2) nologging;",
         "TCreateIndexSqlStatement"},
        {"create index ci on docs (body) indextype is ctxsys.context parameters ('sync (on "
         "commit)');",
         "TCreateIndexSqlStatement"},
        {"create index xi on docs (doc) indextype is xdb.xmlindex;", "TCreateIndexSqlStatement"},
        {"create index xi on docs (doc) indextype is xmlindex local parallel 2 parameters "
         "('paths (include (/a))');",
         "TCreateIndexSqlStatement"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        DdlStmt s(c.sql);
        ASSERT_NE(s.statement, nullptr);
        EXPECT_STREQ(s.statement->ClassName(), c.className);
        EXPECT_EQ(s.result, 0) << ToUtf8(s.statement->GetErrorMessages());
        EXPECT_TRUE(s.statement->Parsed);
    }
}

// The Oracle parts of the rebuilt texts, in their written order.
TEST(OracleDdl, RebuiltTexts) {
    const struct {
        const char* sql;
        const char* text;
    } cases[] = {
        {"CREATE GLOBAL TEMPORARY TABLE tmp (a NUMBER) ON COMMIT PRESERVE ROWS;",
         "create global temporary table tmp(a NUMBER) ON COMMIT PRESERVE ROWS;"},
        // Table properties written first stay first.
        {"CREATE TABLE t (a NUMBER) CACHE TABLESPACE users;",
         "create table t(a NUMBER)\nCACHE\nTABLESPACE users;"},
        // A list that mixes a column and a constraint keeps both, in order.
        {"ALTER TABLE t ADD (c DATE, CONSTRAINT t_ck CHECK (c > SYSDATE));",
         "alter table t ADD (c DATE, CONSTRAINT t_ck CHECK ( c > SYSDATE ));"},
        {"ALTER TABLE t DROP (c, d) CASCADE CONSTRAINTS;",
         "alter table t DROP (c, d) CASCADE CONSTRAINTS;"},
        {"ALTER TABLE t ENABLE CONSTRAINT t_ck;", "alter table t ENABLE CONSTRAINT t_ck;"},
        {"CREATE OR REPLACE FORCE VIEW v AS SELECT a FROM t;",
         "CREATE OR REPLACE force VIEW v as\nSelect a\nFrom t;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        DdlStmt s(c.sql);
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(s.rebuilt(), c.text);
    }
}

// ADD ( ... ) and MODIFY ( ... ) of two or more items: one item a line under the first, no blank
// inside the brackets whatever line breaks the input had, a comment after "(" kept there.
TEST(OracleDdl, AlterColumnListLayouts) {
    const struct {
        const char* sql;
        const char* layout;
    } cases[] = {
        {"alter table t add (\n  a number,\n  constraint t_ck check (a > 0)\n);",
         "ALTER TABLE t\n  ADD (a NUMBER,\n       CONSTRAINT t_ck CHECK (a > 0));"},
        {"alter table t modify (a number(10), b date not null);",
         "ALTER TABLE t\n  MODIFY (a NUMBER(10),\n          b DATE NOT NULL);"},
        {"alter table t add ( -- new\n a number,\n b date\n);",
         "ALTER TABLE t\n  ADD ( -- new\n       a NUMBER,\n       b DATE);"},
        {"alter table t add ( a number );", "ALTER TABLE t\n  ADD (a NUMBER);"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(formatted(c.sql), std::string(c.layout) + "\n");
    }
}

// Non-reserved words of the Oracle clauses take the keyword case; a name after TABLESPACE, a
// constraint name after CONSTRAINT and the view's column aliases stay names.
TEST(OracleDdl, KeywordCaseOfClauseWords) {
    const std::string sql =
        "create table t (a number) tablespace global nologging;\n"
        "create or replace view v (id, name) as select a, a from t with check option "
        "constraint option_ck;\n"
        "create global temporary table g (a number) on commit preserve rows;\n";
    const std::string out = formatted(sql);
    EXPECT_NE(out.find("TABLESPACE global\nNOLOGGING;"), std::string::npos) << out;
    EXPECT_NE(out.find("CREATE OR REPLACE VIEW v\n(id, name)"), std::string::npos) << out;
    EXPECT_NE(out.find("WITH CHECK OPTION CONSTRAINT option_ck;"), std::string::npos) << out;
    EXPECT_NE(out.find("CREATE GLOBAL TEMPORARY TABLE g"), std::string::npos) << out;
    EXPECT_NE(out.find("ON COMMIT PRESERVE ROWS;"), std::string::npos) << out;
}

// USING INDEX ( CREATE INDEX ... ): the nested statement is bound by its class (its index and
// table names known) and laid out by its own rules under its clause, its later lines under its
// first word.
TEST(OracleDdl, UsingIndexCreateIndex) {
    const struct {
        const char* sql;
        const char* layout;
    } cases[] = {
        {"alter table t3 add constraint pk3 primary key (a) using index (create index i3 on t3 "
         "(a) tablespace idx nologging);",
         "ALTER TABLE t3\n"
         "  ADD CONSTRAINT pk3 PRIMARY KEY (a) USING INDEX (CREATE INDEX i3\n"
         "                                                    ON t3 (a)\n"
         "                                                    TABLESPACE idx NOLOGGING);"},
        {"create table t (a number constraint t_pk primary key using index (create index t_ix "
         "on t (a) local));",
         "CREATE TABLE t\n"
         "  (\n"
         "     a NUMBER CONSTRAINT t_pk PRIMARY KEY USING INDEX (CREATE INDEX t_ix\n"
         "                                                         ON t (a)\n"
         "                                                         LOCAL)\n"
         "  );"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        DdlStmt s(c.sql);
        EXPECT_EQ(s.result, 0) << ToUtf8(s.statement->GetErrorMessages());
        EXPECT_TRUE(s.statement->Parsed);
        EXPECT_EQ(formatted(c.sql), std::string(c.layout) + "\n");
        EXPECT_EQ(formatted(formatted(c.sql)), formatted(c.sql));
    }
}

// After a table's column list only the clauses the grammar has no rule for (table partitioning,
// NESTED TABLE, SEGMENT CREATION, ROW MOVEMENT ...) are passed over (their words kept, the
// statement laid out by the fallback formatter); any other word
// the grammar refuses there (a typo, a clause written twice) is reported at its place, as after
// CREATE INDEX.
TEST(OracleDdl, RefusedWordsAfterTheColumnListAreReported) {
    const struct {
        const char* sql;
        const char* errors;  // "" when nothing is reported
    } cases[] = {
        {"create table t (a number) tablespce users;", "tablespce(1,27)"},
        {"create table t (a number) tablespace users tablespce x;", "tablespce(1,44)"},
        {"create table t (a number) cache parallel 4;", "parallel(1,33)"},
        {"create table t (a number) cache nocache;", "nocache(1,33)"},
        {"create index i on t (a) tablespce users;", "tablespce(1,25)"},
        {"create table t (a number) partition by range (a) (partition p1 values less than (10));",
         ""},
        {"create table t (a number) tablespace users partition by hash (a) partitions 4;", ""},
        {"create table t (a number, n nt_type) nested table n store as n_tab;", ""},
        {"create table t (a number) segment creation immediate tablespace users;", ""},
        {"create table t (a number) tablespace users enable row movement;", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        DdlStmt s(c.sql);
        const std::string errors = ToUtf8(s.statement->GetErrorMessages());
        if (*c.errors == 0) {
            EXPECT_EQ(errors, "");
        } else {
            EXPECT_NE(s.result, 0);
            EXPECT_EQ(errors.substr(0, std::string(c.errors).size()), c.errors) << errors;
        }
        EXPECT_EQ(squeezed(formatted(c.sql)).size(), squeezed(c.sql).size()) << formatted(c.sql);
    }
}

// A part that no class walks yet (the size unit of a storage clause) sends the statement to
// the fallback formatter: it is not bound, and its output keeps every token.
TEST(OracleDdl, StatementWithAnUnwalkedPartFallsBackWithEveryToken) {
    const char* cases[] = {
        "create table t (a number) storage (initial 64k next 64k);",
    };
    for (const char* sql : cases) {
        SCOPED_TRACE(sql);
        DdlStmt s(sql);
        EXPECT_NE(s.result, 0);
        EXPECT_FALSE(s.statement->Parsed);
        EXPECT_EQ(squeezed(formatted(sql)).size(), squeezed(sql).size()) << formatted(sql);
    }
}

// Every table, view and index statement of the Oracle corpus is bound by its class, except the
// forms listed here with the reason they fall back.
TEST(OracleDdl, CorpusStatementsAreBound) {
    const std::filesystem::path corpus =
        std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "oracle";
    int bound = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.path().extension() != ".sql") continue;
        SCOPED_TRACE(entry.path().filename().string());
        TQuorinParser p(DbVOracle);
        p.SqlText.SetText(FromUtf8(zant::testing::readWholeFile(entry.path())));
        ASSERT_EQ(p.GetRawSqlStatements(), 0);
        TKxStatementList& statements = p.GetSqlStatements();
        for (int i = 0; i < statements.Count(); ++i) {
            TCustomSqlStatement* s = statements.GetStatement(i);
            switch (s->SqlStatementType) {
                case sstCreateTable:
                case sstAlterTable:
                case sstOracleCreateView:
                case sstOracleCreateIndex:
                case sstOracleCreateMaterializedView:
                case sstOracleCreateMaterializedViewLog:
                    break;
                default:
                    continue;
            }
            s->ParseStatement(nullptr, false);
            std::string text;
            for (int k = 0; k < s->SourceTokenList->Count(); ++k)
                text += ToUtf8(s->SourceTokenList->GetItem(k)->AsText);
            // The grammar has no rule for table partitioning (PARTITION BY after the columns).
            const bool known = s->SqlStatementType == sstCreateTable &&
                               text.find("PARTITION BY") != std::string::npos;
            if (known) continue;
            EXPECT_TRUE(s->Parsed) << text << ": " << ToUtf8(s->GetErrorMessages()) << "\n"
                                   << formatted(text);
            ++bound;
        }
    }
    EXPECT_GE(bound, 10);
}

// A broken CREATE TABLE inserted into an install script gets an error entry at its position and
// the fallback layout; every other statement's output stays the same.
TEST(OracleDdl, BrokenStatementChangesOnlyItsOwnOutput) {
    const std::string script = zant::testing::readWholeFile(
        std::filesystem::path(ZANT_TEST_DATA) / "golden" / "oracle" / "ddl" / "ddl_tables.sql");
    const std::string marker = "-- Changes after the first release.";
    const std::size_t at = script.find(marker);
    ASSERT_NE(at, std::string::npos);
    const std::string broken = "create table BROKEN (A number,, B date);\n\n";
    const auto lines = [](const std::string& sql, std::string& errors) {
        TQuorinParser p(DbVOracle);
        TWideStringList input;
        input.SetText(FromUtf8(sql));
        p.SetSqlText(input);
        p.ppv4(ofSql);
        errors = ToUtf8(p.GetErrorMessages());
        std::vector<std::string> out;
        std::string line;
        for (char c : ToUtf8(p.GetFormattedSqlText().Text())) {
            if (c == '\r') continue;
            if (c == '\n') {
                out.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        out.push_back(line);
        return out;
    };
    std::string errors;
    const std::vector<std::string> before = lines(script, errors);
    EXPECT_EQ(errors, "");
    const std::vector<std::string> after =
        lines(script.substr(0, at) + broken + script.substr(at), errors);
    const int line = 1 + static_cast<int>(std::count(script.begin(), script.begin() + at, '\n'));
    EXPECT_EQ(errors.rfind(",(" + std::to_string(line) + ",31)", 0), 0u) << errors;

    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    EXPECT_EQ(prefix + suffix, before.size());
    std::string inserted;
    for (std::size_t i = prefix; i < after.size() - suffix; ++i) inserted += after[i] + "\n";
    // The fallback layout: the same words, keywords in upper case (the names are written so).
    std::string words = squeezed(broken);
    std::transform(words.begin(), words.end(), words.begin(), ::toupper);
    EXPECT_EQ(squeezed(inserted), words) << inserted;
}

TEST(OracleDdl, GoldenLayouts) {
    const std::filesystem::path folder =
        std::filesystem::path(ZANT_TEST_DATA) / "golden" / "oracle" / "ddl";
    EXPECT_GE(zant::testing::runGoldenFolder(folder, DbVOracle), 2);
}

}  // namespace
