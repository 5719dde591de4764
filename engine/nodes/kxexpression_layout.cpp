// Layout of the expression tree: line breaks around AND/OR, sub-queries and "||", operator
// padding, parentheses (padding, redundant pairs), the comma-list and concatenation layouts, and
// the two whole-condition passes the statements run on WHERE and ON conditions. Only token
// attributes are set here; nothing is written.
#include <algorithm>
#include <typeinfo>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_parsenodes_helpers.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

using parsenodes::breakBefore;

// These four codes are compared with TokenCode. p3_space switches on TokenType instead, so the two
// sets of values must not be mixed.
constexpr int32_t kTokenCodePlus = 43;
constexpr int32_t kTokenCodeConcat = 283;  ///< "||" in every lexer
constexpr int32_t kTokenCodeAnd = 319;
constexpr int32_t kTokenCodeOr = 320;

/// Chains of AND/OR shorter than this are laid out by plain recursion.
constexpr std::size_t kChainLoopThreshold = 64;

// Default descent into a child: no line of its own and no offset. A null child is skipped, so
// callers pass lexpr and rexpr unchecked. Places that want the child on a new line or indented
// call ppv3 themselves with true as the second argument.
void layout(TKx_Node* node, TKx_Node* parent, TSourceToken* anchor = nullptr) {
    if (node != nullptr) node->ppv3(parent, false, 0, 0, anchor, elUnknown);
}

/// expr_parenthesis_innewline: "(" and ")" of a parenthesised operand on lines of their own.
void parenthesisOnOwnLines(TKx_Node* operand) {
    TKxCustomExpression* p = asExpr(operand);
    if (p == nullptr || p->ExprType != Expr_Parenthesis || !gFmtOpt->expr_parenthesis_innewline)
        return;
    // Has to run before the operand is laid out: the break set after "(" is what startsInnerLine
    // reads later to decide that the enclosed expression gets an indented line of its own.
    for (TSourceToken* t : {p->LeftParenToken, p->RightParenToken}) {
        if (t == nullptr) continue;
        t->setpp_linebreakbefore(1);
        t->setpp_linebreakafter(1);
    }
}

// Takes the first token of what the sub-query node holds in lexpr, not of the node itself. Gives
// null when there is no such content.
TSourceToken* subqueryStart(TKx_Node* n) {
    TKxCustomExpression* e = asExpr(n);
    if (e == nullptr || e->lexpr == nullptr) return nullptr;
    return e->lexpr->GetStartToken();
}

// Decides which nodes count as links of an AND/OR chain. A CASE node is ruled out whatever its
// ExprType says, so the spine loops and the operand collection treat it as an operand.
bool isAndOrExpr(TKx_Node* n) {
    TKxCustomExpression* e = asExpr(n);
    return e != nullptr && (e->ExprType == Expr_AND || e->ExprType == Expr_OR) &&
           dynamic_cast<TKxCaseExpression*>(e) == nullptr;
}

/// A parenthesised expression laid out by TKxCustomExpression itself (no subclass that lays
/// itself out otherwise), holding what it encloses.
bool isParenthesisLink(TKx_Node* n) {
    // The typeid comparison is exact on purpose: a dynamic_cast would also accept subclasses with
    // their own layout, and the loop over nested pairs would bypass it. The non-null lexpr lets
    // that loop step inwards without another check.
    TKxCustomExpression* e = asExpr(n);
    return e != nullptr && e->ExprType == Expr_Parenthesis && e->lexpr != nullptr &&
           (typeid(*e) == typeid(TKxCustomExpression) || typeid(*e) == typeid(TKxExpression));
}

/// Whether what the parentheses enclose starts a line of its own, indented, after "(".
bool startsInnerLine(const TKxCustomExpression* e) {
    return e->LeftParenToken != nullptr && e->LeftParenToken->pp_linebreakafter() > 0;
}

}  // namespace

