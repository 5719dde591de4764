// TDeleteSqlStatement: construction, binding of the raw DELETE node, the visitor walk, the
// rebuilt text, the clause texts the printer assembles and the XML. Layout lives in
// deletestatement_layout.cpp.
#include "statements/deletestatement.h"

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_query.h"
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

// Both join lists are created here and stay allocated, empty when the statement has no such
// tables, so the binding, walk, text and layout code calls Count() on them without a null check.
TDeleteSqlStatement::TDeleteSqlStatement(TDbVendor vendor)
    : TCustomSqlStatement(vendor),
      JoinTables(std::make_unique<TKxJoinList>()),
      DeletedTables(std::make_unique<TKxJoinList>()) {
    SqlStatementType = sstDelete;
}

TDeleteSqlStatement::~TDeleteSqlStatement() = default;

// The node tag is tested before the cast, so a root of another kind gives nullptr. Callers use
// that as their switch: binding returns -1, while the walk, BuildSql and the XML fall back to the
// base class.
TKx_DeleteStmt* TDeleteSqlStatement::rawDelete() const {
    return Root != nullptr && Root->NodeTag == T_DeleteStmt ? dynamic_cast<TKx_DeleteStmt*>(Root)
                                                            : nullptr;
}

// The keyword is the first raw token of FromNode. The result may be nullptr even when a root
// exists, so callers ask for it only when JoinTables has entries.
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
    DeletedTables->Clear();
    if (TargetTable != nullptr) TargetTable->clear();
    TCustomSqlStatement::clear();
}

// Access: DELETE Orders.*, x.a FROM …, each item a field of the first table. DB2: the
// assignments after INCLUDE (…), each a field.
void TDeleteSqlStatement::bindFieldItems(TKx_List* items, bool accessTargets) {
    if (items == nullptr) return;
    for (TKxVisitedAbs* entry : items->Items) {
        TKx_Node* item = asNode(entry);
        if (item == nullptr) continue;
        auto* field = new TKxField(this);
        field->SeparatorToken = item->SeparatorToken;
        field->SourceNode = item;
        // A result target is unwrapped into its alias and inner expression; an item of any other
        // kind is itself taken as the expression.
        auto* target = dynamic_cast<TKx_ResTarget*>(item);
        if (target != nullptr) field->AliasClause = target->AliasClause;
        ExpressionToField(this, target != nullptr ? target->Expression : item, field);
        // The handler sees the field after its expression is bound but before it is in the field
        // list or, for Access, has a source table. A handler must not look for it in either place.
        if (OnStatementField()) OnStatementField()(this, this, field);
        getFields()->Add(field);
        // DB2 assignments end here: they get no source table and no alias marking.
        if (!accessTargets) continue;
        // The target list is written before FROM, yet its fields need a table, so DoParseStatement
        // makes this call only after the target and FROM tables are analysed. The Contains test
        // keeps a field from being listed twice in the table.
        if (TKxTable* first = getTables()->First()) {
            if (!first->Fields->Contains(field)) first->Fields->Add(field);
            field->SetSourceTable(first);
        }
        markFieldAlias(field);
    }
}

