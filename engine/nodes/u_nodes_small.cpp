// Data type names and the small nodes (see the header).
#include "nodes/u_nodes_small.h"

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using parsenodes::nodeText;
using parsenodes::tokenText;
using parsenodes::visit;

/// The separator written before a list item (a token or a node).
TSourceToken* separatorOf(TKxVisitedAbs* item) {
    if (TSourceToken* t = asToken(item)) return t->GetSeparatorToken();
    // A node may keep its comma in either of two places: SeparatorToken wins and SeparatorToken2()
    // is the fallback. A token has just the one.
    if (TKx_Node* n = asNode(item))
        return n->SeparatorToken != nullptr ? n->SeparatorToken : n->SeparatorToken2();
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// List helpers

void iterateExprList(TKx_List* list, TKxVisitorAbs* visitor) {
    // A null list visits nothing. TKx_SelectDistinct::Iterate relies on this, since it passes
    // OnList without checking it.
    if (list == nullptr) return;
    for (int i = 0; i < list->Count(); ++i) {
        TKxVisitedAbs* item = list->GetItems(i);
        // The separator belongs to the item after it, so for "a, b" the walk is a, the comma
        // stored on b, then b. A separator on the first item is left out, because it would stand
        // before the list.
        if (i > 0) visit(separatorOf(item), visitor);
        if (item != nullptr) item->Iterate(visitor);
    }
}

// ---------------------------------------------------------------------------------------------
// TKx_TypeName

TKx_TypeName::TKx_TypeName(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_TypeName; }

// Besides storing the token, the three setters mark it as a data type name. Passing null clears
// the field but leaves the mark on the token stored before.
void TKx_TypeName::Set_stTypename(TSourceToken* token) {
    _stTypename = token;
    if (token != nullptr) token->DBObjType = ttObjDataType;
}

void TKx_TypeName::Set_stTypename2(TSourceToken* token) {
    _stTypename2 = token;
    if (token != nullptr) token->DBObjType = ttObjDataType;
}

void TKx_TypeName::Set_stTypename3(TSourceToken* token) {
    _stTypename3 = token;
    if (token != nullptr) token->DBObjType = ttObjDataType;
}

// Sets the order of the type's parts once for both buildText and Iterate, so text and walk cannot
// drift apart. A piece holds a token, a node or a value list, with an optional blank before it; a
// piece with none of the three stands for a bare blank. A new field of the type shows up in
// neither text nor walk until it is added here.
std::vector<TKx_TypeName::Piece> TKx_TypeName::pieces() const {
    std::vector<Piece> out;
    // Adds the token when it is set.
    auto tok = [&](TSourceToken* t, bool blank = false) {
        // A null token adds no piece at all, so the blank asked for with it disappears too. This
        // lets optional words be listed below without a check on each.
        if (t != nullptr) out.push_back({t, nullptr, nullptr, blank});
    };
    auto node = [&](TKx_Node* n) {
        if (n != nullptr) out.push_back({nullptr, n, nullptr, false});
    };
    // A blank and the token, the blank even when the token is absent.
    auto blankAndToken = [&](TSourceToken* t) { out.push_back({t, nullptr, nullptr, true}); };

    // The kinds handled in this switch return early. Prefixes, suffix groups, the trailing words
    // and array bounds further down are therefore not written for them, even when those fields are
    // set.
    switch (DataType) {
        case lfdEnum:
        case lfdMySQLSet:
            // ENUM('a','b') CHARACTER SET latin1
            tok(_stTypename);
            tok(_stLeftParen);
            if (ValueList != nullptr) out.push_back({nullptr, nullptr, ValueList, false});
            tok(_stRightParen);
            // Three words of the group are read here, against five in the general case below. For
            // CHARACTER SET latin1 they follow the closing parenthesis with one blank before each.
            if (TrailerGroup != nullptr) {
                blankAndToken(TrailerGroup->Token1);
                tok(TrailerGroup->Token2, true);
                tok(TrailerGroup->Token3, true);
            }
            return out;
        case lfdIntervalYTM:
        case lfdIntervalDTS:
            // INTERVAL DAY(2) TO SECOND(6)
            tok(_stInterval);
            tok(_stFromField, true);
            // The number decides whether its parentheses are written, not the parenthesis tokens.
            // With _stPrecision null and _stScale 6 the result is INTERVAL DAY TO SECOND(6).
            if (_stPrecision != nullptr) {
                tok(_stLeftParen);
                tok(_stPrecision);
                tok(_stRightParen);
            }
            tok(_stTo, true);
            tok(_stToField, true);
            if (_stScale != nullptr) {
                tok(_stLeftParen2);
                tok(_stScale);
                tok(_stRightParen2);
            }
            return out;
        case lfdpldt_type:
        case lfdpldt_rowtype:
            // emp.ename%TYPE
            node(TypeNode);
            // Neither token asks for a blank, so both stand directly against the text of TypeNode.
            tok(_stTypename);
            tok(_stTypename2);
            return out;
        case lfdpldt_userdef:
            node(TypeNode);
            return out;
        case lfdXml:
            tok(_stTypename);
            // The parentheses depend on TypeNode: without it the type is the bare name, whatever
            // the parenthesis fields hold.
            if (TypeNode != nullptr) {
                tok(_stLeftParen);
                node(TypeNode);
                tok(_stRightParen);
            }
            return out;
        default:
            break;
    }

    // The blank is a piece of its own after the prefix, because _stTypename is added without one.
    // A type without prefixes thus does not begin with a blank.
    if (_stPrefix != nullptr) {
        tok(_stPrefix);
        out.push_back({nullptr, nullptr, nullptr, true});
    }
    if (_stPrefix2 != nullptr) {
        tok(_stPrefix2);
        out.push_back({nullptr, nullptr, nullptr, true});
    }
    tok(_stTypename);
    if (SuffixGroups != nullptr) {
        // A group A, B, (, 10, ) is written " A B(10)"; a group A, B, C " A B C".
        for (int i = 0; i < SuffixGroups->Count(); ++i) {
            auto* group = dynamic_cast<TKx_DummyNode*>(asNode(SuffixGroups->GetItems(i)));
            if (group == nullptr) continue;
            blankAndToken(group->Token1);
            blankAndToken(group->Token2);
            // Token3 decides between the two shapes: exactly "(" closes up to the word before it,
            // anything else gets a blank. Token4 and Token5 never get one, which keeps "10" and
            // ")" tight.
            if (group->Token3 != nullptr) tok(group->Token3, group->Token3->AsText != u"(");
            tok(group->Token4);
            tok(group->Token5);
        }
    }
    // These words must come before the parenthesis: with CHARACTER, VARYING as _stTypename2 and a
    // precision of 10, the text is CHARACTER VARYING(10).
    tok(_stMiddleWord, true);
    tok(_stTypename2, true);
    tok(_stTypename3, true);
    // NUMBER(10,2), VARCHAR2(20 CHAR), BLOB(2G)
    tok(_stLeftParen);
    tok(_stPrecision);
    tok(_stPrecisionSuffix);
    tok(_stPrecisionQualifier, true);
    // SeparatorToken2() is the comma between precision and scale and is written only together with
    // a scale. NUMBER(10,2) gives the pieces NUMBER, (, 10, the comma, 2 and ), none with a blank;
    // NUMBER(10) leaves out the comma and the 2.
    if (_stScale != nullptr) {
        tok(SeparatorToken2());
        tok(_stScale);
    }
    tok(_stRightParen);
    tok(_stSuffix, true);
    tok(_stSuffix2, true);
    if (TrailerGroup != nullptr) {
        blankAndToken(TrailerGroup->Token1);
        tok(TrailerGroup->Token2, true);
        tok(TrailerGroup->Token3, true);
        tok(TrailerGroup->Token4, true);
        tok(TrailerGroup->Token5, true);
    }
    // _stTrailer guards the other two: _stTrailer2 and _stTrailer3 are not looked at while it is
    // null.
    if (_stTrailer != nullptr) {
        blankAndToken(_stTrailer);
        blankAndToken(_stTrailer2);
        blankAndToken(_stTrailer3);
    }
    // TIMESTAMP(6) WITH LOCAL TIME ZONE
    tok(_stWith, true);
    // Each word brings its own blank, so WITH TIME ZONE, where _stLocal is null, still has single
    // blanks between its words.
    tok(_stLocal, true);
    tok(_stTime, true);
    tok(_stZone, true);
    // Each bound gives up to three tokens without blanks, so two bounds of 10 and 20 come out as
    // INTEGER[10][20].
    if (ArrayBounds != nullptr) {
        for (int i = 0; i < ArrayBounds->Count(); ++i) {
            auto* bound = dynamic_cast<TKx_DummyNode*>(asNode(ArrayBounds->GetItems(i)));
            if (bound == nullptr) continue;
            tok(bound->Token1);
            tok(bound->Token2);
            tok(bound->Token3);
        }
    }
    return out;
}

// Joins the pieces into one line. `pretty` selects the form of tokens and nodes, while a value
// list goes through ExprlistAsPrettytext in both cases. A bare blank piece adds just DmChars.
WideString TKx_TypeName::buildText(bool pretty) {
    WideString text;
    for (const Piece& p : pieces()) {
        if (p.blankBefore) text += DmChars;
        if (p.token != nullptr)
            text += tokenText(p.token, pretty);
        else if (p.node != nullptr)
            text += nodeText(p.node, pretty);
        else if (p.values != nullptr)
            text += ExprlistAsPrettytext(p.values);
    }
    return text;
}

WideString TKx_TypeName::GetAsText() {
    // An assigned text replaces the built one here, and through this method in the XML as well.
    // The pretty text and the walk still follow the pieces.
    if (!AssignedText().empty()) return AssignedText();
    return buildText(false);
}

WideString TKx_TypeName::GetAsPrettyText() {
    // The marks are set again before the text is built, so the tokens are printed as data type
    // names even if their DBObjType has changed since the setters ran.
    if (_stTypename != nullptr) _stTypename->DBObjType = ttObjDataType;
    if (_stTypename2 != nullptr) _stTypename2->DBObjType = ttObjDataType;
    return buildText(true);
}

WideString TKx_TypeName::GetAsXmlText() {
    // The text is escaped: a type name may carry "<" or "&" (a substitution variable).
    return u"<typename>" + escapeXmlText(GetAsText()) + u"</typename>";
}

void TKx_TypeName::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        // Blanks have no token to visit, so blankBefore is ignored and a bare blank piece matches
        // none of the branches.
        for (const Piece& p : pieces()) {
            if (p.token != nullptr)
                p.token->Iterate(visitor);
            else if (p.node != nullptr)
                p.node->Iterate(visitor);
            else if (p.values != nullptr)
                iterateExprList(p.values, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TKx_TypeName::p3_space() {
    // BLOB(2G): the suffix stands against its number, as the type's text writes it.
    if (_stPrecisionSuffix != nullptr) _stPrecisionSuffix->Setpp_spacebefore_afterprevtoken(0);
    // VARCHAR( 10 ) with the option, VARCHAR(10) without.
    const int32_t padding = gFmtOpt->WSPadding_ParenthesesOfTypename ? 1 : 0;
    // The same padding goes inside both parentheses: after the opening one here and before the
    // closing one below.
    if (_stLeftParen != nullptr) _stLeftParen->setpp_spaceafter(padding);
    if (_stRightParen != nullptr) {
        _stRightParen->Setpp_spacebefore_afterprevtoken(padding);
        // A blank after the type, but none before a comma, a closing parenthesis or a ";":
        //   VARCHAR(10), b      (c VARCHAR(10))      DECLARE v VARCHAR(10);
        _stRightParen->setpp_spaceafter(1);
        // The blank set above is the default and is taken back after a look at the next token, so
        // the order of the two settings matters. When no solid token follows, the default of 1
        // stays.
        TSourceToken* next = _stRightParen->NextSolidToken(1, false);
        if (next != nullptr && (next->TokenType == ttComma || next->TokenType == ttCloseBracket ||
                                next->TokenType == ttSemicolon))
            _stRightParen->setpp_spaceafter(0);
    }
    // INTEGER[10]: an array suffix stands against the type, its bound inside the brackets.
    if (ArrayBounds != nullptr) {
        // All three tokens of a bound lose the blank before them, including the first, which is
        // what joins the bound to the type.
        for (int i = 0; i < ArrayBounds->Count(); ++i) {
            auto* bound = dynamic_cast<TKx_DummyNode*>(asNode(ArrayBounds->GetItems(i)));
            if (bound == nullptr) continue;
            for (TSourceToken* t : {bound->Token1, bound->Token2, bound->Token3})
                if (t != nullptr) t->Setpp_spacebefore_afterprevtoken(0);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// TKx_DummyNode

TKx_DummyNode::TKx_DummyNode(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_DummyNode; }

// Overwrites all eight slots, so a null argument clears a token stored earlier.
void TKx_DummyNode::setAllTokens(TSourceToken* t1, TSourceToken* t2, TSourceToken* t3,
                                 TSourceToken* t4, TSourceToken* t5, TSourceToken* t6,
                                 TSourceToken* t7, TSourceToken* t8) {
    Token1 = t1;
    Token2 = t2;
    Token3 = t3;
    Token4 = t4;
    Token5 = t5;
    Token6 = t6;
    Token7 = t7;
    Token8 = t8;
}

// Slots count from 1, and a number outside 1 to 8 gives null. The loops in AllTokensAsPrettyText
// and IterateAllTokens carry the same bound of 8 and must change along with the slots.
TSourceToken* TKx_DummyNode::tokenAt(int n) const {
    switch (n) {
        case 1:
            return Token1;
        case 2:
            return Token2;
        case 3:
            return Token3;
        case 4:
            return Token4;
        case 5:
            return Token5;
        case 6:
            return Token6;
        case 7:
            return Token7;
        case 8:
            return Token8;
        default:
            return nullptr;
    }
}

void TKx_DummyNode::appendRawTokens(const TSourceTokenList* list) {
    if (list == nullptr) return;
    TSourceTokenList* raw = GetRawTokens();
    // Appends the token pointers after those already held. `list` must not be this node's own raw
    // list: the count is read on each pass, and every Add would move the end further away.
    for (int i = 0; i < list->Count(); ++i) raw->Add(list->GetItem(i));
}

WideString TKx_DummyNode::AllTokensAsPrettyText() {
    WideString text;
    for (int n = 1; n <= 8; ++n) {
        TSourceToken* t = tokenAt(n);
        if (t == nullptr) continue;
        // The blank depends on the slot number, not on what is already written. Slots 1 and 3
        // alone give two words with one blank between them, but a node with an empty slot 1 starts
        // its text with a blank.
        if (n > 1) text += DmChars;
        text += t->GetAsPrettyText();
    }
    return text;
}

void TKx_DummyNode::IterateAllTokens(TKxVisitorAbs* visitor) {
    for (int n = 1; n <= 8; ++n) visit(tokenAt(n), visitor);
}

TSourceToken* TKx_DummyNode::GetStartToken() {
    // The first source that is set wins: StartToken, Token1, the raw tokens, then Node1. Token2 to
    // Token8 are not consulted, so a node that begins with one of them needs its StartToken set.
    if (StartToken != nullptr) return StartToken;
    if (Token1 != nullptr) return Token1;
    if (RawTokens && RawTokens->Count() > 0) return RawTokens->GetItem(0);
    if (Node1 != nullptr) return Node1->GetStartToken();
    return nullptr;
}

TSourceToken* TKx_DummyNode::GetEndToken() {
    if (EndToken != nullptr) return EndToken;
    // Unlike the start, the end is not derived from the numbered tokens or from Node1. A node
    // without raw tokens returns null until EndToken is set.
    if (RawTokens && RawTokens->Count() > 0) return RawTokens->GetItem(RawTokens->Count() - 1);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// TKx_SelectDistinct

TKx_SelectDistinct::TKx_SelectDistinct(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_SelectDistinct;
}

WideString TKx_SelectDistinct::buildText(bool pretty) {
    auto raw = [&](int i) -> TSourceToken* {
        return RawTokens && i < RawTokens->Count() ? RawTokens->GetItem(i) : nullptr;
    };
    // The raw tokens are read by position: for DISTINCT ON they are DISTINCT, ON, "(" and ")",
    // with OnList written between the last two. The grammar must store them in this order. Other
    // kinds use the first token alone.
    switch (DistinctType) {
        case dtNone:
            return {};
        case dtDistinctOn: {
            // DISTINCT ON(a, b)
            WideString text = tokenText(raw(0), pretty);
            text += DmChars;
            text += tokenText(raw(1), pretty);
            text += tokenText(raw(2), pretty);
            text += ExprlistAsPrettytext(OnList);
            text += tokenText(raw(3), pretty);
            return text;
        }
        default:
            return tokenText(raw(0), pretty);
    }
}

WideString TKx_SelectDistinct::GetAsText() { return buildText(false); }

WideString TKx_SelectDistinct::GetAsPrettyText() { return buildText(true); }

void TKx_SelectDistinct::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        auto raw = [&](int i) -> TSourceToken* {
            return RawTokens && i < RawTokens->Count() ? RawTokens->GetItem(i) : nullptr;
        };
        // Visits the same tokens in the same order as buildText. With dtNone the visitor still
        // gets PreExecute, Execute and PostExecute, but no token, even if raw tokens are present.
        if (DistinctType == dtDistinctOn) {
            visit(raw(0), visitor);
            visit(raw(1), visitor);
            visit(raw(2), visitor);
            iterateExprList(OnList, visitor);
            visit(raw(3), visitor);
        } else if (DistinctType != dtNone) {
            visit(raw(0), visitor);
        }
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// TKx_TrimList, TKx_ParamNo

TKx_TrimList::TKx_TrimList(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_TrimList; }

void TKx_TrimList::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        // TrimChar and the first raw token come before the arguments and are visited in mode 1
        // only; in other modes they are passed over even when set.
        if (TrimMode == 1) {
            if (TrimChar != nullptr) TrimChar->Iterate(visitor);
            if (RawTokens && RawTokens->Count() > 0) visit(RawTokens->GetItem(0), visitor);
        }
        if (Args != nullptr) {
            for (int i = 0; i < Args->Count(); ++i) {
                TKxVisitedAbs* item = Args->GetItems(i);
                if (item != nullptr) item->Iterate(visitor);
                // Here the separator is read from the item before the gap, the reverse of
                // iterateExprList: for "a, b" the comma has to be stored on a. The last item's
                // separator is not visited, and a node's SeparatorToken2() is not tried.
                if (i + 1 < Args->Count()) {
                    TSourceToken* sep = nullptr;
                    if (TSourceToken* t = asToken(item)) sep = t->GetSeparatorToken();
                    if (TKx_Node* n = asNode(item)) sep = n->SeparatorToken;
                    visit(sep, visitor);
                }
            }
        }
        visitor->PostExecute(this);
    });
}

TKx_ParamNo::TKx_ParamNo(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_ParamNo; }

}  // namespace zant