// Sets the blanks around one operator according to the option. It looks at line breaks already
// recorded, so a caller that wants the operator on a new line must set the break first, as
// concatLayout does.
void TKxCustomExpression::p3_WSPadding_OperatorArithmetic(TSourceToken* op) {
    if (op == nullptr) return;
    TSourceTokenList* list = op->Container;
    TSourceToken* prev = list != nullptr ? list->NextSolidToken(op->PosInList, -1, false) : nullptr;
    TSourceToken* next = list != nullptr ? list->NextSolidToken(op->PosInList, 1, false) : nullptr;
    // A break may be recorded on either side of the gap, as "after" on the previous token or
    // "before" on this one, so both are looked at.
    const bool beginsLine =
        op->pp_linebreakbefore() > 0 || (prev != nullptr && prev->pp_linebreakafter() > 0);
    const int32_t w = gFmtOpt->WSPadding_OperatorArithmetic ? 1 : 0;
    if (beginsLine) {
        // At the start of a line a blank before the operator would show up as indentation, so only
        // the side towards the operand is padded.
        op->setpp_spacebefore(0);
        op->setpp_spaceafter(w);
        return;
    }
    op->setpp_spacebefore(w);
    op->setpp_spaceafter(w);
    // The neighbours give up their blanks on the facing sides, leaving the operator's own values
    // to decide the gap: with the option on, a+b becomes a + b with one blank on each side; with
    // it off, none.
    if (prev != nullptr) prev->setpp_spaceafter(0);
    if (next != nullptr) next->setpp_spacebefore(0);
}

// Records the line breaks this node's own operator or sub-query asks for. The chain loops in
// subnodeOwn call it before p3_space, because operator padding depends on whether the operator
// begins a line.
void TKxCustomExpression::p3_linebreak() {
    const TKxFmtOpt& opt = *gFmtOpt;
    switch (ExprType) {
        case Expr_Comparison:
            // The right-hand sub-query is tried first. The left-hand case is reached when the
            // right side is no sub-query or its option is off, and there the break goes before the
            // operator, not the sub-query.
            if (IsExprOf(rexpr, Expr_subquery) && opt.Subquery_Newline_After_ComparisonOperator)
                breakBefore(subqueryStart(rexpr));
            else if (IsExprOf(lexpr, Expr_subquery) && OperatorToken != nullptr &&
                     opt.Subquery_Newline_Before_ComparisonOperator)
                breakBefore(OperatorToken);
            break;
        case Expr_In:
            if (IsExprOf(rexpr, Expr_subquery) && opt.Subquery_Newline_After_IN)
                breakBefore(subqueryStart(rexpr));
            break;
        case Expr_Exists:
        case Expr_Multiset:
            // The cast also covers a null rexpr, which yields null and skips the break. The SELECT
            // hangs directly on rexpr here, so its start token is asked for without going through
            // subqueryStart.
            if (opt.Subquery_Newline_After_EXISTS &&
                dynamic_cast<TSelectSqlStatement*>(rexpr) != nullptr)
                breakBefore(rexpr->GetStartToken());
            break;
        case Expr_AND:
        case Expr_OR:
            if (OperatorToken == nullptr) break;
            // With any other option value the AND/OR keyword gets no break from here.
            if (opt.LinefeedsAndOr_options == lfbeforeAndOr)
                OperatorToken->setpp_linebreakbefore(1);
            else if (opt.LinefeedsAndOr_options == lfAfterAndOr)
                OperatorToken->setpp_linebreakafter(1);
            break;
        default:
            break;
    }
    // x || y: the concatenation operator always begins a line.
    if (OperatorToken != nullptr && OperatorToken->AsText == u"||")
        OperatorToken->setpp_linebreakbefore(1);
}

