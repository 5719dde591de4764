// TCreateTableSqlStatement: binding of the raw CREATE TABLE node, the visitor walk, the rebuilt
// text and the layout.
//
//   create table dbo.t (id int not null, name varchar(20) null, constraint pk primary key (id))
//
//   CREATE TABLE dbo.t
//     (
//        id   INT NOT NULL,
//        name VARCHAR(20) NULL,
//        CONSTRAINT pk PRIMARY KEY (id)
//     )
#include "statements/createtablestatement.h"

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/sourcetoken.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_helpers.h"
#include "nodes/u_parsenodes_query.h"
#include "platform/widecase.h"
#include "platform/widestring.h"

namespace zant {

namespace {

using parsenodes::markColumnName;
using parsenodes::rawToken;
using parsenodes::visit;

const WideString crlf(return_code);

// The words carry a blank on both sides, so BuildSql can put them straight between "create" and
// the table name: "create" + " global temp table " + "t". A type not listed here falls back to a
// plain " table ".
const char16_t* tempWords(TkxTempTableType type) {
    switch (type) {
        case tttTemporary: return u" temporary table ";
        case tttTemp: return u" temp table ";
        case tttLocalTemporary: return u" local temporary table ";
        case tttLocalTemp: return u" local temp table ";
        case tttGlobalTemporary: return u" global temporary table ";
        case tttGlobalTemp: return u" global temp table ";
        default: return u" table ";
    }
}

// The clauses after the element list or the query (the DB2 table clauses): a holder of words
// walks and writes its words; any other node is walked and written whole.
void visitClause(TKx_Node* clause, TKxVisitorAbs* visitor) {
    if (auto* words = dynamic_cast<TKx_DummyNode*>(clause))
        words->IterateAllTokens(visitor);
    else
        visit(clause, visitor);
}

WideString clauseText(TKx_Node* clause) {
    auto* words = dynamic_cast<TKx_DummyNode*>(clause);
    if (words == nullptr) return clause->GetAsText();
    WideString text;
    // Absent positions among the eight are skipped, and a blank is added only once some text
    // exists, so the result neither starts with a blank nor has a double one where a word is
    // missing.
    for (int n = 1; n <= 8; ++n)
        if (TSourceToken* t = words->tokenAt(n)) text += (text.empty() ? u"" : u" ") + t->AsText;
    return text;
}

void breakBefore(TSourceToken* token, int spaces = 0) {
    // Accepting nullptr lets the layout code pass a clause's start token or first word without
    // testing it. With the default of 0 the token starts at the left margin.
    if (token == nullptr) return;
    token->setpp_linebreakbefore(1);
    token->setpp_spacebefore(spaces);
}

}  // namespace

// Marks the names in the constraint's own column list and in the column list of its REFERENCES
// part. The last token of a name is marked, since in a qualified name that is the column itself.
// Used for column constraints and table constraints alike.
void markConstraintColumnNames(TKxConstraint* constraint) {
    if (constraint == nullptr) return;
    auto names = [](TKx_List* list) {
        if (list == nullptr) return;
        for (TKxVisitedAbs* entry : list->Items)
            if (auto* name = dynamic_cast<TKx_Attr*>(asNode(entry))) markColumnName(name->getlasttoken());
    };
    names(constraint->ColumnList);
    if (constraint->RefClause != nullptr) names(constraint->RefClause->RefColumnList);
}

TCreateTableSqlStatement::TCreateTableSqlStatement(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    NodeTag = T_CreateTableStmt;
    SqlStatementType = sstCreateTable;
    TargetTable = new TKxTable(this);
    // A made AS keyword, so that AsToken has a value before anything is bound. Binding a query
    // replaces AsToken with the tree's own word; this token is not part of the source, so it must
    // not be mistaken for one that has a position there.
    DefaultAs_ = new TSourceToken(this);
    DefaultAs_->AsText = u"as";
    DefaultAs_->TokenType = ttKeyWord;
    AsToken = DefaultAs_;
    IgnoreReplaceToken = new TSourceToken(this);
}

TCreateTableSqlStatement::~TCreateTableSqlStatement() = default;

TKx_CreateTableStmt* TCreateTableSqlStatement::rawCreateTable() const {
    return Root != nullptr && Root->NodeTag == T_CreateTableStmt
               ? dynamic_cast<TKx_CreateTableStmt*>(Root)
               : nullptr;
}

// Empties the target table but keeps the object, which is created once in the constructor.
// ResolvedColumns must be emptied too, because analyzeElementList refills Fields from it and a
// second binding would otherwise list the old columns again.
void TCreateTableSqlStatement::clear() {
    if (TargetTable != nullptr) {
        TargetTable->clear();
        TargetTable->ResolvedColumns()->Clear();
    }
    OnCommitClause = nullptr;
    PhysicalProperties = nullptr;
    TableProperties = nullptr;
    TablePropertiesFirst = false;
    TCustomSqlStatement::clear();
}

int TCreateTableSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    TKx_CreateTableStmt* r = rawCreateTable();
    // The root is tested before anything is changed, so a call with the wrong root returns -1 and
    // leaves the owner and the earlier binding untouched.
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    clear();
    try {
        TempTableType = r->TempTableType;
        TextImageOnName = r->_stTextImageName;
        // The Oracle grammar files its clauses in these slots; other grammars use them otherwise.
        if (DBVendor == DbVOracle) {
            OnCommitClause = dynamic_cast<TKx_DummyNode*>(r->Slot13);
            PhysicalProperties = dynamic_cast<TKx_Node*>(r->Slot11);
            TableProperties = dynamic_cast<TKx_Node*>(r->Slot12);
            // Non-zero puts the table properties ahead of the physical ones; oracleProperties()
            // turns this flag into the order used by the walk, the text and the layout.
            TablePropertiesFirst = r->IntSlot1 != 0;
            // GLOBAL TEMPORARY and ON COMMIT PRESERVE ROWS: words the lexer gave as names.
            for (TKx_DummyNode* words : {r->TemporaryClause, OnCommitClause})
                if (words != nullptr)
                    for (int n = 1; n <= 8; ++n) markKeyword(words->tokenAt(n));
        }
        TargetTable->TableType = lttAttr;
        // TableAttr has to be set before the lists are analysed: both analysers take its last
        // token as the table token they report with every column.
        TargetTable->TableAttr = r->TableName;
        TargetTable->SourceNode = r->TableName;
        if (r->TableName != nullptr) r->TableName->doParse(this, TargetTable, elcreatetable);
        TargetTable->SeteffectType(tetCreate);
        addToTables(TargetTable);
        if (r->ElementList != nullptr) analyzeElementList(r->ElementList);
        if (r->NameList != nullptr) analyzeNameList(r->NameList);
        if (r->Query != nullptr) {
            // The query becomes a statement of its own with this one as its parent. AsToken is now
            // the tree's AS, or nullptr when the query was written without one, which is why
            // BuildSql tests it.
            SelectStmt = makeSubqueryStatement(r->Query, this);
            AsToken = r->_stAs;
        }
        Parsed = true;
        return 0;
    } catch (const std::exception& e) {
        // What was bound before the exception stays in place, but with Parsed false Iterate and
        // BuildSql hand over to the base class and do not use the half-filled lists.
        Parsed = false;
        SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
        return -1;
    }
}

