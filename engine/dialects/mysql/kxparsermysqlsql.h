// TKxParserMySQLSql, the parser of the MySQL dialect: the parser run time as host of the shared LR
// driver, the MySQL driver policy (no recovery inside the grammar, one retry of a rejected keyword
// as a name), the token feed, the raw-token collector of the grammar actions and the token names
// of its messages. kxparsermysqlsql.y holds the grammar; the tables and the action routine are
// generated from it into the build tree.
#pragma once

#include <span>

#include "core/kxlrdriver.h"
#include "core/kxyacclib.h"

namespace zant {

class TKx_Attr;
class TKx_DummyNode;
class TKx_TypeName;

// The parser lives in zant::mysql beside its generated token codes and tables (which would clash
// with other names in zant); the using-declarations at the end bring it into zant.
namespace mysql {

/// mysqlYYSType – the value record of the MySQL grammar. A terminal's value holds its token; only
/// the text is owned, the nodes belong to the parser or the statement.
struct mysqlYYSType {
    TKx_Attr* attr = nullptr;
    TKx_DummyNode* dummy = nullptr;
    TKx_Node* node = nullptr;
    TKx_TypeName* typeName = nullptr;
    TKx_List* list = nullptr;
    TSourceToken* token = nullptr;
    WideString text;
};

/// The token names of "expected" messages; the first row with a code names it.
std::span<const TRWord> MySQLTokenNames();

/// The driver policy of the MySQL grammar.
const TKxLrPolicy& MySQLLrPolicy();

/// TKxParserMySQLSql – one instance per statement object. Set the token list (the read position
/// 0, the owner statement and the handlers), call yyparse, then take rootNode after a result of 0.
class TKxParserMySQLSql : public TKxLrParser<mysqlYYSType> {
public:
    explicit TKxParserMySQLSql(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxParserMySQLSql"; }

    /// 0 when the input was accepted; 1 otherwise (nothing to parse, a syntax error, a stack
    /// overflow, an action that aborted).
    int yyparse() override;
    /// The run time's token feed; a bind variable is handed to the grammar as a name, and keeps
    /// that code.
    int yylexwrap(bool skipBlanks) override;

    void yyaction(int yyrule, mysqlYYSType& yyval, mysqlYYSType* yyvs) override;
    template <int Part>
    void yyactionPart(int yyrule, mysqlYYSType& yyval, mysqlYYSType* yyvs);

    /// Collects the body of a statement held as raw tokens (only a T_MySQLSet node): `token`,
    /// then every token up to the end of the input or the ";" (blanks, line breaks and comments
    /// too); the ";" is not taken and is read next by the grammar.
    void make_stmt(TKx_Node* node, TSourceToken* token);

    /// The name of the first token-name row with `code`; false when none has it.
    static bool is_keywordtoken1(int code, WideString& name);

    /// Working fields of the grammar actions, for intermediate nodes within one reduction.
    TKx_Node* tmpnode1 = nullptr;
    TKx_Node* tmpnode2 = nullptr;
    TKx_Node* tmpnode3 = nullptr;
    TKx_Node* tmpnode4 = nullptr;
};

}  // namespace mysql

using mysql::mysqlYYSType;
using mysql::TKxParserMySQLSql;

}  // namespace zant
