// TDeleteSqlStatement: construction, binding of the raw DELETE node, the visitor walk, the
// rebuilt text and the XML. Layout lives in deletestatement_layout.cpp.
#include "statements/deletestatement.h"

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_options.h"
#include "platform/widestring.h"
#include "statements/dmlcommon.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using parsenodes::isBlankText;
using parsenodes::rawCount;
using parsenodes::rawToken;
using parsenodes::visit;

}  // namespace

TDeleteSqlStatement::TDeleteSqlStatement(TDbVendor vendor)
    : TCustomSqlStatement(vendor), JoinTables(std::make_unique<TKxJoinList>()) {
    SqlStatementType = sstDelete;
}

TDeleteSqlStatement::~TDeleteSqlStatement() = default;

TKx_DeleteStmt* TDeleteSqlStatement::rawDelete() const {
    return Root != nullptr && Root->NodeTag == T_DeleteStmt ? dynamic_cast<TKx_DeleteStmt*>(Root)
                                                            : nullptr;
}

TSourceToken* TDeleteSqlStatement::secondFromKeyword() const {
    TKx_DeleteStmt* r = rawDelete();
    return r != nullptr ? rawToken(r->FromNode, 0) : nullptr;
}

TSourceToken* TDeleteSqlStatement::whereKeyword() const {
    TKx_DeleteStmt* r = rawDelete();
    return r != nullptr ? rawToken(r->WhereNode, 0) : nullptr;
}

void TDeleteSqlStatement::clear() {
    CTE = nullptr;
    JoinTables->Clear();
    TCustomSqlStatement::clear();
}

int TDeleteSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    TKx_DeleteStmt* r = rawDelete();
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    try {
        dml::bindOracleHint(this, r->_stDelete);
        if (r->CteList != nullptr) {
            isHasCTE = true;
            DoParseCTE(r->CteList, r->_stCteToken1, r->_stCteToken2);
        }
        TopClause = r->TopClause;
        if (TopClause != nullptr) TopClause->DoParse(this);
        IsHasFrom = !r->WithoutFrom && r->_stFrom != nullptr;
        TargetTable = AnalyzeTableElement(this, r->TargetTable);
        if (TargetTable != nullptr) TargetTable->SeteffectType(tetDelete);
        if (r->FromList != nullptr)
            for (TKxVisitedAbs* entry : r->FromList->Items)
                if (TKxJoin* join = dml::joinOfItem(this, asNode(entry), tetSelect))
                    JoinTables->Add(join);
        OutputClause = r->OutputClause;
        dml::bindNode(OutputClause, this);
        dml::bindWhere(this, r->WhereCondition, r->WhereNode);
        ReturningClause = r->ReturningClause;
        if (DBVendor == DbVOracle) dml::markReturningKeywords(ReturningClause);
        MssqlOptionClause = r->OptionClause;
        Parsed = true;
    } catch (const std::exception& e) {
        Parsed = false;
        SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
        return -1;
    }
    // A failure of the alias repair leaves the statement bound.
    try {
        dml::repairTableAliases(this);
    } catch (const std::exception&) {
    }
    // A clause no part of the model holds leaves the statement to the fallback formatter.
    if (DBVendor == DbVOracle && !dml::offersEveryToken(this)) {
        Parsed = false;
        return -1;
    }
    return 0;
}

void TDeleteSqlStatement::Iterate(TKxVisitorAbs* visitor) {
    TKx_DeleteStmt* r = rawDelete();
    if (r == nullptr) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(CTE, visitor);
        visit(r->_stDelete, visitor);
        visit(TopClause, visitor);
        visit(r->_stFrom, visitor);
        visit(TargetTable, visitor);
        visit(OutputClause, visitor);
        if (JoinTables->Count() > 0) {
            visit(secondFromKeyword(), visitor);
            JoinTables->Iterate(visitor);
        }
        if (WhereClause != nullptr) {
            for (int i = 0; i < rawCount(r->WhereNode); ++i) visit(rawToken(r->WhereNode, i), visitor);
            visit(WhereClause, visitor);
        }
        visit(ReturningClause, visitor);
        visit(MssqlOptionClause, visitor);
        visitor->PostExecute(this);
    });
}

// ---- Texts ----------------------------------------------------------------------------------

WideString TDeleteSqlStatement::GetTableText() {
    return TargetTable != nullptr ? TargetTable->GetAsText() : WideString();
}

WideString TDeleteSqlStatement::GetFromClauseAsText() {
    return dml::joinPlaced(
        JoinTables->Count(), [&](int i) { return JoinTables->GetItem(i)->GetAsText(); },
        [&](int i) { return JoinTables->GetItem(i)->SeparatorToken; },
        gFmtOpt->Select_fromclause_Style, true);
}

WideString TDeleteSqlStatement::GetMssqlOptionClauseText() {
    return MssqlOptionClause != nullptr ? MssqlOptionClause->GetAsPrettyText() : WideString();
}

void TDeleteSqlStatement::BuildSql() {
    if (rawDelete() == nullptr) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    WideString text = u"Delete";
    if (DBVendor == DbVOracle && !OracleHint.empty()) {
        text += u" " + OracleHint.str() + u" ";
        if (OracleHint.str().rfind(u"--+", 0) == 0) text += u"\r\n";
    }
    if (TopClause != nullptr) text += u" " + TopClause->GetAsText();
    text += u" ";
    if (IsHasFrom) text += u"from ";
    text += GetTableText();
    if (OutputClause != nullptr) text = PPAddLinebreak(text) + OutputClause->GetAsText();
    const WideString from = GetFromClauseAsText();
    if (!from.empty()) text += u"\r\n  From " + from;
    const WideString where = GetWhereClauseText();
    if (!isBlankText(where)) text += u"\r\nWhere " + where;
    const WideString returning = ReturningClause != nullptr ? ReturningClause->GetAsText() : WideString();
    if (!isBlankText(returning)) text += u"\r\n" + returning;
    const WideString option = GetMssqlOptionClauseText();
    if (!isBlankText(option)) text = PPAddLinebreak(text) + option;
    if (CTE != nullptr) text = PPAddLinebreak(CTE->GetAsText()) + text;
    if (TerminatorToken != nullptr) text += TerminatorToken->AsText;
    SqlText = text;
}

WideString TDeleteSqlStatement::GetAsXmlText() {
    TKx_DeleteStmt* r = rawDelete();
    if (r == nullptr) return TCustomSqlStatement::GetAsXmlText();
    WideString text = u"<deletestmt hasfrom=\"";
    text += r->_stFrom != nullptr ? u"true" : u"false";
    text += u"\">";
    if (CTE != nullptr) text += PPAddLinebreak(CTE->GetAsXmlText());
    if (TargetTable != nullptr) text += TargetTable->GetAsXmlText();
    if (JoinTables->Count() > 0)
        text += u"<deletefromtables>" + JoinTables->GetAsXmlText() + u"</deletefromtables>";
    if (WhereClause != nullptr) {
        text += u"<whereclause>";
        for (int i = 1; i < rawCount(r->WhereNode); ++i)
            text += rawToken(r->WhereNode, i)->GetAsXmlText();
        text += WhereClause->GetAsXmlText() + u"</whereclause>";
    }
    if (ReturningClause != nullptr) text += ReturningClause->GetAsXmlText();
    text += u"</deletestmt>";
    return text;
}

}  // namespace zant
