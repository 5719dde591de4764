// addMissingSemicolon over whole SQL Server scripts: every statement of its own ends in ";", a
// query that is part of another one (a block of a set operation, a WITH entry, a derived table,
// a subquery) gets none.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/kxfmtopt.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

std::string formatWithSemicolons(const std::string& script) {
    TQuorinParser parser(DbVMssql);
    TWideStringList lines;
    lines.SetText(FromUtf8(script));
    parser.SetSqlText(lines);
    parser.ppv4(ofSql);
    std::string out;
    const TWideStringList& result = parser.GetFormattedSqlText();
    for (int i = 0; i < result.Count(); ++i) out += (i > 0 ? "\n" : "") + ToUtf8(result[i]);
    return out;
}

int semicolonCount(const std::string& text, char c) {
    int n = 0;
    for (char k : text) n += k == c;
    return n;
}

TEST(MissingSemicolon, OnlyStatementsOfTheirOwnGetOne) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    gFmtOpt->SetaddMissingSemicolon(true);
    const struct {
        const char* id;
        const char* script;
        int semicolons;
    } cases[] = {
        {"semi-2.union", "select 1 union select 2", 1},
        {"semi-2.union-all-three", "select 1 union all select 2 except select 3", 1},
        {"semi-2.with", "with c as (select 1 a union all select 2) select * from c", 1},
        {"semi-2.derived", "select * from (select 1 a union select 2) d", 1},
        {"semi-2.subquery", "select a from t where b in (select c from u) and d = 1", 1},
        {"semi-2.two-statements", "select 1\nselect 2 union select 3", 2},
        // The query of INSERT … SELECT ends where its statement ends.
        {"semi-2.insert-select", "insert into t select a from u where b = 1", 1},
        {"semi-2.insert-select-ended", "insert into t select a from u;", 1},
        {"semi-2.merge-source", "merge t using (select a from u) s on t.a = s.a when matched then delete", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string out = formatWithSemicolons(c.script);
        EXPECT_EQ(semicolonCount(out, ';'), c.semicolons) << out;
        EXPECT_EQ(out.back(), ';') << out;
    }
}

}  // namespace
