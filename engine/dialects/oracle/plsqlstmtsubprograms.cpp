// PL/SQL subprograms declared in a declaration part: procedure and function bodies, their
// forward declarations and their parameters: binding, clearing, rebuilt text, walks and layout.
//   FUNCTION total(p_id IN NUMBER, p_rate NUMBER := 1) RETURN NUMBER IS
//       v NUMBER;
//   BEGIN
//       RETURN v;
//   END total;
// The method words of an object type (MEMBER, STATIC, MAP, ORDER, CONSTRUCTOR … RETURN SELF AS
// RESULT) come before the heading. The heading of a stand-alone unit (CREATE …, USING) is in
// plsqlstmtroutines.cpp.
#include <initializer_list>

#include "core/kxfmtopt.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlstmthelpers.h"
#include "dialects/oracle/plsqlunits.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"

namespace zant {

using namespace plsqlstmt;

namespace {

/// The parameter list as written: "(a IN NUMBER, b VARCHAR2)"; empty without parentheses.
WideString paramsText(TKx_DummyNode* carrier, TKx_List* params) {
    TSourceToken* open = rawAt(carrier, 0);
    if (open == nullptr) return {};
    WideString text = open->AsText;
    for (int i = 0; i < countOf(params); ++i) {
        TKx_Node* p = nodeAt(params, i);
        if (p == nullptr) continue;
        if (p->SeparatorToken != nullptr) text += p->SeparatorToken->AsText;
        const WideString one = p->GetAsText();
        if (one.empty()) continue;
        if (i > 0) text += DmChars;
        text += AdjustPos(one, GetPPLength(text));
    }
    return text + textOf(rawAt(carrier, 1));
}

void visitParams(TKx_DummyNode* carrier, TKx_List* params, TKxVisitorAbs* visitor) {
    visit(rawAt(carrier, 0), visitor);
    for (int i = 0; i < countOf(params); ++i) {
        TKx_Node* p = nodeAt(params, i);
        if (p == nullptr) continue;
        visit(p->SeparatorToken, visitor);
        visit(p, visitor);
    }
    visit(rawAt(carrier, 1), visitor);
}

/// RETURN type and the function options: " RETURN NUMBER DETERMINISTIC".
WideString returnText(TSourceToken* returnToken, TKx_TypeName* type, TKx_List* options) {
    WideString text;
    if (returnToken != nullptr) text += DmChars + returnToken->AsText + DmChars + textOf(type);
    for (int i = 0; i < countOf(options); ++i) text += DmChars + textOf(nodeAt(options, i));
    return text;
}

void visitReturn(TSourceToken* returnToken, TKx_TypeName* type, TKx_List* options,
                 TKxVisitorAbs* visitor) {
    visit(returnToken, visitor);
    visit(type, visitor);
    for (int i = 0; i < countOf(options); ++i) visit(nodeAt(options, i), visitor);
}

WideString authidText(TKx_DummyNode* authid) {
    if (authid == nullptr) return {};
    return DmChars + textOf(authid->Token1) + DmChars + textOf(authid->Token2);
}

void visitAuthid(TKx_DummyNode* authid, TKxVisitorAbs* visitor) {
    if (authid == nullptr) return;
    visit(authid->Token1, visitor);
    visit(authid->Token2, visitor);
}

/// The heading as one line: PROCEDURE name(params)[ RETURN type][ options][ AUTHID x]
WideString headText(TKx_Node* stmt, TKx_Attr* name, TKx_DummyNode* carrier, TKx_List* params,
                    TSourceToken* returnToken, TKx_TypeName* type, TKx_List* options,
                    TKx_DummyNode* authid) {
    WideString text = textOf(rawAt(stmt, 0)) + DmChars + textOf(name);
    text += paramsText(carrier, params);
    return text + returnText(returnToken, type, options) + authidText(authid);
}

void visitHead(TKx_Node* stmt, TKx_Attr* name, TKx_DummyNode* carrier, TKx_List* params,
               TSourceToken* returnToken, TKx_TypeName* type, TKx_List* options,
               TKx_DummyNode* authid, TKxVisitorAbs* visitor) {
    visit(rawAt(stmt, 0), visitor);
    visit(name, visitor);
    visitParams(carrier, params, visitor);
    visitReturn(returnToken, type, options, visitor);
    visitAuthid(authid, visitor);
}

/// The parentheses hug the name and the parameters; each parameter after the first follows its
/// comma by the parameter options, the list standing in the column of its first parameter:
///   PROCEDURE p(a IN NUMBER,
///               b OUT NUMBER) IS
void layoutParams(TKx_Node* stmt, TKx_DummyNode* carrier, TKx_List* params) {
    const TKxFmtOpt& opt = *gFmtOpt;
    TSourceToken* open = rawAt(carrier, 0);
    if (open == nullptr) return;
    open->Setpp_spacebefore_afterprevtoken(0);
    open->setpp_spaceafter(0);
    if (TSourceToken* close = rawAt(carrier, 1)) close->Setpp_spacebefore_afterprevtoken(0);
    TKx_Node* first = nullptr;
    TKx_Node* last = nullptr;
    for (int i = 0; i < countOf(params); ++i) {
        TKx_Node* p = nodeAt(params, i);
        if (p == nullptr) continue;
        if (p->SeparatorToken != nullptr)
            stmt->p3_formatlfcomma(p->SeparatorToken, opt.Parameters_Style,
                                   opt.Parameters_LinefeedsComma_option, 0, 0);
        if (p->GetStartToken() == nullptr) continue;
        p->ppv3(stmt, false, 0, 0, nullptr, elUnknown);
        if (first == nullptr) first = p;
        last = p;
    }
    if (first != nullptr)
        stmt->p3_adjustOffsetWithStartEndToken(
            first->GetStartToken(), last->GetEndToken(), false, 0,
            stmt->p3_TokenOffset(first->GetStartToken(), true), true);
}

/// The method words before a heading, each followed by a blank: "MAP MEMBER ", "CONSTRUCTOR ".
WideString methodWordsText(std::initializer_list<TSourceToken*> words) {
    WideString text;
    for (TSourceToken* t : words)
        if (t != nullptr) text += t->AsText + DmChars;
    return text;
}

/// The first method word written, else the heading's keyword: where the heading's line starts.
TSourceToken* headingStart(TKx_Node* stmt, std::initializer_list<TSourceToken*> words) {
    for (TSourceToken* t : words)
        if (t != nullptr) return t;
    return rawAt(stmt, 0);
}

}  // namespace

// ---- TKxPlsql_ParameterDecl ------------------------------------------------------------------

int TKxPlsql_ParameterDecl::DoParse(TCustomSqlStatement* statement) {
    TKxPlsql_Node::DoParse(statement);
    if (NameToken != nullptr) NameToken->TokenFlags |= kRoutineNameFlag;
    if (auto* value = dynamic_cast<TKxPlsql_Node*>(DefaultValue)) value->DoParse(statement);
    return 0;
}

// p_name IN OUT NOCOPY VARCHAR2 := 'x'; the nameless parameter of "()" has no text.
WideString TKxPlsql_ParameterDecl::GetAsText() {
    if (NameToken == nullptr) return {};
    WideString text = NameToken->AsText;
    for (TSourceToken* t : {InToken, OutToken, NocopyToken})
        if (t != nullptr) text += DmChars + t->AsText;
    text += DmChars + textOf(DataType);
    if (DefaultValue != nullptr) appendSpaced(text, DefaultValue);
    return text;
}

void TKxPlsql_ParameterDecl::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(NameToken, visitor);
        visit(InToken, visitor);
        visit(OutToken, visitor);
        visit(NocopyToken, visitor);
        visit(DataType, visitor);
        visit(DefaultValue, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_ParameterDecl::p3_subnode() {
    if (DefaultValue != nullptr) DefaultValue->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

// ---- TKxPlsql_ProcedureSpecStmt --------------------------------------------------------------

// A forward declaration: FUNCTION f(a NUMBER) RETURN NUMBER;
WideString TKxPlsql_ProcedureSpecStmt::GetAsText() {
    return methodWordsText({MapOrderToken, MethodKindToken}) +
           headText(this, ProcedureName, ParameterHolder, ParameterList, ReturnToken, ReturnType,
                    FuncHints, AuthidClause) +
           textOf(SemicolonToken);
}

void TKxPlsql_ProcedureSpecStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(MapOrderToken, visitor);
        visit(MethodKindToken, visitor);
        visitHead(this, ProcedureName, ParameterHolder, ParameterList, ReturnToken, ReturnType,
                  FuncHints, AuthidClause, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

int TKxPlsql_ProcedureSpecStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    markHeadingKeywords(ParameterList, FuncHints, AuthidClause, {});
    return result;
}

/// An object type's method specification (MEMBER, STATIC, MAP, ORDER) sits in the type's list.
bool TKxPlsql_ProcedureSpecStmt::isTypeMethod() const {
    return MapOrderToken != nullptr || MethodKindToken != nullptr;
}

// A package's heading is laid out as the subprogram's in the body:
//   FUNCTION total(p_id   IN NUMBER,
//                  p_rate NUMBER)
//   RETURN NUMBER DETERMINISTIC;
//   MEMBER FUNCTION full_name
//   RETURN VARCHAR2,
void TKxPlsql_ProcedureSpecStmt::p3_linebreak() {
    // An object type's method follows its inheritance words on their line; the type places it.
    // Its RETURN starts a line of its own as in every other heading.
    if (isTypeMethod()) {
        if (IsFunction && ReturnToken != nullptr) ReturnToken->setpp_linebreakbefore(1);
        return;
    }
    if (TSourceToken* keyword = rawAt(this, 0)) keyword->setpp_linebreakbefore(1);
    layoutHeadingBreaks(this, ParameterHolder, ParameterList, IsFunction ? ReturnToken : nullptr,
                        AuthidClause);
}

void TKxPlsql_ProcedureSpecStmt::p3_subnode() {
    if (isTypeMethod())
        layoutParams(this, ParameterHolder, ParameterList);
    else
        layoutHeadingParams(this, ParameterList);
    if (IsFunction && ReturnType != nullptr)
        ReturnType->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

// ---- TKxPlsql_SubProgram ---------------------------------------------------------------------

TKxPlsql_SubProgram::~TKxPlsql_SubProgram() = default;

int TKxPlsql_SubProgram::DoParseStatement(TCustomSqlStatement* owner) {
    int result = TKxPlsql_Stmt::DoParseStatement(owner);
    if (IsStandAlone) BindUnitHeading();
    markHeadingKeywords(ParameterList, FuncHints, AuthidClause,
                        {PipelinedToken, AggregateToken, SelfToken, ResultToken});
    for (int i = 0; i < countOf(ParameterList); ++i)
        if (auto* p = dynamic_cast<TKxPlsql_ParameterDecl*>(nodeAt(ParameterList, i)))
            p->DoParse(this);
    if (!DeclStmts) DeclStmts = std::make_unique<TKxStatementList>(false);
    if (!ProcSect) ProcSect = std::make_unique<TkxPlsql_ProcSect>();
    DeclStmts->Clear();
    if (Declarations != nullptr) {
        for (TKxVisitedAbs* item : Declarations->Items) {
            auto* s = dynamic_cast<TCustomSqlStatement*>(item);
            if (s == nullptr) continue;
            if (s->DoParseStatement(this) != 0) result = 1;
            DeclStmts->Add(s);
        }
    }
    if (Statements != nullptr) {
        ProcSect->RawStatements = Statements;
        if (const int r = ProcSect->DoParse(this); r != 0) result = r;
    }
    for (int i = 0; i < countOf(ExceptionHandlers); ++i)
        if (auto* handler = dynamic_cast<TKxPlsql_Exceptionhandler*>(nodeAt(ExceptionHandlers, i)))
            if (const int r = handler->DoParse(this); r != 0) result = r;
    return result;
}

int TKxPlsql_SubProgram::DoClear() {
    if (Declarations != nullptr)
        for (TKxVisitedAbs* item : Declarations->Items)
            if (auto* s = dynamic_cast<TKxPlsql_Stmt*>(item)) s->DoClear();
    if (ProcSect) {
        ProcSect->DoClear();
        ProcSect->RawStatements = nullptr;
    }
    if (DeclStmts) DeclStmts->Clear();
    return TKxPlsql_Stmt::DoClear();
}

// The heading, IS, the declarations indented, then the body as a block lays it out.
WideString TKxPlsql_SubProgram::GetAsText() {
    WideString text;
    if (IsStandAlone) {
        // A function implemented by a type has no body.
        text = GetUnitHeadingText();
        if (ImplementationType != nullptr) return text + textOf(SemicolonToken);
        text = PPAddLinebreak(std::move(text)) + textOf(IsAsToken);
    } else {
        for (TSourceToken* t : InheritanceTokens) text += t->AsText + DmChars;
        text += methodWordsText({ConstructorToken, MapOrderToken, MethodKindToken});
        text += headText(this, ProcedureName, ParameterHolder, ParameterList, ReturnToken,
                         ReturnType, FuncHints, AuthidClause);
        for (TSourceToken* t : {SelfReturnToken, SelfToken, SelfAsToken, ResultToken})
            if (t != nullptr) text += DmChars + t->AsText;
        text += DmChars + textOf(IsAsToken);
    }
    WideString decls;
    const int n = DeclStmts ? DeclStmts->Count() : 0;
    for (int i = 0; i < n; ++i) {
        TCustomSqlStatement* s = DeclStmts->GetStatement(i);
        if (s == nullptr) continue;
        if (!decls.empty()) decls = PPAddLinebreak(std::move(decls));
        decls += s->GetAsText();
    }
    if (!decls.empty()) appendIndented(text, decls, gFmtOpt->IdentLen);
    text = PPAddLinebreak(std::move(text));
    text += textOf(rawAt(this, 1));
    if (Statements != nullptr && ProcSect)
        appendIndented(text, ProcSect->GetAsText(), gFmtOpt->IdentLen);
    if (ExceptionHandlers != nullptr) {
        text = PPAddLinebreak(std::move(text));
        text += textOf(ExceptionToken);
        WideString handlers;
        for (int i = 0; i < countOf(ExceptionHandlers); ++i) {
            TKx_Node* handler = nodeAt(ExceptionHandlers, i);
            if (handler == nullptr) continue;
            if (!handlers.empty()) handlers = PPAddLinebreak(std::move(handlers));
            handlers += handler->GetAsText();
        }
        appendIndented(text, handlers, gFmtOpt->IdentLen);
    }
    text = PPAddLinebreak(std::move(text));
    text += textOf(rawAt(this, 2));
    if (EndLabel != nullptr) text += DmChars + EndLabel->AsText;
    return text + textOf(SemicolonToken);
}

void TKxPlsql_SubProgram::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        // The heading of a stand-alone unit has its own walk; a type-implemented function
        // inside a declaration part is not walked (see the file's head).
        const bool plain =
            CreateOrReplace == nullptr && UsingToken == nullptr && PipelinedToken == nullptr;
        if (IsStandAlone) IterateUnitHeading(visitor);
        if (plain || IsStandAlone) {
            if (!IsStandAlone) {
                for (TSourceToken* t : InheritanceTokens) visit(t, visitor);
                visit(ConstructorToken, visitor);
                visit(MapOrderToken, visitor);
                visit(MethodKindToken, visitor);
                visitHead(this, ProcedureName, ParameterHolder, ParameterList, ReturnToken,
                          ReturnType, FuncHints, AuthidClause, visitor);
                for (TSourceToken* t : {SelfReturnToken, SelfToken, SelfAsToken, ResultToken})
                    visit(t, visitor);
            }
            visit(IsAsToken, visitor);
            if (Declarations != nullptr)
                for (TKxVisitedAbs* item : Declarations->Items)
                    if (item != nullptr) item->Iterate(visitor);
            visit(rawAt(this, 1), visitor);
            if (Statements != nullptr && ProcSect) visit(ProcSect.get(), visitor);
            if (ExceptionHandlers != nullptr) {
                visit(ExceptionToken, visitor);
                for (int i = 0; i < countOf(ExceptionHandlers); ++i)
                    visit(nodeAt(ExceptionHandlers, i), visitor);
            }
            visit(rawAt(this, 2), visitor);
            visit(EndLabel, visitor);
        }
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

// The heading is laid out alike wherever the subprogram stands: stand-alone, in a declaration
// part, a package body or a type body.
void TKxPlsql_SubProgram::p3_linebreak() {
    p3_linebreakUnitHeading();
    if (SelfReturnToken != nullptr) SelfReturnToken->setpp_linebreakbefore(1);
    // PROCEDURE or FUNCTION stays after CREATE [OR REPLACE].
    if (CreateOrReplace == nullptr)
        if (TSourceToken* first = headingStart(
                this, {InheritanceTokens.empty() ? nullptr : InheritanceTokens.front(),
                       ConstructorToken, MapOrderToken, MethodKindToken}))
            first->setpp_linebreakbefore(1);
    if (TSourceToken* begin = rawAt(this, 1)) begin->setpp_linebreakbefore(1);
    if (ExceptionToken != nullptr) ExceptionToken->setpp_linebreakbefore(1);
    if (TSourceToken* end = rawAt(this, 2)) end->setpp_linebreakbefore(1);
}

void TKxPlsql_SubProgram::p3_subnode() {
    p3_subnodeUnitHeading();
    const int n = DeclStmts ? DeclStmts->Count() : 0;
    for (int i = 0; i < n; ++i)
        if (TCustomSqlStatement* s = DeclStmts->GetStatement(i))
            s->ppv3(this, true, gFmtOpt->BEStyle_BlockIndentSize, 0, nullptr, elUnknown);
    if (Statements != nullptr && ProcSect)
        ProcSect->ppv3(this, true, gFmtOpt->BEStyle_BlockIndentSize, 0, nullptr, elUnknown);
    TKx_Node* first = nullptr;
    TKx_Node* last = nullptr;
    for (int i = 0; i < countOf(ExceptionHandlers); ++i) {
        TKx_Node* handler = nodeAt(ExceptionHandlers, i);
        if (handler == nullptr) continue;
        handler->ppv3(this, true, 0, 0, nullptr, elUnknown);
        if (first == nullptr) first = handler;
        last = handler;
    }
    if (first != nullptr)
        p3_adjustOffsetWithStartEndToken(first->GetStartToken(), last->GetEndToken(), true,
                                         gFmtOpt->BEStyle_BlockIndentSize, 0, true);
}

}  // namespace zant
