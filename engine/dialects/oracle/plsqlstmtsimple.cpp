// The simple PL/SQL statements: calls and other expressions as statements, assignments with
// their targets, SQL statements inside PL/SQL, EXIT, GOTO, RAISE, RETURN, PIPE ROW and the raw
// tokens of a statement the grammar rejected: binding, clearing, rebuilt text, walks and layout.
#include <memory>

#include "core/kxfmtopt.h"
#include "dialects/oracle/oraclestatements.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlstmthelpers.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_parsenodes_helpers.h"
#include "statements/smallstatements.h"
#include "statements/statementshells.h"

namespace zant {

using namespace plsqlstmt;

namespace {

using parsenodes::breakBefore;

// Each statement's keyword starts its line; a label stands on the line before.

}  // namespace

// ---- TKxPlsql_ProcBasicStmt ------------------------------------------------------------------

int TKxPlsql_ProcBasicStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    bindExpression(Expression, this, elplsqlexpr);
    return result;
}

int TKxPlsql_ProcBasicStmt::DoClear() {
    Expression = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

WideString TKxPlsql_ProcBasicStmt::GetAsText() {
    WideString text = LabelPrefix();
    if (Expression != nullptr) text += textOf(Expression) + textOf(SemicolonToken);
    return text;
}

void TKxPlsql_ProcBasicStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        visit(Expression, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_ProcBasicStmt::p3_linebreak() {
    p3_labelline();
    if (Expression != nullptr) breakBefore(Expression->GetStartToken());
}

void TKxPlsql_ProcBasicStmt::p3_subnode() {
    if (Expression != nullptr) Expression->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

// ---- TKxPlsql_ExprLeftSide -------------------------------------------------------------------

int TKxPlsql_ExprLeftSide::DoParse(TCustomSqlStatement* statement) {
    TKxPlsql_Node::DoParse(statement);
    bindExpression(Expression, statement, elplsqlexpr);
    return 0;
}

int TKxPlsql_ExprLeftSide::DoClear() {
    Expression = nullptr;
    return TKxPlsql_Node::DoClear();
}

WideString TKxPlsql_ExprLeftSide::GetAsText() { return textOf(Expression); }

void TKxPlsql_ExprLeftSide::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(Expression, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_ExprLeftSide::p3_subnode() {
    if (Expression != nullptr) Expression->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

// ---- TKxPlsql_AssignStmt ---------------------------------------------------------------------

int TKxPlsql_AssignStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    if (LeftSide != nullptr) LeftSide->DoParse(this);
    bindExpression(Value, this, elplsqlassignstmt);
    return result;
}

int TKxPlsql_AssignStmt::DoClear() {
    LeftSide = nullptr;
    Value = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

WideString TKxPlsql_AssignStmt::GetAsText() {
    WideString text = LabelPrefix() + textOf(LeftSide) + DmChars + textOf(rawAt(this, 0));
    if (Value != nullptr) appendSpaced(text, Value);
    text += textOf(SemicolonToken);
    return text;
}

void TKxPlsql_AssignStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        visit(LeftSide, visitor);
        visit(rawAt(this, 0), visitor);
        visit(Value, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_AssignStmt::p3_linebreak() { p3_labelline(); }

void TKxPlsql_AssignStmt::p3_space() {
    TSourceToken* assign = rawAt(this, 0);
    if (assign == nullptr) return;
    const int n = gFmtOpt->WSPadding_OperatorArithmetic ? 1 : 0;
    assign->Setpp_spacebefore_afterprevtoken(n);
    assign->setpp_spaceafter(n);
}

// The value's later lines stand under its first token:
//   v_total := v_price *
//              v_count;
void TKxPlsql_AssignStmt::p3_subnode() {
    if (LeftSide != nullptr) LeftSide->ppv3(this, false, 0, 0, nullptr, elUnknown);
    if (Value != nullptr)
        Value->ppv3(this, false, 0, p3_TokenOffset(Value->GetStartToken(), true), nullptr,
                    elUnknown);
}

// ---- TKxPlsql_SqlStmt ------------------------------------------------------------------------

namespace {

// The transaction statements keep no tree of their own: their text is their tokens.
bool isTokenOnlyStatement(TSqlStatementType type) {
    switch (type) {
        case sstCommit:
        case sstRollback:
        case sstSavepoint:
        case sstSettransaction:
        case sstLockTable:
            return true;
        default:
            return false;
    }
}

// Whether the Oracle front end gives statements of the type a class that binds them; a type it
// keeps as a stand-in at the top of a script is not parsed inside PL/SQL either, so the unit goes
// to the fallback formatter without an error entry, as the same statement would on its own.
bool hasOwnClass(TSqlStatementType type, TDbVendor vendor) {
    static TStatementTypeAnswers known;
    return known.get(type, [type, vendor] {
        std::unique_ptr<TCustomSqlStatement> probe(MakeOracleStatement(type, vendor));
        return probe != nullptr && dynamic_cast<TKxStatementShell*>(probe.get()) == nullptr;
    });
}

}  // namespace

int TKxPlsql_SqlStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    if (!SqlStatement) return result;
    const TSqlStatementType capturedType = SqlStatement->SqlStatementType;
    // The grammar captures the transaction statements as stand-ins; their own classes take the
    // tokens over, so that they bind like the other statements.
    if (dynamic_cast<TKxStatementShell*>(SqlStatement.get()) != nullptr &&
        isTokenOnlyStatement(SqlStatement->SqlStatementType)) {
        if (TCustomSqlStatement* own =
                MakeSmallStatement(SqlStatement->SqlStatementType, SqlStatement->DBVendor)) {
            for (int i = 0; i < SqlStatement->SourceTokenList->Count(); ++i)
                own->SourceTokenList->Add(SqlStatement->SourceTokenList->GetItem(i));
            own->TerminatorToken = SqlStatement->TerminatorToken;
            SqlStatement.reset(own);
        }
    } else if (dynamic_cast<TKxStatementShell*>(SqlStatement.get()) != nullptr &&
               hasOwnClass(SqlStatement->SqlStatementType, DbVOracle)) {
        // TRUNCATE TABLE: the class that binds the statement at the top of a script takes the
        // captured tokens over.
        if (TCustomSqlStatement* own =
                MakeOracleStatement(SqlStatement->SqlStatementType, SqlStatement->DBVendor)) {
            for (int i = 0; i < SqlStatement->SourceTokenList->Count(); ++i)
                own->SourceTokenList->Add(SqlStatement->SourceTokenList->GetItem(i));
            own->TerminatorToken = SqlStatement->TerminatorToken;
            SqlStatement.reset(own);
        }
    }
    TCustomSqlStatement* inner = SqlStatement.get();
    // The wrapper ends where its statement does, at the statement's ";": the blank line between
    // statements goes after it.
    TerminatorToken = inner->TerminatorToken;
    HandTokenHandlersTo(inner);
    if (inner->NodeTag == T_Plsql_ExecImmeStmt) return inner->DoParseStatement(this);
    // A statement that is its tokens has no grammar to check it against.
    const bool tokensOnly = isTokenOnlyStatement(inner->SqlStatementType) &&
                            dynamic_cast<TKxStatementShell*>(inner) == nullptr;
    if (!tokensOnly && !hasOwnClass(capturedType, DbVOracle)) return 1;
    int r = inner->ParseStatement(this, tokensOnly);
    // A statement that parsed without a tree of its own (a stand-in) cannot be laid out.
    if (r == 0 && !inner->Parsed) r = 1;
    return r;
}

int TKxPlsql_SqlStmt::DoClear() {
    SqlStatement.reset();
    TerminatorToken = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

WideString TKxPlsql_SqlStmt::GetAsText() {
    WideString text = LabelPrefix();
    if (!SqlStatement) return text;
    // The text is rebuilt without parsing again: a statement the unit's binding left unparsed
    // keeps its own words, and rebuilding the text reports nothing.
    TCustomSqlStatement* inner = SqlStatement.get();
    if (inner->Parsed || inner->SqlStatementType == sstCommit)
        text += inner->GetAsText();
    else
        text += inner->GetRawSqlTextWithoutCmt();
    return text;
}

void TKxPlsql_SqlStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        if (SqlStatement) SqlStatement->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_SqlStmt::p3_linebreak() { p3_labelline(); }

void TKxPlsql_SqlStmt::p3_subnode() {
    if (SqlStatement && SqlStatement->Parsed)
        SqlStatement->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

// ---- TKxPlsql_ExitStmt -----------------------------------------------------------------------

int TKxPlsql_ExitStmt::DoParseStatement(TCustomSqlStatement* owner) {
    return TKxPlsql_Stmt::DoParseStatement(owner);
}

int TKxPlsql_ExitStmt::DoClear() {
    ExitLabelToken = nullptr;
    Condition = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

WideString TKxPlsql_ExitStmt::GetAsText() {
    WideString text = LabelPrefix() + textOf(rawAt(this, 0));
    if (ExitLabelToken != nullptr) text += DmChars + ExitLabelToken->AsText;
    if (Condition != nullptr) {
        text += DmChars + textOf(rawAt(this, 1));
        appendSpaced(text, Condition);
    }
    text += textOf(SemicolonToken);
    return text;
}

void TKxPlsql_ExitStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        visit(rawAt(this, 0), visitor);
        visit(ExitLabelToken, visitor);
        if (Condition != nullptr) {
            visit(rawAt(this, 1), visitor);
            visit(Condition, visitor);
        }
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_ExitStmt::p3_linebreak() {
    p3_labelline();
    breakBefore(rawAt(this, 0));
}

void TKxPlsql_ExitStmt::p3_subnode() {
    if (Condition != nullptr) Condition->ppv3(this, false, 0, 0, rawAt(this, 0), elUnknown);
}

// ---- TKxPlsql_GotoStmt, TKxPlsql_NullStmt, TKxPlsql_RaiseStmt ---------------------------------

int TKxPlsql_GotoStmt::DoClear() {
    GotoLabelToken = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

WideString TKxPlsql_GotoStmt::GetAsText() {
    WideString text = LabelPrefix() + textOf(rawAt(this, 0));
    if (GotoLabelToken != nullptr) text += DmChars + GotoLabelToken->AsText;
    return text + textOf(SemicolonToken);
}

void TKxPlsql_GotoStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        visit(rawAt(this, 0), visitor);
        visit(GotoLabelToken, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_GotoStmt::p3_linebreak() {
    p3_labelline();
    breakBefore(rawAt(this, 0));
}

// ---- TKxPlsql_NullStmt ----------------------------------------------------------------------

WideString TKxPlsql_NullStmt::GetAsText() {
    return LabelPrefix() + textOf(rawAt(this, 0)) + textOf(SemicolonToken);
}

void TKxPlsql_NullStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        visit(rawAt(this, 0), visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_NullStmt::p3_linebreak() {
    p3_labelline();
    breakBefore(rawAt(this, 0));
}

int TKxPlsql_RaiseStmt::DoClear() {
    ExceptionName = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

WideString TKxPlsql_RaiseStmt::GetAsText() {
    WideString text = LabelPrefix() + textOf(rawAt(this, 0));
    if (ExceptionName != nullptr) text += DmChars + textOf(ExceptionName);
    return text + textOf(SemicolonToken);
}

void TKxPlsql_RaiseStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        visit(rawAt(this, 0), visitor);
        visit(ExceptionName, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_RaiseStmt::p3_linebreak() {
    p3_labelline();
    breakBefore(rawAt(this, 0));
}

// ---- TKxPlsql_ReturnStmt ---------------------------------------------------------------------

int TKxPlsql_ReturnStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    if (Expression != nullptr) bindExpression(Expression, this, elplsqlReturnStmt);
    return result;
}

int TKxPlsql_ReturnStmt::DoClear() {
    Expression = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

WideString TKxPlsql_ReturnStmt::GetAsText() {
    WideString text = LabelPrefix() + textOf(rawAt(this, 0));
    if (Expression != nullptr) appendSpaced(text, Expression);
    return text + textOf(SemicolonToken);
}

void TKxPlsql_ReturnStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        visit(rawAt(this, 0), visitor);
        visit(Expression, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_ReturnStmt::p3_linebreak() {
    p3_labelline();
    breakBefore(rawAt(this, 0));
}

void TKxPlsql_ReturnStmt::p3_subnode() {
    if (Expression != nullptr) Expression->ppv3(this, false, 0, 0, rawAt(this, 0), elUnknown);
}

// ---- TKxPlsql_PipeRowStmt --------------------------------------------------------------------

int TKxPlsql_PipeRowStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    markKeywords({PipeToken, RowToken});
    // ROW is PIPE ROW's word, not a function called with the row.
    if (RowToken != nullptr && RowToken->DBObjType == ttObjFunction)
        RowToken->DBObjType = ttObjUnknown;
    bindExpression(Expression, this, elplsqlPipeRow);
    return result;
}

// PIPE ROW(r);  nothing between ROW and the parentheses.
WideString TKxPlsql_PipeRowStmt::GetAsText() {
    return LabelPrefix() + textOf(PipeToken) + DmChars + textOf(RowToken) + textOf(LeftParenToken) +
           textOf(Expression) + textOf(RightParenToken) + textOf(SemicolonToken);
}

void TKxPlsql_PipeRowStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        visit(PipeToken, visitor);
        visit(RowToken, visitor);
        visit(LeftParenToken, visitor);
        visit(Expression, visitor);
        visit(RightParenToken, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

// ---- TKxPlsql_DummyStmt ----------------------------------------------------------------------

int TKxPlsql_DummyStmt::DoClear() {
    Tokens->Clear();
    return TKxPlsql_Stmt::DoClear();
}

WideString TKxPlsql_DummyStmt::GetAsText() {
    WideString text;
    for (int i = 0; i < Tokens->Count(); ++i) text += Tokens->GetItem(i)->AsText;
    return text;
}

}  // namespace zant
