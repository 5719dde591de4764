// The parser run time (see the header): token feed, error reporting, recover tokens, node
// builders.
#include "core/kxyacclib.h"

#include <exception>
#include <string>

#include "core/kxlexlib.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/kxdbcmds.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_value.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_query.h"
#include "platform/encoding.h"
#include "platform/streams.h"
#include "platform/widestringlist.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

/// A token the grammar never sees as such: a blank, a line break or a comment.
bool isBlankLineBreakOrComment(const TSourceToken* token) {
    return token->TokenType == ttWhiteSpace || token->TokenType == ttReturn ||
           token->TokenCode == kTokenCodeSlashStarComment ||
           token->TokenCode == kTokenCodeDoubleHyphenComment;
}

bool isDeleted(const TSourceToken* token) { return token->TokenStatus == tsDeleted; }

}  // namespace

TKxCustomParser::TKxCustomParser(TKxComponent* AOwner) : TKxComponent(AOwner) {}

TKxCustomParser::~TKxCustomParser() {
    // The non-owning list is emptied first, so it holds no pointers to objects that the owning
    // list has already freed. yyparse keeps the same order.
    if (topObjs_) topObjs_->Clear();
    if (parseTreeObjs_) parseTreeObjs_->Clear();
}

// The next index, current token, look-ahead code and error message keep their values here, so a
// caller that parses again must set the read position itself.
int TKxCustomParser::yyparse() {
    rootNode = nullptr;
    driverState1 = 0;
    lastConsumedIndex = 0;
    driverState3 = 0;
    driverState4 = 0;
    driverState5 = 0;
    if (topObjs_) topObjs_->Clear();
    if (parseTreeObjs_) {
        // A recover token still waiting in the pushed-back slot is freed with the objects: the
        // slot must not keep pointing at it.
        if (parseTreeObjs_->Contains(pushedBackToken)) pushedBackToken = nullptr;
        parseTreeObjs_->Clear();
    }
    // The set is keyed by token address. Entries kept from the previous parse would silence the
    // variable events when the same tokens are parsed again, or when a new token gets the address
    // of a freed one.
    reportedVariables_.clear();
    // Tested only after the clean-up, so a call that returns -1 still leaves no tree from the
    // previous parse.
    if (sourceTokens == nullptr) return -1;
    // Looks at the whole list from index 0, whatever the next index is, and does not test the
    // token status: a list whose only solid token is marked deleted still gives 0.
    for (int i = 0; i < sourceTokens->Count(); ++i) {
        const TSourceToken* token = sourceTokens->GetItem(i);
        if (token != nullptr && !isBlankLineBreakOrComment(token)) return 0;
    }
    return -1;
}

int TKxCustomParser::yylexwrap(bool) { return 0; }

void TKxCustomParser::yyerror(const WideString& message) {
    errorMessage = message;
    if (!OnParseErrorMessage) return;
    const int line = currentToken != nullptr ? currentToken->LineNo : -1;
    const int column = currentToken != nullptr ? currentToken->ColumnNo : -1;
    OnParseErrorMessage(spError, message, message, line, column);
}

void TKxCustomParser::read_to_token(int tokenCode) {
    for (;;) {
        int code = yylexwrap(false);
        if (code < 0) code = 0;
        // Code 0 is also the end code, so asking for 0 never counts as a match and simply reads to
        // the end.
        if (code == tokenCode && code != 0) {
            // Reading a list token leaves the next index one past it. With the wanted token at
            // index 7 the index is 8 here; it goes back to 7 and lastConsumedIndex becomes 6.
            --nextIndex;
            lastConsumedIndex = nextIndex - 1;
            return;
        }
        if (code == 0) return;
    }
}

