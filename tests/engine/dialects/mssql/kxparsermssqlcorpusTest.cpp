// Every statement of the SELECT corpus (tests/data/mssql/select_corpus.sql) parses into a query
// without a message, and every statement of the data-changing corpus (dml_corpus.sql) into its
// statement node. Each corpus holds the written forms of its grammar, one statement per block,
// each block ended by a line "GO"; each is tokenized by the facade, as a script is, so the
// dialect's token fix-ups (MERGE before JOIN ...) apply. Through the facade the data-changing
// statements go to the fallback formatter without an error entry until their classes bind them.
// The procedural corpus (proc_corpus.sql) holds one batch per block: routines, control of flow,
// declarations and the batch and Service Broker statements.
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
#include "statements/sqlstatement.h"

using namespace zant;

namespace {

/// The statements of a corpus file, comment lines dropped.
std::vector<std::string> corpusStatements(const char* file = "select_corpus.sql") {
    std::ifstream in(std::string(ZANT_TEST_DATA) + "/mssql/" + file);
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

/// The statement node of a parse of `sql`, tokenized by the facade; a message fails the test.
TKx_Node* parsedStatement(const std::string& sql, TQuorinParser& facade, TKxParserMssqlSql& parser) {
    facade.SqlText.SetText(FromUtf8(sql));
    EXPECT_EQ(facade.SQLTextToTokenList(), 0) << sql;
    parser.vendor = DbVMssql;
    parser.sourceTokens = facade.GetSourceTokenList();
    parser.OnParseErrorMessage = [&sql](TSyntaxParseError, const WideString& message,
                                        const WideString& errorText, int, int) {
        ADD_FAILURE() << sql << ToUtf8(message) << " / " << ToUtf8(errorText);
        return aopContinue;
    };
    EXPECT_EQ(parser.yyparse(), 0) << sql;
    auto* stmt = dynamic_cast<_TMssqlStmt*>(parser.rootNode);
    return stmt ? stmt->StmtNode : nullptr;
}

TEST(MssqlDmlCorpus, EveryStatementParses) {
    const std::vector<std::string> statements = corpusStatements("dml_corpus.sql");
    ASSERT_FALSE(statements.empty()) << "corpus not found";
    for (const std::string& sql : statements) {
        TQuorinParser facade(DbVMssql);
        TKxParserMssqlSql parser;
        TKx_Node* node = parsedStatement(sql, facade, parser);
        const std::string cls = node ? node->ClassName() : "nil";
        EXPECT_TRUE(cls == "TKx_InsertStmt" || cls == "TKx_UpdateStmt" || cls == "TKx_DeleteStmt" ||
                    cls == "TKx_MergeStmt" || cls == "_TMssqlBulkInsert" ||
                    cls == "_TMssqlWriteText" || cls == "_TMssqlUpdateText")
            << cls << ": " << sql;
    }
}

TEST(MssqlDmlCorpus, ScriptParsesWithoutErrors) {
    std::string script;
    for (const std::string& sql : corpusStatements("dml_corpus.sql")) script += sql + "GO\n";
    TQuorinParser facade(DbVMssql);
    facade.SqlText.SetText(FromUtf8(script));
    facade.Parse();
    EXPECT_EQ(facade.GetErrorCount(), 0) << ToUtf8(facade.GetErrorMessages());
    TKxStatementList& statements = facade.GetSqlStatements();
    ASSERT_GT(statements.Count(), 0);
    for (int i = 0; i < statements.Count(); ++i) {
        TCustomSqlStatement* s = statements.GetStatement(i);
        EXPECT_EQ(s->GetErrorCount(), 0) << ToUtf8(s->RawSqlText.str());
        if (s->SqlStatementType == sstMssqlGo) continue;
        // INSERT, UPDATE, DELETE, MERGE, BULK INSERT, UPDATETEXT and WRITETEXT are bound by
        // their classes.
        EXPECT_NE(s->Root, nullptr) << ToUtf8(s->RawSqlText.str());
        EXPECT_TRUE(s->Parsed) << ToUtf8(s->RawSqlText.str());
    }
}

// A data-changing statement the grammar refuses gets one error entry at its offending token;
// the statements around it parse as before.
TEST(MssqlDmlCorpus, BrokenStatementGetsItsErrorEntry) {
    const std::string script = "UPDATE t SET a = 1\nGO\nINSERT INTO t VALUES (1 2)\nGO\nDELETE FROM t\nGO\n";
    TQuorinParser facade(DbVMssql);
    facade.SqlText.SetText(FromUtf8(script));
    facade.Parse();
    ASSERT_EQ(facade.GetErrorCount(), 1) << ToUtf8(facade.GetErrorMessages());
    const TSyntaxError& e = facade.GetSyntaxError(0);
    EXPECT_EQ(ToUtf8(e.errorstr), "2");
    EXPECT_EQ(e.errorxpos, 3);
    EXPECT_EQ(e.errorypos, 25);
    TKxStatementList& statements = facade.GetSqlStatements();
    int recorded = 0;
    for (int i = 0; i < statements.Count(); ++i) {
        TCustomSqlStatement* s = statements.GetStatement(i);
        if (s->SqlStatementType == sstMssqlGo) continue;
        // The two that parse are bound by their classes; the refused one stays unparsed.
        EXPECT_EQ(s->Parsed, s->Root != nullptr);
        if (s->Root != nullptr) ++recorded;
    }
    EXPECT_EQ(recorded, 2);
}

// Every batch of the procedural corpus parses into one statement without a message; through the
// facade the script goes to the fallback formatter without an error entry until the statement
// classes of these statements bind them.
TEST(MssqlProcCorpus, EveryBatchParses) {
    const std::vector<std::string> statements = corpusStatements("proc_corpus.sql");
    ASSERT_FALSE(statements.empty()) << "corpus not found";
    for (const std::string& sql : statements) {
        TQuorinParser facade(DbVMssql);
        TKxParserMssqlSql parser;
        EXPECT_NE(parsedStatement(sql, facade, parser), nullptr) << sql;
    }
}

TEST(MssqlProcCorpus, ScriptGoesToTheFallbackWithoutErrors) {
    std::string script;
    for (const std::string& sql : corpusStatements("proc_corpus.sql")) script += sql + "GO\n";
    TQuorinParser facade(DbVMssql);
    facade.SqlText.SetText(FromUtf8(script));
    facade.Parse();
    EXPECT_EQ(facade.GetErrorCount(), 0) << ToUtf8(facade.GetErrorMessages());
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
