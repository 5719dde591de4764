// The DB2 printers of the declarations that open a compound statement: variables, conditions,
// return codes, statement names, cursors and handlers, and CreatePP of their owner classes.
//   DECLARE c1 CURSOR WITH HOLD
//   FOR SELECT a
//       FROM   t;
//   DECLARE EXIT HANDLER FOR
//   SQLSTATE '22012' ,SQLSTATE '22003'
//     SET rc = -1;
#include "dialects/db2/db2routinenodes.h"
#include "dialects/db2/db2stmtdecl.h"
#include "nodes/u_nodes_small.h"
#include "printers/db2concretepp.h"
#include "printers/db2concretepp_shared.h"

namespace zant {

namespace {

using db2pp::appendAligned;
using db2pp::appendBlock;
using db2pp::appendLine;
using db2pp::makePrinter;
using db2pp::printed;
using pp::appendWord;
using pp::tok;

/// The conditions of a handler as written: each comma after one blank, the next condition right
/// after it; or the general condition.
WideString conditions(_TDb2HandlerDeclaration& r) {
    // The text is built without a leading line break, and the caller tests it for emptiness before
    // giving it a line. A null list or a handler without conditions therefore comes back as an
    // empty string.
    WideString text;
    for (int i = 0; r.ConditionValueList != nullptr && i < r.ConditionValueList->Count(); ++i) {
        auto* c = dynamic_cast<TKx_DummyNode*>(r.ConditionValueList->GetItems(i));
        if (c == nullptr) continue;
        // The test is on the text, not on the index, so an entry skipped by the cast above leaves
        // no comma at the front. The separator belongs to the condition that follows it: for two
        // conditions, the second one's own token is written before it, or a plain comma when it
        // has none.
        if (!text.empty())
            text += DmChars + (c->SeparatorToken != nullptr ? tok(c->SeparatorToken) : u",");
        text += tok(c->Token1);
        appendWord(text, tok(c->Token2));
        appendWord(text, tok(c->Token3));
    }
    // This is no else branch: if a node had both a value list and a general condition, the general
    // one would follow on a line below the list.
    if (auto* g = dynamic_cast<TKx_DummyNode*>(r.GeneralConditionNode)) {
        appendLine(text, tok(g->Token1));
        appendWord(text, tok(g->Token2));
    }
    return text;
}

}  // namespace

// Each CreatePP ties an owner class to the printer whose print is defined below; an owner class
// and its printer have to be named as a pair here.
void TDb2SqlVariableDeclaration::CreatePP() { makePrinter<TDb2SqlVariableDeclarationPP>(this); }
void TDb2ConditionDeclaration::CreatePP() { makePrinter<TDb2ConditionDeclarationPP>(this); }
void TDb2ReturnCodesDeclaration::CreatePP() { makePrinter<TDb2ReturnCodesDeclarationPP>(this); }
void TDb2StatementDeclaration::CreatePP() { makePrinter<TDb2StatementDeclarationPP>(this); }
void TDb2DeclareCursorStatement::CreatePP() { makePrinter<TDb2DeclareCursorStatementPP>(this); }
void TDb2HandlerDeclaration::CreatePP() { makePrinter<TDb2HandlerDeclarationPP>(this); }

// The pieces follow source order, for example DECLARE, then a,b, then INTEGER, then DEFAULT and 0,
// giving DECLARE a,b INTEGER DEFAULT 0 before the terminator that printed adds. If the root is not
// of the expected raw type, the lambda does not run and just the terminator is left.
WideString TDb2SqlVariableDeclarationPP::print(TDb2SqlVariableDeclaration* owner) {
    return printed<TDb2SqlVariableDeclaration, _TDb2SqlVariableDeclaration>(
        *owner, [](TDb2SqlVariableDeclaration&, _TDb2SqlVariableDeclaration& r, WideString& text) {
            text = tok(r.DeclareToken);
            if (r.VariableList != nullptr)
                appendWord(text, NamelistAsPrettyText(r.VariableList, false));
            appendWord(text, pp::node(r.DataTypeNode));
            // The default value is joined as it stands, so the later lines of a long expression
            // are not moved under its first character, unlike in the return codes printer.
            if (auto* d = dynamic_cast<TKx_DummyNode*>(r.DefaultClause)) {
                appendWord(text, tok(d->Token1));
                appendWord(text, pp::node(d->Node1));
            }
        });
}

WideString TDb2ConditionDeclarationPP::print(TDb2ConditionDeclaration* owner) {
    return printed<TDb2ConditionDeclaration, _TDb2ConditionDeclaration>(
        *owner, [](TDb2ConditionDeclaration&, _TDb2ConditionDeclaration& r, WideString& text) {
            text = tok(r.DeclareToken);
            for (TSourceToken* t : {r.ConditionNameToken, r.ConditionToken, r.ForToken})
                appendWord(text, tok(t));
            // The value clause is up to three tokens, so SQLSTATE '02000' and SQLSTATE VALUE
            // '02000' both pass through the same loop, an unset token adding no word.
            if (auto* v = dynamic_cast<TKx_DummyNode*>(r.ConditionValue))
                for (TSourceToken* t : {v->Token1, v->Token2, v->Token3}) appendWord(text, tok(t));
        });
}

// One token list serves both return codes: the SQLSTATE tokens come first, the SQLCODE tokens
// last, and those the declaration lacks add nothing. DECLARE SQLSTATE CHAR(5) comes out as DECLARE
// SQLSTATE CHAR ( 5 ).
WideString TDb2ReturnCodesDeclarationPP::print(TDb2ReturnCodesDeclaration* owner) {
    return printed<TDb2ReturnCodesDeclaration, _TDb2ReturnCodesDeclaration>(
        *owner, [](TDb2ReturnCodesDeclaration&, _TDb2ReturnCodesDeclaration& r, WideString& text) {
            text = tok(r.DeclareToken);
            for (TSourceToken* t :
                 {r.SqlstateToken, r.CharTypeToken, r.LeftParenToken, r.LengthToken,
                  r.RightParenToken, r.SqlcodeToken, r.IntTypeToken})
                appendWord(text, tok(t));
            if (auto* d = dynamic_cast<TKx_DummyNode*>(r.DefaultClause)) {
                appendWord(text, tok(d->Token1));
                // Aligning shifts the later lines of the value under its first character, and an
                // empty value adds nothing, not even the blank.
                appendAligned(text, pp::node(d->Node1));
            }
        });
}

WideString TDb2StatementDeclarationPP::print(TDb2StatementDeclaration* owner) {
    return printed<TDb2StatementDeclaration, _TDb2StatementDeclaration>(
        *owner, [](TDb2StatementDeclaration&, _TDb2StatementDeclaration& r, WideString& text) {
            text = tok(r.DeclareToken);
            if (r.StatementNameList != nullptr)
                appendWord(text, NamelistAsPrettyText(r.StatementNameList, false));
            appendAligned(text, tok(r.StatementToken));
        });
}

WideString TDb2DeclareCursorStatementPP::print(TDb2DeclareCursorStatement* owner) {
    return printed<TDb2DeclareCursorStatement, _TDb2DeclareCursorStatement>(
        *owner,
        [](TDb2DeclareCursorStatement& s, _TDb2DeclareCursorStatement& r, WideString& text) {
            // The name and the WITH HOLD words stay on the DECLARE line; a WITH RETURN clause and
            // FOR each start a line of their own.
            text = tok(r.DeclareToken);
            for (TSourceToken* t : {r.CursorNameToken, r.CursorToken, r.WithToken, r.HoldToken})
                appendWord(text, tok(t));
            if (auto* c = dynamic_cast<TKx_DummyNode*>(r.WithReturnClause)) {
                appendLine(text, tok(c->Token1));
                for (TSourceToken* t : {c->Token2, c->Token3, c->Token4}) appendWord(text, tok(t));
            }
            appendLine(text, tok(r.ForToken));
            // The query is lined up behind FOR and its blank, so its later lines move 4 columns
            // in. The statement object is preferred, and the raw node is printed just when there
            // is no such object.
            appendAligned(text, s.SelectStatement != nullptr ? pp::node(s.SelectStatement.get())
                                                             : pp::node(r.SelectNode));
        });
}

WideString TDb2HandlerDeclarationPP::print(TDb2HandlerDeclaration* owner) {
    return printed<TDb2HandlerDeclaration, _TDb2HandlerDeclaration>(
        *owner, [](TDb2HandlerDeclaration& s, _TDb2HandlerDeclaration& r, WideString& text) {
            text = tok(r.DeclareToken);
            for (TSourceToken* t : {r.HandlerKindToken, r.HandlerToken, r.ForToken})
                appendWord(text, tok(t));
            // The emptiness test matters because appendLine breaks the line even for an empty
            // part.
            const WideString c = conditions(r);
            if (!c.empty()) appendLine(text, c);
            // The body's pretty text brings the body's own terminator; the handler's own token, if
            // set, is added after it by printed.
            if (s.HandlerStatement != nullptr)
                appendBlock(text, pp::node(s.HandlerStatement.get()));
        });
}

}  // namespace zant
