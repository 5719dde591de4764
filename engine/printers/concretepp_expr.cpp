// The expression and function-call printers. An expression is printed in one loop over an
// explicit stack: operands that are expressions with printers of their own are printed first
// and their texts moved into their parent's, so neither the call stack nor the copying grows
// with the depth of a chain (a + b + c ..., a AND b AND c ..., ((((x))))).
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "printers/concretepp.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

using parsenodes::separatorOf;

const WideString kBlank(1, DmChars);

/// The expression whose text the loop builds in place of asking the node: an expression whose
/// pretty text comes from a printer of this class (a CASE writes its own pretty text).
TKxCustomExpression* loopOperand(TKx_Node* n) {
    TKxCustomExpression* e = asExpr(n);
    if (e == nullptr || dynamic_cast<TKxCustomExpressionPP*>(e->CustomPP()) == nullptr)
        return nullptr;
    if (dynamic_cast<TKxCaseExpression*>(e) != nullptr) return nullptr;
    return e;
}

/// The operands of `e` whose texts compose asks for, as far as the loop builds them.
void loopOperands(TKxCustomExpression* e, std::vector<TKxCustomExpression*>& out) {
    auto add = [&](TKx_Node* n) {
        if (TKxCustomExpression* x = loopOperand(n)) out.push_back(x);
    };
    switch (e->ExprType) {
        case Expr_subquery:
        case Expr_func_exprs:
        case Expr_Plsql_sql_condition:
        case Expr_Mssql_timestamp_literal:
        case Expr_isoftype_list:
        case Expr_NotSupported:
            return;
        case Expr_Parenthesis:
        case Expr_FuncCall:
        case Expr_Rollup:
        case Expr_Cube:
        case Expr_GroupingSets:
        case Expr_Attr:
        case Expr_Typename:
        case Expr_Const:
            add(e->lexpr);
            return;
        case Expr_Comma: {
            add(e->lexpr);
            TKx_Node* rest = e->rexpr;
            while (IsExprOf(rest, Expr_Comma)) {
                add(asExpr(rest)->lexpr);
                rest = asExpr(rest)->rexpr;
            }
            add(rest);
            return;
        }
        default:
            add(e->lexpr);
            add(e->rexpr);
            return;
    }
}

/// Kinds whose operator is written from the expression's raw tokens as one span (IS NOT NULL).
bool isSpannedOperator(TKxOpType k) {
    switch (k) {
        case Expr_NotBetween:
        case Expr_NotIn:
        case Expr_NotLike:
        case Expr_IsNull:
        case Expr_IsNotNull:
        // The multiset conditions and operators: MEMBER OF, SUBMULTISET OF, MULTISET UNION.
        case Expr_memberOf:
        case Expr_NotMemberOf:
        case Expr_submultiset:
        case Expr_MultisetExcept:
        case Expr_MultisetIntersect:
        case Expr_MultisetUnion:
            return true;
        default:
            return false;
    }
}

/// The fixed operator words of the kinds whose words are not one token.
const char16_t* fixedOperator(TKxOpType k) {
    switch (k) {
        case Expr_AtTimeZone:
            return u"at time zone";
        case Expr_DatetimeAtLocal:
            return u"at local";
        case Expr_DayToSecond:
            return u"day to second";
        case Expr_YearToMonth:
            return u"year to month";
        case Expr_DoubleStar:
            return u"**";
        default:
            return nullptr;
    }
}

bool isWordChar(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           c == u'_' || c == u'@' || c == u'#' || c == u'$' || c >= 0x80;
}

