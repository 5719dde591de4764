// The iteration statements of PL/SQL: LOOP, WHILE and the FOR loops (numeric, REVERSE, over a
// query, over a cursor with or without arguments), FORALL and its bounds: binding, clearing,
// rebuilt text, walks and layout.
//   FOR r IN (SELECT id FROM t) LOOP        FORALL i IN 1 .. n SAVE EXCEPTIONS
//       p(r.id);                              DELETE FROM t WHERE id = ids(i);
//   END LOOP;
#include "core/kxfmtopt.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlstmthelpers.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

using namespace plsqlstmt;

namespace {

using parsenodes::breakBefore;

// Pretty-text counterparts of textOf: a missing token or part gives an empty string, so the text
// builders below can join optional pieces without testing each one.
WideString prettyOf(TSourceToken* token) {
    return token != nullptr ? token->GetAsPrettyText() : WideString();
}

// Unlike textOf, this does not trim: blanks at either end of the part's pretty text stay in the
// result.
WideString prettyOf(TKx_Node* node) {
    return node != nullptr ? node->GetAsPrettyText() : WideString();
}

}  // namespace

// ---- TKxPlsql_LoopStmt -----------------------------------------------------------------------
// Raw tokens by kind; the last three are always LOOP, END, LOOP:
//   1 LOOP END LOOP                 2 WHILE LOOP END LOOP
//   3 FOR IN .. LOOP END LOOP       4 FOR IN REVERSE .. LOOP END LOOP
//   5 and 8 FOR IN LOOP END LOOP    7 FOR IN ( ) LOOP END LOOP

int TKxPlsql_LoopStmt::DoParseStatement(TCustomSqlStatement* owner) {
    // Binds in stages: the base statement, the cursor arguments, the body, then the query. A later
    // nonzero result replaces an earlier one, so a query error hides a body error, but a failing
    // body does not keep the query from being parsed.
    int result = TKxPlsql_Stmt::DoParseStatement(owner);
    // Folds the argument list into one expression so that a single bindExpression call covers all
    // the arguments. The list itself stays in use for the text and the walk.
    CursorArgsExpr = exprlisttobinaryexpr(this, CursorArgs);
    if (CursorArgsExpr != nullptr) bindExpression(CursorArgsExpr, this, elplsqlexpr);
    if (BodyStatements != nullptr) {
        // The section must get its statements before its DoParse, which works on RawStatements.
        BodySect->RawStatements = BodyStatements;
        if (const int r = BodySect->DoParse(this); r != 0) result = r;
    }
    // Loops without a query end here; what follows only prepares and parses the query.
    if (!Query) return result;
    // The handlers have to be in place before ParseStatement so that callbacks fire while the
    // query is parsed. The table and field handlers come from this loop, the token error handler
    // from its ancestor statement.
    Query->SetOnTableToken(OnTableToken());
    Query->SetOnFieldToken(OnFieldToken());
    Query->SetOnParserTokenError(GetAncestorStmt()->OnParserTokenError());
    // The query is parsed by the SQL grammar; a refused one fails the loop, its body bound.
    const int r = Query->ParseStatement(this, false);
    return r != 0 ? r : result;
}