// Copies the raw node's clauses into the model in dependency order: hint and CTE, then tables,
// then fields, WHERE and the trailing clauses. Parsed becomes true only once all of that has
// succeeded; an exception on the way sets it to false, records the error text and returns -1, with
// whatever was already bound left in place.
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
        // Both conditions must hold: the raw node is not flagged as written without FROM, and a
        // FROM token exists. BuildSql prints the word by this flag.
        IsHasFrom = !r->WithoutFrom && r->_stFrom != nullptr;
        HasUsing = r->_stUsing != nullptr;
        // Only MySQL with a table list takes this branch. A MySQL DELETE without one is bound like
        // the other dialects, which is why later code tests DeletedTables->Count() as well as the
        // vendor.
        if (DBVendor == DbVMysql && r->TargetTableList != nullptr) {
            // DELETE t1, t2 FROM t1 JOIN t2 … / DELETE FROM t1 USING t1 JOIN t2 …: the deleted
            // tables, then the tables they are read from.
            for (TKxVisitedAbs* entry : r->TargetTableList->Items)
                if (TKxJoin* join = dml::joinOfItem(this, asNode(entry), tetDelete))
                    DeletedTables->Add(join);
            // TargetTable points at the same table object as the first deleted join, so code that
            // knows only a single target still finds one. For DELETE t1, t2 FROM … it is t1.
            if (DeletedTables->Count() > 0) TargetTable = DeletedTables->GetItem(0)->JoinTable;
            if (r->UsingTableList != nullptr)
                for (TKxVisitedAbs* entry : r->UsingTableList->Items)
                    if (TKxJoin* join = dml::joinOfItem(this, asNode(entry), tetSelect))
                        JoinTables->Add(join);
        } else {
            TargetTable = AnalyzeTableElement(this, r->TargetTable);
            // The target is marked as deleted from, whereas the tables of the second FROM below
            // are bound with tetSelect because they are only read.
            if (TargetTable != nullptr) TargetTable->SeteffectType(tetDelete);
            if (r->FromList != nullptr)
                for (TKxVisitedAbs* entry : r->FromList->Items)
                    if (TKxJoin* join = dml::joinOfItem(this, asNode(entry), tetSelect))
                        JoinTables->Add(join);
            OutputClause = r->OutputClause;
            dml::bindNode(OutputClause, this);
        }
        if (DBVendor == DbVAccess) bindFieldItems(r->AccessColumns, true);
        IncludeColumns = r->IncludeColumns;
        bindFieldItems(r->AssignmentList, false);
        dml::bindWhere(this, r->WhereCondition, r->WhereNode);
        ReturningClause = r->ReturningClause;
        if (DBVendor == DbVOracle) dml::markReturningKeywords(ReturningClause);
        IsolationClause = r->IsolationClause;
        LimitClause = r->LimitClause;
        // The ORDER BY items sit in Node5 of the raw node. The node itself is still needed later,
        // since the walk and the layout take the ORDER BY keywords from it.
        SortClause = r->OrderByNode != nullptr
                         ? BindOrderByItems(this, dynamic_cast<TKx_List*>(r->OrderByNode->Node5),
                                            this, false)
                         : nullptr;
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
        // Takes back the true set at the end of binding. The bound model stays filled and no error
        // message is set here, so callers must go by the return value or Parsed.
        Parsed = false;
        return -1;
    }
    return 0;
}

// Visits keywords and clauses in the order they are written, so a visitor meets the tokens in
// source order. A clause added to the model needs its visit at its written position here.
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
        // Access fields are the target list between DELETE and FROM; for the other dialects the
        // same list is visited after SET. The two vendor tests exclude each other, so no field is
        // visited twice.
        if (DBVendor == DbVAccess && getFields()->Count() > 0) getFields()->Iterate(visitor);
        if (DBVendor == DbVMysql && DeletedTables->Count() > 0) {
            // DELETE FROM t …, DELETE t1, t2 FROM …, DELETE FROM t1, t2 USING …: FROM is written
            // before the deleted tables only without a list of reference tables or with USING.
            visit(r->_stFrom, visitor);
            DeletedTables->Iterate(visitor);
            if (JoinTables->Count() > 0) {
                visit(secondFromKeyword(), visitor);
                JoinTables->Iterate(visitor);
            }
        } else {
            visit(r->_stFrom, visitor);
            visit(TargetTable, visitor);
            visit(OutputClause, visitor);
            if (JoinTables->Count() > 0) {
                visit(secondFromKeyword(), visitor);
                JoinTables->Iterate(visitor);
            }
        }
        visit(IncludeColumns, visitor);
        visit(r->_stSet, visitor);
        if (DBVendor != DbVAccess && getFields()->Count() > 0) getFields()->Iterate(visitor);
        if (WhereClause != nullptr) {
            // WHERE may carry more than one raw token, as in WHERE CURRENT OF, so the whole run is
            // visited ahead of the condition.
            for (int i = 0; i < rawCount(r->WhereNode); ++i) visit(rawToken(r->WhereNode, i), visitor);
            visit(WhereClause, visitor);
        }
        dml::visitIsolation(IsolationClause, visitor);
        visit(ReturningClause, visitor);
        if (SortClause != nullptr) {
            dml::visitRawTokens(r->OrderByNode, visitor);
            SortClause->Iterate(visitor);
        }
        dml::visitLimit(LimitClause, visitor);
        visit(MssqlOptionClause, visitor);
        visitor->PostExecute(this);
    });
}

// ---- Texts ----------------------------------------------------------------------------------

