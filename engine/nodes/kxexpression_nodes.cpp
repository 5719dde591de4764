// The nodes built around expressions: CASE with its WHEN branches, the expression-list node,
// object and array access, the RETURNING clause and the join node; and the shared helpers over
// node lists with the list-to-comma-tree converters.
#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/sourcetoken.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "statements/gettextvisitor.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

using parsenodes::nodeText;
using parsenodes::tokenText;
using parsenodes::visit;

const WideString kBlank(1, DmChars);

// The result is null both when the node has no raw tokens and when the index is past the end, so a
// node with incomplete tokens is still handled. A negative index is not tested; the calls in these
// nodes pass 0 or 1.
TSourceToken* rawToken(TKx_Node* n, int i) {
    if (!n->RawTokens || i >= n->RawTokens->Count()) return nullptr;
    return n->RawTokens->GetItem(i);
}

/// The separator written before a list item: a node's or a token's SeparatorToken.
TSourceToken* separatorOf(TKxVisitedAbs* item) {
    if (TKx_Node* n = asNode(item)) return n->SeparatorToken;
    if (TSourceToken* t = asToken(item)) return t->GetSeparatorToken();
    return nullptr;
}

// Lists hold nodes or bare tokens, so both are tried; an item that is neither adds empty text
// rather than stopping the caller.
WideString itemText(TKxVisitedAbs* item, bool pretty) {
    if (TKx_Node* n = asNode(item)) return nodeText(n, pretty);
    if (TSourceToken* t = asToken(item)) return tokenText(t, pretty);
    return WideString();
}

// The null test lets the layout methods pass optional parts straight in. The false and the two
// zeros ask for no line of its own and no offsets; a part that needs those calls ppv3 directly.
void layoutNode(TKx_Node* node, TKx_Node* parent, TSourceToken* anchor) {
    if (node != nullptr) node->ppv3(parent, false, 0, 0, anchor, elUnknown);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TKxCaseExpression

TKxCaseExpression::TKxCaseExpression(TKxComponent* AOwner) : TKxCustomExpression(AOwner) {
    ExprType = Expr_Case;
}

// The else part is a pair node: Token1 holds the keyword and Node1 the result. Both accessors give
// null when the CASE has no else part.
TSourceToken* TKxCaseExpression::elseToken() const {
    return ElseExpr != nullptr ? ElseExpr->Token1 : nullptr;
}

TKx_Node* TKxCaseExpression::elseResult() const {
    return ElseExpr != nullptr ? ElseExpr->Node1 : nullptr;
}

// Parts are parsed in source order: condition, branches, else result. List items that are not
// TKxCaseWhen are passed over.
void TKxCaseExpression::doParse(TKxComponent* owner, TKxOwnerLocation location, bool,
                                TKxCustomExpression*) {
    if (ConditionExpr != nullptr) ConditionExpr->doParse(owner, location, true, nullptr);
    if (WhenClauseList != nullptr)
        for (TKxVisitedAbs* item : WhenClauseList->Items)
            if (auto* w = dynamic_cast<TKxCaseWhen*>(item)) w->doParse(owner, location);
    // DefaultExpr is derived from ElseExpr on each parse and reset to null when there is no else
    // part. GetAsXmlText reads DefaultExpr, not ElseExpr, so replacing ElseExpr later does not
    // reach the XML until this runs again.
    DefaultExpr = ElseExpr != nullptr ? asExpr(elseResult()) : nullptr;
    if (DefaultExpr != nullptr) DefaultExpr->doParse(owner, location, true, nullptr);
}

// The visitor meets the parts in the order they are written: raw token 0 opens the CASE, raw token
// 1 closes it and so comes after the else result. PreExecute and Execute run before any part,
// PostExecute after the last one.
void TKxCaseExpression::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(rawToken(this, 0), visitor);
        visit(ConditionExpr, visitor);
        if (WhenClauseList != nullptr)
            for (TKxVisitedAbs* item : WhenClauseList->Items)
                if (item != nullptr) item->Iterate(visitor);
        visit(elseToken(), visitor);
        visit(elseResult(), visitor);
        visit(rawToken(this, 1), visitor);
        visitor->PostExecute(this);
    });
}

