// Full-text table and PIVOT nodes (see the header).
#include "nodes/u_parsenodes_pivot.h"

#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxbasevisitor.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "statements/sqlstatement.h"

namespace zant {

using parsenodes::nodeText;
using parsenodes::separatorOf;
using parsenodes::tokenText;
using parsenodes::visit;

namespace {

/// Offers the items of a list of names, each later one after its separator.
void visitNames(TKx_List* list, TKxVisitorAbs* visitor) {
    // A missing list counts as an empty one. The list node itself is not offered, only its items
    // and separators.
    if (list == nullptr) return;
    for (int i = 0; i < list->Count(); ++i) {
        // The separator hangs on the later item, so it is visited just before that item; the first
        // item has none to offer.
        if (i > 0) visit(separatorOf(list->GetItems(i)), visitor);
        visit(list->GetItems(i), visitor);
    }
}

}  // namespace

TKx_MsSQLContainFreeTableRef::TKx_MsSQLContainFreeTableRef(TKxComponent* AOwner)
    : TKx_Node(AOwner) {
    NodeTag = T_MsSQLContainFreeTableRef;
}

// Writes the pieces in source order. The commas before the language and top-n parts are tied to
// those parts, so leaving either out leaves no stray comma: with only a top-n of 10 the end reads
// ", 10 )".
WideString TKx_MsSQLContainFreeTableRef::text(bool pretty) {
    WideString out = tokenText(FunctionKeyword, pretty);
    auto word = [&](const WideString& part) { parsenodes::appendWord(out, part); };
    word(tokenText(LeftParen, pretty));
    word(nodeText(TableName, pretty));
    word(tokenText(TableComma, pretty));
    word(nodeText(ColumnArg, pretty));
    word(tokenText(ColumnComma, pretty));
    word(nodeText(SearchCondition, pretty));
    if (LanguagePart != nullptr) {
        word(tokenText(LanguageComma, pretty));
        word(tokenText(LanguagePart->Token1, pretty));
        word(tokenText(LanguagePart->Token2, pretty));
    }
    if (TopN != nullptr) {
        word(tokenText(TopNComma, pretty));
        word(tokenText(TopN, pretty));
    }
    word(tokenText(RightParen, pretty));
    return out;
}

void TKx_MsSQLContainFreeTableRef::DoParse(TKxComponent* statement, TKxComponent* table) {
    // The table name is resolved before the statement's type is tested, so this step happens even
    // when the column reporting below is given up.
    if (TableName != nullptr) TableName->doParse(statement, table, eltable);
    auto* stmt = dynamic_cast<TCustomSqlStatement*>(statement);
    if (stmt == nullptr || ColumnArg == nullptr) return;
    // A column name, not "*".
    auto columnOf = [](TKxVisitedAbs* item) -> TKx_Attr* {
        // An item qualifies only if it is an Expr_Attr expression whose left side is a TKx_Attr
        // with a last name other than "*". Anything else gives nullptr and is not reported.
        auto* e = dynamic_cast<TKxCustomExpression*>(item);
        auto* name = e != nullptr && e->ExprType == Expr_Attr ? dynamic_cast<TKx_Attr*>(e->lexpr)
                                                              : nullptr;
        return name != nullptr && name->Getlastname() != u"*" ? name : nullptr;
    };
    // Without parentheses the argument is a single item, so there is no list to unfold.
    if (ColumnArg->ExprType != Expr_Parenthesis) {
        if (TKx_Attr* column = columnOf(ColumnArg)) reportColumn(stmt, column);
        return;
    }
    // The list inside the parentheses, kept as a list or as a chain of comma expressions.
    std::vector<TKxVisitedAbs*> items;
    // A stack replaces recursion. For (a, b, c) parsed as ((a , b) , c), the outer comma pushes c
    // and then (a , b); that one is popped next and pushes b and then a. The pops then yield a, b,
    // c, which is source order.
    std::vector<TKxVisitedAbs*> pending{ColumnArg->lexpr};
    while (!pending.empty()) {
        TKxVisitedAbs* item = pending.back();
        pending.pop_back();
        if (auto* list = dynamic_cast<TKx_List*>(item)) {
            // Pushed from last to first because the stack hands back the last one pushed; a
            // forward loop would reverse the columns.
            for (int i = list->Count() - 1; i >= 0; --i) pending.push_back(list->GetItems(i));
        } else if (auto* e = dynamic_cast<TKxCustomExpression*>(item);
                   e != nullptr && e->ExprType == Expr_Comma) {
            // The right side goes in first so that the left side comes out first.
            pending.push_back(e->rexpr);
            pending.push_back(e->lexpr);
        } else if (item != nullptr) {
            // Anything that is neither a list nor a comma expression is a leaf. A null operand is
            // dropped.
            items.push_back(item);
        }
    }
    for (TKxVisitedAbs* item : items)
        if (TKx_Attr* column = columnOf(item)) reportColumn(stmt, column);
}

// Marks the column's last token, raises the field event and then links a new field to this node.
// The token gets its type and location before the event, so that a handler already sees them.
void TKx_MsSQLContainFreeTableRef::reportColumn(TCustomSqlStatement* stmt, TKx_Attr* column) {
    TSourceToken* token = column->getlasttoken();
    if (token == nullptr) return;
    token->DBObjType = ttObjField;
    column->SetAttrTypeDirectly();
    token->Location = elContainsTableColumn;
    stmt->DoOnFieldTokenEvent(column, token,
                              TableName != nullptr ? TableName->getlasttoken() : nullptr, true);
    // The field refers to the same TKx_Attr that the parse built, so that node has to outlive the
    // field's use.
    auto* field = new TKxField(stmt);
    field->FieldType = lftAttr;
    field->FieldAttr = column;
    field->Location = elContainsTableColumn;
    stmt->linkColumnToTable(this, field);
}

// Follows the order and the conditions of text(); a part added to one belongs in the other as
// well.
void TKx_MsSQLContainFreeTableRef::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(FunctionKeyword, visitor);
        visit(LeftParen, visitor);
        visit(TableName, visitor);
        visit(TableComma, visitor);
        visit(ColumnArg, visitor);
        visit(ColumnComma, visitor);
        visit(SearchCondition, visitor);
        if (LanguagePart != nullptr) {
            visit(LanguageComma, visitor);
            visit(LanguagePart->Token1, visitor);
            visit(LanguagePart->Token2, visitor);
        }
        if (TopN != nullptr) {
            visit(TopNComma, visitor);
            visit(TopN, visitor);
        }
        visit(RightParen, visitor);
        visitor->PostExecute(this);
    });
}