TSourceToken* TKxCustomParser::GetASourceToken(bool skip) {
    // A token the token event marks deleted is replaced by the next one; a loop rather than the
    // recursion this reads as, so a handler that deletes a long run of tokens cannot exhaust the
    // stack.
    for (;;) {
        if (sourceTokens == nullptr) return nullptr;
        TSourceToken* token = nullptr;
        // A pushed-back token goes ahead of the list and leaves the next index alone. The status
        // and blank filters below do not apply to it, but it is still reported.
        if (pushedBackToken != nullptr) {
            token = pushedBackToken;
            pushedBackToken = nullptr;
            token = reportToken(token);
        } else {
            int i = nextIndex;
            if (i < 0) i = 0;
            for (; i < sourceTokens->Count(); ++i) {
                TSourceToken* t = sourceTokens->GetItem(i);
                if (t == nullptr) continue;
                if (t->TokenStatus == tsDeleted || t->TokenStatus == tsIgnoreByYacc) continue;
                if (skip && isBlankLineBreakOrComment(t)) continue;
                token = t;
                break;
            }
            // At the end the next index stays where it was, so further calls scan the same tail
            // and return nullptr again.
            if (token == nullptr) return nullptr;
            // Moved on before the token is reported, so the events already see the position after
            // it and another pass cannot pick the same token. With the index at 3, blanks at 3 and
            // 4 and a word at 5, skip returns the word and leaves 6.
            nextIndex = i + 1;
            token = reportToken(token);
        }
        if (token == nullptr || !isDeleted(token)) return token;
        // The slot was empty before the token was reported, so a token found here was put there by
        // an event handler. It takes the place of the deleted one and is returned without being
        // reported itself.
        if (pushedBackToken != nullptr) {
            token = pushedBackToken;
            pushedBackToken = nullptr;
            return token;
        }
    }
}

TSourceToken* TKxCustomParser::reportToken(TSourceToken* token) {
    if (token->TokenType == ttBindVar && !isDeleted(token)) {
        reportVariable(token, OnBindVar, false);
    } else if (token->TokenType == ttSqlVar && !isDeleted(token)) {
        reportVariable(token, OnSqlVar, true);
        // Only the type changes, not the token code that the grammar reads. This happens before
        // the token event, so outside DbVMssql its handler sees an identifier.
        if (vendor != DbVMssql) token->TokenType = ttIdentifier;
    }
    // Bind variables and tokens whose source is not csOriginal are never offered to this event.
    if (OnParserTokenEvent && token->CodeSource == csOriginal && !isDeleted(token) &&
        token->TokenType != ttBindVar) {
        TSourceToken* replaced = token;
        try {
            OnParserTokenEvent(this, replaced, static_cast<int>(vendor));
        } catch (...) {
            // A handler's failure never reaches the parser: the token stays as it was.
            replaced = token;
        }
        // A handler that clears the pointer does not remove the token; marking it deleted does, as
        // GetASourceToken then moves on to the next one.
        if (replaced != nullptr) token = replaced;
    }
    return token;
}

void TKxCustomParser::reportVariable(TSourceToken* token, const TOnBindVarEvent& event,
                                     bool sqlVariable) {
    if (!reportedVariables_.insert(token).second) return;
    // Drops the one-character prefix, so ":id" gives "id". The empty test is needed because
    // position 1 lies past the end of an empty text. The name must be taken before the text is
    // replaced below.
    const WideString name = token->AsText.empty() ? WideString() : token->AsText.substr(1);
    WideString replacement;
    if (event) event(this, name, replacement);
    // The variable is listed with the statement even when no event is set; its value string is
    // then empty.
    if (ownerStmt != nullptr) {
        auto* value = new TKxValue(ownerStmt);
        value->SetValueName(name);
        value->SetValueStr(replacement);
        value->SetSourceToken(token);
        (sqlVariable ? ownerStmt->getSqlVars() : ownerStmt->getParams())->Add(value);
    }
    // An empty replacement means no change, so a handler cannot blank a variable out. If it
    // answers "42" for ":id", the listed value is named "id" with the string "42", and the token
    // text becomes "42".
    if (!replacement.empty()) token->AsText = replacement;
}

int TKxCustomParser::readTokenCode(bool skip) {
    TSourceToken* token = GetASourceToken(skip);
    // Since the current token is kept at the end of input, an error raised there is placed at the
    // last token read.
    if (token == nullptr) return 0;
    currentToken = token;
    return token->TokenCode;
}

