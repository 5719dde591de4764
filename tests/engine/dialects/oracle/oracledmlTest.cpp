// Oracle INSERT, UPDATE, DELETE and MERGE bound by the shared statement classes: what binding
// records (kinds of inserted values, hints, multi-table targets, MERGE clauses), the rebuilt
// texts, walks that offer every token, statements left to the fallback formatter with every
// token kept, and the golden layouts under data/golden/oracle/dml.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "engine/statements/goldenfolder.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "statements/deletestatement.h"
#include "statements/insertstatement.h"
#include "statements/mergestatement.h"
#include "statements/updatestatement.h"

using namespace zant;

namespace {

/// A one-statement Oracle script split by a facade, its statement parsed and bound.
struct DmlStmt {
    std::unique_ptr<TQuorinParser> facade = std::make_unique<TQuorinParser>(DbVOracle);
    TCustomSqlStatement* statement = nullptr;
    int result = -1;

    explicit DmlStmt(const std::string& sql) {
        facade->SqlText.SetText(FromUtf8(sql));
        EXPECT_EQ(facade->GetRawSqlStatements(), 0);
        statement = facade->GetSqlStatements().GetStatement(0);
        if (statement != nullptr) result = statement->ParseStatement(nullptr, false);
    }
    template <typename T>
    T* as() const {
        return dynamic_cast<T*>(statement);
    }
    std::string rebuilt() const {
        statement->BuildSql();
        std::string text;
        for (char c : ToUtf8(statement->SqlText))
            if (c != '\r') text += c;
        return text;
    }
};

class DmlTokenSet : public TKxVisitorAbs {
public:
    std::set<const TSourceToken*> seen;
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        if (const TSourceToken* t = obj->AsSourceToken()) seen.insert(t);
    }
};

/// The solid tokens of the statement, terminator left out, that its walk does not offer.
std::string dmlUnwalked(TCustomSqlStatement* s) {
    DmlTokenSet walk;
    s->Iterate(&walk);
    std::string missing;
    for (int i = 0; i < s->SourceTokenList->Count(); ++i) {
        const TSourceToken* t = s->SourceTokenList->GetItem(i);
        if (t->TokenCode == 0 || t == s->TerminatorToken) break;
        if (t->IsSolidToken() && walk.seen.count(t) == 0) missing += ToUtf8(t->AsText) + " ";
    }
    return missing;
}

std::string dmlFormatted(const std::string& sql, std::string* errors = nullptr) {
    TQuorinParser p(DbVOracle);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    if (errors != nullptr) *errors = ToUtf8(p.GetErrorMessages());
    std::string text;
    for (char c : ToUtf8(p.GetFormattedSqlText().Text()))
        if (c != '\r') text += c;
    return text;
}

/// The text without blanks and line breaks, in lower case: what must survive any layout.
std::string dmlSqueezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r') out += static_cast<char>(std::tolower(c));
    return out;
}