// Rebuilds the text over several lines. With one branch, "case x when 1 then 2 else 3 end" becomes
// the lines "case x ", "  when 1 then 2", "  else 3" and "end". Without a branch list the result
// is empty, even if a condition is set.
WideString TKxCaseExpression::buildText() {
    if (WhenClauseList == nullptr) return WideString();
    WideString text = tokenText(rawToken(this, 0), false);
    // The 5 is the width of the four-letter keyword and one blank, the column where the condition
    // begins.
    if (ConditionExpr != nullptr)
        text += kBlank + AdjustPos(ConditionExpr->GetAsText(), 5) + kBlank;
    else
        text += kBlank;
    WideString branches;
    const int n = WhenClauseList->Count();
    for (int i = 0; i < n; ++i) {
        branches += itemText(WhenClauseList->GetItems(i), false);
        // Breaks go only between branches. The else part and the closing token each add their own
        // break in front, so one after the last branch would leave an empty line.
        if (i + 1 < n) branches = PPAddLinebreak(std::move(branches));
    }
    if (!branches.empty()) text = PPAddLinebreak(std::move(text)) + u"  " + AdjustPos(branches, 2);
    // The 7 is the column of the else result: two blanks of indent, the four letters of the
    // keyword and one blank.
    if (ElseExpr != nullptr)
        text = PPAddLinebreak(text) + u"  " + tokenText(elseToken(), false) + kBlank +
               AdjustPos(nodeText(elseResult(), false), 7);
    return PPAddLinebreak(text) + tokenText(rawToken(this, 1), false);
}

// Text assigned to the node wins over text rebuilt from its parts, so a change to the parts does
// not show here while an assigned text is set.
WideString TKxCaseExpression::GetAsText() {
    if (!AssignedText().empty()) return AssignedText();
    return buildText();
}

// GetAsPrettyText: with the printers (engine/printers), which move the inner parts' lines.

WideString TKxCaseExpression::GetAsXmlText() {
    WideString r = u"<caseexpr>";
    if (ConditionExpr != nullptr) r = PPAddLinebreak(std::move(r)) + ConditionExpr->GetAsXmlText();
    WideString s;
    // The branch list element is left out altogether when there are no branches, while a list item
    // that is not a node still gets an element, with nothing inside.
    if (WhenClauseList != nullptr && WhenClauseList->Count() > 0) {
        s = u"<caseexpr_whenclauselist>";
        WideString b;
        for (TKxVisitedAbs* item : WhenClauseList->Items) {
            if (!b.empty()) b = PPAddLinebreak(std::move(b));
            b += u"<caseexpr_whenclauseitem>";
            TKx_Node* branch = asNode(item);
            b = PPAddLinebreak(std::move(b)) + (branch != nullptr ? branch->GetAsXmlText() : WideString());
            b = PPAddLinebreak(std::move(b)) + u"</caseexpr_whenclauseitem>";
        }
        s = PPAddLinebreak(std::move(s)) + b + u"</caseexpr_whenclauselist>";
    }
    if (DefaultExpr != nullptr)
        s = PPAddLinebreak(s) + u"<caseexpr_default>" + DefaultExpr->GetAsXmlText() +
            u"</caseexpr_default>";
    return PPAddLinebreak(r) + s + u"</caseexpr>";
}

// Nothing is printed here: the method only records breaks and leading spaces on the tokens that
// start each part. Tokens that cannot be found are skipped, so an incomplete CASE keeps its other
// settings.
void TKxCaseExpression::p3_linebreak() {
    const TKxFmtOpt& opt = *gFmtOpt;
    if (WhenClauseList != nullptr) {
        for (int i = 0; i < WhenClauseList->Count(); ++i) {
            // Only the first branch may stay on the line of the CASE keyword; the second and later
            // ones are broken and indented under either setting.
            if (i == 0 && opt.CaseWhenInSamelineAsCase) continue;
            TKx_Node* branch = asNode(WhenClauseList->GetItems(i));
            TSourceToken* start = branch != nullptr ? branch->GetStartToken() : nullptr;
            if (start == nullptr) continue;
            start->setpp_linebreakbefore(1);
            start->setpp_spacebefore(opt.Indent_CaseFromSwitch);
        }
    }
    if (TSourceToken* e = elseToken()) {
        e->setpp_linebreakbefore(1);
        // The else keyword is indented like the branches, say 2 spaces when Indent_CaseFromSwitch
        // is 2, but gets 0 when the first branch shares the CASE line.
        e->setpp_spacebefore(opt.CaseWhenInSamelineAsCase ? 0 : opt.Indent_CaseFromSwitch);
    }
    if (TSourceToken* end = rawToken(this, 1)) end->setpp_linebreakbefore(1);
}

