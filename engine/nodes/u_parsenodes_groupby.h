// One item of a GROUP BY list, as the grammars build it for the statement model.
#pragma once

#include "core/kxnode.h"

namespace zant {

/// TKxGroupByItem – one GROUP BY item: an expression, or a ROLLUP, CUBE or GROUPING SETS
/// expression; tag T_GroupByItem. Its SeparatorToken is the ',' before it.
class TKxGroupByItem : public TKx_Node {
public:
    explicit TKxGroupByItem(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxGroupByItem"; }

    /// A token written after the item; nullptr from the SQL Server grammar.
    TSourceToken* TrailingToken = nullptr;
    TKx_Node* Expression = nullptr;
    /// A further node; nullptr from the SQL Server grammar.
    TKx_Node* FurtherNode = nullptr;

    /// The expression's text, then the further node's and the trailing token's, each after a
    /// blank.
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    /// The expression, the further node, the trailing token: as the text writes them.
    void Iterate(TKxVisitorAbs* visitor) override;
};

}  // namespace zant
