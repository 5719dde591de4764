// DROP TABLE, VIEW and INDEX, TRUNCATE TABLE and CREATE DATABASE in the Oracle, MySQL and DB2
// scripts: classes, binding, rebuilt texts, walks that keep every word, the statements left to
// the fallback formatter when their tree leaves a word out, and the golden layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "engine/statements/goldenfolder.h"
#include "engine/statements/parsedquery.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "statements/createdatabasestatement.h"
#include "statements/dropstatements.h"

using namespace zant;
using namespace zant::testing;

namespace {

struct DropScript {
    TQuorinParser parser;
    DropScript(const std::string& sql, TDbVendor vendor) : parser(vendor) {
        TWideStringList lines;
        lines.SetText(FromUtf8(sql));
        parser.SetSqlText(lines);
        parser.Parse();
    }
    TCustomSqlStatement* statement(int i = 0) { return parser.SqlStatements.GetStatement(i); }
};

std::string rebuiltDrop(TCustomSqlStatement* s) {
    s->BuildSql();
    std::string out;
    for (char c : ToUtf8(s->SqlText))
        if (c != '\r') out += c;
    return out;
}

// The solid words of the statement's own tokens, the terminator included.
std::string dropOwnWords(TCustomSqlStatement* s) {
    std::vector<TSourceToken*> words;
    for (int i = 0; i < s->SourceTokenList->Count(); ++i)
        if (s->SourceTokenList->GetItem(i)->IsSolidToken() &&
            !s->SourceTokenList->GetItem(i)->AsText.empty())
            words.push_back(s->SourceTokenList->GetItem(i));
    return joined(words);
}

struct DropBindCase {
    const char* id;
    TDbVendor vendor;
    const char* sql;
    const char* className;
    const char* text;  ///< the rebuilt text
};

}  // namespace

// Each statement gets its class, binds, rebuilds its text and walks every word of it in order.
TEST(DropStatements, BindRebuildAndWalk) {
    const DropBindCase cases[] = {
        {"drop-1.oracle-table", DbVOracle, "drop table s.t", "TDropTableSqlStatement",
         "drop table s.t"},
        {"drop-1.oracle-table-purge", DbVOracle, "drop table t purge;", "TDropTableSqlStatement",
         "drop table t purge"},
        {"drop-1.oracle-table-cascade", DbVOracle, "DROP TABLE t CASCADE CONSTRAINTS PURGE;",
         "TDropTableSqlStatement", "drop table t cascade constraints purge"},
        {"drop-1.oracle-view-cascade", DbVOracle, "drop view v cascade constraints;",
         "TDropViewSqlStatement", "drop view v cascade constraints"},
        {"drop-1.oracle-index-force", DbVOracle, "drop index s.i force;",
         "TDropIndexSqlStatement", "drop index s.i force"},
        {"drop-1.oracle-truncate", DbVOracle, "Truncate Table s.t;", "TTruncateTable",
         "Truncate Table s.t"},
        {"drop-1.mysql-two-tables", DbVMysql, "drop table a, b;", "TDropTableSqlStatement",
         "drop table a,b"},
        {"drop-1.mysql-temporary", DbVMysql, "drop temporary table if exists t restrict;",
         "TDropTableSqlStatement", "drop temporary table if exists t restrict"},
        {"drop-1.mysql-cascade", DbVMysql, "drop table a,b cascade;", "TDropTableSqlStatement",
         "drop table a,b cascade"},
        {"drop-1.mysql-index", DbVMysql, "drop index i force;", "TDropIndexSqlStatement",
         "drop index i force"},
        {"drop-1.mysql-view", DbVMysql, "drop view d.v;", "TDropViewSqlStatement",
         "drop view d.v"},
        {"drop-1.mysql-database", DbVMysql,
         "create database if not exists d character set utf8 collate utf8_bin;",
         "TCreateDatabaseSqlStatement",
         "create database if not exists d\n  character set utf8 collate utf8_bin;"},
        {"drop-1.mysql-database-collate", DbVMysql, "create database d collate utf8_bin",
         "TCreateDatabaseSqlStatement", "create database d\n  collate utf8_bin"},
        {"drop-1.mysql-database-plain", DbVMysql, "CREATE DATABASE d;",
         "TCreateDatabaseSqlStatement", "CREATE DATABASE d;"},
        {"drop-1.db2-table-cascade", DbVDB2, "drop table s.t cascade constraints",
         "TDropTableSqlStatement", "drop table s.t cascade constraints"},
        {"drop-1.db2-truncate", DbVDB2, "truncate table s.t immediate", "TTruncateTable",
         "truncate table s.t immediate"},
    };
    for (const DropBindCase& c : cases) {
        SCOPED_TRACE(c.id);
        DropScript p(c.sql, c.vendor);
        ASSERT_EQ(p.parser.SqlStatements.Count(), 1);
        TCustomSqlStatement* s = p.statement();
        EXPECT_STREQ(s->ClassName(), c.className);
        EXPECT_TRUE(s->Parsed) << ToUtf8(p.parser.GetErrorMessages());
        EXPECT_EQ(s->GetErrorCount(), 0);
        EXPECT_EQ(rebuiltDrop(s), c.text);
        TokenCollector walk;
        s->Iterate(&walk);
        const std::string walked = joined(walk.tokens);
        const std::string words = dropOwnWords(s);
        // The walk offers every word; DROP VIEW, DROP INDEX and TRUNCATE leave the ";" to the
        // statement list.
        EXPECT_TRUE(walked == words || walked + " ;" == words) << walked << " | " << words;
    }
}