// The condition is laid out against the opening token, while the branches get no anchor because
// p3_linebreak has set breaks on their start tokens.
void TKxCaseExpression::p3_subnode() {
    layoutNode(ConditionExpr, this, rawToken(this, 0));
    if (WhenClauseList != nullptr)
        for (TKxVisitedAbs* item : WhenClauseList->Items) layoutNode(asNode(item), this, nullptr);
    TKx_Node* result = elseResult();
    if (result == nullptr) return;
    const TKxFmtOpt& opt = *gFmtOpt;
    // A nested CASE goes on a new line whatever the option says. Its offset is the sum of both
    // settings: with IdentLen 2 and Indent_CaseFromSwitch 2 it is 4. Any other result follows the
    // else token.
    if (IsExprOf(result, Expr_Case) || opt.CaseElseExprInNewline)
        result->ppv3(this, true, opt.IdentLen + opt.Indent_CaseFromSwitch, 0, nullptr, elUnknown);
    else
        layoutNode(result, this, elseToken());
}

// ---------------------------------------------------------------------------------------------
// TKxCaseWhen

TKxCaseWhen::TKxCaseWhen(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_CaseWhen;
    // The list is created with the node as its owner, so it is there, though empty, for a branch
    // that is given no statements.
    SqlStatements = new TKx_List(this);
}

void TKxCaseWhen::doParse(TKxComponent* owner, TKxOwnerLocation location) {
    if (WhenExpr != nullptr) WhenExpr->doParse(owner, location, true, nullptr);
    if (ThenExpr != nullptr) ThenExpr->doParse(owner, location, true, nullptr);
}

// Raw token 0 stands before the condition and raw token 1 between condition and result, the same
// positions that buildText and p3_linebreak rely on.
void TKxCaseWhen::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(rawToken(this, 0), visitor);
        visit(WhenExpr, visitor);
        visit(rawToken(this, 1), visitor);
        visit(ThenExpr, visitor);
        visitor->PostExecute(this);
    });
}

// A branch lacking either its condition or its result gives empty text, not a partial branch.
WideString TKxCaseWhen::buildText() {
    if (WhenExpr == nullptr || ThenExpr == nullptr) return WideString();
    WideString text =
        tokenText(rawToken(this, 0), false) + kBlank + AdjustPos(WhenExpr->GetAsText(), 5);
    // Each offset is measured on the text built so far, since the condition may have any length.
    // For "when a", six columns, the second keyword goes to offset 7; after "when a then " the
    // result goes to offset 12.
    text += kBlank + AdjustPos(tokenText(rawToken(this, 1), false), GetPPLength(text) + 1) + kBlank;
    text += AdjustPos(ThenExpr->GetAsText(), GetPPLength(text));
    return text;
}

WideString TKxCaseWhen::GetAsText() {
    if (!AssignedText().empty()) return AssignedText();
    return buildText();
}

// GetAsPrettyText: with the printers (engine/printers).

WideString TKxCaseWhen::GetAsXmlText() {
    WideString text = u"<caseexpr_whenclauseitemcondition>" +
                      (WhenExpr != nullptr ? WhenExpr->GetAsXmlText() : WideString()) +
                      u"</caseexpr_whenclauseitemcondition>";
    if (ThenExpr != nullptr)
        text = PPAddLinebreak(text) + u"<caseexpr_whenclauseitemresult>" +
               ThenExpr->GetAsXmlText() + u"</caseexpr_whenclauseitemresult>";
    return text;
}

