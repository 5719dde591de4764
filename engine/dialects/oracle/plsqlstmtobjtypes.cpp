// PL/SQL object types: the forward declaration, the object type (AS OBJECT or UNDER a
// supertype) with its attributes and method specifications, and the type body with its methods:
// binding, rebuilt text, walks and layout.
//   CREATE OR REPLACE TYPE money_t AS OBJECT (
//     amount   NUMBER(14,2),
//     currency VARCHAR2(3),
//     MEMBER FUNCTION to_text RETURN VARCHAR2
//   )
//   NOT FINAL;
// The methods of a type body are subprograms with their method words (plsqlstmtsubprograms.cpp).
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlstmthelpers.h"
#include "dialects/oracle/plsqlunits.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"

namespace zant {

using namespace plsqlstmt;

namespace {

// Turns a bound tree of an object type, with its attributes and method headings or bodies, into
// keyword marks, rebuilt text, a token walk and layout settings. Control starts at the type node:
// its DoParseStatement marks the words and binds the methods with the type as their owner.
// GetAsText then builds a new string from the nodes, while p3_linebreak and p3_subnode leave the
// text alone and set breaks, blanks and offsets on the tokens themselves. Iterate follows the
// order of GetAsText, so a new clause has to be added to both in the same place. The helpers up
// front handle the two-word clauses and the lists that the nodes share.
void markKeywords(TKx_DummyNode* words) {
    if (words == nullptr) return;
    markKeyword(words->Token1);
    markKeyword(words->Token2);
}

/// LANGUAGE JAVA NAME of a call clause: the words before its string.
void markCallWords(TKxCallSpec* spec) {
    // The words are reached by their positions in the token list, so both ends must lie in the
    // same container. A missing end, or ends in different containers, leaves the clause unmarked.
    if (spec == nullptr) return;
    TSourceToken* start = spec->GetStartToken();
    TSourceToken* end = spec->GetEndToken();
    if (start == nullptr || end == nullptr || start->Container == nullptr ||
        start->Container != end->Container)
        return;
    // The end token is left out because it is the string, not a word. With the start at position
    // 10 and the string at 16, positions 10 to 15 are marked; a clause of a single token marks
    // nothing.
    for (int i = start->PosInList; i < end->PosInList; ++i) markKeyword(start->Container->GetItem(i));
}

/// Two words of a clause carrier (NOT FINAL, OVERRIDING); empty for nullptr.
WideString wordsText(TKx_DummyNode* words) {
    if (words == nullptr) return {};
    WideString text = textOf(words->Token1);
    if (words->Token2 != nullptr) text += DmChars + words->Token2->AsText;
    return text;
}

void visitWords(TKx_DummyNode* words, TKxVisitorAbs* visitor) {
    if (words == nullptr) return;
    visit(words->Token1, visitor);
    visit(words->Token2, visitor);
}

/// The items of a list, each after the first behind its separator (or ",") and a line break.
WideString joinLines(TKx_List* list) {
    WideString text;
    if (list == nullptr) return text;
    for (TKxVisitedAbs* item : list->Items) {
        TKx_Node* node = asNode(item);
        if (node == nullptr) continue;
        // The separator depends on the text gathered so far, not on the item's place in the list.
        // The first item with text therefore loses its own separator, and a caller that needs one
        // in front must write it. "a NUMBER" and "b DATE" give "a NUMBER," and, on the next line,
        // "b DATE".
        if (!text.empty()) {
            text += node->SeparatorToken != nullptr ? node->SeparatorToken->AsText : u",";
            text = PPAddLinebreak(std::move(text));
        }
        text += textOf(node);
    }
    return text;
}

/// Each item of a list behind its separator.
void visitList(TKx_List* list, TKxVisitorAbs* visitor) {
    if (list == nullptr) return;
    for (TKxVisitedAbs* item : list->Items) {
        TKx_Node* node = asNode(item);
        if (node == nullptr) continue;
        // The walk offers the first item's separator too, where joinLines drops it.
        visit(node->SeparatorToken, visitor);
        visit(node, visitor);
    }
}

/// The first and the last item of a list that have tokens; both nullptr when none has.
std::pair<TKx_Node*, TKx_Node*> rangeOf(TKx_List* list) {
    TKx_Node* first = nullptr;
    TKx_Node* last = nullptr;
    if (list == nullptr) return {first, last};
    for (TKxVisitedAbs* item : list->Items) {
        TKx_Node* node = asNode(item);
        // An item without a start token cannot mark the edge of a range, so it is passed over.
        // With a single usable item, first and last are the same node.
        if (node == nullptr || node->GetStartToken() == nullptr) continue;
        if (first == nullptr) first = node;
        last = node;
    }
    return {first, last};
}

/// Moves the items of a list to lines of their own, indented by IdentLen:
///   (
///     a NUMBER,
///     b DATE
void indentRange(TKx_Node* holder, TKx_List* list) {
    const auto [first, last] = rangeOf(list);
    // An empty list, or one whose items have no tokens, has nothing to move. Callers can therefore
    // pass an optional list without testing it.
    if (first == nullptr) return;
    // The whole stretch from the first item's start to the last item's end moves in one call, so
    // the separators and any later lines of an item move along with it.
    holder->p3_adjustOffsetWithStartEndToken(first->GetStartToken(), last->GetEndToken(), true,
                                             gFmtOpt->IdentLen, 0, true);
}

}  // namespace

// ---- TKxPlsql_AttributeDatatype --------------------------------------------------------------

WideString TKxPlsql_AttributeDatatype::GetAsText() {
    // The rebuilt text keeps one blank between name and type. Only the token layout lines the
    // types up in a column.
    return textOf(NameToken) + DmChars + textOf(DataType);
}

void TKxPlsql_AttributeDatatype::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(NameToken, visitor);
        visit(DataType, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_AttributeDatatype::p3_collectaligntoken() {
    // The attribute only reports where its type begins; the list belongs to the parent, so that
    // NUMBER in "amount NUMBER" and VARCHAR2 in "currency VARCHAR2(3)" can share a column. An
    // attribute without a parent or a type adds nothing.
    if (p3_parent == nullptr || DataType == nullptr) return;
    if (TSourceToken* start = DataType->GetStartToken()) p3_parent->getp3_aligntokens()->Add(start);
}

// ---- TKxPlsql_ElementSpec --------------------------------------------------------------------

TKx_Node* TKxPlsql_ElementSpec::Method() const {
    // The first field that is set wins, and the result is nullptr when none is. GetAsText and
    // Iterate go through all three fields instead, so they agree with this method only while an
    // element holds at most one of them.
    if (SubprogramSpec != nullptr) return SubprogramSpec;
    if (MapOrderSpec != nullptr) return MapOrderSpec;
    return ConstructorSpec;
}

// NOT OVERRIDING FINAL MEMBER FUNCTION f RETURN NUMBER
WideString TKxPlsql_ElementSpec::GetAsText() {
    WideString text;
    if (InheritanceClauses != nullptr) {
        for (TKxVisitedAbs* item : InheritanceClauses->Items) {
            const WideString words = wordsText(dynamic_cast<TKx_DummyNode*>(item));
            // A clause without words is skipped before the blank is added, so it leaves no double
            // blank in the line.
            if (words.empty()) continue;
            if (!text.empty()) text += DmChars;
            text += words;
        }
    }
    // The three fields have different pointer types, and the casts give the braced list the single
    // element type it needs.
    for (TKx_Node* method : {static_cast<TKx_Node*>(SubprogramSpec),
                             static_cast<TKx_Node*>(MapOrderSpec),
                             static_cast<TKx_Node*>(ConstructorSpec)})
        if (method != nullptr) appendSpaced(text, method);
    return text;
}

void TKxPlsql_ElementSpec::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (InheritanceClauses != nullptr)
            for (TKxVisitedAbs* item : InheritanceClauses->Items)
                visitWords(dynamic_cast<TKx_DummyNode*>(item), visitor);
        visit(SubprogramSpec, visitor);
        visit(MapOrderSpec, visitor);
        visit(ConstructorSpec, visitor);
        visitor->PostExecute(this);
    });
}

