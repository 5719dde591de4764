// TUpdateSqlStatement: construction, binding of the raw UPDATE node, the visitor walk, the
// rebuilt text and the XML. Layout lives in updatestatement_layout.cpp.
#include "statements/updatestatement.h"

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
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

/// The column name of an assignment's left operand (a name, or a name expression); nullptr for
/// anything else, and for a variable.
TKx_Attr* assignedColumn(TKx_Node* left) {
    // A bare name and a name wrapped in an Expr_Attr expression are both accepted: inner stays the
    // node itself unless left is an expression. An expression of another kind ends here with
    // nullptr.
    TKx_Node* inner = left;
    if (TKxCustomExpression* e = asExpr(left)) {
        if (e->ExprType != Expr_Attr) return nullptr;
        inner = e->lexpr;
    }
    auto* attr = dynamic_cast<TKx_Attr*>(inner);
    TSourceToken* last = attr != nullptr ? attr->getlasttoken() : nullptr;
    // The last token of the name tells a column from a variable. For `@v = 1` it is a variable
    // token, so the caller gets nullptr and binds the whole expression instead of linking `@v` to
    // a table.
    if (last == nullptr || last->TokenType == ttSqlVar || last->TokenType == ttBindVar) return nullptr;
    return attr;
}

}  // namespace

// Both join lists exist from construction on, and clear() empties them without replacing them; the
// other methods therefore call Count() on them with no null test.
TUpdateSqlStatement::TUpdateSqlStatement(TDbVendor vendor)
    : TCustomSqlStatement(vendor),
      JoinTables(std::make_unique<TKxJoinList>()),
      UpdateTables(std::make_unique<TKxJoinList>()) {
    SqlStatementType = sstUpdate;
}

TUpdateSqlStatement::~TUpdateSqlStatement() = default;

// Looked up from Root at every call, so it follows a changed root. The tag is compared before the
// cast, and callers take nullptr as "no UPDATE root": the walk and the texts then go to the base
// class and the layout does nothing.
TKx_UpdateStmt* TUpdateSqlStatement::rawUpdate() const {
    return Root != nullptr && Root->NodeTag == T_UpdateStmt ? dynamic_cast<TKx_UpdateStmt*>(Root)
                                                            : nullptr;
}

// The raw node keeps its keywords in numbered token slots: 0 is UPDATE, 1 is SET.
TSourceToken* TUpdateSqlStatement::updateKeyword() const { return rawToken(rawUpdate(), 0); }
TSourceToken* TUpdateSqlStatement::setKeyword() const { return rawToken(rawUpdate(), 1); }

TSourceToken* TUpdateSqlStatement::fromKeyword() const {
    // FROM is not a token of the UPDATE node itself but slot 0 of the node in Slot3, so r has to
    // be tested before it is dereferenced.
    TKx_UpdateStmt* r = rawUpdate();
    return r != nullptr ? rawToken(dynamic_cast<TKx_Node*>(r->Slot3), 0) : nullptr;
}

TSourceToken* TUpdateSqlStatement::whereKeyword() const {
    // WHERE is slot 0 of WhereNode. The node can hold further tokens: Iterate walks them from 0,
    // GetAsXmlText from 1.
    TKx_UpdateStmt* r = rawUpdate();
    return r != nullptr ? rawToken(r->WhereNode, 0) : nullptr;
}

// DoParseStatement appends to the join lists and does not empty them, so binding a second time
// without this call would leave the earlier joins in front. The clause pointers are not reset
// here; DoParseStatement assigns them anew from the raw node.
void TUpdateSqlStatement::clear() {
    CTE = nullptr;
    JoinTables->Clear();
    UpdateTables->Clear();
    TCustomSqlStatement::clear();
}

