// The errors a parse run reports for a whole script: what the grammar refuses is reported with
// its place, once per refusal, and what it reads is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"

using namespace zant;

namespace {

/// The error entries of a parse run, one string each, as "text(line,column)".
struct ParseRun {
    TQuorinParser parser;
    std::vector<std::string> entries;
    ParseRun(TDbVendor vendor, const char* sql) : parser(vendor) {
        parser.SqlText.SetText(FromUtf8(sql));
        parser.Parse();
        for (int i = 0; i < parser.GetErrorCount(); ++i) {
            const TSyntaxError& e = parser.GetSyntaxError(i);
            entries.push_back(ToUtf8(e.errorstr) + "(" + std::to_string(e.errorxpos) + "," +
                              std::to_string(e.errorypos) + ")");
        }
    }
};

struct Case {
    const char* id;
    TDbVendor vendor;
    const char* sql;
    std::vector<std::string> entries;  // empty: the script has no error
};

TEST(ScriptErrors, RefusalsAreReportedWithTheirPlace) {
    const Case cases[] = {
        // Storage options after the column list that the grammar does not read are passed
        // over; what it reads after the list is still checked.
        {"create-table.unknown-options", DbVMssql,
         "CREATE TABLE t (a int) ON [PRIMARY] WITH (DATA_COMPRESSION = PAGE)", {}},
        {"create-table.unknown-words", DbVMssql, "CREATE TABLE T (A INT) ON [PRIMARY] FOO BAR;",
         {}},
        {"create-index.filter-broken", DbVMssql, "CREATE INDEX i ON t (a) WHERE a > > 1",
         {">(1,35)"}},
        {"create-index.filter-read", DbVMssql, "CREATE INDEX i ON t (a) WHERE a > 1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ParseRun run(c.vendor, c.sql);
        EXPECT_EQ(run.entries, c.entries);
    }
}

}  // namespace