// BodySect is cleared in place and kept for the next parse, and Query is destroyed. The other
// parts are only unlinked, not deleted here. LoopKind goes back to 1, the kind with no header
// parts to read.
int TKxPlsql_LoopStmt::DoClear() {
    BodySect->DoClear();
    LoopKind = 1;
    Condition = nullptr;
    IndexVar = nullptr;
    BodyStatements = nullptr;
    LowerBound = nullptr;
    UpperBound = nullptr;
    Query.reset();
    CursorName = nullptr;
    EndLabel = nullptr;
    CursorArgs = nullptr;
    CursorArgsExpr = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

// Builds the header by kind, then the indented body, then END LOOP. The closing words are counted
// from the end (n - 2 and n - 1) because the header's share of the raw tokens differs by kind.
// Kind 1 falls to the default branch: its LOOP is raw token 0, already in the text.
WideString TKxPlsql_LoopStmt::GetAsText() {
    const int n = rawCount(this);
    WideString text = LabelPrefix() + textOf(rawAt(this, 0));
    // Raw token 1 is IN only for kinds 3 and up. For kind 1 it is END and for kind 2 LOOP, and
    // those branches do not use this string.
    const WideString in = DmChars + textOf(rawAt(this, 1)) + DmChars;
    switch (LoopKind) {
        case 2:
            // A condition of several lines keeps its later lines under its first, and LOOP follows
            // on the last of them.
            appendSpaced(text, Condition);
            text += DmChars + textOf(rawAt(this, 1));
            break;
        case 3:
            // One blank after the range token and none before it: FOR i IN 1.. 10 LOOP
            text += DmChars + textOf(IndexVar) + in + textOf(LowerBound) + textOf(rawAt(this, 2)) +
                    DmChars + textOf(UpperBound) + DmChars + textOf(rawAt(this, 3));
            break;
        case 4:
            // REVERSE is raw token 2, so the range token and LOOP move up by one, to 3 and 4. No
            // blank goes on either side of the range token: FOR i IN REVERSE 1..10 LOOP.
            text += DmChars + textOf(IndexVar) + in + textOf(rawAt(this, 2)) + DmChars +
                    textOf(LowerBound) + textOf(rawAt(this, 3)) + textOf(UpperBound) + DmChars +
                    textOf(rawAt(this, 4));
            break;
        case 5: {
            text += DmChars + textOf(IndexVar) + in;
            const WideString query = Query ? Query->GetAsText() : WideString();
            // Shifts the later lines of the query to the column where its first line starts, after
            // "FOR r IN ". No parentheses are added here, as the raw tokens of this kind include
            // none.
            text += AdjustPos(query, GetPPLength(text));
            // LOOP on a line of its own, under FOR.
            text = PPAddLinebreak(std::move(text)) + textOf(rawAt(this, 2));
            break;
        }
        case 7:
            // Raw tokens 2 and 3 are the parentheses, set tight around the arguments: FOR r IN
            // c(10) LOOP. With no argument list the result is c().
            text += DmChars + textOf(IndexVar) + in + textOf(CursorName) + textOf(rawAt(this, 2));
            if (CursorArgs != nullptr) text += ExprlistAstext(CursorArgs);
            text += textOf(rawAt(this, 3)) + DmChars + textOf(rawAt(this, 4));
            break;
        case 8:
            text += DmChars + textOf(IndexVar) + in + textOf(CursorName) + DmChars +
                    textOf(rawAt(this, 2));
            break;
        default:
            break;
    }
    appendIndented(text, BodySect->GetAsText(), gFmtOpt->IdentLen);
    text = PPAddLinebreak(std::move(text)) + textOf(rawAt(this, n - 2)) + DmChars + textOf(rawAt(this, n - 1));
    if (EndLabel != nullptr) text += DmChars + EndLabel->AsText;
    text += textOf(SemicolonToken);
    return text;
}

// Offers the label, the header, the body and the closing words in source order. The cases must
// pick the same raw token positions as GetAsText, or a visitor would get tokens out of order.
void TKxPlsql_LoopStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        const int n = rawCount(this);
        // The header up to LOOP (raw token n - 3) with its parts in source order.
        visit(rawAt(this, 0), visitor);
        switch (LoopKind) {
            case 2:
                visit(Condition, visitor);
                break;
            case 3:
            case 4:
                visit(IndexVar, visitor);
                visit(rawAt(this, 1), visitor);
                if (LoopKind == 4) visit(rawAt(this, 2), visitor);
                visit(LowerBound, visitor);
                visit(rawAt(this, LoopKind == 4 ? 3 : 2), visitor);
                visit(UpperBound, visitor);
                break;
            case 5:
                visit(IndexVar, visitor);
                visit(rawAt(this, 1), visitor);
                if (Query) Query->Iterate(visitor);
                break;
            case 7:
                visit(IndexVar, visitor);
                visit(rawAt(this, 1), visitor);
                visit(CursorName, visitor);
                visit(rawAt(this, 2), visitor);
                // Walks the list and not CursorArgsExpr, which is built from the same arguments;
                // walking both would reach them twice.
                if (CursorArgs != nullptr) IterateExprlist(CursorArgs, visitor);
                visit(rawAt(this, 3), visitor);
                break;
            case 8:
                visit(IndexVar, visitor);
                visit(rawAt(this, 1), visitor);
                visit(CursorName, visitor);
                break;
            default:
                break;
        }
        // Kind 1 has three raw tokens, so n - 3 is 0, the LOOP already offered above; without this
        // test it would be offered twice.
        if (LoopKind != 1) visit(rawAt(this, n - 3), visitor);
        visit(BodySect.get(), visitor);
        visit(rawAt(this, n - 2), visitor);
        visit(rawAt(this, n - 1), visitor);
        visit(EndLabel, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

// The label line is handled first, then breaks go before the loop's first word and before END, the
// second raw token from the end.
void TKxPlsql_LoopStmt::p3_linebreak() {
    p3_labelline();
    breakBefore(rawAt(this, 0));
    breakBefore(rawAt(this, rawCount(this) - 2));
}

// The condition and the query are laid out against the loop's first word. The body takes the block
// indent option instead, not the IdentLen that GetAsText uses.
void TKxPlsql_LoopStmt::p3_subnode() {
    if (LoopKind == 2 && Condition != nullptr)
        Condition->ppv3(this, false, 0, 0, rawAt(this, 0), elUnknown);
    if (LoopKind == 5 && Query) Query->ppv3(this, false, 0, 0, rawAt(this, 0), elUnknown);
    BodySect->ppv3(this, true, gFmtOpt->BEStyle_BlockIndentSize, 0, nullptr, elUnknown);
}

// ---- TKxPlsql_ForallStmt ---------------------------------------------------------------------

int TKxPlsql_ForallStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    // SaveToken is nullptr when the statement has no SAVE EXCEPTIONS, so the list may hold empty
    // entries.
    markKeywords({rawAt(this, 0), SaveToken, ExceptionsToken});
    // The result can be ignored: the DoParse of the bounds clause returns 0 on every path.
    if (Bounds != nullptr) Bounds->DoParse(this);
    if (BodyStmt == nullptr) return result;
    const int r = BodyStmt->DoParseStatement(this);
    // The body holds the ";" that ends the FORALL: the statement ends where its body does, so
    // the blank line between statements goes after the ";", not before it.
    TerminatorToken = BodyStmt->TerminatorToken;
    return r;
}

// The bounds node is cleared but stays linked, while the body is unlinked. TerminatorToken was
// taken from the body in DoParseStatement, so it is dropped along with it.
int TKxPlsql_ForallStmt::DoClear() {
    IndexVar = nullptr;
    if (Bounds != nullptr) Bounds->DoClear();
    BodyStmt = nullptr;
    TerminatorToken = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

// Header on one line, body indented below it. No ";" is added here because it belongs to the body.
// The range form of the bounds has no inner blanks: FORALL i IN 1..n.
WideString TKxPlsql_ForallStmt::GetAsText() {
    WideString text = textOf(rawAt(this, 0)) + DmChars + textOf(IndexVar) + DmChars +
                      textOf(rawAt(this, 1)) + DmChars + textOf(Bounds);
    if (SaveToken != nullptr)
        text += DmChars + textOf(SaveToken) + DmChars + textOf(ExceptionsToken);
    if (BodyStmt != nullptr) appendIndented(text, BodyStmt->GetAsText(), gFmtOpt->IdentLen);
    return text;
}

// Follows source order; the closing ";" is left to the walk of the body, which holds it.
void TKxPlsql_ForallStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(rawAt(this, 0), visitor);
        visit(IndexVar, visitor);
        visit(rawAt(this, 1), visitor);
        visit(Bounds, visitor);
        if (SaveToken != nullptr) {
            visit(SaveToken, visitor);
            visit(ExceptionsToken, visitor);
        }
        visit(BodyStmt, visitor);
        visitor->PostExecute(this);
    });
}

