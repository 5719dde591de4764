// TKxParserOracleSql, the parser of Oracle SQL statements: the parser run time as host of the
// shared LR driver, the Oracle driver policy (no recovery: a rejected statement goes to the
// fallback formatter), and the helpers its grammar actions call. kxparseroraclesql.y holds the
// grammar; the tables and the action routine are generated from it into the build tree.
#pragma once

#include <initializer_list>

#include "core/kxlrdriver.h"
#include "core/kxyacclib.h"

namespace zant {

class TKx_Attr;
class TKx_DummyNode;
class TKx_TypeName;
class TKx_FuncCall;
class TKx_Const;
class TKxAlterTableOption;
class _TOracleEnable_disable_clause_item;

// The parser lives in zant::oracle beside its generated token codes and tables (which would
// clash with other names in zant); the using-declarations at the end bring it into zant.
namespace oracle {

/// oracleYYSType – the value record of the Oracle SQL grammar. A terminal's value holds only its
/// token; a nonterminal passes up the slots its action writes. A value is always copied whole.
struct oracleYYSType {
    TKx_Attr* name = nullptr;        ///< a (qualified) object name
    TKx_DummyNode* clause = nullptr; ///< a holder of an optional clause's tokens and parts
    TKx_Node* node = nullptr;        ///< statements, clauses, expressions, table references
    TKx_TypeName* typeName = nullptr;
    TKx_List* list = nullptr;
    TSourceToken* token = nullptr;   ///< the token of a terminal, or a keyword passed up
};

/// The driver policy of the Oracle SQL grammar: no recovery, one retry through the token-error
/// handler, "end of input" as the error text at the end, the Oracle token names.
const TKxLrPolicy& OracleSqlLrPolicy();

/// The keyword-token table of expected-token messages (73 rows, searched from the first).
std::span<const TRWord> OracleSqlTokenNames();

/// TKxParserOracleSql – one instance per statement object. Set the token list (and the read
/// position 0, the owner statement and the handlers), call yyparse, then take rootNode after a
/// result of 0 with no error reported.
class TKxParserOracleSql final : public TKxLrParser<oracleYYSType> {
public:
    explicit TKxParserOracleSql(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxParserOracleSql"; }

    /// 0 accepted (the root holds the statement's node, nothing for an empty statement), 1 not
    /// accepted (a syntax error, a stack overflow, nothing but blanks and comments).
    int yyparse() override;
    /// The run time's token feed; a name written right after a number, without a blank (the
    /// f of 1f, the FF of 0xFF), is read as part of the number and not handed to the grammar.
    int yylexwrap(bool skipBlanks) override;
    /// CAST, XMLAGG and TYPE are read as names where the parse so far and the next token show
    /// they are (SELECT cast FROM t; oraclekeywordnames.h); they then take the identifier case.
    int RecodeLookahead(int code, std::span<const int> states) override;

    void yyaction(int yyrule, oracleYYSType& yyval, oracleYYSType* yyvs) override;
    template <int Part>
    void yyactionPart(int yyrule, oracleYYSType& yyval, oracleYYSType* yyvs);

    void ResetBeforeAction(oracleYYSType& yyval) override {
        yyval.node = nullptr;
        yyval.token = nullptr;
    }

    /// Scratch slots of the grammar actions: hold a node while one action assembles its result.
    TKx_Node* WorkNode1 = nullptr;
    TKx_Node* WorkNode2 = nullptr;

    // Helpers of the grammar actions (kxparseroraclesql.cpp for queries, FROM and names,
    // kxparseroraclesql_expr.cpp for expressions, calls, types and literals).

    /// A holder of kind `kind` whose raw tokens are `words` (nullptr words are passed over).
    TKx_DummyNode* words(int kind, std::initializer_list<TSourceToken*> words);
    /// A holder whose token slots 1, 2, ... are `tokens` in order (nullptr kept as a gap).
    TKx_DummyNode* tokenHolder(std::initializer_list<TSourceToken*> tokens);

    // Queries.
    TKx_Node* withQuery(TSourceToken* with, TKx_List* ctes, TKx_Node* query);
    TKx_Node* cteDefinition(TKx_Attr* name, TSourceToken* open, TKx_List* columns,
                            TSourceToken* close, TSourceToken* as, TKx_Node* query);
    /// The query with its parentheses put into its raw tokens and its outer count raised.
    TKx_Node* wrapQuery(TSourceToken* open, TKx_Node* query, TSourceToken* close);
    /// ORDER BY and FOR UPDATE filed into the query (raises when it has one already); the outer
    /// parenthesis count becomes the inner one.
    TKx_Node* orderedQuery(TKx_Node* query, TKx_DummyNode* orderBy, TKx_Node* forUpdate);
    TKx_Node* queryBlock(TSourceToken* select, TKx_Node* distinctNode, TKx_List* targets,
                         TKx_DummyNode* into, TKx_DummyNode* from, TKx_DummyNode* where,
                         TKx_Node* hierarchical, TKx_DummyNode* groupHaving);
    TKx_Node* setOperation(TSelectSetType type, TSourceToken* op, TSourceToken* all,
                           TKx_Node* left, TKx_Node* right);
    TKx_Node* distinct(TDistinctType type, TSourceToken* keyword, TSourceToken* on,
                       TSourceToken* open, TKx_List* exprs, TSourceToken* close);
    TKx_Node* hierarchy(TSourceToken* start, TSourceToken* with, TSourceToken* connect,
                        TSourceToken* by, TSourceToken* nocycle, TKx_Node* connectBy,
                        TKx_Node* startWith, bool startWithFirst);
    TKx_DummyNode* groupHaving(TKx_DummyNode* groupBy, TSourceToken* having, TKx_Node* condition);
    /// The GROUP BY holder; an empty one when `group` is nullptr.
    TKx_DummyNode* groupBy(TSourceToken* group, TSourceToken* by, TKx_List* items);
    TKx_Node* groupByItem(TKx_Node* expression);
    TKx_Node* groupingExpr(TKxOpType kind, TSourceToken* op, TSourceToken* second,
                           TSourceToken* open, TKx_List* items, TSourceToken* close);
    TKx_Node* sortItem(TKx_Node* expression, TSourceToken* direction, TKx_DummyNode* nulls);
    TKx_Node* forUpdate(int kind, TKx_List* columns, TKx_DummyNode* wait,
                        std::initializer_list<TSourceToken*> keywords);
    /// NOWAIT, or WAIT n with n read as a decimal number (0 when it is not one).
    TKx_DummyNode* lockWait(TSourceToken* keyword, TSourceToken* number);

    // FROM.
    TKx_Node* tableRef(TKx_Node* source, TKx_Node* aliasClause);
    /// The PX_GRANULE, partition-or-sample and flashback clauses of a named table reference.
    TKx_Node* tableClauses(TKx_Node* ref, TKx_Node* granule, TKx_Node* partitionOrSample,
                           TKx_Node* flashback);
    TKx_Node* subqueryRef(TKx_Node* query, TKx_Node* aliasClause, TKx_Node* partitionExtension);
    TKx_Node* collectionRef(TSourceToken* keyword, TSourceToken* open, TKx_Node* source,
                            TSourceToken* close, TKx_Node* aliasClause);
    /// Reads the tokens of XMLTABLE ( ... ) up to the parenthesis that closes it (left unread)
    /// into a new opaque format node, without the grammar; blanks and comments too.
    TKx_Node* make_Opaque_format_spec();
    /// XMLTABLE ( ... ) [alias]: the inside keeps no tree; the reference keeps its words with the
    /// parentheses, so that a walk offers them.
    TKx_Node* xmlTableRef(TSourceToken* keyword, TSourceToken* open, TKx_Node* spec,
                          TSourceToken* close, TKx_Node* aliasClause);
    /// The clause keeps the words from after the keyword to its ")" (INCLUDE NULLS included).
    TKx_Node* pivotRef(TKx_Node* ref, TSourceToken* keyword, TKx_Node* clause,
                       TKx_Node* aliasClause);
    /// An empty pivot clause ending at `close`; pivotRef gives it its words.
    TKx_Node* pivotClause(TSourceToken* close);
    /// Gives words the lexer reads as names the keyword case (LOG ERRORS, REJECT LIMIT).
    void keywordCase(std::initializer_list<TSourceToken*> words);
    /// A keyword read as a name (a column, table or alias called COMMENT or LANGUAGE) takes the
    /// identifier case; the words that stand for a value (SYSDATE, LEVEL, ROWNUM…) keep theirs.
    static void asName(TSourceToken* token);
    /// A holder whose raw tokens are the solid tokens of the script from `first` to `last`.
    TKx_DummyNode* wordsAsWritten(TSourceToken* first, TSourceToken* last);
    TKx_Node* resTarget(TKx_Node* value, TKx_Node* aliasClause);
    TKx_Node* nestedJoin(TSourceToken* open, TKx_Node* join, TSourceToken* close,
                         TKx_Node* aliasClause);
    TKx_Node* wordJoin(TJoinType type, TSourceToken* first, TSourceToken* second, TKx_Node* left,
                       TKx_Node* right);
    TKx_Node* joinExpr(TKx_DummyNode* kind, TSourceToken* join, TKx_Node* left, TKx_Node* right,
                       TKx_Node* qualifier);
    TKx_DummyNode* joinKind(TJoinType type, TSourceToken* word, TKx_DummyNode* outer);
    TKx_Node* joinOn(TSourceToken* on, TKx_Node* condition);
    TKx_Node* joinUsing(TSourceToken* usingToken, TSourceToken* open, TKx_List* names,
                        TSourceToken* close);
    /// The partition part of a partition-or-sample clause, in the sample's node when there is
    /// one.
    TKx_Node* partitionSample(TKx_Node* sampleNode, TSourceToken* keyword, TSourceToken* by,
                              TSourceToken* open, TKx_Node* expression, TSourceToken* close);
    TKx_Node* sample(TSourceToken* sampleToken, TSourceToken* block, TSourceToken* open,
                     TKx_Node* percent, TSourceToken* close, TSourceToken* seed,
                     TSourceToken* seedOpen, TKx_Node* seedValue, TSourceToken* seedClose);
    TKx_Node* flashback(TSourceToken* as, TSourceToken* of, TSourceToken* versions,
                        TSourceToken* between, TSourceToken* scnOrTimestamp, TKx_Node* first,
                        TSourceToken* andToken, TKx_Node* second);
    TKx_Node* partitionExtension(TSourceToken* keyword, TSourceToken* by, TSourceToken* open,
                                 TKx_Node* name, TKx_List* columns, TSourceToken* close);
    TKx_Node* pxGranule(TSourceToken* keyword, TSourceToken* open, TKx_Node* first,
                        TSourceToken* comma1, TSourceToken* second, TSourceToken* comma2,
                        TSourceToken* third, TSourceToken* close);
    /// An alias: a name token, or the token list of a dotted name, with AS when written.
    TKx_Node* alias(TSourceToken* as, TSourceToken* name, TKx_List* dotted);

    // Names.
    TKx_Attr* attr(TSourceToken* first, TSourceToken* dot, TKx_List* parts);
    /// The list `first`, `second` with `dot` as the separator of `second`.
    TKx_List* tokenPair(TSourceToken* first, TSourceToken* dot, TSourceToken* second);
    /// The list `first` followed by the tokens of `tail`, whose first takes `dot`.
    TKx_List* tokenTail(TSourceToken* first, TSourceToken* dot, TKx_List* tail);
    /// The name with a database link: "@" and the link name (a second link replaces the first).
    TKx_Attr* dbLink(TKx_Attr* name, TSourceToken* at, TKx_Attr* link);

    // Expressions.
    TKx_Node* exprWithRaw(TKxOpType kind, TSourceToken* op, TKx_Node* left, TKx_Node* right,
                          std::initializer_list<TSourceToken*> raw);
    /// An Expr_Parenthesis over a node or a list, with its parenthesis tokens.
    TKx_Node* parenthesis(TSourceToken* open, TKx_Node* inner, TSourceToken* close);
    TKx_Node* quantified(TKx_Node* left, TSourceToken* op, TKx_DummyNode* quantifier,
                         TKx_Node* right);
    TKx_DummyNode* quantifier(int kind, TSourceToken* token);
    TKx_Node* typecast(TKx_Node* left, TSourceToken* typecastToken, TKx_TypeName* type);
    TKx_Node* isOfType(TKx_Node* left, std::initializer_list<TSourceToken*> raw,
                       TSourceToken* open, TKx_List* types, TSourceToken* close);
    TKx_Node* objectAccess(TKx_Node* object, TSourceToken* dot, TSourceToken* method,
                           TSourceToken* open, TKx_List* args, TSourceToken* close);
    TKx_Node* chainMethod(TKx_Node* chain, TSourceToken* dot, TSourceToken* method,
                          TSourceToken* open, TKx_List* args, TSourceToken* close);
    TKx_Node* memberAttribute(TKx_Node* chain, TSourceToken* dot, TSourceToken* name);
    TKx_List* appendRight(TKx_List* list, TSourceToken* comma, TSourceToken* right);
    TKx_Node* caseExpr(TSourceToken* caseToken, TKx_Node* operand, TKx_List* whens,
                       TKx_DummyNode* elsePart, TSourceToken* endToken);
    TKx_Node* caseWhen(TSourceToken* when, TKx_Node* condition, TSourceToken* then,
                       TKx_Node* result);

    // Function calls.
    TKx_FuncCall* call(TKx_Attr* name, TSourceToken* open, TSourceToken* qualifier,
                       TKx_List* args, TSourceToken* close, TKx_Node* analytic);
    TKx_Node* ignoreNulls(TKx_FuncCall* call, TSourceToken* ignore, TSourceToken* nulls);
    TKx_Node* over(TSourceToken* overToken, TSourceToken* open, TSourceToken* partition,
                   TSourceToken* by, TKx_List* partitionList, TKx_DummyNode* orderBy,
                   TKx_DummyNode* frame, TSourceToken* close);
    /// KEEP ( DENSE_RANK FIRST | LAST ORDER BY ... ).
    TKx_Node* keepClause(TSourceToken* keep, TSourceToken* open, TSourceToken* denseRank,
                         TSourceToken* firstOrLast, TKx_DummyNode* orderBy, TSourceToken* close);
    /// KEEP (...) as the analytic part, with the OVER part when written.
    TKx_Node* keep(TKx_Node* clause, TKx_Node* overNode);
    TKx_Node* withinGroup(TSourceToken* within, TSourceToken* group, TSourceToken* open,
                          TKx_DummyNode* orderBy, TSourceToken* close, TKx_Node* overNode);
    TKx_DummyNode* windowFrame(TSourceToken* unit, TKx_DummyNode* extent);
    /// A frame part: the literal's tokens (when given), then `words`.
    TKx_DummyNode* frameWords(std::initializer_list<TSourceToken*> keywords, TKx_Node* literal);
    TKx_DummyNode* frameBetween(TSourceToken* between, TKx_DummyNode* low, TSourceToken* andToken,
                                TKx_DummyNode* high);
    TKx_FuncCall* special(TSourceToken* keyword, TSourceToken* open, TKxFuncType kind,
                          TSourceToken* close);
    /// A one-item argument list of `argument`; nothing for nullptr.
    void setSingleArg(TKx_Node* call, TKx_Node* argument);
    TKx_Node* extractCall(TSourceToken* keyword, TSourceToken* open, TKx_List* args,
                          TSourceToken* close);
    TKx_Node* trimCall(TSourceToken* keyword, TSourceToken* open, TSourceToken* spec,
                       TKx_Node* source, TSourceToken* close);
    TKx_Node* castCall(TSourceToken* keyword, TSourceToken* open, TKx_Node* value,
                       TSourceToken* as, TKx_TypeName* type, TSourceToken* close);
    TKx_Node* translateUsing(TSourceToken* keyword, TSourceToken* open, TKx_Node* value,
                             TSourceToken* usingToken, TSourceToken* target, TSourceToken* close);
    TKx_Node* translateCall(TSourceToken* keyword, TSourceToken* open, TKx_Node* value,
                            TSourceToken* comma1, TKx_Node* from, TSourceToken* comma2,
                            TKx_Node* to, TSourceToken* close);
    TKx_Node* xmlQuery(TSourceToken* keyword, TSourceToken* open, TSourceToken* query,
                       TSourceToken* passing, TSourceToken* by, TSourceToken* value,
                       TKx_Node* passed, TSourceToken* returning, TSourceToken* option,
                       TSourceToken* close);
    TKx_Node* xmlSerialize(TSourceToken* keyword, TSourceToken* open, TSourceToken* kind,
                           TKx_Node* value, TKx_DummyNode* as, TKx_DummyNode* encoding,
                           TKx_DummyNode* version, TKx_DummyNode* indent,
                           TKx_DummyNode* defaults, TSourceToken* close);
    TKx_Node* xmlElement(TSourceToken* keyword, TSourceToken* open, TKx_Node* name,
                         TSourceToken* comma, TKx_DummyNode* attributes, TKx_DummyNode* content,
                         TSourceToken* close);
    /// `versionValue`: the string, or NO and VALUE; `standalone`: ",", STANDALONE and one or two
    /// words.
    TKx_Node* xmlRoot(TSourceToken* keyword, TSourceToken* open, TKx_Node* value,
                      TSourceToken* comma, TSourceToken* version, TKx_DummyNode* versionValue,
                      TKx_DummyNode* standalone, TSourceToken* close);

    // INSERT, UPDATE, DELETE and MERGE (kxparseroraclesql_dml.cpp).
    /// Single-table INSERT: raw tokens INSERT, INTO; the source's fields copied into the node.
    /// `errorLogging` is the holder of LOG ERRORS ... (nullptr when not written).
    TKx_Node* insertStmt(TSourceToken* insert, TSourceToken* into, TKx_Node* target,
                         TKx_Node* source, TKx_Node* returning, TKx_DummyNode* errorLogging);
    /// Multi-table INSERT: raw token INSERT; `intoList` holds the INTO clauses of INSERT ALL or
    /// of the ELSE branch, `branches` the WHEN branches.
    TKx_Node* multiInsert(TSourceToken* insert, TSourceToken* allOrFirst, TKx_List* branches,
                          TSourceToken* elseToken, TKx_List* intoList, TKx_Node* query);
    /// The inserted data of the query, table-function and record forms.
    TKx_Node* insertRest(TSourceToken* values, TKx_Node* query, TKx_Node* call, TKx_Node* record);
    /// VALUES ( values ): raw tokens VALUES, "(", ")".
    TKx_Node* insertRow(TSourceToken* values, TSourceToken* open, TKx_List* items,
                        TSourceToken* close);
    /// A WHEN branch: Token1 WHEN, Token2 THEN, Node1 the condition, Node5 the INTO clauses.
    TKx_Node* insertBranch(TSourceToken* when, TKx_Node* condition, TSourceToken* then,
                           TKx_List* intoList);
    /// An INTO clause: Token1 INTO, Node1 the target reference, Node2 its VALUES row or nullptr.
    TKx_Node* insertInto(TSourceToken* into, TKx_Node* target, TKx_Node* values);
    /// The table reference of a DML target. With `argumentList` (UPDATE, DELETE) the
    /// parenthesised list is the reference's argument list (ListSlot1, BoolSlot3, raw "(" ")");
    /// otherwise it is the INSERT column list.
    TKx_Node* dmlTable(TKx_Node* source, TKx_Node* aliasClause, TSourceToken* open,
                       TKx_List* items, TSourceToken* close, bool argumentList);
    TKx_Node* updateStmt(TSourceToken* update, TKx_Node* target, TSourceToken* set,
                         TKx_List* items, TKx_DummyNode* where, TKx_Node* returning);
    TKx_Node* deleteStmt(TSourceToken* deleteToken, TSourceToken* from, TKx_Node* target,
                         TKx_DummyNode* where, TKx_Node* returning);
    TKx_Node* returning(TSourceToken* returningToken, TKx_List* values, TSourceToken* bulk,
                        TSourceToken* collect, TSourceToken* into, TKx_List* targets);
    /// MERGE; `clauses` holds the matched clause in Node1, the not-matched one in Node2 and the
    /// order in Int1. The merge node keeps them in DummyNode1->Node1 and DummyNode2->Node1.
    TKx_Node* mergeStmt(TSourceToken* merge, TSourceToken* into, TKx_Attr* target,
                        TKx_Node* targetAlias, TSourceToken* usingToken, TKx_Node* source,
                        TKx_Node* sourceAlias, TSourceToken* on, TKx_Node* condition,
                        TKx_DummyNode* clauses);
    /// WHEN [NOT] MATCHED THEN: Token1 to Token4 WHEN, NOT, MATCHED, THEN; Node1 the action;
    /// Int1 1 for NOT MATCHED, 0 for MATCHED.
    TKx_Node* mergeMatch(TSourceToken* when, TSourceToken* notToken, TSourceToken* matched,
                         TSourceToken* then, TKx_Node* action);
    /// UPDATE SET: Token1 UPDATE, Token2 SET, Token3 DELETE, Token4 the update WHERE, Token5 the
    /// delete WHERE; Node5 the SET items, Node1 the update and Node2 the delete condition.
    TKx_Node* mergeUpdate(TSourceToken* update, TSourceToken* set, TKx_List* items,
                          TKx_DummyNode* where, TKx_DummyNode* deleteWhere);
    /// INSERT (columns) VALUES (values): Token1 to Token7 INSERT, "(", ")", VALUES, "(", ")",
    /// WHERE; Node1 the columns, Node2 the values, Node3 the condition.
    TKx_Node* mergeInsert(std::initializer_list<TSourceToken*> tokens, TKx_List* columns,
                          TKx_List* values, TKx_DummyNode* where);

    // Constraints, CREATE TABLE, indexes, views and the small statements
    // (kxparseroraclesql_ddl.cpp).
    /// A TKxConstraint of `type` and `level`; `tokens` are its keyword and parenthesis tokens in
    /// source order, stored in the fields of their kind.
    TKx_Node* constraint(TKxConstraintType type, TKxConstraintLevel level,
                         std::initializer_list<TSourceToken*> tokens, TKx_Node* expression,
                         TKx_List* columns);
    /// The constraint with its CONSTRAINT name (when given) and its state (nullptr for none).
    TKx_Node* namedConstraint(TSourceToken* constraintToken, TSourceToken* name,
                              TKx_Node* constraintNode, TKx_Node* state);
    /// Attaches a REFERENCES clause to `constraintNode` and returns it.
    TKx_Node* references(TKx_Node* constraintNode, TSourceToken* referencesToken,
                         TKx_Attr* table, TKx_DummyNode* columns, TKx_DummyNode* match,
                         TKx_DummyNode* actions);
    /// The ON DELETE / ON UPDATE holder: Int1 the action kind, Int2 the delete and Int3 the
    /// update reference, Token1 to Token4 the first clause's words, Token5 to Token8 the second's.
    TKx_DummyNode* referentialActions(TKx_DummyNode* first, TKx_DummyNode* second);
    /// A constraint state item: the words of a keyword form (one or two), or a clause.
    TKx_Node* stateItem(std::initializer_list<TSourceToken*> words, TKx_Node* exceptions,
                        TKx_Node* usingIndex);
    TKx_Node* usingIndex(TSourceToken* usingToken, TSourceToken* no, TSourceToken* index);
    /// CREATE TABLE: raw tokens CREATE, TABLE and, with a list, "(" and ")". The ON COMMIT node
    /// goes to Slot13, the physical properties to Slot11, the table properties to Slot12 and the
    /// table-properties-first flag to IntSlot1.
    TKx_Node* createTable(std::initializer_list<TSourceToken*> raw, TKx_DummyNode* temporary,
                          TKx_Attr* name, TKx_List* elements, TKx_List* names,
                          TKx_DummyNode* onCommit, TKx_Node* physical, TKx_Node* properties,
                          int propertiesFirst, TSourceToken* as, TKx_Node* query);
    TKx_Node* columnDef(TSourceToken* name, TKx_TypeName* type, TKx_List* constraints);
    /// LOB (columns) STORE AS ...: `words` are LOB, "(", ")", STORE, AS.
    TKx_Node* lobStorage(std::initializer_list<TSourceToken*> words, TKx_List* columns,
                         TSourceToken* segment, TSourceToken* open, TKx_Node* parameters,
                         TSourceToken* close);
    TKx_Node* lobParameters(int kind, TSourceToken* tablespace, TSourceToken* name,
                            TKx_List* parameters, TKx_Node* storage);
    TKx_Node* lobParameter(int kind, std::initializer_list<TSourceToken*> words);
    /// ORGANIZATION and HEAP, INDEX or EXTERNAL (or no words for bare segment attributes);
    /// `clause` is the index-organized or the external table clause.
    TKx_Node* physicalProperties(std::initializer_list<TSourceToken*> words, TKx_Node* segment,
                                 TKx_Node* clause);
    TKx_Node* overflow(TSourceToken* including, TSourceToken* column, TSourceToken* overflowToken,
                       TKx_Node* segment);
    /// `reject` is REJECT, LIMIT and the limit, or empty.
    TKx_Node* externalTable(TSourceToken* open, TSourceToken* type, TSourceToken* driver,
                            TKx_Node* data, TSourceToken* close,
                            std::initializer_list<TSourceToken*> reject);
    /// `words` are DEFAULT, DIRECTORY, the directory, LOCATION, "(", ")".
    TKx_Node* externalData(std::initializer_list<TSourceToken*> words, TKx_List* locations);
    TKx_Node* physicalAttribute(TSourceToken* keyword, TSourceToken* value, TKx_Node* storage);
    /// A STORAGE item: Token1 to Token3 its words, Int1 the code of `codeOf` when given.
    TKx_DummyNode* storageItem(TSourceToken* codeOf, std::initializer_list<TSourceToken*> words);
    TKx_Node* localIndex(TSourceToken* local, TKx_Node* range, TKx_Node* hash);
    /// `words`: GLOBAL, PARTITION, BY, RANGE, "(", ")" around the columns, "(", ")" around the
    /// partitions.
    TKx_Node* globalIndex(std::initializer_list<TSourceToken*> words, TKx_List* columns,
                          TKx_List* partitions);
    /// `words`: GLOBAL, PARTITION, BY, HASH, "(", ")" around the columns; one of the two
    /// partition forms.
    TKx_Node* globalHashIndex(std::initializer_list<TSourceToken*> words, TKx_List* columns,
                              TKx_Node* individual, TKx_Node* byQuantity);
    /// `type`: Token1 the schema, Token2 ".", Token3 the index type (the first two may be
    /// nullptr). `parameters`: PARAMETERS, "(", the string, ")" or empty.
    TKx_Node* domainIndex(TKx_DummyNode* type, TKx_Node* local, TKx_Node* parallel,
                          std::initializer_list<TSourceToken*> parameters);
    /// The XMLIndex clause; `type` and `parameters` as for domainIndex.
    TKx_Node* xmlIndex(TKx_DummyNode* type, TKx_Node* local, TKx_Node* parallel,
                       std::initializer_list<TSourceToken*> parameters);
    TKx_Node* partitionParameters(TSourceToken* partition, TSourceToken* name,
                                  TSourceToken* parameters, TSourceToken* open,
                                  TSourceToken* value, TSourceToken* close);
    /// COMPRESS [n] | NOCOMPRESS, or COMPRESS with FOR and its two words.
    TKx_Node* compression(TSourceToken* keyword, TSourceToken* prefix,
                          std::initializer_list<TSourceToken*> forWords);
    /// `words`: COMMENT, ON, IS, the string; `kindWords` the one or two words of the kind.
    TKx_Node* commentOn(TDBObjType kind, std::initializer_list<TSourceToken*> words,
                        std::initializer_list<TSourceToken*> kindWords, TKx_Attr* name);
    /// `words`: CREATE, INDEX, ON, "(", ")"; `kind` the holder of UNIQUE or BITMAP.
    TKx_Node* createIndex(std::initializer_list<TSourceToken*> words, TKx_DummyNode* kind,
                          TKx_Attr* index, TKx_Attr* table, TKx_List* elements,
                          TKx_Node* properties);
    /// `raw`: CREATE, VIEW, AS and, with OR REPLACE, OR and REPLACE.
    TKx_Node* createView(std::initializer_list<TSourceToken*> raw, TKx_DummyNode* force,
                         TKx_Attr* name, TKx_Node* aliases, TKx_Node* query,
                         TKx_DummyNode* restriction);
    TKx_Node* dropTable(TSourceToken* drop, TSourceToken* table, TKx_Attr* name,
                        TSourceToken* cascade, TSourceToken* constraints, TSourceToken* purge);
    /// Raw tokens DROP, INDEX [, FORCE]: FORCE sets the flag.
    TKx_Node* dropIndex(std::initializer_list<TSourceToken*> raw, TKx_Attr* name);
    /// Raw tokens DROP, VIEW [, CASCADE, CONSTRAINTS]: CASCADE sets the flag.
    TKx_Node* dropView(std::initializer_list<TSourceToken*> raw, TKx_Attr* name);
    /// `words`: CREATE, OR, REPLACE, PUBLIC, SYNONYM, FOR (nullptr for those not written).
    TKx_Node* createSynonym(std::initializer_list<TSourceToken*> words, TKx_Attr* name,
                            TKx_Attr* target);
    TKx_Node* sequenceOption(int type, TSourceToken* first, TSourceToken* second,
                             TKx_Node* value);
    TKx_Node* truncateTable(TSourceToken* truncate, TSourceToken* table, TKx_Attr* name);

    // ALTER TABLE (kxparseroraclesql_ddl.cpp).
    TKx_Node* alterTable(TSourceToken* alter, TSourceToken* table, TKx_Attr* name,
                         TKx_List* options, TKx_Node* enableDisable);
    /// A new TKxAlterTableOption of `type`.
    TKx_Node* alterOption(TKxAlterTableOptionType type);
    static TKxAlterTableOption* alterOf(TKx_Node* option);
    /// ADD or MODIFY of columns: parenthesised with `open`, a single MODIFY definition in `single`.
    TKx_Node* columnOption(TKxAlterTableOptionType type, TSourceToken* keyword,
                           TSourceToken* open, TKx_List* elements, TSourceToken* close,
                           TKx_Node* single);
    /// SET UNUSED and DROP of columns: the drop-column holder of form `form` with `words` in its
    /// token slots; `column` (single-column forms) also becomes the option's column name.
    TKx_Node* dropColumn(TKxAlterTableOptionType type, int form,
                         std::initializer_list<TSourceToken*> words, TSourceToken* column,
                         TKx_List* columns, TKx_DummyNode* first, TKx_DummyNode* second);
    /// RENAME COLUMN old TO new: `words` are RENAME, COLUMN, old, TO, new.
    TKx_Node* renameColumn(std::initializer_list<TSourceToken*> words);
    /// MODIFY, RENAME and DROP of constraints: `words` in source order; `clause` the constraint
    /// state (MODIFY) or the CASCADE / KEEP / DROP INDEX clause (DROP PRIMARY KEY, UNIQUE).
    TKx_Node* constraintOption(TKxAlterTableOptionType type,
                               std::initializer_list<TSourceToken*> words, TKx_Node* clause);
    TKx_Node* cascadeIndex(std::initializer_list<TSourceToken*> words);
    /// An ENABLE / DISABLE item; `clauses` are the USING INDEX, EXCEPTIONS and CASCADE clauses.
    TKx_Node* enableItem(TSourceToken* enableOrDisable, TSourceToken* validate,
                         std::initializer_list<TKx_Node*> clauses);
    static _TOracleEnable_disable_clause_item* enableOf(TKx_Node* item);

    // CREATE MATERIALIZED VIEW and its LOG (kxparseroraclesql_ddl.cpp).
    /// A WITH item of the log: its one or two words (nullptr for a column list).
    TKx_Node* mviewLogWith(TSourceToken* first, TSourceToken* second);
    /// A refresh option: its words in source order, the START WITH or NEXT date, or the USING
    /// rollback segment items (`words` then holds USING only).
    TKx_Node* refreshOption(std::initializer_list<TSourceToken*> words, TKx_Node* date,
                            TKx_List* usingItems);

    // Types and literals.
    /// A precision holder: "(", precision, ",", scale, ")" or "(", precision, ")".
    TKx_DummyNode* precision(TSourceToken* open, TSourceToken* value, TSourceToken* commaOrClose,
                             TSourceToken* scale, TSourceToken* close);
    TKx_TypeName* typeName(TKxFieldDataType kind, TSourceToken* name, TKx_DummyNode* precision);
    /// A user type named with its schema (sys.xmltype): the whole name in TypeNode, written and
    /// walked as it stands, the type's own word marked as a data type name.
    TKx_TypeName* qualifiedType(TKx_Attr* name);
    static void timeZone(TKx_TypeName* type, TSourceToken* with, TSourceToken* local,
                         TSourceToken* time, TSourceToken* zone);
    TKx_DummyNode* typeWord(TKxFieldDataType kind, TSourceToken* word, TSourceToken* varying,
                            TSourceToken* national);
    TKx_TypeName* characterType(TKx_DummyNode* word, TSourceToken* open, TSourceToken* length,
                                TSourceToken* semantics, TSourceToken* close,
                                TKx_DummyNode* characterSet);
    TKx_TypeName* intervalType(TKxFieldDataType kind, TSourceToken* interval, TSourceToken* field,
                               TKx_DummyNode* fieldPrecision, TSourceToken* to,
                               TSourceToken* endField, TKx_DummyNode* secondsPrecision);
    /// An integer node of an array suffix (the number token, or nullptr for "[]").
    TKx_Node* makeIntegerNode(TSourceToken* number);
    TKx_Const* constant(TNodeTag kind, TSourceToken* literal, std::initializer_list<TSourceToken*> raw);
    TKx_Const* intervalLiteral(TNodeTag kind, TSourceToken* interval, TSourceToken* value,
                               TSourceToken* field, TKx_DummyNode* precision,
                               TKx_DummyNode* end);
    /// An interval qualifier's precision: its tokens, the first number, and the second (or -9999).
    TKx_DummyNode* qualifier(std::initializer_list<TSourceToken*> tokens, TSourceToken* first,
                             TSourceToken* second, bool hasSecond);
    /// An interval literal's end field: its tokens, the field code, the seconds precision.
    TKx_DummyNode* fieldEnd(std::initializer_list<TSourceToken*> tokens, int code,
                            bool hasSecond, TSourceToken* second);

    // Phrases read in context, CREATE DATABASE (kxparseroraclesql_phrases.cpp).
    /// A holder of `words` as raw tokens, each given the keyword case.
    TKx_DummyNode* keywordWords(std::initializer_list<TSourceToken*> words);
    /// IS [NOT] A SET over `left`: `words` are IS, [NOT,] A, SET (an IS predicate like IS NULL).
    TKx_Node* isASet(TKx_Node* left, std::initializer_list<TSourceToken*> words);
    /// The identity clause as a column constraint of kind ctDb2GeneratedColumnSpec; `options`
    /// holds "(" and ")" as raw tokens and the sequence options in Node5, or is nullptr.
    TKx_Node* identityColumn(TSourceToken* generated, TKx_DummyNode* generation, TSourceToken* as,
                             TSourceToken* identity, TKx_DummyNode* options);
    /// Reads the tokens after CREATE DATABASE up to the ";" (left unread) or the end, without
    /// the grammar, into a new holder's raw tokens.
    TKx_Node* readDatabaseWords();
    /// CREATE DATABASE: raw tokens CREATE, DATABASE; the first word read as the name unless it
    /// starts a clause; the words CHARACTER SET name, when they are all that follows, as the
    /// character-set clause. Any other word stays outside the tree.
    TKx_Node* createDatabase(TSourceToken* create, TSourceToken* database, TKx_Node* words);
};

}  // namespace oracle

using oracle::oracleYYSType;
using oracle::TKxParserOracleSql;

}  // namespace zant
