// Small helpers shared by the MySQL statement classes of routines and compound statements.
#pragma once

#include "core/kxbasetype.h"
#include "core/kxbasevisitor.h"
#include "core/sourcetoken.h"
#include "nodes/u_nodes_small.h"

namespace zant::mysqlstmt {

/// The words of a clause joined by one blank: a characteristic, a condition value.
inline WideString clauseWords(TKx_DummyNode* c) {
    WideString text;
    if (c == nullptr) return text;
    for (int i = 1; i <= 8; ++i) {
        TSourceToken* t = c->tokenAt(i);
        if (t == nullptr) continue;
        if (!text.empty()) text += DmChars;
        text += t->AsText;
    }
    return text;
}

inline void iterateClauseWords(TKx_DummyNode* c, TKxVisitorAbs* visitor) {
    if (c == nullptr) return;
    for (int i = 1; i <= 8; ++i)
        if (TSourceToken* t = c->tokenAt(i)) t->Iterate(visitor);
}

}  // namespace zant::mysqlstmt
