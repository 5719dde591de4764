// GROUP BY item (see the header).
#include "nodes/u_parsenodes_groupby.h"

#include "core/kxbasevisitor.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

TKxGroupByItem::TKxGroupByItem(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_GroupByItem;
}

WideString TKxGroupByItem::GetAsText() {
    if (!AssignedText().empty()) return AssignedText();
    WideString text = parsenodes::nodeText(Expression, false);
    if (FurtherNode != nullptr) parsenodes::appendWord(text, FurtherNode->GetAsText());
    if (TrailingToken != nullptr) parsenodes::appendWord(text, TrailingToken->AsText);
    return text;
}

WideString TKxGroupByItem::GetAsPrettyText() {
    WideString text = parsenodes::nodeText(Expression, true);
    if (FurtherNode != nullptr) parsenodes::appendWord(text, FurtherNode->GetAsPrettyText());
    if (TrailingToken != nullptr) parsenodes::appendWord(text, TrailingToken->GetAsPrettyText());
    return text;
}

void TKxGroupByItem::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        parsenodes::visit(Expression, visitor);
        parsenodes::visit(FurtherNode, visitor);
        parsenodes::visit(TrailingToken, visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
