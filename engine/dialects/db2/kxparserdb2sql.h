// TKxParserdb2Sql, the parser of the DB2 dialect: the parser run time as host of the shared LR
// driver, the DB2 driver policy (no recovery: a rejected statement goes to the fallback
// formatter), and the helpers its grammar actions call. kxparserdb2sql.y holds the grammar; the
// tables and the action routine are generated from it into the build tree.
#pragma once

#include <initializer_list>
#include <unordered_set>

#include "core/kxlrdriver.h"
#include "core/kxyacclib.h"

namespace zant {

class TKx_Attr;
class TKx_Const;
class TKx_DummyNode;
class TKx_FuncCall;
class TKx_TypeName;
class TKxConstraint;

// The parser lives in zant::db2 beside its generated token codes and tables (which would clash
// with other names in zant); the using-declarations at the end bring it into zant.
namespace db2 {

/// db2YYSType – the value record of the DB2 grammar. A terminal's value holds only its token; a
/// value is always copied whole.
struct db2YYSType {
    TKx_Attr* nameNode = nullptr;     ///< a (qualified) object or column name
    TKx_DummyNode* clause = nullptr;  ///< a clause held as a token range
    TKx_Node* node = nullptr;         ///< statement, clause and expression nodes
    TKx_TypeName* typeName = nullptr;
    TKx_List* list = nullptr;
    TSourceToken* token = nullptr;  ///< the token of a terminal
};

/// The driver policy of the DB2 grammar: no recovery, one retry through the token-error
/// handler, "end of input" as the error text at the end, the DB2 token names.
const TKxLrPolicy& Db2LrPolicy();

/// The DB2 keyword-token table of expected-token messages (71 rows, searched from the first).
std::span<const TRWord> Db2TokenNames();

/// TKxParserdb2Sql – one instance per statement object. Set the token list (and the read
/// position 0, the owner statement and the handlers), call yyparse, then take rootNode after a
/// result of 0 with no error reported.
class TKxParserdb2Sql final : public TKxLrParser<db2YYSType> {
public:
    explicit TKxParserdb2Sql(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxParserdb2Sql"; }

    /// 0 accepted, 1 not accepted (a syntax error, a stack overflow, nothing but blanks and
    /// comments).
    int yyparse() override;
    /// After a parse: the words read as keywords that the lexer typed as names take keyword case.
    void markContextKeywords();
    /// A grammar action took a word that may be a keyword as a name (FROM log, ON level).
    void readAsName(const TSourceToken* word) {
        if (word != nullptr) readAsNames_.insert(word);
    }
    /// The statement's node; raises EKxError when the parse left none.
    TKx_Node* StatementRoot() override;

    void yyaction(int yyrule, db2YYSType& yyval, db2YYSType* yyvs) override;
    template <int Part>
    void yyactionPart(int yyrule, db2YYSType& yyval, db2YYSType* yyvs);

    void ResetBeforeAction(db2YYSType& yyval) override {
        yyval.node = nullptr;
        yyval.token = nullptr;
    }

    /// Scratch slots of the grammar actions: hold a node while one action assembles its result.
    TKx_Node* WorkNode1 = nullptr;
    TKx_Node* WorkNode2 = nullptr;
    TKx_Node* WorkNode3 = nullptr;

private:
    /// The words that may be keywords which this parse's actions took as names (set by
    /// readAsName, read by markContextKeywords; cleared by yyparse).
    std::unordered_set<const TSourceToken*> readAsNames_;

public:

    // Helpers of the grammar actions (statements and queries: kxparserdb2sql.cpp and
    // kxparserdb2sql_query.cpp; names, constants and types: kxparserdb2sql_names.cpp;
    // expressions and calls: kxparserdb2sql_expr.cpp).

    /// A statement kept as its keyword tokens (the second may be nullptr).
    TKx_Node* rawStatement(TSourceToken* keyword, TSourceToken* second);
    /// The raw capture: appends `start` to the node's raw tokens, then every token read from the
    /// token source up to the ';' that ends the statement, which is given back. Only a rule that
    /// is reduced before a look-ahead is read may call it (tools/lrgen checks this).
    void make_stmt(TKx_Node* node, TSourceToken* start);
    /// A _TDb2DummyStmt whose raw tokens begin with `first` (none for nullptr); the rule's
    /// action then calls make_stmt.
    TKx_Node* dummyStmt(TSourceToken* first);
    /// A statement kept as its words (COMMIT, ROLLBACK TO SAVEPOINT s, LOCK TABLE t IN SHARE
    /// MODE): a _TDb2DummyStmt whose raw tokens are the words from `first` to `last` (`first`
    /// alone when `last` is nullptr).
    TKx_Node* spanStatement(TSourceToken* first, TSourceToken* last);
    /// TRUNCATE TABLE name [IMMEDIATE].
    TKx_Node* truncateTable(TSourceToken* truncate, TSourceToken* table, TKx_Attr* name,
                            TSourceToken* immediate);
    TKx_DummyNode* clause();
    /// A clause whose tokens are Token1, Token2, ... in the order given.
    TKx_DummyNode* tokenClause(std::initializer_list<TSourceToken*> tokens);

    // Routines, triggers and SQL PL statements (kxparserdb2sql_routine.cpp).

    /// One routine option of `kind` (1 to 26) with its words, wrapped in its option item.
    TKx_Node* routineOption(int kind, std::initializer_list<TSourceToken*> words);
    /// SOURCE name [( [types] )] or SOURCE SPECIFIC name (kind 23), wrapped in its option item.
    TKx_Node* sourceOption(TSourceToken* source, TSourceToken* specific, TSourceToken* specificName,
                           TKx_Attr* name, TSourceToken* open, TKx_List* types,
                           TSourceToken* close);
    /// PREDICATES ( WHEN op value ... ): `constant` or EXPRESSION AS name, the two clauses in
    /// written order (`order` 1 data filter first, 2 index exploitation first).
    TKx_Node* predicateSpec(std::initializer_list<TSourceToken*> words, TKx_Node* constant,
                            TSourceToken* expression, TSourceToken* as, TSourceToken* name,
                            TKx_Node* filter, TKx_Node* exploitation, int order);
    TKx_Node* routineParameter(TSourceToken* mode, TSourceToken* name, TKx_TypeName* type,
                               TSourceToken* as, TSourceToken* locator);
    /// A list of one or two items (two where one written group holds two options).
    TKx_List* itemList(TKx_Node* first, TKx_Node* second = nullptr);
    /// Appends the items of `more` to `list`.
    TKx_List* appendItems(TKx_List* list, TKx_List* more);
    /// An item of a list of body statements or declarations: `terminator` its ';'.
    TKx_List* appendTerminated(TKx_List* list, TKx_Node* item, TSourceToken* terminator);
    /// A statement of a procedure body wrapped with its label.
    TKx_Node* procedureStatement(TSourceToken* label, TKx_Node* statement);
    /// SET held as raw tokens (form 2): SET in SetToken, `word` (INTEGRITY or CURRENT) the first
    /// raw token; the rule's action adds the rest.
    TKx_Node* rawSet(TSourceToken* set, TSourceToken* word);
    /// SIGNAL or RESIGNAL: `sqlstate`, `value` and the value token, or a condition name.
    TKx_Node* signalStmt(TSourceToken* signal, TSourceToken* sqlstate, TSourceToken* value,
                         TSourceToken* stateValue, TSourceToken* condition, TKx_Node* message);
    /// FOR name AS [cursor CURSOR [WITH HOLD] FOR] query DO statements END FOR [label]: `words`
    /// are FOR, name, AS, cursor, CURSOR, WITH, HOLD, FOR, DO, END, FOR, in written order.
    TKx_Node* forStmt(TSourceToken* label, std::initializer_list<TSourceToken*> words,
                      TKx_Node* query, TKx_List* statements, TSourceToken* endLabel);

    // Data-change statements (kxparserdb2sql_dml.cpp).

    /// INSERT INTO target [INCLUDE (...)] source [isolation]; `source` is a TKxinsert_rest.
    TKx_Node* insertStmt(TSourceToken* insert, TSourceToken* into, TKx_Node* target,
                         TKx_Node* include, TKx_Node* source, TKx_Node* isolation);
    /// VALUES rows as the inserted data: `rows` are the row nodes of insertRow.
    TKx_Node* insertRows(TSourceToken* values, TKx_List* rows);
    /// A row of INSERT ... VALUES read as one operand (1, or (1) read as a parenthesised
    /// expression): a row node of result targets, with the parentheses when it has them.
    TKx_Node* insertRow(TKx_Node* value);
    /// A row of INSERT ... VALUES read as a list in parentheses; `values` are rowValue targets.
    TKx_Node* insertRow(TSourceToken* open, TKx_List* values, TSourceToken* close);
    /// A value of a row: its result target, which keeps the value's separator.
    TKx_Node* rowValue(TKx_Node* value);
    /// Gives a row after the first its comma; a row without parentheses gives it to its value
    /// too. Answers the row.
    TKx_Node* insertRowAfter(TSourceToken* comma, TKx_Node* row);
    TKx_Node* insertQuery(TKx_Node* query);
    /// A table changed by INSERT, UPDATE or DELETE: the name, its correlation clause, and the
    /// insert column list with its parentheses (each may be nullptr).
    TKx_Node* dmlTarget(TKx_Attr* name, TKx_Node* correlation, TSourceToken* open,
                        TKx_List* columns, TSourceToken* close);
    TKx_Node* includeColumns(TSourceToken* include, TSourceToken* open, TKx_List* columns,
                             TSourceToken* close);
    TKx_Node* updateStmt(TSourceToken* update, TKx_Node* target, TKx_Node* include,
                         TSourceToken* set, TKx_List* assignments, TKx_DummyNode* where,
                         TKx_Node* isolation);
    /// MERGE: `words` are MERGE, INTO, USING, ON; `whens` the WHEN items, `elseIgnore` ELSE
    /// IGNORE or nullptr.
    TKx_Node* mergeStmt(std::initializer_list<TSourceToken*> words, TKx_Node* target,
                        TKx_Node* source, TKx_Node* condition, TKx_List* whens,
                        TKx_DummyNode* elseIgnore);
    /// DELETE FROM target [INCLUDE (...) [[SET] assignments]] [WHERE ...] [isolation]; `set` is
    /// the SET before the assignments, nullptr when not written.
    TKx_Node* deleteStmt(TSourceToken* deleteToken, TSourceToken* from, TKx_Node* target,
                         TKx_Node* include, TKx_List* assignments, TKx_DummyNode* where,
                         TKx_Node* isolation, TSourceToken* set = nullptr);

    // Definition statements (kxparserdb2sql_ddl.cpp).

    /// CREATE TABLE t (elements) and the table clauses after them (nullptr when none).
    TKx_Node* createTable(TSourceToken* create, TSourceToken* table, TKx_Attr* name,
                          TSourceToken* open, TKx_List* elements, TSourceToken* close,
                          TKx_List* clauses);
    /// CREATE TABLE t [(names)] AS query [materialized query table options].
    TKx_Node* createTableAs(TSourceToken* create, TSourceToken* table, TKx_Attr* name,
                            TSourceToken* open, TKx_List* names, TSourceToken* close,
                            TSourceToken* as, TKx_Node* query, TKx_Node* materialized);
    TKx_Node* createTableLike(TSourceToken* create, TSourceToken* table, TKx_Attr* name,
                              TSourceToken* like, TKx_Attr* likeName);
    /// CREATE TABLE t [(names)] FOR u PROPAGATE IMMEDIATE; `words` holds FOR, -, PROPAGATE,
    /// IMMEDIATE.
    TKx_Node* createTableFor(TSourceToken* create, TSourceToken* table, TKx_Attr* name,
                             TSourceToken* open, TKx_List* names, TSourceToken* close,
                             TKx_DummyNode* words, TKx_Attr* source);
    TKx_Node* columnDef(TSourceToken* name, TKx_TypeName* type, TKx_List* constraints);
    TKx_Node* partitionWord(TSourceToken* word);
    /// PARTITIONING KEY ( columns ) [USING HASHING]: `words` are PARTITIONING, KEY, "(", ")".
    TKx_Node* partitioningKey(std::initializer_list<TSourceToken*> words, TKx_List* columns,
                              TSourceToken* usingToken, TSourceToken* hashing);
    TKx_Node* organizeDimensions(TSourceToken* organize, TSourceToken* by,
                                 TSourceToken* dimensions, TSourceToken* open, TKx_List* columns,
                                 TSourceToken* close);
    /// `words`: ORGANIZE, BY, KEY, SEQUENCE, "(", ")", ALLOW|DISALLOW, OVERFLOW.
    TKx_Node* organizeKeySequence(std::initializer_list<TSourceToken*> words, TKx_List* specs);
    /// `words`: column, STARTING, FROM, start, ENDING, AT, end (absent ones nullptr).
    TKx_Node* keySequenceItem(std::initializer_list<TSourceToken*> words);
    /// `words`: IN, ts, INDEX, IN, ts, LONG, IN, ts (absent ones nullptr).
    TKx_Node* inTablespace(std::initializer_list<TSourceToken*> words);
    TKx_Node* tableOptions(TSourceToken* options, TSourceToken* open, TKx_List* items,
                           TSourceToken* close);
    /// Form 1 (WITH NO DATA in Word1 … Word3) or 2 (Word3 … Word7 and the two groups).
    TKx_Node* materializedOptions(int form, std::initializer_list<TSourceToken*> words,
                                  TKx_DummyNode* optimization, TKx_DummyNode* maintained);
    TKxConstraint* constraint(TKxConstraintType type, TKxConstraintLevel level);
    /// CONSTRAINT name before `inner`.
    TKx_Node* namedConstraint(TSourceToken* keyword, TSourceToken* name, TKx_Node* inner);
    /// NOT NULL or NULL.
    TKx_Node* simpleConstraint(TKxConstraintType type, TKxConstraintLevel level,
                               TSourceToken* notToken, TSourceToken* nullToken);
    /// UNIQUE or PRIMARY KEY, with the key columns at table level.
    TKx_Node* keyConstraint(TKxConstraintType type, TKxConstraintLevel level, TSourceToken* first,
                            TSourceToken* key, TSourceToken* open, TKx_List* columns,
                            TSourceToken* close);
    TKx_Node* checkConstraint(TSourceToken* check, TSourceToken* open, TKx_Node* condition,
                              TSourceToken* close, TKx_Node* attributes);
    TKx_Node* referenceConstraint(TSourceToken* foreign, TSourceToken* key, TSourceToken* open,
                                  TKx_List* columns, TSourceToken* close, TKx_Node* references,
                                  TKx_Node* attributes);
    TKx_Node* refClause(TSourceToken* references, TKx_Attr* table, TKx_DummyNode* columns,
                        TKx_DummyNode* actions);
    /// ON DELETE and ON UPDATE in one holder: Int1 the action kind, Int2 and Int3 the delete
    /// and update actions, the words in written order.
    TKx_DummyNode* keyActions(TKx_DummyNode* first, TKx_DummyNode* second, bool deleteFirst);
    TKx_Node* constraintAttributes(TKx_DummyNode* enforcement, TKx_DummyNode* optimization,
                                   int order);
    TKx_Node* lobOption(TSourceToken* notLogged, TSourceToken* logged, TSourceToken* notCompact,
                        TSourceToken* compact);
    TKx_Node* generatedConstraint(TKx_Node* spec);
    /// INLINE LENGTH n or COMPRESS SYSTEM DEFAULT.
    TKx_Node* wordsConstraint(TKxConstraintType type, TKx_DummyNode* words);
    /// LINKTYPE URL ... LINK CONTROL [options | MODE DB2OPTIONS]: the words, the file-link
    /// options (INTEGRITY ... ON UNLINK ...) in the words' Node1 when given.
    TKx_Node* datalinkOption(TKx_DummyNode* words, TKx_DummyNode* fileLinkOptions);
    TKx_Node* defaultSpec(TSourceToken* with, TSourceToken* defaultToken, TKx_Node* value);
    /// `words`: GENERATED, ALWAYS, BY, DEFAULT, AS, IDENTITY (absent ones nullptr).
    TKx_Node* identitySpec(std::initializer_list<TSourceToken*> words, TSourceToken* open,
                           TKx_List* options, TSourceToken* close);
    /// `words`: GENERATED, ALWAYS, AS, "(", INTEGER or nullptr, ")".
    TKx_Node* generationSpec(std::initializer_list<TSourceToken*> words, TKx_Node* expressionNode);
    /// `words`: CREATE, UNIQUE or nullptr, INDEX, ON, "(", ")".
    TKx_Node* createIndex(std::initializer_list<TSourceToken*> words, TKx_Attr* name,
                          TKx_Attr* table, TKx_List* columns, TKx_Node* include);
    TKx_Node* indexColumn(TKx_Node* value, TSourceToken* direction);
    TKx_Node* createView(TSourceToken* create, TSourceToken* orToken, TSourceToken* replace,
                         TSourceToken* view, TKx_Attr* name, TKx_DummyNode* columns,
                         TSourceToken* as, TKx_Node* query, TKx_Node* restriction);
    /// WITH CHECK OPTION [CONSTRAINT name] or WITH READ ONLY: the words as raw tokens.
    TKx_Node* viewRestriction(TViewRestrictionType kind, std::initializer_list<TSourceToken*> words);
    TKx_Node* dropTable(std::initializer_list<TSourceToken*> words, TKx_Attr* name);
    TKx_Node* dropIndex(std::initializer_list<TSourceToken*> words, TKx_Attr* name);
    TKx_Node* dropView(std::initializer_list<TSourceToken*> words, TKx_Attr* name);

    // ALTER TABLE (kxparserdb2sql_alter.cpp).

    TKx_Node* alterTable(TSourceToken* alter, TSourceToken* table, TKx_Attr* name,
                         TKx_List* options);
    /// One action of `type` whose tokens and nodes are `pieces` in written order.
    TKx_Node* alterOption(TKxAlterTableOptionType type, std::initializer_list<TKxVisitedAbs*> pieces);
    /// DROP of a key or constraint: `kind` 1 to 7 (PRIMARY KEY … RESTRICT ON DROP).
    /// A table attribute action (PCTFREE 10, DATA CAPTURE CHANGES, VOLATILE ...): its words as
    /// the action's pieces.
    TKx_Node* attributeOption(TKx_DummyNode* words);
    TKx_Node* dropConstraint(TKxAlterTableOptionType type, int kind,
                             std::initializer_list<TSourceToken*> words);
    /// A column alteration of `form` 1 to 7: `words` from the column name on, in written order
    /// (without the node), `node` the data type, clause or expression of forms 1 to 3.
    TKx_Node* columnAlteration(int form, std::initializer_list<TSourceToken*> words, TKx_Node* node);

    // Queries.

    /// The WITH prefix of a query: WITH and the common table expressions.
    TKx_Node* ctePrefix(TKx_Node* query, TSourceToken* with, TKx_List* ctes);
    TKx_Node* cteDefinition(TKx_Attr* name, TSourceToken* open, TKx_List* columns,
                            TSourceToken* close, TSourceToken* as, TKx_Node* query);
    /// One more pair of parentheses around a query: "(" first in its raw tokens, ")" after the
    /// pairs it has, and one more in its outer count.
    TKx_Node* wrapQuery(TSourceToken* open, TKx_Node* query, TSourceToken* close);
    /// ORDER BY on a query; the parentheses written so far become its inner ones. Raises
    /// EKxError "Multiple ORDER BY clauses not allowed" on a query that has one.
    TKx_Node* orderQuery(TKx_Node* query, TKx_DummyNode* orderBy);
    /// FETCH FIRST on a query; nothing for a nullptr clause.
    TKx_Node* fetchFirstQuery(TKx_Node* query, TKx_Node* fetchFirst);
    /// The trailing FOR UPDATE, FOR READ ONLY, OPTIMIZE FOR and isolation clauses of a query.
    TKx_Node* trailerQuery(TKx_Node* query, TKx_List* clauses);
    TKx_Node* queryBlock(TSourceToken* select, TKx_Node* distinctNode, TKx_List* items,
                         TKx_DummyNode* into, TKx_DummyNode* from, TKx_DummyNode* where,
                         TKx_DummyNode* groupHaving);
    /// A set operation; with ALL the ALL form of `type`.
    TKx_Node* setOperation(TSelectSetType type, TSourceToken* op, TSourceToken* all, TKx_Node* left,
                           TKx_Node* right);
    TKx_Node* valuesClause(TSourceToken* values, TKx_List* rows, TSourceToken* into,
                           TKx_List* names);
    /// A query of VALUES rows.
    TKx_Node* valuesQuery(TKx_Node* valuesClause);
    TKx_Node* distinct(TDistinctType type, TSourceToken* keyword);
    TKx_DummyNode* orderBy(TSourceToken* order, TSourceToken* by, TKx_List* items);
    TKx_Node* sortItem(TKx_Node* expression, TSourceToken* direction, TKx_DummyNode* nulls);
    TKx_Node* sortOrderOf(TSourceToken* order, TSourceToken* of, TKx_Attr* table);
    TKx_Node* sortInputSequence(TSourceToken* input, TSourceToken* sequence);
    /// NULLS FIRST (kind 1) or NULLS LAST (kind 2).
    TKx_DummyNode* nullsOrder(int kind, TSourceToken* nulls, TSourceToken* word);
    TKx_Node* forUpdate(int kind, TKx_List* columns, TKx_DummyNode* wait,
                        std::initializer_list<TSourceToken*> keywords);
    /// WAIT n: Str1 the word, Int1 the number (0 when it is not one).
    TKx_DummyNode* lockWait(TSourceToken* keyword, TSourceToken* number);
    /// The pair holder of GROUP BY (Node1) and HAVING (Node2).
    TKx_DummyNode* groupHaving(TKx_DummyNode* groupBy, TSourceToken* having, TKx_Node* condition);
    TKx_DummyNode* groupBy(TSourceToken* group, TSourceToken* by, TKx_List* items);
    TKx_Node* groupByItem(TKx_Node* expression);
    /// ROLLUP, CUBE or GROUPING SETS over a parenthesis expression of the elements.
    TKx_Node* groupingExpr(TKxOpType kind, TSourceToken* op, TSourceToken* second,
                           TSourceToken* open, TKx_List* elements, TSourceToken* close);
    TKx_Node* tableRef(TKx_Node* source, TKx_Node* aliasClause, TKx_Node* sample);
    /// FINAL / NEW / OLD TABLE ( statement ): the node of the data-change table reference.
    TKx_Node* dataChangeRef(int kind, TSourceToken* tableKind, TSourceToken* table,
                            TSourceToken* open, TKx_Node* statement, TSourceToken* close);
    /// TABLE ( query or expression ), ONLY ( name ) or OUTER ( name ), [correlation].
    TKx_Node* tableFunction(TSourceToken* table, TSourceToken* open, TKx_Node* inner,
                            TSourceToken* close, TKx_Node* aliasClause);
    TKx_Node* tableSample(TSourceToken* keyword, TSourceToken* bernoulli, TSourceToken* system,
                          TSourceToken* open, TKx_Node* percent, TSourceToken* close,
                          TKx_DummyNode* repeatable);
    TKx_Node* nestedJoin(TSourceToken* open, TKx_Node* join, TSourceToken* close,
                         TKx_Node* aliasClause);
    TKx_Node* wordJoin(TJoinType type, TSourceToken* first, TSourceToken* second, TKx_Node* left,
                       TKx_Node* right);
    TKx_Node* joinExpr(TKx_DummyNode* kind, TSourceToken* join, TKx_Node* left, TKx_Node* right,
                       TKx_Node* condition);
    /// The join kind words: Int1 the join type, Token1 the word, Token2 OUTER.
    TKx_DummyNode* joinKind(TJoinType type, TSourceToken* word, TSourceToken* outer);
    TKx_Node* joinOn(TSourceToken* on, TKx_Node* condition);
    TKx_Node* joinUsing(TSourceToken* usingToken, TSourceToken* open, TKx_List* names,
                        TSourceToken* close);
    /// An alias of one token (a name or a string), with or without AS.
    TKx_Node* alias(TSourceToken* as, TSourceToken* name);
    /// An alias of dotted name parts, with or without AS.
    TKx_Node* dottedAlias(TSourceToken* as, TKx_List* parts);
    /// The column names after a correlation name.
    TKx_Node* columnAlias(TKx_Node* aliasClause, TSourceToken* open, TKx_List* names,
                          TSourceToken* close);
    TKx_Node* resTarget(TKx_Node* value, TKx_Node* aliasClause);

    // Names, constants and data types.

    TKx_Attr* attr(TSourceToken* first, TSourceToken* separator = nullptr,
                   TKx_List* parts = nullptr);
    /// A function name that is a keyword (LEFT, YEAR ...), also kept as the name's raw token.
    TKx_Attr* keywordName(TSourceToken* keyword);
    /// A TKx_Const of `kind` over the token, which is also its raw token.
    TKx_Const* constant(TSourceToken* token, TNodeTag kind);
    /// A TKx_Const of `kind` whose raw tokens are `words`; `value` its value token.
    TKx_Const* wordsConstant(TNodeTag kind, TSourceToken* value,
                             std::initializer_list<TSourceToken*> words);
    /// A special register: every word a raw token, the first the value token.
    TKx_Const* register_(std::initializer_list<TSourceToken*> words);
    /// NEXT VALUE FOR s and its variants: the words as raw tokens, the sequence's name apart.
    TKx_Const* sequenceValue(std::initializer_list<TSourceToken*> words, TKx_Attr* sequence);
    /// A data type of `kind` named by one to three words.
    TKx_TypeName* typeName(TKxFieldDataType kind, std::initializer_list<TSourceToken*> words);
    /// The length part of a type: "(" n ")" or "(" p "," s ")" (Token1 to Token5), a LOB unit
    /// in Token6; nothing for nullptr.
    TKx_TypeName* sizedType(TKx_TypeName* type, TKx_DummyNode* length);
    /// Appends a dimension of an array suffix to `bounds` (a new list when nullptr).
    TKx_List* arrayBound(TKx_List* bounds, TSourceToken* open, TSourceToken* bound,
                         TSourceToken* close);
    /// FOR BIT DATA after a character type; nothing for nullptr.
    TKx_TypeName* bitData(TKx_TypeName* type, TKx_DummyNode* forBitData);
    TKx_TypeName* varying(TKx_TypeName* type, TSourceToken* varyingToken);

    // Expressions and calls.

    /// yaccmakeA_Expr, then the keywords appended to the expression's raw tokens.
    TKx_Node* exprWithRaw(TKxOpType kind, TSourceToken* op, TKx_Node* left, TKx_Node* right,
                          std::initializer_list<TSourceToken*> raw);
    /// An Expr_Parenthesis over a node or a list, with its parenthesis tokens.
    TKx_Node* parenthesis(TSourceToken* open, TKx_Node* inner, TSourceToken* close);
    /// A quantified comparison: `quantifier` holds the kind (Int1) and the word (Token1).
    TKx_Node* quantified(TKx_Node* left, TSourceToken* op, TKx_DummyNode* quantifier,
                         TKx_Node* right);
    TKx_DummyNode* quantifier(int kind, TSourceToken* token);
    /// IS [NOT] OF [DYNAMIC TYPE] ( types ): the words as raw tokens.
    TKx_Node* isOfType(TKx_Node* left, std::initializer_list<TSourceToken*> words,
                       TSourceToken* open, TKx_List* types, TSourceToken* close);
    /// operand DAYS and the other units: an Expr_LabelDuration over the operand and the unit.
    TKx_Node* labelledDuration(TKx_Node* operand, TSourceToken* unit);
    TKx_Node* caseExpr(TSourceToken* caseToken, TKx_Node* operand, TKx_List* whens,
                       TKx_DummyNode* elsePart, TSourceToken* endToken);
    TKx_Node* caseWhen(TSourceToken* when, TKx_Node* condition, TSourceToken* then,
                       TKx_Node* result);
    /// An ordinary call; `qualifier` is ALL, DISTINCT or "*" after "(".
    TKx_FuncCall* call(TKx_Attr* name, TSourceToken* open, TSourceToken* qualifier, TKx_List* args,
                       TSourceToken* close, TKx_Node* over);
    /// The OVER clause; absent parts are nullptr.
    TKx_Node* over(TSourceToken* overToken, TSourceToken* open, TSourceToken* partition,
                   TSourceToken* by, TKx_List* partitionList, TKx_DummyNode* orderBy,
                   TKx_DummyNode* frame, TSourceToken* close);
    /// A window frame: Token1 ROWS or RANGE, Node1 the holder of the frame's words.
    TKx_DummyNode* windowFrame(TSourceToken* unit, TKx_DummyNode* extent);
    /// A holder whose raw tokens are the given words.
    TKx_DummyNode* frameWords(std::initializer_list<TSourceToken*> words);
    /// BETWEEN bound AND bound: one holder with all the words in written order.
    TKx_DummyNode* frameBetween(TSourceToken* between, TKx_DummyNode* first, TSourceToken* andToken,
                                TKx_DummyNode* second);
    /// A special form: its keyword as the name, its parentheses and kind.
    TKx_FuncCall* special(TSourceToken* keyword, TSourceToken* open, TKxFuncType kind,
                          TSourceToken* close);
    TKx_FuncCall* extractCall(TSourceToken* keyword, TSourceToken* open, TSourceToken* field,
                              TSourceToken* from, TKx_Node* value, TSourceToken* close);
    /// TRIM ( [BOTH|LEADING|TRAILING] args ); `args` is the value or an Expr_Other FROM.
    TKx_FuncCall* trimCall(TSourceToken* keyword, TSourceToken* open, TSourceToken* side,
                           TKx_Node* args, TSourceToken* close);
    /// CAST and TREAT: the value and the type, also as one AS argument.
    TKx_FuncCall* castCall(TSourceToken* keyword, TKxFuncType kind, TSourceToken* open,
                           TKx_Node* value, TSourceToken* as, TKx_TypeName* type,
                           TSourceToken* close);
};

}  // namespace db2

using db2::db2YYSType;
using db2::TKxParserdb2Sql;

}  // namespace zant
