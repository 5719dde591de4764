// Helpers of the MySQL grammar actions for CREATE and ALTER TABLE, the data types, CREATE INDEX,
// CREATE VIEW, CREATE DATABASE and the DROP statements. They build nodes and record tokens only.
#include <vector>

#include "core/sourcetokenlist.h"
#include "dialects/mysql/kxparsermysqlsql.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_helpers.h"
#include "nodes/u_parsenodes_options.h"
#include "nodes/u_parsenodes_query.h"

namespace zant {
namespace mysql {

namespace {

using parsenodes::addRaw;

// A null node and a node that holds no raw list both count as zero, so loops up to this count need
// no null test of their own.
int rawCountOf(TKx_Node* node) {
    return node != nullptr && node->RawTokens != nullptr ? node->RawTokens->Count() : 0;
}

/// The raw token of `node` at `index`; nullptr when there is none.
TSourceToken* rawToken(TKx_Node* node, int index) {
    // Only the upper end is tested, so the caller must pass an index of zero or more. A position
    // past the end gives nullptr, which lets callers ask for an optional word, such as the name
    // after CONSTRAINT, without counting first.
    if (node == nullptr || node->RawTokens == nullptr || index >= node->RawTokens->Count())
        return nullptr;
    return node->RawTokens->GetItem(index);
}

}  // namespace

// ---- CREATE TABLE ---------------------------------------------------------------------------

TKx_Node* TKxParserMySQLSql::createTable(TSourceToken* create, TKx_DummyNode* temporary,
                                         TSourceToken* table, TKx_DummyNode* ifNotExists,
                                         TKx_Node* name, TSourceToken* open, TKx_List* elements,
                                         TSourceToken* close, TKx_List* options,
                                         TKx_DummyNode* query) {
    // `temporary` must be a node even when the statement has no TEMPORARY word, because its Int1
    // and Token1 are read without a test. `ifNotExists`, `elements` and `options` are just stored
    // and may be null, as createTableLike shows.
    auto* s = yaccmakenode<TKx_CreateTableStmt>();
    s->IntSlot1 = 2;
    s->TempTableType = static_cast<TkxTempTableType>(temporary->Int1);
    s->TemporaryClause = temporary;
    markKeyword(temporary->Token1);
    s->Slot1 = ifNotExists;
    s->TableName = static_cast<TKx_Attr*>(name);
    s->ElementList = elements;
    s->ClauseList = options;
    s->QueryWords = query;
    // This clause is the one tableQuery builds: Node1 carries the SELECT and Token1 the AS word.
    // Without a query, neither field is set here.
    if (query != nullptr) {
        s->Query = static_cast<TKx_SelectStmt*>(query->Node1);
        s->_stAs = query->Token1;
    }
    // The raw tokens go in as CREATE, TABLE and the two parentheses. TEMPORARY and IF NOT EXISTS
    // are not among them; they are reached through their own clause nodes.
    addRaw(s, create);
    addRaw(s, table);
    addRaw(s, open);
    addRaw(s, close);
    return s;
}

TKx_Node* TKxParserMySQLSql::createTableLike(TSourceToken* create, TKx_DummyNode* temporary,
                                             TSourceToken* table, TKx_DummyNode* ifNotExists,
                                             TKx_Node* name, TSourceToken* open, TSourceToken* like,
                                             TKx_Node* likeName, TSourceToken* close) {
    // Builds on createTable, so both forms give the same statement type. The element list, options
    // and query are null, and the parentheses are held back too, because here they enclose the
    // LIKE name and not a column list.
    auto* s = static_cast<TKx_CreateTableStmt*>(createTable(
        create, temporary, table, ifNotExists, name, nullptr, nullptr, nullptr, nullptr, nullptr));
    s->_stLike = like;
    s->LikeName = likeName;
    if (open != nullptr) {
        // The parenthesised form keeps its parentheses in the slots around the LIKE name.
        s->Slot4 = open;
        // Despite its name, this field holds the closing parenthesis token and not a yes or no.
        // Both parentheses are filed on the strength of `open` alone, so the caller must pass them
        // as a pair.
        s->LikeParenthesised = close;
    }
    return s;
}

// Makes the clause that createTable later takes apart: the query must sit in Node1, since that is
// where it is looked for. `word` is the further keyword that may stand next to AS.
TKx_DummyNode* TKxParserMySQLSql::tableQuery(int kind, TSourceToken* as, TSourceToken* word,
                                             TKx_Node* query) {
    TKx_DummyNode* c = wordsClause(kind, {as, word});
    // Records that AS was written, so a reader of the clause can tell the two forms apart without
    // looking at the tokens.
    if (as != nullptr) c->Int2 = 1;
    c->Node1 = query;
    return c;
}

TKx_Node* TKxParserMySQLSql::tableOption(TKx_DummyNode* nameWords, TSourceToken* equals,
                                         TSourceToken* value) {
    // An option name has room for three words. In DEFAULT CHARACTER SET = utf8 the name group
    // takes DEFAULT, CHARACTER and SET, `equals` takes the sign and the value group takes utf8.
    // The name words are marked as keywords and the value is not. Both groups are written to at
    // once, so the node must come with them already made.
    auto* o = yaccmakenode<TKx_MySQLCreateTableOption>();
    o->NameGroup->Token1 = markKeyword(nameWords->Token1);
    o->NameGroup->Token2 = markKeyword(nameWords->Token2);
    o->NameGroup->Token3 = markKeyword(nameWords->Token3);
    o->_stEquals = equals;
    o->ValueGroup->Token1 = value;
    return o;
}

TKx_Node* TKxParserMySQLSql::tableOptionUnion(TSourceToken* unionToken, TSourceToken* equals,
                                              TSourceToken* open, TKx_List* names,
                                              TSourceToken* close) {
    // The value here is a list, so the value group is filled differently from tableOption. For
    // UNION = (t1, t2), Token1 is the opening parenthesis, Node5 the list of names and Token2 the
    // closing parenthesis. Code that reads Token1 as the option's value must tell this form apart
    // first.
    auto* o = yaccmakenode<TKx_MySQLCreateTableOption>();
    o->NameGroup->Token1 = unionToken;
    o->_stEquals = equals;
    o->ValueGroup->Token1 = open;
    o->ValueGroup->Node5 = names;
    o->ValueGroup->Token2 = close;
    return o;
}

TKx_Node* TKxParserMySQLSql::columnDef(TSourceToken* name, TKx_TypeName* type,
                                       TKx_List* constraints) {
    // The column name is kept twice, as a field and as a raw token of the definition.
    // `constraints` may be null or empty; lastTokenOfColumn allows for both.
    auto* c = yaccmakenode<TKxColumnDef>();
    c->_stColumnName = name;
    c->SetColumnType(type);
    c->Constraints = constraints;
    addRaw(c, name);
    return c;
}

// ---- Constraints ----------------------------------------------------------------------------

TKxConstraint* TKxParserMySQLSql::constraint(TKxConstraintType type, TKxConstraintLevel level) {
    // The common start of the constraint builders below. It sets the type and the level alone, and
    // each builder then files its words: clColumn for a constraint written within a column
    // definition, clTable for one built as an element of its own.
    auto* c = yaccmakenode<TKxConstraint>();
    c->ConstraintType = type;
    c->ConstraintLevel = level;
    return c;
}

// Files the words of a column constraint by position, so the caller must pass them in text order
// and in the number the type needs: two for NOT NULL, PRIMARY KEY and COMMENT with its text, one
// for NULL and AUTO_INCREMENT, one or two for UNIQUE. Too few words would read past the end of the
// vector.
TKx_Node* TKxParserMySQLSql::simpleConstraint(TKxConstraintType type,
                                              std::initializer_list<TSourceToken*> words) {
    TKxConstraint* c = constraint(type, clColumn);
    // An initializer_list has no index operator, hence the copy into a vector.
    std::vector<TSourceToken*> w(words);
    const std::size_t n = words.size();
    switch (type) {
        case ctNotnull:
            c->_stNot = w[0];
            c->_stNull = w[1];
            break;
        case ctNull:
            c->_stNull = w[0];
            break;
        case ctUnique:
            c->_stUnique = w[0];
            // UNIQUE may stand alone or be followed by a second word, as in UNIQUE KEY. With one
            // word n is 1 and w[1] does not exist, so the test must come before the access.
            if (n > 1) c->_stUniqueKind = w[1];
            break;
        case ctPrimarykey:
            c->_stPrimary = w[0];
            c->_stKey = w[1];
            break;
        case ctMySQLAutoIncrement:
            c->_stAutoIncrement = markKeyword(w[0]);
            break;
        case ctMySQLComment:
            c->_stComment = markKeyword(w[0]);
            c->_stCommentText = w[1];
            break;
        // A type without a case here still gives a constraint of that type, but its words are
        // dropped. A new type needs its own case.
        default:
            break;
    }
    return c;
}

// The value is passed through expression() before it is stored, as checkConstraint does with its
// condition, so both kinds are read from the same Expression field.
TKx_Node* TKxParserMySQLSql::defaultConstraint(TSourceToken* defaultToken, TKx_Node* value) {
    TKxConstraint* c = constraint(ctDefault, clColumn);
    c->_stDefault = defaultToken;
    c->Expression = expression(value);
    return c;
}

// `ref` must be a node made by refClause, since the cast is not checked at run time. foreignKey
// hands its clause over in the same way, at table level.
TKx_Node* TKxParserMySQLSql::referenceConstraint(TKx_Node* ref) {
    TKxConstraint* c = constraint(ctReference, clColumn);
    c->SetRefClause(static_cast<TKxConstraintRefClause*>(ref));
    return c;
}

// Changes the given constraint in place and returns the same node, so a constraint already placed
// in a list gets its name too.
TKx_Node* TKxParserMySQLSql::namedConstraint(TSourceToken* keyword, TSourceToken* name,
                                             TKx_Node* inner) {
    auto* c = static_cast<TKxConstraint*>(inner);
    c->_stConstraint = keyword;
    c->_stConstraintName = name;
    // The name may be left out after CONSTRAINT. The token field is then null and the text field
    // keeps the value it had.
    if (name != nullptr) c->ConstraintName = name->AsText;
    return c;
}

// There is room for one trailing node: a second call on the same constraint replaces the first.
TKx_Node* TKxParserMySQLSql::withTrailing(TKx_Node* constraintNode, TKx_Node* trailing) {
    auto* c = static_cast<TKxConstraint*>(constraintNode);
    c->TrailingNode = trailing;
    return c;
}

TKx_Node* TKxParserMySQLSql::checkConstraint(TSourceToken* check, TSourceToken* open,
                                             TKx_Node* condition, TSourceToken* close) {
    // The level is clTable whatever the place the CHECK was written in, so the level does not tell
    // a reader whether it stood inside a column definition.
    TKxConstraint* c = constraint(ctCheck, clTable);
    c->_stCheck = check;
    c->_stLeftParen = open;
    c->Expression = expression(condition);
    c->_stRightParen = close;
    return c;
}

// Builds the table-level keys, whose one or two leading words go to different fields by type. For
// FULLTEXT KEY, `first` is FULLTEXT and `keyWord` is KEY.
TKx_Node* TKxParserMySQLSql::keyConstraint(TKxConstraintType type, TSourceToken* first,
                                           TSourceToken* keyWord, TSourceToken* indexName,
                                           TKx_DummyNode* usingClause, TKx_DummyNode* columns) {
    TKxConstraint* c = constraint(type, clTable);
    switch (type) {
        case ctUnique:
            c->_stUnique = first;
            c->_stUniqueKind = keyWord;
            break;
        case ctPrimarykey:
            c->_stPrimary = first;
            c->_stKey = keyWord;
            break;
        // For a plain KEY or INDEX the word arrives in `keyWord`, and `first` is not looked at.
        case ctMySQLKey:
            c->_stKey = keyWord;
            break;
        case ctMySQLIndex:
            c->_stIndex = keyWord;
            break;
        // The second word of FULLTEXT and SPATIAL goes to _stKey, whichever word it is; _stIndex
        // is filled for ctMySQLIndex alone.
        case ctMySQLFullText:
            c->_stFullText = first;
            c->_stKey = keyWord;
            break;
        case ctMySQLSpatial:
            c->_stSpatial = first;
            c->_stKey = keyWord;
            break;
        default:
            break;
    }
    c->_stIndexName = indexName;
    c->IndexTypeGroup = usingClause;
    // A column clause carries its list in Node5 and its opening and closing parentheses as raw
    // tokens 0 and 1. Without a clause, the list and both parentheses are not set here.
    if (columns != nullptr) {
        c->ColumnList = static_cast<TKx_List*>(columns->Node5);
        c->_stLeftParen = rawToken(columns, 0);
        c->_stRightParen = rawToken(columns, 1);
    }
    return c;
}

TKx_Node* TKxParserMySQLSql::foreignKey(TSourceToken* foreign, TSourceToken* key,
                                        TSourceToken* indexName, TKx_DummyNode* columns,
                                        TKx_Node* ref) {
    // Reads the column clause in the same layout as keyConstraint, but here `columns` must not be
    // null. `indexName` is the optional name between FOREIGN KEY and the column list and may be
    // null.
    TKxConstraint* c = constraint(ctForeignkey, clTable);
    c->_stForeign = foreign;
    c->_stKey = key;
    c->_stIndexName = indexName;
    c->ColumnList = static_cast<TKx_List*>(columns->Node5);
    c->_stLeftParen = rawToken(columns, 0);
    c->_stRightParen = rawToken(columns, 1);
    c->SetRefClause(static_cast<TKxConstraintRefClause*>(ref));
    return c;
}

TKx_Node* TKxParserMySQLSql::refClause(TSourceToken* references, TKx_Node* table,
                                       TKx_DummyNode* columns, TKx_DummyNode* actions,
                                       TKx_DummyNode* match) {
    // `columns`, `match` and `actions` must be nodes even when the text has none of those parts,
    // because their members are read untested. The absence of a part is expressed by the values
    // inside the node.
    auto* r = yaccmakenode<TKxConstraintRefClause>();
    r->_stReferences = references;
    r->RefTable = static_cast<TKx_Attr*>(table);
    r->ColumnsNode = columns;
    r->RefColumnList = static_cast<TKx_List*>(columns->Node5);
    r->SetKeyMatch(static_cast<TCRKeyMatchType>(match->Int1));
    r->MatchGroup = match;
    // A match clause has up to two words, such as MATCH FULL, and both are marked as keywords.
    for (TSourceToken* t : {match->Token1, match->Token2}) markKeyword(t);
    r->SetKeyAction(static_cast<TCRKeyActionType>(actions->Int1));
    r->ActionGroup = actions;
    // The value -9999 marks an action that was not given. The setter is then not called, so the
    // clause keeps its own initial state and no reference type is made out of the marker.
    if (actions->Int2 != -9999)
        r->SetKeyDeleteReference(static_cast<TCRKeyReferenceType>(actions->Int2));
    if (actions->Int3 != -9999)
        r->SetKeyUpdateReference(static_cast<TCRKeyReferenceType>(actions->Int3));
    // Eight is the most keyActions can store: two actions of up to four words each, as in ON
    // DELETE SET NULL.
    for (int i = 1; i <= 8; ++i) markKeyword(actions->tokenAt(i));
    return r;
}

// ON UPDATE CASCADE ON DELETE SET NULL -> Int1 catDeleteUpdate, Int2 ckrSetNull (delete), Int3
// ckrCascade (update), the words in text order in Token1 to Token8.
TKx_DummyNode* TKxParserMySQLSql::keyActions(TKx_DummyNode* first, TKx_DummyNode* second) {
    // Merges one or two actions into one clause. `first` is required, and `second` is null when
    // one action was written. With two, the caller must pass one DELETE and one UPDATE, because
    // Int1 becomes catDeleteUpdate without a check.
    TKx_DummyNode* c = clause();
    // Sorts the action by its kind and not by its place: delete goes to Int2, and anything else is
    // taken as update and goes to Int3. That is why the order in the text does not matter to
    // refClause.
    auto file = [&](TKx_DummyNode* action) {
        if (action->Int1 == catDelete)
            c->Int2 = action->Int2;
        else
            c->Int3 = action->Int2;
    };
    file(first);
    c->setAllTokens(first->Token1, first->Token2, first->Token3, first->Token4, nullptr, nullptr,
                    nullptr, nullptr);
    if (second == nullptr) {
        c->Int1 = first->Int1;
        return c;
    }
    file(second);
    c->Int1 = catDeleteUpdate;
    // The second action starts at Token5 even when the first has three words. ON DELETE CASCADE ON
    // UPDATE SET NULL fills tokens 1 to 3 and 5 to 8 and leaves Token4 null, so readers must step
    // over gaps.
    c->Token5 = second->Token1;
    c->Token6 = second->Token2;
    c->Token7 = second->Token3;
    c->Token8 = second->Token4;
    return c;
}

// ---- ALTER TABLE ----------------------------------------------------------------------------

namespace {

/// The last token of a column definition: of its last constraint, else of its type.
TSourceToken* lastTokenOfColumn(TKx_Node* definition) {
    // Tries the places from the end of the definition backwards. For b INT NOT NULL the last
    // constraint gives NULL, for b INT the type gives INT. If neither yields an end token, the
    // column name is the answer.
    auto* def = static_cast<TKxColumnDef*>(definition);
    if (def->Constraints != nullptr && def->Constraints->Count() > 0)
        if (TKx_Node* last = asNode(def->Constraints->GetItems(def->Constraints->Count() - 1)))
            if (TSourceToken* t = last->GetEndToken()) return t;
    if (def->ColumnType != nullptr)
        if (TSourceToken* t = def->ColumnType->GetEndToken()) return t;
    return def->_stColumnName;
}

}  // namespace

TKx_Node* TKxParserMySQLSql::alterTable(TSourceToken* alter, TSourceToken* ignore,
                                        TSourceToken* table, TKx_Node* name, TKx_List* options,
                                        TKx_List* tableOptions) {
    // The changes and the table options stay in two separate lists, AlterOptions and Slot7, so
    // their order relative to each other is not kept by the lists. IGNORE may be null.
    auto* s = yaccmakenode<TKx_alterTableStmt>();
    s->_stAlter = alter;
    s->Slot6 = ignore;
    s->_stTable = table;
    s->TableName = static_cast<TKx_Attr*>(name);
    s->AlterOptions = options;
    s->Slot7 = tableOptions;
    return s;
}

// The common start of the ALTER options. The leading word goes to AddToken whatever it says, so
// MODIFY, CHANGE and RENAME are found there as well. Options that keep their verb in AlterToken or
// DropToken pass nullptr.
TKxAlterTableOption* TKxParserMySQLSql::alterOption(TKxAlterTableOptionType type,
                                                    TSourceToken* leading) {
    auto* o = yaccmakenode<TKxAlterTableOption>();
    o->AlterTableOptionType = type;
    o->AddToken = markKeyword(leading);
    return o;
}

TKx_Node* TKxParserMySQLSql::alterAddColumns(TSourceToken* add, TSourceToken* column,
                                             TSourceToken* open, TKx_List* elements,
                                             TSourceToken* close, TKx_DummyNode* position) {
    // Some fields serve a second purpose here: CollateClause holds the position clause and
    // NullClause the parentheses around several columns. Readers must look at AlterTableOptionType
    // before they interpret them.
    TKxAlterTableOption* o = alterOption(atoAddColumn, add);
    o->AlterColumnKeyword = column;
    o->ElementList = elements;
    o->CollateClause = position;
    // Raw token 0 is the keyword FIRST or AFTER. In AFTER b the second raw token is a column name
    // and must stay unmarked.
    if (position != nullptr) markKeyword(rawToken(position, 0));
    if (open != nullptr) o->NullClause = rawClause({open, close});
    return o;
}

TKx_Node* TKxParserMySQLSql::alterAddConstraint(TSourceToken* add, TKx_DummyNode* prefix,
                                                TKx_Node* constraintNode) {
    TKxAlterTableOption* o = alterOption(atoAddConstraint, add);
    // The prefix holds CONSTRAINT as raw token 0 and the name as raw token 1. If the name was left
    // out, rawToken gives nullptr, which namedConstraint accepts.
    if (prefix != nullptr)
        namedConstraint(rawToken(prefix, 0), rawToken(prefix, 1), constraintNode);
    // The prefix is also kept whole on the option, in the field that alterAddColumns uses for its
    // parentheses.
    o->NullClause = prefix;
    o->MssqlConstraintList = yaccmakeList1(constraintNode, true);
    return o;
}

TKx_Node* TKxParserMySQLSql::alterModify(TSourceToken* modify, TSourceToken* column,
                                         TKx_Node* definition, TKx_DummyNode* position) {
    // MODIFY cannot rename, so the column name is found inside the definition and AlterColumnName
    // is not set. The single definition is wrapped in a list because ElementList is a list for ADD
    // as well.
    TKxAlterTableOption* o = alterOption(atoModifyColumn, modify);
    o->AlterColumnKeyword = column;
    o->ElementList = yaccmakeList1(definition, true);
    o->CollateClause = position;
    if (position != nullptr) markKeyword(rawToken(position, 0));
    return o;
}

TKx_Node* TKxParserMySQLSql::alterChange(TSourceToken* change, TSourceToken* column,
                                         TSourceToken* oldName, TKx_Node* definition,
                                         TKx_DummyNode* position) {
    // Two names are involved: the old one goes to AlterColumnName and NameAttr, the new one is
    // part of the definition.
    TKxAlterTableOption* o = alterOption(atoChangeColumn, change);
    o->AlterColumnKeyword = column;
    o->AlterColumnName = oldName;
    o->NameAttr = attr(oldName);
    o->ElementList = yaccmakeList1(definition, true);
    o->CollateClause = position;
    if (position != nullptr) markKeyword(rawToken(position, 0));
    // The statement walks no part of this option: its range is given, so that it is laid out
    // as a whole on a line of its own.
    o->setStartToken(change);
    // With a position clause, its last raw token ends the option: AFTER c has two raw tokens, so
    // index 1 gives c, and FIRST has one, so index 0 gives FIRST. Without it, CHANGE a b INT NOT
    // NULL ends at NULL, the last token of the definition.
    o->setEndToken(position != nullptr ? rawToken(position, rawCountOf(position) - 1)
                                       : lastTokenOfColumn(definition));
    return o;
}

TKx_Node* TKxParserMySQLSql::alterRename(TSourceToken* rename, TSourceToken* toOrAs,
                                         TSourceToken* name) {
    // The new table name uses the same fields that hold a column name in the other options, so the
    // option type decides what AlterColumnName means. TO or AS is kept in ColumnPropertyToken.
    TKxAlterTableOption* o = alterOption(atoRenameTable, rename);
    o->ColumnPropertyToken = markKeyword(toOrAs);
    o->AlterColumnName = name;
    o->NameAttr = attr(name);
    o->setStartToken(rename);
    o->setEndToken(name);
    return o;
}

TKx_Node* TKxParserMySQLSql::alterColumnDefault(TSourceToken* alter, TSourceToken* column,
                                                TSourceToken* name, TSourceToken* setOrDrop,
                                                TSourceToken* defaultToken, TSourceToken* value) {
    // The verb here is ALTER and has a field of its own, so no leading word is passed and AddToken
    // stays free for SET.
    TKxAlterTableOption* o = alterOption(atoAlterColumn, nullptr);
    o->AlterToken = alter;
    o->AlterColumnKeyword = column;
    o->AlterColumnName = name;
    o->NameAttr = attr(name);
    // The presence of a value tells SET from DROP; the word itself is not examined. A caller that
    // passes SET must therefore pass the value too.
    if (value != nullptr)
        o->AddToken = setOrDrop;
    else
        o->DropToken = setOrDrop;
    o->ColumnPropertyToken = defaultToken;
    o->WithToken = value;
    o->setStartToken(alter);
    // SET DEFAULT 0 ends at 0, while DROP DEFAULT has no value and ends at the word DEFAULT.
    o->setEndToken(value != nullptr ? value : defaultToken);
    return o;
}

TKx_Node* TKxParserMySQLSql::alterDropColumn(TSourceToken* drop, TSourceToken* column,
                                             TSourceToken* name) {
    TKxAlterTableOption* o = alterOption(atoDropColumn, nullptr);
    o->DropToken = drop;
    o->AlterColumnKeyword = column;
    o->AlterColumnName = name;
    o->NameAttr = attr(name);
    // The column is recorded in two forms: as single fields, and as a one-item list whose item
    // holds the optional COLUMN word and the name. Both must be changed together. The kind -9999
    // says that the item has no kind of its own.
    TKx_DummyNode* item = wordsClause(-9999, {column, name});
    o->MssqlDropItems = yaccmakeList1(item, true);
    return o;
}

TKx_Node* TKxParserMySQLSql::alterDropKey(TKxAlterTableOptionType type, TSourceToken* drop,
                                          TSourceToken* first, TSourceToken* second,
                                          TSourceToken* name) {
    // Serves the drops of keys and indexes, with the type chosen by the caller. For DROP FOREIGN
    // KEY fk, `first` is FOREIGN, `second` is KEY and `name` is fk.
    TKxAlterTableOption* o = alterOption(type, nullptr);
    o->DropToken = drop;
    o->ConstraintToken = first;
    o->ColumnPropertyToken = second;
    o->ConstraintName = name;
    o->setStartToken(drop);
    // DROP PRIMARY KEY has no name, so the option ends at KEY. When `name` is null, `second` must
    // be given or the range has no end.
    o->setEndToken(name != nullptr ? name : second);
    return o;
}

// ---- Data types -------------------------------------------------------------------------------

TKx_TypeName* TKxParserMySQLSql::typeName(TKxFieldDataType kind, TSourceToken* word) {
    // The base of every type built here. The length, suffix and list helpers add to this node and
    // return it, so the calls can be nested as in charType.
    auto* t = yaccmakenode<TKx_TypeName>();
    t->DataType = kind;
    t->Set_stTypename(word);
    return t;
}

TKx_TypeName* TKxParserMySQLSql::typeLength(TKx_TypeName* type, TKx_DummyNode* length) {
    // A type without a length passes through unchanged. For DECIMAL(10,2) the five tokens are the
    // opening parenthesis, 10, the comma, 2 and the closing parenthesis; a single length such as
    // VARCHAR(20) is stored as the precision.
    if (length == nullptr) return type;
    type->_stLeftParen = length->Token1;
    type->_stPrecision = length->Token2;
    type->SetSeparatorToken2(length->Token3);
    type->_stScale = length->Token4;
    type->_stRightParen = length->Token5;
    return type;
}

TKx_TypeName* TKxParserMySQLSql::numericSuffix(TKx_TypeName* type, TSourceToken* unsignedToken,
                                               TSourceToken* zerofill) {
    // Each word has a fixed field, so ZEROFILL without UNSIGNED still lands in _stSuffix2 and
    // leaves _stSuffix null.
    type->_stSuffix = unsignedToken;
    type->_stSuffix2 = zerofill;
    return type;
}

TKx_TypeName* TKxParserMySQLSql::charType(TKxFieldDataType kind, TSourceToken* national,
                                          TSourceToken* word, TSourceToken* varying,
                                          TKx_DummyNode* length, TKx_DummyNode* attrs) {
    TKx_TypeName* t = typeLength(typeName(kind, word), length);
    t->_stPrefix = markKeyword(national);  // NATIONAL is read as a name elsewhere
    // Holds the VARYING of CHARACTER VARYING, which stands between the type word and the length.
    t->_stMiddleWord = varying;
    t->TrailerGroup = attrs;
    // Tokens 1, 2 and 4 are marked as keywords. Token 3 is passed over on purpose, so the loop
    // must not be widened to a plain range.
    if (attrs != nullptr)
        for (TSourceToken* w : {attrs->Token1, attrs->Token2, attrs->Token4}) markKeyword(w);
    return t;
}

TKx_TypeName* TKxParserMySQLSql::valueListType(TKxFieldDataType kind, TSourceToken* word,
                                               TSourceToken* open, TKx_List* values,
                                               TSourceToken* close, TKx_DummyNode* attrs) {
    TKx_TypeName* t = typeName(kind, word);
    // The parentheses use the same fields as those of a length in typeLength, so a type carries
    // either a value list, as in ENUM('a', 'b'), or a length. ValueList tells which one it is.
    t->_stLeftParen = open;
    t->ValueList = values;
    t->_stRightParen = close;
    t->TrailerGroup = attrs;
    return t;
}

// ---- CREATE INDEX, CREATE VIEW, CREATE DATABASE -----------------------------------------------

TKx_Node* TKxParserMySQLSql::createIndex(TSourceToken* create, TKx_DummyNode* kind,
                                         TSourceToken* index, TSourceToken* name,
                                         TKx_DummyNode* usingClause, TSourceToken* on,
                                         TKx_Node* table, TSourceToken* open, TKx_List* columns,
                                         TSourceToken* close) {
    // `kind` must be a node even for a plain index, since its Int1 and Token1 are read untested.
    // This statement gets no raw tokens: its words go to named fields, and its start is set to
    // CREATE explicitly.
    auto* s = yaccmakenode<TKx_CreateIndexSqlStatement>();
    s->IndexKind = static_cast<TCreateIndexOption>(kind->Int1);
    s->_stIndexKind = kind->Token1;
    s->_stCreate = create;
    s->setStartToken(create);
    s->_stIndex = index;
    s->IndexName = attr(name);
    s->ClauseAfterColumns = usingClause;
    s->_stOn = on;
    s->TableName = static_cast<TKx_Attr*>(table);
    s->_stLeftParen = open;
    s->ElementList = columns;
    s->_stRightParen = close;
    return s;
}

TKx_Node* TKxParserMySQLSql::createView(TSourceToken* create, TSourceToken* orToken,
                                        TSourceToken* replace, TKx_DummyNode* algorithm,
                                        TKx_DummyNode* definer, TKx_DummyNode* security,
                                        TSourceToken* view, TKx_Node* name, TKx_DummyNode* columns,
                                        TSourceToken* as, TKx_Node* query,
                                        TKx_DummyNode* checkOption) {
    // `columns` and `checkOption` must be nodes even when the view has neither part. `algorithm`,
    // `definer` and `security` may be null.
    auto* s = yaccmakenode<TKx_CreateViewSqlStatement>();
    s->Slot1 = algorithm;
    s->Slot2 = definer;
    s->Slot3 = security;
    s->ViewName = static_cast<TKx_Attr*>(name);
    s->ColumnListNode = columns;
    s->ColumnList = static_cast<TKx_List*>(columns->Node5);
    s->Query = static_cast<TKx_SelectStmt*>(query);
    s->ViewRestriction = static_cast<TViewRestrictionType>(checkOption->Int1);
    s->RestrictionNode = checkOption;
    s->RestrictionConstraintName = checkOption->Str1;
    // Every raw token of the check option is a keyword, as in WITH CASCADED CHECK OPTION, so all
    // are marked. An absent option has a count of zero and the loop does nothing.
    for (int i = 0; i < rawCountOf(checkOption); ++i) markKeyword(rawToken(checkOption, i));
    // The raw tokens are the words before the name in text order, then VIEW and AS: the statement
    // lays out every word before VIEW as a leading word. OR REPLACE is among them, so the
    // statement's own OR REPLACE flag stays unset and its rebuilt text does not repeat it.
    addRaw(s, create);
    addRaw(s, orToken);
    addRaw(s, replace);
    // The order of this list is the order in which the clauses reach the raw tokens, so it has to
    // match the order of the text.
    for (TKx_DummyNode* c : {algorithm, definer, security}) {
        if (c == nullptr) continue;
        // Positions 1 to 3 of `algorithm` and `security` are marked as keywords, but just position
        // 1 of `definer`. In DEFINER = u @ h the user and the host thus stay names.
        for (int i = 1; i <= 5; ++i) {
            TSourceToken* t = c->tokenAt(i);
            if (t == nullptr) continue;
            // The words of the clause are keywords; the user, host and algorithm names are not.
            if (i == 1 || (i == 2 && c != definer) || (c == security && i == 3) ||
                (c == algorithm && i == 3))
                markKeyword(t);
            // The token is added whether it was marked or not, so names keep their place between
            // the keywords. Empty positions are skipped above, so a token's raw index is not its
            // position in the clause.
            addRaw(s, t);
        }
    }
    // VIEW ends the run of leading words, so it must come after all the clauses. The view name is
    // not a raw token and is found in ViewName.
    addRaw(s, markKeyword(view));
    addRaw(s, as);
    return s;
}

TKx_Node* TKxParserMySQLSql::createDatabase(TSourceToken* create, TSourceToken* database,
                                            TKx_DummyNode* ifNotExists, TSourceToken* name,
                                            TKx_DummyNode* charset) {
    auto* s = yaccmakenode<TKx_CreateDatabaseStmt>();
    addRaw(s, create);
    addRaw(s, database);
    // The three words are copied into the raw tokens one by one, whereas createTable keeps the
    // clause node itself.
    if (ifNotExists != nullptr) {
        addRaw(s, ifNotExists->Token1);
        addRaw(s, ifNotExists->Token2);
        addRaw(s, ifNotExists->Token3);
    }
    s->_stDatabaseName = name;
    if (charset != nullptr) {
        // Slot1 the character-set clause, Slot2 the collation clause.
        if (charset->Int1 == 1 || charset->Int1 == 3)
            s->Slot1 = wordsClause(1, {charset->Token1, charset->Token2, charset->Token3});
        // Int1 tells which parts were written: 1 the character set, 2 the collation, 3 both. With
        // the collation alone, its words start at token 1.
        if (charset->Int1 == 2) s->Slot2 = wordsClause(2, {charset->Token1, charset->Token2});
        // With both parts, CHARACTER SET utf8 COLLATE utf8_bin fills tokens 1 to 3 and then 4 and
        // 5, so the collation is read from token 4.
        if (charset->Int1 == 3) s->Slot2 = wordsClause(2, {charset->Token4, charset->Token5});
        // The names are token 3 and 5, or token 2 of COLLATE name alone.
        for (int i = 1; i <= 5; ++i)
            if (i != 3 && i != 5 && !(charset->Int1 == 2 && i == 2))
                markKeyword(charset->tokenAt(i));
    }
    return s;
}

// ---- DROP -----------------------------------------------------------------------------------

TKx_Node* TKxParserMySQLSql::dropTable(TSourceToken* drop, TKx_DummyNode* temporary,
                                       TSourceToken* table, TKx_DummyNode* ifExists,
                                       TKx_List* names, TSourceToken* behaviour) {
    auto* s = yaccmakenode<TKx_DropTableStmt>();
    // As in createTable, `temporary` must be a node even when the word TEMPORARY is absent.
    // `ifExists` is stored without being read.
    s->TempTableType = static_cast<TkxTempTableType>(temporary->Int1);
    s->Slot1 = temporary;
    markKeyword(temporary->Token1);
    s->Slot2 = ifExists;
    s->TableNameList = names;
    // Holds the word that may follow the names, RESTRICT or CASCADE, as a bare token. It is not
    // added to the raw tokens.
    s->Slot3 = behaviour;
    addRaw(s, drop);
    addRaw(s, table);
    return s;
}

TKx_Node* TKxParserMySQLSql::dropIndex(TSourceToken* drop, TSourceToken* index, TSourceToken* name,
                                       TSourceToken* force) {
    auto* s = yaccmakenode<TKx_DropIndexSqlStatement>();
    s->IndexName = attr(name);
    // FORCE is recorded twice, as this flag and as a token passed on to the raw tokens, so a
    // change to one must be carried over to the other.
    s->WithForce = force != nullptr;
    addRaw(s, drop);
    addRaw(s, index);
    addRaw(s, force);
    return s;
}

TKx_Node* TKxParserMySQLSql::dropView(TSourceToken* drop, TSourceToken* view, TKx_Node* name) {
    auto* s = yaccmakenode<TKx_DropViewSqlStatement>();
    // The name is stored as the plain node it arrives as, without the cast to TKx_Attr that
    // createView applies to its name.
    s->ViewName = name;
    addRaw(s, drop);
    addRaw(s, view);
    return s;
}

}  // namespace mysql
}  // namespace zant
