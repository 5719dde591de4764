// TMergeSqlStatement, the Oracle form: MERGE INTO t USING source ON (condition) followed by at
// most one WHEN MATCHED THEN UPDATE … [DELETE WHERE …] and one WHEN NOT MATCHED THEN INSERT …
// VALUES …, in either order. Binding, walk, rebuilt text and layout of that form.
//
//   MERGE INTO t
//   USING s
//   ON (t.id = s.id)
//   WHEN MATCHED THEN
//     UPDATE SET t.a = s.a
//     DELETE WHERE t.a = 0
//   WHEN NOT MATCHED THEN
//     INSERT (id, a)
//     VALUES (s.id, s.a)
#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_helpers.h"
#include "nodes/u_parsenodes_query.h"
#include "statements/dmlcommon.h"
#include "statements/mergestatement.h"

namespace zant {

namespace {

using parsenodes::nodeText;
using parsenodes::tokenText;
using parsenodes::visit;

// Both WHEN holders keep their action in Node1. A null clause and a Node1 of another type both
// come out as nullptr, so callers test only the result.
TKx_DummyNode* actionOf(TKx_DummyNode* clause) {
    return clause != nullptr ? dynamic_cast<TKx_DummyNode*>(clause->Node1) : nullptr;
}

/// " " and the text, or nothing for an absent part.
WideString spaced(const WideString& text) { return text.empty() ? text : u" " + text; }

/// One line break before the token, with `indent` blanks before it.
void breakIndented(TSourceToken* token, int indent) {
    // Callers pass optional tokens such as WHERE unchecked; an absent one is left alone here.
    if (token == nullptr) return;
    token->setpp_linebreakbefore(1);
    token->setpp_spacebefore(indent);
}

}  // namespace

// The vendor alone decides, not the parsed tree, so the answer is the same before and after
// binding.
bool TMergeSqlStatement::isOracleForm() const {
    return DBVendor != DbVMssql && DBVendor != DbVDB2;
}

// Fills the source, clause and field members that the walk, the rebuilt text and the layout read
// later. The target table and the ON condition are read by those methods too but are not set here.
void TMergeSqlStatement::bindOracleForm(TKx_MergeStmt* r) {
    markKeyword(r->_stMerge);
    // The source is a table read from: its name is no column of the target, and its alias
    // qualifies columns of the source (s.id), the sub-query's too, which the table binds.
    MergeSourceTable = AnalyzeTableElement(this, r->SourceTable);
    // SourceQuery is only a shortcut to the table's own sub-query. It decides later whether the
    // walk and the text use the query or the raw source object.
    if (MergeSourceTable != nullptr) {
        MergeSourceTable->SeteffectType(tetSelect);
        SourceQuery = MergeSourceTable->Subquery;
    }
    // The holder sits one level down, in Node1 of the raw node's DummyNode1. If either level is
    // absent the member becomes nullptr, which the other methods read as "clause not written".
    MatchedClause = r->DummyNode1 != nullptr ? dynamic_cast<TKx_DummyNode*>(r->DummyNode1->Node1)
                                             : nullptr;
    NotMatchedClause = r->DummyNode2 != nullptr
                           ? dynamic_cast<TKx_DummyNode*>(r->DummyNode2->Node1)
                           : nullptr;
    // MATCHED is Token3 in both holders, because Token2 is kept for NOT; one loop therefore serves
    // both.
    for (TKx_DummyNode* c : {MatchedClause, NotMatchedClause})
        if (c != nullptr) markKeyword(c->Token3);
    // Serves the three optional conditions: the update's WHERE, the DELETE's WHERE and the
    // insert's WHERE. A node that gives no expression is passed over.
    auto condition = [&](TKx_Node* node) {
        if (TKxCustomExpression* e = asExpr(node)) e->doParse(this, elUnknown, true, nullptr);
    };
    if (TKx_DummyNode* update = actionOf(MatchedClause)) {
        // Without a SET list no fields are made, but the two conditions below are still bound.
        if (auto* items = dynamic_cast<TKx_List*>(update->Node5)) {
            for (TKxVisitedAbs* entry : items->Items) {
                TKx_Node* item = asNode(entry);
                if (item == nullptr) continue;
                auto* field = new TKxField(this);
                // The raw item, separator and location are set before ExpressionToField receives
                // the field, so they are in place for whatever it reads. SET a = 1, b = 2 gives
                // two fields, in written order.
                field->SourceNode = item;
                field->SeparatorToken = item->SeparatorToken;
                field->Location = elUpdateSetList;
                ExpressionToField(this, item, field);
                UpdateSetItems->Add(field);
            }
        }
        condition(update->Node1);
        condition(update->Node2);
    }
    if (TKx_DummyNode* insert = actionOf(NotMatchedClause)) {
        // One routine fills both insert lists. Entries that are no TKx_ResTarget are skipped, so a
        // list can hold fewer fields than the raw list has entries. The raw pointer passed in
        // leaves ownership of the list with the statement.
        auto targets = [&](TKx_Node* list, TKxFieldList* into, TKxOwnerLocation location) {
            auto* l = dynamic_cast<TKx_List*>(list);
            if (l == nullptr) return;
            for (TKxVisitedAbs* entry : l->Items) {
                auto* target = dynamic_cast<TKx_ResTarget*>(entry);
                if (target == nullptr) continue;
                auto* field = new TKxField(this);
                field->SourceNode = target;
                field->SeparatorToken = target->SeparatorToken;
                field->AliasClause = target->AliasClause;
                field->Location = location;
                ExpressionToField(this, target->Expression, field);
                into->Add(field);
            }
        };
        // For INSERT (id, a) VALUES (s.id, s.a) each list gets two fields; the location tells a
        // column from a value.
        targets(insert->Node1, InsertColumns.get(), elinsertcolumns);
        targets(insert->Node2, InsertValues.get(), elinsertvalues);
        condition(insert->Node3);
    }
}

void TMergeSqlStatement::iterateOracleForm(TKx_MergeStmt* r, TKxVisitorAbs* visitor) {
    visit(MergeTargetTable, visitor);
    visit(r->_stUsing, visitor);
    // Only one of the two is visited, so a USING query is not walked a second time through the raw
    // source object.
    if (SourceQuery != nullptr)
        visit(SourceQuery, visitor);
    else
        visit(r->SourceObject, visitor);
    visit(r->SourceAlias, visitor);
    visit(r->_stOn, visitor);
    visit(SearchCondition, visitor);
    auto clause = [&](TKx_DummyNode* c) {
        if (c == nullptr) return;
        visit(c->Token1, visitor);
        visit(c->Token2, visitor);
        visit(c->Token3, visitor);
        visit(c->Token4, visitor);
        TKx_DummyNode* a = actionOf(c);
        if (a == nullptr) return;
        // The same slots mean different things in the two actions: Token4 is WHERE in an update
        // but VALUES in an insert. Comparing the holder with MatchedClause picks the right
        // reading.
        if (c == MatchedClause) {
            visit(a->Token1, visitor);
            visit(a->Token2, visitor);
            UpdateSetItems->Iterate(visitor);
            // Slot numbers do not follow the written order. UPDATE SET a = 1 WHERE x DELETE WHERE
            // y is visited as Token1, Token2, the items, Token4, Node1, Token3, Token5, Node2.
            visit(a->Token4, visitor);
            visit(a->Node1, visitor);
            visit(a->Token3, visitor);
            visit(a->Token5, visitor);
            visit(a->Node2, visitor);
        } else {
            visit(a->Token1, visitor);
            visit(a->Token2, visitor);
            InsertColumns->Iterate(visitor);
            visit(a->Token3, visitor);
            visit(a->Token4, visitor);
            visit(a->Token5, visitor);
            InsertValues->Iterate(visitor);
            visit(a->Token6, visitor);
            visit(a->Token7, visitor);
            visit(a->Node3, visitor);
        }
    };
    // Both calls are made whichever clause comes first; IsMatchedFirst only sets the order, and a
    // clause that is not written returns at once.
    clause(IsMatchedFirst ? MatchedClause : NotMatchedClause);
    clause(IsMatchedFirst ? NotMatchedClause : MatchedClause);
}

// The clause must not be null; buildOracleSql checks that and also adds the line break before the
// text.
WideString TMergeSqlStatement::oracleClauseText(TKx_DummyNode* clause) {
    // An absent NOT adds neither word nor blank, so the head reads "WHEN MATCHED THEN" or "WHEN
    // NOT MATCHED THEN" with single blanks.
    WideString text = tokenText(clause->Token1) + spaced(tokenText(clause->Token2)) +
                      spaced(tokenText(clause->Token3)) + spaced(tokenText(clause->Token4));
    TKx_DummyNode* a = actionOf(clause);
    if (a == nullptr) return text;
    if (clause == MatchedClause) {
        text += u" " + tokenText(a->Token1) + u" " + tokenText(a->Token2) + u" " +
                UpdateSetItems->GetAsText();
        // The update's WHERE and DELETE WHERE are independent: either may appear without the
        // other, and each starts a new line.
        if (a->Token4 != nullptr)
            text += u"\r\n" + tokenText(a->Token4) + u" " + nodeText(a->Node1);
        if (a->Token3 != nullptr)
            text += u"\r\n" + tokenText(a->Token3) + u" " + tokenText(a->Token5) + u" " +
                    nodeText(a->Node2);
    } else {
        // The column list may be left out: INSERT VALUES (...).
        text += u" " + tokenText(a->Token1);
        // Token2 is the "(", so its absence drops both parentheses with the columns: "INSERT (id)
        // VALUES (1)" against "INSERT VALUES (1)".
        if (a->Token2 != nullptr)
            text += u" " + tokenText(a->Token2) + InsertColumns->GetAsText() + tokenText(a->Token3);
        text += u" " + tokenText(a->Token4) + u" " + tokenText(a->Token5) +
                InsertValues->GetAsText() + tokenText(a->Token6);
        if (a->Token7 != nullptr)
            text += u"\r\n" + tokenText(a->Token7) + u" " + nodeText(a->Node3);
    }
    return text;
}

// The MERGE and USING tokens must be present, as they are used without a test; INTO, the target
// table and the source alias may be absent.
void TMergeSqlStatement::buildOracleSql(TKx_MergeStmt* r) {
    WideString text = r->_stMerge->GetAsPrettyText() + spaced(tokenText(r->_stInto));
    if (MergeTargetTable != nullptr) text += u" " + MergeTargetTable->GetAsText();
    text = PPAddLinebreak(std::move(text)) + r->_stUsing->GetAsPrettyText();
    if (SourceQuery != nullptr)
        text += u" " + SourceQuery->GetAsText();
    else
        text += spaced(nodeText(r->SourceObject));
    text += spaced(nodeText(r->SourceAlias));
    text += u" " + tokenText(r->_stOn) + u" " + nodeText(SearchCondition);
    // The clauses are written in their source order, each on a new line.
    for (TKx_DummyNode* c : {IsMatchedFirst ? MatchedClause : NotMatchedClause,
                             IsMatchedFirst ? NotMatchedClause : MatchedClause})
        if (c != nullptr) text = PPAddLinebreak(std::move(text)) + oracleClauseText(c);
    // The WITH clause is put in front once the body is complete, and the terminator goes last, so
    // neither affects how the body is built.
    if (CTE != nullptr) text = PPAddLinebreak(CTE->GetAsText()) + text;
    if (TerminatorToken != nullptr) text += TerminatorToken->AsText;
    SqlText = text;
}

void TMergeSqlStatement::linebreakOracleForm(TKx_MergeStmt*) {
    // Read from the global format options on each call, so a changed indent takes effect at the
    // next layout.
    const int ident = gFmtOpt->IdentLen;
    if (MatchedClause != nullptr) {
        dml::breakBefore(MatchedClause->Token1);
        if (TKx_DummyNode* a = actionOf(MatchedClause)) {
            breakIndented(a->Token1, ident);
            // The update's WHERE and its DELETE WHERE start lines of their own under UPDATE, so
            // that they do not trail the last SET item.
            breakIndented(a->Token4, ident);
            breakIndented(a->Token3, ident);
        }
    }
    if (NotMatchedClause != nullptr) {
        dml::breakBefore(NotMatchedClause->Token1);
        if (TKx_DummyNode* a = actionOf(NotMatchedClause)) {
            // INSERT, VALUES and WHERE get the same indent. With an indent of 2, each starts a
            // line after two blanks, and the column list stays on the line of INSERT.
            breakIndented(a->Token1, ident);
            breakIndented(a->Token4, ident);
            breakIndented(a->Token7, ident);
        }
    }
}

void TMergeSqlStatement::subnodeOracleForm(TKx_MergeStmt* r) {
    dml::layout(SourceQuery, this, false, 0, r->_stUsing, elUnknown);
    dml::layout(SearchCondition, this, false, 0, r->_stOn, elUnknown);
    // The items' start is the offset of SET plus its token length: offset 9 and length 4 give 13.
    if (TKx_DummyNode* a = actionOf(MatchedClause)) {
        // The SET items stand under the first, after "SET ".
        if (UpdateSetItems->Count() > 0 && a->Token2 != nullptr)
            UpdateSetItems->ppv3(this, false, 0,
                                 p3_TokenOffset(a->Token2, true) + a->Token2->GetP3_tokenlength(),
                                 nullptr, elUpdateSetList);
        // Each condition is laid out against its own WHERE: Node1 with Token4, Node2 with Token5
        // rather than with DELETE.
        dml::layout(asExpr(a->Node1), this, false, 0, a->Token4, elUnknown);
        dml::layout(asExpr(a->Node2), this, false, 0, a->Token5, elUnknown);
    }
    if (TKx_DummyNode* a = actionOf(NotMatchedClause)) {
        // The columns and the values follow their "(":
        //   INSERT (id,
        //           a)
        if (InsertColumns->Count() > 0)
            InsertColumns->ppv3(this, false, 0, p3_TokenOffset(a->Token2, true) + 1, nullptr,
                                elinsertcolumns);
        // The 1 steps over the "(": with the parenthesis at offset 11, the values are laid out
        // from 12.
        if (InsertValues->Count() > 0)
            InsertValues->ppv3(this, false, 0, p3_TokenOffset(a->Token5, true) + 1, nullptr,
                               elinsertvalues);
        dml::layout(asExpr(a->Node3), this, false, 0, a->Token7, elUnknown);
    }
}

}  // namespace zant