// The dropped tables are the statement's tables, with the effect "drop"; the flags of the
// MySQL form and the temporary kind come from the tree.
TEST(DropStatements, TablesAndFlags) {
    DropScript my("drop temporary table if exists a, b cascade;", DbVMysql);
    auto* drop = dynamic_cast<TDropTableSqlStatement*>(my.statement());
    ASSERT_NE(drop, nullptr);
    ASSERT_EQ(drop->getTables()->Count(), 2);
    EXPECT_EQ(ToUtf8(drop->getTables()->GetTable(1)->GetTablename()), "b");
    EXPECT_EQ(drop->getTables()->GetTable(0)->effectType, tetDrop);
    EXPECT_EQ(drop->TempTableType, tttTemporary);
    EXPECT_TRUE(drop->MySQL_if_exists);
    EXPECT_TRUE(drop->IsCascade);
    EXPECT_FALSE(drop->IsRestrict);
    EXPECT_EQ(ToUtf8(drop->GetName()), "a");

    DropScript ora("drop view s.v;\ndrop index s.i;", DbVOracle);
    EXPECT_EQ(ToUtf8(ora.statement(0)->GetName()), "s.v");
    EXPECT_EQ(ToUtf8(ora.statement(1)->GetName()), "s.i");
}

// CREATE DATABASE marks its name as a database and reports it once; an Oracle one binds with
// all its clauses, its rebuilt text one clause a line.
TEST(DropStatements, CreateDatabaseReportsItsName) {
    struct Case {
        TDbVendor vendor;
        const char* sql;
        const char* rebuilt;
    } const cases[] = {
        {DbVMysql, "create database shop character set utf8;",
         "create database shop\r\n  character set utf8;"},
        {DbVOracle,
         "create database shop user sys identified by pw maxlogfiles 16\n"
         "  character set al32utf8 set time_zone = '+00:00';",
         "create database shop\r\n  user sys identified by pw\r\n  maxlogfiles 16\r\n"
         "  character set al32utf8\r\n  set time_zone = '+00:00';"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        TQuorinParser parser(c.vendor);
        std::vector<std::string> reported;
        parser.OnDatabaseToken = [&](TKxComponent*, TSourceToken* token, TKxComponent*) {
            reported.push_back(ToUtf8(token->AsText));
        };
        TWideStringList lines;
        lines.SetText(FromUtf8(c.sql));
        parser.SetSqlText(lines);
        parser.Parse();
        auto* s = dynamic_cast<TCreateDatabaseSqlStatement*>(parser.SqlStatements.GetStatement(0));
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->Parsed);
        EXPECT_EQ(s->GetErrorCount(), 0);
        ASSERT_NE(s->nameToken(), nullptr);
        EXPECT_EQ(s->nameToken()->DBObjType, ttobjDatabase);
        EXPECT_EQ(reported, std::vector<std::string>{"shop"});
        s->BuildSql();
        EXPECT_EQ(ToUtf8(s->SqlText), c.rebuilt);
    }
}

// A statement whose tree leaves a word out stays unparsed without an error, so the fallback
// formatter writes all of it; a statement its class cannot bind at all does the same.
TEST(DropStatements, WordsOutsideTheTreeFallBack) {
    struct Case {
        const char* id;
        TDbVendor vendor;
        const char* sql;
    } const cases[] = {
        // The Oracle grammar accepts DROP STORAGE after the name but keeps no node for it.
        {"fallback-1.truncate-drop-storage", DbVOracle, "truncate table t drop storage;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DropScript p(c.sql, c.vendor);
        ASSERT_EQ(p.parser.SqlStatements.Count(), 1);
        EXPECT_FALSE(p.statement()->Parsed);
        EXPECT_EQ(p.statement()->GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
    }
}

// Whole scripts of these statements laid out end to end (the MySQL ones run with the other
// MySQL golden scripts).
TEST(DropStatements, GoldenLayouts) {
    const std::filesystem::path golden = std::filesystem::path(ZANT_TEST_DATA) / "golden";
    EXPECT_GE(runGoldenFolder(golden / "oracle" / "drop", DbVOracle), 1);
    EXPECT_GE(runGoldenFolder(golden / "db2" / "drop", DbVDB2), 1);
}