// SET items: col = value, @v = value, col.WRITE (…), col.Method (…), (a, b) = (query).
void TUpdateSqlStatement::bindAssignment(TKx_Node* item) {
    // An item that is an expression ends as one field in getFields(), in the order of the SET
    // list; any other item is dropped without an error.
    auto* e = asExpr(item);
    if (e == nullptr) return;
    // This field stands for the whole item. The attrField and columnField made further down stand
    // for the assigned column alone and do not go into getFields().
    auto* field = new TKxField(this);
    field->FieldType = lftExpression;
    field->FieldExpr = e;
    field->SourceNode = item;
    // The comma moves from the list item to the field, because the SET texts are built from the
    // fields and do not see the raw list.
    field->SeparatorToken = item->SeparatorToken;
    if (e->ExprType == Expr_FuncCall) {
        auto* call = dynamic_cast<TKx_FuncCall*>(e->lexpr);
        TKx_Attr* name = call != nullptr ? call->funcname : nullptr;
        // First and last token must differ: `doc.WRITE (…)` has doc and WRITE, while a plain call
        // `WRITE (…)` has one token for both and is bound as an ordinary call below.
        if (name != nullptr && MySameText(name->Getlastname(), u"write") &&
            name->FirstNameToken != nullptr && name->FirstNameToken != name->getlasttoken()) {
            // col.WRITE (expression, offset, length): col is a column of the updated table.
            TSourceToken* column = name->FirstNameToken;
            column->DBObjType = ttObjField;
            column->Location = elfield;
            // The token is marked before the event goes out, so a handler already finds ttObjField
            // and elfield on it.
            DoOnFieldTokenEvent(name, column, nullptr, false);
            auto* attrField = new TKxField(this);
            attrField->FieldType = lftAttr;
            attrField->FieldAttr = name;
            // The name ends in WRITE, so the column token is handed over explicitly instead of
            // being taken from the end of the name.
            attrField->SetFieldToken(column);
            attrField->Location = elUpdateSetList;
            linkColumnToTable(this, attrField);
        } else {
            // Any other call is bound as one expression under elColumnMethod; the field's own
            // Location is not set on this path.
            e->doParse(this, elColumnMethod, true, nullptr);
        }
    } else {
        field->Location = elUpdateSetList;
        // Only a plain `col = value` gets a column here. `@v = value` and `(a, b) = (query)` leave
        // it nullptr and take the branch that binds the whole expression.
        TKx_Attr* column = e->ExprType == Expr_Assign ? assignedColumn(e->lexpr) : nullptr;
        if (column != nullptr) {
            auto* columnField = new TKxField(this);
            columnField->FieldType = lftAttr;
            columnField->FieldAttr = column;
            columnField->Location = elUpdateSetList;
            // The assigned column belongs to the first table of the statement. DoParseStatement
            // binds the updated tables before FROM, so in `update t set a = 1 from u` the column a
            // goes to t and not to u.
            TKxTable* first = getTables()->First();
            if (first != nullptr) {
                // The source table is set in either case, also when the table's field list already
                // contains the column and nothing is added.
                if (!first->Fields->Contains(columnField)) first->Fields->Add(columnField);
                columnField->SetSourceTable(first);
            }
            // The left side is linked by hand in this branch, so only the right operand goes
            // through doParse.
            if (TKxCustomExpression* right = asExpr(e->rexpr))
                right->doParse(this, elUpdateSetList, true, nullptr);
            TSourceToken* last = column->getlasttoken();
            TSourceToken* tableName = first != nullptr ? first->TableNameToken() : nullptr;
            // The link is made in both directions: the table's name token lists the column token
            // among its related tokens, and the column token has the table's token as parent. A
            // change to one side has to be made to the other too.
            if (last != nullptr && tableName != nullptr) {
                last->DBObjType = ttObjField;
                last->Location = elUpdateSetList;
                tableName->GetRelatedTokens()->Add(last);
                last->SetParentObjectToken(tableName);
            }
        } else {
            e->doParse(this, elUpdateSetList, true, nullptr);
        }
    }
    // The handler gets a field that is bound but not yet in getFields(); the list grows only after
    // it returns.
    if (OnStatementField()) OnStatementField()(this, this, field);
    getFields()->Add(field);
}

