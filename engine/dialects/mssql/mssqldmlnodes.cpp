// The raw T-SQL nodes of the data-changing statements: constructors (each sets its tag; fields
// start empty), and the binding, texts, walks and layout steps of the OUTPUT clause and of the
// MERGE WHEN arm.
#include "dialects/mssql/mssqldmlnodes.h"

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_query.h"
#include "statements/sqlstatement.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

using parsenodes::tokenText;
using parsenodes::visit;

TMssqlOutputClause::TMssqlOutputClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlOutputClause;
}

_TMssqlOutputClauseSelectItem::_TMssqlOutputClauseSelectItem(TKxComponent* AOwner)
    : _TMssqlElement(AOwner) {}

// The three field lists are created with the arm, so DoParse, GetAsText, Iterate and the layout
// steps use them without null checks. Until the arm is bound they are empty, and those methods
// then pass over the action's lists.
_TMssqlMergeMatchClause::_TMssqlMergeMatchClause(TKxComponent* AOwner)
    : _TMssqlElement(AOwner),
      InsertValueFields(std::make_unique<TKxFieldList>()),
      UpdateSetFields(std::make_unique<TKxFieldList>()),
      InsertColumnFields(std::make_unique<TKxFieldList>()) {
    NodeTag = T_MssqlMergeMatchClause;
}

// Defined here because the header only forward-declares TKxFieldList, and the unique_ptr members
// need the complete type to delete their lists.
_TMssqlMergeMatchClause::~_TMssqlMergeMatchClause() = default;

_TMssqlBulkInsert::_TMssqlBulkInsert(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlBulkInsert;
}

_TMssqlBulkInsertOption::_TMssqlBulkInsertOption(TKxComponent* AOwner) : _TMssqlElement(AOwner) {}

// ORDER ( a ASC , b )   ->   ORDER ( a ASC,b )
WideString _TMssqlBulkInsertOption::text(bool pretty) {
    // Both public text methods come through here; `pretty` changes only how each single token is
    // rendered, not the order or the spacing.
    auto tok = [pretty](TSourceToken* t) { return parsenodes::tokenText(t, pretty); };
    WideString out = tok(OptionToken);
    // One loop serves both forms of option, since the tokens of the other form are null and add
    // nothing. With name, = and value set, the result is the three tokens with a blank between
    // them.
    for (TSourceToken* t : {EqualsToken, ValueToken, OpenParenToken})
        if (t != nullptr) out += DmChars + tok(t);
    if (OrderItems != nullptr) {
        WideString items;
        for (int i = 0; i < OrderItems->Count(); ++i) {
            auto* item = dynamic_cast<TKx_DummyNode*>(OrderItems->GetItems(i));
            if (item == nullptr) continue;
            // The comma belongs to the item after it, so it is written before items 1 and up and
            // follows the previous item with no blank.
            if (i > 0) items += tok(item->SeparatorToken);
            items += tok(item->Token1);
            // The null test keeps a column without ASC or DESC from getting a trailing blank.
            if (item->Token2 != nullptr) items += DmChars + tok(item->Token2);
        }
        out += items;
    }
    if (CloseParenToken != nullptr) out += DmChars + tok(CloseParenToken);
    return out;
}

void _TMssqlBulkInsertOption::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        // The walk keeps the order in which text() writes the tokens: name, equals sign, value,
        // opening parenthesis, ORDER columns, closing parenthesis. The two should be changed
        // together.
        for (TSourceToken* t : {OptionToken, EqualsToken, ValueToken, OpenParenToken})
            visit(t, visitor);
        if (OrderItems != nullptr)
            for (int i = 0; i < OrderItems->Count(); ++i) {
                auto* item = dynamic_cast<TKx_DummyNode*>(OrderItems->GetItems(i));
                if (item == nullptr) continue;
                if (i > 0) visit(item->SeparatorToken, visitor);
                visit(item->Token1, visitor);
                visit(item->Token2, visitor);
            }
        visit(CloseParenToken, visitor);
        visitor->PostExecute(this);
    });
}

_TMssqlWriteText::_TMssqlWriteText(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlWriteText;
}

_TMssqlUpdateText::_TMssqlUpdateText(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlUpdateText;
}

// ---------------------------------------------------------------------------------------------
// OUTPUT clause

