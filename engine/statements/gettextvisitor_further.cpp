// The further visitors of the statement model (see gettextvisitor.h): constant or blanked-out
// conditions on named SQL variables, the WHERE-clause driver, the database-object collector,
// and the token and pretty-text collectors. No run of the system creates them.
#include <algorithm>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "statements/gettextvisitor.h"
#include "statements/kxdbobject.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

TKxCustomExpression* asExpression(TKxVisitedAbs* obj) {
    return dynamic_cast<TKxCustomExpression*>(obj);
}

// A null node counts as no match, so an operand or the next lexpr of a parenthesis chain can be
// passed without a test.
bool isExprOf(TKx_Node* node, TKxOpType type) {
    auto* e = dynamic_cast<TKxCustomExpression*>(node);
    return e != nullptr && e->ExprType == type;
}

/// VarNames split at every ","; each piece as it stands, an empty last piece dropped.
std::vector<WideString> splitNames(const WideString& names) {
    std::vector<WideString> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = names.find(u',', start);
        if (comma == WideString::npos) {
            // "@a,,@b" gives "@a", an empty name and "@b"; "@a," gives just "@a", and an empty
            // string gives no names. Blanks stay in the piece, so "@a, @b" yields " @b" as its
            // second name.
            if (start < names.size()) pieces.push_back(names.substr(start));
            return pieces;
        }
        pieces.push_back(names.substr(start, comma - start));
        start = comma + 1;
    }
}

