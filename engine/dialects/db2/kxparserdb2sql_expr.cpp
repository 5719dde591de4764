// Helpers of the grammar actions of expressions, predicates, CASE, function calls, OLAP windows
// and the special call forms. They only build nodes from the tokens, nodes and lists the rules
// recognised.
#include "dialects/db2/kxparserdb2sql.h"
#include "kxparserdb2sql_tokens.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"

namespace zant::db2 {

TKx_Node* TKxParserdb2Sql::exprWithRaw(TKxOpType kind, TSourceToken* op, TKx_Node* left,
                                       TKx_Node* right, std::initializer_list<TSourceToken*> raw) {
    TKxCustomExpression* e = yaccmakeA_Expr(kind, op, left, right);
    for (TSourceToken* t : raw) e->GetRawTokens()->Add(t);
    return e;
}

TKx_Node* TKxParserdb2Sql::parenthesis(TSourceToken* open, TKx_Node* inner, TSourceToken* close) {
    TKxCustomExpression* e = yaccmakeA_Expr(Expr_Parenthesis, nullptr, inner, nullptr);
    e->LeftParenToken = open;
    e->RightParenToken = close;
    return e;
}

TKx_Node* TKxParserdb2Sql::quantified(TKx_Node* left, TSourceToken* op, TKx_DummyNode* quantifier,
                                      TKx_Node* right) {
    TKxCustomExpression* e = yaccmakeA_Expr(Expr_Comparison, op, left, right);
    e->QuantifierKind = static_cast<uint8_t>(quantifier->Int1);
    e->SetQuantifierToken(quantifier->Token1);
    return e;
}

TKx_DummyNode* TKxParserdb2Sql::quantifier(int kind, TSourceToken* token) {
    TKx_DummyNode* node = clause();
    node->Int1 = kind;
    node->Token1 = token;
    return node;
}

// x IS OF (INTEGER, ONLY t): the type list sits in a holder with its parentheses.
TKx_Node* TKxParserdb2Sql::isOfType(TKx_Node* left, std::initializer_list<TSourceToken*> words,
                                    TSourceToken* open, TKx_List* types, TSourceToken* close) {
    TKx_DummyNode* holder = clause();
    holder->Token1 = open;
    holder->Token2 = close;
    holder->Node1 = types;
    TKxCustomExpression* list = yaccmakeA_Expr(Expr_isoftype_list, nullptr, holder, nullptr);
    return exprWithRaw(Expr_isoftype, nullptr, left, list, words);
}

// CURRENT DATE + 3 DAYS: the unit is a name constant to the right of its number.
TKx_Node* TKxParserdb2Sql::labelledDuration(TKx_Node* operand, TSourceToken* unit) {
    return yaccmakeA_Expr(Expr_LabelDuration, nullptr, operand,
                          yaccmakeA_Expr(Expr_Const, nullptr, constant(unit, T_Ident), nullptr));
}

TKx_Node* TKxParserdb2Sql::caseExpr(TSourceToken* caseToken, TKx_Node* operand, TKx_List* whens,
                                    TKx_DummyNode* elsePart, TSourceToken* endToken) {
    auto* c = yaccmakenode<TKxCaseExpression>();
    if (operand != nullptr) c->SetConditionExpr(static_cast<TKxCustomExpression*>(operand));
    c->WhenClauseList = whens;
    c->SetElseExpr(elsePart);
    c->GetRawTokens()->Add(caseToken);
    c->GetRawTokens()->Add(endToken);
    return c;
}

TKx_Node* TKxParserdb2Sql::caseWhen(TSourceToken* when, TKx_Node* condition, TSourceToken* then,
                                    TKx_Node* result) {
    auto* w = yaccmakenode<TKxCaseWhen>();
    w->SetWhenExpr(static_cast<TKxCustomExpression*>(condition));
    w->SetThenExpr(static_cast<TKxCustomExpression*>(result));
    w->GetRawTokens()->Add(when);
    w->GetRawTokens()->Add(then);
    return w;
}

TKx_FuncCall* TKxParserdb2Sql::call(TKx_Attr* name, TSourceToken* open, TSourceToken* qualifier,
                                    TKx_List* args, TSourceToken* close, TKx_Node* over) {
    auto* f = yaccmakenode<TKx_FuncCall>();
    f->Setfuncname(name);
    f->LeftParen = open;
    f->QualifierToken = qualifier;
    if (qualifier != nullptr) {
        f->HasStar = qualifier->AsText == u"*";
        f->HasDistinct = qualifier->TokenCode == DISTINCT;
        f->HasAll = qualifier->TokenCode == ALL;
    }
    f->Args = args;
    f->RightParen = close;
    f->AnalyticFunction = static_cast<TKx_AnalyticFunction*>(over);
    return f;
}

TKx_Node* TKxParserdb2Sql::over(TSourceToken* overToken, TSourceToken* open,
                                TSourceToken* partition, TSourceToken* by, TKx_List* partitionList,
                                TKx_DummyNode* orderBy, TKx_DummyNode* frame, TSourceToken* close) {
    // The node's own PARTITION and BY tokens stay where none is written.
    auto* a = yaccmakenode<TKx_AnalyticFunction>();
    a->OverToken = overToken;
    a->LeftParen = open;
    if (partition != nullptr) a->PartitionToken = partition;
    if (by != nullptr) a->ByToken = by;
    a->PartitionList = partitionList;
    a->OrderByNode = orderBy;
    a->WindowNode = frame;
    a->RightParen = close;
    return a;
}

TKx_DummyNode* TKxParserdb2Sql::windowFrame(TSourceToken* unit, TKx_DummyNode* extent) {
    TKx_DummyNode* frame = clause();
    frame->Token1 = unit;
    frame->Node1 = extent;
    return frame;
}

TKx_DummyNode* TKxParserdb2Sql::frameWords(std::initializer_list<TSourceToken*> words) {
    TKx_DummyNode* holder = clause();
    for (TSourceToken* t : words) holder->GetRawTokens()->Add(t);
    return holder;
}

TKx_DummyNode* TKxParserdb2Sql::frameBetween(TSourceToken* between, TKx_DummyNode* first,
                                             TSourceToken* andToken, TKx_DummyNode* second) {
    TKx_DummyNode* words = frameWords({between});
    TSourceTokenList* out = words->GetRawTokens();
    for (TKx_DummyNode* bound : {first, second}) {
        TSourceTokenList* in = bound->GetRawTokens();
        for (int i = 0; i < in->Count(); ++i) out->Add(in->GetItem(i));
        if (bound == first) out->Add(andToken);
    }
    return words;
}

TKx_FuncCall* TKxParserdb2Sql::special(TSourceToken* keyword, TSourceToken* open, TKxFuncType kind,
                                       TSourceToken* close) {
    TKx_FuncCall* f = call(attr(keyword), open, nullptr, nullptr, close, nullptr);
    f->FuncType = kind;
    return f;
}

// EXTRACT(YEAR FROM d): one argument, the field (as a name) FROM the value.
TKx_FuncCall* TKxParserdb2Sql::extractCall(TSourceToken* keyword, TSourceToken* open,
                                           TSourceToken* field, TSourceToken* from, TKx_Node* value,
                                           TSourceToken* close) {
    TKx_FuncCall* f = special(keyword, open, fntExtract, close);
    f->Args = yaccmakeList1(
        yaccmakeA_Expr(Expr_Other, from, yaccmakeAttrExprFromColId(field), value), false);
    return f;
}

TKx_FuncCall* TKxParserdb2Sql::trimCall(TSourceToken* keyword, TSourceToken* open,
                                        TSourceToken* side, TKx_Node* args, TSourceToken* close) {
    TKx_FuncCall* f = special(keyword, open, fntTrim, close);
    f->QualifierToken = side;
    f->Args = yaccmakeList1(args, false);
    return f;
}

TKx_FuncCall* TKxParserdb2Sql::castCall(TSourceToken* keyword, TKxFuncType kind, TSourceToken* open,
                                        TKx_Node* value, TSourceToken* as, TKx_TypeName* type,
                                        TSourceToken* close) {
    TKx_FuncCall* f = special(keyword, open, kind, close);
    f->MainExpr = value;
    f->MainType = type;
    TKxCustomExpression* typeExpr = yaccmakeA_Expr(Expr_Typename, nullptr, type, nullptr);
    f->Args = yaccmakeList1(yaccmakeA_Expr(Expr_Other, as, value, typeExpr), false);
    return f;
}

}  // namespace zant::db2