namespace {

/// The INSERTED and DELETED keywords' codes in the T-SQL lexer.
constexpr int32_t kCodeInserted = 533;
// doParse compares both codes with the TokenCode of a column's qualifier. If the lexer's numbering
// changes, these must change with it, or INSERTED.a would be resolved like a column with an
// ordinary qualifier.
constexpr int32_t kCodeDeleted = 534;

/// The items' pretty texts, each after the first preceded by its separator and a blank.
WideString itemsText(TKx_List* list) {
    WideString text;
    if (list == nullptr) return text;
    for (int i = 0; i < list->Count(); ++i) {
        TKx_Node* item = asNode(list->GetItems(i));
        if (item == nullptr) continue;
        if (i > 0) {
            TSourceToken* sep = item->SeparatorToken;
            // An item without a separator token still gets a comma, so two items a and b read "a,
            // b" in either case.
            text += (sep != nullptr ? sep->GetAsPrettyText() : WideString(u",")) + DmChars;
        }
        text += item->GetAsPrettyText();
    }
    return text;
}

void visitItems(TKx_List* list, TKxVisitorAbs* visitor) {
    if (list == nullptr) return;
    for (int i = 0; i < list->Count(); ++i) {
        TKx_Node* item = asNode(list->GetItems(i));
        if (item == nullptr) continue;
        // Unlike itemsText, the walk puts nothing in place of a missing comma: a visitor gets the
        // stored separator only.
        if (i > 0) visit(item->SeparatorToken, visitor);
        item->Iterate(visitor);
    }
}

}  // namespace

// Works in two independent halves: first the columns of the bound item list, then the INTO target
// with its column names. The items must come first, because their fields go to the first table of
// the statement; an INTO table added earlier to an empty table list would take that place.
void TMssqlOutputClause::doParse(TCustomSqlStatement* statement) {
    if (statement == nullptr) return;
    SetOwnerStmt(statement);
    // OUTPUT may name a column elsewhere; here it is the clause's keyword.
    markKeyword(OutputToken);
    markKeyword(IntoOutputToken);
    // With both lists only the second one is bound.
    TKx_List* bound = OutputToken != nullptr ? OutputList : IntoOutputList;
    // The name of the changed table accompanies each INSERTED or DELETED column that is reported;
    // it stays nullptr when the statement has no target table.
    TKxTable* changed = statement->TargetTable;
    TSourceToken* changedName = changed != nullptr ? changed->TableNameToken() : nullptr;
    if (bound != nullptr) {
        for (TKxVisitedAbs* entry : bound->Items) {
            auto* item = dynamic_cast<_TMssqlOutputClauseSelectItem*>(entry);
            if (item == nullptr || item->Expression == nullptr) continue;
            // The traversal also finds columns nested in a larger expression: INSERTED.a +
            // DELETED.b reports both a and b. The callback returns true on every path, so a
            // skipped node does not end the search.
            item->Expression->PreOrderTraverse([&](TKx_Node* node, bool) {
                auto* e = dynamic_cast<TKxCustomExpression*>(node);
                if (e == nullptr || e->ExprType != Expr_Attr) return true;
                auto* name = dynamic_cast<TKx_Attr*>(e->lexpr);
                TSourceToken* column = name != nullptr ? name->getlasttoken() : nullptr;
                // A star stands for no single column, so INSERTED.* is neither reported nor given
                // a field.
                if (column == nullptr || column->AsText == u"*") return true;
                // A column without a qualifier is neither reported nor resolved.
                TSourceToken* prefix = name->GetSchemaNameToken();
                if (prefix == nullptr) return true;
                if (prefix->TokenCode == kCodeInserted || prefix->TokenCode == kCodeDeleted) {
                    // Type and location are written to the token before the event is raised, so a
                    // handler already sees them.
                    column->DBObjType = ttObjField;
                    column->Location = elMssqlOutputClause;
                    statement->DoOnFieldTokenEvent(name, column, changedName, true);
                    auto* field = new TKxField(statement);
                    field->FieldType = lftAttr;
                    field->FieldAttr = name;
                    // The field goes to the first table in the list, which is looked up separately
                    // from the TargetTable that names the event. When the statement has no tables
                    // the column is still reported, but its field joins no table.
                    if (TKxTable* first = statement->getTables()->First()) {
                        if (!first->Fields->Contains(field)) first->Fields->Add(field);
                        field->SetSourceTable(first);
                    }
                } else {
                    // Other qualifiers, such as the alias of a joined table, are left to the
                    // name's own binding. The type is reset beforehand, and the location passed on
                    // tells that the column stands in an OUTPUT clause.
                    column->DBObjType = ttObjUnknown;
                    name->doParse(statement, name, elMssqlOutputClause);
                }
                return true;
            });
        }
    }
    auto* target = dynamic_cast<TKx_Attr*>(IntoTarget);
    // Returning here leaves the item columns bound above as they are; only the INTO half is
    // skipped.
    if (IntoToken == nullptr || target == nullptr) return;
    TSourceToken* targetName = target->getlasttoken();
    if (targetName == nullptr) return;
    targetName->DBObjType = ttObjTable;
    // The first character of the last name part refines the type: @ids becomes a table variable,
    // #ids and ##ids become temporary tables, and dbo.ids stays a plain table. The empty test must
    // come before the character is read.
    if (!targetName->AsText.empty() && targetName->AsText[0] == u'@')
        targetName->DBObjType = ttobjTableVar;
    else if (!targetName->AsText.empty() && targetName->AsText[0] == u'#')
        targetName->DBObjType = ttobjTableTemp;
    statement->getTableTokens()->Add(targetName);
    TKxTable* table = statement->createTable(target);
    // The effect is set before the table enters the statement's list, so whoever finds it there
    // can tell the OUTPUT target from the table being changed.
    table->SeteffectType(tetOutput);
    statement->addToTables(table);
    TCustomSqlStatement* top = statement->GetAncestorStmt();
    // The handler is taken from the ancestor statement and may be unset, hence the test; the
    // statement it receives is still the one that holds this clause.
    if (top->OnTableToken()) top->OnTableToken()(target, targetName, statement);
    if (IntoColumns == nullptr) return;
    for (TKxVisitedAbs* entry : IntoColumns->Items) {
        auto* column = dynamic_cast<TKx_Attr*>(entry);
        TSourceToken* last = column != nullptr ? column->getlasttoken() : nullptr;
        // Entries that are not names, or have no last token, are passed over without stopping the
        // rest.
        if (last == nullptr) continue;
        last->Location = elMssqlOutputClauseIntoColumn;
        statement->DoOnFieldTokenEvent(column, last, targetName, true);
        auto* field = new TKxField(statement);
        field->FieldType = lftAttr;
        field->FieldAttr = column;
        // Token and field carry different locations: the token is marked as an INTO column, the
        // field as part of the output list. Linking the field to a table is left to the statement,
        // unlike the INSERTED and DELETED fields above.
        field->Location = ouputList;
        statement->linkColumnToTable(this, field);
    }
}

