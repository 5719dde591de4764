// Output that settles: formatting the output of a run again gives the same text, in every
// dialect and under the option sets users pick most (defaults, compact, a narrow line, lower
// case, commas before the items).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "converter/sqlformat.h"
#include "core/kxfmtopt.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"

namespace zant {
namespace {

struct OptionSet {
    const char* name;
    std::function<void(TKxFmtOpt&)> apply;
};

void lowerCase(TKxFmtOpt& o) {
    o.Setcase_keywords(coLowercase);
    o.Setcase_identifier(coLowercase);
    o.Setcase_funcname(coLowercase);
    o.Setcase_datatype(coLowercase);
    o.Setcase_column_name(coLowercase);
    o.Setcase_variable_name(coLowercase);
    o.Setcase_alias_name(coLowercase);
    o.Setcase_table_name(coLowercase);
    o.Setcase_builtinfunc(coLowercase);
    o.Setcase_column_alias(coLowercase);
}

void leadingCommas(TKxFmtOpt& o) {
    o.SetDefaultCommaOption(lfBeforeComma);
    o.SetSelect_Columnlist_Comma(lfBeforeComma);
    o.SetSelect_fromclause_Comma(lfBeforeComma);
    o.SetParameters_LinefeedsComma_option(lfBeforeComma);
    o.SetFunctionCall_Parameters_Comma(lfBeforeComma);
    o.SetCTEComma(lfBeforeComma);
}

const std::vector<OptionSet>& optionSets() {
    static const std::vector<OptionSet> sets = {
        {"defaults", [](TKxFmtOpt&) {}},
        {"compact", [](TKxFmtOpt& o) { o.SetCompactMode(cpmugly); }},
        {"width40", [](TKxFmtOpt& o) { o.SetLineWidth(40); }},
        {"lower", lowerCase},
        {"leadingcomma", leadingCommas},
    };
    return sets;
}

std::string format(const std::string& text, TDbVendor dialect) {
    TWideStringList lines;
    lines.SetText(FromUtf8(text));
    const TFormatResult r = FormatSqlText(lines, dialect, ofSql);
    WideString out;
    for (int i = 0; i < r.Lines.Count(); ++i) out += r.Lines[i] + u"\n";
    return ToUtf8(out);
}

struct Script {
    const char* what;
    std::vector<TDbVendor> dialects;
    const char* text;
};

const std::vector<TDbVendor> kEveryDialect = {DbVMssql, DbVOracle, DbVMysql, DbVDB2, DbVGeneric};

const std::vector<Script>& scripts() {
    static const std::vector<Script> all = {
        // A clause word against its bracket takes the column it takes with a blank after it.
        {"VALUES against its bracket", kEveryDialect, "INSERT INTO t VALUES(1), (2);\n"},
        {"FROM against a subquery", kEveryDialect, "SELECT a FROM(SELECT 1 a) d;\n"},
        {"WHERE against its bracket", kEveryDialect, "SELECT a FROM t WHERE(a=1 OR b=2);\n"},
        {"statement the grammar rejects", kEveryDialect,
         "SELECT a FROM(SELECT 1 a) d WHERE(a=1 OR b=2) CONNECT FOO BAR;\n"},
        // Aliases line up at the columns the written tokens take, not the source's.
        {"alias against its number", {DbVMssql, DbVOracle}, "SELECT 1.0Test,22 \"x\";\n"},
        {"long call", {DbVMssql},
         "SELECT dbo.SomeVeryLongFunctionName(ArgumentNumberOne, ArgumentNumberTwo, "
         "ArgumentNumberThree) FROM t;\n"},
        // A narrow line breaks a dotted call written against its alias where it breaks the call
        // written with a blank: the run of tokens without blanks is the one the layout writes.
        {"dotted call against its alias", {DbVMssql},
         "SELECT c.CopyID,c.Barcode AS OldBarcode,@to+SUBSTRING(c.Barcode,5,20)AS NewBarcode\n"
         "INTO #copyMap FROM dbo.Copy c\n"},
        // A narrow line where a "," does not fit after an item written against the "=" before
        // the call: the line breaks where it breaks when the blank after "=" is there.
        {"item before a comma in a declaration", {DbVMssql},
         "CREATE PROCEDURE p(@Days int=21)\nAS\nBEGIN\n"
         "DECLARE @due date=DATEADD(day,@Days,CAST(GETDATE()AS date)),@owed money=0,"
         "@owedText varchar(20)\nEND\n"},
        // A hint wider than the line goes to a line of its own, the select list after it.
        {"hint wider than the line", {DbVOracle},
         "SELECT /*+ INDEX(i invoices_customer_ix) */ i.invoice_id, i.amount\n"
         "FROM invoices i;\n"},
        // Extra ";" after a statement, then an empty line and GO: the empty line stays.
        {"semicolons in a row", {DbVMssql}, "SELECT 1;;;\n\nGO\nSELECT 2\n"},
        // A ";" written against a WITH goes with it, on a line of its own or not.
        {"semicolon before WITH", {DbVMssql},
         "SELECT 1;\n;WITH c AS (SELECT 1 a) SELECT a FROM c\n"
         "SELECT 2; ;WITH d AS (SELECT 1 a) SELECT a FROM d\n"},
        // A comment with its ";" on the line after it, or against it, and a dump's long comment
        // whose later lines begin with a blank.
        {"semicolon after a comment", {DbVMssql},
         "PRINT @msg\n\n-- step 2\n;WITH d AS (SELECT 1 a) SELECT a FROM d\n"},
        {"dump comments", {DbVMysql},
         "LOCK TABLES `customer` WRITE;\n/*!40000 ALTER TABLE `customer` DISABLE KEYS */;\n"
         "INSERT INTO `customer` VALUES (1);\n/*!40000 ALTER TABLE `customer` ENABLE KEYS */;\n"
         "UNLOCK TABLES;\n/*!50001 CREATE VIEW `v` AS SELECT \n 1 AS `id`,\n 1 AS `name`*/;\n"},
        // A long comment inside a statement in an EXEC string keeps its lines' columns.
        {"comment in an EXEC string", {DbVMssql},
         "EXEC('SELECT a /* one\n   two\n   three */ FROM t')\n"},
    };
    return all;
}

class Settle : public ::testing::Test {
protected:
    void SetUp() override { gFmtOpt->InitDefaultConfig(); }
    void TearDown() override { gFmtOpt->InitDefaultConfig(); }
};

TEST_F(Settle, SecondRunChangesNothing) {
    for (const Script& s : scripts()) {
        for (TDbVendor dialect : s.dialects) {
            for (const OptionSet& set : optionSets()) {
                SCOPED_TRACE(std::string(s.what) + ", dialect " +
                             std::to_string(static_cast<int>(dialect)) + ", " + set.name);
                gFmtOpt->InitDefaultConfig();
                set.apply(*gFmtOpt);
                const std::string once = format(s.text, dialect);
                EXPECT_EQ(format(once, dialect), once);
            }
        }
    }
}

TEST_F(Settle, WrittenTexts) {
    // What the first run writes where the source's own spacing would not read back the same.
    struct Case {
        const char* what;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"a word against a closing bracket takes a blank", "SELECT CAST(GETDATE()AS date)d\n",
         "SELECT Cast(Getdate() AS DATE) d\n"},
        {"extra semicolons stay on the statement's line, the empty line after it too",
         "SELECT 1;;;\n\nGO\n", "SELECT 1; ; ;\n\nGO\n"},
        {"a semicolon against a WITH starts the WITH's line",
         "SELECT 1;\n;WITH c AS (SELECT 1 a) SELECT a FROM c\n",
         "SELECT 1;\n\n;WITH c\n     AS (SELECT 1 a)\nSELECT a\nFROM   c\n"},
        {"later lines of a comment in an EXEC string move with the literal",
         "EXEC('SELECT a /* one\n   two */ FROM t')\n",
         "EXEC('SELECT a /* one\n      two */\n      FROM   t')\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(format(c.text, DbVMssql), c.expected);
    }
}

TEST_F(Settle, StackedItemsRightAligned) {
    // Names aligned to the right in a stacked column list: the blank after the bracket, there in
    // the first run's output, does not move the column again.
    for (const char* text :
         {"SELECT * FROM OPENXML(@h, '/root/row', 2) WITH (id INT '@id', name VARCHAR(50));\n",
          "SELECT * FROM OPENXML(@h, '/root/row', 2) WITH (  id INT '@id', name VARCHAR(50));\n"}) {
        SCOPED_TRACE(text);
        gFmtOpt->InitDefaultConfig();
        gFmtOpt->SetCreatetable_Fieldlist_Style_option(aloRight);
        const std::string once = format(text, DbVMssql);
        EXPECT_EQ(format(once, DbVMssql), once);
        EXPECT_NE(once.find("WITH (  id INT '@id',\n"), std::string::npos) << once;
    }
}

TEST_F(Settle, BlankAfterClauseWordDoesNotCount) {
    // Written against its bracket or not, the clause word pads to the same column.
    struct Pair {
        const char* tight;
        const char* spaced;
    };
    const Pair pairs[] = {
        {"INSERT INTO t VALUES(1), (2);\n", "INSERT INTO t VALUES (1), (2);\n"},
        {"SELECT a FROM(SELECT 1 a) d;\n", "SELECT a FROM (SELECT 1 a) d;\n"},
        {"SELECT a FROM t WHERE(a=1 OR b=2);\n", "SELECT a FROM t WHERE (a=1 OR b=2);\n"},
    };
    for (TDbVendor dialect : kEveryDialect) {
        for (const Pair& p : pairs) {
            SCOPED_TRACE(std::string(p.tight) + " dialect " +
                         std::to_string(static_cast<int>(dialect)));
            EXPECT_EQ(format(p.tight, dialect), format(p.spaced, dialect));
        }
    }
}

}  // namespace
}  // namespace zant
