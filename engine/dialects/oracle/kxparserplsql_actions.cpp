// Builders of the PL/SQL grammar's actions that take more than a few lines (see
// kxparserplsql.h): each makes the object its production names and fills its fields. They build
// nodes and record tokens only.
#include <charconv>
#include <string>
#include <string_view>

#include "core/sourcetokenlist.h"
#include "dialects/oracle/kxparserplsql.h"
#include "kxparserplsql_tokens.h"
#include "dialects/oracle/plsqlstatement.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "platform/widecase.h"
#include "platform/widestring.h"

namespace zant {
namespace plsql {

// Turns what a production has matched, its tokens, lists and child nodes, into tree nodes for
// PL/SQL declarations, types, statements and expressions. A token goes into a named field where a
// builder assigns one, while words such as CURSOR, FETCH or FORALL are attached through raw().
// Small fragments travel between productions in a TKx_DummyNode whose numbered slots have no fixed
// meaning, so the code that fills one and the code that reads it must agree on the slots. Larger
// builders lean on smaller ones, as arrayAccess() does on parenthesis(), and some reclassify
// tokens as keywords or names on the way.
TKx_Node* TKxParserOraclePlsql::blockHead(TKx_DummyNode* label, TSourceToken* declare,
                                          TKx_List* declarations) {
    auto* decl = yaccmakenode<TKxPlsql_Decl>();
    // An unlabelled block passes null, and then neither label field is assigned. With a label, the
    // carrier is kept beside its first token so that its other slots stay reachable.
    if (label != nullptr) {
        decl->LabelToken = label->Token1;
        decl->LabelNode = label;
    }
    decl->DeclareToken = declare;
    decl->Declarations = declarations;
    return decl;
}

// The kind is narrowed to one byte, so its values must stay within 0 to 255.
TKxPlsql_VarDeclStmt* TKxParserOraclePlsql::varDecl(int kind, TSourceToken* name,
                                                    TKx_TypeName* type, TKx_DummyNode* notNull,
                                                    TKx_Node* defaultValue) {
    auto* d = yaccmakestmtnode<TKxPlsql_VarDeclStmt>();
    d->VarNameToken = name;
    d->DataType = type;
    // A missing carrier and a carrier whose Int1 is not 1 both give false. The carrier itself is
    // still stored in NotNullNode, so the flag, not the presence of that node, tells whether NOT
    // NULL applies.
    d->NotNullFlag = notNull != nullptr && notNull->Int1 == 1;
    d->DefaultPart = defaultValue;
    d->DeclKind = static_cast<uint8_t>(kind);
    d->NotNullNode = notNull;
    return d;
}

TKx_Node* TKxParserOraclePlsql::defaultValue(int kind, TSourceToken* keyword,
                                             TKx_Node* expression) {
    auto* v = yaccmakenode<TKxPlsql_opt_declaration_expr>();
    v->Expression = expression;
    v->DefaultKind = kind;
    // The node gets no named field for the introducing keyword here, so the raw tokens are where
    // this builder keeps it.
    raw(v, {keyword});
    return v;
}

TKx_Node* TKxParserOraclePlsql::indexBy(TSourceToken* index, TSourceToken* by,
                                        TKx_TypeName* keyType) {
    auto* i = yaccmakenode<TKxPlSql_TableTypeDef_IndexBy>();
    i->KeyType = keyType;
    i->IndexToken = index;
    i->ByToken = by;
    return i;
}

// For types with one parenthesised number, such as VARCHAR2(30): typeName() makes the node and
// precision() then fills its first pair of parentheses, with 30 as the value.
TKx_TypeName* TKxParserOraclePlsql::sizedType(TKxFieldDataType kind, TSourceToken* name,
                                              TSourceToken* open, TSourceToken* size,
                                              TSourceToken* close) {
    TKx_TypeName* t = typeName(kind, name);
    precision(t, open, size, close);
    return t;
}

TKx_Node* TKxParserOraclePlsql::varrayType(int form, TKx_Attr* name, TSourceToken* isOrAs,
                                           TSourceToken* size, TKx_TypeName* elementType,
                                           TKx_DummyNode* notNull) {
    auto* v = yaccmakestmtnode<TKxPlsql_VarrayTypeDefStmt>();
    v->TypeName = name;
    v->IsToken = isOrAs;
    v->SizeLimit = size;
    // Int1 is read without a null test, so the grammar must hand over a carrier even when the
    // source has no NOT NULL. This differs from varDecl(), which accepts null.
    v->IsNotNull = notNull->Int1 == 1;
    v->NotNullClause = notNull;
    v->ElementType = elementType;
    v->ArrayForm = form;
    return v;
}

// Builds a named cursor with its query. It shares its node class with refCursor(), but the name is
// a single token in CursorNameToken here and IsRefCursor is not touched.
TKx_Node* TKxParserOraclePlsql::cursorDecl(TSourceToken* cursor, TSourceToken* name,
                                           TKx_DummyNode* parameters, TSourceToken* returnToken,
                                           TKx_TypeName* returnType, TSourceToken* is,
                                           TKx_Node* query) {
    auto* c = yaccmakestmtnode<TKxPlsql_CursorDeclStmt>();
    c->CursorNameToken = name;
    c->ParameterPart = parameters;
    c->ReturnType = returnType;
    // The query passes through claim() before the field takes the pointer with reset().
    // wrapCaptured() hands over its statement the same way, so keep the two calls together when
    // changing either.
    c->SelectStatement.reset(claim(query));
    c->IsAsToken = is;
    c->ReturnToken = returnToken;
    raw(c, {cursor});
    return c;
}

// Builds a cursor type, not a cursor: the name goes into TypeName, IsRefCursor is set and no query
// is attached. Code that meets a TKxPlsql_CursorDeclStmt has to look at that flag before it
// expects a SELECT.
TKx_Node* TKxParserOraclePlsql::refCursor(TSourceToken* type, TKx_Attr* name, TSourceToken* is,
                                          TSourceToken* ref, TSourceToken* cursor,
                                          TSourceToken* returnToken, TKx_TypeName* returnType,
                                          TSourceToken* semicolon) {
    markKeyword(ref);
    auto* c = yaccmakestmtnode<TKxPlsql_CursorDeclStmt>();
    c->ReturnType = returnType;
    c->IsRefCursor = true;
    c->TypeName = name;
    c->IsAsToken = is;
    c->ReturnToken = returnToken;
    c->RefToken = ref;
    c->CursorToken = cursor;
    c->SemicolonToken = semicolon;
    raw(c, {type});
    return c;
}

// For emp.sal%TYPE the tokens "%" and TYPE are what typeName() receives, while emp.sal is hung on
// TypeNode. The type's own tokens therefore do not include the name it is anchored to.
TKx_TypeName* TKxParserOraclePlsql::anchoredType(TKx_Attr* name, TKxFieldDataType kind,
                                                 TSourceToken* percent, TSourceToken* attribute) {
    TKx_TypeName* t = typeName(kind, percent, attribute);
    t->TypeNode = name;
    return t;
}

// The name must not be null. It is tagged as an exception before being wrapped, so later readers
// of the expression find the object type already on the attribute.
TKx_Node* TKxParserOraclePlsql::exceptionName(TKx_Attr* name) {
    name->SetDBObjType(ttObjOracleExceptionName);
    return yaccmakeA_Expr(Expr_Attr, nullptr, name, nullptr);
}

// Completes a loop once its END LOOP has been read. The cast is unchecked, so the node must be a
// TKxPlsql_LoopStmt such as loopStmt() makes; the result is whatever terminate() returns for it.
TKx_Node* TKxParserOraclePlsql::endLoop(TKx_Node* loop, TSourceToken* endLabel,
                                        TSourceToken* semicolon) {
    static_cast<TKxPlsql_LoopStmt*>(loop)->EndLabel = endLabel;
    return terminate(loop, semicolon);
}

// The argument must already be a TKxCustomExpression, since the cast is not checked. methodCall()
// returns its call wrapped in such an expression.
TKx_Node* TKxParserOraclePlsql::procBasic(TKx_Node* call) {
    auto* s = yaccmakestmtnode<TKxPlsql_ProcBasicStmt>();
    s->Expression = static_cast<TKxCustomExpression*>(call);
    return s;
}

TKx_Node* TKxParserOraclePlsql::nullStmt(TSourceToken* keyword) {
    auto* s = yaccmakestmtnode<TKxPlsql_NullStmt>();
    raw(s, {keyword});
    return s;
}

TKx_Node* TKxParserOraclePlsql::wrapCaptured(TKx_Node* captured) {
    auto* s = yaccmakestmtnode<TKxPlsql_SqlStmt>();
    s->SqlStatement.reset(claim(captured));
    return s;
}

// Makes no new node: the parentheses are added to the token list of the query itself, "(" before
// its first token and ")" after its last. Nested parentheses must be applied from the inside out,
// because each call puts its pair around what the list already holds. The argument must be a
// TCustomSqlStatement with a token list.
TKx_Node* TKxParserOraclePlsql::parenthesise(TKx_Node* query, TSourceToken* open,
                                             TSourceToken* close) {
    auto* s = static_cast<TCustomSqlStatement*>(query);
    s->SourceTokenList->Insert(0, open);
    s->SourceTokenList->Add(close);
    return s;
}

// Records the head only. No parameter carries what follows FOR, and the concrete return type lets
// the caller add it.
TKxPlsql_OpenforStmt* TKxParserOraclePlsql::openFor(TSourceToken* open, TSourceToken* cursor,
                                                    TSourceToken* forToken) {
    auto* s = yaccmakestmtnode<TKxPlsql_OpenforStmt>();
    s->OpenToken = open;
    s->ForToken = forToken;
    s->CursorVariableToken = cursor;
    return s;
}

TKx_Node* TKxParserOraclePlsql::fetchStmt(TSourceToken* fetch, TKx_Attr* cursor,
                                          TSourceToken* into, TKx_List* targets,
                                          TSourceToken* bulk, TSourceToken* collect,
                                          TSourceToken* limit, TSourceToken* limitValue) {
    auto* s = yaccmakestmtnode<TKxPlsql_FetchStmt>();
    s->CursorName = cursor;
    s->IntoTargets = targets;
    s->BulkToken = bulk;
    s->CollectToken = collect;
    s->LimitToken = limit;
    s->LimitValueToken = limitValue;
    raw(s, {fetch, into});
    return s;
}

// Packs one USING argument into a carrier, with the expression in Node1 and the mode words in
// Token2 and Token3. Token1 is not assigned here, so a reader must not look for the first mode
// word there.
TKx_Node* TKxParserOraclePlsql::usingArgument(int mode, TSourceToken* first, TSourceToken* out,
                                              TKx_Node* expression) {
    TKx_DummyNode* a = carrier(mode);
    a->Node1 = expression;
    a->Token2 = first;
    a->Token3 = out;
    return a;
}

TKx_Node* TKxParserOraclePlsql::leftSide(TKx_Node* expression) {
    auto* l = yaccmakenode<TKxPlsql_ExprLeftSide>();
    l->Expression = static_cast<TKxCustomExpression*>(expression);
    return l;
}

// For EXIT outer WHEN done, the label is outer and the condition is done, while EXIT and WHEN go
// to the raw tokens.
TKx_Node* TKxParserOraclePlsql::exitStmt(TSourceToken* exit, TSourceToken* label,
                                         TSourceToken* when, TKx_Node* condition) {
    auto* s = yaccmakestmtnode<TKxPlsql_ExitStmt>();
    s->ExitLabelToken = label;
    s->Condition = condition;
    raw(s, {exit, when});
    return s;
}

// The ELSE list comes before the ELSIF list in the parameters, the reverse of their order in the
// source. Both have the same type, so swapped arguments would compile and silently exchange the
// branches.
TKx_Node* TKxParserOraclePlsql::ifStmt(TKx_Node* condition, TKx_List* thenList,
                                       TKx_List* elseList, TKx_List* elsifList) {
    auto* s = yaccmakestmtnode<TKxPlsql_IfStmt>();
    s->Condition = condition;
    s->ThenStatements = thenList;
    s->ElseStatements = elseList;
    s->ElsifStatements = elsifList;
    return s;
}

// Fills only the kind and the body. The concrete return type leaves the caller free to set the
// loop's header fields, and endLoop() adds the end label and the semicolon.
TKxPlsql_LoopStmt* TKxParserOraclePlsql::loopStmt(int kind, TKx_List* statements) {
    auto* l = yaccmakestmtnode<TKxPlsql_LoopStmt>();
    l->LoopKind = kind;
    l->BodyStatements = statements;
    return l;
}

// Both casts are unchecked: the bounds must be a TKxPlSql_bounds_clause and the body a
// TKxPlsql_SqlStmt, the node wrapCaptured() produces around a captured statement.
TKx_Node* TKxParserOraclePlsql::forallStmt(TSourceToken* forall, TSourceToken* index,
                                           TSourceToken* in, TKx_Node* bounds, TSourceToken* save,
                                           TSourceToken* exceptions, TKx_Node* body) {
    auto* s = yaccmakestmtnode<TKxPlsql_ForallStmt>();
    s->IndexVar = index;
    s->SaveToken = save;
    s->ExceptionsToken = exceptions;
    s->Bounds = static_cast<TKxPlSql_bounds_clause*>(bounds);
    s->BodyStmt = static_cast<TKxPlsql_SqlStmt*>(body);
    raw(s, {forall, in});
    return s;
}

TKx_Node* TKxParserOraclePlsql::distinctNode(TDistinctType kind, TSourceToken* keyword) {
    auto* d = yaccmakenode<TKx_SelectDistinct>();
    d->DistinctType = kind;
    d->_stDistinct = keyword;
    return d;
}

// In x > ANY (...) the operator is ">", and ANY is recorded on the comparison itself, not on the
// right operand. The quantifier carrier is required: Int1 gives the kind, cut to one byte, and
// Token1 the word.
TKx_Node* TKxParserOraclePlsql::quantified(TKx_Node* left, TSourceToken* op,
                                           TKx_DummyNode* quantifier, TKx_Node* right) {
    TKxCustomExpression* e = yaccmakeA_Expr(Expr_Comparison, op, left, right);
    e->QuantifierKind = static_cast<uint8_t>(quantifier->Int1);
    e->SetQuantifierToken(quantifier->Token1);
    return e;
}

// The content is stored as the left operand, with no operator and no right operand. It may be
// null, which is how arrayAccess() represents empty parentheses.
TKx_Node* TKxParserOraclePlsql::parenthesis(TSourceToken* open, TKx_Node* inner,
                                            TSourceToken* close) {
    TKxCustomExpression* e = yaccmakeA_Expr(Expr_Parenthesis, nullptr, inner, nullptr);
    e->LeftParenToken = open;
    e->RightParenToken = close;
    return e;
}

// The attribute takes the operator position and both operands stay null. It is marked and recorded
// as a raw token only if the caller also lists it among the tokens.
TKx_Node* TKxParserOraclePlsql::cursorAttribute(TSourceToken* attribute,
                                                std::initializer_list<TSourceToken*> tokens) {
    // SQL%ROWCOUNT, SQL%BULK_EXCEPTIONS(1).ERROR_INDEX: every word is a keyword here.
    for (TSourceToken* t : tokens) markKeyword(t);
    TKxCustomExpression* e = yaccmakeA_Expr(Expr_Plsql_sql_condition, attribute, nullptr, nullptr);
    raw(e, tokens);
    return e;
}

TKx_Node* TKxParserOraclePlsql::percentAttribute(TKx_Node* left, TSourceToken* percent,
                                                 TKx_Node* right) {
    // c_orders%ROWCOUNT, c%ISOPEN, SQL%BULK_EXCEPTIONS.COUNT: a word after "%" that names a
    // cursor attribute.
    static constexpr std::u16string_view kAttributes[] = {
        u"BULK_EXCEPTIONS", u"BULK_ROWCOUNT", u"FOUND", u"ISOPEN", u"NOTFOUND", u"ROWCOUNT"};
    // Only the first word of the right side is examined. In SQL%BULK_EXCEPTIONS.COUNT that is
    // BULK_EXCEPTIONS, and COUNT is left as it was.
    TSourceToken* word = right != nullptr ? right->GetStartToken() : nullptr;
    if (word != nullptr) {
        // The source may write c%rowcount in lower case, so the word is upper-cased before the
        // comparison; entries added to the table must be upper case to match. A word outside the
        // table keeps its token type, and the node is built the same way.
        const WideString upper = WideUpperCase(word->AsText);
        for (std::u16string_view attribute : kAttributes)
            if (upper == attribute) markKeyword(word);
    }
    return yaccmakeA_Expr(Expr_Arithmetic, percent, left, right);
}

TKx_Attr* TKxParserOraclePlsql::dottedName(TSourceToken* first, TSourceToken* dot,
                                           TSourceToken* part) {
    // The helper takes the dot last, unlike the source order of this method's parameters.
    return yaccmakeAttrFromSourceToken(first, part, dot);
}

void TKxParserOraclePlsql::extendName(TKx_Attr* name, TSourceToken* dot, TKx_List* tail) {
    // With nothing to append, the name is left unchanged and the dot is not recorded anywhere.
    if (tail == nullptr || tail->Count() == 0) return;
    // The joining dot belongs to the part that follows it. Extending a.b with c.d puts this dot on
    // c, and it has to happen before the lists are joined, while c is still at index 0.
    if (auto* first = dynamic_cast<TSourceToken*>(tail->GetItems(0))) first->SetSeparatorToken(dot);
    name->NameParts = yaccnconc(name->NameParts, tail);
}

// Builds f(args)(index), optionally followed by a member. Each pair of parentheses becomes a
// parenthesis expression of its own, and the access node is then wrapped as the left operand of an
// Expr_ArrayAccess.
TKx_Node* TKxParserOraclePlsql::arrayAccess(TKx_Attr* name, TSourceToken* open1, TKx_List* first,
                                            TSourceToken* close1, TSourceToken* open2,
                                            TKx_Node* index, TSourceToken* close2,
                                            TSourceToken* dot, TKx_Attr* member) {
    auto* a = yaccmakenode<TKxArrayAccess>();
    // f(1, 2)(3): the arguments of the first parentheses become one comma tree, so that each of
    // them is kept, written and walked.
    TKx_Node* firstItem = nullptr;
    // f()(3) leaves the item null and so gives an empty first pair; f(1)(3) uses the single item
    // directly; f(1, 2)(3) has its two items folded by exprlisttobinaryexpr().
    if (first != nullptr && first->Count() == 1)
        firstItem = dynamic_cast<TKx_Node*>(first->GetItems(0));
    else if (first != nullptr && first->Count() > 1)
        firstItem = exprlisttobinaryexpr(this, first);
    a->FirstIndex = static_cast<TKxCustomExpression*>(parenthesis(open1, firstItem, close1));
    a->SecondIndex = static_cast<TKxCustomExpression*>(parenthesis(open2, index, close2));
    a->ArrayExpr = name;
    a->MemberSeparatorToken = dot;
    a->MemberNode = member;
    return yaccmakeA_Expr(Expr_ArrayAccess, nullptr, a, nullptr);
}

// Returns the bare function node, not an expression around it. Where an expression is needed the
// caller wraps it, as methodCall() does.
TKx_Node* TKxParserOraclePlsql::call(TKx_Attr* name, TSourceToken* open, TKx_List* args,
                                     TSourceToken* close, TSourceToken* qualifier) {
    auto* f = yaccmakenode<TKx_FuncCall>();
    f->Setfuncname(name);
    f->Args = args;
    f->LeftParen = open;
    f->RightParen = close;
    f->QualifierToken = qualifier;
    return f;
}

// For functions whose name is a keyword: the one token serves both as the name attribute and as
// NameToken. Arguments are not passed in; the concrete return type lets the caller fill in what
// the particular function takes.
TKx_FuncCall* TKxParserOraclePlsql::specialCall(TSourceToken* keyword, TKxFuncType kind,
                                                TSourceToken* open, TSourceToken* close) {
    auto* f = yaccmakenode<TKx_FuncCall>();
    f->Setfuncname(yaccmakeAttrFromSourceToken(keyword));
    f->NameToken = keyword;
    f->FuncType = kind;
    f->LeftParen = open;
    f->RightParen = close;
    return f;
}

TKx_Node* TKxParserOraclePlsql::memberAttribute(TKx_Node* object, TSourceToken* dot,
                                                TSourceToken* member) {
    auto* o = yaccmakenode<TKxObjectAccess>();
    o->ObjectExpr = static_cast<TKxCustomExpression*>(object);
    TKx_Attr* attr = yaccmakeAttrFromSourceToken(member);
    // The dot is stored on the attribute after it. memberCall() puts it on the function call and
    // memberList() on the first member, so code looking for it has to go to the right-hand part.
    attr->SeparatorToken = dot;
    o->AttributeName = attr;
    return yaccmakeA_Expr(Expr_ObjectAccess, nullptr, o, nullptr);
}

TKx_Node* TKxParserOraclePlsql::memberCall(TKx_Node* object, TSourceToken* dot, TKx_Attr* name,
                                           TSourceToken* open, TKx_List* args,
                                           TSourceToken* close) {
    auto* o = yaccmakenode<TKxObjectAccess>();
    o->ObjectExpr = static_cast<TKxCustomExpression*>(object);
    auto* f = yaccmakenode<TKx_FuncCall>();
    f->Setfuncname(name);
    f->Args = args;
    f->LeftParen = open;
    f->RightParen = close;
    f->SeparatorToken = dot;
    // This builder does not allocate MethodCalls; the call joins the list that the new access node
    // already holds.
    if (o->MethodCalls != nullptr) o->MethodCalls->Add(f);
    return yaccmakeA_Expr(Expr_ObjectAccess, nullptr, o, nullptr);
}

TKx_Node* TKxParserOraclePlsql::memberList(TKx_Node* object, TSourceToken* dot,
                                           TKx_List* members) {
    auto* o = yaccmakenode<TKxObjectAccess>();
    o->ObjectExpr = static_cast<TKxCustomExpression*>(object);
    o->MemberExprs = members;
    // Only the first member receives this dot. Separators between later members are not touched
    // here and must have been set when the list was built.
    if (members != nullptr && members->Count() > 0)
        if (auto* first = dynamic_cast<TKx_Node*>(members->GetItems(0))) first->SeparatorToken = dot;
    return yaccmakeA_Expr(Expr_ObjectAccess, nullptr, o, nullptr);
}

TKx_Node* TKxParserOraclePlsql::methodCall(TSourceToken* name, TSourceToken* open, TKx_List* args,
                                           TSourceToken* close) {
    TKx_Attr* attr = yaccmakeAttrFromSourceToken(name);
    raw(attr, {name});
    return yaccmakeA_Expr(Expr_FuncCall, nullptr, call(attr, open, args, close, nullptr), nullptr);
}

// Serves both forms of CASE. Without an ELSE, neither ElseStatements nor ElseExpr is assigned and
// ElseClause is null.
TKx_Node* TKxParserOraclePlsql::caseExpr(TKx_Node* selector, TKx_List* whens,
                                         TKx_DummyNode* elsePart) {
    auto* c = yaccmakenode<TKxPlsql_CaseExpr>();
    c->Selector = selector;
    c->WhenClauses = whens;
    if (elsePart != nullptr) {
        // Int1 of the carrier selects the form: 1 means Node2 holds a list of statements, as in a
        // CASE statement; any other value means Node1 holds a single expression, as in ELSE 0 END.
        // The cast of Node2 depends on the producer setting Int1 correctly.
        if (elsePart->Int1 == 1)
            c->ElseStatements = static_cast<TKx_List*>(elsePart->Node2);
        else
            c->ElseExpr = elsePart->Node1;
    }
    c->ElseClause = elsePart;
    return c;
}

// The literal token may be null when no single token is the constant. intervalLiteral() does this
// and supplies its words through the raw tokens instead.
TKx_Node* TKxParserOraclePlsql::constant(TNodeTag kind, TSourceToken* token,
                                         std::initializer_list<TSourceToken*> tokens) {
    auto* c = yaccmakenode<TKx_Const>();
    c->ConstKind = kind;
    c->_stConst = token;
    raw(c, tokens);
    return c;
}

// Assembles the literal in steps: mark the words, make the constant with its first three tokens,
// attach the two optional carriers, then copy their tokens over.
TKx_Node* TKxParserOraclePlsql::intervalLiteral(TNodeTag kind, TSourceToken* interval,
                                                TSourceToken* value, TSourceToken* field,
                                                TKx_DummyNode* precision, TKx_DummyNode* to) {
    // INTERVAL '1' DAY TO SECOND: words the lexer reads as names
    markKeywords({interval, field});
    // The words of the TO part arrive inside a carrier, so they are marked one by one from its raw
    // tokens. The precision carrier is not marked.
    if (to != nullptr && to->RawTokens != nullptr)
        for (int i = 0; i < to->RawTokens->Count(); ++i) markKeyword(to->RawTokens->GetItem(i));
    auto* c = static_cast<TKx_Const*>(constant(kind, nullptr, {interval, value, field}));
    // The leading precision in PtrSlot1, the TO field in IntervalExpr; their tokens follow.
    c->SetPtrSlot1(precision);
    c->SetIntervalExpr(to);
    // Precision comes before TO to keep source order. INTERVAL '1' DAY(3) TO SECOND gives
    // INTERVAL, '1', DAY, then the tokens of (3), then TO SECOND; swapping the two would record
    // the words out of sequence.
    for (TKx_DummyNode* part : {precision, to}) {
        if (part == nullptr || part->RawTokens == nullptr) continue;
        for (int i = 0; i < part->RawTokens->Count(); ++i)
            c->GetRawTokens()->Add(part->RawTokens->GetItem(i));
    }
    return c;
}

TKx_DummyNode* TKxParserOraclePlsql::qualifier(std::initializer_list<TSourceToken*> tokens,
                                               int first, int second) {
    TKx_DummyNode* q = carrier();
    q->Int1 = first;
    q->Int2 = second;
    raw(q, tokens);
    return q;
}

// Yields 0 for a null token and for text that is not entirely a number, so a result of 0 cannot be
// told apart from a written 0.
int TKxParserOraclePlsql::toInt(const TSourceToken* token) {
    if (token == nullptr) return 0;
    const std::string text = ToUtf8(token->AsText);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed. "42" gives 42; "4.5" parses 4 without error but stops at the point,
    // so the end test rejects it; a number too large for int sets the error and also gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Lets a keyword be used as an ordinary name by turning its token type into identifier. Tokens of
// any other type, and null, are left alone, and TokenCode keeps its value even when the type
// changes.
void TKxParserOraclePlsql::asName(TSourceToken* token) {
    if (token == nullptr || token->TokenType != ttKeyWord) return;
    switch (token->TokenCode) {
        // Words that stand for a value or a row where the grammar reads them as names.
        case SYSDATE: case LEVEL: case ROWNUM: case ROWID: case NEXTVAL: case CURRVAL:
        case FALSE_KW: case SQL: case PRIOR: case NEW: case OLD:
            return;
        default:
            token->TokenType = ttIdentifier;
    }
}

// Adds one more part to a dotted type name. For a.b.c, the call for b creates the list and also
// stores its dot in FirstSeparator; the call for c only appends. namedType() later relies on this
// list being absent or empty for a one-word name.
void TKxParserOraclePlsql::addTypePart(TKx_Attr* name, TSourceToken* dot, TSourceToken* part) {
    part->SetSeparatorToken(dot);
    if (name->NameParts == nullptr) {
        name->FirstSeparator = dot;
        name->NameParts = yaccmakeList1(part, false);
    } else {
        yacclappend(name->NameParts, part, false);
    }
}

// A null token is accepted and gives an integer constant without text or raw tokens, so readers
// must test _stConst before using it.
TKx_Node* TKxParserOraclePlsql::makeInteger(TSourceToken* token) {
    auto* c = yaccmakenode<TKx_Const>();
    c->ConstKind = T_Integer;
    c->_stConst = token;
    if (token != nullptr) raw(c, {token});
    return c;
}

// One name part: a generic type named by its word (BOOLEAN, ROWID); more parts: a user type.
TKx_TypeName* TKxParserOraclePlsql::namedType(TKx_Attr* name) {
    // Only the first token goes into the type here; the attribute node itself is not attached.
    if (name->NameParts == nullptr || name->NameParts->Count() == 0)
        return typeName(lfdGeneric, name->FirstNameToken);
    // A dotted name has no single token to stand for it, so typeName() gets null and the whole
    // attribute is attached through TypeNode.
    TKx_TypeName* t = typeName(lfdpldt_userdef, nullptr);
    t->TypeNode = name;
    return t;
}

// NATIONAL in _stPrefix, VARYING or the second word in _stMiddleWord, CHARACTER SET name in the
// trailer slots, BYTE or CHAR of the length in _stPrecisionQualifier.
TKx_TypeName* TKxParserOraclePlsql::characterType(TKx_DummyNode* name, TKx_DummyNode* charset) {
    // The name carrier is required: Int1 is the type kind, Token1 the type word, Token2 the second
    // word and Token3 the prefix. The length is not handled here.
    TKx_TypeName* t = typeName(static_cast<TKxFieldDataType>(name->Int1), name->Token1);
    t->_stMiddleWord = name->Token2;
    t->_stPrefix = name->Token3;
    // A charset carrier without a first token counts as no CHARACTER SET clause, and the trailer
    // slots are then not assigned.
    if (charset != nullptr && charset->Token1 != nullptr) {
        t->_stTrailer = charset->Token1;
        t->_stTrailer2 = charset->Token2;
        t->_stTrailer3 = charset->Token3;
    }
    return t;
}

// Token3 has two meanings. (10, 2) fills Token1 to Token5 with "(", 10, ",", 2 and ")", whereas
// (10) puts ")" in Token3 and does not assign Token4 or Token5. A reader has to settle which form
// it has before using Token3.
TKx_DummyNode* TKxParserOraclePlsql::arguments(TSourceToken* open, TSourceToken* precision,
                                               TSourceToken* comma, TSourceToken* scale,
                                               TSourceToken* close) {
    TKx_DummyNode* a = carrier();
    a->Token1 = open;
    a->Token2 = precision;
    if (comma != nullptr) {
        a->Token3 = comma;
        a->Token4 = scale;
        a->Token5 = close;
    } else {
        a->Token3 = close;
    }
    return a;
}

void TKxParserOraclePlsql::precision(TKx_TypeName* type, TSourceToken* open, TSourceToken* value,
                                     TSourceToken* close) {
    type->_stLeftParen = open;
    type->_stPrecision = value;
    type->_stRightParen = close;
}

// Fills the second pair of parentheses, for types that have two. In INTERVAL DAY(2) TO SECOND(6),
// 2 belongs in _stPrecision through precision() and 6 in _stScale through this method.
void TKxParserOraclePlsql::secondPrecision(TKx_TypeName* type, TSourceToken* open,
                                           TSourceToken* value, TSourceToken* close) {
    type->_stLeftParen2 = open;
    type->_stScale = value;
    type->_stRightParen2 = close;
}

// The kind comes from the caller and is not checked against the words, so a production that passes
// LOCAL must also pass the matching kind.
TKx_TypeName* TKxParserOraclePlsql::timestampType(TKxFieldDataType kind, TSourceToken* timestamp,
                                                  TSourceToken* with, TSourceToken* local,
                                                  TSourceToken* time, TSourceToken* zone) {
    markKeywords({with, local, time, zone});
    TKx_TypeName* t = typeName(kind, timestamp);
    t->_stWith = with;
    t->_stLocal = local;
    t->_stTime = time;
    t->_stZone = zone;
    return t;
}

// No type-name token: no word of an interval type is marked as a data-type word.
TKx_TypeName* TKxParserOraclePlsql::intervalType(TKxFieldDataType kind, TSourceToken* interval,
                                                 TSourceToken* from, TSourceToken* to,
                                                 TSourceToken* toField) {
    markKeywords({interval, from, to, toField});
    TKx_TypeName* t = typeName(kind, nullptr);
    // For INTERVAL DAY TO SECOND these four fields receive INTERVAL, DAY, TO and SECOND in that
    // order. Precisions are not parameters, so they have to be set on the returned node.
    t->_stInterval = interval;
    t->_stFromField = from;
    t->_stTo = to;
    t->_stToField = toField;
    return t;
}

}  // namespace plsql
}  // namespace zant