/// Whether `right` written directly after `left` would join their last and first tokens: two
/// words, or the halves of a comment opener.
bool wouldMerge(const WideString& left, const WideString& right) {
    if (left.empty() || right.empty()) return false;
    const char16_t a = left.back();
    const char16_t b = right.front();
    return (isWordChar(a) && isWordChar(b)) || (a == u'-' && b == u'-') || (a == u'/' && b == u'*');
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TKxCustomExpressionPP

WideString TKxCustomExpressionPP::print(TKxCustomExpression* root) {
    // Texts of operands built by the loop and not yet taken by their parent.
    std::unordered_map<TKx_Node*, WideString> built;
    auto operand = [&](TKx_Node* n) -> WideString {
        if (n == nullptr) return WideString();
        if (auto it = built.find(n); it != built.end()) {
            WideString text = std::move(it->second);
            built.erase(it);
            return text;
        }
        return pp::asked(n);
    };
    const std::function<WideString(TKx_Node*)> operandText = operand;
    std::vector<std::pair<TKxCustomExpression*, bool>> stack{{root, false}};
    std::vector<TKxCustomExpression*> operands;
    while (!stack.empty()) {
        auto [e, expanded] = stack.back();
        if (!expanded) {
            stack.back().second = true;
            operands.clear();
            loopOperands(e, operands);
            for (auto it = operands.rbegin(); it != operands.rend(); ++it)
                stack.push_back({*it, false});
            continue;
        }
        stack.pop_back();
        auto* printer = e == root ? this : static_cast<TKxCustomExpressionPP*>(e->CustomPP());
        WideString text = printer->compose(e, operandText);
        if (e == root) return text;
        built[e] = std::move(text);
    }
    return WideString();
}

WideString TKxCustomExpressionPP::compose(TKxCustomExpression* e,
                                          const std::function<WideString(TKx_Node*)>& operand) {
    auto op = [&] { return pp::tok(e->OperatorToken); };
    WideString text;
    switch (e->ExprType) {
        case Expr_Parenthesis: {
            const WideString open =
                e->LeftParenToken != nullptr ? pp::tok(e->LeftParenToken) : WideString(u"(");
            const WideString close =
                e->RightParenToken != nullptr ? pp::tok(e->RightParenToken) : WideString(u")");
            if (e->lexpr == nullptr) return open + kBlank + close;
            const TNodeTag tag = e->lexpr->NodeTag;
            if (tag == T_Attr || tag == T_Const || tag == T_FuncCall)
                return open + operand(e->lexpr) + close;
            return open + pp::indent(operand(e->lexpr), pp::column(open)) + close;
        }
        case Expr_subquery:
            return operand(e->lexpr);
        case Expr_FuncCall:
            text = operand(e->lexpr);
            if (e->OperatorToken != nullptr) text += u"." + e->OperatorToken->AsText;
            return text;
        case Expr_Rollup:
        case Expr_Cube: {
            text = op();
            const int width =
                e->OperatorToken != nullptr ? static_cast<int>(e->OperatorToken->AsText.size()) : 0;
            return text + pp::indent(operand(e->lexpr), width);
        }
        case Expr_GroupingSets: {
            text = op() + kBlank + pp::tok(e->OperatorToken2());
            WideString plain;
            if (e->OperatorToken != nullptr) plain = e->OperatorToken->AsText;
            plain += kBlank;
            if (e->OperatorToken2() != nullptr) plain += e->OperatorToken2()->AsText;
            return text + pp::indent(operand(e->lexpr), static_cast<int>(plain.size()));
        }
        case Expr_Attr:
        case Expr_Typename:
        case Expr_Const:
            return operand(e->lexpr);
        case Expr_NextValueFor:
            // NEXT VALUE FOR s OVER (ORDER BY c)
            text = op();
            pp::appendWord(text, pp::tok(e->OperatorToken2()));
            pp::appendWord(text, pp::tok(e->OperatorToken3()));
            pp::appendWord(text, operand(e->lexpr));
            if (e->OverClause() != nullptr) pp::appendWord(text, pp::node(e->OverClause()));
            return text;
        case Expr_Comma: {
            // a, b, c, d
            // e, ...      a line break after every fourth item
            text = operand(e->lexpr) + op();
            int items = 1;
            TKx_Node* rest = e->rexpr;
            while (IsExprOf(rest, Expr_Comma)) {
                TKxCustomExpression* c = asExpr(rest);
                if (items % 4 == 0) text += return_code;
                text += operand(c->lexpr) + pp::tok(c->OperatorToken);
                ++items;
                rest = c->rexpr;
            }
            if (items % 4 == 0) text += return_code;
            return text + operand(rest);
        }
        case Expr_func_exprs: {
            if (auto* list = dynamic_cast<TKx_List*>(e->lexpr)) {
                for (int i = 0; i < list->Count(); ++i) {
                    TKxVisitedAbs* item = list->GetItems(i);
                    WideString part;
                    if (TKx_Node* n = asNode(item)) part = n->GetAsPrettyText();
                    if (TSourceToken* t = asToken(item)) part = t->GetAsPrettyText();
                    if (i > 0) {
                        text += u".";
                        part = pp::indent(part, pp::column(text));
                    }
                    text += part;
                }
            }
            if (e->OperatorToken != nullptr && e->OperatorToken->AsText == u".")
                text += u"." + operand(e->rexpr);
            else if (e->OperatorToken != nullptr && e->OperatorToken->AsText == u"(")
                text += u"(" + operand(e->rexpr) + u")";
            return text;
        }
        case Expr_Plsql_sql_condition:
            for (int i = 0; i < pp::rawCount(e); ++i) text += pp::tok(pp::raw(e, i));
            return text;
        case Expr_Mssql_timestamp_literal:
            // {ts '2001-01-01 00:00:00'}
            return pp::tok(pp::raw(e, 0)) + pp::tok(pp::raw(e, 1)) + kBlank +
                   pp::tok(pp::raw(e, 2)) + pp::tok(pp::raw(e, 3));
        case Expr_DeterminedBy:
            return operand(e->lexpr) + kBlank + op() + kBlank + pp::tok(e->OperatorToken2()) +
                   kBlank + operand(e->rexpr);
        case Expr_isoftype:
            text = operand(e->lexpr);
            for (int i = 0; i < pp::rawCount(e); ++i) text += kBlank + pp::tok(pp::raw(e, i));
            return text + kBlank + operand(e->rexpr);
        case Expr_isoftype_list: {
            // IS OF (ONLY t1, t2): Token1 "(", Node1 the items (Token1 ONLY, Node1 the type),
            // Token2 ")".
            auto* d = dynamic_cast<TKx_DummyNode*>(e->lexpr);
            if (d == nullptr) return text;
            text = pp::tok(d->Token1);
            if (auto* items = dynamic_cast<TKx_List*>(d->Node1)) {
                for (int i = 0; i < items->Count(); ++i) {
                    auto* item = dynamic_cast<TKx_DummyNode*>(asNode(items->GetItems(i)));
                    if (item == nullptr) continue;
                    if (item->Token1 != nullptr) text += pp::tok(item->Token1) + kBlank;
                    text += pp::node(item->Node1);
                    if (i + 1 < items->Count())
                        text += pp::tok(separatorOf(items->GetItems(i + 1))) + kBlank;
                }
            }
            return text + pp::tok(d->Token2);
        }
        case Expr_NotSupported:
            return u"Not supported expression!";
        default:
            break;
    }

    // Left operand, operator, right operand.
    if (e->lexpr != nullptr) {
        if (e->lexpr->NodeTag == T_FuncCall) {
            // The call is printed with this printer's list and condition options.
            if (auto* call = dynamic_cast<TFmtOptPP*>(e->lexpr->CustomPP())) {
                call->BackupFmtOpt();
                handDownTo(call);
                // Restored also when a nesting too deep for the stack stops the print.
                struct Restore {
                    TFmtOptPP* printer;
                    ~Restore() { printer->RestoreFmtOpt(); }
                } restore{call};
                text = pp::asked(e->lexpr);
            } else {
                text = pp::asked(e->lexpr);
            }
        } else {
            text = operand(e->lexpr);
        }
    }
    WideString opText;
    if (isSpannedOperator(e->ExprType) && pp::rawCount(e) > 0) {
        TSourceToken* first = pp::raw(e, 0);
        // The operator's words are all those up to the right operand: a word the raw tokens
        // leave out stays (MULTISET UNION DISTINCT).
        TSourceToken* right = e->rexpr != nullptr ? e->rexpr->GetStartToken() : nullptr;
        TSourceToken* last = right != nullptr && right->Container != nullptr &&
                                     right->Container == first->Container &&
                                     right->PosInList > first->PosInList
                                 ? right->Container->NextSolidToken(right->PosInList, -1, false)
                                 : nullptr;
        if (last != nullptr && last->PosInList >= first->PosInList) {
            opText = pp::writtenRange(first, last);
        } else {
            first->SetPrettySpan(pp::rawCount(e));
            opText = first->GetAsPrettyText();
        }
    } else if (const char16_t* fixed = fixedOperator(e->ExprType)) {
        opText = fixed;
    } else if (e->OperatorToken != nullptr) {
        opText = op();
    }
    const WideString plainOp =
        e->OperatorToken != nullptr ? e->OperatorToken->AsText : WideString();
    if (e->ExprType == Expr_AND || e->ExprType == Expr_OR) {
        // AND and OR right-aligned in three columns, so that the conditions line up:
        //   a = 1
        //   AND b = 2
        //    OR c = 3
        const WideString padded = KxFormat(3, opText, false);
        switch (LinefeedsAndOr) {
            case lfNolinebreak:
                text += kBlank + padded + kBlank;
                break;
            case lfAfterAndOr:
                text += kBlank + padded;
                pp::addLinebreak(text);
                break;
            default:
                pp::addLinebreak(text);
                text += padded + kBlank;
                break;
        }
    } else if (plainOp == u"%" || plainOp == u"!") {
        text += opText;
    } else if (plainOp == u"||") {
        // 'a'
        // ||'b'
        text += return_code;
        text += opText;
    } else if (!opText.empty()) {
        const bool sign = e->ExprType == Expr_Arithmetic && e->lexpr == nullptr;
        // A blank separates the operator from what follows it; nothing follows IS NULL.
        bool blankAfter =
            !sign && e->ExprType != Expr_Unary && (e->rexpr != nullptr || e->QuantifierKind != 0);
        if (e->ExprType == Expr_Arithmetic && !sign) {
            const WideString indent = pp::blanks(gFmtOpt->IdentLen);
            switch (gFmtOpt->MatheMaticalOption) {
                case lfbeforeAndOr:
                    pp::addLinebreak(text);
                    text += indent + opText;
                    break;
                case lfAfterAndOr:
                    text += kBlank + opText;
                    pp::addLinebreak(text);
                    text += indent;
                    blankAfter = false;
                    break;
                default:
                    text += kBlank + opText;
                    break;
            }
        } else {
            // No blank in front of an operator that begins the text (-x, NOT x).
            if (!text.empty()) text += kBlank;
            text += opText;
        }
        if (blankAfter) text += kBlank;
    }
    if (e->QuantifierKind >= 1 && e->QuantifierKind <= 3 && e->QuantifierToken() != nullptr) {
        if (text.empty() || text.back() != DmChars) text += kBlank;
        text += pp::tok(e->QuantifierToken()) + kBlank;
    }
    if (e->rexpr != nullptr) {
        const WideString right = operand(e->rexpr);
        // Two operands without an operator between them (a labelled duration: 90 DAYS) keep
        // a blank, so that they do not read as one token.
        if (wouldMerge(text, right)) text += kBlank;
        pp::appendAtColumn(text, right);
    }
    return text;
}

WideString TKxCustomExpressionPP::ProcessComma(const WideString& first, const WideString& second) {
    LinefeedsComma = gFmtOpt->LinefeedsComma_options;
    LinefeedsAndOr = gFmtOpt->LinefeedsAndOr_options;
    ExpressionAlign = gFmtOpt->Expression_Align_Style;
    if (ExpressionAlign != asStacked) return first + second;
    switch (LinefeedsComma) {
        case lfAfterComma:
            return PPAddLinebreak(first + second);
        case lfBeforeComma:
            return PPAddLinebreak(first) + second;
        case lfbeforeCommaWithSpace:
            return PPAddLinebreak(first) + second + kBlank;
        default:
            return first + second;
    }
}

// ---------------------------------------------------------------------------------------------
// The pretty texts of CASE and its branches. Each part is asked for as a printer asks, and moved
// with adjustBlock: the lines of a CASE nested in a branch are moved once however deep the
// nesting, not once per enclosing level.

namespace {

WideString branchText(TKxCaseWhen* w) {
    if (w->WhenExpr == nullptr || w->ThenExpr == nullptr) return WideString();
    WideString text = pp::tok(pp::raw(w, 0)) + kBlank + pp::adjustBlock(pp::asked(w->WhenExpr), 5);
    if (!gFmtOpt->CaseWhenThenInSameLine) {
        text = PPAddLinebreak(std::move(text)) + pp::tok(pp::raw(w, 1)) + kBlank;
    } else {
        text += kBlank + AdjustPos(pp::tok(pp::raw(w, 1)), GetPPLength(text) + 1) + kBlank;
    }
    text += pp::adjustBlock(pp::asked(w->ThenExpr), GetPPLength(text));
    return text;
}

WideString caseText(TKxCaseExpression* e) {
    if (e->WhenClauseList == nullptr) return WideString();
    WideString text = pp::tok(pp::raw(e, 0));
    if (e->ConditionExpr != nullptr)
        text += kBlank + pp::adjustBlock(pp::asked(e->ConditionExpr), 5) + kBlank;
    else
        text += kBlank;
    WideString branches;
    const int n = e->WhenClauseList->Count();
    for (int i = 0; i < n; ++i) {
        TKxVisitedAbs* item = e->WhenClauseList->GetItems(i);
        if (TKx_Node* branch = asNode(item))
            branches += pp::asked(branch);
        else if (TSourceToken* t = asToken(item))
            branches += t->GetAsPrettyText();
        // In place: a CASE of many branches is not copied at each one.
        if (i + 1 < n) pp::addLinebreak(branches);
    }
    if (!branches.empty()) text = PPAddLinebreak(std::move(text)) + u"  " + pp::adjustBlock(branches, 2);
    if (e->ElseExpr != nullptr)
        text = PPAddLinebreak(text) + u"  " + pp::tok(e->elseToken()) + kBlank +
               pp::adjustBlock(pp::asked(e->elseResult()), 7);
    return PPAddLinebreak(text) + pp::tok(pp::raw(e, 1));
}

}  // namespace

WideString TKxCaseExpression::GetAsPrettyText() {
    return pp::ownPretty(this, [this] { return caseText(this); });
}

WideString TKxCaseWhen::GetAsPrettyText() {
    return pp::ownPretty(this, [this] { return branchText(this); });
}

// ---------------------------------------------------------------------------------------------
// TKx_FuncCallPP

namespace {

/// Whether every word between the call's parentheses is one the printer writes: a qualifier,
/// the arguments and their separators (or the XML or CONVERT parts), USING and its target. The
/// tree leaves some words out (PARSE(x AS type USING culture), FIRST_VALUE(x IGNORE NULLS),
/// XMLAGG(x ORDER BY y)).
bool writesEveryArgumentWord(TKx_FuncCall* call, TKx_Node* xmlNode) {
    TSourceToken* open = call->LeftParen;
    TSourceToken* close = call->RightParen;
    if (open == nullptr || close == nullptr || open->Container == nullptr ||
        open->Container != close->Container || close->PosInList <= open->PosInList)
        return true;
    TSourceTokenList* list = open->Container;
    const int base = open->PosInList + 1;
    std::vector<bool> covered(static_cast<std::size_t>(close->PosInList - base), false);
    auto cover = [&](TSourceToken* first, TSourceToken* last) {
        if (first == nullptr || last == nullptr || first->Container != list ||
            last->Container != list)
            return;
        for (int i = std::max(first->PosInList, base); i <= last->PosInList && i < close->PosInList;
             ++i)
            covered[static_cast<std::size_t>(i - base)] = true;
    };
    auto coverToken = [&](TSourceToken* t) { cover(t, t); };
    auto coverNode = [&](TKx_Node* n) {
        if (n == nullptr) return;
        cover(n->GetStartToken(), n->GetEndToken());
        coverToken(n->SeparatorToken);
    };
    coverToken(call->QualifierToken);
    coverToken(call->UsingToken);
    coverToken(call->UsingTarget);
    if (xmlNode != nullptr) {
        coverNode(xmlNode);
    } else if (call->FuncType == fntConvert && call->DBVendor == DbVMssql) {
        for (TKx_Node* part : {call->ConvertType, call->ConvertExpr, call->ConvertStyle})
            coverNode(part);
        coverToken(call->ConvertTypeToken1);
        coverToken(call->ConvertTypeToken2);
    } else {
        for (int i = 0; call->Args != nullptr && i < call->Args->Count(); ++i) {
            TKxVisitedAbs* item = call->Args->GetItems(i);
            if (TSourceToken* t = asToken(item)) {
                coverToken(t);
                coverToken(t->GetSeparatorToken());
            } else if (TKx_Node* n = asNode(item)) {
                coverNode(n);
                if (n->NodeTag == T_MSSQLLangTerm || n->NodeTag == T_MySQLAddDateInterval)
                    if (auto* d = dynamic_cast<TKx_DummyNode*>(n)) {
                        coverToken(d->Token1);
                        coverToken(d->Token2);
                        coverNode(d->Node1);
                    }
            }
        }
    }
    for (int i = base; i < close->PosInList; ++i) {
        const TSourceToken* t = list->GetItem(i);
        if (t->IsSolidToken() && !t->AsText.empty() && !covered[static_cast<std::size_t>(i - base)])
            return false;
    }
    return true;
}

}  // namespace

WideString TKx_FuncCallPP::print(TKx_FuncCall* call) {
    WideString text =
        call->funcname != nullptr ? call->funcname->GetAsPrettyText() : pp::tok(call->NameToken);
    TKx_Node* xmlNode = call->FuncType == fntXmlQuery       ? call->XmlQuery
                        : call->FuncType == fntXmlSerialize ? call->XmlSerialize
                        : call->FuncType == fntXmlElement   ? call->XmlElement
                        : call->FuncType == fntXmlRoot      ? call->XmlRoot
                                                            : nullptr;
    if (!writesEveryArgumentWord(call, xmlNode)) {
        // Words the tree does not keep: the part between the parentheses as written.
        text += pp::tok(call->LeftParen);
        pp::appendAtColumn(text, pp::writtenBetween(call->LeftParen, call->RightParen));
        text += pp::tok(call->RightParen);
        if (call->AnalyticFunction != nullptr) {
            pp::addLinebreak(text);
            text += pp::blanks(gFmtOpt->IdentLen) +
                    pp::indent(call->AnalyticFunction->GetAsPrettyText(), gFmtOpt->IdentLen);
        }
        return text;
    }
    text += pp::tok(call->LeftParen);
    // DISTINCT a, and a lone star: COUNT(*)
    const bool hasArgs = call->Args != nullptr && call->Args->Count() > 0;
    if (call->QualifierToken != nullptr)
        text += pp::tok(call->QualifierToken) + (hasArgs ? kBlank : WideString());

    WideString args;
    if (xmlNode != nullptr) {
        args = xmlNode->GetAsPrettyText();
    } else if (call->FuncType == fntConvert && call->DBVendor == DbVMssql) {
        // CONVERT(varchar(10), x, 112); the type's words stay in their written order.
        args = pp::node(call->ConvertType);
        if (call->ConvertTypeToken2 != nullptr) {
            if (call->ConvertTypeToken1 != nullptr)
                args += kBlank + pp::tok(call->ConvertTypeToken1);
            args += kBlank + pp::tok(call->ConvertTypeToken2);
        }
        for (TKx_Node* part : {call->ConvertExpr, call->ConvertStyle}) {
            if (part == nullptr) continue;
            args += pp::tok(part->SeparatorToken);
            args += part->GetAsPrettyText();
        }
    } else if (call->Args != nullptr && call->Args->Count() > 0) {
        TKx_List* list = call->Args;
        const bool decode = MySameText(pp::node(call->funcname), u"decode");
        WideString indent;
        auto argText = [&](TKxVisitedAbs* item) -> WideString {
            if (TSourceToken* t = asToken(item)) return t->GetAsPrettyText();
            TKx_Node* n = asNode(item);
            if (n == nullptr) return WideString();
            if (auto* d = dynamic_cast<TKx_DummyNode*>(n);
                d != nullptr && n->NodeTag == T_MSSQLLangTerm)
                return pp::tok(d->Token1) + kBlank + pp::tok(d->Token2);
            if (auto* d = dynamic_cast<TKx_DummyNode*>(n);
                d != nullptr && n->NodeTag == T_MySQLAddDateInterval)
                return pp::tok(d->Token1) + kBlank + pp::node(d->Node1) + kBlank +
                       pp::tok(d->Token2);
            if (n->NodeTag == T_MySQLCastTypename) return n->GetAsPrettyText();
            return pp::indent(pp::asked(n), pp::column(args));
        };
        for (int i = 0; i < list->Count(); ++i) {
            TKxVisitedAbs* item = list->GetItems(i);
            if (i > 0) {
                const WideString sep =
                    separatorOf(item) != nullptr ? pp::tok(separatorOf(item)) : WideString(u",");
                if (decode && (i == 1 || i % 2 == 0)) {
                    // DECODE(x, search, result,
                    //           search, result)   each pair on its own line
                    args += sep;
                } else if (decode) {
                    switch (LinefeedsComma) {
                        case lfAfterComma:
                            args += sep + WideString(return_code) + indent + kBlank;
                            break;
                        case lfBeforeComma:
                            args += WideString(return_code) + indent + kBlank + sep;
                            break;
                        case lfbeforeCommaWithSpace:
                            args += WideString(return_code) + indent + sep + kBlank;
                            break;
                        default:
                            args += sep;
                            break;
                    }
                } else {
                    const bool stacked = gFmtOpt->functionparamsalignstyle == asStacked;
                    if (!stacked) args += sep;
                    // Line breaks in place: a list of many arguments is never copied whole.
                    if (pp::column(args) > 40) pp::addLinebreak(args);
                    if (stacked) {
                        switch (LinefeedsComma) {
                            case lfAfterComma:
                                args += sep;
                                pp::addLinebreak(args);
                                break;
                            case lfBeforeComma:
                                pp::addLinebreak(args);
                                args += sep;
                                break;
                            case lfbeforeCommaWithSpace:
                                pp::addLinebreak(args);
                                args += sep + kBlank;
                                break;
                            default:
                                args += sep;
                                break;
                        }
                    }
                }
            }
            // A line of arguments longer than 40 characters ends before the next argument.
            if (!decode && pp::column(args) > 40) pp::addLinebreak(args);
            const WideString a = argText(item);
            args += a;
            if (decode && i == 0) indent = pp::blanks(pp::column(a));
        }
    }
    pp::appendAtColumn(text, args);
    if (call->UsingToken != nullptr)
        text += kBlank + pp::tok(call->UsingToken) + kBlank + pp::tok(call->UsingTarget);
    text += pp::tok(call->RightParen);
    if (call->AnalyticFunction != nullptr) {
        text = PPAddLinebreak(text) + pp::blanks(gFmtOpt->IdentLen) +
               pp::indent(call->AnalyticFunction->GetAsPrettyText(), gFmtOpt->IdentLen);
    }
    return text;
}

}  // namespace zant
