// TInsertSqlStatement: construction, binding of the raw INSERT node into the model, and the
// visitor walk. Texts and layout live in their own files.
#include "statements/insertstatement.h"

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_simple.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"
#include "platform/widestring.h"
#include "statements/dmlcommon.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using parsenodes::rawToken;
using parsenodes::visit;

/// The last solid token of the statement's own tokens that is not its terminator; nullptr when
/// none.
TSourceToken* lastOwnSolidToken(TCustomSqlStatement* s) {
    for (int i = s->SourceTokenList->Count() - 1; i >= 0; --i) {
        TSourceToken* t = s->SourceTokenList->GetItem(i);
        if (t->TokenCode == 0 || !t->IsSolidToken() || t == s->TerminatorToken) continue;
        return t;
    }
    return nullptr;
}

/// The first solid token after `token` in its list; nullptr when none.
TSourceToken* nextSolid(TSourceToken* token) {
    if (token == nullptr || token->Container == nullptr) return nullptr;
    TSourceTokenList* list = token->Container;
    for (int i = token->PosInList + 1; i < list->Count(); ++i)
        if (list->GetItem(i)->IsSolidToken()) return list->GetItem(i);
    return nullptr;
}

}  // namespace

TInsertSqlStatement::TInsertSqlStatement(TDbVendor vendor)
    : TCustomSqlStatement(vendor), ValueList(std::make_unique<TKxFieldList>()) {
    SqlStatementType = sstInsert;
}

TInsertSqlStatement::~TInsertSqlStatement() = default;

TKx_InsertStmt* TInsertSqlStatement::rawInsert() const {
    return Root != nullptr && Root->NodeTag == T_InsertStmt ? dynamic_cast<TKx_InsertStmt*>(Root)
                                                            : nullptr;
}

TSourceToken* TInsertSqlStatement::valuesToken(int i) const {
    TKx_InsertStmt* r = rawInsert();
    return r != nullptr ? rawToken(dynamic_cast<TKx_Node*>(r->Slot6), i) : nullptr;
}

void TInsertSqlStatement::clear() {
    CTE = nullptr;
    ValueType = ivtNone;
    SubQuery = nullptr;
    ExecPart = nullptr;
    MultiValueList.clear();
    ValueList->Clear();
    TCustomSqlStatement::clear();
}

void TInsertSqlStatement::AnalyzeColumns(TKx_List* list) {
    for (TKxVisitedAbs* item : list->Items) {
        TKx_Node* node = asNode(item);
        if (node == nullptr) continue;
        auto* field = new TKxField(this);
        field->SourceNode = node;
        field->SeparatorToken = node->SeparatorToken;
        field->Location = elinsertcolumns;
        ExpressionToField(this, node, field);
        getFields()->Add(field);
    }
}

int TInsertSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    TKx_InsertStmt* r = rawInsert();
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    try {
        if (r->CteList != nullptr) {
            isHasCTE = true;
            DoParseCTE(r->CteList, r->_stCteToken1, r->_stCteToken2);
        }
        TopClause = r->TopClause;
        if (TopClause != nullptr) TopClause->DoParse(this);
        ReturningClause = r->ReturningClause;
        IsWithInto = r->HasInto;
        if (TKx_TableRef* ref = r->TargetTable) {
            TargetTable = AnalyzeTableElement(this, ref);
            if (TargetTable != nullptr) {
                TargetTable->SeteffectType(tetInsert);
                // The parentheses belong to the column list, not around the table.
                if (TargetTable->LeftParen == ref->ColumnListLeftParen) {
                    TargetTable->LeftParen = nullptr;
                    TargetTable->RightParen = nullptr;
                }
                if (ref->ColumnListLeftParen != nullptr)
                    TargetTable->GetRawTokens()->Add(ref->ColumnListLeftParen);
                if (ref->TargetColumns != nullptr) AnalyzeColumns(ref->TargetColumns);
                if (ref->ColumnListRightParen != nullptr)
                    TargetTable->GetRawTokens()->Add(ref->ColumnListRightParen);
            }
        }
        OutputClause = r->OutputClause;
        dml::bindNode(OutputClause, this);
        if (r->Query != nullptr) {
            SubQuery = makeSubqueryStatement(r->Query, this);
            if (SubQuery != nullptr) SubQuery->Location = elinsertSubquery;
            ValueType = ivtSubquery;
        } else if (r->ExecNode != nullptr) {
            ValueType = ivtMssqlExec;
            // The EXECUTE runs from the first solid token after the target (or the OUTPUT
            // clause) to the statement's last solid token.
            TSourceToken* before = OutputClause != nullptr ? OutputClause->GetEndToken() : nullptr;
            if (before == nullptr && TargetTable != nullptr)
                before = parsenodes::rawCount(TargetTable) >= 2 ? rawToken(TargetTable, 1)
                                                                : TargetTable->GetEndToken();
            TSourceToken* end = ReturningClause != nullptr ? nullptr : lastOwnSolidToken(this);
            auto* part = new TKxSimpleNode(this);
            part->setStartToken(nextSolid(before));
            part->setEndToken(end);
            ExecPart = part;
        } else if (r->DefaultValues) {
            ValueType = ivtMssqlDefaultValues;
        } else {
            ValueType = ivtValue;
            if (r->MultiValueList != nullptr) {
                for (TKxVisitedAbs* item : r->MultiValueList->Items) {
                    auto* rowNode = dynamic_cast<TKx_RowValueExpressionListNode*>(item);
                    if (rowNode == nullptr) continue;
                    TInsertValueRow row;
                    row.Values = std::make_unique<TKxFieldList>();
                    row.Values->SetDBVendor(DBVendor);
                    row.Values->Location = elinsertvalues;
                    row.LeftParen = rowNode->LeftParen;
                    row.RightParen = rowNode->RightParen;
                    row.SeparatorToken = rowNode->SeparatorToken;
                    if (rowNode->Items != nullptr) {
                        for (TKxVisitedAbs* v : rowNode->Items->Items) {
                            auto* target = dynamic_cast<TKx_ResTarget*>(v);
                            if (target == nullptr) continue;
                            auto* field = new TKxField(this);
                            field->SourceNode = target;
                            field->SeparatorToken = target->SeparatorToken;
                            field->AliasClause = target->AliasClause;
                            ExpressionToField(this, target->Expression, field);
                            row.Values->Add(field);
                        }
                    }
                    MultiValueList.push_back(std::move(row));
                }
            }
        }
        Parsed = true;
        return 0;
    } catch (const std::exception& e) {
        Parsed = false;
        SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
        return -1;
    }
}

void TInsertSqlStatement::Iterate(TKxVisitorAbs* visitor) {
    TKx_InsertStmt* r = rawInsert();
    if (r == nullptr) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(CTE, visitor);
        visit(rawToken(r, 0), visitor);
        visit(TopClause, visitor);
        if (IsWithInto) visit(rawToken(r, 1), visitor);
        if (TargetTable != nullptr) {
            visit(TargetTable, visitor);
            visit(rawToken(TargetTable, 0), visitor);
            if (getFields()->Count() > 0) getFields()->Iterate(visitor);
            visit(rawToken(TargetTable, 1), visitor);
        }
        visit(OutputClause, visitor);
        switch (ValueType) {
            case ivtValue:
                visit(valuesToken(0), visitor);
                for (const TInsertValueRow& row : MultiValueList) {
                    visit(row.SeparatorToken, visitor);
                    visit(row.LeftParen, visitor);
                    row.Values->Iterate(visitor);
                    visit(row.RightParen, visitor);
                }
                break;
            case ivtSubquery: visit(SubQuery, visitor); break;
            case ivtMssqlExec: visit(ExecPart, visitor); break;
            case ivtMssqlDefaultValues:
                visit(valuesToken(0), visitor);
                visit(valuesToken(1), visitor);
                break;
            default: break;
        }
        visit(ReturningClause, visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