// The second keyword gets a line of its own only for a complete branch and when the option allows
// it. Its indent is a sum, for example 2 + 3 = 5 spaces, so it stands deeper than the keyword that
// opens the branch.
void TKxCaseWhen::p3_linebreak() {
    const TKxFmtOpt& opt = *gFmtOpt;
    if (WhenExpr == nullptr || ThenExpr == nullptr || opt.CaseWhenThenInSameLine) return;
    if (TSourceToken* then = rawToken(this, 1)) {
        then->setpp_linebreakbefore(1);
        then->setpp_spacebefore(opt.Indent_CaseFromSwitch + opt.Indent_Case_Then);
    }
}

void TKxCaseWhen::p3_subnode() {
    if (WhenExpr == nullptr || ThenExpr == nullptr) return;
    TSourceToken* start = GetStartToken();
    // The condition is anchored to the branch's first token, and so is a result that stays on the
    // line, which lines both up against the same keyword.
    layoutNode(WhenExpr, this, start);
    const TKxFmtOpt& opt = *gFmtOpt;
    // A CASE as result always starts a line of its own.
    if (ThenExpr->ExprType == Expr_Case || opt.CaseThenExprInNewline)
        ThenExpr->ppv3(this, true, opt.IdentLen + opt.Indent_CaseFromSwitch, 0, nullptr, elUnknown);
    else
        layoutNode(ThenExpr, this, start);
}

// ---------------------------------------------------------------------------------------------
// TKxExpressionList

TKxExpressionList::TKxExpressionList(TKx_List* list) : TKx_Node(nullptr), List(list) {}

// The list is borrowed from whoever passed it in. Only the pointer is cleared, so deleting this
// node does not delete the list.
TKxExpressionList::~TKxExpressionList() { List = nullptr; }

// The index is handed on without a range check. A null result can mean either no list or an item
// that is not an expression.
TKxCustomExpression* TKxExpressionList::GetExpression(int i) const {
    return List != nullptr ? asExpr(asNode(List->GetItems(i))) : nullptr;
}

void TKxExpressionList::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        IterateExprlist(List, visitor);
        visitor->PostExecute(this);
    });
}

void TKxExpressionList::p3_linebreak() {
    if (List == nullptr) return;
    const TKxFmtOpt& opt = *gFmtOpt;
    // The loop starts at 1 because a separator belongs to the item after it, so the first item has
    // no comma to format.
    for (int i = 1; i < List->Count(); ++i)
        p3_formatlfcomma(separatorOf(List->GetItems(i)), RunFieldListStyle(),
                         opt.Createtable_Fieldlist_Comma_option, 0, 0);
}

void TKxExpressionList::p3_subnode() {
    if (List == nullptr) return;
    const TKxFmtOpt& opt = *gFmtOpt;
    // When line breaks are put around commas, later items may need to move to line up with the
    // first. The first item has no comma in front and therefore gets a shift of 0.
    const int32_t shift =
        offsetduetolfcomma(RunFieldListStyle(), opt.Createtable_Fieldlist_Comma_option);
    for (int i = 0; i < List->Count(); ++i)
        if (TKx_Node* n = asNode(List->GetItems(i)))
            n->ppv3(this, false, 0, i == 0 ? 0 : shift, nullptr, elUnknown);
}

// ---------------------------------------------------------------------------------------------
// TKxObjectAccess, TKxArrayAccess

TKxObjectAccess::TKxObjectAccess(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_ObjectAccess;
    // MethodCalls exists from construction on, which is why doParse walks it without a null test,
    // while MemberExprs is tested first.
    MethodCalls = new TKx_List(this);
}

// The object, the method calls and the attribute names are parsed under the caller's location, but
// the member expressions under elUnknown. Items of an unexpected class are skipped.
void TKxObjectAccess::doParse(TKxComponent* owner, TKxComponent*, TKxOwnerLocation location) {
    if (ObjectExpr != nullptr) ObjectExpr->doParse(owner, location, true, nullptr);
    if (MemberExprs != nullptr)
        for (TKxVisitedAbs* item : MemberExprs->Items)
            if (TKxCustomExpression* e = asExpr(asNode(item)))
                e->doParse(owner, elUnknown, true, nullptr);
    for (TKxVisitedAbs* item : MethodCalls->Items)
        if (auto* call = dynamic_cast<TKx_FuncCall*>(asNode(item)))
            call->doParse(owner, nullptr, location);
    for (TKx_Node* name : {AttributeName, AttributeName2})
        if (auto* attr = dynamic_cast<TKx_Attr*>(name)) attr->doParse(owner, this, location);
}

