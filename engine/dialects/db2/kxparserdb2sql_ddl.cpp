// Helpers of the grammar actions of the definition statements: CREATE TABLE with its columns,
// constraints and table clauses, CREATE INDEX, CREATE VIEW and DROP. They only build nodes from
// what the rules recognised.
#include "dialects/db2/db2columnnodes.h"
#include "dialects/db2/db2tablenodes.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_helpers.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"

namespace zant::db2 {

namespace {

using parsenodes::addRaw;
using parsenodes::nth;

}  // namespace

// ---- CREATE TABLE ---------------------------------------------------------------------------

TKx_Node* TKxParserdb2Sql::createTable(TSourceToken* create, TSourceToken* table, TKx_Attr* name,
                                       TSourceToken* open, TKx_List* elements, TSourceToken* close,
                                       TKx_List* clauses) {
    // The four CREATE TABLE builders fill the same TKx_CreateTableStmt, and the fields they set
    // tell the forms apart: ElementList and ClauseList here, NameList with Query for AS, LikeName
    // for LIKE, and NameList with a one-item ClauseList for FOR. CREATE, TABLE and the parentheses
    // are handed over as raw tokens in written order.
    auto* s = yaccmakenode<TKx_CreateTableStmt>();
    s->TableName = name;
    s->ElementList = elements;
    s->ClauseList = clauses;
    addRaw(s, create);
    addRaw(s, table);
    addRaw(s, open);
    addRaw(s, close);
    return s;
}

// Builds CREATE TABLE t (a, b) AS query. The names in parentheses are bare column names, so they
// go to NameList and not to ElementList, which createTable uses for its elements. The query must
// be a TKx_SelectStmt, because the cast is not checked at run time.
TKx_Node* TKxParserdb2Sql::createTableAs(TSourceToken* create, TSourceToken* table, TKx_Attr* name,
                                         TSourceToken* open, TKx_List* names, TSourceToken* close,
                                         TSourceToken* as, TKx_Node* query,
                                         TKx_Node* materialized) {
    auto* s = yaccmakenode<TKx_CreateTableStmt>();
    s->TableName = name;
    s->NameList = names;
    s->_stAs = as;
    s->Query = static_cast<TKx_SelectStmt*>(query);
    // The materialized query options become a one-item clause list, so a reader of ClauseList
    // finds them where createTable puts its table clauses. Without such options ClauseList is left
    // as the new node has it.
    if (materialized != nullptr) s->ClauseList = yaccmakeList1(materialized, false);
    addRaw(s, create);
    addRaw(s, table);
    addRaw(s, open);
    addRaw(s, close);
    return s;
}

// Builds CREATE TABLE t LIKE u. The LIKE keyword and the model table have fields of their own, so
// CREATE and TABLE are the raw tokens here, and neither an element list nor a clause list is set.
TKx_Node* TKxParserdb2Sql::createTableLike(TSourceToken* create, TSourceToken* table,
                                           TKx_Attr* name, TSourceToken* like, TKx_Attr* likeName) {
    auto* s = yaccmakenode<TKx_CreateTableStmt>();
    s->TableName = name;
    s->_stLike = like;
    s->LikeName = likeName;
    addRaw(s, create);
    addRaw(s, table);
    return s;
}

// CREATE TABLE t FOR u PROPAGATE IMMEDIATE: the words in Token1, Token3, Token4 of one clause
// with the source table as Node1; the clause is the table's only clause.
TKx_Node* TKxParserdb2Sql::createTableFor(TSourceToken* create, TSourceToken* table, TKx_Attr* name,
                                          TSourceToken* open, TKx_List* names, TSourceToken* close,
                                          TKx_DummyNode* words, TKx_Attr* source) {
    auto* s = yaccmakenode<TKx_CreateTableStmt>();
    s->TableName = name;
    s->NameList = names;
    // The source table is attached to the caller's own clause node, which is changed in place and
    // then becomes the single list item. The words node must therefore exist, and its Node1 must
    // be free for this use.
    words->Node1 = source;
    s->ClauseList = yaccmakeList1(words, false);
    addRaw(s, create);
    addRaw(s, table);
    addRaw(s, open);
    addRaw(s, close);
    return s;
}

// The name token is stored twice, as the column's name and as a raw token of the node. The type
// goes through SetColumnType, while the constraint list is assigned directly and keeps the order
// in which it was passed.
TKx_Node* TKxParserdb2Sql::columnDef(TSourceToken* name, TKx_TypeName* type,
                                     TKx_List* constraints) {
    auto* c = yaccmakenode<TKxColumnDef>();
    c->_stColumnName = name;
    c->SetColumnType(type);
    c->Constraints = constraints;
    addRaw(c, name);
    return c;
}

// Uses the same node class as partitioningKey, but fills SingleWord and nothing else. A reader can
// tell the two forms apart by whether SingleWord is set.
TKx_Node* TKxParserdb2Sql::partitionWord(TSourceToken* word) {
    auto* p = yaccmakenode<TKx_Db2CreateTablePartition>();
    p->SingleWord = word;
    return p;
}

// The words are taken by position: PARTITIONING, KEY, then the two parentheses at 2 and 3,
// although the columns stand between them in the text. USING and HASHING come as separate
// arguments, so leaving them out does not shift the list.
TKx_Node* TKxParserdb2Sql::partitioningKey(std::initializer_list<TSourceToken*> words,
                                           TKx_List* columns, TSourceToken* usingToken,
                                           TSourceToken* hashing) {
    auto* p = yaccmakenode<TKx_Db2CreateTablePartition>();
    p->PartitioningKeyword = nth(words, 0);
    p->KeyKeyword = nth(words, 1);
    p->LeftParen = nth(words, 2);
    p->RightParen = nth(words, 3);
    p->Columns = columns;
    p->UsingKeyword = usingToken;
    p->HashingKeyword = hashing;
    return p;
}

TKx_Node* TKxParserdb2Sql::organizeDimensions(TSourceToken* organize, TSourceToken* by,
                                              TSourceToken* dimensions, TSourceToken* open,
                                              TKx_List* columns, TSourceToken* close) {
    auto* o = yaccmakenode<TKx_Db2OrganizeBy>();
    o->OrganizeKeyword = organize;
    o->ByKeyword = by;
    o->DimensionsKeyword = dimensions;
    o->LeftParen = open;
    o->RightParen = close;
    // The dimension columns are wrapped in a TKx_ValueClause as its Rows, so DimensionColumns
    // holds a single node and not the bare list. The key sequence form of the same
    // TKx_Db2OrganizeBy class sets KeySpecs instead.
    auto* values = yaccmakenode<TKx_ValueClause>();
    values->Rows = columns;
    o->DimensionColumns = values;
    return o;
}

// Positions in the list carry the meaning, not the text of the tokens. For ORGANIZE BY KEY
// SEQUENCE (...) ALLOW OVERFLOW the first four words are 0 to 3, the parentheses 4 and 5, ALLOW 6
// and OVERFLOW 7; the specs between the parentheses arrive separately in the specs argument.
TKx_Node* TKxParserdb2Sql::organizeKeySequence(std::initializer_list<TSourceToken*> words,
                                               TKx_List* specs) {
    auto* o = yaccmakenode<TKx_Db2OrganizeBy>();
    o->OrganizeKeyword = nth(words, 0);
    o->ByKeyword = nth(words, 1);
    o->KeyKeyword = nth(words, 2);
    o->SequenceKeyword = nth(words, 3);
    o->LeftParen = nth(words, 4);
    o->RightParen = nth(words, 5);
    o->OverflowAction = nth(words, 6);
    o->OverflowKeyword = nth(words, 7);
    o->KeySpecs = specs;
    return o;
}

// Full form: c STARTING FROM 1 ENDING AT 100 puts c at 0, the value 1 at 3 and the value 100 at 6.
// If the starting part or one of its words is not written, its places must still be held in the
// list, or ENDING would land in StartingKeyword.
TKx_Node* TKxParserdb2Sql::keySequenceItem(std::initializer_list<TSourceToken*> words) {
    auto* k = yaccmakenode<TKx_Db2SequenceKeySpec>();
    k->ColumnName = nth(words, 0);
    k->StartingKeyword = nth(words, 1);
    k->FromKeyword = nth(words, 2);
    k->StartValue = nth(words, 3);
    k->EndingKeyword = nth(words, 4);
    k->AtKeyword = nth(words, 5);
    k->EndValue = nth(words, 6);
    return k;
}

// Three groups share one list: IN and its name at 0 and 1, INDEX IN and its name at 2 to 4, LONG
// IN and its name at 5 to 7. A LONG IN group without an INDEX IN group must still begin at 5,
// since the index alone decides which field a token reaches.
TKx_Node* TKxParserdb2Sql::inTablespace(std::initializer_list<TSourceToken*> words) {
    auto* t = yaccmakenode<TKx_Db2InTablespace>();
    t->InKeyword = nth(words, 0);
    t->TablespaceName = nth(words, 1);
    t->IndexKeyword = nth(words, 2);
    t->IndexInKeyword = nth(words, 3);
    t->IndexTablespace = nth(words, 4);
    t->LongKeyword = nth(words, 5);
    t->LongInKeyword = nth(words, 6);
    t->LongTablespace = nth(words, 7);
    return t;
}

TKx_Node* TKxParserdb2Sql::tableOptions(TSourceToken* options, TSourceToken* open, TKx_List* items,
                                        TSourceToken* close) {
    auto* o = yaccmakenode<TKx_Db2CreateTableOptions>();
    o->OptionsKeyword = options;
    o->LeftParen = open;
    o->Options = items;
    o->RightParen = close;
    return o;
}

TKx_Node* TKxParserdb2Sql::materializedOptions(int form, std::initializer_list<TSourceToken*> words,
                                               TKx_DummyNode* optimization,
                                               TKx_DummyNode* maintained) {
    auto* m = yaccmakenode<TKx_Db2MaterializedQueryTableOptions>();
    m->Form = form;
    // The table of member addresses lets one loop fill Word1 to Word7, so word 0 goes to Word1 and
    // word 6 to Word7. The loop bound must match the number of entries, and an eighth word in the
    // list would not be stored.
    TSourceToken** slots[] = {&m->Word1, &m->Word2, &m->Word3, &m->Word4,
                              &m->Word5, &m->Word6, &m->Word7};
    for (std::size_t i = 0; i < 7; ++i) *slots[i] = nth(words, i);
    m->OptionGroup1 = optimization;
    m->OptionGroup2 = maintained;
    return m;
}

// ---- Constraints ----------------------------------------------------------------------------

TKxConstraint* TKxParserdb2Sql::constraint(TKxConstraintType type, TKxConstraintLevel level) {
    // Common start of the constraint builders below: it fixes type and level, and the caller then
    // fills the fields that belong to its kind. Constraint nodes should be made here so that
    // neither value is left unset.
    auto* c = yaccmakenode<TKxConstraint>();
    c->ConstraintType = type;
    c->ConstraintLevel = level;
    return c;
}

// Adds CONSTRAINT name to a constraint that is already built, and returns that same node, so no
// wrapper appears in the tree. The inner node must really be a TKxConstraint, since the cast is
// unchecked, and the name token must not be null because its text is read.
TKx_Node* TKxParserdb2Sql::namedConstraint(TSourceToken* keyword, TSourceToken* name,
                                           TKx_Node* inner) {
    auto* c = static_cast<TKxConstraint*>(inner);
    c->ConstraintName = name->AsText;
    c->_stConstraint = keyword;
    c->_stConstraintName = name;
    return c;
}

// Serves constraints of one or two words. For NOT NULL both tokens are stored; for a constraint of
// one word the caller passes null for notToken and the word itself goes to _stNull.
TKx_Node* TKxParserdb2Sql::simpleConstraint(TKxConstraintType type, TKxConstraintLevel level,
                                            TSourceToken* notToken, TSourceToken* nullToken) {
    TKxConstraint* c = constraint(type, level);
    if (notToken != nullptr) c->_stNot = notToken;
    c->_stNull = nullToken;
    return c;
}

TKx_Node* TKxParserdb2Sql::keyConstraint(TKxConstraintType type, TKxConstraintLevel level,
                                         TSourceToken* first, TSourceToken* key, TSourceToken* open,
                                         TKx_List* columns, TSourceToken* close) {
    TKxConstraint* c = constraint(type, level);
    // The first word goes to a field that depends on the type: UNIQUE to _stUnique, otherwise
    // PRIMARY to _stPrimary together with KEY. For ctUnique the key argument is not read.
    // Parentheses may be null, as when a column is declared PRIMARY KEY without a column list.
    if (type == ctUnique) {
        c->_stUnique = first;
    } else {
        c->_stPrimary = first;
        c->_stKey = key;
    }
    if (open != nullptr) c->_stLeftParen = open;
    if (close != nullptr) c->_stRightParen = close;
    c->ColumnList = columns;
    return c;
}

TKx_Node* TKxParserdb2Sql::checkConstraint(TSourceToken* check, TSourceToken* open,
                                           TKx_Node* condition, TSourceToken* close,
                                           TKx_Node* attributes) {
    TKxConstraint* c = constraint(ctCheck, clColumn);
    c->_stCheck = check;
    c->_stLeftParen = open;
    c->Expression = expression(condition);
    c->_stRightParen = close;
    // The attributes after a check go to CheckTrailer, whereas referenceConstraint puts its
    // attributes in TrailingNode. Code that looks for them has to read the field that matches the
    // constraint kind.
    c->CheckTrailer = attributes;
    return c;
}

// A column REFERENCES (no FOREIGN) or a table FOREIGN KEY (columns) [REFERENCES ...]; the
// attributes after REFERENCES are written after the whole constraint.
TKx_Node* TKxParserdb2Sql::referenceConstraint(TSourceToken* foreign, TSourceToken* key,
                                               TSourceToken* open, TKx_List* columns,
                                               TSourceToken* close, TKx_Node* references,
                                               TKx_Node* attributes) {
    // The FOREIGN token alone decides both values: present gives ctForeignkey at table level,
    // absent gives ctReference at column level. In the column form key, parentheses and columns
    // are ignored, so they need not be meaningful there.
    TKxConstraint* c = constraint(foreign != nullptr ? ctForeignkey : ctReference,
                                  foreign != nullptr ? clTable : clColumn);
    if (foreign != nullptr) {
        c->_stForeign = foreign;
        c->_stKey = key;
        c->_stLeftParen = open;
        c->_stRightParen = close;
        c->ColumnList = columns;
    }
    // REFERENCES is optional after FOREIGN KEY (columns); a null node stays null through the cast
    // and is passed on as such. A node that is given must be a TKxConstraintRefClause, as
    // refClause builds it.
    c->SetRefClause(static_cast<TKxConstraintRefClause*>(references));
    c->TrailingNode = attributes;
    return c;
}

TKx_Node* TKxParserdb2Sql::refClause(TSourceToken* references, TKx_Attr* table,
                                     TKx_DummyNode* columns, TKx_DummyNode* actions) {
    auto* r = yaccmakenode<TKxConstraintRefClause>();
    r->_stReferences = references;
    r->RefTable = table;
    // The column group is kept twice: RefColumnList points at the list in its Node5 for direct
    // use, and ColumnsNode keeps the whole group. Both refer to the same list, so a change through
    // one is seen through the other.
    if (columns != nullptr) {
        r->RefColumnList = static_cast<TKx_List*>(columns->Node5);
        r->ColumnsNode = columns;
    }
    if (actions != nullptr) {
        r->SetKeyAction(static_cast<TCRKeyActionType>(actions->Int1));
        r->ActionGroup = actions;
        // The value -9999 in Int2 or Int3 means that this side has no action, and its setter is
        // then not called. Int2 is the delete side and Int3 the update side, the layout that
        // keyActions writes.
        if (actions->Int2 != -9999)
            r->SetKeyDeleteReference(static_cast<TCRKeyReferenceType>(actions->Int2));
        if (actions->Int3 != -9999)
            r->SetKeyUpdateReference(static_cast<TCRKeyReferenceType>(actions->Int3));
    }
    return r;
}

// ON UPDATE RESTRICT ON DELETE CASCADE -> Int1 catDeleteUpdate, Int2 the delete action, Int3
// the update action; the words stay in written order in Token1 … Token8.
TKx_DummyNode* TKxParserdb2Sql::keyActions(TKx_DummyNode* first, TKx_DummyNode* second,
                                           bool deleteFirst) {
    // With one action just its own side is filled: ON DELETE CASCADE gives Int1 catDelete and puts
    // the action in Int2, leaving Int3 as clause() made it. With two, deleteFirst tells which
    // argument is the delete action, so Int2 and Int3 have fixed meanings whatever the written
    // order.
    TKx_DummyNode* c = clause();
    if (second == nullptr) {
        c->Int1 = deleteFirst ? catDelete : catUpdate;
        (deleteFirst ? c->Int2 : c->Int3) = first->Int1;
    } else {
        c->Int1 = catDeleteUpdate;
        c->Int2 = deleteFirst ? first->Int1 : second->Int1;
        c->Int3 = deleteFirst ? second->Int1 : first->Int1;
    }
    // Each input node has its action words in Token1 and Token2 and the words that precede them in
    // Token3 and Token4. Taking 3, 4, 1, 2 restores the written order: ON DELETE, then SET NULL.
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

// Either group may be null and its fields are then not touched. The enforcement group must keep
// NOT in Token1 and ENFORCED in Token2, even when NOT is not written. The order value is passed on
// unchanged.
TKx_Node* TKxParserdb2Sql::constraintAttributes(TKx_DummyNode* enforcement,
                                                TKx_DummyNode* optimization, int order) {
    auto* a = yaccmakenode<TKx_Db2CheckConstraintAttributes>();
    if (enforcement != nullptr) {
        a->NotKeyword = enforcement->Token1;
        a->EnforcedKeyword = enforcement->Token2;
    }
    if (optimization != nullptr) {
        a->OptimizationAction = optimization->Token1;
        a->QueryKeyword = optimization->Token2;
        a->OptimizationKeyword = optimization->Token3;
    }
    a->Order = order;
    return a;
}

// NOT LOGGED NOT COMPACT: the constraint writes its LOB words in the order 1, 3, 2, 4.
TKx_Node* TKxParserdb2Sql::lobOption(TSourceToken* notLogged, TSourceToken* logged,
                                     TSourceToken* notCompact, TSourceToken* compact) {
    TKxConstraint* c = constraint(ctDb2LobOption, clColumn);
    // Lob1 and Lob2 hold the two NOT words, Lob3 LOGGED and Lob4 COMPACT. Numbering them in
    // argument order instead would write NOT NOT LOGGED COMPACT.
    c->_stLob1 = notLogged;
    c->_stLob3 = logged;
    c->_stLob2 = notCompact;
    c->_stLob4 = compact;
    return c;
}

// Wraps a generation spec so that it can stand in a column's constraint list. The three spec
// builders below return the same node class and mark themselves by Form: 1 for a default, 2 for
// identity, 3 for an expression.
TKx_Node* TKxParserdb2Sql::generatedConstraint(TKx_Node* spec) {
    TKxConstraint* c = constraint(ctDb2GeneratedColumnSpec, clColumn);
    c->GeneratedColumnSpec = spec;
    return c;
}

// Only ctDb2InlineLength selects InlineLengthGroup; every other type sends the words to
// CompressGroup, so a new kind of word constraint needs its own branch here.
TKx_Node* TKxParserdb2Sql::wordsConstraint(TKxConstraintType type, TKx_DummyNode* words) {
    TKxConstraint* c = constraint(type, clColumn);
    (type == ctDb2InlineLength ? c->InlineLengthGroup : c->CompressGroup) = words;
    return c;
}

TKx_Node* TKxParserdb2Sql::datalinkOption(TKx_DummyNode* words, TKx_DummyNode* fileLinkOptions) {
    TKxConstraint* c = constraint(ctDb2DatalinkOption, clColumn);
    // The file link options are hung below the caller's word node, so one group carries the whole
    // option. The words node must not be null and loses what its Node1 held before.
    words->Node1 = fileLinkOptions;
    c->DatalinkGroup = words;
    return c;
}

TKx_Node* TKxParserdb2Sql::defaultSpec(TSourceToken* with, TSourceToken* defaultToken,
                                       TKx_Node* value) {
    auto* g = yaccmakenode<TKx_Db2GeneratedColumnSpec>();
    g->Form = 1;
    g->WithKeyword = with;
    g->DefaultKeyword = defaultToken;
    g->DefaultValue = value;
    return g;
}

// The list has room for both variants: ALWAYS at 1, BY and DEFAULT at 2 and 3, AS and IDENTITY at
// 4 and 5. Words of the variant that is not written still need their places, so GENERATED BY
// DEFAULT AS IDENTITY leaves 1 empty.
TKx_Node* TKxParserdb2Sql::identitySpec(std::initializer_list<TSourceToken*> words,
                                        TSourceToken* open, TKx_List* options,
                                        TSourceToken* close) {
    auto* g = yaccmakenode<TKx_Db2GeneratedColumnSpec>();
    g->Form = 2;
    g->GeneratedKeyword = nth(words, 0);
    g->AlwaysKeyword = nth(words, 1);
    g->ByKeyword = nth(words, 2);
    g->DefaultKeyword = nth(words, 3);
    g->AsKeyword = nth(words, 4);
    g->IdentityKeyword = nth(words, 5);
    g->LeftParen = open;
    g->IdentityOptions = options;
    g->RightParen = close;
    return g;
}

// Position 4 is reserved for a token that leads the expression, between the opening parenthesis at
// 3 and the closing one at 5. It must be held even without such a token, or the closing
// parenthesis would be taken as the lead.
TKx_Node* TKxParserdb2Sql::generationSpec(std::initializer_list<TSourceToken*> words,
                                          TKx_Node* expressionNode) {
    auto* g = yaccmakenode<TKx_Db2GeneratedColumnSpec>();
    g->Form = 3;
    g->GeneratedKeyword = nth(words, 0);
    g->AlwaysKeyword = nth(words, 1);
    g->AsKeyword = nth(words, 2);
    g->LeftParen = nth(words, 3);
    g->ExprLeadToken = nth(words, 4);
    g->RightParen = nth(words, 5);
    g->GenerationExpr = expressionNode;
    return g;
}

// ---- CREATE INDEX, CREATE VIEW, DROP --------------------------------------------------------

TKx_Node* TKxParserdb2Sql::createIndex(std::initializer_list<TSourceToken*> words, TKx_Attr* name,
                                       TKx_Attr* table, TKx_List* columns, TKx_Node* include) {
    auto* s = yaccmakenode<TKx_CreateIndexSqlStatement>();
    s->_stCreate = nth(words, 0);
    s->_stIndexKind = nth(words, 1);
    // The kind is derived from the presence of the word at position 1, not from its text. A plain
    // CREATE INDEX must therefore leave that position null, with INDEX still at 2 and ON at 3.
    s->IndexKind = s->_stIndexKind != nullptr ? ctoUnique : ctoNone;
    s->_stIndex = nth(words, 2);
    s->IndexName = name;
    s->_stOn = nth(words, 3);
    s->TableName = table;
    s->_stLeftParen = nth(words, 4);
    s->ElementList = columns;
    s->_stRightParen = nth(words, 5);
    s->ClauseAfterColumns = include;
    return s;
}

TKx_Node* TKxParserdb2Sql::indexColumn(TKx_Node* value, TSourceToken* direction) {
    TKx_DummyNode* c = clause();
    // The sort direction is told by the length of the word: no word gives 0, the three letters of
    // ASC give 1, and any other length, such as the four of DESC, gives 2.
    c->Int1 = direction == nullptr ? 0 : (direction->AsText.size() == 3 ? 1 : 2);
    c->Token1 = direction;
    c->Node1 = value;
    return c;
}

TKx_Node* TKxParserdb2Sql::createView(TSourceToken* create, TSourceToken* orToken,
                                      TSourceToken* replace, TSourceToken* view, TKx_Attr* name,
                                      TKx_DummyNode* columns, TSourceToken* as, TKx_Node* query,
                                      TKx_Node* restriction) {
    auto* s = yaccmakenode<TKx_CreateViewSqlStatement>();
    s->ViewName = name;
    s->ColumnListNode = columns;
    s->ColumnList = columns != nullptr ? static_cast<TKx_List*>(columns->Node5) : nullptr;
    s->Query = static_cast<TKx_SelectStmt*>(query);
    s->ReplaceOption = replace != nullptr ? rotReplace : rotNone;
    // A restriction must be a node from viewRestriction: its Int1 is read as the restriction type
    // and its Str1 as the constraint name. A null restriction skips the block, leaving all three
    // fields as created.
    if (auto* r = static_cast<TKx_DummyNode*>(restriction)) {
        s->ViewRestriction = static_cast<TViewRestrictionType>(r->Int1);
        s->RestrictionNode = r;
        s->RestrictionConstraintName = r->Str1;
    }
    addRaw(s, create);
    addRaw(s, orToken);
    addRaw(s, replace);
    addRaw(s, view);
    addRaw(s, as);
    return s;
}

TKx_Node* TKxParserdb2Sql::viewRestriction(TViewRestrictionType kind,
                                           std::initializer_list<TSourceToken*> words) {
    TKx_DummyNode* r = clause();
    r->Int1 = kind;
    for (TSourceToken* t : words) addRaw(r, t);
    // A list of five words means that a constraint name ends the clause, as in WITH CHECK OPTION
    // CONSTRAINT n, and its text is kept for createView. The test counts list entries, so callers
    // must not pad shorter forms to five.
    if (words.size() == 5) r->Str1 = nth(words, 4)->AsText;
    return r;
}

TKx_Node* TKxParserdb2Sql::dropTable(std::initializer_list<TSourceToken*> words, TKx_Attr* name) {
    auto* s = yaccmakenode<TKx_DropTableStmt>();
    s->TableName = name;
    for (TSourceToken* t : words) addRaw(s, t);
    return s;
}

// WithForce depends on the number of entries, exactly three, and not on any text. A null entry
// counts as well, so the caller must pass just the words that were written.
TKx_Node* TKxParserdb2Sql::dropIndex(std::initializer_list<TSourceToken*> words, TKx_Attr* name) {
    auto* s = yaccmakenode<TKx_DropIndexSqlStatement>();
    s->IndexName = name;
    s->WithForce = words.size() == 3;
    for (TSourceToken* t : words) addRaw(s, t);
    return s;
}

TKx_Node* TKxParserdb2Sql::dropView(std::initializer_list<TSourceToken*> words, TKx_Attr* name) {
    auto* s = yaccmakenode<TKx_DropViewSqlStatement>();
    s->ViewName = name;
    // As with dropIndex, the flag comes from the length of the list, here exactly four entries.
    // Adding or dropping a word in the grammar action changes Cascade.
    s->Cascade = words.size() == 4;
    for (TSourceToken* t : words) addRaw(s, t);
    return s;
}

}  // namespace zant::db2
