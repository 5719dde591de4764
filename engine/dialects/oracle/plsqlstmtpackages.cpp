// PL/SQL packages, heading and body alike: binding, clearing, rebuilt text, walk and layout.
//   CREATE OR REPLACE PACKAGE BODY billing
//   AS
//     g_count PLS_INTEGER := 0;
//
//     PROCEDURE run IS
//     BEGIN
//         NULL;
//     END run;
//   BEGIN
//     g_count := 1;
//   END billing;
// The items are the declarations, cursors, types, pragmas, subprogram headings and bodies of a
// declaration part, each bound and laid out by its own class.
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

/// The last token a walk offers: the end of an item as written, which for a cursor over a query
/// is the query's ";".
class LastTokenVisitor : public TKxVisitorAbs {
public:
    TSourceToken* last = nullptr;
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        if (TSourceToken* t = obj->AsSourceToken()) last = t;
    }
    void PostExecute(TKxVisitedAbs* obj) override {
        // A statement's walk stops before its terminator: it ends the statement all the same.
        TKx_Node* node = obj->AsKxNode();
        if (TCustomSqlStatement* s = node != nullptr ? node->AsStatement() : nullptr;
            s != nullptr && s->TerminatorToken)
            last = s->TerminatorToken;
    }
};

/// Every item but the last is followed by an empty line, when blank lines between statements are
/// asked for.
void blankLinesAfterItems(TKxStatementList* items) {
    if (!RunInsertBlankLineInBatchSqls()) return;
    for (int i = 0; i + 1 < items->Count(); ++i) {
        TCustomSqlStatement* s = items->GetStatement(i);
        if (s == nullptr) continue;
        LastTokenVisitor visitor;
        s->Iterate(&visitor);
        if (visitor.last != nullptr && visitor.last->pp_linebreakafter() == 0)
            visitor.last->setpp_linebreakafter(2);
    }
}

}  // namespace

TKxPlsql_Package::~TKxPlsql_Package() = default;

int TKxPlsql_Package::DoParseStatement(TCustomSqlStatement* owner) {
    int result = TKxPlsql_Stmt::DoParseStatement(owner);
    if (auto* c = dynamic_cast<TKxCreateOrReplace*>(CreateOrReplace)) markKeyword(c->ReplaceToken);
    if (AuthidClause != nullptr) {
        markKeyword(AuthidClause->Token1);
        markKeyword(AuthidClause->Token2);
    }
    ItemStmts->Clear();
    if (PackageItems != nullptr) {
        for (TKxVisitedAbs* item : PackageItems->Items) {
            auto* s = dynamic_cast<TCustomSqlStatement*>(item);
            if (s == nullptr) continue;
            if (const int r = s->DoParseStatement(this); r != 0) result = r;
            ItemStmts->Add(s);
        }
    }
    if (InitStatements != nullptr) {
        ProcSect->RawStatements = InitStatements;
        ProcSect->DoParse(this);
    }
    if (ExceptionHandlers != nullptr)
        for (TKxVisitedAbs* item : ExceptionHandlers->Items)
            if (auto* handler = dynamic_cast<TKxPlsql_Exceptionhandler*>(item))
                handler->DoParse(this);
    return result;
}

int TKxPlsql_Package::DoClear() {
    const int result = TKxPlsql_Stmt::DoClear();
    if (PackageItems != nullptr)
        for (TKxVisitedAbs* item : PackageItems->Items)
            if (auto* s = dynamic_cast<TKxPlsql_Stmt*>(item)) s->DoClear();
    ProcSect->DoClear();
    ProcSect->RawStatements = nullptr;
    ItemStmts->Clear();
    PackageName = nullptr;
    IsAsToken = nullptr;
    AuthidClause = nullptr;
    PackageItems = nullptr;
    IsBody = false;
    InitStatements = nullptr;
    ExceptionHandlers = nullptr;
    EndNameToken = nullptr;
    return result;
}

