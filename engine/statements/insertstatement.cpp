// TInsertSqlStatement: construction, binding of the raw INSERT node into the model, and the
// visitor walk. Texts and layout live in their own files.
#include "statements/insertstatement.h"

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_simple.h"
#include "nodes/u_nodes_small.h"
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
    // The scan runs from the end, so the first token that passes is the last one in the text. The
    // terminator is skipped by identity: for "exec p 1;" with ";" as TerminatorToken the result is
    // "1".
    for (int i = s->SourceTokenList->Count() - 1; i >= 0; --i) {
        TSourceToken* t = s->SourceTokenList->GetItem(i);
        if (t->TokenCode == 0 || !t->IsSolidToken() || t == s->TerminatorToken) continue;
        return t;
    }
    return nullptr;
}

/// The first solid token after `token` in its list; nullptr when none.
TSourceToken* nextSolid(TSourceToken* token) {
    // A null token, or one that sits in no list, gives nullptr, so DoParseStatement can pass on a
    // start point it did not find.
    if (token == nullptr || token->Container == nullptr) return nullptr;
    TSourceTokenList* list = token->Container;
    for (int i = token->PosInList + 1; i < list->Count(); ++i)
        if (list->GetItem(i)->IsSolidToken()) return list->GetItem(i);
    return nullptr;
}

}  // namespace

// ValueList is created here and nowhere else. Binding, walk and layout dereference it without a
// test, so it has to stay non-null for the statement's whole life.
TInsertSqlStatement::TInsertSqlStatement(TDbVendor vendor)
    : TCustomSqlStatement(vendor), ValueList(std::make_unique<TKxFieldList>()) {
    SqlStatementType = sstInsert;
}

TInsertSqlStatement::~TInsertSqlStatement() = default;

// DoParseStatement, Iterate and the layout methods all get the raw node here and stop or fall back
// on nullptr. The static_cast is valid only because the tag has been compared first.
TKx_InsertStmt* TInsertSqlStatement::rawInsert() const {
    // Only the INSERT node has the tag (a dynamic_cast costs on every look at the node).
    return Root != nullptr && Root->NodeTag == T_InsertStmt ? static_cast<TKx_InsertStmt*>(Root)
                                                            : nullptr;
}

// Binding and walk have to agree on this answer: DoParseStatement fills ValueList only when it is
// true, and Iterate asks again before it visits the parentheses of the single row.
bool TInsertSqlStatement::holdsSingleRow() const {
    return DBVendor != DbVMssql && DBVendor != DbVMysql && DBVendor != DbVDB2;
}

// The meaning of the index depends on the kind of insert. For a single row 0 is VALUES, 1 is "("
// and 2 is ")"; for DEFAULT VALUES 0 and 1 are the two keywords.
TSourceToken* TInsertSqlStatement::valuesToken(int i) const {
    TKx_InsertStmt* r = rawInsert();
    return r != nullptr && r->Slot6 != nullptr ? rawToken(r->Slot6->AsKxNode(), i) : nullptr;
}

void TInsertSqlStatement::clear() {
    CTE = nullptr;
    ValueType = ivtNone;
    SubQuery = nullptr;
    ExecPart = nullptr;
    MultiValueList.clear();
    InsertIntoValues.clear();
    InsertConditions.clear();
    // The list is emptied rather than released, because nothing creates it again after
    // construction.
    ValueList->Clear();
    TCustomSqlStatement::clear();
}

// An INTO target of a multi-table INSERT passes its own list, so its columns do not mix with those
// of the statement or of another target.
void TInsertSqlStatement::AnalyzeColumns(TKx_List* list, TKxFieldList* into) {
    if (into == nullptr) into = getFields();
    for (TKxVisitedAbs* item : list->Items) {
        TKx_Node* node = asNode(item);
        // Items that are not nodes are passed over, so the field count can be smaller than the
        // item count of the raw list.
        if (node == nullptr) continue;
        auto* field = new TKxField(this);
        field->SourceNode = node;
        field->SeparatorToken = node->SeparatorToken;
        // The location is set before ExpressionToField gets the field, so the field is already
        // marked as an insert column while its expression is bound.
        field->Location = elinsertcolumns;
        ExpressionToField(this, node, field);
        into->Add(field);
    }
}

// Only result targets become fields. The field points at the whole target as its source, while the
// expression bound is the one inside it. No location is set on the fields here; each caller sets
// elinsertvalues on the list beforehand, and `into` must not be null.
void TInsertSqlStatement::AnalyzeValues(TKx_List* list, TKxFieldList* into) {
    for (TKxVisitedAbs* v : list->Items) {
        auto* target = dynamic_cast<TKx_ResTarget*>(v);
        if (target == nullptr) continue;
        auto* field = new TKxField(this);
        field->SourceNode = target;
        field->SeparatorToken = target->SeparatorToken;
        field->AliasClause = target->AliasClause;
        ExpressionToField(this, target->Expression, field);
        into->Add(field);
    }
}

