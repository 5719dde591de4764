// Texts and walks of the clause nodes of DB2 routines: parameters, options, the RETURNS clause
// and the PREDICATES clause with its data filter and index exploitation. The layout
// places these clauses as a whole; they have no layout hooks of their own.
#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "dialects/db2/db2stmthelpers.h"
#include "dialects/db2/db2routinenodes.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

using db2stmt::appendWord;

using parsenodes::nodeText;
using parsenodes::tokenText;
using parsenodes::visit;

/// Indented block after a line break: `n` blanks and the block shifted by `n`.
WideString indented(const WideString& block, int n) {
    // A negative n is clamped to 0 for the blanks, because casting it to size_t unclamped would
    // ask for an enormous string. AdjustPos still receives n as it was given.
    return WideString(static_cast<std::size_t>(n < 0 ? 0 : n), DmChars) + AdjustPos(block, n);
}

// The parts go in without null tests, since the mode and AS LOCATOR may be absent.
// TKx_Db2FuncParam::Iterate visits the same five parts in the same order, so a part added here has
// to be added there too.
WideString paramText(TKx_Db2FuncParam* p, bool pretty) {
    WideString text;
    appendWord(text, tokenText(p->ModeToken, pretty));
    appendWord(text, tokenText(p->ParameterNameToken, pretty));
    appendWord(text, nodeText(p->DataType, pretty));
    appendWord(text, tokenText(p->AsToken, pretty));
    appendWord(text, tokenText(p->LocatorToken, pretty));
    return text;
}

/// The words of a routine option in written order; the SOURCE option (kind 23) also its name
/// and its parenthesised type list, written without blanks inside.
WideString optionText(TKx_DummyNode* o, bool pretty) {
    // An option kind outside 1 to 26 gives empty text.
    if (o->Int1 < 1 || o->Int1 > 26) return {};
    WideString text;
    // For every kind but 23 the option is a flat run of at most six tokens. Kind 23 mixes nodes in
    // between its tokens, so it needs the explicit order below.
    if (o->Int1 != 23) {
        for (int n = 1; n <= 6; ++n) appendWord(text, tokenText(o->tokenAt(n), pretty));
        return text;
    }
    appendWord(text, tokenText(o->Token1, pretty));
    appendWord(text, nodeText(o->Node1, pretty));
    appendWord(text, tokenText(o->Token2, pretty));
    appendWord(text, tokenText(o->Token3, pretty));
    appendWord(text, tokenText(o->Token4, pretty));
    // The type list is joined in a string of its own and appended as one word, which keeps blanks
    // away from the separators: INT and DATE with a comma become INT,DATE.
    if (auto* types = dynamic_cast<TKx_List*>(o->Node2)) {
        WideString list;
        for (int i = 0; i < types->Count(); ++i) {
            TKx_Node* type = asNode(types->GetItems(i));
            if (type == nullptr) continue;
            // A separator is stored on the type that follows it, so the first type has none to
            // write.
            if (i > 0) list += tokenText(type->SeparatorToken, pretty);
            list += nodeText(type, pretty);
        }
        appendWord(text, list);
    }
    appendWord(text, tokenText(o->Token5, pretty));
    return text;
}

// Walks the option in the order optionText writes it, with the same split between kind 23 and the
// flat kinds. The two have to change together, or the walk and the text would disagree about the
// words of the option.
void visitOption(TKx_DummyNode* o, TKxVisitorAbs* visitor) {
    if (o->Int1 != 23) {
        for (int n = 1; n <= 6; ++n) visit(o->tokenAt(n), visitor);
        return;
    }
    visit(o->Token1, visitor);
    visit(o->Node1, visitor);
    visit(o->Token2, visitor);
    visit(o->Token3, visitor);
    visit(o->Token4, visitor);
    if (auto* types = dynamic_cast<TKx_List*>(o->Node2))
        for (int i = 0; i < types->Count(); ++i)
            if (TKx_Node* type = asNode(types->GetItems(i))) {
                // As in optionText, the separator belongs to the type after it and is visited just
                // before that type.
                if (i > 0) visit(type->SeparatorToken, visitor);
                visit(type, visitor);
            }
    visit(o->Token5, visitor);
}