// The order is object, members, method calls, then the two names, each preceded by its own
// separator. Unlike IterateNodelist, the first item's separator is visited too, because here it
// joins that item to the object. GetAsText uses the same order, and the two must stay in step.
void TKxObjectAccess::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(ObjectExpr, visitor);
        for (TKx_List* list : {MemberExprs, MethodCalls}) {
            if (list == nullptr) continue;
            for (TKxVisitedAbs* item : list->Items) {
                visit(separatorOf(item), visitor);
                if (item != nullptr) item->Iterate(visitor);
            }
        }
        for (TKx_Node* name : {AttributeName, AttributeName2}) {
            if (name == nullptr) continue;
            visit(name->SeparatorToken, visitor);
            name->Iterate(visitor);
        }
        visitor->PostExecute(this);
    });
}

// For an object a with member b and method call c(1), each carrying "." as separator, the text
// grows as "a", "a.b", "a.b.c(1)". No separator is made up when an item has none.
WideString TKxObjectAccess::GetAsText() {
    WideString text = nodeText(ObjectExpr, false);
    for (TKx_List* list : {MemberExprs, MethodCalls}) {
        if (list == nullptr) continue;
        for (TKxVisitedAbs* item : list->Items)
            text += tokenText(separatorOf(item), false) + itemText(item, false);
    }
    for (TKx_Node* name : {AttributeName, AttributeName2})
        if (name != nullptr) text += tokenText(name->SeparatorToken, false) + name->GetAsText();
    return text;
}

void TKxObjectAccess::p3_subnode() { layoutNode(ObjectExpr, this, nullptr); }

TKxArrayAccess::TKxArrayAccess(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_ArrayAccess; }

void TKxArrayAccess::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(ArrayExpr, visitor);
        visit(FirstIndex, visitor);
        visit(SecondIndex, visitor);
        if (MemberNode != nullptr) {
            visit(MemberSeparatorToken, visitor);
            visit(MemberNode, visitor);
        }
        visitor->PostExecute(this);
    });
}

// No brackets are added here, so those around an index have to come from the index node's own
// text. The member separator is written only when there is a member.
WideString TKxArrayAccess::GetAsText() {
    WideString text =
        nodeText(ArrayExpr, false) + nodeText(FirstIndex, false) + nodeText(SecondIndex, false);
    if (MemberNode != nullptr)
        text += tokenText(MemberSeparatorToken, false) + MemberNode->GetAsText();
    return text;
}

// ---------------------------------------------------------------------------------------------
// TKxReturningClause

TKxReturningClause::TKxReturningClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_ReturningClause;
    // Every clause starts with keyword tokens of its own, owned by the node, so it can be visited
    // and printed before anyone assigns tokens from the source.
    auto make = [&](const char16_t* text) {
        auto* t = new TSourceToken(this);
        t->AsText = text;
        t->TokenType = ttKeyWord;
        return t;
    };
    ReturningToken = make(u"returning ");
    IntoToken = make(u"into ");
    BulkToken = make(u"bulk");
    CollectToken = make(u"collect");
}

void TKxReturningClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(ReturningToken, visitor);
        IterateExprlist(ReturningList, visitor);
        // An IntoKind of 2 marks the bulk form, whose two extra keywords stand between the
        // returned expressions and the INTO token.
        if (IntoKind == 2) {
            visit(BulkToken, visitor);
            visit(CollectToken, visitor);
        }
        visit(IntoToken, visitor);
        IterateExprlist(IntoList, visitor);
        visitor->PostExecute(this);
    });
}