WideString TDeleteSqlStatement::GetTableText() {
    return TargetTable != nullptr ? TargetTable->GetAsText() : WideString();
}

WideString TDeleteSqlStatement::GetAsTextFromJoinList(TKxJoinList* list) {
    return dml::joinsText(list, gFmtOpt->Select_fromclause_Style, false);
}

WideString TDeleteSqlStatement::GetAsPrettyTextFromJoinList(TKxJoinList* list) {
    return dml::joinsText(list, gFmtOpt->Select_fromclause_Style, true);
}

// A text set by the caller wins over the model, so later changes to DeletedTables do not show
// until the override is emptied.
WideString TDeleteSqlStatement::GetDeletedTableText() {
    return !DeletedTableText.empty() ? DeletedTableText : GetAsTextFromJoinList(DeletedTables.get());
}

// Reads the same list as GetRefTableText but ignores RefTableText. BuildSql uses this one outside
// the MySQL multi-table branch, so the override has no effect there.
WideString TDeleteSqlStatement::GetFromClauseAsText() {
    return GetAsTextFromJoinList(JoinTables.get());
}

WideString TDeleteSqlStatement::GetFromClauseAsPrettyText() {
    return GetAsPrettyTextFromJoinList(JoinTables.get());
}

WideString TDeleteSqlStatement::GetRefTableText() {
    return !RefTableText.empty() ? RefTableText : GetAsTextFromJoinList(JoinTables.get());
}

WideString TDeleteSqlStatement::GetReturningClauseText() {
    return ReturningClause != nullptr ? ReturningClause->GetAsText() : WideString();
}

WideString TDeleteSqlStatement::GetIncludeColumnsText() {
    return IncludeColumns != nullptr ? IncludeColumns->GetAsText() : WideString();
}

WideString TDeleteSqlStatement::GetIsolationClauseText() {
    return dml::isolationText(IsolationClause);
}

WideString TDeleteSqlStatement::Getlimitclausetext() {
    return LimitClause != nullptr ? LimitClause->GetAsPrettyText() : WideString();
}

WideString TDeleteSqlStatement::GetSortClauseText() {
    return dml::sortText(SortClause, false);
}

WideString TDeleteSqlStatement::GetSortClauseAsPrettyText() {
    return dml::sortText(SortClause, true);
}

WideString TDeleteSqlStatement::GetAssignmentClauseText() {
    return dml::assignmentsText(getFields(), false);
}

WideString TDeleteSqlStatement::GetAssignmentClauseAsPrettyText() {
    return dml::assignmentsText(getFields(), true);
}

// The vendor test keeps DB2 assignments, which share the field list, from being printed as a
// target list.
WideString TDeleteSqlStatement::getTargetListText() {
    return DBVendor == DbVAccess ? GetAssignmentClauseText() : WideString();
}

WideString TDeleteSqlStatement::GetMssqlOptionClauseText() {
    return MssqlOptionClause != nullptr ? MssqlOptionClause->GetAsPrettyText() : WideString();
}

