// TKxParserOracleSql: the helpers of the grammar actions for constraints, CREATE TABLE with its
// physical and table properties, index properties and partitioning, CREATE INDEX, CREATE VIEW,
// the DROP statements, COMMENT ON, CREATE SYNONYM, CREATE SEQUENCE, TRUNCATE, ALTER TABLE and
// CREATE MATERIALIZED VIEW with its LOG.
// They fill nodes only; nothing is checked or reported here.
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/kxparseroraclesql.h"
#include "dialects/oracle/oracleconstraintnodes.h"
#include "dialects/oracle/oracleexternalnodes.h"
#include "dialects/oracle/oracleindexnodes.h"
#include "dialects/oracle/oraclerawnodes.h"
#include "dialects/oracle/oraclestoragenodes.h"
#include "dialects/oracle/oracletablenodes.h"
#include "kxparseroraclesql_tokens.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_nodes_xml.h"
#include "nodes/u_parsenodes_ddlclause.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_query.h"

namespace zant::oracle {

namespace {

// Copies the list so the helpers can read words by index, which an initializer_list does not
// offer. Only the pointers are copied. A nullptr entry stays in the list and counts towards its
// size, which matters wherever a helper decides by size.
std::vector<TSourceToken*> given(std::initializer_list<TSourceToken*> tokens) {
    return std::vector<TSourceToken*>(tokens);
}

// Yields nullptr past the end, so a caller may leave out trailing words: for a list of four, index
// 3 gives the last word and index 4 gives nullptr. A word missing in the middle must still be
// passed as nullptr, or the later words shift to wrong fields.
TSourceToken* at(const std::vector<TSourceToken*>& v, size_t i) {
    return i < v.size() ? v[i] : nullptr;
}

}  // namespace

// Constraints ---------------------------------------------------------------------------------

TKx_Node* TKxParserOracleSql::constraint(TKxConstraintType type, TKxConstraintLevel level,
                                         std::initializer_list<TSourceToken*> tokens,
                                         TKx_Node* expression, TKx_List* columns) {
    // The type chooses which token fields are filled, while type, level, expression and columns
    // are stored for all types. namedConstraint and references later add the name, the trailing
    // state and the reference clause to the same node.
    auto* c = yaccmakenode<TKxConstraint>();
    c->ConstraintType = type;
    c->ConstraintLevel = level;
    // The checked cast gives nullptr both for an absent expression and for a node of another
    // class, so a node that is not a TKxCustomExpression does not reach the constraint.
    c->Expression = dynamic_cast<TKxCustomExpression*>(expression);
    c->ColumnList = columns;
    const auto t = given(tokens);
    // The tokens come in source order; the parentheses are always the last two.
    switch (type) {
        case ctNotnull:
            c->_stNot = at(t, 0);
            c->_stNull = at(t, 1);
            break;
        case ctNull:
            c->_stNull = at(t, 0);
            break;
        case ctUnique:
            c->_stUnique = at(t, 0);
            // One token is the bare keyword, as in a column's own UNIQUE; three are UNIQUE, "("
            // and ")". The size test keeps the parentheses unset for the bare form.
            if (t.size() == 3) {
                c->_stLeftParen = t[1];
                c->_stRightParen = t[2];
            }
            break;
        case ctPrimarykey:
            c->_stPrimary = at(t, 0);
            c->_stKey = at(t, 1);
            // PRIMARY KEY alone gives two tokens, PRIMARY KEY ( ... ) gives four, so the
            // parentheses sit at indexes 2 and 3.
            if (t.size() == 4) {
                c->_stLeftParen = t[2];
                c->_stRightParen = t[3];
            }
            break;
        case ctForeignkey:
            // FOREIGN KEY is read with four tokens, and its columns arrive separately in
            // ColumnList. The referenced table is not known here; references() attaches it to this
            // node.
            c->_stForeign = at(t, 0);
            c->_stKey = at(t, 1);
            c->_stLeftParen = at(t, 2);
            c->_stRightParen = at(t, 3);
            break;
        case ctCheck:
            c->_stCheck = at(t, 0);
            c->_stLeftParen = at(t, 1);
            c->_stRightParen = at(t, 2);
            break;
        // DEFAULT has just its keyword to store; the value itself travels in Expression.
        case ctDefault:
            c->_stDefault = at(t, 0);
            break;
        // Other types keep no tokens of their own and carry only what was stored before the
        // switch.
        default:
            break;
    }
    return c;
}

TKx_Node* TKxParserOracleSql::namedConstraint(TSourceToken* constraintToken, TSourceToken* name,
                                              TKx_Node* constraintNode, TKx_Node* state) {
    // The cast is unchecked, so the node must really be a TKxConstraint, such as constraint()
    // returns, and must not be null.
    auto* c = static_cast<TKxConstraint*>(constraintNode);
    // An unnamed constraint passes nullptr here and keeps its name fields as they were. When
    // CONSTRAINT is written, name must be present too, because its text is read at once.
    if (constraintToken != nullptr) {
        c->_stConstraint = constraintToken;
        c->_stConstraintName = name;
        c->ConstraintName = name->AsText;
    }
    // Set for named and unnamed constraints alike, since a state may follow either.
    c->TrailingNode = state;
    return c;
}

TKx_Node* TKxParserOracleSql::references(TKx_Node* constraintNode, TSourceToken* referencesToken,
                                         TKx_Attr* table, TKx_DummyNode* columns,
                                         TKx_DummyNode* match, TKx_DummyNode* actions) {
    auto* c = static_cast<TKxConstraint*>(constraintNode);
    // The reference clause is a node of its own hanging from the constraint. The columns, match
    // and actions nodes are read without a null test, so the grammar must pass a node for each
    // even when that part is not written.
    auto* r = yaccmakenode<TKxConstraintRefClause>();
    c->SetRefClause(r);
    r->_stReferences = referencesToken;
    r->RefTable = table;
    // Node5 of the columns node is taken as the list of referenced columns. The whole node is kept
    // beside it in ColumnsNode, so its other contents stay reachable.
    r->RefColumnList = static_cast<TKx_List*>(columns->Node5);
    r->ColumnsNode = columns;
    // The node carries the match type as an int; the mask keeps its low byte before the conversion
    // to the enum.
    r->SetKeyMatch(static_cast<TCRKeyMatchType>(match->Int1 & 0xFF));
    r->MatchGroup = match;
    r->SetKeyAction(static_cast<TCRKeyActionType>(actions->Int1 & 0xFF));
    r->ActionGroup = actions;
    // A reference whose action is not written is "no action".
    r->SetKeyDeleteReference(
        static_cast<TCRKeyReferenceType>(actions->Int2 == -9999 ? 0 : actions->Int2 & 0xFF));
    // The -9999 marker has to be tested before masking: -9999 & 0xFF is 241, which would be stored
    // as if it were a real action. With the test, an unwritten ON UPDATE gives 0.
    r->SetKeyUpdateReference(
        static_cast<TCRKeyReferenceType>(actions->Int3 == -9999 ? 0 : actions->Int3 & 0xFF));
    return c;
}

// Merges up to two ON DELETE / ON UPDATE clauses into one node: Int1 tells which are present, Int2
// holds the delete action and Int3 the update action, the layout references() reads. Without
// clauses the result is still a node, with Int1 at catNone.
TKx_DummyNode* TKxParserOracleSql::referentialActions(TKx_DummyNode* first, TKx_DummyNode* second) {
    TKx_DummyNode* a = tokenHolder({});
    a->Int1 = catNone;
    // Copies one clause into four consecutive slots and files its action code by kind. It writes
    // through the pointer it is given, so the caller must leave room for four tokens.
    auto take = [a](TKx_DummyNode* clause, TSourceToken** slots) {
        // ON, DELETE or UPDATE, then the action's one or two words.
        slots[0] = clause->Token3;
        // The clause node keeps the action words in Token1 and Token2 and the leading words in
        // Token3 and Token4, so they are put back in source order here. ON DELETE SET NULL becomes
        // ON, DELETE, SET, NULL.
        slots[1] = clause->Token4;
        slots[2] = clause->Token1;
        slots[3] = clause->Token2;
        // Int2 of a clause is its kind, where 1 means DELETE and other values are taken as UPDATE;
        // Int1 is the action code. Filing by kind lets the two clauses come in either order.
        if (clause->Int2 == 1)
            a->Int2 = clause->Int1;
        else
            a->Int3 = clause->Int1;
    };
    // Slots 0 to 3 belong to the first clause and 4 to 7 to the second. The zero start leaves
    // nullptr for a missing clause or for a one-word action such as CASCADE, whose second word is
    // absent.
    TSourceToken* slots[8] = {};
    if (first != nullptr) take(first, slots);
    if (second != nullptr) take(second, slots + 4);
    a->setAllTokens(slots[0], slots[1], slots[2], slots[3], slots[4], slots[5], slots[6], slots[7]);
    // Two clauses give catDeleteUpdate whichever comes first. The test on second must come before
    // the one on first, which would otherwise match too and report a single kind.
    if (second != nullptr)
        a->Int1 = catDeleteUpdate;
    else if (first != nullptr)
        a->Int1 = first->Int2 == 1 ? catDelete : catUpdate;
    return a;
}

// Builds one element of a constraint's state, from zero, one or two words. The number of words
// picks the branch first, then the token code picks the field.
TKx_Node* TKxParserOracleSql::stateItem(std::initializer_list<TSourceToken*> words,
                                        TKx_Node* exceptions, TKx_Node* usingIndexClause) {
    auto* item = yaccmakenode<_TOracleConstraintStateItem>();
    item->Exceptions = exceptions;
    item->UsingIndex = usingIndexClause;
    const auto w = given(words);
    // An item without words stands for an EXCEPTIONS or USING INDEX part, which is already stored
    // above. Leaving here also protects the reads of w[0] below.
    if (w.empty()) return item;
    // Two entries are the deferral forms. DEFERRABLE alone must come as a pair with nullptr in
    // front: as a single word it would fall into the default below and be stored as Validate. w[1]
    // is dereferenced, so it must not be null, while w[0] may be.
    if (w.size() == 2) {
        if (w[1]->TokenCode == IMMEDIATE) {
            item->Initially = w[0];  // INITIALLY IMMEDIATE
            item->InitiallyWhen = w[1];
        } else {
            item->First = w[0];  // NOT DEFERRABLE, INITIALLY DEFERRED; nullptr before DEFERRABLE
            item->Second = w[1];
        }
        return item;
    }
    // A single word must be non-null, as its code is read here.
    switch (w[0]->TokenCode) {
        case RELY:
            item->Rely = w[0];
            break;
        case NORELY:
            item->Norely = w[0];
            break;
        case ENABLE:
            item->Enable = w[0];
            break;
        case DISABLE:
            item->Disable = w[0];
            break;
        default:
            item->Validate = w[0];  // VALIDATE or NOVALIDATE
            break;
    }
    return item;
}

TKx_Node* TKxParserOracleSql::usingIndex(TSourceToken* usingToken, TSourceToken* no,
                                         TSourceToken* index) {
    // The three words get separate fields; Middle takes the word between USING and INDEX and may
    // be null, as it is stored without being read.
    auto* u = yaccmakenode<_TOracleUsingIndexClause>();
    u->Using = usingToken;
    u->Middle = no;
    u->Index = index;
    return u;
}

// CREATE TABLE --------------------------------------------------------------------------------

TKx_Node* TKxParserOracleSql::createTable(std::initializer_list<TSourceToken*> raw,
                                          TKx_DummyNode* temporary, TKx_Attr* name,
                                          TKx_List* elements, TKx_List* names,
                                          TKx_DummyNode* onCommit, TKx_Node* physical,
                                          TKx_Node* properties, int propertiesFirst,
                                          TSourceToken* as, TKx_Node* query) {
    auto* t = yaccmakenode<TKx_CreateTableStmt>();
    // The raw tokens are appended in the order given, so the caller's order is the order later
    // readers find.
    for (TSourceToken* token : raw) t->GetRawTokens()->Add(token);
    t->TemporaryClause = temporary;
    // The temporary node is read unconditionally, so a table that is not temporary still needs a
    // node here, with its type in the low byte of Int1.
    t->TempTableType = static_cast<TkxTempTableType>(temporary->Int1 & 0xFF);
    t->TableName = name;
    t->ElementList = elements;
    t->NameList = names;
    t->Slot13 = onCommit;
    // The generic slots have fixed roles in this statement: Slot11 the physical properties, Slot12
    // the table properties and Slot13 the ON COMMIT part. Since the two property fields cannot
    // show which was written first, IntSlot1 carries the propertiesFirst value beside them.
    t->Slot11 = physical;
    t->Slot12 = properties;
    t->IntSlot1 = propertiesFirst;
    t->_stAs = as;
    // Becomes nullptr when there is no query, or when the node is not a TKx_SelectStmt.
    t->Query = dynamic_cast<TKx_SelectStmt*>(query);
    return t;
}

TKx_Node* TKxParserOracleSql::columnDef(TSourceToken* name, TKx_TypeName* type,
                                        TKx_List* constraints) {
    auto* c = yaccmakenode<TKxColumnDef>();
    c->_stColumnName = name;
    c->SetColumnType(type);
    c->Constraints = constraints;
    // The name is held twice, as the column's name field and as a raw token of the node.
    c->GetRawTokens()->Add(name);
    return c;
}

// Covers LOB ( columns ) STORE AS with an optional segment name and parameter list. The two pairs
// of parentheses have separate fields, so the one around the columns cannot be confused with the
// one around the parameters.
TKx_Node* TKxParserOracleSql::lobStorage(std::initializer_list<TSourceToken*> words,
                                         TKx_List* columns, TSourceToken* segment,
                                         TSourceToken* open, TKx_Node* parameters,
                                         TSourceToken* close) {
    auto* l = yaccmakenode<_TOracleLob_storage_clause>();
    const auto w = given(words);
    l->Lob = at(w, 0);
    // The words skip what stands between them: both parentheses come at indexes 1 and 2, although
    // the column list lies between them in the source, and STORE AS follows at 3 and 4.
    l->LeftParen = at(w, 1);
    l->Columns = columns;
    l->RightParen = at(w, 2);
    l->Store = at(w, 3);
    l->As = at(w, 4);
    l->SegmentName = segment;
    l->ParamsLeftParen = open;
    l->Parameters = parameters;
    l->ParamsRightParen = close;
    return l;
}

TKx_Node* TKxParserOracleSql::lobParameters(int kind, TSourceToken* tablespace, TSourceToken* name,
                                            TKx_List* parameters, TKx_Node* storage) {
    auto* p = yaccmakenode<_TOracleLob_Storage_parameters_item>();
    // Kind is stored as passed and no field is checked against it, so the caller must give a kind
    // that fits the parts it fills.
    p->Kind = kind;
    p->Tablespace = tablespace;
    p->TablespaceName = name;
    p->Params = parameters;
    p->Storage = storage;
    return p;
}

TKx_Node* TKxParserOracleSql::lobParameter(int kind, std::initializer_list<TSourceToken*> words) {
    auto* p = yaccmakenode<_TOracleLob_parameters_item>();
    p->Kind = kind;
    const auto w = given(words);
    // The kind, not the tokens, chooses the fields. The words are read by plain index, so the
    // caller must pass the full number: four for kinds 1 and 2, two for 3 to 5, one for the rest.
    switch (kind) {
        case 1:
        case 2:
            (kind == 1 ? p->Enable : p->Disable) = w[0];
            // ENABLE and DISABLE STORAGE IN ROW differ in the first word only, so they share a
            // case and these three fields; the first word goes to Enable for kind 1 and to Disable
            // for kind 2.
            p->Storage = w[1];
            p->In = w[2];
            p->Row = w[3];
            break;
        case 3:
            p->Chunk = w[0];
            p->ChunkValue = w[1];
            break;
        case 4:
            p->Pctversion = w[0];
            p->PctversionValue = w[1];
            break;
        case 5:
            p->Freepools = w[0];
            p->FreepoolsValue = w[1];
            break;
        case 6:
            p->Nocache = w[0];
            break;
        // A kind outside 1 to 6 is stored as CACHE, so a new kind needs its own case before this
        // one.
        default:
            p->Cache = w[0];
            break;
    }
    return p;
}

TKx_Node* TKxParserOracleSql::physicalProperties(std::initializer_list<TSourceToken*> words,
                                                 TKx_Node* segment, TKx_Node* clause) {
    auto* p = yaccmakenode<_TOraclePhysical_properties>();
    p->SegmentAttributes = segment;
    const auto w = given(words);
    // ORGANIZATION and its word are needed together; with fewer than two words the node holds the
    // segment attributes alone and clause is not stored.
    if (w.size() < 2) return p;
    p->Organization = w[0];
    switch (w[1]->TokenCode) {
        // HEAP has no clause field, so a clause passed with it is not stored.
        case HEAP:
            p->Heap = w[1];
            break;
        case INDEX:
            p->Index = w[1];
            p->IndexOrgTable = clause;
            break;
        // A second word other than HEAP or INDEX is taken as EXTERNAL.
        default:
            p->External = w[1];
            p->ExternalTable = clause;
            break;
    }
    return p;
}

TKx_Node* TKxParserOracleSql::overflow(TSourceToken* including, TSourceToken* column,
                                       TSourceToken* overflowToken, TKx_Node* segment) {
    // All parts are stored as given, so an absent INCLUDING or OVERFLOW part simply leaves nullptr
    // in its fields.
    auto* o = yaccmakenode<_TOracleIndex_org_overflow_clause>();
    o->Including = including;
    o->ColumnName = column;
    o->Overflow = overflowToken;
    o->SegmentAttributes = segment;
    return o;
}

TKx_Node* TKxParserOracleSql::externalTable(TSourceToken* open, TSourceToken* type,
                                            TSourceToken* driver, TKx_Node* data,
                                            TSourceToken* close,
                                            std::initializer_list<TSourceToken*> reject) {
    auto* e = yaccmakenode<_TOracleExternal_table_clause>();
    e->LeftParen = open;
    e->Type = type;
    e->DriverName = driver;
    e->DataProperties = data;
    e->RightParen = close;
    // REJECT LIMIT value is optional as a whole: an empty list leaves all three fields nullptr
    // through at().
    const auto r = given(reject);
    e->Reject = at(r, 0);
    e->Limit = at(r, 1);
    e->LimitValue = at(r, 2);
    return e;
}

TKx_Node* TKxParserOracleSql::externalData(std::initializer_list<TSourceToken*> words,
                                           TKx_List* locations) {
    auto* d = yaccmakenode<_TOracleExternal_data_properties>();
    // The first three words form the DEFAULT DIRECTORY part and the next three the LOCATION part.
    // If DEFAULT DIRECTORY is not written, three nullptr entries must hold its place, or LOCATION
    // would land in Default.
    const auto w = given(words);
    d->Default = at(w, 0);
    d->Directory = at(w, 1);
    d->DirectoryName = at(w, 2);
    d->Location = at(w, 3);
    d->LocationLeftParen = at(w, 4);
    d->LocationRightParen = at(w, 5);
    d->Locations = locations;
    return d;
}

TKx_Node* TKxParserOracleSql::physicalAttribute(TSourceToken* keyword, TSourceToken* value,
                                                TKx_Node* storage) {
    // One item type serves both forms: a keyword with a value, as in PCTFREE 10, or a storage
    // clause held in Storage.
    auto* a = yaccmakenode<_TOraclePhysical_attributes_clause_item>();
    a->Keyword = keyword;
    a->Value = value;
    a->Storage = storage;
    return a;
}

TKx_DummyNode* TKxParserOracleSql::storageItem(TSourceToken* codeOf,
                                               std::initializer_list<TSourceToken*> words) {
    TKx_DummyNode* item = tokenHolder(words);
    // The code of the chosen token lets later code tell the items apart by Int1 without looking at
    // the words. With a null codeOf, Int1 keeps what tokenHolder gave it.
    if (codeOf != nullptr) item->Int1 = codeOf->TokenCode;
    return item;
}

// Index properties ----------------------------------------------------------------------------

TKx_Node* TKxParserOracleSql::localIndex(TSourceToken* local, TKx_Node* range, TKx_Node* hash) {
    auto* l = yaccmakenode<_TOracleLocal_partitioned_index>();
    l->Local = local;
    // The range and hash forms have separate fields, so which one is set tells how the local index
    // is partitioned.
    l->RangeForm = range;
    l->HashForm = hash;
    return l;
}

TKx_Node* TKxParserOracleSql::globalIndex(std::initializer_list<TSourceToken*> words,
                                          TKx_List* columns, TKx_List* partitions) {
    auto* g = yaccmakenode<_TOracleGlobal_partitioned_index>();
    const auto w = given(words);
    g->Global = at(w, 0);
    g->Partition = at(w, 1);
    g->By = at(w, 2);
    g->Range = at(w, 3);
    // The parentheses come as pairs: indexes 4 and 5 enclose the columns, 6 and 7 the partitions.
    // A list of six words leaves the partition pair nullptr.
    g->ColumnsLeftParen = at(w, 4);
    g->ColumnsRightParen = at(w, 5);
    g->PartitionsLeftParen = at(w, 6);
    g->PartitionsRightParen = at(w, 7);
    g->Columns = columns;
    g->RangePartitions = partitions;
    return g;
}

TKx_Node* TKxParserOracleSql::globalHashIndex(std::initializer_list<TSourceToken*> words,
                                              TKx_List* columns, TKx_Node* individual,
                                              TKx_Node* byQuantity) {
    // The same node type as in globalIndex, but the word at index 3 goes to Hash, and Range and
    // RangePartitions are not set here. Readers can tell the two forms apart by which field is
    // filled.
    auto* g = yaccmakenode<_TOracleGlobal_partitioned_index>();
    const auto w = given(words);
    g->Global = at(w, 0);
    g->Partition = at(w, 1);
    g->By = at(w, 2);
    g->Hash = at(w, 3);
    markKeyword(g->Hash);  // HASH comes as a name
    g->ColumnsLeftParen = at(w, 4);
    g->ColumnsRightParen = at(w, 5);
    g->Columns = columns;
    // Individually listed hash partitions and partitions by quantity are alternatives with a field
    // each; neither is checked against the other.
    g->IndividualHash = individual;
    g->HashByQuantity = byQuantity;
    return g;
}

namespace {

/// An INDEXTYPE IS [schema.]type clause: the type's words from `type` (Token1 to Token3), then
/// LOCAL, PARALLEL and PARAMETERS ('string'); `typeName` is the clause's field of the type word.
template <class Clause>
Clause* indexTypeClause(Clause* c, TSourceToken* Clause::*typeName, TKx_DummyNode* type,
                        TKx_Node* local, TKx_Node* parallel,
                        std::initializer_list<TSourceToken*> parameters) {
    // The type's own word sits in Token3 even if no schema is written. For INDEXTYPE IS
    // ctxsys.context the tokens are ctxsys, the dot and context. The type node is read without a
    // null test.
    c->Schema = type->Token1;
    c->Dot = type->Token2;
    // The two clause classes name this field differently, so the caller passes a pointer to the
    // member. The other fields are used by name, and a class given to this template must have them
    // all.
    c->*typeName = type->Token3;
    c->Local = local;
    c->Parallel = parallel;
    // PARAMETERS ( 'string' ) is optional; an empty list leaves its four fields nullptr.
    const auto p = given(parameters);
    c->Parameters = at(p, 0);
    c->LeftParen = at(p, 1);
    c->ParameterString = at(p, 2);
    c->RightParen = at(p, 3);
    return c;
}

}  // namespace

TKx_Node* TKxParserOracleSql::domainIndex(TKx_DummyNode* type, TKx_Node* local,
                                          TKx_Node* parallel,
                                          std::initializer_list<TSourceToken*> parameters) {
    // The node is made here and filled by the shared template; the member pointer is the one
    // difference in filling from xmlIndex.
    return indexTypeClause(yaccmakenode<_TOracleDomain_index_clause>(),
                           &_TOracleDomain_index_clause::IndexType, type, local, parallel,
                           parameters);
}

TKx_Node* TKxParserOracleSql::xmlIndex(TKx_DummyNode* type, TKx_Node* local, TKx_Node* parallel,
                                       std::initializer_list<TSourceToken*> parameters) {
    return indexTypeClause(yaccmakenode<_TOracleXMLIndex_clause>(),
                           &_TOracleXMLIndex_clause::IndexTypeName, type, local, parallel,
                           parameters);
}

TKx_Node* TKxParserOracleSql::partitionParameters(TSourceToken* partition, TSourceToken* name,
                                                  TSourceToken* parameters, TSourceToken* open,
                                                  TSourceToken* value, TSourceToken* close) {
    auto* p = yaccmakenode<_TOraclePartition_parameters_item>();
    p->Partition = partition;
    p->Name = name;
    p->Parameters = parameters;
    p->LeftParen = open;
    p->ParameterString = value;
    p->RightParen = close;
    return p;
}

TKx_Node* TKxParserOracleSql::compression(TSourceToken* keyword, TSourceToken* prefix,
                                          std::initializer_list<TSourceToken*> forWords) {
    auto* c = yaccmakenode<_TOracleKey_table_compression>();
    c->Keyword = keyword;
    c->PrefixLength = prefix;
    const auto w = given(forWords);
    // COMPRESS FOR ALL OPERATIONS: FOR, then ALL or DIRECT_LOAD, then OPERATIONS.
    c->For = at(w, 0);
    // Query and Level do not match the words of this form by name: for COMPRESS FOR ALL
    // OPERATIONS, Query holds ALL and Level holds OPERATIONS.
    c->Query = at(w, 1);
    c->Level = at(w, 2);
    return c;
}

// CREATE INDEX, CREATE VIEW, DROP, COMMENT ON, CREATE SYNONYM, CREATE SEQUENCE, TRUNCATE -------

TKx_Node* TKxParserOracleSql::commentOn(TDBObjType kind, std::initializer_list<TSourceToken*> words,
                                        std::initializer_list<TSourceToken*> kindWords,
                                        TKx_Attr* name) {
    auto* c = yaccmakenode<_TOracleCommentOnSqlStmt>();
    c->ObjectKind = kind;
    // These are COMMENT, ON, IS and the string. The words naming the object's kind stand between
    // ON and IS in the source and come in their own list, because their number depends on the
    // kind.
    const auto w = given(words);
    c->Comment = at(w, 0);
    c->On = at(w, 1);
    c->Is = at(w, 2);
    c->CommentString = at(w, 3);
    const auto k = given(kindWords);
    // The name goes into a field specific to the kind, so a reader must look at ObjectKind first
    // and then at the matching name field.
    switch (kind) {
        case ttObjTable:
            c->Table = at(k, 0);
            c->TableName = name;
            break;
        case ttObjField:
            c->Column = at(k, 0);
            c->ColumnName = name;
            break;
        case ttobjOperator:
            c->Operator = at(k, 0);
            c->OperatorName = name;
            break;
        case ttobjIndexType:
            c->Indextype = at(k, 0);
            c->IndextypeName = name;
            break;
        // MATERIALIZED VIEW takes two kind words, unlike the kinds above.
        case ttobjMaterializedView:
            c->Materialized = at(k, 0);
            c->View = at(k, 1);
            c->ViewName = name;
            break;
        // A kind not listed above is stored as MINING MODEL, so a new object kind needs its own
        // case.
        default:
            c->Mining = at(k, 0);
            c->Model = at(k, 1);
            c->ModelName = name;
            break;
    }
    return c;
}

TKx_Node* TKxParserOracleSql::createIndex(std::initializer_list<TSourceToken*> words,
                                          TKx_DummyNode* kind, TKx_Attr* index, TKx_Attr* table,
                                          TKx_List* elements, TKx_Node* properties) {
    auto* c = yaccmakenode<TKx_CreateIndexSqlStatement>();
    const auto w = given(words);
    c->_stCreate = at(w, 0);
    c->_stIndex = at(w, 1);
    c->_stOn = at(w, 2);
    c->_stLeftParen = at(w, 3);
    c->_stRightParen = at(w, 4);
    c->IndexName = index;
    c->TableName = table;
    c->ElementList = elements;
    // The kind node must be present even for a plain index, because both its code and its word are
    // read here.
    c->IndexKind = static_cast<TCreateIndexOption>(kind->Int1 & 0xFF);
    c->_stIndexKind = kind->Token1;
    c->IndexProperties = properties;
    return c;
}

TKx_Node* TKxParserOracleSql::createView(std::initializer_list<TSourceToken*> raw,
                                         TKx_DummyNode* force, TKx_Attr* name, TKx_Node* aliases,
                                         TKx_Node* query, TKx_DummyNode* restriction) {
    auto* v = yaccmakenode<TKx_CreateViewSqlStatement>();
    for (TSourceToken* t : raw) v->GetRawTokens()->Add(t);
    // Five raw tokens are taken as the CREATE OR REPLACE ... VIEW ... AS form. The count includes
    // nullptr entries, so absent words must be left out of the list rather than passed as nullptr.
    v->ReplaceOption = raw.size() == 5 ? rotReplace : rotNone;
    // force and restriction are both read without a null test, so each needs a node even when its
    // clause is not written.
    v->ForceOption = static_cast<TForceOptionType>(force->Int1 & 0xFF);
    v->_stForce = force->Token1;
    v->ViewName = name;
    v->SetViewClause(aliases);
    // The checked cast leaves Query nullptr if the node is not a TKx_SelectStmt.
    v->Query = dynamic_cast<TKx_SelectStmt*>(query);
    v->ViewRestriction = static_cast<TViewRestrictionType>(restriction->Int1 & 0xFF);
    // The restriction is kept in three ways: its type as an enum, the whole node for its tokens,
    // and Str1 as the constraint name.
    v->RestrictionNode = restriction;
    v->RestrictionConstraintName = restriction->Str1;
    return v;
}

TKx_Node* TKxParserOracleSql::dropTable(TSourceToken* drop, TSourceToken* table, TKx_Attr* name,
                                        TSourceToken* cascade, TSourceToken* constraints,
                                        TSourceToken* purge) {
    auto* d = yaccmakenode<TKx_DropTableStmt>();
    // DROP and TABLE become raw tokens, while the optional CASCADE CONSTRAINTS and PURGE words
    // have fields that stay nullptr when not written.
    d->GetRawTokens()->Add(drop);
    d->GetRawTokens()->Add(table);
    d->TableName = name;
    d->_stCascade = cascade;
    d->_stConstraints = constraints;
    d->_stPurge = purge;
    return d;
}

TKx_Node* TKxParserOracleSql::dropIndex(std::initializer_list<TSourceToken*> raw, TKx_Attr* name) {
    auto* d = yaccmakenode<TKx_DropIndexSqlStatement>();
    for (TSourceToken* t : raw) d->GetRawTokens()->Add(t);
    d->IndexName = name;
    // The option is derived from the number of tokens: DROP INDEX gives two, DROP INDEX with FORCE
    // three. A nullptr entry would count as well, so an absent FORCE must be left out.
    d->WithForce = raw.size() == 3;
    return d;
}

TKx_Node* TKxParserOracleSql::dropView(std::initializer_list<TSourceToken*> raw, TKx_Attr* name) {
    auto* d = yaccmakenode<TKx_DropViewSqlStatement>();
    for (TSourceToken* t : raw) d->GetRawTokens()->Add(t);
    d->ViewName = name;
    // Two tokens are DROP VIEW; four add CASCADE CONSTRAINTS. As in dropIndex, absent words must
    // not be passed as nullptr entries.
    d->Cascade = raw.size() == 4;
    return d;
}

TKx_Node* TKxParserOracleSql::createSynonym(std::initializer_list<TSourceToken*> words,
                                            TKx_Attr* name, TKx_Attr* target) {
    auto* s = yaccmakenode<_TOracleCreateSynonymStmt>();
    // The positions are fixed, so absent optional words need nullptr entries. CREATE SYNONYM s FOR
    // t has to arrive as CREATE, three nullptr entries, SYNONYM, FOR; otherwise SYNONYM would be
    // stored as Or.
    const auto w = given(words);
    s->Create = at(w, 0);
    s->Or = at(w, 1);
    s->Replace = at(w, 2);
    s->Public = at(w, 3);
    s->Synonym = at(w, 4);
    s->For = at(w, 5);
    s->SynonymName = name;
    s->Target = target;
    return s;
}

TKx_Node* TKxParserOracleSql::sequenceOption(int type, TSourceToken* first, TSourceToken* second,
                                             TKx_Node* value) {
    auto* o = yaccmakenode<TKx_SequenceOption>();
    // The int is converted without a check, so the caller must pass a value of
    // TSequenceOptionType.
    o->OptionType = static_cast<TSequenceOptionType>(type);
    o->OptionKeyword = first;
    o->SecondKeyword = second;
    // The value is separate from the two keywords, so an option made of words alone leaves it
    // null.
    o->OptionValue = value;
    return o;
}

TKx_Node* TKxParserOracleSql::truncateTable(TSourceToken* truncate, TSourceToken* table,
                                            TKx_Attr* name) {
    auto* t = yaccmakenode<TKx_TruncateTable>();
    t->TruncateKeyword = truncate;
    t->TableKeyword = table;
    t->TableName = name;
    return t;
}

// ALTER TABLE ---------------------------------------------------------------------------------

TKx_Node* TKxParserOracleSql::alterTable(TSourceToken* alter, TSourceToken* table, TKx_Attr* name,
                                         TKx_List* options, TKx_Node* enableDisable) {
    auto* a = yaccmakenode<TKx_alterTableStmt>();
    a->_stAlter = alter;
    a->_stTable = table;
    a->TableName = name;
    // The options and the ENABLE/DISABLE part are stored in separate fields.
    a->AlterOptions = options;
    a->EnableDisableClause = enableDisable;
    return a;
}

// The common start of the option builders below: it sets the type alone, and they fill the fields
// belonging to that type.
TKx_Node* TKxParserOracleSql::alterOption(TKxAlterTableOptionType type) {
    auto* o = yaccmakenode<TKxAlterTableOption>();
    o->AlterTableOptionType = type;
    return o;
}

TKxAlterTableOption* TKxParserOracleSql::alterOf(TKx_Node* option) {
    // The builders return TKx_Node*, so this cast is needed to reach the option's own fields. It
    // is unchecked: the node must come from alterOption or a builder based on it.
    return static_cast<TKxAlterTableOption*>(option);
}

TKx_Node* TKxParserOracleSql::columnOption(TKxAlterTableOptionType type, TSourceToken* keyword,
                                           TSourceToken* open, TKx_List* elements,
                                           TSourceToken* close, TKx_Node* single) {
    TKxAlterTableOption* o = alterOf(alterOption(type));
    // AddToken receives the leading keyword whatever the option type, so its name does not tell
    // which keyword was written; AlterTableOptionType does.
    o->AddToken = keyword;
    o->LeftParenToken = open;
    o->ElementList = elements;
    o->RightParenToken = close;
    // Derived from the opening parenthesis, so it separates a list in parentheses, held in
    // ElementList, from a lone definition in ColumnDef.
    o->IsParenthesised = open != nullptr;
    o->ColumnDef = single;
    return o;
}

TKx_Node* TKxParserOracleSql::dropColumn(TKxAlterTableOptionType type, int form,
                                         std::initializer_list<TSourceToken*> words,
                                         TSourceToken* column, TKx_List* columns,
                                         TKx_DummyNode* first, TKx_DummyNode* second) {
    TKxAlterTableOption* o = alterOf(alterOption(type));
    TKx_DummyNode* d = tokenHolder(words);
    // The words and the details share one generic node: Int2 is the form, Node5 the column list,
    // and Node1 and Node2 the two trailing parts. Readers must use the same layout.
    d->Int2 = form;
    d->Node5 = columns;
    d->Node1 = first;
    d->Node2 = second;
    o->DropColumnNode = d;
    // NameAttr is set for a single column only; when a list is dropped, column is nullptr and the
    // names are in Node5.
    if (column != nullptr) o->NameAttr = yaccmakeAttrFromSourceToken(column);
    return o;
}

TKx_Node* TKxParserOracleSql::renameColumn(std::initializer_list<TSourceToken*> words) {
    TKxAlterTableOption* o = alterOf(alterOption(atoRenameColumn));
    TKx_DummyNode* r = tokenHolder(words);
    o->RenameColumnNode = r;
    // The holder numbers its tokens from 1, so in RENAME COLUMN old TO new the old name is Token3
    // and the new one Token5. All five words must be given in that order, or wrong tokens become
    // the names.
    o->NameAttr = yaccmakeAttrFromSourceToken(r->Token3);
    o->SecondColumnName = yaccmakeAttrFromSourceToken(r->Token5);
    return o;
}

TKx_Node* TKxParserOracleSql::constraintOption(TKxAlterTableOptionType type,
                                               std::initializer_list<TSourceToken*> words,
                                               TKx_Node* clause) {
    TKxAlterTableOption* o = alterOf(alterOption(type));
    // Most words are read by plain index, so the list must hold every word of its form as shown at
    // the cases. clause is stored for three of the types and ignored for RENAME and DROP
    // CONSTRAINT.
    const auto w = given(words);
    switch (type) {
        case atoModifyConstraint:  // MODIFY CONSTRAINT name [state]
            o->ModifyToken = w[0];
            o->ConstraintToken = w[1];
            o->ConstraintName = w[2];
            o->ConstraintState = clause;
            break;
        case atoRenameConstraint:  // RENAME CONSTRAINT old TO new
            o->RenameToken = w[0];
            o->ConstraintToken = w[1];
            o->ConstraintName = w[2];
            o->ToToken = w[3];
            o->NewName = w[4];
            break;
        case atoDropConstraintPK:  // DROP PRIMARY KEY [cascade]
            o->DropToken = w[0];
            o->PrimaryToken = w[1];
            o->KeyToken = w[2];
            o->CascadeIndexClause = clause;
            break;
        case atoDropConstraintUnique:  // DROP UNIQUE ( columns ) [cascade]
            o->DropToken = w[0];
            o->UniqueToken = w[1];
            o->LeftParenToken = w[2];
            o->RightParenToken = w[3];
            o->CascadeIndexClause = clause;
            break;
        default:  // DROP CONSTRAINT name [CASCADE]
            o->DropToken = w[0];
            o->ConstraintToken = w[1];
            o->ConstraintName = w[2];
            // CASCADE is the one optional word in this function, which is why it is read through
            // at(): three words leave it nullptr, four set it.
            o->CascadeToken = at(w, 3);
            break;
    }
    return o;
}

TKx_Node* TKxParserOracleSql::cascadeIndex(std::initializer_list<TSourceToken*> words) {
    auto* c = yaccmakenode<_TOracleCascade_keepdropIndex>();
    // The words are sorted by token code rather than position, so CASCADE, KEEP INDEX and CASCADE
    // DROP INDEX all work with the same loop. Absent words must be left out, since each entry is
    // dereferenced.
    for (TSourceToken* t : words) {
        switch (t->TokenCode) {
            case CASCADE:
                c->Cascade = t;
                break;
            case KEEP:
                c->Keep = t;
                break;
            case DROP:
                c->Drop = t;
                break;
            // A word other than CASCADE, KEEP or DROP is taken as INDEX.
            default:
                c->Index = t;
                break;
        }
    }
    return c;
}

TKx_Node* TKxParserOracleSql::enableItem(TSourceToken* enableOrDisable, TSourceToken* validate,
                                         std::initializer_list<TKx_Node*> clauses) {
    auto* i = yaccmakenode<_TOracleEnable_disable_clause_item>();
    i->EnableDisable = enableOrDisable;
    i->Validate = validate;
    const std::vector<TKx_Node*> c(clauses);
    // The clauses are accepted only as a full set of three, in the order USING INDEX, EXCEPTIONS,
    // CASCADE, with nullptr for those not written. With another number none is stored.
    if (c.size() == 3) {
        i->UsingIndex = c[0];
        i->Exceptions = c[1];
        i->Cascade = c[2];
    }
    return i;
}

_TOracleEnable_disable_clause_item* TKxParserOracleSql::enableOf(TKx_Node* item) {
    // Like alterOf, an unchecked cast for nodes made by enableItem, giving access to the item's
    // own fields.
    return static_cast<_TOracleEnable_disable_clause_item*>(item);
}

// CREATE MATERIALIZED VIEW and its LOG --------------------------------------------------------

TKx_Node* TKxParserOracleSql::mviewLogWith(TSourceToken* first, TSourceToken* second) {
    auto* w = yaccmakenode<_TOracleCreatematerializedviewlog_withoption>();
    // The option's words are stored by position and not told apart by code; a one-word option such
    // as ROWID leaves Word2 nullptr if second is null.
    w->Word1 = first;
    w->Word2 = second;
    return w;
}

TKx_Node* TKxParserOracleSql::refreshOption(std::initializer_list<TSourceToken*> words,
                                            TKx_Node* date, TKx_List* usingItems) {
    auto* o = yaccmakenode<_TOracleCreate_mv_refresh_option>();
    const auto w = given(words);
    // The first word decides the form, so the list must not be empty and its first entry must not
    // be null. The date is stored for START WITH and NEXT alone, and usingItems for USING alone.
    switch (w[0]->TokenCode) {
        case FAST:
            o->Fast = w[0];
            break;
        case COMPLETE:
            o->Complete = w[0];
            break;
        case FORCE:
            o->Force = w[0];
            break;
        case ON:  // ON DEMAND, ON COMMIT
            // ON needs a second word, read right after this: DEMAND goes to Demand, another word
            // to Commit.
            o->On = w[0];
            (w[1]->TokenCode == DEMAND ? o->Demand : o->Commit) = w[1];
            break;
        case START:  // START WITH date
            o->Start = w[0];
            o->StartWith = w[1];
            o->StartDate = date;
            break;
        case NEXT:
            o->Next = w[0];
            o->NextDate = date;
            break;
        case WITH:  // WITH PRIMARY KEY, WITH ROWID
            o->With = w[0];
            // The number of words tells the forms apart: WITH PRIMARY KEY has three, WITH ROWID
            // two.
            if (w.size() == 3) {
                o->Primary = w[1];
                o->Key = w[2];
            } else {
                o->Rowid = w[1];
            }
            break;
        default:  // USING rollback segments
            o->Using = w[0];
            o->UsingItems = usingItems;
            break;
    }
    return o;
}

}  // namespace zant::oracle