WideString TKxReturningClause::buildText(bool pretty) {
    // ExprlistAsPrettyText, with a capital T and a location argument, is a different function from
    // ExprlistAsPrettytext defined further down; C++ names differ by case.
    auto list = [&](TKx_List* l) {
        return pretty ? ExprlistAsPrettyText(l, elUnknown) : ExprlistAstext(l);
    };
    WideString text = tokenText(ReturningToken, pretty) + kBlank + list(ReturningList);
    // Kind 1 gives "returning id into v" and kind 2 "returning id bulk collect into v". Any other
    // value writes no INTO keywords, but the text of IntoList is still appended after a blank.
    if (IntoKind == 1)
        text += kBlank + tokenText(IntoToken, pretty);
    else if (IntoKind == 2)
        text += kBlank + tokenText(BulkToken, pretty) + kBlank + tokenText(CollectToken, pretty) +
                kBlank + tokenText(IntoToken, pretty);
    return text + kBlank + list(IntoList);
}

WideString TKxReturningClause::GetAsText() { return buildText(false); }
WideString TKxReturningClause::GetAsPrettyText() { return buildText(true); }

// ---------------------------------------------------------------------------------------------
// TKx_JoinExpr

TKx_JoinExpr::TKx_JoinExpr(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_JoinExpr; }

// ---------------------------------------------------------------------------------------------
// Helpers over node lists

void SetSourceTokenDBObjType(TSourceToken* token, TDBObjType type) {
    if (token != nullptr) token->DBObjType = type;
}

void SetAttrDBObjType(TKx_Attr* attr, TDBObjType type) {
    if (attr == nullptr) return;
    TSourceToken* last = attr->getlasttoken();
    if (last == nullptr) return;
    // UPDATE(...) in a trigger is not a function call.
    if (last->TokenCode == 304 && type == ttObjFunction) return;
    last->DBObjType = type;
}

// The wrapped column style is tested first and overrides the comma option. Otherwise, for "a" and
// ",", the break comes after "a,", or between "a" and ",", or between them with a blank after the
// comma, or not at all.
WideString PPComma(const WideString& text, const WideString& comma) {
    const TKxFmtOpt& opt = *gFmtOpt;
    if (opt.Select_Columnlist_Style == asWrapped) return text + comma;
    switch (opt.LinefeedsComma_options) {
        case lfAfterComma:
            return PPAddLinebreak(text + comma);
        case lfBeforeComma:
            return PPAddLinebreak(text) + comma;
        case lfbeforeCommaWithSpace:
            return PPAddLinebreak(text) + comma + kBlank;
        case lfNolinebreakComma:
            break;
    }
    return text + comma;
}

// The call has no effect unless the node is a name and the other argument a statement. Function
// names are left out because they do not refer to a field.
void MarkFieldInAttr(TKx_Node* node, TKx_Node* stmt) {
    auto* name = dynamic_cast<TKx_Attr*>(node);
    auto* statement = dynamic_cast<TCustomSqlStatement*>(stmt);
    if (name != nullptr && !name->IsFunctionName && statement != nullptr)
        name->MarkFieldToken(statement, name);
}

// The statement is checked before anything else because it becomes the owner of the nodes built
// for a list. Each call with a list may create new nodes there, so repeated calls on the same list
// add up.
void MarkFieldInExpr(TKx_Node* node, TKx_Node* stmt) {
    auto* statement = dynamic_cast<TCustomSqlStatement*>(stmt);
    if (statement == nullptr || node == nullptr) return;
    // A list is walked as one comma tree, which the statement owns.
    if (auto* list = dynamic_cast<TKx_List*>(node)) {
        node = listtobinaryexpr(statement, list);
        // Null here means an empty list, or one whose items listtobinaryexpr does not turn into a
        // tree.
        if (node == nullptr) return;
    }
    TKxFldInExprVisitor visitor;
    // Both fields must be set before Convert, which takes no arguments and so has no other source
    // for the tree and the statement.
    visitor.Node = node;
    visitor.Statement = statement;
    visitor.Convert();
}

void MarkFieldInColumnlist(TKx_List* list, TKx_Node* stmt) {
    if (list == nullptr) return;
    for (TKxVisitedAbs* item : list->Items) {
        TKx_Node* n = asNode(item);
        // The test goes by NodeTag, so a column of any other kind is passed over without marking
        // the fields inside it.
        if (n != nullptr && (n->NodeTag == T_Expr || n->NodeTag == T_Attr))
            MarkFieldInExpr(n, stmt);
    }
}