// The method follows its inheritance words on their line; its later lines stand under its
// first token.
void TKxPlsql_ElementSpec::p3_subnode() {
    TKx_Node* method = Method();
    // The offset passed below is measured at the method's first token, so a method without one
    // cannot be placed.
    if (method == nullptr || method->GetStartToken() == nullptr) return;
    method->ppv3(this, false, 0, p3_TokenOffset(method->GetStartToken(), true), nullptr,
                 elUnknown);
}

// ---- TKxPlsql_ConstructorSpecStmt ------------------------------------------------------------

// CONSTRUCTOR FUNCTION money_t(p_amount NUMBER) RETURN SELF AS RESULT
WideString TKxPlsql_ConstructorSpecStmt::GetAsText() {
    WideString text = textOf(ConstructorToken) + DmChars + textOf(FunctionToken) + DmChars +
                      textOf(FunctionName);
    if (LeftParenToken != nullptr) {
        text += LeftParenToken->AsText;
        WideString params;
        if (ParameterList != nullptr) {
            for (TKxVisitedAbs* item : ParameterList->Items) {
                TKx_Node* p = asNode(item);
                if (p == nullptr) continue;
                // The comma goes in before the blank is considered, so the blank lands behind it:
                // "p_a NUMBER", then ",", then " ", then "p_b DATE". For the first parameter
                // params is still empty and no blank is added.
                if (p->SeparatorToken != nullptr) params += p->SeparatorToken->AsText;
                const WideString one = p->GetAsText();
                if (one.empty()) continue;
                if (!params.empty()) params += DmChars;
                params += one;
            }
        }
        // Later lines of the parameters are shifted to the column after "(". For "CONSTRUCTOR
        // FUNCTION money_t(" that is 11 + 1 + 8 + 1 + 7 + 1 = 29 characters.
        text += AdjustPos(params, GetPPLength(text));
        text += textOf(RightParenToken);
    }
    for (TSourceToken* t : {ReturnToken, SelfToken, AsToken, ResultToken})
        if (t != nullptr) text += DmChars + t->AsText;
    // A call clause starts a line of its own. Without IS or AS the heading ends after RESULT, and
    // CallSpec is not looked at.
    if (IsAsToken != nullptr) {
        text = PPAddLinebreak(std::move(text));
        text += IsAsToken->AsText + DmChars + textOf(CallSpec);
    }
    return text;
}