// Without a table the column list is not analysed either, and the caller's list stays as it was.
TKxTable* TInsertSqlStatement::AnalyzeTarget(TKx_TableRef* ref, TKxFieldList* columns) {
    TKxTable* table = AnalyzeTableElement(this, ref);
    if (table == nullptr) return nullptr;
    table->SeteffectType(tetInsert);
    // The parentheses belong to the column list, not around the table.
    if (table->LeftParen == ref->ColumnListLeftParen) {
        table->LeftParen = nullptr;
        table->RightParen = nullptr;
    }
    // The order of the two Add calls matters, because walk and layout fetch the parentheses by
    // index: for t (a, b), raw token 0 of the table is "(" and 1 is ")".
    if (ref->ColumnListLeftParen != nullptr) table->GetRawTokens()->Add(ref->ColumnListLeftParen);
    if (ref->TargetColumns != nullptr) AnalyzeColumns(ref->TargetColumns, columns);
    if (ref->ColumnListRightParen != nullptr) table->GetRawTokens()->Add(ref->ColumnListRightParen);
    return table;
}

// A holder whose Node2 is null or of another kind ends up with a null node here. IterateIntoTarget
// reads a null token 0 as "no VALUES part".
TSourceToken* TInsertIntoTarget::valuesToken(int i) const {
    return Holder != nullptr ? rawToken(dynamic_cast<TKx_Node*>(Holder->Node2), i) : nullptr;
}

// Both lists are created even if the target has no columns or no values, so the walk and
// LayoutIntoTarget can use them without a null test. INTO t (a, b) VALUES (1, 2) gives two fields
// in each list; INTO t alone gives two empty lists.
TInsertIntoTarget TInsertSqlStatement::BindIntoTarget(TKx_DummyNode* holder) {
    TInsertIntoTarget target;
    target.Holder = holder;
    target.Columns = std::make_unique<TKxFieldList>();
    target.Columns->SetDBVendor(DBVendor);
    target.Columns->Location = elinsertcolumns;
    target.Values = std::make_unique<TKxFieldList>();
    target.Values->SetDBVendor(DBVendor);
    target.Values->Location = elinsertvalues;
    if (auto* ref = dynamic_cast<TKx_TableRef*>(holder->Node1))
        target.Table = AnalyzeTarget(ref, target.Columns.get());
    if (auto* values = dynamic_cast<TKxinsert_rest*>(holder->Node2))
        if (values->ValueList != nullptr) AnalyzeValues(values->ValueList, target.Values.get());
    return target;
}