void IterateColumnlist(TKx_List* list, TKxVisitorAbs* visitor) {
    IterateNodelist(list, visitor, true);
}

void IterateNamelist(TKx_List* list, TKxVisitorAbs* visitor, bool withSeparators) {
    IterateNodelist(list, visitor, withSeparators);
}

void IterateQualifiedNamelist(TKx_List* list, TKxVisitorAbs* visitor, bool withSeparators) {
    IterateNodelist(list, visitor, withSeparators);
}

void IterateExprlist(TKx_List* list, TKxVisitorAbs* visitor) {
    IterateNodelist(list, visitor, true);
}

// A separator is stored on the item that follows it, so after item i the one of item i + 1 is
// visited. For "a, b" the visitor meets a, the comma, b. A separator on the first item is not
// visited.
void IterateNodelist(TKx_List* list, TKxVisitorAbs* visitor, bool withSeparators) {
    if (list == nullptr) return;
    const int n = list->Count();
    for (int i = 0; i < n; ++i) {
        TKxVisitedAbs* item = list->GetItems(i);
        if (item != nullptr) item->Iterate(visitor);
        if (withSeparators && i + 1 < n) visit(separatorOf(list->GetItems(i + 1)), visitor);
    }
}

// Items that are not expressions are skipped, and the unnamed third argument has no effect.
void DoParseExprlist(TKx_List* list, TKxComponent* owner, TKxComponent*,
                     TKxOwnerLocation location) {
    if (list == nullptr) return;
    for (TKxVisitedAbs* item : list->Items)
        if (TKxCustomExpression* e = asExpr(asNode(item)))
            e->doParse(owner, location, true, nullptr);
}

// A list built without separator tokens still reads as a list: a missing separator becomes ",", so
// a and b give "a,b". With withSeparators false the items run together as "ab".
WideString NodelistAstext(TKx_List* list, bool withSeparators) {
    WideString text;
    if (list == nullptr) return text;
    const int n = list->Count();
    for (int i = 0; i < n; ++i) {
        text += itemText(list->GetItems(i), false);
        if (withSeparators && i + 1 < n) {
            TSourceToken* sep = separatorOf(list->GetItems(i + 1));
            text += sep != nullptr ? sep->AsText : WideString(u",");
        }
    }
    return text;
}

WideString ExprlistAstext(TKx_List* list) { return NodelistAstext(list, true); }
WideString ColumnlistAsText(TKx_List* list) { return NodelistAstext(list, true); }

// The walk is that of NodelistAstext with separators, except that items and separators both supply
// their pretty text.
WideString ExprlistAsPrettytext(TKx_List* list) {
    WideString text;
    if (list == nullptr) return text;
    const int n = list->Count();
    for (int i = 0; i < n; ++i) {
        text += itemText(list->GetItems(i), true);
        if (i + 1 < n) {
            // Items after the first carry their separator; one without is given ",".
            TSourceToken* sep = separatorOf(list->GetItems(i + 1));
            text += sep != nullptr ? sep->GetAsPrettyText() : WideString(u",");
        }
    }
    return text;
}

WideString ColumnlistAsPrettytext(TKx_List* list) { return ExprlistAsPrettytext(list); }

// Separator tokens are ignored and a plain "," is written instead, so the result has the same form
// however the source spaced or wrote its list. A null list gives empty text.
WideString GetColumnListStr(TKx_List* list) {
    WideString text;
    if (list == nullptr) return text;
    for (int i = 0; i < list->Count(); ++i) {
        if (i > 0) text += u",";
        text += itemText(list->GetItems(i), false);
    }
    return text;
}

WideString GetExprListStr(TKx_List* list) { return GetColumnListStr(list); }
WideString GetNameListStr(TKx_List* list) { return GetColumnListStr(list); }

// ---------------------------------------------------------------------------------------------
// List to comma tree