// The heading, IS or AS on a line of its own, the items one empty line apart and indented,
// the initialisation section and END.
WideString TKxPlsql_Package::GetAsText() {
    const int32_t indent = gFmtOpt->IdentLen;
    WideString text = createText(CreateOrReplace) + DmChars + textOf(rawAt(this, 0));
    if (IsBody) text += DmChars + textOf(rawAt(this, 2));
    text += DmChars + textOf(PackageName);
    if (AuthidClause != nullptr) {
        text = PPAddLinebreak(std::move(text));
        text += textOf(AuthidClause->Token1) + DmChars + textOf(AuthidClause->Token2);
    }
    text = PPAddLinebreak(std::move(text));
    text += textOf(IsAsToken);
    WideString items;
    for (int i = 0; i < ItemStmts->Count(); ++i) {
        TCustomSqlStatement* s = ItemStmts->GetStatement(i);
        if (s == nullptr) continue;
        if (!items.empty()) items = PPAddLinebreak(std::move(items)) + WideString(return_code);
        items += s->GetAsText();
    }
    if (!items.empty()) appendIndented(text, items, indent);
    if (InitStatements != nullptr) {
        text = PPAddLinebreak(std::move(text));
        text += textOf(rawAt(this, 3));
        appendIndented(text, ProcSect->GetAsText(), indent);
    }
    if (ExceptionHandlers != nullptr) {
        text = PPAddLinebreak(std::move(text));
        text += textOf(ExceptionToken);
        WideString handlers;
        for (TKxVisitedAbs* item : ExceptionHandlers->Items) {
            TKx_Node* handler = asNode(item);
            if (handler == nullptr) continue;
            if (!handlers.empty()) handlers = PPAddLinebreak(std::move(handlers));
            handlers += handler->GetAsText();
        }
        appendIndented(text, handlers, indent);
    }
    text = PPAddLinebreak(std::move(text));
    text += textOf(rawAt(this, 1));
    if (EndNameToken != nullptr) text += DmChars + EndNameToken->AsText;
    return text + textOf(SemicolonToken);
}

void TKxPlsql_Package::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitCreate(CreateOrReplace, visitor);
        visit(rawAt(this, 0), visitor);
        if (IsBody) visit(rawAt(this, 2), visitor);
        visit(PackageName, visitor);
        if (AuthidClause != nullptr) {
            visit(AuthidClause->Token1, visitor);
            visit(AuthidClause->Token2, visitor);
        }
        visit(IsAsToken, visitor);
        for (int i = 0; i < ItemStmts->Count(); ++i) visit(ItemStmts->GetStatement(i), visitor);
        if (InitStatements != nullptr) {
            visit(rawAt(this, 3), visitor);
            visit(ProcSect.get(), visitor);
        }
        if (ExceptionHandlers != nullptr) {
            visit(ExceptionToken, visitor);
            for (TKxVisitedAbs* item : ExceptionHandlers->Items) visit(asNode(item), visitor);
        }
        visit(rawAt(this, 1), visitor);
        visit(EndNameToken, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_Package::p3_linebreak() {
    if (AuthidClause != nullptr && AuthidClause->Token1 != nullptr)
        AuthidClause->Token1->setpp_linebreakbefore(1);
    if (IsAsToken != nullptr) IsAsToken->setpp_linebreakbefore(1);
    if (ExceptionHandlers != nullptr && ExceptionToken != nullptr)
        ExceptionToken->setpp_linebreakbefore(1);
    if (BeginToken != nullptr) BeginToken->setpp_linebreakbefore(1);
    if (EndToken != nullptr) EndToken->setpp_linebreakbefore(1);
    // The items stand one empty line apart, as in the rebuilt text.
    blankLinesAfterItems(ItemStmts.get());
}

void TKxPlsql_Package::p3_subnode() {
    const int32_t indent = gFmtOpt->IdentLen;
    for (int i = 0; i < ItemStmts->Count(); ++i)
        if (TCustomSqlStatement* s = ItemStmts->GetStatement(i))
            s->ppv3(this, true, indent, 0, nullptr, elUnknown);
    if (InitStatements != nullptr) ProcSect->ppv3(this, true, indent, 0, nullptr, elUnknown);
    if (ExceptionHandlers != nullptr)
        for (TKxVisitedAbs* item : ExceptionHandlers->Items)
            if (TKx_Node* handler = asNode(item))
                handler->ppv3(this, true, indent, 0, nullptr, elUnknown);
}

}  // namespace zant