// The INTO part is written first, as in the source. An item INSERTED.id sent to @t with the column
// id gives OUTPUT, the item, INTO, @t, then "( id )", with one blank between the parts.
WideString TMssqlOutputClause::GetAsPrettyText() {
    WideString text;
    if (IntoToken != nullptr) {
        text = tokenText(IntoOutputToken, true) + DmChars + itemsText(IntoOutputList) + DmChars +
               tokenText(IntoToken, true) + DmChars +
               (IntoTarget != nullptr ? IntoTarget->GetAsPrettyText() : WideString());
        if (IntoColumns != nullptr)
            text += DmChars + tokenText(LeftParen, true) + DmChars +
                    NamelistAsPrettyText(IntoColumns, false) + DmChars +
                    tokenText(RightParen, true);
    }
    if (OutputToken != nullptr) {
        // The break is added only when an INTO part stands before it, so a clause with a single
        // plain OUTPUT does not begin with an empty line.
        if (!text.empty()) text = PPAddLinebreak(std::move(text));
        text += tokenText(OutputToken, true) + DmChars + itemsText(OutputList);
    }
    return text;
}

void TMssqlOutputClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        // IntoToken decides whether the INTO part is walked, the same test as in GetAsPrettyText,
        // so a visitor meets the same parts in the same order as the text shows them.
        if (IntoToken != nullptr) {
            visit(IntoOutputToken, visitor);
            visitItems(IntoOutputList, visitor);
            visit(IntoToken, visitor);
            visit(IntoTarget, visitor);
            if (IntoColumns != nullptr) {
                visit(LeftParen, visitor);
                VisitNamelist(IntoColumns, visitor);
                visit(RightParen, visitor);
            }
        }
        if (OutputToken != nullptr) {
            visit(OutputToken, visitor);
            visitItems(OutputList, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMssqlOutputClause::p3_linebreak() {
    auto breakBefore = [](TSourceToken* t) {
        if (t == nullptr) return;
        // The break takes the place of the blank before the keyword, so the space count is set to
        // 0 along with it.
        t->setpp_linebreakbefore(1);
        t->setpp_spacebefore(0);
    };
    if (IntoToken != nullptr) {
        breakBefore(IntoOutputToken);
        breakBefore(IntoToken);
    }
    breakBefore(OutputToken);
    for (TKx_List* list : {IntoOutputList, OutputList}) {
        if (list == nullptr) continue;
        // Counting starts at 1 because a separator is the comma before its item, and the first
        // item has none.
        for (int i = 1; i < list->Count(); ++i)
            if (TKx_Node* item = asNode(list->GetItems(i)))
                p3_formatlfcomma(item->SeparatorToken, RunFieldListStyle(),
                                 gFmtOpt->Createtable_Fieldlist_Comma_option, 0, 0);
    }
}

void TMssqlOutputClause::p3_subnode() {
    for (TKx_List* list : {IntoToken != nullptr ? IntoOutputList : nullptr, OutputList}) {
        // An empty list is left out before its start and end tokens are asked for.
        if (list == nullptr || list->Count() == 0) continue;
        for (TKxVisitedAbs* entry : list->Items)
            if (TKx_Node* item = asNode(entry)) item->ppv3(this, false, 0, 0, nullptr, elUnknown);
        TSourceToken* first = list->GetStartToken();
        // The items have been laid out by now, so the adjustment below covers the whole list from
        // its first to its last token, taking its offset from the first.
        TSourceToken* last = list->GetEndToken();
        if (first == nullptr || last == nullptr) continue;
        p3_adjustOffsetWithStartEndToken(first, last, false, 0, p3_TokenOffset(first, true), true);
    }
}

WideString _TMssqlOutputClauseSelectItem::GetAsText() {
    WideString text = Expression != nullptr ? Expression->GetAsText() : WideString();
    if (AliasClause != nullptr) text += DmChars + AliasClause->GetAsText();
    return text;
}

WideString _TMssqlOutputClauseSelectItem::GetAsPrettyText() {
    WideString text = Expression != nullptr ? Expression->GetAsPrettyText() : WideString();
    if (AliasClause != nullptr) text += DmChars + AliasClause->GetAsPrettyText();
    return text;
}

void _TMssqlOutputClauseSelectItem::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(Expression, visitor);
        visit(AliasClause, visitor);
        visitor->PostExecute(this);
    });
}

