// TKxParserMySQLSql, the parser of the MySQL dialect: the parser run time as host of the shared LR
// driver, the MySQL driver policy (no recovery inside the grammar, one retry of a rejected keyword
// as a name), the token feed, the raw-token collector of the grammar actions and the token names
// of its messages. kxparsermysqlsql.y holds the grammar; the tables and the action routine are
// generated from it into the build tree.
#pragma once

#include <initializer_list>
#include <span>

#include "core/kxlrdriver.h"
#include "core/kxyacclib.h"

namespace zant {

class TKx_Attr;
class TKx_DummyNode;
class TKx_TypeName;
class TKx_FuncCall;
class TKx_Const;
class TKxConstraint;
class TKxConstraintRefClause;
class TKxAlterTableOption;
class TKx_MySQLCreateTableOption;

// The parser lives in zant::mysql beside its generated token codes and tables (which would clash
// with other names in zant); the using-declarations at the end bring it into zant.
namespace mysql {

/// mysqlYYSType – the value record of the MySQL grammar. A terminal's value holds its token; only
/// the text is owned, the nodes belong to the parser or the statement.
struct mysqlYYSType {
    TKx_Attr* name = nullptr;
    TKx_DummyNode* clause = nullptr;
    TKx_Node* node = nullptr;
    TKx_TypeName* typeName = nullptr;
    TKx_List* list = nullptr;
    TSourceToken* token = nullptr;
};

/// The token names of "expected" messages; the first row with a code names it.
std::span<const TRWord> MySQLTokenNames();

/// The driver policy of the MySQL grammar.
const TKxLrPolicy& MySQLLrPolicy();

/// TKxParserMySQLSql – one instance per statement object. Set the token list (the read position
/// 0, the owner statement and the handlers), call yyparse, then take rootNode after a result of 0.
class TKxParserMySQLSql final : public TKxLrParser<mysqlYYSType> {
public:
    explicit TKxParserMySQLSql(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxParserMySQLSql"; }

    /// 0 when the input was accepted; 1 otherwise (nothing to parse, a syntax error, a stack
    /// overflow, an action that aborted).
    int yyparse() override;
    /// The run time's token feed; a bind variable is handed to the grammar as a name, and keeps
    /// that code.
    int yylexwrap(bool skipBlanks) override;

    void yyaction(int yyrule, mysqlYYSType& yyval, mysqlYYSType* yyvs) override;
    void ResetBeforeAction(mysqlYYSType& yyval) override {
        yyval.node = nullptr;
        yyval.token = nullptr;
        yyval.list = nullptr;
        yyval.clause = nullptr;
        yyval.typeName = nullptr;
    }
    template <int Part>
    void yyactionPart(int yyrule, mysqlYYSType& yyval, mysqlYYSType* yyvs);

    /// Collects the body of a statement held as raw tokens (only a T_MySQLSet node): `token`,
    /// then every token up to the end of the input or the ";" (blanks, line breaks and comments
    /// too); the ";" is not taken and is read next by the grammar.
    void make_stmt(TKx_Node* node, TSourceToken* token);

    /// The name of the first token-name row with `code`; false when none has it.
    static bool is_keywordtoken1(int code, WideString& name);

    // Helpers of the grammar actions. Each builds registered nodes and records tokens only.

    // Statement level (kxparsermysqlsql_stmt.cpp).

    /// The parse result: the node of the first statement of the input, once per parse.
    void takeRoot(TKx_Node* node);
    /// Stores the ";" or delimiter token that ends a statement in its node.
    static void endStatement(TKx_Node* node, TSourceToken* terminator);
    /// A statement held as raw tokens: a _TMysqlSet whose raw tokens are `first` (the ALTER or
    /// DROP of a two-word head; may be nullptr), `keyword` and every token up to the next ";".
    TKx_Node* rawStatement(TSourceToken* first, TSourceToken* keyword);
    /// A statement node (tag T_MySQLSet) whose raw tokens are every token from the first to the
    /// last of `words` (the ones not given are skipped), blanks and comments between them too.
    TKx_Node* tokenStatement(std::initializer_list<TSourceToken*> words);
    /// A keyword that may also be a name (SHARE, MODE, DAY) where it stands as a keyword: typed
    /// as a keyword from here on, for its letter case. Gives the token.
    static TSourceToken* markKeyword(TSourceToken* token);
    TKx_DummyNode* clause();
    /// A clause with Int1 = `kind` and the given tokens in Token1 onwards (nullptr skipped slots
    /// are kept, so the slot of each token is its position in the list).
    TKx_DummyNode* wordsClause(int kind, std::initializer_list<TSourceToken*> words);
    /// A clause whose raw tokens are the given words (nullptr ones left out).
    TKx_DummyNode* rawClause(std::initializer_list<TSourceToken*> words);

    // Queries, expressions and names (kxparsermysqlsql_query.cpp).

    TKx_Node* queryBlock(TSourceToken* select, TKx_Node* distinctNode, TKx_Node* hints,
                         TKx_List* targets, TKx_DummyNode* into, TKx_DummyNode* from,
                         TKx_DummyNode* where, TKx_DummyNode* groupHaving, bool intoAtEnd);
    /// Parentheses around a query: "(" in front of its raw tokens, ")" after the parentheses
    /// already there; the parenthesis count grows by one.
    TKx_Node* wrapQuery(TSourceToken* open, TKx_Node* query, TSourceToken* close);
    /// ORDER BY, LIMIT and the locking clause after a query term.
    TKx_Node* trailingClauses(TKx_Node* query, TKx_DummyNode* orderByNode, TKx_Node* limit,
                              TKx_Node* lock);
    TKx_Node* setOperation(TSelectSetType type, TSourceToken* op, TSourceToken* qualifier,
                           TKx_Node* left, TKx_Node* right);
    TKx_Node* distinct(TDistinctType type, TSourceToken* keyword);
    TKx_Node* selectHints(TKx_List* hints);
    TKx_Node* resTarget(TKx_Node* value, TKx_Node* aliasClause);
    TKx_Node* alias(TSourceToken* as, TSourceToken* name);
    TKx_Node* dottedAlias(TSourceToken* as, TKx_List* parts);
    /// The pair of GROUP BY (Node1) and HAVING (Node2) clauses.
    TKx_DummyNode* groupHaving(TKx_DummyNode* groupBy, TSourceToken* having, TKx_Node* condition);
    /// GROUP BY items in Node5, GROUP and BY in the raw tokens; both words nullptr for the
    /// empty clause of a query without GROUP BY.
    TKx_DummyNode* groupBy(TSourceToken* group, TSourceToken* by, TKx_List* items);
    TKx_Node* groupByItem(TKx_Node* expression, TKx_Node* aliasClause, TSourceToken* direction);
    TKx_DummyNode* orderBy(TSourceToken* order, TSourceToken* by, TKx_List* items);
    TKx_Node* sortItem(TKx_Node* expression, TSourceToken* direction);
    TKx_Node* limitClause(TSourceToken* limit, TSourceToken* offset, TSourceToken* comma,
                          TSourceToken* offsetKeyword, TSourceToken* rowCount);
    /// FOR UPDATE (kind 3) or LOCK IN SHARE MODE (kind 4), its words as raw tokens.
    TKx_Node* lockClause(int kind, std::initializer_list<TSourceToken*> words);
    TKx_Node* tableRef(TKx_Node* source, TKx_Node* aliasClause);
    /// The index hints of a table reference.
    TKx_Node* hintedTable(TKx_Node* tableRef, TKx_List* hints);
    TKx_Node* indexHint(TSourceToken* hint, TSourceToken* index, TKx_DummyNode* forClause,
                        TSourceToken* open, TKx_List* names, TSourceToken* close);
    TKx_DummyNode* joinKind(TJoinType type, TSourceToken* word, TSourceToken* outer);
    TKx_Node* joinExpr(TKx_DummyNode* kind, TSourceToken* join, TKx_Node* left, TKx_Node* right,
                       TKx_Node* qualifier);
    TKx_Node* wordJoin(TJoinType type, TSourceToken* first, TSourceToken* second, TKx_Node* left,
                       TKx_Node* right);
    TKx_Node* nestedJoin(TSourceToken* open, TKx_Node* join, TSourceToken* close,
                         TKx_Node* aliasClause);
    TKx_Node* joinOn(TSourceToken* on, TKx_Node* condition);
    TKx_Node* joinUsing(TSourceToken* usingToken, TSourceToken* open, TKx_List* names,
                        TSourceToken* close);
    /// yaccmakeA_Expr, then the given tokens appended to the expression's raw tokens.
    TKx_Node* exprWithRaw(TKxOpType kind, TSourceToken* op, TKx_Node* left, TKx_Node* right,
                          std::initializer_list<TSourceToken*> raw);
    /// Expr_Parenthesis over a node or a list, with its parenthesis tokens.
    TKx_Node* parenthesis(TSourceToken* open, TKx_Node* inner, TSourceToken* close);
    TKx_Node* quantified(TKx_Node* left, TSourceToken* op, TKx_DummyNode* quantifier,
                         TKx_Node* right);
    TKx_DummyNode* quantifier(int kind, TSourceToken* token);
    /// x IS [NOT] OF [TYPE] (t1, t2): Expr_isoftype over x with the words as raw tokens, its
    /// right operand an Expr_isoftype_list over a holder (Token1 "(", Node1 the types, Token2 ")").
    TKx_Node* isOfType(TKx_Node* left, std::initializer_list<TSourceToken*> words,
                       TSourceToken* open, TKx_List* types, TSourceToken* close);
    /// The constant expression of a COLLATE name.
    TKx_Node* collation(TSourceToken* name);
    TKx_Attr* attr(TSourceToken* first, TSourceToken* dot = nullptr, TKx_List* parts = nullptr);
    /// A function name that is a keyword: the name, the token also in its raw tokens.
    TKx_Attr* keywordName(TSourceToken* word);
    TKx_Const* constant(TSourceToken* token, TNodeTag kind);
    /// INTERVAL x unit: an Expr_Const over a T_MySQLInterval constant.
    TKx_Node* interval(TSourceToken* intervalToken, TKx_Node* value, TSourceToken* unit);
    TKx_FuncCall* call(TKx_Node* nameNode, TSourceToken* open, TSourceToken* qualifier,
                       TKx_List* args, TSourceToken* close);
    /// A call of special syntax: its keyword as the name and the keyword token, its kind.
    TKx_FuncCall* special(TSourceToken* keyword, TSourceToken* open, TKxFuncType kind,
                          TKx_List* args, TSourceToken* close);
    TKx_FuncCall* trimCall(TSourceToken* keyword, TSourceToken* open, TSourceToken* kind,
                           TKx_Node* argument, TSourceToken* close);
    TKx_FuncCall* castCall(TSourceToken* keyword, TSourceToken* open, TKx_Node* value,
                           TSourceToken* as, TKx_Node* type, TSourceToken* close);
    TKx_FuncCall* convertCall(TSourceToken* keyword, TSourceToken* open, TKx_Node* value,
                              TKx_Node* type, TSourceToken* close);
    /// The target type of CAST and CONVERT: a sign word, a type word, or both.
    TKx_Node* castType(TSourceToken* sign, TSourceToken* type);
    TKx_Node* castLength(TKx_Node* castType, TSourceToken* open, TSourceToken* length,
                         TSourceToken* comma, TSourceToken* scale, TSourceToken* close);
    /// CHARSET name after the CHAR of a cast type: both kept, CHARSET as a keyword.
    TKx_Node* castCharset(TKx_Node* castType, TSourceToken* charset, TSourceToken* name);
    /// A list of two items, the comma stored in the second.
    TKx_List* pairList(TKx_Node* first, TSourceToken* comma, TKx_Node* second);
    /// The GROUP_CONCAT body; `order` holds ORDER, BY and the direction in Token1 to Token3
    /// and the sort list in Node5, `separator` SEPARATOR and the string in Token1 and Token2.
    TKx_Node* groupConcat(TSourceToken* distinctToken, TKx_List* args, TKx_DummyNode* order,
                          TKx_DummyNode* separator);
    TKx_Node* caseExpr(TSourceToken* caseToken, TKx_Node* operand, TKx_List* whens,
                       TKx_DummyNode* elsePart, TSourceToken* endToken);
    TKx_Node* caseWhen(TSourceToken* when, TKx_Node* condition, TSourceToken* then,
                       TKx_Node* result);

    // INSERT, UPDATE and DELETE (kxparsermysqlsql_dml.cpp).

    TKx_Node* insertStmt(TSourceToken* insert, TSourceToken* into, TKx_Node* target,
                         TKx_Node* rest);
    /// The target table: name, alias, and `columns` (Token1 and Token2 the parentheses, Node5
    /// the column list) when written.
    TKx_Node* insertTarget(TKx_Node* name, TKx_Node* aliasClause, TKx_DummyNode* columns);
    /// VALUES rows, or VALUES () when `rows` is nullptr.
    TKx_Node* insertRows(TSourceToken* values, TKx_List* rows, TSourceToken* open,
                         TSourceToken* close);
    TKx_Node* insertQuery(TKx_Node* query);
    TKx_Node* insertSet(TSourceToken* set, TKx_List* assignments);
    TKx_Node* valuesRow(TSourceToken* open, TKx_List* items, TSourceToken* close);
    TKx_Node* updateStmt(TSourceToken* update, TKx_List* tables, TSourceToken* set,
                         TKx_List* assignments, TKx_DummyNode* where, TKx_DummyNode* orderByNode,
                         TKx_Node* limit);
    /// The three DELETE forms: `second` the list after FROM (with `usingToken` nullptr) or
    /// after USING; nullptr for DELETE FROM list.
    TKx_Node* deleteStmt(TSourceToken* deleteToken, TSourceToken* fromToken, TKx_List* first,
                         TSourceToken* usingToken, TKx_List* second, TKx_DummyNode* where,
                         TKx_DummyNode* orderByNode, TKx_Node* limit);

    // Definitions: tables, types, indexes, views, databases, DROP (kxparsermysqlsql_ddl.cpp).

    TKx_Node* createTable(TSourceToken* create, TKx_DummyNode* temporary, TSourceToken* table,
                          TKx_DummyNode* ifNotExists, TKx_Node* name, TSourceToken* open,
                          TKx_List* elements, TSourceToken* close, TKx_List* options,
                          TKx_DummyNode* query);
    /// CREATE TABLE t LIKE s, and with `open` and `close` CREATE TABLE t (LIKE s).
    TKx_Node* createTableLike(TSourceToken* create, TKx_DummyNode* temporary, TSourceToken* table,
                              TKx_DummyNode* ifNotExists, TKx_Node* name, TSourceToken* open,
                              TSourceToken* like, TKx_Node* likeName, TSourceToken* close);
    /// The query of CREATE TABLE ... [IGNORE | REPLACE] [AS] query.
    TKx_DummyNode* tableQuery(int kind, TSourceToken* as, TSourceToken* word, TKx_Node* query);
    TKx_Node* tableOption(TKx_DummyNode* nameWords, TSourceToken* equals, TSourceToken* value);
    TKx_Node* tableOptionUnion(TSourceToken* unionToken, TSourceToken* equals, TSourceToken* open,
                               TKx_List* names, TSourceToken* close);
    TKx_Node* columnDef(TSourceToken* name, TKx_TypeName* type, TKx_List* constraints);
    TKxConstraint* constraint(TKxConstraintType type, TKxConstraintLevel level);
    /// A column constraint of keywords only (NOT NULL, UNIQUE KEY, AUTO_INCREMENT, COMMENT 'x').
    TKx_Node* simpleConstraint(TKxConstraintType type, std::initializer_list<TSourceToken*> words);
    TKx_Node* defaultConstraint(TSourceToken* defaultToken, TKx_Node* value);
    TKx_Node* referenceConstraint(TKx_Node* ref);
    /// CONSTRAINT [name] before a constraint.
    TKx_Node* namedConstraint(TSourceToken* keyword, TSourceToken* name, TKx_Node* inner);
    /// The constraint with words written after it (ON UPDATE CURRENT_TIMESTAMP).
    TKx_Node* withTrailing(TKx_Node* constraintNode, TKx_Node* trailing);
    TKx_Node* checkConstraint(TSourceToken* check, TSourceToken* open, TKx_Node* condition,
                              TSourceToken* close);
    /// A table-level key: `first` UNIQUE, PRIMARY, FULLTEXT or SPATIAL, `keyWord` KEY or INDEX;
    /// `columns` holds the names in Node5 and the parentheses as raw tokens.
    TKx_Node* keyConstraint(TKxConstraintType type, TSourceToken* first, TSourceToken* keyWord,
                            TSourceToken* indexName, TKx_DummyNode* usingClause,
                            TKx_DummyNode* columns);
    TKx_Node* foreignKey(TSourceToken* foreign, TSourceToken* key, TSourceToken* indexName,
                         TKx_DummyNode* columns, TKx_Node* ref);
    TKx_Node* refClause(TSourceToken* references, TKx_Node* table, TKx_DummyNode* columns,
                        TKx_DummyNode* actions, TKx_DummyNode* match);
    /// The actions clause of one or two ON DELETE / ON UPDATE actions, in text order.
    TKx_DummyNode* keyActions(TKx_DummyNode* first, TKx_DummyNode* second);
    TKx_Node* alterTable(TSourceToken* alter, TSourceToken* ignore, TSourceToken* table,
                         TKx_Node* name, TKx_List* options, TKx_List* tableOptions);
    /// A new ALTER option of `type` led by ADD, MODIFY, CHANGE or RENAME (`leading`).
    TKxAlterTableOption* alterOption(TKxAlterTableOptionType type, TSourceToken* leading);
    TKx_Node* alterAddColumns(TSourceToken* add, TSourceToken* column, TSourceToken* open,
                              TKx_List* elements, TSourceToken* close, TKx_DummyNode* position);
    TKx_Node* alterAddConstraint(TSourceToken* add, TKx_DummyNode* prefix,
                                 TKx_Node* constraintNode);
    TKx_Node* alterModify(TSourceToken* modify, TSourceToken* column, TKx_Node* definition,
                          TKx_DummyNode* position);
    TKx_Node* alterChange(TSourceToken* change, TSourceToken* column, TSourceToken* oldName,
                          TKx_Node* definition, TKx_DummyNode* position);
    TKx_Node* alterRename(TSourceToken* rename, TSourceToken* toOrAs, TSourceToken* name);
    /// ALTER [COLUMN] c SET DEFAULT 'x' (`value` set) or ALTER [COLUMN] c DROP DEFAULT.
    TKx_Node* alterColumnDefault(TSourceToken* alter, TSourceToken* column, TSourceToken* name,
                                 TSourceToken* setOrDrop, TSourceToken* defaultToken,
                                 TSourceToken* value);
    TKx_Node* alterDropColumn(TSourceToken* drop, TSourceToken* column, TSourceToken* name);
    /// DROP PRIMARY KEY, DROP INDEX i, DROP KEY k, DROP FOREIGN KEY f.
    TKx_Node* alterDropKey(TKxAlterTableOptionType type, TSourceToken* drop, TSourceToken* first,
                           TSourceToken* second, TSourceToken* name);
    TKx_TypeName* typeName(TKxFieldDataType kind, TSourceToken* word);
    /// The length part held by a clause: Token1 "(", Token2 the length or precision, Token3
    /// ",", Token4 the scale, Token5 ")". Nothing for nullptr.
    TKx_TypeName* typeLength(TKx_TypeName* type, TKx_DummyNode* length);
    TKx_TypeName* numericSuffix(TKx_TypeName* type, TSourceToken* unsignedToken,
                                TSourceToken* zerofill);
    TKx_TypeName* charType(TKxFieldDataType kind, TSourceToken* national, TSourceToken* word,
                           TSourceToken* varying, TKx_DummyNode* length, TKx_DummyNode* attrs);
    TKx_TypeName* valueListType(TKxFieldDataType kind, TSourceToken* word, TSourceToken* open,
                                TKx_List* values, TSourceToken* close, TKx_DummyNode* attrs);
    TKx_Node* createIndex(TSourceToken* create, TKx_DummyNode* kind, TSourceToken* index,
                          TSourceToken* name, TKx_DummyNode* usingClause, TSourceToken* on,
                          TKx_Node* table, TSourceToken* open, TKx_List* columns,
                          TSourceToken* close);
    TKx_Node* createView(TSourceToken* create, TSourceToken* orToken, TSourceToken* replace,
                         TKx_DummyNode* algorithm, TKx_DummyNode* definer, TKx_DummyNode* security,
                         TSourceToken* view, TKx_Node* name, TKx_DummyNode* columns,
                         TSourceToken* as, TKx_Node* query, TKx_DummyNode* checkOption);
    TKx_Node* createDatabase(TSourceToken* create, TSourceToken* database,
                             TKx_DummyNode* ifNotExists, TSourceToken* name,
                             TKx_DummyNode* charset);
    TKx_Node* dropTable(TSourceToken* drop, TKx_DummyNode* temporary, TSourceToken* table,
                        TKx_DummyNode* ifExists, TKx_List* names, TSourceToken* behaviour);
    TKx_Node* dropIndex(TSourceToken* drop, TSourceToken* index, TSourceToken* name,
                        TSourceToken* force);
    TKx_Node* dropView(TSourceToken* drop, TSourceToken* view, TKx_Node* name);

    // Routines, triggers and the statements of their bodies (kxparsermysqlsql_routine.cpp).

    /// wordsClause of the words, each a keyword (typed so for its letter case).
    TKx_DummyNode* keywordsClause(std::initializer_list<TSourceToken*> words);
    TKx_Node* createFunction(TSourceToken* create, TSourceToken* function, TKx_Node* name,
                             TSourceToken* open, TKx_List* params, TSourceToken* close,
                             TSourceToken* returns, TKx_TypeName* type, TKx_List* characteristics,
                             TKx_Node* body);
    TKx_Node* createProcedure(TSourceToken* create, TKx_DummyNode* definer, TSourceToken* procedure,
                              TKx_Node* name, TSourceToken* open, TKx_List* params,
                              TSourceToken* close, TKx_List* characteristics, TKx_Node* body);
    TKx_Node* createTrigger(TSourceToken* create, TSourceToken* trigger, TKx_Node* name,
                            TSourceToken* timing, TSourceToken* event, TSourceToken* on,
                            TKx_Node* table, TSourceToken* forToken, TSourceToken* each,
                            TSourceToken* row, TKx_Node* body);
    TKx_Node* funcParam(TSourceToken* mode, TSourceToken* name, TKx_TypeName* type);
    TKx_Node* block(TSourceToken* label, TSourceToken* begin, TKx_List* statements,
                    TSourceToken* end, TSourceToken* endLabel);
    TKx_Node* returnStmt(TSourceToken* returnToken, TKx_Node* value);
    /// DECLARE names type [DEFAULT x]; `defaultClause` holds DEFAULT in Token1, the value in
    /// Node1 (set by the caller).
    TKx_Node* declareVariables(TSourceToken* declare, TKx_List* names, TKx_TypeName* type,
                               TKx_DummyNode* defaultClause);
    TKx_Node* declareCondition(TSourceToken* declare, TSourceToken* name, TSourceToken* condition,
                               TSourceToken* forToken, TKx_DummyNode* value);
    TKx_Node* declareCursor(TSourceToken* declare, TSourceToken* name, TSourceToken* cursor,
                            TSourceToken* forToken, TKx_Node* query);
    TKx_Node* declareHandler(TSourceToken* declare, TSourceToken* action, TSourceToken* handler,
                             TSourceToken* forToken, TKx_List* conditions, TKx_Node* statement);
    TKx_Node* ifStmt(TSourceToken* ifToken, TKx_Node* condition, TSourceToken* then,
                     TKx_List* statements, TKx_List* elseIfs, TKx_DummyNode* elsePart,
                     TSourceToken* end, TSourceToken* endIf);
    TKx_Node* elseIf(TSourceToken* elseIfToken, TKx_Node* condition, TSourceToken* then,
                     TKx_List* statements);
    TKx_Node* caseStmt(TSourceToken* caseToken, TKx_Node* selector, TKx_List* whens,
                       TKx_DummyNode* elsePart, TSourceToken* end, TSourceToken* endCase);
    /// WHEN c THEN statements: a TKxCaseWhen with no THEN value and the statements as its list.
    TKx_Node* caseStmtWhen(TSourceToken* when, TKx_Node* condition, TSourceToken* then,
                           TKx_List* statements);
    TKx_Node* loopStmt(TSourceToken* label, TSourceToken* loop, TKx_List* statements,
                       TSourceToken* end, TSourceToken* endLoop, TSourceToken* endLabel);
    TKx_Node* repeatStmt(TSourceToken* label, TSourceToken* repeat, TKx_List* statements,
                         TSourceToken* until, TKx_Node* condition, TSourceToken* end,
                         TSourceToken* endRepeat, TSourceToken* endLabel);
    TKx_Node* whileStmt(TSourceToken* label, TSourceToken* whileToken, TKx_Node* condition,
                        TSourceToken* doToken, TKx_List* statements, TSourceToken* end,
                        TSourceToken* endWhile, TSourceToken* endLabel);
    /// OPEN, CLOSE, ITERATE or LEAVE and a name.
    TKx_Node* openCursor(TSourceToken* keyword, TSourceToken* name);
    TKx_Node* fetchCursor(TSourceToken* fetch, TSourceToken* next, TSourceToken* from,
                          TSourceToken* name, TSourceToken* into, TKx_List* targets);

    /// Whether the first statement of the input has been seen in this parse.
    bool rootTaken = false;
};

}  // namespace mysql

using mysql::mysqlYYSType;
using mysql::TKxParserMySQLSql;

}  // namespace zant
