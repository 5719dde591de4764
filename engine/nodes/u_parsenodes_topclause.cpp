// The TOP clause node (see the header).
#include "nodes/u_parsenodes_topclause.h"

#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"

namespace zant {

// Builds the TOP clause node and copies the row count into it from a grammar holder, whose kind
// decides which fields are filled.
TKxTopClause::TKxTopClause(TKxComponent* AOwner) : TKx_Node(AOwner) {}

void TKxTopClause::settopexpr(const TKx_DummyNode* holder) {
    if (!holder) return;
    switch (holder->Int1) {
    case 1:
        TopExpr = static_cast<TKxCustomExpression*>(holder->Node1);
        break;
    case 2:
        TopExpr = static_cast<TKxCustomExpression*>(holder->Node1);
        LeftParen = holder->Token1;
        RightParen = holder->Token2;
        break;
    case 3:
        // TopExpr is not touched here, so on a new node it stays nullptr.
        TopSubqueryNode = holder->Node1;
        LeftParen = holder->Token1;
        RightParen = holder->Token2;
        break;
    default:
        break;
    }
}

}  // namespace zant