int TKxCustomParser::AddRecoverToken(const WideString& text) {
    if (text.empty()) return -1;
    // This changes the parser itself, not just this call: nodes built afterwards carry DbVMssql
    // too.
    if (vendor == DbVGeneric) vendor = DbVMssql;
    if (vendor != DbVMssql && vendor != DbVOracle && vendor != DbVMysql && vendor != DbVAccess)
        return -1;
    std::unique_ptr<TKxCustomLexer> lexer =
        RecoverLexerFactory ? RecoverLexerFactory(vendor) : nullptr;
    if (!lexer) return -1;

    TWideStringList lines;
    lines.Add(text);
    TKxMemoryStream input;
    TKxMemoryStream echo;
    TKxMemoryStream errors;
    lines.SaveToStream(input, kCharSetUtf16LowByteFirst);
    // Writing leaves the stream position at the end; without the reset the lexer would find
    // nothing to read.
    input.SetPosition(0);
    lexer->setYyinput(&input);
    lexer->yyoutput = &echo;
    lexer->errorOutput = &errors;
    lexer->yyclear();

    auto* token = new TSourceToken();
    // The slot holds one token, so a token still waiting there is displaced. The paths below that
    // free the new token clear the slot first.
    pushedBackToken = token;
    NewSourceToken(token, WideString(), ttUnknown, wtNotAWord, eNotAComment, -1, -1);
    int code = 0;
    try {
        TSourceToken* filled = token;
        // The lexer runs once, so at most one token comes out of the text. It gets a second
        // pointer variable, and `token` keeps naming the object to register or delete.
        code = lexer->yylexwrap(filled);
    } catch (const std::exception& e) {
        pushedBackToken = nullptr;
        delete token;
        throw EKxError(std::string("In Parse recover token:") + e.what());
    }
    if (code != 0) {
        // From here the parse-tree objects own the token; it lives until the next yyparse or the
        // parser's destruction.
        getparsetreeobjs()->Add(token);
        return 1;
    }
    pushedBackToken = nullptr;
    delete token;
    return 0;
}

TKxDbConsts* TKxCustomParser::getdbconsts() {
    if (!dbConsts_) dbConsts_ = std::make_unique<TKxDbConsts>();
    return dbConsts_.get();
}

TKxSqlCmds* TKxCustomParser::getSqlCmds() {
    // One object per thread, which outlives the parsers that use it. The pointer must not be
    // passed to another thread, and a change made through one parser would show in the others.
    thread_local TKxSqlCmds shared;
    return &shared;
}

TKxObjectList* TKxCustomParser::getparsetreeobjs() {
    if (!parseTreeObjs_) parseTreeObjs_ = std::make_unique<TKxObjectList>(true);
    return parseTreeObjs_.get();
}

TKxObjectList* TKxCustomParser::gettopobjs() {
    if (!topObjs_) topObjs_ = std::make_unique<TKxObjectList>(false);
    return topObjs_.get();
}

void TKxCustomParser::initNode(TKx_Node* node, bool reg) {
    node->SetOwnerStmt(ownerStmt);
    node->SetDBVendor(vendor);
    if (!reg) return;
    // The list chosen decides the lifetime: yyparse clears the parser's own parse-tree objects but
    // does not touch those of the owner statement.
    if (ownerStmt != nullptr)
        ownerStmt->getyaccobj()->Add(node);
    else
        getparsetreeobjs()->Add(node);
}

namespace {

/// Whether yacclcons and yacclappend take `element` into their list: a missing element adds no
/// item (list writers and walks expect every item to exist), nor a query node under `flag`.
bool takesElement(TKxVisitedAbs* element, bool flag) {
    return element != nullptr && !(flag && IsA(asNode(element), T_SelectStmt));
}

}  // namespace

// The result is a new list even when nothing goes into it, never nullptr. Element x with list (a,
// b) gives (x, a, b).
TKx_List* TKxCustomParser::yacclcons(TKxVisitedAbs* element, TKx_List* list, bool flag) {
    auto* result = yaccmakenode<TKx_List>();
    if (takesElement(element, flag)) result->Add(element);
    if (list != nullptr) {
        for (TKxVisitedAbs* item : list->Items) result->Add(item);
        list->Clear();
    }
    return result;
}

TKx_List* TKxCustomParser::yaccmakeList1(TKxVisitedAbs* element, bool flag) {
    return yacclcons(element, nullptr, flag);
}

TKx_List* TKxCustomParser::yaccmakeList2(TKxVisitedAbs* first, TKxVisitedAbs* second, bool flag) {
    return yacclcons(first, yaccmakeList1(second, true), flag);
}

TKx_List* TKxCustomParser::yaccnconc(TKx_List* list1, TKx_List* list2) {
    if (list1 == nullptr) return list2;
    // Joining a list to itself must stop here: the loop would add to the items it is walking, and
    // the Clear after it would empty the result.
    if (list2 == nullptr || list2 == list1) return list1;
    for (TKxVisitedAbs* item : list2->Items) list1->Add(item);
    list2->Clear();
    return list1;
}

TKx_List* TKxCustomParser::yacclappend(TKx_List* list, TKxVisitedAbs* element, bool flag) {
    // The list may be created here, so callers must go on with the returned pointer.
    if (list == nullptr) return yaccmakeList1(element, flag);
    // Appended in place: a one-item list to concatenate would stay behind empty, one per item.
    if (takesElement(element, flag)) list->Add(element);
    return list;
}

