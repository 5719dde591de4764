// The conditional statements of PL/SQL: IF with its ELSIF arms, the CASE statement and the CASE
// expression with its WHEN arms (statements or results): binding, clearing, rebuilt text, walks
// and layout.
//   IF a > 1 THEN              CASE grade
//     x := 1;                    WHEN 'A' THEN
//   ELSIF a = 0 THEN               x := 1;
//     x := 0;                    ELSE
//   ELSE                           x := 0;
//     x := -1;                 END CASE;
//   END IF;
#include "core/kxfmtopt.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlstmthelpers.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

using namespace plsqlstmt;

namespace {

using parsenodes::breakBefore;

/// Binds a branch: the raw list goes to the section, which binds its statements for `owner`.
int bindBranch(TkxPlsql_ProcSect* section, TKx_List* raw, TCustomSqlStatement* owner) {
    // The list is stored even when it is null, so an IF without ELSE hands its section a null
    // list. A WHEN arm's GetAsText and p3_subnode test RawStatements, not ThenStatements, so they
    // see the arm's statements only after this assignment.
    section->RawStatements = raw;
    return section->DoParse(owner);
}

/// A text whose later lines move right by n; the empty lines between statements stay empty.
WideString moved(const WideString& text, int32_t n) {
    // AdjustPos also puts n blanks on lines that were empty, so the loop below looks for a line
    // break, n blanks and a line break, and drops the blanks. With n = 2, "a", an empty line and
    // "b" come back as "a", an empty line and "  b". For n of 0 or less the pattern is just two
    // line breaks and the text is copied unchanged.
    WideString body = AdjustPos(text, n);
    const WideString blanks(static_cast<std::size_t>(n < 0 ? 0 : n), u' ');
    const WideString emptyLine = WideString(return_code) + blanks + WideString(return_code);
    WideString out;
    std::size_t start = 0;
    for (std::size_t hit; (hit = body.find(emptyLine, start)) != WideString::npos;) {
        out.append(body, start, hit - start);
        out += return_code;
        // The search resumes on the second line break, not after it, because that break may also
        // open the next empty line. Skipping it would leave blanks in every other line of a run of
        // empty ones.
        start = hit + return_code.size() + blanks.size();
    }
    // The rest after the last match, or the whole body when nothing matched.
    out.append(body, start);
    return out;
}

/// The CASE expression's arms bound for `owner`; the last non-zero result of a section, else 0.
int bindCase(TKxPlsql_CaseExpr* expr, TCustomSqlStatement* owner) {
    // Shared by the CASE statement, which returns this code, and by the expression's doParse,
    // which drops it. ELSE is bound before the WHEN arms, so a failing arm replaces the code of a
    // failing ELSE: ELSE 2 and a later arm 3 give 3, while ELSE 2 and clean arms give 2.
    int result = 0;
    if (expr->ElseStatements != nullptr)
        result = bindBranch(expr->ElseSect.get(), expr->ElseStatements, owner);
    if (expr->WhenClauses != nullptr) {
        // A null entry or one of another type fails the cast and is passed over.
        for (TKxVisitedAbs* item : expr->WhenClauses->Items)
            if (auto* when = dynamic_cast<TKxPlsql_CaseExprWhenClause*>(item))
                if (const int r = when->DoParse(owner); r != 0) result = r;
    }
    return result;
}

// The branch layout of the PL/SQL statements (plsqlstmtbase.cpp) for the ELSE statements of a
// CASE, which is an expression rather than a PL/SQL statement or node: a lone block by the
// block options, a lone other statement on a line of its own, several one blank line apart.
void caseBranch(TKx_Node* parent, TKxStatementList* statements, int32_t indent) {
    // An ELSE without statements leaves the layout untouched.
    if (statements == nullptr || statements->Count() == 0) return;
    TCustomSqlStatement* first = statements->First();
    // Column for ordinary statements, added to the indent of the ELSE itself: an indent of 2 and
    // an option value of 2 give 4. A leading block does not use it; its column comes from the
    // block options below.
    const int32_t j = indent + gFmtOpt->BEStyle_IfElseSingleStmtIndentSize;
    int from = 0;
    // A block in first place gets the block options even when more statements follow. Setting from
    // to 1 then keeps the loop at the end from laying it out a second time.
    if (first != nullptr && first->NodeTag == T_Plsql_Block) {
        const bool newLine = gFmtOpt->BEStyle_Block_leftBEOnNewline;
        const int32_t i = indent + (newLine ? gFmtOpt->BEStyle_Block_leftBEIndentSize
                                            : gFmtOpt->BEStyle_Block_rightBEIndentSize);
        first->ppv3(parent, newLine, i, i, nullptr, elifstmt);
        from = 1;
    } else if (statements->Count() == 1) {
        if (first != nullptr) first->ppv3(parent, true, j, j, nullptr, elifstmt);
        return;
    }
    // True when the block was the sole statement, so nothing is left to separate or lay out.
    if (from >= statements->Count()) return;
    blankLinesBetween(statements);
    for (int k = from; k < statements->Count(); ++k)
        if (TCustomSqlStatement* s = statements->GetStatement(k))
            s->ppv3(parent, true, j, 0, nullptr, elUnknown);
}

// Calls f for the entries that are nodes, in list order. A null list and null entries are skipped
// here, so callers can pass optional lists such as ElsifStatements or WhenClauses without a test
// of their own.
template <typename F>
void eachNode(TKx_List* list, F f) {
    if (list == nullptr) return;
    for (TKxVisitedAbs* item : list->Items)
        if (TKx_Node* node = item != nullptr ? item->AsKxNode() : nullptr) f(node);
}

}  // namespace

