// The packed look-ups the driver reads answer as the tables' rows: for every state, every
// terminal and nonterminal of the grammar and some beyond them, the action or goto the state's
// rows hold, or none. Checked on the test grammar and on every dialect's grammar.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lrtest_tables.h"

// The dialects' tables, generated into the engine.
namespace zant::access { extern const TKxLrTables kxparsermsaccesssqlTables; }
namespace zant::db2 { extern const TKxLrTables kxparserdb2sqlTables; }
namespace zant::mdx { extern const TKxLrTables kxyaccmdxTables; }
namespace zant::mssql { extern const TKxLrTables kxparsermssqlsqlTables; }
namespace zant::mysql { extern const TKxLrTables kxparsermysqlsqlTables; }
namespace zant::oracle { extern const TKxLrTables kxparseroraclesqlTables; }
namespace zant::plsql { extern const TKxLrTables kxparserplsqlTables; }

using namespace zant;

namespace {

constexpr int kNone = -12345;

/// Per key (symbol - lowest), the value of the first row of state s in rows[low[s]] … rows[high[s]]
/// with that symbol, kNone where none has it; all kNone for a state out of range.
std::vector<int> rowValues(const TKxLrTables& t, const TYYARec* rows, const int32_t* low,
                           const int32_t* high, int s, int lowest, int highest) {
    std::vector<int> values(static_cast<std::size_t>(highest - lowest + 1), kNone);
    if (s < 0 || s >= t.stateCount) return values;
    for (int row = low[s]; row <= high[s]; ++row) {
        int& value = values[static_cast<std::size_t>(rows[row].sym - lowest)];
        if (value == kNone) value = rows[row].act;
    }
    return values;
}

void expectLookupsAsRows(const TKxLrTables& t) {
    int highest = 0, lowest = 0;
    for (int row = 1; row <= t.yyaCount; ++row) highest = std::max(highest, t.yya[row].sym);
    for (int row = 1; row <= t.yygCount; ++row) lowest = std::min(lowest, t.yyg[row].sym);
    // Codes beyond the grammar's (another dialect's keywords) and states out of range too.
    highest += 70;
    int mismatches = 0;
    auto expectSame = [&](const char* what, int s, int sym, bool found, int value, int byRows) {
        if (found == (byRows != kNone) && value == byRows) return;
        ADD_FAILURE() << "state " << s << " " << what << " " << sym << ": rows " << byRows
                      << ", look-up " << found << " " << value;
        ++mismatches;
    };
    for (int s = -1; s <= t.stateCount && mismatches < 10; ++s) {
        const std::vector<int> actions = rowValues(t, t.yya, t.yyal, t.yyah, s, -1, highest);
        for (int sym = -1; sym <= highest; ++sym) {
            int value = kNone;
            const bool found = t.yyact(s, sym, value);
            expectSame("symbol", s, sym, found, value, actions[static_cast<std::size_t>(sym + 1)]);
        }
        const std::vector<int> gotos = rowValues(t, t.yyg, t.yygl, t.yygh, s, lowest - 1, 1);
        for (int sym = lowest - 1; sym <= 1; ++sym) {
            int value = kNone;
            const bool found = t.yygoto(s, sym, value);
            expectSame("goto", s, sym, found, value,
                       gotos[static_cast<std::size_t>(sym - (lowest - 1))]);
        }
    }
}

TEST(LrLookup, AnswersAsTheRows) {
    const struct {
        const char* name;
        const TKxLrTables& tables;
    } grammars[] = {
        {"test grammar", lrtest::lrtestTables},
        {"access", access::kxparsermsaccesssqlTables},
        {"db2", db2::kxparserdb2sqlTables},
        {"mdx", mdx::kxyaccmdxTables},
        {"mssql", mssql::kxparsermssqlsqlTables},
        {"mysql", mysql::kxparsermysqlsqlTables},
        {"oracle", oracle::kxparseroraclesqlTables},
        {"plsql", plsql::kxparserplsqlTables},
    };
    for (const auto& g : grammars) {
        SCOPED_TRACE(g.name);
        expectLookupsAsRows(g.tables);
    }
}

}  // namespace
