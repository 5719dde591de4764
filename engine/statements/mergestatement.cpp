// TMergeSqlStatement: construction, binding of the raw MERGE node (the WHEN arms bind
// themselves), the visitor walk, the rebuilt text and the layout.
//
//   merge t using s on t.id = s.id when matched then update set a = s.a
//
//   MERGE t
//   USING s
//   ON t.id = s.id
//   WHEN MATCHED THEN
//     UPDATE SET a = s.a
#include "statements/mergestatement.h"

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_options.h"
#include "nodes/u_parsenodes_dml.h"
#include "platform/widestring.h"
#include "statements/dmlcommon.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using parsenodes::tokenText;
using parsenodes::visit;

}  // namespace

// Turns a raw MERGE node held in Root into a bound model, then walks it, writes it back as text
// and prepares its layout. Binding fills the target, source and condition fields, and the walk,
// text and layout code read those fields together with the raw node's keyword tokens, so
// DoParseStatement has to run before they give a full result. The Oracle form branches off in each
// of these stages to its own helpers. When Root is not a MERGE node, the walk and the text fall
// back to the base class, while binding fails and layout does nothing.
TMergeSqlStatement::TMergeSqlStatement(TDbVendor vendor)
    : TCustomSqlStatement(vendor),
      UpdateSetItems(std::make_unique<TKxFieldList>()),
      InsertColumns(std::make_unique<TKxFieldList>()),
      InsertValues(std::make_unique<TKxFieldList>()) {
    SqlStatementType = sstMerge;
}

TMergeSqlStatement::~TMergeSqlStatement() = default;

// Gives null both for a missing Root and for a Root with another tag, so callers need one null
// test. The tag is compared first, and the cast then confirms the type.
TKx_MergeStmt* TMergeSqlStatement::rawMerge() const {
    return Root != nullptr && Root->NodeTag == T_MergeStmt ? dynamic_cast<TKx_MergeStmt*>(Root)
                                                           : nullptr;
}

// Reads straight from the raw node, so the list is available before binding; null means no WHEN
// list or a Root that is not a MERGE.
TKx_List* TMergeSqlStatement::getMerge_clause_list() const {
    TKx_MergeStmt* r = rawMerge();
    return r != nullptr ? r->WhenClauses : nullptr;
}

TKxCustomExpression* TMergeSqlStatement::getMerge_search_condition() const {
    TKx_MergeStmt* r = rawMerge();
    return r != nullptr ? r->OnCondition : nullptr;
}

TKx_Node* TMergeSqlStatement::getOutput_clause() const {
    TKx_MergeStmt* r = rawMerge();
    return r != nullptr ? r->OutputClause : nullptr;
}

// Resets the bound state so the statement can be bound again. The pointers are dropped without
// being deleted here, while the three field lists are emptied and kept, because they are created
// once in the constructor and used without a null check.
void TMergeSqlStatement::clear() {
    TCustomSqlStatement::clear();
    CTE = nullptr;
    SearchCondition = nullptr;
    MergeTargetTable = nullptr;
    MergeSourceTable = nullptr;
    MergeSourceJoin = nullptr;
    SourceQuery = nullptr;
    MatchedClause = nullptr;
    NotMatchedClause = nullptr;
    UpdateSetItems->Clear();
    InsertColumns->Clear();
    InsertValues->Clear();
}

int TMergeSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    TKx_MergeStmt* r = rawMerge();
    // Fails before any state is touched: no owner is set and no error message is recorded.
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    try {
        IsMatchedFirst = r->MatchOrder;
        // USING may be a name elsewhere; here it is the statement's keyword.
        if (r->_stUsing != nullptr && r->_stUsing->TokenType == ttIdentifier)
            r->_stUsing->TokenType = ttKeyWord;
        if (r->CteList != nullptr) {
            isHasCTE = true;
            DoParseCTE(r->CteList, r->_stCteToken1, r->_stCteToken2);
        }
        MergeTargetTable = AnalyzeTableElement(this, r->TargetTable);
        if (MergeTargetTable != nullptr) MergeTargetTable->SeteffectType(tetMerge);
        // The base class field and MergeTargetTable share one table object, so a change through
        // either is seen through both.
        TargetTable = MergeTargetTable;
        if (r->TopClause != nullptr) r->TopClause->DoParse(this);
        // The Oracle form finishes inside this block, on success or failure, so the source, WHEN
        // and OUTPUT binding below is not reached for it.
        if (isOracleForm()) {
            bindOracleForm(r);
            SearchCondition = r->OnCondition;
            if (SearchCondition != nullptr)
                SearchCondition->doParse(this, eljoinCondition, true, nullptr);
            // Set before the token check, which receives this statement, and taken back if the
            // check fails.
            Parsed = true;
            // A clause no part of the model holds leaves the statement to the fallback formatter.
            if (!dml::offersEveryToken(this)) {
                Parsed = false;
                return -1;
            }
            return 0;
        }
        // USING s JOIN u ON …: the joined tables are bound as a join.
        TKx_Node* joined = r->SourceTable != nullptr && r->SourceTable->AliasClause == nullptr
                               ? r->SourceTable->TableSource
                               : nullptr;
        // An example: USING s JOIN u ON s.id = u.id sets MergeSourceJoin to the whole join and
        // MergeSourceTable to its leftmost table, s. A source with an alias, or a plain table,
        // takes the else branch and leaves MergeSourceJoin unset.
        if (joined != nullptr && joined->NodeTag == T_JoinExpr) {
            MergeSourceJoin = AnalyzeJoin(this, joined, nullptr, true);
            if (MergeSourceJoin != nullptr) {
                MergeSourceJoin->DoParse(this);
                MergeSourceTable = MergeSourceJoin->GetLeftMostTable();
            }
        } else {
            MergeSourceTable = AnalyzeTableElement(this, r->SourceTable);
        }
        // With a join, this marks the leftmost table; the effect of the other joined tables is not
        // set here.
        if (MergeSourceTable != nullptr) MergeSourceTable->SeteffectType(tetSelect);
        // The arms are bound after the target and source, so both tables are already in place when
        // an arm is read.
        if (r->WhenClauses != nullptr)
            for (TKxVisitedAbs* entry : r->WhenClauses->Items) dml::bindNode(asNode(entry), this);
        dml::bindNode(r->OutputClause, this);
        SearchCondition = r->OnCondition;
        if (SearchCondition != nullptr) SearchCondition->doParse(this, eljoinCondition, true, nullptr);
        Parsed = true;
        return 0;
    } catch (const std::exception& e) {
        // A standard exception stops here and becomes a recorded error and -1. Fields bound before
        // the throw keep their values, so Parsed is what tells a complete model from a partial
        // one.
        Parsed = false;
        SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
        return -1;
    }
}

// The walk follows the written order: MERGE TOP (n) INTO t.
void TMergeSqlStatement::Iterate(TKxVisitorAbs* visitor) {
    TKx_MergeStmt* r = rawMerge();
    if (r == nullptr) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    // The walk runs inside a lambda, so the early return of the Oracle branch leaves the lambda
    // and not Iterate itself. That is why the branch calls PostExecute on its own, to keep it
    // paired with PreExecute.
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(CTE, visitor);
        visit(r->_stMerge, visitor);
        visit(r->TopClause, visitor);
        visit(r->_stInto, visitor);
        if (isOracleForm()) {
            iterateOracleForm(r, visitor);
            visitor->PostExecute(this);
            return;
        }
        visit(MergeTargetTable, visitor);
        visit(r->_stUsing, visitor);
        // One or the other is visited: with a join, MergeSourceTable is a table inside it, and
        // visiting both would reach that table twice.
        if (MergeSourceJoin != nullptr)
            visit(MergeSourceJoin, visitor);
        else
            visit(MergeSourceTable, visitor);
        visit(r->_stOn, visitor);
        visit(SearchCondition, visitor);
        if (r->WhenClauses != nullptr)
            for (TKxVisitedAbs* entry : r->WhenClauses->Items) visit(entry, visitor);
        visit(r->OutputClause, visitor);
        visit(r->TrailingClause, visitor);
        visitor->PostExecute(this);
    });
}

