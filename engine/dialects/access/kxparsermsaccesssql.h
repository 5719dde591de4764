// TKxParserMsaccessSql, the parser of the Access dialect: the parser run time as host of the
// shared LR driver, the Access driver policy (no recovery inside the grammar, one retry of a
// rejected keyword as a name), the token feed, the token names of its messages and the helpers
// of the grammar actions. kxparsermsaccesssql.y holds the grammar; the tables and the action
// routine are generated from it into the build tree.
#pragma once

#include <initializer_list>
#include <span>

#include "core/kxlrdriver.h"
#include "core/kxyacclib.h"

namespace zant {

class TKx_Attr;
class TKx_DummyNode;
class TKx_TypeName;
class TKxConstraint;
class TKxConstraintRefClause;

// The parser lives in zant::access beside its generated token codes and tables (which would
// clash with other names in zant); the using-declarations at the end bring it into zant.
namespace access {

/// accessYYSType – the value record of the Access grammar. A terminal's value holds its token;
/// only the text is owned, the nodes belong to the parser or the statement.
struct accessYYSType {
    TKx_DummyNode* clause = nullptr;
    TKx_Node* node = nullptr;
    TKx_TypeName* typeName = nullptr;
    TKx_List* list = nullptr;
    TSourceToken* token = nullptr;
};

/// The token names of "expected" messages; the first row with a code names it.
std::span<const TRWord> AccessTokenNames();

/// The driver policy of the Access grammar.
const TKxLrPolicy& AccessLrPolicy();

/// TKxParserMsaccessSql – one instance per statement object. Set the token list (the read
/// position 0, the owner statement and the handlers), call yyparse, then take rootNode after a
/// result of 0: the node of the first statement of the input (nullptr for an empty one).
class TKxParserMsaccessSql final : public TKxLrParser<accessYYSType> {
public:
    explicit TKxParserMsaccessSql(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxParserMsaccessSql"; }

    /// 0 when the input was accepted; 1 otherwise (nothing to parse, a syntax error, a stack
    /// overflow, an action that aborted).
    int yyparse() override;
    /// The run time's token feed, blanks, line breaks and comments always skipped; a bind
    /// variable (:name) becomes a name in the token itself.
    int yylexwrap(bool skipBlanks) override;

    void yyaction(int yyrule, accessYYSType& yyval, accessYYSType* yyvs) override;
    template <int Part>
    void yyactionPart(int yyrule, accessYYSType& yyval, accessYYSType* yyvs);

    /// The name of the first token-name row with `code`; false when none has it.
    static bool is_keywordtoken1(int code, WideString& name);

    // Helpers of the grammar actions (kxparsermsaccesssql.cpp). They only build nodes from the
    // tokens, nodes and lists the rules recognised.

    TKx_DummyNode* clause();
    /// A holder whose raw tokens are `words` (nullptr entries skipped), Node1 `node`.
    TKx_DummyNode* keywordClause(std::initializer_list<TSourceToken*> words, TKx_Node* node);
    /// yaccmakeA_Expr, then the keywords appended to the expression's raw tokens.
    TKx_Node* exprWithRaw(TKxOpType kind, TSourceToken* op, TKx_Node* left, TKx_Node* right,
                          std::initializer_list<TSourceToken*> raw);
    /// An Expr_Parenthesis over a node or a list, with its parenthesis tokens.
    TKx_Node* parenthesis(TSourceToken* open, TKx_Node* inner, TSourceToken* close);
    /// A comparison with ANY, SOME or ALL (kind 1, 2, 3 and its token in the holder).
    TKx_Node* quantified(TKx_Node* left, TSourceToken* op, TKx_DummyNode* quantifier,
                         TKx_Node* right);
    TKx_DummyNode* quantifier(int kind, TSourceToken* token);
    /// A name: first part, the first dot and the later parts (each with its dot as separator).
    TKx_Attr* attr(TSourceToken* first, TSourceToken* dot = nullptr, TKx_List* parts = nullptr);
    TKx_Node* constant(TSourceToken* token, TNodeTag kind);
    /// A function call; `qualifier` is ALL, DISTINCT or "*" (by `qualifierKind` 1, 2, 3).
    TKx_Node* call(TKx_Node* name, TSourceToken* open, int qualifierKind, TSourceToken* qualifier,
                   TKx_List* args, TSourceToken* close);
    TKx_Node* caseExpr(TSourceToken* caseToken, TKx_Node* operand, TKx_List* whens,
                       TKx_DummyNode* elsePart, TSourceToken* endToken);
    TKx_Node* caseWhen(TSourceToken* when, TKx_Node* condition, TSourceToken* then,
                       TKx_Node* result);

    // Queries.
    TKx_Node* distinct(TDistinctType type, std::initializer_list<TSourceToken*> words,
                       TKx_List* on = nullptr);
    TKx_Node* topClause(TSourceToken* top, TSourceToken* count, TSourceToken* percent);
    TKx_Node* queryBlock(TSourceToken* select, TKx_Node* distinctNode, TKx_Node* top,
                         TKx_List* targets, TKx_DummyNode* into, TKx_DummyNode* from,
                         TKx_DummyNode* where, TKx_DummyNode* groupHaving);
    /// One more pair of parentheses around a query.
    TKx_Node* wrapQuery(TSourceToken* open, TKx_Node* query, TSourceToken* close);
    TKx_Node* orderQuery(TKx_Node* query, TKx_DummyNode* orderByNode);
    TKx_Node* setOperation(TSourceToken* op, TSourceToken* all, TKx_Node* left, TKx_Node* right);
    TKx_DummyNode* orderBy(TSourceToken* order, TSourceToken* by, TKx_List* items);
    TKx_Node* sortItem(TKx_Node* expression, TSourceToken* direction);
    TKx_DummyNode* groupHaving(TKx_DummyNode* groupBy, TSourceToken* having, TKx_Node* condition);
    TKx_DummyNode* groupBy(TSourceToken* group, TSourceToken* by, TKx_List* items);
    TKx_Node* groupByItem(TKx_Node* expression);
    TKx_Node* resTarget(TKx_Node* value, TKx_Node* aliasClause);
    /// A table reference over a name or a query, with its alias (nullptr when none).
    TKx_Node* tableRef(TKx_Node* source, TKx_Node* aliasClause);
    /// name ( list ) or name WITH ( list ): the list as arguments or, after WITH, as hints.
    TKx_Node* tableArgs(TKx_Node* tableRefNode, TSourceToken* with, TSourceToken* open,
                        TKx_List* items, TSourceToken* close);
    /// An alias of one token (a name, marked as an alias, or a string) after an optional AS.
    TKx_Node* alias(TSourceToken* as, TSourceToken* name);
    /// An alias written as a name-part list after an optional AS.
    TKx_Node* dottedAlias(TSourceToken* as, TKx_List* parts);
    TKx_DummyNode* joinKind(TJoinType type, TSourceToken* word, TSourceToken* outer);
    TKx_Node* joinExpr(TKx_DummyNode* kind, TSourceToken* join, TKx_Node* left, TKx_Node* right,
                       TSourceToken* on, TKx_Node* condition);
    TKx_Node* nestedJoin(TSourceToken* open, TKx_Node* join, TSourceToken* close,
                         TKx_Node* aliasClause);

    // Data change and definition.
    TKx_Node* insertStmt(TSourceToken* insert, TSourceToken* into, TKx_Node* target,
                         TKx_Node* rest);
    TKx_Node* insertTarget(TKx_Node* name, TKx_Node* aliasClause, TSourceToken* open,
                           TKx_List* columns, TSourceToken* close);
    TKx_Node* insertValues(TSourceToken* values, TSourceToken* open, TKx_List* items,
                           TSourceToken* close);
    TKx_Node* insertQuery(TKx_Node* query);
    TKx_Node* updateStmt(TSourceToken* update, TKx_List* targets, TSourceToken* set,
                         TKx_List* assignments, TKx_DummyNode* from, TKx_DummyNode* where);
    TKx_Node* deleteStmt(TSourceToken* deleteToken, TKx_List* items, TSourceToken* from,
                         TKx_Node* target, TKx_DummyNode* where);
    TKx_Node* createTable(TSourceToken* create, TSourceToken* table, TKx_Node* name,
                          TSourceToken* open, TKx_List* elements, TSourceToken* close);
    TKx_Node* createTableAs(TSourceToken* create, TSourceToken* table, TKx_Node* name,
                            TSourceToken* open, TKx_List* names, TSourceToken* close,
                            TSourceToken* as, TKx_Node* query);
    TKx_Node* columnDef(TSourceToken* name, TKx_TypeName* type, TKx_List* constraints);
    TKxConstraint* constraint(TKxConstraintType type, TKxConstraintLevel level);
    TKx_Node* namedConstraint(TSourceToken* keyword, TSourceToken* name, TKx_Node* inner);
    /// UNIQUE, PRIMARY KEY or FOREIGN KEY ( names ) of a table.
    TKx_Node* tableKey(TKxConstraintType type, TSourceToken* first, TSourceToken* key,
                       TSourceToken* open, TKx_List* columns, TSourceToken* close,
                       TKx_Node* reference);
    /// REFERENCES table [( names )] with the ON DELETE / ON UPDATE SET NULL holder (or nullptr).
    TKx_Node* refClause(TSourceToken* references, TKx_Node* table, TSourceToken* open,
                        TKx_List* columns, TSourceToken* close, TKx_DummyNode* actions);
    /// ON DELETE SET NULL (`isDelete`) or ON UPDATE SET NULL: tokens 1 to 4.
    TKx_DummyNode* setNullAction(bool isDelete, std::initializer_list<TSourceToken*> words);
    /// The action holder of one or two ON parts in written order.
    TKx_DummyNode* keyActions(TKx_DummyNode* first, TKx_DummyNode* second);
    TKx_TypeName* typeName(TKxFieldDataType kind, TSourceToken* name, TSourceToken* open = nullptr,
                           TSourceToken* length = nullptr, TSourceToken* comma = nullptr,
                           TSourceToken* scale = nullptr, TSourceToken* close = nullptr);
    /// A type with the optional ( n ) or ( p , s ) of `size` (tokens 1 to 5, or nullptr).
    TKx_TypeName* sizedType(TKxFieldDataType kind, TSourceToken* name, TKx_DummyNode* size);
    TKx_Node* alterTableAdd(TSourceToken* alter, TSourceToken* table, TKx_Node* name,
                            TSourceToken* add, TKx_List* columns);
    TKx_Node* dropTable(TSourceToken* drop, TSourceToken* table, TKx_List* names);
    TKx_Node* createIndex(TSourceToken* create, TSourceToken* unique, TSourceToken* index,
                          TSourceToken* name, TSourceToken* on, TKx_Node* table, TSourceToken* open,
                          TKx_List* columns, TSourceToken* close);
    /// One key column: Int1 `direction` (0 none, 1 ASC, 2 DESC), Node1 the column as a name
    /// expression, Token1 the direction word.
    TKx_DummyNode* indexColumn(TSourceToken* column, int direction, TSourceToken* word);
    TKx_Node* dropIndex(TSourceToken* drop, TSourceToken* index, TKx_Node* name);

    // TRANSFORM and PARAMETERS.
    TKx_Node* transform(TSourceToken* transformToken, TKx_Node* item, TKx_Node* query,
                        TSourceToken* pivot, TKx_Node* pivotExpression);
    TKx_Node* parameters(TSourceToken* parametersToken, TKx_List* declarations);
    TKx_Node* declaration(TSourceToken* name, TKx_TypeName* type);
};

}  // namespace access

using access::accessYYSType;
using access::TKxParserMsaccessSql;

}  // namespace zant
