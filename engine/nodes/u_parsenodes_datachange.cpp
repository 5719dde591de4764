// The data-change table reference node (see the header).
#include "nodes/u_parsenodes_datachange.h"

#include "core/kxbasetype_text.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

using parsenodes::nodeText;
using parsenodes::tokenText;
using parsenodes::visit;

// Writes, walks and lays out a data-change table reference: two keywords and a statement in
// parentheses. Text, XML and walk take the statement from inner(), so they work from the grammar's
// node before analysis and switch to the bound statement once that is set. Layout deals with the
// bound statement alone.
TKx_DataChangeTableRef::TKx_DataChangeTableRef(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_DataChangeTableRef;
}

// FINAL TABLE (INSERT INTO t VALUES (1))
WideString TKx_DataChangeTableRef::buildText(bool pretty) {
    WideString text = tokenText(TableKindToken, pretty);
    parsenodes::appendWord(text, tokenText(TableToken, pretty));
    parsenodes::appendWord(text, tokenText(LeftParenToken, pretty));
    // Plain appends here, unlike the appendWord calls above, keep blanks out of the inside of the
    // parentheses.
    text += nodeText(inner(), pretty);
    text += tokenText(RightParenToken, pretty);
    return text;
}

WideString TKx_DataChangeTableRef::GetAsText() { return buildText(false); }

WideString TKx_DataChangeTableRef::GetAsPrettyText() { return buildText(true); }

WideString TKx_DataChangeTableRef::GetAsXmlText() {
    WideString x = u"<datachangetable>";
    for (TSourceToken* t : {TableKindToken, TableToken, LeftParenToken})
        if (t != nullptr) x += escapeXmlText(t->AsText);
    // The statement supplies finished XML and is added as it is; only the bare token texts around
    // it are escaped.
    if (TKx_Node* statement = inner()) x += statement->GetAsXmlText();
    if (RightParenToken != nullptr) x += escapeXmlText(RightParenToken->AsText);
    return x + u"</datachangetable>";
}

// Visits in the order of the text, with the statement between the two parentheses.
void TKx_DataChangeTableRef::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(TableKindToken, visitor);
        visit(TableToken, visitor);
        visit(LeftParenToken, visitor);
        visit(inner(), visitor);
        visit(RightParenToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKx_DataChangeTableRef::p3_space() {
    // FINAL TABLE (INSERT ...): one blank before "(", none inside the parentheses.
    if (LeftParenToken != nullptr) {
        LeftParenToken->Setpp_spacebefore_afterprevtoken(1);
        LeftParenToken->setpp_spaceafter(0);
    }
    if (RightParenToken != nullptr) RightParenToken->Setpp_spacebefore_afterprevtoken(0);
}

// Tests BoundStatement and does not call inner(), so a statement not yet bound gets no layout from
// here, although the text still writes it.
void TKx_DataChangeTableRef::p3_subnode() {
    // The statement starts right after "(", its lines under its first word.
    if (BoundStatement != nullptr)
        BoundStatement->ppv3(this, false, 0, 0, TableKindToken, elUnknown);
}

}  // namespace zant
