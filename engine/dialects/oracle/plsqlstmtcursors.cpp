// The PL/SQL cursor statements and dynamic SQL: CLOSE, OPEN with cursor arguments, OPEN … FOR a
// query or a query string with bind arguments, FETCH [BULK COLLECT] INTO … [LIMIT n] and
// EXECUTE IMMEDIATE with INTO, USING and RETURNING INTO: binding, clearing, rebuilt text, walks
// and layout. The dynamic statement text of EXECUTE IMMEDIATE and of OPEN … FOR is an
// expression that is neither parsed as SQL nor laid out: its literals stay as written.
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

/// Whether a token the part offers holds a line break of its own (a string literal written over
/// several lines): such a part keeps its text as written rather than being re-indented, so that
/// no blank goes into the literal.
class LineInTokenVisitor : public TKxVisitorAbs {
public:
    bool found = false;
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        if (const TSourceToken* t = obj->AsSourceToken())
            if (t->AsText.find_first_of(u"\r\n") != WideString::npos) found = true;
    }
};

bool holdsLineBreak(TKx_Node* part) {
    if (part == nullptr) return false;
    LineInTokenVisitor visitor;
    part->Iterate(&visitor);
    return visitor.found;
}

/// The part's text moved right by n on its later lines, unless a token of it spans lines.
WideString movedText(TKx_Node* part, int n) {
    const WideString text = textOf(part);
    return holdsLineBreak(part) ? text : AdjustPos(text, n);
}

/// The text without the blanks and control characters it may start or end with.
WideString trimmed(const WideString& text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && text[b] <= u' ') ++b;
    while (e > b && text[e - 1] <= u' ') --e;
    return text.substr(b, e - b);
}

}  // namespace

// ---- TKxPlsql_CloseStmt ----------------------------------------------------------------------