// ---- TKxPlsql_IfStmt -------------------------------------------------------------------------

int TKxPlsql_IfStmt::DoParseStatement(TCustomSqlStatement* owner) {
    // The base runs first, then the condition, THEN, ELSE and the ELSIF arms are bound with this
    // IF as owner. The last non-zero code wins: base 0, THEN 3, ELSE 0 and an ELSIF arm 5 return
    // 5. Failure in one branch does not stop the others from being bound.
    int result = TKxPlsql_Stmt::DoParseStatement(owner);
    bindExpression(Condition, this, elplsqlexpr);
    if (const int r = bindBranch(ThenSect.get(), ThenStatements, this); r != 0) result = r;
    if (const int r = bindBranch(ElseSect.get(), ElseStatements, this); r != 0) result = r;
    eachNode(ElsifStatements, [&](TKx_Node* node) {
        if (auto* arm = dynamic_cast<TKxPlsql_ElsifStmt*>(node))
            if (const int r = arm->DoParseStatement(this); r != 0) result = r;
    });
    return result;
}

// The ELSIF arms are cleared one by one through their own DoClear, then both sections. ElseSect is
// used without a null test, so the section object has to exist even for an IF that has no ELSE.
int TKxPlsql_IfStmt::DoClear() {
    eachNode(ElsifStatements, [](TKx_Node* node) {
        if (auto* arm = dynamic_cast<TKxPlsql_ElsifStmt*>(node)) arm->DoClear();
    });
    ThenSect->DoClear();
    ElseSect->DoClear();
    Condition = nullptr;
    ThenStatements = nullptr;
    ElseStatements = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

// Rebuilds the statement from its keyword tokens and the text of its parts. Positions in the raw
// tokens are fixed for IF (0) and THEN (1); what follows depends on whether there is an ELSE.
// Iterate and p3_linebreak rely on the same numbering, so the three have to change together.
WideString TKxPlsql_IfStmt::GetAsText() {
    WideString text = LabelPrefix() + textOf(rawAt(this, 0));
    appendSpaced(text, Condition);
    text += DmChars + textOf(rawAt(this, 1));
    appendIndented(text, ThenSect->GetAsText(), gFmtOpt->IdentLen);
    if (ElsifStatements != nullptr) {
        WideString arms;
        eachNode(ElsifStatements, [&](TKx_Node* node) {
            // Breaks go only between arms. The break before the first arm is added when the arms
            // are joined to the text, and an arm's own text ends without one.
            if (!arms.empty()) arms = PPAddLinebreak(std::move(arms));
            arms += node->GetAsText();
        });
        text = PPAddLinebreak(std::move(text)) + arms;
    }
    // Position of END. With an ELSE the tokens are IF, THEN, ELSE, END, IF, which puts END at 3
    // and the closing IF at 4; without it they are IF, THEN, END, IF, so END is at 2 and IF at 3.
    const int end = ElseStatements != nullptr ? 3 : 2;
    if (ElseStatements != nullptr) {
        text = PPAddLinebreak(std::move(text)) + textOf(rawAt(this, 2));
        appendIndented(text, ElseSect->GetAsText(), gFmtOpt->IdentLen);
    }
    text = PPAddLinebreak(std::move(text)) + textOf(rawAt(this, end)) + DmChars + textOf(rawAt(this, end + 1));
    text += textOf(SemicolonToken);
    return text;
}

// Visitors get the tokens and parts in source order, so the ELSIF arms come between the THEN
// statements and the remaining raw tokens.
void TKxPlsql_IfStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        visit(rawAt(this, 0), visitor);
        visit(Condition, visitor);
        visit(rawAt(this, 1), visitor);
        visit(ThenSect.get(), visitor);
        eachNode(ElsifStatements, [&](TKx_Node* node) { node->Iterate(visitor); });
        // Position 2 is ELSE or, without one, END. The ELSE section is therefore visited right
        // after token 2, and only when there are ELSE statements; the loop then goes on to END and
        // IF.
        for (int i = 2; i < rawCount(this); ++i) {
            visit(rawAt(this, i), visitor);
            if (i == 2 && ElseStatements != nullptr) visit(ElseSect.get(), visitor);
        }
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_IfStmt::p3_linebreak() {
    p3_labelline();
    breakBefore(rawAt(this, 0));
    // Token 2 is ELSE or END, and either starts a line. With an ELSE, END has moved to 3 and needs
    // its own break.
    breakBefore(rawAt(this, 2));
    if (ElseStatements != nullptr) breakBefore(rawAt(this, 3));
}

void TKxPlsql_IfStmt::p3_subnode() {
    // The condition stays on the line of IF, while each ELSIF arm below starts a new line.
    // Branches are laid out from the Stmts of their sections, not from the raw lists.
    if (Condition != nullptr) Condition->ppv3(this, false, 0, 0, rawAt(this, 0), elUnknown);
    p3_HandleProcSect(ThenSect->Stmts.get(), 0);
    eachNode(ElsifStatements,
             [&](TKx_Node* node) { node->ppv3(this, true, 0, 0, nullptr, elUnknown); });
    if (ElseStatements != nullptr) p3_HandleProcSect(ElseSect->Stmts.get(), 0);
}

// ---- TKxPlsql_ElsifStmt ----------------------------------------------------------------------

int TKxPlsql_ElsifStmt::DoParseStatement(TCustomSqlStatement* owner) {
    // The arm is a statement itself, so its THEN statements are bound for the arm and not for the
    // enclosing IF. A non-zero section code takes precedence over the base's: base 2 and section 0
    // return 2, base 2 and section 3 return 3.
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    const int r = bindBranch(ThenSect.get(), ThenStatements, this);
    return r != 0 ? r : result;
}

int TKxPlsql_ElsifStmt::DoClear() {
    ThenSect->DoClear();
    Condition = nullptr;
    ThenStatements = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

// No line break is written at the end and no label at the start: the enclosing IF separates the
// arms and writes the label.
WideString TKxPlsql_ElsifStmt::GetAsText() {
    WideString text = textOf(rawAt(this, 0));
    appendSpaced(text, Condition);
    text += DmChars + textOf(rawAt(this, 1));
    appendIndented(text, ThenSect->GetAsText(), gFmtOpt->IdentLen);
    return text;
}

void TKxPlsql_ElsifStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(rawAt(this, 0), visitor);
        visit(Condition, visitor);
        visit(rawAt(this, 1), visitor);
        visit(ThenSect.get(), visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_ElsifStmt::p3_subnode() {
    if (Condition != nullptr) Condition->ppv3(this, false, 0, 0, rawAt(this, 0), elUnknown);
    p3_HandleProcSect(ThenSect->Stmts.get(), 0);
}

// ---- TKxPlsql_CaseStmt -----------------------------------------------------------------------

int TKxPlsql_CaseStmt::DoParseStatement(TCustomSqlStatement* owner) {
    // The branches' statements are bound for this statement, which becomes their owner; a code
    // from the branches takes precedence over the base's.
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    // The same binding as the expression's doParse, whose result a statement can return.
    const int r = CaseExpr != nullptr ? bindCase(CaseExpr, this) : 0;
    return r != 0 ? r : result;
}

int TKxPlsql_CaseStmt::DoClear() {
    // The branches can be reached only through CaseExpr, so they are cleared before that pointer
    // is dropped.
    if (CaseExpr != nullptr) {
        CaseExpr->ElseSect->DoClear();
        eachNode(CaseExpr->WhenClauses, [](TKx_Node* node) {
            if (auto* when = dynamic_cast<TKxPlsql_CaseExprWhenClause*>(node)) when->DoClear();
        });
    }
    EndLabel = nullptr;
    CaseExpr = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

WideString TKxPlsql_CaseStmt::GetAsText() {
    WideString text = LabelPrefix();
    if (CaseExpr != nullptr) text += CaseExpr->GetAsText();
    // The expression's text already ends with END, its own second token. The statement's token 0
    // is the CASE after it, which makes END CASE, followed by the optional label.
    text += DmChars + textOf(rawAt(this, 0));
    if (EndLabel != nullptr) text += DmChars + EndLabel->AsText;
    text += textOf(SemicolonToken);
    return text;
}

void TKxPlsql_CaseStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        visit(CaseExpr, visitor);
        visit(rawAt(this, 0), visitor);
        visit(EndLabel, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_CaseStmt::p3_subnode() {
    // The label line is handled here, before the expression is laid out without a new line of its
    // own.
    p3_labelline();
    if (CaseExpr != nullptr) CaseExpr->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

// ---- TKxPlsql_CaseExpr -----------------------------------------------------------------------

void TKxPlsql_CaseExpr::doParse(TKxComponent* owner, TKxOwnerLocation, bool, TKxCustomExpression*) {
    // Only a statement can own the arms' statements; every caller passes one.
    if (auto* statement = dynamic_cast<TCustomSqlStatement*>(owner)) bindCase(this, statement);
}

WideString TKxPlsql_CaseExpr::GetAsText() {
    WideString text = plsqlstmt::textOf(rawAt(this, 0));
    if (Selector != nullptr) plsqlstmt::appendSpaced(text, Selector);
    WideString arms;
    eachNode(WhenClauses, [&](TKx_Node* node) {
        if (!arms.empty()) arms = PPAddLinebreak(std::move(arms));
        arms += node->GetAsText();
    });
    // The literal blanks indent the first arm's first line, and moved() shifts the lines after it
    // by the same 2 columns. Both numbers have to agree or the arms no longer line up.
    text = PPAddLinebreak(std::move(text)) + u"  " + moved(arms, 2);
    if (ElseClause != nullptr) {
        text = PPAddLinebreak(std::move(text)) + u"  " + plsqlstmt::textOf(ElseClause->Token1);
        if (ElseStatements != nullptr) {
            // The blank is appended before the width is measured, so later lines of the ELSE
            // statements start under the first one and not one column to its left. Statements take
            // precedence over a result expression.
            text += DmChars;
            text += moved(ElseSect->GetAsText(), GetPPLength(text));
        } else if (ElseExpr != nullptr) {
            plsqlstmt::appendSpaced(text, ElseExpr);
        }
    }
    // Ends with END alone; a CASE statement adds its second CASE itself.
    return PPAddLinebreak(text) + plsqlstmt::textOf(rawAt(this, 1));
}

void TKxPlsql_CaseExpr::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(rawAt(this, 0), visitor);
        visit(Selector, visitor);
        eachNode(WhenClauses, [&](TKx_Node* node) { node->Iterate(visitor); });
        // ElseClause is not offered to the visitor as a node: only its keyword and then either the
        // statements or the result are.
        if (ElseClause != nullptr) {
            visit(ElseClause->Token1, visitor);
            if (ElseStatements != nullptr)
                visit(ElseSect.get(), visitor);
            else
                visit(ElseExpr, visitor);
        }
        visit(rawAt(this, 1), visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_CaseExpr::p3_linebreak() {
    if (ElseClause != nullptr && ElseClause->Token1 != nullptr) {
        breakBefore(ElseClause->Token1);
        // ELSE needs its own indent because the range that p3_subnode shifts runs from the first
        // WHEN arm to the last and leaves ELSE out.
        ElseClause->Token1->setpp_spacebefore(gFmtOpt->Indent_CaseFromSwitch);
    }
    breakBefore(rawAt(this, 1));
}

// The arms move right as one range, under CASE:
//   CASE
//     WHEN a THEN ...
//     ELSE ...
//   END
void TKxPlsql_CaseExpr::p3_subnode() {
    if (Selector != nullptr) Selector->ppv3(this, false, 0, 0, rawAt(this, 0), elUnknown);
    TKx_Node* first = nullptr;
    TKx_Node* last = nullptr;
    eachNode(WhenClauses, [&](TKx_Node* node) {
        node->ppv3(this, true, 0, 0, nullptr, elUnknown);
        // The ends of the range are noted while the arms are laid out; first stays null when there
        // are none, and then nothing is shifted.
        if (first == nullptr) first = node;
        last = node;
    });
    if (first != nullptr)
        p3_adjustOffsetWithStartEndToken(first->GetStartToken(), last->GetEndToken(), true,
                                         gFmtOpt->Indent_CaseFromSwitch, 0, true);
    if (ElseClause == nullptr) return;
    if (ElseStatements != nullptr) {
        // The indent given to the ELSE keyword is passed on, so its statements are placed relative
        // to ELSE rather than to CASE.
        caseBranch(this, ElseSect->Stmts.get(), gFmtOpt->Indent_CaseFromSwitch);
    } else if (ElseExpr != nullptr) {
        ElseExpr->ppv3(this, false, 0, 0, ElseClause->Token1, elUnknown);
    }
}

// ---- TKxPlsql_CaseExprWhenClause -------------------------------------------------------------

int TKxPlsql_CaseExprWhenClause::DoParse(TCustomSqlStatement* statement) {
    // An arm is no statement, so its statements are bound for the one passed in. An arm with a
    // result instead of statements returns 0 and leaves ThenSect unbound, which makes the text and
    // layout below fall back to ThenExpr. The base's result is not used.
    TKxPlsql_Node::DoParse(statement);
    if (ThenStatements == nullptr) return 0;
    return bindBranch(ThenSect.get(), ThenStatements, statement);
}

int TKxPlsql_CaseExprWhenClause::DoClear() {
    ThenSect->DoClear();
    WhenExpr = nullptr;
    ThenExpr = nullptr;
    ThenStatements = nullptr;
    return TKxPlsql_Node::DoClear();
}

WideString TKxPlsql_CaseExprWhenClause::GetAsText() {
    WideString text = textOf(rawAt(this, 0));
    appendSpaced(text, WhenExpr);
    text += DmChars + textOf(rawAt(this, 1));
    // What follows THEN continues under its own first character.
    const int32_t column = GetPPLength(text) + 2;
    // The column counts the two blanks written after THEN: "WHEN a THEN" is 11 wide, so later
    // lines move right by 13 and start under the first character of what follows.
    if (ThenSect->RawStatements != nullptr)
        text += u"  " + moved(ThenSect->GetAsText(), column);
    else if (ThenExpr != nullptr)
        text += u"  " + moved(textOf(ThenExpr), column);
    return text;
}

void TKxPlsql_CaseExprWhenClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(rawAt(this, 0), visitor);
        visit(WhenExpr, visitor);
        visit(rawAt(this, 1), visitor);
        if (ThenStatements != nullptr)
            visit(ThenSect.get(), visitor);
        else
            visit(ThenExpr, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_CaseExprWhenClause::p3_linebreak() {
    // With the option off, THEN begins a line of its own below WHEN.
    if (!gFmtOpt->CaseWhenThenInSameLine) breakBefore(rawAt(this, 1));
}

void TKxPlsql_CaseExprWhenClause::p3_subnode() {
    if (WhenExpr != nullptr) WhenExpr->ppv3(this, false, 0, 0, rawAt(this, 0), elUnknown);
    if (ThenSect->RawStatements != nullptr)
        p3_HandleProcSect(ThenSect->Stmts.get(), 0);
    else if (ThenExpr != nullptr)
        ThenExpr->ppv3(this, false, 0, 0, rawAt(this, 0), elUnknown);
}

}  // namespace zant