// Builds the text from the model, not from the source tokens, and stores it in SqlText. The head
// with its tables comes first, then the trailing clauses, and last the CTE in front and the
// terminator behind.
void TDeleteSqlStatement::BuildSql() {
    if (rawDelete() == nullptr) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    WideString text;
    if (DBVendor == DbVMysql && DeletedTables->Count() > 0) {
        // Three forms: DeletedTables t alone gives "Delete from t"; t1 and t2 with USING give
        // "Delete from t1, t2", then "using …" on the next line; without USING they give "Delete
        // t1, t2", then "from …".
        if (JoinTables->Count() == 0)
            text = u"Delete from " + GetDeletedTableText();
        else if (HasUsing)
            text = u"Delete from " + GetDeletedTableText() + u"\r\nusing " + GetRefTableText();
        else
            text = u"Delete " + GetDeletedTableText() + u"\r\nfrom " + GetRefTableText();
    } else {
        text = u"Delete";
        if (DBVendor == DbVAccess && getFields()->Count() > 0) text += u"\r\n" + getTargetListText();
        if (DBVendor == DbVOracle && !OracleHint.empty()) {
            text += u" " + OracleHint.str() + u" ";
            // A hint opening with --+ is a line comment, so without this break the rest of the
            // statement would become part of it. A hint in block form needs none.
            if (OracleHint.str().rfind(u"--+", 0) == 0) text += u"\r\n";
        }
        if (TopClause != nullptr) text += u" " + TopClause->GetAsText();
        text += u" ";
        // With table orders this yields "Delete from orders", or "Delete orders" when the flag is
        // false.
        if (IsHasFrom) text += u"from ";
        text += GetTableText();
        if (OutputClause != nullptr) text = PPAddLinebreak(std::move(text)) + OutputClause->GetAsText();
        const WideString from = GetFromClauseAsText();
        if (!from.empty()) text += u"\r\n  From " + from;
    }
    // Both helpers drop the lead word together with a blank part, so an absent condition leaves no
    // stray "Where ". They append to text by reference, so the order of the calls below is the
    // order of the clauses.
    auto onItsLine = [&](const WideString& lead, const WideString& part) {
        if (!isBlankText(part)) text += u"\r\n" + lead + part;
    };
    auto onNewLine = [&](const WideString& lead, const WideString& part) {
        if (!isBlankText(part)) text = PPAddLinebreak(std::move(text)) + lead + part;
    };
    onItsLine(u"", GetIncludeColumnsText());
    // DB2 writes the SET before the assignments when the script does.
    if (DBVendor == DbVDB2 && getFields()->Count() > 0)
        onItsLine(rawDelete()->_stSet != nullptr ? u"set " : u"", GetAssignmentClauseText());
    onItsLine(u"Where ", GetWhereClauseText());
    onItsLine(u"", GetIsolationClauseText());
    onItsLine(u"", GetReturningClauseText());
    onNewLine(u"Order by ", GetSortClauseText());
    onNewLine(u"limit ", Getlimitclausetext());
    onNewLine(u"", GetMssqlOptionClauseText());
    // The CTE goes in front only after the body is complete, because the steps above append to the
    // end of the text.
    if (CTE != nullptr) text = PPAddLinebreak(CTE->GetAsText()) + text;
    if (TerminatorToken != nullptr) text += TerminatorToken->AsText;
    SqlText = text;
}

WideString TDeleteSqlStatement::GetAsXmlText() {
    TKx_DeleteStmt* r = rawDelete();
    if (r == nullptr) return TCustomSqlStatement::GetAsXmlText();
    WideString text = u"<deletestmt hasfrom=\"";
    // Reports the raw FROM token alone, while BuildSql follows IsHasFrom, which callers can
    // change.
    text += r->_stFrom != nullptr ? u"true" : u"false";
    text += u"\">";
    if (CTE != nullptr) text += PPAddLinebreak(CTE->GetAsXmlText());
    if (DBVendor == DbVMysql && DeletedTables->Count() > 0) {
        text += DeletedTables->GetAsXmlText();
        if (JoinTables->Count() > 0) {
            // The tag records which keyword introduced the reference tables; the other branch has
            // just the FROM form.
            const WideString tag = HasUsing ? u"deleteusingtables" : u"deletefromtables";
            text += u"<" + tag + u">" + JoinTables->GetAsXmlText() + u"</" + tag + u">";
        }
    } else {
        if (TargetTable != nullptr) text += TargetTable->GetAsXmlText();
        if (JoinTables->Count() > 0)
            text += u"<deletefromtables>" + JoinTables->GetAsXmlText() + u"</deletefromtables>";
    }
    if (IncludeColumns != nullptr) text += IncludeColumns->GetAsXmlText();
    // Access target fields are written under this tag too, since they share the list with the DB2
    // assignments.
    if (getFields()->Count() > 0)
        text += u"<assignmentclause>" + getFields()->GetAsXmlText() + u"</assignmentclause>";
    if (WhereClause != nullptr) {
        text += u"<whereclause>";
        // Starts at 1 because token 0 is the WHERE keyword, which the tag already stands for. With
        // three raw tokens, two are written ahead of the condition.
        for (int i = 1; i < rawCount(r->WhereNode); ++i)
            text += rawToken(r->WhereNode, i)->GetAsXmlText();
        text += WhereClause->GetAsXmlText() + u"</whereclause>";
    }
    text += dml::isolationXml(IsolationClause);
    if (ReturningClause != nullptr) text += ReturningClause->GetAsXmlText();
    if (SortClause != nullptr) text += SortClause->GetAsXmlText();
    if (LimitClause != nullptr) text += LimitClause->GetAsXmlText();
    text += u"</deletestmt>";
    return text;
}

}  // namespace zant