void _TMssqlOutputClauseSelectItem::p3_subnode() {
    // Only the expression is laid out from here; the alias clause gets no layout call.
    if (Expression != nullptr) Expression->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

// ---------------------------------------------------------------------------------------------
// MERGE WHEN arm

namespace {

/// The stored action token i (1 to 8); nullptr when absent.
TSourceToken* actionToken(TKx_DummyNode* action, int i) {
    // Accepting a null holder lets callers ask for a token without testing the action first. The
    // numbers are those of the action layouts described at the class.
    return action != nullptr ? action->tokenAt(i) : nullptr;
}

// Gives nullptr both for an absent node and for one that is not a list, so DoParse needs a single
// test for "no list".
TKx_List* actionList(TKx_Node* node) { return dynamic_cast<TKx_List*>(node); }

/// A blank before each part that is not empty.
void addWord(WideString& text, const WideString& part) {
    if (part.empty()) return;
    // No blank is put at the very start or after a line feed. "INSERT" followed by "(" gives
    // "INSERT (", while VALUES after a line break starts its line.
    if (!text.empty() && text.back() != u'\n') text += DmChars;
    text += part;
}

}  // namespace

int _TMssqlMergeMatchClause::BindToStatement(TCustomSqlStatement* statement) {
    // A direct call of DoParse binds the arm just the same but leaves MergeStatement as it was.
    MergeStatement = statement;
    return DoParse(statement);
}

// The result is 0 on every path, also when the owner is not a statement, so it does not tell
// whether anything was bound.
int _TMssqlMergeMatchClause::DoParse(TKxComponent* owner) {
    auto* statement = dynamic_cast<TCustomSqlStatement*>(owner);
    if (statement == nullptr) return 0;
    // MATCHED, TARGET and SOURCE may be names elsewhere; here they are the arm's keywords.
    for (TSourceToken* t : {MatchedToken, TargetToken, SourceToken}) markKeyword(t);
    // Clearing first keeps a second binding from adding the same items twice.
    InsertValueFields->Clear();
    UpdateSetFields->Clear();
    InsertColumnFields->Clear();
    if (SearchCondition != nullptr) SearchCondition->doParse(statement, elUnknown, true, nullptr);
    // Each field keeps the raw item as its source node and takes over its separator, because from
    // here on the texts, the walk and the layout use the field lists and not the raw lists.
    auto makeField = [&](TKx_Node* item, TKxOwnerLocation location) {
        auto* field = new TKxField(this);
        field->SourceNode = item;
        field->SeparatorToken = item->SeparatorToken;
        field->Location = location;
        return field;
    };
    if (MatchedAction != nullptr) {
        TKx_List* set = actionList(MatchedAction->Node5);
        // For a matched arm the missing or empty SET list alone marks a DELETE; neither the
        // keyword token nor the holder's Int1 is looked at.
        if (set == nullptr || set->Count() == 0) {
            isDelete = true;
            return 0;
        }
        for (TKxVisitedAbs* entry : set->Items) {
            TKx_Node* item = asNode(entry);
            if (item == nullptr) continue;
            TKxField* field = makeField(item, elUpdateSetList);
            ExpressionToField(statement, item, field);
            UpdateSetFields->Add(field);
        }
        return 0;
    }
    if (NotMatchedAction == nullptr) return 0;
    TKx_List* columns = actionList(NotMatchedAction->Node5);
    TKx_List* values = actionList(NotMatchedAction->Node6);
    isDelete = columns == nullptr && values == nullptr;
    // Shared by the columns and the values. A null list leaves its field list empty, which later
    // makes GetAsText and Iterate omit that list together with its parentheses.
    auto bindList = [&](TKx_List* list, TKxOwnerLocation location, TKxFieldList* into) {
        if (list == nullptr) return;
        for (TKxVisitedAbs* entry : list->Items) {
            TKx_Node* item = asNode(entry);
            if (item == nullptr) continue;
            TKxField* field = makeField(item, location);
            TKx_Node* value = item;
            // An item wrapped in a TKx_ResTarget is unwrapped: the inner expression is turned into
            // the field and the alias is carried over, while the field's source node remains the
            // wrapper. Other items are passed on as they are.
            if (auto* target = dynamic_cast<TKx_ResTarget*>(item)) {
                value = target->Expression;
                field->AliasClause = target->AliasClause;
            }
            ExpressionToField(statement, value, field);
            into->Add(field);
        }
    };
    bindList(columns, elinsertcolumns, InsertColumnFields.get());
    bindList(values, elinsertvalues, InsertValueFields.get());
    return 0;
}

// The action's lists are read from the fields that DoParse fills, so the arm must be bound first.
// An unbound UPDATE arm gives only the word UPDATE after the line break, without SET and its
// items.
WideString _TMssqlMergeMatchClause::GetAsText() {
    WideString text;
    for (TSourceToken* t : {WhenToken, NotToken, MatchedToken, ByToken, TargetToken, SourceToken})
        if (t != nullptr) addWord(text, t->AsText);
    // The condition is written only together with its AND token; Iterate follows the same rule.
    if (AndToken != nullptr) {
        addWord(text, AndToken->AsText);
        if (SearchCondition != nullptr) addWord(text, SearchCondition->GetAsText());
    }
    if (ThenToken != nullptr) addWord(text, ThenToken->AsText);
    text += u"\r\n";
    // The action is built in a string of its own and joined at the end, so its first word gets no
    // blank before it.
    WideString action;
    auto word = [&](TSourceToken* t) {
        if (t != nullptr) addWord(action, t->AsText);
    };
    if (MatchedAction != nullptr) {
        word(actionToken(MatchedAction, 1));
        if (UpdateSetFields->Count() > 0) {
            word(actionToken(MatchedAction, 2));
            addWord(action, UpdateSetFields->GetAsText());
        }
    } else if (NotMatchedAction != nullptr) {
        word(actionToken(NotMatchedAction, 1));
        // An INSERT with column a and value 1 gives "INSERT ( a )", a line break, then "VALUES ( 1
        // )". Without columns tokens 2 and 3 are left out, and VALUES still starts a new line.
        if (InsertColumnFields->Count() > 0) {
            word(actionToken(NotMatchedAction, 2));
            addWord(action, InsertColumnFields->GetAsText());
            word(actionToken(NotMatchedAction, 3));
        }
        if (InsertValueFields->Count() > 0) {
            action = PPAddLinebreak(std::move(action));
            word(actionToken(NotMatchedAction, 4));
            word(actionToken(NotMatchedAction, 5));
            addWord(action, InsertValueFields->GetAsText());
            word(actionToken(NotMatchedAction, 6));
        }
        // INSERT DEFAULT VALUES keeps its two words.
        word(actionToken(NotMatchedAction, 7));
        // In the other actions tokens 7 and 8 are absent, and nothing is added for them.
        word(actionToken(NotMatchedAction, 8));
    }
    return text + action;
}

// Mirrors the order and the tests of GetAsText, so both must be changed together. The lists are
// walked through the bound fields: before DoParse a visitor meets only the arm's keywords, the
// condition and the action tokens outside the lists.
void _TMssqlMergeMatchClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (TSourceToken* t : {WhenToken, NotToken, MatchedToken, ByToken, TargetToken, SourceToken})
            visit(t, visitor);
        if (AndToken != nullptr) {
            visit(AndToken, visitor);
            visit(SearchCondition, visitor);
        }
        visit(ThenToken, visitor);
        if (MatchedAction != nullptr) {
            visit(actionToken(MatchedAction, 1), visitor);
            if (UpdateSetFields->Count() > 0) {
                visit(actionToken(MatchedAction, 2), visitor);
                UpdateSetFields->Iterate(visitor);
            }
        } else if (NotMatchedAction != nullptr) {
            visit(actionToken(NotMatchedAction, 1), visitor);
            if (InsertColumnFields->Count() > 0) {
                visit(actionToken(NotMatchedAction, 2), visitor);
                InsertColumnFields->Iterate(visitor);
                visit(actionToken(NotMatchedAction, 3), visitor);
            }
            if (InsertValueFields->Count() > 0) {
                // Tokens 4 and 5, VALUES and its opening parenthesis, come before the values, and
                // token 6 closes them.
                for (int i = 4; i <= 5; ++i) visit(actionToken(NotMatchedAction, i), visitor);
                InsertValueFields->Iterate(visitor);
                visit(actionToken(NotMatchedAction, 6), visitor);
            }
            visit(actionToken(NotMatchedAction, 7), visitor);
            visit(actionToken(NotMatchedAction, 8), visitor);
        }
        visitor->PostExecute(this);
    });
}