// The one place that decides the order of the two property groups. With TablePropertiesFirst the
// result is table, physical; otherwise physical, table. A missing group is left out, and for
// vendors other than Oracle the result is empty, because binding fills the two members for Oracle
// alone.
std::vector<TKx_Node*> TCreateTableSqlStatement::oracleProperties() const {
    std::vector<TKx_Node*> parts;
    if (TablePropertiesFirst && TableProperties != nullptr) parts.push_back(TableProperties);
    if (PhysicalProperties != nullptr) parts.push_back(PhysicalProperties);
    if (!TablePropertiesFirst && TableProperties != nullptr) parts.push_back(TableProperties);
    return parts;
}

void TCreateTableSqlStatement::checkDataType(TKxField* field) {
    if (field->DataType() == nullptr) {
        // A column without a data type is reported for Oracle only; other vendors accept it
        // silently, and there is no type text left to check. The error carries the position of the
        // column name.
        if (DBVendor == DbVOracle && field->ColumnNameToken != nullptr)
            ParseErrorMessageHandle(spSyntaxError5, u"no datatype found", u"no datatype found",
                                    field->ColumnNameToken->LineNo,
                                    field->ColumnNameToken->ColumnNo);
        return;
    }
    // A column written without a type can leave the following word in the type's place: in "a
    // null" the text of the type is then "null". That is reported as an error at the type's first
    // token, or at -1, -1 when the type has no start token.
    const WideString type = field->DataType()->GetAsText();
    TSourceToken* first = field->DataType()->GetStartToken();
    const int line = first != nullptr ? first->LineNo : -1;
    const int column = first != nullptr ? first->ColumnNo : -1;
    if (MySameText(type, u"null"))
        ParseErrorMessageHandle(spSyntaxError5, u"null is not a valid datatype", u"null", line, column);
    else if (MySameText(type, u"default"))
        ParseErrorMessageHandle(spSyntaxError5, u"default is not a valid datatype", u"default", line,
                                column);
}