// Sets blanks for this node's own tokens only. AND/OR, unary and parenthesis nodes are finished
// inside the switch; the other kinds fall through to the tests on the operator token below it.
void TKxCustomExpression::p3_space() {
    const TKxFmtOpt& opt = *gFmtOpt;
    switch (ExprType) {
        case Expr_AND:
        case Expr_OR:
            if (OperatorToken != nullptr) OperatorToken->setpp_spaceafter(1);
            return;
        case Expr_Unary:
            if (OperatorToken != nullptr) OperatorToken->setpp_spaceafter(0);
            return;
        case Expr_Parenthesis: {
            // Padding applies only next to real content: in ((a)) the outer pair gets no blanks
            // inside, even with the option on, while the inner pair does. A pair around a
            // sub-query is left tight as well.
            const bool padded =
                !IsExprOf(lexpr, Expr_Parenthesis) && !IsExprOf(lexpr, Expr_subquery);
            // The last token inside is the solid one before ")": asking lexpr would walk its
            // whole subtree, once per level of nested parentheses.
            TSourceToken* end = nullptr;
            if (lexpr != nullptr && RightParenToken != nullptr &&
                RightParenToken->Container != nullptr)
                end = RightParenToken->Container->SolidTokenBefore(RightParenToken->PosInList);
            else if (lexpr != nullptr)
                end = lexpr->GetEndToken();
            // A blank left behind the last inner token is cleared first; the gap before ")" is
            // then set from the option alone.
            if (end != nullptr) end->setpp_spaceafter(0);
            const int32_t blanks = padded && opt.WSPadding_ParenthesesInExpression ? 1 : 0;
            if (LeftParenToken != nullptr) LeftParenToken->setpp_spaceafter(blanks);
            if (RightParenToken != nullptr)
                RightParenToken->Setpp_spacebefore_afterprevtoken(blanks);
            // The walk begins at lexpr, so this node's own pair stays: for (((x))) the two inner
            // pairs are emptied. The tokens keep their place in the list with empty text, so
            // PosInList of the others is not disturbed.
            if (opt.expr_remove_redundant_brackets && asExpr(lexpr) != nullptr) {
                // ((x)) becomes (x): every directly nested pair loses its text.
                for (TKxCustomExpression* p = asExpr(lexpr);
                     p != nullptr && p->ExprType == Expr_Parenthesis; p = asExpr(p->lexpr)) {
                    if (p->LeftParenToken != nullptr)
                        gFmtOpt->recordRewrite("expr_remove_redundant_brackets",
                                               p->LeftParenToken->LineNo,
                                               p->LeftParenToken->ColumnNo);
                    if (p->LeftParenToken != nullptr) p->LeftParenToken->SetAsText(WideString());
                    if (p->RightParenToken != nullptr) p->RightParenToken->SetAsText(WideString());
                }
            }
            return;
        }
        default:
            break;
    }
    // Forms!Main!Id: the member operator of Access binds like a dot, without blanks.
    if (OperatorToken != nullptr && OperatorToken->AsText == u"!") {
        // The blank could also sit on the token before the operator, so that one is cleared too.
        OperatorToken->setpp_spacebefore(0);
        OperatorToken->setpp_spaceafter(0);
        if (TSourceTokenList* list = OperatorToken->Container)
            if (TSourceToken* prev = list->NextSolidToken(OperatorToken->PosInList, -1, false))
                prev->setpp_spaceafter(0);
        return;
    }
    if (OperatorToken != nullptr) {
        // The choice depends on the token type, not on ExprType, so comparison operators such as =
        // and < follow the same padding option as + and *.
        switch (OperatorToken->TokenType) {
            case ttPlus:
            case ttMinus:
            case ttMulti:
            case ttDiv:
            case ttEquals:
            case ttGreaterThan:
            case ttLessThan:
            case ttMultiCharOperator:
                p3_WSPadding_OperatorArithmetic(OperatorToken);
                break;
            default:
                break;
        }
    }
    if (ExprType == Expr_Comparison && QuantifierKind >= 1 && QuantifierKind <= 3 &&
        QuantifierToken != nullptr)
        QuantifierToken->setpp_spaceafter(1);
}

// Lays out both sides. With subnodeOwn(false) the left operand of AND/OR and of the default kinds
// is left to the caller; the other cases ignore the flag and lay out their children regardless.
void TKxCustomExpression::p3_subnode() { subnodeOwn(true); }

