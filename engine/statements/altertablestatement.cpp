// TAlterTableStatement and its actions (TKxAlterTableOption): binding of the raw ALTER TABLE
// node, the walk, the rebuilt text and the layout.
//
//   alter table dbo.t with check add constraint fk foreign key (a) references dbo.u (a)
//
//   ALTER TABLE dbo.t
//     WITH CHECK ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES dbo.u (a)
#include "statements/altertablestatement.h"

#include "statements/createtablestatement.h"

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_helpers.h"
#include "platform/widestring.h"

namespace zant {

namespace {

using parsenodes::markColumnName;
using parsenodes::rawCount;
using parsenodes::rawToken;
using parsenodes::separatorOf;
using parsenodes::visit;

// The line break that BuildSql puts between two actions.
const WideString crlf(return_code);

// Appends a blank and the text of a token or node; nothing when absent.
void word(WideString& text, TSourceToken* token) {
    // The blank goes in front even while the text is still empty, so most callers set their first
    // word by plain assignment and add the later ones here. Optional words can be passed without a
    // test.
    if (token != nullptr) text += u" " + token->AsText;
}
void word(WideString& text, TKx_Node* node) {
    if (node != nullptr) text += u" " + node->GetAsText();
}

// The constraints of ADD, as the grammar built them.
std::vector<TKxConstraint*> constraintNodes(TKx_List* list) {
    // Entries that are not constraints are left out, so an index into the result counts
    // constraints and not list entries. A null list gives an empty result, which callers can loop
    // over without a test.
    std::vector<TKxConstraint*> out;
    if (list != nullptr)
        for (TKxVisitedAbs* entry : list->Items)
            if (auto* c = dynamic_cast<TKxConstraint*>(asNode(entry))) out.push_back(c);
    return out;
}

// The action's vendor: that of the statement that binds it.
bool isOracle(const TKxAlterTableOption* option) {
    // OwnerStmt is set at the start of DoParse. An action that has not been bound to a statement
    // therefore counts as not Oracle, in GetAsText and Iterate as well.
    return option->OwnerStmt != nullptr && option->OwnerStmt->DBVendor == DbVOracle;
}

// Appends a name list's items, each after its separator (the comma before it).
void appendNames(std::vector<TKxVisitedAbs*>& parts, TKx_List* list) {
    // A separator is kept with the item after it, so the first item has none to write. For "a, b"
    // the parts are a, the comma and b. A null separator may enter the list here, and joinParts
    // skips it.
    if (list == nullptr) return;
    for (std::size_t i = 0; i < list->Items.size(); ++i) {
        if (i > 0) parts.push_back(separatorOf(list->Items[i]));
        parts.push_back(list->Items[i]);
    }
}

// Marks a name list's items as columns.
void markColumnNames(TKx_List* list) {
    // An entry is either a name node, whose last token is the column in a qualified name, or a
    // bare token.
    if (list == nullptr) return;
    for (TKxVisitedAbs* entry : list->Items) {
        if (auto* name = dynamic_cast<TKx_Attr*>(asNode(entry)))
            markColumnName(name->getlasttoken());
        else
            markColumnName(asToken(entry));
    }
}

// The field an action made of a column definition.
TKxField* fieldOf(TKxFieldList* fields, const TKx_Node* def) {
    // The match is by node identity, not by column name, so two definitions with the same name
    // still find their own fields. It relies on SourceNode having been set when the field was
    // bound.
    for (int i = 0; i < fields->Count(); ++i)
        if (fields->GetField(i)->SourceNode == def) return fields->GetField(i);
    // Without a bound field the result is null; oracleActionParts then drops the part, while
    // p3_subnode goes on with the definition itself.
    return nullptr;
}

// Joins the parts' texts by one blank, with none after "(" and none before "," or ")".
WideString joinParts(const std::vector<TKxVisitedAbs*>& parts) {
    // The parts ADD, "(", "a NUMBER", ",", "b DATE" and ")" become "ADD (a NUMBER, b DATE)". The
    // blank is decided before each piece: "(" suppresses the next one, while "," and ")" suppress
    // their own.
    WideString text;
    // Starts as true so that the text does not begin with a blank.
    bool glueNext = true;
    for (TKxVisitedAbs* part : parts) {
        if (part == nullptr) continue;
        WideString piece;
        // Stays 0 for a node, so only a part that is itself a bracket or comma token is glued; a
        // node whose text begins with "(" still gets a blank before it.
        int code = 0;
        if (TSourceToken* t = asToken(part)) {
            piece = t->AsText;
            code = t->TokenCode;
        } else if (TKx_Node* n = asNode(part)) {
            piece = n->GetAsText();
        }
        // Skipped before glueNext is touched, so an empty part leaves neither a double blank nor a
        // blank after "(".
        if (piece.empty()) continue;
        const bool glue = glueNext || code == u',' || code == u')';
        if (!glue) text += u" ";
        text += piece;
        glueNext = code == u'(';
    }
    return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The action

// The Oracle action's tokens and nodes in written order; a column definition stands as the
// field bound from it.
static std::vector<TKxVisitedAbs*> oracleActionParts(TKxAlterTableOption* o) {
    // GetAsText and Iterate both work from this one list, which keeps the rebuilt text and the
    // walk in the same order. A part added here shows up in both. The list depends on DoParse
    // having filled ColumnDefs, since column definitions are replaced by their fields.
    std::vector<TKxVisitedAbs*> parts;
    auto add = [&](TKxVisitedAbs* part) {
        // Absent parts are dropped here, so each case below can name every word its form may have,
        // in written order, without testing for it.
        if (part != nullptr) parts.push_back(part);
    };
    auto element = [&](TKxVisitedAbs* entry) {
        TKx_Node* item = asNode(entry);
        if (item != nullptr && item->NodeTag == T_ColumnDef) {
            // The field is used instead of the raw definition because it carries the bound type
            // and constraints. If no field was made for the definition, nothing is added.
            add(fieldOf(o->ColumnDefs.get(), item));
        } else {
            add(entry);
        }
    };
    switch (o->AlterTableOptionType) {
        case atoAddColumn:
        case atoModifyColumn:
        case atoAddConstraint:
            // The three kinds share one branch because binding may switch an action between adding
            // a column and adding a constraint; the parts that are present decide what is written,
            // not the kind.
            add(o->AddToken);
            add(o->LeftParenToken);
            if (o->ElementList != nullptr)
                for (std::size_t i = 0; i < o->ElementList->Items.size(); ++i) {
                    if (i > 0) add(separatorOf(o->ElementList->Items[i]));
                    element(o->ElementList->Items[i]);
                }
            // A definition written without brackets is held here and not in ElementList; its
            // constraints follow it, then any out-of-line constraint.
            if (o->ColumnDef != nullptr) element(o->ColumnDef);
            if (o->InlineConstraints != nullptr)
                for (TKxVisitedAbs* c : o->InlineConstraints->Items) add(c);
            add(o->OutOfLineConstraint);
            add(o->RightParenToken);
            break;
        case atoDropColumn:
        case atoSetUnUsedColumn:
        case atoDropUnUsedColumn:
        case atoDropColumnsContinue:
            if (TKx_DummyNode* d = o->DropColumnNode) {
                // The column list stands before the closing ")": the holder's last word.
                const bool listed = d->Node5 != nullptr;
                // The present tokens are gathered first because the list must go before the last
                // of them, wherever that one stands among the eight. With DROP, "(" and ")" and
                // the columns a and b, the names are added at index 2, just before ")", giving
                // "DROP (a, b)".
                std::vector<TSourceToken*> words;
                for (int n = 1; n <= 8; ++n)
                    if (TSourceToken* t = d->tokenAt(n)) words.push_back(t);
                for (std::size_t i = 0; i < words.size(); ++i) {
                    if (listed && i + 1 == words.size())
                        appendNames(parts, dynamic_cast<TKx_List*>(d->Node5));
                    add(words[i]);
                }
                // These two nodes hold the words that follow the column part, and they are written
                // after it in this order.
                for (TKx_Node* trailing : {d->Node1, d->Node2})
                    for (int i = 0; i < rawCount(trailing); ++i) add(rawToken(trailing, i));
            }
            break;
        case atoRenameColumn:
            // Five words make up the form RENAME COLUMN a TO b; bindOracleAction marks the third
            // and fifth as the column names.
            if (TKx_DummyNode* r = o->RenameColumnNode)
                for (int n = 1; n <= 5; ++n) add(r->tokenAt(n));
            break;
        case atoModifyConstraint:
            add(o->ModifyToken);
            add(o->ConstraintToken);
            add(o->ConstraintName);
            add(o->ConstraintState);
            break;
        case atoRenameConstraint:
            add(o->RenameToken);
            add(o->ConstraintToken);
            add(o->ConstraintName);
            add(o->ToToken);
            add(o->NewName);
            break;
        case atoDropConstraintPK:
            add(o->DropToken);
            add(o->PrimaryToken);
            add(o->KeyToken);
            add(o->CascadeIndexClause);
            break;
        case atoDropConstraintUnique:
            add(o->DropToken);
            add(o->UniqueToken);
            add(o->LeftParenToken);
            appendNames(parts, o->DropUniqueColumns);
            add(o->RightParenToken);
            add(o->CascadeIndexClause);
            break;
        case atoDropConstraint:
            add(o->DropToken);
            add(o->ConstraintToken);
            add(o->ConstraintName);
            add(o->CascadeToken);
            break;
        case atoOraclePhysicalAttrs:
            add(o->PhysicalAttribute);
            break;
        case atoOracleLogClause:
            add(o->LoggingClause);
            break;
        case atoOracleTableP:
            // One kind covers several table-level forms, such as a parallel setting or RENAME TO;
            // the parts an action lacks fall out in add.
            add(o->TablePropertyToken);
            add(o->ParallelToken);
            add(o->ParallelDegree);
            add(o->RenameToken);
            add(o->ToToken);
            add(o->NewName);
            break;
        default:
            break;
    }
    // A kind without a case above yields an empty list, so its text is empty and the walk visits
    // nothing inside it.
    return parts;
}

// Oracle binding: a column definition also when written alone (MODIFY c NUMBER), the ADD
// constraints, the names the action touches; an element list that mixes columns and
// constraints keeps its kind and is written in source order.
static void bindOracleAction(TKxAlterTableOption* o, TCustomSqlStatement* statement) {
    // Entries of other types are passed over. The constraints bound here belong to the action
    // itself, unlike those inside a column definition, which go to the field.
    auto bindConstraint = [&](TKxVisitedAbs* entry) {
        if (auto* c = dynamic_cast<TKxConstraint*>(asNode(entry))) {
            c->doParse(o, statement, elAlterTableOption);
            markConstraintColumnNames(c);
            o->Constraints->Add(c);
        }
    };
    // The counterpart of the element loop in DoParse for a definition that stands alone: it makes
    // the same kind of field, so later steps need not know which form was written.
    if (auto* def = dynamic_cast<TKxColumnDef*>(o->ColumnDef)) {
        auto* field = new TKxField(o);
        field->SetDBVendor(statement->DBVendor);
        field->FieldType = lftColumn;
        field->ColumnNameToken = def->_stColumnName;
        markColumnName(def->_stColumnName);
        field->SetDataType(def->ColumnType);
        // This is the link that fieldOf follows; without it oracleActionParts could not find the
        // field and the column would drop out of the text and the walk.
        field->SourceNode = def;
        if (def->Constraints != nullptr)
            for (TKxConstraint* c : constraintNodes(def->Constraints)) {
                c->doParse(o, statement, elAlterTableOption);
                markConstraintColumnNames(c);
                field->Constraints()->Add(c);
            }
        o->ColumnDefs->Add(field);
    }
    if (o->InlineConstraints != nullptr)
        for (TKxVisitedAbs* c : o->InlineConstraints->Items) bindConstraint(c);
    if (o->OutOfLineConstraint != nullptr) bindConstraint(o->OutOfLineConstraint);
    // For ADD (a NUMBER, CONSTRAINT k UNIQUE (a)) the loop in DoParse turns the kind to
    // atoAddConstraint at the second item. One field is bound by then, so the kind goes back to
    // atoAddColumn here.
    if (o->ColumnDefs->Count() > 0 && o->AlterTableOptionType == atoAddConstraint)
        o->AlterTableOptionType = atoAddColumn;
    if (TKx_DummyNode* d = o->DropColumnNode) {
        markColumnNames(dynamic_cast<TKx_List*>(d->Node5));
        // A single column is held as a name node and not in the list of Node5; its last token is
        // the column itself.
        if (o->NameAttr != nullptr) markColumnName(o->NameAttr->getlasttoken());
        // UNUSED, COLUMNS, CONTINUE, INVALIDATE, CHECKPOINT come from the lexer as names.
        TSourceToken* column = o->NameAttr != nullptr ? o->NameAttr->getlasttoken() : nullptr;
        // The column's own token may be among the eight, and turning it into a keyword would undo
        // the mark just given to it. It is therefore told apart by identity.
        for (int n = 1; n <= 8; ++n)
            if (TSourceToken* t = d->tokenAt(n); t != column) markKeyword(t);
        for (TKx_Node* trailing : {d->Node1, d->Node2})
            for (int i = 0; i < rawCount(trailing); ++i) markKeyword(rawToken(trailing, i));
    }
    if (TKx_DummyNode* r = o->RenameColumnNode) {
        // In RENAME COLUMN a TO b the third token is the old name and the fifth the new one.
        markColumnName(r->Token3);
        markColumnName(r->Token5);
    }
    markColumnNames(o->DropUniqueColumns);
    for (TSourceToken* t : {o->TablePropertyToken, o->ParallelToken, o->RenameToken, o->ModifyToken})
        markKeyword(t);
    // The new name in RENAME TO is that of a table, so it is classed as one.
    if (o->AlterTableOptionType == atoOracleTableP && o->NewName != nullptr)
        o->NewName->DBObjType = ttObjTable;
}

// Turns the raw parts into fields and constraints, settles the action's kind and marks the names
// it touches. Returns 0, or -1 when a standard exception was thrown; what was bound up to that
// point stays in place.
int TKxAlterTableOption::DoParse(TCustomSqlStatement* statement) {
    // Comes first because isOracle reads the vendor from the owner statement; the branch to
    // bindOracleAction below depends on it.
    SetOwnerStmt(statement);
    try {
        // Emptying both lists lets the action be bound again without listing its columns and
        // constraints twice.
        ColumnDefs->Clear();
        Constraints->Clear();
        if (ElementList != nullptr) {
            for (TKxVisitedAbs* entry : ElementList->Items) {
                TKx_Node* item = asNode(entry);
                if (item == nullptr) continue;
                if (item->NodeTag == T_ColumnDef) {
                    auto* def = static_cast<TKxColumnDef*>(item);
                    auto* field = new TKxField(this);
                    field->SetDBVendor(DBVendor);
                    field->FieldType = lftColumn;
                    field->ColumnNameToken = def->_stColumnName;
                    markColumnName(def->_stColumnName);
                    field->SetDataType(def->ColumnType);
                    field->SourceNode = def;
                    // The comma is copied to the field because GetAsText and Iterate work on
                    // fields outside Oracle and take the separator from there.
                    field->SeparatorToken = def->SeparatorToken;
                    field->SetColumnTailToken(def->_stSparse);
                    if (def->Constraints != nullptr)
                        for (TKxConstraint* c : constraintNodes(def->Constraints)) {
                            c->doParse(this, statement, elAlterTableOption);
                            markConstraintColumnNames(c);
                            // A constraint written inside a column stays with its field. The
                            // action's own Constraints list holds the table-level ones, which
                            // p3_subnode lays out.
                            field->Constraints()->Add(c);
                        }
                    ColumnDefs->Add(field);
                } else if (item->NodeTag == T_Constraint) {
                    auto* c = static_cast<TKxConstraint*>(item);
                    c->doParse(this, statement, elAlterTableOption);
                    markConstraintColumnNames(c);
                    Constraints->Add(c);
                    // The first table-level constraint in the list changes the kind, and the steps
                    // below go by the new one. For Oracle, bindOracleAction turns it back when the
                    // action also defines a column.
                    if (AlterTableOptionType == atoAddColumn) AlterTableOptionType = atoAddConstraint;
                }
            }
        }
        // Must come before the test of the kind below, since it can change atoAddConstraint to
        // atoAddColumn.
        if (isOracle(this)) bindOracleAction(this, statement);
        if (AlterTableOptionType == atoAddConstraint)
            for (TKxConstraint* c : constraintNodes(MssqlConstraintList)) {
                c->doParse(this, statement, elAlterTableOption);
                markConstraintColumnNames(c);
                Constraints->Add(c);
            }
        // ENABLE and DISABLE come from the lexer as names; here they are keywords.
        for (TKx_DummyNode* clause : {CheckConstraintClause, TriggerClause})
            for (int i = 0; i < rawCount(clause); ++i) markKeyword(rawToken(clause, i));
        // The names the action touches.
        switch (AlterTableOptionType) {
            case atoAlterColumn:
                markColumnName(AlterColumnName);
                break;
            case atoDropColumn:
                // Each item holds an optional keyword in Token1 and the name in Token2, so in
                // "drop column a, b" the second item may have the name alone.
                if (MssqlDropItems != nullptr)
                    for (TKxVisitedAbs* entry : MssqlDropItems->Items)
                        if (auto* item = dynamic_cast<TKx_DummyNode*>(asNode(entry)))
                            markColumnName(item->Token2);
                break;
            case atoMssqlEnableTrigger:
                if (TriggerClause != nullptr)
                    if (auto* names = dynamic_cast<TKx_List*>(TriggerClause->Node5))
                        for (TKxVisitedAbs* entry : names->Items)
                            if (TSourceToken* t = asToken(entry)) t->DBObjType = ttObjTrigger;
                break;
            default:
                break;
        }
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

// Rebuilds the action from its bound parts and not from the source, so blanks and line breaks
// follow the rules here. DoParse must have run, because the columns are read from ColumnDefs. A
// kind without a case gives an empty text.
WideString TKxAlterTableOption::GetAsText() {
    if (isOracle(this)) return joinParts(oracleActionParts(this));
    WideString text;
    // For clauses that consist of a run of words and then a name list, such as CHECK CONSTRAINT or
    // ENABLE TRIGGER; the names come from Node5.
    auto names = [&](TKx_DummyNode* clause) {
        if (clause == nullptr) return;
        for (int i = 0; i < rawCount(clause); ++i) word(text, rawToken(clause, i));
        if (auto* list = dynamic_cast<TKx_List*>(clause->Node5))
            text += u" " + NamelistAsPrettyText(list, false);
    };
    switch (AlterTableOptionType) {
        case atoAddColumn:
        case atoModifyColumn: {
            if (AddToken != nullptr) text = AddToken->AsText;
            if (ColumnDefs->Count() > 0) {
                // One blank parts the keyword from the first column; later columns follow their
                // separator directly, as in "add a int,b int".
                text += u" ";
                for (int i = 0; i < ColumnDefs->Count(); ++i) {
                    TKxField* field = ColumnDefs->GetField(i);
                    // A field without a separator token still needs a comma to keep the columns
                    // apart, so one is supplied.
                    if (i > 0) text += field->SeparatorToken != nullptr ? field->SeparatorToken->AsText : u",";
                    text += field->GetAsText();
                }
            }
            break;
        }
        case atoAlterColumn:
            if (AlterToken != nullptr) text = AlterToken->AsText;
            word(text, AlterColumnKeyword);
            word(text, AlterColumnName);
            // ALTER COLUMN has two forms. With a new type, the collation and the NULL or NOT NULL
            // words may follow it; without one, the action adds or drops a column property, as in
            // ALTER COLUMN c ADD ROWGUIDCOL.
            if (NewDataType != nullptr) {
                word(text, NewDataType);
                if (CollateClause != nullptr) {
                    word(text, CollateClause->Token1);
                    word(text, CollateClause->Token2);
                }
                if (NullClause != nullptr) {
                    word(text, NullClause->Token1);
                    word(text, NullClause->Token2);
                }
            } else {
                word(text, DropToken != nullptr ? DropToken : AddToken);
                word(text, ColumnPropertyToken);
            }
            break;
        case atoDropColumn:
            if (DropToken != nullptr) text = DropToken->AsText;
            if (MssqlDropItems != nullptr)
                for (int i = 0; i < MssqlDropItems->Count(); ++i) {
                    auto* item = dynamic_cast<TKx_DummyNode*>(asNode(MssqlDropItems->GetItems(i)));
                    if (item == nullptr) continue;
                    // Here word also puts a blank before the comma, so the result reads "drop
                    // column a , b".
                    if (i > 0) word(text, item->SeparatorToken);
                    word(text, item->Token1);
                    word(text, item->Token2);
                }
            break;
        case atoDropConstraint:
            if (DropToken != nullptr) text = DropToken->AsText;
            word(text, ConstraintToken);
            word(text, ConstraintName);
            break;
        case atoAddConstraint: {
            if (WithToken != nullptr) text = WithToken->AsText;
            word(text, CheckToken);
            word(text, AddToken);
            // Read from the grammar's list and not from Constraints, as Iterate does too, so both
            // see the same items and separators.
            std::vector<TKxConstraint*> list = constraintNodes(MssqlConstraintList);
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (i > 0) word(text, list[i]->SeparatorToken);
                word(text, list[i]);
            }
            break;
        }
        case atoCheckConstraint:
            names(CheckConstraintClause);
            break;
        case atoMssqlEnableTrigger:
            names(TriggerClause);
            break;
        default:
            break;
    }
    return text;
}

// Visits the same parts as GetAsText and in the same order, so a change to the form of an action
// has to be made in both. Oracle needs no cases of its own here because oracleActionParts already
// gives the order.
void TKxAlterTableOption::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        if (isOracle(this)) {
            for (TKxVisitedAbs* part : oracleActionParts(this)) visit(part, visitor);
            return;
        }
        // The walk's counterpart of the names helper in GetAsText: the clause's words first, then
        // its name list.
        auto clauseWalk = [&](TKx_DummyNode* clause) {
            if (clause == nullptr) return;
            for (int i = 0; i < rawCount(clause); ++i) visit(rawToken(clause, i), visitor);
            if (auto* list = dynamic_cast<TKx_List*>(clause->Node5)) VisitNamelist(list, visitor);
        };
        switch (AlterTableOptionType) {
            case atoAddColumn:
            case atoModifyColumn:
                visit(AddToken, visitor);
                for (int i = 0; i < ColumnDefs->Count(); ++i) {
                    TKxField* field = ColumnDefs->GetField(i);
                    // Only a real token can be visited; the comma that GetAsText supplies in place
                    // of an absent separator has no counterpart here.
                    if (i > 0) visit(field->SeparatorToken, visitor);
                    visit(field, visitor);
                }
                break;
            case atoAlterColumn:
                visit(AlterToken, visitor);
                visit(AlterColumnKeyword, visitor);
                visit(AlterColumnName, visitor);
                if (NewDataType != nullptr) {
                    visit(NewDataType, visitor);
                    if (CollateClause != nullptr) CollateClause->IterateAllTokens(visitor);
                    if (NullClause != nullptr) NullClause->IterateAllTokens(visitor);
                } else {
                    // The same choice as in GetAsText: DROP when present, otherwise ADD.
                    visit(DropToken != nullptr ? DropToken : AddToken, visitor);
                    visit(ColumnPropertyToken, visitor);
                }
                break;
            case atoDropColumn:
                visit(DropToken, visitor);
                if (MssqlDropItems != nullptr)
                    for (int i = 0; i < MssqlDropItems->Count(); ++i) {
                        auto* item =
                            dynamic_cast<TKx_DummyNode*>(asNode(MssqlDropItems->GetItems(i)));
                        if (item == nullptr) continue;
                        if (i > 0) visit(item->SeparatorToken, visitor);
                        visit(item->Token1, visitor);
                        visit(item->Token2, visitor);
                    }
                break;
            case atoDropConstraint:
                visit(DropToken, visitor);
                visit(ConstraintToken, visitor);
                visit(ConstraintName, visitor);
                break;
            case atoAddConstraint: {
                visit(WithToken, visitor);
                visit(CheckToken, visitor);
                visit(AddToken, visitor);
                std::vector<TKxConstraint*> list = constraintNodes(MssqlConstraintList);
                for (std::size_t i = 0; i < list.size(); ++i) {
                    if (i > 0) visit(list[i]->SeparatorToken, visitor);
                    visit(list[i], visitor);
                }
                break;
            }
            case atoCheckConstraint:
                clauseWalk(CheckConstraintClause);
                break;
            case atoMssqlEnableTrigger:
                clauseWalk(TriggerClause);
                break;
            default:
                break;
        }
    });
}

void TKxAlterTableOption::p3_subnode() {
    // Oracle ADD ( ... ) and MODIFY ( ... ) of two or more items: one item a line, each under
    // the first.
    //   ADD (a NUMBER,
    //        b DATE)
    // No blank inside the brackets, whatever line breaks the input had there. A comment right
    // after "(" stays there; the first item then starts a line under where it would stand.
    bool commentFirst = false;
    // This part applies to a single item too: it closes up the brackets, while the step after it
    // places the items on lines.
    if (isOracle(this) && LeftParenToken != nullptr && RightParenToken != nullptr) {
        LeftParenToken->setpp_spaceafter(0);
        // Looks for the first token after "(" that is neither a blank nor a line break, and stops
        // there. If it is a comment, its spacing is left alone and commentFirst is set; otherwise
        // the token is pulled up against the bracket.
        if (TSourceTokenList* list = LeftParenToken->Container)
            for (int i = LeftParenToken->PosInList + 1; i >= 0 && i < list->Count(); ++i) {
                TSourceToken* t = list->GetItem(i);
                if (t->TokenType == ttWhiteSpace || t->TokenType == ttReturn) continue;
                commentFirst = t->IsComment();
                if (!commentFirst) {
                    t->setpp_linebreakbefore(0);
                    t->setpp_spacebefore(0);
                }
                break;
            }
        RightParenToken->Setpp_spacebefore_afterprevtoken(0);
    }
    // One item stays on the line of the bracket, unless a comment comes before it there; then it
    // needs a line of its own as well.
    if (isOracle(this) && LeftParenToken != nullptr && ElementList != nullptr &&
        (ElementList->Items.size() > 1 || commentFirst)) {
        // Relative to the action's own indent: past "ADD (".
        const int32_t column =
            (AddToken != nullptr ? static_cast<int32_t>(AddToken->AsText.size()) : 0) + 2;
        // The column is the keyword's length plus 2, for the blank and the bracket: ADD gives 3 +
        // 2 = 5, which is where "a" stands in "ADD (a". The first item already follows the
        // bracket, so the loop begins at 1, or at 0 when a comment took that place.
        for (std::size_t i = commentFirst ? 0 : 1; i < ElementList->Items.size(); ++i) {
            TKx_Node* item = asNode(ElementList->Items[i]);
            if (item == nullptr) continue;
            // The field stands for the definition in the text and the walk, so its start token is
            // preferred; the raw definition serves when no field was bound.
            if (item->NodeTag == T_ColumnDef)
                if (TKxField* field = fieldOf(ColumnDefs.get(), item)) item = field;
            if (TSourceToken* start = item->GetStartToken()) {
                start->setpp_linebreakbefore(1);
                start->setpp_spacebefore(column);
            }
        }
        // The items have their places now; the constraint layout below would set positions for
        // some of them again.
        return;
    }
    // Any other kind needs no inner layout; the statement has already placed the action itself.
    if (AlterTableOptionType != atoAddConstraint) return;
    for (int i = 0; i < Constraints->Count(); ++i)
        Constraints->GetConstraint(i)->ppv3(this, false, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

// ---------------------------------------------------------------------------------------------
// The action list

int TKxAlterTableOptionList::Add(TKxAlterTableOption* option) {
    // Returns the index of the new entry, which GetItem accepts.
    Items_.push_back(option);
    return Count() - 1;
}

TKxAlterTableOption* TKxAlterTableOptionList::GetItem(int index) const {
    // An index outside the list, a negative one included, gives null instead of an invalid access.
    return index >= 0 && index < Count() ? Items_[static_cast<std::size_t>(index)] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// The statement

TAlterTableStatement::TAlterTableStatement(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    // The same tag is what rawAlterTable expects on the raw node before it casts Root.
    NodeTag = T_AlterTableStmt;
    SqlStatementType = sstAlterTable;
    // The table object is made once here; each parse fills in its name and source node.
    TargetTable = new TKxTable(this);
}

TKx_alterTableStmt* TAlterTableStatement::rawAlterTable() const {
    // Null when there is no root or the root is another kind of node. Each method that reads the
    // raw tree goes through this test first and then returns or falls back to the base class.
    return Root != nullptr && Root->NodeTag == T_AlterTableStmt
               ? dynamic_cast<TKx_alterTableStmt*>(Root)
               : nullptr;
}

void TAlterTableStatement::clear() {
    // Needed before a new parse, which adds the actions from the raw tree again; otherwise each
    // would be listed twice.
    AlterTableOptionList.Clear();
    TCustomSqlStatement::clear();
}

// Binds the table name, then each action in written order. Returns -1 at once, leaving the earlier
// state as it was, when the root is not an ALTER TABLE node.
int TAlterTableStatement::DoParseStatement(TCustomSqlStatement* owner) {
    TKx_alterTableStmt* r = rawAlterTable();
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    clear();
    try {
        TargetTable->TableType = lttAttr;
        TargetTable->TableAttr = r->TableName;
        TargetTable->SourceNode = r->TableName;
        // The table is bound before the actions, with a context that tells the name apart as the
        // table being altered.
        if (r->TableName != nullptr) r->TableName->doParse(this, TargetTable, elaltertable);
        if (r->AlterOptions != nullptr)
            for (TKxVisitedAbs* entry : r->AlterOptions->Items)
                if (auto* option = dynamic_cast<TKxAlterTableOption*>(asNode(entry))) {
                    // DoParse catches standard exceptions itself, so one thrown within an action
                    // does not reach the handler below. The action is added whatever result it
                    // returns, and keeps its place in the order.
                    option->DoParse(this);
                    AlterTableOptionList.Add(option);
                }
        // Iterate and BuildSql test this flag and use the base class's version until it is set.
        Parsed = true;
        return 0;
    } catch (const std::exception& e) {
        Parsed = false;
        SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
        return -1;
    }
}

// Returns the source tokens from "(" to ")", both included, with the blanks and comments between
// them. The result is empty when either bracket is absent.
std::vector<TSourceToken*> TAlterTableStatement::setClauseTokens() const {
    std::vector<TSourceToken*> tokens;
    TKx_alterTableStmt* r = rawAlterTable();
    if (r == nullptr || r->_stSetLeftParen == nullptr || r->_stSetRightParen == nullptr)
        return tokens;
    TSourceTokenList* list = r->_stSetLeftParen->Container;
    // Positions can be compared only within one token list, so brackets from different lists give
    // an empty result.
    if (list == nullptr || list != r->_stSetRightParen->Container) return tokens;
    for (int i = r->_stSetLeftParen->PosInList; i <= r->_stSetRightParen->PosInList; ++i)
        tokens.push_back(list->GetItem(i));
    return tokens;
}

// Walks the statement in written order: ALTER TABLE, the name, the actions with their separators,
// the SET clause, and the ENABLE or DISABLE clauses. Without a bound ALTER TABLE node the base
// class does the walk.
void TAlterTableStatement::Iterate(TKxVisitorAbs* visitor) {
    TKx_alterTableStmt* r = rawAlterTable();
    if (r == nullptr || !Parsed) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(r->_stAlter, visitor);
        visit(r->_stTable, visitor);
        visit(r->TableName, visitor);
        for (int i = 0; i < AlterTableOptionList.Count(); ++i) {
            TKxAlterTableOption* option = AlterTableOptionList.GetItem(i);
            if (i > 0) visit(option->SeparatorToken, visitor);
            visit(option, visitor);
        }
        if (r->_stSet != nullptr) {
            visit(r->_stSet, visitor);
            // setClauseTokens also returns blanks and comments, which are kept from the visitor
            // here.
            for (TSourceToken* t : setClauseTokens())
                if (t->IsSolidToken()) visit(t, visitor);
        }
        visit(r->EnableDisableClause, visitor);
        visitor->PostExecute(this);
    });
}

// Sets SqlText to a text rebuilt from the bound parts. The opening words are written in lower case
// whatever the source had, while the actions use their own tokens' text.
void TAlterTableStatement::BuildSql() {
    TKx_alterTableStmt* r = rawAlterTable();
    if (r == nullptr || !Parsed) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    WideString text = u"alter table " + GetTablename();
    for (int i = 0; i < AlterTableOptionList.Count(); ++i) {
        TKxAlterTableOption* option = AlterTableOptionList.GetItem(i);
        // Oracle actions may follow each other without a comma, so the separator is optional and
        // the line break is not. ADD (a NUMBER) and DROP (b) give "alter table t ADD (a NUMBER)"
        // and, on the next line, " DROP (b)".
        if (i > 0) {
            if (option->SeparatorToken != nullptr) text += option->SeparatorToken->AsText;
            text += crlf;
        }
        text += u" " + option->GetAsText();
    }
    if (r->_stSet != nullptr) {
        text += u" set";
        for (TSourceToken* t : setClauseTokens()) text += u" " + t->AsText;
    }
    if (r->EnableDisableClause != nullptr) text += u" " + r->EnableDisableClause->GetAsText();
    // Added without a blank, so the ";" stands right after the last word.
    if (TerminatorToken != nullptr) text += TerminatorToken->AsText;
    SqlText = text;
}

// Lays out the table name first, then each action with an indent of IdentLen. Each action's own
// p3_subnode adds the finer layout inside it.
void TAlterTableStatement::p3_subnode() {
    if (rawAlterTable() == nullptr) return;
    if (TargetTable->TableAttr != nullptr)
        TargetTable->TableAttr->ppv3(this, false, 0, 0, nullptr, elUnknown);
    for (int i = 0; i < AlterTableOptionList.Count(); ++i)
        AlterTableOptionList.GetItem(i)->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
    // Oracle ENABLE / DISABLE clauses after the actions take a line as an action does.
    if (TKx_Node* clause = rawAlterTable()->EnableDisableClause)
        clause->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

}  // namespace zant