/// Whether the token is a SQL variable named in the list (names ignore case).
bool isListedVariable(const TSourceToken* token, const std::vector<WideString>& names) {
    if (token->TokenType != ttSqlVar) return false;
    return std::any_of(names.begin(), names.end(),
                       [&](const WideString& name) { return MySameText(name, token->AsText); });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TKxModifyVarVisitor

void TKxModifyVarVisitor::Convert() {
    // The walk merely queues texts in Pending_; they are written after Iterate returns. State left
    // by an earlier run is dropped first, so one visitor can be run again.
    Expression = dynamic_cast<TKxCustomExpression*>(Root);
    if (Expression == nullptr) return;
    Expression->SetNodeDummyTag(0);
    VarList = splitNames(VarNames);
    ExprStack.clear();
    Pending_.clear();
    BetweenDepth_ = 0;
    Root->Iterate(this);
    // An operand that uses two listed variables is in the queue twice with the same text, which
    // does no harm.
    for (auto& [node, text] : Pending_) node->SetAsText(text);
    Pending_.clear();
}

void TKxModifyVarVisitor::PreExecute(TKxVisitedAbs* obj) {
    TKxCustomExpression* e = asExpression(obj);
    if (e == nullptr) return;
    // A BETWEEN is one condition: it is replaced whole, and the AND of its range is no
    // connector. Taking its bounds for operands of an OR would give "1<>1 between @a and 5".
    if (e->ExprType == Expr_Between || e->ExprType == Expr_NotBetween) ++BetweenDepth_;
    // Nothing is pushed inside a BETWEEN, so a variable in its bounds falls to the operand already
    // on top, the BETWEEN itself: "d between @a and 5 or y = 1" becomes "1<>1 or y = 1".
    if (BetweenDepth_ > 0) return;
    // The mark picks the constant that leaves the other operand in charge: true under AND, false
    // under OR. "x = @a or y = 1" must become "1<>1 or y = 1", since 1=1 there would make the
    // whole condition true.
    int32_t mark = 0;
    if (e->ExprType == Expr_AND) mark = 1;
    if (e->ExprType == Expr_OR) mark = 2;
    if (mark == 0) return;
    // The right operand first, so that the left one, walked first, is on top. A parenthesis
    // around one condition is an operand like the condition ("(x = @a) and y = 1" must not
    // turn y = 1 into 1=1); one around AND or OR has its own operands marked.
    for (TKx_Node* operand : {e->rexpr, e->lexpr}) {
        // For "a and b and c", held as (a and b) and c, the outer AND pushes c and skips its left
        // side; the inner one then pushes b and a. The stack reads c, b, a, and each "and" token
        // met later uncovers the next operand.
        TKx_Node* inner = operand;
        while (isExprOf(inner, Expr_Parenthesis))
            inner = static_cast<TKxCustomExpression*>(inner)->lexpr;
        if (operand == nullptr || isExprOf(inner, Expr_AND) || isExprOf(inner, Expr_OR))
            continue;
        // The mark goes on the operand as written, parentheses included, because Execute replaces
        // the text of exactly the node it finds on the stack.
        operand->SetNodeDummyTag(mark);
        ExprStack.push_back(operand);
    }
}

void TKxModifyVarVisitor::Execute(TKxVisitedAbs* obj) {
    TKxVisitorAbs::Execute(obj);
    auto* token = asToken(obj);
    if (token == nullptr) return;
    if (isListedVariable(token, VarList)) {
        // An empty stack means that no AND or OR operand was marked, as in a plain "x = @a", so
        // the whole condition is replaced.
        if (ExprStack.empty()) {
            Pending_.emplace_back(Root, u"1=1");
        } else {
            TKx_Node* top = ExprStack.back();
            // Replacing a parenthesis node replaces its brackets too, so the constant brings its
            // own: "(x = @a) and y = 1" becomes "( 1=1 ) and y = 1".
            const bool paren = isExprOf(top, Expr_Parenthesis);
            if (top->NodeDummyTag() == 1)
                Pending_.emplace_back(top, paren ? u"( 1=1 )" : u"1=1");
            else if (top->NodeDummyTag() == 2)
                Pending_.emplace_back(top, paren ? u"( 1<>1 )" : u"1<>1");
        }
    }
    // The connector token ends the operand on top, so it is popped and the right operand takes its
    // place. The AND between the bounds of a BETWEEN had no operand pushed for it and must not pop
    // one. The last operand has no connector after it and stays until the next Convert clears the
    // stack.
    if (BetweenDepth_ == 0 &&
        (MySameText(token->AsText, u"and") || MySameText(token->AsText, u"or"))) {
        if (!ExprStack.empty()) ExprStack.pop_back();
    }
}

void TKxModifyVarVisitor::PostExecute(TKxVisitedAbs* obj) {
    // The types tested here must match those counted in PreExecute; otherwise BetweenDepth_ would
    // stay above zero and later operands would go unmarked.
    TKxCustomExpression* e = asExpression(obj);
    if (e != nullptr && (e->ExprType == Expr_Between || e->ExprType == Expr_NotBetween) &&
        BetweenDepth_ > 0)
        --BetweenDepth_;
}

// ---------------------------------------------------------------------------------------------
// TKxModifyVar2Visitor

void TKxModifyVar2Visitor::Convert() {
    Expression = dynamic_cast<TKxCustomExpression*>(Root);
    if (Expression == nullptr) return;
    VarList = splitNames(VarNames);
    ExprStack.clear();
    Pending_.clear();
    Blanked_.clear();
    RootEntered_ = false;
    // Tag 1 means that the walk has entered an expression and not yet left it. The root is tagged
    // and pushed before the walk, so it is the bottom entry of the stack.
    Expression->SetNodeDummyTag(1);
    ExprStack.push_back(Expression);
    Root->Iterate(this);
    for (TKx_Node* node : Pending_) node->SetAsText(u"  ");
    Pending_.clear();
}

void TKxModifyVar2Visitor::PreExecute(TKxVisitedAbs* obj) {
    TKxCustomExpression* e = asExpression(obj);
    if (e == nullptr) return;
    // The root was pushed by Convert.
    if (e == Expression && !RootEntered_) {
        // A second push would make the root its own parent on the stack, and PostExecute, which
        // pops one entry per visit, would leave one behind.
        RootEntered_ = true;
        return;
    }
    e->SetNodeDummyTag(1);
    ExprStack.push_back(e);
}

void TKxModifyVar2Visitor::blank(TKx_Node* node) {
    // A node can be reported several times, by two variables in one condition or again when
    // PostExecute passes emptiness upwards. The set lets it into the queue once.
    if (node == nullptr || !Blanked_.insert(node).second) return;
    Pending_.push_back(node);
}

bool TKxModifyVar2Visitor::isEmpty(TKx_Node* node) {
    // A blanked node keeps its old text until Convert writes the blanks, so the set has to be
    // asked before the text.
    if (node == nullptr || Blanked_.count(node) > 0) return true;
    return MyTrimQuotedChar(node->GetAsText(), u' ').empty();
}

void TKxModifyVar2Visitor::blankAndOr(TKxCustomExpression* expression, std::size_t index) {
    // The tag tells which side the variable is on. In "x = @a and y = 1" the walk is inside the
    // left operand, so that one is blanked and, with the operator cleared, y = 1 remains. A left
    // operand already walked has tag 0 again and is kept when the variable is on the right.
    for (TKx_Node* operand : {expression->lexpr, expression->rexpr})
        if (operand != nullptr && operand->NodeDummyTag() == 1) blank(operand);
    // The operator's text is cleared at once, during the walk, whereas the operands wait in
    // Pending_. The token itself stays in its list.
    if (expression->OperatorToken != nullptr) expression->OperatorToken->AsText.clear();
    // In "d between @a and 5" the nearest AND is the one of the range, and losing a bound makes
    // the condition useless, so the BETWEEN above it goes as a whole.
    if (index > 0 && isExprOf(ExprStack[index - 1], Expr_Between)) blank(ExprStack[index - 1]);
}

void TKxModifyVar2Visitor::Execute(TKxVisitedAbs* obj) {
    TKxVisitorAbs::Execute(obj);
    auto* token = asToken(obj);
    if (token == nullptr || token->TokenType != ttSqlVar) return;
    if (token->TokenStatus != tsDeleted && !isListedVariable(token, VarList)) return;
    // The search runs from the innermost open expression outwards and stops at the first AND or
    // OR, so as little as possible is removed: in "p = 1 or (q = 2 and x = @a)" the AND loses its
    // right operand and the OR is untouched.
    for (std::size_t i = ExprStack.size(); i-- > 0;) {
        auto* e = dynamic_cast<TKxCustomExpression*>(ExprStack[i]);
        if (e != nullptr && (e->ExprType == Expr_AND || e->ExprType == Expr_OR)) {
            blankAndOr(e, i);
            return;
        }
    }
    blank(Root);
}

void TKxModifyVar2Visitor::PostExecute(TKxVisitedAbs* obj) {
    TKxCustomExpression* e = asExpression(obj);
    // Expressions alone are pushed, and an entry is popped just by the expression that made it,
    // which keeps the stack in step with the walk.
    if (e == nullptr || ExprStack.empty() || ExprStack.back() != e) return;
    const std::size_t top = ExprStack.size() - 1;
    // Emptiness climbs one level per PostExecute. In "z = 1 and (d between @a and 5)" the blanked
    // BETWEEN blanks its parenthesis, and the parenthesis, when left in turn, makes the outer AND
    // drop that operand and its operator. The root has no parent entry and stops the climb.
    if (top > 0 && isEmpty(e)) {
        auto* parent = dynamic_cast<TKxCustomExpression*>(ExprStack[top - 1]);
        if (parent != nullptr && parent->ExprType == Expr_Parenthesis)
            blank(parent);
        else if (parent != nullptr &&
                 (parent->ExprType == Expr_AND || parent->ExprType == Expr_OR))
            blankAndOr(parent, top - 1);
    }
    // The tag may be cleared only after the parent was handled: blankAndOr finds this operand by
    // its tag 1.
    e->SetNodeDummyTag(0);
    ExprStack.pop_back();
}

// ---------------------------------------------------------------------------------------------
// TKxWhereClauseVisitor

void TKxWhereClauseVisitor::Convert() {
    if (Root == nullptr) return;
    Conditions_.clear();
    Root->Iterate(this);
    // Each condition is changed after the walk, so the walk never meets a changed tree.
    for (TKxCustomExpression* condition : Conditions_) {
        // A new visitor for each condition keeps the stack and the blanked nodes of one from
        // reaching the next.
        TKxModifyVar2Visitor inner;
        inner.Root = condition;
        inner.VarNames = VarNames;
        inner.Convert();
    }
    Conditions_.clear();
}

void TKxWhereClauseVisitor::PreExecute(TKxVisitedAbs* obj) {
    TKxCustomExpression* e = asExpression(obj);
    // An expression flagged IsRootExpr is collected even when its parent also lies in a WHERE, so
    // a nested condition marked that way gets its own run. The inner parts of a condition are
    // skipped, as the run over their outermost expression covers them.
    if (e == nullptr || e->ParseLocation != elWhere) return;
    // The outermost expression of a WHERE condition stands for all of it.
    if (!e->IsRootExpr && e->ParentExpr != nullptr && e->ParentExpr->ParseLocation == elWhere)
        return;
    Conditions_.push_back(e);
}

// ---------------------------------------------------------------------------------------------
// Token and pretty-text collectors

void TKxGetTokenIntoListVisitor::Convert() {
    // Tokens is not cleared, so a second run appends the same tokens again.
    if (Node == nullptr || Tokens == nullptr) return;
    Node->Iterate(this);
}

void TKxGetTokenIntoListVisitor::Execute(TKxVisitedAbs* obj) {
    TKxVisitorAbs::Execute(obj);
    if (auto* token = asToken(obj)) Tokens->Add(token);
}

void TKxPpTextVisitor::Convert() {
    if (Node == nullptr) return;
    Text.clear();
    Node->Iterate(this);
}

void TKxPpTextVisitor::Execute(TKxVisitedAbs* obj) {
    TKxVisitorAbs::Execute(obj);
    if (auto* token = asToken(obj)) Text += token->GetAsPrettyText();
}

// ---------------------------------------------------------------------------------------------
// TKxFetchDBObjectVisitor

namespace {

/// The table or alias name written right before a "." in front of the token: the t of t.c.
WideString qualifierOf(TSourceToken* token) {
    TSourceTokenList* list = token->Container;
    // The name and the dot take two places, so a token at index 0 or 1 has no qualifier. The two
    // tokens must stand directly before it; a blank or comment between them gives an empty result.
    if (list == nullptr || token->PosInList < 2) return {};
    TSourceToken* dot = list->GetItem(token->PosInList - 1);
    if (dot == nullptr || dot->AsText != u".") return {};
    TSourceToken* name = list->GetItem(token->PosInList - 2);
    if (name == nullptr) return {};
    // A name that was not recognised as a table or alias gives an empty qualifier, and the column
    // is then resolved like an unqualified one.
    switch (name->DBObjType) {
        case ttObjTable:
        case ttObjTableAlias:
        case ttobjTableCTE:
        case ttobjTableTemp:
        case ttobjTableVar:
            return name->AsText;
        default:
            return {};
    }
}

/// The dotted names written before the token: "a.b" for the f of a.b.f.
WideString dottedPrefixOf(TSourceToken* token) {
    TSourceTokenList* list = token->Container;
    WideString prefix;
    // Each step takes a dot and the name before it. For a.b.f the first gives "b" and the second
    // puts "a." in front; a missing dot or a name that is no solid token ends the prefix there.
    for (int i = token->PosInList - 1; list != nullptr && i >= 1; i -= 2) {
        TSourceToken* dot = list->GetItem(i);
        TSourceToken* name = list->GetItem(i - 1);
        if (dot == nullptr || name == nullptr || dot->AsText != u"." || !name->IsSolidToken())
            break;
        prefix = prefix.empty() ? name->AsText : name->AsText + u"." + prefix;
    }
    return prefix;
}

bool isOracleNonColumn(const WideString& text) {
    return MySameText(text, u"rowid") || MySameText(text, u"sysdate") ||
           MySameText(text, u"nextval");
}

}  // namespace

void TKxFetchDBObjectVisitor::addTable(TKxTable* table, TSourceToken* token) {
    // A table can arrive from its statement's TargetTable, from the table list and from its own
    // visit. The first arrival counts and fixes its query level.
    if (table == nullptr || !SeenTables_.insert(table).second) return;
    Tables_.emplace_back(table, QueryLevel);
    // Derived tables stay in Tables_, since columns must be resolved against them, but get no
    // entry in Objects.
    if (!table->GetIsPhysicalTable()) return;
    auto* object = new TKxDBObject(Owner, token, ttObjTable);
    object->SetObjectName(table->GetTablename());
    object->SetObjectPrefix(table->GetTablePrefix());
    object->SetObjectAlias(table->GetTableAlias());
    object->SetObjectNode(table);
    Objects->Add(object);
}

void TKxFetchDBObjectVisitor::Convert() {
    if (Root == nullptr || Objects == nullptr) return;
    NodeStack.clear();
    Statements.clear();
    Columns.clear();
    Tables_.clear();
    SeenTables_.clear();
    QueryLevel = 0;
    // The walk adds tables and functions to Objects and resolves columns as each statement is
    // left; column objects are made below, once the tables they link to exist.
    Root->Iterate(this);

    // A column with one candidate, or with candidates of one name, belongs to the first.
    std::vector<TColumn*> remaining;
    // `remaining` points into Columns, which must not grow from here on. A column whose qualifier
    // matched no table has neither table nor candidates and gets no object.
    for (TColumn& c : Columns) {
        if (c.table == nullptr && c.candidates.empty()) continue;
        if (c.table == nullptr) {
            // In a self-join such as "from t a, t b" both candidates are named t, so an
            // unqualified column goes to the first. With tables t and u it stays undecided and is
            // linked to both below.
            const WideString first = c.candidates.front()->GetTablename();
            const bool oneName = std::all_of(
                c.candidates.begin(), c.candidates.end(),
                [&](TKxTable* t) { return MySameText(t->GetTablename(), first); });
            if (oneName) c.table = c.candidates.front();
        }
        remaining.push_back(&c);
    }
    // The sort is stable, so columns of the same name keep the order in which the walk met them.
    std::stable_sort(remaining.begin(), remaining.end(), [](const TColumn* a, const TColumn* b) {
        return MyCompareText(a->field->FieldName(), b->field->FieldName()) < 0;
    });
    auto tableObjectOf = [&](TKxTable* table) -> TKxDBObject* {
        // Tables are matched by node, not by name, so two uses of one table in a self-join keep
        // separate objects.
        for (int i = 0; i < Objects->Count(); ++i)
            if (TKxDBObject* o = Objects->GetDBObject(i);
                o->ObjectType == ttObjTable && o->ObjectNode == table)
                return o;
        return nullptr;
    };
    for (TColumn* c : remaining) {
        // A column of a derived table stands for the select-list item, not for a stored column.
        if (c->table != nullptr && !c->table->GetIsPhysicalTable()) continue;
        auto* object = new TKxDBObject(Owner, c->field->FieldToken(), ttObjField);
        object->SetObjectName(c->field->FieldName());
        object->SetObjectNode(c->field);
        if (c->table != nullptr) {
            // The column's prefix is the full table name: "s.t" for table t with prefix s, plain
            // "t" without one.
            const WideString own = c->table->GetTablePrefix();
            object->SetObjectPrefix(own.empty() ? c->table->GetTablename()
                                                : own + u"." + c->table->GetTablename());
            if (TKxDBObject* t = tableObjectOf(c->table)) object->LinkedObjects->Add(t);
        } else {
            // An undecided column gets no prefix, just links to its physical candidates.
            for (TKxTable* table : c->candidates)
                if (table->GetIsPhysicalTable())
                    if (TKxDBObject* t = tableObjectOf(table)) object->LinkedObjects->Add(t);
        }
        Objects->Add(object);
    }
}

void TKxFetchDBObjectVisitor::PreExecute(TKxVisitedAbs* obj) {
    if (auto* table = dynamic_cast<TKxTable*>(obj)) {
        NodeStack.push_back(table);
        addTable(table, table->TableNameToken());
        return;
    }
    auto* statement = dynamic_cast<TCustomSqlStatement*>(obj);
    if (statement == nullptr) return;
    auto* select = dynamic_cast<TSelectSqlStatement*>(statement);
    // A SELECT that combines others with a set operator opens no level of its own; a SELECT
    // without one, like any other statement, does. PostExecute must use the same test to lower the
    // level again.
    if (select == nullptr || select->SetOperator == sltNone) ++QueryLevel;
    NodeStack.push_back(statement);
    Statements.emplace_back(statement, QueryLevel);
    // Tables are recorded on entry, while QueryLevel is that of this statement; met first inside a
    // nested query, they would be filed under the wrong level.
    if (statement->TargetTable != nullptr)
        addTable(statement->TargetTable, statement->TargetTable->TableNameToken());
    TKxTableList* tables = statement->getTables();
    for (int i = 0; i < tables->Count(); ++i) {
        TKxTable* table = tables->GetTable(i);
        addTable(table, table->TableNameToken());
    }
}

void TKxFetchDBObjectVisitor::Execute(TKxVisitedAbs* obj) {
    TKxVisitorAbs::Execute(obj);
    auto* token = asToken(obj);
    if (token == nullptr) return;
    if (token->DBObjType == ttObjField) {
        // Tested before the field is made, so these Oracle names leave neither a TKxField nor a
        // column entry.
        if (Root->DBVendor == DbVOracle && isOracleNonColumn(token->AsText)) return;
        auto* field = new TKxField(Owner);
        field->SetFieldName(token->AsText);
        field->SetFieldToken(token);
        field->SetFieldPrefix(qualifierOf(token));
        // Only the level is noted here. The table is looked up when the statement is left, when
        // its tables are known.
        TColumn column;
        column.field = field;
        column.level = QueryLevel;
        column.prefix = field->FieldPrefix();
        Columns.push_back(column);
    } else if (token->DBObjType == ttObjFunction) {
        auto* object = new TKxDBObject(Owner, token, ttObjFunction);
        object->SetObjectName(token->AsText);
        object->SetObjectPrefix(dottedPrefixOf(token));
        Objects->Add(object);
    }
}

void TKxFetchDBObjectVisitor::resolveLevel(TCustomSqlStatement* statement, int32_t level) {
    std::vector<TKxTable*> tables;
    for (const auto& [table, tableLevel] : Tables_)
        if (tableLevel == level) tables.push_back(table);
    (void)statement;
    for (TColumn& c : Columns) {
        // Columns already decided, or already given candidates, are left as they are.
        if (c.level != level || c.table != nullptr || !c.candidates.empty()) continue;
        if (!c.prefix.empty()) {
            for (TKxTable* table : tables) {
                // A derived table can be matched by its alias alone. The prefix is not empty here,
                // so a table without an alias cannot match by that.
                const bool byAlias = MySameText(table->GetTableAlias(), c.prefix);
                const bool byName =
                    table->TableType != lttSubquery && MySameText(table->GetTablename(), c.prefix);
                if (byAlias || byName) {
                    c.table = table;
                    break;
                }
            }
            // A qualified column never falls back to the candidate list: its qualifier decides or
            // nothing does.
            continue;
        }
        for (TKxTable* table : tables) {
            // A derived table whose select list has the column wins over the other tables. Convert
            // then makes no object for it.
            if (table->TableType == lttSubquery && table->Subquery != nullptr &&
                table->Subquery->isFieldInFields(c.field->FieldToken(), true) != nullptr) {
                c.table = table;
                break;
            }
        }
        if (c.table == nullptr) c.candidates = tables;
    }
    // A later query of the same depth does not see these tables.
    std::erase_if(Tables_, [level](const auto& entry) { return entry.second == level; });
}

void TKxFetchDBObjectVisitor::PostExecute(TKxVisitedAbs* obj) {
    // Tables and statements alone are pushed, so other objects do not match the top and are passed
    // over.
    if (NodeStack.empty() || NodeStack.back() != obj) return;
    if (auto* statement = dynamic_cast<TCustomSqlStatement*>(obj)) {
        // Must run before QueryLevel is lowered, because the statement's tables and columns were
        // stored with the raised value.
        resolveLevel(statement, QueryLevel);
        auto* select = dynamic_cast<TSelectSqlStatement*>(statement);
        if (select == nullptr || select->SetOperator == sltNone) --QueryLevel;
        if (!Statements.empty()) Statements.pop_back();
    }
    NodeStack.pop_back();
}

}  // namespace zant