// RETURNS TABLE lists one column a line, the names padded to the longest one:
//   RETURNS TABLE ( id     INTEGER ,
//                   amount DECIMAL(12,2) )
WideString returnsText(_TDb2FunctionReturns* r, bool pretty) {
    WideString text = tokenText(r->ReturnsToken, pretty);
    // CAST FROM and AS are looked at only when there is a result type. The ROW and TABLE forms
    // below carry their types in the column list instead.
    if (r->DataType != nullptr) {
        appendWord(text, nodeText(r->DataType, pretty));
        if (r->CastToken != nullptr) {
            appendWord(text, tokenText(r->CastToken, pretty));
            appendWord(text, tokenText(r->FromToken, pretty));
            appendWord(text, nodeText(r->CastFromDataType, pretty));
        }
        if (r->AsToken != nullptr) {
            appendWord(text, tokenText(r->AsToken, pretty));
            appendWord(text, tokenText(r->LocatorOrTemplateToken, pretty));
        }
    }
    // ROW wins if both tokens are set. With neither, the clause is a plain result type and the
    // text built so far is complete.
    TSourceToken* kind = r->RowToken != nullptr ? r->RowToken : r->TableToken;
    if (kind == nullptr) return text;
    const bool table = r->RowToken == nullptr;
    appendWord(text, tokenText(kind, pretty));
    appendWord(text, tokenText(r->LeftParenToken, pretty));
    const int count = r->ColumnList != nullptr ? r->ColumnList->Count() : 0;
    // A first pass measures the longest column name, because the first line can be padded only
    // once all the names are known. For id and amount the width is 6, so id gets four blanks of
    // padding.
    int width = 0;
    for (int i = 0; i < count; ++i)
        if (auto* c = dynamic_cast<TKx_DummyNode*>(asNode(r->ColumnList->GetItems(i))))
            width = std::max<int>(width, static_cast<int>(tokenText(c->Token1, pretty).size()));
    WideString columns;
    for (int i = 0; i < count; ++i) {
        auto* c = dynamic_cast<TKx_DummyNode*>(asNode(r->ColumnList->GetItems(i)));
        if (c == nullptr) continue;
        if (i > 0) {
            // The separator ends the line of the previous column, after one blank, although it is
            // stored on the column that follows. TABLE then breaks the line, while ROW goes on
            // with a blank and keeps its columns on one line.
            columns += DmChars + tokenText(c->SeparatorToken, pretty);
            if (table)
                columns = PPAddLinebreak(std::move(columns));
            else
                columns += DmChars;
        }
        WideString name = tokenText(c->Token1, pretty);
        // Only TABLE columns stand below each other, so only their names are padded. There is no
        // alignment option for this clause alone: Select_keywords_align, shared with the SELECT
        // layout, is passed on.
        if (table) name = KxFormat(width, name, gFmtOpt->Select_keywords_align == aloLeft);
        columns += name + DmChars + nodeText(c->Node1, pretty);
        // AS LOCATOR is written for a ROW column too, so the text keeps every word.
        if (c->Token2 != nullptr)
            columns +=
                DmChars + tokenText(c->Token2, pretty) + DmChars + tokenText(c->Token3, pretty);
    }
    // This blank has to be added before the length is taken below, so that it counts towards the
    // shift. After "RETURNS TABLE ( " the shift is 16, which puts the later columns under the
    // first one.
    text += DmChars;
    text += table ? AdjustPos(columns, GetPPLength(text)) : columns;
    appendWord(text, tokenText(r->RightParenToken, pretty));
    return text;
}

// Builds the clause from blocks: the PREDICATES line, the WHEN line with its optional expression
// name, then the filter and index clauses. Each block is finished first and shifted as a whole
// afterwards, so line breaks inside it keep their relative position.
WideString predicatesText(_TDb2PredicateSpecification* p, bool pretty) {
    WideString text = tokenText(p->PredicatesToken, pretty);
    appendWord(text, tokenText(p->LeftParenToken, pretty));
    WideString when = tokenText(p->WhenToken, pretty);
    appendWord(when, tokenText(p->OperatorToken, pretty));
    appendWord(when, nodeText(p->ConstantNode, pretty));
    if (p->ExpressionToken != nullptr) {
        WideString expression = tokenText(p->ExpressionToken, pretty);
        appendWord(expression, tokenText(p->AsToken, pretty));
        // The extra 1 is the blank written before the name. After "EXPRESSION AS", 13 characters
        // long, the name is shifted by 14.
        expression +=
            DmChars + AdjustPos(tokenText(p->ExpressionName, pretty), GetPPLength(expression) + 1);
        // The expression is shifted a second time, past the WHEN part it follows: "WHEN = 1" has 8
        // characters, so the shift is 9.
        when += DmChars + AdjustPos(expression, GetPPLength(when) + 1);
    }
    // WHEN is indented by a fixed 2 blanks, while the clauses below use IdentLen. p3_linebreak
    // sets the same two values on the tokens, so a change here needs the same change there.
    text = PPAddLinebreak(std::move(text)) + indented(when, 2);
    TKx_Node* clauses[2] = {p->DataFilterNode, p->IndexExploitationNode};
    // ClauseOrder 2 puts the index exploitation before the data filter. Iterate makes the same
    // swap, which keeps the walk and the text in one order.
    if (p->ClauseOrder == 2) std::swap(clauses[0], clauses[1]);
    for (TKx_Node* clause : clauses)
        if (clause != nullptr)
            text = PPAddLinebreak(std::move(text)) + indented(nodeText(clause, pretty), gFmtOpt->IdentLen);
    appendWord(text, tokenText(p->RightParenToken, pretty));
    return text;
}

}  // namespace