// The kinds of inserted values the Oracle forms bind to, their hints and rebuilt texts.
TEST(OracleDml, InsertForms) {
    struct Case {
        const char* id;
        const char* sql;
        TInsertValueType kind;
        bool withInto;
        const char* hint;
        const char* rebuilt;
    };
    const Case cases[] = {
        {"insert-1.row", "insert into t (a, b) values (1, 'x');", ivtValue, true, "",
         "insert into t(a,b) values (1,'x');"},
        {"insert-1.row-no-columns", "insert into t values (1, 2)", ivtValue, true, "",
         "insert into t values (1,2)"},
        {"insert-1.query-hint", "insert /*+ append */ into t select * from s", ivtSubquery, true,
         "/*+ append */", "insert /*+ append */  into t Select *\nFrom s"},
        {"insert-1.line-hint", "insert --+ append\ninto t select a from s", ivtSubquery, true,
         "--+ append", "insert --+ append \n into t Select a\nFrom s"},
        {"insert-1.plain-comment-no-hint", "insert /* load */ into t values (1)", ivtValue, true,
         "", "insert into t values (1)"},
        {"insert-1.record", "insert into t values r_emp", ivtOracleRecord, true, "",
         "insert into t VALUES r_emp"},
        {"insert-1.returning", "insert into t (a) values (1) returning id into :id", ivtValue,
         true, "", "insert into t(a) values (1)\nreturning id into :id"},
        {"insert-2.all", "insert all into t (a) values (x) into u values (y) select x, y from s",
         ivtMultiTable, false, "",
         "insert all\ninto t(a)\nvalues(x)\ninto u\nvalues(y)\nSelect x,\ny\nFrom s"},
        {"insert-2.first-else",
         "insert first when x > 1 then into t values (x) else into u values (x) select x from s",
         ivtMultiTable, false, "",
         "insert first\nwhen x > 1\nthen\ninto t\nvalues(x)\nelse\ninto u\nvalues(x)\nSelect x\n"
         "From s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DmlStmt s(c.sql);
        auto* insert = s.as<TInsertSqlStatement>();
        ASSERT_NE(insert, nullptr);
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(insert->ValueType, c.kind);
        EXPECT_EQ(insert->IsWithInto, c.withInto);
        EXPECT_EQ(ToUtf8(insert->OracleHint.str()), c.hint);
        EXPECT_EQ(s.rebuilt(), c.rebuilt);
        EXPECT_EQ(dmlUnwalked(insert), "");
    }
}

// A multi-table INSERT has no target table of its own; each INTO target is analysed with its
// columns and values, and the WHEN parts keep their targets.
TEST(OracleDml, MultiTableTargets) {
    DmlStmt s(
        "insert first when a > 0 then into t1 (c1, c2) values (a, b) into t2 values (a) "
        "when a < 0 then into t3 values (b) else into t4 (c) values (a) select a, b from s");
    auto* insert = s.as<TInsertSqlStatement>();
    ASSERT_NE(insert, nullptr);
    ASSERT_EQ(s.result, 0);
    EXPECT_EQ(insert->TargetTable, nullptr);
    ASSERT_EQ(insert->InsertConditions.size(), 2u);
    ASSERT_EQ(insert->InsertConditions[0].Targets.size(), 2u);
    const TInsertIntoTarget& first = insert->InsertConditions[0].Targets[0];
    ASSERT_NE(first.Table, nullptr);
    EXPECT_EQ(ToUtf8(first.Table->GetAsText()), "t1");
    EXPECT_EQ(first.Columns->Count(), 2);
    EXPECT_EQ(first.Values->Count(), 2);
    ASSERT_EQ(insert->InsertIntoValues.size(), 1u);
    EXPECT_EQ(insert->InsertIntoValues[0].Columns->Count(), 1);
    EXPECT_NE(insert->SubQuery, nullptr);
    EXPECT_EQ(ToUtf8(insert->GetAsXmlText()).find("<table"), std::string::npos);
}

// UPDATE and DELETE: hints, RETURNING, a SET of several columns from a query, DELETE without
// FROM; the rebuilt texts and walks.
TEST(OracleDml, UpdateAndDelete) {
    struct Case {
        const char* id;
        const char* sql;
        const char* hint;
        const char* rebuilt;
    };
    const Case cases[] = {
        {"update-1.hint-returning",
         "update /*+ index(t t_pk) */ t set a = 1, b = b + 1 where id = 2 returning a into :a",
         "/*+ index(t t_pk) */",
         "update /*+ index(t t_pk) */ t set a = 1,\nb = b + 1\nwhere id = 2\nreturning a into :a"},
        {"update-1.columns-from-query",
         "update t e set (a, b) = (select x, y from u where u.id = e.id)", "",
         "update t e set (a,b) = (Select x,\ny\nFrom u\nWhere u.id = e.id)"},
        {"delete-1.no-from", "delete t where a = 1", "", "Delete t\nWhere a = 1"},
        {"delete-1.hint", "delete /*+ parallel(t 4) */ from t where a < 0",
         "/*+ parallel(t 4) */", "Delete /*+ parallel(t 4) */  from t\nWhere a < 0"},
        {"delete-1.bulk-returning", "delete from t returning a bulk collect into l_a", "",
         "Delete from t\nreturning a bulk collect into l_a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DmlStmt s(c.sql);
        ASSERT_NE(s.statement, nullptr);
        ASSERT_TRUE(s.as<TUpdateSqlStatement>() != nullptr || s.as<TDeleteSqlStatement>() != nullptr);
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(ToUtf8(s.statement->OracleHint.str()), c.hint);
        EXPECT_EQ(s.rebuilt(), c.rebuilt);
        EXPECT_EQ(dmlUnwalked(s.statement), "");
    }
}

// MERGE: the source query or name, the two WHEN clauses in written order, their SET items,
// columns and values.
TEST(OracleDml, MergeClauses) {
    {
        DmlStmt s(
            "merge into t using (select id, a from s) x on (t.id = x.id) "
            "when matched then update set t.a = x.a, t.b = 0 where x.a > 0 delete where t.a = 0 "
            "when not matched then insert (id, a) values (x.id, x.a) where x.a is not null");
        auto* merge = s.as<TMergeSqlStatement>();
        ASSERT_NE(merge, nullptr);
        ASSERT_EQ(s.result, 0);
        EXPECT_NE(merge->SourceQuery, nullptr);
        EXPECT_NE(merge->MatchedClause, nullptr);
        EXPECT_NE(merge->NotMatchedClause, nullptr);
        EXPECT_TRUE(merge->IsMatchedFirst);
        EXPECT_EQ(merge->UpdateSetItems->Count(), 2);
        EXPECT_EQ(merge->InsertColumns->Count(), 2);
        EXPECT_EQ(merge->InsertValues->Count(), 2);
        EXPECT_EQ(dmlUnwalked(merge), "");
    }
    {
        DmlStmt s(
            "merge into t using s on (t.id = s.id) when not matched then insert (id) values "
            "(s.id) when matched then update set t.a = s.a;");
        auto* merge = s.as<TMergeSqlStatement>();
        ASSERT_NE(merge, nullptr);
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(merge->SourceQuery, nullptr);
        EXPECT_FALSE(merge->IsMatchedFirst);
        EXPECT_EQ(s.rebuilt(),
                  "MERGE into t\nUSING s on (t.id = s.id)\nwhen not matched then insert (id) "
                  "values (s.id)\nwhen matched then update set t.a = s.a;");
        EXPECT_EQ(dmlUnwalked(merge), "");
    }
    {
        // INSERT without its column list.
        DmlStmt s("merge into t using s on (t.id = s.id) when not matched then insert values "
                  "(s.id, s.a);");
        auto* merge = s.as<TMergeSqlStatement>();
        ASSERT_NE(merge, nullptr);
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(merge->InsertColumns->Count(), 0);
        EXPECT_EQ(merge->InsertValues->Count(), 2);
        EXPECT_EQ(s.rebuilt(),
                  "MERGE into t\nUSING s on (t.id = s.id)\nwhen not matched then insert values "
                  "(s.id,s.a);");
        EXPECT_EQ(dmlUnwalked(merge), "");
        EXPECT_EQ(dmlFormatted("merge into t using s on (t.id = s.id) when not matched then "
                               "insert values (s.id, s.a);"),
                  "MERGE INTO t\nUSING s\nON ( t.id = s.id )\nWHEN NOT MATCHED THEN\n  INSERT\n"
                  "  VALUES (s.id,\n          s.a);\n");
    }
}

// LOG ERRORS is read into no tree, but the INSERT keeps its words: the statement is bound and
// laid out by its class, the clause written as it stands. A statement the grammar refuses
// reports its error and goes to the fallback formatter; the statements around both keep their
// own layouts.
TEST(OracleDml, StatementsLeftToTheFallbackFormatter) {
    const std::string logErrors =
        "insert into t (a) values (1) log errors into err$_t ('load') reject limit unlimited;\n";
    {
        DmlStmt s(logErrors);
        ASSERT_NE(s.as<TInsertSqlStatement>(), nullptr);
        EXPECT_FALSE(s.statement->isnotParsedOrParseError());
        EXPECT_EQ(s.statement->GetErrorCount(), 0);
    }
    const std::string before = "update t set a = 1 where b = 2;\n";
    const std::string after = "delete from t where a = 1;\n";
    std::string errors;
    const std::string out = dmlFormatted(before + logErrors + after, &errors);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(dmlSqueezed(out), dmlSqueezed(before + logErrors + after));
    EXPECT_NE(out.find("UPDATE t\nSET    a = 1\nWHERE  b = 2;"), std::string::npos) << out;
    EXPECT_NE(out.find("DELETE FROM t\nWHERE  a = 1;"), std::string::npos) << out;
    EXPECT_NE(out.find("VALUES      (1) LOG ERRORS INTO err$_t ('load') REJECT LIMIT UNLIMITED;"),
              std::string::npos)
        << out;

    const std::string broken = "update t set a = where b = 2;\n";
    const std::string withBroken = dmlFormatted(before + broken + after, &errors);
    EXPECT_NE(errors.find("(2,"), std::string::npos) << errors;
    EXPECT_EQ(dmlSqueezed(withBroken), dmlSqueezed(before + broken + after));
    EXPECT_NE(withBroken.find("DELETE FROM t\nWHERE  a = 1;"), std::string::npos) << withBroken;
}

// Statements holding words the grammar reads into no tree (TABLE ( ... ), the inside of PIVOT,
// UNPIVOT and XMLTABLE, LOG ERRORS) are bound by their classes, data changes and views alike: the
// checks that every token is kept count those words, which are written as they stand, and the
// text rebuilt from the tree keeps them.
TEST(OracleDml, WordsKeptAsWrittenBind) {
    struct Case {
        const char* id;
        const char* sql;
        const char* asWritten;  ///< a run of the output written as in the input
    };
    const Case cases[] = {
        {"words-2.insert-pivot",
         "insert into q select * from s pivot (sum(a) for k in ('X' as x, 'Y' as y));\n",
         "PIVOT (Sum(a) FOR k IN ('X' AS x, 'Y' AS y));"},
        {"words-2.delete-table-collection",
         "delete from t where a in (select column_value from table(v_ids));\n", "TABLE(v_ids)"},
        {"words-2.delete-from-table-query",
         "delete from table(select items from orders where id = 1) i where i.qty = 0;\n",
         "WHERE  i.qty = 0;"},
        {"words-2.update-xmltable",
         "update t set a = (select max(x.id) from d, xmltable('/a' passing d.doc columns id "
         "number path '@id') x);\n",
         "XMLTABLE('/a' passing d.doc COLUMNS id NUMBER path '@id') x"},
        {"words-2.insert-log-errors",
         "insert into t (a) values (1) log errors into e ('x') reject limit 5;\n",
         "LOG ERRORS INTO e ('x') REJECT LIMIT 5;"},
        {"words-2.view-unpivot",
         "create view v as select * from s unpivot (v for q in (q1, q2));\n",
         "UNPIVOT (v FOR q IN (q1, q2));"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DmlStmt s(c.sql);
        ASSERT_NE(s.statement, nullptr);
        EXPECT_FALSE(s.statement->isnotParsedOrParseError());
        EXPECT_EQ(s.statement->GetErrorCount(), 0) << ToUtf8(s.statement->GetErrorMessages());
        std::string errors;
        const std::string out = dmlFormatted(c.sql, &errors);
        EXPECT_EQ(errors, "");
        EXPECT_EQ(dmlSqueezed(out), dmlSqueezed(c.sql));
        EXPECT_NE(out.find(c.asWritten), std::string::npos) << out;
        // The text rebuilt from the tree keeps them too.
        EXPECT_EQ(dmlSqueezed(s.rebuilt()), dmlSqueezed(c.sql)) << s.rebuilt();
    }
}

TEST(OracleDml, GoldenLayouts) {
    const std::filesystem::path folder =
        std::filesystem::path(ZANT_TEST_DATA) / "golden" / "oracle" / "dml";
    EXPECT_GE(zant::testing::runGoldenFolder(folder, DbVOracle), 5);
}

// A second run over the laid-out statements changes nothing.
TEST(OracleDml, LayoutIsStable) {
    const std::filesystem::path folder =
        std::filesystem::path(ZANT_TEST_DATA) / "golden" / "oracle" / "dml";
    for (const char* name : {"dml_insert", "dml_update_delete", "dml_merge", "dml_plsql"}) {
        SCOPED_TRACE(name);
        const std::string once = dmlFormatted(zant::testing::readWholeFile(folder / (std::string(name) + ".sql")));
        EXPECT_EQ(dmlFormatted(once), once);
    }
}

}  // namespace

namespace {

// Every INSERT, UPDATE, DELETE and MERGE of the Oracle corpus is bound by its class, LOG ERRORS
// included.
TEST(OracleDml, CorpusStatementsBind) {
    const std::filesystem::path corpus = std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "oracle";
    int statements = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.path().extension() != ".sql") continue;
        SCOPED_TRACE(entry.path().filename().string());
        TQuorinParser p(DbVOracle);
        p.SqlText.SetText(FromUtf8(zant::testing::readWholeFile(entry.path())));
        ASSERT_EQ(p.GetRawSqlStatements(), 0);
        TKxStatementList& list = p.GetSqlStatements();
        for (int i = 0; i < list.Count(); ++i) {
            TCustomSqlStatement* s = list.GetStatement(i);
            const TSqlStatementType type = s->SqlStatementType;
            if (type != sstInsert && type != sstUpdate && type != sstDelete && type != sstMerge)
                continue;
            ++statements;
            s->ParseStatement(nullptr, false);
            std::string text;
            for (int t = 0; t < s->SourceTokenList->Count(); ++t)
                text += ToUtf8(s->SourceTokenList->GetItem(t)->AsText);
            EXPECT_FALSE(s->isnotParsedOrParseError())
                << text << ": " << ToUtf8(s->GetErrorMessages());
            EXPECT_EQ(s->GetErrorCount(), 0) << text << ": " << ToUtf8(s->GetErrorMessages());
        }
    }
    EXPECT_GE(statements, 5);
}

}  // namespace