// Does nothing for an ordinary column. For "c as (a * b) persisted not null" the keyword is AS and
// the three suffixes are PERSISTED, NOT and NULL; those not written stay nullptr. An expression
// node of another class gives no column expression, and then nothing is bound, though the words
// are still recorded.
void bindComputedColumn(TKxField* field, TKxColumnDef* def, TCustomSqlStatement* statement) {
    if (def->ComputedExpression == nullptr) return;
    field->SetColumnExpr(dynamic_cast<TKxCustomExpression*>(def->ComputedExpression));
    field->SetColumnExprKeyword(def->_stAs);
    field->SetColumnExprSuffix1(def->_stPersisted);
    field->SetColumnExprSuffix2(def->_stNot);
    field->SetColumnExprSuffix3(def->_stNull);
    if (field->ColumnExpr() != nullptr)
        field->ColumnExpr()->doParse(statement, elCreateTableColumnExpr, true, nullptr);
}

// Turns each column definition into a field of the target table and adds each table constraint to
// the table's constraint list. The two kinds end up in separate lists, so their order relative to
// each other survives only in the tokens; layoutTableElements has to look at token positions to
// recover it.
void TCreateTableSqlStatement::analyzeElementList(TKx_List* list) {
    TSourceToken* tableToken =
        TargetTable->TableAttr != nullptr ? TargetTable->TableAttr->getlasttoken() : nullptr;
    for (TKxVisitedAbs* entry : list->Items) {
        TKx_Node* item = asNode(entry);
        if (item == nullptr) continue;
        if (item->NodeTag == T_ColumnDef) {
            auto* def = static_cast<TKxColumnDef*>(item);
            auto* field = new TKxField(TargetTable);
            field->SetDBVendor(DBVendor);
            field->FieldType = lftColumn;
            field->ColumnNameToken = def->_stColumnName;
            markColumnName(def->_stColumnName);
            field->SetDataType(def->ColumnType);
            field->SourceNode = def;
            field->SeparatorToken = def->SeparatorToken;
            field->SetColumnTailToken(def->_stSparse);
            markKeyword(def->_stSparse);
            markKeyword(def->_stPersisted);
            // Needs the data type and the name token set above: the first is what it checks, the
            // second gives the error position when the type is missing.
            checkDataType(field);
            if (def->Constraints != nullptr)
                for (TKxVisitedAbs* c : def->Constraints->Items)
                    if (auto* constraint = dynamic_cast<TKxConstraint*>(asNode(c))) {
                        constraint->doParse(TargetTable, this, elcreatetable);
                        markConstraintColumnNames(constraint);
                        field->Constraints()->Add(constraint);
                    }
            bindComputedColumn(field, def, this);
            DoOnFieldTokenEvent(this, field->ColumnNameToken, tableToken, true);
            // The field goes into both lists. Binding constraints and expressions may add further
            // entries to Fields, while ResolvedColumns gets nothing but the definitions, which
            // makes it the source for the refill below.
            TargetTable->ResolvedColumns()->Add(field);
            TargetTable->Fields->Add(field);
            field->SetSourceTable(TargetTable);
        } else if (item->NodeTag == T_Constraint) {
            auto* constraint = static_cast<TKxConstraint*>(item);
            constraint->doParse(TargetTable, this, elcreatetable);
            markConstraintColumnNames(constraint);
            TargetTable->Constraints()->Add(constraint);
        }
    }
    // Names inside CHECK and DEFAULT link themselves to the table as columns it uses; the
    // table's column list stays its column definitions.
    TargetTable->Fields->Clear();
    // The same field objects go back in source order: for (a int, b int check (b > a)) Fields ends
    // as a, b, whatever the CHECK linked in between.
    for (int i = 0; i < TargetTable->ResolvedColumns()->Count(); ++i)
        TargetTable->Fields->Add(TargetTable->ResolvedColumns()->GetField(i));
}