// The statement goes under FORALL, indented:
//   FORALL i IN 1 .. n
//     DELETE FROM t WHERE id = ids(i);
void TKxPlsql_ForallStmt::p3_subnode() {
    if (BodyStmt != nullptr) BodyStmt->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

// ---- TKxPlSql_bounds_clause ------------------------------------------------------------------

int TKxPlSql_bounds_clause::DoParse(TCustomSqlStatement* statement) {
    TKxPlsql_Node::DoParse(statement);
    markKeywords({IndicesToken, OfToken, ValuesToken, BetweenToken, AndToken});
    // The bounds come as a pair, so testing the lower one stands for both. INDICES OF without
    // BETWEEN and VALUES OF do not use them.
    if (LowerBound != nullptr) {
        bindExpression(LowerBound, statement, elUnknown);
        bindExpression(UpperBound, statement, elUnknown);
    }
    return 0;
}

// The token that is set picks the form: INDICES OF c, with an optional BETWEEN a AND b; VALUES OF
// c; otherwise the plain range a..b. GetAsPrettyText, Iterate and p3_subnode test the tokens in
// the same order, so a new form has to be added to all four.
WideString TKxPlSql_bounds_clause::GetAsText() {
    WideString text;
    if (IndicesToken != nullptr) {
        text = textOf(IndicesToken) + DmChars + textOf(OfToken) + DmChars + textOf(CollectionName);
        if (BetweenToken != nullptr)
            text += DmChars + textOf(BetweenToken) + DmChars + textOf(LowerBound) + DmChars +
                    textOf(AndToken) + DmChars + textOf(UpperBound);
    } else if (ValuesToken != nullptr) {
        text = textOf(ValuesToken) + DmChars + textOf(OfToken) + DmChars + textOf(CollectionName);
    } else {
        // Missing parts add nothing, so a clause with no parts set gives an empty text.
        text = textOf(LowerBound) + textOf(RangeToken) + textOf(UpperBound);
    }
    return text;
}

// Same forms and spacing as GetAsText, but built from the pretty text of each token and part.
WideString TKxPlSql_bounds_clause::GetAsPrettyText() {
    WideString text;
    if (IndicesToken != nullptr) {
        text = prettyOf(IndicesToken) + DmChars + prettyOf(OfToken) + DmChars +
               prettyOf(CollectionName);
        if (BetweenToken != nullptr)
            text += DmChars + prettyOf(BetweenToken) + DmChars + prettyOf(LowerBound) + DmChars +
                    prettyOf(AndToken) + DmChars + prettyOf(UpperBound);
    } else if (ValuesToken != nullptr) {
        text = prettyOf(ValuesToken) + DmChars + prettyOf(OfToken) + DmChars +
               prettyOf(CollectionName);
    } else {
        text = prettyOf(LowerBound) + prettyOf(RangeToken) + prettyOf(UpperBound);
    }
    return text;
}

// Offers only the parts of the form that applies, in source order; BETWEEN, AND and the bounds are
// reached after INDICES only when BETWEEN is present.
void TKxPlSql_bounds_clause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (IndicesToken != nullptr) {
            visit(IndicesToken, visitor);
            visit(OfToken, visitor);
            visit(CollectionName, visitor);
            if (BetweenToken != nullptr) {
                visit(BetweenToken, visitor);
                visit(LowerBound, visitor);
                visit(AndToken, visitor);
                visit(UpperBound, visitor);
            }
        } else if (ValuesToken != nullptr) {
            visit(ValuesToken, visitor);
            visit(OfToken, visitor);
            visit(CollectionName, visitor);
        } else {
            visit(LowerBound, visitor);
            visit(RangeToken, visitor);
            visit(UpperBound, visitor);
        }
        visitor->PostExecute(this);
    });
}

// Only bounds need layout, so VALUES OF and INDICES OF without BETWEEN leave nothing to do. With
// BETWEEN, both bounds are placed against INDICES.
void TKxPlSql_bounds_clause::p3_subnode() {
    if (IndicesToken != nullptr) {
        if (BetweenToken == nullptr) return;
        if (LowerBound != nullptr) LowerBound->ppv3(this, false, 0, 0, IndicesToken, elUnknown);
        if (UpperBound != nullptr) UpperBound->ppv3(this, false, 0, 0, IndicesToken, elUnknown);
    } else if (ValuesToken == nullptr && LowerBound != nullptr) {
        // In a plain range the lower bound has no token to be placed against, and the upper bound
        // is placed against the start of the lower one.
        LowerBound->ppv3(this, false, 0, 0, nullptr, elUnknown);
        if (UpperBound != nullptr)
            UpperBound->ppv3(this, false, 0, 0, LowerBound->GetStartToken(), elUnknown);
    }
}

}  // namespace zant
