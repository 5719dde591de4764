// Text and XML of the expression tree: GetAsText (compact one-line SQL), the iterative
// GetAsText2 with its leaf and operator helpers, GetAsXmlText over a post-order walk, and
// GetAtomExprXml. Long left-nested chains are written in a loop, moving the text along, so
// neither the stack nor the copying grows with the square of the chain.
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "platform/widestringlist.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

// Separator placed between the pieces of text and XML below. Because it is added whether or not
// the piece after it is empty, a missing token leaves two separators in a row: text built from
// "a", a null operator and "b" has both between the names.
const WideString kBlank(1, DmChars);

// A null token counts as empty text, so optional tokens can be concatenated without a test at each
// use.
WideString tokText(const TSourceToken* t) { return t != nullptr ? t->AsText : WideString(); }

/// Drops leading and trailing blanks and control characters, in place.
void trimInPlace(WideString& s) {
    // The tail is cut first, so the erase at the front has fewer characters to shift. A string of
    // blanks only is already empty after the resize, and the second loop then does not run.
    // Characters above U+0020, such as a no-break space, are kept.
    std::size_t end = s.size();
    while (end > 0 && s[end - 1] <= u' ') --end;
    s.resize(end);
    std::size_t start = 0;
    while (start < s.size() && s[start] <= u' ') ++start;
    if (start > 0) s.erase(0, start);
}

// Takes its argument by value: a temporary is moved in and trimmed in its own buffer, while a
// named string is copied and stays as it was.
WideString trimmed(WideString s) {
    trimInPlace(s);
    return s;
}

// An absent list or an index past its end gives empty text, so callers may ask for fixed positions
// such as 0 and 1 without counting first. The index must not be negative.
WideString rawText(TKx_Node* n, int i) {
    if (!n->RawTokens || i >= n->RawTokens->Count()) return WideString();
    return n->RawTokens->GetItem(i)->AsText;
}

int rawCount(TKx_Node* n) { return n->RawTokens ? n->RawTokens->Count() : 0; }

// Kinds written as left, OperatorToken, right, and given up entirely when either side is empty.
// Expr_Comparison is kept out because a quantifier may follow its operator. textOf and
// GetAtomExprXml both branch on this set, so a kind added here changes text and XML together.
bool isArithmeticLike(TKxOpType k) {
    switch (k) {
        case Expr_Arithmetic:
        case Expr_Between:
        case Expr_BetweenTo:
        case Expr_In:
        case Expr_Like:
        case Expr_Assign:
        case Expr_BitWise:
            return true;
        default:
            return false;
    }
}