// Handles a list of bare names, as in create table t (a, b) as select ..., so the fields get no
// data type and no constraints. An entry is either a token itself or an attribute node whose last
// token is the name; anything else is skipped.
void TCreateTableSqlStatement::analyzeNameList(TKx_List* list) {
    TSourceToken* tableToken =
        TargetTable->TableAttr != nullptr ? TargetTable->TableAttr->getlasttoken() : nullptr;
    for (TKxVisitedAbs* entry : list->Items) {
        TSourceToken* name = asToken(entry);
        TKx_Node* node = asNode(entry);
        if (name == nullptr && node != nullptr) {
            if (auto* a = dynamic_cast<TKx_Attr*>(node)) name = a->getlasttoken();
        }
        if (name == nullptr) continue;
        auto* field = new TKxField(TargetTable);
        field->SetDBVendor(DBVendor);
        field->FieldType = lftColumn;
        field->ColumnNameToken = name;
        field->SourceNode = node;
        // A bare token has no node to hold its comma, so the separator is then asked from the
        // token.
        field->SeparatorToken = node != nullptr ? node->SeparatorToken : name->GetSeparatorToken();
        markColumnName(name);
        DoOnFieldTokenEvent(this, name, tableToken, true);
        TargetTable->ResolvedColumns()->Add(field);
        TargetTable->Fields->Add(field);
        field->SetSourceTable(TargetTable);
    }
}