void TKxPlsql_ConstructorSpecStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(ConstructorToken, visitor);
        visit(FunctionToken, visitor);
        visit(FunctionName, visitor);
        if (LeftParenToken != nullptr) {
            visit(LeftParenToken, visitor);
            visitList(ParameterList, visitor);
            visit(RightParenToken, visitor);
        }
        for (TSourceToken* t : {ReturnToken, SelfToken, AsToken, ResultToken}) visit(t, visitor);
        if (IsAsToken != nullptr) {
            visit(IsAsToken, visitor);
            visit(CallSpec, visitor);
        }
        // The walk offers the semicolon, but GetAsText ends without it.
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

// The parentheses hug the name and the parameters, which stand in the column of the first as a
// subprogram's do.
void TKxPlsql_ConstructorSpecStmt::p3_subnode() {
    if (LeftParenToken == nullptr) return;
    const TKxFmtOpt& opt = *gFmtOpt;
    LeftParenToken->Setpp_spacebefore_afterprevtoken(0);
    LeftParenToken->setpp_spaceafter(0);
    if (RightParenToken != nullptr) RightParenToken->Setpp_spacebefore_afterprevtoken(0);
    if (ParameterList == nullptr) return;
    for (TKxVisitedAbs* item : ParameterList->Items) {
        TKx_Node* p = asNode(item);
        if (p == nullptr) continue;
        // The commas are set before the parameters are placed, since the style decides whether a
        // line breaks at them.
        if (p->SeparatorToken != nullptr)
            p3_formatlfcomma(p->SeparatorToken, opt.Parameters_Style,
                             opt.Parameters_LinefeedsComma_option, 0, 0);
        if (p->GetStartToken() != nullptr) p->ppv3(this, false, 0, 0, nullptr, elUnknown);
    }
    // The offset is that of the first parameter where it already stands, so the block stays on the
    // line of "(" and only its later lines move under that parameter.
    const auto [first, last] = rangeOf(ParameterList);
    if (first != nullptr)
        p3_adjustOffsetWithStartEndToken(first->GetStartToken(), last->GetEndToken(), false, 0,
                                         p3_TokenOffset(first->GetStartToken(), true), true);
}

// ---- TKxPlsql_CreateType ---------------------------------------------------------------------

