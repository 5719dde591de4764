// The simple node's text and walk (see the header).
#include "nodes/u_nodes_simple.h"

#include <algorithm>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"

namespace zant {

bool TKxSimpleNode::stretch(TSourceToken* start, TSourceToken* end, TSourceTokenList*& list,
                            int& from, int& to) {
    if (start == nullptr || end == nullptr || start->Container == nullptr) return false;
    list = start->Container;
    from = std::max(0, start->PosInList);
    // An end token of another list stops at the list's end.
    to = end->Container == list ? end->PosInList : list->Count() - 1;
    to = std::min(to, list->Count() - 1);
    return true;
}

WideString TKxSimpleNode::GetAsText() {
    WideString text;
    TSourceTokenList* list = nullptr;
    int from = 0;
    int to = -1;
    if (!stretch(GetStartToken(), GetEndToken(), list, from, to)) return text;
    for (int i = from; i <= to; ++i) text += list->GetItem(i)->AsText;
    return text;
}

void TKxSimpleNode::Iterate(TKxVisitorAbs* visitor) {
    TSourceTokenList* list = nullptr;
    int from = 0;
    int to = -1;
    // The stored tokens, not GetStartToken/GetEndToken: those walk this node to find them.
    if (!stretch(StartToken, EndToken, list, from, to)) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        for (int i = from; i <= to; ++i) {
            TSourceToken* t = list->GetItem(i);
            if (t->IsSolidToken()) t->Iterate(visitor);
        }
        visitor->PostExecute(this);
    });
}

}  // namespace zant