TKx_MssqlPivotClause::TKx_MssqlPivotClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlPivotClause;
}

// For a PIVOT the plain text begins "( SUM(x)" and the pretty text "(SUM(x)". FOR starts the next
// line, in the pretty text after one blank, which puts it under the character following the
// parenthesis.
WideString TKx_MssqlPivotClause::text(bool pretty) {
    WideString out = tokenText(LeftParen, pretty);
    // The pretty text writes the head's first piece right after the parenthesis.
    auto head = [&](TKx_Node* node) {
        // PIVOT sets only the aggregate call and UNPIVOT only the value column, so skipping null
        // lets both be passed in turn without asking which form this is.
        if (node == nullptr) return;
        if (!pretty) out += DmChars;
        out += nodeText(node, pretty);
    };
    head(AggregateCall);
    head(ValueColumn);
    out = PPAddLinebreak(std::move(out));
    if (pretty) out += DmChars;
    out += tokenText(ForKeyword, pretty);
    parsenodes::appendWord(out, nodeText(PivotColumn, pretty));
    parsenodes::appendWord(out, tokenText(InKeyword, pretty));
    parsenodes::appendWord(out, tokenText(ValuesLeftParen, pretty));
    // The values are written the same way in both texts; the pretty flag does not reach them.
    parsenodes::appendWord(out, ExprlistAsPrettytext(PivotValues));
    parsenodes::appendWord(out, tokenText(ValuesRightParen, pretty));
    parsenodes::appendWord(out, tokenText(RightParen, pretty));
    return out;
}

