// Every statement of the SELECT corpus (tests/data/mssql/select_corpus.sql) parses into a query
// without a message. The corpus holds the written forms of the query grammar, one statement per
// block, each block ended by a line "GO"; each is tokenized by the facade, as a script is, so
// the dialect's token fix-ups (MERGE before JOIN ...) apply.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/sourcetokenlist.h"
#include "dialects/mssql/kxparsermssqlsql.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "facade/quorinparser.h"
#include "nodes/u_parsenodes_query.h"
#include "platform/widestring.h"

using namespace zant;

namespace {

/// The statements of the corpus file, comment lines dropped.
std::vector<std::string> corpusStatements() {
    std::ifstream in(std::string(ZANT_TEST_DATA) + "/mssql/select_corpus.sql");
    std::vector<std::string> statements;
    std::string line;
    std::string current;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "GO") {
            if (!current.empty()) statements.push_back(current);
            current.clear();
        } else if (line.rfind("--", 0) != 0) {
            current += line + "\n";
        }
    }
    return statements;
}

TEST(MssqlSelectCorpus, EveryStatementParses) {
    const std::vector<std::string> statements = corpusStatements();
    ASSERT_FALSE(statements.empty()) << "corpus not found";
    for (const std::string& sql : statements) {
        TQuorinParser facade(DbVMssql);
        facade.SqlText.SetText(FromUtf8(sql));
        ASSERT_EQ(facade.SQLTextToTokenList(), 0) << sql;
        TKxParserMssqlSql parser;
        parser.vendor = DbVMssql;
        parser.sourceTokens = facade.GetSourceTokenList();
        parser.OnParseErrorMessage = [&sql](TSyntaxParseError, const WideString& message,
                                            const WideString& errorText, int, int) {
            ADD_FAILURE() << sql << ToUtf8(message) << " / " << ToUtf8(errorText);
            return aopContinue;
        };
        EXPECT_EQ(parser.yyparse(), 0) << sql;
        auto* stmt = dynamic_cast<_TMssqlStmt*>(parser.rootNode);
        EXPECT_TRUE(stmt != nullptr && dynamic_cast<TKx_SelectStmt*>(stmt->StmtNode) != nullptr)
            << "no query: " << sql;
    }
}

}  // namespace
