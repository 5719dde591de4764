// Helpers of the grammar actions of the table, index and view definitions: CREATE TABLE with its
// column definitions, constraints and storage clauses, ALTER TABLE with its actions, CREATE
// INDEX (plain, join and XML forms) and CREATE or ALTER VIEW. They only build nodes from the
// tokens, nodes and lists the rules recognised.
#include "dialects/mssql/kxparsermssqlsql.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_ddlclause.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_helpers.h"
#include "nodes/u_parsenodes_query.h"

namespace zant::mssql {

namespace {

using parsenodes::addRaw;

}  // namespace

TKx_DummyNode* TKxParserMssqlSql::wordsClause(int kind, std::initializer_list<TSourceToken*> words) {
    TKx_DummyNode* c = clause();
    c->Int1 = kind;
    int n = 1;
    for (TSourceToken* word : words) {
        switch (n++) {
            case 1: c->Token1 = word; break;
            case 2: c->Token2 = word; break;
            case 3: c->Token3 = word; break;
            case 4: c->Token4 = word; break;
            case 5: c->Token5 = word; break;
            case 6: c->Token6 = word; break;
            case 7: c->Token7 = word; break;
            case 8: c->Token8 = word; break;
            default: break;
        }
    }
    return c;
}

TKx_DummyNode* TKxParserMssqlSql::parenNames(TSourceToken* open, TKx_List* names,
                                            TSourceToken* close) {
    TKx_DummyNode* c = clause();
    c->Node5 = names;
    addRaw(c, open);
    addRaw(c, close);
    return c;
}

TKx_DummyNode* TKxParserMssqlSql::switchClause(std::initializer_list<TSourceToken*> keywords,
                                              TKx_List* names) {
    TKx_DummyNode* c = clause();
    for (TSourceToken* t : keywords) addRaw(c, t);
    c->Node5 = names;
    return c;
}

void TKxParserMssqlSql::sortedName(TKx_Node* name, TSourceToken* direction) {
    if (auto* a = dynamic_cast<TKx_Attr*>(name)) a->SetsortToken(direction);
}

// ---- CREATE TABLE ---------------------------------------------------------------------------

TKx_Node* TKxParserMssqlSql::createTable(TSourceToken* create, TKx_DummyNode* temporary,
                                         TSourceToken* table, TKx_Node* name, TSourceToken* open,
                                         TKx_List* elements, TSourceToken* trailingComma,
                                         TSourceToken* close, TKx_Node* storage,
                                         TKx_DummyNode* textImage) {
    auto* s = yaccmakenode<TKx_CreateTableStmt>();
    s->TempTableType = static_cast<TkxTempTableType>(temporary->Int1);
    s->TemporaryClause = temporary;
    s->TableName = static_cast<TKx_Attr*>(name);
    s->ElementList = elements;
    s->_stTrailingComma = trailingComma;
    s->StorageClause = storage;
    s->TextImageClause = textImage;
    if (textImage != nullptr) s->_stTextImageName = textImage->Token2;
    addRaw(s, create);
    addRaw(s, table);
    addRaw(s, open);
    addRaw(s, close);
    return s;
}

TKx_Node* TKxParserMssqlSql::createTableAs(TSourceToken* create, TKx_DummyNode* temporary,
                                           TSourceToken* table, TKx_Node* name,
                                           TSourceToken* open, TKx_List* names,
                                           TSourceToken* close, TSourceToken* as,
                                           TKx_Node* query) {
    auto* s = yaccmakenode<TKx_CreateTableStmt>();
    s->TempTableType = static_cast<TkxTempTableType>(temporary->Int1);
    s->TemporaryClause = temporary;
    s->TableName = static_cast<TKx_Attr*>(name);
    s->NameList = names;
    s->_stAs = as;
    s->Query = static_cast<TKx_SelectStmt*>(query);
    addRaw(s, create);
    addRaw(s, table);
    addRaw(s, open);
    addRaw(s, close);
    return s;
}

TKx_Node* TKxParserMssqlSql::columnDef(TSourceToken* name, TKx_TypeName* type,
                                       TSourceToken* sparse, TKx_List* constraints) {
    auto* c = yaccmakenode<TKxColumnDef>();
    c->_stColumnName = name;
    c->SetColumnType(type);
    c->Constraints = constraints;
    c->_stSparse = sparse;
    addRaw(c, name);
    return c;
}

TKx_Node* TKxParserMssqlSql::computedColumn(TSourceToken* name, TSourceToken* as,
                                            TKx_Node* expression, TSourceToken* persisted,
                                            TSourceToken* notToken, TSourceToken* nullToken) {
    auto* c = yaccmakenode<TKxColumnDef>();
    c->_stColumnName = name;
    c->_stAs = as;
    c->ComputedExpression = expression;
    c->_stPersisted = persisted;
    c->_stNot = notToken;
    c->_stNull = nullToken;
    return c;
}

TKx_Node* TKxParserMssqlSql::storageClause(int form, TSourceToken* keyword, TKx_Node* name,
                                           TSourceToken* word, TKx_Node* column,
                                           TSourceToken* close) {
    auto* c = yaccmakenode<TKx_MssqlOnFileGroupClause>();
    c->Form = form;
    switch (form) {
        case 1:
            c->OnKeyword = keyword;
            c->FileGroupName = static_cast<TKx_Attr*>(name);
            break;
        case 2:
            c->OnKeyword = keyword;
            c->FileGroupToken = word;
            break;
        case 3:
            c->OnKeyword = keyword;
            c->SchemeName = static_cast<TKx_Attr*>(name);
            c->LeftParen = word;
            c->PartitionColumn = static_cast<TKx_Attr*>(column);
            c->RightParen = close;
            break;
        default:
            c->StorageKeyword = keyword;
            c->StorageName = word;
            break;
    }
    return c;
}

// ---- Constraints ----------------------------------------------------------------------------

TKxConstraint* TKxParserMssqlSql::constraint(TKxConstraintType type, TKxConstraintLevel level) {
    auto* c = yaccmakenode<TKxConstraint>();
    c->ConstraintType = type;
    c->ConstraintLevel = level;
    return c;
}

TKx_Node* TKxParserMssqlSql::namedConstraint(TSourceToken* keyword, TSourceToken* name,
                                             TKx_Node* inner) {
    auto* c = static_cast<TKxConstraint*>(inner);
    c->ConstraintName = name->AsText;
    c->_stConstraint = keyword;
    c->_stConstraintName = name;
    return c;
}

TKx_Node* TKxParserMssqlSql::keyConstraint(TKxConstraintType type, TKxConstraintLevel level,
                                           TSourceToken* first, TSourceToken* key,
                                           TSourceToken* clustering, TSourceToken* open,
                                           TKx_List* columns, TSourceToken* close,
                                           TKx_DummyNode* indexOptions, TKx_Node* storage) {
    TKxConstraint* c = constraint(type, level);
    if (type == ctUnique) {
        c->_stUnique = first;
    } else {
        c->_stPrimary = first;
        c->_stKey = key;
    }
    c->_stClustered = clustering;
    if (open != nullptr) c->_stLeftParen = open;
    if (close != nullptr) c->_stRightParen = close;
    c->ColumnList = columns;
    c->IndexOptionGroup = indexOptions;
    c->OnClause = storage;
    return c;
}

TKx_Node* TKxParserMssqlSql::identityConstraint(TSourceToken* identity, TSourceToken* open,
                                                TKx_Node* seed, TSourceToken* comma,
                                                TKx_Node* increment, TSourceToken* close) {
    TKxConstraint* c = constraint(ctmssqlIdentity, clColumn);
    c->_stIdentity = identity;
    c->_stLeftParen = open;
    c->IdentitySeed = seed;
    c->_stIdentityComma = comma;
    c->IdentityIncrement = increment;
    c->_stRightParen = close;
    return c;
}

TKx_Node* TKxParserMssqlSql::checkConstraint(TKxConstraintLevel level, TSourceToken* check,
                                             TSourceToken* open, TKx_Node* condition,
                                             TSourceToken* close) {
    TKxConstraint* c = constraint(ctCheck, level);
    c->_stCheck = check;
    c->_stLeftParen = open;
    c->Expression = expression(condition);
    c->_stRightParen = close;
    return c;
}

TKx_Node* TKxParserMssqlSql::defaultConstraint(TKxConstraintLevel level,
                                               TSourceToken* defaultToken, TKx_Node* value,
                                               TSourceToken* forToken, TSourceToken* column,
                                               TSourceToken* with, TSourceToken* values) {
    TKxConstraint* c = constraint(ctDefault, level);
    c->_stDefault = defaultToken;
    c->Expression = expression(value);
    c->_stFor = forToken;
    c->_stForColumn = column;
    c->_stWith = with;
    c->_stValues = values;
    return c;
}

TKxConstraintRefClause* TKxParserMssqlSql::refClause(TSourceToken* references, TKx_Node* table,
                                                     TKx_DummyNode* columns,
                                                     TKx_DummyNode* actions,
                                                     TKx_DummyNode* notForReplication) {
    auto* r = yaccmakenode<TKxConstraintRefClause>();
    r->_stReferences = references;
    r->RefTable = static_cast<TKx_Attr*>(table);
    if (columns != nullptr) {
        r->RefColumnList = static_cast<TKx_List*>(columns->Node5);
        r->ColumnsNode = columns;
    }
    if (actions != nullptr) {
        r->SetKeyAction(static_cast<TCRKeyActionType>(actions->Int1));
        r->ActionGroup = actions;
        if (actions->Int2 != -9999)
            r->SetKeyDeleteReference(static_cast<TCRKeyReferenceType>(actions->Int2));
        if (actions->Int3 != -9999)
            r->SetKeyUpdateReference(static_cast<TCRKeyReferenceType>(actions->Int3));
    }
    r->NotForReplicationGroup = notForReplication;
    return r;
}

TKx_Node* TKxParserMssqlSql::referenceConstraint(TSourceToken* foreign, TSourceToken* key,
                                                 TSourceToken* references, TKx_Node* table,
                                                 TKx_DummyNode* columns, TKx_DummyNode* actions,
                                                 TKx_DummyNode* notForReplication) {
    TKxConstraint* c = constraint(foreign ? ctForeignkey : ctReference, clColumn);
    if (foreign != nullptr) {
        c->_stForeign = foreign;
        c->_stKey = key;
    }
    c->SetRefClause(refClause(references, table, columns, actions, notForReplication));
    return c;
}

TKx_Node* TKxParserMssqlSql::foreignKey(TSourceToken* foreign, TSourceToken* key,
                                        TSourceToken* open, TKx_List* columns,
                                        TSourceToken* close, TKxConstraintRefClause* ref) {
    TKxConstraint* c = constraint(ctForeignkey, clTable);
    c->_stForeign = foreign;
    c->_stKey = key;
    c->_stLeftParen = open;
    c->ColumnList = columns;
    c->_stRightParen = close;
    c->SetRefClause(ref);
    return c;
}

// ON UPDATE CASCADE ON DELETE SET NULL  ->  Int1 3, Int2 3 (delete), Int3 2 (update),
// tokens ON UPDATE CASCADE nil ON DELETE SET NULL.
TKx_DummyNode* TKxParserMssqlSql::keyActions(TKx_DummyNode* first, TKx_DummyNode* second,
                                             bool deleteFirst) {
    TKx_DummyNode* c = clause();
    if (second == nullptr) {
        c->Int1 = deleteFirst ? catDelete : catUpdate;
        (deleteFirst ? c->Int2 : c->Int3) = first->Int1;
    } else {
        c->Int1 = catDeleteUpdate;
        c->Int2 = deleteFirst ? first->Int1 : second->Int1;
        c->Int3 = deleteFirst ? second->Int1 : first->Int1;
    }
    c->Token1 = first->Token3;
    c->Token2 = first->Token4;
    c->Token3 = first->Token1;
    c->Token4 = first->Token2;
    if (second != nullptr) {
        c->Token5 = second->Token3;
        c->Token6 = second->Token4;
        c->Token7 = second->Token1;
        c->Token8 = second->Token2;
    }
    return c;
}

// ---- ALTER TABLE ----------------------------------------------------------------------------

TKx_Node* TKxParserMssqlSql::alterTable(TSourceToken* alter, TSourceToken* table, TKx_Node* name,
                                        TKx_Node* option) {
    auto* s = yaccmakenode<TKx_alterTableStmt>();
    s->_stAlter = alter;
    s->_stTable = table;
    s->TableName = static_cast<TKx_Attr*>(name);
    s->AlterOptions = yaccmakeList1(option, false);
    return s;
}

TKx_Node* TKxParserMssqlSql::alterTableSet(TSourceToken* alter, TSourceToken* table,
                                           TKx_Node* name, TSourceToken* set, TSourceToken* open,
                                           TSourceToken* close) {
    auto* s = yaccmakenode<TKx_alterTableStmt>();
    s->_stAlter = alter;
    s->_stTable = table;
    s->TableName = static_cast<TKx_Attr*>(name);
    s->_stSet = set;
    s->_stSetLeftParen = open;
    s->_stSetRightParen = close;
    return s;
}

TKxAlterTableOption* TKxParserMssqlSql::alterOption(TKxAlterTableOptionType type) {
    auto* o = yaccmakenode<TKxAlterTableOption>();
    o->AlterTableOptionType = type;
    return o;
}

TKxAlterTableOption* TKxParserMssqlSql::alterColumn(TSourceToken* alter, TSourceToken* column,
                                                    TSourceToken* name) {
    TKxAlterTableOption* o = alterOption(atoAlterColumn);
    o->AlterToken = alter;
    o->AlterColumnKeyword = column;
    o->AlterColumnName = name;
    o->NameAttr = attr(name);
    return o;
}

TKx_Node* TKxParserMssqlSql::addConstraints(TSourceToken* with, TSourceToken* check,
                                            TSourceToken* add, TKx_List* constraints) {
    TKxAlterTableOption* o = alterOption(atoAddConstraint);
    o->WithToken = with;
    o->CheckToken = check;
    o->AddToken = add;
    o->MssqlConstraintList = constraints;
    return o;
}

// ---- CREATE INDEX ---------------------------------------------------------------------------

TKx_Node* TKxParserMssqlSql::createIndex(TSourceToken* create, TKx_DummyNode* uniqueness,
                                         TSourceToken* clustering, TSourceToken* index,
                                         TKx_Node* name, TSourceToken* on, TKx_Node* table,
                                         TSourceToken* open, TKx_List* columns,
                                         TSourceToken* close, TKx_Node* options) {
    auto* s = yaccmakenode<TKx_CreateIndexSqlStatement>();
    s->IndexKind = static_cast<TCreateIndexOption>(uniqueness->Int1);
    s->_stIndexKind = uniqueness->Token1;
    s->_stCreate = create;
    s->_stClustered = clustering;
    s->_stIndex = index;
    s->IndexName = name;
    s->_stOn = on;
    s->TableName = static_cast<TKx_Attr*>(table);
    s->_stLeftParen = open;
    s->ElementList = columns;
    s->_stRightParen = close;
    s->ClauseAfterColumns = options;
    return s;
}

TKx_Node* TKxParserMssqlSql::joinIndex(TSourceToken* create, TSourceToken* join,
                                       TSourceToken* index, TKx_Node* name,
                                       TSourceToken* forToken, TKx_Node* joined) {
    auto* s = yaccmakenode<TKx_CreateIndexSqlStatement>();
    s->IndexKind = ctoJoin;
    s->_stCreate = create;
    s->_stJoin = join;
    s->_stIndex = index;
    s->IndexName = name;
    s->_stFor = forToken;
    s->JoinClause = dynamic_cast<TKx_JoinExpr*>(joined);
    return s;
}

TKx_Node* TKxParserMssqlSql::xmlIndex(TSourceToken* create, TSourceToken* index, TKx_Node* name,
                                      TSourceToken* on, TKx_Node* table, TSourceToken* open,
                                      TKx_List* columns, TSourceToken* close) {
    auto* s = yaccmakenode<TKx_CreateIndexSqlStatement>();
    s->IndexKind = ctoXML;
    s->_stCreate = create;
    s->_stIndex = index;
    s->IndexName = name;
    s->_stOn = on;
    s->TableName = static_cast<TKx_Attr*>(table);
    s->_stLeftParen = open;
    s->ElementList = columns;
    s->_stRightParen = close;
    return s;
}

TKx_Node* TKxParserMssqlSql::indexOptions(TKx_Node* group, TKx_Node* clause) {
    auto* g = group ? static_cast<TKx_CreateIndexOption*>(group)
                    : yaccmakenode<TKx_CreateIndexOption>();
    g->setOption(clause);
    return g;
}

// ---- CREATE VIEW ----------------------------------------------------------------------------

TKx_Node* TKxParserMssqlSql::createView(TSourceToken* leading, TKx_DummyNode* orAlter,
                                        TSourceToken* view, TKx_Node* name,
                                        TKx_DummyNode* columns, TKx_Node* attributes,
                                        TSourceToken* as, TKx_Node* query,
                                        std::initializer_list<TSourceToken*> checkOption) {
    auto* s = yaccmakenode<TKx_CreateViewSqlStatement>();
    s->ViewName = static_cast<TKx_Attr*>(name);
    s->ColumnListNode = columns;
    s->ColumnList = static_cast<TKx_List*>(columns->Node5);
    s->ViewAttributes = attributes;
    s->Query = static_cast<TKx_SelectStmt*>(query);
    if (checkOption.size() > 0) {
        s->ViewRestriction = vrtWithCheckOption;
        TKx_DummyNode* restriction = clause();
        for (TSourceToken* t : checkOption) addRaw(restriction, t);
        s->RestrictionNode = restriction;
    }
    addRaw(s, leading);
    if (orAlter != nullptr) {
        addRaw(s, orAlter->Token1);
        addRaw(s, orAlter->Token2);
    }
    addRaw(s, view);
    addRaw(s, as);
    return s;
}

}  // namespace zant::mssql
