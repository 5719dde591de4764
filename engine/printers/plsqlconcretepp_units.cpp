// The PL/SQL printers of the units at the top of a script or a package: the package
// (heading or body), a procedure or function heading without body, and the script-level
// PL/SQL statement that wraps a unit, and the SQL*Plus command line.
#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlunits.h"
#include "dialects/oracle/plsqlunitstmt.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "printers/plsqlconcretepp.h"
#include "printers/plsqlconcretepp_shared.h"
#include "statements/sqlstatement.h"

namespace zant {

using namespace plsqlpp;
using pp::tok;

void TKxPlsql_Package::CreatePP() {
    if (CustomPP() == nullptr) SetCustomPP(new TKxPlsql_PackagePP(this));
}
void TKxPlsql_ProcedureSpecStmt::CreatePP() {
    if (CustomPP() == nullptr) SetCustomPP(new TKxPlsql_ProcedureSpecStmtPP(this));
}

void TPlsqlStatement::CreatePP() {
    if (CustomPP() == nullptr) SetCustomPP(new TPlsqlStatementPP(this));
}

void TSqlplusCmdStatement::CreatePP() {
    if (CustomPP() == nullptr) SetCustomPP(new TSqlplusCmdStatementPP(this));
}

WideString TKxPlsql_PackagePP::print(TKxPlsql_Package* s) {
    const WideString crlf(return_code);
    // A package without CREATE starts with PACKAGE, not with a blank.
    WideString text = createOrReplaceText(s->CreateOrReplace);
    pp::appendWord(text, kw(s, 1));
    if (s->IsBody) text += DmChars + kw(s, 3);
    text += DmChars + pp::node(s->PackageName);
    if (auto* a = s->AuthidClause) {
        endLine(text);
        text += tok(a->Token1) + DmChars + tok(a->Token2);
    }
    endLine(text);
    text += tok(s->IsAsToken);
    WideString items;
    for (int i = 0; i < countOf(s->PackageItems); ++i) {
        if (i > 0) {
            endLine(items);
            items += crlf;
        }
        items += pp::node(nodeAt(s->PackageItems, i));
    }
    if (!items.empty()) {
        text += crlf;
        appendIndented(text, items);
    }
    if (s->InitStatements != nullptr) {
        text += crlf + kw(s, 4) + crlf;
        appendIndented(text, pp::node(s->ProcSect.get()));
    }
    if (s->ExceptionHandlers != nullptr)
        text += crlf + handlersText(s->ExceptionHandlers, s->ExceptionToken);
    endLine(text);
    text += kw(s, 2);
    if (s->EndNameToken != nullptr) text += DmChars + tok(s->EndNameToken);
    return text + terminator(s);
}

WideString TKxPlsql_ProcedureSpecStmtPP::print(TKxPlsql_ProcedureSpecStmt* s) {
    WideString text = labelLine(s);
    for (TSourceToken* m : {s->MethodKindToken, s->MapOrderToken})
        if (m != nullptr) text += tok(m) + DmChars;
    text += kw(s, 1) + DmChars + pp::node(s->ProcedureName);
    if (s->ParameterList != nullptr && pp::rawCount(s->ParameterHolder) > 0) {
        text += kw(s->ParameterHolder, 1);
        WideString params;
        for (int i = 0; i < countOf(s->ParameterList); ++i) {
            if (i > 0) params += separatorOf(s->ParameterList->GetItems(i));
            params += pp::node(nodeAt(s->ParameterList, i));
        }
        text += moveLines(params, pp::column(text) + 1) + kw(s->ParameterHolder, 2);
    }
    if (s->ReturnToken != nullptr)
        text += DmChars + tok(s->ReturnToken) + DmChars + pp::node(s->ReturnType);
    // Options (DETERMINISTIC, PIPELINED, ...) and AUTHID follow the heading on its line.
    for (int i = 0; i < countOf(s->FuncHints); ++i)
        text += DmChars + pp::node(nodeAt(s->FuncHints, i));
    if (auto* a = s->AuthidClause) text += DmChars + tok(a->Token1) + DmChars + tok(a->Token2);
    return text + terminator(s);
}

WideString TPlsqlStatementPP::print(TPlsqlStatement* s) {
    switch (s->SqlStatementType) {
        case sstplsql_block:
        case sstplsql_createprocedure:
        case sstplsql_createfunction:
        case sstplsql_createpackage:
        case sstplsql_createtrigger:
        case sstplsql_createtype:
        case sstOracleExecuteImmediate:
        case sstPlsql_TableTypeDef:
        case sstPlsql_VarrayTypeDef:
            if (s->GetRoot() != nullptr && s->GetRoot()->CustomPP() != nullptr)
                return s->GetRoot()->GetAsPrettyText();
            break;
        default:
            break;
    }
    // Any other unit (a type body, a forward type declaration) keeps its own text, with its
    // comments, rather than printing as nothing.
    WideString written = pp::ownText(s);
    pp::noteNoPrinter(s, written);
    return written;
}

// The command as written, continued lines included: a token's pretty text would give its words
// the letter case of SQL, and the command keeps the case it was written in. Like every token,
// its first word brings the comments on the lines above it, and its last one the comment that
// ends its line; a comment on a later line belongs to the statement after it.
WideString TSqlplusCmdStatementPP::print(TSqlplusCmdStatement* s) {
    TSourceToken* first = nullptr;
    TSourceToken* last = nullptr;
    for (int i = 0; i < s->SourceTokenList->Count(); ++i) {
        TSourceToken* t = s->SourceTokenList->GetItem(i);
        if (t->TokenCode == 0 || !t->IsSolidToken()) continue;
        if (first == nullptr) first = t;
        last = t;
    }
    WideString text = pp::writtenText(first, last);
    while (!text.empty() && (text.back() == u' ' || text.back() == u'\t' || text.back() == u'\r' ||
                             text.back() == u'\n'))
        text.pop_back();
    return text;
}

}  // namespace zant
