// CREATE TYPE (alias, CLR and table types; the table form builds its columns and constraints as
// CREATE TABLE does) and CREATE STATISTICS: binding, text and walk. Neither has layout rules of
// its own.
#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "dialects/mssql/mssqlstmt.h"
#include "dialects/mssql/mssqlstmthelpers.h"
#include "dialects/mssql/mssqlstmtnodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "platform/widestring.h"
#include "statements/createtablestatement.h"

namespace zant {

using namespace mssqlstmt;
using parsenodes::nodeText;

// ---------------------------------------------------------------------------------------------
// CREATE TYPE

namespace {

// Binds, writes and walks CREATE TYPE and CREATE STATISTICS. For a table type, Bind sorts the
// element list into the fields and constraints of TargetTable, and text, walk and layout then read
// that table, so Bind has to come first. The element helpers take the table as a parameter and are
// not tied to the CREATE TYPE class. CREATE STATISTICS copies nothing out of its parse node: each
// method fetches the node again and reads its parts directly. Outside Bind, a Root of the wrong
// kind gives empty text, null parts or no visit.
_TMssqlCreateType* createTypeNode(TKx_Node* root) {
    return root != nullptr && root->NodeTag == T_MssqlCreateType
               ? dynamic_cast<_TMssqlCreateType*>(root)
               : nullptr;
}

}  // namespace

TMssqlCreateType::TMssqlCreateType(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlCreateType;
    // The table is made for the alias and CLR forms too, where it stays empty, so the methods
    // below use TargetTable without a null test.
    TargetTable = new TKxTable(this);
}

int TMssqlCreateType::Bind() {
    // Unlike createTypeNode, this cast checks nothing, so Root must be a CREATE TYPE node before
    // Bind is called.
    auto* raw = static_cast<_TMssqlCreateType*>(Root);
    MarkMssqlKeywords({raw->CreateToken, raw->TypeToken, raw->FromToken, raw->ExternalToken,
                       raw->NameToken, raw->AsToken, raw->TableToken, raw->NotToken,
                       raw->NullToken});
    // A second binding (of a tree parsed again) starts from an empty table; the fields made
    // before stay owned by the table.
    TargetTable->Fields->Clear();
    TargetTable->Constraints()->Clear();
    // Elements is null when there is no element list; the table then simply stays empty after the
    // clearing above.
    if (raw->Elements != nullptr) analyzeElementList(raw->Elements);
    return 0;
}

// Sorts the elements of a list into the table: column definitions become new fields, table
// constraints are parsed and added to the table's own list, and entries of other kinds are passed
// over. Order is kept within each of the two lists but not between them, so for a int, PRIMARY KEY
// (a), b int the table holds the columns a, b and one constraint.
void bindTableElements(TCustomSqlStatement* statement, TKxTable* table, TKx_List* list) {
    for (TKxVisitedAbs* entry : list->Items) {
        TKx_Node* item = asNode(entry);
        if (item == nullptr) continue;
        if (item->NodeTag == T_ColumnDef) {
            auto* def = static_cast<TKxColumnDef*>(item);
            auto* field = new TKxField(table);
            field->SetDBVendor(statement->DBVendor);
            field->FieldType = lftColumn;
            field->ColumnNameToken = def->_stColumnName;
            // A column name is a name even when the word is a keyword elsewhere (LineNo).
            if (TSourceToken* name = def->_stColumnName) {
                name->DBObjType = ttObjField;
                if (name->TokenType == ttKeyWord) name->TokenType = ttIdentifier;
            }
            if (def->ColumnType != nullptr) {
                const WideString type = def->ColumnType->GetAsText();
                TSourceToken* end = def->ColumnType->GetEndToken();
                // A type without an end token has no position to report, so line and column fall
                // back to -1.
                const int line = end != nullptr ? end->LineNo : -1;
                const int column = end != nullptr ? end->ColumnNo : -1;
                // The words null and default can reach this point as type names and are reported
                // as syntax errors. The report does not stop the binding: the field still gets
                // this type and is added like the others.
                if (MySameText(type, u"null"))
                    statement->ParseErrorMessageHandle(
                        spSyntaxError5, u"null is not a valid datatype", u"default", line, column);
                else if (MySameText(type, u"default"))
                    statement->ParseErrorMessageHandle(spSyntaxError5,
                                                       u"default is not a valid datatype",
                                                       u"default", line, column);
            }
            // Set outside the test above, so a column written without a type also passes through
            // here, with a null type.
            field->SetDataType(def->ColumnType);
            // Constraints written after a column belong to that field, not to the table. They are
            // parsed with the table and the statement before being added, just as table
            // constraints are.
            if (def->Constraints != nullptr)
                for (TKxVisitedAbs* c : def->Constraints->Items)
                    if (auto* constraint = dynamic_cast<TKxConstraint*>(asNode(c))) {
                        constraint->doParse(table, statement, elcreatetable);
                        field->Constraints()->Add(constraint);
                    }
            field->SourceNode = def;
            // The separator is carried over from the definition, so the comma token stays
            // reachable from the field once the raw list is no longer used.
            field->SeparatorToken = def->SeparatorToken;
            field->SetColumnTailToken(def->_stSparse);
            MarkMssqlKeywords({def->_stSparse, def->_stPersisted});
            // Comes after the data type and the constraints are in place and before the field
            // joins the table, so what is in the list is fully bound.
            bindComputedColumn(field, def, statement);
            table->Fields->Add(field);
        } else if (item->NodeTag == T_Constraint) {
            auto* constraint = static_cast<TKxConstraint*>(item);
            constraint->doParse(table, statement, elcreatetable);
            // The constraint keeps its own SeparatorToken, which tableElementsText and
            // iterateTableElements read from the first one to learn how it was joined to the
            // columns.
            table->Constraints()->Add(constraint);
        }
    }
}

// Gives the columns first and then the table constraints, one per line, without the enclosing
// parentheses. The result is empty when the table has neither, which BuildSql uses to leave the
// parentheses out.
WideString tableElementsText(TKxTable* table, TDbVendor vendor) {
    const WideString crlf(return_code);
    TKxFieldList* columns = table->Fields.get();
    TKxConstraintList* constraints = table->Constraints();
    WideString c;
    for (int i = 0; i < columns->Count(); ++i) {
        // The commas inside each list are written by this loop and not taken from the separator
        // tokens, so they appear between entries even where the source had none.
        if (i > 0) c += u"," + crlf;
        c += columns->GetField(i)->GetAsText();
    }
    WideString k;
    for (int i = 0; i < constraints->Count(); ++i) {
        if (i > 0) k += u"," + crlf;
        k += constraints->GetConstraint(i)->GetAsText();
    }
    // A non-empty k means there is at least one constraint, so First() below has something to
    // return.
    if (!k.empty()) {
        if (columns->Count() > 0) {
            // A first table constraint written without a comma before it gets a blank.
            if (constraints->First()->SeparatorToken != nullptr || vendor != DbVMssql)
                c += u",";
            else
                c += u" ";
        }
        // The break is added even when there are no columns, so a list of constraints alone starts
        // with an empty line after the opening parenthesis.
        c += crlf + k;
    }
    return c;
}

// Walks the bound lists in the order in which tableElementsText writes them: columns first, then
// constraints, whatever their order in the source.
void iterateTableElements(TKxTable* table, TKxVisitorAbs* visitor) {
    TKxFieldList* columns = table->Fields.get();
    TKxConstraintList* constraints = table->Constraints();
    if (columns->Count() > 0) columns->Iterate(visitor);
    // The comma between the last column and the first constraint falls where the two lists meet,
    // so it is visited here, and only when both lists have entries.
    if (columns->Count() > 0 && constraints->Count() > 0)
        visitToken(constraints->First()->SeparatorToken, visitor);
    if (constraints->Count() > 0) constraints->Iterate(visitor);
}

// Sets breaks around the parentheses and before each table constraint, following the CREATE TABLE
// options. Either parenthesis may be null, and an empty table leaves both untouched.
void tableElementsLineBreaks(TKxTable* table, TSourceToken* open, TSourceToken* close) {
    auto breakBefore = [](TSourceToken* t, int32_t spaces) {
        if (t == nullptr) return;
        t->setpp_linebreakbefore(1);
        t->setpp_spacebefore(spaces);
    };
    const bool hasElements = table->Fields->Count() > 0 || table->Constraints()->Count() > 0;
    if (hasElements && open != nullptr) {
        // The two options are independent: one breaks the line after the parenthesis, the other
        // puts the parenthesis itself on a new line with its own indent. With both on, it stands
        // alone on its line.
        if (gFmtOpt->Createtable_ListitemInNewLine) open->setpp_linebreakafter(1);
        if (gFmtOpt->BEStyle_createtable_leftBEOnNewline)
            breakBefore(open, gFmtOpt->BEStyle_createtable_leftBEIndentSize);
        open->setpp_spaceafter(0);
    }
    // Table constraints start a line whatever the options say, with 0 blanks in front at this
    // stage.
    for (int i = 0; i < table->Constraints()->Count(); ++i)
        breakBefore(table->Constraints()->GetConstraint(i)->GetStartToken(), 0);
    if (hasElements && close != nullptr) {
        if (gFmtOpt->BEStyle_createtable_rightBEOnNewline)
            breakBefore(close, gFmtOpt->BEStyle_createtable_rightBEIndentSize);
        else
            close->Setpp_spacebefore_afterprevtoken(0);
    }
}

// Works on blanks that the column alignment has already put between name and type, so it must run
// after that pass. It does nothing unless the list is stacked and the option asks for right
// alignment.
void alignTableElementsRight(TKxTable* table) {
    if (RunFieldListStyle() != asStacked ||
        gFmtOpt->Createtable_Fieldlist_Style_option != aloRight)
        return;
    // Right-aligned names: the padding moves in front of the name.
    TKxFieldList* columns = table->Fields.get();
    for (int i = 0; i < columns->Count(); ++i) {
        TKxField* field = columns->GetField(i);
        TSourceToken* name = field->ColumnNameToken;
        TSourceToken* type =
            field->DataType() != nullptr ? field->DataType()->GetStartToken() : nullptr;
        // A column without a type has no gap to move and keeps its blanks.
        if (name == nullptr || type == nullptr) continue;
        // With names line_no and item, item has 4 blanks before its type where line_no has 1. One
        // blank stays and the other 3 go in front of item, so the names end in the same column and
        // the types do not move.
        const int32_t gap = type->pp_spacebefore() + name->pp_spaceafter();
        type->setpp_spacebefore(1);
        name->setpp_spaceafter(0);
        name->setpp_spacebefore(name->pp_spacebefore() + gap - 1);
    }
}

// Passes the statement's own table to the shared helper; the statement itself goes along to
// receive error messages and to serve as context for parsing constraints.
void TMssqlCreateType::analyzeElementList(TKx_List* list) {
    bindTableElements(this, TargetTable, list);
}

// CREATE TYPE t AS TABLE (a int, b int, PRIMARY KEY (a))   ->
//   CREATE TYPE t AS TABLE
//   (a int,
//   b int,
//   PRIMARY KEY (a))
void TMssqlCreateType::BuildSql() {
    _TMssqlCreateType* raw = createTypeNode(Root);
    if (raw == nullptr) {
        SqlText.clear();
        return;
    }
    const WideString crlf(return_code);
    WideString text = wordsJoined({raw->CreateToken, raw->TypeToken}, false) + DmChars +
                      nodeText(raw->TypeName, false);
    // The three forms are told apart by which token is present, tested in the order FROM,
    // EXTERNAL, TABLE. Iterate uses the same order, so text and walk pick the same form.
    if (raw->FromToken != nullptr) {
        text += DmChars + raw->FromToken->AsText + DmChars + nodeText(raw->BaseType, false);
        // NOT and NULL are optional and tested one by one, so an alias type may end in NOT NULL,
        // in NULL or in neither.
        for (TSourceToken* t : {raw->NotToken, raw->NullToken})
            if (t != nullptr) text += DmChars + t->AsText;
    } else if (raw->ExternalToken != nullptr) {
        text += DmChars + wordsJoined({raw->ExternalToken, raw->NameToken}, false) + DmChars +
                nodeText(raw->AssemblyName, false);
    } else if (raw->TableToken != nullptr) {
        text += DmChars + wordsJoined({raw->AsToken, raw->TableToken}, false) + crlf;
        const WideString c = tableElementsText(TargetTable, raw->DBVendor);
        // The parentheses are written here as plain characters and not from OpenToken and
        // CloseToken. With no elements, the text ends after TABLE and its line break.
        if (!c.empty()) text += u"(" + c + u")";
    }
    SqlText = text;
}

void TMssqlCreateType::Iterate(TKxVisitorAbs* visitor) {
    _TMssqlCreateType* raw = createTypeNode(Root);
    if (raw == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(raw->CreateToken, visitor);
        visitToken(raw->TypeToken, visitor);
        if (raw->TypeName != nullptr) raw->TypeName->Iterate(visitor);
        if (raw->FromToken != nullptr) {
            visitToken(raw->FromToken, visitor);
            if (raw->BaseType != nullptr) raw->BaseType->Iterate(visitor);
            visitToken(raw->NotToken, visitor);
            visitToken(raw->NullToken, visitor);
        } else if (raw->ExternalToken != nullptr) {
            visitToken(raw->ExternalToken, visitor);
            visitToken(raw->NameToken, visitor);
            if (raw->AssemblyName != nullptr) raw->AssemblyName->Iterate(visitor);
        } else if (raw->TableToken != nullptr) {
            visitToken(raw->AsToken, visitor);
            visitToken(raw->TableToken, visitor);
            visitToken(raw->OpenToken, visitor);
            // The elements come from TargetTable, so before Bind the visitor would see the two
            // parentheses with nothing between them.
            iterateTableElements(TargetTable, visitor);
            visitToken(raw->CloseToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

// The column list of a table type is laid out like that of CREATE TABLE, under its options:
//   CREATE TYPE dbo.lines AS TABLE
//     (
//        line_no INT NOT NULL,
//        item    VARCHAR(40) NULL,
//        PRIMARY KEY (line_no)
//     )
void TMssqlCreateType::p3_linebreak() {
    _TMssqlCreateType* raw = createTypeNode(Root);
    // The alias and CLR forms have no TABLE word and no element list, so they get no breaks from
    // here.
    if (raw == nullptr || raw->TableToken == nullptr) return;
    tableElementsLineBreaks(TargetTable, raw->OpenToken, raw->CloseToken);
}

void TMssqlCreateType::p3_subnode() {
    _TMssqlCreateType* raw = createTypeNode(Root);
    if (raw == nullptr || raw->TableToken == nullptr) return;
    // The opening parenthesis is handed over along with the table, and the column layout itself is
    // left to the shared helper.
    layoutTableElements(this, TargetTable, raw->OpenToken, true);
}

void TMssqlCreateType::p3_alignsubnode() {
    // The base pass must come first, because the step after it redistributes the blanks found
    // between names and types. For the other forms the table is empty and the second step changes
    // nothing.
    TMssqlStatement::p3_alignsubnode();
    alignTableElementsRight(TargetTable);
}

// ---------------------------------------------------------------------------------------------
// CREATE STATISTICS

namespace {

_TMssqlCreatestatistics* statisticsNode(TKx_Node* root) {
    return root != nullptr && root->NodeTag == T_MssqlCreatestatistics
               ? dynamic_cast<_TMssqlCreatestatistics*>(root)
               : nullptr;
}

/// The options after WITH, in written order; empty without WITH.
std::vector<TKx_DummyNode*> statisticsOptions(_TMssqlCreatestatistics* raw) {
    std::vector<TKx_DummyNode*> options;
    if (raw->WithClause == nullptr) return options;
    // The options sit in Node5 of the WITH node. If that is not a list the result is empty, and
    // entries that are not TKx_DummyNode are left out, so text and walk skip them alike.
    if (auto* list = dynamic_cast<TKx_List*>(raw->WithClause->Node5))
        for (TKxVisitedAbs* entry : list->Items)
            if (auto* option = dynamic_cast<TKx_DummyNode*>(asNode(entry)))
                options.push_back(option);
    return options;
}

}  // namespace

TMssqlCreateStatistics::TMssqlCreateStatistics(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlCreateStatistics;
}

int TMssqlCreateStatistics::Bind() {
    auto* raw = static_cast<_TMssqlCreatestatistics*>(Root);
    MarkMssqlKeywords({raw->CreateToken, raw->StatisticsToken, raw->OnToken});
    // Token1 is the WITH word itself; the words of the options are not marked here.
    if (raw->WithClause != nullptr) MarkMssqlKeywords({raw->WithClause->Token1});
    return 0;
}

// This getter and the three after it hand out the node's own parts, not copies. Null means either
// that Root is not a CREATE STATISTICS node or that the part is not set.
TKx_Node* TMssqlCreateStatistics::getstatistics_name() {
    _TMssqlCreatestatistics* raw = statisticsNode(Root);
    return raw != nullptr ? raw->statistics_name : nullptr;
}

TKx_Node* TMssqlCreateStatistics::gettable_name() {
    _TMssqlCreatestatistics* raw = statisticsNode(Root);
    return raw != nullptr ? raw->table_name : nullptr;
}

TKx_List* TMssqlCreateStatistics::getlstColumnlist() {
    _TMssqlCreatestatistics* raw = statisticsNode(Root);
    return raw != nullptr ? raw->lstColumnlist : nullptr;
}

// The text and the walk do not use this field: they take the condition from Node1 of WhereClause.
TKx_Node* TMssqlCreateStatistics::getfilter_predicate() {
    _TMssqlCreatestatistics* raw = statisticsNode(Root);
    return raw != nullptr ? raw->filter_predicate : nullptr;
}

// CREATE STATISTICS s ON dbo.t ( a , b ) WHERE a > 0   ->
//   CREATE STATISTICS s ON dbo.t (a,b) WHERE a > 0
void TMssqlCreateStatistics::BuildSql() {
    _TMssqlCreatestatistics* raw = statisticsNode(Root);
    if (raw == nullptr) {
        SqlText.clear();
        return;
    }
    WideString text = wordsJoined({raw->CreateToken, raw->StatisticsToken}, false) + DmChars +
                      nodeText(raw->statistics_name, false) + DmChars + textOf(raw->OnToken) +
                      DmChars + nodeText(raw->table_name, false) + DmChars +
                      textOf(raw->OpenParenToken) + NamelistAsText(raw->lstColumnlist, false) +
                      textOf(raw->CloseParenToken);
    // The clause counts as present only if it has a condition in Node1; its own tokens supply the
    // words written before that condition.
    if (TKx_DummyNode* where = raw->WhereClause; where != nullptr && where->Node1 != nullptr) {
        std::vector<TSourceToken*> words;
        for (int i = 0; i < rawCount(where); ++i) words.push_back(rawTokenOf(where, i));
        text += DmChars + wordsJoined(words, false) + DmChars + where->Node1->GetAsText();
    }
    // WITH SAMPLE 10 PERCENT, NORECOMPUTE
    if (raw->WithClause != nullptr) {
        text += DmChars + textOf(raw->WithClause->Token1);
        for (TKx_DummyNode* option : statisticsOptions(raw)) {
            // An option brings the comma that stands before it. In the example above, SAMPLE has
            // none and gives " SAMPLE 10 PERCENT", then NORECOMPUTE adds "," and " NORECOMPUTE".
            if (option->SeparatorToken != nullptr) text += option->SeparatorToken->AsText;
            std::vector<TSourceToken*> words;
            for (int i = 0; i < rawCount(option); ++i) words.push_back(rawTokenOf(option, i));
            text += DmChars + wordsJoined(words, false);
        }
    }
    SqlText = text;
}

void TMssqlCreateStatistics::Iterate(TKxVisitorAbs* visitor) {
    _TMssqlCreatestatistics* raw = statisticsNode(Root);
    if (raw == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(raw->CreateToken, visitor);
        visitToken(raw->StatisticsToken, visitor);
        if (raw->statistics_name != nullptr) raw->statistics_name->Iterate(visitor);
        visitToken(raw->OnToken, visitor);
        if (raw->table_name != nullptr) raw->table_name->Iterate(visitor);
        visitToken(raw->OpenParenToken, visitor);
        // The column list goes through VisitNamelist between its parentheses, the counterpart of
        // NamelistAsText in BuildSql.
        VisitNamelist(raw->lstColumnlist, visitor);
        visitToken(raw->CloseParenToken, visitor);
        if (TKx_DummyNode* where = raw->WhereClause; where != nullptr && where->Node1 != nullptr) {
            for (int i = 0; i < rawCount(where); ++i) visitToken(rawTokenOf(where, i), visitor);
            where->Node1->Iterate(visitor);
        }
        if (raw->WithClause != nullptr) {
            visitToken(raw->WithClause->Token1, visitor);
            // Uses the same filtered list as BuildSql, and visits the separator ahead of the
            // option's words to keep the written order.
            for (TKx_DummyNode* option : statisticsOptions(raw)) {
                visitToken(option->SeparatorToken, visitor);
                for (int i = 0; i < rawCount(option); ++i)
                    visitToken(rawTokenOf(option, i), visitor);
            }
        }
        visitor->PostExecute(this);
    });
}

}  // namespace zant