// ---- TKx_Db2FuncParam -------------------------------------------------------------------------

WideString TKx_Db2FuncParam::GetAsText() { return paramText(this, false); }
WideString TKx_Db2FuncParam::GetAsPrettyText() { return paramText(this, true); }

// Both hooks sit inside the frame's lambda together with the parts, so PreExecute and PostExecute
// run as a pair or not at all.
void TKx_Db2FuncParam::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(ModeToken, visitor);
        visit(ParameterNameToken, visitor);
        visit(DataType, visitor);
        visit(AsToken, visitor);
        visit(LocatorToken, visitor);
        visitor->PostExecute(this);
    });
}

// Stacked parameters line their types up:
//   IN p_id      INTEGER,
//   OUT p_amount DECIMAL(12,2)
void TKx_Db2FuncParam::p3_collectaligntoken() {
    // Wrapped parameters share lines and have no common column to align to, so they register
    // nothing. The same holds when the alignment option is off.
    if (gFmtOpt->Parameters_Style == asWrapped || !gFmtOpt->Parameters_align_datatype) return;
    if (p3_parent == nullptr || DataType == nullptr) return;
    // What is collected is the first token of the type, in the parent's list, because the column
    // can be worked out only from all the parameters together. For OUT p_amount DECIMAL(12,2) that
    // token is DECIMAL.
    if (TSourceToken* t = DataType->GetStartToken()) p3_parent->getp3_aligntokens()->Add(t);
}

// ---- _TDb2CreateProcedureOptionItem -----------------------------------------------------------

WideString _TDb2CreateProcedureOptionItem::GetAsText() {
    // A dummy node is only a holder of tokens, so its words are put together by optionText. Other
    // option nodes, such as the PREDICATES clause, build their own text, and an item without a
    // node gives an empty one.
    if (auto* o = dynamic_cast<TKx_DummyNode*>(OptionNode)) return optionText(o, false);
    return OptionNode != nullptr ? OptionNode->GetAsText() : WideString();
}

WideString _TDb2CreateProcedureOptionItem::GetAsPrettyText() {
    if (auto* o = dynamic_cast<TKx_DummyNode*>(OptionNode)) return optionText(o, true);
    return OptionNode != nullptr ? OptionNode->GetAsPrettyText() : WideString();
}

void _TDb2CreateProcedureOptionItem::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        // The same split as in the text methods: a dummy node has its words visited here one by
        // one, and another node is visited as a node and walks its own parts.
        if (auto* o = dynamic_cast<TKx_DummyNode*>(OptionNode))
            visitOption(o, visitor);
        else
            visit(OptionNode, visitor);
        visitor->PostExecute(this);
    });
}

