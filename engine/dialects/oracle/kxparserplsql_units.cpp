// Builders of the PL/SQL grammar's unit actions (see kxparserplsql.h): subprograms and their
// parameters, packages and their pragmas, triggers with their clauses and events, object types
// with their methods and constructors. They build nodes and record tokens only.
#include "core/sourcetokenlist.h"
#include "dialects/oracle/kxparserplsql.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlunits.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"

namespace zant {
namespace plsql {

namespace {

// An exception part travels as one carrier node: the EXCEPTION word in Token1, the handler list in
// Node2. A body without that part passes nullptr and gets nullptr back, so the builders below can
// call this without a test of their own. The cast is unchecked, so Node2 must hold a TKx_List or
// nothing.
TKx_List* handlers(TKx_DummyNode* exceptions) {
    return exceptions != nullptr ? static_cast<TKx_List*>(exceptions->Node2) : nullptr;
}

// Counterpart of handlers for the word itself; the two are called as a pair so that the token and
// the list come from the same carrier.
TSourceToken* exceptionToken(TKx_DummyNode* exceptions) {
    return exceptions != nullptr ? exceptions->Token1 : nullptr;
}

}  // namespace

TKx_Node* TKxParserOraclePlsql::createOrReplace(TSourceToken* create, TSourceToken* orToken,
                                                TSourceToken* replace) {
    auto* c = yaccmakenode<TKxCreateOrReplace>();
    // trigger() copies this node's StartToken as the start of the whole trigger, so it has to be
    // set here and not only kept in CreateToken.
    c->setStartToken(create);
    c->CreateToken = create;
    c->OrToken = orToken;
    c->ReplaceToken = replace;
    // REPLACE after CREATE OR is a keyword whatever the unit (the lexer reads it as a name).
    markKeyword(replace);
    return c;
}

// Builds the head shared by procedures, functions and constructor bodies; functionHead and
// constructorBody both start from it. The body fields stay untouched until subProgramBody fills
// them, so a node that never gets there is a head alone.
TKxPlsql_SubProgram* TKxParserOraclePlsql::subProgram(bool isFunction, TKx_Node* createOrReplace,
                                                      TSourceToken* keyword, TKx_Attr* name,
                                                      TKx_DummyNode* parameters) {
    auto* s = yaccmakestmtnode<TKxPlsql_SubProgram>();
    s->CreateOrReplace = createOrReplace;
    // The flag first: the name setter marks the name by it.
    s->IsFunction = isFunction;
    s->setProcedureName(name);
    s->ParameterHolder = parameters;
    // The carrier itself is kept as well as its list, because it also holds tokens such as the
    // parentheses (constructorSpec reads them from its raw tokens). With no carrier, ParameterList
    // keeps the value the node was made with.
    if (parameters != nullptr) s->ParameterList = static_cast<TKx_List*>(parameters->Node2);
    raw(s, {keyword});
    return s;
}

// Passes true to subProgram so that the name is marked as a function's, then adds the RETURN part
// and the options. The body, if there is one, still has to be added through subProgramBody.
TKxPlsql_SubProgram* TKxParserOraclePlsql::functionHead(
    TKx_Node* createOrReplace, TSourceToken* keyword, TKx_Attr* name, TKx_DummyNode* parameters,
    TSourceToken* returnToken, TKx_TypeName* returnType, TKx_List* options) {
    TKxPlsql_SubProgram* s = subProgram(true, createOrReplace, keyword, name, parameters);
    s->ReturnToken = returnToken;
    s->ReturnType = returnType;
    s->FuncHints = options;
    return s;
}

// Completes a node that subProgram made earlier, in place, so s must not be nullptr. For PROCEDURE
// p IS BEGIN ... END p the keyword was recorded with the head; BEGIN and END are recorded here,
// after it. The closing name goes to EndLabel, not to the raw tokens.
void TKxParserOraclePlsql::subProgramBody(TKxPlsql_SubProgram* s, TSourceToken* isAs,
                                          TKx_List* declarations, TSourceToken* begin,
                                          TKx_List* statements, TKx_DummyNode* exceptions,
                                          TSourceToken* end, TSourceToken* endLabel) {
    s->IsAsToken = isAs;
    s->Declarations = declarations;
    s->Statements = statements;
    s->ExceptionHandlers = handlers(exceptions);
    s->ExceptionToken = exceptionToken(exceptions);
    s->EndLabel = endLabel;
    raw(s, {begin, end});
}

// The declaration counterpart of subProgram, for a heading without a body: it takes no CREATE
// part. It makes a different node type, and elementSpec and methodKind tell specifications from
// bodies by that type. The function flag is set before the name, in the same order as in
// subProgram.
TKxPlsql_ProcedureSpecStmt* TKxParserOraclePlsql::procedureSpec(bool isFunction,
                                                                TSourceToken* keyword,
                                                                TKx_Attr* name,
                                                                TKx_DummyNode* parameters) {
    auto* s = yaccmakestmtnode<TKxPlsql_ProcedureSpecStmt>();
    s->IsFunction = isFunction;
    s->SetProcedureName(name);
    s->ParameterHolder = parameters;
    if (parameters != nullptr) s->ParameterList = static_cast<TKx_List*>(parameters->Node2);
    raw(s, {keyword});
    return s;
}

// The mode is decided by the caller and is not worked out from the IN and OUT tokens, so the two
// must agree. It is stored twice, as the enum through SetINOUTMode and as the plain number in
// ModeValue; a change to one must reach the other. The cast does not check the range.
TKx_Node* TKxParserOraclePlsql::parameter(TSourceToken* name, int mode, TSourceToken* in,
                                          TSourceToken* out, TSourceToken* nocopy,
                                          TKx_TypeName* type, TKx_Node* defaultValue) {
    auto* p = yaccmakenode<TKxPlsql_ParameterDecl>();
    p->SetINOUTMode(static_cast<TParameterInOutMode>(mode));
    p->NameToken = name;
    p->DataType = type;
    p->ModeValue = mode;
    p->DefaultValue = defaultValue;
    p->InToken = in;
    p->OutToken = out;
    p->NocopyToken = nocopy;
    return p;
}

// The option is passed on as a span given by its first and last tokens; nothing here records which
// option it is.
TKx_Node* TKxParserOraclePlsql::functionOption(TSourceToken* first, TSourceToken* last) {
    return stretch<TKxFuncDeclHint>(first, last);
}

// Serves both package forms, and the BODY token alone tells them apart: PACKAGE BODY p gives
// IsBody true, while PACKAGE p passes nullptr for body and gives false. The initialization
// statements and handlers are stored the same way in both cases, without checking them against
// IsBody.
TKxPlsql_Package* TKxParserOraclePlsql::package(TKx_Node* createOrReplace,
                                                TSourceToken* packageToken, TSourceToken* body,
                                                TKx_Attr* name, TSourceToken* isAs, TKx_List* items,
                                                TSourceToken* begin, TKx_List* statements,
                                                TKx_DummyNode* exceptions, TSourceToken* end,
                                                TSourceToken* endLabel) {
    auto* p = yaccmakestmtnode<TKxPlsql_Package>();
    p->CreateOrReplace = createOrReplace;
    p->setPackageName(name);
    p->IsAsToken = isAs;
    p->PackageItems = items;
    p->IsBody = body != nullptr;
    p->InitStatements = statements;
    p->ExceptionHandlers = handlers(exceptions);
    p->ExceptionToken = exceptionToken(exceptions);
    p->BeginToken = begin;
    p->EndToken = end;
    p->EndNameToken = endLabel;
    // This is not source order: END stands second, ahead of BODY and BEGIN. Keep the sequence when
    // adding a token, since raw tokens are also read by position.
    raw(p, {packageToken, end, body, begin});
    return p;
}

TKx_Node* TKxParserOraclePlsql::packagePragma(std::initializer_list<TSourceToken*> tokens,
                                              TKx_List* names, bool isTimestamp) {
    auto* p = yaccmakestmtnode<TKxPlsql_PragmaDeclStmt>();
    p->PragmaNames = names;
    p->IsTimestamp = isTimestamp;
    // PRAGMA TIMESTAMP ('…') is the form whose text and walk take raw tokens 2 to 4.
    p->HasArgumentTokens = isTimestamp;
    raw(p, tokens);
    return p;
}

// Sets where the trigger starts but not where it ends, because the end is known only after the
// body has been read; endTrigger supplies it.
TKxPlsql_Trigger* TKxParserOraclePlsql::trigger(TKx_Node* createOrReplace,
                                                TSourceToken* triggerToken, TKx_Attr* name,
                                                TKx_Node* clause, TKx_DummyNode* when) {
    auto* t = yaccmakestmtnode<TKxPlsql_Trigger>();
    // With a CREATE part the trigger starts at CREATE, otherwise at the TRIGGER keyword.
    t->setStartToken(createOrReplace != nullptr ? createOrReplace->StartToken : triggerToken);
    t->CreateOrReplace = createOrReplace;
    t->TriggerToken = triggerToken;
    t->TriggerName = name;
    t->TriggerClause = clause;
    t->WhenNode = when;
    return t;
}

// Call it directly after the body is read, while lastConsumedIndex still points at the body's last
// token; a later call would stretch the trigger over what follows. The bounds test leaves the end
// token as it was when there is no usable index: in a list of 40 tokens, 39 is accepted, while 40
// and -1 change nothing.
void TKxParserOraclePlsql::endTrigger(TKxPlsql_Trigger* t) {
    // The body was the last thing read: a block's END or label, or a captured CALL's ";".
    if (sourceTokens != nullptr && lastConsumedIndex >= 0 &&
        lastConsumedIndex < sourceTokens->Count())
        t->setEndToken(sourceTokens->GetItem(lastConsumedIndex));
}

// Packs the firing time for the clause builders. The fire mode travels as the carrier's number,
// which nonDmlClause reads back from Int1, and the start token is set because that builder copies
// it too. The second token is for a two-word timing such as INSTEAD OF.
TKx_DummyNode* TKxParserOraclePlsql::timing(TSourceToken* keyword, TSourceToken* of, int fireMode) {
    TKx_DummyNode* t = carrier(fireMode);
    t->setStartToken(keyword);
    t->Token1 = keyword;
    t->Token2 = of;
    return t;
}

// The parameters follow the source, as in ON NESTED TABLE name OF name2, which is why there are
// two object names. Unlike nonDmlClause, it takes no timing and sets neither a start token nor a
// fire mode.
TKx_Node* TKxParserOraclePlsql::dmlEventClause(TKx_List* events, TSourceToken* on,
                                               TSourceToken* nested, TSourceToken* table,
                                               TKx_Attr* name, TSourceToken* of, TKx_Attr* name2,
                                               TKx_Node* referencing, TKx_DummyNode* forEachRow,
                                               TSourceToken* enableDisable) {
    auto* c = yaccmakenode<TKxDmlEventClause>();
    c->OnToken = on;
    c->NestedToken = nested;
    c->TableToken = table;
    c->OfToken = of;
    c->Events = events;
    c->ObjectName = name;
    c->ObjectName2 = name2;
    c->ReferencingClause = referencing;
    c->ForEachRow = forEachRow;
    c->EnableDisableToken = enableDisable;
    return c;
}

// OF and the columns belong together, as in UPDATE OF a, b. The kind is cast without a range
// check, so the caller must pass a TDmlEventOperator value that fits the keyword.
TKx_Node* TKxParserOraclePlsql::dmlEvent(TSourceToken* keyword, int kind, TSourceToken* of,
                                         TKx_List* columns) {
    auto* e = yaccmakenode<TKxDmlEventOperation>();
    e->OperatorToken = keyword;
    e->OfToken = of;
    e->Kind = static_cast<TDmlEventOperator>(kind);
    e->Columns = columns;
    return e;
}

// Has room for an event written in two words. As in dmlEvent, the kind is the caller's number, not
// derived from the tokens.
TKx_Node* TKxParserOraclePlsql::ddlEvent(TSourceToken* keyword, TSourceToken* keyword2, int kind) {
    auto* e = yaccmakenode<TKxDdlEventOperation>();
    e->OperatorToken = keyword;
    e->OperatorToken2 = keyword2;
    e->Kind = static_cast<TDdlEventOperator>(kind);
    return e;
}

// Unlike the DML and DDL events, this one is given no kind number: the word itself identifies it.
TKx_Node* TKxParserOraclePlsql::databaseEvent(TSourceToken* word) {
    auto* e = yaccmakenode<TKxDatabaseEventOperation>();
    e->SetoperatorToken(word);
    return e;
}

// The timing must not be nullptr, since the start token and the fire mode are both read from it.
TKx_Node* TKxParserOraclePlsql::nonDmlClause(TKx_DummyNode* timing, TKx_List* ddlEvents,
                                             TKx_List* databaseEvents, TSourceToken* on,
                                             TSourceToken* owner, TSourceToken* dot,
                                             TSourceToken* schema, TSourceToken* database) {
    auto* c = yaccmakenode<TKxNonDmlTriggerClause>();
    c->setStartToken(timing->StartToken);
    c->Timing = timing;
    c->FireMode = static_cast<TFireMode>(timing->Int1);
    c->OnToken = on;
    c->DdlEvents = ddlEvents;
    c->DatabaseEvents = databaseEvents;
    c->SchemaOwnerToken = owner;
    c->DotToken = dot;
    c->SchemaToken = schema;
    c->DatabaseToken = database;
    // The two flags come from the tokens alone. ON hr.SCHEMA brings an owner, a dot and SCHEMA, so
    // OnSchema is true and OnDatabase false; ON DATABASE gives the reverse. An owner without the
    // SCHEMA token would set neither.
    c->OnSchema = schema != nullptr;
    c->OnDatabase = database != nullptr;
    return c;
}

// Carries one or two keywords as a single list item, for instance NOT FINAL. inheritedMethod reads
// both token fields back and skips an empty one.
TKx_DummyNode* TKxParserOraclePlsql::words(TSourceToken* first, TSourceToken* second) {
    TKx_DummyNode* c = carrier();
    c->Token1 = first;
    c->Token2 = second;
    return c;
}

TKx_Node* TKxParserOraclePlsql::compoundBody(TSourceToken* compound, TSourceToken* trigger,
                                             TKx_List* declarations, TKx_List* sections,
                                             TSourceToken* end, TSourceToken* endLabel) {
    auto* body = yaccmakenode<TKxPlsql_CompoundTriggerBody>();
    // Without declarations the field is left alone and no head node is made, whereas timingSection
    // asks for a head in any case.
    if (declarations != nullptr)
        body->Declarations = static_cast<TKxPlsql_Decl*>(blockHead(nullptr, nullptr, declarations));
    body->Sections = sections;
    body->EndLabel = endLabel;
    raw(body, {compound, trigger, end});
    return body;
}

// Splits one section over two nodes. In BEFORE STATEMENT IS BEGIN ... END BEFORE STATEMENT; the
// heading words go to the section's raw tokens, BEGIN and END to those of the inner block, and the
// repeated words and the semicolon to the section's own fields.
TKx_Node* TKxParserOraclePlsql::timingSection(std::initializer_list<TSourceToken*> heading,
                                              TKx_DummyNode* body, TSourceToken* end,
                                              std::initializer_list<TSourceToken*> endWords,
                                              TSourceToken* semicolon) {
    auto* section = yaccmakenode<TKxPlsql_TimingPointSection>();
    raw(section, heading);
    auto* b = yaccmakestmtnode<TKxPlsql_Block>();
    b->DeclSection = static_cast<TKxPlsql_Decl*>(blockHead(nullptr, nullptr, nullptr));
    // The body carrier must not be nullptr. It holds BEGIN in Token1, the statements in Node1 and,
    // when written, the exception carrier in Node2, which is laid out as handlers expects.
    b->Statements = static_cast<TKx_List*>(body->Node1);
    if (auto* exceptions = static_cast<TKx_DummyNode*>(body->Node2)) {
        b->ExceptionHandlers = static_cast<TKx_List*>(exceptions->Node2);
        b->ExceptionToken = exceptions->Token1;
    }
    raw(b, {body->Token1, end});
    section->Body = b;
    // The tokens are copied because the array behind an initializer_list does not outlive the call
    // that made it.
    section->EndWords.assign(endWords.begin(), endWords.end());
    section->SemicolonToken = semicolon;
    return section;
}

// Flattens the clauses into the method body's token list in source order: NOT OVERRIDING followed
// by FINAL gives three tokens. A method that is not a TKxPlsql_SubProgram comes back unchanged;
// for specifications, elementSpec keeps the clause list itself.
TKx_Node* TKxParserOraclePlsql::inheritedMethod(TKx_Node* method, TKx_List* clauses) {
    auto* m = dynamic_cast<TKxPlsql_SubProgram*>(method);
    if (m == nullptr || clauses == nullptr) return method;
    for (TKxVisitedAbs* item : clauses->Items)
        if (auto* words = dynamic_cast<TKx_DummyNode*>(item))
            for (TSourceToken* t : {words->Token1, words->Token2})
                if (t != nullptr) m->InheritanceTokens.push_back(t);
    return method;
}

// The carrier has a fixed place for each clause, Node1 for FINAL and Node2 for INSTANTIABLE, so
// the order in which they were written is lost here; instantiableFirst recovers it. A missing
// carrier or clause gives nullptr.
TKx_DummyNode* TKxParserOraclePlsql::propertyClause(TKx_DummyNode* properties, bool instantiable) {
    if (properties == nullptr) return nullptr;
    return static_cast<TKx_DummyNode*>(instantiable ? properties->Node2 : properties->Node1);
}

// An Int1 of 1 means that INSTANTIABLE was written first. Run it on the node from objectType,
// which takes the two clauses in fixed positions and cannot tell. The cast is unchecked, so type
// must be a TKxPlsql_CreateType.
void TKxParserOraclePlsql::instantiableFirst(TKx_Node* type, TKx_DummyNode* properties) {
    if (properties != nullptr && properties->Int1 == 1)
        static_cast<TKxPlsql_CreateType*>(type)->InstantiableFirst = true;
}

TKx_Node* TKxParserOraclePlsql::objectType(
    TKx_Node* createOrReplace, TSourceToken* type, TKx_Attr* name, TKx_DummyNode* oid,
    TKx_DummyNode* authid, TSourceToken* isAs, TSourceToken* object, TSourceToken* under,
    TKx_Attr* supertype, TSourceToken* leftParen, TKx_List* attributes, TSourceToken* comma,
    TKx_List* elements, TSourceToken* rightParen, TKx_DummyNode* finalClause,
    TKx_DummyNode* instantiableClause) {
    auto* t = yaccmakestmtnode<TKxPlsql_CreateType>();
    // The arguments are passed by position, with several neighbours of the same type, so a swap
    // would still compile. The comma is handed over apart from both the attribute list and the
    // element list.
    t->setElement(createOrReplace, type, name, oid, authid, isAs, object, under, supertype,
                  leftParen, attributes, comma, elements, rightParen, finalClause,
                  instantiableClause);
    return t;
}

// Fills at most one of the three method fields, chosen by node type and then by MapOrderToken. Run
// methodKind first: a MAP MEMBER FUNCTION goes to MapOrderSpec only if its MAP token is already
// set, otherwise it would land in SubprogramSpec.
TKx_Node* TKxParserOraclePlsql::elementSpec(TKx_List* inheritance, TKx_Node* method) {
    auto* e = yaccmakenode<TKxPlsql_ElementSpec>();
    e->InheritanceClauses = inheritance;
    if (auto* c = dynamic_cast<TKxPlsql_ConstructorSpecStmt*>(method)) {
        e->ConstructorSpec = c;
    } else if (auto* s = dynamic_cast<TKxPlsql_ProcedureSpecStmt*>(method)) {
        if (s->MapOrderToken != nullptr)
            e->MapOrderSpec = s;
        else
            e->SubprogramSpec = s;
    }
    return e;
}

// Marks a specification or a body alike and returns the same node, so that the result can be
// passed straight on. For a method without MAP or ORDER, mapOrOrder must be nullptr, because
// elementSpec takes any token there as a sign of a map or order method.
TKx_Node* TKxParserOraclePlsql::methodKind(TKx_Node* method, TSourceToken* mapOrOrder,
                                           TSourceToken* kind) {
    if (auto* s = dynamic_cast<TKxPlsql_ProcedureSpecStmt*>(method)) {
        s->MethodKindToken = kind;
        s->MapOrderToken = mapOrOrder;
    } else if (auto* b = dynamic_cast<TKxPlsql_SubProgram*>(method)) {
        b->MethodKindToken = kind;
        b->MapOrderToken = mapOrOrder;
    }
    return method;
}

TKx_Node* TKxParserOraclePlsql::constructorSpec(TSourceToken* constructor, TSourceToken* function,
                                                TKx_Attr* name, TKx_DummyNode* parameters,
                                                std::initializer_list<TSourceToken*> self,
                                                TSourceToken* isAs, TKx_Node* callSpec) {
    auto* c = yaccmakestmtnode<TKxPlsql_ConstructorSpecStmt>();
    c->ConstructorToken = constructor;
    c->FunctionToken = function;
    c->SetfunctionName(name);
    // The carrier holds "(" and ")" as raw tokens 0 and 1 when the parentheses are written.
    if (parameters != nullptr && parameters->RawTokens != nullptr &&
        parameters->RawTokens->Count() == 2) {
        c->LeftParenToken = parameters->RawTokens->GetItem(0);
        c->SetParamDeclList(static_cast<TKx_List*>(parameters->Node2));
        c->RightParenToken = parameters->RawTokens->GetItem(1);
    }
    // The list must hold four entries in the order RETURN, SELF, AS, RESULT; they are read by
    // index without a look at the size. constructorBody relies on the same layout.
    TSourceToken* const* t = self.begin();
    c->ReturnToken = t[0];
    c->SelfToken = t[1];
    c->AsToken = t[2];
    c->ResultToken = t[3];
    c->IsAsToken = isAs;
    c->SetcallSpec(static_cast<TKxCallSpec*>(callSpec));
    return c;
}

TKx_Node* TKxParserOraclePlsql::constructorBody(TSourceToken* constructor, TSourceToken* function,
                                                TKx_Attr* name, TKx_DummyNode* parameters,
                                                std::initializer_list<TSourceToken*> self,
                                                TSourceToken* isAs, TKx_List* declarations,
                                                TSourceToken* begin, TKx_List* statements,
                                                TKx_DummyNode* exceptions, TSourceToken* end,
                                                TSourceToken* endLabel) {
    // The function flag stays false: RETURN SELF AS RESULT has fields of its own, so the name is
    // marked as a procedure name.
    TKxPlsql_SubProgram* s = subProgram(false, nullptr, function, name, parameters);
    s->ConstructorToken = constructor;
    TSourceToken* const* t = self.begin();
    s->SelfReturnToken = t[0];
    s->SelfToken = t[1];
    s->SelfAsToken = t[2];
    s->ResultToken = t[3];
    // Set here as well as in subProgramBody, because that call is skipped when there is no BEGIN
    // and the IS or AS token would otherwise be lost.
    s->IsAsToken = isAs;
    // With a call clause there is no body: only FUNCTION stays in the raw tokens.
    if (begin != nullptr)
        subProgramBody(s, isAs, declarations, begin, statements, exceptions, end, endLabel);
    return s;
}

}  // namespace plsql
}  // namespace zant