int TKxPlsql_CreateType::DoParseStatement(TCustomSqlStatement* owner) {
    TKxPlsql_Stmt::DoParseStatement(owner);
    if (auto* c = dynamic_cast<TKxCreateOrReplace*>(CreateOrReplace)) markKeyword(c->ReplaceToken);
    // The value after OID is not in this list and keeps its own kind, while the word after AUTHID
    // is marked.
    for (TSourceToken* t : {OidToken, AuthidToken, AuthidNameToken, ObjectToken})
        markKeyword(t);
    markKeywords(FinalClause);
    markKeywords(InstantiableClause);
    if (ElementSpecs != nullptr) {
        for (TKxVisitedAbs* item : ElementSpecs->Items) {
            auto* spec = dynamic_cast<TKxPlsql_ElementSpec*>(item);
            if (spec == nullptr) continue;
            if (spec->InheritanceClauses != nullptr)
                for (TKxVisitedAbs* words : spec->InheritanceClauses->Items)
                    markKeywords(dynamic_cast<TKx_DummyNode*>(words));
            // MAP or ORDER methods use the same class as plain member methods, so one loop marks
            // both. Constructors have their own class and are handled below.
            for (TKxPlsql_ProcedureSpecStmt* m : {spec->SubprogramSpec, spec->MapOrderSpec})
                if (m != nullptr) {
                    markKeyword(m->MapOrderToken);
                    markKeyword(m->MethodKindToken);
                }
            if (TKxPlsql_ConstructorSpecStmt* c = spec->ConstructorSpec) {
                for (TSourceToken* t : {c->ConstructorToken, c->SelfToken, c->ResultToken})
                    markKeyword(t);
                markCallWords(c->CallSpec);
            }
            // A method heading lays out its parameters only once bound.
            if (auto* method = dynamic_cast<TCustomSqlStatement*>(spec->Method()))
                method->DoParseStatement(this);
        }
    }
    // This pass marks the method words and covers subprograms only. The later pass binds every
    // member that is a statement, whatever its class.
    if (Members != nullptr) {
        for (TKxVisitedAbs* item : Members->Items) {
            auto* m = dynamic_cast<TKxPlsql_SubProgram*>(item);
            if (m == nullptr) continue;
            for (TSourceToken* t : {m->ConstructorToken, m->MapOrderToken, m->MethodKindToken,
                                    m->SelfToken, m->ResultToken})
                markKeyword(t);
            // A method body holds its inheritance words as single tokens, where a method
            // specification holds them as two-word clauses.
            for (TSourceToken* t : m->InheritanceTokens) markKeyword(t);
        }
    }
    // The methods bind for their own parts; the type's names and attributes are no database
    // objects of the statement. The words the grammar read as keywords are cased as such.
    if (Members != nullptr)
        for (TKxVisitedAbs* item : Members->Items)
            if (auto* s = dynamic_cast<TCustomSqlStatement*>(item)) s->DoParseStatement(this);
    return 0;
}

WideString TKxPlsql_CreateType::GetAsText() {
    WideString text = createText(CreateOrReplace) + DmChars + textOf(TypeToken);
    if (BodyToken != nullptr) text += DmChars + BodyToken->AsText;
    text += DmChars + textOf(TypeName);
    if (OidToken != nullptr) text += DmChars + OidToken->AsText + DmChars + textOf(OidValueToken);
    if (AuthidToken != nullptr)
        text += DmChars + AuthidToken->AsText + DmChars + textOf(AuthidNameToken);
    if (IsAsToken != nullptr) text += DmChars + IsAsToken->AsText;
    if (ObjectToken != nullptr)
        text += DmChars + ObjectToken->AsText;
    else if (UnderToken != nullptr)
        text += DmChars + UnderToken->AsText + DmChars + textOf(SupertypeName);
    // A forward declaration has neither OBJECT nor a supertype, and no members, so it skips both
    // blocks and comes out as "CREATE TYPE money_t;". A type body skips this block and takes the
    // members one.
    if (ObjectToken != nullptr || SupertypeName != nullptr) {
        // The attributes and the methods stand in one column after "(":
        //   (a NUMBER,
        //    MEMBER FUNCTION f RETURN NUMBER)
        text += DmChars + textOf(LeftParenToken);
        // The column is taken right after "(", before anything follows it. "CREATE TYPE t AS
        // OBJECT (" gives 25, so each later attribute or method line starts behind 25 blanks.
        const int32_t column = GetPPLength(text);
        text += AdjustPos(joinLines(Attributes), column);
        if (ElementSpecs != nullptr) {
            // The comma between the last attribute and the first method is the type's own token,
            // because joinLines writes no separator before its first item. The blanks are added by
            // hand for the same line: AdjustPos shifts only the lines after the first.
            text += textOf(CommaToken);
            text = PPAddLinebreak(std::move(text)) + WideString(static_cast<std::size_t>(column), u' ');
            text += AdjustPos(joinLines(ElementSpecs), column);
        }
        text += textOf(RightParenToken);
    }
    if (Members != nullptr) {
        WideString members;
        for (TKxVisitedAbs* item : Members->Items) {
            TKx_Node* member = asNode(item);
            if (member == nullptr) continue;
            if (!members.empty()) members = PPAddLinebreak(std::move(members));
            members += member->GetAsText();
        }
        appendIndented(text, members, gFmtOpt->IdentLen);
        text = PPAddLinebreak(std::move(text));
        text += textOf(EndToken);
    }
    // In the rebuilt text NOT FINAL and the like stay on the line of ")" or END; p3_linebreak
    // gives each a line of its own in the layout.
    for (TKx_DummyNode* clause : PropertyClauses())
        if (clause != nullptr) text += DmChars + wordsText(clause);
    return text + textOf(SemicolonToken);
}

