// TKxParserOracleSql: the helpers of the grammar actions for expressions, function calls with
// their analytic and special forms, data types and literals.
#include <charconv>
#include <system_error>

#include "core/sourcetokenlist.h"
#include "dialects/oracle/kxparseroraclesql.h"
#include "kxparseroraclesql_tokens.h"
#include "dialects/oracle/oraclequerynodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_nodes_xml.h"
#include "nodes/u_parsenodes_clause.h"
#include "platform/encoding.h"

namespace zant::oracle {

namespace {

/// The decimal number a token spells; 0 when it spells none.
int32_t numberOf(const TSourceToken* token) {
    // A missing token and a real 0 give the same result here, so a caller that must tell them
    // apart has to test the token itself, as qualifier() and fieldEnd() do for their second
    // number.
    if (token == nullptr) return 0;
    const std::string digits = ToUtf8(token->AsText);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be digits that fit the type. For "6" the parse ends at the end of the
    // text and gives 6; "6x" stops before the x and "99999999999" is out of range, so both give 0.
    return ec == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

// Null entries are skipped, so a grammar action can pass optional words without testing them
// first. The order of the list becomes the order of the raw tokens.
void addRaw(TKx_Node* node, std::initializer_list<TSourceToken*> tokens) {
    for (TSourceToken* t : tokens)
        if (t != nullptr) node->GetRawTokens()->Add(t);
}

// Appends the same token pointers and leaves the source node's own list as it was. The two nodes
// must differ: Count() is read again on every turn, so a node copied onto itself would keep
// growing. A null source adds nothing.
void addRawOf(TKx_Node* to, TKx_Node* from) {
    if (from == nullptr) return;
    TSourceTokenList* in = from->GetRawTokens();
    for (int i = 0; i < in->Count(); ++i) to->GetRawTokens()->Add(in->GetItem(i));
}

}  // namespace

// ---- Expressions -----------------------------------------------------------------------------

TKx_Node* TKxParserOracleSql::exprWithRaw(TKxOpType kind, TSourceToken* op, TKx_Node* left,
                                          TKx_Node* right,
                                          std::initializer_list<TSourceToken*> raw) {
    // For operators spelled with several words, which do not fit in the one operator token:
    // isOfType() and isASet() pass a null operator and hand over their words as raw tokens.
    TKxCustomExpression* e = yaccmakeA_Expr(kind, op, left, right);
    addRaw(e, raw);
    return e;
}

TKx_Node* TKxParserOracleSql::parenthesis(TSourceToken* open, TKx_Node* inner,
                                          TSourceToken* close) {
    TKxCustomExpression* e = yaccmakeA_Expr(Expr_Parenthesis, nullptr, inner, nullptr);
    e->LeftParenToken = open;
    e->RightParenToken = close;
    return e;
}

TKx_Node* TKxParserOracleSql::quantified(TKx_Node* left, TSourceToken* op,
                                         TKx_DummyNode* quantifier, TKx_Node* right) {
    // The quantifier must not be null, since its kind and word are both read from it. The kind is
    // narrowed to eight bits, so values above 255 would be cut.
    TKxCustomExpression* e = yaccmakeA_Expr(Expr_Comparison, op, left, right);
    e->QuantifierKind = static_cast<uint8_t>(quantifier->Int1);
    e->SetQuantifierToken(quantifier->Token1);
    return e;
}

// Bundles the kind and the word into one grammar value. quantified() later takes the kind from
// Int1 and the word from Token1, so the two methods must agree on these slots.
TKx_DummyNode* TKxParserOracleSql::quantifier(int kind, TSourceToken* token) {
    TKx_DummyNode* q = words(kind, {});
    q->Token1 = token;
    return q;
}

TKx_Node* TKxParserOracleSql::typecast(TKx_Node* left, TSourceToken* typecastToken,
                                       TKx_TypeName* type) {
    // The type is wrapped in an expression of its own because the right operand has to be an
    // expression. castCall() builds the same shape, with AS as the operator token.
    return yaccmakeA_Expr(Expr_Other, typecastToken, left,
                          yaccmakeA_Expr(Expr_Typename, nullptr, type, nullptr));
}

TKx_Node* TKxParserOracleSql::isOfType(TKx_Node* left, std::initializer_list<TSourceToken*> raw,
                                       TSourceToken* open, TKx_List* types, TSourceToken* close) {
    // The parentheses belong to the type list and not to the test, so they travel in this holder
    // with the list. For x IS OF (t1, t2) the holder has "(" and ")" as its tokens and t1, t2 as
    // its items, while the words IS OF go to the outer expression.
    TKx_DummyNode* holder = words(-9999, {});
    // The items in Node1, where the expression's text, walk and printer read them.
    holder->Token1 = open;
    holder->Node1 = types;
    holder->Token2 = close;
    TKxCustomExpression* list = yaccmakeA_Expr(Expr_isoftype_list, nullptr, holder, nullptr);
    return exprWithRaw(Expr_isoftype, nullptr, left, list, raw);
}

namespace {

/// The method call `.method(args)`: its name marked as a method, the dot as its separator.
TKx_FuncCall* methodCall(TKxParserOracleSql& p, TSourceToken* dot, TSourceToken* method,
                         TSourceToken* open, TKx_List* args, TSourceToken* close) {
    // The bit is added with OR so that flags already set on the token survive.
    method->TokenFlags |= 4;
    TKx_FuncCall* f = p.call(p.yaccmakeAttrFromSourceToken(method), open, nullptr, args, close,
                             nullptr);
    f->SeparatorToken = dot;
    return f;
}

}  // namespace

TKx_Node* TKxParserOracleSql::objectAccess(TKx_Node* object, TSourceToken* dot,
                                           TSourceToken* method, TSourceToken* open,
                                           TKx_List* args, TSourceToken* close) {
    // Starts a chain: one access node holds the object and a list of method calls, and the
    // expression around it is what the grammar passes on. For a.f(1).g(2) this call stores a and
    // the list [f]; chainMethod() then extends the list to [f, g] instead of nesting a second
    // access.
    auto* access = yaccmakenode<TKxObjectAccess>();
    access->ObjectExpr = static_cast<TKxCustomExpression*>(object);
    access->MethodCalls->Add(methodCall(*this, dot, method, open, args, close));
    return yaccmakeA_Expr(Expr_ObjectAccess, nullptr, access, nullptr);
}

TKx_Node* TKxParserOracleSql::chainMethod(TKx_Node* chain, TSourceToken* dot,
                                          TSourceToken* method, TSourceToken* open,
                                          TKx_List* args, TSourceToken* close) {
    // The casts are unchecked, so the chain must be an expression built by objectAccess() or
    // chainMethod(), whose left operand is the access node. That node is extended in place and put
    // in a new expression, so the old and the new expression share it and both see the added call.
    auto* access = static_cast<TKxObjectAccess*>(static_cast<TKxCustomExpression*>(chain)->lexpr);
    access->MethodCalls->Add(methodCall(*this, dot, method, open, args, close));
    return yaccmakeA_Expr(Expr_ObjectAccess, nullptr, access, nullptr);
}

TKx_Node* TKxParserOracleSql::memberAttribute(TKx_Node* chain, TSourceToken* dot,
                                              TSourceToken* name) {
    // Has the same precondition as chainMethod(), but returns the expression it was given. The
    // access node has room for one attribute name, so a second call on the same chain would
    // replace the first.
    auto* access = static_cast<TKxObjectAccess*>(static_cast<TKxCustomExpression*>(chain)->lexpr);
    TKx_Attr* a = yaccmakeAttrFromSourceToken(name);
    a->SeparatorToken = dot;
    access->AttributeName = a;
    return chain;
}

TKx_List* TKxParserOracleSql::appendRight(TKx_List* list, TSourceToken* comma,
                                          TSourceToken* right) {
    // The comma is kept on the item that follows it, not on the one before. The first item of a
    // list therefore has none, and translateCall() follows the same rule.
    TKxCustomExpression* item = yaccmakeAttrExprFromColId(right);
    item->SeparatorToken = comma;
    return yacclappend(list, item, true);
}

TKx_Node* TKxParserOracleSql::caseExpr(TSourceToken* caseToken, TKx_Node* operand,
                                       TKx_List* whens, TKx_DummyNode* elsePart,
                                       TSourceToken* endToken) {
    auto* c = yaccmakenode<TKxCaseExpression>();
    // The operand is present in CASE x WHEN 1 THEN ... and null in CASE WHEN x = 1 THEN .... In
    // the second form the node's condition is left as the node was made.
    if (operand != nullptr) c->SetConditionExpr(static_cast<TKxCustomExpression*>(operand));
    c->WhenClauseList = whens;
    c->SetElseExpr(elsePart);
    addRaw(c, {caseToken, endToken});
    return c;
}

TKx_Node* TKxParserOracleSql::caseWhen(TSourceToken* when, TKx_Node* condition,
                                       TSourceToken* then, TKx_Node* result) {
    // Serves both forms of CASE: the condition is a value to compare with the operand, or a full
    // condition when there is no operand. The words WHEN and THEN are kept as raw tokens of the
    // branch.
    auto* w = yaccmakenode<TKxCaseWhen>();
    w->SetWhenExpr(static_cast<TKxCustomExpression*>(condition));
    w->SetThenExpr(static_cast<TKxCustomExpression*>(result));
    addRaw(w, {when, then});
    return w;
}

// ---- Function calls --------------------------------------------------------------------------

TKx_FuncCall* TKxParserOracleSql::call(TKx_Attr* name, TSourceToken* open, TSourceToken* qualifier,
                                       TKx_List* args, TSourceToken* close, TKx_Node* analytic) {
    // The common builder of call nodes: methodCall(), special() and extractCall() all go through
    // it and then add what their form needs. Arguments and analytic part may be null and are
    // stored as they come.
    auto* f = yaccmakenode<TKx_FuncCall>();
    f->Setfuncname(name);
    f->LeftParen = open;
    f->QualifierToken = qualifier;
    // One slot holds whichever qualifier was written, and the flags tell which it is. COUNT(*)
    // sets HasStar and COUNT(DISTINCT x) sets HasDistinct, with the other two false. The star is
    // known by its text, the two words by their token codes. Without a qualifier the flags are not
    // touched.
    if (qualifier != nullptr) {
        f->HasStar = qualifier->AsText == u"*";
        f->HasDistinct = qualifier->TokenCode == DISTINCT;
        f->HasAll = qualifier->TokenCode == ALL;
    }
    f->Args = args;
    f->RightParen = close;
    // The cast is unchecked: the node has to be an analytic node, such as over(), keep() or
    // withinGroup() returns.
    f->AnalyticFunction = static_cast<TKx_AnalyticFunction*>(analytic);
    return f;
}

TKx_Node* TKxParserOracleSql::ignoreNulls(TKx_FuncCall* call, TSourceToken* ignore,
                                          TSourceToken* nulls) {
    // The call writes and walks no IGNORE NULLS: the two words stay in its raw tokens and are
    // laid out as they stand, in keyword case.
    markKeywords({ignore, nulls});
    addRaw(call, {ignore, nulls});
    return call;
}

TKx_Node* TKxParserOracleSql::over(TSourceToken* overToken, TSourceToken* open,
                                   TSourceToken* partition, TSourceToken* by,
                                   TKx_List* partitionList, TKx_DummyNode* orderBy,
                                   TKx_DummyNode* frame, TSourceToken* close) {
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

TKx_Node* TKxParserOracleSql::keepClause(TSourceToken* keep, TSourceToken* open,
                                         TSourceToken* denseRank, TSourceToken* firstOrLast,
                                         TKx_DummyNode* orderBy, TSourceToken* close) {
    // The ORDER BY part is required here, unlike in over(), because it is dereferenced and changed
    // below. Its Node5 is kept, so afterwards Node1 and Node5 name the same sort items.
    auto* k = yaccmakenode<TKx_KeepDenseRankClause>();
    // KEEP (DENSE_RANK FIRST ...): the clause's words, not a call.
    markKeywords({keep, denseRank, firstOrLast});
    k->Keep = keep;
    k->LeftParen = open;
    k->DenseRank = denseRank;
    k->FirstLast = firstOrLast;
    // The clause reads the sort items from Node1 of its ORDER BY part.
    orderBy->Node1 = orderBy->Node5;
    k->OrderBy = orderBy;
    k->RightParen = close;
    return k;
}

TKx_Node* TKxParserOracleSql::keep(TKx_Node* clause, TKx_Node* overNode) {
    // When an OVER part was read, the clause is attached to that same node, so a call carries one
    // analytic node for KEEP (...) OVER (...) and not two.
    auto* a = static_cast<TKx_AnalyticFunction*>(overNode);
    if (a == nullptr) {
        // KEEP alone: the node's own OVER and parentheses are not written.
        a = yaccmakenode<TKx_AnalyticFunction>();
        a->OverToken = nullptr;
        a->LeftParen = nullptr;
        a->RightParen = nullptr;
    }
    a->KeepClause = clause;
    return a;
}

TKx_Node* TKxParserOracleSql::withinGroup(TSourceToken* within, TSourceToken* group,
                                          TSourceToken* open, TKx_DummyNode* orderBy,
                                          TSourceToken* close, TKx_Node* overNode) {
    auto* a = static_cast<TKx_AnalyticFunction*>(overNode);
    // Follows the same scheme as keep(). In LISTAGG(a) WITHIN GROUP (ORDER BY b) OVER (PARTITION
    // BY c) the OVER node arrives filled and gains the WITHIN GROUP tokens. With no OVER a new
    // node is made and its own OVER and parentheses are cleared, so that they do not stand for
    // text that was never written.
    if (a == nullptr) {
        a = yaccmakenode<TKx_AnalyticFunction>();
        a->OverToken = nullptr;
        a->LeftParen = nullptr;
        a->RightParen = nullptr;
    }
    a->WithinToken = within;
    a->GroupToken = group;
    a->WithinLeftParen = open;
    a->WithinOrderByNode = orderBy;
    a->WithinRightParen = close;
    return a;
}

TKx_DummyNode* TKxParserOracleSql::windowFrame(TSourceToken* unit, TKx_DummyNode* extent) {
    // Keeps the unit, such as ROWS, apart from the extent. The extent is one holder whether it is
    // a single bound from frameWords() or a pair from frameBetween().
    TKx_DummyNode* frame = words(-9999, {});
    frame->Token1 = unit;
    frame->Node1 = extent;
    return frame;
}

TKx_DummyNode* TKxParserOracleSql::frameWords(std::initializer_list<TSourceToken*> keywords,
                                              TKx_Node* literal) {
    TKx_DummyNode* holder = words(-9999, {});
    // The literal goes in before the keywords although it is the later parameter, because that is
    // the order in the text: 1 PRECEDING gives 1, PRECEDING. Just its raw tokens are taken, so a
    // literal node without raw tokens would leave no trace. It is null for UNBOUNDED PRECEDING.
    addRawOf(holder, literal);
    addRaw(holder, keywords);
    return holder;
}

TKx_DummyNode* TKxParserOracleSql::frameBetween(TSourceToken* between, TKx_DummyNode* low,
                                                TSourceToken* andToken, TKx_DummyNode* high) {
    // Flattens both bounds into one token list in source order, so the sequence of these calls
    // matters. BETWEEN 1 PRECEDING AND CURRENT ROW becomes the six tokens BETWEEN, 1, PRECEDING,
    // AND, CURRENT, ROW. The bound holders themselves are not kept.
    TKx_DummyNode* holder = words(-9999, {between});
    addRawOf(holder, low);
    addRaw(holder, {andToken});
    addRawOf(holder, high);
    return holder;
}

TKx_FuncCall* TKxParserOracleSql::special(TSourceToken* keyword, TSourceToken* open,
                                          TKxFuncType kind, TSourceToken* close) {
    // The base for functions with a syntax of their own. The keyword becomes the function name,
    // and FuncType tells which extra fields the caller fills in. Arguments start as null, and the
    // XML forms leave them so.
    TKx_FuncCall* f = call(attr(keyword, nullptr, nullptr), open, nullptr, nullptr, close, nullptr);
    f->FuncType = kind;
    return f;
}

void TKxParserOracleSql::setSingleArg(TKx_Node* callNode, TKx_Node* argument) {
    // A null argument leaves the call's list as it is; any other argument replaces the list with
    // one of a single item. The call node is cast unchecked and must be a function call.
    if (argument != nullptr)
        static_cast<TKx_FuncCall*>(callNode)->Args = yaccmakeList1(argument, true);
}

TKx_Node* TKxParserOracleSql::extractCall(TSourceToken* keyword, TSourceToken* open,
                                          TKx_List* args, TSourceToken* close) {
    // Built through call() and not special(), so FuncType stays as the node was made. The keyword
    // is also added to the raw tokens of the name.
    TKx_Attr* name = attr(keyword, nullptr, nullptr);
    name->GetRawTokens()->Add(keyword);
    return call(name, open, nullptr, args, close, nullptr);
}

TKx_Node* TKxParserOracleSql::trimCall(TSourceToken* keyword, TSourceToken* open,
                                       TSourceToken* spec, TKx_Node* source,
                                       TSourceToken* close) {
    TKx_FuncCall* f = special(keyword, open, fntTrim, close);
    // The LEADING, TRAILING or BOTH word is set after the call is built, so it does not pass
    // through the flag tests in call(), which concern star, DISTINCT and ALL. It is null when none
    // is written.
    f->QualifierToken = spec;
    f->Args = yaccmakeList1(source, true);
    return f;
}

TKx_Node* TKxParserOracleSql::castCall(TSourceToken* keyword, TSourceToken* open, TKx_Node* value,
                                       TSourceToken* as, TKx_TypeName* type,
                                       TSourceToken* close) {
    TKx_FuncCall* f = special(keyword, open, fntCast, close);
    // Value and type are reachable in two ways: through MainExpr and MainType, and through the
    // single argument "value AS type". Both lead to the same nodes, so a change inside a node
    // shows in both, but replacing a node has to be done in both places.
    f->MainExpr = value;
    f->MainType = type;
    TKxCustomExpression* typeExpr = yaccmakeA_Expr(Expr_Typename, nullptr, type, nullptr);
    f->Args = yaccmakeList1(yaccmakeA_Expr(Expr_Other, as, value, typeExpr), true);
    return f;
}

TKx_Node* TKxParserOracleSql::translateUsing(TSourceToken* keyword, TSourceToken* open,
                                             TKx_Node* value, TSourceToken* usingToken,
                                             TSourceToken* target, TSourceToken* close) {
    TKx_FuncCall* f = special(keyword, open, fntTranslate, close);
    // TRANSLATE(x USING NCHAR_CS) has one argument, and the character set stays a plain token
    // outside the list. The comma form built by translateCall() has the same FuncType but three
    // arguments and no USING token set, which is how the two can be told apart.
    f->Args = yaccmakeList1(value, true);
    f->UsingToken = usingToken;
    f->UsingTarget = target;
    return f;
}

TKx_Node* TKxParserOracleSql::translateCall(TSourceToken* keyword, TSourceToken* open,
                                            TKx_Node* value, TSourceToken* comma1,
                                            TKx_Node* from, TSourceToken* comma2, TKx_Node* to,
                                            TSourceToken* close) {
    TKx_FuncCall* f = special(keyword, open, fntTranslate, close);
    // Both later arguments are dereferenced for their commas, so neither may be null. For
    // TRANSLATE(x, 'ab', 'cd') the first comma goes to 'ab' and the second to 'cd'.
    from->SeparatorToken = comma1;
    to->SeparatorToken = comma2;
    f->Args = yacclappend(yacclappend(yaccmakeList1(value, true), from, true), to, true);
    return f;
}

TKx_Node* TKxParserOracleSql::xmlQuery(TSourceToken* keyword, TSourceToken* open,
                                       TSourceToken* query, TSourceToken* passing,
                                       TSourceToken* by, TSourceToken* value, TKx_Node* passed,
                                       TSourceToken* returning, TSourceToken* option,
                                       TSourceToken* close) {
    TKx_FuncCall* f = special(keyword, open, fntXmlQuery, close);
    // The operands live in this node and not in the argument list, which stays null. Code that
    // looks for the operands of the call has to look here as well.
    auto* x = yaccmakenode<TKx_XmlQueryParam>();
    x->QueryString = query;
    x->PassingKeyword = passing;
    x->ByKeyword = by;
    x->ValueKeyword = value;
    x->PassingArgs = passed;
    x->ReturningKeyword = returning;
    x->ContentKeyword = option;
    f->XmlQuery = x;
    return f;
}

TKx_Node* TKxParserOracleSql::xmlSerialize(TSourceToken* keyword, TSourceToken* open,
                                           TSourceToken* kind, TKx_Node* value, TKx_DummyNode* as,
                                           TKx_DummyNode* encoding, TKx_DummyNode* version,
                                           TKx_DummyNode* indent, TKx_DummyNode* defaults,
                                           TSourceToken* close) {
    TKx_FuncCall* f = special(keyword, open, fntXmlSerialize, close);
    auto* x = yaccmakenode<TKx_XmlSerialize>();
    x->ContentKindKeyword = kind;
    x->Value = value;
    // Each optional part arrives as a holder whose slots have a fixed meaning, and a null holder
    // leaves the matching fields as they were made. The slots must agree with the actions that
    // fill them.
    if (as != nullptr) {
        x->AsKeyword = as->Token1;
        x->TargetType = as->Node1;
    }
    if (encoding != nullptr) {
        x->EncodingKeyword = encoding->Token1;
        x->EncodingValue = encoding->Token2;
    }
    if (version != nullptr) {
        x->VersionKeyword = version->Token1;
        x->VersionValue = version->Token2;
    }
    if (indent != nullptr) {
        // NO INDENT uses the first two slots. INDENT SIZE = 2 leaves the first one null and uses
        // the other four for INDENT, SIZE, "=" and 2.
        x->NoKeyword = indent->Token1;
        x->IndentKeyword = indent->Token2;
        x->SizeKeyword = indent->Token3;
        x->EqualsToken = indent->Token4;
        x->IndentSize = indent->Token5;
    }
    if (defaults != nullptr) {
        x->DefaultsAction = defaults->Token1;
        x->DefaultsKeyword = defaults->Token2;
    }
    f->XmlSerialize = x;
    return f;
}

TKx_Node* TKxParserOracleSql::xmlElement(TSourceToken* keyword, TSourceToken* open,
                                         TKx_Node* name, TSourceToken* comma,
                                         TKx_DummyNode* attributes, TKx_DummyNode* content,
                                         TSourceToken* close) {
    TKx_FuncCall* f = special(keyword, open, fntXmlElement, close);
    auto* x = yaccmakenode<TKx_XmlElement>();
    x->ElementName = name;
    // The comma before the attributes is a parameter of its own and is stored only together with
    // them. The comma before the content travels in the content holder, so either part can be
    // absent without the other being affected.
    if (attributes != nullptr) {
        x->AttributesComma = comma;
        x->AttributesKeyword = attributes->Token1;
        x->AttributesLeftParen = attributes->Token2;
        x->AttributesRightParen = attributes->Token3;
        x->AttributeItems = static_cast<TKx_List*>(attributes->Node5);
    }
    if (content != nullptr) {
        x->ValuesComma = content->Token1;
        x->ValueItems = static_cast<TKx_List*>(content->Node5);
    }
    f->XmlElement = x;
    return f;
}

TKx_Node* TKxParserOracleSql::xmlRoot(TSourceToken* keyword, TSourceToken* open, TKx_Node* value,
                                      TSourceToken* comma, TSourceToken* version,
                                      TKx_DummyNode* versionValue, TKx_DummyNode* standalone,
                                      TSourceToken* close) {
    TKx_FuncCall* f = special(keyword, open, fntXmlRoot, close);
    auto* x = yaccmakenode<TKx_XmlRoot>();
    x->Value = value;
    x->ValueComma = comma;
    x->VersionKeyword = version;
    // This holder is required, unlike the standalone one. A version may take two tokens, as in NO
    // VALUE, which is why there are two fields.
    x->VersionValue = versionValue->Token1;
    x->VersionValue2 = versionValue->Token2;
    // The longest form, ", STANDALONE NO VALUE", fills the comma and all three words; with
    // STANDALONE YES the third word has nothing to hold.
    if (standalone != nullptr) {
        x->StandaloneComma = standalone->Token1;
        x->StandaloneWord1 = standalone->Token2;
        x->StandaloneWord2 = standalone->Token3;
        x->StandaloneWord3 = standalone->Token4;
    }
    f->XmlRoot = x;
    return f;
}

// ---- Types -----------------------------------------------------------------------------------

TKx_DummyNode* TKxParserOracleSql::precision(TSourceToken* open, TSourceToken* value,
                                             TSourceToken* commaOrClose, TSourceToken* scale,
                                             TSourceToken* close) {
    // The third slot holds a comma or the closing parenthesis, depending on whether a scale
    // follows. (10) is passed as "(", 10, ")" and (10,2) as "(", 10, ",", 2, ")". typeName() sorts
    // this out.
    return tokenHolder({open, value, commaOrClose, scale, close});
}

TKx_TypeName* TKxParserOracleSql::qualifiedType(TKx_Attr* name) {
    // No name token is passed because the name may have several parts and is kept whole in
    // TypeNode.
    TKx_TypeName* t = typeName(lfdpldt_userdef, nullptr, nullptr);
    t->TypeNode = name;
    // In hr.address_t the last word is the type, so that token alone is marked as a data type.
    if (TSourceToken* word = name->getlasttoken()) word->DBObjType = ttObjDataType;
    return t;
}

TKx_TypeName* TKxParserOracleSql::typeName(TKxFieldDataType kind, TSourceToken* name,
                                           TKx_DummyNode* precisionHolder) {
    auto* t = yaccmakenode<TKx_TypeName>();
    t->DataType = kind;
    if (name != nullptr) t->Set_stTypename(name);
    if (precisionHolder != nullptr) {
        t->_stLeftParen = precisionHolder->Token1;
        t->_stPrecision = precisionHolder->Token2;
        // An empty fourth slot means that no scale was written, so the third token is the closing
        // parenthesis. For (10,2) the fourth slot holds 2, so the third is the comma and the
        // parenthesis is in the fifth. Without a holder all these fields stay as the node was
        // made.
        if (precisionHolder->Token4 == nullptr) {
            t->_stRightParen = precisionHolder->Token3;
        } else {
            t->SetSeparatorToken2(precisionHolder->Token3);
            t->_stScale = precisionHolder->Token4;
            t->_stRightParen = precisionHolder->Token5;
        }
    }
    return t;
}

void TKxParserOracleSql::timeZone(TKx_TypeName* type, TSourceToken* with, TSourceToken* local,
                                  TSourceToken* time, TSourceToken* zone) {
    // Completes a type that typeName() has already built, changing it in place.
    markKeywords({with, local, time, zone});
    type->_stWith = with;
    type->_stLocal = local;
    type->_stTime = time;
    type->_stZone = zone;
}

TKx_DummyNode* TKxParserOracleSql::typeWord(TKxFieldDataType kind, TSourceToken* word,
                                            TSourceToken* varying, TSourceToken* national) {
    // Carries the type kind through the grammar as a plain integer. characterType() casts it back
    // and reads the three words from the same slots.
    TKx_DummyNode* c = words(static_cast<int>(kind), {});
    c->Token1 = word;
    c->Token2 = varying;
    c->Token3 = national;
    return c;
}

TKx_TypeName* TKxParserOracleSql::characterType(TKx_DummyNode* word, TSourceToken* open,
                                                TSourceToken* length, TSourceToken* semantics,
                                                TSourceToken* close,
                                                TKx_DummyNode* characterSet) {
    // No precision holder is passed because a length can carry a unit, for which precision() has
    // no slot. VARCHAR2(20 CHAR) puts 20 in _stPrecision and CHAR in _stPrecisionQualifier below.
    TKx_TypeName* t = typeName(static_cast<TKxFieldDataType>(word->Int1), word->Token1, nullptr);
    t->_stMiddleWord = word->Token2;  // VARYING
    t->_stPrefix = word->Token3;      // NATIONAL
    t->_stLeftParen = open;
    t->_stPrecision = length;
    t->_stPrecisionQualifier = semantics;
    t->_stRightParen = close;
    // A holder with an empty first slot counts as no character set, just like a null one.
    if (characterSet != nullptr && characterSet->Token1 != nullptr) {
        t->_stTrailer = characterSet->Token1;
        t->_stTrailer2 = characterSet->Token2;
        t->_stTrailer3 = characterSet->Token3;
    }
    return t;
}

TKx_TypeName* TKxParserOracleSql::intervalType(TKxFieldDataType kind, TSourceToken* interval,
                                               TSourceToken* field, TKx_DummyNode* fieldPrecision,
                                               TSourceToken* to, TSourceToken* endField,
                                               TKx_DummyNode* secondsPrecision) {
    markKeywords({interval, field, to, endField});
    // The leading precision is handled by typeName(), while the interval words have fields of
    // their own, so no type name is given.
    TKx_TypeName* t = typeName(kind, nullptr, fieldPrecision);
    t->_stInterval = interval;
    t->_stFromField = field;
    t->_stTo = to;
    t->_stToField = endField;
    // The precision of the end field uses _stScale and a second pair of parentheses. INTERVAL
    // DAY(2) TO SECOND(6) ends with _stPrecision 2 and _stScale 6. The holder is read as "(",
    // number, ")", with no scale of its own.
    if (secondsPrecision != nullptr) {
        t->_stLeftParen2 = secondsPrecision->Token1;
        t->_stScale = secondsPrecision->Token2;
        t->_stRightParen2 = secondsPrecision->Token3;
    }
    return t;
}

// ---- Literals --------------------------------------------------------------------------------

TKx_Node* TKxParserOracleSql::makeIntegerNode(TSourceToken* number) {
    // The number is added to the raw tokens too, so code that copies just those, such as
    // frameWords(), still gets it.
    return constant(T_Integer, number, {number});
}

TKx_Const* TKxParserOracleSql::constant(TNodeTag kind, TSourceToken* literal,
                                        std::initializer_list<TSourceToken*> raw) {
    auto* c = yaccmakenode<TKx_Const>();
    c->ConstKind = kind;
    c->_stConst = literal;
    addRaw(c, raw);
    return c;
}

TKx_Const* TKxParserOracleSql::intervalLiteral(TNodeTag kind, TSourceToken* interval,
                                               TSourceToken* value, TSourceToken* field,
                                               TKx_DummyNode* precisionNode, TKx_DummyNode* end) {
    // INTERVAL '1' DAY TO SECOND: words the lexer reads as names
    markKeywords({interval, field});
    // No single token spells an interval, so the literal is null and the text lives in the raw
    // tokens. The two calls below must keep this order: INTERVAL '1' DAY comes first, then the
    // precision, then the end field. Both parts may be null there, since addRawOf() skips them.
    TKx_Const* c = constant(kind, nullptr, {interval, value, field});
    addRawOf(c, precisionNode);
    addRawOf(c, end);
    c->SetLeadingPrecision(precisionNode);
    c->SetEndField(end);
    return c;
}

TKx_DummyNode* TKxParserOracleSql::qualifier(std::initializer_list<TSourceToken*> tokens,
                                             TSourceToken* first, TSourceToken* second,
                                             bool hasSecond) {
    // Keeps the tokens for the text and the numbers for use as values. For (2,6) Int1 is 2 and
    // Int2 is 6; for (2) Int2 is left as words() made it.
    TKx_DummyNode* q = words(numberOf(first), tokens);
    if (hasSecond && second != nullptr) q->Int2 = numberOf(second);
    return q;
}

TKx_DummyNode* TKxParserOracleSql::fieldEnd(std::initializer_list<TSourceToken*> tokens, int code,
                                            bool hasSecond, TSourceToken* second) {
    // Marks all the tokens it is given, since words such as SECOND reach the parser as names. In
    // TO SECOND(3) the caller's code stands for the field and Int2 becomes 3.
    markKeywords(tokens);
    TKx_DummyNode* e = words(code, tokens);
    if (hasSecond && second != nullptr) e->Int2 = numberOf(second);
    return e;
}

}  // namespace zant::oracle