// Shared clauses are bound first, then the multi-table parts, then one source of data picked by
// the if-else chain. The chain reads what the earlier steps left: ValueType from the multi-table
// parts, and OutputClause and TargetTable to find where an EXECUTE starts.
int TInsertSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    TKx_InsertStmt* r = rawInsert();
    // With another root nothing is touched, not even the owner.
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    // Anything derived from std::exception that is thrown while binding ends as an error message
    // and -1; other exceptions pass through to the caller.
    try {
        if (r->CteList != nullptr) {
            isHasCTE = true;
            DoParseCTE(r->CteList, r->_stCteToken1, r->_stCteToken2);
        }
        dml::bindOracleHint(this, rawToken(r, 0));
        TopClause = r->TopClause;
        if (TopClause != nullptr) TopClause->DoParse(this);
        ReturningClause = r->ReturningClause;
        if (DBVendor == DbVOracle) dml::markReturningKeywords(ReturningClause);
        IsWithInto = r->HasInto;
        if (TKx_TableRef* ref = r->TargetTable) {
            TargetTable = AnalyzeTarget(ref, getFields());
        }
        // Oracle multi-table INSERT: WHEN parts, then the INTO targets (those after ELSE when
        // there are WHEN parts).
        markKeyword(r->AllOrFirstToken);
        if (r->InsertConditions != nullptr) {
            // Each INTO of a multi-table INSERT is Token1 of its holder and is walked from there.
            // The flag is cleared so that Iterate does not also visit raw token 1 of the INSERT
            // node.
            IsWithInto = false;
            ValueType = ivtMultiTable;
            for (TKxVisitedAbs* item : r->InsertConditions->Items) {
                auto* holder = dynamic_cast<TKx_DummyNode*>(item);
                if (holder == nullptr) continue;
                TInsertCondition part;
                part.Holder = holder;
                part.Condition = asExpr(holder->Node1);
                if (part.Condition != nullptr) part.Condition->doParse(this, elUnknown, true, nullptr);
                // A WHEN part without a target list is still stored, so its WHEN, condition and
                // THEN are walked.
                if (auto* targets = dynamic_cast<TKx_List*>(holder->Node5))
                    for (TKxVisitedAbs* t : targets->Items)
                        if (auto* h = dynamic_cast<TKx_DummyNode*>(t))
                            part.Targets.push_back(BindIntoTarget(h));
                // The part has to be moved: its targets hold their field lists by unique_ptr and
                // cannot be copied.
                InsertConditions.push_back(std::move(part));
            }
        }
        // This is a separate test, not an else, because both lists can be present. WHEN a > 0 THEN
        // INTO t ELSE INTO u gives one condition with target t, and u lands in InsertIntoValues.
        if (r->IntoValues != nullptr) {
            IsWithInto = false;
            ValueType = ivtMultiTable;
            for (TKxVisitedAbs* item : r->IntoValues->Items)
                if (auto* h = dynamic_cast<TKx_DummyNode*>(item))
                    InsertIntoValues.push_back(BindIntoTarget(h));
        }
        OutputClause = r->OutputClause;
        dml::bindNode(OutputClause, this);
        // The first source present wins. A multi-table INSERT takes its rows from a query too, so
        // SubQuery is bound here while the kind stays ivtMultiTable.
        if (r->Query != nullptr) {
            SubQuery = makeSubqueryStatement(r->Query, this);
            if (SubQuery != nullptr) SubQuery->Location = elinsertSubquery;
            if (ValueType != ivtMultiTable) ValueType = ivtSubquery;
        } else if (r->ExecNode != nullptr) {
            ValueType = ivtMssqlExec;
            // The EXECUTE runs from the first solid token after the target (or the OUTPUT
            // clause) to the statement's last solid token.
            TSourceToken* before = OutputClause != nullptr ? OutputClause->GetEndToken() : nullptr;
            // Two raw tokens mean a column list was written, and the second is its ")". For INSERT
            // INTO t (a) EXEC p 1 the search starts after ")" and finds EXEC; without the column
            // list it starts after the end of the table.
            if (before == nullptr && TargetTable != nullptr)
                before = parsenodes::rawCount(TargetTable) >= 2 ? rawToken(TargetTable, 1)
                                                                : TargetTable->GetEndToken();
            TSourceToken* end = ReturningClause != nullptr ? nullptr : lastOwnSolidToken(this);
            auto* part = new TKxSimpleNode(this);
            part->setStartToken(nextSolid(before));
            part->setEndToken(end);
            ExecPart = part;
        } else if (r->DefaultValues) {
            // There is nothing to bind, as both keywords are reached through valuesToken.
            ValueType = ivtMssqlDefaultValues;
        } else if (r->FunctionTable != nullptr) {
            // INSERT INTO t VALUES f(...): a call that returns the rows.
            ValueType = ivtOracleFuncTable;
            if (TKxCustomExpression* call = asExpr(r->FunctionTable))
                call->doParse(this, elUnknown, true, nullptr);
        } else if (r->RecordValue != nullptr) {
            // INSERT INTO t VALUES rec: a PL/SQL record; nothing to resolve.
            ValueType = ivtOracleRecord;
        } else if (ValueType != ivtMultiTable) {
            // This is the fallback kind when no other source was found, so it does not prove that
            // rows exist: both value lists may be empty.
            ValueType = ivtValue;
            if (r->MultiValueList != nullptr) {
                // One entry a row: room for them all at once, none left by doubling.
                MultiValueList.reserve(r->MultiValueList->Items.size());
                // VALUES (1, 2), (3, 4) gives two rows of two fields each, the second carrying the
                // comma in front of it.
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
                    // Empty parentheses still make a row, with an empty list, so that "(" and ")"
                    // are walked.
                    if (rowNode->Items != nullptr) AnalyzeValues(rowNode->Items, row.Values.get());
                    MultiValueList.push_back(std::move(row));
                }
            } else if (r->ValueList != nullptr && holdsSingleRow()) {
                // One row: VALUES (a, b).
                ValueList->SetDBVendor(DBVendor);
                ValueList->Location = elinsertvalues;
                // Only the values go into the list. The parentheses of this form stay raw tokens,
                // read as valuesToken(1) and valuesToken(2), whereas a row in MultiValueList
                // carries its own.
                AnalyzeValues(r->ValueList, ValueList.get());
            }
        }
        // MySQL INSERT ... SET a = (SELECT ...): each assignment is bound, so that a query in
        // it becomes a statement of its own as in any other expression.
        if (r->Slot7 != nullptr && r->SetColumns != nullptr)
            for (TKxVisitedAbs* item : r->SetColumns->Items)
                if (TKxCustomExpression* e = asExpr(asNode(item)))
                    e->doParse(this, elUnknown, true, nullptr);
        // This comes after all binding steps, so an exception in any of them skips it.
        Parsed = true;
    } catch (const std::exception& e) {
        Parsed = false;
        SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
        return -1;
    }
    // A part no class of the model holds leaves the statement to the fallback formatter.
    if (DBVendor == DbVOracle && !dml::offersEveryToken(this)) {
        // The check runs for Oracle alone and after a successful binding. It takes back the parsed
        // state without setting an error message.
        Parsed = false;
        return -1;
    }
    return 0;
}