void TKxPlsql_CreateType::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitCreate(CreateOrReplace, visitor);
        visit(TypeToken, visitor);
        visit(BodyToken, visitor);
        visit(TypeName, visitor);
        visit(OidToken, visitor);
        visit(OidValueToken, visitor);
        visit(AuthidToken, visitor);
        visit(AuthidNameToken, visitor);
        visit(IsAsToken, visitor);
        // OBJECT takes precedence over UNDER, as in GetAsText, so the walk never offers both.
        if (ObjectToken != nullptr) {
            visit(ObjectToken, visitor);
        } else {
            visit(UnderToken, visitor);
            visit(SupertypeName, visitor);
        }
        if (ObjectToken != nullptr || SupertypeName != nullptr) {
            visit(LeftParenToken, visitor);
            visitList(Attributes, visitor);
            if (ElementSpecs != nullptr) {
                visit(CommaToken, visitor);
                visitList(ElementSpecs, visitor);
            }
            visit(RightParenToken, visitor);
        }
        if (Members != nullptr) {
            for (TKxVisitedAbs* item : Members->Items) visit(asNode(item), visitor);
            visit(EndToken, visitor);
        }
        for (TKx_DummyNode* clause : PropertyClauses()) visitWords(clause, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_CreateType::p3_linebreak() {
    if ((ObjectToken != nullptr || SupertypeName != nullptr) && Attributes != nullptr) {
        const TKxFmtOpt& opt = *gFmtOpt;
        // The index counts only the attributes handed to the comma formatting, so skipped items
        // leave no gap: three attributes get 0, 1 and 2.
        int index = 0;
        for (TKxVisitedAbs* item : Attributes->Items) {
            TKx_Node* attribute = asNode(item);
            if (attribute == nullptr) continue;
            p3_formatlfcomma(attribute->SeparatorToken, RunFieldListStyle(),
                             opt.Createtable_Fieldlist_Comma_option, 0, index++);
        }
    }
    // ")" closes the last attribute or method on its line: VARCHAR2(3))
    if (RightParenToken != nullptr) RightParenToken->Setpp_spacebefore_afterprevtoken(0);
    if (Members != nullptr && EndToken != nullptr) EndToken->setpp_linebreakbefore(1);
    for (TKx_DummyNode* clause : PropertyClauses())
        if (clause != nullptr && clause->Token1 != nullptr) clause->Token1->setpp_linebreakbefore(1);
}

void TKxPlsql_CreateType::p3_subnode() {
    if (ObjectToken != nullptr || SupertypeName != nullptr) {
        // Attributes are laid out without a line break of their own, as their breaks come from the
        // commas set in p3_linebreak. The block is indented only after each attribute has its
        // inner layout.
        if (Attributes != nullptr)
            for (TKxVisitedAbs* item : Attributes->Items)
                if (TKx_Node* attribute = asNode(item))
                    attribute->ppv3(this, false, 0, 0, nullptr, elUnknown);
        indentRange(this, Attributes);
        // Methods ask for a new line each, since no comma style is applied to them. They are
        // indented as a second range, apart from the attributes, so either list may be absent.
        if (ElementSpecs != nullptr)
            for (TKxVisitedAbs* item : ElementSpecs->Items)
                if (TKx_Node* spec = asNode(item)) spec->ppv3(this, true, 0, 0, nullptr, elUnknown);
        indentRange(this, ElementSpecs);
    }
    // The members of a body get their line break and indent straight from ppv3, with no range to
    // move afterwards.
    if (Members != nullptr)
        for (TKxVisitedAbs* item : Members->Items)
            if (TKx_Node* member = asNode(item))
                member->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

}  // namespace zant