void _TMssqlMergeMatchClause::p3_linebreak() {
    // Starts a new line at the token, indented by the configured IdentLen: with a value of 2 the
    // keyword gets two blanks. An absent token is ignored.
    auto indented = [](TSourceToken* t) {
        if (t == nullptr) return;
        t->setpp_linebreakbefore(1);
        t->setpp_spacebefore(gFmtOpt->IdentLen);
    };
    if (MatchedAction != nullptr) {
        indented(actionToken(MatchedAction, 1));
    } else if (NotMatchedAction != nullptr) {
        indented(actionToken(NotMatchedAction, 1));
        // VALUES gets the same indent as INSERT and so stands right below it. DELETE and INSERT
        // DEFAULT VALUES have no token 4 and keep just the first break.
        indented(actionToken(NotMatchedAction, 4));
    }
}

void _TMssqlMergeMatchClause::p3_subnode() {
    if (MatchedAction != nullptr) {
        // Each list is laid out with the keyword that p3_linebreak put at the start of a line:
        // UPDATE for the SET items, INSERT for the columns, VALUES for the values. Empty lists are
        // skipped, which covers DELETE and an arm that is not bound yet.
        if (UpdateSetFields->Count() > 0)
            UpdateSetFields->ppv3(this, false, 0, 0, actionToken(MatchedAction, 1), elUnknown);
        return;
    }
    if (NotMatchedAction == nullptr) return;
    if (InsertColumnFields->Count() > 0)
        InsertColumnFields->ppv3(this, false, 0, 0, actionToken(NotMatchedAction, 1), elUnknown);
    if (InsertValueFields->Count() > 0)
        InsertValueFields->ppv3(this, false, 0, 0, actionToken(NotMatchedAction, 4), elUnknown);
}

}  // namespace zant