// Parts are visited in written order: INTO t (a) VALUES (1) gives INTO, t, "(", a, ")", VALUES,
// "(", 1, ")".
void TInsertSqlStatement::IterateIntoTarget(const TInsertIntoTarget& target,
                                            TKxVisitorAbs* visitor) {
    visit(target.Holder->Token1, visitor);
    if (target.Table != nullptr) {
        visit(target.Table, visitor);
        visit(rawToken(target.Table, 0), visitor);
        target.Columns->Iterate(visitor);
        visit(rawToken(target.Table, 1), visitor);
    }
    if (target.valuesToken(0) != nullptr) {
        visit(target.valuesToken(0), visitor);
        visit(target.valuesToken(1), visitor);
        target.Values->Iterate(visitor);
        visit(target.valuesToken(2), visitor);
    }
}

// The order of the visits is the order in which a visitor meets the parts, so a newly bound clause
// has to be added at its written place. Optional parts are mostly handed to visit untested, which
// relies on visit accepting null.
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
        // Raw token 0 is INSERT and 1 is taken as INTO only while the flag holds.
        if (IsWithInto) visit(rawToken(r, 1), visitor);
        if (ValueType == ivtMultiTable) {
            visit(r->AllOrFirstToken, visitor);
            for (const TInsertCondition& part : InsertConditions) {
                visit(part.Holder->Token1, visitor);
                visit(part.Condition, visitor);
                visit(part.Holder->Token2, visitor);
                for (const TInsertIntoTarget& target : part.Targets) IterateIntoTarget(target, visitor);
            }
            // ELSE stands between the WHEN parts and the targets it governs, so it is visited
            // before InsertIntoValues.
            visit(r->ElseToken, visitor);
            for (const TInsertIntoTarget& target : InsertIntoValues) IterateIntoTarget(target, visitor);
        }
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
                // This repeats the condition under which DoParseStatement filled ValueList. With
                // row nodes present the parentheses come from the rows below, so they are not
                // visited twice.
                if (r->MultiValueList == nullptr && r->ValueList != nullptr && holdsSingleRow()) {
                    // One row held by ValueList: VALUES ( values ).
                    visit(valuesToken(1), visitor);
                    ValueList->Iterate(visitor);
                    visit(valuesToken(2), visitor);
                }
                for (const TInsertValueRow& row : MultiValueList) {
                    // The comma belongs to the row after it, so it goes first: two rows give "(",
                    // values, ")", ",", "(", values, ")".
                    visit(row.SeparatorToken, visitor);
                    visit(row.LeftParen, visitor);
                    row.Values->Iterate(visitor);
                    visit(row.RightParen, visitor);
                }
                break;
            case ivtSubquery:
            // Both kinds keep their query in SubQuery; the INTO targets of the multi-table form
            // have been walked above.
            case ivtMultiTable: visit(SubQuery, visitor); break;
            case ivtMssqlExec: visit(ExecPart, visitor); break;
            case ivtMssqlDefaultValues:
                visit(valuesToken(0), visitor);
                visit(valuesToken(1), visitor);
                break;
            case ivtOracleFuncTable:
                // The keyword comes from the raw node's own ValuesToken here, not from
                // valuesToken, which reads Slot6.
                visit(r->ValuesToken, visitor);
                visit(r->FunctionTable, visitor);
                break;
            case ivtOracleRecord:
                visit(r->ValuesToken, visitor);
                visit(r->RecordValue, visitor);
                break;
            default: break;
        }
        visit(ReturningClause, visitor);
        // The error logging clause has no bound object in this class, so its raw tokens are
        // visited one by one, after RETURNING.
        if (TKx_DummyNode* logging = r->ErrorLoggingClause)
            for (int i = 0; i < logging->GetRawTokens()->Count(); ++i)
                visit(logging->GetRawTokens()->GetItem(i), visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
