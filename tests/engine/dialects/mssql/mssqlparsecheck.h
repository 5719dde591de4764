// Checked parses of SQL Server text for the parser tests: a parse must succeed without messages.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "dialects/mssql/mssqlrawnodes.h"
#include "nodes/u_parsenodes_query.h"
#include "tools/treedump/treedump.h"

namespace zant::treedump {

/// An input and the dump of what it parses to.
struct DumpCase {
    const char16_t* sql;
    const char* dump;
};

/// Runs the parse; expects result 0 and no message.
inline void expectClean(MssqlParse& p, const char16_t* sql = u"") {
    EXPECT_EQ(p.run(), 0) << ToUtf8(sql);
    for (const Message& m : p.messages)
        ADD_FAILURE() << ToUtf8(sql) << ": " << m.message << " / " << m.errorText;
}

/// Parses `sql`; expects result 0 and no message; the root node's dump.
inline std::string parsed(const char16_t* sql) {
    MssqlParse p(sql);
    expectClean(p, sql);
    return dump(p.parser.rootNode);
}

/// The query node under the statement wrapper of a clean parse; nullptr when the statement is
/// not a query.
inline TKx_SelectStmt* rootQuery(MssqlParse& p) {
    expectClean(p);
    auto* stmt = dynamic_cast<_TMssqlStmt*>(p.parser.rootNode);
    return stmt ? dynamic_cast<TKx_SelectStmt*>(stmt->StmtNode) : nullptr;
}

}  // namespace zant::treedump
