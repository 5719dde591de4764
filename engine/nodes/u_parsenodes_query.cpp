// Raw query node, its trailing-clause routines, select items, locking clause, table references
// and join qualifiers (see the header).
#include "nodes/u_parsenodes_query.h"

#include "core/kxerror.h"
#include "core/sourcetoken.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_options.h"

namespace zant {

// Gives the raw query nodes their tags and files trailing clauses into a TKx_SelectStmt by two
// routes. setRead_update_optimize_isolation sorts a whole list by node tag, then by class and
// first token, while insertSelectOptions takes one argument per clause. Both send
// T_for_update_clause to ForUpdateClause and T_MssqlForClause to ForClause, so a change to that
// mapping belongs in both. Clauses are stored as plain pointers, neither copied nor freed here.
TKx_SelectStmt::TKx_SelectStmt(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_SelectStmt; }

void TKx_SelectStmt::setRead_update_optimize_isolation(TKx_List* list) {
    // Stored before the null test, so a nullptr list clears TrailingClauses but leaves clause
    // fields filed earlier as they were.
    TrailingClauses = list;
    if (list == nullptr) return;
    for (int i = 0; i < list->Count(); ++i) {
        TKx_Node* item = asNode(list->GetItems(i));
        if (item == nullptr) continue;
        // The number is the position in the list, not a count of nodes: if the second of three
        // items is null, the others get 1 and 3.
        item->SetNodeDummyTag(i + 1);
        if (item->NodeTag == T_for_update_clause) {
            if (auto* clause = dynamic_cast<TKx_for_update_clause*>(item)) ForUpdateClause = clause;
        } else if (item->NodeTag == T_MssqlForClause) {
            ForClause = item;
        } else if (auto* dummy = dynamic_cast<TKx_DummyNode*>(item)) {
            // WITH UR / CS / RS / RR starts with WITH; every other holder is OPTIMIZE FOR.
            if (dummy->Token1 != nullptr && dummy->Token1->TokenCode == kDb2IsolationClauseCode)
                IsolationClause = dummy;
            else
                OptimizeForClause = dummy;
        }
    }
}

void insertSelectOptions(TKx_SelectStmt* query, TKx_List* orderByList, TKx_Node* lockingClause,
                         TKx_SelectLimitClause* limitClause, TKx_Node*) {
    if (query == nullptr) return;
    if (orderByList != nullptr) {
        if (query->OrderByList != nullptr) throw EKxError("Multiple ORDER BY clauses not allowed");
        query->OrderByList = orderByList;
    }
    if (lockingClause != nullptr) {
        // Tested before the tag is read, so a T_MssqlForClause is also refused once
        // ForUpdateClause is set.
        if (query->ForUpdateClause != nullptr)
            throw EKxError("Multiple FOR UPDATE clauses not allowed");
        if (lockingClause->NodeTag == T_for_update_clause) {
            if (auto* clause = dynamic_cast<TKx_for_update_clause*>(lockingClause))
                query->ForUpdateClause = clause;
        } else if (lockingClause->NodeTag == T_MssqlForClause) {
            query->ForClause = lockingClause;
        }
    }
    if (limitClause != nullptr) query->LimitClause = limitClause;
}

TKx_for_update_clause::TKx_for_update_clause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_for_update_clause;
}

TKx_ResTarget::TKx_ResTarget(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_ResTarget; }

TKx_TableRef::TKx_TableRef(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_TableRef; }

TKx_JoinQual::TKx_JoinQual(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_joinqual; }

}  // namespace zant