// The walk follows the written order of the columns and then the table constraints; the
// terminator is left to the caller, as for every statement.
void TCreateTableSqlStatement::Iterate(TKxVisitorAbs* visitor) {
    TKx_CreateTableStmt* r = rawCreateTable();
    if (r == nullptr || !Parsed) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(rawToken(r, 0), visitor);
        // The temporary words stand between CREATE and TABLE, raw tokens 0 and 1, so they are
        // visited between the two.
        if (r->TemporaryClause != nullptr) r->TemporaryClause->IterateAllTokens(visitor);
        visit(rawToken(r, 1), visitor);
        visit(r->TableName, visitor);
        TKxFieldList* columns = TargetTable->Fields.get();
        TKxConstraintList* constraints = TargetTable->Constraints();
        if (r->ElementList != nullptr) {
            visit(rawToken(r, 2), visitor);
            if (columns->Count() > 0) columns->Iterate(visitor);
            // The first constraint's separator is the comma in front of it. It is visited here,
            // between the lists, and only if a column precedes it.
            if (columns->Count() > 0 && constraints->Count() > 0)
                visit(constraints->First()->SeparatorToken, visitor);
            if (constraints->Count() > 0) constraints->Iterate(visitor);
            visit(r->_stTrailingComma, visitor);
            visit(rawToken(r, 3), visitor);
        }
        if (r->NameList != nullptr) {
            visit(rawToken(r, 2), visitor);
            if (columns->Count() > 0) columns->Iterate(visitor);
            visit(rawToken(r, 3), visitor);
        }
        if (OnCommitClause != nullptr) OnCommitClause->IterateAllTokens(visitor);
        visit(r->StorageClause, visitor);
        if (r->TextImageClause != nullptr) r->TextImageClause->IterateAllTokens(visitor);
        for (TKx_Node* part : oracleProperties()) visit(part, visitor);
        if (SelectStmt != nullptr) {
            // The tree's own AS is visited rather than AsToken, since AsToken may be the
            // constructor's made token, which does not occur in the source.
            visit(r->_stAs, visitor);
            SelectStmt->Iterate(visitor);
        }
        if (r->ClauseList != nullptr)
            for (TKxVisitedAbs* clause : r->ClauseList->Items) visitClause(asNode(clause), visitor);
        VisitPassedOverTokens(visitor);
        visitor->PostExecute(this);
    });
}

void TCreateTableSqlStatement::BuildSql() {
    TKx_CreateTableStmt* r = rawCreateTable();
    if (r == nullptr || !Parsed) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    // The opening words are written from fixed lower-case text, not from the source tokens, so the
    // spelling and case of the original CREATE ... TABLE are not kept.
    WideString text = u"create";
    text += tempWords(TempTableType);
    text += TargetTable->GetAsText();
    TKxFieldList* columns = TargetTable->Fields.get();
    TKxConstraintList* constraints = TargetTable->Constraints();
    WideString elements;
    if (r->ElementList != nullptr) {
        for (int i = 0; i < columns->Count(); ++i) {
            if (i > 0) elements += u"," + crlf;
            elements += columns->GetField(i)->GetAsText();
        }
        // Constraints are written after all columns, even one that stood between two of them: (a
        // int, constraint pk primary key (a), b int) is rebuilt with a and b first and pk last.
        WideString constraintText;
        for (int i = 0; i < constraints->Count(); ++i) {
            if (i > 0) constraintText += u"," + crlf;
            constraintText += constraints->GetConstraint(i)->GetAsText();
        }
        if (constraints->Count() > 0) {
            if (columns->Count() > 0) {
                // Decides what stands between the last column and the first constraint. A
                // separator in the source gives a comma; without one, SQL Server gets a blank, so
                // the missing comma is not invented, and other vendors get a comma.
                if (constraints->First()->SeparatorToken != nullptr)
                    elements += u",";
                else
                    elements += DBVendor == DbVMssql ? u" " : u",";
            }
            elements += crlf + constraintText;
        }
    } else {
        // Without an element list the names go on one line, as in "a,b". The loop adds nothing
        // when there is no name list either, and then no brackets are written below.
        for (int i = 0; i < columns->Count(); ++i) {
            if (i > 0) elements += u",";
            elements += columns->GetField(i)->GetAsText();
        }
    }
    if (!elements.empty()) {
        // The trailing comma belongs inside the brackets, so it is added before they are closed.
        if (r->_stTrailingComma != nullptr) elements += r->_stTrailingComma->AsText;
        text += u"(" + elements + u")";
    }
    if (OnCommitClause != nullptr) text += u" " + clauseText(OnCommitClause);
    if (r->StorageClause != nullptr) text = PPAddLinebreak(std::move(text)) + r->StorageClause->GetAsText();
    if (TextImageOnName != nullptr) text += u" TEXTIMAGE_ON " + TextImageOnName->AsText;
    for (TKx_Node* part : oracleProperties()) text += crlf + part->GetAsText();
    if (SelectStmt != nullptr) {
        WideString prefix;
        if (IgnoreReplaceToken != nullptr) prefix = IgnoreReplaceToken->AsText + u" ";
        if (AsToken != nullptr) prefix += AsToken->AsText;
        text += u" " + prefix + u" " + SelectStmt->GetAsText();
    }
    if (r->ClauseList != nullptr)
        for (TKxVisitedAbs* clause : r->ClauseList->Items)
            text = PPAddLinebreak(std::move(text)) + clauseText(asNode(clause));
    if (TerminatorToken != nullptr) text += TerminatorToken->AsText;
    SqlText = text;
}