// Absent head and pivot column parts are left out, but the sourcetokenlist element is written even
// when there are no values.
WideString TKx_MssqlPivotClause::GetAsXmlText() {
    WideString out = u"<pivotclause>";
    if (AggregateCall != nullptr) parsenodes::appendWord(out, AggregateCall->GetAsXmlText());
    if (ValueColumn != nullptr) parsenodes::appendWord(out, ValueColumn->GetAsXmlText());
    if (PivotColumn != nullptr) parsenodes::appendWord(out, PivotColumn->GetAsXmlText());
    WideString values;
    if (PivotValues != nullptr)
        for (int i = 0; i < PivotValues->Count(); ++i) {
            TKxVisitedAbs* item = PivotValues->GetItems(i);
            // Both kinds of item must be handled, since PIVOT keeps its values as tokens and
            // UNPIVOT as nodes. The pieces are joined without separators.
            if (TSourceToken* t = asToken(item))
                values += t->GetAsXmlText();
            else if (TKx_Node* n = asNode(item))
                values += n->GetAsXmlText();
        }
    parsenodes::appendWord(out, u"<sourcetokenlist>" + values + u"</sourcetokenlist>");
    parsenodes::appendWord(out, u"</pivotclause>");
    return out;
}

void TKx_MssqlPivotClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(LeftParen, visitor);
        visit(AggregateCall, visitor);
        visit(ValueColumn, visitor);
        visit(ForKeyword, visitor);
        visit(PivotColumn, visitor);
        visit(InKeyword, visitor);
        visit(ValuesLeftParen, visitor);
        // Goes through visitNames so that the commas between the values are visited too.
        visitNames(PivotValues, visitor);
        visit(ValuesRightParen, visitor);
        visit(RightParen, visitor);
        visitor->PostExecute(this);
    });
}

TKx_MssqlPivotTable::TKx_MssqlPivotTable(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlPivotTable;
}

WideString TKx_MssqlPivotTable::text(bool pretty) {
    // The break after the keyword puts the clause at the start of a line, and the single blank
    // before FOR in the clause's pretty text relies on that: the lines are "PIVOT", "(SUM(x)" and
    // " FOR c IN ...".
    WideString out = PPAddLinebreak(tokenText(PivotKeyword, pretty));
    out += nodeText(Clause, pretty);
    if (Alias != nullptr) parsenodes::appendWord(out, nodeText(Alias, pretty));
    return out;
}

WideString TKx_MssqlPivotTable::GetAsXmlText() {
    // The keyword's text becomes the pivottype attribute, which tells PIVOT from UNPIVOT in the
    // XML.
    WideString out = u"<pivottable pivottype=\"" + tokenText(PivotKeyword, false) + u"\">";
    out = PPAddLinebreak(std::move(out));
    if (Clause != nullptr) out += Clause->GetAsXmlText();
    if (Alias != nullptr) out += Alias->GetAsXmlText();
    return out + u"</pivottable>";
}

void TKx_MssqlPivotTable::DoParse(TKxComponent* statement, TKxComponent* table) {
    // UNPIVOT ends here, since it has no aggregate call; its pivot column is not reported either.
    if (Clause == nullptr || Clause->AggregateCall == nullptr) return;
    Clause->AggregateCall->doParse(statement, nullptr, elpivottable);
    auto* stmt = dynamic_cast<TCustomSqlStatement*>(statement);
    // May be null when the source is not a TKxTable. That does not stop the work: reportColumn
    // then skips only the linking.
    auto* source = dynamic_cast<TKxTable*>(table);
    if (stmt == nullptr) return;
    TKx_List* args = Clause->AggregateCall->Args;
    if (args != nullptr && args->Count() > 0) {
        auto* first = dynamic_cast<TKxCustomExpression*>(args->GetItems(0));
        // Only a first argument that is a plain column counts: SUM(x) reports x, while SUM(a + b)
        // reports nothing.
        if (first != nullptr && first->ExprType == Expr_Attr)
            if (auto* column = dynamic_cast<TKx_Attr*>(first->lexpr))
                reportColumn(stmt, source, column);
    }
    if (Clause->PivotColumn != nullptr) reportColumn(stmt, source, Clause->PivotColumn);
}

