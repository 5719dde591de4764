// The MySQL corpus through the facade: the inventory and warehouse scripts parse without an error
// entry, the statements with a class of their own are bound (routines and triggers too), and a
// broken statement put into a script gets its entry and leaves the output of every other
// statement as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

std::string readCorpus(const char* name) {
    const std::filesystem::path path =
        std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "mysql" / name;
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The script formatted by a MySQL facade, LF line ends; `errors` gets the error count.
std::string format(const std::string& sql, int& errors) {
    TQuorinParser p(DbVMysql);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    errors = p.GetErrorCount();
    std::string out;
    for (char c : ToUtf8(p.GetFormattedSqlText().Text()))
        if (c != '\r') out += c;
    return out;
}

bool isBoundType(TSqlStatementType type) {
    switch (type) {
        case sstSelect:
        case sstInsert:
        case sstUpdate:
        case sstDelete:
        case sstCreateTable:
        case sstAlterTable:
        case sstCreateIndex:
        case sstCreateView:
        case sstMySQLCreateProcedure:
        case sstMySQLCreateFunction:
        case sstMySQLCreateTrigger:
        case sstMySQLSet:
            return true;
        default:
            return false;
    }
}

TEST(MySQLCorpus, InventoryScriptsParseAndBind) {
    for (const char* name : {"inventory_schema.sql", "inventory_load.sql", "inventory_routines.sql",
                             "warehouse_routines.sql"}) {
        SCOPED_TRACE(name);
        const std::string script = readCorpus(name);
        ASSERT_FALSE(script.empty());
        TQuorinParser facade(DbVMysql);
        facade.SqlText.SetText(FromUtf8(script));
        facade.Parse();
        EXPECT_EQ(facade.GetErrorCount(), 0) << ToUtf8(facade.GetErrorMessages());
        TKxStatementList& statements = facade.GetSqlStatements();
        int bound = 0;
        for (int i = 0; i < statements.Count(); ++i) {
            TCustomSqlStatement* s = statements.GetStatement(i);
            if (!isBoundType(s->SqlStatementType)) continue;
            EXPECT_TRUE(s->Parsed) << ToUtf8(s->RawSqlText.str());
            ++bound;
        }
        EXPECT_GT(bound, 5);
    }
}

// The statement that does not parse is one paragraph of the output, laid out by the fallback
// formatter; without that paragraph the output is the one of the script without the statement.
TEST(MySQLCorpus, BrokenStatementLeavesTheOthersAsTheyWere) {
    zant::testing::FmtOptScope options;
    const std::string script = readCorpus("inventory_load.sql");
    const std::string anchor = "UPDATE stock_level l";
    const std::size_t at = script.find(anchor);
    ASSERT_NE(at, std::string::npos);
    const std::string broken = "SELECT sku, FROM product /* broken */ WHERE;\n\n";
    int cleanErrors = 0;
    int brokenErrors = 0;
    const std::string clean = format(script, cleanErrors);
    const std::string withBroken =
        format(script.substr(0, at) + broken + script.substr(at), brokenErrors);
    EXPECT_EQ(cleanErrors, 0);
    EXPECT_EQ(brokenErrors, 1);

    TQuorinParser facade(DbVMysql);
    facade.SqlText.SetText(FromUtf8(script.substr(0, at) + broken + script.substr(at)));
    facade.Parse();
    ASSERT_EQ(facade.GetErrorCount(), 1);
    const TSyntaxError& e = facade.GetSyntaxError(0);
    // FROM is retried as a name (a column after the comma), so the error stands at WHERE.
    EXPECT_EQ(ToUtf8(e.errorstr), "WHERE");
    EXPECT_EQ(e.errorxpos, 12);
    EXPECT_EQ(e.errorypos, 39);

    // Drop the paragraph holding the broken statement.
    const std::size_t mark = withBroken.find("/* broken */");
    ASSERT_NE(mark, std::string::npos);
    std::size_t begin = withBroken.rfind("\n\n", mark);
    begin = begin == std::string::npos ? 0 : begin + 2;
    std::size_t end = withBroken.find("\n\n", mark);
    ASSERT_NE(end, std::string::npos);
    end += 2;
    EXPECT_EQ(withBroken.substr(0, begin) + withBroken.substr(end), clean);
}

// The same between DELIMITER lines: a broken procedure among routines that parse.
TEST(MySQLCorpus, BrokenRoutineLeavesTheOthersAsTheyWere) {
    zant::testing::FmtOptScope options;
    const std::string script = readCorpus("warehouse_routines.sql");
    const std::string anchor = "CREATE FUNCTION landed_cost";
    const std::size_t at = script.find(anchor);
    ASSERT_NE(at, std::string::npos);
    const std::string broken =
        "CREATE PROCEDURE broken_one() BEGIN IF THEN SELECT 1; END IF; END$$\n\n";
    int cleanErrors = 0;
    int brokenErrors = 0;
    const std::string clean = format(script, cleanErrors);
    const std::string withBroken =
        format(script.substr(0, at) + broken + script.substr(at), brokenErrors);
    EXPECT_EQ(cleanErrors, 0);
    EXPECT_EQ(brokenErrors, 1);

    TQuorinParser facade(DbVMysql);
    facade.SqlText.SetText(FromUtf8(script.substr(0, at) + broken + script.substr(at)));
    facade.Parse();
    ASSERT_EQ(facade.GetErrorCount(), 1);
    const TSyntaxError& e = facade.GetSyntaxError(0);
    // THEN is read as a name (the condition), so the error stands at SELECT.
    EXPECT_EQ(ToUtf8(e.errorstr), "SELECT");
    EXPECT_EQ(e.errorxpos, 60);
    EXPECT_EQ(e.errorypos, 45);

    const std::size_t mark = withBroken.find("broken_one");
    ASSERT_NE(mark, std::string::npos);
    std::size_t begin = withBroken.rfind("\n\n", mark);
    begin = begin == std::string::npos ? 0 : begin + 2;
    std::size_t end = withBroken.find("\n\n", mark);
    ASSERT_NE(end, std::string::npos);
    end += 2;
    EXPECT_EQ(withBroken.substr(0, begin) + withBroken.substr(end), clean);
}

}  // namespace