void _TDb2CreateProcedureOptionItem::p3_subnode() {
    // Only a PREDICATES clause is handed on to the layout. For other options, and for a null node,
    // the cast gives nullptr and nothing happens.
    if (auto* p = dynamic_cast<_TDb2PredicateSpecification*>(OptionNode))
        p->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

// ---- _TDb2FunctionReturns ---------------------------------------------------------------------

WideString _TDb2FunctionReturns::GetAsText() { return returnsText(this, false); }
WideString _TDb2FunctionReturns::GetAsPrettyText() { return returnsText(this, true); }

// Follows returnsText part by part, including its conditions: CAST FROM and AS only with a result
// type, and columns only with ROW or TABLE. A new part of the clause belongs in both.
void _TDb2FunctionReturns::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(ReturnsToken, visitor);
        if (DataType != nullptr) {
            visit(DataType, visitor);
            if (CastToken != nullptr) {
                visit(CastToken, visitor);
                visit(FromToken, visitor);
                visit(CastFromDataType, visitor);
            }
            if (AsToken != nullptr) {
                visit(AsToken, visitor);
                visit(LocatorOrTemplateToken, visitor);
            }
        }
        TSourceToken* kind = RowToken != nullptr ? RowToken : TableToken;
        if (kind != nullptr) {
            visit(kind, visitor);
            visit(LeftParenToken, visitor);
            const int count = ColumnList != nullptr ? ColumnList->Count() : 0;
            for (int i = 0; i < count; ++i) {
                auto* c = dynamic_cast<TKx_DummyNode*>(asNode(ColumnList->GetItems(i)));
                if (c == nullptr) continue;
                if (i > 0) visit(c->SeparatorToken, visitor);
                visit(c->Token1, visitor);
                visit(c->Node1, visitor);
                // Token2 and Token3 are the AS LOCATOR pair of a column, so the presence of the
                // first decides for both, as it does in the text.
                if (c->Token2 != nullptr) {
                    visit(c->Token2, visitor);
                    visit(c->Token3, visitor);
                }
            }
            visit(RightParenToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

// ---- _TDb2PredicateSpecification and its clauses ----------------------------------------------

WideString _TDb2PredicateSpecification::GetAsText() { return predicatesText(this, false); }
WideString _TDb2PredicateSpecification::GetAsPrettyText() { return predicatesText(this, true); }

void _TDb2PredicateSpecification::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (TSourceToken* t : {PredicatesToken, LeftParenToken, WhenToken, OperatorToken})
            visit(t, visitor);
        visit(ConstantNode, visitor);
        // The name is reached only through its EXPRESSION token, the same condition under which
        // predicatesText writes it.
        if (ExpressionToken != nullptr)
            for (TSourceToken* t : {ExpressionToken, AsToken, ExpressionName}) visit(t, visitor);
        TKx_Node* clauses[2] = {DataFilterNode, IndexExploitationNode};
        if (ClauseOrder == 2) std::swap(clauses[0], clauses[1]);
        for (TKx_Node* clause : clauses) visit(clause, visitor);
        visit(RightParenToken, visitor);
        visitor->PostExecute(this);
    });
}

// The clause keeps the lines of its text rather than one line of any length:
//   PREDICATES (
//     WHEN = 1
//     FILTER USING f(a)
//     SEARCH BY INDEX EXTENSION ix WHEN KEY (k) USE m (a) )
void _TDb2PredicateSpecification::p3_linebreak() {
    // Two blanks, the same indent that predicatesText gives the WHEN line.
    if (WhenToken != nullptr) {
        WhenToken->setpp_linebreakbefore(1);
        WhenToken->setpp_spacebefore(2);
    }
    // ClauseOrder plays no part here: each clause gets a break before its own first token,
    // wherever that token stands.
    TSourceToken* starts[2] = {nullptr, nullptr};
    if (auto* f = dynamic_cast<_TDb2DataFilter*>(DataFilterNode)) starts[0] = f->FilterToken;
    if (auto* x = dynamic_cast<_TDb2IndexExploitation*>(IndexExploitationNode))
        starts[1] = x->SearchToken;
    for (TSourceToken* t : starts)
        if (t != nullptr) {
            t->setpp_linebreakbefore(1);
            t->setpp_spacebefore(gFmtOpt->IdentLen);
        }
}

void _TDb2DataFilter::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(FilterToken, visitor);
        visit(UsingToken, visitor);
        visit(FilterFunction, visitor);
        visitor->PostExecute(this);
    });
}

void _TDb2IndexExploitation::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (TSourceToken* t :
             {SearchToken, ByToken, ExactToken, IndexToken, ExtensionToken, IndexExtensionName})
            visit(t, visitor);
        // The rules are visited as nodes, and each walks its own words in
        // _TDb2ExploitationRuleItem::Iterate.
        if (RuleList != nullptr)
            for (TKxVisitedAbs* rule : RuleList->Items) visit(rule, visitor);
        visitor->PostExecute(this);
    });
}

void _TDb2ExploitationRuleItem::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        // The order is that of WHEN KEY (k) USE m (a). The argument names are a list and not a
        // token, so they are visited separately, between the parentheses of USE.
        for (TSourceToken* t : {WhenToken, KeyToken, KeyLeftParenToken, KeyColumnName,
                                KeyRightParenToken, UseToken, SearchMethodName, UseLeftParenToken})
            visit(t, visitor);
        if (ArgumentNames != nullptr) VisitNamelist(ArgumentNames, visitor);
        visit(UseRightParenToken, visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
