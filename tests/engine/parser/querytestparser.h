// The query test grammar's parser: a dialect parser in miniature over the parser run time and
// the shared LR driver, with the helpers its actions call. The generated action files include
// this header; querytest.y holds the actions.
#pragma once

#include <span>

#include "core/kxlrdriver.h"
#include "core/kxyacclib.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_options.h"
#include "nodes/u_parsenodes_query.h"

namespace zant::querytest {

/// The value record of the query test grammar.
struct TQueryTestValue {
    TSourceToken* token = nullptr;
    TKx_Node* node = nullptr;
    TKx_List* list = nullptr;
    TKx_SelectLimitClause* limit = nullptr;
};

/// Runs querytest.y's tables with the policy a grammar without error recovery has.
class TQueryTestParser : public TKxLrParser<TQueryTestValue> {
public:
    using TKxLrParser::TKxLrParser;

    int yyparse() override;

    void yyaction(int yyrule, TQueryTestValue& yyval, TQueryTestValue* yyvs) override;
    template <int Part>
    void yyactionPart(int yyrule, TQueryTestValue& yyval, TQueryTestValue* yyvs);

    // Helpers of the actions.
    TKx_SelectStmt* query(const TQueryTestValue& v) { return static_cast<TKx_SelectStmt*>(v.node); }
    TKx_Ident* ident(TSourceToken* token) {
        auto* node = yaccmakenode<TKx_Ident>();
        node->_stIdent = token;
        return node;
    }
    TKx_Const* constant(TSourceToken* token, TNodeTag kind) {
        auto* node = yaccmakenode<TKx_Const>();
        node->ConstKind = kind;
        node->_stConst = token;
        node->GetRawTokens()->Add(token);
        return node;
    }
    TKx_SelectLimitClause* limit(TSourceToken* limitToken, TSourceToken* offset,
                                 TSourceToken* comma, TSourceToken* rowCount) {
        auto* node = yaccmakenode<TKx_SelectLimitClause>();
        node->_stLimit = limitToken;
        node->_stOffset = offset;
        node->_stComma = comma;
        node->_stRowCount = rowCount;
        return node;
    }
};

}  // namespace zant::querytest