int TKxPlsql_CloseStmt::DoClear() {
    CursorName = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

WideString TKxPlsql_CloseStmt::GetAsText() {
    WideString text = LabelPrefix() + textOf(rawAt(this, 0));
    if (CursorName != nullptr) text += DmChars + textOf(CursorName);
    return text + textOf(SemicolonToken);
}

void TKxPlsql_CloseStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        visit(rawAt(this, 0), visitor);
        visit(CursorName, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_CloseStmt::p3_linebreak() { p3_labelline(); }

// ---- TKxPlsql_OpenStmt -----------------------------------------------------------------------

int TKxPlsql_OpenStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    ArgumentExpr = exprlisttobinaryexpr(this, Arguments);
    if (ArgumentExpr != nullptr) ArgumentExpr->doParse(this, elPlsqlOpenStmt, true, nullptr);
    return result;
}

int TKxPlsql_OpenStmt::DoClear() {
    CursorName = nullptr;
    Arguments = nullptr;
    ArgumentExpr = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

// OPEN c(1,'x');  the arguments hug the cursor name.
WideString TKxPlsql_OpenStmt::GetAsText() {
    WideString text = LabelPrefix() + textOf(rawAt(this, 0));
    if (CursorName != nullptr) text += DmChars + textOf(CursorName);
    if (Arguments != nullptr)
        text += textOf(rawAt(this, 1)) + textOf(ArgumentExpr) + textOf(rawAt(this, 2));
    return text + textOf(SemicolonToken);
}

void TKxPlsql_OpenStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        visit(rawAt(this, 0), visitor);
        visit(CursorName, visitor);
        if (Arguments != nullptr) {
            visit(rawAt(this, 1), visitor);
            IterateExprlist(Arguments, visitor);
            visit(rawAt(this, 2), visitor);
        }
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_OpenStmt::p3_linebreak() {
    p3_labelline();
    breakBefore(rawAt(this, 0));
}

// ---- TKxPlsql_OpenforStmt --------------------------------------------------------------------

int TKxPlsql_OpenforStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    BindArgumentExpr = exprlisttobinaryexpr(this, BindArguments);
    if (BindArgumentExpr != nullptr) BindArgumentExpr->doParse(this, elplsqlexpr, true, nullptr);
    // The query text is an expression: a string, a variable or a query in parentheses, whose
    // statement is parsed by binding it.
    if (QueryString != nullptr) bindExpression(QueryString, this, elplsqlexpr);
    if (!SelectStatement) return result;
    TCustomSqlStatement* query = SelectStatement.get();
    // The query holds the ";" that ends the OPEN: the statement ends where the query does, so
    // the blank line between statements goes after it.
    TerminatorToken = query->TerminatorToken;
    query->SetOnTableToken(OnTableToken());
    query->SetOnFieldToken(OnFieldToken());
    query->SetOnParserTokenError(GetAncestorStmt()->OnParserTokenError());
    int r = query->ParseStatement(this, false);
    // A query that parses without a tree of its own cannot be laid out.
    if (r == 0 && !query->Parsed) r = 1;
    return r;
}

int TKxPlsql_OpenforStmt::DoClear() {
    SelectStatement.reset();
    TerminatorToken = nullptr;
    CursorVariableToken = nullptr;
    QueryString = nullptr;
    BindArguments = nullptr;
    BindArgumentExpr = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

// OPEN c FOR                      OPEN c FOR 'select … where a = :1'
//   SELECT …                        USING IN v_a;
WideString TKxPlsql_OpenforStmt::GetAsText() {
    WideString text = LabelPrefix() + textOf(OpenToken);
    if (CursorVariableToken != nullptr) text += DmChars + CursorVariableToken->AsText;
    text += DmChars + textOf(ForToken);
    if (QueryString != nullptr) {
        const int column = GetPPLength(text) + 1;
        text += DmChars + movedText(QueryString, column);
    }
    if (BindArguments != nullptr) {
        text += DmChars + textOf(UsingToken);
        if (InToken != nullptr) text += DmChars + InToken->AsText;
        if (OutToken != nullptr) text += DmChars + OutToken->AsText;
        text += DmChars + movedText(BindArgumentExpr, 7);
    }
    if (SelectStatement) {
        text = PPAddLinebreak(std::move(text));
        text += u"  " + AdjustPos(textOf(SelectStatement.get()), 2);
    }
    return text + textOf(SemicolonToken);
}

void TKxPlsql_OpenforStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        visit(OpenToken, visitor);
        visit(CursorVariableToken, visitor);
        visit(ForToken, visitor);
        if (SelectStatement) {
            SelectStatement->Iterate(visitor);
        } else {
            visit(QueryString, visitor);
            if (BindArguments != nullptr) {
                visit(UsingToken, visitor);
                visit(InToken, visitor);
                visit(OutToken, visitor);
                IterateExprlist(BindArguments, visitor);
            }
        }
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_OpenforStmt::p3_linebreak() {
    p3_labelline();
    breakBefore(OpenToken);
}

void TKxPlsql_OpenforStmt::p3_subnode() {
    if (QueryString != nullptr) QueryString->ppv3(this, false, 0, 0, OpenToken, elUnknown);
    if (BindArguments != nullptr && BindArgumentExpr != nullptr)
        BindArgumentExpr->ppv3(this, false, 0, 0, OpenToken, elUnknown);
    if (SelectStatement && SelectStatement->Parsed)
        SelectStatement->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

// ---- TKxPlsql_FetchStmt ----------------------------------------------------------------------

int TKxPlsql_FetchStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    markKeywords({BulkToken, CollectToken, LimitToken});
    // The targets are variables of the enclosing unit: they bind for the statement above.
    IntoExpr = exprlisttobinaryexpr(this, IntoTargets);
    if (IntoExpr != nullptr) IntoExpr->doParse(owner, elplsqlexpr, true, nullptr);
    return result;
}

int TKxPlsql_FetchStmt::DoClear() {
    CursorName = nullptr;
    IntoTargets = nullptr;
    IntoExpr = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

// FETCH c BULK COLLECT INTO v_ids, v_names LIMIT 100;  one line, one blank between the parts.
WideString TKxPlsql_FetchStmt::GetAsText() {
    WideString text = LabelPrefix() + textOf(rawAt(this, 0));
    if (CursorName != nullptr) text += DmChars + textOf(CursorName);
    if (BulkToken != nullptr) text += DmChars + BulkToken->AsText + DmChars + textOf(CollectToken);
    if (IntoTargets != nullptr)
        text += DmChars + textOf(rawAt(this, 1)) + DmChars + textOf(IntoExpr);
    if (LimitToken != nullptr)
        text += DmChars + LimitToken->AsText + DmChars + textOf(LimitValueToken);
    return text + textOf(SemicolonToken);
}

void TKxPlsql_FetchStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateLabel(visitor);
        visit(rawAt(this, 0), visitor);
        visit(CursorName, visitor);
        if (BulkToken != nullptr) {
            visit(BulkToken, visitor);
            visit(CollectToken, visitor);
        }
        visit(rawAt(this, 1), visitor);
        IterateExprlist(IntoTargets, visitor);
        if (LimitToken != nullptr) {
            visit(LimitToken, visitor);
            visit(LimitValueToken, visitor);
        }
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_FetchStmt::p3_linebreak() {
    p3_labelline();
    breakBefore(rawAt(this, 0));
}

void TKxPlsql_FetchStmt::p3_subnode() {}

// ---- TKxPlsql_ExecImmeStmt -------------------------------------------------------------------

namespace {

TKx_List* returningNamesOf(TKx_DummyNode* clause) {
    return clause != nullptr ? dynamic_cast<TKx_List*>(clause->Node2) : nullptr;
}

/// One USING argument: [IN | OUT | IN OUT] expression.
WideString usingArgumentText(TKx_Node* item) {
    auto* argument = dynamic_cast<TKx_DummyNode*>(item);
    if (argument == nullptr) return textOf(item);
    WideString text;
    if (argument->Int1 >= 2 && argument->Token2 != nullptr)
        text += argument->Token2->AsText + DmChars;
    if (argument->Int1 == 4 && argument->Token3 != nullptr)
        text += argument->Token3->AsText + DmChars;
    return text + textOf(argument->Node1);
}

}  // namespace

int TKxPlsql_ExecImmeStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    markKeywords({BulkToken, CollectToken});
    if (ReturningClause != nullptr)
        markKeywords({ReturningClause->Token1, ReturningClause->Token2});
    // The targets and returned names are variables of the enclosing unit; the dynamic text and
    // the bind arguments are left alone.
    if (IntoTargets != nullptr) {
        IntoExpr = exprlisttobinaryexpr(this, IntoTargets);
        if (IntoExpr != nullptr) IntoExpr->doParse(owner, elplsqlexpr, true, nullptr);
        IntoList = std::make_unique<TKxExpressionList>(IntoTargets);
    }
    if (TKx_List* names = returningNamesOf(ReturningClause)) {
        ReturningExpr = namelisttobinaryexpr(this, names);
        if (ReturningExpr != nullptr) ReturningExpr->doParse(owner, elplsqlexpr, true, nullptr);
        ReturningNames = std::make_unique<TKxNameList>(names);
    }
    return result;
}

int TKxPlsql_ExecImmeStmt::DoClear() {
    DynamicString = nullptr;
    IntoTargets = nullptr;
    UsingArguments = nullptr;
    ReturningClause = nullptr;
    IntoExpr = nullptr;
    ReturningExpr = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

// EXECUTE IMMEDIATE 'select … where id = :1' INTO v_name
//  USING p_id
// RETURNING INTO v_out;
WideString TKxPlsql_ExecImmeStmt::GetAsText() {
    WideString text = textOf(rawAt(this, 0)) + DmChars + textOf(rawAt(this, 1)) + DmChars;
    {
        const WideString dynamic =
            trimmed(DynamicString != nullptr ? DynamicString->GetAsText() : WideString());
        text += holdsLineBreak(DynamicString) ? dynamic : AdjustPos(dynamic, 18);
    }
    if (IntoTargets != nullptr) {
        if (BulkToken != nullptr)
            text += DmChars + BulkToken->AsText + DmChars + textOf(CollectToken);
        const int column = GetPPLength(text) + 5;
        text += DmChars + textOf(IntoToken) + DmChars + movedText(IntoExpr, column);
    }
    if (UsingArguments != nullptr) {
        text += WideString(return_code) + DmChars + textOf(UsingToken) + DmChars;
        for (int i = 0; i < UsingArguments->Count(); ++i) {
            text += usingArgumentText(nodeAt(UsingArguments, i));
            if (TKx_Node* next = nodeAt(UsingArguments, i + 1))
                text += textOf(next->SeparatorToken);
        }
    }
    if (returningNamesOf(ReturningClause) != nullptr) {
        text = PPAddLinebreak(std::move(text));
        text += textOf(ReturningClause->Token1) + DmChars + textOf(ReturningClause->Token2) +
                DmChars + textOf(ReturningExpr);
    }
    return text + textOf(SemicolonToken);
}

void TKxPlsql_ExecImmeStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(rawAt(this, 0), visitor);
        visit(rawAt(this, 1), visitor);
        visit(DynamicString, visitor);
        if (IntoTargets != nullptr) {
            visit(BulkToken, visitor);
            visit(CollectToken, visitor);
            visit(IntoToken, visitor);
            IterateExprlist(IntoTargets, visitor);
        }
        if (UsingArguments != nullptr) {
            visit(UsingToken, visitor);
            for (int i = 0; i < UsingArguments->Count(); ++i) {
                TKx_Node* item = nodeAt(UsingArguments, i);
                if (auto* argument = dynamic_cast<TKx_DummyNode*>(item)) {
                    if (argument->Int1 >= 2) visit(argument->Token2, visitor);
                    if (argument->Int1 == 4) visit(argument->Token3, visitor);
                    visit(argument->Node1, visitor);
                } else {
                    visit(item, visitor);
                }
                if (TKx_Node* next = nodeAt(UsingArguments, i + 1))
                    visit(next->SeparatorToken, visitor);
            }
        }
        if (TKx_List* names = returningNamesOf(ReturningClause)) {
            visit(ReturningClause->Token1, visitor);
            visit(ReturningClause->Token2, visitor);
            IterateNamelist(names, visitor, true);
        }
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_ExecImmeStmt::p3_linebreak() {
    breakBefore(rawAt(this, 0));
    if (UsingArguments != nullptr) breakBefore(UsingToken);
    if (returningNamesOf(ReturningClause) != nullptr) breakBefore(ReturningClause->Token1);
}

void TKxPlsql_ExecImmeStmt::p3_subnode() {
    // The dynamic statement is laid out as an assigned value is: a concatenation keeps its
    // blanks around "||" ('ANALYZE TABLE ' || r.table_name).
    if (DynamicString != nullptr)
        DynamicString->ppv3(this, false, 0, p3_TokenOffset(DynamicString->GetStartToken(), true),
                            nullptr, elUnknown);
    if (IntoTargets != nullptr && IntoList)
        IntoList->ppv3(this, false, 0, 0, rawAt(this, 0), elUnknown);
    if (returningNamesOf(ReturningClause) != nullptr && ReturningNames)
        ReturningNames->ppv3(this, false, 0, 0, ReturningClause->Token1, elUnknown);
}

}  // namespace zant
