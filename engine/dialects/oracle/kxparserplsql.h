// TKxParserOraclePlsql, the parser of PL/SQL units (Oracle dialect): the parser run time as host
// of the shared LR driver, the PL/SQL driver policy (recovery through the error productions, one
// message per error burst), the token feed, the statement factory of the grammar actions, the
// capture of SQL statements that stand inside PL/SQL (make_stmt) and the token names of its
// messages. kxparserplsql.y holds the grammar; the tables and the action routine are generated
// from it into the build tree. The parser builds trees only; binding and layout are elsewhere.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "core/kxlrdriver.h"
#include "core/kxyacclib.h"
#include "statements/sqlstatement.h"

namespace zant {

class TKx_Attr;
class TKx_DummyNode;
class TKx_FuncCall;
class TKx_TypeName;
class TKxPlsql_DummyStmt;
class TKxPlsql_LoopStmt;
class TKxPlsql_Package;
class TKxPlsql_ProcedureSpecStmt;
class TKxPlsql_SubProgram;
class TKxPlsql_Trigger;
class TKxPlsql_OpenforStmt;
class TKxPlsql_VarDeclStmt;

// The parser lives in zant::plsql beside its generated token codes and tables (which would clash
// with other names in zant); the using-declarations at the end bring it into zant.
namespace plsql {

/// oracleplsqlYYSType – the value record of the PL/SQL grammar. A terminal's value holds its
/// token in `token` and nothing else; each nonterminal uses the slot its kind of value goes in.
struct oracleplsqlYYSType {
    /// Object and type names.
    TKx_Attr* attr = nullptr;
    /// Carrier nodes of optional clauses. A carrier keeps its node in Node1 and its list in
    /// Node2, its keywords in Token1…Token3 and a kind or flag in Int1.
    TKx_DummyNode* dummy = nullptr;
    /// Data types.
    TKx_TypeName* typeName = nullptr;
    /// Lists.
    TKx_List* list = nullptr;
    /// Statement objects, nodes and expressions.
    TKx_Node* node = nullptr;
    /// One token.
    TSourceToken* token = nullptr;
};

/// The token names of "expected" messages; the first row with a code names it.
std::span<const TRWord> PlsqlTokenNames();

/// The driver policy of the PL/SQL grammar.
const TKxLrPolicy& PlsqlLrPolicy();

/// TKxParserOraclePlsql – one instance per Oracle statement object. Set the token list (read
/// position 0), the owner statement and the message handler, call yyparse, then take rootNode.
class TKxParserOraclePlsql final : public TKxLrParser<oracleplsqlYYSType> {
public:
    explicit TKxParserOraclePlsql(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxParserOraclePlsql"; }

    /// 0 when the unit was accepted (also after recovered errors, and when an error production
    /// reached the end of the input); 1 otherwise (nothing to parse, no state to recover in, a
    /// stack overflow).
    int yyparse() override;
    /// The run time's token feed; every token read gets its processing mark reset.
    int yylexwrap(bool skipBlanks) override;
    /// A keyword the database does not reserve that also starts a form of its own (COMMIT,
    /// RAISE, MEMBER, BULK, PLS_INTEGER…) is read as a name where the parse so far and the
    /// next token show it is one (oraclekeywordnames.h); it then takes the identifier case.
    int RecodeLookahead(int code, std::span<const int> states) override;
    /// Stores the message as the last error text; calls no handler.
    void yyerror(const WideString& message) override { errorMessage = message; }

    void yyaction(int yyrule, oracleplsqlYYSType& yyval, oracleplsqlYYSType* yyvs) override;
    template <int Part>
    void yyactionPart(int yyrule, oracleplsqlYYSType& yyval, oracleplsqlYYSType* yyvs);

    /// The name of the first token-name row with `code`; false when none has it.
    static bool is_keywordtoken1(int code, WideString& name);
    /// A second lookup with no table: always false.
    static bool is_keywordtoken2(int code, WideString& name);

    // Builders of the grammar actions.

    /// A new PL/SQL statement object of class T with the parser's vendor, registered with the
    /// statement being parsed (or with the parser when there is none), which frees it.
    template <typename T>
    T* yaccmakestmtnode() {
        T* stmt = new T(vendor);
        // A statement that builds nodes of its own when bound keeps the parser to own them.
        if constexpr (requires { stmt->OwnerParser; }) stmt->OwnerParser = this;
        registerObject(stmt);
        return stmt;
    }
    /// A new SQL statement of class T for a captured statement, holding `keyword` as its first
    /// token; not registered: the PL/SQL object that takes it owns it.
    template <typename T>
    T* newCapture(TSourceToken* keyword) {
        T* stmt = new T(ownerStmt != nullptr ? ownerStmt->DBVendor : vendor);
        return static_cast<T*>(startCapture(stmt, keyword));
    }
    /// A captured statement of a class not built yet: a shell answering `className` and `type`.
    TCustomSqlStatement* newCaptureShell(const char* className, TSqlStatementType type,
                                         TSourceToken* keyword);
    /// Moves the rest of a SQL statement from the input into `stmt` (see the implementation);
    /// with `doNotRegister` clear the statement is also registered with the statement being
    /// parsed.
    void make_stmt(TCustomSqlStatement* stmt, bool doNotRegister);
    /// The captured statement `node`, handed from the parser to the holder that takes it.
    TCustomSqlStatement* claim(TKx_Node* node);
    /// Registers a captured query that an expression holds (the expression does not own it).
    TKx_Node* adoptQuery(TKx_Node* query);
    /// The statement wrapped by a SQL statement wrapper, taken out of the parse objects (a
    /// FORALL's EXECUTE IMMEDIATE), so the wrapper is its one owner.
    TKx_Node* wrapStatement(TKx_Node* wrapper, TKx_Node* statement);

    /// Appends the given tokens (nullptr ones left out) to the node's raw tokens.
    void raw(TKx_Node* node, std::initializer_list<TSourceToken*> tokens);
    /// x IS [NOT] OF [TYPE] (…): the test over `left` with the words `raw` and the type list.
    TKx_Node* isOfType(TKx_Node* left, std::initializer_list<TSourceToken*> raw,
                       TSourceToken* open, TKx_List* types, TSourceToken* close);
    /// One type of an IS OF list: ONLY (or nullptr) and the type.
    TKx_Node* typeCheckItem(TSourceToken* only, TKx_Node* type);
    /// COMPOUND TRIGGER [declarations] sections END [name] of a compound trigger.
    TKx_Node* compoundBody(TSourceToken* compound, TSourceToken* trigger, TKx_List* declarations,
                           TKx_List* sections, TSourceToken* end, TSourceToken* endLabel);
    /// One timing-point section: its heading words, its body carrier (timing_point_body), END,
    /// the timing point repeated and the ";".
    TKx_Node* timingSection(std::initializer_list<TSourceToken*> heading, TKx_DummyNode* body,
                            TSourceToken* end, std::initializer_list<TSourceToken*> endWords,
                            TSourceToken* semicolon);
    /// A type body's method with the inheritance words written before it.
    TKx_Node* inheritedMethod(TKx_Node* method, TKx_List* clauses);
    /// The FINAL (`instantiable` false) or INSTANTIABLE clause of an object type's properties.
    static TKx_DummyNode* propertyClause(TKx_DummyNode* properties, bool instantiable);
    /// Records on the type that its INSTANTIABLE clause stands before its FINAL clause.
    static void instantiableFirst(TKx_Node* type, TKx_DummyNode* properties);
    /// Appends the raw tokens of `from` (DISTINCT or ALL of a MULTISET operator) to `node`'s.
    void rawFrom(TKx_Node* node, TKx_Node* from);
    /// A new registered carrier node; Int1 as given (-9999 leaves it as constructed).
    TKx_DummyNode* carrier(int int1 = -9999);
    /// Appends `item` to `list` (a new list when nullptr), with `separator` as its separator.
    TKx_List* append(TKx_List* list, TKxVisitedAbs* item, TSourceToken* separator = nullptr);
    /// A new registered data type of `kind` with the first and second type-name tokens.
    TKx_TypeName* typeName(TKxFieldDataType kind, TSourceToken* first,
                           TSourceToken* second = nullptr);
    /// Copies a precision carrier ("(", n, ")" or "(", n, ",", m, ")") into the type's slots.
    static void copyArguments(TKx_TypeName* type, TKx_DummyNode* arguments);
    /// Sets the terminator of a PL/SQL statement; returns the statement.
    static TKx_Node* terminate(TKx_Node* stmt, TSourceToken* semicolon);
    /// Sets the three label tokens of a PL/SQL statement; returns the statement.
    static TKx_Node* label(TKx_Node* stmt, TSourceToken* open, TSourceToken* name,
                           TSourceToken* close);
    /// A statement or declaration is complete: the next item starts after the last token read.
    void endItem() { itemStartIndex = lastConsumedIndex + 1; }
    /// The action of the error productions: the failed item's tokens through the next ";".
    TKxPlsql_DummyStmt* errorItem();

    // Builders of single productions (kxparserplsql_actions.cpp); each makes the object its
    // production names and fills the fields from the right-hand side's values.

    TKx_Node* blockHead(TKx_DummyNode* label, TSourceToken* declare, TKx_List* declarations);
    TKxPlsql_VarDeclStmt* varDecl(int kind, TSourceToken* name, TKx_TypeName* type,
                                  TKx_DummyNode* notNull, TKx_Node* defaultValue);
    TKx_Node* defaultValue(int kind, TSourceToken* keyword, TKx_Node* expression);
    TKx_Node* indexBy(TSourceToken* index, TSourceToken* by, TKx_TypeName* keyType);
    TKx_TypeName* sizedType(TKxFieldDataType kind, TSourceToken* name, TSourceToken* open,
                            TSourceToken* size, TSourceToken* close);
    TKx_Node* varrayType(int form, TKx_Attr* name, TSourceToken* isOrAs, TSourceToken* size,
                         TKx_TypeName* elementType, TKx_DummyNode* notNull);
    TKx_Node* cursorDecl(TSourceToken* cursor, TSourceToken* name, TKx_DummyNode* parameters,
                         TSourceToken* returnToken, TKx_TypeName* returnType, TSourceToken* is,
                         TKx_Node* query);
    TKx_Node* refCursor(TSourceToken* type, TKx_Attr* name, TSourceToken* is, TSourceToken* ref,
                        TSourceToken* cursor, TSourceToken* returnToken, TKx_TypeName* returnType,
                        TSourceToken* semicolon);
    TKx_TypeName* anchoredType(TKx_Attr* name, TKxFieldDataType kind, TSourceToken* percent,
                               TSourceToken* attribute);
    TKx_Node* exceptionName(TKx_Attr* name);
    TKx_Node* endLoop(TKx_Node* loop, TSourceToken* endLabel, TSourceToken* semicolon);
    TKx_Node* procBasic(TKx_Node* call);
    /// The NULL statement over its keyword.
    TKx_Node* nullStmt(TSourceToken* keyword);
    TKx_Node* wrapCaptured(TKx_Node* captured);
    TKx_Node* parenthesise(TKx_Node* query, TSourceToken* open, TSourceToken* close);
    TKxPlsql_OpenforStmt* openFor(TSourceToken* open, TSourceToken* cursor, TSourceToken* forToken);
    TKx_Node* fetchStmt(TSourceToken* fetch, TKx_Attr* cursor, TSourceToken* into,
                        TKx_List* targets, TSourceToken* bulk, TSourceToken* collect,
                        TSourceToken* limit, TSourceToken* limitValue);
    TKx_Node* usingArgument(int mode, TSourceToken* first, TSourceToken* out, TKx_Node* expression);
    TKx_Node* leftSide(TKx_Node* expression);
    TKx_Node* exitStmt(TSourceToken* exit, TSourceToken* label, TSourceToken* when,
                       TKx_Node* condition);
    TKx_Node* ifStmt(TKx_Node* condition, TKx_List* thenList, TKx_List* elseList,
                     TKx_List* elsifList);
    TKxPlsql_LoopStmt* loopStmt(int kind, TKx_List* statements);
    TKx_Node* forallStmt(TSourceToken* forall, TSourceToken* index, TSourceToken* in,
                         TKx_Node* bounds, TSourceToken* save, TSourceToken* exceptions,
                         TKx_Node* body);
    TKx_Node* distinctNode(TDistinctType kind, TSourceToken* keyword);
    TKx_Node* quantified(TKx_Node* left, TSourceToken* op, TKx_DummyNode* quantifier,
                         TKx_Node* right);
    /// Expr_Parenthesis over an expression or a list (a list becomes an Expr_Comma chain).
    TKx_Node* parenthesis(TSourceToken* open, TKx_Node* inner, TSourceToken* close);
    TKx_Node* cursorAttribute(TSourceToken* attribute, std::initializer_list<TSourceToken*> tokens);
    /// E "%" E: in PL/SQL the attribute of a cursor or collection (c%ROWCOUNT); a cursor
    /// attribute word on the right takes the keyword case.
    TKx_Node* percentAttribute(TKx_Node* left, TSourceToken* percent, TKx_Node* right);
    TKx_Attr* dottedName(TSourceToken* first, TSourceToken* dot, TSourceToken* part);
    void extendName(TKx_Attr* name, TSourceToken* dot, TKx_List* tail);
    TKx_Node* arrayAccess(TKx_Attr* name, TSourceToken* open1, TKx_List* first,
                          TSourceToken* close1, TSourceToken* open2, TKx_Node* index,
                          TSourceToken* close2, TSourceToken* dot, TKx_Attr* member);
    TKx_Node* call(TKx_Attr* name, TSourceToken* open, TKx_List* args, TSourceToken* close,
                   TSourceToken* qualifier);
    TKx_FuncCall* specialCall(TSourceToken* keyword, TKxFuncType kind, TSourceToken* open,
                              TSourceToken* close);
    TKx_Node* memberAttribute(TKx_Node* object, TSourceToken* dot, TSourceToken* member);
    TKx_Node* memberCall(TKx_Node* object, TSourceToken* dot, TKx_Attr* name, TSourceToken* open,
                         TKx_List* args, TSourceToken* close);
    TKx_Node* memberList(TKx_Node* object, TSourceToken* dot, TKx_List* members);
    TKx_Node* methodCall(TSourceToken* name, TSourceToken* open, TKx_List* args,
                         TSourceToken* close);
    TKx_Node* caseExpr(TKx_Node* selector, TKx_List* whens, TKx_DummyNode* elsePart);
    TKx_Node* constant(TNodeTag kind, TSourceToken* token,
                       std::initializer_list<TSourceToken*> tokens);
    TKx_Node* intervalLiteral(TNodeTag kind, TSourceToken* interval, TSourceToken* value,
                              TSourceToken* field, TKx_DummyNode* precision, TKx_DummyNode* to);
    TKx_DummyNode* qualifier(std::initializer_list<TSourceToken*> tokens, int first, int second);
    /// The integer of a precision token; 0 when its text is no 32-bit integer.
    static int toInt(const TSourceToken* token);
    /// A keyword that the grammar has read as a name takes the identifier case; the words that
    /// stand for a value or a row (SYSDATE, LEVEL, ROWNUM, SQL, NEW, OLD…) keep theirs.
    static void asName(TSourceToken* token);
    void addTypePart(TKx_Attr* name, TSourceToken* dot, TSourceToken* part);
    /// An integer node of an array suffix ([ ] or [ n ]).
    TKx_Node* makeInteger(TSourceToken* token);
    TKx_TypeName* namedType(TKx_Attr* name);
    TKx_TypeName* characterType(TKx_DummyNode* name, TKx_DummyNode* charset);
    TKx_DummyNode* arguments(TSourceToken* open, TSourceToken* precision, TSourceToken* comma,
                             TSourceToken* scale, TSourceToken* close);
    static void precision(TKx_TypeName* type, TSourceToken* open, TSourceToken* value,
                          TSourceToken* close);
    static void secondPrecision(TKx_TypeName* type, TSourceToken* open, TSourceToken* value,
                                TSourceToken* close);
    TKx_TypeName* timestampType(TKxFieldDataType kind, TSourceToken* timestamp, TSourceToken* with,
                                TSourceToken* local, TSourceToken* time, TSourceToken* zone);
    TKx_TypeName* intervalType(TKxFieldDataType kind, TSourceToken* interval, TSourceToken* from,
                               TSourceToken* to, TSourceToken* toField);

    // Builders of the unit productions (kxparserplsql_units.cpp): subprograms, packages,
    // triggers and object types.

    /// CREATE [OR REPLACE]: a TKxCreateOrReplace whose StartToken is CREATE.
    TKx_Node* createOrReplace(TSourceToken* create, TSourceToken* orToken, TSourceToken* replace);
    /// A subprogram heading with a body to follow: the function flag, the name (marked as a
    /// procedure or function name), the parameters and raw token 0 (PROCEDURE or FUNCTION).
    TKxPlsql_SubProgram* subProgram(bool isFunction, TKx_Node* createOrReplace,
                                    TSourceToken* keyword, TKx_Attr* name,
                                    TKx_DummyNode* parameters);
    /// The same for a function, with its RETURN, return type and options.
    TKxPlsql_SubProgram* functionHead(TKx_Node* createOrReplace, TSourceToken* keyword,
                                      TKx_Attr* name, TKx_DummyNode* parameters,
                                      TSourceToken* returnToken, TKx_TypeName* returnType,
                                      TKx_List* options);
    /// IS|AS [declarations] BEGIN statements [EXCEPTION handlers] END [label] of a subprogram;
    /// appends BEGIN and END to its raw tokens.
    void subProgramBody(TKxPlsql_SubProgram* s, TSourceToken* isAs, TKx_List* declarations,
                        TSourceToken* begin, TKx_List* statements, TKx_DummyNode* exceptions,
                        TSourceToken* end, TSourceToken* endLabel);
    /// A procedure or function heading without a body.
    TKxPlsql_ProcedureSpecStmt* procedureSpec(bool isFunction, TSourceToken* keyword,
                                              TKx_Attr* name, TKx_DummyNode* parameters);
    /// One parameter; `mode` is the TParameterInOutMode written.
    TKx_Node* parameter(TSourceToken* name, int mode, TSourceToken* in, TSourceToken* out,
                        TSourceToken* nocopy, TKx_TypeName* type, TKx_Node* defaultValue);
    /// A function option over the tokens from `first` to `last`.
    TKx_Node* functionOption(TSourceToken* first, TSourceToken* last);
    /// A package or package body with its name, IS/AS, items and (body) BEGIN section.
    TKxPlsql_Package* package(TKx_Node* createOrReplace, TSourceToken* packageToken,
                              TSourceToken* body, TKx_Attr* name, TSourceToken* isAs,
                              TKx_List* items, TSourceToken* begin, TKx_List* statements,
                              TKx_DummyNode* exceptions, TSourceToken* end, TSourceToken* endLabel);
    /// A package pragma with its raw tokens; `names` the RESTRICT_REFERENCES list or nullptr.
    TKx_Node* packagePragma(std::initializer_list<TSourceToken*> tokens, TKx_List* names,
                            bool isTimestamp);
    /// CREATE TRIGGER name clause [WHEN (…)]: start token CREATE or TRIGGER.
    TKxPlsql_Trigger* trigger(TKx_Node* createOrReplace, TSourceToken* triggerToken, TKx_Attr* name,
                              TKx_Node* clause, TKx_DummyNode* when);
    /// Sets the trigger's end token to the last token read (the block's last token, or the ";"
    /// of a captured CALL).
    void endTrigger(TKxPlsql_Trigger* t);
    /// A timing carrier: Token1 BEFORE, AFTER or INSTEAD, Token2 OF, Int1 the fire mode.
    TKx_DummyNode* timing(TSourceToken* keyword, TSourceToken* of, int fireMode);
    TKx_Node* dmlEventClause(TKx_List* events, TSourceToken* on, TSourceToken* nested,
                             TSourceToken* table, TKx_Attr* name, TSourceToken* of, TKx_Attr* name2,
                             TKx_Node* referencing, TKx_DummyNode* forEachRow,
                             TSourceToken* enableDisable);
    TKx_Node* dmlEvent(TSourceToken* keyword, int kind, TSourceToken* of, TKx_List* columns);
    TKx_Node* ddlEvent(TSourceToken* keyword, TSourceToken* keyword2, int kind);
    TKx_Node* databaseEvent(TSourceToken* word);
    /// BEFORE|AFTER events ON [owner.]SCHEMA or ON DATABASE; one of the two lists is set.
    TKx_Node* nonDmlClause(TKx_DummyNode* timing, TKx_List* ddlEvents, TKx_List* databaseEvents,
                           TSourceToken* on, TSourceToken* owner, TSourceToken* dot,
                           TSourceToken* schema, TSourceToken* database);
    /// A one- or two-word clause carrier (NOT FINAL, OVERRIDING, OID '…', AUTHID x).
    TKx_DummyNode* words(TSourceToken* first, TSourceToken* second);
    /// An object type declaration through setElement.
    TKx_Node* objectType(TKx_Node* createOrReplace, TSourceToken* type, TKx_Attr* name,
                         TKx_DummyNode* oid, TKx_DummyNode* authid, TSourceToken* isAs,
                         TSourceToken* object, TSourceToken* under, TKx_Attr* supertype,
                         TSourceToken* leftParen, TKx_List* attributes, TSourceToken* comma,
                         TKx_List* elements, TSourceToken* rightParen, TKx_DummyNode* finalClause,
                         TKx_DummyNode* instantiableClause);
    /// A method declaration: which of the three fields `method` fills follows from its class
    /// and MapOrderToken.
    TKx_Node* elementSpec(TKx_List* inheritance, TKx_Node* method);
    /// MEMBER|STATIC or MAP|ORDER MEMBER stored into a heading or subprogram built before.
    static TKx_Node* methodKind(TKx_Node* method, TSourceToken* mapOrOrder, TSourceToken* kind);
    /// CONSTRUCTOR FUNCTION t [(…)] RETURN SELF AS RESULT [IS|AS call spec].
    TKx_Node* constructorSpec(TSourceToken* constructor, TSourceToken* function, TKx_Attr* name,
                              TKx_DummyNode* parameters, std::initializer_list<TSourceToken*> self,
                              TSourceToken* isAs, TKx_Node* callSpec);
    /// The same with a body (`begin` set) or a call clause, which is not kept.
    TKx_Node* constructorBody(TSourceToken* constructor, TSourceToken* function, TKx_Attr* name,
                              TKx_DummyNode* parameters, std::initializer_list<TSourceToken*> self,
                              TSourceToken* isAs, TKx_List* declarations, TSourceToken* begin,
                              TKx_List* statements, TKx_DummyNode* exceptions, TSourceToken* end,
                              TSourceToken* endLabel);
    /// A token-stretch node of class T from `first` to `last`.
    template <typename T>
    T* stretch(TSourceToken* first, TSourceToken* last) {
        T* node = yaccmakenode<T>();
        node->setStartToken(first);
        node->setEndToken(last);
        return node;
    }

    /// Index of the first token of the declaration or statement being parsed; the error
    /// productions take the tokens from here.
    int32_t itemStartIndex = 0;

private:
    /// Captured statements no holder has claimed yet; the parser owns them until then, and frees
    /// those left when the grammar failed before their holder was built.
    std::vector<std::unique_ptr<TCustomSqlStatement>> unclaimed_;

    void registerObject(TKxComponent* object);
    TCustomSqlStatement* startCapture(TCustomSqlStatement* stmt, TSourceToken* keyword);
    bool isBlank(const TSourceToken* token) const;
};

}  // namespace plsql

using plsql::oracleplsqlYYSType;
using plsql::TKxParserOraclePlsql;

}  // namespace zant