// In `update a set x = 1 from t a` the tables are a, without an alias, and t with the alias a. For
// a the inner loop skips a itself, finds the alias of t equal to the name a and links a to t.
void TUpdateSqlStatement::linkTables() {
    TKxTableList* tables = getTables();
    for (int i = 0; i < tables->Count(); ++i) {
        TKxTable* t = tables->GetTable(i);
        // A table with an alias of its own is left out, as is one that is not physical.
        if (!t->GetIsPhysicalTable() || t->AliasClause != nullptr) continue;
        for (int j = 0; j < tables->Count(); ++j) {
            TKxTable* other = tables->GetTable(j);
            if (other == t || other->AliasClause == nullptr) continue;
            if (!MySameText(t->GetTablename(), other->GetTableAlias())) continue;
            t->SetlinkedTable(other);
            t->SetisLinkTable(true);
            // The first table with a matching alias wins.
            break;
        }
    }
}

// The order of the steps matters: the updated tables come before FROM and both before SET, because
// bindAssignment takes the first table as owner of the columns. Without an UPDATE root the method
// returns before it touches Parsed or the error message.
int TUpdateSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    TKx_UpdateStmt* r = rawUpdate();
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    try {
        dml::bindOracleHint(this, updateKeyword());
        if (r->CteList != nullptr) {
            isHasCTE = true;
            DoParseCTE(r->CteList, r->_stCteToken1, r->_stCteToken2);
        }
        TopClause = r->TopClause;
        if (TopClause != nullptr) TopClause->DoParse(this);
        // The raw node names its target either as a list or as one table. A list fills
        // UpdateTables; a single table leaves it empty, which is why the texts, the walk and the
        // layout test its Count() and fall back on TargetTable.
        if (r->TargetTableList != nullptr) {
            for (TKxVisitedAbs* entry : r->TargetTableList->Items)
                if (TKxJoin* join = dml::joinOfItem(this, asNode(entry), tetUpdate))
                    UpdateTables->Add(join);
            TargetTable = getTables()->First();
        } else if (r->TargetTable != nullptr) {
            TargetTable = AnalyzeTableElement(this, r->TargetTable);
            if (TargetTable != nullptr) TargetTable->SeteffectType(tetUpdate);
        }
        // FROM tables are bound as tetSelect, the updated ones as tetUpdate; this tells them apart
        // in the common table list. An entry that yields no join is skipped.
        if (r->FromList != nullptr)
            for (TKxVisitedAbs* entry : r->FromList->Items)
                if (TKxJoin* join = dml::joinOfItem(this, asNode(entry), tetSelect))
                    JoinTables->Add(join);
        IncludeColumns = r->IncludeColumns;
        if (r->SetList != nullptr)
            for (TKxVisitedAbs* entry : r->SetList->Items) bindAssignment(asNode(entry));
        OutputClause = r->OutputClause;
        dml::bindNode(OutputClause, this);
        ReturningClause = r->ReturningClause;
        if (DBVendor == DbVOracle) dml::markReturningKeywords(ReturningClause);
        dml::bindWhere(this, r->WhereCondition, r->WhereNode);
        IsolationClause = r->IsolationClause;
        LimitClause = r->LimitClause;
        // Only the items, held in Node5, are bound. The ORDER BY words stay in the raw node, where
        // the walk and the layout fetch them.
        SortClause = r->OrderByNode != nullptr
                         ? BindOrderByItems(this, dynamic_cast<TKx_List*>(r->OrderByNode->Node5),
                                            this, false)
                         : nullptr;
        MssqlOptionClause = r->OptionClause;
        // Aliases are repaired first, since linkTables compares table names with aliases.
        dml::repairTableAliases(this);
        linkTables();
        Parsed = true;
    } catch (const std::exception& e) {
        // The exception stops here: the caller gets -1 and an error message, while whatever was
        // bound before it stays in the statement.
        Parsed = false;
        SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
        return -1;
    }
    // A clause no part of the model holds leaves the statement to the fallback formatter.
    if (DBVendor == DbVOracle && !dml::offersEveryToken(this)) {
        // This path sets no error message itself, unlike the catch branch above.
        Parsed = false;
        return -1;
    }
    return 0;
}