// Rebuilds SqlText from the parts. For the sample at the top, the target goes on the first line,
// the source and ON condition share the second, and the arm follows on the third.
void TMergeSqlStatement::BuildSql() {
    TKx_MergeStmt* r = rawMerge();
    if (r == nullptr) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    if (isOracleForm()) {
        buildOracleSql(r);
        return;
    }
    WideString text = tokenText(r->_stMerge, true);
    if (r->TopClause != nullptr) text += u" " + r->TopClause->GetAsText();
    if (r->_stInto != nullptr) text += u" " + r->_stInto->AsText;
    if (MergeTargetTable != nullptr) text += u" " + MergeTargetTable->GetAsText();
    text = PPAddLinebreak(text) + tokenText(r->_stUsing, true) + u" " +
           (MergeSourceJoin != nullptr    ? MergeSourceJoin->GetAsText()
            : MergeSourceTable != nullptr ? MergeSourceTable->GetAsText()
                                          : WideString()) +
           u" " + tokenText(r->_stOn, true) + u" " +
           (SearchCondition != nullptr ? SearchCondition->GetAsText() : WideString());
    if (r->WhenClauses != nullptr) {
        // This break precedes the first arm and the one in the loop precedes each later arm, so
        // two arms get two breaks and none trails the last.
        text = PPAddLinebreak(std::move(text));
        for (int i = 0; i < r->WhenClauses->Count(); ++i) {
            if (i > 0) text = PPAddLinebreak(std::move(text));
            if (TKx_Node* arm = asNode(r->WhenClauses->GetItems(i))) text += arm->GetAsText();
        }
    }
    if (r->OutputClause != nullptr) text = PPAddLinebreak(std::move(text)) + r->OutputClause->GetAsText();
    if (r->TrailingClause != nullptr)
        text = PPAddLinebreak(std::move(text)) + r->TrailingClause->GetAsPrettyText();
    // The CTE is put in front once the rest is built, and the terminator is added last so that it
    // follows whichever clause ends the statement.
    if (CTE != nullptr) text = PPAddLinebreak(CTE->GetAsText()) + text;
    if (TerminatorToken != nullptr) text += TerminatorToken->AsText;
    SqlText = text;
}

// Marks breaks on the tokens: after the end of the CTE, and before USING and ON. The WHEN arms of
// the general form get no break here; they are handed to the layout in p3_subnode.
void TMergeSqlStatement::p3_linebreak() {
    TKx_MergeStmt* r = rawMerge();
    if (r == nullptr) return;
    if (CTE != nullptr)
        if (TSourceToken* end = CTE->GetEndToken()) end->setpp_linebreakafter(1);
    dml::breakBefore(r->_stUsing);
    dml::breakBefore(r->_stOn);
    if (isOracleForm()) linebreakOracleForm(r);
}

// Hands each bound part to the layout in written order. The target, source and condition are
// passed with the keyword that introduces them (MERGE, USING, ON); the CTE, the arms and the
// trailing clauses are passed with none.
void TMergeSqlStatement::p3_subnode() {
    TKx_MergeStmt* r = rawMerge();
    if (r == nullptr) return;
    dml::layout(CTE, this, false, 0, nullptr, elUnknown);
    dml::layout(MergeTargetTable, this, false, 0, r->_stMerge, elUnknown);
    if (isOracleForm()) {
        subnodeOracleForm(r);
        return;
    }
    // The cast gives both branches of the conditional a common pointer type; as in the walk, the
    // join stands in for its leftmost table.
    dml::layout(MergeSourceJoin != nullptr ? static_cast<TKx_Node*>(MergeSourceJoin) : MergeSourceTable,
                this, false, 0, r->_stUsing, elUnknown);
    dml::layout(SearchCondition, this, false, 0, r->_stOn, elUnknown);
    if (r->WhenClauses != nullptr)
        for (TKxVisitedAbs* entry : r->WhenClauses->Items)
            dml::layout(asNode(entry), this, true, 0, nullptr, elUnknown);
    dml::layout(r->OutputClause, this, true, 0, nullptr, elUnknown);
    dml::layout(r->TrailingClause, this, true, 0, nullptr, elUnknown);
}

}  // namespace zant
