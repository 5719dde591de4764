// One common table expression of a WITH prefix, as the grammars build it.
#pragma once

#include "core/kxnode.h"

namespace zant {

class TKx_List;

/// TKx_Common_table_expression – name [( columns )] AS ( query ); tag T_Common_table_expression.
/// Its SeparatorToken is the ',' written before it in the WITH list, or nullptr.
class TKx_Common_table_expression : public TKx_Node {
public:
    explicit TKx_Common_table_expression(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_Common_table_expression"; }

    TKx_Node* CteName = nullptr;
    /// Parentheses around the column names; nullptr without a column list.
    TSourceToken* ColumnsLeftParen = nullptr;
    TSourceToken* ColumnsRightParen = nullptr;
    TSourceToken* AsKeyword = nullptr;
    /// The column name tokens, or nullptr.
    TKx_List* ColumnNames = nullptr;
    /// The parenthesised query.
    TKx_Node* Query = nullptr;
};

}  // namespace zant
