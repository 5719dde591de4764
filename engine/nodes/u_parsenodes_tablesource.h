// Table-source nodes of a FROM item that the query rules build.
#pragma once

#include "core/kxnode.h"

namespace zant {

/// _TMssqlTableHintItem – one SQL Server table hint: a hint word, or INDEX with its index
/// names; tag T_MssqlTableHintItem. Its SeparatorToken is the ',' written before it, or nullptr.
class _TMssqlTableHintItem : public TKx_Node {
public:
    explicit _TMssqlTableHintItem(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlTableHintItem"; }

    /// The hint word (NOLOCK, READPAST ...); nullptr for an INDEX hint.
    TSourceToken* _stHintName = nullptr;
    TSourceToken* _stIndex = nullptr;
    TSourceToken* _stLeftParen = nullptr;
    TSourceToken* _stRightParen = nullptr;
    /// The index name or number of INDEX = x and INDEX x.
    TSourceToken* _stIndexValue = nullptr;
    TSourceToken* _stEquals = nullptr;
    /// The index expressions of INDEX ( ... ).
    TKx_List* IndexList = nullptr;
};

}  // namespace zant