void TCreateTableSqlStatement::p3_linebreak() {
    TKx_CreateTableStmt* r = rawCreateTable();
    if (r == nullptr) return;
    TSourceToken* open = rawToken(r, 2);
    TSourceToken* close = rawToken(r, 3);
    // Brackets are laid out only when a column or a constraint was bound; otherwise they keep the
    // default layout.
    const bool hasElements =
        TargetTable->Fields->Count() > 0 || TargetTable->Constraints()->Count() > 0;
    if (hasElements && open != nullptr) {
        // The two options are independent: one breaks the line after the bracket, the other before
        // it, so the bracket can stand alone on its line, as in the example at the top.
        if (gFmtOpt->Createtable_ListitemInNewLine) open->setpp_linebreakafter(1);
        if (gFmtOpt->BEStyle_createtable_leftBEOnNewline)
            breakBefore(open, gFmtOpt->BEStyle_createtable_leftBEIndentSize);
        open->setpp_spaceafter(0);
    }
    // The constraint gets its line break here with no blanks in front; its offset is passed later,
    // in layoutTableElements, where the position of the columns is known.
    for (int i = 0; i < TargetTable->Constraints()->Count(); ++i)
        breakBefore(TargetTable->Constraints()->GetConstraint(i)->GetStartToken());
    if (hasElements && close != nullptr) {
        if (gFmtOpt->BEStyle_createtable_rightBEOnNewline)
            breakBefore(close, gFmtOpt->BEStyle_createtable_rightBEIndentSize);
        else
            close->Setpp_spacebefore_afterprevtoken(0);
    }
    if (r->StorageClause != nullptr) breakBefore(r->StorageClause->GetStartToken());
    if (r->TextImageClause != nullptr) breakBefore(r->TextImageClause->Token1);
    if (OnCommitClause != nullptr) breakBefore(OnCommitClause->Token1);
    for (TKx_Node* part : oracleProperties()) breakBefore(part->GetStartToken());
    // Each table clause starts a line of its own:
    //   CREATE TABLE t
    //     (
    //        a INT
    //     )
    //   IN ts1 INDEX IN ts2
    //   DATA CAPTURE CHANGES
    if (r->ClauseList != nullptr)
        for (TKxVisitedAbs* clause : r->ClauseList->Items)
            if (TKx_Node* node = asNode(clause)) breakBefore(node->GetStartToken());
}