void TKxCustomExpression::subnodeOwn(bool withLeft) {
    switch (ExprType) {
        case Expr_AND:
        case Expr_OR: {
            // The spine runs from this node down the left side: a OR b OR c is held as (a OR b) OR
            // c, so spine is {outer OR, inner OR} and spine.back()->lexpr is a. Without withLeft
            // it holds this node alone and always takes the recursive path.
            std::vector<TKxCustomExpression*> spine{this};
            if (withLeft)
                for (TKx_Node* n = lexpr; isAndOrExpr(n); n = asExpr(n)->lexpr)
                    spine.push_back(asExpr(n));
            // A spine of 63 links still recurses; from 64 on the loop below is used, which keeps
            // the call stack from growing with the length of the chain.
            if (spine.size() < kChainLoopThreshold) {
                // The operator right-aligned in three columns: OR gets one blank more than AND.
                p3_KxFormat(OperatorToken, 3, false);
                if (withLeft) {
                    parenthesisOnOwnLines(lexpr);
                    layout(lexpr, this);
                }
                parenthesisOnOwnLines(rexpr);
                layout(rexpr, this, OperatorToken);
                return;
            }
            // A long chain a OR b OR c ...: the links are laid out in a loop, in the order
            // recursion would take, without the line-width pass of each link (the root's covers
            // the whole chain) and without walking each link's tokens again.
            TSourceToken* start = GetStartToken();
            // Goes from the root downwards because each link takes its depth and owner locations
            // from the link above, which must be filled in by then: with the root at depth 5,
            // spine[2] gets 7. Index 0 is this node and is not prepared again.
            for (std::size_t i = 1; i < spine.size(); ++i) {
                TKxCustomExpression* n = spine[i];
                n->p3_parent = spine[i - 1];
                n->p3_depth = spine[i - 1]->p3_depth + 1;
                n->p3_ownerlocations = spine[i - 1]->p3_ownerlocations;
                n->p3_ownerlocations.include(elUnknown);
                // Every link on the left spine begins with the same token as the root, so the
                // root's start token can be handed down instead of being searched for per link.
                if (n->StartToken == nullptr) n->StartToken = start;
                n->p3_preprocess();
                n->p3_linebreak();
                n->p3_space();
                n->p3_align();
            }
            // Recursion would format each operator before going down to its left operand, so all
            // operators are done before the first operand is laid out.
            for (TKxCustomExpression* n : spine) p3_KxFormat(n->OperatorToken, 3, false);
            parenthesisOnOwnLines(spine.back()->lexpr);
            layout(spine.back()->lexpr, spine.back());
            // Right operands follow from the innermost link outwards, which is source order: for a
            // OR b OR c first b, then c. The alignment steps run once a link's operands are done,
            // and not for index 0, this node.
            for (std::size_t i = spine.size(); i-- > 0;) {
                TKxCustomExpression* n = spine[i];
                parenthesisOnOwnLines(n->rexpr);
                layout(n->rexpr, n, n->OperatorToken);
                if (i > 0) {
                    n->p3_alignsubnode();
                    n->p3_collectaligntoken();
                }
            }
            return;
        }
        case Expr_NOT:
            parenthesisOnOwnLines(rexpr);
            layout(rexpr, this, GetStartToken());
            return;
        case Expr_subquery:
        case Expr_FuncCall:
        case Expr_Rollup:
        case Expr_Cube:
        case Expr_GroupingSets:
        case Expr_Attr:
        case Expr_Typename:
        case Expr_ObjectAccess:
        case Expr_ArrayAccess:
            layout(lexpr, this);
            return;
        case Expr_Exists:
        case Expr_Multiset:
        case Expr_Cursor:
            layout(rexpr, this, OperatorToken);
            return;
        // The list nests to the right: a, b, c, d is a, (b, (c, d)). The loop follows rexpr and
        // lays out each item with this node as parent, so a long list does not recurse.
        case Expr_Comma: {
            layout(lexpr, this);
            if (asExpr(rexpr) == nullptr) {
                layout(rexpr, this);
                return;
            }
            // Items 5, 9, 13 ... begin lines; the last item never does.
            TSourceToken* firstStart = lexpr != nullptr ? lexpr->GetStartToken() : nullptr;
            int item = 1;
            TKx_Node* rest = rexpr;
            // item is the position of c->lexpr, and the first item was laid out above as number 1.
            // In a list of nine, item 5 starts a line since 5 % 4 is 1; item 9 would too, but it
            // is what remains in rest after the loop and gets no break.
            while (IsExprOf(rest, Expr_Comma)) {
                TKxCustomExpression* c = asExpr(rest);
                ++item;
                if (c->lexpr != nullptr) {
                    if (item % 4 == 1)
                        c->lexpr->ppv3(this, true, 0, 0, nullptr, elUnknown);
                    else
                        layout(c->lexpr, this);
                }
                rest = c->rexpr;
            }
            if (asExpr(rest) != nullptr)
                layout(rest, this, firstStart);
            else
                layout(rest, this);
            return;
        }
        case Expr_func_exprs:
            // If lexpr is not a list the cast gives null and only rexpr is laid out.
            if (auto* list = dynamic_cast<TKx_List*>(lexpr))
                for (TKxVisitedAbs* item : list->Items) layout(asNode(item), this);
            layout(rexpr, this);
            return;
        case Expr_Parenthesis: {
            if (lexpr == nullptr) return;
            // Collects directly nested pairs from the outside in, this node first. The spine ends
            // at the first content that is not a plain parenthesis.
            std::vector<TKxCustomExpression*> spine{this};
            for (TKx_Node* n = lexpr; isParenthesisLink(n); n = asExpr(n)->lexpr)
                spine.push_back(asExpr(n));
            if (spine.size() < kChainLoopThreshold) {
                layoutInParenthesis();
                return;
            }
            // ((((x)))) nested deep: the pairs are laid out in a loop, in the order recursion
            // would take, and each pair's shift moves the tokens the pair inside it moved
            // without walking them again (nothing changes a line break between those shifts).
            TKxLayoutLevels levels;
            std::vector<bool> forced(spine.size(), false);
            for (std::size_t i = 1; i < spine.size(); ++i) {
                TKxCustomExpression* outer = spine[i - 1];
                TKxCustomExpression* n = spine[i];
                // Read on the way in, once the outer pair has been through p3_linebreak and
                // p3_space, and kept for the way out, where it decides whether the link is shifted
                // by the indent.
                forced[i] = startsInnerLine(outer);
                levels.enter();
                n->p3_parent = outer;
                n->p3_depth = outer->p3_depth + 1;
                n->p3_ownerlocations = outer->p3_ownerlocations;
                n->p3_ownerlocations.include(elUnknown);
                n->p3_preprocess();
                n->p3_linebreak();
                n->p3_space();
                n->p3_align();
            }
            // Only the innermost pair needs the full method: every other link encloses another
            // parenthesis, so the CASE rule in layoutInParenthesis cannot apply to it.
            spine.back()->layoutInParenthesis();
            TKxNestedShifts shifts;
            const int32_t indent = gFmtOpt->IdentLen;
            // Works outwards so that a pair is shifted after everything inside it is in place.
            // Shifts add up: with an IdentLen of 2 and three links that each start a line, the
            // innermost content is moved by 6 in this loop. Index 0, this node, is left out.
            for (std::size_t i = spine.size(); i-- > 1;) {
                TKxCustomExpression* n = spine[i];
                n->p3_alignsubnode();
                n->p3_adjustOffsetbytoken(forced[i], forced[i] ? indent : 0,
                                          spine[i - 1]->LeftParenToken, true, n);
                n->p3_collectaligntoken();
                n->p3_maxline();
            }
            return;
        }
        case Expr_DeterminedBy:
        case Expr_isoftype:
            layout(lexpr, this);
            layout(rexpr, this);
            return;
        case Expr_Arithmetic:
            concatLayout();
            return;
        case Expr_Const:
        case Expr_Plsql_sql_condition:
        case Expr_Mssql_timestamp_literal:
        case Expr_isoftype_list:
        case Expr_NotSupported:
            return;
        // Kinds not named above are treated as binary: the right side is anchored on the first
        // token of the whole expression, the left side has no anchor.
        default:
            if (withLeft) layout(lexpr, this);
            layout(rexpr, this, GetStartToken());
            return;
    }
}

