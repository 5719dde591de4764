// Test-only tree dumper: tokenizes T-SQL with the SQL Server lexer, parses it with
// TKxParserMssqlSql and prints the root node as one line: each node as its class (or, for an
// expression, its operator kind) with its slots and raw tokens in brackets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mssql/kxparsermssqlsql.h"

namespace zant::treedump {

/// One message the parser sent.
struct Message {
    TSyntaxParseError kind;
    std::string message;
    std::string errorText;
    int line;
    int column;
};

/// A token list made by the SQL Server lexer and one parse of it.
class MssqlParse {
public:
    explicit MssqlParse(const WideString& sql);
    /// Runs the parser; its result.
    int run();

    TSourceTokenList tokens{true};
    TKxParserMssqlSql parser;
    std::vector<Message> messages;
    int result = 0;
};

/// The node as one line: "Class{slot=value ...}"; "nil" for nullptr.
std::string dump(TKx_Node* node);
/// The token's text, "nil" for nullptr.
std::string text(const TSourceToken* token);

}  // namespace zant::treedump