namespace {

// The kind says what the items are: Names lists hold bare tokens, the other two hold nodes. It
// also decides which items need a wrapper in the tree.
enum class ListKind { Names, QualifiedNames, Exprs };

/// The node standing for one item: a name token becomes a name node wrapped in an Expr_Attr
/// node; a qualified name is wrapped in an Expr_Attr node; an expression stays itself.
TKx_Node* itemNode(TKxComponent* owner, TKxVisitedAbs* item, ListKind kind, bool wrap) {
    TKx_Node* node = nullptr;
    if (kind == ListKind::Names) {
        TSourceToken* t = asToken(item);
        if (t == nullptr) return nullptr;
        // A name of one word, without parts.
        auto* name = new TKx_Attr(owner);
        name->FirstNameToken = t;
        name->SetAttrTypeDirectly();
        node = name;
    } else {
        node = asNode(item);
    }
    // Expressions can be operands as they are. Names are wrapped only on request, and listToTree
    // does not ask for it on the first item of a longer list.
    if (!wrap || kind == ListKind::Exprs || node == nullptr) return node;
    auto* e = new TKxExpression(owner);
    e->ExprType = Expr_Attr;
    e->lexpr = node;
    // The separator is copied so that separatorOf gives the same token for the wrapper as for the
    // node inside it.
    e->SeparatorToken = node->SeparatorToken;
    return e;
}

TKxCustomExpression* listToTree(TKxComponent* owner, TKx_List* list, ListKind kind) {
    if (list == nullptr || list->Count() == 0) return nullptr;
    const int n = list->Count();
    if (n == 1) {
        // A single expression is returned as it stands, without a new node, so the caller gets the
        // very node that is in the list.
        if (kind == ListKind::Exprs) return asExpr(asNode(list->GetItems(0)));
        return asExpr(itemNode(owner, list->GetItems(0), kind, true));
    }
    // A right-leaning chain of n - 1 comma nodes, built in a loop.
    TKxCustomExpression* root = nullptr;
    TKxCustomExpression* prev = nullptr;
    // For a, b, c the first pass makes comma node 1 with a on its left, the second makes node 2
    // with b on its left and hangs it on the right of node 1. Node 1 is the root. The item nodes
    // are not copied, so list and tree share them.
    for (int k = 1; k < n; ++k) {
        auto* c = new TKxExpression(owner);
        c->ExprType = Expr_Comma;
        // The comma between items k - 1 and k is stored on item k, hence the different index from
        // the left operand below.
        c->OperatorToken = separatorOf(list->GetItems(k));
        // With k >= 2 as the wrap flag, the first name stays a bare name node while later ones sit
        // inside Expr_Attr nodes. Code that walks the tree has to accept both forms.
        c->lexpr = itemNode(owner, list->GetItems(k - 1), kind, k >= 2);
        if (prev != nullptr) {
            prev->rexpr = c;
        } else {
            root = c;
        }
        prev = c;
    }
    // The last item closes the chain as the right operand, c in the example. At least two items
    // are left at this point, so the loop has run and prev is set.
    prev->rexpr = itemNode(owner, list->GetItems(n - 1), kind, true);
    return root;
}

}  // namespace

TKxCustomExpression* namelisttobinaryexpr(TKxComponent* owner, TKx_List* list) {
    return listToTree(owner, list, ListKind::Names);
}

TKxCustomExpression* qualifiednamelisttobinaryexpr(TKxComponent* owner, TKx_List* list) {
    return listToTree(owner, list, ListKind::QualifiedNames);
}

TKxCustomExpression* exprlisttobinaryexpr(TKxComponent* owner, TKx_List* list) {
    return listToTree(owner, list, ListKind::Exprs);
}

// The first item alone decides the kind for the whole list, so the items are expected to be alike;
// in a list that starts with a token, a later node would give an empty operand. A first item that
// is neither token, name nor expression gives null, as does an empty list.
TKxCustomExpression* listtobinaryexpr(TKxComponent* owner, TKx_List* list) {
    if (list == nullptr || list->Count() == 0) return nullptr;
    TKxVisitedAbs* first = list->GetItems(0);
    if (asToken(first) != nullptr) return namelisttobinaryexpr(owner, list);
    TKx_Node* node = asNode(first);
    if (node == nullptr) return nullptr;
    if (node->NodeTag == T_Attr) return qualifiednamelisttobinaryexpr(owner, list);
    if (asExpr(node) != nullptr) return exprlisttobinaryexpr(owner, list);
    return nullptr;
}

}  // namespace zant