TKx_SelectStmt* TKxCustomParser::yaccmakeSetOp(TSelectSetType setType, TSourceToken* operatorToken,
                                               TKx_SelectStmt* leftQuery,
                                               TKx_SelectStmt* rightQuery) {
    auto* node = yaccmakenode<TKx_SelectStmt>();
    node->SetType = setType;
    node->_stSetOperator = operatorToken;
    node->LeftQuery = leftQuery;
    node->RightQuery = rightQuery;
    return node;
}

TKx_Attr* TKxCustomParser::yaccmakeAttrFromSourceToken(TSourceToken* token) {
    auto* attr = yaccmakenode<TKx_Attr>();
    attr->FirstNameToken = token;
    return attr;
}

// The separator comes last in the arguments: for a.b they are a, b and the dot. The second name
// goes into NameParts as a plain token, not as a node.
TKx_Attr* TKxCustomParser::yaccmakeAttrFromSourceToken(TSourceToken* token1, TSourceToken* token2,
                                                       TSourceToken* token3) {
    auto* attr = yaccmakenode<TKx_Attr>();
    attr->FirstNameToken = token1;
    attr->NameParts = yaccmakeList1(token2, true);
    attr->FirstSeparator = token3;
    return attr;
}

TKxCustomExpression* TKxCustomParser::yaccmakeA_Expr(TKxOpType kind, TSourceToken* operatorToken,
                                                     TKx_Node* left, TKx_Node* right) {
    auto* e = yaccmakenode<TKxCustomExpression>();
    e->ExprType = kind;
    e->OperatorToken = operatorToken;
    // For a = b with two bare names this gives three expressions: the comparison, and one
    // Expr_Attr expression around each name.
    e->lexpr = exprOperand(e, kind, left, true);
    e->rexpr = exprOperand(e, kind, right, false);
    return e;
}

TKx_Node* TKxCustomParser::exprOperand(TKxCustomExpression* e, TKxOpType kind, TKx_Node* node,
                                       bool isLeft) {
    if (node == nullptr) return nullptr;
    if (node->NodeTag == T_SelectStmt) {
        // A sub-query: a query statement of the parser's dialect over the node, kept with the
        // parse objects and bound when the expression is parsed.
        auto* query = new TSelectSqlStatement(vendor);
        query->Root = node;
        // The same choice of owner as in initNode, repeated here because the statement is not made
        // through yaccmakenode.
        if (ownerStmt != nullptr)
            ownerStmt->getyaccobj()->Add(query);
        else
            getparsetreeobjs()->Add(query);
        return query;
    }
    if (node->NodeTag == T_TranslatedSelectStmt) return node;
    // a = b: each bare name or constant operand gets an expression of its own around it.
    if ((node->NodeTag == T_Attr && kind != Expr_Attr) ||
        (node->NodeTag == T_Const && kind != Expr_Const)) {
        // The kind tests above stop the wrapping at one level: yaccmakeAttrExprFromColId and
        // yaccmakeExprFromConst already ask for the leaf kind, so their node becomes lexpr
        // directly.
        auto* leaf = yaccmakenode<TKxCustomExpression>();
        leaf->ExprType = node->NodeTag == T_Attr ? Expr_Attr : Expr_Const;
        leaf->lexpr = node;
        return leaf;
    }
    // (a, b): the list becomes one comma tree, freed with the parenthesis expression.
    if (isLeft && kind == Expr_Parenthesis && node->NodeTag == T_List)
        return exprlisttobinaryexpr(e, static_cast<TKx_List*>(node));
    // A list on the right, or under a kind other than Expr_Parenthesis, stays a list.
    return node;
}

TKxCustomExpression* TKxCustomParser::yaccmakeExprFromConst(TSourceToken* token,
                                                            TNodeTag constKind) {
    auto* constant = yaccmakenode<TKx_Const>();
    constant->ConstKind = constKind;
    constant->_stConst = token;
    constant->GetRawTokens()->Add(token);
    return yaccmakeA_Expr(Expr_Const, nullptr, constant, nullptr);
}

TKxCustomExpression* TKxCustomParser::yaccmakeAttrExprFromColId(TSourceToken* token) {
    return yaccmakeA_Expr(Expr_Attr, nullptr, yaccmakeAttrFromSourceToken(token), nullptr);
}

TKx_Node* TKxCustomParser::yyacmakeExpressionList(TKx_Node*) { return nullptr; }

}  // namespace zant