// Kinds whose operator consists of words kept in RawTokens. textOf writes the first two of them
// between the operands and does not look at OperatorToken.
bool isNotWordsKind(TKxOpType k) {
    switch (k) {
        case Expr_NotBetween:
        case Expr_NotIn:
        case Expr_NotLike:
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

// Kinds whose raw tokens, however many there are, take the place of OperatorToken after the left
// operand.
bool isRawAfterKind(TKxOpType k) {
    switch (k) {
        case Expr_AtTimeZone:
        case Expr_DatetimeAtLocal:
        case Expr_DayToSecond:
        case Expr_YearToMonth:
        case Expr_DoubleStar:
            return true;
        default:
            return false;
    }
}

/// Kinds with a left and a right operand around their operator.
bool isTwoOperandKind(TKxOpType k) {
    // Used by GetLeafAsText to tell which kinds it writes by its own rule instead of handing them
    // to GetAsText.
    return isArithmeticLike(k) || isNotWordsKind(k) || k == Expr_Comparison || k == Expr_AND ||
           k == Expr_OR || k == Expr_OP;
}

/// An operand whose text the walk of GetAsText builds (rather than asking the node itself): an
/// expression without assigned text that is not a CASE (CASE writes its own text).
TKxCustomExpression* plainOperand(TKx_Node* n) {
    // Null here does not mean that there is no text. It means that nodeText will later find no
    // entry in the map and ask the node itself.
    TKxCustomExpression* e = asExpr(n);
    if (e == nullptr || !e->AssignedText().empty()) return nullptr;
    if (dynamic_cast<TKxCaseExpression*>(e) != nullptr) return nullptr;
    return e;
}

/// Texts of operands built by the walk of GetAsText and not yet taken by their parent. Each walk
/// has its own (a text asked for by a node that is not an expression starts a new walk).
thread_local std::unordered_map<TKx_Node*, WideString>* builtTexts = nullptr;

WideString nodeText(TKx_Node* n) {
    if (n == nullptr) return WideString();
    if (builtTexts != nullptr) {
        // An entry is taken out, not just read: the text moves to the parent and its buffer can go
        // on growing there. A second request for the same node would therefore build the text
        // again through GetAsText, so textOf keeps what it got.
        if (auto it = builtTexts->find(n); it != builtTexts->end()) {
            WideString text = std::move(it->second);
            builtTexts->erase(it);
            return text;
        }
    }
    return n->GetAsText();
}

/// The operands whose text textOf asks for through nodeText (in the order it asks), as far as
/// the walk builds them. A comma chain a,b,c asks for its items, not for the inner commas.
void textOperands(TKxCustomExpression* e, std::vector<TKxCustomExpression*>& out) {
    auto add = [&](TKx_Node* n) {
        if (TKxCustomExpression* x = plainOperand(n)) out.push_back(x);
    };
    // This switch has to stay in step with textOf. An operand left out here still gets its text,
    // but by recursion through nodeText, which uses the call stack the walk is meant to spare. An
    // operand listed without need is built and then never taken.
    switch (e->ExprType) {
        case Expr_Plsql_sql_condition:
        case Expr_Mssql_timestamp_literal:
        case Expr_isoftype_list:
        case Expr_NotSupported:
            return;
        case Expr_Exists:
        case Expr_Multiset:
        case Expr_NOT:
        case Expr_func_exprs:
            // Only the right side goes through nodeText. For Expr_func_exprs the left side is a
            // list, and textOf asks its items for their text directly.
            add(e->rexpr);
            return;
        case Expr_Parenthesis:
        case Expr_subquery:
        case Expr_Attr:
        case Expr_Typename:
        case Expr_Const:
        case Expr_ObjectAccess:
        case Expr_ArrayAccess:
        case Expr_FuncCall:
        case Expr_Rollup:
        case Expr_Cube:
        case Expr_GroupingSets:
        case Expr_NextValueFor:
            add(e->lexpr);
            return;
        case Expr_Comma: {
            // For a,(b,c) this adds a, then b from the inner comma, then c as the rest. A comma on
            // the left side, as in (a,b),c, is added as one operand and gets its own turn in the
            // walk.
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

/// Whether a sub-query operand of EXISTS failed to parse (its text is then left out).
bool isFailedSubquery(TKx_Node* n) {
    // A null node or one that is not a select gives false, so it is treated like any ordinary
    // operand.
    auto* s = dynamic_cast<TSelectSqlStatement*>(n);
    return s != nullptr && s->GetErrorCount() > 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// GetAsText

WideString TKxCustomExpression::GetAsText() {
    // Assigned text wins over the tree: operands are not looked at, even if they have changed
    // since.
    if (!AssignedText().empty()) return AssignedText();
    std::vector<TKxCustomExpression*> operands;
    textOperands(this, operands);
    // With nothing for the walk to build, the node is written at once and no map is set up.
    if (operands.empty()) return textOf(WideString(), false);
    // Operands first, in a loop over an explicit stack: nested parentheses and long chains
    // (a OR b OR c ..., ((((x))))) use neither the call stack nor quadratic copying, as each
    // operand's text is moved into its parent's.
    std::unordered_map<TKx_Node*, WideString> texts;
    // The map reaches textOf through the thread-local pointer, not through a parameter. The
    // previous pointer is saved because this call may run inside another walk, and the guard puts
    // it back on every way out, exceptions included. Otherwise the pointer would be left aimed at
    // a destroyed local map.
    std::unordered_map<TKx_Node*, WideString>* const outer = builtTexts;
    builtTexts = &texts;
    struct Restore {
        std::unordered_map<TKx_Node*, WideString>* outer;
        ~Restore() { builtTexts = outer; }
    } restore{outer};
    // The flag tells whether a node's operands have been pushed. A node is seen twice: first to
    // push them, then, once they are all built and popped, to be written. For (a OR b) OR c the
    // texts finish in the order a, b, "a or b", c, "a or b or c".
    std::vector<std::pair<TKxCustomExpression*, bool>> stack{{this, false}};
    while (!stack.empty()) {
        auto [e, expanded] = stack.back();
        if (!expanded) {
            stack.back().second = true;
            operands.clear();
            textOperands(e, operands);
            // Pushed in reverse, so the leftmost operand is on top and is built first.
            for (auto it = operands.rbegin(); it != operands.rend(); ++it)
                stack.push_back({*it, false});
            continue;
        }
        stack.pop_back();
        // At this point every operand that textOperands listed for e has its text in the map, and
        // textOf moves it out from there. The root lies at the bottom of the stack, so its text
        // comes last and is returned without being stored.
        WideString text = e->textOf(WideString(), false);
        if (e == this) return text;
        texts[e] = std::move(text);
    }
    return WideString();
}

// Writes one node from the texts of its operands, which it takes through nodeText. If leftKnown is
// true, left already holds the untrimmed text of the left operand and L0 does not ask for it;
// GetAsText passes false. An empty result means that the node has nothing to show, and parents
// react to it by dropping an operator or themselves.
WideString TKxCustomExpression::textOf(WideString left, bool leftKnown) {
    // Untrimmed text of the left operand, computed once.
    auto L0 = [&]() -> WideString& {
        if (!leftKnown) {
            // Remembering the text is more than a saving: nodeText removes the entry it returns,
            // so asking twice would start the work again.
            left = nodeText(lexpr);
            leftKnown = true;
        }
        return left;
    };
    auto op = [&] { return tokText(OperatorToken); };
    WideString text;
    if (isArithmeticLike(ExprType) || ExprType == Expr_Comparison || isNotWordsKind(ExprType) ||
        ExprType == Expr_AND || ExprType == Expr_OR) {
        // L refers to left itself. Trimming in place and moving it into text below keeps one
        // buffer growing up a left-nested chain.
        WideString& L = L0();
        trimInPlace(L);
        const WideString R = trimmed(nodeText(rexpr));
        if (ExprType == Expr_AND || ExprType == Expr_OR) {
            // The words are written in lower case whatever the token says.
            if (L.empty()) return R;
            // AND and OR survive the loss of one side and become the other. The move is needed
            // because L is a reference, and returning it plainly would copy.
            if (R.empty()) return std::move(L);
            text = std::move(L);
            text += ExprType == Expr_AND ? u" and " : u" or ";
            text += R;
            return text;
        }
        // Half an operation is not written. The empty result then passes upward: if the right side
        // of a comparison is empty, the comparison is too, and an AND joining it to b comes out as
        // just "b".
        if (L.empty() || R.empty()) return WideString();
        text = std::move(L);
        if (isArithmeticLike(ExprType)) {
            // a % b is written a%b
            if (MySameText(op(), u"%")) return text + op() + R;
            text += kBlank + op() + kBlank;
        } else if (ExprType == Expr_Comparison) {
            // The quantifier goes between operator and right operand: "a", "=", "ANY" and "(select
            // 1)" give "a = ANY (select 1)". Without a quantifier only the single separator
            // remains.
            text += kBlank + op();
            if (QuantifierKind >= 1 && QuantifierKind <= 3)
                text += kBlank + tokText(QuantifierToken());
            text += kBlank;
        } else {
            text += kBlank + rawText(this, 0) + kBlank + rawText(this, 1) + kBlank;
        }
        text += R;
        return text;
    }
    switch (ExprType) {
        case Expr_Exists:
        case Expr_Multiset:
        case Expr_NOT: {
            // An empty operand makes the whole expression empty, so no operator word is left
            // standing alone, and a surrounding AND or OR then drops it as well.
            WideString R = isFailedSubquery(rexpr) ? WideString() : trimmed(nodeText(rexpr));
            if (R.empty()) return R;
            return op() + kBlank + R;
        }
        case Expr_Parenthesis: {
            if (lexpr == nullptr) return u"()";
            // Trimming only serves the test for emptiness; the inner text is written as it is. An
            // inner " x is null" therefore gives "( x is null)". A missing operand gives "()",
            // whereas an operand that is present but blank gives nothing.
            const WideString& inner = L0();
            if (trimmed(inner).empty()) return WideString();
            return u"(" + inner + u")";
        }
        case Expr_subquery:
        case Expr_Attr:
        case Expr_Typename:
        case Expr_Const:
        case Expr_ObjectAccess:
        case Expr_ArrayAccess:
            return L0();
        case Expr_FuncCall:
            text = L0();
            // The operator token, where there is one, is attached with a dot: "f(x)" and "y" give
            // "f(x).y".
            if (OperatorToken != nullptr) text += u"." + op();
            return text;
        case Expr_Rollup:
        case Expr_Cube:
            // No separator is added here, in contrast to Expr_GroupingSets, which puts one between
            // its two words.
            return op() + L0();
        case Expr_GroupingSets:
            return op() + kBlank + tokText(OperatorToken2()) + L0();
        case Expr_Comma: {
            // The right-nested commas are unrolled in the same order as in textOperands. For
            // a,(b,c) the loop adds "b" and the inner separator, the line after it adds "c", and
            // the outer separator joins "a" in front. If either side is empty, the outer separator
            // is left out.
            WideString L = trimmed(nodeText(lexpr));
            WideString R;
            TKx_Node* e = rexpr;
            while (IsExprOf(e, Expr_Comma)) {
                TKxCustomExpression* c = asExpr(e);
                R += nodeText(c->lexpr);
                R += tokText(c->OperatorToken);
                e = c->rexpr;
            }
            R += nodeText(e);
            if (L.empty()) return R;
            if (R.empty()) return L;
            // Items and separators are joined without blanks: a,b,c
            return L + op() + R;
        }
        case Expr_func_exprs: {
            // A separator is stored with the item that follows it, so each step looks ahead to i +
            // 1. Items x and y, with a comma stored on y, give " x, y". The item may be a node or
            // a token, and the two keep their separator in different places.
            if (auto* list = dynamic_cast<TKx_List*>(lexpr)) {
                for (int i = 0; i < list->Count(); ++i) {
                    TKxVisitedAbs* item = list->GetItems(i);
                    text += kBlank;
                    if (TKx_Node* n = asNode(item)) text += n->GetAsText();
                    if (TSourceToken* t = asToken(item)) text += t->AsText;
                    if (i + 1 < list->Count()) {
                        TKxVisitedAbs* next = list->GetItems(i + 1);
                        if (TKx_Node* n = asNode(next)) text += tokText(n->SeparatorToken);
                        if (TSourceToken* t = asToken(next)) text += tokText(t->GetSeparatorToken());
                    }
                }
            }
            // Exactly two raw tokens enclose the right operand, one on each side. With any other
            // count the raw tokens are not written, and OperatorToken and the right operand follow
            // if present.
            if (rawCount(this) == 2) {
                text += kBlank + rawText(this, 0) + kBlank + nodeText(rexpr) + kBlank +
                        rawText(this, 1);
            } else {
                if (OperatorToken != nullptr) text += kBlank + op();
                if (rexpr != nullptr) text += kBlank + nodeText(rexpr);
            }
            return text;
        }
        case Expr_Plsql_sql_condition:
            for (int i = 0; i < rawCount(this); ++i) text += rawText(this, i);
            return text;
        case Expr_Mssql_timestamp_literal:
            return rawText(this, 0) + kBlank + rawText(this, 1) + kBlank + rawText(this, 2) +
                   kBlank + rawText(this, 3);
        case Expr_DeterminedBy:
            return L0() + kBlank + op() + kBlank + tokText(OperatorToken2()) + kBlank +
                   nodeText(rexpr);
        case Expr_isoftype:
            // All raw tokens go between the two operands, each with a separator before it.
            text = L0();
            for (int i = 0; i < rawCount(this); ++i) text += kBlank + rawText(this, i);
            return text + kBlank + nodeText(rexpr);
        case Expr_isoftype_list: {
            // IS OF (ONLY t1, t2): Token1 "(", Node1 the items (Token1 ONLY, Node1 the type),
            // Token2 ")".
            auto* d = dynamic_cast<TKx_DummyNode*>(lexpr);
            if (d == nullptr) return WideString();
            // For ONLY t1 and t2 the pieces are "(", " ONLY", " t1", ",", " t2" and " )", which
            // gives "( ONLY t1, t2 )".
            text = tokText(d->Token1);
            if (auto* items = dynamic_cast<TKx_List*>(d->Node1)) {
                for (int i = 0; i < items->Count(); ++i) {
                    auto* item = dynamic_cast<TKx_DummyNode*>(asNode(items->GetItems(i)));
                    if (item == nullptr) continue;
                    if (item->Token1 != nullptr) text += kBlank + item->Token1->AsText;
                    text += kBlank + nodeText(item->Node1);
                    if (i + 1 < items->Count())
                        if (TKx_Node* next = asNode(items->GetItems(i + 1)))
                            text += tokText(next->SeparatorToken);
                }
            }
            return text + kBlank + tokText(d->Token2);
        }
        case Expr_NextValueFor:
            // The three keyword tokens come first, then the left operand, then the OVER clause if
            // there is one. The clause is asked for its text directly and is not part of the walk.
            text = op() + kBlank + tokText(OperatorToken2()) + kBlank + tokText(OperatorToken3()) +
                   kBlank + L0();
            if (TKx_Node* over = OverClause()) text += kBlank + over->GetAsText();
            return text;
        case Expr_NotSupported:
            return WideString();
        default:
            break;
    }
    // Every other kind: " x is null", "- x", "a xor b"
    if (lexpr != nullptr) {
        // The left text is moved and gets a separator in front. Nested kinds of this group each
        // add one, so (a xor b) xor c starts with two. Parents that trim their operands remove
        // them; parentheses keep them.
        text = std::move(L0());
        text.insert(text.begin(), DmChars);
    }
    if (isRawAfterKind(ExprType)) {
        for (int i = 0; i < rawCount(this); ++i) text += kBlank + rawText(this, i);
    } else if (OperatorToken != nullptr) {
        text += kBlank + op();
    }
    if (rexpr != nullptr) {
        // A unary operator stands directly before its operand: "-" and "x" give " -x", the
        // separator in front being the one written before the operator.
        if (ExprType != Expr_Unary) text += kBlank;
        text += nodeText(rexpr);
    }
    // For the null tests the raw tokens come last, after the operator and the right operand where
    // these exist.
    if (ExprType == Expr_IsNull || ExprType == Expr_IsNotNull)
        for (int i = 0; i < rawCount(this); ++i) text += kBlank + rawText(this, i);
    return text;
}

// ---------------------------------------------------------------------------------------------
// GetAsText2

namespace {

// Text of a node that GetAsText2 does not assemble from cached parts: a leaf of its walk, or an
// operand that is not an expression. Operands met here are asked through GetAsText, so nothing is
// read from or written to Text2.
WideString GetLeafAsText(TKx_Node* node) {
    if (node == nullptr) return WideString();
    // Both the class and the tag must say list; a list class with another tag writes its own text
    // further down.
    if (auto* list = dynamic_cast<TKx_List*>(node); list != nullptr && node->NodeTag == T_List) {
        WideString text;
        for (int i = 0; i < list->Count(); ++i) {
            TKxVisitedAbs* item = list->GetItems(i);
            text += kBlank;
            if (TKx_Node* n = asNode(item)) text += n->GetAsText();
            if (TSourceToken* t = asToken(item)) text += t->AsText;
            if (i + 1 < list->Count()) {
                TKxVisitedAbs* next = list->GetItems(i + 1);
                TSourceToken* sep = nullptr;
                if (TKx_Node* n = asNode(next)) sep = n->SeparatorToken;
                if (TSourceToken* t = asToken(next)) sep = t->GetSeparatorToken();
                // Unlike the list in textOf, a missing separator is written as a comma: items a
                // and b without one give " a, b".
                text += sep != nullptr ? sep->AsText : WideString(u",");
            }
        }
        return text;
    }
    TKxCustomExpression* e = asExpr(node);
    if (e == nullptr) return node->GetAsText();
    if (!e->AssignedText().empty()) return e->AssignedText();
    // Kinds that leave the switch by break are written by the rule below it; the two-operand kinds
    // are among them. The remaining expressions use GetAsText.
    switch (e->ExprType) {
        case Expr_Parenthesis:
            return WideString();
        case Expr_Typename:
        case Expr_ObjectAccess:
        case Expr_ArrayAccess:
        case Expr_DeterminedBy:
        case Expr_NextValueFor:
            break;
        default:
            if (!isTwoOperandKind(e->ExprType)) return e->GetAsText();
            break;
    }
    // The rule of every other kind.
    WideString text;
    // The result starts with a separator: "a", "=" and "b" give " a = b". Operands are neither
    // trimmed nor tested for emptiness, which differs from textOf.
    if (e->lexpr != nullptr) text = kBlank + e->lexpr->GetAsText();
    if (isRawAfterKind(e->ExprType) || isNotWordsKind(e->ExprType)) {
        for (int i = 0; i < rawCount(e); ++i) text += kBlank + rawText(e, i);
    } else if (e->OperatorToken != nullptr) {
        text += kBlank + e->OperatorToken->AsText;
    }
    if (e->QuantifierKind >= 1 && e->QuantifierKind <= 3)
        text += kBlank + tokText(e->QuantifierToken());
    if (e->rexpr != nullptr) text += kBlank + e->rexpr->GetAsText();
    if (e->ExprType == Expr_IsNull || e->ExprType == Expr_IsNotNull)
        for (int i = 0; i < rawCount(e); ++i) text += kBlank + rawText(e, i);
    return text;
}

// Writes an inner node from LeftText and RightText, which GetAsText2 must have filled just before.
// LeftText is moved out and is used up afterwards, so the function can run only once per filling.
WideString GetNonLeafAsText(TKxCustomExpression* e) {
    if (e == nullptr) return WideString();
    WideString text;
    if (e->lexpr != nullptr) text = std::move(e->LeftText().edit());
    const TKxOpType k = e->ExprType;
    // The last condition is a range over the enum and holds only while the kinds from
    // Expr_memberOf to Expr_MultisetUnion stay next to each other with no unrelated kind between
    // them.
    if (k == Expr_NotBetween || k == Expr_NotIn || k == Expr_NotLike || k == Expr_AtTimeZone ||
        k == Expr_DayToSecond || k == Expr_YearToMonth || k == Expr_DoubleStar ||
        (k >= Expr_memberOf && k <= Expr_MultisetUnion)) {
        for (int i = 0; i < rawCount(e); ++i) text += kBlank + rawText(e, i);
    } else if (k == Expr_Parenthesis) {
        // A separator is written before the closing parenthesis: "x" gives "(x )", where GetAsText
        // gives "(x)".
        text = u"(" + text + kBlank + u")";
    } else if (e->OperatorToken != nullptr) {
        text += kBlank + e->OperatorToken->AsText;
    }
    if (e->QuantifierKind >= 1 && e->QuantifierKind <= 3)
        text += kBlank + tokText(e->QuantifierToken());
    if (e->rexpr != nullptr) text += kBlank + e->RightText().str();
    if (k == Expr_IsNull || k == Expr_IsNotNull)
        for (int i = 0; i < rawCount(e); ++i) text += kBlank + rawText(e, i);
    return text;
}

}  // namespace

// Visits operands before their parents, since each parent takes the finished Text2 of its
// operands. The result is kept in Text2 of the root but not consulted at the start, so each call
// builds the text again.
WideString TKxCustomExpression::GetAsText2() {
    if (!AssignedText().empty()) return AssignedText();
    // The texts go to Text2, a cache of its own: GetAsText keeps answering from the operands.
    if (isLeaf()) {
        Text2() = GetLeafAsText(this);
        return Text2();
    }
    getlcStack().clear();
    auto cacheOf = [](TKx_Node* n) -> WideString {
        if (n == nullptr) return WideString();
        // The operand's text is moved to the parent, so its Text2 is used up and a long chain does
        // not keep a copy of every partial text.
        if (TKxCustomExpression* e = asExpr(n)) return std::move(e->Text2().edit());
        return GetLeafAsText(n);
    };
    PostOrderTraverse([&](TKx_Node* node, bool isLeaf) {
        TKxCustomExpression* e = asExpr(node);
        if (isLeaf) {
            if (e != nullptr) e->Text2() = GetLeafAsText(node);
            return true;
        }
        // e is used without a test: a node reported as no leaf has to be an expression.
        e->LeftText() = cacheOf(e->lexpr);
        e->RightText() = cacheOf(e->rexpr);
        e->Text2() = GetNonLeafAsText(e);
        // RightText was only read, so it would keep its text if not cleared. LeftText was already
        // moved out by GetNonLeafAsText.
        e->RightText().clear();
        return true;
    });
    return Text2();
}

// ---------------------------------------------------------------------------------------------
// XML

namespace {

/// One XML fragment as pieces, so wrapping a large fragment in an element does not copy it.
using Fragment = std::deque<WideString>;

/// start + a + b + end, moving the smaller fragment into the larger one.
Fragment wrap(WideString start, Fragment a, Fragment b, const WideString& end) {
    // Moving the smaller side bounds the work: a piece is moved only when it joins a fragment at
    // least as large as its own, which makes repeated moves rare even in long chains. The order
    // stays a, then b, whichever side is kept.
    Fragment out;
    if (a.size() >= b.size()) {
        out = std::move(a);
        for (auto& p : b) out.push_back(std::move(p));
    } else {
        out = std::move(b);
        // Runs backwards because push_front reverses the order: for pieces p, q the q goes in
        // first, then p before it.
        for (auto it = a.rbegin(); it != a.rend(); ++it) out.push_front(std::move(*it));
    }
    // The tags are added after the join. Each wrap therefore adds three pieces to those of a and
    // b: start tag, end tag and line break.
    out.push_front(std::move(start));
    out.push_back(end);
    // PPAddLinebreak: the fragment ends with the end tag, so a line break is always added.
    out.push_back(WideString(return_code));
    return out;
}

}  // namespace

// Works like a stack machine: a leaf pushes its fragment, an inner node pops one or two and pushes
// the wrapped result. For a = b the leaves push a and b, then the comparison takes both and leaves
// a single element.
WideString TKxCustomExpression::GetAsXmlText() {
    // The fragments are stacked here, not in the node's work list: kept there after the call,
    // each expression of a long list would hold its own text until the tree goes.
    std::vector<Fragment> stack;
    static const WideString endTag = u"</expression>";
    PostOrderTraverse([&](TKx_Node* node, bool isLeaf) {
        TKxCustomExpression* e = asExpr(node);
        if (isLeaf) {
            // A leaf that is not an expression pushes nothing, and neither does one of the
            // ordinary kinds without operands. The left operand is preferred where both exist.
            if (e == nullptr) return true;
            if (e->ExprType == Expr_Case)
                stack.push_back(Fragment{e->GetAsXmlText()});
            else if (e->ExprType == Expr_isoftype_list)
                stack.push_back(Fragment{escapeXmlText(e->GetAsText())});
            else if (e->lexpr != nullptr)
                stack.push_back(Fragment{e->lexpr->GetAsXmlText()});
            else if (e->rexpr != nullptr)
                stack.push_back(Fragment{e->rexpr->GetAsXmlText()});
            return true;
        }
        // The start tag is built by a lambda that refers to o, so it has to be called after the
        // quantifier has been added to o below. "=" with the quantifier ANY then gives an exproop
        // of "= ANY".
        WideString o =
            e->OperatorToken != nullptr ? e->OperatorToken->PrepareAsTextForXml() : WideString();
        auto startTag = [&] {
            return u"<expression exprtype=\"" + OperatorStr(e->ExprType) + u"\" exproop=\"" + o +
                   u"\">";
        };
        if (e->OnlyOneChild() && !stack.empty()) {
            Fragment f = std::move(stack.back());
            stack.pop_back();
            stack.push_back(wrap(startTag(), std::move(f), Fragment{}, endTag));
        } else if (stack.size() >= 2) {
            // The quantifier is escaped like the operator: it lands in an attribute.
            if (e->QuantifierKind >= 1 && e->QuantifierKind <= 3 &&
                e->QuantifierToken() != nullptr)
                o += kBlank + e->QuantifierToken()->PrepareAsTextForXml();
            // The right operand was visited last and lies on top, so it is popped first. Swapping
            // the two pops would exchange the operands in the XML.
            Fragment b = std::move(stack.back());
            stack.pop_back();
            Fragment a = std::move(stack.back());
            stack.pop_back();
            stack.push_back(wrap(startTag(), std::move(a), std::move(b), endTag));
        }
        return true;
    });
    if (stack.empty()) return WideString();
    WideString out;
    // The pieces of the bottom fragment are measured first, so they can be joined into one buffer
    // without it being enlarged on the way.
    std::size_t size = 0;
    for (const auto& p : stack.front()) size += p.size();
    out.reserve(size);
    for (const auto& p : stack.front()) out += p;
    return out;
}

// Counterpart of textOf for XML: the order of operands and tokens is largely the same, but each is
// asked for its XML. No map of built texts is involved; a nested operand is asked through its own
// GetAsXmlText.
WideString TKxCustomExpression::GetAtomExprXml() {
    auto x = [](TKx_Node* n) { return n != nullptr ? n->GetAsXmlText() : WideString(); };
    auto tx = [](TSourceToken* t) { return t != nullptr ? t->GetAsXmlText() : WideString(); };
    auto rawx = [&](int i) {
        return RawTokens && i < RawTokens->Count() ? RawTokens->GetItem(i)->GetAsXmlText()
                                                   : WideString();
    };
    WideString text;
    if (isArithmeticLike(ExprType) || ExprType == Expr_AND || ExprType == Expr_OR) {
        // An operand written as an element ends with a line break, which trimming removes so that
        // the operator follows directly. The rule for empty sides is that of textOf: AND and OR
        // keep the other side, the remaining kinds give nothing. The AND and OR words come from
        // the token here, not from fixed lower-case text.
        const WideString L = trimmed(x(lexpr));
        const WideString R = trimmed(x(rexpr));
        if (ExprType == Expr_AND || ExprType == Expr_OR) {
            if (L.empty()) return R;
            if (R.empty()) return L;
        } else if (L.empty() || R.empty()) {
            return WideString();
        }
        return L + kBlank + tx(OperatorToken) + kBlank + R;
    }
    if (ExprType == Expr_Comparison) {
        const WideString L = trimmed(x(lexpr));
        const WideString R = trimmed(x(rexpr));
        if (L.empty() || R.empty()) return WideString();
        text = L + kBlank + tx(OperatorToken);
        // The quantifier is a piece of its own here, whereas GetAsXmlText adds it to the operator
        // attribute.
        if (QuantifierKind >= 1 && QuantifierKind <= 3) text += kBlank + tx(QuantifierToken());
        return text + kBlank + R;
    }
    switch (ExprType) {
        case Expr_NotBetween:
        case Expr_NotIn:
        case Expr_NotLike:
        case Expr_NotMemberOf: {
            const WideString L = trimmed(x(lexpr));
            const WideString R = trimmed(x(rexpr));
            if (L.empty() || R.empty()) return WideString();
            return L + kBlank + rawx(0) + kBlank + rawx(1) + kBlank + R;
        }
        case Expr_Exists:
        case Expr_Multiset:
        case Expr_NOT: {
            // As in textOf, a failed sub-query or an empty operand removes the operator too.
            const WideString R = isFailedSubquery(rexpr) ? WideString() : trimmed(x(rexpr));
            return R.empty() ? R : tx(OperatorToken) + kBlank + R;
        }
        case Expr_Parenthesis: {
            if (lexpr == nullptr) return u"()";
            const WideString inner = x(lexpr);
            if (trimmed(inner).empty()) return WideString();
            return u"(" + inner + u")";
        }
        case Expr_subquery:
        case Expr_Attr:
        case Expr_Const:
        case Expr_ObjectAccess:
        case Expr_ArrayAccess:
        case Expr_FuncCall:
            return x(lexpr);
        case Expr_Rollup:
        case Expr_Cube:
            // The operand is written as plain text, not as XML, so it has to be escaped before it
            // is put into the markup.
            return tx(OperatorToken) + escapeXmlText(nodeText(lexpr));
        case Expr_GroupingSets:
            return tx(OperatorToken) + tx(OperatorToken2()) + x(lexpr);
        case Expr_Comma:
            // Nested commas are not unrolled here: an inner comma is an operand like any other and
            // writes its own XML.
            return x(lexpr) + tx(OperatorToken) + x(rexpr);
        case Expr_func_exprs:
            if (auto* list = dynamic_cast<TKx_List*>(lexpr))
                for (TKxVisitedAbs* item : list->Items) {
                    text += kBlank;
                    if (TKx_Node* n = asNode(item)) text += n->GetAsXmlText();
                    if (TSourceToken* t = asToken(item)) text += t->GetAsXmlText();
                }
            if (rawCount(this) == 2) {
                text += kBlank + rawx(0) + kBlank + x(rexpr) + kBlank + rawx(1);
            } else {
                if (OperatorToken != nullptr) text += kBlank + tx(OperatorToken);
                if (rexpr != nullptr) text += kBlank + x(rexpr);
            }
            return text;
        case Expr_Plsql_sql_condition:
            // Separators go only between the tokens, so two tokens p and q give "p q" with nothing
            // in front.
            for (int i = 0; i < rawCount(this); ++i)
                text += (i > 0 ? kBlank : WideString()) + rawx(i);
            return text;
        case Expr_Mssql_timestamp_literal:
            return rawx(0) + kBlank + rawx(1) + kBlank + rawx(2) + kBlank + rawx(3);
        case Expr_DeterminedBy:
            return x(lexpr) + kBlank + tx(OperatorToken) + kBlank + tx(OperatorToken2()) + kBlank +
                   x(rexpr);
        case Expr_isoftype:
            text = x(lexpr);
            for (int i = 0; i < rawCount(this); ++i) text += kBlank + rawx(i);
            return text + x(rexpr);
        case Expr_isoftype_list:
            return kBlank + x(lexpr);
        case Expr_NotSupported:
            return WideString();
        default:
            break;
    }
    // The rule for the remaining kinds follows the end of textOf: separator and left operand, then
    // raw tokens or operator, then the right operand, which a unary operator takes without a
    // separator. The null tests add their raw tokens last.
    if (lexpr != nullptr) text = kBlank + x(lexpr);
    if (isRawAfterKind(ExprType)) {
        for (int i = 0; i < rawCount(this); ++i) text += kBlank + rawx(i);
    } else if (OperatorToken != nullptr) {
        text += kBlank + tx(OperatorToken);
    }
    if (rexpr != nullptr) {
        if (ExprType != Expr_Unary) text += kBlank;
        text += x(rexpr);
    }
    if (ExprType == Expr_IsNull || ExprType == Expr_IsNotNull)
        for (int i = 0; i < rawCount(this); ++i) text += kBlank + rawx(i);
    return text;
}

}  // namespace zant