void TUpdateSqlStatement::Iterate(TKxVisitorAbs* visitor) {
    TKx_UpdateStmt* r = rawUpdate();
    if (r == nullptr) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(CTE, visitor);
        visit(updateKeyword(), visitor);
        visit(TopClause, visitor);
        // The target table is also the first table of UpdateTables, so walking both would visit it
        // twice.
        if (UpdateTables->Count() > 0)
            UpdateTables->Iterate(visitor);
        else
            visit(TargetTable, visitor);
        visit(IncludeColumns, visitor);
        visit(setKeyword(), visitor);
        getFields()->Iterate(visitor);
        visit(OutputClause, visitor);
        if (JoinTables->Count() > 0) {
            visit(fromKeyword(), visitor);
            JoinTables->Iterate(visitor);
        }
        if (WhereClause != nullptr) {
            // The tokens of WhereNode are no part of WhereClause, so they are visited one by one
            // ahead of the condition.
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

WideString TUpdateSqlStatement::GetUpdateClauseText() {
    return dml::joinsText(UpdateTables.get(), asWrapped, false);
}

WideString TUpdateSqlStatement::GetTableText() {
    if (UpdateTables->Count() > 0) return GetUpdateClauseText();
    return TargetTable != nullptr ? TargetTable->GetAsText() : WideString();
}

WideString TUpdateSqlStatement::GetSetClauseText() {
    return dml::assignmentsText(getFields(), false);
}

WideString TUpdateSqlStatement::GetFromClausetext() {
    return dml::joinsText(JoinTables.get(), gFmtOpt->Select_fromclause_Style, false);
}

WideString TUpdateSqlStatement::GetMssqlOptionClauseText() {
    return MssqlOptionClause != nullptr ? MssqlOptionClause->GetAsPrettyText() : WideString();
}

WideString TUpdateSqlStatement::GetSortClauseText() {
    return dml::sortText(SortClause, false);
}

WideString TUpdateSqlStatement::Getlimitclausetext() {
    return LimitClause != nullptr ? LimitClause->GetAsPrettyText() : WideString();
}

WideString TUpdateSqlStatement::GetReturningClauseText() {
    return ReturningClause != nullptr ? ReturningClause->GetAsText() : WideString();
}

WideString TUpdateSqlStatement::GetIncludeColumnsText() {
    return IncludeColumns != nullptr ? IncludeColumns->GetAsText() : WideString();
}

WideString TUpdateSqlStatement::GetIsolationClauseText() {
    return dml::isolationText(IsolationClause);
}

WideString TUpdateSqlStatement::GetSetClauseAsPrettyText() {
    return dml::assignmentsText(getFields(), true);
}

WideString TUpdateSqlStatement::GetUpdateClauseAsPrettyText() {
    return dml::joinsText(UpdateTables.get(), asWrapped, true);
}

WideString TUpdateSqlStatement::GetFromClausetextAsPrettyText() {
    return dml::joinsText(JoinTables.get(), gFmtOpt->Select_fromclause_Style, true);
}

WideString TUpdateSqlStatement::GetSortClauseAsPrettyText() {
    return dml::sortText(SortClause, true);
}

// Puts the text together from the bound parts, not from the source tokens, and stores it in
// SqlText. A clause that is absent leaves neither its keyword nor an empty line.
void TUpdateSqlStatement::BuildSql() {
    if (rawUpdate() == nullptr) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    WideString text = u"update ";
    if (DBVendor == DbVOracle && !OracleHint.empty()) {
        text += OracleHint.str() + u" ";
        // A hint that begins with `--+` is a line comment and runs to the end of its line; without
        // the break the table and SET would become part of the comment.
        if (OracleHint.str().rfind(u"--+", 0) == 0) text += u"\r\n";
    }
    if (TopClause != nullptr) text += u" " + TopClause->GetAsText() + u" ";
    text += GetTableText();
    const WideString include = GetIncludeColumnsText();
    if (!isBlankText(include)) text += u"\r\n" + include;
    text += u" set " + GetSetClauseText();
    // SQL Server takes OUTPUT between SET and FROM, so it has to be added before the FROM text.
    if (OutputClause != nullptr) text = PPAddLinebreak(std::move(text)) + OutputClause->GetAsText();
    // The clause texts hold no keyword, so lead supplies it: "where " and "c = 3" give the line
    // `where c = 3`. A blank part adds nothing, not even the break.
    auto onNewLine = [&](const WideString& lead, const WideString& part) {
        if (!isBlankText(part)) text = PPAddLinebreak(std::move(text)) + lead + part;
    };
    // MySQL writes no FROM part (its tables after UPDATE are the whole list).
    const WideString from = GetFromClausetext();
    if (DBVendor != DbVMysql && !from.empty()) text = PPAddLinebreak(std::move(text)) + u"From " + from;
    onNewLine(u"where ", GetWhereClauseText());
    onNewLine(u"", GetReturningClauseText());
    const WideString isolation = GetIsolationClauseText();
    if (!isBlankText(isolation)) text += u"\r\n" + isolation;
    onNewLine(u"Order by ", GetSortClauseText());
    onNewLine(u"limit ", Getlimitclausetext());
    onNewLine(u"", GetMssqlOptionClauseText());
    // The CTE goes in front only now, because every step above appends to a text that begins with
    // `update`.
    if (CTE != nullptr) text = PPAddLinebreak(CTE->GetAsText()) + text;
    if (TerminatorToken != nullptr) text += TerminatorToken->AsText;
    SqlText = text;
}

WideString TUpdateSqlStatement::GetAsXmlText() {
    TKx_UpdateStmt* r = rawUpdate();
    if (r == nullptr) return TCustomSqlStatement::GetAsXmlText();
    WideString text = u"<updatestmt>";
    if (CTE != nullptr) text = PPAddLinebreak(std::move(text)) + CTE->GetAsXmlText();
    if (UpdateTables->Count() > 0)
        text += UpdateTables->GetAsXmlText();
    else if (TargetTable != nullptr)
        text += TargetTable->GetAsXmlText();
    if (IncludeColumns != nullptr) text += IncludeColumns->GetAsXmlText();
    text += getFields()->GetAsXmlText();
    // The FROM joins get an element of their own; the updated tables stand directly under
    // updatestmt, so the two lists stay distinct.
    if (JoinTables->Count() > 0)
        text += u"<updatefromtables>" + JoinTables->GetAsXmlText() + u"</updatefromtables>";
    if (WhereClause != nullptr) {
        text += u"<whereclause>";
        // Starts at 1 because slot 0 is the WHERE keyword, which the whereclause element already
        // stands for.
        for (int i = 1; i < rawCount(r->WhereNode); ++i)
            text += rawToken(r->WhereNode, i)->GetAsXmlText();
        text += WhereClause->GetAsXmlText() + u"</whereclause>";
    }
    text += dml::isolationXml(IsolationClause);
    if (ReturningClause != nullptr) text += ReturningClause->GetAsXmlText();
    if (SortClause != nullptr) text += SortClause->GetAsXmlText();
    if (LimitClause != nullptr) text += LimitClause->GetAsXmlText();
    text += u"</updatestmt>";
    return text;
}

}  // namespace zant