// Lays out one pair's content. The recursive path uses it for each pair, the loop over deep
// nesting for the innermost one.
void TKxCustomExpression::layoutInParenthesis() {
    if (lexpr == nullptr) return;
    // Must come before the startsInnerLine test: the break set after "(" here is what sends the
    // CASE to an indented line of its own.
    if (IsExprOf(lexpr, Expr_Case) && gFmtOpt->expr_parenthesis_innewline) {
        for (TSourceToken* t : {LeftParenToken, RightParenToken}) {
            if (t == nullptr) continue;
            t->setpp_linebreakbefore(1);
            t->setpp_linebreakafter(1);
        }
    }
    if (startsInnerLine(this))
        lexpr->ppv3(this, true, gFmtOpt->IdentLen, 0, LeftParenToken, elUnknown);
    else
        layout(lexpr, this, LeftParenToken);
}

// Flattens a chain of + or || into operands and operators and wraps it by width. Whatever is not
// purely such a chain, for example a - b, is laid out as an ordinary binary expression instead.
void TKxCustomExpression::concatLayout() {
    ConcatChainFound = false;
    auto& entries = getlcFlattenStack();
    entries.clear();
    // Without an operator token the code is 0, which matches neither concatenation code, so the
    // plain layout is used.
    const int32_t code = OperatorToken != nullptr ? OperatorToken->TokenCode : 0;
    if (code == kTokenCodePlus || code == kTokenCodeConcat) {
        // 'a' + 'b' + c: operand, operator, operand ... left to right; the walk stops at the
        // first operator that is not a concatenation.
        InOrderTraverse([&](TKx_Node* node, bool isLeaf) {
            // Reset on each visit, so after the walk the flag tells whether the last visited node
            // still belonged to the chain. Returning it as false ends the walk, and the partly
            // filled entries are then not used.
            ConcatChainFound = false;
            if (isLeaf) {
                entries.push_back(node);
                ConcatChainFound = true;
            } else {
                TSourceToken* op = asExpr(node)->OperatorToken;
                if (op != nullptr &&
                    (op->TokenCode == kTokenCodePlus || op->TokenCode == kTokenCodeConcat)) {
                    entries.push_back(op);
                    ConcatChainFound = true;
                }
            }
            return ConcatChainFound;
        });
    }
    if (!ConcatChainFound || entries.empty()) {
        layout(lexpr, this);
        layout(rexpr, this, GetStartToken());
        return;
    }
    // Sums operand widths only; operators and blanks are not counted. With a maximum of 40 and
    // operands of 15, 20 and 10, the sum goes 15, 35, 45: the third operand's operator starts a
    // new line and the count restarts at 10.
    int32_t lineLength = 0;
    const int32_t maxLength = gFmtOpt->expr_concat_string_max_length;
    const std::size_t last = entries.size() - 1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // entries mixes nodes and operator tokens; the tokens are passed over here and reached as
        // neighbours through before and after.
        TKx_Node* operand = asNode(entries[i]);
        if (operand == nullptr) continue;
        TSourceToken* before = i > 0 ? asToken(entries[i - 1]) : nullptr;
        TSourceToken* after = i < last ? asToken(entries[i + 1]) : nullptr;
        TKxCustomExpression* e = asExpr(operand);
        if (e != nullptr && (e->ExprType == Expr_subquery || e->ExprType == Expr_Case)) {
            // A sub-query or CASE operand stands on lines of its own.
            if (before != nullptr) {
                // The break comes first so that the padding call sees the operator at the start of
                // a line and leaves out the blank before it.
                breakBefore(before);
                p3_WSPadding_OperatorArithmetic(before);
            }
            if (after != nullptr) {
                breakBefore(after);
                p3_WSPadding_OperatorArithmetic(after);
            }
            layout(operand, this, before);
            // The operator after this operand begins a new line, so counting starts afresh.
            lineLength = 0;
            continue;
        }
        const int32_t w = GetPPLength(operand->GetAsText());
        if (lineLength + w > maxLength) {
            // The first operand has no operator before it, so even one wider than the maximum
            // causes no break; it just sets the count.
            if (before != nullptr) {
                breakBefore(before);
                p3_WSPadding_OperatorArithmetic(before);
            }
            lineLength = w;
        } else {
            if (before != nullptr) p3_WSPadding_OperatorArithmetic(before);
            lineLength += w;
        }
    }
}

