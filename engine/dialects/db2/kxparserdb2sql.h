// TKxParserdb2Sql, the parser of the DB2 dialect: the parser run time as host of the shared LR
// driver, the DB2 driver policy (no recovery: a rejected statement goes to the fallback
// formatter), and the helpers its grammar actions call. kxparserdb2sql.y holds the grammar; the
// tables and the action routine are generated from it into the build tree.
#pragma once

#include "core/kxlrdriver.h"
#include "core/kxyacclib.h"

namespace zant {

class TKx_Attr;
class TKx_DummyNode;
class TKx_TypeName;

// The parser lives in zant::db2 beside its generated token codes and tables (which would clash
// with other names in zant); the using-declarations at the end bring it into zant.
namespace db2 {

/// db2YYSType – the value record of the DB2 grammar. A terminal's value holds only its token; a
/// value is always copied whole.
struct db2YYSType {
    TKx_Attr* nameNode = nullptr;    ///< a (qualified) object or column name
    TKx_DummyNode* clause = nullptr; ///< a clause held as a token range
    TKx_Node* node = nullptr;        ///< statement, clause and expression nodes
    TKx_TypeName* typeName = nullptr;
    TKx_List* list = nullptr;
    TSourceToken* token = nullptr;   ///< the token of a terminal
    WideString text;                 ///< read and written by no action
};

/// The driver policy of the DB2 grammar: no recovery, one retry through the token-error
/// handler, "end of input" as the error text at the end, the DB2 token names.
const TKxLrPolicy& Db2LrPolicy();

/// The DB2 keyword-token table of expected-token messages (71 rows, searched from the first).
std::span<const TRWord> Db2TokenNames();

/// TKxParserdb2Sql – one instance per statement object. Set the token list (and the read
/// position 0, the owner statement and the handlers), call yyparse, then take rootNode after a
/// result of 0 with no error reported.
class TKxParserdb2Sql : public TKxLrParser<db2YYSType> {
public:
    explicit TKxParserdb2Sql(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxParserdb2Sql"; }

    /// 0 accepted, 1 not accepted (a syntax error, a stack overflow, nothing but blanks and
    /// comments).
    int yyparse() override;
    /// The statement's node; raises EKxError when the parse left none.
    TKx_Node* StatementRoot() override;

    void yyaction(int yyrule, db2YYSType& yyval, db2YYSType* yyvs) override;
    template <int Part>
    void yyactionPart(int yyrule, db2YYSType& yyval, db2YYSType* yyvs);

    void ResetBeforeAction(db2YYSType& yyval) override {
        yyval.node = nullptr;
        yyval.token = nullptr;
    }

    /// Scratch slots of the grammar actions: hold a node while one action assembles its result.
    TKx_Node* WorkNode1 = nullptr;
    TKx_Node* WorkNode2 = nullptr;
    TKx_Node* WorkNode3 = nullptr;

    // Helpers of the grammar actions.

    /// A statement kept as its keyword tokens (the second may be nullptr).
    TKx_Node* rawStatement(TSourceToken* keyword, TSourceToken* second);
};

}  // namespace db2

using db2::db2YYSType;
using db2::TKxParserdb2Sql;

}  // namespace zant