// The columns after their "(" under the column-list options, then the table constraints.
void layoutTableElements(TCustomSqlStatement* statement, TKxTable* table, TSourceToken* open,
                         bool withColumns) {
    // n is the offset shared by columns and constraints. It starts as IdentLen, which the
    // constraints use when no column branch changes it, for example when the table has constraints
    // only.
    int32_t n = gFmtOpt->IdentLen;
    TKxFieldList* columns = table->Fields.get();
    if (columns->Count() > 0 && withColumns) {
        if (!gFmtOpt->Createtable_ListitemInNewLine) {
            // The first column stays on the bracket's line, so the following ones align just
            // behind the bracket: with "(" at offset 5, n is 6.
            n = statement->p3_TokenOffset(open, true) + 1;
            columns->ppv3(statement, false, 0, n, nullptr, elcreatetable);
        } else if (!gFmtOpt->BEStyle_createtable_leftBEOnNewline ||
                   gFmtOpt->Createtable_fields_alignWithCreateKeyword) {
            columns->ppv3(statement, true, n, 0, nullptr, elcreatetable);
        } else {
            // The bracket has a line of its own and the columns are indented from it, not from the
            // line start: with "(" at offset 2 and IdentLen 2, n is 5. The branch above keeps n at
            // IdentLen, measured from the line start.
            n = statement->p3_TokenOffset(open, true) + gFmtOpt->IdentLen + 1;
            columns->ppv3(statement, true, n, 0, nullptr, elcreatetable);
        }
    }
    // A constraint written between two columns has already moved with the column list:
    //   (a INT,
    //    CONSTRAINT pk PRIMARY KEY (a),
    //    b INT)
    TSourceToken* firstColumn = columns->Count() > 0 ? columns->First()->GetStartToken() : nullptr;
    TSourceToken* lastColumn =
        columns->Count() > 0 ? columns->GetField(columns->Count() - 1)->GetEndToken() : nullptr;
    for (int i = 0; i < table->Constraints()->Count(); ++i) {
        TKxConstraint* constraint = table->Constraints()->GetConstraint(i);
        TSourceToken* start = constraint->GetStartToken();
        // Positions can be compared only within one token list, hence the test for the same
        // container. The start must lie strictly between the first column's start and the last
        // column's end.
        const bool amongColumns = firstColumn != nullptr && lastColumn != nullptr &&
                                  start != nullptr && start->Container == firstColumn->Container &&
                                  start->PosInList > firstColumn->PosInList &&
                                  start->PosInList < lastColumn->PosInList;
        // A constraint among the columns gets 0, because adding n again would indent it twice; one
        // outside that range still needs n to line up with the columns.
        constraint->ppv3(statement, false, amongColumns ? 0 : n, 0, nullptr, elUnknown);
    }
}

void TCreateTableSqlStatement::p3_subnode() {
    TKx_CreateTableStmt* r = rawCreateTable();
    if (r == nullptr) return;
    if (r->TableName != nullptr) r->TableName->ppv3(this, false, 0, 0, nullptr, elUnknown);
    // Columns are laid out only for an element list; the bare names of a name list keep the
    // default layout.
    layoutTableElements(this, TargetTable, rawToken(r, 2), r->ElementList != nullptr);
    if (r->StorageClause != nullptr) r->StorageClause->ppv3(this, false, 0, 0, nullptr, elUnknown);
    for (TKx_Node* part : oracleProperties()) part->ppv3(this, false, 0, 0, nullptr, elUnknown);
    if (SelectStmt != nullptr)
        SelectStmt->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

// Stacked columns aligned to the right: each name ends one blank before its data type.
//
//     id INT
//   name VARCHAR(20)
void TCreateTableSqlStatement::p3_alignsubnode() {
    // The base alignment has to run first, because the loop below starts from the blanks it left
    // around names and types.
    TCustomSqlStatement::p3_alignsubnode();
    if (RunFieldListStyle() != asStacked ||
        gFmtOpt->Createtable_Fieldlist_Style_option != aloRight)
        return;
    TKxFieldList* columns = TargetTable->Fields.get();
    for (int i = 0; i < columns->Count(); ++i) {
        TKxField* field = columns->GetField(i);
        TSourceToken* name = field->ColumnNameToken;
        TSourceToken* type =
            field->DataType() != nullptr ? field->DataType()->GetStartToken() : nullptr;
        // A column without a data type, such as one from a name list, has nothing to align against
        // and keeps its place.
        if (name == nullptr || type == nullptr) continue;
        const int32_t gap = type->pp_spacebefore() + name->pp_spaceafter();
        type->setpp_spacebefore(1);
        name->setpp_spaceafter(0);
        // Moves the gap from behind the name to its front, leaving one blank, so the type stays in
        // its column. With id after 5 blanks and a gap of 3, the type starts at 5 + 2 + 3 = 10;
        // afterwards id has 7 blanks and the type still starts at 7 + 2 + 1 = 10.
        name->setpp_spacebefore(name->pp_spacebefore() + gap - 1);
    }
}

}  // namespace zant