// Moves the lines of a finished condition n columns to the left, from the least indented line on.
// It reads the breaks and leading blanks already set, so it belongs after the layout of the
// condition, and it acts only when breaks go before AND/OR.
void TKxCustomExpression::p3_indentAndOrUnderWhere(int32_t n) {
    TSourceToken* start = GetStartToken();
    TSourceToken* end = GetEndToken();
    if (start == nullptr || end == nullptr) return;
    if (gFmtOpt->LinefeedsAndOr_options != lfbeforeAndOr) return;
    TSourceTokenList* list = start->Container;
    if (list == nullptr || end->Container != list) return;
    const int last = std::min(end->PosInList, list->Count() - 1);

    // The least indented line of the condition must begin with AND or OR.
    TSourceToken* anchor = nullptr;
    int32_t least = 99999;
    const TSourceToken* prev = start;
    // The first token is not a candidate, only later tokens that begin a line. The strict
    // comparison keeps the earliest of equal lines: with lines at 6, 4 and 4 the second one
    // becomes the anchor.
    for (int i = start->PosInList + 1; i <= last; ++i) {
        TSourceToken* t = list->GetItem(i);
        if (isBlankOrReturn(t)) continue;
        const bool beginsLine = prev->pp_linebreakafter() > 0 || t->pp_linebreakbefore() > 0;
        if (beginsLine && t->pp_spacebefore() < least) {
            least = t->pp_spacebefore();
            anchor = t;
        }
        prev = t;
    }
    // No further line, or a least indented line that begins with something else, means the
    // condition is left as it is.
    if (anchor == nullptr ||
        (anchor->TokenCode != kTokenCodeAnd && anchor->TokenCode != kTokenCodeOr))
        return;

    prev = start;
    for (int i = start->PosInList + 1; i <= last; ++i) {
        TSourceToken* t = list->GetItem(i);
        if (isBlankOrReturn(t)) continue;
        const bool beginsLine = prev->pp_linebreakafter() > 0 || t->pp_linebreakbefore() > 0;
        // Nested lines move along with the AND/OR lines, so they keep their relative indentation
        // until the limit of 0 is reached: with n = 3, lines at 4 and 9 go to 1 and 6; with n = 5
        // they go to 0 and 4.
        if (i >= anchor->PosInList && beginsLine)
            t->setpp_spacebefore(std::max(0, t->pp_spacebefore() - n));
        prev = t;
    }

    if (gFmtOpt->TrueLeft && (ExprType == Expr_AND || ExprType == Expr_OR)) {
        // The keyword hangs left of the conditions, which keep their column.
        auto& nodes = getFlatexprs();
        nodes.clear();
        InOrderTraverse([&](TKx_Node* node, bool) {
            if (isAndOrExpr(node) && asExpr(node)->OperatorToken != nullptr) nodes.push_back(node);
            return true;
        });
        for (TKx_Node* node : nodes) {
            TSourceToken* op = asExpr(node)->OperatorToken;
            if (op->pp_linebreakbefore() <= 0) continue;
            // The width of the keyword's move is added behind it, so the condition stays put: AND
            // at column 6 with one blank puts the condition at 6 + 3 + 1 = 10; moved to 3 with
            // four blanks it is still 3 + 3 + 4 = 10. Operators that do not begin a line are
            // skipped before this.
            const int32_t d = op->TokenCode == kTokenCodeOr ? 4 : 3;
            op->setpp_spaceafter(op->pp_spaceafter() + d);
            op->setpp_spacebefore(op->pp_spacebefore() - d);
        }
    }
}

