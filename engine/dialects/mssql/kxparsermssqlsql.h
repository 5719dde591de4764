// TKxParserMssqlSql, the parser of the SQL Server dialect (and of the generic dialect): the
// parser run time as host of the shared LR driver, the SQL Server driver policy, and the
// helpers its grammar actions call. kxparsermssqlsql.y holds the grammar and the actions; the
// tables and the action routine are generated from it into the build tree.
#pragma once

#include <initializer_list>

#include "core/kxlrdriver.h"
#include "core/kxyacclib.h"
#include "dialects/mssql/mssqlflownodes.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "dialects/mssql/mssqlroutinenodes.h"
#include "dialects/mssql/mssqlstmtnodes.h"

namespace zant {

class TKx_TypeName;
class TKx_DummyNode;
class TKx_Attr;
class TKx_FuncCall;
class TKx_AnalyticFunction;
class TKx_Const;
class TKxConstraint;
class TKxConstraintRefClause;
class TKxAlterTableOption;

// The parser lives in zant::mssql beside its generated token codes and tables (which would
// clash with other names in zant); the using-declarations at the end bring it into zant.
namespace mssql {

/// mssqlYYSType – the value record of the SQL Server grammar. A terminal's value holds only its
/// token; a value is always copied whole.
struct mssqlYYSType {
    TKx_DummyNode* clause = nullptr;
    TKx_Node* node = nullptr;
    TKx_TypeName* typeName = nullptr;
    TKx_List* list = nullptr;
    TSourceToken* token = nullptr;
};

/// The driver policy of the SQL Server grammar: statement-level recovery, the end-of-input
/// token, the statement closed before CREATE or ALTER PROCEDURE, PROC or FUNCTION.
const TKxLrPolicy& MssqlLrPolicy();

/// Whether `word` begins a statement that SQL Server runs and no rule of the grammar reads:
/// DENY, RECONFIGURE, SHUTDOWN, DUMP, LOAD, GET, MOVE, CREATE or ALTER SEQUENCE.
bool MssqlStartsStatementWithoutRule(const TSourceToken* word);

/// TKxParserMssqlSql – one instance per statement object. Set the token list (and the read
/// position 0, the owner statement and the handlers), call yyparse, then take rootNode (a
/// _TMssqlStmt) after a result of 0 with no error reported.
class TKxParserMssqlSql final : public TKxLrParser<mssqlYYSType> {
public:
    explicit TKxParserMssqlSql(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxParserMssqlSql"; }

    /// 0 accepted (also after recovered errors, and for a list of only blanks and comments),
    /// 1 stack overflow, -1 given up.
    int yyparse() override;
    /// The grammar wraps each statement; its tree is the wrapped node. Raises EKxError when the
    /// parse left no tree.
    TKx_Node* StatementRoot() override;
    /// The run time's token feed; a BIND_VARIABLE is handed to the grammar as IDENT.
    int yylexwrap(bool skipBlanks) override;
    /// Whether the next two solid tokens the grammar will read have these codes (a look at the
    /// token list; nothing is read).
    bool nextSolidCodesAre(int first, int second) const;

    void yyaction(int yyrule, mssqlYYSType& yyval, mssqlYYSType* yyvs) override;
    template <int Part>
    void yyactionPart(int yyrule, mssqlYYSType& yyval, mssqlYYSType* yyvs);

    // TKxLrHost parts that the SQL Server driver uses beyond the run time's.
    void ResetBeforeAction(mssqlYYSType& yyval) override {
        yyval.node = nullptr;
        yyval.token = nullptr;
    }
    void SetStatementStartIndex(int index) override { statementStartIndex = index; }
    void SetErrorRegionToken(int index) override;
    void AfterParseCheck(mssqlYYSType& yyval) override;
    void MarkGivenUpStatement(mssqlYYSType& yyval, int errorRegionIndex) override;
    WideString EndOfInputNotes() const override;
    void NoteUnreportedSyntaxError(const WideString& expected, const WideString& errorText) override;

    /// Completes a statement held as raw tokens, right after the rule of its leading keywords was
    /// reduced: reads the following tokens (blanks and comments too) into the node until the
    /// statement ends, as the node's tag decides; the token that ends it stays the look-ahead or
    /// is read again. Nothing for other tags.
    void make_stmt(TKx_Node* node, TSourceToken* token);

    /// True while no statement has been completed since the start of the parse or the last GO.
    bool batchStart = true;
    /// First token of the statement being parsed (raw-statement report).
    int statementStartIndex = 0;
    /// First token of the region the last error recovery skipped.
    TSourceToken* errorRegionToken = nullptr;
    /// The syntax error recovery found without reporting it, for the error rule to report;
    /// Pending is false when there is none.
    struct PendingSyntaxError {
        bool Pending = false;
        WideString Expected, Text;
        TSourceToken* At = nullptr;
    } pendingError;

    // Helpers of the grammar actions.

    /// The raw statement of a wrapper value.
    static TKx_Node* stmtOf(const mssqlYYSType& wrapper);
    static TSourceToken* firstToken(TKx_List* list);
    /// Wraps a statement node in a _TMssqlStmt, reports its range, starts the next range.
    TKx_Node* wrapStatement(TKx_Node* statement, TSqlStatementType kind);
    /// The statement built where recovery shifted the error token.
    TKx_Node* errorStatement();
    /// After the refusal of a statement no rule reads (MssqlStartsStatementWithoutRule), marks
    /// the rest of it as refused and reads past it.
    void takeStatementWithoutRule();
    TKx_Node* block(TSourceToken* beginToken, TSourceToken* beginSemicolon, TKx_List* items,
                    TSourceToken* endToken);
    /// The count of GO n (at most INT32_MAX).
    static int32_t repeatCount(const TSourceToken* count);
    TKx_Node* returnStatement(TSourceToken* returnToken, TKx_Node* value);
    TKx_Node* dummyStatement(TSourceToken* keyword, TNodeTag tag);
    /// yaccmakeA_Expr, then the keywords appended to the expression's raw tokens.
    TKx_Node* exprWithRaw(TKxOpType kind, TSourceToken* op, TKx_Node* left, TKx_Node* right,
                          std::initializer_list<TSourceToken*> raw);
    /// An Expr_Parenthesis over a node or a list, with its parenthesis tokens.
    TKx_Node* parenthesis(TSourceToken* open, TKx_Node* inner, TSourceToken* close);
    /// A quantified comparison: right is wrapped as Expr_subquery when it is a query.
    TKx_Node* quantified(TKx_Node* left, TSourceToken* op, TKx_DummyNode* quantifier,
                         TKx_Node* right);
    TKx_DummyNode* quantifier(int kind, TSourceToken* token);
    /// The constant of a COLLATE name.
    TKx_Node* collation(TSourceToken* name);
    TKx_Attr* attr(TSourceToken* first, TSourceToken* dot = nullptr, TKx_List* parts = nullptr);
    /// A name of a special shape (kinds 2 to 8) with its lead separators.
    TKx_Attr* shapedAttr(int kind, TSourceToken* first, TSourceToken* lead1, TSourceToken* lead2,
                         TSourceToken* lead3, TKx_List* parts);
    TKx_DummyNode* clause();
    /// The clause of WHERE CURRENT OF GLOBAL cursor: the three raw tokens of the positioned
    /// form, GLOBAL (written as a keyword) in token 1, and as node 1 GLOBAL before the cursor
    /// name as one expression.
    TKx_DummyNode* globalCursorWhere(TSourceToken* where, TSourceToken* current, TSourceToken* of,
                                     TSourceToken* global, TSourceToken* cursor);
    _TMssqlExecute* execProcedure(TSourceToken* exec, TSourceToken* status, TSourceToken* equals,
                                  TKx_DummyNode* moduleName, TKx_List* params);
    _TMssqlExecute* execString(TSourceToken* exec, TSourceToken* open, TKx_List* pieces,
                               TSourceToken* close);
    /// The AS clause (tokens 1 to 4 of the clause node) of a procedure call.
    static void execContext(_TMssqlExecute* exec, TKx_DummyNode* context);
    /// The AT clause (tokens 1 and 2); nothing for nullptr.
    static void execAt(_TMssqlExecute* exec, TKx_DummyNode* at);
    TKx_Node* execParam(TSourceToken* name, TSourceToken* equals, TKx_Node* value,
                        TSourceToken* keyword);
    _TMssqlExecuteAs* executeAs(TSourceToken* exec, TSourceToken* open, TKx_List* pieces,
                                TSourceToken* close, TSourceToken* as, TSourceToken* context,
                                TSourceToken* equals, TSourceToken* name);
    /// An ordinary function call; `nameNode` is the TKx_Attr of function_name.
    TKx_FuncCall* call(TKx_Node* nameNode, TSourceToken* open, TSourceToken* qualifier,
                       TKx_List* args, TSourceToken* close, TKx_Node* over);
    /// The OVER clause; `frame` is the window frame of windowFrame, or nullptr.
    TKx_Node* over(TSourceToken* overToken, TSourceToken* open, TSourceToken* partition,
                   TSourceToken* by, TKx_List* partitionList, TKx_DummyNode* orderBy,
                   TKx_DummyNode* frame, TSourceToken* close);
    /// WITHIN GROUP ( ORDER BY ... ) after a call, as the call's analytic part without OVER.
    TKx_Node* withinGroup(TSourceToken* within, TSourceToken* group, TSourceToken* open,
                          TKx_DummyNode* orderBy, TSourceToken* close);
    /// One analytic part from WITHIN GROUP (of withinGroup) and OVER (of over): the OVER node
    /// with the WITHIN GROUP words.
    TKx_AnalyticFunction* withinGroupOver(TKx_Node* within, TKx_Node* over);
    /// A window frame: Token1 ROWS or RANGE, Node1 the holder of the frame's words (`extent`).
    TKx_DummyNode* windowFrame(TSourceToken* unit, TKx_DummyNode* extent);
    /// BETWEEN bound AND bound: one holder with all the words in written order.
    TKx_DummyNode* frameBetween(TSourceToken* between, TKx_DummyNode* first, TSourceToken* andToken,
                                TKx_DummyNode* second);
    /// A holder whose raw tokens are the given words.
    TKx_DummyNode* frameWords(std::initializer_list<TSourceToken*> words);
    /// A word the lexer hands over as a name where the grammar expects one of `words` (RANGE,
    /// ROW, FOLLOWING, JSON and the FOR JSON options); gives the token, or raises a syntax error
    /// for any other text.
    static TSourceToken* contextWord(TSourceToken* token,
                                     std::initializer_list<const char16_t*> words);
    TKx_FuncCall* castCall(TSourceToken* keyword, TSourceToken* open, TKx_Node* value,
                           TSourceToken* as, TKx_TypeName* type, TSourceToken* close);
    TKx_FuncCall* convertCall(TSourceToken* keyword, TSourceToken* open, TKx_TypeName* type,
                              TSourceToken* notToken, TSourceToken* nullToken,
                              TSourceToken* comma1, TKx_Node* value, TSourceToken* comma2,
                              TKx_Node* style, TSourceToken* close);
    /// A special-syntax call: its keyword as the name, its parentheses and kind.
    TKx_FuncCall* special(TSourceToken* keyword, TSourceToken* open, TKxFuncType kind,
                          TSourceToken* close);
    TKx_FuncCall* fulltextCall(TSourceToken* keyword, TKxFuncType kind, TSourceToken* open,
                               TKx_Node* column, TSourceToken* comma1, TKx_Node* value,
                               TSourceToken* comma2, TKx_DummyNode* language,
                               TSourceToken* close);
    /// PARSE keeps its value as its one argument; TRY_PARSE is built as CAST.
    TKx_FuncCall* parseCall(TSourceToken* keyword, TKxFuncType kind, TSourceToken* open,
                            TKx_Node* value, TSourceToken* as, TKx_TypeName* type,
                            TSourceToken* close);
    TKx_DummyNode* languageTerm(TSourceToken* language, TSourceToken* value);
    /// Sets the method-name mark (4) of the token's flag word.
    static void markMethod(TSourceToken* token);
    /// A new type of `kind` named by `name`, with its parenthesised arguments.
    TKx_TypeName* typeName(TKxFieldDataType kind, TSourceToken* name, TSourceToken* open = nullptr,
                           TSourceToken* length = nullptr, TSourceToken* comma = nullptr,
                           TSourceToken* scale = nullptr, TSourceToken* close = nullptr);
    /// A named type; the bare names text, ntext, image and smallmoney get their own kinds.
    TKx_TypeName* namedType(TSourceToken* name);
    /// The kind and words of a character type (Int1; tokens 1 to 3: the word, NATIONAL, VARYING).
    TKx_DummyNode* typeWord(TKxFieldDataType kind, TSourceToken* word, TSourceToken* national,
                            TSourceToken* varying);
    TKx_TypeName* characterType(TKx_DummyNode* word, TSourceToken* open, TSourceToken* length,
                                TSourceToken* close);
    static void timeZone(TKx_TypeName* type, TSourceToken* with, TSourceToken* local,
                         TSourceToken* time, TSourceToken* zone);
    /// A TKx_Const of `kind` over the token, which is also its raw token.
    TKx_Const* constant(TSourceToken* token, TNodeTag kind);
    /// A method call `.method(args)` on `object`, in a new access node; Expr_ObjectAccess.
    TKx_Node* objectAccess(TKx_Node* object, TSourceToken* dot, TSourceToken* method,
                           TSourceToken* open, TKx_List* args, TSourceToken* close);
    /// (query).VALUE('path', 'type'): the XML method call on the subquery, in an access node
    /// whose object is the subquery expression; Expr_ObjectAccess.
    TKx_Node* subqueryValueCall(TKx_Node* query, TSourceToken* dot, TSourceToken* value,
                                TSourceToken* open, TSourceToken* path, TSourceToken* comma,
                                TSourceToken* type, TSourceToken* close);
    /// One more method call on the access node of the chain `chain`.
    TKx_Node* chainMethod(TKx_Node* chain, TSourceToken* dot, TSourceToken* method,
                          TSourceToken* open, TKx_List* args, TSourceToken* close);
    TKx_Node* nextValueFor(TSourceToken* next, TSourceToken* value, TSourceToken* forToken,
                           TKx_Node* sequence, TKx_Node* over);
    TKx_Node* caseExpr(TSourceToken* caseToken, TKx_Node* operand, TKx_List* whens,
                       TKx_DummyNode* elsePart, TSourceToken* endToken);
    TKx_Node* caseWhen(TSourceToken* when, TKx_Node* condition, TSourceToken* then,
                       TKx_Node* result);
    /// Attaches a FOR clause (and an OPTION clause, or nullptr) to a query; raises "Multiple FOR
    /// UPDATE clauses not allowed" when it already holds one.
    TKx_Node* forQuery(TKx_Node* query, TKx_Node* forNode, TKx_Node* option);
    /// FOR UPDATE OF (kind 1), FOR READ ONLY (2), FOR UPDATE (3) with its keyword tokens.
    TKx_Node* forUpdate(int kind, TKx_List* columns, TKx_DummyNode* wait,
                        std::initializer_list<TSourceToken*> keywords);
    /// The NOWAIT or WAIT n holder: Str1 the keyword text, Int1 the wait time (0 when the number
    /// is no valid integer).
    TKx_DummyNode* lockWait(TSourceToken* keyword, TSourceToken* number);
    TKx_Node* forClause(TSourceToken* forToken, TSourceToken* browse, TSourceToken* xml,
                        TKx_Node* mode);
    TKx_Node* forXmlMode(TSourceToken* raw, TSourceToken* autoToken, TSourceToken* explicitToken,
                         TSourceToken* path, TSourceToken* open, TSourceToken* name,
                         TSourceToken* close, TKx_List* directives);
    /// One FOR XML directive: the leading ',' as separator, its words in tokens 1 to 4.
    TKx_Node* xmlDirective(TSourceToken* comma, std::initializer_list<TSourceToken*> words);
    /// Files a WITH prefix into a query: WITH token, leading ';' (or nullptr) and the list.
    TKx_Node* ctePrefix(TKx_Node* query, TSourceToken* semicolon, TSourceToken* with,
                        TKx_List* ctes);
    /// One common table expression; the column parentheses and list are nullptr when absent.
    TKx_Node* cteDefinition(TKx_Node* name, TSourceToken* open, TKx_List* columns,
                            TSourceToken* close, TSourceToken* as, TKx_Node* query);
    /// The TOP-count holder: kind 1 a number, 2 a parenthesised expression, 3 a parenthesised
    /// query; node 1 the count, tokens 1 and 2 the parentheses.
    TKx_DummyNode* topCount(int kind, TSourceToken* open, TKx_Node* count, TSourceToken* close);
    /// A TKxTopClause from TOP, its count holder and the optional PERCENT, WITH and TIES.
    TKx_Node* topClause(TSourceToken* top, TKx_DummyNode* count, TSourceToken* percent,
                        TSourceToken* with, TSourceToken* ties);
    /// A query block from its clause holders (each present, ORDER BY nullptr when absent).
    TKx_Node* queryBlock(TSourceToken* select, TKx_Node* distinctNode, TKx_Node* top,
                         TKx_List* targets, TKx_DummyNode* into, TKx_DummyNode* from,
                         TKx_DummyNode* where, TKx_DummyNode* groupHaving,
                         TKx_DummyNode* orderByNode);
    /// One more pair of parentheses around a query: '(' goes first in its raw tokens, ')' behind
    /// the ')' tokens already counted; the enclosing count grows by one.
    TKx_Node* wrapQuery(TSourceToken* open, TKx_Node* query, TSourceToken* close);
    /// ORDER BY after a parenthesised query. A second ORDER BY raises an error rather than
    /// replacing the first.
    TKx_Node* orderQuery(TKx_Node* query, TKx_DummyNode* orderByNode);
    /// OPTION after a query; after a parenthesised one (`paren`) the enclosing parentheses
    /// become inner. A second OPTION raises an error rather than replacing the first.
    TKx_Node* optionQuery(TKx_Node* query, TKx_Node* option, bool paren);
    TKx_Node* optionClause(TSourceToken* option, TSourceToken* open, TKx_List* hints,
                           TSourceToken* close);
    /// A query hint or OPTIMIZE FOR item: its words in tokens 1 to 3, `kind` in Int1.
    TKx_DummyNode* hint(TSourceToken* first, TSourceToken* second, TSourceToken* third,
                        int32_t kind);
    TKx_Node* setOperation(TSelectSetType type, TSourceToken* op, TSourceToken* all,
                           TKx_Node* left, TKx_Node* right);
    TKx_Node* distinct(TDistinctType type, TSourceToken* keyword);
    TKx_DummyNode* orderBy(TSourceToken* order, TSourceToken* by, TKx_List* items);
    TKx_Node* sortItem(TKx_Node* expression, TSourceToken* direction,
                       TKx_DummyNode* usingOperator, TKx_DummyNode* nulls);
    /// The holder of NULLS FIRST (kind 1) or NULLS LAST (2) with the two words as raw tokens;
    /// kind 0 and no raw tokens when absent.
    TKx_DummyNode* nullsOrder(int32_t kind, TSourceToken* nulls, TSourceToken* firstOrLast);
    /// A table reference over a name or a derived table, with its alias (nullptr when none).
    TKx_Node* tableRef(TKx_Node* source, TKx_Node* aliasClause);
    /// Files the hints of `holder` (table_hints) on the table reference: the list, the style
    /// (HasHints set for WITH ( ... ), clear for bare ( ... )) and the raw tokens '(', ')' and WITH.
    TKx_Node* hintedTable(TKx_Node* tableRef, TKx_DummyNode* holder);
    TKx_Node* tableHint(TSourceToken* name, TSourceToken* index, TSourceToken* open,
                        TKx_List* indexList, TSourceToken* close, TSourceToken* equals,
                        TSourceToken* value);
    /// An alias: the AS token (nullptr when not written) and the name.
    TKx_Node* alias(TSourceToken* as, TSourceToken* name);
    /// Holder of a join kind: Int1 the TJoinType, tokens 1 and 2 the kind words.
    TKx_DummyNode* joinKind(TJoinType type, TSourceToken* word, TSourceToken* outer);
    /// A join with a condition; `kind` nullptr for a plain JOIN (then JOIN_INNER).
    TKx_Node* joinExpr(TKx_DummyNode* kind, TSourceToken* hint, TSourceToken* join,
                       TKx_Node* left, TKx_Node* right, TKx_Node* condition);
    /// CROSS JOIN, CROSS APPLY, OUTER APPLY: the two words are the join's raw tokens.
    TKx_Node* wordJoin(TJoinType type, TSourceToken* first, TSourceToken* second, TKx_Node* left,
                       TKx_Node* right);
    /// A parenthesised join (JOIN_NESTED) with its alias (nullptr when none).
    TKx_Node* nestedJoin(TSourceToken* open, TKx_Node* join, TSourceToken* close,
                         TKx_Node* aliasClause);
    /// '(' table ')': the parentheses go to the table reference's parenthesis slots; a join, or
    /// a table that already has its pair, becomes a parenthesised join so no token is lost.
    TKx_Node* parenTable(TSourceToken* open, TKx_Node* table, TSourceToken* close);
    TKx_Node* joinOn(TSourceToken* on, TKx_Node* condition);
    /// USING (names): qualifier kind 1, raw tokens USING, '(' and ')'.
    TKx_Node* joinUsing(TSourceToken* usingToken, TSourceToken* open, TKx_List* names,
                        TSourceToken* close);
    /// The GROUP BY / HAVING pair; the HAVING holder is always made.
    TKx_DummyNode* groupHaving(TKx_DummyNode* groupBy, TSourceToken* having, TKx_Node* condition);
    TKx_DummyNode* groupBy(TSourceToken* group, TSourceToken* by, TSourceToken* all,
                           TKx_List* items, TSourceToken* with, TSourceToken* cubeOrRollup);
    /// A node over the tokens from `first` to `last`.
    TKx_Node* tokenStretch(TSourceToken* first, TSourceToken* last);
    /// A select item; `aliasClause` nullptr when it has none.
    TKx_Node* resTarget(TKx_Node* value, TKx_Node* aliasClause);
    /// An alias written as a dotted name (not marked as an alias, unlike a one-token alias).
    TKx_Node* dottedAlias(TSourceToken* as, TKx_List* parts);
    /// COMPUTE (and FOR and OPTION, either nullptr) after a query; the enclosing parentheses
    /// become inner.
    TKx_Node* computeQuery(TKx_Node* query, TKx_Node* computeNode, TKx_Node* forNode,
                           TKx_Node* option);
    TKx_Node* computeClause(TKx_List* computes);
    /// One COMPUTE clause; aggregates or BY (with its list) may be nullptr.
    TKx_Node* compute(TSourceToken* computeToken, TKx_List* aggregates, TSourceToken* by,
                      TKx_List* byList);
    /// A COMPUTE aggregate: Token1 the function (nullptr for a bare parenthesised expression),
    /// Node1 the argument, raw tokens '(' and ')'.
    TKx_DummyNode* computeAggregate(TSourceToken* function, TSourceToken* open, TKx_Node* value,
                                    TSourceToken* close);
    TKx_Node* groupByItem(TKx_Node* expression);
    /// ROLLUP, CUBE or GROUPING SETS over the parenthesised elements; `second` is SETS.
    TKx_Node* groupingExpr(TKxOpType kind, TSourceToken* op, TSourceToken* second,
                           TSourceToken* open, TKx_List* elements, TSourceToken* close);
    /// A table name followed by a parenthesised list: its bare table hints (an INDEX hint is
    /// written, or every item is a one-word table hint name) or a table-valued function call.
    TKx_Node* tableArgs(TKx_Node* name, TSourceToken* open, TKx_List* items, TSourceToken* close,
                        TKx_Node* aliasClause);
    /// Files a TABLESAMPLE clause on a table reference.
    TKx_Node* sampledTable(TKx_Node* tableRef, TKx_Node* sample);
    /// TABLESAMPLE [SYSTEM] (n unit) [REPEATABLE (seed)]; the seed holder has tokens 1 to 4.
    TKx_Node* tableSample(TSourceToken* keyword, TSourceToken* system, TSourceToken* open,
                          TSourceToken* number, TSourceToken* unit, TSourceToken* close,
                          TKx_DummyNode* repeatable);
    TKx_Node* valuesTable(TSourceToken* open, TSourceToken* values, TKx_List* rows,
                          TSourceToken* close);
    TKx_Node* valuesRow(TSourceToken* open, TKx_List* items, TSourceToken* close);
    /// CONTAINSTABLE or FREETEXTTABLE; `tail` holds the optional language term (Node1, comma
    /// Token1) and top-n number (Token2, comma Token3), or is nullptr.
    TKx_Node* fulltextTable(TSourceToken* keyword, TSourceToken* open, TKx_Node* table,
                            TSourceToken* tableComma, TKx_Node* column,
                            TSourceToken* columnComma, TKx_Node* condition, TKx_DummyNode* tail,
                            TSourceToken* close);
    /// OPENXML; `flags` (comma Token1, value Token2) and `with` (tokens 1 to 3, schema list
    /// Node5 or table Node1) may be nullptr.
    TKx_Node* openXml(TSourceToken* keyword, TSourceToken* open, TSourceToken* handle,
                      TSourceToken* comma, TSourceToken* pattern, TKx_DummyNode* flags,
                      TSourceToken* close, TKx_DummyNode* with);
    TKx_Node* schemaColumn(TSourceToken* name, TKx_TypeName* type, TSourceToken* pattern);
    TKx_Node* changeTable(TSourceToken* keyword, TSourceToken* open, TSourceToken* changes,
                          TKx_Node* table, TSourceToken* comma, TKx_Node* version,
                          TSourceToken* close);
    /// CHANGETABLE (VERSION table, (columns), (values)): `tokens` CHANGETABLE, "(", VERSION,
    /// ",", "(", ")", ",", "(", ")" and ")".
    TKx_Node* changeTableVersion(std::initializer_list<TSourceToken*> tokens, TKx_Node* table,
                                 TKx_List* columns, TKx_List* values);
    /// OPENROWSET (provider, source; user; password, object or query); the first ';' becomes
    /// ttSemicolon2.
    TKx_Node* openRowSetConnection(TSourceToken* keyword, TSourceToken* open,
                                   TSourceToken* provider, TSourceToken* providerComma,
                                   TSourceToken* source, TSourceToken* semicolon1,
                                   TSourceToken* user, TSourceToken* semicolon2,
                                   TSourceToken* password, TSourceToken* comma,
                                   TKx_Node* object, TSourceToken* query, TSourceToken* close);
    TKx_Node* openRowSetProvider(TSourceToken* keyword, TSourceToken* open,
                                 TSourceToken* provider, TSourceToken* providerComma,
                                 TSourceToken* providerString, TSourceToken* comma,
                                 TKx_Node* object, TSourceToken* query, TSourceToken* close);
    TKx_Node* openRowSetBulk(TSourceToken* keyword, TSourceToken* open, TSourceToken* bulk,
                             TSourceToken* dataFile, TSourceToken* comma,
                             TSourceToken* formatFile, TSourceToken* equals,
                             TSourceToken* formatFileName, TKx_List* options,
                             TSourceToken* singleKind, TSourceToken* close);
    /// The clause of PIVOT (`aggregate` set) or UNPIVOT (`valueColumn` set).
    TKx_Node* pivotClause(TSourceToken* open, TKx_Node* aggregate, TKx_Node* valueColumn,
                          TSourceToken* forToken, TKx_Node* pivotColumn, TSourceToken* in,
                          TSourceToken* valuesOpen, TKx_List* values, TSourceToken* valuesClose,
                          TSourceToken* close);
    /// PIVOT or UNPIVOT applied to a table reference; raises an error for a joined table.
    TKx_Node* pivotTable(TKx_Node* tableRef, TSourceToken* keyword, TKx_Node* clause,
                         TKx_Node* aliasClause);
    /// Adds the column names (a, b) to an alias.
    TKx_Node* columnAlias(TKx_Node* aliasClause, TSourceToken* open, TKx_List* columns,
                          TSourceToken* close);
    /// Sets bit 0 of the token's flag word: an xml method name, written in lower case.
    static void markXmlMethod(TSourceToken* token);

    // Helpers of the table, index and view definitions (kxparsermssqlsql_ddl.cpp).

    /// A holder with Int1 := kind and the words in Token1, Token2 ... (nullptr entries kept in
    /// their places).
    TKx_DummyNode* wordsClause(int kind, std::initializer_list<TSourceToken*> words);
    /// A holder whose raw tokens are "(" and ")" and whose Node5 is the list of names.
    TKx_DummyNode* parenNames(TSourceToken* open, TKx_List* names, TSourceToken* close);
    /// A holder whose raw tokens are the keywords and whose Node5 is the list of names (nullptr
    /// for ALL).
    TKx_DummyNode* switchClause(std::initializer_list<TSourceToken*> keywords, TKx_List* names);
    /// The sort word after a key column name.
    static void sortedName(TKx_Node* name, TSourceToken* direction);
    TKx_Node* createTable(TSourceToken* create, TKx_DummyNode* temporary, TSourceToken* table,
                          TKx_Node* name, TSourceToken* open, TKx_List* elements,
                          TSourceToken* trailingComma, TSourceToken* close, TKx_Node* storage,
                          TKx_DummyNode* textImage);
    /// CREATE TABLE ... [(names)] AS query; the parentheses and names are nullptr when absent.
    TKx_Node* createTableAs(TSourceToken* create, TKx_DummyNode* temporary, TSourceToken* table,
                            TKx_Node* name, TSourceToken* open, TKx_List* names,
                            TSourceToken* close, TSourceToken* as, TKx_Node* query);
    TKx_Node* columnDef(TSourceToken* name, TKx_TypeName* type, TSourceToken* sparse,
                        TKx_List* constraints);
    TKx_Node* computedColumn(TSourceToken* name, TSourceToken* as, TKx_Node* expression,
                             TSourceToken* persisted, TSourceToken* notToken,
                             TSourceToken* nullToken);
    /// A TKx_MssqlOnFileGroupClause of `form` (1 ON name, 2 ON DEFAULT, 3 ON scheme (column),
    /// 4 LOCK mode); `word` is DEFAULT (form 2), "(" (form 3) or the lock mode (form 4).
    TKx_Node* storageClause(int form, TSourceToken* keyword, TKx_Node* name, TSourceToken* word,
                            TKx_Node* column, TSourceToken* close);
    TKxConstraint* constraint(TKxConstraintType type, TKxConstraintLevel level);
    /// Names the constraint `inner` (CONSTRAINT or TABLE_CONSTRAINT, and the name).
    TKx_Node* namedConstraint(TSourceToken* keyword, TSourceToken* name, TKx_Node* inner);
    /// UNIQUE or PRIMARY KEY at either level; the parentheses and columns (table level), the
    /// index options and the storage clause are nullptr when absent.
    TKx_Node* keyConstraint(TKxConstraintType type, TKxConstraintLevel level, TSourceToken* first,
                            TSourceToken* key, TSourceToken* clustering, TSourceToken* open,
                            TKx_List* columns, TSourceToken* close, TKx_DummyNode* indexOptions,
                            TKx_Node* storage);
    TKx_Node* identityConstraint(TSourceToken* identity, TSourceToken* open, TKx_Node* seed,
                                 TSourceToken* comma, TKx_Node* increment, TSourceToken* close);
    TKx_Node* checkConstraint(TKxConstraintLevel level, TSourceToken* check, TSourceToken* open,
                              TKx_Node* condition, TSourceToken* close);
    /// DEFAULT value [FOR column] [WITH VALUES].
    TKx_Node* defaultConstraint(TKxConstraintLevel level, TSourceToken* defaultToken,
                                TKx_Node* value, TSourceToken* forToken, TSourceToken* column,
                                TSourceToken* with, TSourceToken* values);
    /// A new REFERENCES clause with its column list (paren_column_name_list), key actions
    /// (ref_key_actions) and NOT FOR REPLICATION words, each nullptr when absent.
    TKxConstraintRefClause* refClause(TSourceToken* references, TKx_Node* table,
                                      TKx_DummyNode* columns, TKx_DummyNode* actions,
                                      TKx_DummyNode* notForReplication);
    /// A column-level REFERENCES constraint, or FOREIGN KEY REFERENCES when `foreign` is set.
    TKx_Node* referenceConstraint(TSourceToken* foreign, TSourceToken* key,
                                  TSourceToken* references, TKx_Node* table,
                                  TKx_DummyNode* columns, TKx_DummyNode* actions,
                                  TKx_DummyNode* notForReplication);
    /// A table-level FOREIGN KEY (columns) with its REFERENCES clause (or nullptr).
    TKx_Node* foreignKey(TSourceToken* foreign, TSourceToken* key, TSourceToken* open,
                         TKx_List* columns, TSourceToken* close, TKxConstraintRefClause* ref);
    /// ON DELETE and ON UPDATE in one holder: Int1 the TCRKeyActionType, Int2 the delete and
    /// Int3 the update reference, tokens 1 to 4 the first written clause (ON, DELETE or UPDATE,
    /// the action's words) and 5 to 8 the second. `deleteFirst` says which one `first` is.
    TKx_DummyNode* keyActions(TKx_DummyNode* first, TKx_DummyNode* second, bool deleteFirst);
    TKx_Node* alterTable(TSourceToken* alter, TSourceToken* table, TKx_Node* name,
                         TKx_Node* option);
    TKx_Node* alterTableSet(TSourceToken* alter, TSourceToken* table, TKx_Node* name,
                            TSourceToken* set, TSourceToken* open, TSourceToken* close);
    TKxAlterTableOption* alterOption(TKxAlterTableOptionType type);
    /// ALTER COLUMN name: the option with its ALTER, COLUMN and name tokens and the name node.
    TKxAlterTableOption* alterColumn(TSourceToken* alter, TSourceToken* column,
                                     TSourceToken* name);
    TKx_Node* addConstraints(TSourceToken* with, TSourceToken* check, TSourceToken* add,
                             TKx_List* constraints);
    TKx_Node* createIndex(TSourceToken* create, TKx_DummyNode* uniqueness,
                          TSourceToken* clustering, TSourceToken* index, TKx_Node* name,
                          TSourceToken* on, TKx_Node* table, TSourceToken* open,
                          TKx_List* columns, TSourceToken* close, TKx_Node* options);
    TKx_Node* joinIndex(TSourceToken* create, TSourceToken* join, TSourceToken* index,
                        TKx_Node* name, TSourceToken* forToken, TKx_Node* joined);
    TKx_Node* xmlIndex(TSourceToken* create, TSourceToken* index, TKx_Node* name,
                       TSourceToken* on, TKx_Node* table, TSourceToken* open, TKx_List* columns,
                       TSourceToken* close);
    /// Files one clause into the option group `group`, made for the first clause (nullptr).
    TKx_Node* indexOptions(TKx_Node* group, TKx_Node* clause);
    /// CREATE VIEW; `leading` is CREATE or ALTER, `orAlter` holds OR and ALTER of CREATE OR ALTER
    /// (Token1, Token2) or is nullptr; `checkOption` the words of WITH CHECK OPTION (empty when
    /// not written).
    TKx_Node* createView(TSourceToken* leading, TKx_DummyNode* orAlter, TSourceToken* view,
                         TKx_Node* name, TKx_DummyNode* columns, TKx_Node* attributes,
                         TSourceToken* as, TKx_Node* query,
                         std::initializer_list<TSourceToken*> checkOption);

    // Helpers of the data-changing statements (kxparsermssqlsql_dml.cpp).

    /// A TKx_InsertStmt: TOP, INTO (nullptr clears HasInto), the target table reference, OUTPUT
    /// and RETURNING (either nullptr) and the fields copied from the TKxinsert_rest `source`.
    TKx_Node* insertStmt(TSourceToken* insert, TKx_Node* top, TSourceToken* into,
                         TKx_Node* target, TKx_Node* output, TKx_Node* source,
                         TKx_Node* returning);
    /// The table reference of an INSERT or DELETE target from the name holder (Node1 the name,
    /// Node2 the alias), the WITH hints holder (or nullptr) and the column list with its
    /// parentheses (all nullptr when not written).
    TKx_Node* insertTarget(TKx_DummyNode* name, TKx_DummyNode* hints, TSourceToken* open = nullptr,
                           TKx_List* columns = nullptr, TSourceToken* close = nullptr);
    TKx_Node* insertRows(TSourceToken* values, TKx_List* rows);
    TKx_Node* insertQuery(TKx_Node* query);
    TKx_Node* insertDefault(TSourceToken* defaultToken, TSourceToken* values);
    /// EXECUTE as inserted data, in a statement wrapper of its own.
    TKx_Node* insertExec(TKx_Node* exec);
    TKx_Node* bulkInsert(TSourceToken* bulk, TSourceToken* insert, TKx_Node* table,
                         TSourceToken* from, TSourceToken* dataFile, TSourceToken* with,
                         TSourceToken* open, TKx_List* options, TSourceToken* close);
    TKx_Node* bulkOption(TSourceToken* name, TSourceToken* equals, TSourceToken* value,
                         TSourceToken* open, TKx_List* orderItems, TSourceToken* close);
    /// A TKx_UpdateStmt; `from` and `where` are the FROM and WHERE holders (always present).
    TKx_Node* updateStmt(TSourceToken* update, TKx_Node* top, TKx_List* targets, TSourceToken* set,
                         TKx_List* assignments, TKx_Node* output, TKx_DummyNode* from,
                         TKx_DummyNode* where, TKx_Node* returning, TKx_Node* option);
    /// A TKx_DeleteStmt; `fromToken` nullptr for the form without FROM.
    TKx_Node* deleteStmt(TSourceToken* deleteToken, TKx_Node* top, TSourceToken* fromToken,
                         TKx_Node* target, TKx_Node* output, TKx_DummyNode* from,
                         TKx_DummyNode* where, TKx_Node* returning, TKx_Node* option);
    /// OUTPUT items [INTO target [(columns)] [OUTPUT items]]; `into` nullptr without INTO.
    TKx_Node* outputClause(TSourceToken* output, TKx_List* items, TSourceToken* into,
                           TKx_Node* target, TSourceToken* open, TKx_List* columns,
                           TSourceToken* close, TSourceToken* secondOutput,
                           TKx_List* secondItems);
    TKx_Node* outputItem(TKx_Node* expression, TKx_Node* aliasClause);
    /// RETURNING values [BULK COLLECT] INTO targets; `bulk` nullptr for the plain INTO form.
    TKx_Node* returningClause(TSourceToken* returning, TKx_List* values, TSourceToken* bulk,
                              TSourceToken* collect, TSourceToken* into, TKx_List* targets);
    /// `withLog` holds WITH and LOG in tokens 1 and 2, or is nullptr.
    TKx_Node* writeText(TSourceToken* writeText, TSourceToken* bulk, TKx_Node* column,
                        TSourceToken* pointer, TKx_DummyNode* withLog, TSourceToken* data);
    TKx_Node* updateText(TSourceToken* updateText, TKx_Node* column, TSourceToken* pointer,
                         TSourceToken* offset, TSourceToken* length, TSourceToken* data,
                         TKx_Node* sourceColumn, TSourceToken* sourcePointer);
    /// A TKx_MergeStmt over its target table reference.
    TKx_Node* mergeStmt(TSourceToken* merge, TKx_Node* top, TSourceToken* into, TKx_Node* target,
                        TSourceToken* usingToken, TKx_Node* source, TSourceToken* on,
                        TKx_Node* condition, TKx_List* whens, TKx_Node* output,
                        TKx_Node* option);
    /// The MERGE target with WITH hints: the alias (nullptr when none) follows the hints.
    TKx_Node* mergeHintedTarget(TKx_Node* name, TKx_DummyNode* hints, TKx_Node* aliasClause);
    /// One WHEN arm; `words` are WHEN, NOT, MATCHED, BY, TARGET, SOURCE, AND and THEN (nullptr
    /// when not written); the action goes to the not-matched slot when `notMatched`.
    TKx_Node* mergeWhen(std::initializer_list<TSourceToken*> words, TKx_Node* condition,
                        TKx_DummyNode* action, bool notMatched);
    /// Files a WITH prefix into an INSERT, UPDATE, DELETE or MERGE node.
    TKx_Node* dmlCtePrefix(TKx_Node* statement, TSourceToken* semicolon, TSourceToken* with,
                           TKx_List* ctes);

    // Helpers of control of flow, batch, Service Broker statements, declarations and routines
    // (kxparsermssqlsql_proc.cpp).

    /// A new raw node of class T with the given raw tokens.
    template <class T>
    T* rawNode(std::initializer_list<TSourceToken*> raw = {}) {
        T* node = yaccmakenode<T>();
        for (TSourceToken* t : raw) node->GetRawTokens()->Add(t);
        return node;
    }
    /// IF (or WHILE, which the caller marks): exactly one of `condition` and `updateCondition`;
    /// `elseToken` nullptr without ELSE. The ';' of the last branch moves onto the node.
    _TMssqlIfElse* ifElse(TSourceToken* ifToken, TKx_Node* condition, TKx_Node* updateCondition,
                          TKx_Node* thenStmt, TSourceToken* elseToken, TKx_Node* elseStmt);
    /// One column-update test UPDATE(column): an Expr_FuncCall over the call of UPDATE, whose name
    /// is marked ttobjTriggerUpdate.
    TKx_Node* updateTest(TSourceToken* update, TSourceToken* open, TSourceToken* column,
                         TSourceToken* close);
    /// `keywords`: BEGIN, TRY, END, TRY, BEGIN, CATCH, END, CATCH in source order.
    _TMssqlTryCatch* tryCatch(std::initializer_list<TSourceToken*> keywords, TSourceToken* tryMark,
                              TKx_List* tryItems, TSourceToken* catchMark, TKx_List* catchItems);
    /// WAITFOR ( RECEIVE ... ) [, TIMEOUT value]; the last three nullptr without TIMEOUT.
    _TMssqlWaitfor* waitforReceive(TSourceToken* waitfor, TSourceToken* open, TKx_Node* receive,
                                   TSourceToken* close, TSourceToken* comma, TSourceToken* timeout,
                                   TSourceToken* value);
    /// RECEIVE; `into` and `where` are the always-present holders of INTO and WHERE.
    _TMssqlReceive* receive(TSourceToken* receiveToken, TKx_Node* top, TKx_List* columns,
                            TSourceToken* from, TKx_Node* queue, TKx_DummyNode* into,
                            TKx_DummyNode* where);
    _TMssqlRevert* revert(TSourceToken* revertToken, TSourceToken* with, TSourceToken* cookie,
                          TSourceToken* equals, TSourceToken* variable);
    _TMssqlBeginTran* beginTran(TSourceToken* begin, TSourceToken* distributed, TSourceToken* tran,
                                TSourceToken* name, TSourceToken* with, TSourceToken* mark,
                                TSourceToken* description);
    /// RAISERROR of `form`; the parenthesised form also takes its parentheses and arguments.
    _TMssqlRaiserror* raiserror(int form, TSourceToken* raiserrorToken,
                                TSourceToken* open = nullptr, TKx_List* args = nullptr,
                                TSourceToken* close = nullptr);
    /// The node of a statement held as raw tokens (DBCC and the like), with its tag.
    TKx_Node* passthroughHead(TNodeTag tag);
    /// `head`: BEGIN, DIALOG, CONVERSATION (or nullptr), the handle, FROM, SERVICE, the initiator,
    /// TO, SERVICE, the target. `contract` (tokens ON, CONTRACT, name) may be nullptr.
    _TMssqlBeginDialog* beginDialog(std::initializer_list<TSourceToken*> head, TSourceToken* comma,
                                    TSourceToken* instance, TKx_DummyNode* contract,
                                    TKx_Node* options);
    _TMssqlBeginDialogWithOption* dialogOptions(TSourceToken* with);
    /// Fills option group 1 (related conversation), 2 (LIFETIME) or 3 (ENCRYPTION); `comma` is the
    /// "," written before the group, nullptr when none.
    static void dialogOption(_TMssqlBeginDialogWithOption* options, int group, TSourceToken* comma,
                             TSourceToken* keyword, TSourceToken* equals, TSourceToken* value);
    /// `tokens`: SEND, ON, CONVERSATION, the handle, MESSAGE, TYPE, the type name, "(", ")".
    _TMssqlSendOnConversation* sendOnConversation(std::initializer_list<TSourceToken*> tokens,
                                                  TKx_Node* body);
    /// `tokens` fill the slots from END on, in declaration order, up to the failure text.
    _TMssqlEndConversation* endConversation(std::initializer_list<TSourceToken*> tokens);
    _TMssqlDeclare* declareCursor(TSourceToken* declare, TSourceToken* name, TKx_DummyNode* options,
                                  TSourceToken* cursor, TKx_List* words, TSourceToken* forToken,
                                  TKx_Node* query);
    /// A scalar or cursor variable: dvtCursor when the type's name is "cursor" in any case.
    _TMssql_declare_var* declareVar(TSourceToken* name, TSourceToken* as, TKx_TypeName* type,
                                    TSourceToken* equals, TKx_Node* value);
    _TMssql_declare_var* declareTable(TSourceToken* name, TSourceToken* as, TSourceToken* table,
                                      TSourceToken* open, TKx_List* elements, TSourceToken* close);
    /// DEALLOCATE [CURSOR | GLOBAL] name; a variable (`isVariable`) is also a raw token.
    TKx_Node* deallocate(TSourceToken* deallocateToken, TSourceToken* cursorWord,
                         TSourceToken* global, TSourceToken* name, bool isVariable);
    /// The CREATE or ALTER of `head` (token), and OR ALTER of CREATE OR ALTER (its holder's two
    /// tokens) as the first raw tokens of `node`.
    static void routineHead(TKx_Node* node, const mssqlYYSType& head);
    _TMssqlCreateProcedure* procedureHead(const mssqlYYSType& head, TSourceToken* proc,
                                          TKx_Node* name);
    void procedureParens(_TMssqlCreateProcedure* procedure, TSourceToken* open, TKx_List* params,
                         TSourceToken* close);
    /// PROC p;n: the ';' becomes ttSemicolon2 and a raw token.
    void procedureNumber(_TMssqlCreateProcedure* procedure, TSourceToken* semicolon,
                         TSourceToken* number);
    /// Options, the replication holder, AS (the last raw token) and the body (or nullptr).
    TKx_Node* procedureTail(_TMssqlCreateProcedure* procedure, TKx_Node* options,
                            TKx_DummyNode* replication, TSourceToken* as, TKx_List* body);
    void procedureExternal(_TMssqlCreateProcedure* procedure, TSourceToken* external,
                           TSourceToken* name, TKx_Node* method);
    /// `raw`: FUNCTION, "(", ")", RETURNS. Exactly one of `returnType` and `table`.
    TKx_Node* createFunction(const mssqlYYSType& head, std::initializer_list<TSourceToken*> raw,
                             TKx_Node* name, TKx_List* params, TKx_TypeName* returnType,
                             TKx_DummyNode* table, TKx_Node* options, TSourceToken* as,
                             TKx_Node* body, int bodyKind);
    TKx_Node* parameter(TSourceToken* name, TSourceToken* as, TKx_TypeName* type, TKx_Node* suffix);
    TKx_Node* paramSuffix(TSourceToken* varying, TKx_DummyNode* length, TSourceToken* equals,
                          TKx_Node* defaultValue, TSourceToken* direction);
    /// A routine option or the replication holder: Int1 `kind`, the words as raw tokens.
    TKx_DummyNode* routineOption(int kind, std::initializer_list<TSourceToken*> words);
    _TMssqlCreatetrigger* triggerHead(const mssqlYYSType& head, TSourceToken* trigger,
                                      TKx_Node* name, TSourceToken* on);
    static void dmlTrigger(_TMssqlCreatetrigger* trigger, TKx_Node* table, TKx_DummyNode* with,
                           TKx_DummyNode* timing, TKx_List* events, TKx_DummyNode* append,
                           TKx_DummyNode* replication);
    static void ddlTrigger(_TMssqlCreatetrigger* trigger, TSourceToken* database,
                           TKx_DummyNode* with, TKx_DummyNode* timing, TKx_List* events);

    // Helpers of SET, the cursor statements, GRANT, DROP, CREATE TYPE, ALTER INDEX, the statements
    // held as raw tokens and the transaction statements (kxparsermssqlsql_stmt.cpp).

    /// SET @v [. part] op value (mstLocalVar); `dot` and `part` nullptr without a property.
    _TMssqlSet* setVariable(TSourceToken* set, TSourceToken* variable, TSourceToken* dot,
                            TSourceToken* part, TSourceToken* op, TKx_Node* value);
    /// `tokens`: SET, the variable, the operator, CURSOR, the scope, the scroll, kind,
    /// concurrency and warning options (each nullptr when not written) and FOR.
    _TMssqlSet* setCursor(std::initializer_list<TSourceToken*> tokens, TKx_Node* query);
    /// The option form before make_stmt: raw tokens SET and the option word, mstSetCmd.
    _TMssqlSet* setCommand(TSourceToken* set, TSourceToken* option);
    _TMssqlSet* setXmlMethod(TSourceToken* set, TSourceToken* variable, TSourceToken* dot,
                             TSourceToken* method, TSourceToken* open, TSourceToken* argument,
                             TSourceToken* close);
    /// FETCH; `global` nullptr without GLOBAL; a cursor variable (`isVariable`) is also a raw
    /// token unless GLOBAL is.
    _TMssqlFetch* fetch(TSourceToken* fetchToken, TKx_DummyNode* orientation, TSourceToken* global,
                        TSourceToken* name, bool isVariable, TKx_Node* into);
    /// Int1 `kind`, Token1 `row`, the words as raw tokens.
    TKx_DummyNode* fetchOrientation(int kind, TSourceToken* row,
                                    std::initializer_list<TSourceToken*> words);
    /// OPEN or CLOSE (by `tag`) of a cursor; `global` nullptr without GLOBAL.
    _TMssqlDummyStmt* cursorStatement(TNodeTag tag, TSourceToken* keyword, TSourceToken* global,
                                      TSourceToken* name);
    _TMssqlPermission* permission(TSQLServerPermT kind, std::initializer_list<TSourceToken*> words);
    /// `all` holds ALL and PRIVILEGES (tokens 1, 2) or is nullptr; `options` holds the WITH GRANT
    /// OPTION holder in Node1 and the AS holder in Node2, or is nullptr.
    _TMssqlGrant* grant(TSourceToken* grantToken, TKx_DummyNode* all, TKx_List* permissions,
                        TKx_List* objectPermissions, TKx_DummyNode* on, TSourceToken* to,
                        TKx_List* grantees, TKx_DummyNode* options);
    /// `with` empty, or WITH, GRANT, OPTION; `as` and `principal` nullptr without AS.
    TKx_DummyNode* grantOptions(std::initializer_list<TSourceToken*> with, TSourceToken* as,
                                TSourceToken* principal);
    TKx_DummyNode* grantOn(int form, TSourceToken* on, TKx_Node* securable, TSourceToken* open,
                           TKx_List* columns, TSourceToken* close);
    /// The class words of a securable (up to three) and its "::" in Token2 to Token5 of the ON
    /// clause `on`.
    static void securableClass(TKx_DummyNode* on, std::initializer_list<TSourceToken*> words,
                               TSourceToken* doubleColon);
    template <class T>
    T* dropByName(TSourceToken* drop, TSourceToken* object, TKx_List* names) {
        T* node = yaccmakenode<T>();
        node->DropToken = drop;
        node->ObjectToken = object;
        node->Names = names;
        return node;
    }
    /// `target`: empty, ON DATABASE, or ON ALL SERVER.
    _TMssqlDropTrigger* dropTrigger(TSourceToken* drop, TSourceToken* trigger, TKx_List* names,
                                    std::initializer_list<TSourceToken*> target);
    /// `with`: empty, or WITH, "(", ")".
    _TMssqlDropIndex* dropIndex(TSourceToken* drop, TSourceToken* join, TSourceToken* index,
                                TKx_List* items, std::initializer_list<TSourceToken*> with,
                                TKx_List* options);
    /// A clause node whose raw tokens are `words`.
    TKx_DummyNode* wordsClause(std::initializer_list<TSourceToken*> words);
    _TMssqlCreateType* createType(TSourceToken* create, TSourceToken* type, TKx_Node* name);
    /// CREATE STATISTICS name ON table ( columns ) [where] [WITH options]: `words` CREATE,
    /// STATISTICS, ON, "(" and ")".
    _TMssqlCreatestatistics* createStatistics(std::initializer_list<TSourceToken*> words,
                                              TKx_Node* name, TKx_Node* table, TKx_List* columns,
                                              TKx_DummyNode* where, TKx_DummyNode* options);
    /// One option of CREATE STATISTICS ... WITH: its words as raw tokens.
    TKx_DummyNode* statisticsOption(std::initializer_list<TSourceToken*> words);
    _TMssqlDropDbObject* dropDbObject(TSourceToken* drop, TSourceToken* kind);
    /// Appends `words` to the node's raw tokens; the node.
    static TKx_Node* rawStatement(TKx_Node* node, std::initializer_list<TSourceToken*> words);
    /// ALTER INDEX: the holder with its names and ALTER as start and end token. The token after
    /// the table name has already been read as look-ahead; it is given back, with the blanks
    /// before it, so that make_stmt keeps it among the raw tokens (a ';' there ends the
    /// statement).
    TKx_Node* alterIndex(TSourceToken* alter, TKx_Node* index, TSourceToken* on, TKx_Node* table);
    /// ENABLE or DISABLE TRIGGER; exactly one of `all` and `names`.
    _TMssqlDisableTrigger* triggerSwitch(TSourceToken* keyword, TSourceToken* trigger,
                                         TSourceToken* all, TKx_List* names, TSourceToken* on,
                                         TKx_DummyNode* target);
    /// COMMIT, ROLLBACK or SAVE (by `tag`) of `form`, its words as raw tokens.
    _TMssqlDummyStmt* transaction(TNodeTag tag, int form, std::initializer_list<TSourceToken*> words,
                                  TSourceToken* name);
};

}  // namespace mssql

using mssql::mssqlYYSType;
using mssql::MssqlLrPolicy;
using mssql::MssqlStartsStatementWithoutRule;
using mssql::TKxParserMssqlSql;

}  // namespace zant
