// The MDX syntax-tree nodes: construction and the layout steps of the node classes that have
// them. Every tuple and set the layout reaches is written one element a line; a call keeps its
// arguments on one line while their text is short:
//
//   {[a], [b]}                 {
//                                [a],
//                                [b]
//                              }
#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mdx/mdxsqlstatement.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using parsenodes::breakBefore;

/// A node of the list, or nullptr for a token item.
TKx_Node* nodeAt(TKx_List* list, int i) { return dynamic_cast<TKx_Node*>(list->GetItems(i)); }

/// Lays `child` out below `parent`; nothing for a child without tokens (an empty element).
void layoutChild(TKx_Node* child, TKx_Node* parent, bool newLine, int indent,
                 TSourceToken* anchor) {
    if (child == nullptr || child->StartToken == nullptr) return;
    child->ppv3(parent, newLine, indent, 0, anchor, elUnknown);
}

void layoutEach(TKx_List* list, TKx_Node* parent, bool newLine, int indent) {
    if (list == nullptr) return;
    for (int i = 0; i < list->Count(); ++i) layoutChild(nodeAt(list, i), parent, newLine, indent, nullptr);
}

}  // namespace

_TMdxElement::_TMdxElement(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_MdxElement; }

_TMdxIdentifierNode::_TMdxIdentifierNode(TKxComponent* AOwner)
    : _TMdxExpNode(AOwner), SegmentsList(std::make_unique<TKx_List>()) {
    NodeTag = T_MdxIdentifierNode;
    Segments = SegmentsList.get();
}

// ---- Width test -------------------------------------------------------------------------------

int len_of_token_in_list(TKx_List* list) {
    if (list == nullptr || list->Count() == 0) return 0;
    TKx_Node* first = nodeAt(list, 0);
    TKx_Node* last = nodeAt(list, list->Count() - 1);
    TSourceToken* start = first != nullptr ? first->StartToken : nullptr;
    TSourceToken* end = last != nullptr ? last->EndToken : nullptr;
    if (start == nullptr || end == nullptr) return 0;
    const TSourceTokenList* tokens = start->Container;
    if (tokens == nullptr || end->Container != tokens) return 0;
    int length = 0;
    for (int i = start->PosInList; i <= end->PosInList && i < tokens->Count(); ++i) {
        const TSourceToken* t = tokens->GetItem(i);
        if (t->IsSolidToken()) length += GetPPLength(t->AsText);
    }
    return length;
}

bool fit_in_one_line(TKx_List* list) { return len_of_token_in_list(list) < 40; }

// ---- Layout steps -----------------------------------------------------------------------------

// A call whose arguments are long puts each on its own line, and its ")" under the call:
//   Filter(               Sum({[a], [b]})
//     [Date].Members,
//     [Measures].[x] > 0
//   )
void _TMdxFunctionNode::p3_linebreak() {
    if (Arguments != nullptr && !fit_in_one_line(Arguments)) breakBefore(CloseParen, 0);
}

void _TMdxFunctionNode::p3_subnode() {
    if (Arguments == nullptr) return;
    const bool fits = fit_in_one_line(Arguments);
    layoutEach(Arguments, this, !fits, fits ? 0 : gFmtOpt->IdentLen);
}

void _TMdxTupleNode::p3_linebreak() { breakBefore(EndToken, 0); }

void _TMdxTupleNode::p3_subnode() { layoutEach(Elements, this, true, gFmtOpt->IdentLen); }

void _TMdxSetNode::p3_linebreak() { breakBefore(EndToken, 0); }

void _TMdxSetNode::p3_subnode() { layoutEach(Elements, this, true, gFmtOpt->IdentLen); }

// CASE WHEN a THEN b ELSE c END:
//   CASE
//     WHEN a THEN b
//     ELSE c
//   END
void _TMdxCaseNode::p3_linebreak() {
    const int indent = gFmtOpt->IdentLen;
    if (WhenList != nullptr)
        for (int i = 0; i < WhenList->Count(); ++i)
            if (auto* when = dynamic_cast<_TMdxWhenNode*>(nodeAt(WhenList, i)))
                breakBefore(when->WhenKeyword, indent);
    breakBefore(ElseKeyword, indent);
    breakBefore(EndKeyword, 0);
}

void _TMdxDimensionNode::p3_subnode() { layoutChild(Content, this, false, 0, nullptr); }

void _TMdxDimContentNode::p3_linebreak() {
    breakBefore(OpenParen, 0);
    breakBefore(CloseParen, 0);
}

void _TMdxDimContentNode::p3_subnode() { layoutEach(Items, this, true, gFmtOpt->IdentLen); }

void _TMdxGroupNode::p3_subnode() { layoutEach(Items, this, true, gFmtOpt->IdentLen); }

void _TMdxWhereNode::p3_subnode() { layoutChild(Condition, this, false, 0, WhereKeyword); }

void _TMdxWithMemberNode::p3_subnode() {
    layoutChild(Expression, this, true, gFmtOpt->IdentLen, AsKeyword);
}

// The set stays after AS; its further lines are measured from the start of the SET line, so
// they stand under the set's first character:
//   SET [s] AS TOPCOUNT(
//                a,
//                10
//              )
void _TMdxWithSetNode::p3_subnode() { layoutChild(Expression, this, false, 0, SetKeyword); }

void _TMdxAxisNode::p3_subnode() { layoutChild(Expression, this, false, 0, nullptr); }

}  // namespace zant