// Pads the left sides of the conditions joined by AND/OR to one width so that their operators line
// up. For a = 1 AND long = 2 the widths are 1 and 4, so a gets three more blanks.
void TKxCustomExpression::p3_alignExprAfterAndOr(TKxOwnerLocation location) {
    auto& operands = getFlatexprs();
    operands.clear();
    InOrderTraverse([&](TKx_Node* node, bool) {
        TKxCustomExpression* n = asExpr(node);
        if (isAndOrExpr(n) && n->OperatorToken != nullptr) {
            // An AND/OR child is not an operand itself; its own operands are added when the walk
            // visits it. In-order visiting keeps source order, so operands[0] is the first
            // condition.
            if (n->lexpr != nullptr && !isAndOrExpr(n->lexpr)) operands.push_back(n->lexpr);
            if (n->rexpr != nullptr && !isAndOrExpr(n->rexpr)) operands.push_back(n->rexpr);
        }
        return true;
    });
    if (operands.empty()) return;
    const TKxFmtOpt& opt = *gFmtOpt;
    try {
        // Only arithmetic and comparison nodes with a left side take part. Other operands neither
        // count towards the widest nor get moved.
        auto aligned = [](TKx_Node* n) -> TKxCustomExpression* {
            TKxCustomExpression* e = asExpr(n);
            if (e == nullptr || e->lexpr == nullptr) return nullptr;
            return e->ExprType == Expr_Arithmetic || e->ExprType == Expr_Comparison ? e : nullptr;
        };
        int32_t widest = 0;
        // A full pass of its own, since the padding below needs the final maximum. Each width is
        // stored on the left side and read back there.
        for (std::size_t i = operands.size(); i-- > 0;) {
            TKxCustomExpression* e = aligned(operands[i]);
            if (e == nullptr) continue;
            e->lexpr->SetPPLength(GetPPLength(e->lexpr->GetAsText()));
            widest = std::max(widest, e->lexpr->PPLength());
        }
        const bool firstMoves =
            opt.LinefeedsAndOr_options == lfbeforeAndOr &&
            ((location == elWhere && (opt.WhereClauseInNewline || !opt.AndOrUnderWhere)) ||
             (location == eljoinCondition &&
              (opt.Select_FromclauseJoinConditionInNewline || !opt.AlignAndOrWithOnInJoinClause)));
        for (std::size_t i = operands.size(); i-- > 0;) {
            TKxCustomExpression* e = aligned(operands[i]);
            if (e == nullptr) continue;
            const int32_t diff = widest - e->lexpr->PPLength();
            if (diff > 0) {
                if (TSourceToken* end = e->lexpr->GetEndToken()) end->setpp_spaceafter(end->pp_spaceafter() + diff);
                // The right side moves by the same amount, so that its further lines keep their
                // position relative to its beginning.
                if (e->rexpr != nullptr)
                    e->rexpr->p3_adjustOffsetbypos(false, 0, diff, true, nullptr);
            }
            // Index 0 comes last in this downward loop. If the first condition is not one that
            // aligned accepts, the loop has already gone on and it is not moved.
            if (i == 0 && firstMoves) {
                // The first condition follows WHERE / ON, four columns right of the AND lines.
                if (TSourceToken* s = e->lexpr->GetStartToken()) s->setpp_spacebefore(s->pp_spacebefore() + 4);
                if (e->rexpr != nullptr) e->rexpr->p3_adjustOffsetbypos(false, 0, 4, true, nullptr);
            }
        }
    } catch (...) {
        // A failure anywhere ends the alignment; the layout so far stays.
    }
}

}  // namespace zant