// Marks the token as a column, links it where the kind of source table allows it, and finally
// tells the enclosing statement. Without a last token none of this happens.
void TKx_MssqlPivotTable::reportColumn(TCustomSqlStatement* stmt, TKxTable* table,
                                       TKx_Attr* column) {
    TSourceToken* token = column->getlasttoken();
    if (token == nullptr) return;
    token->DBObjType = ttObjField;
    // A column of a named table is linked to it; a column of a derived table only when its
    // select list names it.
    auto link = [&](TSourceToken* tableToken, bool derived) {
        // The token and the field carry different locations on purpose of use: the token is marked
        // eltable before the event is raised, the field elPivotTableColumn before it is linked.
        token->Location = eltable;
        stmt->DoOnFieldTokenEvent(table, token, tableToken, derived);
        auto* field = new TKxField(stmt);
        field->FieldType = lftAttr;
        field->FieldAttr = column;
        field->Location = elPivotTableColumn;
        stmt->linkColumnToTable(this, field);
    };
    if (table != nullptr && table->TableType == lttAttr) {
        link(table->TableNameToken(), false);
    } else if (table != nullptr && table->TableType == lttSubquery && table->Subquery != nullptr) {
        // For a derived table the column must be found in the subquery's fields, and the field
        // found must have a parent object token, because that token is passed on as the table.
        // Otherwise no event is raised on stmt and no link is made.
        TSourceToken* found = table->Subquery->isFieldInFields(token, false);
        if (found != nullptr && found->GetParentObjectToken() != nullptr)
            link(found->GetParentObjectToken(), true);
    }
    // Reached whether or not a link was made, so the handler of the enclosing statement also hears
    // of columns that could not be matched. Both the statement and its handler may be absent.
    TCustomSqlStatement* outer = stmt->GetAncestorStmt();
    if (outer != nullptr && outer->OnFieldToken()) outer->OnFieldToken()(column, token, stmt);
}

void TKx_MssqlPivotTable::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(PivotKeyword, visitor);
        visit(Clause, visitor);
        visit(Alias, visitor);
        visitor->PostExecute(this);
    });
}

void TKx_MssqlPivotTable::p3_linebreak() {
    if (PivotKeyword != nullptr) {
        PivotKeyword->setpp_linebreakbefore(1);
        PivotKeyword->setpp_spacebefore(0);
    }
    if (Clause == nullptr || Clause->ForKeyword == nullptr) return;
    Clause->ForKeyword->setpp_linebreakbefore(1);
    // The offset of the opening parenthesis becomes the indent of the new line, which sets FOR
    // directly below it.
    Clause->ForKeyword->setpp_spacebefore(p3_TokenOffset(Clause->LeftParen, true));
}

void TKx_MssqlPivotTable::p3_subnode() {
    if (Clause == nullptr || Clause->PivotValues == nullptr || Clause->ValuesLeftParen == nullptr)
        return;
    // The values start after the parenthesis, which is one character wide, and the blanks that
    // follow it. With the parenthesis at offset 12 and one blank after it, the list is laid out at
    // 12 + 1 + 1 = 14.
    const int32_t p = p3_TokenOffset(Clause->ValuesLeftParen, true);
    const int32_t s = Clause->ValuesLeftParen->pp_spaceafter();
    Clause->PivotValues->ppv3(this, false, 0, p + s + 1, nullptr, elUnknown);
}

TKx_PivotClause::TKx_PivotClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_PivotClause;
}

WideString TKx_PivotClause::GetAsText() { return parsenodes::rawWordsText(this); }

void TKx_PivotClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        // The raw tokens are the clause's only content and may be missing altogether, in which
        // case the visitor still gets the node itself.
        if (RawTokens)
            for (int i = 0; i < RawTokens->Count(); ++i) visit(RawTokens->GetItem(i), visitor);
        visitor->PostExecute(this);
    });
}

TKx_PivotTable::TKx_PivotTable(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_PivotTable;
}

WideString TKx_PivotTable::GetAsText() {
    WideString out = tokenText(PivotKeyword, false);
    const WideString clause = nodeText(Clause, false);
    // An empty clause text is not appended, so that the keyword and the alias are not parted by an
    // empty word.
    if (!clause.empty()) parsenodes::appendWord(out, clause);
    if (Alias != nullptr) parsenodes::appendWord(out, nodeText(Alias, false));
    return out;
}

void TKx_PivotTable::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(PivotKeyword, visitor);
        visit(Clause, visitor);
        visit(Alias, visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
